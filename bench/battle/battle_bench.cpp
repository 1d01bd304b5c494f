// The fight's speed. Two figures to hold: a five-against-five campaign fight without drawing runs at 200 times real
// time or faster (`times_real_time`), and a frame of ten fighters drawn at 1280x720 offscreen takes under 10 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "balance/units/units_balance.h"
#include "base/logging/debug.h"
#include "base/logging/log_sink.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/headless_views.h"
#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "characters/animation/rig_animation_view.h"
#include "characters/skins/unit_skins_container.h"
#include "characters/visual/unit_visualization_component.h"
#include "core/events/app_events_provider.h"
#include "core/framework/static_state.h"
#include "core/framework/timer_manager.h"
#include "core/tools/random.h"
#include "engine/animation/animation_step.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/figures/figure.h"
#include "engine/render/atlas_loader.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/units_container_model_base.h"

namespace {

using namespace vh;
using namespace vh::characters;

// The source path is compiled in through VH_SOURCE_DIR, so the balance, figures and skins are read
// from the source tree wherever the program runs.
std::string Assets() {
    return std::string(VH_SOURCE_DIR) + "/assets";
}
// The atlas is found from the executable's own folder, not the working directory. The canonical
// call resolves links first, so the ".." steps up from the program's real place.
std::string Atlas() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / "../assets/atlas").string();
}

// Takes the log lines and drops them, so writing them out adds nothing to the measured time.
class QuietSink final : public LogSink {
public:
    void Write(std::string_view) override {}
};

/// The shipped balance with its campaign's enemy teams, and the level whose team is the first of five.
class ShippedCampaign final {
public:
    // The order matters: static state is cleared first, the balance becomes current before
    // GameBalance::Units() is read, and the config and school are set before BattleData::Init.
    ShippedCampaign() {
        ResetStaticState();
        Debug::SetSink(std::make_shared<QuietSink>());
        _balance = BalanceLoader::LoadBalance(std::filesystem::path(Assets()) / "balance");
        _balance->SetAsCurrent();
        battle::BattleData::Config.FightMode = battle::FightMode::Cooldown;
        battle::BattleData::Config.MOVE_TO_FRONT_DURATION = 0.6f;
        battle::BattleData::Config.MOVE_TO_ENEMY_DURATION_PER_UNIT = 8.0f;
        data = std::make_shared<GameData>();
        battle::BattleData::SetSchool(data);
        battle::BattleData::Init();
        // The search stops at the first level from index 6 on with exactly five enemies. If there
        // is none, `level` keeps its 0, which the benchmark takes as a reason to skip.
        for (int candidate = 6; candidate < static_cast<int>(battle::BattleData::Levels().size()); ++candidate) {
            const auto* enemies = battle::BattleData::GetLevelData(candidate);
            if (enemies != nullptr && enemies->Units.size() == 5) {
                level = candidate;
                break;
            }
        }
        // Takes the first five prototypes that are not hidden and have an attack delay above zero.
        // The pointers lead into the balance's own list, so they are good only while `_balance`
        // lives and that list is unchanged.
        for (const UnitPrototype& prototype : GameBalance::Units()->Prototypes) {
            if (!prototype.Hide && prototype.AttackDelay > 0.0f && fighters.size() < 5) {
                fighters.push_back(&prototype);
            }
        }
    }
    // The body runs before the members are destroyed, so the static battle data is reset while the
    // school data and the balance it was set up with still exist.
    ~ShippedCampaign() {
        battle::BattleData::Reset();
        ResetStaticState();
    }

    std::shared_ptr<GameData> data;
    int level = 0;
    std::vector<const UnitPrototype*> fighters;

private:
    std::unique_ptr<GameBalance> _balance;
};

