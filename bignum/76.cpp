// The number of ways to write 100 as a sum of at least two positive integers.
// Row n of the table maps each largest part k to the number of partitions of
// n whose largest part is k: k followed by a partition of n - k into parts of
// at most k.
#include <cstdint>
#include <map>
#include <utility>

#include "failure.hpp"
#include "frame.hpp"
#include "ordered_map.hpp"
#include "show.hpp"

namespace {

using Row = std::map<std::int64_t, std::int64_t>;
using Table = std::map<std::int64_t, Row>;

// The defaults of the row lookups, never evaluated: every row looked up is
// already in the table.
Row undefinedEarlierRow() { return undefinedValue<Row>({"76", 10, 40}); }
Row undefinedFinalRow() { return undefinedValue<Row>({"76", 25, 52}); }

// The sum of the row's counts whose part is at most a.
std::int64_t sumCountsUpTo(std::int64_t a, const Row& row) {
    const Row upToA = filterByKey(row, [a](std::int64_t part) { return part <= a; });
    return foldValues(upToA, std::int64_t{0}, [](std::int64_t sum, std::int64_t count) { return sum + count; });
}

// The table with row n added, built from rows 0 to n - 1.
Table addPartitionRow(std::int64_t n, Table table) {
    Row row;
    for (std::int64_t k = n; k >= 1; --k)
        row.emplace(k, sumCountsUpTo(k, findWithDefault(table, n - k, undefinedEarlierRow)));
    table.emplace(n, std::move(row));
    return table;
}

// Rows 0 to 100; row 0 holds the empty partition of 0.
Table partitionRows() {
    Table table{{0, Row{{0, 1}}}};
    for (std::int64_t n = 1; n <= 100; ++n) table = addPartitionRow(n, std::move(table));
    return table;
}

// The partitions of 100 but the one of 100 alone.
std::int64_t summationCount() {
    return sumCountsUpTo(100, findWithDefault(partitionRows(), 100, undefinedFinalRow)) - 1;
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(summationCount())); });
}
