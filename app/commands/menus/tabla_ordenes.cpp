/*
 * Flattens the menu table into the vector Etiquetas, then appends the registered four-digit
 * commands the menu lacks. Menu_Etiquetas walks groups, entries and sub-menu entries, stores their
 * count in NEtiquetas and calls Etiquetas_Completa, which takes that count as the end of the
 * filled part, so table and count must be in place before the call. Busca_Etiqueta searches slots
 * 1 to NEtiquetas. Growth can move the entries, so a pointer or reference into the table must not
 * be kept across a build.
 */
#include "app/commands/menus/tabla_ordenes.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "app/commands/menus/idiomas.h"
#include "app/commands/motor/despachador.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Ico1/imagen_icono.h"
#include "app/core/servicios/reinicio.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"

std::vector<T_Etiqueta> Etiquetas;
std::int32_t NEtiquetas = 0;

namespace {
std::string imagen_defecto;

std::int32_t numero_de(const std::string& info) {
    // The range test comes before the rounding, since a value outside 32 bits would not survive
    // the conversion. Text reading as 1201.5 gives 1202; NaN, infinity and anything beyond
    // 2147483647 either way give 0.
    double v = S_Val(info);
    if (!std::isfinite(v) || std::abs(v) > 2147483647.0) return 0;
    return static_cast<std::int32_t>(std::lround(v));
}
}  // namespace

void Menu_Etiquetas(const T_menu01& menu, bool NoGif) {
    vlm::Atrapa(
        "Menu_Etiquetas - Error nº ",
        [&] {
            // A first build collects in a local vector, so an exception midway leaves Etiquetas
            // untouched. A rebuild writes straight into the live slots, which is what keeps their
            // bar flags and, with NoGif, their pictures.
            const bool primera = NEtiquetas == 0;
            std::vector<T_Etiqueta> nueva;
            std::vector<T_Etiqueta>& t = primera ? nueva : Etiquetas;
            if (primera) nueva.resize(1);
            t[0] = T_Etiqueta{};
            t[0].Imagen = imagen_defecto;
            std::size_t n = 0;
            // The slot for the next entry: appended on a first build, the
            // existing one on a rebuild (the menu's shape does not change
            // after start-up; a longer one only adds slots).
            auto slot = [&]() -> T_Etiqueta& {
                ++n;
                // resize can move the entries, so a reference from an earlier slot() call may be
                // dead from here on. That is why eg and x are filled in before the next slot is
                // asked for.
                if (n >= t.size()) t.resize(n + 1);
                return t[n];
            };
            for (std::int32_t g = 1; g <= menu.NuF; ++g) {
                const T_Form01& f = menu.Frm[static_cast<std::size_t>(g)];
                T_Etiqueta& eg = slot();
                eg.Numero = g * 1000;
                eg.Texto = f.Nombre;
                for (std::int32_t b = 1; b <= f.Nub; ++b) {
                    const T_Boton01& e = f.Bt[static_cast<std::size_t>(b)];
                    if (e.Tipo == 7) continue;
                    T_Etiqueta& x = slot();
                    x.Numero = numero_de(e.Info);
                    x.Texto = e.Texto;
                    x.Ayuda = e.Ayuda;
                    // An entry with a sub-menu gets number, caption and help here but no group,
                    // shortcut or picture; its children take those, with the parent's caption in
                    // front, as in "Idioma - Español".
                    if (e.Tipo == 4) {
                        for (std::int32_t k = 1; k <= e.NumSub; ++k) {
                            const T_SubMenu01& s = e.SubMn[static_cast<std::size_t>(k)];
                            T_Etiqueta& y = slot();
                            y.Numero = numero_de(s.Info);
                            y.Texto = e.Texto + " - " + s.Texto;
                            y.Grupo = f.Nombre;
                            y.Tecla = s.key;
                            y.Ayuda = s.Ayuda;
                            if (!NoGif) y.Imagen = s.Imagen;
                        }
                        continue;
                    }
                    x.Grupo = f.Nombre;
                    x.Tecla = e.key;
                    if (!NoGif) x.Imagen = e.Imagen;
                }
            }
            // The entries past the menu's are appended again below; their bar
            // flags are kept across the rebuild.
            std::map<std::int32_t, std::pair<VBool, VBool>> barras;
            // Must run before the resize below drops these entries. The number is the key because
            // their positions can shift; on a first build there are none.
            for (std::size_t i = n + 1; i < t.size(); ++i) barras[t[i].Numero] = {t[i].EnBarraH, t[i].EnBarraV};
            t.resize(n + 1);
            if (primera) Etiquetas = std::move(nueva);
            NEtiquetas = static_cast<std::int32_t>(n);
            Etiquetas_Completa();
            // n still marks the menu's last entry while NEtiquetas now counts the appended ones
            // too, so this visits just those.
            for (std::size_t i = n + 1; i < Etiquetas.size(); ++i)
                if (auto b = barras.find(Etiquetas[i].Numero); b != barras.end())
                    std::tie(Etiquetas[i].EnBarraH, Etiquetas[i].EnBarraV) = b->second;
        },
        vlm::informe_errores);
}

