/*
 * Gives two storage layouts, contiguous records and an array of shared pointers to records, one
 * indexed read interface. A span holds a base pointer and a size and owns nothing, so the
 * container must outlive it and must not reallocate meanwhile. Iterators hold the span's address
 * and an index and read through its operator[], so the span object must outlive them as well.
 */
#pragma once
// A read-only view of records in order, over a vector of them or over a universe's shared
// records (SharedRecords.h): for rules that take a universe's list as well as a list of their own.

#include "core/util/SharedRecords.h"

#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace orv {

template <class T>
class RecordSpan {
public:
    // Implicit, so a vector can be passed where a span is expected. A span made from a temporary
    // vector is valid only until the end of that full expression.
    RecordSpan(const std::vector<T>& records)  // NOLINT(google-explicit-constructor)
        : direct_(records.data()), size_(records.size()) {}
    RecordSpan(const SharedRecords<T>& records)  // NOLINT(google-explicit-constructor)
        : shared_(records.slots().data()), size_(records.size()) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // A set direct_ selects the vector layout. An empty vector may leave both pointers null, which
    // is harmless as no index is valid then. The index is not checked and must be below size().
    const T& operator[](std::size_t i) const { return direct_ ? direct_[i] : *shared_[i]; }

    class const_iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const RecordSpan* span, std::size_t at) : span_(span), at_(at) {}

        reference operator*() const { return (*span_)[at_]; }
        pointer operator->() const { return &(*span_)[at_]; }
        reference operator[](difference_type n) const { return (*span_)[at_ + static_cast<std::size_t>(n)]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(span_, at_++); }
        const_iterator& operator--() {
            --at_;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(span_, at_--); }
        const_iterator& operator+=(difference_type n) {
            // A negative n wraps as unsigned, and the addition wraps back: from 5, adding -2 gives
            // 3.
            at_ += static_cast<std::size_t>(n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) {
            at_ -= static_cast<std::size_t>(n);
            return *this;
        }
        friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
        friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
        friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            // Each index is made signed before subtracting, so 2 minus 5 gives -3 and not a huge
            // unsigned value.
            return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
        }
        // Only the index is compared, so both iterators must come from the same span.
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.at_ <=> b.at_; }

    private:
        const RecordSpan* span_ = nullptr;
        std::size_t at_ = 0;
    };
    using iterator = const_iterator;

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size_); }

private:
    const T* direct_ = nullptr;
    const std::shared_ptr<const T>* shared_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace orv
