// Every ultimate cast on the drawn field, one fighter of each kind at a time: mid-cast the field is dark, the caster
// and its targets stand, each cast draws something of its own mid-way
// and looks unlike every other. With VH_ULTIMATE_SHEET naming a folder, each
// moment is drawn there (ultimate_<kind>.png) together with one sheet of them all (ultimates.png), to be looked at
// beside the fight's reference picture.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "app/loading/loader_model.h"
#include "app/shell/game_shell.h"
#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "balance/units/unit_prototype.h"
#include "balance/units/units_balance.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_player_model.h"
#include "battle/battle_unit_model.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "engine/app/engine_runtime.h"
#include "engine/render/display.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/image_file.h"
#include "engine/render/line_strip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_screens/battle_view/field/battle_area_view.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/fx/battle_fx.h"
#include "school_screens/battle_view/fx/vfx_base.h"
#include "school_screens/battle_view/fx/vfx_linear_move.h"
#include "school_screens/battle_view/fx/vfx_ultimate.h"
#include "school_screens/battle_view/units/battle_unit_view.h"
#include "support/game/started_game.h"
#include "support/game/campaign_screens.h"

namespace vh {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kSheetColumns = 6;
constexpr int kTeamSize = 5;
/// The least share of the frame a cast's own drawing covers mid-way; the smallest, the rocket fist in flight, covers
/// some 3% at this size, and a cast that draws nothing 0.
constexpr float kOwnShare = 0.02f;

/// A hero casts its class's ultimate; a student of the three types with ultimates of their own casts its type's;
/// any other student none (empty).
std::string KindOf(const UnitPrototype& prototype) {
    if (prototype.Visual.starts_with("Hero_")) {
        return prototype.Visual.substr(5);
    }
    const UnitType type = prototype.Type;
    return type == UnitType::Bully || type == UnitType::Geek || type == UnitType::Muscles
               ? std::string(EnumName(type))
               : std::string();
}

/// One shown prototype of each kind of ultimate, in the balance's order.
std::vector<std::pair<std::string, const UnitPrototype*>> Casters() {
    std::vector<std::pair<std::string, const UnitPrototype*>> casters;
    for (const UnitPrototype& prototype : GameBalance::Units()->Prototypes) {
        if (prototype.Hide || prototype.AttackDelay <= 0.0f) {
            continue;
        }
        const std::string kind = KindOf(prototype);
        if (!kind.empty() && std::ranges::none_of(casters, [&](const auto& caster) { return caster.first == kind; })) {
            casters.emplace_back(kind, &prototype);
        }
    }
    return casters;
}

/// A small grey picture of a frame, for telling frames apart by their look rather than their exact pixels.
std::vector<float> Thumbnail(const Image& image) {
    constexpr int kCells = 48;
    constexpr int kRows = 27;
    std::vector<float> cells(kCells * kRows * 3, 0.0f);
    std::vector<int> counts(kCells * kRows, 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int cell = (y * kRows / image.height) * kCells + x * kCells / image.width;
            const uint8_t* pixel = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                cells[cell * 3 + c] += pixel[c];
            }
            ++counts[cell];
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] /= static_cast<float>(std::max(1, counts[i / 3])) * 255.0f;
    }
    return cells;
}

float Difference(const std::vector<float>& a, const std::vector<float>& b) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(a[i] - b[i]);
    }
    return sum / static_cast<float>(a.size());
}

/// The share of a frame's pixels that differ clearly from another's of the same size.
float ChangedShare(const Image& a, const Image& b) {
    constexpr int kClearly = 40;
    std::size_t changed = 0;
    for (std::size_t p = 0; p + 3 < a.rgba.size(); p += 4) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(static_cast<int>(a.rgba[p + c]) - static_cast<int>(b.rgba[p + c])) > kClearly) {
                ++changed;
                break;
            }
        }
    }
    return static_cast<float>(changed) / static_cast<float>(a.rgba.size() / 4);
}

/// Every particle emitter, line and sprite in the world: the drawings an effect may be made of.
std::vector<Component*> EffectDrawings(const World& world) {
    std::vector<Component*> drawings;
    for (const Node* root : world.Roots()) {
        for (Component* c : root->GetComponentsInChildren<ParticleEmitter>()) {
            drawings.push_back(c);
        }
        for (Component* c : root->GetComponentsInChildren<LineStrip>()) {
            drawings.push_back(c);
        }
        for (Component* c : root->GetComponentsInChildren<SpriteRenderer>()) {
            drawings.push_back(c);
        }
    }
    return drawings;
}

/// The drawings standing now, held so that one gone since never passes for a new one made in its place.
std::vector<Ref<Component>> Standing(const World& world) {
    std::vector<Ref<Component>> standing;
    for (Component* drawing : EffectDrawings(world)) {
        standing.emplace_back(drawing);
    }
    return standing;
}