void Etiquetas_Completa() {
    std::set<std::int32_t> hay;
    for (std::int32_t i = 1; i <= NEtiquetas && i < static_cast<std::int32_t>(Etiquetas.size()); ++i)
        hay.insert(Etiquetas[static_cast<std::size_t>(i)].Numero);
    std::vector<std::int32_t> faltan;
    for (const std::string& c : vlm::ordenes::Ramas_Exactas()) {
        // "1201" passes; "12010" and "12a4" do not. Four digits also mean that std::stoi cannot
        // throw.
        if (c.size() != 4 || c.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::int32_t n = std::stoi(c);
        if (!hay.count(n)) faltan.push_back(n);
    }
    if (faltan.empty()) return;
    // The captions of the language in use, else the Spanish ones.
    std::map<std::string, vlm::idiomas::Linea_Idioma> textos;
    // Spanish is loaded first and the stored language second, so a line of the latter replaces the
    // Spanish one with the same id and gaps stay Spanish. A file that can't be read is skipped.
    for (const char* codigo : {"ES", ""}) {
        const std::string c = *codigo ? std::string(codigo)
                                      : R_Lee_un_dato_en_Win("Velmora", "Configuaracion", "Idioma", std::string_view("ES"));
        const vlm::idiomas::Idioma* idioma = vlm::idiomas::Busca_Idioma(c);
        if (!idioma) continue;
        std::vector<vlm::idiomas::Linea_Idioma> lineas;
        vlm::menu::Fallo fallo;
        if (!vlm::idiomas::Lee_Idioma(vlm::Carpeta_Programa() + "/" + idioma->fichero, lineas, fallo)) continue;
        for (auto& l : lineas) textos[l.id] = std::move(l);
    }
    if (Etiquetas.empty()) Etiquetas.resize(1);
    Etiquetas.resize(static_cast<std::size_t>(NEtiquetas) + 1);
    for (std::int32_t n : faltan) {
        T_Etiqueta e;
        e.Numero = n;
        e.Grupo = Grupo_Otras_Ordenes;
        const std::string c = std::to_string(n);
        if (auto l = textos.find(c); l != textos.end()) {
            e.Texto = l->second.Texto;
            e.Ayuda = l->second.Ayuda;
        } else {
            e.Texto = c;
        }
        e.Imagen = Icono_Fichero(c, true);
        Etiquetas.push_back(std::move(e));
    }
    // Slot 0 is not counted. With the new entries inside the count, a second call with the same
    // commands registered finds nothing missing and returns early.
    NEtiquetas = static_cast<std::int32_t>(Etiquetas.size()) - 1;
}

std::string Icono_Fichero(const std::string& texto, bool Grande) {
    std::string gif = vlm::ico::Carpeta_Gif();
    std::string a = gif + "/" + texto + ".gif", b = gif + "/" + texto + "p.gif";
    std::error_code ec;
    // With the error code, a path that can't be examined counts as absent instead of throwing.
    auto existe = [&](const std::string& p) { return std::filesystem::is_regular_file(p, ec); };
    if (Grande) return existe(a) ? a : existe(b) ? b : gif + "/1000.gif";
    return existe(b) ? b : existe(a) ? a : gif + "/1000p.gif";
}

namespace vlm::ordenes {

const T_Etiqueta* Busca_Etiqueta(std::int32_t numero) {
    for (std::int32_t i = 1; i <= NEtiquetas && i < static_cast<std::int32_t>(Etiquetas.size()); ++i)
        if (Etiquetas[static_cast<std::size_t>(i)].Numero == numero) return &Etiquetas[static_cast<std::size_t>(i)];
    return nullptr;
}

void Pon_Imagen_Defecto(const std::string& ruta) {
    imagen_defecto = ruta;
    if (!Etiquetas.empty()) Etiquetas[0].Imagen = ruta;
}

void Etiquetas_Reinicia() {
    Etiquetas.clear();
    NEtiquetas = 0;
    imagen_defecto.clear();
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Etiquetas_Reinicia);
}  // namespace

}  // namespace vlm::ordenes
