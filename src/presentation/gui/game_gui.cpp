/*
 * Collects the screens, tutorial elements and text presets of each scene's UI root into static
 * tables shared by all roots, and answers lookups from them. Awake fills the tables, Init then
 * initialises the windows found, and the update calls drive only screens that registered for
 * updates. A window asked for by name and not found is copied from its template under the Main
 * scene's root. Entries read as empty once their object is gone, so loops test each one before
 * use. Reset empties the tables for the next run.
 */
#include "presentation/gui/game_gui.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/logging/debug.h"

#include "base/static_reset.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(GameGUI);

// A root whose name contains "Old" returns before joining any table; the second test keeps a
// repeated Awake from listing the same screens twice.
void GameGUI::Awake() {
    // Old copies of a root kept in a scene for reference never take part.
    if (GetNode().Name().find("Old") != std::string::npos ||
        std::ranges::any_of(_roots, [this](const Ref<GameGUI>& root) { return root.Get() == this; })) {
        return;
    }
    // The scene type must be known before InspectChildren, which files the tutorial target under
    // it. With no SceneNameOf set it stays None, and GetSceneRoot cannot find this root by its
    // scene.
    _sceneType = SceneNameOf ? SceneNameToType(SceneNameOf(GetNode())) : SceneType::None;
    _roots.emplace_back(this);
    InspectChildren();
}

// Repeats are not checked for, so a screen registered twice is listed twice. One that is not a
// window is silently left out of the window table.
void GameGUI::Register(BaseGUI& gui, bool asWindow, bool asGui) {
    if (asWindow) {
        if (auto* window = dynamic_cast<BaseWindow*>(&gui)) {
            _allWindows.emplace_back(window);
        }
    }
    if (asGui) {
        _allGuis.emplace_back(&gui);
    }
}

void GameGUI::InspectChildren() {
    const auto screens = GetNode().GetComponentsInChildren<BaseGUI>(true);
    for (BaseGUI* gui : screens) {
        Register(*gui, true, false);
    }
    for (BaseGUI* gui : screens) {
        Register(*gui, false, true);
    }
    for (TutorialElement* element : GetNode().GetComponentsInChildren<TutorialElement>(true)) {
        RegisterTutorialElement(element);
    }
    // Each scene type has one target, so a root of the same scene that wakes later replaces the
    // entry.
    if (TutorialTarget* target = GetNode().GetComponentInChildren<TutorialTarget>(true)) {
        _tutorialTargets[_sceneType] = Ref<TutorialTarget>(target);
        target->Init();
    }
    _textColors.clear();
    _textSizes.clear();
    // Only components on the root's own object are looked at, so presets on children are not
    // picked up.
    for (const auto& component : GetNode().Components()) {
        if (auto* anim = dynamic_cast<CustomGuiAnim*>(component.get())) {
            _customGuiAnims.emplace_back(anim);  // templates only, never played
        } else if (auto* color = dynamic_cast<TextColor*>(component.get())) {
            _textColors.emplace_back(color);
        } else if (auto* size = dynamic_cast<TextSize*>(component.get())) {
            _textSizes.emplace_back(size);
        }
    }
    for (const Ref<TextColor>& color : _textColors) {
        color->UpdateTag();
        _allTextColors.push_back(color);
    }
    _allTextSizes.insert(_allTextSizes.end(), _textSizes.begin(), _textSizes.end());
}

void GameGUI::Init() {
    if (_isInitialized) {
        return;
    }
    // A window's Init may register further windows, and growing the table would invalidate the
    // loop, hence the copy. The table is shared, so the first root to get here initialises the
    // windows of all roots, and the state test lets later roots pass them by.
    const auto windows = _allWindows;
    for (const Ref<BaseWindow>& window : windows) {
        if (window && window->State() == GUIState::NotInitialized) {
            window->Init();
        }
    }
    _isInitialized = true;
}

void GameGUI::InitRoots() {
    const auto roots = _roots;
    for (const Ref<GameGUI>& root : roots) {
        if (root) {
            root->Init();
        }
    }
}

