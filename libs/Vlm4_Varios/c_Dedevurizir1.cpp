/*
 * Turns the codes of a drawing's points into polylines and layers. c_Dedevurizir1 lists the
 * distinct codes with their counts, f_Autocroq shows them in a table where union, layer, colour
 * and line type can be set per code, and the accepted rows go to Construye_Croquis, whose result
 * replaces the caller's polylines and layers. The accepted rows are also saved, and the next
 * window loads them as its starting values.
 */
#include "libs/Vlm4_Varios/c_Dedevurizir1.h"

#include <QPushButton>
#include <QResizeEvent>

#include <cmath>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/colores.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Varios/c_Capas1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::varios {

namespace {

using vlm::tabla::T_Accion;
using vlm::tabla::T_Alineacion;
using vlm::tabla::T_formato;

const char* const kCaption = "Dedevurizir:";

// The stored line type is a text and is compared as such: "2" gives the third pattern, while "02",
// an empty text or "5" gives the first.
std::string patron(const std::string& numero) {
    const auto& p = Patrones_Linea();
    for (int i = 0; i <= 4; ++i)
        if (numero == std::to_string(i)) return p[static_cast<std::size_t>(i)];
    return p[0];
}

// A cell whose text reads as a positive number keeps that number; other text is looked up as a
// pattern.
std::string numero_de_patron(const std::string& t) {
    const double v = S_Val(t);
    if (v > 0) return S_FM0(v, 0);
    return std::to_string(Tipo_Linea_de_Patron(t));
}

}  // namespace

// The button and the table must exist before Lee_Sitio places the window, because resizeEvent uses
// them. The stored code table is loaded here once and consulted by a_MuestraCodigos1.
f_Autocroq::f_Autocroq() : Ventana_Tabla(kCaption, "") {
    cmdAyuda = new QPushButton("Ayuda para usar el dedevurizir", this);
    // Keeps Enter from triggering the help while another control has the focus.
    cmdAyuda->setAutoDefault(false);
    connect(cmdAyuda, &QPushButton::clicked, this, [this] { Ayuda(); });
    Tabla0& t = *tabla;
    t.setObjectName("tblAutocro");
    t.Cols(7);
    t.Rows(2);
    t.Tablero_Nombres("Vlm4_Varios Autocro", "Dedevurizir", "*.crq");
    t.FormatoColumnas(0, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 5, "");
    t.FormatoColumnas(1, false, true, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 10, "Código");
    t.FormatoColumnas(2, false, true, T_formato::EntPos, 0, T_Alineacion::Centr, T_Accion::Nada__, 7, "Puntos");
    t.FormatoColumnas(3, false, false, T_formato::ListaU, 0, T_Alineacion::Centr, T_Accion::Nada__, 10, "Tipo unión");
    t.FormatoColumnas(4, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 15, "Capa");
    t.FormatoColumnas(5, false, false, T_formato::Color_, 0, T_Alineacion::Centr, T_Accion::Nada__, 10, "Color");
    t.FormatoColumnas(6, false, false, T_formato::ListaU, 0, T_Alineacion::Centr, T_Accion::Nada__, 10, "Linea");
    t.Lista(6, Patrones_Linea());
    t.Lista(3, {"Lineal", "Puntual"});
    t.A_Edicion_mn_Ratón_Off();
    t.A_Edicion_pon_Color();
    t.Ficheros_en_menu(false);
    t.Tablero_establece_Formato();
    t.Tablero_Lee_Formato_Win("Vlm4_Varios Autocro", "Dedevurizir");
    tabla_ = Carga_Tabla_Codigos();
    Lee_Sitio("Dedevurizir", kCaption, 8700, 5700);
    VLM_NOMBRA_CONTROLES("f_Autocroq", cmdAyuda);
}

f_Autocroq::~f_Autocroq() = default;

// The base handler goes first, since the help button takes its height in the window from
// cmdAceptar.
void f_Autocroq::resizeEvent(QResizeEvent* e) {
    Ventana_Tabla::resizeEvent(e);
    cmdAyuda->adjustSize();
    cmdAyuda->move(3, cmdAceptar->y());
}

void f_Autocroq::done(int r) {
    Graba_Sitio_Al_Cerrar("Dedevurizir", kCaption);
    QDialog::done(r);
}

