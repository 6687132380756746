// Tabla0: cell editing, keys, mouse, the context menus and what they run
// (clipboard, rows, table files, saved formats, the configuration window).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <algorithm>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_color.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/f_archivo.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Tabla/f_editor.h"
#include "libs/Vlm4_Tabla/hoja_tabla.h"
#include "libs/Vlm4_Tabla/modelo_tablero.h"
#include "libs/Vlm4_Tabla/tabla_comun.h"
#include "libs/Vlm4_Tabla/tablon.h"
#include "platform/clipboard/portapapeles.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"
#include "platform/shell/shell.h"

using namespace vlm::tabla;
namespace msg = vlm::platform::msg;
namespace resp = vlm::platform::resp;

namespace {

// Only an exact Verdadero counts as true; another non-zero value reads as false. That is why
// verdad_guardada turns stored numbers into Verdadero or Falso before they reach a format.
bool verdad(std::int16_t v) { return v == Verdadero; }

// The character code of a key press (0 for keys without text).
int codigo(const QKeyEvent* k) {
    // Return and the keypad's Enter both give 13, so the callers test a single code.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return 13;
    if (k->key() == Qt::Key_Escape) return 27;
    if (k->key() == Qt::Key_Backspace) return 8;
    const QString t = k->text();
    if (t.isEmpty()) return 0;
    // Only the first UTF-16 unit of the text is looked at.
    return t.at(0).unicode();
}

// The first character typed on the grid in a numeric column. "," is a
// decimal mark as "." is, as in every number box of the program.
int filtra_tablero(int k, char signo, int decimales) {
    // A result of 0 means the key is refused; tablero_tecla then opens no editor.
    if (k >= '0' && k <= '9') return k;
    // With decimales at 0 a mark is refused here, so '.' cannot start an entry in a column of
    // whole numbers.
    if (k == '.' || k == ',') return decimales != 0 ? k : 0;
    if (k == '-') return signo == '-' ? k : 0;
    if (k == '+') return 0;
    if (k == 8 || k == 0 || k > 255) return k;
    return 0;
}

}  // namespace

// ---- Keys and mouse -----------------------------------------------------------

bool Tabla0::eventFilter(QObject* o, QEvent* e) {
    if (o == boton_esquina_) {
        // The corner widget is not in a layout, so it has to follow the size of the button by
        // hand.
        if (esquina && e->type() == QEvent::Resize) esquina->setGeometry(static_cast<QWidget*>(o)->rect());
        return false;
    }
    if (o == Casilla) {
        if (e->type() == QEvent::KeyPress) {
            bool consumida = false;
            casilla_tecla(static_cast<QKeyEvent*>(e), consumida);
            return consumida;
        }
        // Losing the focus commits the box. The flag stops a second pass through here: hiding the
        // box, or a message raised by Graba_Casilla, can take the focus again while the first pass
        // is still running.
        if (e->type() == QEvent::FocusOut && Casilla->isVisible() && !cerrando_casilla_) {
            cerrando_casilla_ = true;
            Graba_Casilla();
            oculta_editor(*Casilla, *Tablero);
            cerrando_casilla_ = false;
        }
        return false;
    }
    if (o == cobLista) {
        if (e->type() == QEvent::KeyPress) {
            bool consumida = false;
            lista_tecla(static_cast<QKeyEvent*>(e), consumida);
            return consumida;
        }
        // Opening the drop-down also takes the focus from the combo, so nothing is committed while
        // its view is showing. The flag guards against re-entry, as it does for the box.
        if (e->type() == QEvent::FocusOut && cobLista->isVisible() && !cobLista->view()->isVisible() && !cerrando_lista_) {
            cerrando_lista_ = true;
            Graba_Lista();
            oculta_editor(*cobLista, *Tablero);
            cerrando_lista_ = false;
        }
        return false;
    }
    if (o == Tablero && e->type() == QEvent::KeyPress) {
        bool consumida = false;
        tablero_tecla(static_cast<QKeyEvent*>(e), consumida);
        return consumida;
    }
    // Mouse events come to the viewport, not to the view itself, so the filter has to match that
    // widget. Tablero is tested first because its viewport is asked for here.
    if (Tablero && o == Tablero->viewport() && e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = Tablero->indexAt(m->position().toPoint());
        // The model counts from 0 and the cells from 1, row 0 and column 0 being the headings:
        // index (0, 0) is cell (1, 1). A release outside the cells leaves -1 in both.
        raton_fila_ = i.isValid() ? i.row() + 1 : -1;
        raton_col_ = i.isValid() ? i.column() + 1 : -1;
        // The view settles its selection on the release: read it first.
        lee_seleccion_de_vista();
        suelta_boton(m->button());
        // The release is passed on, so the view still does its own work with it.
        return false;
    }
    return QWidget::eventFilter(o, e);
}

// Keys pressed on the grid with no editor open. Setting consumida keeps the key from the view,
// which would otherwise act on it too; leaving it false lets navigation and shortcuts through.
void Tabla0::tablero_tecla(QKeyEvent* k, bool& consumida) {
    const int c = col_;
    // The clamp keeps the index inside formatos_ even when col_ has no format of its own; the real
    // column is checked further down, before any editing.
    const T_FormatoCol& f = formatos_[std::clamp(c, 0, kColumnas - 1)];
    if (k->key() == Qt::Key_Delete) {
        // The flag that turns the context menu off also turns off clearing with Delete. The key is
        // consumed in both cases.
        if (!menu_raton_off_) Borrar_Seleccion();
        consumida = true;
        return;
    }
    if (k->key() == Qt::Key_F2) {
        if (!verdad(f.Invisible) && !verdad(f.Bloquea)) Edita_Celda();
        consumida = true;
        return;
    }
    // Shortcuts are left alone. As this comes after Delete and F2, those two work with or without
    // modifiers.
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return;
    const int code = codigo(k);
    if (code == 0 || code == 8) return;  // the grid's own navigation
    if (code == 13) {
        Avanza_Celda();
        consumida = true;
        return;
    }
    // Esc with no cell being edited is the window's: it goes on to the
    // window's cancel, as in every other window.
    if (code == 27) {
        emit Salir();
        return;
    }
    if (code == 32) {
        // The space bar moves on as Enter does, except in an Alfanm column, where on the grid it
        // is swallowed and does nothing.
        if (f.Formato != static_cast<std::int16_t>(T_formato::Alfanm)) Avanza_Celda();
        consumida = true;
        return;
    }
    // From here on the key is text. It is consumed even when the column refuses it, so the view
    // does not start a keyboard search with it.
    consumida = true;
    if (c < 1 || fila_ < 1 || verdad(f.Invisible) || verdad(f.Bloquea)) return;
    int kk = code;
    if (es_numerica(f.Formato)) {
        // Formats 0 and 2 are the numeric ones that admit a minus sign; casilla_tecla applies the
        // same test inside the box.
        const char signo = (f.Formato == 0 || f.Formato == 2) ? '-' : '+';
        const int dec = es_real(f.Formato) ? f.Decimales : 0;
        kk = filtra_tablero(code, signo, dec);
        if (kk == 0) return;
    }
    // The format is copied because f is a reference and Edita_Celda can emit a signal, whose slots
    // run before the test below.
    const std::int16_t fm = f.Formato;
    Edita_Celda();
    // For these two formats Edita_Celda has already toggled the value, shown the list or run the
    // colour picker, so the typed character has no box to go to.
    if (fm == static_cast<std::int16_t>(T_formato::ListaU) || fm == static_cast<std::int16_t>(T_formato::Color_)) return;
    if (Casilla->isVisible()) {
        // The typed character replaces the cell's text: typing 7 on a cell with 25 leaves 7 in the
        // box. The cursor goes after it with nothing selected, so the next key is appended and
        // does not overwrite it.
        Casilla->setText(QString(QChar(kk)));
        Casilla->setCursorPosition(1);
        Casilla->deselect();
    }
}

