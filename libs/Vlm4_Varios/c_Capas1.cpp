/*
 * Edits the layer arrays of a drawing in a modal table, one layer per row. c_Capas1 creates the
 * window, has it filled by A_Editor_Capas2, runs it and, if it was accepted, has
 * A_Actualiza_Valores1 read the rows back. Both steps share originales_, which remembers what each
 * row started with, so the filling has to come before the reading. Table row, array index and
 * originales_ index are the same number, starting at 1.
 */
#include "libs/Vlm4_Varios/c_Capas1.h"

#include <QApplication>

#include <cmath>
#include <memory>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Varios/ayudas_ventanas.h"

namespace vlm::varios {

namespace {

using vlm::tabla::T_Accion;
using vlm::tabla::T_Alineacion;
using vlm::tabla::T_formato;

const char* const kCaption = "Editor de capas:";
// Colours are held as VB numbers, with red in the lowest byte: 65535 is 255 + 255 * 256, full red
// and green with no blue.
constexpr std::int32_t kBlanco = 16777215;
constexpr std::int32_t kAmarillo = 65535;

std::string cuenta(std::int32_t n) { return n == 0 ? "-" : std::to_string(n); }

// A type outside 0 to 4 is shown as pattern 0: type 7 looks the same as type 0, and only the
// original kept for the row tells them apart.
std::string patron(std::int32_t t) {
    const auto& p = Patrones_Linea();
    return (t >= 1 && t <= 4) ? p[static_cast<std::size_t>(t)] : p[0];
}

// The inverse of patron, by exact text; a text that is not one of the patterns gives 0.
std::int32_t tipo_de(const std::string& s) {
    const auto& p = Patrones_Linea();
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] == s) return static_cast<std::int32_t>(i);
    return 0;
}

}  // namespace

// The position in the list is the line-type number, so the order must not change, and the texts
// must stay distinct because tipo_de finds the number by text. The list is built on the first call
// and shared by reference; the code table of f_Autocroq uses it too.
const std::vector<std::string>& Patrones_Linea() {
    static const std::vector<std::string> p{"_____________", "__ __ __ __ __", "..................",
                                            "_._._._._._._._._.", "__..__..__..__"};
    return p;
}

F_Capas::F_Capas() : Ventana_Tabla(kCaption, "Crear Capa") {
    Tabla0& t = *tabla;
    t.setObjectName("tblCapas");
    std::vector<std::string> grosores;
    // Offers the weights "1" to "11".
    for (int i = 0; i <= 10; ++i) grosores.push_back(std::to_string(i + 1));
    t.Cols(10);
    // Row 0 holds the headings, so two rows leave room for one layer.
    t.Rows(2);
    t.Tablero_Nombres("Vlm4_Varios Capas", "capas", "*.cap");
    t.FormatoColumnas(0, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 5, "N");
    t.FormatoColumnas(1, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 20, "Nombre ");
    t.FormatoColumnas(2, false, false, T_formato::ListaU, 0, T_Alineacion::Centr, T_Accion::Nada__, 6, " Activa ");
    t.FormatoColumnas(3, false, false, T_formato::Color_, 0, T_Alineacion::Centr, T_Accion::Nada__, 10, " Color ");
    t.FormatoColumnas(4, false, false, T_formato::ListaU, 0, T_Alineacion::Centr, T_Accion::Nada__, 6, "Grosor");
    t.FormatoColumnas(5, false, false, T_formato::ListaU, 0, T_Alineacion::Centr, T_Accion::Nada__, 10, "Tipo Linea");
    t.FormatoColumnas(6, false, true, T_formato::RealPo, 0, T_Alineacion::Centr, T_Accion::Nada__, 6, " Puntos ");
    t.FormatoColumnas(7, false, true, T_formato::RealPo, 0, T_Alineacion::Centr, T_Accion::Nada__, 6, " Polilín.");
    t.FormatoColumnas(8, false, true, T_formato::RealPo, 0, T_Alineacion::Centr, T_Accion::Nada__, 7, " Vertic.");
    t.FormatoColumnas(9, false, true, T_formato::RealPo, 0, T_Alineacion::Centr, T_Accion::Nada__, 8, " Textos");
    t.Lista(2, {"Si", "No"});
    t.Lista(4, grosores);
    t.Lista(5, Patrones_Linea());
    t.A_Edicion_mn_Ratón_Off();
    t.A_Edicion_pon_Color();
    t.Ficheros_en_menu(false);
    t.Tablero_establece_Formato();
    t.Tablero_Lee_Formato_Win("Vlm4_Varios Capas", "*.cap");
    Lee_Sitio("Editor de capas", kCaption, 9700, 7700);
    setObjectName("F_Capas");
}

