#pragma once
// F_Dxf: the modal window in which the user picks the layers of a DXF file
// to import. One row per layer with its entities by kind, a totals row over
// the layers chosen, and a box with the blocks and their inserts. What it
// shows and reads back is worked out by capas_dxf.h.
#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_Dxf_I/capas_dxf.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class Tabla0;

class F_Dxf : public QDialog {
    Q_OBJECT
public:
    explicit F_Dxf(QWidget* parent = nullptr);
    ~F_Dxf() override;

    void A_Llena(const vlm::dxf::Entidades_por_Capa& e);
    void A_Bloques_Puntos(const std::vector<std::string>& Nombre, const std::vector<std::int64_t>& Iserccionas);
    vlm::dxf::Eleccion_Capas A_Capas_Des() const;
    bool A_haz = false;

    Tabla0* TblDxf = nullptr;
    QFrame* fraBloques = nullptr;
    QLabel* labInsert = nullptr;
    QComboBox* cboxPuntos = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdAceptar = nullptr;

    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;

private:
    std::vector<std::string> importar() const;
    void Totales_Seleccion();
    void TblDxf_ACambiadoValorCombo(std::int32_t fila, std::int32_t col);

    vlm::dxf::Entidades_por_Capa e_;
    bool guardado_ = false;
};
