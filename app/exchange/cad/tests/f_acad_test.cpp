// The bridge's options window: what it shows of the drawing, what the user
// types and ticks reaching the requests, Esc while they run, and the
// options kept for the next export.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "app/exchange/cad/f_acad.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "platform/dialogs/dialogos.h"
#include "vlm_test/support.h"

using vlm::cad::Opciones_Acad;

// Each test gets a fixture of its own, so options stored by one test do not reach the next. The
// members depend on their order: guion has to exist before inst takes it, and C++ destroys them in
// reverse, so inst goes while guion is still alive.
struct Ventana_Acad_Test : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala inst{guion};
};

// A first export: the window as it loads with nothing stored, the counts of
// the drawing beside their boxes.
TEST_F(Ventana_Acad_Test, SinNadaGuardadoLaVentanaEmpiezaConSusValoresYLasCuentasDelDibujo) {
    f_Acad w;
    w.Datos1(f_Acad::Opciones_Guardadas(), {.puntos = 12, .polilineas = 1, .curvas = 7, .textos = 2});
    const std::pair<QLabel*, const char*> cuentas[] = {{w.labPtos, "12"}, {w.labPoli, "1"},    {w.labTria, "0"},
                                                       {w.labCurv, "7"},  {w.labRotulos, "2"}, {w.labBloques, "0"}};
    for (const auto& [l, n] : cuentas) EXPECT_EQ(l->text(), n) << l->objectName().toStdString();
    // No terrain model and no block points: those boxes and counts are off.
    for (QWidget* c : std::initializer_list<QWidget*>{w.chkTria, w.labTria, w.FraTri, w.chkBlo, w.labBloques})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_FALSE(w.chkTria->isChecked() || w.chkBlo->isChecked());
    EXPECT_TRUE(w.labPtos->isEnabled() && w.labPoli->isEnabled() && w.labCurv->isEnabled());
    EXPECT_EQ(w.chkPtos->text(), "Puntos -");
    EXPECT_EQ(w.chkBlo->text(), "Inserta Bloques -");
    EXPECT_TRUE(w.Chk_Capas->isChecked());
    EXPECT_FALSE(w.chkCap->isChecked());
    EXPECT_EQ(w.txtCap->text(), "3D_");
    EXPECT_FALSE(w.txtCap->isEnabled());
    EXPECT_TRUE(w.Op3D[1]->isChecked());
    EXPECT_EQ(w.Op3D[1]->text(), "Entidades en 3D ");
    EXPECT_TRUE(w.Combo1->isEnabled() && w.Label1->isEnabled());
    EXPECT_EQ(w.Combo1->currentText(), " x 1");
    QStringList factores;
    for (int i = 0; i < w.Combo1->count(); ++i) factores << w.Combo1->itemText(i);
    EXPECT_EQ(factores.join("|"), " x 1| x 2| x 3| x 4| x 5| x 10| x 20| x 30");
    EXPECT_FALSE(w.ChkX->isChecked() || w.ChkY->isChecked() || w.ChkZ->isChecked());
    for (QWidget* c : std::initializer_list<QWidget*>{w.TextX, w.TextY, w.TextZ, w.Label2[0], w.Label2[1], w.Label2[2]})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(w.TextX->text(), "3");
    EXPECT_EQ(w.txtAltura->text(), "1");
    EXPECT_EQ(w.CmbOrient->currentText(), "Horizontal");
    EXPECT_TRUE(w.ChkAtri->isChecked());
    EXPECT_EQ(w.labAtri->text(), "Altura Textos (m)");
    EXPECT_EQ(w.Label3->text(), "Orientación textos");
    EXPECT_EQ(w.Label2[2]->text(), "Decimales");
}

