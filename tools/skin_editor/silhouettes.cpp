/*
 * Photographs every rig as a black shape on white and measures how much the shapes of two rigs
 * overlap. Rigs lists the figures, and ShootSilhouettes stands them all in one row, starts their
 * idles together and moves a single camera from one to the next. Each shot goes through a
 * temporary PNG and Threshold, which leaves only pure black and white for the pixel tests.
 * CompareSilhouettes then runs SilhouetteIoU on the pairs that have a limit, so it needs pictures
 * that came through Threshold.
 */
#include "silhouettes.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "characters/animation/rig_animation_view.h"
#include "characters/skins/unit_skins_container.h"
#include "characters/visual/unit_visualization_component.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/figures/figure.h"
#include "engine/figures/figure_data.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace vh::characters::tools {
namespace {

namespace fs = std::filesystem;

// Adds nothing to ModelBase; it exists because a UnitVisualizationComponent has to be given an
// owner.
class SilhouetteOwner final : public ModelBase {};

// The world box every silhouette shows: wide and tall enough for the largest rig, the root near the bottom.
constexpr float kFrameHalf = 1.6f;
// Puts the camera at y = 1.6 - 0.12 = 1.48, so the frame shows y from -0.12 to 3.08. At 256 pixels
// for 3.2 units, one unit is 80 pixels and the margin under the root just under 10.
constexpr float kFeetMargin = 0.12f;
// Rigs stand this far apart, so each shot holds one.
constexpr float kSpacing = 20.0f;

// `data` always gives the name, but it is put on the figure only when `skin` is null; a dressed
// rig gets its look through UnitVisualizationComponent.
struct RigEntry {
    std::string name;
    RigKind kind = RigKind::Student;
    std::shared_ptr<const FigureData> data;
    std::shared_ptr<const UnitSkin> skin;  // dressed in this player or enemy skin; none: its default skin
    std::string visual;                    // the battle visual whose scale it is shown at
};

// Cuts at the first dot, not the last, so a double extension goes as a whole: "hero_torch.a.b"
// becomes "torch". The result also names the PNG that the tool writes.
std::string RigName(const FigureData& data) {
    std::string name = fs::path(data.Name()).filename().string();
    if (const auto dot = name.find('.'); dot != std::string::npos) {
        name.resize(dot);
    }
    if (name.starts_with("hero_")) {
        name.erase(0, 5);
    }
    return name;
}

// The first match in the container's order wins, so reordering the skins can change which one a
// rig wears. UnitGender::None accepts either gender. Null means that nothing matched, and the rig
// then keeps its default skin.
std::shared_ptr<const UnitSkin> FirstSkin(const std::vector<std::shared_ptr<UnitSkin>>& skins, UnitClass unitClass,
                                          UnitGender gender) {
    for (const auto& skin : skins) {
        if (skin->UnitClass == unitClass && (gender == UnitGender::None || skin->GetSkinGender() == gender)) {
            return skin;
        }
    }
    return nullptr;
}

std::vector<RigEntry> Rigs(const AnimationInfoObject& info) {
    std::vector<RigEntry> rigs;
    const auto& players = UnitSkinsContainer::Skins();
    const auto& enemies = UnitSkinsContainer::EnemySkins();
    for (const auto& pair : info.KidSkeletonDataPairs) {
        // A pair without figure data is left out here and in the loops below, because RigName
        // dereferences the pointer.
        if (!pair.DataAsset) {
            continue;
        }
        // This list holds the heroes as well as the students; only the class Kid marks a student
        // body.
        const bool student = pair.UnitClass == UnitClass::Kid;
        rigs.push_back({RigName(*pair.DataAsset), student ? RigKind::Student : RigKind::Hero, pair.DataAsset,
                        FirstSkin(players, pair.UnitClass, pair.UnitGender), "Default"});
    }
    for (const auto& pair : info.MonstersSkeletonDataPairs) {
        if (pair.DataAsset) {
            rigs.push_back({RigName(*pair.DataAsset), RigKind::Monster, pair.DataAsset,
                            FirstSkin(enemies, UnitClass::Monster, UnitGender::None), "Monster"});
        }
    }
    // A boss and a teacher wear their own look in the default skin.
    for (const auto& pair : info.BossesSkeletonDataPairs) {
        // The boss's own name serves as the visual, so each boss is scaled by its own entry
        // instead of a shared one.
        if (pair.DataAsset) {
            rigs.push_back({RigName(*pair.DataAsset), RigKind::Boss, pair.DataAsset, nullptr, pair.Name});
        }
    }
    for (const auto& pair : info.TeachersSkeletonDataPairs) {
        if (pair.DataAsset) {
            rigs.push_back({RigName(*pair.DataAsset), RigKind::Teacher, pair.DataAsset, nullptr, "Default"});
        }
    }
    return rigs;
}

// Black where the shot differs from the white background (the antialiased rim counts from half way), white
// elsewhere.
Image Threshold(const Image& shot) {
    // Starts fully white with alpha 255. The loop clears only the three colour bytes, so black
    // pixels stay opaque in the written PNG.
    Image out{shot.width, shot.height, std::vector<uint8_t>(shot.rgba.size(), 255)};
    for (std::size_t i = 0; i + 3 < shot.rgba.size(); i += 4) {
        // The mean of the three channels decides: a rim pixel at 127 turns black, one at 128 stays
        // white.
        const int light = (shot.rgba[i] + shot.rgba[i + 1] + shot.rgba[i + 2]) / 3;
        if (light < 128) {
            out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 0;
        }
    }
    return out;
}

// Reads the red byte alone, which is enough after Threshold has made all three channels equal. In
// a picture 256 wide, x = 3 and y = 2 give byte (2 * 256 + 3) * 4 = 2060. The caller keeps x and y
// inside the picture.
bool Filled(const Image& image, int x, int y) {
    return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4] < 128;
}

