#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

class DataRow;
class DataTable;

/// One cell of a sheet: the text between two separators, exactly as read.
class DataCell final {
public:
    DataCell(std::string rawData) : RawData(std::move(rawData)) {}
    int Index = 0;
    const DataRow* Row = nullptr;
    std::string RawData;
    /// Where the cell was in its file, 1-based, for messages; kept when comment columns are removed.
    int Column = 0;

    [[nodiscard]] bool IsBlank() const { return RawData.empty(); }
    [[nodiscard]] bool IsComment() const { return !RawData.empty() && RawData.front() == '#'; }
    [[nodiscard]] const std::string& StringValue() const { return RawData; }
};

/// One line of a sheet.
class DataRow final {
public:
    explicit DataRow(std::vector<DataCell> cells);
    int Index = 0;
    const DataTable* Table = nullptr;
    std::vector<DataCell> Cells;
    /// The line of the file, 1-based, for messages.
    int Line = 0;

    [[nodiscard]] const DataCell* GetCell(int index) const;
    [[nodiscard]] int CellsCount() const { return static_cast<int>(Cells.size()); }
    /// The first comment cell, -1 when none.
    [[nodiscard]] int GetCommentCellIndex() const;
    /// Removes a cell; the others keep their Index values.
    void RemoveCellAt(int index);
    void Adopt();
};

/// One sheet; row 0 is the header.
class DataTable final {
public:
    std::string Name;
    /// The file the sheet came from, for messages.
    std::string File;
    std::vector<DataRow> Rows;

    void AddRow(DataRow row);
    [[nodiscard]] const DataRow* GetRow(int index) const;
    [[nodiscard]] int RowsCount() const { return static_cast<int>(Rows.size()); }
    /// Drops the comment rows below the header (tables of fewer than two rows stay as they are).
    void ClearCommentRows();
    /// Drops every column whose header cell is a comment (tables of fewer than two rows stay as they are).
    void ClearCommentColumns();
    /// "file:line:column: " for a message about a cell.
    [[nodiscard]] std::string Where(int line, int column) const;
};

/// A set of sheets read together; a workbook binds to the balance section of its name.
class Workbook final {
public:
    std::string Name;
    std::vector<std::unique_ptr<DataTable>> Tables;

    [[nodiscard]] const DataTable* GetTable(std::string_view name) const;
};

/// Reads sheets of separated values: every line is a row, every separator splits (no quoting), a carriage return
/// before the line end is dropped, and a leading byte-order mark is skipped.
class SheetReader final {
public:
    SheetReader() = delete;
    /// A table from the text of one sheet.
    static DataTable ParseTable(std::string name, std::string_view text, char separator, std::string file = {});
    static Workbook ParseCSV(std::string workbookName, const std::vector<std::filesystem::path>& files, char separator);
    /// Every ".tsv" file of a folder, in name order, as one workbook named after the folder.
    static Workbook ReadFolder(const std::filesystem::path& folder);
};

}  // namespace vh
