/*
 * Serves the commands with small calculations and drawing queries that keep almost no state of
 * their own. Work on the drawing goes through the entity service: accessors turn a missing table
 * into error 91 and a checked index turns a bad subscript into error 9. Both are thrown inside
 * Atrapa, which hands them to the central report, so callers get no error result and must expect
 * untouched outputs. Dragging is the exception in state: the select call stores offsets that the
 * later move calls use, so it must come first.
 */
#include "app/core/util/ayudas.h"

#include <cmath>

#include "app/core/servicios/servicios.h"
#include "app/core/util/enlace.h"
#include "platform/window/cursor.h"
#include "app/core/util/error_informe.h"
#include "common/errores.h"

namespace {

// Red sits in the low byte and blue in the high one: rgb(255, 255, 0) is 255 + 65280 = 65535.
std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

[[noreturn]] void falta(const char* que) {
    throw vlm::VbError(91, std::string("Object variable or With block variable not set (") + que + ")");
}

// The service holds plain pointers that may be null, so they are fetched anew on each use and
// turned into error 91 before anything is dereferenced.
u_Puntos& puntos() {
    auto* p = vlm::servicio_entidades().puntos;
    if (!p) falta("puntos");
    return *p;
}
u_Conexiones& polis() {
    auto* p = vlm::servicio_entidades().polilineas;
    if (!p) falta("polilineas");
    return *p;
}
u_Capas& capas() {
    auto* p = vlm::servicio_entidades().capas;
    if (!p) falta("capas");
    return *p;
}

// Positions count from 1. A shorter text is first padded with '0' to 8 characters, so positions up
// to 8 can be written; without a marks text the call does nothing.
void marca(int posicion) {
    std::string* m = vlm::servicio_entidades().marcas;
    if (!m) return;
    if (m->size() < 8) m->resize(8, '0');
    (*m)[static_cast<std::size_t>(posicion - 1)] = '1';
}

template <class T>
T& en(VArray<T>& a, std::int64_t i) {
    // Index 0 is valid and UBound is the last valid index, not the size.
    if (i < 0 || i > a.UBound()) throw vlm::VbError(9, "Subscript out of range");
    return a[static_cast<std::size_t>(i)];
}

// Drag offsets, kept between the select and the move calls of one drag.
double arrastre_x = 0, arrastre_y = 0;

// The window's hook takes precedence over the desktop cursor; when the platform cannot tell the
// position either, error 91 ends the drag step.
void cursor(double& x, double& y) {
    if (vlm::servicio_ventana().cursor_twips) {
        vlm::servicio_ventana().cursor_twips(x, y);
        return;
    }
    if (!vlm::platform::Cursor_Escritorio_Twips(x, y)) falta("cursor");
}

// The search shared by Poli_Tipo_Hay and Poli_Eje_Hay.
template <class Acepta>
bool busca_poli(const char* nombre, std::int32_t& indice, Acepta acepta) {
    const char* paso = "1 ";  // the last check reached
    bool r = false;
    vlm::Atrapa(
        "",
        [&] {
            // This test also makes the unchecked Cn index in the loop valid, since i never passes
            // NoPoli.
            u_Conexiones& cn = polis();
            // Temporary geometry leaves the array longer than NoPoli (counts
            // are restored, the arrays are not shortened), so only a shorter
            // array is damage.
            if (cn.Cn.UBound() < cn.NoPoli) {
                marca(2);
                return;
            }
            paso = "2";
            u_Capas& cp = capas();
            // Damaged layer data ends the search with mark 6, because without layers no polyline
            // can be tested for being on.
            if (cp.Capas.UBound() < cp.nocap || cp.Capas.empty()) {
                marca(6);
                return;
            }
            paso = "3";
            for (std::int32_t i = 1; i <= cn.NoPoli; ++i) {
                udt_Conexion& p = cn.Cn[static_cast<std::size_t>(i)];
                paso = "2aa";
                // A polyline with fewer than two vertices sets mark 2 but does not stop the
                // search; later ones can still match.
                if (p.nVer < 2) {
                    marca(2);
                    continue;
                }
                paso = "2a";
                if (p.Ver.empty()) return;
                paso = "4";
                if (!acepta(p.Ver[0])) continue;
                paso = "5";
                // Only -1 counts as on. A layer number outside the array raises error 9 here,
                // which ends the search with false and reports step 5.
                if (en(cp.Capas, p.Capa).activa != -1) continue;
                indice = i;
                r = true;
                return;
            }
        },
        [&](const std::string& m, const std::string& l) {
            // The text is built here, and the prefix given to Atrapa is empty, because the step
            // reached is known only once the error has happened.
            vlm::Informe_Central(std::string(nombre) + " en " + paso + " - Error nº " + m, l);
        });
    return r;
}

}  // namespace