// One whole fight a run: five students, as strong as the level, against its five monsters, on the fight's own
// views without drawing, at 1/60 s frames.
void BattleFiveAgainstFive(benchmark::State& state) {
    ShippedCampaign campaign;
    if (campaign.level == 0 || campaign.fighters.size() < 5) {
        state.SkipWithError("no level with five enemies, or fewer than five fighting prototypes");
        return;
    }
    double simulated = 0.0;
    double fights = 0.0;
    for (auto _ : state) {
        // Timers and event handlers are static and would carry over from the previous fight, so
        // each run starts by resetting them.
        TimerManager::Reset();
        AppEventsProvider::Reset();
        // The seed is the number of fights already run: 0 for the first, 1 for the second. Fights
        // differ within a run of the loop, yet the same sequence of seeds comes back each time the
        // function starts.
        Random::Seed(static_cast<uint32_t>(fights));
        // Written anew for each run, so every fight starts from the same value whatever the last
        // one left there. For level 8 this stores 7, and each student below gets a skill of 16.
        campaign.data->PveLevel = static_cast<uint8_t>(campaign.level - 1);
        UnitsContainerModelBase school;
        std::vector<std::shared_ptr<battle::IBattleFighter>> team;
        for (int i = 0; i < 5; ++i) {
            const auto unit = school.SpawnUnit(*campaign.fighters[static_cast<std::size_t>(i)]);
            // The skill is set before the fighter is made and healed, so whatever either step
            // reads from it is the final value.
            unit->Params[UnitParam::FighterSkill] = static_cast<float>(campaign.level * 2);
            unit->FieldPos = static_cast<uint8_t>(i);
            auto fighter = std::make_shared<battle::SchoolFighter>(unit);
            fighter->FullHeal();
            team.push_back(std::move(fighter));
        }
        const auto* level = battle::BattleData::GetLevelData(campaign.level);
        std::vector<std::shared_ptr<battle::IBattleFighter>> enemies;
        for (std::size_t i = 0; i < level->Units.size(); ++i) {
            // Units and Monsters are matched by index, so the level needs a monster for each unit.
            enemies.push_back(std::make_shared<battle::SchoolFighter>(level->Units[i], level->Monsters[i]));
        }
        // Declared before the fight, which is given a plain pointer to it: locals go in reverse
        // order, so the fight is destroyed first.
        battle::HeadlessBattleViews views;
        battle::BattleModel fight;
        fight.SetViews(&views);
        fight.Play(battle::BattleType::Campaign, team, enemies);
        int frames = 0;
        // The cap is 7200 frames, or 120 simulated seconds, so a fight that never ends cannot hang
        // the benchmark. A capped fight still counts with its full 120 seconds.
        while (!fight.Finished() && frames < 60 * 120) {
            // Timers and the fight advance by the same fixed step, timers first, however long the
            // frame really takes.
            TimerManager::Update(1.0f / 60.0f);
            fight.Update(1.0f / 60.0f);
            ++frames;
        }
        fight.ReturnToMeta();
        // Frames become simulated seconds: 1800 frames add 30.
        simulated += frames / 60.0;
        fights += 1.0;
    }
    // Simulated seconds for each second of the machine's time.
    state.counters["times_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    // The mean length of a fight; the lower bound of 1 keeps the division defined when no fight
    // was run.
    state.counters["fight_seconds"] = simulated / std::max(1.0, fights);
}
// With UseRealTime the rate counter divides by wall-clock time instead of CPU time: 30 simulated
// seconds in 0.1 real ones give 300.
BENCHMARK(BattleFiveAgainstFive)->Unit(benchmark::kMillisecond)->UseRealTime();

// An empty model, there only because UnitVisualizationComponent is constructed with an owner.
class Owner final : public ModelBase {};

// Ten fighters in two lines of five on the battle controller, exchanging attacks, drawn by a perspective camera at
// 1280x720 offscreen.
void BattleFrameTenFightersDrawn(benchmark::State& state) {
    DisplayOptions options;
    options.visible = false;
    options.size = {1280, 720};
    auto display = Display::Open(options);
    AtlasLoader::LoadAll(SpriteLibrary::Instance(), Atlas(), 1);
    World world;
    AnimationStep::Install(world);
    display->Attach(world);
    Node& cameraNode = world.CreateRoot("Camera");
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetFieldOfView(40.0f);
    cameraNode.SetLocalPosition({0, 0.5f, -9});

    UnitSkinsContainer::SetInstance(UnitSkinsContainer::Load(Assets() + "/figures/skins.xml"));
    const auto info = AnimationInfoObject::Load(Assets() + "/figures/animation_info.xml");
    const auto controller = AnimatorController::Load(Assets() + "/figures/battle_unit.animator.xml");
    const auto& skins = UnitSkinsContainer::Skins();
    Owner owner;
    // These two lists hold a reference to each model and dress past the set-up loop, so they stay
    // alive while the frames are timed.
    std::vector<std::shared_ptr<RigAnimationMetaModel>> models;
    std::vector<std::shared_ptr<UnitVisualizationComponent>> dresses;
    for (int i = 0; i < 10; ++i) {
        const bool player = i < 5;
        const int slot = i % 5;
        Node& node = world.CreateRoot("Fighter");
        // The sides mirror each other in x, and each slot stands 0.8 further along z. Fighter 7 is
        // slot 2 on the right: x is 1.5 + 2 * 1.5 = 4.5 and z is 1.6. Slots 0 and 3 share an x and
        // differ only in depth.
        node.SetLocalPosition({(player ? -1.0f : 1.0f) * (1.5f + static_cast<float>(slot % 3) * 1.5f), -1.5f,
                               static_cast<float>(slot) * 0.8f});
        node.AddComponent<Animator>().SetController(controller);
        Figure& figure = node.CreateChild("Figure").AddComponent<Figure>();
        auto model = std::make_shared<RigAnimationMetaModel>(info);
        RigAnimationView& view = model->InitView(node);
        view.SetModel(model);
        view.Init();
        view.UpdateScale(1.0f, "Default");
        // Steps through the skins by sevens and wraps round: with 20 skins, fighters 0 to 3 take
        // entries 0, 7, 14 and 1. The list must not be empty, as its size is the divisor.
        const auto& skin = skins[static_cast<std::size_t>(i * 7) % skins.size()];
        auto dress = std::make_shared<UnitVisualizationComponent>(owner, info);
        dress->Init(VisualUnit{skin->Hash(), skin->MainUnitType, skin->UnitClass, skin->GetSkinGender(), "Default"},
                    figure, false, true);
        // Even numbers attack and odd ones idle, so three on the left and two on the right start
        // with an attack.
        model->Play(i % 2 == 0 ? AnimationType::Battle_attack : AnimationType::Battle_idle);
        models.push_back(model);
        dresses.push_back(dress);
    }
    for (auto _ : state) {
        world.Tick(1.0 / 60.0);
    }
    // Read after the last tick and before the display is detached from the world.
    state.counters["draw_calls"] = static_cast<double>(display->GetRenderer().DrawCalls());
    // Detached by hand while both still exist; the world, declared later, is destroyed before the
    // display.
    display->Detach();
    // Clears the static instance so that it does not outlast this case. `skins` refers into that
    // container and must not be used after this.
    UnitSkinsContainer::SetInstance(nullptr);
}
BENCHMARK(BattleFrameTenFightersDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
