/*
 * Keeps a drawing in memory whose points, polylines and layers the services reach through raw
 * pointers and callbacks, so the code under test reads and changes the same arrays a test
 * inspects. Construction resets the services before filling them in and destruction resets them
 * again, so two live instances would disturb each other. Points and polylines are numbered from 1,
 * and slot 0 of a polyline's Ver holds its kind. Redraws and painted lines are not drawn, just
 * recorded.
 */
#pragma once
// A small current drawing wired into the utilities' link, with appenders
// that do what the entity operations do for these tests.
#include <string>
#include <vector>

#include "app/core/servicios/servicios.h"
#include "app/core/util/enlace.h"

namespace prueba {

struct Linea {
    double X1, Y1, X2, Y2;
    std::int32_t color;
};

// The services hold addresses of its members and lambdas that captured this, so an instance must
// stay where it was built.
class Dibujo {
public:
    u_Puntos pt;
    u_Conexiones cn;
    u_Capas cp;
    std::string marcas = "00000000";
    double ee = 0.1;
    std::int32_t capa_actual = 1;
    int redibujos = 0;
    std::vector<Linea> lineas;

    Dibujo() {
        // ReDim(0) leaves slot 0 alone, so the first point lands at index 1.
        for (auto* a : {&pt.X, &pt.Y, &pt.z}) a->ReDim(0);
        pt.Nmb.ReDim(0);
        pt.Codigo.ReDim(0);
        pt.Inform.ReDim(0);
        pt.CapaP.ReDim(0);
        cn.Cn.ReDim(0);
        cp.nocap = 2;
        cp.Capas.ReDim(2);
        cp.Capas[1].activa = -1;
        cp.Capas[2].activa = 0;  // off
        vlm::Servicios_Reinicia();
        vlm::servicio_entidades().puntos = &pt;
        vlm::servicio_entidades().polilineas = &cn;
        vlm::servicio_entidades().capas = &cp;
        vlm::servicio_entidades().marcas = &marcas;
        vlm::servicio_entidades().EE = [this] { return ee; };
        vlm::servicio_entidades().capa_actual = [this] { return capa_actual; };
        vlm::servicio_entidades().Punto_crea = [this](const std::string& n, double X, double Y, double Z, const std::string& c,
                              std::int32_t capa) { return punto(n, X, Y, Z, c, capa); };
        // Leaves the n vertex slots for the caller to fill and takes the layer current at the time
        // of the call.
        vlm::servicio_entidades().crea_Pol = [this](std::int32_t n) {
            ++cn.NoPoli;
            cn.Cn.ReDimPreserve(cn.NoPoli);
            auto& p = cn.Cn[static_cast<std::size_t>(cn.NoPoli)];
            p.nVer = n;
            p.Ver.ReDim(n);
            p.Capa = capa_actual;
        };
        vlm::servicio_vista().Dibuja_Entidades = [this] { ++redibujos; };
        vlm::servicio_entidades().Linea_Pinta_2P = [this](double a, double b, double c, double d, std::int32_t col) {
            lineas.push_back({a, b, c, d, col});
        };
    }
    ~Dibujo() { vlm::Servicios_Reinicia(); }

    std::int32_t punto(const std::string& n, double X, double Y, double Z, const std::string& c = "",
                       std::int32_t capa = 1) {
        // Raised first, so k is both the new upper bound of the parallel arrays and the index
        // returned.
        std::int32_t k = ++pt.nPtos;
        pt.Nmb.ReDimPreserve(k);
        pt.X.ReDimPreserve(k);
        pt.Y.ReDimPreserve(k);
        pt.z.ReDimPreserve(k);
        pt.Codigo.ReDimPreserve(k);
        pt.Inform.ReDimPreserve(k);
        pt.CapaP.ReDimPreserve(k);
        pt.Nmb[k] = n;
        pt.X[k] = X;
        pt.Y[k] = Y;
        pt.z[k] = Z;
        pt.Codigo[k] = c;
        pt.CapaP[k] = static_cast<std::int16_t>(capa);
        return k;
    }

    // A polyline of kind `tipo` through the given points, on `capa`.
    std::int32_t poli(std::vector<std::int32_t> v, std::int32_t tipo = 0, std::int32_t capa = 1) {
        ++cn.NoPoli;
        cn.Cn.ReDimPreserve(cn.NoPoli);
        auto& p = cn.Cn[static_cast<std::size_t>(cn.NoPoli)];
        p.nVer = static_cast<std::int32_t>(v.size());
        p.Ver.ReDim(p.nVer);
        p.Ver[0] = tipo;
        for (std::size_t i = 0; i < v.size(); ++i) p.Ver[i + 1] = v[i];
        p.Capa = capa;
        return cn.NoPoli;
    }

    // Skips the kind: after poli({4, 7}, 2), Ver holds 2, 4, 7 and this returns 4, 7.
    std::vector<std::int32_t> vertices(std::int32_t n) const {
        const auto& p = cn.Cn[static_cast<std::size_t>(n)];
        return {p.Ver.begin() + 1, p.Ver.begin() + 1 + p.nVer};
    }
};

}  // namespace prueba
