#include "app/project/ordenes_fichero.h"

#include <vector>
#include <algorithm>
#include <cstring>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/model/clases.h"
#include "app/core/model/arbol.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/importa.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/limpieza.h"
#include "app/core/model/estado.h"
#include "app/core/model/recientes.h"
#include "app/core/servicios/retencion_mensajes.h"
#include "app/project/deshacer.h"
#include "app/project/autoguardado.h"
#include "app/project/fichero_vel.h"
#include "app/project/proyecto.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/hilos.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"
#include "types/huella.h"
#include "types/persist.h"

namespace {

constexpr int kCritico_SiNoCancelar = 16 + 3;
constexpr int kInformacion = 64;
constexpr int kCritico = 16;
constexpr int kSi = 6, kCancelar = 2;


int MsgBox(const std::string& texto, int estilo, const std::string& titulo) {
    return vlm::platform::dialogos().MsgBox(texto, estilo, titulo);
}

// Busy state for the length of a scope, ended on every way out.
class Ocupado {
public:
    explicit Ocupado(const std::string& rotulo) {
        if (vlm::servicio_proceso().Inicia) vlm::servicio_proceso().Inicia(rotulo, 0);
    }
    ~Ocupado() {
        if (vlm::servicio_proceso().Finaliza) vlm::servicio_proceso().Finaliza();
    }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;
};

// The read state of a file operation, likewise.
class En_Lectura {
public:
    En_Lectura() {
        if (vlm::servicio_proceso().Lectura) vlm::servicio_proceso().Lectura(true);
    }
    ~En_Lectura() { termina(); }
    void termina() {
        if (activo_ && vlm::servicio_proceso().Lectura) vlm::servicio_proceso().Lectura(false);
        activo_ = false;
    }
    En_Lectura(const En_Lectura&) = delete;
    En_Lectura& operator=(const En_Lectura&) = delete;

private:
    bool activo_ = true;
};

void progreso(int min, int max, int valor) {
    if (vlm::servicio_proceso().Progreso) vlm::servicio_proceso().Progreso(min, max, valor, true);
}
void eventos() {
    if (vlm::servicio_proceso().Atiende_Mensajes) vlm::servicio_proceso().Atiende_Mensajes();
}
void arbol() { Arbol_de_Trabajo(); }
void redibuja() {
    if (vlm::servicio_vista().Dibuja_Entidades) vlm::servicio_vista().Dibuja_Entidades();
}

std::string mayusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void guarda_carpeta_vel(const std::string& valor) {
    R_Grabar_un_dato_en_Win("Velmora", "VEL", "Directorio y Nombre", valor);
}

// The folder the file dialogs of the libraries start in.
void carpeta_dialogos(const std::string& valor) {
    try {
        vlm::platform::settings_save("Velmora", "Velmora_Carpeta", "Directorio y Nombre", valor);
    } catch (...) {
    }
}

std::string carpeta_de(const std::string& ruta) { return S_Extrae_Ruta_de_Nombre(ruta); }

// An absolute path in any of the forms the system knows.
bool ruta_absoluta(const std::string& r) {
    return (r.size() >= 2 && r[0] == '\\' && r[1] == '\\') || (r.size() >= 2 && r[1] == ':') ||
           (!r.empty() && r[0] == '/');
}

std::optional<std::size_t> huella_guardada;

// The fingerprint of a store as it stands. The view (where the drawing is
// looked at, its scale, the drawing area's size) is no work: a zoom, a pan
// or a resized window is no change to save, so it is hashed neutral. Only
// reads the store: it may run beside another reader, such as the save.
std::size_t huella_de(const u_Velmora2& almacen) {
    // Hashed as the encoder pours it out: the whole encoding of a
    // survey-sized project is never held to be hashed.
    thread_local std::string bufer;
    vlm::Huella h;
    vlm::Vierte_Trabajo_Vel(almacen, bufer, [&h](std::string_view trozo) { h.mete(trozo); });
    return static_cast<std::size_t>(h.fin());
}

std::size_t huella_actual() {
    Haz_Dibujo_Actual();
    return huella_de(Dibujos);
}

// The saved mark of the store as it stands, taken on a worker while this
// thread draws (which only reads the store). The events the drawing lets
// through wait until the worker is done (the pump is held): one handled
// meanwhile (a key, a menu command, a close) could change the store under
// the worker or ask about unsaved work against the mark of the project this
// one replaced. Once taken, the mark is set before the first of them is
// handled.
class Marca_Mientras_Dibuja {
public:
    Marca_Mientras_Dibuja() {
        try {
            hilo_.emplace(1, [this](int) { huella_ = huella_de(Dibujos); });
        } catch (...) {
            return;  // no worker: taken at the end, on this thread
        }
        retencion_.emplace([this] {
            if (!hilo_->espera(0)) return false;
            marca();
            return true;
        });
    }
    ~Marca_Mientras_Dibuja() {
        retencion_.reset();
        marca();
    }
    Marca_Mientras_Dibuja(const Marca_Mientras_Dibuja&) = delete;
    Marca_Mientras_Dibuja& operator=(const Marca_Mientras_Dibuja&) = delete;

private:
    void marca() noexcept {
        if (marcada_) return;
        marcada_ = true;
        try {
            if (hilo_) hilo_->termina();
            else huella_ = huella_de(Dibujos);
            huella_guardada = huella_;
        } catch (...) {
            huella_guardada.reset();
        }
    }
    std::optional<vlm::Hilos_de_Trabajo> hilo_;
    std::size_t huella_ = 0;
    bool marcada_ = false;
    std::optional<vlm::Retencion_Mensajes> retencion_;
};

// A file the user picked that cannot be read or decoded: the file is the
// cause, not the program, and the open project stays as it was.
// `motivo`, when the system gave one, says what it found.
void Avisa_Fichero_Dañado(const std::string& ruta, const std::string& causa, const std::string& titulo,
                          const std::string& motivo = {}) {
    MsgBox("Fichero no valido  >> " + ruta + "\r\n\r\nEl fichero " + causa +
               ": está dañado, incompleto o no es un fichero de Velmora." +
               (motivo.empty() ? std::string() : " Motivo: " + motivo + ".") + " El proyecto abierto no ha cambiado.",
           kCritico, titulo);
}

// The body of a work file decoded, or nullopt after telling the user that
// the file is damaged.
std::optional<vlm::Contenido_Vel> decodifica_o_avisa(const std::string& ruta, std::string_view bytes,
                                                     const std::string& titulo) {
    try {
        return vlm::Decodifica_Fichero_Vel(bytes);
    } catch (const std::exception&) {
        Avisa_Fichero_Dañado(ruta, "no se puede descifrar", titulo);
        return std::nullopt;
    }
}

// Reads a work file into memory; nullopt when it is empty or not a work
// file, after telling the user with the given title.
std::optional<vlm::Fichero_Leido> lee_y_examina(const std::string& ruta, const std::string& titulo_no_valido) {
    vlm::Limpia_Temporales(ruta);  // what killed saves of this file left beside it
    std::optional<vlm::Fichero_Leido> bytes;
    try {
        bytes.emplace(ruta);
    } catch (const vlm::ErrorFichero& e) {
        Avisa_Fichero_Dañado(ruta, "no se puede leer", titulo_no_valido,
                             e.error() ? vlm::Razon_Sistema(e.error()) : std::string());
        return std::nullopt;
    } catch (const std::exception&) {
        Avisa_Fichero_Dañado(ruta, "no se puede leer", titulo_no_valido);
        return std::nullopt;
    }
    std::string cabecera;
    switch (vlm::Examina_Cabecera_Vel(bytes->bytes(), &cabecera)) {
    case vlm::Rechazo_Vel::Vacio:
        MsgBox("Fichero vacío ", kInformacion, "Velmora ");
        return std::nullopt;
    case vlm::Rechazo_Vel::Cabecera:
        MsgBox("Fichero no valido  >> " + cabecera, kCritico, titulo_no_valido);
        return std::nullopt;
    case vlm::Rechazo_Vel::Ninguno:
        break;
    }
    return bytes;
}

void inicia_proyecto_nuevo() { M_inicia_fichero(); }

// What an opened file replaces: the old store and the entity arrays of the
// drawing it lent. Giving a survey's arrays back to the system takes a
// tenth of a second and more, so a worker does it while the open goes on;
// nothing refers to them any more.
struct Proyecto_Reemplazado {
    u_Velmora2 almacen;
    u_Puntos Pt;
    u_Triangulos Tr;
    u_Conexiones Cn;
    u_Texto TeX;
};

// Takes the open project out of the store and the current drawing, to be
// freed by `hilo` (joined at the latest when it is destroyed). Freed here
// when no worker can be had.
void retira_proyecto(std::optional<vlm::Hilos_de_Trabajo>& hilo) {
    auto& d = Dibujo_Actual;
    auto viejo = std::make_unique<Proyecto_Reemplazado>();
    viejo->almacen = std::exchange(Dibujos, u_Velmora2{});
    viejo->Pt = std::exchange(d.Pt, u_Puntos{});
    viejo->Tr = std::exchange(d.Tr, u_Triangulos{});
    viejo->Cn = std::exchange(d.Cn, u_Conexiones{});
    viejo->TeX = std::exchange(d.TeX, u_Texto{});
    // Its triangle colour outlives the drawing, as a clearing leaves it.
    d.Tr.TriCol = viejo->Tr.TriCol;
    try {
        hilo.emplace(1, [p = viejo.get()](int) { delete p; });
        viejo.release();
    } catch (...) {
    }
}

// The empty drawing of a new project: one layer "Puntos", on, in the
// palette's yellow, and nothing else.
void prepara_dibujo_vacio() {
    if (vlm::servicio_ordenes().Inicia_Fichero_Vacio) {
        vlm::servicio_ordenes().Inicia_Fichero_Vacio(false);
        return;
    }
    auto& d = Dibujo_Actual;
    d.Cp.Capas.ReDim(1);
    d.Cp.Capas[1] = udt_capa{"Puntos", VTrue, 0x00FFFF, 0, 0.0f};
    d.Cp.nocap = 1;
    d.Capa_Actual = 1;
    d.Pref.ON = 0;
    Borra_Curvado();
    Borra_MDT();
    arbol();
    redibuja();
}

// A new project, empty, as its first command will find it: repaired before
// the saved mark, as an opened file is, so the next command's repairs change
// nothing and opening a file next asks to save nothing.
void empieza_proyecto_vacio() {
    Borra_Todo();
    inicia_proyecto_nuevo();
    prepara_dibujo_vacio();
    Limpia_Dibujo();
    Deshacer(-1);
    vlm::Proyecto_Marca_Guardado();
}

}  // namespace

