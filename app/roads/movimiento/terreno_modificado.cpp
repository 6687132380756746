#include "app/roads/movimiento/terreno_modificado.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/ayudas.h"
#include "app/profiles/insercion_dibujo.h"
#include "app/roads/alineacion/obra_completa.h"
#include "app/roads/alineacion/obra_cubica.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/rasante/longitudinal_obra.h"
#include "app/roads/secciones/ordenes_secciones.h"
#include "app/terrain/mdt.h"
#include "common/errores.h"
#include "common/informes_dados.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::movimiento {

namespace {

constexpr const char* kTitulo = "Terreno Modificado:";

void lectura(bool v) {
    if (auto& f = servicio_proceso().Lectura) f(v);
}

void informa(const std::string& texto) {
    platform::dialogos().MsgBox(texto, platform::msg::Information, kTitulo);
}

u_Velmora1& registro(std::int32_t i) { return Dibujos.D[static_cast<std::size_t>(i)]; }

bool en_planta() {
    return Dibujos.a >= 1 && Dibujos.a <= Dibujos.N && registro(Dibujos.a).CLASE == "PLANTA";
}

// The current drawing, stored, copied into the drawing named nombre: the
// first of that name, or a new last one. Its store index.
std::int32_t copia_en(const std::string& nombre) {
    Haz_Dibujo_Actual();
    const std::int32_t a = Dibujos.a;
    std::int32_t r = 0;
    for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound() && r == 0; ++i)
        if (registro(i).Nombre == nombre) r = i;
    // A copy of the lent record takes the drawing's entities and lends nothing.
    if (r == 0) {
        const u_Velmora1 copia = registro(a);  // the store may grow under a reference
        M_añade_Fichero(copia);
        r = Dibujos.N;
    } else if (r != a) {
        registro(r) = registro(a);
    }
    registro(r).CLASE = "PLANTA";
    registro(r).Nombre = nombre;
    Arbol_de_Trabajo();
    return r;
}

// Where the works stop off the ground (the end sections, the grade above or
// below it) their outline has vertices the ground does not hold: cut in
// there, the ground outside would be bent up or down to them. Each such
// vertex gets a point 1 cm outwards on the ground, which takes its place in
// the outline: the step between ground and design stays inside the works.
struct Delantal {
    std::int32_t vertice = 0;  // of the perimeter
    double x = 0, y = 0, z = 0;
};
constexpr double kDelantal = 0.01, kEnElSuelo = 0.001;

// The perimeter (-200) of drawing plano and its aprons against the ground of
// the current drawing; -1 when the plan has no perimeter.
std::int32_t delantales(std::int32_t plano, std::vector<Delantal>& r) {
    const Entidades_Ref e = Entidades_de(plano);
    std::int32_t per = -1;
    for (std::int32_t k = 1; k <= e.Cn.NoPoli && k <= e.Cn.Cn.UBound() && per < 0; ++k) {
        const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
        if (c.Ver.UBound() >= c.nVer && c.nVer >= 4 && c.Ver[0] == -200 && c.Ver[1] == c.Ver[static_cast<std::size_t>(c.nVer)])
            per = k;
    }
    if (per < 0) return -1;
    const auto& c = e.Cn.Cn[static_cast<std::size_t>(per)];
    const std::int32_t n = c.nVer - 1;  // distinct vertices
    auto punto = [&](std::int32_t k) {
        const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>((k + n - 1) % n + 1)]);
        return std::array<double, 3>{e.Pt.X[q], e.Pt.Y[q], e.Pt.z[q]};
    };
    double area = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        const auto a = punto(k), b = punto(k + 1);
        area += a[0] * b[1] - b[0] * a[1];
    }
    const double giro = area > 0 ? 1 : -1;  // outwards is right of the walk when anticlockwise
    for (std::int32_t k = 1; k <= n; ++k) {
        const auto p = punto(k);
        std::int16_t fuera = 0;
        const double zs = MDT_Cota_en_XY(p[0], p[1], fuera);
        if (fuera != 0 || std::abs(zs - p[2]) <= kEnElSuelo) continue;
        double nx = 0, ny = 0;
        for (auto [a, b] : {std::pair{punto(k - 1), p}, std::pair{p, punto(k + 1)}}) {
            const double dx = b[0] - a[0], dy = b[1] - a[1], l = std::hypot(dx, dy);
            if (l <= 0) continue;
            nx += giro * dy / l;
            ny -= giro * dx / l;
        }
        const double l = std::hypot(nx, ny);
        if (l <= 0) continue;
        Delantal d{k, p[0] + kDelantal * nx / l, p[1] + kDelantal * ny / l, 0};
        fuera = 0;
        d.z = MDT_Cota_en_XY(d.x, d.y, fuera);
        if (fuera == 0) r.push_back(d);
    }
    return per;
}

