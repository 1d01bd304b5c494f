#pragma once

#include <functional>
#include <string>

#include "balance/localization/token.h"
#include "core/framework/model_base.h"
#include "core/enums/currency_enums.h"

namespace vh {

class MetaModel;

/// The one place that answers a shortage: the action runs at once when the player can pay, otherwise a dialog
/// says what is missing and offers the way out that fits the currency.
class CurrencyComponent final : public ComponentBaseOf<MetaModel> {
public:
    explicit CurrencyComponent(MetaModel& model) : ComponentBaseOf(model) {}

    /// `value` is the price; `onBought` completes the purchase and may be empty.
    void OnNotEnoughCurrency(CurrencyType currencyType, int value, std::function<void()> onBought);
    /// The soft dialog's pay option: pays the missing soft with hard, or asks for hard.
    void OnPayWithHardPressed(int neededHard);
    /// The token's text, a blank line and the amount with its currency's icon.
    [[nodiscard]] static std::string GetDialogWindowContent(Token token, CurrencyType currencyType, int value);

private:
    std::function<void()> _onNeededBought;
};

}  // namespace vh
