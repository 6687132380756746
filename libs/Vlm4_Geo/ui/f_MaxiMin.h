#pragma once
// "Maximos y Minimos:": the extents of a set of points in a read-only grid.
// Load it, fill it with one of the two methods, show it modally.
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <cstdint>
#include <string>

#include "libs/Vlm4_Geo/ui/f_MaxiMin_logica.h"

class f_MaxiMin : public QDialog {
    Q_OBJECT
public:
    explicit f_MaxiMin(QWidget* parent = nullptr);

    void A_Let_Parametros_Mdt1(double MaxX, double MinX, double MaxY, double MinY, double MaxZ,
                               double MinZ, std::int32_t MuMX, std::int32_t MuMy,
                               std::int32_t MuMz, std::int32_t MunX, std::int32_t MunY,
                               std::int32_t MunZ);
    void A_Let_Parametros_Mdt(double MaxX, double MinX, double MaxY, double MinY, double MaxZ,
                              double MinZ);

    // The text of a cell, row 0 being the header and column 0 the labels.
    std::string TextMatrix(int fila, int col) const;

    QTableWidget* msf_MaxMin;
    QPushButton* bt_salir;
    QPushButton* cmdDatosaceptar;

private:
    void muestra(const vlm::geo::Tabla_MaxiMin& t);
};
