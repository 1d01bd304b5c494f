/*
 * Declares a currency balance whose three sums are what gets saved, while the total and the
 * unlocked state are derived from them. Each constructor ends with UpdateLockedState, because that
 * reads the type and sums set before it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "core/serialization/serializable_data.h"
#include "core/enums/currency_enums.h"

namespace vh {

/// One amount the player owns, kept as three running sums so that it stays known where the money came from.
class Currency final : public IDeserializable {
public:
    static constexpr bool DISABLE_TICKETS = true;
    // One byte for the type and three sums of eight bytes: 1 + 3 * 8 = 25. It has to change
    // together with Serialize and Deserialize.
    static constexpr int SERIALIZED_SIZE = 25;
    static const std::vector<CurrencyType> All;

    static Signal<CurrencyType, CurrencySource, int>& CurrencyReceived();
    static Signal<CurrencyType, int>& CurrencySpent();
    static Signal<CurrencyType>& CurrencyChanged();
    static void ResetEvents();

    Currency() { UpdateLockedState(); }
    explicit Currency(CurrencyType type) : Type(type) { UpdateLockedState(); }
    Currency(CurrencyType type, uint64_t start) : Type(type), Earned(start) { UpdateLockedState(); }
    Currency(ByteView bytes, int& pointer) {
        // The result is discarded, so too few bytes leave a currency of type None with zero sums
        // and the pointer unmoved. Callers have to check the length first.
        Deserialize(bytes, pointer);
        UpdateLockedState();
    }

    [[nodiscard]] uint64_t Total() const { return Bought + Earned - Spent; }
    /// The low 32 bits of the total.
    [[nodiscard]] int32_t Int() const { return static_cast<int32_t>(static_cast<uint32_t>(Total())); }
    void Add(int value, CurrencySource source);
    bool Spend(int value);
    [[nodiscard]] Bytes Serialize() const;
    bool Deserialize(ByteView bytes, int& pointer) override;
    [[nodiscard]] int ToHard() const;
    static int ToHard(int soft);
    static int ToHard(int soft, int& rest);
    void UpdateLockedState();
    [[nodiscard]] std::string ToString() const;

    friend std::optional<Currency> operator+(const Currency& a, const Currency& b);
    friend std::optional<Currency> operator-(const Currency& a, const Currency& b);

    CurrencyType Type = CurrencyType::None;
    uint64_t Bought = 0;
    uint64_t Earned = 0;
    uint64_t Spent = 0;
    // Not part of the saved record. Add sets it, and UpdateLockedState derives it again after
    // loading.
    bool IsUnlocked = true;
};

}  // namespace vh
