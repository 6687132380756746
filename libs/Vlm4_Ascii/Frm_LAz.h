#pragma once
// The LIDAR text import window: the tile's header, the points of each class
// (counted from the preview file, or from the points file when there is
// none), the classes to keep and the window, and "Importar", which keeps the
// points of the ticked classes inside the window in the point store.
#include <QDialog>
#include <QImage>

#include <array>
#include <string>

#include "libs/Vlm4_Ascii/lidar_texto.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

class Frm_LAz : public QDialog {
    Q_OBJECT
public:
    explicit Frm_LAz(QWidget* parent = nullptr);

    void A_Nombre_Aplicacion(const std::string& a) { Aplicacion = a; }
    void A_LeerFicheroAscii(std::int32_t& n) const;
    void A_Lee_LIDAR();
    void Ver_Lidar();
    void bt_importar_Click();
    void bt_salir_Click();
    void done(int r) override;
    // The drawing, x and y in its frame (relative to the offset): a
    // rectangle dragged with the left button becomes the import window.
    void Draw_MouseDown(bool izquierdo, double x, double y);
    void Draw_MouseMove(bool izquierdo, double x, double y);
    void Draw_MouseUp();
    // "Crear Foto Raster": the drawing as a bitmap of one pixel per ground
    // unit beside the LIDAR file, with its world file.
    void cmdJPG_Click();
    bool Ventana_Hecha = false;
    std::string Color_por;  // "RGB" (or empty), "Ints", "Clas"
    QImage Imagen;          // the drawing
    QLabel *Draw = nullptr, *labcoor = nullptr, *lbPuntos = nullptr;
    std::array<QRadioButton*, 3> Option1{};

    std::string Fichero_Lidar;
    vlm::ascii::Cabecera_Lidar_Texto Cabecera;
    std::array<std::int64_t, vlm::ascii::kClases_Lidar> Cuenta_Clase{};
    // The import window in the drawing's frame (relative to the offset);
    // the whole tile until the user draws one.
    vlm::ascii::Ventana_Lidar Ventana;
    bool Cancelado = false;

    std::array<QCheckBox*, vlm::ascii::kClases_Lidar> Check1{};
    std::array<QLabel*, vlm::ascii::kClases_Lidar> Label3{};
    std::array<QLabel*, 9> Label2{};
    QLabel *Lb_filas = nullptr, *labTotal = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton *cmdJPG = nullptr, *cmdDibuja = nullptr, *bt_importar = nullptr, *bt_salir = nullptr;

private:
    void Total();
    bool Avanza(std::int64_t i);
    bool eventFilter(QObject* o, QEvent* e) override;
    void pinta_rectangulo();
    std::string Aplicacion;
    bool leyendo_ = false, clases_iniciadas_ = false, arrastre_ = false;
    double x_inicio_ = 0, y_inicio_ = 0;
};
