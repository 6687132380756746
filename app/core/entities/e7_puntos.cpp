/*
 * Appends points to the current drawing, given by the caller or typed by the user, and selects
 * points by elevation. Creation takes two steps in a fixed order: añade_hueco grows the parallel
 * arrays and sets the layer, then llena writes the slot numbered nPtos. The typed commands check
 * the whole answer before the first step and redraw after the second. The elevation command takes
 * its starting interval from Cotas_Extremas and applies the same layer test when it rebuilds the
 * selection.
 */
#include "app/core/entities/e7_puntos.h"

#include <string>

#include "app/core/entities/e5_capas.h"
#include "app/core/entities/e7_comun.h"
#include "app/core/entities/e7_servicios.h"
#include "app/core/entities/e7_vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/model/registros.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace msg = vlm::platform::msg;

namespace {

// One more slot in every point array (and the plan arrays while the 3D view
// is on), on the layer `capa` or the corrected current layer.
void añade_hueco(std::int32_t capa) {
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    // A drawing without user layers gets its first one, so the point never
    // lands on layer 0 (the property string).
    if (d.Cp.nocap < 1) LISTA_DE_CAPAS();
    // Points count from 1, so the new count is also the new point's index.
    const std::int32_t n = p.nPtos + 1;
    // Grow first, count after: a failed growth leaves the count as it was.
    p.Nmb.ReDimPreserve(n); p.X.ReDimPreserve(n); p.Y.ReDimPreserve(n); p.z.ReDimPreserve(n);
    p.Codigo.ReDimPreserve(n); p.Inform.ReDimPreserve(n); p.CapaP.ReDimPreserve(n);
    // Does nothing while the 3D view is off. It stands before the count changes, so a failure here
    // too leaves nPtos alone.
    vlm::Planta_Redimensiona(n);
    p.nPtos = n;
    std::int16_t c;
    if (capa > 0 && capa <= d.Cp.nocap) {
        c = static_cast<std::int16_t>(capa);
    } else {
        // This corrects the drawing's own current layer, not just this point's: with nocap 3 and
        // Capa_Actual 7, both the point and the current layer become 3.
        if (d.Capa_Actual > d.Cp.nocap || d.Capa_Actual == 0) d.Capa_Actual = static_cast<std::int16_t>(d.Cp.nocap);
        c = d.Capa_Actual;
    }
    p.CapaP[static_cast<std::size_t>(n)] = c;
}

// Fills point i with true coordinates; while the 3D view is on they go to
// the plan arrays and the point shows its projection, as every appended
// point does.
void llena(std::int32_t i, const std::string& nombre, double X, double Y, double Z, const std::string& codigo) {
    // Slot i must exist already. The plan arrays only grow while the 3D view is on, so its state
    // must not change between añade_hueco and this call.
    auto& p = Dibujo_Actual.Pt;
    const auto s = static_cast<std::size_t>(i);
    p.Nmb[s] = nombre;
    p.Codigo[s] = codigo;
    if (Vista_3D.ON) {
        const auto& v = Vista_3D;
        X_Planta[s] = X;
        Y_Planta[s] = Y;
        Z_Planta[s] = Z;
        // The projection works on offsets from the view's centre, and only the height is
        // multiplied by Exagera. The stored plan values stay unscaled.
        vlm::En3D_Proyecta(X - v.Xc, Y - v.Yc, (Z - v.Zc) * v.Exagera, v.Ra, v.Rb, v.Rc, p.X[s], p.Y[s]);
        p.z[s] = 0;
    } else {
        p.X[s] = X;
        p.Y[s] = Y;
        p.z[s] = Z;
    }
}

// The input box: the text typed, empty when cancelled.
std::string pide_texto(const std::string& inicial, const std::string& titulo) {
    // The registered dialog service goes first; without one the platform's InputBox asks, with the
    // title as its prompt too. An accepted empty text and a cancelled box look alike to the
    // caller.
    if (vlm::Servicio_Dialogos* s = vlm::servicio_dialogos()) {
        vlm::Respuesta_Imput r = s->Imput(inicial, titulo, std::string());
        return r.cierre == vlm::Cierre::Aceptar ? r.texto : std::string();
    }
    return vlm::platform::dialogos().InputBox(titulo, titulo, inicial);
}

int mensaje(const std::string& texto, int estilo, const std::string& titulo) {
    return vlm::platform::dialogos().MsgBox(texto, estilo, titulo);
}

bool es_numero(const std::string& t) {
    // The value is thrown away: only whether the conversion throws matters here.
    try {
        (void)vlm::CDbl(t);
        return true;
    } catch (...) {
        return false;
    }
}

// The first field of 1..n that must be a number and is not, or 0.
std::int32_t campo_no_numero(const VArray<std::string>& f, std::int32_t n) {
    // Fields count from 1, which leaves 0 free to mean that all are numbers. The caller must pass
    // an n that f really holds.
    for (std::int32_t k = 1; k <= n; ++k)
        if (!es_numero(f[static_cast<std::size_t>(k)])) return k;
    return 0;
}

std::string mensaje_no_numero(const VArray<std::string>& f, std::int32_t k) {
    return "El dato " + std::to_string(k) + " <" + f[static_cast<std::size_t>(k)] +
           "> no es un número. Separa los datos con blancos o comas y usa el punto decimal.";
}

void dibuja_tras_insertar() {
    // The first point of a drawing calls for the full entity drawing before the points' own; later
    // ones skip it. A service that is not set is passed over.
    if (Dibujo_Actual.Pt.nPtos == 1) {
        if (auto& f = vlm::servicios().Dibuja_Entidades) f();
    }
    if (auto& f = vlm::servicios_entidades().Dibuja_Puntos_1) f(0);
}

// The triangle of the current drawing containing (X, Y), edges included;
// negative when none (also without a terrain model).
std::int32_t mdt_tocado(double X, double Y, std::int32_t desde) { return vlm::Triangulo_Tocado(X, Y, desde); }

}  // namespace

