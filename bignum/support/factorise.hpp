// Factorisation into distinct primes, in ascending order, with exponents.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "integer.hpp"

struct PrimePower {
    Integer prime;
    int exponent;
};

// The prime powers of one number in ascending order of the primes. A number
// of 64 bits has at most 15 distinct primes; their list is held inline, so a
// factorisation allocates nothing. A longer list moves to the heap.
class FactorList {
public:
    static constexpr std::size_t inlineCapacity = 15;

    FactorList() noexcept {}
    FactorList(const FactorList& other) : FactorList() {
        for (const PrimePower& factor : other) push_back(factor);
    }
    FactorList(FactorList&& other) noexcept : FactorList() { takeFrom(other); }
    FactorList& operator=(const FactorList& other) {
        if (this != &other) {
            FactorList copy(other);
            clear();
            takeFrom(copy);
        }
        return *this;
    }
    FactorList& operator=(FactorList&& other) noexcept {
        if (this != &other) {
            clear();
            takeFrom(other);
        }
        return *this;
    }
    ~FactorList() { clear(); }

    const PrimePower* begin() const noexcept { return onHeap() ? heap_.data() : items_; }
    const PrimePower* end() const noexcept { return begin() + size_; }
    std::reverse_iterator<const PrimePower*> rbegin() const noexcept { return std::make_reverse_iterator(end()); }
    std::reverse_iterator<const PrimePower*> rend() const noexcept { return std::make_reverse_iterator(begin()); }
    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    const PrimePower& operator[](std::size_t index) const noexcept { return begin()[index]; }

    void push_back(PrimePower factor) {
        if (size_ < inlineCapacity) [[likely]]
            std::construct_at(items_ + size_, std::move(factor));
        else
            pushToHeap(std::move(factor));
        ++size_;
    }

private:
    bool onHeap() const noexcept { return size_ > inlineCapacity; }
    // Appends to the heap list, moving the inline factors there first.
    void pushToHeap(PrimePower factor);
    void clear() noexcept {
        if (!onHeap()) std::destroy_n(items_, size_);
        heap_.clear();
        size_ = 0;
    }
    // Takes the factors of other, which is left empty; this is empty.
    void takeFrom(FactorList& other) noexcept {
        if (!other.onHeap()) {
            for (std::size_t i = 0; i < other.size_; ++i) std::construct_at(items_ + i, std::move(other.items_[i]));
            std::destroy_n(other.items_, other.size_);
        }
        heap_ = std::move(other.heap_);
        other.heap_.clear();
        size_ = std::exchange(other.size_, 0);
    }

    union {
        PrimePower items_[inlineCapacity];  // the factors while they fit
    };
    std::size_t size_ = 0;
    std::vector<PrimePower> heap_;  // the factors once there are more
};

// The factors of n >= 2; the product of prime^exponent over them is n. Below
// 2 the list is empty.
FactorList factorise(const Integer& n);
