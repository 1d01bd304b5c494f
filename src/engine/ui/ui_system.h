#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input_state.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

namespace vh {

class Canvas;
class Graphic;
class World;

/// One element a UI ray cast reached.
struct UiHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    float distance = 0.0f;  ///< along the camera ray, for world canvases; 0 on the screen
};

/// The UI of one world: the injected screen (size, dpi, safe area), hit testing through every canvas, the dispatch
/// of pointer events in the frame's input step, and the layout pass of the layout step. Put one on a root node.
class UiSystem final : public ComponentOf<UiSystem> {
public:
    UiSystem() = default;
    UiSystem(const UiSystem& other);
    UiSystem& operator=(const UiSystem&) = delete;
    ~UiSystem() override;

    /// The UI system of a world, or nullptr.
    [[nodiscard]] static UiSystem* Of(const World& world);

    // --- The screen ---------------------------------------------------------------------------------------------

    [[nodiscard]] glm::vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(glm::vec2 size);
    /// The part of the screen free of notches and rounded corners, in pixels from the bottom left; the whole
    /// screen until one is injected.
    [[nodiscard]] UiRect SafeArea() const;
    void SetSafeArea(const UiRect& area) { _safeArea = area; }
    /// The screen's dots per inch, taken from the input state each frame.
    [[nodiscard]] float Dpi() const { return _dpi; }
    /// How far a pointer moves before a press becomes a drag: 10 pixels at 96 dpi, scaled with the dpi.
    [[nodiscard]] float DragThreshold() const { return _dragThreshold * _dpi / 96.0f; }

    // --- Input --------------------------------------------------------------------------------------------------

    /// Where the frame's input state comes from (the platform's input collector); it must outlive its use here.
    /// Without one the UI raises no events.
    void SetInputSource(const InputState* input) { _input = input; }
    /// The frame's input the UI reads, or nullptr before one is given.
    [[nodiscard]] const InputState* InputSource() const { return _input; }

    /// Every element under a screen point, topmost first: overlay canvases, then camera canvases (higher sort order
    /// first, within a canvas the last drawn first), then world canvases nearest first.
    [[nodiscard]] std::vector<UiHit> RaycastAll(glm::vec2 screen) const;
    /// The topmost element under a screen point, or nullptr.
    [[nodiscard]] Graphic* Raycast(glm::vec2 screen) const;
    /// Whether an opaque element that takes touches (not a text) is drawn over a graphic at a screen point: a label
    /// under another screen's back is not seen, though it is laid out and enabled.
    [[nodiscard]] bool IsCoveredAt(const Graphic& graphic, glm::vec2 screen) const;

    /// The selected element (a focused input field), or nullptr.
    [[nodiscard]] Node* Selected() const { return _selected.Get(); }
    void SetSelected(Node* node);

    /// The frame of the last pointer press the UI took (a button press), so the scene can ignore that tap.
    [[nodiscard]] uint64_t LastPressFrame() const { return _lastPressFrame; }

    /// Runs one input step now: the app's frame does this in FrameStep::Input.
    void ProcessInput(uint64_t frame);
    /// Lays out every canvas now: the frame does this in FrameStep::Layout. The nodes that size or arrange are
    /// found once for each shape of the tree, so a frame walks those and not every element of every screen.
    void LayoutAll();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Pointer {
        int64_t id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        bool pressed = false;
        bool dragging = false;
        bool eligibleForClick = false;
        bool looked = false;  // whether anything has been looked up under it yet
        Ref<Node> hovered;
        Ref<Node> pressTarget;   // the element pressed
        Ref<Node> downHandler;   // the node told of the press, which is told of the release
        Ref<Node> clickHandler;  // the node that would take a click
        Ref<Node> dragHandler;
    };

    /// The root canvases, the one drawn last (hit first) first.
    [[nodiscard]] std::vector<Canvas*> RootCanvasesTopFirst() const;
    /// A hit on a graphic at a screen point, when the graphic takes touches there.
    [[nodiscard]] static std::optional<UiHit> HitOf(Graphic& graphic, Canvas& canvas, glm::vec2 screen);

    Pointer& PointerFor(int64_t id);
    void HandlePointer(Pointer& pointer, glm::vec2 position, bool down, bool up, bool keepsHover, uint64_t frame);
    void UpdateHover(Pointer& pointer, Node* target, uint64_t frame);
    [[nodiscard]] PointerEvent EventFor(const Pointer& pointer, Node* target, uint64_t frame) const;

    glm::vec2 _screenSize{1280.0f, 720.0f};
    UiRect _safeArea{{0.0f, 0.0f}, {-1.0f, -1.0f}};
    float _dpi = 96.0f;
    float _dragThreshold = 10.0f;
    VH_FIELDS(UiSystem, _dragThreshold);

    const InputState* _input = nullptr;
    std::vector<Pointer> _pointers;
    Ref<Node> _selected;
    uint64_t _lastPressFrame = 0;
    int _inputSystem = 0;
    int _layoutSystem = 0;

    /// A root canvas and the active nodes under it that carry a fitter or a layout group, in tree order.
    struct LayoutRoot {
        Canvas* canvas = nullptr;
        std::vector<Node*> nodes;
    };
    std::vector<LayoutRoot> _layoutRoots;
    uint64_t _layoutTreeVersion = 0;  // the tree's version they were found in
};

/// The nearest node at or above `node` with an enabled component answering Handler, and that component.
template <typename Handler>
Handler* FindHandler(Node* node, Node** where = nullptr);

/// Lays out a subtree now: fit-to-content sizes, then rows, columns and grids, top down. Call it inside a hook to
/// read exact rectangles right after a change.
void LayoutNow(Node& node);
/// Lays out one node's own fitter and group, not its children's.
void LayoutNode(Node& node);
/// Whether a node carries a fitter or a layout group, enabled or not.
[[nodiscard]] bool HasLayout(const Node& node);

}  // namespace vh

#include "engine/ui/ui_system_inl.h"
