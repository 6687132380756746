#include "app/roads/secciones/seccion_tipo_cajeo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/peralte/peralte.h"
#include "app/roads/secciones/medida_seccion.h"
#include "app/roads/secciones/propiedades_cajeo.h"
#include "app/roads/secciones/secciones_por_pk.h"
#include "common/errores.h"
#include "common/informes_dados.h"
#include "common/registro.h"
#include "common/texto.h"

namespace vlm::secciones {

namespace {

constexpr std::int32_t kTipo_Seccion = -500, kTipo_Colocada = -505, kTipo_Desbroce = -63, kTipo_Objeto = -72;

bool es_perfil(const u_Velmora1& d, std::int32_t eje) {
    return (d.CLASE == "PERFIL" || d.CLASE == "PERF") && d.Cb.Eje() == eje;
}

// The points of polyline c of a drawing's parts as a line.
Linea linea_de(const u_Puntos& P, const udt_Conexion& c) {
    Linea l;
    for (std::int32_t k = 1; k <= c.nVer && k <= c.Ver.UBound(); ++k) {
        const std::int32_t q = c.Ver[static_cast<std::size_t>(k)];
        if (q < 1 || q > P.nPtos || q > P.X.UBound()) throw VbError(9, "Subscript out of range");
        l.pon(P.X[static_cast<std::size_t>(q)], P.Y[static_cast<std::size_t>(q)]);
    }
    return l;
}

// The points and polylines of the rebuilt section, written at the end.
struct Obra_Dibujo {
    u_Puntos P;
    std::vector<udt_Conexion> C;
    std::int32_t punto(double x, double y, const std::string& codigo, const std::string& inform = "") {
        const std::int32_t n = ++P.nPtos;
        P.Nmb.push_back("");
        P.X.push_back(x);
        P.Y.push_back(y);
        P.z.push_back(0);
        P.Codigo.push_back(codigo);
        P.Inform.push_back(inform);
        P.CapaP.push_back(1);
        return n;
    }
    udt_Conexion& pol(std::int32_t tipo, const std::vector<std::int32_t>& v, std::int32_t capa, std::int32_t col) {
        udt_Conexion c;
        c.nVer = static_cast<std::int32_t>(v.size());
        c.Ver.ReDim(c.nVer);
        c.Ver[0] = tipo;
        for (std::size_t k = 0; k < v.size(); ++k) c.Ver[k + 1] = v[k];
        c.Capa = capa;
        c.col = col;
        C.push_back(std::move(c));
        return C.back();
    }
    Obra_Dibujo() {
        // Element 0 of every point list is unused.
        P.Nmb.ReDim(0);
        P.X.ReDim(0);
        P.Y.ReDim(0);
        P.z.ReDim(0);
        P.Codigo.ReDim(0);
        P.Inform.ReDim(0);
        P.CapaP.ReDim(0);
    }
};

// The layer of that name of the current drawing from layer `desde` on (on,
// in the colour), appended when missing: a section boxed again reuses it.
std::int32_t capa_nueva(const std::string& nombre, std::int32_t color = 255, std::int32_t desde = 1) {
    auto& Cp = Dibujo_Actual.Cp;
    for (std::int32_t i = desde; i <= Cp.nocap && i <= Cp.Capas.UBound(); ++i)
        if (Cp.Capas[static_cast<std::size_t>(i)].Nombre == nombre) return i;
    if (Cp.nocap < 1) Cp.nocap = 1;
    Cp.Capas.ReDimPreserve(++Cp.nocap);
    auto& c = Cp.Capas[static_cast<std::size_t>(Cp.nocap)];
    c = udt_capa{};
    c.Nombre = nombre;
    c.activa = VTrue;
    c.Color = color;
    return Cp.nocap;
}

// The layer the typical section of drawing numero lies on there (name and
// colour); "Seccion Tipo" in white when it has none of its own.
udt_capa capa_de_seccion(std::int32_t numero) {
    udt_capa r;
    r.Nombre = "Seccion Tipo";
    r.Color = 0xFFFFFF;
    if (numero < 1 || numero > Dibujos.N || numero > Dibujos.D.UBound()) return r;
    const bool actual = numero == Dibujos.a;
    const auto& d = Dibujos.D[static_cast<std::size_t>(numero)];
    const u_Conexiones& C = actual ? Dibujo_Actual.Cn : d.Entidades().Cn;
    const u_Capas& Cp = actual ? Dibujo_Actual.Cp : d.Cp;
    for (std::int32_t p = 1; p <= C.NoPoli && p <= C.Cn.UBound(); ++p) {
        const auto& c = C.Cn[static_cast<std::size_t>(p)];
        if (c.Ver.UBound() < 0 || c.Ver[0] != kTipo_Seccion) continue;
        if (c.Capa >= 1 && c.Capa <= Cp.Capas.UBound() && !Trim(Cp.Capas[static_cast<std::size_t>(c.Capa)].Nombre).empty()) {
            r.Nombre = Cp.Capas[static_cast<std::size_t>(c.Capa)].Nombre;
            r.Color = Cp.Capas[static_cast<std::size_t>(c.Capa)].Color;
        }
        break;
    }
    return r;
}

// The typical section turned to the superelevation at the chainage of the
// current cross-section, when the linear work applies it. The turn works on
// polyline 1 of the insertion buffer, so the section passes through it; the
// buffer is given back as it was.
Linea peraltada(Linea tipo) {
    namespace rd = vlm::roads;
    rd::Clo_Propiedades_Peralte(true);
    const auto& P = rd::Peraltes().P;
    if (P.Aplicar != 1 || tipo.n() < 3 || Dibujos.a < 1 || Dibujos.a > Dibujos.D.UBound()) return tipo;
    std::string nota;
    std::int16_t lado = 0;
    double izq = -P.b, dch = -P.b;
    rd::Clo_Peralte(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Cb.Pk, nota, lado, izq, dch);
    if (izq == -P.b && dch == -P.b) return tipo;
    const t_Dibujo_Bloque guardado = Dibujo_Bloque;
    const auto n = static_cast<std::int32_t>(tipo.n());
    auto& B = Dibujo_Bloque;
    B.Pt.nPtos = n;
    B.Pt.X.ReDim(n);
    B.Pt.Y.ReDim(n);
    udt_Conexion c;
    c.nVer = n;
    c.Ver.ReDim(n);
    for (std::int32_t k = 1; k <= n; ++k) {
        B.Pt.X[static_cast<std::size_t>(k)] = tipo.X[static_cast<std::size_t>(k - 1)];
        B.Pt.Y[static_cast<std::size_t>(k)] = tipo.Y[static_cast<std::size_t>(k - 1)];
        c.Ver[static_cast<std::size_t>(k)] = k;
    }
    B.Cn.NoPoli = 1;
    B.Cn.Cn.ReDim(1);
    B.Cn.Cn[1] = std::move(c);
    rd::Clo_Peralte_Haz(true, lado, izq, dch, 0, true);
    for (std::int32_t k = 1; k <= n; ++k) {
        tipo.X[static_cast<std::size_t>(k - 1)] = B.Pt.X[static_cast<std::size_t>(k)];
        tipo.Y[static_cast<std::size_t>(k - 1)] = B.Pt.Y[static_cast<std::size_t>(k)];
    }
    Dibujo_Bloque = guardado;
    return tipo;
}

}  // namespace

double Desbroce_Profundidad() {
    for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(j)];
        if (d.CLASE != "DATOS1") continue;
        const auto& T = d.Entidades().TeX.TeX;
        if (T.UBound() >= 120 && T[120].X1 == -1) return std::abs(T[120].Anch_R);
        break;
    }
    const std::string t = Trim(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Desbroce", std::string_view("0.3")));
    return t.empty() ? 0.3 : std::abs(S_Val(t));
}

