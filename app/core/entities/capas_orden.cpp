/*
 * Carries out the layer commands on the current drawing: sorting by name, inverting the on flags,
 * changing colour and line width, and the layer items of the drawing area's menu. They work
 * directly on Dibujo_Actual and then refresh the layer list, the picture or both. Sorting reaches
 * furthest: an old-to-new map is built first, the numbers held by points, polylines and texts go
 * through it, and the layers themselves move last. The menu items that switch a layer share one
 * lookup, which turns the polyline or triangle under the cursor into a layer number.
 */
#include "app/core/entities/capas_orden.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>
#include <vector>

#include "app/core/entities/comun.h"
#include "app/core/entities/nombres.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/vista.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_color.h"
#include "platform/dialogs/dialogos.h"

namespace {

// The drawing routine is a hook of the view service; while none is set the data still changes and
// nothing is painted.
void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}
void lista_capas() {
    bool b = false;
    CAPAS_ACTUALIZA(b);
}

// The name folded for a comparison without regard to case: ASCII letters and
// the Latin-1 capitals (À..Þ, so "Ñ" meets "ñ") in UTF-8.
std::string pliega(std::string_view s) {
    std::string r(s);
    for (std::size_t i = 0; i < r.size(); ++i) {
        // Without the unsigned cast a byte such as 0xC3 could be negative and would not match the
        // test below.
        auto c = static_cast<unsigned char>(r[i]);
        if (c >= 'A' && c <= 'Z') r[i] = static_cast<char>(c + 32);
        else if (c == 0xC3 && i + 1 < r.size()) {
            const auto d = static_cast<unsigned char>(r[i + 1]);
            // "Ñ" is C3 91 and "ñ" is C3 B1, so adding 32 to the second byte folds it. 0x97 is
            // left out because C3 97 is the sign "×", and 0x9F because it is "ß"; neither is a
            // capital with its small letter 32 places on.
            if (d >= 0x80 && d <= 0x9E && d != 0x97) r[i + 1] = static_cast<char>(d + 32);
            ++i;
        }
    }
    return r;
}

// A width to the nearest whole number, halves to the even one.
std::int32_t entero_par(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

}  // namespace

namespace vlm {

// Sorts the layer numbers instead of the names and then inverts the result: indice gives the old
// number at each new place, nuevo the new place of each old number. For the names "b", "A", "c",
// indice becomes 2, 1, 3, so nuevo[1] = 2, nuevo[2] = 1 and nuevo[3] = 3.
void Capas_Mapa_Orden(std::int32_t n, const VArray<std::string>& nombres, VArray<std::int32_t>& nuevo) {
    // Each name is folded once here, not at every comparison. Element 0 stays empty so that the
    // keys are numbered like the layers.
    std::vector<std::string> claves(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 1; i <= n; ++i) claves[static_cast<std::size_t>(i)] = pliega(nombres[static_cast<std::size_t>(i)]);
    std::vector<std::int32_t> indice(static_cast<std::size_t>(n));
    std::iota(indice.begin(), indice.end(), 1);
    // Keys compare byte by byte, so a name starting with "ñ" comes after one starting with "z".
    // Names that differ only in case are equal here and keep their former order.
    std::stable_sort(indice.begin(), indice.end(), [&](std::int32_t a, std::int32_t b) {
        return claves[static_cast<std::size_t>(a)] < claves[static_cast<std::size_t>(b)];
    });
    nuevo.ReDim(n);
    nuevo[0] = 0;
    for (std::int32_t j = 1; j <= n; ++j) nuevo[static_cast<std::size_t>(indice[static_cast<std::size_t>(j - 1)])] = j;
}

std::int32_t Capa_Renumerada(const VArray<std::int32_t>& nuevo, std::int32_t capa) {
    // A layer number no layer holds (damaged data) keeps its value rather than
    // reading outside the map.
    if (capa < 1 || capa > nuevo.UBound()) return capa;
    return nuevo[static_cast<std::size_t>(capa)];
}

}  // namespace vlm

