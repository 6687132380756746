#include "app/terrain/rejilla_mdt.h"

#include <algorithm>
#include <cmath>

#include "app/core/entities/capas.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "app/terrain/interno.h"
#include "app/terrain/localiza.h"
#include "app/terrain/mdt.h"
#include "common/registro.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"

std::int32_t Malla_Dibujo = 0;

namespace vlm::terreno {

bool Rejilla_Marco(double minx, double miny, double maxx, double maxy, double paso, std::int64_t limite, Rejilla& g,
                   std::int64_t& nodos) {
    g = Rejilla{};
    nodos = 0;
    if (!(paso > 0) || !std::isfinite(paso) || !std::isfinite(minx) || !std::isfinite(miny) ||
        !std::isfinite(maxx) || !std::isfinite(maxy))
        return false;
    g.paso = paso;
    g.x0 = std::floor(minx / paso) * paso;
    g.y0 = std::floor(miny / paso) * paso;
    g.xlim = maxx + paso;
    g.ylim = maxy + paso;
    // Counted by the same repeated sum the walks use; a sum that stops
    // growing runs into the limit instead of looping.
    std::int64_t c = 0, r = 0;
    for (double x = g.x0; x <= g.xlim; x += paso)
        if (++c > limite) break;
    for (double y = g.y0; y <= g.ylim; y += paso)
        if (++r > limite) break;
    nodos = c * r;
    if (c > limite || r > limite || nodos > limite) return false;
    g.columnas = std::int32_t(c);
    g.filas = std::int32_t(r);
    g.M.assign(std::size_t(c + 2) * std::size_t(r + 2), 0);
    return true;
}

bool Rejilla_Nodos(Rejilla& g, const std::function<bool(double, double, double&)>& cota,
                   const std::function<bool(std::int64_t)>& avance, std::int64_t cada) {
    g.n = 0;
    g.X.assign(1, 0.0);
    g.Y.assign(1, 0.0);
    g.Z.assign(1, 0.0);
    std::fill(g.M.begin(), g.M.end(), 0);
    std::int64_t k = 0;
    std::int32_t c = 0;
    const std::size_t alto = std::size_t(g.filas) + 2;
    for (double x = g.x0; x <= g.xlim && c < g.columnas; x += g.paso) {
        ++c;
        std::int32_t r = 0;
        for (double y = g.y0; y <= g.ylim && r < g.filas; y += g.paso) {
            ++k;
            ++r;
            if (cada > 0 && k % cada == 0 && avance && avance(k)) return false;
            double z = 0;
            if (!cota(x, y, z)) continue;
            ++g.n;
            g.M[std::size_t(c) * alto + std::size_t(r)] = g.n;
            g.X.push_back(x);
            g.Y.push_back(y);
            g.Z.push_back(z);
        }
    }
    return true;
}

bool Rejilla_Triangulos(const Rejilla& g, std::vector<std::array<std::int32_t, 3>>& tri,
                        const std::function<bool(std::int32_t)>& avance) {
    tri.clear();
    tri.reserve(std::size_t(std::max(g.n, 0)) * 2);
    for (std::int32_t c = 1; c <= g.columnas; ++c) {
        if (avance && avance(c)) return false;
        std::int32_t racha = 0;
        for (std::int32_t r = 1; r <= g.filas; ++r) {
            bool hecho = false;
            const std::int32_t A = g.nodo(c, r);
            if (A > 0) {
                const std::int32_t B = g.nodo(c + 1, r), C = g.nodo(c + 1, r + 1), D = g.nodo(c, r + 1),
                                   E = g.nodo(c + 1, r - 1);
                ++racha;
                bool primero = false;
                if (B > 0 && C > 0) tri.push_back({A, B, C}), primero = hecho = true;
                if (D > 0 && C > 0) tri.push_back({A, D, C}), primero = hecho = true;
                if (D > 0 && !primero && B > 0) tri.push_back({A, D, B}), hecho = true;
                if (B > 0 && racha == 1 && E > 0) tri.push_back({A, B, E}), hecho = true;
            }
            if (!hecho) racha = 0;
        }
    }
    return true;
}

std::string Malla_Nombre_Defecto() {
    std::string nombre = "Malla-";
    if (Dibujos.a >= 1 && Dibujos.a <= Dibujos.N && Dibujos.a <= Dibujos.D.UBound())
        nombre += Dibujos.D[std::size_t(Dibujos.a)].Nombre;
    std::int32_t cuenta = 0;
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
        const auto& d = Dibujos.D[std::size_t(i)];
        if (d.CLASE == "PLANTA" && d.Nombre == nombre) nombre = "Malla " + std::to_string(++cuenta);
    }
    return nombre;
}

}  // namespace vlm::terreno

using namespace vlm::terreno;
using vlm::platform::dialogos;
namespace msg = vlm::platform::msg;

