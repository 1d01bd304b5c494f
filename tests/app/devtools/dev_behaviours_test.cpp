// The behaviours a developer places in a scene to look inside the running game: the screenshot key, the pointer
// that turns to its target, the screen-size gauge, the font switch and the log file's test scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "app/devtools/behaviours/game_services_test.h"
#include "app/devtools/behaviours/save_screenshot.h"
#include "app/devtools/behaviours/screen_size_test.h"
#include "app/devtools/behaviours/switch_fonts.h"
#include "app/devtools/behaviours/test_rot.h"
#include "app/devtools/cheats.h"
#include "app/devtools/dev_tools_model.h"
#include "balance/data/game_balance_container.h"
#include "base/logging/log.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "engine/render/line_strip.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/label.h"
#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/game_resources.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class DevBehaviours : public ::testing::Test {
protected:
    // The behaviours and cheats use static hooks and models, so each test begins and ends with
    // them reset.
    void SetUp() override { ResetStaticState(); }
    void TearDown() override {
        // The world is cleared first, so its components are destroyed before the static state is
        // reset.
        world.Clear();
        ResetStaticState();
        Cheats::Reset();
    }
    // Advances the world by one sixtieth of a second; the tests call it wherever a behaviour has
    // to notice a change.
    void Frame() { world.Tick(1.0 / 60.0); }

    // Declared before the world, so it is destroyed after it and outlives every component that
    // could still log.
    test::LogCapture log;
    World world;
};

TEST_F(DevBehaviours, EachPressOfCSavesTheNextNumberedShotAndAFailedOneIsReported) {
    bool down = false;
    // The key reader refers to the local flag, so flipping it presses or releases the key. It
    // answers for C alone, which keeps every other key up.
    Cheats::Bind(&world, [&](std::string_view key) { return down && key == "C"; });
    std::vector<std::string> files;
    bool writable = true;
    // Stands in for the real capture: it records the requested file name, and its return value
    // tells the behaviour whether the shot was saved.
    SaveScreenshot::CaptureScreen = [&](const std::string& file) {
        files.push_back(file);
        return writable;
    };
    world.CreateRoot("Camera").AddComponent<SaveScreenshot>();
    Frame();
    EXPECT_TRUE(files.empty()) << "no press, no shot";
    // The key is down for one frame and up for the next, so each pass is a separate press. Three
    // passes must give the numbers 0, 1 and 2.
    for (int press = 0; press < 3; ++press) {
        down = true;
        Frame();
        down = false;
        Frame();
    }
    EXPECT_EQ(files, (std::vector<std::string>{"screenshot_0.png", "screenshot_1.png", "screenshot_2.png"}));
    EXPECT_TRUE(log.Lines().empty());

    // The fourth press still asks for number 3, and the false returned by the capture becomes
    // exactly one error line.
    writable = false;
    down = true;
    Frame();
    EXPECT_EQ(files.back(), "screenshot_3.png");
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
}

TEST_F(DevBehaviours, ThePointerTurnsItsRightSideToItsTargetWhereverItStands) {
    Node& pointer = world.CreateRoot("Pointer");
    pointer.SetWorldPosition({1.0f, 1.0f, 0.0f});
    Node& target = world.CreateRoot("Target");
    pointer.AddComponent<testRot>().SetTarget(&target);
    // The targets lie to the right, above, to the lower left and straight below. The second also
    // differs in depth: from (1, 1) to (1, 4, 2) the flat offset is (0, 3), which normalises to
    // (0, 1), so the depth of 2 must not tilt the pointer.
    for (const glm::vec3 at : {glm::vec3(3.0f, 1.0f, 0.0f), glm::vec3(1.0f, 4.0f, 2.0f), glm::vec3(-2.0f, -2.0f, 0.0f),
                               glm::vec3(1.0f, -5.0f, 0.0f)}) {
        target.SetWorldPosition(at);
        Frame();
        // Rotating the unit X axis gives the pointer's right side in world space, which is the
        // side that has to face the target.
        const glm::vec3 right = pointer.WorldRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
        const glm::vec2 towards = glm::normalize(glm::vec2(at) - glm::vec2(1.0f, 1.0f));
        EXPECT_NEAR(right.x, towards.x, 1e-5f) << at.x << ", " << at.y;
        EXPECT_NEAR(right.y, towards.y, 1e-5f) << at.x << ", " << at.y;
        EXPECT_NEAR(right.z, 0.0f, 1e-6f) << "it turns about the depth axis alone";
    }
}

