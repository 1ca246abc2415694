// The mini-game table numbers its own rows: slots, button tags and the close button's tag
// follow from the rows' order, and the count the first launch and the badge use is the rows'.

#include "frame/MiniGameBadge.h"
#include "minigames/MiniGameRegistry.h"
#include "minigames/MiniGameTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks that the three lookups, by slot, tag and class name, hand back the address of the row in
// the list itself and not of a copy, and that numbers outside the rows find nothing. The second
// test swaps the rows of the static table for two of its own and then restores them, since tests
// that run later in the same process read the same table.
TEST(MiniGameTable, SlotsAndTagsFollowTheRowsAndTheCloseTagIsNoGames) {
    const std::vector<MiniGameInfo>& rows = MiniGameTable::all();
    ASSERT_EQ(MiniGameTable::count(), MiniGameBadge::kGames);
    std::set<int> tags;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].className);
        EXPECT_EQ(rows[i].slot, static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i].tag, MiniGameTable::kFirstTag + static_cast<int>(i));
        EXPECT_EQ(MiniGameTable::forSlot(rows[i].slot), &rows[i]);
        EXPECT_EQ(MiniGameTable::forTag(rows[i].tag), &rows[i]);
        EXPECT_EQ(MiniGameTable::forClass(rows[i].className), &rows[i]);
        EXPECT_EQ(MiniGameRegistry::slotOf(rows[i].className), rows[i].slot) << "no scene in the registry";
        tags.insert(rows[i].tag);
    }
    EXPECT_EQ(tags.count(MiniGameTable::closeTag()), 0u);
    // The tags start at 51, so six rows take 51 to 56 and the close button gets the next, 57.
    EXPECT_EQ(MiniGameTable::closeTag(), 57);
    EXPECT_EQ(MiniGameTable::forTag(MiniGameTable::closeTag()), nullptr);
    EXPECT_EQ(MiniGameTable::forSlot(0), nullptr);
    EXPECT_EQ(MiniGameTable::forSlot(MiniGameTable::count() + 1), nullptr);
    EXPECT_EQ(MiniGameRegistry::forSlot(MiniGameTable::count() + 1), nullptr);
}

TEST(MiniGameTable, ATableOfTheTestsOwnIsNumberedAgainAndPutBack) {
    // A copy and no reference: it must still hold the full list after the rows are replaced.
    const std::vector<MiniGameInfo> game = MiniGameTable::all();
    std::vector<MiniGameInfo> two = {game[4], game[1]};
    const std::vector<MiniGameInfo> before = MiniGameTable::replaceRows(two);
    EXPECT_EQ(MiniGameTable::count(), 2);
    // game[4] carried slot 5 and becomes slot 1; game[1] becomes slot 2 with tag 51 + 1 = 52.
    EXPECT_STREQ(MiniGameTable::forSlot(1)->className, "SumOn_Playarea");
    EXPECT_EQ(MiniGameTable::forSlot(2)->tag, 52);
    EXPECT_EQ(MiniGameTable::closeTag(), 53);
    MiniGameTable::replaceRows(before);
    EXPECT_EQ(MiniGameTable::count(), static_cast<int>(game.size()));
    EXPECT_STREQ(MiniGameTable::forSlot(5)->className, "SumOn_Playarea");
}

}  // namespace
