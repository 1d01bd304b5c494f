#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace vh {

/// Counts a label up or down to a new value, so that the player sees a currency change.
class CountingLabel final : public ComponentOf<CountingLabel> {
public:
    void Animate(int target);
    [[nodiscard]] int Shown() const { return _shown; }

    void Awake() override;
    void Start() override;

private:
    void Show(int value);

    Ref<Label> _label;
    float _seconds = 1.0f;
    std::string _format = "{}";  // the text around the number, e.g. "<sprite name=soft> {}"
    int _start = 0;
    VH_FIELDS(CountingLabel, _label, _seconds, _format, _start);  // authored in the template, carried by copies

    int _shown = 0;
    Tween _count;
};

}  // namespace vh
