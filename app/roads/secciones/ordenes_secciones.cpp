/*
 * Turns picked polylines into grade lines and typical sections, and runs the box-cut that joins
 * the two for one axis. Data passes between steps through the global drawing list `Dibujos` and
 * its working copy `Dibujo_Actual`: a grade projection leaves heights in the cross-section
 * headers, and the box-cut then works on those sections. Many steps switch the current drawing, so
 * `Haz_Dibujo_Actual` stores the working copy before the list is read or another drawing is made
 * current. The earthwork run goes from assigning sections by chainage to the box-cut and then the
 * volumes, stopping at the first step that fails or is cancelled. The installer at the end ties
 * these functions to commands, click steps and services.
 */
#include "app/roads/secciones/ordenes_secciones.h"

#include "app/core/servicios/obra_lineal.h"

#include <cmath>
#include <utility>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/capas.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/vista.h"
#include "app/profiles/seccion_tipo.h"
#include "app/profiles/secciones_tipo.h"
#include "app/roads/alineacion/obra_completa.h"
#include "app/roads/movimiento/replanteo.h"
#include "app/roads/movimiento/volumenes.h"
#include "app/roads/secciones/cruces_seccion.h"
#include "app/roads/rasante/acuerdos_verticales.h"
#include "app/roads/secciones/propiedades_cajeo.h"
#include "app/roads/secciones/seccion_tipo_cajeo.h"
#include "app/roads/secciones/secciones_por_pk.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "common/informes_dados.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::secciones {

namespace {

// Kept in `Ver[0]` of a polyline to mark its role; 0 there means a plain polyline.
constexpr std::int32_t kRasante = -400, kSeccion = -500;

// Drawings count from 1. With none current it hands back an empty static string, so the returned
// reference stays valid and matches no class name.
const std::string& clase_actual() {
    static const std::string nada;
    const std::int32_t a = Dibujos.a;
    return a >= 1 && a <= Dibujos.D.UBound() ? Dibujos.D[static_cast<std::size_t>(a)].CLASE : nada;
}

void caja(const std::string& texto, const char* titulo, int icono) {
    vlm::platform::dialogos().MsgBox(texto, icono, titulo);
}

// Checks the declared count and the real array bound, and that `Ver` has an entry 0, because
// callers go on to write the type mark there.
bool es_polilinea(std::int32_t p) {
    const auto& C = Dibujo_Actual.Cn;
    return p >= 1 && p <= C.NoPoli && p <= C.Cn.UBound() && C.Cn[static_cast<std::size_t>(p)].Ver.UBound() >= 0;
}

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// The polyline of the given type in the current drawing made plain.
void quita_tipo(std::int32_t tipo) {
    // Clears every polyline with the mark, not just the first, so that marking one afterwards
    // leaves a single holder of that role in the drawing.
    auto& C = Dibujo_Actual.Cn;
    for (std::int32_t q = 1; q <= C.NoPoli && q <= C.Cn.UBound(); ++q) {
        auto& c = C.Cn[static_cast<std::size_t>(q)];
        if (c.Ver.UBound() >= 0 && c.Ver[0] == tipo) c.Ver[0] = 0;
    }
}

}  // namespace

void Pol_Pon_Posicion(std::int32_t desde, std::int32_t a) {
    auto& C = Dibujo_Actual.Cn;
    if (!(a >= 1 && a < desde && desde <= C.NoPoli && desde <= C.Cn.UBound())) return;
    // Taken out first, because the shift below overwrites its place. With desde 4 and a 2, A B C D
    // becomes A D B C: place 4 takes C, place 3 takes B, then D goes into place 2. The loop must
    // run downwards, or one entry would be copied over the rest.
    udt_Conexion m = std::move(C.Cn[static_cast<std::size_t>(desde)]);
    for (std::int32_t k = desde; k > a; --k) C.Cn[static_cast<std::size_t>(k)] = std::move(C.Cn[static_cast<std::size_t>(k - 1)]);
    C.Cn[static_cast<std::size_t>(a)] = std::move(m);
}

