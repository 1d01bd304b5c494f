/*
 * Fills three balance sections from sheet folders on disk, then makes the result the current
 * balance until the object is destroyed.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "balance/data/game_balance.h"
#include "balance/import/values_importer.h"
#include "balance/import/workbook.h"

namespace vh::test {

/// A balance read from a folder of sheet folders in the shipped layout, made current while it lives.
class SchoolBalance final {
public:
    // A relative folder is taken beneath VH_SOURCE_DIR; an absolute one replaces it in the join.
    explicit SchoolBalance(const std::string& folder = "tests/school_model/fixtures/balance") {
        const std::filesystem::path root = std::filesystem::path(VH_SOURCE_DIR) / folder;
        _balance._building = Read<BuildingBalance>(root / "BuildingBalance");
        _balance._global = Read<GlobalBalance>(root / "GlobalBalance");
        _balance._units = Read<UnitsBalance>(root / "UnitsBalance");
        _balance.SetAsCurrent();
    }
    // A copy's destructor would clear the current balance while the original is still in use.
    SchoolBalance(const SchoolBalance&) = delete;
    SchoolBalance& operator=(const SchoolBalance&) = delete;
    ~SchoolBalance() { GameBalance::ClearCurrent(); }

    [[nodiscard]] GameBalance& Balance() { return _balance; }
    BuildingBalance& Building() { return *_balance._building; }
    GlobalBalance& Global() { return *_balance._global; }

private:
    template <typename T>
    static std::shared_ptr<T> Read(const std::filesystem::path& folder) {
        auto section = std::make_shared<T>();
        // A missing folder leaves the section default-constructed, so with only UnitsBalance on
        // disk, Building() and Global() still have an object to dereference.
        if (std::filesystem::is_directory(folder)) {
            ValuesImporter::Import(*section, SheetReader::ReadFolder(folder));
        }
        return section;
    }

    GameBalance _balance;
};

}  // namespace vh::test
