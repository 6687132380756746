/*
 * Brings a road's plan axis, cross-sections and grade line from EJE, TRA and RAS files into the
 * drawings, and has the linear work built from them. Aplitop_Propiedades asks for the files,
 * parses each once as a trial and then calls the readers. Each reader parses its whole file
 * through lee before it touches a drawing, then adds layers, points and polylines to Dibujo_Actual
 * and ends in muestra. The drawings are shared state, so order counts: sections are placed along
 * an axis already read, and the grade line goes into the longitudinal drawing of the built work.
 */
#include "app/exchange/carreteras/carreteras_dibujo.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/borra.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/importa.h"
#include "app/core/servicios/obra_lineal.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/core/util/topografia.h"
#include "app/exchange/carreteras/formato_carreteras.h"
#include "app/exchange/comun/fichero.h"
#include "app/project/ordenes_fichero.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/obra_datos.h"
#include "app/roads/peralte/peralte.h"
#include "app/roads/rasante/longitudinal_obra.h"
#include "app/render/estado_planta.h"
#include "app/services/proceso.h"
#include "app/terrain/clasico.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm {

namespace {

namespace cr = vlm::carreteras;

constexpr std::int32_t kVerde = 65280, kRojo = 255, kBlanco = 16777215;

std::int32_t capa(const std::string& nombre, std::int32_t color, bool actual) {
    return Capa_Busca_o_Crea(nombre, color, actual);
}

// A polyline of the points given, of type `tipo`; nothing for fewer than two.
void polilinea(const std::vector<std::int32_t>& v, std::int32_t tipo, std::int32_t capa_p) {
    if (v.size() < 2) return;
    Poli_crea(static_cast<std::int32_t>(v.size()), capa_p);
    // Poli_crea has made the new polyline number NoPoli, so the reference is taken after the call.
    // Ver[0] is its type and the vertices follow from 1: three points fill Ver[1] to Ver[3].
    auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
    c.Ver[0] = tipo;
    for (std::size_t k = 0; k < v.size(); ++k) c.Ver[k + 1] = v[k];
}

std::int32_t punto(const std::string& nombre, double x, double y, double z, const std::string& codigo, std::int32_t c) {
    Punto_crea(nombre, x, y, z, codigo, c);
    return Dibujo_Actual.Pt.nPtos;
}

void aviso(const std::string& texto, int icono, const std::string& titulo = {}) {
    platform::dialogos().MsgBox(texto, icono, titulo);
}

// The whole file parsed before anything changes; a refusal says why.
template <class F>
bool lee(const std::string& ruta, const std::string& titulo, F&& f) {
    try {
        f(Lee_Fichero_Entero(ruta));
        return true;
    } catch (const ErrorFichero& e) {
        aviso(e.what(), platform::msg::Critical, titulo);
    } catch (const cr::Error_Carreteras& e) {
        aviso("No se puede leer " + Nombre_Fichero_de_Ruta(ruta) + ": " + e.what(), platform::msg::Critical, titulo);
    }
    return false;
}

// What every reader does at its end: points and polylines shown, the drawing in view.
void muestra() {
    Finaliza();
    Dibujo_Actual.Pun.DibujaPtos = 1;
    Dibujo_Actual.Pols.DibujaPol = 1;
    // The view services are functions that may be unset, so each is tested before it is called;
    // without this one the drawing is made just the same and not zoomed.
    if (auto& f = servicio_vista().Zoom_Extensiones) f();
}

bool vacio(const t_Dibujo_Actual& d) { return d.Pt.nPtos == 0 && d.Cn.NoPoli == 0 && d.TeX.NoTex == 0; }

u_Velmora1& registro_actual() { return Dibujos.D[static_cast<std::size_t>(Dibujos.a)]; }

std::string pk(double v) {
    std::int16_t ancho = 0;
    return PK_a_Texto(v, ancho);
}

// The linear work of axis polyline pol built whole, as the linear works do;
// without them (headless) only its axis is set up.
bool construye_obra(std::int32_t pol) {
    if (auto& f = servicio_obra_lineal().Clo_CREAR) return f(pol);
    return roads::Clo_Obra_Lineal(pol);
}

bool existe(const std::string& ruta) {
    std::error_code ec;
    return !ruta.empty() && std::filesystem::is_regular_file(ruta, ec);
}

std::string minusculas(std::string t) {
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
}

// The file of the same name as `ruta` with the extension given, beside it:
// the extension in whatever case it is written there ("VIA2.EJE" finds
// "VIA2.TRA"); the name with the extension as given when there is none.
std::string hermano(const std::string& ruta, const std::string& extension) {
    namespace fs = std::filesystem;
    // For "VIA2.EJE" and ".tra" the first try is "VIA2.tra" in the same folder. Failing that, the
    // folder is walked and "VIA2.TRA" accepted: the extension is compared without case, the stem
    // exactly. The name returned may not exist, so the caller has to test it with existe.
    const fs::path p(ruta);
    const std::string tronco = p.stem().string();
    fs::path r = p.parent_path() / (tronco + extension);
    if (existe(r.string())) return r.string();
    std::error_code ec;
    for (fs::directory_iterator it(p.parent_path().empty() ? fs::path(".") : p.parent_path(), ec), fin;
         !ec && it != fin; it.increment(ec)) {
        const fs::path q = it->path();
        if (q.stem().string() == tronco && minusculas(q.extension().string()) == minusculas(extension) &&
            existe(q.string()))
            return q.string();
    }
    return r.string();
}

}  // namespace

