// The import window and the reader class as a user drives them: a file
// chosen through the scripted dialog, rows deleted, a layout saved and read
// back, a refused layout, the paste, and the copy into the caller's arrays.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <filesystem>
#include <cstdlib>
#include <fstream>

#include "common/fichero_atomico.h"
#include "libs/Vlm4_Ascii/Frm_LAz.h"
#include "libs/Vlm4_Ascii/Frm_ascii.h"
#include "libs/Vlm4_Ascii/c_Ascii1.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "platform/clipboard/portapapeles.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

using namespace vlm::ascii;

namespace {

// Runs the import windows and the reader class without a user: dialog answers are queued in guion,
// the clipboard is a string in memory, and the input files are written to a temporary directory.
// The fixture puts that clipboard in place of the process's own and empties the global point store
// before each test. A test queues a path before the call that asks for it, then looks at the grid,
// the recorded message boxes, the store or the caller's arrays. Where a call opens a window and
// waits for it, responde receives the steps to carry out on that window together with the call.
struct Portapapeles_Prueba : vlm::platform::Portapapeles {
    std::string t;
    void borra() override { t.clear(); }
    void pon_texto(const std::string& x) override { t = x; }
    std::string texto() override { return t; }
};

struct Frm_Ascii_Test : ::testing::Test {
    vlm::test::TempDir dir;
    vlm::Servicio_Guionado guion;
    // Declared after guion because it is built on it; members are destroyed in reverse order, so
    // it also goes first.
    vlm::Servicio_Guionado::Instala inst{guion};
    Portapapeles_Prueba pp;
    // This initializer does the swap, so pp must be declared above it. The destructor's body
    // restores the previous clipboard while pp still exists.
    vlm::platform::Portapapeles* previo = vlm::platform::set_portapapeles(&pp);
    ~Frm_Ascii_Test() override { vlm::platform::set_portapapeles(previo); }
    // The points are held in globals that outlast a test, so without this a count could come from
    // the test before.
    void SetUp() override { Reinicia_Estado_Ascii(); }

