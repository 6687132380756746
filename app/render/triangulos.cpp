#include "app/render/triangulos.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

#include <sys/mman.h>

#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/entidades.h"
#include "app/core/servicios/reinicio.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "app/render/capas_triangulos.h"
#include "app/render/colores_cota.h"
#include "app/render/colores_triangulos.h"
#include "app/render/comprobaciones.h"
#include "app/render/paleta.h"
#include "app/render/progreso_vista.h"
#include "app/render/salida.h"
#include "app/render/teselas_planta.h"
#include "common/errores.h"
#include "common/memoria_grande.h"
#include "platform/gdi/gdi_qt.h"

namespace gdi = vlm::platform;

namespace vlm::render {

t_Triangulos_Vista Triangulos_Vista;
t_Caja_Recorte Caja_Recorte;

namespace {

// The wireframe's corners numbered by where the triangles first meet them
// (in a model by X, as their X tells it), kept beside the drawing from redraw
// to redraw (the user's point numbers stay as they are): a survey holds its
// points in the order they were measured, and its triangles (by X) would read
// every corner's pixels pages apart, on every pass of every redraw. 12 bytes
// a triangle and 4 a point, in huge pages (Paginas_Grandes): every pass reads
// them a few pages at once at random.
// Each corner is checked against the drawing's as it is read, so an edit
// since (corners changed in place, points renumbered) sends that redraw the
// general way and the next one numbers them again.
struct Esquinas_Lugar {
    vlm::Bloque<std::uint32_t> c;     // 3 a triangle: its corners' numbers here (0: no point then)
    vlm::Bloque<std::int32_t> viejo;  // by number here (1..np): the drawing's point; [0] unused
    std::size_t nt = 0, np = 0;       // triangles 0..nt-1, points 1..np
    std::atomic<bool> caduco{false};
};
std::shared_ptr<Esquinas_Lugar>& esquinas_lugar() {
    static std::shared_ptr<Esquinas_Lugar> e;  // read and replaced on the interface thread only
    return e;
}
const bool esquinas_registradas = Guardado_Modelo_Registra([] { esquinas_lugar().reset(); }, [] {
    const auto& e = esquinas_lugar();
    return e ? 3 * sizeof(std::uint32_t) * e->nt + sizeof(std::int32_t) * (e->np + 1) : std::size_t{0};
});

}  // namespace

void Triangulos_Vista_Reinicia() {
    Triangulos_Vista = {};
    Caja_Recorte = {};
    esquinas_lugar().reset();
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Triangulos_Vista_Reinicia);
}  // namespace

namespace {

// What one call reads once at entry.
struct Marco {
    gdi::Superficie& caja;
    double W = 0, H = 0;       // visibility limits: the surface's size + 50
    double dX = 0, dY = 0;     // display offset
    bool pdf = false;
    std::int32_t borrado = 0;  // the erase colour of mode 2

    explicit Marco(gdi::Superficie& c) : caja(c) {
        W = c.ScaleWidth() + 50;
        H = c.ScaleHeight() + 50;
        dX = Insercion.X;
        dY = Insercion.Y;
        pdf = Pdf_Salida.ON;
    }

    // The screen quadrilateral of t (the first vertex repeated). The caller
    // has checked that t's vertices are points.
    void cuadrilatero(std::int32_t t, gdi::POINTAPI P[4]) const {
        const auto& T = Dibujo_Actual.Tr;
        const auto& Pt = Dibujo_Actual.Pt;
        const auto k = static_cast<std::size_t>(t);
        const std::int32_t v[3] = {T.V1[k], T.V2[k], T.V3[k]};
        for (int i = 0; i < 3; ++i) {
            const auto j = static_cast<std::size_t>(v[i]);
            P[i].x = vlm::Pantalla_X(Pt.X[j] + dX);
            P[i].y = vlm::Pantalla_Y(Pt.Y[j] + dY);
        }
        P[3] = P[0];
    }

    // Wholly more than 50 pixels beyond one edge; nothing is outside the PDF.
    bool fuera(const gdi::POINTAPI P[4]) const {
        if (pdf) return false;
        auto todos = [&](auto f) { return f(P[0]) && f(P[1]) && f(P[2]); };
        return todos([](const gdi::POINTAPI& p) { return p.x < -50; }) ||
               todos([&](const gdi::POINTAPI& p) { return p.x > W; }) ||
               todos([](const gdi::POINTAPI& p) { return p.y < -50; }) ||
               todos([&](const gdi::POINTAPI& p) { return p.y > H; });
    }

    // A solid region of the four points (alternate rule) filled on the
    // surface; no handle outlives it.
    void rellena(const gdi::POINTAPI P[4], std::int32_t color) const { caja.Rellena_Poligono(P, 4, gdi::ALTERNATE, color); }

    static void a_pdf(const gdi::POINTAPI P[4], std::int32_t color) {
        Api_Poligono_Relleno(Puntos_Salida(P, P + 4), 4, color, gdi::ALTERNATE);
    }
};

// The clipping box: outside when all three vertices lie beyond one face
// (plan coordinates: the true ones in the 3D view; heights as drawn).
bool fuera_de_caja(std::int32_t t) {
    const auto& C = Caja_Recorte;
    if (!C.Activa) return false;
    const auto& T = Dibujo_Actual.Tr;
    const auto& P = Dibujo_Actual.Pt;
    const bool en3d = Vista_3D.ON;
    const auto k = static_cast<std::size_t>(t);
    const std::int32_t v[3] = {T.V1[k], T.V2[k], T.V3[k]};
    double x[3], y[3], z[3];
    for (int i = 0; i < 3; ++i) {
        const auto j = static_cast<std::size_t>(v[i]);
        const bool plan = en3d && v[i] <= X_Planta.UBound() && v[i] <= Y_Planta.UBound();
        x[i] = plan ? X_Planta[j] : P.X[j];
        y[i] = plan ? Y_Planta[j] : P.Y[j];
        z[i] = P.z[j];
    }
    auto bajo = [](const double a[3], double l) { return a[0] < l && a[1] < l && a[2] < l; };
    auto sobre = [](const double a[3], double l) { return a[0] > l && a[1] > l && a[2] > l; };
    return bajo(z, C.MinZ) || sobre(z, C.MaxZ) || bajo(x, C.MinX) || sobre(x, C.MaxX) || bajo(y, C.MinY) ||
           sobre(y, C.MaxY);
}

void refresca_vista() {
    if (gdi::Superficie* d = servicio_vista().draw) d->Refresh();
}

void MaxMin_MDT() {
    auto& e = servicio_entidades();
    if (e.MaxMin_MDT) e.MaxMin_MDT();
    else vlm::MaxMin_MDT_Basico();
}

// The layer colour of triangle t (0 when it has none or the layer is gone).
std::int32_t capa_de(std::int32_t t) {
    const auto& C = Dibujo_Actual.Capa_Tri;
    if (t < 0 || t > C.UBound()) return 0;
    const std::int32_t k = C[static_cast<std::size_t>(t)];
    return (k > 0 && k <= Dibujo_Actual.Cp.Capas.UBound()) ? k : 0;
}
std::int32_t color_de_capa(std::int32_t k) { return Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(k)].Color; }

// The colour of the display style for t, shaded when asked; the 3D
// exaggeration is at least 2 while it is computed.
std::int32_t color_estilo(std::int32_t t, std::int32_t estilo) {
    double& ex = En3D_Exagera();
    const double antes = ex;
    if (ex < 2) ex = 5;
    std::int32_t c = Color_Triangulo_Estilo(t, estilo);
    if (Triangulos_Vista.MDT_Sombreado) c = MDT_Tri_Color_Sombra(t, c, 0);
    ex = antes;
    return c;
}

// The triangles' arrays as they stand, bounded by the valid ones.
Triangulos_Teselas::Arreglos arreglos_validos() {
    const Triangulos_Validos lim;
    const auto& R = Dibujo_Actual.Tr;
    Triangulos_Teselas::Arreglos A;
    A.nt = lim.nt, A.np = lim.np;
    if (A.nt >= 0) A.v1 = &R.V1[0], A.v2 = &R.V2[0], A.v3 = &R.V3[0];
    return A;
}

// Whether the fills of pasada_estilo_todos go to the tiles.
bool teselable(const Marco& m, std::int32_t estilo) {
    const auto& Mdt = Dibujo_Actual.Tri;
    const bool rellena = Mdt.Contorno == 0 && estilo >= 2 && estilo <= 4;
    return rellena && Mdt.ContornoCol != 1 && !Triangulos_Vista.Tri_Color_Guardar && !m.pdf &&
           Dibujo_Actual.Tr.NoTri + 1 >= Teselas_Planta.Umbral && !Teselas_Ocupadas() && gdi::Imagen_de(m.caja);
}

// Whether a large model's height range, with no fills after it, is gathered in
// slices between events as the fills' is.
bool extremos_aparte(const Marco& m) {
    return !m.pdf && Dibujo_Actual.Tr.NoTri + 1 >= Teselas_Planta.Umbral && !Teselas_Ocupadas() &&
           gdi::Imagen_de(m.caja);
}

// The model's height range (as MaxMin_MDT) and then the style's palette, as
// steps of a gathering: by ranges on the threads, joined in order.
void extremos_en_pasos(Recogida& r, std::int32_t estilo) {
    auto e = std::make_shared<Extremos_MDT>();
    // Read off the points where they tell it (every corner a point, no
    // height not a number): the same range, with no height read through a
    // vertex; the walk below then has nothing left to do.
    r.Paso([] { return std::size_t{1}; }, [e](std::size_t, std::size_t) {
        double mx = 0, mn = 0;
        if (!Rango_Alturas_Puntos(Extremos_MDT_Cuantos(), mx, mn)) return;
        e->hay = true, e->mx = mx, e->mn = mn;
    });
    r.Paso([e] { return e->hay ? std::size_t{0} : Extremos_MDT_Cuantos(); }, [e](std::size_t a, std::size_t b) {
        std::vector<Extremos_MDT> t(Trozos_de(b - a));
        En_Trozos(b - a, t.size(), [&](std::size_t i, std::size_t j, std::size_t k) {
            t[k] = Extremos_MDT_Tramo(a + i, a + j);
        });
        for (const auto& x : t) Extremos_MDT_Une(*e, x);
    });
    r.Paso([] { return std::size_t{1}; }, [e, estilo](std::size_t, std::size_t) {
        Extremos_MDT_Aplica(*e);
        if (estilo == 3) Paleta_Tierras();
        else if (estilo == 4) Paleta_Colores_Crea();
    });
}

// The fills of a large model in tiles on threads (the same picture as the
// loop below), after the steps already in `r`.
void en_teselas(const Marco& m, std::int32_t estilo, std::unique_ptr<Recogida> r) {
    const Teselas_en_Curso en_curso;
    auto T = std::make_shared<Triangulos_Teselas>();
    T->px = Pixeles_en_Pasos(m.dX, m.dY, *r);
    T->lee = arreglos_validos;
    const bool sombrea = Triangulos_Vista.MDT_Sombreado;
    T->color = [estilo, sombrea](std::int32_t t) {
        std::int32_t c = Color_Triangulo_Estilo(t, estilo);
        if (sombrea) c = MDT_Tri_Color_Sombra(t, c, 0);
        return c;
    };
    // The exaggeration the shading reads is set around each slice, not per triangle.
    T->en_tajada = [](const std::function<void()>& f) {
        double& ex = En3D_Exagera();
        const double antes = ex;
        if (ex < 2) ex = 5;
        try {
            f();
        } catch (...) {
            ex = antes;
            throw;
        }
        ex = antes;
    };
    Pinta_Triangulos_en_Teselas(m.caja, std::move(r), T, "", [](const Triangulos_Teselas& t) {
        // What the loop would have marked for the repair.
        if (t.malos || Dibujo_Actual.Tr.NoTri > Triangulos_Validos().nt) Marca_Pon(Marca_MDT);
    });
}

