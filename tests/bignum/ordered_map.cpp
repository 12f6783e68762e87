// The ordered-map operations beside std::map's own.
#include "ordered_map.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "failure.hpp"
#include "integer.hpp"

// The plain number 169 converts to an Integer key on the way in. A missing key gives an empty
// optional instead of an exception or an inserted entry.
TEST(OrderedMap, LookupGivesTheValueOrNothing) {
    const std::map<Integer, Integer> lengths{{169, 3}, {1, 1}};
    EXPECT_EQ(lookup(lengths, 169), std::optional<Integer>(3));
    EXPECT_EQ(lookup(lengths, Integer(2)), std::nullopt);
}

TEST(OrderedMap, TheDefaultIsComputedOnlyForAMissingKey) {
    const std::map<std::int64_t, std::string> names{{1, "one"}};
    // The counter shows how often the default is computed: not at all for key 1, once for key 2.
    int made = 0;
    const auto makeDefault = [&made] {
        ++made;
        return std::string("none");
    };
    EXPECT_EQ(findWithDefault(names, 1, makeDefault), "one");
    EXPECT_EQ(made, 0);
    EXPECT_EQ(findWithDefault(names, 2, makeDefault), "none");
    EXPECT_EQ(made, 1);
    // The undefined value as the default is never evaluated for a present key.
    EXPECT_EQ(findWithDefault(names, 1, [] { return undefinedValue<std::string>({"76", 10, 40}); }), "one");
    // For a missing key the same default is evaluated and throws, which proves that the line above
    // passed because its lambda was not called.
    EXPECT_THROW(findWithDefault(names, 3, [] { return undefinedValue<std::string>({"76", 10, 40}); }), Failure);
}

TEST(OrderedMap, FiltersKeepKeyOrder) {
    const std::map<std::int64_t, std::int64_t> row{{1, 1}, {2, 2}, {3, 2}, {4, 1}, {5, 1}};
    const auto upToThree = filterByKey(row, [](std::int64_t k) { return k <= 3; });
    EXPECT_EQ(upToThree, (std::map<std::int64_t, std::int64_t>{{1, 1}, {2, 2}, {3, 2}}));
    const auto ones = filterByValue(row, [](std::int64_t v) { return v == 1; });
    EXPECT_EQ(ones, (std::map<std::int64_t, std::int64_t>{{1, 1}, {4, 1}, {5, 1}}));
    // A predicate that rejects each key gives an empty map.
    EXPECT_TRUE(filterByKey(row, [](std::int64_t) { return false; }).empty());
}

TEST(OrderedMap, FoldValuesRunsInKeyOrder) {
    const std::map<std::int64_t, std::int64_t> row{{3, 7}, {1, 1}, {2, 4}};
    // The step depends on order, so the digits show it: 0, 1, 14, 147 for the keys 1, 2, 3. The
    // order in which the entries are written would give 714.
    EXPECT_EQ(foldValues(row, std::int64_t{0}, [](std::int64_t a, std::int64_t v) { return a * 10 + v; }), 147);
    // With no entries the step is not called and the start value comes back unchanged.
    EXPECT_EQ(foldValues(std::map<std::int64_t, std::int64_t>{}, std::int64_t{5}, [](auto a, auto v) { return a + v; }),
              5);
}
