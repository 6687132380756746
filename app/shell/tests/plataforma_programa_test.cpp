// The platform commands as the user reaches them: a closed polyline picked
// on a plan with a terrain model, its dialog accepted, its side slopes run
// out to a tilted planar terrain. The contact points of the cross-sections
// lie where the closed form puts them, in cut uphill and in fill downhill,
// and the isolated platform is drawn over the plan.
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/motor/estado_interaccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/servicios/ventana.h"
#include "app/project/ordenes_fichero.h"
#include "app/shell/tests/programa_comun.h"
#include "app/terrain/mdt.h"
#include "app/terrain/volumen_dos_mdt.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/ventana_filas.h"
#include "vlm_test/teclea.h"

namespace {

constexpr double kX = 500, kY = 500;  // the platform's centre
// The terrain rises 0.1 per metre eastwards.
double terreno(double x) { return 100 + 0.1 * (x - kX); }

struct Plataforma_Programa : Programa_Fixture {
    std::int32_t pol = 0;

    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        M_Añade_planta("Solar", false);
        for (int i = -6; i <= 6; ++i)
            for (int j = -6; j <= 6; ++j) Ptos_crea_uno_NXYZC("", kX + 10 * i, kY + 10 * j, terreno(kX + 10 * i), "", 0);
        MDT_Elige_Metodo(false, false);
        // A level square pad of 40 m at height 100, its outline closed.
        const std::int32_t primero = Dibujo_Actual.Pt.nPtos + 1;
        for (auto [x, y] : {std::pair{-20.0, -20.0}, {20.0, -20.0}, {20.0, 20.0}, {-20.0, 20.0}})
            Ptos_crea_uno_NXYZC("", kX + x, kY + y, 100, "", 0);
        VArray<std::int32_t> v;
        v.ReDim(5);
        for (int i = 0; i < 4; ++i) v[static_cast<std::size_t>(i + 1)] = primero + i;
        v[5] = primero;
        Pol_crea_Indices(5, v);
        pol = Dibujo_Actual.Cn.NoPoli;
        Dibujo_Actual.Pols.DibujaPol = 1;
        R_Grabar_un_dato_en_Win("Velmora", "Esplanada", "Distancia parcial", std::string_view("10"));
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        pinta();
    }
    static std::int32_t dibujo(const std::string& nombre) {
        std::int32_t n = 0;
        for (std::int32_t k = 1; k <= Dibujos.N; ++k) n += Dibujos.D[static_cast<std::size_t>(k)].Nombre == nombre;
        return n;
    }
};

TEST_F(Plataforma_Programa, LaPlataformaAisladaLlegaAlTerrenoDondeDiceLaFormaCerrada) {
    const std::int32_t inicio = Dibujos.a;
    const QImage antes = imagen();
    orden("5411");
    clic(*w, kX, kY - 20);
    pinta();
    ASSERT_EQ(dibujo("Plataforma_Aislada"), 1);
    EXPECT_EQ(Dibujos.a, inicio) << "the starting drawing is current again";
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -4001);
    // In the isolated platform: the contact line last, and the cross-section
    // contacts of the east side (cut, uphill, the dialog's 1/1: rising 1 per
    // metre) and of the west side (fill, downhill, 1/1: falling 1 per metre)
    // where those slopes meet the plane: 2 / 0.9 m out on each side.
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == "Plataforma_Aislada") k = i;
    const Entidades_Ref e = vlm::Entidades_de(k);
    ASSERT_GT(e.Cn.NoPoli, 2);
    EXPECT_EQ(e.Cn.Cn[static_cast<std::size_t>(e.Cn.NoPoli)].Ver[0], -200);
    EXPECT_GT(e.Tr.NoTri, 0);
    const double dc = 2 / 0.9, dt = 2 / 0.9;
    int este = 0, oeste = 0;
    for (std::int32_t i = 1; i <= e.Pt.nPtos; ++i) {
        const auto q = static_cast<std::size_t>(i);
        // The cross-sections of the sides, away from the corners' bisectors.
        if (std::fabs(e.Pt.Y[q] - kY) > 15) continue;
        if (e.Pt.X[q] > kX + 20) {
            ++este;
            EXPECT_EQ(e.Pt.Codigo[q], "D");
            EXPECT_NEAR(e.Pt.X[q], kX + 20 + dc, 1e-6);
            EXPECT_NEAR(e.Pt.z[q], 100 + dc, 1e-6);
        } else if (e.Pt.X[q] < kX - 20) {
            ++oeste;
            EXPECT_EQ(e.Pt.Codigo[q], "T");
            EXPECT_NEAR(e.Pt.X[q], kX - 20 - dt, 1e-6);
            EXPECT_NEAR(e.Pt.z[q], 100 - dt, 1e-6);
        }
    }
    EXPECT_GE(este, 2);
    EXPECT_GE(oeste, 2);
    // Drawn over the plan.
    EXPECT_NE(imagen(), antes);
    // A second run leaves one isolated platform, the newer.
    orden("5411");
    clic(*w, kX, kY - 20);
    pinta();
    EXPECT_EQ(dibujo("Plataforma_Aislada"), 1);
}

