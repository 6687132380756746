/*
 * Creates, edits and deletes the polyline records of the current drawing, and converts vertex
 * lists to and from a compact text. Records run from 1 to NoPoli; each holds its type code in
 * Ver[0] and point indices in Ver[1..nVer]. Typed text is first checked into a separate list, and
 * a record is touched only once that list is accepted. Removing a point rebuilds the vertex lists
 * and then compacts the records, so polyline numbers can change. Because vertices are indices, the
 * deletion of a point also has to shift the higher ones.
 */
#include "app/core/entities/polilineas_registros.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/comun.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "common/numero_escrito.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

using vlm::entidades::en;
namespace msg = vlm::platform::msg;

namespace {

auto& polis() { return Dibujo_Actual.Cn; }

// Appends a blank record at NoPoli + 1 with room for n vertices plus the type slot 0. The result
// refers into the record array, so do not hold it across another change of that array's size.
udt_Conexion& añade_registro(std::int32_t n) {
    auto& c = polis();
    const std::int32_t k = c.NoPoli + 1;
    c.Cn.ReDimPreserve(k);
    udt_Conexion& r = c.Cn[static_cast<std::size_t>(k)];
    r = udt_Conexion{};
    r.nVer = n;
    r.Ver.ReDim(n);
    c.NoPoli = k;
    return r;
}

// Replaces the whole vertex list. The type code arrives by value, so a caller may read it from the
// very list that is being rebuilt here.
void pon_vertices(udt_Conexion& r, const std::vector<std::int32_t>& v, std::int32_t tipo) {
    r.nVer = static_cast<std::int32_t>(v.size());
    r.Ver.ReDim(r.nVer);
    r.Ver[0] = tipo;
    for (std::size_t i = 0; i < v.size(); ++i) r.Ver[i + 1] = v[i];
}

// Keeps, in their order, the polylines with 2 or more vertices.
void compacta() {
    // k is the last place filled and i the record being read. Vertex counts 3, 0, 4 leave two
    // records, with old number 3 now number 2, so polyline numbers held elsewhere may no longer
    // match.
    auto& c = polis();
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= c.NoPoli && i <= c.Cn.UBound(); ++i) {
        auto& r = c.Cn[static_cast<std::size_t>(i)];
        if (r.nVer < 2) continue;
        ++k;
        // Skipped when the record is already in place, because moving an object onto itself can
        // lose its contents.
        if (k != i) c.Cn[static_cast<std::size_t>(k)] = std::move(r);
    }
    c.NoPoli = k;
    c.Cn.ReDimPreserve(k);
}

// A layer number outside the array counts as switched off instead of failing.
bool capa_encendida(std::int32_t capa) {
    const auto& cp = Dibujo_Actual.Cp;
    return capa >= 0 && capa <= cp.Capas.UBound() && cp.Capas[static_cast<std::size_t>(capa)].activa != VFalse;
}

int caja(const std::string& texto, int estilo, const std::string& titulo) {
    return vlm::platform::dialogos().MsgBox(texto, estilo, titulo);
}

// Drops only neighbouring repeats: 1 1 2 1 becomes 1 2 1, so the return to the first point of a
// closed list survives.
std::vector<std::int32_t> colapsa(const std::vector<std::int32_t>& v) {
    std::vector<std::int32_t> r;
    r.reserve(v.size());
    for (auto x : v)
        if (r.empty() || r.back() != x) r.push_back(x);
    return r;
}

// Whole number, halves to the even one; beyond the 32-bit range it keeps
// its sign so the range checks refuse it.
std::int64_t entero(double v) {
    // Not-a-number fails the < 0 test and gets the huge value, which exceeds every 32-bit point
    // count; minus infinity becomes -1.
    if (!std::isfinite(v)) return v < 0 ? -1 : (std::int64_t{1} << 40);
    if (v > 1e12) return std::int64_t{1} << 40;
    if (v < -1e12) return -1;
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(v));
}