// Keys typed inside the box. Enter and space commit, Esc drops the text, and in numeric columns
// the remaining characters are filtered.
void Tabla0::casilla_tecla(QKeyEvent* k, bool& consumida) {
    // The column is the one the box was opened on, not col_, which may have moved since.
    const T_FormatoCol& f = formatos_[std::clamp(casilla_col_, 0, kColumnas - 1)];
    const int code = codigo(k);
    if (code == 27) {
        // Hiding the box takes its focus away, and without the flag the FocusOut branch of
        // eventFilter would commit the text that Esc is meant to drop.
        cerrando_casilla_ = true;
        oculta_editor(*Casilla, *Tablero);
        cerrando_casilla_ = false;
        Tablero->setFocus();
        consumida = true;
        return;
    }
    if (code == 13 || (code == 32 && f.Formato != static_cast<std::int16_t>(T_formato::Alfanm))) {
        if (Casilla->isVisible()) {
            cerrando_casilla_ = true;
            // The commit comes before the advance, which may add a row and moves the selection.
            // The flag spans both steps so that the lost focus does not commit again.
            Graba_Casilla();
            oculta_editor(*Casilla, *Tablero);
            cerrando_casilla_ = false;
        }
        Avanza_Celda();
        Tablero->setFocus();
        consumida = true;
        return;
    }
    // Outside numeric columns the key goes to the box as typed.
    if (!es_numerica(f.Formato)) return;
    const char signo = (f.Formato == 0 || f.Formato == 2) ? '-' : '+';
    if (code >= '0' && code <= '9') return;
    // Backspace, keys without text and characters above 255 go on to the box; what they leave
    // there is checked on commit.
    if (code == 8 || code == 0 || code > 255) return;
    // The default from here is to refuse: a letter matches none of the cases below and ends up
    // consumed.
    consumida = true;
    const QString t = Casilla->text();
    if (code == '.' || code == ',') {
        // Either mark stays in the box as typed: the whole text is read on
        // commit, so "700.000,5" is that number with the locale's groups and
        // a stray second mark or a decimal in a column of whole numbers is
        // refused naming the cell, never read with a mark dropped.
        consumida = false;
        return;
    }
    if (code == '+') {
        // The plus key changes the sign and is not written: in a column that admits negatives,
        // "-12" becomes "12".
        if (signo == '-' && S_Val(t.toStdString()) <= 0 && !t.isEmpty()) Casilla->setText(t.mid(1));
        return;
    }
    if (code == '-') {
        if (signo == '+') return;
        if (t.isEmpty()) {
            // In an empty box the minus is typed normally, as the start of a number.
            consumida = false;
            return;
        }
        // The sign goes to the front wherever the cursor is: with "12" in the box the key gives
        // "-12", and a second minus changes nothing.
        if (!t.contains('-')) Casilla->setText("-" + t);
        return;
    }
}

void Tabla0::lista_tecla(QKeyEvent* k, bool& consumida) {
    const int code = codigo(k);
    // Keys other than Enter and space are left to the combo, which uses them to move through its
    // entries.
    if (code != 13 && code != 32) return;
    if (cobLista->isVisible()) {
        cerrando_lista_ = true;
        // The list is hidden before the commit here. That works because Graba_Lista reads the
        // combo's current text and the remembered cell, neither of which depends on the list being
        // visible; the flag keeps the lost focus from committing in between.
        oculta_editor(*cobLista, *Tablero);
        // Through the commit, so the host hears of it and an empty list box
        // never clears the cell.
        Graba_Lista();
        cerrando_lista_ = false;
    }
    Avanza_Celda();
    Tablero->setFocus();
    consumida = true;
}

