// The overlay over a room: it opens with its first indicator and closes with its last, the icon plate gives its frame
// to the selection frame, and the resource icon keeps the currency it shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/template_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "school_screens/overlays/room_icon_back.h"
#include "school_screens/overlays/room_worldspace_ui.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

using StateFlag = RoomWorldspaceUI::StateFlag;

// One overlay made from its shipped template under a bare root node. No test ticks the world, so
// opening, closing and changes of the indicators must take effect within the call itself.
class RoomOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Node* node = templates.Instantiate(world, "overlays/room_worldspace_ui", &world.CreateRoot("Room"));
        ASSERT_NE(node, nullptr);
        overlay = node->GetComponent<RoomWorldspaceUI>();
        ASSERT_NE(overlay, nullptr);
        overlay->Init();
        ASSERT_NE(overlay->IconBack(), nullptr);
        ASSERT_NE(overlay->Icon(), nullptr);
    }
    // Reads the part's own switch and not its parents', so a hidden part can be told from a part
    // that is shown inside a closed overlay.
    [[nodiscard]] bool Shown(const Component* part) const { return part->GetNode().ActiveSelf(); }
    [[nodiscard]] std::string IconSprite() const { return overlay->Icon()->SpriteName(); }

    // Declared first, so the capture starts before the world and the templates exist and ends
    // after they are gone.
    test::LogCapture log;
    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    RoomWorldspaceUI* overlay = nullptr;
};

TEST_F(RoomOverlayTest, OpensWithTheFirstIndicatorAndClosesWithTheLast) {
    EXPECT_TRUE(overlay->IsClosed());
    EXPECT_FALSE(overlay->GetNode().ActiveSelf());
    // Two indicators go up, so that taking one down can be told from taking down the last.
    overlay->ChangeUpgradeIndicatorState(true);
    overlay->ShowDragToTrainTip("");
    EXPECT_TRUE(overlay->IsOpened());
    EXPECT_TRUE(overlay->HasFlag(StateFlag::ShowingUpgradeAvailable));
    EXPECT_TRUE(overlay->HasFlag(StateFlag::ShowingDragToTrainTip));

    overlay->ChangeArrowState(false);  // an indicator not shown: nothing changes
    overlay->ChangeUpgradeIndicatorState(false);
    EXPECT_TRUE(overlay->IsOpened()) << "the tip still shows";
    overlay->HideDragToTrainTip();
    EXPECT_TRUE(overlay->IsInactive());
    EXPECT_TRUE(overlay->IsClosed());
    // Closing must also switch off each child; one left on would appear again as soon as another
    // indicator opened the overlay.
    for (Node* child : overlay->GetNode().Children()) {
        EXPECT_FALSE(child->ActiveSelf()) << child->Name();
    }

    overlay->ShowResourceIcon(CurrencyType::None, false);
    EXPECT_TRUE(overlay->IsClosed()) << "hiding an icon that is not shown leaves the overlay closed";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RoomOverlayTest, TheSelectionFrameTakesThePlatesFrameInItsThreeColours) {
    overlay->ShowSelectionFrame(RoomOverlay::Frame::Correct);
    // The colour is copied, because the same frame image is recoloured by the next call.
    const Color correct = overlay->SelectionFrame()->GetColor();
    overlay->ShowSelectionFrame(RoomOverlay::Frame::Wrong);
    const Color wrong = overlay->SelectionFrame()->GetColor();
    overlay->ShowSelectionFrame(RoomOverlay::Frame::Selection);
    // A single channel is enough to tell each pair apart: green for correct and wrong, blue for
    // correct and selection.
    EXPECT_NE(correct.g, wrong.g);
    EXPECT_NE(overlay->SelectionFrame()->GetColor().b, correct.b);

    overlay->ShowResourceIcon(CurrencyType::Soft, false);
    EXPECT_TRUE(Shown(overlay->IconBack()));
    EXPECT_FALSE(overlay->IconBack()->FrameShown()) << "the plate goes without its frame under a selection";
    // Taking the selection away gives the plate its frame back, so one of the two carries a frame
    // while the icon shows.
    overlay->ShowSelectionFrame(RoomOverlay::Frame::None);
    EXPECT_FALSE(Shown(overlay->SelectionFrame()));
    EXPECT_TRUE(overlay->IconBack()->FrameShown());
    EXPECT_TRUE(overlay->IsOpened()) << "the icon still shows";
}

TEST_F(RoomOverlayTest, TheResourceIconKeepsItsCurrencyAndFollowsTheCap) {
    overlay->ShowResourceIcon(CurrencyType::Soft, false);
    EXPECT_TRUE(overlay->IsShowingResourceIcon());
    EXPECT_EQ(IconSprite(), "soft");
    EXPECT_FALSE(overlay->IconBack()->CapReached());

    // The cap mark follows this call even though its currency is not taken over, so the two are
    // handled separately.
    overlay->ShowResourceIcon(CurrencyType::Food, true);
    EXPECT_EQ(IconSprite(), "soft") << "a second currency keeps the first one's icon";
    EXPECT_TRUE(overlay->IconBack()->CapReached());
    overlay->UpdateResourceCapBack(false);
    EXPECT_FALSE(overlay->IconBack()->CapReached());

    // The None currency is the way to hide the icon. It was the only indicator, so the overlay
    // closes with it.
    overlay->ShowResourceIcon(CurrencyType::None, false);
    EXPECT_FALSE(overlay->IsShowingResourceIcon());
    EXPECT_FALSE(Shown(overlay->Icon()));
    EXPECT_TRUE(overlay->IsClosed());

    overlay->ShowResourceIcon(CurrencyType::Builder, false);  // no room yields builders: no picture for them
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
    EXPECT_NE(log.Lines().front().find("No sprite for Builder"), std::string::npos);
    // A failed lookup must leave nothing half shown: no icon counted as showing and no overlay
    // opened for it.
    EXPECT_FALSE(overlay->IsShowingResourceIcon());
    EXPECT_TRUE(overlay->IsClosed());
}

TEST_F(RoomOverlayTest, TheReadyMarkShowsOnAFreshPlateAndTheTipHasItsDefaultText) {
    // Shows and hides a capped icon first, so the plate has been in its cap colour before the
    // ready mark uses the same plate and icon.
    overlay->ShowResourceIcon(CurrencyType::Soft, true);
    overlay->ShowResourceIcon(CurrencyType::None, false);
    overlay->ChangeReadyMarkState(true);
    EXPECT_TRUE(overlay->HasFlag(StateFlag::ShowingReadyMark));
    EXPECT_EQ(IconSprite(), "ready_mark");
    EXPECT_FALSE(overlay->IconBack()->CapReached()) << "the mark's plate starts in its normal colour";
    EXPECT_TRUE(overlay->IconBack()->FrameShown());
    overlay->ChangeReadyMarkState(false);
    EXPECT_FALSE(Shown(overlay->IconBack()));
    EXPECT_TRUE(overlay->IsClosed());

    overlay->ShowDragToTrainTip("");
    // The label is found by its node's name in the template, so renaming that node breaks this
    // lookup.
    const Label* text = overlay->GetNode().FindDescendant("TipText")->GetComponent<Label>();
    EXPECT_EQ(text->Text(), "drag_unit_to_train") << "the default text, by its token (no sheet is loaded here)";
    // The tip is still up here: a second call replaces the text in the same label without hiding
    // the tip first.
    overlay->ShowDragToTrainTip("Train here");
    EXPECT_EQ(text->Text(), "Train here");
}

}  // namespace
}  // namespace vh
