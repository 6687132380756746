/*
 * Fills the drawing store from a short list and loads one record, and wraps each test in an
 * interaction reset with a scripted service installed in between.
 */
#pragma once
// Set-up shared by the tests of the drawing-store commands: fresh state,
// scripted dialogs and a small store builder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/tests/comun.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace vlm::test_modelo {

struct Reg {
    std::string clase, nombre;
    std::int32_t eje = 0;
};

// Records 1..n of the given classes and names; a = 1, loaded.
inline void pon_almacen(const std::vector<Reg>& rs, std::int32_t a = 1) {
    Dibujos.D.ReDim(static_cast<std::int32_t>(rs.size()));
    for (std::size_t i = 0; i < rs.size(); ++i) {
        // Record 0 is the paste slot, so rs[0] goes to D[1] and rs[2] to D[3].
        auto& r = Dibujos.D[i + 1];
        r.CLASE = rs[i].clase;
        r.Nombre = rs[i].nombre;
        r.Cb.CLASE = rs[i].eje;
    }
    Dibujos.N = static_cast<std::int32_t>(rs.size());
    Dibujos.a = a;
    // N and a must be set first: the load refuses an index beyond N, so two entries with a = 3
    // would load nothing, and the result is not checked here.
    Velmora_Lee1(false);
}

inline std::vector<std::string> nombres() {
    std::vector<std::string> v;
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) v.push_back(Dibujos.D[static_cast<std::size_t>(i)].Nombre);
    return v;
}

class Modelo : public vlm::test_modelo::ModeloDibujo {
protected:
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    // Declared after guion, which it is built from, so it is destroyed first.
    std::unique_ptr<vlm::Servicio_Guionado::Instala> instala;
    void SetUp() override {
        ModeloDibujo::SetUp();
        vlm::Interaccion_Reinicia();
        instala = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
    }
    void TearDown() override {
        // Undoes SetUp in reverse order, the base class last.
        instala.reset();
        vlm::Interaccion_Reinicia();
        ModeloDibujo::TearDown();
    }
};

}  // namespace vlm::test_modelo