Taludes Taludes_Obra() {
    auto& o = vlm::roads::Obra_Actual();
    vlm::roads::Clo_Propiedades_Taludes(o);
    return {o.P.Pte_Desmonte_Iz, o.P.Pte_Terraplen_Iz, o.P.Pte_Desmonte_Dc, o.P.Pte_Terraplen_Dc};
}

Linea Terreno_Actual() {
    const auto& C = Dibujo_Actual.Cn;
    if (C.NoPoli < 1 || C.Cn.UBound() < 1) return {};
    return Sin_Repetidos(linea_de(Dibujo_Actual.Pt, C.Cn[1]));
}

Linea Seccion_Tipo_de(std::int32_t numero) {
    if (numero < 1 || numero > Dibujos.N || numero > Dibujos.D.UBound()) return {};
    const auto& d = Dibujos.D[static_cast<std::size_t>(numero)];
    if (d.CLASE != "SECCION") return {};
    // The current drawing holds its parts while it is lent.
    const bool actual = numero == Dibujos.a;
    const u_Puntos& P = actual ? Dibujo_Actual.Pt : d.Entidades().Pt;
    const u_Conexiones& C = actual ? Dibujo_Actual.Cn : d.Entidades().Cn;
    for (std::int32_t p = 1; p <= C.NoPoli && p <= C.Cn.UBound(); ++p) {
        const auto& c = C.Cn[static_cast<std::size_t>(p)];
        if (c.Ver.UBound() < 0 || c.Ver[0] != kTipo_Seccion) continue;
        Linea l = linea_de(P, c);
        if (l.n() > 1 && l.X.front() > l.X.back()) {
            std::reverse(l.X.begin(), l.X.end());
            std::reverse(l.Y.begin(), l.Y.end());
        }
        return l;
    }
    return {};
}

