/*
 * Surrounds the building with one cell view per two-cell block of its rooms, and fits the
 * right-hand environment, the ground and the clock tower to its size. ShowFor finds or copies the
 * decoration and has InitAndRedraw rebuild all blocks. From then on the building's signals redraw
 * only the changed room's blocks and those around them. Each of these paths brings the blocks up
 * to date first and places the tower last, because the tower's choice reads their neighbour flags.
 */
#include "school_client/views/decoration/scene_decoration_view.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node_copy.h"
#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "school_model/building/building_model_base.h"
#include "school_model/building/room_model_base.h"

namespace vh {

VH_REGISTER_COMPONENT(SceneDecorationView);

SceneDecorationView* SceneDecorationView::ShowFor(Node& root, BuildingModelBase& building) {
    SceneDecorationView* decoration = Find(root);
    // The skin matters only when a copy is made; a decoration already under the root keeps the one
    // it has.
    if (decoration == nullptr) {
        // Resources not read yet carry the everyday skin, as a fresh resources asset does.
        const DecorationAssetSkin skin =
            GameResources::IsLoaded() ? GameResources::Me().DecorationSkin : DecorationAssetSkin::Default;
        decoration = Prefabs::CopyPrefab<SceneDecorationView>(
            [skin](const SceneDecorationView& view) { return view.DecorationSkin() == skin; }, &root);
        if (decoration == nullptr) {
            Debug::LogError(fmt::format("There is no scene decoration of skin {}", EnumName(skin)));
            return nullptr;
        }
    }
    decoration->InitAndRedraw(building);
    return decoration;
}

SceneDecorationView* SceneDecorationView::Find(const Node& root) {
    for (Node* child : root.Children()) {
        if (auto* decoration = child->GetComponent<SceneDecorationView>()) {
            return decoration;
        }
    }
    return nullptr;
}

void SceneDecorationView::FollowHallsTween(const Node& root, bool showingHalls) {
    SceneDecorationView* decoration = Find(root);
    if (decoration == nullptr) {
        return;
    }
    // The camera drops the handler when its tween completes; the handle lapses should the decoration go first.
    GameCamera::TweenUpdated.Add([view = Ref<SceneDecorationView>(decoration), showingHalls](float progress) {
        if (view) {
            view->MoveForHalls(showingHalls, progress);
        }
    });
}

void SceneDecorationView::InitAndRedraw(BuildingModelBase& building) {
    // A missing template is not reported here. If none was ever found, GetOrCreateCell throws as
    // soon as a room needs a block.
    if (const auto* prefab = Prefabs::LoadPrefab<SceneDecorationCellView>()) {
        _cellViewPrefab = &prefab->GetNode();
    }
    _cellSize = GameSettings::Meta().cellSize;
    _wallPartsPrefabs = {.Roof = _roof,
                         .Entrance = _entrance,
                         .left = {.Connector = _leftConnector, .Corner = _leftCorner, .Wall = _leftWall},
                         .right = {.Connector = _rightConnector, .Corner = _rightCorner, .Wall = _rightWall}};
    // For the same building the subscriptions stay as they are, so a repeated call redraws without
    // handling each room change twice.
    if (_building != &building) {
        // A reset school brings a new building: follow that one.
        _building = &building;
        _roomBuilt.Disconnect();
        _roomDestroyed.Disconnect();
        _roomBuilt = building.RoomBuilt.Connect(*this, [this](RoomModelBase& room) { OnRoomBuilt(room); });
        _roomDestroyed = building.RoomDestroyed.Connect(*this, [this](RoomModelBase& room) { OnRoomDestroyed(room); });
    }
    for (const auto& cell : _cells) {
        if (cell) {
            cell->GetNode().Destroy();
        }
    }
    // The list must be empty before the rooms are gone through, or GetCell could hand back a view
    // that was just destroyed.
    _cells.clear();
    for (const auto& room : building.Rooms()) {
        if (room) {
            InitRoomsParts(*room);
        }
    }
    UpdateEnvironment();
    PlaceClockTower();
}

void SceneDecorationView::OnRoomBuilt(RoomModelBase& room) {
    InitRoomsParts(room);
    // The blocks around the new room still carry the walls and roofs they had before it, so they
    // are read and drawn again.
    UpdateNeighbours(room);
    UpdateEnvironment();
    PlaceClockTower();
}

void SceneDecorationView::OnRoomDestroyed(RoomModelBase& room) {
    for (const int cell : BlocksOf(room)) {
        SceneDecorationCellView* view = GetCell(room.Floor(), cell);
        if (view == nullptr) {
            continue;
        }
        // Taken off the list before its node is destroyed, so the neighbour update below cannot
        // find it.
        std::erase_if(_cells, [view](const Ref<SceneDecorationCellView>& kept) { return kept.Get() == view; });
        view->GetNode().Destroy();
    }
    // The building tells of a removal before its grid forgets the room.
    UpdateNeighbours(room, &room);
    UpdateEnvironment();
    PlaceClockTower();
}

SceneDecorationCellView* SceneDecorationView::GetCell(int floor, int cell) const {
    for (const auto& view : _cells) {
        if (view && view->Floor == floor && view->Cell == cell) {
            return view.Get();
        }
    }
    return nullptr;
}

// A new view is not listed here: InitRoomsParts adds it to the cells after drawing it.
SceneDecorationCellView* SceneDecorationView::GetOrCreateCell(int floor, int cell) {
    if (auto* found = GetCell(floor, cell)) {
        return found;
    }
    Node* copy = nullptr;
    if (_cellViewPrefab != nullptr) {
        copy = &Instantiate(*_cellViewPrefab, &GetNode());
        copy->SetActive(true);
    }
    auto* view = copy != nullptr ? copy->GetComponent<SceneDecorationCellView>() : nullptr;
    if (view == nullptr) {
        throw std::runtime_error("SceneDecorationCellView has no template in the catalogue");
    }
    view->Floor = floor;
    view->Cell = cell;
    copy->SetName(view->ToString());
    return view;
}

// Showing the halls moves the decoration from 0 to the room depth, and hiding them moves it back.
// At progress 0.25, hiding has it at three quarters of the depth.
void SceneDecorationView::MoveForHalls(bool showingHalls, float progress) {
    const float start = showingHalls ? 0.0f : MetaSettings::ROOM_DEPTH;
    const float delta = showingHalls ? MetaSettings::ROOM_DEPTH : -MetaSettings::ROOM_DEPTH;
    GetNode().SetLocalPosition({0.0f, 0.0f, start + delta * progress});
}

void SceneDecorationView::InitRoomsParts(const RoomModelBase& room) {
    for (const int cell : BlocksOf(room)) {
        SceneDecorationCellView* view = GetOrCreateCell(room.Floor(), cell);
        // Neighbours are read from the building's grid and not from the cell views, so the order
        // in which blocks are made does not change the result.
        view->Place(_cellSize).CheckNeighbours(*_building).RedrawParts(_wallPartsPrefabs);
        // Null means the view was made just now; one that was already listed is not added a second
        // time.
        if (GetCell(room.Floor(), cell) == nullptr) {
            _cells.emplace_back(view);
        }
    }
}

void SceneDecorationView::UpdateNeighbours(const RoomModelBase& room, const RoomModelBase* removed) {
    for (const int cell : BlocksOf(room)) {
        // Places without a view are skipped. A block reached from two blocks of a wide room is
        // drawn twice with the same result, as RedrawParts drops the old parts first.
        for (const auto& [cellOffset, floorOffset] : _neighbourOffsets) {
            if (auto* view = GetCell(room.Floor() + floorOffset, cell + cellOffset)) {
                view->CheckNeighbours(*_building, removed).RedrawParts(_wallPartsPrefabs);
            }
        }
    }
}

void SceneDecorationView::UpdateEnvironment() {
    const int maxCell = _building->MaxCell();
    // The environment and the ground depend only on the last cell, so a room that does not change
    // it moves nothing.
    if (maxCell == _maxCell) {
        return;
    }
    _maxCell = maxCell;
    // Cells count from 0: with a last cell of 7 the building is 8 cell widths wide.
    const float x = _cellSize.x * static_cast<float>(maxCell + 1);
    if (_rightEnvironment) {
        _rightEnvironment->SetLocalPosition({x, 0.0f, 0.0f});
    }
    if (_ground) {
        _ground->SetSize({x + static_cast<float>(GROUND_OFFSET), 1.0f});
    }
}

// Picks a block with nothing above it: the highest floor first, then the nearest to the building's
// middle, then the lower cell. With cells 1 wide and a last cell of 9, the middle is 5. Blocks 2
// and 6 on the top floor have centres 3 and 7, both 2 away, so block 2 wins.
SceneDecorationCellView* SceneDecorationView::ClockTowerBlock() const {
    if (!_clockTower || _building == nullptr) {
        return nullptr;
    }
    const float middle = _cellSize.x * static_cast<float>(_building->MaxCell() + 1) * 0.5f;
    SceneDecorationCellView* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& view : _cells) {
        if (!view || view->Has(SceneDecorationCellView::HasTop)) {
            continue;
        }
        // A block is two cells wide, so its centre lies one cell width from its left edge.
        const float distance = std::abs(_cellSize.x * (static_cast<float>(view->Cell) + 1.0f) - middle);
        const auto better = [&] {
            if (best == nullptr || view->Floor != best->Floor) {
                return best == nullptr || view->Floor > best->Floor;
            }
            return distance < bestDistance || (distance == bestDistance && view->Cell < best->Cell);
        };
        if (better()) {
            best = view.Get();
            bestDistance = distance;
        }
    }
    return best;
}

void SceneDecorationView::PlaceClockTower() {
    Node* tower = _clockTower.Get();
    if (tower == nullptr) {
        return;
    }
    const SceneDecorationCellView* block = ClockTowerBlock();
    // With no block to stand on the tower is hidden, and a later call shows it again once there is
    // one.
    tower->SetActive(block != nullptr);
    if (block == nullptr) {
        return;
    }
    // The tower's own authored place is its offset from the block's lower left corner.
    if (!_clockTowerOffset) {
        _clockTowerOffset = tower->LocalPosition();
    }
    const glm::vec3 corner = block->GetNode().LocalPosition();
    tower->SetLocalPosition(corner + *_clockTowerOffset);
}

std::vector<int> SceneDecorationView::BlocksOf(const RoomModelBase& room) {
    // The last cell is the room's own, so a block starts at every second cell below it.
    std::vector<int> blocks;
    // Cells 4 to 7 give blocks 4 and 6. A room whose first and last cells are the same gives none.
    for (int cell = room.FirstCell(); cell < room.LastCell(); cell += 2) {
        blocks.push_back(cell);
    }
    return blocks;
}

}  // namespace vh
