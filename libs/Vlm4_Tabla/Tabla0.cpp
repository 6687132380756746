/*
 * Implements a grid control on Qt: a QTableView over an in-memory cell store, with a toolbar,
 * context menus, two in-place editors and a format per column. The store counts from 0, row 0
 * being the column headings and column 0 the row labels, while the model shows just the body, so
 * store cell (r, c) is model index (r - 1, c - 1). Methods write to the store first and then have
 * the model emit the signals that make the view read it again. The selection is held in four
 * fields that both the program's calls and the view's signals may change, with a flag to stop one
 * echoing the other. Column formats are plain data until Tablero_establece_Formato turns them into
 * widths, headings and normalised texts.
 */
#include "libs/Vlm4_Tabla/Tabla0.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <map>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "libs/Vlm4_MWheel1/MWheel0.h"
#include "libs/Vlm4_Tabla/f_editor.h"
#include "libs/Vlm4_Tabla/hoja_tabla.h"
#include "libs/Vlm4_Tabla/modelo_tablero.h"
#include "libs/Vlm4_Tabla/tabla_comun.h"
#include "libs/Vlm4_Tabla/tablon.h"
#include "libs/Vlm4_Sis/c_color.h"
#include "libs/Vlm4_Sis/f_archivo.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "platform/clipboard/portapapeles.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"
#include "platform/shell/shell.h"

using namespace vlm::tabla;
namespace msg = vlm::platform::msg;

