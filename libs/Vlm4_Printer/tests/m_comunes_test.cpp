/*
 * Checks the settings reader, the conversions of its answers and the recolouring of a form. Tests
 * that depend on stored values open a fresh profile, write to it with `guarda` and then call
 * m_comunes, which reads the same store. The conversions work on plain values and need no profile.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "libs/Vlm4_Printer/m_comunes.h"
#include "platform/settings/settings.h"
#include "vlm_test/support.h"

namespace {

void guarda(const char* seccion, const char* clave, const char* valor) {
    vlm::platform::settings_save("Velmora", seccion, clave, valor);
}

// The angle brackets show the type: "<True>" is a real bool, while "False" is text. The table
// needs this, because the reader answers yes with a bool and no with the text "False".
std::string como_texto(const Variante& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "<True>" : "<False>";
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    return "<otro>";
}

}  // namespace

TEST(MComunes, LectorDeVariantesEntiendeSiNo) {
    struct {
        // The default decides how the stored value is read: one of the texts True, False,
        // Verdadero or Falso makes it a yes/no key, anything else returns text.
        Variante defecto;
        const char* guardado;  // nullptr: absent
        const char* esperado;
    } casos[] = {
        {std::string("False"), "Verdadero", "<True>"},
        {std::string("False"), "Falso", "False"},
        {std::string("False"), "False", "False"},
        // A switched-off value written as 0 or No reads false.
        {std::string("False"), "0", "False"},
        {std::string("True"), "No", "False"},
        {std::string("Verdadero"), "no", "False"},
        {std::string("Falso"), "1", "<True>"},
        {std::string("True"), nullptr, "<True>"},
        {std::string("Falso"), nullptr, "False"},
        // Not a yes/no key: the text unchanged.
        {std::int32_t(5), nullptr, "5"},
        {std::int32_t(5), "Falso", "Falso"},
        {std::string("false"), "Falso", "Falso"},  // case-sensitive match of the default
        {2.5, nullptr, "2.5"},
    };
    for (const auto& c : casos) {
        // Made anew for each case, or a value stored by one case would be found by the next that
        // expects none.
        vlm::test::FreshProfile perfil;
        // The section is both names joined by a blank: the reader gets "Velmora" and "Prueba"
        // separately.
        if (c.guardado) guarda("Velmora Prueba", "Clave", c.guardado);
        EXPECT_EQ(como_texto(m_comunes::R_Lee_un_dato_en_Win("Velmora", "Prueba", "Clave", c.defecto)), c.esperado)
            << vlm::texto_de_variante(c.defecto) << " / " << (c.guardado ? c.guardado : "(none)");
    }
}

TEST(MComunes, ConversionesDeRespuestas) {
    // Comma and point both work as the decimal sign.
    EXPECT_DOUBLE_EQ(m_comunes::Val(std::string("2,5")), 2.5);
    EXPECT_DOUBLE_EQ(m_comunes::Val(std::string("2.5")), 2.5);
    EXPECT_EQ(m_comunes::Entero(std::string("2.5")), 2);  // halves to even
    // 3.5 lies midway between 3 and 4 and goes to the even 4, just as 2.5 goes down to 2.
    EXPECT_EQ(m_comunes::Entero(std::string("3,5")), 4);
    EXPECT_EQ(m_comunes::Entero(std::int16_t(7)), 7);
    // 1e12 does not fit in 32 bits; it must throw, not wrap round to a wrong number.
    EXPECT_THROW(m_comunes::Entero(1e12), std::overflow_error);
    EXPECT_TRUE(m_comunes::SiNo(std::int16_t(1)));
    EXPECT_FALSE(m_comunes::SiNo(std::int16_t(0)));
    EXPECT_TRUE(m_comunes::SiNo(true));
    // The text is read for its meaning; not being empty does not make it true.
    EXPECT_FALSE(m_comunes::SiNo(std::string("False")));
}

TEST(MComunes, REcorrerDaLosColoresDelUsuario) {
    vlm::test::FreshProfile perfil;
    // Red is the lowest byte of a stored colour, so 255 is pure red.
    guarda("Velmora Colores", "Texto", "255");
    guarda("Velmora Colores", "Fondo", "255");
    QWidget w;
    auto* etiqueta = new QLabel("x", &w);
    auto* caja = new QLineEdit(&w);
    auto* icono = new QLabel("i", &w);
    icono->setObjectName("IcoN1_3");
    // Taken before the call, as the icon label must keep its colour while the form around it
    // changes.
    const QColor icono_antes = icono->palette().color(QPalette::Window);
    m_comunes::REcorrer(&w, false);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(caja->palette().color(QPalette::Base), QColor(255, 0, 0));
    // Text boxes take the user's background but keep black text, so the stored text colour reaches
    // the label and not the box.
    EXPECT_EQ(caja->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(etiqueta->palette().color(QPalette::WindowText), QColor(255, 0, 0));  // red on red
    EXPECT_EQ(icono->palette().color(QPalette::Window), icono_antes);

    // Keeping the text boxes; a stored 0 is the system's button face.
    guarda("Velmora Colores", "Fondo", "0");
    // A new form, because the first one already carries the red palette.
    QWidget w2;
    auto* caja2 = new QLineEdit(&w2);
    const QColor base_antes = caja2->palette().color(QPalette::Base);
    m_comunes::REcorrer(&w2, true);
    EXPECT_EQ(w2.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    // With true the box keeps its own background, though the form behind it changes.
    EXPECT_EQ(caja2->palette().color(QPalette::Base), base_antes);
}
