#include "app/core/model/limpieza.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/errores.h"
#include "common/hilos.h"

namespace {

// Upper bound as the repairs read it: 0 for an array without elements.
template <class T>
std::int32_t ub(const VArray<T>& a) {
    return a.dimensioned() ? std::max<std::int32_t>(a.UBound(), 0) : 0;
}

void marcas_sanas() {
    if (Marcas_Limpieza.size() < 8) Marcas_Limpieza.resize(8, '0');
}

void marca(int pos, char c) {
    marcas_sanas();
    Marcas_Limpieza[static_cast<std::size_t>(pos - 1)] = c;
}

// Runs one repair: a fault is reported under its text and the mark still
// goes back to "0".
template <class F>
void repara(const std::string& prefijo, int pos, F&& cuerpo) {
    try {
        cuerpo();
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, prefijo, std::current_exception());
        marca(pos, '0');
    }
}

bool capa_mala(std::int32_t c, std::int32_t nocap) { return c < 1 || c > nocap; }

}  // namespace

namespace vlm {

void Marca_Pon(int pos) {
    if (pos >= 1 && pos <= 8) marca(pos, '1');
}

bool Marca_Puesta(int pos) {
    marcas_sanas();
    return pos >= 1 && pos <= 8 && Marcas_Limpieza[static_cast<std::size_t>(pos - 1)] == '1';
}

void Limpia_Marcadas() {
    marcas_sanas();
    const std::pair<int, void (*)()> orden[] = {{Marca_Capas, Limpia_Capas}, {Marca_Puntos, Limpia_Puntos},
                                                 {Marca_Polis, Limpia_Polis_Dañadas}, {Marca_Textos, Limpia_Textos},
                                                 {Marca_MDT, [] { Limpia_MDT(); }}, {Marca_Sel, Limpia_Sel}};
    for (const auto& [pos, f] : orden) {
        if (!Marca_Puesta(pos)) continue;
        try {
            f();
        } catch (...) {
        }
    }
}

}  // namespace vlm

void Limpia_Puntos() {
    repara("Limpia_Puntos  - Error nº ", vlm::Marca_Puntos, [] {
        auto& p = Dibujo_Actual.Pt;
        if (p.nPtos < 1) return;
        if (ub(p.X) < p.nPtos) p.nPtos = ub(p.X);
        // Every reader indexes the seven arrays alike: a shorter companion
        // array gets empty elements rather than a read past its end.
        auto alarga = [n = p.nPtos](auto& a) {
            if (a.UBound() < n) a.ReDimPreserve(n);
        };
        alarga(p.Nmb); alarga(p.Y); alarga(p.z); alarga(p.Codigo); alarga(p.Inform); alarga(p.CapaP);
        const std::int32_t nocap = Dibujo_Actual.Cp.nocap;
        // A survey's layers are looked over in ranges on the kept workers,
        // each mending its own points.
        const std::size_t total = std::size_t(p.nPtos);
        std::int16_t* const capa = total ? &p.CapaP[1] : nullptr;  // none left when X was empty
        vlm::en_trozos(total, vlm::trozos_de_pasada(total), vlm::hilos_de_calculo(),
                       [capa, nocap](std::size_t i0, std::size_t i1, std::size_t) {
                           for (std::size_t i = i0; i < i1; ++i)
                               if (capa_mala(capa[i], nocap)) capa[i] = static_cast<std::int16_t>(nocap);
                       });
        marca(vlm::Marca_Puntos, '0');
    });
}

void Limpia_Polis() {
    std::string paso = "1";
    try {
        auto& c = Dibujo_Actual.Cn;
        const std::int32_t np = Dibujo_Actual.Pt.nPtos;
        if (ub(c.Cn) < c.NoPoli) c.NoPoli = ub(c.Cn);
        std::int32_t k = 0;
        for (std::int32_t i = 1; i <= c.NoPoli; ++i) {
            udt_Conexion& p = c.Cn[i];
            if (ub(p.Ver) != p.nVer || p.nVer < 2) continue;
            paso = "2           ";
            // Filter in place: the write position never passes the read one.
            paso = "3";
            std::int32_t w = 0, ultimo = 0;
            for (std::int32_t j = 1; j <= p.nVer; ++j) {
                paso = "4";
                std::int32_t v = p.Ver[j];
                if (v >= 1 && v <= np && v != ultimo) {
                    paso = "5";
                    if (++w != j) p.Ver[w] = v;
                    ultimo = v;
                }
            }
            paso = "5";
            if (w < 2) continue;
            paso = "6 ";
            p.nVer = w;
            paso = "7";
            p.Ver.ReDimPreserve(w);
            ++k;
            if (k != i) c.Cn[k] = std::move(p);
        }
        paso = "8";
        c.NoPoli = k;
        marca(vlm::Marca_Polis, '0');
        try {
            c.Cn.ReDimPreserve(k);
        } catch (...) {
        }
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Limpia_Polis en " + paso + " - Error nº ",
                                    std::current_exception());
        marca(vlm::Marca_Polis, '0');
    }
}

