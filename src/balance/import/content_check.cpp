/*
 * Finds cells that refer to something the balance does not hold, such as a reward naming an absent
 * unit or a box naming an absent drop group. CheckReferences goes through the workbooks by name,
 * and ForEachCell hands the filled cells of one field to a check, using SpanOf to work out their
 * columns. The checks look names and ids up in the loaded balance but read the raw cells, so that
 * a warning can point at the exact place. Nothing is changed or rejected: a problem ends as a
 * logged warning.
 */
#include "balance/import/content_check.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "balance/data/game_balance.h"
#include "balance/import/values_importer.h"
#include "base/logging/debug.h"

namespace vh {

namespace {

/// The first cell and the number of cells of a field in a sheet laid out in declaration order.
template <typename Row>
std::pair<int, int> SpanOf(std::string_view name) {
    // Walks the fields in declaration order, adding up widths. In OfferConfig ten one-cell fields
    // come before _rewardsRaw, which repeats 10 times, so its span is {10, 10}. Reordering the
    // fields of a row type therefore moves the columns checked here.
    int cursor = 0;
    std::pair<int, int> span{-1, 0};
    ForEachField<Row>([&](const auto& field) {
        const FieldLayout layout = LayoutOf<Row>(field.name);
        // A field without a column takes no cell, so it must not move the cursor; asking for one
        // gives {-1, 0}.
        if (layout.noColumn) {
            return;
        }
        // The skipped cell lies before the field: StartCurrency marks Type this way, so Type is at
        // cell 1 and Amount at cell 2.
        cursor += layout.skipPrevious ? 1 : 0;
        const int width = layout.repeat > 0 ? layout.repeat : 1;
        if (field.name == name) {
            span = {cursor, width};
        }
        cursor += width;
    });
    return span;
}

using CellCheck = std::function<void(const DataTable&, const DataRow&, const DataCell&)>;

/// Calls check for every filled cell of a field in every data row of a sheet; items of one-cell lists are checked
/// one by one.
template <typename Row>
void ForEachCell(const Workbook& book, std::string_view sheet, std::string_view field, const CellCheck& check) {
    const DataTable* table = book.GetTable(sheet);
    if (table == nullptr) {
        return;
    }
    const auto [first, count] = SpanOf<Row>(field);
    // Row 0 is left out, so the data rows begin at 1.
    for (int r = 1; r < table->RowsCount(); ++r) {
        const DataRow& row = table->Rows[static_cast<std::size_t>(r)];
        // The first cell decides for the whole row: when it is missing, blank or a comment, the
        // other cells are not checked.
        const DataCell* lead = row.GetCell(0);
        if (lead == nullptr || lead->IsBlank() || lead->IsComment()) {
            continue;
        }
        // A field without a column has first = -1 and ends the loop at once. A row may also be
        // shorter than the span, so its own cell count is a bound too.
        for (int c = first; c >= 0 && c < first + count && c < row.CellsCount(); ++c) {
            const DataCell& cell = row.Cells[static_cast<std::size_t>(c)];
            if (!cell.IsBlank()) {
                // The check gets the whole cell, by reference into row.Cells; a check on a list
                // field splits the text itself with Items.
                check(*table, row, cell);
            }
        }
    }
}

void Warn(const DataTable& table, const DataRow& row, const DataCell& cell, const std::string& message) {
    // The position comes from the row's Line and the cell's Column, not from their indexes in the
    // vectors.
    Debug::LogWarning(table.Where(row.Line, cell.Column) + message);
}

std::vector<std::string> Items(const std::string& text) {
    std::vector<std::string> items;
    for (auto& item : EntityConverter::ConvertList<std::string>(text)) {
        items.push_back(std::move(item));
    }
    return items;
}

/// The text with every "unit_" taken out, as unit texts are read.
std::string WithoutUnitPrefix(std::string_view text) {
    std::string key(text);
    // The search resumes where the text closed up, not five characters on, so "unit_unit_archer"
    // loses both prefixes and becomes "archer".
    for (auto at = key.find("unit_"); at != std::string::npos; at = key.find("unit_", at)) {
        key.erase(at, 5);
    }
    return key;
}

// Holds the balance by reference, so it must not outlive the balance passed to it.
class Checker final {
public:
    explicit Checker(const GameBalance& balance) : _balance(balance) {}