// Row 0 is the top, so the search runs from the largest y upwards and stops at the first filled
// pixel. An all-white picture gives no row.
std::optional<int> LowestRow(const Image& image) {
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            if (Filled(image, x, y)) {
                return y;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Silhouette> ShootSilhouettes(Display& display, World& world,
                                         const std::shared_ptr<const AnimationInfoObject>& info,
                                         const std::string& figuresFolder) {
    std::vector<Silhouette> result;
    Node& cameraNode = world.CreateRoot("SilhouetteCamera");
    Camera& camera = cameraNode.AddComponent<Camera>();
    // Threshold takes whatever is light for background, so this has to stay white.
    camera.SetBackground(Color{1.0f, 1.0f, 1.0f, 1.0f});
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(kFrameHalf);
    const auto school = AnimatorController::Load(figuresFolder + "/school_unit.animator.xml");
    auto owner = std::make_shared<SilhouetteOwner>();
    // Holds the models and dressers of differing types until the function returns, by which time
    // the nodes that use them are gone.
    std::vector<std::shared_ptr<void>> keep;
    const std::vector<RigEntry> rigs = Rigs(*info);
    std::vector<Figure*> figures;
    std::vector<Node*> nodes{&cameraNode};
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        const RigEntry& rig = rigs[i];
        Node& unitNode = world.CreateRoot("Silhouette " + rig.name);
        nodes.push_back(&unitNode);
        // The frame is 3.2 units wide, so at 20 units apart no neighbour reaches into a shot.
        unitNode.SetLocalPosition({static_cast<float>(i) * kSpacing, 0.0f, 0.0f});
        unitNode.AddComponent<Animator>().SetController(school);
        Figure& figure = unitNode.CreateChild("Figure").AddComponent<Figure>();
        auto model = std::make_shared<LeaderRigAnimationModel>(info);
        RigAnimationView& view = model->InitView(unitNode);
        view.SetModel(model);
        view.Init();
        if (rig.skin) {
            VisualUnit unit;
            unit.SkinHash = rig.skin->Hash();
            unit.UnitClass = rig.skin->UnitClass;
            unit.UnitGender = rig.skin->GetSkinGender();
            unit.UnitType = rig.skin->MainUnitType;
            auto dress = std::make_shared<UnitVisualizationComponent>(*owner, info);
            dress->Init(unit, figure, false, true);
            keep.push_back(dress);
        } else {
            figure.SetData(rig.data);
        }
        view.UpdateScale(1.0f, rig.visual);
        model->SetCurrentDirection(Direction::Right);
        model->PlayAnimation(AnimationType::Idle);
        // Darkens the whole figure whatever colours its skin has; a pale shirt would otherwise
        // pass for background in Threshold.
        figure.SetTint({0.0f, 0.0f, 0.0f, 1.0f});
        keep.push_back(model);
        // Plain pointers, owned by the nodes. An entry is pushed for every rig, so index i means
        // the same rig in `rigs` and `figures`.
        figures.push_back(&figure);
    }
    // Two frames start every idle; the shot is its first pose.
    world.Tick(1.0 / 60.0);
    world.Tick(1.0 / 60.0);
    // The process id keeps two runs at the same time from writing over each other's picture. One
    // file serves all the shots in turn.
    const fs::path scratch = fs::temp_directory_path() / ("silhouette-" + std::to_string(::getpid()) + ".png");
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        // A shadow left in the shot would count as part of the body and could move the lowest row,
        // on which SilhouetteIoU lines up the feet.
        figures[i]->SetAttachment("shadow", "");
        cameraNode.SetLocalPosition({static_cast<float>(i) * kSpacing, kFrameHalf - kFeetMargin, -10.0f});
        // Drawn without another tick, so the last rig is shot in the same pose as the first.
        display.DrawFrame(world);
        // A rig whose shot fails is left out and the rest go on. The result can therefore be
        // shorter than `rigs`, which is why each entry carries its own name and kind.
        if (!display.Screenshot(scratch.string())) {
            continue;
        }
        if (auto shot = LoadImageFile(scratch.string())) {
            result.push_back({rigs[i].name, rigs[i].kind, Threshold(*shot)});
        }
    }
    fs::remove(scratch);
    // The figures go before the models and dressers that drive them.
    for (Node* node : nodes) {
        // Destroyed at once and not left for later, because `keep` lets go of the models as soon
        // as this function returns. The camera's node goes with them.
        node->DestroyImmediate();
    }
    return result;
}

