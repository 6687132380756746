/*
 * Runs the table editors over the current drawing: points, layers, polylines, the sketch made from
 * field codes, and the list of drawings. The point and layer commands copy Dibujo_Actual into
 * arrays counted from 1, let an editor change the copies, and write them back only when its flag
 * says the edit was accepted. Points are the delicate part, because polylines, triangles and
 * selections refer to them by number, so those references are renumbered or dropped before new
 * rows take over. Layer changes end in CAPAS_ACTUALIZA and a redraw. Instala_Ordenes_Editores at
 * the end ties each command to its menu number.
 */
#include "app/commands/editores/editores.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/core/entities/borrar.h"
#include "app/core/entities/nombres.h"
#include "app/core/entities/puntos_tabla.h"
#include "app/core/model/borra.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/seleccion.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/project/gestion_dibujos.h"
#include "app/services/proceso.h"
#include "app/terrain/edicion_mdt.h"
#include "common/errores.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/model/limpieza.h"
#include "libs/Vlm4_Pol_edit/C_Enf_Pol1.h"
#include "libs/Vlm4_Varios/c_Capas1.h"
#include "libs/Vlm4_Varios/c_Dedevurizir1.h"
#include "libs/Vlm4_Varios/c_Puntos1.h"
#include "libs/Vlm4_Varios/c_dibujos1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {

