#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "app/drive/drive_host.h"

namespace vh {

/// The driver's line protocol: one command a line in, exactly one line of JSON out for each.
class DriveProtocol final {
public:
    explicit DriveProtocol(DriveHost& host) : _host(host) {}

    /// Runs one command line and returns its answer, without the newline.
    std::string Execute(std::string_view line);

    /// Reads commands until the end of input, answering each on `out`; then quits the host.
    void Run(std::istream& in, std::ostream& out);

    /// The frames a `step` of these seconds runs at the fixed 1/60 s step.
    static int FramesFor(double seconds);

private:
    DriveHost& _host;
};

}  // namespace vh