    bool HasPrototype(std::string_view name) const {
        // Only the looked-up name is lowered; the prototype's Name is compared as it stands and so
        // matches only when it is in lower case.
        const std::string key = AsciiLowerText(WithoutUnitPrefix(name));
        const auto& prototypes = _balance._units->Prototypes;
        return std::any_of(prototypes.begin(), prototypes.end(), [&](const auto& p) { return p.Name == key; });
    }

    /// Whether a unit text brings a unit the way the school's spawn reads it: the text without "unit_" names a
    /// prototype, or its last part after "_" is a shard count and its first part names one.
    bool SpawnsAUnit(std::string_view text) const {
        // The whole text is tried first, so a prototype whose own name contains "_" is found
        // before the text is split.
        if (HasPrototype(text)) {
            return true;
        }
        const std::string key = WithoutUnitPrefix(text);
        const auto first = key.find('_');
        const auto last = key.rfind('_');
        if (first == std::string::npos) {
            return false;
        }
        int count = 0;
        const char* end = key.data() + key.size();
        // For "unit_archer_20" the key is "archer_20": 20 is read as the count and "archer" is
        // looked up. Reading must stop exactly at the end, so "archer_20x" fails, and so does
        // "archer_" with nothing after the mark.
        const auto [ptr, ec] = std::from_chars(key.data() + last + 1, end, count);
        return last + 1 < key.size() && ec == std::errc() && ptr == end && HasPrototype(key.substr(0, first));
    }

