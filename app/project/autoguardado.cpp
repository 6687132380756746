#include "app/project/autoguardado.h"

#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model/recientes.h"
#include "app/project/fichero_vel.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"
#include "types/persist.h"

namespace fs = std::filesystem;

namespace {


std::string recuperado;  // the copy taken back at start-up, kept until a clean close


// Drawing kinds whose OT is a document text, not a flag.
bool es_documento(const u_Velmora1& d) { return d.CLASE == "OTROS" || d.CLASE == "DOCUMENTO"; }

// A copy's instance is still running: its copy is not an orphan.
bool instancia_viva(const std::string& nombre) {
    const std::string pre = "Bak-", suf = ".vel";
    if (nombre.size() <= pre.size() + suf.size() || nombre.rfind(pre, 0) != 0) return false;
    try {
        const long pid = std::stol(nombre.substr(pre.size(), nombre.size() - pre.size() - suf.size()));
        return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
    } catch (...) {
        return false;
    }
}

}  // namespace

namespace vlm {

namespace {
// The copies of earlier runs whose instance no longer runs.
std::vector<fs::path> copias_huerfanas() {
    std::error_code ec;
    const fs::path propio = Ruta_Autoguardado();
    std::vector<fs::path> r;
    for (const auto& e : fs::directory_iterator(Carpeta_Datos_Usuario(), ec)) {
        const std::string n = e.path().filename().string();
        const bool copia = n == "Bak.vel" || (n.rfind("Bak-", 0) == 0 && e.path().extension() == ".vel");
        if (copia && e.path() != propio && !instancia_viva(n)) r.push_back(e.path());
    }
    return r;
}
}  // namespace

std::string Autoguardado_Huerfano() {
    std::error_code ec;
    fs::path mejor;
    fs::file_time_type t_mejor{};
    for (const fs::path& p : copias_huerfanas()) {
        const auto t = fs::last_write_time(p, ec);
        if (mejor.empty() || t > t_mejor) {
            mejor = p;
            t_mejor = t;
        }
    }
    return mejor.string();
}

void Autoguardado_Quita_Huerfanos(const std::string& salvo) {
    std::error_code ec;
    for (const fs::path& p : copias_huerfanas())
        if (p != fs::path(salvo)) fs::remove(p, ec);
}

void Autoguardado_Guardado(const std::string& ruta) {
    // The file just written is the project as last worked on: a copy taken
    // before it (this run's or the recovered one) would bring back older
    // work under an older name.
    Autoguardado_Cierre();
    R_Grabar_un_dato_en_Win("Velmora", "Autoguadado", "Ruta", ruta);
}

void Autoguardado_Cierre() {
    std::error_code ec;
    fs::remove(Ruta_Autoguardado(), ec);
    if (!recuperado.empty()) fs::remove(recuperado, ec);
    recuperado.clear();
}

}  // namespace vlm

void timerAutoG_Timer() {
    vlm::Atrapa("timerAutoG_Timer - Error nº ", [] {
        auto& e = Estado_Proyecto;
        if (e.Contador_Redibujos == e.Redibujos_Guardados || e.Autoguardado_Pendiente) return;
        if (e.Minutos_Contados == INT16_MAX) throw vlm::VbError(6, "Overflow");
        ++e.Minutos_Contados;
        if (e.Minutos_Contados >= e.Minutos_Autoguardado) {
            e.Minutos_Contados = 0;
            e.Autoguardado_Pendiente = true;
            e.Redibujos_Guardados = e.Contador_Redibujos;
        }
    }, vlm::informe_errores);
}

void Guardadolo() {
    auto& e = Estado_Proyecto;
    try {
        if (Banderas.Ocupado || Vista_3D.ON || e.Cargando_Dibujo || e.Autoguardando || e.Autoguardado_Retenido) return;
        if (vlm::servicio_proceso().Pregunta_Ocupado && vlm::servicio_proceso().Pregunta_Ocupado()) return;
        e.Autoguardado_Pendiente = false;
        if (vlm::servicio_proceso().Inicia) vlm::servicio_proceso().Inicia("", 0);
        struct Fin {
            ~Fin() {
                if (vlm::servicio_proceso().Progreso) vlm::servicio_proceso().Progreso(0, 100, 100, false);
                if (vlm::servicio_proceso().Finaliza) vlm::servicio_proceso().Finaliza();
            }
        } fin;
        if (vlm::servicio_proceso().Progreso) vlm::servicio_proceso().Progreso(0, 100, 50, true);
        Autoguardado_Graba();
        if (vlm::servicio_proceso().Atiende_Mensajes) vlm::servicio_proceso().Atiende_Mensajes();
    } catch (...) {
        e.Autoguardado_Pendiente = false;
        vlm::detail::informa_seguro(vlm::informe_errores, "Guardado  - Error nº ", std::current_exception());
    }
}