std::int32_t Rasante_Eje_Numero() {
    const std::int32_t a = Dibujos.a;
    if (a < 1 || a > Dibujos.D.UBound()) return 0;
    const std::string& n = Dibujos.D[static_cast<std::size_t>(a)].Nombre;
    // The prefix takes 12 characters, so 13 is the shortest name with a digit after it. "Rasante
    // Eje 7" gives 7; "Rasante Eje 120" gives 0, since only 1 to 99 are accepted.
    if (n.size() < 13 || n.find("Rasante Eje ") == std::string::npos) return 0;
    const double v = std::round(S_Val(std::string_view(n).substr(12)));
    return v >= 1 && v <= 99 ? static_cast<std::int32_t>(v) : 0;
}

// Works on the current drawing for the polyline and on the stored list for the sections, so the
// longitudinal drawing has to be current before the call. A result of 0 means the line was marked
// but no section took a height; only -1 is a refusal or an error.
std::int32_t Perfil_Proyecta(std::int32_t p, bool callado) {
    return Atrapa("Perfil_Proyecta - Error nº ", std::int32_t{-1}, [&]() -> std::int32_t {
        using vlm::platform::msg::Critical;
        using vlm::platform::msg::Information;
        if (Dibujos.N < 1 || Dibujos.a < 1 || Dibujos.a > Dibujos.D.UBound()) {
            if (!callado) caja("No exiten Perfiles Transversales", "Eje vertical:", Critical);
            return -1;
        }
        auto& clase = Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE;
        // The short class name is rewritten in the list itself, so later comparisons with the long
        // name find this drawing.
        if (clase == "LONG") clase = "LONGITUDINAL";
        if (clase != "LONGITUDINAL" || !es_polilinea(p)) {
            if (!callado) caja("Debes definir la rasante en el perfil longitudinal", "Eje vertical:", Critical);
            return -1;
        }
        // A longitudinal drawing whose name gives no axis would project onto
        // some other axis's sections.
        const std::int32_t eje = Rasante_Eje_Numero();
        if (eje == 0) {
            if (!callado)
                caja("El perfil longitudinal no indica su eje: su nombre debe ser \"Rasante Eje \" y el número",
                     "Eje vertical:", Critical);
            return -1;
        }
        // The old mark goes before the new one is set; the other way round, this call would wipe
        // the mark just given.
        quita_tipo(kRasante);
        Pol_ordena_Izq_Dch(p, 0);
        // Ordering the vertices can change `p`, so it is tested again before it is used as an
        // index.
        if (p < 1) return -1;
        Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)].Ver[0] = kRasante;
        std::int32_t hechos = 0;
        for (std::int32_t s = 1; s <= Dibujos.N && s <= Dibujos.D.UBound(); ++s) {
            auto& h = Dibujos.D[static_cast<std::size_t>(s)];
            if ((h.CLASE != "PERFIL" && h.CLASE != "PERF") || h.Cb.Eje() != eje) continue;
            const double z = vlm::rasante::Kv_Ras(h.Cb.Pk, p, h.Cb.ZEje);
            // A section for which the line yields no finite height keeps its former `ZTerr` and is
            // not counted.
            if (!std::isfinite(z)) continue;
            h.Cb.ZTerr = z;
            h.Cb.Otro = "Seccion";
            ++hechos;
        }
        if (hechos == 0 && !callado) caja("No exiten perfiles transversales", "Eje vertical:", Information);
        Arbol_de_Trabajo();
        return hechos;
    }, &informe_errores);
}

