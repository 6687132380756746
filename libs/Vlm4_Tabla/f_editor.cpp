/*
 * Edits column formats in a table where each row stands for one grid column. Yes/no and choice
 * cells change Formatos_Edicion at once, while names, widths and decimals stay as table text until
 * Aplicar copies them over. Iniciar must run before each showing, after the column count and
 * caption are set, since it reads both. Accepting and leaving both end in done, which stores the
 * window's place. The caller learns the outcome from Editor_Aceptado and Editor_Por_Defecto.
 */
#include "libs/Vlm4_Tabla/f_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <cmath>

#include "common/numero_escrito.h"
#include "common/texto.h"
#include "platform/settings/settings.h"
#include "libs/Vlm4_Tabla/tabla_comun.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::tabla {
// Entry 0 is the row-number column, driven by the check box; entries 1 to n_ are the rows of the
// editing table, so entry r is shown in table row r - 1.
T_FormatoCol Formatos_Edicion[kColumnas];
bool Editor_Aceptado = false;
// Reponer sets this together with Editor_Aceptado. Iniciar clears only Editor_Aceptado, so this
// flag keeps its value from one showing to the next until its reader resets it.
bool Editor_Por_Defecto = false;
}  // namespace vlm::tabla

using namespace vlm::tabla;

namespace {

// Same order as the Columna enum, which indexes the table's columns. The trailing spaces count
// when resizeColumnsToContents measures the headers, so they leave some air.
const char* const kCabeceras[7] = {"Nombre columna      ", "Visible  ", "Bloqueada   ", "Ancho  ", "Decimales  ",
                                   "Alineación  ", "Acción "};
// Indexed by Alineacion, 0 to 2; msfEditor_rellena_datos forces other values to 0 before indexing.
const char* const kAlineaciones[3] = {"Izquierda", "Centrado", "Derecha"};
// Indexed by Accion, 0 to 3, under the same rule.
const char* const kAcciones[4] = {"Off", "Repite", "Increm", "Decrem"};

// Halves to even, as the system rounds.
std::int16_t redondea(double v) { return static_cast<std::int16_t>(std::nearbyint(v)); }

}  // namespace

f_Editor::f_Editor(QWidget* padre) : QDialog(padre) {
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    msfEditor = new QTableWidget(this);
    msfEditor->setObjectName("msfEditor");
    msfEditor->setColumnCount(7);
    msfEditor->verticalHeader()->hide();
    msfEditor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfEditor->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int c = 0; c < 7; ++c) msfEditor->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kCabeceras[c])));
    // Key presses reach the table and mouse events its viewport, so eventFilter has to watch both.
    msfEditor->installEventFilter(this);
    msfEditor->viewport()->installEventFilter(this);
    // The signal counts rows from 0, while Casilla_Abre and Accion_Celda count from 1, hence r +
    // 1. Name, width and decimals open the text box; the other columns change value directly.
    connect(msfEditor, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        if (c <= cNombre || c == cAncho || c == cDecimales) {
            if (c >= 0 && r >= 0) Casilla_Abre(r + 1, c, msfEditor->item(r, c)->text(), true);
            return;
        }
        Accion_Celda(r + 1, c);
    });
    // A child of the viewport, because visualItemRect gives viewport coordinates and Casilla_Abre
    // uses them unchanged.
    Casilla = new QLineEdit(msfEditor->viewport());
    Casilla->setObjectName("Casilla");
    Casilla->setMaxLength(13);
    Casilla->setStyleSheet("QLineEdit { background: white; }");
    Casilla->hide();
    Casilla->installEventFilter(this);
    chkColumna0 = new QCheckBox("Ver número de fila", this);
    chkColumna0->setObjectName("chkColumna0");
    // This also fires when Iniciar changes the box by code; cargando_ then keeps Apply disabled.
    connect(chkColumna0, &QCheckBox::toggled, this, [this](bool v) {
        Formatos_Edicion[0].Invisible = v ? Falso : Verdadero;
        if (Formatos_Edicion[0].Longitud < 5) Formatos_Edicion[0].Longitud = 5;
        if (!cargando_) cambios_pendientes();
    });
    butAplicarCambios = new QPushButton("Aplicar Cambios", this);
    butAplicarCambios->setObjectName("butAplicarCambios");
    butAplicarCambios->setEnabled(false);
    // Buttons in a dialog are auto-default unless told otherwise, and Enter would then press one
    // of them.
    butAplicarCambios->setAutoDefault(false);
    connect(butAplicarCambios, &QPushButton::clicked, this, [this] { Aplicar(); });
    ButCancelar = new QPushButton("Salir", this);
    ButCancelar->setObjectName("ButCancelar");
    ButCancelar->setAutoDefault(false);
    connect(ButCancelar, &QPushButton::clicked, this, [this] { reject(); });
    labMensaje = new QLabel("Errores", this);
    labMensaje->setObjectName("labMensaje");
    labMensaje->hide();
    mn_raton = new QMenu("Opciones", this);
    QAction* a = mn_raton->addAction("Aplicar cambios");
    a->setObjectName("mn_editor_aplicar");
    connect(a, &QAction::triggered, this, [this] { Aplicar(); });
    a = mn_raton->addAction("Reponer valores originales");
    a->setObjectName("MN_editor_de_columnas_por_defecto");
    connect(a, &QAction::triggered, this, [this] { Reponer(); });
    a = mn_raton->addAction("Salir");
    a->setObjectName("mn_editor_salir");
    connect(a, &QAction::triggered, this, [this] { reject(); });
    VLM_NOMBRA_CONTROLES("f_Editor", chkColumna0, labMensaje);
}