// The isolated platform is drawn in red over the plan that holds the
// platform, also after the project is saved and opened again, until the user
// folds the linear-works panel.
TEST_F(Plataforma_Programa, LaPlataformaAisladaSeVeAlAbrirDeNuevoElProyecto) {
    orden("5411");
    clic(*w, kX, kY - 20);
    ASSERT_EQ(dibujo("Plataforma_Aislada"), 1);
    orden("1202");
    Carga_Velmora(obra, false);
    std::int32_t solar = 0;
    for (std::int32_t k = 1; k <= Dibujos.N; ++k)
        if (Dibujos.D[static_cast<std::size_t>(k)].Nombre == "Solar") solar = k;
    ASSERT_GT(solar, 0);
    M_Dibujo_Pon(solar, true);
    ASSERT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0], -4001);
    auto rojos = [] {
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
        const QImage im = imagen();
        int n = 0;
        for (int x = 0; x < im.width(); ++x)
            for (int y = 0; y < im.height(); ++y) n += im.pixelColor(x, y) == QColor(255, 0, 0);
        return n;
    };
    const int abierto = rojos();
    // The panel's switch, "On" as the project opened, folds it and back;
    // folded, only the plan's own red is left.
    ASSERT_TRUE(w->FraPDF->isVisible());
    auto* rotulo = w->FraPDF->findChild<QLabel*>("labPDF");
    auto* icono = w->FraPDF->findChild<QToolButton*>("IcoN1_2");
    ASSERT_NE(rotulo, nullptr);
    ASSERT_NE(icono, nullptr);
    EXPECT_EQ(rotulo->text().toStdString(), "On");
    icono->click();
    const int plegado = rojos();
    EXPECT_GT(abierto, plegado + 50);
    EXPECT_EQ(rotulo->text().toStdString(), "Off");
    icono->click();
    EXPECT_EQ(rojos(), abierto);
    EXPECT_EQ(rotulo->text().toStdString(), "On");
}

// A ridge drawn on the platform's layer inside the outline: the question of
// both builders counts it; Yes makes it a break line of the platform's model
// (each of its sides a triangle side), No leaves it out, Cancel builds
// nothing and still marks the outline as a platform.
TEST_F(Plataforma_Programa, LasOtrasPolilineasDeLaCapaSonLineasDeRotura) {
    const std::vector<std::pair<double, double>> cresta = {{-15, -10}, {0, 5}, {15, -10}};
    const std::int32_t primero = Dibujo_Actual.Pt.nPtos + 1;
    for (auto [x, y] : cresta) Ptos_crea_uno_NXYZC("", kX + x, kY + y, 101, "", 0);
    VArray<std::int32_t> v;
    v.ReDim(3);
    for (int i = 0; i < 3; ++i) v[static_cast<std::size_t>(i + 1)] = primero + i;
    Pol_crea_Indices(3, v);
    // The outline stays the last polyline, as when it is drawn last.
    const std::int32_t borde = Dibujo_Actual.Cn.NoPoli;
    std::swap(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)], Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(borde)]);
    Haz_Dibujo_Actual();
    const std::int32_t inicio = Dibujos.a, n0 = Dibujos.N;
    const u_Velmora1 solar = Dibujos.D[static_cast<std::size_t>(inicio)];
    namespace r = vlm::platform::resp;
    // The isolated platform over the plan (5411) is drawn alone; the one
    // merged into the modified terrain (5403) comes with that terrain.
    struct Caso {
        const char* orden;
        int respuesta;
        bool construye, rotura;
        const char* aislada;
        std::int32_t nuevos;
    };
    const Caso casos[] = {
        {"5411", r::Yes, true, true, "Plataforma_Aislada", 1},
        {"5411", r::No, true, false, "Plataforma_Aislada", 1},
        {"5411", r::Cancel, false, false, "Plataforma_Aislada", 0},
        {"5403", r::Yes, true, true, "Plataforma Aislada", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.orden) + " " + std::to_string(c.respuesta));
        Pon_Indice(inicio, vlm::Cambio::Descarta);
        Dibujos.D[static_cast<std::size_t>(inicio)] = solar;
        Velmora_Lee1(false);
        Dibujos_Elimina_Si([n0](const u_Velmora1& d) { return &d - &Dibujos.D[0] > n0; }, "");
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.push_front(c.respuesta);
        orden(c.orden);
        clic(*w, kX, kY - 20);
        pinta();
        EXPECT_TRUE(mensaje_visto("La capa de la plataforma tiene 1 polilíneas\r\n\r\n"
                                  " ¿Las usamos como lineas de rotura de la plataforma?"));
        // The plan keeps its outline, marked as a platform.
        if (c.nuevos < 2) {
            EXPECT_EQ(Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(borde)].Ver[0], -4001);
        }
        ASSERT_EQ(dibujo(c.aislada), c.construye ? 1 : 0);
        ASSERT_EQ(Dibujos.N, n0 + c.nuevos);
        if (!c.construye) continue;
        std::int32_t k = 0;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == c.aislada) k = i;
        const Entidades_Ref e = vlm::Entidades_de(k);
        EXPECT_EQ(e.Cn.Cn[static_cast<std::size_t>(e.Cn.NoPoli)].Ver[0], -200) << "the contact line last";
        auto punto = [&](std::pair<double, double> p) {
            for (std::int32_t i = 1; i <= e.Pt.nPtos; ++i)
                if (std::fabs(e.Pt.X[static_cast<std::size_t>(i)] - kX - p.first) < 1e-6 &&
                    std::fabs(e.Pt.Y[static_cast<std::size_t>(i)] - kY - p.second) < 1e-6)
                    return i;
            return 0;
        };
        auto lado = [&](std::int32_t a, std::int32_t b) {
            for (std::int32_t t = 0; t <= e.Tr.NoTri; ++t) {
                const auto q = static_cast<std::size_t>(t);
                const std::int32_t w3[] = {e.Tr.V1[q], e.Tr.V2[q], e.Tr.V3[q]};
                if (std::count(w3, w3 + 3, a) && std::count(w3, w3 + 3, b)) return true;
            }
            return false;
        };
        if (!c.rotura) {
            EXPECT_EQ(punto(cresta[1]), 0) << "the ridge is left out";
            continue;
        }
        for (std::size_t i = 0; i + 1 < cresta.size(); ++i) {
            const std::int32_t a = punto(cresta[i]), b = punto(cresta[i + 1]);
            ASSERT_GT(a, 0);
            ASSERT_GT(b, 0);
            EXPECT_DOUBLE_EQ(e.Pt.z[static_cast<std::size_t>(a)], 101);
            EXPECT_TRUE(lado(a, b)) << "side " << i << " of the ridge is a triangle side";
        }
    }
}

}  // namespace

