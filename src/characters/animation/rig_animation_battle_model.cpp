/*
 * Turns the battle events of one fighter into animation types, plays them and brings the figure
 * back to idle. The actions set _currentAnimation and go through PlayCurrent to Play, which drops
 * repeats; _previousAnimation is the last type Play let through, _lastAnimation the last one
 * PlayCurrent asked for. Clip ends arrive through OnAnimationCompleted, or through a timer when
 * the clip is missing, and SetDefaultAnimation picks the follow-up by LastPlayed. Timers and
 * delayed actions can fire after the fighter has moved on, so several of them check the current
 * state again.
 */
#include "characters/animation/rig_animation_battle_model.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "balance/battle/campaign_rows.h"
#include "balance/data/game_balance.h"
#include "balance/units/units_balance.h"
#include "base/logging/debug.h"
#include "battle/battle_model_base.h"
#include "characters/animation/animation_info_object.h"
#include "characters/visual/skins_additional_data.h"
#include "characters/visual/unit_visualization_component.h"
#include "core/framework/timer_manager.h"
#include "core/tools/random.h"
#include "engine/animation/animator.h"
#include "engine/figures/figure.h"
#include "engine/scene/world.h"
#include "presentation/tools/scene_singleton.h"

namespace vh::characters {

namespace {

// The fighter classes that share the hero attacks.
constexpr std::array kDefaultAnimationByClass{UnitClass::Flora,    UnitClass::Torch,    UnitClass::Static,
                                              UnitClass::Glitch,   UnitClass::Archer,   UnitClass::Lucky,
                                              UnitClass::Rick,     UnitClass::Laser,    UnitClass::Cyborg,
                                              UnitClass::Saurus,   UnitClass::Gangster, UnitClass::Scientist,
                                              UnitClass::Punkgirl, UnitClass::Wanderer};

bool UsesHeroAttacks(UnitClass unitClass) {
    return std::ranges::find(kDefaultAnimationByClass, unitClass) != kDefaultAnimationByClass.end();
}

// These are the types with their own case in GetAnimationType; the two must agree, because
// ThrowsAttacks treats every other classless type as a thrower.
bool HasTypeAttacks(UnitType type) {
    return type == UnitType::Bully || type == UnitType::Geek || type == UnitType::Muscles;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII text.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

RigAnimationBattleModel::RigAnimationBattleModel(std::shared_ptr<const AnimationInfoObject> info, BattleFigureUnit unit)
    : RigAnimationModel(std::move(info)), _unit(std::move(unit)) {}

double RigAnimationBattleModel::Now() const {
    const World* world = SceneSingletonWorld::Get();
    return world != nullptr ? world->Time().time : 0.0;
}

// PlayCurrent gives these types a timed return to idle; SetDefaultAnimation has a case for the
// same four, so a new one belongs in both.
bool RigAnimationBattleModel::IsUltimate(AnimationType type) {
    return type == AnimationType::BattleArenaBullyUlt || type == AnimationType::BattleArenaGeekUlt ||
           type == AnimationType::BattleArenaMusclesUlt || type == AnimationType::Battle_ultimate;
}

// Worked out once and cached, false included, so a later change of unit or balance is not noticed.
// A unit that is not AI passes at once; an AI monster passes when its visual equals some
// prototype's visual, ignoring case.
bool RigAnimationBattleModel::IsPlayerUnitVisual() {
    if (_isPlayerUnitVisual) {
        return *_isPlayerUnitVisual;
    }
    bool result = !_unit.IsAi;
    if (_unit.IsAi && _unit.Monster != nullptr) {
        const std::string visual = Lower(_unit.Monster->Visual());
        if (const UnitsBalance* units = GameBalance::Units()) {
            for (const UnitPrototype& prototype : units->Prototypes) {
                result = result || Lower(prototype.Visual) == visual;
            }
        }
    }
    _isPlayerUnitVisual = result;
    return result;
}

// The answer changes with invisibility, so comparing _currentAnimation with it also tells whether
// idle must be switched to the other variant.
AnimationType RigAnimationBattleModel::IdleAnimType() {
    if (!IsPlayerUnitVisual()) {
        return AnimationType::Idle;
    }
    return IsInvisible() ? AnimationType::Battle_idle_invisible : AnimationType::Battle_idle;
}

bool RigAnimationBattleModel::ThrowsAttacks() const {
    // A student, and a fighter of no class whose type has no attacks of its own, throw.
    return _unit.Class == UnitClass::Kid || (_unit.Class == UnitClass::None && !HasTypeAttacks(_unit.Type));
}

// Class decides first: students take the weapon's clip, hero classes one shared set, and classless
// fighters go by type. What fits none of these is logged and gives None.
AnimationType RigAnimationBattleModel::GetAnimationType(UnitType unitType, UnitAnimationAttackType type,
                                                        UnitClass unitClass) {
    const int attack = static_cast<int>(type);
    if (unitClass == UnitClass::Kid) {
        return GetKidAttackAnimationType();
    }
    if (UsesHeroAttacks(unitClass)) {
        if (type == UnitAnimationAttackType::Ultimate) {
            return AnimationType::Battle_ultimate;
        }
        return IsInvisible() ? AnimationType::Battle_attack_invisible : AnimationType::Battle_attack;
    }
    if (unitClass == UnitClass::None && attack >= 0 && attack <= 2) {
        // The enum holds these attacks in groups of three, one per type in the order Bully, Geek,
        // Muscles. For attack 2 a Geek gets 42 + 3 * 2 = 48, between Bully's 47 and Muscles' 49;
        // reordering AnimationType breaks this.
        switch (unitType) {
            case UnitType::Bully:
                return static_cast<AnimationType>(41 + 3 * attack);
            case UnitType::Geek:
                return static_cast<AnimationType>(42 + 3 * attack);
            case UnitType::Muscles:
                return static_cast<AnimationType>(43 + 3 * attack);
            default:
                // A fighter of no class whose type has no attacks throws, as a student does.
                return GetKidAttackAnimationType();
        }
    }
    Debug::LogError(fmt::format("Animation don't found! {} {} {}", EnumName(unitType), EnumName(type),
                                EnumName(unitClass)));
    return AnimationType::None;
}

// Starts from the throw, lets the visual's attachments replace it, and lets the monster row's
// class outrank both: with PlayerVisualClass Flora the result is Battle_attack, or its invisible
// variant, whatever is attached.
AnimationType RigAnimationBattleModel::GetKidAttackAnimationType() {
    AnimationType t = AnimationType::BattleArenaThrow;
    if (_visual != nullptr) {
        if (const auto found = _visual->AnimationByAttachments.find(AnimationType::BattleArenaThrow);
            found != _visual->AnimationByAttachments.end()) {
            t = found->second;
        }
    }
    const UnitClass visualClass = _unit.Monster != nullptr ? _unit.Monster->PlayerVisualClass : UnitClass::None;
    // A row that dresses a monster as a student answers the weapon's own clip: asking the student's attack again
    // would come straight back here.
    if (visualClass != UnitClass::None && visualClass != UnitClass::Kid) {
        return GetAnimationType(_unit.Type, UnitAnimationAttackType::Default, visualClass);
    }
    return t;
}

float RigAnimationBattleModel::GetAnimationDuration(AnimationType type) const {
    if (AnimationsInfo == nullptr) {
        return AnimationInfoObject::kUnknownDuration;
    }
    // A classless fighter is measured on the student figure of its gender.
    const UnitClass unitClass = _unit.Class == UnitClass::None ? UnitClass::Kid : _unit.Class;
    // The lookup may throw for a class outside its table; the caller then gets the same 1.5
    // seconds as for an unknown clip.
    try {
        return AnimationsInfo->GetAnimationDuration(unitClass, _unit.Gender, type);
    } catch (const std::out_of_range&) {
        return AnimationInfoObject::kUnknownDuration;
    }
}

void RigAnimationBattleModel::Attack(UnitAnimationAttackType type, std::function<void()> onEnd) {
    SetTimeScale(BASE_TIME_SCALE);
    _currentAnimation = GetAnimationType(_unit.Type, type, _unit.Class);
    PlayCurrent(std::move(onEnd));
}

// Fits the throw into the given time by speeding it up or slowing it down: a clip of 1.5 seconds
// with time 0.5 plays at scale 3. The clip length is measured once and reused while it is
// positive; melee units keep the base speed.
void RigAnimationBattleModel::Attack(float time, std::function<void()> onEnd) {
    if (_shootAnimationDuration <= 0.0f) {
        _shootAnimationDuration = GetAnimationDuration(AnimationType::BattleArenaThrow);
    }
    // A length of 0 or less plays at the normal speed rather than dividing by it.
    SetTimeScale(_unit.IsMelee || time <= 0.0f ? BASE_TIME_SCALE : _shootAnimationDuration / time);
    _currentAnimation = GetKidAttackAnimationType();
    PlayCurrent(std::move(onEnd));
}

void RigAnimationBattleModel::PlayDefault() {
    if (_currentAnimation == AnimationType::BattleArenaLying) {
        return;  // a fallen fighter stays down, whatever timer of its last cast ends now
    }
    // Returns before the time scale is touched, so a fighter already idle keeps its present speed.
    if (_currentAnimation == IdleAnimType()) {
        return;
    }
    SetTimeScale(BASE_TIME_SCALE);
    _currentAnimation = IdleAnimType();
    PlayCurrent();
}

void RigAnimationBattleModel::Run() {
    if (!IsPlayerUnitVisual()) {
        _currentAnimation = AnimationType::Running;
    } else {
        _currentAnimation = IsInvisible() ? AnimationType::Battle_run_invisible : AnimationType::Battle_run;
    }
    PlayCurrent();
}

// Being hit does not touch the time scale, and a fallen fighter does not react.
void RigAnimationBattleModel::TakeDamage() {
    if (_currentAnimation == AnimationType::BattleArenaLying) {
        return;
    }
    _currentAnimation = AnimationType::BattleArenaDamage;
    PlayCurrent();
}

void RigAnimationBattleModel::Avoid() {
    if (_currentAnimation == AnimationType::BattleArenaLying) {
        return;
    }
    _currentAnimation = AnimationType::BattleArenaDodge;
    PlayCurrent();
}

void RigAnimationBattleModel::Knockdown() {
    _currentAnimation = AnimationType::BattleArenaKnockdown;
    PlayCurrent();
}

// Has no check for lying, since a fallen fighter is the one to be revived.
void RigAnimationBattleModel::Revive() {
    _currentAnimation = AnimationType::BattleArenaRevive;
    PlayCurrent();
}

void RigAnimationBattleModel::Die() {
    if (_currentAnimation == AnimationType::BattleArenaLying) {
        return;
    }
    SetTimeScale(BASE_TIME_SCALE);
    _currentAnimation = AnimationType::BattleArenaLying;
    PlayCurrent();
    // Looks again 15 frames later, in case another animation has replaced the fall or the fall was
    // never accepted. Lose plays the same type without this second look.
    TimerManager::ExecDelayedAction(TimerManager::DelayedAction(*this, [this] { TryFixDeadAnimation(); }, 15));
}

void RigAnimationBattleModel::Lose() {
    if (_currentAnimation == AnimationType::BattleArenaLying) {
        return;
    }
    SetTimeScale(BASE_TIME_SCALE);
    _currentAnimation = AnimationType::BattleArenaLying;
    PlayCurrent();
}

void RigAnimationBattleModel::Win() {
    SetTimeScale(BASE_TIME_SCALE);
    // The victory starts three frames later; until then _currentAnimation keeps its old value.
    // Attachments are removed just before the clip is asked for.
    TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
        *this,
        [this] {
            _currentAnimation = AnimationType::BattleArenaVictory;
            if (_visual != nullptr) {
                _visual->RemoveAttachments();
            }
            PlayCurrent();
        },
        3));
}

// Shares its type with Win, so SetDefaultAnimation calls AbilityCastAnimationEnd when either one
// ends. The returned seconds are the clip's own length, not adjusted for the time scale.
float RigAnimationBattleModel::PlayAbilityCast() {
    _currentAnimation = AnimationType::BattleArenaVictory;
    PlayCurrent();
    return GetAnimationDuration(AnimationType::BattleArenaVictory);
}

void RigAnimationBattleModel::SetPause(bool pause) {
    _isPause = pause;
    // Resuming restores the speed from before the pause: after scale 3, a pause sets 0 and leaves
    // _lastTimeScale at 3.
    SetTimeScale(pause ? 0.0f : _lastTimeScale);
    // Started on pausing as well as on resuming.
    TimerManager::StartTimer(0.35f, *this, [this] { TryFixAttack(); });
}

void RigAnimationBattleModel::SetTimeScale(float scale) {
    // Zero is passed on but not remembered, otherwise SetPause would have no speed to return to.
    if (scale > 0.0f) {
        _lastTimeScale = scale;
    }
    RigAnimationModel::SetTimeScale(scale);
}

void RigAnimationBattleModel::Colorize(glm::vec4 color, int framesDuration) {
    Figure* skeleton = Skeleton();
    if (skeleton == nullptr) {
        return;
    }
    // Taken only while unset, so a second flash during the first does not store the flash colour
    // as the base.
    if (!_baseColor) {
        _baseColor = skeleton->Tint();
    }
    skeleton->SetTint(color);
    TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
        *this,
        [this] {
            // The figure is fetched again because it may be gone by the time the frames have
            // passed.
            if (Figure* figure = Skeleton(); figure != nullptr && _baseColor) {
                figure->SetTint(*_baseColor);
            }
        },
        framesDuration));
}