std::int32_t Color_Rampa(std::int32_t n) {
    static const int tabla[29][3] = {
        {255, 200, 0}, {255, 150, 0}, {255, 100, 0}, {255, 50, 0},  {255, 0, 0},   {255, 0, 50},
        {255, 0, 100}, {255, 0, 150}, {255, 0, 200}, {255, 0, 255}, {200, 0, 255}, {150, 0, 255},
        {100, 0, 255}, {50, 0, 255},  {0, 0, 255},   {0, 50, 255},  {0, 100, 255}, {0, 150, 255},
        {0, 200, 255}, {0, 255, 255}, {0, 255, 200}, {0, 255, 150}, {0, 255, 100}, {0, 255, 50},
        {0, 255, 0},   {50, 255, 0},  {100, 255, 0}, {150, 255, 0}, {200, 255, 0}};
    if (n <= 2) return 0;
    if (n >= 61) return rgb(255, 255, 0);
    // Integer division gives two steps the same entry: n = 3 and 4 take entry 0, n = 5 takes entry
    // 1, and n = 60 takes 57 / 2 = 28, the last. The two tests above keep the index inside the
    // table.
    const int* c = tabla[(n - 3) / 2];
    return rgb(c[0], c[1], c[2]);
}

std::string Bits_Sistema() { return sizeof(void*) == 8 ? "64" : "32"; }

double Intervalo_Redondo(double& span) {
    bool neg = span < 0;
    // The table is searched by magnitude and the sign is put back at the end: -1500 leaves span at
    // 1500 and returns -500.
    if (neg) span = std::fabs(span);
    double x = span;
    static const double tabla[][2] = {
        {10000000, 5000000}, {5000000, 2000000}, {2000000, 1000000}, {1000000, 500000}, {500000, 200000},
        {200000, 100000},    {100000, 50000},    {50000, 20000},     {20000, 10000},    {10000, 5000},
        {5000, 2000},        {2000, 1000},       {1000, 500},        {500, 200},        {200, 100},
        {100, 50},           {50, 20},           {20, 10},           {10, 5},           {5, 2},
        {2, 1},              {1, 0.5},           {0.1, 0.2},         {0.05, 0.1},       {0.02, 0.05},
        {0.01, 0.02},        {0.005, 0.01},      {0.002, 0.005},     {0.001, 0.002},    {0.0005, 0.001},
        {0.0002, 0.0005}};
    double r = 0;
    for (const auto& f : tabla) {
        // The first row whose limit is strictly below the span wins, so the rows must stay in
        // descending order. A span of 1500 gives 500, while exactly 1000 falls through to the 500
        // row and gives 200. At 0.0002 or less no row matches and the result is 0.
        if (x > f[0]) {
            r = f[1];
            break;
        }
    }
    return neg ? -r : r;
}

