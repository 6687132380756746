#pragma once
// The base of the main-window tests: a watchdog, a fresh profile, every
// dialog scripted (the first `no` questions answer No, so an unexpected save
// question never waits for a file dialog), the program folder on the
// resources and the program state reset.
#include <gtest/gtest.h>

#include <memory>

#include "app/core/model/estado.h"
#include "app/project/proyecto.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

struct Ventana_Guionada : ::testing::Test {
    explicit Ventana_Guionada(const char* quien, int no = 1) : vigilante{quien}, no_(no) {}
    vlm::test::Vigilante vigilante;
    vlm::test::FreshProfile perfil;
    vlm::platform::DialogosGuionados d;
    std::unique_ptr<vlm::platform::DialogosGuionados::Instala> inst;

    void SetUp() override {
        inst = std::make_unique<vlm::platform::DialogosGuionados::Instala>(d);
        for (int i = 0; i < no_; ++i) d.respuestas.push_back(vlm::platform::resp::No);
        vlm::set_carpeta_programa(VLM_RECURSOS);
        vlm::Estado_Reinicia();
        vlm::Proyecto_Reinicia();
    }
    void TearDown() override {
        vlm::set_carpeta_programa("");
        inst.reset();
    }

private:
    int no_;
};
