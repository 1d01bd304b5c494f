/*
 * Puts a fight on the screen by forwarding the fight's calls to scene components on nodes copied
 * from templates. BattleStageViews creates the views for fighters, field and leaders, and their
 * destructors destroy the copied nodes. StageUnitView joins the BattleUnitView that moves and
 * shows effects, the animation model that plays clips and the component that dresses the figure.
 * Control returns to the fight through callbacks: an attack's continuation waits in `_onShootEnd`
 * until the animation raises ShootEnd. LookAtFighters reads the same views to report where the
 * fighters stand on the screen.
 */
#include "school_screens/battle_view/units/stage_unit_view.h"

#include "balance/battle/campaign_rows.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/battle_fighter.h"
#include "battle/battle_model.h"
#include "battle/battle_player_model.h"
#include "battle/battle_unit_model.h"
#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_battle_model.h"
#include "characters/animation/rig_animation_view.h"
#include "engine/animation/animator.h"
#include "engine/figures/figure.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/catalogue/projectiles_pool.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/sound/sound_type.h"
#include "school_client/units/meta_unit_model.h"
#include "school_screens/battle_view/field/battle_area_view.h"
#include "school_screens/battle_view/fx/battle_fx.h"
#include "school_screens/battle_view/fx/vfx_ultimate.h"
#include "school_screens/battle_view/units/battle_unit_view.h"
#include "school_screens/battle_view/units/battle_unit_visualization_component.h"
#include "school_screens/battle_view/units/leader_view.h"

