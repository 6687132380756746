// The cross-sections between two terrain models as the user reaches them:
// command 4206 (with the volume) or 4221, the axis picked in the initial
// terrain's plan, both dialogs answered, through the installed program to the
// section drawings, the marks in both plans and the volume listing.
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/dos_mdt/volumen_2mdt.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/project/proyecto.h"
#include "app/services/proceso.h"
#include "app/shell/tests/programa_comun.h"
#include "app/terrain/edicion_triangulos.h"
#include "app/terrain/volumen_dos_mdt.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Perf/entorno.h"

namespace {

using Programa = Programa_Fixture;
using Respuesta = vlm::Servicio_Guionado::Respuesta_Prop;

// Lattice columns and rows of both models: sections at 0, 10 ... 40 fall
// between the columns.
constexpr double kXs[] = {-5, 5, 15, 25, 35, 45};
constexpr int kFilas = 5;  // y = 0, 10 ... 40
constexpr double kSube = 2;  // the final terrain: raised kSube from x = 25 on, ramping up from x = 15

// The final terrain's rise at x: the models share their triangles, so it
// is linear between the columns.
double subida(double x) { return std::clamp((x - 15) / 10, 0.0, 1.0) * kSube; }

struct Obra {
    std::int32_t inicial = 0, final_ = 0, eje = 0;
};

// Two models over one lattice of columns xs and rows y = 0, 10 ... 40, with
// the heights ini and fin, and the axis along y = y_eje from x = 0 to 40 in
// the initial terrain's plan, current.
Obra crea_obra(const std::vector<double>& xs, const std::function<double(double, double)>& ini,
               const std::function<double(double, double)>& fin, double y_eje) {
    Obra o;
    M_Añade_planta("Inicial", false);
    for (int j = 0; j < kFilas; ++j)
        for (double x : xs) Ptos_crea_uno_NXYZC("", x, 10.0 * j, ini(x, 10.0 * j), "", 0);
    const int nx = static_cast<int>(xs.size());
    auto n = [nx](int i, int j) { return 1 + i + nx * j; };
    for (int j = 0; j + 1 < kFilas; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            MDT_crear_triangulo(n(i, j), n(i + 1, j), n(i + 1, j + 1), true);
            MDT_crear_triangulo(n(i, j), n(i + 1, j + 1), n(i, j + 1), true);
        }
    Dibujo_Actual.Tri.DibujarTrianulos = 1;
    o.inicial = Dibujos.a;
    M_Añade_planta("Final", true);
    auto& pt = Dibujo_Actual.Pt;
    for (std::int32_t k = 1; k <= pt.nPtos; ++k) pt.z[k] = fin(pt.X[k], pt.Y[k]);
    o.final_ = Dibujos.a;
    vlm::Haz_y_Lee(o.inicial);
    Ptos_crea_uno_NXYZC("", 0, y_eje, 0, "", 0);
    Ptos_crea_uno_NXYZC("", 40, y_eje, 0, "", 0);
    auto& d = Dibujo_Actual;
    Poli_crea(2, 0);
    o.eje = d.Cn.NoPoli;
    d.Cn.Cn[o.eje].Ver[1] = d.Pt.nPtos - 1;
    d.Cn.Cn[o.eje].Ver[2] = d.Pt.nPtos;
    d.Pols.DibujaPol = 1;
    Haz_Dibujo_Actual();
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    Programa_Fixture::pinta();
    return o;
}

// The initial terrain (flat at 100), the final one raised by subida, and the
// axis along y = 22.
Obra crea_obra() {
    return crea_obra(std::vector<double>(std::begin(kXs), std::end(kXs)), [](double, double) { return 100.0; },
                     [](double x, double) { return 100 + subida(x); }, 22);
}

// Position of store drawing k in the dialog's list of plans.
std::int32_t posicion(std::int32_t k) {
    std::int32_t p = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        if (Dibujos.D[i].CLASE != "PLANTA" && !Dibujos.D[i].CLASE.empty()) continue;
        ++p;
        if (i == k) return p;
    }
    return 0;
}

Respuesta eleccion(const Obra& o) {
    Respuesta r;
    r.elegidos[2] = posicion(o.inicial);
    r.elegidos[3] = posicion(o.final_);
    return r;
}

Respuesta parametros() {
    Respuesta r;
    r.textos = {{3, "10"}, {4, "25"}, {5, "25"}, {6, "0"}, {8, "1"}};
    return r;
}

