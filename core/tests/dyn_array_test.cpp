#include "core/dyn_array.h"

#include <gtest/gtest.h>

TEST(DynArray, GrowsByItsStepNotByDoubling)
{
    DynArray<int> table(5);
    EXPECT_EQ(table.Capacity(), 5);
    for (int i = 0; i < 5; ++i)
        table.Append(i);
    EXPECT_EQ(table.Capacity(), 5);
    table.Append(5);
    EXPECT_EQ(table.Capacity(), 10);
    EXPECT_EQ(table.Count(), 6);
}

TEST(DynArray, IndexWrapsOnceAtEitherEnd)
{
    DynArray<int> table;
    for (int value : {10, 20, 30})
        table.Append(value);
    EXPECT_EQ(table[-1], 30);
    EXPECT_EQ(table[-3], 10);
    EXPECT_EQ(table[3], 10);
    EXPECT_EQ(table[5], 30);
    table[-1] = 31;
    EXPECT_EQ(table[2], 31);
}

TEST(DynArray, ClearStartsAgainWithOneGrowthStep)
{
    DynArray<int> table(4);
    for (int i = 0; i < 9; ++i)
        table.Append(i);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.Capacity(), 4);
}
