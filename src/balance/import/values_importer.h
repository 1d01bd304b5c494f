#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "balance/data/parsable.h"
#include "balance/import/entity_converter.h"
#include "balance/import/sheet_marks.h"
#include "balance/import/workbook.h"
#include "base/reflection.h"

namespace vh {

/// A row of a constants sheet: a label that only has to be filled, a field name and a value.
struct ConstantsPair final {
    std::string key;
    std::string value;
    VH_FIELDS(ConstantsPair, key, value);
    VH_FIELD_MARKS(ConstantsPair, sheet::SkipPrevious("key"));
};

struct StringFloatPair final {
    std::string key;
    float value = 0.0f;
    VH_FIELDS(StringFloatPair, key, value);
};

struct ByteFloatPair final {
    uint8_t key = 0;
    float value = 0.0f;
    VH_FIELDS(ByteFloatPair, key, value);
};

namespace detail {
void WarnAt(const DataTable& table, int line, int column, std::string_view message);
std::string_view HeaderText(const DataRow& header, int index);
}  // namespace detail

/// Fills balance objects from a workbook by reflection: sheets match list fields by name, columns follow the row
/// type's fields in declaration order (or the header's order when the header names every field), and a constants
/// sheet sets the scalars of the class named like the workbook.
class ValuesImporter final {
public:
    ValuesImporter() = delete;

    /// Fills the target and what it holds; returns how many sheets it applied. A target with exactly one matching
    /// sheet is left untouched. The target's pass runs when more than one sheet was applied.
    template <typename T>
    static int Import(T& target, const Workbook& book) {
        static_assert(MarksNameFields<T>(), "a sheet mark names no field");
        if (CountSheets<T>(book) == 1) {
            return 0;
        }
        int total = 0;
        ForEachIndexed<T>([&]<std::size_t I>() {
            constexpr auto field = std::get<I>(FieldsOf<T>());
            using F = typename std::remove_cvref_t<decltype(field)>::ValueType;
            constexpr FieldLayout layout = LayoutOf<T>(field.name);
            if constexpr (std::is_arithmetic_v<F> || std::is_enum_v<F> || std::is_same_v<F, std::string> ||
                          layout.neverFilled) {
                return;
            } else {
                const DataTable* sheet = SheetOf(book, field.name, layout.secondSheet);
                F& member = field.Of(target);
                if (sheet == nullptr) {
                    if constexpr (IsSharedPtr<F>::value) {
                        if constexpr (Reflected<typename IsSharedPtr<F>::Element>) {
                            total += member ? Import(*member, book) : 0;
                        }
                    } else if constexpr (Reflected<F>) {
                        total += Import(member, book);
                    }
                } else if constexpr (IsVector<F>::value) {
                    using E = typename IsVector<F>::Element;
                    if constexpr (std::is_same_v<E, float>) {
                        member = FloatValues(*sheet);
                    } else if constexpr (std::is_same_v<E, int32_t>) {
                        member = IntValues(*sheet);
                    } else if constexpr (Reflected<E>) {
                        member = Entities<E>(*sheet);
                    } else {
                        return;
                    }
                    ++total;
                }
            }
        });
        total += ApplyConstants(target, book) ? 1 : 0;
        if constexpr (std::is_base_of_v<IParsable, T>) {
            if (total > 1) {
                target.OnParsed();
            }
        }
        return total;
    }

    /// The sheets a workbook bound to T may hold: one per list field, and the constants sheet.
    template <typename T>
    static std::set<std::string, std::less<>> KnownSheets() {
        std::set<std::string, std::less<>> names;
        ForEachField<T>([&](const auto& field) {
            using F = typename std::remove_cvref_t<decltype(field)>::ValueType;
            if constexpr (IsVector<F>::value) {
                names.emplace(field.name);
                const auto second = LayoutOf<T>(field.name).secondSheet;
                if (!second.empty()) {
                    names.emplace(second);
                }
            }
        });
        if (const auto constants = ConstantsSheetOf<T>(); !constants.empty()) {
            names.emplace(constants);
        }
        return names;
    }

