#include "libs/Vlm4_Laz/C_Laz.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/carpetas.h"
#include "common/cerrojo.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/hilos.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Laz/f_Laz1.h"
#include "libs/Vlm4_Laz/laz_lectura.h"
#include "libs/Vlm4_Laz/mLaz.h"
#include "libs/Vlm4_Sis/f_archivo.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"

using namespace vlm::laz;
namespace msg = vlm::platform::msg;
namespace resp = vlm::platform::resp;

namespace {
void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }
bool existe(const std::string& r) {
    std::error_code ec;
    return !r.empty() && std::filesystem::is_regular_file(r, ec);
}
std::string megas(const std::string& r) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(r, ec);
    return S_FM0(ec ? 0.0 : std::nearbyint(static_cast<double>(n) / 1024.0) / 1024.0, 2);
}
}  // namespace

namespace {
// A converter the user put in the LASTools folder first, then the program's
// own where it is installed, then the one built with it.
std::string programa(const std::string& nombre, const char* construido) {
    const std::string propio = R_Lee_un_dato_en_Win("Velmora", "Control", "LASTools", "");
    if (!propio.empty() && existe(propio + "/bin/" + nombre)) return propio + "/bin/" + nombre;
    if (QCoreApplication::instance()) {
        const std::string junto =
            QCoreApplication::applicationDirPath().toStdString() + "/../" VLM_LIBEXEC "/velmora/" + nombre;
        if (existe(junto)) return junto;
    }
    return existe(construido) ? construido : std::string();
}
}  // namespace

std::string C_Laz::Conversor() { return programa("las2txt", VLM_LAS2TXT); }
std::string C_Laz::Conversor_E57() { return programa("e572las", VLM_E572LAS); }

void C_Laz::Laz_comprueba(bool& si, QWidget*) {
    si = !Conversor().empty();
    if (!si)
        vlm::platform::dialogos().MsgBox(
            "No encuentro " + R_Lee_un_dato_en_Win("Velmora", "Control", "LASTools", "") + "/bin/las2txt.exe\r\n"
            "Debes descargar e instalar las Librerias de LasTools para pode descomprimir aechivos LAZ.\r\n"
            "Sigue las intrucciones de instalación que te apareceran en tu nabegador.",
            msg::Critical, "Librerias Laz:");
}

void C_Laz::A_Laz(QWidget* me2, std::string& Fich_Laz, std::int32_t& Poli) {
    A_Laz_Poli(me2, Fich_Laz, Poli, 0, 0, 0, 0, 0, {}, {});
}

namespace {
// A file has the name, or a name beginning with it and a dot (what the
// converter writes beside it: its temporary, the LAZ decompressed).
bool nombre_tomado(const std::filesystem::path& r) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(r, ec))) return true;
    const std::string n = r.filename().string() + ".";
    for (fs::directory_iterator it(r.parent_path(), ec), fin; !ec && it != fin; it.increment(ec))
        if (it->path().filename().string().rfind(n, 0) == 0) return true;
    return static_cast<bool>(ec);
}

// The name a conversion writes under until it is complete: beside the file
// it becomes, so that the rename is one step on the same disk. A conversion
// stopped or killed leaves this name, which no import offers as whole. The
// first of "~<name>.parcial<ext>", "~<name>.parcial.2<ext>", ... that no file
// has, nor the converter's names beside it: a file of the user's of one of
// these names is never opened, written or removed. Empty: all taken.
std::string a_medias(const std::string& destino) {
    const std::filesystem::path d(destino);
    for (int k = 1; k < 100; ++k) {
        const auto r = d.parent_path() / ("~" + d.stem().string() + ".parcial" + (k > 1 ? "." + std::to_string(k) : "") +
                                          d.extension().string());
        if (!nombre_tomado(r)) return r.string();
    }
    return {};
}