// Step 4 of the typed list: "-" opens a range from the last number applied.
struct Lector_Rango {
    std::vector<std::int32_t> lista;
    // ultimo is the last number applied; inicio is where the open range starts and matters only
    // while pendiente is set.
    std::int32_t ultimo = 0, inicio = 0;
    bool pendiente = false;
    void rango(std::int32_t desde) {
        inicio = desde;
        pendiente = true;
    }
    // For 1 - 4 1, the 1 is stored, the mark opens a range from 1, the 4 adds 2 3 4 and the final
    // 1 is stored plainly, giving 1 2 3 4 1.
    void numero(std::int32_t v) {
        if (pendiente) {
            pendiente = false;
            // A range that ends where it began adds nothing. Without this test the loop would
            // start one step past v and move away from it.
            if (v != inicio) {
                const std::int32_t paso = v > inicio ? 1 : -1;
                // Starts after inicio, which is already in the list, and runs either way: 4 - 1
                // adds 3 2 1.
                for (std::int32_t k = inicio + paso;; k += paso) {
                    lista.push_back(k);
                    if (k == v) break;
                }
            }
        } else {
            lista.push_back(v);
        }
        ultimo = v;
    }
};

// Polilínea_Vertices_por_número recognises this refusal by the message starting with this text, so
// messages built from it must keep it in front.
const char* const kPocos = "Una polilínea necesita al menos 2 vértices distintos: <";

std::string lista_texto(const std::vector<std::int32_t>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? " " : "") + std::to_string(v[i]);
    return s;
}

}  // namespace

// ---- Records -------------------------------------------------------------

void Poli_crea(std::int32_t n, std::int32_t capa) {
    vlm::entidades::atrapa("Poli_crea  - Error nº ", [&] {
        if (n < 2) return;
        auto& d = Dibujo_Actual;
        udt_Conexion& r = añade_registro(n);
        if (capa != 0) {
            r.Capa = capa;
        } else {
            // Capa 0 asks for the current layer. If that one is 0 or beyond the last layer, the
            // drawing's own current layer is set to the last one, not just the record's.
            if (d.Capa_Actual == 0 || d.Capa_Actual > d.Cp.nocap) d.Capa_Actual = vlm::entidades::a_16(d.Cp.nocap);
            r.Capa = d.Capa_Actual;
        }
    });
}

// capa is changed for the caller too when it lies outside the drawing's layers. Only a tipo of 1
// or more is stored; for others the slot keeps its initial value.
void Poli_crea_LINEA(std::int32_t& a, std::int32_t& b, std::int32_t& capa, std::int32_t& tipo) {
    vlm::entidades::atrapa("Poli_crea_LINEA( - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        if (a > d.Pt.nPtos || b > d.Pt.nPtos) return;
        udt_Conexion& r = añade_registro(2);
        r.Ver[1] = a;
        r.Ver[2] = b;
        if (capa < 1 || capa > d.Cp.nocap) capa = d.Capa_Actual;
        r.Capa = capa;
        if (tipo >= 1) r.Ver[0] = tipo;
    });
}

// Joins consecutive points and closes on the first, hence the one extra entry: 5 to 8 gives n = 5
// and the vertices 5 6 7 8 5.
void Pol_crea_de_Rango(std::int32_t& primero, std::int32_t& ultimo) {
    const std::int32_t n = ultimo - primero + 2;
    const std::int32_t antes = Dibujo_Actual.Cn.NoPoli;
    crea_Pol(n);
    // An unchanged count means that no record was added; going on would overwrite the vertices of
    // the last existing polyline.
    if (Dibujo_Actual.Cn.NoPoli == antes) return;
    udt_Conexion& r = en(Dibujo_Actual.Cn.Cn, Dibujo_Actual.Cn.NoPoli);
    for (std::int32_t i = 1; i <= n - 1; ++i) en(r.Ver, i) = primero + i - 1;
    en(r.Ver, n) = primero;
}

