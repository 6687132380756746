// The project sent to the CAD by the CAD menu's first row, as a user runs
// it: the bridge's options window answered in the real widget, the file's
// name typed into the real file dialog, the DXF read back by ezdxf and drawn
// by LibreCAD; the DXF program that is not on the system named with what to
// install; a Windows release of the list saying it needs Windows.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/commands/barras/barras_iconos_qt.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/core/entities/precondiciones.h"
#include "app/render/captura_dxf.h"
#include "app/exchange/cad/f_acad.h"
#include "app/exchange/cad/versiones_cad.h"
#include "app/shell/ventana/version_cad.h"
#include "app/profiles/servicio_perfil.h"
#include "app/shell/ventana/f_perfil.h"
#include "common/carpetas.h"
#include "common/texto.h"
#include "types/cp1252.h"
#include "app/core/entities/puntos.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/shell/tests/obra_comun.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/alineacion/eje_exporta.h"
#include "libs/Vlm4_Dxf_I/F_Dxf.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Dxf_e/tests/lee_dxf.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "platform/shell/shell_grabador.h"
#include "app/shell/tests/hoja_dxf.h"
#include "programa_comun.h"

namespace {

std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

// The file's release as ezdxf reads it, its audit's errors and fixes.
std::string version_y_auditoria(const std::string& ruta) {
    return vlm::test::salida_de_programa({"/usr/bin/python3", "-c", "import ezdxf, sys; d = ezdxf.readfile(sys.argv[1]); "
                                "a = d.audit(); print(d.dxfversion, len(a.errors), len(a.fixes))", ruta});
}

// A project with a terrain model and its contours.
struct Cad_Programa : Programa_Fixture {
    Cad_Programa() : Programa_Fixture("Plataforma 01.vel") {}
};

// The labels' height and a coordinate's decimals, typed into the CAD
// window's boxes, are read whole at "Generar": one that is no number is
// named, the window stays open with it and nothing is written (the export
// took "1.5x" as 1.5 and "abc" as its default). Closed, the drawing is as
// it was.
TEST_F(Cad_Programa, UnaAlturaODecimalesQueNoSonNumeroSeDicenYNoSeGenera) {
    const auto& d = Dibujo_Actual;
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Programa DXF", std::string_view("velmora-sin-programa-dxf"));
    const auto puntos = d.Pt;
    const struct {
        const char* caja;
        const char* tecleado;
        const char* nombre;
    } casos[] = {{"txtAltura", "1.5x", "Altura Textos (m)"},
                 {"txtAltura", "abc", "Altura Textos (m)"},
                 {"TextZ", "3abc", "Decimales Z"},
                 {"TextZ", "2,5,1", "Decimales Z"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " " + c.tecleado);
        const std::string ruta = (carpeta.path() / "rechazado.dxf").string();
        guion.cajas.llamadas.clear();
        bool abierta = false;
        vlm::test::responde<f_Acad>(
            [&](f_Acad& w) {
                if (!w.ChkZ->isChecked()) vlm::test::clic(w.ChkZ, Qt::LeftButton, {}, QPoint(4, w.ChkZ->height() / 2));
                QLineEdit* e = std::string(c.caja) == "TextZ" ? w.TextZ : w.txtAltura;
                ASSERT_TRUE(e->isEnabled());
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, c.tecleado);
                vlm::test::clic(w.cmdDatosaceptar);
                abierta = w.isVisible();
                EXPECT_EQ(e->text().toStdString(), c.tecleado);
                if (abierta) vlm::test::clic(w.bt_salir);
            },
            // The file is asked after "Generar": refused, none is asked.
            [&] { orden("7201"); });
        EXPECT_TRUE(guion.ficheros_pedidos.empty());
        EXPECT_TRUE(abierta);
        EXPECT_TRUE(mensaje_visto(std::string("El valor < ") + c.tecleado + " > de < " + c.nombre + " > no es un número."));
        EXPECT_FALSE(std::filesystem::exists(ruta));
        EXPECT_EQ(d.Pt, puntos);
    }
}

