#pragma once
// The LiDAR-like survey the terrain and work-file benchmarks share: ground
// returns at 4 per m2 over a square, heights of rolling ground, 1 % repeats
// (half exact copies, half within 0.5 mm) and 100 break polylines of 20
// vertices, each in a band of its own so none crosses another. Drawn by a
// fixed generator, so every run and machine sees the same survey.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace vlm::bench {

struct Levantamiento_Lidar {
    std::vector<double> x, y, z;
    std::vector<std::int32_t> original;             // the point each one copies (itself when none)
    std::vector<std::vector<std::int32_t>> lineas;  // 0-based
};

inline double Suelo_Lidar(double x, double y) {
    return 300 + 0.02 * x + 0.01 * y + 8 * std::sin(x / 97.0) * std::cos(y / 131.0) + 1.5 * std::sin((x + y) / 23.0);
}

// The survey of n points (n above 2 100).
inline Levantamiento_Lidar Levantamiento_Lidar_De(std::size_t n) {
    Levantamiento_Lidar r;
    const std::size_t base = n - n / 100 - 2000;
    const double lado = std::sqrt(double(n) / 4);
    r.x.reserve(n), r.y.reserve(n), r.z.reserve(n), r.original.reserve(n);
    std::mt19937_64 g(23);
    std::uniform_real_distribution<double> u(0, lado), m(-0.0005, 0.0005);
    const auto pon = [&](double x, double y, std::int32_t o) {
        r.x.push_back(x);
        r.y.push_back(y);
        r.z.push_back(Suelo_Lidar(x - 500000, y - 4500000));
        r.original.push_back(o < 0 ? std::int32_t(r.x.size() - 1) : o);
    };
    for (std::size_t i = 0; i < base; ++i) pon(500000 + u(g), 4500000 + u(g), -1);
    for (int b = 0; b < 100; ++b) {
        std::vector<std::int32_t> v;
        const double y0 = 4500000 + lado * (b + 0.5) / 100;
        for (int k = 0; k < 20; ++k) {
            const double x = 500000 + lado * (k + 0.5) / 20, y = y0 + (lado / 400) * std::sin(k * 1.3 + b);
            pon(x, y, -1);
            v.push_back(std::int32_t(r.x.size() - 1));
        }
        r.lineas.push_back(v);
    }
    for (std::size_t k = 0; r.x.size() < n; ++k) {
        const std::int32_t i = std::int32_t(g() % base);
        if (k % 2) pon(r.x[i] + m(g), r.y[i] + m(g), -1);
        else {
            r.x.push_back(r.x[i]);
            r.y.push_back(r.y[i]);
            r.z.push_back(r.z[i]);
            r.original.push_back(i);
        }
    }
    return r;
}

}  // namespace vlm::bench
