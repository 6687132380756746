// The controls every window of the program holds, against the controls the
// windows' design names: the main window, every window the menu's commands
// open and those that need a model or a file, through the shared census.
#include <QRadioButton>
#include <QToolButton>

#include <functional>

#include "app/project/f_ASCII_ex.h"
#include "libs/Vlm4_Ico1/IcoN.h"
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

// The census sees what the user sees of a named control, not only its name:
// the triangulation window with its Cancel renamed (an element of its pair
// lost), its maximum side box hidden, its Cancel showing Accept's picture;
// the main window with the PDF frame's Contraer taken out of its frame. As
// they are, none of these is told.
TEST_F(Controles, VeComoSeMuestraCadaControl) {
    pinta();
    const auto fallos_con = [this](QWidget& v, const std::function<void()>& planta, const std::function<void()>& quita) {
        ventanas_vistas = {};
        nombres.clear();
        planta();
        guarda(v);
        quita();
        std::string resumen;
        return censo(resumen);
    };
    struct Visto {
        std::string caso, esperado;
        std::vector<std::string> fallos;
    };
    std::vector<Visto> vistos;
    const auto nada = [] {};
    vlm::platform::set_dialogos(cajas_);
    vlm::set_servicio_dialogos(guionado_);
    vlm::test::responde<f_Tril>(
        [&](f_Tril& f) {
            vistos.push_back({"as it is", "", fallos_con(f, nada, nada)});
            vistos.push_back({"Cancel renamed", "f_Tril: IcoN1(0) (element)",
                              fallos_con(f, [&] { f.IcoN1[0]->setObjectName("otro"); },
                                         [&] { f.IcoN1[0]->setObjectName("IcoN1_0"); })});
            vistos.push_back({"the maximum side hidden", "f_Tril: txtDistMax (hidden)",
                              fallos_con(f, [&] { f.txtDistMax->hide(); }, [&] { f.txtDistMax->show(); })});
            vistos.push_back({"Cancel with Accept's picture", "f_Tril: IcoN1(0) (picture)",
                              fallos_con(f, [&] { f.IcoN1[0]->Prop(22, "1030", "Cancelar", true); },
                                         [&] { f.IcoN1[0]->Prop(22, "1031", "Cancelar", true); })});
            f.Aceptar();
        },
        [] { orden("2611"); });
    // The point export's "Comas (,)" hidden inside its separator group.
    vlm::test::responde<f_ASCII_ex>(
        [&](f_ASCII_ex& f) {
            vistos.push_back({"the point export as it is", "", fallos_con(f, nada, nada)});
            vistos.push_back({"a separator hidden", "f_ASCII_ex: Option1(1) (hidden)",
                              fallos_con(f, [&] { f.Option1[1]->hide(); }, [&] { f.Option1[1]->show(); })});
            // A picture its section gives in a table of the buttons.
            vistos.push_back({"Actualizar with Copiar's picture", "f_ASCII_ex: IcoN1(2) (picture)",
                              fallos_con(f, [&] { f.IcoN1[2]->Prop(21, "1842", "Actualizar", false); },
                                         [&] { f.IcoN1[2]->Prop(21, "2141", "Actualizar", false); })});
            f.IcoN1[1]->click();
        },
        [] { orden("1414"); });
    vlm::platform::set_dialogos(nullptr);
    vlm::set_servicio_dialogos(nullptr);
    ASSERT_EQ(vistos.size(), 7u) << "the triangulation window or the point export did not open";
    QWidget* contraer = w->FraPDF->findChild<QWidget*>("IcoN1_1");
    ASSERT_NE(contraer, nullptr);
    vistos.push_back({"the main window as it is", "", fallos_con(*w, nada, nada)});
    vistos.push_back({"Contraer out of its frame", "F_vlm: IcoN1(1) (frame)",
                      fallos_con(*w, [&] { contraer->setParent(w->FraPDF->parentWidget()); },
                                 [&] { contraer->setParent(w->FraPDF); })});
    // The PDF frame's Cerrar with Contraer's picture: a picture fault on
    // another window than the triangulation's.
    auto* cerrar = qobject_cast<vlm::printer::IcoN*>(w->FraPDF->findChild<QWidget*>("IcoN1_2"));
    ASSERT_NE(cerrar, nullptr);
    vistos.push_back({"Cerrar with Contraer's picture", "F_vlm: IcoN1(2) (picture)",
                      fallos_con(*w, [&] { cerrar->Prop(14, "9352", "Cerrar", true); },
                                 [&] { cerrar->Prop(14, "1031", "Cerrar", true); })});
    // The properties panel's help button with its capture button's picture:
    // a table's picture of a panel's buttons, not of the main window's namesakes.
    auto* panel = w->findChild<QWidget*>("uP");
    ASSERT_NE(panel, nullptr);
    auto* ayuda = dynamic_cast<::IcoN*>(panel->findChild<QWidget*>("IcoN1_2"));
    ASSERT_NE(ayuda, nullptr);
    vistos.push_back({"the panel's Ayuda with Capturar's picture", "F_vlm: IcoN1(2) (picture)",
                      fallos_con(*w, [&] { ayuda->Prop(14, "2216", "Ayuda"); }, [&] { ayuda->Prop(14, "8011", "Ayuda"); })});
    for (const Visto& v : vistos) {
        const auto hay = [&](const std::string& p) {
            return std::any_of(v.fallos.begin(), v.fallos.end(), [&](const std::string& f) { return f.rfind(p, 0) == 0; });
        };
        if (v.esperado.empty()) {
            for (const char* p : {"f_Tril: IcoN1(0)", "f_Tril: txtDistMax", "F_vlm: IcoN1(1)", "F_vlm: IcoN1(2)",
                                  "f_ASCII_ex: Option1(1)", "f_ASCII_ex: IcoN1(2)"})
                EXPECT_FALSE(hay(p)) << v.caso << lineas(v.fallos);
        } else {
            EXPECT_TRUE(hay(v.esperado)) << v.caso << ": " << v.esperado << lineas(v.fallos);
        }
    }
}