// Each box's rule, clicked on and off by the mouse: what it turns on with it.
TEST_F(Ventana_Acad_Test, CadaCasillaEnciendeYApagaLoQueDependeDeElla) {
    f_Acad w;
    w.show();
    w.Datos1(f_Acad::Opciones_Guardadas(),
             {.puntos = 5, .polilineas = 2, .triangulos = 4, .curvas = 1, .textos = 1, .bloques = 1, .caras = 3});
    // The click lands 4 pixels from the left edge at mid height, where the tick mark is. With no
    // point given QTest clicks the centre of the widget, which in a box wider than its text can
    // fall past the part that reacts.
    const auto clic = [](QAbstractButton* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2)); };
    struct Caso {
        QCheckBox* caja;
        std::vector<QWidget*> siguen;
    };
    // siguen holds the widgets whose enabled state must equal the tick of caja. The chkPtos row
    // leaves out TextX, TextY, TextZ and their labels, because those also need the tick of their
    // own coordinate; they are tried apart below.
    const Caso casos[] = {
        {w.chkCap, {w.txtCap}},
        {w.ChkX, {w.TextX, w.Label2[0]}},
        {w.ChkY, {w.TextY, w.Label2[1]}},
        {w.ChkZ, {w.TextZ, w.Label2[2]}},
        {w.chkPoli, {w.chkSombrea}},
        {w.chkTria, {w.FraTri, w.labTria, w.Option1[0], w.Option1[1], w.Option1[2], w.Option1[3]}},
        {w.chkPtos, {w.labPtos, w.ChkNu, w.chkNo, w.chkCod, w.ChkX, w.ChkY, w.ChkZ, w.labAtri, w.txtAltura, w.Label3,
                     w.CmbOrient, w.ChkAtri}},
    };
    for (const Caso& c : casos) {
        const std::string que = c.caja->objectName().toStdString();
        // Two clicks bring the box back to where it began, so one row does not disturb the next.
        // The state is compared with isChecked and not with a fixed value, since chkCap starts
        // clear and chkPtos starts ticked.
        for (int vez = 0; vez < 2; ++vez) {
            clic(c.caja);
            const bool on = c.caja->isChecked();
            for (QWidget* d : c.siguen) EXPECT_EQ(d->isEnabled(), on) << que << " " << d->objectName().toStdString();
        }
    }
    // The decimals follow "Puntos -" only for a coordinate that is labelled.
    clic(w.ChkY);
    ASSERT_TRUE(w.ChkY->isChecked() && !w.ChkX->isChecked());
    clic(w.chkPtos);
    EXPECT_FALSE(w.TextY->isEnabled() || w.Label2[1]->isEnabled());
    clic(w.chkPtos);
    EXPECT_TRUE(w.TextY->isEnabled() && w.Label2[1]->isEnabled());
    EXPECT_FALSE(w.TextX->isEnabled() || w.Label2[0]->isEnabled());

    // 2D: its prefix and no exaggeration; 3D back.
    clic(w.chkCap);
    // Without selectAll the keys would be added to the text already there. A prefix of the user's
    // own is typed so that the next click shows that choosing 2D replaces it, and 3D replaces
    // "2D_" in turn.
    w.txtCap->selectAll();
    QTest::keyClicks(w.txtCap, "Obra_");
    clic(w.Op3D[0]);
    EXPECT_EQ(w.txtCap->text(), "2D_");
    EXPECT_FALSE(w.Combo1->isEnabled() || w.Label1->isEnabled());
    clic(w.Op3D[1]);
    EXPECT_EQ(w.txtCap->text(), "3D_");
    EXPECT_TRUE(w.Combo1->isEnabled() && w.Label1->isEnabled());
}

