#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "core/enums/room_enums.h"

namespace vh {

class MetaUnitModel;
class MetaUnitModelBase;
class MetaUnitView;
class Node;

/// Makes and drops the views of the school's units, and the copies of a unit's figure that the screens and the
/// finger carry. Each unit has at most one view, kept here by its unit.
class MetaUnitViews final {
public:
    MetaUnitViews() = delete;

    /// Raised when a unit's view has been made and bound.
    static Signal<MetaUnitModel&>& ViewInitialized();

    /// Gives the units container its view hooks: views go under the school model's view root.
    static void Install();
    /// Makes the unit's view under `parent` from `prefab`, or from the unit view template without one: its body,
    /// its touch target (not for a copy), its animation and its skin. None without either; the unit then plays on
    /// without a view.
    static MetaUnitView* InitView(MetaUnitModel& unit, Node& parent,
                                  const std::function<void(MetaUnitView&)>& callback = {},
                                  const MetaUnitView* prefab = nullptr);
    /// Keeps `view` as the unit's view, or forgets the unit's view with null.
    static void SetViewOf(MetaUnitModel& unit, MetaUnitView* view);
    /// Drops the unit's view: it stops listening to the camera, its object goes and the unit is no longer visible.
    static void DestroyView(MetaUnitModel& unit);
    [[nodiscard]] static MetaUnitView* ViewOf(const MetaUnitModelBase& unit);
    [[nodiscard]] static std::vector<MetaUnitView*> All();

    /// A figure of a new unit of the same prototype, facing `direction` (Right without one), under `parent`; the
    /// view owns its throw-away unit, which is never started, and has no touch target.
    static MetaUnitView* GetViewCopy(const MetaUnitModel& unit, std::optional<Direction> direction, bool showMask,
                                     bool showAttachments, bool applyOffset, Node& parent);

    /// What a look at the school sees of one unit: its name as the player reads it, its touch area in screen
    /// pixels from the bottom left (x, y, width, height), the animation it plays, its level, the type of the
    /// room it stands in, the level of the skill its job room trains (-1 without one) and whether it trains now.
    struct Seen {
        std::string name;
        std::array<float, 4> rect{};
        std::string anim;
        int level = 0;
        std::string room;
        int skill = -1;
        bool training = false;
    };
    /// The units with a view active in the scene, as the school camera shows them.
    [[nodiscard]] static std::vector<Seen> Look();

    static void Reset();

private:
    static inline std::map<std::weak_ptr<const MetaUnitModelBase>, Ref<MetaUnitView>, std::owner_less<>> _views;
};

}  // namespace vh
