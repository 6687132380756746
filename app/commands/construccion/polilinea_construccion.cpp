/*
 * Builds the polyline being drawn, vertex by vertex, from clicks, typed coordinates and toolbar
 * keys. Pol_Actual is the state they share: 0 means no polyline, a number within the table is the
 * record being extended, and NoPoli + 1 is a polyline already begun whose record is not made yet.
 * Clicks reach Polilínea_haz through the registered step, a typed line goes from Polcrea_Linea to
 * BPol_CreaPunto, and the prompt runs in Puntos_insertar_Pol. The typed routes create a point,
 * append it to the record and then move the open pair onto it, so that the next click continues
 * from there.
 */
#include "app/commands/construccion/polilinea_construccion.h"

#include <cctype>
#include <cmath>

#include "app/commands/construccion/dos_puntos.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/construccion/puntos_construccion.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ordenes {

namespace {

// Keeps the prompt's last answer and the latch that gives new points the code "/".
// barra_polilinea() hands out this same object, so a change made through it acts on the next
// vertex.
Barra_Polilinea g_barra;
constexpr double kPi = 3.141592654;
// A full turn is 400 grads, so 100 grads times this gives a quarter turn, about 1.5708 radians.
constexpr double kGrado = 2 * kPi / 400;  // grads to radians

// Call it only from a catch block: std::current_exception() is null when no exception is being
// handled.
void informa(const std::string& prefijo) {
    vlm::detail::informa_seguro(vlm::informe_errores, prefijo, std::current_exception());
}

std::int32_t& pol_actual() { return construccion().Pol_Actual; }

// Null for 0 and for a polyline begun but not yet recorded, so callers must test it. The pointer
// goes into the table itself: look it up again after the table is resized.
udt_Conexion* registro(std::int32_t pol) {
    auto& c = Dibujo_Actual.Cn;
    if (pol < 1 || pol > c.NoPoli || pol > c.Cn.UBound()) return nullptr;
    return &c.Cn[static_cast<std::size_t>(pol)];
}

// The record of pol, the table grown with empty records up to it.
udt_Conexion& registro_crea(std::int32_t pol) {
    auto& c = Dibujo_Actual.Cn;
    if (c.Cn.UBound() < pol) c.Cn.ReDimPreserve(pol);
    // Slots above NoPoli may hold leftovers, so they are blanked before they count as records.
    // With NoPoli 3 and pol 5, records 4 and 5 are emptied and 1 to 3 stay as they are.
    for (std::int32_t i = c.NoPoli + 1; i <= pol; ++i) c.Cn[static_cast<std::size_t>(i)] = {};
    if (pol > c.NoPoli) c.NoPoli = pol;
    return c.Cn[static_cast<std::size_t>(pol)];
}

// Vertices sit at 1 to nVer, and Ver may be longer than nVer; it grows only when the new position
// does not fit.
void vertice_añade(udt_Conexion& r, std::int32_t p) {
    const std::int32_t n = r.nVer + 1;
    if (r.Ver.UBound() < n) r.Ver.ReDimPreserve(n);
    r.Ver[static_cast<std::size_t>(n)] = p;
    r.nVer = n;
}

// The last record goes (the polyline being built).
void registro_quita_ultimo() {
    // Takes whichever record is last, so the callers first check that it is the polyline they
    // mean.
    auto& c = Dibujo_Actual.Cn;
    if (c.NoPoli < 1) return;
    c.NoPoli -= 1;
    c.Cn.ReDimPreserve(c.NoPoli);
}

// Point numbers start at 1, and 0 stands for a free position without a point. The coordinate
// arrays are checked as well as the count, so a number that passes can index X, Y and z.
bool punto_valido(std::int32_t n) {
    const auto& p = Dibujo_Actual.Pt;
    return n >= 1 && n <= p.nPtos && n <= p.X.UBound() && n <= p.Y.UBound() && n <= p.z.UBound();
}

void redibuja() {
    if (auto& f = fachada().Dibuja_Entidades) f();
}

void mensaje(const std::string& texto, int icono, const std::string& titulo) {
    vlm::platform::dialogos().MsgBox(texto, icono, titulo);
}

// A new point for a typed vertex, recorded as made by this construction.
std::int32_t punto_vertice(double X, double Y, double z) {
    // The arrays are sized before nPtos goes up, so the new number has its slots by the time it
    // counts as a point.
    auto& d = Dibujo_Actual;
    auto& p = d.Pt;
    const std::int32_t n = p.nPtos + 1;
    Puntos_Arrays_Tamaño(n);
    p.nPtos = n;
    const auto i = static_cast<std::size_t>(n);
    p.Nmb[i].clear();
    p.X[i] = X;
    p.Y[i] = Y;
    p.z[i] = z;
    p.Codigo[i] = g_barra.Anula_Puntos ? "/" : "";
    p.Inform[i].clear();
    // A layer outside 1 to nocap falls back to the last layer, and the drawing's current layer
    // changes with it.
    if (d.Capa_Actual <= 0 || d.Capa_Actual > d.Cp.nocap) d.Capa_Actual = static_cast<std::int16_t>(d.Cp.nocap);
    p.CapaP[i] = d.Capa_Actual;
    if (n == 1) d.Pun.DibujaPtos = 1;
    auto& k = construccion();
    // The entry stores Pol_Actual as it is now, so a caller starting a polyline must set that
    // number before creating the point.
    k.Hechos.push_back({n, k.Pol_Actual, X, Y});
    return n;
}

// After a vertex made here the next click draws its segment from it.
void pareja_desde(std::int32_t n) {
    // Both ends of the pair collapse onto point n, leaving a band of no length until the pointer
    // moves. n is not checked here and must be an existing point.
    auto& dp = interaccion().Dos_Puntos;
    const auto& p = Dibujo_Actual.Pt;
    const auto i = static_cast<std::size_t>(n);
    dp.P1 = dp.p2 = n;
    dp.X1 = dp.aX = dp.X2 = p.X[i];
    dp.Y1 = dp.aY = dp.Y2 = p.Y[i];
    dp.ON = VTrue;
    dp.Rd = VTrue;  // the redraw that follows takes the old band
}

// The record of the polyline being built, made ready to take a vertex: a
// first click's point (Pol_Actual beyond the table) becomes its first
// vertex. Null when there is no polyline yet.
udt_Conexion* registro_listo() {
    auto& pa = pol_actual();
    const auto& c = Dibujo_Actual.Cn;
    // With 4 records and Pol_Actual 5, the first click was taken but nothing was stored: record 5
    // is made now and gets the clicked point P1. A click on a free position has no point number,
    // so the record then starts empty.
    if (pa > c.NoPoli) {
        const auto& dp = interaccion().Dos_Puntos;
        udt_Conexion& r = registro_crea(pa);
        if (dp.ON == VTrue && punto_valido(dp.P1)) vertice_añade(r, dp.P1);
        return &r;
    }
    return registro(pa);
}

// Where a relative entry starts from; with hay false the numbers mean nothing and the entry has to
// be refused.
struct Base {
    bool hay = false;
    double X = 0, Y = 0, z = 0;
    double A = 0;  // azimuth of the last segment, 0 with fewer than two vertices
};

// Accepts null. The last vertex is preferred, and the pair's first point serves only when there is
// no usable vertex.
Base base_de(const udt_Conexion* r) {
    Base b;
    const auto& p = Dibujo_Actual.Pt;
    const std::int32_t n = r ? r->nVer : 0;
    if (n >= 1 && punto_valido(r->Ver[static_cast<std::size_t>(n)])) {
        const auto i = static_cast<std::size_t>(r->Ver[static_cast<std::size_t>(n)]);
        b = {true, p.X[i], p.Y[i], p.z[i], 0};
        if (n >= 2 && punto_valido(r->Ver[static_cast<std::size_t>(n - 1)])) {
            const auto j = static_cast<std::size_t>(r->Ver[static_cast<std::size_t>(n - 1)]);
            double az = 0, D = 0;
            // Measured from the vertex before the last towards the last, so a relative angle turns
            // from the direction of drawing.
            Distancia_Acimut_2P(p.X[j], p.Y[j], b.X, b.Y, az, D);
            b.A = az;
        }
        return b;
    }
    const auto& dp = interaccion().Dos_Puntos;
    // An open pair is enough even without a point number, as its X1, Y1 are set by the click;
    // height and azimuth are then 0.
    if (dp.ON == VTrue || punto_valido(dp.P1)) b = {true, dp.X1, dp.Y1, 0, 0};
    return b;
}

// Takes one optional sign, digits and at most one decimal mark, "." or ",". So "-12,5" passes the
// check while "1e3", "1.2.3" and a lone "-" fail; v is untouched when the form is wrong.
bool numero(const std::string& s, double& v) {
    bool digito = false;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    bool punto = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) digito = true;
        else if ((c == '.' || c == ',') && !punto) punto = true;
        else return false;
    }
    if (!digito) return false;
    v = S_Val(s);
    // A very long run of digits can pass the form check and still overflow, which is refused here.
    return std::isfinite(v);
}

