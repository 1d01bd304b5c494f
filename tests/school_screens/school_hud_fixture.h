#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "presentation/catalogue/pool.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/custom_gui_anim.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_screens.h"
#include "school_client/school_client_fixture.h"
#include "school_screens/bubbles/notification_bubbles.h"
#include "school_screens/hud/meta_hud.h"

namespace vh::test {

/// A started school on the shipped balance under the shipped HUD, its currency row and the screens over it, made
/// from their templates under the school's UI root as the school scene makes them, at 1280x720. Tweens step on the
/// manual clock, as the game's own update steps them.
class SchoolHudTest : public SchoolClientTest {
protected:
    void SetUp() override {
        GameGUI::Reset();
        TweenClock::ResetAll();
        GameGUI::SceneNameOf = [](const Node&) { return SceneTypeToName(SceneType::Meta); };
        Prefabs::Install(&world, &templates);
        Prefabs::Init(std::string(VH_SOURCE_DIR) + "/assets/catalogue");
        Pool::Install(&world);
        world.CreateRoot("EventSystem").AddComponent<UiSystem>().SetScreenSize({1280.0f, 720.0f});
        StartSchool();
        Node& root = world.CreateRoot("Meta UI");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        root.AddComponent<ScaleGuiAnim>();
        for (const char* screen : {"screens/hud", "screens/currencies", "screens/resource_bubbles"}) {
            ASSERT_NE(templates.Instantiate(world, screen, &root), nullptr) << screen;
        }
        // The floating numbers, without their animation's clip file.
        Node& bubbles = root.CreateChild("NotificationBubbles");
        bubbles.AddComponent<RectTransform>();
        Node& bubble = bubbles.CreateChild("Bubble");
        bubble.AddComponent<RectTransform>();
        bubble.AddComponent<NotificationBubbleUI>()._text =
            Ref<Label>(&bubble.CreateChild("Text").AddComponent<Label>());
        bubbles.AddComponent<NotificationBubbles>();
        root.AddComponent<GameGUI>();
        GameGUI::InitRoots();
        hud = GameGUI::Get<MetaHUD>();
        ASSERT_NE(hud, nullptr);
        MetaHUD::ConnectScreens();
        MetaScreens::Current().hudIsTop = [this] { return hudIsTop; };
        hud->Open();
        hud->Redraw(false);
    }
    void TearDown() override {
        GameGUI::Reset();
        GameGUI::SceneNameOf = nullptr;
        Prefabs::Reset();
        TweenClock::ResetAll();
    }

    /// Steps the manual clock frame by frame, as the game's update does.
    void Count(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            TweenClock::Manual().Advance(1.0f / 60.0f, 1.0f / 60.0f);
        }
    }
    /// What the school does on a currency change while its scene is shown.
    static void CurrencyChanged() { MetaScreens::Current().redrawHudCurrency(true); }
    MetaHUDCurrency& Counter(CurrencyType type) {
        MetaHUDCurrency* counter = hud->GetCurrencyView(type);
        EXPECT_NE(counter, nullptr) << EnumName(type);
        return *counter;
    }

    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    MetaHUD* hud = nullptr;
};

}  // namespace vh::test