namespace {

// "plataforma" of the Proyecto menu: the terrain modified by the platform
// becomes the current drawing, its model the terrain outside the contact
// line and the platform with its slopes inside, and the isolated platform
// follows it.
TEST_F(Plataforma_Programa, LaPlataformaModificaElTerreno) {
    const std::int32_t n0 = Dibujos.N;
    orden("5403");
    clic(*w, kX, kY - 20);
    pinta();
    ASSERT_EQ(Dibujos.N, n0 + 2);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "Terreno modificado");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(n0 + 2)].Nombre, "Plataforma Aislada");
    EXPECT_GT(Dibujo_Actual.Tr.NoTri, 0);
    // A point inside the platform lies at its height; the survey corners keep theirs.
    bool plataforma = false, esquina = false;
    for (std::int32_t i = 1; i <= Dibujo_Actual.Pt.nPtos; ++i) {
        const auto q = static_cast<std::size_t>(i);
        const double x = Dibujo_Actual.Pt.X[q], y = Dibujo_Actual.Pt.Y[q], z = Dibujo_Actual.Pt.z[q];
        if (std::fabs(x - (kX + 20)) < 1e-9 && std::fabs(y - kY + 20) < 1e-9) plataforma = plataforma || z == 100;
        if (std::fabs(x - (kX - 60)) < 1e-9 && std::fabs(y - (kY - 60)) < 1e-9) esquina = esquina || z == terreno(kX - 60);
    }
    EXPECT_TRUE(plataforma);
    EXPECT_TRUE(esquina);
    EXPECT_FALSE(imagen().isNull());
}

}  // namespace

namespace {

// The balance of "Plataforma_Comp": the square pad put 1 m above the plane
// it sits on, slopes of 1/1 both ways. Cut and fill are then mirror images
// about the pad's centre exactly when the pad lies at the plane's height
// there, so the height that balances them is 100.
struct Compensacion_Programa : Plataforma_Programa {
    void SetUp() override {
        Plataforma_Programa::SetUp();
        if (HasFatalFailure()) return;
        pon_cota(101);
        for (const char* clave : {"Talud Horiz", "Talud Vertical"})
            R_Grabar_un_dato_en_Win("Velmora", "Esplanada", clave, std::string_view("1"));
    }
    // What the main window's results box went through, observed over the
    // hooks the window filled: each text shown, each progress step, and
    // whether the box still showed the last report when it was hidden.
    struct Marco_Visto {
        std::vector<std::string> textos;
        std::vector<std::pair<int, int>> progreso;
        int ocultado = 0;
        std::string al_ocultar;
    };
    Marco_Visto marco;
    void observa_marco() {
        auto& v = vlm::servicio_ventana();
        ASSERT_TRUE(v.Resultados_Muestra && v.Resultados_Progreso && v.Resultados_Oculta);
        v.Resultados_Muestra = [this, f = v.Resultados_Muestra](const std::string& t) {
            marco.textos.push_back(t);
            f(t);
        };
        v.Resultados_Progreso = [this, f = v.Resultados_Progreso](int valor, int maximo) {
            marco.progreso.emplace_back(valor, maximo);
            f(valor, maximo);
        };
        v.Resultados_Oculta = [this, f = v.Resultados_Oculta] {
            ++marco.ocultado;
            if (w->Frame7->isVisible()) marco.al_ocultar = w->Label3->text().toStdString();
            f();
        };
    }
    void pon_cota(double z) {
        const auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)];
        for (std::int32_t k = 1; k <= c.nVer; ++k) Dibujo_Actual.Pt.z[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(k)])] = z;
    }
    // Back to the plan alone at the end of the store, as the fixture built
    // it, its outline at height z: each case of a test starts from there.
    void de_vuelta_al_solar(double z) {
        std::int32_t solar = 0;
        for (std::int32_t k = 1; k <= Dibujos.N; ++k)
            if (Dibujos.D[static_cast<std::size_t>(k)].Nombre == "Solar") solar = k;
        ASSERT_GT(solar, 0);
        vlm::Haz_y_Lee(solar);
        Dibujos_Elimina_Si([solar](const u_Velmora1& d) { return &d - &Dibujos.D[0] > solar; }, "");
        vlm::Haz_y_Lee(solar);
        pon_cota(z);
    }
    // The balance's own window as a user fills it, once `accion` opens it:
    // each row's box clicked and typed into, "Compensar volúmenes" turned to
    // Si with a click, Aceptar. What follows the window is answered by the
    // script. Its title.
    std::string en_su_ventana(const std::vector<std::pair<int, std::string>>& filas, const std::function<void()>& accion) {
        std::string titulo;
        auto* guionado = vlm::set_servicio_dialogos(nullptr);
        vlm::test::responde<vlm::prop::Ventana_Filas>(
            [&](vlm::prop::Ventana_Filas& f) {
                titulo = f.windowTitle().toStdString();
                for (const auto& [fila, texto] : filas) {
                    auto* caja = f.Text[static_cast<std::size_t>(fila - 1)];
                    vlm::test::clic(caja, Qt::LeftButton);
                    caja->selectAll();
                    vlm::test::teclea(caja, QString::fromStdString(texto));
                    EXPECT_EQ(caja->text().toStdString(), texto) << fila;
                }
                // The choice kept from the last run may be Si already.
                if (f.Text[1]->text() != QStringLiteral("Si")) vlm::test::clic(f.Text[1], Qt::LeftButton);
                EXPECT_EQ(f.Text[1]->text().toStdString(), "Si");
                vlm::set_servicio_dialogos(guionado);
                f.cmdAceptar->click();
            },
            accion);
        vlm::set_servicio_dialogos(guionado);
        pinta();
        return titulo;
    }
    // The heights of the outline's vertices in plan drawing k.
    std::vector<double> cotas(std::int32_t k) const {
        const Entidades_Ref e = vlm::Entidades_de(k);
        std::vector<double> z;
        const auto& c = e.Cn.Cn[static_cast<std::size_t>(pol)];
        for (std::int32_t i = 1; i <= c.nVer; ++i) z.push_back(e.Pt.z[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(i)])]);
        return z;
    }
    // The number after `etiqueta` in the last balance report shown.
    double del_informe(const std::string& etiqueta) const {
        for (auto l = guion.cajas.llamadas.rbegin(); l != guion.cajas.llamadas.rend(); ++l) {
            const auto p = l->prompt.find(etiqueta);
            if (l->prompt.find("COMPENSANDO VOLUMENES PLATAFORMA") != std::string::npos && p != std::string::npos)
                {
                const auto q = p + etiqueta.size();
                return S_Val(vlm::Trim(l->prompt.substr(q, l->prompt.find(" m", q) - q)));
            }
        }
        ADD_FAILURE() << "no report with " << etiqueta;
        return 0;
    }
};