namespace vlm {

bool Proyecto_Con_Cambios() {
    if (!huella_guardada) {
        return Dibujo_Actual.Pt.nPtos > 0 || Dibujo_Actual.TeX.NoTex > 0 || Dibujo_Actual.Cn.NoPoli > 0 ||
               (Dibujos.N > 1 && !(Dibujos.N == 2 && Dibujos.D.UBound() >= 2 && Dibujos.D[2].CLASE == "DATOS1"));
    }
    try {
        return huella_actual() != *huella_guardada;
    } catch (...) {
        return true;
    }
}

void Proyecto_Marca_Guardado() {
    try {
        huella_guardada = huella_actual();
    } catch (...) {
        huella_guardada.reset();
    }
}

void Proyecto_Sin_Guardar() { huella_guardada = 0; }

bool Pregunta_Guardar(const std::string& titulo, const std::string& texto) {
    return Pregunta_Guardar_Con(titulo, texto, false);
}

bool Pregunta_Guardar_Con(const std::string& titulo, const std::string& texto, bool usar_ruta) {
    if (!Proyecto_Con_Cambios()) return true;
    const int r = MsgBox(texto, kCritico_SiNoCancelar, titulo);
    if (r == kCancelar) return false;
    if (r == kSi) return Guarda_Velmora(usar_ruta);
    return true;
}

}  // namespace vlm