    std::string fichero(const std::string& nombre, int lineas) {
        const std::string r = (dir.path() / nombre).string();
        std::ofstream f(r, std::ios::binary);
        f.imbue(std::locale::classic());  // the test process may run under a grouping locale
        for (int i = 1; i <= lineas; ++i) f << "P" << i << " " << 1000 + i << " " << 2000 + i << " " << i * 0.5 << " C" << i << "\r\n";
        return r;
    }
    // Searches by substring in the prompts of the boxes recorded so far, so a text shown earlier
    // in the same test also counts.
    bool visto(const std::string& t) const {
        for (const auto& l : guion.cajas.llamadas)
            if (l.prompt.find(t) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(Frm_Ascii_Test, DoceLineasFilasBorradasYFormatoGuardado) {
    const std::string ruta = fichero("doce.txt", 12);
    Frm_ascii w;
    w.A_Nombre_Aplicacion("Prueba");
    // The queue must be filled before the call, which takes this path as the dialog's answer.
    guion.ficheros.push_back(ruta);
    std::string elegido;
    w.A_Seleccionar_Ascii_a_Leer(elegido);
    EXPECT_EQ(elegido, ruta);
    ASSERT_EQ(w.Filas_Vista(), 12);
    // Grid rows count from 1 under a heading row, and the number column holds a leading blank.
    EXPECT_EQ(w.tabla->TextMatrix(12, 0), " 12");
    EXPECT_EQ(w.Lb_filas->text().toStdString(), "nº de puntos = 12");

    // Rows 3 to 5 are selected, so 12 - 3 = 9 rows remain and the number column has to be
    // renumbered to end in 9.
    w.tabla->Selecciona(3, 1, 5, 1);
    w.mn_eliminar_Click();
    ASSERT_EQ(w.Filas_Vista(), 9);
    EXPECT_EQ(w.tabla->TextMatrix(9, 0), " 9");
    // Linea_Vista counts from 0 while the grid counts from 1: index 2 is grid row 3, where P6
    // moved up once P3, P4 and P5 were gone.
    EXPECT_EQ(w.Linea_Vista(2).substr(0, 3), "P6 ");
    EXPECT_EQ(w.Lb_filas->text().toStdString(), "nº de puntos = 9");

    w.Op_separa[1]->click();
    w.Combo1->setEditText("nxyzc");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "NXYZC");
    w.lb_cols_MouseDown(1000);  // the ruler snaps the nearest marker to character 10
    w.lb_cols_MouseUp();
    // Character 10 stands at ruler position 1755, so the first marker has left its default of
    // 1860.
    EXPECT_EQ(w.coll[0], Marcador_de_Caracter(10));

    // The layout goes from window w to a.for, from there into a second window v, and from v to
    // b.for. Equal bytes in both files show that neither reading nor saving loses a field.
    const std::string f1 = (dir.path() / "a.for").string(), f2 = (dir.path() / "b.for").string();
    guion.ficheros.push_back(f1);
    w.cb_grabar_formatos_Click();
    Frm_ascii v;
    v.A_Nombre_Aplicacion("Otra");
    v.leer_formato(f1);
    EXPECT_EQ(v.Combo1->currentText().toStdString(), "NXYZC");
    EXPECT_EQ(v.Separacion, 1);
    EXPECT_EQ(v.coll, w.coll);
    guion.ficheros.push_back(f2);
    v.cb_grabar_formatos_Click();
    EXPECT_EQ(vlm::Lee_Fichero_Entero(f1), vlm::Lee_Fichero_Entero(f2));
    EXPECT_EQ(vlm::Lee_Fichero_Entero(f1).substr(0, 12), "NXYZC\r\n 1 \r\n");

    // Importing reads the nine rows left.
    w.bt_importar_Click();
    // The file on disk still has twelve lines, so nine shows that the import takes its lines from
    // the grid.
    EXPECT_EQ(N_Ptos_Ascii, 9);
    // The store counts from 1, so entry 3 is the third row left in the grid.
    EXPECT_EQ(Ptos_Ascii[3].Nombre, "P6");
    EXPECT_EQ(Ptos_Ascii[3].Codigo, "C6");
}

TEST_F(Frm_Ascii_Test, FormatoRechazadoYComaDecimalConComasDejanLaVentanaAbierta) {
    Frm_ascii w;
    w.A_Nombre_Aplicacion("Prueba");
    w.A_Seleccionar_Ascii_a_Leer_dado(fichero("p.txt", 3));
    w.show();
    w.Combo1->setEditText("NXC");
    w.bt_importar_Click();
    EXPECT_TRUE(visto("El formato NXC no es válido"));
    EXPECT_TRUE(w.isVisible());
    // A refused format must leave the store as SetUp left it, not just keep the window open.
    EXPECT_EQ(N_Ptos_Ascii, 0);
    w.Combo1->setEditText("NXYZ");
    // Separator 0 is the comma. Together with the decimal comma, a text such as 1,5 could be one
    // number or two, so the pair is refused although each option is valid alone.
    w.Op_separa[0]->click();
    w.ChkdecComa->setChecked(true);
    w.bt_importar_Click();
    EXPECT_TRUE(visto("separador decimal no puede ser una coma"));
    EXPECT_TRUE(w.isVisible());
    // Both halves of the conflict are undone, and index 1 sets the blanks that the file really
    // uses. The accepted import then closes the window.
    w.ChkdecComa->setChecked(false);
    w.Op_separa[1]->click();
    w.bt_importar_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(N_Ptos_Ascii, 3);
}

TEST_F(Frm_Ascii_Test, PegarNoPisaUnaFilaCargada) {
    Frm_ascii w;
    w.A_Nombre_Aplicacion("Prueba");
    w.A_Seleccionar_Ascii_a_Leer_dado(fichero("p.txt", 20));
    // The empty line between the two must not become a row, and the last line counts without an
    // ending: 20 + 2 = 22 rows.
    pp.t = "Q1 1 2 3\r\n\r\nQ2 4 5 6";
    w.mn_pegar_Click();
    ASSERT_EQ(w.Filas_Vista(), 22);
    // Index 19 is the last loaded row. As it is not empty, the paste has to start below it.
    EXPECT_EQ(w.Linea_Vista(19).substr(0, 4), "P20 ");
    EXPECT_EQ(w.Linea_Vista(20), "Q1 1 2 3");
    EXPECT_EQ(w.Linea_Vista(21), "Q2 4 5 6");
    // This command empties the grid before pasting, so the same clipboard text now gives 2 rows
    // instead of 24.
    w.mn_pegar_y_borrar_Click();
    ASSERT_EQ(w.Filas_Vista(), 2);
    EXPECT_EQ(w.Linea_Vista(0), "Q1 1 2 3");
    pp.t.clear();
    w.mn_pegar_Click();
    EXPECT_TRUE(visto("No hay texto en el portapapeles"));
}

TEST_F(Frm_Ascii_Test, LaClaseCopiaOAñadeLosPuntos) {
    const std::string f30 = fichero("treinta.txt", 30);
    std::int32_t n = 120;
    VArray<Texto_Compacto> Nombre, Codigo, Inform;
    VArray<double> x, y, z;
    VArray<std::int16_t> capa;
    for (auto* a : {&Nombre, &Codigo, &Inform}) a->ReDim(120);
    for (auto* a : {&x, &y, &z}) a->ReDim(120);
    capa.ReDim(120);
    // The caller arrives with 120 old points, the arrays being used from index 1. The read below
    // has to replace them, not add to them.
    Nombre[120] = "viejo";
    c_Ascii1 c;
    bool añadir = true, pasa = false;
    std::string ruta = f30;
    // The first function acts on the window that the second one's call opens; the checks after it
    // run once that call has returned.
    vlm::test::responde<Frm_ascii>([](Frm_ascii& w) { w.Op_separa[1]->click(); w.Combo1->setEditText("NXYZC"); w.bt_importar_Click(); },
                                   [&] { c.LeerFicheroAscii_1("Prueba", n, Nombre, x, y, z, Codigo, Inform, capa, añadir, pasa, ruta); });
    EXPECT_EQ(n, 30);
    // añadir went in as true, so the false is the call's own answer: the 30 points replace the old
    // ones.
    EXPECT_FALSE(añadir);
    EXPECT_FALSE(pasa);
    EXPECT_EQ(Nombre[30], "P30");
    EXPECT_DOUBLE_EQ(x[30], 1030);
    // The path came from the caller and no dialog was used, so the class records none; the polygon
    // read below, which starts from an empty path, does record the file chosen.
    EXPECT_TRUE(c.Nombre_ruta.empty());
    // Once the points are copied to the caller's arrays the global store is emptied again.
    EXPECT_EQ(N_Ptos_Ascii, 0);

    // The polygon read appends what lies inside, on layer 1.
    c.Seleciona_pol(4, {0, 1000, 1010.5, 1010.5, 1000}, {0, 2000, 2000, 2010.5, 2010.5});
    ruta.clear();
    guion.ficheros.push_back(f30);
    vlm::test::responde<Frm_ascii>([](Frm_ascii& w) { w.bt_importar_Click(); },
                                   [&] { c.LeerFicheroAscii_POL("Prueba", n, Nombre, x, y, z, Codigo, Inform, capa, añadir, pasa, ruta); });
    // The polygon spans X 1000 to 1010.5 and Y 2000 to 2010.5, its vertices counted from index 1.
    // P1 to P10 fall inside and P11, at 1011, outside, so 30 + 10 = 40.
    EXPECT_EQ(n, 40);
    EXPECT_TRUE(añadir);
    // The 30 points already there keep their places, and the new ones start at 31 with P1.
    EXPECT_EQ(Nombre[30], "P30");
    EXPECT_EQ(Nombre[31], "P1");
    EXPECT_EQ(capa[40], 1);
    EXPECT_EQ(c.Nombre_ruta, f30);

    // A cancelled second read reports nothing to import and changes nothing.
    pasa = false;
    vlm::test::responde<Frm_ascii>([](Frm_ascii& w) { w.bt_salir_Click(); },
                                   [&] { c.LeerFicheroAscii_1("Prueba", n, Nombre, x, y, z, Codigo, Inform, capa, añadir, pasa, ruta); });
    EXPECT_TRUE(pasa);
    EXPECT_EQ(n, 40);
}

TEST_F(Frm_Ascii_Test, VerTodoDibujaLosPuntosConSuColor) {
    Frm_ascii w;
    w.A_Nombre_Aplicacion("Prueba");
    const std::string r = (dir.path() / "c.txt").string();
    {
        std::ofstream f(r, std::ios::binary);
        // The title line, the run of blanks in the second point and the leading blanks in the
        // third are part of the test: each data line must still give five fields.
        f << "X Y R G B\n10 20 255 0 0\n30   40 255 128 1\n  20 30 1 1 1\n";
    }
    w.A_Seleccionar_Ascii_a_Leer_dado(r);
    // The preview works only with the blank separator, so with the comma it shows a message
    // instead of drawing.
    w.Op_separa[0]->click();
    w.VER_POR_ESPACIOS();
    EXPECT_TRUE(visto("Esta orden solo está disponible en la lectura por ESPACIOS"));
    w.Op_separa[1]->click();
    w.Combo1->setEditText("XYRGB");
    // Combo2 sets how many heading lines are skipped, here the title line.
    w.Combo2->setCurrentText("1");
    w.VER_POR_ESPACIOS();
    ASSERT_EQ(w.N_Ptos_Vista, 3);
    EXPECT_TRUE(w.Vista_Dibujada);
    EXPECT_DOUBLE_EQ(w.Xmin_Vista, 10);
    EXPECT_DOUBLE_EQ(w.Ymax_Vista, 40);
    EXPECT_EQ(w.Color_Vista[0], 0);  // one component 0: white
    // Red is the lowest byte: 255 + 32768 + 65536 = 98559.
    EXPECT_EQ(w.Color_Vista[1], 255 + 256 * 128 + 65536 * 1);
    const QImage& img = w.Imagen_Vista;
    // Image rows run downwards from 0 while Y grows upwards, so the lowest Y is on the row height
    // - 1.
    EXPECT_EQ(img.pixel(0, img.height() - 1), qRgb(255, 255, 255));  // (10, 20): lower left
    EXPECT_EQ(img.pixel(img.width() - 1, 0), qRgb(255, 128, 1));     // (30, 40): upper right
    EXPECT_EQ(N_Ptos_Ascii, 0);  // the preview never touches the store
}

TEST_F(Frm_Ascii_Test, LaFotoYSuFicheroDeMundoLosLeeGdal) {
    Frm_ascii w;
    w.A_Nombre_Aplicacion("Prueba");
    const std::string r = (dir.path() / "f.txt").string();
    {
        std::ofstream f(r, std::ios::binary);
        // The first two points span 1000 by 500 metres and the third lies between them, so the
        // extent comes from the first two.
        f << "440000 4470000 1\n441000 4470500 2\n440500 4470250 3\n";
    }
    w.A_Seleccionar_Ascii_a_Leer_dado(r);
    w.Op_separa[1]->click();
    w.Combo1->setEditText("XYZ");
    const std::string bmp = (dir.path() / "foto.bmp").string();
    guion.ficheros.push_back(bmp);
    w.cmdJPG_Click();
    ASSERT_FALSE(guion.ficheros_pedidos.empty());
    EXPECT_NE(guion.ficheros_pedidos.back().nombre.find("/Velmora/imagen.bmp"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(bmp));
    // 1000 metres over 2000 pixels is 0.5 metres a pixel, and 500 metres over 1000 pixels gives
    // the same.
    EXPECT_EQ(QImage(QString::fromStdString(bmp)).size(), QSize(2000, 1000));
    // A world file gives the centre of the upper left pixel, not its corner: half a pixel is 0.25,
    // hence 440000 + 0.25 and 4470500 - 0.25. The fourth number is negative because rows run
    // southwards.
    EXPECT_EQ(vlm::Lee_Fichero_Entero((dir.path() / "foto.bpw").string()),
              "0.5000000000\r\n0.0\r\n0.0\r\n-0.5000000000\r\n440000.2500000000\r\n4470499.7500000000\r\n");
    const std::string salida = (dir.path() / "gdal.txt").string();
    if (vlm::test::ejecuta({"gdalinfo", bmp}, vlm::test::opciones().a_fichero(salida).sin_errores()).estado != 0)
        GTEST_SKIP() << "no gdalinfo";
    const std::string g = vlm::Lee_Fichero_Entero(salida);
    // GDAL reports the outer corner, so it takes the half pixel off again and must arrive at the
    // points' own extent.
    EXPECT_NE(g.find("Origin = (440000.000000000000000,4470500.000000000000000)"), std::string::npos) << g;
    EXPECT_NE(g.find("Pixel Size = (0.500000000000000,-0.500000000000000)"), std::string::npos) << g;
}

TEST_F(Frm_Ascii_Test, ReglaYMarcadoresDeColumnas) {
    // The argument is a mouse position and the result a marker position; the two scales differ, as
    // 1000 gives 1755.
    EXPECT_EQ(Regla_Ajusta(1000), 1755);
    EXPECT_EQ(Regla_Ajusta(50), 810);
    EXPECT_EQ(Regla_Ajusta(9000), 9315);
    Frm_ascii w;
    w.A_Nombre_Aplicacion("Regla");
    w.A_Seleccionar_Ascii_a_Leer_dado(fichero("r.txt", 12));
    w.Op_separa[2]->click();
    w.Combo1->setEditText("NXYZ");
    w.coll = kColumnas_Defecto;
    // A press near marker 5 moves the nearest of the format's four.
    w.lb_cols_MouseDown(8000);
    EXPECT_EQ(w.Marcador_Elegido, 3);
    // The defaults are put back before each gesture, so a marker moved by the previous one cannot
    // change which is nearest.
    w.coll = kColumnas_Defecto;
    w.lb_cols_MouseDown(1000);
    EXPECT_EQ(w.Pos_Regla, 1755);
    EXPECT_EQ(w.Marcador_Elegido, 0);
    w.lb_cols_MouseMove(true, 1000);
    EXPECT_EQ(w.lb_col->text().toStdString(), "col.= 10");
    w.lb_cols_MouseUp();
    EXPECT_EQ(w.coll[0], 1755);
    // Marker 3 dropped between 7010 and 8270 trades places with hidden marker 6.
    w.coll = kColumnas_Defecto;
    // Before ordering the seven are 1860, 3120, 4490, 7500, 7010, 8270 and 5520. They must end up
    // ascending, so the dropped 7500 lands at index 5 and 5520 comes from index 6 to index 3.
    w.coll_Suelta(3, 7500);
    EXPECT_EQ(w.coll, (std::array<std::int32_t, 7>{1860, 3120, 4490, 5520, 7010, 7500, 8270}));
    // Heading lines are only left out of the count, 12 - 3 = 9; the rows stay in the grid, so
    // going back to 0 gives 12 again.
    w.Combo2->setCurrentText("3");
    EXPECT_EQ(w.Lb_filas->text().toStdString(), "nº de puntos = 9");
    w.Combo2->setCurrentText("0");
    EXPECT_EQ(w.Lb_filas->text().toStdString(), "nº de puntos = 12");
}

TEST_F(Frm_Ascii_Test, LidarPorClasesConCapaYClaseMasUno) {
    // A tile with the offset 440000 4470000 and absolute coordinates.
    const std::string laz = (dir.path() / "tile.laz").string(), pun = (dir.path() / "tile.PUN").string();
    {
        std::ofstream f(pun, std::ios::binary);
        auto h = [&](const std::string& v) {
            std::string l = "# cabecera";
            // The label is padded to 29 characters because each heading value starts right after
            // that width.
            l.resize(29, ' ');
            f << l << v << "\n";
        };
        for (int i = 1; i <= 19; ++i)
            h(i == 14 ? "4" : i == 17 ? "440000 4470000 0" : i == 18 ? "440100 4470300 600" : i == 19 ? "440450 4470500 700" : "x");
        // The fifth field is the class: two points of class 2, one of 6 and one of 5.
        f << "440150 4470350 601 10 2 0 0 0\n440160 4470360 602 10 2 0 0 0\n440170 4470370 603 10 6 0 0 0\n"
          << "440180 4470380 604 10 5 0 0 0\n";
    }
    // The file holds four letters and no points, so the points read below can only come from
    // tile.PUN beside it. The unnamed stream closes at the end of the statement, before anything
    // opens the file.
    std::ofstream(laz, std::ios::binary) << "LASF";
    c_Ascii1 c;
    guion.ficheros.push_back(laz);
    std::string elegido;
    c.A_Leer_Lidarr(elegido);
    EXPECT_EQ(elegido, laz);
    c.A_Cabecera(elegido);
    // The arrays go in without dimensions, so the read has to size them itself.
    std::int32_t n = 0;
    VArray<Texto_Compacto> Nombre, Codigo, Inform;
    VArray<double> x, y, z;
    VArray<std::int16_t> capa;
    bool añadir = true, pasa = false;
    vlm::test::responde<Frm_LAz>([](Frm_LAz& w) {
        EXPECT_EQ(w.Cuenta_Clase[2], 2);
        EXPECT_FALSE(w.Check1[5]->isChecked());
        // The window is dragged in the drawing's frame, relative to the offset:
        // X 140..175 takes the three points of classes 2 and 6.
        w.Draw_MouseDown(true, 140, 340);
        w.Draw_MouseMove(true, 175, 390);
        w.Draw_MouseUp();
        EXPECT_TRUE(w.Ventana_Hecha);
        EXPECT_EQ(w.labcoor->text().toStdString(), "X= 175.000 , Y= 390.000");
        w.cmdJPG_Click();
        w.bt_importar_Click();
    }, [&] { c.Leer_Fichero_Lidar("Prueba", n, Nombre, x, y, z, Codigo, Inform, capa, añadir, pasa, 4); });
    // The fourth point, at X 180, is outside the window that ends at 175. The assertion also stops
    // the test before it indexes arrays that might be shorter.
    ASSERT_EQ(n, 3);
    EXPECT_FALSE(pasa);
    // The photo: one pixel a metre of the 350 x 200 tile, beside the LIDAR file.
    EXPECT_EQ(QImage(QString::fromStdString((dir.path() / "tile.bmp").string())).size(), QSize(350, 200));
    EXPECT_EQ(vlm::Lee_Fichero_Entero((dir.path() / "tile.bpw").string()),
              "1.0000000000\r\n0.0\r\n0.0\r\n-1.0000000000\r\n440100.5000000000\r\n4470499.5000000000\r\n");
    EXPECT_TRUE(visto("Fotografía georeferenciada en formato BMP creada"));
    // Inform holds the class plus one: class 2 gives 3 and class 6 gives 7.
    EXPECT_EQ(Inform[1], "3");
    EXPECT_EQ(Inform[3], "7");
    // The layer is the 4 passed as the call's last argument.
    EXPECT_EQ(capa[2], 4);
    // The window was dragged at X 140 to 175 relative to the offset, but the points come back
    // absolute: 440000 + 170.
    EXPECT_DOUBLE_EQ(x[3], 440170);
}

TEST_F(Frm_Ascii_Test, RectanguloYCoordenadasSobreElDibujo) {
    Frm_ascii w;
    // The press fixes one corner of the rectangle at 100, 200; later moves are measured from it.
    w.Draw_MouseDown(true, 100.0, 200.0);
    w.Draw_MouseMove(true, 50.5, 250.0);
    EXPECT_EQ(w.labcoor->text().toStdString(), "50.500 , 250.000");
    // left takes the smaller X and daz the larger Y, whichever way the drag goes. Here the pointer
    // went left and up, so the width is 100 - 50.5 = 49.5.
    EXPECT_DOUBLE_EQ(w.Shape1.left, 50.5);
    EXPECT_DOUBLE_EQ(w.Shape1.daz, 250.0);
    EXPECT_DOUBLE_EQ(w.Shape1.width, 49.5);
    EXPECT_DOUBLE_EQ(w.Shape1.height, 50.0);
    // The pointer crosses to the other side of the fixed corner. The rectangle must be worked out
    // again from the press, not from its last shape, so its corner returns to 100, 200.
    w.Draw_MouseMove(true, 120.0, 180.0);
    EXPECT_DOUBLE_EQ(w.Shape1.left, 100.0);
    EXPECT_DOUBLE_EQ(w.Shape1.daz, 200.0);
    EXPECT_DOUBLE_EQ(w.Shape1.width, 20.0);
    EXPECT_DOUBLE_EQ(w.Shape1.height, 20.0);
    w.Draw_MouseUp();
    w.Draw_MouseMove(true, 0, 0);  // the button is up: only the coordinates change
    EXPECT_DOUBLE_EQ(w.Shape1.width, 20.0);
}