// The balance asked for in the real dialog, typed there; attempts until the
// difference is under 2 m3 end at the closed form's height, and the terrain
// modified by that platform is current and drawn.
TEST_F(Compensacion_Programa, LaCotaCompensadaIgualaDesmonteYTerraplen) {
    const std::int32_t plano = Dibujos.a, n0 = Dibujos.N;
    const QImage antes = imagen();
    orden("5407");
    const std::string titulo = en_su_ventana({{3, "2"}, {4, "20"}, {5, "1"}, {6, "0"}}, [&] { clic(*w, kX, kY - 20); });
    EXPECT_EQ(titulo, "Cálculo y Volumen Plataforma:");
    // The isolated platform, the volume drawing and its document of the last
    // attempt, then the modified terrain, current.
    ASSERT_EQ(Dibujos.N, n0 + 4);
    EXPECT_EQ(Dibujos.a, n0 + 4);
    const auto& r = Dibujos.D[static_cast<std::size_t>(Dibujos.a)];
    EXPECT_EQ(r.Nombre, "Terreno modificado");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(n0 + 1)].Nombre, "Plataforma aislada");
    EXPECT_LT(std::fabs(del_informe("Difer.    =")), 2.0);
    const double H = r.Cb.ZEje;
    EXPECT_NEAR(H, 100, 0.02);
    EXPECT_NEAR(del_informe("Corrección absoluta en Z      ="), H, 5e-4);
    EXPECT_NEAR(del_informe("Corrección relativa en altura ="), H - 101, 5e-4);
    // The plan's outline stays at the height of the platform built, which
    // the modified terrain holds inside the contact line.
    for (double z : cotas(plano)) EXPECT_DOUBLE_EQ(z, H);
    EXPECT_GT(Dibujo_Actual.Tr.NoTri, 0);
    bool dentro = false;
    for (std::int32_t i = 1; i <= Dibujo_Actual.Pt.nPtos; ++i) {
        const auto q = static_cast<std::size_t>(i);
        if (std::fabs(Dibujo_Actual.Pt.X[q] - (kX + 20)) < 1e-9 && std::fabs(Dibujo_Actual.Pt.Y[q] - (kY - 20)) < 1e-9)
            dentro = dentro || std::fabs(Dibujo_Actual.Pt.z[q] - H) < 1e-9;
    }
    EXPECT_TRUE(dentro);
    EXPECT_NE(imagen(), antes);
}

