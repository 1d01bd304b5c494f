#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

class BuildingModelBase;
class RoomModelBase;

/// The part templates of one side of the building's shell.
struct SideWallParts {
    Ref<Node> Connector;
    Ref<Node> Corner;
    Ref<Node> Wall;
};

/// The part templates of the building's shell, read from the decoration template.
struct WallParts {
    Ref<Node> Roof;
    Ref<Node> Entrance;  ///< part of the template's look; no block spawns it
    SideWallParts left;
    SideWallParts right;
};

/// The shell around one two-cell block of a room: a roof where nothing stands above, walls, connectors and corners
/// where the block has no neighbour.
class SceneDecorationCellView final : public ComponentOf<SceneDecorationCellView, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "SceneDecorationCellView";

    /// Which blocks around this one are built.
    enum NeighboursState : int32_t {
        None = 0,
        Surrounded = 1,
        HasTop = 2,
        HasLeft = 4,
        HasRight = 8,
        HasLeftTop = 16,
        HasRightTop = 32,
    };

    int Floor = 0;
    int Cell = 0;  ///< the block's first cell
    int32_t State = None;

    /// Moves the block to its place in the grid and names it after it.
    SceneDecorationCellView& Place(glm::vec2 cellSize);
    /// Reads which blocks around are built; `removed`, a room on its way out that the grid still shows, counts as
    /// gone.
    SceneDecorationCellView& CheckNeighbours(BuildingModelBase& building, const RoomModelBase* removed = nullptr);
    /// Drops the parts spawned before and spawns those the state asks for.
    SceneDecorationCellView& RedrawParts(const WallParts& parts);

    [[nodiscard]] bool Has(NeighboursState flag) const { return (State & flag) != 0; }
    /// The parts in existence, in the order they were spawned.
    [[nodiscard]] const std::vector<Ref<Node>>& Parts() const { return _parts; }
    [[nodiscard]] std::string ToString() const;

private:
    void Spawn(const Ref<Node>& part);

    std::vector<Ref<Node>> _parts;
};

}  // namespace vh
