#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"

namespace vh {

/// Every loaded sprite by name. Names are the source file's stem ("button_green"), unique across pages, and
/// lower case by convention (rich text refers to them so).
///
/// Get never fails: a name that is not loaded logs an error once and answers a magenta placeholder, so a missing
/// picture is loud on screen and in the test log but costs no crash.
class SpriteLibrary final {
public:
    /// The game-wide library; Reset empties it.
    static SpriteLibrary& Instance();

    /// Adds or replaces a sprite by its name.
    void Add(SpriteHandle sprite);
    /// Removes every sprite of one atlas page (before the page is reloaded).
    void RemovePage(std::string_view page);
    void Reset();

    /// The sprite of this name, or the placeholder after logging the miss once.
    [[nodiscard]] SpriteHandle Get(std::string_view name) const;
    /// The sprite of this name, or nullptr without a word.
    [[nodiscard]] SpriteHandle Find(std::string_view name) const;
    [[nodiscard]] bool Has(std::string_view name) const { return Find(name) != nullptr; }
    [[nodiscard]] std::size_t Size() const { return _sprites.size(); }
    [[nodiscard]] std::vector<std::string> Names() const;
    /// Changes whenever a sprite is added, replaced or removed, so drawers that keep what they found can tell
    /// when to look again.
    [[nodiscard]] uint64_t Generation() const { return _generation; }

    /// A 16x16 magenta and black checker drawn 64 px wide, shared by every miss.
    static SpriteHandle Placeholder();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, SpriteHandle, Hash, std::equal_to<>> _sprites;
    uint64_t _generation = 0;
};

}  // namespace vh