std::string recorta(std::string s) { return vlm::Trim(s); }

void paso_poligono_puntos(Clic&) {
    auto& pa = pol_actual();
    // Only the number is reserved; the record itself is made when Polilínea_haz adds the first
    // pair.
    if (pa == 0) pa = Dibujo_Actual.Cn.NoPoli + 1;
    if (auto& b = fachada().Barra_Polcrea) b(true);
    Polilínea_haz(0);
    // Reopened after the segment is stored, so the clicks chain instead of ending at each pair.
    interaccion().Dos_Puntos.ON = VTrue;
}

}  // namespace

Barra_Polilinea& barra_polilinea() { return g_barra; }
void Barra_Polilinea_Reinicia() { g_barra = {}; }

// "@10,5" gives "@ Relativas" with 10 and 5; "25<100" gives "< Absolutas" with distance 25 and
// azimuth 100. The three outputs are written only when the whole text is valid, so a false return
// leaves them as they were.
bool Polcrea_Linea_Lee(const std::string& texto, std::string& tipo, double& a, double& b) {
    std::string t = recorta(texto);
    bool relativa = false;
    if (!t.empty() && t[0] == '@') {
        relativa = true;
        t = recorta(t.substr(1));
    }
    std::string u, v;
    const auto ang = t.find('<');
    bool polar = false;
    if (ang != std::string::npos) {
        polar = true;
        u = recorta(t.substr(0, ang));
        v = recorta(t.substr(ang + 1));
    } else {
        // Two words by blanks (each may use "," as its decimal mark), else
        // the comma separates X and Y.
        const auto blanco = t.find_first_of(" \t");
        // Blanks are tried before the comma, so "12,5 3,5" reads as 12,5 and 3,5. A comma beside
        // the blank is dropped: "10, 20" and "10 ,20" both give 10 and 20.
        if (blanco != std::string::npos) {
            u = recorta(t.substr(0, blanco));
            v = recorta(t.substr(blanco + 1));
            if (!v.empty() && v[0] == ',') v = recorta(v.substr(1));
            if (!u.empty() && u.back() == ',') u.pop_back();
        } else {
            const auto coma = t.find(',');
            // Without blanks exactly one comma must separate the numbers; "12,5,3" is ambiguous
            // and refused.
            if (coma == std::string::npos || t.find(',', coma + 1) != std::string::npos) return false;
            u = t.substr(0, coma);
            v = t.substr(coma + 1);
        }
    }
    double x = 0, y = 0;
    if (!numero(u, x) || !numero(v, y)) return false;
    tipo = polar ? (relativa ? "< Relativas" : "< Absolutas") : (relativa ? "@ Relativas" : "@ Absolutas");
    a = x;
    b = y;
    return true;
}

