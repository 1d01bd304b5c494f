/*
 * Builds a small dialog by hand, registers it with the GUI, and checks how the copies opened from
 * it take their texts, run their callbacks and disappear. The registered dialog stays closed and
 * serves as the template, while open copies are kept in a static list whose order decides which
 * one hears the Return key. Callbacks write into local vectors, which shows both whether they ran
 * and how many dialogs were open at that moment. Closing takes a copy off the list at once, but
 * its node goes only in a later world tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/static_state.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/close_window_button.h"
#include "presentation/gui/game_gui.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // The list of open dialogs and the GUI registry are static, so they are cleared on the way
        // in as well as in TearDown; a leftover dialog would upset the counts and the question of
        // which one is on top.
        ResetStaticState();
        GameGUI::Reset();
        TweenClock::ResetAll();
        // The registered dialog, as the Meta scene's root carries it.
        Node& root = world.CreateRoot("Meta UI");
        root.AddComponent<RectTransform>();
        Node& node = root.CreateChild("Dialog");
        node.AddComponent<RectTransform>();
        Node& title = node.CreateChild("Title");
        title.AddComponent<Label>();
        Node& content = node.CreateChild("Content");
        content.AddComponent<Label>();
        Node& option = node.CreateChild("Option");
        option.AddComponent<Button>();
        option.AddComponent<DialogButton>();
        option.CreateChild("Caption").AddComponent<Label>();
        Node& close = node.CreateChild("Close");
        close.AddComponent<Button>();
        close.AddComponent<CloseWindowButton>();
        auto& dialog = node.AddComponent<DialogGUI>();
        // No prefab fills these references here, so they are set by hand before the dialog is
        // registered and copied.
        dialog._title = Ref<Label>(title.GetComponent<Label>());
        dialog._content = Ref<Label>(content.GetComponent<Label>());
        dialog._optionTemplate = Ref<DialogButton>(option.GetComponent<DialogButton>());
        root.AddComponent<GameGUI>();
        GameGUI::InitRoots();
        // Stands in for the keyboard: a key counts as down for as long as pressedKey names it, on
        // every update and not just once. The empty initial value matches no named key.
        BaseButton::KeyWentDown = [this](std::string_view key) { return key == pressedKey; };
    }
    void TearDown() override {
        // The hook captures this fixture and must not outlive it.
        BaseButton::KeyWentDown = nullptr;
        GameGUI::Reset();
        TweenClock::ResetAll();
        ResetStaticState();
    }

    // Passing false leaves out inactive nodes, so an option template with nothing to show is not
    // counted. The order is that of the children, which lets the tests address options by index.
    static std::vector<DialogButton*> Options(DialogGUI& dialog) {
        std::vector<DialogButton*> options;
        for (DialogButton* button : dialog.GetNode().GetComponentsInChildren<DialogButton>(false)) {
            options.push_back(button);
        }
        return options;
    }

    World world;
    test::LogCapture log;
    std::string pressedKey;
};

TEST_F(Dialogs, OptionsOfAnOpenFormRunBeforeTheDialogGoesAndReturnFiresTheFirstWhileOnTop) {
    const std::size_t objectsBefore = world.NodeCount();
    std::vector<std::string> ran;
    DialogGUI* dialog = GameGUI::OpenDialog(
        "Title", "Content",
        {{"First", [&] { ran.push_back("first: " + std::to_string(DialogGUI::OpenedDialogs().size())); }},
         {"Second", [&] { ran.push_back("second"); }},
         {"Third", [&] { ran.push_back("third"); }}});
    ASSERT_TRUE(dialog);
    EXPECT_NE(dialog, GameGUI::Get<DialogGUI>());  // a copy; the registered one stays a template
    EXPECT_TRUE(GameGUI::Get<DialogGUI>()->IsClosed());
    const auto options = Options(*dialog);
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[0]->Caption(), "First");  // the template itself comes first
    EXPECT_EQ(options[1]->Caption(), "Second");
    EXPECT_EQ(options[2]->Caption(), "Third");

    // A second, empty dialog covers the first, which must then ignore Return although it is
    // updated directly.
    DialogGUI* above = GameGUI::OpenDialog();
    pressedKey = "Return";
    dialog->UpdateMe(1.0f / 60);  // not on top: nothing
    EXPECT_TRUE(ran.empty());
    above->CloseAndDestroy();
    // The key is still held, so the same update now fires the first option, since nothing covers
    // the dialog any more.
    dialog->UpdateMe(1.0f / 60);
    EXPECT_EQ(ran, (std::vector<std::string>{"first: 1"}));  // ran while its dialog was still open
    EXPECT_TRUE(DialogGUI::OpenedDialogs().empty());
    world.Tick(1.0 / 60);  // the copies go at the end of the frame
    EXPECT_EQ(world.NodeCount(), objectsBefore);
}

// The opposite order to the options passed to OpenDialog: here the dialog leaves the list first,
// so the callback sees 0 open dialogs and may open another without finding this one beneath it.
TEST_F(Dialogs, AnAddedOptionClosesItsDialogBeforeItsCallback) {
    std::vector<std::size_t> openWhenCalled;
    DialogGUI* dialog = GameGUI::OpenDialogYesNo(
        Token::no_place_for_room, [&] { openWhenCalled.push_back(DialogGUI::OpenedDialogs().size()); }, {});
    ASSERT_TRUE(dialog);
    const auto options = Options(*dialog);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0]->Caption(), "yes");  // no texts loaded: the token itself
    options[0]->SimulateClick();
    EXPECT_EQ(openWhenCalled, (std::vector<std::size_t>{0}));
}

TEST_F(Dialogs, WithoutOptionsOnlyTheCloseButtonEndsADialogAndRunsNothingThenItsCopyGoes) {
    const std::size_t objectsBefore = world.NodeCount();
    DialogGUI* dialog = GameGUI::OpenDialog("", "", {});
    EXPECT_TRUE(Options(*dialog).empty());
    // The Ref turns false once the node is destroyed, which the raw pointer cannot tell; after the
    // loop only the Ref may be used.
    const Ref<DialogGUI> copy(dialog);
    dialog->CloseButton()->SimulateClick();
    EXPECT_TRUE(dialog->IsClosed());
    EXPECT_TRUE(DialogGUI::OpenedDialogs().empty());
    // Closed by hand, the copy still goes once its closing animation is over, or every such dialog would stay.
    for (int frame = 0; frame < 120 && copy; ++frame) {
        // The closing animation runs on the default tween clock, which is advanced by hand before
        // each tick. The loop ends as soon as the copy is gone, and 120 frames (2 s) keep a copy
        // that never goes from hanging the test.
        TweenClock::Default().Advance(1.0f / 60, 1.0f / 60);
        world.Tick(1.0 / 60);
    }
    EXPECT_FALSE(copy);
    EXPECT_EQ(world.NodeCount(), objectsBefore);
    EXPECT_NE(GameGUI::Get<DialogGUI>(), nullptr);  // the template stays
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST_F(Dialogs, TheRegistrysTokenAndTextFormsFillAFreshCopyEach) {
    std::vector<std::string> ran;
    // Token forms: the texts are the localized tokens (the tokens themselves while no texts are loaded).
    DialogGUI* tokens = GameGUI::OpenDialog(Token::no_place_for_room, {{Token::ok, [&] { ran.push_back("ok"); }},
                                                                       {Token::stop, [&] { ran.push_back("stop"); }}});
    ASSERT_TRUE(tokens);
    EXPECT_EQ(tokens->_content->Text(), "no_place_for_room");
    auto options = Options(*tokens);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0]->Caption(), "ok");
    EXPECT_EQ(options[1]->Caption(), "stop");

    DialogGUI* yesNo = GameGUI::OpenDialogYesNo(Token::cant_build, [&] { ran.push_back("yes"); }, {});
    ASSERT_TRUE(yesNo);
    // The first dialog is still open, so a second request must make a new copy and not refill the
    // one on show.
    EXPECT_NE(yesNo, tokens);
    EXPECT_EQ(yesNo->_content->Text(), "cant_build");
    EXPECT_EQ(Options(*yesNo).size(), 2u);

    // The text form with a title takes the localized yes and no as an Open form's pairs: Return fires the first.
    DialogGUI* titled = GameGUI::OpenDialogYesNo("Title", "Content", [&] { ran.push_back("titled yes"); }, {});
    ASSERT_TRUE(titled);
    EXPECT_TRUE(titled->_title->GetNode().ActiveSelf());
    EXPECT_EQ(titled->_title->Text(), "Title");
    options = Options(*titled);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0]->Caption(), "yes");
    EXPECT_EQ(options[1]->Caption(), "no");
    pressedKey = "Return";
    // This is the latest dialog opened and so the one on top, which lets Return reach it while the
    // two before it stay open.
    titled->UpdateMe(1.0f / 60);
    // The exact comparison also proves that none of the callbacks of the two dialogs underneath
    // ran.
    EXPECT_EQ(ran, std::vector<std::string>{"titled yes"});

    DialogGUI* ok = GameGUI::OpenDialogOk("cant_build", {});
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->_content->Text(), "cant_build");
    ASSERT_EQ(Options(*ok).size(), 1u);
    EXPECT_EQ(Options(*ok)[0]->Caption(), "ok");
    // Four copies were opened and one has closed, leaving the token dialog, the untitled yes/no
    // and this last one.
    EXPECT_EQ(DialogGUI::OpenedDialogs().size(), 3u);  // the titled one went with its option
    EXPECT_TRUE(GameGUI::Get<DialogGUI>()->IsClosed());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace vh
