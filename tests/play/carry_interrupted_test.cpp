// A student carried by a touch that does not end as a plain release: the platform cancels it, the finger leaves the
// window, a second finger joins, the game loses focus. Whatever happens, nothing of the carry may stay behind: no
// carried unit or copy, no camera window or floating target, no flag that ignores later touches.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/drive/game_drive_host.h"
#include "app/shell/game_shell.h"
#include "core/framework/models.h"
#include "engine/input/input_collector.h"
#include "engine/scene/node.h"
#include "presentation/camera/game_camera.h"
#include "school_client/components/drag_container.h"
#include "school_client/components/unit_dragging_component.h"
#include "school_client/model/meta_model.h"
#include "support/engine/temp_folder.h"
#include "support/game/driven_game.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class CarryInterrupted : public ::testing::Test {
protected:
    void SetUp() override {
        // Started once and reopened, so that no welcome of a new game covers the school.
        {
            test::DrivenGame first(folder.Path());
            (void)first.Send("step 1");
            first.Quit();
        }
        game = std::make_unique<test::DrivenGame>(folder.Path());
        ASSERT_TRUE(game->Running());
        shell = &game->Shell();
        host = &game->Host();
        host->RunFrames(120);
        meta = Models::Get<MetaModel>();
        ASSERT_NE(meta, nullptr);
        dragging = meta->Get<UnitDraggingComponent>();
        ASSERT_NE(dragging, nullptr);
        (void)shell->TakeErrors();
    }
    void TearDown() override {
        meta.reset();
        dragging.reset();
        game.reset();
    }

    /// The centre of a unit on screen, away from the screen's edges.
    [[nodiscard]] std::optional<std::array<float, 2>> SomeUnit() {
        for (const auto& unit : host->Look().units) {
            const float x = unit.rect[0] + unit.rect[2] * 0.5f;
            const float y = unit.rect[1] + unit.rect[3] * 0.5f;
            if (x > 100 && x < 1180 && y > 100 && y < 620) {
                return std::array<float, 2>{x, y};
            }
        }
        return std::nullopt;
    }

    /// Picks the unit at the point up and holds it there past the click time.
    void PickUp(std::array<float, 2> at) {
        host->FingerDown(0, at[0], at[1]);
        host->RunFrames(1);
        host->RunFrames(15);
        host->FingerMove(0, at[0] + 60, at[1]);
        host->RunFrames(5);
    }

    /// Fails with the case's name on anything the carry left behind.
    void ExpectNothingCarried(const std::string& why, MetaFlag flagsBefore) {
        EXPECT_FALSE(meta->HasFlag(MetaFlag::DraggingUnit)) << why;
        EXPECT_EQ(dragging->DraggingUnit.Get(), nullptr) << why;
        EXPECT_EQ(dragging->OverlappedRoom.Get(), nullptr) << why;
        if (const DragContainer* container = dragging->Container.Get()) {
            EXPECT_FALSE(container->GetNode().ActiveSelf()) << why << ": the carried copy still shows";
        }
        EXPECT_EQ(GameCamera::CamWindow(), glm::vec2(0.0f)) << why << ": the camera window stays";
        EXPECT_EQ(GameCamera::Target(), GameCamera::Transform()) << why << ": the floating target is followed";
        // Two fingers make a pinch once the carry is void, and a pinch may zoom into the close view: that flag is
        // the camera's, and it must only agree with where the camera is.
        const MetaFlag ofTheCamera = MetaFlag::CloseView;
        EXPECT_EQ(meta->Flags & ~ofTheCamera, flagsBefore & ~ofTheCamera) << why;
        EXPECT_EQ(meta->HasFlag(MetaFlag::CloseView), GameCamera::Z() > GameCamera::CloseViewZ()) << why;
        const auto errors = shell->TakeErrors();
        EXPECT_TRUE(errors.empty()) << why << ": " << (errors.empty() ? "" : errors.front());
    }

    test::TempFolder folder;
    test::LogCapture log;
    std::unique_ptr<test::DrivenGame> game;
    GameShell* shell = nullptr;
    GameDriveHost* host = nullptr;
    std::shared_ptr<MetaModel> meta;
    std::shared_ptr<UnitDraggingComponent> dragging;
};

TEST_F(CarryInterrupted, ALostOrCrowdedTouchLeavesNothingCarriedAndTheSceneAnswersTheNextDrag) {
    const struct {
        const char* why;
        std::function<void(GameDriveHost&, GameShell&)> interrupt;
    } cases[] = {
        {"the platform cancels the touch",
         [](GameDriveHost& host, GameShell& shell) {
             shell.Runtime().Input().TouchCancel(0);
             host.RunFrames(2);
         }},
        {"the finger leaves the window and lifts there",
         [](GameDriveHost& host, GameShell&) {
             host.FingerMove(0, -40, 300);
             host.RunFrames(3);
             host.FingerMove(0, 640, 760);
             host.RunFrames(3);
             host.FingerUp(0);
             host.RunFrames(2);
         }},
        {"a second finger joins, then both lift",
         [](GameDriveHost& host, GameShell&) {
             host.FingerDown(1, 900, 200);
             host.RunFrames(2);
             host.FingerMove(1, 960, 240);
             host.FingerMove(0, 500, 400);
             host.RunFrames(3);
             host.FingerUp(0);
             host.RunFrames(1);
             host.FingerUp(1);
             host.RunFrames(2);
         }},
        {"the second finger lifts first",
         [](GameDriveHost& host, GameShell&) {
             host.FingerDown(1, 300, 500);
             host.RunFrames(3);
             host.FingerUp(1);
             host.RunFrames(3);
             host.FingerUp(0);
             host.RunFrames(2);
         }},
        {"the game loses focus mid-carry",
         [](GameDriveHost& host, GameShell&) {
             host.Away(5);
             host.RunFrames(2);
             host.FingerUp(0);
             host.RunFrames(2);
         }},
    };
    float direction = -1.0f;
    for (const auto& c : cases) {
        const auto at = SomeUnit();
        ASSERT_TRUE(at.has_value()) << c.why << ": no unit on screen";
        const MetaFlag before = meta->Flags;
        PickUp(*at);
        ASSERT_TRUE(meta->HasFlag(MetaFlag::DraggingUnit)) << c.why << ": the unit was not picked up";
        c.interrupt(*host, *shell);
        host->RunFrames(90);  // the camera settles and any tween of the carry ends
        ExpectNothingCarried(c.why, before);

        // The scene answers a plain drag again: the camera moves with it (to and fro, clear of its bounds). A case
        // with two fingers may have pinched the view out to the whole school, where a drag has nothing more to
        // show, so the view is brought in a little first.
        host->Wheel(4);
        host->RunFrames(30);
        const glm::vec3 camera = GameCamera::Transform()->LocalPosition();
        host->FingerDown(0, 640, 80);
        host->RunFrames(1);
        for (int step = 1; step <= 6; ++step) {
            host->FingerMove(0, 640 + direction * 40.0f * static_cast<float>(step), 80);
            host->RunFrames(1);
        }
        host->FingerUp(0);
        host->RunFrames(60);
        EXPECT_NE(GameCamera::Transform()->LocalPosition(), camera) << c.why << ": the camera no longer drags";
        direction = -direction;
        ExpectNothingCarried(c.why, before);
    }
}

}  // namespace
}  // namespace vh