// While the balance runs the main window's results box, over the drawing's
// upper left corner, says it studies the terrain, then shows each attempt's
// report over a progress that only moves forward to its end; it is gone
// when the command ends.
TEST_F(Compensacion_Programa, LaCajaDeResultadosMuestraCadaIntentoYSeVaAlAcabar) {
    observa_marco();
    if (HasFatalFailure()) return;
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos = {{2, "Si"}, {3, "2"}, {4, "20"}, {5, "1"}, {6, "0"}};
    guion.propiedades.push_back(r);
    orden("5407");
    clic(*w, kX, kY - 20);
    pinta();
    ASSERT_GE(marco.textos.size(), 2u);
    EXPECT_EQ(marco.textos[0], "VOLUMENES PLATAFORMA:\r\n\r\n\r\nEspera, estoy estudiando el terreno...");
    EXPECT_EQ(marco.textos[1].rfind("COMPENSANDO VOLUMENES PLATAFORMA - Intento Nº 1/20\r\n", 0), 0u) << marco.textos[1];
    // The last report shown is the one the final message gives.
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    const std::string final = guion.cajas.llamadas.back().prompt;
    EXPECT_EQ(marco.textos.back(), final);
    EXPECT_EQ(marco.al_ocultar, final);
    EXPECT_EQ(marco.ocultado, 1);
    EXPECT_FALSE(w->Frame7->isVisible());
    const double tpp = 1440.0 / w->logicalDpiX();
    EXPECT_EQ(w->Frame7->pos(), QPoint(static_cast<int>(std::lround(50 / tpp)), static_cast<int>(std::lround(50 / tpp))));
    // Progress: 1 of 10 x 20 + 11, the steps of the first attempt, the end.
    ASSERT_FALSE(marco.progreso.empty());
    for (const auto& [valor, maximo] : marco.progreso) EXPECT_EQ(maximo, 211);
    EXPECT_EQ(marco.progreso.front().first, 1);
    EXPECT_EQ(marco.progreso.back().first, 211);
    EXPECT_TRUE(std::is_sorted(marco.progreso.begin(), marco.progreso.end()));
    for (int paso : {13, 16, 18})
        EXPECT_NE(std::find(marco.progreso.begin(), marco.progreso.end(), std::pair{paso, 211}), marco.progreso.end())
            << paso;
    EXPECT_EQ(w->ProgressBar2->value(), 211);
}

// The volumes the balance measures for the pad at 100, its balance height.
// Closed form, per side of the pad (cut east of x = 500, fill west of it,
// mirror images): the pad's half, 40 * integral of 0.1 u over 0..20 = 800;
// the east slope, depth 2 at its foot reaching the ground 2 / 0.9 m out,
// 40 * 2 * (2 / 0.9) / 2 = 800 / 9; the north and south slopes, depth
// 0.1 u at the foot and as far out, 2 * integral of (0.1 u)^2 / 2 = 80 / 3;
// the two corners, split by their bisectors into the planes of the sides,
// 2 * (40 / 27 + 1200 / 729) = 4560 / 729. The grid's bound: where the
// difference is linear on a grid triangle the prism is exact; a triangle
// crossed by a fold (the pad's edges, the corners' ridges) or by the line
// where cut turns to fill (x = 500) is off by at most G h its area, G = 1.1
// the steepest difference and h = s sqrt 2, and those triangles lie within
// h of the lines: G h sum (2 h L + pi h^2) over the lines.
TEST_F(Compensacion_Programa, DesmonteYTerraplenSonLosDeLaFormaCerradaHastaLaCotaDeLaRejilla) {
    pon_cota(100);
    const double paso = 0.2;
    R_Grabar_un_dato_en_Win("Velmora", "Volumen", "Intervalo", paso);
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos = {{2, "Si"}, {4, "1"}};
    guion.propiedades.push_back(r);
    orden("5407");
    clic(*w, kX, kY - 20);
    const double exacto = 800 + 800.0 / 9 + 80.0 / 3 + 4560.0 / 729;
    const double h = paso * std::sqrt(2.0), G = 1.1;
    const double ridge = (2 / 0.9) * std::sqrt(2.0);
    const double lineas = 4 * 40 + 4 * ridge + 40;
    const double cota = G * h * (2 * h * lineas + 9 * M_PI * h * h);
    EXPECT_NEAR(Vol_Desmonte, exacto, cota);
    EXPECT_NEAR(Vol_Terraplen, exacto, cota);
    EXPECT_LT(cota, 0.05 * exacto);
    // Mirror images: what one side measures the other does, to the grid.
    EXPECT_NEAR(Vol_Desmonte, Vol_Terraplen, cota);
    // The initial ground lies under every sample of the platform.
    EXPECT_EQ(Sup_Sin_Terreno, 0);
}

// Cut and fill of one triangle over the terrain plane, the depth
// d = terrain - surface linear over it with corner values d[0..2]: the part
// where d > 0 (one corner of a sign over the other two, the triangle's
// integral of max(d, 0) is A d0^3 / (3 (d0 - d1) (d0 - d2))).
std::pair<double, double> desmonte_terraplen(const double (&x)[3], const double (&y)[3], const double (&d)[3]) {
    const double A = std::fabs((x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0])) / 2;
    const double total = A * (d[0] + d[1] + d[2]) / 3;
    auto positiva = [A](const double (&v)[3]) {
        int n = 0, k = 0;
        for (int i = 0; i < 3; ++i)
            if (v[i] > 0) ++n, k = i;
        if (n == 0) return 0.0;
        if (n == 3) return A * (v[0] + v[1] + v[2]) / 3;
        if (n == 1) {
            const double a = v[k], b = v[(k + 1) % 3], c = v[(k + 2) % 3];
            return A * a * a * a / (3 * (a - b) * (a - c));
        }
        return -1.0;  // two positive: told by the other sign
    };
    const double menos[3] = {-d[0], -d[1], -d[2]};
    double c = positiva(d), f = positiva(menos);
    if (c < 0) c = total + f;
    if (f < 0) f = c - total;
    return {c, f};
}

