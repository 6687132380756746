/*
 * Edits the whole point set in a modal table that has two layouts, the point table and the Excel
 * type. The host's arrays are wrapped as a set of references, turned into cells, edited, and read
 * back from the cells into the same references if the window was accepted. The layout is fixed
 * when the window is built and picks the column numbers for filling, checking and reading back, so
 * those stages must agree on it. A host that wants the Excel type first calls Valores_actuales,
 * which switches the object over before the editor is opened.
 */
#include "libs/Vlm4_Varios/c_Puntos1.h"

#include <QApplication>
#include <QProgressBar>

#include <cmath>
#include <memory>

#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Tabla/valores_requeridos.h"
#include "libs/Vlm4_Varios/ayudas_ventanas.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"

namespace vlm::varios {

namespace {

using vlm::tabla::T_Accion;
using vlm::tabla::T_Alineacion;
using vlm::tabla::T_formato;

// The first and third titles are also part of the names under which the column formats are read,
// so rewording one leaves the formats stored so far unread.
const char* const kTitulo = "Editor de Puntos:";
const char* const kSelec = "Editor de Puntos Seleccionados:";
const char* const kExcel = "Editor Puntos tipo Excel:";

// Qt stacks override cursors, so each set needs its restore; the destructor gives it even when an
// exception leaves the scope.
struct Cursor_Espera {
    Cursor_Espera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Cursor_Espera() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

f_Puntos::f_Puntos(bool excel) : Ventana_Tabla(excel ? kExcel : kTitulo, "Crear Punto"), A_Excel(excel) {
    Tabla0& t = *tabla;
    t.setObjectName("tblAutocro");
    // The point table has an extra column 0, "orden", which shifts the rest one to the right: the
    // name is column 1 in the Excel layout and 2 in the other, X is 2 and 3. The numbers from
    // columnas_de, used by Crear and Fila_Rechazada, have to match these.
    t.Cols(excel ? 7 : 8);
    t.Rows(2);
    if (excel) {
        t.Tablero_Nombres(std::string(kExcel) + "Puntos 1", "Excel", "*.pts");
        t.FormatoColumnas(0, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 5, "N");
        t.FormatoColumnas(1, false, false, T_formato::Alfanm, 0, T_Alineacion::Drcha, T_Accion::Increm, 7, " Nombre ");
        for (int c = 2; c <= 4; ++c)
            t.FormatoColumnas(static_cast<std::int16_t>(c), false, false, T_formato::Real__, 3, T_Alineacion::Drcha,
                              T_Accion::Nada__, 10, c == 2 ? "    X   " : c == 3 ? "    Y   " : "    Z   ");
        t.FormatoColumnas(5, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Repite, 10, "Código");
        t.FormatoColumnas(6, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 10, "Capa");
        t.Ficheros_en_menu(false);
        t.Tablero_establece_Formato();
        t.Tablero_Lee_Formato_Win(std::string(kExcel) + "Puntos 1", "Excel");
        Lee_Sitio("Editor Excel", kExcel, 8700, 5700);
    } else {
        t.A_Especial_puntos_ON();
        t.Tablero_Nombres(std::string(kTitulo) + "Puntos 1", "Puntos", "*.pts");
        t.FormatoColumnas(0, false, true, T_formato::Entero, 0, T_Alineacion::Centr, T_Accion::Nada__, 10, "orden");
        t.FormatoColumnas(1, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 5, "N");
        t.FormatoColumnas(2, false, false, T_formato::Alfanm, 0, T_Alineacion::Drcha, T_Accion::Increm, 7, " Nombre ");
        for (int c = 3; c <= 5; ++c)
            t.FormatoColumnas(static_cast<std::int16_t>(c), false, false, T_formato::Real__, 3, T_Alineacion::Drcha,
                              T_Accion::Nada__, 10, c == 3 ? "    X   " : c == 4 ? "    Y   " : "    Z   ");
        t.FormatoColumnas(6, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Repite, 10, "Código");
        t.FormatoColumnas(7, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Repite, 10, "Capa");
        t.Ficheros_en_menu(false);
        t.Tablero_Lee_Formato_Win(std::string(kTitulo) + "Puntos 1", "Puntos");
        Lee_Sitio("Editor de puntos", kTitulo, 8700, 5700);
        t.Tablero_establece_Formato();
        // The second reading decides the place; without one the window
        // opens 500 twips lower and further right than the first put it.
        vlm::platform::VentanaQt v(*this);
        // Must come after Lee_Sitio, because the default place is computed from where the window
        // stands now: a Left of 1200 makes the default 1700.
        R_Lee_tamaño_y_pos_Obj_en_Win(v, "Editor de Puntos", "Puntos 1", static_cast<std::int16_t>(v.Top() + 500),
                                      static_cast<std::int16_t>(v.Left() + 500), 8700, 5700);
    }
    setObjectName("f_Puntos");
}

f_Puntos::~f_Puntos() = default;

void f_Puntos::done(int r) {
    if (!guardado_) {
        guardado_ = true;
        const std::string cap = windowTitle().toStdString();
        tabla->Tablero_Graba_Formato_Win(cap + "Puntos 1", A_Excel ? "Excel" : "Puntos");
        Graba_Sitio("Editor de Puntos", "Puntos 1");
    }
    if (r != QDialog::Accepted) filas_ = 0;
    QDialog::done(r);
}

void f_Puntos::llena(Puntos_Ref& p, QProgressBar* barra, bool ValorO) {
    barra_ = barra;
    // Remembers how many rows stand for existing points, so that Fila_Rechazada can tell them from
    // rows added later. A negative count is taken as an empty set.
    filas_ = std::max<std::int32_t>(p.Nopun, 0);
    Cursor_Espera espera;
    // With no points the bar's range is left alone: a minimum and maximum both 0 would turn it
    // into a busy indicator.
    if (barra_ && filas_ > 0) {
        barra_->setMinimum(0);
        barra_->setMaximum(filas_);
        barra_->setValue(0);
    }
    vlm::tabla::Celdas c = Celdas_de_Puntos(p, A_Excel ? Disposicion::Excel : Disposicion::Puntos, ValorO);
    const std::int32_t cols = c.columnas();
    // The titles go into row 0 of the new cells before the whole block is handed over; c is moved
    // from on the next line and must not be used after it.
    for (std::int32_t j = 1; j < cols; ++j) c.pon(0, j, tabla->Formato(j).Nombre);
    tabla->Pon_Celdas(std::move(c));
    tabla->Tablero_establece_Formato();
    if (!A_Excel) tabla->Tablero_Fila_0_Off();
    if (barra_) {
        barra_->setValue(barra_->maximum());
        barra_->setVisible(false);
    }
}

void f_Puntos::A_Editor_Puntos(Puntos_Ref& p, QProgressBar* prograsbar, bool ValorO) {
    if (ValorO) setWindowTitle(kSelec);
    llena(p, prograsbar, ValorO);
}

void f_Puntos::A_Editor_Puntos_Exel(Puntos_Ref& p, QProgressBar* prograsbar) { llena(p, prograsbar, false); }

void f_Puntos::A_Actualiza_Editor(Puntos_Ref& p) {
    if (!A_Haz) return;
    Cursor_Espera espera;
    // The "N" of a row leads back to the point it came from, so p must still be the set that llena
    // showed, with the same count.
    const Resultado_Lectura r = Lee_Celdas_Puntos(tabla->Celdas(), Disposicion::Puntos, false, p.Nopun, p);
    if (barra_) barra_->setVisible(false);
    if (r.nombres_cambiados)
        vlm::platform::dialogos().MsgBox("Se han cambiado nombres de capas por contener caractener invalidos",
                                         vlm::platform::msg::Information, windowTitle().toStdString());
}

void f_Puntos::A_Actualiza_Valores(Puntos_Ref& p, bool ValorO) {
    if (!A_Haz) return;
    Cursor_Espera espera;
    const Resultado_Lectura r = Lee_Celdas_Puntos(tabla->Celdas(), Disposicion::Excel, ValorO, p.Nopun, p);
    if (barra_) barra_->setVisible(false);
    if (r.nombres_cambiados)
        vlm::platform::dialogos().MsgBox("Se han cambiado nombres de capas por contener caractener invalidos",
                                         vlm::platform::msg::Information, windowTitle().toStdString());
}

void f_Puntos::A_Actualiza(Puntos_Ref& p, bool ValorO, QProgressBar* prograsbar) {
    try {
        if (A_Excel) A_Actualiza_Valores(p, ValorO);
        else A_Actualiza_Editor(p);
    } catch (...) {
        // The read-backs hide the bar themselves once the cells are read; this covers a throw
        // before they get that far.
        if (prograsbar) prograsbar->setVisible(false);
        ErrBox_Fuente(mensaje_error(A_Excel ? "* Actualiza Valores Puntos Exel" : "*Actualiza Editor Puntos"),
                      "Vlm4_Varios");
    }
}

std::string f_Puntos::Fila_Rechazada() const {
    // The rows the read-back keeps need their X and Y: an emptied cell is no
    // coordinate 0. An empty Z is a point without height, as the program's
    // own. The point table's "N" matches a row with the point it came from,
    // so it is a whole number read whole or nothing.
    const Columnas_Puntos k = columnas_de(A_Excel ? Disposicion::Excel : Disposicion::Puntos);
    const vlm::tabla::Celdas& c = tabla->Celdas();
    for (std::int32_t r = 1; r < c.filas(); ++r) {
        // With 12 points loaded, rows from 13 on are new: one without coordinates is passed over,
        // as the row Crear adds is until it is filled in. Row 5 with its coordinates emptied is
        // still checked and lacks its X and Y, because it stands for an existing point. Excel rows
        // are not tied to points, so there any row without coordinates is passed over.
        const bool nueva = A_Excel || r > filas_;
        if (nueva && c.texto(r, k.x).empty() && c.texto(r, k.y).empty() && c.texto(r, k.z).empty()) continue;
        if (std::string m = vlm::tabla::Falta_Valor(*tabla, r, {k.x, k.y}); !m.empty()) return m;
        if (!A_Excel)
            if (std::string m = vlm::tabla::No_Es_Entero(*tabla, r, 1); !m.empty()) return m;
    }
    return {};
}

void f_Puntos::Crear() {
    const Columnas_Puntos k = columnas_de(A_Excel ? Disposicion::Excel : Disposicion::Puntos);
    // The name is worked out before the row is added, so the blank row is not among the cells it
    // is based on.
    const std::string nombre = Nombre_Punto_Nuevo(tabla->Celdas(), k.nombre);
    // Rows counts the title row, so the old count is the index of the new row: a title and 12
    // points make 13 rows, and the new point is row 13.
    const std::int32_t r = tabla->Rows();
    tabla->Rows(r + 1);
    tabla->TextMatrix(r, k.nombre, nombre);
    // Without a row above, the new point goes on the points' layer rather
    // than on one named after the column's title.
    tabla->TextMatrix(r, k.capa, r > 1 ? tabla->TextMatrix(r - 1, k.capa) : std::string("Puntos"));
    tabla->A_RowDaz(r);
}

void c_Puntos1::A_Editor_Puntos(std::int32_t& Nopun, VArray<double>& X, VArray<double>& Y, VArray<double>& Z,
                                VArray<std::string>& Nombre, VArray<std::string>& Código,
                                VArray<std::int32_t>& Nivel, VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas,
                                VArray<std::string>& Capas, QProgressBar* prograsbar, bool ValorO) {
    Puntos_Ref p{Nopun, X, Y, Z, Nombre, Código, Nivel, CapaPuntos, noCapas, Capas};
    // Declared outside the try because the window has to outlive exec: A_Actualiza reads the cells
    // from its table after it has closed.
    std::unique_ptr<f_Puntos> f;
    // Tells the error message how far the call got, so it is set before each step. "5" stands for
    // both the Excel fill and the modal run.
    const char* paso = "1";
    try {
        QApplication::processEvents();
        f = std::make_unique<f_Puntos>(excel_);
        paso = "2";
        if (excel_) {
            paso = "5";
            f->A_Editor_Puntos_Exel(p, prograsbar);
        } else {
            paso = "3 ";
            f->A_Editor_Puntos(p, prograsbar, ValorO);
            paso = "4";
            f->tabla->Tablero_Fila_0_Off();
        }
        paso = "5";
        f->exec();
        paso = "6";
        // True here means that the table was accepted, the opposite of the field of the same name
        // in c_EditorPun1.
        Abortar = f->A_Haz;
    } catch (...) {
        ErrBox_Fuente(mensaje_error(std::string("*Editor Puntos B +") + paso), "Vlm4_Varios");
        return;
    }
    if (!Abortar) return;
    f->A_Actualiza(p, ValorO, prograsbar);
}

void c_Puntos1::Actualiza_Valores(std::int32_t&, VArray<double>&, VArray<double>&, VArray<double>&,
                                  VArray<std::string>&, VArray<std::string>&, VArray<std::int32_t>&,
                                  VArray<std::int16_t>&, std::int32_t&, VArray<std::string>&) {
    vlm::platform::dialogos().MsgBox("obsoleto", vlm::platform::msg::OK, "Vlm4_Varios");
}

void c_Puntos1::Valores_actuales(std::int32_t& Nopoli, std::int32_t& Nocurvi, std::int32_t& NoTri, bool& BorrarTodo) {
    perdidas_ = Nopoli > 0 ? "polilineas" : "";
    if (NoTri > 0) perdidas_ += ",MDT";
    if (Nocurvi > 0) perdidas_ += ",curvado ";
    // Going ahead is the starting answer, and with nothing to lose no question is asked. With 3
    // polylines, 10 triangles and no curves the message names "polilineas,MDT", and any reply but
    // Yes turns both flags to False.
    Abortar = BorrarTodo = true;
    if (!perdidas_.empty()) {
        const int r = vlm::platform::dialogos().MsgBox(
            "Con el editor tipo Excel solo se pueden tener puntos y capas.\r\n\r\n¡¡ ATENCIÓN !! Se perderan " +
                perdidas_ + "\r\n\r\n          ¿Quieres continuar?",
            vlm::platform::msg::YesNoCancel | vlm::platform::msg::Question, "Editor de puntos compatible con Excel:");
        if (r != vlm::platform::resp::Yes) Abortar = BorrarTodo = false;
    }
    // Set whatever the reply, and not reset by this class: every later A_Editor_Puntos on this
    // object opens the Excel layout, so the host has to look at Abortar before calling it.
    excel_ = true;
}

}  // namespace vlm::varios
