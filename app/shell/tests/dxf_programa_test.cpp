// Reading a DXF file into the project from the file menu's row: the file
// typed into the program's file dialog, the layers accepted in the real
// layer window, the drawings appended and drawn; a damaged file adds
// nothing.
#include <QPushButton>
#include <QTest>
#include <QCheckBox>
#include <QFileDialog>
#include <QRadioButton>
#include <filesystem>
#include <cmath>
#include <fstream>

#include "app/commands/motor/despachador.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Dxf_I/F_Dxf.h"
#include "libs/Vlm4_Dxf_I/tests/textos_embebidos.h"
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"
#include "libs/Vlm4_Dxf_e/tests/lee_dxf.h"
#include "platform/errorwin/ventana_error_guion.h"

namespace {

using Dxf_Programa = Programa_Fixture;

const std::string kObra = std::string(VLM_RECURSOS) + "/../libs/Vlm4_Dxf_I/tests/data/obra_R2000.dxf";

void escribe(const std::string& ruta, const std::string& t) {
    std::ofstream f(ruta, std::ios::binary);
    f << t;
}

// The command from its row, the file typed in, the layer window accepted.
void importa(const std::string& ruta) {
    en_el_dialogo_de_ficheros(ruta, [] {
        vlm::test::responde<F_Dxf>([](F_Dxf& w) { vlm::test::clic(w.cmdAceptar, Qt::LeftButton); },
                                   [] { Programa_Fixture::orden("1311"); });
    });
}

TEST_F(Dxf_Programa, ElDxfLlegaComoPlantaYBloquesConSusPuntosCapasYAtributos) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("1311"));
    const std::int32_t antes = Dibujos.N;
    guion.cajas.respuestas.clear();
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);  // keep the faces' shared corners
    importa(kObra);
    // The faces' shared corners came in as points of their own.
    EXPECT_TRUE(mensaje_visto("puntos repetidos o muy cercanos en las capas activas"));
    ASSERT_EQ(Dibujos.N, antes + 4);
    EXPECT_EQ(Dibujos.a, antes + 1);
    const auto& d = Dibujo_Actual;
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(antes + 1)].Nombre, "obra_R2000.dxf");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(antes + 1)].CLASE, "PLANTA");
    const char* bloques[] = {"ARBOL", "PTO", "GRUPO"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(antes + 2 + i)].CLASE, "BLOQUE");
        EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(antes + 2 + i)].Nombre, bloques[i]);
    }
    // The surveyed point: number, code, height from its attributes.
    bool punto = false, terreno = false;
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (d.Pt.Nmb[k] != "12") continue;
        punto = true;
        EXPECT_EQ(d.Pt.Codigo[k], "ARB");
        EXPECT_NEAR(d.Pt.X[k], 500.5, 1e-9);
        EXPECT_NEAR(d.Pt.z[k], 105.3, 1e-9);
        EXPECT_EQ(d.Pt.Inform[k], "NOTA=pino");
        terreno = d.Cp.Capas[static_cast<std::size_t>(d.Pt.CapaP[k])].Nombre == "TERRENO";
    }
    EXPECT_TRUE(punto);
    EXPECT_TRUE(terreno);
    EXPECT_EQ(d.Tr.NoTri, 2);  // three faces
    EXPECT_EQ(d.TeX.NoTex, 2);
    EXPECT_EQ(d.Pun.posCta, 350);  // the attributes' height
}

TEST_F(Dxf_Programa, CancelarLaVentanaDeCapasNoAñadeNada) {
    const std::int32_t antes = Dibujos.N, a = Dibujos.a;
    en_el_dialogo_de_ficheros(kObra, [] {
        vlm::test::responde<F_Dxf>([](F_Dxf& w) { vlm::test::clic(w.cmdCancelar, Qt::LeftButton); },
                                   [] { Programa_Fixture::orden("1311"); });
    });
    EXPECT_EQ(Dibujos.N, antes);
    EXPECT_EQ(Dibujos.a, a);
}