std::string f_Editor::A_Aplicacion() {
    if (aplicacion_.empty()) aplicacion_ = "Tabla";
    return aplicacion_;
}
void f_Editor::A_Aplicacion(const std::string& v) { aplicacion_ = v.empty() ? "Tabla" : v; }
// An empty caption keeps the earlier one, whereas an empty application name falls back to "Tabla".
// Both form the key under which the window's place is stored.
void f_Editor::A_Caption(const std::string& v) {
    if (!v.empty()) caption_ = v;
}

// Resets the outcome and the saved-place mark, loads the check box, places the window and fills
// the table. Without clearing posicion_guardada_, a reused window would store its place only the
// first time.
void f_Editor::Iniciar() {
    Editor_Aceptado = false;
    posicion_guardada_ = false;
    butAplicarCambios->setEnabled(false);
    cargando_ = true;
    chkColumna0->setChecked(Formatos_Edicion[0].Invisible != Verdadero);
    // Setting the box acts like a click (without making Apply available).
    Formatos_Edicion[0].Invisible = chkColumna0->isChecked() ? Falso : Verdadero;
    // The row-number column is at least 5 wide, even when hidden: a stored 3 becomes 5. It is
    // repeated here because toggled is not emitted when the box already had the right state.
    if (Formatos_Edicion[0].Longitud < 5) Formatos_Edicion[0].Longitud = 5;
    cargando_ = false;
    // The stored place, kept on the screen that shows it now.
    auto lee = [&](const char* k, double def) {
        // A missing value and a failing settings store both give the default, so the window can
        // still open.
        try {
            auto v = vlm::platform::settings_get(A_Aplicacion(), caption_ + "Pos", k);
            return v ? S_Val(*v) : def;
        } catch (...) {
            return def;
        }
    };
    // Places are stored in twips, 1440 to the inch, so they hold across screen resolutions. At 96
    // dpi the default width of 5000 is about 333 pixels, which the 7500 minimum below raises to
    // about 500.
    const double tw = logicalDpiX() / 1440.0, th = logicalDpiY() / 1440.0;
    QRect g(static_cast<int>(lee("MainLeft", 500) * tw), static_cast<int>(lee("MainDaz", 500) * th),
            static_cast<int>(lee("MainWidth", 5000) * tw), static_cast<int>(lee("MainHeight", 3000) * th));
    g.setWidth(std::max(g.width(), static_cast<int>(7500 * tw)));
    g.setHeight(std::max(g.height(), static_cast<int>(2500 * th)));
    // The size is cut to the free area first, so that a window moved to the top left corner fits
    // whole. Only the primary screen is checked: a place with either corner outside it goes to
    // that corner.
    if (QScreen* s = QApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        g.setWidth(std::min(g.width(), a.width()));
        g.setHeight(std::min(g.height(), a.height()));
        if (!a.contains(g.topLeft()) || !a.contains(g.bottomRight())) g.moveTopLeft(a.topLeft());
    }
    // Sets the area without the frame, the same one geometry() returns in guarda_posicion, so the
    // window does not drift between showings.
    setGeometry(g);
    msfEditor_rellena_datos();
}

