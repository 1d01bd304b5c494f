#include "engine/platform/window_system.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <string>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

#include "engine/platform/library_symbols.h"

namespace vh {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

/// The few Xlib calls asked here, from the copy SDL loaded to open the window: nothing links Xlib.
struct Xlib {
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XGetWindowProperty) getWindowProperty = nullptr;
    decltype(&XFree) free = nullptr;
};

const Xlib* LoadedXlib() {
    static const std::optional<Xlib> xlib = []() -> std::optional<Xlib> {
        void* handle = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (!handle) {
            return std::nullopt;
        }
        Xlib bound;
        std::string missing;
        BindSymbol(handle, "XInternAtom", bound.internAtom, missing);
        BindSymbol(handle, "XGetWindowProperty", bound.getWindowProperty, missing);
        BindSymbol(handle, "XFree", bound.free, missing);
        return missing.empty() ? std::optional(bound) : std::nullopt;
    }();
    return xlib ? &*xlib : nullptr;
}

/// A window manager of the current standard marks the root window with the window it checks by; no mark, none.
bool X11WindowManagerRuns(const Xlib& x, ::Display* display) {
    const Atom check = x.internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = x.getWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                           &format, &items, &after, &data);
    const bool marked = status == Success && type == XA_WINDOW && items == 1;
    if (data) {
        x.free(data);
    }
    return marked;
}

}  // namespace
#endif

std::optional<bool> WindowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) {
        return std::nullopt;
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) {
        const Xlib* x = LoadedXlib();
        if (!x) {
            return std::nullopt;
        }
        return X11WindowManagerRuns(*x, info.info.x11.display);
    }
#endif
    return std::nullopt;  // the other window systems place full-screen windows themselves
}

}  // namespace vh
