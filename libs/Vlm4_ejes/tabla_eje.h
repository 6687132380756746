#pragma once
// The table editors of the alignments: one modal window each, a Tabla0 grid
// (row 0 the headings, column 0 hidden), the buttons Aceptar, Cancelar and
// Ayuda, and for the vertex editors the interval box. Each is filled from
// the caller's arrays, shown, and read back into them only when accepted;
// a cell that is to be read back and holds no number keeps the window up
// with a message naming its row.
#include <QDialog>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Tabla0;

namespace vlm::ejes {

// The title the grids' tables and their saved layouts begin with.
inline constexpr const char* kTituloLibreria = "Vlm4_ejes";

class Tabla_Eje : public QDialog {
    Q_OBJECT
public:
    ~Tabla_Eje() override;
    Tabla0* tblEje = nullptr;
    QPushButton *cmdAceptar = nullptr, *cmdCancelar = nullptr, *cmdAyuda = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    bool Aceptado = false;
    double Intervalo = 0;

protected:
    // caption: the window's; prefijo: its position's settings prefix
    // (the section is prefix, blank, caption); ancho/alto: default twips.
    Tabla_Eje(const std::string& caption, const std::string& prefijo, int ancho_twips, int alto_twips,
              bool con_intervalo);
    // The grid's column and row counts and its names: the title is the
    // library's followed by the suffix.
    void Prepara_Tabla(int columnas, const std::string& sufijo, const std::string& subtitulo,
                       const std::string& extension);
    // The columns read back from rows 1..N_Vertices: the first row holding
    // no number, or 0.
    std::int32_t Fila_Sin_Numero(std::initializer_list<int> columnas) const;
    // A cell left as the fill wrote it reads back as the caller's value, not
    // its rounded text: accepting a table unchanged changes nothing.
    double Valor(std::int32_t fila, int col) const;
    void Pon_Numero(std::int32_t fila, int col, double valor, int decimales);
    virtual bool Valida() { return true; }
    virtual void Al_Cerrar() {}
    void Ayuda_Texto(std::string titulo, std::string texto);
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    // Esc: cancels unless a window says otherwise.
    bool esc_cancela_ = true;
    std::int32_t N_Vertices = 0;
    QHBoxLayout* botonera_ = nullptr;

private:
    void Aceptar();
    bool con_intervalo_;
    std::string prefijo_, area_;
    std::string ayuda_titulo_, ayuda_texto_;
    bool guardado_ = false;
    std::map<std::pair<std::int32_t, int>, std::pair<std::string, double>> escritos_;
};

// The grade line's vertices: name, chainage, height, Kv ("Eje en Alzado").
class f_ejeV : public Tabla_Eje {
    Q_OBJECT
public:
    f_ejeV();
    void A_Ejes(std::int32_t Nv, std::vector<std::string>& Vert, const std::vector<double>& PK,
                const std::vector<double>& Cota, const std::vector<double>& Kv);
    void A_Actualiza_Valores1(std::vector<std::string>& Vert, std::vector<double>& PK, std::vector<double>& Cota,
                              std::vector<double>& Kv) const;

protected:
    bool Valida() override;
};

// A plan axis's vertices with the radius of each curve ("Eje en planta:");
// row i shows vertex i and the angle and radius of element i - 1.
class f_eje : public Tabla_Eje {
    Q_OBJECT
public:
    f_eje();
    void A_Ejes(std::int32_t Vert, const std::vector<double>& X1, const std::vector<double>& Y1,
                const std::vector<double>& Angulo, const std::vector<double>& RadioMax);
    void A_Actualiza_Valores1(std::vector<double>& RadioMax) const;

protected:
    bool Valida() override;
    void Al_Cerrar() override;
};

// Radius and spiral length at every vertex, the interval, the label height
// and whether the clothoid geometry is made ("Acuerdos con Clotoides").
class f_Clo : public Tabla_Eje {
    Q_OBJECT
public:
    f_Clo();
    void A_Ejes(std::int32_t Vert, const std::vector<double>& X1, const std::vector<double>& Y1,
                const std::vector<double>& Parametro, const std::vector<double>& Angulo,
                const std::vector<double>& RadioMax, bool Circ);
    void A_Actualiza_Valores1(std::vector<double>& RadioMax, std::vector<double>& Parametro) const;
    QLabel* Label2 = nullptr;
    QLineEdit* txtAltura = nullptr;
    QCheckBox* chcDatos = nullptr;

protected:
    bool Valida() override;
    void Al_Cerrar() override;
};

// The rows of a chainage table as the typical-section editor exchanges them
// (index 0 unused).
struct Filas_PK {
    std::int32_t n = 0;
    std::vector<double> PK;
    std::vector<std::string> Tangente, Secc;
};
// The transition rows: L before every "T.E." and after every "T.S."; old
// ones ("TRANS" in the label) are dropped first.
void Transicion(Filas_PK& f, double L);
// The rows whose label holds no "TRANS"; with extremos the first and the
// last are kept whatever they hold. The number removed.
std::int32_t Sin_Transiciones(Filas_PK& f, bool extremos);

// The typical section that applies from each chainage of an axis ("Pk de
// las Secciones Tipo"), with transitions inserted before and after curves.
class f_PK : public Tabla_Eje {
    Q_OBJECT
public:
    f_PK();
    void A_Seccion_Tipo(std::int32_t Filas, const std::vector<double>& PK, const std::vector<std::string>& Tangente,
                        const std::vector<std::string>& Nombre_Sec, std::vector<std::string>& Secc);
    void A_Actualiza_Valores1(std::int32_t& Filas, std::vector<double>& PK, std::vector<std::string>& Tangente,
                              std::vector<std::string>& Secc) const;
    void Recalcula();
    QPushButton *cmdBorrar = nullptr, *cmdTrans = nullptr, *cmdElimaTrans = nullptr;

protected:
    bool Valida() override;
    void Al_Cerrar() override;

private:
    Filas_PK lee() const;
    void escribe(const Filas_PK& f);
};

}  // namespace vlm::ejes
