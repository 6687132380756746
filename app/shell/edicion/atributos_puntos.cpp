/*
 * Changes attributes of points and polylines that already exist, writing straight into
 * Dibujo_Actual. Elevation edits write the z array, the layer pass writes CapaP, and the vertex
 * edit replaces a polyline's Ver list. Entries are counted from 1, and loops stop at the smaller
 * of the stored count and the array's upper bound. Answers are checked before the drawing is
 * touched, so a cancelled or refused one returns with the data as it was. Redraws go through a
 * facade hook that may be unset.
 */
#include "app/shell/edicion/atributos_puntos.h"

#include <algorithm>
#include <cmath>

#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pregunta_numero.h"
#include "app/commands/tablas/tabla_puntos.h"
#include "app/core/model/estado.h"
#include "app/render/vista_planta.h"
#include "app/services/anula.h"
#include "app/services/propiedades_textos.h"
#include "app/shell/cercania/pto_cercano.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_formularios/c_imput1.h"
#include "platform/dialogs/dialogos.h"

namespace {

using vlm::ordenes::fachada;

// Elevation that both branches of Pto_cercano_COTA take as a cancel even after the question
// returned true. The comparison is exact, so it matches this literal and not values near it.
constexpr double kCancelado = -0.0007;

// The hook is tested first: with none installed the data change still stands and just the redraw
// is left out.
void redibuja() {
    if (auto& f = fachada().Dibuja_Entidades) f();
}

// Accepts a number only if it is within the point count and also within z, the array the callers
// index with it. Slot 0 is refused.
bool punto_valido(std::int32_t n) {
    const auto& p = Dibujo_Actual.Pt;
    return n >= 1 && n <= p.nPtos && n <= p.z.UBound();
}

// One leading blank before a number, as the messages write it.
std::string con_blanco(long long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

}  // namespace

void Pto_cercano_COTA(double X, double Y) {
    // Holds the last stage entered, so the error report in the handler can tell where the
    // exception came from.
    std::string etapa = "1";
    try {
        auto& d = Dibujo_Actual;
        auto& P = d.Pt;
        const auto& S = d.Sel_Pun;
        // With a selection the click position is not used at all; X and Y matter only in the
        // branch further down.
        if (S.n > 0) {
            etapa = "2";
            const std::int32_t ns = std::min(S.n, S.L.UBound());
            double suma = 0;
            std::int32_t cuenta = 0;
            for (std::int32_t k = 1; k <= ns; ++k) {
                const std::int32_t i = S.L[static_cast<std::size_t>(k)];
                if (!punto_valido(i)) continue;
                suma += P.z[static_cast<std::size_t>(i)];
                ++cuenta;
            }
            // Stale numbers in the selection count neither in the sum nor in the divisor:
            // elevations 10 and 20 plus one invalid number give 30 / 2 = 15. With no valid point
            // the offer is 0, which also avoids a division by zero.
            double z = cuenta > 0 ? suma / cuenta : 0;
            // A cancel or an empty answer leaves every elevation and the
            // command waiting; a typo is refused by the box, never read as 0.
            if (!vlm::ordenes::Pide_Cota("Cota de los " + std::to_string(S.n) + " puntos seleccionados", z)) return;
            if (z == kCancelado) return;
            etapa = "3";
            // Uses the same filter as the mean, so a stale number is passed over here too. Nothing
            // has been written before this loop, which is why the returns above need no restoring.
            for (std::int32_t k = 1; k <= ns; ++k) {
                const std::int32_t i = S.L[static_cast<std::size_t>(k)];
                if (punto_valido(i)) P.z[static_cast<std::size_t>(i)] = z;
            }
            Orden_Anula(-1);
            redibuja();
            return;
        }
        etapa = "4";
        auto& f = fachada().Pto_Cercano;
        // Without an installed snap hook n becomes -1, and the click ends in a plain redraw with
        // no question asked.
        const std::int32_t n = f ? f(X, Y) : -1;
        if (n > 0 && punto_valido(n)) {
            etapa = "5";
            double z = P.z[static_cast<std::size_t>(n)];
            if (!vlm::ordenes::Pide_Cota("Cota del punto nº " + con_blanco(n) + " :", z)) return;
            if (z == kCancelado) return;
            P.z[static_cast<std::size_t>(n)] = z;
        }
        redibuja();
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Pto_cercano_COTA en " + etapa + " - Error nº ",
                                    std::current_exception());
    }
}