TEST_F(Cad_Programa, ElProyectoVaAlCadConSusCapasPuntosAtributosCurvasYTriangulosYLibreCadLoDibuja) {
    const auto& d = Dibujo_Actual;
    ASSERT_GT(d.Pt.nPtos, 0);
    ASSERT_TRUE(MDT_Existe());
    // No program by that name: the file is written and the user told what to install.
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Programa DXF", std::string_view("velmora-sin-programa-dxf"));
    // A closed polyline filled solid, as the fills leave it: hatched in the CAD.
    auto& cn = Dibujo_Actual.Cn;
    ++cn.NoPoli;
    cn.Cn.ReDimPreserve(cn.NoPoli);
    udt_Conexion& relleno = cn.Cn[z(cn.NoPoli)];
    relleno.nVer = 4;
    relleno.Ver.ReDim(4);
    relleno.Ver[0] = -60;
    relleno.Ver[1] = d.Tr.V1[0], relleno.Ver[2] = d.Tr.V2[0], relleno.Ver[3] = d.Tr.V3[0];  // the first triangle
    relleno.Ver[4] = relleno.Ver[1];
    relleno.Capa = 1;
    const auto puntos = d.Pt;
    const auto triangulos = d.Tr;
    const std::string ruta = (carpeta.path() / "al cad.dxf").string();
    bool visto = false;
    vlm::test::responde<f_Acad>(
        [&](f_Acad& w) {
            visto = true;
            EXPECT_EQ(w.windowTitle(), "Generar en Velmora DXF");
            EXPECT_TRUE(w.chkTria->isEnabled());
            EXPECT_EQ(w.txtPrograma->text(), "velmora-sin-programa-dxf");
            // The counts of the drawing beside their boxes.
            EXPECT_EQ(w.labPtos->text().toStdString(), std::to_string(d.Pt.nPtos));
            EXPECT_EQ(w.labTria->text().toStdString(), std::to_string(d.Tr.NoTri + 1));
            EXPECT_EQ(w.labPoli->text().toStdString(), std::to_string(d.Cn.NoPoli));
            EXPECT_EQ(w.labCurv->text().toStdString(), std::to_string(d.Cv.NoCurvas));
            // The layers' prefix, off until its box is ticked.
            EXPECT_FALSE(w.txtCap->isEnabled());
            vlm::test::clic(w.chkCap, Qt::LeftButton, {}, QPoint(4, w.chkCap->height() / 2));
            EXPECT_TRUE(w.txtCap->isEnabled());
            EXPECT_EQ(w.txtCap->text(), "3D_");
            vlm::test::clic(w.ChkZ, Qt::LeftButton, {}, QPoint(4, w.ChkZ->height() / 2));
            EXPECT_TRUE(w.TextZ->isEnabled());
            w.txtAltura->selectAll();
            QTest::keyClicks(w.txtAltura, "0.8");
            w.chkNo->setChecked(true);
            // Heights twice as steep: the blocks and their attributes at z x 2.
            w.Combo1->setCurrentIndex(w.Combo1->findText(" x 2"));
            w.cmdDatosaceptar->click();
        },
        [&] { en_el_dialogo_de_ficheros(ruta, [&] { orden("7201"); }); });
    ASSERT_TRUE(visto);
    ASSERT_TRUE(std::filesystem::exists(ruta));
    EXPECT_TRUE(mensaje_visto("sudo apt install librecad"));
    // The export leaves the drawing as it found it.
    EXPECT_EQ(d.Pt, puntos);
    EXPECT_EQ(d.Tr, triangulos);

    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    // The drawing's layers, prefixed; the points' texts on their own layers.
    for (std::int32_t c = 1; c <= d.Cp.nocap; ++c) {
        if (es_cierto(d.Cp.Capas[z(c)].activa)) { EXPECT_NE(l.capa("3D_" + d.Cp.Capas[z(c)].Nombre), nullptr) << c; }
    }
    for (const char* c : {"3D_P_Numero", "3D_P_Nombre", "3D_P_Codigo", "3D_P_Z", "3D_TRI", "3D_Cv", "3D_Cvd"})
        EXPECT_NE(l.capa(c), nullptr) << c;
    std::int32_t esperados = 0;
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) esperados += d.Pt.Codigo[z(i)] != "/";
    EXPECT_EQ(static_cast<std::int32_t>(l.de("POINT").size()), esperados);
    // Each point an insert of the block PUNTO at it, its name, number, code
    // and height its attributes.
    bool definido = false;
    for (const auto& b : l.bloques) definido |= b.campos[0] == "PUNTO";
    EXPECT_TRUE(definido);
    std::vector<const vlm::test::Dxf_Leido::Item*> ins;
    for (const auto* i : l.de("INSERT"))
        if (i->campos[2] == "PUNTO") ins.push_back(i);
    ASSERT_EQ(static_cast<std::int32_t>(ins.size()), esperados);
    std::int32_t primero = 1;
    while (d.Pt.Codigo[z(primero)] == "/") ++primero;
    const auto& p = d.Pt;
    EXPECT_EQ(ins[0]->campos[6], "NOMBRE= " + p.Nmb[z(primero)] + ";NUMERO= " + std::to_string(primero) +
                                     ";CODIGO= " + p.Codigo[z(primero)] + ";COTA= " + S_FM0(p.z[z(primero)], 3));
    EXPECT_EQ(vlm::test::coordenadas(ins[0]->campos[3])[0], vlm::test::numero(S_FM(p.X[z(primero)], 3)));
    // Every point's block and its attributes at the point's height times the
    // exaggeration, and the point itself too: one height factor for the export.
    for (std::size_t k = 0, i = 1; k < ins.size(); ++k, ++i) {
        while (d.Pt.Codigo[i] == "/") ++i;
        const double alto = vlm::test::numero(S_FM(2 * p.z[i], 3));
        ASSERT_EQ(vlm::test::coordenadas(ins[k]->campos[3]).size(), 3u);
        EXPECT_EQ(vlm::test::coordenadas(ins[k]->campos[3])[2], alto) << i;
        for (const auto& a : vlm::test::trozos(ins[k]->campos[7], ';'))
            EXPECT_EQ(vlm::test::coordenadas(a)[2], alto) << i;
    }
    EXPECT_EQ(vlm::test::coordenadas(l.de("POINT")[0]->campos[2])[2], vlm::test::numero(S_FM(2 * p.z[z(primero)], 3)));
    // The attributes as high as typed in the window.
    const std::string alto = vlm::test::salida_de_programa({"/usr/bin/python3", "-c", "import ezdxf, sys; d = ezdxf.readfile(sys.argv[1]); "
        "i = [e for e in d.modelspace().query('INSERT') if e.dxf.name == 'PUNTO'][0]; "
        "print(sorted({a.dxf.height for a in i.attribs}))", ruta});
    EXPECT_EQ(alto, "[0.8]\n");
    // The terrain model, a face per triangle, and its contours.
    EXPECT_EQ(static_cast<std::int32_t>(l.de("3DFACE").size()), d.Tr.NoTri + 1);
    std::int32_t curvas = 0;
    for (const auto* p : l.de("POLYLINE")) {
        const bool curva = p->campos[0] == "3D_Cv" || p->campos[0] == "3D_Cvd";
        curvas += curva;
        // Each vertex once, the first one too.
        const auto vs = vlm::test::trozos(p->campos[5], ';');
        for (std::size_t k = 1; curva && k < vs.size(); ++k) ASSERT_NE(vs[k], vs[k - 1]) << curvas << " " << k;
    }
    EXPECT_GT(curvas, 0);
    const auto tramas = l.de("HATCH");
    ASSERT_EQ(tramas.size(), 1u);
    EXPECT_EQ(tramas[0]->campos[0], "3D_" + d.Cp.Capas[1].Nombre);
    // A file with hatches is of a release that has them, and audits clean.
    EXPECT_EQ(version_y_auditoria(ruta), "AC1015 0 0\n");

    // LibreCAD draws the file: the picture goes with the test's output.
    if (QStandardPaths::findExecutable("librecad").isEmpty()) GTEST_SKIP() << "librecad is not installed";
    const auto dxf = carpeta.path() / "al_cad.dxf";
    std::filesystem::copy_file(ruta, dxf);
    const std::string png = (std::filesystem::current_path() / "cad_plataforma").string();
    const auto dibujo = dibuja_en_librecad(carpeta, "al_cad.dxf", png, 300);
    ASSERT_TRUE(std::filesystem::exists(dibujo.pdf));
    const QImage& img = dibujo.imagen;
    ASSERT_FALSE(img.isNull());
    RecordProperty("imagen", png + ".png");
    ASSERT_GT(dibujo.tinta, 500) << png;
    EXPECT_TRUE(dibujo.x1 - dibujo.x0 > img.width() * 0.6 || dibujo.y1 - dibujo.y0 > img.height() * 0.6)
        << dibujo.x0 << "," << dibujo.y0 << " " << dibujo.x1 << "," << dibujo.y1 << " of " << img.width() << "x"
        << img.height();
}

// The axis of the current linear work goes to the CAD as the DXF export
// sends it: one polyline through every computed sample of the axis, at the
// heights the computed axis holds, and a cross line at each whole station
// and at both ends; the drawing keeps only its own entities afterwards.
TEST_F(Cad_Programa, ElEjeDeLaObraLinealVaAlCadConSusEstaciones) {
    vlm::roads::Obra_Reinicia();
    vlm::roads::Ejes_Olvida();
    auto& d = Dibujo_Actual;
    ASSERT_GT(d.Tr.NoTri, 0);
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t)
        for (std::int32_t v : {d.Tr.V1[z(t)], d.Tr.V2[z(t)], d.Tr.V3[z(t)]}) {
            xmin = std::min(xmin, d.Pt.X[z(v)]), xmax = std::max(xmax, d.Pt.X[z(v)]);
            ymin = std::min(ymin, d.Pt.Y[z(v)]), ymax = std::max(ymax, d.Pt.Y[z(v)]);
        }
    const double x0 = std::round((xmin + xmax) / 2 - 17), y0 = std::round((ymin + ymax) / 2);
    {
        d.Cp.Capas[z(d.Capa_Actual)].activa = VTrue;
        VArray<std::int32_t> l;
        l.ReDim(2);
        for (std::int32_t k = 0; k < 2; ++k) {
            Punto_crea("", x0 + 35 * k, y0, 0, "", d.Capa_Actual);
            l[z(k + 1)] = d.Pt.nPtos;
        }
        Pol_crea_Indices(2, l);
        Zoom_Ventana(x0 - 10, y0 - 30, x0 + 45, y0 + 30);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        pinta();
    }
    crea_obra_tecleada(*w, x0 + 17, y0, "10", "8", "6");
    const auto& o = vlm::roads::Obra_Actual();
    ASSERT_TRUE(o.Obra_Calculada);
    const vlm::roads::Geometria_Eje g = vlm::roads::Clo_Dib_Genera(o);
    ASSERT_GE(g.Eje.size(), 2u);
    ASSERT_GE(g.Estaciones.size(), 2u);
    const auto puntos = d.Pt;
    const auto polilineas = d.Cn;
    const auto textos = d.TeX;
    const std::string ruta = (carpeta.path() / "eje al cad.dxf").string();
    // No DXF program to open the file in afterwards.
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Programa DXF", std::string_view("velmora-sin-programa-dxf"));
    vlm::test::responde<f_Acad>([&](f_Acad& v) { v.cmdDatosaceptar->click(); },
                                [&] { en_el_dialogo_de_ficheros(ruta, [&] { orden("7201"); }); });
    ASSERT_TRUE(std::filesystem::exists(ruta));
    EXPECT_TRUE(d.Pt == puntos);
    EXPECT_TRUE(d.Cn == polilineas);
    EXPECT_TRUE(d.TeX == textos);

    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    std::vector<std::vector<std::vector<double>>> lineas;
    for (const auto* p : l.de("POLYLINE")) {
        std::vector<std::vector<double>> vs;
        for (const auto& v : vlm::test::trozos(p->campos[5], ';')) vs.push_back(vlm::test::coordenadas(v));
        lineas.push_back(std::move(vs));
    }
    auto igual = [](const std::vector<double>& c, const vlm::roads::Punto_3D& p) {
        return c.size() == 3 && std::abs(c[0] - p.X) < 1e-3 && std::abs(c[1] - p.Y) < 1e-3 && std::abs(c[2] - p.Z) < 1e-3;
    };
    int ejes = 0;
    for (const auto& vs : lineas) {
        if (vs.size() != g.Eje.size()) continue;
        bool todos = true;
        for (std::size_t k = 0; k < vs.size(); ++k) todos = todos && igual(vs[k], g.Eje[k]);
        ejes += todos;
    }
    EXPECT_EQ(ejes, 1);
    for (const auto& [izq, dch] : g.Estaciones) {
        bool hay = false;
        for (const auto& vs : lineas) hay = hay || (vs.size() == 2 && igual(vs[0], izq) && igual(vs[1], dch));
        EXPECT_TRUE(hay) << izq.X << "," << izq.Y;
    }
    // The samples are the computed axis's, a straight line east at height 0.
    for (const auto& p : g.Eje) {
        EXPECT_NEAR(p.Y, y0, 1e-6);
        EXPECT_EQ(p.Z, 0);
    }
}

