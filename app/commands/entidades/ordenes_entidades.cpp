#include "app/commands/entidades/ordenes_entidades.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/entidades/curvas_ordenes.h"
#include "app/commands/entidades/polilineas_tipo.h"
#include "app/commands/entidades/puntos_ordenes.h"
#include "app/commands/entidades/rotulos_ordenes.h"
#include "app/commands/entidades/textos_ordenes.h"
#include "app/commands/entidades/vertices_ordenes.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/formas.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/model/estado.h"
#include "app/core/model/rejilla_asc.h"
#include "app/services/proceso.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/vista.h"
#include "app/services/anula.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {

namespace {

// A point pick that stays current until cancelled; the code command also
// works on an existing point selection.
void inicia_punto(const char* nombre, std::int16_t usa_seleccion) {
    std::int16_t cancelado = 0;
    Iniciar("PUN", nombre, "PUN", cancelado, usa_seleccion, "1C", "");
}

// The polyline and segment under a click: false when none. An arc or
// circle record is refused unless the command takes it whole (`curva_vale`,
// the join, which follows its curve).
bool polilinea_en(const Clic& c, std::int32_t& pol, std::int32_t& k, bool curva_vale = false) {
    double X = c.X0, Y = c.Y0;
    pol = k = 0;
    if (auto& f = vlm::servicio_vista().Polilinea_cercana) f(X, Y, pol, k);
    if (pol < 1 || pol > Dibujo_Actual.Cn.NoPoli) return false;
    // An arc or circle record has no segment to delete or end or segment
    // to take a point: its defining points, a centre among them, are no line.
    if (!curva_vale && Curva_Sin_Segmentos(pol)) return false;
    const auto& r = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)];
    return k >= 1 && k < r.nVer;
}

// Whether a pick counts as near the polyline's start: by the picked segment's
// place, or on a two-vertex polyline by the nearer end.
bool cerca_del_inicio(std::int32_t pol, std::int32_t k, double X, double Y) {
    const auto& r = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)];
    if (r.nVer == 2) {
        const auto& p = Dibujo_Actual.Pt;
        const auto a = static_cast<std::size_t>(r.Ver[1]), b = static_cast<std::size_t>(r.Ver[2]);
        const double da = (p.X[a] - X) * (p.X[a] - X) + (p.Y[a] - Y) * (p.Y[a] - Y);
        const double db = (p.X[b] - X) * (p.X[b] - X) + (p.Y[b] - Y) * (p.Y[b] - Y);
        return da < db;
    }
    return vlm::Extremo_Inicio(r.nVer, k + 1);
}

// The first pick of a join or an end insertion: the polyline and its end.
bool primera_polilinea(const Clic& c, bool curva_vale = false) {
    std::int32_t pol = 0, k = 0;
    if (!polilinea_en(c, pol, k, curva_vale)) return false;
    auto& e = extremos();
    e.Pol_Activa = pol;
    e.Pol_Extremo[0] = cerca_del_inicio(pol, k, c.X0, c.Y0) ? -1 : 0;
    e.Seg_Pto1 = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[static_cast<std::size_t>(k)];
    e.Seg_Pto2 = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[static_cast<std::size_t>(k + 1)];
    return true;
}

// The polyline under a click, whatever its segment (a circle has none): 0 none.
std::int32_t polilinea_bajo(const Clic& c) {
    double X = c.X0, Y = c.Y0;
    std::int32_t pol = 0, k = 0;
    if (auto& f = vlm::servicio_vista().Polilinea_cercana) f(X, Y, pol, k);
    return pol >= 1 && pol <= Dibujo_Actual.Cn.NoPoli ? pol : 0;
}

// A polyline command that stays for the next pick: filter, pick kind, "P1".
void inicia_pick(const char* filtro, const char* nombre, const char* pick) {
    std::int16_t cancelado = 0;
    Iniciar(filtro, nombre, pick, cancelado, 0, "P1", "");
}

