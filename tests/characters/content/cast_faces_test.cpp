#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/animation/animation_info_object.h"
#include "engine/figures/figure_data.h"

namespace vh::characters {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFaceSlots[] = {"eyes", "mouth", "brows"};

// The cast's figures, as the animation information routes them: students and heroes, the monster, the bosses and
// the teachers, each once.
std::vector<std::shared_ptr<const FigureData>> ShippedFigures() {
    const auto info = AnimationInfoObject::Load(std::string(VH_SOURCE_DIR) + "/assets/figures/animation_info.xml");
    std::vector<std::shared_ptr<const FigureData>> figures;
    const auto add = [&](const auto& pairs) {
        for (const auto& pair : pairs) {
            if (std::ranges::find(figures, pair.DataAsset) == figures.end()) {
                figures.push_back(pair.DataAsset);
            }
        }
    };
    if (info) {
        add(info->KidSkeletonDataPairs);
        add(info->MonstersSkeletonDataPairs);
        add(info->BossesSkeletonDataPairs);
        add(info->TeachersSkeletonDataPairs);
    }
    return figures;
}

// The names a clip switches a slot to, in time order.
std::vector<std::string> Keys(const FigureAnimation* clip, int slot) {
    std::vector<std::string> names;
    if (clip == nullptr) {
        return names;
    }
    for (const auto& timeline : clip->slots) {
        if (timeline.slot == slot && timeline.kind == SlotTimeline::Kind::Attachment) {
            for (const auto& [time, name] : timeline.names) {
                names.push_back(name);
            }
        }
    }
    return names;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// A face is made of parts the clips swap by name: a part skin that draws a face slot must draw every look a clip
// of its figure switches that slot to, or the face would lose its eyes or mouth midway through the clip.
TEST(CastFaces, EveryFacePartDrawsEveryLookItsFiguresClipsSwitchTo) {
    const auto figures = ShippedFigures();
    ASSERT_GE(figures.size(), 26u);
    for (const auto& figure : figures) {
        ASSERT_NE(figure, nullptr);
        for (const char* slotName : kFaceSlots) {
            const int slot = figure->FindSlot(slotName);
            ASSERT_GE(slot, 0) << figure->Name() << " " << slotName;
            std::vector<std::string> looks;
            for (const auto& clip : figure->Animations()) {
                for (const auto& name : Keys(&clip, slot)) {
                    if (!Holds(looks, name)) {
                        looks.push_back(name);
                    }
                }
            }
            for (const auto& skin : figure->Skins()) {
                if (skin.Find(slot, slotName) == nullptr) {
                    continue;  // not a part of this face slot
                }
                for (const auto& look : looks) {
                    EXPECT_NE(skin.Find(slot, look), nullptr)
                        << figure->Name() << ": skin " << skin.Name() << " has no " << look;
                }
            }
        }
    }
}

// What each figure's face does in the clips that show it: a blink in every idle (the eyes close and open again
// within the loop), pain when hit and knocked down, a grin on a win, closed eyes lying down, effort in a hero's
// blow, concentration while learning and teaching.
TEST(CastFaces, TheClipsActTheirFaces) {
    struct Look {
        const char* clip;
        const char* slot;
        const char* name;
        bool (*wears)(const std::string& figure);
    };
    const auto every = [](const std::string&) { return true; };
    const auto fighter = [](const std::string& f) { return !f.starts_with("teacher_"); };
    const auto hero = [](const std::string& f) { return f.starts_with("hero_"); };
    const auto pupil = [](const std::string& f) { return f.starts_with("hero_") || f.starts_with("student_"); };
    const auto teacher = [](const std::string& f) { return f.starts_with("teacher_"); };
    const Look looks[] = {
        {"idle", "eyes", "eyes_closed", every},
        {"battlearenadamage", "eyes", "eyes_pain", fighter},
        {"battlearenadamage", "mouth", "mouth_pain", fighter},
        {"battlearenaknockdown", "eyes", "eyes_pain", fighter},
        {"battlearenavictory", "mouth", "mouth_grin", fighter},
        {"battlearenalying", "eyes", "eyes_closed", fighter},
        {"battle_attack", "mouth", "mouth_effort", hero},
        {"battle_attack", "brows", "brows_effort", hero},
        {"learning", "eyes", "eyes_focus", pupil},
        {"learning", "brows", "brows_focus", pupil},
        {"teaching", "eyes", "eyes_focus", teacher},
    };
    for (const auto& figure : ShippedFigures()) {
        ASSERT_NE(figure, nullptr);
        const std::string file = fs::path(figure->Name()).filename().string();
        for (const Look& look : looks) {
            if (!look.wears(file)) {
                continue;
            }
            const FigureAnimation* clip = figure->FindAnimation(look.clip);
            ASSERT_NE(clip, nullptr) << figure->Name() << " " << look.clip;
            const auto keys = Keys(clip, figure->FindSlot(look.slot));
            EXPECT_TRUE(Holds(keys, look.name)) << figure->Name() << " " << look.clip << " " << look.name;
        }
        // The blink opens the eyes again before the idle loops, and the idle starts from the resting face.
        const auto idle = Keys(figure->FindAnimation("idle"), figure->FindSlot("eyes"));
        ASSERT_FALSE(idle.empty()) << figure->Name();
        EXPECT_EQ(idle.front(), "eyes") << figure->Name();
        EXPECT_EQ(idle.back(), "eyes") << figure->Name();
    }
}

}  // namespace
}  // namespace vh::characters