// Command `numero` run on the work's axis, picked at (20, 22), with the
// terrains of `o` chosen and the parameters above.
void a_dos_mdt(Programa_Fixture& f, const Obra& o, const char* numero) {
    f.guion.propiedades.push_back(eleccion(o));
    f.guion.propiedades.push_back(parametros());
    Programa_Fixture::orden(numero);
    clic(*f.w, 20, 22);
}

std::int32_t capa(const u_Velmora1& r, const std::string& nombre) {
    for (std::int32_t i = 1; i <= r.Cp.nocap; ++i)
        if (r.Cp.Capas[i].Nombre == nombre) return i;
    return 0;
}

std::int32_t textos_en(std::int32_t dibujo, std::int32_t c) {
    const auto e = vlm::Entidades_de(dibujo);
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= e.TeX.NoTex; ++i) n += e.TeX.TeX[i].CAP == c;
    return n;
}

// The entities and layers of store drawing k, as the command could change them.
struct Contenido {
    u_Puntos Pt;
    u_Conexiones Cn;
    u_Texto TeX;
    u_Triangulos Tr;
    std::vector<std::string> capas;  // by name: the layer panel settles their widths
    bool operator==(const Contenido&) const = default;
};
Contenido contenido(std::int32_t k) {
    Haz_Dibujo_Actual();
    const auto e = vlm::Entidades_de(k);
    Contenido c{e.Pt, e.Cn, e.TeX, e.Tr, {}};
    for (const auto& l : Dibujos.D[k].Cp.Capas) c.capas.push_back(l.Nombre);
    // The probe slot 0 that point searches write into is no content.
    if (c.Pt.X.UBound() >= 0 && c.Pt.Y.UBound() >= 0) c.Pt.X[0] = c.Pt.Y[0] = 0;
    return c;
}

TEST_F(Programa, VolumenDeDosMDTSacaLosPerfilesHastaElFinalDelEjeYElVolumen) {
    const Obra o = crea_obra();
    const std::int32_t n0 = Dibujos.N;
    const std::int32_t ptos_final = Dibujos.D[o.final_].Pt.nPtos;
    guion.propiedades.push_back(eleccion(o));
    guion.propiedades.push_back(parametros());
    orden("4206");
    ASSERT_EQ(vlm::ordenes::interaccion().Orden_Actual, "Volumen de dos MDT");
    clic(*w, 20, 22);
    ASSERT_EQ(guion.prop_pedidas.size(), 2u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Transversales a dos MDT:");
    EXPECT_EQ(guion.prop_pedidas[1].titulo, "Perfiles transversales a dos MDT:");

    // The longitudinal, five sections (the last at the axis end), the listing
    // and the sheet of the sections, current.
    ASSERT_EQ(Dibujos.N, n0 + 8);
    EXPECT_EQ(Dibujos.a, Dibujos.N);
    EXPECT_EQ(Dibujos.D[Dibujos.N].CLASE, "PLANOS");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 5);
    EXPECT_EQ(Dibujos.D[n0 + 1].Nombre, "Longitudinales");
    const std::vector<std::string> nombres = {"PK 0+000", "PK 0+010", "PK 0+020", "PK 0+030", "PK 0+040"};
    for (std::size_t k = 0; k < nombres.size(); ++k) {
        const u_Velmora1& s = Dibujos.D[n0 + 2 + static_cast<std::int32_t>(k)];
        SCOPED_TRACE(nombres[k]);
        EXPECT_EQ(s.CLASE, "PERFIL");
        EXPECT_EQ(s.Nombre, nombres[k]);
        EXPECT_DOUBLE_EQ(s.Cb.Pk, 10.0 * k);
        EXPECT_EQ(s.Cb.CLASE, 1);
        // The final terrain stands subida(x) above across the 40 m of the models.
        EXPECT_NEAR(s.Cb.Terraplen, 40 * subida(10.0 * k), 0.01);
        EXPECT_NEAR(s.Cb.Desmonte, 0, 0.01);
        EXPECT_GT(capa(s, "Terraplen"), 0);
        // The fill layer in the colour the parameters window preset and
        // stored for "Superficie terraplen" (cyan with fresh settings).
        if (capa(s, "Terraplen") > 0) {
            EXPECT_EQ(s.Cp.Capas[capa(s, "Terraplen")].Color, 16776960);
        }
    }
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Transv. Terreno", "Color Terraplen", std::string_view("")), "16776960");
    // The volume: 40 m across times the rise integrated along the axis.
    const u_Velmora1& doc = Dibujos.D[Dibujos.N - 1];
    EXPECT_EQ(doc.CLASE, "OTROS");
    const double exacto = 40 * (kSube * 10 / 2 + kSube * 15);
    const auto totales = doc.OT.rfind("Totales");
    ASSERT_NE(totales, std::string::npos);
    EXPECT_NEAR(S_Val(doc.OT.substr(totales + 56 + 15 + 3)), exacto, 0.1) << doc.OT;
    EXPECT_NEAR(S_Val(doc.OT.substr(totales + 56)), 0, 0.001);

    // Both plans keep the section lines and their chainages; the final one
    // no longer holds the axis copy.
    for (std::int32_t p : {o.inicial, o.final_}) {
        const u_Velmora1& r = Dibujos.D[p];
        const std::int32_t c = capa(r, "Transversales");
        ASSERT_GT(c, 0);
        EXPECT_EQ(textos_en(p, c), 5);
        EXPECT_EQ(capa(r, "Eje de transversales"), 0);
    }
    const auto ef = vlm::Entidades_de(o.final_);
    EXPECT_EQ(ef.Pt.nPtos, ptos_final + 10);
    EXPECT_EQ(ef.Cn.NoPoli, 5);
    EXPECT_FALSE(Estado_Proyecto.Autoguardado_Retenido);
    EXPECT_EQ(En_Proceso, 0);
    EXPECT_TRUE(vlm::ordenes::interaccion().Orden_Actual.empty());
}

