// The 3D view and scale rows through the dispatcher: the drawing keeps its
// plan coordinates and plan view while the view is shown, turned and painted;
// a file saved in 3D holds the plan's bytes; leaving restores the plan view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/commands/tablas/tabla_vista3d.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/almacen.h"
#include "app/core/model/registros.h"
#include "app/core/model/propiedades.h"
#include "app/project/fichero_vel.h"
#include "app/render/escalas_vista.h"
#include "app/render/redibujo_planta.h"
#include "app/render/servicios_render.h"
#include "app/render/vista_3d.h"
#include "app/render/vista_3d_control.h"
#include "vlm_test/support.h"
#include "app/commands/motor/tests/motor_comun.h"
#include "common/registro.h"
#include "platform/gdi/gdi.h"

using namespace vlm;
using namespace vlm::ordenes;
namespace r = vlm::render;

namespace {

std::string bytes_de(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool mismos_bits(const VArray<double>& a, const VArray<double>& b) {
    if (a.UBound() != b.UBound()) return false;
    for (std::int32_t i = 0; i <= a.UBound(); ++i)
        if (std::memcmp(&a[static_cast<std::size_t>(i)], &b[static_cast<std::size_t>(i)], sizeof(double)) != 0)
            return false;
    return true;
}

bool mismos_bits(const u_Zoom1& a, const u_Zoom1& b) {
    const double da[] = {a.MaxX, a.MinX, a.MaxY, a.MinY, a.MaxZ, a.MinZ, a.LonX, a.LonY, a.LonZ,
                         a.oY,   a.Ox,   a.EE,   a.DrawX, a.DrawY, a.Zoom, a.Def_Vert};
    const double db[] = {b.MaxX, b.MinX, b.MaxY, b.MinY, b.MaxZ, b.MinZ, b.LonX, b.LonY, b.LonZ,
                         b.oY,   b.Ox,   b.EE,   b.DrawX, b.DrawY, b.Zoom, b.Def_Vert};
    return std::memcmp(da, db, sizeof da) == 0 && a.PasaMaxMin == b.PasaMaxMin;
}

class Vista3D_Ordenes : public ::testing::Test {
protected:
    test::Motor_Mundo m;
    platform::Superficie_Grabadora area{800, 600};
    test::TempDir tmp;  // one per test: the cases run in parallel processes
    const std::filesystem::path carpeta = tmp.path();

    void SetUp() override {
        r::Servicios_Render_Reinicia();
        r::Vista_3D_Reinicia();
        r::En3D = {};
        r::Escalas_Reinicia();
        servicio_vista().draw = &area;
        r::Instala_Primitivas();
        Instala_Ordenes_Vista3D();
        test::Motor_Mundo::pon_puntos(6);
        auto& d = Dibujo_Actual;
        d.Cp.Capas.ReDim(1);
        d.Cp.Capas[1] = udt_capa{"Capa1", VTrue, 255, 0, 0};
        d.Cp.nocap = 1;
        d.Capa_Actual = 1;
        d.Pun.DibujaPtos = 1;
        d.Pun.posNum = 1;  // texts shown
        d.Zm.PasaMaxMin = VTrue;
        d.Zm.MaxX = 1060, d.Zm.MinX = 1010, d.Zm.MaxY = 2060, d.Zm.MinY = 2010, d.Zm.MaxZ = 6, d.Zm.MinZ = 1;
        // Two stored contour lines, shown smoothed, with their colours set.
        d.Cv.NoCurvas = 2;
        d.Cv.Cv.ReDim(2);
        for (int k = 1; k <= 2; ++k) {
            auto& c = d.Cv.Cv[k];
            c.nVer = 2;
            c.Ver.ReDim(2);
            c.Ver.pon(1, {1010.0 + k, 2010, 1.0 * k});
            c.Ver.pon(2, {1050.0 + k, 2050, 1.0 * k});
        }
        d.Cp.Capas[1].grosor = 1;
        d.Tri.DibujarCurvado = 1;
        d.Tri.EstiloCurvas = 2;
        d.Tri.ColorFinas = 0xBCFF;
        d.Tri.ColorMaestras = 0xC0BCC0;
    }
    void TearDown() override {
        servicio_vista().draw = nullptr;
        r::Vista_3D_Reinicia();
        r::En3D = {};
        r::Escalas_Reinicia();
        r::Servicios_Render_Reinicia();
    }
    std::string guarda(const std::string& nombre) {
        EXPECT_TRUE(Velmora_Haz());
        const std::string ruta = (carpeta / nombre).string();
        Escribe_Fichero_Vel(ruta, Dibujos);
        return bytes_de(ruta);
    }
};

TEST_F(Vista3D_Ordenes, EnterOrbitSaveLeaveKeepsThePlan) {
    const u_Zoom1 vista = Dibujo_Actual.Zm;
    // The plan as the user sees it: painted once (a paint may repair).
    servicio_vista().Dibuja_Entidades();
    const auto X = Dibujo_Actual.Pt.X, Y = Dibujo_Actual.Pt.Y, Z = Dibujo_Actual.Pt.z;
    const std::string plano = guarda("plano.vel");
    ASSERT_FALSE(plano.empty());

    Despacha_Orden("8801");
    ASSERT_TRUE(Vista_3D.Activa);
    EXPECT_FALSE(Vista_3D.ON);  // the projection is lent only while painting
    EXPECT_TRUE(mismos_bits(Dibujo_Actual.Pt.X, X));
    EXPECT_TRUE(mismos_bits(Dibujo_Actual.Pt.Y, Y));
    EXPECT_GT(area.trazos.size(), 0u);  // the projected scene was painted

    // An orbit drag and a rotation step, each with its redraw.
    r::Orbita_3D_Inicia(100, 100);
    r::Orbita_3D_Arrastra(40, 130);
    r::Orbita_3D_Suelta();
    r::Dibuja3D("Z++");
    EXPECT_NE(Vista_3D.Rc, 0);
    EXPECT_TRUE(mismos_bits(Dibujo_Actual.Pt.X, X));
    EXPECT_TRUE(mismos_bits(Dibujo_Actual.Pt.z, Z));

    // Saved in 3D: the file is the plan's, byte for byte; the view stays.
    const std::string en_3d = guarda("en_3d.vel");
    ASSERT_EQ(en_3d.size(), plano.size());
    const auto d = std::mismatch(en_3d.begin(), en_3d.end(), plano.begin());
    EXPECT_EQ(d.first, en_3d.end()) << "first different byte at " << (d.first - en_3d.begin());
    EXPECT_TRUE(Vista_3D.Activa);

    Despacha_Orden("8801");
    EXPECT_FALSE(Vista_3D.Activa);
    EXPECT_TRUE(mismos_bits(Dibujo_Actual.Zm, vista));
    EXPECT_TRUE(mismos_bits(Dibujo_Actual.Pt.X, X));
    EXPECT_TRUE(mismos_bits(Dibujo_Actual.Pt.Y, Y));
    // Texts and contours were hidden, not switched off or deleted.
    EXPECT_EQ(Dibujo_Actual.Pun.posNum, 1);
    EXPECT_EQ(Dibujo_Actual.Cv.NoCurvas, 2);
    EXPECT_EQ(Dibujo_Actual.Tri.EstiloCurvas, 2);
    // The options went into the drawing on leaving.
    EXPECT_EQ(Dato_Dibujo_Lee("3D_Si"), "Si");
}

TEST_F(Vista3D_Ordenes, TheProjectionIsWhatThePaintSees) {
    Despacha_Orden("8801");
    ASSERT_TRUE(Vista_3D.Activa);
    double x = 0, y = 0;
    {
        r::Proyeccion_Prestada lente;
        ASSERT_TRUE(Vista_3D.ON);
        En3D_Proyecta_Vista(X_Planta[3], Y_Planta[3], Z_Planta[3], x, y);
        EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[3], x);
        EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.Y[3], y);
        {
            r::Proyeccion_Prestada anidada;  // nested: nothing more
            EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[3], x);
        }
        EXPECT_TRUE(Vista_3D.ON);
    }
    EXPECT_FALSE(Vista_3D.ON);
    EXPECT_EQ(Dibujo_Actual.Pt.X[3], 1030);
    // A point moved by a command in 3D is projected from its new place.
    Dibujo_Actual.Pt.X[3] = 5000;
    {
        r::Proyeccion_Prestada lente;
        En3D_Proyecta_Vista(5000, Y_Planta[3], Z_Planta[3], x, y);
        EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[3], x);
    }
    EXPECT_EQ(Dibujo_Actual.Pt.X[3], 5000);
}