namespace {

// Colours are packed with red in the low byte, then green, then blue: 255 is pure red and 65280
// (255 * 256) pure green.
QColor qcolor(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// Inverse of qcolor: red 1, green 2, blue 3 gives 1 + 512 + 196608 = 197121. The alpha of the
// QColor is dropped.
std::int32_t pantalla(const QColor& q) { return q.red() + 256 * q.green() + 65536 * q.blue(); }

std::string utf8(const QString& s) { return s.toStdString(); }

// Format flags are 16-bit numbers, and just the exact value Verdadero counts as set; another
// non-zero number reads as false.
bool verdad(std::int16_t v) { return v == Verdadero; }

}  // namespace

// ---- Model -----------------------------------------------------------------

namespace vlm::tabla {

// The heading row is left out, so a store of 4 rows shows 3. The max turns an empty store's -1
// into 0, and a valid parent gives 0 because table cells have no children.
int Modelo_Tablero::rowCount(const QModelIndex& p) const {
    return p.isValid() ? 0 : std::max(0, t_.celdas_.filas() - 1);
}
// Same rule as rowCount, with the label column left out.
int Modelo_Tablero::columnCount(const QModelIndex& p) const {
    return p.isValid() ? 0 : std::max(0, t_.celdas_.columnas() - 1);
}

// Answers the view from the store, after moving the index by one in both directions. A role not
// handled here gives an empty QVariant, which lets the view use its own default.
QVariant Modelo_Tablero::data(const QModelIndex& i, int role) const {
    const std::int32_t r = i.row() + 1, c = i.column() + 1;
    if (!t_.celdas_.dentro(r, c)) return {};
    switch (role) {
        case Qt::DisplayRole:
            return qs(t_.celdas_.texto(r, c));
        case Qt::TextAlignmentRole: {
            // The format table has kColumnas entries, so a column past it must not index it and is
            // aligned left. Code 1 is centre and 2 right; other values fall back to left.
            const std::int16_t a = c < kColumnas ? t_.formatos_[c].Alineacion : 0;
            const Qt::Alignment h = a == 1 ? Qt::AlignHCenter : a == 2 ? Qt::AlignRight : Qt::AlignLeft;
            return QVariant::fromValue(h | Qt::AlignVCenter);
        }
        case Qt::ForegroundRole: {
            const auto e = t_.celdas_.estilo(r, c);
            // A negative stored colour means that none was set, and the view's palette then
            // applies. 0 cannot serve for that, being black.
            return e.texto >= 0 ? QVariant(qcolor(e.texto)) : QVariant();
        }
        case Qt::BackgroundRole: {
            const auto e = t_.celdas_.estilo(r, c);
            return e.fondo >= 0 ? QVariant(qcolor(e.fondo)) : QVariant();
        }
        case Qt::DecorationRole: {
            if (imagenes.empty()) return {};
            // Pictures are keyed by row * 64 + column, so row 3, column 5 is 197. The key is
            // unique while columns stay below 64, and A_Pon_Imagen must build it the same way.
            auto it = imagenes.find(static_cast<std::int64_t>(r) * 64 + c);
            // As an icon: drawn at the view's icon size, inside the row
            // whatever the picture's own size.
            return it == imagenes.end() ? QVariant() : QVariant(QIcon(it->second));
        }
        default:
            return {};
    }
}

// Horizontal section s is store cell (0, s + 1) and vertical section s is (s + 1, 0), so headings
// and row labels are read from the same store as the body.
QVariant Modelo_Tablero::headerData(int s, Qt::Orientation o, int role) const {
    const std::int32_t r = o == Qt::Horizontal ? 0 : s + 1;
    const std::int32_t c = o == Qt::Horizontal ? s + 1 : 0;
    if (!t_.celdas_.dentro(r, c)) return {};
    if (role == Qt::DisplayRole) return qs(t_.celdas_.texto(r, c));
    // A locked column is told apart by a grey heading; the row labels get no such mark.
    if (role == Qt::BackgroundRole && o == Qt::Horizontal && c < kColumnas && verdad(t_.formatos_[c].Bloquea))
        return QColor(0xE0, 0xE0, 0xE0);
    return {};
}

// Takes store coordinates and picks the signal for the part of the view that shows the cell:
// column heading, row label or body. To be called after the store was written, since the view
// reads the cell again in answer.
void Modelo_Tablero::celda_cambiada(std::int32_t r, std::int32_t c) {
    // The corner cell belongs to no header section. Signalling section 0 reaches the slot in
    // crea_controles that listens to headerDataChanged and copies cell (0, 0) to the corner label.
    if (r == 0 && c == 0 && columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, 0);  // the corner
    else if (r == 0 && c >= 1) emit headerDataChanged(Qt::Horizontal, c - 1, c - 1);
    else if (c == 0 && r >= 1) emit headerDataChanged(Qt::Vertical, r - 1, r - 1);
    else if (r >= 1 && c >= 1) emit dataChanged(index(r - 1, c - 1), index(r - 1, c - 1));
}

// For bulk changes written straight to the store. It announces new contents, not a new size: rows
// or columns added or removed need the begin and end calls of the model. The tests keep an empty
// table from signalling a range that ends at -1.
void Modelo_Tablero::todo_cambiado() {
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

}  // namespace vlm::tabla

// ---- Start-up --------------------------------------------------------------

Tabla0::Tabla0(QWidget* parent) : QWidget(parent), celdas_(4, 5) {
    // Must exist before crea_controles, which hands it to the view.
    modelo_ = std::make_unique<Modelo_Tablero>(*this);
    // By default a menu runs at the mouse pointer and gives the chosen action, or null when it is
    // dismissed. Being a stored function, it can be replaced, and elige will then use the
    // replacement.
    Elige_Menu = [](QMenu* m) { return m->exec(QCursor::pos()); };
    crea_controles();
    crea_menus();
    // A failure from here on is shown in a message box and does not leave the constructor, so the
    // control still comes into being with its widgets and menus built above.
    try {
        Nombres_Graba(3, "*.tb0");
        Nombres_Graba(4, "SI");
        labNumeroFilas->setVisible(true);
        UltimaCol = celdas_.columnas() - 1;
        Numera_Filas();
        Selecciona(1, 1);
        Tablero_establece_Formato();
        // The viewport is given rather than the view, because a Qt scroll area gets its wheel
        // events there.
        MWheel1->setHWndCapture1(Tablero->viewport());
        MWheel1->EnableWheel1();
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        caja("Error nª" + e.descripcion + "\r\n hay un error en Tabla.Ocx ... ", msg::Critical, e.fuente);
    }
    // Starting size in twips, 1440 to the inch: at 96 dpi it is 266 by 133 pixels.
    resize(4000 * logicalDpiX() / 1440, 2000 * logicalDpiY() / 1440);
}

Tabla0::~Tabla0() {
    // The view must not outlive the model it shows, and its dying events
    // must not reach the control's handlers.
    for (QObject* o : {static_cast<QObject*>(Tablero), static_cast<QObject*>(Tablero->viewport()),
                       static_cast<QObject*>(Casilla), static_cast<QObject*>(cobLista)})
        o->removeEventFilter(this);
    // These signals end in lee_seleccion_de_vista, which uses Tablero and emits SelChange; neither
    // may happen while the view is being taken down.
    disconnect(Tablero->selectionModel(), nullptr, this, nullptr);
    // Left to Qt, this child would be deleted in the QWidget destructor, after the members and so
    // after modelo_. Casilla and cobLista are children of its viewport and go with it, so their
    // pointers may not be used from here on.
    delete Tablero;
    // Null is what sincroniza_vista_seleccion tests before it touches the view.
    Tablero = nullptr;
}

// Builds the child widgets and connects them. It runs before crea_menus, which adds its actions to
// Tablero, and before any call that sets the selection or the formats.
void Tabla0::crea_controles() {
    setFont(QFont("Arial", 8));
    Tablero = new QTableView(this);
    Tablero->setObjectName("Tablero");
    Tablero->setModel(modelo_.get());
    Tablero->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Qt's own cell editing is off: texts are edited in Casilla and lists in cobLista, both placed
    // over the cell.
    Tablero->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With scrolling by item the scroll bar's value is a row index, which DazRow and A_RowDaz
    // depend on. Scrolling by pixel would break both.
    Tablero->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    Tablero->setWordWrap(false);
    // Fixed row heights: the view then never measures a million rows.
    Tablero->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Tablero->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The user may drag the column widths; Editor_Tabl_graba reads them back into the formats.
    Tablero->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Tablero->horizontalHeader()->setHighlightSections(false);
    Tablero->setStyleSheet("QTableView { selection-background-color: #0000FF; }");
    Tablero->installEventFilter(this);
    Tablero->viewport()->installEventFilter(this);
    // The corner above the row labels shows cell (0, 0), their heading; a
    // click still goes to the corner button beneath (select all).
    if (auto* boton = Tablero->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        esquina = new QLabel(boton);
        esquina->setObjectName("esquina");
        esquina->setAttribute(Qt::WA_TransparentForMouseEvents);
        esquina->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        esquina->setContentsMargins(3, 0, 0, 0);
        boton_esquina_ = boton;
        boton->installEventFilter(this);
    }
    // Copies cell (0, 0) to the corner label and widens the row labels when that text would not
    // fit. A width of 0 means the labels are hidden and is left alone, otherwise a hidden column
    // would come back.
    auto pon_esquina = [this] {
        if (!esquina) return;
        esquina->setText(celdas_.dentro(0, 0) ? qs(celdas_.texto(0, 0)) : QString());
        QHeaderView* filas = Tablero->verticalHeader();
        if (filas->width() > 0 && filas->width() < ancho_esquina()) filas->setFixedWidth(ancho_esquina());
    };
    connect(modelo_.get(), &QAbstractItemModel::headerDataChanged, this, pon_esquina);
    connect(modelo_.get(), &QAbstractItemModel::modelReset, this, pon_esquina);
    // Two signals are needed, since the current cell and the selected range can change one without
    // the other. When both fire for one move, the second finds the fields already equal and stops
    // there.
    connect(Tablero->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { lee_seleccion_de_vista(); });
    connect(Tablero->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { lee_seleccion_de_vista(); });
    connect(modelo_.get(), &QAbstractItemModel::modelReset, this, [this] {
        // A reset gives the view a new selection model state; keep ours.
        sincroniza_vista_seleccion();
    });
    // The + 1 turns model indexes into store coordinates, which the handlers expect.
    connect(Tablero, &QTableView::clicked, this, [this](const QModelIndex& i) { clic_tablero(i.row() + 1, i.column() + 1); });
    connect(Tablero, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { doble_clic_tablero(i.row() + 1, i.column() + 1); });
    // On scrolling, the text editor follows its cell, while an open list is stored and closed.
    // casilla_fila_ and casilla_col_ are store coordinates, hence the - 1.
    auto mueve_editores = [this] {
        if (Casilla->isVisible()) {
            const QRect q = Tablero->visualRect(modelo_->index(casilla_fila_ - 1, casilla_col_ - 1));
            Casilla->move(q.topLeft());
        }
        if (cobLista->isVisible()) {
            Graba_Lista();
            oculta_editor(*cobLista, *Tablero);
        }
    };
    connect(Tablero->verticalScrollBar(), &QScrollBar::valueChanged, this, mueve_editores);
    connect(Tablero->horizontalScrollBar(), &QScrollBar::valueChanged, this, mueve_editores);

    const QFont sans("Sans Serif", 8);
    // Both editors are children of the viewport, so the rectangles of visualRect can be used as
    // they are and an editor is clipped at the headings.
    Casilla = new QLineEdit(Tablero->viewport());
    Casilla->setObjectName("Casilla");
    Casilla->setFont(sans);
    Casilla->setStyleSheet("QLineEdit { background: white; }");
    oculta_editor(*Casilla, *Tablero);
    Casilla->installEventFilter(this);
    cobLista = new QComboBox(Tablero->viewport());
    cobLista->setObjectName("cobLista");
    cobLista->setFont(sans);
    cobLista->setEditable(false);
    cobLista->hide();
    cobLista->installEventFilter(this);
    // QComboBox sends activated for a choice by the user, not for changes made by code, so filling
    // the list stores nothing. The visibility test drops a choice that arrives once the list has
    // been closed and stored.
    connect(cobLista, &QComboBox::activated, this, [this] {
        if (!cobLista->isVisible()) return;
        Graba_Lista();
        oculta_editor(*cobLista, *Tablero);
        Tablero->setFocus();
    });

    labNumeroFilas = new QLabel(this);
    labNumeroFilas->setObjectName("labNumeroFilas");
    labNumeroFilas->setFont(sans);
    labMensaje = new QLabel("Errores", this);
    labMensaje->setObjectName("labMensaje");
    labMensaje->setFont(sans);
    labMensaje->hide();

    toolBar = new QToolBar(this);
    toolBar->setObjectName("toolBar");
    toolBar->setIconSize(QSize(16, 16));
    struct B {
        const char* clave;
        const char* texto;
        const char* consejo;
    };
    // The key becomes the action's object name, which Boton searches for, and is also what the
    // handler below compares. Changing a key means changing it in both uses.
    static const B botones[] = {{"e1", "", ""},
                                {"pr1", "", ""},
                                {"p1", "", ""},
                                {"c1", "", ""},
                                {"Copiar", "Copiar", "Copiar todo"},
                                {"Pegar", "Pegar", "Pegar"},
                                {"Excel", "Excel", "Copiar en Excel"},
                                {"Propiedades", "Opciones", "Opciones"},
                                {"Avance", "→", "Tipo de avance al introducir datos"}};
    for (const B& b : botones) {
        QAction* a = toolBar->addAction(QString::fromUtf8(b.texto));
        a->setObjectName(b.clave);
        a->setToolTip(QString::fromUtf8(b.consejo));
        const std::string clave = b.clave;
        connect(a, &QAction::triggered, this, [this, clave] {
            if (clave == "Avance") Avance_Conmuta();
            else if (clave == "Copiar") Copiar_Todo_Portapapeles();
            else if (clave == "Pegar") Pegar_Portapapeles();
            else if (clave == "Excel") Copiar_todo_Excel();
            else if (clave == "Propiedades") Muestra_Menu_Raton(false);
            // The grid takes the focus back after a button, because the menu shortcuts work just
            // while the grid or one of its children has it.
            Tablero->setFocus();
        });
    }
    // These four stay hidden until A_Edicion_Columnas_Off shows them, or A_Especial_puntos_ON for
    // p1.
    for (const char* k : {"e1", "pr1", "p1", "c1"}) ver_boton(k, false);

    MWheel1 = new MWheel0(this);
    MWheel1->setObjectName("MWheel1");
    MWheel1->hide();
    // Of the four values of the signal just the wheel's movement is passed on to rueda.
    connect(MWheel1, &MWheel0::WheelScroll1, this, [this](int, int zDelta, float, float) { rueda(zDelta); });
}

// Builds the menus and their handlers. The object names are the keys by which Entrada finds an
// entry, so renaming one here breaks the callers that ask for it.
void Tabla0::crea_menus() {
    auto entrada = [](QMenu* m, const char* nombre, const QString& texto, const QKeySequence& atajo = {}) {
        QAction* a = m->addAction(texto);
        a->setObjectName(nombre);
        if (!atajo.isEmpty()) a->setShortcut(atajo);
        return a;
    };
    auto separador = [](QMenu* m, const char* nombre) {
        QAction* a = m->addSeparator();
        a->setObjectName(nombre);
        return a;
    };
    mn_raton = new QMenu("raton", this);
    mn_raton->setObjectName("mn_raton");
    // Starts hidden and disabled; Qt ignores the shortcut of a disabled action, so Ctrl+Z does
    // nothing in that state.
    QAction* a = entrada(mn_raton, "mn_Deshacer", "&Deshacer", QKeySequence("Ctrl+Z"));
    a->setVisible(false);
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, [this] { Copia_Deshace(); });
    a = entrada(mn_raton, "mn_Rehacer", "Reh&acer");
    a->setVisible(false);
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, [this] { Copia_Rehace(); });
    separador(mn_raton, "ffg")->setVisible(false);
    connect(entrada(mn_raton, "mn_cortar", "Cortar", QKeySequence("Ctrl+X")), &QAction::triggered, this, [this] { Cortar(); });
    connect(entrada(mn_raton, "mn_copiar", "Copiar", QKeySequence("Ctrl+C")), &QAction::triggered, this,
            [this] { Copiar_Seleccion(); });
    a = entrada(mn_raton, "mn_Pegar", "Pegar", QKeySequence("Ctrl+V"));
    // While the entry is disabled its Ctrl+V is dead too.
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, [this] { Pegar_Portapapeles(); });
    mn_especiales = mn_raton->addMenu("Especiales");
    mn_especiales->setObjectName("mn_especiales");
    connect(entrada(mn_especiales, "mn_copiar_todo_y_cabezera", "Copiar todo con cabezera"), &QAction::triggered, this,
            [this] { Copiar_Todo_con_Cabecera(); });
    connect(entrada(mn_especiales, "mn_copiar_pXc", QString::fromUtf8("Copiar y cambiar \".\" por \",\"")),
            &QAction::triggered, this, [this] { Copiar_Seleccion(); });
    connect(entrada(mn_especiales, "mn_pegar_cXp", QString::fromUtf8("Pegar y cambiar \",\" por \".\"")),
            &QAction::triggered, this, [this] { Pegar_Portapapeles(); });
    a = entrada(mn_especiales, "mn_pegar_al_final", "Pegar al final");
    a->setEnabled(false);
    connect(a, &QAction::triggered, this, [this] { Pegar_al_Final(); });
    separador(mn_raton, "sss");
    connect(entrada(mn_raton, "mn_insertar_filas", "Insertar Filas", QKeySequence("Ctrl+I")), &QAction::triggered, this,
            [this] { Insertar_Filas(); });
    connect(entrada(mn_raton, "mn_eliminar_filas", "Eliminar Filas", QKeySequence("Ctrl+M")), &QAction::triggered, this,
            [this] { Eliminar_Filas(); });
    connect(entrada(mn_raton, "mn_añadir_filas", QString::fromUtf8("Añadir Filas"), QKeySequence("Ctrl+N")),
            &QAction::triggered, this, [this] { Añadir_Filas(); });
    connect(entrada(mn_raton, "mn_eliminar_vacias", "Eliminar Filas vacias"), &QAction::triggered, this,
            [this] { Eliminar_Filas_Vacias(); });
    // Delete is the grid's own key (off with the mouse menu, and a cell's
    // editor keeps it): the entry shows it, written by Qt in the user's
    // language, but only the open menu takes it.
    QAction* borrar = entrada(mn_raton, "mn_borrar_seleccion", "Borrar seleccion", QKeySequence(QKeySequence::Delete));
    connect(borrar, &QAction::triggered, this, [this] { Borrar_Seleccion(); });
    separador(mn_raton, "mn_dd");
    connect(entrada(mn_raton, "Mnu_Tabla_Leer", "Abrir ...", QKeySequence("Ctrl+A")), &QAction::triggered, this,
            [this] { Tabla_Leer_Menu(); });
    connect(entrada(mn_raton, "Mnu_Tabla_Guardar_como", "Guardar como..."), &QAction::triggered, this,
            [this] { Tabla_Guardar_Como_Menu(); });
    separador(mn_raton, "nnj");
    a = entrada(mn_raton, "MN_avance_horizontal", "Avance Horizontal", QKeySequence("Ctrl+H"));
    a->setCheckable(true);
    a->setChecked(true);
    connect(a, &QAction::triggered, this, [this, a] {
        // The click already flipped the mark; the toggle wants the old state.
        a->setChecked(!a->isChecked());
        Avance_Conmuta();
    });
    a = entrada(mn_raton, "MN_editor_de_columnas", QString::fromUtf8("Configuración..."), QKeySequence("Ctrl+E"));
    a->setCheckable(true);
    a->setChecked(false);
    connect(a, &QAction::triggered, this, [this, a] {
        // The click has just ticked this checkable entry; the tick is taken off before the dialog
        // opens, so the entry behaves as a plain command.
        a->setChecked(false);
        Configuracion_Columnas();
    });
    separador(mn_raton, "ff");
    connect(entrada(mn_raton, "mn_salir", "Salir"), &QAction::triggered, this, [this] { emit Salir(); });

    Mn_Especial_puntos = new QMenu("Especial_puntos", this);
    Mn_Especial_puntos->setObjectName("Mn_Especial_puntos");
    entrada(Mn_Especial_puntos, "mn_Especial_puntos_Añadir", QString::fromUtf8("Añadir punto"))->setVisible(false);
    connect(entrada(Mn_Especial_puntos, "mn_Especial_puntos_Copia", QString::fromUtf8("Copia selección")),
            &QAction::triggered, this, [this] { Copiar_Seleccion(); });
    a = entrada(Mn_Especial_puntos, "mn_Especial_puntos_Avance", "Avance horizontal");
    a->setCheckable(true);
    a->setChecked(true);
    connect(a, &QAction::triggered, this, [this, a] {
        Avance_Conmuta();
        // This menu keeps a mark of its own. It is set from the resulting state and not from the
        // click, so it agrees with Avance_Horizontal() whatever the toggle did.
        a->setChecked(Avance_Horizontal());
    });
    separador(Mn_Especial_puntos, "mn_Especial_puntos_");
    connect(entrada(Mn_Especial_puntos, "mn_Especial_puntos_columnas", QString::fromUtf8("Configuración...")),
            &QAction::triggered, this, [this] { Configuracion_Columnas(); });

    mn_raton3 = new QMenu("raton3", this);
    mn_raton3->setObjectName("mn_raton3");
    // It has no handler: choosing it just closes the menu.
    entrada(mn_raton3, "mn_cancelar1", "Cancelar");
    connect(entrada(mn_raton3, "mn_copiar1", "Copiar"), &QAction::triggered, this, [this] { Copiar_Seleccion(); });
    connect(entrada(mn_raton3, "mn_Pegar2", "Pegar"), &QAction::triggered, this, [this] { Pegar_Portapapeles(); });

    // Created without entries. Entrada searches it as well, so entries added to it can be found by
    // name.
    mn_cambio = new QMenu("Cambio", this);
    mn_cambio->setObjectName("mn_cambio");

    // The entries' shortcuts work while the grid has the focus.
    for (QAction* x : mn_raton->actions()) {
        if (x == borrar) {
            x->setShortcutContext(Qt::WidgetShortcut);
            continue;
        }
        // Limits a key to the grid and its child editors. With a window-wide context, two tables
        // in one window would claim the same keys and Qt would run neither.
        x->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // A shortcut is heard through the widgets its action was added to; in the menu alone it
        // would not follow the grid's focus.
        Tablero->addAction(x);
    }
    for (QAction* x : mn_especiales->actions()) x->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

