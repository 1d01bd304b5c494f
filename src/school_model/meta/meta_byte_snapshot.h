#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/serialization/serializable_data.h"
#include "core/tools/date_time.h"

namespace vh {

class GameData;

/// The save of a whole school: the building, units and player data records, and the local save time as text.
class MetaByteSnapshot final {
public:
    std::string AdditionalInfo;
    Bytes Building;
    Bytes Units;
    Bytes Data;
    std::string DateTimeStr;

    /// The five members in order; byte parts as arrays of numbers.
    [[nodiscard]] std::string ToJson() const;
    /// Reads a snapshot text. Anything but the five members with byte arrays of numbers 0..255 is a broken save
    /// and throws.
    static MetaByteSnapshot FromJson(std::string_view text);

    /// "MM/dd/yyyy HH:mm:ss", whatever the locale.
    static std::string FormatDate(DateTime date);
    static std::optional<DateTime> ParseDate(std::string_view text);
    void SetDate(DateTime date) { DateTimeStr = FormatDate(date); }
    [[nodiscard]] std::optional<DateTime> Date() const { return ParseDate(DateTimeStr); }

    /// The player data read from Data, once.
    [[nodiscard]] const GameData& PlayerData() const;
    [[nodiscard]] bool IsCorrect() const;
    /// The player's coins in this save.
    [[nodiscard]] int Soft() const;
    /// Minutes from the other save's player-data save date to this one's: positive when this one is newer; 0
    /// without the other save or when either date is unset.
    [[nodiscard]] float CompareDate(const MetaByteSnapshot* otherSnapshot) const;
    [[nodiscard]] std::string ToString() const { return "Meta save (" + DateTimeStr + ")"; }

private:
    mutable std::shared_ptr<GameData> _gameData;
};

}  // namespace vh