bool Guarda_Velmora(bool usar_ruta) {
    std::string paso;
    {
        try {
            const std::string del_titulo = vlm::Ruta_del_Titulo();
            std::string candidata = vlm::En_Carpeta_Programa(del_titulo) ? std::string() : del_titulo;
            const bool de_titulo = !candidata.empty();
            if (candidata.empty()) {
                candidata = R_Lee_un_dato_en_Win("Velmora", "VEL", "Directorio y Nombre", vlm::Carpeta_del_Programa());
                carpeta_dialogos(candidata);
                paso = "1-" + candidata;
            }
            std::string ruta;
            if (de_titulo && Existe_Fichero(candidata) && del_titulo.size() > 4 && usar_ruta) {
                ruta = candidata;
            } else {
                paso = "1a";
                c_Dialog dlg;
                dlg.Aplicac = "Velmora";
                dlg.titulo = "Guardar dibujo Velmora:";
                dlg.FiltroNombre = "Velmora (*.vel)|*.vel";
                dlg.FiltroIndex = 0;
                dlg.Nonbredefecto = candidata;
                paso = "1b";
                ruta = dlg.Fich_NonbreRuta_a_Grabar();
                if (ruta.empty()) return false;
                if (mayusculas(ruta).find(".VEL") == std::string::npos) ruta += ".Vel";
            }
            paso = "2";
            // The file keeps the model's triangles in their order, not in the
            // 3D view's painting order.
            if (auto& f = vlm::servicio_vista().En3D_Orden_Del_Modelo) f();
            if (ruta.empty() || !Velmora_Haz()) return false;
            Ocupado ocupado("Guardando fichero de Velmora");
            progreso(0, 100, 30);
            eventos();
            paso = "3-" + ruta;
            // Written before the title and the recent files change: a save
            // that fails leaves the project exactly as it was. The
            // fingerprint of what is written is taken beside it on a worker
            // (both only read the store, and the write mostly waits for the
            // disk), so the project is not encoded once more after it.
            std::optional<std::size_t> huella;
            {
                std::size_t h = 0;
                vlm::Hilos_de_Trabajo hilo(1, [&h](int) { h = huella_de(Dibujos); });
                vlm::Escribe_Fichero_Vel(ruta, Dibujos);
                try {
                    hilo.termina();
                    huella = h;
                } catch (...) {
                }
            }
            vlm::Pon_Titulo(" : ", ruta);
            Ficheros_Registra(ruta);
            progreso(0, 100, 100);
            Estado_Proyecto.Carpeta_Trabajo = carpeta_de(ruta);
            paso = "4";
            guarda_carpeta_vel(ruta);
            huella_guardada = huella;
            vlm::Autoguardado_Guardado(ruta);
            return true;
        } catch (...) {
            vlm::detail::informa_seguro(vlm::informe_errores, "Guarda Velmora " + paso + " - Error nº ",
                                        std::current_exception());
            return false;
        }
    }
}

