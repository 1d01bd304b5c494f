#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace vh {

/// Pair kerning read from a font's glyph positioning table (its pair adjustment lookups under the 'kern' feature),
/// for fonts that keep their kerning there rather than in the older kerning table. Every read is bounds-checked: a
/// damaged table gives no kerning, never a crash.
class PairKerning final {
public:
    /// Takes the raw table; empty data gives a table without pairs.
    explicit PairKerning(std::vector<uint8_t> table);

    /// The horizontal adjustment of the first glyph's advance, in font units.
    [[nodiscard]] int Adjustment(uint16_t left, uint16_t right) const;
    [[nodiscard]] bool Empty() const { return _subtables.empty(); }

private:
    [[nodiscard]] std::optional<uint16_t> U16(std::size_t at) const;
    [[nodiscard]] std::optional<uint32_t> U32(std::size_t at) const;
    [[nodiscard]] std::optional<int> CoverageIndex(std::size_t coverage, uint16_t glyph) const;
    [[nodiscard]] uint16_t GlyphClass(std::size_t classDef, uint16_t glyph) const;
    [[nodiscard]] std::optional<int> FromSubtable(std::size_t subtable, uint16_t left, uint16_t right) const;

    std::vector<uint8_t> _table;
    std::vector<std::vector<std::size_t>> _subtables;  // pair adjustment subtables by lookup, in order
    mutable std::unordered_map<uint32_t, int> _cache;
};

}  // namespace vh