// A copy of the setting-out plan with the aprons in its outline, its model
// rebuilt, appended as the store's last drawing; the plan itself when it
// needs none. The drawing current on entry is current again.
std::int32_t plano_con_delantales(std::int32_t plano) {
    std::vector<Delantal> ds;
    const std::int32_t per = delantales(plano, ds);
    if (per < 0 || ds.empty()) return plano;
    const std::int32_t a = Dibujos.a;
    Haz_Dibujo_Actual();
    const u_Velmora1 copia = registro(plano);
    M_añade_Fichero(copia);
    const std::int32_t t = Dibujos.N;
    Haz_y_Lee(t);
    auto& D = Dibujo_Actual;
    auto& c = D.Cn.Cn[static_cast<std::size_t>(per)];
    const std::int32_t n = c.nVer - 1;
    // The step itself is kept as break lines: the old outline between each
    // run of moved vertices and its neighbours.
    std::vector<std::int32_t> antes(c.Ver.begin() + 1, c.Ver.begin() + c.nVer);
    std::vector<bool> movido(static_cast<std::size_t>(n) + 1, false);
    for (const auto& d : ds) {
        Punto_crea("", d.x, d.y, d.z, "", c.Capa);
        c.Ver[static_cast<std::size_t>(d.vertice)] = D.Pt.nPtos;
        if (d.vertice == 1) c.Ver[static_cast<std::size_t>(c.nVer)] = D.Pt.nPtos;
        movido[static_cast<std::size_t>(d.vertice)] = true;
    }
    const std::int16_t capa = c.Capa;
    for (std::int32_t k = 1; k <= n; ++k) {
        if (!movido[static_cast<std::size_t>(k)] || movido[static_cast<std::size_t>((k + n - 2) % n + 1)]) continue;
        std::vector<std::int32_t> v{antes[static_cast<std::size_t>((k + n - 2) % n)]};
        std::int32_t j = k;
        for (std::int32_t m = 0; m < n && movido[static_cast<std::size_t>(j)]; ++m, j = j % n + 1)
            v.push_back(antes[static_cast<std::size_t>(j - 1)]);
        v.push_back(antes[static_cast<std::size_t>(j - 1)]);
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(v.size()));
        for (std::size_t q = 0; q < v.size(); ++q) l[q + 1] = v[q];
        Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
        D.Cn.Cn[static_cast<std::size_t>(D.Cn.NoPoli)].Capa = capa;
    }
    if (auto& f = servicio_terreno().Calcula_MDT2) f(false, false);
    Haz_Dibujo_Actual();
    Haz_y_Lee(a);
    return t;
}

// The result drawing current under its name, without axes of its own.
void cierra(std::int32_t r, const std::string& nombre) {
    if (Dibujos.a != r) Haz_y_Lee(r);
    registro(r).Nombre = nombre;
    auto& C = Dibujo_Actual.Cn;
    for (std::int32_t k = 1; k <= C.NoPoli && k <= C.Cn.UBound(); ++k) {
        auto& c = C.Cn[static_cast<std::size_t>(k)];
        if (c.Ver.UBound() >= 0 && c.Ver[0] <= -3000 && c.Ver[0] >= -3098) c.Ver[0] = 0;
    }
    Haz_Dibujo_Actual();
    Arbol_de_Trabajo();
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

}  // namespace