/// Whatever a cast draws of its own: the drawings that came with it (the copies it placed) and those of the
/// store's ultimates, which play in place.
std::vector<Component*> CastDrawings(const World& world, const std::vector<Ref<Component>>& before) {
    std::vector<Component*> own;
    for (Component* drawing : EffectDrawings(world)) {
        if (std::ranges::none_of(before, [drawing](const Ref<Component>& old) { return old.Get() == drawing; })) {
            own.push_back(drawing);
        }
    }
    if (const auto* store = battle_view::BattleFX::Instance()) {
        for (battle_view::VFXBase* effect : std::initializer_list<battle_view::VFXBase*>{
                 store->BullyUltimate.Get(), store->GeekUltimate.Get(), store->MusclesUltimate.Get(),
                 store->ArcherUltimate.Get(), store->TorchUltimate.Get(), store->StaticUltimate.Get(),
                 store->FloraUltimate.Get(), store->LuckyUltimate.Get(), store->GlitchUltimate.Get(),
                 store->LaserUltimate.Get(), store->RickUltimate.Get(), store->GangsterUltimate.Get(),
                 store->WandererUltimate.Get(), store->ScientistUltimate.Get(), store->SaurusUltimate.Get(),
                 store->CyborgUltimate.Get(), store->PunkgirlUltimate.Get()}) {
            if (effect != nullptr) {
                for (Component* c : effect->GetNode().GetComponentsInChildren<ParticleEmitter>()) {
                    own.push_back(c);
                }
                for (Component* c : effect->GetNode().GetComponentsInChildren<LineStrip>()) {
                    own.push_back(c);
                }
                for (Component* c : effect->GetNode().GetComponentsInChildren<SpriteRenderer>()) {
                    own.push_back(c);
                }
            }
        }
    }
    return own;
}

/// The frame as it stands with the cast's own drawings left out: the same field, the same fighters, the fade.
Image FrameWithout(Display& display, World& world, const std::vector<Component*>& drawings) {
    std::vector<Component*> hidden;
    for (Component* drawing : drawings) {
        if (drawing->Enabled()) {
            drawing->SetEnabled(false);
            hidden.push_back(drawing);
        }
    }
    Image frame = display.ReadFrame(world);
    for (Component* drawing : hidden) {
        drawing->SetEnabled(true);
    }
    return frame;
}

class BattleUltimatesDrawn : public test::StartedGameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame(
            {.atlas = VH_BAKED_ART_DIR, .width = kWidth, .height = kHeight, .display = true, .seed = 7}, 61));
        display = shell->Runtime().GetDisplay();
        ASSERT_NE(display, nullptr);
        (void)shell->TakeErrors();
    }

    /// The casters join the team in place of the last ones, and the team enters level 5 (easy mode: the team
    /// cannot fall, and the computer never casts) from the battle button.
    void EnterWith(const std::vector<const UnitPrototype*>& casters) {
        for (const auto& unit : battle::BattleData::Team()) {
            battle::BattleData::RemoveUnit(*unit);
        }
        for (const UnitPrototype* prototype : casters) {
            const auto unit = meta->Units().SpawnUnit(*prototype);
            unit->Params[UnitParam::FighterSkill] = 3.0f;  // weak enough that a cast leaves its targets standing
            unit->Params[UnitParam::Health] = unit->MaxHealth();
            ASSERT_TRUE(battle::BattleData::AddToTeam(*unit));
        }
        ASSERT_TRUE(EnterCampaignLevelAfter(4));
        Frames(60);  // the first blows are under way
    }

    /// The fight the casters enter; null, with the failure told, when they could not.
    std::shared_ptr<battle::BattleModel> Enter(const std::vector<const UnitPrototype*>& casters) {
        EnterWith(casters);
        return HasFatalFailure() ? nullptr : Models::Get<battle::BattleModel>();
    }

    /// The casters from `first` on, as many as one team holds.
    static std::vector<const UnitPrototype*> TeamFrom(
        const std::vector<std::pair<std::string, const UnitPrototype*>>& casters, std::size_t first) {
        std::vector<const UnitPrototype*> team;
        for (std::size_t i = first; i < std::min(casters.size(), first + kTeamSize); ++i) {
            team.push_back(casters[i].second);
        }
        return team;
    }

    /// Every fighter back to full health, so that the next cast finds its targets standing.
    static void HealEveryone(battle::BattleModel& fight) {
        for (battle::BattleUnitModel* unit : fight.Units()) {
            if (!unit->IsDead()) {
                unit->MetaUnit->FullHeal();
            }
        }
    }

    Display* display = nullptr;
};