void f_Editor::showEvent(QShowEvent* e) {
    setWindowTitle(QString::fromStdString("Configuración de columnas:" + caption_));
    QDialog::showEvent(e);
}

// fila counts from 1 and col from 0. New table rows have no items, so the first write to a cell
// creates one.
void f_Editor::pon_texto(int fila, int col, const QString& t) {
    QTableWidgetItem* it = msfEditor->item(fila - 1, col);
    if (!it) {
        it = new QTableWidgetItem;
        msfEditor->setItem(fila - 1, col, it);
    }
    it->setText(t);
    it->setTextAlignment(col == cNombre ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
}

void f_Editor::msfEditor_rellena_datos() {
    msfEditor->setRowCount(std::max<int>(n_, 0));
    for (int r = 1; r <= n_ && r < kColumnas; ++r) {
        T_FormatoCol& f = Formatos_Edicion[r];
        // Both values index the name tables below, so an out-of-range one is set to 0 in the work
        // copy itself, not just on display.
        if (f.Alineacion < 0 || f.Alineacion > 2) f.Alineacion = 0;
        if (f.Accion < 0 || f.Accion > 3) f.Accion = 0;
        pon_texto(r, cNombre, QString::fromStdString(f.Nombre));
        pon_texto(r, cVisible, f.Invisible == Verdadero ? "No" : "Si");
        pon_texto(r, cBloqueada, f.Bloquea == Verdadero ? "Si" : "No");
        pon_texto(r, cAncho, QString::number(f.Longitud));
        // The "-" marks a column whose format is not real; Aplicar looks for it and leaves those
        // decimals alone.
        pon_texto(r, cDecimales, es_real(f.Formato) ? QString::number(f.Decimales) : QString("-"));
        pon_texto(r, cAlineacion, QString::fromUtf8(kAlineaciones[f.Alineacion]));
        pon_texto(r, cAccion, QString::fromUtf8(kAcciones[f.Accion]));
    }
    msfEditor->resizeColumnsToContents();
    // Starting on a current cell lets the keyboard work at once, as eventFilter needs a current
    // row to open or change anything.
    if (n_ >= 1) msfEditor->setCurrentCell(0, cNombre);
}

void f_Editor::cambios_pendientes() { butAplicarCambios->setEnabled(true); }

// Changes one choice cell, in both the work copy and the table. Text columns fall to the default
// branch and return without enabling Apply.
void f_Editor::Accion_Celda(int r, int c) {
    if (r < 1 || r > n_ || r >= kColumnas) return;
    T_FormatoCol& f = Formatos_Edicion[r];
    switch (c) {
        case cVisible:
            if (f.Invisible == Verdadero) {
                f.Invisible = Falso;
            } else {
                // At least one data column has to stay visible. With three columns and 2 and 3
                // already hidden, hiding 1 finds no other and is refused before
                // cambios_pendientes. The row-number column does not count, as the search starts
                // at 1.
                bool otra = false;
                for (int k = 1; k <= n_ && k < kColumnas; ++k)
                    if (k != r && Formatos_Edicion[k].Invisible == Falso) otra = true;
                if (!otra) {
                    QApplication::beep();
                    labMensaje->setText("Tiene que haber una columna visible");
                    labMensaje->adjustSize();
                    labMensaje->show();
                    return;
                }
                f.Invisible = Verdadero;
            }
            pon_texto(r, c, f.Invisible == Verdadero ? "No" : "Si");
            break;
        case cBloqueada:
            f.Bloquea = f.Bloquea == Verdadero ? Falso : Verdadero;
            pon_texto(r, c, f.Bloquea == Verdadero ? "Si" : "No");
            break;
        case cAlineacion:
            // Steps through the three values in a ring: from 2 (Derecha) the next would be 3, so
            // it returns to 0 (Izquierda).
            f.Alineacion = static_cast<std::int16_t>(f.Alineacion + 1 > 2 ? 0 : f.Alineacion + 1);
            pon_texto(r, c, QString::fromUtf8(kAlineaciones[f.Alineacion]));
            break;
        case cAccion:
            f.Accion = static_cast<std::int16_t>(f.Accion + 1 > 3 ? 0 : f.Accion + 1);
            pon_texto(r, c, QString::fromUtf8(kAcciones[f.Accion]));
            break;
        default:
            return;
    }
    cambios_pendientes();
}

// Lays the text box over a cell and remembers which one, since Casilla_Acepta runs later, on
// Enter, on loss of focus or from Aplicar, and takes no arguments.
void f_Editor::Casilla_Abre(int fila, int col, const QString& texto, bool selecciona) {
    if (fila < 1 || col < 0 || col > cAccion) return;
    casilla_fila_ = fila;
    casilla_col_ = col;
    Casilla->setGeometry(msfEditor->visualItemRect(msfEditor->item(fila - 1, col)));
    Casilla->setText(texto);
    Casilla->show();
    Casilla->setFocus();
    // A double click selects the old text so that typing replaces it. From the keyboard the cursor
    // goes to the end, so a box opened by typing 5 becomes 57 when 7 follows.
    if (selecciona) Casilla->selectAll();
    else Casilla->setCursorPosition(static_cast<int>(texto.size()));
}

// Checks the typed text and puts it in the table, not yet in Formatos_Edicion. The box is hidden
// before any message: if it lost the focus while visible, eventFilter would call this method
// again.
void f_Editor::Casilla_Acepta() {
    const int r = casilla_fila_, c = casilla_col_;
    const QString t = Casilla->text();
    Casilla->hide();
    // Row 0 means that no cell has been opened yet. An empty text leaves the cell as it was, so a
    // name cannot be blanked here.
    if (r == 0 || t.isEmpty() || r > msfEditor->rowCount()) return;
    const QString actual = msfEditor->item(r - 1, c)->text();
    if (t == actual) return;
    // A width or a count of decimals is read whole: "12abc" is no 12.
    const auto n = vlm::Numero_Escrito(t.toStdString());
    if (c != cNombre && !n) {
        caja("El valor < " + t.toStdString() + " > de la fila " + std::to_string(r) + " no es un número", vlm::platform::msg::Exclamation);
        return;
    }
    const double v = n.value_or(0);
    // Width must lie strictly between 0 and 500, and decimals from 0 to below 11. A width of 499
    // is taken; 500 is dropped without a message and the old text stays.
    bool vale = false;
    if (c == cNombre) vale = true;
    else if (c == cAncho) vale = v > 0 && v < 500;
    else if (c == cDecimales) vale = v >= 0 && v < 11;
    if (!vale) return;
    pon_texto(r, c, t);
    cambios_pendientes();
}

void f_Editor::Aplicar() {
    // Stores a value still being typed, which the copy below would otherwise miss because it reads
    // only the table.
    if (Casilla->isVisible()) Casilla_Acepta();
    for (int r = 1; r <= n_ && r < kColumnas; ++r) {
        T_FormatoCol& f = Formatos_Edicion[r];
        f.Nombre = msfEditor->item(r - 1, cNombre)->text().toStdString();
        // Ties go to the even number: a width of 62.5 becomes 62 and 63.5 becomes 64.
        f.Longitud = redondea(S_Val(msfEditor->item(r - 1, cAncho)->text().toStdString()));
        const QString d = msfEditor->item(r - 1, cDecimales)->text();
        // A real column may be set to 0 decimals; "-" (not a real column) keeps them.
        if (d != "-" && es_real(f.Formato)) {
            const double v = S_Val(d.toStdString());
            if (v >= 0) f.Decimales = redondea(v);
        }
    }
    Editor_Aceptado = true;
    accept();
}

// Closes without copying the table's texts; the two flags tell the caller that defaults were asked
// for.
void f_Editor::Reponer() {
    Editor_Por_Defecto = true;
    Editor_Aceptado = true;
    accept();
}

// Runs once per Iniciar, however often done is called. It inverts the conversion in Iniciar: at 96
// dpi the factor is 15, so x = 100 is stored as 1500.
void f_Editor::guarda_posicion() {
    if (posicion_guardada_) return;
    posicion_guardada_ = true;
    const double tw = 1440.0 / logicalDpiX(), th = 1440.0 / logicalDpiY();
    const QRect g = geometry();
    auto graba = [&](const char* k, double v) {
        // A failed save is ignored, so it cannot stop the window from closing.
        try {
            vlm::platform::settings_save(A_Aplicacion(), caption_ + "Pos", k, std::to_string(static_cast<long>(std::lround(v))));
        } catch (...) {
        }
    };
    graba("MainLeft", g.x() * tw);
    graba("MainDaz", g.y() * th);
    graba("MainWidth", g.width() * tw);
    graba("MainHeight", g.height() * th);
}

// accept, reject and the title bar's close button all pass through here, so one override covers
// each way out.
void f_Editor::done(int r) {
    guarda_posicion();
    QDialog::done(r);
}

void f_Editor::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int w = width(), h = height();
    const int bh = butAplicarCambios->sizeHint().height(), bw = butAplicarCambios->sizeHint().width();
    // Leaves a strip of 1.2 button heights at the bottom. With a height of 200 and buttons 25
    // high, the table gets 170 and the buttons start at 173.
    msfEditor->setGeometry(0, 0, w, std::max(0, h - static_cast<int>(1.2 * bh)));
    butAplicarCambios->setGeometry(w - static_cast<int>(1.1 * bw), h - static_cast<int>(1.1 * bh), bw, bh);
    const int sw = ButCancelar->sizeHint().width();
    // Measured from the Apply button's new x, so that button must be placed first.
    ButCancelar->setGeometry(butAplicarCambios->x() - static_cast<int>(1.1 * sw), butAplicarCambios->y(), sw, bh);
    chkColumna0->adjustSize();
    chkColumna0->move(1, h - static_cast<int>(1.1 * chkColumna0->height()));
    // The refusal text shows beside the check box, where the user looks.
    labMensaje->move(chkColumna0->width() + 10, h - static_cast<int>(1.1 * chkColumna0->height()));
}

