#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "battle/battle_types.h"
#include "engine/tween/tween.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {
class Camera;
class CameraFollow;
class SpriteRenderer;
}  // namespace vh

namespace vh::battle {
struct BattleMainConfig;
class BattleUnitModel;
}

namespace vh::battle_view {

class BattleFieldOffset;
class BattleGUI;
class BattleUnitView;

/// One field slot: where a unit of a side stands, its depth line and the sorting order of its figure.
class BattleFieldContainer final : public ComponentOf<BattleFieldContainer, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BattleFieldContainer";

    BattleFieldContainer() = default;
    BattleFieldContainer(const BattleFieldContainer& other) = default;

    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] std::pair<int, battle::PlayerType> GetData() const { return {_fieldPosition, _playerType}; }
    /// Shows or hides the slot's highlight, only while a unit of the fight stands here.
    void Show(bool value);
    [[nodiscard]] int FieldPosition() const { return _fieldPosition; }
    [[nodiscard]] int FieldLine() const { return _fieldLine; }
    [[nodiscard]] battle::PlayerType PlayerType() const { return _playerType; }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }

private:
    int _fieldPosition = 0;
    int _fieldLine = 0;
    battle::PlayerType _playerType = battle::PlayerType::None;
    int _sortingOrder = 0;
    VH_FIELDS(BattleFieldContainer, _fieldPosition, _fieldLine, _playerType, _sortingOrder);

    Ref<SpriteRenderer> _spriteRenderer;
    bool _isActive = false;
    Connection _startConnection;
};

/// The battle field as a scene object: the location backdrop, the slots, the leaders' spawn points, the two side
/// centres that area effects aim at, the fader laid over the field while an ultimate plays, and its camera.
class BattleAreaView final : public ComponentOf<BattleAreaView, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BattleAreaView";

    BattleAreaView() = default;
    BattleAreaView(const BattleAreaView& other) = default;

    void Awake() override;
    void OnDestroy() override;

    /// The field of the fight now shown; null when none.
    [[nodiscard]] static BattleAreaView* Current();
    /// The drawn view of a fighter; null for a fighter without one.
    [[nodiscard]] static BattleUnitView* ViewOf(const battle::BattleUnitModel& unit);

    /// Shows the backdrop of the current campaign location, or of an earlier one drawn at random.
    void CreateLocationObject(bool random);
    /// Points the field's camera as the settings say: field of view, far plane, place, tilt and the background of
    /// the location, the night one where the settings list it.
    void ApplyCameraSettings(const battle::BattleMainConfig& config, int location);
    void FadeTo(float value, float duration, std::function<void()> onComplete);
    [[nodiscard]] BattleFieldContainer* GetUnitContainer(int fieldPosition, battle::PlayerType playerType);
    [[nodiscard]] std::optional<float> GetBattleFieldLineZ(int line);
    [[nodiscard]] glm::vec3 GetBattleFieldOffset(int lineDelta);
    [[nodiscard]] Node* GetLeaderSpawn(battle::PlayerType playerType) const;

    [[nodiscard]] float ZOffsetForLine() const { return _zOffsetForLine; }
    [[nodiscard]] float XOffsetForLine() const { return _xOffsetForLine; }
    [[nodiscard]] int CenterLine() const { return _centerLine; }
    [[nodiscard]] Node* AlliesCenter() const { return _alliesCenter.Get(); }
    [[nodiscard]] Node* EnemiesCenter() const { return _enemiesCenter.Get(); }
    [[nodiscard]] BattleGUI* BattleGui();
    [[nodiscard]] CameraFollow* Shaker() const { return _shaker.Get(); }
    [[nodiscard]] Camera* GetCamera() const { return _camera.Get(); }
    [[nodiscard]] float FaderAlpha() const;
    [[nodiscard]] int LastLocation() const { return _lastLocation; }
    /// Where the view's own effect copies go.
    [[nodiscard]] Node* EffectsRoot() const;

private:
    void CollectContainers();

    Ref<Node> _locationParent;
    Ref<Node> _enemyLeaderSpawnPoint;
    Ref<Node> _allyLeaderSpawnPoint;
    Ref<SpriteRenderer> _fader;
    Ref<Node> _alliesCenter;
    Ref<Node> _enemiesCenter;
    Ref<CameraFollow> _shaker;
    Ref<Camera> _camera;
    float _zOffsetForLine = 0.5f;
    float _xOffsetForLine = 0.5f;
    int _centerLine = 3;
    VH_FIELDS(BattleAreaView, _locationParent, _enemyLeaderSpawnPoint, _allyLeaderSpawnPoint, _fader, _alliesCenter,
              _enemiesCenter, _shaker, _camera, _zOffsetForLine, _xOffsetForLine, _centerLine);

    std::vector<Ref<BattleFieldContainer>> _containers;
    std::vector<Ref<BattleFieldOffset>> _offsets;
    bool _containersBuilt = false;
    bool _offsetsBuilt = false;
    Ref<Node> _location;
    int _lastLocation = -1;
    Ref<BattleGUI> _battleGui;
    Tween _fade;
};

}  // namespace vh::battle_view
