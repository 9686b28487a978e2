#include "core/dyn_array.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DynArray, GrowsByItsStepThenByHalfItsCapacity)
{
    DynArray<int> table(5);
    EXPECT_EQ(table.Capacity(), 5);
    // Capacity after each growth: the step while it is the larger, then half again.
    std::vector<int> capacities;
    for (int i = 0; i < 60; ++i) {
        const int before = table.Capacity();
        table.Append(i);
        if (table.Capacity() != before)
            capacities.push_back(table.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{10, 15, 22, 33, 49, 73}));
    EXPECT_EQ(table.Count(), 60);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(table[i], i);
}

namespace {

// Counts every copy and move of itself, to measure what growth costs.
struct Counted {
    static inline long transfers = 0;
    Counted() = default;
    Counted(const Counted&) { ++transfers; }
    Counted(Counted&&) noexcept { ++transfers; }
    Counted& operator=(const Counted&) = default;
    Counted& operator=(Counted&&) noexcept = default;
};

} // namespace

TEST(DynArray, AppendingMovesEachElementAFewTimesNotOncePerGrowth)
{
    // With a fixed step of 20, 200,000 appends would move about 10^9
    // elements; geometric growth moves each a bounded number of times.
    const long n = 200000;
    DynArray<Counted> table;
    Counted::transfers = 0;
    for (long i = 0; i < n; ++i)
        table.Append(Counted());
    EXPECT_EQ(table.Count(), n);
    EXPECT_LT(Counted::transfers, 5 * n) << "growth copies quadratically";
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