// The exaggeration is the number from the list's third character; the text
// height box never keeps a negative height.
TEST_F(Ventana_Acad_Test, ElFactorYLaAlturaSeLeenDeLoTecleado) {
    f_Acad w;
    w.Datos1(f_Acad::Opciones_Guardadas(), {.puntos = 5});
    // The text from the third character on is what counts: " x 20" gives " 20", so 20, and " x2.5"
    // gives "2.5". Zero, a negative number, letters or nothing at all give 1, as " x -3" and " x"
    // do. A decimal comma reads like a point. The values with decimals are exact in binary, so the
    // doubles can be compared with EXPECT_EQ.
    const std::pair<const char*, double> factores[] = {{" x 20", 20}, {" x 30", 30}, {" x 1", 1},  {" x2.5", 2.5},
                                                       {" x -3", 1},  {" x 0", 1},   {"abcde", 1}, {" x", 1},
                                                       {" x 0.5", 0.5}, {" x 0,25", 0.25}};
    for (const auto& [texto, f] : factores) {
        w.Combo1->lineEdit()->selectAll();
        QTest::keyClicks(w.Combo1->lineEdit(), texto);
        EXPECT_EQ(w.Opciones().Factor_Z, f) << texto;
    }
    w.Combo1->setCurrentIndex(w.Combo1->findText(" x 20"));
    EXPECT_EQ(w.Opciones().Factor_Z, 20);
    // A typed factor is the next window's as typed, one below 1 too.
    for (const auto& [texto, f] : {std::pair{" x 2.5", 2.5}, std::pair{" x 0.5", 0.5}}) {
        // una stores its options when cmdDatosaceptar is clicked and otra, made afterwards, reads
        // them back. The text is compared as well as the value, because " x 2.5" is not an item of
        // the list and must still come up in the box.
        f_Acad una;
        una.Datos1(f_Acad::Opciones_Guardadas(), {.puntos = 5});
        una.Combo1->lineEdit()->selectAll();
        QTest::keyClicks(una.Combo1->lineEdit(), texto);
        una.Genera = [](const Opciones_Acad&) {};
        una.cmdDatosaceptar->click();
        f_Acad otra;
        otra.Datos1(f_Acad::Opciones_Guardadas(), {.puntos = 5});
        EXPECT_EQ(otra.Combo1->currentText(), texto);
        EXPECT_EQ(otra.Opciones().Factor_Z, f) << texto;
    }
    // The pairs run one after another in the same box. The last one starts from "2.5" and ends in
    // "1", so a negative height falls back to 1 and not to the value before it; a valid one stays
    // exactly as typed, comma included.
    const std::pair<const char*, const char*> alturas[] = {{"-2", "1"}, {"0,5", "0,5"}, {"2.5", "2.5"}, {"-0,1", "1"}};
    for (const auto& [texto, queda] : alturas) {
        w.txtAltura->selectAll();
        QTest::keyClicks(w.txtAltura, texto);
        EXPECT_EQ(w.txtAltura->text(), queda) << texto;
    }
}

