// The controls every window of the program holds, against the controls the
// windows' design names: the main window, every window the menu's commands
// open and those that need a model or a file, through the shared census.
#include <QToolButton>

#include "app/shell/tests/censo_controles.h"

// The main window and each window the menu's commands open (a quarter of
// the menu per case) hold every control their design names.
TEST_P(Controles_Parte, CadaVentanaTieneLosControlesQueNombraSuDiseño) {
    pinta();
    guarda(*w);
    const auto numeros = vlm::test::Ordenes_del_Menu(GetParam(), 4);
    ASSERT_GT(numeros.size(), 20u);
    std::vector<std::string> vistos;
    for (const auto& n : numeros) {
        // Save, undo and redo: what the runs themselves stand on.
        if (n == "1202" || n == "1831" || n == "1832") continue;
        corre(n, vistos, [this](QWidget& v) { guarda(v); });
    }
    // A walk that met few windows saw nothing.
    ASSERT_GT(ventanas_vistas.size(), static_cast<qsizetype>(numeros.size()) / 5);
    sin_fallos();
}

INSTANTIATE_TEST_SUITE_P(Menu, Controles_Parte, ::testing::Range(0, 4));

// The census sees a control taken away: the main window with its message
// label renamed lacks what its design names.
TEST_F(Controles, VeUnControlQueFalta) {
    pinta();
    QWidget* c = w->findChild<QWidget*>("labInforma");
    ASSERT_NE(c, nullptr);
    c->setObjectName("otro_nombre");
    guarda(*w);
    std::string resumen;
    const auto fallos = censo(resumen);
    c->setObjectName("labInforma");
    EXPECT_TRUE(std::any_of(fallos.begin(), fallos.end(),
                            [](const std::string& f) { return f.rfind("F_vlm: labInforma is not there", 0) == 0; }))
        << lineas(fallos);
}

namespace {
// The first named icon of the main window's bars in sight that shows a picture.
vlm::ico::BotonIcono* primer_icono(QWidget& w) {
    for (auto* i : w.findChildren<vlm::ico::BotonIcono*>())
        if (!i->objectName().isEmpty() && i->isVisibleTo(&w) && i->Image1.visible && !i->imagen.isNull()) return i;
    return nullptr;
}
}  // namespace

// The census sees an icon button that lost its picture: the first icon of
// the main window's bars that shows one, its picture taken away.
TEST_F(Controles, VeUnIconoSinImagen) {
    pinta();
    vlm::ico::BotonIcono* b = primer_icono(*w);
    ASSERT_NE(b, nullptr);
    const QPixmap imagen = b->imagen;
    b->imagen = QPixmap();
    guarda(*w);
    b->imagen = imagen;
    std::string resumen;
    const auto fallos = censo(resumen);
    const std::string esperado = "F_vlm: icon button " + b->objectName().toStdString() + " shows no picture";
    EXPECT_NE(std::find(fallos.begin(), fallos.end(), esperado), fallos.end()) << esperado << lineas(fallos);
}