// `previa`: the steps gathered before the tiles (the extremes put off), or none.
void pasada_estilo_todos(const Marco& m, std::int32_t estilo, std::unique_ptr<Recogida> previa) {
    auto& S = Triangulos_Vista;
    const auto& T = Dibujo_Actual.Tr;
    const auto& Mdt = Dibujo_Actual.Tri;
    const std::int32_t nt = T.NoTri;
    if (S.Tri_Color_Guardar) S.Tri_Color_Capa.ReDim(nt);
    Reloj reloj;
    auto& capas = Dibujo_Actual.Capa_Tri;
    if (capas.UBound() < 0) capas.ReDimPreserve(nt);
    const std::int32_t limite = S.Tri_Color_Export.UBound();
    Etiqueta_Estado(0, "Dibujando Triángulos...");
    Progreso_Barra(nt, nt);  // the bar counts triangles
    std::int32_t color = 0;
    gdi::POINTAPI P[4];
    const bool rellena = Mdt.Contorno == 0 && estilo >= 2 && estilo <= 4;
    if (previa || teselable(m, estilo)) {
        en_teselas(m, estilo, previa ? std::move(previa) : std::make_unique<Recogida>());
        m.caja.Refresh();
        Etiqueta_Estado(0, "");
        Progreso_Oculta();
        return;
    }
    for (std::int32_t t = 0; t <= nt; ++t) {
        bool malo = false;
        if (Triangulo_Comprueba(t, &malo)) break;
        if ((t & 63) == 0 && reloj.ms() > 100) {
            Progreso_Valor(t);
            Etiqueta_Estado(1, "");
            refresca_vista();
            Atiende_Eventos();
            reloj.Reinicia();
        }
        if (Aborto_Pedido()) break;
        if (malo) continue;
        m.cuadrilatero(t, P);
        if (!S.Tri_Color_Guardar && m.fuera(P)) continue;
        if (rellena) {
            color = color_estilo(t, estilo);
            m.rellena(P, color);
            if (m.pdf) Marco::a_pdf(P, color);
        }
        if (Mdt.ContornoCol == 1) m.caja.Polyline(P, 4);
        if (S.Tri_Color_Guardar && t <= limite) S.Tri_Color_Export[static_cast<std::size_t>(t)] = Vcadd(color);
    }
    m.caja.Refresh();
    Etiqueta_Estado(0, "");
    Progreso_Oculta();
}

void pasada_estilo_lista(const Marco& m, std::int32_t estilo, std::int16_t Modo) {
    auto& S = Triangulos_Vista;
    const auto& Mdt = Dibujo_Actual.Tri;
    const std::int32_t nt = Dibujo_Actual.Tr.NoTri;
    if (S.Tri_Color_Guardar) S.Tri_Color_Capa.ReDim(nt);
    Reloj reloj;
    auto& capas = Dibujo_Actual.Capa_Tri;
    if (capas.UBound() < 0) capas.ReDimPreserve(nt);
    const bool rellena = Mdt.Contorno == 0 && estilo >= 2 && estilo <= 4;
    gdi::POINTAPI P[4];
    for (std::int32_t j = 1; j <= S.Tri_Lista_N && j <= S.Tri_Lista.UBound(); ++j) {
        const std::int32_t t = S.Tri_Lista[static_cast<std::size_t>(j)];
        bool malo = false;
        if (Triangulo_Comprueba(t, &malo)) break;
        if (t % 100 == 0 && reloj.ms() > 100) {
            m.caja.Refresh();
            reloj.Reinicia();
        }
        if (malo) continue;
        m.cuadrilatero(t, P);
        if (!S.Tri_Color_Guardar && m.fuera(P)) continue;
        if (rellena) {
            const std::int32_t color = Modo == 2 ? m.borrado : color_estilo(t, estilo);
            m.rellena(P, color);
            if (m.pdf) Marco::a_pdf(P, color);
        }
        if (Mdt.ContornoCol == 1) {
            if (Modo == 2) m.caja.ForeColor = m.borrado;
            m.caja.Polyline(P, 4);
        }
    }
    m.caja.Refresh();
}

void pasada_capas_todos(const Marco& m, std::int32_t& NumPolCerradas) {
    auto& S = Triangulos_Vista;
    const std::int32_t nt = Dibujo_Actual.Tr.NoTri;
    if (Dibujo_Actual.Capa_Tri.UBound() != nt) MDT_Tri_Capa_Calcula(NumPolCerradas);
    if (S.Tri_Color_Guardar) S.Tri_Color_Export.ReDim(nt);
    gdi::POINTAPI P[4];
    for (std::int32_t t = 0; t <= nt; ++t) {
        bool malo = false;
        if (Triangulo_Comprueba(t, &malo)) break;
        if (malo) continue;
        const std::int32_t k = capa_de(t);
        std::int32_t base = k > 0 ? color_de_capa(k) : 0;
        const std::int32_t c = MDT_Tri_Color_Sombra(t, base, 2);
        if (S.Tri_Color_Guardar && t <= S.Tri_Color_Export.UBound())
            S.Tri_Color_Export[static_cast<std::size_t>(t)] = k > 0 ? c : 0;
        if (k <= 0) continue;
        m.cuadrilatero(t, P);
        if (m.pdf) Marco::a_pdf(P, c);
        if (m.fuera(P) || fuera_de_caja(t)) continue;
        m.rellena(P, c);
    }
}

void pasada_capas_lista(const Marco& m, std::int32_t& NumPolCerradas, std::int16_t Modo) {
    auto& S = Triangulos_Vista;
    if (Dibujo_Actual.Capa_Tri.UBound() != Dibujo_Actual.Tr.NoTri) MDT_Tri_Capa_Calcula(NumPolCerradas);
    gdi::POINTAPI P[4];
    for (std::int32_t j = 1; j <= S.Tri_Lista_N && j <= S.Tri_Lista.UBound(); ++j) {
        const std::int32_t t = S.Tri_Lista[static_cast<std::size_t>(j)];
        bool malo = false;
        if (Triangulo_Comprueba(t, &malo)) break;
        if (malo) continue;
        const std::int32_t k = capa_de(t);
        const std::int32_t c = k > 0 ? color_de_capa(k) : 0;
        if (c <= 0) continue;
        m.cuadrilatero(t, P);
        if (m.fuera(P)) continue;
        m.rellena(P, Modo == 2 ? m.borrado : c);
        if (m.pdf) Marco::a_pdf(P, c);
    }
}

}  // namespace

void Dibuja_Triangulos(gdi::Superficie& caja, std::int32_t& NumPolCerradas, std::int16_t Modo) {
    vlm::Atrapa("Dibuja Triangulos  - Error nº ", [&] {
        if (Modo != 0 && Modo != 2) Modo = 1;
        auto& S = Triangulos_Vista;
        auto& Mdt = Dibujo_Actual.Tri;
        Marco m(caja);
        if (Modo == 2) m.borrado = caja.BackColor;
        if (Mdt.DibujarTrianulos == 0 && !S.MDT_Color_Pol) return;
        caja.DrawMode = gdi::vbCopyPen;
        // Triangles run from 0: a model of one triangle has NoTri 0.
        if (Dibujo_Actual.Tr.NoTri < 0) return;
        gdi::Lote_Superficie lote(caja);  // one device run for the whole model
        // The list modes draw a drag's few triangles: the extremes of the last
        // full drawing hold (a drag moves points in plan only).
        const std::int32_t estilo = Mdt.EstiloTriangulos;
        // Fills of a large model in tiles gather the extremes in slices too,
        // with the events between them (the palette after them): at once on
        // the interface thread they would hold it for the whole model.
        std::unique_ptr<Recogida> previa;
        if (!Vista_3D.ON && Modo == 0 && estilo > 1 && teselable(m, estilo)) {
            previa = std::make_unique<Recogida>();
            extremos_en_pasos(*previa, estilo);
        } else if (!Vista_3D.ON && Modo == 0 && estilo <= 1 && !S.MDT_Color_Pol && extremos_aparte(m)) {
            // Nothing drawn here (the wireframe is its own pass): the extremes alone, the same way.
            const Teselas_en_Curso en_curso;
            auto r = std::make_unique<Recogida>();
            extremos_en_pasos(*r, estilo);
            Recoge(caja, std::move(r));
        } else {
            if (!Vista_3D.ON && Modo == 0) MaxMin_MDT();
            if (estilo == 3) Paleta_Tierras();
            else if (estilo == 4) Paleta_Colores_Crea();
        }
        caja.DrawWidth = 1;
        // An unset colour is drawn green and stays unset in the drawing.
        const std::int32_t color = S.MDT_Color_Pol ? Mdt.ColorTriangulos : vlm::Color_Triangulos_Mostrado(Mdt);
        caja.ForeColor = Modo == 2 ? caja.BackColor : color;
        caja.DrawStyle = gdi::PS_SOLID;
        caja.DrawMode = (estilo > 1 || S.MDT_Color_Pol) ? gdi::vbCopyPen : 14;  // 14: merge pen not
        if (estilo > 1) {
            if (Modo == 0) pasada_estilo_todos(m, estilo, std::move(previa));
            else pasada_estilo_lista(m, estilo, Modo);
        }
        if (S.MDT_Color_Pol) {
            if (S.MDT_Color_Pol_Recalcula) {
                MDT_Tri_Capa_Calcula(NumPolCerradas);
                S.MDT_Color_Pol_Recalcula = false;
            }
            if (Modo == 0) pasada_capas_todos(m, NumPolCerradas);
            else pasada_capas_lista(m, NumPolCerradas, Modo);
        }
        caja.DrawWidth = 1;
        caja.DrawStyle = gdi::PS_SOLID;
        caja.DrawMode = gdi::vbCopyPen;
    }, vlm::informe_errores);
}