// With no colour stored for them, the measured areas' layers take pure
// red for the cut and pure blue for the fill.
TEST_F(Programa, SinColoresGuardadosDesmonteRojoYTerraplenAzul) {
    const Obra o = crea_obra();
    const std::int32_t n0 = Dibujos.N;
    a_dos_mdt(*this, o, "4206");
    ASSERT_EQ(Dibujos.N, n0 + 8);
    R_Borra_datos_en_Win("Velmora", "Transv. Terreno", "Color Terraplen", true);
    R_Borra_datos_en_Win("Velmora", "Transv. Terreno", "Color Desmonte", true);
    elige(n0 + 2);
    double desmonte = 0, terraplen = 0;
    Superf_dos_Pol0(1, 2, 0, desmonte, terraplen);
    const auto& capas = Dibujo_Actual.Cp.Capas;
    const std::int32_t ct = Capa_Indice("Terraplen"), cd = Capa_Indice("Desmonte");
    ASSERT_GT(ct, 0);
    ASSERT_GT(cd, 0);
    EXPECT_EQ(capas[static_cast<std::size_t>(ct)].Color, 16711680);
    EXPECT_EQ(capas[static_cast<std::size_t>(cd)].Color, 255);
}

TEST_F(Programa, LasAreasDeCadaSeccionSeRotulanBajoElla) {
    // "Des= " and "Terr= " with the area in m2, at the X and the height of
    // the sheet's second text, 3 and 4.5 heights below the section's lowest
    // point on a layer that is on.
    const Obra o = crea_obra();
    const std::int32_t n0 = Dibujos.N;
    a_dos_mdt(*this, o, "4206");
    ASSERT_EQ(Dibujos.N, n0 + 8);
    for (std::int32_t k = 0; k < 5; ++k) {
        const std::int32_t i = n0 + 2 + k;
        SCOPED_TRACE(Dibujos.D[i].Nombre);
        const auto e = vlm::Entidades_de(i);
        const auto& capas = Dibujos.D[i].Cp.Capas;
        ASSERT_GE(e.TeX.NoTex, 2);
        const T_Texto& t2 = e.TeX.TeX[2];
        double abajo = 1e300;
        for (std::int32_t p = 1; p <= e.Pt.nPtos; ++p)
            if (capas[e.Pt.CapaP[p]].activa != VFalse) abajo = std::min(abajo, e.Pt.Y[p]);
        const T_Texto* des = nullptr;
        const T_Texto* terr = nullptr;
        for (std::int32_t t = 1; t <= e.TeX.NoTex; ++t) {
            if (e.TeX.TeX[t].Text.rfind("Des=", 0) == 0) des = &e.TeX.TeX[t];
            if (e.TeX.TeX[t].Text.rfind("Terr=", 0) == 0) terr = &e.TeX.TeX[t];
        }
        ASSERT_TRUE(des && terr);
        EXPECT_EQ(des->Text, "Des= " + S_FM0(0, 2, 6) + " m2");
        EXPECT_EQ(terr->Text, "Terr= " + S_FM0(Dibujos.D[i].Cb.Terraplen, 2, 6) + " m2");
        for (const auto& [t, bajo] : {std::pair{des, 3.0}, {terr, 4.5}}) {
            EXPECT_DOUBLE_EQ(t->X1, t2.X1);
            EXPECT_DOUBLE_EQ(t->Alto, t2.Alto);
            EXPECT_NEAR(t->Y1, abajo - bajo * t2.Alto, 1e-9);
            EXPECT_EQ(t->CAP, 4);
        }
    }
}

