// The window's picture as a bitmap file (1499): the folder asked once and
// kept, the next free "Imagen_n.bmp", and the file holding exactly what the
// view shows.
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/shell/tests/programa_comun.h"
#include "common/registro.h"
#include "vlm_test/modal.h"

namespace {

namespace fs = std::filesystem;

struct Copia_Imagen_Programa : Programa_Fixture {
    fs::path bmps() const { return carpeta.path() / "bmp"; }
    std::string guardada() const { return R_Lee_un_dato_en_Win("Velmora", "Control", "BMP", std::string_view("")); }
    std::vector<std::string> ficheros() const {
        std::vector<std::string> r;
        if (fs::exists(bmps()))
            for (const auto& e : fs::directory_iterator(bmps())) r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_F(Copia_Imagen_Programa, ElPrimeroPideLaCarpetaYGuardaLaImagenDeLaVista) {
    fs::create_directory(bmps());
    guion.ficheros.push_back(bmps().string());
    orden("1499");

    ASSERT_EQ(guion.ficheros_pedidos.size(), 1u);
    EXPECT_TRUE(guion.ficheros_pedidos[0].solo_carpeta);
    EXPECT_EQ(guion.ficheros_pedidos[0].titulo, " ... Seleccione una carpeta para los BMP:");
    EXPECT_EQ(guardada(), bmps().string());
    const fs::path bmp = bmps() / "Imagen_1.bmp";
    EXPECT_TRUE(mensaje_visto("Se ha creado la imagen " + bmp.string()));

    QImage leida;
    ASSERT_TRUE(leida.load(QString::fromStdString(bmp.string()), "BMP"));
    const QImage vista = imagen();
    ASSERT_FALSE(vista.isNull());
    // A picture of one colour would match any blank file.
    bool dibujado = false;
    for (int y = 0; y < vista.height() && !dibujado; ++y)
        for (int x = 0; x < vista.width() && !dibujado; ++x) dibujado = vista.pixel(x, y) != vista.pixel(0, 0);
    EXPECT_TRUE(dibujado);
    EXPECT_EQ(leida.size(), vista.size());
    EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32), vista.convertToFormat(QImage::Format_RGB32));

    // The folder is kept: the next one asks nothing and takes the next number.
    orden("1499");
    EXPECT_EQ(guion.ficheros_pedidos.size(), 1u);
    EXPECT_EQ(ficheros(), (std::vector<std::string>{"Imagen_1.bmp", "Imagen_2.bmp"}));
}

// The running program has no dialog service installed: the folder typed in
// the file chooser, which offers folders only, is where the picture goes.
TEST_F(Copia_Imagen_Programa, LaCarpetaTecleadaEnElSelectorEsLaDeLasImagenes) {
    fs::create_directory(bmps());
    bool solo_carpetas = false;
    en_el_dialogo_de_ficheros(bmps().string(), [&] { orden("1499"); },
                              [&](QFileDialog& f) { solo_carpetas = f.fileMode() == QFileDialog::Directory; });
    EXPECT_TRUE(solo_carpetas);
    EXPECT_EQ(guardada(), bmps().string());
    EXPECT_EQ(ficheros(), std::vector<std::string>{"Imagen_1.bmp"});
}

TEST_F(Copia_Imagen_Programa, TomaElMenorNumeroLibre) {
    struct Caso {
        std::vector<int> presentes;
        std::string nuevo;
    };
    for (const Caso& c : {Caso{{1, 2}, "Imagen_3.bmp"}, Caso{{2}, "Imagen_1.bmp"}, Caso{{1, 3}, "Imagen_2.bmp"}}) {
        fs::remove_all(bmps());
        fs::create_directory(bmps());
        R_Grabar_un_dato_en_Win("Velmora", "Control", "BMP", std::string_view(bmps().string()));
        for (int n : c.presentes) std::ofstream(bmps() / ("Imagen_" + std::to_string(n) + ".bmp")) << "x";
        orden("1499");
        EXPECT_TRUE(fs::exists(bmps() / c.nuevo)) << c.nuevo;
        EXPECT_EQ(ficheros().size(), c.presentes.size() + 1) << c.nuevo;
        // What was there before is left as it was.
        for (int n : c.presentes) EXPECT_EQ(fs::file_size(bmps() / ("Imagen_" + std::to_string(n) + ".bmp")), 1u);
    }
    EXPECT_TRUE(guion.ficheros_pedidos.empty());
}

TEST_F(Copia_Imagen_Programa, UnaCarpetaBorradaOCanceladaNoGuardaNada) {
    // The stored folder was removed: the browser opens again; cancelling it
    // tells so and saves nothing.
    R_Grabar_un_dato_en_Win("Velmora", "Control", "BMP", std::string_view(bmps().string()));
    orden("1499");
    ASSERT_EQ(guion.ficheros_pedidos.size(), 1u);
    bool visto = false;
    for (const auto& l : guion.cajas.llamadas)
        if (l.prompt == "No encuentro " && l.title == "Grabar BMP:") visto = true;
    EXPECT_TRUE(visto);
    EXPECT_FALSE(fs::exists(bmps()));
    EXPECT_EQ(guardada(), bmps().string());
    EXPECT_FALSE(mensaje_visto("Se ha creado la imagen"));
}

TEST_F(Copia_Imagen_Programa, UnDibujoSinPuntosNoSeGuarda) {
    R_Grabar_un_dato_en_Win("Velmora", "Control", "BMP", std::string_view(bmps().string()));
    fs::create_directory(bmps());
    orden("1101");
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 0);
    orden("1499");
    bool visto = false;
    for (const auto& l : guion.cajas.llamadas)
        if (l.prompt == "El dibujo está vacio " && l.title == "Crear BMP:") visto = true;
    EXPECT_TRUE(visto);
    EXPECT_TRUE(ficheros().empty());
}

}  // namespace
