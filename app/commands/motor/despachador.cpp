#include "app/commands/motor/despachador.h"

#include <map>
#include <utility>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/menus/etiqueta_rica.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/servicios.h"
#include "app/core/util/error_informe.h"
#include "app/project/autoguardado.h"
#include "app/project/deshacer.h"
#include "app/project/proyecto.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "common/informes_dados.h"
#include "common/registro.h"
#include "common/texto.h"

namespace vlm::ordenes {
namespace {

// The engine's errors go to the window's report when it gives one, else
// straight to the central report.
void informe_error(const std::string& m, const std::string& fuente, const std::string& alt) {
    if (auto& f = fachada().Informe_Error) f(m, fuente, alt);
    else Error_Informe(m, fuente, alt, false, false, false);
}

struct Rama {
    std::function<void()> haz;
    bool modifica = false;
};
struct Rango {
    std::string desde, hasta;
    std::function<void(const std::string&)> haz;
    bool modifica = false;
};
struct Ramas {
    std::map<std::string, Rama> exactas;
    std::vector<Rango> rangos;
};
Ramas& ramas() {
    static Ramas r;
    return r;
}

// The frames on the stack, innermost last: their step labels.
std::vector<std::string>& marcos() {
    static std::vector<std::string> m;
    return m;
}

struct Salida_Tag {};

// Text ranges of the codes that change nothing an undo level keeps (view,
// zoom, file opening, undo itself, interface). Pans by keypad 2 and 8, the
// pan keys' codes 1813/1814 join them: a pan must not push edits out of the
// undo history.
bool en(const std::string& c, const char* a, const char* b) { return c >= a && c <= b; }

// The branch a code runs; nullptr modifica when none.
bool busca(const std::string& c, std::function<void()>& haz, bool& modifica) {
    auto& r = ramas();
    if (auto i = r.exactas.find(c); i != r.exactas.end()) {
        haz = i->second.haz;
        modifica = i->second.modifica;
        return true;
    }
    for (const Rango& g : r.rangos)
        if (c >= g.desde && c <= g.hasta) {
            auto f = g.haz;
            haz = [f, c] { f(c); };
            modifica = g.modifica;
            return true;
        }
    return false;
}

std::int32_t nErrores() {
    return static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Errores", "Numero", std::string_view("0"))));
}

// Step 18: the errors the libraries logged since the last command, one
// report. Never throws.
void Errores_Librerias() noexcept {
    try {
        const std::int32_t n = nErrores();
        if (n <= 0) return;
        std::string lugares, errores;
        for (std::int32_t i = 1; i <= n; ++i) {
            std::string l, e;
            try {
                l = R_Lee_un_dato_en_Win("Velmora", "Errores", "Lugar " + std::to_string(i), std::string_view(""));
            } catch (...) {
            }
            try {
                e = R_Lee_un_dato_en_Win("Velmora", "Errores", "Error " + std::to_string(i), std::string_view(""));
            } catch (...) {
            }
            lugares += (i > 1 ? "\r\n" : "") + l;
            errores += (i > 1 ? "\r\n" : "") + e;
        }
        try {
            R_Grabar_un_dato_en_Win("Velmora", "Errores", "Numero", 0);
        } catch (...) {
        }
        informe_error(lugares, "# " + errores, "True");
    } catch (...) {
    }
}

template <class F>
void intenta(F&& f) noexcept {
    try {
        f();
    } catch (...) {
    }
}

}  // namespace

void Registra_Rama(const std::string& codigo, std::function<void()> rama, Modifica modifica) {
    ramas().exactas[codigo] = Rama{std::move(rama), modifica == Modifica::Si};
}

void Registra_Rango(const std::string& desde, const std::string& hasta, std::function<void(const std::string&)> rama,
                    Modifica modifica) {
    ramas().rangos.push_back(Rango{desde, hasta, std::move(rama), modifica == Modifica::Si});
}

std::vector<std::string> Ramas_Exactas() {
    std::vector<std::string> v;
    for (const auto& [c, r] : ramas().exactas)
        if (r.haz) v.push_back(c);
    return v;
}

std::vector<std::pair<std::string, std::string>> Rangos_Registrados() {
    std::vector<std::pair<std::string, std::string>> v;
    for (const Rango& g : ramas().rangos) v.emplace_back(g.desde, g.hasta);
    return v;
}

void Ramas_Reinicia() { ramas() = Ramas{}; }

bool Hay_Rama(const std::string& codigo) {
    std::function<void()> h;
    bool m = false;
    return busca(codigo, h, m);
}

bool Sin_Deshacer(const std::string& c) {
    static const char* const exactos[] = {"6007", "1831", "1832", "7110", "1870", "1850", "7120", "1821",
                                          "1874", "1875", "1873", "9355", "9101", "9202", "3011", "9352",
                                          "9368", "1813", "1814"};
    for (const char* e : exactos)
        if (c == e) return true;
    return en(c, "1811", "1812") || en(c, "1101", "1200") || en(c, "1001", "1003");
}

[[noreturn]] void Salida_Inmediata() { throw Salida_Tag{}; }

void Vista_3D_Asegura() {
    if (Hay_Puntos("Visión 3D") == 0) {
        // Left through its own leaving, so the plan view record comes back.
        if (Vista_3D.Activa && servicio_vista().Dibuja_3D_desactiva) servicio_vista().Dibuja_3D_desactiva();
        Vista_3D.Activa = false;
        Salida_Inmediata();
    }
    if (!Vista_3D.Activa && fachada().Vision3D_Conmuta) fachada().Vision3D_Conmuta(-1);
}

bool Orden_En_Curso() { return !marcos().empty() || Estado_Orden.Despachando; }
namespace {
// Dispatched commands that change the drawing, running now (nested ones too).
int g_modificando = 0;
}  // namespace
bool Orden_Modifica_En_Curso() { return g_modificando > 0; }
int Profundidad_Ordenes() { return static_cast<int>(marcos().size()); }
void Paso_Orden(const std::string& paso) {
    if (!marcos().empty()) marcos().back() = paso;
}

void Despacha_Orden(const std::string& codigo_dado) {
    const std::string codigo = codigo_dado;  // the caller's text may change under the branch
    Estado_Interaccion& st = interaccion();
    Fachada_Motor& f = fachada();
    const bool exterior = marcos().empty();
    std::string paso = "1";
    auto informa = [&](std::exception_ptr e) noexcept {
        try {
            const ErrorInfo i = error_de(e);
            const std::string etiqueta = marcos().empty() ? paso : marcos().back();
            informe_error("Ejecutar en " + codigo + " en " + etiqueta + " - Error nº " +
                                    std::to_string(i.numero) + ": " + i.descripcion,
                                i.fuente, "");
        } catch (...) {
        }
        intenta([&] {
            if (f.Puntero_Pantalla_Defecto) f.Puntero_Pantalla_Defecto();
        });
        if (marcos().empty()) Banderas.Ocupado = false;
    };

    // Steps 2 to 8: count, log, status panel.
    try {
        ++st.Ordenes_Sesion;
        const std::int32_t n = Dibujo_Actual.Pt.nPtos;
        if (n > st.Puntos_Maximos) {
            st.Puntos_Maximos = n;
            R_Grabar_un_dato_en_Win("Velmora", "Tiempo", "Puntos", n);
        }
        st.Orden_Ultima = codigo;
        std::string texto;
        if (codigo == "1000") texto = codigo + " - Eliminar selección";
        else if (codigo == "1001") texto = codigo + " - Graba";
        else if (codigo == "1002") texto = codigo + " - Revoca";
        else if (codigo == "1003") texto = codigo + " - Invoca";
        else texto = codigo + " - " + Etiqueta_Nombre(codigo);
        if (st.Ordenes_Sesion == 1) texto = "Inicia";
        st.Orden_Texto = texto;
        Orden_Registra(codigo, texto);
        if (f.Tiempoo) f.Tiempoo();
        if (f.Panel_Dato) f.Panel_Dato("Menú nº= " + codigo);
    } catch (...) {
        informa(std::current_exception());
        return;
    }
    if (codigo == "0" || codigo.empty()) return;

    // Events pending before the first command run now, while the drawing
    // area still answers; inside a command they wait.
    if (exterior) intenta([] {
        if (auto& a = servicio_proceso().Atiende_Mensajes) a();
    });

    // A computation failing at every element of its loop shows one window
    // per command.
    const Un_Informe un_informe;
    marcos().push_back(paso);
    Estado_Orden.Despachando = true;
    // Whatever way the branch leaves, the busy mark of the outermost call
    // comes off, so the drawing area answers clicks again.
    struct Fin {
        ~Fin() {
            marcos().pop_back();
            if (marcos().empty()) {
                Estado_Orden.Despachando = false;
                Banderas.Ocupado = false;
            }
        }
    } fin;

    try {
        std::function<void()> haz;
        bool modifica = false;
        const bool hay = busca(codigo, haz, modifica);
        Paso_Orden(paso = "312a");
        Limpia_Dibujo();
        // The level is the drawing the command starts from, repaired: an undo
        // puts back exactly that, and the next command's repairs find nothing
        // to change in it.
        if (hay && modifica && !Sin_Deshacer(codigo)) Deshacer(0);
        Paso_Orden(paso = "312b M= " + codigo);
        struct Modificando {
            const bool cuenta;
            explicit Modificando(bool c) : cuenta(c) { g_modificando += cuenta; }
            ~Modificando() { g_modificando -= cuenta; }
        } modificando(hay && modifica);
        if (hay && haz) haz();
        if (codigo == "1201") Deshacer(0);
    } catch (const Salida_Tag&) {
        return;
    } catch (...) {
        informa(std::current_exception());
        return;
    }
    if (!exterior) return;
    // The autosave mark stays until a save succeeded (Guardadolo keeps it
    // when it must wait).
    if (Estado_Proyecto.Autoguardado_Pendiente) intenta([] { Guardadolo(); });
    Errores_Librerias();
}

void Instala_Motor_Ordenes_Dispatcher() { Pon_Despachador(Despacha_Orden); }

}  // namespace vlm::ordenes