bool Sec_Tipo_Inserta(std::int32_t numero, double z, const std::string& modo) {
    return Atrapa("Sec_Tipo_Inserta - Error nº ", false, [&] {
        const Linea tipo = peraltada(Seccion_Tipo_de(numero));
        const Linea terreno = Terreno_Actual();
        if (tipo.n() < 4 || terreno.n() < 2) return false;
        const Taludes t = Taludes_Obra();
        const double b = Desbroce_Profundidad();
        const Seccion_Ajustada a = Ajusta_Seccion(terreno, tipo, z, t);
        const auto limpio = Linea_Desbroce(a.terreno, b, a.izq, a.dch, t.Desmonte_Iz, t.Desmonte_Dc);

        auto& D = Dibujo_Actual;
        const udt_Conexion antes = D.Cn.Cn[1];
        // The kinds T2 and T4 show the section without the terrain's layer
        // (and the second line's, with more than one layer); the measurement
        // below switches layers 2 on again.
        std::vector<std::int32_t> apagadas;
        if (modo == "T2" || modo == "T4") {
            apagadas.push_back(antes.Capa);
            if (D.Cp.nocap > 1 && D.Cn.NoPoli >= 2 && D.Cn.Cn.UBound() >= 2) apagadas.push_back(D.Cn.Cn[2].Capa);
        }
        struct Tramo {
            double x1, y1, x2, y2;
            std::int32_t col;
        };
        std::vector<Tramo> objetos;
        for (std::int32_t q = 1; q <= D.Cn.NoPoli && q <= D.Cn.Cn.UBound(); ++q) {
            const auto& c = D.Cn.Cn[static_cast<std::size_t>(q)];
            if (c.Ver.UBound() < 0 || c.Ver[0] != kTipo_Objeto) continue;
            const Linea l = linea_de(D.Pt, c);
            for (std::size_t k = 0; k + 1 < l.n(); ++k) objetos.push_back({l.X[k], l.Y[k], l.X[k + 1], l.Y[k + 1], c.col});
        }
        Obra_Dibujo o;
        Linea suelo;
        std::vector<std::int32_t> v;
        for (const auto& p : limpio) {
            v.push_back(o.punto(p.X, p.Y, p.Codigo));
            suelo.pon(p.X, p.Y);
        }
        o.pol(0, v, antes.Capa > 0 ? antes.Capa : 1, antes.col);
        // The strip cleared: from the left end over the terrain above the
        // lowered points (at the foot of an inclined edge the ground there,
        // not the edge's height, or the strip would leave a sliver of
        // topsoil uncounted), back along them.
        std::int32_t primero = -1, ultimo = -1;
        for (std::size_t k = 0; k < limpio.size(); ++k)
            if (limpio[k].Codigo == "Dsbr") {
                if (primero < 0) primero = static_cast<std::int32_t>(k);
                ultimo = static_cast<std::int32_t>(k);
            }
        double vegetal = 0;
        std::vector<std::int32_t> contorno;
        std::int32_t capa_contorno = 0;
        if (b > 0 && primero > 0 && ultimo + 1 < static_cast<std::int32_t>(limpio.size())) {
            const std::int32_t capa = capa_nueva("Desbroce");
            std::vector<std::int32_t> franja{v[static_cast<std::size_t>(primero - 1)]};
            for (std::int32_t k = primero; k <= ultimo; ++k)
                if (limpio[static_cast<std::size_t>(k)].Codigo == "Dsbr")
                    franja.push_back(o.punto(limpio[static_cast<std::size_t>(k)].X,
                                             limpio[static_cast<std::size_t>(k)].Suelo, ""));
            franja.push_back(v[static_cast<std::size_t>(ultimo + 1)]);
            for (std::int32_t k = ultimo; k >= primero; --k)
                if (limpio[static_cast<std::size_t>(k)].Codigo == "Dsbr") franja.push_back(v[static_cast<std::size_t>(k)]);
            franja.push_back(franja.front());
            o.pol(kTipo_Desbroce, franja, capa, 0);
            contorno = franja;
            capa_contorno = capa;
            vegetal = Area_Franja(a.terreno, suelo);
        }
        // The placed section lies on a layer of its own, as its typical
        // section does, so that hiding the terrain's layer keeps it in view.
        const udt_capa de_seccion = capa_de_seccion(numero);
        const std::int32_t capa_seccion = capa_nueva(de_seccion.Nombre, de_seccion.Color, 2);
        std::vector<std::int32_t> s;
        for (std::size_t k = 0; k < a.seccion.n(); ++k)
            s.push_back(o.punto(a.seccion.X[k], a.seccion.Y[k], "Rasante", "Rasante"));
        o.pol(kTipo_Colocada, s, capa_seccion, 0);
        const auto colocada = static_cast<std::int32_t>(o.C.size());
        if (!contorno.empty()) o.pol(0, contorno, capa_contorno, 0);
        // The lines of outside objects stay, one polyline per segment on a
        // layer of their own.
        if (!objetos.empty()) {
            const std::int32_t capa = capa_nueva("BIM");
            for (const auto& t : objetos)
                o.pol(kTipo_Objeto, {o.punto(t.x1, t.y1, ""), o.punto(t.x2, t.y2, "")}, capa, t.col);
        }

        D.Pt = std::move(o.P);
        D.Cn.NoPoli = static_cast<std::int32_t>(o.C.size());
        D.Cn.Cn.ReDim(D.Cn.NoPoli);
        for (std::size_t k = 0; k < o.C.size(); ++k) D.Cn.Cn[k + 1] = std::move(o.C[k]);
        D.TeX.NoTex = 0;
        D.TeX.TeX.ReDim(0);

        for (const std::int32_t k : apagadas)
            if (k >= 1 && k <= D.Cp.nocap && k <= D.Cp.Capas.UBound()) D.Cp.Capas[static_cast<std::size_t>(k)].activa = VFalse;

        const Areas ar = Areas_Entre(suelo, a.seccion);
        // The section measured against its placed typical section and
        // labelled: cut and fill regions, frame, area and volume block. The
        // clearing strip is drawn already: the measurement only reads it.
        Opciones_Seccion op = Opciones_Seccion_Obra();
        op.Desbroce_Prof = b;
        op.Repon_Desbroce = nullptr;
        double cut = 0, fill = 0, veg = vegetal;
        std::int32_t S = colocada;
        Superf_Sec_Tipo(1, S, Resultados_Cajeo_Lee().Altura_Rotulacion, cut, fill, veg, op);
        // The measurement gives the lines the colour of their layer; those of
        // outside objects keep their own (they stay in their order).
        std::size_t k_objeto = 0;
        for (std::int32_t q = 1; q <= D.Cn.NoPoli && q <= D.Cn.Cn.UBound() && k_objeto < objetos.size(); ++q) {
            auto& c = D.Cn.Cn[static_cast<std::size_t>(q)];
            if (c.Ver.UBound() >= 0 && c.Ver[0] == kTipo_Objeto) c.col = objetos[k_objeto++].col;
        }
        auto& Cb = Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Cb;
        Cb.Desmonte = ar.Desmonte;
        Cb.Terraplen = ar.Terraplen;
        // The side letters stay for the setting-out plan; the topsoil area follows them.
        Cb.Otro = a.Otro() + (b > 0 ? S_FM0(vegetal, 3) : std::string());
        // The crossfall labels of its crown, kept as texts of the section.
        double pte_dcha = 0;
        vlm::roads::Clo_Pte_Máxima(true, pte_dcha);
        return true;
    }, &informe_errores);
}