// The text under a click: 0 none.
std::int32_t texto_bajo(const Clic& c) {
    auto& f = vlm::servicio_vista().Texto_cercano;
    const std::int32_t t = f ? f(c.X0, c.Y0) : 0;
    return t >= 1 && t <= Dibujo_Actual.TeX.NoTex ? t : 0;
}

void inicia_texto(const char* nombre) {
    std::int16_t cancelado = 0;
    Iniciar("TEX", nombre, "TEX", cancelado, 0, "T1", "");
}

double referencia_alineado = 0;
std::int32_t texto_arrastrado = 0;  // the text a drag holds  // X1 or Y1 of the first text of an alignment

// An ESRI ASCII grid as points, whole (pol 0) or limited by polyline pol,
// shown as a contoured surface without its triangles; false (and the
// display as it was) when the file or its options were cancelled.
bool Malla_ASC_Importa(std::int32_t pol) {
    Inicia_Barra_Progreso(true);
    if (!Lee_WMS1(pol)) {
        Inicia_Barra_Progreso(false);
        return false;
    }
    auto& d = Dibujo_Actual;
    d.Tri.EstiloTriangulos = 2;
    d.Tri.DibujarTrianulos = 1;
    d.Tri.DibujarCurvado = 1;
    d.Tri.EstiloCurvas = 1;
    d.Pun.EstiloColor = 4;
    d.Pun.Tamaño = 1;
    Inicia_Barra_Progreso(false);
    d.Tri.DibujarTrianulos = 0;
    return true;
}

// A contour pick that stays until cancelled; without contours it says so.
void inicia_curva(const char* nombre) {
    if (Dibujo_Actual.Cv.NoCurvas < 1) {
        vlm::platform::dialogos().MsgBox("No hay curvado suavizado creado", vlm::platform::msg::Critical,
                                         "Curva cercana");
        return;
    }
    std::int16_t cancelado = 0;
    Iniciar("CURV", nombre, "Pol", cancelado, 0, "C1", "");
}

void termina() {
    extremos().Pol_Activa = 0;
    Orden_Anula(0);
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

std::int32_t punto_cercano(const Clic& c) {
    auto& f = vlm::servicio_vista().Pto_Cercano;
    const std::int32_t n = f ? f(c.X0, c.Y0) : 0;
    return n >= 1 && n <= Dibujo_Actual.Pt.nPtos ? n : 0;
}

// After the polyline, a point: the nearest-point snap on for the next click.
void iman_para_el_punto() {
    auto& v = vlm::servicio_vista();
    if (v.Cercano_Pon) v.Cercano_Pon();
    if (v.Cercano_Activa) v.Cercano_Activa(true);
    interaccion().Snap_Punto = true;
}

void inicia_polilinea(const char* nombre, const char* indicacion, bool union_goma) {
    std::int16_t cancelado = 0;
    Iniciar("POL", nombre, "Pol", cancelado, 0, indicacion, "");
    if (cancelado == -1) return;
    extremos().Pol_Activa = 0;
    if (union_goma) Estado_Orden.Modo_Union = "Unir";
}

}  // namespace

