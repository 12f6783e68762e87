// The number of ways to write 71 as a sum of primes, 71 alone included. Row
// n of the table maps each largest prime part p to the number of partitions
// of n into primes whose largest part is p: p followed by a partition of
// n - p into primes of at most p.
#include <cstdint>
#include <map>
#include <utility>

#include "failure.hpp"
#include "frame.hpp"
#include "ordered_map.hpp"
#include "prime_sequence.hpp"
#include "show.hpp"

namespace {

using Row = std::map<std::int64_t, std::int64_t>;
using Table = std::map<std::int64_t, Row>;

// The defaults of the row lookups, never evaluated: every row looked up is
// already in the table.
Row undefinedEarlierRow() { return undefinedValue<Row>({"77", 11, 40}); }
Row undefinedFinalRow() { return undefinedValue<Row>({"77", 26, 44}); }

// The sum of the row's counts whose part is at most a.
std::int64_t sumPrimeCountsUpTo(std::int64_t a, const Row& row) {
    const Row upToA = filterByKey(row, [a](std::int64_t part) { return part <= a; });
    return foldValues(upToA, std::int64_t{0}, [](std::int64_t sum, std::int64_t count) { return sum + count; });
}

// The table with row n added, built from rows 0 to n - 1, one entry for
// every prime up to n.
Table addPrimePartitionRow(std::int64_t n, Table table) {
    Row row;
    PrimeSequence primes;
    for (std::int64_t p = primes.next(); p <= n; p = primes.next())
        row.emplace(p, sumPrimeCountsUpTo(p, findWithDefault(table, n - p, undefinedEarlierRow)));
    table.emplace(n, std::move(row));
    return table;
}

// Rows 0 to 71. Row 0 holds the empty partition of 0; row 1 records with a
// count of 0 that 1 has no partition into primes.
Table primePartitionRows() {
    Table table{{0, Row{{0, 1}}}, {1, Row{{1, 0}}}};
    for (std::int64_t n = 2; n <= 71; ++n) table = addPrimePartitionRow(n, std::move(table));
    return table;
}

std::int64_t primeSummationCount() {
    return sumPrimeCountsUpTo(71, findWithDefault(primePartitionRows(), 71, undefinedFinalRow));
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(primeSummationCount())); });
}
