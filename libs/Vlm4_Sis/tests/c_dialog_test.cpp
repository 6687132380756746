#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <fstream>
#include <utility>

#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/f_archivo.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "platform/settings/settings.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"

using namespace vlm::sis;

TEST(CDialog, ParteCarpetaYNombre) {
    struct {
        const char* ruta;
        const char* carpeta;
    } casos[] = {
        {"C:\\obras\\", "C:\\obras"},
        {"C:\\obras", "C:\\obras"},
        {"C:\\obras\\perfil.lon", "C:\\obras"},
        {"C:\\", ""},
        {"", ""},
        {"/home/u/obras/", "/home/u/obras"},
        {"/home/u/obras/a.vel", "/home/u/obras"},
        {"perfil.lon", ""},
    };
    for (auto& c : casos) EXPECT_EQ(Parte_Carpeta(c.ruta), c.carpeta) << c.ruta;
    // Folders on disk whose names end like a file's ("ana.paz", a home): a folder, whatever its name looks
    // like; a file inside them gives them.
    vlm::test::TempDir t;
    const std::string casa = (t.path() / "ana.paz").string(), otra = (t.path() / "john.doe").string();
    std::filesystem::create_directories(casa), std::filesystem::create_directories(otra);
    std::ofstream(casa + "/obra.vel") << "x";
    const std::pair<std::string, std::string> en_disco[] = {
        {casa, casa},
        {casa + "/", casa},
        {otra, otra},
        {casa + "/obra.vel", casa},
        {casa + "/nueva.dxf", casa},
        {(t.path() / "nada.paz").string(), t.path().string()},
    };
    for (const auto& [ruta, carpeta] : en_disco) EXPECT_EQ(Parte_Carpeta(ruta), carpeta) << ruta;
    EXPECT_EQ(Parte_Nombre("C:\\obras\\perfil.lon"), "perfil.lon");
    EXPECT_EQ(Parte_Nombre("perfil.lon"), "");
}

TEST(CDialog, FiltrosAQt) {
    auto f = Filtros_Qt("Longitudinales (*.lon)|*.lon|Todos los Archivos [*.*]|*.*");
    ASSERT_EQ(f.size(), 2u);
    // A caption that names its patterns shows them once.
    EXPECT_EQ(f[0], "Longitudinales (*.lon)");
    EXPECT_EQ(f[1], "Todos los Archivos [*.*] (*.*)");
    auto g = Filtros_Qt("Image Files (*.bmp;*.jpg)|*.bmp;*.jpg");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0], "Image Files (*.bmp *.jpg)");
    // Named otherwise than its patterns, the caption keeps what it says.
    auto h = Filtros_Qt("Puntos (*.txt)|*.txt;*.csv|Velmora|*.vel");
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0], "Puntos (*.txt) (*.txt *.csv)");
    EXPECT_EQ(h[1], "Velmora (*.vel)");
    // The caption names the same patterns in other letters or another order:
    // still once, as the dialog's patterns.
    const std::pair<const char*, const char*> casos[] = {
        {" Eje en planta (*.EJE)|*.eje", " Eje en planta (*.eje)"},
        {" LandXML (*.XML)|*.xml", " LandXML (*.xml)"},
        {" Barra de Iconos (*.BAR)|*.Bar", " Barra de Iconos (*.Bar)"},
        {"Dibujo de CAD (*.dxf)|*.dxf;*.DXF;*.Dxf", "Dibujo de CAD (*.dxf *.DXF *.Dxf)"},
        {"Puntos (*.txt;*.pun;*.xyz;*.dat)|*.pun;*.xyz;*.dat;*.txt", "Puntos (*.pun *.xyz *.dat *.txt)"},
        {"Lidar (*.laz *.las)|*.laz;*.las", "Lidar (*.laz *.las)"},
        // Patterns it does not name stay beside what the caption says.
        {"Nube (*.laz)|*.laz;*.las", "Nube (*.laz) (*.laz *.las)"},
        {"Texto (notas)|*.txt", "Texto (notas) (*.txt)"},
    };
    for (const auto& [filtro, visto] : casos) {
        const auto v = Filtros_Qt(filtro);
        ASSERT_EQ(v.size(), 1u) << filtro;
        EXPECT_EQ(v[0], visto) << filtro;
    }
}

