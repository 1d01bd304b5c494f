/*
 * Checks the skins, rigs and balance table under assets against each other, so that a name used in
 * one of them is found in the others. The fixture loads the animation information, the skins and
 * the visuals of the visible prototypes. One test runs the content check on them as they are, and
 * one looks up foe clothes and weapons on the hero rigs. The last damages copies of the data and
 * expects the check to report each fault. The skin lookups by type and location need the container
 * installed as the shared instance first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../log_capture.h"
#include "characters/content/skin_content_check.h"
#include "characters/visual/unit_visualization_component.h"
#include "engine/figures/figure_data.h"

namespace vh::characters {
namespace {

std::string Assets(std::string_view path) {
    return std::string(VH_SOURCE_DIR) + "/assets/" + std::string(path);
}

// The visuals of the prototypes the player can have: the skins their cards and units ask for by name.
std::vector<std::string> PrototypeVisuals() {
    std::ifstream in(Assets("balance/UnitsBalance/Prototypes.tsv"));
    std::string line;
    std::getline(in, line);
    std::vector<std::string> header;
    // The stream holds its own copy of the header, so line can be reused as the buffer for each
    // cell.
    for (std::stringstream cells(line); std::getline(cells, line, '\t');) {
        header.push_back(line);
    }
    // Columns are found by header name, so moving one in the table needs no change here: with a
    // header of Name, Visual, Hide, column("Visual") is 1.
    const auto column = [&](std::string_view name) {
        return static_cast<std::size_t>(std::ranges::find(header, name) - header.begin());
    };
    const std::size_t visual = column("Visual");
    const std::size_t hide = column("Hide");
    std::vector<std::string> visuals;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        for (std::stringstream row(line); std::getline(row, line, '\t');) {
            cells.push_back(line);
        }
        if (cells.size() > visual && cells[hide] != "True" && !cells[visual].empty()) {
            visuals.push_back(cells[visual]);
        }
    }
    return visuals;
}

// The test framework builds a new fixture object for each test, so the files are read afresh and
// no test sees another's changes.
class ShippedSkins : public ::testing::Test {
protected:
    std::shared_ptr<AnimationInfoObject> info = AnimationInfoObject::Load(Assets("figures/animation_info.xml"));
    std::shared_ptr<UnitSkinsContainer> skins = UnitSkinsContainer::Load(Assets("figures/skins.xml"));
    std::vector<std::string> visuals = PrototypeVisuals();
};

TEST_F(ShippedSkins, LoadWithoutAComplaintAndPassTheContentCheck) {
    testing::LogCapture log;
    // Loaded again although the fixture already has both: its members were built before the log
    // capture existed, so their complaints would be missed.
    const auto info = AnimationInfoObject::Load(Assets("figures/animation_info.xml"));
    const auto skins = UnitSkinsContainer::Load(Assets("figures/skins.xml"));
    ASSERT_NE(info, nullptr);
    ASSERT_NE(skins, nullptr);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    // A table that could not be opened gives an empty list, and the check would then have no
    // visuals to look for. The floor of 20 makes that a failure.
    EXPECT_GE(visuals.size(), 20u);
    const auto problems = SkinContentCheck(*info, *skins).Run(visuals);
    for (const auto& problem : problems) {
        ADD_FAILURE() << problem;
    }
    // Every student type has a non-special skin of each gender, and every campaign location foes of both.
    UnitSkinsContainer::SetInstance(skins);
    for (UnitGender gender : {UnitGender::Boy, UnitGender::Girl}) {
        for (UnitType type : {UnitType::Bully, UnitType::Geek, UnitType::Nerd, UnitType::Bohema, UnitType::Muscles}) {
            // A result of -1 counts as no skin. The lookup takes no container, which is why the
            // loaded one is installed as the instance before these loops.
            EXPECT_NE(UnitVisualizationComponent::GetSkinHash(gender, type), -1) << EnumName(type);
        }
        for (const char* location : {"Loc1", "Loc2", "Loc3", "Loc4"}) {
            EXPECT_NE(UnitVisualizationComponent::GetEnemySkinHash(gender, UnitType::Bully, location), -1) << location;
        }
    }
    // The instance outlives the test, so it is cleared to keep later tests from depending on this
    // one's skins.
    UnitSkinsContainer::SetInstance(nullptr);
}

// A campaign enemy drawn as a hero wears the hero's rig with a foe skin of its location, whose parts are named for
// the student rigs: the hero rig answers the foe clothes and weapons, and keeps its own head and hair by default.
TEST_F(ShippedSkins, EnemyCopiesOfHeroesWearEveryFoeSkinOnTheHerosOwnFigure) {
    const std::vector<UnitClass> enemyHeroes{UnitClass::Torch, UnitClass::Flora,  UnitClass::Static, UnitClass::Glitch,
                                             UnitClass::Lucky, UnitClass::Archer, UnitClass::Saurus};
    // With no foes the inner loop would check nothing and the test would pass.
    ASSERT_FALSE(skins->_enemySkins.empty());
    for (UnitClass cls : enemyHeroes) {
        for (UnitGender gender : {UnitGender::Boy, UnitGender::Girl}) {
            const auto rig = info->GetSkeletonDataAsset(cls, gender);
            ASSERT_NE(rig, nullptr) << EnumName(cls);
            const Skin& byDefault = rig->DefaultSkin();
            for (std::string_view slot : {"head", "hair", "eyes"}) {
                const int index = rig->FindSlot(slot);
                // Attachments are keyed by slot index and then name. Only the index is compared,
                // so whatever look the default skin has in that slot will do.
                EXPECT_TRUE(std::ranges::any_of(byDefault.Attachments(),
                                                [&](const auto& entry) { return entry.first.first == index; }))
                    << EnumName(cls) << " keeps its own " << slot;
            }
            for (const auto& foe : skins->_enemySkins) {
                // Only student foes of the rig's own gender are tried on it; foes of other classes
                // are passed over.
                if (foe->UnitClass != UnitClass::Kid || foe->GetSkinGender() != gender) {
                    continue;
                }
                // Clothes and weapons are found in different places: clothes must be a named skin
                // of the rig, while a weapon must be an attachment of the default skin, in the
                // slot its Key names.
                EXPECT_NE(rig->FindSkin(foe->Clothes), nullptr) << EnumName(cls) << " " << foe->Clothes;
                for (const auto& weapon : foe->Attachments) {
                    const int slot = rig->FindSlot(weapon->Key);
                    EXPECT_NE(byDefault.Find(slot, weapon->Value), nullptr) << EnumName(cls) << " " << weapon->Value;
                }
            }
        }
    }
}

TEST_F(ShippedSkins, TheContentCheckCatchesEachSeededFault) {
    // Copies the skins and the animation information, lets the fault damage the copies, and passes
    // if one reported problem contains the expected text. Other problems may be reported as well,
    // since one fault can upset several rules.
    const auto seeded = [&](auto&& fault, std::string_view expected, std::vector<std::string> visualsToCheck = {}) {
        auto copy = std::make_shared<UnitSkinsContainer>();
        for (const auto& skin : skins->_skins) {
            copy->_skins.push_back(skin->Clone());
            copy->_skins.back()->Attachments = skin->Attachments;
        }
        for (const auto& skin : skins->_enemySkins) {
            copy->_enemySkins.push_back(skin->Clone());
        }
        // A copy by value, so a fault can put another figure into a pair while the fixture's own
        // information keeps the shipped one.
        AnimationInfoObject faultyInfo = *info;
        fault(*copy, faultyInfo);
        const auto problems = SkinContentCheck(faultyInfo, *copy).Run(visualsToCheck);
        const bool found =
            std::ranges::any_of(problems, [&](const std::string& p) { return p.find(expected) != std::string::npos; });
        EXPECT_TRUE(found) << expected;
    };
    seeded([](UnitSkinsContainer& c, AnimationInfoObject&) { c._skins[0]->Hair = c._skins[0]->Body; },
           "is filed under Hair but reads as Body");
    seeded(
        [](UnitSkinsContainer&, AnimationInfoObject& i) {
            i.KidSkeletonDataPairs[0].DataAsset =
                FigureData::Load(std::string(VH_SOURCE_DIR) + "/tests/characters/fixtures/rig.figure.xml");
        },
        "has no mask \"f_Kid_hero_mask\"");
    // Nothing is damaged here: the fault is the requested visual, a name that no skin bears.
    seeded([](UnitSkinsContainer&, AnimationInfoObject&) {}, "prototype visual \"Hero_Nobody\" has no skin",
           {"Hero_Nobody"});
    seeded(
        [](UnitSkinsContainer& c, AnimationInfoObject&) {
            // The clone differs from its source in name only and goes into the other list, so this
            // also shows that hashes are compared across player and enemy skins and that the name
            // does not tell them apart.
            auto twin = c._skins[0]->Clone();
            twin->Name = "twin";
            c._enemySkins.push_back(twin);
        },
        "share the hash");
}

}  // namespace
}  // namespace vh::characters