// While a conversion runs, the name it writes under is noted in the user's
// data folder, and the note goes when the conversion ends; the note's lock
// is held meanwhile. A note whose lock no one holds names what a killed
// program left beside the user's file (judged by the lock, never by the
// process number in its name: numbers come back).
constexpr const char* kNota = "Conversion_Lidar-";
std::filesystem::path nota_propia() {
    return std::filesystem::path(vlm::Carpeta_Datos_Usuario()) /
           (kNota + std::to_string(QCoreApplication::applicationPid()) + ".txt");
}
struct Nota_Conversion {
    explicit Nota_Conversion(const std::string& medias) : cerrojo(nota_propia().string()) {
        std::ofstream(nota_propia(), std::ios::binary | std::ios::trunc) << medias << '\n';
    }
    ~Nota_Conversion() {
        std::error_code ec;
        std::filesystem::remove(nota_propia(), ec);
    }
    vlm::Cerrojo cerrojo;
    Nota_Conversion(const Nota_Conversion&) = delete;
    Nota_Conversion& operator=(const Nota_Conversion&) = delete;
};

// What a conversion that writes under `medias` leaves when it is stopped:
// that name and the converter's own beside it, which begin with it (its
// temporary, the LAZ decompressed). Only names of that form are touched.
void borra_conversion(const std::filesystem::path& medias) {
    namespace fs = std::filesystem;
    const std::string n = medias.filename().string();
    if (n.size() < 2 || n[0] != '~' || n.find(".parcial") == std::string::npos) return;
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(medias, ec))) fs::remove(medias, ec);
    for (fs::directory_iterator it(medias.parent_path(), ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code e2;
        if (it->path().filename().string().rfind(n + ".", 0) == 0 && fs::is_regular_file(it->symlink_status(e2)))
            fs::remove(it->path(), e2);
    }
}

// A running process names one of these files, or a file beginning with
// one of them, in its command line: a converter (or the decoder it runs)
// that outlived its program may still write there.
bool escritos_aun(const std::vector<std::string>& medias) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string pid = it->path().filename().string();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream f(it->path() / "cmdline", std::ios::binary);
        for (std::string a; std::getline(f, a, '\0');)
            for (const auto& m : medias)
                if (!m.empty() && a.rfind(m, 0) == 0) return true;
    }
    return false;
}

// The converter ends with the program, however the program ends: left
// running it would write on beside the user's files, its output taken by
// no one. Run in the converter's process before it starts.
void atado_al_programa(pid_t programa) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The program ended before the signal was asked for.
    if (::getppid() != programa) ::_exit(127);
}

// The conversions the program wrote beside the user's files, noted in the
// user's data folder: a file of one of their names is reused or replaced
// only while it is still what the program wrote (its size and time), and
// it is the output of the same files (their names, sizes and times) when
// it is offered again. Any other file of that name is the user's.
std::filesystem::path registro_conversiones() {
    return std::filesystem::path(vlm::Carpeta_Datos_Usuario()) / "Lidar_Convertidos.txt";
}

std::string sello(const std::string& r) {
    namespace fs = std::filesystem;
    std::error_code ec, e2;
    if (!fs::is_regular_file(fs::symlink_status(r, ec))) return {};
    const auto n = fs::file_size(r, ec);
    const auto t = fs::last_write_time(r, e2);
    if (ec || e2) return {};
    return std::to_string(n) + " " + std::to_string(t.time_since_epoch().count());
}

// Each line: the written file and its stamp, then each source and its stamp, tab-separated.
std::vector<std::vector<std::string>> lee_registro() {
    std::vector<std::vector<std::string>> r;
    std::ifstream f(registro_conversiones(), std::ios::binary);
    for (std::string l; std::getline(f, l);) {
        std::vector<std::string> c;
        for (std::size_t a = 0;;) {
            const std::size_t e = l.find('\t', a);
            c.push_back(l.substr(a, e == std::string::npos ? std::string::npos : e - a));
            if (e == std::string::npos) break;
            a = e + 1;
        }
        if (c.size() >= 2 && c.size() % 2 == 0) r.push_back(std::move(c));
    }
    return r;
}

enum class Nombre_Ocupado { Libre, Propio, Propio_de_Otros, Ajeno };

Nombre_Ocupado ocupado(const std::string& ruta, const std::vector<std::string>& fuentes) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(ruta, ec))) return Nombre_Ocupado::Libre;
    const std::string s = sello(ruta);
    if (s.empty()) return Nombre_Ocupado::Ajeno;
    for (const auto& l : lee_registro()) {
        if (l[0] != ruta || l[1] != s) continue;
        bool mismas = l.size() == 2 + 2 * fuentes.size();
        for (std::size_t i = 0; mismas && i < fuentes.size(); ++i)
            mismas = l[2 + 2 * i] == fuentes[i] && l[3 + 2 * i] == sello(fuentes[i]);
        return mismas ? Nombre_Ocupado::Propio : Nombre_Ocupado::Propio_de_Otros;
    }
    return Nombre_Ocupado::Ajeno;
}

