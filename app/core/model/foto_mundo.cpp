#include "app/core/model/foto_mundo.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"

t_Foto T_Foto;

namespace {

constexpr double kPi = 3.14159265358979323846;

void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }

std::string carpeta_obra() {
    return vlm::servicio_ventana().Carpeta_Fichero_Actual ? vlm::servicio_ventana().Carpeta_Fichero_Actual() : std::string();
}

std::string carpeta_programa() {
    return vlm::servicio_ventana().Carpeta_Programa ? vlm::servicio_ventana().Carpeta_Programa() : vlm::Carpeta_Programa();
}

std::string une(const std::string& carpeta, const std::string& nombre) {
    if (carpeta.empty()) return nombre;
    char u = carpeta.back();
    return (u == '/' || u == '\\') ? carpeta + nombre : carpeta + "/" + nombre;
}

// A file given without a reachable path is looked for in the work-file folder.
std::string busca(const std::string& ruta) {
    if (Existe_Fichero(ruta)) return ruta;
    return une(carpeta_obra(), S_Extrae_Nombre_de_Ruta(ruta));
}

std::string minusculas(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool mismo_fichero(const std::string& a, const std::string& b) {
    std::error_code e;
    return !a.empty() && !b.empty() && (a == b || std::filesystem::equivalent(a, b, e));
}

std::string numero(double v) {
    if (v == 0) return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

namespace vlm::foto {

std::optional<Geotransformacion> Mundo_Lee_Texto(const std::string& bytes) {
    std::vector<std::string> lineas;
    std::string cur;
    for (char ch : bytes) {
        if (ch == '\r' || ch == '\n') {
            if (!cur.empty()) lineas.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) lineas.push_back(cur);
    // Blank lines (a CR LF pair, trailing spaces) carry no term.
    std::vector<std::string> v;
    for (auto& l : lineas)
        if (l.find_first_not_of(" \t") != std::string::npos) v.push_back(l);
    if (v.size() < 6) return std::nullopt;
    Geotransformacion g{};
    for (int i = 0; i < 6; ++i) g[static_cast<std::size_t>(i)] = S_Val(v[static_cast<std::size_t>(i)]);
    return g;
}

std::string Mundo_Texto(const Geotransformacion& g) {
    std::string t;
    for (double v : g) t += numero(v) + "\r\n";
    return t;
}

// The image's column axis points along the turn α (counter-clockwise,
// radians) of +X; its row axis along α − 90°.
Geotransformacion A_Geotransformacion(const t_Foto& f) {
    const double a = -f.Rotacion * kPi / 200.0;
    const double sx = f.EscalaX, sy = std::fabs(f.EscalaY);
    const double A = sx * std::cos(a), D = sx * std::sin(a);
    const double B = sy * std::sin(a), E = -sy * std::cos(a);
    return {A, D, B, E, f.X1 + 0.5 * A + 0.5 * B, f.Y1 + 0.5 * D + 0.5 * E};
}

void De_Geotransformacion(const Geotransformacion& g, t_Foto& f) {
    const double A = g[0], D = g[1], B = g[2], E = g[3];
    const double sx = std::hypot(A, D);
    if (sx == 0) {
        f.EscalaX = 0;
        return;
    }
    const double a = std::atan2(D, A);
    // The row axis's share across the column axis is the pixel height (the
    // share along it is a shear, which the placement cannot hold). Taken
    // against the unit column axis, so that large terms cannot overflow.
    const double sy = B * (D / sx) - E * (A / sx);
    // Terms that give no finite placement (an "inf" or a sum past the range
    // of a double) are unusable data, as a zero pixel size is: the caller
    // falls back to the provisional placement.
    const double x1 = g[4] - 0.5 * A - 0.5 * B, y1 = g[5] - 0.5 * D - 0.5 * E;
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(a) || !std::isfinite(x1) || !std::isfinite(y1) ||
        !std::isfinite(g[4]) || !std::isfinite(g[5])) {
        f.EscalaX = 0;
        return;
    }
    f.EscalaX = sx;
    f.EscalaY = std::fabs(sy);
    double r = -a * 200.0 / kPi;
    if (std::fabs(r) < 1e-12) r = 0;
    f.Rotacion = r;
    f.X1 = x1;
    f.Y1 = y1;
    f.Girada = f.Rotacion != 0;
    // The world file this placement writes back must hold numbers too (a
    // flipped or sheared file comes back as another matrix, whose terms can
    // leave the range of a double where the file's did not).
    for (double v : A_Geotransformacion(f))
        if (!std::isfinite(v)) {
            f.EscalaX = 0;
            return;
        }
    Bordes(f);
}

void Bordes(t_Foto& f) {
    f.X2 = f.X1 + f.Ancho * f.EscalaX;
    f.Y2 = f.Y1 - f.Alto * f.EscalaY;
}

std::array<std::string, 4> Nombres_Mundo(const std::string& ruta_foto) {
    const std::string nombre = S_Extrae_Nombre_de_Ruta(ruta_foto);
    const auto punto = nombre.rfind('.');
    const std::size_t corte = punto == std::string::npos ? ruta_foto.size()
                                                         : ruta_foto.size() - (nombre.size() - punto - 1);
    const std::string base = ruta_foto.substr(0, corte) + (punto == std::string::npos ? "." : "");
    const std::string tipo = minusculas(ruta_foto.substr(corte));
    if (tipo == "jpg") return {base + "jgw", base + "tfw", base + "wld", {}};
    if (tipo == "bmp") return {base + "bpw", base + "tfw", base + "wld", {}};
    std::string propio = tipo.size() >= 2 ? std::string{tipo.front(), tipo.back(), 'w'} : tipo + "w";
    return {base + propio, base + tipo + "w", base + "tfw", base + "wld"};
}

}  // namespace vlm::foto

std::string Fichero_elige(std::string& titulo, std::string& filtro, std::string& tipo) {
    std::string elegido;
    vlm::Atrapa("Fichero_elige   - Error nº ", [&] {
        std::string carpeta = R_Lee_un_dato_en_Win("Velmora", tipo, "Directorio y Nombre", carpeta_programa());
        const std::string obra = vlm::servicio_ventana().Tipo_Fichero_Obra ? vlm::servicio_ventana().Tipo_Fichero_Obra() : std::string("VEL");
        if (tipo == obra) carpeta = carpeta_obra();
        vlm::platform::settings_save("Velmora", "Velmora_Carpeta", "Directorio y Nombre", carpeta);
        c_Dialog d;
        d.Aplicac = "Velmora";
        d.titulo = titulo;
        d.FiltroNombre = filtro;
        d.FiltroIndex = 0;
        elegido = d.Fich_NonbreRuta_a_Leer();
        if (!elegido.empty())
            R_Grabar_un_dato_en_Win("Velmora", tipo, "Directorio y Nombre", S_Extrae_Ruta_de_Nombre(elegido));
    }, informa);
    return elegido;
}

bool Foto_Graba(const std::string& ruta_foto, bool& marca) {
    bool hecho = false;
    vlm::Atrapa("Foto_Graba : Error nº ", [&] {
        if (ruta_foto.empty()) return;
        auto& F = T_Foto;
        const std::string foto = busca(ruta_foto);
        // A path read from a work file never decides where a file is made:
        // only the photo that exists and was loaded gets a world file.
        if (!Existe_Fichero(foto) || !mismo_fichero(foto, F.Ruta_Cargada)) return;
        if (marca) {
            auto& c = Dibujo_Actual.Cp.Capas;
            if (c.empty()) c.ReDim(0);
            c[0].activa = VTrue;
        }
        std::string ruta = F.Mundo_Ruta;
        if (ruta.empty() || S_Extrae_Ruta_de_Nombre(ruta) != S_Extrae_Ruta_de_Nombre(foto))
            ruta = vlm::foto::Nombres_Mundo(foto)[0];
        const std::string texto = vlm::foto::Mundo_Texto(vlm::foto::A_Geotransformacion(F));
        if (Existe_Fichero(ruta) && !F.Mundo_Ajeno) {
            const std::string hay = vlm::Lee_Fichero_Entero(ruta);
            if (hay != F.Mundo_Texto && hay != texto) {
                namespace m = vlm::platform::msg;
                const int r = vlm::platform::dialogos().MsgBox(
                    "El fichero de georreferencia de la foto:\r\n" + ruta +
                        "\r\nno lo ha escrito este programa.\r\n\r\n¿Quieres reemplazarlo con la nueva posición?",
                    m::YesNo + m::Question + m::DefaultButton2, "Foto georreferenciada");
                if (r != vlm::platform::resp::Yes) return;
                F.Mundo_Ajeno = true;
            }
        }
        vlm::Guarda_Atomico(ruta, {texto});
        F.Mundo_Ruta = ruta;
        F.Mundo_Texto = texto;
        hecho = true;
    }, informa);
    return hecho;
}

void Foto_Lee(const std::string& ruta_dada) {
    vlm::Atrapa("Foto Lee - Error nº ", [&] {
        std::string ruta = busca(ruta_dada);
        std::string bytes = vlm::Lee_Fichero_Entero(ruta);
        auto g = vlm::foto::Mundo_Lee_Texto(bytes);
        if (!g) return;
        vlm::foto::De_Geotransformacion(*g, T_Foto);
        T_Foto.Mundo_Ruta = ruta;
        // Only bytes this program would write count as ours: a world file
        // made by another program is still asked about before it is replaced.
        T_Foto.Mundo_Texto = vlm::foto::Mundo_Texto(*g) == bytes ? bytes : std::string();
    }, informa);
}