// "Generar" stores the window's options in "Velmora Cad"; the next window
// starts from them; "Cancelar", Esc or the frame's close store nothing.
TEST_F(Ventana_Acad_Test, GenerarGuardaLasOpcionesYCancelarNoGuardaNada) {
    const auto ajustes = [&] {
        std::string todo;
        for (const auto& e : std::filesystem::recursive_directory_iterator(perfil.root()))
            if (e.is_regular_file()) {
                std::ifstream f(e.path(), std::ios::binary);
                todo += e.path().string() + "\n" + std::string(std::istreambuf_iterator<char>(f), {});
            }
        return todo;
    };
    const auto cad = [](const char* clave) {
        return R_Lee_un_dato_en_Win("Velmora", "Cad", clave, std::string_view("(nada)"));
    };
    const Cuentas_Acad n{.puntos = 5, .polilineas = 1};
    {
        f_Acad w;
        w.Datos1(f_Acad::Opciones_Guardadas(), n);
        w.show();
        const auto clic = [](QAbstractButton* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2)); };
        // 2D is chosen before the prefix is typed, because the choice writes "2D_" over the field;
        // the other way round "Obra " would be lost.
        clic(w.Op3D[0]);
        clic(w.chkCap);
        w.txtCap->selectAll();
        QTest::keyClicks(w.txtCap, "Obra ");
        clic(w.ChkX), clic(w.ChkZ), clic(w.ChkAtri);
        w.TextZ->selectAll();
        QTest::keyClicks(w.TextZ, "2");
        w.txtAltura->selectAll();
        QTest::keyClicks(w.txtAltura, "0.5");
        w.CmbOrient->setCurrentIndex(1);
        std::string prefijo;
        w.Genera = [&](const Opciones_Acad& g) { prefijo = g.txtPrefijo; };
        clic(w.cmdDatosaceptar);
        EXPECT_EQ(prefijo, "Obra ");  // the bridge trims it for its event
    }
    // Ticks are stored as "1" or "0" and the two radio buttons as "True" or "False"; the height
    // and the decimals are the text of their boxes. "Decimales X" was not typed in and is stored
    // all the same, with its starting 3. The blank that ends "Obra " must survive.
    const std::pair<const char*, const char*> guardadas[] = {
        {"Rotula X", "1"},       {"Rotula Y", "0"},       {"Rotula Z", "1"},    {"Rotula H", "0.5"},
        {"Orientacion", "Vertical"}, {"Capas Atributos", "0"}, {"Capas1", "1"}, {"Capas pref", "Obra "},
        {"2D", "True"},          {"3D", "False"},         {"Decimales X", "3"}, {"Decimales Z", "2"}};
    for (const auto& [clave, valor] : guardadas) EXPECT_EQ(cad(clave), valor) << clave;

    // The first window's scope has ended, so what it wrote on generating or on being destroyed is
    // already in this snapshot; the windows below are measured against it.
    const std::string antes = ajustes();
    {
        f_Acad w;
        w.Datos1(f_Acad::Opciones_Guardadas(), n);
        EXPECT_TRUE(w.Op3D[0]->isChecked());
        EXPECT_EQ(w.txtCap->text(), "2D_");  // choosing 2D puts its prefix in
        EXPECT_TRUE(w.chkCap->isChecked() && w.txtCap->isEnabled());
        EXPECT_TRUE(w.ChkX->isChecked() && !w.ChkY->isChecked() && w.ChkZ->isChecked() && !w.ChkAtri->isChecked());
        EXPECT_EQ(w.TextZ->text(), "2");
        EXPECT_TRUE(w.TextZ->isEnabled() && !w.TextY->isEnabled());
        EXPECT_EQ(w.txtAltura->text(), "0.5");
        EXPECT_EQ(w.CmbOrient->currentText(), "Vertical");
        w.show();
        QTest::mouseClick(w.ChkY, Qt::LeftButton, {}, QPoint(4, 6));
        w.txtCap->selectAll();
        QTest::keyClicks(w.txtCap, "Otra_");
        bool generado = false;
        w.Genera = [&](const Opciones_Acad&) { generado = true; };
        QTest::mouseClick(w.bt_salir, Qt::LeftButton);
        EXPECT_FALSE(generado);
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_EQ(ajustes(), antes);
    }
    // Esc and the frame's close leave the settings as "Cancelar" does.
    for (const bool esc : {true, false}) {
        f_Acad w;
        w.Datos1(f_Acad::Opciones_Guardadas(), n);
        w.show();
        QTest::mouseClick(w.ChkX, Qt::LeftButton, {}, QPoint(4, 6));
        QTest::mouseClick(w.Op3D[1], Qt::LeftButton, {}, QPoint(4, 6));
        w.txtAltura->selectAll();
        QTest::keyClicks(w.txtAltura, "7");
        bool generado = false;
        w.Genera = [&](const Opciones_Acad&) { generado = true; };
        // The key is sent to the text box being edited and not to the window, so Esc has to pass
        // from the child to the dialog, as it does for a user.
        if (esc) QTest::keyClick(w.txtAltura, Qt::Key_Escape);
        else w.close();
        EXPECT_FALSE(w.isVisible()) << esc;
        EXPECT_FALSE(generado) << esc;
        EXPECT_EQ(w.result(), QDialog::Rejected) << esc;
        EXPECT_EQ(ajustes(), antes) << esc;
    }
}

