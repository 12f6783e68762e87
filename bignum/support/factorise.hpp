// Factorisation into distinct primes, in ascending order, with exponents.
#pragma once

#include <vector>

#include "integer.hpp"

struct PrimePower {
    Integer prime;
    int exponent;
};

// The factors of n >= 2; the product of prime^exponent over them is n.
std::vector<PrimePower> factorise(const Integer& n);