void RigAnimationBattleModel::SetColor(glm::vec4 color) {
    if (Figure* skeleton = Skeleton()) {
        skeleton->SetTint(color);
    }
}

void RigAnimationBattleModel::InitBones() {
    _bones = GetAllBones();
    const auto bone = [this](Bone which) {
        const std::string& name = SkinsAdditionalData::BonesNames.at(which);
        // A bone this figure lacks leaves an empty name, which users of these fields must expect.
        return GetBone(name) ? name : std::string();
    };
    Eye1 = bone(Bone::Eye);
    Head = bone(Bone::Head);
    Body = bone(Bone::Body);
    Arm = bone(Bone::Arm);
    Hand = bone(Bone::Hand);
    Item = bone(Bone::Item);
    Drone = bone(Bone::Drone);
}

void RigAnimationBattleModel::PlayCurrent(std::function<void()> onEnd) {
    // Only logs; the attack is still played.
    if (IsUltimate(_lastAnimation) && _currentAnimation == AnimationType::Battle_attack) {
        Debug::LogError("Error! Zovite BERTOLIN");
    }
    // An ultimate goes back to idle by this timer even if no clip end arrives. The time stamp lets
    // SetDefaultAnimation tell an early end from a real one.
    if (IsUltimate(_currentAnimation)) {
        TimerManager::StartTimer(GetAnimationDuration(_currentAnimation), *this, [this] { PlayDefault(); });
        _ultT = Now();
    }
    Play(_currentAnimation, std::move(onEnd));
    // Updated last, because the check at the top compares the new type with the one before it.
    _lastAnimation = _currentAnimation;
}

