/*
 * Follows a typed number from its text form to the callback that receives it, and checks how the
 * calculator is started. The prompt test uses real Qt widgets with simulated keys, while message
 * boxes go to a scripted dialog service that records them. One prompt can wait at a time, and it
 * ends in an answer, valid or cancelled, so the size of `respuestas` tells how many prompts have
 * ended.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <clocale>
#include <optional>

#include "app/commands/motor/caja_ordenes.h"
#include "app/commands/motor/caja_ordenes_qt.h"
#include "app/commands/motor/pregunta_numero.h"
#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

using namespace vlm::ordenes;

namespace {
// Puts the C locale's decimal separator in place of the points, so the expected texts hold on any
// system: "2.5" stays as it is or becomes "2,5".
std::string con_separador(std::string t) {
    const char s = *std::localeconv()->decimal_point;
    for (char& c : t)
        if (c == '.') c = s;
    return t;
}
}  // namespace

TEST(PreguntaNumero, LecturaYEscrituraDeNumeros) {
    EXPECT_EQ(Numero_Sistema(2.5), con_separador("2.5"));
    EXPECT_EQ(Numero_Sistema(10), "10");
    // Point and comma are both read as the decimal separator, but only one may appear: "2,5" is
    // 2.5, while "1,2,3" and "1,5.5" are refused. Blanks around the number are ignored, and text
    // left over, as in "12a", makes it invalid.
    struct {
        const char* texto;
        std::optional<double> valor;
    } casos[] = {{"2.5", 2.5}, {" 7 ", 7.0}, {"-3", -3.0}, {"+4", 4.0}, {"1e3", 1000.0},
                 {"", std::nullopt}, {"  ", std::nullopt}, {"1,2,3", std::nullopt}, {"12a", std::nullopt},
                 {"2,5", 2.5}, {"-0,125", -0.125}, {"1,5.5", std::nullopt},
                 {"@5", std::nullopt}, {"+", std::nullopt}};
    for (const auto& c : casos) {
        // No row expects -99, so a read that reports success without storing a value fails the
        // comparison.
        double v = -99;
        EXPECT_EQ(Lee_Numero_Tecleado(c.texto, v), c.valor.has_value()) << c.texto;
        if (c.valor) { EXPECT_DOUBLE_EQ(v, *c.valor) << c.texto; }
    }
    double v = 0;
    EXPECT_TRUE(Lee_Numero_Tecleado(con_separador("0.25"), v));  // the system's separator as well
    EXPECT_DOUBLE_EQ(v, 0.25);
}

TEST(PreguntaNumero, ElNumeroTecleadoLlegaALaOrdenYEscLaCancela) {
    vlm::platform::DialogosGuionados d;
    vlm::platform::DialogosGuionados::Instala inst(d);
    int anuladas = 0;
    Servicios_Caja s;
    s.Orden_Anula = [&](std::int16_t) { ++anuladas; };
    // Return in this box could also be taken as a point in the drawing; reaching this callback
    // fails the test.
    s.draw_MouseUp = [&](int, int, float, float) { ADD_FAILURE() << "a number is not a point"; };
    Servicios_Caja previos = Pon_Servicios_Caja(s);
    QWidget ventana;
    ventana.resize(800, 600);
    CajaOrdenes caja(&ventana);
    caja.resize(700, 30);
    QWidget estado(&ventana);
    // The box must end where this area begins: 570 less its height of 30 puts it at y = 540, and
    // its width grows from 700 to the area's 800.
    estado.setGeometry(0, 570, 800, 30);
    std::vector<Respuesta_Numero> respuestas;
    auto anota = [&](const Respuesta_Numero& r) { respuestas.push_back(r); };

    A_Imput_Numero_R1(caja, estado, 2.5, "Intervalo de la Reja:", "", anota);
    EXPECT_TRUE(caja.isVisibleTo(&ventana));
    EXPECT_EQ(caja.geometry(), QRect(0, 540, 800, 30));  // right on the status area
    EXPECT_EQ(caja.LabSts->text(), "Intervalo de la Reja:");
    EXPECT_EQ(caja.txtSts->text().toStdString(), con_separador("2.5"));
    const int x_corta = caja.txtSts->x();
    // The gap goes through pixeles, as a fixed 50 would fail where that conversion gives another
    // value.
    EXPECT_EQ(x_corta, caja.LabSts->x() + caja.LabSts->width() + vlm::sis::pixeles(&caja, 50));
    EXPECT_TRUE(Numero_Pendiente());

    caja.txtSts->setText("");
    caja.txtSts->setText("12x");  // not a number: refused, kept
    QTest::keyClick(caja.txtSts, Qt::Key_Return);
    EXPECT_TRUE(respuestas.empty());
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].prompt, Aviso_No_Numero);
    EXPECT_EQ(caja.txtSts->text(), "12x");
    // Emptied first because keyClicks adds to the existing text, which would otherwise become
    // "12x0.75".
    caja.txtSts->setText("");
    QTest::keyClicks(caja.txtSts, "0.75");
    QTest::keyClick(caja.txtSts, Qt::Key_Return);
    ASSERT_EQ(respuestas.size(), 1u);
    EXPECT_FALSE(respuestas[0].cancelada);
    EXPECT_DOUBLE_EQ(respuestas[0].valor, 0.75);
    EXPECT_FALSE(Numero_Pendiente());

    // A longer question moves the box right; Esc gives a cancelled answer
    // and cancels no command.
    A_Imput_Numero_R1(caja, estado, 0, "Añadir Perfil por PK, escribe el PK del perfil:", "", anota);
    EXPECT_GT(caja.txtSts->x(), x_corta);
    QTest::keyClick(caja.txtSts, Qt::Key_Escape);
    ASSERT_EQ(respuestas.size(), 2u);
    EXPECT_TRUE(respuestas[1].cancelada);
    EXPECT_EQ(anuladas, 0);
    // Without a prompt, Esc cancels the running command as before.
    QTest::keyClick(caja.txtSts, Qt::Key_Escape);
    EXPECT_EQ(anuladas, 1);

    // A new prompt while one waits cancels the first.
    A_Imput_Numero_R1(caja, estado, 1, "Primera:", "", anota);
    // The third answer belongs to "Primera:", cancelled by the arrival of "Segunda:". The second
    // prompt is still waiting and gives the fourth answer when Cancela_Numero runs.
    A_Imput_Numero_R1(caja, estado, 1, "Segunda:", "", anota);
    ASSERT_EQ(respuestas.size(), 3u);
    EXPECT_TRUE(respuestas[2].cancelada);
    Cancela_Numero();
    EXPECT_EQ(respuestas.size(), 4u);
    // The services installed above refer to local variables of this test, so the earlier ones go
    // back before it ends.
    Pon_Servicios_Caja(previos);
}

TEST(PreguntaNumero, LaCalculadoraArrancaPorNombreOSeDiceQueFalta) {
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados d;
    vlm::platform::DialogosGuionados::Instala inst(d);
    // A program that exists and ends at once, so the successful start leaves no window open and
    // shows no message.
    R_Grabar_un_dato_en_Win("Velmora", "Opciones", "Calculadora", std::string_view("/bin/true"));
    EXPECT_NO_THROW(Calculadora());
    EXPECT_TRUE(d.llamadas.empty());
    // Started by name, never through a shell; a missing one is said plainly
    // and is no failure of the program.
    R_Grabar_un_dato_en_Win("Velmora", "Opciones", "Calculadora", std::string_view("/no/existe/calc; rm -rf x"));
    EXPECT_NO_THROW(Calculadora());
    // The message quotes the stored text whole, including what follows the semicolon: it was taken
    // as one program name.
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].prompt,
              "No se puede abrir la calculadora \"/no/existe/calc; rm -rf x\": no está instalada en el sistema.");
    EXPECT_EQ(d.llamadas[0].title, "Calculadora");
}
