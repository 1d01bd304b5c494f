/*
 * Runs the battle field's scene side: the backdrop, camera, fader and lookups of slots, line
 * depths and offsets. The area registers itself as the current one in `Awake()`, and other views
 * reach it through `Current()`. Slots and offsets are gathered from the child nodes on first use
 * and cached, so later lookups only walk the stored lists. Each slot works out for itself, at
 * every battle start, whether a unit stands on it, and its highlight obeys only then.
 */
#include "school_screens/battle_view/field/battle_area_view.h"

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "core/tools/random.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/settings/base_settings_asset.h"
#include "school_screens/battle_view/dormant/battle_field_offset.h"
#include "school_screens/battle_view/field/battle_unit_gui.h"
#include "school_screens/battle_view/units/stage_unit_view.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BattleFieldContainer);
VH_REGISTER_COMPONENT(BattleAreaView);

namespace {

Ref<BattleAreaView>& CurrentArea() {
    static Ref<BattleAreaView> area;
    return area;
}

}  // namespace

// A slot.

void BattleFieldContainer::Awake() {
    _spriteRenderer = GetNode().GetComponent<SpriteRenderer>();
    // Occupancy is worked out afresh at each battle start and not updated as units fall. The flag
    // is cleared before the null check, so a start without a battle leaves the slot inactive.
    _startConnection = battle::BattleModel::OnStart().Connect(*this, [this] {
        const auto battle = BattleUnitView::BattleModel();
        _isActive = false;
        if (battle == nullptr) {
            return;
        }
        for (const battle::BattleUnitModel* unit : battle->Units()) {
            const battle::PlayerType side = unit->IsAi ? battle::PlayerType::Enemy : battle::PlayerType::Player;
            // One match is enough, and later units cannot undo it. A slot at position 2 on the
            // enemy side becomes active if any AI unit has `YPos()` 2; a player's unit at 2 does
            // not count.
            _isActive = _isActive || (unit->YPos() == _fieldPosition && side == _playerType);
        }
    });
}

void BattleFieldContainer::OnDestroy() {
    _startConnection.Disconnect();
}

void BattleFieldContainer::Show(bool value) {
    // An unoccupied slot ignores hiding as well as showing, so its renderer keeps whatever state
    // it had.
    if (_isActive && _spriteRenderer) {
        _spriteRenderer->SetEnabled(value);
    }
}

// The field.

BattleAreaView* BattleAreaView::Current() {
    return CurrentArea().Get();
}

BattleUnitView* BattleAreaView::ViewOf(const battle::BattleUnitModel& unit) {
    // The cast gives null both for a unit without a view and for a view of another kind, so the
    // two cases look alike to callers.
    const auto* stage = dynamic_cast<const StageUnitView*>(unit.View.get());
    return stage != nullptr ? stage->View() : nullptr;
}

