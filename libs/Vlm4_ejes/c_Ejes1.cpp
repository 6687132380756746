/*
 * Opens the alignment windows on the caller's data and copies the results back through reference
 * arguments. Each editor member builds its window on the stack, fills it, runs it with exec(), and
 * reads the window's fields while the object still exists. The two clothoid members show no window
 * and forward to the free functions of the same names. Every body runs inside atrapa, so an
 * exception leaves the lambda at once and skips the remaining assignments, including the one to
 * Cancelar.
 */
#include "libs/Vlm4_ejes/c_Ejes1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_ejes/f_Acuerdos.h"
#include "libs/Vlm4_ejes/f_Radio.h"
#include "libs/Vlm4_ejes/m_ejes.h"
#include "libs/Vlm4_ejes/tabla_eje.h"

namespace vlm::ejes {

namespace {

// The member's failures in its own words, in the library's error box.
template <class F>
void atrapa(const char* texto, F&& f) {
    // Nothing is rolled back here: whatever the callable wrote through its captured references
    // before it threw stays written.
    vlm::Atrapa(texto, std::forward<F>(f),
                [](const std::string& m, const std::string& fuente) { ErrBox(m, "", fuente, 0); });
}

}  // namespace

void C_EjesV1::A_EjesV(std::int32_t Nv, std::vector<std::string>& Vert, std::vector<double>& PK,
                       std::vector<double>& Cota, std::vector<double>& Kv, bool& Cancelar) {
    // The step between chainages does not travel in the arguments: it is left in A_intervaloV, and
    // only on acceptance, so the caller must read it from the same object after the call.
    atrapa("Editor Ejes Verticales - Error nº ", [&] {
        f_ejeV f;
        f.A_Ejes(Nv, Vert, PK, Cota, Kv);
        f.exec();
        if (f.Aceptado) {
            f.A_Actualiza_Valores1(Vert, PK, Cota, Kv);
            A_intervaloV = f.Intervalo;
            Cancelar = false;
        } else {
            Cancelar = true;
        }
    });
}

void c_Ejes1::A_Seccion_Tipo(std::int32_t& Filas, std::vector<double>& PK, std::vector<std::string>& Tangente,
                             std::vector<std::string>& Nombre_Sec, std::vector<std::string>& Secc, bool& Cancelar,
                             bool pasa) {
    // Cancelar is written only on the path that was not accepted, so a caller has to set it to
    // false beforehand to tell the two outcomes apart.
    atrapa("Editor Ejes - Error nº ", [&] {
        f_PK f;
        // The window works on its own copy until accepted.
        std::vector<std::string> secc = Secc;
        f.A_Seccion_Tipo(Filas, PK, Tangente, Nombre_Sec, secc);
        if (!pasa) f.exec();
        if (f.Aceptado) f.A_Actualiza_Valores1(Filas, PK, Tangente, Secc);
        else Cancelar = true;
    });
}

void c_Ejes1::A_Ejes(std::int32_t Vert, std::vector<double>& X1, std::vector<double>& Y1, std::vector<double>& Angulo,
                     std::vector<double>& RadioMax, bool& Cancelar) {
    atrapa("Editor Ejes - Error nº ", [&] {
        f_eje f;
        f.A_Ejes(Vert, X1, Y1, Angulo, RadioMax);
        f.exec();
        if (f.Aceptado) {
            // RadioMax is the only array handed back; the coordinates and angles just feed the
            // window.
            f.A_Actualiza_Valores1(RadioMax);
            A_intervalo = f.Intervalo;
            Cancelar = false;
        } else {
            Cancelar = true;
        }
    });
}

void c_Ejes1::A_Clotoide0(double xE, double yE, double xV, double yV, double Radio, double Parametro, double Bis,
                          std::int32_t Pto, Puntos_Clotoide& p, std::int32_t& iC, t_Clotoide& P, double intervalo,
                          std::int32_t Ve) {
    // The qualified name is needed: a plain A_Clotoide0 would find this member first and call
    // itself without end.
    atrapa("*Clotoide - Error nº ",
           [&] { vlm::ejes::A_Clotoide0(xE, yE, xV, yV, Radio, Parametro, Bis, Pto, p, iC, P, intervalo, Ve); });
}

void c_Ejes1::a_Clotoide_Dat(double& R, double& Longit, double Bis, double& Tgv) {
    // Qualified for the same reason as in A_Clotoide0. R comes back positive, even when a negative
    // radius went in.
    atrapa("*Clotoide Dat - Error nº ", [&] { vlm::ejes::a_Clotoide_Dat(R, Longit, Bis, Tgv); });
}

void c_Ejes1::A_Eje_Clotoides(std::int32_t Vert, std::vector<double>& X1, std::vector<double>& Y1,
                              std::vector<double>& Parametro, std::vector<double>& Angulo,
                              std::vector<double>& RadioMax, double& HRot, std::int16_t& DatV, bool& Cancelar,
                              bool Circ) {
    atrapa("Editor Ejes - Error nº ", [&] {
        f_Clo f;
        f.A_Ejes(Vert, X1, Y1, Parametro, Angulo, RadioMax, Circ);
        f.exec();
        if (f.Aceptado) {
            f.A_Actualiza_Valores1(RadioMax, Parametro);
            // The step and the height are parsed here from the window's own boxes. Text that gives
            // no number leaves A_intervalo or HRot as it was, while the rest of the accepted data
            // is still taken.
            if (const auto v = Numero_Tecleado(f.Text1->text().toStdString())) A_intervalo = *v;
            DatV = f.chcDatos->isChecked() ? 1 : 0;
            if (const auto v = Numero_Tecleado(f.txtAltura->text().toStdString())) HRot = *v;
            Cancelar = false;
        } else {
            Cancelar = true;
        }
    });
}

void c_Acuerdos::a_Editar_Vertice(std::int32_t& Tipo1, double& Rad1, double& Longitud1, double& RadC,
                                  std::string& Cod, std::int32_t& V1) {
    (void)V1;
    atrapa("a_Editar_Vertice  - Error nº ", [&] {
        // The caller's values seed the curve. They are replaced only when the code contains "R=",
        // so a vertex without a curve opens with the caller's radius and length as suggestions.
        Curva_Vertice c{0, Rad1, Longitud1, RadC};
        const bool con_radio = Cod.find("R=") != std::string::npos;
        c = Lee_Codigo_Vertice(Cod, c);
        if (con_radio) {
            Rad1 = c.Rad1;
            Longitud1 = c.Longitud1;
            RadC = c.RadC;
        }
        f_Radio f;
        // It opens on the kind of curve the code holds, so accepting an
        // unchanged vertex keeps its curve.
        f.Option2[c.Tipo == 2 ? 0 : c.Tipo == 1 ? 1 : 2]->setChecked(true);
        // Runs after the button is set, since setChecked() does not emit clicked() and so cannot
        // stand in for a user's click.
        f.Mira();
        f.Text2->setText(QString::fromStdString(S_FM0(Rad1, 3)));
        f.Text1->setText(QString::fromStdString(S_FM0(Longitud1, 3)));
        f.Text4->setText(QString::fromStdString(S_FM0(RadC, 3)));
        f.exec();
        // Taken before the acceptance test, so Tipo1 reports the selected type even after a
        // cancel. The return below leaves only the lambda.
        Tipo1 = f.Tipo;
        if (!f.Aceptado) return;
        // The boxes the window checked, read as it read them.
        auto caja = [](const QLineEdit* t) { return Numero_Tecleado(t->text().toStdString()).value_or(0); };
        // The edited figures go out inside Cod alone. A circular curve takes its radius from
        // Text4, a clothoid its radius from Text2 and its length from Text1, and no curve empties
        // the code.
        if (Tipo1 == 1) Cod = Codigo_Vertice(1, caja(f.Text4), 0);
        else if (Tipo1 == 2) Cod = Codigo_Vertice(2, caja(f.Text2), caja(f.Text1));
        else Cod.clear();
    });
}

void c_Acuerdos::a_Seleccion(std::int32_t& Tipo1, std::int32_t& Opciones1, double& Rad1, double& Longitud1,
                             double& PK, double& Altura, double& RadC, double& DesI, double& DesdI, double& HRec) {
    atrapa("a_Seleccion  - Error nº ", [&] {
        // Zero means "use the remembered value". This happens before the window opens, so a
        // cancelled call can still turn a PK or Altura of 0 into the stored figure.
        if (PK == 0) PK = S_Val(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Intervalo", "20"));
        if (Altura == 0) Altura = S_Val(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Altura", "0.2"));
        f_Acuerdos f;
        auto caja = [](double v) { return QString::fromStdString(v > 0 ? S_FM0(v, 3) : "*VARIOS*"); };
        f.Text2->setText(caja(Rad1));
        f.Text1->setText(caja(Longitud1));
        f.Text4->setText(caja(RadC));
        f.Label3->setText(QString::fromStdString("Altura rotulación   (" + S_FM0(HRec, 2) + ")"));
        // Ticks and fills an offset only when it is positive. The boxes are enabled later by
        // f.a_Seleccion, which refreshes the window before running it, so this must come first.
        for (auto [v, c, t] : {std::tuple{DesI, 0, f.txtIz}, std::tuple{DesdI, 1, f.TxtDc}})
            if (v > 0) {
                f.Check1[c]->setChecked(true);
                t->setText(QString::fromStdString(S_FM0(v, 3)));
            }
        f.a_Seleccion(Tipo1, Opciones1, PK, Altura);
        DesI = f.Check1[0]->isChecked() ? Numero_Tecleado(f.txtIz->text().toStdString()).value_or(0) : 0;
        DesdI = f.Check1[1]->isChecked() ? Numero_Tecleado(f.TxtDc->text().toStdString()).value_or(0) : 0;
        Tipo1 = f.Tipo;
        // -1 is set before the window runs and replaced only by Aceptar, so it covers both the
        // Cancelar button and closing the window.
        if (Tipo1 == -1) return;
        Opciones1 = f.Opcion;
        // "*VARIOS*" is read by the window as 0 and fails these tests. For example, Rad1 = 0 shows
        // "*VARIOS*"; left alone, f.Radio is 0 and Rad1 stays 0, while typing 250 makes it 250.
        if (Opciones1 == 1) {
            if (f.Radio > 0) Rad1 = f.Radio;
            if (f.Longitud > 0) Longitud1 = f.Longitud;
            if (f.RadioC > 0) RadC = f.RadioC;
        }
        // The window starts Intervalo and Altura from the values passed in, so a positive one is
        // stored again even when the user did not touch its box.
        if (f.Intervalo > 0) {
            PK = f.Intervalo;
            R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Intervalo", S_FM0(PK, 3));
        }
        if (f.Altura > 0) {
            Altura = f.Altura;
            R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Altura", S_FM0(Altura, 3));
            R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Altura Esp", S_FM0(Altura, 3));
        }
    });
}

}  // namespace vlm::ejes
