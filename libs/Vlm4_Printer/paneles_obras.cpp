// Panels of the box-cut earthwork balance, the platform volume, the
// stockpile volume and the formwork take-off.
#include "libs/Vlm4_Printer/c_print.h"
#include "libs/Vlm4_Printer/paneles_comun.h"
#include "libs/Vlm4_prop/c_prop1.h"

using namespace vlm::paneles;
using m_comunes::Entero;
using m_comunes::SiNo;
using m_comunes::Val;

// Lets the user check and change a calculation's figures in four property panels. Each builds a
// c_Prop1, adds its rows, shows it and reads the answers back by row number, counted from 1 in the
// order of Add with headings included, so a row inserted in the middle shifts the PropertyGet
// numbers after it. The formwork panel works on the caller's values alone; the other three also
// load and store remembered settings. Cancelling reaches the caller as a flag, as cIntentos -1,
// or, for the stockpile, not at all.
void c_Print::Propiedades_Tierras(std::int32_t& tipo, std::int32_t& Pasadas, double& Diferen, double& Esponja,
                                  bool& Cancela) {
    // The first failing step ends the panel, as the command expects.
    try {
        const char* area = "Cajeo Compensa";
        // Zero stands for "not given": only then is the remembered value loaded. A caller that
        // passes Pasadas = 8 gets 8 as the preset, whatever is stored. Cancela is only ever set to
        // true here, so the caller has to clear it beforehand.
        if (tipo == 0) tipo = Entero(lee(area, "Tipo", std::int32_t(0)));
        if (Pasadas == 0) Pasadas = Entero(lee(area, "Pasadas", std::int32_t(5)));
        if (Diferen == 0) Diferen = Val(lee(area, "Diferen", std::int32_t(100)));
        if (Esponja == 0) Esponja = Val(lee(area, "Esponja", std::int32_t(1)));
        c_Prop1 p;
        p.Caption = "Cajear y compensar Tierras:";
        p.Add(p3_ListaPs, "Modificar la Rasante");
        p.AddItem(1, "1 - Puntos Inicial y Final fijos");
        p.AddItem(1, "2 - Punto  Inicial fijo");
        p.AddItem(1, "3 - Punto  Final fijo");
        p.AddItem(1, "4 - Todos los puntos movibles");
        p.DefaultItem(1, tipo);
        p.Add(p6_EnteroP, "Máximo de pasadas", Pasadas);
        p.Add(p6_EnteroP, "Diferencia máxima (m3)", Diferen);
        p.Add(p7_ValorDc, "Coeficiente Esponjamiento", Esponja);
        p.Show();
        // Only an acceptance counts: the close box no longer reports changes.
        if (!p.Cambios) {
            Cancela = true;
            return;
        }
        // All four answers are converted before the first graba. If the conversion of row 3
        // throws, tipo and Pasadas have already changed but nothing has been stored.
        tipo = Entero(p.PropertyGet(1));
        Pasadas = Entero(p.PropertyGet(2));
        Diferen = Val(p.PropertyGet(3));
        Esponja = Val(p.PropertyGet(4));
        graba(area, "Tipo", tipo);
        graba(area, "Pasadas", Pasadas);
        graba(area, "Diferen", Diferen);
        graba(area, "Esponja", Esponja);
    } catch (...) {
    }
}

