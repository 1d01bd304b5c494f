/*
 * Works out which blocks around a two-cell block are built and spawns the shell parts that the
 * gaps call for. Floor and Cell must be set first, then CheckNeighbours fills State, and
 * RedrawParts reads it. A change nearby needs both calls again, in that order.
 */
#include "school_client/views/decoration/scene_decoration_cell_view.h"

#include <fmt/format.h>

#include "engine/scene/component_registry.h"
#include "engine/scene/node_copy.h"
#include "school_model/building/building_model_base.h"
#include "school_model/building/room_model_base.h"

namespace vh {

VH_REGISTER_COMPONENT(SceneDecorationCellView);

SceneDecorationCellView& SceneDecorationCellView::Place(glm::vec2 cellSize) {
    Node& node = GetNode();
    node.SetLocalPosition({cellSize.x * static_cast<float>(Cell), cellSize.y * static_cast<float>(Floor), 0.0f});
    node.SetName(ToString());
    return *this;
}

SceneDecorationCellView& SceneDecorationCellView::CheckNeighbours(BuildingModelBase& building,
                                                                  const RoomModelBase* removed) {
    const auto built = [&](int floor, int cell) {
        const auto room = building.GetRoom(floor, cell);
        return room != nullptr && room.get() != removed;
    };
    State = None;
    if (built(Floor + 1, Cell)) {
        State |= HasTop;
    }
    // A block covers Cell and Cell + 1, so its neighbours are at Cell - 1 and Cell + 2: block 4
    // covers 4 and 5 and asks about 3 and 6.
    if (built(Floor, Cell - 1)) {
        State |= HasLeft;
        // The diagonal is read only beside a built neighbour; without one the flag stays clear
        // whatever stands there.
        if (built(Floor + 1, Cell - 1)) {
            State |= HasLeftTop;
        }
    }
    if (built(Floor, Cell + 2)) {
        State |= HasRight;
        if (built(Floor + 1, Cell + 2)) {
            State |= HasRightTop;
        }
    }
    // Diagonals do not count here: with a roofless top and no open side, no part is needed.
    if (Has(HasTop) && Has(HasLeft) && Has(HasRight)) {
        State |= Surrounded;
    }
    return *this;
}

SceneDecorationCellView& SceneDecorationCellView::RedrawParts(const WallParts& parts) {
    for (const Ref<Node>& part : _parts) {
        if (part) {
            part->Destroy();
        }
    }
    _parts.clear();
    if (Has(Surrounded)) {
        return *this;
    }
    const bool top = Has(HasTop);
    if (!top) {
        Spawn(parts.Roof);
    }
    // With nothing above, a built left neighbour and nothing above that neighbour, the left side
    // gets just a connector. If the neighbour has a room above it, that side gets nothing.
    const auto side = [&](const SideWallParts& wall, NeighboursState neighbour, NeighboursState diagonal,
                          bool outerLeft) {
        if (!Has(neighbour)) {
            // The building's left end at the entrance is open: the porch stands there.
            if (!outerLeft) {
                Spawn(wall.Wall);
            }
            if (!top) {
                Spawn(wall.Connector);
                Spawn(wall.Corner);
            }
        } else if (!Has(diagonal) && !top) {
            Spawn(wall.Connector);
        }
    };
    side(parts.left, HasLeft, HasLeftTop, Floor == 0 && Cell == 0);
    side(parts.right, HasRight, HasRightTop, false);
    return *this;
}

void SceneDecorationCellView::Spawn(const Ref<Node>& part) {
    if (!part) {
        return;  // a skin may leave a part out
    }
    // A part keeps the place the skin gives it in the block: the right side's pieces stand at the block's far edge.
    const glm::vec3 place = part->LocalPosition();
    Node& copy = Instantiate(*part, &GetNode());
    copy.SetLocalPosition(place);
    copy.SetActive(true);
    _parts.emplace_back(&copy);
}

std::string SceneDecorationCellView::ToString() const {
    return fmt::format("Decoration ({}, {})", Floor, Cell);
}

}  // namespace vh
