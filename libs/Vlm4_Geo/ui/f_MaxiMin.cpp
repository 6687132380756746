/*
 * Shows a ready-made table of extremes in a grid that cannot be edited or selected. The two public
 * fill methods have the table built by the Qt-free logic and hand it to muestra, which sizes the
 * grid, writes header and body, and fits the window. The grid's own headers are hidden, so row 0
 * and column 0 play that part. Fill the window before showing it, because the constructor leaves
 * the cells empty.
 */
#include "libs/Vlm4_Geo/ui/f_MaxiMin.h"
#include "platform/gdi/nombres_controles.h"

#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

f_MaxiMin::f_MaxiMin(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Maximos y Minimos:"));
    // The 4 by 4 size is provisional, since muestra sets the columns from the table it gets. The
    // grid belongs to the dialog, which deletes it.
    msf_MaxMin = new QTableWidget(4, 4, this);
    // The header pieces are padded with spaces and also set the column widths, so the font has to
    // be fixed-pitch and in place before muestra measures it.
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(8.25);
    msf_MaxMin->setFont(f);
    msf_MaxMin->horizontalHeader()->hide();
    msf_MaxMin->verticalHeader()->hide();
    msf_MaxMin->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msf_MaxMin->setSelectionMode(QAbstractItemView::NoSelection);
    bt_salir = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdDatosaceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(bt_salir);
    botones->addWidget(cmdDatosaceptar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(msf_MaxMin);
    l->addLayout(botones);
    // Both buttons only close the window: nothing is read back from it.
    connect(bt_salir, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdDatosaceptar, &QPushButton::clicked, this, &QDialog::accept);
    VLM_NOMBRA_CONTROLES("f_MaxiMin", cmdDatosaceptar);
}

// Expects three rows in t.filas, and in each row and in t.alineacion at least as many entries as
// the header has pieces; the indexing below does not check this. It can be called again, because
// setItem deletes the item it replaces.
void f_MaxiMin::muestra(const vlm::geo::Tabla_MaxiMin& t) {
    const int cols = static_cast<int>(t.cabecera.size());
    msf_MaxMin->setColumnCount(cols);
    msf_MaxMin->setRowCount(4);
    const QFontMetrics fm(msf_MaxMin->font());
    // Running sum of the column widths, used at the end as the grid's minimum width.
    int ancho = 0;
    for (int c = 0; c < cols; ++c) {
        const QString cab = QString::fromStdString(t.cabecera[static_cast<std::size_t>(c)]);
        auto* it = new QTableWidgetItem(cab);
        it->setBackground(palette().button());
        msf_MaxMin->setItem(0, c, it);
        // Column widths come from the header pieces in the fixed-pitch font.
        const int w = fm.horizontalAdvance(cab) + 8;
        msf_MaxMin->setColumnWidth(c, w);
        ancho += w;
    }
    // Body row r goes to grid row r + 1, because row 0 holds the header: X lands in 1, Y in 2, Z
    // in 3.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < cols; ++c) {
            auto* it = new QTableWidgetItem(
                QString::fromStdString(t.filas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            Qt::Alignment a = Qt::AlignVCenter;
            switch (t.alineacion[static_cast<std::size_t>(c)]) {
                case vlm::geo::AlineaCelda::Izquierda: a |= Qt::AlignLeft; break;
                case vlm::geo::AlineaCelda::Centro: a |= Qt::AlignHCenter; break;
                case vlm::geo::AlineaCelda::Derecha: a |= Qt::AlignRight; break;
            }
            it->setTextAlignment(a);
            // The label column gets the same button colour as the header row.
            if (c == 0) it->setBackground(palette().button());
            msf_MaxMin->setItem(r + 1, c, it);
        }
    }
    // Without this minimum the layout could leave the grid narrower than its columns; adjustSize
    // then fits the dialog to it.
    msf_MaxMin->setMinimumWidth(ancho + 4);
    adjustSize();
}

void f_MaxiMin::A_Let_Parametros_Mdt1(double MaxX, double MinX, double MaxY, double MinY,
                                      double MaxZ, double MinZ, std::int32_t MuMX,
                                      std::int32_t MuMy, std::int32_t MuMz, std::int32_t MunX,
                                      std::int32_t MunY, std::int32_t MunZ) {
    // The maxima and their positions come before the minima in this argument list, while the grid
    // shows the minima first. The arguments are plain numbers, so a swapped pair would still
    // compile.
    muestra(vlm::geo::Tabla_con_Posiciones(MaxX, MinX, MaxY, MinY, MaxZ, MinZ, MuMX, MuMy, MuMz,
                                           MunX, MunY, MunZ));
}

void f_MaxiMin::A_Let_Parametros_Mdt(double MaxX, double MinX, double MaxY, double MinY,
                                     double MaxZ, double MinZ) {
    muestra(vlm::geo::Tabla_sin_Posiciones(MaxX, MinX, MaxY, MinY, MaxZ, MinZ));
}

// A cell outside the grid, or one that was not filled, has no item and gives an empty text.
std::string f_MaxiMin::TextMatrix(int fila, int col) const {
    const auto* it = msf_MaxMin->item(fila, col);
    return it ? it->text().toStdString() : std::string();
}
