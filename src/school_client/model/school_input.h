#pragma once

namespace vh {

/// The school's read of the frame's gestures. Every gesture handler of the scene runs inside it, so the application
/// steps it before the screens' update: a window that a touch closes there kills that same touch, and a button the
/// touch pressed is already known when the scene hears it.
class SchoolInput final {
public:
    SchoolInput() = delete;

    /// Reads the gestures, unless the school is in the background, catching up on time away or still loading.
    static void Update(float deltaTime);
};

}  // namespace vh