bool Polcrea_Linea(const std::string& texto) {
    std::string tipo;
    double a = 0, b = 0;
    if (!Polcrea_Linea_Lee(texto, tipo, a, b)) {
        mensaje("Escribe X,Y  @dX,dY  distancia<acimut  o  @distancia<ángulo", vlm::platform::msg::Critical,
                "Crear Polilínea:");
        return false;
    }
    // "< Absolutas" needs a base too: only its angle is absolute, the distance still runs from the
    // last vertex.
    if (tipo != "@ Absolutas" && !base_de(registro(pol_actual())).hay) {
        mensaje("La primera orden no puede ser realtiva", vlm::platform::msg::Critical, "Crear Polilínea:");
        return false;
    }
    const std::int32_t antes = Dibujo_Actual.Pt.nPtos;
    BPol_CreaPunto(tipo, a, b);
    // BPol_CreaPunto returns nothing and catches its own exceptions, so success is judged by the
    // point count. "@0,0" adds no point and returns false.
    return Dibujo_Actual.Pt.nPtos > antes;
}

void Instala_Construccion_Polilineas() {
    Instala_Dos_Puntos();
    // The polyline that point-creation mode draws: the step of the pair's
    // second click while no command is named.
    Registra_Paso(Ruta::Dos_Puntos, "", paso_poligono_puntos);
}

}  // namespace vlm::ordenes

