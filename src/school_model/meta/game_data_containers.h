#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "balance/data/balance_enums.h"
#include "base/reflection.h"
#include "base/signal.h"
#include "base/logging/debug.h"
#include "core/serialization/game_serializer.h"
#include "core/tools/date_time.h"
#include "core/tools/vector_int.h"

namespace vh {

enum class GameDate : int32_t { None = 0, LastDailyBoxOpening = 1 };
VH_ENUM(GameDate, None, LastDailyBoxOpening);

enum class GameValue : int32_t { None = 0, DailyBox = 1, AssaultWinRate = 2, AssaultWinRateMax = 3, AssaultStatsK = 4 };
VH_ENUM(GameValue, None, DailyBox, AssaultWinRate, AssaultWinRateMax, AssaultStatsK);

/// A small store of values under int keys, saved in insertion order without a tag of its own per key.
template <typename T>
class GameDataContainer {
public:
    virtual ~GameDataContainer() = default;

    /// The value under the key; a missing key is logged and reads as the zero value.
    [[nodiscard]] virtual T Get(int key) const {
        T value{};
        if (!TryGetValue(key, value)) {
            Debug::Log(fmt::format("{} data container doesnt have value with key {}", TypeName(), key));
        }
        return value;
    }
    virtual void Set(int key, T value) {
        for (std::size_t i = 0; i < Keys.size(); ++i) {
            if (Keys[i] == key) {
                Values[i] = value;
                return;
            }
        }
        Keys.push_back(key);
        Values.push_back(value);
        OnKeyAdded(key);
    }
    virtual void OnKeyAdded(int key) { (void)key; }
    /// The saved bytes of the value at an index of `Values`.
    [[nodiscard]] virtual Bytes SerializedValue(std::size_t index) const = 0;
    /// Reads one value and moves the position past it.
    [[nodiscard]] virtual T DeserializedValue(ByteView bytes, int& position) const = 0;

    template <typename E>
    requires std::is_enum_v<E>
    [[nodiscard]] T Get(E key) const { return Get(static_cast<int>(key)); }
    template <typename E>
    requires std::is_enum_v<E>
    void Set(E key, T value) { Set(static_cast<int>(key), value); }

    bool TryGetValue(int key, T& value) const {
        for (std::size_t i = 0; i < Keys.size(); ++i) {
            if (Keys[i] == key) {
                value = Values[i];
                return true;
            }
        }
        value = T{};
        return false;
    }
    [[nodiscard]] bool HasKey(int key) const {
        T ignored{};
        return TryGetValue(key, ignored);
    }
    void Clear() {
        Keys.clear();
        Values.clear();
    }
    [[nodiscard]] bool Empty() const { return Keys.empty(); }

    /// The int count, then each key and its value.
    void SerializeTo(Bytes& bytes) const {
        GameSerializer::Append(bytes, static_cast<int32_t>(Keys.size()));
        for (std::size_t i = 0; i < Keys.size(); ++i) {
            GameSerializer::Append(bytes, static_cast<int32_t>(Keys[i]));
            const Bytes value = SerializedValue(i);
            bytes.insert(bytes.end(), value.begin(), value.end());
        }
    }
    void Deserialize(ByteView bytes, int& position) {
        Clear();
        const int32_t count = GameSerializer::ToInt(bytes, position);
        if (count < 0) {
            throw SerializationError("a data container holds a negative count");
        }
        for (int32_t i = 0; i < count; ++i) {
            Keys.push_back(GameSerializer::ToInt(bytes, position));
            Values.push_back(DeserializedValue(bytes, position));
        }
    }

