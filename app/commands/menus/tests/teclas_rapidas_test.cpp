#include <gtest/gtest.h>

#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/menus/teclas_rapidas.h"
#include "platform/teclas/teclas.h"

#include <QKeyEvent>

namespace {
struct TeclasRapidas : ::testing::Test {
    std::vector<std::string> ejecutadas;
    vlm::ordenes::Despachador previo;
    void SetUp() override {
        vlm::ordenes::Etiquetas_Reinicia();
        previo = vlm::ordenes::Pon_Despachador([this](const std::string& n) { ejecutadas.push_back(n); });
        T_menu01 m;
        vlm::menu::Fallo f;
        ASSERT_TRUE(vlm::menu::Construye({"*     A", "=1001 cu;q", "=1002 a;a", "=1003 punto;.", "=1004 guion;-",
                                          "=1005 ele;l", "=1006 ctrl;Ctrl+A", "=1007 f5;Mayus+F5", "=1008 acento;Mayús+F6",
                                          "=1009 efe;F2", "=1010 L;L", "=1011 doble;L", "=1012 uno;1", "=1013 coma;,",
                                          "=1014 f1;F1"},
                                         m, f));
        Menu_Etiquetas(m, false);
        // Every entry but 1014 is a command the program holds.
        for (int n = 1001; n <= 1013; ++n) vlm::ordenes::Registra_Rama(std::to_string(n), [] {}, vlm::ordenes::Modifica::No);
    }
    void TearDown() override {
        vlm::ordenes::Pon_Despachador(previo);
        vlm::ordenes::Ramas_Reinicia();
        vlm::ordenes::Etiquetas_Reinicia();
    }
    std::string rapida(int codigo, const std::string& c = {}) {
        ejecutadas.clear();
        std::int16_t k = static_cast<std::int16_t>(codigo);
        Teclas_rápidas(k, c);
        return ejecutadas.empty() ? (k == 0 ? "consumida" : "") : ejecutadas[0];
    }
};
}  // namespace

TEST_F(TeclasRapidas, TeclasDeUnCaracter) {
    struct {
        int codigo;
        const char* caracter;
        const char* orden;
    } casos[] = {
        {113, "", ""},       // F2 is not "q"
        {112, "", ""},       // F1 is not "p"
        {97, "1", ""},       // keypad 1 is not "a"
        {110, ".", ""},      // keypad decimal
        {46, "", ""},        // Delete is not "."
        {45, "", ""},        // Insert is not "-"
        {65, "a", ""},       // the A key is "A", and no shortcut is "A"
        {76, "l", "1010"},   // L key: "L" (first entry wins over 1011), never "l"
        {190, ".", "1003"},  // the real period key
        {189, "-", "1004"},
        {188, ",", "1013"},
        {49, "1", "1012"},
    };
    for (const auto& c : casos) EXPECT_EQ(rapida(c.codigo, c.caracter), c.orden) << c.codigo;
}

TEST_F(TeclasRapidas, NombresDeTecla) {
    struct {
        int codigo, mayus;
        const char* orden;
    } casos[] = {
        {65, 2, "1006"},   // CTRL+A
        {97, 2, "0"},      // Ctrl + keypad 1 has no name
        {65, 3, "0"},      // two modifiers
        {65, 7, "0"},
        {116, 1, "1007"},  // Mayus+F5
        {117, 1, "0"},     // "Mayús+" with its accent never matches
        {113, 0, "1009"},  // F2 by name
        {76, 0, "1005"},   // "l" matches the L key by name
        {17, 2, "0"},
        {124, 0, "0"},
        {100, 0, "0"},
        {46, 0, "0"},      // Delete has no name
        {48, 0, "0"},      // a digit key never names an F-key command
        {50, 0, "0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Tecla_Nombre(static_cast<std::int16_t>(c.codigo), static_cast<std::int16_t>(c.mayus)), c.orden)
            << c.codigo << "/" << c.mayus;
    EXPECT_EQ(vlm::ordenes::Nombre_de_Tecla(65, 2), "CTRL+A");
    EXPECT_EQ(vlm::ordenes::Nombre_de_Tecla(116, 1), "MAYUS+F5");
    vlm::ordenes::Etiquetas_Reinicia();
    EXPECT_EQ(Tecla_Nombre(65, 2), "0");  // before the table is built
}

TEST_F(TeclasRapidas, DesdeEventosDeTeclado) {
    // The key table and the matchers together, as the main window's key
    // handler calls them.
    auto pulsa = [this](int qt, Qt::KeyboardModifiers mod, const QString& texto) {
        QKeyEvent e(QEvent::KeyPress, qt, mod, texto);
        vlm::platform::Tecla t = vlm::platform::Tecla_de(e);
        ejecutadas.clear();
        std::int16_t k = static_cast<std::int16_t>(t.codigo);
        if (t.mayus == 0) Teclas_rápidas(k, t.texto);
        if (k != 0 && ejecutadas.empty()) {
            std::string n = Tecla_Nombre(k, static_cast<std::int16_t>(t.mayus));
            if (n != "0") ejecutadas.push_back(n);
        }
        return ejecutadas.empty() ? std::string() : ejecutadas[0];
    };
    EXPECT_EQ(pulsa(Qt::Key_F2, Qt::NoModifier, ""), "1009");       // its own name, never "q"
    EXPECT_EQ(pulsa(Qt::Key_1, Qt::KeypadModifier, "1"), "");       // keypad 1 is not "a" nor "1"
    EXPECT_EQ(pulsa(Qt::Key_1, Qt::NoModifier, "1"), "1012");
    EXPECT_EQ(pulsa(Qt::Key_Delete, Qt::NoModifier, ""), "");
    EXPECT_EQ(pulsa(Qt::Key_Period, Qt::NoModifier, "."), "1003");
    EXPECT_EQ(pulsa(Qt::Key_A, Qt::ControlModifier, "\x01"), "1006");
    EXPECT_EQ(pulsa(Qt::Key_F5, Qt::ShiftModifier, ""), "1007");
}