void Orden_Registra(const std::string& codigo, const std::string& texto) {
    auto& st = vlm::ordenes::interaccion();
    const auto& d = Dibujo_Actual;
    // The log holds the last 100 commands of this run: the first one clears
    // what earlier runs left, each later one drops the key 100 places back.
    const auto n = st.Ordenes_Sesion;
    if (n <= 1) R_Borra_datos_en_Win("Velmora", "Errores", "Ord-");
    else if (n > 100) R_Borra_datos_en_Win("Velmora", "Errores", "Ord-" + std::to_string(n - 100), true);
    // The version as major.minor.revision and two blanks ("1.2.600  ").
    std::string version = vlm::Version_Programa();
    if (version.rfind(" v", 0) == 0) version.erase(0, 2);
    // One write of the settings file for the whole entry: each write reaches
    // the disk, and a command should not wait for six of them.
    R_Grabar_datos_en_Win(
        "Velmora", "Errores",
        {{"Ordenes", vlm::texto_de(static_cast<long long>(st.Ordenes_Sesion))},
         {"Ord-" + std::to_string(st.Ordenes_Sesion), codigo},
         {"Cierra", texto},
         {"CierraPuntos", "P=" + std::to_string(d.Pt.nPtos) + " L=" + std::to_string(d.Cn.NoPoli) +
                              " X=" + std::to_string(d.Tr.NoTri) + " T=" + std::to_string(d.TeX.NoTex) +
                              " D=" + std::to_string(st.Contador_Dibujos)},
         {"CierraTiempo", ""},
         {"CierraOrdenes", version + "  "}});
}