// Finds the drawing by exact name after trimming, so axis 1 does not match "Rasante Eje 12".
// `etapa` follows the progress only to name the failed step in the error message.
Proyeccion Proyecta_Rasante(bool) {
    std::string etapa = "1";
    try {
        const std::int32_t vuelta = Dibujos.a;
        const std::string nombre = "Rasante Eje " + std::to_string(Eje_De_Trabajo());
        bool hallada = false;
        std::int32_t hechos = 0;
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound() && !hallada; ++i) {
            const auto& r = Dibujos.D[static_cast<std::size_t>(i)];
            if (Trim(r.Nombre) != nombre || r.CLASE != "LONGITUDINAL") continue;
            etapa = "1a";
            // The stored record, so that the drawing is made current only
            // when it holds the grade line.
            std::int32_t rasante = 0;
            const bool actual = i == Dibujos.a;
            // For the drawing on screen the working copy is searched, since its stored record can
            // lag behind the latest edits.
            const auto& C = actual ? Dibujo_Actual.Cn : r.Cn;
            for (std::int32_t p = 1; p <= C.NoPoli && p <= C.Cn.UBound() && rasante == 0; ++p) {
                const auto& c = C.Cn[static_cast<std::size_t>(p)];
                if (c.Ver.UBound() >= 0 && c.Ver[0] == kRasante) rasante = p;
            }
            // A drawing with the right name but no grade line does not end the search; a later one
            // of the same name can still supply it.
            if (rasante == 0) continue;
            etapa = "2";
            if (Dibujos.a != i) M_Dibujo_Pon(i, true);
            etapa = "3";
            hechos = Perfil_Proyecta(rasante, true);
            hallada = true;
        }
        etapa = "4";
        // Stores the newly marked and ordered grade line before the drawing current on entry takes
        // its place.
        if (hallada) Haz_Dibujo_Actual();
        if (vuelta >= 1 && vuelta <= Dibujos.N && Dibujos.a != vuelta) M_Dibujo_Pon(vuelta, true);
        etapa = "5";
        redibuja();
        if (!hallada) return Proyeccion::Sin_Rasante;
        // Perfil_Proyecta has reported its own failure.
        return hechos < 0 ? Proyeccion::Fallo : Proyeccion::Proyectada;
    } catch (...) {
        detail::informa_seguro(Informe(&informe_errores), "Proyecta_Rasante " + etapa + "- Error nº ",
                               std::current_exception());
        return Proyeccion::Fallo;
    }
}

// Order matters here: the properties are accepted first, so a cancel leaves the drawing untouched,
// and only then is the old typical section unmarked and the new one ordered, moved and marked.
void Cajeo_Define_Seccion(std::int32_t& p) {
    Atrapa("Cajeo_Define_Seccion - Error nº ", [&] {
        if (clase_actual() != "SECCION") {
            caja("Debes seleccionar la polilínea en un dibujo de secciones", "Seccion Tipo:",
                 vlm::platform::msg::Critical);
            return;
        }
        if (!Taludes_Propiedades()) {
            p = 0;
            return;
        }
        quita_tipo(kSeccion);
        Pol_ordena_Izq_Dch(p, -1);
        if (p < 1) {
            p = 0;
            return;
        }
        ::Pol_Pon_Primero(p);
        // The polyline has just been moved to the front, so the mark goes on entry 1, whatever
        // index it was picked with.
        Dibujo_Actual.Cn.Cn[1].Ver[0] = kSeccion;
        Haz_Dibujo_Actual();
        Arbol_de_Trabajo();
        // The section kept is shown as the superelevation will turn it.
        if (auto& f = vlm::servicio_obra_lineal().Peralte_Demo) f();
    }, &informe_errores);
}

