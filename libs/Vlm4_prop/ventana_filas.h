#pragma once
// The window of the property lists: one line of controls per row (label,
// text box, list, colour swatch, choice button, capture button), edits
// written straight back into the rows, "Aceptar" and "Cancelar" below.
// MultiDialog (modal list) and f_captura (capture list) are its two forms.
#include <QDialog>
#include <QFrame>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "libs/Vlm4_Sis/filas_prop.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QToolButton;
class QPushButton;

namespace vlm::prop {

// A colour swatch that reports its double click.
class Muestra_Color : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
signals:
    void doble();

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { emit doble(); }
};

class Ventana_Filas : public QDialog {
    Q_OBJECT
public:
    struct Forma {
        bool captura = false;     // the capture list's form
        bool grande = false;      // wide layout (modal list only)
        int ancho_twips = 4600;   // window width
        int L_twips = 2160;       // left edge of the value column
        int W_px = 151;           // value column width
        int LW_twips = 2025;      // label width
    };

    Ventana_Filas(Filas_Prop& filas, const std::int32_t& nfilas, std::int32_t& fila_captura, Forma forma,
                  QWidget* padre);

    // Loading: builds the controls from the rows as they stand, restores the
    // place under "<title> Propiedades".
    void carga(const std::string& titulo);

    bool A_Cancelar = false;
    bool A_Sal = true;
    bool A_Termina = false;
    vlm::Cierre cierre() const { return cierre_; }

    // Events to the owner.
    std::function<void()> Termina;
    std::function<void(std::int16_t& Index, std::int32_t& Numero)> PtoCaptura;

    // Writes a text into the text box of control index c (the row's Text follows).
    void pon_texto_fila(std::int32_t c, const std::string& t);
    std::int32_t FilaActual() const { return fila_actual_; }
    const std::string& Sangria() const { return sangria_; }

    // Controls by control index (row number - 1).
    std::vector<QLabel*> Label;
    std::vector<QLineEdit*> Text;
    std::vector<QComboBox*> CB;
    std::vector<Muestra_Color*> PicColor;
    std::vector<QToolButton*> ColBut;
    std::vector<QToolButton*> cmdPto;
    QWidget* fraBot = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;  // Esc
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    virtual void aceptar();
    virtual void cancelar();
    virtual void escape();
    virtual void captura(std::int32_t c);
    // Where the focus goes when row c is highlighted.
    virtual void foco_por_tipo(std::int32_t c);

    // False, after saying which, when a number row holds no number.
    bool valores_leidos();
    void cierra(vlm::Cierre c);
    void señala(std::int32_t c);
    void alterna(std::int32_t c);
    void elige(std::int32_t c);
    T_FilaProp* fila_de_control(std::int32_t c);
    void guarda_posicion();

    Filas_Prop& filas_;
    const std::int32_t& nfilas_;
    std::int32_t& fila_captura_;
    Forma forma_;
    std::int32_t cargadas_ = 0;  // rows the controls were built for
    std::vector<std::string> iniciales_;  // each row's text as loaded
    std::int32_t fila_actual_ = 0;
    std::string sangria_;
    std::string titulo_;
    vlm::Cierre cierre_ = vlm::Cierre::Ventana;
    bool cerrada_ = false;
    std::vector<int> lineas_h_;  // y of horizontal lines
    int linea_v_x_ = 0, linea_v_alto_ = 0;
};

// The library's critical message: prefix + number + ": " + description,
// titled with the error's source.
void Mensaje_Critico(const std::string& prefijo, std::exception_ptr e);

}  // namespace vlm::prop
