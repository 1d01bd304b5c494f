// The test driver: the whole game without a window, moved by commands on standard input.
#include <cstdio>

#include "app/launch/launch_options.h"
#include "core/devtools/dev_flags.h"

int main(int argc, char** argv) {
    const auto parsed = vh::ParseLaunchOptions(vh::LaunchProgram::Driver, argc, argv, vh::DevFlags::Names());
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    // The switches are set before anything loads.
    vh::DevFlags::Apply(parsed.options->switches);
    // TODO(Driver): run the protocol.
    return 0;
}