    /// The columns a sheet of a row type has, in order, each headed by the field it feeds: an empty title for a cell
    /// the row skips, and "Field" then "Field 2" ... for the cells of a repeated field.
    template <typename Row>
    static std::vector<std::string> Columns() {
        std::vector<std::string> columns;
        ForEachField<Row>([&](const auto& field) {
            const FieldLayout layout = LayoutOf<Row>(field.name);
            if (layout.noColumn) {
                return;
            }
            if (layout.skipPrevious) {
                columns.emplace_back();
            }
            columns.emplace_back(field.name);
            for (int i = 2; i <= layout.repeat; ++i) {
                columns.push_back(std::string(field.name) + " " + std::to_string(i));
            }
        });
        return columns;
    }

    /// The rows of a sheet as entities of a row type.
    template <typename Row>
    static std::vector<Row> Entities(const DataTable& table) {
        static_assert(MarksNameFields<Row>(), "a sheet mark names no field");
        std::vector<Row> entities;
        const DataRow* header = table.GetRow(0);
        if (header == nullptr) {
            return entities;
        }
        const bool headerOrder = HeaderNamesEveryField<Row>(*header);
        std::vector<std::string> columns;
        if (headerOrder) {
            for (int i = 0; i < header->CellsCount(); ++i) {
                const DataCell& cell = header->Cells[static_cast<std::size_t>(i)];
                if (cell.IsBlank() || cell.IsComment()) {
                    break;
                }
                columns.push_back(cell.RawData);
            }
        } else {
            ForEachField<Row>([&](const auto& field) { columns.emplace_back(field.name); });
            CheckHeader<Row>(table, *header);
        }
        std::set<int> reported;
        for (int r = 1; r < table.RowsCount(); ++r) {
            const DataRow& row = table.Rows[static_cast<std::size_t>(r)];
            const DataCell* first = row.GetCell(0);
            if (first == nullptr || first->IsBlank() || first->IsComment()) {
                continue;
            }
            Row entity{};
            int cursor = 0;
            for (const std::string& column : columns) {
                ReadColumn(entity, column, row, cursor);
            }
            ReportUnreadCells(table, *header, row, cursor, reported);
            entities.push_back(std::move(entity));
        }
        return entities;
    }

    /// A one-column value sheet (byte key, float value): the values in row order, with 0 put first when the keys
    /// do not start at 0.
    static std::vector<float> FloatValues(const DataTable& table);
    /// The same, each value cut toward zero.
    static std::vector<int32_t> IntValues(const DataTable& table);

    /// Sets the field of that name to the converted text; nothing for an empty name. An unknown name is warned about
    /// when the text came from a sheet.
    template <typename T>
    static bool ApplyValue(T& object, std::string_view name, std::string_view text, const CellPlace& place = {}) {
        if (name.empty()) {
            return false;
        }
        bool found = false;
        ForEachMember(object, [&](const auto& field, auto& member) {
            using F = std::remove_cvref_t<decltype(member)>;
            if (!found && field.name == name) {
                found = true;
                member = EntityConverter::Convert<F>(text, place);
            }
        });
        if (!found && place.table != nullptr) {
            detail::WarnAt(
                *place.table, place.line, place.column,
                std::string("no field named \"") + std::string(name) + "\" in " + std::string(TypeNameOf<T>()));
        }
        return found;
    }

private:
    static const DataTable* SheetOf(const Workbook& book, std::string_view name, std::string_view second) {
        if (const DataTable* table = book.GetTable(name)) {
            return table;
        }
        return second.empty() ? nullptr : book.GetTable(second);
    }

    template <typename T, typename Fn>
    static constexpr void ForEachIndexed(Fn&& fn) {
        constexpr std::size_t count = std::tuple_size_v<decltype(FieldsOf<T>())>;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (fn.template operator()<I>(), ...);
        }
        (std::make_index_sequence<count>{});
    }

    template <typename T>
    static int CountSheets(const Workbook& book) {
        int count = 0;
        ForEachField<T>([&](const auto& field) {
            if (SheetOf(book, field.name, LayoutOf<T>(field.name).secondSheet) != nullptr) {
                ++count;
            }
        });
        return count;
    }