void Carga_Velmora(const std::string& ruta_dada, bool sin_dibujar) {
    if (ruta_dada.empty() || !Existe_Fichero(ruta_dada)) return;
    // The caption, the recent files and the work folder keep the absolute
    // path: a relative one would name another file once the folder changes.
    const std::string ruta = vlm::Ruta_Absoluta(ruta_dada);
    auto& e = Estado_Proyecto;
    Ocupado ocupado("Abriendo fichero de Velmora");
    std::optional<vlm::Hilos_de_Trabajo> liberacion;  // ends after every other step of the open
    try {
        progreso(0, 100, 10);
        auto bytes = lee_y_examina(ruta, "Cargar Velmora:");
        if (!bytes) return;
        En_Lectura lectura;
        progreso(0, 100, 30);
        eventos();
        // Decoded apart: the open project is replaced only by a whole body.
        auto descifrado = decodifica_o_avisa(ruta, bytes->bytes(), "Cargar Velmora:");
        if (!descifrado) return;
        vlm::Contenido_Vel c = std::move(*descifrado);
        // A survey's bytes take milliseconds to give back: a kept thread
        // does it while the open goes on (here when it cannot).
        try {
            vlm::suelta_aparte(std::make_shared<const vlm::Fichero_Leido>(std::move(*bytes)));
        } catch (...) {
        }
        bytes.reset();
        progreso(0, 100, 80);
        // The 3D view's painting order was taken on the triangles this
        // project replaces: it names nothing of the one opened.
        if (auto& f = vlm::servicio_vista().En3D_Orden_Olvida) f();
        Ficheros_Registra(ruta);
        if (!sin_dibujar) {
            if (vlm::servicio_vista().Oculta_Perfil) vlm::servicio_vista().Oculta_Perfil();
            Deshacer(-1);
        }
        e.Cargando_Dibujo = true;
        struct Fin_Carga {
            ~Fin_Carga() { Estado_Proyecto.Cargando_Dibujo = false; }
        } fin_carga;
        switch (c.version) {
        case vlm::Version_Vel::V120:
            Dibujo_Antiguo = std::move(c.antiguo);
            Velmora_Lee();
            inicia_proyecto_nuevo();
            Velmora_Haz();
            // An old file becomes a new project, with its data record.
            Busca_Datos1("");
            break;
        case vlm::Version_Vel::V600: {
            retira_proyecto(liberacion);
            Dibujos = std::move(c.almacen);
            // A store whose counts disagree with its records is brought into
            // range, never dropped.
            if (Dibujos.N > Dibujos.D.UBound()) Dibujos.N = std::max(0, Dibujos.D.UBound());
            if (Dibujos.N < 1) {
                Dibujos.D.ReDimPreserve(1);
                Dibujos.N = 1;
                if (Dibujos.D[1].CLASE.empty()) Dibujos.D[1].CLASE = "PLANTA";
            }
            if (Dibujos.a < 1 || Dibujos.a > Dibujos.N) vlm::Pon_Indice(1, vlm::Cambio::Sigue);
            Velmora_Lee1(false);
            vlm::Pon_Titulo(": ", ruta);
            break;
        }
        case vlm::Version_Vel::V700:
            throw vlm::VbError(0, "");
        }
        // The drawing as the first command will find it, before it is shown:
        // the first undo level and the saved mark then hold no repair for it
        // to make, so a command that changes nothing leaves the project
        // unchanged.
        Limpia_Dibujo();
        arbol();
        progreso(0, 100, 100);
        lectura.termina();
        e.Obra_Lineal_Visible = true;
        e.Obra_Actual = 1;
        Eje_Actual = 0;  // no axis chosen yet in the opened work: axis 1, as above
        Halla_Datos1();
        Dibujos.D[0] = u_Velmora1{};
        e.Carpeta_Trabajo = carpeta_de(ruta);
        // The store now stands as it is saved: its fingerprint (the saved
        // mark) is taken while the first picture is drawn. The undo levels
        // below store the drawing once more, so they wait for it.
        Haz_Dibujo_Actual();
        {
            Marca_Mientras_Dibuja marca;
            if (!sin_dibujar) redibuja();
        }
        Deshacer(-1);
        Deshacer(0);
        Deshacer(0);
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Carga Velmora en  - Error nº ", std::current_exception());
    }
}

