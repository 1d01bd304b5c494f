#pragma once

namespace vh {

/// Game-wide state that must not outlive one game. Each holder registers how to put its state back, once, beside the
/// state's definition; a new game, the end of a shell and a test case put everything back with one call, so that no
/// list of resets written by hand can forget one.
class StaticReset final {
public:
    StaticReset() = delete;

    using Reset = void (*)();

    /// Adds a reset to the list. Returns true, so that the registration can initialise a constant at namespace
    /// scope in the holder's own file; the holder's file is linked wherever its state is used.
    static bool Register(Reset reset);

    /// Runs every registered reset, in the order they were registered. Resets do not depend on one another.
    static void All();
};

}  // namespace vh