namespace {
// Shared core of the two extraction methods. zz is null when heights are not wanted, and
// ignora_fallos selects between skipping unreadable vertices and passing errors on.
void coordenadas(std::int32_t& nPol, std::int32_t& n, VArray<double>& xx, VArray<double>& yy, VArray<double>* zz,
                 bool ignora_fallos) {
    n = 0;
    const auto& d = Dibujo_Actual;
    // In tolerant mode each step swallows its own exception, so one bad vertex is left out and the
    // following ones are still read.
    auto paso = [&](auto&& f) {
        if (!ignora_fallos) return f();
        try {
            f();
        } catch (...) {
        }
    };
    // Stays null when the lookup fails in tolerant mode; nv is then 0 and the arrays come out
    // empty.
    const udt_Conexion* r = nullptr;
    paso([&] { r = &en(d.Cn.Cn, nPol); });
    const std::int32_t nv = r ? r->nVer : 0;
    xx.ReDim(nv);
    yy.ReDim(nv);
    if (zz) zz->ReDim(nv);
    if (r && nv >= 1) {
        paso([&] {
            const std::int32_t p = en(r->Ver, 1);
            xx[1] = en(d.Pt.X, p);
            yy[1] = en(d.Pt.Y, p);
            if (zz) (*zz)[1] = en(d.Pt.z, p);
            n = 1;
        });
        for (std::int32_t i = 2; i <= nv; ++i) {
            paso([&] {
                const std::int32_t p = en(r->Ver, i);
                const double x = en(d.Pt.X, p), y = en(d.Pt.Y, p);
                // Compared with the last vertex kept, exactly and in plan only, so a vertex
                // directly above the previous one is dropped along with its height. If the first
                // vertex failed, n is 0 and this one becomes the first.
                if (n >= 1 && x == xx[static_cast<std::size_t>(n)] && y == yy[static_cast<std::size_t>(n)]) return;
                ++n;
                xx[static_cast<std::size_t>(n)] = x;
                yy[static_cast<std::size_t>(n)] = y;
                if (zz) (*zz)[static_cast<std::size_t>(n)] = en(d.Pt.z, p);
            });
        }
    }
    xx.ReDimPreserve(n);
    yy.ReDimPreserve(n);
    if (zz) zz->ReDimPreserve(n);
    // With fewer than two usable vertices the caller's polyline number is cleared as well. The
    // arrays may still hold one value, so callers must go by n, not by the array size.
    if (n < 2) {
        n = 0;
        nPol = 0;
    }
}
}  // namespace

// For a number beyond the last polyline only n is set to 0; nPol and the arrays stay as they were.
void Pol_Coordenadas_Saca(std::int32_t& nPol, std::int32_t& n, VArray<double>& xx, VArray<double>& yy) {
    if (nPol > Dibujo_Actual.Cn.NoPoli) {
        n = 0;
        return;
    }
    coordenadas(nPol, n, xx, yy, nullptr, true);
}

// Unlike the version without heights, it has no check on the upper limit and lets errors reach the
// caller.
void Pol_Coordenadas_Saca3(std::int32_t& nPol, std::int32_t& n, VArray<double>& xx, VArray<double>& yy,
                           VArray<double>& zz) {
    coordenadas(nPol, n, xx, yy, &zz, false);
}

// Stores the point at n + 1 and leaves n on it. The layer is converted before anything changes, so
// a failure there would leave the count alone.
void Punto_Añade(std::int32_t& n, const std::string& nombre, double x, double y, double z,
                 const std::string& codigo, const std::string& descripcion, std::int32_t capa) {
    auto& p = Dibujo_Actual.Pt;
    const std::int16_t c16 = vlm::entidades::a_16(capa);
    n += 1;
    Puntos_Arrays_Tamaño(n);
    const auto s = static_cast<std::size_t>(n);
    p.Nmb[s] = nombre;
    p.X[s] = x;
    p.Y[s] = y;
    p.z[s] = z;
    p.Codigo[s] = codigo;
    p.Inform[s] = descripcion;
    p.CapaP[s] = c16;
    // n is often a separate counter, but it may be nPtos itself, which the increment above has
    // then already raised.
    if (&n != &p.nPtos) p.nPtos = n;
}