void RigAnimationBattleModel::Play(AnimationType type, std::function<void()> onComplete) {
    // Death and defeat are final: later plays are ignored until _previousAnimation is reset.
    if (_previousAnimation == AnimationType::Monster_die || _previousAnimation == AnimationType::Battle_defeat) {
        return;
    }
    // The onComplete of a repeated type is dropped with it, so callers cannot count on it being
    // called.
    if (type == _previousAnimation) {
        return;  // the running clip is not restarted
    }
    // Counted before the play is handed on, so that a missing clip reported during it is tied to
    // this play and not to the one before.
    ++_plays;
    RigAnimationModel::Play(type, std::move(onComplete));
    _previousAnimation = type;
}

// LastPlayed is read when the action fires, not when it is scheduled, so ShootEnd receives
// whatever type is the last played by then.
void RigAnimationBattleModel::RaiseShootEnd() {
    const int frames = Random::Range(2, 6);
    TimerManager::ExecDelayedAction(TimerManager::DelayedAction(*this, [this] { ShootEnd(LastPlayed); }, frames));
}

// Decides what follows a finished clip. Idle, hit reactions and thrown or hero attacks return to
// idle only while IsRun is set; the attacks of Bully, Geek and Muscles do so regardless. Types not
// listed, such as lying, stay as they are.
void RigAnimationBattleModel::SetDefaultAnimation() {
    const bool running = BattleModelBase::IsRun;
    switch (LastPlayed) {
        case AnimationType::Idle:
        case AnimationType::BattleArenaRevive:
        case AnimationType::BattleArenaDamage:
        case AnimationType::BattleArenaDodge:
        case AnimationType::Battle_idle:
        case AnimationType::Battle_idle_invisible:
            if (running) {
                PlayDefault();
            }
            break;
        case AnimationType::BattleArenaVictory:
            AbilityCastAnimationEnd();
            break;
        case AnimationType::BattleArenaThrow:
        case AnimationType::Monster_staff_raise:
        case AnimationType::Monster_poke:
        case AnimationType::Monster_shoot_handgun:
        case AnimationType::Monster_strike_top:
        case AnimationType::Monster_shoot_shotgun:
        case AnimationType::Battle_attack:
        case AnimationType::Battle_attack_invisible:
            if (running) {
                PlayDefault();
                RaiseShootEnd();
            }
            break;
        case AnimationType::BattleArenaBullyAttack:
        case AnimationType::BattleArenaGeekAttack:
        case AnimationType::BattleArenaMusclesAttack:
        case AnimationType::BattleArenaBullyStrongAttack:
        case AnimationType::BattleArenaGeekStrongAttack:
        case AnimationType::BattleArenaMusclesStrongAttack:
        case AnimationType::BattleArenaGeekAttack2:
            PlayDefault();
            RaiseShootEnd();
            break;
        case AnimationType::BattleArenaBullyUlt:
        case AnimationType::BattleArenaGeekUlt:
        case AnimationType::BattleArenaMusclesUlt:
        case AnimationType::Battle_ultimate:
            // An end that comes too soon after the stamp is ignored; the timer from PlayCurrent
            // still brings the fighter back to idle. If both get there, the second finds idle
            // already current and does nothing.
            if (Now() - _ultT > _ultTolerance) {
                PlayDefault();
                _ultT = 0.0;
            }
            break;
        default:
            break;
    }
}

