/*
 * Turns the cross-sections of the working axis into three text listings and sends them to the
 * chosen outputs. A command calls corre, which asks for the options, then has a text builder
 * format the sections gathered by Perfiles_Del_Eje, and passes the resulting Listado to Salida.
 * The builders work on plain Perfil_Listado data and touch no drawing. The flag hecho links corre
 * to the registered commands: it tells them whether a listing was made, and so whether the drawing
 * shown may have to change.
 */
#include "app/commands/tablas/listados_terreno.h"

#include <algorithm>
#include <functional>

#include "app/commands/motor/despachador.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/informes.h"
#include "app/core/servicios/ventana.h"
#include "app/core/util/textos_valor.h"
#include "app/project/gestion_dibujos.h"
#include "common/errores.h"
#include "common/texto.h"

namespace vlm::listados {

namespace {

const std::string CRLF = "\r\n";

// The same `tabs` go before the title and its rule, so the blanks a caller writes at the start of
// a title are what set it over the rule.
std::string cabecera(const std::string& tabs, const std::string& titulo, const std::string& raya,
                     const std::string& sub) {
    return CRLF + tabs + titulo + CRLF + tabs + raya + CRLF + "\t\t\t\t\t" + sub + CRLF + CRLF;
}

}  // namespace

// Rows are numbered from 1 in the order received, and the P.K. column holds the section's name,
// not its pk. Nothing is sorted or skipped here.
Listado Texto_Longitudinal_Terreno(const std::vector<Perfil_Listado>& p, std::int32_t eje, const std::string& sub) {
    const std::string e = std::to_string(eje);
    Listado l;
    l.titulo = "LONGITUDINAL DEL TERRENO - EJE " + e;
    l.titulo_pagina = "LISTADO DEL " + l.titulo;
    l.cabecera = cabecera("\t\t\t\t", "         LISTADO DEL LONGITUDINAL DEL TERRENO - EJE " + e,
                          "------------------------------------------------------", sub);
    l.columnas = "\t\t\tPerfil          P.K.                 Cota  \t  Código " + CRLF +
                 "\t\t\t------  ---------------------     ---------\t --------" + CRLF;
    std::int32_t n = 0;
    for (const Perfil_Listado& s : p)
        l.lineas += "\t\t\t" + S_FM0(++n, 0, 4) + "\t" + Ajusta(s.nombre, 20) + S_FM0(s.z_eje, 3, 11) + "\t" + CRLF;
    return l;
}

// Writes one row per terrain vertex and repeats the section's chainage on each, so a section with
// 5 usable vertices fills 5 rows.
Listado Texto_Perfiles_Terreno(const std::vector<Perfil_Listado>& p, std::int32_t eje, const std::string& sub) {
    const std::string e = std::to_string(eje);
    Listado l;
    l.titulo = "PERFILES DEL TERRENO - EJE " + e;
    l.titulo_pagina = "LISTADO DE " + l.titulo + " (" + std::to_string(p.size()) + ")";
    l.cabecera = cabecera("\t\t\t\t\t", "     LISTADO DE PERFILES DEL TERRENO - EJE " + e,
                          "------------------------------------------------", sub);
    l.columnas = "\t\t\t\tP.K.\t\t\tDistancia\t\t   Cota  " + CRLF + "\t\t\t\t----\t\t\t---------\t\t --------" + CRLF;
    for (const Perfil_Listado& s : p) {
        if (!s.con_polilinea) continue;
        std::int16_t ancho = 0;
        std::string pk = PK_a_Texto(s.pk, ancho);
        // A longer chainage keeps all its digits: a cut one would be another chainage.
        if (pk.size() < 14) pk.append(14 - pk.size(), ' ');
        for (const auto& [x, y] : s.terreno)
            l.lineas += "\t\t\t\t" + pk + "\t" + S_FM0(x, 3, 13) + "\t" + S_FM0(y, 3, 13) + CRLF;
    }
    return l;
}

// Takes the sections by value because it reorders them. The sort is stable, so sections of equal
// chainage keep the order in which they came.
Listado Texto_Guitarra(std::vector<Perfil_Listado> p, std::int32_t eje, const std::string& sub) {
    std::stable_sort(p.begin(), p.end(), [](const Perfil_Listado& a, const Perfil_Listado& b) { return a.pk < b.pk; });
    const std::string e = std::to_string(eje);
    Listado l;
    l.titulo = "PERFIL LONGITUDINAL COMPUESTO - EJE " + e;
    l.titulo_pagina = "LISTADO DEL " + l.titulo;
    l.cabecera = cabecera("\t\t\t\t", "    LISTADO DEL PERFIL LONGITUDINAL COMPUESTO - EJE " + e,
                          "-------------------------------------------------------", sub);
    l.columnas = "\tPerfil\tDist. Origen\t Dist. Parcial\tCota Terreno\tCota Rasante\t Desmonte\tTerraplen" + CRLF +
                 "\t------\t------------\t--------------\t------------\t------------\t --------\t---------" + CRLF;
    std::int32_t n = 0;
    double anterior = 0;
    for (const Perfil_Listado& s : p) {
        // Cut and fill are differences of the elevations as listed.
        const double t = S_Val(S_FM0(s.z_eje, 3, 8)), g = S_Val(S_FM0(s.z_rasante, 3, 8));
        // The first row has no predecessor and gets 0: chainages 20, 45 and 45 give partial
        // distances 0, 25 and 0. The test works because n grows only later, while the row is
        // written.
        const double parcial = n == 0 ? 0 : s.pk - anterior;
        anterior = s.pk;
        // One of the two is zero: terrain 105.250 over grade 103.000 gives a cut of 2.250 and a
        // fill of 0. Equal elevations take the fill branch and give 0 for both.
        const double c = t > g ? t - g : 0, f = t > g ? 0 : g - t;
        l.lineas += "\t" + S_FM0(++n, 0, 5) + "\t" + S_FM0(s.pk, 3, 7) + "\t" + S_FM0(parcial, 3, 5) + "\t" +
                    S_FM0(t, 3, 8) + "\t" + S_FM0(g, 3, 8) + "\t" + S_FM0(c, 3, 5) + "\t" + S_FM0(f, 3, 5) + CRLF;
    }
    return l;
}

// Copies what the listings need out of the store, whose records count from 1, so the builders can
// sort and format without holding references into it.
std::vector<Perfil_Listado> Perfiles_Del_Eje() {
    Haz_Dibujo_Actual();
    std::vector<Perfil_Listado> v;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        if (!Perfil_Del_Eje(i)) continue;
        const u_Velmora1& r = Dibujos.D[static_cast<std::size_t>(i)];
        Perfil_Listado s;
        s.nombre = r.Nombre;
        s.pk = r.Cb.Pk;
        s.z_eje = r.Cb.ZEje;
        // The grade elevation comes from ZTerr, whatever that name suggests; Texto_Guitarra prints
        // it as Cota Rasante and measures cut and fill against it.
        s.z_rasante = r.Cb.ZTerr;
        s.desmonte = r.Cb.Desmonte;
        s.terraplen = r.Cb.Terraplen;
        s.otro = r.Cb.Otro;
        s.x_eje = r.Cb.Xeje;
        s.y_eje = r.Cb.Yeje;
        const Entidades_Ref e = r.Entidades();
        if (e.Cn.NoPoli >= 1 && e.Cn.Cn.UBound() >= 1) {
            s.con_polilinea = true;
            const auto& c = e.Cn.Cn[1];
            for (std::int32_t k = 1; k <= c.nVer && k <= c.Ver.UBound(); ++k) {
                const std::int32_t q = c.Ver[static_cast<std::size_t>(k)];
                // A vertex holds a point's index, counted from 1. An index beyond the count or
                // either coordinate array is skipped, so vertices 4, 0, 7 give two terrain points
                // and the section is still listed.
                if (q < 1 || q > e.Pt.nPtos || q > e.Pt.X.UBound() || q > e.Pt.Y.UBound()) continue;
                s.terreno.emplace_back(e.Pt.X[static_cast<std::size_t>(q)], e.Pt.Y[static_cast<std::size_t>(q)]);
            }
        }
        v.push_back(std::move(s));
    }
    return v;
}

