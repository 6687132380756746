#pragma once
// Tabla0: the data grid control that the table editors place on their
// windows. Hosts drive it only through the members below: they size it,
// declare the column formats, fill it cell by cell, answer its four signals
// and read the cells back as texts. The cells live in one contiguous block
// (tabla_datos.h) shown by a view over its own model, so point lists of a
// million rows open, scroll, copy and paste in the memory of their texts.
//
// Row 0 is the heading row and column 0 the row-number column, addressed
// like any other cell; the view shows them as its headers.
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/Vlm4_Tabla/tabla_datos.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPixmap;
class QTableView;
class QToolBar;
class MWheel0;

namespace vlm::tabla {
class Modelo_Tablero;
}

class Tabla0 : public QWidget {
    Q_OBJECT
public:
    using T_formato = vlm::tabla::T_formato;
    using T_Alineacion = vlm::tabla::T_Alineacion;
    using T_Accion = vlm::tabla::T_Accion;
    using T_colores = vlm::tabla::T_colores;
    using T_FormatoCol = vlm::tabla::T_FormatoCol;

    explicit Tabla0(QWidget* parent = nullptr);
    ~Tabla0() override;

    // ---- Switches and small members ------------------------------------
    void A_Pon_Alto(std::int32_t Fil, std::int32_t Alto);
    void A_Pon_Imagen(std::int32_t Fil, std::int32_t Col, const QPixmap& Imag);
    std::int32_t A_fila_Activa() const;
    void A_Edicion_pon_Color();
    void A_Edicion_mn_Ratón_Off();
    void A_Edicion_Columnas_Off();
    void A_Especial_puntos_ON();

    // ---- Column arithmetic and arrays ------------------------------------
    void m_Sumar_dos_ColumnasAyB(std::int32_t colA, std::int32_t colB, std::int32_t colResul);
    void m_Restar_dos_ColumnasA_B(std::int32_t colA, std::int32_t colB, std::int32_t colResul);
    void m_Diferencia_Parcial_1Columna(std::int32_t columna, std::int32_t colResul, bool ValNegativoColorRojo = false);
    void m_Obten_Matriz_Numerica_de_columna(std::int32_t columna, std::vector<double>& Matriz1);
    void m_Obten_Matriz_Alfanume_de_columna(std::int32_t columna, std::vector<std::string>& Matriz1);
    void m_Asigna_Matriz_Numerica_a_Columna(std::int32_t columna, const std::vector<double>& Matriz1);
    void m__Asigna_Matriz_Alfanume_a_Columna(std::int32_t columna, const std::vector<std::string>& Matriz1);
    void Lista(std::int16_t columna, const std::vector<std::string>& valores);

    // ---- Rows, copies, files -----------------------------------------------
    void crea_una_fila();
    // The spreadsheet copies write an .xlsx workbook under the per-user data
    // folder and open it with the desktop's program; the path written last.
    void Copiar_Todo();
    void Copiar_todo_Excel();
    std::string Ultima_Hoja() const { return ultima_hoja_; }
    // Reads the user's saved column formats; the column window saves what the
    // user accepts in it under the same names at once, whether or not the
    // host saves them again when it closes.
    void Tablero_Lee_Formato_Win(const std::string& t_apli, const std::string& t_cap);
    void Tablero_Graba_Formato_Win(const std::string& t_apli, const std::string& t_cap);
    void Tablero_establece_Formato();
    void Tablero_Leer(const std::string& nombreFichero);
    void Tablero_Grabar(const std::string& nombreFichero);

    // ---- Size, cells, colours ----------------------------------------------
    void Width(double twips);
    double Width() const;
    void Height(double twips);
    double Height() const;
    void TextMatrix(std::int32_t fila, std::int32_t colm, const std::string& valor);
    std::string TextMatrix(std::int32_t fila, std::int32_t colm) const;
    void ColMatrix(std::int32_t fila, std::int32_t colm, T_colores valor);
    void Color_1Celda(std::int32_t fila, std::int32_t colm, T_colores valor);
    void Color_Fila(std::int32_t fila, std::int32_t columIni, std::int32_t colmFin, T_colores valor);
    void A_actualizaEditor(bool valor);
    void A_ExtensionFche(const std::string& valor);
    std::string A_ExtensionFche() const;
    void Rows(std::int32_t n);
    std::int32_t Rows() const;
    void Cols(std::int32_t n);
    std::int32_t Cols() const;