    void CheckReward(const DataTable& table, const DataRow& row, const DataCell& cell) const {
        // Parses the cell again with the Reward constructor, so the text is judged by the same
        // reading that builds rewards elsewhere.
        const Reward reward(cell.RawData);
        switch (reward.Type) {
            case RewardType::None:
                Warn(table, row, cell, fmt::format("\"{}\" is not a reward", cell.RawData));
                break;
            case RewardType::Unit:
                if (!HasPrototype(reward.StrValue)) {
                    Warn(table, row, cell, fmt::format("the reward \"{}\" names no unit prototype", cell.RawData));
                }
                break;
            case RewardType::Item: {
                const auto item = reward.ToRewardItem();
                // An item that is nothing on purpose passes without a lookup; a text that gives no
                // item at all is reported.
                if (!item || (!item->IsNothing() && _balance._items->GetConfig(*item) == nullptr)) {
                    Warn(table, row, cell, fmt::format("the reward \"{}\" names no item", cell.RawData));
                }
                break;
            }
            // The other reward types are not looked up in the balance.
            default:
                break;
        }
    }

private:
    const GameBalance& _balance;
};

// Null when no workbook has the name; the caller then skips the checks of that section.
const Workbook* BookOf(const std::vector<Workbook>& books, std::string_view name) {
    for (const auto& book : books) {
        if (book.Name == name) {
            return &book;
        }
    }
    return nullptr;
}

}  // namespace

void ContentCheck::CheckReferences(const GameBalance& balance, const std::vector<Workbook>& books) {
    const Checker checker(balance);
    // Shared by the reward columns of several sections below, so a reward text is held to one rule
    // wherever it stands.
    const auto reward = [&](const DataTable& t, const DataRow& r, const DataCell& c) { checker.CheckReward(t, r, c); };
    const ItemsBalance& items = *balance._items;

    if (const Workbook* book = BookOf(books, "BattleBalance")) {
        ForEachCell<PVEProgress>(*book, "PVE", "_values", [&](const DataTable& t, const DataRow& r, const DataCell& c) {
            // The cell's index is its distance from the start of the row's cells. This works
            // because ForEachCell passes a reference into that vector; a copied cell would break
            // it.
            const auto position = static_cast<int>(&c - r.Cells.data());
            // Enemies and their values alternate: offsets 0, 2 and 4 from the first cell hold
            // enemies, offsets 1, 3 and 5 their values.
            if ((position - SpanOf<PVEProgress>("_values").first) % 2 != 0) {
                return;  // an enemy's value
            }
            const auto prototype = EnumParse<Prototype>(c.RawData, true);
            const auto& monsters = balance._battle->MonsterPrototypes;
            // Two different mistakes: a text that is no Prototype at all, and a known Prototype
            // for which the battle section has no row.
            if (!prototype) {
                Warn(t, r, c, fmt::format("\"{}\" is no enemy prototype", c.RawData));
            } else if (std::none_of(monsters.begin(), monsters.end(),
                                    [&](const MonsterPrototype& m) { return m.Name == *prototype; })) {
                Warn(t, r, c, fmt::format("the enemy \"{}\" has no MonsterPrototypes row", c.RawData));
            }
        });
        ForEachCell<PveReward>(*book, "PveReward", "_rewardsStrs", reward);
        // The sub-reward sheet is laid out by the same row type, so both sheets share one span.
        ForEachCell<PveReward>(*book, "PveSubReward", "_rewardsStrs", reward);
        ForEachCell<AssaultReward>(*book, "AssaultReward", "_rewards", reward);
    }
    if (const Workbook* book = BookOf(books, "GlobalBalance")) {
        ForEachCell<DailyReward>(*book, "DailyRewards", "StrValue", reward);
        ForEachCell<CustomRewards>(*book, "CustomDaily", "StrValue", reward);
        ForEachCell<OfferConfig>(*book, "Offers", "_rewardsRaw", reward);
        ForEachCell<MissionConfig>(*book, "Missions", "Rewards", reward);
        ForEachCell<MissionConfig>(*book, "Missions", "RequiredPrototypes",
                                   [&](const DataTable& t, const DataRow& r, const DataCell& c) {
                                       for (const auto& name : Items(c.RawData)) {
                                           if (!checker.HasPrototype(name)) {
                                               Warn(t, r, c, fmt::format("\"{}\" names no unit prototype", name));
                                           }
                                       }
                                   });
        ForEachCell<ShopBoxConfig>(*book, "ShopBoxes", "RewardBoxId",
                                   [&](const DataTable& t, const DataRow& r, const DataCell& c) {
                                       const int id = EntityConverter::Convert<int32_t>(c.RawData);
                                       if (items.GetConfig(ItemType::Box, id) == nullptr) {
                                           Warn(t, r, c, fmt::format("no box has the id {}", id));
                                       }
                                   });
        // Declared outside the check so that it gathers the actions of the whole sheet. Texts are
        // compared exactly, so two spellings that differ in case count as two actions.
        std::set<std::string> actions;
        ForEachCell<SchoolExpReward>(
            *book, "SchoolExpActions", "Action", [&](const DataTable& t, const DataRow& r, const DataCell& c) {
                if (!actions.insert(c.RawData).second) {
                    Warn(t, r, c, fmt::format("the action \"{}\" is listed again; the first row counts", c.RawData));
                }
            });
    }
    if (const Workbook* book = BookOf(books, "QuestsBalance")) {
        // These four sheets share the QuestConfig layout, so one field name finds the reward
        // column in each.
        for (const char* sheet : {"Tasks", "HiddenTasks", "Achievements", "Daily"}) {
            ForEachCell<QuestConfig>(*book, sheet, "CustomReward", reward);
        }
    }
    if (const Workbook* book = BookOf(books, "TutorialBalance")) {
        // A step that spawns a unit names it by a unit text in the parameter beside its action.
        for (const char* sheet : {"Steps", "SoftTutorial", "StepsDev"}) {
            const DataTable* table = book->GetTable(sheet);
            if (table == nullptr) {
                continue;
            }
            const std::pair<std::string_view, std::string_view> slots[] = {
                {"_action1", "_actionParam1"}, {"_action2", "_actionParam2"}, {"_action3", "_actionParam3"}};
            // ForEachCell shows one cell at a time, while this check needs an action together with
            // its parameter, so the rows are walked here under the same skipping rules.
            for (int r = 1; r < table->RowsCount(); ++r) {
                const DataRow& row = table->Rows[static_cast<std::size_t>(r)];
                const DataCell* lead = row.GetCell(0);
                if (lead == nullptr || lead->IsBlank() || lead->IsComment()) {
                    continue;
                }
                for (const auto& [action, param] : slots) {
                    const DataCell* actionCell = row.GetCell(SpanOf<TutorialStep>(action).first);
                    const auto parsed = actionCell == nullptr
                                            ? std::nullopt
                                            : EnumParse<TutorialCustomAction>(actionCell->RawData, true);
                    // An empty optional differs from both values, so a missing or unreadable
                    // action is passed over here as well.
                    if (parsed != TutorialCustomAction::SpawnUnit && parsed != TutorialCustomAction::SpawnUnitInside) {
                        continue;
                    }
                    const DataCell* paramCell = row.GetCell(SpanOf<TutorialStep>(param).first);
                    const std::string text = paramCell == nullptr ? std::string() : paramCell->RawData;
                    if (!checker.SpawnsAUnit(text)) {
                        // Without a parameter cell the warning points at the action's cell, which
                        // must exist because its action was parsed.
                        Warn(*table, row, paramCell != nullptr ? *paramCell : *actionCell,
                             fmt::format("the unit text \"{}\" names no unit prototype", text));
                    }
                }
            }
        }
    }
    if (const Workbook* book = BookOf(books, "ItemsBalance")) {
        ForEachCell<DropGroup>(*book, "DropGroup", "Rewards", reward);
        ForEachCell<EquipSetConfig>(*book, "Sets", "Equips",
                                    [&](const DataTable& t, const DataRow& r, const DataCell& c) {
                                        const int id = EntityConverter::Convert<int32_t>(c.RawData);
                                        // Only ids up to 9999 are looked up as equipment; 10000,
                                        // for example, passes without a warning.
                                        if (id <= 9999 && items.GetEquipConfig(id) == nullptr) {
                                            Warn(t, r, c, fmt::format("no equipment has the id {}", id));
                                        }
                                    });
        ForEachCell<BoxItemConfig>(*book, "Boxes", "Groups",
                                   [&](const DataTable& t, const DataRow& r, const DataCell& c) {
                                       // One cell can list several groups, so each id is looked up
                                       // by itself and one cell may bring several warnings.
                                       for (const auto& item : Items(c.RawData)) {
                                           const int id = EntityConverter::Convert<int32_t>(item);
                                           if (std::none_of(items.DropGroup.begin(), items.DropGroup.end(),
                                                            [&](const DropGroup& g) { return g.Id == id; })) {
                                               Warn(t, r, c, fmt::format("no drop group has the id {}", id));
                                           }
                                       }
                                   });
    }
    if (const Workbook* book = BookOf(books, "UnitsBalance")) {
        ForEachCell<UnitPrototype>(*book, "Prototypes", "RankSets",
                                   [&](const DataTable& t, const DataRow& r, const DataCell& c) {
                                       for (const auto& item : Items(c.RawData)) {
                                           const int id = EntityConverter::Convert<int32_t>(item);
                                           // The ids in a unit's RankSets point into the items
                                           // section, so this check needs both sections loaded.
                                           if (std::none_of(items.Sets.begin(), items.Sets.end(),
                                                            [&](const EquipSetConfig& s) { return s.Id == id; })) {
                                               Warn(t, r, c, fmt::format("no equipment set has the id {}", id));
                                           }
                                       }
                                   });
    }
}

}  // namespace vh