void Clo_Modificado() {
    vlm::roads::Modo_Obra().Terreno_Modificado = false;
    Atrapa("Clo_Modificado - Error nº ", [&] {
        const std::int32_t eje = vlm::roads::Obra_Actual().Numero;
        std::int32_t plano = 0;
        for (std::int32_t i = 1; i <= Dibujos.N && plano == 0; ++i)
            if (vlm::roads::Clo_Es_Replanteo(i)) plano = i;
        // Without the finished road there is nothing to merge: a copy of the
        // ground named as modified would mislead.
        if (plano == 0) {
            informa("No existe la planta de replanteo del Eje " + std::to_string(eje) +
                    ": calcula antes el movimiento de tierras");
            return;
        }
        if (!en_planta() || Dibujos.a == plano) {
            informa("Debes estar en el dibujo en planta del terreno");
            return;
        }
        lectura(true);
        const std::string nombre = "Terreno Modificado Eje " + std::to_string(eje);
        std::int32_t r = copia_en(nombre);
        // A build the user stops ends the step: what it made is half done.
        const std::uint64_t paradas = vlm::Paradas_Dadas();
        std::int32_t obra = plano_con_delantales(plano);
        if (vlm::Paradas_Dadas() != paradas) return;
        Inserta_Dibujo(r, obra);
        if (vlm::Paradas_Dadas() != paradas) return;
        if (obra != plano) Dibujo_Ultimo_Quita();
        cierra(r, nombre);
    }, &informe_errores);
    lectura(false);
}

void Clo_Modificados() {
    // The result is built axis by axis in the store: a run that does not
    // reach its end (a build stopped, the perimeter's question declined, a
    // failure reported) puts back the project as the command found it, a
    // result of an earlier run included.
    std::optional<u_Velmora2> antes;
    const std::uint64_t informes = vlm::Informes_Dados(), paradas = vlm::Paradas_Dadas();
    auto parada = [&] { return vlm::Paradas_Dadas() != paradas; };
    bool entera = false;
    Atrapa("Clo_Modificados - Error nº ", [&] {
        std::int32_t k = 0;
        if (!en_planta() || !Poli_Tipo_Hay(-(3000 + vlm::roads::Obra_Actual().Numero), k)) return;
        lectura(true);
        Haz_Dibujo_Actual();
        antes = Dibujos;
        const std::string nombre = "Terreno Modificado Ejes";
        std::int32_t r = copia_en(nombre);
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            if (i == r || registro(i).Nombre.rfind("Replanteo Eje", 0) != 0) continue;
            std::int32_t obra = plano_con_delantales(i);
            if (parada()) return;
            if (!Inserta_Dibujo(r, obra) || parada()) return;
            if (obra != i) Dibujo_Ultimo_Quita();
        }
        cierra(r, nombre);
        entera = true;
    }, &informe_errores);
    if (antes && (!entera || parada() || vlm::Informes_Dados() != informes)) {
        vlm::modelo::Repon_Almacen(std::move(*antes));
        Arbol_de_Trabajo();
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
    }
    lectura(false);
}

void Instala_Ordenes_Terreno_Modificado() {
    using vlm::ordenes::Modifica;
    // The earthwork command has two numbers: the menu's and the finder's.
    // The modified terrain is made inside the earthworks' run, so a stop or
    // a failure there puts the project back too.
    for (const char* n : {"5113", "5102"})
        vlm::ordenes::Registra_Rama(n, [] {
            vlm::roads::Clo_Obra_Lineal_Cubica([] {
                if (vlm::roads::Modo_Obra().Terreno_Modificado) Clo_Modificado();
            });
        }, Modifica::Si);
    vlm::ordenes::Registra_Rama("5181", [] { Clo_Modificados(); }, Modifica::Si);
}

}  // namespace vlm::movimiento