// The finished track is not consulted for the follow-up; LastPlayed alone selects it.
void RigAnimationBattleModel::OnAnimationCompleted(const FigureTrack& entry) {
    SetDefaultAnimation();
    RigAnimationModel::OnAnimationCompleted(entry);
}

// Stands in for a clip the figure lacks: idle loops on the figure meanwhile, and after 1.5 seconds
// the play is treated as finished, so attacks and casts still reach their end.
void RigAnimationBattleModel::OnClipMissing(int32_t nameHash) {
    Figure* skeleton = Skeleton();
    std::string idle;
    const int32_t idleHash = AnimationsInfo->GetNameHash(IdleAnimType());
    // When idle itself is the missing clip there is nothing to show in its place. The idle is set
    // on the figure directly, so _currentAnimation and LastPlayed still name the requested type.
    if (idleHash != nameHash && TryGetAnimation(idleHash, idle)) {
        skeleton->SetAnimation(0, idle, true);
    }
    const uint32_t play = _plays;
    TimerManager::StartTimer(AnimationInfoObject::kUnknownDuration, *this, [this, play] {
        // If play 7 lacked its clip and play 8 has started since, the numbers differ and the newer
        // animation is left alone.
        if (play == _plays) {
            SetDefaultAnimation();
        }
    });
}

// Reports the end of a shot only when the fighter already rests in idle; an attack that is still
// current is left to finish by itself.
void RigAnimationBattleModel::TryFixAttack() {
    if (_currentAnimation == IdleAnimType()) {
        ShootEnd(LastPlayed);
    }
}

void RigAnimationBattleModel::TryFixDeadAnimation() {
    // Both must say lying: the first is what the model wants, the second what was last played.
    if (_currentAnimation != AnimationType::BattleArenaLying || LastPlayed != AnimationType::BattleArenaLying) {
        Debug::LogError(fmt::format("TryFixDeadAnimation FIX - {}", EnumName(_unit.Type)));
        SetTimeScale(BASE_TIME_SCALE);
        _currentAnimation = AnimationType::BattleArenaLying;
        // Without this reset Play would refuse the fall as a repeat, or refuse everything after a
        // final animation.
        _previousAnimation = AnimationType::None;
        PlayCurrent();
    }
}

}  // namespace vh::characters