void Capas_ordenar() {
    vlm::entidades::atrapa("Capas ordenar - Error nº ", [] {
        auto& d = Dibujo_Actual;
        auto& cp = d.Cp;
        if (cp.nocap == 1) {
            vlm::platform::dialogos().MsgBox("Solo existe una capa", vlm::platform::msg::Critical, "Ordenar capas :");
            return;
        }
        if (cp.nocap < 1) return;
        // Runs before the copy is taken, so that any name it changes is sorted under its new form.
        Comprueba_Nombres_capas();
        // The move at the end reads from this copy, because writing a layer to its new place
        // overwrites one that may not have moved yet.
        const auto copia = cp.Capas;
        VArray<std::string> nombres;
        nombres.ReDim(cp.nocap);
        for (std::int32_t i = 1; i <= cp.nocap; ++i) nombres[static_cast<std::size_t>(i)] = copia[static_cast<std::size_t>(i)].Nombre;
        VArray<std::int32_t> nuevo;
        vlm::Capas_Mapa_Orden(cp.nocap, nombres, nuevo);

        auto& p = d.Pt;
        // This loop and the two after it stop at the count or at the end of the array, whichever
        // comes first.
        for (std::int32_t i = 1; i <= p.nPtos && i <= p.CapaP.UBound(); ++i) {
            auto& c = p.CapaP[static_cast<std::size_t>(i)];
            c = static_cast<std::int16_t>(vlm::Capa_Renumerada(nuevo, c));
        }
        for (std::int32_t i = 1; i <= d.Cn.NoPoli && i <= d.Cn.Cn.UBound(); ++i) {
            auto& c = d.Cn.Cn[static_cast<std::size_t>(i)].Capa;
            c = static_cast<std::remove_reference_t<decltype(c)>>(vlm::Capa_Renumerada(nuevo, c));
        }
        for (std::int32_t i = 1; i <= d.TeX.NoTex && i <= d.TeX.TeX.UBound(); ++i) {
            auto& c = d.TeX.TeX[static_cast<std::size_t>(i)].CAP;
            c = static_cast<std::remove_reference_t<decltype(c)>>(vlm::Capa_Renumerada(nuevo, c));
        }
        // Uses the same map as the entities above, so each of them still points at the layer it
        // had.
        for (std::int32_t i = 1; i <= cp.nocap; ++i)
            cp.Capas[static_cast<std::size_t>(nuevo[static_cast<std::size_t>(i)])] = copia[static_cast<std::size_t>(i)];
        lista_capas();
        redibuja();
    });
}

void Capas_Invertir() {
    vlm::entidades::atrapa("Capas_Invertir  - Error nº ", [] {
        auto& cp = Dibujo_Actual.Cp;
        for (std::int32_t i = 1; i <= cp.nocap && i <= cp.Capas.UBound(); ++i) {
            auto& a = cp.Capas[static_cast<std::size_t>(i)].activa;
            // The test is for VTrue exactly: a flag with some other value is switched on, and the
            // layers visited end as either VTrue or VFalse.
            a = a == VTrue ? VFalse : VTrue;
        }
        lista_capas();
        redibuja();
    });
}

void Capa_color() {
    vlm::entidades::atrapa("Capa_color en  - Error nº ", [] {
        auto& d = Dibujo_Actual;
        const std::int32_t a = d.Capa_Actual;
        if (a < 1 || a > d.Cp.nocap) return;
        auto& capa = d.Cp.Capas[static_cast<std::size_t>(a)];
        c_Color picker;
        picker.titulo = "Color capa Principal:";
        picker.NumColorPreSeleccVb = std::to_string(capa.Color);
        picker.PorCapa = false;
        picker.NumColorPorCapaPreSeleccVb = 0;
        picker.Expandircolores = false;
        picker.ColorShow();
        // 0 is the picker's answer for no choice, so colour 0 cannot be given to a layer here.
        if (picker.NumColorElegiVB == 0) return;
        capa.Color = picker.NumColorElegiVB;
        // The list rebuild repaints the swatch, the current layer's sample and
        // the panel's colour icon from the layer.
        lista_capas();
        redibuja();
    });
}

