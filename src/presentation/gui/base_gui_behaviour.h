#pragma once

namespace vh {

/// The base of the game's screen behaviours.
class BaseGUIBehaviour {
public:
    virtual ~BaseGUIBehaviour() = default;

    /// Seconds of the screens' position, scale and rotation animations; the game settings' timings set them at
    /// start.
    static inline float PositionAnimTime = 0.2f;
    static inline float ScaleAnimTime = 0.1f;
    static inline float RotationAnimTime = 0.1f;

    // TODO(ScreenFramework): the helpers every screen behaviour shares (sizes, positions, animations).
};

}  // namespace vh