namespace {

// 65535 is 255 + 255 * 256, red and green full with red in the low byte, which gives yellow.
constexpr std::int32_t kAmarillo = 65535;

// A layer's width as it is drawn and offered: an unset 0 is 1.
std::int32_t grosor_mostrado(const udt_capa& l) {
    // Rounds to the nearest whole number, halves to the even one, so 0.4 and 0.5 become 0 and are
    // shown as 1, 1.5 is shown as 2 and 2.5 as 2.
    const auto g = static_cast<std::int32_t>(std::nearbyint(l.grosor));
    return g == 0 ? 1 : g;
}

// The view service may have no drawing function set, in which case the call does nothing.
void redibuja() {
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

void etiqueta(const std::string& t) {
    if (auto& f = servicio_ventana().Etiqueta) f(0, t);
}

// The copies a point editor works on: the table is read back into them, and
// the drawing takes them only once the edit was accepted.
struct Copia_Puntos {
    // Number of rows. It goes in as the number of points offered and comes back as the number the
    // table was left with.
    std::int32_t n = 0;
    VArray<double> X, Y, Z;
    VArray<std::string> Nombre, Codigo;
    // The point number each row had in the drawing before the edit. This is the only link between
    // a row and the old point; a value outside the old range means the row has no earlier point.
    VArray<std::int32_t> Nivel;
    VArray<std::int16_t> Capa;
    // The layer count and names also travel both ways: names typed in the table come back after
    // the existing ones, and the larger count reveals them.
    std::int32_t nocap = 0;
    VArray<std::string> Capas;
};

// Each name sits at its own layer number, 1 to nocap, with slot 0 left blank, so a point's layer
// number indexes this list directly. A negative count gives a list without names.
VArray<std::string> nombres_de_capas() {
    const auto& c = Dibujo_Actual.Cp;
    VArray<std::string> r;
    r.ReDim(std::max<std::int32_t>(c.nocap, 0));
    for (std::int32_t i = 1; i <= c.nocap && i < static_cast<std::int32_t>(c.Capas.size()); ++i) r[i] = c.Capas[i].Nombre;
    return r;
}

// Layers typed in a table: appended, on, yellow, solid, weight 0.
void añade_capas(const Copia_Puntos& c) {
    auto& Cp = Dibujo_Actual.Cp;
    // Only growth counts here: with 3 layers before and 5 after, records 4 and 5 are created and 1
    // to 3 keep their names and properties.
    if (c.nocap <= Cp.nocap) return;
    const std::int32_t antes = Cp.nocap;
    Cp.Capas.ReDimPreserve(c.nocap);
    for (std::int32_t k = antes + 1; k <= c.nocap; ++k) {
        udt_capa& l = Cp.Capas[static_cast<std::size_t>(k)];
        // Starts from a default record, so the fields not set below hold their defaults.
        l = udt_capa{};
        l.Nombre = c.Capas[static_cast<std::size_t>(k)];
        l.activa = VTrue;
        l.Color = kAmarillo;
    }
    Cp.nocap = c.nocap;
    bool b = false;
    CAPAS_ACTUALIZA(b);
}

// The drawing's points become the table's rows; polylines and triangles
// follow their points by the number each row carried ("N"), and lose the
// points no row carries.
void adopta_puntos(Copia_Puntos& c, std::int32_t viejos) {
    // Must run while the drawing still holds the old points, since both the renumbering and the
    // information texts are worked out from the old numbers.
    auto& P = Dibujo_Actual.Pt;
    bool identidad = false;
    const std::vector<std::int32_t> nuevo = Puntos_Mapa_Tabla(c.Nivel, c.n, viejos, identidad);
    // If three points come back as two rows carrying 1 and 3, old point 3 becomes 2 and a polyline
    // through 1, 2, 3 is left with 1, 2. When the rows kept their numbers nothing needs
    // translating.
    if (!identidad) Renumera_Referencias_Puntos(nuevo);
    // The moves below empty these arrays of the copy. Nivel, nocap and Capas are not moved,
    // because the text loop and then añade_capas still read them.
    P.nPtos = c.n;
    P.X = std::move(c.X);
    P.Y = std::move(c.Y);
    P.z = std::move(c.Z);
    P.Nmb = std::move(c.Nombre);
    P.Codigo = std::move(c.Codigo);
    P.CapaP = std::move(c.Capa);
    // The information texts follow their points; added rows have none.
    VArray<std::string> inform;
    // Built in a separate array, because rows may have changed places and writing over P.Inform
    // would lose texts not yet copied.
    inform.ReDim(c.n);
    for (std::int32_t k = 1; k <= c.n; ++k) {
        // Row k takes the text of its old point: if row 2 carries number 3, old text 3 goes to
        // slot 2. The list of texts can be shorter than the list of points, hence the check on its
        // size.
        const std::int32_t v = c.Nivel[static_cast<std::size_t>(k)];
        if (v >= 1 && v <= viejos && v < static_cast<std::int32_t>(P.Inform.size()))
            inform[static_cast<std::size_t>(k)] = P.Inform[static_cast<std::size_t>(v)];
    }
    P.Inform = std::move(inform);
}

// Empties what refers to points by number: polylines, the polyline and triangle selections, the
// polyline under the cursor, the terrain model and its contours. Once the rows have no known
// origin, a number kept here would lead to some other point.
void sin_referencias_a_puntos() {
    auto& d = Dibujo_Actual;
    d.Cn.NoPoli = 0;
    d.Cn.Cn.ReDim(0);
    d.Sel_Pol.n = 0;
    d.Pol_Cursor = 0;
    d.Sel_Tri.n = 0;
    Borra_MDT();
    Borra_Curvado();
}

// A drawing that had no points gets them switched on and the view fitted to them, as otherwise the
// new ones could lie out of sight. A drawing that already had points keeps its view.
void termina(std::int32_t viejos) {
    Inicia_Barra_Progreso(false);
    if (viejos == 0 && Dibujo_Actual.Pt.nPtos > 0) {
        Dibujo_Actual.Pun.DibujaPtos = 1;
        if (auto& z = servicio_vista().Zoom_Extensiones) z();
    }
    redibuja();
}

// Runs an editor command; a failure goes to the central report and the
// status strip is put back.
template <class F>
void atrapa(const std::string& procedimiento, F&& f) {
    // The procedure's name is joined to the error text, so the report tells which command failed.
    // The second function runs only on failure, and clears the progress bar and label that the
    // interrupted command left on.
    vlm::Atrapa(procedimiento + " - Error nº ", std::forward<F>(f), [](const std::string& m, const std::string& l) {
        vlm::informe_errores(m, l);
        Inicia_Barra_Progreso(false);
        etiqueta("");
    });
}

// Shared by the full point table and the Excel type. The drawing is not touched until the editor
// has returned with an accepted edit, so both early exits only have to restore the status strip.
void editor_de_puntos(bool excel) {
    auto& d = Dibujo_Actual;
    const std::int32_t viejos = d.Pt.nPtos;
    Inicia_Barra_Progreso(true);
    etiqueta((excel ? "Editando " : "editando ") + std::to_string(viejos) + " puntos...");
    Copia_Puntos c;
    c.n = viejos;
    c.X = d.Pt.X;
    c.Y = d.Pt.Y;
    c.Z = d.Pt.z;
    c.Nombre = d.Pt.Nmb;
    c.Codigo = d.Pt.Codigo;
    c.Capa = d.Pt.CapaP;
    c.Nivel.ReDim(viejos);
    // Each row starts with its own number, so a table whose rows are neither moved, added nor
    // removed needs no renumbering.
    for (std::int32_t i = 1; i <= viejos; ++i) c.Nivel[static_cast<std::size_t>(i)] = i;
    c.nocap = d.Cp.nocap;
    c.Capas = nombres_de_capas();
    vlm::varios::c_Puntos1 ed;
    if (excel) {
        std::int32_t pol = d.Cn.NoPoli, curv = d.Cv.NoCurvas, tri = d.Tr.NoTri;
        bool vale = false;
        // Shows how many polylines, contours and triangles are at stake; without consent the
        // command ends before the table opens.
        ed.Valores_actuales(pol, curv, tri, vale);
        if (!vale) {
            Inicia_Barra_Progreso(false);
            etiqueta("");
            return;
        }
    }
    ed.A_Editor_Puntos(c.n, c.X, c.Y, c.Z, c.Nombre, c.Codigo, c.Nivel, c.Capa, c.nocap, c.Capas, nullptr, false);
    etiqueta("");
    // Despite its name, Abortar true is the answer that lets the edit through; false ends here
    // with the drawing as it was.
    if (!ed.Abortar) {
        Inicia_Barra_Progreso(false);
        return;
    }
    // The spreadsheet-like table keeps no point numbers, so nothing can
    // follow its rows: what referred to the points goes, as its warning said.
    if (excel) sin_referencias_a_puntos();
    adopta_puntos(c, viejos);
    // Rows may already lie on layers typed in the table, so those layers must exist before termina
    // redraws.
    añade_capas(c);
    termina(viejos);
}

}  // namespace

void Editor_puntos() { atrapa("Editor puntos ", [] { editor_de_puntos(false); }); }

void Editor_puntos_Excel() { atrapa("Editor puntos Excel en ", [] { editor_de_puntos(true); }); }

void Editor_puntos_Sel() {
    atrapa("Editor puntos Sel en ", [] {
        auto& d = Dibujo_Actual;
        // Has to run before the count is read, so that the vertices of selected polylines are
        // among the m points offered.
        Sel_añade_Vertices_Pol();
        const std::int32_t m = d.Sel_Pun.n;
        if (m == 0) {
            platform::dialogos().MsgBox("No hay puntos selecionados", platform::msg::Critical,
                                        "Editor de puntos seleccionados:");
            return;
        }
        Inicia_Barra_Progreso(true);
        etiqueta("Editando " + std::to_string(m) + " puntos...");
        Copia_Puntos c;
        c.n = m;
        for (auto* a : {&c.X, &c.Y, &c.Z}) a->ReDim(m);
        c.Nombre.ReDim(m);
        c.Codigo.ReDim(m);
        c.Nivel.ReDim(m);
        c.Capa.ReDim(m);
        for (std::int32_t k = 1; k <= m; ++k) {
            const std::int32_t p = d.Sel_Pun.L[static_cast<std::size_t>(k)];
            const auto sp = static_cast<std::size_t>(p), sk = static_cast<std::size_t>(k);
            c.X[sk] = d.Pt.X[sp];
            c.Y[sk] = d.Pt.Y[sp];
            c.Z[sk] = d.Pt.z[sp];
            c.Nombre[sk] = d.Pt.Nmb[sp];
            c.Codigo[sk] = d.Pt.Codigo[sp];
            // A layer number above the last layer is offered as the last one: 7 in a drawing of 5
            // layers appears as 5, and accepting the table stores that 5.
            c.Capa[sk] = static_cast<std::int16_t>(std::min<std::int32_t>(d.Pt.CapaP[sp], d.Cp.nocap));
            // The drawing's point number, not the row number: if points 12 and 40 are selected,
            // rows 1 and 2 carry 12 and 40.
            c.Nivel[sk] = p;
        }
        c.nocap = d.Cp.nocap;
        c.Capas = nombres_de_capas();
        vlm::varios::c_Puntos1 ed;
        ed.A_Editor_Puntos(c.n, c.X, c.Y, c.Z, c.Nombre, c.Codigo, c.Nivel, c.Capa, c.nocap, c.Capas, nullptr, true);
        etiqueta("");
        if (!ed.Abortar) {
            Inicia_Barra_Progreso(false);
            return;
        }
        std::int32_t uno = 1, cero = 0, tri = 0;
        bool con_redibujo = true;
        // With every row removed, the selection still lists the points that were offered, so one
        // deletion of the selected points finishes the work.
        if (c.n == 0) {
            Sel_elimina(uno, cero, cero, tri, con_redibujo);
            Inicia_Barra_Progreso(false);
            return;
        }
        // Rows written back to the points whose numbers they carry; a
        // selected point no row carries is deleted afterwards.
        std::vector<char> vive(static_cast<std::size_t>(d.Pt.nPtos) + 1, 0);
        for (std::int32_t k = 1; k <= c.n; ++k) {
            const std::int32_t p = c.Nivel[static_cast<std::size_t>(k)];
            // A row whose number is not an existing point, such as a row without a number, writes
            // nothing.
            if (p < 1 || p > d.Pt.nPtos) continue;
            const auto sp = static_cast<std::size_t>(p), sk = static_cast<std::size_t>(k);
            vive[sp] = 1;
            d.Pt.X[sp] = c.X[sk];
            d.Pt.Y[sp] = c.Y[sk];
            d.Pt.z[sp] = c.Z[sk];
            d.Pt.Nmb[sp] = c.Nombre[sk];
            d.Pt.Codigo[sp] = c.Codigo[sk];
            d.Pt.CapaP[sp] = c.Capa[sk];
        }
        añade_capas(c);
        t_Lista_Sel quitar;
        // Sized for the worst case, all m points gone, while n counts those really listed. With 4,
        // 9 and 12 selected and rows left for 4 and 12, it holds just 9.
        quitar.L.ReDim(m);
        for (std::int32_t k = 1; k <= m; ++k) {
            const std::int32_t p = d.Sel_Pun.L[static_cast<std::size_t>(k)];
            if (!vive[static_cast<std::size_t>(p)]) quitar.L[static_cast<std::size_t>(++quitar.n)] = p;
        }
        if (quitar.n > 0) {
            // The deletion works on the selection, so this is narrowed to the points whose rows
            // are gone and the other selections are emptied; otherwise the points just edited
            // would go as well.
            d.Sel_Pun = quitar;
            d.Sel_Pol.n = 0;
            d.Sel_Tex.n = 0;
            d.Sel_Tri.n = 0;
            Sel_elimina(uno, cero, cero, tri, con_redibujo);
        }
        Sel_Anula();
        Inicia_Barra_Progreso(false);
        redibuja();
    });
}

void Editor_de_capas() {
    atrapa("Editor_de_capas", [] {
        auto& d = Dibujo_Actual;
        auto& Cp = d.Cp;
        // Done before the copies are taken, so the table shows the names as the check leaves them.
        Comprueba_Nombres_capas();
        std::int32_t n = Cp.nocap;
        // A negative count is taken as 0; converted as it stands to an unsigned type it would make
        // the loop below almost endless.
        const auto N = static_cast<std::size_t>(std::max<std::int32_t>(n, 0));
        VArray<std::string> nom, est;
        VArray<std::int32_t> col, gro, tip, pun, pol, ver, tex;
        nom.ReDim(n);
        est.ReDim(n);
        for (auto* a : {&col, &gro, &tip, &pun, &pol, &ver, &tex}) a->ReDim(n);
        for (std::size_t i = 1; i <= N; ++i) {
            const udt_capa& l = Cp.Capas[i];
            nom[i] = l.Nombre;
            // The on/off state travels as text, and on the way back anything other than "Si"
            // switches the layer off.
            est[i] = l.activa ? "Si" : "No";
            col[i] = l.Color;
            gro[i] = grosor_mostrado(l);
            tip[i] = l.tiplin;
        }
        // Entities on a layer number outside 1 to n are left out of the counts instead of writing
        // past the arrays.
        auto cuenta = [&](VArray<std::int32_t>& a, std::int32_t capa, std::int32_t v) {
            if (capa >= 1 && capa <= n) a[static_cast<std::size_t>(capa)] += v;
        };
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i) cuenta(pun, d.Pt.CapaP[static_cast<std::size_t>(i)], 1);
        for (std::int32_t j = 1; j <= d.Cn.NoPoli; ++j) {
            const auto& p = d.Cn.Cn[static_cast<std::size_t>(j)];
            // A polyline of 5 vertices on layer 2 adds 1 to pol[2] and 5 to ver[2]; a point shared
            // by two polylines is counted in both.
            cuenta(pol, p.Capa, 1);
            cuenta(ver, p.Capa, p.nVer);
        }
        for (std::int32_t t = 1; t <= d.TeX.NoTex; ++t) cuenta(tex, d.TeX.TeX[static_cast<std::size_t>(t)].CAP, 1);
        std::int32_t principal = 0;
        vlm::varios::c_Capas1 ed;
        ed.A_Editor_Capas3(n, nom, est, col, gro, tip, principal, pun, pol, ver, tex);
        if (ed.A_vale) {
            const std::int32_t antes = Cp.nocap;
            // The old records are kept because the weight test below compares with them. A weight
            // of 0.4 is shown as 1: if 1 comes back it stays 0.4, if 2 comes back it becomes 2.
            Cp.Capas.ReDimPreserve(n);
            for (std::int32_t i = 1; i <= n; ++i) {
                udt_capa& l = Cp.Capas[static_cast<std::size_t>(i)];
                const auto si = static_cast<std::size_t>(i);
                l.Nombre = nom[si];
                l.activa = est[si] == "Si" ? VTrue : VFalse;
                l.Color = col[si];
                // A weight the table left alone keeps its fraction.
                if (i > antes || gro[si] != grosor_mostrado(l))
                    l.grosor = static_cast<float>(gro[si]);
                l.tiplin = static_cast<std::int16_t>(tip[si]);
            }
            Cp.nocap = n;
            // When the number of layers changes the last one becomes the current layer, so going
            // from 4 to 6 selects 6; with the same number the user's choice stays.
            if (n != antes) d.Capa_Actual = static_cast<std::int16_t>(n);
            bool b = false;
            CAPAS_ACTUALIZA(b);
            redibuja();
        }
        // Runs after a refused edit too, so the command never ends with a current layer of 0 or
        // above the count.
        if (d.Capa_Actual == 0 || d.Capa_Actual > Cp.nocap) d.Capa_Actual = static_cast<std::int16_t>(Cp.nocap);
    });
}