void Leer_Velmora() {
    std::string paso;
    try {
        if (!vlm::Pregunta_Guardar_Con("Abrir fichero de Velmora:", "¿Quieres guardar los cambios?", true)) return;
        auto& e = Estado_Proyecto;
        e.Sin_Redibujar = false;
        carpeta_dialogos(R_Lee_un_dato_en_Win("Velmora", "VEL", "Directorio y Nombre", vlm::Carpeta_del_Programa()));
        std::string defecto = vlm::Ruta_del_Titulo();
        if (defecto.size() < 4 || defecto[defecto.size() - 4] != '.') defecto += ".vel";
        if ((!defecto.empty() && (defecto.back() == '\\' || defecto.back() == '/')) ||
            S_Extrae_Ruta_de_Nombre(defecto).empty() || !Existe_Fichero(defecto))
            defecto.clear();
        c_Dialog dlg;
        dlg.Aplicac = "Velmora";
        dlg.titulo = "Abrir dibujo Velmora:";
        dlg.FiltroNombre = "Velmora (*.vel)|*.vel";
        dlg.FiltroIndex = 0;
        dlg.Nonbredefecto = defecto;
        const std::string ruta = dlg.Fich_NonbreRuta_a_Leer();
        if (ruta.empty() || !Existe_Fichero(ruta) || !ruta_absoluta(ruta)) return;
        e.Carpeta_Trabajo = carpeta_de(ruta);
        e.Obra_Lineal_Visible = true;
        Carga_Velmora(ruta, false);
        guarda_carpeta_vel(carpeta_de(ruta));
        const auto& cn = Dibujo_Actual.Cn;
        for (std::int32_t i = 1; i <= cn.NoPoli && i <= cn.Cn.UBound(); ++i) {
            const auto& p = cn.Cn[static_cast<std::size_t>(i)];
            if (p.Ver.UBound() < 0) continue;
            const std::int32_t tipo = p.Ver[0];
            const bool activa = p.Capa >= 0 && p.Capa <= Dibujo_Actual.Cp.Capas.UBound() &&
                                es_cierto(Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(p.Capa)].activa);
            if ((tipo == -3000 - e.Obra_Actual || tipo == -4001) && activa) {
                redibuja();
                break;
            }
        }
    } catch (...) {
        if (vlm::servicio_proceso().Lectura) vlm::servicio_proceso().Lectura(false);
        vlm::detail::informa_seguro(vlm::informe_errores, "Leer Velmora  - Error nº ", std::current_exception());
    }
}

