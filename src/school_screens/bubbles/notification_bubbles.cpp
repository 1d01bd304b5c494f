/*
 * Shows short floating texts at screen points and recycles them. A request takes a parked bubble
 * or clones the hidden template, localizes the text and opens the bubble, which then counts down
 * in the window's update until it is parked again. Bubbles opened at the same game time share a
 * static counter that spaces them out. A bubble runs two clocks, one for its wait and one for its
 * whole life, and both must keep ticking while its node is inactive.
 */
#include "school_screens/bubbles/notification_bubbles.h"

#include <cmath>
#include <string>

#include "balance/localization/localization.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_text.h"
#include "engine/scene/node.h"
#include "engine/scene/node_copy.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/game_gui.h"
#include "presentation/input/game_input.h"

namespace vh {

VH_REGISTER_COMPONENT(NotificationBubbleUI);
VH_REGISTER_COMPONENT(NotificationBubbles);

// Cuts the row at its first space, so the type cannot contain one, while extra spaces before the
// colour are trimmed. A row with no space, an unknown type or an unreadable colour gives no
// config.
std::optional<NotificationBubbleUI::TypeConfig> NotificationBubbleUI::TypeConfig::FromText(std::string_view text) {
    text = TrimText(text);
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<NotificationBubbleType> type = EnumParse<NotificationBubbleType>(text.substr(0, space));
    const std::optional<glm::vec4> color = ParseColor(TrimText(text.substr(space + 1)));
    if (!type || !color) {
        return std::nullopt;
    }
    return TypeConfig{*type, *color};
}

float NotificationBubbleUI::GameTime() const {
    return Now ? Now() : static_cast<float>(GetWorld().Time().time);
}

// Resets everything a reused bubble may carry from its last showing. The stagger comes last
// because it hides the node again and lengthens the life set above.
NotificationBubbleUI& NotificationBubbleUI::Open(const std::string& text, glm::vec2 screenPoint) {
    PlaceAt(screenPoint);
    _playTimeLeft = _playTime;
    _hiddenLeft = 0.0f;
    if (Label* label = _text.Get()) {
        label->SetText(text);
    }
    // A reused bubble may still wear the colour of its last type, so a caller sets its own type
    // after opening.
    SetType(NotificationBubbleType::Default);
    GetNode().SetActive(true);
    PlayShow();
    // Bubbles of one moment wait in turn, half a second each, so that none covers another.
    const float now = GameTime();
    // The first bubble of a moment shows at once, the second waits 0.5 seconds and the third 1.0.
    // The count starts over when the game time has moved.
    if (std::abs(now - _previousOne) < 1e-5f) {
        ++_staggered;
        SetDelay(DELAY * static_cast<float>(_staggered));
    } else {
        _previousOne = now;
        _staggered = 0;
    }
    return *this;
}

void NotificationBubbleUI::PlayShow() {
    // Every showing, a reused or a delayed bubble's too, rises and fades from the start.
    if (Animator* animator = GetNode().GetComponent<Animator>()) {
        animator->Play("Show");
    }
}

// Without a parent, a canvas or a point that maps into the parent, the bubble stays where it was.
void NotificationBubbleUI::PlaceAt(glm::vec2 screenPoint) {
    RectTransform* rect = GetNode().GetComponent<RectTransform>();
    RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!rect || !parent || !canvas) {
        return;
    }
    // The point is in screen pixels; the bubble sits on its anchor in the parent's canvas units.
    const auto local = canvas->ScreenToLocal(parent->GetNode(), screenPoint);
    if (!local) {
        return;
    }
    const UiRect area = parent->Rect();
    // The anchor is a fraction of the parent's area. If that runs from -200 to 200 across, an
    // anchor of 0.5 lies at 0 and one of 0 at -200, so a point at 50 becomes an offset of 50 or
    // 250.
    const glm::vec2 anchor = area.min + area.Size() * rect->AnchorMin();
    rect->SetAnchoredPosition(local->point - anchor);
}

// The alpha set here lasts until the next update, which writes the animated one over it.
NotificationBubbleUI& NotificationBubbleUI::SetType(NotificationBubbleType type) {
    for (const TypeConfig& config : _configs) {
        if (config.Type == type) {
            if (Label* label = _text.Get()) {
                label->SetColor({config.Color.r, config.Color.g, config.Color.b, config.Color.a});
            }
            break;
        }
    }
    return *this;
}

NotificationBubbleUI& NotificationBubbleUI::SetDelay(float delay) {
    // No wait leaves the bubble showing: hidden with nothing left to count down, it would never come back.
    if (delay <= 0.0f) {
        return *this;
    }
    GetNode().SetActive(false);
    // The wait replaces an earlier one and does not add to it. With a play time of 1.2 and a delay
    // of 1 the life becomes 2.2, which leaves the full 1.2 once the bubble shows.
    _hiddenLeft = delay;
    // The wait does not eat the bubble's time on screen: a rank's gains a second late and half a second apart
    // would otherwise end before the later ones ever show.
    _playTimeLeft = _playTime + delay;
    return *this;
}