void Limpia_Textos() {
    repara("Limpia_Textos  - Error nº ", vlm::Marca_Textos, [] {
        auto& t = Dibujo_Actual.TeX;
        if (t.NoTex <= 0) return;
        if (ub(t.TeX) < t.NoTex) t.NoTex = ub(t.TeX);
        const std::int32_t nocap = Dibujo_Actual.Cp.nocap;
        std::int32_t k = 0;
        for (std::int32_t i = 1; i <= t.NoTex; ++i) {
            T_Texto& x = t.TeX[i];
            if (capa_mala(x.CAP, nocap)) x.CAP = static_cast<std::int16_t>(nocap);
            if (x.Text.empty()) continue;
            ++k;
            if (k != i) t.TeX[k] = std::move(x);
        }
        t.NoTex = k;
        t.TeX.ReDimPreserve(k);
        marca(vlm::Marca_Textos, '0');
    });
}

void Limpia_MDT(int hilos) {
    repara("Limpia_MDT  - Error nº ", vlm::Marca_MDT, [hilos] {
        auto& d = Dibujo_Actual;
        auto& t = d.Tr;
        if (t.NoTri <= 0) return;
        // A corner array without elements holds no triangle (its bound
        // would read element 0): none is left, as below.
        if (t.V1.empty() || t.V2.empty() || t.V3.empty()) {
            d.Cv.NoCurvas = 0;
            t.NoTri = -1;
            return;
        }
        // The three corner arrays are read alike: the shortest bounds them.
        const std::int32_t u = std::min({ub(t.V1), ub(t.V2), ub(t.V3)});
        if (u < t.NoTri) t.NoTri = u;
        const std::int32_t np = d.Pt.nPtos;
        auto vale = [np](std::int32_t v) { return v >= 1 && v <= np; };
        const auto malo = [&](std::int32_t i) {
            const std::int32_t a = t.V1[i], b = t.V2[i], c = t.V3[i];
            return !vale(a) || !vale(b) || !vale(c) || a == b || b == c || a == c;
        };
        // A sound model has no bad triangle: the first one is looked for in
        // ranges on the kept workers (no thread started per call, and this
        // thread takes ranges too), and the triangles move only from there.
        const std::size_t total = std::size_t(t.NoTri) + 1;
        const std::size_t trozos = vlm::trozos_de_pasada(total);
        std::vector<std::size_t> primero(trozos, total);
        vlm::en_trozos(total, trozos, vlm::hilos_de_calculo(hilos), [&](std::size_t i0, std::size_t i1, std::size_t p) {
            for (std::size_t i = i0; i < i1; ++i)
                if (malo(std::int32_t(i))) {
                    primero[p] = i;
                    return;
                }
        });
        std::int32_t k = std::int32_t(*std::min_element(primero.begin(), primero.end()));
        for (std::int32_t i = k; i <= t.NoTri; ++i) {
            if (malo(i)) continue;
            t.V1[k] = t.V1[i]; t.V2[k] = t.V2[i]; t.V3[k] = t.V3[i];
            ++k;
        }
        const bool sin_lineas = k < t.NoTri + 1 && d.Cv.NoCurvas > 0;
        if (k < t.NoTri + 1) d.Cv.NoCurvas = 0;  // made from the old model
        t.NoTri = k - 1;
        // The style that drew the dropped lines has nothing left to draw.
        if (sin_lineas) Estilo_Curvas_Elige();
        if (t.NoTri == -1) return;
        t.V1.ReDimPreserve(t.NoTri); t.V2.ReDimPreserve(t.NoTri); t.V3.ReDimPreserve(t.NoTri);
        marca(vlm::Marca_MDT, '0');
    });
}

namespace {

// Keeps the entries 1..n of a selection list that name an entity in
// lo..hi, in order, and lets `arregla` mend each kept entity. Entries naming
// nothing are dropped: sending them to another entity would select (and
// later delete) what the user never picked.
template <class F>
void depura(t_Lista_Sel& s, std::int32_t limite, std::int32_t lo, std::int32_t hi, F&& arregla) {
    std::int32_t n = std::min({s.n, limite, ub(s.L)});
    if (n < 0) n = 0;
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t e = s.L[i];
        if (e < lo || e > hi) continue;
        arregla(e);
        s.L[++k] = e;
    }
    s.n = k;
}

}  // namespace

