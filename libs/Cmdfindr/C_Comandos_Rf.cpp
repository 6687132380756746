/*
 * Runs two modal dialogs for the program: one finds a command and hands its number back, the other
 * wipes the stored settings. In the finder, Carga reads the code table and the command list,
 * turning each command number into a reference. Typing, arrow keys and clicks then lead to
 * Muestra_Fila, which shows a row and stores its reference in etiqueta_. Ejecuta sends that
 * reference back through the same table to get the number, and C_Comandos_Rf copies it out once
 * exec returns. Carga has to come before exec, because the constructor leaves the grid empty.
 */
#include "libs/Cmdfindr/C_Comandos_Rf.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include <filesystem>

#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"
#include "types/cp1252.h"
#include "platform/gdi/nombres_controles.h"

namespace {


// Expects UTF-8, the encoding fromStdString decodes; Windows-1252 bytes from a file have to be
// converted before they get here.
QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Creates the controls first, then the layout, then the signals. The handlers use lista_, which is
// empty until Carga runs, so a text typed before that would select nothing.
fmComandos::fmComandos(QWidget* dueño) : QDialog(dueño) {
    setObjectName("fmComandos");
    setWindowTitle(QStringLiteral("Buscador de Órdenes Velmora 2025 – Línea Coloreada"));
    auto px = [this](double tw) { return vlm::sis::pixeles(this, tw); };
    resize(px(10470), px(8175));
    setStyleSheet(QStringLiteral("fmComandos { background: rgb(240, 248, 255); }"));
    auto* l1 = new QLabel(QStringLiteral("Introduzca Nº, Referencia o texto:"), this);
    l1->setObjectName("Label1");
    QFont negrita = l1->font();
    negrita.setBold(true);
    l1->setFont(negrita);
    txtBuscar = new QLineEdit(this);
    txtBuscar->setObjectName("txtBuscar");
    QFont grande = negrita;
    grande.setPointSize(18);
    txtBuscar->setFont(grande);
    fgComandos = new QTableWidget(0, 3, this);
    fgComandos->setObjectName("fgComandos");
    fgComandos->setHorizontalHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Referencia"),
                                           QStringLiteral("Menú completo")});
    fgComandos->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: rgb(0, 91, 173); color: white; }"));
    fgComandos->verticalHeader()->hide();
    fgComandos->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgComandos->setSelectionMode(QAbstractItemView::SingleSelection);
    fgComandos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fgComandos->setColumnWidth(0, px(1000));
    fgComandos->setColumnWidth(1, px(1800));
    fgComandos->setColumnWidth(2, px(9000));
    fgComandos->setStyleSheet(QStringLiteral("QTableWidget::item:selected { background: rgb(173, 216, 255); "
                                             "color: black; }"));
    lblRuta = new QLabel(QStringLiteral("Comando:"), this);
    lblRuta->setObjectName("lblRuta");
    lblRuta->setFont(negrita);
    lblRuta->setStyleSheet(QStringLiteral("color: rgb(0, 70, 130);"));
    lblRuta->setWordWrap(true);
    txtAyuda = new QPlainTextEdit(this);
    txtAyuda->setObjectName("txtAyuda");
    txtAyuda->setReadOnly(true);
    txtAyuda->setStyleSheet(QStringLiteral("background: rgb(255, 255, 240); border: none;"));
    cmdSalir = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdSalir->setObjectName("cmdSalir");
    cmdEjecutar = new QPushButton(QStringLiteral("Ejecutar"), this);
    cmdEjecutar->setObjectName("cmdEjecutar");
    cmdEjecutar->setEnabled(false);
    cmdEjecutar->setDefault(false);
    // In a QDialog, Enter in a line edit clicks an auto-default button. With this off for both
    // buttons, Enter in txtBuscar reaches only the returnPressed handler below and cannot cancel
    // the window by accident.
    cmdEjecutar->setAutoDefault(false);
    cmdSalir->setAutoDefault(false);
    // Laid out by its contents at the sizes of its design, so that on a
    // screen with less room (a small one scaled by 1.5) the list and the help
    // give way and the box and both buttons stay in sight.
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(px(255), px(90), px(195), px(120));
    raiz->setSpacing(px(90));
    auto* busca = new QHBoxLayout;
    busca->addWidget(l1);
    busca->addWidget(txtBuscar, 1);
    txtBuscar->setMinimumWidth(px(2400));
    raiz->addLayout(busca);
    // The stretch factors divide the spare height: 2835 here against 1575 for the help text, so
    // the list gets about 9 parts to its 5. The search row and lblRuta have no factor and keep
    // their own height.
    raiz->addWidget(fgComandos, 2835);
    lblRuta->setMinimumHeight(px(870));
    lblRuta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    raiz->addWidget(lblRuta);
    raiz->addWidget(txtAyuda, 1575);
    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(px(315), 0, 0, 0);
    botones->setSpacing(px(540));
    cmdSalir->setMinimumSize(px(2070), px(1485));
    cmdEjecutar->setMinimumSize(px(4000), px(1515));
    botones->addWidget(cmdSalir, 2070);
    botones->addWidget(cmdEjecutar, 7080);
    raiz->addLayout(botones);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdEjecutar, &QPushButton::clicked, this, [this] { Ejecuta(); });
    connect(txtBuscar, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (cargando_) return;
        // A text that matches nothing leaves no row chosen: Enter must not
        // run the command that happened to be selected before.
        if (const int f = vlm::buscador::Busca_Fila(lista_, t.toStdString()); f > 0) SeleccionarFila(f);
        else Sin_Fila();
    });
    connect(txtBuscar, &QLineEdit::returnPressed, this, [this] {
        if (cmdEjecutar->isEnabled()) Ejecuta();
    });
    // Qt counts rows from 0 and Muestra_Fila from 1, hence the + 1. When Sin_Fila sets the current
    // cell to -1, this passes 0, which Muestra_Fila ignores.
    connect(fgComandos, &QTableWidget::currentCellChanged, this, [this](int fila, int, int, int) {
        if (!cargando_) Muestra_Fila(fila + 1);
    });
    connect(fgComandos, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        if (cmdEjecutar->isEnabled()) Ejecuta();
    });
    fgComandos->installEventFilter(this);
    // Has to follow the creation of cmdEjecutar, whose icon it sets.
    CargarGifBoton("default");
}

