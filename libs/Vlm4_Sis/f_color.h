#pragma once
// The colour picker window over a Selector_Color.
#include <QDialog>
#include <initializer_list>
#include <string>

#include "libs/Vlm4_Sis/selector_color.h"

class QLineEdit;
class QLabel;
class QGroupBox;
class QPushButton;
class QFrame;

namespace vlm::sis {

// A strip or grid of colour cells painted from the picker palette.
class Area_Colores : public QWidget {
    Q_OBJECT
public:
    Area_Colores(int columnas, int filas, int primero, QWidget* padre);
    // The CAD number shown at column c (0-based) and row f (0-based).
    int numero_en(int c, int f) const;

signals:
    void pulsado(double x, double y);
    void doble(double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    int columnas_, filas_, primero_;
};

}  // namespace vlm::sis

class F_color : public QDialog {
    Q_OBJECT
public:
    explicit F_color(vlm::sis::Selector_Color& s, QWidget* padre = nullptr);
    ~F_color() override;

    void C_Titulo(const std::string& t);
    std::string C_Titulo() const;
    // Shows the window modally; returns when it is hidden.
    void C_ejecuta();
    vlm::sis::Selector_Color& selector() { return s_; }

    // Controls, named as the window's design names them (tests reach them).
    QLineEdit* TX_color = nullptr;
    QFrame* SH_color = nullptr;
    QLabel* LB_error = nullptr;
    QLabel* LB_por_capa = nullptr;
    QLabel* LB_capa_principal = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BT_por_capa = nullptr;
    QPushButton* BT_aceptar = nullptr;
    QPushButton* BT_cancelar = nullptr;
    QPushButton* BT_otros = nullptr;
    QGroupBox* Frame4 = nullptr;
    vlm::sis::Area_Colores* Pc_color_normal = nullptr;
    vlm::sis::Area_Colores* Pc_color_grises = nullptr;
    vlm::sis::Area_Colores* Pc_color_especial = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void refresca();
    void acepta();
    void guarda_lugar();
    int px(int twips) const;
    // Moves the controls after a label right so that none covers it; returns
    // by how many pixels (0: they already clear it).
    int aparta(QLabel* etiqueta, std::initializer_list<QWidget*> siguientes);

    vlm::sis::Selector_Color& s_;
    int pitidos_vistos_ = 0;
    int holgura_ = 0;  // pixels the window is wider than its design, for its labels
    bool lugar_guardado_ = false;
};