// Exact codes are tried before the ranges. Codes without a name, 0 among them, give an empty text.
std::string vlm::Nombre_Tipo_Polilinea(std::int32_t t) {
    switch (t) {
        case 2: return "Circulo (2 pun)";
        case 3: return "Arco (3 puntos)";
        case -1: return "Acuerdo Circular";
        case -2: return "Acuerdo Parabólico";
        case -71: return "Sólido 3D";
        case -72: return "BIM";
        case -100: return "Isla MDT";
        case -200: return "Perímetro MDT";
        case -300: return "Terreno";
        case -400:
        case -402: return "Rasante en Alzado";
        case -401: return "Alineación Rasante";
        case -403: return "Alin+Rasante Vert.";
        case -500: return "Rasante Sec.Tipo";
        case -600:
        case -603:
        case -3200: return "Eje en Planta";
        case -601: return "Alineación Eje";
        case -4001: return "Plataforma";
        default: break;
    }
    if (t <= -50 && t >= -70) return "Sólida";
    // The axis number is the distance below -3000: -3005 reads "Obra Lineal Eje 5".
    if (t <= -3001 && t >= -3099) return "Obra Lineal Eje " + std::to_string(-3000 - t);
    if (t >= 101) return "Tuberia";
    return "";
}

std::string Poli_Tipo_Texto(std::int32_t nPol) {
    const udt_Conexion& r = en(Dibujo_Actual.Cn.Cn, nPol);
    const std::string n = vlm::Nombre_Tipo_Polilinea(en(r.Ver, 0));
    return n.empty() ? "" : "<" + n + ">";
}

// ---- The compact vertex-list text ------------------------------------------

std::string Poli_Reduce(std::int32_t& nPol) {
    // Declared outside the guarded block so that an error inside leaves an empty text to return.
    std::string texto;
    vlm::entidades::atrapa("Poli_Reduce - Error nº ", [&] {
        const auto& c = Dibujo_Actual.Cn;
        if (nPol > c.NoPoli) {
            // Tells the caller there is no such polyline; Pol_Vertices_Edita stops on this 0.
            nPol = 0;
            return;
        }
        const udt_Conexion& r = en(c.Cn, nPol);
        const std::int32_t n = r.nVer;
        if (n < 1) return;
        // A single vertex is written as it is (the working list needs two).
        std::vector<std::int32_t> V(static_cast<std::size_t>(n) + 1), W(static_cast<std::size_t>(n) + 1);
        for (std::int32_t i = 1; i <= n; ++i) V[static_cast<std::size_t>(i)] = en(r.Ver, i);
        W[1] = V[1];
        if (n >= 2) W[2] = V[2];
        // An inner vertex of a run of consecutive numbers is marked -1 when rising and -2 when
        // falling. For 1 2 3 4 1, W becomes 1 -1 -1 4 1, written as "1 - 4 1 ". The tests read V
        // because W already carries marks, and the wider type keeps the + 2 from overflowing.
        for (std::size_t i = 3; i <= static_cast<std::size_t>(n); ++i) {
            const long long a = V[i - 2], b = V[i - 1], v = V[i];
            if (v == a + 2 && b == a + 1) W[i - 1] = -1;
            if (a == v + 2 && a == b + 1) W[i - 1] = -2;
            W[i] = V[i];
        }
        std::string s;
        for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
            // Equal neighbours are written once, which folds a run of marks into one hyphen and
            // also drops a vertex repeated in succession.
            if (i > 1 && W[i] == W[i - 1]) continue;
            s += (W[i] == -1 || W[i] == -2) ? std::string("-") : std::to_string(W[i]);
            s += ' ';
        }
        texto = std::move(s);
    });
    return texto;
}

// ---- Typed lists -------------------------------------------------------------