TEST_F(BattleUltimatesDrawn, EachUltimateMidCastDarkensTheFieldOverItsStandingFightersAndLooksItsOwn) {
    const auto casters = Casters();
    ASSERT_EQ(casters.size(), 17u) << "fourteen hero classes and the three student types each cast their own";
    const char* sheetFolder = std::getenv("VH_ULTIMATE_SHEET");
    if (sheetFolder != nullptr) {
        std::filesystem::create_directories(sheetFolder);
    }

    std::vector<std::pair<std::string, Image>> shots;
    for (std::size_t first = 0; first < casters.size(); first += kTeamSize) {
        const std::vector<const UnitPrototype*> group = TeamFrom(casters, first);
        const auto fight = Enter(group);
        ASSERT_NE(fight, nullptr);
        std::vector<battle::BattleUnitModel*> team;
        for (const auto& unit : fight->Player()->Units) {
            team.push_back(unit.get());
        }
        ASSERT_EQ(team.size(), group.size());
        for (std::size_t i = 0; i < team.size(); ++i) {
            const std::string& kind = casters[first + i].first;
            battle::BattleUnitModel& caster = *team[i];
            // Whatever the blows meanwhile did, the next cast meets a full field with no cast running.
            for (int frame = 0; frame < 600 && fight->Pause(); ++frame) {
                shell->Frame();
            }
            Frames(30);  // past the fade back
            // A card fills with the caster's blows, so a cast meets a caster that has found its enemy.
            for (int frame = 0; frame < 600 && caster.CurrentEnemy() == nullptr; ++frame) {
                shell->Frame();
            }
            HealEveryone(*fight);
            ASSERT_FALSE(fight->Finished()) << kind;
            World& world = shell->Runtime().GetWorld();
            const std::vector<Ref<Component>> before = Standing(world);
            caster.ReceiveMana(battle::BattleData::Balance().ManaMax, false, true);
            caster.UseActiveSkill(true);
            ASSERT_TRUE(caster.IsCasting()) << kind << " did not cast";
            const float length = caster.View->GetAnimationDuration(battle::UnitAnimationAttackType::Ultimate) +
                                 battle::BattleUnitModel::UnitUltimateEndDelay(caster.Type);
            // Halfway through, and past the field's fade.
            Frames(static_cast<int>(std::lround(std::max(0.6f, length * 0.5f) * 60.0f)));
            EXPECT_TRUE(caster.IsCasting()) << kind << " ended its cast before its middle";
            EXPECT_GT(battle_view::BattleAreaView::Current()->FaderAlpha(), 0.5f) << kind << ": the field is dark";
            EXPECT_FALSE(caster.IsDead()) << kind;
            const auto standing = std::ranges::count_if(fight->Enemy()->Units, [](const auto& u) { return !u->IsDead(); });
            EXPECT_GE(standing, 2) << kind << ": the targets stand";
            Image frame = display->ReadFrame(world);
            // A cast that draws nothing of its own mid-way leaves the darkened field as it was.
            const float own = ChangedShare(frame, FrameWithout(*display, world, CastDrawings(world, before)));
            EXPECT_GT(own, kOwnShare) << kind << " draws " << own * 100.0f << "% of the frame mid-cast";
            shots.emplace_back(kind, std::move(frame));
            for (int frame = 0; frame < 600 && caster.IsCasting(); ++frame) {
                shell->Frame();
            }
            EXPECT_FALSE(caster.IsCasting()) << kind << " never ended its cast";
        }
        battle_view::BattleUIController::Instance().ReturnToMeta();
        Frames(30);
    }
    EXPECT_EQ(shell->TakeErrors(), std::vector<std::string>());

    // Each cast differs from every other by more than a caster's pose: its own shape, colour and motion.
    std::vector<std::vector<float>> thumbnails;
    for (const auto& [kind, image] : shots) {
        thumbnails.push_back(Thumbnail(image));
    }
    for (std::size_t a = 0; a < shots.size(); ++a) {
        for (std::size_t b = a + 1; b < shots.size(); ++b) {
            const float difference = Difference(thumbnails[a], thumbnails[b]);
            EXPECT_GT(difference, 0.01f) << shots[a].first << " and " << shots[b].first << " look alike";
        }
    }

    if (sheetFolder == nullptr) {
        return;
    }
    const int rows = (static_cast<int>(shots.size()) + kSheetColumns - 1) / kSheetColumns;
    Image sheet{.width = kWidth * kSheetColumns, .height = kHeight * rows, .rgba = {}};
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        Image& shot = shots[i].second;
        for (std::size_t p = 3; p < shot.rgba.size(); p += 4) {
            shot.rgba[p] = 255;  // opaque on screen whatever alpha the drawing left
        }
        EXPECT_TRUE(WritePng(fmt::format("{}/ultimate_{}.png", sheetFolder, shots[i].first), shot));
        const int left = static_cast<int>(i) % kSheetColumns * kWidth;
        const int top = static_cast<int>(i) / kSheetColumns * kHeight;
        for (int y = 0; y < std::min(shot.height, kHeight); ++y) {
            std::copy_n(&shot.rgba[static_cast<std::size_t>(y) * shot.width * 4],
                        std::min(shot.width, kWidth) * 4,
                        &sheet.rgba[(static_cast<std::size_t>(top + y) * sheet.width + left) * 4]);
        }
    }
    EXPECT_TRUE(WritePng(fmt::format("{}/ultimates.png", sheetFolder), sheet));
}