// Fills one row per code. The two vectors run in parallel from 0, so row r takes element r - 1,
// and cuentas must be at least as long as codigos. Settings come from the stored table when the
// code is found there by exact text, and from defaults otherwise.
void f_Autocroq::a_MuestraCodigos1(const std::vector<std::string>& codigos, const std::vector<std::int32_t>& cuentas) {
    const auto m = static_cast<std::int32_t>(codigos.size());
    tabla->Rows(m + 1);
    for (std::int32_t r = 1; r <= m; ++r) {
        const std::string& c = codigos[static_cast<std::size_t>(r - 1)];
        const std::int32_t n = cuentas[static_cast<std::size_t>(r - 1)];
        auto it = std::find_if(tabla_.begin(), tabla_.end(), [&](const Fila_Tabla_Codigos& f) { return f.codigo == c; });
        tabla->TextMatrix(r, 1, c);
        tabla->TextMatrix(r, 2, std::to_string(n));
        if (it != tabla_.end()) {
            // Colour 0 is replaced by 7 in the loaded table itself, not just in the cell;
            // A_Autocro applies the same rule on the way back.
            if (it->color == 0) it->color = 7;
            // A single point cannot form a line, so a count of 1 forces "Puntual" even if "Lineal"
            // was stored for the code.
            tabla->TextMatrix(r, 3, n == 1 ? std::string("Puntual") : it->union_);
            tabla->TextMatrix(r, 4, it->capa);
            tabla->Color_Matrix_en_Cad_dado_N_cad(r, 5, static_cast<std::int16_t>(it->color));
            tabla->TextMatrix(r, 6, patron(it->linea));
        } else {
            // A code not seen before gets a layer named after itself, colour 7 and the first
            // pattern: "CASA" with 4 points becomes "Lineal" on layer "CASA".
            tabla->TextMatrix(r, 3, n == 1 ? "Puntual" : "Lineal");
            tabla->TextMatrix(r, 4, c);
            tabla->Color_Matrix_de_Cad(r, 5, 7);
            tabla->TextMatrix(r, 6, patron("0"));
        }
    }
    tabla->Selecciona(1, 3);
}

// Returns false and leaves filas alone unless the window was accepted. Otherwise filas is emptied
// and refilled in table order, one element per row below the headings; the point count in column 2
// is not read back.
bool f_Autocroq::A_Autocro(std::vector<Fila_Tabla_Codigos>& filas) {
    if (!A_Haz) return false;
    filas.clear();
    c_Colores colores;
    for (std::int32_t r = 1; r < tabla->Rows(); ++r) {
        Fila_Tabla_Codigos f;
        f.codigo = tabla->TextMatrix(r, 1);
        f.union_ = tabla->TextMatrix(r, 3);
        f.capa = tabla->TextMatrix(r, 4);
        // The cell yields a VB colour, while the rows store the colour number that c_Colores finds
        // for it.
        f.color = colores.Col_NuCad_de_NuVB(tabla->Color_Matrix_en_VB(r, 5));
        if (f.color == 0) f.color = 7;
        f.linea = numero_de_patron(tabla->TextMatrix(r, 6));
        filas.push_back(std::move(f));
    }
    return true;
}

void f_Autocroq::Ayuda() {
    static const char* const lineas[] = {
        "Es la deducción automatica de polilineas en función de los códigos de los puntos.",
        "Se puede asignar a cada código una capa y color. Conceptos básicos:",
        " 1º Se unen secuencialmente todos los puntos que tengan el mismo código estén o no juntos.",
        " 2º Un punto puede tener todos los códigos que quieras separados por comas o espacios.",
        " 3º Puedes cambiar el tipo de unión ,los nombres de las capas y color que hay por defecto:",
        " Tipo De uniones:   - Puntual: no genera polilinea.",
        "                    - Lineal:  genera polilinea/s.",
        "Hay CUATRO comandos que puedes usar al codificar los puntos en campo:",
        "   <I> después de un código y un espacio, indica comienzo una nueva polilínea: <CT I>",
        "   <F> después de un código y un espacio, indica termina la polilínea en curso: <CT F>",
        "   <A> <C> después de un código y un espacio, cierra la polilínea actual en creación: <PT A>",
        " Ejemplo: 3 codigos iguales <CASA> y otro con <CASA A> produce una polilinea cerrada.",
        " No usar los nombres de codigos con las letras <I> o <A>"};
    std::string t;
    // The line break goes before each line except the first, where t is still empty.
    for (const char* l : lineas) t += (t.empty() ? "" : "\r\n") + std::string(l);
    vlm::platform::dialogos().MsgBox(t, vlm::platform::msg::OK, "Auyuda del Dedevurizir:");
}

