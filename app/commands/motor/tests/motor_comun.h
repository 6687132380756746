#pragma once
// One command-engine test's world: an empty profile, scripted dialogs, the
// engine installed over a fresh state, the error reports captured, a drawing
// area of 800 x 600 pixels at 0.1 m a pixel with its origin at (1000, 2000).
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/core/model/borra.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/project/proyecto.h"
#include "app/services/anula.h"
#include "app/services/proceso.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace vlm::test {

struct Motor_Mundo {
    FreshProfile perfil;
    Servicio_Guionado dlg;
    Servicio_Guionado::Instala inst{dlg};
    std::vector<std::string> informes;  // central reports: message|source|alternative
    std::vector<std::string> errores;   // trapped errors of the handlers

    Motor_Mundo() {
        vlm::Estado_Reinicia();
        Proyecto_Reinicia();
        vlm::Orden_Reinicia();
        ordenes::Motor_Reinicia();
        ordenes::Etiquetas_Reinicia();
        ordenes::Instala_Motor_Ordenes();
        servicio_ordenes().Orden_Anula = [](bool k) { ::Orden_Anula(k ? -1 : 0); };
        ordenes::fachada().Informe_Error = [this](const std::string& m, const std::string& f, const std::string& a) {
            informes.push_back(m + "|" + f + "|" + a);
        };
        set_informe_errores([this](const std::string& m, const std::string&) { errores.push_back(m); });
        Dibujos_Inicia();
        auto& z = Dibujo_Actual.Zm;
        z.Ox = 1000;
        z.oY = 2000;
        z.EE = 0.1;
        z.DrawX = 800;
        z.DrawY = 600;
        z.Def_Vert = 1;
        servicio_vista().Area_Dibujo_Tamaño = [](float& w, float& h) {
            w = 800;
            h = 600;
        };
    }
    ~Motor_Mundo() {
        set_informe_errores({});
        ordenes::Motor_Reinicia();
        vlm::Orden_Reinicia();
        vlm::Estado_Reinicia();
    }

    // n points at (1000 + 10 i, 2000 + 10 i), layer 1.
    static void pon_puntos(int n) {
        auto& p = Dibujo_Actual.Pt;
        p.nPtos = n;
        for (auto* a : {&p.Nmb, &p.Codigo, &p.Inform}) a->ReDim(n);
        for (auto* a : {&p.X, &p.Y, &p.z}) a->ReDim(n);
        p.CapaP.ReDim(n);
        for (int i = 1; i <= n; ++i) {
            p.Nmb[i] = std::to_string(i);
            p.X[i] = 1000 + 10 * i;
            p.Y[i] = 2000 + 10 * i;
            p.z[i] = i;
            p.CapaP[i] = 1;
        }
    }
};

}  // namespace vlm::test