// The checks run first and leave `ok` false. After them `secciones` can be filled even when `ok`
// is false, as when the user stops the triangulation, so callers must test `ok` and not whether
// the list is empty.
Resultado_Cajea Sec_Tipo_Cajea(const std::string& tipo) {
    Resultado_Cajea r;
    std::string etapa = "0";
    const std::int32_t vuelta = Dibujos.a;
    try {
        using vlm::platform::msg::Critical;
        const char* titulo = "Cajear Sección Tipo";
        // The loops below read the stored list, so the drawing on screen is stored first.
        Haz_Dibujo_Actual();
        const std::int32_t eje = Eje_De_Trabajo();
        const std::string nombre = "Rasante Eje " + std::to_string(eje);
        std::int32_t secciones = 0, perfiles = 0, longitudinal = 0;
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
            auto& d = Dibujos.D[static_cast<std::size_t>(i)];
            if (d.CLASE == "PERF") d.CLASE = "PERFIL";
            if (d.CLASE == "PERFIL") {
                // The axis number is copied into the header's own field, which the count after the
                // box-cut compares with the axis.
                d.Cb.CLASE = d.Cb.Eje();
                ++perfiles;
            }
            if (d.CLASE == "SECCION") ++secciones;
            // Only the first longitudinal drawing of that name is kept; here it merely proves that
            // one exists, and the projection does its own search for the line.
            if (d.CLASE == "LONGITUDINAL" && Trim(d.Nombre) == nombre && longitudinal == 0) longitudinal = i;
        }
        std::string falta;
        if (perfiles == 0) falta = "No existen dibujos de Perfiles Tranversales";
        else if (secciones == 0) falta = "No existen dibujos de Secciones Tipo";
        else if (longitudinal == 0) falta = "No existe el Perfil Longitudinal con la Rasante";
        if (!falta.empty()) {
            caja(falta, titulo, Critical);
            return r;
        }
        Sec_Tipo_Iguala_Vertices();
        etapa = "1";
        const std::int32_t numero = Seccion_Tipo_Primera();
        if (numero == 0) {
            caja("Tienes que definir una polílínea del dibujo de Secciones como Sección Tipo", "Cajear sección tipo",
                 Critical);
            return r;
        }
        etapa = "3";
        // Without a grade line nothing is boxed: a failure, not an empty success.
        bool proyectada = Proyecta_Rasante(true) == Proyeccion::Proyectada;
        if (proyectada) {
            // `Proyectada` is also returned when no section received a height, so the axis's
            // sections are counted as well. With none, the projection counts as failed.
            std::int32_t del_eje = 0;
            for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
                const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
                del_eje += d.CLASE == "PERFIL" && d.Cb.Eje() == eje;
            }
            proyectada = del_eje > 0;
        }
        if (!proyectada) {
            caja("El Perfil Longitudinal \"" + nombre + "\" no tiene rasante que proyectar en los perfiles", titulo,
                 Critical);
            if (vuelta >= 1 && vuelta <= Dibujos.N && Dibujos.a != vuelta) M_Dibujo_Pon(vuelta, true);
            return r;
        }
        Haz_Dibujo_Actual();
        etapa = "4";
        r.secciones = Sec_Tipo_Cajea_Eje(numero, tipo);
        // A section left without its placed typical section stays out of the
        // setting-out plan; the user is told which.
        std::int32_t con_rasante = 0;
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
            const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
            if (d.CLASE == "PERFIL" && d.Cb.CLASE == eje) ++con_rasante;
        }
        // With 20 sections on the axis and 18 boxed, the user is told of 2. The size is cast to a
        // signed type so that the difference cannot wrap round.
        const std::int32_t sin = con_rasante - static_cast<std::int32_t>(r.secciones.size());
        if (sin > 0)
            caja(std::to_string(sin) + " perfiles del eje sin sección tipo colocada: no entran en la planta de replanteo",
                 titulo, vlm::platform::msg::Information);
        // The setting-out plan of the boxed sections, triangulated: the
        // terrain model of the finished work.
        etapa = "5";
        // Stopped by the user, the work has no model: nothing is to be
        // measured on it.
        bool parada = false;
        const bool dibujada = vlm::movimiento::Dibuja_Sobreanchos(r.secciones, numero) > 0;
        if (dibujada) {
            // The triangulation's own result is not used; a stop is recognised by the counter
            // differing from its value just before the call.
            const std::uint64_t paradas = vlm::Paradas_Dadas();
            if (auto& f = vlm::servicio_terreno().Calcula_MDT2) f(false, false);
            parada = vlm::Paradas_Dadas() != paradas;
        }
        if (dibujada && !parada) {
            // A plan for staking out: its lines and the chainage of every
            // point in sight; the triangles of the finished work's model are
            // kept, not drawn over them (the triangles' switch shows them).
            auto& d = Dibujo_Actual;
            d.Tri.DibujarTrianulos = 0;
            d.Pols.DibujaPol = 1;
            d.Pun.DibujaPtos = 1;
            d.Pun.posNom = 1;
            d.Pun.RotNom = 1;
            d.Pun.RotNum = d.Pun.RotCta = d.Pun.RotCód = 0;
            // Stored with its view on the whole plan, so it opens in sight.
            if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
            Haz_Dibujo_Actual();
        }
        // Filler vertices are taken out only when the equalising step reported adding them through
        // this flag.
        if (Sec_Tipo_Igualadas) Sec_Tipo_Quita_Ins();
        if (vuelta >= 1 && vuelta <= Dibujos.N && Dibujos.a != vuelta) M_Dibujo_Pon(vuelta, true);
        // A plan with nothing drawn still counts as success; only a stopped triangulation turns
        // the result false here.
        r.ok = !parada;
    } catch (...) {
        detail::informa_seguro(Informe(&informe_errores), "Sec_Tipo_Cajea " + etapa + "  - Error nº ",
                               std::current_exception());
    }
    return r;
}