// Searches the five menus in turn and gives the first entry with that object name, or null.
// Tablero_Nombres uses the result directly, so the names it lists must exist in crea_menus.
QAction* Tabla0::Entrada(const std::string& nombre) const {
    for (QMenu* m : {mn_raton, mn_especiales, Mn_Especial_puntos, mn_raton3, mn_cambio})
        for (QAction* a : m->actions())
            if (a->objectName() == qs(nombre)) return a;
    return nullptr;
}

QAction* Tabla0::Boton(const std::string& clave) const {
    for (QAction* a : toolBar->actions())
        if (a->objectName() == qs(clave)) return a;
    return nullptr;
}

// A key without a button is ignored.
void Tabla0::ver_boton(const std::string& clave, bool v) {
    if (QAction* a = Boton(clave)) a->setVisible(v);
}

// Null stands both for a dismissed menu and for no function set, so callers have one case to test.
QAction* Tabla0::elige(QMenu* m) { return Elige_Menu ? Elige_Menu(m) : nullptr; }

// ---- Layout ---------------------------------------------------------------

void Tabla0::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    dispone();
}

QSize Tabla0::minimumSizeHint() const {
    // Each part as tall as its font and style make it: a table squeezed
    // shorter cuts its column names through.
    const QHeaderView* nombres = Tablero->horizontalHeader();
    // Room for the headings, one row, the horizontal scroll bar and both frame edges. With 20, 17,
    // 15 and 1 pixels that is 20 + 17 + 15 + 2 = 54, plus the toolbar. isHidden is asked rather
    // than !isVisible, because before the window is shown no part is visible yet and the sum would
    // come out too small.
    const int filas = (nombres->isHidden() ? 0 : nombres->sizeHint().height()) +
                      Tablero->verticalHeader()->defaultSectionSize() +
                      Tablero->horizontalScrollBar()->sizeHint().height() + 2 * Tablero->frameWidth();
    return {QWidget::minimumSizeHint().width(), (toolBar->isHidden() ? 0 : toolBar->sizeHint().height()) + filas};
}

