#pragma once
// The group code / value pairs of a DXF text, shared by the readers of DXF
// files. Spaces and tabs round a value are no part of a number or a name.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/errores.h"

namespace vlm::dxf {

// Called every so many lines with the lines read so far.
using Avance_Dxf = std::function<void(std::int64_t linea)>;

// Every this many lines the caller hears how far the reading is.
inline constexpr std::int64_t kLineasAvance = 1 << 18;

inline std::string_view recorta_dxf(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// A file damaged at a line: the user's file, not a fault of the program.
struct Dxf_Dañado : vlm::VbError {
    using vlm::VbError::VbError;
};

[[noreturn]] inline void dañado_dxf(std::int64_t linea, const std::string& que) {
    throw Dxf_Dañado(62, "Fichero DXF dañado en la línea " + std::to_string(linea) + ": " + que, "Vlm4_Dxf_I");
}

// The file as a sequence of code/value pairs, one pair looked ahead. A
// damaged file (a blank line where a code belongs, a code that is not a
// number, a value missing, a number that is not one) throws vlm::VbError
// naming the line. The text and the progress callback must outlive it.
class Pares_Dxf {
public:
    Pares_Dxf(std::string_view t, const Avance_Dxf& avance) : t_(t), avance_(avance) { avanza(); }

    bool hay() const { return hay_; }
    int codigo() const { return codigo_; }
    std::string_view valor() const { return valor_; }
    std::int64_t linea() const { return linea_codigo_; }
    std::int64_t lineas() const { return lineas_; }
    bool es(int c, std::string_view v) const { return hay_ && codigo_ == c && valor_ == v; }
    void avanza() {
        std::string_view l;
        // Blank lines after the last pair are not a pair.
        for (;;) {
            if (!linea(l)) {
                hay_ = false;
                return;
            }
            if (!recorta_dxf(l).empty()) break;
            if (t_.substr(pos_).find_first_not_of(" \t\r\n") == std::string_view::npos) {
                hay_ = false;
                return;
            }
            dañado_dxf(lineas_, "línea vacía en lugar de un código de grupo");
        }
        linea_codigo_ = lineas_;
        const std::string_view c = recorta_dxf(l);
        int n = 0;
        const char* a = c.data();
        if (!c.empty() && *a == '+') ++a;
        auto r = std::from_chars(a, c.data() + c.size(), n);
        if (r.ec != std::errc() || r.ptr != c.data() + c.size() || n < 0)
            dañado_dxf(lineas_, "el código de grupo \"" + std::string(c.substr(0, 40)) + "\" no es válido");
        if (!linea(valor_)) dañado_dxf(lineas_, "el fichero termina tras el código de grupo " + std::to_string(n));
        codigo_ = n;
        hay_ = true;
    }

    double numero() const {
        const std::string_view v = recorta_dxf(valor_);
        const char* a = v.data();
        const char* z = v.data() + v.size();
        if (a != z && *a == '+') ++a;
        double d = 0;
        auto r = std::from_chars(a, z, d);
        if (r.ec != std::errc() || r.ptr != z || !std::isfinite(d))
            dañado_dxf(lineas_, "\"" + std::string(v.substr(0, 40)) + "\" no es un número");
        return d;
    }
    std::int32_t entero() const {
        const double d = numero();
        if (!(d > -2147483648.0 && d < 2147483648.0)) dañado_dxf(lineas_, "número entero fuera de rango");
        return static_cast<std::int32_t>(std::lround(d));
    }

private:
    bool linea(std::string_view& out) {
        if (pos_ >= t_.size()) return false;
        const char* p = t_.data() + pos_;
        const char* z = t_.data() + t_.size();
        const char* q = p;
        while (q != z && *q != '\n' && *q != '\r') ++q;
        out = std::string_view(p, static_cast<std::size_t>(q - p));
        if (q != z && *q == '\r') ++q;
        if (q != z && *q == '\n' && (q == p || q[-1] != '\n')) ++q;
        pos_ = static_cast<std::size_t>(q - t_.data());
        ++lineas_;
        if (avance_ && (lineas_ & (kLineasAvance - 1)) == 0) avance_(lineas_);
        return true;
    }

    std::string_view t_;
    const Avance_Dxf& avance_;
    std::size_t pos_ = 0;
    std::int64_t lineas_ = 0, linea_codigo_ = 0;
    bool hay_ = false;
    int codigo_ = 0;
    std::string_view valor_;
};

}  // namespace vlm::dxf