// With the interval the settings hold by default (2 m), the balance measures
// the surfaces themselves: the pad at 100 gives, to rounding, the cut and
// fill of the isolated platform's own triangles over the terrain's plane
// (the 2 m grid missed several tenths of a per cent at the pad's edges, more
// than the tolerance); and the balance asked for a difference under 1 m3
// ends within it: the triangles are point-symmetric about the pad's centre,
// so they balance at 100, and the difference changes with the height by at
// least the pad's 1600 m2 per metre, so the height is 100 to 1 / 1600 m.
TEST_F(Compensacion_Programa, ConLaRejillaPorDefectoElVolumenYLaCotaSonLosExactos) {
    R_Grabar_un_dato_en_Win("Velmora", "Volumen", "Intervalo", std::string_view("2"));
    {
        SCOPED_TRACE("one attempt at 100");
        pon_cota(100);
        const std::int32_t n0 = Dibujos.N;
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos = {{2, "Si"}, {4, "1"}};
        guion.propiedades.push_back(r);
        orden("5407");
        clic(*w, kX, kY - 20);
        ASSERT_EQ(Dibujos.N, n0 + 4);
        ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(n0 + 1)].Nombre, "Plataforma aislada");
        const Entidades_Ref e = vlm::Entidades_de(n0 + 1);
        ASSERT_GT(e.Tr.NoTri, 8);
        double desmonte = 0, terraplen = 0;
        for (std::int32_t t = 0; t <= e.Tr.NoTri; ++t) {
            const auto q = static_cast<std::size_t>(t);
            double x[3], y[3], d[3];
            const std::int32_t v[3] = {e.Tr.V1[q], e.Tr.V2[q], e.Tr.V3[q]};
            for (int k = 0; k < 3; ++k) {
                const auto s = static_cast<std::size_t>(v[k]);
                x[k] = e.Pt.X[s], y[k] = e.Pt.Y[s], d[k] = terreno(x[k]) - e.Pt.z[s];
            }
            const auto [c, f] = desmonte_terraplen(x, y, d);
            desmonte += c, terraplen += f;
        }
        EXPECT_GT(desmonte, 900);
        EXPECT_NEAR(Vol_Desmonte, desmonte, 1e-6);
        EXPECT_NEAR(Vol_Terraplen, terraplen, 1e-6);
        // (The slopes' points are rounded: mirror images to 1e-4 m3.)
        EXPECT_NEAR(desmonte, terraplen, 1e-4);
        EXPECT_EQ(Sup_Sin_Terreno, 0);
    }
    {
        SCOPED_TRACE("balanced from 101");
        ASSERT_NO_FATAL_FAILURE(de_vuelta_al_solar(101));
        const std::int32_t n0 = Dibujos.N;
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos = {{2, "Si"}, {3, "1"}, {4, "20"}, {6, "0"}};
        guion.propiedades.push_back(r);
        orden("5407");
        clic(*w, kX, kY - 20);
        ASSERT_EQ(Dibujos.N, n0 + 4);
        const double H = Dibujos.D[static_cast<std::size_t>(n0 + 4)].Cb.ZEje;
        EXPECT_LT(std::fabs(del_informe("Difer.    =")), 1.0);
        EXPECT_NEAR(H, 100, 1.0 / 1600);
        EXPECT_LT(std::fabs(Vol_Desmonte - Vol_Terraplen), 1.0);
    }
}

// The balance builds each attempt's modified terrain from the ground and the
// platform's slopes: on a valid outline, with cut and fill slopes of
// different steepness, every line it hands the model is kept and no
// break-line warning is shown.
TEST_F(Compensacion_Programa, ConTaludesDistintosElTerrenoModificadoNoAvisaDeRoturas) {
    struct Caso {
        const char* desmonte;
        const char* terraplen;
    };
    for (const Caso c : {Caso{"1", "2"}, Caso{"1.5", "2.5"}}) {
        SCOPED_TRACE(std::string(c.desmonte) + " / " + c.terraplen);
        ASSERT_NO_FATAL_FAILURE(de_vuelta_al_solar(101));
        const std::size_t llamadas = guion.cajas.llamadas.size();
        const std::int32_t n0 = Dibujos.N;
        orden("5407");
        // The slopes typed into the window's rows "Talud en desmonte" and "Talud en terraplén".
        en_su_ventana({{3, "1"}, {4, "3"}, {6, "0"}, {10, c.desmonte}, {11, c.terraplen}},
                      [&] { clic(*w, kX, kY - 20); });
        ASSERT_EQ(Dibujos.N, n0 + 4);
        // The balance ran with them: the window keeps what it was given.
        EXPECT_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Talud Horiz", "")), S_Val(c.desmonte));
        EXPECT_EQ(S_Val(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Talud Vertical", "")), S_Val(c.terraplen));
        for (std::size_t k = llamadas; k < guion.cajas.llamadas.size(); ++k)
            EXPECT_TRUE(guion.cajas.llamadas[k].prompt.find("no respetadas") == std::string::npos)
                << guion.cajas.llamadas[k].prompt;
    }
}

// An outline without heights: its height asked once; a cancelled prompt
// writes nothing into its points and builds nothing.
TEST_F(Compensacion_Programa, SinCotasSePideLaDeLaPlataforma) {
    const std::int32_t plano = Dibujos.a, n0 = Dibujos.N;
    pon_cota(0);
    vlm::Respuesta_Imput cancela;
    cancela.cierre = vlm::Cierre::Cancelar;
    guion.imputs.push_back(cancela);
    orden("5407");
    clic(*w, kX, kY - 20);
    EXPECT_EQ(Dibujos.N, n0);
    EXPECT_TRUE(guion.prop_pedidas.empty()) << "no dialog after a cancelled height";
    for (double z : cotas(plano)) EXPECT_EQ(z, 0);
    // The typed height is the platform's, one attempt built at it.
    guion.imputs.push_back({"100.5", vlm::Cierre::Aceptar});
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.textos = {{2, "Si"}, {4, "1"}};
    guion.propiedades.push_back(r);
    orden("5407");
    clic(*w, kX, kY - 20);
    ASSERT_EQ(guion.imputs_pedidos.size(), 2u);
    EXPECT_EQ(guion.imputs_pedidos.back().second, "Cota de la plataforma:");
    ASSERT_EQ(Dibujos.N, n0 + 4);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(n0 + 4)].Cb.ZEje, 100.5);
    for (double z : cotas(plano)) EXPECT_EQ(z, 100.5);
}

