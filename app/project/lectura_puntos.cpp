/*
 * Reads point files into the current drawing, with or without a polyline as selection, and
 * rebuilds the drawing when the points replace its own. Both readers hand the live point arrays to
 * the ASCII library after keeping a copy of the drawing's store record. If añadir or pasa comes
 * back true, points were added or nothing was read, and the same drawing goes on. If both are
 * false, reemplazados chooses between a new plan drawing and the present one, and Haz_dibujo
 * resets what depended on the former points.
 */
#include "app/project/lectura_puntos.h"

#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/borra.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/entidades_visibles.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/project/deshacer.h"
#include "app/project/proyecto.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Ascii/archivo_ascii.h"
#include "libs/Vlm4_Ascii/c_Ascii1.h"

namespace {

constexpr const char* kAplicacion = "Velmora";

void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }

void ajusta_vista() {
    if (vlm::servicio_vista().Zoom_Extensiones) vlm::servicio_vista().Zoom_Extensiones();
    else if (vlm::servicio_vista().Dibuja_Entidades) vlm::servicio_vista().Dibuja_Entidades();
}

void refresca_arbol() {
    Arbol_de_Trabajo();
    if (vlm::servicio_ventana().Capas_Actualiza) vlm::servicio_ventana().Capas_Actualiza();
}

// The points replaced the drawing's: a new plan drawing when it had points
// (record c gets its former content back, and the new one none of its
// texts), else the drawing takes the file's name; then the fresh drawing of
// n points.
void reemplazados(std::int32_t antes, std::int32_t c, const u_Velmora1& copia, const std::string& ruta,
                  std::int32_t n) {
    const std::string nombre = Nombre_Fichero_de_Ruta(ruta);
    if (antes > 0) {
        M_Añade_planta(nombre, true);
        // copia was taken before the reader wrote into the live arrays, so the old drawing's
        // record does not keep the points read.
        if (c >= 1 && c <= Dibujos.D.UBound()) Dibujos.D[static_cast<std::size_t>(c)] = copia;
        Dibujo_Actual.TeX.NoTex = 0;
        Dibujo_Actual.TeX.TeX.ReDim(0);
    } else if (!ruta.empty() && c >= 1 && c <= Dibujos.D.UBound()) {
        Dibujos.D[static_cast<std::size_t>(c)].Nombre = nombre;
    }
    Haz_dibujo(n);
}

// Until a point file was chosen, its dialog opens beside the open project's
// file, not in whatever folder the process was started from.
void abre_en_la_obra() { vlm::ascii::Pon_Carpeta_Defecto(S_Extrae_Ruta_de_Nombre(vlm::Ruta_del_Titulo())); }

}  // namespace

// Needs the coordinates of points 1 to n already in Dibujo_Actual: it sets the count and the
// layers and clears what hangs on the points. With n of 0 or less the drawing is left untouched.
void Haz_dibujo(std::int32_t n) {
    vlm::Atrapa("Haz_dibujo - Error nº ", [&] {
        if (n <= 0) return;
        auto& d = Dibujo_Actual;
        d.Pt.nPtos = n;
        d.Pt.CapaP.ReDim(n);
        // The layer table made below has one entry, so each point must refer to layer 1; an old
        // number such as 3 would point past its end.
        for (std::int32_t i = 1; i <= n; ++i) d.Pt.CapaP[static_cast<std::size_t>(i)] = 1;
        d.Cp.nocap = 1;
        d.Cp.Capas.ReDim(1);
        d.Cp.Capas[1] = udt_capa{"Puntos", VTrue, 0xFFFF, 0, 0};
        d.Capa_Actual = 1;
        d.Tr = u_Triangulos{};
        d.Cn = u_Conexiones{};
        d.Cn.Cn.ReDim(0);
        // Selection lists index the former points.
        Sel_Anula();
        Deshacer(-1);
        Borra_Curvado();
        Borra_MDT();
        Entidades_Vista_Activa();
        refresca_arbol();
        ajusta_vista();
    }, informa);
}

void Leer_Ascii(std::int32_t, std::string& ruta) {
    vlm::Atrapa("Leer_Ascii en  - Error nº ", [&] {
        bool añadir = true, pasa = false;
        auto& P = Dibujo_Actual.Pt;
        // n goes in as the present count and comes back as the total: 10 points and 5 read give
        // 15. antes keeps the 10, to tell whether something was added.
        std::int32_t n = P.nPtos;
        const std::int32_t antes = P.nPtos;
        Velmora_Haz();
        const std::int32_t c = Dibujos.a;
        const u_Velmora1 copia = (c >= 1 && c <= Dibujos.D.UBound()) ? Dibujos.D[static_cast<std::size_t>(c)] : u_Velmora1{};
        {
            abre_en_la_obra();
            c_Ascii1 lector;
            lector.LeerFicheroAscii_1(kAplicacion, n, P.Nmb, P.X, P.Y, P.z, P.Codigo, P.Inform, P.CapaP, añadir, pasa,
                                      ruta);
        }
        if (añadir || pasa) {
            // Nothing read (the file dialog or the window cancelled, or fewer
            // than two points): the drawing and its display stay as they were.
            if (n > 1 && n != antes) {
                P.nPtos = n;
                // A short table fails the first test, so elements 1 and 2 are read only when they
                // exist. Codes 12 and 7 choose style 3; a first code of 0 chooses 4.
                const bool fijo = P.Codigo.UBound() >= 2 && S_Val(P.Codigo[1]) > 0 && S_Val(P.Codigo[2]) > 0;
                Dibujo_Actual.Pun.EstiloColor = fijo ? 3 : 4;
                Entidades_Vista_Activa();
                ajusta_vista();
            }
        } else {
            reemplazados(antes, c, copia, ruta, n);
        }
        refresca_arbol();
    }, informa);
}