// Polylines are walked in ascending order and each write takes effect at once. A point on layer 1
// shared by polylines on layers 3 and 5 goes 1 to 3 to 5, and cambios rises by 2, because it
// counts changes of layer and not distinct points.
void Puntos_a_Capas_de_Pol() {
    auto& d = Dibujo_Actual;
    auto& P = d.Pt;
    const auto& C = d.Cn;
    const auto& cp = d.Cp;
    long long cambios = 0;
    const std::int32_t np = std::min(C.NoPoli, C.Cn.UBound());
    for (std::int32_t i = 1; i <= np; ++i) {
        const auto& pol = C.Cn[static_cast<std::size_t>(i)];
        const std::int32_t capa = pol.Capa;
        // The range test has to come before the index into Capas. Layer 0 is a legal number here;
        // a polyline whose layer is out of range or not active is skipped with all its vertices.
        if (capa < 0 || capa > cp.Capas.UBound() || cp.Capas[static_cast<std::size_t>(capa)].activa != VTrue) continue;
        const std::int32_t nv = std::min(pol.nVer, pol.Ver.UBound());
        for (std::int32_t k = 1; k <= nv; ++k) {
            const std::int32_t v = pol.Ver[static_cast<std::size_t>(k)];
            if (v < 1 || v > P.nPtos || v > P.CapaP.UBound()) continue;  // skipped
            auto& c = P.CapaP[static_cast<std::size_t>(v)];
            if (c != capa) {
                c = static_cast<std::int16_t>(capa);
                ++cambios;
            }
        }
    }
    vlm::platform::dialogos().MsgBox("Se han cambiado " + con_blanco(cambios) + " puntos de capa",
                                     vlm::platform::msg::Information | vlm::platform::msg::YesNoCancel,
                                     "Puntos a capas de Polilíneas");
    vlm::cercania::Indices_Cercania_Invalida();  // the snap skips points on layers that are off
    redibuja();
}

void Puntos_Propiedades_Recarga() {
    // A failure in the dialog is swallowed so that the stored settings are still read below.
    try {
        Propiedades_de_los_puntos();
    } catch (...) {
    }
    auto& R = vlm::render::Rotulos_Puntos;
    // A value that does not read as a whole number leaves its variable as it
    // was; the others are still read.
    auto lee = [](const char* clave, long long defecto, std::int32_t& v) {
        try {
            const std::string t = R_Lee_un_dato_en_Win("Velmora", "Preferencias", clave, std::to_string(defecto));
            double x = 0;
            // The size is bounded before the rounding so the result fits in 32 bits. A parsed 2.6
            // is not refused but stored as 3.
            if (!vlm::ordenes::Lee_Numero_Tecleado(vlm::Trim(t), x) || !std::isfinite(x) || std::fabs(x) > 2147483647.0)
                return;
            v = static_cast<std::int32_t>(std::lround(x));
        } catch (...) {
        }
    };
    lee("Color atributo numero", 0xFFFFFF, R.ColorAtrNum);
    lee("Color atributo nombre", 0x00FFFF, R.ColorAtrNom);
    lee("Color atributo codigo", 0x00FF00, R.ColorAtrCod);
    lee("Color atributo cota", 0x0000FF, R.ColorAtrCota);
    lee("Pos atributo nombre", 1, R.PosAtrNom);
    lee("Pos atributo numero", 2, R.PosAtrNum);
    lee("Pos atributo codigo", 1, R.PosAtrCod);
    lee("Pos atributo cota", 3, R.PosAtrCota);
}

