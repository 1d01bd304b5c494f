/*
 * Shows one reusable tooltip window beside a target rectangle. Open places the window, fills in
 * the text and calls UpdateBoundaryPosition, which applies an authored PositionConfig, measures
 * the overflow and flips or shifts the content; LateUpdateMe repeats this placing while the window
 * updates. ShowBtn adds a button and has to follow Open, since Open hides it. Input held anywhere
 * but on that button closes the window through UpdateMe, and Close resets the scale and offset for
 * the next opening.
 */
#include "school_screens/tooltips/popup_ui.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <glm/gtc/quaternion.hpp>

#include "balance/localization/localization.h"
#include "base/logging/debug.h"
#include "engine/input/input_state.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/game_gui.h"
#include "presentation/text/text_auto_size.h"
#include "presentation/tools/game_extensions.h"

namespace vh {

VH_REGISTER_COMPONENT(PopupUI);
VH_REGISTER_COMPONENT(PopupUIBattle);

namespace {

// Runs of spaces, commas and tabs count as one separator, so "1, 2" and "1,,2" both give two
// words. The results are views into `text`, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != ',' && text[i] != '\t') {
            ++i;
        }
        if (i > start) {
            words.push_back(text.substr(start, i - start));
        }
    }
    return words;
}

bool ReadFloat(std::string_view word, float& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be consumed: "1.5" is read, "1.5x" is refused although its beginning
    // is a number.
    return error == std::errc() && end == word.data() + word.size();
}

