// Prime routines: trial-division tests, the list of all primes up to a
// limit with its flag table, and a sieve of Eratosthenes.
#pragma once

#include <span>
#include <vector>

// Every prime up to a limit, ascending.
using PrimeList = std::vector<long>;
// Entry k is 1 when k is prime and 0 otherwise, for k from 0 to the limit.
using PrimeTable = std::vector<unsigned char>;

// 1 when x is prime, 0 otherwise (0 for every x below 2).
int isPrime(long x);

// Whether x is prime, by trial division by the ascending primes given; they
// must include every prime up to the square root of x. The scan never
// passes the end of the span.
bool isPrimeMem(long x, std::span<const long> primes);

// Fills list with every prime up to and including limit and table with its
// flags (limit + 1 entries), and returns the count. The list is reserved
// once from the prime-count bound and shrunk once to its count.
long listOfPrimes(long limit, PrimeList& list, PrimeTable& table);

// Fills table with the prime flags of 0 to limit (at least two entries).
void sieveOfEratosthenes(int limit, PrimeTable& table);