// `resumen` is written only after the box-cut has succeeded, so on a false return before that it
// still holds the caller's text.
bool Movimiento_Tierras(std::string& resumen, std::int16_t kv, std::int16_t callado) {
    std::int32_t rasante = 0;
    double longitud = 0;
    bool con_kv = false;
    if (vlm::roads::Clo_Busca_Rasante(rasante, longitud, con_kv) == 0) return false;
    Busca_Datos1("");
    std::int16_t cancelado = 0;
    Secion_Tipo_por_Pk(cancelado, kv, callado);
    if (cancelado != 0) return false;
    if (!Sec_Tipo_Cajea("T4").ok) return false;
    // Noted before the volumes are computed, because that step can leave another drawing current.
    const std::int32_t actual = Dibujos.a;
    resumen = vlm::movimiento::Volumen_Seccion_Tipo(false).Resumen;
    // The volumes' document is written into the store; the drawing the user is in stays current.
    if (Dibujos.a != actual) vlm::Haz_y_Lee(actual);
    // The box-cut leaves layers of one name twice and layers with nothing on them: tidied without asking.
    bool si = true, no = false;
    Capas_Agrupar_iguales(si);
    Capas_eliminar_vacias(no, si);
    // The cross-sections show their terrain layer again, the one on screen too.
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        if (d.CLASE == "PERFIL" && d.Cp.Capas.UBound() >= 1) d.Cp.Capas[1].activa = VTrue;
    }
    // The working copy is separate from the stored record changed in the loop. Without the same
    // change here, storing it below would put the old layer state back over the record.
    if (clase_actual() == "PERFIL" && Dibujo_Actual.Cp.Capas.UBound() >= 1) {
        Dibujo_Actual.Cp.Capas[1].activa = VTrue;
        CAPAS_ACTUALIZA(si);
    }
    Haz_Dibujo_Actual();
    return true;
}

void Instala_Ordenes_Secciones() {
    using vlm::ordenes::Modifica;
    using vlm::ordenes::Registra_Paso;
    using vlm::ordenes::Registra_Rama;
    using vlm::ordenes::Ruta;
    // The command only checks the drawing and starts a polyline pick. The work is done in the
    // click step registered under the name passed to `Iniciar`, so the two strings must stay
    // identical.
    Registra_Rama("4211", [] {
        if (clase_actual() != "LONGITUDINAL" && clase_actual() != "LONG") {
            caja("Debes seleccionar la rasante en el perfil longitudinal", "Rasante:", vlm::platform::msg::Critical);
            vlm::ordenes::Salida_Inmediata();
        }
        std::int16_t cancelado = 0;
        Iniciar("POL", "Cajeo_Define_Rasante", "POL", cancelado, 0, "LNG", "");
        redibuja();
    }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Cajeo_Define_Rasante", [](vlm::ordenes::Clic&) {
        const std::int32_t p = vlm::ordenes::interaccion().Pol_Señalada;
        // A click that hits no polyline leaves the command open for another try. After a hit the
        // command ends, whether or not the projection went through.
        if (p <= 0) return;
        Perfil_Proyecta(p, false);
        ::Orden_Anula(0);
        redibuja();
    });
    Registra_Rama("4212", [] {
        if (clase_actual() != "SECCION") {
            caja("Debes seleccionar la polilínea en un dibujo de secciones", "Seccion Tipo:",
                 vlm::platform::msg::Critical);
            vlm::ordenes::Salida_Inmediata();
        }
        std::int16_t cancelado = 0;
        Iniciar("POL", "Cajeo_Define_Seccion", "POL", cancelado, 0, "SCT", "");
        redibuja();
    }, Modifica::Si);
    Registra_Paso(Ruta::Un_Clic, "Cajeo_Define_Seccion", [](vlm::ordenes::Clic&) {
        // Copied into a local because the definition changes its argument; the shared pick state
        // keeps its own value.
        std::int32_t p = vlm::ordenes::interaccion().Pol_Señalada;
        if (p <= 0) return;
        Cajeo_Define_Seccion(p);
        ::Orden_Anula(0);
        redibuja();
    });
    Registra_Rama("5119", [] {
        if (Taludes_Propiedades()) redibuja();
    }, Modifica::Si);
    vlm::servicio_obra_lineal().Taludes_Propiedades = [](bool solo_carga) { return Taludes_Propiedades(solo_carga); };
    // The earthwork command of the linear works box-cuts its sections here.
    vlm::servicio_obra_lineal().Clo_Cajeo = [](std::string& resumen, std::int16_t kv, std::int16_t callado) {
        if (Movimiento_Tierras(resumen, kv, callado)) redibuja();
    };
}

}  // namespace vlm::secciones
