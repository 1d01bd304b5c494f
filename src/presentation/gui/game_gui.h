#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/vec2.hpp>

#include "balance/localization/token.h"
#include "base/ref.h"
#include "engine/scene/component.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/base_gui.h"
#include "presentation/gui/base_window.h"
#include "presentation/gui/custom_gui_anim.h"
#include "presentation/gui/tutorial_element.h"
#include "presentation/scenes/scene_type.h"
#include "presentation/text/text_presets.h"

namespace vh {

// The screens the registry's shortcuts open; their shortcuts are defined beside them, so that the framework never
// includes a screen.
class DialogGUI;
class NotificationBubbleUI;

/// The screen registry, on the UI root of each scene. Each root registers itself when created and reports the
/// screens it carries to tables that all roots share; everyone else asks `Get<T>` for the one screen of a type
/// instead of holding it.
class GameGUI final : public ComponentOf<GameGUI> {
public:
    static constexpr std::string_view kTypeName = "GameGUI";
    static constexpr int REFERENCE_SCREEN_WIDTH = 2560;

    /// How the registry learns which scene holds a root: the name of that scene; set by the application.
    static inline std::function<std::string(const Node& root)> SceneNameOf;

    void Awake() override;

    [[nodiscard]] SceneType GetSceneType() const { return _sceneType; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    /// Initialises every window registered so far that is not initialised yet.
    void Init();
    static void InitRoots();

    /// The cached screen of T, else the first registered one that is a T (cached under T), else a new copy of
    /// T's template under the Main scene's root (initialised, registered, cached). The scene makes no difference.
    template <typename T>
    static T* Get(SceneType scene = SceneType::Meta);
    /// Before the roots are initialised: the first registered window that is a T, as it is; else a copy of its
    /// template, registered uninitialised and not cached.
    template <typename T>
    static T* GetBeforeInit();
    /// A new copy of T's template under `parent`, initialised, registered and cached; a cached T is destroyed first.
    template <typename T>
    static T* Load(Node* parent);
    template <typename T>
    static void Destroy();
    /// `Get` by a class name: the registered window of that class, else a copy of its template, made, initialised
    /// and cached as `Get` makes one; null when the registry knows no window of that class.
    [[nodiscard]] static BaseWindow* GetWindow(std::string_view className);
    /// The class names of every window the registry knows or can make from a template, sorted, without repeats.
    [[nodiscard]] static std::vector<std::string> WindowNames();
    template <typename T>
    static const T* GetCustomGuiAnimSetup();

    [[nodiscard]] static GameGUI* GetSceneRoot(SceneType sceneType);
    [[nodiscard]] static Node* GetSceneRootTransform(SceneType sceneType);
    [[nodiscard]] static Node* MainSceneUIRoot() { return GetSceneRootTransform(SceneType::Main); }
    /// The battle's screens sit under the Main scene's root too.
    [[nodiscard]] static Node* BattleSceneUIRoot() { return GetSceneRootTransform(SceneType::Main); }
    [[nodiscard]] static float ScreenScale(float screenWidth) { return screenWidth / REFERENCE_SCREEN_WIDTH; }

    static void UpdateMe(float deltaTime);
    static void LateUpdateMe();
    static void RegisterUpdatableGUI(BaseGUI& gui);
    static void UnregisterUpdatableGUI(BaseGUI& gui);
    /// Closes every open registered window of every root.
    void CloseAllWindows();
    static void UpdateLocalization();
    /// Opens the loading screen with emulated progress over `time` seconds, unless it is open already.
    static void EmulateLoading(float time);
    /// Closes the windows stacked above the screen of type T.
    template <typename T>
    static void CloseAllAbove() {
        BaseWindow::CloseAllAbove(Get<T>(SceneType::Meta));
    }

    /// Dialogs: each form opens a fresh copy of the registered dialog (which itself is never opened) under the
    /// Main scene's root and returns the copy, or null when there is no dialog template.
    using DialogOption = std::pair<std::string, std::function<void()>>;
    using DialogTokenOption = std::pair<Token, std::function<void()>>;
    static DialogGUI* OpenDialog();
    static DialogGUI* OpenDialog(const std::string& title, const std::string& content,
                                 const std::vector<DialogOption>& buttons);
    static DialogGUI* OpenDialog(Token content, const std::vector<DialogTokenOption>& buttons);
    static DialogGUI* OpenDialogYesNo(Token content, std::function<void()> onYes, std::function<void()> onNo);
    static DialogGUI* OpenDialogYesNo(const std::string& title, const std::string& content, std::function<void()> onYes,
                                      std::function<void()> onNo);
    /// `content` is a localization key.
    static DialogGUI* OpenDialogOk(const std::string& content, std::function<void()> onOk);

    /// Notification bubbles at a screen point, or where the player last touched.
    static NotificationBubbleUI* ShowNotificationBubble(const std::string& text,
                                                        std::optional<glm::vec2> pos = std::nullopt);
    /// The same, typed as an error.
    static NotificationBubbleUI* ShowErrorNotificationBubble(const std::string& text,
                                                             std::optional<glm::vec2> pos = std::nullopt);
    static NotificationBubbleUI* ShowErrorNotificationBubble(Token token, std::optional<glm::vec2> pos = std::nullopt);
    /// The opening tag of the first registered colour (or size) preset of a type; empty when there is none.
    [[nodiscard]] static std::string GetColorTag(TextColorType type);
    [[nodiscard]] static std::string GetSizeTag(TextSizeType type);

    /// Keeps one tutorial element per type: a second of a type is warned about and the first stays.
    static void RegisterTutorialElement(TutorialElement* element);
    /// Removes the entry of the element's type, whichever element holds it.
    static void UnregisterTutorialElement(TutorialElement* element);
    [[nodiscard]] static TutorialElement* GetTutorialElement(TutorialElementType type);
    /// Whether the school is in battle mode; set by the school model.
    static inline std::function<bool()> InBattleMode;
    /// The Battle scene's highlight frame in battle mode, else the Meta scene's.
    [[nodiscard]] static TutorialTarget* GetTutorialTarget();
    static void HideTutorialTargets();
    static void HideTutorialTargetsArrows();

    [[nodiscard]] static std::vector<BaseGUI*> AllGuis();
    [[nodiscard]] static std::vector<BaseWindow*> AllWindows();
    [[nodiscard]] static std::vector<BaseGUI*> UpdatableGuis();

    /// Forgets every root and screen, for a new run.
    static void Reset();

private:
    void InspectChildren();
    static void Register(BaseGUI& gui, bool asWindow, bool asGui);
    template <typename T>
    static T* FirstOf(const std::vector<Ref<BaseGUI>>& list);

    static inline std::vector<Ref<BaseGUI>> _allGuis;
    static inline std::vector<Ref<BaseWindow>> _allWindows;
    static inline std::map<std::type_index, Ref<BaseGUI>> _cachedGuis;
    static inline std::vector<Ref<BaseGUI>> _updatableGuis;
    static inline std::vector<Ref<GameGUI>> _roots;
    static inline std::vector<Ref<CustomGuiAnim>> _customGuiAnims;
    static inline std::vector<Ref<TextColor>> _allTextColors;
    static inline std::vector<Ref<TextSize>> _allTextSizes;
    static inline std::map<int, Ref<TutorialElement>> TutorialElements;
    static inline std::map<SceneType, Ref<TutorialTarget>> _tutorialTargets;

    // This root's own presets, the components on its object; every root's are also in the lists above.
    std::vector<Ref<TextColor>> _textColors;
    std::vector<Ref<TextSize>> _textSizes;
    SceneType _sceneType = SceneType::None;
    bool _isInitialized = false;
};

template <typename T>
T* GameGUI::FirstOf(const std::vector<Ref<BaseGUI>>& list) {
    for (const Ref<BaseGUI>& gui : list) {
        if (auto* typed = dynamic_cast<T*>(gui.Get())) {
            return typed;
        }
    }
    return nullptr;
}

template <typename T>
T* GameGUI::Get(SceneType /*scene*/) {
    if (const auto it = _cachedGuis.find(typeid(T)); it != _cachedGuis.end()) {
        if (it->second) {
            return dynamic_cast<T*>(it->second.Get());
        }
        _cachedGuis.erase(it);  // its screen is gone
    }
    if (T* found = FirstOf<T>(_allGuis)) {
        _cachedGuis[typeid(T)] = Ref<BaseGUI>(found);
        return found;
    }
    T* made = Prefabs::CopyPrefab<T>(MainSceneUIRoot(), "", true);
    if (!made) {
        return nullptr;
    }
    made->Init();
    Register(*made, false, true);
    _cachedGuis[typeid(T)] = Ref<BaseGUI>(made);
    return made;
}

template <typename T>
T* GameGUI::GetBeforeInit() {
    for (const Ref<BaseWindow>& window : _allWindows) {
        if (auto* typed = dynamic_cast<T*>(window.Get())) {
            return typed;
        }
    }
    T* made = Prefabs::CopyPrefab<T>(MainSceneUIRoot(), "", true);
    if (!made) {
        return nullptr;
    }
    // Known to Get as well, so that everyone reaches the loader's copy and never makes a second one.
    Register(*made, true, true);
    return made;
}

template <typename T>
T* GameGUI::Load(Node* parent) {
    if (_cachedGuis.count(typeid(T)) != 0) {
        Destroy<T>();  // one screen of a type: the old one goes first
    }
    T* made = Prefabs::CopyPrefab<T>(parent, "", true);
    if (!made) {
        return nullptr;
    }
    made->Init();
    Register(*made, false, true);
    _cachedGuis[typeid(T)] = Ref<BaseGUI>(made);
    return made;
}

template <typename T>
void GameGUI::Destroy() {
    T* found = FirstOf<T>(_allGuis);
    if (!found) {
        return;
    }
    if (found->IsOpened()) {
        found->Close();
    }
    std::erase_if(_allGuis, [&](const Ref<BaseGUI>& gui) { return gui.Get() == found; });
    std::erase_if(_allWindows, [&](const Ref<BaseWindow>& window) { return window.Get() == found; });
    std::erase_if(_updatableGuis, [&](const Ref<BaseGUI>& gui) { return gui.Get() == found; });
    _cachedGuis.erase(typeid(T));
    found->GetNode().DestroyImmediate();
}

template <typename T>
const T* GameGUI::GetCustomGuiAnimSetup() {
    for (const Ref<CustomGuiAnim>& anim : _customGuiAnims) {
        if (const auto* typed = dynamic_cast<const T*>(anim.Get())) {
            return typed;
        }
    }
    return nullptr;
}

}  // namespace vh
