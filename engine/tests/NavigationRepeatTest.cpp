#include <gtest/gtest.h>

#include "engine/NavigationRepeat.h"

namespace eng {
namespace {

// A stall (a slow frame, a window being dragged) gives one late move, not a burst of them.
TEST(NavigationRepeatTest, AStallGivesOneMoveAndThePaceGoesOn) {
    NavigationRepeat repeat;
    repeat.hold(7, NavCommand::Left);
    EXPECT_TRUE(repeat.advance(0.39).empty());
    EXPECT_EQ(repeat.advance(2.0), (std::vector<std::pair<int, NavCommand>>{{7, NavCommand::Left}}));
    EXPECT_EQ(repeat.advance(0.12).size(), 1u);
    // Held again, the delay starts over.
    repeat.hold(7, NavCommand::Left);
    EXPECT_TRUE(repeat.advance(0.3).empty());
    repeat.letGo(7);
    EXPECT_TRUE(repeat.advance(1.0).empty());
}

}  // namespace
}  // namespace eng