double Area_Vegetal(const std::string& otro) {
    return S_Val(otro.rfind("Seccion", 0) == 0 && otro.size() > 9 ? std::string_view(otro).substr(9)
                                                                   : std::string_view(otro));
}

std::int32_t Seccion_Tipo_Primera() {
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i)
        if (Seccion_Tipo_de(i).n() >= 4) return i;
    return 0;
}

std::vector<Cajeo_Seccion> Sec_Tipo_Cajea_Eje(std::int32_t numero, const std::string& tipo) {
    const std::int32_t eje = Eje_De_Trabajo();
    // The volumes run from the origin of the work, section after section.
    Secc_Acumulados_Reinicia(vlm::roads::Obra_Actual().P.PK_Origen);
    const std::int32_t vuelta = Dibujos.a;
    std::vector<Cajeo_Seccion> r;
    const bool cajeo = Banderas.Cajeo;
    Banderas.Cajeo = true;
    // A failure reported while one section is boxed ends the pass there: it
    // would fail at every other one.
    const std::uint64_t informes = Informes_Dados();
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound() && Informes_Dados() == informes; ++i) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        if (!es_perfil(d, eje) || d.Cb.Otro.rfind("Seccion", 0) != 0) continue;
        if (Dibujos.a != i) M_Dibujo_Pon(i, true);
        auto& Cp = Dibujo_Actual.Cp;
        if (Cp.nocap > 1) {
            Cp.nocap = 1;
            Cp.Capas.ReDimPreserve(1);
        }
        const double z = Dibujos.D[static_cast<std::size_t>(i)].Cb.ZTerr;
        // The section of the chainage table where it names one with a typical section.
        std::int32_t seccion = Seccion_de_Pk(Dibujos.D[static_cast<std::size_t>(i)].Cb.Pk, numero);
        if (seccion != numero && Seccion_Tipo_de(seccion).n() < 4) seccion = numero;
        if (Sec_Tipo_Inserta(seccion, z, tipo)) {
            const auto& C = Dibujo_Actual.Cn;
            for (std::int32_t q = 1; q <= C.NoPoli && q <= C.Cn.UBound(); ++q) {
                const auto& c = C.Cn[static_cast<std::size_t>(q)];
                if (c.Ver.UBound() < 0 || c.Ver[0] != kTipo_Colocada) continue;
                const Linea l = linea_de(Dibujo_Actual.Pt, c);
                if (l.n() == 0) break;
                r.push_back({i, std::abs(l.X.front()), std::abs(l.X.back()), l.Y.front(), l.Y.back(), z, seccion, l});
                break;
            }
        }
        Haz_Dibujo_Actual();
    }
    Banderas.Cajeo = cajeo;
    if (vuelta >= 1 && vuelta <= Dibujos.N && Dibujos.a != vuelta) M_Dibujo_Pon(vuelta, true);
    return r;
}

}  // namespace vlm::secciones
