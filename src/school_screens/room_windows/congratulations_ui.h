#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "presentation/gui/base_window.h"

namespace vh {

class CongratulationsLights;
class CongratulationsNewLevelUI;
class CongratulationsNewLocationUI;
class CongratulationsNewUnitUI;
class CongratulationsUnitShardsUI;
class CongratulationsWidget;
class MetaUnitModel;
struct AddShardsResult;

/// The window that celebrates a school event over turning light rays and a burst of confetti: a new school level,
/// a new campaign location, a new or stronger student, shards gained. Each event has its widget; a close request
/// first lets a playing animation finish, and the dark back ignores taps for a moment so that a tap meant for the
/// screen before does not dismiss it unseen.
class CongratulationsUI final : public ComponentOf<CongratulationsUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "CongratulationsUI";
    /// The pause between a filled shards bar and the student it brings.
    static constexpr float NEW_UNIT_AFTER_SHARDS_SECONDS = 1.0f;
    static constexpr float SHAKE_SECONDS = 0.8f;
    static constexpr float SHAKE_STRENGTH = 10.0f;
    static constexpr float SHAKE_VIBRATO = 50.0f;
    static constexpr float SHAKE_RANDOMNESS = 50.0f;

    CongratulationsUI() = default;
    CongratulationsUI(const CongratulationsUI& other)
        : ComponentOf<CongratulationsUI, BaseWindow>(other),
          _closeDelay(other._closeDelay),
          _confetti(other._confetti) {}

    void Init() override;
    CongratulationsUI& Open() override;
    void UpdateMe(float deltaTime) override;
    void Close() override;

    CongratulationsNewLevelUI& OpenNewLevel(int schoolLevel);
    CongratulationsNewLocationUI& OpenNewLocation(int location);
    CongratulationsNewUnitUI& OpenUnit(MetaUnitModel& unit, bool isNew);
    CongratulationsUnitShardsUI& OpenUnitShards(const AddShardsResult& result);
    /// The shards fill, a short pause, then the student they bring, shaken into view.
    void OpenShardsAndNewUnit(const AddShardsResult& result, MetaUnitModel& unit);

    /// The collected widget of type T (inactive ones included), or null.
    template <typename T>
    [[nodiscard]] T* Widget() const;
    [[nodiscard]] const std::vector<Ref<CongratulationsWidget>>& Widgets() const { return _widgets; }
    [[nodiscard]] bool BackEnabled() const;
    [[nodiscard]] CongratulationsLights* Lights() const { return _lights.Get(); }

    /// Points the school model's notice requests at this window.
    void ConnectScreens();

    // Authored in the template.
    float _closeDelay = 2.0f;
    Ref<Node> _confetti;
    VH_FIELDS_DERIVED(CongratulationsUI, BaseWindow, _closeDelay, _confetti);

private:
    void OpenIfClosed();

    Ref<CongratulationsLights> _lights;
    std::vector<Ref<CongratulationsWidget>> _widgets;
    Tween _newUnitDelay;
    Tween _shake;
};

template <typename T>
T* CongratulationsUI::Widget() const {
    for (const Ref<CongratulationsWidget>& widget : _widgets) {
        if (T* found = ComponentCast<T>(widget.Get())) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace vh