// The terrain in its coloured bands: offered with the number of faces the
// drawing area filled, each a 3D face in its colour, or flat and filled on
// the shading layer; the drawing's own display left as it was.
TEST_F(Cad_Programa, ElTerrenoVaAlCadEnSusBandasDeColor) {
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Abrir", std::string_view("0"));
    const auto contorno = Dibujo_Actual.Tri.Contorno;
    struct Caso {
        const char* que;
        int opcion;
        const char* entidad;
        const char* capa;
    };
    for (const Caso& c : {Caso{"render 3D", 1, "3DFACE", "3D_TRI"}, Caso{"shading 2D", 3, "HATCH", "3D_Sombreado"}}) {
        const std::string ruta = (carpeta.path() / (std::string(c.que) + ".dxf")).string();
        QString rotulo;
        vlm::test::responde<f_Acad>(
            [&](f_Acad& w) {
                rotulo = w.Option1[static_cast<std::size_t>(c.opcion)]->text();
                EXPECT_TRUE(w.Option1[static_cast<std::size_t>(c.opcion)]->isEnabled()) << c.que;
                w.chkPtos->setChecked(false);
                w.chkCurv->setChecked(false), w.chkPoli->setChecked(false), w.chkText->setChecked(false);
                w.chkCap->setChecked(true);
                vlm::test::clic(w.Option1[static_cast<std::size_t>(c.opcion)], Qt::LeftButton);
                w.cmdDatosaceptar->click();
            },
            [&] { en_el_dialogo_de_ficheros(ruta, [&] { orden("7201"); }); });
        EXPECT_EQ(Dibujo_Actual.Tri.Contorno, contorno) << c.que;
        ASSERT_TRUE(std::filesystem::exists(ruta)) << c.que;
        const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
        ASSERT_EQ(l.errores, 0) << l.salida;
        std::size_t bandas = 0;
        for (const auto* e : l.de(c.entidad)) bandas += e->campos[0] == c.capa;
        EXPECT_GT(bandas, 0u) << c.que;
        EXPECT_TRUE(rotulo.endsWith(QStringLiteral("(MDT -%1)").arg(bandas))) << rotulo.toStdString() << " " << bandas;
        // More than one colour among the bands.
        const std::string colores = vlm::test::salida_de_programa(
            {"/usr/bin/python3", "-c",
             "import ezdxf, sys; d = ezdxf.readfile(sys.argv[1]); "
             "print(len({e.dxf.color for e in d.modelspace().query(sys.argv[2]) if e.dxf.layer == sys.argv[3]}) > 1)",
             ruta, c.entidad, c.capa});
        EXPECT_EQ(colores, "True\n") << c.que;
    }
}

// A fonts folder that is not there: the labels still go, their styles with
// the CAD's own font, and the failure is told and kept in the error log.
TEST_F(Cad_Programa, SinCarpetaDeFuentesSeAvisaYQuedaEnElRegistroDeErrores) {
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Abrir", std::string_view("0"));
    R_Grabar_un_dato_en_Win("Velmora", "Fuentes", "carpeta", std::string_view((carpeta.path() / "no hay").string()));
    auto& tx = Dibujo_Actual.TeX;
    ++tx.NoTex;
    tx.TeX.ReDimPreserve(tx.NoTex);
    T_Texto& t = tx.TeX[z(tx.NoTex)];
    t.Text = "Rótulo", t.CAP = 1, t.X1 = Dibujo_Actual.Pt.X[1], t.Y1 = Dibujo_Actual.Pt.Y[1], t.Alto = 2, t.estilo = "Arial";
    const std::string ruta = (carpeta.path() / "rotulos.dxf").string();
    vlm::test::responde<f_Acad>(
        [&](f_Acad& w) {
            w.chkPtos->setChecked(false), w.chkTria->setChecked(false), w.chkCurv->setChecked(false);
            w.chkPoli->setChecked(false), w.chkBlo->setChecked(false);
            w.cmdDatosaceptar->click();
        },
        [&] { en_el_dialogo_de_ficheros(ruta, [&] { orden("7201"); }); });
    const std::string aviso = "Dir_Win - Error    nº 76No se ha encontrado la ruta de acceso";
    EXPECT_TRUE(mensaje_visto(aviso));
    bool anotado = false;
    for (int k = 1; k <= 20; ++k)
        anotado |= R_Lee_un_dato_en_Win("Velmora", "Errores", "Lugar " + std::to_string(k), std::string_view()).rfind(aviso, 0) == 0;
    EXPECT_TRUE(anotado);
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    EXPECT_FALSE(l.de("TEXT").empty());
}

// A user whose options an earlier version stored under its older keys: the
// window starts from them and the file gets them, the prefix on the layers,
// the labels' height typed with a comma and the heights' exaggeration.
TEST_F(Cad_Programa, LasOpcionesDeLasClavesAntiguasLleganAlFichero) {
    const auto viejo = [](const char* clave, const char* valor) {
        R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", clave, std::string_view(valor));
    };
    viejo("Abrir", "0"), viejo("Prefijo", "1"), viejo("Texto prefijo", "Mio_"), viejo("Altura", "0,5");
    viejo("Nombre", "1"), viejo("Deformacion Z", "3"), viejo("2D", "0");
    const auto& d = Dibujo_Actual;
    const std::string ruta = (carpeta.path() / "antiguas.dxf").string();
    bool visto = false;
    vlm::test::responde<f_Acad>(
        [&](f_Acad& w) {
            visto = true;
            EXPECT_TRUE(w.chkCap->isChecked() && w.txtCap->isEnabled());
            EXPECT_EQ(w.txtCap->text(), "Mio_");
            EXPECT_EQ(w.txtAltura->text(), "0,5");
            EXPECT_EQ(w.Combo1->currentText(), " x 3");
            EXPECT_TRUE(w.chkNo->isChecked());
            vlm::test::clic(w.cmdDatosaceptar, Qt::LeftButton);
        },
        [&] { en_el_dialogo_de_ficheros(ruta, [&] { orden("7201"); }); });
    ASSERT_TRUE(visto);
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    for (std::int32_t c = 1; c <= d.Cp.nocap; ++c)
        if (es_cierto(d.Cp.Capas[z(c)].activa)) { EXPECT_NE(l.capa("Mio_" + d.Cp.Capas[z(c)].Nombre), nullptr) << c; }
    for (const auto& c : l.capas) EXPECT_NE(c.campos[0].rfind("3D_", 0), 0u) << c.campos[0];
    std::vector<const vlm::test::Dxf_Leido::Item*> ins;
    for (const auto* i : l.de("INSERT"))
        if (i->campos[2] == "PUNTO") ins.push_back(i);
    ASSERT_FALSE(ins.empty());
    const auto& p = d.Pt;
    for (std::size_t k = 0, i = 1; k < ins.size(); ++k, ++i) {
        while (p.Codigo[i] == "/") ++i;
        EXPECT_EQ(vlm::test::coordenadas(ins[k]->campos[3])[2], vlm::test::numero(S_FM(3 * p.z[i], 3))) << i;
    }
    const std::string alto = vlm::test::salida_de_programa(
        {"/usr/bin/python3", "-c",
         "import ezdxf, sys; d = ezdxf.readfile(sys.argv[1]); "
         "i = [e for e in d.modelspace().query('INSERT') if e.dxf.name == 'PUNTO'][0]; "
         "print(sorted({a.dxf.height for a in i.attribs}))",
         ruta});
    EXPECT_EQ(alto, "[0.5]\n");
}

