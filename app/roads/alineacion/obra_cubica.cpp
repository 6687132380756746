/*
 * Runs the earthworks of the linear work, from choosing a typical section to cutting the cross
 * sections and reporting the box-cut volumes. Clo_Obra_Lineal_Cubica leads: it finds the axis,
 * shows the window, keeps a copy of the project and calls Clo_Cubica, which calls Clo_CREAR once
 * or twice. Modo_Obra carries the section file and the Cubica switch between these steps. Most
 * entry points catch their errors through Atrapa, so the leading run learns of a failure by
 * comparing report and stop counters, and puts the copy back when either has moved.
 */
#include "app/roads/alineacion/obra_cubica.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/importa.h"
#include "app/core/servicios/obra_lineal.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/roads/alineacion/obra_completa.h"
#include "app/roads/alineacion/obra_datos.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/alineacion/secciones_obra.h"
#include "app/roads/peralte/peralte.h"
#include "app/roads/rasante/longitudinal_obra.h"
#include "app/roads/rasante/rasante_obra.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "common/informes_dados.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Visor1/c_visor1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::roads {

namespace {

// The same folder name serves the viewer, the file listing and the path search, so an index picked
// in the viewer can be looked up in the listing.
constexpr const char* kGaleria = "Secciones Tipo";
// This text both starts the command and registers its click step; the two must match for the click
// to reach the step.
constexpr const char* kObra_Explanada = "Obra Explanada";

void informa(const std::string& texto) {
    vlm::platform::dialogos().MsgBox(texto, vlm::platform::msg::Information, "Obra Lineal:");
}

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

// While the earthworks' run may still be put back, the volumes of its
// box-cuts wait here, shown only once the run stands.
std::vector<std::string>* g_volumenes = nullptr;

std::string nombre_de_fichero(const std::string& ruta) {
    // Both separators are accepted, so "a/b\c.vel" gives "c.vel"; a name without any is returned
    // whole.
    const auto k = ruta.find_last_of("/\\");
    return k == std::string::npos ? ruta : ruta.substr(k + 1);
}

bool existe(const std::string& ruta) {
    // The error_code form makes a path that cannot be queried answer false instead of throwing. A
    // folder answers false too.
    std::error_code ec;
    return !ruta.empty() && std::filesystem::is_regular_file(ruta, ec);
}

// The axis polyline of the current work in the current drawing, 0 when none.
std::int32_t eje_en_dibujo() {
    const auto& c = Dibujo_Actual.Cn;
    const std::int32_t tipo = -3000 - Obra_Actual().Numero;
    for (std::int32_t j = 1; j <= c.NoPoli && j <= c.Cn.UBound(); ++j) {
        const auto& r = c.Cn[static_cast<std::size_t>(j)];
        // The first match wins. The array must have slot 0 before its type code is read.
        if (r.Ver.UBound() >= 0 && r.Ver[0] == tipo) return j;
    }
    return 0;
}

// The gallery file the user picks, "" when cancelled.
std::string elige_de_la_galeria() {
    std::int32_t indice = -1;
    std::string archivo;
    Clo_Visor(kGaleria, indice, "Obra Lineal:", "Elige tu Sección Tipo", archivo, false);
    // Only an untouched index together with an empty path means cancelled. A path, when given,
    // takes precedence over the index.
    if (indice == -1 && archivo.empty()) return {};
    if (!archivo.empty()) return archivo;
    const auto rutas = Secciones_Tipo_Galeria();
    // The viewer's index counts from 1 and the vector from 0: index 3 takes rutas[2]. An index
    // outside the listing gives an empty path, which callers treat as a cancel.
    return indice >= 1 && static_cast<std::size_t>(indice) <= rutas.size() ? rutas[static_cast<std::size_t>(indice) - 1]
                                                                           : std::string();
}

// Appends every drawing of the work file but its data record and shows the
// first of them; false when nothing was appended.
bool añade_secciones(const std::string& ruta) {
    if (!existe(ruta)) return false;
    Haz_Dibujo_Actual();
    // The argument works both ways: the path goes in and "Ok" comes back on success, so a copy is
    // passed and the caller's path survives.
    std::string r = ruta;
    Añade_Velmora_Sel(r, "T", true);
    if (r != "Ok") return false;
    Velmora_Lee1(false);
    return true;
}

}  // namespace