TEST_F(Programa, LasSeccionesQueFallanSeInformanJuntasAlAcabar) {
    // A row of the final terrain mistyped 10 000 km high: no sheet can hold
    // its grid, so every section fails, and the run shows one box for all
    // of them, not one each.
    const Obra o = crea_obra();
    {
        auto& pt = Dibujos.D[o.final_].Pt;
        for (std::int32_t k = 1; k <= pt.nPtos; ++k)
            if (pt.Y[k] == 40) pt.z[k] = 1e7;
    }
    guion.propiedades.push_back(eleccion(o));
    guion.propiedades.push_back(parametros());
    guion.cajas.llamadas.clear();
    orden("4221");
    clic(*w, 20, 22);
    std::vector<std::string> cajas;
    for (const auto& l : guion.cajas.llamadas)
        if (l.prompt.find("M_perfiles_añade") != std::string::npos) cajas.push_back(l.prompt);
    ASSERT_EQ(cajas.size(), 1u);
    std::size_t n = 0;
    for (std::size_t p = 0; (p = cajas[0].find("M_perfiles_añade", p)) != std::string::npos; ++p) ++n;
    EXPECT_EQ(n, 5u) << cajas[0];
}

TEST_F(Programa, PerfilesADosMDTSinVolumenNoHacenListado) {
    const Obra o = crea_obra();
    const std::int32_t n0 = Dibujos.N;
    a_dos_mdt(*this, o, "4221");
    ASSERT_EQ(Dibujos.N, n0 + 7);
    for (std::int32_t i = n0 + 1; i <= Dibujos.N; ++i) EXPECT_NE(Dibujos.D[i].CLASE, "OTROS");
    EXPECT_EQ(Dibujos.D[Dibujos.N - 1].Nombre, "PK 0+040");
    // The run ends on the sheet of its sections.
    EXPECT_EQ(Dibujos.a, Dibujos.N);
    EXPECT_EQ(Dibujos.D[Dibujos.N].CLASE, "PLANOS");
}

TEST_F(Programa, CancelarLaEleccionOLosParametrosNoCambiaNada) {
    const Obra o = crea_obra();
    const std::int32_t n0 = Dibujos.N;
    const Contenido antes_i = contenido(o.inicial), antes_f = contenido(o.final_);
    auto sin_cambios = [&] {
        EXPECT_EQ(Dibujos.N, n0);
        EXPECT_TRUE(contenido(o.inicial) == antes_i);
        EXPECT_TRUE(contenido(o.final_) == antes_f);
        EXPECT_FALSE(Estado_Proyecto.Autoguardado_Retenido);
        EXPECT_EQ(En_Proceso, 0);
    };
    Respuesta cancela;
    cancela.cierre = vlm::Cierre::Cancelar;
    guion.propiedades.push_back(cancela);
    orden("4206");
    clic(*w, 20, 22);
    EXPECT_EQ(guion.prop_pedidas.size(), 1u);
    sin_cambios();
    // The parameters given up after both terrains were chosen.
    vlm::Haz_y_Lee(o.inicial);
    guion.propiedades.push_back(eleccion(o));
    guion.propiedades.push_back(cancela);
    orden("4206");
    clic(*w, 20, 22);
    EXPECT_EQ(guion.prop_pedidas.size(), 3u);
    sin_cambios();
}

// Both commands stopped by Esc while the terrains' longitudinals are
// walked: the saved project has the bytes it had. Without the key the
// sections are made.
TEST_F(Programa, EscEnElLongitudinal2MDTDejaElProyectoComoEstaba) {
    const Obra o = crea_obra();
    const std::int32_t n0 = Dibujos.N;
    auto guardado = [&] {
        orden("1202");
        return vlm::Lee_Fichero_Entero(obra);
    };
    const std::string antes = guardado();
    for (const char* numero : {"4206", "4221"}) {
        SCOPED_TRACE(numero);
        guion.propiedades.push_back(eleccion(o));
        guion.propiedades.push_back(parametros());
        {
            Esc_En_El_Longitudinal esc(*w);
            orden(numero);
            clic(*w, 20, 22);
            EXPECT_TRUE(esc.pulsada);
        }
        EXPECT_TRUE(guion.propiedades.empty());
        EXPECT_EQ(Dibujos.N, n0);
        EXPECT_EQ(Dibujos.a, o.inicial);
        EXPECT_FALSE(Estado_Proyecto.Autoguardado_Retenido);
        vlm::ordenes::interaccion().Orden_Actual.clear();
        EXPECT_TRUE(guardado() == antes) << "the saved project changed";
    }
    a_dos_mdt(*this, o, "4221");
    EXPECT_EQ(Dibujos.N, n0 + 7);
}

}  // namespace

