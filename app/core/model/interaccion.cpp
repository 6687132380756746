/*
 * Holds the state shared by the mouse, insertion, view and layer commands, and resets it in one
 * place. It also has basic versions of entity operations that work directly on the current
 * drawing's arrays. The height range of the terrain model is found in steps: count the triangle
 * slots, scan them in slices, join the slices in order, then store the result and drop emptied
 * slots. Points, layers, polylines and drawings are numbered from 1, triangles from 0.
 */
#include "app/core/model/interaccion.h"
#include "app/core/model/limpieza.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/hilos.h"
#include "common/texto.h"
#include "app/core/servicios/reinicio.h"

t_Raton_Estado Raton_Estado;
t_Insercion Insercion;
t_Vista_Estado Vista_Estado;
std::int32_t Atributos_n = 0;
VArray<t_Atributo> Atributos;
VArray<t_Cuenta_Capa> Cuentas_Capas;
std::int32_t Eje_Actual = 0;

namespace vlm {

// Assigning {} restores the defaults in the type declarations, such as scale 1 and the interface
// text colour. A new state variable has to be added here or it survives a restart.
void Interaccion_Reinicia() {
    Raton_Estado = {};
    Insercion = {};
    Vista_Estado = {};
    Atributos_n = 0;
    Atributos.Erase();
    Cuentas_Capas.Erase();
    Eje_Actual = 0;
}

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool reinicio_registrado = vlm::Reinicio_Registra(&Interaccion_Reinicia);
}  // namespace

// Each point property lives in its own array under the same point number, so all seven grow
// together. Returns the new number: with 4 points it is 5.
std::int32_t Punto_Añade_Basico(const std::string& nombre, double x, double y, double z, const std::string& codigo) {
    auto& p = Dibujo_Actual.Pt;
    // Arrays hold elements 0..nPtos; an undimensioned array gets its element 0.
    auto asegura = [&](auto& arr) {
        // Only lengthens a short array; a longer one is left for the next step.
        if (arr.size() < static_cast<std::size_t>(p.nPtos) + 1) arr.ReDimPreserve(p.nPtos);
    };
    asegura(p.Nmb); asegura(p.X); asegura(p.Y); asegura(p.z); asegura(p.Codigo); asegura(p.Inform); asegura(p.CapaP);
    const std::int32_t n = p.nPtos + 1;
    auto pon = [&](auto& arr, auto v) {
        arr.ReDimPreserve(n);
        arr[static_cast<std::size_t>(n)] = v;
    };
    pon(p.Nmb, nombre);
    pon(p.X, x);
    pon(p.Y, y);
    pon(p.z, z);
    pon(p.Codigo, codigo);
    pon(p.Inform, std::string());
    pon(p.CapaP, Dibujo_Actual.Capa_Actual);
    // Raised once all arrays hold the new element, so the count never runs ahead of them.
    p.nPtos = n;
    return n;
}

void Capa_Añade_Basica(const std::string& nombre, bool activa, std::int32_t color, std::int16_t tiplin) {
    auto& c = Dibujo_Actual.Cp;
    if (c.Capas.size() < static_cast<std::size_t>(c.nocap) + 1) c.Capas.ReDimPreserve(c.nocap);
    c.nocap += 1;
    c.Capas.ReDimPreserve(c.nocap);
    // Taken after the resize, since growing the array may move its elements and leave an earlier
    // reference dangling.
    udt_capa& l = c.Capas[static_cast<std::size_t>(c.nocap)];
    l = udt_capa{};
    l.Nombre = nombre;
    l.activa = a_VBool(activa);
    l.Color = color;
    l.tiplin = tiplin;
    // The new layer becomes the current one. That field has 16 bits, so the number is capped at
    // 32767 instead of wrapping to a negative.
    Dibujo_Actual.Capa_Actual = static_cast<std::int16_t>(std::min<std::int32_t>(c.nocap, 32767));
}

void Nombres_Capas_Repara_Basico() {
    auto& c = Dibujo_Actual.Cp;
    for (std::int32_t i = 1; i <= c.nocap && static_cast<std::size_t>(i) < c.Capas.size(); ++i)
        if (c.Capas[static_cast<std::size_t>(i)].Nombre.empty())
            c.Capas[static_cast<std::size_t>(i)].Nombre = "Capa_" + std::to_string(c.nocap);
}