namespace {


// Whether the last run made its listing (its options were not cancelled).
bool hecho = false;

// The standard run: the options asked under the listing's title, the text
// built from the sections of the axis, then the chosen outputs.
void corre(std::int16_t todos, const std::string& titulo, const std::function<Listado(const std::string&)>& texto) {
    // Cleared before the dialog, so a run that is cancelled, or that fails before its output is
    // written, cannot pass for the previous successful one.
    hecho = false;
    std::int32_t cancelado = 0, pdf = 0, documento = 0, cuenta = 0;
    Listados_Propiedades(cancelado, pdf, documento, cuenta, titulo, todos);
    // A count still at 0 after the dialog ends the run before a section is read.
    if (cuenta == 0) return;
    // The subtitle is taken from the current caption before the sections are read and before
    // Salida can bring in another drawing.
    const Listado l = texto(S_Extrae_Nombre_de_Ruta(Caption_Actual()));
    Salida(l, pdf, documento, todos);
    hecho = true;
}

std::string titulo(const char* palabras) { return palabras + std::to_string(Eje_De_Trabajo()); }

}  // namespace

void Instala_Listados_Terreno() {
    auto& s = servicio_informes();
    s.Listado_longitudinal = [](std::int16_t t) { ::Listado_longitudinal(t); };
    s.Listado_Terreno = [](std::int16_t t) { ::Listado_Terreno(t); };
    s.Listado__Guitarra = [](std::int16_t t) { ::Listado__Guitarra(t); };
    using ordenes::Modifica;
    using ordenes::Registra_Rama;
    // Each listing made leaves its document drawing current, a new one or
    // the one of its name it replaced; cancelled, the drawing shown stays.
    auto rama = [](const char* n, void (*f)(std::int16_t)) {
        Registra_Rama(n, [f] {
            // Both values must be taken before f runs, because making the document can change the
            // number of drawings and which one is current.
            const std::int32_t antes = Dibujos.N, actual = Dibujos.a;
            f(0);
            // hecho is tested first, so after a cancelled run neither call is made. The jump is
            // the fallback for when Muestra_Documento_de_Listado reports false.
            if (hecho && !Muestra_Documento_de_Listado(antes, actual)) M_Dibujo_Salta("F", 0);
        }, Modifica::Si);
    };
    rama("5513", &::Listado_Terreno);
    rama("5514", &::Listado_longitudinal);
    rama("5515", &::Listado__Guitarra);
}

}  // namespace vlm::listados

