#pragma once
// The command strip picSts of the main window: the running command's icon
// (ImgCmd), its prompt (LabSts), the entry box (txtSts) and the read-out
// (LabelR). The box's keys and text changes drive the command box logic of
// caja_ordenes.h.
#include <QFrame>

class QLabel;
class QLineEdit;

namespace vlm::ordenes {

class CajaOrdenes : public QFrame {
    Q_OBJECT
public:
    explicit CajaOrdenes(QWidget* parent = nullptr);
    ~CajaOrdenes() override;

    // Makes this strip the one Comando_Enciende shows (until it goes).
    void Instala();
    // Shows the strip with the prompt and the icon of the running command.
    void Comando_Enciende(const std::string& prompt);
    // Evaluates the box's text into the read-out; false for an empty box.
    bool Calcula(double& primero, double& segundo, std::string& tipo);

    QLabel* ImgCmd = nullptr;
    QLabel* LabSts = nullptr;
    QLineEdit* txtSts = nullptr;
    QLabel* LabelR = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void cambio();
    int px(double twips) const;
};

}  // namespace vlm::ordenes
