/*
 * Turns the current selection into a text table of azimuths and reduced distances measured from
 * one base point. The searches by layer and by code can fill that selection first;
 * Replanteo_Informe then calls Replantea, which collects the points, brings in bases from the main
 * plan drawing if there are none, asks for base and orientation, and writes the rows. These steps
 * share Dibujo_Actual and its selection lists, whose entries are read from index 1. An empty text,
 * or a cancelado of -1, tells that there is nothing to go on with.
 */
#include "app/terrain/replanteo.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/util/topografia.h"
#include "app/terrain/interno.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "app/core/model/borra.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/filas_prop.h"
#include "platform/dialogs/dialogos.h"

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;
using namespace vlm::terreno;

namespace {

// The plus counts only as the first character, the at sign anywhere: "+B125" and "B@1" are bases,
// "B+1" is not. The empty test comes first so that n[0] is read only from a name that has one.
bool es_base(const std::string& n) { return (!n.empty() && n[0] == '+') || n.find('@') != std::string::npos; }

// Both pad with blanks to w bytes and return longer text whole, so a long name pushes its row to
// the right instead of being cut: derecha("42", 6) gives four blanks and 42.
std::string derecha(const std::string& t, std::size_t w) { return t.size() >= w ? t : std::string(w - t.size(), ' ') + t; }
std::string izquierda(const std::string& t, std::size_t w) { return t.size() >= w ? t : t + std::string(w - t.size(), ' '); }

// A drawing without bases takes those of the project's main plan drawing
// (layer field of text 121 of the data record), on the layer "Bases Replanteo".
void bases_de_la_planta_principal() {
    auto& D = Dibujo_Actual;
    // A single base is enough to stop here, which also keeps a second report from copying the same
    // bases again.
    for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i)
        if (es_base(D.Pt.Nmb[std::size_t(i)])) return;
    Halla_Datos1();
    if (Indice_Datos1 < 1 || Indice_Datos1 > Dibujos.N) return;
    const auto& datos = Dibujos.D[std::size_t(Indice_Datos1)];
    if (datos.TeX.TeX.UBound() < 121) return;
    const std::int32_t principal = datos.TeX.TeX[121].CAP;
    // The number comes from a text field of the data record, so it is checked against the store
    // before it is used as an index; the current drawing itself is no source either.
    if (principal < 1 || principal > Dibujos.N || principal == Dibujos.a) return;
    Capas_crea("Bases Replanteo", true, 255, 0, false, 0, true, false);
    std::int32_t capa = 0;
    // The new layer's number is found again by its name; if several layers share the name, the
    // last one is taken.
    for (std::int32_t c = 1; c <= D.Cp.nocap; ++c)
        if (D.Cp.Capas[std::size_t(c)].Nombre == "Bases Replanteo") capa = c;
    // A copy: appending points may move the store's arrays.
    const u_Puntos P = Dibujos.D[std::size_t(principal)].Entidades().Pt;
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= P.nPtos; ++i) {
        const auto k = std::size_t(i);
        if (!es_base(P.Nmb[k])) continue;
        Punto_crea(P.Nmb[k], P.X[k], P.Y[k], P.z[k], P.Codigo[k], capa);
        ++n;
    }
    if (n > 0)
        dialogos().MsgBox("Se han copiado en el dibujo actual " + std::to_string(n) +
                              " Bases de Replanteo de la planta principal ",
                          msg::Information, "Bases de Replanteo");
}

}  // namespace

// base 0 means that there is no choice to work with. When the drawing has no bases the arguments
// are left as they came, so the caller must pass base as 0, as Replantea does.
void Replantea_Bases_Elige(std::int32_t& base, std::int32_t& orientacion, std::int32_t cuenta) {
    const auto& P = Dibujo_Actual.Pt;
    std::vector<std::int32_t> bases;
    for (std::int32_t i = 1; i <= P.nPtos; ++i)
        if (es_base(P.Nmb[std::size_t(i)])) bases.push_back(i);
    if (bases.empty()) {
        dialogos().MsgBox("No encuentro ninguna base\r\nDebes poner un signo <+> en el nombre del punto que quieres que "
                          "se una base\r\nEjemplo <+B125>",
                          msg::Information, "Replantear");
        return;
    }
    c_Prop1 p;
    p.Caption = "Replantear:";
    p.Add(p6_EnteroP, "Puntos a Replantear", cuenta);
    p.Add(p8_ListaTx, "Base ");
    p.Add(p8_ListaTx, "Orientación ");
    // Both lists get the same items in the order of bases, so an item's place in either list leads
    // back to its point. Rows 2 and 3 are the base and the orientation, after the count in row 1.
    for (const std::int32_t b : bases) {
        const std::string item = P.Nmb[std::size_t(b)] + "       Nº " + std::to_string(b);
        p.AddItem(2, item);
        p.AddItem(3, item);
    }
    p.DefaultItem(2, 1);
    // The second base is proposed for the orientation, so that the defaults are two different
    // points whenever there are two.
    p.DefaultItem(3, bases.size() > 1 ? 2 : 1);
    p.Show();
    if (p.A_Anular) {
        base = 0;
        return;
    }
    // A row the user did not touch gives its default item, and a number outside the list falls
    // back to the first base. Items count from 1 and the vector from 0: with bases at points 4, 9
    // and 17, item 2 gives bases[1], point 9.
    auto elegido = [&](std::int32_t fila) {
        const auto& f = p.Filas()[std::size_t(fila)];
        std::int32_t k = f.ItemElegido > 0 ? f.ItemElegido : f.ItemDefecto;
        if (k < 1 || k > std::int32_t(bases.size())) k = 1;
        return bases[std::size_t(k - 1)];
    };
    base = elegido(2);
    orientacion = elegido(3);
}