// Closing, by "Cancelar" or by the frame, keeps where the window stood; the
// next one opens there.
TEST_F(Ventana_Acad_Test, LaVentanaVuelveDondeSeCerro) {
    // The two places differ, so the second pass cannot succeed on the position stored by the
    // first.
    const QPoint sitios[] = {{130, 90}, {60, 210}};
    for (int como = 0; como < 2; ++como) {
        {
            f_Acad w;
            w.Datos1(f_Acad::Opciones_Guardadas(), {.puntos = 2});
            w.show();
            w.move(sitios[como]);
            // The move reaches the window as events; they are handled here so that closing sees
            // the new position.
            QApplication::processEvents();
            if (como == 0) QTest::mouseClick(w.bt_salir, Qt::LeftButton);
            else w.close();
            EXPECT_FALSE(w.isVisible());
        }
        // otra is neither shown nor given Datos1, so the position must be restored by the
        // constructor. The block above has ended, and with it the window that stored the place.
        f_Acad otra;
        // Twips stored, so a pixel of rounding either way.
        EXPECT_LE((otra.pos() - sitios[como]).manhattanLength(), 2) << como << " " << otra.pos().x() << "," << otra.pos().y();
    }
}

// The options a user stored under the window's older keys are still the
// ones it starts from; once stored under the new keys those hold.
TEST_F(Ventana_Acad_Test, LasOpcionesGuardadasConLasClavesAntiguasSeSiguenLeyendo) {
    const auto viejo = [](const char* clave, const char* valor) {
        R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", clave, std::string_view(valor));
    };
    // The old section has its own key names: "Prefijo" is read into chkPrefijo and "Texto prefijo"
    // into txtPrefijo. "Decimales X" is not written in either section, so TextX further down must
    // come out as the default 3.
    viejo("Prefijo", "1"), viejo("Texto prefijo", "Mio_"), viejo("X", "1"), viejo("Y", "1"), viejo("Z", "0");
    viejo("Altura", "2.5"), viejo("Atributos", "0"), viejo("Orientacion", "Vertical"), viejo("Decimales Y", "1");
    Opciones_Acad o = f_Acad::Opciones_Guardadas();
    EXPECT_TRUE(o.chkPrefijo && o.ChkX && o.ChkY && !o.ChkZ && !o.ChkAtri);
    EXPECT_EQ(o.txtPrefijo, "Mio_");
    EXPECT_EQ(o.txtAltura, "2.5");
    EXPECT_EQ(o.CmbOrient, "Vertical");
    EXPECT_EQ(o.TextY, "1");
    EXPECT_EQ(o.TextX, "3");
    R_Grabar_un_dato_en_Win("Velmora", "Cad", "Capas pref", std::string_view("Nuevo_"));
    R_Grabar_un_dato_en_Win("Velmora", "Cad", "Rotula Y", std::string_view("0"));
    // The choice between old and new is made key by key: "Capas pref" and "Rotula Y" now answer
    // from the new section, while ChkX, with no new key, still comes from the old "X".
    o = f_Acad::Opciones_Guardadas();
    EXPECT_EQ(o.txtPrefijo, "Nuevo_");
    EXPECT_FALSE(o.ChkY);
    EXPECT_TRUE(o.ChkX);
}

