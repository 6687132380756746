#pragma once
// The window "Propiedades rápidas": which properties the quick-properties
// read-out shows, 27 switches in six groups, each stored at once in
// "Velmora Propiedades rápidas"; five of them are fixed grey.
#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

namespace vlm::cmd {

class f_Propiedades : public QDialog {
    Q_OBJECT
public:
    explicit f_Propiedades(QWidget* parent = nullptr);
    std::array<QCheckBox*, 27> Check1{};  // herramientas.h kCasillas
    QPushButton* Aceptar = nullptr;

private:
    void Clic(int i);
    bool cargando_ = true;
};

}  // namespace vlm::cmd
