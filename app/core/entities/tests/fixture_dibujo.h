/*
 * Fills the process-wide drawing with small, predictable data and records what the code under test
 * shows, reports or redraws. SetUp resets the global state, then installs the scripted dialogs and
 * the view hooks; TearDown undoes this so that nothing leaks into the next test. The static
 * builders write straight into Dibujo_Actual, and the readers turn its arrays back into plain
 * vectors for comparison. Points go first, because polylines and triangles refer to them by index
 * without any check.
 */
#pragma once
// Shared set-up of the entity-operation tests on a drawn state: a fresh
// drawing state, captured error reports, a scripted dialog service and small
// drawing builders.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/core/entities/comun.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace vlm::test_dibujo {

// The scripted dialogs, also keeping a copy of the rows of every property
// list shown (the caller's rows are gone once its dialog object is).
class Guion : public vlm::Servicio_Guionado {
public:
    std::vector<Filas_Prop> filas_vistas;
    vlm::Cierre Propiedades(const vlm::Peticion_Prop& p) override {
        // Copied before the scripted answer runs, so the rows are kept as the caller offered them,
        // without the answer's edits.
        filas_vistas.push_back(*p.filas);
        return vlm::Servicio_Guionado::Propiedades(p);
    }
};

class Dibujo : public ::testing::Test {
protected:
    std::vector<std::string> informes;
    Guion guion;
    vlm::test::FreshProfile perfil;
    int redibujos = 0;
    std::vector<int> puntos_dibujados;  // modes of Dibuja_Puntos_1

    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::Servicios_Reinicia();
        X_Planta.Erase(); Y_Planta.Erase(); Z_Planta.Erase();
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { informes.push_back(m); });
        // Held by pointer so that the installation starts here, after the resets, and can end in
        // TearDown at a chosen moment.
        instala_ = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
        vlm::servicio_vista().Dibuja_Entidades = [this] { ++redibujos; };
        vlm::servicio_vista().Dibuja_Puntos_1 = [this](vlm::platform::Superficie*, std::int16_t m) { puntos_dibujados.push_back(m); };
    }
    void TearDown() override {
        instala_.reset();
        // The handler captures this fixture, so it must not outlive it.
        vlm::set_informe_errores({});
        vlm::Servicios_Reinicia();
        vlm::Estado_Reinicia();
    }

    // Points k = 1..n at (k, 10k, 100 + k), named "Pk", layer 1, and
    // `capas` layers named "C1".."Cn", all on.
    static void puntos(int n, int capas = 1) {
        // Polylines, triangles and texts are left alone, so a test that calls this again must
        // clear them itself. With n = 0 there are layers but no points.
        auto& d = Dibujo_Actual;
        auto& p = d.Pt;
        p.nPtos = n;
        p.Nmb.ReDim(n); p.X.ReDim(n); p.Y.ReDim(n); p.z.ReDim(n);
        p.Codigo.ReDim(n); p.Inform.ReDim(n); p.CapaP.ReDim(n);
        for (int k = 1; k <= n; ++k) {
            p.Nmb[k] = "P" + std::to_string(k);
            p.X[k] = k;
            p.Y[k] = 10.0 * k;
            p.z[k] = 100.0 + k;
            p.Inform[k] = "I" + std::to_string(k);
            p.CapaP[k] = 1;
        }
        d.Cp.nocap = capas;
        d.Cp.Capas.ReDim(capas);
        for (int c = 1; c <= capas; ++c) {
            d.Cp.Capas[c].Nombre = "C" + std::to_string(c);
            d.Cp.Capas[c].activa = VTrue;
        }
    }
    // Moves an existing point. Omitting z sets the height to 0, replacing the 100 + k given by
    // puntos.
    static void punto_en(int i, double x, double y, double z = 0) {
        auto& p = Dibujo_Actual.Pt;
        p.X[i] = x;
        p.Y[i] = y;
        p.z[i] = z;
    }
    // Appends a polyline over the given points, on layer 1.
    static int polilinea(std::initializer_list<int> v, int tipo = 0, int capa = 1) {
        auto& c = Dibujo_Actual.Cn;
        c.NoPoli++;
        c.Cn.ReDimPreserve(c.NoPoli);
        // Bound after the resize, which may move the elements.
        auto& p = c.Cn[c.NoPoli];
        p.nVer = static_cast<int>(v.size());
        p.Ver.ReDim(p.nVer);
        // Slot 0 holds the type and the vertices start at 1: {5, 6, 7} with type 0 is stored as 0,
        // 5, 6, 7 with nVer = 3.
        p.Ver[0] = tipo;
        int k = 0;
        for (int i : v) p.Ver[++k] = i;
        p.Capa = capa;
        return c.NoPoli;
    }
    // Triangles 0..n-1.
    static void triangulos(std::initializer_list<std::array<int, 3>> t) {
        auto& r = Dibujo_Actual.Tr;
        const int n = static_cast<int>(t.size());
        // NoTri is the last index, not the count: two triangles give 1, and an empty list gives
        // -1.
        r.NoTri = n - 1;
        r.V1.ReDim(n - 1); r.V2.ReDim(n - 1); r.V3.ReDim(n - 1);
        int k = 0;
        for (const auto& a : t) {
            r.V1[k] = a[0]; r.V2[k] = a[1]; r.V3[k] = a[2];
            ++k;
        }
    }
    static void textos(int n) {
        auto& x = Dibujo_Actual.TeX;
        x.NoTex = n;
        x.TeX.ReDim(n);
        for (int k = 1; k <= n; ++k) x.TeX[k].Text = "T" + std::to_string(k);
    }
    static void sel(t_Lista_Sel& s, std::initializer_list<int> v) {
        s.n = static_cast<int>(v.size());
        s.L.ReDim(s.n);
        int k = 0;
        for (int i : v) s.L[++k] = i;
    }
    // The result counts from 0 and leaves out the type, so element 0 is Ver[1].
    static std::vector<int> vertices(int pol) {
        const auto& p = Dibujo_Actual.Cn.Cn[pol];
        std::vector<int> r;
        for (int k = 1; k <= p.nVer; ++k) r.push_back(p.Ver[k]);
        return r;
    }
    static std::vector<std::string> nombres() {
        std::vector<std::string> r;
        for (int k = 1; k <= Dibujo_Actual.Pt.nPtos; ++k) r.push_back(Dibujo_Actual.Pt.Nmb[k]);
        return r;
    }
    static std::array<int, 3> triangulo(int t) {
        const auto& r = Dibujo_Actual.Tr;
        return {r.V1[t], r.V2[t], r.V3[t]};
    }

private:
    std::unique_ptr<vlm::Servicio_Guionado::Instala> instala_;
};

}  // namespace vlm::test_dibujo