void Instala_Ordenes_Entidades() {
    vlm::servicio_vista().Texto_cercano = [](double x, double y) { return Texto_cercano(x, y); };
    Registra_Rama("2132", [] { inicia_punto("CambiarCodigo", -1); }, Modifica::Si);
    Registra_Rama("2135", [] { inicia_punto("CambiarNombre", 0); }, Modifica::Si);
    Registra_Rama("2136", [] { inicia_punto("Permuta_Estacion", 0); }, Modifica::Si);
    Registra_Rama("2117", [] { inicia_punto("Pto_Incrementar", 0); }, Modifica::Si);
    Registra_Rama("2118", [] { inicia_punto("Pto_Incrementar_Nuevo", 0); }, Modifica::Si);
    Registra_Rama("2128", [] { Eliminar_por_cotas(); }, Modifica::Si);
    Registra_Rama("2119", [] { Bases_crear(); }, Modifica::Si);
    Registra_Rama("2123", [] { Quita_Puntos_Z0_Orden(); }, Modifica::Si);
    Registra_Rama("2173", [] {
        Propiedades_Filtrado2D();
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    }, Modifica::Si);
    Registra_Rama("2175", [] { Propiedades_Eliminar_Por_Codigo(); }, Modifica::Si);
    Registra_Rama("3161", [] { inicia_pick("POL", "Intersecc_Poli", "POL"); }, Modifica::Si);
    Registra_Rama("2255", [] { inicia_pick("POL", "Poli_arco", "Pol"); }, Modifica::Si);
    Registra_Rama("2254", [] { inicia_pick("POL", "Poli_circulo", "Pol"); }, Modifica::Si);
    Registra_Rama("2256", [] { inicia_pick("POL", "Poli_Adp_Circul", "Pol"); }, Modifica::Si);
    // The hatch commands keep their pattern for every further pick.
    for (auto [orden, tipo] : {std::pair{"3074", -50}, std::pair{"3075", -51}, std::pair{"3072", -52},
                               std::pair{"3073", -53}, std::pair{"3076", -54}, std::pair{"3077", -55}}) {
        const std::int32_t t = tipo;
        Registra_Rama(
            orden,
            [t] {
                Sombreado_Tipo = t;
                inicia_pick("P", "Poli_Sombrear", "Pol");
            },
            Modifica::Si);
    }
    Registra_Rama("3071", [] { inicia_pick("PoL", "Poli_Rellenar", "Pol"); }, Modifica::Si);
    // Area and perimeter labels: one pick, then the command ends.
    for (auto [orden, paso] : {std::pair{"2525", "Acotar_poli_Sup"}, std::pair{"2526", "Acotar_poli_Per"},
                               std::pair{"2527", "Acotar_poli_S_P"}}) {
        const char* nombre = paso;
        Registra_Rama(
            orden,
            [nombre] {
                std::int16_t cancelado = 0;
                Iniciar("POL", nombre, "POL", cancelado, -1, "P1", "");
            },
            Modifica::Si);
    }
    Registra_Rama("5301", [] { inicia_pick("POL", "Area", "POL"); }, Modifica::Si);
    Registra_Rama("2538", [] { Acotar_Poli_Todas(0, 0, 0); }, Modifica::Si);
    for (auto [a, b, paso] : {std::tuple{"2342", "2542", "texto_modifica"}, std::tuple{"2361", "2561", "texto_elimina"},
                              std::tuple{"2363", "2563", "texto_elimina_porcapa"},
                              std::tuple{"2381", "2581", "texto_escala_porcapa"}}) {
        const char* nombre = paso;
        Registra_Rama(a, [nombre] { inicia_texto(nombre); }, Modifica::Si);
        Registra_Rama(b, [nombre] { inicia_texto(nombre); }, Modifica::Si);
    }
    Registra_Rama("2362", [] { Textos_eliminar(); }, Modifica::Si);
    Registra_Rama("2562", [] { Textos_eliminar(); }, Modifica::Si);
    for (auto [a, b, paso] : {std::tuple{"2371", "2571", "texto_mover"}, std::tuple{"2372", "2572", "texto_girar"},
                              std::tuple{"2373", "2573", "texto_modificar"}}) {
        const char* nombre = paso;
        Registra_Rama(a, [nombre] { inicia_texto(nombre); }, Modifica::Si);
        Registra_Rama(b, [nombre] { inicia_texto(nombre); }, Modifica::Si);
    }
    Registra_Rama("2574", [] { inicia_texto("texto_simetria_X"); }, Modifica::Si);
    Registra_Rama("2575", [] { inicia_texto("texto_simetria_Y"); }, Modifica::Si);
    Registra_Rama("2576", [] { inicia_texto("texto_alinear_X"); }, Modifica::Si);
    Registra_Rama("2577", [] { inicia_texto("texto_alinear_Y"); }, Modifica::Si);
    // The fixed zoom window: a switch while it is on, else a window to draw.
    Registra_Rama(
        "1816",
        [] {
            if (Ventana_Fija.On != 0) {
                Ventana_Fija.On = 0;
                if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
                return;
            }
            if (Vista_3D.ON) {
                vlm::platform::dialogos().MsgBox("No disponible en 3D", vlm::platform::msg::Exclamation,
                                                 "Zoom Ventana Fija:");
                return;
            }
            std::int16_t cancelado = 0;
            Iniciar("", "RectanguloV", "pun", cancelado, 0, "1", "2");
            if (cancelado == -1) return;
            Estado_Orden.Dos_Puntos_En_Curso = true;
            Estado_Orden.Rectangulo = "RectanV";
        },
        Modifica::Si);
    Registra_Rama(
        "1314",
        [] {
            if (!Malla_ASC_Importa(0)) return;
            for (int i = 0; i < 2; ++i)
                if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        },
        Modifica::Si);
    Registra_Rama("1315", [] { inicia_pick("POL", "GWS_Pol", "POL"); }, Modifica::Si);
    Registra_Rama("2742", [] { inicia_curva("Convertircurva en Pol"); }, Modifica::Si);
    Registra_Rama("2741", [] { inicia_curva("Curva_Datos"); }, Modifica::No);
    Registra_Rama("2237", [] { inicia_polilinea("Pol_añade_pol", "", true); }, Modifica::Si);
    Registra_Rama("2236", [] { inicia_polilinea("Pol_inserta_pto_por_extremo", "", true); }, Modifica::Si);
    Registra_Rama("2235", [] { inicia_polilinea("Pol_inserta_pto_en_linea", "", false); }, Modifica::Si);
    Registra_Rama("2222", [] { inicia_polilinea("BorraSegmentoPolilinea", "S1", false); }, Modifica::Si);

    Registra_Paso(Ruta::Un_Clic, "CambiarCodigo", [](Clic& c) { Punto_Codigo_Cambia(c.X0, c.Y0); });
    Registra_Paso(Ruta::Un_Clic, "CambiarNombre", [](Clic& c) { Punto_Nombre_Cambia(c.X0, c.Y0); });
    Registra_Paso(Ruta::Un_Clic, "Permuta_Estacion", [](Clic& c) { Pto_Permuta_Estacion(c.X0, c.Y0); });
    Registra_Paso(Ruta::Un_Clic, "Pto_Incrementar", [](Clic& c) {
        std::int16_t nuevo = 0;
        Incrementar_puntos_nuevos(c.X0, c.Y0, nuevo);
    });
    Registra_Paso(Ruta::Un_Clic, "Pto_Incrementar_Nuevo", [](Clic& c) {
        std::int16_t nuevo = -1;
        Incrementar_puntos_nuevos(c.X0, c.Y0, nuevo);
    });

    const auto por_polilinea = [](const char* paso, void (*obra)(std::int32_t)) {
        Registra_Paso(Ruta::Un_Clic, paso, [obra](Clic& c) {
            if (const std::int32_t p = polilinea_bajo(c)) obra(p);
        });
    };
    por_polilinea("Intersecc_Poli", Intersecciones_a_Pol);
    por_polilinea("Poli_arco", Pol_Arco);
    por_polilinea("Poli_circulo", Pol_Circulo);
    por_polilinea("Poli_Adp_Circul", Ajustar_Circular);
    por_polilinea("Poli_Sombrear", Poli_Sombrear_Alterna);
    por_polilinea("Poli_Rellenar", Poli_Rellenar_Alterna);

    for (auto [paso, tipo] : {std::pair{"Acotar_poli_Sup", "S"}, std::pair{"Acotar_poli_Per", "P"},
                              std::pair{"Acotar_poli_S_P", "SP"}}) {
        const std::string t = tipo;
        Registra_Paso(Ruta::Un_Clic, paso, [t](Clic& c) {
            const std::int32_t p = polilinea_bajo(c);
            if (p <= 0 && Dibujo_Actual.Sel_Pol.n <= 0) return;
            Acotar_Poli_Una(p, t);
            Orden_Anula(0);
        });
    }
    // Stays for further picks.
    // Both names label the surface over the terrain model, and stay.
    for (const char* paso : {"Area", "Area 3D"})
        Registra_Paso(Ruta::Un_Clic, paso, [](Clic& c) {
            if (const std::int32_t p = polilinea_bajo(c)) Acotar_Poli_Una(p, "3D");
        });

    const auto por_texto = [](const char* paso, void (*obra)(std::int32_t)) {
        Registra_Paso(Ruta::Un_Clic, paso, [obra](Clic& c) {
            if (const std::int32_t t = texto_bajo(c)) obra(t);
        });
    };
    por_texto("texto_modifica", Texto_modificar_datos);
    por_texto("texto_elimina", Texto_elimina_seleccionado);
    por_texto("texto_elimina_porcapa", Texto_elimina_por_capa);
    por_texto("texto_escala_porcapa", Texto_escala_por_capa);
    por_texto("texto_simetria_X", Texto_simetria_X);
    por_texto("texto_simetria_Y", Texto_simetria_Y);
    // Alignment: the first text gives the reference, every later one takes it.
    for (auto [paso, siguiente, en_x] : {std::tuple{"texto_alinear_X", "texto_alinealo_X", true},
                                         std::tuple{"texto_alinear_Y", "texto_alinealo_Y", false}}) {
        const std::string sig = siguiente;
        const bool x = en_x;
        Registra_Paso(Ruta::Un_Clic, paso, [sig, x](Clic& c) {
            const std::int32_t t = texto_bajo(c);
            if (t == 0) return;
            const auto& r = Dibujo_Actual.TeX.TeX[static_cast<std::size_t>(t)];
            referencia_alineado = x ? r.X1 : r.Y1;
            interaccion().Orden_Actual = sig;
        });
        Registra_Paso(Ruta::Un_Clic, siguiente, [x](Clic& c) {
            const std::int32_t t = texto_bajo(c);
            if (t == 0) return;
            if (x) Texto_alinea_X(t, referencia_alineado);
            else Texto_alinea_Y(t, referencia_alineado);
        });
    }

    // Dragging: a click takes a text, the mouse moves change it, the next
    // click leaves it and waits for another text.
    for (auto [paso, arrastre, obra] :
         {std::tuple{"texto_mover", "texto_muevelo", &Texto_mover_seleccionado},
          std::tuple{"texto_girar", "texto_giralo", &Texto_girar_seleccionado},
          std::tuple{"texto_modificar", "texto_modificalo", &Texto_modificar_seleccionado}}) {
        const std::string eleccion = paso, en_arrastre = arrastre;
        const auto accion = obra;  // a structured binding cannot be captured by every compiler we build with
        Registra_Paso(Ruta::Un_Clic, paso, [en_arrastre](Clic& c) {
            const std::int32_t t = texto_bajo(c);
            if (t == 0) return;
            texto_arrastrado = t;
            Texto_arrastre_inicia(t, c.X0, c.Y0);
            auto& st = interaccion();
            st.Orden_Actual = en_arrastre;
            st.Modo_Texto = false;
        });
        Registra_Paso(Ruta::Previa, arrastre, [accion](Clic& c) { accion(texto_arrastrado, c.X0, c.Y0); });
        Registra_Paso(Ruta::Un_Clic, arrastre, [eleccion](Clic&) {
            texto_arrastrado = 0;
            Texto_arrastre_termina();
            auto& st = interaccion();
            st.Orden_Actual = eleccion;
            st.Modo_Texto = true;
            if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
        });
    }

    // A cancel in the middle of a drag (Esc, "Cancelar", another command)
    // leaves the text as it was when it was taken; a zoom or a pan (the
    // cancel's early cases) leaves the drag running.
    vlm::servicio_ordenes().Anula_Pasos["textos_arrastre"] = [](int caso, bool) {
        if (caso != 3) return;
        texto_arrastrado = 0;
        Texto_arrastre_anula();
    };

    Registra_Paso(Ruta::Dos_Puntos, "RectanguloV", [](Clic&) {
        vlm::entidades::atrapa("crea_Pol_rectangulo - Error nº ", [] {
            const auto& p = interaccion().Dos_Puntos;
            std::int16_t r = 0;
            Crea_RectanguloV(p.X1, p.Y1, p.X2, p.Y2, r);
            if (r == -1 && Ventana_Fija.On != 0)
                if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        });
        Orden_Anula(0);
    });

    Registra_Paso(Ruta::Un_Clic, "GWS_Pol", [](Clic& c) {
        const std::int32_t p = polilinea_bajo(c);
        if (p <= 0) return;
        Orden_Anula(0);
        Malla_ASC_Importa(p);
        if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
    });

    Registra_Paso(Ruta::Un_Clic, "Convertircurva en Pol", [](Clic& c) { Curva_a_pol(c.X0, c.Y0); });
    Registra_Paso(Ruta::Un_Clic, "Curva_Datos", [](Clic& c) { Curva_Datos(c.X0, c.Y0); });

    // Join: the first pick takes a polyline and its end, the second the
    // polyline to join (the same one again closes it).
    Registra_Paso(Ruta::Un_Clic, "Pol_añade_pol", [](Clic& c) {
        auto& e = extremos();
        if (e.Pol_Activa == 0) {
            primera_polilinea(c, true);
            return;
        }
        std::int32_t q = 0, k = 0;
        if (!polilinea_en(c, q, k, true)) return;
        if (q == e.Pol_Activa) Polilínea_Abrir_Cerrar(q, -1);
        else Añade_Pol_a_Pol(e.Pol_Activa, e.Pol_Extremo[0] == -1, q, cerca_del_inicio(q, k, c.X0, c.Y0));
        termina();
    });
    Registra_Paso(Ruta::Un_Clic, "Pol_inserta_pto_por_extremo", [](Clic& c) {
        auto& e = extremos();
        if (e.Pol_Activa == 0) {
            if (primera_polilinea(c)) iman_para_el_punto();
            return;
        }
        const auto& r = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(e.Pol_Activa)];
        // On a two-vertex polyline the end follows the pointer to the last click.
        bool inicio = e.Pol_Extremo[0] == -1;
        if (r.nVer == 2) inicio = cerca_del_inicio(e.Pol_Activa, 1, c.X0, c.Y0);
        inserta_punto_en_Polilinea_Extremo(e.Pol_Activa, inicio, punto_cercano(c), c.X0, c.Y0);
        termina();
    });
    Registra_Paso(Ruta::Un_Clic, "Pol_inserta_pto_en_linea", [](Clic& c) {
        auto& e = extremos();
        if (e.Pol_Activa == 0) {
            if (primera_polilinea(c)) iman_para_el_punto();
            return;
        }
        inserta_punto_en_Polilinea(c.X0, c.Y0, e.Pol_Activa, e.Seg_Pto1, e.Seg_Pto2, punto_cercano(c));
        termina();
    });
    // Stays for further clicks until cancelled.
    Registra_Paso(Ruta::Un_Clic, "BorraSegmentoPolilinea", [](Clic& c) {
        std::int32_t p = 0, k = 0;
        if (polilinea_en(c, p, k)) Polilinea_borrar_segmento(p, k);
    });
}

}  // namespace vlm::ordenes