    // ---- Column formats and names ------------------------------------------
    void Formatcol(std::int16_t Col, const std::string& Visib, const std::string& Bloqu, std::int16_t Formt,
                   std::int16_t decim, std::int16_t posic, std::int16_t Longi, const std::string& nomb,
                   std::int16_t Accion = 0);
    void FormatoColumnas(std::int16_t Col, bool Invisib, bool Bloqu, T_formato Formato, std::int16_t decim,
                         T_Alineacion Alinea, T_Accion Accion, std::int16_t Longit, const std::string& nomb);
    void Editor_Tabl_graba();
    void Tablero_Nombres(const std::string& Titulo, const std::string& subtitulo, const std::string& extens);
    void Tablero_Formato_por_defecto();
    void Tablero_Fila_0_Off();
    void Ficheros_en_menu(bool Nvalor);
    void A_GrabaRevoca(const std::string& valor);
    std::string A_GrabaRevoca() const;
    void A_Col(std::int32_t valor);
    void A_RowDaz(std::int32_t n);
    void tablero_sin_color();
    void Redraw(bool valor);
    void MergeCol(std::int16_t columna1, bool valor);
    bool MergeCol(std::int16_t columna1) const;
    void MergeCells(std::int16_t valor);
    std::int16_t MergeCells() const;
    void Clear();

    void Show_Eleige_Color(std::string& NumColorPreSeleccVb, bool& PorCapa, std::int32_t& NumColorPorCapaPreSeleccVb,
                           bool& Expandircolores, std::int32_t& NumColorElegiVB, std::int32_t& NumColorAutocad,
                           std::string& NomColorAutocad);
    std::int32_t Show_Elige_Color(std::int32_t NumColorElegiVB);
    void Color_Matrix(std::int32_t fila, std::int32_t colm, std::int32_t valor);
    std::int32_t Color_Matrix(std::int32_t fila, std::int32_t colm) const;
    std::int32_t Color_Matrix_en_VB(std::int32_t fila, std::int32_t colm);
    void Color_Matrix_en_Cad(std::int32_t fila, std::int32_t colm, std::int32_t valor);
    void Color_Matrix_de_Cad(std::int32_t fila, std::int32_t colm, std::int16_t valor);
    void Color_Matrix_en_Cad_dado_N_VB(std::int32_t fila, std::int32_t colm, std::int32_t valor);
    void Color_Matrix_en_Cad_dado_N_cad(std::int32_t fila, std::int32_t colm, std::int16_t valor);
    void Color_Columna(std::int32_t columna, T_colores Color);

    // ---- What the control's own menus and keys run (hosts may call them) ---
    void Copiar_Seleccion();
    void Copiar_Todo_Portapapeles();
    void Copiar_Todo_con_Cabecera();
    void Cortar();
    void Pegar_Portapapeles();
    void Pegar_al_Final();
    void Insertar_Filas();
    void Eliminar_Filas();
    void Añadir_Filas();
    void Eliminar_Filas_Vacias();
    void Borrar_Seleccion();
    void Configuracion_Columnas();
    void Avance_Conmuta();
    bool Avance_Horizontal() const;
    void Tabla_Leer_Menu();
    void Tabla_Guardar_Como_Menu();
    void Tabla_Lee_Menu(const std::string& ruta);
    void Tabla_Menú_Copia();
    void Tabla_Menú_Alfanumérico();
    void Tabla_Menú_Color();
    void Tabla_Menú_Lista();
    void Edita_Celda();

    // ---- State a host or a test reads ----------------------------------
    // Grid coordinates (row 0 the headings, column 0 the row numbers).
    std::int32_t Row() const { return fila_; }
    std::int32_t Col() const { return col_; }
    std::int32_t RowSel() const { return fila_sel_; }
    std::int32_t ColSel() const { return col_sel_; }
    // The current cell and the selection's other corner.
    void Selecciona(std::int32_t fila, std::int32_t col, std::int32_t filaSel = -1, std::int32_t colSel = -1);
    std::int32_t DazRow() const;
    const T_FormatoCol& Formato(int c) const;
    const T_FormatoCol& FormatoDefecto(int c) const;
    void Pon_Formato(int c, const T_FormatoCol& f);
    std::string Nombres_Lee(int slot) const;
    void Nombres_Graba(int slot, const std::string& valor);
    bool DecimalComa() const;
    std::int32_t Color_Texto(std::int32_t fila, std::int32_t colm) const;
    const vlm::tabla::Celdas& Celdas() const { return celdas_; }
    // A whole new content at once (rows and columns as the block has them):
    // the fast path for large tables.
    void Pon_Celdas(vlm::tabla::Celdas c);

    // Children, named as the control's design names them.
    QTableView* Tablero = nullptr;
    QLineEdit* Casilla = nullptr;
    QComboBox* cobLista = nullptr;
    QToolBar* toolBar = nullptr;
    QLabel* labNumeroFilas = nullptr;
    // Cell (0, 0), the heading of the row-label column, in the view's corner.
    QPointer<QLabel> esquina;
    const QObject* boton_esquina_ = nullptr;  // compared only: it goes with the view
    QLabel* labMensaje = nullptr;
    MWheel0* MWheel1 = nullptr;
    QMenu* mn_raton = nullptr;
    QMenu* mn_especiales = nullptr;
    QMenu* Mn_Especial_puntos = nullptr;
    QMenu* mn_raton3 = nullptr;
    QMenu* mn_cambio = nullptr;
    // A menu entry by the design's name ("mn_Pegar", "Mnu_Tabla_Leer", ...) or
    // a toolbar button by its key ("Copiar", "Avance", "pr1", ...).
    QAction* Entrada(const std::string& nombre) const;
    QAction* Boton(const std::string& clave) const;