// Cancelled in the options window: nothing is asked or written.
TEST_F(Cad_Programa, CancelarLaVentanaNoPideFichero) {
    guion.ficheros.push_back((carpeta.path() / "no.dxf").string());
    vlm::test::responde<f_Acad>([](f_Acad& w) { w.bt_salir->click(); }, [&] { orden("7201"); });
    EXPECT_FALSE(std::filesystem::exists(carpeta.path() / "no.dxf"));
    EXPECT_EQ(guion.ficheros.size(), 1u);
}

// The profile of a polyline sent from the profile window's CAD button:
// without a profile it says so; with one, it goes where the user types.
TEST_F(Cad_Programa, ElPerfilDeUnaPolilineaVaAlCadDesdeElPuntoTecleado) {
    // No profile left by an earlier one in this process.
    vlm::perfiles::Perfil_Rapido_Estado() = {};
    w->BPf_Carga();
    ASSERT_TRUE(w->BPf);
    auto* boton = w->BPf->findChild<QWidget*>("IcoN1_6");
    ASSERT_NE(boton, nullptr);
    const auto pulsa = [&] {
        w->BPf->show();
        pinta();
        vlm::test::clic(boton, Qt::LeftButton, {}, boton->rect().center());
        pinta();
    };
    pulsa();
    EXPECT_TRUE(mensaje_visto("No hay perfil"));

    const auto& d = Dibujo_Actual;
    std::int32_t p = 1;
    while (p <= d.Cn.NoPoli && (d.Cn.Cn[z(p)].nVer < 2 || d.Cn.Cn[z(p)].Ver[0] != 0)) ++p;
    ASSERT_LE(p, d.Cn.NoPoli);
    const auto& c = d.Cn.Cn[z(p)];
    orden("4203");
    clic(*w, (d.Pt.X[z(c.Ver[1])] + d.Pt.X[z(c.Ver[2])]) / 2, (d.Pt.Y[z(c.Ver[1])] + d.Pt.Y[z(c.Ver[2])]) / 2);
    const auto& e = vlm::perfiles::Perfil_Rapido_Estado();
    ASSERT_GE(e.Perfil_nPtos, 2);
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Abrir", std::string_view("0"));
    guion.cajas.textos.push_back("500, 300");
    const std::string ruta = (carpeta.path() / "perfil.dxf").string();
    en_el_dialogo_de_ficheros(ruta, pulsa);
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    const auto pols = l.de("POLYLINE");
    ASSERT_EQ(pols.size(), 1u);
    const auto v = vlm::test::trozos(pols[0]->campos[5], ';');
    ASSERT_EQ(static_cast<std::int32_t>(v.size()), e.Perfil_nPtos);
    EXPECT_EQ(vlm::test::coordenadas(v[0]), (std::vector<double>{500, 300, 0}));
    const auto ultimo = vlm::test::coordenadas(v.back());
    const auto n = static_cast<std::size_t>(e.Perfil_nPtos);
    EXPECT_NEAR(ultimo[0], 500 + e.Perfil_Dis[n] - e.Perfil_Dis[1], 1e-3);
    EXPECT_NEAR(ultimo[1], 300 + e.Perfil_Cota[n] - e.Perfil_Cota[1], 1e-3);
}

// The status bar's release list: this system's DXF bridge first and chosen
// on a first run; every Windows release greyed, its tip saying it needs
// Windows; picking DXF without its program names what to install.
TEST_F(Cad_Programa, LaListaDeVersionesOfreceDxfPrimeroYLasDeWindowsEnGris) {
    using vlm::cad_enlace::Cad_Version_Dxf;
    EXPECT_EQ(vlm::cercania::Version_Cad.cmbCAD, Cad_Version_Dxf);
    auto* lista = w->cmbCAD;
    ASSERT_EQ(lista->count(), 1 + static_cast<int>(vlm::cad_enlace::Versiones_Cad.size()));
    EXPECT_EQ(lista->itemText(0).toStdString(), Cad_Version_Dxf);
    EXPECT_EQ(lista->currentIndex(), 0);
    auto* m = qobject_cast<QStandardItemModel*>(lista->model());
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->item(0)->isEnabled());
    for (int i = 1; i < lista->count(); ++i) {
        const std::string nombre = lista->itemText(i).toStdString();
        EXPECT_FALSE(m->item(i)->isEnabled()) << nombre;
        EXPECT_EQ(m->item(i)->toolTip().toStdString(),
                  nombre + " es un programa CAD de Windows y necesita Windows: en este sistema no puede abrirse su enlace.");
    }
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Programa DXF", std::string_view("velmora-sin-programa-dxf"));
    lista->setCurrentIndex(0);
    emit lista->activated(0);  // as the user's pick in the list
    EXPECT_EQ(vlm::cercania::Version_Cad.cmbCAD, Cad_Version_Dxf);
    EXPECT_TRUE(mensaje_visto("No se encuentra el programa DXF \"velmora-sin-programa-dxf\""));
    EXPECT_TRUE(mensaje_visto("sudo apt install librecad"));
}

TEST_F(Cad_Programa, UnaVersionDeWindowsDiceQueNecesitaWindows) {
    orden("7145");
    EXPECT_TRUE(mensaje_visto("AutoCad 2020(x64) es un programa CAD de Windows y necesita Windows"));
    EXPECT_TRUE(mensaje_visto("Ya estás conectando con Velmora DXF\r\nvDXF AC1015"));
}

}  // namespace

namespace {

// A release command shows that release's icon on the CAD button, which
// still opens the release sub-menu; the system's bitness decides as the
// program runs it.
TEST_F(Cad_Programa, ElBotonDeCadMuestraLaVersionElegida) {
    ASSERT_TRUE(vlm::cercania::Version_Cad.Bits);
    EXPECT_EQ(vlm::cercania::Version_Cad.Bits(), sizeof(void*) == 8 ? "64" : "32");
    IcoN* b = w->Barras->Ico2.at(52);
    ASSERT_NE(b, nullptr);
    const QImage antes = b->Imagen().toImage();
    orden("7145");
    EXPECT_EQ(vlm::cercania::Version_Cad.cmbCAD, "AutoCad 2020(x64)");
    const QImage a2020 = b->Imagen().toImage();
    EXPECT_NE(a2020, antes);
    orden("7147");
    EXPECT_NE(b->Imagen().toImage(), a2020);
    orden("7145");
    EXPECT_EQ(b->Imagen().toImage(), a2020);
    EXPECT_EQ(b->Infomacion, "7120");
}

}  // namespace