void Ptos_crea_uno_NXYZC(const std::string& Nombre, double X, double Y, double Z, const std::string& Codigo,
                         std::int32_t Capa) {
    // Errors end here with a message, so a caller in a loop goes on with its next point.
    try {
        añade_hueco(Capa);
        llena(Dibujo_Actual.Pt.nPtos, Nombre, X, Y, Z, Codigo);
    } catch (...) {
        vlm::e7::informa(" Ptos_crea_uno_NXYZC - Error nº ", std::current_exception());
    }
}

// Layer 0 lies outside 1..nocap and so selects the current layer. Only the layer is written; the
// caller fills the rest.
void Ptos_crea_uno_vacio() { añade_hueco(0); }

void Puntos_insertar(std::string& Titulo) {
    static const std::string titulo_msg = "Insertar punto";
    try {
        if (Titulo.empty()) Titulo = vlm::Titulo_Insertar_Punto;
        const std::string r = pide_texto(std::string(), Titulo);
        if (r.empty()) return;
        std::int32_t n = 0;
        VArray<std::string> f;
        S_Lee_Tira_1(r, n, f);
        // Fewer than two fields end the command without a message, unlike too many.
        if (n < 2) return;
        // Checked before anything is appended: a refused answer leaves no
        // point behind.
        if (n > 5) {
            mensaje("Has introducido " + std::to_string(n) + " datos y son como máximo cinco: X Y Z N C.",
                    msg::Critical, titulo_msg);
            return;
        }
        // Only the coordinates are checked: "10 20 5 P1 ARB" tests the first three fields, "10 20"
        // tests both, and name and code stay free text.
        if (const std::int32_t k = campo_no_numero(f, n < 3 ? n : 3)) {
            mensaje(mensaje_no_numero(f, k), msg::Critical, titulo_msg);
            return;
        }
        Ptos_crea_uno_vacio();
        // A field that was not typed reads as empty, so "10 20" gives a point with Z 0, no name
        // and no code.
        auto campo = [&](std::int32_t k) { return k <= n ? f[static_cast<std::size_t>(k)] : std::string(); };
        const double X = S_Val(campo(1)), Y = S_Val(campo(2)), Z = n >= 3 ? S_Val(campo(3)) : 0.0;
        llena(Dibujo_Actual.Pt.nPtos, campo(4), X, Y, Z, campo(5));
        dibuja_tras_insertar();
    } catch (...) {
        vlm::e7::informa("Puntos insertar - Error nº ", std::current_exception());
    }
}

