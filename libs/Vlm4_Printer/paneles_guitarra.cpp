// Panels of the profile bands: grade line and terrain, terrain only, trench.
// They remember nothing; a panel not accepted sets the ground-line number
// (and in the trench band the grade-line number) to 0.
#include "libs/Vlm4_Printer/c_print.h"
#include "libs/Vlm4_Printer/paneles_comun.h"
#include "libs/Vlm4_prop/c_prop1.h"

using namespace vlm::paneles;
using m_comunes::Entero;
using m_comunes::SiNo;
using m_comunes::Val;

// Rows are read back by position, counting from 1 in the order of the Add calls, text rows
// included, so "Plano comparación" is 3. Inserting or moving a row means renumbering the reads
// below. The point counts and the grade-line number are only shown.
void c_Print::Propiedades_Rasante(std::int32_t& pTrr, std::int32_t& pRas, double& Pc, double& hTx, double& dy,
                                  std::int32_t& PT, std::int32_t& Pr, double& Equidis) {
    c_Prop1 p;
    paso([&] {
        p.Caption = "Guitarra Rasante y terreno:";
        p.Add(p0_Texto__, "Pol Terreno nº " + m_comunes::Str(pTrr), S_FM0(PT, 0, 10) + " puntos");
        p.Add(p0_Texto__, "Pol Rasante nº " + m_comunes::Str(pRas), S_FM0(Pr, 0, 10) + " puntos");
        p.Add(p7_ValorDc, "Plano comparación", Pc);
        // Starts from 10 rather than the caller's Equidis, as the vertical deformation starts from
        // 1 rather than dy; accepting without edits writes these values back.
        p.Add(p7_ValorDc, "Equidistancia", std::int32_t(10));
        p.Add(p7_ValorDc, "Altura rotulación", hTx);
        p.Add(p7_ValorDc, "Deformacion vertical", std::int32_t(1));
        p.Show();
    });
    // Only the ground-line number is cleared; the caller sees the refusal as pTrr 0 and its other
    // values are untouched.
    if (!p.Cambios) {
        pTrr = 0;
        return;
    }
    // Each answer has its own step: when one conversion throws, its target keeps the old value and
    // the following ones are still read.
    paso([&] { Pc = Val(p.PropertyGet(3)); });
    paso([&] { Equidis = Val(p.PropertyGet(4)); });
    paso([&] { hTx = Val(p.PropertyGet(5)); });
    paso([&] { dy = Val(p.PropertyGet(6)); });
}

// The headings take positions 1 and 5, so the reads go from 4 to 6.
void c_Print::Propiedades_Gui_Terreno(std::int32_t& pTrr, double& Pc, double& hTx, double& dy, double& Equid,
                                      std::int16_t& Todos, std::int16_t&) {
    c_Prop1 p;
    paso([&] {
        p.Caption = "Guitarra Longitudinal:";
        p.Add(p5_Encabez, "Polilinea nº " + m_comunes::Str(pTrr));
        p.Add(p7_ValorDc, "Plano comparación", Pc);
        p.Add(p7_ValorDc, "Altura rotulación", hTx);
        p.Add(p7_ValorDc, "Deformacion vertical", std::int32_t(1));
        p.Add(p5_Encabez, "Rotulación", std::int32_t(1));
        p.Add(p7_ValorDc, "Equidistancia", std::int32_t(10));
        p.Add(p4_SiNo_10, "Todos los puntos", std::string("No"));
        p.Show();
    });
    if (!p.Cambios) {
        pTrr = 0;
        return;
    }
    paso([&] { Pc = Val(p.PropertyGet(2)); });
    paso([&] { hTx = Val(p.PropertyGet(3)); });
    paso([&] { dy = Val(p.PropertyGet(4)); });
    paso([&] { Equid = Val(p.PropertyGet(6)); });
    // Stored as -1 for yes and 0 for no. The row starts with the text "No", which SiNo turns into
    // false.
    paso([&] { Todos = SiNo(p.PropertyGet(7)) ? -1 : 0; });
}

// Here both line numbers are editable rows and come back through Entero. The heading "Datos zanja"
// holds position 6, so the trench width and slope are read from 7 and 8.
void c_Print::Propiedades_Guitarra1(std::int32_t& pTrr, std::int32_t& pRas, double& Pc, double& hTx, double& dy,
                                    double& Anc, double& Tal) {
    c_Prop1 p;
    paso([&] {
        p.Caption = "Guitarra Longitudibal:";
        p.Add(p6_EnteroP, "Nº pol. terreno", pTrr);
        p.Add(p6_EnteroP, "Nº pol. rasante", pRas);
        // The comparison plane starts from 0, and the deformation and bottom width from 1,
        // whatever the caller passed in; only the line numbers, text height and slope show the
        // caller's values.
        p.Add(p7_ValorDc, "Plano comparación", std::int32_t(0));
        p.Add(p7_ValorDc, "Altura rotulación", hTx);
        p.Add(p7_ValorDc, "Deformacion vertical", std::int32_t(1));
        p.Add(p5_Encabez, "Datos zanja", std::int32_t(1));
        p.Add(p7_ValorDc, "Ancho abajo", std::int32_t(1));
        p.Add(p7_ValorDc, "Talud 1/", Tal);
        p.Show();
    });
    if (!p.Cambios) {
        pTrr = 0;
        pRas = 0;
        return;
    }
    // A number outside the 32-bit range makes Entero throw, and the step then leaves the line
    // number as it was passed in.
    paso([&] { pTrr = Entero(p.PropertyGet(1)); });
    paso([&] { pRas = Entero(p.PropertyGet(2)); });
    paso([&] { Pc = Val(p.PropertyGet(3)); });
    paso([&] { hTx = Val(p.PropertyGet(4)); });
    paso([&] { dy = Val(p.PropertyGet(5)); });
    paso([&] { Anc = Val(p.PropertyGet(7)); });
    paso([&] { Tal = Val(p.PropertyGet(8)); });
}
