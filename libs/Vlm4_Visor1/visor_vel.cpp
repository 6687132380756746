/*
 * Reads work files and derives from a set of drawings what the viewer shows, without touching any
 * window. Lee_Fichero_Vel reports its outcome as a state, which Aviso_De turns into a message.
 * Resume and Previa take the set and a 1-based drawing number and leave the set unchanged, while
 * Quita_Datos1 edits it in place. Loops over stored arrays stop at both the stored count and the
 * array's real bound, so a count larger than its array reads nothing beyond it.
 */
#include "libs/Vlm4_Visor1/visor_vel.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "types/fichero_vel.h"
#include "types/persist.h"

namespace vlm::visor {

Lectura Lee_Fichero_Vel(const std::string& ruta) {
    Lectura l;
    std::error_code ec;
    // l starts out as No_Existe, so these early returns report a missing file, and so does one
    // that cannot be opened.
    if (ruta.empty() || !std::filesystem::is_regular_file(ruta, ec)) return l;
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return l;
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The header is checked before decoding, and its text is kept in l.cabecera for the message in
    // Aviso_De.
    switch (Examina_Cabecera_Vel(bytes, &l.cabecera)) {
        case Rechazo_Vel::Vacio:
            l.estado = Lectura::Estado::Vacio;
            return l;
        case Rechazo_Vel::Cabecera:
            l.estado = Lectura::Estado::Cabecera;
            return l;
        case Rechazo_Vel::Ninguno:
            break;
    }
    try {
        Contenido_Vel c = Decodifica_Fichero_Vel(bytes);
        if (c.version != Version_Vel::V600) {
            l.estado = Lectura::Estado::Sin_Dibujos;
            return l;
        }
        // Moved only after the whole file has been decoded, so the set in l stays empty in the
        // other states.
        l.dibujos = std::move(c.almacen);
        l.estado = Lectura::Estado::Leido;
    } catch (const std::exception& e) {
        // The reader checks every count against the bytes there are: a
        // damaged body is refused whole, and nothing of it is taken.
        l.estado = Lectura::Estado::Dañado;
        l.motivo = e.what();
    }
    return l;
}

Aviso Aviso_De(const Lectura& l) {
    using E = Lectura::Estado;
    switch (l.estado) {
        case E::Vacio: return {"Fichero vacío ", "Velmora ", false};
        case E::Cabecera: return {"Fichero no valido  >> " + l.cabecera, "Velmora 1.2.120", true};
        case E::Dañado:
            return {"No se puede leer el fichero: " + l.motivo, "Velmora 1.2.120", true};
        // The remaining states give an empty text, which callers take as nothing to show.
        default: return {};
    }
}

namespace {
bool especial(const u_Velmora1& r) { return r.CLASE == "DATOS1" || r.Nombre == "PK de Secciones"; }
std::int32_t vertices(const u_Velmora1& r) {
    const auto& cn = r.Entidades().Cn;
    std::int32_t v = 0;
    for (std::int32_t i = 1; i <= cn.NoPoli && i <= cn.Cn.UBound(); ++i) v += cn.Cn[std::size_t(i)].nVer;
    return v;
}
std::string n_(long long v) { return std::to_string(v); }
}  // namespace

Resumen Resume(const u_Velmora2& d, std::int32_t n) {
    Resumen r;
    // The order fixes the indexes of cuenta that Label5 reads below, so a change here must be made
    // there too.
    static const char* clases[6] = {"PLANTA", "LONGITUDINAL", "PERFIL", "SECCION", "BLOQUE", "OTROS"};
    long long cuenta[6] = {}, ptos = 0, polis = 0, vert = 0, tex = 0, tri = 0, capas = 0;
    for (std::int32_t k = 1; k <= d.N && k <= d.D.UBound(); ++k) {
        const u_Velmora1& x = d.D[std::size_t(k)];
        if (especial(x)) {
            ++r.S;
            continue;
        }
        const auto& e = x.Entidades();
        ptos += e.Pt.nPtos;
        polis += e.Cn.NoPoli;
        vert += vertices(x);
        tex += e.TeX.NoTex;
        // NoTri is one less than the number of triangles: -1 adds 0 and 4 adds 5.
        tri += e.Tr.NoTri + 1;
        capas += x.Cp.nocap;
        // A drawing of another class has already gone into the entity totals, but does not count
        // in M.
        for (int c = 0; c < 6; ++c)
            if (x.CLASE == clases[c]) ++cuenta[c], ++r.M;
    }
    const std::string cr = "\r\n";
    // With a single counted drawing these three labels stay empty, and the viewer hides its scroll
    // bar on the same test.
    if (r.M != 1) {
        r.Label4 = "Dibujo " + n_(n) + " de " + n_(r.M) + (r.S > 1 ? "(" + n_(r.S) + ")" : "");
        r.Label5 = "Dibujos en Carpetas " + cr + "Plantas        = " + n_(cuenta[0]) + cr +
                   "Longitudinales = " + n_(cuenta[1]) + cr + "Perfiles       = " + n_(cuenta[2]) + cr +
                   "Secciones Tipo = " + n_(cuenta[3]) + cr + "Bloques        = " + n_(cuenta[4]) + cr +
                   "Documentos     = " + n_(cuenta[5]);
        r.Label3 = "Entidades Totales " + cr + "Dibujos     = " + n_(r.M) + cr + "Puntos      = " + n_(ptos) + cr +
                   "Polilíneas  = " + n_(polis) + cr + "Vértices    = " + n_(vert) + cr + "Textos      = " + n_(tex) +
                   cr + "Triángulos  = " + n_(tri) + cr + "Capas       = " + n_(capas);
    }
    // n is a place in the whole set, special drawings included; out of range, Label2 stays empty.
    if (n >= 1 && n <= d.N && n <= d.D.UBound()) {
        const u_Velmora1& x = d.D[std::size_t(n)];
        const auto& e = x.Entidades();
        r.Label2 = "Dibujo Activo = " + x.CLASE + cr + "Nombre        = " + x.Nombre + cr +
                   "Puntos        = " + n_(e.Pt.nPtos) + cr + "Polilíneas    = " + n_(e.Cn.NoPoli) + cr +
                   "Vértices      = " + n_(vertices(x)) + cr + "Textos        = " + n_(e.TeX.NoTex) + cr +
                   "Triángulos    = " + n_(e.Tr.NoTri + 1) + cr + "Capas         = " + n_(x.Cp.nocap);
    }
    return r;
}

Vista_Previa Previa(const u_Velmora2& d, std::int32_t n) {
    Vista_Previa v;
    if (n < 1 || n > d.N || n > d.D.UBound()) return v;
    const u_Velmora1& x = d.D[std::size_t(n)];
    const auto& e = x.Entidades();
    auto capa_on = [&](std::int32_t c) {
        return c >= 0 && c <= x.Cp.Capas.UBound() && x.Cp.Capas[std::size_t(c)].activa == VTrue;
    };
    // Has no bounds check of its own, so it may be called only for a layer that capa_on has
    // accepted.
    auto color = [&](std::int32_t c) { return x.Cp.Capas[std::size_t(c)].Color; };
    const auto& P = e.Pt;
    auto punto_ok = [&](std::int32_t p) {
        return p >= 1 && p <= P.nPtos && p <= P.X.UBound() && p <= P.Y.UBound();
    };
    for (std::int32_t i = 1; i <= e.Cn.NoPoli && i <= e.Cn.Cn.UBound(); ++i) {
        const udt_Conexion& c = e.Cn.Cn[std::size_t(i)];
        if (!capa_on(c.Capa)) continue;
        // Each vertex from the second on is joined to the one before it: three vertices give two
        // segments, with no closing one.
        for (std::int32_t k = 2; k <= c.nVer && k <= c.Ver.UBound(); ++k) {
            const std::int32_t a = c.Ver[std::size_t(k - 1)], b = c.Ver[std::size_t(k)];
            // A vertex that names no existing point drops the segments touching it, and the rest
            // of the line is still drawn.
            if (!punto_ok(a) || !punto_ok(b)) continue;
            v.segmentos.push_back({P.X[std::size_t(a)], P.Y[std::size_t(a)], P.X[std::size_t(b)], P.Y[std::size_t(b)],
                                   color(c.Capa)});
        }
    }
    for (std::int32_t p = 1; p <= P.nPtos && p <= P.CapaP.UBound(); ++p)
        if (punto_ok(p) && capa_on(P.CapaP[std::size_t(p)]))
            v.puntos.push_back({P.X[std::size_t(p)], P.Y[std::size_t(p)], color(P.CapaP[std::size_t(p)])});
    // Looks at the count alone, so a drawing whose layers are all off gives empty lists with this
    // flag false.
    v.sin_puntos = P.nPtos < 1;
    return v;
}

void Quita_Datos1(u_Velmora2& d) {
    VArray<u_Velmora1> quedan;
    std::int32_t n = 0;
    // Counted first so that the new array gets its exact size; the second pass then copies the
    // kept drawings in their old order.
    for (std::int32_t k = 1; k <= d.N && k <= d.D.UBound(); ++k)
        if (d.D[std::size_t(k)].CLASE != "DATOS1") ++n;
    quedan.ReDim(n);
    std::int32_t j = 0;
    for (std::int32_t k = 1; k <= d.N && k <= d.D.UBound(); ++k)
        if (d.D[std::size_t(k)].CLASE != "DATOS1") quedan[std::size_t(++j)] = d.D[std::size_t(k)];
    d.D = std::move(quedan);
    d.N = n;
}

}  // namespace vlm::visor