// Puts the labels at the top left, the toolbar at the top right and the grid below over the full
// width. Besides each resize, it must run when the row-count label appears or goes.
void Tabla0::dispone() {
    const int min_x = 400 * logicalDpiX() / 1440, min_y = 400 * logicalDpiY() / 1440;
    // Under 400 twips (26 pixels at 96 dpi) in either direction the parts keep their last places.
    if (width() < min_x || height() < min_y) return;
    labNumeroFilas->adjustSize();
    labMensaje->adjustSize();
    toolBar->adjustSize();
    // Uses the width that adjustSize has just set, so the label sizes must be brought up to date
    // first.
    labMensaje->move(labNumeroFilas->width() + 1, 0);
    labNumeroFilas->move(0, 0);
    const int arriba = toolBar->sizeHint().height();
    Tablero->setGeometry(0, arriba, width(), std::max(0, height() - arriba));
    toolBar->move(width() - toolBar->sizeHint().width(), 0);
    toolBar->resize(toolBar->sizeHint());
}

// Sizes are given in twips, and 0 asks for 1000. At 96 dpi, 1000 twips are 66.67 pixels, rounded
// to 67.
void Tabla0::Width(double twips) {
    if (twips == 0) twips = 1000;
    resize(static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0)), height());
}
// Computed from the pixels, so it may differ from the value set: 1000 twips become 67 pixels at 96
// dpi and read back as 1005.
double Tabla0::Width() const { return width() * 1440.0 / logicalDpiX(); }
// Same rules as Width, with the vertical resolution.
void Tabla0::Height(double twips) {
    if (twips == 0) twips = 1000;
    resize(width(), static_cast<int>(std::lround(twips * logicalDpiY() / 1440.0)));
}
double Tabla0::Height() const { return height() * 1440.0 / logicalDpiY(); }

// ---- Names record -----------------------------------------------------------

namespace {
// Start and width of one field inside the fixed-width text nombres_, in characters.
struct Ranura {
    int inicio, ancho;
};
// Indexed by slot number, so entry 0 is a filler. Slot 3 covers positions 70 to 74 and slot 4
// positions 76 and 77; position 75 belongs to no slot.
constexpr Ranura kRanuras[5] = {{0, 0}, {0, 40}, {40, 30}, {70, 5}, {76, 2}};
}  // namespace

std::string Tabla0::Nombres_Lee(int slot) const {
    // An unknown slot gives an empty text, and the trim below removes the blanks that
    // Nombres_Graba padded with.
    if (slot < 1 || slot > 4) return {};
    return vlm::Trim(nombres_.substr(static_cast<std::size_t>(kRanuras[slot].inicio), static_cast<std::size_t>(kRanuras[slot].ancho)));
}

// Overwrites one slot of the fixed-width record. An unknown slot is ignored, while a text wider
// than its slot throws error 5 before anything is changed.
void Tabla0::Nombres_Graba(int slot, const std::string& valor) {
    if (slot < 1 || slot > 4) return;
    const auto r = kRanuras[slot];
    // The slots hold characters: a UTF-8 text is measured in characters.
    const QString q = qs(valor);
    if (q.size() > r.ancho) throw vlm::VbError(5, "Invalid procedure call or argument", "Tabla0");
    // Blanks are counted from the characters and not from the bytes: "Año" in slot 1 takes 3
    // characters, though 4 bytes, and gets 37 blanks. Counting bytes would leave the slot one
    // short and shift the ones after it.
    std::string relleno = valor + std::string(static_cast<std::size_t>(r.ancho - q.size()), ' ');
    // Slots before this one may hold multi-byte characters: rebuild by character.
    QString todo = qs(nombres_);
    // Replaces exactly as many characters as it takes out, which keeps the following slots at
    // their positions.
    todo.replace(r.inicio, r.ancho, qs(relleno));
    nombres_ = utf8(todo);
}

void Tabla0::Tablero_Nombres(const std::string& Titulo, const std::string& subtitulo, const std::string& extens) {
    Nombres_Graba(1, Titulo);
    Nombres_Graba(2, subtitulo);
    Nombres_Graba(3, extens);
    // The extension "X" marks a table without files of its own: the open and save entries go, and
    // so do the two that swap points and commas.
    if (extens == "X") {
        for (const char* n : {"mn_pegar_cXp", "mn_copiar_pXc", "Mnu_Tabla_Leer", "Mnu_Tabla_Guardar_como"})
            Entrada(n)->setVisible(false);
    }
}

// Asks the default locale by formatting 125 / 7 to six digits, 17.8571. A number below 1000 has no
// group separator, so a comma in it can just be the decimal sign.
bool Tabla0::DecimalComa() const { return QLocale().toString(125.0 / 7.0, 'g', 6).contains(','); }

// ---- Formats -------------------------------------------------------------------

void Tabla0::comprueba_columna(int c) const {
    if (c < 0 || c >= kColumnas) throw vlm::VbError(9, "Subscript out of range", "Tabla0");
}

// The reference points into the live table: later format changes show through it.
const T_FormatoCol& Tabla0::Formato(int c) const {
    comprueba_columna(c);
    return formatos_[c];
}
const T_FormatoCol& Tabla0::FormatoDefecto(int c) const {
    comprueba_columna(c);
    return formatos_defecto_[c];
}
// Changes the current format but not the default one. The grid shows it after the next
// Tablero_establece_Formato.
void Tabla0::Pon_Formato(int c, const T_FormatoCol& f) {
    comprueba_columna(c);
    formatos_[c] = f;
}

// Fills both the default and the current format, so Tablero_Formato_por_defecto comes back to what
// was given here. Nothing changes on screen until Tablero_establece_Formato runs.
void Tabla0::FormatoColumnas(std::int16_t Col, bool Invisib, bool Bloqu, T_formato Formato, std::int16_t decim,
                             T_Alineacion Alinea, T_Accion Accion, std::int16_t Longit, const std::string& nomb) {
    comprueba_columna(Col);
    T_FormatoCol f;
    f.Nombre = nomb;
    f.Invisible = Invisib ? Verdadero : Falso;
    f.Bloquea = Bloqu ? Verdadero : Falso;
    f.Longitud = Longit;
    f.Formato = static_cast<std::int16_t>(Formato);
    f.Decimales = decim;
    f.Alineacion = static_cast<std::int16_t>(Alinea);
    f.Accion = static_cast<std::int16_t>(Accion);
    formatos_defecto_[Col] = f;
    formatos_[Col] = f;
}

// Form of FormatoColumnas with text flags. A flag is off for "-" and on for other texts, the empty
// one included. Visib feeds the invisible flag, so "-" is what leaves a column in sight.
void Tabla0::Formatcol(std::int16_t Col, const std::string& Visib, const std::string& Bloqu, std::int16_t Formt,
                       std::int16_t decim, std::int16_t posic, std::int16_t Longi, const std::string& nomb,
                       std::int16_t Accion) {
    FormatoColumnas(Col, Visib != "-", Bloqu != "-", static_cast<T_formato>(Formt), decim,
                    static_cast<T_Alineacion>(posic), static_cast<T_Accion>(Accion), Longi, nomb);
}

// Drops the changes made since the defaults were given, the dragged widths among them. It copies
// data alone; Tablero_establece_Formato must follow for it to show.
void Tabla0::Tablero_Formato_por_defecto() {
    for (int i = 0; i < kColumnas; ++i) formatos_[i] = formatos_defecto_[i];
}

void Tabla0::Tablero_Fila_0_Off() {
    formatos_[0].Bloquea = Verdadero;
    formatos_[0].Invisible = Falso;
    Tablero->verticalHeader()->hide();
}

// Takes the widths the user dragged back into the formats, so the next Tablero_establece_Formato
// keeps them. Locked and invisible columns hold on to their stored width.
void Tabla0::Editor_Tabl_graba() {
    for (int c = 0; c < Cols(); ++c) {
        comprueba_columna(c);
        // Column 0 is the view's vertical header and the others are model columns, one index
        // lower. A hidden header counts as 0 and is then skipped below.
        const int px = c == 0 ? (Tablero->verticalHeader()->isVisible() ? Tablero->verticalHeader()->width() : 0)
                              : Tablero->columnWidth(c - 1);
        const int w = static_cast<int>(std::lround(px * 1440.0 / logicalDpiX()));
        T_FormatoCol& f = formatos_[c];
        // One unit of Longitud is 120 twips, or 8 pixels at 96 dpi. The division truncates: 100
        // pixels are 1500 twips and give 12, not 12.5.
        if (w > 0 && !verdad(f.Bloquea) && !verdad(f.Invisible) && w != f.Longitud * 120)
            f.Longitud = static_cast<std::int16_t>(w / 120);
    }
}

