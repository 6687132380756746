#pragma once
// The LiDAR preview and selection window: the cloud drawn in plan from the
// converter's text, the points of each class row, the classes to keep, all
// points, a rectangle or a polygon, the spacing to thin them to, the raster
// photo, and the import into the library's buffer. The passes over the text
// let the window handle its events, so Esc and "Cancelar" stop them.
#include <QDialog>
#include <QImage>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "libs/Vlm4_Laz/laz_lectura.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
namespace vlm::printer {
class IcoN;
}
class QRadioButton;

class f_Laz1 : public QDialog {
    Q_OBJECT
public:
    explicit f_Laz1(QWidget* parent = nullptr);

    void A_Cabecera(const std::string& NombreYruta, std::int32_t Vn, const std::vector<double>& Vx,
                    const std::vector<double>& Vy, double P1x, double P1y, double P2x, double P2y);
    void VER_POR_ESPACIOS(bool NoBorrar);
    void POR_ESPACIOS(bool& Error);
    void bt_importa_Click();
    void bt_salir_Click();
    void cmdJPG_Click();
    void Redibuja_Click();
    void Borra_Poligono_Click();
    void Modo(int m);  // 0 Todo, 1 Ventana, 2 Poligono
    void Rellena();
    std::int64_t Total_P_eleg() const;
    // The drawing in world coordinates (tests drive it through the mouse).
    QPointF Pantalla(double x, double y) const;

    std::string Aplicacion;  // prefix of the settings section of the window's place
    std::string Ruta_Txt;
    double Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0, Zmin = 0, Zmax = 0;
    std::int64_t Npuntos_Cabecera = 0;
    std::array<std::int64_t, vlm::laz::kFilas> Nclas{};
    std::vector<double> Vx, Vy, PolX, PolY;  // 0-based
    double Equi = 0;
    std::int64_t Nelegidos = 0;
    std::string Modo_Color = "RGB";
    bool Leyendo = false, Parar = false, Importar_Pendiente = false, Esc_Pulsado = false, Primera_Vista = false;
    int modo = 0;
    QRectF Rectangulo;  // world coordinates

    QImage Imagen, Fondo;
    QLabel* Draw = nullptr;
    QLabel *Lb_filas = nullptr, *labTotal = nullptr, *labcoor = nullptr, *lbPuntos = nullptr, *labPun = nullptr;
    std::array<QLabel*, 9> Label2{};
    std::array<QCheckBox*, vlm::laz::kFilas> Check1{};
    std::array<QLabel*, vlm::laz::kFilas> Label3{};
    std::array<QLabel*, vlm::laz::kFilas> shpCol{};  // each class's colour
    std::array<QRadioButton*, 3> Option1{}, Option2{};
    QCheckBox* chkB = nullptr;
    QComboBox* cmbFil = nullptr;
    QLineEdit* txtEqui = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *bt_importa = nullptr, *bt_salir = nullptr, *cmdJPG = nullptr, *cmdRedibuja = nullptr,
                *cmdBorraPol = nullptr;
    // What the user presses: cancel, import, raster photo, redraw, delete
    // polygon, each pressing the plain button of its action above (those
    // stay out of sight).
    std::vector<vlm::printer::IcoN*> IcoN1;

private:
    void pon_activo(int k, bool si);
    void pon_importa(const QString& texto);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool Inicia();
    void pon_punto(double x, double y, std::int32_t col) {
        const auto& l = lienzo_;
        const int i = static_cast<int>((x - l.x0) / l.ex * l.w1), j = static_cast<int>((l.y1 - y) / l.ey * l.h1);
        if (i >= 0 && j >= 0 && i < l.w && j < l.h) reinterpret_cast<QRgb*>(l.bits + j * l.bpl)[i] = rgb_(col);
    }
    static QRgb rgb_(std::int32_t c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
    // The picture's pixels and scale as Pantalla has them, taken once per
    // pass and again after each turn of events (which may replace the
    // picture): millions of points each asked the picture for its size and
    // line otherwise.
    struct Lienzo {
        uchar* bits = nullptr;
        qsizetype bpl = 0;
        int w = 0, h = 0;
        double x0 = 0, y1 = 0, ex = 1, ey = 1, w1 = 0, h1 = 0;
    } lienzo_;
    void pon_lienzo();
    void muestra();
    void Dibuja_Poligono();
    bool avanza(std::int64_t lineas, bool elegidos = false);
    QPointF mundo(QPointF p) const;
    bool primera_pintura_ = false, arrastre_ = false, saliendo_ = false;
    bool importando_ = false;  // the import pass is running
    std::int64_t marcados_ = 0;  // the points ticked when the import pass began
    bool confirma_parada();
    QPointF inicio_;
    vlm::laz::Nube_Txt nube_;  // the points of the first whole pass, for the passes after it
    std::chrono::steady_clock::time_point refresco_{};
};