// Works in both directions through one table: Carga asks for the reference of a command number,
// Ejecuta for the number of a reference. The table is read on the first call.
std::string fmComandos::BuscarYMostrar(const std::string& codigo) {
    if (!tabla_cargada_) {
        tabla_.clear();
        try {
            tabla_.Lee(vlm::Carpeta_Programa() + "/INTERCAMBIO.TXT");
        } catch (...) {
        }
        // Set after a failed read too, so the file is tried once per window and not again for each
        // line of the list.
        tabla_cargada_ = true;
    }
    const std::string* p = tabla_.Busca(codigo);
    return p ? *p : "????";
}

// Fills lista_ first and then the grid from it, keeping both in the same order: grid row i is
// lista_.filas[i]. The other methods rely on that match, so the grid must not be sorted or
// filtered by itself.
bool fmComandos::Carga() {
    const std::string f = vlm::buscador::Fichero_Lista();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(f, ec)) {
        vlm::platform::dialogos().MsgBox("No se encuentra el archivo:\r\n" + f, vlm::platform::msg::Critical,
                                         "Velmora");
        return false;
    }
    // The result is dropped; the call is made to have the table loaded before the list is read.
    BuscarYMostrar("1");
    lista_ = vlm::buscador::Lee_Lista(vlm::buscador::Lineas_Lista(vlm::Lee_Fichero_Entero(f)),
                                      [this](const std::string& c) { return BuscarYMostrar(c); });
    // Silences the textChanged and currentCellChanged handlers while the text and the rows are put
    // in. Without it, setting the starting text would start a search over a grid that has no rows
    // yet.
    cargando_ = true;
    txtBuscar->setText(QStringLiteral("ARC01"));  // shown, not searched
    fgComandos->setRowCount(static_cast<int>(lista_.filas.size()));
    for (int i = 0; i < fgComandos->rowCount(); ++i) {
        const auto& r = lista_.filas[static_cast<std::size_t>(i)];
        int c = 0;
        for (const std::string* t : {&r.numero, &r.referencia, &r.ruta}) {
            auto* it = new QTableWidgetItem(q(*t));
            // The number and the reference (columns 0 and 1) are centred, the menu path (column 2)
            // starts at the left.
            it->setTextAlignment(c < 2 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
            fgComandos->setItem(i, c++, it);
        }
    }
    cargando_ = false;
    if (!lista_.filas.empty()) SeleccionarFila(1);
    return true;
}

