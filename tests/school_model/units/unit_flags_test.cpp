/*
 * Checks how a unit's flags are listed, set and cleared. AllFlags must give 31 flags in ascending
 * order, and ClearFlags must report its changes in that same order. Listeners hear of changes
 * through FlagChanged, which SetFlag and ClearFlags raise and a direct write to Flags does not.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "school_model/units/unit_model.h"

namespace vh {
namespace {

// Joins the flags in their int32_t form; an empty list gives zero, which is UnitFlag::None.
UnitFlag Mask(std::initializer_list<UnitFlag> flags) {
    int32_t bits = 0;
    for (const UnitFlag flag : flags) {
        bits |= ToUnderlying(flag);
    }
    return static_cast<UnitFlag>(bits);
}

TEST(UnitFlags, AllFlagsListsEveryBitOnceInAscendingOrder) {
    const std::vector<UnitFlag>& all = UnitModel::AllFlags();
    ASSERT_EQ(all.size(), 31u);
    EXPECT_EQ(all.front(), UnitFlag::WaitingForDestiny);
    EXPECT_EQ(all.back(), UnitFlag::Hidden);
    int32_t seen = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_NE(all[i], UnitFlag::None);
        if (i > 0) {
            EXPECT_LT(ToUnderlying(all[i - 1]), ToUnderlying(all[i]));
        }
        seen |= ToUnderlying(all[i]);
    }
    // 0x7FFFFFFF is bits 0 to 30, so the listed flags together fill all but the sign bit.
    EXPECT_EQ(seen, 0x7FFFFFFF);
}

TEST(UnitFlags, ClearingAMaskRaisesOneChangePerSetBitFromTheLowestUp) {
    UnitModel unit(UnitType::None, UnitClass::Kid);
    unit.SetPrototype("Nobody").SetGender(UnitGender::Boy);
    EXPECT_EQ(unit.PrototypeName(), "nobody");

    std::vector<std::pair<UnitFlag, bool>> changes;
    const ScopedConnection watch =
        unit.FlagChanged.Connect([&](UnitFlag flag, bool active) { changes.emplace_back(flag, active); });
    unit.SetFlag(UnitFlag::Hidden);
    unit.SetFlag(UnitFlag::Moving);
    unit.SetFlag(UnitFlag::Moving);  // already set: no change
    unit.Flags = Mask({unit.Flags, UnitFlag::Battling});  // written directly, as a record is read: no change either
    ASSERT_EQ(changes.size(), 2u);

    changes.clear();
    // Dragging is in the mask but not set: it raises nothing.
    unit.ClearFlags(Mask({UnitFlag::Hidden, UnitFlag::Dragging, UnitFlag::Moving, UnitFlag::Battling}));
    // Hidden stands first in the mask yet comes last here, and Battling reports its clearing
    // although its direct write reported nothing.
    const std::vector<std::pair<UnitFlag, bool>> expected{
        {UnitFlag::Moving, false}, {UnitFlag::Battling, false}, {UnitFlag::Hidden, false}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(unit.Flags, UnitFlag::None);
}

}  // namespace
}  // namespace vh
