// Editing in the properties panel: the gestures on a field (double-click,
// a typed character, Enter), the input box that asks the value, applying it
// to the selected points (Haz, with the "@" increments) and the three layer
// pickers. Every edit that changes the drawing takes one undo level first.
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "app/commands/paneles/panel_propiedades.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/util/error_informe.h"
#include "app/project/deshacer.h"
#include "common/errores.h"
#include "common/texto.h"

namespace {

std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

enum class Dato { Nombre, X, Y, Z, Codigo, Ninguno };

// Each datum has two field indices, so 16 and 8 both give X; an index outside the list gives
// Ninguno, which editable and Haz take as read-only.
Dato dato_de(int i) {
    switch (i) {
        case 17: case 7: return Dato::Nombre;
        case 16: case 8: return Dato::X;
        case 15: case 9: return Dato::Y;
        case 14: case 10: return Dato::Z;
        case 4: case 11: return Dato::Codigo;
        default: return Dato::Ninguno;
    }
}

// For these five fields Haz reads the point number in Text1[1] and may edit that single point.
// Their twins 7 to 11 skip that step and act on the selected points.
bool de_puntos(int i) { return i == 17 || i == 16 || i == 15 || i == 14 || i == 4; }

// Points count from 1. The index is checked against every array as well as nPtos, because Haz
// writes whichever one the field names and the arrays need not share an upper bound.
bool punto_valido(std::int32_t p) {
    const auto& P = Dibujo_Actual.Pt;
    return p >= 1 && p <= P.nPtos && p <= P.X.UBound() && p <= P.Y.UBound() && p <= P.z.UBound() &&
           p <= P.Nmb.UBound() && p <= P.Codigo.UBound() && p <= P.CapaP.UBound();
}

// The entries of a list, each once and each checked against its kind's count.
std::vector<std::int32_t> unicos(const t_Lista_Sel& s, std::int32_t n) {
    // One mark per index with slot 0 unused, hence n + 1; a negative n counts as 0. A selection of
    // 3, 5, 3 gives 3, 5, so an increment reaches point 3 once.
    std::vector<char> m(z(std::max(0, n)) + 1, 0);
    std::vector<std::int32_t> r;
    for (std::int32_t k = 1; k <= std::min(s.n, s.L.UBound()); ++k) {
        const std::int32_t i = s.L[z(k)];
        // The callers build this list before they call Deshacer, so a bad entry stops the edit
        // with the drawing untouched and no undo level taken.
        if (i < 1 || i > n) throw vlm::VbError(9, "Subscript out of range");
        if (!m[z(i)]) r.push_back(i);
        m[z(i)] = 1;
    }
    return r;
}

// Returns the 1-based index of the first layer whose name matches exactly, case included, or 0
// when there is none. The three layer pickers treat 0 as nothing to do.
std::int32_t capa_por_nombre(const QString& t) {
    const auto& C = Dibujo_Actual.Cp;
    const std::string n = t.toStdString();
    for (std::int32_t i = 1; i <= std::min(C.nocap, C.Capas.UBound()); ++i)
        if (C.Capas[z(i)].Nombre == n) return i;
    return 0;
}

void pinta(QLineEdit* e, const QColor& c) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, c);
    e->setPalette(p);
}
const QColor Cian(0, 255, 255);

}  // namespace

bool uP::editable(int i) const { return dato_de(i) != Dato::Ninguno; }