// Takes the codes from index 1 to UBound and rewrites polylines and layers only after the table is
// accepted. Cancela is set to true on a refusal and is never set to false here, so the caller must
// initialise it. Some outputs change earlier: Colo is resized and NoCodig set before the window
// opens. Errors are shown in a box and not passed on.
void c_Dedevurizir1::A_Dedevurizir5(std::int32_t& nPolis, VArray<std::int16_t>& CapaP,
                                    std::vector<T_ConexAutocro>& Polis, std::int32_t& NoCodig,
                                    const VArray<std::string>& codigos, std::int32_t& nCapas,
                                    VArray<std::string>& Capas, VArray<std::int32_t>& Colo,
                                    VArray<std::int16_t>& TpLin, bool& Cancela) {
    try {
        const std::int32_t n = codigos.UBound();
        if (n < 1) return;
        // A negative layer count is treated as 0 for the resize.
        Colo.ReDim(std::max<std::int32_t>(nCapas, 0));
        const Codigos_Croquis c = Lista_Codigos(codigos, n);
        NoCodig = static_cast<std::int32_t>(c.codigos.size());
        if (NoCodig < 1) {
            vlm::platform::dialogos().MsgBox("No hay códigos", vlm::platform::msg::Critical, "Dedevurizir:");
            NoCodig = 0;
            return;
        }
        f_Autocroq f;
        f.a_MuestraCodigos1(c.codigos, c.cuentas);
        if (A_Ver_Codigos) f.exec();
        std::vector<Fila_Tabla_Codigos> filas;
        if (!f.A_Autocro(filas)) {
            Cancela = true;
            return;
        }
        // Saved before the drawing is built, so the user's choices are kept even if the
        // construction fails.
        Graba_Tabla_Codigos(filas);
        std::vector<Fila_Croquis> fc;
        for (const auto& x : filas) fc.push_back({x.codigo, x.numero, x.union_, x.capa, x.color, x.linea});
        std::vector<std::string> previas;
        // Copies the existing layer names from the array, which starts at 1, to a vector that
        // starts at 0. Both limits are needed: with nCapas = 3 and a Capas of size 3, whose last
        // index is 2, only elements 1 and 2 are copied.
        for (std::int32_t k = 1; k <= nCapas && k < static_cast<std::int32_t>(Capas.size()); ++k)
            previas.push_back(Capas[static_cast<std::size_t>(k)]);
        Croquis r = Construye_Croquis(c, fc, previas, CapaP);
        // The count has to be taken before the move, which gives the polylines away.
        nPolis = static_cast<std::int32_t>(r.polis.size());
        Polis = std::move(r.polis);
        // From here nCapas is the size of the resulting layer list, no longer the number received,
        // and the three layer arrays are resized to match it.
        nCapas = static_cast<std::int32_t>(r.capas.size());
        Capas.ReDim(nCapas);
        Colo.ReDim(nCapas);
        TpLin.ReDim(nCapas);
        for (std::int32_t k = 1; k <= nCapas; ++k) {
            // Back from the vector to the arrays: element 0 of r.capas becomes layer 1.
            const auto& l = r.capas[static_cast<std::size_t>(k - 1)];
            Capas[static_cast<std::size_t>(k)] = l.nombre;
            Colo[static_cast<std::size_t>(k)] = l.color;
            TpLin[static_cast<std::size_t>(k)] = l.tipo;
        }
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        ErrBox_Fuente("*Dedevurizir 5 -  Error nº " + std::string(e.numero >= 0 ? " " : "") + std::to_string(e.numero) +
                          ":" + e.descripcion,
                      "Vlm4_Varios");
    }
}

}  // namespace vlm::varios
