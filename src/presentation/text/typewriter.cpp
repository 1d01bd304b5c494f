#include "presentation/text/typewriter.h"

#include <climits>

#include "engine/tween/tween_hooks.h"
#include "engine/ui/label.h"

namespace vh {

Tween Typewriter::Play(Label& label, float secondsPerCharacter, std::function<void()> onTyped) {
    const int count = static_cast<int>(label.CharacterCount());
    if (count == 0) {
        label.SetMaxVisibleCharacters(INT_MAX);
        if (onTyped) {
            onTyped();
        }
        return {};
    }
    label.SetMaxVisibleCharacters(0);
    Ref<Label> ref(&label);
    Tween typing = VisibleCharactersTo(label, count, secondsPerCharacter * static_cast<float>(count));
    typing.SetEase(Ease::Linear);  // an even pace: every character takes as long as the next
    // Once typed, the label stops counting: a later change of its text shows whole, not cut at the old length.
    typing.OnComplete([ref, onTyped = std::move(onTyped)] {
        if (Label* typed = ref.Get()) {
            typed->SetMaxVisibleCharacters(INT_MAX);
        }
        if (onTyped) {
            onTyped();
        }
    });
    return typing;
}

void Typewriter::Complete(Label& label, Tween& typing) {
    if (typing.Valid() && typing.IsActive()) {
        typing.Complete();
    }
    label.SetMaxVisibleCharacters(INT_MAX);
}

}  // namespace vh
