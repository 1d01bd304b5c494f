/*
 * Turns separated text into tables of rows and cells and groups the tables into a workbook.
 * ReadFolder collects the paths, ParseCSV loads each file, and ParseTable splits the text, numbers
 * the cells and drops the comment rows and columns. Cells point to their row and rows to their
 * table by raw address, so these links hold only once Settle has run on a table that no longer
 * moves.
 */
#include "balance/import/workbook.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace vh {

DataRow::DataRow(std::vector<DataCell> cells) : Cells(std::move(cells)) {
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        Cells[i].Index = static_cast<int>(i);
        Cells[i].Column = static_cast<int>(i) + 1;
    }
}

// Stores this row's own address in its cells, so it must run again whenever the row has moved, as
// when Rows grows or loses an earlier row.
void DataRow::Adopt() {
    for (auto& cell : Cells) {
        cell.Row = this;
    }
}

const DataCell* DataRow::GetCell(int index) const {
    return index >= 0 && index < CellsCount() ? &Cells[static_cast<std::size_t>(index)] : nullptr;
}

int DataRow::GetCommentCellIndex() const {
    for (int i = 0; i < CellsCount(); ++i) {
        if (Cells[static_cast<std::size_t>(i)].IsComment()) {
            return i;
        }
    }
    return -1;
}

void DataRow::RemoveCellAt(int index) {
    if (index >= 0 && index < CellsCount()) {
        Cells.erase(Cells.begin() + index);
    }
}

void DataTable::AddRow(DataRow row) {
    // Taken before the push, the count equals the new row's position; a later removal of comment
    // rows does not renumber it.
    row.Index = RowsCount();
    row.Table = this;
    Rows.push_back(std::move(row));
}

const DataRow* DataTable::GetRow(int index) const {
    return index >= 0 && index < RowsCount() ? &Rows[static_cast<std::size_t>(index)] : nullptr;
}

void DataTable::ClearCommentRows() {
    if (RowsCount() < 2) {
        return;
    }
    // Going backwards keeps the positions still to visit unchanged by an erase. Stopping at 1
    // keeps the header even when its first cell is a comment.
    for (int i = RowsCount() - 1; i >= 1; --i) {
        const DataRow& row = Rows[static_cast<std::size_t>(i)];
        if (!row.Cells.empty() && row.Cells.front().IsComment()) {
            Rows.erase(Rows.begin() + i);
        }
    }
}

void DataTable::ClearCommentColumns() {
    if (RowsCount() < 2) {
        return;
    }
    // Each removal shifts the later cells left, so the search starts over: a header of id, #a, #b,
    // name loses index 1 twice and then yields -1.
    for (int index = Rows.front().GetCommentCellIndex(); index >= 0; index = Rows.front().GetCommentCellIndex()) {
        for (DataRow& row : Rows) {
            // A row too short to have this column is left as it is.
            row.RemoveCellAt(index);
        }
    }
}

std::string DataTable::Where(int line, int column) const {
    return fmt::format("{}:{}:{}: ", File.empty() ? Name : File, line, column);
}

const DataTable* Workbook::GetTable(std::string_view name) const {
    for (const auto& table : Tables) {
        if (table->Name == name) {
            return table.get();
        }
    }
    return nullptr;
}

DataTable SheetReader::ParseTable(std::string name, std::string_view text, char separator, std::string file) {
    DataTable table;
    table.Name = std::move(name);
    table.File = std::move(file);
    // Left in, these bytes would become part of the first header cell and hide a leading '#'.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    int line = 0;
    // A final line end adds no row, but an empty line in between becomes a row with one blank
    // cell.
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view lineText = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++line;
        if (lineText.ends_with('\r')) {
            lineText.remove_suffix(1);
        }
        std::vector<DataCell> cells;
        std::size_t start = 0;
        while (true) {
            const auto cut = lineText.find(separator, start);
            // Without a further separator, cut - start is still past the end, and substr clamps it
            // to the rest of the line.
            cells.emplace_back(std::string(lineText.substr(start, cut - start)));
            if (cut == std::string_view::npos) {
                break;
            }
            start = cut + 1;
        }
        DataRow row(std::move(cells));
        row.Line = line;
        table.AddRow(std::move(row));
    }
    // Rows go first, so a header with only comment rows below it is down to one row and keeps its
    // comment columns.
    table.ClearCommentRows();
    table.ClearCommentColumns();
    for (auto& row : table.Rows) {
        row.Table = nullptr;  // set again once the table has its final place
    }
    return table;
}

namespace {
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(fmt::format("cannot read the sheet {}", path.string()));
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Settle(DataTable& table) {
    for (auto& row : table.Rows) {
        row.Table = &table;
        row.Adopt();
    }
}
}  // namespace

Workbook SheetReader::ParseCSV(std::string workbookName, const std::vector<std::filesystem::path>& files,
                               char separator) {
    Workbook book;
    book.Name = std::move(workbookName);
    for (const auto& path : files) {
        // The heap address stays the same while Tables grows, which keeps the rows' Table pointers
        // valid.
        auto table = std::make_unique<DataTable>(
            ParseTable(path.stem().string(), ReadWhole(path), separator, path.filename().string()));
        table->File = (path.parent_path().filename() / path.filename()).string();
        Settle(*table);
        book.Tables.push_back(std::move(table));
    }
    return book;
}

Workbook SheetReader::ReadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".tsv") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting makes the table order repeatable.
    std::sort(files.begin(), files.end());
    return ParseCSV(folder.filename().string(), files, '\t');
}

}  // namespace vh
