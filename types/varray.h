#pragma once
// Dynamic array of the drawing records: 0-based storage, used from index 1 up
// to the record's count, element 0 present. "Undimensioned" is a state of its
// own (written to files as a bare 00 00 descriptor), distinct from an array
// dimensioned to a single element.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

// Pairs of element types whose arrays convert into each other element by
// element (the forms of a text are declared so where the second is).
template <class T, class U>
struct VArray_Convierte : std::false_type {};

template <class T>
class VArray {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    VArray() = default;
    // From an array of the other form of the same values: same bounds, same state.
    template <class U>
        requires VArray_Convierte<T, U>::value
    VArray(const VArray<U>& o) : dim_(o.dimensioned()) {
        v_.reserve(o.size());
        for (const auto& e : o) v_.emplace_back(e);
    }
    template <class U>
        requires VArray_Convierte<T, U>::value
    VArray& operator=(const VArray<U>& o) {
        return *this = VArray(o);
    }

    // Dimensions the array to 0..ubound with fresh elements (ubound -1 gives a
    // dimensioned array with no elements).
    void ReDim(std::int32_t ubound) {
        v_.clear();
        v_.resize(static_cast<std::size_t>(ubound + 1));
        dim_ = true;
    }
    // Dimensions to 0..ubound keeping the elements that still fit.
    void ReDimPreserve(std::int32_t ubound) {
        v_.resize(static_cast<std::size_t>(ubound + 1));
        dim_ = true;
    }
    // Releases the elements: the array becomes undimensioned.
    void Erase() {
        std::vector<T>().swap(v_);
        dim_ = false;
    }

    bool dimensioned() const { return dim_; }
    // Highest index, -1 when there is no element.
    std::int32_t UBound() const { return static_cast<std::int32_t>(v_.size()) - 1; }
    std::size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }

    T& operator[](std::size_t i) { return v_[i]; }
    const T& operator[](std::size_t i) const { return v_[i]; }
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    iterator begin() { return v_.begin(); }
    iterator end() { return v_.end(); }
    const_iterator begin() const { return v_.begin(); }
    const_iterator end() const { return v_.end(); }

    // Appends one element (amortised growth); dimensions the array if needed.
    void push_back(T x) {
        v_.push_back(std::move(x));
        dim_ = true;
    }
    void reserve(std::size_t n) { v_.reserve(n); }

    // Direct access for bulk work (sorting, bulk copies).
    std::vector<T>& vec() { return v_; }
    const std::vector<T>& vec() const { return v_; }
    // Takes over a vector as the array's content (dimensioned).
    void assign(std::vector<T> v) {
        v_ = std::move(v);
        dim_ = true;
    }

    bool operator==(const VArray& o) const = default;

private:
    std::vector<T> v_;
    bool dim_ = false;
};