    template <typename T>
    static bool ApplyConstants(T& target, const Workbook& book) {
        constexpr std::string_view sheetName = ConstantsSheetOf<T>();
        if constexpr (sheetName.empty()) {
            return false;
        } else {
            const DataTable* sheet = book.GetTable(sheetName);
            if (TypeNameOf<T>() != book.Name || sheet == nullptr) {
                return false;
            }
            for (int r = 1; r < sheet->RowsCount(); ++r) {
                const DataRow& row = sheet->Rows[static_cast<std::size_t>(r)];
                const DataCell* label = row.GetCell(0);
                if (label == nullptr || label->IsBlank() || label->IsComment()) {
                    continue;
                }
                const DataCell* key = row.GetCell(1);
                const DataCell* value = row.GetCell(2);
                const CellPlace place{sheet, row.Line, value != nullptr ? value->Column : 3};
                ApplyValue(target, key != nullptr ? std::string_view(key->RawData) : std::string_view{},
                           value != nullptr ? std::string_view(value->RawData) : std::string_view{}, place);
            }
            return true;
        }
    }

    template <typename Row>
    static bool HeaderNamesEveryField(const DataRow& header) {
        std::set<std::string_view> names;
        for (const DataCell& cell : header.Cells) {
            if (cell.IsBlank() || cell.IsComment()) {
                break;
            }
            names.insert(cell.RawData);
        }
        bool all = true;
        ForEachField<Row>([&](const auto& field) { all = all && names.contains(field.name); });
        return all;
    }

    /// In declaration order every single-cell field is headed with its name, so a header that differs means the
    /// columns do not line up with the fields. Repeated cells and skipped cells carry any label.
    template <typename Row>
    static void CheckHeader(const DataTable& table, const DataRow& header) {
        int cursor = 0;
        ForEachField<Row>([&](const auto& field) {
            const FieldLayout layout = LayoutOf<Row>(field.name);
            if (layout.noColumn) {
                return;
            }
            if (layout.skipPrevious) {
                ++cursor;
            }
            const std::string_view text = detail::HeaderText(header, cursor);
            if (layout.repeat == 0 && !detail::EqualsIgnoringAsciiCase(text, field.name)) {
                const DataCell* cell = header.GetCell(cursor);
                detail::WarnAt(table, header.Line, cell != nullptr ? cell->Column : cursor + 1,
                               std::string("column headed \"") + std::string(text) + "\" where field \"" +
                                   std::string(field.name) + "\" of " + std::string(TypeNameOf<Row>()) + " is read");
            }
            cursor += layout.repeat > 0 ? layout.repeat : 1;
        });
    }

    template <typename Row>
    static void ReadColumn(Row& entity, std::string_view column, const DataRow& row, int& cursor) {
        ForEachMember(entity, [&](const auto& field, auto& member) {
            using F = std::remove_cvref_t<decltype(member)>;
            if (field.name != column) {
                return;
            }
            const FieldLayout layout = LayoutOf<Row>(field.name);
            if (layout.noColumn) {
                return;
            }
            if (layout.skipPrevious) {
                ++cursor;
            }
            if constexpr (IsVector<F>::value) {
                using E = typename IsVector<F>::Element;
                if (layout.repeat > 0) {
                    F list;
                    if (layout.insertDefault) {
                        list.push_back(EntityConverter::Convert<E>(std::string_view{}));
                    }
                    const int end = std::min(cursor + layout.repeat, row.CellsCount());
                    for (int c = cursor; c < end; ++c) {
                        list.push_back(EntityConverter::Convert<E>(row.Cells[static_cast<std::size_t>(c)].RawData,
                                                                   PlaceOf(row, c)));
                    }
                    cursor = std::max(cursor, end);
                    member = std::move(list);
                    return;
                }
            }
            const DataCell* cell = row.GetCell(cursor);
            member = EntityConverter::Convert<F>(cell != nullptr ? std::string_view(cell->RawData) : std::string_view{},
                                                 PlaceOf(row, cursor));
            ++cursor;
        });
    }

    static CellPlace PlaceOf(const DataRow& row, int index) {
        const DataCell* cell = row.GetCell(index);
        return CellPlace{row.Table, row.Line, cell != nullptr ? cell->Column : index + 1};
    }

    static void ReportUnreadCells(const DataTable& table, const DataRow& header, const DataRow& row, int width,
                                  std::set<int>& reported);
};

/// Helpers over pair sheets.
class GameBalanceTools final {
public:
    GameBalanceTools() = delete;
    template <typename T>
    static void ApplyValuesToObject(const std::vector<ConstantsPair>& pairs, T& object) {
        for (const auto& pair : pairs) {
            ValuesImporter::ApplyValue(object, pair.key, pair.value);
        }
    }
    static std::vector<float> ToFloatArray(const std::vector<ByteFloatPair>& pairs);
};

}  // namespace vh