// The sections are gathered inside the lambda, which corre calls only once the options are
// accepted. The other two commands are built the same way.
void Listado_longitudinal(std::int16_t todos) {
    using namespace vlm::listados;
    vlm::Atrapa("Listado_longitudinal - Error nº ", [&] {
        corre(todos, titulo("LONGITUDINAL DEL TERRENO - EJE "), [](const std::string& sub) {
            return Texto_Longitudinal_Terreno(Perfiles_Del_Eje(), Eje_De_Trabajo(), sub);
        });
    }, &vlm::informe_errores);
}

void Listado_Terreno(std::int16_t todos) {
    using namespace vlm::listados;
    vlm::Atrapa("Listado_Terreno - Error nº ", [&] {
        corre(todos, titulo("PERFILES DEL TERRENO - EJE "), [](const std::string& sub) {
            return Texto_Perfiles_Terreno(Perfiles_Del_Eje(), Eje_De_Trabajo(), sub);
        });
    }, &vlm::informe_errores);
}

void Listado__Guitarra(std::int16_t todos) {
    using namespace vlm::listados;
    vlm::Atrapa("Listado__Guitarra - Error nº ", [&] {
        corre(todos, titulo("PERFIL LONGITUDINAL COMPUESTO - EJE "), [](const std::string& sub) {
            return Texto_Guitarra(Perfiles_Del_Eje(), Eje_De_Trabajo(), sub);
        });
    }, &vlm::informe_errores);
}
