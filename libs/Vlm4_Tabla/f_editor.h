#pragma once
// f_Editor: the column configuration window. It edits a work copy of the
// grid's 26 column formats (Formatos_Edicion); the grid runs the loop that
// copies them in, shows the window, and applies what it returns.
#include <QDialog>
#include <cstdint>
#include <string>

#include "libs/Vlm4_Tabla/tabla_datos.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace vlm::tabla {
// Shared by the grid and the window.
extern T_FormatoCol Formatos_Edicion[kColumnas];
extern bool Editor_Aceptado;
extern bool Editor_Por_Defecto;
}  // namespace vlm::tabla

class f_Editor : public QDialog {
    Q_OBJECT
public:
    // Columns of the editing grid.
    enum Columna { cNombre = 0, cVisible, cBloqueada, cAncho, cDecimales, cAlineacion, cAccion };

    explicit f_Editor(QWidget* padre = nullptr);

    std::string A_Aplicacion();
    void A_Aplicacion(const std::string& v);
    std::string A_Caption() const { return caption_; }
    void A_Caption(const std::string& v);
    void NumeroColumnas(std::int16_t n) { n_ = n; }
    void Iniciar();
    void msfEditor_rellena_datos();

    // What the window's keys, clicks and buttons run (tests call them too).
    void Accion_Celda(int fila, int columna);
    void Casilla_Abre(int fila, int columna, const QString& texto, bool selecciona);
    void Casilla_Acepta();
    void Aplicar();
    void Reponer();

    QTableWidget* msfEditor = nullptr;
    QLineEdit* Casilla = nullptr;
    QCheckBox* chkColumna0 = nullptr;
    QPushButton* butAplicarCambios = nullptr;
    QPushButton* ButCancelar = nullptr;
    QLabel* labMensaje = nullptr;
    QMenu* mn_raton = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;
    void showEvent(QShowEvent* e) override;

private:
    void cambios_pendientes();
    void guarda_posicion();
    void pon_texto(int fila, int col, const QString& t);
    std::string aplicacion_ = "Tabla";
    std::string caption_;
    std::int16_t n_ = 0;
    bool cargando_ = false;
    int casilla_fila_ = 0, casilla_col_ = 0;
    bool posicion_guardada_ = false;
};