void Fichero_Elige(std::string& nombre, const std::string& clase, const std::string& titulo,
                   const std::string& filtro) {
    // nombre goes in as the name proposed and comes back as the one chosen. r starts empty and is
    // copied after the guarded call, so an error trapped there leaves nombre empty and not with
    // its old value.
    std::string r;
    Atrapa("Fichero_Elige - Error nº ", [&] { r = Elige_Fichero_Intercambio({clase, titulo, filtro, nombre, false}); },
           informe_errores);
    nombre = r;
}

void Aplitop_Leer_Eje(std::string& ruta, std::string& tipo_curva) {
    Atrapa("Aplitop_Leer_Eje - Error nº ", [&] {
        cr::Plano_Eje plano;
        // ruta is emptied on a refusal or when the plan has no points, which tells the caller that
        // nothing was read; the drawings have not been touched at that stage.
        if (!lee(ruta, "Importar EJE", [&](const std::string& t) { plano = cr::Plano_Del_Eje(cr::Lee_Eje(t)); })) {
            ruta.clear();
            return;
        }
        if (plano.puntos.empty()) {
            ruta.clear();
            aviso("No encuentro puntos", platform::msg::Exclamation);
            return;
        }
        const std::string nombre = Nombre_Fichero_de_Ruta(ruta);
        // An empty plan drawing is reused under the file's name; otherwise a new one is added.
        // This comes before Borra_Todo, so that what gets cleared is not a drawing with content.
        if (registro_actual().CLASE == "PLANTA" && vacio(Dibujo_Actual)) registro_actual().Nombre = nombre;
        else M_Añade_planta(nombre, false);
        Arbol_de_Trabajo();
        Borra_Todo();
        capa("Eje", kVerde, true);
        const std::int32_t alineacion = capa("Alineacion", kVerde, true);
        const std::int32_t especiales = capa("Ptos_Especiales", kRojo, false);
        auto& D = Dibujo_Actual;
        // plano counts its points from 0 and the drawing from 1, so index k becomes point base + k
        // + 1: with base 0, a straight (0, 1) joins points 1 and 2.
        const std::int32_t base = D.Pt.nPtos;
        for (const auto& p : plano.puntos) punto(p.nombre, p.x, p.y, 0, p.codigo, especiales);
        for (auto [a, b] : plano.rectas) {
            std::int32_t i = base + a + 1, f = base + b + 1, c = especiales, tipo = 0;
            Poli_crea_LINEA(i, f, c, tipo);
        }
        if (!plano.vertices.empty()) {
            std::vector<std::int32_t> v;
            for (int k : plano.vertices) v.push_back(base + k + 1);
            // -3200 is the type by which Aplitop_Propiedades looks for the axis later. With this
            // polyline drawn, the layer of the single points and straights is switched off; with
            // no vertices it stays on, being all there is to see.
            polilinea(v, -3200, alineacion);
            D.Cp.Capas[static_cast<std::size_t>(especiales)].activa = VFalse;
        }
        // The last polyline's vertices are the ones shown on "Alineacion".
        for (std::int32_t i = 1; i <= D.Pt.nPtos; ++i) D.Pt.CapaP[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(especiales);
        if (D.Cn.NoPoli > 0) {
            const auto& c = D.Cn.Cn[static_cast<std::size_t>(D.Cn.NoPoli)];
            for (std::int32_t i = 1; i <= c.nVer; ++i)
                D.Pt.CapaP[static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(i)])] = static_cast<std::int16_t>(alineacion);
        }
        // "Clo" replaces whatever tipo_curva held, while "Cir" fills it just when it is empty, so
        // a later "Cir" does not undo a "Clo".
        if (plano.tipo_curva == "Clo" || (plano.tipo_curva == "Cir" && tipo_curva.empty())) tipo_curva = plano.tipo_curva;
        muestra();
    }, informe_errores);
}

