// Progress interval, printer and window wrappers, clipboard.
#include <gtest/gtest.h>

#include "app/core/servicios/servicios.h"
#include "app/core/util/enlace.h"
#include "app/core/util/servicios_ui.h"
#include "common/errores.h"
#include "platform/clipboard/portapapeles.h"
#include "platform/printer/impresora.h"
#include "platform/progress/progreso.h"

namespace {

TEST(ServiciosUi, ProgresoIniciaIntervalo) {
    vlm::platform::BarraProgresoMemoria barra;
    // The bar is a local object, so the previous one is put back at the end; otherwise the global
    // pointer would outlive it.
    auto* previa = vlm::platform::set_barra_progreso(&barra);
    // The call returns intervalo and leaves pasos_despues in its second argument. For n = 1000 in
    // 100 steps it gives an interval of 10, 100 steps and a bar from 0 to 101; for n = 20 it gives
    // an interval of 4 and 5 steps.
    struct Caso {
        std::int32_t n;
        std::int16_t pasos, reduce;
        std::int32_t intervalo;
        std::int16_t pasos_despues;
        double max;
    } casos[] = {
        {1000, 100, 0, 10, 100, 101},
        {20, 100, 0, 4, 5, 6},
        {3, 100, 0, 1, 2, 4},
        {0, 100, 0, 1, 1, 1},
        {-7, 100, 0, 1, 1, 2},  // as n = 1
        {1, 100, 0, 1, 1, 2},
        {5000, 100, -1, 5, 1001, 1001},
        {1000000, 0, 0, 100001, 1, 10},  // no steps: one, then cut twice by n / 5 and n / 10
    };
    for (const auto& c : casos) {
        // Hidden before each case, so that finding it visible afterwards proves this call showed
        // it.
        barra.set_Visible(false);
        // Copies, because the arguments are taken by reference and the step count is rewritten.
        std::int16_t p = c.pasos, r = c.reduce;
        EXPECT_EQ(Progreso_Inicia_intervalo(c.n, p, r), c.intervalo) << c.n;
        EXPECT_EQ(p, c.pasos_despues) << c.n;
        EXPECT_EQ(barra.max(), c.max) << c.n;
        EXPECT_EQ(barra.min(), 0);
        EXPECT_TRUE(barra.Visible());
    }
    vlm::platform::set_barra_progreso(nullptr);
    std::int16_t p = 100, r = 0;
    EXPECT_EQ(Progreso_Inicia_intervalo(1000, p, r), 10);  // no bar: the interval all the same
    vlm::platform::set_barra_progreso(previa);
}

// Opens no dialog: it records which window each request names as owner, in call order.
struct ImpresoraFalsa : vlm::platform::ServicioImpresora {
    std::vector<QWidget*> dueños;
    void dialogo_impresora(QWidget* d, std::int32_t) override { dueños.push_back(d); }
    bool dialogo_pagina(QWidget* d) override {
        dueños.push_back(d);
        return true;
    }
};

TEST(ServiciosUi, ImpresoraYVentanas) {
    ImpresoraFalsa f;
    auto* previa = vlm::platform::set_servicio_impresora(&f);
    auto& e = vlm::platform::dueños_dialogo();
    // Made-up addresses that serve only as identities. The fake stores and compares them and must
    // not dereference them.
    auto* principal = reinterpret_cast<QWidget*>(0x10), *area = reinterpret_cast<QWidget*>(0x20);
    e.principal = principal;
    e.area_dibujo = area;
    Show_Printer0();
    Configura_Pagina_Dibujo();
    Configura_Pagina_Impresora();
    // Page setup for the drawing belongs to the drawing area; the two printer dialogs belong to
    // the main window.
    EXPECT_EQ(f.dueños, (std::vector<QWidget*>{principal, area, principal}));
    // The owners are shared by the whole process, so the made-up pointers must not stay there for
    // later tests.
    e.principal = e.area_dibujo = nullptr;
    vlm::platform::set_servicio_impresora(previa);

    EXPECT_THROW(Muestra_Compatibilidad(), vlm::VbError);  // no forms library: reaches the caller
    int n = 0;
    // The amounts 1 and 10 differ so that 11 shows both callbacks ran; one of them run twice would
    // give 2 or 20.
    vlm::servicio_ventana().Compativilidad = [&] { ++n; };
    vlm::servicio_ventana().Novedades = [&] { n += 10; };
    Muestra_Compatibilidad();
    Muestra_Novedades();
    EXPECT_EQ(n, 11);
    // The lambdas hold a reference to the local n, so they must be removed before it goes out of
    // scope.
    vlm::servicio_ventana().Compativilidad = vlm::servicio_ventana().Novedades = nullptr;
}

TEST(ServiciosUi, CopiaAlPortapapeles) {
    // The tab and the decimal comma must arrive unchanged.
    Copia_al_Portapapeles("Punto 1\t10,5");
    EXPECT_EQ(vlm::platform::portapapeles().texto(), "Punto 1\t10,5");
}

}  // namespace
