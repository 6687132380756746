/*
 * Shows a list of drawings in a table and returns the edited list. The constructor formats eight
 * columns, f_Dibujos::A_Dibujos fills one row per drawing below the heading row, and A_Actualiza
 * reads the rows back after the dialog has run. c_dibujos1 drives these steps in that order and
 * skips the last one unless A_Haz is set. Order number, kind and name make the round trip; the
 * four counts are for display and are not read back.
 */
#include "libs/Vlm4_Varios/c_dibujos1.h"

#include <QApplication>

#include <cmath>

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

const char* const kCaption = "Editor de dibujos:";

// Every step of the window's load is tried on its own: one that fails is skipped.
template <class F>
void intenta(F&& f) {
    // A throw also abandons the rest of the same lambda: if Cols(8) throws, Rows(2) is not run,
    // but the next group still is.
    try {
        f();
    } catch (...) {
    }
}

}  // namespace

f_Dibujos::f_Dibujos() : Ventana_Tabla(kCaption, "") {
    Tabla0& t = *tabla;
    t.setObjectName("tblCapas");
    intenta([&] {
        t.Cols(8);
        t.Rows(2);
    });
    intenta([&] { t.Tablero_Nombres("Vlm4_Varios Dibujos", "Dibujos", "*.dib"); });
    intenta([&] {
        // The column numbers are shared with A_Dibujos and A_Actualiza: 1 order, 2 kind, 3 name, 4
        // to 7 counts. Moving a column means changing all three places.
        t.FormatoColumnas(0, false, true, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 5, "o");
        t.FormatoColumnas(1, false, true, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 5, "Orden");
        t.FormatoColumnas(2, false, false, T_formato::ListaU, 0, T_Alineacion::Izqda, T_Accion::Nada__, 10, "Carpeta ");
        t.FormatoColumnas(3, false, false, T_formato::Alfanm, 0, T_Alineacion::Izqda, T_Accion::Nada__, 25, "Nombre ");
        t.FormatoColumnas(4, false, true, T_formato::Entero, 0, T_Alineacion::Centr, T_Accion::Nada__, 8, " Puntos ");
        t.FormatoColumnas(5, false, true, T_formato::Entero, 0, T_Alineacion::Centr, T_Accion::Nada__, 8, " Polilíneas ");
        t.FormatoColumnas(6, false, true, T_formato::Entero, 0, T_Alineacion::Centr, T_Accion::Nada__, 8, " Textos ");
        t.FormatoColumnas(7, false, true, T_formato::Entero, 0, T_Alineacion::Centr, T_Accion::Nada__, 8, " Triángulos");
        t.Lista(2, {"Planta", "Longitudinal", "Perfil Trasver.", "Sección Tipo ", "Bloque"});
    });
    intenta([&] {
        t.Ficheros_en_menu(false);
        t.Tablero_establece_Formato();
        t.Tablero_Lee_Formato_Win("Vlm4_VariosDibujos", "*.dib");
    });
    intenta([&] { Lee_Sitio("Editor de Dibujos", kCaption, 5700, 3700); });
    setObjectName("f_Dibujos");
}

f_Dibujos::~f_Dibujos() = default;

void f_Dibujos::done(int r) {
    // Saved before QDialog::done hides the window, under the same two texts that the constructor
    // gives Lee_Sitio.
    Graba_Sitio_Al_Cerrar("Editor de Dibujos", kCaption);
    QDialog::done(r);
}