void Leer_Ascii_Pol(std::int32_t pol) {
    vlm::Atrapa("Leer_Ascii  - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        if (pol < 1 || pol > d.Cn.NoPoli) return;
        bool añadir = true, pasa = false;
        auto& P = d.Pt;
        std::int32_t n = P.nPtos;
        const std::int32_t antes = P.nPtos;
        Velmora_Haz();
        const std::int32_t c = Dibujos.a;
        const u_Velmora1 copia = (c >= 1 && c <= Dibujos.D.UBound()) ? Dibujos.D[static_cast<std::size_t>(c)] : u_Velmora1{};
        const udt_Conexion& cn = d.Cn.Cn[static_cast<std::size_t>(pol)];
        // Position 0 is a filler, as the lists count from 1: three vertices make vectors of size
        // 4, and size minus 1 is passed as their number. The coordinates are copied because the
        // reader receives P.X and P.Y themselves.
        std::vector<double> px(1), py(1);
        for (std::int32_t i = 1; i <= cn.nVer; ++i) {
            const auto v = static_cast<std::size_t>(cn.Ver[static_cast<std::size_t>(i)]);
            // A negative vertex number has become a huge unsigned one, so this single test drops
            // it along with numbers past the end.
            if (v >= P.X.size()) continue;
            px.push_back(P.X[v]);
            py.push_back(P.Y[v]);
        }
        // The layer of the points read: found or made, current.
        std::int32_t capa = 0;
        bool creada = false;
        for (std::int32_t k = 1; k <= d.Cp.nocap; ++k)
            if (d.Cp.Capas[static_cast<std::size_t>(k)].Nombre == "Puntos_ASCII") capa = k;
        if (capa == 0) {
            d.Cp.nocap += 1;
            d.Cp.Capas.ReDimPreserve(d.Cp.nocap);
            d.Cp.Capas[static_cast<std::size_t>(d.Cp.nocap)] = udt_capa{"Puntos_ASCII", VTrue, 0xFFFFFF, 0, 0};
            capa = d.Cp.nocap;
            creada = true;
        }
        const auto capa_antes = d.Capa_Actual;
        d.Capa_Actual = static_cast<std::int16_t>(capa);
        std::string ruta;
        {
            abre_en_la_obra();
            c_Ascii1 lector;
            lector.Seleciona_pol(static_cast<std::int32_t>(px.size()) - 1, px, py);
            lector.LeerFicheroAscii_POL(kAplicacion, n, P.Nmb, P.X, P.Y, P.z, P.Codigo, P.Inform, P.CapaP, añadir,
                                        pasa, ruta);
        }
        if (añadir || pasa) {
            if (n < 2 || n == antes) {
                // Nothing read: the layer made for the reading goes, the
                // current one is the one before.
                if (creada) {
                    // The new layer was put last, so shortening the table by one removes exactly
                    // that one; a layer that existed before is kept.
                    d.Cp.nocap -= 1;
                    d.Cp.Capas.ReDimPreserve(d.Cp.nocap);
                }
                d.Capa_Actual = capa_antes;
            } else {
                // The points read go on the layer of this reading.
                for (std::int32_t i = antes + 1; i <= n; ++i) P.CapaP[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(capa);
                P.nPtos = n;
                // Here the last two points decide, not the first two. Codes C5 and C6 choose style
                // 3: 5 is above 0 and the last begins with C. The size test comes before
                // substr(1), which throws on an empty string.
                const bool fijo = n >= 2 && P.Codigo[static_cast<std::size_t>(n - 1)].size() > 1 &&
                                  S_Val(std::string_view(P.Codigo[static_cast<std::size_t>(n - 1)]).substr(1)) > 0 &&
                                  P.Codigo[static_cast<std::size_t>(n)].rfind('C', 0) == 0;
                d.Pun.EstiloColor = fijo ? 3 : 4;
                Entidades_Vista_Activa();
                d.Pun.Tamaño = 1;
                ajusta_vista();
            }
        } else {
            reemplazados(antes, c, copia, ruta, n);
        }
        refresca_arbol();
    }, informa);
}

namespace vlm {
void Instala_Lectura_Puntos() {
    servicio_ordenes().Leer_Ascii = [](int modo, const std::string& ruta) {
        // Leer_Ascii takes its path by a non-const reference, so it gets a local copy; a path
        // chosen in the dialog does not reach the caller of the service.
        std::string r = ruta;
        ::Leer_Ascii(modo, r);
    };
}
}  // namespace vlm