vlm::Lista_Vertices vlm::Lista_Numeros_Crea(const std::string& texto, std::int32_t nPtos) {
    Lista_Vertices res;
    std::int32_t cuenta = 0;
    VArray<std::string> w;
    S_Lee_Tira_1(texto, cuenta, w);
    // A list needs a space and at least two words; this hint is shown as information, unlike the
    // critical refusals below.
    if (texto.find(' ') == std::string::npos || cuenta < 2) {
        res.mensaje = "Los numeros y comandos deben estar separados por espacios, ejm: <1 - 100 1> ";
        res.estilo = msg::Information;
        return res;
    }
    Lector_Rango l;
    for (std::int32_t k = 1; k <= cuenta; ++k) {
        const std::string& p = w[static_cast<std::size_t>(k)];
        const std::int64_t v = entero(S_Val(p));
        const bool guion = p.find('-') != std::string::npos;
        std::string m;
        // The first rule that applies gives the message. A hyphen inside a longer word is caught
        // before the sign test, so "-5" gets the hint about spaces, not the one about positive
        // numbers.
        if (p == "-" && k == 1) m = "El primer punto no puede ser el comando <->";
        else if (p.size() > 1 && guion)
            m = "Debes escribir el comando " + p + " separado de los números por espacios, ejm: <1 - 100 1>";
        else if ((!guion && v == 0) || v < 0) m = "Los números tienen que ser positivos mayores de cero: (" + p + ")";
        else if (v > nPtos)
            m = "Los números tienen que ser menores o igual al nº de puntos existentes que son " + std::to_string(nPtos);
        // A word is the range mark or a number read whole: "12abc" names no
        // point, it is not point 12.
        else if (p != "-" && !vlm::Numero_Escrito(p)) m = "No es un número de punto: (" + p + ")";
        if (!m.empty()) {
            res.mensaje = m;
            res.estilo = msg::Critical;
            return res;
        }
        if (p == "-") l.rango(l.ultimo);
        else l.numero(static_cast<std::int32_t>(v));
    }
    res.vertices = colapsa(l.lista);
    // A list that collapses to one vertex would make an unusable polyline.
    if (res.vertices.size() < 2) {
        res.mensaje = kPocos + lista_texto(res.vertices) + ">";
        res.estilo = msg::Critical;
        res.vertices.clear();
    }
    return res;
}

// Reads the edited text more loosely than the creation does: one word is not refused for its form,
// zeros are skipped, and a text without usable numbers sets vacia instead of a message.
vlm::Lista_Vertices vlm::Lista_Numeros_Edita(const std::string& texto, std::int32_t nPtos) {
    Lista_Vertices res;
    std::int32_t cuenta = 0;
    VArray<std::string> w;
    S_Lee_Tira_1(texto, cuenta, w);
    Lector_Rango l;
    bool alguno = false;
    for (std::int32_t k = 1; k <= cuenta; ++k) {
        const std::string& p = w[static_cast<std::size_t>(k)];
        if (p == "-") {
            if (k == 1) {
                res.mensaje = "El primer punto no puede ser el comando <->";
                res.estilo = msg::Critical;
                return res;
            }
            // With no number stored yet the range starts at 0, so "0 - 3" gives 1 2 3: the 0 is
            // skipped and the range begins one after it.
            l.rango(l.lista.empty() ? 0 : l.lista.back());
            continue;
        }
        // Read whole, as the typed list of the creation is: "1-5" or "abc" is
        // refused, not taken as its leading digits or as nothing.
        const auto n = vlm::Numero_Escrito(p);
        if (!n) {
            res.mensaje = "No es un número de punto: (" + p + ")";
            res.estilo = msg::Critical;
            return res;
        }
        const std::int64_t v = entero(*n);
        if (v == 0) continue;
        if (v < 0) res.mensaje = "Los números tienen que ser positivos mayores de cero: (" + p + ")";
        else if (v > nPtos)
            res.mensaje = "Los números tienen que menores o igual al nº de puntos existentes (" + std::to_string(nPtos) + ")";
        if (!res.mensaje.empty()) {
            res.estilo = msg::Critical;
            return res;
        }
        alguno = true;
        l.numero(static_cast<std::int32_t>(v));
    }
    // No number above zero was applied. This is kept apart from a refusal so that the caller can
    // leave the polyline unchanged without showing a message.
    if (!alguno) {
        res.vacia = true;
        return res;
    }
    res.vertices = colapsa(l.lista);
    if (res.vertices.size() < 2) {
        res.mensaje = kPocos + lista_texto(res.vertices) + ">";
        res.estilo = msg::Critical;
        res.vertices.clear();
    }
    return res;
}