using namespace vlm::ordenes;

// An empty record takes both points. Otherwise only r is new: vertices 4, 7 with the pair 7-9
// become 4, 7, 9. The layer is set even when q equals r and no vertex is added.
void Añade_puntos(std::int32_t pol, std::int32_t q, std::int32_t r, std::int32_t capa) {
    if (pol <= 0) return;
    udt_Conexion& R = registro_crea(pol);
    if (R.nVer <= 0) {
        R.nVer = 0;
        vertice_añade(R, q);
        vertice_añade(R, r);
    } else if (q != r) {
        // The previous last vertex is q (the pair's first point).
        R.Ver[static_cast<std::size_t>(R.nVer)] = q;
        vertice_añade(R, r);
    }
    R.Capa = capa;
}

// Joins all the point numbers from p to q, upwards or downwards: 3 to 6 adds 4, 5, 6, and 6 to 3
// adds 5, 4, 3. p itself goes in only when the record is empty, as otherwise it is taken to be the
// last vertex already. Equal ends must return early, because the loop would step away from q and
// never meet it.
void Añade_puntos_Secuencial(std::int32_t pol, std::int32_t p, std::int32_t q, std::int32_t capa) {
    if (pol <= 0 || p == q) return;
    udt_Conexion& R = registro_crea(pol);
    if (R.nVer <= 0) {
        R.nVer = 0;
        vertice_añade(R, p);
    }
    const std::int32_t paso = q > p ? 1 : -1;
    for (std::int32_t k = p + paso;; k += paso) {
        vertice_añade(R, k);
        if (k == q) break;
    }
    R.Capa = capa;
}

// The argument is ignored; the points come from the pair, so P1 and p2 must be set before the
// call. Pol_Secuencial decides between a single segment and the run of numbers in between.
void Polilínea_haz(int) {
    try {
        const std::int32_t pa = pol_actual();
        if (pa == 0) return;
        auto& d = Dibujo_Actual;
        if (d.Capa_Actual == 0) d.Capa_Actual = 1;
        const auto& dp = interaccion().Dos_Puntos;
        if (interaccion().Pol_Secuencial) Añade_puntos_Secuencial(pa, dp.P1, dp.p2, d.Capa_Actual);
        else Añade_puntos(pa, dp.P1, dp.p2, d.Capa_Actual);
        d.Pols.DibujaPol = 1;
        if (auto& v = vlm::servicio_vista().Dibuja_Polilinea1) v(nullptr, 0);
    } catch (...) {
        informa("Polilínea haz - Error nº ");
    }
}

void BPol_Tool(const std::string& Key) {
    auto& st = interaccion();
    // With no polyline begun, a key outside this list drops the last point and cancels the
    // command. The listed ones can start a polyline or do not need one.
    if (pol_actual() == 0 && Key != "AbsXY" && Key != "RelXY" && Key != "AngDist" && Key != "AnulaPuntos" &&
        Key != "secuencia" && Key != "terminaPol") {
        Puntos_quita_ultimo();
        Orden_Anula(0);
        redibuja();
        return;
    }
    // The key pressed ends the sequential mode; "secuencia" turns it on again further down.
    st.Pol_Secuencial = false;
    if (Key == "Deshacer") Polilín_quita_vertice();
    else if (Key == "CierraPol") ePoli_cierra();
    else if (Key == "Eliminar") ePoli_elimina();
    else if (Key == "AbsXY") Polilin_añade_pto_relativo(0);
    else if (Key == "RelXY") Polilin_añade_pto_relativo(1);
    else if (Key == "AngDist") Polilin_añade_pto_relativo(2);
    else if (Key == "AnulaPuntos") g_barra.Anula_Puntos = !g_barra.Anula_Puntos;  // the button latches
    else if (Key == "terminar") {
        // The polyline stays as built and the command ends as Esc ends it:
        // the toolbar and its prompt go, the snap goes off.
        auto& f = fachada();
        if (f.Barra_Polcrea) f.Barra_Polcrea(false);
        if (f.Cercano_Activa) f.Cercano_Activa(false);
        st.Snap_Punto = false;
        Orden_Anula(0);
        redibuja();
    } else if (Key == "secuencia") Polilinea_Secuencial_Inicia();
    else if (Key == "VerAngDist") {
        // The dynamic input's own switch: its icons follow, the boxes with it.
        Orden_Ejecuta("1891");
    } else if (Key == "terminaPol") mn_Raton1_Cancelar_Click();
}

