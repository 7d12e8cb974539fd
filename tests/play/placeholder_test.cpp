/*
 * An empty test: passing shows only that the binary compiles, links and runs.
 */
#include <gtest/gtest.h>
TEST(Play, Builds) {}
