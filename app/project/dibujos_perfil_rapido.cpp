/*
 * Turns quick-profile samples into a drawing by two routes. One creates points and a polyline
 * through the ordinary entity calls in the current drawing; the other fills a separate record in
 * memory and moves it into the store once it is complete. Both read the samples through the same
 * checked accessor, and both run inside Atrapa, so a short or absent array surfaces as an error
 * there. The tree is refreshed before the success message in either case.
 */
#include "app/project/dibujos_perfil_rapido.h"

#include "app/core/entities/puntos.h"
#include "app/core/model/arbol.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/project/gestion_dibujos.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"

namespace {

constexpr const char* kCreado = "Se ha creado con exito el dibujo de ";
constexpr const char* kTitulo = "Crear dibujo nuevo";

// Callers count from 1, but index 0 also passes the check; a null array or an index beyond UBound
// raises error 9 instead of reading outside the data.
double de(const VArray<double>* a, std::int32_t i) {
    if (!a || i < 0 || i > a->UBound()) throw vlm::VbError(9, "Subscript out of range");
    return (*a)[static_cast<std::size_t>(i)];
}

struct Clase_Perfil {
    const char* clase;
    const char* prefijo;
    const char* palabra;
};
// The match is exact and case-sensitive, so "lon" gives nullopt just as an unknown kind does.
std::optional<Clase_Perfil> clase_de(const std::string& tipo) {
    if (tipo == "Lon") return Clase_Perfil{"LONGITUDINAL", "Longitudinal_", " Longitudinal"};
    if (tipo == "Tra") return Clase_Perfil{"PERFIL", "Perfil_", "Transversal"};
    if (tipo == "Pla") return Clase_Perfil{"PLANTA", "Vista_", "Planta"};
    return std::nullopt;
}

}  // namespace

namespace vlm {

// Samples take the first n points and band points follow them. With n = 3 and b = 2 in a plan, T
// is 5, the band points are 4 and 5, and the polyline joins only 1, 2 and 3.
std::optional<u_Velmora1> Registro_Perfil_Rapido(const std::string& tipo, const Muestras_Perfil& m, std::int32_t k) {
    const auto c = clase_de(tipo);
    if (!c) return std::nullopt;
    const bool planta = tipo == "Pla";
    // Negative counts become 0, and b is dropped outside a plan, so the band arrays may then stay
    // null.
    const std::int32_t n = std::max(0, m.n), b = planta ? std::max(0, m.b) : 0;
    u_Velmora1 r;
    r.CLASE = c->clase;
    r.Nombre = c->prefijo + std::to_string(k);
    auto& Cp = r.Cp;
    Cp.nocap = 2;
    Cp.Caprincipal = 1;
    Cp.Capas.ReDim(2);
    Cp.Capas[1] = {"Terreno", VTrue, 65280, 0, 3.0f};
    Cp.Capas[2] = {"BIM", VTrue, 0xFFFFFF, 0, 0.0f};
    auto& Pt = r.Pt;
    const std::int32_t T = n + b;
    Pt.nPtos = T;
    Pt.Nmb.ReDim(T);
    Pt.X.ReDim(T);
    Pt.Y.ReDim(T);
    Pt.z.ReDim(T);
    Pt.Codigo.ReDim(T);
    Pt.Inform.ReDim(T);
    Pt.CapaP.ReDim(T);
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        Pt.X[u] = de(m.Dis, i);
        Pt.z[u] = de(m.Cota, i);
        // In a plan the sampled line lies along Y = 0 and the band points take their own Y; in the
        // other kinds Y repeats the height, so the profile is seen in elevation.
        Pt.Y[u] = planta ? 0.0 : Pt.z[u];
    }
    for (std::int32_t j = 1; j <= b; ++j) {
        const auto u = static_cast<std::size_t>(n + j);
        Pt.X[u] = de(m.Ancho_Dis, j);
        Pt.Y[u] = de(m.Ancho_Ach, j);
        Pt.z[u] = de(m.Ancho_Cota, j);
    }
    r.Cn.NoPoli = 1;
    r.Cn.Cn.ReDim(1);
    auto& p = r.Cn.Cn[1];
    p.nVer = n;
    p.Ver.ReDim(n);
    for (std::int32_t i = 1; i <= n; ++i) p.Ver[static_cast<std::size_t>(i)] = i;
    p.col = 0;
    // This is an index into the layers set above: the line belongs to "Terreno".
    p.Capa = 1;
    r.Tr.NoTri = 0;
    r.Pr.Pun.DibujaPtos = 1;
    r.Pr.Pun.EstiloColor = 3;
    r.Pr.Pols.DibujaPol = 1;
    return r;
}

}  // namespace vlm

// The kind is not checked here and chooses nothing; its text only ends the message.
void Crea_Perfil(const std::string& tipo, const vlm::Muestras_Perfil& m) {
    vlm::Atrapa(
        "Crea_Perfil  - Error nº ",
        [&] {
            const std::int32_t n = std::max(0, m.n);
            VArray<std::int32_t> vertices;
            vertices.ReDim(n);
            for (std::int32_t i = 1; i <= n; ++i) {
                Punto_crea("", de(m.Dis, i), de(m.Cota, i), 0, "", 0);
                // The index comes from the drawing's point count after the creation, not from i,
                // so the polyline does not depend on the drawing having started empty.
                vertices[static_cast<std::size_t>(i)] = Dibujo_Actual.Pt.nPtos;
            }
            Pol_crea_Indices(n, vertices);
            Dibujo_Actual.Pun.DibujaPtos = 1;
            Dibujo_Actual.Pun.EstiloColor = 3;
            Dibujo_Actual.Pols.DibujaPol = 1;
            Arbol_de_Trabajo();
            vlm::platform::dialogos().MsgBox(kCreado + tipo, vlm::platform::msg::Information, kTitulo);
            if (auto& z = vlm::servicio_vista().Zoom_Extensiones) z();
        },
        &vlm::informe_errores);
}

void Crea_Perfil_W(const std::string& tipo, const vlm::Muestras_Perfil& m) {
    vlm::Atrapa(
        "Crea_Perfil_W en  - Error nº ",
        [&] {
            const auto c = clase_de(tipo);
            if (!c) throw vlm::VbError(5, "Invalid procedure call or argument");
            // The record is whole before the store grows: a failure adds nothing.
            auto r = vlm::Registro_Perfil_Rapido(tipo, m, vlm::Dibujos_Cuenta_Nombre(c->clase) + 1);
            // The array grows only when the new position lies beyond it, and N is raised after the
            // record is in place, so the count does not cover an unfilled position.
            const std::int32_t N = Dibujos.N + 1;
            if (Dibujos.D.UBound() < N) Dibujos.D.ReDimPreserve(N);
            Dibujos.D[static_cast<std::size_t>(N)] = std::move(*r);
            Dibujos.N = N;
            Arbol_de_Trabajo();
            vlm::platform::dialogos().MsgBox(std::string(kCreado) + c->palabra, vlm::platform::msg::Information,
                                             kTitulo);
        },
        &vlm::informe_errores);
}