bool Clo_CREAR(std::int32_t pol) {
    // Everything after this builds on the axis, so a refusal here ends the call with nothing
    // further done.
    if (!Clo_Obra_Lineal(pol)) return false;
    const bool cubica = Modo_Obra().Cubica;
    if (cubica) {
        bool igual = true;
        Clo_Rasante_Comprueba(igual);
    }
    Clo_Perf_Transversales(pol);
    Clo_Crea_Lon_Rasante();
    // Box-cuts need typical sections and a longitudinal drawing. The search comes after
    // Clo_Crea_Lon_Rasante so that a drawing made there is found.
    if (cubica && Clo_Secc_Hay() > 0) {
        std::int32_t ras = 0;
        double longitud = 0;
        bool kv = false;
        if (Clo_Busca_Rasante(ras, longitud, kv) != 0) {
            if (auto& cajeo = vlm::servicio_obra_lineal().Clo_Cajeo) {
                std::string resumen;
                // The Kv flag is passed as -1 for true and 0 for false.
                cajeo(resumen, kv ? -1 : 0, -1);
                if (!resumen.empty()) {
                    // Within a run that can still be put back, the text waits in the caller's
                    // list; called on its own, the function shows it at once.
                    if (g_volumenes) g_volumenes->push_back(resumen);
                    else informa(resumen);
                }
            }
        }
    }
    Arbol_de_Trabajo();
    redibuja();
    return true;
}

void Clo_Visor(const std::string& carpeta, std::int32_t& indice, const std::string& titulo,
               const std::string& etiqueta, std::string& archivo, bool visor) {
    // indice and archivo are the results. The caller's starting values, -1 and an empty path in
    // elige_de_la_galeria, read as a cancel if an error leaves them untouched.
    vlm::Atrapa("Clo_Visor - Error nº ", [&] {
        c_Visor1 v;
        v.Visor1(carpeta, indice, titulo, etiqueta, archivo, visor);
    }, vlm::informe_errores);
}

std::vector<std::string> Secciones_Tipo_Galeria() {
    std::int32_t n = 0;
    VArray<std::string> rutas;
    Lista_Ficheros_Carpeta(kGaleria, ".vel", n, rutas, true);
    std::vector<std::string> v;
    // The listing counts from 1, the returned vector from 0.
    for (std::int32_t k = 1; k <= n && k <= rutas.UBound(); ++k) v.push_back(rutas[static_cast<std::size_t>(k)]);
    return v;
}

// Removes the section drawings by closing up the store in place, and returns where the current
// drawing ended up. Store indices taken before the call may name another drawing afterwards, so
// callers must go on with the returned one.
std::int32_t Clo_Secciones_Elimina() {
    std::int32_t vuelta = Dibujos.a;
    vlm::Atrapa("Clo_Secciones_Elimina - Error nº ", [&] {
        auto es_seccion = [](std::int32_t j) { return Dibujos.D[static_cast<std::size_t>(j)].CLASE == "SECCION"; };
        // The drawing on screen is never the one removed: another one is shown first.
        if (Dibujos.a >= 1 && Dibujos.a <= Dibujos.N && es_seccion(Dibujos.a)) {
            std::int32_t otro = 0;
            for (std::int32_t j = 1; j <= Dibujos.N && otro == 0; ++j)
                if (!es_seccion(j) && Dibujos.D[static_cast<std::size_t>(j)].CLASE != "DATOS1") otro = j;
            // With only sections and the data record in the store there is nothing else to show,
            // so nothing is removed and the index comes back unchanged.
            if (otro == 0) return;
            M_Dibujo_Pon(otro, true);
        }
        Haz_Dibujo_Actual();
        // Read again here, because showing another drawing may have changed the current index.
        const std::int32_t a = Dibujos.a;
        std::int32_t k = 0;
        // k counts the records kept and never passes j, so no unvisited record is overwritten.
        // With PLANTA, SECCION, LONGITUDINAL, SECCION and the third current, the third moves to 2,
        // vuelta becomes 2 and N ends at 2.
        for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j) {
            if (es_seccion(j)) continue;
            ++k;
            // The test avoids moving a record onto itself, which could leave it empty.
            if (k != j) Dibujos.D[static_cast<std::size_t>(k)] = std::move(Dibujos.D[static_cast<std::size_t>(j)]);
            if (j == a) vuelta = k;
        }
        Dibujos.N = k;
        Dibujos.D.ReDimPreserve(k);
        // The index is set only after the records have moved and the array is cut, since vuelta
        // counts in the new order.
        vlm::Pon_Indice(vuelta, vlm::Cambio::Sigue);
    }, vlm::informe_errores);
    return vuelta;
}

