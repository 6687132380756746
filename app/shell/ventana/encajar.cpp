#include "app/shell/ventana/encajar.h"

#include <string>

#include "app/commands/entidades/rototraslacion.h"
#include "app/commands/motor/despachador.h"
#include "app/core/entities/comun.h"
#include "app/core/model/estado.h"
#include "app/project/gestion_dibujos.h"
#include "app/shell/cercania/enfoque.h"
#include "app/shell/ventana/f_vlm.h"
#include "libs/Vlm4_Captura/c_captura1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm {

namespace {

constexpr const char* kTodo = "Rotation-Translation:";
constexpr const char* kPol = "RotoTrasladar Polilínea:";

// The first captured position of a row; false when this list left it empty.
bool posicion(std::int32_t fila, double& X, double& Y) {
    const auto& c = cercania::Capturas.Cap;
    if (fila < 0 || fila > c.UBound()) return false;
    const auto& e = c[static_cast<std::size_t>(fila)];
    if (e.nVer < 1 || e.Ver.UBound() < 1) return false;
    X = e.Ver[1].X;
    Y = e.Ver[1].Y;
    return true;
}

// The motion from four rows (numbered from 0, as the list reports them),
// the first of them `primera`.
bool pares(std::int32_t primera, Pares_Rototraslacion& m) {
    return posicion(primera, m.AX, m.AY) && posicion(primera + 1, m.BX, m.BY) &&
           posicion(primera + 2, m.A2X, m.A2Y) && posicion(primera + 3, m.B2X, m.B2Y);
}

void al_dibujo_de(std::int32_t fila) {
    const auto& c = cercania::Capturas.Cap;
    if (fila < 0 || fila > c.UBound()) return;
    const std::int32_t dib = c[static_cast<std::size_t>(fila)].Dibujo;
    if (dib >= 1 && dib != Dibujos.a) M_Dibujo("D", dib);
}

// A row of the list left without its capture is the user's to mend, not a
// fault of the program: said plainly, and nothing moves.
void falta_captura(const char* titulo) {
    platform::dialogos().MsgBox("Falta capturar un punto de la lista: no se ha movido nada.",
                                platform::msg::Exclamation, titulo);
}

void termina(c_captura1& c) {
    const std::string titulo = c.Caption;
    c.Caption.clear();
    // Every row must hold a capture of this list: a missing one moves nothing.
    Pares_Rototraslacion m;
    if (titulo == kTodo) {
        if (!pares(0, m)) return falta_captura(kTodo);
        entidades::atrapa("Encjar_Todo en  - Error nº ", [&] {
            al_dibujo_de(0);
            Encjar_Todo(m);
        });
    } else if (titulo == kPol) {
        const auto& cap = cercania::Capturas.Cap;
        if (cap.UBound() < 0 || cap[0].Polilinea < 1 || !pares(1, m)) return falta_captura(kPol);
        entidades::atrapa("Encajar_pol en  - Error nº ", [&] {
            al_dibujo_de(0);
            Encajar_pol(cap[0].Polilinea, m);
        });
    }
}

void lista(F_vlm& w, bool polilinea) {
    entidades::atrapa("Encajar_una_pol - Error nº ", [&] {
        if (!w.Capt) w.Capt_Crea();
        c_captura1& c = *w.Capt;
        c.Clear();
        // A new list starts with no captures, so no row reads an earlier list's.
        cercania::Capturas.Cap.ReDim(0);
        cercania::Capturas.Filas = 0;
        c.Caption = polilinea ? kPol : kTodo;
        if (polilinea) {
            c.Add(p9_PolCapt, "Encajar Pol nº", std::string());
            c.Add(p9_PtoCapt, "Punto origen ", std::string());
            c.Add(p9_PtoCapt, "Punto de referencia", std::string());
            c.Add(p9_PtoCapt, "En pto origen ", std::string());
            c.Add(p9_PtoCapt, "En pto de referencia", std::string());
        } else {
            c.Add(p9_PtoCapt, "Punto Inicial 1º (Base)", std::string());
            c.Add(p9_PtoCapt, "Punto Inicial 2º", std::string());
            c.Add(p9_PtoCapt, "Punto Final 1º", std::string());
            c.Add(p9_PtoCapt, "Punto Final 2º", std::string());
        }
        c.TerminaYA = [&c](std::int16_t, const VArray<std::string>&) { termina(c); };
        c.Muestra(&w);
    });
}

}  // namespace

void Instala_Encajar(F_vlm& w) {
    ordenes::Registra_Rama("3059", [&w] { lista(w, false); }, ordenes::Modifica::Si);
    ordenes::Registra_Rama("3053", [&w] { lista(w, true); }, ordenes::Modifica::Si);
}

}  // namespace vlm
