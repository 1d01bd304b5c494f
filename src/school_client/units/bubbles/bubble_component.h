#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/signal.h"
#include "core/enums/room_enums.h"
#include "core/enums/unit_enums.h"
#include "core/framework/model_base.h"
#include "school_client/model/meta_flag.h"
#include "school_client/units/bubbles/unit_bubble_screens.h"
#include "school_client/units/bubbles/unit_bubble_type.h"

namespace vh {

class MetaModel;
class MetaUnitModel;
class RoomModel;

/// The one bubble over a unit's head: an emotion to collect, the skill it has trained and waits to have picked up,
/// or an arrow at the screen's border; and what a press on it does. The bubble is the screens' widget; the
/// component keeps only the showing it was given, so a pooled widget shown meanwhile for another unit is never
/// touched from here.
class BubbleComponent final : public ComponentBaseOf<MetaUnitModel> {
public:
    explicit BubbleComponent(MetaUnitModel& unit);
    ~BubbleComponent() override;

    /// Every emotion, in value order.
    [[nodiscard]] static const std::vector<Emotion>& Emotions();
    /// The training rooms whose skill a unit's profession bubble stands for.
    [[nodiscard]] static const std::map<RoomType, UnitParam>& RoomParams();

    void Start() override;
    void End() override;

    /// Shows the bubble the unit's state asks for.
    void UpdateBubbleView();
    /// The arrow towards a unit of an assault or one waiting for its destiny; false when it may not be shown.
    bool ShowPointer();
    bool ShowEmotion();
    void HideBubble();
    [[nodiscard]] bool CanShowBubble(UnitBubbleType type) const;
    /// Hides the shown bubble and answers true when a bubble of the type may be shown.
    bool ShowOrChangeBubble(UnitBubbleType type);
    /// A press on the bubble.
    void BubbleClickEventHandler();

    void OnUnitFlagChanged(UnitFlag flag, bool active);
    void OnMetaFlagChanged(MetaFlag flag, bool active);
    void MetaUnitModelOnPlacedInRoom(MetaUnitModel& unit, RoomModel* room);

    /// Whether a bubble is shown; one that hid itself (an arrow whose unit came into view and left it, a bubble
    /// whose time ran out) is forgotten here.
    [[nodiscard]] bool HasBubble();
    [[nodiscard]] BubbleToken Bubble() const { return _bubble; }

    UnitParam CurrentParam = UnitParam::None;
    UnitBubbleType CurrentType = UnitBubbleType::None;

private:
    [[nodiscard]] MetaUnitModel& Unit() const;
    [[nodiscard]] std::shared_ptr<MetaModel> Meta() const { return _meta.lock(); }
    /// Hides the widget of the shown bubble and forgets it; the bubble's type and parameter stay.
    void DropBubble();
    [[nodiscard]] UnitBubbleScreens::Click ClickHandler();

    BubbleToken _bubble = NO_BUBBLE;
    std::weak_ptr<MetaModel> _meta;
    ScopedConnection _needsAlert;
    ScopedConnection _needsFinished;
    ScopedConnection _unitFlags;
    ScopedConnection _metaFlags;
    /// Kept after End, as the placement event is the whole school's; it answers for this unit only.
    ScopedConnection _placed;
    /// Lapses with the component, so a press on a bubble that outlived it does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vh
