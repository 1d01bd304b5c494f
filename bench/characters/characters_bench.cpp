// The cast's speed: a school's worth of animated figures headless and drawn, and the avatar bake.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "characters/animation/rig_animation_view.h"
#include "characters/editor/avatar_bake.h"
#include "characters/skins/unit_skins_container.h"
#include "characters/visual/unit_visualization_component.h"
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

namespace {

using namespace vh;
using namespace vh::characters;

std::string Assets() {
    return std::string(VH_SOURCE_DIR) + "/assets";
}
// Found from the running binary through /proc/self/exe, so it needs Linux and an assets/atlas
// folder beside the binary's own folder. The working directory plays no part, and canonical throws
// if the link cannot be resolved.
std::string Atlas() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / "../assets/atlas").string();
}

// An empty model that stands in as the owner each dress is built with; all the figures share one.
class Owner final : public ModelBase {};

/// 249 school units: real models, animators and figures, dressed from the shipped skins, on mixed clips.
struct School {
    // The skins go into the global container first, because the loop below reads them back through
    // UnitSkinsContainer::Skins(). The list must not be empty, since its size is the divisor that
    // picks each figure's skin.
    explicit School(World& world) {
        UnitSkinsContainer::SetInstance(UnitSkinsContainer::Load(Assets() + "/figures/skins.xml"));
        info = AnimationInfoObject::Load(Assets() + "/figures/animation_info.xml");
        const auto controller = AnimatorController::Load(Assets() + "/figures/school_unit.animator.xml");
        const AnimationType clips[] = {AnimationType::Idle,    AnimationType::Walking, AnimationType::Running,
                                       AnimationType::Sitting, AnimationType::Needs,   AnimationType::Teaching};
        const auto& skins = UnitSkinsContainer::Skins();
        for (int i = 0; i < 249; ++i) {
            Node& node = world.CreateRoot("Unit");
            // A grid of 21 columns, 0.6 apart: figure 0 stands at (-6, -3.5), and figure 248, in
            // column 17 of row 11, at (4.2, 3.1).
            node.SetLocalPosition(
                {static_cast<float>(i % 21) * 0.6f - 6.0f, static_cast<float>(i / 21) * 0.6f - 3.5f, 0});
            node.AddComponent<Animator>().SetController(controller);
            Figure& figure = node.CreateChild("Figure").AddComponent<Figure>();
            auto model = std::make_shared<RigAnimationMetaModel>(info);
            RigAnimationView& view = model->InitView(node);
            view.SetModel(model);
            view.Init();
            view.UpdateScale(0.4f, "Default");
            const auto& skin = skins[static_cast<std::size_t>(i) % skins.size()];
            auto dress = std::make_shared<UnitVisualizationComponent>(owner, info);
            dress->Init(VisualUnit{skin->Hash(), skin->MainUnitType, skin->UnitClass, skin->GetSkinGender(), "Default"},
                        figure, false, true);
            // Neighbours play different clips. 249 is 41 * 6 + 3, so the first three clips get 42
            // figures each and the other three 41.
            model->Play(clips[i % 6]);
            models.push_back(model);
            dresses.push_back(dress);
        }
    }
    // This body runs before the members are released, so the dresses and models go after the
    // global skins are cleared.
    ~School() { UnitSkinsContainer::SetInstance(nullptr); }
    // Declared ahead of the dresses built with it, so it is destroyed after them.
    Owner owner;
    std::shared_ptr<AnimationInfoObject> info;
    std::vector<std::shared_ptr<RigAnimationMetaModel>> models;
    std::vector<std::shared_ptr<UnitVisualizationComponent>> dresses;
};

// Only the ticks are timed; loading and dressing happen before the loop. The world is declared
// before the school and so outlives it.
void SchoolFiguresHeadless(benchmark::State& state) {
    World world;
    AnimationStep::Install(world);
    School school(world);
    for (auto _ : state) {
        world.Tick(1.0 / 60.0);
    }
    // Repeats the loop bound in School's constructor; the two must change together.
    state.counters["figures"] = 249;
}
BENCHMARK(SchoolFiguresHeadless)->Unit(benchmark::kMillisecond);