bool Clo_Elige_Una_Secc() {
    bool hecho = false;
    vlm::Atrapa("Clo_Elige_Una_Secc - Error nº ", [&] {
        const std::string ruta = elige_de_la_galeria();
        if (ruta.empty()) return;
        // The file is read first: one that cannot be read leaves the project's sections.
        u_Velmora2 prueba;
        vlm::Añade_Visor(ruta, prueba);
        if (prueba.N < 1) return;
        // From here the project's sections are gone. The new ones are appended after the kept
        // drawings, so vuelta still names the same drawing below.
        const std::int32_t vuelta = Clo_Secciones_Elimina();
        auto& m = Modo_Obra();
        m.Seccion_Tipo_Fichero = m.Seccion_Tipo_Elegida = ruta;
        m.Seccion_Tipo_Nombre = nombre_de_fichero(ruta);
        hecho = añade_secciones(ruta);
        if (vuelta >= 1 && vuelta <= Dibujos.N) M_Dibujo_Pon(vuelta, false);
    }, vlm::informe_errores);
    return hecho;
}

std::string Seccion_Tipo_Ruta(const std::string& escrita) {
    namespace fs = std::filesystem;
    const std::string t = Trim(escrita);
    // An absolute path is returned even when no file is there; a relative one that exists from the
    // working folder is also kept as written.
    if (t.empty() || fs::path(t).is_absolute() || existe(t)) return t;
    const fs::path programa = vlm::servicio_ventana().Carpeta_Programa ? vlm::servicio_ventana().Carpeta_Programa()
                                                                      : vlm::Carpeta_Programa();
    // The program folder comes before the gallery, and the name as typed before the name with the
    // extension. "A1" tries A1 and A1.vel in the first folder, then both in the second.
    for (const fs::path& carpeta : {programa, programa / kGaleria})
        for (const std::string& n : {t, t + ".vel"})
            if (const fs::path r = carpeta / n; existe(r.string())) return r.string();
    // Nothing found: the trimmed text goes back as typed, and it is left to the caller to test for
    // the file.
    return t;
}

// Adds a picked section to those the project already has, whereas Clo_Elige_Una_Secc replaces
// them. The file and its name are noted in Modo_Obra before the append, so they stay noted even
// when it fails.
bool Clo_Seccion_Tipo() {
    bool hecho = false;
    vlm::Atrapa("Clo_Seccion_Tipo - Error nº ", [&] {
        const std::string ruta = elige_de_la_galeria();
        if (ruta.empty()) return;
        auto& m = Modo_Obra();
        m.Seccion_Tipo_Fichero = ruta;
        m.Seccion_Tipo_Nombre = nombre_de_fichero(ruta);
        hecho = añade_secciones(ruta);
        if (hecho) {
            Arbol_de_Trabajo();
            redibuja();
        }
    }, vlm::informe_errores);
    return hecho;
}