namespace {

// The numbering of Esquinas_Lugar as it is made: each point gets 1 + the first triangle that
// has it as a corner, the points are filed by it in bins of 2^s triangles (the last bin those
// no triangle has), a block of points at a time, each block's count of each bin kept so that
// the blocks file their points on the threads without waiting for one another. A model whose
// triangles run by their corners' X (as this program builds one) tells a point's first
// triangle near enough by its X, from a sample of the triangles, without a pass that asks
// every corner's place at random.
struct Obra_Lugar {
    static constexpr std::size_t Bloque = 65536;  // points
    // Bins of about 500 points on a survey: the corners of the triangles at hand then lie within
    // a few pages (the counts, 64 KB a block).
    static constexpr std::size_t Bins_Max = 16384;
    static constexpr std::size_t Muestras = 4096;
    std::shared_ptr<Esquinas_Lugar> e = std::make_shared<Esquinas_Lugar>();
    std::uint64_t generacion = Generacion_Modelo();  // kept only for the model it was begun on
    // By point (1..np): 1 + its first triangle (0: none), then its number here. Read at
    // random by every corner: in huge pages, as the numbering's.
    vlm::Bloque<std::uint32_t> primero;
    // The least X of the corners of triangles 0, paso, 2 paso..., each at least the one before:
    // a point's first triangle is about the first of them reaching its X. Empty when the
    // triangles do not run so.
    std::vector<double> por_x;
    std::size_t paso = 1;
    std::unique_ptr<std::uint32_t[]> cuenta;  // by block and bin
    std::size_t bins = 0, bloques = 0;
    int s = 0;
    Obra_Lugar(std::size_t nt, std::size_t np) {
        e->nt = nt, e->np = np;
        while ((nt >> s) + 2 > Bins_Max) ++s;
        bins = (nt >> s) + 2;
        bloques = (np + Bloque - 1) / Bloque;
        const bool grandes = Teselas_Planta.Paginas_Grandes;
        primero = vlm::bloque_grande<std::uint32_t>(np + 1, grandes);  // written whole by the steps first
        cuenta.reset(new std::uint32_t[bloques * bins]);
        e->c = vlm::bloque_grande<std::uint32_t>(3 * nt, grandes);
        e->viejo = vlm::bloque_grande<std::int32_t>(np + 1, grandes);
        e->viejo[0] = 0;
    }
    std::size_t bin(std::size_t v) const { return primero[v] == 0 ? bins - 1 : (primero[v] - 1) >> s; }
    // The sample, kept when at most one in sixteen of its triangles lies more than a 64th of
    // its span of X back from those before it (the seams between a build's strips come last;
    // another order has most of them back: every corner is asked).
    void muestrea(const Triangulos_Teselas::Arreglos& R) {
        const auto& X = Dibujo_Actual.Pt.X;
        const std::size_t nt = std::min(e->nt, static_cast<std::size_t>(std::max<std::int32_t>(R.nt + 1, 0)));
        const auto np = static_cast<std::size_t>(std::max(std::min<std::int32_t>(static_cast<std::int32_t>(e->np), X.UBound()), 0));
        paso = std::max<std::size_t>(1, (nt + Muestras - 1) / Muestras);
        std::vector<double> m;
        for (std::size_t k = 0; k < nt; k += paso) {
            double x = std::numeric_limits<double>::infinity();
            for (const std::int32_t* V : {R.v1, R.v2, R.v3})
                if (const auto v = static_cast<std::size_t>(static_cast<std::uint32_t>(V[k])); v >= 1 && v <= np)
                    x = std::min(x, X[v]);
            if (!std::isfinite(x)) return;
            m.push_back(x);
        }
        if (m.size() < 2) return;
        std::size_t atras = 0;
        double hasta = m[0];
        for (const double x : m) hasta = std::max(hasta, x);
        const double tope = (hasta - m[0]) / 64;
        if (!(tope > 0)) return;
        for (std::size_t i = 1; i < m.size(); ++i) {
            atras += m[i] < m[i - 1] - tope;
            m[i] = std::max(m[i], m[i - 1]);
        }
        if (16 * atras > m.size()) return;
        por_x = std::move(m);
        celdas();
    }
    // By X in Celdas equal steps over the sample's span: 1 + the first triangle of the sample
    // reaching the step's start (a bin of triangles spans several steps).
    static constexpr std::size_t Celdas = 65536;
    std::vector<std::uint32_t> por_celda;
    double x0 = 0, escala = 0;
    void celdas() {
        x0 = por_x.front(), escala = static_cast<double>(Celdas) / (por_x.back() - x0);
        por_celda.resize(Celdas + 1);
        std::size_t i = 0;
        for (std::size_t c = 0; c <= Celdas; ++c) {
            const double x = x0 + static_cast<double>(c) / escala;
            while (i + 1 < por_x.size() && por_x[i] < x) ++i;
            por_celda[c] = static_cast<std::uint32_t>(std::min(i * paso, e->nt - 1) + 1);
        }
    }
    // 1 + the first triangle of a point at x, as its step tells it.
    std::uint32_t primero_por_x(double x) const {
        const double c = (x - x0) * escala;
        // Below the span (or no number): the first step; beyond it: the last.
        return por_celda[c >= 0 ? static_cast<std::size_t>(std::min(c, static_cast<double>(Celdas))) : 0];
    }
    // Block b's points.
    std::size_t desde(std::size_t b) const { return 1 + b * Bloque; }
    std::size_t hasta(std::size_t b) const { return std::min(e->np + 1, 1 + (b + 1) * Bloque); }
};

// Steps of `r` that take the numbering kept when it fits the valid triangles and points, or
// make it (published once made; `d->lugar` gets it) with the corners' pixels `px` by it in
// `d->lxy`. `arreglos` gives the triangles as they stand.
template <class Datos, class Lee>
void lugar_en_pasos(Recogida& r, std::shared_ptr<Datos> d, Lee arreglos, std::shared_ptr<const Pixeles_Teselas> px) {
    r.Paso([] { return std::size_t{1}; }, [d](std::size_t, std::size_t) {
        if (d->listas.load()) return;
        const Triangulos_Validos lim;
        const auto nt = static_cast<std::size_t>(lim.nt + 1), np = static_cast<std::size_t>(std::max(lim.np, 0));
        auto& e = esquinas_lugar();
        if (e && (e->caduco.load() || e->nt != nt || e->np != np)) e.reset();
        if (!Teselas_Planta.Esquinas_en_Lugar) return;
        if (e) d->lugar = e;
        else if (nt > 0 && np > 0 && nt < (std::size_t{1} << 31)) {
            d->obra = std::make_shared<Obra_Lugar>(nt, np);
            d->lxy = vlm::bloque_grande<vlm::Pixel_XY>(np + 1, Teselas_Planta.Paginas_Grandes);
            d->lxy[0] = {0, 0};
        }
    });
    const auto corre = [](std::size_t a, std::size_t b, const auto& f) {
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) { f(a + i, a + j); });
    };
    r.Paso([d] { return d->obra ? std::size_t{1} : 0; }, [d, arreglos](std::size_t, std::size_t) { d->obra->muestrea(arreglos()); });
    // By their X (the points no longer there: none).
    r.Paso([d] { return d->obra && !d->obra->por_x.empty() ? d->obra->e->np : 0; }, [d, corre](std::size_t a, std::size_t b) {
        Obra_Lugar& o = *d->obra;
        corre(a, b, [&](std::size_t i, std::size_t j) {
            const auto& X = Dibujo_Actual.Pt.X;
            const std::size_t fin = std::min(j, static_cast<std::size_t>(std::max<std::int32_t>(X.UBound(), 0)));
            for (std::size_t v = i + 1; v <= fin; ++v) o.primero[v] = o.primero_por_x(X[v]);
            for (std::size_t v = std::max(i, fin) + 1; v <= j; ++v) o.primero[v] = 0;
        });
    });
    // Else none first, for the corners to lower.
    r.Paso([d] { return d->obra && d->obra->por_x.empty() ? d->obra->e->np : 0; }, [d, corre](std::size_t a, std::size_t b) {
        std::uint32_t* p = d->obra->primero.get();
        corre(a, b, [&](std::size_t i, std::size_t j) { std::fill(p + i + 1, p + j + 1, 0u); });
    });
    // Each point's first triangle, asked of every corner.
    r.Paso([d] { return d->obra && d->obra->por_x.empty() ? d->obra->e->nt : 0; }, [d, arreglos, corre](std::size_t a, std::size_t b) {
        Obra_Lugar& o = *d->obra;
        corre(a, b, [&](std::size_t i, std::size_t j) {
            const auto R = arreglos();
            const std::size_t fin = std::min(j, static_cast<std::size_t>(std::max<std::int32_t>(R.nt + 1, 0)));
            for (std::size_t k = i; k < fin; ++k)
                for (const std::int32_t* V : {R.v1, R.v2, R.v3}) {
                    // The points of a survey lie in the order measured: a corner a few ahead asked early.
                    if (const auto u = static_cast<std::size_t>(static_cast<std::uint32_t>(V[std::min(k + Adelanto_Pixeles, fin - 1)]));
                        u <= o.e->np)
                        __builtin_prefetch(o.primero.get() + u, 1);
                    const auto v = static_cast<std::size_t>(static_cast<std::uint32_t>(V[k]));
                    if (v < 1 || v > o.e->np) continue;
                    std::atomic_ref<std::uint32_t> p(o.primero[v]);
                    const auto mio = static_cast<std::uint32_t>(k + 1);
                    std::uint32_t ya = p.load(std::memory_order_relaxed);
                    while ((ya == 0 || ya > mio) && !p.compare_exchange_weak(ya, mio, std::memory_order_relaxed)) {
                    }
                }
        });
    });
    // Each block's count of each bin.
    r.Paso([d] { return d->obra ? d->obra->bloques : 0; }, [d, corre](std::size_t a, std::size_t b) {
        Obra_Lugar& o = *d->obra;
        corre(a, b, [&](std::size_t i, std::size_t j) {
            for (std::size_t q = i; q < j; ++q) {
                std::uint32_t* c = o.cuenta.get() + q * o.bins;
                std::fill(c, c + o.bins, 0u);
                for (std::size_t v = o.desde(q); v < o.hasta(q); ++v) ++c[o.bin(v)];
            }
        });
    });
    // Where each block's points of each bin start: bin by bin, block by block.
    r.Paso([d] { return d->obra ? std::size_t{1} : 0; }, [d](std::size_t, std::size_t) {
        Obra_Lugar& o = *d->obra;
        std::uint32_t sitio = 1;
        for (std::size_t b = 0; b < o.bins; ++b)
            for (std::size_t q = 0; q < o.bloques; ++q) {
                std::uint32_t& c = o.cuenta[q * o.bins + b];
                const std::uint32_t n = c;
                c = sitio;
                sitio += n;
            }
    });
    // The points filed, their pixels with them (read here in order, not at random from the
    // numbers); each one's number here replaces its first triangle.
    r.Paso([d] { return d->obra ? d->obra->bloques : 0; }, [d, corre, px](std::size_t a, std::size_t b) {
        Obra_Lugar& o = *d->obra;
        corre(a, b, [&](std::size_t i, std::size_t j) {
            const vlm::Pixel_XY* p = px->data();
            const std::size_t n_px = px->size();
            for (std::size_t q = i; q < j; ++q) {
                std::uint32_t* c = o.cuenta.get() + q * o.bins;
                for (std::size_t v = o.desde(q); v < o.hasta(q); ++v) {
                    const std::uint32_t n = c[o.bin(v)]++;
                    o.e->viejo[n] = static_cast<std::int32_t>(v);
                    d->lxy[n] = v < n_px ? p[v] : vlm::Pixel_XY{0, 0};
                    o.primero[v] = n;
                }
            }
        });
    });
    // The corners by their numbers here (0 where no point, or past the triangles now there).
    r.Paso([d] { return d->obra ? d->obra->e->nt : 0; }, [d, arreglos, corre](std::size_t a, std::size_t b) {
        Obra_Lugar& o = *d->obra;
        corre(a, b, [&](std::size_t i, std::size_t j) {
            const auto R = arreglos();
            const std::size_t hay = static_cast<std::size_t>(std::max<std::int32_t>(R.nt + 1, 0));
            std::uint32_t* c = o.e->c.get();
            for (std::size_t k = i; k < j; ++k) {
                const std::int32_t* V[3] = {R.v1, R.v2, R.v3};
                if (const std::size_t u = k + Adelanto_Pixeles; u < std::min(j, hay))
                    for (const std::int32_t* W : V)
                        if (const auto w = static_cast<std::size_t>(static_cast<std::uint32_t>(W[u])); w <= o.e->np)
                            __builtin_prefetch(o.primero.get() + w);
                for (std::size_t e = 0; e < 3; ++e) {
                    const auto v = k < hay ? static_cast<std::size_t>(static_cast<std::uint32_t>(V[e][k])) : 0;
                    c[3 * k + e] = v >= 1 && v <= o.e->np ? o.primero[v] : 0;
                }
            }
        });
    });
    r.Paso([d] { return d->obra ? std::size_t{1} : 0; }, [d](std::size_t, std::size_t) {
        d->obra->primero.reset();
        d->obra->cuenta.reset();
        if (d->obra->generacion == Generacion_Modelo()) esquinas_lugar() = d->obra->e;
        d->lugar = d->obra->e;
        d->obra.reset();
    });
}

