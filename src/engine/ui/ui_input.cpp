/*
 * Copies one frame's pointer, wheel, text and editing-key state into a separate value, so dropping
 * touches from it leaves the InputState as it was.
 */
#include "engine/ui/ui_input.h"

#include <SDL_keycode.h>

namespace vh {

UiInput UiInput::From(const InputState& input) {
    UiInput ui;
    ui.touches.assign(input.Touches().begin(), input.Touches().end());
    ui.mousePosition = input.MousePosition();
    ui.mouseHeld = input.MouseHeld(MouseButton::Left);
    ui.mouseDown = input.MouseDown(MouseButton::Left);
    ui.mouseUp = input.MouseUp(MouseButton::Left);
    ui.wheel = input.Wheel();
    ui.text = input.Text();
    // Main and keypad Enter set the same flag.
    ui.returnPressed = input.KeyPressed(SDLK_RETURN) || input.KeyPressed(SDLK_KP_ENTER);
    ui.backspacePressed = input.KeyPressed(SDLK_BACKSPACE);
    return ui;
}

}  // namespace vh
