#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/framework/static_state.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/game_gui.h"
#include "presentation/settings/game_settings.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

/// A button whose clicks on clear pixels are dropped, as a round or ragged button is authored.
class RaggedButton final : public ComponentOf<RaggedButton, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "RaggedButton";
    void IgnoreClearPixels() { _ignoreTransparentPixel = true; }
};

/// A 2x2 picture, rows from the top: [clear, opaque], [opaque, opaque].
SpriteHandle ClearTopLeft() {
    std::vector<uint8_t> rgba(2 * 2 * 4, 255);
    rgba[3] = 0;
    return Sprite::WholeTexture("ragged", std::make_shared<Texture>("ragged", 2, 2, std::move(rgba)));
}

class ClearPixels : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticState();
        GameGUI::Reset();
        GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
        // 200 by 100 canvas units in the middle of a 1280x720 screen: 100 by 50 pixels, 590..690 by 335..385 up from
        // the bottom, with the pivot in the middle so a reading from the pivot would go wrong on the left and bottom.
        RectTransform& rect = ui.Element(*ui.canvasNode, "Round", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                         {0.0f, 0.0f}, {200.0f, 100.0f});
        node = &rect.GetNode();
        image = &node->AddComponent<UiImage>();
        node->AddComponent<Button>();
        button = &node->AddComponent<RaggedButton>();
        button->SetListener([this] { ++clicks; });
    }
    void TearDown() override {
        GameGUI::Reset();
        ResetStaticState();
        GameSettings::Reset();
    }

    test::UiWorld ui;
    test::LogCapture log;
    Node* node = nullptr;
    UiImage* image = nullptr;
    RaggedButton* button = nullptr;
    int clicks = 0;
};

TEST_F(ClearPixels, ATapOnAClearPixelOfTheButtonsOwnPictureIsDropped) {
    image->SetSprite(ClearTopLeft());
    button->IgnoreClearPixels();
    struct Case {
        glm::vec2 screen;
        int clicksAfter;
    };
    const std::vector<Case> cases = {
        {{615.0f, 375.0f}, 0},  // top left: clear (screen points go up from the bottom left)
        {{665.0f, 375.0f}, 1},  // top right
        {{615.0f, 345.0f}, 2},  // bottom left
        {{665.0f, 345.0f}, 3},  // bottom right
    };
    for (const Case& c : cases) {
        ui.Tap(c.screen);
        EXPECT_EQ(clicks, c.clicksAfter) << c.screen.x << "," << c.screen.y;
    }

    // The picture read by the first test answers later ones, even after the sprite changed.
    image->SetSprite(
        Sprite::WholeTexture("solid", std::make_shared<Texture>("solid", 1, 1, std::vector<uint8_t>(4, 255))));
    ui.Tap({615.0f, 375.0f});
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ClearPixels, WithoutTheFlagOrWithoutReadablePixelsEveryTapClicks) {
    image->SetSprite(ClearTopLeft());
    ui.Tap({615.0f, 375.0f});
    EXPECT_EQ(clicks, 1);  // the flag is off

    RectTransform& plainRect =
        ui.Element(*ui.canvasNode, "Plain", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {200.0f, 200.0f});
    plainRect.GetNode().AddComponent<UiImage>();  // a plain rectangle: no picture to read
    plainRect.GetNode().AddComponent<Button>();
    auto& plain = plainRect.GetNode().AddComponent<RaggedButton>();
    plain.IgnoreClearPixels();
    int plainClicks = 0;
    plain.SetListener([&] { ++plainClicks; });
    ui.Tap({50.0f, 50.0f});
    EXPECT_EQ(plainClicks, 1);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Error]: Image: Plain is not readable"}));
}

}  // namespace
}  // namespace vh
