/*
 * Creates, finds and deletes the layers of Dibujo_Actual. A layer is known by its index in
 * Cp.Capas, and points, polylines, texts and Capa_Actual store that index, so removing a layer
 * means lowering every higher reference on entities by one. Capa_Elimina removes polylines itself,
 * then puts the layer's points and texts in the selection and has Sel_elimina delete them.
 * Capas_crea ends in LISTA_DE_CAPAS, which can call Capas_crea back to give the drawing its first
 * layer.
 */
#include "app/core/entities/capas.h"

#include <cmath>
#include <vector>

#include "app/core/entities/comun.h"
#include "app/core/entities/textos.h"
#include "app/core/entities/borrar.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"

using vlm::entidades::en;

void Capa_Nueva_Propiedades() {
    auto& d = Dibujo_Actual;
    std::int32_t color = static_cast<std::int32_t>(
        S_Val(R_Lee_un_dato_en_Win("Velmora", "Capas", "crear capa", "16777215")));
    // The stored colour is adjusted only when there is a view to take the background from.
    if (auto* s = vlm::servicio_vista().draw) Color_Contraste_Fondo(color, *s);
    c_Prop1 p;
    p.Caption = "Crear capa:";
    p.Add(p0_Texto__, "Nombre:", "Capa_" + vlm::texto_de(d.Cp.nocap));
    p.Add(p1_Colores, "Color", std::string(), 0, color);
    const std::int32_t fg = p.Add(p3_ListaPs, "Grosor Lineas");
    for (int i = 1; i <= 15; ++i) p.AddItem(fg, vlm::texto_de(i));
    p.DefaultItem(fg, 1);
    // Line types are not offered yet: the list keeps its single entry and
    // the layer is created with line type 0.
    const std::int32_t ft = p.Add(p3_ListaPs, "Tipo de Lineas");
    p.AddItem(ft, "16");
    p.DefaultItem(ft, 1);
    p.Show();
    if (p.A_Anular) return;
    std::string nombre;
    std::int16_t grosor = 0;
    // Without changes in the dialog the name stays empty, and the test below then ends the call
    // with no layer created.
    if (p.Cambios) {
        // The property numbers follow the order of the Add calls: 1 name, 2 colour, 3 thickness.
        nombre = vlm::texto_de_variante(p.PropertyGet(1));
        color = vlm::CLng(vlm::numero_de_variante(p.PropertyGet(2)));
        grosor = vlm::CInt(vlm::numero_de_variante(p.PropertyGet(3)));
    }
    if (nombre.empty()) return;
    R_Grabar_un_dato_en_Win("Velmora", "Capas", "crear capa", color);
    // Both final flags are false, so a layer is appended even if the name is already in use.
    Capas_crea(nombre, true, color, 0, true, grosor, false, false);
    d.Capa_Actual = vlm::entidades::a_16(d.Cp.nocap);
    LISTA_DE_CAPAS();
}

void LISTA_DE_CAPAS() {
    vlm::entidades::atrapa("LISTA_DE_CAPAS - Error nº ", [] {
        // Capas_crea calls this function again at its end; the recursion stops once
        // Dibujo_Pide_Capa no longer asks for a layer.
        if (Dibujo_Pide_Capa()) Capas_crea("Puntos", true, 255, 0, true, 0, false, false);
        // Only raises a flag; the list itself is not filled here.
        Capas_Lista_Pendiente = true;
    });
}

void Capas_crea(const std::string& nombre, bool activa, std::int32_t color, std::int32_t tiplin, bool actual,
                std::int16_t grosor, bool actualiza, bool borra_antes) {
    vlm::entidades::atrapa("Capas_crea  - Error nº ", [&] {
        auto& cp = Dibujo_Actual.Cp;
        // 0 means append; any other value is the layer to update.
        std::int32_t destino = 0;
        // Deleting takes precedence over updating when both flags are set. A name without a layer
        // does no harm, since Capa_Elimina returns at once for an index below 1.
        if (borra_antes) Capa_Elimina(Capa_Indice(nombre));
        else if (actualiza) destino = Capa_Indice(nombre);
        const std::int16_t t = vlm::entidades::a_16(tiplin);
        if (destino != 0) {
            udt_capa& c = en(cp.Capas, destino);
            c.activa = a_VBool(activa);
            c.Color = color;
            c.tiplin = t;
            c.grosor = grosor;
            if (actual) Dibujo_Actual.Capa_Actual = vlm::entidades::a_16(destino);
        } else {
            const std::int32_t k = cp.nocap + 1;
            cp.Capas.ReDimPreserve(k);
            udt_capa& c = cp.Capas[static_cast<std::size_t>(k)];
            c = udt_capa{};
            c.Nombre = nombre;
            c.activa = a_VBool(activa);
            c.Color = color;
            c.tiplin = t;
            // A new layer given thickness 0 or less keeps the default of udt_capa, whereas an
            // update above stores the value as it comes.
            if (grosor > 0) c.grosor = grosor;
            // The count is raised only after the new slot has been filled in.
            cp.nocap = k;
            if (actual) Dibujo_Actual.Capa_Actual = vlm::entidades::a_16(k);
        }
        LISTA_DE_CAPAS();
    });
}

