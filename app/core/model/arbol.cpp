/*
 * Rebuilds the project tree from the store of drawings and answers questions about the result.
 * Arbol_de_Trabajo moves the current index off the data record, tidies the store, counts the
 * drawings by class, then emits folder and drawing nodes into a local Arbol_Vista. That view
 * replaces the one kept by ultimo(), its labels go to the panel state, and the tree view, if
 * installed, receives it. Arbol_Posicion and Indice_de_Clave read the node keys back, so they
 * depend on the "X" plus store index form the rebuild writes. The rebuild also changes the records
 * themselves: names, classes and axis numbers.
 */
#include "app/core/model/arbol.h"

#include <array>

#include "app/core/model/almacen.h"
#include "app/core/model/arbol_panel.h"
#include "app/core/model/borra.h"
#include "app/core/model/clases.h"
#include "common/errores.h"
#include "common/texto.h"

namespace {

// The one kept copy of the last rebuild. Arbol_Ultimo hands out a reference to it, so its contents
// change under the holder at the next rebuild.
vlm::Arbol_Vista& ultimo() {
    static vlm::Arbol_Vista a;
    return a;
}

// Looks for a polyline whose first Ver entry equals tipo, over positions 1 to NoPoli. With
// sigue_tras_fallo a missing slot or an empty Ver is stepped over; without it, the search ends
// there with false, even if a later polyline would match.
bool tiene_tipo(std::int16_t indice, std::int32_t tipo, bool sigue_tras_fallo) {
    auto mira = [&](const u_Conexiones& cn) {
        for (std::int32_t i = 1; i <= cn.NoPoli; ++i) {
            if (static_cast<std::size_t>(i) >= cn.Cn.size()) {
                if (sigue_tras_fallo) continue;
                return false;
            }
            const auto& p = cn.Cn[static_cast<std::size_t>(i)];
            if (p.Ver.empty()) {
                if (sigue_tras_fallo) continue;
                return false;
            }
            if (p.Ver[0] == tipo) return true;
        }
        return false;
    };
    // The current drawing is searched in Dibujo_Actual, where the entity arrays are while its
    // record lends them. Other indices are checked against the store's size first, so a bad one
    // gives false.
    if (indice == Dibujos.a) return mira(Dibujo_Actual.Cn);
    if (indice < 0 || static_cast<std::size_t>(indice) >= Dibujos.D.size()) return false;
    return mira(Dibujos.D[static_cast<std::size_t>(indice)].Entidades().Cn);
}

// Widens the four-letter class codes. A name already in full, or unknown, comes back unchanged, so
// running it again on the same record does nothing.
std::string clase_completa(const std::string& c) {
    if (c == "PLAN") return "PLANTA";
    if (c == "LONG") return "LONGITUDINAL";
    if (c == "SECC") return "SECCION";
    if (c == "PERF") return "PERFIL";
    if (c == "PLNO") return "PLANOS";
    if (c == "OTRO") return "OTROS";
    return c;
}

}  // namespace

bool Tiene_Rasante_Alzado(std::int16_t indice) { return tiene_tipo(indice, -400, false); }
bool Tiene_Rasante_Sec_Tipo(std::int16_t indice) { return tiene_tipo(indice, -500, true); }

namespace vlm {
const Arbol_Vista& Arbol_Ultimo() { return ultimo(); }
// Finds the first data record, takes it out of the count, then counts drawing nodes up to the one
// asked for. With 5 records, one of them the data record, the count is 4, and a folder (index 0)
// gives 0 of 4.
Posicion_Arbol Arbol_Posicion(std::int32_t indice, const std::vector<Nodo_Arbol>& nodos) {
    std::int32_t datos = 0;
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == Clase_Datos1) {
            datos = i;
            break;
        }
    const std::int32_t cuenta = Dibujos.N - (datos > 0 ? 1 : 0);
    if (indice <= 0) return {0, cuenta};
    // The place in the tree's order, the one its arrows walk: folders group
    // the drawings by kind, so it is not the store's.
    const std::string clave = "X" + std::to_string(indice);
    std::int32_t posicion = 0;
    for (const Nodo_Arbol& n : nodos) {
        // Folder keys read back as 0 and don't advance the position: in PTL, X2, LON, X4 the key
        // X4 is at position 2.
        if (Indice_de_Clave(n.clave) <= 0) continue;
        ++posicion;
        if (n.clave == clave) return {posicion, cuenta};
    }
    // An index without a node falls back to store order, less one when the data record comes
    // before it: with data at 1, index 3 gives 2.
    return {indice - ((datos > 0 && datos < indice) ? 1 : 0), cuenta};
}
// Answers from the last rebuild's nodes, so after a change in the store the order is out of date
// until Arbol_de_Trabajo runs again.
Posicion_Arbol Arbol_Posicion(std::int32_t indice) { return Arbol_Posicion(indice, ultimo().nodos); }