void Leer_ultimo_fichero(std::int16_t Num1) {
    vlm::Atrapa("Leer_ultimo_fichero - Error nº ", [&] {
        if (!vlm::Pregunta_Guardar_Con("Cerrar Velmora:", "¿Quieres guardar los cambios?", false)) return;
        const std::string ruta =
            R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad " + std::to_string(Num1), "");
        Carga_Velmora(ruta, false);
        if (!ruta.empty() && Existe_Fichero(ruta)) Ficheros_Registra(ruta);
    }, vlm::informe_errores);
}

std::string Propiedades_Importar_Velmora() {
    return vlm::Atrapa("Propiedades_Importar_Velmora - Error nº ", std::string(), [] {
        c_Prop1 p;
        p.Caption = "Importar de Velmora (Vel):";
        const std::int32_t f = p.Add(p3_ListaPs, "Elige Elemento");
        p.AddItem(f, "1 - Un Dibujo");
        p.AddItem(f, "2 - Una Carpeta");
        p.AddItem(f, "3 - Todo (Dibujos y Docum.)");
        p.DefaultItem(f, 1);
        p.Show();
        if (p.A_Anular || !p.Cambios) return std::string();
        const auto k = static_cast<std::int32_t>(S_Val(vlm::texto_de_variante(p.PropertyGet(f))));
        return std::string(k == 1 ? "D" : k == 2 ? "C" : k == 3 ? "T" : "");
    }, vlm::informe_errores);
}

void Añade_Velmora_Leer(const std::string& letra) {
    if (letra.empty()) return;
    try {
        c_Dialog dlg;
        dlg.Aplicac = "Velmora";
        dlg.titulo = letra == "D"   ? "Importar un Dibujo Velmora:"
                     : letra == "C" ? "Importar Carpeta de Dibujos Velmora:"
                                    : "Importar Dibujos Velmora:";
        dlg.FiltroNombre = "Velmora (*.vel)|*.vel";
        dlg.FiltroIndex = 0;
        std::string ruta = dlg.Fich_NonbreRuta_a_Leer();
        if (ruta.empty() || !Existe_Fichero(ruta)) return;
        Velmora_Haz();
        // The chooser reads the other file, appends what the user picks and
        // then answers "Ok" in place of the path.
        Añade_Velmora_Sel(ruta, letra, false);
        const bool añadido = ruta == "Ok";
        Velmora_Lee1(false);
        if (añadido) {
            arbol();
            redibuja();
        }
    } catch (...) {
        if (vlm::servicio_proceso().Lectura) vlm::servicio_proceso().Lectura(false);
        vlm::detail::informa_seguro(vlm::informe_errores, "Añade Velmora Leer - Error nº ", std::current_exception());
    }
}

