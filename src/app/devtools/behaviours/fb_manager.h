#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace vh {

/// Reports purchases to a social network's analytics. The game has no such network, so a report goes nowhere.
class FBManager final : public ComponentOf<FBManager> {
public:
    static constexpr std::string_view kTypeName = "FBManager";

    // TODO(SocialNetworkReports): a purchase report is sent once the game has a social network to send it to.
    void PurchaseFB(float price, const std::string& currency, const std::string& namePurchase) {
        (void)price;
        (void)currency;
        (void)namePurchase;
    }
};

}  // namespace vh