std::int32_t Indice_de_Clave(const std::string& clave) {
    // A key of one character has nothing after its letter to read as a number.
    if (clave.size() < 2) return 0;
    return CLng(S_Val(clave.substr(1)));
}
}  // namespace vlm

void Arbol_de_Trabajo() {
    auto informa = [](const std::string& m, const std::string& l) { vlm::informe_errores(m, l); };
    // Declared outside the guarded body so that the code after it can publish the view, including
    // the nodes gathered before a failure.
    vlm::Arbol_Vista vista;
    bool construido = vlm::Atrapa("Arbol_de_Trabajo - Error nº ", false, [&] {
        Banderas.Ocupado = true;
        if (Dibujos.N == 0) Dibujos_Inicia();
        // Checked access to a record. A bad index throws, which abandons the rebuild instead of
        // reading outside the store.
        auto reg = [](std::int32_t i) -> u_Velmora1& {
            if (i < 0 || static_cast<std::size_t>(i) >= Dibujos.D.size())
                throw vlm::VbError(9, "Subscript out of range");
            return Dibujos.D[static_cast<std::size_t>(i)];
        };
        // The data record gets no node, so it should not stay current. It is stored first because
        // Guardado promises that the record holds what the drawing shows; then the index moves to
        // 1, or to N when the data record is itself number 1, and that record is loaded. With N =
        // 4, data at 3 goes to 1 and data at 1 goes to 4.
        if (Dibujos.a >= 1 && Dibujos.a <= Dibujos.N && reg(Dibujos.a).CLASE == "DATOS1") {
            Velmora_Haz();
            vlm::Pon_Indice(Dibujos.a == 1 ? Dibujos.N : 1, vlm::Cambio::Guardado);
            Velmora_Lee1(false);
        }
        // Must come before the passes below: node keys and counts are built from store indices,
        // which may not shift once they are used.
        Limpia_Dibujos();

        // Counting pass.
        std::int32_t nPla = 0, nLon = 0, nSec = 0, nPln = 0, nOtr = 0, nBlf = 0, nBlq = 0;
        // One counter for each axis number from 0 to 99.
        std::array<std::int32_t, 100> nEje{};
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            u_Velmora1& r = reg(i);
            // The project's data record is no drawing: it keeps its name, so a
            // second open and save of a file changes nothing.
            if (r.Nombre.empty() && r.CLASE != vlm::Clase_Datos1) r.Nombre = "Dibujo_1";
            // Written back to the record, so the emitting loops below need to compare full names
            // alone.
            r.CLASE = clase_completa(r.CLASE);
            const std::string& c = r.CLASE;
            if (c == "PLANTA" || c.empty()) ++nPla;
            else if (c == "LONGITUDINAL") ++nLon;
            else if (c == "SECCION") ++nSec;
            else if (c == "PLANOS") ++nPln;
            else if (c == "OTROS") ++nOtr;
            else if (c == "PERFIL") {
                // The axis number is stored in the record and range-checked here because the
                // profile loop later uses it directly as an index into nEje and hecho_eje.
                r.Cb.CLASE = r.Cb.Eje();
                if (r.Cb.CLASE < 0 || r.Cb.CLASE > 99) throw vlm::VbError(9, "Subscript out of range");
                ++nEje[static_cast<std::size_t>(r.Cb.CLASE)];
            } else if (c == "BLOQUE") {
                // A block whose name starts with '*' goes to the formats folder; the emitting loop
                // must apply the same test or the totals would disagree with the nodes.
                if (!r.Nombre.empty() && r.Nombre[0] == '*') ++nBlf;
                else ++nBlq;
            }
        }

        const std::string clase_actual =
            (Dibujos.a >= 1 && Dibujos.a <= Dibujos.N) ? reg(Dibujos.a).CLASE : std::string();
        std::array<bool, 100> hecho_eje{};
        bool hecho[8] = {};
        // Adds a folder just before its first drawing, so a class without drawings gets no folder
        // and a parent precedes its children. Its caption carries the total, which is why counting
        // needs a pass of its own.
        auto carpeta = [&](bool& hecha, const std::string& clave, const std::string& texto, const std::string& clase) {
            if (!hecha) {
                vista.nodos.push_back({clave, texto, "", 21, 20});
                hecha = true;
                if (clase_actual == clase) vista.abrir = clave;
            }
        };
        // The key is "X" and the store index, as Indice_de_Clave expects: "X12" reads back as 12.
        auto nodo = [&](std::int32_t i, const std::string& padre, std::int32_t imagen) {
            vista.nodos.push_back({"X" + std::to_string(i), reg(i).Nombre, padre, imagen, 0});
        };
        auto n_txt = [](std::int32_t n) { return " (" + std::to_string(n) + ")"; };
        // The sequence of these loops sets the order of the folders; inside each one the drawings
        // keep store order.
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            const auto& c = reg(i).CLASE;
            if (c == "PLANTA" || c.empty()) {
                carpeta(hecho[0], "PTL", "PLANTAS  (" + std::to_string(nPla) + ")", c);
                nodo(i, "PTL", 30);
            }
        }
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (reg(i).CLASE == "LONGITUDINAL") {
                carpeta(hecho[1], "LON", "LONGITUDINALES" + n_txt(nLon), "LONGITUDINAL");
                nodo(i, "LON", Tiene_Rasante_Alzado(static_cast<std::int16_t>(i)) ? 37 : 31);
            }
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (reg(i).CLASE == "SECCION") {
                carpeta(hecho[2], "SEC", "SECCION TIPO" + n_txt(nSec), "SECCION");
                nodo(i, "SEC", Tiene_Rasante_Sec_Tipo(static_cast<std::int16_t>(i)) ? 36 : 32);
            }
        // Axis folders appear in the order their first profile is met, not by number: profiles of
        // axes 7 and then 2 give PER7 before PER2.
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (reg(i).CLASE == "PERFIL") {
                const auto k = static_cast<std::size_t>(reg(i).Cb.CLASE);
                const std::string clave = "PER" + std::to_string(k);
                carpeta(hecho_eje[k], clave, "PERFILES EJE" + S_FM(static_cast<double>(k), 0, 2) + n_txt(nEje[k]),
                        "PERFIL");
                nodo(i, clave, 33);
            }
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (reg(i).CLASE == "BLOQUE") {
                const bool formato = !reg(i).Nombre.empty() && reg(i).Nombre[0] == '*';
                if (formato) {
                    carpeta(hecho[3], "BLF", "FORMATOS DIM" + n_txt(nBlf), "BLOQUE");
                    nodo(i, "BLF", 34);
                } else {
                    carpeta(hecho[4], "BLQ", "BLOQUES" + n_txt(nBlq), "BLOQUE");
                    nodo(i, "BLQ", 34);
                }
            }
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (reg(i).CLASE == "PLANOS") {
                carpeta(hecho[5], "PLN", "PLANOS" + n_txt(nPln), "PLANOS");
                nodo(i, "PLN", 35);
            }
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (reg(i).CLASE == "OTROS") {
                carpeta(hecho[6], "OTR", "DOCUMENTOS" + n_txt(nOtr), "OTROS");
                nodo(i, "OTR", 29);
            }

        // From here on failures are ignored.
        try {
            if (!vista.abrir.empty()) vista.elegido = "X" + std::to_string(Dibujos.a);
            if (Dibujos.a >= 1 && Dibujos.a <= Dibujos.N) {
                const u_Velmora1& r = reg(Dibujos.a);
                vista.labArbol = r.CLASE + " - ";
                std::string nombre = r.Nombre;
                std::string clase_txt = nombre;
                // Name padded with blanks to 40 characters, at least one blank.
                std::size_t ancho = 0;
                // Counts characters, not bytes, by skipping UTF-8 continuation bytes: "Año" takes
                // 4 bytes but counts 3, so 37 blanks follow.
                for (unsigned char ch : nombre)
                    if ((ch & 0xC0) != 0x80) ++ancho;
                clase_txt += std::string(ancho < 40 ? 40 - ancho : 1, ' ');
                vista.labClase = clase_txt + "(" + std::to_string(Dibujos.a) + ")";
            }
            // The new nodes are passed explicitly because ultimo() still holds the previous
            // rebuild at this point.
            const vlm::Posicion_Arbol p = vlm::Arbol_Posicion(Dibujos.a, vista.nodos);
            vista.labD = std::to_string(p.posicion) + " / " + std::to_string(p.cuenta);
        } catch (...) {
        }
        return true;
    }, informa);
    ultimo() = vista;
    // The panel's state holds what its header shows: a later action of the
    // panel writes the header from it, and must not bring back an older one.
    auto& P = vlm::Panel_Arbol();
    P.labArbol = vista.labArbol;
    P.labClase = vista.labClase;
    P.labD = vista.labD;
    // A failure in the view is dropped so that the steps after it still run.
    if (vlm::servicio_ventana().arbol) {
        try {
            vlm::servicio_ventana().arbol->Muestra(vista);
        } catch (...) {
        }
    }
    // The busy flag is still set while m_Numeros_de_Dibujos runs, and an exception from it is
    // swallowed so that the flag is cleared all the same.
    if (construido) {
        try {
            m_Numeros_de_Dibujos();
        } catch (...) {
        }
        Banderas.Ocupado = false;
    }
}