void Añade_Velmora_Todo(const std::string& Fichero1, bool NoPintes) {
    auto& e = Estado_Proyecto;
    try {
        // Its callers pass a path of their own (a sheet format): a missing
        // file is their fault to report, as opening it would.
        if (!Existe_Fichero(Fichero1)) throw vlm::VbError(53, "File not found");
        auto bytes = lee_y_examina(Fichero1, "Velmora 1.2.120");
        if (!bytes) return;
        En_Lectura lectura;
        progreso(0, 10, 3);
        if (auto& f = vlm::servicio_ventana().Etiqueta) f(0, "Abriendo dibujo Velmora ...");
        // The other file is decoded before anything of this project changes.
        auto descifrado = decodifica_o_avisa(Fichero1, bytes->bytes(), "Velmora 1.2.120");
        if (!descifrado) return;
        vlm::Contenido_Vel c = std::move(*descifrado);
        bytes.reset();
        if (c.version == vlm::Version_Vel::V700) {
            MsgBox("No es un fichero de Velmora valido", kCritico, "Error:" + std::string(vlm::kCabecera_Vel_700));
            return;
        }
        auto& S = Dibujos;
        if (S.N == 1) {
            std::string nombre = S_Extrae_Nomb_sin_Ext(vlm::Ruta_del_Titulo());
            if (nombre.empty()) nombre = Dibujo_Recibido.Nombre;
            S.D.ReDim(1);
            vlm::Pon_Indice(1, vlm::Cambio::Sigue);
            S.D[1].CLASE = "PLANTA";
            S.D[1].Nombre = nombre;
            Haz_Dibujo_Actual();
        }
        progreso(0, 10, 7);
        if (vlm::servicio_vista().Oculta_Perfil) vlm::servicio_vista().Oculta_Perfil();
        Deshacer(-1);
        e.Cargando_Dibujo = true;
        struct Fin_Carga {
            ~Fin_Carga() { Estado_Proyecto.Cargando_Dibujo = false; }
        } fin_carga;
        if (c.version == vlm::Version_Vel::V600) {
            auto& otro = c.almacen;
            // The current drawing goes back into its record before another
            // record is made current, so none of its edits are lost.
            Haz_Dibujo_Actual();
            std::int32_t n = S.N;
            for (std::int32_t i = 1; i <= otro.N && i <= otro.D.UBound(); ++i)
                if (otro.D[static_cast<std::size_t>(i)].CLASE != "DATOS1") ++n;
            const std::int32_t primero = S.N + 1;
            S.D.ReDimPreserve(n);
            std::int32_t k = primero;
            for (std::int32_t i = 1; i <= otro.N && i <= otro.D.UBound(); ++i) {
                auto& d = otro.D[static_cast<std::size_t>(i)];
                if (d.CLASE == "DATOS1") continue;
                S.D[static_cast<std::size_t>(k++)] = std::move(d);
            }
            S.N = n;
            if (NoPintes) return;
            vlm::Pon_Indice(std::min(S.a + 1, S.N), vlm::Cambio::Guardado);
            Velmora_Lee1(false);
        } else {
            Haz_Dibujo_Actual();
            Dibujo_Antiguo = std::move(c.antiguo);
            Velmora_Lee();
            S.N = std::max(S.N, S.D.UBound()) + 1;
            S.D.ReDimPreserve(S.N);
            vlm::Pon_Indice(S.N, vlm::Cambio::Sigue);
            Velmora_Haz();
            S.D[static_cast<std::size_t>(S.N)].CLASE.clear();
            S.D[static_cast<std::size_t>(S.N)].Nombre = S_Extrae_Nomb_sin_Ext(Fichero1);
        }
        progreso(0, 10, 10);
        lectura.termina();
        Velmora_Haz();
        vlm::Pon_Indice(S.N, vlm::Cambio::Guardado);
        Velmora_Lee1(false);
        e.Cargando_Dibujo = false;
        if (vlm::servicio_vista().Dibuja_Entidades) vlm::servicio_vista().Dibuja_Entidades();
        arbol();
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Añade_Velmora_Todo - Error nº ", std::current_exception());
    }
}