void Crea_Linea_2_Puntos(double X1, double Y1, double X2, double Y2) {
    vlm::Atrapa(
        "Crea_Linea_2_Puntos  - Error nº ",
        [&] {
            // Both hooks are checked before the first point is made, so a missing crea_Pol cannot
            // leave loose points behind.
            if (!vlm::servicio_entidades().Punto_crea || !vlm::servicio_entidades().crea_Pol) falta("Punto_crea");
            std::int32_t capa = vlm::servicio_entidades().capa_actual ? vlm::servicio_entidades().capa_actual() : 0;
            vlm::servicio_entidades().Punto_crea("", X1, Y1, 0, "", capa);
            vlm::servicio_entidades().Punto_crea("", X2, Y2, 0, "", capa);
            vlm::servicio_entidades().crea_Pol(2);
            u_Puntos& pt = puntos();
            u_Conexiones& cn = polis();
            udt_Conexion& p = en(cn.Cn, cn.NoPoli);
            // Vertices start at element 1, as element 0 holds the kind. They store point numbers,
            // not coordinates: with nPtos at 12 after the two creations, the line joins points 11
            // and 12.
            en(p.Ver, 1) = pt.nPtos - 1;
            en(p.Ver, 2) = pt.nPtos;
            en(pt.Nmb, pt.nPtos - 1).assign(1, '/');
            en(pt.Nmb, pt.nPtos).assign(1, '/');
            // Light cyan (colour 11 of the 16-colour palette); the next full
            // redraw draws the polyline the normal way.
            if (vlm::servicio_entidades().Linea_Pinta_2P) vlm::servicio_entidades().Linea_Pinta_2P(X1, Y1, X2, Y2, rgb(0, 255, 255));
        },
        vlm::Informe_Central);
}

void Poli_MaxyMin_Z(std::int32_t poli, double& minimo, double& maximo, double& media) {
    vlm::Atrapa(
        "Poli_MaxyMin_Z - Error nº ",
        [&] {
            u_Conexiones& cn = polis();
            u_Puntos& pt = puntos();
            udt_Conexion& p = en(cn.Cn, poli);
            // The first vertex seeds both extremes, so heights that are all negative or all
            // positive come out right.
            double z1 = en(pt.z, en(p.Ver, 1));
            double mn = z1, mx = z1, s = 0;
            for (std::int32_t i = 1; i <= p.nVer; ++i) {
                double z = en(pt.z, en(p.Ver, i));
                if (z < mn) mn = z;
                if (z > mx) mx = z;
                s += z;
            }
            // The outputs are written only after the whole loop, so a bad vertex leaves the
            // caller's variables as they were. Heights 10, 12 and 17 give 10, 17 and a mean of 13.
            minimo = mn;
            maximo = mx;
            media = s / p.nVer;
        },
        vlm::Informe_Central);
}

void Mueve_CtrlSeleccionar(std::int16_t boton, vlm::ControlMovil& control) {
    vlm::Atrapa(
        "Mueve_CtrlSeleccionar - Error nº ",
        [&] {
            if (!(boton & 1)) return;
            double x, y;
            cursor(x, y);
            // With the cursor at 5000 and the control's left at 4200 the offset is 800; a later
            // cursor at 5300 then puts the control at 4500, so it does not jump to the pointer.
            arrastre_x = x - control.Left();
            arrastre_y = y - control.Top();
            control.ZOrder();
        },
        vlm::Informe_Central);
}

void Mueve_CtrlMover(std::int16_t boton, std::int16_t modo, vlm::ControlMovil& control) {
    vlm::Atrapa(
        "Mueve_CtrlMover - Error nº ",
        [&] {
            if (!(boton & 1)) return;
            if (modo & 2) {
                double x, y;
                cursor(x, y);
                control.Move(x - arrastre_x, y - arrastre_y);
            }
            // Runs on each call with the button held, even when `modo` left the control where it
            // was.
            if (auto& d = vlm::servicio_proceso().Atiende_Mensajes) d();
        },
        vlm::Informe_Central);
}

bool Poli_Tipo_Hay(std::int32_t tipo, std::int32_t& indice) {
    return busca_poli("Poli_Tipo_Hay", indice, [tipo](std::int32_t t) { return t == tipo; });
}

bool Poli_Eje_Hay(std::int32_t& indice) {
    return busca_poli("Poli_Eje_Hay", indice, [](std::int32_t t) { return t >= -3098 && t <= -3001; });
}
