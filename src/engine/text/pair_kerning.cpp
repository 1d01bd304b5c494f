/*
 * Looks up pair kerning in the bytes of an OpenType GPOS table. The constructor walks the feature
 * and lookup lists once and keeps, lookup by lookup, the offsets of the pair adjustment subtables
 * that 'kern' uses. Adjustment then asks FromSubtable for a glyph pair, adds up what the lookups
 * give and caches the sum. Table reads go through U16 and U32, which check bounds, so a truncated
 * table yields no value instead of a read past its end.
 */
#include "engine/text/pair_kerning.h"

#include <algorithm>
#include <bit>

namespace vh {
namespace {

constexpr uint16_t kPairAdjustment = 2;
constexpr uint16_t kExtension = 9;
// The flag in a value format for the x advance; the two lower bits announce fields stored ahead of
// it.
constexpr uint16_t kXAdvance = 0x0004;

/// The size in bytes of a value record of this format: two bytes for each field present.
std::size_t ValueRecordSize(uint16_t format) { return 2u * static_cast<std::size_t>(std::popcount(format & 0xFFu)); }

/// Where the x advance sits inside a value record, if it is there.
std::optional<std::size_t> XAdvanceOffset(uint16_t format) {
    if (!(format & kXAdvance)) {
        return std::nullopt;
    }
    // Fields are stored in the order of their bits, so the set bits below this one count the
    // fields before it: format 0x0005 gives offset 2, format 0x0004 gives 0.
    return 2u * static_cast<std::size_t>(std::popcount(static_cast<unsigned>(format & (kXAdvance - 1))));
}

}  // namespace

PairKerning::PairKerning(std::vector<uint8_t> table) : _table(std::move(table)) {
    const auto featureList = U16(6);
    const auto lookupList = U16(8);
    // With either list unreadable no subtables are kept, and Adjustment returns 0 for every pair.
    if (!featureList || !lookupList) {
        return;
    }
    // The lookups that the 'kern' feature names, in lookup order.
    std::vector<uint16_t> lookups;
    const uint16_t featureCount = U16(*featureList).value_or(0);
    for (uint16_t f = 0; f < featureCount; ++f) {
        // A record is a four-byte tag and a two-byte offset, which counts from the start of the
        // feature list.
        const std::size_t record = *featureList + 2u + 6u * f;
        const auto tag = U32(record);
        const auto offset = U16(record + 4);
        if (!tag || !offset || *tag != 0x6B65726Eu) {  // 'kern'
            continue;
        }
        const std::size_t feature = *featureList + *offset;
        const uint16_t count = U16(feature + 2).value_or(0);
        for (uint16_t i = 0; i < count; ++i) {
            if (auto index = U16(feature + 4 + 2u * i)) {
                lookups.push_back(*index);
            }
        }
    }
    // Several 'kern' records, say for different scripts, can name the same lookup; without
    // removing duplicates its adjustment would be added more than once.
    std::sort(lookups.begin(), lookups.end());
    lookups.erase(std::unique(lookups.begin(), lookups.end()), lookups.end());

    const uint16_t lookupCount = U16(*lookupList).value_or(0);
    for (uint16_t index : lookups) {
        if (index >= lookupCount) {
            continue;
        }
        const auto lookupOffset = U16(*lookupList + 2u + 2u * index);
        if (!lookupOffset) {
            continue;
        }
        const std::size_t lookup = *lookupList + *lookupOffset;
        const uint16_t type = U16(lookup).value_or(0);
        const uint16_t subtableCount = U16(lookup + 4).value_or(0);
        std::vector<std::size_t> subtables;
        for (uint16_t s = 0; s < subtableCount; ++s) {
            const auto offset = U16(lookup + 6 + 2u * s);
            if (!offset) {
                continue;
            }
            std::size_t subtable = lookup + *offset;
            if (type == kExtension) {
                const auto extensionType = U16(subtable + 2);
                const auto extensionOffset = U32(subtable + 4);
                if (!extensionType || !extensionOffset || *extensionType != kPairAdjustment) {
                    continue;
                }
                // An extension subtable only wraps the real one, and its 32-bit offset counts from
                // the wrapper itself, not from the lookup.
                subtable += *extensionOffset;
            } else if (type != kPairAdjustment) {
                continue;
            }
            subtables.push_back(subtable);
        }
        // Subtables stay grouped by lookup because Adjustment stops at the first match within a
        // group but adds across groups.
        if (!subtables.empty()) {
            _subtables.push_back(std::move(subtables));
        }
    }
}

std::optional<uint16_t> PairKerning::U16(std::size_t at) const {
    if (at + 2 > _table.size()) {
        return std::nullopt;
    }
    // Font tables are big-endian: bytes 0x01 0x2C read as 300.
    return static_cast<uint16_t>((_table[at] << 8) | _table[at + 1]);
}

std::optional<uint32_t> PairKerning::U32(std::size_t at) const {
    auto high = U16(at);
    auto low = U16(at + 2);
    if (!high || !low) {
        return std::nullopt;
    }
    return (static_cast<uint32_t>(*high) << 16) | *low;
}

// Gives the glyph's position in the coverage table, which FromSubtable uses to pick a pair set, or
// nothing when the glyph isn't covered.
std::optional<int> PairKerning::CoverageIndex(std::size_t coverage, uint16_t glyph) const {
    const uint16_t format = U16(coverage).value_or(0);
    const uint16_t count = U16(coverage + 2).value_or(0);
    if (format == 1) {
        // Sorted glyph ids: halve the range.
        int low = 0;
        // Signed on purpose of the search: an empty list makes this -1 and the loop is skipped.
        int high = count - 1;
        while (low <= high) {
            const int mid = (low + high) / 2;
            const auto id = U16(coverage + 4 + 2u * static_cast<std::size_t>(mid));
            if (!id) {
                return std::nullopt;
            }
            if (*id == glyph) {
                return mid;
            }
            if (*id < glyph) {
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
    } else if (format == 2) {
        for (uint16_t r = 0; r < count; ++r) {
            const std::size_t range = coverage + 4 + 6u * r;
            const auto start = U16(range);
            const auto end = U16(range + 2);
            const auto startIndex = U16(range + 4);
            if (!start || !end || !startIndex) {
                return std::nullopt;
            }
            if (glyph >= *start && glyph <= *end) {
                // Indices run on through a range: for glyphs 40 to 45 starting at index 10, glyph
                // 43 gets 13.
                return *startIndex + (glyph - *start);
            }
        }
    }
    return std::nullopt;
}

// A glyph that the definition doesn't list belongs to class 0, which is a real class with its own
// row and column of values.
uint16_t PairKerning::GlyphClass(std::size_t classDef, uint16_t glyph) const {
    const uint16_t format = U16(classDef).value_or(0);
    if (format == 1) {
        const uint16_t start = U16(classDef + 2).value_or(0);
        const uint16_t count = U16(classDef + 4).value_or(0);
        if (glyph >= start && glyph - start < count) {
            return U16(classDef + 6 + 2u * (glyph - start)).value_or(0);
        }
    } else if (format == 2) {
        const uint16_t count = U16(classDef + 2).value_or(0);
        for (uint16_t r = 0; r < count; ++r) {
            const std::size_t range = classDef + 4 + 6u * r;
            // Past the end of the table these defaults form the range 1 to 0, which holds no
            // glyph.
            const uint16_t start = U16(range).value_or(1);
            const uint16_t end = U16(range + 2).value_or(0);
            if (glyph >= start && glyph <= end) {
                return U16(range + 4).value_or(0);
            }
        }
    }
    return 0;
}

// An empty result means this subtable doesn't decide and the next one may, while 0 is a decision
// that ends the search in this lookup. Keep the two apart when changing a return here.
std::optional<int> PairKerning::FromSubtable(std::size_t subtable, uint16_t left, uint16_t right) const {
    const auto format = U16(subtable);
    const auto coverage = U16(subtable + 2);
    const auto format1 = U16(subtable + 4);
    const auto format2 = U16(subtable + 6);
    if (!format || !coverage || !format1 || !format2) {
        return std::nullopt;
    }
    // Coverage speaks for the left glyph only; the right one is matched further down, by id in
    // format 1 and by class in format 2.
    const auto coverageIndex = CoverageIndex(subtable + *coverage, left);
    if (!coverageIndex) {
        return std::nullopt;
    }
    const auto advanceAt = XAdvanceOffset(*format1);
    // Only the left glyph's x advance is used, but the right glyph's record still takes up space,
    // so both sizes count towards the step between records.
    const std::size_t recordSize = ValueRecordSize(*format1) + ValueRecordSize(*format2);
    if (*format == 1) {
        const uint16_t pairSetCount = U16(subtable + 8).value_or(0);
        if (*coverageIndex >= pairSetCount) {
            return std::nullopt;
        }
        const auto pairSetOffset = U16(subtable + 10 + 2u * static_cast<std::size_t>(*coverageIndex));
        if (!pairSetOffset) {
            return std::nullopt;
        }
        const std::size_t pairSet = subtable + *pairSetOffset;
        const uint16_t count = U16(pairSet).value_or(0);
        for (uint16_t i = 0; i < count; ++i) {
            // Each record starts with the right glyph's id, two bytes, before the values: with a
            // recordSize of 2 the step is 4, and record 3 lies 14 bytes into the pair set.
            const std::size_t record = pairSet + 2 + i * (2 + recordSize);
            const auto second = U16(record);
            if (!second) {
                return std::nullopt;
            }
            if (*second == right) {
                if (!advanceAt) {
                    return 0;
                }
                // The cast restores the sign, as most kerning pulls glyphs together: 0xFFCE
                // becomes -50.
                return static_cast<int16_t>(U16(record + 2 + *advanceAt).value_or(0));
            }
        }
        return std::nullopt;  // Not in this pair set: a later subtable may have it.
    }
    if (*format == 2) {
        const auto classDef1 = U16(subtable + 8);
        const auto classDef2 = U16(subtable + 10);
        const auto class1Count = U16(subtable + 12);
        const auto class2Count = U16(subtable + 14);
        if (!classDef1 || !classDef2 || !class1Count || !class2Count) {
            return std::nullopt;
        }
        const uint16_t class1 = GlyphClass(subtable + *classDef1, left);
        const uint16_t class2 = GlyphClass(subtable + *classDef2, right);
        // The classes index the value matrix, so one outside its stated size would read some other
        // data as kerning.
        if (class1 >= *class1Count || class2 >= *class2Count) {
            return std::nullopt;
        }
        if (!advanceAt) {
            return 0;
        }
        // The matrix is stored row by row, one row for each left class. With 10 right classes and
        // 2-byte records, classes 2 and 3 give record 23, at byte 62 of the subtable.
        const std::size_t record =
            subtable + 16 + (static_cast<std::size_t>(class1) * *class2Count + class2) * recordSize;
        return static_cast<int16_t>(U16(record + *advanceAt).value_or(0));
    }
    return std::nullopt;
}

// The result is in font units and depends on the order of the pair. The cache is filled even
// though the method is const, and pairs without kerning are stored as 0, so they aren't searched
// for again.
int PairKerning::Adjustment(uint16_t left, uint16_t right) const {
    const uint32_t key = (static_cast<uint32_t>(left) << 16) | right;
    if (auto it = _cache.find(key); it != _cache.end()) {
        return it->second;
    }
    int total = 0;
    for (const auto& lookup : _subtables) {
        // Within a lookup the first subtable that covers the pair decides.
        for (std::size_t subtable : lookup) {
            // This tests whether a value is present, not whether it is nonzero, so an explicit 0
            // also stops the search. Lookups giving -50 and 10 add up to -40.
            if (auto value = FromSubtable(subtable, left, right)) {
                total += *value;
                break;
            }
        }
    }
    _cache.emplace(key, total);
    return total;
}

}  // namespace vh
