#include "app/core/model/foto_mundo.h"

#include <cmath>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/settings/settings.h"

namespace {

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

}  // namespace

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

void Foto_Graba(const std::string& ruta_foto, bool& marca) {
    vlm::Atrapa("Foto_Graba : Error nº ", [&] {
        if (ruta_foto.empty()) return;
        std::string ruta = busca(ruta_foto);
        if (marca) {
            auto& c = Dibujo_Actual.Cp.Capas;
            if (c.empty()) c.ReDim(0);
            c[0].activa = VTrue;
        }
        if (ruta.size() >= 3) ruta.replace(ruta.size() - 3, 3, "jgw");
        const double* f = Transitorio.Foto_Posicion;
        // Plain decimal text with "." whatever the locale, so GDAL and other
        // programs read it too.
        std::string t;
        auto linea = [&](double v) { t += vlm::texto_de(v) + "\r\n"; };
        linea(f[0]);
        linea(f[1]);
        linea(f[1]);
        linea(-std::fabs(f[2]));
        linea(f[3]);
        linea(f[4]);
        vlm::Guarda_Atomico(ruta, {t});
    }, informa);
}

void Foto_Lee(const std::string& ruta_dada) {
    vlm::Atrapa("Foto Lee - Error nº ", [&] {
        std::string ruta = busca(ruta_dada);
        std::string bytes = vlm::Lee_Fichero_Entero(ruta);
        // Lines end at CR, with or without LF.
        std::vector<std::string> lineas;
        std::string cur;
        bool hay = false;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            char ch = bytes[i];
            if (ch == '\r') {
                lineas.push_back(cur);
                cur.clear();
                hay = false;
                if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            } else {
                cur += ch;
                hay = true;
            }
        }
        if (hay) lineas.push_back(cur);
        std::vector<std::string> v;
        if (lineas.size() >= 6) {
            v = lineas;
        } else if (!lineas.empty()) {
            // Lines ended by LF alone arrive as one line.
            std::string ultima = lineas.back();
            std::string p;
            for (char ch : ultima) {
                if (ch == '\n') {
                    v.push_back(p);
                    p.clear();
                } else {
                    p += ch;
                }
            }
            if (!p.empty()) v.push_back(p);
        }
        if (v.size() < 6) return;
        double* f = Transitorio.Foto_Posicion;
        f[0] = S_Val(v[0]);
        f[1] = S_Val(v[1]);
        f[2] = std::fabs(S_Val(v[3]));
        f[3] = S_Val(v[4]);
        f[4] = S_Val(v[5]);
    }, informa);
}