void Tabla0::clic_tablero(std::int32_t r, std::int32_t c) {
    if (c > Cols() - 1) return;
    // A click in column 0 selects whole rows; a click elsewhere goes back to single cells, so the
    // mode has to be set on each click.
    Tablero->setSelectionBehavior(c == 0 ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // Points mode: a click on the name takes the point's row through column 7.
    if (puntos_ && c == 1 && r >= 1) Selecciona(r, 1, r, std::min(7, Cols() - 1));
    // A click on the cell clicked last steps it to the next value of its list. With the list a, b,
    // c and b in the cell, the first click only marks the cell, the second writes c and the third
    // a.
    if (r == clic_fila_ && c == clic_col_ && c >= 1 && c < kColumnas &&
        formatos_[c].Formato == static_cast<std::int16_t>(T_formato::ListaU) && !listas_[c].Col.empty()) {
        pon_texto(r, c, Siguiente_Valor_Lista(c, celdas_.texto(r, c)));
        std::int32_t rr = r, cc = c;
        emit ACambiadoValorCombo(rr, cc);
    }
    // The cell is stored after the test above; stored earlier, the first click on a cell would
    // already change its value.
    clic_fila_ = r;
    clic_col_ = c;
}

void Tabla0::doble_clic_tablero(std::int32_t r, std::int32_t c) {
    if (c < 1 || c >= kColumnas) return;
    // Edita_Celda works on fila_ and col_, so the clicked cell must be the selected one before it
    // is called.
    if (r != fila_ || c != col_) Selecciona(r, c);
    const T_FormatoCol& f = formatos_[c];
    // A hidden column is refused with a beep and a locked one with the message alone.
    if (verdad(f.Invisible)) return refusa_columna(c, true);
    if (verdad(f.Bloquea)) return refusa_columna(c, false);
    Edita_Celda();
    // Edita_Celda opens the box with nothing selected. After a double click the whole text is
    // selected, so typing replaces it.
    if (Casilla->isVisible()) Casilla->selectAll();
}

void Tabla0::refusa_columna(int c, bool pitido) {
    if (pitido) QApplication::beep();
    // Row 0 holds the column headings, so the message names the column as the user sees it.
    labMensaje->setText(qs("La columna < " + std::string(celdas_.texto(0, c)) + " > no se puede editar"));
    labMensaje->adjustSize();
    labMensaje->show();
}

void Tabla0::suelta_boton(Qt::MouseButton b) {
    if (b == Qt::RightButton && !menu_raton_off_) {
        Muestra_Menu_Raton(true);
        return;
    }
    // The selection runs over several rows of one column, as after dragging down it: a fill-down
    // menu suited to the column's format is offered. The headings and columns without a format get
    // none.
    if (fila_sel_ != fila_ && col_sel_ == col_ && col_ >= 1 && col_ < kColumnas) {
        switch (static_cast<T_formato>(formatos_[col_].Formato)) {
            case T_formato::Alfanm: Tabla_Menú_Alfanumérico(); break;
            case T_formato::ListaU: Tabla_Menú_Lista(); break;
            case T_formato::Color_: Tabla_Menú_Color(); break;
            default:
                if (!menu_raton_off_) Tabla_Menú_Copia();
        }
    }
}

bool Tabla0::portapapeles_con_texto() const { return !vlm::platform::portapapeles().texto().empty(); }

void Tabla0::Muestra_Menu_Raton(bool desde_raton) {
    // Only the mouse route refreshes the entries; otherwise the menu opens with the texts and
    // enabled states it last had.
    if (desde_raton) {
        const bool hay = portapapeles_con_texto();
        // The clipboard can change outside the program, so the paste entries are set again each
        // time the menu opens by mouse.
        for (const char* n : {"mn_Pegar", "mn_pegar_cXp", "mn_pegar_al_final"}) Entrada(n)->setEnabled(hay);
        Entrada("Mnu_Tabla_Leer")->setText(qs("Abrir Tabla de " + Nombres_Lee(2) + "..."));
        Entrada("Mnu_Tabla_Guardar_como")->setText(qs("Guardar Tabla de " + Nombres_Lee(2) + " como..."));
    }
    // The menu runs the chosen entry itself (its action is triggered as it
    // closes): what it returns is not run again.
    elige(mn_raton);
}

// Moves three rows per wheel event, whatever the size of zDelta; only its sign is used.
void Tabla0::rueda(int zDelta) {
    QScrollBar* b = Tablero->verticalScrollBar();
    const int daz = DazRow();
    if (zDelta < 0) {
        // DazRow counts from 1 and the scroll bar from 0, hence the -1: with row 10 on top the bar
        // goes to 12, which puts row 13 on top. Near the end the step is dropped, not shortened.
        if (daz < Rows() && daz + 3 <= Rows()) b->setValue(daz + 3 - 1);
    } else if (daz > 0) {
        // Going up the step is cut at the first row: from row 2, max(-1, 1) - 1 gives 0.
        b->setValue(std::max(daz - 3, 1) - 1);
    }
}

void Tabla0::Avance_Conmuta() {
    QAction* a = Entrada("MN_avance_horizontal");
    // b is the state before the switch, so the arrow picked from it shows the new direction:
    // coming from horizontal, the button gets the down arrow. The menu entry's check mark is the
    // mode itself, as Avance_Horizontal reads it from there.
    const bool b = a->isChecked();
    Boton("Avance")->setText(b ? QString::fromUtf8("↓") : QString::fromUtf8("→"));
    a->setChecked(!b);
}

bool Tabla0::Avance_Horizontal() const { return Entrada("MN_avance_horizontal")->isChecked(); }

// ---- Editors ---------------------------------------------------------------

void Tabla0::abre_casilla(const std::string& texto, bool selecciona_todo) {
    // Model indexes count from 0 and cells from 1, so both coordinates lose one.
    const QRect q = Tablero->visualRect(modelo_->index(fila_ - 1, col_ - 1));
    // A box still open is put away under the flag, so that moving it does not set off the commit
    // on lost focus.
    cerrando_casilla_ = true;
    oculta_editor(*Casilla, *Tablero);
    cerrando_casilla_ = false;
    Casilla->setGeometry(q);
    Casilla->setText(qs(texto));
    // The cell is remembered with the box. Graba_Casilla writes to this one, even if the selection
    // has moved by the time the box loses the focus.
    casilla_fila_ = fila_;
    casilla_col_ = col_;
    Casilla->show();
    Casilla->setFocus();
    if (selecciona_todo) Casilla->selectAll();
    else Casilla->deselect();
}

// Opens the editor that suits the selected cell's format, or changes the cell at once when no box
// is needed. It does not test Bloquea or Invisible: the key and double-click handlers do that
// before calling it.
void Tabla0::Edita_Celda() {
    const std::int32_t r = fila_, c = col_;
    // Headings, columns without a format and positions outside the table are not edited.
    if (r < 1 || c < 1 || c >= kColumnas || !celdas_.dentro(r, c)) return;
    const T_FormatoCol& f = formatos_[c];
    const auto& lista = listas_[c].Col;
    switch (static_cast<T_formato>(f.Formato)) {
        case T_formato::ListaU: {
            if (lista.empty()) return;  // no list given: nothing to offer
            // With two values there is nothing to choose from, so the cell flips between them: the
            // first value gives the second, and any other text gives the first.
            if (lista.size() == 2) {
                pon_texto(r, c, celdas_.texto(r, c) == lista[0] ? lista[1] : lista[0]);
                std::int32_t rr = r, cc = c;
                emit ACambiadoValorCombo(rr, cc);
                return;
            }
            cerrando_lista_ = true;
            oculta_editor(*cobLista, *Tablero);
            cerrando_lista_ = false;
            const QRect q = Tablero->visualRect(modelo_->index(r - 1, c - 1));
            cobLista->move(q.topLeft());
            cobLista->resize(q.width(), cobLista->sizeHint().height());
            // The combo is refilled only when the column changes. Code that replaces the list of a
            // column must also reset lista_columna_, or the combo goes on showing the old entries.
            if (lista_columna_ != c) {
                cobLista->clear();
                for (const auto& v : lista) cobLista->addItem(qs(v));
                lista_columna_ = c;
            }
            const int i = cobLista->findText(qs(celdas_.texto(r, c)), Qt::MatchExactly);
            if (i >= 0) cobLista->setCurrentIndex(i);
            // These two tell Graba_Lista which cell the choice belongs to, independently of the
            // selection.
            lista_fila_ = r;
            lista_col_ = c;
            cobLista->show();
            cobLista->setFocus();
            return;
        }
        case T_formato::Color_: {
            // Preselected from the colour the cell names, and a cancelled
            // picker leaves the cell as it was.
            const std::int32_t pre = pon_color_ ? Color_Matrix(r, c) : Color_de_Texto_Celda(celdas_.texto(r, c));
            std::int32_t elegido = pre;
            bool aceptado = false;
            // An error in the picker is reported here; when the picker itself fails, aceptado is
            // still false and the cell is left alone, as after a cancel.
            try {
                vlm::sis::Selector_Color s;
                aceptado = vlm::sis::Ejecuta_Selector(s, "Elige Color:", pre, false, 0);
                if (aceptado) elegido = s.elegido();
            } catch (...) {
                const auto e = vlm::error_de(std::current_exception());
                caja("ERROR en Qzv_Sys.DLL Nº " + std::to_string(e.numero) + "\r\n " + e.descripcion + ".S_color", msg::OK);
            }
            if (!aceptado) return;
            // The background is painted only when pon_color_ is on, but the colour's name is
            // written in both cases.
            if (pon_color_) celdas_.pon_fondo(r, c, elegido);
            pon_texto(r, c, Color_Pantalla_a_Nombre(elegido));
            return;
        }
        default:
            abre_casilla(std::string(celdas_.texto(r, c)), false);
    }
}

// Commits the box to the cell it was opened on. It leaves the box visible: the callers hide it
// afterwards.
void Tabla0::Graba_Casilla() {
    const std::int32_t r = casilla_fila_, c = casilla_col_;
    if (r == 0 || c == 0 || !celdas_.dentro(r, c) || c >= kColumnas) return;
    const std::string t = Casilla->text().toStdString();
    // An empty box does not clear the cell; Borrar_Seleccion does that. Unchanged text ends here
    // too, so merely passing through a cell emits no CambiaCasilla.
    if (t.empty() || t == celdas_.texto(r, c)) return;
    const T_FormatoCol& f = formatos_[c];
    // In an Imagen column the text is not written to the cell; the host is only told through the
    // signal.
    if (f.Formato == static_cast<std::int16_t>(T_formato::Imagen)) {
        Copia_Guarda();
        emit CambiaCasilla();
        return;
    }
    // v becomes the text to store, while t keeps what was typed, for the message if the number is
    // refused.
    std::string v = t;
    if (es_numerica(f.Formato)) {
        // A box holding only a sign is a number too: 0. Anything else is
        // read whole, or refused naming the cell, which keeps its value.
        std::string aviso;
        if (t == "-" || t == "+") {
            v = "0";
        } else if (!Lee_Numero_Celda(v, f, aviso)) {
            std::string m = Aviso_Celda(t, r, celdas_.texto(0, c), aviso);
            // The first character is overwritten, which relies on Aviso_Celda returning a text
            // that is not empty.
            m[0] = 'E';
            caja(m, msg::Exclamation);
            return;
        }
    }
    // Copia_Guarda comes after the checks and before the write, so a refused entry does not reach
    // it and it still finds the old value in the cell.
    Copia_Guarda();
    // The column's decimals at least; digits typed beyond them are the value
    // the user gave, and the cell keeps them.
    if (es_numerica(f.Formato) && es_real(f.Formato) && f.Decimales > 0) {
        const auto punto = v.find('.');
        // Decimals are counted after the point in v. In a column with 3 decimals, 1.5 counts 1 and
        // is formatted to the column's 3, while 1.23456 counts 5 and is stored as it is.
        const int tecleados = punto == std::string::npos ? 0 : static_cast<int>(v.size() - punto - 1);
        if (tecleados <= f.Decimales) v = Formatea_Numero(v, f.Decimales);
        pon_texto(r, c, v);
    } else {
        TextMatrix(r, c, v);
    }
    emit CambiaCasilla();
}

void Tabla0::Graba_Lista() {
    const std::int32_t r = lista_fila_, c = lista_col_;
    if (r == 0 || c == 0 || !celdas_.dentro(r, c)) return;
    const std::string t = cobLista->currentText().toStdString();
    // An empty choice or the value already in the cell ends here, with no write and no signal.
    if (t.empty() || t == celdas_.texto(r, c)) return;
    Copia_Guarda();
    pon_texto(r, c, t);
    emit CambiaCasilla();
}

std::string Tabla0::Siguiente_Valor_Lista(int c, std::string_view t) const {
    const auto& l = listas_[c].Col;
    if (l.empty()) return std::string(t);
    // n is the last index. The empty test has to come first, because size() - 1 on an empty list
    // would wrap to a huge unsigned number.
    const std::size_t n = l.size() - 1;
    std::size_t k = 0;
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i] == t) {
            k = i;
            break;
        }
    // After the last value comes the first again. A text that is not in the list leaves k at 0 and
    // so gives the second value, or the only one if the list has just one.
    return k == n ? l[0] : l[k + 1];
}

