/*
 * Loads the game's real asset files from the source tree and checks them as content. One test
 * walks whole folders and wants no log complaints, the next builds the list of effect names the
 * fight needs and compares their pictures, and the last measures a figure's resting pose. New
 * files in the walked folders are covered without touching the code, whereas a new fight class has
 * to be added to the list here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/logging/log.h"
#include "engine/animation/animator_controller.h"
#include "engine/figures/figure_data.h"
#include "engine/figures/figure_pose.h"
#include "engine/particles/emitter_settings.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Files(const char* folder, const char* suffix) {
    std::vector<std::string> files;
    const fs::path root = fs::path(VH_SOURCE_DIR) / "assets" / folder;
    // The directory iterator throws on a missing folder, so that case returns an empty list.
    if (!fs::exists(root)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        // The suffixes have two parts, such as ".figure.xml", and the path's own extension would
        // be just ".xml", so the end of the whole path is compared.
        if (entry.is_regular_file() && path.ends_with(suffix)) {
            files.push_back(path);
        }
    }
    return files;
}

TEST(AnimationContent, EveryFigureControllerAndEffectLoadsWithoutAComplaint) {
    std::vector<std::string> complaints;
    // The sink writes into a local list, so it has to be removed before the test returns. The
    // loops therefore use EXPECT, which carries on after a failure, where ASSERT would leave at
    // once and skip the removal.
    const int sink = vh::Log::AddSink([&](vh::LogLevel level, std::string_view line) {
        if (level != vh::LogLevel::Info) {
            complaints.emplace_back(line);
        }
    });
    std::size_t loaded = 0;
    for (const auto& path : Files("figures", ".figure.xml")) {
        EXPECT_NE(vh::FigureData::Load(path), nullptr) << path;
        ++loaded;
    }
    for (const auto& path : Files("animators", ".animator.xml")) {
        EXPECT_NE(vh::AnimatorController::Load(path), nullptr) << path;
        ++loaded;
    }
    for (const auto& path : Files("effects", ".effect.xml")) {
        EXPECT_NE(vh::EmitterSettings::Load(path), nullptr) << path;
        ++loaded;
    }
    vh::Log::RemoveSink(sink);
    // Guards against passing on nothing, since missing folders merely yield empty lists.
    EXPECT_GE(loaded, 2u);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

// The fight plays its effects by these names; each draws only pictures of the effects page, and no two ultimates
// are made of the same pictures (one effect recoloured per class would be).
TEST(AnimationContent, EveryFightEffectIsThereDrawsEffectsPicturesAndEachUltimateHasItsOwn) {
    const std::vector<std::string> classes = {"archer", "torch",    "static",   "flora",     "lucky",
                                              "glitch", "rick",     "wanderer", "scientist", "saurus",
                                              "laser",  "gangster", "cyborg",   "punkgirl"};
    std::vector<std::string> names = {"weapon_pistol", "weapon_shotgun", "weapon_melee", "hit_burst",  "flash_hand",
                                      "heal",          "stun",           "shield",       "shield_hit", "fire_shield",
                                      "acid_splash",   "move_dust",      "death_puff",   "ult_default"};
    // This list must keep the order in which the ultimates appear in names, because the messages
    // at the end use one index for both. The default comes first in each, then the classes, then
    // the three types.
    std::vector<std::string> ultimates = {"ult_default"};
    for (const std::string& kind : classes) {
        names.push_back("attack_" + kind);
        ultimates.push_back("ult_" + kind);
    }
    for (const std::string type : {"bully", "geek", "muscles"}) {
        names.insert(names.end(), {"attack_" + type, "strong_" + type});
        ultimates.push_back("ult_" + type);
    }
    // Skips the first entry, as ult_default is already among the names.
    names.insert(names.end(), ultimates.begin() + 1, ultimates.end());

    std::set<std::string> pictures;
    for (const auto& path : Files("art/effects", ".svg")) {
        pictures.insert(fs::path(path).stem().string());
    }
    const fs::path folder = fs::path(VH_SOURCE_DIR) / "assets" / "effects" / "battle";
    std::vector<std::set<std::string>> looks;
    for (const std::string& name : names) {
        const auto settings = vh::EmitterSettings::Load((folder / (name + ".effect.xml")).string());
        ASSERT_NE(settings, nullptr) << name;
        // A set ignores order, repeats and every other setting, so two effects that differ only in
        // colour or timing count as the same look.
        std::set<std::string> used = {settings->sprite};
        for (const auto& layer : settings->layers) {
            used.insert(layer.sprite);
        }
        for (const std::string& sprite : used) {
            EXPECT_TRUE(pictures.contains(sprite)) << name << " draws '" << sprite << "', which is no effects picture";
        }
        if (name.starts_with("ult_")) {
            looks.push_back(used);
        }
    }
    // 1 default + 14 classes + 3 types = 18, which also makes the index into ultimates below
    // valid.
    ASSERT_EQ(looks.size(), 18u);
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a look with itself.
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            EXPECT_NE(looks[i], looks[j]) << ultimates[i] << " and " << ultimates[j] << " are drawn alike";
        }
    }
}

TEST(AnimationContent, PipStandsOnItsFeetWithTheHeadOnTop) {
    const auto pip = vh::FigureData::Load(std::string(VH_SOURCE_DIR) + "/assets/figures/pip.figure.xml");
    ASSERT_NE(pip, nullptr);
    const vh::FigurePose pose(pip);
    // The index from FindBone is used directly, so the name given must be a bone of this figure.
    // Larger y is higher up.
    const auto y = [&](const char* bone) { return pose.Bones()[pip->FindBone(bone)].worldPosition.y; };
    EXPECT_GT(y("hair"), y("head"));
    EXPECT_GT(y("head"), y("hip"));
    EXPECT_GT(y("hip"), y("shinL"));
    // The feet: the shin bones' far ends stand near the ground line.
    const auto& shin = pose.Bones()[pip->FindBone("shinL")];
    // The bone runs along its own x axis, so a point 0.5 along it, turned by the bone's world
    // transform and added to its origin, gives the far end.
    const glm::vec2 foot = shin.worldPosition + shin.world * glm::vec2(0.5f, 0.0f);
    // Accepts heights from -0.01 to 0.09.
    EXPECT_NEAR(foot.y, 0.04f, 0.05f);
    // Hands hang beside the body, below the shoulders.
    EXPECT_LT(y("handL"), y("shoulderL"));
    EXPECT_LT(y("handR"), y("shoulderR"));
}

}  // namespace
