// The controls of the windows a user reaches only with something in hand (an
// alignment picked, a linear work made, a terrain model, a file chosen, a
// polyline being drawn), each opened as a user opens it, against the
// controls the windows' design names, through the shared census.
#include <QMouseEvent>

#include <cmath>
#include <functional>

#include "app/commands/motor/estado_interaccion.h"
#include "app/roads/alineacion/obra_datos.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/shell/edicion/f_polcrea.h"
#include "app/shell/tests/censo_controles.h"
#include "app/shell/tests/eje_prueba.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/ventana/f_foto1.h"
#include "app/shell/ventana/f_perfil.h"
#include "libs/Vlm4_Dxf_I/F_Dxf.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "libs/Vlm4_ejes/f_Acuerdos.h"
#include "libs/Vlm4_ejes/f_Radio.h"
#include "libs/Vlm4_ejes/tabla_eje.h"

namespace {

// The census over what the walk dumped: no named control missing that the
// table does not excuse.
void sin_faltas(Controles& c) {
    std::string resumen;
    const auto fallos = c.censo(resumen);
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " controles que faltan:" << lineas(fallos);
    std::string vistas;
    for (const auto& n : c.nombres) vistas += " " + n;
    std::cout << resumen << "\nventanas:" << vistas << "\n";
}

// The command in hand given up as a user gives it up: Esc on the drawing.
void deja_la_orden(F_vlm& w) {
    for (int k = 0; k < 8 && !vlm::ordenes::interaccion().Orden_Actual.empty(); ++k) {
        QTest::keyClick(w.draw, Qt::Key_Escape);
        Programa_Fixture::pinta();
    }
}

// The platform example with the test alignment (a clothoid at its second
// vertex, a circle at its third) and no linear work in hand.
struct Controles_Eje : Controles {
    Controles_Eje() : Controles("Plataforma 01.vel") {}
    vlm::test::Eje_De_Prueba eje;

