#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "presentation/framework/bubble_anchor.h"
#include "school_client/units/bubbles/unit_bubble_screens.h"

namespace vh {

class Camera;
class ScreenBubblesContainer;

/// How a shown bubble is told apart from the others of its object; a unit's head bubble is a Notification.
enum class ScreenBubbleType : int32_t { Progress = 0, Notification = 1, OutOfScreen = 2 };
VH_ENUM(ScreenBubbleType, Progress, Notification, OutOfScreen);

/// A screen widget glued to an object of the school's world: each frame, after the camera has moved, it sits where
/// the object's anchor shows on screen. Bubbles are pooled; each showing gets a token of its own, and whatever was
/// asked of one showing (a timer, a delayed hide) lapses when the bubble is hidden.
class ScreenBubbleUI : public ComponentKind<ScreenBubbleUI, BaseGUIBehaviour> {
public:
    ScreenBubbleUI() = default;
    ScreenBubbleUI(const ScreenBubbleUI& other)
        : ComponentKind<ScreenBubbleUI, BaseGUIBehaviour>(other), _type(other._type), _anchorType(other._anchorType) {}

    [[nodiscard]] ScreenBubbleType Type() const { return _type; }
    [[nodiscard]] BubbleAnchorType AnchorType() const { return _anchorType; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    /// The object followed, or null when the bubble follows a point (or its object is gone).
    [[nodiscard]] BaseBehaviour* Behaviour() const { return _behaviour.Get(); }
    /// What the bubble was shown for, to tell its bubbles apart; compared, never read.
    [[nodiscard]] const void* Followed() const { return _followed; }
    [[nodiscard]] BubbleToken Token() const { return _token; }
    [[nodiscard]] Node* Anchor() const { return _anchor.Get(); }
    [[nodiscard]] const std::string& FollowedName() const { return _behaviourName; }

    virtual void Init() {}
    /// Follows the object: its anchor of the bubble's kind, else its first anchor, else the object itself.
    virtual ScreenBubbleUI& Show(BaseBehaviour& behaviour);
    /// Follows a point of the world, for an object that has no view (yet).
    ScreenBubbleUI& ShowAt(const void* followed, std::function<glm::vec3()> point, std::string name);
    /// Back to the container's pool.
    virtual void Hide();
    void LateUpdateMe() override;

    /// Where the anchor shows on screen, in pixels from the lower left.
    [[nodiscard]] glm::vec2 AnchorScreenPos();

    /// Called at the end of every showing, for an object or a point.
    virtual void OnShown() {}
    /// Called by the container as the bubble goes back to its pool: the showing ends.
    virtual void OnHidden();
    /// Parks the bubble in its own class's pool.
    virtual void PushToPool() = 0;
    void SetContainer(ScreenBubblesContainer* container);

protected:
    void BeginShow(const void* followed, std::string name);
    /// Puts the bubble's centre on a screen point.
    void PlaceAtScreen(glm::vec2 screen);
    [[nodiscard]] glm::vec2 ScreenSize() const;
    [[nodiscard]] ScreenBubblesContainer* Container() const;

    bool _isInitialized = false;

public:
    // Authored in the template.
    ScreenBubbleType _type = ScreenBubbleType::Progress;
    BubbleAnchorType _anchorType = BubbleAnchorType::None;
    VH_FIELDS(ScreenBubbleUI, _type, _anchorType);

private:
    void ChooseAnchor(BaseBehaviour& behaviour);
    [[nodiscard]] std::optional<glm::vec3> AnchorWorldPos();

    Ref<Node> _anchor;
    bool _nullAnchorLogged = false;
    Ref<Camera> _camera;
    std::string _behaviourName;
    Ref<BaseBehaviour> _behaviour;
    const void* _followed = nullptr;
    std::function<glm::vec3()> _point;
    glm::vec2 _lastScreenPos{0.0f};
    BubbleToken _token = NO_BUBBLE;
    Ref<ScreenBubblesContainer> _container;
    static inline BubbleToken _nextToken = 1;
};

}  // namespace vh