// The dialog's values as the balance takes them, and its short ways out.
TEST_F(Compensacion_Programa, IntentosEsponjamientoYCancelacion) {
    struct Caso {
        const char* nombre;
        const char* intentos;
        const char* esponj;
        const char* tolerancia;
        bool cancela;
        std::int32_t nuevos;  // drawings added
        const char* informe;  // a text the final report holds, "" none shown
    };
    const Caso casos[] = {
        {"cancelled", "5", "0", "1", true, 0, ""},
        // One attempt: measured, not moved, no report.
        {"one attempt", "1", "0", "1", false, 4, ""},
        // Swell over 30 % is taken as 30 %.
        {"swell capped", "2", "50", "1", false, 4, "30.00%"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from the plan alone at the end of the store.
        ASSERT_NO_FATAL_FAILURE(de_vuelta_al_solar(101));
        const std::int32_t n0 = Dibujos.N, llamadas = static_cast<std::int32_t>(guion.cajas.llamadas.size());
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos = {{2, "Si"}, {3, c.tolerancia}, {4, c.intentos}, {6, c.esponj}};
        if (c.cancela) r.cierre = vlm::Cierre::Cancelar;
        guion.propiedades.push_back(r);
        orden("5407");
        clic(*w, kX, kY - 20);
        EXPECT_EQ(Dibujos.N, n0 + c.nuevos);
        bool informe = false;
        for (auto k = static_cast<std::size_t>(llamadas); k < guion.cajas.llamadas.size(); ++k)
            informe = informe || guion.cajas.llamadas[k].prompt.find("COMPENSANDO") != std::string::npos;
        EXPECT_EQ(informe, *c.informe != 0);
        if (*c.informe) {
            EXPECT_TRUE(mensaje_visto(c.informe));
        }
        if (c.nuevos == 0) continue;
        // The modified terrain carries the last platform built; the plan's
        // outline keeps that height.
        const double H = Dibujos.D[static_cast<std::size_t>(n0 + 4)].Cb.ZEje;
        if (std::string(c.intentos) == "1") {
            EXPECT_EQ(H, 101);
        }
        for (double z : cotas(n0)) EXPECT_DOUBLE_EQ(z, H);
    }
}

}  // namespace