// ---- Advance and new rows ------------------------------------------------------

void Tabla0::Avanza_Celda() {
    if (Avance_Horizontal()) return Avanza_Horizontal_();
    // Rows() counts the heading row, so the last row is Rows() - 1: with Rows() at 5 and row 4
    // selected, row 5 is created before it is selected.
    if (fila_ + 1 == Rows()) crea_una_fila();
    Selecciona(fila_ + 1, col_);
}

void Tabla0::Avanza_Horizontal_() {
    // With no column that takes entries there is nowhere to go.
    bool alguna = false;
    for (int k = 1; k < std::min(Cols(), kColumnas); ++k)
        if (!verdad(formatos_[k].Invisible) && !verdad(formatos_[k].Bloquea)) alguna = true;
    // This test also guarantees that the loop below ends: with all the columns closed it would
    // keep wrapping from row to row.
    if (!alguna) return;
    // Looks for the next open column, wrapping to the row below. With Cols() at 5, column 4 locked
    // and cell (2, 3) selected, i starts at 4, is pushed to 5, wraps to column 1 of row 3, and a
    // second pass changes nothing and stops.
    std::int32_t i = col_ + 1, j = fila_;
    for (;;) {
        const std::int32_t antes_i = i, antes_j = j;
        // k and i rise together, so one pass skips a whole run of hidden or locked columns.
        for (int k = 1; k < Cols(); ++k)
            if (k == i && k < kColumnas && (verdad(formatos_[k].Invisible) || verdad(formatos_[k].Bloquea))) ++i;
        if (i > Cols() - 1) {
            i = 1;
            ++j;
        }
        if (i == antes_i && j == antes_j) break;
    }
    // At least one column is open, so the search wraps no more than once and a single new row is
    // enough.
    if (j > Rows() - 1) crea_una_fila();
    Selecciona(j, i);
}

void Tabla0::crea_una_fila() {
    Copia_Guarda();
    Rows(Rows() + 1);
    // Runs after the row exists, since Acciones_Fila ignores rows outside the table.
    Acciones_Fila(Rows() - 1);
}

void Tabla0::Acciones_Fila(std::int32_t f) {
    // Row 1 has only the headings above it, so there is nothing to repeat or increment.
    if (f <= 1 || f >= Rows()) return;
    for (int c = 1; c < std::min(Cols(), kColumnas); ++c) {
        switch (static_cast<T_Accion>(formatos_[c].Accion)) {
            case T_Accion::Repite: pon_texto(f, c, celdas_.texto(f - 1, c)); break;
            case T_Accion::Increm: pon_texto(f, c, Incrementa_Texto(celdas_.texto(f - 1, c))); break;
            default: break;
        }
    }
}

// ---- Clipboard ---------------------------------------------------------------

