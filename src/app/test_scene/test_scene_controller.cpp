/*
 * Drives the test scene from its buttons and language tabs, which Start connects to a purchase,
 * the window's fade and the choice of texts. Running tweens are kept in fields, so a repeated
 * click first ends the one before it. The coin sum lives here, apart from the number the label is
 * still counting through.
 */
#include "app/test_scene/test_scene_controller.h"

#include <fmt/format.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace vh {

VH_REGISTER_COMPONENT(TestSceneController);

void TestSceneController::Start() {
    // The label sets this number in its Awake, so the order of the two Starts does not matter.
    _total = _coins->Shown();
    _buy->onClick.Connect(*this, [this] { Buy(); });
    _close->onClick.Connect(*this, [this] { SetWindowOpen(false); });
    _reopen->onClick.Connect(*this, [this] { SetWindowOpen(true); });
    _englishTab->onValueChanged.Connect(*this, [this](bool on) {
        if (on) {
            ShowLanguage(false);
        }
    });
    _russianTab->onValueChanged.Connect(*this, [this](bool on) {
        if (on) {
            ShowLanguage(true);
        }
    });
    _reopen->GetNode().SetActive(false);
    _figure->SetAnimation(1, "blink", true);  // blinking runs beside the breathing of track 0
    ShowLanguage(_russianTab->IsOn());
}

void TestSceneController::ShowLanguage(bool russian) {
    _russian = russian;
    _title->SetText(russian ? _titleRussian : _titleEnglish);
    _buyCaption->SetText(fmt::format(fmt::runtime(russian ? _buyRussian : _buyEnglish), _price));
    _englishList->SetActive(!russian);
    _russianList->SetActive(russian);
}

void TestSceneController::ChooseLanguage(const std::string& language) {
    const bool russian = language == "ru";
    (russian ? _russianTab : _englishTab)->SetOn(true);  // the group turns the other tab off
    ShowLanguage(russian);
}

void TestSceneController::Buy() {
    _total += _price;
    // The target comes from the sum, not the label: from 100 at price 50, a second purchase while
    // 120 shows counts from 120 to 200.
    _coins->Animate(_total);
    _sparks->Play();
    _figure->SetAnimation(0, "wave", false);
    // Back to breathing once the wave is done; a later purchase restarts both.
    _backToIdle.Kill();
    _backToIdle = Tween::Delay(*this, 1.0f, [this] { _figure->SetAnimation(0, "breathe", true); });
    // Completed, not killed: the turn is relative, so a coin stopped at 90 degrees would end the
    // next turn at 90.
    _coinSequence.Complete();
    Node& coin = *_coinIcon;
    _coinSequence = Tween::Sequence(*this);
    _coinSequence.Append(NodeTweens::PunchScale(coin, {0.6f, 0.6f, 0.0f}, 0.35f, 8))
        .Append(NodeTweens::RotateLocalBy(coin, {0.0f, 0.0f, 360.0f}, 0.4f).SetEase(Ease::OutCubic))
        .AppendCallback([coinRef = Ref<Node>(&coin)] {
            if (coinRef) {
                coinRef->SetLocalScale({1.0f, 1.0f, 1.0f});
            }
        });
}

void TestSceneController::SetWindowOpen(bool open) {
    // A closing fade left running would deactivate the window after it was reopened.
    _fade.Kill();
    AlphaGroup* group = &*_window;
    group->GetNode().SetActive(true);
    group->SetTakesInput(open);
    _reopen->GetNode().SetActive(!open);
    Ref<AlphaGroup> window = group;
    // Starting from the current alpha avoids a jump when the direction changes midway.
    _fade = Tween::Float(*this, group->Alpha(), open ? 1.0f : 0.0f, 0.25f, [window](float alpha) {
        if (window) {
            window->SetAlpha(alpha);
        }
    });
    if (!open) {
        _fade.OnComplete([window] {
            if (window) {
                window->GetNode().SetActive(false);
            }
        });
    }
}

}  // namespace vh
