#pragma once
// The line type chooser: the five line styles as drawn samples beside their
// options, in the small modal window f_tipolin. A weight is carried through
// (its frame stays hidden); CAMBIA tells the caller that either changed.
#include <QDialog>

#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vlm::varios {

class f_tipolin : public QDialog {
    Q_OBJECT
public:
    f_tipolin();
    ~f_tipolin() override;

    // The selected style and weight; out-of-range values select 0, a weight
    // is rounded half to even.
    std::int16_t A_Tipolin() const;
    void A_Tipolin(std::int16_t estilo);
    float A_Crosor() const;
    void A_Crosor(float grosor);
    bool A_Haz = false;

    QGroupBox* fraEstilo = nullptr;
    QRadioButton* optEstilo[5] = {};
    QLabel* LabTipoL[5] = {};
    QGroupBox* fraGrosor = nullptr;
    QRadioButton* optGrosor[5] = {};
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdAceptar = nullptr;

    void Aceptar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    bool guardado_ = false;
};

class c_Tipolin1 {
public:
    // Shows the chooser on estilo and grosor; on "Aceptar" they take the
    // window's choice. CAMBIA is set (never cleared) when either changed.
    void Tipolin(std::int16_t& estilo, float& grosor, bool& CAMBIA);
};

}  // namespace vlm::varios
