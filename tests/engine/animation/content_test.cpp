#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "base/logging/log.h"
#include "engine/figures/figure_data.h"
#include "engine/figures/figure_pose.h"
#include "engine/particles/emitter_settings.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Files(const char* folder, const char* suffix) {
    std::vector<std::string> files;
    const fs::path root = fs::path(VH_SOURCE_DIR) / "assets" / folder;
    if (!fs::exists(root)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        if (entry.is_regular_file() && path.ends_with(suffix)) {
            files.push_back(path);
        }
    }
    return files;
}

TEST(AnimationContent, EveryFigureControllerAndEffectLoadsWithoutAComplaint) {
    std::vector<std::string> complaints;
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
    EXPECT_GE(loaded, 2u);
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST(AnimationContent, PipStandsOnItsFeetWithTheHeadOnTop) {
    const auto pip = vh::FigureData::Load(std::string(VH_SOURCE_DIR) + "/assets/figures/pip.figure.xml");
    ASSERT_NE(pip, nullptr);
    const vh::FigurePose pose(pip);
    const auto y = [&](const char* bone) { return pose.Bones()[pip->FindBone(bone)].worldPosition.y; };
    EXPECT_GT(y("hair"), y("head"));
    EXPECT_GT(y("head"), y("hip"));
    EXPECT_GT(y("hip"), y("shinL"));
    // The feet: the shin bones' far ends stand near the ground line.
    const auto& shin = pose.Bones()[pip->FindBone("shinL")];
    const glm::vec2 foot = shin.worldPosition + shin.world * glm::vec2(0.5f, 0.0f);
    EXPECT_NEAR(foot.y, 0.04f, 0.05f);
    // Hands hang beside the body, below the shoulders.
    EXPECT_LT(y("handL"), y("shoulderL"));
    EXPECT_LT(y("handR"), y("shoulderR"));
}

}  // namespace