void NotificationBubbleUI::UpdateMe(float deltaTime) {
    _playTimeLeft -= deltaTime;
    if (_hiddenLeft > 0.0f) {
        _hiddenLeft -= deltaTime;
        // One long step can use up both the wait and the life: with a wait of 0.5 and a play time
        // of 1.2, a step of 2 seconds leaves -0.3, and the bubble is not shown for a moment just
        // to be parked.
        if (_hiddenLeft <= 0.0f && !IsPlayed()) {
            GetNode().SetActive(true);
            PlayShow();
        }
    }
    // The animated alpha and rise are plain fields, so they are carried to the label here on each
    // update. The label keeps its own horizontal position.
    if (Label* label = _text.Get()) {
        vh::Color color = label->GetColor();
        color.a = _alpha;
        label->SetColor(color);
        if (RectTransform* rect = label->GetNode().GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, _rise});
        }
    }
}

NotificationBubbleType NotificationBubbleUI::GetTypeByCurrency(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Soft:
            return NotificationBubbleType::PickupSoft;
        case CurrencyType::Hard:
            return NotificationBubbleType::PickupHard;
        case CurrencyType::Prestige:
            return NotificationBubbleType::PickupPrestige;
        case CurrencyType::BattleTickets:
            return NotificationBubbleType::PickupTickets;
        default:
            return NotificationBubbleType::Default;  // aid kits and builders among them
    }
}

std::string NotificationBubbleUI::Text() const {
    const Label* label = _text.Get();
    return label ? label->Text() : std::string();
}

void NotificationBubbles::Init() {
    // The template stays hidden and serves as the source of clones; it never joins the active or
    // parked bubbles itself.
    _template = Ref<NotificationBubbleUI>(GetNode().GetComponentInChildren<NotificationBubbleUI>(true));
    if (NotificationBubbleUI* bubble = _template.Get()) {
        bubble->GetNode().SetActive(false);
    }
    if (Node* root = GameGUI::MainSceneUIRoot(); root && GetNode().Parent() != root) {
        GetNode().SetParent(root, false);
    }
    BaseWindow::Init();
}

NotificationBubbleUI* NotificationBubbles::ShowBubble(Token token, std::optional<glm::vec2> screenPoint) {
    return ShowBubble(std::string(EnumName(token)), screenPoint);
}

NotificationBubbleUI* NotificationBubbles::ShowBubble(int value, std::optional<glm::vec2> screenPoint) {
    return ShowBubble(std::to_string(value), screenPoint);
}

// Returns the opened bubble so that the caller can set its type or delay, or null when there is no
// template to clone. The window is opened by then in either case.
NotificationBubbleUI* NotificationBubbles::ShowBubble(const std::string& text, std::optional<glm::vec2> screenPoint) {
    if (!IsOpened()) {
        Open();
    }
    // Off the window stack, the bubbles would stay under a window opened after them (the student's window, whose
    // gains they show): each new bubble brings them in front of their siblings again.
    if (const Node* parent = GetNode().Parent()) {
        // This node is itself among the children, so the count is at least one and the subtraction
        // cannot wrap.
        const std::size_t last = parent->Children().size() - 1;
        if (GetNode().SiblingIndex() != last) {
            GetNode().SetSiblingIndex(last);
        }
    }
    NotificationBubbleUI* bubble = nullptr;
    // A parked bubble may have been destroyed meanwhile, so dead references are discarded until a
    // live one turns up or the pool is empty.
    while (!bubble && !_pooledBubbles.empty()) {
        bubble = _pooledBubbles.back().Get();
        _pooledBubbles.pop_back();
    }
    if (!bubble) {
        NotificationBubbleUI* original = _template.Get();
        if (!original) {
            return nullptr;
        }
        Node& copy = Instantiate(original->GetNode(), original->GetNode().Parent());
        bubble = copy.GetComponent<NotificationBubbleUI>();
        if (!bubble) {
            return nullptr;
        }
    }
    bubble->Open(Localization::Localized(text), screenPoint.value_or(GameInput::TouchPos));
    _activeBubbles.emplace_back(bubble);
    return bubble;
}

// Walks backwards because erasing shifts the later entries down: removing index 1 of three moves
// index 2, already updated, into its place, and no bubble is skipped.
void NotificationBubbles::UpdateMe(float deltaTime) {
    for (std::size_t i = _activeBubbles.size(); i-- > 0;) {
        NotificationBubbleUI* bubble = _activeBubbles[i].Get();
        if (bubble) {
            bubble->UpdateMe(deltaTime);
        }
        if (!bubble || bubble->IsPlayed()) {
            if (bubble) {
                // Hidden before it is parked, since the pool holds bubbles that are off screen
                // until they are opened again.
                bubble->GetNode().SetActive(false);
                _pooledBubbles.emplace_back(bubble);
            }
            _activeBubbles.erase(_activeBubbles.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (_activeBubbles.empty()) {
        Close();
    }
}

}  // namespace vh