    // How a pop-up menu is shown: the entry chosen, or nullptr. The control's
    // default runs the menu at the pointer, which triggers the chosen entry
    // itself; a stand-in that picks an entry of the mouse menu triggers it
    // as the menu would.
    std::function<QAction*(QMenu*)> Elige_Menu;

signals:
    void Salir();
    void SelChange();
    void CambiaCasilla();
    void ACambiadoValorCombo(std::int32_t& Mouse_Row, std::int32_t& Mouse_Col);

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Room for the tool bar, the column names and one row in any layout.
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class vlm::tabla::Modelo_Tablero;
    void crea_controles();
    void crea_menus();
    void dispone();
    void Columna_Aplica(int c);
    void Numera_Filas();
    void Actualiza_Cuenta_Filas();
    void cambio_de_seleccion();
    void refresca_vista();
    void refresca_columna(int c);
    void pon_texto(std::int32_t r, std::int32_t c, std::string_view t);
    void sincroniza_vista_seleccion();
    void lee_seleccion_de_vista();
    void Avanza_Celda();
    void Avanza_Horizontal_();
    void Acciones_Fila(std::int32_t f);
    void Graba_Casilla();
    // Pastes the clipboard; true only when its block was refused for a field
    // that is no number (nothing changed).
    bool pega_rechazado();
    // The formats again after the grid's own edit (a paste, a table read):
    // a row-number column the host hid stays hidden.
    void reaplica_formatos();
    // The row labels' width that shows cell (0, 0) whole in the corner; 0
    // when it is empty.
    int ancho_esquina() const;
    void Graba_Lista();
    void abre_casilla(const std::string& texto, bool selecciona_todo);
    void casilla_tecla(QKeyEvent* k, bool& consumida);
    void tablero_tecla(QKeyEvent* k, bool& consumida);
    void lista_tecla(QKeyEvent* k, bool& consumida);
    void clic_tablero(std::int32_t r, std::int32_t c);
    void doble_clic_tablero(std::int32_t r, std::int32_t c);
    void suelta_boton(Qt::MouseButton b);
    void rueda(int zDelta);
    void Muestra_Menu_Raton(bool desde_raton);
    QAction* elige(QMenu* m);
    std::string Siguiente_Valor_Lista(int c, std::string_view t) const;
    void refusa_columna(int c, bool pitido);
    void ver_boton(const std::string& clave, bool v);
    void arma_cambio(const std::vector<std::string>& textos);
    int elegido_cambio(QAction* a) const;
    bool portapapeles_con_texto() const;
    void error_menu(const std::string& etiqueta, const std::exception_ptr& e);
    void comprueba_columna(int c) const;
    bool comprueba_tipo_aritmetica(int c, const std::string& mensaje);
    std::string mensaje_tipo(const std::string& mensaje, int c) const;
    void Copia_Guarda() {}
    void Copia_Deshace() {}
    void Copia_Rehace();

    vlm::tabla::Celdas celdas_;
    std::unique_ptr<vlm::tabla::Modelo_Tablero> modelo_;
    T_FormatoCol formatos_[vlm::tabla::kColumnas];
    T_FormatoCol formatos_defecto_[vlm::tabla::kColumnas];
    vlm::tabla::T_Col listas_[vlm::tabla::kColumnas];
    std::string nombres_ = std::string(100, ' ');
    std::int32_t fila_ = 1, col_ = 1, fila_sel_ = 1, col_sel_ = 1;
    std::int32_t UltimaCol = 0, UltimaFila = 0;
    bool pon_color_ = false, menu_raton_off_ = false, puntos_ = false;
    bool redibuja_ = true;
    std::int32_t casilla_fila_ = 0, casilla_col_ = 0;
    std::int32_t lista_fila_ = 0, lista_col_ = 0;
    std::int32_t clic_fila_ = -1, clic_col_ = -1;
    int lista_columna_ = 0;
    std::int32_t filas_mostradas_ = -1;
    bool merge_col_[vlm::tabla::kColumnas] = {};
    std::int16_t merge_cells_ = 0;
    bool sincronizando_ = false;
    bool cerrando_casilla_ = false, cerrando_lista_ = false;
    std::int32_t raton_fila_ = -1, raton_col_ = -1;
    std::string UltimoFichero;
    std::string ultima_hoja_;
    std::string formato_apli_, formato_cap_;  // where Tablero_Lee_Formato_Win read them
};