    std::vector<int> Keys;
    std::vector<T> Values;

protected:
    /// A value in the saves' own encoding of its type.
    [[nodiscard]] static Bytes BytesOf(const T& value) {
        Bytes bytes;
        GameSerializer::Append(bytes, value);
        return bytes;
    }

private:
    static std::string_view TypeName() {
        if constexpr (std::is_same_v<T, int32_t>) {
            return "Int32";
        } else if constexpr (std::is_same_v<T, float>) {
            return "Single";
        } else {
            return "DateTime";
        }
    }
};

/// Per-day counters, emptied by the new-day rule.
class CountersContainer final : public GameDataContainer<int32_t> {
public:
    /// Four bytes, little-endian.
    [[nodiscard]] Bytes SerializedValue(std::size_t index) const override { return BytesOf(Values.at(index)); }
    [[nodiscard]] int32_t DeserializedValue(ByteView bytes, int& position) const override {
        return GameSerializer::ToInt(bytes, position);
    }
    int Inc(GameValue key) {
        const int value = Get(key) + 1;
        Set(key, value);
        return value;
    }
    int Dec(GameValue key) {
        const int value = Get(key) - 1;
        Set(key, value);
        return value;
    }
};

class DateTimeDataContainer final : public GameDataContainer<DateTime> {
public:
    /// The eight bytes of the saves' date form.
    [[nodiscard]] Bytes SerializedValue(std::size_t index) const override { return BytesOf(Values.at(index)); }
    [[nodiscard]] DateTime DeserializedValue(ByteView bytes, int& position) const override {
        return GameSerializer::ToDateTime(bytes, position);
    }
    /// Moves every stored date back by the span.
    void Skip(double seconds) {
        for (DateTime& date : Values) {
            date = date.AddSeconds(-seconds);
        }
    }
};

class FloatDataContainer : public GameDataContainer<float> {
public:
    /// Four bytes, little-endian.
    [[nodiscard]] Bytes SerializedValue(std::size_t index) const override { return BytesOf(Values.at(index)); }
    [[nodiscard]] float DeserializedValue(ByteView bytes, int& position) const override {
        return GameSerializer::ToFloat(bytes, position);
    }
    template <typename E>
    [[nodiscard]] int GetInt(E key) const {
        return detail::TruncateToInt(Get(key));
    }
    template <typename E>
    int Inc(E key) {
        const int value = detail::TruncateToInt(Get(key)) + 1;
        Set(key, static_cast<float>(value));
        return value;
    }
};

/// Float values by `GameValue` key: the player's saved values and the root's temporary ones.
class GameValuesContainer final : public FloatDataContainer {};

/// Countdowns by key, stepped by the school step; a finished delay stays at 0.
class DelaysDataContainer final : public FloatDataContainer {
public:
    Signal<int> DelayStartedEvent;
    Signal<int> DelayFinishedEvent;

    using FloatDataContainer::Set;
    void Set(int key, float value) override {
        FloatDataContainer::Set(key, value);
        if (value > 0.0f) {
            DelayStartedEvent(key);
        }
    }
    void Update(float deltaTime) {
        for (std::size_t i = 0; i < Keys.size(); ++i) {
            const float value = Values[i];
            if (value <= 0.0f) {
                continue;
            }
            if (value - deltaTime > 0.0f) {
                Values[i] = value - deltaTime;
            } else {
                Values[i] = 0.0f;
                DelayFinishedEvent(Keys[i]);
            }
        }
    }
};

/// Maps the values of other enumerations onto the keys of the containers above, so that a kind of thing (a shop
/// box) finds its date and its value without a key of its own.
class GameDataExtensions final {
public:
    GameDataExtensions() = delete;

    /// The date key of the value; `None` for a value without one.
    template <typename E>
        requires std::is_enum_v<E>
    [[nodiscard]] static GameDate ToGameDate(E value) {
        if constexpr (std::is_same_v<E, ShopBoxType>) {
            return value == ShopBoxType::DailyBox ? GameDate::LastDailyBoxOpening : GameDate::None;
        } else {
            return GameDate::None;
        }
    }

    /// The value key of the value; `None` for a value without one.
    template <typename E>
        requires std::is_enum_v<E>
    [[nodiscard]] static GameValue ToGameValue(E value) {
        if constexpr (std::is_same_v<E, ShopBoxType>) {
            return value == ShopBoxType::DailyBox ? GameValue::DailyBox : GameValue::None;
        } else {
            return GameValue::None;
        }
    }
};

}  // namespace vh
