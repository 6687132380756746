/*
 * Copies whole drawings between the current drawing, records and the block drawing, and projects
 * points for the 3D view. Mete fills a record from Dibujo_Actual and Lee_de_Registro goes the
 * other way; Bloque_Carga loads a record into Dibujo_Bloque, with its points already projected
 * when the 3D view is on. Both loaders run their copies in separate paso calls, so a part that
 * throws is skipped and the later ones still load. The layer lists and Puntos_Añade_Lista throw
 * VbError to their caller instead.
 */
#include "app/core/model/registros.h"

#include <algorithm>
#include <cmath>

#include "app/core/model/almacen.h"
#include "app/core/model/copia.h"
#include "common/errores.h"

namespace vlm {

namespace {
// Fills the six rotation terms only; each caller sets the scale e, and the view also its centre.
// With all three angles at 0, m11 and m22 are 1 and the others 0, so nothing is turned.
Proyeccion_Vista matriz(double a, double b, double c) {
    const double sa = std::sin(a), ca = std::cos(a), sb = std::sin(b), cb = std::cos(b);
    const double sc = std::sin(c), cc = std::cos(c);
    Proyeccion_Vista m;
    m.m11 = cc * cb + sc * sa * sb;
    m.m12 = -cb * sc + sb * cc * sa;
    m.m13 = sb * ca;
    m.m21 = sc * ca;
    m.m22 = cc * ca;
    m.m23 = -sa;
    return m;
}
}  // namespace

void En3D_Proyecta(double dX, double dY, double dZ, double a, double b, double c, double& x, double& y) {
    Proyeccion_Vista m = matriz(a, b, c);
    m.e = 1;
    m.Proyecta(dX, dY, dZ, x, y);
}

Proyeccion_Vista En3D_Proyeccion_Vista() {
    const auto& v = Vista_3D;
    Proyeccion_Vista m = matriz(v.Ra, v.Rb, v.Rc + v.Desfase_Z);
    m.xc = v.Xc;
    m.yc = v.Yc;
    m.zc = v.Zc;
    // An exaggeration of 0 counts as not set and is read as 1, so heights keep their true scale.
    m.e = v.Exagera == 0 ? 1 : v.Exagera;
    return m;
}

void En3D_Proyecta_Vista(double x, double y, double z, double& X, double& Y) {
    En3D_Proyeccion_Vista().Proyecta(x, y, z, X, Y);
}

}  // namespace vlm

namespace {

// Runs one step of a loader that skips what fails and goes on.
template <class F>
void paso(F&& f) noexcept {
    try {
        f();
    } catch (...) {
    }
}

}  // namespace

// The parts are copied in order inside one try: a fault is reported and the record is still
// returned, holding what was copied before it. The caller gets no other sign that it is
// incomplete.
u_Velmora1 Mete() {
    u_Velmora1 r;
    try {
        const auto& d = Dibujo_Actual;
        r.Pt = d.Pt;
        r.Tr = d.Tr;
        r.Cn = d.Cn;
        r.Cp.nocap = d.Cp.nocap;
        r.Cp.Capas = d.Cp.Capas;
        r.Pr.Cua = d.Cua;
        r.Pr.Pols = d.Pols;
        r.Pr.Pref = d.Pref;
        r.Pr.Pun = d.Pun;
        r.Pr.Zm = vlm::Zoom_de_Planta();
        r.Pr.Tri = d.Tri;
        r.TeX = d.TeX;
        r.Cv = d.Cv;
    } catch (...) {
        vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        vlm::informe_errores(vlm::mensaje_de_error("Mete - Error nº ", e),
                             e.fuente + " Leer " + (vlm::servicio_ventana().Tipo_Fichero_Obra ? vlm::servicio_ventana().Tipo_Fichero_Obra() : "VEL"));
    }
    return r;
}

void Repon_Dibujo_de_Cad() {
    auto& S = Dibujos;
    // A negative S.a selects no slot, so nothing is stored or redrawn. Otherwise the array first
    // grows to reach the slot.
    if (S.a < 0) return;
    if (S.D.UBound() < S.a) S.D.ReDimPreserve(S.a);
    vlm::copia::registro(S.D[static_cast<std::size_t>(S.a)], Dibujo_Recibido);
    Velmora_Lee1(false);
    if (vlm::servicio_vista().Dibuja_Entidades) vlm::servicio_vista().Dibuja_Entidades();
}

void Lee_de_Registro(const u_Velmora1& r, bool keep_view) {
    // A lent record is read where its parts are.
    const Entidades_Ref e = r.Entidades();
    auto& d = Dibujo_Actual;
    paso([&] { vlm::copia::puntos(d.Pt, e.Pt); });
    paso([&] { vlm::copia::triangulos(d.Tr, e.Tr); });
    paso([&] { vlm::copia::conexiones(d.Cn, e.Cn); });
    paso([&] {
        d.Cp.nocap = r.Cp.nocap;
        vlm::copia::asigna(d.Cp.Capas, r.Cp.Capas);
    });
    paso([&] {
        d.Cua = r.Pr.Cua;
        d.Pols = r.Pr.Pols;
        d.Pref = r.Pr.Pref;
        d.Pun = r.Pr.Pun;
        // With keep_view the plan zoom on screen survives the load, while the other settings in
        // this step still come from the record.
        if (!keep_view) vlm::Zoom_de_Planta() = r.Pr.Zm;
        d.Tri = r.Pr.Tri;
    });
    // Runs with a kept view too, so Def_Vert is not left at 0 after a load.
    if (d.Zm.Def_Vert == 0) d.Zm.Def_Vert = 1.0;
    paso([&] { vlm::copia::textos(d.TeX, e.TeX); });
    paso([&] { vlm::copia::curvas(d.Cv, e.Cv); });
}