namespace {
// Keeps the last typed list for the life of the program, to be offered as the default next time.
std::string& texto_2215() {
    static std::string t;
    return t;
}
}  // namespace

void Polilínea_crea_por_número(std::int16_t capa) {
    vlm::entidades::atrapa("Polilínea crea por número - Error nº ", [&] {
        std::string def = texto_2215(), titulo = "Crear Polilínea por números. Ejemplo <1 - 100 1>";
        const std::string r = Pide_Texto(def, titulo);
        // Stored before it is checked, so a refused list comes back for correction at the next
        // call.
        texto_2215() = r;
        if (r.empty()) return;
        auto& d = Dibujo_Actual;
        const vlm::Lista_Vertices l = vlm::Lista_Numeros_Crea(r, d.Pt.nPtos);
        if (!l.mensaje.empty()) {
            caja(l.mensaje, l.estilo, "Crear Polilínea por números:" + r);
            return;
        }
        // The record is added only after the list is accepted; a refusal therefore leaves no empty
        // polyline behind.
        udt_Conexion& nuevo = añade_registro(0);
        pon_vertices(nuevo, l.vertices, 0);
        nuevo.Capa = capa;
        d.Pols.DibujaPol = 1;
        // The view may not have set this drawing function, so it is tested before the call.
        if (auto& f = vlm::servicio_vista().Dibuja_Polilinea1) f(nullptr, 0);
    });
}

void Pol_Vertices_Edita(std::int32_t nPol) {
    // A copy, because Poli_Reduce sets its argument to 0 for a number beyond the last polyline.
    std::int32_t p = nPol;
    std::string texto = Poli_Reduce(p);
    if (p == 0) return;
    std::string titulo = "Editor de Vértices de Polilínea:";
    std::string nota = "Puedes poner los vertices consecutivos separados por un <->\r\nEjemplo: <1 - 4 1>\r\n"
                       "Une el punto 1 hasta el 4 y cierra en el 1 = <1 2 3 4 1>";
    const std::string mostrado = texto;
    std::string r = Pide_Texto_Inf(texto, titulo, nota);
    // An unchanged text must not go through: rewriting the list would reset the polyline's type
    // code to 0.
    if (r != mostrado) Polilínea_Vertices_por_número(p, r);
}

// Replaces the vertices of an existing polyline from typed text. An empty list changes nothing; an
// accepted one also sets the type code to 0, so a special kind is lost on editing.
void Polilínea_Vertices_por_número(std::int32_t& nPol, std::string& texto) {
    vlm::entidades::atrapa("Polilínea crea por número - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        udt_Conexion& r = en(d.Cn.Cn, nPol);
        const vlm::Lista_Vertices l = vlm::Lista_Numeros_Edita(texto, d.Pt.nPtos);
        if (l.vacia) return;
        if (!l.mensaje.empty()) {
            // Only the refusal for too few vertices clears the caller's text; after the others it
            // stays as typed.
            if (l.mensaje.rfind(kPocos, 0) == 0) texto.clear();
            caja(l.mensaje, l.estilo, "Crear Polilínea por números:");
            return;
        }
        if (r.Capa == 0 || r.Capa > d.Cp.nocap) r.Capa = d.Capa_Actual;
        pon_vertices(r, l.vertices, 0);
    });
}

// ---- Points leaving polylines ------------------------------------------------

