#include <gtest/gtest.h>

#include <QPrinter>
#include <QWidget>

#include "platform/printer/impresora.h"

namespace {
struct Falso : vlm::platform::ServicioImpresora {
    int impresora = 0, pagina = 0;
    QWidget* dueño = nullptr;
    void dialogo_impresora(QWidget* d, std::int32_t) override {
        ++impresora;
        dueño = d;
    }
    bool dialogo_pagina(QWidget* d) override {
        ++pagina;
        dueño = d;
        return true;
    }
};
}  // namespace

TEST(Impresora, c_PrintPasaPorElServicioInstalado) {
    using namespace vlm::platform;
    Falso f;
    auto* previo = set_servicio_impresora(&f);
    QWidget w;
    c_Print().Show_Printer(&w, 0);
    EXPECT_TRUE(c_Print().Configuarar_Pagina(&w));
    EXPECT_EQ(f.impresora, 1);
    EXPECT_EQ(f.pagina, 1);
    EXPECT_EQ(f.dueño, &w);
    set_servicio_impresora(previo);
}

TEST(Impresora, SinPantallaLosDialogosNoSeMuestran) {
    // Offscreen: returns at once instead of waiting on a modal dialog.
    vlm::platform::c_Print().Show_Printer(nullptr, 0);
    EXPECT_FALSE(vlm::platform::c_Print().Configuarar_Pagina(nullptr));
    EXPECT_TRUE(vlm::platform::impresora_actual().isValid());
}
