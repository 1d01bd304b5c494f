#pragma once

#include <string>

#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_client/school_client_fixture.h"
#include "support/game/shipped_screens.h"

namespace vh::test {

/// A started school on the shipped balance with the school's screens made from the shipped catalogue under the
/// Meta root; everything the screens registered goes again after the test.
class SchoolScreensTest : public SchoolClientTest {
protected:
    void SetUp() override {
        UseShippedCatalogue(world, templates, SceneType::Meta);
        Node& root = AddScreensRoot(world, "Meta UI");
        root.AddComponent<GameGUI>();
        GameGUI::InitRoots();
        StartSchool();
    }
    void TearDown() override {
        GameGUI::Reset();
        GameGUI::SceneNameOf = nullptr;
        Prefabs::Reset();
        TweenClock::ResetAll();
    }

    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
};

}  // namespace vh::test
