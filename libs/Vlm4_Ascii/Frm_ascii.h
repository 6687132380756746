#pragma once
// The ASCII import window: the first lines of a point file in a preview grid
// (rows may be deleted or pasted), the layout of its lines, saved layouts,
// and "Importar", which reads the points into the library's store.
#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_Ascii/formato_ascii.h"
#include "libs/Vlm4_Ascii/lectura_ascii.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class Tabla0;

class Frm_ascii : public QDialog {
    Q_OBJECT
public:
    // Above this many lines the preview shows the first 32001 and the
    // readers read the file again.
    static constexpr std::int32_t kLineas_Vista = 32000;

    explicit Frm_ascii(QWidget* parent = nullptr);

    void A_Nombre_Aplicacion(const std::string& Aplicacion);
    void A_Seleccionar_Ascii_a_Leer(std::string& nombreYruta);
    void A_Seleccionar_Ascii_a_Leer_dado(const std::string& nombreYruta);
    void A_LeeAscii(const std::string& ruta);
    void A_LeerFicheroAscii(std::int32_t& n) const;

    void bt_leer_Click();
    void bt_importar_Click();
    void bt_salir_Click();
    void Op_separa_Click(int k);
    void cmbAyuda_Click();
    void mn_pegar_Click();
    void mn_pegar_y_borrar_Click();
    void mn_eliminar_Click();  // the selected rows
    void mn_eliminar_todo_Click();
    void cb_grabar_formatos_Click();
    void bt_leer_formatos_Click();
    void leer_formato(const std::string& ruta);
    // "Ver todo": the points of the file (blank-separated layouts only) as
    // dots in the drawing area, the selection polygon over them.
    void VER_POR_ESPACIOS();
    void Dibuja_Vista();
    // "Crear BMP": the preview as a bitmap with its world file (".bpw"),
    // under a name the user chooses (the per-user data folder offered).
    void cmdJPG_Click();
    // The column ruler (x in twips from its left edge) and the markers.
    void lb_cols_MouseDown(std::int32_t x);
    void lb_cols_MouseMove(bool izquierdo, std::int32_t x);
    void lb_cols_MouseUp();
    void coll_Suelta(int k, std::int32_t left);  // marker k dropped at left
    void ordenacoll();
    void Combo2_Click();
    // The drawing area, x and y in the drawing's coordinates: the pointer's
    // coordinates shown, a rectangle dragged with the left button (not
    // while the polygon filter is on).
    void Draw_MouseDown(bool izquierdo, double x, double y);
    void Draw_MouseMove(bool izquierdo, double x, double y);
    void Draw_MouseUp();
    struct Rectangulo {
        bool visible = false;
        double left = 0, daz = 0, width = 0, height = 0;  // daz: the upper edge (Y grows upwards)
    } Shape1;
    QLabel* labcoor = nullptr;

    // The layout as the window's controls hold it now.
    vlm::ascii::Disposicion Disposicion_Actual() const;
    // Preview row r (from 0) holds line r + 1; its text.
    std::int32_t Filas_Vista() const;
    std::string Linea_Vista(std::int32_t r) const;
    const vlm::ascii::Informe_Lectura& Informe() const { return informe_; }

    std::string Ruta_Fichero;

    // Controls, named as the window's design names them.
    Tabla0* tabla = nullptr;
    std::array<QRadioButton*, 5> Op_separa{};
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QCheckBox *chkCabecera = nullptr, *ChkdecComa = nullptr, *chkPunto = nullptr;
    QPushButton *bt_importar = nullptr, *bt_salir = nullptr, *bt_leer = nullptr, *cmbAyuda = nullptr;
    QPushButton *cb_grabar_formatos = nullptr, *bt_leer_formatos = nullptr;
    QLabel *Lb_filas = nullptr, *labF = nullptr, *Label1 = nullptr, *labPun = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel *lb_cols = nullptr, *lb_col = nullptr;  // ruler and its readout
    std::int32_t Pos_Regla = 0;
    int Marcador_Elegido = 0;
    QLabel* Draw = nullptr;  // the drawing area
    QPushButton *cmdVer = nullptr, *cmdJPG = nullptr;
    QImage Imagen_Vista;     // what the drawing area shows
    std::int32_t N_Ptos_Vista = 0;
    std::vector<double> X_Vista, Y_Vista;  // from 0
    std::vector<std::int32_t> Color_Vista;
    double Xmax_Vista = 0, Xmin_Vista = 0, Ymax_Vista = 0, Ymin_Vista = 0;
    std::array<std::int32_t, 7> coll = vlm::ascii::kColumnas_Defecto;  // marker left edges, twips

    std::string Formato_Aceptado = "NXYZC";
    std::int16_t N_Elementos = 0;
    std::int16_t Separacion = 0;
    std::int16_t Lineas_Cabecera = 0;
    std::int32_t Lineas_Fichero = 0;
    std::int32_t Filas_a_Leer = 0;
    bool Vista_Dibujada = false;
    bool Cancelado = false;

    void done(int r) override;

private:
    void Combo1_Change(const QString& t);
    void Lee_Configuracion();
    void Graba_Configuracion();
    void Cuenta_Label();
    void Muestra_Columnas();
    bool eventFilter(QObject* o, QEvent* e) override;
    void Menu_Raton();
    bool Avanza(std::int64_t i);
    void Pon_Filas(const std::vector<std::string>& lineas, bool añade);

    std::string Aplicacion;
    std::string Fichero_Ascii;
    std::string reservado_texto_;
    std::int16_t reservado_numero_ = 0;
    bool leyendo_ = false, cerrado_ = false, editando_ = false, arrastre_ = false;
    double x_inicio_ = 0, y_inicio_ = 0;
    vlm::ascii::Informe_Lectura informe_;
};