// Takes the carriageway widths and edge heights from the first section drawing into the parameters
// and the settings. The values are collected in locals and written only after the loop, so a bad
// vertex, which throws, leaves both as they were and the result false.
bool Clo_Secc_Anchos() {
    bool hecho = false;
    vlm::Atrapa("Clo_Secc_Anchos - Error nº ", [&] {
        std::int32_t d = 0;
        for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound() && d == 0; ++j)
            if (Dibujos.D[static_cast<std::size_t>(j)].CLASE == "SECCION") d = j;
        if (d == 0) return;
        auto& p = Obra_Actual().P;
        // Starting from the current widths and stored heights means a drawing without a -500 line
        // writes the same values back.
        double ai = p.Cr_Ancho_Izq, ad = p.Cr_Ancho_Dcha;
        double zi = S_Val(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Cr_Z Izqu", std::string_view("0")));
        double zd = S_Val(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Cr_Z Dcha", std::string_view("0")));
        const Entidades_Ref e = Entidades_de(d);
        for (std::int32_t j = 1; j <= e.Cn.NoPoli && j <= e.Cn.Cn.UBound(); ++j) {
            const auto& c = e.Cn.Cn[static_cast<std::size_t>(j)];
            if (c.Ver.UBound() < 0 || c.Ver[0] != -500) continue;
            if (c.nVer < 2 || c.Ver.UBound() < c.nVer) throw vlm::VbError(9, "Subscript out of range");
            auto pt = [&](std::int32_t v) {
                const std::int32_t q = c.Ver[static_cast<std::size_t>(v)];
                if (q < 1 || q > e.Pt.X.UBound()) throw vlm::VbError(9, "Subscript out of range");
                return static_cast<std::size_t>(q);
            };
            // The edges are the second vertex and the last but one: with 6 vertices, 2 and 5.
            // Widths are distances from X = 0, so X of -5 and 6 give 5 and 6. With several -500
            // lines the last one decides.
            const auto a = pt(2), b = pt(c.nVer - 1);
            ai = std::abs(e.Pt.X[a]);
            zi = e.Pt.Y[a];
            ad = std::abs(e.Pt.X[b]);
            zd = e.Pt.Y[b];
        }
        p.Cr_Ancho_Izq = ai;
        p.Cr_Ancho_Dcha = ad;
        R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Cr_Ancho Izqu", ai);
        R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Cr_Ancho Dcha", ad);
        R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Cr_Z Izqu", zi);
        R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Cr_Z Dcha", zd);
        hecho = true;
    }, vlm::informe_errores);
    return hecho;
}

void Clo_Cubica() {
    vlm::Atrapa("Clo_Cubica - Error nº ", [&] {
        const std::int32_t a = Dibujos.a;
        Modo_Obra().Cubica = true;
        // The file noted in Modo_Obra is used only when the project has no typical section yet.
        if (Clo_Secc_Hay() == 0 && añade_secciones(Modo_Obra().Seccion_Tipo_Fichero)) {
            Arbol_de_Trabajo();
            if (a >= 1 && a <= Dibujos.N) M_Dibujo_Pon(a, true);
        }
        Clo_Secc_Anchos();
        Clo_Crea_Rasante();
        // eje_en_dibujo looks only in the current drawing, so the starting one must be shown again
        // if making the grade line changed it.
        if (Dibujos.a != a && a >= 1 && a <= Dibujos.N) M_Dibujo_Pon(a, true);
        const std::int32_t pol = eje_en_dibujo();
        const std::uint64_t paradas = vlm::Paradas_Dadas();
        if (pol > 0) Clo_CREAR(pol);
        // The grade line made from the first terrain line needs the sections
        // this run cut: it is made now and the work run once more on it,
        // unless the user stopped this run.
        std::int32_t ras = 0;
        double longitud = 0;
        bool kv = false;
        if (pol > 0 && vlm::Paradas_Dadas() == paradas && Clo_Busca_Rasante(ras, longitud, kv) != 0 && ras == 0 &&
            Clo_Secc_Hay() > 0) {
            // Reached when the longitudinal drawing exists but ras stayed 0, that is, it holds no
            // grade line yet. Clo_CREAR then repeats the whole build on the new line.
            Clo_Crea_Rasante();
            Clo_CREAR(pol);
        }
    }, vlm::informe_errores);
    // Placed after Atrapa so that the switch goes off even when an error cut the run short;
    // Clo_CREAR reads it to decide on box-cuts.
    Modo_Obra().Cubica = false;
}

bool Obra_Lineal_Ventana_Cubica(std::int32_t pol) {
    if (pol == 0) pol = eje_en_dibujo();
    Datos_Obra d = Obra_Datos_Carga(pol);
    Clo_Propiedades_Peralte(true);
    d.Aplicar_Peraltes = Peraltes().P.Aplicar == 1;
    d.Seccion_Tipo_Fichero = Modo_Obra().Seccion_Tipo_Fichero;
    f_Obra f(d, "Cubica");
    f.exec();
    if (!f.A_Cubica) return false;
    // A reference into the window object, valid until f goes out of scope at the end of the
    // function.
    const Datos_Obra& r = f.Datos();
    // The work stays built when nothing that shapes its axis or its sections changed.
    const bool construida = Obra_Actual().Obra_Calculada && r.Numero == d.Numero && r.pol == d.pol &&
                            r.Intervalo == d.Intervalo && r.PK_Origen == d.PK_Origen && r.Ancho_Izq == d.Ancho_Izq &&
                            r.Ancho_Drc == d.Ancho_Drc && r.Trasv_Singulares == d.Trasv_Singulares &&
                            r.Tipo_Acuerdo == d.Tipo_Acuerdo;
    // construida is worked out before this save and the flag is set again after the saves, so a
    // save that clears it does not force a rebuild.
    Obra_Datos_Guarda(r);
    // Stored only when edited: an unedited acceptance leaves the project's
    // record as it was (a failed run gives back the project as it was then).
    if (f.Cajeo() != vlm::secciones::Parametros_Cajeo_Lee()) {
        vlm::secciones::Parametros_Cajeo_Graba(f.Cajeo());
        vlm::secciones::Taludes_Propiedades(true);
    }
    if (construida) Obra_Actual().Obra_Calculada = true;
    // The switch goes to the state, the project's text 120 when it holds the values, and the settings.
    auto& P = Peraltes().P;
    P.Aplicar = r.Aplicar_Peraltes ? 1 : 0;
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Peralte_SiNo", std::string_view(r.Aplicar_Peraltes ? "1" : "0"));
    if (Indice_Datos1 >= 1 && Indice_Datos1 <= Dibujos.N) {
        auto& t = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX;
        // The project's text takes the switch only if its X1 is -1, the mark that it holds values;
        // otherwise it is left alone.
        if (t.UBound() >= 120 && t[120].X1 == -1) t[120].Alto = P.Aplicar;
    }
    auto& m = Modo_Obra();
    m.Terreno_Modificado = f.A_Modifica;
    m.Seccion_Tipo_Fichero = r.Seccion_Tipo_Fichero;
    m.Seccion_Tipo_Nombre = nombre_de_fichero(r.Seccion_Tipo_Fichero);
    return true;
}

void Clo_Obra_Lineal_Cubica(const std::function<void()>& despues) {
    vlm::Atrapa("Clo_Obra_Lineal_Cubica - Error nº ", [&] {
        const std::int32_t pol = eje_en_dibujo();
        if (pol == 0) {
            const std::string falta = Obra_Lineal_Falta();
            informa(falta.empty() ? "El dibujo actual no tiene el Eje " + std::to_string(Obra_Actual().Numero)
                                  : falta);
            return;
        }
        if (!Obra_Lineal_Ventana_Cubica(pol)) return;
        const auto& m = Modo_Obra();
        if (existe(m.Seccion_Tipo_Fichero) || Clo_Secc_Hay() > 0) {
            // A run that reported a failure, or whose terrain model the user
            // stopped (Esc answered Yes at the triangulation's question),
            // leaves the project as it found it.
            Haz_Dibujo_Actual();
            // All four are copies, not references: the run changes the live objects, and these are
            // what a failed run is put back from.
            u_Velmora2 dibujos = Dibujos;
            const T_Obra obra = Obra_Actual();
            const T_Modo_Obra modo = Modo_Obra();
            const T_Peraltes peraltes = Peraltes();
            // The counters are compared with their starting values, not reset: 3 reports before
            // and 4 after mean that this run failed.
            const std::uint64_t informes = vlm::Informes_Dados(), paradas = vlm::Paradas_Dadas();
            auto fallida = [&] { return vlm::Informes_Dados() != informes || vlm::Paradas_Dadas() != paradas; };
            std::vector<std::string> volumenes;
            {
                // g_volumenes points at a local vector, so the destructor must clear it on every
                // way out, an exception included.
                struct Difiere {
                    explicit Difiere(std::vector<std::string>& v) { g_volumenes = &v; }
                    ~Difiere() { g_volumenes = nullptr; }
                } difiere(volumenes);
                Clo_Cubica();
                // The follow-up runs inside the guarded stretch and only after a good run; a
                // failure it reports also puts the project back.
                if (!fallida() && despues) despues();
            }
            if (!fallida())
                for (const std::string& v : volumenes) informa(v);
            if (fallida()) {
                vlm::modelo::Repon_Almacen(std::move(dibujos));
                Obra_Actual() = obra;
                Modo_Obra() = modo;
                Peraltes() = peraltes;
                Arbol_de_Trabajo();
                redibuja();
                return;
            }
        } else if (despues) {
            // With no section file and no sections there is no earthworks run, so the follow-up is
            // called without any copy being kept.
            despues();
        }
        // A run that was put back has already returned, so this list of missing parts appears only
        // when the project stands.
        if (const std::string falta = Obra_Lineal_Falta(); !falta.empty()) informa(falta);
    }, vlm::informe_errores);
}

void Clo_Obra_Explanada(std::int32_t n) {
    vlm::Atrapa("Clo_Obra_Explanada - Error nº ", [&] {
        auto& c = Dibujo_Actual.Cn;
        if (n < 1 || n > c.NoPoli || n > c.Cn.UBound() || c.Cn[static_cast<std::size_t>(n)].Ver.UBound() < 0) return;
        auto& P = Obra_Actual().P;
        // Written as a negation so that NaN is replaced too; an interval of 1 or less becomes 10
        // and is saved before the work is built.
        if (!(P.Intervalo > 1)) {
            P.Intervalo = 10;
            Clo_Datos_Guarda(P);
        }
        // The code must be in place before Clo_CREAR, which receives only the polyline's number.
        c.Cn[static_cast<std::size_t>(n)].Ver[0] = kEje_Plataforma;
        Clo_CREAR(n);
    }, vlm::informe_errores);
}

void Instala_Ordenes_Cubica() {
    using vlm::ordenes::Modifica;
    // Goes through the service table so that code elsewhere can build the work without depending
    // on this module.
    vlm::servicio_obra_lineal().Clo_CREAR = [](std::int32_t pol) { return Clo_CREAR(pol); };
    vlm::ordenes::Registra_Rama("5114", [] { Clo_Seccion_Tipo(); }, Modifica::Si);
    vlm::ordenes::Registra_Rama("5118", [] {
        std::int16_t cancelado = 0;
        Iniciar("POL", kObra_Explanada, "POL", cancelado, 0, "P1", "");
    }, Modifica::Si);
    // A plain polyline becomes a platform's axis with its work; a marked one
    // (platform or axis) goes back to a plain polyline.
    vlm::ordenes::Registra_Paso(vlm::ordenes::Ruta::Un_Clic, kObra_Explanada, [](vlm::ordenes::Clic&) {
        const std::int32_t pol = vlm::ordenes::interaccion().Pol_Señalada;
        auto& c = Dibujo_Actual.Cn;
        if (pol >= 1 && pol <= c.NoPoli && pol <= c.Cn.UBound() && c.Cn[static_cast<std::size_t>(pol)].Ver.UBound() >= 0) {
            // A reference to slot 0, so the assignment below changes the polyline itself. Any code
            // other than 0 is cleared, and only a plain polyline goes on to Clo_Obra_Explanada.
            auto& t = c.Cn[static_cast<std::size_t>(pol)].Ver[0];
            if (t != 0) t = 0;
            else Clo_Obra_Explanada(pol);
            redibuja();
        }
        ::Orden_Anula(0);
    });
}

}  // namespace vlm::roads