namespace {

// The exact volume of the fill (fin above ini) of the two lattice models
// between the columns x0 and x1: both are linear on each triangle.
double volumen_red(const std::vector<double>& xs, const std::function<double(double, double)>& ini,
                   const std::function<double(double, double)>& fin, double x0, double x1) {
    double v = 0;
    auto d = [&](double x, double y) { return fin(x, y) - ini(x, y); };
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        if (xs[i] < x0 || xs[i + 1] > x1) continue;
        const double a = xs[i], b = xs[i + 1];
        for (int j = 0; j + 1 < kFilas; ++j) {
            const double c = 10.0 * j, e = c + 10;
            const double area = (b - a) * 10 / 2;
            v += area * (d(a, c) + d(b, c) + d(b, e)) / 3 + area * (d(a, c) + d(b, e) + d(a, e)) / 3;
        }
    }
    return v;
}

}  // namespace

// The volume along an axis (average end areas of its sections, command
// 4206) against the grid volume of the same two models (command 5405) and
// the closed form, for two planes and for a plane under a paraboloid. The
// models reach 1 m past both ends of the axis, so its end sections cut
// them whole; the grid covers those two strips as well.
TEST_F(Programa, ElVolumenPorTransversalesCoincideConElDeLaRejilla) {
    const std::vector<double> xs = {-1, 0, 10, 20, 30, 40, 41};
    struct Caso {
        const char* nombre;
        std::function<double(double, double)> ini, fin;
        double exacto;  // closed form over [0, 40] x [0, 40]
    } casos[] = {
        {"dos planos", [](double, double y) { return 100 + 0.02 * y; }, [](double x, double) { return 101 + 0.05 * x; },
         2560},
        // 0.01 r^2 about (20, 20): 4266.667 for the surface itself, plus what
        // its 10 m lattice adds in each direction (40 * 40 * 100 * 0.02 / 12).
        {"plano y paraboloide", [](double, double) { return 100.0; },
         [](double x, double y) { return 100 + 0.01 * ((x - 20) * (x - 20) + (y - 20) * (y - 20)); },
         0.01 * 2 * 40 * 2 * 20 * 20 * 20 / 3.0 + 2 * 40 * 40 * 100 * 0.02 / 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const double red = volumen_red(xs, c.ini, c.fin, 0, 40);
        EXPECT_NEAR(red, c.exacto, 1e-6);
        const Obra o = crea_obra(xs, c.ini, c.fin, 22);
        // The grid, every metre over the whole of both models.
        Respuesta g;
        g.elegidos[2] = posicion(o.inicial);
        g.elegidos[3] = posicion(o.final_);
        g.textos = {{4, "1"}, {6, "Rejilla"}, {7, "1.5"}, {8, "No"}};
        guion.propiedades.push_back(g);
        orden("5405");
        EXPECT_NEAR(Vol_Terraplen, volumen_red(xs, c.ini, c.fin, -1, 41), 1e-3);
        EXPECT_NEAR(Vol_Desmonte, 0, 1e-6);
        // The sections every 10 m along the axis, in the initial terrain's plan.
        vlm::Haz_y_Lee(o.inicial);
        pinta();
        a_dos_mdt(*this, o, "4206");
        const u_Velmora1& doc = Dibujos.D[Dibujos.N - 1];
        ASSERT_EQ(doc.CLASE, "OTROS");
        const auto totales = doc.OT.rfind("Totales");
        ASSERT_NE(totales, std::string::npos);
        const double eje = S_Val(doc.OT.substr(totales + 56 + 15 + 3));
        EXPECT_NEAR(eje, c.exacto, 0.05) << doc.OT;
        EXPECT_NEAR(eje, Vol_Terraplen - volumen_red(xs, c.ini, c.fin, -1, 0) - volumen_red(xs, c.ini, c.fin, 40, 41),
                    0.05);
    }
}