void BattleAreaView::Awake() {
    CurrentArea() = this;
    if (_fader) {
        _fader->SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
    if (_shaker && !BaseSettingsAsset::SettingsFolder().empty()) {
        _shaker->Presets().LoadFile(fmt::format("{}/camera_shake.xml", BaseSettingsAsset::SettingsFolder()));
    }
}

void BattleAreaView::OnDestroy() {
    // Clears the shared reference only if it still points here. If a new field woke before this
    // one was destroyed, the new one stays current.
    if (CurrentArea().Get() == this) {
        CurrentArea() = Ref<BattleAreaView>();
    }
}

void BattleAreaView::CreateLocationObject(bool random) {
    const std::vector<std::string>& locations = GameResources::Me().BattleLocations;
    if (locations.empty()) {
        throw std::out_of_range("the battle has no location backdrops");
    }
    int index = battle::BattleData::PVELocation();
    if (random) {
        index = index > 0 ? Random::Range(0, index) : 0;
    }
    // Asking for the index already shown keeps the present backdrop, so repeated calls cost
    // nothing and do not rebuild it.
    if (index == _lastLocation) {
        return;
    }
    if (_location) {
        _location->Destroy();
    }
    // The requested index is remembered, not the one used after the fallback below, and it is set
    // before the copy is made. A missing template is therefore logged once and not tried again
    // until the index changes.
    _lastLocation = index;
    // An index past the end falls back to the first backdrop: 7 with five locations gives entry 0.
    // A negative index turns into a huge unsigned number in the cast and takes the same path.
    const std::string& name =
        locations[static_cast<std::size_t>(index) < locations.size() ? static_cast<std::size_t>(index) : 0];
    _location = Prefabs::CopyTemplate(name, _locationParent ? _locationParent.Get() : &GetNode(), "Location", true);
    if (!_location) {
        Debug::LogError(fmt::format("BattleAreaView: no location template {}", name));
    }
}

void BattleAreaView::ApplyCameraSettings(const battle::BattleMainConfig& config, int location) {
    Camera* camera = _camera.Get();
    // Settings that give no camera (no field of view) leave the field's camera as its template places it.
    if (camera == nullptr || config.CameraFOV <= 0.0f) {
        return;
    }
    Node& node = camera->GetNode();
    node.SetLocalPosition(config.CameraPosition);
    // Only the tilt around x is taken from the settings; y and z are forced to zero, so the camera
    // cannot turn or roll.
    node.SetLocalEulerAngles(glm::vec3(config.CameraRotation.x, 0.0f, 0.0f));
    camera->SetFieldOfView(config.CameraFOV);
    // Only the far plane comes from the settings; the near plane keeps its current value.
    camera->SetClipPlanes(camera->NearPlane(), config.CameraFar);
    const glm::vec4 background = config.CameraBackgroundFor(location);
    camera->SetBackground(Color{background.r, background.g, background.b, background.a});
}

float BattleAreaView::FaderAlpha() const {
    return _fader ? _fader->GetColor().a : 0.0f;
}

// Fades the black overlay to the given alpha. `onComplete` is called on the immediate paths too,
// so a sequence waiting on it moves on even without a fader or with a zero duration.
void BattleAreaView::FadeTo(float value, float duration, std::function<void()> onComplete) {
    // Stops a running fade before anything else, so that it cannot overwrite the alpha set below.
    _fade.Kill();
    if (!_fader) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    const auto apply = [this](float alpha) { _fader->SetColor(Color{0.0f, 0.0f, 0.0f, alpha}); };
    if (duration <= 0.0f) {
        apply(value);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Starts from the alpha now on screen: a fade interrupted at 0.6 continues from 0.6 without a
    // jump.
    _fade = Tween::Float(*this, FaderAlpha(), value, duration, apply)
                .SetClock(TweenClock::Manual())
                .OnComplete([onComplete = std::move(onComplete)] {
                    if (onComplete) {
                        onComplete();
                    }
                });
}

// Rebuilds the list from scratch, so a repeated call does not add slots twice. Slots created after
// it has run stay unknown to the lookups until it runs again.
void BattleAreaView::CollectContainers() {
    _containers.clear();
    for (BattleFieldContainer* slot : GetNode().GetComponentsInChildren<BattleFieldContainer>(true)) {
        _containers.push_back(slot);
    }
    _containersBuilt = true;
}

BattleFieldContainer* BattleAreaView::GetUnitContainer(int fieldPosition, battle::PlayerType playerType) {
    if (!_containersBuilt) {
        CollectContainers();
    }
    for (const Ref<BattleFieldContainer>& slot : _containers) {
        if (slot && slot->FieldPosition() == fieldPosition && slot->PlayerType() == playerType) {
            return slot.Get();
        }
    }
    return nullptr;
}

// Takes the local z of the first slot found on the line, whichever side it belongs to, so slots
// sharing a line are expected to share a depth. An empty result means no such line, which a plain
// 0 could not be told from.
std::optional<float> BattleAreaView::GetBattleFieldLineZ(int line) {
    if (!_containersBuilt) {
        CollectContainers();
    }
    for (const Ref<BattleFieldContainer>& slot : _containers) {
        if (slot && slot->FieldLine() == line) {
            return slot->GetNode().LocalPosition().z;
        }
    }
    return std::nullopt;
}

glm::vec3 BattleAreaView::GetBattleFieldOffset(int lineDelta) {
    if (!_offsetsBuilt) {
        for (BattleFieldOffset* offset : GetNode().GetComponentsInChildren<BattleFieldOffset>(true)) {
            _offsets.push_back(offset);
        }
        _offsetsBuilt = true;
    }
    for (const Ref<BattleFieldOffset>& offset : _offsets) {
        if (offset && offset->LineDelta() == lineDelta) {
            return offset->Offset();
        }
    }
    // A line change without its own entry moves nothing.
    return glm::vec3(0.0f);
}

Node* BattleAreaView::GetLeaderSpawn(battle::PlayerType playerType) const {
    // Any side other than Player, `None` included, gets the enemy spawn point.
    return playerType == battle::PlayerType::Player ? _allyLeaderSpawnPoint.Get() : _enemyLeaderSpawnPoint.Get();
}

BattleGUI* BattleAreaView::BattleGui() {
    // Looked up on first use and then kept; while none is found, each call searches again.
    if (!_battleGui) {
        _battleGui = GetNode().GetComponentInChildren<BattleGUI>(true);
    }
    return _battleGui.Get();
}

Node* BattleAreaView::EffectsRoot() const {
    return &GetNode();
}

}  // namespace vh::battle_view