// A distance can be negative, which goes backwards along the azimuth. The new vertex has height 0,
// whatever the height of the base.
void BPol_CreaPunto(const std::string& Tipo, double a, double b) {
    try {
        const bool absoluta = Tipo == "@ Absolutas";
        if (!absoluta && Tipo != "@ Relativas" && Tipo != "< Absolutas" && Tipo != "< Relativas") return;
        // A relative entry that does not move adds nothing; absolute 0, 0 is
        // a vertex at the local origin.
        if (!absoluta && ((Tipo[0] == '@' && a == 0 && b == 0) || (Tipo[0] == '<' && a == 0))) return;
        auto& pa = pol_actual();
        // The base before anything changes: a refused entry leaves no record.
        const Base L = base_de(registro(pa));
        if (!absoluta && !L.hay) return;
        double X = a, Y = b;
        if (Tipo == "@ Relativas") {
            X = L.X + a;
            Y = L.Y + b;
        } else if (Tipo == "< Absolutas") {
            // Azimuths run clockwise from the Y axis, hence the sine for X and the cosine for Y:
            // from 0, 0, distance 10 at 100 grads lands at about 10, 0.
            X = L.X + a * std::sin(kGrado * b);
            Y = L.Y + a * std::cos(kGrado * b);
        } else if (Tipo == "< Relativas") {
            // The angle adds to the last segment's azimuth: after a segment at 100, "@10<50" goes
            // out at 150. With fewer than two vertices that azimuth is 0, and the result equals
            // the absolute form.
            X = L.X + a * std::sin(kGrado * (L.A + b));
            Y = L.Y + a * std::cos(kGrado * (L.A + b));
        }
        if (pa == 0) pa = Dibujo_Actual.Cn.NoPoli + 1;
        // Has to run before pareja_desde, which overwrites the P1 that this reads as the first
        // vertex.
        udt_Conexion* r = registro_listo();
        if (!r) r = &registro_crea(pa);
        const std::int32_t n = punto_vertice(X, Y, 0);
        vertice_añade(*r, n);
        pareja_desde(n);
        Dibujo_Actual.Pols.DibujaPol = 1;
        redibuja();
    } catch (...) {
        informa("BPol_CreaPunto - Error nº ");
    }
}

// Modes: 0 absolute X Y, 1 relative X Y, 2 azimuth and distance. It makes sure that a record
// exists, then leaves the questions to Puntos_insertar_Pol.
void Polilin_añade_pto_relativo(std::int16_t modo) {
    try {
        auto& pa = pol_actual();
        const auto& dp = interaccion().Dos_Puntos;
        auto& cn = Dibujo_Actual.Cn;
        if (pa == 0) {
            if (modo != 0) {
                // A relative start needs the point last picked.
                if (!punto_valido(dp.P1)) {
                    mensaje("La primera orden no puede ser realtiva", vlm::platform::msg::Critical,
                            "Crear Polilínea:");
                    return;
                }
                pa = cn.NoPoli + 1;
                udt_Conexion& r = registro_crea(pa);
                vertice_añade(r, dp.P1);
                r.Capa = Dibujo_Actual.Capa_Actual;
            } else {
                // An absolute start needs no base, so the record begins with no vertices; if the
                // prompt is left at once, Puntos_insertar_Pol removes it again.
                pa = cn.NoPoli + 1;
                registro_crea(pa).Capa = Dibujo_Actual.Capa_Actual;
            }
        }
        // A first click may have reserved the number without a record, and the prompt would return
        // at once on finding none.
        if (pa > cn.NoPoli) registro_listo();
        Puntos_insertar_Pol(modo);
    } catch (...) {
        informa("Polilin. añade pto relativo - Error nº ");
    }
}