void Elimina_pto_de_Pol(std::int32_t& p) {
    vlm::entidades::atrapa("Elimina pto de Pol - Error nº ", [&] {
        auto& c = polis();
        if (c.NoPoli == 0) return;
        // Copied because p is a reference and could name a value that the loop rewrites.
        const std::int32_t q = p;
        for (std::int32_t i = 1; i <= c.NoPoli; ++i) {
            udt_Conexion& r = en(c.Cn, i);
            std::vector<std::int32_t> v;
            v.reserve(static_cast<std::size_t>(std::max(r.nVer, 0)));
            for (std::int32_t k = 1; k <= r.nVer; ++k) {
                const std::int32_t x = en(r.Ver, k);
                if (x == q) continue;
                // Points after the deleted one move down by one, and so must their indices:
                // deleting 5 turns 3 5 8 into 3 7. This applies on every layer, switched off or
                // not.
                v.push_back(x > q ? x - 1 : x);
            }
            const std::int32_t tipo = r.nVer >= 1 ? en(r.Ver, 0) : 0;
            // A single vertex left over is dropped too, so that compacta removes the record.
            if (v.size() < 2) v.clear();
            pon_vertices(r, v, tipo);
        }
        // Done after the loop, since closing gaps inside it would shift records not yet visited.
        compacta();
    });
}

void Quita_pto_de_Pol(std::int32_t p) {
    vlm::entidades::atrapa("Quita pto de Pol - Error nº ", [&] {
        auto& c = polis();
        if (c.NoPoli == 0) return;
        // The point itself stays in the drawing, so no index is shifted here. Polylines on layers
        // that are switched off keep their vertices.
        for (std::int32_t i = 1; i <= c.NoPoli; ++i) {
            udt_Conexion& r = en(c.Cn, i);
            if (!capa_encendida(r.Capa) || r.nVer < 2) continue;
            std::vector<std::int32_t> v;
            for (std::int32_t k = 1; k <= r.nVer; ++k)
                if (en(r.Ver, k) != p) v.push_back(en(r.Ver, k));
            if (v.size() < 2) v.clear();
            pon_vertices(r, v, en(r.Ver, 0));
        }
        compacta();
    });
}

// Puts point q into the first segment of polyline p that passes closer than 0.003 to it; with none
// that close nothing changes. mantener 0 gives q the height interpolated along that segment, other
// values keep its own.
void Pol_insertar_Pun(std::int32_t& p, std::int32_t& q, std::int16_t& mantener) {
    vlm::entidades::atrapa("Pol_insertar_Pun - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        udt_Conexion& r = en(d.Cn.Cn, p);
        const std::int32_t n = r.nVer;
        const double X = en(d.Pt.X, q), Y = en(d.Pt.Y, q);
        for (std::int32_t i = 2; i <= n; ++i) {
            const std::int32_t a = en(r.Ver, i - 1), b = en(r.Ver, i);
            const double X1 = en(d.Pt.X, a), Y1 = en(d.Pt.Y, a), X2 = en(d.Pt.X, b), Y2 = en(d.Pt.Y, b);
            if (!(Distancia_Punto_Segmento(X, Y, X1, Y1, X2, Y2) < 0.003)) continue;
            r.Ver.ReDimPreserve(n + 1);
            // Runs from the end down so that no entry is overwritten before it is copied: 4 7 9
            // with i = 2 becomes 4 q 7 9.
            for (std::int32_t k = n; k >= i; --k) r.Ver[static_cast<std::size_t>(k + 1)] = r.Ver[static_cast<std::size_t>(k)];
            if (mantener == 0) en(d.Pt.z, q) = Cota_Interpola_Segmento(X1, Y1, en(d.Pt.z, a), X2, Y2, en(d.Pt.z, b), X, Y);
            r.Ver[static_cast<std::size_t>(i)] = q;
            r.nVer = n + 1;
            // Stopping at the first match keeps a point near a shared vertex from going into both
            // neighbouring segments.
            return;
        }
    });
}

// ---- Colours, opening and closing, deleting all ----------------------------------

