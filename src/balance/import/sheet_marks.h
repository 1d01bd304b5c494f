#pragma once

#include <cstdint>
#include <string_view>

#include "base/reflection.h"

namespace vh {

/// A mark that tells the sheet importer how a field of a balance class is laid out in its sheet. Classes list their
/// marks with VH_FIELD_MARKS beside VH_FIELDS; a field without marks takes one cell.
struct SheetMark {
    enum class Kind : uint8_t {
        SkipPrevious,  ///< one cell is passed over before the field is read
        Repeat,        ///< a list read from `count` consecutive cells
        NoColumn,      ///< derived after import: no cell is read for it
        NeverFilled,   ///< never filled from a sheet and never entered
        SheetName,     ///< on a field: a second sheet name; on the class (empty field): its constants sheet
    };

    Kind kind = Kind::NoColumn;
    std::string_view field;
    int count = 0;
    bool insertDefault = false;
    std::string_view sheet;
};

namespace sheet {

constexpr SheetMark SkipPrevious(std::string_view field) {
    return {SheetMark::Kind::SkipPrevious, field, 0, false, {}};
}
/// A list of `count` cells; with `insertDefault` the element's default value comes first.
constexpr SheetMark Repeat(std::string_view field, int count, bool insertDefault = false) {
    return {SheetMark::Kind::Repeat, field, count, insertDefault, {}};
}
constexpr SheetMark NoColumn(std::string_view field) {
    return {SheetMark::Kind::NoColumn, field, 0, false, {}};
}
constexpr SheetMark NeverFilled(std::string_view field) {
    return {SheetMark::Kind::NeverFilled, field, 0, false, {}};
}
constexpr SheetMark SecondSheet(std::string_view field, std::string_view name) {
    return {SheetMark::Kind::SheetName, field, 0, false, name};
}
/// The sheet of a section's scalar fields; it binds only in the workbook named like the class.
constexpr SheetMark ConstantsSheet(std::string_view name) {
    return {SheetMark::Kind::SheetName, {}, 0, false, name};
}

}  // namespace sheet

/// The marks of one field, gathered from a class's VH_FIELD_MARKS (none when it lists no marks).
struct FieldLayout {
    bool skipPrevious = false;
    bool noColumn = false;
    bool neverFilled = false;
    int repeat = 0;  ///< 0: not a repeated field
    bool insertDefault = false;
    std::string_view secondSheet;
};

template <typename T>
constexpr FieldLayout LayoutOf(std::string_view field) {
    FieldLayout layout;
    if constexpr (HasFieldMarks<T>) {
        for (const SheetMark& mark : FieldMarksOf<T>()) {
            if (mark.field != field || field.empty()) {
                continue;
            }
            switch (mark.kind) {
                case SheetMark::Kind::SkipPrevious:
                    layout.skipPrevious = true;
                    break;
                case SheetMark::Kind::Repeat:
                    layout.repeat = mark.count;
                    layout.insertDefault = mark.insertDefault;
                    break;
                case SheetMark::Kind::NoColumn:
                    layout.noColumn = true;
                    break;
                case SheetMark::Kind::NeverFilled:
                    layout.neverFilled = true;
                    break;
                case SheetMark::Kind::SheetName:
                    layout.secondSheet = mark.sheet;
                    break;
            }
        }
    }
    return layout;
}

/// The class's constants sheet name, empty when it has none.
template <typename T>
constexpr std::string_view ConstantsSheetOf() {
    if constexpr (HasFieldMarks<T>) {
        for (const SheetMark& mark : FieldMarksOf<T>()) {
            if (mark.kind == SheetMark::Kind::SheetName && mark.field.empty()) {
                return mark.sheet;
            }
        }
    }
    return {};
}

/// True when every mark of T names one of its fields; checked where a class is imported, so a misspelt mark fails
/// the build rather than silently reading the wrong cells.
template <typename T>
constexpr bool MarksNameFields() {
    if constexpr (HasFieldMarks<T>) {
        for (const SheetMark& mark : FieldMarksOf<T>()) {
            if (mark.field.empty()) {
                continue;
            }
            bool found = false;
            ForEachField<T>([&](const auto& field) { found = found || field.name == mark.field; });
            if (!found) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace vh
