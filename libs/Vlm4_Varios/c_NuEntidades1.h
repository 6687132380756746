#pragma once
// The entity counts window: how many points, polylines, triangles, contour
// lines and texts a drawing holds, and their vertices, in a read-only table
// (f_NuEntidades). The caller fills udt_Entidades; nothing comes back.
#include <QDialog>

#include <cstdint>
#include <string>

class QPushButton;
class QTableWidget;

namespace vlm::varios {

struct udt_Entidades {
    std::int32_t Ptos = 0;
    std::int32_t Poli = 0;
    std::int32_t PoliVx = 0;
    std::int32_t Curv = 0;
    std::int32_t CurvVx = 0;
    std::int32_t Tria = 0;
    std::int32_t Rotu = 0;
};

class f_NuEntidades : public QDialog {
    Q_OBJECT
public:
    f_NuEntidades();
    ~f_NuEntidades() override;

    // Fills the table and shows the window modally. Three times a triangle
    // count beyond 32 bits fails with error 6 (overflow) before anything shows.
    void A_Show_NuEntidades(std::int32_t Ptos, std::int32_t Poli, std::int32_t PoliVx, std::int32_t Tria,
                            std::int32_t Curv, std::int32_t CurvVx, std::int32_t Rotu);

    QTableWidget* msf_MaxMin = nullptr;
    QPushButton* bt_salir = nullptr;
    QPushButton* cmdDatosaceptar = nullptr;

    std::string Celda(int fila, int columna) const;

protected:
    void done(int r) override;

private:
    bool guardado_ = false;
};

class c_NuEntidades1 {
public:
    // Traps nothing: a failure while filling reaches the caller.
    void A_Show_Entidades(const udt_Entidades& iEnt);
};

}  // namespace vlm::varios
