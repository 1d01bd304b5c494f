#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace vh {

class Label;

/// Types a label's text out character by character, the way the characters' stories and the tutorial's lines
/// appear. The tween is the label's own, so it ends with the label; completing it shows the whole text at once.
class Typewriter final {
public:
    /// The story pace: seconds a character.
    static constexpr float SECONDS_PER_CHARACTER = 0.03f;

    Typewriter() = delete;

    /// Hides the text and reveals it over `secondsPerCharacter` per visible character (rich-text tags count for
    /// nothing); `onTyped` runs when every character shows, also when the tween is completed early. An empty text
    /// shows at once.
    static Tween Play(Label& label, float secondsPerCharacter = SECONDS_PER_CHARACTER,
                      std::function<void()> onTyped = {});
    /// Shows the whole text now and ends a running typing with its completion.
    static void Complete(Label& label, Tween& typing);
};

}  // namespace vh
