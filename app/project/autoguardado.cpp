#include "app/project/autoguardado.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model/recientes.h"
#include "app/core/servicios/reinicio.h"
#include "app/project/fichero_vel.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "common/cerrojo.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"
#include "types/fichero_vel.h"
#include "types/persist.h"

namespace fs = std::filesystem;

namespace {


std::string recuperado;  // the copy taken back at start-up, kept until a clean close
vlm::Cerrojo cerrojo_recuperado;  // held meanwhile: no other instance offers it

// A reset of the process's state (a new start in the same process, as the
// tests make) lets go of the copy taken back, leaving it on disk: a new
// instance offers it again, as a new process would.
void suelta_recuperado() {
    cerrojo_recuperado.suelta();
    recuperado.clear();
}
const bool reinicio_registrado = vlm::Reinicio_Registra(&suelta_recuperado);


// Drawing kinds whose OT is a document text, not a flag.
bool es_documento(const u_Velmora1& d) { return d.CLASE == "OTROS" || d.CLASE == "DOCUMENTO"; }

bool es_copia(const std::string& n) {
    return n == "Bak.vel" || (n.size() > 8 && n.rfind("Bak-", 0) == 0 && n.compare(n.size() - 4, 4, ".vel") == 0);
}

}  // namespace

namespace vlm {

namespace {
// The copies of earlier runs that no running instance holds (by the lock
// beside each, never by the number in its name), newest first. The locks
// left beside no copy go on the way.
std::vector<fs::path> copias_huerfanas() {
    std::error_code ec;
    const fs::path propio = Ruta_Autoguardado();
    std::vector<std::pair<fs::file_time_type, fs::path>> r;
    const std::string suf = ".vel.cerrojo";
    for (const auto& e : fs::directory_iterator(Carpeta_Datos_Usuario(), ec)) {
        const std::string n = e.path().filename().string();
        std::error_code e2;
        if (n.size() > suf.size() && n.compare(n.size() - suf.size(), suf.size(), suf) == 0) {
            const fs::path copia = e.path().parent_path() / n.substr(0, n.size() - 8);
            if (es_copia(copia.filename().string()) && !fs::exists(fs::symlink_status(copia, e2)) &&
                !Cerrojo_Ocupado(e.path().string()))
                fs::remove(e.path(), e2);
            continue;
        }
        if (!es_copia(n) || e.path() == propio || !fs::is_regular_file(e.symlink_status(e2))) continue;
        if (Cerrojo_Ocupado(Cerrojo_de_Copia(e.path().string()))) continue;
        r.emplace_back(fs::last_write_time(e.path(), e2), e.path());
    }
    std::sort(r.begin(), r.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::vector<fs::path> v;
    for (auto& [t, p] : r) v.push_back(std::move(p));
    return v;
}

void quita_copia(const fs::path& p) {
    std::error_code ec;
    fs::remove(p, ec);
    fs::remove(Cerrojo_de_Copia(p.string()), ec);
}

// The project a copy holds (the path in OT of drawing 1) and when it was
// written, as the recovery question names them.
std::string describe_copia(const fs::path& p) {
    std::string ruta;
    try {
        const auto c = Decodifica_Fichero_Vel(Lee_Fichero_Entero(p.string()));
        if (c.almacen.D.UBound() >= 1 && !es_documento(c.almacen.D[1])) ruta = Trim(c.almacen.D[1].OT);
    } catch (...) {
    }
    if (ruta.empty()) ruta = p.string();
    std::error_code ec;
    const auto t = fs::last_write_time(p, ec);
    if (ec) return ruta;
    const std::time_t tt = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(t));
    std::tm tm{};
    ::localtime_r(&tt, &tm);
    char hora[64];
    std::strftime(hora, sizeof hora, "%d/%m/%Y %H:%M", &tm);
    return ruta + "\nCopia del " + hora;
}
}  // namespace

std::string Autoguardado_Huerfano() {
    const auto v = copias_huerfanas();
    return v.empty() ? std::string() : v.front().string();
}

void Autoguardado_Quita_Huerfanos(const std::string& salvo) {
    for (const fs::path& p : copias_huerfanas())
        if (p != fs::path(salvo)) quita_copia(p);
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
    const std::string propio = Ruta_Autoguardado();
    if (!propio.empty()) fs::remove(propio, ec);
    if (!recuperado.empty()) quita_copia(recuperado);
    cerrojo_recuperado.suelta();
    recuperado.clear();
}

}  // namespace vlm

