#pragma once
// How the curves at every vertex of a plan alignment are fitted
// ("Alineaciones"): clothoids, circular curves or none; the recommended
// maximum sizes or the sizes typed; the labels' chainage interval and
// height; and parallel lines to the left and right.
#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vlm::ejes {

class f_Acuerdos : public QDialog {
    Q_OBJECT
public:
    f_Acuerdos();
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr;
    QComboBox* Combo1 = nullptr;
    QRadioButton* Option2[2] = {};  // "Máximos recomendados", "Por defecto"
    QLineEdit *Text2 = nullptr, *Text1 = nullptr, *Text4 = nullptr, *txtpk = nullptr, *Text3 = nullptr;
    QLabel *Label1[2] = {}, *Label2 = nullptr, *Label3 = nullptr;
    QCheckBox* Check1[2] = {};  // left, right
    QLineEdit *txtIz = nullptr, *TxtDc = nullptr;
    // Kept for the caller: type -1 cancelled, 0 clothoids, 1 circular, 2 none.
    std::int32_t Tipo = -1, Opcion = 0;
    double Radio = 0, Longitud = 0, RadioC = 0, Intervalo = 0, Altura = 0;
    bool Aceptado = false;
    // Fills the type list, the interval and height and the options, then shows it.
    void a_Seleccion(std::int32_t Tipo1, std::int32_t Opciones1, double PK, double Altura1);
    // Enables the boxes that the type and option shown use.
    void Refresca();

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool Valida();
    bool guardar_ = true;
};

}  // namespace vlm::ejes