// The save dialogs of the export to CAD and of the quick profile's DXF open
// in the user's folders, never in the program's own: the home folder before
// any file was chosen, then the folder of the last file chosen in any file
// dialog (the second one answered by the script, which notes where the
// dialog would start). The profile written is the profile: distances and
// heights.
TEST_F(Cad_Programa, LosDialogosDeGuardarEmpiezanEnLaCarpetaDelUsuario) {
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Abrir", std::string_view("0"));
    auto mismo = [](const std::string& a, const std::string& b) {
        std::error_code ec;
        return std::filesystem::equivalent(a, b, ec);
    };
    const char* casa = std::getenv("HOME");
    ASSERT_TRUE(casa && std::filesystem::is_directory(casa));
    std::string desde;
    const auto mira = [&](QFileDialog& f) { desde = f.directory().absolutePath().toStdString(); };

    std::filesystem::create_directories(carpeta.path() / "cad");
    const std::string cad = (carpeta.path() / "cad" / "obra.dxf").string();
    vlm::test::responde<f_Acad>(
        [](f_Acad& a) {
            a.chkPtos->setChecked(false), a.chkTria->setChecked(false), a.chkCurv->setChecked(false);
            a.chkPoli->setChecked(false), a.chkBlo->setChecked(false);
            a.cmdDatosaceptar->click();
        },
        [&] { en_el_dialogo_de_ficheros(cad, [&] { orden("7201"); }, mira); });
    EXPECT_FALSE(mismo(desde, VLM_RECURSOS)) << desde;
    EXPECT_TRUE(mismo(desde, casa)) << desde;
    EXPECT_TRUE(std::filesystem::exists(cad));

    auto& e = vlm::perfiles::Perfil_Rapido_Estado();
    e.Perfil_nPtos = 3;
    e.Perfil_Dis.ReDim(3), e.Perfil_Cota.ReDim(3);
    for (std::int32_t i = 1; i <= 3; ++i) e.Perfil_Dis[z(i)] = 10.0 * i, e.Perfil_Cota[z(i)] = 100.5 + i;
    const std::string perfil = (carpeta.path() / "perfil.dxf").string();
    guion.ficheros.push_back(perfil);
    w->BPf_Tool("DXF");
    ASSERT_FALSE(guion.ficheros_pedidos.empty());
    EXPECT_TRUE(mismo(guion.ficheros_pedidos.back().carpeta, (carpeta.path() / "cad").string()))
        << guion.ficheros_pedidos.back().carpeta;
    ASSERT_TRUE(std::filesystem::exists(perfil));
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, perfil);
    ASSERT_EQ(l.errores, 0) << l.salida;
    const std::string vertices = vlm::test::salida_de_programa(
        {"/usr/bin/python3", "-c",
         "import ezdxf, sys; d = ezdxf.readfile(sys.argv[1]); "
         "print(' '.join('%g,%g' % tuple(v.dxf.location)[:2] for p in d.modelspace().query('POLYLINE') for v in p.vertices))",
         perfil});
    EXPECT_EQ(vertices, "10,101.5 20,102.5 30,103.5\n");

}

// A home folder whose name ends like a file's ("ana.paz", "john.doe") is
// where the export's save dialog opens, not its parent.
TEST_F(Cad_Programa, ElDialogoDeGuardarEmpiezaEnUnaCasaConNombreDeFichero) {
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Abrir", std::string_view("0"));
    const char* antes = std::getenv("HOME");
    const std::string casa_antes = antes ? antes : "";
    struct Repone {
        std::string casa;
        ~Repone() { ::setenv("HOME", casa.c_str(), 1); }
    } repone{casa_antes};
    // First nothing remembered: the home. Then the home changed, and the
    // folder of the file chosen first remembered: that folder.
    std::filesystem::path esperada;
    for (const char* nombre : {"ana.paz", "john.doe"}) {
        const std::filesystem::path casa = carpeta.path() / nombre;
        std::filesystem::create_directories(casa);
        ::setenv("HOME", casa.c_str(), 1);
        if (esperada.empty()) esperada = casa;
        std::string desde;
        const auto mira = [&](QFileDialog& f) { desde = f.directory().absolutePath().toStdString(); };
        const std::string cad = (casa / "obra.dxf").string();
        vlm::test::responde<f_Acad>(
            [](f_Acad& a) {
                a.chkPtos->setChecked(false), a.chkTria->setChecked(false), a.chkCurv->setChecked(false);
                a.chkPoli->setChecked(false), a.chkBlo->setChecked(false);
                a.cmdDatosaceptar->click();
            },
            [&] { en_el_dialogo_de_ficheros(cad, [&] { orden("7201"); }, mira); });
        std::error_code ec;
        EXPECT_TRUE(std::filesystem::equivalent(desde, esperada, ec)) << desde << ", not " << esperada;
        EXPECT_TRUE(std::filesystem::exists(cad));
    }
}