// The entries of `piezas` in `T` ranges following the order of their `llave` (a number below
// 2^32), every entry of one key in one range, each range sorted by `antes`; `desde` receives the
// ranges' starts and the end (T + 1). On the threads: filed by bins of the keys' spread, counted
// a group of pieces at once, and the bins cut where the ranges hold about as many each (a
// survey's set-aside sides crowd where its break lines run: ranges of equal spans of keys
// would leave most of the sorting to one thread).
template <class X, class Llave, class Antes>
std::unique_ptr<X[]> en_rangos(const std::vector<std::vector<X>>& piezas, std::size_t T, const Llave& llave,
                               const Antes& antes, std::vector<std::size_t>& desde) {
    const std::size_t np = piezas.size();
    const std::size_t G = std::max<std::size_t>(1, std::min<std::size_t>(np, 4 * static_cast<std::size_t>(Hilos_Teselas())));
    const auto en_grupo = [&](std::size_t g, const auto& f) {
        for (std::size_t p = g * np / G; p < (g + 1) * np / G; ++p)
            for (const X& x : piezas[p]) f(x);
    };
    std::vector<std::uint64_t> mn(G, ~std::uint64_t{0}), mx(G, 0);
    En_Trozos(G, G, [&](std::size_t i, std::size_t j, std::size_t) {
        // Kept in the thread until the group is done: the groups' entries share lines.
        for (std::size_t g = i; g < j; ++g) {
            std::uint64_t a = ~std::uint64_t{0}, b = 0;
            en_grupo(g, [&](const X& x) {
                const std::uint64_t k = llave(x);
                a = std::min(a, k), b = std::max(b, k);
            });
            mn[g] = a, mx[g] = b;
        }
    });
    const std::uint64_t lo = *std::min_element(mn.begin(), mn.end());
    const std::uint64_t ancho = std::max(lo, *std::max_element(mx.begin(), mx.end())) - lo + 1;
    const std::size_t F = static_cast<std::size_t>(std::min<std::uint64_t>(ancho, 16 * T + 256));
    const auto bin = [&](const X& x) { return static_cast<std::size_t>((llave(x) - lo) * F / ancho); };
    // By group and bin: its entries, then where they go.
    std::vector<std::size_t> c(G * F, 0);
    En_Trozos(G, G, [&](std::size_t i, std::size_t j, std::size_t) {
        for (std::size_t g = i; g < j; ++g) en_grupo(g, [&](const X& x) { ++c[g * F + bin(x)]; });
    });
    std::size_t n = 0;
    for (const std::size_t k : c) n += k;
    desde.assign(T + 1, n);
    std::size_t sitio = 0, t = 0;
    for (std::size_t b = 0; b < F; ++b) {
        while (t < T && sitio >= n * t / T) desde[t++] = sitio;
        for (std::size_t g = 0; g < G; ++g) {
            const std::size_t k = c[g * F + b];
            c[g * F + b] = sitio;
            sitio += k;
        }
    }
    std::unique_ptr<X[]> B(new X[n]);
    En_Trozos(G, G, [&](std::size_t i, std::size_t j, std::size_t) {
        for (std::size_t g = i; g < j; ++g) en_grupo(g, [&](const X& x) { B[c[g * F + bin(x)]++] = x; });
    });
    En_Trozos(T, T, [&](std::size_t i, std::size_t j, std::size_t) {
        for (std::size_t r = i; r < j; ++r) std::sort(B.get() + desde[r], B.get() + desde[r + 1], antes);
    });
    return B;
}