void f_Dibujos::A_Dibujos(std::int32_t& NoCap, VArray<std::string>& Nombres, VArray<std::string>& Carpeta,
                          VArray<std::int32_t>& Ptos, VArray<std::int32_t>& Poli, VArray<std::int32_t>& Tri,
                          VArray<std::int32_t>& Tex, VArray<std::int32_t>&, VArray<std::int32_t>& Orden) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A negative count is treated as 0, which leaves the heading row alone.
    const std::int32_t n = std::max<std::int32_t>(NoCap, 0);
    tabla->Rows(n + 1);
    auto cuenta = [&](std::int32_t i, int c, std::int32_t v) {
        // A count of 0 is not written, so the table shows no "0" for it.
        if (v > 0) tabla->TextMatrix(i, c, std::to_string(v));
    };
    for (std::int32_t i = 1; i <= n; ++i) {
        tabla->TextMatrix(i, 1, std::to_string(en(Orden, i)));
        tabla->TextMatrix(i, 2, en(Carpeta, i));
        tabla->TextMatrix(i, 3, en(Nombres, i));
        cuenta(i, 4, en(Ptos, i));
        cuenta(i, 5, en(Poli, i));
        // The columns run texts then triangles, while the parameters run Tri then Tex; keep the
        // crossing in mind when editing either.
        cuenta(i, 6, en(Tex, i));
        cuenta(i, 7, en(Tri, i));
    }
    tabla->Selecciona(1, 3);
    QApplication::restoreOverrideCursor();
}

void f_Dibujos::A_Actualiza(std::int32_t& NoCap, VArray<std::int32_t>& Orden, VArray<std::string>& Nombres,
                            VArray<std::string>& Carpeta) {
    const std::int32_t n = tabla->Rows() - 1;
    VArray<std::int32_t> ord;
    VArray<std::string> nom, car;
    // The arrays are sized for the case where no row is dropped; after the loop the entries 1 to k
    // are the ones that count.
    ord.ReDim(n);
    nom.ReDim(n);
    car.ReDim(n);
    std::int32_t k = 0;
    for (std::int32_t r = 1; r <= n; ++r) {
        const std::string c = tabla->TextMatrix(r, 2), m = tabla->TextMatrix(r, 3);
        // Trimming serves the test alone; the kept text retains its spaces. With three rows
        // ordered 1, 2, 3 and a blank name in the second, k ends at 2 and ord holds 1, 3.
        if (vlm::Trim(c).empty() || vlm::Trim(m).empty()) continue;
        ++k;
        const double v = std::nearbyint(S_Val(tabla->TextMatrix(r, 1)));
        // Values outside the 32-bit range, and NaN, become 0, because casting them would be
        // undefined.
        ord[k] = (v >= -2147483648.0 && v <= 2147483647.0) ? static_cast<std::int32_t>(v) : 0;
        car[k] = c;
        nom[k] = m;
    }
    // The caller's lists are replaced after every row has been read, so a throw in the loop leaves
    // them as they were.
    NoCap = k;
    Orden = std::move(ord);
    Nombres = std::move(nom);
    Carpeta = std::move(car);
}

void c_dibujos1::A_Dibujos(std::int32_t& NoCap, VArray<std::string>& Nombres, VArray<std::string>& Carpeta,
                           VArray<std::int32_t>& Ptos, VArray<std::int32_t>& Poli, VArray<std::int32_t>& Tri,
                           VArray<std::int32_t>& Tex, VArray<std::int32_t>& Foto, VArray<std::int32_t>& Orden) {
    try {
        f_Dibujos f;
        f.A_Dibujos(NoCap, Nombres, Carpeta, Ptos, Poli, Tri, Tex, Foto, Orden);
        f.exec();
        if (f.A_Haz) {
            f.A_Actualiza(NoCap, Orden, Nombres, Carpeta);
            // Set after the lists are written, so a failure in A_Actualiza does not report
            // success. Nothing here sets it back to false.
            A_vale = true;
        }
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        // A number that is not negative gets an extra space where the sign would stand: 13 gives
        // "nº  13" and -5 gives "nº -5".
        ErrBox_Fuente("*Editor Dibujos 1 - Error nº " + std::string(e.numero >= 0 ? " " : "") +
                          std::to_string(e.numero) + ":" + e.descripcion,
                      "Vlm4_Varios");
    }
}

}  // namespace vlm::varios