// Takes a row counted from 1, as Busca_Fila returns it; 0 or a row past the end changes nothing.
void fmComandos::SeleccionarFila(int fila) {
    if (fila < 1 || fila > fgComandos->rowCount()) return;
    fgComandos->setCurrentCell(fila - 1, 0);
    fgComandos->selectRow(fila - 1);
    // Qt sends currentCellChanged only when the cell really changes, so a row that is already
    // current would not be shown again without this call.
    Muestra_Fila(fila);
    fgComandos->scrollToItem(fgComandos->item(fila - 1, 0), QAbstractItemView::PositionAtCenter);
}

void fmComandos::Muestra_Fila(int fila) {
    if (fila < 1 || fila > static_cast<int>(lista_.filas.size())) return;
    const auto& r = lista_.filas[static_cast<std::size_t>(fila - 1)];
    auto it = lista_.ayudas.find(r.referencia);
    if (it == lista_.ayudas.end()) {
        Sin_Orden();
        return;
    }
    // The first "|" is the one Lee_Lista put between path and help. The path cannot hold another,
    // since the lines were split at that sign.
    const std::size_t p = it->second.find('|');
    const std::string ruta = it->second.substr(0, p), ayuda = it->second.substr(p + 1);
    lblRuta->setText(q("Comando: " + ruta + "\r\nNº " + vlm::Trim(r.numero) + " / Rf. " + vlm::Trim(r.referencia)));
    txtAyuda->setPlainText(q(ayuda));
    etiqueta_ = r.referencia;
    cmdEjecutar->setText(q("Ejecutar\r\n" + ruta));
    cmdEjecutar->setEnabled(true);
    CargarGifBoton(r.referencia);
}

// Emptying etiqueta_ matters as much as disabling the button: Ejecuta is public and tests only the
// tag.
void fmComandos::Sin_Orden() {
    lblRuta->setText(QStringLiteral("Comando:"));
    txtAyuda->clear();
    cmdEjecutar->setText(QStringLiteral("Ejecutar"));
    etiqueta_.clear();
    cmdEjecutar->setEnabled(false);
    CargarGifBoton("default");
}

void fmComandos::Sin_Fila() {
    fgComandos->clearSelection();
    // clearSelection leaves the current cell in place. Resetting it as well makes the next Down
    // key start at row 1, and lets a later choice of the same row count as a change.
    fgComandos->setCurrentCell(-1, -1);
    Sin_Orden();
}

// Tries the picture named after the reference, then default.gif.
void fmComandos::CargarGifBoton(const std::string& nombre) {
    const std::string gif = vlm::Carpeta_Programa() + "/Gif/";
    std::error_code ec;
    for (const std::string& f : {gif + nombre + ".gif", gif + "default.gif"}) {
        if (!std::filesystem::is_regular_file(f, ec)) continue;
        QPixmap p;
        if (p.load(q(f))) cmdEjecutar->setIcon(QIcon(p));
        return;
    }
    // Neither file exists: the icon of the command shown before must not stay on the button.
    cmdEjecutar->setIcon(QIcon());
}

// Closes the window only when a number was found; on each early return it stays open with Comando
// untouched.
void fmComandos::Ejecuta() {
    if (etiqueta_.empty()) return;
    double v = 0;
    try {
        v = vlm::CDbl(BuscarYMostrar(etiqueta_));
    } catch (...) {
        return;  // a reference with no command number runs nothing
    }
    // Checked before the cast because Comando has 16 bits: 32767 passes, while 40000 would not fit
    // and runs nothing.
    if (!std::isfinite(v) || std::abs(v) > 32767) return;
    Comando = static_cast<std::int16_t>(std::lround(v));
    accept();
}

