#pragma once
// The curve at one vertex of a plan alignment, as its point's code holds it:
// none, "R=" r (circular), or "R=" r " L=" l (clothoids on an arc of radius
// r with spirals of length l). The dialog "Editor de vértices" edits it.
#include <QDialog>

#include <cstdint>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vlm::ejes {

// What a vertex code says: Tipo 0 none, 1 circular (RadC), 2 clothoids
// (Rad1 and Longitud1). Values absent keep what they held.
struct Curva_Vertice {
    std::int32_t Tipo = 0;
    double Rad1 = 0, Longitud1 = 0, RadC = 0;
};
Curva_Vertice Lee_Codigo_Vertice(const std::string& Cod, Curva_Vertice c = {});
// The code of a curve: every number with three decimals; empty for no curve
// or a radius of 0.
std::string Codigo_Vertice(std::int32_t Tipo, double radio, double longitud);

class f_Radio : public QDialog {
    Q_OBJECT
public:
    f_Radio();
    QGroupBox *Frame2 = nullptr, *FraClo = nullptr, *FraCir = nullptr;
    QRadioButton* Option2[3] = {};  // "Clotoide ", "Circular", "Sin acuerdo"
    QLineEdit *Text2 = nullptr, *Text1 = nullptr, *Text4 = nullptr;
    QLabel* Label1[3] = {};
    std::int32_t Tipo = 2;
    bool Aceptado = false;
    // Enables the boxes of the type selected and keeps it.
    void Mira();

protected:
    void done(int r) override;

private:
    bool Valida();
    bool guardado_ = false;
};

}  // namespace vlm::ejes
