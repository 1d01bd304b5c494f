/*
 * Checks how assets are found through a manifest and how failures are gathered as error lines.
 * MakeAssets reads the fixture manifest and registers a loader for Text. The tests then ask by
 * path and class, and an ErrorSink declared before the work collects what is reported until Take
 * empties it. The last test feeds the sink from a throwing component and from direct log calls
 * instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "base/logging/error_sink.h"
#include "base/logging/log.h"
#include "engine/scene/world.h"

namespace {

const std::string kFolder = std::string(VH_SOURCE_DIR) + "/tests/engine/fixtures/assets";

struct Text {
    static constexpr std::string_view kAssetClass = "Text";
    std::string content;
};
struct Clip {
    static constexpr std::string_view kAssetClass = "Clip";
};

vh::Assets MakeAssets() {
    vh::AssetManifest manifest;
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed read is
    // recorded here and the test goes on.
    EXPECT_TRUE(manifest.Read(kFolder + "/baked/manifest.json"));
    vh::Assets assets(std::move(manifest));
    assets.SetLoader<Text>([](const std::string& file, const vh::AssetManifest::Entry&) -> std::shared_ptr<Text> {
        std::ifstream in(file);
        // Null is how a loader reports failure; Load turns it into the "did not load" miss, as for
        // 'Texts/lost'.
        if (!in) {
            return nullptr;
        }
        std::ostringstream text;
        text << in.rdbuf();
        return std::make_shared<Text>(Text{text.str()});
    });
    return assets;
}

TEST(Assets, LoadByPathAndClassAndEveryMissIsAnError) {
    vh::ErrorSink errors;
    vh::Assets assets = MakeAssets();
    auto greeting = assets.Load<Text>("Texts/greeting");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->content, "hello");
    EXPECT_EQ(assets.Load<Text>("Texts/greeting"), greeting);  // shared while used
    EXPECT_EQ(assets.First<Text>()->content, "bye");           // first in path order
    EXPECT_EQ(assets.First<Clip>(), nullptr);                  // none of a class is no miss: it is asked again

    EXPECT_EQ(assets.Load<Text>("Texts/nothing"), nullptr);
    EXPECT_EQ(assets.Load<Clip>("Texts/greeting"), nullptr);
    EXPECT_EQ(assets.Load<Text>("Texts/lost"), nullptr);
    EXPECT_EQ(assets.Load<Text>("Prefabs/box"), nullptr);
    EXPECT_EQ(assets.Misses(), 4u);
    EXPECT_EQ(errors.Take(), (std::vector<std::string>{
                                 "missing asset 'Texts/nothing': not in the manifest",
                                 "missing asset 'Texts/greeting': it is a Text, not a Clip",
                                 "missing asset 'Texts/lost': its file lost.txt did not load",
                                 "missing asset 'Prefabs/box': it is a Template, not a Text",
                             }));

    // The two are "hello", still held by greeting, and "bye", which nobody holds since First
    // returned it. An unheld asset stays counted until UnloadUnused, so both go only after
    // greeting is reset.
    EXPECT_EQ(assets.LoadedCount(), 2u);
    greeting.reset();
    assets.UnloadUnused();
    EXPECT_EQ(assets.LoadedCount(), 0u);
}

TEST(Assets, ADamagedManifestIsOneError) {
    vh::ErrorSink errors;
    vh::AssetManifest manifest;
    EXPECT_FALSE(manifest.Read(kFolder + "/damaged_manifest.json"));
    const auto lines = errors.Take();
    ASSERT_EQ(lines.size(), 1u);
    // Only the start is compared, which leaves the rest of the message free to change.
    EXPECT_TRUE(lines[0].starts_with(kFolder + "/damaged_manifest.json:0: damaged asset manifest")) << lines[0];
}

class Thrower final : public vh::ComponentOf<Thrower> {
public:
    static constexpr std::string_view kTypeName = "Thrower";
    void Update(const vh::FrameTime&) override { throw std::runtime_error("no target"); }
};

TEST(ErrorSink, GathersCaughtFailuresOncePerCallAndLeavesOutExpectedLines) {
    vh::ErrorSink errors;
    errors.Expect("by design");
    vh::World world;
    world.CreateRoot("Root").AddComponent<Thrower>();
    // The exception does not leave Tick, and the component is updated again in the next frame, so
    // two ticks give two identical lines.
    world.Tick(1.0 / 60);
    world.Tick(1.0 / 60);
    vh::Log::Error("written by design on a normal path");
    vh::Log::Warning("a warning is not an error");
    EXPECT_EQ(errors.Take(), (std::vector<std::string>{"Thrower failed: no target", "Thrower failed: no target"}));
    EXPECT_TRUE(errors.Take().empty());  // taken once
}

}  // namespace