bool Aplitop_Leer_Ras(const std::string& ruta, std::int32_t dibujo) {
    bool hecho = false;
    Atrapa("Aplitop_Leer_Ras - Error nº ", [&] {
        std::vector<cr::Vertice_Ras> v;
        if (!lee(ruta, "Importar RAS", [&](const std::string& t) { v = cr::Lee_Ras(t); })) return;
        if (v.empty()) {
            aviso("No encuentro puntos", platform::msg::Exclamation, "Importar RAS");
            return;
        }
        // Zero asks for a drawing of its own, made as a plan and turned into a longitudinal by its
        // class. Another number is taken to be the current drawing already: it is not selected
        // here, so the caller must do it first.
        if (dibujo == 0) {
            M_Añade_planta(Nombre_Fichero_de_Ruta(ruta), false);
            registro_actual().Nombre = "Rasante Eje 1";
            registro_actual().CLASE = "LONGITUDINAL";
            Borra_Todo();
            Arbol_de_Trabajo();
        }
        capa("Puntos", kVerde, true);
        const std::int32_t rasante = capa("Rasante", kRojo, true);
        std::vector<std::int32_t> puntos;
        for (const auto& p : v)
            puntos.push_back(punto("", p.pk, p.z, 0, p.kv > 0 ? "Kv=" + S_FM0(p.kv, 2) : std::string(), rasante));
        // A single vertex is a point and no grade line: no other polyline takes its type.
        // Read into a linear work's longitudinal drawing it is that work's
        // grade line, its curves in the vertices' Kv codes, for the earthworks.
        polilinea(puntos, dibujo > 0 ? -400 : -2, rasante);
        Dibujo_Actual.Zm.Def_Vert = 5;
        muestra();
        hecho = true;
    }, informe_errores);
    return hecho;
}