void Limpia_Sel() {
    repara("Limpia_Sel  - Error nº ", vlm::Marca_Sel, [] {
        auto& d = Dibujo_Actual;
        if (d.Cp.nocap < 1 && vlm::servicio_ventana().Capa_Nueva_Propiedades) vlm::servicio_ventana().Capa_Nueva_Propiedades();
        const std::int32_t nocap = d.Cp.nocap;
        depura(d.Sel_Pol, d.Cn.NoPoli, 1, std::min(d.Cn.NoPoli, ub(d.Cn.Cn)), [&](std::int32_t e) {
            if (capa_mala(d.Cn.Cn[e].Capa, nocap)) d.Cn.Cn[e].Capa = nocap;
        });
        depura(d.Sel_Pun, d.Pt.nPtos, 1, std::min(d.Pt.nPtos, ub(d.Pt.CapaP)), [&](std::int32_t e) {
            if (capa_mala(d.Pt.CapaP[e], nocap)) d.Pt.CapaP[e] = static_cast<std::int16_t>(nocap);
        });
        {
            const std::int32_t nt = std::min({d.Tr.NoTri, ub(d.Tr.V1), ub(d.Tr.V2), ub(d.Tr.V3)});
            const std::int32_t limite = d.Sel_Tri.n > 0 ? d.Tr.NoTri : d.Sel_Tri.n;
            const std::int32_t np = d.Pt.nPtos;
            depura(d.Sel_Tri, limite, 0, d.Tr.V1.size() ? nt : -1, [&](std::int32_t e) {
                for (auto* v : {&d.Tr.V1[e], &d.Tr.V2[e], &d.Tr.V3[e]})
                    if (*v < 0 || *v > np) *v = np;
            });
        }
        depura(d.Sel_Tex, d.TeX.NoTex, 1, std::min(d.TeX.NoTex, ub(d.TeX.TeX)), [&](std::int32_t e) {
            if (capa_mala(d.TeX.TeX[e].CAP, nocap)) d.TeX.TeX[e].CAP = static_cast<std::int16_t>(nocap);
        });
        marca(vlm::Marca_Sel, '0');
    });
}

void Limpia_Capas() {
    repara("Limpia_Capas  - Error nº ", vlm::Marca_Capas, [] {
        auto& d = Dibujo_Actual;
        if (d.Cp.nocap < 1 && vlm::servicio_ventana().Capa_Nueva_Propiedades) vlm::servicio_ventana().Capa_Nueva_Propiedades();
        if (ub(d.Cp.Capas) < d.Cp.nocap) d.Cp.nocap = ub(d.Cp.Capas);
        // A width of 0 is no damage: every reader draws and offers it as 1.
        marca(vlm::Marca_Capas, '0');
    });
}

void Estilo_Curvas_Elige() {
    auto& d = Dibujo_Actual;
    if (es_cierto(d.Cv.Param.Hecho) && d.Tr.NoTri > 0 && d.Cv.NoCurvas <= 0) d.Tri.EstiloCurvas = 1;
}

bool Polis_Dañadas() {
    const auto& c = Dibujo_Actual.Cn;
    const std::int32_t np = Dibujo_Actual.Pt.nPtos;
    if (ub(c.Cn) < c.NoPoli) return true;
    for (std::int32_t i = 1; i <= c.NoPoli; ++i) {
        const udt_Conexion& p = c.Cn[i];
        if (ub(p.Ver) < p.nVer || p.nVer < 1) return true;
        for (std::int32_t j = 1; j <= p.nVer; ++j)
            if (p.Ver[j] < 1 || p.Ver[j] > np) return true;
    }
    return false;
}

void Limpia_Polis_Dañadas() {
    // A search may flag what is no damage (a lone vertex): the flag goes
    // with nothing mended.
    if (Polis_Dañadas()) Limpia_Polis();
    else marca(vlm::Marca_Polis, '0');
}

void Limpia_Dibujo() {
    Limpia_Polis_Dañadas();
    Limpia_MDT();
    Limpia_Puntos();
    Limpia_Capas();
}

bool Polis_Comprueba(std::int32_t tipo) {
    auto& c = Dibujo_Actual.Cn;
    const std::int32_t n = std::min(c.NoPoli, ub(c.Cn));
    if (n < c.NoPoli) vlm::Marca_Pon(vlm::Marca_Polis);
    for (std::int32_t i = 1; i <= n; ++i) {
        const udt_Conexion& p = c.Cn[i];
        if (ub(p.Ver) < p.nVer || p.Ver.size() == 0) {
            vlm::Marca_Pon(vlm::Marca_Polis);
            continue;
        }
        if (p.Ver[0] == tipo && p.nVer > 1) return true;
    }
    return false;
}

void Estilo_Triangulos_Separa() {
    auto& e = Dibujo_Actual.Tri.EstiloTriangulos;
    if (e >= 0 && e <= 4) {
        Dibujo_Actual.Triangulos_Color = false;
    } else if (e >= 5 && e <= 45 && e % 10 == 5) {
        e = static_cast<std::int16_t>(e / 10);
        Dibujo_Actual.Triangulos_Color = true;
    } else {
        e = 0;
        Dibujo_Actual.Triangulos_Color = false;
    }
}