void GrosorLinea() {
    auto& d = Dibujo_Actual;
    const std::int32_t c = d.Capa_Actual;
    if (c < 1 || c > d.Cp.nocap) return;
    auto& capa = d.Cp.Capas[static_cast<std::size_t>(c)];
    const std::int32_t a = entero_par(capa.grosor);
    // An unset width is offered as the 1 it is drawn with; accepted as
    // offered, the layer stays as it was.
    const std::int32_t ofrecido = a <= 0 ? 1 : a;
    std::string texto = std::to_string(ofrecido);
    std::string titulo = "Grosor de linea para la capa actual (de 1 a 20)";
    const std::string r = Pide_Texto(texto, titulo);
    const auto leido = Numero_Respondido(r, titulo);
    if (!leido) return;
    // The answer is rounded and then held to the range: 25 becomes 20, -3 becomes 0 and 2.5
    // becomes 2.
    const std::int32_t b = std::clamp(entero_par(*leido), 0, 20);
    if (b == ofrecido) return;
    capa.grosor = static_cast<float>(b);
    lista_capas();
    // Equality is still possible here when the width was 0 and 0 was typed, since 1 was offered;
    // the lines then look the same and need no repaint.
    if (b == a || d.Pols.DibujaPol != 1) return;
    // A thicker line drawn over the old one covers it. A thinner one would leave the old edges
    // showing, so narrowing asks for the full repaint.
    if (b > a) {
        if (auto& f = vlm::servicio_vista().Dibuja_Polilinea1) f(nullptr, 0);
    } else {
        redibuja();
    }
}

namespace {

// The layer the menu's entity names: 0 none.
std::int32_t capa_del_menu(std::int32_t& pol, std::int32_t tri) {
    const auto& d = Dibujo_Actual;
    // A valid polyline decides alone: its layer number is returned even when it is unusable, and
    // the triangle is not tried.
    if (pol >= 1 && pol <= d.Cn.NoPoli && pol <= d.Cn.Cn.UBound()) {
        const std::int32_t c = d.Cn.Cn[static_cast<std::size_t>(pol)].Capa;
        pol = 0;
        return c;
    }
    if (tri >= 0 && tri <= d.Capa_Tri.UBound()) {
        const std::int32_t c = d.Capa_Tri[static_cast<std::size_t>(tri)];
        if (c >= 1) return c;
    }
    return 0;
}

// The number comes from entity data, so it is held against both the layer count and the real size
// of the table before it is used as an index.
bool es_capa(std::int32_t c) { return c >= 1 && c <= Dibujo_Actual.Cp.nocap && c <= Dibujo_Actual.Cp.Capas.UBound(); }

}  // namespace

void Capa_Menu_Desactiva(std::int32_t& pol, std::int32_t tri) {
    const std::int32_t c = capa_del_menu(pol, tri);
    if (!es_capa(c)) return;
    Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(c)].activa = VFalse;
    // The triangle marks are handled before the repaint, so that the new picture already shows the
    // change.
    if (auto& f = vlm::servicio_terreno().Tri_desac_por_pol) f(c);
    redibuja();
    lista_capas();
}

void Capa_Menu_Activa(std::int32_t& pol, std::int32_t tri) {
    const std::int32_t c = capa_del_menu(pol, tri);
    if (!es_capa(c)) return;
    Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(c)].activa = VTrue;
    Dibujo_Actual.Capa_Actual = static_cast<std::int16_t>(c);
    lista_capas();
}

// Takes pol by value, so the caller's number is not cleared as in the two items above. A polyline
// out of range changes nothing.
void Capa_Menu_Pol_a_Actual(std::int32_t pol) {
    auto& d = Dibujo_Actual;
    if (pol < 1 || pol > d.Cn.NoPoli || pol > d.Cn.Cn.UBound()) return;
    d.Cn.Cn[static_cast<std::size_t>(pol)].Capa = d.Capa_Actual;
    redibuja();
}