bool Aplitop_Leer_TRA(const std::string& ruta, bool con_eje, double& intervalo, double& mayor, double& menor) {
    bool hecho = false;
    Atrapa("Aplitop_Leer_TRA - Error nº ", [&] {
        std::vector<cr::Punto_Tra> v;
        if (!lee(ruta, "Importar TRA", [&](const std::string& t) { v = cr::Lee_Tra(t); })) return;
        if (v.empty()) {
            aviso("No encuentro puntos", platform::msg::Exclamation, "Importar TRA");
            return;
        }
        auto& D = Dibujo_Actual;
        const std::int32_t perfiles = capa("Perfiles Transv.", kBlanco, true);
        // Both are read before anything is added. base marks where the new points begin, and eje
        // is the last polyline of the drawing at that moment, the axis when one has been read.
        const std::int32_t base = D.Pt.nPtos, eje = D.Cn.NoPoli;
        std::vector<std::int32_t> primeros, ultimos, seccion;
        for (std::size_t k = 0; k < v.size(); ++k) {
            // A section is a run of consecutive points with the same station, so stations 0, 0,
            // 20, 20, 20 make sections of two and three points. The change of station closes the
            // one before.
            const bool empieza = k == 0 || v[k].pk != v[k - 1].pk;
            if (empieza && !seccion.empty()) {
                polilinea(seccion, 0, perfiles);
                seccion.clear();
            }
            const std::int32_t q = punto("PK=" + pk(v[k].pk), v[k].pk, v[k].d, v[k].z, v[k].codigo, perfiles);
            // A point that opens a section goes into both lists, and the entry in ultimos is then
            // overwritten by each further point until the section ends. The first point of the
            // file always opens one, so back() never meets an empty list.
            if (empieza) primeros.push_back(q), ultimos.push_back(q);
            ultimos.back() = q;
            seccion.push_back(q);
        }
        polilinea(seccion, 0, perfiles);
        D.Pt.Nmb[static_cast<std::size_t>(base + 1)] = pk(v.front().pk);
        D.Pt.Nmb[static_cast<std::size_t>(D.Pt.nPtos)] = pk(v.back().pk);
        // Round the sections: their first points out, their last points back.
        std::vector<std::int32_t> perimetro(primeros);
        // With first points 1, 4, 7 and last points 3, 6, 9 the outline runs 1, 4, 7, 9, 6, 3 and
        // back to 1, which closes it.
        perimetro.insert(perimetro.end(), ultimos.rbegin(), ultimos.rend());
        perimetro.push_back(primeros.front());
        polilinea(perimetro, -200, capa("Perimetro", kVerde, true));
        // The three results are accumulated on the values passed in, so the caller starts them at
        // 0. Stations 0, 20, 50 give an intervalo of 30; offsets from -6.5 to 8 give mayor 8 and,
        // once its sign is dropped, menor 6.5.
        for (std::size_t k = 0; k < v.size(); ++k) {
            if (k > 0) intervalo = std::max(intervalo, v[k].pk - v[k - 1].pk);
            mayor = std::max(mayor, v[k].d);
            menor = std::min(menor, v[k].d);
        }
        menor = std::fabs(menor);
        if (con_eje && eje > 0) {
            const auto& estaciones = roads::Eje_Calculado(eje, false).Eje;
            for (std::int32_t q = base + 1; q <= D.Pt.nPtos; ++q) {
                auto& X = D.Pt.X[static_cast<std::size_t>(q)];
                auto& Y = D.Pt.Y[static_cast<std::size_t>(q)];
                for (std::size_t j = 1; j < estaciones.size(); ++j) {
                    const auto& a = estaciones[j - 1];
                    const auto& b = estaciones[j];
                    if (!(a.Eje_PK <= X && X <= b.Eje_PK)) continue;
                    // Right of the direction of travel: its azimuth plus 100 grads.
                    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                    Polar_a_XY(a.Eje_X, a.Eje_Y, a.Eje_Dir + 300, Y, x1, y1);
                    Polar_a_XY(b.Eje_X, b.Eje_Y, b.Eje_Dir + 300, Y, x2, y2);
                    double x = 0, y = 0;
                    // The offset points beside both stations are joined, and the result lies X -
                    // a.Eje_PK along that line from the first: for station 27 between 20 and 30, 7
                    // along.
                    Punto_en_Direccion(x1, y1, x2, y2, X - a.Eje_PK, x, y);
                    // X is no longer a station after this, so the search has to stop; another turn
                    // would compare a coordinate with Eje_PK.
                    X = x, Y = y;
                    break;
                }
            }
        } else {
            // Without an axis the sections stay in station and offset, and a straight axis is
            // drawn along Y = 0 from 0 to the last station. It has the same -3200 type, so the
            // linear work can be built either way.
            const std::int32_t c = capa("Eje", kRojo, true);
            polilinea({punto("", 0, 0, 0, "", c), punto("", v.back().pk, 0, 0, "", c)}, -3200, c);
        }
        muestra();
        hecho = true;
    }, informe_errores);
    return hecho;
}