void Bloque_Carga(const u_Velmora1& r, bool con_triangulos) {
    // A lent record is read where its parts are.
    const Entidades_Ref e = r.Entidades();
    auto& b = Dibujo_Bloque;
    paso([&] { vlm::copia::puntos(b.Pt, e.Pt); });
    // Replaces X and Y of the block's own copy with projected coordinates, so the points must be
    // copied first and r stays unchanged; z keeps its model value. The shortest coordinate array
    // bounds the loop, and a point that fails keeps its old X and Y without stopping the rest.
    if (Vista_3D.ON) {
        const std::int32_t n = std::min<std::int32_t>(b.Pt.nPtos, std::min({b.Pt.X.UBound(), b.Pt.Y.UBound(), b.Pt.z.UBound()}));
        for (std::int32_t i = 1; i <= n; ++i) {
            paso([&] {
                double x = 0, y = 0;
                vlm::En3D_Proyecta_Vista(b.Pt.X[i], b.Pt.Y[i], b.Pt.z[i], x, y);
                b.Pt.X[i] = x;
                b.Pt.Y[i] = y;
            });
        }
    }
    // Without points the coordinate arrays are still given an element 0.
    if (b.Pt.nPtos == 0) {
        paso([&] {
            b.Pt.X.ReDim(0);
            b.Pt.Y.ReDim(0);
            b.Pt.z.ReDim(0);
        });
    }
    if (con_triangulos) paso([&] { vlm::copia::triangulos(b.Tr, e.Tr); });
    else b.Tr.NoTri = 0;
    paso([&] { vlm::copia::conexiones(b.Cn, e.Cn); });
    paso([&] {
        b.Cp.nocap = r.Cp.nocap;
        vlm::copia::asigna(b.Cp.Capas, r.Cp.Capas);
    });
    paso([&] { vlm::copia::textos(b.TeX, e.TeX); });
}

// count is the last index, not the number of layers: 3 gives four entries, 0 to 3, with layer 0
// included. The lists are resized before the check, so they have already changed when a count past
// the stored layers throws.
void Capas_a_Listas(std::int32_t count, VArray<std::string>& nombres, VArray<std::int32_t>& colores,
                    VArray<std::int16_t>& tiplin, VArray<VBool>& activas) {
    nombres.ReDim(count);
    colores.ReDim(count);
    tiplin.ReDim(count);
    activas.ReDim(count);
    const auto& c = Dibujo_Actual.Cp.Capas;
    for (std::int32_t i = 0; i <= count; ++i) {
        if (i > c.UBound()) throw vlm::VbError(9, "Subscript out of range");
        activas[i] = c[i].activa;
        nombres[i] = c[i].Nombre;
        tiplin[i] = c[i].tiplin;
        colores[i] = c[i].Color;
    }
}

void Capas_Nombres(VArray<std::string>& nombres) {
    const auto& cp = Dibujo_Actual.Cp;
    nombres.ReDim(cp.nocap);
    for (std::int32_t i = 0; i <= cp.nocap; ++i) {
        if (i > cp.Capas.UBound()) throw vlm::VbError(9, "Subscript out of range");
        nombres[i] = cp.Capas[i].Nombre;
    }
}

void Puntos_Añade_Lista(std::int32_t n, const VArray<std::string>& nombres, const VArray<double>& X,
                        const VArray<double>& Y, const VArray<double>& Z, const VArray<std::string>& codigos,
                        const VArray<std::int16_t>& capas) {
    if (n < 0) throw vlm::VbError(5, "Invalid procedure call or argument");
    // All bounds are checked before the drawing is touched, so a list that is too short leaves it
    // unchanged. With n = 0 the lists may be empty.
    for (const std::int32_t u : {nombres.UBound(), X.UBound(), Y.UBound(), Z.UBound(), codigos.UBound(), capas.UBound()})
        if (n > 0 && u < n) throw vlm::VbError(9, "Subscript out of range");
    auto& p = Dibujo_Actual.Pt;
    const std::int32_t viejo = p.nPtos;
    p.nPtos = viejo + n;
    p.Nmb.ReDimPreserve(p.nPtos); p.X.ReDimPreserve(p.nPtos); p.Y.ReDimPreserve(p.nPtos);
    p.z.ReDimPreserve(p.nPtos); p.Codigo.ReDimPreserve(p.nPtos); p.Inform.ReDimPreserve(p.nPtos);
    p.CapaP.ReDimPreserve(p.nPtos);
    // The lists are read from 1 and their element 0 is ignored: with 10 points stored and n = 3,
    // entries 1 to 3 become points 11 to 13. Inform grows with the other arrays but gets no value
    // from the lists.
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(viejo + i);
        p.Nmb[k] = nombres[i];
        p.X[k] = X[i];
        p.Y[k] = Y[i];
        p.z[k] = Z[i];
        p.Codigo[k] = codigos[i];
        p.CapaP[k] = capas[i];
    }
}