// Boxes ticked on the plan drawing, whose terrain model and contours go to
// the CAD; then the longitudinal drawing, which has neither: those boxes are
// off and clear, a click does not tick them and nothing of them is written;
// back on the plan drawing they are ticked as the user left them.
TEST_F(Cad_Programa, LasMarcasDeOtroDibujoNoSeQuedanEnLoQueEsteNoTiene) {
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Abrir", std::string_view("0"));
    const auto marca = [](QCheckBox* c) {
        if (!c->isChecked()) vlm::test::clic(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
    };
    const std::string plano = (carpeta.path() / "plano.dxf").string();
    vlm::test::responde<f_Acad>(
        [&](f_Acad& w) {
            ASSERT_TRUE(w.chkTria->isEnabled() && w.chkCurv->isEnabled());
            marca(w.chkTria), marca(w.chkCurv), marca(w.chkCap);
            EXPECT_TRUE(w.chkTria->isChecked() && w.chkCurv->isChecked());
            w.cmdDatosaceptar->click();
        },
        [&] { en_el_dialogo_de_ficheros(plano, [&] { orden("7201"); }); });
    ASSERT_TRUE(std::filesystem::exists(plano));

    std::int32_t longitudinal = 0;
    for (std::int32_t j = 1; j <= Dibujos.N; ++j)
        if (Dibujos.D[z(j)].CLASE == "LONGITUDINAL") longitudinal = j;
    ASSERT_GT(longitudinal, 0);
    elige(longitudinal);
    ASSERT_FALSE(MDT_Existe());
    ASSERT_EQ(Dibujo_Actual.Cv.NoCurvas, 0);
    ASSERT_GT(Dibujo_Actual.Cn.NoPoli, 0);
    const std::string perfil = (carpeta.path() / "longitudinal.dxf").string();
    bool visto = false;
    vlm::test::responde<f_Acad>(
        [&](f_Acad& w) {
            visto = true;
            for (QCheckBox* c : {w.chkTria, w.chkCurv}) {
                EXPECT_FALSE(c->isEnabled()) << c->text().toStdString();
                vlm::test::clic(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
                EXPECT_FALSE(c->isChecked()) << c->text().toStdString();
            }
            for (QRadioButton* o : w.Option1) EXPECT_FALSE(o->isEnabled());
            // What the drawing has is offered as before.
            EXPECT_TRUE(w.chkPoli->isEnabled() && w.chkPoli->isChecked());
            EXPECT_TRUE(w.chkSombrea->isEnabled());
            w.cmdDatosaceptar->click();
        },
        [&] { en_el_dialogo_de_ficheros(perfil, [&] { orden("7201"); }); });
    ASSERT_TRUE(visto);
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, perfil);
    ASSERT_EQ(l.errores, 0) << l.salida;
    EXPECT_TRUE(l.de("3DFACE").empty());
    EXPECT_FALSE(l.de("POLYLINE").empty());
    // No hatch: the file stays R12.
    EXPECT_TRUE(l.de("HATCH").empty());
    EXPECT_EQ(version_y_auditoria(perfil), "AC1009 0 0\n");
    for (const char* c : {"3D_TRI", "3D_Cv", "3D_Cvd"})
        for (const auto& e : l.entidades) EXPECT_NE(e.campos[0], c);

    elige(1);
    ASSERT_TRUE(MDT_Existe());
    vlm::test::responde<f_Acad>(
        [&](f_Acad& w) {
            EXPECT_TRUE(w.chkTria->isEnabled() && w.chkTria->isChecked());
            EXPECT_TRUE(w.chkCurv->isEnabled() && w.chkCurv->isChecked());
            w.bt_salir->click();
        },
        [&] { orden("7201"); });
}

struct Cad_Bloques : Programa_Fixture {
    Cad_Bloques() : Programa_Fixture("Bloques.vel") {}
};

// The sheet of the file the CAD gets encloses everything in it: the
// drawing's title and its blocks reach past its points.
TEST_F(Cad_Bloques, LaHojaEncierraTextosYBloques) {
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Abrir", std::string_view("0"));
    const std::string ruta = (carpeta.path() / "hoja.dxf").string();
    vlm::test::responde<f_Acad>(
        [&](f_Acad& w) {
            ASSERT_TRUE(w.chkBlo->isChecked());
            w.Combo1->setCurrentIndex(w.Combo1->findText(" x 2"));
            w.cmdDatosaceptar->click();
        },
        [&] { en_el_dialogo_de_ficheros(ruta, [&] { orden("7201"); }); });
    ASSERT_TRUE(std::filesystem::exists(ruta));
    EXPECT_TRUE(la_hoja_encierra_el_dibujo(ruta));
}

// The options window of an export shows what the drawing holds beside each
// box; what the user clicks and types goes to the file and is where the next
// export's window starts; "Cancelar" there writes no setting and no file.
TEST_F(Cad_Bloques, LaVentanaCuentaElDibujoYLaSiguienteEmpiezaConLoElegido) {
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Abrir", std::string_view("0"));
    const auto& d = Dibujo_Actual;
    const auto clic = [](QAbstractButton* c) { vlm::test::clic(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2)); };
    const std::string ruta = (carpeta.path() / "elegido.dxf").string();
    bool visto = false;
    vlm::test::responde<f_Acad>(
        [&](f_Acad& w) {
            visto = true;
            const std::pair<QLabel*, std::int32_t> cuentas[] = {{w.labPtos, d.Pt.nPtos},
                                                                {w.labPoli, d.Cn.NoPoli},
                                                                {w.labCurv, d.Cv.NoCurvas},
                                                                {w.labRotulos, d.TeX.NoTex}};
            for (const auto& [l, n] : cuentas) {
                EXPECT_EQ(l->text().toStdString(), std::to_string(n)) << l->objectName().toStdString();
                EXPECT_EQ(l->isEnabled(), n > 0) << l->objectName().toStdString();
            }
            EXPECT_GT(w.labBloques->text().toInt(), 0);
            EXPECT_TRUE(w.labBloques->isEnabled() && w.chkBlo->isChecked());
            clic(w.Op3D[0]);
            EXPECT_FALSE(w.Combo1->isEnabled());
            clic(w.chkCap);
            EXPECT_EQ(w.txtCap->text(), "2D_");
            w.txtCap->selectAll();
            QTest::keyClicks(w.txtCap, "Obra_");
            clic(w.ChkY);
            EXPECT_TRUE(w.TextY->isEnabled());
            w.txtAltura->selectAll();
            QTest::keyClicks(w.txtAltura, "0.6");
            w.CmbOrient->setCurrentIndex(w.CmbOrient->findText("Vertical"));
            clic(w.cmdDatosaceptar);
        },
        [&] { en_el_dialogo_de_ficheros(ruta, [&] { orden("7201"); }); });
    ASSERT_TRUE(visto);
    const auto l = vlm::test::lee_dxf(VLM_LEE_DXF, ruta);
    ASSERT_EQ(l.errores, 0) << l.salida;
    std::size_t prefijadas = 0;
    for (const auto& c : l.capas) {
        prefijadas += c.campos[0].rfind("Obra_", 0) == 0;
        EXPECT_NE(c.campos[0].rfind("2D_", 0), 0u) << c.campos[0];
    }
    EXPECT_GT(prefijadas, 0u);
    ASSERT_FALSE(l.de("POINT").empty());
    for (const auto* p : l.de("POINT")) EXPECT_EQ(vlm::test::coordenadas(p->campos[2])[2], 0) << p->campos[2];

    // The window's settings as they stand now: its two sections of the profile's files.
    const auto ajustes = [&] {
        std::string todo;
        for (const auto& e : std::filesystem::recursive_directory_iterator(perfil.root())) {
            if (!e.is_regular_file()) continue;
            std::ifstream f(e.path());
            bool dentro = false;
            for (std::string r; std::getline(f, r);) {
                if (r.starts_with("[")) dentro = r == "[Velmora%20Cad]" || r == "[Velmora%20Pegar%20en%20Autocad]";
                if (dentro) todo += r + "\n";
            }
        }
        return todo;
    };
    const std::string antes = ajustes();
    ASSERT_NE(antes.find("Capas%20pref=Obra_"), std::string::npos) << antes;
    guion.ficheros.push_back((carpeta.path() / "no.dxf").string());
    visto = false;
    vlm::test::responde<f_Acad>(
        [&](f_Acad& w) {
            visto = true;
            EXPECT_TRUE(w.Op3D[0]->isChecked());
            EXPECT_EQ(w.txtCap->text(), "2D_");  // choosing 2D puts its prefix back
            EXPECT_TRUE(w.chkCap->isChecked() && w.ChkY->isChecked() && w.TextY->isEnabled());
            EXPECT_EQ(w.txtAltura->text(), "0.6");
            EXPECT_EQ(w.CmbOrient->currentText(), "Vertical");
            clic(w.ChkX), clic(w.Op3D[1]);
            clic(w.bt_salir);
        },
        [&] { orden("7201"); });
    ASSERT_TRUE(visto);
    EXPECT_EQ(ajustes(), antes);
    EXPECT_FALSE(std::filesystem::exists(carpeta.path() / "no.dxf"));
}

// The block drawing's outlines keep their heights in its CAD block: in 3D
// each vertex at its height times the exaggeration above the block's base,
// in 2D flat; ezdxf reads them back from the file.
TEST_F(Cad_Bloques, LasPolilineasDelBloqueLlevanSusAlturasEn3D) {
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Abrir", std::string_view("0"));
    std::int32_t arbol = 0;
    for (std::int32_t j = 1; j <= Dibujos.N; ++j)
        if (Dibujos.D[z(j)].CLASE == "BLOQUE") arbol = j;
    ASSERT_GT(arbol, 0);
    auto& b = Dibujos.D[z(arbol)];
    // The block drawing's points at heights of their own.
    for (std::int32_t k = 1; k <= b.Pt.nPtos; ++k) b.Pt.z[z(k)] = 1.25 * k + 0.5;
    std::string nombre;
    for (char c : b.Nombre) nombre += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::vector<std::vector<double>> alturas;  // the stored height of each vertex of each plain polyline
    for (std::int32_t k = 1; k <= b.Cn.NoPoli; ++k) {
        const auto& c = b.Cn.Cn[z(k)];
        if (c.Ver[0] > 0) continue;
        std::vector<double> h;
        for (std::int32_t v = 1; v <= c.nVer; ++v) h.push_back(b.Pt.z[z(c.Ver[z(v)])]);
        alturas.push_back(h);
    }
    ASSERT_FALSE(alturas.empty());
    for (const bool en_2d : {false, true}) {
        const std::string ruta = (carpeta.path() / (en_2d ? "bloques 2d.dxf" : "bloques 3d.dxf")).string();
        vlm::test::responde<f_Acad>(
            [&](f_Acad& w) {
                ASSERT_TRUE(w.chkBlo->isEnabled() && w.chkBlo->isChecked());
                vlm::test::clic(en_2d ? w.Op3D[0] : w.Op3D[1], Qt::LeftButton, {}, QPoint(4, 6));
                w.Combo1->setCurrentIndex(w.Combo1->findText(" x 3"));
                w.cmdDatosaceptar->click();
            },
            [&] { en_el_dialogo_de_ficheros(ruta, [&] { orden("7201"); }); });
        ASSERT_TRUE(std::filesystem::exists(ruta));
        EXPECT_EQ(vlm::test::lee_dxf(VLM_LEE_DXF, ruta).errores, 0);
        // The heights of each polyline of the block, one line each.
        const std::string leido = vlm::test::salida_de_programa(
            {"/usr/bin/python3", "-c",
             "import ezdxf, sys; d = ezdxf.readfile(sys.argv[1]); "
             "[print(' '.join(repr(v.dxf.location.z) for v in e.vertices)) for e in d.blocks.get(sys.argv[2]) "
             "if e.dxftype() == 'POLYLINE']",
             ruta, nombre});
        const auto lineas = vlm::test::trozos(leido, '\n');
        std::vector<std::vector<double>> leidas;
        for (const auto& l : lineas) {
            if (l.empty()) continue;
            std::vector<double> h;
            for (const auto& v : vlm::test::trozos(l, ' ')) h.push_back(vlm::test::numero(v));
            leidas.push_back(h);
        }
        ASSERT_EQ(leidas.size(), alturas.size()) << leido;
        for (std::size_t k = 0; k < alturas.size(); ++k) {
            ASSERT_EQ(leidas[k].size(), alturas[k].size()) << k;
            for (std::size_t v = 0; v < alturas[k].size(); ++v)
                EXPECT_NEAR(leidas[k][v], en_2d ? 0.0 : 3 * alturas[k][v], 1e-9) << (en_2d ? "2D " : "3D ") << k << " " << v;
        }
    }
    // In 2D an outline whose points share one height lies flat at that
    // height, as stored, not exaggerated.
    for (std::int32_t k = 1; k <= b.Pt.nPtos; ++k) b.Pt.z[z(k)] = 12.5;
    const std::string ruta = (carpeta.path() / "bloques llanos.dxf").string();
    vlm::test::responde<f_Acad>(
        [&](f_Acad& w) {
            vlm::test::clic(w.Op3D[0], Qt::LeftButton, {}, QPoint(4, 6));
            w.cmdDatosaceptar->click();
        },
        [&] { en_el_dialogo_de_ficheros(ruta, [&] { orden("7201"); }); });
    const std::string elevaciones = vlm::test::salida_de_programa(
        {"/usr/bin/python3", "-c",
         "import ezdxf, sys; d = ezdxf.readfile(sys.argv[1]); "
         "print(sorted({(e.dxf.elevation.z, max(abs(v.dxf.location.z) for v in e.vertices)) for e in "
         "d.blocks.get(sys.argv[2]) if e.dxftype() == 'POLYLINE'}))",
         ruta, nombre});
    EXPECT_EQ(elevaciones, "[(12.5, 0.0)]\n");
}