void Propiedades_Exportat_Velmora(const std::string& clase, const std::string& nombre_dibujo, std::string& nombre,
                                  std::int32_t& galeria) {
    nombre.clear();
    vlm::Atrapa("Propiedades_Exportat_Velmora - Error nº ", [&] {
        c_Prop1 p;
        p.Caption = "Exportar Dibujo de " + clase + " (*.VEL):";
        const bool seccion = clase == "SECCION";
        p.Add(p0_Texto__, "Nombre del fichero", nombre_dibujo + (seccion ? " de usuario" : ""));
        if (seccion) {
            p.Caption = "Exportar Dibujo de Typical Cross-Section (*.VEL) :";
            p.Add(p4_SiNo_10, "Guardar en la Galería", std::int32_t{1});
        }
        p.A_GrandeS(true);
        p.Show();
        if (p.A_Anular) return;
        nombre = vlm::texto_de_variante(p.PropertyGet(1));
        if (seccion) galeria = static_cast<std::int32_t>(S_Val(vlm::texto_de_variante(p.PropertyGet(2))));
    }, vlm::informe_errores);
}

namespace vlm {
// The typical-section gallery the user adds to: the program folder is
// read-only once installed, so exported sections go to the per-user data
// folder (the shipped ones stay in the program folder's "Secciones Tipo").
std::string Carpeta_Galeria_Usuario() { return Carpeta_Datos_Usuario() + "/Secciones Tipo"; }
}  // namespace vlm

void Dib_Exportar() {
    std::string paso = "1";
    try {
        Haz_Dibujo_Actual();
        auto& S = Dibujos;
        if (S.a < 1 || S.a > S.D.UBound()) return;
        std::string clase = S.D[static_cast<std::size_t>(S.a)].CLASE;
        paso = "2";
        std::string nombre;
        std::int32_t galeria = 0;
        Propiedades_Exportat_Velmora(clase, S.D[static_cast<std::size_t>(S.a)].Nombre, nombre, galeria);
        paso = "3";
        if (nombre.empty()) return;
        if (clase == "SECCION" && galeria == 0) clase = "SECCION1";
        u_Velmora2 local;
        local.N = 1;
        local.a = 1;
        local.D.ReDim(1);
        std::string ruta;
        if (clase == "SECCION") {
            const std::string carpeta = vlm::Carpeta_Galeria_Usuario();
            paso = "4 - " + carpeta;
            std::error_code ec;
            std::filesystem::create_directories(carpeta, ec);
            ruta = carpeta + "/_" + nombre + ".vel";
            if (Existe_Fichero(ruta)) {
                const int r = MsgBox("El nombre elegido ya exite en la galería y se perderán sus datos.\n"
                                     "¿Quieres continuar?",
                                     kInformacion + 3, "Exportar dibujo a la galería");
                if (r != kSi) return;
            }
            paso = "5 - " + ruta;
        } else if (clase == "PLANTA" || clase == "LONGITUDINAL" || clase == "PERFIL" || clase == "BLOQUE" ||
                   clase == "SECCION1") {
            c_Dialog dlg;
            dlg.Aplicac = "Velmora";
            dlg.titulo = "Exportar " + clase;
            dlg.FiltroNombre = "Velmora VEL|*.vel";
            dlg.FiltroIndex = 0;
            dlg.Nonbredefecto = nombre;
            dlg.Extension = ".vel";
            ruta = dlg.Fich_NonbreRuta_a_Grabar();
            if (ruta.empty()) return;
        } else {
            return;
        }
        local.D[1] = S.D[static_cast<std::size_t>(S.a)];
        paso = "6 - " + ruta;
        vlm::Escribe_Fichero_Vel(ruta, local);
        if (clase == "SECCION")
            MsgBox("Typical Cross-Section guardada en la galería", kInformacion, "Exportar Typical Cross-Section");
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Dib_Exportar en " + paso + " - Error nº ",
                                    std::current_exception());
    }
}

void Nuevo_FF() {
    vlm::Atrapa("Nuevo_FF  - Error nº ", [] {
        empieza_proyecto_vacio();
    }, vlm::informe_errores);
}

void Nuevo_fichero(bool& flag) {
    vlm::Atrapa("Nuevo_fichero  - Error nº ", [&] {
        const std::string texto = flag ? "Si quieres seguir se perderan los datos actuales.\n ¿Quieres guardar los datos?"
                                       : "¿Quieres guardar los cambios?";
        if (!vlm::Pregunta_Guardar_Con("Fichero nuevo:", texto, false)) {
            flag = true;
            return;
        }
        flag = false;
        empieza_proyecto_vacio();
    }, vlm::informe_errores);
}
