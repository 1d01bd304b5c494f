#pragma once

#include <string>

#include "app/test_scene/counting_label.h"
#include "engine/figures/figure.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/label.h"

namespace vh {

/// Runs the engine's test scene: a shop window whose buy button counts the coins up, throws sparks from the
/// figure, makes it wave and plays a tween sequence on the coin; two tabs switch the window between English and
/// Russian; the close button fades the window out and a blue button brings it back.
class TestSceneController final : public ComponentOf<TestSceneController> {
public:
    void Start() override;

    /// What a tap on the buy button does.
    void Buy();
    void ShowLanguage(bool russian);
    /// Opens the window on the tab of the player's language, as a tap on that tab would.
    void ChooseLanguage(const std::string& language);
    void SetWindowOpen(bool open);

private:
    Ref<Button> _buy;
    Ref<Button> _close;
    Ref<Button> _reopen;
    Ref<Toggle> _englishTab;
    Ref<Toggle> _russianTab;
    Ref<AlphaGroup> _window;
    Ref<Node> _englishList;
    Ref<Node> _russianList;
    Ref<Label> _title;
    Ref<Label> _buyCaption;
    Ref<CountingLabel> _coins;
    Ref<Node> _coinIcon;
    Ref<Figure> _figure;
    Ref<ParticleEmitter> _sparks;
    int _price = 25;
    std::string _titleEnglish;
    std::string _titleRussian;
    std::string _buyEnglish;  // "{}" stands for the price
    std::string _buyRussian;
    VH_FIELDS(TestSceneController, _buy, _close, _reopen, _englishTab, _russianTab, _window, _englishList,
              _russianList, _title, _buyCaption, _coins, _coinIcon, _figure, _sparks, _price, _titleEnglish,
              _titleRussian, _buyEnglish, _buyRussian);

    int _total = 0;
    bool _russian = false;
    Tween _coinSequence;
    Tween _backToIdle;
    Tween _fade;
};

}  // namespace vh
