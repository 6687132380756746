/*
 * Follows calls from c_Print to the service behind it, first with a fake installed and then with
 * Qt's dialogs. The service is process-wide, so the first test has to restore it for the second to
 * reach Qt.
 */
#include <gtest/gtest.h>

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "platform/printer/impresora.h"
#include "vlm_test/modal.h"

namespace {
// Counts the calls and keeps the last owner; it answers true so that the test can see the result
// come back through c_Print.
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
    // The fake lives on this test's stack and must be uninstalled before it goes.
    set_servicio_impresora(previo);
}

// Qt's own dialogs, wherever widgets exist (offscreen too): each shows for
// the printer the program draws on, and a cancelled page setup answers no.
TEST(Impresora, LosDialogosDeQtSeMuestranYSeCancelan) {
    // Set inside the callbacks, to prove that each dialog really appeared.
    bool impresora = false, pagina = false;
    vlm::test::responde<QPrintDialog>(
        [&](QPrintDialog& d) {
            impresora = true;
            EXPECT_EQ(d.printer(), &vlm::platform::impresora_actual());
            d.reject();
        },
        [] { vlm::platform::c_Print().Show_Printer(nullptr, 0); });
    EXPECT_TRUE(impresora);
    // The value checked is what the second lambda returns: reject ends exec without acceptance, so
    // the answer is false.
    EXPECT_FALSE(vlm::test::responde<QPageSetupDialog>(
        [&](QPageSetupDialog& d) {
            pagina = true;
            EXPECT_EQ(d.printer(), &vlm::platform::impresora_actual());
            d.reject();
        },
        [] { return vlm::platform::c_Print().Configuarar_Pagina(nullptr); }));
    EXPECT_TRUE(pagina);
    EXPECT_TRUE(vlm::platform::impresora_actual().isValid());
}