void Tabla0::Columna_Aplica(int c) {
    comprueba_columna(c);
    const T_FormatoCol& f = formatos_[c];
    // A Longitud of 10 is 1200 twips, or 80 pixels at 96 dpi.
    const int px = static_cast<int>(std::lround(f.Longitud * 120.0 * logicalDpiX() / 1440.0));
    // The row labels are kept wide enough for the corner's text, except that a width of 0 stays 0,
    // because that is how they are hidden.
    if (c == 0) Tablero->verticalHeader()->setFixedWidth(px > 0 ? std::max(px, ancho_esquina()) : 0);
    else if (c - 1 < modelo_->columnCount()) Tablero->setColumnWidth(c - 1, px);
    const std::int32_t filas = celdas_.filas();
    // A format may exist for a column that the store does not have; there are then no cells to
    // work on.
    if (c >= celdas_.columnas()) return;
    if (es_numerica(f.Formato)) {
        for (std::int32_t r = 1; r < filas; ++r) {
            const std::string_view t = celdas_.texto(r, c);
            // A blank cell stays blank and does not turn into a number.
            if (t.empty()) continue;
            std::string n = Normaliza(t, f);
            if (n != t) celdas_.pon(r, c, n);
        }
    } else if (f.Formato == static_cast<std::int16_t>(T_formato::ListaU)) {
        // A list column whose list was never given has nothing to fill in.
        if (listas_[c].Col.empty()) return;
        // The first value of the list serves as the default for blank cells; cells that already
        // hold a text are not checked against the list.
        const std::string& primero = listas_[c].Col.front();
        for (std::int32_t r = 1; r < filas; ++r)
            if (celdas_.texto(r, c).empty()) celdas_.pon(r, c, primero);
    }
}

// Least width of the row labels that shows the corner's text: a text of 30 pixels needs 30 + 3 of
// margin + 4 = 37. It is 0 when there is nothing to show, which sets no minimum.
int Tabla0::ancho_esquina() const {
    if (!esquina || !celdas_.dentro(0, 0) || celdas_.texto(0, 0).empty()) return 0;
    const QMargins m = esquina->contentsMargins();
    return esquina->fontMetrics().horizontalAdvance(qs(celdas_.texto(0, 0))) + m.left() + m.right() + 4;
}

// Puts the whole format table into effect: widths, headings, normalised contents and the row-count
// label. To be run after format changes, since the methods that set formats just store them.
void Tabla0::Tablero_establece_Formato() {
    // Drawing stays off while the columns change and comes back on every path.
    struct Pintura {
        QWidget* w;
        bool previo;
        // Puts back the state found on entry rather than turning drawing on, so a grid switched
        // off by Redraw(false) stays off.
        ~Pintura() { w->setUpdatesEnabled(previo); }
    } pintura{Tablero, Tablero->updatesEnabled()};
    Tablero->setUpdatesEnabled(false);
    // Column 0 holds the row labels, so whatever format it was given it is forced to plain text,
    // with alignment code 0 and no decimals.
    T_FormatoCol& f0 = formatos_[0];
    f0.Accion = 0;
    f0.Alineacion = 0;
    f0.Formato = static_cast<std::int16_t>(T_formato::Alfanm);
    // For column 0 the lock flag has a second meaning: it shows the row-count label.
    const bool linea = verdad(f0.Bloquea);
    // A child reads as not visible until its window is shown, so the parts are laid out again just
    // when this control is on screen and the label really changes.
    if (labNumeroFilas->isVisible() != linea && isVisible()) {
        labNumeroFilas->setVisible(linea);
        dispone();
    }
    // Repeated outside the test so that the state is also recorded before the control is first
    // shown.
    labNumeroFilas->setVisible(linea);
    // The heading row is taken off the count: a store of 4 rows reads 3.
    labNumeroFilas->setText(qs(Nombres_Lee(2) + ": Nº de filas = " + std::to_string(celdas_.filas() - 1)));
    labNumeroFilas->adjustSize();
    f0.Decimales = 0;
    for (int c = 0; c < Cols(); ++c) {
        Columna_Aplica(c);
        const T_FormatoCol& f = formatos_[c];
        // Hiding is done with width 0 and must come after Columna_Aplica, which sets the stored
        // width. Longitud is not touched, so the column gets its width back once the flag is
        // cleared.
        if (verdad(f.Invisible)) {
            if (c == 0) Tablero->verticalHeader()->setFixedWidth(0);
            else Tablero->setColumnWidth(c - 1, 0);
        }
        // Headings come from the format names and overwrite row 0. The corner cell is spared and
        // keeps its own text.
        if (c >= 1) celdas_.pon(0, c, f.Nombre);
    }
    Tablero->verticalHeader()->setVisible(Tablero->verticalHeader()->width() > 0 && !verdad(f0.Invisible));
    // The loop wrote to the store without signals; this single call makes the view read it again.
    modelo_->todo_cambiado();
}

void Tabla0::A_actualizaEditor(bool valor) {
    if (valor) Tablero_establece_Formato();
}

void Tabla0::Numera_Filas() {
    celdas_.numera();
    // Numbering changes the row labels alone, so the vertical header is the part told to redraw.
    if (modelo_->rowCount() > 0) emit modelo_->headerDataChanged(Qt::Vertical, 0, modelo_->rowCount() - 1);
}

void Tabla0::Copia_Rehace() {
    if (QAction* a = Entrada("mn_Rehacer")) a->setEnabled(false);
}

// ---- Size and cells --------------------------------------------------------

std::int32_t Tabla0::Rows() const { return celdas_.filas(); }
// Counts the label column, as Rows counts the heading row, so the last valid column is Cols() - 1.
std::int32_t Tabla0::Cols() const { return celdas_.columnas(); }

// Resizes the table to n rows, heading included. A count under 1 is ignored, which keeps the
// heading row in place, and rows that remain keep their contents.
void Tabla0::Rows(std::int32_t n) {
    if (n < 1) return;
    const std::int32_t antes = celdas_.filas();
    if (n == antes) {
        // nothing to resize
    } else if (n > antes) {
        // The model must be told before the store changes, in its own indexes. Going from 4 to 6
        // store rows adds store rows 4 and 5, which are model rows 3 and 4: antes - 1 = 3 and n -
        // 2 = 4.
        modelo_->beginInsertRows({}, antes - 1, n - 2);
        celdas_.pon_filas(n);
        // New rows are labelled inside the insertion, so the view already finds their numbers when
        // it first reads them.
        for (std::int32_t r = antes; r < n; ++r)
            if (celdas_.columnas() > 0) celdas_.pon(r, 0, Numero_Fila(r));
        modelo_->endInsertRows();
    } else {
        // The counterpart of the insertion: from 6 to 4 store rows, model rows 3 to 4 go (n - 1 =
        // 3, antes - 2 = 4).
        modelo_->beginRemoveRows({}, n - 1, antes - 2);
        celdas_.pon_filas(n);
        modelo_->endRemoveRows();
    }
    UltimaFila = n - 1;
    // Recording the count with the label keeps Actualiza_Cuenta_Filas from writing the same text
    // again at the next selection change.
    filas_mostradas_ = n - 1;
    labNumeroFilas->setText(qs("Nº de " + Nombres_Lee(2) + " = " + std::to_string(n - 1)));
    labNumeroFilas->adjustSize();
    // A selection that reached into removed rows is pulled back to the last one, which also emits
    // SelChange. Otherwise it is left as it was.
    if (fila_ > n - 1 || fila_sel_ > n - 1) Selecciona(std::min(fila_, n - 1), col_, std::min(fila_sel_, n - 1), col_sel_);
}

// Resizes to n columns, label column included. A count under 1 leaves the size alone, and one over
// the limit is cut: 30 becomes 26.
void Tabla0::Cols(std::int32_t n) {
    if (n >= 1) {
        // The format table holds 26 columns: more could never be formatted.
        n = std::min(n, kColumnas);
        // The model is reset instead of reporting inserted or removed columns. The reset clears
        // the view's selection, and the modelReset handler then writes it back from the fields.
        modelo_->beginResetModel();
        celdas_.redimensiona(celdas_.filas(), n);
        modelo_->endResetModel();
    }
    UltimaCol = celdas_.columnas() - 1;
    if (col_ > UltimaCol || col_sel_ > UltimaCol) Selecciona(fila_, std::min(col_, UltimaCol), fila_sel_, std::min(col_sel_, UltimaCol));
}

// Replaces the whole contents with a table taken by value and moved in. The formats stay as they
// are and are not applied here.
void Tabla0::Pon_Celdas(vlm::tabla::Celdas c) {
    // Surplus columns are cut off before the table goes in, so the columns shown stay within the
    // format table.
    if (c.columnas() > kColumnas) c.redimensiona(c.filas(), kColumnas);
    modelo_->beginResetModel();
    celdas_ = std::move(c);
    modelo_->endResetModel();
    UltimaFila = celdas_.filas() - 1;
    UltimaCol = celdas_.columnas() - 1;
    // Selects the first body cell, or row or column 0 when there is no body. An empty store gives
    // -1 here, which Selecciona brings up to 0.
    Selecciona(std::min<std::int32_t>(1, UltimaFila), std::min<std::int32_t>(1, UltimaCol));
}

