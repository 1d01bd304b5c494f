#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vh {

/// A screen rectangle in window pixels from the top left: x, y, width, height.
using DriveRect = std::array<float, 4>;

/// Everything `look` reports. Members the current screen does not have stay empty.
struct LookReport {
    struct Control {
        std::string path;
        DriveRect rect{};
    };
    struct Label {
        std::string path;
        std::string text;
        DriveRect rect{};
        bool overflow = false;
    };
    struct Room {
        std::string type;
        int level = 0;
        DriveRect rect{};
        std::string state;  ///< Building, Upgrading, Finished (waiting to be accepted) or Ready
        std::string frame;  ///< the frame round it: None, Selection, Correct or Wrong
        bool resource = false;  ///< a collectable resource's icon shows over it
        bool tip = false;       ///< the drag-to-train tip shows over it
    };
    struct Unit {
        std::string name;
        DriveRect rect{};
        std::string anim;
        int level = 0;
        std::string room;    ///< the type of the room it stands in
        int skill = -1;      ///< the level of the skill its job room trains; -1 without one
        bool training = false;
    };
    struct Fighter {
        std::string name;
        std::string side;
        float health = 0;
        std::string anim;
        DriveRect rect{};
    };
    struct Hint {
        std::optional<DriveRect> frame;
        std::optional<std::array<float, 2>> from;
        std::optional<std::array<float, 2>> to;
    };
    struct Time {
        float scale = 1;
        double game = 0;
        double real = 0;
        uint64_t frame = 0;
    };
    struct Camera {
        float x = 0, y = 0, z = 0, fov = 0;
    };
    struct Audio {
        std::string music;
        bool looping = false;
        float volume = 0;
        std::vector<std::string> sounds;
    };
    /// A gesture the game read from the touches, the mouse or the wheel.
    struct Gesture {
        std::string action;
        std::array<float, 2> at{};  ///< the primary pointer
        std::optional<float> zoom;  ///< for a zoom: its step
    };
    /// One event of a fight on the bus: the frame it came in, its name, the ids of the school units it names (in
    /// argument order) and its amount (damage, or a float argument), 0 when it has none.
    struct BattleEvent {
        uint64_t frame = 0;
        std::string event;
        std::vector<int> units;
        float amount = 0;
    };
    /// A currency icon in flight from a collection to its counter.
    struct FlyingIcon {
        std::string sprite;
        DriveRect rect{};
    };
    struct Opened {
        std::vector<std::string> links;
        std::vector<std::string> shares;
        std::vector<std::string> purchases;
        std::vector<std::string> ads;
    };

    std::vector<std::string> screens;
    std::vector<Control> buttons;
    std::vector<Label> labels;
    std::vector<Room> rooms;
    std::vector<Unit> units;
    Hint hint;
    std::size_t objects = 0;
    Time time;
    Camera camera;
    Audio audio;
    std::vector<Fighter> fighters;
    Opened opened;
    std::vector<std::string> errors;
    /// The gestures raised since the last `look`, in order.
    std::vector<Gesture> gestures;
    /// The fight's events since the last `look`, in order.
    std::vector<BattleEvent> battle;
    /// The collected currency's icons that show in flight now.
    std::vector<FlyingIcon> flying;
    /// The live scene objects of the school's bubble layer and of the pool's holders of its bubbles, shown or
    /// parked. The pool grows with the most bubbles ever shown at once, so a count of what a screen leaves behind
    /// leaves these out.
    std::size_t bubbles = 0;
};

/// What the driver moves: the game without a window. Coordinates are window pixels from the top left.
class DriveHost {
public:
    virtual ~DriveHost() = default;

    virtual void RunFrames(int frames) = 0;
    virtual void FingerDown(int finger, float x, float y) = 0;
    virtual void FingerMove(int finger, float x, float y) = 0;
    virtual void FingerUp(int finger) = 0;
    virtual void Wheel(int steps) = 0;
    /// A key pressed and released within one frame. Returns false for an unknown key name.
    virtual bool KeyTap(const std::string& name) = 0;
    virtual bool KeyPress(const std::string& name) = 0;
    virtual bool KeyRelease(const std::string& name) = 0;
    virtual void Text(const std::string& text) = 0;
    virtual void Resize(int width, int height) = 0;
    virtual void SafeArea(float x, float y, float width, float height) = 0;
    /// Loses focus, moves the wall clock on by the seconds, regains focus.
    virtual void Away(double seconds) = 0;
    /// Draws the frame to a PNG; returns an error text, empty on success.
    virtual std::string Shot(const std::string& path) = 0;
    virtual LookReport Look() = 0;
    /// Opens a screen by its class name through the screen registry, as a test fixture does before the screen that
    /// opens it exists; false when no such screen can be opened.
    virtual bool OpenScreen(const std::string& /*name*/) { return false; }
    /// The names `OpenScreen` knows, for the answer to a name it does not.
    [[nodiscard]] virtual std::vector<std::string> OpenableScreens() { return {}; }
    /// End of input: quit as a player does.
    virtual void Quit() = 0;
};

}  // namespace vh
