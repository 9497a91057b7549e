#include <gtest/gtest.h>

#include <string>

#include "platform/Scene.h"
#include "support/MenuWorld.h"

namespace {

// The start screen, once its opening is over, changes nothing until the player does something: the scene
// comes to rest, and the window's frame loop then sleeps.
class RestTest : public testing_support::MenuWorld {
  protected:
    // Runs frames until the scene is at rest, at most `limit` of them; answers how many ran.
    int FramesToRest(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (scene().atRest()) return i;
            Frames(1);
        }
        return limit;
    }
};

TEST_F(RestTest, TheStartScreenComesToRestSoonAfterItOpens) {
    const int kLimit = 300;
    const int n = FramesToRest(kLimit);
    printf("rest after %d\n", n);
    EXPECT_LT(n, kLimit) << "still running:\n" << scene().DescribeRunning();
}

}  // namespace
