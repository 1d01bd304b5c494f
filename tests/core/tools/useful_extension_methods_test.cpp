/*
 * Exercises the general helpers for text, collections, random picks, layers, tables and listed
 * constants, mostly on small literals whose results can be worked out by hand. Helpers that need
 * randomness take the draw as a callable, so a scripted one replaces the generator and decides
 * which elements come up. A small pair of classes at the end supplies the constant table that the
 * lookup by value reads.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/useful_extension_methods.h"

namespace vh {
namespace {

// Draws that walk a fixed list of indexes, so a test says which elements come up.
struct ScriptedDraw {
    std::vector<int> indexes;
    std::size_t next = 0;
    // Checks each scripted index against the range the helper asked for, with the maximum
    // excluded, so a helper passing wrong bounds fails the test. The script starts over when it
    // runs out, which lets a single index serve any number of draws.
    int operator()(int min, int max) {
        const int index = indexes[next++ % indexes.size()];
        EXPECT_GE(index, min);
        EXPECT_LT(index, max);
        return index;
    }
};

TEST(UsefulExtensionMethods, CasingKnowsCyrillic) {
    EXPECT_EQ(UsefulExtensionMethods::ToUnderscoreCase("FighterSkill"), "fighter_skill");
    // Each capital after the first opens a new word, so an abbreviation is split letter by letter.
    EXPECT_EQ(UsefulExtensionMethods::ToUnderscoreCase("HP"), "h_p");
    EXPECT_EQ(UsefulExtensionMethods::UppercaseFirstLetter("столовая"), "Столовая");
    // Ё lies outside the contiguous А to Я block in Unicode, so a fixed offset that works for the
    // other letters would miss it.
    EXPECT_EQ(UsefulExtensionMethods::LowercaseFirstLetter("Ёлка"), "ёлка");
    EXPECT_EQ(UsefulExtensionMethods::UppercaseFirstLetter(""), "");
    EXPECT_TRUE(UsefulExtensionMethods::EqualsIgnoreCase("ШКОЛА", "школа"));
    EXPECT_FALSE(UsefulExtensionMethods::EqualsIgnoreCase("school", "schools"));
}

TEST(UsefulExtensionMethods, EmptyCollectionsGiveDefaults) {
    std::vector<int> empty;
    EXPECT_EQ(UsefulExtensionMethods::FirstValue(empty), 0);
    EXPECT_EQ(UsefulExtensionMethods::LastValue(empty), 0);
    // An empty list yields the default value and stays empty instead of throwing.
    EXPECT_EQ(UsefulExtensionMethods::PopFirst(empty), 0);
    EXPECT_TRUE(empty.empty());

    std::vector<int> list{1, 2, 3, 4};
    EXPECT_EQ(UsefulExtensionMethods::PopFirst(list), 1);
    EXPECT_EQ(UsefulExtensionMethods::Inverted(list), (std::vector{4, 3, 2}));
    // Swap takes values, not positions: in 2, 3, 4 it exchanges the elements 2 and 4. The result
    // also shows that Inverted returned a new list and left this one in its order.
    UsefulExtensionMethods::Swap(list, 2, 4);
    EXPECT_EQ(list, (std::vector{4, 3, 2}));
    EXPECT_EQ(UsefulExtensionMethods::IndexOf(list, 9), -1);
    const std::vector<std::string> names{"a", "bbb", "ccc"};
    // "bbb" and "ccc" tie at length 3, and the earlier one wins.
    EXPECT_EQ(UsefulExtensionMethods::MaxObject(names, [](const std::string& s) { return s.size(); }), "bbb");
    // With no element there is no maximum to return, so this throws where the helpers above give a
    // default.
    EXPECT_THROW(UsefulExtensionMethods::MaxObject(std::vector<int>{}, [](int v) { return v; }), std::logic_error);
}

TEST(UsefulExtensionMethods, MissingReferencesAndEmptySequencesAreTold) {
    const auto held = std::make_shared<int>(3);
    std::weak_ptr<int> weak = held;
    EXPECT_FALSE(UsefulExtensionMethods::IsNull(held));
    EXPECT_FALSE(UsefulExtensionMethods::IsNull(weak));
    EXPECT_TRUE(UsefulExtensionMethods::IsNull(std::shared_ptr<int>()));
    EXPECT_TRUE(UsefulExtensionMethods::IsNull(static_cast<const int*>(nullptr)));

    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(UsefulExtensionMethods::IsNullOrEmpty(missing));
    EXPECT_TRUE(UsefulExtensionMethods::IsNullOrEmpty(std::map<int, int>{}));
    EXPECT_FALSE(UsefulExtensionMethods::IsNullOrEmpty(std::array{1}));
    EXPECT_TRUE(UsefulExtensionMethods::IsNullOrEmpty(""));
    EXPECT_FALSE(UsefulExtensionMethods::IsNullOrEmpty(std::string("a")));

    // A copy is a new list: changing it leaves the original as it was.
    const std::vector<int> list{1, 2};
    std::vector<int> copy = CollectionExtensions::Copy(list);
    copy.push_back(3);
    EXPECT_EQ(list.size(), 2u);
    int sum = 0;
    // Shifting the sum by one decimal place per element makes it depend on the order: 1, then 12,
    // then 123. A plain sum would be 6 in any order.
    CollectionExtensions::ForEach(copy, [&](int value) { sum = sum * 10 + value; });
    EXPECT_EQ(sum, 123) << "in order";
}

TEST(UsefulExtensionMethods, DistinctRandomPicksNeverLoopForEver) {
    const std::vector<std::string> names{"A", "A", "B", "B"};
    // Only two distinct names exist, so a third can never be found; the request has to be refused
    // up front, as this script would draw index 0 for ever.
    EXPECT_THROW(UsefulExtensionMethods::GetRandom(names, 3, ScriptedDraw{{0}}), std::out_of_range);
    EXPECT_THROW(UsefulExtensionMethods::GetRandom(names, 5, ScriptedDraw{{0}}), std::out_of_range);
    // Asking for as many as the list holds returns the list as it is, duplicates included.
    EXPECT_EQ(UsefulExtensionMethods::GetRandom(names, 4, ScriptedDraw{{0}}), names);
    // Index 3 picks B, index 2 is B again and does not count, and index 1 picks A.
    EXPECT_EQ(UsefulExtensionMethods::GetRandom(names, 2, ScriptedDraw{{3, 2, 1, 0}}),
              (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(UsefulExtensionMethods::GetRandom(names, 0, ScriptedDraw{{0}}).empty());
    // The empty list must answer without drawing, because an index of 0 would break the script's
    // check against a maximum of 0.
    EXPECT_EQ(UsefulExtensionMethods::RandomElement(std::vector<int>{}, ScriptedDraw{{0}}), 0);
}

TEST(UsefulExtensionMethods, ClampTestsTheMinimumFirstAndTablesResize) {
    EXPECT_EQ(UsefulExtensionMethods::Clamp(uint8_t{200}, uint8_t{10}, uint8_t{100}), 100);
    // With crossed limits 5 is below the minimum 10 and becomes 10, before the maximum of 3 is
    // considered.
    EXPECT_EQ(UsefulExtensionMethods::Clamp(5, 10, 3), 10);
    EXPECT_EQ(UsefulExtensionMethods::Opposite(Direction::Left), Direction::Right);
    EXPECT_EQ(UsefulExtensionMethods::Opposite(Direction::None), Direction::None);
    EXPECT_FALSE(UsefulExtensionMethods::IsVertical(Direction::None));
    // Bit 31 is the sign bit, so the mask is a negative number and must still list its top layer.
    EXPECT_EQ(UsefulExtensionMethods::HasLayers(static_cast<int32_t>(0x8000'0001u)), (std::vector<int32_t>{0, 31}));
    // The layer number wraps at 32: 34 stands for bit 2, which is the one set in 0b100.
    EXPECT_TRUE(UsefulExtensionMethods::HasLayer(0b100, 34));

    Array2D<int> table(2, 3);
    for (std::size_t i = 0; i < table.cells.size(); ++i) {
        table.cells[i] = static_cast<int>(i) + 1;  // 1 2 3 / 4 5 6
    }
    // Cells keep their row and column, not their place in the flat storage: going from 2x3 to 3x2
    // drops 3 and 6 and fills the new row with zeros.
    const Array2D<int> resized = UsefulExtensionMethods::ResizeArray(table, 3, 2);
    EXPECT_EQ(resized.cells, (std::vector{1, 2, 4, 5, 0, 0}));
    EXPECT_EQ(UsefulExtensionMethods::GetLength(resized), (std::pair<std::size_t, std::size_t>{3, 2}));
}

// A class with a base, listing the base's constants first as the lookup expects.
struct SwitchesBase {
    static constexpr bool A = true;
    static constexpr bool B = false;
};
struct Switches : SwitchesBase {
    static constexpr bool C = true;
    static std::span<const BoolConstant> BoolConstants() {
        // The array is static because the returned span only points at it and must stay valid
        // after the call.
        static constexpr std::array constants{BoolConstant{"A", A}, BoolConstant{"B", B}, BoolConstant{"C", C}};
        return constants;
    }
};

TEST(UsefulExtensionMethods, BoolConstantsAreListedByValueInDeclarationOrder) {
    EXPECT_EQ(UsefulExtensionMethods::GetBoolConstants<Switches>(), (std::vector<std::string_view>{"A", "C"}));
    EXPECT_EQ(UsefulExtensionMethods::GetBoolConstants<Switches>(false), (std::vector<std::string_view>{"B"}));
}

}  // namespace
}  // namespace vh
