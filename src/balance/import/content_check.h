#pragma once

#include <vector>

namespace vh {

class GameBalance;
class Workbook;

/// Checks the rows that other rows name: enemies of the campaign, units and items of rewards, drop groups of boxes,
/// pieces of sets, sets of ranks, boxes of the shop. A name without its row is one warning at the cell that names it;
/// the balance is not changed.
class ContentCheck final {
public:
    ContentCheck() = delete;
    static void CheckReferences(const GameBalance& balance, const std::vector<Workbook>& books);
};

}  // namespace vh
