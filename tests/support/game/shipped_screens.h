#pragma once

#include <string>

#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/custom_gui_anim.h"
#include "presentation/gui/game_gui.h"
#include "presentation/scenes/scene_type.h"

namespace vh::test {

/// Screens made from the shipped catalogue in a test world: the window registry emptied, the manual tween clock on
/// this world, every screen counted as one of `scene`'s, and the catalogue's templates built from `templates`.
inline void UseShippedCatalogue(World& world, TemplateLibrary& templates, SceneType scene) {
    GameGUI::Reset();
    TweenClock::ResetAll();
    TweenClock::Install(world);
    GameGUI::SceneNameOf = [scene](const Node&) { return SceneTypeToName(scene); };
    Prefabs::Install(&world, &templates);
    Prefabs::Init(std::string(VH_SOURCE_DIR) + "/assets/catalogue");
}

/// A screens root as the scenes carry it: a full canvas with the default window animation. The caller adds its
/// screens below it, then `GameGUI` and `GameGUI::InitRoots()`. A screen canvas learns the screen from the
/// world's event system, so a world without one gets the scenes' own at 1280x720.
inline Node& AddScreensRoot(World& world, const std::string& name) {
    if (UiSystem::Of(world) == nullptr) {
        world.CreateRoot("EventSystem").AddComponent<UiSystem>().SetScreenSize({1280.0f, 720.0f});
    }
    Node& root = world.CreateRoot(name);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    root.AddComponent<ScaleGuiAnim>();
    return root;
}

}  // namespace vh::test
