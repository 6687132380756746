#pragma once
// The input box window.
#include <QDialog>
#include <string>

#include "libs/Vlm4_Sis/servicio_dialogos.h"

class QLineEdit;
class QPushButton;

class f_Imput : public QDialog {
    Q_OBJECT
public:
    explicit f_Imput(QWidget* padre = nullptr);
    // Fills and places the window (help button only with a help text).
    void prepara(const std::string& Texto, const std::string& titulo, const std::string& ayuda,
                 bool selecciona = true);
    // prepara, then modal; the answer and how the window ended.
    vlm::Respuesta_Imput A_Input(const std::string& Texto, const std::string& titulo, const std::string& ayuda,
                                 bool selecciona = true);

    std::string A_Respuesta;
    bool A_Cancelar = false;
    std::string informacion;
    vlm::Cierre cierre = vlm::Cierre::Ventana;

    QLineEdit* TxtInput = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdAyuda = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;  // Esc: "Cancelar"
    void closeEvent(QCloseEvent* e) override;

private:
    void guarda_lugar();
    void Pon_Seleccion();  // the text selected, or the cursor after it, as prepara was asked
    std::string titulo_, inicial_;
    bool selecciona_ = true;
    double ancho_ = 0, alto_ = 0;
};