    void SetUp() override {
        Controles::SetUp();
        if (HasFatalFailure()) return;
        vlm::roads::Obra_Reinicia();
        vlm::roads::Ejes_Olvida();
        eje = vlm::test::pon_eje_de_prueba();
        pinta();
        // The picks and the forms are answered by the test; its messages by the script.
        guionado(true);
    }
    void TearDown() override {
        guionado(false);
        Controles::TearDown();
    }
    void guionado(bool si) {
        vlm::platform::set_dialogos(si ? cajas_ : nullptr);
        vlm::set_servicio_dialogos(si ? guionado_ : nullptr);
    }
    // A click on the alignment's segment from vertex `a` (0 the first), at
    // `t` of its length.
    void clic_tramo(int a, double t) {
        const auto& P = Dibujo_Actual.Pt;
        const auto i = static_cast<std::size_t>(eje.primero + a), j = i + 1;
        clic(*w, P.X[i] + t * (P.X[j] - P.X[i]), P.Y[i] + t * (P.Y[j] - P.Y[i]));
    }
    // Command `n` run, its pick made, and the form F it opens dumped, then
    // closed as its close box closes it.
    template <class F>
    void abre(const char* n, const std::function<void()>& elige) {
        orden(n);
        bool visto = false;
        vlm::test::responde<F>(
            [&](F& f) {
                visto = true;
                guarda(f);
                f.close();
            },
            elige);
        EXPECT_TRUE(visto) << n << " opened no " << typeid(F).name();
        deja_la_orden(*w);
    }
};

// The parcel, its own windows (a suite of its own: the menu's census holds `Controles`).
struct Controles_Parcela : Controles {
    // The model triangulated, then the quick profile dragged across its
    // middle and the polyline bar shown, each dumped: the windows the main
    // window's services name beside it.
    void perfil_y_barra() {
        vlm::platform::set_dialogos(cajas_);
        vlm::set_servicio_dialogos(guionado_);
        vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
        ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
        {
            // A click, then the mouse dragged across the middle of the model.
            const auto& P = Dibujo_Actual.Pt;
            double cx = 0, cy = 0, r = 0;
            for (std::int32_t i = 1; i <= P.nPtos; ++i) cx += P.X[i], cy += P.Y[i];
            cx /= P.nPtos, cy /= P.nPtos;
            for (std::int32_t i = 1; i <= P.nPtos; ++i) r = std::max(r, std::hypot(P.X[i] - cx, P.Y[i] - cy));
            r *= 0.3;
            orden("4202");
            clic(*w, cx - r, cy - r / 3);
            for (double k : {0.33, 0.66, 1.0}) {
                const QPoint p(vlm::Pantalla_X(cx - r + 2 * r * k), vlm::Pantalla_Y(cy - r / 3 + r / 2 * k));
                QMouseEvent e(QEvent::MouseMove, p, w->draw->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(w->draw, &e);
                pinta();
            }
            deja_la_orden(*w);
            ASSERT_TRUE(w->BPf && a_la_vista(w->BPf)) << "the quick profile did not show";
            guarda(*w->BPf);
            w->BPf->close();
        }
        orden("2211");
        vlm::f_polcrea* barra = vlm::Barra_Polilinea_Actual();
        ASSERT_TRUE(barra && a_la_vista(barra)) << "the polyline bar did not show";
        guarda(*barra);
        deja_la_orden(*w);
    }
};

}  // namespace

// The alignment's windows, each from its command on the picked alignment:
// the curves of the whole alignment (5105), a vertex's curve (5124), the
// clothoid table (5104), the plan axis table (5101); then the linear work:
// "Crear Obra Lineal" (5106), and once made "Cubica Obra Lineal" (5113)
// with the chainage table its button opens.
TEST_F(Controles_Eje, LasVentanasDelEjeYDeLaObraTienenSusControles) {
    abre<vlm::ejes::f_Acuerdos>("5105", [&] { clic_tramo(0, 0.5); });
    abre<vlm::ejes::f_Radio>("5124", [&] { clic_tramo(1, 0.25); });
    abre<vlm::ejes::f_Clo>("5104", [&] { clic_tramo(2, 0.5); });
    abre<vlm::ejes::f_eje>("5101", [&] { clic_tramo(2, 0.5); });
    abre<vlm::roads::f_Obra>("5106", [&] { clic_tramo(2, 0.5); });
    {
        const auto& P = Dibujo_Actual.Pt;
        const auto k = static_cast<std::size_t>(eje.primero + 2);
        crea_obra_tecleada(*w, (P.X[k] + P.X[k + 1]) / 2, (P.Y[k] + P.Y[k + 1]) / 2, "20", "30", "30");
    }
    ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
    // A typical section in the project: the chainage table lists where each one applies.
    const std::int32_t planta = Dibujos.a;
    seccion_de_la_galeria("Camino rural");
    elige(planta);
    bool tabla = false;
    vlm::test::responde<vlm::roads::f_Obra>(
        [&](vlm::roads::f_Obra& f) {
            guarda(f);
            ASSERT_NE(f.IcoN1[8], nullptr);
            vlm::test::responde<vlm::ejes::f_PK>(
                [&](vlm::ejes::f_PK& e) {
                    tabla = true;
                    guarda(e);
                    e.close();
                },
                [&] { f.IcoN1[8]->click(); });
            f.reject();
        },
        [] { orden("5113"); });
    EXPECT_TRUE(tabla) << "the chainage table did not open";
    deja_la_orden(*w);
    sin_faltas(*this);
}

// The parcel's windows that need a model, a file or a command in hand: the
// quick profile (4202) dragged over the terrain model, the polyline bar
// (2211), the photo editing bar (6028), the LiDAR preview (1422) of a cloud
// file and the DXF import's layers (1311) of a drawing file.
TEST_F(Controles_Parcela, LasVentanasDePerfilesBarrasEImportacionesTienenSusControles) {
    pinta();
    // The main window too: the design gives some of its controls to the bars' Parts.
    guarda(*w);
    perfil_y_barra();
    if (HasFatalFailure()) return;
    {
        orden("6028");
        pinta();
        auto* barra = w->findChild<f_Foto1*>();
        ASSERT_TRUE(barra && a_la_vista(barra)) << "the photo bar did not show";
        guarda(*barra);
        barra->close();
    }
    {
        // A copy in the test's own folder: the window writes its notes beside the cloud.
        const fs::path las = carpeta.path() / "nube.las";
        fs::copy_file(fs::path(VLM_FUENTES) / "fuzz/semillas/las/v12_f1.las", las);
        bool visto = false;
        vlm::test::responde<f_Laz1>(
            [&](f_Laz1& f) {
                visto = true;
                guarda(f);
                f.close();
            },
            [&] { en_el_dialogo_de_ficheros(las.string(), [] { orden("1422"); }); });
        EXPECT_TRUE(visto) << "the LiDAR preview did not open";
    }
    {
        const std::string dxf = std::string(VLM_FUENTES) + "/libs/Vlm4_Dxf_I/tests/data/obra_R2000.dxf";
        bool visto = false;
        en_el_dialogo_de_ficheros(dxf, [&] {
            vlm::test::responde<F_Dxf>(
                [&](F_Dxf& f) {
                    visto = true;
                    guarda(f);
                    f.close();
                },
                [] { orden("1311"); });
        });
        EXPECT_TRUE(visto) << "the DXF layers window did not open";
    }
    vlm::platform::set_dialogos(nullptr);
    vlm::set_servicio_dialogos(nullptr);
    sin_faltas(*this);
}

// The rows that excuse a control of the main window's services named beside
// the quick profile and the polyline bar are held to their word: with the
// main window's own taken away, each row's "which holds it (F_vlm)" is told false.
TEST_F(Controles_Parcela, LasRazonesDeLosServiciosDeLaVentanaSeComprueban) {
    pinta();
    const char* quitados[] = {"txtHuso1", "Ico281", "Ico282"};
    for (const char* n : quitados) {
        QWidget* c = w->findChild<QWidget*>(n);
        ASSERT_NE(c, nullptr) << n;
        c->setObjectName(QString("quitado_") + n);
    }
    guarda(*w);
    for (const char* n : quitados) w->findChild<QWidget*>(QString("quitado_") + n)->setObjectName(n);
    perfil_y_barra();
    vlm::platform::set_dialogos(nullptr);
    vlm::set_servicio_dialogos(nullptr);
    if (HasFatalFailure()) return;
    std::string resumen;
    const auto fallos = censo(resumen);
    for (const char* f : {"f_Perfil: txtHuso1: its reason says F_vlm holds it, and F_vlm does not",
                          "f_polcrea: Ico2(81): its reason says F_vlm holds it, and F_vlm does not",
                          "f_polcrea: Ico2(82): its reason says F_vlm holds it, and F_vlm does not"})
        EXPECT_NE(std::find(fallos.begin(), fallos.end(), f), fallos.end()) << f << lineas(fallos);
}
