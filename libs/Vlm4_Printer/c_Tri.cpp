/*
 * Takes the caller's triangulation values through f_Tril and writes the answers back into the same
 * variables. Without a QApplication the answers come from the stored window data instead; with
 * one, the form is filled first, shown if asked, and read after it closes. An exception ends in an
 * error box and does not reach the caller.
 */
#include "libs/Vlm4_Printer/c_Tri.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Printer/f_Tril.h"

void C_Tri::Parametros_Triangulacion4(double& Distancia, double& Equi, double maxZ, double minZ, bool& Show,
                                      bool& Cancela, std::int32_t& coortri, bool&, double& MinsinZ0,
                                      std::int32_t& PtosT, std::int32_t& PtosZ0, std::string& Rapido,
                                      std::int32_t& ColTri) {
    try {
        // Tested before f_Tril is built, because Qt cannot construct a widget without an
        // application object.
        if (!QApplication::instance()) {
            // Headless: no form can be made; its load step's values serve,
            // as when it is not shown.
            double d = S_Val(R_Lee_un_dato_en_Win("MDT", "Triangulación", "Distacia Maxima", std::string_view("100")));
            // A stored 0 or -5 becomes 100; written as a negation, the test catches NaN too.
            if (!(d > 0)) d = 100;
            if (ColTri == 0) ColTri = 8454016;
            coortri = std::int32_t(S_Val(R_Lee_un_dato_en_Win("MDT", "Triangulación", "Color", std::string_view("8454016"))));
            Cancela = false;
            Distancia = d;
            Equi = 0;
            PtosZ0 = 0;
            return;
        }
        f_Tril f;
        f.setWindowTitle(QString::fromStdString("Cálculo del MDT - Método " + Rapido));
        f.A_Cota_Maxima(maxZ);
        f.A_Cota_Minima(minZ);
        f.A_Cota_MinSin0(MinsinZ0);
        f.A_Ptos(PtosT);
        f.A_PtosZ0(PtosZ0);
        if (ColTri == 0) ColTri = 8454016;
        f.Color_Boton(ColTri);
        // Without a running application there is no window to show: the
        // loaded values serve, as when the form is not shown.
        if (Show && QApplication::instance()) f.exec();
        // Leaves before the fields are read, so Distancia, Equi and coortri keep the caller's
        // values.
        if (f.A_CancelarMDT1) {
            Cancela = true;
            return;
        }
        coortri = f.A_color;
        ColTri = f.Color_Boton();
        f.hide();
        Cancela = f.A_CancelarMDT1;
        Distancia = S_Val(f.txtDistMax->text().toStdString());
        // With the filter unticked Equi is 0, whatever txtEqui holds.
        Equi = f.chkfiltrar->isChecked() ? S_Val(f.txtEqui->text().toStdString()) : 0;
        if (!f.chkSinCota0->isChecked()) PtosZ0 = 0;
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        ErrBox_Fuente("Parametros_Triangulacion4 - Error nº " + std::to_string(e.numero) + ":" + e.descripcion,
                           e.fuente);
    }
}