namespace {

constexpr std::int32_t kBlanco = 255 + 256 * 255 + 65536 * 255;
constexpr std::int32_t kVerde = 256 * 255;

// The autosave waits while the grid runs.
struct Ocupado {
    bool previo = Banderas.Ocupado;
    Ocupado() { Banderas.Ocupado = true; }
    ~Ocupado() { Banderas.Ocupado = previo; }
};

bool pregunta_abortar(const std::string& titulo, std::int64_t i, std::int64_t n) {
    auto& f = vlm::servicio_proceso().Pregunta_Abortar;
    return f && f(titulo, long(i), long(n));
}

void marca(double x, double y, std::int32_t color, std::int32_t ancho) {
    if (auto& f = vlm::servicio_vista().Marca_Punto) f(x, y, color, ancho);
}

// The dialog's answers; false when it was given up.
bool parametros(double& paso, std::string& nombre, std::int32_t& nuevo) {
    const std::string rotura = R_Lee_un_dato_en_Win("Velmora", "Malla", "Rotura", std::string_view("0"));
    c_Prop1 p;
    p.Caption = "Malla del MDT:";
    p.Add(p7_ValorDc, "Tamaño celda (en metros)",
          S_Val(R_Lee_un_dato_en_Win("Velmora", "Malla", "Paso", std::string_view("5"))));
    p.Add(p0_Texto__, "Nombre capa", Malla_Nombre_Defecto());
    p.Add(p4_SiNo_10, "Crear dibujo nuevo ", R_Lee_un_dato_en_Win("Velmora", "Malla", "Nuevo", std::string_view("Si")));
    p.Show();
    if (p.A_Anular || !p.Cambios) return false;
    paso = vlm::numero_de_variante(p.PropertyGet(1));
    nombre = vlm::texto_de_variante(p.PropertyGet(2));
    nuevo = vlm::numero_de_variante(p.PropertyGet(3)) == 1 ? 1 : 0;
    R_Grabar_un_dato_en_Win("Velmora", "Malla", "Paso", std::string_view(vlm::texto_de(paso)));
    R_Grabar_un_dato_en_Win("Velmora", "Malla", "Rotura", std::string_view(rotura));
    R_Grabar_un_dato_en_Win("Velmora", "Malla", "Nuevo", std::string_view(nuevo == 1 ? "Si" : "No"));
    nombre += " a " + vlm::texto_de(paso) + "m";
    return true;
}

}  // namespace

