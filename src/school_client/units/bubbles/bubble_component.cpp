/*
 * Decides which bubble a unit shows and what a press on it does. Changes of unit and school flags
 * lead to UpdateBubbleView or HideBubble; the former picks by priority, asks CanShowBubble and
 * calls a hook of UnitBubbleScreens, which returns the token kept in _bubble. CurrentType is kept
 * apart from the token and tells a later press how to act, so the two are set together when a
 * bubble is shown.
 */
#include "school_client/units/bubbles/bubble_component.h"

#include "core/framework/models.h"
#include "core/tools/random.h"
#include "presentation/input/game_input.h"
#include "school_client/components/assault_component.h"
#include "school_client/components/scene_interaction_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/meta/game_data.h"

namespace vh {

BubbleComponent::BubbleComponent(MetaUnitModel& unit) : ComponentBaseOf(unit) {}

BubbleComponent::~BubbleComponent() {
    *_alive = false;
}

const std::vector<Emotion>& BubbleComponent::Emotions() {
    // Built once, on the first call. None is left out so that the random pick in ShowEmotion
    // always yields a real emotion.
    static const std::vector<Emotion> emotions = [] {
        std::vector<Emotion> all;
        for (const auto& [value, name] : EnumEntries<Emotion>()) {
            if (value != Emotion::None) {
                all.push_back(value);
            }
        }
        return all;
    }();
    return emotions;
}

const std::map<RoomType, UnitParam>& BubbleComponent::RoomParams() {
    static const std::map<RoomType, UnitParam> params{{RoomType::BattleTraining, UnitParam::FighterSkill},
                                                      {RoomType::GoldMineTraining, UnitParam::CollectorSkill},
                                                      {RoomType::FoodTraining, UnitParam::CookSkill}};
    return params;
}

MetaUnitModel& BubbleComponent::Unit() const {
    return *TypedModel();
}

void BubbleComponent::Start() {
    MetaUnitModel& unit = Unit();
    // No need bubble is ever shown: the alert is heard and let go.
    _needsAlert = unit.NeedsAlert.Connect([](UnitParam) {});
    _needsFinished = unit.NeedsFinishedAlert.Connect([this](UnitParam) { HideBubble(); });
    _unitFlags = unit.FlagChanged.Connect([this](UnitFlag flag, bool active) { OnUnitFlagChanged(flag, active); });
    _meta = Models::Get<MetaModel>();
    if (const auto meta = Meta()) {
        _metaFlags = meta->FlagChanged.Connect([this](MetaFlag flag, bool active) { OnMetaFlagChanged(flag, active); });
    }
    // End leaves this connection in place, so a second Start drops the old one before connecting
    // anew.
    _placed.Disconnect();
    _placed = MetaUnitModel::PlacedInRoom().Connect(
        [this](MetaUnitModel& placed, RoomModel* room) { MetaUnitModelOnPlacedInRoom(placed, room); });
    // Flags set before the connections were made raise no event here, so the present state is read
    // once.
    UpdateBubbleView();
}

void BubbleComponent::End() {
    _unitFlags.Disconnect();
    _metaFlags.Disconnect();
}

bool BubbleComponent::HasBubble() {
    if (_bubble == NO_BUBBLE) {
        return false;
    }
    const UnitBubbleScreens& screens = UnitBubbleScreens::Current();
    // Without an isShown hook a token counts as gone. Only the token is cleared; CurrentType keeps
    // its last value.
    if (!screens.isShown || !screens.isShown(_bubble)) {
        _bubble = NO_BUBBLE;
        return false;
    }
    return true;
}

bool BubbleComponent::CanShowBubble(UnitBubbleType type) const {
    const auto meta = Meta();
    const MetaUnitModel& unit = Unit();
    if (!meta || meta->HasAnyFlag(MetaFlag::BattleMode | MetaFlag::HardTutorial) || unit.HasFlag(UnitFlag::InPortal)) {
        return false;
    }
    // Refuses when both sides are equal: a unit in a room while the halls are shown, or one
    // outside a room while they are not. In a room with the halls not shown, true differs from
    // false and the check passes.
    if (unit.HasFlag(UnitFlag::IsInRoom) == meta->HasFlag(MetaFlag::ShowingHalls)) {
        return false;
    }
    const UnitBubbleScreens& screens = UnitBubbleScreens::Current();
    switch (type) {
        case UnitBubbleType::Emotion:
            // An emotion never replaces a bubble that is still up, while a pointer or profession
            // may. The cast is needed because HasBubble also forgets a token whose bubble has
            // gone.
            return meta->Data().TutorialIsFinished() && !unit.HasFlag(UnitFlag::WaitingForExpPickup) &&
                   !const_cast<BubbleComponent*>(this)->HasBubble();
        case UnitBubbleType::Pointer:
            return !meta->IsHardTutorial() && !(screens.hasPointer && screens.hasPointer());
        case UnitBubbleType::Profession:
            return true;
        case UnitBubbleType::Need:
        case UnitBubbleType::None:
            return false;
    }
    return false;
}

bool BubbleComponent::ShowOrChangeBubble(UnitBubbleType type) {
    if (!CanShowBubble(type)) {
        return false;
    }
    DropBubble();
    return true;
}

void BubbleComponent::UpdateBubbleView() {
    MetaUnitModel& unit = Unit();
    const UnitBubbleScreens& screens = UnitBubbleScreens::Current();
    if (!screens.CanShowFor(unit) || unit.HasFlag(UnitFlag::IsCopy)) {
        return;
    }
    // The pointer comes first. If it is refused, the unit falls through to its profession or
    // emotion bubble.
    if (unit.HasAnyFlag(UnitFlag::AssaultTeam) || unit.HasAnyFlag(UnitFlag::WaitingForDestiny)) {
        if (ShowPointer()) {
            return;
        }
    }
    if (unit.HasFlag(UnitFlag::WaitingForExpPickup)) {
        // The trained skill waits to be collected: it shows whatever the school's state, even in the hard tutorial.
        (void)ShowOrChangeBubble(UnitBubbleType::Profession);
        CurrentType = UnitBubbleType::Profession;
        // A refused ShowOrChangeBubble leaves the previous bubble up, so it is dropped here; after
        // an accepted one this does nothing.
        DropBubble();
        if (screens.showSkill) {
            _bubble = screens.showSkill(unit, unit.CachedBalance.TrainingSkill, UnitParam::None, false, -1.0f,
                                        ClickHandler());
        }
        return;
    }
    if (unit.HasFlag(UnitFlag::ShowingEmotion)) {
        ShowEmotion();
    }
}

bool BubbleComponent::ShowPointer() {
    if (!ShowOrChangeBubble(UnitBubbleType::Pointer)) {
        return false;
    }
    MetaUnitModel& unit = Unit();
    const UnitBubbleScreens& screens = UnitBubbleScreens::Current();
    if (!screens.CanShowFor(unit) || !screens.showPointer) {
        return false;
    }
    CurrentType = UnitBubbleType::Pointer;
    _bubble = screens.showPointer(unit, unit.HasFlag(UnitFlag::AssaultTeam), ClickHandler());
    return true;
}

bool BubbleComponent::ShowEmotion() {
    if (!ShowOrChangeBubble(UnitBubbleType::Emotion)) {
        return false;
    }
    MetaUnitModel& unit = Unit();
    const UnitBubbleScreens& screens = UnitBubbleScreens::Current();
    if (!screens.CanShowFor(unit)) {
        return false;
    }
    // The pick is random on each showing, but repeated updates do not change a visible emotion,
    // because CanShowBubble refuses while a bubble is up.
    const Emotion emotion = Random::RandomValue(Emotions());
    _bubble = screens.showEmotion(unit, emotion, -1.0f, ClickHandler());
    CurrentType = UnitBubbleType::Emotion;
    return true;
}

void BubbleComponent::DropBubble() {
    if (_bubble == NO_BUBBLE) {
        return;
    }
    // Only this unit's showing is hidden: a widget that hid itself may show another unit's bubble by now.
    if (const auto& hide = UnitBubbleScreens::Current().hide) {
        hide(_bubble);
    }
    _bubble = NO_BUBBLE;
}

void BubbleComponent::HideBubble() {
    // Unlike DropBubble, this also resets type and parameter, so a late press finds None and runs
    // no type-specific action.
    CurrentParam = UnitParam::None;
    CurrentType = UnitBubbleType::None;
    DropBubble();
}

UnitBubbleScreens::Click BubbleComponent::ClickHandler() {
    // The handler may be called after the component is gone, so it holds only a weak pointer and
    // touches this after the check.
    return [this, alive = std::weak_ptr<bool>(_alive)] {
        if (const auto live = alive.lock(); live && *live) {
            BubbleClickEventHandler();
        }
    };
}

void BubbleComponent::BubbleClickEventHandler() {
    // The press is the bubble's: what lies under it is not tapped as well.
    GameInput::SkipTap = true;
    MetaUnitModel& unit = Unit();
    const auto meta = Meta();
    // The type is read at the moment of the press, not when the handler was made.
    switch (CurrentType) {
        case UnitBubbleType::Emotion:
            if (meta) {
                meta->OnUnitEmotionPressed(unit);
            }
            break;
        case UnitBubbleType::Profession:
            unit.ReceiveTrainingRoomExp(false);
            break;
        case UnitBubbleType::Need:
            unit.TryToGoRestoreNeed(CurrentParam);
            break;
        case UnitBubbleType::Pointer:
            if (unit.HasFlag(UnitFlag::AssaultTeam)) {
                HideBubble();
                if (meta) {
                    if (const auto assault = meta->Get<AssaultComponent>()) {
                        assault->Preview();
                    }
                }
                // The assault pointer is the one case that returns early; the others go on to tell
                // the scene interaction about the press. A pointer over a unit waiting for its
                // destiny has no action of its own and relies on that.
                return;
            }
            break;
        case UnitBubbleType::None:
            break;
    }
    if (meta) {
        if (const auto interaction = meta->Get<SceneInteractionComponent>()) {
            interaction->OnUnitBubblePressed(unit);
        }
    }
}

void BubbleComponent::OnUnitFlagChanged(UnitFlag flag, bool active) {
    if (const auto meta = Meta(); meta && meta->HasFlag(MetaFlag::BattleMode)) {
        // During a battle a raised flag is handled as a cleared one: IsVisible turning true then
        // hides the bubble instead of updating it.
        active = false;
    }
    switch (flag) {
        case UnitFlag::WaitingForDestiny:
        case UnitFlag::WaitingForExpPickup:
        case UnitFlag::IsVisible:
        case UnitFlag::IsInRoom:
            active ? UpdateBubbleView() : HideBubble();
            break;
        case UnitFlag::InPortal:
            HideBubble();
            break;
        case UnitFlag::ShowingEmotion:
            if (active) {
                UpdateBubbleView();
            } else if (CurrentType == UnitBubbleType::Emotion) {
                HideBubble();
            }
            break;
        case UnitFlag::Hidden:
            if (!active) {
                HideBubble();
            }
            break;
        default:
            break;
    }
}

void BubbleComponent::OnMetaFlagChanged(MetaFlag flag, bool active) {
    if (flag != MetaFlag::BattleMode && flag != MetaFlag::HardTutorial) {
        return;
    }
    // One mode may end while the other still holds. UpdateBubbleView asks CanShowBubble, which
    // tests both flags, so emotions and pointers stay away until neither is set.
    active ? HideBubble() : UpdateBubbleView();
}

void BubbleComponent::MetaUnitModelOnPlacedInRoom(MetaUnitModel& unit, RoomModel* room) {
    // The event is raised for other units too, so the identity check comes first. HasBubble comes
    // before the type check because CurrentType can outlast a bubble that hid itself.
    if (&unit != &Unit() || room == nullptr || !HasBubble() || CurrentType != UnitBubbleType::Profession) {
        return;
    }
    // A unit keeps its profession bubble only in a room that trains the skill it stands for.
    if (!RoomParams().contains(room->Type())) {
        HideBubble();
    }
}

}  // namespace vh