TEST_F(Vista3D_Ordenes, RowsOpenCloseAndRefuse) {
    struct Caso {
        const char* nombre;
        std::vector<const char*> codigos;
        int puntos;
        const char* clase;
        bool activa;
        const char* mensaje;  // "" none
    };
    const Caso casos[] = {
        {"8801 twice", {"8801", "8801"}, 6, "PLANTA", false, ""},
        {"8803 opens", {"8803"}, 6, "PLANTA", true, ""},
        {"8861 in plan does nothing", {"8861"}, 6, "PLANTA", false, ""},
        {"8861 closes", {"8801", "8861"}, 6, "PLANTA", false, ""},
        {"two points", {"8801"}, 2, "PLANTA", false, "No hay puntos suficientes, mínimo 3 puntos"},
        {"no points", {"8801"}, 0, "PLANTA", false, "No hay puntos"},
        {"exaggeration without points", {"8853"}, 0, "PLANTA", false, "No hay Puntos"},
        {"not a plan", {"8801"}, 6, "PERFIL", false, "Debe ser un dibujo de planta y es un PERFIL"},
        {"empty kind taken as plan", {"8801"}, 6, "", true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (Vista_3D.Activa) r::Vision_3D_Conmuta(0);
        r::En3D.Boton_3D = 0;
        m.dlg.cajas.llamadas.clear();
        test::Motor_Mundo::pon_puntos(c.puntos);
        Dibujos.D[Dibujos.a].CLASE = c.clase;
        const u_Zoom1 vista = Dibujo_Actual.Zm;
        for (const char* k : c.codigos) Despacha_Orden(k);
        EXPECT_EQ(Vista_3D.Activa, c.activa);
        if (std::string(c.mensaje).empty()) {
            EXPECT_TRUE(m.dlg.cajas.llamadas.empty());
        } else {
            ASSERT_EQ(m.dlg.cajas.llamadas.size(), 1u);
            EXPECT_EQ(m.dlg.cajas.llamadas[0].prompt, c.mensaje);
        }
        if (!c.activa) {
            EXPECT_TRUE(mismos_bits(Dibujo_Actual.Zm, vista));
            EXPECT_EQ(r::En3D.Boton_3D, 0);  // a refusal leaves nothing half entered
        }
        if (std::string(c.clase).empty() && c.activa) { EXPECT_EQ(Dibujos.D[Dibujos.a].CLASE, "PLANTA"); }
    }
}

TEST_F(Vista3D_Ordenes, ExaggerationPresetsAndOptions) {
    Despacha_Orden("8853");  // from the plan: opens with exaggeration 3
    EXPECT_TRUE(Vista_3D.Activa);
    EXPECT_EQ(Vista_3D.Exagera, 3);
    r::Vision_3D_Conmuta(0);
    Despacha_Orden("8871");  // the preset first, then the view opens with it
    EXPECT_TRUE(Vista_3D.Activa);
    EXPECT_EQ(Vista_3D.Ra, static_cast<double>(-1.57f));
    EXPECT_EQ(Vista_3D.Rb, static_cast<double>(4.72f));
    EXPECT_EQ(Vista_3D.Rc, static_cast<double>(-2.44f));
    // The steps are single-precision values and undo each other.
    const double a = Vista_3D.Ra;
    r::Dibuja3D("X+");
    EXPECT_EQ(Vista_3D.Ra, a + static_cast<double>(0.08f));
    r::Dibuja3D("X-");
    EXPECT_DOUBLE_EQ(Vista_3D.Ra, a);
    const auto aristas = r::En3D.Aristas;
    Despacha_Orden("8863");
    EXPECT_NE(r::En3D.Aristas, aristas);
    // Setting the exaggeration to its value does not redraw.
    area.Borra_Trazos();
    r::En3D_Exageracion_Pon(3);
    EXPECT_TRUE(area.trazos.empty());
}

TEST_F(Vista3D_Ordenes, OrbitDeadZoneAndTurn) {
    Despacha_Orden("8801");
    ASSERT_TRUE(Vista_3D.Activa);
    EXPECT_TRUE(Estado_Orden.Orbita);  // the mouse's orbit mode follows the view's
    const double rx = Vista_3D.Ra, rz = Vista_3D.Rc;
    r::Orbita_3D_Inicia(200, 200);
    r::Orbita_3D_Arrastra(198, 202);  // 2 pixels: ignored
    EXPECT_EQ(Vista_3D.Ra, rx);
    EXPECT_EQ(Vista_3D.Rc, rz);
    r::Orbita_3D_Arrastra(100, 200);  // 100 pixels to the left
    EXPECT_NEAR(Vista_3D.Rc, rz - 1.0, 1e-6);
    EXPECT_EQ(Vista_3D.Ra, rx);
    // Switching the orbit off puts back the turns of the drag start.
    Despacha_Orden("8862");
    EXPECT_FALSE(r::En3D.Orbita_Activa);
    EXPECT_EQ(Vista_3D.Rc, rz);
}

TEST_F(Vista3D_Ordenes, SwitchingDrawingsLeavesTheView) {
    const u_Zoom1 vista = Dibujo_Actual.Zm;
    Despacha_Orden("8801");
    ASSERT_TRUE(Vista_3D.Activa);
    ASSERT_TRUE(servicio_vista().Dibuja_3D_desactiva);
    servicio_vista().Dibuja_3D_desactiva();
    EXPECT_FALSE(Vista_3D.Activa);
    EXPECT_TRUE(mismos_bits(Dibujo_Actual.Zm, vista));
}

TEST_F(Vista3D_Ordenes, ScaleRowsToggleAndStore) {
    Despacha_Orden("6005");
    EXPECT_TRUE(r::Escalas_Vista.Escala_Grafica_Visible);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Inicio", "Escal_grafica", "?"), "True");
    Despacha_Orden("6005");
    EXPECT_FALSE(r::Escalas_Vista.Escala_Grafica_Visible);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Inicio", "Escal_grafica", "?"), "False");
    Despacha_Orden("6006");
    EXPECT_TRUE(r::Escalas_Vista.Escala_Color_Visible);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Inicio", "Escal_Color", "?"), "True");
}

}  // namespace
