#include "app/shell/edicion/ordenes_arrastre.h"

#include <array>
#include <cstdint>
#include <string>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/acotar.h"
#include "app/core/entities/rotular.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ordenes.h"
#include "app/services/anula.h"
#include "app/shell/edicion/arrastre_puntos.h"
#include "app/shell/edicion/atributos_puntos.h"
#include "app/shell/vista/gomas.h"
#include "app/shell/edicion/medidas_dibujo.h"
#include "app/shell/edicion/puntos_aleatorios_barra.h"

namespace vlm {
namespace {

using ordenes::Clic;
using ordenes::fachada;
using ordenes::interaccion;
using ordenes::Modifica;
using ordenes::Registra_Paso;
using ordenes::Registra_Rama;
using ordenes::Ruta;

std::int32_t Pol_Inicial = 0;  // the polyline of the construction table's first click

void redibuja() {
    if (auto& f = fachada().Dibuja_Entidades) f();
}

// The polyline under the pointer and the position of the first vertex of its
// segment hit; N 0 when there is none.
void polilinea_en(const Clic& c, std::int32_t& N, std::int32_t& K) {
    N = 0, K = 0;
    auto& f = fachada().Polilinea_cercana;
    if (!f) return;
    double X = c.Xp, Y = c.Yp;
    f(X, Y, N, K);
}

bool inicia(const char* filtro, const char* nombre, const char* pick, std::int16_t seleccion, const char* primera,
            const char* segunda) {
    std::int16_t cancelado = 0;
    Iniciar(filtro, nombre, pick, cancelado, seleccion, primera, segunda);
    return cancelado != -1;
}

void ramas() {
    Registra_Rama("2131", [] { inicia("Pun", "CambiarCota", "Pun", -1, "1C", ""); }, Modifica::Si);
    Registra_Rama("2144", [] { Puntos_Propiedades_Recarga(); }, Modifica::No);
    Registra_Rama("2232", [] { Puntos_a_Capas_de_Pol(); }, Modifica::Si);
    Registra_Rama(
        "3011",
        [] {
            if (inicia("PUN", "Distancia", "Pun", 0, "1", "2")) Estado_Orden.Dos_Puntos_En_Curso = true;
        },
        Modifica::No);
    Registra_Rama(
        "3023",
        [] {
            if (inicia("POL", "Mover_poli", "POL", 0, "P1", "P1")) Arrastre.Pol_Movida = 0;
        },
        Modifica::Si);
    Registra_Rama("3024", [] { inicia("Pun", "MoverPunto", "Pun", -1, "1C", "2N"); }, Modifica::Si);
    const std::array<std::pair<const char*, const char*>, 8> etiquetas = {{{"2521", "acota_X="},
                                                                            {"2522", "acota_Y="},
                                                                            {"2523", "acota_XY="},
                                                                            {"2524", "acota_Z"},
                                                                            {"2529", "acota_Y"},
                                                                            {"2531", "acota_Z="},
                                                                            {"2532", "acota_X"},
                                                                            {"2533", "acota_XY"}}};
    for (const auto& [codigo, nombre] : etiquetas) {
        const std::string n = nombre;
        Registra_Rama(codigo, [n] { inicia("Pun", n.c_str(), "Pun", 0, "1P", ""); }, Modifica::Si);
    }
    Registra_Rama("3054", [] { Resolucion_triangulo(); }, Modifica::No);
    Registra_Rama("2152", [] { Puntos_aleatorios(); }, Modifica::Si);
    Registra_Rama("2528", [] { inicia("POL", "Textos_Pol", "POL", 0, "P1", ""); }, Modifica::Si);
    // The angular dimension: its height is asked only while none is set, and
    // a cancelled dialog (height 0) starts nothing.
    Registra_Rama(
        "2514",
        [] {
            if (Rotulo.Altura == 0) Rotular_Datos_Cota("A");
            if (Rotulo.Altura <= 0) return;
            if (!inicia("POL", "Crear_Acotar_Ang", "Pol", 0, "1R", "2R")) return;
            // First, as its redraw uses the scratch text the dimension is armed in.
            vlm::ordenes::Entrada_Dinamica_Apaga();
            auto& tx = Dibujo_Actual.TeX;
            if (tx.TeX.UBound() < 0) tx.TeX.ReDim(0);
            tx.TeX[0].Tipo = "8";
            Vista_Guarda_Imagen();
        },
        Modifica::Si);
}

void pasos() {
    Registra_Paso(Ruta::Un_Clic, "CambiarCota", [](Clic& c) { Pto_cercano_COTA(c.Xp, c.Yp); });
    Registra_Paso(Ruta::Un_Clic, "MoverPunto", [](Clic& c) { Pto_cercano_Mover(c.Xp, c.Yp); });
    Registra_Paso(Ruta::Un_Clic, "InsertaBloque", [](Clic& c) { Bloque_Inserta_Punto(c.Xp, c.Yp); });
    Registra_Paso(Ruta::Un_Clic, "BloqueInsert", [](Clic& c) { Bloque_Marca_Insercion(c.Xp, c.Yp); });
    Registra_Paso(Ruta::Un_Clic, "Mover_poli", [](Clic&) {
        const std::int32_t p = interaccion().Pol_Señalada;
        if (p > 0) Pol_Mover_Inicia(p);
    });
    Registra_Paso(Ruta::Primer_Punto, "Muevela_Poli", [](Clic&) { Pol_Mover_Fondo(); });
    Registra_Paso(Ruta::Dos_Puntos, "Muevela_Poli", [](Clic&) { Pol_Mover_Haz(-1); });
    Registra_Paso(Ruta::Un_Clic, "Editar_Poli", [](Clic&) {
        const std::int32_t p = interaccion().Pol_Señalada;
        if (p > 0) Pol_Editar_Vertices(p);
    });
    Registra_Paso(Ruta::Dos_Puntos, "Distancia", [](Clic&) {
        distancia_dos_Puntos();
        Orden_Anula(0);
    });
    for (const char* k : {"X=", "Y=", "Z=", "XY=", "X", "Y", "Z", "XY"}) {
        const std::string tipo = k;
        Registra_Paso(Ruta::Un_Clic, "acota_" + tipo, [tipo](Clic& c) { Rotular_Coordenadas(c.Xp, c.Yp, tipo); });
    }
    // The two segments of the angular dimension; a click on empty space keeps
    // the step and what the earlier click took.
    Registra_Paso(Ruta::Un_Clic, "Crear_Acotar_Ang", [](Clic& c) {
        std::int32_t N = 0, K = 0;
        polilinea_en(c, N, K);
        if (N < 1) return;
        auto& st = interaccion();
        st.Dos_Puntos.T1 = N;
        st.Dos_Puntos.P1 = K;
        st.Orden_Actual = "Crear_Acotar_Ang1";
        st.Etiqueta_Caption = st.Indicacion_Pendiente;
    });
    Registra_Paso(Ruta::Un_Clic, "Crear_Acotar_Ang1", [](Clic& c) {
        std::int32_t N = 0, K = 0;
        polilinea_en(c, N, K);
        Vista_Guarda_Imagen();
        if (N < 1) return;
        auto& st = interaccion();
        st.Dos_Puntos.T2 = N;
        st.Dos_Puntos.p2 = K;
        if (auto& f = fachada().Cercano_Pon) f();
        st.Orden_Actual = "Crear_Acotar_AngP";
    });
    Registra_Paso(Ruta::Un_Clic, "Crear_Acotar_AngP", [](Clic& c) {
        Acotar_Angulo_Pol(c.Xp, c.Yp, -1);
        Orden_Anula(0);
        redibuja();
    });
    Registra_Paso(Ruta::Un_Clic, "Textos_Pol", [](Clic& c) {
        auto& st = interaccion();
        if (Pol_Inicial > 0) {
            Cuadro_Construccion(Pol_Inicial, c.Xp, c.Yp, Gomas.Pto2_X);
            Orden_Anula(0);
            Pol_Inicial = 0;
            st.Pol_Señalada = 0;
            return;
        }
        if (st.Pol_Señalada > 0) {
            Pol_Inicial = st.Pol_Señalada;
            Acota_pol(Gomas.Pto2_X, "Cuadro");
            if (auto& f = fachada().Cercano_Pon) f();
            st.Etiqueta_Caption = "Indica un punto...";
        }
    });
    // Pointer moves: the drag, the polyline being moved, the angle preview.
    Registra_Paso(Ruta::Previa, "seleccion_mover_Pto", [](Clic& c) { Arrastre_Mueve(c.X0, c.Y0); });
    Registra_Paso(Ruta::Previa, "Muevela_Poli", [](Clic& c) {
        auto& d = interaccion().Dos_Puntos;
        if (d.ON != VTrue) return;
        d.X2 = c.X0;
        d.Y2 = c.Y0;
        Pol_Mover_Haz(0);
        if (interaccion().Ver_Datos_Pol == 0 && fachada().Dos_puntos_Goma)
            fachada().Dos_puntos_Goma(d.X1, d.Y1, d.X2, d.Y2, 0);
    });
    Registra_Paso(Ruta::Previa, "Crear_Acotar_AngP", [](Clic& c) { Acotar_Angulo_Pol(c.X0, c.Y0, 0); });
}

}  // namespace

void Instala_Ordenes_Arrastre() {
    ramas();
    pasos();
    auto& f = fachada();
    f.Pto_cercano_Mover = [] { Pto_cercano_Mover(0, 0); };
    f.Pol_Mover_Haz = [](int fin) { Pol_Mover_Haz(static_cast<std::int16_t>(fin)); };
    f.Bloque_Codigo_Pon = [](const std::string& codigo) { Arrastre.Bloque_Codigo = codigo; };
    f.Mover_1P = [](std::int32_t a) { Mover_1P(a); };
    // The cancel also ends a drag: its marks go and the snap learns the moves.
    // The moves write into the drawing as the pointer goes: a cancel (Esc,
    // "Cancelar", another command) puts the point or polyline back; the
    // click that ends a point's drag keeps the selection and its move, the
    // one that ends a polyline's move has let the polyline go first.
    servicio_ordenes().Anula_Pasos["arrastre"] = [](int caso, bool conserva) {
        if (caso == 3) Arrastre_Repon(!conserva);
        Arrastre_Anula();
        Pol_Inicial = 0;
    };
}

}  // namespace vlm