F_Capas::~F_Capas() = default;

// The place is saved while the window is still open; QDialog::done hides it.
void F_Capas::done(int r) {
    Graba_Sitio_Al_Cerrar("Editor de capas", kCaption);
    QDialog::done(r);
}

// Fills the table and records, row by row, both the value received and what the cell shows for it.
// The last count arrays are only displayed, and the arrays may be shorter than NoCap, since en
// gives an empty value past their end.
void F_Capas::A_Editor_Capas2(std::int32_t& NoCap, VArray<std::string>& Nombres, VArray<std::string>& estado,
                              VArray<std::int32_t>& colorr, VArray<std::int32_t>& grosor,
                              VArray<std::int32_t>& Tipolin, std::int32_t&, VArray<std::int32_t>& PunCp,
                              VArray<std::int32_t>& PolCp, VArray<std::int32_t>& PlVCp, VArray<std::int32_t>& texCp) {
    // With no layers one blank row is shown, built from empty texts and zeros instead of from the
    // arrays.
    const std::int32_t n = NoCap > 0 ? NoCap : 1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tabla->Rows(n + 1);
    // One element more than there are layers, so that index 0 stands for the heading row and stays
    // unused.
    originales_.assign(static_cast<std::size_t>(n) + 1, {});
    for (std::int32_t i = 1; i <= n; ++i) {
        const bool hay = NoCap > 0;
        Original o;
        o.color = hay ? en(colorr, i) : 0;
        o.grosor = hay ? en(grosor, i) : 0;
        o.tipolin = hay ? en(Tipolin, i) : 0;
        tabla->TextMatrix(i, 1, hay ? en(Nombres, i) : std::string());
        tabla->TextMatrix(i, 2, hay ? en(estado, i) : std::string());
        // Colour 0 is shown as white and weight 0 as "1"; o keeps the zeros so that an untouched
        // cell returns them.
        tabla->Color_Matrix_en_Cad_dado_N_VB(i, 3, o.color == 0 ? kBlanco : o.color);
        tabla->TextMatrix(i, 4, std::to_string(o.grosor == 0 ? 1 : o.grosor));
        tabla->TextMatrix(i, 5, patron(o.tipolin));
        tabla->TextMatrix(i, 6, cuenta(hay ? en(PunCp, i) : 0));
        tabla->TextMatrix(i, 7, cuenta(hay ? en(PolCp, i) : 0));
        tabla->TextMatrix(i, 8, cuenta(hay ? en(PlVCp, i) : 0));
        tabla->TextMatrix(i, 9, cuenta(hay ? en(texCp, i) : 0));
        // The cells are read back instead of keeping the texts just written, so the later
        // comparison is between two readings of the same cell.
        o.texto_color = tabla->TextMatrix(i, 3);
        o.fondo = tabla->Color_Matrix(i, 3);
        o.texto_grosor = tabla->TextMatrix(i, 4);
        o.texto_tipo = tabla->TextMatrix(i, 5);
        originales_[static_cast<std::size_t>(i)] = std::move(o);
    }
    tabla->Selecciona(1, 1);
    QApplication::restoreOverrideCursor();
}