// Goes through the drawing in a fixed order: polylines, points to keep or delete, texts,
// renumbering of what remains, and last the layer table. Old layer numbers are valid until the
// renumbering starts.
void Capa_Elimina(std::int32_t a) {
    if (a < 1) return;
    const char* paso = "1";
    try {
        auto& d = Dibujo_Actual;
        auto& cn = d.Cn;
        auto& pt = d.Pt;
        if (a > d.Cp.nocap) return;  // no such layer: nothing on it to delete
        // 1-2: the polylines of other layers move down, in order.
        std::int32_t k = 0;
        for (std::int32_t i = 1; i <= cn.NoPoli; ++i) {
            udt_Conexion& c = en(cn.Cn, i);
            if (c.Capa == a) continue;
            ++k;
            if (k != i) cn.Cn[static_cast<std::size_t>(k)] = std::move(c);
        }
        paso = "3";
        cn.NoPoli = k;
        // The polylines have just been renumbered, and Sel_elimina must see only what belongs to
        // this layer, so earlier selections are dropped.
        d.Sel_Pol.n = 0;
        d.Sel_Pun.n = 0;
        d.Sel_Tri.n = 0;
        // Points still used by what remains are kept.
        paso = "4";
        if (pt.CapaP.UBound() < pt.nPtos) vlm::entidades::fuera_de_rango();
        // Per point: 0 for unused, a positive value for the layer of the first polyline using it,
        // -1 when only a triangle or a polyline without a layer from 1 up uses it.
        std::vector<std::int32_t> usado(static_cast<std::size_t>(pt.nPtos) + 1, 0);
        for (std::int32_t i = 1; i <= cn.NoPoli; ++i) {
            const udt_Conexion& c = cn.Cn[static_cast<std::size_t>(i)];
            for (std::int32_t v = 1; v <= c.nVer && v <= c.Ver.UBound(); ++v) {
                const std::int32_t p = c.Ver[static_cast<std::size_t>(v)];
                if (p >= 1 && p <= pt.nPtos && usado[static_cast<std::size_t>(p)] == 0)
                    usado[static_cast<std::size_t>(p)] = c.Capa >= 1 ? c.Capa : -1;
            }
        }
        const auto& tr = d.Tr;
        for (std::int32_t t = 0; t <= tr.NoTri && t <= tr.V1.UBound() && t <= tr.V2.UBound() && t <= tr.V3.UBound();
             ++t) {
            for (std::int32_t p : {tr.V1[static_cast<std::size_t>(t)], tr.V2[static_cast<std::size_t>(t)],
                                   tr.V3[static_cast<std::size_t>(t)]})
                if (p >= 1 && p <= pt.nPtos && usado[static_cast<std::size_t>(p)] == 0)
                    usado[static_cast<std::size_t>(p)] = -1;
        }
        // Still in old numbers: when layer 1 goes, layer 2 is named here and becomes 1 in the
        // renumbering below.
        const std::int32_t otra = a == 1 ? 2 : 1;  // lowest layer that stays
        bool conservados = false;
        std::vector<std::int32_t> sel;
        for (std::int32_t i = pt.nPtos; i >= 1; --i) {
            const auto s = static_cast<std::size_t>(i);
            if (pt.CapaP[s] != a) continue;
            if (usado[s] == 0) {
                sel.push_back(i);
            } else {
                // Example with layer 3 deleted: a point on it used by a polyline of layer 5 gets 5
                // here, and the renumbering later turns both the point's and the polyline's 5 into
                // 4.
                const std::int32_t capa = (usado[s] > 0 && usado[s] != a) ? usado[s] : otra;
                pt.CapaP[s] = vlm::entidades::a_16(capa);
                conservados = true;
            }
        }
        paso = "5";
        d.Sel_Pun.L.ReDim(static_cast<std::int32_t>(sel.size()));
        // Selection lists are filled from slot 1, hence the shift by one.
        for (std::size_t i = 0; i < sel.size(); ++i) d.Sel_Pun.L[i + 1] = sel[i];
        d.Sel_Pun.n = static_cast<std::int32_t>(sel.size());
        paso = "6";
        std::vector<std::int32_t> tex;
        for (std::int32_t i = 1; i <= d.TeX.NoTex; ++i)
            if (en(d.TeX.TeX, i).CAP == a) tex.push_back(i);
        d.Sel_Tex.L.ReDim(static_cast<std::int32_t>(tex.size()));
        for (std::size_t i = 0; i < tex.size(); ++i) d.Sel_Tex.L[i + 1] = tex[i];
        d.Sel_Tex.n = static_cast<std::int32_t>(tex.size());
        paso = "7";
        std::int32_t p1 = 1, p0 = 0, t1 = 1, tr0 = 0;
        bool redibuja = false;
        // Asks for points and texts only, without a redraw; the polylines of the layer are already
        // gone.
        Sel_elimina(p1, p0, t1, tr0, redibuja);
        // Has to follow the deletion, because lowering the numbers earlier would give the entities
        // of layer a + 1 the number a.
        for (std::int32_t i = 1; i <= pt.nPtos; ++i) {
            auto& c = en(pt.CapaP, i);
            if (c > a) --c;
        }
        paso = "8";
        for (std::int32_t i = 1; i <= cn.NoPoli; ++i) {
            auto& c = en(cn.Cn, i).Capa;
            if (c > a) --c;
        }
        for (std::int32_t i = 1; i <= d.TeX.NoTex; ++i) {
            auto& c = en(d.TeX.TeX, i).CAP;
            if (c > a) --c;
        }
        paso = "9";
        auto& cp = d.Cp;
        // Each higher layer moves down one slot, matching the lowered references; slot 0 is not
        // touched.
        for (std::int32_t i = a; i < cp.nocap; ++i) en(cp.Capas, i) = std::move(en(cp.Capas, i + 1));
        cp.nocap -= 1;
        cp.Capas.ReDimPreserve(cp.nocap);
        // The only layer went while some of its points stayed (sent to layer
        // 2, renumbered 1 above): layer 1 is made for them, as for a drawing
        // without layers.
        if (conservados && cp.nocap == 0) LISTA_DE_CAPAS();
    } catch (...) {
        vlm::entidades::informa(std::string("Capa_Elimina en ") + paso + " - Error nº ", std::current_exception());
        if (auto& f = vlm::servicio_proceso().Finaliza) f();
    }
}

