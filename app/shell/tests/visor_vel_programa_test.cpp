// The work-file viewer as the user opens it (command 1205): a damaged work
// file is refused with what could not be read and left as it was; a sound
// one shows its counts and its preview and opens as the project.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/core/model/estado.h"
#include "app/shell/tests/programa_comun.h"
#include "common/registro.h"
#include "app/project/proyecto.h"
#include "libs/Vlm4_Visor1/c_visor1.h"
#include "vlm_test/modal.h"

namespace {

using VisorVel = Programa_Fixture;
namespace fs = std::filesystem;

std::string bytes_de(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

QListWidgetItem* fila(QListWidget* l, const char* texto) {
    const auto h = l->findItems(texto, Qt::MatchExactly);
    return h.isEmpty() ? nullptr : h.front();
}

TEST_F(VisorVel, ElDañadoSeRechazaYElSanoSeMuestraYSeAbre) {
    const fs::path dir = carpeta.path() / "obras";
    fs::create_directories(dir);
    const std::string sano = bytes_de(obra);
    ASSERT_GT(sano.size(), 1000u);
    // The same work file cut short, one whose header is another program's,
    // and the sound one.
    { std::ofstream(dir / "a_cortado.vel", std::ios::binary) << sano.substr(0, sano.size() / 2); }
    { std::ofstream(dir / "b_ajeno.vel", std::ios::binary) << "PK\x03\x04 no es un fichero de Velmora"; }
    fs::copy_file(obra, dir / "c_sano.vel");
    const std::string cortado = bytes_de(dir / "a_cortado.vel");
    R_Grabar_un_dato_en_Win("Velmora", "VEL", "Directorio y Nombre", std::string_view((dir / "x.vel").string()));
    guion.cajas.llamadas.clear();
    bool visto = false;
    vlm::test::responde<f_Visor1>(
        [&](f_Visor1& f) {
            visto = true;
            EXPECT_EQ(f.windowTitle(), "Velmora Viewer");
            // Its prompt in the program's language.
            EXPECT_EQ(f.Frame1->title().toStdString(), "Elige el fichero de obra");
            // The first file, cut short, is loaded as the window opens.
            EXPECT_TRUE(mensaje_visto("No se puede leer el fichero"));
            EXPECT_FALSE(f.Frame3->isVisible());
            auto* ajeno = fila(f.File1, "b_ajeno.vel");
            ASSERT_NE(ajeno, nullptr);
            f.File1->setCurrentItem(ajeno);
            vlm::test::clic(f.File1->viewport(), Qt::LeftButton, {}, f.File1->visualItemRect(ajeno).center());
            EXPECT_TRUE(mensaje_visto("Fichero no valido  >> PK"));
            auto* bueno = fila(f.File1, "c_sano.vel");
            ASSERT_NE(bueno, nullptr);
            f.File1->setCurrentItem(bueno);
            vlm::test::clic(f.File1->viewport(), Qt::LeftButton, {}, f.File1->visualItemRect(bueno).center());
            EXPECT_TRUE(f.Frame3->isVisible());
            EXPECT_NE(f.Label2->text().indexOf("Dibujo Activo = "), -1);
            EXPECT_EQ(f.Cargado().N, Dibujos.N);
            // The preview draws the drawing's lines and points.
            const QImage img = f.Draw->grab().toImage();
            long pintados = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) pintados += img.pixel(x, y) != img.pixel(0, 0);
            EXPECT_GT(pintados, 50);
            vlm::test::clic(f.CmdAceptar, Qt::LeftButton);
        },
        [&] { orden("1205"); });
    ASSERT_TRUE(visto);
    pinta();
    EXPECT_EQ(bytes_de(dir / "a_cortado.vel"), cortado);  // looked at, never changed
    EXPECT_NE(vlm::Ruta_del_Titulo().find("c_sano"), std::string::npos);
}

}  // namespace
