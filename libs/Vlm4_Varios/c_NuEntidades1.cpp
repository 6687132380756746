/*
 * Shows a drawing's entity counts in a read-only table, one row for each kind of entity. The
 * window object lives for a single call: it is created, the counts are checked and written into
 * the cells, and it then runs itself modally, so the caller waits until it is closed. Its place on
 * screen is read on construction and stored once on closing.
 */
#include "libs/Vlm4_Varios/c_NuEntidades1.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>
#include <memory>

#include "common/errores.h"
#include "common/registro.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::varios {

namespace {

const char* const kPrefijo = "Entidades";
const char* const kArea = "Posicion ";

// A count as the table shows it: its number when what it depends on is
// above 0, "-" otherwise.
std::string cuenta(std::int64_t valor, std::int64_t depende) { return depende > 0 ? std::to_string(valor) : "-"; }

}  // namespace

f_NuEntidades::f_NuEntidades() {
    setWindowTitle("Entidades:");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    msf_MaxMin = new QTableWidget(5, 3, this);
    msf_MaxMin->setObjectName("msf_MaxMin");
    // The columns of the format string "Entidades  | Cantidad | Vértices ".
    msf_MaxMin->setHorizontalHeaderLabels({"Entidades  ", " Cantidad ", " Vértices "});
    msf_MaxMin->verticalHeader()->hide();
    msf_MaxMin->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msf_MaxMin->setSelectionMode(QAbstractItemView::NoSelection);
    msf_MaxMin->horizontalHeader()->setStretchLastSection(true);
    msf_MaxMin->setMinimumSize(300, 170);
    bt_salir = new QPushButton("Cancelar", this);
    cmdDatosaceptar = new QPushButton("Aceptar", this);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    bt_salir->setAutoDefault(false);
    cmdDatosaceptar->setAutoDefault(false);
    // Both buttons only close the window.
    connect(bt_salir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDatosaceptar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(bt_salir);
    botones->addWidget(cmdDatosaceptar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(msf_MaxMin);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);
    vlm::platform::VentanaQt v(*this);
    R_Lee_Pos_Form(v, kPrefijo, kArea);
    VLM_NOMBRA_CONTROLES("f_NuEntidades", cmdDatosaceptar);
}

f_NuEntidades::~f_NuEntidades() = default;

std::string f_NuEntidades::Celda(int fila, int columna) const {
    // Row 0 stands for the column titles, so the table's own rows are shifted by one: Celda(2, 0)
    // reads item(1, 0), "Polilíneas". A cell not yet filled gives an empty string.
    if (fila == 0) {
        const QTableWidgetItem* h = msf_MaxMin->horizontalHeaderItem(columna);
        return h ? h->text().toStdString() : std::string();
    }
    const QTableWidgetItem* i = msf_MaxMin->item(fila - 1, columna);
    return i ? i->text().toStdString() : std::string();
}

void f_NuEntidades::A_Show_NuEntidades(std::int32_t Ptos, std::int32_t Poli, std::int32_t PoliVx, std::int32_t Tria,
                                       std::int32_t Curv, std::int32_t CurvVx, std::int32_t Rotu) {
    // The product is formed in 64 bits so that the limit can be tested before any cell is written:
    // 715827882 triangles give 2147483646 and pass, 715827883 give 2147483649 and fail.
    const std::int64_t vertices_tri = 3LL * Tria;
    if (vertices_tri > std::numeric_limits<std::int32_t>::max())
        throw vlm::VbError(6, "Desbordamiento", "Vlm4_Varios");
    // Vertices need both their own count and that of their entities above 0: 4 polylines with 0
    // vertices show "4" and "-", and 0 polylines show "-" twice, whatever PoliVx holds.
    const std::string filas[5][3] = {
        {"Puntos", cuenta(Ptos, Ptos), "-"},
        {"Polilíneas", cuenta(Poli, Poli), cuenta(PoliVx, Poli > 0 ? PoliVx : 0)},
        {"Triángulos", cuenta(Tria, Tria), cuenta(vertices_tri, Tria)},
        {"Curvas", cuenta(Curv, Curv), cuenta(CurvVx, Curv > 0 ? CurvVx : 0)},
        {"Texto", cuenta(Rotu, Rotu), ""},
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* i = new QTableWidgetItem(QString::fromStdString(filas[r][c]));
            if (c > 0) i->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
            // The table takes ownership of the item and deletes the one it replaces, so filling
            // again leaks nothing.
            msf_MaxMin->setItem(r, c, i);
        }
    exec();
}

void f_NuEntidades::done(int r) {
    if (!guardado_) {
        guardado_ = true;
        vlm::platform::VentanaQt v(*this);
        R_Graba_Pos_Form(v, kPrefijo, kArea);
    }
    QDialog::done(r);
}

void c_NuEntidades1::A_Show_Entidades(const udt_Entidades& iEnt) {
    auto f = std::make_unique<f_NuEntidades>();
    // The triangles go before the curves here, unlike the order of the struct's fields; all are
    // 32-bit integers, so the compiler would not notice a swap.
    f->A_Show_NuEntidades(iEnt.Ptos, iEnt.Poli, iEnt.PoliVx, iEnt.Tria, iEnt.Curv, iEnt.CurvVx, iEnt.Rotu);
}

}  // namespace vlm::varios