BaseWindow* GameGUI::GetWindow(std::string_view className) {
    // Copies made by Get, Load or this method are listed only here, so this table is searched
    // before another copy is made; windows known only to _allWindows come next.
    for (const Ref<BaseGUI>& gui : _allGuis) {
        if (auto* window = dynamic_cast<BaseWindow*>(gui.Get()); window && window->TypeName() == className) {
            return window;
        }
    }
    for (const Ref<BaseWindow>& window : _allWindows) {
        if (window && window->TypeName() == className) {
            return window.Get();
        }
    }
    // The template is checked before copying, so an unknown or non-window class leaves no stray
    // node behind.
    const Node* prefab = Prefabs::LoadPrefabNode(className);
    if (!prefab || !prefab->GetComponent<BaseWindow>()) {
        return nullptr;
    }
    Node* node = Prefabs::CopyPrefabNode(className, MainSceneUIRoot(), "", true);
    BaseWindow* made = node ? node->GetComponent<BaseWindow>() : nullptr;
    if (!made) {
        return nullptr;
    }
    made->Init();
    // Init has just run, so the copy joins the screens only, as in Get, and CloseAllWindows does
    // not reach it.
    Register(*made, false, true);
    const BaseGUI& gui = *made;
    _cachedGuis[typeid(gui)] = Ref<BaseGUI>(made);  // under its own class, where Get<T> of that class looks
    return made;
}

