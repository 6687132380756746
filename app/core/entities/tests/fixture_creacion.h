#pragma once
// Set-up shared by the tests of the appenders, texts, labels, layers, grid,
// parallels and walls: fresh process-wide state with the appenders
// installed, an empty settings store, scripted dialogs, captured error
// reports and small drawing builders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/vista3d.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/tests/comun.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace vlm::test_creacion {

// The scripted dialogs, keeping a copy of every property list's rows as
// they stood when it closed (the callers' rows are gone afterwards).
class Guion : public vlm::Servicio_Guionado {
public:
    std::vector<Filas_Prop> filas_vistas;
    vlm::Cierre Propiedades(const vlm::Peticion_Prop& p) override {
        const vlm::Cierre c = vlm::Servicio_Guionado::Propiedades(p);
        filas_vistas.push_back(*p.filas);
        return c;
    }
};

class Entidad : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    Guion guion;
    vlm::Servicio_Guionado::Instala instala{guion};
    std::vector<std::string> informes;

    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::Interaccion_Reinicia();
        vlm::Servicios_Reinicia();
        vlm::Entidades_Inicia();
        X_Planta.Erase();
        Y_Planta.Erase();
        Z_Planta.Erase();
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { informes.push_back(m); });
    }
    void TearDown() override {
        vlm::set_informe_errores({});
        vlm::Servicios_Reinicia();
        vlm::Interaccion_Reinicia();
        vlm::Estado_Reinicia();
    }

public:
    // Layers 1..n named "C1".."Cn", on, colour 0.
    static void capas(int n) {
        auto& cp = Dibujo_Actual.Cp;
        cp.nocap = n;
        cp.Capas.ReDim(n);
        for (int i = 1; i <= n; ++i) {
            cp.Capas[static_cast<std::size_t>(i)].Nombre = "C" + std::to_string(i);
            cp.Capas[static_cast<std::size_t>(i)].activa = VTrue;
        }
    }
    // Messages shown through the platform boxes.
    std::vector<std::string> mensajes() const {
        std::vector<std::string> r;
        for (const auto& c : guion.cajas.llamadas)
            if (!c.input) r.push_back(c.prompt);
        return r;
    }
};

// Point i of the current drawing.
inline double PX(int i) { return Dibujo_Actual.Pt.X[static_cast<std::size_t>(i)]; }
inline double PY(int i) { return Dibujo_Actual.Pt.Y[static_cast<std::size_t>(i)]; }
inline double PZ(int i) { return Dibujo_Actual.Pt.z[static_cast<std::size_t>(i)]; }
inline const udt_Conexion& Pol(int i) { return Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(i)]; }
inline const T_Texto& Tex(int i) { return Dibujo_Actual.TeX.TeX[static_cast<std::size_t>(i)]; }

}  // namespace vlm::test_creacion