// A large model's edges in tiles on threads, the loop's picture: a side
// shared by visible triangles is drawn by the first of them, and a triangle
// drawing all three sides draws them as one closed outline (whose pixels are
// not those of its three sides). The visible triangles' sides are listed at
// their lower vertex, the other vertex beside the triangle and side, and each
// list is read once, in the vertices' order, to mark the first of each side:
// asked from the triangles, the lists would be read rows apart in a model in
// the build's order, each side waiting for its own.
void aristas_en_teselas(const Marco& m, std::int32_t color) {
    const Teselas_en_Curso en_curso;
    Etiqueta_Estado(0, "Dibujando Triángulos...");
    auto r = std::make_unique<Recogida>();
    auto px = Pixeles_en_Pasos(m.dX, m.dY, *r);
    // A visible triangle's side from its lower vertex: the higher one, and the triangle
    // times 4 plus the side (the order in which the loop keeps the first of a side).
    struct Lado {
        std::int32_t otro;
        std::uint32_t orden;
    };
    struct Datos {
        // Buffers left unfilled when made: the steps write them first, on the workers.
        std::unique_ptr<std::uint8_t[]> visible;  // by triangle
        // By triangle, one per side (a side's is written by the worker of its vertex): it draws
        // it. Left unfilled for the triangles not visible.
        std::unique_ptr<std::uint8_t[]> suyo[3];
        std::size_t n_visible = 0;
        // By vertex q: the sides listed at q counted at q + 1, then summed (where q's start in
        // `lista`), then moved on as they fill: in the end q's are [inicio[q - 1], inicio[q]).
        std::unique_ptr<std::int32_t[]> inicio;
        std::size_t n_inicio = 0;
        std::unique_ptr<Lado[]> lista;
        std::size_t n_lista = 0;
        std::atomic<bool> malos{false};
        // A visible triangle whose sides' pixels depend on which triangle draws them (or
        // reaching beyond the picture): the lists are made. Until then the sides go straight
        // to the pixels they cover, as a model seen from afar has them.
        std::atomic<bool> listas{false};
        std::shared_ptr<std::vector<std::uint8_t>> cubiertos;
        // The first pass's pixels, one picture for each range at work at once, joined into
        // `cubiertos` after it: threads on neighbouring ranges of a model by X draw a few columns
        // apart, every row's line of `cubiertos` shared by all of them. A range finding none
        // free writes `cubiertos` itself.
        struct Propio {
            std::unique_ptr<std::uint8_t, decltype(&std::free)> p{nullptr, &std::free};
            std::atomic<bool> ocupado{false}, usado{false};
            bool limpio = false;  // zeroed by the first range to take it (read and set while it is held)
        };
        std::unique_ptr<Propio[]> propios;
        std::size_t n_propios = 0;
        // Triangles whose sides' pixels depend on who draws them; the points at their
        // corners; the sides between two such points, with the triangles' pixel corners.
        struct Aparte {
            std::uint64_t clave;
            std::uint32_t orden;  // triangle * 4 + side
            std::int32_t x[3], y[3];
            std::uint32_t sitio;  // its place among all as handed over (written when they are sorted)
        };
        std::mutex cierre;
        std::vector<std::uint32_t> segun_quien;
        std::vector<std::uint8_t> marcados;
        std::vector<std::vector<Aparte>> aparte;  // as the workers handed them over
        // Where the sample finds large or edge triangles, the first pass counts how often it covers each
        // pixel (at most as often as it did). By pixel, how often it covered one for a side set
        // aside alone: where it covered it no more often, it is uncovered; the places within reach
        // of those (then each row's reach alone).
        std::atomic<bool> cuenta{false};
        std::vector<std::uint32_t> sobre;
        std::vector<std::uint8_t> cerca, en_fila;
        std::atomic<bool> hay_sucios{false};
        // Triangles too large for the pixels (or reaching beyond the picture): counted, and
        // among the set aside; the outlines and sides of theirs that are first go to the
        // segments' painter.
        std::atomic<std::size_t> n_grandes{0};
        std::vector<Contorno_Teselas> contornos_grandes;
        std::vector<Segmento_Teselas> lados_grandes;
        // The corners as numbered beside the drawing (none: the drawing's own), and their pixels
        // by those numbers, gathered for this redraw.
        std::shared_ptr<Esquinas_Lugar> lugar;
        std::shared_ptr<Obra_Lugar> obra;
        vlm::Bloque<vlm::Pixel_XY> lxy;
        const vlm::Pixel_XY* pxy = nullptr;
        // Triangle k's corners in v, by the numbers its pixels are read by: false when one is no
        // point (`malo`) or the numbering kept no longer fits the drawing (the lists then).
        bool esquinas_de(const Triangulos_Teselas::Arreglos& R, std::size_t np, std::size_t k, std::size_t v[3],
                         bool& malo) {
            const std::size_t w[3] = {static_cast<std::uint32_t>(R.v1[k]), static_cast<std::uint32_t>(R.v2[k]),
                                      static_cast<std::uint32_t>(R.v3[k])};
            if (w[0] < 1 || w[0] > np || w[1] < 1 || w[1] > np || w[2] < 1 || w[2] > np) {
                malo = true;
                return false;
            }
            if (!lugar) {
                v[0] = w[0], v[1] = w[1], v[2] = w[2];
                return true;
            }
            const Esquinas_Lugar& L = *lugar;
            bool vale = k < L.nt;
            for (int e = 0; e < 3 && vale; ++e) {
                const std::size_t c = L.c[3 * k + static_cast<std::size_t>(e)];
                vale = c >= 1 && c <= L.np && static_cast<std::size_t>(static_cast<std::uint32_t>(L.viejo[c])) == w[e];
                v[e] = c;
            }
            if (!vale) {
                lugar->caduco.store(true, std::memory_order_relaxed);
                listas.store(true, std::memory_order_relaxed);
            }
            return vale;
        }
    };
    // Past this many triangles set aside (too large for the pixels, or whose sides depend on
    // who draws them), or where the large ones are more than an eighth of those in view, the
    // lists are quicker than sorting their sides on one thread. A survey seen from afar has a
    // few hundred thousand long ones, beside its forced break lines, among millions.
    constexpr std::size_t Grandes_Max = 500000;
    constexpr std::size_t Muestra_Paso = 997;
    // Side e of a triangle with corners v: from v[e] to v[e + 1].
    const auto bajo = [](const std::size_t v[3], int e) { return std::min(v[e], v[(e + 1) % 3]); };
    const auto alto = [](const std::size_t v[3], int e) { return std::max(v[e], v[(e + 1) % 3]); };
    const auto esquinas = [](const Triangulos_Teselas::Arreglos& R, std::size_t k, std::size_t v[3]) {
        v[0] = static_cast<std::uint32_t>(R.v1[k]);
        v[1] = static_cast<std::uint32_t>(R.v2[k]);
        v[2] = static_cast<std::uint32_t>(R.v3[k]);
    };
    // The pixels of the corners of a triangle a few ahead, asked of memory early.
    const auto adelanta = [px, esquinas](const Triangulos_Teselas::Arreglos& R, std::size_t np, std::size_t k, std::size_t fin,
                                         bool en_lugar) {
        if (en_lugar) return;  // numbered by place: the pixels are at hand
        if (const std::size_t u = k + Adelanto_Pixeles; u < fin) {
            std::size_t w[3];
            esquinas(R, u, w);
            for (const std::size_t c : w)
                if (c <= np) __builtin_prefetch(px->data() + c);
        }
    };
    const auto arreglos = arreglos_validos;
    // The arrays as they stand, the end of the triangles up to `hasta` there now, and the points
    // whose pixels (and marks, up to `marcas`) are at hand.
    struct Tramo {
        Triangulos_Teselas::Arreglos R;
        std::size_t np, fin;
    };
    const auto tramo = [px, arreglos](std::size_t hasta, std::size_t marcas) {
        Tramo t{arreglos(), 0, 0};
        t.np = std::min({static_cast<std::size_t>(std::max<std::int32_t>(t.R.np, 0)), px->size() - 1, marcas});
        t.fin = std::min(hasta, static_cast<std::size_t>(std::max<std::int32_t>(t.R.nt + 1, 0)));
        return t;
    };
    auto d = std::make_shared<Datos>();
    const double W = m.W, H = m.H;
    constexpr std::size_t Pagina = 4096;
    // The picture's size as the segments' painter takes it (the covered pixels go to it).
    const auto* img = dynamic_cast<const gdi::Superficie_Imagen*>(&m.caja);
    const int Wi = img ? img->Ancho() : 0, Hi = img ? std::max(img->Alto(), 0) : 0;
    d->cubiertos = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(Wi) * static_cast<std::size_t>(Hi), 0);
    const std::uint64_t* const lados = Tabla_Lados_Pequeños();  // made here, not by a worker
    if (!Teselas_Planta.Por_Pixeles) d->listas = true;
    // The visible triangles' sides to their pixels, while most are small and within the
    // picture: the work is bounded by the pixels, each side covering a few whoever draws it.
    // Where a triangle's sides paint otherwise as its closed outline (or one either way round),
    // or it is too large for the pixels or reaches beyond the picture, its corners are marked,
    // and the sides between marked corners are taken aside: of each, its first triangle draws
    // it, as the loop does (a large one's through the segments' painter). Where the first pass
    // covered such a side's pixels, they are uncovered and only the small triangles near them
    // are taken again; the rest of the picture stands.
    struct Triangulo_Pixeles {
        std::size_t v[3];
        std::int32_t x[3], y[3];
    };
    // Triangle k of the arrays R into `q`: 0 not visible (or not of points: `malo`), 1 small,
    // 2 too large for the pixels, 3 small but its sides depend on how they are drawn. Made part
    // of each pass's loop: as a call of its own per triangle it cost the first pass a fifth.
    const auto pequeño = [d, W, H, Wi, Hi, lados](const Triangulos_Teselas::Arreglos& R, std::size_t np,
                                                   std::size_t k, bool& malo, Triangulo_Pixeles& q,
                                                   Lados_Pequeños& l) __attribute__((always_inline)) {
        if (!d->esquinas_de(R, np, k, q.v, malo)) return 0;
        const std::size_t* v = q.v;
        std::int32_t* x = q.x;
        std::int32_t* y = q.y;
        for (int e = 0; e < 3; ++e) x[e] = d->pxy[v[e]].x, y[e] = d->pxy[v[e]].y;
        auto todos = [&](auto f) { return f(0) && f(1) && f(2); };
        if (todos([&](int e) { return x[e] < -50; }) || todos([&](int e) { return x[e] > W; }) ||
            todos([&](int e) { return y[e] < -50; }) || todos([&](int e) { return y[e] > H; }) ||
            fuera_de_caja(static_cast<std::int32_t>(k)))
            return 0;
        // Within the picture: the surface draws a clipped side (its steps start elsewhere).
        if (std::min({x[0], x[1], x[2]}) < 0 || std::min({y[0], y[1], y[2]}) < 0 ||
            std::max({x[0], x[1], x[2]}) >= Wi || std::max({y[0], y[1], y[2]}) >= Hi)
            return 2;
        switch (Lados_Pequeños_de(lados, x, y, l)) {
            case Clase_Lados::Iguales: return 1;
            case Clase_Lados::Segun_Quien: return 3;
            default: return 2;
        }
    };
    lugar_en_pasos(*r, d, arreglos, px);
    // The corners' pixels by the numbers kept (or the drawing's own); a numbering just made
    // has them.
    r->Paso([d, px] {
        d->pxy = px->data();
        if (!d->lugar || d->listas.load()) {
            d->lugar.reset();
            return std::size_t{0};
        }
        const bool hechos = d->lxy != nullptr;
        if (!hechos) {
            d->lxy = vlm::bloque_grande<vlm::Pixel_XY>(d->lugar->np + 1, Teselas_Planta.Paginas_Grandes);
            d->lxy[0] = {0, 0};
        }
        d->pxy = d->lxy.get();
        return hechos ? std::size_t{0} : d->lugar->np;
    }, [d, px](std::size_t a, std::size_t b) {
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            const std::int32_t* viejo = d->lugar->viejo.get();
            const std::size_t fin = a + j + 1, n = px->size();
            for (std::size_t c = a + i + 1; c < fin; ++c) {
                if (c + Adelanto_Pixeles < fin) {
                    const auto u = static_cast<std::size_t>(static_cast<std::uint32_t>(viejo[c + Adelanto_Pixeles]));
                    if (u < n) __builtin_prefetch(px->data() + u);
                }
                const auto v = static_cast<std::size_t>(static_cast<std::uint32_t>(viejo[c]));
                d->lxy[c] = v < n ? (*px)[v] : vlm::Pixel_XY{0, 0};
            }
        });
    });
    // At most 64 MB of them (a picture's worth each), each from a huge page's boundary and
    // zeroed through by the first range to take it, on its own thread (here, one after another,
    // they held the pass back): the pass finding its pages fresh, a thread drawing a column down
    // every one of them, took a third longer.
    constexpr std::size_t Propios_Bytes = std::size_t{64} << 20;
    r->Paso([d] {
        const std::size_t px_n = d->cubiertos->size();
        if (!d->listas.load() && px_n > 0) {
            d->n_propios = std::min(static_cast<std::size_t>(std::max(Hilos_Teselas(), 1)), Propios_Bytes / px_n);
            d->propios.reset(new Datos::Propio[d->n_propios]);
            const std::size_t bytes = (px_n + vlm::kPaginaGrande - 1) / vlm::kPaginaGrande * vlm::kPaginaGrande;
            for (std::size_t i = 0; i < d->n_propios; ++i)
                d->propios[i].p.reset(static_cast<std::uint8_t*>(std::aligned_alloc(vlm::kPaginaGrande, bytes)));
        }
        return static_cast<std::size_t>(Triangulos_Validos().nt + 1);
    }, [d, px, pequeño, adelanta, arreglos, tramo, Wi, Hi](std::size_t a, std::size_t b) {
        if (d->listas.load(std::memory_order_relaxed)) return;
        if (a == 0) {
            // A few spread over the model first: a view near enough for the lists finds out
            // at once instead of after the triangles beyond it.
            const auto R = arreglos();
            const std::size_t np = std::min(static_cast<std::size_t>(std::max<std::int32_t>(R.np, 0)), px->size() - 1);
            bool malo = false;
            Triangulo_Pixeles q;
            Lados_Pequeños l;
            std::size_t grandes = 0, vistos = 0;
            for (std::size_t k = 0; k < static_cast<std::size_t>(R.nt + 1); k += Muestra_Paso) {
                const int clase = pequeño(R, np, k, malo, q, l);
                vistos += clase != 0;
                if (clase == 2 && ++grandes * Muestra_Paso > Grandes_Max) break;
            }
            // A share told by enough of them (a small model takes the pixels' way whatever).
            if (grandes * Muestra_Paso > Grandes_Max || (vistos >= 64 && 8 * grandes > vistos)) {
                d->listas.store(true, std::memory_order_relaxed);
                return;
            }
            d->cuenta.store(grandes > 0, std::memory_order_relaxed);
        }
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            const auto [R, np, fin] = tramo(a + j, ~std::size_t{0});
            bool malo = false;
            std::vector<std::uint32_t> suyos;  // those whose sides depend on who draws them
            Triangulo_Pixeles q;
            Lados_Pequeños l;
            const bool cuenta = d->cuenta.load(std::memory_order_relaxed);
            Datos::Propio* propio = nullptr;
            for (std::size_t x = 0; x < d->n_propios && !propio; ++x)
                if (d->propios[x].p && !d->propios[x].ocupado.exchange(true, std::memory_order_acquire)) propio = &d->propios[x];
            std::uint8_t* const pixeles = propio ? propio->p.get() : d->cubiertos->data();
            if (propio && !propio->limpio) {
                std::memset(pixeles, 0, d->cubiertos->size());
                propio->limpio = true;
            }
            if (propio) propio->usado.store(true, std::memory_order_relaxed);
            for (std::size_t k = a + i; k < fin; ++k) {
                if ((k & 4095) == 0 && d->listas.load(std::memory_order_relaxed)) break;
                adelanta(R, np, k, fin, d->lugar != nullptr);
                const int clase = pequeño(R, np, k, malo, q, l);
                // Called by name, not through a pointer: the counting is then made part of the loop.
                if (clase == 1) {
                    if (cuenta) Cuenta_Lados(pixeles, Wi, Hi, l);
                    else Cubre_Lados(pixeles, Wi, Hi, l);
                } else if (clase == 3) suyos.push_back(static_cast<std::uint32_t>(k));
                else if (clase == 2) {
                    suyos.push_back(static_cast<std::uint32_t>(k));
                    if (d->n_grandes.fetch_add(1, std::memory_order_relaxed) + 1 > Grandes_Max) {
                        d->listas.store(true, std::memory_order_relaxed);
                        break;
                    }
                }
            }
            if (propio) propio->ocupado.store(false, std::memory_order_release);
            if (malo) d->malos.store(true, std::memory_order_relaxed);
            if (!suyos.empty()) {
                const std::lock_guard<std::mutex> cierre(d->cierre);
                d->segun_quien.insert(d->segun_quien.end(), suyos.begin(), suyos.end());
            }
        });
    });
    // Joined by rows: a pixel's counts added up to the top (covered: once). The pictures go
    // with the rest, handed back aside.
    r->Paso([d, Hi] { return d->propios ? static_cast<std::size_t>(Hi) : std::size_t{0}; }, [d, Wi](std::size_t a, std::size_t b) {
        if (d->listas.load(std::memory_order_relaxed)) return;
        const auto w = static_cast<std::size_t>(Wi);
        const bool cuenta = d->cuenta.load(std::memory_order_relaxed);
        std::vector<const std::uint8_t*> usados;
        for (std::size_t x = 0; x < d->n_propios; ++x)
            if (d->propios[x].usado.load(std::memory_order_relaxed)) usados.push_back(d->propios[x].p.get());
        if (usados.empty()) return;
        En_Trozos(b - a, std::min(b - a, Trozos_de((b - a) * w)), [&](std::size_t i, std::size_t j, std::size_t) {
            std::vector<std::uint16_t> suma(w);
            for (std::size_t y = a + i; y < a + j; ++y) {
                std::uint8_t* const c = d->cubiertos->data() + y * w;
                for (std::size_t x = 0; x < w; ++x) suma[x] = c[x];
                for (const std::uint8_t* u : usados)
                    for (std::size_t x = 0; x < w; ++x) suma[x] = static_cast<std::uint16_t>(suma[x] + u[y * w + x]);
                for (std::size_t x = 0; x < w; ++x)
                    c[x] = static_cast<std::uint8_t>(cuenta ? std::min<unsigned>(suma[x], Tope_Cuenta_Lados) : suma[x] > 0);
            }
        });
    });
    // Their corners marked.
    r->Paso([d] {
        if (d->listas.load() || d->segun_quien.empty()) return std::size_t{0};
        // Too many of them: the lists are quicker than sorting their sides at once here.
        if (d->segun_quien.size() > Grandes_Max) {
            d->listas = true;
            return std::size_t{0};
        }
        const std::size_t np = static_cast<std::size_t>(std::max<std::int32_t>(Triangulos_Validos().np, 0));
        // Fresh pages first written on the threads.
        vlm::llena_en_hilos(d->marcados, std::max(np, d->lugar ? d->lugar->np : 0) + 2, std::uint8_t{0}, Hilos_Teselas());
        vlm::llena_en_hilos(d->sobre, d->cubiertos->size(), 0u, Hilos_Teselas());
        return std::size_t{1};
    }, [d, px, arreglos](std::size_t, std::size_t) {
        const std::size_t n = d->segun_quien.size();
        En_Trozos(n, Trozos_de(n), [&](std::size_t i, std::size_t j, std::size_t) {
            const auto R = arreglos();
            const std::size_t np = std::min(static_cast<std::size_t>(std::max<std::int32_t>(R.np, 0)), px->size() - 1);
            for (std::size_t x = i; x < j; ++x) {
                const std::uint32_t k = d->segun_quien[x];
                if (static_cast<std::int32_t>(k) > R.nt) continue;
                std::size_t v[3];
                bool malo = false;
                if (!d->esquinas_de(R, np, k, v, malo)) continue;
                for (const std::size_t c : v)
                    if (c < d->marcados.size()) std::atomic_ref<std::uint8_t>(d->marcados[c]).store(1, std::memory_order_relaxed);
            }
        });
    });
    // The triangles with two corners marked: a side between marked corners set aside with its
    // place in the triangles' order. Where a small one covered it in the first pass (and no
    // other side of its own), its pixels are counted.
    r->Paso([d] {
        return d->listas.load() || d->segun_quien.empty() ? std::size_t{0}
                                                           : static_cast<std::size_t>(Triangulos_Validos().nt + 1);
    }, [d, pequeño, tramo, Wi, Hi](std::size_t a, std::size_t b) {
        if (d->listas.load(std::memory_order_relaxed)) return;
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            const auto [R, np, fin] = tramo(a + j, d->marcados.size() - 1);
            const std::uint8_t* marcados = d->marcados.data();
            const std::size_t n_marcas = d->marcados.size();
            const Esquinas_Lugar* L = d->lugar.get();
            bool malo = false, sucio = false;
            std::vector<Datos::Aparte> mios;
            Triangulo_Pixeles q;
            Lados_Pequeños l;
            for (std::size_t k = a + i; k < fin; ++k) {
                if ((k & 4095) == 0 && d->listas.load(std::memory_order_relaxed)) break;
                // By the numbers kept, the marks tell before the corners are read from the drawing:
                // the first pass checked them all against it.
                if (L && k < L->nt) {
                    const std::uint32_t* c = L->c.get() + 3 * k;
                    if (c[0] < n_marcas && c[1] < n_marcas && c[2] < n_marcas &&
                        marcados[c[0]] + marcados[c[1]] + marcados[c[2]] < 2)
                        continue;
                }
                std::size_t v[3];
                if (!d->esquinas_de(R, np, k, v, malo) || marcados[v[0]] + marcados[v[1]] + marcados[v[2]] < 2) continue;
                const int clase = pequeño(R, np, k, malo, q, l);
                if (clase == 0) continue;
                const int marcas = marcados[q.v[0]] + marcados[q.v[1]] + marcados[q.v[2]];
                // A large one whose corners were not marked: the drawing changed since the first pass.
                if (clase == 2 && marcas < 3) {
                    d->listas.store(true, std::memory_order_relaxed);
                    break;
                }
                // The first pass's pixels of this one (in its box) that none of its sides kept drew
                // (Lados_Pequeños: pixel (x + i - 1, y + j - 1) is bit 7 j + i).
                constexpr int Fila_Bits = 7;
                std::uint64_t solo_aparte = clase == 1 ? l.bits : 0;
                const std::int32_t bx = l.x, by = l.y;
                for (int e = 0; e < 3; ++e) {
                    const int f = (e + 1) % 3;
                    if (!marcados[q.v[e]] || !marcados[q.v[f]]) {
                        Lados_Pequeños s;
                        if (clase == 1 && Segmento_Pequeño_de(q.x[e], q.y[e], q.x[f], q.y[f], s))
                            solo_aparte &= ~(s.bits << ((s.y - by) * Fila_Bits + (s.x - bx)));
                        continue;
                    }
                    const std::uint64_t clave = (std::uint64_t{std::min(q.v[e], q.v[f])} << 32) | std::max(q.v[e], q.v[f]);
                    mios.push_back({clave, static_cast<std::uint32_t>(k * 4 + static_cast<std::size_t>(e)),
                                    {q.x[0], q.x[1], q.x[2]}, {q.y[0], q.y[1], q.y[2]}, 0});
                }
                for (std::uint64_t bits = solo_aparte; bits; bits &= bits - 1) {
                    const int n = std::countr_zero(bits);
                    const std::int32_t x = bx + n % Fila_Bits - 1, y = by + n / Fila_Bits - 1;
                    if (x < 0 || y < 0 || x >= Wi || y >= Hi) continue;
                    std::atomic_ref<std::uint32_t>(d->sobre[static_cast<std::size_t>(y) * static_cast<std::size_t>(Wi) +
                                                             static_cast<std::size_t>(x)])
                        .fetch_add(1, std::memory_order_relaxed);
                    sucio = true;
                }
            }
            if (malo) d->malos.store(true, std::memory_order_relaxed);
            if (sucio) d->hay_sucios.store(true, std::memory_order_relaxed);
            if (!mios.empty()) {
                const std::lock_guard<std::mutex> cierre(d->cierre);
                d->aparte.push_back(std::move(mios));
            }
        });
    });
    // A pixel covered no more often than for sides set aside is uncovered (a count the first
    // pass lost leaves one more of them so), and the places within reach of a small triangle
    // covering it from its first corner (its pixels lie within 5 of every corner each way) are
    // found: each row's reach along it first, then the rows' reach down and up. Without
    // Repaso_Cercano every pixel is uncovered and every triangle within reach.
    constexpr int Alcance = 5;
    const auto repasa = [d] {
        return !d->listas.load() && !d->segun_quien.empty() && (d->hay_sucios.load() || !Teselas_Planta.Repaso_Cercano);
    };
    r->Paso([d, repasa, Hi] {
        if (!repasa()) return std::size_t{0};
        d->en_fila.assign(d->cubiertos->size(), 0);
        d->cerca.resize(d->cubiertos->size());
        return static_cast<std::size_t>(Hi);
    }, [d, Wi](std::size_t a, std::size_t b) {
        const bool todo = !Teselas_Planta.Repaso_Cercano;
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            const auto w = static_cast<std::size_t>(Wi);
            for (std::size_t y = a + i; y < a + j; ++y) {
                std::uint8_t* cubierto = d->cubiertos->data() + y * w;
                const std::uint32_t* sobre = d->sobre.data() + y * w;
                std::uint8_t* fila = d->en_fila.data() + y * w;
                if (todo) {
                    std::fill(cubierto, cubierto + w, std::uint8_t{0});
                    std::fill(fila, fila + w, std::uint8_t{1});
                    continue;
                }
                for (std::size_t x = 0; x < w; ++x) {
                    if (!sobre[x] || cubierto[x] > sobre[x]) continue;
                    cubierto[x] = 0;
                    const std::size_t desde = x >= Alcance ? x - Alcance : 0, hasta = std::min(w, x + Alcance + 1);
                    std::fill(fila + desde, fila + hasta, std::uint8_t{1});
                }
            }
        });
    });
    r->Paso([repasa, Hi] { return repasa() ? static_cast<std::size_t>(Hi) : std::size_t{0}; },
            [d, Wi, Hi](std::size_t a, std::size_t b) {
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            const auto w = static_cast<std::size_t>(Wi);
            for (std::size_t y = a + i; y < a + j; ++y) {
                std::uint8_t* cerca = d->cerca.data() + y * w;
                std::fill(cerca, cerca + w, std::uint8_t{0});
                const std::size_t desde = y >= Alcance ? y - Alcance : 0,
                                  hasta = std::min(static_cast<std::size_t>(Hi), y + Alcance + 1);
                for (std::size_t z = desde; z < hasta; ++z) {
                    const std::uint8_t* fila = d->en_fila.data() + z * w;
                    for (std::size_t x = 0; x < w; ++x) cerca[x] |= fila[x];
                }
            }
        });
    });
    // The small triangles whose first corner is within reach: their sides' pixels again, but
    // for the sides set aside.
    r->Paso([d, repasa] { return repasa() ? static_cast<std::size_t>(Triangulos_Validos().nt + 1) : std::size_t{0}; },
            [d, pequeño, adelanta, tramo, Wi, Hi](std::size_t a, std::size_t b) {
        if (d->listas.load(std::memory_order_relaxed)) return;
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            const auto [R, np, fin] = tramo(a + j, d->marcados.size() - 1);
            const std::uint8_t* cerca = d->cerca.data();
            const std::uint8_t* marcados = d->marcados.data();
            const Esquinas_Lugar* L = d->lugar.get();
            bool malo = false;
            Triangulo_Pixeles q;
            Lados_Pequeños l;
            for (std::size_t k = a + i; k < fin; ++k) {
                if ((k & 4095) == 0 && d->listas.load(std::memory_order_relaxed)) break;
                adelanta(R, np, k, fin, L != nullptr);
                // Its first corner, by the number its pixels are read by; one that cannot be
                // read so is looked at whole.
                const std::size_t c = L ? (k < L->nt ? L->c[3 * k] : 0) : static_cast<std::uint32_t>(R.v1[k]);
                if (c >= 1 && c <= (L ? L->np : np)) {
                    const auto [x, y] = d->pxy[c];
                    // Outside the picture: no small triangle.
                    if (x < 0 || y < 0 || x >= Wi || y >= Hi) continue;
                    if (!cerca[static_cast<std::size_t>(y) * static_cast<std::size_t>(Wi) + static_cast<std::size_t>(x)]) continue;
                }
                if (pequeño(R, np, k, malo, q, l) != 1) continue;
                if (marcados[q.v[0]] + marcados[q.v[1]] + marcados[q.v[2]] < 2) {
                    Cubre_Lados(d->cubiertos->data(), Wi, Hi, l);
                    continue;
                }
                for (int e = 0; e < 3; ++e) {
                    const int f = (e + 1) % 3;
                    if ((!marcados[q.v[e]] || !marcados[q.v[f]]) && Segmento_Pequeño_de(q.x[e], q.y[e], q.x[f], q.y[f], l))
                        Cubre_Lados(d->cubiertos->data(), Wi, Hi, l);
                }
            }
            if (malo) d->malos.store(true, std::memory_order_relaxed);
        });
    });
    // Of the sides set aside, each one's first: a triangle first for its three draws its closed
    // outline, the others their sides alone. On the threads: the sides filed by their lower
    // corner in ranges, each range sorted and its firsts marked at their places as handed over,
    // where each triangle's lie together in the triangles' order: read there, and drawn.
    r->Paso([d] { return d->listas.load() || d->aparte.empty() ? std::size_t{0} : std::size_t{1}; },
            [d, Wi, Hi](std::size_t, std::size_t) {
        using Aparte = Datos::Aparte;
        const std::size_t P = d->aparte.size();
        std::vector<std::size_t> base(P + 1, 0);
        for (std::size_t p = 0; p < P; ++p) base[p + 1] = base[p] + d->aparte[p].size();
        const std::size_t n = base[P];
        En_Trozos(P, std::min(P, Trozos_de(n)), [&](std::size_t i, std::size_t j, std::size_t) {
            for (std::size_t p = i; p < j; ++p)
                for (std::size_t k = 0; k < d->aparte[p].size(); ++k) d->aparte[p][k].sitio = static_cast<std::uint32_t>(base[p] + k);
        });
        const std::size_t T = std::max<std::size_t>(1, std::min<std::size_t>(n, 8 * static_cast<std::size_t>(Hilos_Teselas())));
        std::vector<std::size_t> desde;
        auto A = en_rangos(
            d->aparte, T, [](const Aparte& x) { return x.clave >> 32; },
            [](const Aparte& p, const Aparte& q) { return p.clave != q.clave ? p.clave < q.clave : p.orden < q.orden; },
            desde);
        // A side's entries share its range: its first is the first there.
        std::unique_ptr<std::uint8_t[]> es_primero(new std::uint8_t[n]());
        En_Trozos(T, T, [&](std::size_t i, std::size_t j, std::size_t) {
            for (std::size_t t = i; t < j; ++t)
                for (std::size_t k = desde[t]; k < desde[t + 1]; ++k)
                    if (k == desde[t] || A[k].clave != A[k - 1].clave) es_primero[A[k].sitio] = 1;
        });
        vlm::suelta_aparte(std::shared_ptr<const void>(std::move(A)));  // tens of MB: unmapped off the steps
        const std::size_t G = std::max<std::size_t>(1, std::min(P, T));
        std::vector<std::vector<Contorno_Teselas>> contornos(G);
        std::vector<std::vector<Segmento_Teselas>> lados(G);
        En_Trozos(P, G, [&](std::size_t pi, std::size_t pj, std::size_t t) {
            Lados_Pequeños l;
            for (std::size_t pz = pi; pz < pj; ++pz) {
                const std::vector<Aparte>& v = d->aparte[pz];
                const std::uint8_t* suyo = es_primero.get() + base[pz];
                for (std::size_t i = 0; i < v.size();) {
                    std::size_t j = i, firsts = 0;
                    for (; j < v.size() && v[j].orden / 4 == v[i].orden / 4; ++j) firsts += suyo[j];
                    const Aparte& p = v[i];
                    // Within the picture and small, to the pixels; else as the segments' painter draws it.
                    const auto dentro = [&] {
                        for (int e = 0; e < 3; ++e)
                            if (p.x[e] < 0 || p.y[e] < 0 || p.x[e] >= Wi || p.y[e] >= Hi) return false;
                        return true;
                    }();
                    if (firsts == 3) {
                        if (dentro && Contorno_Pequeño_de(p.x, p.y, l)) Cubre_Lados(d->cubiertos->data(), Wi, Hi, l);
                        else contornos[t].push_back({{p.x[0], p.x[1], p.x[2]}, {p.y[0], p.y[1], p.y[2]}});
                    } else {
                        for (std::size_t k = i; k < j; ++k) {
                            if (!suyo[k]) continue;
                            const auto e = static_cast<int>(v[k].orden % 4), f = (e + 1) % 3;
                            if (dentro && Segmento_Pequeño_de(p.x[e], p.y[e], p.x[f], p.y[f], l))
                                Cubre_Lados(d->cubiertos->data(), Wi, Hi, l);
                            else
                                lados[t].push_back({p.x[e], p.y[e], p.x[f], p.y[f]});
                        }
                    }
                    i = j;
                }
            }
        });
        vlm::suelta_aparte(std::make_shared<std::vector<std::vector<Aparte>>>(std::move(d->aparte)));
        for (std::size_t t = 0; t < G; ++t) {
            d->contornos_grandes.insert(d->contornos_grandes.end(), contornos[t].begin(), contornos[t].end());
            d->lados_grandes.insert(d->lados_grandes.end(), lados[t].begin(), lados[t].end());
        }
    });
    r->Paso([d] {
        if (!d->listas.load()) return std::size_t{0};
        // What the pixels took is drawn again with the rest.
        std::fill(d->cubiertos->begin(), d->cubiertos->end(), std::uint8_t{0});
        d->n_inicio = static_cast<std::size_t>(std::max<std::int32_t>(Triangulos_Validos().np, 0)) + 2;
        d->inicio.reset(new std::int32_t[d->n_inicio]);
        return d->n_inicio;
    }, [d](std::size_t a, std::size_t b) {
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            std::fill(d->inicio.get() + a + i, d->inicio.get() + a + j, 0);
        });
    });
    // The visible triangles, each side counted at its lower vertex.
    r->Paso([d] {
        if (!d->listas.load()) return std::size_t{0};
        d->n_visible = static_cast<std::size_t>(Triangulos_Validos().nt + 1);
        d->visible.reset(new std::uint8_t[d->n_visible]);
        for (auto& s : d->suyo) s.reset(new std::uint8_t[d->n_visible]);
        return d->n_visible;
    }, [d, px, W, H, bajo, esquinas, arreglos](std::size_t a, std::size_t b) {
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            const auto R = arreglos();
            const std::size_t np = std::min({static_cast<std::size_t>(std::max<std::int32_t>(R.np, 0)),
                                             d->n_inicio - 2, px->size() - 1});
            const std::size_t fin = std::min(a + j, static_cast<std::size_t>(R.nt + 1));
            std::fill(d->visible.get() + a + i, d->visible.get() + a + j, std::uint8_t{0});
            bool malo = false;
            // Three triangles at once: the pixels asked for one, the one asked before that
            // tested and its counters asked for when visible (a locked add that misses holds
            // the loads after it), the one before that counted.
            constexpr std::size_t A = Adelanto_Pixeles;
            const std::size_t ini = a + i;
            for (std::size_t k = ini; k < fin + A; ++k) {
                if (k + A < fin) {
                    std::size_t w[3];
                    esquinas(R, k + A, w);
                    for (const std::size_t q : w)
                        if (q <= np) __builtin_prefetch(px->data() + q);
                }
                if (k >= ini + A && d->visible[k - A]) {
                    std::size_t v[3];
                    esquinas(R, k - A, v);
                    for (int e = 0; e < 3; ++e)
                        std::atomic_ref<std::int32_t>(d->inicio[bajo(v, e) + 1]).fetch_add(1, std::memory_order_relaxed);
                }
                if (k >= fin) continue;
                std::size_t v[3];
                esquinas(R, k, v);
                if (v[0] < 1 || v[0] > np || v[1] < 1 || v[1] > np || v[2] < 1 || v[2] > np) {
                    malo = true;
                    continue;
                }
                gdi::POINTAPI P[3];
                for (int e = 0; e < 3; ++e) P[e] = {(*px)[v[e]].x, (*px)[v[e]].y};
                auto todos = [&](auto f) { return f(P[0]) && f(P[1]) && f(P[2]); };
                if (todos([](const gdi::POINTAPI& p) { return p.x < -50; }) ||
                    todos([&](const gdi::POINTAPI& p) { return p.x > W; }) ||
                    todos([](const gdi::POINTAPI& p) { return p.y < -50; }) ||
                    todos([&](const gdi::POINTAPI& p) { return p.y > H; }) ||
                    fuera_de_caja(static_cast<std::int32_t>(k)))
                    continue;
                d->visible[k] = 1;
                for (int e = 0; e < 3; ++e) __builtin_prefetch(d->inicio.get() + bajo(v, e) + 1, 1);
            }
            if (malo) d->malos.store(true, std::memory_order_relaxed);
        });
    });
    // Summed in slices taken in order, each going on from the one before.
    r->Paso([d] { return d->n_inicio; }, [d](std::size_t a, std::size_t b) {
        for (std::size_t q = std::max<std::size_t>(a, 1); q < b; ++q) d->inicio[q] += d->inicio[q - 1];
        if (b < d->n_inicio) return;
        d->n_lista = static_cast<std::size_t>(d->inicio[b - 1]);
        d->lista.reset(new Lado[d->n_lista]);
    });
    // Each visible triangle's sides in their lower vertices' lists (`inicio` moves on as they fill).
    r->Paso([d] { return d->n_visible; }, [d, bajo, alto, esquinas, arreglos](std::size_t a, std::size_t b) {
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            // Bounded by the arrays as they stand: the drawing may have changed since the count.
            const auto R = arreglos();
            const std::size_t fin = std::min(a + j, static_cast<std::size_t>(R.nt + 1));
            // Three triangles at once: the counters asked for one, the places taken for the
            // one before and asked for, the one before that written. A locked add waits for
            // the stores before it and a miss there for the loads after it: both find their
            // lines at hand.
            constexpr std::size_t A = Adelanto_Pixeles;
            constexpr std::size_t Ninguno = ~std::size_t{0};
            std::size_t sitio[2 * A][3];  // by triangle, taken A before written
            const std::size_t ini = a + i;
            for (std::size_t k = ini; k < fin + 2 * A; ++k) {
                if (k < fin && d->visible[k]) {
                    std::size_t w[3];
                    esquinas(R, k, w);
                    for (int e = 0; e < 3; ++e)
                        if (const std::size_t q = bajo(w, e); q + 1 < d->n_inicio)
                            __builtin_prefetch(d->inicio.get() + q, 1);
                }
                if (const std::size_t t = k - A; k >= ini + A && t < fin && d->visible[t]) {
                    std::size_t w[3];
                    esquinas(R, t, w);
                    for (int e = 0; e < 3; ++e) {
                        std::size_t& en = sitio[t % (2 * A)][e];
                        en = Ninguno;
                        const std::size_t q = bajo(w, e);
                        if (q + 1 >= d->n_inicio) continue;
                        const auto x = std::atomic_ref<std::int32_t>(d->inicio[q]).fetch_add(1, std::memory_order_relaxed);
                        if (x < 0 || static_cast<std::size_t>(x) >= d->n_lista) continue;
                        en = static_cast<std::size_t>(x);
                        __builtin_prefetch(d->lista.get() + en, 1);
                    }
                }
                if (const std::size_t t = k - 2 * A; k >= ini + 2 * A && t < fin && d->visible[t]) {
                    // Cleared here, for the visible triangles alone: a window's few leave the rest untouched.
                    for (auto& s : d->suyo) s[t] = 0;
                    std::size_t v[3];
                    esquinas(R, t, v);
                    for (std::uint32_t e = 0; e < 3; ++e)
                        if (const std::size_t en = sitio[t % (2 * A)][e]; en != Ninguno)
                            d->lista[en] = {static_cast<std::int32_t>(alto(v, static_cast<int>(e))),
                                            static_cast<std::uint32_t>(t) * 4 + e};
                }
            }
        });
    });
    // Each vertex's list in turn: of the sides to one same vertex, the first in the
    // triangles' order is drawn (a triangle's own repeated side by its first).
    r->Paso([d] { return d->n_inicio > 0 ? d->n_inicio - 1 : 0; }, [d](std::size_t a, std::size_t b) {
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            for (std::size_t q = std::max<std::size_t>(a + i, 1); q < a + j; ++q) {
                const auto desde = static_cast<std::size_t>(std::max(d->inicio[q - 1], 0));
                const std::size_t hasta = std::min(static_cast<std::size_t>(std::max(d->inicio[q], 0)), d->n_lista);
                for (std::size_t x = desde; x < hasta; ++x) {
                    const Lado l = d->lista[x];
                    bool primero = true;
                    for (std::size_t y = desde; y < hasta && primero; ++y)
                        primero = !(d->lista[y].otro == l.otro && d->lista[y].orden < l.orden);
                    // Bounded: a drawing cut down since the count leaves places unwritten.
                    const std::size_t k = l.orden / 4, e = l.orden % 4;
                    if (primero && k < d->n_visible && e < 3) d->suyo[e][k] = 1;
                }
            }
        });
    });
    // The lists are done with: their pages given back on the workers, in slices, so that
    // freeing them at the end does not hold the interface thread while the system unmaps them.
    r->Paso([d] { return d->n_lista * sizeof(Lado) / Pagina; }, [d](std::size_t a, std::size_t b) {
        const auto base = (reinterpret_cast<std::uintptr_t>(d->lista.get()) + Pagina - 1) / Pagina * Pagina;
        const auto fin = (reinterpret_cast<std::uintptr_t>(d->lista.get() + d->n_lista)) / Pagina * Pagina;
        En_Trozos(b - a, Trozos_de(b - a), [&](std::size_t i, std::size_t j, std::size_t) {
            const std::uintptr_t desde = base + (a + i) * Pagina, hasta = std::min(base + (a + j) * Pagina, fin);
            if (hasta > desde) ::madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_DONTNEED);
        });
        if (b * Pagina >= d->n_lista * sizeof(Lado)) d->lista.reset(), d->inicio.reset();
    });
    auto S = std::make_shared<Segmentos_Teselas>();
    S->cubiertos = d->cubiertos;
    // The lists: every visible triangle's sides drawn by it; else the large ones' alone.
    S->cuantos = [d] {
        return d->listas.load() ? d->n_visible : d->contornos_grandes.size() + d->lados_grandes.size();
    };
    S->recoge_contornos = [d, px, esquinas, arreglos](std::size_t a, std::size_t b,
                                                      std::vector<Segmento_Teselas>& salida,
                                                      std::vector<Contorno_Teselas>& contornos) {
        if (!d->listas.load()) {
            const std::size_t nc = d->contornos_grandes.size(), nl = d->lados_grandes.size();
            for (std::size_t k = a; k < std::min(b, nc); ++k) contornos.push_back(d->contornos_grandes[k]);
            for (std::size_t k = std::max(a, nc); k < std::min(b, nc + nl); ++k) salida.push_back(d->lados_grandes[k - nc]);
            return;
        }
        const auto R = arreglos();
        const std::size_t fin = std::min({b, d->n_visible, static_cast<std::size_t>(std::max<std::int32_t>(R.nt + 1, 0))});
        const auto cabe = [&](std::size_t p) { return p >= 1 && p + 1 < d->n_inicio && p < px->size(); };
        for (std::size_t k = a; k < fin; ++k) {
            if (k + Adelanto_Pixeles < fin && d->visible[k + Adelanto_Pixeles]) {
                std::size_t w[3];
                esquinas(R, k + Adelanto_Pixeles, w);
                for (const std::size_t q : w)
                    if (cabe(q)) __builtin_prefetch(px->data() + q);
            }
            if (!d->visible[k]) continue;
            std::size_t v[3];
            esquinas(R, k, v);
            if (!cabe(v[0]) || !cabe(v[1]) || !cabe(v[2])) continue;
            const unsigned suyos = d->suyo[0][k] | d->suyo[1][k] << 1 | d->suyo[2][k] << 2;
            std::int32_t x[3], y[3];
            for (int e = 0; e < 3; ++e) {
                x[e] = (*px)[v[e]].x;
                y[e] = (*px)[v[e]].y;
            }
            if (suyos == 7) {
                contornos.push_back({{x[0], x[1], x[2]}, {y[0], y[1], y[2]}});
                continue;
            }
            for (int e = 0; e < 3; ++e)
                if (suyos & (1u << e)) salida.push_back({x[e], y[e], x[(e + 1) % 3], y[(e + 1) % 3]});
        }
    };
    Pinta_Segmentos_en_Teselas(m.caja, S, color, "", std::move(r));
    // What the loop would have marked for the repair.
    if (d->malos.load() || Dibujo_Actual.Tr.NoTri > Triangulos_Validos().nt) Marca_Pon(Marca_MDT);
    Etiqueta_Estado(0, "");
    Progreso_Oculta();
    m.caja.Refresh();
    S.reset();  // its hold on the pixels dropped here, the lists handed back aside
    vlm::suelta_aparte(std::move(d));
}

}  // namespace

