#pragma once
// The display dialogs' tests: scripted dialogs that keep a copy of each
// property list's rows as they were shown, on a fresh profile and state.
#include <gtest/gtest.h>

#include <vector>

#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace vlm::test_servicios {

struct Guion_Con_Filas : Servicio_Guionado {
    std::vector<Filas_Prop> mostradas;
    Cierre Propiedades(const Peticion_Prop& p) override {
        prepara_filas_al_cargar(*p.filas, p.nfilas);
        mostradas.push_back(*p.filas);
        return Servicio_Guionado::Propiedades(p);
    }
};

struct Dialogos_Base : ::testing::Test {
    test::FreshProfile perfil;
    Guion_Con_Filas dlg;
    Servicio_Guionado::Instala inst{dlg};
    Dialogos_Base() {
        Servicios_Reinicia();
        Estado_Reinicia();
    }
    ~Dialogos_Base() override { Servicios_Reinicia(); }
    const T_FilaProp& fila(int n) { return dlg.mostradas.back()[static_cast<std::size_t>(n)]; }
};

}  // namespace vlm::test_servicios