bool ReadInt(std::string_view word, int& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::optional<PopupUI::PositionConfig> PopupUI::PositionConfig::FromText(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    // One direction, ten floats and two integers make 13 words. The floats are x, y pairs: words 1
    // to 4 give the anchor's min and max, 5 to 8 the content's min and max, 9 and 10 the pivot;
    // words 11 and 12 are the corner's rotation and the content's offset. Any word that fails to
    // parse rejects the entire text.
    if (words.size() != 13) {
        return std::nullopt;
    }
    PositionConfig config;
    const std::optional<vh::Direction> direction = EnumParse<vh::Direction>(words[0]);
    if (!direction) {
        return std::nullopt;
    }
    config.Direction = *direction;
    float numbers[10];
    for (int i = 0; i < 10; ++i) {
        if (!ReadFloat(words[1 + i], numbers[i])) {
            return std::nullopt;
        }
    }
    config.AnchorMinAnc = {numbers[0], numbers[1]};
    config.AnchorMaxAnc = {numbers[2], numbers[3]};
    config.ContentMinAnc = {numbers[4], numbers[5]};
    config.ContentMaxAnc = {numbers[6], numbers[7]};
    config.ContentPivot = {numbers[8], numbers[9]};
    if (!ReadInt(words[11], config.CornerRotation) || !ReadInt(words[12], config.ContentOffset)) {
        return std::nullopt;
    }
    return config;
}

// Leaves out `_text`, `_autoSizeText` and `_layoutRect`: Init looks them up under the copy's own
// node.
PopupUI::PopupUI(const PopupUI& other)
    : ComponentOf<PopupUI, BaseWindow>(other),
      _anchorRect(other._anchorRect),
      _cornerRect(other._cornerRect),
      _contentRect(other._contentRect),
      _positionConfigs(other._positionConfigs),
      _horizontalOffset(other._horizontalOffset),
      _scaleAnimCurve(other._scaleAnimCurve),
      _scaleAnimDuration(other._scaleAnimDuration),
      _btn(other._btn) {}

void PopupUI::Init() {
    _text = Ref<Label>(GetNode().GetComponentInChildren<Label>(true));
    _autoSizeText = Ref<TextAutoSize>(GetNode().GetComponentInChildren<TextAutoSize>(true));
    if (LayoutGroup* layout = GetNode().GetComponentInChildren<LayoutGroup>(true)) {
        _layoutRect = Ref<RectTransform>(layout->GetNode().GetComponent<RectTransform>());
    }
    BaseWindow::Init();
}

PopupUI& PopupUI::Open(RectTransform& target, const std::string& content, bool playScaleAnim) {
    // The window is shared between targets, so a button left from the previous tooltip is removed
    // here, before the content is measured.
    if (BaseButton* button = _btn.Get()) {
        button->GetNode().SetActive(false);
    }
    if (RectTransform* rect = rectTransform()) {
        GameExtensions::PlaceInRect(*rect, target);
    }
    ShowContent(content);
    // Needs the new text in place, as the content's size decides whether it fits below the target.
    UpdateBoundaryPosition();
    if (playScaleAnim) {
        PlayScaleAnim();
    }
    if (IsOpened()) {
        return *this;  // re-placed on the new target; it stays open
    }
    BaseWindow::Open();
    return *this;
}

PopupUI& PopupUI::Open(RectTransform& target, Token token, bool playScaleAnim) {
    return Open(target, Localization::Localized(token), playScaleAnim);
}

PopupUI& PopupUI::ShowContent(const std::string& content) {
    if (TextAutoSize* autoSize = _autoSizeText.Get(); autoSize && autoSize->Enabled()) {
        autoSize->SetText(content);
    } else if (Label* label = _text.Get()) {
        label->SetText(content);
    }
    return *this;
}

PopupUI& PopupUI::ShowBtn(const std::string& text, std::function<void()> onClick, bool playScaleAnim) {
    // The button is dereferenced without a check, so this may be called only on a tooltip whose
    // `_btn` is set.
    BaseButton& button = *_btn;
    button.GetNode().SetActive(true);
    button.SetCaption(text);
    button.SetListener(std::move(onClick));
    // Placed anew because an active button with its caption can change the content's size.
    UpdateBoundaryPosition();
    if (playScaleAnim) {
        PlayScaleAnim();
    }
    return *this;
}

PopupUI& PopupUI::ShowBtn(Token token, std::function<void()> onClick, bool playScaleAnim) {
    Ref<PopupUI> self(this);
    return ShowBtn(
        Localization::Localized(token),
        [self, onClick = std::move(onClick)] {
            // Closing comes before the handler, so a handler that opens this same tooltip again
            // does not see it closed right afterwards. The Ref covers a popup destroyed before the
            // press. The overload taking a string does not close by itself.
            if (PopupUI* popup = self.Get()) {
                popup->Close();
            }
            if (onClick) {
                onClick();
            }
        },
        playScaleAnim);
}

void PopupUI::PlayScaleAnim() {
    RectTransform* anchor = _anchorRect.Get();
    if (!anchor) {
        return;
    }
    Node& node = anchor->GetNode();
    // Ends an earlier scaling still running on the node; two tweens would otherwise write the same
    // scale in turn.
    Tween::KillAll(node);
    node.SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    const std::optional<Curve> curve = Curve::Parse(_scaleAnimCurve);
    Tween tween = Tween::Float(node, 0.0f, 1.0f, _scaleAnimDuration, [target = Ref<Node>(node)](float scale) {
        if (Node* scaled = target.Get()) {
            scaled->SetLocalScale(glm::vec3(scale, scale, 1.0f));
        }
    });
    // The tooltip scales in on the default clock, so it opens even while the game's time is stopped.
    tween.SetEase(curve ? *curve : Curve::Linear()).SetIndependent(true).SetClock(TweenClock::Default());
}

bool PopupUI::PointerOverButton() const {
    const BaseButton* button = _btn.Get();
    if (!button || !button->GetNode().ActiveInHierarchy()) {
        return false;
    }
    const UiSystem* system = UiSystem::Of(GetWorld());
    const InputState* input = system ? system->InputSource() : nullptr;
    if (!input) {
        return false;
    }
    const Graphic* hit = system->Raycast(input->PointerPosition());
    // Compares nodes, so the topmost graphic under the pointer must sit on the button's own node.
    return hit && &hit->GetNode() == &button->GetNode();
}

void PopupUI::UpdateMe(float deltaTime) {
    BaseWindow::UpdateMe(deltaTime);
    const UiSystem* system = UiSystem::Of(GetWorld());
    const InputState* input = system ? system->InputSource() : nullptr;
    // The exception for the button keeps the window open long enough for the button's listener to
    // get the press.
    if (input && input->AnyHeld() && !PointerOverButton()) {
        Close();
    }
}

void PopupUI::LateUpdateMe() {
    UpdateBoundaryPosition();
    BaseWindow::LateUpdateMe();
}

void PopupUI::Close() {
    if (RectTransform* anchor = _anchorRect.Get()) {
        Tween::KillAll(anchor->GetNode(), true);
        // Close may come in the middle of the scaling. Without this reset, a later Open with
        // `playScaleAnim` false would show the tooltip at a partial size.
        anchor->GetNode().SetLocalScale(glm::vec3(1.0f));
    }
    if (RectTransform* content = _contentRect.Get()) {
        content->SetAnchoredPosition(glm::vec2(0.0f));
    }
    BaseWindow::Close();
}

// The first entry for the direction wins, and Down stands in for a direction that has none. With
// no Down entry either, the rectangles keep their present placing.
void PopupUI::ApplyPositionConfig(Direction direction) {
    const PositionConfig* chosen = nullptr;
    for (const PositionConfig& config : _positionConfigs) {
        if (config.Direction == direction) {
            chosen = &config;
            break;
        }
    }
    if (!chosen) {
        for (const PositionConfig& config : _positionConfigs) {
            if (config.Direction == Direction::Down) {
                chosen = &config;
                break;
            }
        }
    }
    if (!chosen) {
        return;
    }
    if (RectTransform* anchor = _anchorRect.Get()) {
        anchor->SetAnchors(chosen->AnchorMinAnc, chosen->AnchorMaxAnc);
        anchor->SetAnchoredPosition(glm::vec2(0.0f));
    }
    if (RectTransform* corner = _cornerRect.Get()) {
        corner->GetNode().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, static_cast<float>(chosen->CornerRotation)));
    }
    if (RectTransform* content = _contentRect.Get()) {
        content->SetAnchors(chosen->ContentMinAnc, chosen->ContentMaxAnc);
        content->SetPivot(chosen->ContentPivot);
        // Setting x to 0 also wipes the sideways shift of the previous placing;
        // UpdateBoundaryPosition relies on it, or the shifts would add up at each late update.
        content->SetAnchoredPosition(glm::vec2(0.0f, static_cast<float>(chosen->ContentOffset)));
    }
}

