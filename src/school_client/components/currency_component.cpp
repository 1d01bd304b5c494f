/*
 * Decides whether a price can be met and, if not, opens a dialog suited to the currency.
 * OnNotEnoughCurrency runs the purchase action at once when the funds suffice; otherwise it stores
 * the action and reports the shortage. The soft dialog's pay option leads to OnPayWithHardPressed,
 * which checks the hard balance and runs the stored action or turns to the hard dialog.
 */
#include "school_client/components/currency_component.h"

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "core/events/app_events_provider.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_model/meta/currency.h"
#include "school_model/meta/game_data.h"
#include "school_screens/dialogs/dialog_gui.h"

namespace vh {
namespace {

// Does nothing when no shop opener has been set.
void OpenShop() {
    if (const auto& open = MetaScreens::Current().openShop) {
        open();
    }
}

}  // namespace

std::string CurrencyComponent::GetDialogWindowContent(Token token, CurrencyType currencyType, int value) {
    return fmt::format("{}\n\n{}", Localization::Localized(token), GameResourcesTools::AddIcon(value, currencyType));
}

void CurrencyComponent::OnNotEnoughCurrency(CurrencyType currencyType, int value, std::function<void()> onBought) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr) {
        return;
    }
    int available = static_cast<int>(meta->Data().GetCurrencyObj(currencyType).Total());
    // Builders at work are still part of the total, so they are taken off: 3 builders with 2 busy
    // leave 1, enough for a price of 1 but not of 2.
    if (currencyType == CurrencyType::Builder) {
        available -= meta->BuildersBusy();
    }
    if (available >= value) {
        if (onBought) {
            onBought();
        }
        return;
    }
    AppEventsProvider::TriggerEvent(MetaEvents::NotEnoughCurrency, {currencyType});
    // Kept in the component because the dialog outlives this call. There is one slot, so a later
    // shortage replaces the action.
    _onNeededBought = std::move(onBought);
    const int missing = value - available;
    DialogGUI* dialog = nullptr;
    switch (currencyType) {
        case CurrencyType::Builder:
            dialog = GameGUI::OpenDialog();
            if (dialog != nullptr) {
                dialog->SetContent(Localization::Localized(Token::not_enough_builder))
                    .AddOption(Localization::Localized(Token::to_shop), OpenShop);
            }
            return;
        case CurrencyType::Hard:
            dialog = GameGUI::OpenDialog();
            if (dialog != nullptr) {
                dialog->SetContent(GetDialogWindowContent(Token::buy_needed_resources, CurrencyType::Hard, missing))
                    .AddOption(Localization::Localized(Token::to_shop), OpenShop)
                    .AddOptionNo(nullptr);
            }
            return;
        // Only the gap is converted to hard, not the whole price: with 380 soft against a price of
        // 500, the option shows the hard cost of 120.
        case CurrencyType::Soft: {
            const int neededInHard = Currency::ToHard(missing);
            dialog = GameGUI::OpenDialog();
            if (dialog != nullptr) {
                dialog->SetContent(GetDialogWindowContent(Token::buy_needed_resources, CurrencyType::Soft, missing))
                    .AddOption(GameResourcesTools::AddIcon(neededInHard, CurrencyType::Hard),
                               [this, neededInHard] { OnPayWithHardPressed(neededInHard); })
                    .AddOptionNo(nullptr);
            }
            return;
        }
        default:
            GameGUI::OpenDialogOk(GetDialogWindowContent(Token::not_enough_resources, currencyType, missing), nullptr);
            return;
    }
}

void CurrencyComponent::OnPayWithHardPressed(int neededHard) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr) {
        return;
    }
    // The balance is read at the press, as it may have changed while the dialog stood open;
    // `neededHard` was fixed when the dialog was built.
    if (meta->Data().GetCurrency(CurrencyType::Hard) < neededHard) {
        AppEventsProvider::TriggerEvent(MetaEvents::NotEnoughCurrency, {CurrencyType::Hard});
        OnNotEnoughCurrency(CurrencyType::Hard, neededHard, nullptr);
        return;
    }
    // Empty when the shortage was reported without an action; the press then has no effect here.
    if (_onNeededBought) {
        _onNeededBought();
    }
}

}  // namespace vh