namespace vlm {

// The words are checked in full before lista is filled, so a returned message comes with an empty
// list. The numbers 4, 4, 7, 7, 2 give 4, 7, 2, while 1, 2, 3, 1 stays whole: only neighbouring
// repeats go, so a polyline can still end on its first point.
std::string Vertices_De_Texto(const std::string& texto, std::int32_t nPtos, std::vector<std::int32_t>& lista) {
    lista.clear();
    std::int32_t n = 0;
    VArray<std::string> palabras;
    S_Lee_Tira_1(texto, n, palabras);
    if (n < 2) return {};
    std::vector<std::int32_t> numeros;
    for (std::int32_t k = 1; k <= n && k <= palabras.UBound(); ++k) {
        const std::string& w = palabras[static_cast<std::size_t>(k)];
        // The word's leading number, to the nearest whole (halves to even).
        const double v = std::nearbyint(S_Val(w));
        // The tests look at the rounded value, so 0.4 and -0.4 both get the message for zero, and
        // -0.6 gets the one for negatives.
        if (v == 0) return "ERROR: Hay un punto = 0";
        if (v < 0) return "ERROR: Hay un punto negativo";
        // The numbers end up as indices into the point arrays, so one above the point count must
        // stop here.
        if (v > nPtos) return "ERROR: Hay un punto mayor que" + con_blanco(nPtos);
        numeros.push_back(static_cast<std::int32_t>(v));
    }
    for (std::size_t k = 0; k < numeros.size(); ++k)
        if (k == 0 || numeros[k] != numeros[k - 1]) lista.push_back(numeros[k]);
    // The numbers 5, 5 shrink to a single vertex. Clearing the list lets the caller see "nothing
    // to change" instead of storing a polyline of one point.
    if (lista.size() < 2) lista.clear();
    return {};
}

}  // namespace vlm

// Offers the current vertices as text, has Vertices_De_Texto judge the answer and then replaces
// the list as a whole. An empty answer, a faulty one or a list under two vertices leaves the
// polyline alone; only the faulty one brings up a message.
void Pol_Editar_Vertices(std::int32_t pol) {
    try {
        auto& C = Dibujo_Actual.Cn;
        if (pol < 1 || pol > std::min(C.NoPoli, C.Cn.UBound())) return;
        auto& c = C.Cn[static_cast<std::size_t>(pol)];
        std::string actual;
        for (std::int32_t k = 1; k <= std::min(c.nVer, c.Ver.UBound()); ++k)
            actual += con_blanco(c.Ver[static_cast<std::size_t>(k)]);
        const std::string titulo = "Editar Polilinea nº" + con_blanco(pol);
        const std::string r = c_imput1().A_Imput1(actual, titulo);
        if (vlm::Trim(r).empty()) return;
        std::vector<std::int32_t> lista;
        const std::string fallo = vlm::Vertices_De_Texto(r, Dibujo_Actual.Pt.nPtos, lista);
        if (!fallo.empty()) {
            vlm::platform::dialogos().MsgBox(fallo, vlm::platform::msg::Critical, "Editar Polilinea nº");
            return;
        }
        if (lista.size() < 2) return;
        const auto n = static_cast<std::int32_t>(lista.size());
        // Ver keeps its vertices from slot 1 while lista starts at 0, hence the k - 1 below: three
        // vertices fill slots 1 to 3 from elements 0 to 2. nVer has to follow the new size, since
        // readers loop up to it.
        c.Ver.ReDim(n);
        c.Ver[0] = 0;
        for (std::int32_t k = 1; k <= n; ++k) c.Ver[static_cast<std::size_t>(k)] = lista[k - 1];
        c.nVer = n;
        redibuja();
    } catch (...) {
    }
}
