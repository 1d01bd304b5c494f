// varnhold-skins: the skin tool without its panels, on a fixed clock at 1/60 s frames.
//   --bake DIR         the avatar batch: one 256x256 PNG per used skin, then the cards' extra portraits
//   --test-scene FILE  every skin on the student figure of its gender in rows of seven, the cast below
//   --gallery FILE     the cast on their own figures
//   --silhouettes DIR  every rig's outline, black on white at card size, one PNG per rig, and the closest pairs

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "balance/import/balance_loader.h"
#include "characters/animation/animation_info_object.h"
#include "characters/editor/avatar_bake.h"
#include "characters/editor/unit_skins_test.h"
#include "characters/skins/unit_skins_container.h"
#include "core/tools/random.h"
#include "engine/animation/animation_step.h"
#include "base/logging/log.h"
#include "engine/render/atlas_loader.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/avatars/snapshots_settings.h"
#include "presentation/avatars/unit_view_offsets.h"
#include "silhouettes.h"
#include "skin_gallery.h"

namespace {

using namespace vh;
using namespace vh::characters;

// The camera's size is taken as half the visible height, so the box's half width is divided by the
// aspect before the two are compared, and 0.3 is left as a border. The eleven-column gallery is
// 20.9 wide: at 1800x1600 the aspect is 1.125, so the width asks for 10.45 / 1.125 = 9.29 and the
// size becomes 9.59, unless the rows are taller than that.
void Frame(World& world, Camera& camera, glm::vec2 min, glm::vec2 max, glm::ivec2 size) {
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const glm::vec2 centre = (min + max) * 0.5f;
    const float half = std::max((max.y - min.y) * 0.5f, (max.x - min.x) * 0.5f / aspect) + 0.3f;
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(half);
    camera.GetNode().SetLocalPosition({centre, -10.0f});
    (void)world;
}

// Steps the world by a fixed 1/60 s, so the same `seconds` gives the same number of steps on any
// machine. At least two frames run, even for zero or a negative time; 1.5 seconds gives 90. The
// result is an exit code: 0 when the picture was written, 1 when not.
int Shoot(Display& display, World& world, const std::string& path, double seconds) {
    const int frames = std::max(2, static_cast<int>(std::lround(seconds * 60.0)));
    for (int i = 0; i < frames; ++i) {
        world.Tick(1.0 / 60.0);
    }
    return display.Screenshot(path) ? 0 : 1;
}

// Writes each rig's outline as <name>.png and lists the closest pairs that must differ, the ones over their
// limit marked; 1 when a picture could not be written.
int WriteSilhouettes(Display& display, World& world, const std::shared_ptr<const AnimationInfoObject>& info,
                     const std::string& figures, const std::string& folder) {
    std::filesystem::create_directories(folder);
    const auto cast = tools::ShootSilhouettes(display, world, info, figures);
    // An empty cast would skip the loop below and look like success, so it counts as a failure
    // from the start.
    int result = cast.empty() ? 1 : 0;
    for (const auto& rig : cast) {
        // A picture that fails to write does not stop the others; it only turns the exit code to
        // 1. The file is named after the rig, so rig names have to differ.
        if (!WritePng((std::filesystem::path(folder) / (rig.name + ".png")).string(), rig.image)) {
            result = 1;
        }
    }
    // The pairs come sorted by overlap, highest first, and the listing below depends on it: the
    // first pair met with a given limit is then the closest one held to that limit. A pair that is
    // too close is marked in the list but does not change the result.
    const auto pairs = tools::CompareSilhouettes(cast);
    std::vector<float> limitsShown;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // The closest pairs, every pair over its limit, and the closest pair held to each other limit (an odd body
        // against a student's) however far down the list it stands.
        const bool firstOfItsLimit = std::ranges::find(limitsShown, pairs[i].limit) == limitsShown.end();
        // If the first twenty pairs are all heroes held to 0.80, the first pair held to 0.75 is
        // still printed at place 21. Comparing the limits as floats for equality works because
        // each is a copy of one of two constants.
        if (i < 8 || pairs[i].TooClose() || firstOfItsLimit) {
            std::printf("%-16s %-16s %.3f (limit %.2f)%s\n", pairs[i].first.c_str(), pairs[i].second.c_str(),
                        pairs[i].overlap, pairs[i].limit, pairs[i].TooClose() ? "  too close" : "");
        }
        if (firstOfItsLimit) {
            limitsShown.push_back(pairs[i].limit);
        }
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Varnhold skins: the avatar bake and the skins test scene"};
    std::string gallery;
    std::string testScene;
    std::string bake;
    std::string silhouettes;
    std::string data = VH_DEFAULT_DATA_DIR;
    std::string atlas = VH_DEFAULT_ATLAS_DIR;
    // Two frames, the same as the least that Shoot runs. Only the gallery and the test scene read
    // this value.
    double seconds = 2.0 / 60.0;
    std::string clip = "Idle";
    bool noCamera = false;
    int density = 2;
    uint32_t seed = 1;
    app.add_option("--gallery", gallery, "write a shot of the cast on their own figures to this PNG");
    app.add_option("--test-scene", testScene, "write a shot of the skins test scene to this PNG");
    app.add_option("--bake", bake, "write every avatar into this folder");
    app.add_option("--silhouettes", silhouettes, "write every rig's outline into this folder");
    app.add_option("--data", data, "the assets folder");
    app.add_option("--atlas", atlas, "the baked atlas folder");
    app.add_option("--time", seconds, "seconds to run before a shot");
    app.add_option("--clip", clip, "the animation type the gallery plays");
    app.add_option("--seed", seed, "the rules' random seed");
    app.add_option("--density", density, "the density the cast's pages are read at (1 or 2)")
        ->check(CLI::IsMember({1, 2}));
    app.add_flag("--no-snapshot-camera", noCamera, "bake without a snapshot camera (a check of the bake's failure)");
    CLI11_PARSE(app, argc, argv);
    // Each bool adds 0 or 1, so the sum is the number of modes given: none or two of them are both
    // refused. Exit code 2 stands for a run that could not start (arguments, display, data, clip
    // name), 1 for work that failed.
    if (!gallery.empty() + !testScene.empty() + !bake.empty() + !silhouettes.empty() != 1) {
        std::fprintf(stderr, "give one of --gallery, --test-scene, --bake or --silhouettes\n");
        return 2;
    }

    // A line that every figure writes (a clip the rigs lack) is said once, with how often it came, when the tool
    // ends.
    int errors = 0;
    // A vector searched from the front keeps the lines in the order they first came, which is the
    // order they are printed in.
    std::vector<std::pair<std::string, int>> lines;
    // The sink holds references to `errors` and `lines`, so it must be removed before either goes
    // out of scope.
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info) {
            return;
        }
        // Every error counts here, repeats included, and one is enough to make the exit code 1.
        // The other levels that get this far are only listed.
        errors += level == LogLevel::Error ? 1 : 0;
        const auto seen =
            std::find_if(lines.begin(), lines.end(), [&](const auto& entry) { return entry.first == line; });
        if (seen != lines.end()) {
            ++seen->second;
        } else {
            lines.emplace_back(line, 1);
        }
    });
    // Prints from its destructor, so every return below is covered. Being declared after `lines`,
    // it is destroyed before it; being declared before the display and the world, it outlives them
    // and still lists what they log while closing.
    struct WriteLinesAtEnd {
        int sink;
        std::vector<std::pair<std::string, int>>& lines;
        ~WriteLinesAtEnd() {
            Log::RemoveSink(sink);
            for (const auto& [line, count] : lines) {
                if (count > 1) {
                    std::fprintf(stderr, "%s (%d times)\n", line.c_str(), count);
                } else {
                    std::fprintf(stderr, "%s\n", line.c_str());
                }
            }
        }
    } const writeLinesAtEnd{sink, lines};
    Random::Seed(seed);
    // SDL reads this hint when its video part starts, so it has to be set before the display is
    // opened.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    DisplayOptions options;
    options.visible = false;
    // The silhouettes need the square that ShootSilhouettes expects, the two group shots a large
    // picture, and the bake the size of one avatar.
    options.size = !silhouettes.empty() ? glm::ivec2{tools::kSilhouetteSize, tools::kSilhouetteSize}
                   : bake.empty()        ? glm::ivec2{1800, 1600}
                                         : glm::ivec2{256, 256};
    auto display = Display::Open(options);
    if (!display) {
        return 2;
    }
    AtlasLoader::LoadAll(SpriteLibrary::Instance(), atlas, density);
    const auto info = AnimationInfoObject::Load(data + "/figures/animation_info.xml");
    // The path has to be set before the first call of Instance(), which follows in the check
    // below.
    UnitSkinsContainer::SetDefaultPath(data + "/figures/skins.xml");
    if (!info || !UnitSkinsContainer::Instance()) {
        return 2;
    }
    World world;
    AnimationStep::Install(world);
    display->Attach(world);
    int result = 0;
    if (!bake.empty()) {
        const auto baked = AvatarBake::Run(display.get(), world, info, data, bake, !noCamera);
        if (!baked.ok) {
            std::fprintf(stderr, "the avatar bake stopped at \"%s\"\n", baked.failedSkin.c_str());
        }
        result = baked.ok ? 0 : 1;
    } else if (!silhouettes.empty()) {
        result = WriteSilhouettes(*display, world, info, data + "/figures", silhouettes);
    } else {
        auto type = EnumParse<AnimationType>(clip, true);
        // A name that is no animation type ends the run before any figure is built. A name that
        // parses but has no clip gets past this and falls back to Idle below.
        if (!type) {
            std::string known;
            for (const AnimationType value : EnumValues<AnimationType>()) {
                known += fmt::format("{}{}", known.empty() ? "" : " ", EnumName(value));
            }
            std::fprintf(stderr, "unknown animation type %s; the types are: %s\n", clip.c_str(), known.c_str());
            return 2;
        }
        // A clip the school's animator does not know is said once here, not once by every figure.
        if (const auto* row = info->GetAnimationData(*type); !row || row->AnimationNameHash == -1) {
            std::fprintf(stderr, "the figures have no clip %s: they stand idle\n",
                         std::string(EnumName(*type)).c_str());
            type = AnimationType::Idle;
            // The shot is still taken with idle figures, but the run reports failure. The std::max
            // around Shoot keeps this 1 when the picture itself is written.
            result = 1;
        }
        Node& cameraNode = world.CreateRoot("Camera");
        Camera& camera = cameraNode.AddComponent<Camera>();
        camera.SetBackground(Color{0.93f, 0.90f, 0.98f, 1.0f});
        tools::SkinGallery cast(info, data + "/figures");
        const float cell = tools::SkinGallery::kCell;
        if (!testScene.empty()) {
            Node& root = world.CreateRoot("SkinsTest");
            UnitSkinsTest scene(root, info, {cell, -cell});
            const float last = scene.Start();
            // The cast starts one and a half cells below the value Start() returned and uses seven
            // columns, in line with the skins above it.
            const float depth = cast.Populate(world, last - cell * 1.5f, 7, *type);
            // Columns stand at 0 to 6 cells, so half a cell on either side gives -0.5 to 6.5. The
            // depth reaches one cell below the last row's feet; adding 0.2 of a cell back leaves
            // 0.8 of a cell, 1.52 units, under them.
            Frame(world, camera, {-cell * 0.5f, last - cell * 1.5f - depth + cell * 0.2f}, {cell * 6.5f, cell * 0.9f},
                  display->Size());
            result = std::max(result, Shoot(*display, world, testScene, seconds));
        } else {
            const float depth = cast.Populate(world, 0.0f, 11, *type);
            Frame(world, camera, {-cell * 0.5f, -depth + cell * 0.2f}, {cell * 10.5f, cell * 0.9f}, display->Size());
            result = std::max(result, Shoot(*display, world, gallery, seconds));
        }
    }
    // Detached while both still exist: the world is the later local, so it is destroyed before the
    // display.
    display->Detach();
    // A failure already found keeps its own code; otherwise a single logged error turns a finished
    // run into a 1.
    return result != 0 ? result : (errors == 0 ? 0 : 1);
}