void Tabla0::Copiar_Seleccion() {
    Reloj reloj;
    auto& p = vlm::platform::portapapeles();
    p.borra();
    p.pon_texto(Bloque_TSV(celdas_, fila_, fila_sel_, col_, col_sel_, DecimalComa(), formatos_));
    // The clipboard now holds the table's text, so the paste entries can be used without waiting
    // for the menu to be refreshed.
    for (const char* n : {"mn_Pegar", "mn_pegar_cXp", "mn_pegar_al_final"}) Entrada(n)->setEnabled(true);
}

void Tabla0::Copiar_Todo_Portapapeles() {
    try {
        {
            // The inner block ends reloj before the message is shown.
            Reloj reloj;
            auto& p = vlm::platform::portapapeles();
            p.borra();
            // Starts at row 1 and column 1, which leaves the headings out;
            // Copiar_Todo_con_Cabecera starts at 0 in both.
            p.pon_texto(Bloque_TSV(celdas_, 1, Rows() - 1, 1, Cols() - 1, DecimalComa(), formatos_));
            for (const char* n : {"mn_Pegar", "mn_pegar_cXp", "mn_pegar_al_final"}) Entrada(n)->setEnabled(true);
            Selecciona(fila_, col_);
        }
        caja("Filas y columnas copiadas", msg::Information, "Copiar todo");
    } catch (...) {
        error_menu("copiar todo  - Error nº ", std::current_exception());
    }
}

void Tabla0::Copiar_Todo_con_Cabecera() {
    try {
        Reloj reloj;
        auto& p = vlm::platform::portapapeles();
        p.borra();
        p.pon_texto(Bloque_TSV(celdas_, 0, Rows() - 1, 0, Cols() - 1, DecimalComa(), formatos_));
        for (const char* n : {"mn_Pegar", "mn_pegar_cXp", "mn_pegar_al_final"}) Entrada(n)->setEnabled(true);
        Selecciona(fila_, col_);
    } catch (...) {
        error_menu("copiar todo con cabezera - Error nº ", std::current_exception());
    }
}

void Tabla0::Cortar() {
    Copia_Guarda();
    // The copy has to come before the clearing. Locked columns are copied but keep their cells,
    // because Borrar_Seleccion skips them.
    Copiar_Seleccion();
    Borrar_Seleccion();
}

void Tabla0::Pegar_Portapapeles() { pega_rechazado(); }

// Returns true only when the block was refused for a field that is not a number (error 13). False
// covers everything else: a paste done, an empty clipboard, an answer of No and the other
// failures. Pegar_al_Final depends on this distinction.
bool Tabla0::pega_rechazado() {
    const std::string texto = vlm::platform::portapapeles().texto();
    if (texto.empty()) {
        caja("No hay texto en el portapapeles", msg::Critical);
        return false;
    }
    Copia_Guarda();
    Reloj reloj;
    // The headings are not pasted over: a selection in row 0 or column 0 starts at 1.
    const std::int32_t c0 = std::max(col_, 1), r0 = std::max(fila_, 1);
    const std::int64_t m = Mide_TSV(texto).ancho;
    // A is the room from the starting column to the last one. With Cols() at 6 and the paste
    // starting in column 4, A is 2; a block 5 columns wide then warns that 3 will be lost.
    const std::int64_t A = Cols() - c0;
    if (A < m) {
        const std::string t = "Hay seleccionadas " + std::to_string(m) + " columnas para copiarlas en " + std::to_string(A) +
                              " columnas\r\nSi continuas se perderán " + std::to_string(m - A) +
                              " columnas\r\n                 ¿Quieres seguir?";
        if (caja(t, msg::Critical | msg::YesNo, "No coinciden el nº de columnas:") != resp::Yes) return false;
    }
    // Kept to find out whether the paste made the table grow, which calls for new row numbers.
    const std::int32_t antes = Rows();
    {
        // The view hears of the new rows on every path, a refused block too.
        struct Reinicio {
            Modelo_Tablero* m;
            // The destructor closes the reset on each way out of the block, the returns in the
            // handlers included; a reset left open would leave the view out of step with the
            // model.
            ~Reinicio() { m->endResetModel(); }
        } reinicio{modelo_.get()};
        modelo_->beginResetModel();
        try {
            Pega_TSV(celdas_, texto, r0, c0, DecimalComa(), formatos_);
        } catch (const vlm::VbError& e) {
            // A field that is not a number: the block is refused whole.
            caja(e.numero() == 13 ? e.descripcion() : "No se puede pegar: demasiadas filas", msg::Critical);
            return e.numero() == 13;
        } catch (...) {
            caja("No se puede pegar: demasiadas filas", msg::Critical);
            return false;
        }
    }
    if (Rows() != antes) {
        UltimaFila = Rows() - 1;
        Numera_Filas();
    }
    Actualiza_Cuenta_Filas();
    reaplica_formatos();
    return false;
}

void Tabla0::reaplica_formatos() {
    // The row header's hidden state is noted before the formats are applied and put back
    // afterwards, so applying them does not bring the header back.
    const bool oculta = Tablero->verticalHeader()->isHidden();
    Tablero_establece_Formato();
    if (oculta) Tablero->verticalHeader()->hide();
}

void Tabla0::Pegar_al_Final() {
    const std::int32_t antes = Rows();
    Añadir_Filas();
    // Column 0 makes pega_rechazado start at column 1 of the new row.
    Selecciona(Rows() - 1, 0);
    // The row was added for the block: a block refused takes it back, so
    // the table is as it was.
    if (pega_rechazado() && Rows() == antes + 1) {
        // Reached only if the table has exactly the one row added above, so no other row is taken
        // away.
        Rows(antes);
        Actualiza_Cuenta_Filas();
        Selecciona(antes - 1, 0);
    }
}

// Common report for the menu commands: error_de turns the exception into a number, a description
// and a source, and the source goes where other calls to caja pass a title.
void Tabla0::error_menu(const std::string& etiqueta, const std::exception_ptr& e) {
    const auto i = vlm::error_de(e);
    caja(etiqueta + std::to_string(i.numero) + ":" + i.descripcion, msg::Critical, i.fuente);
}

// ---- Spreadsheet copies --------------------------------------------------------

void Tabla0::Copiar_Todo() {
    try {
        Reloj reloj;
        // The path is stored before writing, so ultima_hoja_ names the latest attempt even when
        // writing or opening the sheet fails.
        ultima_hoja_ = Ruta_Hoja_Nueva();
        Escribe_Hoja(ultima_hoja_, celdas_, formatos_, 1, 1);
        vlm::platform::shell().abrir(ultima_hoja_);
    } catch (...) {
        error_menu("copiar todo - Error nº ", std::current_exception());
    }
}

void Tabla0::Copiar_todo_Excel() {
    try {
        Reloj reloj;
        ultima_hoja_ = Ruta_Hoja_Nueva();
        // The 0 here, where Copiar_Todo passes 1, is the only difference between what the two
        // commands hand over.
        Escribe_Hoja(ultima_hoja_, celdas_, formatos_, 0, 1);
        vlm::platform::shell().abrir(ultima_hoja_);
    } catch (...) {
        error_menu("copiar todo - Error nº ", std::current_exception());
    }
}