void Dedevurizir() {
    atrapa("Dedevurizir", [] {
        auto& d = Dibujo_Actual;
        if (Hay_Puntos("Dedevurizir:") == 0) return;
        vlm::varios::c_Dedevurizir1 ed;
        ed.A_Ver_Codigos = true;
        std::int32_t npol = 0, ncod = 0, ncap = 0;
        std::vector<vlm::varios::T_ConexAutocro> polis;
        VArray<std::string> capas;
        VArray<std::int32_t> colo;
        VArray<std::int16_t> tipos;
        // The sketch works on copies of the layer numbers and codes, so cancelling leaves the
        // points as they were.
        VArray<std::int16_t> capa_p = d.Pt.CapaP;
        bool cancela = false;
        VArray<std::string> codigos = d.Pt.Codigo;
        // Brings the codes to one slot per point in case the drawing's own array is shorter or
        // longer.
        codigos.ReDimPreserve(d.Pt.nPtos);
        ed.A_Dedevurizir5(npol, capa_p, polis, ncod, codigos, ncap, capas, colo, tipos, cancela);
        if (ncod == 0 || cancela) return;
        // Each sketch layer is the drawing's layer of that name, or a new one at the end.
        auto& Cp = d.Cp;
        // Translates sketch layer numbers into drawing ones. If the drawing has layers A and B and
        // the sketch returns B and C, then destino[1] is 2 and destino[2] is 3.
        std::vector<std::int32_t> destino(static_cast<std::size_t>(ncap) + 1, 0);
        for (std::int32_t k = 1; k <= ncap; ++k) {
            const std::string& nombre = capas[static_cast<std::size_t>(k)];
            std::int32_t j = 1;
            while (j <= Cp.nocap && Cp.Capas[static_cast<std::size_t>(j)].Nombre != nombre) ++j;
            // The search stops one past the last layer when no name matches, and that j is exactly
            // the number of the new layer.
            if (j > Cp.nocap) {
                Cp.nocap = j;
                Cp.Capas.ReDimPreserve(j);
                Cp.Capas[static_cast<std::size_t>(j)] = udt_capa{};
                Cp.Capas[static_cast<std::size_t>(j)].Nombre = nombre;
            }
            udt_capa& l = Cp.Capas[static_cast<std::size_t>(j)];
            // A reused layer is switched on and takes the sketch's colour and line type as well;
            // its weight stays.
            l.activa = VTrue;
            l.Color = colo[static_cast<std::size_t>(k)];
            l.tiplin = tipos[static_cast<std::size_t>(k)];
            destino[static_cast<std::size_t>(k)] = j;
        }
        auto capa_de = [&](std::int32_t k) {
            return k >= 1 && k <= ncap ? destino[static_cast<std::size_t>(k)] : destino[1];
        };
        for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i)
            d.Pt.CapaP[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(capa_de(capa_p[static_cast<std::size_t>(i)]));
        auto& Cn = d.Cn;
        // The sketch replaces all the polylines the drawing had; it does not add to them.
        Cn.NoPoli = npol;
        Cn.Cn.ReDim(npol);
        for (std::int32_t j = 1; j <= npol; ++j) {
            // The sketch's list counts from 0 and the drawing's from 1, hence j - 1. The vertex
            // list is moved out, so it must not be read from polis afterwards.
            auto& s = polis[static_cast<std::size_t>(j - 1)];
            udt_Conexion& c = Cn.Cn[static_cast<std::size_t>(j)];
            c.nVer = s.nVer;
            c.Ver = std::move(s.ver);
            c.col = 0;
            c.Capa = capa_de(s.Capa);
            // Vertices take their polyline's layer over the one given by the points' loop above,
            // so this must come second. A point shared by two polylines ends on the layer of the
            // later one.
            for (std::int32_t v = 1; v <= c.nVer; ++v)
                d.Pt.CapaP[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(v)])] = static_cast<std::int16_t>(c.Capa);
        }
        bool b = false;
        CAPAS_ACTUALIZA(b);
        if (Cn.NoPoli > 0) d.Pols.DibujaPol = 1;
        redibuja();
    });
}