// Takes Up and Down away from the grid so that they go through SeleccionarFila, which also centres
// the row. Other keys and events go on to QDialog.
bool fmComandos::eventFilter(QObject* o, QEvent* e) {
    if (o == fgComandos && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Counted from 1; with no current row it is 0, so Down selects row 1 and Up does nothing.
        const int actual = fgComandos->currentRow() + 1;
        if (k == Qt::Key_Up) {
            if (actual - 1 > 0) SeleccionarFila(actual - 1);
            // Consumed at the first and last row too, so the grid does not act on the key itself.
            return true;
        }
        if (k == Qt::Key_Down) {
            if (actual + 1 <= fgComandos->rowCount()) SeleccionarFila(actual + 1);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void fmComandos::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The starting text is only a hint: the first key typed replaces it.
    txtBuscar->setFocus(Qt::OtherFocusReason);
    txtBuscar->selectAll();
}

// accept, reject and Esc all end here. Ejecuta sets Comando before accept, so the number survives
// only on that way out.
void fmComandos::done(int r) {
    if (r != QDialog::Accepted) Comando = 0;  // Esc and "Cancelar" choose nothing
    QDialog::done(r);
}

// ---- Settings reset ---------------------------------------------------------

// Every section of every settings store in the program's settings folder:
// the program's own and those its libraries keep under names of their own
// (each grid's formats under its window's title, "Vlm4_Varios Capas",
// "Editor de Puntos:Puntos 1", ...). That folder holds nothing else, and no
// other program writes there; what lies outside it stays. One key of the
// count when all of them go.
int Borra_Ajustes_Programa() {
    // Notes whether a store had sections before deleting them, so an empty store gives 0 and not
    // 1. An exception also gives 0, even if some sections were already removed.
    try {
        bool habia = false;
        for (const std::string& app : vlm::platform::settings_apps()) {
            const auto secciones = vlm::platform::settings_sections(app);
            habia = habia || !secciones.empty();
            for (const std::string& s : secciones) vlm::platform::settings_delete_section(app, s);
        }
        if (!habia) return 0;
        // Lists the stores again after the deletion: a single section still there turns the result
        // into 0.
        for (const std::string& app : vlm::platform::settings_apps())
            if (!vlm::platform::settings_sections(app).empty()) return 0;
        return 1;
    } catch (...) {
        return 0;
    }
}

// Unlike the finder, this window has a fixed size and fixed positions, so a longer text in lblInfo
// has to fit its box.
frmRegistro::frmRegistro(QWidget* dueño) : QDialog(dueño) {
    setObjectName("frmRegistro");
    setWindowTitle(QStringLiteral("Borrar Registro Velmora 2025 - v1.0"));
    auto px = [this](double tw) { return vlm::sis::pixeles(this, tw); };
    setFixedSize(px(6000), px(4000));
    lblInfo = new QLabel(this);
    lblInfo->setObjectName("lblInfo");
    lblInfo->setGeometry(px(240), px(240), px(5400), px(2000));
    lblInfo->setFrameShape(QFrame::Box);
    lblInfo->setWordWrap(true);
    lblInfo->setText(QStringLiteral(
        "Esta herramienta eliminará todas las claves del Registro de Velmora: los ajustes que guarda para este usuario.\n\n"
        "Se recomienda cerrar Velmora antes de continuar.\n\nHaz clic en el botón para proceder."));
    cmdBorrar = new QPushButton(QStringLiteral("Borrar Registro"), this);
    cmdBorrar->setGeometry(px(780), px(2325), px(1470), px(1080));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setGeometry(px(2670), px(2295), px(1470), px(1080));
    connect(cmdBorrar, &QPushButton::clicked, this, [this] { cmdBorrar_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    VLM_NOMBRA_CONTROLES("frmRegistro", cmdBorrar, cmdSalir);
}

void frmRegistro::cmdBorrar_Click() {
    using namespace vlm::platform;
    const int r = dialogos().MsgBox(
        "¿Estás completamente seguro de que deseas eliminar todas las claves del Registro de Velmora?\r\n\r\n"
        "Esta acción no se puede deshacer.",
        msg::YesNo | msg::Exclamation, "Confirmar");
    // Any answer but Yes leaves the settings alone and the window open.
    if (r != resp::Yes) return;
    const int n = Borra_Ajustes_Programa();
    dialogos().MsgBox("Proceso completado.\r\n\r\nSe han eliminado " + std::to_string(n) +
                          " clave(s) del Registro relacionadas con Velmora.\r\n\r\nPuedes cerrar esta ventana.",
                      msg::Information, "Finalizado");
    accept();
}

// numero is cleared before loading, so a missing list file gives 0, just as cancelling does.
void C_Comandos_Rf::Comando(std::int16_t& numero) {
    fmComandos w(QApplication::activeWindow());
    numero = 0;
    if (!w.Carga()) return;
    w.exec();
    numero = w.Comando;
}

void C_Comandos_Rf::Registro() {
    frmRegistro w(QApplication::activeWindow());
    w.exec();
}
