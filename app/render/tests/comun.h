#pragma once
// Set-up shared by the render tests: a fresh drawing state and profile,
// scripted dialogs, a recording drawing area and a view of one world unit
// per pixel with the world origin at the area's bottom-left corner.
#include <gtest/gtest.h>

#include <memory>

#include "app/core/servicios/vista.h"
#include "app/core/servicios/servicios.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/tests/comun.h"
#include "app/render/salida.h"
#include "app/render/servicios_render.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace vlm::test_render {

class Render : public vlm::test_modelo::ModeloDibujo {
protected:
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> instala;
    vlm::platform::Superficie_Grabadora area{400, 300};

    void SetUp() override {
        ModeloDibujo::SetUp();
        vlm::Interaccion_Reinicia();
        vlm::Servicios_Reinicia();
        vlm::render::Servicios_Render_Reinicia();
        vlm::render::Salida_Reinicia();
        vlm::Entidades_Inicia();
        instala = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
        vlm::servicio_vista().draw = &area;
        auto& z = Dibujo_Actual.Zm;
        z.EE = 1;
        z.Ox = 0;
        z.oY = 0;
        z.DrawY = 300;
        z.Def_Vert = 1;
    }
    void TearDown() override {
        instala.reset();
        vlm::render::Salida_Reinicia();
        vlm::render::Servicios_Render_Reinicia();
        vlm::Servicios_Reinicia();
        vlm::Interaccion_Reinicia();
        ModeloDibujo::TearDown();
    }
};

}  // namespace vlm::test_render
