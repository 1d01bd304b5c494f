/*
 * Checks the macros that register the names of enums, fields and methods, and the templates that
 * read them back. The types at the top stand for the cases that differ: an enum with gaps and a
 * negative value, a nested enum, private fields, a base class and methods with and without an
 * argument. The tests then look names up, walk fields and call methods through what was
 * registered.
 */
#include "base/reflection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The values are neither dense nor in order, so a name cannot be found by using the value as an
// index.
enum class Sparse : int8_t { None = 0, Low = 3, High = 100, Negative = -2 };
VH_ENUM(Sparse, None, Low, High, Negative);

struct Holder {
    enum class Flag : uint8_t { A = 1, B = 2 };
    VH_ENUM_MEMBER(Flag, A, B);
};

class Card {
public:
    int Count() const { return _count; }

private:
    int _count = 3;
    std::string _title = "x";
    // The macro stands inside the class, which is how the private fields can be reached.
    VH_FIELDS(Card, _count, _title);
};

class GoldCard final : public Card {
    float _shine = 0.5f;
    // Only the class's own field is listed here; the base is named so that its fields are walked
    // before this one.
    VH_FIELDS_DERIVED(GoldCard, Card, _shine);
};

class Clip {
public:
    void Ping() { ++pings; }
    void Step(int n) { steps += n; }
    int pings = 0;
    int steps = 0;
    VH_METHODS(Clip, Ping, Step);
};

TEST(Reflection, EnumNamesAndValuesRoundTrip) {
    EXPECT_EQ(vh::EnumTypeName<Sparse>(), "Sparse");
    EXPECT_EQ(vh::EnumCount<Sparse>(), 4u);
    EXPECT_EQ(vh::EnumName(Sparse::High), "High");
    // 7 fits the underlying type but belongs to no name, and the answer is an empty text.
    EXPECT_EQ(vh::EnumName(static_cast<Sparse>(7)), "");
    EXPECT_EQ(vh::EnumParse<Sparse>("Negative"), Sparse::Negative);
    EXPECT_EQ(vh::EnumParse<Sparse>("negative"), std::nullopt);
    EXPECT_EQ(vh::EnumParse<Sparse>("negative", true), Sparse::Negative);
    // Values keep the order of their registration, so index 2 is High and not the third smallest.
    EXPECT_EQ(vh::EnumValues<Sparse>()[2], Sparse::High);
    EXPECT_EQ(vh::EnumName(Holder::Flag::B), "B");
}

TEST(Reflection, FieldsIncludeTheBaseFirst) {
    std::vector<std::string> names;
    vh::ForEachField<GoldCard>([&](const auto& field) { names.emplace_back(field.name); });
    EXPECT_EQ(names, (std::vector<std::string>{"_count", "_title", "_shine"}));
    EXPECT_EQ(vh::TypeNameOf<GoldCard>(), "GoldCard");

    GoldCard card;
    vh::ForEachMember(card, [](const auto& field, auto& member) {
        // The lambda is compiled once for each member type. Without the compile-time test,
        // assigning 9 to the string or checking its name here would break the test.
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, int>) {
            EXPECT_EQ(field.name, "_count");
            member = 9;
        }
    });
    EXPECT_EQ(card.Count(), 9);
}

TEST(Reflection, MethodsAreCalledByName) {
    Clip clip;
    auto ping = vh::FindMethod<Clip>("Ping");
    auto step = vh::FindMethod<Clip>("Step");
    // The pointer used below has to match the signature: noArgument for Ping, intArgument for
    // Step.
    ASSERT_TRUE(ping && step);
    (clip.*(ping->noArgument))();
    (clip.*(step->intArgument))(4);
    EXPECT_EQ(clip.pings, 1);
    EXPECT_EQ(clip.steps, 4);
    EXPECT_FALSE(vh::FindMethod<Clip>("Missing"));
}

}  // namespace

namespace {
struct Mark {
    std::string_view field;
    int width;
};
struct Marked {
    int a = 0;
    int b = 0;
    VH_FIELDS(Marked, a, b);
    // The marks name b before a, the reverse of the fields, so that the test can tell the written
    // order from the field order.
    VH_FIELD_MARKS(Marked, Mark{"b", 3}, Mark{"a", 1});
};
}  // namespace

TEST(Reflection, FieldMarksComeBackInTheOrderWritten) {
    static_assert(vh::HasFieldMarks<Marked>);
    static_assert(!vh::HasFieldMarks<GoldCard>);
    constexpr auto marks = vh::FieldMarksOf<Marked>();
    static_assert(marks.size() == 2);
    EXPECT_EQ(marks[0].field, "b");
    EXPECT_EQ(marks[0].width, 3);
    EXPECT_EQ(marks[1].field, "a");
}