void anota_conversion(const std::string& ruta, const std::vector<std::string>& fuentes) {
    const auto limpio = [](const std::string& t) { return t.find_first_of("\t\n\r") == std::string::npos; };
    std::string linea = ruta + "\t" + sello(ruta);
    bool bien = limpio(ruta);
    for (const auto& f : fuentes) bien = bien && limpio(f), linea += "\t" + f + "\t" + sello(f);
    std::string resto;
    // Only what is still the program's stays noted.
    for (const auto& l : lee_registro()) {
        if (l[0] == ruta || sello(l[0]) != l[1]) continue;
        for (std::size_t i = 0; i < l.size(); ++i) resto += (i ? "\t" : "") + l[i];
        resto += '\n';
    }
    if (!bien) linea.clear();
    else linea += '\n';
    try {
        vlm::Guarda_Atomico(registro_conversiones().string(), {resto, linea});
    } catch (const vlm::ErrorFichero&) {
        // Not noted: the next import takes the file for the user's and converts under another name.
    }
}

// Why the folder of `destino` cannot take a conversion of about `estimado`
// bytes (an estimate from the input): no scratch name is free, no file can
// be made in it, or its disk has no room for it; empty when it can.
std::string carpeta_no_admite(const std::string& destino, std::uintmax_t estimado) {
    const std::string prueba = a_medias(destino);
    if (prueba.empty())
        return "todos los nombres a medias de " + std::filesystem::path(destino).filename().string() +
               " los tienen otros ficheros";
    {
        // Made only where no file is: the test file removed is its own.
        std::FILE* f = std::fopen(prueba.c_str(), "wbx");
        if (!f) {
            // The system's reason where it tells one apart (an immutable folder refuses even root).
            if (errno == EACCES || errno == EPERM || errno == EROFS) return "de solo lectura";
            if (errno == ENOSPC || errno == EDQUOT) return "sin sitio";
            return "de solo lectura o sin sitio";
        }
        std::fclose(f);
    }
    std::error_code ec;
    std::filesystem::remove(prueba, ec);
    const auto sitio = std::filesystem::space(std::filesystem::path(destino).parent_path(), ec);
    return ec || sitio.available >= estimado ? std::string() : "sin sitio para la conversión";
}

std::uintmax_t tamaño_de(const std::vector<std::string>& ficheros) {
    std::uintmax_t t = 0;
    for (const auto& f : ficheros) {
        std::error_code ec;
        const auto n = std::filesystem::file_size(f, ec);
        if (!ec) t += n;
    }
    return t;
}
}  // namespace

C_Laz::Carpeta_Temporal::~Carpeta_Temporal() { Borra(); }

