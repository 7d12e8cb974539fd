// Runs only the kill check of the runner's reliability test, with a thousand kills; it prints
// the kills, the whole actions found and the lost or torn ones (the goal is 0).
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::GTEST_FLAG(filter) = "*KilledAtRandomMoments*";
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