float PopupUI::CanvasScale() const {
    const RectTransform* content = _contentRect.Get();
    const Canvas* canvas = content ? content->RootCanvas() : nullptr;
    // Without content or canvas the factor is 1, so pixels and canvas units count as equal.
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

glm::vec2 PopupUI::ScreenSize() const {
    const UiSystem* system = UiSystem::Of(GetWorld());
    return system ? system->ScreenSize() : glm::vec2(0.0f);
}

glm::vec2 PopupUI::ContentSize() {
    RectTransform* content = _contentRect.Get();
    if (!content) {
        return {_horizontalOffset, 0.0f};
    }
    // The offset is extra width in screen pixels, added after scaling. As the overflow test halves
    // the width, an offset of 20 keeps 10 pixels free on either side.
    return content->Size() * GameGUI::ScreenScale(ScreenSize().x) + glm::vec2(_horizontalOffset, 0.0f);
}

PopupUI::ScreenOverflow PopupUI::GetOutOfScreenBounds() {
    ScreenOverflow overflow;
    RectTransform* content = _contentRect.Get();
    if (!content) {
        return overflow;
    }
    const UiRect screenRect = content->ScreenRect();
    // The pivot's position on screen. The test takes the content to hang its full height below
    // this point and to spread half its width to each side, as in the Down placing.
    const glm::vec2 p = screenRect.min + content->Pivot() * screenRect.Size();
    const glm::vec2 s = ContentSize();
    // With p = (50, 80), s = (200, 120) and a screen 1000 wide: bottom is -40, so 40 pixels
    // overflow; left is -50, so 50 overflow; right is 150 - 1000 = -850, so 0. The casts cut
    // towards zero, and less than one pixel does not count.
    const int bottom = static_cast<int>(p.y - s.y);
    const int left = static_cast<int>(p.x - s.x / 2.0f);
    const int right = static_cast<int>(p.x + s.x / 2.0f - ScreenSize().x);
    overflow.bottom = bottom < 0 ? std::abs(bottom) : 0;
    overflow.left = left < 0 ? std::abs(left) : 0;
    overflow.right = right > 0 ? right : 0;
    return overflow;
}

void PopupUI::UpdateBoundaryPosition() {
    if (RectTransform* layout = _layoutRect.Get()) {
        // Runs the layout at once, so the sizes read below belong to the current text and button,
        // not to the previous layout.
        LayoutNow(layout->GetNode());
    }
    // Always starts from Down, so the tooltip returns below its target as soon as there is room
    // again. The overflow is measured in this placing; after a flip to Up the same left and right
    // values are still used.
    ApplyPositionConfig(Direction::Down);
    const ScreenOverflow overflow = GetOutOfScreenBounds();
    if (overflow.bottom > 0) {
        ApplyPositionConfig(Direction::Up);
    }
    RectTransform* content = _contentRect.Get();
    if (!content) {
        return;
    }
    // Overflows are screen pixels; the content moves in its canvas' units.
    const float scale = CanvasScale() > 0.0f ? CanvasScale() : 1.0f;
    // The left edge has priority: content too wide for both sides is shifted right only. An
    // overflow of 50 pixels at a scale of 2 moves it by 25 units.
    if (overflow.left > 0) {
        content->SetAnchoredPosition(content->AnchoredPosition() + glm::vec2(overflow.left / scale, 0.0f));
    } else if (overflow.right > 0) {
        content->SetAnchoredPosition(content->AnchoredPosition() - glm::vec2(overflow.right / scale, 0.0f));
    }
}

std::string PopupUI::Text() const {
    if (const TextAutoSize* autoSize = _autoSizeText.Get()) {
        return autoSize->Text();
    }
    const Label* label = _text.Get();
    return label ? label->Text() : std::string{};
}

void PopupUIBattle::UpdateBoundaryPosition() {
    // No measuring, flip or sideways shift here: the content stays where the Down entry puts it,
    // even past the edge of the screen.
    ApplyPositionConfig(Direction::Down);
}

}  // namespace vh