TEST(CDialog, LugarDelAnfitrion) {
    vlm::test::FreshProfile perfil;
    EXPECT_EQ(Lugar_Anfitrion().left, 1000);
    vlm::platform::settings_save("Velmora", "Fichero_0", "Left", "0");
    vlm::platform::settings_save("Velmora", "Fichero_0", "Rur", "-20");
    EXPECT_EQ(Lugar_Anfitrion().left, 1000);
    EXPECT_EQ(Lugar_Anfitrion().top, 1000);
    vlm::platform::settings_save("Velmora", "Fichero_0", "Left", "2500");
    vlm::platform::settings_save("Velmora", "Fichero_0", "Rur", "x");
    Lugar l = Lugar_Anfitrion({7, 7});
    EXPECT_EQ(l.left, 2500);
    EXPECT_EQ(l.top, 7);  // the restoring stopped at the bad value
}

TEST(CDialog, LeerYGrabarPorElServicio) {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir dir;
    std::string existe = dir.str() + "/a.lon";
    std::ofstream(existe) << "x";
    vlm::platform::settings_save("Velmora", "Velmora_Carpeta", "Directorio y Nombre", dir.str() + "/");

    vlm::Servicio_Guionado g;
    vlm::Servicio_Guionado::Instala inst(g);
    c_Dialog d;
    d.titulo = "Leer longitudinal";
    d.FiltroNombre = "Longitudinales (*.lon)|*.lon";
    g.ficheros = {existe, dir.str() + "/no.lon", dir.str() + "/nuevo"};
    EXPECT_EQ(d.Fich_NonbreRuta_a_Leer(), existe);
    EXPECT_EQ(g.ficheros_pedidos.back().carpeta, dir.str());
    EXPECT_FALSE(g.ficheros_pedidos.back().grabar);
    EXPECT_EQ(d.Fich_NonbreRuta_a_Leer(), "");  // typed a name that does not exist
    EXPECT_EQ(d.Fich_NonbreRuta_a_Grabar(), dir.str() + "/nuevo");  // as typed, no extension
    EXPECT_TRUE(g.ficheros_pedidos.back().grabar);
    EXPECT_EQ(d.Fich_NonbreRuta_a_Leer(), "");  // cancelled
}

TEST(CDialog, DialogoRealOffscreen) {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir dir;
    std::string existe = dir.str() + "/b.lon";
    std::ofstream(existe) << "x";
    vlm::platform::settings_save("Velmora", "Velmora_Carpeta", "Directorio y Nombre", existe);
    QString carpeta_vista;
    c_Dialog c;
    c.FiltroNombre = "Longitudinales (*.lon)|*.lon|Todos los Archivos [*.*]|*.*";
    // The name goes into the dialog's own name box: selectFile leaves that
    // box alone once it has the focus, and the dialog may still be loading
    // its folder, so the answer is given again until the dialog takes it.
    vlm::test::Opciones_Respuesta otra_vez;
    otra_vez.reintenta = true;
    const std::string leido = vlm::test::responde<QFileDialog>(
        [&](QFileDialog& d) {
            carpeta_vista = d.directory().absolutePath();
            auto* nombre = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nombre, nullptr) << "not Qt's own file dialog";
            // Typed as a user types it in the folder the dialog opened in: the name alone.
            nombre->setText(QStringLiteral("b.lon"));
            static_cast<QDialog&>(d).accept();  // QFileDialog::accept, through the public base
        },
        [&] { return c.Fich_NonbreRuta_a_Leer(); }, otra_vez);
    EXPECT_EQ(leido, existe);
    EXPECT_EQ(carpeta_vista.toStdString(), dir.str());
    EXPECT_TRUE(vlm::platform::settings_get("Velmora", "Fichero_0", "Left").has_value());

    EXPECT_EQ(vlm::test::responde<QFileDialog>([](QFileDialog& d) { d.reject(); },
                                                [&] { return c.Fich_NonbreRuta_a_Grabar(); }),
              "");
}