void uP::Haz(int indice) {
    vlm::Atrapa(
        "Haz - Error nº ",
        [&] {
            const Dato que = dato_de(indice);
            if (que == Dato::Ninguno) return;
            std::string s = Text1[z(indice)]->text().toStdString();
            bool incremento = false;
            // "@2.5" becomes an increment of 2.5. A lone "@" fails the size test and goes on as
            // plain text.
            if (s.size() > 1 && s[0] == '@') {
                incremento = true;
                s.erase(0, 1);
            }
            if (s == Varios) return;
            // A value the panel shows (rounded to three decimals) is no edit.
            if (!incremento && !editado_[z(indice)]) return;
            // A coordinate is read whole: "12abc" is said, naming the row, and
            // changes nothing. Names and codes are texts.
            double v = 0;
            // Parsing comes before the points are gathered and before Deshacer, so a rejected
            // number costs no undo level.
            if (que == Dato::X || que == Dato::Y || que == Dato::Z) {
                const auto leido = Numero_de_Campo(
                    s, Label1[z(indice)] ? Label1[z(indice)]->text().toStdString() : std::string("Valor"));
                if (!leido) return;
                v = *leido;
            }
            auto& d = Dibujo_Actual;
            auto& P = d.Pt;
            std::int32_t c = 0;
            if (de_puntos(indice)) {
                const QString n = Text1[1]->text().trimmed();
                // A number other than 0 picks that one point; the Varios text or a 0 leaves c at
                // 0, which means the whole selection.
                if (n != Varios) c = static_cast<std::int32_t>(S_Val(n.toStdString()));
            }
            std::vector<std::int32_t> puntos;
            if (c != 0) {
                if (!punto_valido(c)) throw vlm::VbError(9, "Subscript out of range");
                puntos.push_back(c);
            } else {
                puntos = unicos(d.Sel_Pun, std::max(0, P.nPtos));
                // All points are checked before the first write, so an invalid one cannot leave
                // the selection half edited.
                for (std::int32_t p : puntos)
                    if (!punto_valido(p)) throw vlm::VbError(9, "Subscript out of range");
            }
            if (puntos.empty()) return;
            // Must stay after the last early return and before the first write: earlier, an edit
            // that does nothing would take a level; later, the level would already hold changed
            // values.
            Deshacer(0);
            const bool uno = c != 0;
            for (std::int32_t p : puntos) {
                const auto k = z(p);
                switch (que) {
                    // Texts are appended only for a selection: "@a" turns "P1" into "P1a" there,
                    // while for a single point the name becomes "a".
                    case Dato::Nombre: P.Nmb[k] = uno || !incremento ? s : P.Nmb[k] + s; break;
                    case Dato::Codigo: P.Codigo[k] = uno || !incremento ? s : P.Codigo[k] + s; break;
                    // Coordinates add the increment for a single point too: X = 100 becomes 102.5
                    // with "@2.5" and 2.5 with "2.5".
                    case Dato::X: P.X[k] = incremento ? P.X[k] + v : v; break;
                    case Dato::Y: P.Y[k] = incremento ? P.Y[k] + v : v; break;
                    case Dato::Z: P.z[k] = incremento ? P.z[k] + v : v; break;
                    case Dato::Ninguno: break;
                }
            }
            emit Redibuja();
        },
        vlm::Informe_Central);
}

void uP::Pide_Valor(int indice, const QString& caracter) {
    QLineEdit* e = Text1[z(indice)];
    if (!e || !editable(indice)) return;
    pinta(e, Cian);
    std::string titulo = Label1[z(indice)] ? Label1[z(indice)]->text().toStdString() : std::string();
    std::string texto = caracter.isEmpty() ? e->text().toStdString() : caracter.toStdString();
    // Without a character the box starts from the field's present text; with one it starts from
    // that character, through Pide_Texto2.
    const std::string r = caracter.isEmpty() ? Pide_Texto(texto, titulo) : Pide_Texto2(texto, titulo);
    if (r.empty()) return;
    pinta(e, Qt::white);
    e->setText(QString::fromStdString(r));
    // Haz drops a plain value whose field is not marked as edited, so the mark has to be set
    // before the call.
    editado_[z(indice)] = true;
    Haz(indice);
    e->setFocus();
    e->selectAll();
    aplicado_[z(indice)] = true;
}

// Returning true consumes the event; false lets the line edit handle it as usual. Objects that are
// not in Text1 are left alone.
bool uP::campo_evento(QObject* o, QEvent* ev) {
    int i = -1;
    for (int k = 0; k < static_cast<int>(Text1.size()); ++k)
        if (Text1[z(k)] == o) i = k;
    if (i < 0) return false;
    QLineEdit* e = Text1[z(i)];
    switch (ev->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
            // Only focus gained by mouse or Tab starts a new edit. The setFocus() calls after an
            // edit carry another reason, so they keep aplicado_ as it is.
            if (r == Qt::MouseFocusReason || r == Qt::TabFocusReason || r == Qt::BacktabFocusReason)
                aplicado_[z(i)] = false;
            pinta(e, Cian);
            return false;
        }
        // A click in a field that already has the focus brings no FocusIn, so the flag is cleared
        // here as well.
        case QEvent::MouseButtonPress: aplicado_[z(i)] = false; return false;
        case QEvent::FocusOut: pinta(e, Qt::white); return false;
        case QEvent::MouseButtonDblClick:
            if (editable(i)) Pide_Valor(i, QString());
            return true;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (!editable(i)) return false;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Haz(i);
                e->setFocus();
                e->selectAll();
                aplicado_[z(i)] = true;
                return true;
            }
            const QString t = k->text();
            // Arrows, Backspace and Ctrl combinations that yield control characters are not
            // printable and stay with the line edit.
            if (!t.isEmpty() && t[0].isPrint()) {
                // A command number typed after an edit is the program's.
                if (aplicado_[z(i)]) emit Tecla_Programa(k);
                else Pide_Valor(i, t.left(1));
                return true;
            }
            return false;
        }
        default: return false;
    }
}