void Polilínea_colores_Por_Capa() {
    vlm::entidades::atrapa("Polilínea colores Por Capa - Error nº ", [&] {
        if (Hay_Polilineas("Polilíneas: colores Por Capa") == 0) return;
        auto& c = polis();
        std::int32_t n = 0;
        for (std::int32_t i = 1; i <= c.NoPoli; ++i) {
            auto& r = en(c.Cn, i);
            // Only positive colours are reset and counted; 0 already means by layer.
            if (r.col > 0) {
                r.col = 0;
                ++n;
            }
        }
        caja(n > 0 ? "Se han cambiado " + std::to_string(n) + " polilíneas a color Por Capa"
                   : std::string("Todas las polilíneas estaban Por Capa"),
             msg::Information, "Polilíneas colores Por Capa:");
    });
}

void Polis_Por_Capa_Sin_Aviso() {
    vlm::entidades::atrapa("Polilínea colores Por Capa - Error nº ", [&] {
        auto& c = polis();
        for (std::int32_t i = 1; i <= c.NoPoli; ++i)
            if (en(c.Cn, i).col > 0) en(c.Cn, i).col = 0;
    });
}

// With avisa -1 it checks that there are polylines and reports the count; other values work
// silently.
void Poli_color_Individual(std::int16_t avisa) {
    vlm::entidades::atrapa("Poli_color_Individual - Error nº ", [&] {
        if (avisa == -1 && Hay_Polilineas("Polilíneas colores Individiuales:") == 0) return;
        auto& d = Dibujo_Actual;
        std::int32_t n = 0;
        for (std::int32_t i = 1; i <= d.Cn.NoPoli; ++i) {
            auto& r = en(d.Cn.Cn, i);
            if (r.col != 0) continue;
            // Copies the layer's present colour, so a later change of the layer's colour no longer
            // reaches this polyline.
            r.col = en(d.Cp.Capas, r.Capa).Color;
            ++n;
        }
        if (avisa != -1) return;
        caja(n > 0 ? "Se han cambiado " + std::to_string(n) + " polilíneas a colores Individuales (el de su capa)"
                   : std::string("Todas las polilíneas estaban Individuales"),
             msg::Information, "Polilíneas colores  Individiuales:");
    });
}

// cerrar -1 closes by repeating the first point, so 1 2 3 becomes 1 2 3 1; other values open by
// dropping the repeated last entry. Polylines with fewer than 3 entries or already in the wanted
// state are left alone.
void Polilínea_Abrir_Cerrar(std::int32_t& nPol, std::int16_t cerrar) {
    vlm::entidades::atrapa("Polilínea Abrir Cerrar - Error nº ", [&] {
        auto& c = polis();
        if (nPol < 1 || nPol > c.NoPoli) return;
        udt_Conexion& r = en(c.Cn, nPol);
        if (r.nVer < 3) return;
        // Compares point indices, not coordinates, so ends that merely lie on each other count as
        // open.
        const bool cerrada = en(r.Ver, r.nVer) == en(r.Ver, 1);
        if (cerrar == -1) {
            if (cerrada) return;
            r.Ver.ReDimPreserve(r.nVer + 1);
            r.nVer += 1;
            r.Ver[static_cast<std::size_t>(r.nVer)] = r.Ver[1];
        } else {
            if (!cerrada) return;
            r.nVer -= 1;
            r.Ver.ReDimPreserve(r.nVer);
        }
    });
}

void Polilineas_Eliminar_Todas() {
    auto& d = Dibujo_Actual;
    const std::string titulo = "Eliminar todas las Polilíneas:";
    if (d.Cn.NoPoli == 0) {
        caja("No hay polilíneas", msg::Critical, titulo);
        return;
    }
    const int r = caja("Se eliminaran" + std::to_string(d.Cn.NoPoli) + " polilíneas\r\n¿Quieres seguir?",
                       msg::YesNoCancel | msg::Critical, titulo);
    // Both No and Cancel leave the drawing as it is.
    if (r != vlm::platform::resp::Yes) return;
    // The count and the array are cleared together, because other loops here use NoPoli as the
    // limit for reading Cn. The points remain.
    d.Cn.NoPoli = 0;
    d.Cn.Cn.ReDim(0);
    // The selection and the cursor must not name polylines that are gone.
    d.Sel_Pol.n = 0;
    d.Sel_Pol.L.ReDim(0);
    d.Pol_Cursor = 0;
}