// ---- Installation ----------------------------------------------------------

#include "app/commands/motor/caja_ordenes.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/construccion/puntos_construccion.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/commands/tablas/fotos.h"
#include "app/commands/tablas/tabla_capas.h"
#include "app/commands/construccion/polilinea_construccion.h"
#include "app/commands/construccion/previas.h"
#include "app/commands/tablas/tabla_ficheros.h"
#include "app/commands/tablas/tabla_paneles.h"
#include "app/commands/tablas/tabla_polilineas.h"
#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/tablas/tabla_puntos.h"
#include "app/commands/tablas/tabla_textos.h"
#include "app/commands/tablas/tabla_vista.h"
#include "app/commands/tablas/tabla_vista3d.h"
#include "app/commands/tablas/tabla_mdt.h"
#include "app/commands/tablas/tabla_ayuda.h"
#include "app/commands/tablas/tabla_cotas.h"
#include "app/commands/tablas/tabla_curvado.h"
#include "app/commands/tablas/tabla_transformaciones.h"
#include "app/commands/construccion/pasos_textos.h"
#include "app/commands/construccion/pasos_paralelas.h"
#include "app/commands/construccion/pasos_seleccion.h"
#include "app/commands/tablas/tabla_perfiles.h"
#include "app/commands/perfiles/perfiles_rapidos.h"
#include "app/commands/dos_mdt/tabla_dos_mdt.h"
#include "app/commands/tablas/tabla_guitarra.h"
#include "app/commands/tablas/regresion.h"
#include "app/commands/tablas/tabla_mdt_calculos.h"
#include "app/commands/tablas/tabla_objetos_3d.h"
#include "app/commands/tablas/tabla_mdt_rejilla.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/core/entities/puntos.h"
#include "app/core/servicios/reinicio.h"