void timerAutoG_Timer() {
    vlm::Atrapa("timerAutoG_Timer - Error nº ", [] {
        auto& e = Estado_Proyecto;
        if (Banderas.Contador_Redibujos == e.Redibujos_Guardados || e.Autoguardado_Pendiente) return;
        if (e.Minutos_Contados == INT16_MAX) throw vlm::VbError(6, "Overflow");
        ++e.Minutos_Contados;
        if (e.Minutos_Contados >= e.Minutos_Autoguardado) {
            e.Minutos_Contados = 0;
            e.Autoguardado_Pendiente = true;
            e.Redibujos_Guardados = Banderas.Contador_Redibujos;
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
            // Only under a name this run holds: never over another run's copy.
            const std::string copia = vlm::Ruta_Autoguardado();
            if (copia.empty()) return;
            vlm::Escribe_Fichero_Vel(copia, Dibujos);
            escrito = true;
        });
        // A copy that cannot be written is told once, not at every interval.
        if (!escrito && !e.Aviso_Autoguardado_Dado) {
            e.Aviso_Autoguardado_Dado = true;
            intenta([&] {
                vlm::platform::dialogos().MsgBox("No se pudo escribir la copia de seguridad en " +
                                                     vlm::Carpeta_Datos_Usuario(),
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
        const int antes = minutos;
        if (vlm::servicio_ventana().Autoguardado_Propiedades) vlm::servicio_ventana().Autoguardado_Propiedades(minutos);
        if (minutos == antes && minutos == 0) return;
        // The clock keeps running whatever is chosen, and counts towards the
        // new interval from its next tick.
        if (minutos == 0) minutos = 600;
        e.Minutos_Autoguardado = static_cast<std::int16_t>(std::max(1, std::min(minutos, 32767)));
        R_Grabar_un_dato_en_Win("Velmora", "Autoguardado", "Tiempo", std::to_string(e.Minutos_Autoguardado));
    } catch (...) {
    }
}

void Leer_Bak() {
    std::string paso;
    try {
        // What autosaves killed while writing left: their temporaries go.
        vlm::Limpia_Temporales_En(vlm::Carpeta_Datos_Usuario());
        // Each copy of a run that ended badly is offered, newest first, by the
        // project it holds: a copy declined goes, one taken ends the offer,
        // and what was not asked about stays for a later start.
        std::string copia;
        for (const fs::path& p : vlm::copias_huerfanas()) {
            paso = "0-" + p.string();
            if (!Existe_Fichero(p.string())) continue;
            const int r = vlm::platform::dialogos().MsgBox(
                "¿Quieres recuperar el último archivo no guardado?\n" + vlm::describe_copia(p), 48 + 3,
                "Velmora no se cerró correctamente");
            if (r == 2) return;  // Cancel: the copies stay for a later offer
            if (r == 6) {
                copia = p.string();
                break;
            }
            vlm::quita_copia(p);
        }
        if (copia.empty()) return;
        // Unsaved work of the running session is offered to be saved first.
        if (!vlm::Pregunta_Guardar("Velmora no se cerró correctamente")) return;
        paso = "1-" + copia;
        // The copy is held from now on: a second instance does not offer it.
        vlm::Cerrojo cerrojo(vlm::Cerrojo_de_Copia(copia));
        // The recent files name the project, never its copy.
        std::string recientes[3];
        for (int i = 0; i < 3; ++i)
            recientes[i] = R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad " + std::to_string(i + 1), "0");
        Carga_Velmora(copia, true);
        for (int i = 0; i < 3; ++i)
            R_Grabar_un_dato_en_Win("Velmora", "Fichero", "seguridad " + std::to_string(i + 1), recientes[i]);
        if (!recuperado.empty() && recuperado != copia) vlm::quita_copia(recuperado);
        recuperado = copia;
        cerrojo_recuperado = std::move(cerrojo);
        const std::string ruta_guardada = R_Lee_un_dato_en_Win("Velmora", "Autoguadado", "Ruta", "");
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
