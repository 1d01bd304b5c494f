/*
 * Feeds small tab-separated texts through the sheet importer and compares the typed results with
 * literals. Book writes the texts to temporary files and parses them into a workbook, and Table
 * cuts that down to a single table. ValuesImporter then binds the tables to the record types
 * declared here, whose field order and marks decide which cell lands in which field. The last test
 * skips the files and converts single cell texts directly. Book uses one folder per process and
 * clears it before and after use, so its calls must not overlap within a process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "balance/balance_fixture.h"
#include "balance/import/values_importer.h"
#include "balance/units/unit_rows.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

// The mark on B passes over the cell before it, so the row x, y, z, w fills A with x, B with z and
// C with w.
struct Skipping final {
    std::string A;
    std::string B;
    std::string C;
    VH_FIELDS(Skipping, A, B, C);
    VH_FIELD_MARKS(Skipping, sheet::SkipPrevious("B"));
};

// Specs takes up to seven cells in a row and Ids starts after them. A row that ends early leaves
// Specs short and Ids empty.
struct Sevens final {
    int32_t Id = 0;
    std::vector<float> Specs;
    std::vector<int32_t> Ids;
    VH_FIELDS(Sevens, Id, Specs, Ids);
    VH_FIELD_MARKS(Sevens, sheet::Repeat("Specs", 7));
};

/// A section with two tables and a pass that counts its runs.
class CountingSection final : public IParsable {
public:
    std::vector<Skipping> First;
    std::vector<Sevens> Second;
    // Filled from the constants sheet by field name, unlike the two vectors, which each take a
    // table sheet.
    int32_t Scalar = 0;
    int passes = 0;
    VH_FIELDS(CountingSection, First, Second, Scalar);
    VH_FIELD_MARKS(CountingSection, sheet::ConstantsSheet("Constants"));
    void OnParsed() override { ++passes; }
};

// Each pair becomes a file named after its sheet, so sheet names must differ within one call. The
// process id in the folder name keeps test processes that run side by side apart.
Workbook Book(std::string name, std::vector<std::pair<std::string, std::string>> sheets) {
    const auto dir = std::filesystem::temp_directory_path() / ("vh_sheets_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::vector<std::filesystem::path> files;
    for (const auto& [sheet, text] : sheets) {
        files.push_back(dir / (sheet + ".tsv"));
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before parsing starts. Binary mode keeps line ends exactly as given, which the carriage
        // return test depends on.
        std::ofstream(files.back(), std::ios::binary) << text;
    }
    Workbook book = SheetReader::ParseCSV(std::move(name), files, '\t');
    // Callers use the workbook after its files are gone, so parsing must have read everything by
    // this point.
    std::filesystem::remove_all(dir);
    return book;
}

std::unique_ptr<DataTable> Table(std::string name, std::string_view text) {
    Workbook book = Book("", {{std::move(name), std::string(text)}});
    // The workbook owns its tables and dies on return; moving the pointer out keeps this one
    // alive.
    return std::move(book.Tables.front());
}

TEST(SheetImport, SkippedCellsAndRepeatedFieldsMoveTheCursor) {
    auto skipping = Table("S", "A\tlabel\tB\tC\nx\ty\tz\tw\n");
    const auto rows = ValuesImporter::Entities<Skipping>(*skipping);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].A, "x");
    EXPECT_EQ(rows[0].B, "z");
    EXPECT_EQ(rows[0].C, "w");

    // Seven cells are asked for but only five follow; the one-cell list after it splits at ";" and ",".
    auto sevens = Table("S", "Id\tSpecs\t\t\t\t\t\t\tIds\n1\t1\t2\t3\t4\t5\n2\t1\t2\t3\t4\t5\t6\t7\t4; 5,6\n");
    const auto lists = ValuesImporter::Entities<Sevens>(*sevens);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].Specs, (std::vector<float>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(lists[0].Ids.empty());
    EXPECT_EQ(lists[1].Specs.size(), 7u);
    EXPECT_EQ(lists[1].Ids, (std::vector<int32_t>{4, 5, 6}));

    // Five price cells give six entries, because a 0 is put in front: Prices[1] is 10 and
    // Prices[5] is 50.
    auto prices = Table("Shards", "RarityType\tPrices\nRare\t10\t20\t30\t40\t50\n");
    EXPECT_EQ(ValuesImporter::Entities<StarPrice>(*prices)[0].Prices, (std::vector<int32_t>{0, 10, 20, 30, 40, 50}));
}

TEST(SheetImport, CommentRowsAndColumnsAreDropped) {
    // Six columns lose the two whose header starts with "#", leaving four. The three rows counted
    // are the header, x and the row with an empty first cell.
    auto table = Table("S", "A\t#note\tlabel\tB\t#more\tC\nx\tgone\ty\tz\tgone\tw\n#x\t\t\t\t\t\n\tq\tq\tq\tq\tq\n");
    ASSERT_EQ(table->RowsCount(), 3);  // the comment row is gone; the row with an empty first cell stays unread
    for (const auto& row : table->Rows) {
        EXPECT_EQ(row.CellsCount(), 4);
    }
    const auto rows = ValuesImporter::Entities<Skipping>(*table);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].C, "w");

    // With only a header there is nothing to clean.
    EXPECT_EQ(Table("S", "A\t#note\n")->Rows[0].CellsCount(), 2);
}

TEST(SheetImport, CarriageReturnsReadLikePlainLineEnds) {
    const std::string text = "A\tlabel\tB\tC\nx\ty\tz\tw\nx2\ty2\tz2\tw2\n";
    std::string crlf;
    for (const char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    const auto plain = ValuesImporter::Entities<Skipping>(*Table("S", text));
    const auto windows = ValuesImporter::Entities<Skipping>(*Table("S", crlf));
    ASSERT_EQ(plain.size(), windows.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // C is the last cell of its line, so it is the field where a leftover "\r" would show.
        EXPECT_EQ(plain[i].C, windows[i].C);
        EXPECT_EQ(plain[i].A, windows[i].A);
    }
}

TEST(SheetImport, ASectionNeedsTwoSheetsAndRunsItsPassOnce) {
    CountingSection lonely;
    const Workbook one = Book("CountingSection", {{"First", "A\tl\tB\tC\nx\ty\tz\tw\n"}});
    // Import returns the number of sheets it bound. A single table sheet gives 0 even though its
    // name matches a field, and OnParsed does not run.
    EXPECT_EQ(ValuesImporter::Import(lonely, one), 0);
    EXPECT_TRUE(lonely.First.empty());
    EXPECT_EQ(lonely.passes, 0);

    CountingSection full;
    const Workbook two = Book("CountingSection", {{"First", "A\tl\tB\tC\nx\ty\tz\tw\n"},
                                                  {"Second", "Id\tSpecs\n7\t1\n"},
                                                  {"Constants", "Label\tField\tValue\ns\tScalar\t2.5\n"}});
    // First, Second and Constants make 3, yet the pass runs once for the whole section and not
    // once per sheet.
    EXPECT_EQ(ValuesImporter::Import(full, two), 3);
    EXPECT_EQ(full.First.size(), 1u);
    EXPECT_EQ(full.Scalar, 2);  // halves go to even
    EXPECT_EQ(full.passes, 1);

    // Constants bind only in the workbook named like the class.
    CountingSection other;
    const Workbook renamed = Book("Elsewhere", {{"First", "A\tl\tB\tC\nx\ty\tz\tw\n"},
                                                {"Second", "Id\tSpecs\n7\t1\n"},
                                                {"Constants", "Label\tField\tValue\ns\tScalar\t4\n"}});
    EXPECT_EQ(ValuesImporter::Import(other, renamed), 2);
    EXPECT_EQ(other.Scalar, 0);
}

TEST(SheetImport, FloatValueSheetsStartAtZero) {
    EXPECT_EQ(ValuesImporter::FloatValues(*Table("T", "key\tvalue\n1\t60\n2\t120,5\n")),
              (std::vector<float>{0, 60, 120.5f}));
    // Here 7.9 becomes 7, so this path drops the fraction, while Convert<int32_t> turns 3.5 into
    // 4.
    EXPECT_EQ(ValuesImporter::IntValues(*Table("T", "key\tvalue\n0\t5\n1\t7.9\n")), (std::vector<int32_t>{5, 7}));
}

TEST(CellConversion, TextsBecomeValuesOrDefaultsWithOneMessage) {
    // The capture collects lines for the whole test, so conversions that must stay quiet come
    // before those that must complain.
    test::LogCapture log;
    EXPECT_EQ(EntityConverter::Convert<RarityType>("rare"), RarityType::Rare);
    EXPECT_EQ(EntityConverter::Convert<RarityType>("3"), RarityType::Epic);
    EXPECT_EQ(EntityConverter::Convert<UnitType>(""), UnitType::None);
    EXPECT_EQ(EntityConverter::Convert<UnitType>("NONE"), UnitType::None);
    EXPECT_EQ(EntityConverter::Convert<RarityType>(""), RarityType::Common);  // no None member: value 0
    EXPECT_EQ(EntityConverter::Convert<int32_t>(""), 0);
    EXPECT_EQ(EntityConverter::Convert<int32_t>("2.5"), 2);
    EXPECT_EQ(EntityConverter::Convert<int32_t>("3.5"), 4);
    // The space is ignored and the comma read as a decimal point: 1000.25, then 1000.
    EXPECT_EQ(EntityConverter::Convert<int32_t>("1 000,25"), 1000);
    EXPECT_FLOAT_EQ(EntityConverter::Convert<float>("0,5"), 0.5f);
    EXPECT_TRUE(EntityConverter::Convert<bool>("TRUE"));
    EXPECT_FALSE(EntityConverter::Convert<bool>("false"));
    EXPECT_EQ(EntityConverter::Convert<Reward>("soft_5").Value, 5);
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_FLOAT_EQ(EntityConverter::Convert<float>("abc"), 0.0f);
    EXPECT_FALSE(EntityConverter::Convert<bool>("yes"));
    // A number out of range gives the default and does not wrap: 300 would wrap to 44 in a
    // uint8_t, and 3000000000 is above the int32_t limit of 2147483647.
    EXPECT_EQ(EntityConverter::Convert<uint8_t>("300"), 0);
    EXPECT_EQ(EntityConverter::Convert<int32_t>("3000000000"), 0);
    EXPECT_EQ(EntityConverter::Convert<RarityType>("Shiny"), RarityType::Common);
    ASSERT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(log.Lines()[0], "[Error]: Cant convert abc to Single, returning default value (0)");
}

}  // namespace
}  // namespace vh
