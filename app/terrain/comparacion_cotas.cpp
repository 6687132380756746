/*
 * Compares the heights of the current layer's points with the terrain model of another plan
 * drawing and can then shift those points. The command copies the points out of the current
 * drawing first, because the triangle search and the point arrays work on whichever drawing is
 * current and it switches to the chosen one. With the results gathered it switches back, builds
 * the listing, asks for an increment and writes it to the heights by the saved point indices.
 */
#include "app/terrain/comparacion_cotas.h"

#include "app/core/model/almacen.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::terreno {

// The listing numbers its lines from 1 on their own, apart from the point's index in the drawing.
std::string Comparacion_Listado(const std::vector<Cota_Comparada>& puntos) {
    std::string t = "  Nº\t  Punto\tZ1\t\tZ2\t\tDiferenc.\r\n";
    double suma = 0;
    std::int32_t m = 0;
    for (const auto& p : puntos) {
        ++m;
        suma += p.z2 - p.z1;
        t += num_columna(m, 0, 7) + "\t" + num_columna(p.punto, 0, 7) + "\t" + num_columna(p.z2, 3, 10) + "\t" +
             num_columna(p.z1, 3, 10) + "\t" + num_columna(p.z2 - p.z1, 3, 10) + "\r\n";
    }
    // An empty list gives a mean of 0 instead of a division by zero.
    t += "\r\nDiferencia media de Z =" + S_FM0(m > 0 ? suma / m : 0.0, 3);
    return t;
}

}  // namespace vlm::terreno

using namespace vlm::terreno;
using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

namespace {

constexpr std::int32_t kRojo = 255, kAmarillo = 255 + 256 * 255;
const char* const kTitulo = "Calcula Z por capa actual en otro MDT:";

// Draws nothing when the view service has no marking function installed.
void marca(double x, double y, std::int32_t color) {
    if (auto& f = vlm::servicio_vista().Marca_Punto) f(x, y, color, 7);
}

// A copy of one layer point. `i` is its index in the drawing it came from, needed later to write
// the shifted height back.
struct Punto_Capa {
    std::int32_t i;
    double x, y, z;
};

}  // namespace

