#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/LeakCheck.h"

// The test programs' entry. Their leak check runs when the tests are over and before the program's
// statics go: the fixtures' shared windows end with the program, and the graphics driver's threads
// with them.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    korvane::CheckForLeaksNow();
    return result;
}