// ---- Row operations ---------------------------------------------------------

void Tabla0::Insertar_Filas() {
    Copia_Guarda();
    // The selection can run upwards, so its ends are put in order first.
    const std::int32_t a = std::min(fila_, fila_sel_), b = std::max(fila_, fila_sel_);
    modelo_->beginResetModel();
    // As many rows go in as are selected: rows 3 to 5 insert three at row 3. A selection that
    // starts on the headings is counted from row 1, and the heading row on its own appends one row
    // at the end.
    if (a != b) celdas_.inserta_filas(std::max(a, 1), b - std::max(a, 1) + 1);
    else if (a != 0) celdas_.inserta_filas(a, 1);
    else celdas_.inserta_filas(celdas_.filas(), 1);
    // Row positions have shifted, so the rows are numbered again while the reset is still open and
    // the view sees both changes at once.
    celdas_.numera();
    modelo_->endResetModel();
    UltimaFila = Rows() - 1;
    // A model reset clears the view's selection, so it is set again from fila_ and col_.
    sincroniza_vista_seleccion();
    cambio_de_seleccion();
}

void Tabla0::Eliminar_Filas() {
    Copia_Guarda();
    const std::int32_t a = std::min(fila_, fila_sel_), b = std::max(fila_, fila_sel_);
    modelo_->beginResetModel();
    // The heading row is left out of the range.
    celdas_.elimina_filas(std::max(a, 1), b);
    celdas_.numera();
    modelo_->endResetModel();
    UltimaFila = Rows() - 1;
    // The selected row may be gone: with Rows() at 6, deleting rows 4 and 5 leaves row 3 as the
    // last one, and the selection goes there.
    Selecciona(std::min(fila_, Rows() - 1), col_);
}

void Tabla0::Añadir_Filas() {
    Copia_Guarda();
    // Unlike crea_una_fila, this does not run Acciones_Fila, so nothing is repeated or incremented
    // in the new row.
    Rows(Rows() + 1);
    A_RowDaz(Rows() - 1);
}

void Tabla0::Eliminar_Filas_Vacias() {
    Copia_Guarda();
    modelo_->beginResetModel();
    celdas_.elimina_filas_si([this](std::int32_t r) { return celdas_.fila_vacia(r); });
    celdas_.numera();
    modelo_->endResetModel();
    UltimaFila = Rows() - 1;
    // Both ends of the selection are cut to the new last row, so a block stays selected as far as
    // rows are left for it.
    Selecciona(std::min(fila_, Rows() - 1), col_, std::min(fila_sel_, Rows() - 1), col_sel_);
}

void Tabla0::Borrar_Seleccion() {
    Copia_Guarda();
    const std::int32_t r1 = std::min(fila_, fila_sel_), r2 = std::max(fila_, fila_sel_);
    const std::int32_t c1 = std::min(col_, col_sel_), c2 = std::max(col_, col_sel_);
    for (std::int32_t c = c1; c <= c2; ++c) {
        // A locked column keeps its cells: typing cannot change them, and
        // neither does a bulk clear.
        if (c >= 1 && c < kColumnas && verdad(formatos_[c].Bloquea)) continue;
        for (std::int32_t r = r1; r <= r2; ++r)
            if (celdas_.dentro(r, c)) celdas_.pon(r, c, "");
    }
    // The cells were written straight to celdas_, so the view is told once at the end and not cell
    // by cell.
    modelo_->todo_cambiado();
    Selecciona(fila_, col_);
}

// ---- Fill-down menus ----------------------------------------------------------

void Tabla0::arma_cambio(const std::vector<std::string>& textos) {
    // Items 0 "Cancelar" and 1 (separator), then the choices, kept for later menus.
    auto acciones = mn_cambio->actions();
    if (acciones.isEmpty()) {
        QAction* a = mn_cambio->addAction("Cancelar");
        a->setObjectName("mnuFileList_0");
        a->setData(0);
        // The separator takes index 1, so choice i is action i + 2. Each action carries its index
        // as data, which elegido_cambio returns and the menus compare with 2, 3 and so on.
        a = mn_cambio->addSeparator();
        a->setObjectName("mnuFileList_1");
        a->setData(1);
        acciones = mn_cambio->actions();
    }
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const int k = static_cast<int>(i) + 2;
        if (k >= acciones.size()) {
            QAction* a = mn_cambio->addAction("");
            a->setObjectName(QString("mnuFileList_%1").arg(k));
            a->setData(k);
            // actions() returns a copy of the list, so it is read again after each addition;
            // otherwise acciones[k] would be out of range.
            acciones = mn_cambio->actions();
        }
        acciones[k]->setText(qs(textos[i]));
        acciones[k]->setVisible(true);
        acciones[k]->setCheckable(true);
        // A checkable entry toggles when it is chosen, so the mark left by the previous use is
        // removed.
        acciones[k]->setChecked(false);
    }
    // Entries left from a longer menu are hidden, not deleted. After the colour menu, with 12
    // actions, a menu of one choice hides 3 to 11.
    for (int k = static_cast<int>(textos.size()) + 2; k < acciones.size(); ++k) acciones[k]->setVisible(false);
}

// A menu closed without a choice gives 0, the same as "Cancelar".
int Tabla0::elegido_cambio(QAction* a) const { return a ? a->data().toInt() : 0; }

void Tabla0::Tabla_Menú_Copia() {
    try {
        // daz and fondo are the top and bottom rows whichever way the user dragged; fin keeps the
        // end of the drag, where the selection is left.
        const std::int32_t daz = std::min(fila_, fila_sel_), fondo = std::max(fila_, fila_sel_), c = col_, fin = fila_sel_;
        // A copy of the top cell's text: the loop writes that cell too, so a view into it could
        // not be relied on.
        const std::string s(celdas_.texto(daz, c));
        arma_cambio({s});
        if (elegido_cambio(elige(mn_cambio)) != 2) return;
        for (std::int32_t r = daz; r <= fondo; ++r) celdas_.pon(r, c, s);
        modelo_->todo_cambiado();
        Selecciona(fin, c);
    } catch (...) {
        error_menu("Tabla Menú Copia - Error nº ", std::current_exception());
    }
}

void Tabla0::Tabla_Menú_Alfanumérico() {
    try {
        const std::int32_t daz = std::min(fila_, fila_sel_), fondo = std::max(fila_, fila_sel_), c = col_, fin = fila_sel_;
        if (verdad(formatos_[c].Bloquea)) return;
        const std::string s(celdas_.texto(daz, c));
        arma_cambio({s, "Incrementar en 1  <" + s + ">"});
        const int k = elegido_cambio(elige(mn_cambio));
        if (k != 2 && k != 3) return;
        // Entry 2 repeats the top text and entry 3 counts from it. The offset is the distance from
        // the top row: over rows 3 to 6 it is 0, 1, 2 and 3.
        for (std::int32_t r = daz; r <= fondo; ++r) celdas_.pon(r, c, k == 2 ? s : Incremento_Fila(s, r - daz));
        modelo_->todo_cambiado();
        Selecciona(fin, c);
    } catch (...) {
        error_menu("Tabla Menú Alfanumérico - Error nº ", std::current_exception());
    }
}