// Genera runs inside the click on cmdDatosaceptar, so the Esc it sends arrives while the export is
// under way. The scripted box answers the question with r, and Parar_Exportacion is read straight
// afterwards, still inside Genera.
TEST_F(Ventana_Acad_Test, EscMientrasGeneraPreguntaSiPararYSoloSiParaConSi) {
    for (const int r : {vlm::platform::resp::No, vlm::platform::resp::Yes}) {
        f_Acad w;
        w.Datos1(Opciones_Acad{}, {.puntos = 3, .triangulos = 1});
        guion.cajas.respuestas = {r};
        bool parado = false;
        w.Genera = [&](const Opciones_Acad&) {
            QTest::keyClick(&w, Qt::Key_Escape);
            parado = w.Parar_Exportacion;
        };
        w.cmdDatosaceptar->click();
        ASSERT_FALSE(guion.cajas.llamadas.empty());
        EXPECT_EQ(guion.cajas.llamadas.back().prompt, "¿Quieres abortar el proceso en curso?");
        EXPECT_EQ(guion.cajas.llamadas.back().title, "AutoCad:");
        EXPECT_EQ(guion.cajas.llamadas.back().style, vlm::platform::msg::YesNoCancel + vlm::platform::msg::Critical);
        EXPECT_EQ(parado, r == vlm::platform::resp::Yes);
    }
}

// Each kind the drawing lacks: its box off and clear whatever the options
// held, no request for it, and the choice kept for the next drawing; the
// kinds the drawing has keep their ticks.
TEST_F(Ventana_Acad_Test, UnaClaseQueElDibujoNoTieneQuedaApagadaYSuEleccionSeGuarda) {
    // One row ties together the box, the option and the count of a kind through pointers to
    // members, so the same row serves for w, o, pedidas and n. caja points to a member that is
    // itself a pointer, hence w.*c.caja gives the box.
    struct Caso {
        const char* que;
        QCheckBox* f_Acad::*caja;
        bool Opciones_Acad::*eleccion;
        std::int32_t Cuentas_Acad::*cuenta;
    };
    const Caso casos[] = {
        {"puntos", &f_Acad::chkPtos, &Opciones_Acad::chkPtos, &Cuentas_Acad::puntos},
        {"polilineas", &f_Acad::chkPoli, &Opciones_Acad::chkPoli, &Cuentas_Acad::polilineas},
        {"triangulos", &f_Acad::chkTria, &Opciones_Acad::chkTria, &Cuentas_Acad::triangulos},
        {"curvas", &f_Acad::chkCurv, &Opciones_Acad::chkCurv, &Cuentas_Acad::curvas},
        {"textos", &f_Acad::chkText, &Opciones_Acad::chkText, &Cuentas_Acad::textos},
        {"bloques", &f_Acad::chkBlo, &Opciones_Acad::chkBloq, &Cuentas_Acad::bloques},
    };
    for (const Caso& c : casos) {
        Cuentas_Acad n{.puntos = 4, .polilineas = 2, .triangulos = 6, .curvas = 3, .textos = 1, .bloques = 1};
        n.*c.cuenta = 0;
        Opciones_Acad o;  // every kind ticked
        f_Acad w;
        w.Datos1(o, n);
        QCheckBox* caja = w.*c.caja;
        EXPECT_FALSE(caja->isEnabled()) << c.que;
        EXPECT_FALSE(caja->isChecked()) << c.que;
        for (const Caso& otro : casos) {
            if (&otro == &c) continue;
            EXPECT_TRUE((w.*otro.caja)->isEnabled() && (w.*otro.caja)->isChecked()) << c.que << " " << otro.que;
        }
        EXPECT_EQ(w.chkSombrea->isEnabled(), n.polilineas > 0) << c.que;
        EXPECT_EQ(w.Option1[0]->isEnabled(), n.triangulos > 0) << c.que;
        // pedidas begins with every kind ticked, so finding the choice clear afterwards also
        // proves that Genera was called and filled it in. The stored option must stay ticked: the
        // request says what this drawing can give, the setting what the user wants.
        Opciones_Acad pedidas;
        w.Genera = [&](const Opciones_Acad& g) { pedidas = g; };
        w.cmdDatosaceptar->click();
        EXPECT_FALSE(pedidas.*c.eleccion) << c.que;
        EXPECT_TRUE(f_Acad::Opciones_Guardadas().*c.eleccion) << c.que;
    }
}
