#pragma once
// The window "Teclas rapidas": the main program's commands with number,
// icon, text and shortcut key, optionally only those with a key. It changes
// nothing of the caller's table and writes no file.
#include <QDialog>

#include <QPixmap>
#include <cstdint>
#include <string>

#include "types/varray.h"

class QCheckBox;
class QPushButton;
class Tabla0;

namespace vlm::cmd {

class f_cmd : public QDialog {
    Q_OBJECT
public:
    explicit f_cmd(QWidget* parent = nullptr);
    ~f_cmd() override;

    Tabla0* tblCapas = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;

    // Copies the table and lists it; Np becomes the number of rows listed.
    void Comandos_1(std::int16_t& Np, const VArray<std::string>& TInf, const VArray<std::string>& TTex,
                    const VArray<std::string>& TKey, const VArray<QPixmap>& TImg);
    void Comandos_Solo();

private:
    std::int32_t Lista(bool solo_con_teclas);
    std::int16_t np_ = 0;
    VArray<std::string> inf_, tex_, key_;
    VArray<QPixmap> img_;
};

}  // namespace vlm::cmd