// Returning true swallows the event; false passes it on to the watched widget.
bool f_Editor::eventFilter(QObject* o, QEvent* e) {
    if (o == Casilla) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Casilla_Acepta();
                msfEditor->setFocus();
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                // Hidden before the focus moves, since losing it while visible would store the
                // text. Swallowing Escape also keeps it from closing the whole dialog.
                Casilla->hide();
                msfEditor->setFocus();
                return true;
            }
            if ((casilla_col_ == cAncho || casilla_col_ == cDecimales) && !k->text().isEmpty()) {
                const QChar ch = k->text().at(0);
                // Lets through the digits 0 to 9, backspace (8) and characters above 255, which
                // Casilla_Acepta then judges. Keys without text, such as the arrows, never get
                // this far.
                if (!(ch.isDigit() && ch.unicode() < 128) && ch.unicode() != 8 && ch.unicode() <= 255) return true;
            }
        } else if (e->type() == QEvent::FocusOut && Casilla->isVisible()) {
            // Leaving the box by clicking elsewhere stores the text just as Enter does.
            Casilla_Acepta();
        }
        return false;
    }
    if (o == msfEditor && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // With no current cell currentRow is -1, which makes r 0 and is caught by the r < 1 and r
        // >= 1 tests.
        const int r = msfEditor->currentRow() + 1, c = msfEditor->currentColumn();
        const bool texto = c == cNombre || c == cAncho || c == cDecimales;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_F2 || k->key() == Qt::Key_Space) {
            if (r < 1) return true;
            if (texto) Casilla_Abre(r, c, msfEditor->item(r - 1, c)->text(), false);
            else Accion_Celda(r, c);
            return true;
        }
        const QString t = k->text();
        if (!t.isEmpty() && r >= 1) {
            const char16_t ch = t.at(0).unicode();
            // Swallowed in the two numeric columns; in the others the table gets them, and no text
            // box opens.
            if (ch == '+' || ch == '-' || ch == '.') return c == cAncho || c == cDecimales;
            if (ch >= '!' && ch <= 127) {
                // The typed character becomes the box's whole text, replacing the old value. Other
                // printable keys are swallowed, so the table does not use them to search for a
                // row.
                if (c == cNombre || ((c == cAncho || c == cDecimales) && ch >= '0' && ch <= '9'))
                    Casilla_Abre(r, c, t.left(1), false);
                return true;
            }
        }
        return false;
    }
    if (msfEditor && o == msfEditor->viewport() &&
        (e->type() == QEvent::MouseButtonRelease) && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        mn_raton->popup(QCursor::pos());
        return true;
    }
    return QDialog::eventFilter(o, e);
}
