#pragma once
// The view's model over the control's cells: view row i is grid row i + 1 and
// view column j grid column j + 1; grid row 0 is the horizontal header and
// grid column 0 the vertical one. Nothing is copied: every call reads the
// control's one block of cells.
#include <QAbstractTableModel>
#include <QPixmap>
#include <unordered_map>

class Tabla0;

namespace vlm::tabla {

class Modelo_Tablero : public QAbstractTableModel {
public:
    explicit Modelo_Tablero(Tabla0& t) : t_(t) {}
    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override;
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int s, Qt::Orientation o, int role) const override;

    // The control changes its cells and tells the view around the change.
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endRemoveRows;
    using QAbstractTableModel::endResetModel;

    void reinicia() { beginResetModel(); endResetModel(); }
    void celda_cambiada(std::int32_t r, std::int32_t c);
    void todo_cambiado();

    std::unordered_map<std::int64_t, QPixmap> imagenes;

private:
    Tabla0& t_;
};

}  // namespace vlm::tabla