// The census sees through a picture that shows nothing of its command: the
// stand-in page a button takes when its picture file is missing, and a
// wholly transparent picture, on an icon of the main window's bars and on a
// button the design calls an icon.
TEST_F(Controles, VeUnIconoConLaPaginaSuplenteOTransparente) {
    pinta();
    vlm::ico::BotonIcono* b = primer_icono(*w);
    ASSERT_NE(b, nullptr);
    // The stand-in as the buttons' own rule gives it for a picture that is not there.
    const std::string suplente = vlm::ico::Fichero_Imagen(vlm::ico::Carpeta_Gif(), "9999", true);
    ASSERT_TRUE(suplente.ends_with("/1000.gif")) << suplente;
    QPixmap transparente(32, 32);
    transparente.fill(Qt::transparent);
    auto* otro = new QToolButton(w.get());
    otro->setObjectName("Ico_plantado");
    otro->show();
    const struct {
        const char* caso;
        QPixmap imagen;
    } casos[] = {
        {"the stand-in page", QPixmap(QString::fromStdString(suplente))},
        {"the small stand-in page", QPixmap(QString::fromStdString(vlm::ico::Carpeta_Gif() + "/1000p.gif"))},
        {"a transparent picture", transparente},
    };
    const QPixmap imagen = b->imagen;
    // The census's faults with both buttons showing `dibujo` as the dump is taken.
    const auto fallos_con = [&](const QPixmap& dibujo) {
        ventanas_vistas = {};
        b->imagen = dibujo;
        otro->setIcon(QIcon(dibujo));
        guarda(*w);
        b->imagen = imagen;
        std::string resumen;
        return censo(resumen);
    };
    for (const auto& c : casos) {
        ASSERT_FALSE(c.imagen.isNull()) << c.caso;
        const auto fallos = fallos_con(c.imagen);
        for (const std::string& n : {b->objectName().toStdString(), std::string("Ico_plantado")}) {
            const std::string esperado = "F_vlm: icon button " + n + " shows no picture";
            EXPECT_NE(std::find(fallos.begin(), fallos.end(), esperado), fallos.end())
                << c.caso << ": " << esperado << lineas(fallos);
        }
    }
    // A picture of its own, however little of it shows: the census finds
    // nothing to say of either button. The stand-in page a shade lighter, a
    // picture clear but for one pixel, a one-pixel picture, one half seen
    // through, and the button's own picture again.
    QImage gris = QImage(QString::fromStdString(suplente)).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < gris.height(); ++y)
        for (int x = 0; x < gris.width(); ++x)
            if (const QRgb p = gris.pixel(x, y); qAlpha(p))
                gris.setPixel(x, y, qRgba(std::min(255, qRed(p) + 8), std::min(255, qGreen(p) + 8),
                                          std::min(255, qBlue(p) + 8), qAlpha(p)));
    QImage un_punto(32, 32, QImage::Format_ARGB32);
    un_punto.fill(Qt::transparent);
    un_punto.setPixel(16, 16, qRgb(0, 0, 0));
    QPixmap pixel(1, 1);
    pixel.fill(Qt::black);
    QPixmap velada(32, 32);
    velada.fill(QColor(0, 0, 255, 128));
    const struct {
        const char* caso;
        QPixmap imagen;
    } imagenes[] = {
        {"a grey page lighter than the stand-in", QPixmap::fromImage(gris)},
        {"a clear picture but for one pixel", QPixmap::fromImage(un_punto)},
        {"a picture of one pixel", pixel},
        {"a half transparent picture", velada},
        {"its own picture", imagen},
    };
    for (const auto& c : imagenes) {
        for (const auto& f : fallos_con(c.imagen)) EXPECT_EQ(f.find("shows no picture"), std::string::npos) << c.caso << ": " << f;
    }
    delete otro;
}

// The windows the walk from the parcel does not reach, opened as a user
// opens them with what they need: the contour parameters (2711) on the
// terrain model, the DXF export's options (1411) after the file is named,
// the point export (1414) on a drawing with points.
TEST_F(Controles, LasVentanasQueNecesitanModeloOFicheroTienenSusControles) {
    pinta();
    vlm::platform::set_dialogos(cajas_);
    vlm::set_servicio_dialogos(guionado_);
    vlm::test::responde<f_Tril>([](f_Tril& f) { f.Aceptar(); }, [] { orden("2611"); });
    vlm::platform::set_dialogos(nullptr);
    vlm::set_servicio_dialogos(nullptr);
    ASSERT_GT(Dibujo_Actual.Tr.NoTri, 0);
    std::vector<std::string> vistos;
    {
        Mirador m(*w, "2711", vistos);
        m.al_mirar = [this](QWidget& v) { guarda(v); };
        orden("2711");
        EXPECT_EQ(m.titulos.size(), 1u);
    }
    {
        Mirador m(*w, "1411", vistos, true);
        m.al_mirar = [this](QWidget& v) { guarda(v); };
        en_el_dialogo_de_ficheros((carpeta.path() / "parcela.dxf").string(), [] { orden("1411"); });
        EXPECT_EQ(m.titulos.size(), 1u);
    }
    {
        // The point export window asks for points; the model's drawing has them.
        ASSERT_GT(Dibujo_Actual.Pt.nPtos, 0);
        Mirador m(*w, "1414", vistos);
        m.al_mirar = [this](QWidget& v) { guarda(v); };
        orden("1414");
        EXPECT_EQ(m.titulos.size(), 1u);
    }
    sin_fallos();
}