// A drawing ezdxf wrote, read by the file menu's DXF row and sent to the
// CAD: a post 10 m tall inserted twice as wide but not taller keeps its
// height (its block placed, and counted in the notice, for its code would
// scale the height too); a rule turned 271.17 degrees keeps its code, its
// turn within 0-400 grads, and the CAD gets its scale and turn back.
TEST_F(Cad_Bloques, UnBloqueInsertadoSinSuEscalaDeAlturasLlegaAlCadConSuAltura) {
    R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Abrir", std::string_view("0"));
    const std::string dxf = (carpeta.path() / "postes.dxf").string();
    vlm::test::salida_de_programa({"/usr/bin/python3", "-c", "import ezdxf,sys\n"
        "d = ezdxf.new('R2000'); m = d.modelspace()\n"
        "p = d.blocks.new('POSTE'); p.add_line((0, 0, 0), (0, 0, 10)); p.add_circle((0, 0), 0.25)\n"
        "r = d.blocks.new('REGLA'); r.add_line((0, 0), (1, 0)); r.add_line((0, 0), (0, 0.1))\n"
        "m.add_blockref('POSTE', (50, 40, 5), dxfattribs={'layer': 'POSTES', 'xscale': 2, 'yscale': 2, 'zscale': 1})\n"
        "m.add_blockref('REGLA', (80, 20, 0), dxfattribs={'layer': 'REGLAS', 'xscale': 7.5, 'yscale': 7.5, "
        "'zscale': 7.5, 'rotation': 271.17})\n"
        "d.saveas(sys.argv[1])\n", dxf});
    ASSERT_TRUE(std::filesystem::exists(dxf));
    guion.cajas.llamadas.clear();
    guion.cajas.respuestas.clear();
    en_el_dialogo_de_ficheros(dxf, [] {
        vlm::test::responde<F_Dxf>([](F_Dxf& w) { vlm::test::clic(w.cmdAceptar, Qt::LeftButton); },
                                   [] { Programa_Fixture::orden("1311"); });
    });
    ASSERT_EQ(Dibujos.D[z(Dibujos.a)].CLASE, "PLANTA");
    // 271.17 degrees are 301.30 grads: the code's turn is 400 less that.
    std::vector<std::string> codigos;
    for (std::int32_t i = 1; i <= Dibujo_Actual.Pt.nPtos; ++i)
        if (Dibujo_Actual.Pt.Codigo[z(i)].rfind("**", 0) == 0) codigos.push_back(Dibujo_Actual.Pt.Codigo[z(i)]);
    EXPECT_EQ(codigos, std::vector<std::string>{"**REGLA/7.50/98.70"});
    EXPECT_TRUE(mensaje_visto("inserciones del bloque POSTE: 1"));
    const std::string ruta = (carpeta.path() / "postes cad.dxf").string();
    vlm::test::responde<f_Acad>(
        [&](f_Acad& w) {
            ASSERT_TRUE(w.chkBlo->isEnabled());
            w.chkBlo->setChecked(true);
            vlm::test::clic(w.Op3D[1], Qt::LeftButton, {}, QPoint(4, 6));
            w.Combo1->setCurrentIndex(w.Combo1->findText(" x 1"));
            w.cmdDatosaceptar->click();
        },
        [&] { en_el_dialogo_de_ficheros(ruta, [&] { orden("7201"); }); });
    ASSERT_TRUE(std::filesystem::exists(ruta));
    // Each insert's block (but the points' own marks), scales and turn;
    // then the heights the file's entities reach, blocks exploded.
    const std::string leido = vlm::test::salida_de_programa({"/usr/bin/python3", "-c", "import ezdxf, sys, logging\nfrom ezdxf import bbox\n"
        "logging.disable(50)  # the fonts it lacks\nd = ezdxf.readfile(sys.argv[1]); m = d.modelspace()\n"
        "[print(e.dxf.name, '%.4f %.4f %.4f %.2f' % (e.dxf.xscale, e.dxf.yscale, e.dxf.zscale, e.dxf.rotation)) "
        "for e in m.query('INSERT') if e.dxf.name != 'PUNTO']\n"
        "e = bbox.extents(m)\nprint('Z %.4f %.4f' % (e.extmin.z, e.extmax.z))\n", ruta});
    EXPECT_EQ(leido, "REGLA 7.5000 7.5000 7.5000 271.17\nZ 0.0000 15.0000\n");
}

struct Cad_Cotas : Programa_Fixture {
    Cad_Cotas() : Programa_Fixture("Acotaciones.vel") {}
};