void c_Print::Prop_Esplanada_Compensa(double& cEsponj, std::int32_t& cIntentos, double& cTolerancia) {
    const char* esp = "Esplanada";
    const char* vol = "Volumen";
    // These start values equal the defaults handed to lee below, so each local holds a usable
    // figure even before its read has run.
    bool compensar = false;
    double intervalo = 2, h_rot = 2, distancia = 10, talud_h = 1, talud_v = 1;
    std::string capa_plat = "Plataforma", capa_cont = "Contacto";
    std::int32_t col_plat = 65535, col_terr = 16711680, col_desm = 255, col_cont = 65280;
    paso([&] { cEsponj = Val(lee(esp, "Esponj", std::int32_t(0))); });
    paso([&] { cIntentos = Entero(lee(esp, "Intentos", std::int32_t(10))); });
    paso([&] { cTolerancia = Val(lee(esp, "Tolerancia", std::int32_t(10))); });
    paso([&] { compensar = SiNo(lee(vol, "Compensar", std::string("False"))); });
    paso([&] { intervalo = Val(lee(vol, "Intervalo", std::int32_t(2))); });
    paso([&] { h_rot = Val(lee(vol, "H Rotulac", std::int32_t(2))); });
    paso([&] { distancia = Val(lee(esp, "Distancia parcial", std::int32_t(10))); });
    paso([&] { talud_h = Val(lee(esp, "Talud Horiz", std::int32_t(1))); });
    paso([&] { talud_v = Val(lee(esp, "Talud Vertical", std::int32_t(1))); });
    // No row shows the two layer names or the contact colour; they are read only to be written
    // back unchanged with the rest.
    paso([&] { capa_plat = vlm::texto_de_variante(lee(esp, "Capa Plataforma", std::string("Plataforma"))); });
    paso([&] { capa_cont = vlm::texto_de_variante(lee(esp, "Capa Contacto", std::string("Contacto"))); });
    paso([&] { col_plat = Entero(lee(esp, "ColPlataforma", std::int32_t(65535))); });
    paso([&] { col_terr = Entero(lee(esp, "ColTerraplen", std::int32_t(16711680))); });
    paso([&] { col_desm = Entero(lee(esp, "ColDesmonte", std::int32_t(255))); });
    paso([&] { col_cont = Entero(lee(esp, "Color Contacto1", std::int32_t(65280))); });

    c_Prop1 p;
    paso([&] {
        p.Caption = "Cálculo y Volumen Plataforma:";
        p.Add(p5_Encabez, "Cubicación");
        p.Add(p4_SiNo_10, "Compensar volúmenes", std::string(compensar ? "Si" : "No"));
        p.Add(p0_Texto__, "    Diferencia máx. (m3)", cTolerancia);
        p.Add(p0_Texto__, "    Nº máx. de intentos", cIntentos);
        p.Add(p7_ValorDc, "Paso de malla (metros)", intervalo);
        p.Add(p0_Texto__, "Esponjamiento en %", cEsponj);
        p.Add(p7_ValorDc, "Altura rotulac. resultados", h_rot);
        p.Add(p5_Encabez, "Cálculo Plataforma:");
        p.Add(p7_ValorDc, "Equidist. de cálculo", distancia);
        // Despite the names, both figures are what follows "1/" in a slope: talud_h belongs to the
        // cut row and talud_v to the fill row.
        p.Add(p7_ValorDc, "Talud en desmonte  1/", talud_h);
        p.Add(p7_ValorDc, "Talud en terraplén    1/", talud_v);
        p.Add(p5_Encabez, "Colores:");
        p.Add(p1_Colores, "Plataforma", std::string(), 0, col_plat);
        p.Add(p1_Colores, "Desmonte", std::string(), 0, col_desm);
        p.Add(p1_Colores, "Terraplen", std::string(), 0, col_terr);
        // Rows 3, 4 and 6 are the free-text rows that hold figures. The numbers follow the Add
        // order above and must move with it.
        for (std::int32_t f : {3, 4, 6}) p.Numero_Necesario(f);
        p.Show();
    });
    // With neither a change nor a cancel, the values loaded at the start stay in force and are
    // stored again below.
    if (p.Cambios) {
        // Every numeric answer accepts "," or ".": the free-text rows were read
        // with the locale, so "2.5" became 25 in a comma locale.
        paso([&] { compensar = SiNo(p.PropertyGet(2)); });
        paso([&] { cTolerancia = Val(p.PropertyGet(3)); });
        paso([&] { cIntentos = Entero(p.PropertyGet(4)); });
        paso([&] { intervalo = Val(p.PropertyGet(5)); });
        paso([&] { cEsponj = Val(p.PropertyGet(6)); });
        paso([&] { h_rot = Val(p.PropertyGet(7)); });
        // The headings occupy rows 1, 8 and 12, which is why the numbers jump from 7 to 9 here and
        // from 11 to 13 below.
        paso([&] { distancia = Val(p.PropertyGet(9)); });
        paso([&] { talud_h = Val(p.PropertyGet(10)); });
        paso([&] { talud_v = Val(p.PropertyGet(11)); });
        paso([&] { col_plat = Entero(p.PropertyGet(13)); });
        paso([&] { col_desm = Entero(p.PropertyGet(14)); });
        paso([&] { col_terr = Entero(p.PropertyGet(15)); });
    }
    // There is no flag parameter, so -1 attempts tells the caller that the panel was cancelled.
    // Returning here leaves the stored settings as they were.
    if (p.A_Anular) {
        cIntentos = -1;
        return;
    }
    paso([&] { graba(esp, "Esponj", cEsponj); });
    paso([&] { graba(esp, "Intentos", cIntentos); });
    paso([&] { graba(esp, "Tolerancia", cTolerancia); });
    paso([&] { graba(esp, "Capa Plataforma", capa_plat); });
    paso([&] { graba(esp, "Capa Contacto", capa_cont); });
    // The platform colour is stored under two names, this one and "ColPlataforma"; the read at the
    // top of this panel uses the second.
    paso([&] { graba(esp, "Color Plataforma1", col_plat); });
    paso([&] { graba(esp, "Color Contacto1", col_cont); });
    paso([&] { graba(esp, "Distancia parcial", distancia); });
    paso([&] { graba(esp, "Talud Horiz", talud_h); });
    paso([&] { graba(esp, "Talud Vertical", talud_v); });
    paso([&] { graba(vol, "Compensar", compensar); });
    paso([&] { graba(vol, "H Rotulac", h_rot); });
    paso([&] { graba(vol, "Intervalo", intervalo); });
    paso([&] { graba(esp, "ColPlataforma", col_plat); });
    paso([&] { graba(esp, "ColTerraplen", col_terr); });
    paso([&] { graba(esp, "ColDesmonte", col_desm); });
    // Zero attempts means no balancing. This has to come after the graba calls: with 10 attempts
    // and "No", 10 stays remembered for next time while the caller receives 0.
    if (!compensar) cIntentos = 0;
}