// A damaged file is the user's, not a fault of the program: its message
// naming the line, and no software-error report.
TEST_F(Dxf_Programa, UnDxfDañadoSeAvisaConSuLineaYNoAñadeNada) {
    const std::string ruta = (carpeta.path() / "cortado.dxf").string();
    escribe(ruta, "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nA\n10\n1\n20\n");
    const std::int32_t antes = Dibujos.N, a = Dibujos.a;
    const auto puntos = Dibujo_Actual.Pt.nPtos;
    vlm::platform::VentanaErrorGuionada errores;
    vlm::platform::VentanaErrorGuionada::Instala con_errores(errores);
    guion.cajas.llamadas.clear();
    en_el_dialogo_de_ficheros(ruta, [] { orden("1311"); });
    EXPECT_TRUE(mensaje_visto("línea 11"));
    EXPECT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_TRUE(errores.llamadas.empty());
    EXPECT_EQ(Dibujos.N, antes);
    EXPECT_EQ(Dibujos.a, a);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos);
}

// A file of another CAD program: a closed outline drawn on the plane seen
// from below comes mirrored into the world and closes on its first point
// (no repeated point to ask about); a hatch and the paper space's line are
// left out, and the user is told so after the import.
TEST_F(Dxf_Programa, UnDxfDeOtroCadDiceLoQueDejaFueraYSuContornoCerradoNoRepitePuntos) {
    const std::string ruta = (carpeta.path() / "otro cad.dxf").string();
    escribe(ruta,
            "0\nSECTION\n2\nENTITIES\n"
            "0\nLWPOLYLINE\n8\nPARCELA\n90\n4\n70\n1\n38\n2.5\n10\n10\n20\n0\n10\n20\n20\n0\n10\n20\n20\n5\n"
            "10\n10\n20\n5\n210\n0\n220\n0\n230\n-1\n"
            "0\nHATCH\n8\nPARCELA\n2\nSOLID\n70\n1\n"
            "0\nLINE\n67\n1\n8\nCAJETIN\n10\n0\n20\n0\n11\n100\n21\n100\n"
            "0\nENDSEC\n0\nEOF\n");
    const std::int32_t antes = Dibujos.N;
    guion.cajas.llamadas.clear();
    guion.cajas.respuestas.clear();
    importa(ruta);
    ASSERT_EQ(Dibujos.N, antes + 1);
    const auto& d = Dibujo_Actual;
    EXPECT_FALSE(mensaje_visto("puntos repetidos"));
    ASSERT_EQ(d.Pt.nPtos, 4);
    ASSERT_EQ(d.Cn.NoPoli, 1);
    const auto& c = d.Cn.Cn[1];
    ASSERT_EQ(c.nVer, 5);
    EXPECT_EQ(c.Ver[5], c.Ver[1]);
    const double esperados[4][3] = {{-10, 0, -2.5}, {-20, 0, -2.5}, {-20, 5, -2.5}, {-10, 5, -2.5}};
    for (std::size_t k = 0; k < 4; ++k) {
        const auto p = static_cast<std::size_t>(c.Ver[k + 1]);
        EXPECT_DOUBLE_EQ(d.Pt.X[p], esperados[k][0]) << k;
        EXPECT_DOUBLE_EQ(d.Pt.Y[p], esperados[k][1]) << k;
        EXPECT_DOUBLE_EQ(d.Pt.z[p], esperados[k][2]) << k;
    }
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    const std::string aviso = guion.cajas.llamadas.back().prompt;
    EXPECT_NE(aviso.find("no se han leído"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("HATCH: 1"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("en el espacio papel: 1"), std::string::npos) << aviso;
    for (std::int32_t k = 1; k <= d.Cp.nocap; ++k) EXPECT_NE(d.Cp.Capas[static_cast<std::size_t>(k)].Nombre, "CAJETIN");
}

// A mirrored insert made by ezdxf comes into the plan drawing where ezdxf's
// own explosion puts the block's outline (x from -100 to -120, y from 20 to
// 40), with no coded point for it; the invisible line is left out and the
// notice counts it.
TEST_F(Dxf_Programa, UnBloqueEspejadoLlegaDondeLoPoneElFicheroYElAvisoCuentaLasInvisibles) {
    const std::string ruta = (carpeta.path() / "espejo.dxf").string();
    const std::string ref = vlm::test::salida_de_programa({"/usr/bin/python3", "-c", "import ezdxf,sys\n"
        "d = ezdxf.new('R2000'); m = d.modelspace(); b = d.blocks.new('CAJA')\n"
        "b.add_lwpolyline([(0, 0), (20, 0), (20, 20), (0, 20)], close=True)\n"
        "e = m.add_blockref('CAJA', (100, 20), dxfattribs={'layer': 'ESPEJO', 'extrusion': (0, 0, -1)})\n"
        "m.add_line((0, 0), (5, 5), dxfattribs={'layer': 'OCULTA'})\n"
        "d.saveas(sys.argv[1])\n"
        "t = open(sys.argv[1]).read().replace('  8\\nOCULTA\\n', '  8\\nOCULTA\\n 60\\n1\\n')\n"
        "open(sys.argv[1], 'w').write(t)\n"
        "(p,) = e.virtual_entities()\n"
        "print(' '.join(repr(c) for v in p.vertices_in_wcs() for c in v))\n"
        "", ruta});
    const auto v = vlm::test::trozos(ref.substr(0, ref.find('\n')), ' ');
    ASSERT_EQ(v.size(), 12u) << ref;
    const std::int32_t antes = Dibujos.N;
    guion.cajas.llamadas.clear();
    guion.cajas.respuestas.clear();
    importa(ruta);
    ASSERT_EQ(Dibujos.N, antes + 2);
    ASSERT_EQ(Dibujos.a, antes + 1);
    const auto& d = Dibujo_Actual;
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i)
        EXPECT_EQ(d.Pt.Codigo[static_cast<std::size_t>(i)].rfind("**", 0), std::string::npos) << i;
    ASSERT_EQ(d.Cn.NoPoli, 1);
    const auto& c = d.Cn.Cn[1];
    ASSERT_EQ(c.nVer, 5);
    for (std::size_t k = 0; k < 5; ++k) {
        const auto p = static_cast<std::size_t>(c.Ver[k + 1]);
        EXPECT_NEAR(d.Pt.X[p], vlm::test::numero(v[3 * (k % 4)]), 1e-9) << k;
        EXPECT_NEAR(d.Pt.Y[p], vlm::test::numero(v[3 * (k % 4) + 1]), 1e-9) << k;
    }
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    const std::string aviso = guion.cajas.llamadas.back().prompt;
    EXPECT_NE(aviso.find("invisibles: 1"), std::string::npos) << aviso;
}

// A binary DXF is named as such, with the way to read it, and adds nothing.
TEST_F(Dxf_Programa, UnDxfBinarioDiceQueSeGrabeComoAscii) {
    const std::string ruta = (carpeta.path() / "binario.dxf").string();
    vlm::test::salida_de_programa({"/usr/bin/python3", "-c", "import ezdxf,sys\nd = ezdxf.new('R2000')\n"
                         "d.modelspace().add_line((0, 0), (1, 1))\nd.saveas(sys.argv[1], fmt='bin')\n", ruta});
    const std::int32_t antes = Dibujos.N;
    guion.cajas.llamadas.clear();
    en_el_dialogo_de_ficheros(ruta, [] { orden("1311"); });
    EXPECT_TRUE(mensaje_visto("DXF binario"));
    EXPECT_TRUE(mensaje_visto("DXF ASCII"));
    EXPECT_EQ(Dibujos.N, antes);
}

TEST_F(Dxf_Programa, UnDxfSinEntidadesAñadeUnaPlantaVacia) {
    const std::string ruta = (carpeta.path() / "vacio.dxf").string();
    escribe(ruta, "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    const std::int32_t antes = Dibujos.N;
    importa(ruta);
    ASSERT_EQ(Dibujos.N, antes + 1);
    EXPECT_EQ(Dibujos.a, antes + 1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 0);
    EXPECT_GE(Dibujo_Actual.Cp.nocap, 1);
}

// The dialog starts where the last DXF was read and names the format.
TEST_F(Dxf_Programa, ElDialogoVuelveALaCarpetaDelUltimoDxf) {
    const std::string ruta = (carpeta.path() / "vacio.dxf").string();
    escribe(ruta, "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    importa(ruta);
    std::string titulo, desde;
    en_el_dialogo_de_ficheros(
        ruta,
        [] {
            vlm::test::responde<F_Dxf>([](F_Dxf& w) { vlm::test::clic(w.cmdAceptar, Qt::LeftButton); },
                                       [] { Programa_Fixture::orden("1311"); });
        },
        [&](QFileDialog& f) {
            titulo = f.windowTitle().toStdString();
            desde = f.directory().absolutePath().toStdString();
        });
    EXPECT_NE(titulo.find("Leer fichero DXF AutoCad R12 / LT2:"), std::string::npos) << titulo;
    EXPECT_EQ(std::filesystem::path(desde), std::filesystem::path(carpeta.str()));
}

TEST_F(Dxf_Programa, ElDibujoLeidoSeVeEnLaVista) {
    const std::string ruta = (carpeta.path() / "linea.dxf").string();
    escribe(ruta,
            "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nROJA\n70\n0\n62\n1\n0\nENDTAB\n0\nENDSEC\n"
            "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nROJA\n10\n0\n20\n0\n11\n100\n21\n100\n"
            "0\nPOINT\n8\nROJA\n10\n100\n20\n0\n0\nENDSEC\n0\nEOF\n");
    importa(ruta);
    pinta();
    const QImage v = imagen();
    ASSERT_FALSE(v.isNull());
    // Red where the line runs, and not in the empty corner above it.
    const auto rojo = [&](double x, double y) {
        const int px = vlm::Pantalla_X(x), py = vlm::Pantalla_Y(y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p(px + dx, py + dy);
                if (v.rect().contains(p) && v.pixelColor(p) == QColor(255, 0, 0)) return true;
            }
        return false;
    };
    EXPECT_TRUE(rojo(50, 50));
    EXPECT_TRUE(rojo(25, 25));
    EXPECT_FALSE(rojo(10, 90));
}

// A counter-clockwise rotation in degrees as the drawing's text angle
// (grads, clockwise from north).
double angulo_del_dibujo(double grados) { return (360.0 - grados + 90) * 400 / 360 - 100; }
double diferencia_de_angulo(double a, double b, double vuelta) {
    const double d = std::fmod(std::fabs(a - b), vuelta);
    return std::min(d, vuelta - d);
}

// A DXF from another writer whose paragraph texts carry an embedded object
// (columns: a direction, a copy of the insertion point, the column width
// after "101 Embedded Object"), caret codes and escapes, another
// application's "102 {…}" groups, a multi-line attribute and a constant
// one, read by the file menu's row: every text of the plan at the place,
// height, angle and string ezdxf gives, the line and the polyline beside
// them where ezdxf has them; the attributes are texts of their block. Then
// exported in 3D by 1411 and read back by ezdxf: the same texts, heights
// and vertices.
TEST_F(Dxf_Programa, LosTextosConUnObjetoDentroLleganYSalenDondeEzdxfLosLee) {
    constexpr double kTol = 1e-6;
    const std::string ruta = (carpeta.path() / "textos embebidos.dxf").string();
    const auto e = vlm::test::escribe_textos_embebidos(
        std::string(VLM_RECURSOS) + "/../libs/Vlm4_Dxf_I/tests/data/textos_embebidos.py", ruta);
    ASSERT_FALSE(e.numeros.empty());
    const std::int32_t antes = Dibujos.N;
    guion.cajas.respuestas.clear();
    importa(ruta);
    ASSERT_GT(Dibujos.N, antes);
    const auto& d = Dibujo_Actual;
    ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "textos embebidos.dxf");
    auto capa = [&](std::int32_t c) { return d.Cp.Capas[static_cast<std::size_t>(c)].Nombre; };
    const char* capas[] = {"COLUMNAS", "DIRECCION", "GIRADA", "SIMPLE", "GRUPO_M", "GRUPO_T"};
    ASSERT_EQ(d.TeX.NoTex, 6);
    for (const char* c : capas) {
        SCOPED_TRACE(c);
        const auto& v = e.numeros.at(std::string(c) + " TEXTO");
        ASSERT_EQ(v.size(), 4u);
        int hallados = 0;
        for (std::int32_t i = 1; i <= d.TeX.NoTex; ++i) {
            const T_Texto& t = d.TeX.TeX[static_cast<std::size_t>(i)];
            if (capa(t.CAP) != c) continue;
            ++hallados;
            EXPECT_NEAR(t.X1, v[0], kTol);
            EXPECT_NEAR(t.Y1, v[1], kTol);
            EXPECT_NEAR(t.Alto, v[2], kTol);
            EXPECT_LT(diferencia_de_angulo(t.Angl, angulo_del_dibujo(v[3]), 400), kTol) << t.Angl;
            EXPECT_EQ(t.Text, e.cadenas.at(c));
        }
        EXPECT_EQ(hallados, 1);
    }
    // The line and the light polyline, their groups of another application
    // left out: each a polyline of the drawing through points where ezdxf
    // has its vertices.
    auto vertices_en = [&](const std::string& c) {
        std::vector<double> r;
        for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i) {
            const auto& l = d.Cn.Cn[static_cast<std::size_t>(i)];
            if (capa(l.Capa) != c) continue;
            for (std::int32_t k = 1; k <= l.nVer; ++k) {
                const auto p = static_cast<std::size_t>(l.Ver[static_cast<std::size_t>(k)]);
                r.insert(r.end(), {d.Pt.X[p], d.Pt.Y[p], d.Pt.z[p]});
            }
        }
        return r;
    };
    for (const auto& [c, clave] : {std::pair{"GRUPO_L", "GRUPO_L LINEA"}, std::pair{"GRUPO_P", "GRUPO_P POLI"}}) {
        SCOPED_TRACE(c);
        const auto leido = vertices_en(c);
        const auto& v = e.numeros.at(clave);
        ASSERT_EQ(leido.size(), v.size());
        for (std::size_t k = 0; k < v.size(); ++k) EXPECT_NEAR(leido[k], v[k], kTol) << k;
    }
    // The multi-line attribute and the constant one, texts of the block
    // that holds the insert.
    const u_Velmora1* plano = nullptr;
    for (std::int32_t i = antes + 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == "PLANO") plano = &Dibujos.D[static_cast<std::size_t>(i)];
    ASSERT_NE(plano, nullptr);
    const auto& bt = plano->Entidades().TeX;
    const auto& a = e.numeros.at("ATRIBUTO NOTA");
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(e.cadenas.at("ATRIBUTO"), "linea1 linea2");
    const T_Texto *varias = nullptr, *fijo = nullptr;
    for (std::int32_t i = 1; i <= bt.NoTex; ++i) {
        const T_Texto& t = bt.TeX[static_cast<std::size_t>(i)];
        if (t.Text == e.cadenas.at("ATRIBUTO")) varias = &t;
        if (t.Text == "fijo") fijo = &t;
    }
    ASSERT_NE(varias, nullptr);
    EXPECT_NEAR(varias->X1, a[0], kTol);
    EXPECT_NEAR(varias->Y1, a[1], kTol);
    EXPECT_NEAR(varias->Alto, a[2], kTol);
    ASSERT_NE(fijo, nullptr);
    EXPECT_NEAR(fijo->X1, 1 + 5, kTol);  // its place in MARCA plus the insert's
    EXPECT_NEAR(fijo->Y1, 2 + 6, kTol);
    EXPECT_NEAR(fijo->Alto, 0.8, kTol);

    // Written again by 1411 in 3D, read back by ezdxf.
    const std::string salida = (carpeta.path() / "de nuevo.dxf").string();
    vlm::test::responde<f_Dxf_e>(
        [](f_Dxf_e& w) {
            w.chkText->setChecked(true);
            w.chkPoli->setChecked(true);
            w.Op3D[1]->setChecked(true);
            w.cmdDatosaceptar->click();
        },
        [&] { en_el_dialogo_de_ficheros(salida, [] { Programa_Fixture::orden("1411"); }); });
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, salida);
    ASSERT_EQ(l.errores, 0) << l.salida;
    for (const char* c : capas) {
        SCOPED_TRACE(std::string("written: ") + c);
        const auto& v = e.numeros.at(std::string(c) + " TEXTO");
        int hallados = 0;
        for (const auto* t : l.de("TEXT")) {
            if (t->campos[0] != c) continue;
            ++hallados;
            const auto p = vlm::test::coordenadas(t->campos[2]);
            ASSERT_EQ(p.size(), 3u);
            EXPECT_NEAR(p[0], v[0], kTol);
            EXPECT_NEAR(p[1], v[1], kTol);
            EXPECT_NEAR(vlm::test::numero(t->campos[3]), v[2], kTol);
            EXPECT_LT(diferencia_de_angulo(vlm::test::numero(t->campos[4]), v[3], 360), kTol) << t->campos[4];
            EXPECT_EQ(t->campos[6], e.cadenas.at(c));
        }
        EXPECT_EQ(hallados, 1);
    }
    for (const auto& [c, clave] : {std::pair{"GRUPO_L", "GRUPO_L LINEA"}, std::pair{"GRUPO_P", "GRUPO_P POLI"}}) {
        SCOPED_TRACE(std::string("written: ") + c);
        std::vector<double> escrito;
        for (const auto* t : l.de("POLYLINE"))
            if (t->campos[0] == c)
                for (const auto& v : vlm::test::trozos(t->campos[5], ';'))
                    for (double x : vlm::test::coordenadas(v)) escrito.push_back(x);
        const auto& v = e.numeros.at(clave);
        ASSERT_EQ(escrito.size(), v.size());
        for (std::size_t k = 0; k < v.size(); ++k) EXPECT_NEAR(escrito[k], v[k], kTol) << k;
    }
}

}  // namespace