// Rebuilds the arrays from the rows. Everything is collected in local arrays and moved out only
// after the last row, so a weight that fails the check leaves the caller's layers and NoCap
// unchanged.
void F_Capas::A_Actualiza_Valores1(std::int32_t& NoCap, VArray<std::string>& Nombres, VArray<std::string>& estado,
                                   VArray<std::int32_t>& colorr, VArray<std::int32_t>& grosor,
                                   VArray<std::int32_t>& Tipolin, std::int32_t&) {
    const std::int32_t n = tabla->Rows() - 1;
    VArray<std::string> nom, est;
    VArray<std::int32_t> col, gro, tip;
    nom.ReDim(n);
    est.ReDim(n);
    col.ReDim(n);
    gro.ReDim(n);
    tip.ReDim(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        if (i % 10 == 0) QApplication::processEvents();
        nom[i] = tabla->TextMatrix(i, 1);
        est[i] = tabla->TextMatrix(i, 2);
        // Rows added by Crear lie past the end of originales_ and have no original; their values
        // come from the cells alone.
        const Original* o = i < static_cast<std::int32_t>(originales_.size()) ? &originales_[static_cast<std::size_t>(i)] : nullptr;
        const std::string tc = tabla->TextMatrix(i, 3), tg = tabla->TextMatrix(i, 4), tt = tabla->TextMatrix(i, 5);
        // Both text and background must match for the colour to count as untouched.
        if (o && tc == o->texto_color && tabla->Color_Matrix(i, 3) == o->fondo) col[i] = o->color;
        else col[i] = tabla->Color_Matrix_en_VB(i, 3);
        if (o && tg == o->texto_grosor) gro[i] = o->grosor;
        else {
            const std::string g = vlm::Trim(tg);
            // At most nine characters, so the largest value accepted is 999999999, which fits in
            // 32 bits. "12" and "-3" pass; "2.5", a lone "-" and an empty cell raise error 13.
            bool entero = !g.empty() && g.size() < 10;
            for (std::size_t j = 0; j < g.size() && entero; ++j)
                entero = (g[j] >= '0' && g[j] <= '9') || (j == 0 && g[j] == '-' && g.size() > 1);
            if (!entero) throw vlm::VbError(13, "No coinciden los tipos");
            gro[i] = static_cast<std::int32_t>(S_Val(g));
        }
        tip[i] = (o && tt == o->texto_tipo) ? o->tipolin : tipo_de(tt);
    }
    NoCap = n;
    Nombres = std::move(nom);
    estado = std::move(est);
    colorr = std::move(col);
    grosor = std::move(gro);
    Tipolin = std::move(tip);
}

// Rows() before the growth is the index of the new row: with three layers it is 4, so the table
// grows to 5 rows and the layer is named "Capa4".
void F_Capas::Crear() {
    const std::int32_t r = tabla->Rows();
    tabla->Rows(r + 1);
    tabla->TextMatrix(r, 1, "Capa" + std::to_string(r));
    tabla->TextMatrix(r, 2, "Si");
    tabla->Color_Matrix_en_Cad_dado_N_VB(r, 3, kAmarillo);
    tabla->TextMatrix(r, 4, "1");
    tabla->TextMatrix(r, 5, Patrones_Linea()[0]);
    tabla->A_RowDaz(r);
}

// A_vale is set only after the arrays have been rewritten, and this method never sets it back to
// false; a caller that reuses the object must clear it before relying on it. Errors end in the
// message box and do not reach the caller.
void c_Capas1::A_Editor_Capas3(std::int32_t& NoCap, VArray<std::string>& Nombres, VArray<std::string>& estado,
                               VArray<std::int32_t>& colorr, VArray<std::int32_t>& grosor,
                               VArray<std::int32_t>& Tipolin, std::int32_t& Principal, VArray<std::int32_t>& PunCp,
                               VArray<std::int32_t>& PolCp, VArray<std::int32_t>& PlVCp, VArray<std::int32_t>& texCp) {
    try {
        F_Capas f;
        f.A_Editor_Capas2(NoCap, Nombres, estado, colorr, grosor, Tipolin, Principal, PunCp, PolCp, PlVCp, texCp);
        f.exec();
        if (f.A_Haz) {
            f.A_Actualiza_Valores1(NoCap, Nombres, estado, colorr, grosor, Tipolin, Principal);
            A_vale = true;
        }
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        ErrBox_Fuente("*Editor Capas 1 - Error nº " + std::string(e.numero >= 0 ? " " : "") + std::to_string(e.numero) +
                          ":" + e.descripcion,
                      "Vlm4_Varios");
    }
}

}  // namespace vlm::varios
