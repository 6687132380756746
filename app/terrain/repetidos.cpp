// Repeated points of the current drawing merged into the first in X of each
// group, with the clean-up command and its dialog.
#include <cmath>

#include "app/core/entities/borrar.h"
#include "app/core/model/estado.h"
#include "app/terrain/clasico.h"
#include "app/terrain/interno.h"
#include "common/registro.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"

namespace {

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

constexpr const char* kArea = "Puntos Repetidos";

// Puts a blank before zero and positive values, so a label joined as "de" + num(5) reads "de 5"; a
// negative value gets only its sign.
std::string num(std::int64_t v) { return (v >= 0 ? " " : "") + std::to_string(v); }

// A point past the end of Codigo counts as not BIM instead of being read out of range. In the
// merge a BIM point neither absorbs repeats nor gives up its own number.
bool es_bim(std::int32_t i) {
    const auto& C = Dibujo_Actual.Pt.Codigo;
    return i < std::int32_t(C.size()) && C[i] == "BIM";
}

std::string recorta(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Mode and precision reach Limpiar_3D only through the stored settings, which the dialog writes
// and these two readers fetch; with nothing stored they give 3D and 0.01.
bool lee_3d() {
    return R_Lee_un_dato_en_Win("Velmora", kArea, "3D", std::string_view("True")) == "True";
}
double lee_precision() { return S_Val(R_Lee_un_dato_en_Win("Velmora", kArea, "Pre", std::string_view("0.01"))); }

}  // namespace

using namespace vlm::terreno;

// First each repeat gets in destino the earlier point in X it falls on, then polylines and
// triangles are redirected through nuevo, and only then are the repeats deleted. A point that is
// already a repeat never becomes a target, so one look-up reaches the survivor. With p = 0.01 and
// equal Y and z, points at X 0, 0.008 and 0.016 leave 0 and 0.016: the third is too far from the
// first, and the second no longer counts.
void Puntos_sin_Repetir_3(double precision, bool en3D, std::int32_t& cuenta) {
    auto& D = Dibujo_Actual;
    try {
        auto& P = D.Pt;
        const std::int32_t n = P.nPtos;
        std::vector<std::int32_t> destino(std::size_t(n) + 1, 0), nuevo(std::size_t(n) + 1, 0);
        // The exact X orders the scan, so repeats at 0.0001 are all found.
        std::vector<double> xs(std::size_t(n), 0.0);
        for (std::int32_t i = 0; i < n; ++i) xs[i] = P.X[i + 1];
        VArray<std::int32_t> orden;
        Ordena_X_estable(n, xs, orden);
        // A precision of exactly 0 is taken as 0.001, not as a search for identical coordinates.
        const double p = precision == 0 ? 0.001 : precision;
        inicia("");
        const std::int32_t paso = progreso(n, 100);
        Pasos_Espaciados pasos;
        etiqueta(0, "Analizando puntos repetidos en 2D");
        etiqueta(1, "");
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::int32_t a = orden[i];
            if (pasos.avanza(i, paso, n)) {
                etiqueta(1, num(i) + " de" + num(n));
                atiende_mensajes();
            }
            if (destino[a] != 0 || es_bim(a)) continue;
            for (std::int32_t j = i + 1; j <= n; ++j) {
                const std::int32_t b = orden[j];
                if (destino[b] != 0) continue;
                // The points come in ascending X, so once one lies more than p beyond a in X, all
                // later ones do too. In any other order this break would miss repeats.
                if (P.X[b] - p > P.X[a]) break;
                double d = std::hypot(P.X[b] - P.X[a], P.Y[b] - P.Y[a]);
                if (en3D) d = std::sqrt(d * d + (P.z[b] - P.z[a]) * (P.z[b] - P.z[a]));
                if (d <= p) destino[b] = a;
            }
        }
        // A cuenta of -1 on entry asks for a count alone: it returns the number of points given a
        // target. Any other value comes back unchanged.
        if (cuenta == -1) {
            cuenta = 0;
            for (std::int32_t i = 1; i <= n; ++i)
                if (destino[i] > 0) ++cuenta;
            return;
        }
        auto& S = D.Sel_Pun;
        S.n = 0;
        S.L.ReDim(n);
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::int32_t a = orden[i];
            if (destino[a] < 1 || es_bim(a)) {
                nuevo[a] = a;
                continue;
            }
            const std::int32_t t = destino[a];
            S.L[++S.n] = a;
            nuevo[a] = t;
            if (recorta(P.Codigo[t]).empty() && !P.Codigo[a].empty()) P.Codigo[t] = P.Codigo[a];
            // The survivor takes a height only while its own is 0, and its repeats come in X
            // order: one at 0 with repeats at 0, 12.5 and 12.7 ends at 12.5.
            if (P.z[a] != 0 && P.z[t] == 0) P.z[t] = P.z[a];
        }
        // nuevo[0] stays 0, so an index of 0 maps to itself. A negative one or one above n goes to
        // the handler below, because the vector's own [] would not check it.
        const auto mapa = [&](std::int32_t v) {
            if (v < 0 || v > n) throw std::out_of_range("Subscript out of range");
            return nuevo[v];
        };
        if (D.Cn.NoPoli >= 1) {
            etiqueta(0, "Cambiando Polilineas...");
            for (std::int32_t k = 1; k <= D.Cn.NoPoli; ++k) {
                auto& c = D.Cn.Cn[k];
                for (std::int32_t l = 1; l <= c.nVer; ++l) c.Ver[l] = mapa(c.Ver[l]);
            }
        }
        auto& Tr = D.Tr;
        std::int32_t w = -1;
        if (Tr.NoTri >= 1) {
            etiqueta(0, "Cambiando Triángulos..");
            // NoTri is the last filled slot, not a count, so the loop includes it. The arrays are
            // packed in place: w never passes s, so no triangle is overwritten before it is read,
            // and the slot of one collapsed to a single point is reused by the next.
            for (std::int32_t s = 0; s <= Tr.NoTri; ++s) {
                const std::int32_t a = mapa(Tr.V1[s]), b = mapa(Tr.V2[s]), c = mapa(Tr.V3[s]);
                ++w;
                Tr.V1[w] = a;
                Tr.V2[w] = b;
                Tr.V3[w] = c;
                if (a == b && b == c) --w;
            }
        }
        Tr.NoTri = w < 0 ? 0 : w;
        Tr.V1.ReDimPreserve(Tr.NoTri);
        Tr.V2.ReDimPreserve(Tr.NoTri);
        Tr.V3.ReDimPreserve(Tr.NoTri);
        MDT_Modificado();
        finaliza();
        std::int32_t puntos = 1, polis = 0, textos = 0, tris = 0;
        bool redibuja = false;
        // The repeats listed in Sel_Pun go last, since the point numbers held in nuevo no longer
        // fit once nPtos shrinks.
        Sel_elimina(puntos, polis, textos, tris, redibuja);
        MDT_Modificado();
    } catch (...) {
        informa(vlm::mensaje_de_error("Puntos_sin_Repetir_3 - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
        finaliza();
    }
}

// en3D only carries the mode used back to the caller; with fewer than 3 points or a cancelled
// dialog it keeps its value.
void Limpiar_3D(bool& en3D, bool sin_dialogo, bool fija) {
    auto& D = Dibujo_Actual;
    try {
        if (D.Pt.nPtos < 3) return;
        double precision = 0.0001;
        bool modo3d = true;
        if (!sin_dialogo) {
            bool cancelado = false;
            Puntos_Repetidos_Parametros(D.Pt.nPtos, cancelado);
            if (cancelado) return;
        }
        inicia("Eliminando puntos repetidos en 3D");
        // fija wins over the stored choices and searches in 2D at 0.001.
        if (fija) {
            precision = 0.001;
            modo3d = false;
        } else if (!sin_dialogo) {
            modo3d = lee_3d();
            precision = lee_precision();
        }
        // Silent, not fixed: in space at 0.0001 m, without replacing the
        // choices the user stored for the command.
        en3D = modo3d;
        const std::int32_t inicial = D.Pt.nPtos;
        std::int32_t antes = D.Pt.nPtos, pasadas = 0;
        // Passes repeat until one leaves the number of points as it was, with 11 as the ceiling.
        // That last idle pass is counted too: 120 points going to 100 and staying there make 20
        // removed in 2 passes. A pass that fails before deleting also leaves the number unchanged
        // and ends the loop.
        for (;;) {
            std::int32_t cuenta = 0;
            Puntos_sin_Repetir_3(precision, modo3d, cuenta);
            ++pasadas;
            const bool ultima = pasadas > 10;
            etiqueta(3, "P-" + num(pasadas) + "/" + num(pasadas));
            if (D.Pt.nPtos == antes || ultima) break;
            antes = D.Pt.nPtos;
        }
        if (auto* b = vlm::platform::barra_progreso()) b->set_Visible(false);
        const std::int32_t quitados = inicial - D.Pt.nPtos;
        if (!sin_dialogo) {
            if (quitados > 0)
                dialogos().MsgBox("Se han eliminado" + num(quitados) + " puntos en " + num(pasadas) + " pasadas",
                                  msg::Information, "Puntos eliminados:");
            else
                dialogos().MsgBox("No se han econtrado puntos repetidos", msg::Information, "Puntos repetidos:");
        }
        finaliza();
    } catch (...) {
        informa(vlm::mensaje_de_error("Limpiar 3D - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
    }
}

void Puntos_Repetidos_Parametros(std::int32_t puntos, bool& cancelado) {
    try {
        const std::int32_t elegido = lee_3d() ? 2 : 1;
        double pre = lee_precision();
        // Written as a negation so that NaN is replaced as well as zero and negative values.
        if (!(pre > 0)) pre = 0.01;
        c_Prop1 p;
        p.Caption = "Eliminar puntos repetidos:";
        p.Add(p0_Texto__, "Puntos existentes", num(puntos), 0, 0, false, false, 2);
        const std::int32_t fila_pre = p.Add(p0_Texto__, "Precisión de busqueda", vlm::texto_de(pre), 0, 0, true, false, 2);
        const std::int32_t fila_modo = p.Add(p3_ListaPs, "Buscar puntos", std::string(), 0, 0, true, false, 2);
        p.AddItem(fila_modo, "en 2D");
        p.AddItem(fila_modo, "en 3D");
        p.DefaultItem(fila_modo, elegido);
        p.Numero_Necesario(fila_pre);
        p.Show();
        cancelado = p.A_Anular;
        if (!cancelado && p.Cambios) {
            const std::string texto = vlm::texto_de_variante(p.PropertyGet(fila_pre));
            const auto item = static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(fila_modo)));
            // Item 1 is "en 2D", so it is stored as "False" under "3D".
            R_Grabar_un_dato_en_Win("Velmora", kArea, "3D", std::string_view(item == 1 ? "False" : "True"));
            R_Grabar_un_dato_en_Win("Velmora", kArea, "Pre", std::string_view(texto));
        }
    } catch (...) {
        // A failed dialog counts as cancelled, so Limpiar_3D returns without merging anything.
        cancelado = true;
        informa(vlm::mensaje_de_error("Puntos_Repetidos_Parametros - Error nº ",
                                      vlm::error_de(std::current_exception())),
                "Velmora");
    }
}
