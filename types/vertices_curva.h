#pragma once
// The vertices of a contour line. A traced line lies at one height, so the
// line keeps x, y per vertex and that height once (16 bytes a vertex, not
// 24); a line whose vertices differ in height (only a file from elsewhere
// brings one) keeps a height per vertex. Heights count as equal only when
// their 8 bytes are, so -0.0 and NaN payloads come back as they went in.
// Reading by index gives a whole vertex by value, so readers index it as
// they would an array of vertices; writes go through the setters.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

struct T_vert0 {
    double X = 0, Y = 0, z = 0;
    bool operator==(const T_vert0&) const = default;
};

// A vertex's place without its height.
struct T_xy {
    double X = 0, Y = 0;
    bool operator==(const T_xy&) const = default;
};

class Vertices_Curva {
public:
    using value_type = T_vert0;

    // Walks the vertices giving each by value.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T_vert0;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = const T_vert0;

        const_iterator() = default;
        const_iterator(const Vertices_Curva* v, std::size_t i) : v_(v), i_(i) {}
        const T_vert0 operator*() const { return (*v_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator t = *this;
            ++i_;
            return t;
        }
        const_iterator operator+(difference_type n) const {
            return {v_, static_cast<std::size_t>(static_cast<difference_type>(i_) + n)};
        }
        difference_type operator-(const const_iterator& o) const {
            return static_cast<difference_type>(i_) - static_cast<difference_type>(o.i_);
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }

    private:
        const Vertices_Curva* v_ = nullptr;
        std::size_t i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Dimensions to 0..ubound with fresh vertices (all at height 0).
    void ReDim(std::int32_t ubound) {
        xy_.clear();
        xy_.resize(static_cast<std::size_t>(ubound + 1));
        std::vector<double>().swap(z_);
        zc_ = 0;
        dim_ = true;
    }
    // Dimensions to 0..ubound keeping the vertices that still fit; new ones
    // are at height 0.
    void ReDimPreserve(std::int32_t ubound) {
        const std::size_t n = static_cast<std::size_t>(ubound + 1);
        if (xy_.empty()) zc_ = 0;
        else if (z_.empty() && n > xy_.size() && !mismos_bits(zc_, 0.0)) z_.assign(xy_.size(), zc_);
        xy_.resize(n);
        if (!z_.empty()) z_.resize(n, 0.0);
        dim_ = true;
    }
    // Releases the vertices: the array becomes undimensioned.
    void Erase() {
        std::vector<T_xy>().swap(xy_);
        std::vector<double>().swap(z_);
        zc_ = 0;
        dim_ = false;
    }

    bool dimensioned() const { return dim_; }
    std::int32_t UBound() const { return static_cast<std::int32_t>(xy_.size()) - 1; }
    std::size_t size() const { return xy_.size(); }
    bool empty() const { return xy_.empty(); }

    // A copy, not a reference: a const result so that assigning to it does
    // not compile (use pon).
    const T_vert0 operator[](std::size_t i) const { return {xy_[i].X, xy_[i].Y, z(i)}; }
    double z(std::size_t i) const { return z_.empty() ? zc_ : z_[i]; }
    const std::vector<T_xy>& xy() const { return xy_; }
    // True when every vertex has the height altura().
    bool una_altura() const { return z_.empty(); }
    double altura() const { return zc_; }

    void pon(std::size_t i, const T_vert0& v) {
        xy_[i] = {v.X, v.Y};
        pon_z(i, v.z);
    }
    void push_back(const T_vert0& v) {
        xy_.push_back({v.X, v.Y});
        if (!z_.empty()) z_.push_back(v.z);
        else if (xy_.size() == 1) zc_ = v.z;
        else if (!mismos_bits(zc_, v.z)) {
            z_.assign(xy_.size(), zc_);
            z_.back() = v.z;
        }
        dim_ = true;
    }
    void reserve(std::size_t n) { xy_.reserve(n); }
    // Takes over the places of a line lying at height `altura` (dimensioned).
    void pon_a_nivel(std::vector<T_xy> xy, double altura) {
        xy_ = std::move(xy);
        std::vector<double>().swap(z_);
        zc_ = altura;
        dim_ = true;
    }
    // Takes over places and heights (same count); one height is kept once.
    void pon(std::vector<T_xy> xy, std::vector<double> z) {
        xy_ = std::move(xy);
        z_ = std::move(z);
        dim_ = true;
        compacta();
    }
    void assign(const std::vector<T_vert0>& v) {
        std::vector<T_xy> xy(v.size());
        std::vector<double> z(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) xy[i] = {v[i].X, v[i].Y}, z[i] = v[i].z;
        pon(std::move(xy), std::move(z));
    }
    std::vector<T_vert0> vertices() const {
        std::vector<T_vert0> v(size());
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = (*this)[i];
        return v;
    }

    // Bytes the vertices hold in memory.
    std::size_t bytes() const { return xy_.capacity() * sizeof(T_xy) + z_.capacity() * sizeof(double); }

    // Same vertices bit for bit (heights, -0.0 and NaN included).
    bool mismos_bits(const Vertices_Curva& o) const {
        if (dim_ != o.dim_ || size() != o.size()) return false;
        if (!xy_.empty() && std::memcmp(xy_.data(), o.xy_.data(), xy_.size() * sizeof(T_xy)) != 0) return false;
        if (z_.empty() && o.z_.empty()) return xy_.empty() || mismos_bits(zc_, o.zc_);
        for (std::size_t i = 0; i < size(); ++i)
            if (!mismos_bits(z(i), o.z(i))) return false;
        return true;
    }
    // As an array of vertices compares (by value: NaN differs from itself).
    bool operator==(const Vertices_Curva& o) const {
        if (dim_ != o.dim_ || xy_ != o.xy_) return false;
        for (std::size_t i = 0; i < size(); ++i)
            if (z(i) != o.z(i)) return false;
        return true;
    }

private:
    static bool mismos_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    void pon_z(std::size_t i, double v) {
        if (!z_.empty()) z_[i] = v;
        else if (mismos_bits(zc_, v)) return;
        else if (xy_.size() == 1) zc_ = v;
        else {
            z_.assign(xy_.size(), zc_);
            z_[i] = v;
        }
    }
    // Back to one height when every vertex has the first's.
    void compacta() {
        if (z_.empty()) return;
        for (double v : z_)
            if (!mismos_bits(v, z_[0])) return;
        zc_ = z_[0];
        std::vector<double>().swap(z_);
    }

    std::vector<T_xy> xy_;
    std::vector<double> z_;  // empty when every vertex is at zc_
    double zc_ = 0;
    bool dim_ = false;
};
