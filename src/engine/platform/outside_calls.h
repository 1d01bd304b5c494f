#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vh {

/// Every call the game makes to the world outside (links, shares, purchases, video ads, HTTP), as a record a test
/// can read without the call having any effect outside.
struct OutsideCalls {
    std::vector<std::string> links;
    std::vector<std::string> shares;
    std::vector<std::string> purchases;
    std::vector<std::string> ads;
    std::vector<std::string> requests;

    /// The calls recorded since the last Take, and a clean record after.
    OutsideCalls Take() { return std::exchange(*this, {}); }
    [[nodiscard]] bool Empty() const {
        return links.empty() && shares.empty() && purchases.empty() && ads.empty() && requests.empty();
    }
};

}  // namespace vh
