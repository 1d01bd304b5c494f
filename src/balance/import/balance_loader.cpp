/*
 * Builds the balance and the texts from folders of sheets. Each section goes through LoadSection,
 * which reads its folder into a workbook, imports that into a new object and warns about sheets no
 * field reads. The workbooks are kept until all sections are loaded, because ContentCheck compares
 * cells of one section with rows of another and needs their positions for its warnings.
 */
#include "balance/import/balance_loader.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "balance/import/content_check.h"
#include "balance/import/values_importer.h"
#include "base/logging/debug.h"

namespace vh {

namespace {

// Returns the path it was given, so a call can wrap the argument of the read that needs it.
std::filesystem::path Require(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) {
        throw std::runtime_error(fmt::format("the shipped balance is missing: {}", path.string()));
    }
    return path;
}

template <typename Section>
void WarnUnknownSheets(const Workbook& book) {
    // The known names come from the section's type, so a misspelt sheet name shows up here.
    const auto known = ValuesImporter::KnownSheets<Section>();
    for (const auto& table : book.Tables) {
        if (!known.contains(table->Name)) {
            Debug::LogWarning(table->Where(1, 1) + "no field of " + std::string(TypeNameOf<Section>()) +
                              " reads the sheet \"" + table->Name + "\"");
        }
    }
}

template <typename Section>
std::shared_ptr<Section> LoadSection(const std::filesystem::path& balanceDir, std::vector<Workbook>& books) {
    auto section = std::make_shared<Section>();
    // The type name doubles as the folder name, so renaming a section class also means renaming
    // its data folder.
    Workbook& book =
        books.emplace_back(SheetReader::ReadFolder(Require(balanceDir / std::string(TypeNameOf<Section>()))));
    ValuesImporter::Import(*section, book);
    WarnUnknownSheets<Section>(book);
    return section;
}

int ReadVersion(const std::filesystem::path& file) {
    std::ifstream in(Require(file));
    std::string text;
    std::getline(in, text);
    // getline drops only the line feed, so a file with Windows line ends leaves a carriage return
    // behind the number.
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    const auto version = ParseDecimalInt(text);
    if (!version) {
        Debug::LogWarning(fmt::format("{}:1:1: \"{}\" is not a balance version", file.filename().string(), text));
    }
    // An unreadable version does not stop the load; it counts as 0 after the warning.
    return version.value_or(0);
}

}  // namespace

std::unique_ptr<GameBalance> BalanceLoader::LoadBalance(const std::filesystem::path& balanceDir) {
    auto balance = std::make_unique<GameBalance>();
    std::vector<Workbook> books;
    books.reserve(7);
    balance->_version = ReadVersion(balanceDir / "version.txt");
    balance->_battle = LoadSection<BattleBalance>(balanceDir, books);
    balance->_units = LoadSection<UnitsBalance>(balanceDir, books);
    balance->_building = LoadSection<BuildingBalance>(balanceDir, books);
    balance->_global = LoadSection<GlobalBalance>(balanceDir, books);
    balance->_quests = LoadSection<QuestsBalance>(balanceDir, books);
    balance->_tutorial = LoadSection<TutorialBalance>(balanceDir, books);
    balance->_items = LoadSection<ItemsBalance>(balanceDir, books);
    // Must follow the last section, since the check dereferences the units, items and battle
    // sections.
    ContentCheck::CheckReferences(*balance, books);
    return balance;
}

std::unique_ptr<LocalizationsContainer> BalanceLoader::LoadTexts(const std::filesystem::path& textsDir) {
    auto texts = std::make_unique<LocalizationsContainer>();
    Workbook book = SheetReader::ReadFolder(Require(textsDir));
    book.Name = std::string(TypeNameOf<LocalizationsContainer>());
    ValuesImporter::Import(*texts, book);
    WarnUnknownSheets<LocalizationsContainer>(book);
    return texts;
}

}  // namespace vh
