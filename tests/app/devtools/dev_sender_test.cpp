// The developer sender, reached as a tester reaches it: three presses on the loading screen's hidden button, in the
// whole game started in-process.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/devtools/dev_tools_model.h"
#include "app/loading/loader_model.h"
#include "app/save/game_save.h"
#include "app/shell/game_shell.h"
#include "base/signal.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "engine/scene/node.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/game_gui.h"
#include "school_screens/dev/dev_sender_ui.h"
#include "school_screens/loading/loading_ui.h"
#include "support/engine/temp_folder.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class DevSender : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        shell = GameShell::Start({.assets = std::string(VH_SOURCE_DIR) + "/assets",
                                  .dataDir = folder.Path(),
                                  .systemLanguage = "en",
                                  .switches = {}},
                                 &error);
        ASSERT_TRUE(shell) << error;
        // A fresh school's tutorial keeps the loading screen up once loading has finished.
        for (int frame = 0; frame < 200; ++frame) {
            shell->Frame();
            const auto loader = Models::Get<LoaderModel>();
            if (loader && loader->State() == LoaderState::Finished) {
                break;
            }
        }
        loading = GameGUI::GetBeforeInit<LoadingUI>();
        ASSERT_TRUE(loading && loading->IsOpened());
        Node* hidden = loading->GetNode().FindChild("HiddenSendLog");
        hiddenButton = hidden ? hidden->GetComponent<BaseButton>() : nullptr;
        ASSERT_TRUE(hiddenButton);
        sender = GameGUI::GetBeforeInit<DevSenderUI>();
        ASSERT_TRUE(sender);
    }

    void TearDown() override {
        shell.reset();
        ResetStaticState();
        GameGUI::Reset();
    }

    /// Presses the hidden button through its click, as a tap does, then lets a frame pass.
    void PressHidden(int times) {
        for (int press = 0; press < times; ++press) {
            hiddenButton->SimulateClick();
            shell->Frame();
        }
    }

    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            shell->Frame();
        }
    }

    test::TempFolder folder;
    test::LogCapture log;
    std::unique_ptr<GameShell> shell;
    LoadingUI* loading = nullptr;
    BaseButton* hiddenButton = nullptr;
    DevSenderUI* sender = nullptr;
};

TEST_F(DevSender, TheThirdHiddenPressOpensItInFrontAndReopeningTheLoadingScreenRestartsTheCount) {
    PressHidden(2);
    EXPECT_FALSE(sender->IsOpened());

    // Closed and opened again, the loading screen forgets the two presses: the next one is a first press.
    loading->Close();
    RunFrames(30);
    loading->Open();
    PressHidden(2);
    EXPECT_FALSE(sender->IsOpened());
    PressHidden(1);
    ASSERT_TRUE(sender->IsOpened());
    // In front of its siblings, the loading screen among them, so that it shows over it.
    Node* parent = sender->GetNode().Parent();
    ASSERT_TRUE(parent);
    EXPECT_EQ(&parent->Child(parent->ChildCount() - 1), &sender->GetNode());
    EXPECT_EQ(loading->GetNode().Parent(), parent);

    // The count starts again after an opening: closed, the sender needs three more presses.
    sender->Close();
    RunFrames(30);
    PressHidden(2);
    EXPECT_FALSE(sender->IsOpened());
    PressHidden(1);
    EXPECT_TRUE(sender->IsOpened());
    EXPECT_EQ(log.CountStartingWith("[Error]"), 0u);
    EXPECT_EQ(log.CountStartingWith("[Warning]"), 0u);
}

TEST_F(DevSender, EachButtonSendsItsFileAndClosesTheSender) {
    const auto devTools = Models::Get<DevToolsModel>();
    ASSERT_TRUE(devTools);
    EXPECT_EQ(devTools->LogPath(), folder.File("logs.txt"));
    const std::string saved = shell->Prefs().GetText(GameSave::kMeta);
    ASSERT_FALSE(saved.empty());  // the loader saved the fresh school

    struct Case {
        const char* name;
        BaseButton* (DevSenderUI::*button)() const;
        Signal<>& pressed;
        bool exportsSave;
    };
    const Case cases[] = {
        {"send log", &DevSenderUI::SendLogButton, DevSenderUI::SendLogPressed, false},
        {"send save", &DevSenderUI::SendSaveButton, DevSenderUI::SendSavePressed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder.File("save.json"));
        PressHidden(3);
        ASSERT_TRUE(sender->IsOpened());
        int raised = 0;
        bool openWhenRaised = false;
        ScopedConnection watch = c.pressed.Connect([&] {
            ++raised;
            openWhenRaised = sender->IsOpened();
        });
        BaseButton* button = (sender->*c.button)();
        ASSERT_TRUE(button);
        button->SimulateClick();
        RunFrames(30);  // the closing animation
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(openWhenRaised);  // the action runs first, then the window closes
        EXPECT_TRUE(sender->IsClosed());
        EXPECT_FALSE(sender->GetNode().ActiveSelf());
        // Only the save button exports the save, and it exports it whole.
        ASSERT_EQ(std::filesystem::exists(folder.File("save.json")), c.exportsSave);
        if (c.exportsSave) {
            EXPECT_EQ(folder.Read("save.json"), saved);
        }
    }
    EXPECT_EQ(log.CountStartingWith("[Error]"), 0u);
}

}  // namespace
}  // namespace vh
