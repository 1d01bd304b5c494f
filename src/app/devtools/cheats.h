#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

enum class UnitParam : int32_t;
class GameData;
class World;

/// Keyboard cheats for developer builds. The shipped game reaches none of them; each acts in the frame its key
/// goes down when a developer build calls it.
class Cheats final {
public:
    Cheats() = delete;

    /// Keyboard shortcuts are suppressed while a text field or the options screen has the keys.
    static inline bool Skip = false;
    /// Read by the tutorial beside its developer switch; always false.
    static constexpr bool SkipTutorial = false;

    /// The running school's player data, which the currency cheats change; null while there is none.
    static inline std::function<GameData*()> PlayerData;

    /// The world whose time scale the time cheats change, and how a key is asked: whether it went down this frame,
    /// is held, or was let go this frame. A question left unbound answers false.
    static void Bind(World* world, std::function<bool(std::string_view key)> keyDown,
                     std::function<bool(std::string_view key)> keyHeld = {},
                     std::function<bool(std::string_view key)> keyReleased = {});
    /// Nothing to prepare: the cheats read the running school through PlayerData when a key asks for it.
    static void OnGameInitialized() {}
    /// A developer build's per-frame hook: runs the cheat of every key that went down this frame, unless the
    /// shortcuts are suppressed.
    static void Update();

    /// F9, F10 or F12: toggles the fast-time cheat (on: time scale 100, 6 or 12; off: 1).
    static void SetTimeScale(std::string_view key);
    /// P: time scale 0 while it is 1 or more, else 1.
    static void Pause();
    /// L: reads its key and does nothing else.
    static void SetLocation3();
    /// T: 100,000 battle tickets, earned.
    static void AddTickets();
    /// F: 100,000 food, earned.
    static void AddFood();
    /// M: 10,000 soft currency, earned.
    static void AddMoney10000();
    /// N: spends all soft currency.
    static void EmptyMoney();
    static void KillEnemies();
    static void FullEnergy();
    static void GoToBattle();
    static void AddAllItems();
    static void HealBattleTeam();
    static void AddManaBattleTeam();
    /// The campaign stands at a location (from 0) and a level within it (from 1): every earlier level is passed.
    static void SetLocationLevel(int location, int level);
    /// Drops the need to 0 for every student of the running school, so that each goes to restore it; a student
    /// still waiting at the door, or already restoring that need, is left alone.
    static void ForceNeed(UnitParam need);

    [[nodiscard]] static bool IsKeyDown(std::string_view key);
    [[nodiscard]] static bool IsKeyHeld(std::string_view key);
    [[nodiscard]] static bool IsKeyReleased(std::string_view key);
    /// "[Cheat] " + message, as a plain line.
    static void Log(const std::string& message);
    /// The label a developer overlay draws while the fast-time cheat is on: its text and its box in window pixels.
    struct GuiLabel {
        std::string text;
        float x = 10.0f;
        float y = 10.0f;
        float width = 200.0f;
        float height = 50.0f;
    };
    /// The label while the fast-time cheat is on; nothing while it is off.
    [[nodiscard]] static std::optional<GuiLabel> OnGUI();
    [[nodiscard]] static bool TimeScaleCheatOn() { return _timeScale; }

    static void Reset();

private:
    static inline bool _timeScale = false;
    static inline World* _world = nullptr;
    static inline std::function<bool(std::string_view)> _keyDown;
    static inline std::function<bool(std::string_view)> _keyHeld;
    static inline std::function<bool(std::string_view)> _keyReleased;
};

}  // namespace vh