void C_Laz::Carpeta_Temporal::Borra() {
    if (ruta.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(ruta, ec);
    ruta.clear();
}

std::string C_Laz::Carpeta_Temporal::Crea() {
    Borra();
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    for (int k = 0; k < 100; ++k) {
        const auto r = base / ("Velmora_Lidar_" + std::to_string(QCoreApplication::applicationPid()) + "_" +
                               std::to_string(k));
        if (std::filesystem::create_directory(r, ec)) return ruta = r.string();
    }
    return {};
}

C_Laz::Nombre_Conversion C_Laz::Nombre_de_Conversion(const std::string& primero, const std::string& propio,
                                                    const std::vector<std::string>& fuentes) {
    for (int k = 0; k < 100; ++k) {
        std::string r = k == 0 ? primero : propio;
        if (k >= 2) {
            const std::filesystem::path a(propio);
            r = (a.parent_path() / (a.stem().string() + "." + std::to_string(k) + a.extension().string())).string();
        }
        switch (ocupado(r, fuentes)) {
            case Nombre_Ocupado::Propio: return {r, true};
            case Nombre_Ocupado::Libre:
            case Nombre_Ocupado::Propio_de_Otros: return {r, false};
            case Nombre_Ocupado::Ajeno: break;
        }
    }
    // Every name taken by the user's files: the temporary folder.
    const std::string dir = temporal_.Crea();
    if (dir.empty()) throw vlm::VbError(75, "No se puede escribir " + primero);
    return {(std::filesystem::path(dir) / std::filesystem::path(primero).filename()).string(), false};
}

void C_Laz::Anota_Conversion(const std::string& ruta, const std::vector<std::string>& fuentes) {
    // What goes to the temporary folder is removed with the import: nothing to offer again.
    if (!temporal_.ruta.empty() && ruta.rfind(temporal_.ruta, 0) == 0) return;
    anota_conversion(ruta, fuentes);
}

// Where the conversion goes: beside the user's file (`destino`), or, when
// that folder cannot take it, into a temporary folder of the program's,
// removed once the import is over (the user is told so). Empty: nowhere.
std::string C_Laz::Destino_Conversion(const std::string& destino, const std::vector<std::string>& entradas,
                                      std::uintmax_t por_byte, const std::string& titulo) {
    const std::string por_que = carpeta_no_admite(destino, tamaño_de(entradas) * por_byte);
    if (por_que.empty()) return destino;
    const std::string dir = temporal_.Crea();
    if (dir.empty()) return destino;  // the converter then says why it cannot write
    const std::string otro = (std::filesystem::path(dir) / std::filesystem::path(destino).filename()).string();
    vlm::platform::dialogos().MsgBox(
        "No se puede escribir en la carpeta:\r\n" + std::filesystem::path(destino).parent_path().string() +
            "\r\n(" + por_que + ").\r\n\r\nEl fichero se convierte en la carpeta temporal:\r\n" + dir +
            "\r\nque se borra al terminar la importación.",
        msg::Information, titulo);
    return otro;
}

std::string C_Laz::Ejecuta(const std::string& programa, const std::function<std::vector<std::string>(const std::string&)>& args,
                           const std::string& txt) {
    const std::string medias = a_medias(txt);
    if (medias.empty()) return "No se puede escribir " + txt + ": todos sus nombres a medias están tomados";
    QProcess p;
    QStringList a;
    for (const auto& s : args(medias)) a << QString::fromStdString(s);
    QEventLoop espera;
    QObject::connect(&p, &QProcess::finished, &espera, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &espera, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) espera.quit();
    });
    // The converter tells the part done as it goes, a line "las2txt: progreso: N"
    // at a time: the bar shows it, and the lines are no part of its message.
    const QByteArray kProgreso = "las2txt: progreso: ";
    QByteArray dicho, mensaje;
    const auto lee_dicho = [&] {
        dicho += p.readAllStandardError();
        for (qsizetype e; (e = dicho.indexOf('\n')) >= 0; dicho.remove(0, e + 1)) {
            const QByteArray l = dicho.left(e + 1);
            if (!l.startsWith(kProgreso)) mensaje += l;
            else if (auto* b = vlm::platform::barra_progreso()) b->set_Value(l.mid(kProgreso.size()).trimmed().toInt());
        }
    };
    QObject::connect(&p, &QProcess::readyReadStandardError, &espera, lee_dicho);
    std::error_code ec;
    // The name is free (a_medias): nothing of anyone's is there to remove.
    const Nota_Conversion nota(medias);
    p.setChildProcessModifier([programa = ::getpid()] { atado_al_programa(programa); });
    Inicia_Progreso(true);
    p.start(QString::fromStdString(programa), a);
    // The program stays live while the converter runs.
    if (p.state() != QProcess::NotRunning || p.error() != QProcess::FailedToStart) espera.exec();
    Inicia_Fin();
    lee_dicho();
    const std::string salida = QString::fromLocal8Bit(mensaje + dicho).trimmed().toStdString();
    const auto fallo = [&](std::string e) {
        borra_conversion(medias);
        return e;
    };
    if (p.error() == QProcess::FailedToStart) return fallo("No se puede ejecutar " + programa);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return fallo(salida.empty() ? "el conversor terminó con error" : salida);
    if (!existe(medias)) return fallo("el conversor no escribió " + txt);
    avisos_.clear();
    const std::string marca = "las2txt: aviso: ";
    for (std::size_t a = 0; a < salida.size();) {
        const std::size_t e = std::min(salida.find('\n', a), salida.size());
        const std::string l = salida.substr(a, e - a);
        if (l.rfind(marca, 0) == 0) avisos_ += (avisos_.empty() ? "" : "\r\n") + l.substr(marca.size());
        a = e + 1;
    }
    // Only a complete conversion takes the name the next import offers.
    std::filesystem::rename(medias, txt, ec);
    if (ec) return fallo("No se puede escribir " + txt + ": " + ec.message());
    return {};
}