float SilhouetteIoU(const Image& a, const Image& b) {
    const auto feetA = LowestRow(a);
    const auto feetB = LowestRow(b);
    // Without a filled row there are no feet to line up, and pictures of different sizes cannot be
    // compared pixel by pixel; both cases count as no overlap.
    if (!feetA || !feetB || a.width != b.width || a.height != b.height) {
        return 0.0f;
    }
    // With feet at row 246 in a and 240 in b the shift is 6, and b's row 240 is compared with a's
    // row 246.
    const int shift = *feetA - *feetB;  // b's row y lies at a's row y + shift
    int both = 0;
    int either = 0;
    for (int y = 0; y < a.height; ++y) {
        const int yb = y - shift;
        for (int x = 0; x < a.width; ++x) {
            const bool inA = Filled(a, x, y);
            const bool inB = yb >= 0 && yb < b.height && Filled(b, x, yb);
            both += inA && inB ? 1 : 0;
            either += inA || inB ? 1 : 0;
        }
    }
    // What b holds outside a's frame after the shift still counts towards the union.
    for (int yb = 0; yb < b.height; ++yb) {
        // With feet at 240 in a and 246 in b the shift is -6, so b's row 3 lands at -3, above a's
        // frame, where the first loop never looked. Leaving such rows out would make a taller
        // figure seem closer than it is.
        const int y = yb + shift;
        if (y >= 0 && y < a.height) {
            continue;
        }
        for (int x = 0; x < b.width; ++x) {
            either += Filled(b, x, yb) ? 1 : 0;
        }
    }
    // 300 shared pixels out of 400 filled in either picture give 0.75, which a limit of 0.75 still
    // allows, since TooClose asks for more than the limit.
    return either == 0 ? 0.0f : static_cast<float>(both) / static_cast<float>(either);
}

std::vector<SilhouetteOverlap> CompareSilhouettes(const std::vector<Silhouette>& cast) {
    std::vector<SilhouetteOverlap> pairs;
    for (std::size_t i = 0; i < cast.size(); ++i) {
        // Starting at i + 1 gives each pair once and never pairs a rig with itself.
        for (std::size_t j = i + 1; j < cast.size(); ++j) {
            const RigKind a = cast[i].kind;
            const RigKind b = cast[j].kind;
            const auto odd = [](RigKind kind) { return kind == RigKind::Monster || kind == RigKind::Boss; };
            float limit = 0.0f;
            if (a == RigKind::Hero && b == RigKind::Hero) {
                limit = kHeroOverlapLimit;
            } else if ((odd(a) && b == RigKind::Student) || (odd(b) && a == RigKind::Student)) {
                limit = kStudentOverlapLimit;
            } else {
                // All other pairs may look alike and are not measured: two students, a hero with a
                // student, a monster with a boss, and anything with a teacher.
                continue;
            }
            pairs.push_back({cast[i].name, cast[j].name, SilhouetteIoU(cast[i].image, cast[j].image), limit});
        }
    }
    // The highest overlap has to come first, because the tool's listing picks its lines by
    // position. Pairs with equal overlap come in no fixed order.
    std::ranges::sort(pairs, [](const auto& x, const auto& y) { return x.overlap > y.overlap; });
    return pairs;
}

}  // namespace vh::characters::tools