void Tabla0::Clear() {
    // Only the heading row stays; UltimaFila waits for the next Rows or table
    // file.
    if (celdas_.filas() <= 1) return;
    // Model rows 0 to filas - 2 are the whole body: for 4 store rows, 0 to 2.
    modelo_->beginRemoveRows({}, 0, celdas_.filas() - 2);
    celdas_.pon_filas(1);
    modelo_->endRemoveRows();
    // Row 0 has no model index, so this clears the selection in the view while keeping the column.
    Selecciona(0, col_);
}

// Writes one cell and tells the view. The text goes in as given, without the column's format, and
// a cell outside the table is ignored.
void Tabla0::pon_texto(std::int32_t r, std::int32_t c, std::string_view t) {
    if (!celdas_.dentro(r, c)) return;
    celdas_.pon(r, c, t);
    modelo_->celda_cambiada(r, c);
}

void Tabla0::TextMatrix(std::int32_t fila, std::int32_t colm, const std::string& valor) {
    if (!celdas_.dentro(fila, colm)) return;
    // Headings are names and go in as they are, whatever the column's format.
    if (fila == 0 || colm >= kColumnas) return pon_texto(fila, colm, valor);
    const T_FormatoCol& f = formatos_[colm];
    // An empty text stays empty: a point without height is no point at 0.
    if (es_real(f.Formato) && f.Decimales > 0 && !valor.empty()) pon_texto(fila, colm, Formatea_Numero(valor, f.Decimales));
    else pon_texto(fila, colm, valor);
}

// Gives a cell's text for showing: in numeric body columns it passes through Punto_a_Coma, so it
// may differ from what is stored. The column arithmetic below reads celdas_.texto for that reason.
std::string Tabla0::TextMatrix(std::int32_t fila, std::int32_t colm) const {
    if (!celdas_.dentro(fila, colm)) return {};
    std::string t(celdas_.texto(fila, colm));
    if (fila >= 1 && colm < kColumnas && es_numerica(formatos_[colm].Formato)) return Punto_a_Coma(std::move(t));
    return t;
}

void Tabla0::A_ExtensionFche(const std::string& v) {
    // Takes a pattern of exactly five characters starting with "*.", such as "*.tb0", which fills
    // slot 3. Other texts are ignored without an error.
    if (v.size() == 5 && v.rfind("*.", 0) == 0) Nombres_Graba(3, v);
}
std::string Tabla0::A_ExtensionFche() const { return Nombres_Lee(3); }
void Tabla0::A_GrabaRevoca(const std::string& v) {
    // Other values are ignored and the earlier one stays.
    if (v == "SI" || v == "NO") Nombres_Graba(4, v);
}
std::string Tabla0::A_GrabaRevoca() const { return Nombres_Lee(4); }
void Tabla0::A_Col(std::int32_t) {}

// The first row in sight, in store numbering: the scroll bar counts rows from 0, so a value of 4
// is row 5.
std::int32_t Tabla0::DazRow() const { return Tablero->verticalScrollBar()->value() + 1; }

// Scrolls to store row n, brought into 1 to Rows() - 1. Close to the end the scroll bar stops at
// its own maximum, and the row is then in sight but not at the top.
void Tabla0::A_RowDaz(std::int32_t n) {
    if (n > Rows() - 1) n = Rows() - 1;
    if (n <= 0) n = 1;
    if (Rows() <= 1) return;
    Tablero->verticalScrollBar()->setValue(n - 1);
}

void Tabla0::Redraw(bool v) {
    redibuja_ = v;
    // While drawing is off the store and the model still change; the grid shows the result when it
    // is turned on again.
    Tablero->setUpdatesEnabled(v);
}

void Tabla0::MergeCol(std::int16_t c, bool v) {
    comprueba_columna(c);
    merge_col_[c] = v;
}
bool Tabla0::MergeCol(std::int16_t c) const {
    comprueba_columna(c);
    return merge_col_[c];
}
void Tabla0::MergeCells(std::int16_t v) {
    // A mode outside 0 to 3 is ignored and the earlier one stays.
    if (v >= 0 && v <= 3) merge_cells_ = v;
}
std::int16_t Tabla0::MergeCells() const { return merge_cells_; }

void Tabla0::A_Pon_Alto(std::int32_t Fil, std::int32_t Alto) {
    if (!celdas_.dentro(Fil, 0)) return;
    Selecciona(Fil, col_);
    // The rows share one height, so Alto, in twips, sets the default for the grid and not for Fil
    // alone. 300 twips are 20 pixels at 96 dpi, and the max keeps at least one.
    Tablero->verticalHeader()->setDefaultSectionSize(std::max(1, static_cast<int>(Alto * logicalDpiY() / 1440)));
}

void Tabla0::A_Pon_Imagen(std::int32_t Fil, std::int32_t Col, const QPixmap& Imag) {
    if (!celdas_.dentro(Fil, Col)) return;
    Selecciona(Fil, Col);
    // Same key as in data(): row * 64 + column. A second picture for the cell replaces the first.
    modelo_->imagenes[static_cast<std::int64_t>(Fil) * 64 + Col] = Imag;
    modelo_->celda_cambiada(Fil, Col);
}

std::int32_t Tabla0::A_fila_Activa() const { return fila_; }
// Once set, the colour methods paint the cell's background besides writing the colour's name, and
// Color_Matrix_en_VB reads that background instead of the name.
void Tabla0::A_Edicion_pon_Color() { pon_color_ = true; }
void Tabla0::A_Edicion_mn_Ratón_Off() { menu_raton_off_ = true; }

void Tabla0::A_Edicion_Columnas_Off() {
    ver_boton("Propiedades", false);
    ver_boton("pr1", true);
    ver_boton("Pegar", false);
    for (const char* k : {"p1", "c1", "e1"}) ver_boton(k, true);
}

void Tabla0::A_Especial_puntos_ON() {
    ver_boton("Propiedades", true);
    puntos_ = true;
    Mn_Especial_puntos->menuAction()->setVisible(true);
    ver_boton("Pegar", false);
    ver_boton("p1", true);
}

// ---- Selection ----------------------------------------------------------------

void Tabla0::Selecciona(std::int32_t fila, std::int32_t col, std::int32_t filaSel, std::int32_t colSel) {
    // A negative end stands for no range: the selection is then the single cell (fila, col).
    if (filaSel < 0) filaSel = fila;
    if (colSel < 0) colSel = col;
    // Values outside the table are clamped, not refused: with 4 rows, row 9 becomes 3. Row 0 and
    // column 0 are allowed, and the view then shows nothing selected.
    fila_ = std::clamp(fila, 0, std::max(0, Rows() - 1));
    col_ = std::clamp(col, 0, std::max(0, Cols() - 1));
    fila_sel_ = std::clamp(filaSel, 0, std::max(0, Rows() - 1));
    col_sel_ = std::clamp(colSel, 0, std::max(0, Cols() - 1));
    sincroniza_vista_seleccion();
    // Comes last, so a handler of SelChange finds the fields and the view in agreement. It runs on
    // each call, even when the selection is the same as before.
    cambio_de_seleccion();
}

// Carries the four selection fields to the view; lee_seleccion_de_vista does the opposite.
void Tabla0::sincroniza_vista_seleccion() {
    // The calls below make the view signal its own change. The flag makes lee_seleccion_de_vista
    // ignore it, which would otherwise read a half-made selection back into the fields.
    if (!Tablero || sincronizando_) return;
    sincronizando_ = true;
    auto* sm = Tablero->selectionModel();
    // A hidden view is not told: told of its current cell, it would scroll to
    // it when shown, and a table the program wrote into (the last cell it
    // painted current) would open away from its first columns and rows. It
    // reads the selection when it paints.
    const QSignalBlocker callado(Tablero->isVisible() ? nullptr : sm);
    // The heading row and the label column have no model index, so a current cell there clears the
    // view's selection instead.
    if (fila_ >= 1 && col_ >= 1 && fila_ - 1 < modelo_->rowCount() && col_ - 1 < modelo_->columnCount()) {
        const QModelIndex cur = modelo_->index(fila_ - 1, col_ - 1);
        // The current cell may be any corner of the range, so the corners are sorted first: from
        // (4, 2) to (2, 3) the model range is rows 1 to 3 and columns 1 to 2. The max with 1 keeps
        // a range that reaches a heading inside the body.
        const QModelIndex a = modelo_->index(std::max(1, std::min(fila_, fila_sel_)) - 1, std::max(1, std::min(col_, col_sel_)) - 1);
        const QModelIndex b = modelo_->index(std::max(fila_, fila_sel_) - 1, std::max(col_, col_sel_) - 1);
        // The current cell moves first without touching the selection; the next call then replaces
        // the range in one step.
        sm->setCurrentIndex(cur, QItemSelectionModel::NoUpdate);
        sm->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
    } else {
        sm->clearSelection();
    }
    sincronizando_ = false;
}