void C_Laz::Limpia_Conversiones_Muertas() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string prefijo = kNota;
    for (fs::directory_iterator it(vlm::Carpeta_Datos_Usuario(), ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n.rfind(prefijo, 0) != 0 || it->path().extension() != ".txt") continue;
        const std::string numero = it->path().stem().string().substr(prefijo.size());
        if (numero.empty() || numero.size() > 9 || numero.find_first_not_of("0123456789") != std::string::npos) continue;
        if (vlm::Cerrojo_Ocupado(it->path().string())) continue;
        std::vector<std::string> medias;
        {
            std::ifstream f(it->path(), std::ios::binary);
            for (std::string l; std::getline(f, l);)
                if (!l.empty()) medias.push_back(l);
        }
        // A converter of that program still running keeps the note (and its
        // files) until it has ended.
        if (escritos_aun(medias)) continue;
        for (const auto& m : medias) borra_conversion(m);
        std::error_code e3;
        fs::remove(it->path(), e3);
    }
}

void C_Laz::A_Laz_Poli(QWidget*, std::string& Fich_Laz, std::int32_t& Poli, double P1x, double P1y, double P2x,
                       double P2y, std::int32_t Vn, const std::vector<double>& Vx, const std::vector<double>& Vy) {
    // What a program killed while converting left is not offered again.
    Limpia_Conversiones_Muertas();
    auto& b = buffer_laz();
    // Nothing of an earlier import is handed back for this one.
    b.Vacia();
    const std::int32_t poli = Poli;
    vlm::Atrapa("Laz Error nº ", [&] {
        std::vector<std::string> ficheros;
        if (!Fich_Laz.empty()) {
            ficheros.push_back(Fich_Laz);
        } else {
            bool si = false;
            Laz_comprueba(si, nullptr);
            if (!si) {
                Poli = 0;
                return;
            }
            b.Laz_Poli = poli >= 1;
            vlm::Peticion_Fichero p;
            p.titulo = "Leer fichero Lidar";
            p.filtro = "Lidar (*.laz;*.las)|*.laz;*.las";
            p.indice = 1;
            // Several files chosen together are read merged into one cloud.
            p.varios = true;
            const std::string f = vlm::Fichero_Elige(p);
            for (std::size_t a = 0; a < f.size();) {
                const std::size_t e = std::min(f.find('\n', a), f.size());
                if (e > a) ficheros.push_back(f.substr(a, e - a));
                a = e + 1;
            }
            if (ficheros.empty()) {
                Poli = 0;
                return;
            }
            Fich_Laz = ficheros.front();
        }
        const std::string junto = Nombre_Txt(ficheros[0], static_cast<int>(ficheros.size()), poli);
        // A text the program wrote of these files is offered again; else
        // the folder must take the new one (a LAZ gives some 15 times its
        // size of text, a LAS some twice), under a name no file of the
        // user's has.
        const bool laz = ficheros[0].size() >= 4 && (ficheros[0].substr(ficheros[0].size() - 4) == ".laz" ||
                                                      ficheros[0].substr(ficheros[0].size() - 4) == ".LAZ");
        // Its own name, were the system's a file of the user's: the whole
        // name of the file read before the suffixes ("vuelo.las.TXT").
        const std::string propio =
            ficheros[0].size() >= 4 ? ficheros[0] + junto.substr(ficheros[0].size() - 4) : junto;
        const Nombre_Conversion nombre = Nombre_de_Conversion(junto, propio, ficheros);
        const std::string txt =
            nombre.propio ? nombre.ruta : Destino_Conversion(nombre.ruta, ficheros, laz ? 15 : 2, "Ficheros Lidar:");
        A_Nombre_RutaTxt = txt;
        const std::string comando = Comando_Las2txt(Lista_Entrada(ficheros), ficheros.size() > 1, txt,
                                                    Clausula_Ventana(poli, P1x, P1y, P2x, P2y));
        bool convierte = true;
        if (nombre.propio) {
            convierte = vlm::platform::dialogos().MsgBox(
                            "Ya existe el fichero TXT descomprimido del archivo LAZ: \n" + txt + "\n\nTiene un tamaño de " +
                                megas(txt) + " MG , ¿lo descomprimimos de nuevo?",
                            msg::YesNoCancel, "Ficheros Lidar:") == resp::Yes;
        }
        if (convierte) {
            const std::string e = Ejecuta(Conversor(), [&](const std::string& salida) {
                return Argumentos_Las2txt(ficheros, salida, poli, P1x, P1y, P2x, P2y);
            }, txt);
            if (!e.empty()) {
                vlm::platform::dialogos().MsgBox(
                    "El archivo LAZ no se ha decomprimido\r\n"
                    "Usa una ruta del directorio y nombre que no contenga carácteres como <ñ>,<ó> con acentos o "
                    "especiales\r\n\r\n" + e + "\r\n\r\n" + comando,
                    msg::Information, "Ficheros Lidar:");
                Poli = 0;
                return;
            }
            Anota_Conversion(txt, ficheros);
            if (!avisos_.empty()) vlm::platform::dialogos().MsgBox(avisos_, msg::Information, "Ficheros Lidar:");
        }
        Leer_Lidar(txt, Vn, Vx, Vy, P1x, P1y, P2x, P2y);
        // Left without importing: the caller adds nothing.
        if (b.Laz_Nptos() == 0) Poli = 0;
    }, informa);
    // The points are in the buffer: a temporary conversion has done its work.
    temporal_.Borra();
}