// The same tick as the headless case, but with a hidden display attached to the world, so the gap
// between the two results is roughly the cost of drawing.
void SchoolFiguresDrawn(benchmark::State& state) {
    DisplayOptions options;
    options.visible = false;
    auto display = Display::Open(options);
    AtlasLoader::LoadAll(SpriteLibrary::Instance(), Atlas(), 1);
    World world;
    AnimationStep::Install(world);
    display->Attach(world);
    Node& cameraNode = world.CreateRoot("Camera");
    Camera& camera = cameraNode.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(4.5f);
    cameraNode.SetLocalPosition({0, 0, -10});
    School school(world);
    for (auto _ : state) {
        world.Tick(1.0 / 60.0);
    }
    // Read once after the loop: the renderer's count as it then stands, not an average over the
    // ticks.
    state.counters["draw_calls"] = static_cast<double>(display->GetRenderer().DrawCalls());
    // Detached while both still live; on return the school goes first, then the world, then the
    // display.
    display->Detach();
}
BENCHMARK(SchoolFiguresDrawn)->Unit(benchmark::kMillisecond);

// The texture memory the figure parts take when every one of them is drawn at one density (1 or 2): their sheets'
// main pictures, four bytes a texel. The grey and silhouette variants load only when something draws them.
void FigureAtlasMemory(benchmark::State& state) {
    const int density = static_cast<int>(state.range(0));
    // A library of its own, so sheets of another density in the shared instance cannot enter the
    // sum.
    SpriteLibrary library;
    AtlasLoader::LoadAll(library, Atlas(), density);
    // Many sprites share a sheet; the set of pointers counts each sheet once.
    std::set<const Texture*> sheets;
    for (const auto& name : library.Names()) {
        const auto sprite = library.Find(name);
        if (sprite->page.starts_with("cast")) {
            sheets.insert(sprite->Texture().get());
        }
    }
    double bytes = 0.0;
    for (auto _ : state) {
        // Reset on each pass, or repeated iterations would add up the same sheets.
        bytes = 0.0;
        for (const Texture* sheet : sheets) {
            // The leading 4.0 makes the whole product floating point, so a large sheet cannot
            // overflow an int. A 2048 by 2048 sheet adds 16777216 bytes, which is 16 MiB.
            bytes += 4.0 * sheet->Width() * sheet->Height();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MiB"] = bytes / (1024.0 * 1024.0);
    state.counters["sheets"] = static_cast<double>(sheets.size());
}
// The counters are the result here, not the time, so one pass per density is enough.
BENCHMARK(FigureAtlasMemory)->Arg(1)->Arg(2)->Iterations(1);

void AvatarBakeOfAllSkins(benchmark::State& state) {
    DisplayOptions options;
    options.visible = false;
    options.size = {256, 256};
    auto display = Display::Open(options);
    AtlasLoader::LoadAll(SpriteLibrary::Instance(), Atlas(), 2);
    UnitSkinsContainer::SetInstance(UnitSkinsContainer::Load(Assets() + "/figures/skins.xml"));
    const auto info = AnimationInfoObject::Load(Assets() + "/figures/animation_info.xml");
    const auto out = std::filesystem::temp_directory_path() / "varnhold-bench-avatars";
    for (auto _ : state) {
        // Each iteration bakes in a fresh world, so building and attaching it is part of the
        // measured time. The display is reused, and must be detached before that world ends with
        // the iteration.
        World world;
        AnimationStep::Install(world);
        display->Attach(world);
        const auto result = AvatarBake::Run(display.get(), world, info, Assets(), out.string(), true);
        display->Detach();
        state.counters["pictures"] = static_cast<double>(result.written);
    }
    std::filesystem::remove_all(out);
    UnitSkinsContainer::SetInstance(nullptr);
}
BENCHMARK(AvatarBakeOfAllSkins)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
