// A GMP integer for the intermediate values of one function, cleared at scope end.
#pragma once

#include <gmp.h>

class Mpz {
public:
    Mpz() { mpz_init(value_); }
    explicit Mpz(mpz_srcptr value) { mpz_init_set(value_, value); }
    explicit Mpz(unsigned long value) { mpz_init_set_ui(value_, value); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    ~Mpz() { mpz_clear(value_); }
    operator mpz_ptr() noexcept { return value_; }

private:
    mpz_t value_;
};