void Polis_Editar() {
    atrapa("Polis_Editar", [] {
        auto& d = Dibujo_Actual;
        // The polylines are cleaned before the editor gets them, so it lists them as the cleaning
        // leaves them.
        Limpia_Polis();
        vlm::pol_edit::C_Enf_Pol1 ed;
        // The drawing's own polylines and layers are passed, and no acceptance flag is read
        // afterwards, so the layer refresh and the redraw follow however the editor was closed.
        ed.PasaDatos_Pol(d.Cn.NoPoli, d.Cn.Cn, d.Cp.nocap, d.Cp.Capas, d.Pt.nPtos);
        bool b = true;
        CAPAS_ACTUALIZA(b);
        redibuja();
    });
}

void Instala_Ordenes_Editores() {
    Registra_Rama("2243", [] { Polis_Editar(); }, Modifica::Si);
    Registra_Rama("2271", [] { Dedevurizir(); }, Modifica::Si);
    Registra_Rama("2141", [] { Editor_puntos(); }, Modifica::Si);
    Registra_Rama("2142", [] { Editor_puntos_Excel(); }, Modifica::Si);
    Registra_Rama("2145", [] { Editor_puntos_Sel(); }, Modifica::Si);
    Registra_Rama("2441", [] { Editor_de_capas(); }, Modifica::Si);
    Registra_Rama(
        "1531",
        [] {
            std::int16_t cero = 0;
            Editod_Dibujos(cero);
        },
        Modifica::Si);
    servicio_seleccion().Editor_puntos_Sel = [] { Editor_puntos_Sel(); };
    vlm::Editor_Dibujos() = [](vlm::Lista_Dibujos& l) {
        // The store keeps plain vectors and the editor takes VArray, so each list is copied
        // across; a refused edit then leaves the store's lists unchanged.
        auto a_varray = [](auto& v) {
            using T = typename std::decay_t<decltype(v)>::value_type;
            VArray<T> r;
            r.assign(v);
            return r;
        };
        VArray<std::string> nom = a_varray(l.nombres), cla = a_varray(l.clases);
        VArray<std::int32_t> pt = a_varray(l.puntos), po = a_varray(l.polilineas), tr = a_varray(l.triangulos),
                             te = a_varray(l.textos), re = a_varray(l.reserva), ord = a_varray(l.ordenes);
        vlm::varios::c_dibujos1 ed;
        ed.A_Dibujos(l.n, nom, cla, pt, po, tr, te, re, ord);
        if (!ed.A_vale) return false;
        // Only names, classes and order come back. The counts of points, polylines, triangles and
        // texts were there to be shown.
        l.nombres = nom.vec();
        l.clases = cla.vec();
        l.ordenes = ord.vec();
        return true;
    };
}

}  // namespace vlm::ordenes