TEST_F(DevBehaviours, TheScreenGaugeTakesTheCamerasCentimetreScaleAndDrawsItsOutlineAndDiagonalsInMagenta) {
    auto& gauge = world.CreateRoot("Gauge").AddComponent<ScreenSizeTest>();
    // The size follows the scale: 2 gives 3 by 6 here, and 1 gives 1.5 by 3 further down.
    GameCamera::CmToWorldChanged(2.0f);
    EXPECT_EQ(gauge.WorldRect().Size(), glm::vec2(3.0f, 6.0f));
    EXPECT_EQ(gauge.WorldRect().Position(), glm::vec2(0.0f));
    // Two frames are run because strips made anew on each frame would number twelve instead of
    // six.
    Frame();
    Frame();
    const auto strips = gauge.GetNode().GetComponentsInChildren<LineStrip>();
    ASSERT_EQ(strips.size(), 6u) << "four sides and two diagonals, made once";
    // Strips and gizmo lines share one order, so they can be compared index by index; the
    // diagonals come after the four sides.
    const auto lines = gauge.GizmoLines();
    for (std::size_t i = 0; i < strips.size(); ++i) {
        ASSERT_EQ(strips[i]->Points().size(), 2u);
        EXPECT_EQ(strips[i]->Points()[0], lines[i].first);
        EXPECT_EQ(strips[i]->Points()[1], lines[i].second);
    }
    // The rectangle is centred on the origin, so a size of 3 by 6 puts this diagonal's ends at
    // half of it, (-1.5, -3) and (1.5, 3).
    EXPECT_EQ(lines[4], (ScreenSizeTest::Segment{{-1.5f, -3.0f, 0.0f}, {1.5f, 3.0f, 0.0f}}));

    // The strips fetched earlier are read again without another search, so this also shows that
    // the existing ones are moved. At scale 1 the half size is (0.75, 1.5).
    GameCamera::CmToWorldChanged(1.0f);
    Frame();
    EXPECT_EQ(strips[4]->Points()[1], glm::vec3(0.75f, 1.5f, 0.0f)) << "the drawing follows the next zoom";
}

TEST_F(DevBehaviours, TheFontSwitchRestylesEveryLabelAndReportsAFontTheGameDoesNotHave) {
    Node& screen = world.CreateRoot("Screen");
    auto& shown = screen.CreateChild("Shown").AddComponent<Label>();
    shown.SetText("Play");
    Node& hidden = screen.CreateChild("Hidden");
    auto& unseen = hidden.AddComponent<Label>();
    unseen.SetText("Quit");
    // An inactive label must be restyled too, or it would appear in the old style once its node is
    // shown.
    hidden.SetActive(false);
    auto& fonts = screen.AddComponent<SwitchFonts>();

    EXPECT_EQ(fonts.SwitchFont(), 2);
    EXPECT_EQ(shown.Text(), "<b>Play</b>");
    EXPECT_EQ(unseen.Text(), "<b>Quit</b>");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Font=2"}));

    // With a font name that cannot be found, the call still returns 2 and logs one error. The text
    // must not gain a second pair of bold tags.
    fonts.mainFont = "Elsewhere-Regular.ttf";
    log.Clear();
    EXPECT_EQ(fonts.SwitchFont(), 2);
    EXPECT_EQ(shown.Text(), "<b>Play</b>") << "a bold label stays as it is";
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
}

TEST_F(DevBehaviours, TheLogTestSceneStartsTheDeveloperToolsOffersItsButtonsAndShowsOnlyErrors) {
    const std::string assets = std::string(VH_SOURCE_DIR) + "/assets";
    GameBalanceContainer::Configure(assets + "/balance", [](std::string_view) { return std::string(); });
    GameResources::Configure(assets + "/catalogue", nullptr);

    Node& scene = world.CreateRoot("Scene");
    // The scene stays inactive while it is built, so the component does not start before
    // SetTemplates has given it the button to copy and the label to write to.
    scene.SetActive(false);
    Node& buttons = scene.CreateChild("Buttons");
    Node& templateButton = buttons.CreateChild("Button");
    auto& button = templateButton.AddComponent<Button>();
    templateButton.CreateChild("Caption").AddComponent<Label>();
    auto& text = scene.CreateChild("Log").AddComponent<Label>();
    auto& test = scene.AddComponent<GameServicesTest>();
    test.SetTemplates(&button, &text);
    scene.SetActive(true);

    const auto devTools = Models::Get<DevToolsModel>();
    ASSERT_NE(devTools, nullptr);
    EXPECT_TRUE(GameBalanceContainer::IsInitialized());
    // The template button is only a pattern: it is hidden, while the buttons made from it are
    // active and carry their own captions.
    EXPECT_FALSE(templateButton.ActiveSelf());
    std::vector<std::string> captions;
    for (const auto& made : test.Buttons()) {
        ASSERT_TRUE(made);
        EXPECT_TRUE(made->GetNode().ActiveSelf());
        captions.push_back(made->GetNode().GetComponentInChildren<Label>()->Text());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Init game services", "Send log", "Clear log"}));

    // One line of each level is written, and only the error may reach the label, with a line break
    // before and after it.
    Log::Write(LogLevel::Info, "a plain line");
    Log::Write(LogLevel::Warning, "a warning");
    Log::Write(LogLevel::Error, "the archive is gone");
    Frame();
    EXPECT_EQ(text.Text(), "\n[Error]: the archive is gone\n");

    // A marker is stored first so that its absence proves the clearing. Index 2 is the "Clear log"
    // button in the caption order checked above.
    devTools->SaveLog("kept\n");
    test.Buttons()[2]->Click();
    EXPECT_TRUE(devTools->LogText().starts_with("Started at")) << devTools->LogText();
    EXPECT_EQ(devTools->LogText().find("kept"), std::string::npos) << "Clear log starts the log file again";
}

}  // namespace
}  // namespace vh
