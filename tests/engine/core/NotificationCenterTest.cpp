// Named notifications and observers that leave while a notification is being posted.
#include "engine/core/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// Posts to observers of which one removes another from inside its handler, and checks that the
// removed one is not called, though it was registered when the post began. The center is one
// shared instance, so the test clears it before and after.
TEST(NotificationCenter, PostsToNamedObserversSafelyWhileTheyLeave) {
    NotificationCenter& center = NotificationCenter::instance();
    center.clear();
    std::vector<std::string> got;
    // Captured by reference, because the first handler is registered before this id exists.
    int second = 0;
    const int first = center.addObserver("fg", [&] {
        got.push_back("first");
        center.removeObserver(second);
    });
    second = center.addObserver("fg", [&] { got.push_back("second"); });
    center.addObserver("bg", [&] { got.push_back("bg"); });
    center.postNotification("fg");
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
    center.removeObserver(first);
    center.postNotification("fg");
    EXPECT_EQ(got.size(), 1u);
    center.clear();
}

}  // namespace