void Puntos_insertar_XY_y_Z_del_MDT() {
    static const std::string titulo = "Insertar X e Y y Z del MDT";
    try {
        auto& d = Dibujo_Actual;
        // With fewer than two triangles the command stops before asking for anything.
        if (d.Tr.NoTri < 2) {
            mensaje("No hay MDT creado", msg::Critical, titulo);
            return;
        }
        const std::string r = pide_texto(std::string(), "Escribe X e Y:");
        if (r.empty()) return;
        std::int32_t n = 0;
        VArray<std::string> f;
        S_Lee_Tira_1(r, n, f);
        if (n != 2) {
            mensaje("Has introducido " + std::to_string(n) + " datos y son dos X e Y.\r\n" +
                        "Ej: <125.145   451.458> o <125.145,451.458>",
                    msg::Critical, titulo);
            return;
        }
        if (const std::int32_t k = campo_no_numero(f, 2)) {
            mensaje(mensaje_no_numero(f, k), msg::Critical, titulo);
            return;
        }
        const double X = S_Val(f[1]), Y = S_Val(f[2]);
        const std::int32_t t = mdt_tocado(X, Y, 0);
        // Triangle index 0 is a valid hit, so only a negative result means outside.
        if (t < 0) {
            mensaje("Estas fuera del MDT, no hay cota.", msg::Critical, titulo);
            return;
        }
        using vlm::e7::en;
        // Corners in plan coordinates: while the 3D view is on the point
        // arrays hold projections.
        const bool en3d = Vista_3D.ON;
        auto& p = d.Pt;
        auto cx = [&](std::int32_t i) { return en3d ? en(X_Planta, i) : en(p.X, i); };
        auto cy = [&](std::int32_t i) { return en3d ? en(Y_Planta, i) : en(p.Y, i); };
        auto cz = [&](std::int32_t i) { return en3d ? en(Z_Planta, i) : en(p.z, i); };
        // The triangle stores point numbers, which index the point arrays and the plan arrays
        // alike.
        const std::int32_t a = en(d.Tr.V1, t), b = en(d.Tr.V2, t), c = en(d.Tr.V3, t);
        // Worked out before the append, so an error up to here leaves no point behind.
        const double Z = Cota_en_Triangulo(cx(a), cy(a), cz(a), cx(b), cy(b), cz(b), cx(c), cy(c), cz(c), X, Y);
        Ptos_crea_uno_vacio();
        // X, Y and Z are plan values in both modes, which is what llena expects; it does the
        // projecting itself.
        llena(p.nPtos, std::string(), X, Y, Z, "Z_MDT");
        dibuja_tras_insertar();
    } catch (...) {
        vlm::e7::informa("Puntos insertar XY y Z del MDT - Error nº ", std::current_exception());
    }
}