namespace vh::battle_view {

namespace {

constexpr glm::vec4 kHitTint{1.0f, 0.42f, 0.42f, 1.0f};

// The look is built in layers: type and class come from the fighter, skin hash and gender from its
// school unit, and the special visual from a student. A fighter without a school unit keeps the
// defaults for the rest. The monster is applied last, so a boss visual replaces one set earlier.
characters::VisualUnit VisualOf(const battle::BattleUnitModel& unit, const MonsterPrototype* monster) {
    characters::VisualUnit visual;
    visual.UnitType = unit.Type;
    visual.UnitClass = unit.MetaUnit->Class();
    if (const auto* fighter = dynamic_cast<const battle::SchoolFighter*>(unit.MetaUnit.get())) {
        if (const auto& school = fighter->Unit()) {
            visual.SkinHash = school->UnitSkinHash;
            visual.UnitGender = school->UnitGender;
            if (const auto* student = dynamic_cast<const MetaUnitModel*>(school.get())) {
                visual.SpecialVisual = student->SpecialVisual;
            }
        }
    }
    // A monster whose visual is not a boss one changes nothing here, so SpecialVisual stays as the
    // steps above left it.
    if (monster != nullptr && battle::BattleData::IsBossVisual(monster->Visual())) {
        visual.SpecialVisual = monster->Visual();
    }
    return visual;
}

// Null stands for two cases, a fighter that is no SchoolFighter and one that carries no monster.
const MonsterPrototype* MonsterOf(const battle::BattleUnitModel& unit) {
    const auto* fighter = dynamic_cast<const battle::SchoolFighter*>(unit.MetaUnit.get());
    return fighter != nullptr ? fighter->Monster() : nullptr;
}

/// The field's view for the fight: it owns the field's object.
class StageAreaView final : public battle::IBattleAreaView {
public:
    StageAreaView(Node* root, Node* node) : _root(root), _node(node) {
        // The battle's root is shown while a fight has its field, and hidden again with it.
        if (root != nullptr) {
            root->SetActive(true);
        }
    }
    // Either handle can be empty, for instance when the field's template could not be copied, so
    // both are tested. The field goes before its root is hidden.
    ~StageAreaView() override {
        if (Node* node = _node.Get()) {
            node->Destroy();
        }
        if (Node* root = _root.Get()) {
            root->SetActive(false);
        }
    }
    void CreateLocationObject(bool random) override {
        if (BattleAreaView* area = Area()) {
            area->CreateLocationObject(random);
        }
    }
    void ApplyCameraSettings() override {
        if (BattleAreaView* area = Area()) {
            area->ApplyCameraSettings(battle::BattleData::Config, battle::BattleData::PVELocation());
        }
    }
    void FadeTo(float value, float duration, std::function<void()> done) override {
        if (BattleAreaView* area = Area()) {
            area->FadeTo(value, duration, std::move(done));
        } else if (done) {
            // With no field there is nothing to fade, so the continuation runs at once and a
            // caller waiting on it still goes on. The test matters because calling an empty
            // std::function throws.
            done();
        }
    }

private:
    // The component is looked up on each call, so a node that has gone, or that was null from the
    // start, simply gives null.
    [[nodiscard]] BattleAreaView* Area() const {
        return _node ? _node->GetComponent<BattleAreaView>() : nullptr;
    }
    Ref<Node> _root;
    Ref<Node> _node;
};

/// A side's leader on the field: it owns the leader's object.
class StageLeaderView final : public battle::IBattleLeaderView {
public:
    explicit StageLeaderView(Node* node) : _node(node) {}
    ~StageLeaderView() override {
        if (Node* node = _node.Get()) {
            node->Destroy();
        }
    }
    void PlayWin() override {
        if (LeaderView* view = View()) {
            view->PlayWin();
        }
    }
    void PlayLose() override {
        if (LeaderView* view = View()) {
            view->PlayLose();
        }
    }

private:
    [[nodiscard]] LeaderView* View() const { return _node ? _node->GetComponent<LeaderView>() : nullptr; }
    Ref<Node> _node;
};

}  // namespace

// The handle's empty deleter leaves ownership of the fighter where it was. When the copied node
// has no BattleUnitView the constructor stops early, with `_animation` and `_visual` unset and no
// signal connected, which is why the methods below test these pointers before use.
StageUnitView::StageUnitView(battle::BattleUnitModel& unit, Node& parent) : _unit(unit) {
    // The view sees the fighter through a handle that lapses with this object, and so with the fighter.
    _unitHandle = std::shared_ptr<battle::BattleUnitModel>(&unit, [](battle::BattleUnitModel*) {});
    Node* node = Prefabs::CopyTemplate(GameResources::Me().battleUnit, &parent, unit.MetaUnit->Name(), true);
    _node = node;
    _view = node != nullptr ? node->GetComponent<BattleUnitView>() : nullptr;
    if (!_view) {
        Debug::LogError(fmt::format("The fighter view template {} has no BattleUnitView", GameResources::Me().battleUnit));
        return;
    }
    const MonsterPrototype* monster = MonsterOf(unit);
    characters::BattleFigureUnit figure;
    figure.Type = unit.Type;
    figure.Class = unit.MetaUnit->Class();
    figure.IsAi = unit.IsAi;
    figure.IsMelee = unit.MetaUnit->IsMelee();
    figure.Monster = monster;
    // Passed as a function so that the animation reads the fighter's present state, while the
    // other figure fields are fixed at this point. It captures `this` and so must not be called
    // after this view is gone.
    figure.Invisible = [this] { return _unit.Invisible; };
    const characters::VisualUnit visual = VisualOf(unit, monster);
    figure.Gender = visual.UnitGender;
    _animation = std::make_shared<characters::RigAnimationBattleModel>(GameResources::Me().AnimationInfo(), figure);
    _view->Bind(_unitHandle, _animation);
    // Dress sets `_visual`, whose attachment tag is read just below. Run later, it would leave the
    // tag empty and the fighter would count as having no weapons.
    Dress();
    const bool boss = battle::BattleData::IsBossVisual(visual.SpecialVisual);
    std::string tag = _visual != nullptr ? _visual->AttachmentTag : std::string();
    // Worked out before `tag` is moved into SetLooks, since the content of a moved-from string
    // cannot be relied on.
    const bool hasWeapons = !tag.empty();
    // The dust test is a case-sensitive substring search: a name holding "flora" gives a position
    // other than npos, so raisesDust is false, and other names give true.
    _view->SetLooks(boss, unit.MetaUnit->Name().find("flora") == std::string::npos, std::move(tag), hasWeapons);
    _shootEnd = _animation->ShootEnd.Connect(*this, [this](characters::AnimationType) {
        // The attack's clip has reached its end: the fighter's turn may go on.
        if (auto onShootEnd = std::exchange(_onShootEnd, nullptr)) {
            // The member has already been emptied by the exchange, so the continuation may start a
            // new attack and store its own callback without losing it. A repeated ShootEnd finds
            // nothing to run.
            onShootEnd();
        }
    });
}

// The signal is cut before anything is torn down, so a late ShootEnd cannot run a stored
// continuation. The animation's view goes before the node that carries it, and the fighter's
// handle is released last.
StageUnitView::~StageUnitView() {
    EndLifetime();
    _shootEnd.Disconnect();
    if (_animation != nullptr) {
        _animation->DestroyView();
    }
    if (Node* node = _node.Get()) {
        node->Destroy();
    }
    _unitHandle.reset();
}

// Returns quietly, leaving `_dressed` untouched, when the view has no body or the animation has no
// info. The rig gets its model before its Init, and the special visual then picks both its
// controller and its scale.
void StageUnitView::Dress() {
    BattleUnitView* view = _view.Get();
    Node* body = view != nullptr ? view->Body() : nullptr;
    if (body == nullptr || _animation == nullptr || _animation->AnimationsInfo == nullptr) {
        return;
    }
    characters::RigAnimationView* rig = body->GetComponent<characters::RigAnimationView>();
    if (rig == nullptr) {
        rig = &_animation->InitView(*body);
    }
    rig->SetModel(_animation);
    rig->Init();
    const MonsterPrototype* monster = MonsterOf(_unit);
    const characters::VisualUnit visual = VisualOf(_unit, monster);
    rig->SetAnimationController(visual.SpecialVisual);
    rig->UpdateScale(1.0f, visual.SpecialVisual);
    // The figure starts facing right whatever its side; the side reaches the view later, through
    // SetPosition.
    _animation->SetCurrentDirection(Direction::Right);
    _animation->UpdateDirection();
    _visual = _unit.Get<BattleUnitVisualizationComponent>();
    // The component belongs to the fighter's model, so one that is already there is reused and the
    // fighter does not end up with two.
    if (_visual == nullptr) {
        _visual = _unit.AddComponent(
            std::make_shared<BattleUnitVisualizationComponent>(_unit, GameResources::Me().AnimationInfo()));
    }
    _animation->SetVisual(_visual);
    if (Figure* skeleton = _animation->Skeleton()) {
        // Student figures show their masks and every fighter its weapons.
        _visual->Init(!_unit.IsAi, visual, *skeleton);
    }
    _animation->InitBones();
    _dressed = true;
}

// The sorting order is read after the view has been placed, so that an order changed by the
// placement is the one the figure receives.
void StageUnitView::SetPosition(int position, battle::PlayerType side) {
    if (BattleUnitView* view = _view.Get()) {
        view->SetPosition(position, side);
        if (_visual != nullptr) {
            _visual->SetSortingOrder(view->SortingOrder());
            _visual->SetLayer(BattleUnitView::UNIT_LAYER);
        }
    }
}

// The field is flat to the fight: world x and z make up the point and the height is dropped.
// Without a view the result is a default point.
battle::FieldPoint StageUnitView::GetWorldPosition() const {
    const BattleUnitView* view = _view.Get();
    if (view == nullptr) {
        return {};
    }
    const glm::vec3 position = view->GetWorldPosition();
    return {position.x, position.z};
}

bool StageUnitView::IsMove() const {
    const BattleUnitView* view = _view.Get();
    return view != nullptr && view->IsMove();
}

void StageUnitView::MoveToEnemy(battle::BattleUnitModel& enemy, std::function<void()> onArrived) {
    if (BattleUnitView* view = _view.Get()) {
        view->MoveToEnemy(enemy, std::move(onArrived));
    }
}

void StageUnitView::MoveToFront(std::function<void()> onArrived) {
    if (BattleUnitView* view = _view.Get()) {
        view->MoveToFront(std::move(onArrived));
    }
}

void StageUnitView::PauseMovement(bool pause) {
    if (BattleUnitView* view = _view.Get()) {
        view->PauseMovement(pause);
    }
}

void StageUnitView::PauseVFXs(bool pause) {
    if (BattleUnitView* view = _view.Get()) {
        view->PauseVFXs(pause);
    }
}

// DamageImpact serves both ends of a blow: the attacker is moved Right here, and
// ShowTakeDamageHint moves the one struck Left.
void StageUnitView::PlaySpecialAttackVFX(UnitAnimationAttackType type, battle::BattleUnitModel* target,
                                         float duration, std::function<void(bool, UnitAnimationAttackType)> onEnd) {
    BattleUnitView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    view->DamageImpact(BattleUnitView::Direction::Right, false);  // the lunge toward the enemy
    view->PlaySpecialAttackVFX(type, target, duration, std::move(onEnd));
}

VFXPosition StageUnitView::PlayUltimateVFX(battle::BattleUnitModel* target, float duration, const AbilityData* data) {
    BattleUnitView* view = _view.Get();
    if (view == nullptr) {
        // The caller needs some position even when nothing can be shown, so Target is the
        // fallback.
        return VFXPosition::Target;
    }
    // The fight ends the cast on its own timer; the effect only shows it.
    return view->PlayUltimateVFX(UnitAnimationAttackType::Ultimate, target, duration, nullptr, data);
}

void StageUnitView::SetVFXLayer(bool value) {
    if (BattleUnitView* view = _view.Get()) {
        view->SetVFXLayer(value);
    }
}

void StageUnitView::ShowText(std::string_view text, battle::TextColor color) {
    BattleUnitView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    // Stays empty for a colour outside the three cases below, which leaves the choice to the view.
    std::optional<Color> shown;
    switch (color) {
        case battle::TextColor::Red: shown = Color::FromBytes(0xef, 0x4f, 0x5f); break;
        case battle::TextColor::Green: shown = Color::FromBytes(0x5c, 0xc9, 0x4a); break;
        case battle::TextColor::Blue: shown = Color::FromBytes(0x35, 0xc6, 0xf4); break;
        default: break;
    }
    view->ShowText(text, shown);
    // The dodge is recognised by its exact text together with the green colour, so changing either
    // at the caller stops the animation. It is skipped while an attack's continuation is waiting,
    // because a new clip could cut off the ShootEnd that the turn depends on.
    if (color == battle::TextColor::Green && text == "battle_avoid" && _animation != nullptr && !_onShootEnd) {
        _animation->Avoid();
    }
}

void StageUnitView::ShowHint(std::string_view text, bool isAi) {
    if (BattleUnitView* view = _view.Get()) {
        view->ShowHint(text, isAi);
    }
}

// The text, the burst and the push are shown for a dead fighter too; the flinch is not, so it
// cannot replace the death clip.
void StageUnitView::ShowTakeDamageHint(std::string_view text, bool isAi) {
    BattleUnitView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    view->ShowTakeDamageHint(text, isAi);
    view->PlayHitVFX();
    view->DamageImpact(BattleUnitView::Direction::Left, false);  // pushed back by the blow
    // The flinch waits for a blow of its own to end: cutting its clip would lose the end the next turn waits on.
    if (_animation != nullptr && !_unit.IsDead() && !_onShootEnd) {
        _animation->TakeDamage();
    }
}

void StageUnitView::DismissProjectiles() {
    if (BattleUnitView* view = _view.Get()) {
        view->DismissProjectiles();
    }
}

void StageUnitView::PlayShieldAbsorb() {
    if (BattleUnitView* view = _view.Get()) {
        view->PlayShieldAbsorb();
    }
}

// A shield has two looks, the unit's own burst and a copy of the store's TorchUltimate, so
// switching it off undoes both. With no store, or no such effect in it, the burst alone is shown.
void StageUnitView::ShowShield(bool active) {
    BattleUnitView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    if (!active) {
        view->RemoveShield();
        view->StopShieldVFX();
        return;
    }
    view->PlayShieldVFX();
    BattleFX* store = BattleFX::Instance();
    if (store != nullptr && store->TorchUltimate) {
        view->PlayShieldVFX(*store->TorchUltimate);
    }
}

// The figure's clip is touched just at the start of a stun; the end stops the burst and leaves the
// animation as it is.
void StageUnitView::PlayStun(bool active) {
    BattleUnitView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    if (active) {
        view->PlayStunVFX();
        if (_animation != nullptr) {
            _animation->PlayStun();
        }
    } else {
        view->StopStunVFX();
    }
}

void StageUnitView::PlayHeal() {
    if (BattleUnitView* view = _view.Get()) {
        view->PlayHealVFX();
    }
}

void StageUnitView::PlayPerUnitVFX(FXPerUnit fx, bool active) {
    BattleUnitView* view = _view.Get();
    if (view == nullptr || fx == FXPerUnit::None) {
        return;
    }
    if (active) {
        view->PlayPerUnitVFX(fx);
    } else {
        view->StopPerUnitVFX(fx);
    }
}

// Ends what would go on around a fallen fighter, but keeps its node: the death clip is started by
// PlayDeath, and the object stays until the destructor.
void StageUnitView::OnDeath() {
    BattleUnitView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    view->DisableShadow();
    view->DestroyTweeners();
    view->StopVfxs();
    if (_visual != nullptr) {
        _visual->RemoveAttachments();
    }
}

void StageUnitView::Clear() {
    if (BattleUnitView* view = _view.Get()) {
        view->Clear();
    }
}

// Throwing fighters use their own attack clip except for an ultimate; the others are looked up by
// type, attack and class. PlayAttack makes the same split, so the two must change together, or the
// duration reported would belong to a different clip.
characters::AnimationType StageUnitView::AttackClip(UnitAnimationAttackType type) const {
    if (_animation == nullptr) {
        return characters::AnimationType::None;
    }
    if (_animation->ThrowsAttacks() && type != UnitAnimationAttackType::Ultimate) {
        return _animation->GetKidAttackAnimationType();
    }
    return _animation->GetAnimationType(_unit.Type, type, _unit.MetaUnit->Class());
}

// Without an animation the answer is the kUnknownDuration marker, which callers must not take for
// a measured length.
float StageUnitView::GetAnimationDuration(UnitAnimationAttackType type) const {
    if (_animation == nullptr) {
        return characters::AnimationInfoObject::kUnknownDuration;
    }
    return _animation->GetAnimationDuration(AttackClip(type));
}

void StageUnitView::PlayAttack(UnitAnimationAttackType type, std::function<void()> onShootEnd) {
    // A blow started a moment after its fighter fell (its run's last tenth of a second) is never swung.
    if (_animation == nullptr || _unit.IsDead()) {
        return;
    }
    // Stored before the clip starts, so that a ShootEnd raised during Attack would already find
    // it. While set, it also marks a blow in progress, which holds back the dodge and the flinch.
    // A new attack replaces a continuation that has not run yet.
    _onShootEnd = std::move(onShootEnd);
    // A thrown attack is started with the length of its clip, the others with the attack type.
    if (_animation->ThrowsAttacks() && type != UnitAnimationAttackType::Ultimate) {
        _animation->Attack(GetAnimationDuration(type));
    } else {
        _animation->Attack(type);
    }
}

void StageUnitView::SetAnimationPause(bool pause) {
    if (_animation != nullptr) {
        _animation->SetPause(pause);
    }
}

void StageUnitView::Colorize(int frames) {
    if (_animation != nullptr) {
        _animation->Colorize(kHitTint, frames);
    }
}

void StageUnitView::PlayDeath() {
    if (_animation != nullptr) {
        _animation->Die();
    }
}

void StageUnitView::PlayWin() {
    if (_animation != nullptr) {
        _animation->Win();
    }
}

void StageUnitView::PlayLose() {
    if (_animation != nullptr) {
        _animation->Lose();
    }
}

// Gives an empty list when there is no field, camera or battle, or when the field is hidden.
// Fighters without a view are left out, so the result can be shorter than the battle's list of
// units.
std::vector<SeenFighter> LookAtFighters(glm::vec2 screen) {
    std::vector<SeenFighter> seen;
    BattleAreaView* area = BattleAreaView::Current();
    const Camera* camera = area != nullptr ? area->GetCamera() : nullptr;
    const auto battle = BattleUnitView::BattleModel();
    // The order of the tests matters: a camera can come just from an area, so once it is known to
    // be non-null `area` may be dereferenced.
    if (camera == nullptr || battle == nullptr || !area->GetNode().ActiveInHierarchy()) {
        return seen;
    }
    const CameraView projection = camera->View(screen);
    constexpr float kHalfWidth = 0.6f;
    constexpr float kHeight = 2.3f;
    for (battle::BattleUnitModel* unit : battle->Units()) {
        const BattleUnitView* view = BattleAreaView::ViewOf(*unit);
        if (view == nullptr) {
            continue;
        }
        const glm::vec3 foot = view->GetWorldPosition();
        // The box is spanned by two opposite corners around the foot point. A foot at (2, 0, 5)
        // gives world corners (1.4, 0, 5) and (2.6, 2.3, 5); if they land on the screen at (300,
        // 200) and (380, 420), the stored rectangle is {300, 200, 80, 220}.
        const glm::vec3 low = projection.WorldToScreen(foot - glm::vec3(kHalfWidth, 0.0f, 0.0f));
        const glm::vec3 high = projection.WorldToScreen(foot + glm::vec3(kHalfWidth, kHeight, 0.0f));
        // A corner without positive depth is not in front of the camera, and its screen x and y
        // would give a false box, so the fighter is skipped.
        if (low.z <= 0.0f || high.z <= 0.0f) {
            continue;
        }
        const characters::RigAnimationBattleModel* animation = view->Animation();
        // The side's name follows IsAi, and the clip's name is empty for a view that has no
        // animation.
        seen.push_back({unit->MetaUnit->Name(), unit->IsAi ? "Enemy" : "Player", unit->MetaUnit->Health(),
                        animation != nullptr ? std::string(EnumName(animation->CurrentAnimation())) : std::string(),
                        {low.x, low.y, high.x - low.x, high.y - low.y}});
    }
    return seen;
}

// The factory.

BattleStageViews& BattleStageViews::Instance() {
    // Built on the first call and kept until the program ends, so a SceneRoot set once serves
    // later fights as well.
    static BattleStageViews views;
    return views;
}

// SceneRoot may be unset, so it is tested before being called. Without a root or a template name
// the fighter gets a headless view, so the fight still receives an object it can call.
std::unique_ptr<battle::IBattleUnitView> BattleStageViews::CreateUnitView(battle::BattleUnitModel& unit) {
    Node* root = SceneRoot ? SceneRoot() : nullptr;
    if (root == nullptr || GameResources::Me().battleUnit.empty()) {
        Debug::LogError("The battle's scene is missing: the fighter has no view");
        return std::make_unique<battle::HeadlessUnitView>(unit, battle::HeadlessViewSettings{});
    }
    return std::make_unique<StageUnitView>(unit, *root);
}

std::unique_ptr<battle::IBattleAreaView> BattleStageViews::CreateAreaView() {
    Node* root = SceneRoot ? SceneRoot() : nullptr;
    Node* node = root != nullptr ? Prefabs::CopyTemplate(GameResources::Me().battleArea, root, "BattleArea", true)
                                 : nullptr;
    if (node == nullptr) {
        Debug::LogError("The battle's field could not be made");
    }
    // A failed copy still yields a view, not null: its field calls do nothing and FadeTo finishes
    // at once. The root is shown even then, and hidden when the view is destroyed.
    return std::make_unique<StageAreaView>(root, node);
}

// Unlike the other two creators this one can return null, so callers must accept a side without a
// leader. The field has to exist first, because the spawn node comes from the current
// BattleAreaView.
std::unique_ptr<battle::IBattleLeaderView> BattleStageViews::CreateLeaderView(battle::PlayerType side,
                                                                              const std::string& skeleton) {
    BattleAreaView* area = BattleAreaView::Current();
    Node* spawn = area != nullptr ? area->GetLeaderSpawn(side) : nullptr;
    if (spawn == nullptr) {
        return nullptr;
    }
    Node* node = Prefabs::CopyTemplate(GameResources::Me().leaderView, spawn, "", true);
    LeaderView* view = node != nullptr ? node->GetComponent<LeaderView>() : nullptr;
    if (view == nullptr) {
        Debug::LogError(fmt::format("The leader template {} has no LeaderView", GameResources::Me().leaderView));
        // No StageLeaderView owns the copy yet, so it has to be destroyed here or it would stay in
        // the scene.
        if (node != nullptr) {
            node->Destroy();
        }
        return nullptr;
    }
    // The enemy's leader faces left and the other side's faces right.
    view->Init(skeleton, side == battle::PlayerType::Enemy ? ::vh::Direction::Left : ::vh::Direction::Right);
    return std::make_unique<StageLeaderView>(node);
}

void BattleStageViews::PlayBattleMusic() {
    // Without a sound manager no music starts, yet the school's clip below is still read.
    if (SoundManager* sound = SoundManager::Me()) {
        sound->PlayMusic(GameResources::GetAudioClip(MusicType::Battle), true, 0.0f);
    }
    // The school's music is read now, as the fight comes in, so that the way back does not stall a frame of the
    // fight's end on reading it.
    (void)GameResources::GetAudioClip(MusicType::Meta);
}

// The projectile pool is static and not tied to one fighter, so it is emptied here and not in a
// StageUnitView's destructor.
void BattleStageViews::FlushViews() {
    ProjectilesPool::Clear();
}

void BattleStageViews::EndBattleMusic() {
    if (SoundManager* sound = SoundManager::Me()) {
        // The callback captures nothing and looks the sound manager up again, because the pointer
        // tested above may no longer be valid when the fade ends.
        sound->FadeMusic(1.0f, [] {
            if (SoundManager* school = SoundManager::Me()) {
                school->PlayMusic(GameResources::GetAudioClip(MusicType::Meta), false, 10.0f);
            }
        });
    }
}

}  // namespace vh::battle_view