namespace vlm::ordenes {

void Instala_Motor_Ordenes() {
    Pon_Despachador(Despacha_Orden);
    auto& so = servicio_ordenes();
    so.Orden_Actual = [] { return interaccion().Orden_Actual; };
    so.Orden_Nombre_Vacia = [] { interaccion().Orden_Actual.clear(); };
    so.Anula_Interaccion = Anula_Interaccion;
    // Layer counts gone stale: the view's next mouse step refreshes the panel.
    servicio_ventana().Capas_Recuento = [] { interaccion().Capas_Pendiente = true; };
    auto& c = servicios_caja();
    if (!c.Pantalla_X) c.Pantalla_X = [](double x) { return vlm::Pantalla_X(x); };
    if (!c.Pantalla_Y) c.Pantalla_Y = [](double y) { return vlm::Pantalla_Y(y); };
    c.draw_MouseMove = Raton_Mueve;
    c.draw_MouseUp = Raton_Arriba;
    if (!c.Orden_Anula) c.Orden_Anula = [](std::int16_t k) { ::Orden_Anula(k); };
    if (!c.Informacion_Oculta) c.Informacion_Oculta = [] {
        if (auto& f = fachada().Informacion_Oculta) f();
    };
    Registra_Ramas_Teclas();
    Instala_Ordenes_Puntos();
    Instala_Ordenes_Capas();
    Instala_Ordenes_Polilineas();
    Instala_Construccion_Polilineas();
    Instala_Previas();
    Instala_Ordenes_Ficheros();
    Instala_Ordenes_Vista();
    Instala_Ordenes_Textos();
    Instala_Ordenes_Paneles();
    Instala_Ordenes_Vista3D();
    Instala_Ordenes_Fotos();
    Instala_Ordenes_MDT();
    Instala_Ordenes_Perfiles();
    vlm::perfiles::Instala_Ordenes_Perfiles_Rapidos();
    Instala_Ordenes_Dos_MDT();
    Instala_Ordenes_Guitarra();
    Instala_Ordenes_Regresion();
    Instala_Ordenes_MDT_Calculos();
    Instala_Ordenes_Objetos_3D();
    Instala_Ordenes_MDT_Rejilla();
    Instala_Ordenes_Ayuda();
    Instala_Ordenes_Curvado();
    Instala_Ordenes_Transformaciones();
    Instala_Ordenes_Cotas();
    Instala_Pasos_Textos();
    Instala_Pasos_Paralelas();
    Instala_Pasos_Seleccion();
}

void Motor_Reinicia() {
    Pon_Despachador({});
    Ramas_Reinicia();
    Pasos_Reinicia();
    Interaccion_Reinicia();
    Construccion_Reinicia();
    Extremos_Reinicia();
    vlm::perfiles::Perfiles_Rapidos_Reinicia();
    Barra_Polilinea_Reinicia();
    Menu_Scroll_Marca(false);
    marcos().clear();
    auto& so = servicio_ordenes();
    so.Orden_Actual = nullptr;
    so.Orden_Nombre_Vacia = nullptr;
    so.Anula_Interaccion = nullptr;
    so.Anula_Pasos.erase("fotos");
    auto& c = servicios_caja();
    c.draw_MouseMove = nullptr;
    c.draw_MouseUp = nullptr;
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Motor_Reinicia);
}  // namespace

}  // namespace vlm::ordenes