void Puntos_insertar_Pol(std::int16_t modo) {
    static const char* kTitulo[3] = {"Coordenadas Absolutas: X Y [Z]", "Relativas: X Y [Z]", "Azimut y distáncia [Z]:"};
    static const char* kNota[3][3] = {
        {"Indica las coordenadas X e Y separadas por espacios ", "La Z es opcional",
         "Ej. <52100.555  43200.222> o <52100.555  43200.222  500.125>  "},
        {"Indica las coordenadas X e Y separadas por espacios ", "La Z es opcional", "Ej. <10.51  20.22> o <10  10  20>"},
        {"Indica azimut y la distancia separados por espacios", "La Z es relativa y opcional",
         "Ej. <399.1234  100.123> o <399.1234  100.123  20.22>  "}};
    try {
        if (modo < 0 || modo > 2) return;
        const std::string titulo = kTitulo[modo];
        const std::string nota = std::string(kNota[modo][0]) + "\r\n" + kNota[modo][1] + "\r\n" + kNota[modo][2];
        // Asks for one vertex after another until the answer is empty. Wrong input and entries
        // that do not move ask again, and vertices already added stay when the loop ends.
        for (;;) {
            udt_Conexion* r = registro(pol_actual());
            if (!r) return;
            std::string defecto = g_barra.Ultima_Respuesta, t = titulo, n = nota;
            const std::string respuesta = Pide_Texto_Inf(defecto, t, n);
            // Stored before it is checked, so a mistyped answer comes back as the default to be
            // corrected.
            g_barra.Ultima_Respuesta = respuesta;
            if (recorta(respuesta).empty()) break;  // empty or cancelled: the loop ends
            std::int32_t cuenta = 0;
            VArray<std::string> w;
            S_Lee_Tira_1(respuesta, cuenta, w);
            double u = 0, v = 0, z = 0;
            // The words count from 1, and the count is tested first so that w is read only where a
            // word exists.
            bool bien = cuenta >= 2 && cuenta <= 3 && numero(w[1], u) && numero(w[2], v);
            if (bien && cuenta == 3) bien = numero(w[3], z);
            if (!bien) {
                mensaje("Escribe dos o tres números separados por espacios", vlm::platform::msg::Critical, titulo);
                continue;
            }
            const Base L = base_de(r);
            double X = u, Y = v, Z = z;
            if (modo == 1 || modo == 2) {
                if (!L.hay) {
                    mensaje("La primera orden no puede ser realtiva", vlm::platform::msg::Critical, titulo);
                    break;
                }
                if (modo == 1) {
                    if (u == 0 && v == 0) continue;  // no move: no vertex
                    X = L.X + u;
                    Y = L.Y + v;
                } else {
                    if (v == 0) continue;
                    // Here the azimuth comes first and the distance second, the reverse of the
                    // distance<azimuth form of the typed line.
                    Polar_a_XY(L.X, L.Y, u, v, X, Y);
                }
                // In both relative modes the height is a difference: base 500 and 20.22 typed give
                // 520.22, and no third number keeps the base height. In absolute mode a missing
                // height is 0.
                Z = L.z + z;
            }
            const std::int32_t p = punto_vertice(X, Y, Z);
            vertice_añade(*registro(pol_actual()), p);
            pareja_desde(p);
            Dibujo_Actual.Pols.DibujaPol = 1;
            redibuja();
        }
        // A polyline the prompt started and left without a vertex goes.
        const udt_Conexion* r = registro(pol_actual());
        // Only an empty record at the end of the table is dropped, so no other polyline changes
        // its number; Pol_Actual goes back to 0 with it.
        if (r && r->nVer == 0 && pol_actual() == Dibujo_Actual.Cn.NoPoli) {
            registro_quita_ultimo();
            pol_actual() = 0;
        }
    } catch (...) {
        informa("Puntos insertar -Error nº ");
    }
}

void Polilinea_Secuencial_Inicia() {
    try {
        auto& st = interaccion();
        // A first click still waiting for its second is enough to start, even though no polyline
        // has a number yet.
        if (pol_actual() == 0 && !Estado_Orden.Dos_Puntos_En_Curso) {
            mensaje("ERROR:La polilínea tiene que tener un vertice inicial ", vlm::platform::msg::Critical,
                    "Polilínea unir secuencialmente:");
            return;
        }
        // Only the mode is set here; the points are joined when a later pair reaches
        // Polilínea_haz, which reads this flag.
        st.Pol_Secuencial = true;
        if (pol_actual() != 0) redibuja();
        auto& f = fachada();
        if (f.Puntero_Ayuda) f.Puntero_Ayuda();
        st.Cercano_Menu = true;
        st.Orden_Actual = "Poli_Secuencial";
    } catch (...) {
        informa("Polilin. añade pto relativo - Error nº ");
    }
}