void Tabla0::Tabla_Menú_Color() {
    const std::int32_t daz = std::min(fila_, fila_sel_), fondo = std::max(fila_, fila_sel_), c = col_, fin = fila_sel_;
    arma_cambio({"rojo", "amarillo", "verde", "ciano", "azul", "magenta", "blanco", "gris oscuro", "gris claro", "Otro...."});
    const int k = elegido_cambio(elige(mn_cambio));
    std::int32_t color = 0;
    // The nine named colours are actions 2 to 10 and map to 1 to 9: "verde", the third, is action
    // 4 and gives 3. Action 11 opens the picker, starting from the colour of the current cell.
    if (k >= 2 && k <= 10) color = Color_Cad_a_Pantalla(k - 1);
    else if (k == 11) color = Show_Elige_Color(Color_Matrix(fila_, col_));
    else return;
    const std::string nombre = Color_Pantalla_a_Nombre(color);
    for (std::int32_t r = daz; r <= fondo; ++r) {
        // A cell that already has the name is skipped whole, its background included.
        if (celdas_.texto(r, c) == nombre) continue;
        celdas_.pon(r, c, nombre);
        celdas_.pon_fondo(r, c, color);
    }
    modelo_->todo_cambiado();
    Selecciona(fin, c);
}

void Tabla0::Tabla_Menú_Lista() {
    try {
        const std::int32_t daz = std::min(fila_, fila_sel_), fondo = std::max(fila_, fila_sel_), c = col_, fin = fila_sel_;
        const auto& l = listas_[c].Col;
        // Thrown to the handler below, so an empty list ends in the same message as other errors
        // of this menu.
        if (l.empty()) throw vlm::VbError(9, "Subscript out of range", "Tabla0");
        arma_cambio(l);
        const int k = elegido_cambio(elige(mn_cambio));
        if (k < 2 || k - 2 >= static_cast<int>(l.size())) return;
        // The value is copied because l refers to the stored list and the signal in the loop runs
        // the host's slots, which could change it.
        const std::string v = l[static_cast<std::size_t>(k - 2)];
        for (std::int32_t r = daz; r <= fondo; ++r) {
            // The signal goes out only for the cells whose value really changes.
            if (celdas_.texto(r, c) == v) continue;
            pon_texto(r, c, v);
            std::int32_t rr = r, cc = c;
            emit ACambiadoValorCombo(rr, cc);
        }
        Selecciona(fin, c);
    } catch (...) {
        error_menu("Tabla Menú Lista - Error nº ", std::current_exception());
    }
}

// ---- Table files ---------------------------------------------------------------

void Tabla0::Tablero_Grabar(const std::string& nombreFichero) {
    try {
        Reloj reloj;
        UltimaCol = Cols() - 1;
        UltimaFila = Rows() - 1;
        // The table is built in memory before the file is touched. Of the column formats only
        // entry 25 is handed over, and the two reading methods put it back in the same place.
        const std::string bytes = Bytes_Tabla(celdas_, Nombres_Lee(2), formatos_[25]);
        // A temporary beside the file, renamed over it: a failure never
        // leaves a half-written table, and no old tail survives.
        vlm::Guarda_Atomico(nombreFichero, {bytes});
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        caja("Error al guardar la Tabla de " + Nombres_Lee(2) + "\r\nError nº=" + std::to_string(e.numero) + "  " +
                 e.descripcion,
             msg::OK);
    }
}

void Tabla0::Tablero_Leer(const std::string& nombreFichero) {
    Copia_Guarda();
    Reloj reloj;
    // The file is read into locals first, so a failed read leaves the cells and formats in use as
    // they were. There is no handler here: the caller gets the exception, while Tabla_Lee_Menu
    // reports it.
    vlm::tabla::Celdas n;
    T_Tabla h;
    Lee_Bytes_Tabla(vlm::Lee_Fichero_Entero(nombreFichero), n, h);
    formatos_[25] = h.Formato25;
    n.numera();
    Pon_Celdas(std::move(n));
    reaplica_formatos();
}

void Tabla0::Tabla_Lee_Menu(const std::string& ruta) {
    Copia_Guarda();
    try {
        vlm::tabla::Celdas n;
        T_Tabla h;
        {
            Reloj reloj;
            Lee_Bytes_Tabla(vlm::Lee_Fichero_Entero(ruta), n, h);
        }
        const std::string sub = Nombres_Lee(2);
        // The file's title only has to begin with the table's name: for "Vigas", a title "Vigas
        // planta 1" is accepted. The check comes before any cell is replaced.
        if (h.Titulo.compare(0, sub.size(), sub) != 0) {
            caja("El fichero " + ruta + "\r\nno es " + sub, msg::OK);
            return;
        }
        formatos_[25] = h.Formato25;
        n.numera();
        Pon_Celdas(std::move(n));
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        caja("Error al leer la Tabla de " + Nombres_Lee(2) + "\r\nError nº=" + std::to_string(e.numero) + "  " +
                 e.descripcion,
             msg::OK);
    }
}

namespace {

// The grid's file dialog: its folder remembered under the host's title.
std::string dialogo_tabla(const std::string& app, const std::string& titulo, const std::string& ext, bool grabar) {
    const std::string a = app.empty() ? "Tabla" : app;
    std::string carpeta;
    // The remembered folder is a convenience: if the settings cannot be read, the dialog opens
    // without one.
    try {
        // The stored value is the full path of the last file, so its folder part is taken.
        carpeta = vlm::sis::Parte_Carpeta(
            vlm::platform::settings_get(a, "FicherosTabla", "Directorio y Nombre").value_or(""));
    } catch (...) {
    }
    vlm::Peticion_Fichero p;
    p.titulo = titulo;
    p.filtro = "Tabla (" + ext + ")|" + ext + "|Todos (*.*)|*.*";
    p.nombre = ext;
    p.carpeta = carpeta;
    p.grabar = grabar;
    const std::string r = vlm::Fichero_Elige(p);
    // An empty result means no file was chosen, and the remembered path is then kept. If saving
    // the setting fails, the user's choice is still returned.
    if (!r.empty()) {
        try {
            vlm::platform::settings_save(a, "FicherosTabla", "Directorio y Nombre", r);
        } catch (...) {
        }
    }
    return r;
}

}  // namespace

