/*
 * Fixes the exact integer results of the vector and rectangle types, including hashes, overflow,
 * rounding, text forms and edge rules. The rectangle tests build on one idea: position and size
 * are stored as given, negative sizes included, while the edges are worked out from them in
 * ascending order.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/tools/rect_int.h"
#include "core/tools/vector_int.h"

namespace vh {
namespace {

TEST(VectorInt, HashesWrapIn32Bits) {
    EXPECT_EQ(Vector3Int(1, 2, 3).GetHashCode(), 805306401);
    // The expected values fit x ^ (y << 4) ^ (y >> 28) with a sign-keeping right shift: for y = -1
    // that is 0xFFFFFFF0 ^ 0xFFFFFFFF = 15.
    EXPECT_EQ(Vector3Int(0, -1, 0).GetHashCode(), 15);
    EXPECT_EQ(Vector3Int(-1, 0, 0).GetHashCode(), -1);
    EXPECT_EQ(Vector2Int(1, 2).GetHashCode(), 399);
    EXPECT_EQ(Vector2Int(-1, 0).GetHashCode(), -397);
    // The expected product is computed unsigned, since overflowing a signed int is undefined in
    // C++.
    EXPECT_EQ(Vector2Int(INT_MAX, 0).GetHashCode(), static_cast<int32_t>(static_cast<uint32_t>(INT_MAX) * 397u));
    EXPECT_EQ((Vector3Int(INT_MAX, 0, 0) + Vector3Int::One()).X(), INT_MIN);
    EXPECT_EQ((Vector3Int(2, 3, 4) * Vector3Int(1, -1, 2)), Vector3Int(2, -3, 8));
    EXPECT_EQ(Vector3Int(2, 3, 4) * -2, Vector3Int(-4, -6, -8));
}

TEST(VectorInt, FloatsTruncateTowardZeroAndTextsReadAsSpelled) {
    EXPECT_EQ(Vector2Int(2.99f, -0.5f), Vector2Int(2, 0));
    EXPECT_EQ(Vector2Int(-1.7f, 2.9f), Vector2Int(-1, 2));
    EXPECT_EQ(Vector3Int(-1.9, 1.9, 7.5), Vector3Int(-1, 1, 7));
    EXPECT_EQ(Vector3Int(1e20f, 0.0f, 0.0f).X(), INT_MIN);  // out of range, defined all the same
    EXPECT_EQ(Vector3Int::FloorToInt({-3, 4, 0}), Vector3Int(-3, 4, 0));
    EXPECT_EQ(Vector2Int(3, -4).ToString(), "[Vector2Int] x:3, y:-4");
    EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "Vector3Int: (1,-2,3)");
    EXPECT_EQ(Vector2Int(5, 6).ToVector3Int(), Vector3Int(5, 6, 0));
}

TEST(RectInt, NegativeSizesNormaliseTheirEdges) {
    const RectInt mirrored(5, 0, -3, 2);
    // The edges come from 5 and 5 - 3 = 2, put in order, while Width still reports -3.
    EXPECT_EQ(mirrored.XMin(), 2);
    EXPECT_EQ(mirrored.XMax(), 5);
    EXPECT_EQ(mirrored.Width(), -3);
    // The lower edges belong to the rectangle and the upper ones do not, so a width of 0 contains
    // nothing.
    EXPECT_TRUE(mirrored.Contains({2, 0}));
    EXPECT_FALSE(mirrored.Contains({5, 0}));
    EXPECT_TRUE(mirrored.Contains({4, 1}));
    EXPECT_FALSE(mirrored.Contains({4, 2}));
    EXPECT_FALSE(RectInt(0, 0, 0, 5).Contains({0, 0}));
    // Equality compares the stored numbers, so two rectangles covering the same cells can differ.
    EXPECT_FALSE(mirrored == RectInt(2, 0, 3, 2));
    EXPECT_EQ(mirrored.ToString(), "(x:5, y:0, width:-3, height:2)");

    RectInt row(0, 0, 10, 1);
    // Moving one edge keeps the opposite one: the right edge stays at 10, leaving a width of 6.
    // SetMin does so on both axes, from edges 12 and 1.
    row.SetXMin(4);
    EXPECT_EQ(row, RectInt(4, 0, 6, 1));
    row.SetXMax(12);
    EXPECT_EQ(row.Width(), 8);
    row.SetMin({0, -1});
    EXPECT_EQ(row, RectInt(0, -1, 12, 2));
}

TEST(RectInt, ClampToBoundsOnlyEverShrinks) {
    const RectInt bounds(0, 0, 10, 10);
    struct Case {
        RectInt rect;
        RectInt clamped;
    };
    // The first case spans -5 to 15 and is cut to 0 to 10. The second lies wholly outside and
    // collapses to size 0 at the far corner. The negative width is left as it is.
    for (const auto& [rect, clamped] : {Case{{-5, 3, 20, 2}, {0, 3, 10, 2}}, Case{{12, 12, 3, 3}, {10, 10, 0, 0}},
                                        Case{{1, 0, -3, 2}, {1, 0, -3, 2}}}) {
        RectInt r = rect;
        r.ClampToBounds(bounds);
        EXPECT_EQ(r, clamped) << rect.ToString();
    }
}

}  // namespace
}  // namespace vh