void Aplitop_Propiedades() {
    Atrapa("Aplitop_Propiedades - Error nº ", [&] {
        auto ajuste = [](const char* clave, const char* defecto) {
            return static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Aplitop", clave, defecto)));
        };
        std::int32_t eje = ajuste("Eje", "1"), tra = ajuste("Tra", "1"), ras = ajuste("Ras", "1"), sec = ajuste("Sec", "1");
        std::int32_t n = 0;
        VArray<std::string> secciones;
        Lista_Ficheros_Carpeta("Secciones Tipo", ".vel", n, secciones, true);
        c_Prop1 p;
        p.Caption = "Importar Ficheros de Aplitop:";
        // Properties are numbered from 1 in the order they are added, and entero(1) to entero(4)
        // and AddItem(4, ...) rely on it: a new one in the middle would shift them.
        p.Add(p4_SiNo_10, "Eje en Planta (*.EJE)", eje);
        p.Add(p4_SiNo_10, "Transversales (*.TRA)", tra);
        p.Add(p4_SiNo_10, "Eje Rasante   (*.RAS)", ras);
        p.Add(p3_ListaPs, "Typical Cross-Section");
        p.AddItem(4, "0 - Sin Typical Cross-Section");
        for (std::int32_t i = 1; i <= n; ++i)
            p.AddItem(4, std::to_string(i) + " - " + Nombre_Fichero_de_Ruta(secciones[static_cast<std::size_t>(i)]));
        p.DefaultItem(4, sec < 0 || sec > n ? 1 : sec);
        p.A_GrandeS(true);
        p.Show();
        p.A_GrandeS(false);
        if (p.A_Anular || !p.Cambios) return;
        auto entero = [&](std::int32_t k) { return static_cast<std::int32_t>(numero_de_variante(p.PropertyGet(k))); };
        eje = entero(1), tra = entero(2), ras = entero(3), sec = entero(4);
        R_Grabar_un_dato_en_Win("Velmora", "Aplitop", "Eje", eje);
        R_Grabar_un_dato_en_Win("Velmora", "Aplitop", "Tra", tra);
        R_Grabar_un_dato_en_Win("Velmora", "Aplitop", "Ras", ras);
        R_Grabar_un_dato_en_Win("Velmora", "Aplitop", "Sec", sec);
        // The example folders are written once; "Guardado" then stays "1", so the folders the user
        // moves to later are not overwritten.
        if (R_Lee_un_dato_en_Win("Velmora", "Aplitop", "Guardado", "0") == "0") {
            const std::string ejemplos = (std::filesystem::path(Carpeta_Del_Programa()) / "Ejemplos" / "Aplitop").string() + "/";
            for (const char* k : {"EJE", "TRA", "RAS", "SEC"})
                R_Grabar_un_dato_en_Win("Velmora", k, "Directorio y Nombre", std::string_view(ejemplos));
            R_Grabar_un_dato_en_Win("Velmora", "Aplitop", "Guardado", std::string_view("1"));
        }
        // The later files are looked for beside the first one chosen.
        std::string ultimo;
        // Once a file has been picked, its namesake with the wanted extension is taken without
        // asking; the dialog opens when there is none. An empty return means no file, and ultimo
        // then keeps the earlier choice.
        auto elige = [&](const char* clase, const char* extension, const char* titulo, const char* filtro) {
            std::string r;
            if (!ultimo.empty() && ultimo.size() > 4) {
                r = hermano(ultimo, extension);
                R_Grabar_un_dato_en_Win("Velmora", clase, "Directorio y Nombre", S_Extrae_Ruta_de_Nombre(r));
                if (!existe(r)) {
                    r = Nombre_Fichero_de_Ruta(r);
                    Fichero_Elige(r, clase, titulo, filtro);
                }
            } else {
                Fichero_Elige(r, clase, titulo, filtro);
            }
            if (!existe(r)) return std::string();
            ultimo = r;
            return r;
        };
        std::string ruta_eje, ruta_tra, ruta_ras;
        if (eje == 1) {
            ruta_eje = elige("EJE", ".eje", "Leer fichero EJE de Aplitop:", " Eje en planta (*.EJE)|*.eje");
            if (!ruta_eje.empty())
                if (auto& f = servicio_vista().Dibuja_Entidades) f();
        }
        if (tra == 1) ruta_tra = elige("TRA", ".tra", "Leer fichero TRA de Aplitop:", " Perfiles Transversales (*.TRA)|*.tra");
        if (ras == 1) ruta_ras = elige("RAS", ".ras", "Leer fichero RAS de Aplitop:", " Eje en alzado (*.RAS)|*.ras");
        if (ruta_eje.empty() && ruta_tra.empty() && ruta_ras.empty()) return;
        // Every file is read and checked before the project in hand is
        // given up for the imported road: a damaged one loses nothing.
        if (!ruta_eje.empty() &&
            !lee(ruta_eje, "Importar EJE", [](const std::string& t) { cr::Plano_Del_Eje(cr::Lee_Eje(t)); }))
            return;
        if (!ruta_tra.empty() && !lee(ruta_tra, "Importar TRA", [](const std::string& t) { cr::Lee_Tra(t); })) return;
        if (!ruta_ras.empty() && !lee(ruta_ras, "Importar RAS", [](const std::string& t) { cr::Lee_Ras(t); })) return;
        if (tra == 1) {
            bool cancelado = true;
            Nuevo_fichero(cancelado);
            if (cancelado) return;
        }

        std::string tipo_curva;
        if (!ruta_eje.empty()) Aplitop_Leer_Eje(ruta_eje, tipo_curva);
        bool transversales = false;
        std::int32_t obra = 0, tras_obra = 0;
        if (!ruta_tra.empty()) {
            double intervalo = 0, mayor = 0, menor = 0;
            const bool con_eje = Dibujo_Actual.Cn.NoPoli > 0;
            if (con_eje)
                if (auto& f = servicio_vista().Dibuja_Entidades) f();
            transversales = Aplitop_Leer_TRA(ruta_tra, con_eje, intervalo, mayor, menor);
            if (transversales) {
                double factor = 10;
                Calcula_MDT2(false, false, factor, true);
                Dibujo_Actual.Tri.EstiloCurvas = 1;
                Dibujo_Actual.Tri.Contorno = 0;
                if (auto& f = servicio_vista().Dibuja_Entidades) f();
                Haz_Dibujo_Actual();
                std::int32_t pol = 0;
                // The first axis of type -3200 is wanted, read from the EJE file or drawn by the
                // TRA reader; 0 means none, and then no work is built.
                for (std::int32_t k = 1; k <= Dibujo_Actual.Cn.NoPoli && !pol; ++k)
                    if (Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(k)].Ver[0] == -3200) pol = k;
                if (pol > 0) {
                    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(pol)].Ver[0] = -3001;
                    roads::Datos_Obra d = roads::Obra_Datos_Carga(pol);
                    d.Numero = 1;
                    d.pol = pol;
                    d.Intervalo = intervalo;
                    // The widths come from the sections: menor is the reach to the left, already
                    // positive, and mayor the reach to the right. A curve type other than "Clo",
                    // the empty one included, gives 2.
                    d.Ancho_Izq = menor;
                    d.Ancho_Drc = mayor;
                    d.Tipo_Acuerdo = tipo_curva == "Clo" ? 1 : 2;
                    roads::Obra_Datos_Guarda(d);
                    // The imported road is superelevated and not cleared, as the
                    // record's switches, the state and the settings say alike.
                    auto& peralte = roads::Peraltes().P;
                    peralte.Aplicar = 1;
                    peralte.Desbroce = 0;
                    Busca_Datos1("");
                    auto& t120 = Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[120];
                    t120.Alto = 1;
                    t120.Anch_R = 0;
                    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Peralte_SiNo", std::string_view("1"));
                    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Desbroce", std::string_view("0"));
                    if (auto& f = servicio_vista().Dibuja_Entidades) f();
                    // The work built whole: its cross-sections and its longitudinal drawing.
                    if (construye_obra(pol)) obra = pol, tras_obra = Dibujos.a;
                }
            }
        }
        if (!ruta_ras.empty()) {
            // 0 makes Aplitop_Leer_Ras create a drawing. After the sections have been read, the
            // work's own longitudinal is looked for by class and name.
            std::int32_t longitudinal = 0;
            if (transversales)
                for (std::int32_t k = 1; k <= Dibujos.N && !longitudinal; ++k)
                    if (Dibujos.D[static_cast<std::size_t>(k)].CLASE == "LONGITUDINAL" &&
                        Dibujos.D[static_cast<std::size_t>(k)].Nombre == "Rasante Eje 1")
                        longitudinal = k;
            if (longitudinal > 0) {
                // The reader writes into the current drawing, so this one is selected first. Grade
                // lines already of type -400 are set to 0, so that the imported one is the only
                // grade line of that type.
                M_Dibujo_Pon(longitudinal, true);
                for (std::int32_t k = 1; k <= Dibujo_Actual.Cn.NoPoli; ++k) {
                    auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(k)];
                    if (c.Ver.UBound() >= 0 && c.Ver[0] == -400) c.Ver[0] = 0;
                }
            }
            Aplitop_Leer_Ras(ruta_ras, longitudinal);
        }
        // Item 1 of the list means no section, hence the shift: sec 3 takes secciones[2]. A work
        // must have been built, since the section is applied to it.
        if (sec > 1 && obra > 0 && sec - 1 <= n) {
            std::string fichero = secciones[static_cast<std::size_t>(sec - 1)];
            // The work's typical-sections file, as the earthwork run loads it.
            auto& m = roads::Modo_Obra();
            m.Seccion_Tipo_Fichero = fichero;
            m.Seccion_Tipo_Nombre = Nombre_Fichero_de_Ruta(fichero);
            Velmora_Haz();
            if (!existe(fichero)) return;
            Añade_Velmora_Sel(fichero, "T", true);
            Arbol_de_Trabajo();
            Velmora_Lee1(false);
            // Reading the grade line may have changed the current drawing; obra is a polyline
            // number of the drawing that was current after the first build, so that one has to
            // return.
            M_Dibujo_Pon(tras_obra, true);
            vlm::render::Estado_Planta.Panel_Obra_On = true;
            Dibujo_Actual.Tri.EstiloCurvas = 1;
            Dibujo_Actual.Tri.Contorno = 0;
            // The typical section's slopes and superelevation as the attached drawings store them.
            if (auto& f = servicio_obra_lineal().Taludes_Propiedades) f(true);
            // The work is built a second time, now with the typical section loaded and, if one was
            // read, the imported grade line in place.
            construye_obra(obra);
        }
        if (auto& f = servicio_ventana().Lateral_Actualiza) f("");
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
    }, informe_errores);
}

}  // namespace vlm
