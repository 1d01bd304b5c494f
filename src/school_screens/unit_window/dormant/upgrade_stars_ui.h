#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "core/enums/currency_enums.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"

namespace vh {

class MetaUnitModel;

/// A window that sells a unit's next star for hard currency or prestige. Stars come from shards in play, so
/// nothing opens it; it is kept built for the day a shop sells stars.
class UpgradeStarsUI final : public ComponentOf<UpgradeStarsUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "UpgradeStarsUI";
    static constexpr int MAX_STARS = 5;

    UpgradeStarsUI() = default;
    UpgradeStarsUI(const UpgradeStarsUI& other);

    void Init() override;
    void Open(MetaUnitModel& unit);
    void BuyForHard();
    void BuyForPrestige();
    void BuyStar(CurrencyType currency, int price);

    [[nodiscard]] int HardPrice() const { return _hardPrice; }
    [[nodiscard]] int PrestigePrice() const { return _prestigePrice; }

    // Authored in the template.
    Ref<BaseButton> _buttonHard;
    Ref<BaseButton> _buttonPrestige;
    Ref<Label> _maxLevelText;
    Ref<Label> _upgradeText;
    VH_FIELDS_DERIVED(UpgradeStarsUI, BaseWindow, _buttonHard, _buttonPrestige, _maxLevelText, _upgradeText);

private:
    void DrawPrice(BaseButton& button, const std::string& icon, int price, CurrencyType currency);

    int32_t _unit = -1;
    int32_t _hardPrice = 0;
    int32_t _prestigePrice = 0;
    std::string _hardIcon;
    std::string _prestigeIcon;
};

}  // namespace vh