// Takes a selection made by the user in the view into the fields, converted to store coordinates,
// and reports it if it differs.
void Tabla0::lee_seleccion_de_vista() {
    if (sincronizando_) return;
    auto* sm = Tablero->selectionModel();
    const QModelIndex cur = sm->currentIndex();
    // Without a current cell, as after a model reset, the fields keep their values, so the
    // selection can be put back from them.
    if (!cur.isValid()) return;
    std::int32_t f = cur.row() + 1, c = cur.column() + 1, fs = f, cs = c;
    const QItemSelection s = sm->selection();
    for (const QItemSelectionRange& r : s) {
        if (!r.contains(cur)) continue;
        // The far end is the side opposite the current cell. For model rows 2 to 5 with the
        // current one at 5, top is not 5, so the end is top + 1 = store row 3.
        fs = (r.top() == cur.row() ? r.bottom() : r.top()) + 1;
        cs = (r.left() == cur.column() ? r.right() : r.left()) + 1;
        break;
    }
    // One move of the user can arrive through both connected signals; this lets SelChange go out
    // once.
    if (f == fila_ && c == col_ && fs == fila_sel_ && cs == col_sel_) return;
    fila_ = f;
    col_ = c;
    fila_sel_ = fs;
    col_sel_ = cs;
    cambio_de_seleccion();
}

// The label is brought up to date before SelChange, so handlers find it current.
void Tabla0::cambio_de_seleccion() {
    Actualiza_Cuenta_Filas();
    emit SelChange();
}

void Tabla0::Actualiza_Cuenta_Filas() {
    // An error message stays until the selection next changes.
    if (labMensaje->isVisible()) labMensaje->hide();
    const std::int32_t n = Rows() - 1;
    // The label is rewritten just when the count differs from the one shown, as this runs at each
    // selection change.
    if (n != filas_mostradas_) {
        filas_mostradas_ = n;
        labNumeroFilas->setText(qs("Nº de " + Nombres_Lee(2) + " = " + std::to_string(n)));
        labNumeroFilas->adjustSize();
    }
}

// ---- Colours ------------------------------------------------------------------

void Tabla0::ColMatrix(std::int32_t fila, std::int32_t colm, T_colores v) {
    if (!celdas_.dentro(fila, colm)) return;
    Selecciona(fila, colm);
    // Cells store screen colours, so the T_colores number is converted before it goes in.
    celdas_.pon_texto_color(fila, colm, Color_Plano_a_Pantalla(static_cast<std::int32_t>(v)));
    modelo_->celda_cambiada(fila, colm);
}
void Tabla0::Color_1Celda(std::int32_t fila, std::int32_t colm, T_colores v) { ColMatrix(fila, colm, v); }

void Tabla0::Color_Fila(std::int32_t fila, std::int32_t ini, std::int32_t fin, T_colores v) {
    // Both ends must exist and be in order, or nothing is painted. The range includes both: 2 to 4
    // paints three cells, and the selection finishes on the last.
    if (!celdas_.dentro(fila, ini) || !celdas_.dentro(fila, fin) || fin < ini) return;
    Tablero->setEnabled(false);
    for (std::int32_t c = ini; c <= fin; ++c) {
        Selecciona(fila, c);
        celdas_.pon_fondo(fila, c, Color_Plano_a_Pantalla(static_cast<std::int32_t>(v)));
        modelo_->celda_cambiada(fila, c);
    }
    Tablero->setEnabled(true);
}

// Paints the background with v as it comes, already a screen colour, unlike the methods that take
// a T_colores value.
void Tabla0::Color_Matrix(std::int32_t fila, std::int32_t colm, std::int32_t v) {
    if (!celdas_.dentro(fila, colm)) return;
    Selecciona(fila, colm);
    celdas_.pon_fondo(fila, colm, v);
    modelo_->celda_cambiada(fila, colm);
}

std::int32_t Tabla0::Color_Matrix(std::int32_t fila, std::int32_t colm) const {
    if (!celdas_.dentro(fila, colm)) return 0;
    const auto e = celdas_.estilo(fila, colm);
    // A cell without a background of its own reports the grid's palette colour, that is, what is
    // seen on screen.
    return e.fondo >= 0 ? e.fondo : pantalla(Tablero->palette().color(QPalette::Base));
}

std::int32_t Tabla0::Color_Texto(std::int32_t fila, std::int32_t colm) const {
    if (!celdas_.dentro(fila, colm)) return 0;
    const auto e = celdas_.estilo(fila, colm);
    // As with the background, the palette stands in when the cell has no text colour.
    return e.texto >= 0 ? e.texto : pantalla(Tablero->palette().color(QPalette::Text));
}

std::int32_t Tabla0::Color_Matrix_en_VB(std::int32_t fila, std::int32_t colm) {
    if (!celdas_.dentro(fila, colm)) return 0;
    Selecciona(fila, colm);
    // With pon_color_ the colour is the painted background; otherwise the cell's text names it and
    // is looked up.
    if (pon_color_) return Color_Matrix(fila, colm);
    return Color_de_Texto_Celda(celdas_.texto(fila, colm));
}

namespace {
// Tells the user about a negative colour and returns true so that the caller stops. 0 is accepted.
bool negativo(std::int32_t v) {
    if (v >= 0) return false;
    caja("color negativo", msg::Critical, "Tabla color");
    return true;
}
}  // namespace

void Tabla0::Color_Matrix_en_Cad(std::int32_t fila, std::int32_t colm, std::int32_t v) {
    // Painted with the colour the number stands for, as its twin does: the raw
    // number as a screen colour would be almost black for every CAD colour.
    if (v > 32767) v = 32767;
    Color_Matrix_en_Cad_dado_N_cad(fila, colm, static_cast<std::int16_t>(v));
}

// Writes the colour's name alone. No background is painted, even when pon_color_ is set.
void Tabla0::Color_Matrix_de_Cad(std::int32_t fila, std::int32_t colm, std::int16_t v) {
    if (negativo(v) || !celdas_.dentro(fila, colm)) return;
    Selecciona(fila, colm);
    pon_texto(fila, colm, Color_Cad_a_Nombre(v));
}

void Tabla0::Color_Matrix_en_Cad_dado_N_VB(std::int32_t fila, std::int32_t colm, std::int32_t v) {
    if (negativo(v) || !celdas_.dentro(fila, colm)) return;
    Selecciona(fila, colm);
    // pon_fondo sends no signal; the pon_texto after it announces the cell, so painting has to
    // come first for both to show together.
    if (pon_color_) celdas_.pon_fondo(fila, colm, v);
    pon_texto(fila, colm, Color_Pantalla_a_Nombre(v));
}

void Tabla0::Color_Matrix_en_Cad_dado_N_cad(std::int32_t fila, std::int32_t colm, std::int16_t v) {
    if (negativo(v) || !celdas_.dentro(fila, colm)) return;
    Selecciona(fila, colm);
    // Here v is a CAD colour number and must be converted, whereas the _N_VB form receives a
    // screen colour and stores it directly.
    if (pon_color_) celdas_.pon_fondo(fila, colm, Color_Cad_a_Pantalla(v));
    pon_texto(fila, colm, Color_Cad_a_Nombre(v));
}

void Tabla0::Color_Columna(std::int32_t columna, T_colores Color) {
    // Unlike the single-cell methods, which ignore a bad cell, this throws, also for a table
    // without body rows.
    if (columna < 0 || columna >= Cols() || Rows() < 2) throw vlm::VbError(381, "Invalid Row value", "Tabla0");
    const std::int32_t col = Color_Plano_a_Pantalla(static_cast<std::int32_t>(Color));
    for (std::int32_t r = 1; r < Rows(); ++r) celdas_.pon_texto_color(r, columna, col);
    // One refresh for the column instead of one signal per cell.
    modelo_->todo_cambiado();
}

void Tabla0::tablero_sin_color() {
    if (Rows() < 2 || Cols() < 2) return;
    for (std::int32_t r = 1; r < Rows(); ++r)
        for (std::int32_t c = 1; c < Cols(); ++c) celdas_.pon_texto_color(r, c, 0);
    // The fields are set directly and not through Selecciona, so the selection goes to the last
    // cell without a SelChange.
    fila_ = fila_sel_ = Rows() - 1;
    col_ = col_sel_ = Cols() - 1;
    sincroniza_vista_seleccion();
    modelo_->todo_cambiado();
}

void Tabla0::Show_Eleige_Color(std::string&, bool&, std::int32_t&, bool&, std::int32_t&, std::int32_t&, std::string&) {}