namespace {

// The shipped pad designed at 648 m on the hill: its isolated platform (5411)
// has cut uphill and fill downhill. The pad's sides run along the survey's
// triangle sides, so the edge meets the terrain where the model's heights
// say only when the profiles cut the model of the drawing at hand. Each zone
// is a closed outline from one crossing of the terrain to the next, on
// "Desmonte" or "Terraplen" by its side, and the redraw of the isolated
// platform shows each zone's stretch of the edge in its layer's colour: red
// for cut, blue for fill.
struct Plataforma_Ejemplo : Programa_Fixture {
    Plataforma_Ejemplo() : Programa_Fixture("Plataforma 02 - Sin compensar.vel") {}
};

TEST_F(Plataforma_Ejemplo, LasZonasDeDesmonteYTerraplenSeVenEnSuColor) {
    // The middle of the pad's south edge (20 x 20 m, from 15 to 35 m of the survey's origin).
    constexpr double kPie_X = 438500 + 25, kPie_Y = 4475200 + 6000 + 15;
    std::int32_t plano = 0;
    for (std::int32_t k = 1; k <= Dibujos.N && !plano; ++k)
        if (Dibujos.D[static_cast<std::size_t>(k)].CLASE == "PLANTA") plano = k;
    ASSERT_GT(plano, 0);
    elige(plano);
    // The survey's triangles, for the terrain's height under a point.
    struct Triangulo {
        double x[3], y[3], z[3];
    };
    std::vector<Triangulo> suelo;
    {
        const Entidades_Ref e = vlm::Entidades_de(plano);
        for (std::int32_t t = 0; t <= e.Tr.NoTri; ++t) {
            const auto q = static_cast<std::size_t>(t);
            Triangulo r{};
            const std::int32_t v[3] = {e.Tr.V1[q], e.Tr.V2[q], e.Tr.V3[q]};
            for (int k = 0; k < 3; ++k) {
                const auto a = static_cast<std::size_t>(v[k]);
                r.x[k] = e.Pt.X[a], r.y[k] = e.Pt.Y[a], r.z[k] = e.Pt.z[a];
            }
            suelo.push_back(r);
        }
    }
    ASSERT_FALSE(suelo.empty());
    auto terreno_del_plano = [&](std::int32_t q) {
        const double x = Dibujo_Actual.Pt.X[static_cast<std::size_t>(q)], y = Dibujo_Actual.Pt.Y[static_cast<std::size_t>(q)];
        for (const Triangulo& t : suelo) {
            const double d = (t.y[1] - t.y[2]) * (t.x[0] - t.x[2]) + (t.x[2] - t.x[1]) * (t.y[0] - t.y[2]);
            const double a = ((t.y[1] - t.y[2]) * (x - t.x[2]) + (t.x[2] - t.x[1]) * (y - t.y[2])) / d;
            const double b = ((t.y[2] - t.y[0]) * (x - t.x[2]) + (t.x[0] - t.x[2]) * (y - t.y[2])) / d;
            if (a >= -1e-9 && b >= -1e-9 && a + b <= 1 + 1e-9) return a * t.z[0] + b * t.z[1] + (1 - a - b) * t.z[2];
        }
        return std::nan("");
    };
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    pinta();
    orden("5411");
    clic(*w, kPie_X, kPie_Y);
    pinta();
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == "Plataforma_Aislada") k = i;
    ASSERT_GT(k, 0);
    elige(k);
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    pinta();
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    const auto& D = Dibujo_Actual;
    auto capa = [&](std::int32_t c) { return D.Cp.Capas[static_cast<std::size_t>(c)].Nombre; };
    auto codigo = [&](std::int32_t q) { return D.Pt.Codigo[static_cast<std::size_t>(q)]; };
    // The edge line is the polyline before the contact line, which is last.
    ASSERT_EQ(D.Cn.Cn[static_cast<std::size_t>(D.Cn.NoPoli)].Ver[0], -200);
    std::vector<std::int32_t> en_borde;
    std::int32_t cruces = 0;
    for (std::int32_t p = 1; p < D.Cn.NoPoli; ++p) {
        const auto& c = D.Cn.Cn[static_cast<std::size_t>(p)];
        if (c.nVer < 4 || capa(c.Capa) != capa(1)) continue;
        en_borde.clear();
        for (std::int32_t i = 1; i <= c.nVer; ++i) en_borde.push_back(c.Ver[static_cast<std::size_t>(i)]);
    }
    ASSERT_FALSE(en_borde.empty()) << "the edge line";
    // A crossing of the terrain: coded so, or merged with the contact point
    // found on it (the contact line passes through it).
    const auto& contacto = D.Cn.Cn[static_cast<std::size_t>(D.Cn.NoPoli)];
    auto cruce = [&](std::int32_t q) {
        return codigo(q).rfind("Contac", 0) == 0 ||
               std::count(contacto.Ver.begin() + 1, contacto.Ver.begin() + 1 + contacto.nVer, q) > 0;
    };
    for (std::size_t i = 0; i + 1 < en_borde.size(); ++i) {
        if (!cruce(en_borde[i])) continue;
        ++cruces;
        // On the terrain of the plan, as the survey's triangles give it.
        EXPECT_NEAR(D.Pt.z[static_cast<std::size_t>(en_borde[i])], terreno_del_plano(en_borde[i]), 1e-6) << "crossing " << i;
    }
    ASSERT_GE(cruces, 2) << "the edge crosses the terrain";
    struct Zona {
        std::string capa;
        int rojo = 0, azul = 0, tramos = 0;
    };
    std::vector<Zona> zonas;
    auto en_el_borde = [&](std::int32_t q) { return std::find(en_borde.begin(), en_borde.end(), q) != en_borde.end(); };
    for (std::int32_t p = 1; p < D.Cn.NoPoli; ++p) {
        const auto& c = D.Cn.Cn[static_cast<std::size_t>(p)];
        const std::string n = capa(c.Capa);
        if (c.nVer < 3 || (n != "Desmonte" && n != "Terraplen")) continue;
        EXPECT_EQ(c.Ver[1], c.Ver[static_cast<std::size_t>(c.nVer)]) << "zone " << p << " is closed";
        EXPECT_TRUE(cruce(c.Ver[1])) << "zone " << p << " starts at a crossing";
        Zona z{n};
        // Its stretch of the edge: the middle of each side between two edge points, in the picture.
        for (std::int32_t i = 1; i < c.nVer; ++i) {
            const std::int32_t a = c.Ver[static_cast<std::size_t>(i)], b = c.Ver[static_cast<std::size_t>(i + 1)];
            if (!en_el_borde(a) || !en_el_borde(b)) continue;
            ++z.tramos;
            const double x = (D.Pt.X[static_cast<std::size_t>(a)] + D.Pt.X[static_cast<std::size_t>(b)]) / 2;
            const double y = (D.Pt.Y[static_cast<std::size_t>(a)] + D.Pt.Y[static_cast<std::size_t>(b)]) / 2;
            const int px = vlm::Pantalla_X(x), py = vlm::Pantalla_Y(y);
            bool r = false, az = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    if (!im.valid(px + dx, py + dy)) continue;
                    const QColor q = im.pixelColor(px + dx, py + dy);
                    r = r || q == QColor(255, 0, 0);
                    az = az || q == QColor(0, 0, 255);
                }
            z.rojo += r, z.azul += az;
        }
        zonas.push_back(z);
    }
    int desmonte = 0, terraplen = 0;
    for (const Zona& z : zonas) {
        SCOPED_TRACE(z.capa);
        EXPECT_GT(z.tramos, 0) << "each zone runs along the edge";
        if (z.capa == "Desmonte") {
            ++desmonte;
            EXPECT_EQ(z.rojo, z.tramos);
            EXPECT_EQ(z.azul, 0);
        } else {
            ++terraplen;
            EXPECT_EQ(z.azul, z.tramos);
            EXPECT_EQ(z.rojo, 0);
        }
    }
    EXPECT_GE(desmonte, 1);
    EXPECT_GE(terraplen, 1);
    EXPECT_EQ(desmonte + terraplen, cruces) << "one zone from each crossing to the next";
}

}  // namespace