void C_Laz::Leer_Lidar(const std::string& txt, std::int32_t Vn, const std::vector<double>& Vx,
                       const std::vector<double>& Vy, double P1x, double P1y, double P2x, double P2y) {
    vlm::Atrapa("Leer_Lidar - Error nº ", [&] {
        auto& b = buffer_laz();
        f_Laz1 w(QApplication::activeWindow());
        w.A_Cabecera(txt, Vn, Vx, Vy, P1x, P1y, P2x, P2y);
        if (w.Imagen.isNull()) return;
        if (w.exec() != QDialog::Accepted) b.Vacia();
        A_Filtrar_Laz = b.Laz_Filtro;
        // A lone point gets its layer too: its layer number must name one.
        if (b.Laz_Nptos() >= 1) Crea_Capas_LAZ();
    }, informa);
}

void C_Laz::Crea_Capas_LAZ() {
    vlm::Atrapa("Crea_Capas_LAZ - Error nº ", [&] { vlm::laz::Crea_Capas_LAZ(buffer_laz()); }, informa);
}

void C_Laz::A_Datos(std::int32_t& Nptos1, VArray<double>& X1, VArray<double>& Y1, VArray<double>& z1,
                    VArray<std::string>& Cod, VArray<std::int16_t>& CapaP1, std::int32_t& Ncap,
                    VArray<std::string>& CpNmb, VArray<VBool>& CpAct, VArray<std::int32_t>& CpCol,
                    const Ordena_Alturas& ordena) {
    const auto& b = buffer_laz();
    const auto n = static_cast<std::int32_t>(b.Laz_Nptos());
    Nptos1 = n;
    X1.ReDim(n), Y1.ReDim(n), z1.ReDim(n), Cod.ReDim(n), CapaP1.ReDim(n);
    const auto m = static_cast<std::size_t>(n);
    const int hilos = vlm::hilos_de_calculo();
    std::vector<std::int32_t> orden;
    if (ordena) {
        vlm::en_trozos(m, vlm::trozos_de_pasada(m), hilos, [&](std::size_t a, std::size_t e, std::size_t) {
            for (std::size_t j = a; j < e; ++j) z1[j + 1] = b.Z[j];
        });
        if (!ordena(z1.data(), n, orden) || orden.size() != m + 1) orden.clear();
    }
    // In ranges on every core: each point's code is a text of its own.
    vlm::en_trozos(m, vlm::trozos_de_pasada(m), hilos, [&](std::size_t a, std::size_t e, std::size_t) {
        for (std::size_t i = a; i < e; ++i) {
            const std::size_t k = i + 1;
            const std::size_t j = orden.empty() ? i : static_cast<std::size_t>(orden[k] - 1);
            X1[k] = b.X[j], Y1[k] = b.Y[j], z1[k] = b.Z[j];
            Cod[k] = "C" + std::to_string(b.Color[j]);
            CapaP1[k] = b.Capa[j];
        }
    });
    Ncap = static_cast<std::int32_t>(b.CpNmb.size());
    CpNmb.ReDim(Ncap), CpAct.ReDim(Ncap), CpCol.ReDim(Ncap);
    for (std::int32_t i = 1; i <= Ncap; ++i) {
        const auto k = static_cast<std::size_t>(i);
        CpNmb[k] = b.CpNmb[k - 1], CpAct[k] = VTrue, CpCol[k] = b.CpCol[k - 1];
    }
}

