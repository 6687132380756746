/*
 * Gives the panels and windows variant-based settings, conversions of typed answers, and the
 * user's colours. Settings come back either as text or, for yes/no keys, as the text "False" or
 * the Boolean True, so SiNo accepts both forms. Val is the common road to a number: Entero, SiNo
 * and the colour reader go through it. Reading a setting and colouring a window swallow their
 * failures, while Entero reports overflow by throwing.
 */
#include "libs/Vlm4_Printer/m_comunes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/settings/settings.h"

namespace m_comunes {
namespace {

std::string minusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Unlike a blanks-only trim, this also removes tabs and line breaks around a stored value.
std::string recorta(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// The match is exact and needs a text: a Boolean default, or the text "No", leaves the key an
// ordinary text value.
bool es_sino(const Variante& d) {
    const auto* t = std::get_if<std::string>(&d);
    return t && (*t == "Falso" || *t == "False" || *t == "True" || *t == "Verdadero");
}

// Window colour number (red in the low byte) to a Qt colour.
QColor color_de(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Accepts 0 to 16777215, the largest three-byte colour. The test is written as a negation so that
// a NaN also falls back to the default. In color_de the default 12566463 splits into 191 for red,
// green and blue, and 8388608 into blue 128 with no red or green.
std::int32_t color_guardado(const char* clave, std::int32_t defecto) {
    const Variante v = R_Lee_un_dato_en_Win("Velmora", "Colores", clave, Variante(std::to_string(defecto)));
    const double d = Val(v);
    if (!(d >= 0 && d <= 16777215)) return defecto;
    return static_cast<std::int32_t>(d);
}

// Sets the window, box and button roles alike, so one call suits whatever kind of widget is
// passed. Without automatic filling a plain child widget would not paint its new background.
void pinta(QWidget* w, const QColor& fondo, const QColor& texto) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Button, fondo);
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::ButtonText, texto);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

Variante R_Lee_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                              const Variante& por_defecto) {
    try {
        const bool sino = es_sino(por_defecto);
        std::string seccion(prefijo);
        seccion += ' ';
        seccion += area;
        const auto v = vlm::platform::settings_get("Velmora", seccion, clave);
        // An absent key takes the default's text through the same yes/no test below, so default
        // "Falso" answers the text "False" and "Verdadero" the Boolean True.
        const std::string r = v ? *v : vlm::texto_de_variante(por_defecto);
        if (!sino) return r;
        // "0" and "No" are what other writers store for a switched-off value;
        // reading them as True turned options on that the user had turned off.
        const std::string m = minusculas(recorta(r));
        if (m == "falso" || m == "false" || m == "no" || m == "0") return std::string("False");
        return true;
    } catch (...) {
        return por_defecto;
    }
}

void R_Grabar_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                             const Variante& valor) {
    ::R_Grabar_un_dato_en_Win(prefijo, area, clave, std::string_view(vlm::texto_de_variante(valor)));
}

// 7 gives " 7" and -7 gives "-7": the sign takes the place of the blank.
std::string Str(long long n) {
    std::string s = std::to_string(n);
    if (n >= 0) s.insert(s.begin(), ' ');
    return s;
}

double Val(const Variante& v) {
    if (const auto* t = std::get_if<std::string>(&v)) return S_Val(*t);
    return vlm::numero_de_variante(v);
}

// The range is checked before the cast, since converting an out-of-range double to an integer is
// undefined. Infinity and NaN throw as well. 2.5 gives 2 and 3.5 gives 4.
std::int32_t Entero(const Variante& v) {
    const double d = Val(v);
    if (!std::isfinite(d) || d > std::numeric_limits<std::int32_t>::max() ||
        d < std::numeric_limits<std::int32_t>::min())
        throw std::overflow_error("Overflow");
    return static_cast<std::int32_t>(std::nearbyint(d));  // default rounding: halves to even
}

// Known words are tried first, with blank text counting as no; any other text or type is read as a
// number, where everything but zero is yes.
bool SiNo(const Variante& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    if (const auto* t = std::get_if<std::string>(&v)) {
        const std::string m = minusculas(recorta(*t));
        if (m == "true" || m == "verdadero" || m == "si" || m == "sí") return true;
        if (m == "false" || m == "falso" || m == "no" || m.empty()) return false;
    }
    return Val(v) != 0;
}

void REcorrer(QWidget* ventana, bool mantener_textos) {
    if (!ventana) return;
    try {
        std::int32_t texto = color_guardado("Texto", 8388608);
        std::int32_t fondo = color_guardado("Fondo", 12566463);
        // Zero stands for the system colour, so a stored black text colour is shown in the
        // system's button text colour.
        const QPalette sistema = QApplication::palette();
        const QColor ct = texto == 0 ? sistema.color(QPalette::ButtonText) : color_de(texto);
        const QColor cf = fondo == 0 ? sistema.color(QPalette::Button) : color_de(fondo);
        const QList<QWidget*> hijos = ventana->findChildren<QWidget*>();
        auto es_caja = [](QWidget* w) {
            return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
        };
        auto se_salta = [&](QWidget* w) {
            return w->objectName().startsWith(QLatin1String("IcoN1")) || (mantener_textos && es_caja(w));
        };
        // A skipped control keeps its look: Qt would otherwise hand it the
        // window's new palette.
        for (QWidget* w : hijos)
            if (se_salta(w)) {
                QPalette p = w->palette();
                // Marks every role as explicitly set, which stops palette inheritance. This has to
                // happen before the window itself is painted, because setPalette passes the new
                // colours down to its children at once.
                p.setResolveMask(~QPalette::ResolveMask(0));
                w->setPalette(p);
            }
        pinta(ventana, cf, ct);
        for (QWidget* w : hijos) {
            if (se_salta(w)) continue;
            if (es_caja(w)) {
                // Only text boxes get the black fallback; other widgets keep both colours even
                // when they are equal.
                pinta(w, cf, ct == cf ? QColor(Qt::black) : ct);
            } else {
                pinta(w, cf, ct);
            }
        }
    } catch (...) {
    }
}

}  // namespace m_comunes