#include "app/core/entities/capas.h"

#include "app/core/entities/comun.h"
#include "app/core/entities/punto_en_poligono.h"
#include "app/core/model/estado.h"

// Hands copies to the overload that takes references. A layer found by name is therefore also set
// to thickness 0 and line type 0.
std::int32_t Capa_Busca_o_Crea(const std::string& nombre, std::int32_t color, bool actual) {
    std::string n = nombre;
    std::int32_t c = color, tiplin = 0, indice = 0;
    std::int16_t grosor = 0;
    Capa_Busca_o_Crea(n, c, grosor, actual, tiplin, indice);
    return indice;
}

void Capa_Busca_o_Crea(std::string& Nombre, std::int32_t& Color, std::int16_t& Grosor, bool& Actual,
                       std::int32_t& Tiplin, std::int32_t& Indice) {
    auto& d = Dibujo_Actual;
    const std::int32_t i = Capa_Indice(Nombre);
    if (i > 0) {
        // Checked before any field is written, so a line type such as 40000 throws and leaves the
        // layer as it was.
        if (Tiplin < -32768 || Tiplin > 32767) throw vlm::VbError(6, "Overflow");
        auto& k = d.Cp.Capas[static_cast<std::size_t>(i)];
        k.grosor = static_cast<float>(Grosor);
        k.Color = Color;
        k.tiplin = static_cast<std::int16_t>(Tiplin);
        if (Actual) d.Capa_Actual = static_cast<std::int16_t>(i);
        Indice = i;
        return;
    }
    vlm::entidades::capa_añade(Nombre, true, Color, Tiplin, Actual, Grosor);
    // The new layer is appended, so its index is the new count.
    Indice = d.Cp.nocap;
}

void Capa_crea_nueva(std::string& Nombre, std::int32_t& Color, std::int16_t& Grosor, bool& Actual,
                     std::int32_t& Tiplin, std::int32_t& Indice) {
    if (Capa_Indice(Nombre) > 0) {
        // An empty name cannot lose its last character.
        if (Nombre.empty()) throw vlm::VbError(5, "Invalid procedure call or argument");
        // The last character, not the last byte: an accented letter is one.
        std::size_t k = Nombre.size() - 1;
        while (k > 0 && (static_cast<unsigned char>(Nombre[k]) & 0xC0) == 0x80) --k;
        // Changes the caller's string: a taken "Muro" becomes "Mur1", and "Peñó" becomes "Peñ1"
        // because both bytes of the last letter are cut.
        Nombre = Nombre.substr(0, k) + "1";
    }
    vlm::entidades::capa_añade(Nombre, true, Color, Tiplin, Actual, Grosor);
    Indice = Dibujo_Actual.Cp.nocap;
}
