/*
 * Turns profile text files into drawings of the project, and turns stored cross-sections into a
 * plan of 3D polylines or a longitudinal file. The two readers parse the whole text before they
 * add a drawing, then fill the global Dibujo_Actual in a fixed order: new record, terrain layer,
 * points, polyline. The other two commands walk the store from 1 to N, pick the sections of the
 * working axis by the same test and read them in place. Each command runs under an error reporter,
 * with its clean-up placed after the guarded body.
 */
#include "app/commands/tablas/lectura_perfiles.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/borra.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/profiles/ficheros_perfil.h"
#include "app/project/gestion_dibujos.h"
#include "app/render/progreso_vista.h"
#include "app/services/proceso.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "platform/dialogs/dialogos.h"

namespace {

using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

// 65280 is 255 * 256: the middle colour byte full and the other two zero.
constexpr std::int32_t kVerde = 65280;

// The chosen file's bytes; false when none was chosen or it does not exist.
// `paso` is "7" while the dialog is open, "8" while the file is read.
bool pide_y_lee(const std::string& titulo, const std::string& filtro, std::string& ruta, std::string& texto,
                std::string* paso = nullptr) {
    c_Dialog d;
    d.Aplicac = "Velmora";
    d.titulo = titulo;
    d.FiltroNombre = filtro;
    d.FiltroIndex = 0;
    ruta = d.Fich_NonbreRuta_a_Leer();
    // A cancelled dialog and a path that does not exist end the same way: the callers return on
    // false without a message.
    if (ruta.empty() || !Existe_Fichero(ruta)) return false;
    if (paso) *paso = "8";
    // Binary mode hands the parser the bytes as they are on disk, with no translation of line
    // ends.
    std::ifstream f(ruta, std::ios::binary);
    // A file can exist and still refuse to open, so this case is raised as an error and reaches
    // the caller's reporter instead of looking like a cancel.
    if (!f) throw vlm::VbError(53, "File not found");
    texto.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

// A cross-section drawing of axis `eje`; a section of no axis is on the first.
bool seccion_del_eje(const u_Velmora1& r, std::int32_t eje) {
    // The class is tested first, so a drawing of another kind never matches, whatever axis its
    // record holds.
    return r.CLASE == "PERFIL" && r.Cb.Eje() == eje;
}

// Hands out a reference into the store itself, so writing to it changes the stored record. The
// readers call it after the new record has been added, because Dibujos.a has to point at that
// record by then.
u_Velmora1& registro_actual() {
    if (Dibujos.a < 0 || Dibujos.a > Dibujos.D.UBound()) throw vlm::VbError(9, "Subscript out of range");
    return Dibujos.D[static_cast<std::size_t>(Dibujos.a)];
}

// Layer 1 of the new drawing becomes the terrain's.
void capa_terreno() {
    // Works on the current drawing, which must already have its layer 1. Both the layer count and
    // the array bound are checked, since either one being short would make Capas[1] invalid.
    auto& Cp = Dibujo_Actual.Cp;
    if (Cp.nocap < 1 || Cp.Capas.UBound() < 1) throw vlm::VbError(9, "Subscript out of range");
    Cp.Capas[1].Nombre = "Terreno";
    Cp.Capas[1].Color = kVerde;
}

// Polylines are switched on before the zoom so that the redraw includes them. The zoom is a hook
// that may be unset, in which case only the flag changes.
void muestra_polilineas() {
    Dibujo_Actual.Pols.DibujaPol = 1;
    if (auto& z = vlm::servicio_vista().Zoom_Extensiones) z();
}

// Points on layer 1 and the polyline through them, in order.
template <class F>
void puntos_y_polilinea(std::size_t n, F&& punto) {
    // The callback supplies the coordinates and code of item k, counted from 0, while the index
    // list is filled from 1. The polyline refers to points by number, so all its points have to
    // exist before it is created.
    VArray<std::int32_t> lista;
    lista.ReDim(static_cast<std::int32_t>(n));
    for (std::size_t k = 0; k < n; ++k) {
        double x = 0, y = 0;
        std::string codigo;
        punto(k, x, y, codigo);
        Punto_crea("", x, y, 0, codigo, 1);
        // nPtos is read straight after the creation because it is then the number of the new
        // point. In a drawing with no points, three items give lista[1..3] = 1, 2, 3.
        lista[k + 1] = Dibujo_Actual.Pt.nPtos;
    }
    Pol_crea_Indices(static_cast<std::int32_t>(n), lista);
}

}  // namespace

void Transversales_Lee() {
    vlm::Atrapa("Transversales_Lee - Error nº ", [] {
        const std::string titulo = "Añadir fichero de Transversales (TRA):";
        std::string ruta, texto;
        if (!pide_y_lee(titulo, "Transversales (*.tra)|*.tra|Todos los Archivos [*.*]|*.*", ruta, texto)) return;
        const auto l = vlm::perfiles::Lee_Transversales_Texto(texto);
        // One unreadable line rejects the whole file, and this happens before the loop, so no
        // section is left half imported.
        if (!l.lineas_malas.empty()) {
            dialogos().MsgBox(vlm::perfiles::Mensaje_Lineas_Malas(l.lineas_malas), msg::Critical, titulo);
            return;
        }
        if (l.secciones.empty()) {
            dialogos().MsgBox("No hay transversales en el fichero " + Nombre_Fichero_de_Ruta(ruta), msg::Critical,
                              titulo);
            return;
        }
        for (const auto& s : l.secciones) {
            // Shows the section finished in the previous pass; the call after the loop does the
            // same for the last one.
            muestra_polilineas();
            Atiende_Eventos();
            Haz_Dibujo_Actual();
            Añade_PERFIL_Velmora();
            auto& r = registro_actual();
            r.Nombre = "PK" + S_FM0(s.puntos.front().desplazamiento, 2);
            // The key is the section's chainage: the sections stand at their
            // place when gathered along the axis.
            r.Cb.Pk = s.clave;
            capa_terreno();
            // A section is drawn in its own plane: the offset goes to X and the height to Y, while
            // the point's Z stays 0. The chainage lives only in the record, as Cb.Pk.
            puntos_y_polilinea(s.puntos.size(), [&](std::size_t k, double& x, double& y, std::string& c) {
                x = s.puntos[k].desplazamiento;
                y = s.puntos[k].cota;
                c = s.puntos[k].codigo;
            });
        }
        muestra_polilineas();
        // The tree is rebuilt once, after all the sections exist.
        Arbol_de_Trabajo();
    }, &vlm::informe_errores);
}

void Longitudinal_Lee() {
    // The report names the step that failed.
    std::string paso = "1";
    // A plain try block is used because the report's title needs the value that paso has at the
    // moment of failure, and paso is declared outside so the handler can still read it.
    try {
        const std::string titulo = "Añadir fichero de Longitudinal (LON):";
        std::string ruta, texto;
        paso = "7";
        // paso goes in by address, so an error while the file is being read is reported as step 8
        // and not as step 7.
        if (!pide_y_lee(titulo, "Longitudinales (*.lon)|*.lon|Todos los Archivos [*.*]|*.*", ruta, texto, &paso))
            return;
        paso = "6 ";
        const auto l = vlm::perfiles::Lee_Longitudinal_Texto(texto);
        if (l.pares.empty()) {
            dialogos().MsgBox("No hay distancias y cotas en el fichero " + Nombre_Fichero_de_Ruta(ruta), msg::Critical,
                              titulo);
            return;
        }
        // From here on the project changes; an empty file has already returned above.
        paso = "2";
        Haz_Dibujo_Actual();
        paso = "3";
        Añade_LONGITUDINAL_Velmora();
        paso = "4";
        registro_actual().Nombre = Nombre_Fichero_de_Ruta(ruta);
        Arbol_de_Trabajo();
        capa_terreno();
        paso = "5";
        // The code argument is left unnamed and untouched, so these points get an empty code. A
        // pair of distance 20 and height 105.3 becomes the point X 20, Y 105.3.
        puntos_y_polilinea(l.pares.size(), [&](std::size_t k, double& x, double& y, std::string&) {
            x = l.pares[k].distancia;
            y = l.pares[k].cota;
        });
        muestra_polilineas();
    } catch (...) {
        vlm::detail::informa_seguro(vlm::Informe(&vlm::informe_errores), "Longitudinal_Lee en " + paso + " - Error nº ",
                                    std::current_exception());
    }
}

// Works in two phases: first the terrain lines are copied into local vectors, then the current
// drawing is emptied and the plan is built from those copies. The copies must be complete before
// the emptying starts.
void Perfiles_a_3D() {
    // Both flags live outside the guarded body because the clean-up below needs them on every way
    // out, early returns included.
    bool ocupado = false, callado = Banderas.Callado;
    vlm::Atrapa("Perfiles_a_3D en  - Error nº ", [&] {
        const auto& S = Dibujos;
        // The index is checked here, so with no valid current drawing the class is empty and the
        // user gets the message instead of a subscript error.
        const std::string clase = Dibujos.a >= 0 && Dibujos.a <= S.D.UBound() ? registro_actual().CLASE : "";
        if (clase != "PLANTA") {
            dialogos().MsgBox("Debes de estar en un dibujo de Planta \r y es de " + clase, msg::Exclamation,
                              "PLANTA DE LOS PERFILES:");
            return;
        }
        Velmora_Haz();
        Inicia("Perfiles en 3D", false);
        ocupado = true;
        // The smaller of the counter and the array bound keeps every S.D[i] below within the
        // array.
        const std::int32_t N = std::min<std::int32_t>(S.N, S.D.UBound());
        const std::int32_t paso = vlm::render::Progreso_Barra(std::max<std::int32_t>(N, 1), 0);
        Banderas.Callado = true;
        // No axis chosen is the first axis, and a section of no axis is on it.
        const std::int32_t eje = Eje_De_Trabajo();
        // Each section's terrain line (polyline 1), read from the store: the
        // sections are never made current, so nothing of them changes.
        struct Seccion {
            double pk;
            std::vector<std::pair<double, double>> v;
        };
        std::vector<Seccion> secciones;
        std::size_t total = 0;
        for (std::int32_t i = 1; i <= N; ++i) {
            // Asks only at every paso-th section, and the test for paso > 0 protects the modulo
            // from a zero divisor. An abort ends the gathering only: sections already collected
            // still go into the plan.
            if (paso > 0 && i % paso == 0 && Pregunta_Abortar("Modificando escala vertical perfiles", i, N, true))
                break;
            const u_Velmora1& r = S.D[static_cast<std::size_t>(i)];
            if (!seccion_del_eje(r, eje)) continue;
            Seccion s{r.Cb.Pk, {}};
            const Entidades_Ref e = r.Entidades();
            // A section without polyline 1 is still kept, with no vertices, so it does not count
            // as "no sections" below.
            if (e.Cn.NoPoli >= 1 && e.Cn.Cn.UBound() >= 1) {
                const auto& c = e.Cn.Cn[1];
                const auto& Pt = e.Pt;
                for (std::int32_t k = 1; k <= c.nVer && k <= c.Ver.UBound(); ++k) {
                    const std::int32_t p = c.Ver[static_cast<std::size_t>(k)];
                    // Vertices that refer to a point outside the arrays are dropped, so the copied
                    // line can have fewer vertices than nVer.
                    if (p < 1 || p > Pt.nPtos || p > Pt.X.UBound() || p > Pt.Y.UBound()) continue;
                    s.v.emplace_back(Pt.X[static_cast<std::size_t>(p)], Pt.Y[static_cast<std::size_t>(p)]);
                }
            }
            total += s.v.size();
            secciones.push_back(std::move(s));
        }
        if (secciones.empty()) {
            // The plan stays current: no section was ever loaded.
            dialogos().MsgBox("No exiten Perfiles Transversales ", msg::Exclamation, "Crear planta de los Transversales:");
            return;
        }
        // The new plan starts empty: nothing of the plan left current or of a
        // section comes with it.
        Borra_Todo();
        Inicia_Dibujo_Vacio(false);
        Crear("PLANTA", "Perfiles");
        // total is the sum over all sections: lines of 5, 4 and 6 vertices ask for a size of 16.
        Puntos_Arrays_Tamaño(static_cast<std::int32_t>(total) + 1);
        for (const auto& s : secciones) {
            VArray<std::int32_t> lista;
            lista.ReDim(static_cast<std::int32_t>(s.v.size()));
            for (std::size_t m = 0; m < s.v.size(); ++m) {
                // A point at offset -3.5 and height 102 in the section at chainage 40 becomes X
                // -3.5, Y 40, Z 102.
                Punto_crea("", s.v[m].first, s.pk, s.v[m].second, "", 1);
                // Point numbers run on through the whole plan: if the first section made points 1
                // to 5, the second one's list starts at 6.
                lista[m + 1] = Dibujo_Actual.Pt.nPtos;
            }
            Pol_crea_Indices(static_cast<std::int32_t>(s.v.size()), lista);
        }
        Arbol_de_Trabajo();
    }, &vlm::informe_errores);
    Banderas.Callado = callado;
    // Finaliza closes what Inicia opened, so it is skipped when the command returned before
    // reaching Inicia.
    if (ocupado) {
        Finaliza();
        if (auto& z = vlm::servicio_vista().Zoom_Extensiones) z();
    }
}

void Exporta_Lon() {
    bool ocupado = false;
    vlm::Atrapa("Exporta_Lon - Error nº ", [&] {
        Haz_Dibujo_Actual();
        const auto& S = Dibujos;
        const std::int32_t N = std::min<std::int32_t>(S.N, S.D.UBound());
        const std::int32_t eje = Eje_De_Trabajo();
        bool hay = false;
        // Stops at the first match: it only has to know whether there is anything to export before
        // asking for a file.
        for (std::int32_t i = 1; i <= N && !hay; ++i) hay = seccion_del_eje(S.D[static_cast<std::size_t>(i)], eje);
        if (!hay) {
            dialogos().MsgBox("No hay perfiles del Terreno", msg::Information, "Exportar Longitudinal");
            return;
        }
        c_Dialog d;
        d.Aplicac = "Velmora";
        d.titulo = "Exportar Longitudinal *.LON";
        d.FiltroNombre = "Longitudinales LON|*.lon|Archivos txt [*.txt]|*.txt|Todos los Archivos [*.*]|*.*";
        d.FiltroIndex = 0;
        d.Nonbredefecto = S_Extrae_Nomb_sin_Ext(vlm::Caption_Actual());
        const std::string ruta = d.Fich_NonbreRuta_a_Grabar();
        if (ruta.empty()) return;
        Inicia("", false);
        ocupado = true;
        const std::int32_t paso = vlm::render::Progreso_Barra(std::max<std::int32_t>(N, 1), 100);
        std::vector<vlm::perfiles::Par_Lon> pares;
        for (std::int32_t i = 1; i <= N; ++i) {
            // An abort writes nothing: the file stays as it was.
            if (paso > 0 && i % paso == 0 && Pregunta_Abortar("Exportar Longitudinal", i, N, true)) return;
            const u_Velmora1& r = S.D[static_cast<std::size_t>(i)];
            // Sections are taken in store order and not sorted by chainage.
            if (seccion_del_eje(r, eje)) pares.push_back({r.Cb.Pk, r.Cb.ZEje});
        }
        // The whole text is built in memory first, so the target is touched only once every pair
        // has been gathered.
        vlm::Guarda_Atomico(ruta, {vlm::perfiles::Texto_Longitudinal(pares)});
    }, &vlm::informe_errores);
    if (ocupado) Finaliza();
}