// Closing repeats the first vertex's number at the end, so 4, 7, 9 becomes 4, 7, 9, 4 and no point
// is created. The command ends only when that vertex is added; each early return leaves it
// running.
void ePoli_cierra() {
    try {
        auto& pa = pol_actual();
        udt_Conexion* r = registro(pa);
        if (pa == 0 || !r) {
            pa = 0;
            return;
        }
        const std::int32_t n = r->nVer;
        if (n < 3) {
            mensaje("Se necesitan tener al menos tres puntos", vlm::platform::msg::Critical, "Cerrar polilínea:");
            return;
        }
        const std::int32_t a = r->Ver[1], b = r->Ver[static_cast<std::size_t>(n)];
        if (a == b) return;
        if (punto_valido(a) && punto_valido(b)) {
            const auto& p = Dibujo_Actual.Pt;
            const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
            // Two different points at exactly the same X and Y also count as closed; the
            // comparison has no tolerance and ignores height.
            if (p.X[ia] == p.X[ib] && p.Y[ia] == p.Y[ib]) return;
        }
        vertice_añade(*r, a);
        r->Capa = Dibujo_Actual.Capa_Actual;
        Orden_Anula(0);
        redibuja();
    } catch (...) {
        informa("ePoli_cierra - Error nº ");
    }
}

void ePoli_elimina() {
    try {
        const std::int32_t pa = pol_actual();
        udt_Conexion* r = registro(pa);
        if (pa == 0 || !r) return;
        // The vertex numbers are read from the record during the loop, so the record may go only
        // after its points.
        for (std::int32_t i = r->nVer; i >= 1; --i) Puntos_quita(r->Ver[static_cast<std::size_t>(i)]);
        // The polyline being built is the last record.
        if (pa == Dibujo_Actual.Cn.NoPoli) registro_quita_ultimo();
        Orden_Anula(0);
        redibuja();
    } catch (...) {
        informa("ePoli_elimina - Error nº ");
    }
}

// paso holds the stage reached and is used only in the error message.
void Polilín_quita_vertice() {
    std::string paso = "1";
    try {
        const std::int32_t pa = pol_actual();
        udt_Conexion* r = registro(pa);
        // No record yet means that at most a first point was placed: the drawing's last point goes
        // and the command is cancelled.
        if (!r) {
            Puntos_quita(Dibujo_Actual.Pt.nPtos);
            Orden_Anula(0);
            redibuja();
            return;
        }
        paso = "2   ";
        // No vertex or one: the polyline goes with its point.
        if (r->nVer <= 1) {
            const std::int32_t v = r->nVer == 1 ? r->Ver[1] : 0;
            paso = "2a";
            if (v > 0) Puntos_quita(v);
            if (pa == Dibujo_Actual.Cn.NoPoli) registro_quita_ultimo();
            Orden_Anula(0);
            redibuja();
            return;
        }
        paso = "3";
        const std::int32_t n = r->nVer;
        // Read before the array shrinks, because ReDimPreserve drops this slot.
        const std::int32_t quitado = r->Ver[static_cast<std::size_t>(n)];
        r->Ver.ReDimPreserve(n - 1);
        r->nVer = n - 1;
        r->Capa = Dibujo_Actual.Capa_Actual;
        const std::int32_t ultimo = r->Ver[static_cast<std::size_t>(n - 1)];
        auto& dp = interaccion().Dos_Puntos;
        // The next segment has to start from the new last vertex: after 4, 7, 9 loses 9, the pair
        // begins at 7.
        dp.P1 = dp.p2 = ultimo;
        if (punto_valido(ultimo)) {
            dp.X1 = Dibujo_Actual.Pt.X[static_cast<std::size_t>(ultimo)];
            dp.Y1 = Dibujo_Actual.Pt.Y[static_cast<std::size_t>(ultimo)];
        }
        dp.Rd = VTrue;
        paso = "4 ";
        // The point goes last, when the record no longer refers to it.
        Puntos_quita(quitado);
        redibuja();
    } catch (...) {
        informa("Polilín quita vertice " + paso + " - Error nº ");
    }
}
