#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_collector.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace vh::test {

/// A world with a UI system and one overlay canvas of the given screen size.
struct UiWorld {
    World world;
    InputCollector input;
    UiSystem* system = nullptr;
    Node* canvasNode = nullptr;
    Canvas* canvas = nullptr;
    uint64_t frame = 0;

    explicit UiWorld(glm::vec2 screen = {1280.0f, 720.0f}) {
        Node& ui = world.CreateRoot("EventSystem");
        system = &ui.AddComponent<UiSystem>();
        system->SetScreenSize(screen);
        input.AttachTo(world);
        system->SetInputSource(&input.State());
        canvasNode = &world.CreateRoot("Canvas");
        canvasNode->AddComponent<RectTransform>();
        canvas = &canvasNode->AddComponent<Canvas>();
    }

    /// Runs one frame with a finger at a screen point in the given phase.
    void Finger(glm::vec2 position, TouchPhase phase, int64_t id = 0) {
        switch (phase) {
            case TouchPhase::Began:
                input.TouchDown(id, position);
                break;
            case TouchPhase::Moved:
                input.TouchMove(id, position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                input.TouchMove(id, position);
                input.TouchUp(id);
                break;
            case TouchPhase::Cancelled:
                input.TouchCancel(id);
                break;
        }
        world.Tick(1.0 / 60.0);
    }
    /// A key pressed in one frame and let go in the next.
    void Key(KeyCode key) {
        input.KeyDown(key);
        world.Tick(1.0 / 60.0);
        input.KeyUp(key);
    }
    /// Down, up two frames later, one more frame: a tap as the driver makes it.
    void Tap(glm::vec2 position) {
        Finger(position, TouchPhase::Began);
        Finger(position, TouchPhase::Stationary);
        Finger(position, TouchPhase::Ended);
        world.Tick(1.0 / 60.0);
    }
    /// Presses at `from`, moves to `to` in `steps` frames, and lets go there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Finger(from, TouchPhase::Began);
        for (int i = 1; i <= steps; ++i) {
            Finger(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), TouchPhase::Moved);
        }
        Finger(to, TouchPhase::Ended);
    }

    /// A child element with a rectangle.
    RectTransform& Element(Node& parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                           glm::vec2 position, glm::vec2 size) {
        auto& rect = parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
};

inline void ExpectRect(const UiRect& rect, float x, float y, float w, float h, const std::string& what = {}) {
    constexpr float kEps = 1e-3f;
    EXPECT_NEAR(rect.min.x, x, kEps) << what;
    EXPECT_NEAR(rect.min.y, y, kEps) << what;
    EXPECT_NEAR(rect.Width(), w, kEps) << what;
    EXPECT_NEAR(rect.Height(), h, kEps) << what;
}

}  // namespace vh::test