namespace vlm {

void Cotas_Extremas(double& Zmax, double& Zmin, std::int32_t& Nmax, std::int32_t& Nmin) {
    const auto& d = Dibujo_Actual;
    const auto& p = d.Pt;
    // Index 0 also means "none found yet" in the loop, so the first point that qualifies sets both
    // extremes and z(0) never competes with real points.
    Nmax = Nmin = 0;
    Zmax = Zmin = p.z.size() > 0 ? p.z[0] : 0.0;
    for (std::int32_t i = 1; i <= p.nPtos; ++i) {
        const std::int32_t c = e7::en(p.CapaP, i);
        // The range test must come first, as c indexes Capas. Layer 0 is accepted here.
        if (c < 0 || c > d.Cp.nocap || !es_cierto(e7::en(d.Cp.Capas, c).activa)) continue;
        const double z = e7::en(p.z, i);
        // The strict comparison keeps the earlier point on ties: elevations 5, 9, 9 give Nmax 2.
        if (Nmax == 0 || z > Zmax) { Zmax = z; Nmax = i; }
        if (Nmin == 0 || z < Zmin) { Zmin = z; Nmin = i; }
    }
}

}  // namespace vlm

void Puntos_Elimina_por_Cotas() {
    try {
        auto& d = Dibujo_Actual;
        // Must run before elevations are read: a point appended while the 3D view is on has 0 in
        // Pt.z and its true height in Z_Planta.
        if (auto& f = vlm::servicios_entidades().En3D_2D) f(false);
        double zmax = 0, zmin = 0;
        std::int32_t nmax = 0, nmin = 0;
        vlm::Cotas_Extremas(zmax, zmin, nmax, nmin);
        bool aceptado = false;
        double inferior = 0, superior = 0;
        {
            c_Prop1 dlg;
            dlg.Caption = "Eliminar puntos por cotas:";
            // The order of these rows matters: they are numbered from 1, and the interval is read
            // back below as rows 6 and 7. A row added or removed above them shifts those numbers.
            dlg.Add(p0_Texto__, "Puntos existentes:", std::to_string(d.Pt.nPtos));
            dlg.Add(p5_Encabez, "Cotas:", std::string());
            dlg.Add(p7_ValorDc, "Máxima (en nº " + std::to_string(nmax) + ")", zmax);
            dlg.Add(p7_ValorDc, "Mínima (en nº " + std::to_string(nmin) + ")", zmin);
            dlg.Add(p5_Encabez, "Eliminar intervalo entre:", std::string());
            dlg.Add(p7_ValorDc, "Máxima", zmax);
            dlg.Add(p7_ValorDc, "Mínima", zmin);
            dlg.Show();
            // Accepting without a change also ends the command, so the proposed interval left as
            // it stands selects nothing.
            aceptado = !dlg.A_Anular && dlg.Cambios;
            if (aceptado) {
                inferior = vlm::numero_de_variante(dlg.PropertyGet(7));
                superior = vlm::numero_de_variante(dlg.PropertyGet(6));
            }
        }
        if (!aceptado) return;
        if (auto& f = vlm::servicios().Orden_Anula) f(false);
        auto& s = d.Sel_Pun;
        s.n = 0;
        // Slot 0 stays in the list, so the first hit lands in L[1] and s.n is the last index used.
        // The reserve counts that extra slot.
        s.L.ReDim(0);
        s.L.reserve(static_cast<std::size_t>(d.Pt.nPtos) + 1);
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) {
            const std::int32_t c = vlm::e7::en(d.Pt.CapaP, i);
            if (c < 0 || c > d.Cp.nocap || !es_cierto(vlm::e7::en(d.Cp.Capas, c).activa)) continue;
            const double z = vlm::e7::en(d.Pt.z, i);
            // The margin widens both ends: for 10 to 20, a point at 9.995 is taken and one at 9.98
            // is not.
            if (inferior - 0.01 <= z && z <= superior + 0.01) {
                s.L.push_back(i);
                ++s.n;
            }
        }
        // The earlier selection is already gone at this point; the user is left with an empty one.
        if (s.n == 0)
            mensaje("No se han encontrado puntos con los criterios dados", msg::Information, "Eliminar por cotas:");
    } catch (...) {
        vlm::e7::informa("Puntos_Elimina_por_Cotas - Error nº ", std::current_exception());
    }
}
