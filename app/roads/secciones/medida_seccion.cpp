/*
 * Measures the areas between the terrain and design lines of the current section, then draws the
 * regions and all the annotations into the same drawing. Superf_Sec_Tipo drives the sequence: tidy
 * both lines, turn the regions into closed polylines, build the frame (Marco) and hang labels,
 * data band and label block from it. Polylines are reordered midway, so numbers held from before
 * that step go stale unless passed through it. Volumes depend on the previous section, kept in
 * Secc_Acumulados, so a run starts with a reset and measures its sections in chainage order.
 */
#include "app/roads/secciones/medida_seccion.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "app/core/entities/acotar.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/util/textos_valor.h"
#include "app/roads/secciones/areas_seccion.h"
#include "app/roads/secciones/geometria_seccion.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"

vlm::secciones::Acumulados_Seccion Secc_Acumulados;

// The previous areas start at 0, so the first section is averaged with nothing over its distance
// from pk_origen. Passing that section's own chainage makes the distance, and so its volumes, 0.
void Secc_Acumulados_Reinicia(double pk_origen) {
    Secc_Acumulados = {};
    Secc_Acumulados.Pk_Ant = pk_origen;
}

namespace vlm::secciones {

// Any non-zero number becomes 1, because the measuring code tests these flags partly with != 0 and
// partly with == 1. Repon_Desbroce stays empty here; a caller that needs the strip drawn must set
// it.
Opciones_Seccion Opciones_Seccion_Obra() {
    Opciones_Seccion o;
    o.Desbroce_Prof = std::fabs(S_Val(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Desbroce", "0")));
    o.Secc_Volumenes = S_Val(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Volúmenes", "0")) != 0 ? 1 : 0;
    o.Secc_Guitarra = S_Val(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Guitarra", "0")) != 0 ? 1 : 0;
    return o;
}

}  // namespace vlm::secciones

namespace {

using vlm::entidades::en;
using vlm::secciones::Linea_Seccion;

constexpr std::int32_t kBlanco = 0xFFFFFF;

const udt_Conexion& linea(std::int32_t p) {
    if (p < 1 || p > Dibujo_Actual.Cn.NoPoli) vlm::entidades::fuera_de_rango();
    return en(Dibujo_Actual.Cn.Cn, p);
}

double X(std::int32_t i) { return en(Dibujo_Actual.Pt.X, i); }
double Y(std::int32_t i) { return en(Dibujo_Actual.Pt.Y, i); }

// Coordinates are copied unrounded and in drawn order; Puntos_Recinto relies on this to recognise
// a vertex by exact equality.
Linea_Seccion puntos_de(std::int32_t p) {
    const udt_Conexion& c = linea(p);
    Linea_Seccion l;
    for (std::int32_t v = 1; v <= c.nVer; ++v) {
        const std::int32_t k = en(c.Ver, v);
        l.push_back({X(k), Y(k)});
    }
    return l;
}

std::string ajuste(const char* clave, const char* por_defecto) {
    return R_Lee_un_dato_en_Win("Velmora", "Seccion Tipo", clave, por_defecto);
}

// The type code of the region polylines by the fill style "Color Relleno T";
// another text keeps the code the polyline was made with.
bool tipo_relleno(const std::string& estilo, std::int32_t& tipo) {
    // Indexed by the digit less one: "3" gives -55. "8" gives 0 and still returns true, so the
    // caller does write that 0.
    static const std::int32_t kTipos[] = {-61, -54, -55, -52, -53, -50, -51, 0};
    if (estilo.size() != 1 || estilo[0] < '1' || estilo[0] > '8') return false;
    tipo = kTipos[estilo[0] - '1'];
    return true;
}

// With actual true the layer becomes the current one, on which the lines and texts that follow are
// placed; hence the calls just before each group of drawing steps.
std::int32_t capa(const char* nombre, std::int32_t color, std::int32_t tiplin, bool actual) {
    std::string n = nombre;
    std::int16_t grosor = 0;
    std::int32_t indice = 0;
    Capa_Busca_o_Crea(n, color, grosor, actual, tiplin, indice);
    return indice;
}

// The points of the run: a vertex of either line where the spot is one,
// else a boundary point (code "X", on the last layer), made once per spot.
class Puntos_Recinto {
public:
    // n0 must be the point count from before any boundary point is made. Where two vertices share
    // a spot, emplace keeps the first, so the line listed first wins.
    Puntos_Recinto(std::int32_t n0, std::initializer_list<std::int32_t> lineas) : n0_(n0) {
        for (std::int32_t l : lineas) {
            const udt_Conexion& c = linea(l);
            for (std::int32_t v = 1; v <= c.nVer; ++v) {
                const std::int32_t k = en(c.Ver, v);
                vertices_.emplace(std::pair{X(k), Y(k)}, k);
            }
        }
    }
    // Vertices match only exactly, while points made since n0 match within 0.0005: boundary spots
    // at 3.0000 and 3.0003 share one point. This lets neighbouring regions meet on the same point
    // number.
    std::int32_t operator()(const vlm::secciones::Punto_Seccion& p) {
        if (auto it = vertices_.find({p.x, p.y}); it != vertices_.end()) return it->second;
        const auto& d = Dibujo_Actual;
        for (std::int32_t i = n0_ + 1; i <= d.Pt.nPtos; ++i)
            if (std::fabs(X(i) - p.x) < 0.0005 && std::fabs(Y(i) - p.y) < 0.0005) return i;
        Ptos_crea_uno_NXYZC("", p.x, p.y, 0, "X", d.Cp.nocap);
        return d.Pt.nPtos;
    }

private:
    std::int32_t n0_;
    std::map<std::pair<double, double>, std::int32_t> vertices_;
};

// A two-point line from (x1, y1) to (x2, y2) on the current layer.
void raya(double x1, double y1, double x2, double y2) {
    Punto_crea("", x1, y1, 0, "", 0);
    Punto_crea("", x2, y2, 0, "", 0);
    auto& d = Dibujo_Actual;
    Poli_crea(2, 0);
    auto& c = en(d.Cn.Cn, d.Cn.NoPoli);
    // Relies on the two points being the last ones created, so nothing may add a point between
    // them and this step.
    en(c.Ver, 1) = d.Pt.nPtos - 1;
    en(c.Ver, 2) = d.Pt.nPtos;
}

// The values of the frame the label block and the data band hang from.
struct Marco {
    double H = 1, Xizq = 0, Xdch = 0, Ymin = 0, Ymax = 0, PC = 0, Rur = 0;
};

// Draws the axis and the datum, and leaves in the frame the limits that the later steps need.
Marco marco_primera_mitad(std::int32_t T, std::int32_t S, double H) {
    auto& d = Dibujo_Actual;
    // The annotations start on layer 3 of the section drawing.
    en(d.Cp.Capas, 3).tiplin = 0;
    if (d.Cp.nocap < 3) vlm::entidades::fuera_de_rango();
    d.Capa_Actual = 3;
    Marco m;
    m.H = H;
    const udt_Conexion& t = linea(T);
    const udt_Conexion& s = linea(S);
    // Only end vertices are read for the horizontal limits, which holds because both lines run
    // left to right. The heights do need every vertex.
    m.Xizq = X(en(t.Ver, 1));
    m.Xdch = std::max(X(en(t.Ver, t.nVer)), X(en(s.Ver, s.nVer)));
    m.Ymin = m.Ymax = Y(en(t.Ver, 1));
    for (const udt_Conexion* c : {&t, &s})
        for (std::int32_t v = 1; v <= c->nVer; ++v) {
            const double y = Y(en(c->Ver, v));
            m.Ymin = std::min(m.Ymin, y);
            m.Ymax = std::max(m.Ymax, y);
        }
    // The datum lies at least 1 + 2 * H under the lowest vertex: with Ymin 102.7 and H 1 it is 102
    // - 1 - 2 = 99.
    m.PC = std::floor(m.Ymin) - 1 - 2 * H;
    capa("Eje", kBlanco, 3, true);
    raya(0, m.Ymax + 3 * H + 1, 0, m.PC);
    // First guess for the height of the title; the elevation labels may still push it up.
    m.Rur = m.Ymax + 4 * H;
    capa("PC", kBlanco, 0, true);
    raya(m.Xizq, m.PC, m.Xdch, m.PC);
    return m;
}

void marco_segunda_mitad(Marco& m, const u_Cabecera& cb) {
    const double H = m.H;
    Crea_Texto("PC=" + S_FM0(m.PC, 2), m.Xizq, m.PC + 0.5 * H, 0, H, "", 0, 0);
    // The higher elevation is labelled above itself and the lower one below, so the two texts move
    // apart. With ZTerr 105, ZEje 103 and H 1 they go to 108 and 100; with ZTerr 101 and ZEje 103,
    // D is -3 and they go to 98 and 106.
    const double D = cb.ZTerr >= cb.ZEje ? 3 * H : -3 * H;
    auto cota = [&](double z, double y) {
        Crea_Texto(S_FM0(z, 3), std::fabs(D), y, 0, H, "", 0, 0);
        auto& t = en(Dibujo_Actual.TeX.TeX, Dibujo_Actual.TeX.NoTex);
        t.Tipo = "1";
        t.X3 = 0;
        t.Y3 = z;
        // Keeps the title clear of both labels, so it must be placed after them.
        m.Rur = std::max(m.Rur, y + 1.5 * H);
    };
    cota(cb.ZTerr, cb.ZTerr + D);
    cota(cb.ZEje, cb.ZEje - D);
    std::int16_t ancho = 2;
    const std::string titulo = "PK " + PK_a_Texto(cb.Pk, ancho);
    // The title's width as the labels estimate it: characters x 0.6 x height.
    const double W = static_cast<double>(titulo.size()) * 0.6 * 1.5 * H;
    Crea_Texto(titulo, -W / 2, m.Rur + 1, 0, 1.5 * H, "", 0, 0);
}

// The data band: offsets and grade elevations of the grade points ("Rasante")
// in increasing offset, under the datum.
void banda(const Marco& m, std::int32_t guitarra) {
    const double H = m.H, PC = m.PC;
    capa("Guitarra", kBlanco, 0, true);
    const auto& d = Dibujo_Actual;
    std::vector<double> xg, yg;
    // Looks through all the points of the drawing, not just the vertices of the two lines.
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i)
        if (en(d.Pt.Inform, i) == "Rasante") {
            xg.push_back(X(i));
            yg.push_back(Y(i));
        }
    std::vector<std::size_t> G(xg.size());
    std::iota(G.begin(), G.end(), 0);
    // Positions are sorted instead of the values, so xg and yg stay paired; points with equal
    // offsets keep their drawing order.
    std::stable_sort(G.begin(), G.end(), [&xg](std::size_t a, std::size_t b) { return xg[a] < xg[b]; });
    const std::size_t n = G.size();
    if (guitarra == 1)
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t g = G[i];
            double desvio = 0;
            // Of two points closer than H the left one's labels move left; the
            // last one's move right when its left neighbour is that close.
            if (i + 1 < n) {
                // With H 1 and offsets 3.0 and 3.5, the first point's labels go to 1.6 and the
                // last one's to 4.9.
                if (xg[g] + H > xg[G[i + 1]]) desvio = -1.4 * H;
            } else if (n > 1 && xg[G[i - 1]] + H > xg[g]) {
                desvio = 1.4 * H;
            }
            Crea_Texto(S_FM0(xg[g], 3), xg[g] + desvio, PC - 8 * H, 300, H, "", 0, 0);
            Crea_Texto(S_FM0(yg[g], 3), xg[g] + desvio, PC - 15 * H, 300, H, "", 0, 0);
        }
    // This rule is drawn even when the labels are not asked for.
    raya(m.Xizq, PC - 8.5 * H, m.Xdch, PC - 8.5 * H);
    if (guitarra == 1) {
        raya(m.Xizq, PC - 15.5 * H, m.Xdch, PC - 15.5 * H);
        Crea_Texto("Distancias", m.Xizq - 15 * H, PC - 6 * H, 0, H, "", 0, 0);
        Crea_Texto("Cotas Rasante", m.Xizq - 15 * H, PC - 13 * H, 0, H, "", 0, 0);
    }
}

// The fixed-pitch lines of the label block, from level N down by 2 heights.
struct Bloque {
    const Marco& m;
    // Height above the datum, in text heights. It drops by 2 before each line is written, so a
    // block started at 5 writes at 3 and 1.
    double c;
    void linea(const std::string& t) {
        c -= 2;
        Crea_Texto(t, m.Xizq - 23 * m.H, m.PC + c * m.H, 0, m.H, "Courier New", 0, 0);
    }
    void valor(const char* rotulo, double v, int dec, int ancho, const char* unidad) {
        linea(rotulo + S_FM0(v, dec, ancho) + unidad);
    }
};

}  // namespace

// Splits polylines 2..n into two groups, keeping the order within each, and writes them back with
// the regions first. For T, S, cut, fill, axis and sigue = 2 the result is T, cut, fill, S, axis
// and sigue becomes 2 + 0 + 2 = 4. Number 1 never moves, and a number outside 2..n is returned
// unchanged. The layers are switched on even if there is nothing to sort.
void Ordena_Desmonte_Terraplen(std::int32_t* sigue) {
    auto& d = Dibujo_Actual;
    for (std::int32_t c = 2; c <= d.Cp.nocap; ++c) en(d.Cp.Capas, c).activa = VTrue;
    const std::int32_t n = d.Cn.NoPoli;
    if (n < 2) return;
    auto es_area = [&](const udt_Conexion& p) {
        // A polyline with a layer number outside the table is treated as an ordinary one.
        if (p.Capa < 0 || p.Capa > d.Cp.Capas.UBound()) return false;
        const std::string& nombre = d.Cp.Capas[static_cast<std::size_t>(p.Capa)].Nombre;
        return nombre == "Terraplen" || nombre == "Desmonte";
    };
    std::vector<udt_Conexion> areas, resto;
    std::int32_t nuevo = sigue ? *sigue : 0;
    std::size_t en_resto = 0;
    bool sigue_area = false;
    for (std::int32_t i = 2; i <= n; ++i) {
        udt_Conexion& p = en(d.Cn.Cn, i);
        if (sigue && i == *sigue) {
            sigue_area = es_area(p);
            // Taken before the polyline is added, so the group's size is its position there,
            // counted from 0.
            en_resto = sigue_area ? areas.size() : resto.size();
        }
        if (es_area(p)) {
            d.Cp.Capas[static_cast<std::size_t>(p.Capa)].activa = VTrue;
            areas.push_back(std::move(p));
        } else {
            p.col = 0;
            resto.push_back(std::move(p));
        }
    }
    // Writing back waits until all the records have been moved out; doing it inside the loop would
    // overwrite ones not yet read.
    std::int32_t i = 2;
    for (auto* g : {&areas, &resto})
        for (auto& p : *g) d.Cn.Cn[static_cast<std::size_t>(i++)] = std::move(p);
    if (sigue && nuevo >= 2 && nuevo <= n)
        *sigue = static_cast<std::int32_t>(2 + en_resto + (sigue_area ? 0 : areas.size()));
}

void Superf_Sec_Tipo(std::int32_t T, std::int32_t& S, double /*altura*/, double& cut, double& fill, double& topsoil,
                     const vlm::secciones::Opciones_Seccion& op) {
    vlm::entidades::atrapa("Superf_Sec_Tipo - Error nº ", [&] {
        // Returns before cut and fill are zeroed, so the caller keeps its earlier values.
        if (linea(T).nVer < 3 || linea(S).nVer < 3) return;
        auto& d = Dibujo_Actual;
        auto& cb = en(Dibujos.D, Dibujos.a).Cb;
        const std::int32_t color_t = static_cast<std::int32_t>(S_Val(ajuste("Color Terr", "65280")));
        const std::int32_t color_d = static_cast<std::int32_t>(S_Val(ajuste("Color Desm1", "255")));
        const std::string estilo = ajuste("Color Relleno T", "1");
        double H = S_Val(ajuste("AlturaR", "1"));
        // All spacing is a multiple of H, so a height of 0 would collapse the annotations onto
        // each other.
        if (H == 0) H = 1;
        cut = fill = 0;
        const std::int32_t n0 = d.Pt.nPtos;
        // Repeats go first: a doubled vertex in one line would stop its segments from matching
        // those of the other.
        Quita_Vertices_Repetidos(T, S);
        Marca_Tramos_Comunes(T, S);

        // The regions between the lines, found over the offsets both cover
        // with the lines read left to right whatever order they were drawn in.
        const auto a = vlm::secciones::Areas_Entre_Lineas(puntos_de(T), puntos_de(S));
        const std::int32_t cd = capa("Desmonte", color_d, 0, false);
        const std::int32_t ct = capa("Terraplen", color_t, 0, false);
        Puntos_Recinto punto_de(n0, {T, S});
        std::int32_t tipo = 0;
        const bool con_tipo = tipo_relleno(estilo, tipo);
        for (const auto* grupo : {&a.recintos_desmonte, &a.recintos_terraplen}) {
            const bool es_desmonte = grupo == &a.recintos_desmonte;
            for (const auto& r : *grupo) {
                // Slot 0 is filler, because Pol_crea_Lista reads from 1, and the first point is
                // repeated to close the outline. A three-point region makes a list of 5 and a
                // polyline of 4 vertices.
                std::vector<std::int32_t> lista{0};
                for (const auto& p : r) lista.push_back(punto_de(p));
                lista.push_back(lista[1]);
                std::int32_t c = es_desmonte ? cd : ct;
                Pol_crea_Lista(static_cast<std::int32_t>(lista.size() - 1), lista, c);
                auto& pol = en(d.Cn.Cn, d.Cn.NoPoli);
                if (con_tipo) pol.Ver[0] = tipo;
                double perimetro = 0;
                const double A = vlm::Superf_Perimetro_Pol(d.Cn.NoPoli, perimetro);
                if (A >= 0.01) {
                    (es_desmonte ? cut : fill) += A;
                } else {
                    // Regions under 0.01 m2 are dropped, not added. Cutting the last polyline off
                    // works because the region has just been appended; its points stay in the
                    // drawing.
                    --d.Cn.NoPoli;
                    d.Cn.Cn.ReDimPreserve(d.Cn.NoPoli);
                }
            }
        }
        cb.Desmonte = cut;
        cb.Terraplen = fill;

        Marco m = marco_primera_mitad(T, S, H);
        // N is 1 plus 2 for each line written below: 2 lines give 5, 3 give 7, 8 give 17 and 11
        // give 23. It also sets the height of the box, so adding or removing a line means changing
        // N as well.
        const double N = op.Desbroce_Prof > 0 ? (op.Secc_Volumenes != 0 ? 23 : 7) : (op.Secc_Volumenes != 0 ? 17 : 5);
        Bloque b{m, N};
        b.valor("Sup.Desm. =", cut, 2, 7, " m2");
        b.valor("Sup.Terr. =", fill, 2, 7, " m2");
        marco_segunda_mitad(m, cb);
        banda(m, op.Secc_Guitarra);
        // From here on S is the new number; T is not updated and is not used again.
        Ordena_Desmonte_Terraplen(&S);

        if (op.Desbroce_Prof > 0) {
            // Has to run before the search, which takes the first polyline with type -63 in slot
            // 0. If none is found, topsoil keeps its incoming value, and that is what gets
            // written.
            if (op.Repon_Desbroce) op.Repon_Desbroce();
            for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i)
                if (en(d.Cn.Cn, i).Ver.UBound() >= 0 && d.Cn.Cn[static_cast<std::size_t>(i)].Ver[0] == -63) {
                    double perimetro = 0;
                    topsoil = vlm::Superf_Perimetro_Pol(i, perimetro);
                    break;
                }
            en(Dibujos.D, Dibujos.a).Cb.Otro = S_FM(topsoil, 2);
            b.valor("Sup.T.Veg.=", topsoil, 2, 7, " m2");
        }
        if (op.Secc_Volumenes == 1) {
            auto& k = Secc_Acumulados;
            // Chainage since the previous section, read before Pk_Ant is replaced. It is signed,
            // so going backwards gives negative volumes.
            const double L = cb.Pk - k.Pk_Ant;
            k.Pk_Ant = cb.Pk;
            // Average of the two end areas times the distance: cuts of 10 and 20 m2 that are 25 m
            // apart give 375 m3. The previous areas may only be replaced after this.
            const double Vd = (k.Desm_Ant + cut) * L / 2, Vt = (k.Terr_Ant + fill) * L / 2,
                         Vv = (k.TVeg_Ant + topsoil) * L / 2;
            b.valor("Vol.Desm. =", Vd, 3, 6, " m3");
            b.valor("Vol.Terr. =", Vt, 3, 6, " m3");
            if (op.Desbroce_Prof > 0) b.valor("Vol.T.Veg.=", Vv, 3, 6, " m3");
            k.Desm_Ant = cut;
            k.Terr_Ant = fill;
            k.TVeg_Ant = topsoil;
            k.Desm_Acu += Vd;
            k.Terr_Acu += Vt;
            k.TVeg_Acu += Vv;
            b.valor("Acu.Desm. =", k.Desm_Acu, 3, 6, " m3");
            b.valor("Acu.Terr. =", k.Terr_Acu, 3, 6, " m3");
            if (op.Desbroce_Prof > 0) b.valor("Acu.T.Veg.=", k.TVeg_Acu, 3, 6, " m3");
            // As the labels show, ZTerr holds the grade elevation and ZEje the terrain elevation
            // at the axis.
            b.valor("Z.Rasante =", cb.ZTerr, 3, 6, "");
            b.valor("Z.Terreno =", cb.ZEje, 3, 6, "");
        }
        // The box round the block, its bottom side on the datum.
        const double x1 = m.Xizq - 24 * H, x2 = m.Xizq - 2 * H;
        // The box is made from a range of consecutive point numbers, so no other point may be
        // created between its corners.
        std::int32_t primero = d.Pt.nPtos + 1;
        Punto_crea("", x1, m.PC, 0, "", 0);
        Punto_crea("", x1, m.PC + N * H, 0, "", 0);
        Punto_crea("", x2, m.PC + N * H, 0, "", 0);
        Punto_crea("", x2, m.PC, 0, "", 0);
        std::int32_t ultimo = d.Pt.nPtos;
        Pol_crea_de_Rango(primero, ultimo);
    });
}