// Both figures go straight into the caller's references, first from the settings and then from the
// answers. "H Rotulac" of section "Volumen" is shared with Prop_Esplanada_Compensa, so a height
// accepted in one panel becomes the preset of the other.
void c_Print::Acopio_Propiedades(double& H_rotx, double& Interv) {
    paso([&] { H_rotx = Val(lee("Volumen", "H Rotulac", std::int32_t(2))); });
    paso([&] { Interv = Val(lee("Acopio", "Paso", std::int32_t(2))); });
    c_Prop1 p;
    paso([&] {
        p.Caption = "Volumen Acopio";
        p.Add(p7_ValorDc, "Distancia max. de paso", Interv);
        p.Add(p7_ValorDc, "Altura rotulación", H_rotx);
        p.Show();
    });
    // On cancel the references keep the figures loaded above, and nothing is stored.
    if (p.A_Anular) return;
    if (p.Cambios) {
        // The rows run opposite to the parameters: row 1 is Interv and row 2 is H_rotx.
        paso([&] { Interv = Val(p.PropertyGet(1)); });
        paso([&] { H_rotx = Val(p.PropertyGet(2)); });
    }
    paso([&] { graba("Volumen", "H Rotulac", H_rotx); });
    paso([&] { graba("Acopio", "Paso", Interv); });
}

// The polyline number, area and length are shown for information and never read back. Only Sox1
// and the three piece switches can change, and just when the panel reports changes; otherwise they
// leave as they came.
void c_Print::Encofrado_Propiedades(std::int32_t& Poli, double& Superf, double& Permh, bool& S1, bool& S2,
                                    bool& S3, double& Sox1, bool& Anular) {
    c_Prop1 p;
    paso([&] {
        p.Caption = "Propiedades Encofrado:";
        p.Add(p0_Texto__, "Polilínea nº:", Poli);
        p.Add(p0_Texto__, "Superficie:", S_FM0(Superf, 2, 10) + "  m2");
        p.Add(p0_Texto__, "Logitud:", S_FM0(Permh, 3, 10) + " m");
        p.Add(p7_ValorDc, "X (de paso) Sopanda:", S_FM0(Sox1, 3));
        p.Add(p5_Encabez, "Piezas disponibles:");
        // The piece rows start at "Si" whatever S1 to S3 hold on entry.
        p.Add(p4_SiNo_10, "de 3 m.", std::string("Si"));
        p.Add(p4_SiNo_10, "de 2 m.", std::string("Si"));
        p.Add(p4_SiNo_10, "de 1 m.", std::string("Si"));
        p.Show();
    });
    if (p.A_Anular) {
        Anular = true;
        return;
    }
    if (p.Cambios) {
        paso([&] { Sox1 = Val(p.PropertyGet(4)); });
        // The heading takes row 5 and the pieces follow from the longest to the shortest, so S3
        // comes from row 6 and S1 from row 8.
        paso([&] { S3 = SiNo(p.PropertyGet(6)); });
        paso([&] { S2 = SiNo(p.PropertyGet(7)); });
        paso([&] { S1 = SiNo(p.PropertyGet(8)); });
    }
}