void Tabla0::Tabla_Guardar_Como_Menu() {
    // Nombres_Lee(1) gives the name the folder is remembered under, 2 the table's name for the
    // titles and 3 the file pattern, such as "*.Tb0".
    const std::string r =
        dialogo_tabla(Nombres_Lee(1), "Guardar Tabla de " + Nombres_Lee(2) + " como...", Nombres_Lee(3), true);
    if (!r.empty()) Tablero_Grabar(r);
}

void Tabla0::Tabla_Leer_Menu() {
    // UltimoFichero takes the answer even when the dialog is cancelled, and is empty then.
    UltimoFichero = dialogo_tabla(Nombres_Lee(1), "Abrir Tabla de " + Nombres_Lee(2) + "...", Nombres_Lee(3), false);
    if (!UltimoFichero.empty()) Tabla_Lee_Menu(UltimoFichero);
}

void Tabla0::Ficheros_en_menu(bool v) {
    for (const char* n : {"Mnu_Tabla_Leer", "Mnu_Tabla_Guardar_como", "mn_dd"}) Entrada(n)->setVisible(v);
}

// ---- Saved column formats ----------------------------------------------------

namespace {

std::optional<std::int16_t> numero_guardado(const std::string& s) {
    try {
        // A value that CInt rejects becomes nullopt, which tells the caller to leave the field as
        // it is.
        return vlm::CInt(s);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::int16_t> verdad_guardada(const std::string& s) {
    const std::string t = vlm::Trim(s);
    // Words in English and Spanish are both understood, and numbers too: "-1" gives Verdadero and
    // "0" gives Falso. Other text gives nullopt.
    if (t == "True" || t == "Verdadero") return Verdadero;
    if (t == "False" || t == "Falso") return Falso;
    if (auto n = numero_guardado(t)) return *n != 0 ? Verdadero : Falso;
    return std::nullopt;
}

}  // namespace

void Tabla0::Tablero_Lee_Formato_Win(const std::string& t_apli, const std::string& t_cap) {
    // The two names are kept so that Configuracion_Columnas can later save to the place read here.
    formato_apli_ = t_apli;
    formato_cap_ = t_cap;
    // A missing value and a failed read both give the default, so one bad key does not stop the
    // rest.
    auto lee = [&](const std::string& k, const std::string& def) {
        try {
            return vlm::platform::settings_get(t_apli, t_cap, k).value_or(def);
        } catch (...) {
            return def;
        }
    };
    const auto datos = verdad_guardada(lee("Datos", "False"));
    // "Datos" marks that formats were saved here before. Without it the formats in memory stay as
    // they are, and are only applied below.
    if (datos && *datos == Verdadero) {
        try {
            Nombres_Graba(3, lee("Extension", "*.Tb0"));
        } catch (...) {
        }
        for (int i = 0; i < kColumnas; ++i) {
            const std::string n = std::to_string(i);
            T_FormatoCol& f = formatos_[i];
            f.Nombre = lee("NombreN" + n, "Col " + n);
            // In spite of its key, "VisibleV" stores Invisible: "True" hides the column.
            // Tablero_Graba_Formato_Win writes it the same way, so the two must change together.
            if (auto v = verdad_guardada(lee("VisibleV" + n, "False"))) f.Invisible = *v;
            if (auto v = verdad_guardada(lee("BloqueaB" + n, "False"))) f.Bloquea = *v;
            // A missing key gives the default after the comma; a stored text that is not a number
            // leaves the field unchanged.
            if (auto v = numero_guardado(lee("FormatoF" + n, "4"))) f.Formato = *v;
            if (auto v = numero_guardado(lee("LongitudL" + n, "10"))) f.Longitud = *v;
            if (auto v = numero_guardado(lee("DecimalesD" + n, "3"))) f.Decimales = *v;
            if (auto v = numero_guardado(lee("AlineacA" + n, "0"))) f.Alineacion = *v;
            if (auto v = numero_guardado(lee("AccionC" + n, "0"))) f.Accion = *v;
        }
    }
    Tablero_establece_Formato();
}

void Tabla0::Tablero_Graba_Formato_Win(const std::string& t_apli, const std::string& t_cap) {
    std::vector<std::pair<std::string, std::string>> valores;
    // The pairs are gathered first and saved in one call. Their keys must match those that
    // Tablero_Lee_Formato_Win reads, column number included.
    auto graba = [&](std::string k, std::string v) { valores.emplace_back(std::move(k), std::move(v)); };
    auto b = [](std::int16_t v) { return std::string(v == Verdadero ? "True" : "False"); };
    graba("Datos", "True");
    graba("Extension", Nombres_Lee(3));
    for (int i = 0; i < kColumnas; ++i) {
        const std::string n = std::to_string(i);
        const T_FormatoCol& f = formatos_[i];
        graba("NombreN" + n, f.Nombre);
        graba("VisibleV" + n, b(f.Invisible));
        graba("BloqueaB" + n, b(f.Bloquea));
        graba("FormatoF" + n, std::to_string(f.Formato));
        graba("DecimalesD" + n, std::to_string(f.Decimales));
        graba("LongitudL" + n, std::to_string(f.Longitud));
        graba("AlineacA" + n, std::to_string(f.Alineacion));
        graba("AccionC" + n, std::to_string(f.Accion));
    }
    // A failed save is not reported; the formats in memory are not affected by it.
    try {
        vlm::platform::settings_save_all(t_apli, t_cap, valores);
    } catch (...) {
    }
}

// ---- Column configuration loop --------------------------------------------------

void Tabla0::Configuracion_Columnas() {
    // The window works on a copy, so closing it without accepting leaves formatos_ as it was.
    for (int i = 0; i < kColumnas; ++i) Formatos_Edicion[i] = formatos_[i];
    f_Editor ventana(this);
    // The window opens again after each accepted round, so the user sees the changes on the grid
    // and can go on; the loop ends when it closes without accepting.
    for (;;) {
        ventana.A_Caption(Nombres_Lee(2));
        ventana.A_Aplicacion(Nombres_Lee(1));
        // The number of the last column that has a format, column 0 not being counted: with Cols()
        // at 12 and formats for all of them it is 11.
        ventana.NumeroColumnas(static_cast<std::int16_t>(std::min(Cols(), kColumnas) - 1));
        ventana.Iniciar();
        ventana.exec();
        if (!Editor_Aceptado) break;
        if (Editor_Por_Defecto) {
            // The defaults go into the editing copy and follow the same path as an accepted edit,
            // so they are applied and saved too. The flag is cleared so that the next round does
            // not restore them again.
            for (int i = 0; i < kColumnas; ++i) Formatos_Edicion[i] = formatos_defecto_[i];
            Editor_Por_Defecto = false;
        }
        for (int i = 0; i < kColumnas; ++i) formatos_[i] = Formatos_Edicion[i];
        Tablero_establece_Formato();
        Editor_Tabl_graba();
        // Saved only if Tablero_Lee_Formato_Win was given an application name before; otherwise
        // the changes stay in memory.
        if (!formato_apli_.empty()) Tablero_Graba_Formato_Win(formato_apli_, formato_cap_);
    }
}
