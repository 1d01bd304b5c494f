#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/ref.h"
#include "base/reflection.h"
#include "base/signal.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/resource_enums.h"
#include "presentation/framework/base_behaviour.h"
#include "school_client/views/decoration/scene_decoration_cell_view.h"

namespace vh {

class BuildingModelBase;
class RoomModelBase;

/// The building's outer shell, ground and right-hand scenery: a cell view for every two-cell block of a room,
/// rebuilt from the building and refreshed around each room built or removed, and the ground and scenery moved
/// along as the building grows to the right.
class SceneDecorationView final : public ComponentOf<SceneDecorationView, BaseBehaviour> {
public:
    /// Ground beyond the building's last cell, in scene units.
    static constexpr int GROUND_OFFSET = 20;

    /// The school's decoration under `root`: the first time, a copy of the first decoration template whose skin is
    /// the resources' skin; every time, redrawn from the building. None when no template has that skin.
    static SceneDecorationView* ShowFor(Node& root, BuildingModelBase& building);
    /// The decoration made under `root`, or none.
    [[nodiscard]] static SceneDecorationView* Find(const Node& root);
    /// Slides the decoration under `root` along with the camera's halls tween, which is starting now.
    static void FollowHallsTween(const Node& root, bool showingHalls);

    /// The skin this template is for.
    [[nodiscard]] DecorationAssetSkin DecorationSkin() const { return _decorationSkin; }

    /// Rebuilds every block from the building, and follows its rooms being built and removed from now on.
    void InitAndRedraw(BuildingModelBase& building);
    void OnRoomBuilt(RoomModelBase& room);
    void OnRoomDestroyed(RoomModelBase& room);

    [[nodiscard]] SceneDecorationCellView* GetCell(int floor, int cell) const;
    /// The block's cell view, or a new copy of the cell view template (not yet in the list).
    SceneDecorationCellView* GetOrCreateCell(int floor, int cell);
    [[nodiscard]] const std::vector<Ref<SceneDecorationCellView>>& Cells() const { return _cells; }

    /// The block whose roof carries the clock tower: of the roofed blocks on the highest floor, the one nearest the
    /// middle of the building (the left one of two as near). None without a tower or a roofed block.
    [[nodiscard]] SceneDecorationCellView* ClockTowerBlock() const;

    /// The halls view pushes the shell back while the camera tweens: `progress` 0..1 of the way in or out.
    void MoveForHalls(bool showingHalls, float progress);

private:
    void InitRoomsParts(const RoomModelBase& room);
    void UpdateNeighbours(const RoomModelBase& room, const RoomModelBase* removed = nullptr);
    void UpdateEnvironment();
    /// Stands the clock tower on the roof of `ClockTowerBlock`, or hides it when no block has a roof.
    void PlaceClockTower();
    /// The first cell of every block of the room.
    [[nodiscard]] static std::vector<int> BlocksOf(const RoomModelBase& room);

    // The blocks around a block whose look depends on it, as (cell offset, floor offset).
    static constexpr std::array<std::pair<int, int>, 7> _neighbourOffsets{
        {{-2, 0}, {-2, 1}, {2, 1}, {2, 0}, {2, -1}, {0, -1}, {-2, -1}}};

    DecorationAssetSkin _decorationSkin = DecorationAssetSkin::Default;
    Ref<Node> _rightEnvironment;
    Ref<SpriteRenderer> _ground;
    // The shell's part templates, children of the template that stay switched off.
    Ref<Node> _roof;
    Ref<Node> _entrance;
    Ref<Node> _leftConnector;
    Ref<Node> _leftCorner;
    Ref<Node> _leftWall;
    Ref<Node> _rightConnector;
    Ref<Node> _rightCorner;
    Ref<Node> _rightWall;
    // Optional: the tower over the roof, placed from a block's corner.
    Ref<Node> _clockTower;
    VH_FIELDS(SceneDecorationView, _decorationSkin, _rightEnvironment, _ground, _roof, _entrance, _leftConnector,
              _leftCorner, _leftWall, _rightConnector, _rightCorner, _rightWall, _clockTower);

    WallParts _wallPartsPrefabs;
    std::vector<Ref<SceneDecorationCellView>> _cells;
    const Node* _cellViewPrefab = nullptr;
    glm::vec2 _cellSize{0.0f};
    BuildingModelBase* _building = nullptr;  // the building drawn; its room events are followed while it is
    Connection _roomBuilt;
    Connection _roomDestroyed;
    int _maxCell = -1;
    std::optional<glm::vec3> _clockTowerOffset;
};

}  // namespace vh