void Replantea(std::string& Texto) {
    try {
        const auto& D = Dibujo_Actual;
        const auto& P = D.Pt;
        // One mark per point, so a point that is selected and also shared by two polylines makes a
        // single row, and the rows come out in point order. Indices outside the drawing's points
        // are passed over.
        std::vector<char> marca(std::size_t(P.nPtos) + 1, 0);
        for (std::int32_t k = 1; k <= D.Sel_Pun.n; ++k) {
            const std::int32_t p = D.Sel_Pun.L[std::size_t(k)];
            if (p >= 1 && p <= P.nPtos) marca[std::size_t(p)] = 1;
        }
        for (std::int32_t k = 1; k <= D.Sel_Pol.n; ++k) {
            const std::int32_t l = D.Sel_Pol.L[std::size_t(k)];
            if (l < 1 || l > D.Cn.NoPoli) continue;
            const auto& c = D.Cn.Cn[std::size_t(l)];
            for (std::int32_t v = 1; v <= c.nVer; ++v) {
                const std::int32_t p = c.Ver[std::size_t(v)];
                if (p >= 1 && p <= P.nPtos) marca[std::size_t(p)] = 1;
            }
        }
        std::vector<std::int32_t> lista;
        for (std::int32_t p = 1; p <= P.nPtos; ++p)
            if (marca[std::size_t(p)]) lista.push_back(p);
        // The report's numbering holds 32000 points: the limit is on what is
        // staked out, not on the drawing.
        if (lista.size() > 32000) {
            dialogos().MsgBox("En esta version el limite es de 32000 puntos a replantear", msg::Critical,
                              "Replantear:");
            return;
        }
        if (lista.empty()) {
            dialogos().MsgBox("No hay puntos seleccionados", msg::Critical, "Replantear:");
            return;
        }
        // Called after lista is complete, so the bases it copies are offered in the dialog without
        // becoming rows of the table. They are appended, so the numbers in lista still hold.
        bases_de_la_planta_principal();
        std::int32_t base = 0, ori = 0;
        Replantea_Bases_Elige(base, ori, std::int32_t(lista.size()));
        if (base == 0) return;
        auto nombre = [&](std::int32_t p) { return P.Nmb[std::size_t(p)]; };
        std::string t = "   Replanteo:\r\n\r\n";
        t += "   Punto Base  =  " + nombre(base) + "    Nº " + std::to_string(base) + "\r\n";
        double az = 0, d = 0;
        Distancia_Acimut_2P(P.X[std::size_t(base)], P.Y[std::size_t(base)], P.X[std::size_t(ori)],
                            P.Y[std::size_t(ori)], az, d);
        t += "   Orientacion =  " + nombre(ori) + "    Nº " + std::to_string(ori) + "\t Ángulo = " + S_FM0(az, 5) +
             "\t   D.reducida = " + S_FM0(d, 3) + "\r\n\r\n";
        t += "   Nº   Nombre            X            Y            Z        Ángulo     D.reduc.              Código\r\n";
        t += "   ---  ------       -----------   -----------    -------    -------   --------      "
             "---------------------------\r\n";
        for (const std::int32_t n : lista) {
            // az and d are reused for each row. The angle is the azimuth from the base to the
            // point as it stands; the orientation's azimuth, printed in the heading, is not
            // subtracted from it.
            Distancia_Acimut_2P(P.X[std::size_t(base)], P.Y[std::size_t(base)], P.X[std::size_t(n)],
                                P.Y[std::size_t(n)], az, d);
            t += derecha(std::to_string(n), 6) + "\t" + izquierda(nombre(n), 10) + num_columna(P.X[std::size_t(n)], 3, 10) +
                 num_columna(P.Y[std::size_t(n)], 3, 10) + num_columna(P.z[std::size_t(n)], 3, 7) + num_columna(az, 3, 7) +
                 num_columna(d, 3, 7) + "      " + P.Codigo[std::size_t(n)] + "\r\n";
        }
        // Assigned only once the whole report is built, so a cancelled dialog or an error on the
        // way leaves the caller's text as it was.
        Texto = t;
    } catch (...) {
        informa(vlm::mensaje_de_error("Replantea - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
    }
}

void Replanteo_Informe() {
    std::string t;
    Replantea(t);
    // An empty text stands for every way out without a report: nothing selected, too many points,
    // no base chosen or an error. The order is then cancelled, if a handler for that is set.
    if (!t.empty()) {
        M_crea_Otro(t, "Replanteo 1");
    } else if (auto& f = vlm::servicio_ordenes().Orden_Anula) {
        f(false);
    }
}

namespace {

std::string mayusculas(std::string s) {
    // The cast matters: toupper is undefined for negative values, which accented bytes give where
    // char is signed.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The new selection: the points that `elige`, in index order.
template <class F>
std::int32_t selecciona_puntos(F elige) {
    // The old selection is dropped before the search, so it is lost even when nothing matches.
    // ReDim(0) leaves element 0 in place, and the first push_back then lands at index 1, in step
    // with n.
    auto& d = Dibujo_Actual;
    Sel_Anula();
    auto& s = d.Sel_Pun;
    s.n = 0;
    s.L.ReDim(0);
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i)
        if (elige(i)) {
            s.L.push_back(i);
            ++s.n;
        }
    return s.n;
}

void sin_puntos(const std::string& texto) {
    vlm::platform::dialogos().MsgBox(texto, vlm::platform::msg::Information, "Replantear");
}

}  // namespace

// The exact match keeps upper and lower case apart; the loose one does not, and does not trim
// either. Loosely, "pino" is found in "2 PINO"; exactly, " PINO " equals "PINO" but "pino" does
// not. An empty search text loosely matches every code.
bool Replanteo_Codigo_Coincide(const std::string& codigo, const std::string& buscado, bool exacto) {
    if (exacto) return vlm::Trim(codigo) == vlm::Trim(buscado);
    return mayusculas(codigo).find(mayusculas(buscado)) != std::string::npos;
}

void Replanteo_por_Capa(std::int16_t& cancelado) {
    try {
        auto& d = Dibujo_Actual;
        c_Prop1 p;
        p.Caption = "Replanteo por Capa";
        const std::int32_t fila = p.Add(p3_ListaPs, "Elije la capa");
        for (std::int32_t c = 1; c <= d.Cp.nocap; ++c) p.AddItem(fila, d.Cp.Capas[static_cast<std::size_t>(c)].Nombre);
        if (d.Capa_Actual >= 1 && d.Capa_Actual <= d.Cp.nocap) p.DefaultItem(fila, d.Capa_Actual);
        p.Show();
        // Closing the dialog with no change counts as abandoning it, and the selection stays as it
        // was.
        if (p.A_Anular || !p.Cambios) {
            cancelado = -1;
            return;
        }
        // The items were added in layer order from 1, so the chosen item's number is the layer
        // number that CapaP holds.
        const auto L = static_cast<std::int32_t>(std::lround(vlm::numero_de_variante(p.PropertyGet(fila))));
        R_Grabar_un_dato_en_Win("Velmora", "Replanteo", "Capa", L);
        const std::int32_t n = selecciona_puntos([&](std::int32_t i) { return d.Pt.CapaP[static_cast<std::size_t>(i)] == L; });
        cancelado = 0;
        if (n == 0) {
            sin_puntos("No hay puntos en la capa " + std::to_string(L));
            // -1 here keeps an empty selection from going on to the report.
            cancelado = -1;
        }
    } catch (...) {
        // A partial selection must not go on to the report.
        cancelado = -1;
        informa(vlm::mensaje_de_error("Replanteo_por_Capa - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}

void Replanteo_por_Codigo(std::int16_t& cancelado) {
    try {
        auto& d = Dibujo_Actual;
        c_Prop1 p;
        p.Caption = "Replanteo por Código";
        p.Add(p0_Texto__, "Código", R_Lee_un_dato_en_Win("Velmora", "Replanteo", "Codigo", ""));
        p.Add(p4_SiNo_10, "Coincidencia exacta", std::int32_t(1));
        p.Show();
        if (p.A_Anular || !p.Cambios) {
            cancelado = -1;
            return;
        }
        // Rows are read by position: 1 is the code, 2 the exact-match switch, in the order they
        // were added above.
        const std::string C = vlm::texto_de_variante(p.PropertyGet(1));
        const bool E = vlm::numero_de_variante(p.PropertyGet(2)) != 0;
        R_Grabar_un_dato_en_Win("Velmora", "Replanteo", "Codigo", std::string_view(C));
        R_Grabar_un_dato_en_Win("Velmora", "Replanteo", "Cincide", E);
        const std::int32_t n = selecciona_puntos(
            [&](std::int32_t i) { return Replanteo_Codigo_Coincide(d.Pt.Codigo[static_cast<std::size_t>(i)], C, E); });
        cancelado = 0;
        if (n == 0) {
            sin_puntos("No encunetro puntos con el codigo " + C + " en los puntos");
            cancelado = -1;
        }
    } catch (...) {
        cancelado = -1;
        informa(vlm::mensaje_de_error("Replanteo_por_Codigo - Error nº ", vlm::error_de(std::current_exception())),
                "Velmora");
    }
}