void Autoguardado_Graba() {
    auto& e = Estado_Proyecto;
    if (Vista_3D.ON) return;
    auto intenta = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    e.Autoguardando = true;
    intenta([&] {
        if (vlm::servicio_ventana().Informa) vlm::servicio_ventana().Informa("Autoguardado cada " + std::to_string(e.Minutos_Autoguardado) + " minutos");
        if (vlm::servicio_proceso().Atiende_Mensajes) vlm::servicio_proceso().Atiende_Mensajes();
    });
    bool seguir = true;
    intenta([&] {
        Velmora_Haz();
        if (Dibujos.D.UBound() < 1) seguir = false;
    });
    if (seguir) {
        intenta([&] {
            if (vlm::Caption_Actual().size() < 15) vlm::Pon_Titulo(":   ", "");
        });
        const std::string ruta = vlm::Ruta_del_Titulo();
        intenta([&] {
            if (vlm::Caption_Actual().size() > 15) R_Grabar_un_dato_en_Win("Velmora", "Autoguadado", "Ruta", ruta);
        });
        // The path goes into drawing 1 of the copy only: the live store keeps
        // its own text, and a document drawing keeps its document.
        // Streamed into the copy's temporary file like a save.
        bool escrito = false;
        intenta([&] {
            u_Velmora1& d1 = Dibujos.D[1];
            std::string ot = ruta;
            const bool poner = !es_documento(d1);
            if (poner) std::swap(d1.OT, ot);
            struct Repon {
                u_Velmora1& d;
                std::string& ot;
                bool poner;
                ~Repon() {
                    if (poner) std::swap(d.OT, ot);
                }
            } repon{d1, ot, poner};
            vlm::Escribe_Fichero_Vel(vlm::Ruta_Autoguardado(), Dibujos);
            escrito = true;
        });
        // A copy that cannot be written is told once, not at every interval.
        if (!escrito && !e.Aviso_Autoguardado_Dado) {
            e.Aviso_Autoguardado_Dado = true;
            intenta([&] {
                vlm::platform::dialogos().MsgBox("No se pudo escribir la copia de seguridad en " +
                                                     vlm::Ruta_Autoguardado(),
                                                 48, "Autoguardado");
            });
        }
    }
    e.Autoguardado_Pendiente = false;
    e.Autoguardando = false;
    intenta([&] {
        if (vlm::servicio_ventana().Informa) vlm::servicio_ventana().Informa("");
    });
}

void Autoguardado_Intervalo() {
    auto& e = Estado_Proyecto;
    try {
        int minutos = static_cast<int>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Autoguardado", "Tiempo", "5")));
        if (vlm::servicio_ventana().Autoguardado_Propiedades) vlm::servicio_ventana().Autoguardado_Propiedades(minutos);
        if (minutos != 0) {
            e.Minutos_Autoguardado = static_cast<std::int16_t>(std::max(1, std::min(minutos, 32767)));
            R_Grabar_un_dato_en_Win("Velmora", "Autoguardado", "Tiempo", std::to_string(e.Minutos_Autoguardado));
        } else if (vlm::servicio_ventana().Reloj_Autoguardado_Para) {
            vlm::servicio_ventana().Reloj_Autoguardado_Para();
        }
    } catch (...) {
    }
}

void Leer_Bak() {
    std::string paso;
    try {
        // What autosaves killed while writing left: their temporaries go.
        vlm::Limpia_Temporales_En(vlm::Carpeta_Datos_Usuario());
        const std::string copia = vlm::Autoguardado_Huerfano();
        paso = "0-" + copia;
        if (copia.empty() || !Existe_Fichero(copia)) return;
        const std::string ruta_guardada = R_Lee_un_dato_en_Win("Velmora", "Autoguadado", "Ruta", "");
        const int r = vlm::platform::dialogos().MsgBox(
            "¿Quieres recuperar el último archivo no guardado?\n" + ruta_guardada, 48 + 3,
            "Velmora no se cerró correctamente");
        if (r == 2) return;  // Cancel: the copies stay for a later offer
        // Declined, the newest copy and the older ones of dead instances go.
        if (r != 6) {
            vlm::Autoguardado_Quita_Huerfanos("");
            return;
        }
        // Unsaved work of the running session is offered to be saved first.
        if (!vlm::Pregunta_Guardar("Velmora no se cerró correctamente")) return;
        paso = "1-" + copia;
        Carga_Velmora(copia, true);
        recuperado = copia;
        // Taken: the older copies are of no further use.
        vlm::Autoguardado_Quita_Huerfanos(copia);
        std::string ruta;
        if (Dibujos.D.UBound() >= 1) {
            u_Velmora1& d1 = Dibujos.D[1];
            if (es_documento(d1)) {
                ruta = ruta_guardada;
            } else {
                ruta = vlm::Trim(d1.OT);
                // The path is not drawing content: drawing 1 gets its usual text back.
                d1.OT = "0" + std::string(29, ' ');
                if (Dibujos.a == 1) Dibujo_Actual.Mostrar_Bloques = 0;
            }
        }
        paso = "2-" + ruta;
        if (!ruta.empty() && ruta[0] == '0') {
            const std::string prog = vlm::Carpeta_del_Programa();
            if (!prog.empty()) ruta[0] = prog[0];
        }
        paso = "3-" + ruta;
        vlm::Pon_Titulo(": ", ruta);
        if (!ruta.empty()) Ficheros_Registra(ruta);
        // What came back is not what is saved at that path.
        vlm::Proyecto_Sin_Guardar();
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Leer_Bak en " + paso + " - Error nº ",
                                    std::current_exception());
    }
}

void Aviso_compativilidad() {
    vlm::Atrapa("Aviso_compativilidad - Error nº ", [] {
        if (R_Lee_un_dato_en_Win("Velmora", "Compatibilidad", "Ver", "Si") == "No") return;
        if (vlm::servicio_ventana().Compativilidad) vlm::servicio_ventana().Compativilidad();
    }, vlm::informe_errores);
}