void uP::capa_puntos(const QString& t) {
    // Changes that arrive while Rellenando is set are ignored, so they neither alter points nor
    // take an undo level.
    if (Rellenando) return;
    vlm::Atrapa(
        "ComboP1_Change - Error nº ",
        [&] {
            const std::int32_t capa = capa_por_nombre(t);
            if (capa == 0) return;
            color_de_capa(ComboP, capa);
            auto& d = Dibujo_Actual;
            auto& P = d.Pt;
            const QString n = Text1[1]->text().trimmed();
            const std::int32_t c = n == Varios ? 0 : static_cast<std::int32_t>(S_Val(n.toStdString()));
            if (c != 0) {
                if (!punto_valido(c)) throw vlm::VbError(9, "Subscript out of range");
                // Choosing the layer the point already has takes no undo level and causes no
                // redraw.
                if (P.CapaP[z(c)] == capa) return;
                Deshacer(0);
                P.CapaP[z(c)] = static_cast<std::int16_t>(capa);
            } else {
                // The limit includes CapaP's upper bound because the loop below writes to that
                // array without a further check.
                const auto puntos = unicos(d.Sel_Pun, std::max(0, std::min(P.nPtos, P.CapaP.UBound())));
                if (puntos.empty()) return;
                Deshacer(0);
                for (std::int32_t p : puntos) P.CapaP[z(p)] = static_cast<std::int16_t>(capa);
            }
            emit Redibuja();
        },
        vlm::Informe_Central);
}

void uP::capa_polilineas(const QString& t) {
    auto& d = Dibujo_Actual;
    if (d.Cn.NoPoli <= 0 || d.Sel_Pol.n == 0 || Rellenando || t == Varios) return;
    try {
        const std::int32_t capa = capa_por_nombre(t);
        if (capa == 0) return;
        const auto polis = unicos(d.Sel_Pol, std::min(d.Cn.NoPoli, d.Cn.Cn.UBound()));
        if (polis.empty()) return;
        Deshacer(0);
        for (std::int32_t p : polis) d.Cn.Cn[z(p)].Capa = capa;
        color_de_capa(Combo1_Color, capa);
        // Signals go out once all the layers are written, one per polyline, where the point picker
        // emits a single Redibuja.
        for (std::int32_t p : polis) emit Polilin(p);
    } catch (...) {
    }
}

void uP::capa_todo(const QString& t) {
    Rellenando = false;
    const std::int32_t capa = capa_por_nombre(t);
    if (capa == 0) return;
    color_de_capa(CombTc, capa);
    try {
        auto& d = Dibujo_Actual;
        auto& P = d.Pt;
        const auto puntos = unicos(d.Sel_Pun, std::max(0, std::min(P.nPtos, P.CapaP.UBound())));
        // Both lists are validated before Deshacer, so a bad entry in either leaves points and
        // polylines unchanged, and one undo level covers both.
        const auto polis = unicos(d.Sel_Pol, std::max(0, std::min(d.Cn.NoPoli, d.Cn.Cn.UBound())));
        if (puntos.empty() && polis.empty()) return;
        Deshacer(0);
        for (std::int32_t p : puntos) P.CapaP[z(p)] = static_cast<std::int16_t>(capa);
        for (std::int32_t p : polis) d.Cn.Cn[z(p)].Capa = capa;
    } catch (...) {
        vlm::Informe_Central("CombT_Click - Error nº 9: Subscript out of range", "uP");
        return;
    }
    emit Redibuja();
}
