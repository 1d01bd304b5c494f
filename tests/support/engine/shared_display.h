#pragma once

#include "engine/render/display.h"

namespace vh::test {

/// One hidden 1280x720 display for the whole test process. It is never closed: the GL driver stays loaded until the
/// process ends, so the leak checker sees the driver's own allocations as still reachable instead of orphaned by an
/// unloaded library.
inline Display& SharedDisplay() {
    static Display* display = Display::Open({.title = "tests", .size = {1280, 720}, .visible = false}).release();
    display->Resize({1280, 720});
    return *display;
}

}  // namespace vh::test