void Malla(double& paso, VBool& abortado) {
    Malla_Dibujo = 0;
    if (Hay_MDT("Malla:") == 0) return;
    const Ocupado ocupado;
    bool en_proceso = false, añadido = false;
    std::int32_t origen = 0;
    u_Velmora1 fuente;
    // The user stopped: the source drawing comes back as it was stored at
    // the start, and a drawing made for the grid goes.
    const auto aborta = [&] {
        if (añadido) {
            Dibujos.N -= 1;
            Dibujos.D.ReDimPreserve(Dibujos.N);
            Malla_Dibujo = 0;
        }
        vlm::Pon_Indice(origen, vlm::Cambio::Descarta);
        Dibujos.D[std::size_t(origen)] = fuente;
        Velmora_Lee1(false);
        MDT_Modificado();
        finaliza();
        Arbol_de_Trabajo();
        dibuja_entidades();
        abortado = VTrue;
    };
    try {
        auto& D = Dibujo_Actual;
        Haz_Dibujo_Actual();
        origen = Dibujos.a;
        fuente = Dibujos.D[std::size_t(origen)];
        std::string nombre = "Malla";
        std::int32_t nuevo = 1;
        if (!(paso > 0) && !parametros(paso, nombre, nuevo)) return;
        if (!(paso > 0) || !std::isfinite(paso)) return;

        // The model's box, from every valid slot (slot 0 too).
        const auto& P = D.Pt;
        const auto& T = D.Tr;
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        for (std::int32_t i = 0; i <= T.NoTri; ++i) {
            if (!triangulo_valido(T.V1[std::size_t(i)], T.V2[std::size_t(i)], T.V3[std::size_t(i)], P.nPtos)) continue;
            for (const std::int32_t v : {T.V1[std::size_t(i)], T.V2[std::size_t(i)], T.V3[std::size_t(i)]}) {
                x0 = std::min(x0, P.X[std::size_t(v)]);
                x1 = std::max(x1, P.X[std::size_t(v)]);
                y0 = std::min(y0, P.Y[std::size_t(v)]);
                y1 = std::max(y1, P.Y[std::size_t(v)]);
            }
        }
        Rejilla g;
        std::int64_t nodos = 0;
        if (!Rejilla_Marco(x0, y0, x1, y1, paso, kMalla_Nodos_Max, g, nodos)) {
            dialogos().MsgBox("Con celdas de " + vlm::texto_de(paso) + " m la malla pasa de " +
                                  std::to_string(kMalla_Nodos_Max) + " nodos.\r\nElige un tamaño de celda mayor.",
                              msg::Critical, "Malla:");
            // A caller that goes on with the grid's drawing must stop too.
            abortado = VTrue;
            return;
        }
        const std::string metros = vlm::texto_de(paso);
        inicia("Calculando Malla cada " + metros + " metros");
        en_proceso = true;
        Capas_crea("Malla", true, kBlanco, 0, true, 0, false, false);
        const double hora = hora_del_dia();

        // Phase 1: the nodes and their heights.
        D.Zm.MinX = x0, D.Zm.MaxX = x1, D.Zm.MinY = y0, D.Zm.MaxY = y1;
        D.Tri.DibujarTrianulos = 1;
        if (auto* c = vlm::servicio_vista().draw) c->DrawWidth = 3;
        Malla_Paso = paso;
        Malla_Inicio = 0;
        const std::int64_t total = std::int64_t(g.columnas) * g.filas;
        const std::int32_t cada = progreso(std::int32_t(total), 300);
        const auto avance_nodos = [&](std::int64_t k) {
            avanza(std::int32_t(k), cada);
            if (auto* c = vlm::servicio_vista().draw) c->Refresh();
            atiende_mensajes();
            etiqueta(1, str_signo(k) + " de" + str_signo(total));
            return pregunta_abortar("Calculando puntos Malla ", k, total);
        };
        const auto cota = [&](double x, double y, double& z) {
            const std::int32_t t = MDT_tocado1(x, y, 0);
            Triangulo_Hallado = t;
            if (t < 0) return false;
            const auto a = std::size_t(T.V1[std::size_t(t)]), b = std::size_t(T.V2[std::size_t(t)]),
                       c = std::size_t(T.V3[std::size_t(t)]);
            z = Cota_en_Triangulo(P.X[a], P.Y[a], P.z[a], P.X[b], P.Y[b], P.z[b], P.X[c], P.Y[c], P.z[c], x, y);
            marca(x, y, kBlanco, 4);
            return true;
        };
        if (!Rejilla_Nodos(g, cota, avance_nodos, cada)) return aborta();

        // Phase 2: the target drawing.
        std::int32_t base = 0;
        if (nuevo == 1) {
            const double zeje = Dibujos.D[std::size_t(origen)].Cb.ZEje;
            Dibujos.D[std::size_t(origen)] = fuente;
            Dibujos.N += 1;
            if (Dibujos.D.UBound() < Dibujos.N) Dibujos.D.ReDimPreserve(Dibujos.N);
            vlm::Pon_Indice(Dibujos.N, vlm::Cambio::Sigue);
            Haz_Dibujo_Actual();
            añadido = true;
            Malla_Dibujo = Dibujos.N;
            auto& r = Dibujos.D[std::size_t(Dibujos.N)];
            r.CLASE = "PLANTA";
            r.Nombre = nombre;
            Arbol_de_Trabajo();
            Dibujos.D[std::size_t(Dibujos.N)].Cb.ZEje = zeje;
            Borra_Todo();
        } else {
            base = D.Pt.nPtos;
        }

        // Phase 3: the points and the triangles. The layer first, so the
        // new point slots of an empty drawing need no layer of their own.
        if (g.n > 0) {
            Capas_crea("Malla", true, kVerde, 0, true, 0, false, false);
            const auto capa = std::int16_t(D.Cp.nocap);
            Puntos_Redimensiona(base + g.n);
            auto& Q = D.Pt;
            for (std::int32_t i = 1; i <= g.n; ++i) {
                const auto k = std::size_t(base + i);
                Q.X[k] = g.X[std::size_t(i)];
                Q.Y[k] = g.Y[std::size_t(i)];
                Q.z[k] = g.Z[std::size_t(i)];
                Q.Nmb[k].clear();
                Q.Codigo[k].clear();
                Q.Inform[k].clear();
                Q.CapaP[k] = capa;
            }
            const std::int32_t cada_col = progreso(g.columnas, 100);
            const auto avance_columnas = [&](std::int32_t c) {
                if (!avanza(c, cada_col)) return false;
                atiende_mensajes();
                etiqueta(1, str_signo(c) + " de" + str_signo(g.columnas));
                return pregunta_abortar("Calculando malla ", c, g.columnas);
            };
            std::vector<std::array<std::int32_t, 3>> tri;
            if (!Rejilla_Triangulos(g, tri, avance_columnas)) return aborta();
            auto& Tn = D.Tr;
            Tn.NoTri = std::int32_t(tri.size()) - 1;  // -1: no triangle
            for (VArray<std::int32_t>* V : {&Tn.V1, &Tn.V2, &Tn.V3}) V->ReDim(std::max(Tn.NoTri, 0));
            for (std::size_t i = 0; i < tri.size(); ++i) {
                Tn.V1[i] = tri[i][0] + base;
                Tn.V2[i] = tri[i][1] + base;
                Tn.V3[i] = tri[i][2] + base;
            }
            MDT_Modificado();
            MDT_Ordena_X(D.Pt.z, true);
        }
        finaliza();
        en_proceso = false;
        D.Pun.RotNum = 0;
        D.Tri.DibujarTrianulos = 1;
        std::int32_t segundos = 0;
        etiqueta(3, "Malla " + Tiempo_Texto(hora_del_dia(), hora, segundos));
    } catch (...) {
        informa(vlm::mensaje_de_error("Malla  - Error nº ", vlm::error_de(std::current_exception())), "Velmora");
        if (en_proceso) finaliza();
    }
}