void Pol_Color_Basico(bool) {
    auto& cn = Dibujo_Actual.Cn;
    auto& c = Dibujo_Actual.Cp;
    for (std::int32_t i = 1; i <= cn.NoPoli && static_cast<std::size_t>(i) < cn.Cn.size(); ++i) {
        auto& p = cn.Cn[static_cast<std::size_t>(i)];
        // Colour 0 is treated as not set and takes the layer's colour; a polyline whose layer
        // number is outside the array keeps 0.
        if (p.col == 0 && p.Capa >= 0 && static_cast<std::size_t>(p.Capa) < c.Capas.size())
            p.col = c.Capas[static_cast<std::size_t>(p.Capa)].Color;
    }
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

std::size_t Extremos_MDT_Cuantos() {
    const auto& t = Dibujo_Actual.Tr;
    const auto& p = Dibujo_Actual.Pt;
    // Triangles run from slot 0: one triangle is a model.
    if (t.NoTri < 0 || p.nPtos < 2) return 0;
    // The empty drawing's lone emptied slot is no model and nothing to repair.
    if (t.NoTri == 0 && t.V1.UBound() >= 0 && t.V2.UBound() >= 0 && t.V3.UBound() >= 0 && t.V1[0] <= 0 &&
        t.V2[0] <= 0 && t.V3[0] <= 0)
        return 0;
    // NoTri is the last index, not a count: 4 means five slots, 0 to 4. The shortest corner array
    // limits it, and an unallocated one, with upper bound -1, gives 0.
    const std::int32_t n = std::min({t.NoTri, t.V1.UBound(), t.V2.UBound(), t.V3.UBound()});
    return static_cast<std::size_t>(std::max(n, -1) + 1);
}

// The range is seeded from the first valid triangle, never from a slot
// whose corner is the scratch point 0. A seed that is not a number stays
// (nothing compares above or below it); later values that are not numbers
// are passed over.
Extremos_MDT Extremos_MDT_Tramo(std::size_t desde, std::size_t hasta) {
    const auto& t = Dibujo_Actual.Tr;
    const auto& p = Dibujo_Actual.Pt;
    Extremos_MDT r;
    // The arrays' length is checked again here, so a range asked for beyond them is cut short.
    hasta = std::min(hasta, static_cast<std::size_t>(
                                std::max(std::min({t.V1.UBound(), t.V2.UBound(), t.V3.UBound()}), -1) + 1));
    for (std::size_t i = desde; i < hasta; ++i) {
        const std::int32_t v[3] = {t.V1[i], t.V2[i], t.V3[i]};
        bool vale = true;
        // A corner must be a real point, from 1 to nPtos, with a stored height. One bad corner
        // discards the whole triangle and sets the flag that later asks for the repair.
        for (const std::int32_t k : v) vale = vale && k >= 1 && k <= p.nPtos && static_cast<std::size_t>(k) < p.z.size();
        if (!vale) {
            r.invalidos = true;
            continue;
        }
        for (const std::int32_t k : v) {
            const double z = p.z[static_cast<std::size_t>(k)];
            // Only a NaN met before any number marks the seed. Heights NaN, 5, 7 give the mark
            // with mn = 5 and mx = 7, and Extremos_MDT_Aplica then stores NaN.
            if (!r.hay && !r.semilla_nan && std::isnan(z)) r.semilla_nan = true;
            if (std::isnan(z)) continue;
            if (!r.hay) r.mx = r.mn = z, r.hay = true;
            r.mx = std::max(r.mx, z);
            r.mn = std::min(r.mn, z);
        }
    }
    return r;
}

// Must be called in slice order. A NaN seed in b counts only while a has found nothing, as in a
// single pass: if a already holds 2..9, it is ignored.
void Extremos_MDT_Une(Extremos_MDT& a, const Extremos_MDT& b) {
    a.invalidos = a.invalidos || b.invalidos;
    if (!a.hay && !a.semilla_nan && b.semilla_nan) a.semilla_nan = true;
    // The flags are joined above this return because a slice without heights can still carry them.
    if (!b.hay) return;
    if (!a.hay) a.mx = b.mx, a.mn = b.mn, a.hay = true;
    a.mx = std::max(a.mx, b.mx);
    a.mn = std::min(a.mn, b.mn);
}

void Extremos_MDT_Aplica(const Extremos_MDT& e) {
    auto& t = Dibujo_Actual.Tr;
    auto& zm = Dibujo_Actual.Zm;
    // Without any valid triangle the range is stored as 0 to 0.
    const double mx = e.semilla_nan ? std::numeric_limits<double>::quiet_NaN() : e.hay ? e.mx : 0;
    const double mn = e.semilla_nan ? std::numeric_limits<double>::quiet_NaN() : e.hay ? e.mn : 0;
    zm.MaxZ = mx;
    zm.MinZ = mn;
    if (!e.invalidos) return;
    // The repair is asked for; the emptied slots (all corners 0 or less) go
    // now, the other bad triangles are left to it.
    Marca_Pon(vlm::Marca_MDT);
    const std::int32_t n = std::min({t.NoTri, t.V1.UBound(), t.V2.UBound(), t.V3.UBound()});
    std::int32_t w = -1;
    // Packs the slots in place; w never passes i, so nothing is overwritten before it is read.
    // With slots 0..3 and slot 1 emptied, 2 and 3 move to 1 and 2 and NoTri becomes 2. If all were
    // emptied it becomes -1, which Extremos_MDT_Cuantos takes as no model.
    for (std::int32_t i = 0; i <= n; ++i) {
        const auto k = std::size_t(i);
        if (t.V1[k] <= 0 && t.V2[k] <= 0 && t.V3[k] <= 0) continue;
        ++w;
        t.V1[std::size_t(w)] = t.V1[k];
        t.V2[std::size_t(w)] = t.V2[k];
        t.V3[std::size_t(w)] = t.V3[k];
    }
    if (w < n) t.NoTri = w;
}

void MaxMin_MDT_Basico() {
    auto& zm = Dibujo_Actual.Zm;
    // Cleared first so that a drawing without a model does not keep an old range.
    zm.MaxZ = zm.MinZ = 0;
    const std::size_t nt = Extremos_MDT_Cuantos();
    if (nt == 0) return;
    // Ranges of a large model are scanned on threads and joined in order:
    // the same extremes as one pass.
    const int partes = nt >= (std::size_t{1} << 20) ? vlm::hilos_de_calculo() : 1;
    // Each part writes its own element, so the threads need no lock. Below 1,048,576 slots there
    // is a single part.
    std::vector<Extremos_MDT> tramos(static_cast<std::size_t>(partes));
    vlm::en_tramos(nt, partes, [&](std::size_t a, std::size_t b, int parte) {
        tramos[static_cast<std::size_t>(parte)] = Extremos_MDT_Tramo(a, b);
    });
    Extremos_MDT e;
    for (const auto& r : tramos) Extremos_MDT_Une(e, r);
    Extremos_MDT_Aplica(e);
}

// For "**ARBOL/2/50,x" the comma cuts codigo itself, which the caller sees, then the first two
// characters are skipped: name ARBOL, scale 2, rotation 50. Without a slash the rest is all name.
void Bloque_Codigo_Lee_Basico(std::string& codigo, std::string& nombre, double& rotacion, double& escala) {
    rotacion = 0;
    escala = 1;
    if (codigo.empty()) return;  // the name stays as it was
    nombre.clear();
    auto coma = codigo.find(',');
    if (coma != std::string::npos && coma >= 1) codigo.resize(coma);
    std::string resto = codigo.size() > 2 ? codigo.substr(2) : std::string();
    auto b1 = resto.find('/');
    nombre = resto.substr(0, b1);
    if (b1 != std::string::npos) {
        auto b2 = resto.find('/', b1 + 1);
        escala = S_Val(resto.substr(b1 + 1, b2 == std::string::npos ? std::string::npos : b2 - b1 - 1));
        // Written as a negation so that NaN is replaced too, along with zero and negatives.
        if (!(escala > 0)) escala = 1;
        if (b2 != std::string::npos) rotacion = S_Val(resto.substr(b2 + 1));
    }
}

std::int32_t Dibujo_Datos_Busca_Basico(const std::string& nombre) {
    // Slot 0 is not searched, which leaves 0 free to mean not found.
    for (std::int32_t i = 1; i <= Dibujos.N && static_cast<std::size_t>(i) < Dibujos.D.size(); ++i) {
        const auto& r = Dibujos.D[static_cast<std::size_t>(i)];
        if (r.CLASE != "DATOS1" && r.Nombre == nombre) return i;
    }
    return 0;
}

}  // namespace vlm