// A reason says which window holds the control in either wording, and one
// that names a window holding no such control is told.
TEST_F(Controles, VeUnaRazonQueDiceQuienLoTieneEnFalso) {
    EXPECT_EQ(dueño_dicho("a control of the ASCII import window (Frm_ascii), which holds it: the census"), "Frm_ascii");
    EXPECT_EQ(dueño_dicho("a control of the main window, which holds it (F_vlm): the design"), "F_vlm");
    EXPECT_EQ(dueño_dicho("the icon button's class, not a control"), "");
    pinta();
    guarda(*w);
    vlm::platform::set_dialogos(cajas_);
    vlm::set_servicio_dialogos(guionado_);
    vlm::test::responde<f_Tril>([&](f_Tril& f) { guarda(f); f.Cancelar(); }, [] { orden("2611"); });
    vlm::platform::set_dialogos(nullptr);
    vlm::set_servicio_dialogos(nullptr);
    ASSERT_TRUE(nombres.count("f_Tril"));
    const Excepcion sembradas[] = {
        {"f_Tril", "labInforma", "a control of the main window, which holds it (F_vlm): true"},
        {"f_Tril", "labNoHay", "a control of the main window, which holds it (F_vlm): false"},
        {"F_vlm", "txtDistMax", "a control of the triangulation window (f_Tril), which holds it"},
        {"F_vlm", "txtNoHay", "a control of the triangulation window (f_Tril), which holds it"},
    };
    const auto f = dueños_falsos(std::begin(sembradas), std::end(sembradas), dueños_vistos());
    EXPECT_EQ(f, (std::vector<std::string>{"f_Tril: labNoHay: its reason says F_vlm holds it, and F_vlm does not",
                                            "F_vlm: txtNoHay: its reason says f_Tril holds it, and f_Tril does not"}))
        << lineas(f);
}

namespace {
// The first named icon of the main window's bars in sight that shows a picture.namespace {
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
