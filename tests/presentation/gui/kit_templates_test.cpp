/*
 * Puts copies of the kit's asset templates under a test canvas and checks that their widgets reach
 * the child nodes the templates supply. Each test creates nodes through Make, drives a widget,
 * then reads back rectangles, texts or active flags. Rectangles are only current after Frame,
 * which ticks the world and then lays the canvas out. The content root and the GUI registries are
 * static, so the fixture resets them around every test.
 */
#include <gtest/gtest.h>

#include <string>

#include "balance/localization/time_and_values_drawer.h"
#include "core/framework/static_state.h"
#include "engine/assets/template_library.h"
#include "engine/core/content_root.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_system.h"
#include "presentation/gui/badge_notification.h"
#include "presentation/gui/base_progress_bar.h"
#include "presentation/gui/colored_particles.h"
#include "presentation/gui/game_gui.h"
#include "presentation/gui/tabs_gui.h"
#include "support/engine/log_capture.h"

namespace vh {
namespace {

// The kit's widgets as the screens copy them: each template's references land and its layout places its parts.
class KitTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticState();
        GameGUI::Reset();
        TimeAndValuesDrawer::SetTexts({});
        // The old root is kept so TearDown can put it back; the setting is static and would
        // otherwise carry over to tests that run later in the same process.
        contentRoot = ContentRoot::Get();
        ContentRoot::Set(std::string(VH_SOURCE_DIR) + "/assets");
    }
    void TearDown() override {
        GameGUI::Reset();
        ResetStaticState();
        ContentRoot::Set(contentRoot);
    }

    // The copy goes under the canvas node, which is the node Frame lays out.
    Node& Make(const std::string& name) {
        Node* node = templates.Instantiate(ui.world, name, ui.canvasNode, {});
        EXPECT_TRUE(node) << name;
        return *node;
    }
    // The tick comes before the layout, so whatever components change during the step is already
    // in the rectangles RectOf reads.
    void Frame() {
        ui.world.Tick(1.0 / 60.0);
        LayoutNow(*ui.canvasNode);
    }
    // A wrong path fails the test with its name and gives an empty rectangle, so the remaining
    // checks still run.
    static UiRect RectOf(Node& node, const std::string& path) {
        Node* found = node.FindPath(path);
        EXPECT_TRUE(found) << path;
        return found ? found->GetComponent<RectTransform>()->ScreenRect() : UiRect{};
    }

    std::string contentRoot;
    test::LogCapture log;
    test::UiWorld ui;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
};

TEST_F(KitTemplates, TheBarFillsToItsValueAndTheTabsCopyTheirButtonAlongARow) {
    Node& bar = Make("kit/progress_bar");
    Frame();
    auto* progress = bar.GetComponent<BaseProgressBar>();
    ASSERT_TRUE(progress);
    progress->SetValue(0.25f);
    Frame();
    const float area = RectOf(bar, "FillArea").Width();
    // With a zero-width area both fill checks would pass for a bar that never moved, so the test
    // stops here instead.
    ASSERT_GT(area, 0.0f);
    EXPECT_NEAR(RectOf(bar, "FillArea/Fill").Width(), area * 0.25f, 1.0f);
    progress->SetValue(1.0f);
    Frame();
    EXPECT_NEAR(RectOf(bar, "FillArea/Fill").Width(), area, 1.0f);

    Node& tabs = Make("kit/tabs");
    for (int i = 0; i < 3; ++i) {
        // The pages have to be there before Init, which brings the number of buttons up to the
        // number of pages: three here.
        Node& page = tabs.FindDescendant("Pages")->CreateChild("Page" + std::to_string(i));
        page.AddComponent<RectTransform>();
        page.AddComponent<TabContentGUI>();
    }
    auto* control = tabs.GetComponent<TabsGUI>();
    ASSERT_TRUE(control);
    control->Init(true);
    Frame();
    ASSERT_EQ(control->Buttons().size(), 3u);
    // Starts far to the left so the first button passes; after that a button may begin no further
    // left than the previous one's right edge.
    float right = -1e9f;
    for (const Ref<TabButtonGUI>& button : control->Buttons()) {
        EXPECT_EQ(button->Text(), "tab");  // captioned through the template's own label
        const UiRect placed = button->GetNode().GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GE(placed.min.x, right) << "the copies stand side by side, not on one another";
        right = placed.max.x;
    }
    EXPECT_TRUE(control->Contents()[0]->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(control->Contents()[1]->GetNode().ActiveInHierarchy());
    // The text after the expectation is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(KitTemplates, BadgesStayHiddenUntilThereIsSomethingToShow) {
    Node& badge = Make("kit/badge");
    Node& timer = Make("kit/timer_badge");
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_FALSE(timer.ActiveSelf());

    badge.GetComponent<BadgeNotification>()->Redraw(3);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(badge.FindDescendant("Count")->GetComponent<Label>()->Text(), "3");
    badge.GetComponent<BadgeNotification>()->Redraw(0);
    EXPECT_FALSE(badge.ActiveSelf());

    auto* countdown = timer.GetComponent<BadgeNotificationTimer>();
    countdown->UpdateLeftTime(45);
    EXPECT_TRUE(timer.ActiveSelf());
    // Only that some text reached the template's Time label is checked, not its wording.
    EXPECT_FALSE(timer.FindDescendant("Time")->GetComponent<Label>()->Text().empty());
    countdown->UpdateLeftTime(0);
    EXPECT_FALSE(timer.ActiveSelf());
}

TEST_F(KitTemplates, EachColouredEffectIsHiddenUntilPlayedAndThenThrowsItsStars) {
    const struct {
        const char* name;
        ColoredParticles::ParticlesColor color;
    } cases[] = {{"kit/particles_yellow", ColoredParticles::ParticlesColor::Yellow},
                 {"kit/particles_blue", ColoredParticles::ParticlesColor::Blue},
                 {"kit/particles_green", ColoredParticles::ParticlesColor::Green}};
    for (const auto& c : cases) {
        Node& node = Make(c.name);
        auto* effect = node.GetComponent<ColoredParticles>();
        ASSERT_TRUE(effect) << c.name;
        EXPECT_EQ(effect->Color(), c.color) << c.name;
        EXPECT_FALSE(node.ActiveSelf()) << c.name;
        effect->Play();
        auto* emitter = node.GetComponent<ParticleEmitter>();
        ASSERT_TRUE(emitter && emitter->Settings()) << c.name << " has its effect file";
        // The emitter is advanced directly by a single frame, so more than 10 particles means the
        // effect bursts at once rather than building up.
        emitter->Advance(1.0f / 60.0f);
        EXPECT_TRUE(node.ActiveSelf()) << c.name;
        EXPECT_GT(emitter->ParticleCount(), 10u) << c.name;
    }
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

}  // namespace
}  // namespace vh
