/*
 * Shows the price of a unit's next star in two currencies and sends both buttons to one purchase
 * method, which just closes the window. Opening reads the star count, switches between the price
 * buttons and the maximum-level label, then takes both prices from one balance row. Init must run
 * before any price is drawn because it loads the icons used in the captions; Open calls it when
 * needed.
 */
#include "school_screens/unit_window/dormant/upgrade_stars_ui.h"

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/localization/localization.h"
#include "balance/localization/text_icons.h"
#include "balance/localization/token.h"
#include "balance/units/unit_rows.h"
#include "balance/units/units_balance.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/meta/game_data.h"

namespace vh {

VH_REGISTER_COMPONENT(UpgradeStarsUI);

// Of this class's own fields, only the authored references are copied. Prices, icons and the unit
// id start at their defaults, so a copy needs its own Init and Open.
UpgradeStarsUI::UpgradeStarsUI(const UpgradeStarsUI& other)
    : ComponentOf<UpgradeStarsUI, BaseWindow>(other),
      _buttonHard(other._buttonHard),
      _buttonPrestige(other._buttonPrestige),
      _maxLevelText(other._maxLevelText),
      _upgradeText(other._upgradeText) {}

void UpgradeStarsUI::Init() {
    _hardIcon = TextIcons::GetTextIcon(CurrencyType::Hard);
    _prestigeIcon = TextIcons::GetTextIcon(CurrencyType::Prestige);
    // Each listener looks the window up through this Ref when pressed, so a press after the window
    // has gone does nothing.
    Ref<UpgradeStarsUI> self(this);
    if (BaseButton* hard = _buttonHard.Get()) {
        hard->SetListener([self] {
            if (UpgradeStarsUI* window = self.Get()) {
                window->BuyForHard();
            }
        });
    }
    if (BaseButton* prestige = _buttonPrestige.Get()) {
        prestige->SetListener([self] {
            if (UpgradeStarsUI* window = self.Get()) {
                window->BuyForPrestige();
            }
        });
    }
    BaseWindow::Init();
}

// The button accepts presses when the balance is at least the price: with a price of 50, holding
// 50 is enough and 49 is not. Without a MetaModel it is not interactable.
void UpgradeStarsUI::DrawPrice(BaseButton& button, const std::string& icon, int price, CurrencyType currency) {
    button.SetCaption(fmt::format("{}:\n {}{}", Localization::Localized(Token::need), icon, price));
    const MetaModel* meta = Models::Get<MetaModel>().get();
    button.SetInteractable(meta != nullptr && meta->Data().GetCurrency(currency) >= price);
}

void UpgradeStarsUI::Open(MetaUnitModel& unit) {
    if (IsNotInitialized()) {
        Init();
    }
    BaseWindow::Open();
    _unit = unit.Id;
    const int stars = unit.GetParamInt(UnitParam::StarsLevel);
    // With 4 stars the buttons still show; with 5 the maximum-level label replaces them and no
    // price is looked up.
    const bool canGrow = stars < MAX_STARS;
    for (BaseButton* button : {_buttonHard.Get(), _buttonPrestige.Get()}) {
        if (button != nullptr) {
            button->GetNode().SetActive(canGrow);
        }
    }
    if (Label* upgrade = _upgradeText.Get()) {
        upgrade->GetNode().SetActive(canGrow);
    }
    if (Label* max = _maxLevelText.Get()) {
        max->GetNode().SetActive(!canGrow);
    }
    if (!canGrow) {
        return;
    }
    const UnitsBalance* balance = GameBalance::Units();
    // The row is that of the star to be bought: 4 stars read row 5, which needs a table of at
    // least six rows. The check below keeps a shorter table from being read past its end.
    const auto index = static_cast<std::size_t>(stars + 1);
    if (balance == nullptr || index >= balance->Prestige.size()) {
        return;
    }
    _prestigePrice = balance->Prestige[index].PrestigePrice;
    _hardPrice = balance->Prestige[index].HardPrice;
    if (BaseButton* hard = _buttonHard.Get()) {
        DrawPrice(*hard, _hardIcon, _hardPrice, CurrencyType::Hard);
    }
    if (BaseButton* prestige = _buttonPrestige.Get()) {
        DrawPrice(*prestige, _prestigeIcon, _prestigePrice, CurrencyType::Prestige);
    }
}

void UpgradeStarsUI::BuyForHard() {
    BuyStar(CurrencyType::Hard, _hardPrice);
}

void UpgradeStarsUI::BuyForPrestige() {
    BuyStar(CurrencyType::Prestige, _prestigePrice);
}

void UpgradeStarsUI::BuyStar(CurrencyType /*currency*/, int /*price*/) {
    // No sale of stars exists in the rules: the window only closes.
    Close();
}

}  // namespace vh
