/*
 * Computes the cut, fill and topsoil volumes of the working axis from the areas stored in its
 * cross-section drawings, and writes them out as text. Volumen_Seccion_Tipo gathers the areas, has
 * Volumenes_Areas_Medias turn them into rows with running totals, and passes those rows to
 * Listado_Volumenes for the table. The last row thus carries the grand totals for the listing, the
 * result and the summary. Only Volumen_Seccion_Tipo touches the shared store Dibujos; the other
 * two work on their arguments.
 */
#include "app/roads/movimiento/volumenes.h"

#include <algorithm>
#include <cmath>

#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/util/textos_valor.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/secciones/seccion_tipo_cajeo.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"

namespace vlm::movimiento {

namespace {

constexpr const char* kFin = "\r\n";

// A number written with n decimals and read back, as the listing shows it.
double redondea(double v, int n) { return S_Val(S_FM0(v, n)); }

std::string blancos(std::size_t n) { return std::string(n, ' '); }

}  // namespace

std::vector<Fila_Volumen> Volumenes_Areas_Medias(std::vector<Areas_Perfil> perfiles) {
    // The sort is stable so that sections at the same station keep their store order; the distance
    // between them is 0, and so is the volume.
    std::stable_sort(perfiles.begin(), perfiles.end(),
                     [](const Areas_Perfil& a, const Areas_Perfil& b) { return a.Pk < b.Pk; });
    std::vector<Fila_Volumen> r;
    r.reserve(perfiles.size());
    for (const auto& p : perfiles) {
        Fila_Volumen f;
        // Areas are rounded before they are used, so the volumes agree with the two decimals the
        // listing prints. Areas of 10.00 and 20.00 m² that lie 25 m apart give (10 + 20) × 25 / 2
        // = 375.000 m³.
        f.A = {p.Pk, redondea(p.Desmonte, 2), redondea(p.Terraplen, 2), redondea(p.Vegetal, 2)};
        if (!r.empty()) {
            // Refers to an element of r, so it must not be used after the push_back below, which
            // could move the elements if the reserve above were dropped.
            const Fila_Volumen& a = r.back();
            f.Distancia = p.Pk - a.A.Pk;
            f.V_Desmonte = redondea((a.A.Desmonte + f.A.Desmonte) * f.Distancia / 2, 3);
            f.V_Terraplen = redondea((a.A.Terraplen + f.A.Terraplen) * f.Distancia / 2, 3);
            f.V_Vegetal = redondea((a.A.Vegetal + f.A.Vegetal) * f.Distancia / 2, 3);
            // The totals start from the previous row's and the volumes are added after the block,
            // so the first row, with no volume, stays at 0.
            f.T_Desmonte = a.T_Desmonte;
            f.T_Terraplen = a.T_Terraplen;
            f.T_Vegetal = a.T_Vegetal;
        }
        f.T_Desmonte += f.V_Desmonte;
        f.T_Terraplen += f.V_Terraplen;
        f.T_Vegetal += f.V_Vegetal;
        r.push_back(f);
    }
    return r;
}

std::string Listado_Volumenes(const std::vector<Fila_Volumen>& filas, std::int32_t eje, double longitud,
                              const std::string& talud_desmonte, const std::string& talud_terraplen,
                              bool con_vegetal) {
    const std::string n = std::to_string(filas.size()), e = std::to_string(eje);
    std::string s = kFin;
    s += blancos(27) + "VOLÚMENES DE TIERRA - EJE " + e + " - " + kFin;
    s += blancos(27) + std::string(48, '-') + kFin;
    s += blancos(27) + "Longitud = " + S_FM0(longitud, 2) + "m" + "  Perfiles = " + n + kFin;
    s += blancos(27) + "Talud en Desmonte " + talud_desmonte + " y Talud en Terraplén " + talud_terraplen + kFin;
    s += kFin;
    if (con_vegetal) {
        s += std::string(" Nº     P.K.        Distancia   Sup.T.Veg.    Sup.Desm.    Sup.Terr.     Vol.T.Veg.      "
                         "Vol.Desm.      Vol.Terr.") + kFin;
        s += std::string("----  ----------    ---------   ----------    ---------    ---------     ----------      "
                         "---------      ---------") + kFin;
    } else {
        s += std::string(" Nº     P.K.         Distancia    Sup.Desm.    Sup.Terr.      Vol.Desm.      Vol.Terr.") + kFin;
        s += std::string("----  ----------     ---------    ---------    ---------      ---------      ---------") + kFin;
    }
    std::int32_t k = 0;
    for (const auto& f : filas) {
        std::int16_t ancho = 4;
        std::string pk = PK_a_Texto(f.A.Pk, ancho);
        pk = pk.size() > 14 ? pk.substr(0, 14) : pk + blancos(14 - pk.size());
        s += S_FM0(++k, 0, 4) + "  " + pk + S_FM0(f.Distancia, 2, 5);
        if (con_vegetal) s += S_FM0(f.A.Vegetal, 2, 10);
        s += S_FM0(f.A.Desmonte, 2, 10) + S_FM0(f.A.Terraplen, 2, 10);
        if (con_vegetal) s += S_FM0(f.V_Vegetal, 3, 11);
        s += S_FM0(f.V_Desmonte, 3, 11) + S_FM0(f.V_Terraplen, 3, 11) + kFin;
        // The second line of a row holds the running totals, set under the volumes. The indent is
        // 13 less without topsoil, the width of its missing area column (10 places, the point and
        // 2 decimals), so a change of column widths has to change both numbers.
        s += blancos(con_vegetal ? 67 : 54);
        if (con_vegetal) s += S_FM0(f.T_Vegetal, 3, 11);
        s += S_FM0(f.T_Desmonte, 3, 11) + S_FM0(f.T_Terraplen, 3, 11) + kFin;
    }
    // With no sections a zeroed row stands in, since back() on an empty vector is undefined; the
    // totals then print as 0.
    const Fila_Volumen total = filas.empty() ? Fila_Volumen{} : filas.back();
    s += kFin;
    s += " Volúmenes Totales - Eje " + e + " Longitud = " + S_FM0(longitud, 2) + "m  Perfiles = " + n + kFin;
    s += kFin;
    s += " Desmonte   =" + S_FM0(total.T_Desmonte, 3, 11) + " m3" + kFin;
    s += " Terraplén  =" + S_FM0(total.T_Terraplen, 3, 11) + " m3" + kFin;
    // Absolute here, whereas Volumen_Seccion_Tipo reports fill minus cut with its sign: 250 m³ of
    // cut against 100 of fill gives 150 here and -150 there.
    s += " Diferencia =" + S_FM0(std::abs(total.T_Desmonte - total.T_Terraplen), 3, 11) + " m3" + kFin;
    if (con_vegetal) s += " T. VEGETAL =" + S_FM0(total.T_Vegetal, 3, 11) + " m3" + kFin;
    return s;
}

Resultado_Volumenes Volumen_Seccion_Tipo(bool sin_documento, const std::string& nombre) {
    Resultado_Volumenes r;
    Atrapa("Volumen Seccion Tipo - Error nº ", [&] {
        const std::int32_t eje = Eje_De_Trabajo();
        // The clearing depth decides on topsoil throughout: at 0 or below, the section's Otro text
        // is not read, the area counts as 0 and the listing and summary leave topsoil out.
        const double b = vlm::secciones::Desbroce_Profundidad();
        // The slopes the sections were boxed with, not the typical-section
        // window's last answers: the listing states what was built.
        const auto taludes = vlm::roads::Taludes_De_Las_Secciones();
        const std::string& des = taludes.desmonte;
        const std::string& ter = taludes.terraplen;
        std::vector<Areas_Perfil> perfiles;
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
            const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
            if ((d.CLASE != "PERFIL" && d.CLASE != "PERF") || d.Cb.Eje() != eje) continue;
            perfiles.push_back({d.Cb.Pk, d.Cb.Desmonte, d.Cb.Terraplen, b > 0 ? vlm::secciones::Area_Vegetal(d.Cb.Otro) : 0});
        }
        const auto filas = Volumenes_Areas_Medias(std::move(perfiles));
        r.Perfiles = static_cast<std::int32_t>(filas.size());
        if (!filas.empty()) {
            r.Desmonte = filas.back().T_Desmonte;
            r.Terraplen = filas.back().T_Terraplen;
            r.Vegetal = filas.back().T_Vegetal;
        }
        r.Diferencia = r.Terraplen - r.Desmonte;
        const std::string e = std::to_string(eje);
        const std::string listado =
            Listado_Volumenes(filas, eje, vlm::roads::Obra_Actual().PK_Final, des, ter, b > 0);
        const std::string documento = "Volúmenes Eje " + e;
        bool existe = false;
        for (std::int32_t i = 1; i <= Dibujos.N && !existe; ++i)
            existe = Dibujos.D[static_cast<std::size_t>(i)].CLASE == "OTROS" &&
                     Dibujos.D[static_cast<std::size_t>(i)].Nombre == documento;
        // An existing document is refreshed even when sin_documento is set, and keeps its standard
        // name whatever nombre says; the flag only prevents a new one from being created.
        if (existe || !sin_documento) {
            M_crea_Doc(listado, existe || nombre.empty() ? documento : nombre);
            r.Documento = Dibujos.a;
        }
        r.Resumen = "Volúmenes Eje " + e + " (" + std::to_string(r.Perfiles) + " Perf.)" + kFin + kFin;
        r.Resumen += "Desmonte   =" + S_FM0(r.Desmonte, 3, 11) + " m3" + kFin;
        r.Resumen += "Terraplén  =" + S_FM0(r.Terraplen, 3, 11) + " m3" + kFin;
        if (b > 0) r.Resumen += "T. Vegetal =" + S_FM0(r.Vegetal, 3, 11) + " m3" + kFin;
        r.Resumen += "Diferencia =" + S_FM0(r.Diferencia, 3, 11) + " m3";
        // The project data record keeps the slope line and the summary.
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
            auto& d = Dibujos.D[static_cast<std::size_t>(i)];
            // Texts 11 and 121 are both written below, so the record needs an upper bound of at
            // least 121; a shorter one is passed over and the first that fits ends the search.
            if (d.CLASE != "DATOS1" || d.TeX.TeX.UBound() < 121) continue;
            d.TeX.TeX[11].Text = "Talud en Desmonte " + des + " y Talud en Terraplén " + ter + kFin;
            d.TeX.TeX[121].Text = r.Resumen;
            break;
        }
    }, &informe_errores);
    return r;
}

}  // namespace vlm::movimiento