// Sending a drawing with a leader text to the CAD writes the lines and filled
// arrowheads its texts draw into "Flechas.txt" of the user's data folder,
// never the program folder: a first line with both counts, then a record
// per line and per arrowhead, fields from columns 1, 15, 29 ..., CR LF; the
// records are what the text painters drew. Written again at every export.
TEST_F(Cad_Cotas, LasLineasYFlechasDeLosTextosVanAFlechasTxt) {
    auto& tx = Dibujo_Actual.TeX;
    ASSERT_GT(tx.NoTex, 0);
    // The first text a leader: its line, underline and arrowhead to a point 12 m off.
    T_Texto& guia = tx.TeX[1];
    guia.Tipo = "1", guia.X3 = guia.X1 - 12, guia.Y3 = guia.Y1 - 5;
    const auto fichero = std::filesystem::path(vlm::Carpeta_Datos_Usuario()) / "Flechas.txt";
    for (int vez = 1; vez <= 2; ++vez) {
        vlm::test::responde<f_Acad>([](f_Acad& w) { w.bt_salir->click(); }, [&] { orden("7201"); });
        ASSERT_TRUE(std::filesystem::exists(fichero)) << vez;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(VLM_RECURSOS) / "Flechas.txt"));
        std::ifstream in(fichero, std::ios::binary);
        const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto lineas = vlm::test::trozos(texto, '\n');
        ASSERT_GE(lineas.size(), 2u);
        ASSERT_EQ(lineas.back(), "");  // the last line ends too
        lineas.pop_back();
        for (auto& l : lineas) {
            ASSERT_FALSE(l.empty());
            ASSERT_EQ(l.back(), '\r');
            l.pop_back();
        }
        // The fields and where each begins: a zone of 14 columns each, whole
        // numbers after their sign's place, which a plus sign leaves blank.
        const auto campos = [](const std::string& l, std::size_t enteros) {
            std::vector<std::string> r;
            for (std::size_t i = 0; i < l.size();) {
                if (l[i] == ' ') {
                    ++i;
                    continue;
                }
                const std::size_t f = std::min(l.find(' ', i), l.size());
                const bool entero = r.size() < enteros;
                EXPECT_EQ(i % 14, entero && l[i] != '-' ? 1u : 0u) << "[" << l << "] " << i;
                r.push_back(l.substr(i, f - i));
                i = f;
            }
            return r;
        };
        const auto cabeza = campos(lineas[0], 2);
        ASSERT_EQ(cabeza.size(), 2u) << lineas[0];
        const auto& L = Dxf_Lineas;
        const auto& S = Dxf_Solidos;
        EXPECT_EQ(cabeza[0], std::to_string(L.N));
        EXPECT_EQ(cabeza[1], std::to_string(S.N));
        EXPECT_GE(L.N, 2);  // the leader and its underline
        EXPECT_GE(S.N, 1);  // its arrowhead
        ASSERT_EQ(static_cast<std::int32_t>(lineas.size()), 1 + L.N + S.N);
        for (std::int32_t i = 1; i <= L.N + S.N; ++i) {
            const auto c = campos(lineas[z(i)], 1);
            const bool linea = i <= L.N;
            const auto k = z(linea ? i : i - L.N);
            ASSERT_EQ(c.size(), linea ? 5u : 7u) << lineas[z(i)];
            EXPECT_EQ(c[0], std::to_string(linea ? L.Col[k] : S.Col[k]));
            const std::vector<double> v = linea ? std::vector<double>{L.X1[k], L.Y1[k], L.X2[k], L.Y2[k]}
                                                : std::vector<double>{S.X1[k], S.Y1[k], S.X2[k], S.Y2[k], S.X3[k], S.Y3[k]};
            for (std::size_t j = 0; j < v.size(); ++j) {
                EXPECT_EQ(c[j + 1].find(','), std::string::npos);
                EXPECT_NEAR(vlm::test::numero(c[j + 1]), v[j], 0.0005) << lineas[z(i)];
                EXPECT_EQ(c[j + 1].size() - c[j + 1].find('.'), 4u) << c[j + 1];
            }
        }
        std::filesystem::remove(fichero);
    }
}

// The finder offers the guide on reading DWG drawings (7312) and, under a
// number of its own, the blocks' explode (7313). The guide is the program
// folder's PDF, opened in the desktop's viewer, and reads as the guide; a
// viewer that cannot open it gets the maker's web copy.
TEST_F(Cad_Programa, LaGuiaDeLosDwgSeAbreDesdeElBuscadorYSeLee) {
    std::ifstream in(std::filesystem::path(VLM_RECURSOS) / "Comandos Velmora 2025.txt", std::ios::binary);
    const std::string lista = vlm::cp1252_a_utf8(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    EXPECT_NE(lista.find("\n7312|7312|Guía para leer dibujos DWG desde el CAD|"), std::string::npos);
    EXPECT_NE(lista.find("\n7313|7313|Descomponer los bloques de CAD|"), std::string::npos);

    vlm::platform::ShellGrabador shell;
    vlm::platform::ShellGrabador::Instala con{shell};
    const auto puntos = Dibujo_Actual.Pt;
    orden("7312");
    ASSERT_EQ(shell.abiertos.size(), 1u);
    const std::filesystem::path guia = shell.abiertos[0];
    EXPECT_EQ(guia, std::filesystem::path(VLM_RECURSOS) / "lee_dwg_con_velmora_desde_zwcad.pdf");
    ASSERT_TRUE(std::filesystem::is_regular_file(guia));
    const std::string texto = vlm::test::salida_de_programa({"pdftotext", "-enc", "UTF-8", guia.string(), "-"});
    EXPECT_NE(texto.find("Leer dibujos DWG con Velmora desde el programa de CAD"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Guárdalo como DXF"), std::string::npos) << texto;
    EXPECT_EQ(Dibujo_Actual.Pt, puntos);

    shell.respuesta = false;
    orden("7312");
    ASSERT_EQ(shell.abiertos.size(), 3u);
    EXPECT_EQ(shell.abiertos[1], guia.string());
    EXPECT_EQ(shell.abiertos[2].rfind("https://", 0), 0u) << shell.abiertos[2];
    EXPECT_NE(shell.abiertos[2].find("lee_dwg_con_velmora_desde_zwcad.pdf"), std::string::npos);
}

// The GstarCAD rows of the CAD version sub-menu, clicked: each says it is
// coming and changes nothing, the chosen release included.
TEST_F(Cad_Programa, LasVersionesDeGstarCadDicenQueLleganProximamente) {
    auto& p = *w->Paneles;
    const auto release = vlm::cercania::Version_Cad.cmbCAD;
    const auto puntos = Dibujo_Actual.Pt;
    for (const char* n : {"7151", "7152", "7153", "7154"}) {
        p.Sub_menu(7120, 3000, 0);
        pinta();
        Ico1* boton = nullptr;
        for (Ico1* b : p.IcoB)
            if (b && b->isVisible() && b->Infomacion == n) boton = b;
        ASSERT_NE(boton, nullptr) << n;
        ASSERT_TRUE(boton->isEnabled()) << n;
        const auto antes = guion.cajas.llamadas.size();
        vlm::test::clic(boton, Qt::LeftButton);
        pinta();
        ASSERT_EQ(guion.cajas.llamadas.size(), antes + 1) << n;
        EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Disponible próximamente") << n;
        EXPECT_EQ(guion.cajas.llamadas.back().title, "Conectar con GstarCAD") << n;
        EXPECT_EQ(vlm::cercania::Version_Cad.cmbCAD, release) << n;
    }
    EXPECT_EQ(Dibujo_Actual.Pt, puntos);
}

namespace {

// A DXF of many layers imported through the menu: the layers window opens on
// the first rows and columns of its grid, not scrolled either way, the first
// layer's number and name in sight under the pointer.
TEST_F(Cad_Programa, LaVentanaDeCapasDelDxfAbreEnSusPrimerasFilasYColumnas) {
    const std::string dxf = (carpeta.path() / "muchas capas.dxf").string();
    vlm::test::salida_de_programa({"/usr/bin/python3", "-c", "import ezdxf,sys\n"
        "d = ezdxf.new('R2000'); m = d.modelspace()\n"
        "for i in range(60):\n"
        "    n = 'CAPA_DE_LA_OBRA_%02d' % i\n"
        "    d.layers.add(n)\n"
        "    m.add_line((i, 0, 100 + i), (i, 10, 100 + i), dxfattribs={'layer': n})\n"
        "    m.add_text('T%d' % i, dxfattribs={'layer': n, 'insert': (i, 5), 'height': 1})\n"
        "d.saveas(sys.argv[1])\n", dxf});
    ASSERT_TRUE(std::filesystem::exists(dxf));
    bool visto = false;
    en_el_dialogo_de_ficheros(dxf, [&] {
        vlm::test::responde<F_Dxf>(
            [&](F_Dxf& w) {
                visto = true;
                QTableView* v = w.TblDxf->Tablero;
                QTest::qWait(20);
                ASSERT_GT(w.TblDxf->Rows(), 40);
                ASSERT_GT(v->verticalScrollBar()->maximum(), 0) << "the grid holds more rows than it shows";
                EXPECT_EQ(v->horizontalScrollBar()->value(), v->horizontalScrollBar()->minimum()) << "scrolled sideways";
                EXPECT_EQ(v->verticalScrollBar()->value(), v->verticalScrollBar()->minimum()) << "scrolled down";
                for (int c : {0, 1}) {
                    const QModelIndex i = v->model()->index(1, c);
                    const QRect r = v->visualRect(i);
                    ASSERT_TRUE(v->viewport()->rect().contains(r.center())) << "column " << c << " out of sight";
                    EXPECT_EQ(w.childAt(v->viewport()->mapTo(&w, r.center())), v->viewport()) << c;
                }
                vlm::test::clic(w.cmdCancelar, Qt::LeftButton);
            },
            [] { Programa_Fixture::orden("1311"); });
    });
    EXPECT_TRUE(visto);
}

}  // namespace