// Returns the chosen colour. Cancelling and failing both give back the colour passed in, so the
// caller cannot tell them from choosing the same one again.
std::int32_t Tabla0::Show_Elige_Color(std::int32_t NumColorElegiVB) {
    try {
        vlm::sis::Selector_Color s;
        if (vlm::sis::Ejecuta_Selector(s, "Elige Color:", NumColorElegiVB, false, 0)) return s.elegido();
        return NumColorElegiVB;
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        caja("ERROR en Qzv_Sys.DLL Nº " + std::to_string(e.numero) + "\r\n " + e.descripcion + ".S_color", msg::OK);
        return NumColorElegiVB;
    }
}

// ---- Column arithmetic ----------------------------------------------------------

std::string Tabla0::mensaje_tipo(const std::string& m, int c) const {
    return m + " " + std::to_string(c) + " ->" + Nombres_Lee(2);
}

// Column formats up to 4 may take part in arithmetic; for others a box names the column. A column
// outside the format table throws instead.
bool Tabla0::comprueba_tipo_aritmetica(int c, const std::string& m) {
    comprueba_columna(c);
    if (formatos_[c].Formato <= 4) return true;
    caja(mensaje_tipo(m, c), msg::Critical);
    return false;
}

namespace {
// Results are written with nine decimals first; Columna_Aplica then brings them to the format of
// the result column.
std::string texto_9(double v) { return Formatea_Numero(vlm::texto_de(v), 9); }
}  // namespace

void Tabla0::m_Sumar_dos_ColumnasAyB(std::int32_t a, std::int32_t b, std::int32_t r) {
    const std::string m = "ERROR en Tabla.ocx:la columna no es Sumable:";
    bool ok = comprueba_tipo_aritmetica(a, m);
    // The check stands before && ok so that it runs even after a failure, and each unsuitable
    // column gets its own message.
    ok = comprueba_tipo_aritmetica(b, m) && ok;
    ok = comprueba_tipo_aritmetica(r, m) && ok;
    // A list, colour or picture column is never written with numbers.
    if (!ok) return;
    // Placed after the checks and before the first write, so a refused call does not get this far.
    Copia_Guarda();
    // Both operands of a row are read before its result is written, so r may be the same column as
    // a or b.
    for (std::int32_t f = 1; f < Rows(); ++f)
        celdas_.pon(f, r, texto_9(S_Val(celdas_.texto(f, a)) + S_Val(celdas_.texto(f, b))));
    Columna_Aplica(r);
    modelo_->todo_cambiado();
}

// Writes a - b for each row into r, with the same checks and order as the sum.
void Tabla0::m_Restar_dos_ColumnasA_B(std::int32_t a, std::int32_t b, std::int32_t r) {
    const std::string m = "ERROR en Tabla.ocx:la columna no es numérica:";
    bool ok = comprueba_tipo_aritmetica(a, m);
    ok = comprueba_tipo_aritmetica(b, m) && ok;
    ok = comprueba_tipo_aritmetica(r, m) && ok;
    if (!ok) return;
    Copia_Guarda();
    for (std::int32_t f = 1; f < Rows(); ++f)
        celdas_.pon(f, r, texto_9(S_Val(celdas_.texto(f, a)) - S_Val(celdas_.texto(f, b))));
    Columna_Aplica(r);
    modelo_->todo_cambiado();
}

// Writes into r the difference between each row and the one before: 10, 12, 9 give blank, 2 and
// -3. r must be another column, since row f still needs the value of row f - 1 in the source.
void Tabla0::m_Diferencia_Parcial_1Columna(std::int32_t columna, std::int32_t r, bool rojo) {
    bool ok = comprueba_tipo_aritmetica(columna, "ERROR en Tabla.ocx:la columna no es numérica:");
    ok = comprueba_tipo_aritmetica(r, "ERROR en Tabla.ocx:la columna no  numérica:") && ok;
    if (!ok) return;
    // Color_Columna would throw on a table without body rows.
    if (Rows() < 2) return;
    // The first row has no row before it and is left blank.
    pon_texto(1, r, "");
    Color_Columna(columna, T_colores::Negro);
    for (std::int32_t f = 2; f < Rows(); ++f) {
        const std::string t = texto_9(S_Val(celdas_.texto(f, columna)) - S_Val(celdas_.texto(f - 1, columna)));
        celdas_.pon(f, r, t);
        // The sign is tested on the written text, so a difference that vanishes within nine
        // decimals is not marked.
        if (rojo && S_Val(t) < 0) celdas_.pon_texto_color(f, r, Color_Plano_a_Pantalla(1));
    }
    Columna_Aplica(r);
    modelo_->todo_cambiado();
}

void Tabla0::m_Obten_Matriz_Numerica_de_columna(std::int32_t columna, std::vector<double>& m) {
    // One element per store row, so m[f] belongs to row f and m[0] stays 0. It is sized before the
    // checks: after a refused call the vector holds zeros and not its old contents.
    m.assign(static_cast<std::size_t>(Rows()), 0.0);
    comprueba_columna(columna);
    if (!es_numerica(formatos_[columna].Formato)) {
        caja("ERROR Tabla.ocx: Obtener una matriz de una columna\r\ntiene que ser una columna numérica", msg::Critical);
        return;
    }
    for (std::int32_t f = 1; f < Rows(); ++f) m[static_cast<std::size_t>(f)] = S_Val(celdas_.texto(f, columna));
}

// Text counterpart of the numeric one, with the same indexing and an unused first element. The
// texts are the stored ones, without the comma change that TextMatrix makes.
void Tabla0::m_Obten_Matriz_Alfanume_de_columna(std::int32_t columna, std::vector<std::string>& m) {
    m.assign(static_cast<std::size_t>(Rows()), std::string());
    comprueba_columna(columna);
    if (es_numerica(formatos_[columna].Formato)) {
        caja("ERROR Tabla.ocx: Obtener una matriz de una columna\r\ntiene que ser una columna alfanumérica", msg::Critical);
        return;
    }
    for (std::int32_t f = 1; f < Rows(); ++f) m[static_cast<std::size_t>(f)] = celdas_.texto(f, columna);
}

void Tabla0::m_Asigna_Matriz_Numerica_a_Columna(std::int32_t columna, const std::vector<double>& m) {
    Copia_Guarda();
    comprueba_columna(columna);
    const T_FormatoCol& f = formatos_[columna];
    if (!es_numerica(f.Formato)) {
        caja("ERROR Tabla.ocx: Asignar una matriz a una columna\r\ntiene que ser una columna numérica", msg::Critical);
        return;
    }
    const int d = es_real(f.Formato) ? f.Decimales : 0;
    // m is indexed by store row, so m[0] is not used. A shorter vector leaves the remaining rows
    // as they were, and surplus values are ignored.
    for (std::int32_t r = 1; r < Rows() && static_cast<std::size_t>(r) < m.size(); ++r) {
        const double v = m[static_cast<std::size_t>(r)];
        // A blank takes the place of the minus sign in numbers that are not negative. With
        // decimals, Formatea_Numero then works on that text.
        std::string t = (v >= 0 ? " " : "") + vlm::texto_de(v);
        celdas_.pon(r, columna, d > 0 ? Formatea_Numero(t, d) : t);
    }
    modelo_->todo_cambiado();
}

void Tabla0::m__Asigna_Matriz_Alfanume_a_Columna(std::int32_t columna, const std::vector<std::string>& m) {
    Copia_Guarda();
    comprueba_columna(columna);
    if (es_numerica(formatos_[columna].Formato)) {
        caja("ERROR Tabla.ocx: Asignar una matriz a una columna\r\ntiene que ser una columna alfanumérica", msg::Critical);
        return;
    }
    for (std::int32_t r = 1;; ++r) {
        // Getting past the last row means the vector covered the column, and its format is then
        // applied. With 4 store rows, a vector of 4 ends here at r = 4, while one of 3 stops below
        // at r = 3, leaves row 3 as it was and skips Columna_Aplica.
        if (r > Rows() - 1) {
            Columna_Aplica(columna);
            break;
        }
        if (static_cast<std::size_t>(r) >= m.size()) break;
        celdas_.pon(r, columna, m[static_cast<std::size_t>(r)]);
    }
    modelo_->todo_cambiado();
}

// Gives a list column its values. The column must already have the ListaU format, so formats are
// set before lists; otherwise a box appears and the values are dropped.
void Tabla0::Lista(std::int16_t columna, const std::vector<std::string>& valores) {
    comprueba_columna(columna);
    if (formatos_[columna].Formato != static_cast<std::int16_t>(T_formato::ListaU)) {
        caja("ERROR tabla.ocx: la columna  " + std::to_string(columna) + " no es una lista", msg::Critical);
        return;
    }
    // Replaces the earlier list whole. Cells are not touched here: blank ones get the first value
    // the next time Columna_Aplica runs on the column.
    listas_[columna].Col = valores;
}
