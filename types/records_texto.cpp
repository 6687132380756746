/*
 * Prints contour records as readable text on a stream. The operators of the larger records write
 * their plain fields by name and pass their array to lista, which calls the operator of each
 * element it shows, so a udt_Curvas unfolds through its curves down to their vertices. Precision
 * guards nest along that path, each putting back the settings it found.
 */
#include <limits>
#include <locale>
#include <ostream>

#include "types/records_texto.h"

namespace {
constexpr std::size_t kMostrados = 32;

// Doubles in full, as GoogleTest prints them (two heights that differ in their last digits read
// apart), with a decimal point whatever the locale.
struct Precision {
    std::ostream& o;
    std::streamsize antes;
    std::locale local;
    // precision() and imbue() return the previous setting, so these initialisers change the stream
    // and save its old state in one step.
    explicit Precision(std::ostream& s)
        : o(s), antes(s.precision(std::numeric_limits<double>::max_digits10)), local(s.imbue(std::locale::classic())) {}
    ~Precision() {
        o.precision(antes);
        o.imbue(local);
    }
};

template <class Lista>
void lista(std::ostream& o, const Lista& l) {
    const Precision p(o);
    o << "[";
    std::size_t i = 0;
    for (const auto& x : l) {
        if (i == kMostrados) break;
        o << (i ? ", " : "") << x;
        ++i;
    }
    // With 40 items the loop stops after 32 and this adds "(8 more)"; with exactly 32 nothing is
    // added.
    if (l.size() > kMostrados) o << ", ... (" << l.size() - kMostrados << " more)";
    o << "]";
}
}  // namespace

std::ostream& operator<<(std::ostream& o, const T_vert0& v) {
    const Precision p(o);
    return o << "(" << v.X << ", " << v.Y << ", " << v.z << ")";
}

std::ostream& operator<<(std::ostream& o, const Vertices_Curva& v) {
    lista(o, v);
    return o;
}

std::ostream& operator<<(std::ostream& o, const u_Param& p) {
    const Precision q(o);
    return o << "u_Param{color_F=" << p.color_F << ", color_m=" << p.color_m << ", Maestras=" << p.Maestras
             << ", finas=" << p.finas << ", segment=" << p.segment << ", FormacC=" << p.FormacC
             << ", AlineaC=" << p.AlineaC << ", Z_Max=" << p.Z_Max << ", Z_Min=" << p.Z_Min << ", Hecho=" << p.Hecho
             << "}";
}

std::ostream& operator<<(std::ostream& o, const T_Curvado0& c) {
    const Precision p(o);
    o << "T_Curvado0{nVer=" << c.nVer << ", Ver=";
    lista(o, c.Ver);
    return o << ", col=" << c.col << ", Maest=" << c.Maest << "}";
}

std::ostream& operator<<(std::ostream& o, const udt_Curvas& c) {
    const Precision p(o);
    o << "udt_Curvas{NoCurvas=" << c.NoCurvas << ", Param=" << c.Param << ", Cv=";
    lista(o, c.Cv);
    return o << "}";
}
