#include "app/project/proyecto.h"

#include <unistd.h>

#include <filesystem>

#include "app/core/model/estado.h"
#include "common/cerrojo.h"
#include "common/texto.h"
#include "app/core/servicios/reinicio.h"

t_Estado_Proyecto Estado_Proyecto;

namespace vlm {
namespace {



std::string sin_separador_final(std::string s) {
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

}  // namespace

void Proyecto_Reinicia() {
    Estado_Proyecto = t_Estado_Proyecto{};
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Proyecto_Reinicia);
}  // namespace

std::string Ruta_del_Titulo() {
    const std::string& t = vlm::Caption_Actual();
    if (t.size() < 15) return {};
    return Trim(t.substr(14));
}

void Pon_Titulo(const std::string& sep, const std::string& ruta) {
    const std::string t = "Velmora " + Edicion_Texto + sep + ruta;
    if (vlm::servicio_ventana().Caption_Pon) vlm::servicio_ventana().Caption_Pon(t);
}

std::string Carpeta_del_Programa() {
    return vlm::servicio_ventana().Carpeta_Programa ? vlm::servicio_ventana().Carpeta_Programa() : std::string();
}

bool En_Carpeta_Programa(const std::string& ruta) {
    if (S_Extrae_Ruta_de_Nombre(ruta).empty()) return true;  // a new project's bare name
    return sin_separador_final(S_Extrae_Ruta_de_Nombre(ruta)) == sin_separador_final(Carpeta_del_Programa());
}

std::string Cerrojo_de_Copia(const std::string& copia) { return copia + ".cerrojo"; }

namespace {
// This instance's copy: its name and the lock held on it.
Cerrojo propio;
std::string carpeta_propia, ruta_propia;
pid_t de = 0;
}  // namespace

std::string Ruta_Autoguardado() {
    // One copy per running instance, held by the lock beside it for as long
    // as the instance runs: a second program open at the same time must not
    // overwrite the first one's copy, nor a new run the copy of a crashed
    // one that had the same process number (a PID namespace gives the same
    // number every time). A name whose copy is there already belongs to an
    // earlier run: it is left for the recovery and another name is taken.
    auto& carpeta = carpeta_propia;
    auto& ruta = ruta_propia;
    const std::string c = Carpeta_Datos_Usuario();
    // A forked copy of this process shares the lock it inherited: it takes its own.
    if (propio.tomado() && c == carpeta && de == ::getpid()) return ruta;
    propio.suelta();
    carpeta = c;
    de = ::getpid();
    const std::string base = c + "/Bak-" + std::to_string(::getpid());
    for (int k = 1; k < 1000; ++k) {
        const std::string r = base + (k > 1 ? "-" + std::to_string(k) : std::string()) + ".vel";
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(r, ec))) continue;
        Cerrojo l(Cerrojo_de_Copia(r));
        if (!l.tomado()) continue;
        // Written by an earlier run between the look and the lock.
        if (std::filesystem::exists(std::filesystem::symlink_status(r, ec))) continue;
        propio = std::move(l);
        ruta = r;
        return ruta;
    }
    // No name to be had (no folder, no write access): no copy is written.
    ruta.clear();
    return ruta;
}

void Suelta_Ruta_Autoguardado() {
    // Unlinked while still held: no other instance can take the file for a
    // leftover in between.
    std::error_code ec;
    if (propio.tomado() && de == ::getpid()) std::filesystem::remove(propio.ruta(), ec);
    propio.suelta();
    ruta_propia.clear();
    carpeta_propia.clear();
}

}  // namespace vlm