void Ptos_compara_Z_2MDT_por_capa() {
    bool en_proceso = false;
    try {
        auto& D = Dibujo_Actual;
        std::vector<Punto_Capa> puntos;
        for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i)
            if (D.Pt.CapaP[std::size_t(i)] == D.Capa_Actual)
                puntos.push_back({i, D.Pt.X[std::size_t(i)], D.Pt.Y[std::size_t(i)], D.Pt.z[std::size_t(i)]});
        const std::int32_t origen = Dibujos.a;
        // The other plan drawings, as many as the store holds.
        std::vector<std::int32_t> tabla;
        // `tabla` maps list positions to drawing numbers: with plan drawings 1, 2 and 3 and
        // drawing 2 current it holds {1, 3}, so picking item 2 compares with drawing 3.
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i)
            if (i != origen && Dibujos.D[std::size_t(i)].CLASE == "PLANTA") tabla.push_back(i);
        if (tabla.empty()) {
            dialogos().MsgBox("No hay otro dibujo de planta con el que comparar", msg::Information, kTitulo);
            return;
        }
        c_Prop1 p;
        p.Caption = kTitulo;
        p.Add(p5_Encabez, "Seleciona MDT:");
        p.Add(p3_ListaPs, "Dibujos");
        for (std::size_t j = 0; j < tabla.size(); ++j)
            p.AddItem(2, std::to_string(j + 1) + "-" + Dibujos.D[std::size_t(tabla[j])].Nombre);
        p.DefaultItem(2, 1);
        p.Show();
        if (p.A_Anular || !p.Cambios) return;
        auto pos = std::int32_t(vlm::numero_de_variante(p.PropertyGet(2)));
        if (pos < 1) pos = 1;  // the default item, when none was picked
        if (pos < 1 || pos > std::int32_t(tabla.size())) return;
        const std::int32_t otro = tabla[std::size_t(pos - 1)];
        const std::string nombre_otro = Dibujos.D[std::size_t(otro)].Nombre;
        M_Dibujo_Pon(otro, false);

        const auto n = std::int32_t(puntos.size());
        const std::string titulo = "Calculando Z por capa de otro MDT";
        inicia(titulo);
        // Tells the handler below that the progress started by inicia still has to be closed.
        en_proceso = true;
        const std::int32_t k = progreso(n, 100);
        Pasos_Espaciados pasos;
        std::vector<Cota_Comparada> dentro;
        // Taken after the switch, so the corner indices read from T are points of the other
        // drawing, while q.i still refers to the original one.
        const auto& P = Dibujo_Actual.Pt;
        const auto& T = Dibujo_Actual.Tr;
        for (std::int32_t i = 1; i <= n; ++i) {
            if (pasos.avanza(i, k, n)) {
                atiende_mensajes();
                if (auto& f = vlm::servicio_proceso().Pregunta_Abortar; f && f(titulo, i, n)) {
                    finaliza();
                    return;
                }
            }
            const auto& q = puntos[std::size_t(i - 1)];
            // MDT_tocado would not do here: it also returns -1 when a pointer movement is pending,
            // and the point would pass for one outside the model.
            const std::int32_t t = MDT_Triangulo_en(q.x, q.y, 0);
            if (t < 0) {
                // Points off the model are marked but stay out of the listing and the mean.
                marca(q.x, q.y, kAmarillo);
                continue;
            }
            const auto a = std::size_t(T.V1[std::size_t(t)]), b = std::size_t(T.V2[std::size_t(t)]),
                       c = std::size_t(T.V3[std::size_t(t)]);
            const double z2 =
                Cota_en_Triangulo(P.X[a], P.Y[a], P.z[a], P.X[b], P.Y[b], P.z[b], P.X[c], P.Y[c], P.z[c], q.x, q.y);
            dentro.push_back({q.i, q.z, z2});
            marca(q.x, q.y, kRojo);
        }
        if (dentro.empty()) {
            // Nothing to average: said, and the user's drawing back.
            finaliza();
            // Cleared before the calls that follow, so that an exception in them does not close
            // the progress a second time.
            en_proceso = false;
            M_Dibujo_Pon(origen, false);
            dialogos().MsgBox("Ningún punto de la capa actual cae sobre el MDT del dibujo " + nombre_otro,
                              msg::Information, kTitulo);
            return;
        }
        const std::string listado = Comparacion_Listado(dentro);
        double suma = 0;
        for (const auto& c : dentro) suma += c.z2 - c.z1;
        const std::string media = S_FM0(suma / double(dentro.size()), 3);
        // The original drawing must be current before the shift, since the saved indices are valid
        // in its arrays.
        M_Dibujo_Pon(origen, false);
        const std::string r = dialogos().InputBox("Diferencia media de Z =" + media + "\r\n" + "Incremento en Z ",
                                                  "Traslacion de cotas:", media);
        // An answer that yields no number counts as 0 and leaves the heights alone.
        const double inc = Numero_Respondido(r, "Traslacion de cotas:").value_or(0);
        if (inc != 0) {
            auto& z = Dibujo_Actual.Pt.z;
            // The increment goes to every point of the layer, those off the model included. With
            // differences of 0.2 and 0.4 the proposed 0.3 leaves them at -0.1 and 0.1.
            for (const auto& q : puntos) z[std::size_t(q.i)] += inc;
            Haz_Dibujo_Actual();
        }
        // The listing was built before the shift, so it shows the earlier heights.
        M_crea_Otro(listado, "");
        M_Dibujo_Pon(origen, false);
        finaliza();
        en_proceso = false;
    } catch (...) {
        informa(vlm::mensaje_de_error("Ptos_compara_Z_2MDT_por_capa - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
        if (en_proceso) finaliza();
    }
}
