// The test driver: the whole game without a window, moved by commands on standard input.
#include <cstdio>

#include "app/launch/launch_options.h"

int main(int argc, char** argv) {
    // TODO(DevFlags): pass the developer switches' names so --switch can check them.
    const auto parsed = vh::ParseLaunchOptions(vh::LaunchProgram::Driver, argc, argv, {});
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    // TODO(Driver): run the protocol.
    return 0;
}