TEST_F(BattleUltimatesDrawn, EachCastNamesWhomItReachesTheVolleyEndsOnceAndNoCopyOutlivesTheFight) {
    // Six casts always reach the caster's own enemy; every other reaches whom its template names.
    const std::set<std::string> fixed = {"Bully", "Muscles", "Laser", "Cyborg", "Gangster", "Punkgirl"};
    const auto casters = Casters();
    ASSERT_EQ(casters.size(), 17u);
    for (std::size_t first = 0; first < casters.size(); first += kTeamSize) {
        const std::vector<const UnitPrototype*> group = TeamFrom(casters, first);
        const auto fight = Enter(group);
        ASSERT_NE(fight, nullptr);
        auto* store = battle_view::BattleFX::Instance();
        ASSERT_NE(store, nullptr);
        const std::map<std::string, const battle_view::VFXUltimate*> authored = {
            {"Torch", store->TorchUltimate.Get()},         {"Static", store->StaticUltimate.Get()},
            {"Flora", store->FloraUltimate.Get()},         {"Glitch", store->GlitchUltimate.Get()},
            {"Lucky", store->LuckyUltimate.Get()},         {"Archer", store->ArcherUltimate.Get()},
            {"Rick", store->RickUltimate.Get()},           {"Saurus", store->SaurusUltimate.Get()},
            {"Scientist", store->ScientistUltimate.Get()}, {"Wanderer", store->WandererUltimate.Get()},
            {"Geek", store->GeekUltimate.Get()}};
        const battle::BattleUnitModel* enemy = fight->Enemy()->Units.front().get();
        for (std::size_t i = 0; i < group.size(); ++i) {
            const std::string& kind = casters[first + i].first;
            battle::BattleUnitModel& caster = *fight->Player()->Units[i];
            battle_view::BattleUnitView* view = battle_view::BattleAreaView::ViewOf(caster);
            ASSERT_NE(view, nullptr) << kind;
            int ends = 0;
            const battle::VFXPosition reached = view->PlayUltimateVFX(
                battle::UnitAnimationAttackType::Ultimate, const_cast<battle::BattleUnitModel*>(enemy), 1.6f,
                [&ends](bool) { ++ends; }, nullptr);
            if (fixed.contains(kind)) {
                EXPECT_EQ(reached, battle::VFXPosition::Target) << kind;
            } else {
                ASSERT_TRUE(authored.contains(kind) && authored.at(kind) != nullptr) << kind;
                EXPECT_EQ(reached, authored.at(kind)->Target()) << kind;
            }
            if (kind == "Gangster") {
                const std::string shot = store->GangsterUltimate->GetNode().Name();
                const auto shots = std::ranges::count_if(view->GetNode().Children(),
                                                         [&shot](const Node* child) { return child->Name() == shot; });
                EXPECT_EQ(shots, 8) << "the volley is eight shots";
            }
            Frames(180);
            // The shield and the volley's shots report each once; the others as their effects do.
            if (kind == "Gangster") {
                EXPECT_EQ(ends, 1) << "the volley ends once, with its last shot";
            }
        }
        battle_view::BattleUIController::Instance().ReturnToMeta();
        Frames(240);  // past the longest life of a copy placed in the world
        const Node* storeNode = &store->GetNode();
        std::vector<std::string> left;
        for (const Node* root : shell->Runtime().GetWorld().Roots()) {
            for (const battle_view::VFXBase* effect : root->GetComponentsInChildren<battle_view::VFXBase>(true)) {
                const Node& node = effect->GetNode();
                if (&node != storeNode && !node.IsDescendantOf(*storeNode) &&
                    node.GetComponent<battle_view::VFXPerUnit>() == nullptr) {
                    left.push_back(node.Path());
                }
            }
        }
        EXPECT_EQ(left, std::vector<std::string>()) << "copies outlive the fight";
    }
    EXPECT_EQ(shell->TakeErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace vh
