#pragma once
// The random-points toolbar: the public class c_PtosAleat1 and its window
// f_PtosAleat ("Ptos Aleatorios:"), a floating tool window with the number
// of points to make and four buttons. It touches no drawing: the points and
// the options go to the host through the class's events.
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "libs/Vlm4_Barras/puntos_aleatorios.h"

class QLineEdit;
class QToolBar;
class QAction;

class f_PtosAleat : public QWidget {
    Q_OBJECT
public:
    explicit f_PtosAleat(QWidget* dueño = nullptr);
    // Shows the window modeless, owned by `dueño`, at its stored place.
    void CargaBarra(QWidget* dueño);
    // Stores the place and closes; BarraDescargada follows.
    void descargaBarra();
    // A set from the text typed, raised through GeneraPtosAleat.
    void generapuntosSin();
    // The toolbar's button of that caption ("Ptos", "Mdt", "Curv", "Todo").
    void Boton(const std::string& caption);

    QToolBar* Toolbar1 = nullptr;
    QLineEdit* txtNptos = nullptr;
    vlm::barras::Puntos_Aleatorios puntos;  // the last set

    std::function<void(std::string& Name)> RetornaOpcion;
    std::function<void()> BarraDescargada;
    std::function<void(std::int32_t& nPtos, std::vector<double>& X, std::vector<double>& Y,
                       std::vector<double>& Z, std::vector<std::int16_t>& Cp)>
        GeneraPtosAleat;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Tecleado();
    std::mt19937_64 azar_;
    bool cerrando_ = false;
};

class c_PtosAleat1 {
public:
    c_PtosAleat1();
    ~c_PtosAleat1();
    c_PtosAleat1(const c_PtosAleat1&) = delete;
    c_PtosAleat1& operator=(const c_PtosAleat1&) = delete;

    // Shows the toolbar owned by frm1, or closes it when it is shown.
    void CargaBarraDibujo(QWidget* frm1);
    bool Visible() const { return visible_; }
    void Visible(bool v, QWidget* frm1 = nullptr);
    f_PtosAleat* PtosAlea() const { return ventana_; }

    // Events.
    std::function<void(std::string& Name)> OpcionElegida;
    std::function<void()> BarraDescargada1;
    std::function<void(std::int32_t& nPtos, std::vector<double>& X, std::vector<double>& Y,
                       std::vector<double>& Z, std::vector<std::int16_t>& Cp)>
        GeneraPtosAleat1;

private:
    QPointer<f_PtosAleat> ventana_;  // deleted after the class, or with its owner window
    bool visible_ = false;
};
