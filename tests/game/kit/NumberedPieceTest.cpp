// A numbered piece's picture and body name come from one stem, its number and an optional tail.

#include "kit/NumberedPiece.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the three arguments given to NumberedPiece::of and the two strings it has
// to give back. The picture is in each row the shape with ".png" added.
struct Case {
    const char* stem;
    int n;
    const char* tail;
    const char* picture;
    const char* shape;
};

TEST(NumberedPieceTest, BuildsPictureAndBodyFromOneStem) {
    const Case cases[] = {
        {"Zuli_Vegetable_", 1, "", "Zuli_Vegetable_1.png", "Zuli_Vegetable_1"},
        {"Zuli_Move_Object_", 12, "", "Zuli_Move_Object_12.png", "Zuli_Move_Object_12"},
        {"Zuli_Germs", 2, "_ani_1", "Zuli_Germs2_ani_1.png", "Zuli_Germs2_ani_1"},
        {"Zuli_Mouth_Germs", 0, "", "Zuli_Mouth_Germs0.png", "Zuli_Mouth_Germs0"},
        {"", 7, "", "7.png", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // The number follows the stem without padding or separator, then comes the tail:
        // "Zuli_Germs", 2 and "_ani_1" give "Zuli_Germs2_ani_1". A 0 is printed like other
        // numbers.
        const NumberedPiece piece = NumberedPiece::of(c.stem, c.n, c.tail);
        EXPECT_EQ(piece.picture, c.picture);
        EXPECT_EQ(piece.shape, c.shape);
    }
}

TEST(NumberedPieceTest, TailDefaultsToNothing) {
    // Without a third argument the name ends at the number.
    const NumberedPiece piece = NumberedPiece::of("Zuli_Leg_Bandaid_", 3);
    EXPECT_EQ(piece.picture, "Zuli_Leg_Bandaid_3.png");
    EXPECT_EQ(piece.shape, "Zuli_Leg_Bandaid_3");
}

}  // namespace
