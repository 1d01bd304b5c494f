/*
 * Keeps the books of one currency and tells listeners about changes. Add and Spend only increase
 * their own running sum by the value given, and the balance is derived from the sums. Both update
 * the sums before raising the specific signal and then CurrencyChanged, so listeners see the new
 * balance. The signals are shared by all Currency objects, and the type argument tells a listener
 * which one changed.
 */
#include "school_model/meta/currency.h"

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "base/static_reset.h"
#include "core/serialization/game_serializer.h"

namespace vh {

const std::vector<CurrencyType> Currency::All = {
    CurrencyType::Soft,     CurrencyType::Hard,          CurrencyType::AidKit, CurrencyType::Builder,
    CurrencyType::Prestige, CurrencyType::BattleTickets, CurrencyType::Unique, CurrencyType::SchoolExp,
    CurrencyType::Food,     CurrencyType::SkillPoints};

Signal<CurrencyType, CurrencySource, int>& Currency::CurrencyReceived() {
    // A function-local static is built on first use, so code that runs during static
    // initialisation can already connect to it.
    static Signal<CurrencyType, CurrencySource, int> signal;
    return signal;
}

Signal<CurrencyType, int>& Currency::CurrencySpent() {
    static Signal<CurrencyType, int> signal;
    return signal;
}

Signal<CurrencyType>& Currency::CurrencyChanged() {
    static Signal<CurrencyType> signal;
    return signal;
}

void Currency::ResetEvents() {
    CurrencyReceived().DisconnectAll();
    CurrencySpent().DisconnectAll();
    CurrencyChanged().DisconnectAll();
}

void Currency::Add(int value, CurrencySource source) {
    // Widening through int64_t keeps the sign, and unsigned addition wraps: -3 added to a sum of
    // 10 gives 7.
    const auto widened = static_cast<uint64_t>(static_cast<int64_t>(value));
    (source == CurrencySource::Earned ? Earned : Bought) += widened;
    IsUnlocked = true;
    CurrencyReceived()(Type, source, value);
    CurrencyChanged()(Type);
}

bool Currency::Spend(int value) {
    // A negative value widens to a number near the top of the 64-bit range, so an ordinary balance
    // refuses it.
    if (Total() < static_cast<uint64_t>(static_cast<int64_t>(value))) {
        return false;
    }
    Spent += static_cast<uint64_t>(value);
    CurrencySpent()(Type, value);
    CurrencyChanged()(Type);
    return true;
}

Bytes Currency::Serialize() const {
    Bytes bytes{static_cast<uint8_t>(Type)};
    GameSerializer::Append(bytes, Bought);
    GameSerializer::Append(bytes, Earned);
    GameSerializer::Append(bytes, Spent);
    return bytes;
}

bool Currency::Deserialize(ByteView bytes, int& pointer) {
    // The full size is checked before anything is read, so a failed call changes neither the
    // fields nor the pointer.
    if (pointer < 0 || static_cast<std::size_t>(pointer) + SERIALIZED_SIZE > bytes.size()) {
        return false;
    }
    int index = pointer;
    Type = static_cast<CurrencyType>(static_cast<int8_t>(GameSerializer::ToByte(bytes, index)));
    Bought = GameSerializer::ToUlong(bytes, index);
    Earned = GameSerializer::ToUlong(bytes, index);
    Spent = GameSerializer::ToUlong(bytes, index);
    pointer = index;
    return true;
}

int Currency::ToHard(int soft, int& rest) {
    // No remainder is worked out: rest is zero for every input. Without a loaded balance the
    // result is zero too.
    rest = 0;
    const GlobalBalance* global = GameBalance::Global();
    return global != nullptr ? global->ConvertSoft(static_cast<float>(soft)) : 0;
}

int Currency::ToHard(int soft) {
    int rest = 0;
    return ToHard(soft, rest);
}

int Currency::ToHard() const {
    switch (Type) {
        case CurrencyType::Hard:
            return Int();
        case CurrencyType::Soft:
            return ToHard(Int());
        default:
            return 0;
    }
}

// Works out IsUnlocked again from the sums, since the saved record does not hold it. Types not
// named here keep the value they have.
void Currency::UpdateLockedState() {
    switch (Type) {
        case CurrencyType::BattleTickets:
            IsUnlocked = false;
            break;
        case CurrencyType::Prestige:
        case CurrencyType::Food:
        case CurrencyType::SkillPoints:
            // Once something was spent, the flag is left alone. Before that, a balance equal to
            // the starting amount means locked: with a start of 0, a total of 0 is locked and a
            // total of 5 is unlocked.
            if (Spent == 0) {
                const GlobalBalance* global = GameBalance::Global();
                const int start = global != nullptr ? global->GetStartCurrency(Type) : 0;
                IsUnlocked = start != Int();
            }
            break;
        default:
            break;
    }
}

std::string Currency::ToString() const {
    return fmt::format("{} {}", EnumName(Type), Total());
}

std::optional<Currency> operator+(const Currency& a, const Currency& b) {
    if (a.Type != b.Type) {
        return std::nullopt;
    }
    // The sum is a fresh object with the whole total under Earned, so the split into bought,
    // earned and spent is not carried over.
    return Currency(a.Type, a.Total() + b.Total());
}

std::optional<Currency> operator-(const Currency& a, const Currency& b) {
    if (a.Type != b.Type) {
        return std::nullopt;
    }
    return Currency(a.Type, a.Total() - b.Total());
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { Currency::ResetEvents(); });

}  // namespace

}  // namespace vh