void Dibuja_Triangulos_Lineas(gdi::Superficie& caja, std::int16_t Modo) {
    auto& Mdt = Dibujo_Actual.Tri;
    const auto& T = Dibujo_Actual.Tr;
    if (Mdt.DibujarTrianulos == 0 || T.NoTri < 0) return;
    if (Modo != 0 && Modo != 2) Modo = 1;
    Marco m(caja);
    gdi::Lote_Superficie lote(caja);
    caja.DrawWidth = 1;
    const std::int32_t color = vlm::Color_Triangulos_Mostrado(Mdt);
    caja.ForeColor = Modo == 2 ? caja.BackColor : color;
    caja.DrawStyle = gdi::PS_SOLID;
    caja.DrawMode = gdi::vbCopyPen;

    // The tiles number a side as its triangle times 4 in 32 bits.
    if (Modo == 0 && !m.pdf && T.NoTri + 1 >= Teselas_Planta.Umbral && T.NoTri < (std::int32_t{1} << 30) &&
        !Teselas_Ocupadas() && gdi::Imagen_de(caja)) {
        aristas_en_teselas(m, caja.ForeColor);
        caja.DrawWidth = 1;
        return;
    }

    // The triangles to draw, in order; the list modes end at the first index
    // that is not a triangle.
    std::vector<std::int32_t> tris;
    bool completa = true;
    if (Modo == 0) {
        tris.reserve(static_cast<std::size_t>(T.NoTri) + 1);
        for (std::int32_t t = 0; t <= T.NoTri; ++t) tris.push_back(t);
    } else {
        const auto& S = Triangulos_Vista;
        for (std::int32_t j = 1; j <= S.Tri_Lista_N && j <= S.Tri_Lista.UBound(); ++j)
            tris.push_back(S.Tri_Lista[static_cast<std::size_t>(j)]);
    }
    // Each visible triangle's three edges as point pairs; an edge shared by
    // two triangles keeps only its first triangle, so it is stroked once.
    struct Arista {
        std::uint64_t clave;
        std::uint32_t orden;  // position in tris * 4 + edge (0..2)
    };
    std::vector<Arista> aristas;
    aristas.reserve(tris.size() * 3);
    std::vector<std::uint8_t> dibuja(tris.size(), 0);  // bit e: edge e of the triangle is stroked
    for (std::size_t i = 0; i < tris.size(); ++i) {
        const std::int32_t t = tris[i];
        bool malo = false;
        if (Triangulo_Comprueba(t, &malo)) {
            tris.resize(i);
            completa = Modo == 0;
            break;
        }
        if (malo) continue;
        gdi::POINTAPI P[4];
        m.cuadrilatero(t, P);
        if (m.fuera(P) || fuera_de_caja(t)) continue;
        const auto k = static_cast<std::size_t>(t);
        const std::uint32_t v[3] = {static_cast<std::uint32_t>(T.V1[k]), static_cast<std::uint32_t>(T.V2[k]),
                                    static_cast<std::uint32_t>(T.V3[k])};
        for (std::uint32_t e = 0; e < 3; ++e) {
            const std::uint32_t a = v[e], b = v[(e + 1) % 3];
            const std::uint64_t clave = (std::uint64_t{std::min(a, b)} << 32) | std::max(a, b);
            aristas.push_back({clave, static_cast<std::uint32_t>(i * 4 + e)});
        }
    }
    std::sort(aristas.begin(), aristas.end(),
              [](const Arista& a, const Arista& b) { return a.clave != b.clave ? a.clave < b.clave : a.orden < b.orden; });
    for (std::size_t i = 0; i < aristas.size(); ++i)
        if (i == 0 || aristas[i].clave != aristas[i - 1].clave)
            dibuja[aristas[i].orden / 4] |= static_cast<std::uint8_t>(1u << (aristas[i].orden % 4));
    aristas.clear();
    aristas.shrink_to_fit();

    auto traza = [&](std::size_t i) {
        if (!dibuja[i]) return;
        gdi::POINTAPI P[4];
        m.cuadrilatero(tris[i], P);
        const std::uint8_t b = dibuja[i];
        if (b == 7) {
            caja.Polyline(P, 4);
            if (m.pdf) Api_Polilinea(Puntos_Salida(P, P + 4), 4, caja.ForeColor, caja.DrawWidth);
            return;
        }
        for (int e = 0; e < 3; ++e) {
            if (!(b & (1u << e))) continue;
            caja.Polyline(P + e, 2);
            if (m.pdf) Api_Polilinea(Puntos_Salida(P + e, P + e + 2), 2, caja.ForeColor, caja.DrawWidth);
        }
    };
    if (Modo == 0) {
        Reloj reloj;
        Etiqueta_Estado(0, "Dibujando Triángulos...");
        const std::int32_t d = Progreso_Barra(T.NoTri, 500);
        for (std::size_t i = 0; i < tris.size(); ++i) {
            const std::int32_t t = tris[i];
            if (t % d == 0) {
                if (reloj.ms() > 100) {
                    Progreso_Valor(t / d);
                    Etiqueta_Estado(1, "");
                    refresca_vista();
                    Atiende_Eventos();
                    reloj.Reinicia();
                }
                if (Aborto_Pedido()) break;
            }
            traza(i);
        }
        Etiqueta_Estado(0, "");
        Progreso_Oculta();
        caja.Refresh();
    } else {
        for (std::size_t i = 0; i < tris.size(); ++i) traza(i);
        if (completa) caja.Refresh();
    }
    caja.DrawWidth = 1;
    caja.DrawStyle = gdi::PS_SOLID;
    caja.DrawMode = gdi::vbCopyPen;
}

}  // namespace vlm::render