std::vector<std::string> GameGUI::WindowNames() {
    std::vector<std::string> names;
    for (const Ref<BaseGUI>& gui : _allGuis) {
        if (dynamic_cast<const BaseWindow*>(gui.Get())) {
            names.emplace_back(gui->TypeName());
        }
    }
    for (const Ref<BaseWindow>& window : _allWindows) {
        if (window) {
            names.emplace_back(window->TypeName());
        }
    }
    for (const std::string& className : Prefabs::ClassNames()) {
        const Node* prefab = Prefabs::LoadPrefabNode(className);
        if (prefab && prefab->GetComponent<BaseWindow>()) {
            names.push_back(className);
        }
    }
    // unique drops only neighbouring repeats, so sorting comes first: B, A, B becomes A, B, B and
    // then A, B.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

GameGUI* GameGUI::GetSceneRoot(SceneType sceneType) {
    for (const Ref<GameGUI>& root : _roots) {
        if (root && root->_sceneType == sceneType) {
            return root.Get();
        }
    }
    return nullptr;
}

Node* GameGUI::GetSceneRootTransform(SceneType sceneType) {
    GameGUI* root = GetSceneRoot(sceneType);
    return root ? &root->GetNode() : nullptr;
}

void GameGUI::UpdateMe(float deltaTime) {
    // The count is read again at every step: a screen may open or close others meanwhile.
    for (std::size_t i = 0; i < _updatableGuis.size(); ++i) {
        if (BaseGUI* gui = _updatableGuis[i].Get()) {
            gui->UpdateMe(deltaTime);
        }
    }
}

void GameGUI::LateUpdateMe() {
    // Walked by index because a screen that registers another here can make the vector reallocate,
    // which would break iterators.
    for (std::size_t i = 0; i < _updatableGuis.size(); ++i) {
        if (BaseGUI* gui = _updatableGuis[i].Get()) {
            gui->LateUpdateMe();
        }
    }
}

void GameGUI::RegisterUpdatableGUI(BaseGUI& gui) {
    // A screen listed twice would be updated twice a frame.
    if (std::ranges::none_of(_updatableGuis, [&](const Ref<BaseGUI>& known) { return known.Get() == &gui; })) {
        _updatableGuis.emplace_back(&gui);
    }
}

void GameGUI::UnregisterUpdatableGUI(BaseGUI& gui) {
    // Entries whose screen is gone are swept out along the way; the update loops only skip them.
    std::erase_if(_updatableGuis, [&](const Ref<BaseGUI>& known) { return known.Get() == &gui || !known; });
}

void GameGUI::CloseAllWindows() {
    const auto windows = _allWindows;
    for (const Ref<BaseWindow>& window : windows) {
        if (window && window->IsOpened()) {
            window->Close();
        }
    }
}

void GameGUI::UpdateLocalization() {
    const auto guis = _allGuis;
    for (const Ref<BaseGUI>& gui : guis) {
        if (gui) {
            gui->UpdateLocalization();
        }
    }
}

std::string GameGUI::GetColorTag(TextColorType type) {
    for (const Ref<TextColor>& color : _allTextColors) {
        if (color && color->type == type) {
            return color->Tag();
        }
    }
    return {};
}

std::string GameGUI::GetSizeTag(TextSizeType type) {
    for (const Ref<TextSize>& size : _allTextSizes) {
        if (size && size->type == type) {
            return size->tag;
        }
    }
    return {};
}

void GameGUI::RegisterTutorialElement(TutorialElement* element) {
    if (!element) {
        Debug::LogError("Cannot register null tutorial element");
        return;
    }
    const int key = static_cast<int>(element->Type());
    // An entry whose element is gone counts as free and is overwritten below without a warning.
    if (const auto it = TutorialElements.find(key); it != TutorialElements.end() && it->second) {
        Debug::LogWarning(fmt::format("Tutorial element {} already exists", EnumName(element->Type())));
        return;
    }
    TutorialElements[key] = Ref<TutorialElement>(element);
}

void GameGUI::UnregisterTutorialElement(TutorialElement* element) {
    if (!element) {
        Debug::LogError("Cannot unregister null tutorial element");
        return;
    }
    if (TutorialElements.erase(static_cast<int>(element->Type())) == 0) {
        Debug::LogWarning(fmt::format("There is no registered {}", EnumName(element->Type())));
    }
}

TutorialElement* GameGUI::GetTutorialElement(TutorialElementType type) {
    const auto it = TutorialElements.find(static_cast<int>(type));
    // Null both for a type never registered and for one whose element has since gone.
    return it == TutorialElements.end() ? nullptr : it->second.Get();
}

TutorialTarget* GameGUI::GetTutorialTarget() {
    // With no InBattleMode set, the Meta scene's target is used.
    const SceneType scene = InBattleMode && InBattleMode() ? SceneType::Battle : SceneType::Meta;
    const auto it = _tutorialTargets.find(scene);
    return it == _tutorialTargets.end() ? nullptr : it->second.Get();
}

void GameGUI::HideTutorialTargets() {
    for (const auto& [scene, target] : _tutorialTargets) {
        if (target) {
            target->Close();
        }
    }
}

void GameGUI::HideTutorialTargetsArrows() {
    for (const auto& [scene, target] : _tutorialTargets) {
        if (target) {
            target->HideArrow();
        }
    }
}

std::vector<BaseGUI*> GameGUI::AllGuis() {
    std::vector<BaseGUI*> guis;
    for (const Ref<BaseGUI>& gui : _allGuis) {
        if (gui) {
            guis.push_back(gui.Get());
        }
    }
    return guis;
}

std::vector<BaseWindow*> GameGUI::AllWindows() {
    std::vector<BaseWindow*> windows;
    for (const Ref<BaseWindow>& window : _allWindows) {
        if (window) {
            windows.push_back(window.Get());
        }
    }
    return windows;
}

std::vector<BaseGUI*> GameGUI::UpdatableGuis() {
    std::vector<BaseGUI*> guis;
    for (const Ref<BaseGUI>& gui : _updatableGuis) {
        if (gui) {
            guis.push_back(gui.Get());
        }
    }
    return guis;
}

// SceneNameOf is kept, so roots that wake afterwards can still learn their scene; the hook below
// clears it too. InBattleMode is dropped and has to be set again.
void GameGUI::Reset() {
    _allGuis.clear();
    _allWindows.clear();
    _cachedGuis.clear();
    _updatableGuis.clear();
    _roots.clear();
    _customGuiAnims.clear();
    _allTextColors.clear();
    _allTextSizes.clear();
    TutorialElements.clear();
    _tutorialTargets.clear();
    InBattleMode = nullptr;
    BaseWindow::ResetStack();
    BaseWindow::ForceWindowAnims = false;
    Prefabs::Reset();
}

namespace {

// The constant exists only so that its initialiser registers the hook during static
// initialisation.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] {
    GameGUI::Reset();
    GameGUI::SceneNameOf = nullptr;
});

}  // namespace

}  // namespace vh