void C_Laz::A_E57(QWidget*, std::string& Fich_E57, std::string& Las) {
    Las.clear();
    auto& d = vlm::platform::dialogos();
    vlm::Atrapa("E57 Error nº ", [&] {
        if (d.MsgBox("Debes usar una ruta del directorio y un nombre que no contenga \rcarácteres como <ñ>,<ó> con "
                     "acentos o carácteres especiales\r\n¿Quieres continuar?",
                     msg::YesNo | msg::Information, "Ficheros E57:") != resp::Yes)
            return;
        if (Conversor_E57().empty()) {
            bool si = false;
            Laz_comprueba(si, nullptr);
            if (!si || Conversor_E57().empty()) return;
        }
        if (Fich_E57.empty()) {
            vlm::Peticion_Fichero p;
            p.titulo = "Leer fichero E57";
            p.filtro = "Lidar (*.E57)|*.e57";
            p.indice = 1;
            Fich_E57 = vlm::Fichero_Elige(p);
        }
        if (!existe(Fich_E57)) return;
        // A LAS, not a LAZ, beside it: no LAZ writer is at hand. A LAS of
        // the user's of that name is never taken: the conversion then goes
        // under the E57's whole name ("scan.e57.las"). A folder that cannot
        // take it sends it to a temporary one, removed once the import is over.
        const std::string junto = Fich_E57.substr(0, Fich_E57.size() - 3) + "las";
        const Nombre_Conversion nombre = Nombre_de_Conversion(junto, Fich_E57 + ".las", {Fich_E57});
        const std::string las =
            nombre.propio ? nombre.ruta : Destino_Conversion(nombre.ruta, {Fich_E57}, 2, "Ficheros E57 a LAZ:");
        const std::string comando = "e572las -v -i \"" + Fich_E57 + "\" -o \"" + las + "\"";
        bool convierte = true;
        if (!nombre.propio) {
            convierte = d.MsgBox("Se va a descomprimir el archivo E57:\r\n" + Fich_E57 + "\r\n\r\nY se creará el archivo LAS:\r\n" +
                                     las + "\r\n\r\nEl proceso puede tardar.\r\n\r\n¿Quieres continuar?",
                                 msg::YesNoCancel | msg::Information, "Ficheros E57 a LAZ:") == resp::Yes;
            if (!convierte) return;
        } else {
            convierte = d.MsgBox("Ya existe el fichero LAS descomprimido del archivo E57: \n" + las + "\n\nTiene un tamaño de " +
                                     megas(las) + " MG , ¿lo descomprimimos de nuevo?",
                                 msg::YesNoCancel, "Ficheros E57 a LAZ:") == resp::Yes;
        }
        if (convierte) {
            const std::string e = Ejecuta(Conversor_E57(), [&](const std::string& salida) {
                return std::vector<std::string>{"-v", "-i", Fich_E57, "-o", salida};
            }, las);
            if (!e.empty()) {
                d.MsgBox("El archivo E57 no se ha convertido\r\n\r\n" + e + "\r\n\r\n" + comando, msg::Information,
                         "Ficheros E57 a LAZ:");
                return;
            }
            Anota_Conversion(las, {Fich_E57});
        }
        Las = las;
    }, informa);
}
