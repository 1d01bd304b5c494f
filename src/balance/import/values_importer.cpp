/*
 * Turns pair sheets into plain number vectors and words the warnings raised while cells are read.
 * FloatValues reads its rows through Entities, which hands ReportUnreadCells the cell count each
 * row used, and IntValues cuts what FloatValues returns. ToFloatArray takes pairs already read and
 * places them by key, where FloatValues keeps row order.
 */
#include "balance/import/values_importer.h"

#include <fmt/format.h>

#include "base/logging/debug.h"

namespace vh {

namespace detail {

void ReportUnconverted(std::string_view text, std::string_view typeName, std::string_view defaultText,
                       const CellPlace& place) {
    const std::string message =
        fmt::format("Cant convert {} to {}, returning default value ({})", text, typeName, defaultText);
    if (place.table != nullptr) {
        Debug::LogWarning(place.table->Where(place.line, place.column) + message);
    } else {
        Debug::LogError(message);
    }
}

void WarnAt(const DataTable& table, int line, int column, std::string_view message) {
    Debug::LogWarning(table.Where(line, column) + std::string(message));
}

// The view borrows the cell's text, so the header row must outlive it.
std::string_view HeaderText(const DataRow& header, int index) {
    const DataCell* cell = header.GetCell(index);
    return cell != nullptr ? std::string_view(cell->RawData) : std::string_view{};
}

}  // namespace detail

void ValuesImporter::ReportUnreadCells(const DataTable& table, const DataRow& header, const DataRow& row, int width,
                                       std::set<int>& reported) {
    for (int c = width; c < row.CellsCount(); ++c) {
        const DataCell& cell = row.Cells[static_cast<std::size_t>(c)];
        // Entities shares one set across a sheet's rows, so a column is warned about once, at its
        // first filled cell.
        if (cell.IsBlank() || reported.contains(c)) {
            continue;
        }
        reported.insert(c);
        const std::string_view title = detail::HeaderText(header, c);
        detail::WarnAt(table, row.Line, cell.Column,
                       fmt::format("unread column \"{}\": the row type reads {} cells", title, width));
    }
}

std::vector<float> GameBalanceTools::ToFloatArray(const std::vector<ByteFloatPair>& pairs) {
    std::vector<float> values;
    if (pairs.empty()) {
        return values;
    }
    // Keys 1, 2, 3 give length 4 with slot 0 left at 0; a key at or past the length is dropped,
    // and a repeated key keeps its last value.
    const std::size_t length = pairs.front().key == 0 ? pairs.size() : pairs.size() + 1;
    values.assign(length, 0.0f);
    for (const auto& pair : pairs) {
        if (pair.key < length) {
            values[pair.key] = pair.value;
        }
    }
    return values;
}

std::vector<float> ValuesImporter::FloatValues(const DataTable& table) {
    std::vector<ByteFloatPair> pairs = Entities<ByteFloatPair>(table);
    // Only the first key matters here: keys 1 and 5 give {0, v1, v5}.
    if (!pairs.empty() && pairs.front().key != 0) {
        pairs.insert(pairs.begin(), ByteFloatPair{});
    }
    std::vector<float> values;
    values.reserve(pairs.size());
    for (const auto& pair : pairs) {
        values.push_back(pair.value);
    }
    return values;
}

std::vector<int32_t> ValuesImporter::IntValues(const DataTable& table) {
    std::vector<int32_t> values;
    for (const float value : FloatValues(table)) {
        // Cut toward zero; a value no int holds reads as 0 rather than as undefined behaviour.
        const bool fits = value > -2147483904.0f && value < 2147483648.0f;
        values.push_back(fits ? static_cast<int32_t>(value) : 0);
    }
    return values;
}

}  // namespace vh
