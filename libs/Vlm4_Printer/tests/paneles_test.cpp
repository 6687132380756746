// The command panels answered through the scripted dialog service.
#include <gtest/gtest.h>

#include "libs/Vlm4_Printer/c_print.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "platform/settings/settings.h"
#include "vlm_test/support.h"

namespace {

using vlm::Cierre;
using R = vlm::Servicio_Guionado::Respuesta_Prop;

// Calls the c_Print panels with answers queued in advance and checks what each one offered,
// returned through its reference arguments and stored. A test queues an answer with responde,
// calls the panel, then reads the last rows shown through fila and titulo and the stored settings
// through ajuste. The answer must be queued before the call, because the panel is answered inside
// it. Settings and arguments carry over between the steps of one test, so later expectations
// depend on earlier answers, while each test starts from a new fixture.
std::optional<std::string> ajuste(const std::string& area, const char* clave) {
    return vlm::platform::settings_get("Velmora", "Velmora " + area, clave);
}

// A scripted service that also copies the rows as shown.
struct GuionCopia : vlm::Servicio_Guionado {
    // One title and row set per panel shown, in order of showing; the last entry is what fila and
    // titulo read.
    std::vector<std::pair<std::string, Filas_Prop>> vistas;
    // The rows are copied before the base class plays the queued answer, so the copy holds what
    // was offered and not what was typed: with 8 offered and "9" queued, the copy reads "8".
    Cierre Propiedades(const vlm::Peticion_Prop& p) override {
        Filas_Prop copia = *p.filas;
        // The preparation runs on the copy, so recording leaves the caller's own rows as they
        // were.
        vlm::prepara_filas_al_cargar(copia, p.nfilas);
        vistas.emplace_back(p.titulo, copia);
        return vlm::Servicio_Guionado::Propiedades(p);
    }
};

// Declaration order matters: instala refers to guion, so guion must be built before it and outlive
// it. GoogleTest makes a new fixture for each test, so vistas and the answer queue start empty.
struct PanelCopia : ::testing::Test {
    vlm::test::FreshProfile perfil;
    GuionCopia guion;
    vlm::Servicio_Guionado::Instala instala{guion};
    // Valid only after a panel has been shown, as back() needs an entry. The reference points into
    // vistas, so it must not be held across the next panel call, which may move the entries.
    const T_FilaProp& fila(int n) { return guion.vistas.back().second[static_cast<std::size_t>(n)]; }
    const std::string& titulo() { return guion.vistas.back().first; }
    // Both maps are keyed by row number: t gives the text typed in a row, e the index of the item
    // chosen in it. Rows left out keep what the panel offered, so an empty Aceptar accepts the
    // panel as shown.
    void responde(Cierre c, std::map<int, std::string> t = {}, std::map<int, std::int32_t> e = {}) {
        R r;
        r.cierre = c;
        r.textos = std::move(t);
        r.elegidos = std::move(e);
        guion.propiedades.push_back(r);
    }
};

}  // namespace

TEST_F(PanelCopia, TierrasDefectosAceptarYCancelar) {
    std::int32_t tipo = 0, pasadas = 0;
    double diferen = 0, esponja = 0;
    bool cancela = false;
    // All arguments are zero and the store is empty, so the values that come back are the panel's
    // defaults: 1, 5, 100 and 1.
    responde(Cierre::Aceptar);
    c_Print().Propiedades_Tierras(tipo, pasadas, diferen, esponja, cancela);
    EXPECT_EQ(titulo(), "Cajear y compensar Tierras:");
    EXPECT_EQ(fila(1).Label, "Modificar la Rasante");
    EXPECT_EQ(fila(1).Items[2], "2 - Punto  Inicial fijo");
    EXPECT_EQ(fila(2).Text, "5");
    EXPECT_EQ(fila(3).Text, "100");
    EXPECT_EQ(tipo, 1);
    EXPECT_EQ(pasadas, 5);
    EXPECT_DOUBLE_EQ(diferen, 100);
    EXPECT_DOUBLE_EQ(esponja, 1);
    EXPECT_FALSE(cancela);
    // Accepting untouched defaults stores them too; the loop below relies on this first write.
    EXPECT_EQ(ajuste("Cajeo Compensa", "Tipo"), "1");

    // A non-zero argument is offered instead of the stored value; the close
    // box and Cancelar store nothing.
    for (Cierre c : {Cierre::Ventana, Cierre::Cancelar}) {
        // The call writes to its arguments, so each pass sets them again to start from the same
        // state.
        tipo = 0;
        pasadas = 8;
        diferen = 0;
        esponja = 0;
        cancela = false;
        // The typed 9 must be dropped on both ways of leaving.
        responde(c, {{2, "9"}});
        c_Print().Propiedades_Tierras(tipo, pasadas, diferen, esponja, cancela);
        EXPECT_EQ(fila(2).Text, "8");
        EXPECT_TRUE(cancela);
        // Still the 5 stored by the first accept: neither the 8 passed in nor the 9 typed has
        // replaced it.
        EXPECT_EQ(ajuste("Cajeo Compensa", "Pasadas"), "5");
    }
    // Accepted answers under the keys; "," accepted in the decimal rows.
    tipo = pasadas = 0;
    // Zero arguments again, so the panel falls back on the stored values for the rows offered.
    diferen = esponja = 0;
    responde(Cierre::Aceptar, {{2, "12"}, {3, "250,5"}, {4, "1,25"}}, {{1, 4}});
    c_Print().Propiedades_Tierras(tipo, pasadas, diferen, esponja, cancela);
    EXPECT_EQ(tipo, 4);
    EXPECT_EQ(pasadas, 12);
    EXPECT_DOUBLE_EQ(diferen, 250.5);
    EXPECT_DOUBLE_EQ(esponja, 1.25);
    // The store holds the number with a point whatever was typed: "250,5" is read as 250.5 and
    // written as "250.5".
    EXPECT_EQ(ajuste("Cajeo Compensa", "Diferen"), "250.5");
    EXPECT_EQ(ajuste("Cajeo Compensa", "Esponja"), "1.25");
}

TEST_F(PanelCopia, Plataforma) {
    // 99 is none of the expected results, so the -1 below must have been written by the call.
    double esp = 99, tol = 99;
    std::int32_t intentos = 99;
    // Abandoned: -1 and nothing stored.
    responde(Cierre::Cancelar);
    c_Print().Prop_Esplanada_Compensa(esp, intentos, tol);
    EXPECT_EQ(intentos, -1);
    EXPECT_TRUE(vlm::platform::settings_all("Velmora", "Velmora Esplanada").empty());
    EXPECT_EQ(titulo(), "Cálculo y Volumen Plataforma:");
    EXPECT_EQ(fila(2).Text, "No");
    EXPECT_EQ(fila(3).Label, "    Diferencia máx. (m3)");
    EXPECT_EQ(fila(10).Label, "Talud en desmonte  1/");
    EXPECT_EQ(fila(13).Color, 65535);

    // Accepted with compensation off: 0 attempts whatever row 4 says; a
    // typed "2.5" in a free-text row is 2.5, not 25.
    responde(Cierre::Aceptar, {{4, "7"}, {6, "2.5"}, {3, "1,5"}});
    c_Print().Prop_Esplanada_Compensa(esp, intentos, tol);
    EXPECT_EQ(intentos, 0);
    EXPECT_DOUBLE_EQ(esp, 2.5);
    EXPECT_DOUBLE_EQ(tol, 1.5);
    EXPECT_EQ(ajuste("Volumen", "Compensar"), "False");
    // The typed 7 is stored although the call returned 0: switching compensation off changes the
    // result, not the remembered number of attempts.
    EXPECT_EQ(ajuste("Esplanada", "Intentos"), "7");
    // The colour is kept under two keys, which are compared with each other and not with a fixed
    // number.
    EXPECT_EQ(ajuste("Esplanada", "Color Plataforma1"), ajuste("Esplanada", "ColPlataforma"));
    EXPECT_EQ(ajuste("Esplanada", "Capa Contacto"), "Contacto");

    // Compensation on: the attempts come back, and the next panel offers Si.
    responde(Cierre::Aceptar, {{2, "Si"}, {4, "6"}});
    c_Print().Prop_Esplanada_Compensa(esp, intentos, tol);
    EXPECT_EQ(intentos, 6);
    EXPECT_EQ(ajuste("Volumen", "Compensar"), "True");
    // Cancelled on purpose: row 2 can only show "Si" here because the accepted answer before it
    // stored "True".
    responde(Cierre::Cancelar);
    c_Print().Prop_Esplanada_Compensa(esp, intentos, tol);
    EXPECT_EQ(fila(2).Text, "Si");
}

TEST_F(PanelCopia, AcopioYEncofrado) {
    double h = 0, paso = 0;
    // The typed 9 is for paso, which still comes back as the default 2. A cancelled call fills
    // both zero arguments but writes no setting.
    responde(Cierre::Cancelar, {{1, "9"}});
    c_Print().Acopio_Propiedades(h, paso);
    EXPECT_DOUBLE_EQ(h, 2);
    EXPECT_DOUBLE_EQ(paso, 2);
    EXPECT_FALSE(ajuste("Acopio", "Paso"));
    responde(Cierre::Aceptar, {{1, "3,5"}, {2, "0.4"}});
    c_Print().Acopio_Propiedades(h, paso);
    EXPECT_DOUBLE_EQ(paso, 3.5);
    EXPECT_EQ(ajuste("Acopio", "Paso"), "3.5");
    // The two rows are stored under different areas: paso under "Acopio", the height under
    // "Volumen".
    EXPECT_EQ(ajuste("Volumen", "H Rotulac"), "0.4");

    std::int32_t poli = 3;
    double superf = 25.3, perim = 20, sox = 0.8;
    bool s1 = false, s2 = false, s3 = false, anular = false;
    // The three flags go in as false. Row 7 is the one answered "No" and s2 the one that stays
    // false; s1 and s3 come back true from the rows as offered.
    responde(Cierre::Aceptar, {{4, "1,2"}, {7, "No"}});
    c_Print().Encofrado_Propiedades(poli, superf, perim, s1, s2, s3, sox, anular);
    EXPECT_EQ(titulo(), "Propiedades Encofrado:");
    // The measured area is shown as padded text with two decimals and the unit, so 25.3 reads
    // "25.30  m2".
    EXPECT_EQ(fila(2).Text, "        25.30  m2");
    EXPECT_EQ(fila(4).Text, "0.80");  // the row's 2 decimals
    EXPECT_DOUBLE_EQ(sox, 1.2);
    EXPECT_TRUE(s3);
    EXPECT_FALSE(s2);
    EXPECT_TRUE(s1);
    EXPECT_FALSE(anular);
    responde(Cierre::Ventana);
    c_Print().Encofrado_Propiedades(poli, superf, perim, s1, s2, s3, sox, anular);
    EXPECT_TRUE(anular);
}

TEST_F(PanelCopia, ParcelasPartesIguales) {
    double ss = 1234.5, parc = 0, superf = 0, alt = 0;
    std::int32_t tipo = 0, izq = 0, parall = 0, nparc = 0, alin = 0, color = 0, dec = 0;
    std::string capa, codigo;
    bool anular = false;
    // Only anular is reset. The other arguments keep what the previous call left in them and are
    // passed in again, as a caller that reuses its variables would do.
    auto llama = [&] {
        anular = false;
        c_Print().Parcela_propiedades_Div(ss, tipo, izq, parall, parc, nparc, superf, alt, alin, capa, color,
                                          anular, codigo, dec);
    };
    responde(Cierre::Cancelar);
    llama();
    EXPECT_TRUE(anular);
    // The total area is shown with three decimals: 1234.5 becomes "1234.500 m2".
    EXPECT_EQ(fila(1).Text, "1234.500 m2");
    EXPECT_EQ(fila(3).Items[1], "Paralela ");
    // Even a cancelled panel fills the arguments with its defaults; anular is what tells the
    // caller to ignore them, and the store stays empty.
    EXPECT_EQ(nparc, 2);
    EXPECT_EQ(codigo, "INST");
    EXPECT_EQ(capa, "Parcelas");
    EXPECT_EQ(color, 255);
    EXPECT_TRUE(vlm::platform::settings_all("Velmora", "Velmora Parcela").empty());

    // Accepted: perpendicular, right to left, height 0 -> 1, decimals -> 0.
    responde(Cierre::Aceptar, {{2, "4"}, {10, "0"}, {11, "-3"}}, {{3, 2}, {4, 2}});
    llama();
    EXPECT_FALSE(anular);
    EXPECT_EQ(nparc, 4);
    EXPECT_EQ(parall, 2);
    EXPECT_EQ(izq, 2);
    EXPECT_DOUBLE_EQ(alt, 1);
    EXPECT_EQ(dec, 0);
    EXPECT_EQ(ajuste("Parcela", "Metodo"), "2");
    EXPECT_EQ(ajuste("Parcela", "Orden"), "2");
    EXPECT_EQ(ajuste("Parcela", "Partes"), "4");

    // Fewer than two parts goes on to the division as typed (one part sets
    // up the layer, none or fewer is refused there); the preset kept is the
    // last count that divides.
    struct Caso {
        // The text typed in the parts row, which need not be a number.
        const char* tecleado;
        // The count the call must return: "-2" comes back as -2, and "abc" as 0.
        std::int32_t partes;
        // The count that must be in the store afterwards.
        const char* guardado;
    };
    // The order matters: "1" comes first and replaces the 4 stored above, and the three that
    // follow must leave that 1 in place.
    for (const Caso& k : {Caso{"1", 1, "1"}, Caso{"0", 0, "1"}, Caso{"-2", -2, "1"}, Caso{"abc", 0, "1"}}) {
        responde(Cierre::Aceptar, {{2, k.tecleado}, {6, "OTRA"}});
        llama();
        EXPECT_FALSE(anular) << k.tecleado;
        EXPECT_EQ(nparc, k.partes) << k.tecleado;
        EXPECT_EQ(ajuste("Parcela", "Partes"), k.guardado) << k.tecleado;
        // The rest of the answer is stored even when the count is not.
        EXPECT_EQ(ajuste("Parcela", "Capa"), "OTRA");
    }
}

TEST_F(PanelCopia, ParcelasPorSuperficie) {
    double ss = 5000, parc = 0, superf = 0, alt = 0;
    std::int32_t tipo = 0, izq = 0, parall = 0, nparc = 0, alin = 0, color = 0, dec = 0;
    std::string capa, codigo;
    bool anular = false;
    auto llama = [&] {
        anular = false;
        c_Print().Parcela_propiedades_m2(ss, tipo, izq, parall, parc, nparc, superf, alt, alin, capa, color,
                                         anular, codigo, dec);
    };
    // Fresh store: area 0, so even a closed dialog is abandoned.
    responde(Cierre::Ventana);
    llama();
    EXPECT_EQ(fila(2).Label, "Pacelas de (m2)");
    EXPECT_TRUE(anular);

    // An accepted answer with a valid area but a count of 0 also counts as abandoned, and its 500
    // is not stored.
    responde(Cierre::Aceptar, {{2, "500"}, {3, "0"}});
    llama();
    EXPECT_TRUE(anular);
    EXPECT_TRUE(vlm::platform::settings_all("Velmora", "Velmora Parcela").empty());

    // The Div panel's method and order are what this panel then offers.
    {
        // Separate variables, so that the Div call does not change the parc and nparc handed to
        // the next call of llama.
        double p2 = 0;
        std::int32_t n2 = 0;
        responde(Cierre::Aceptar, {{2, "3"}}, {{3, 2}, {4, 2}});
        c_Print().Parcela_propiedades_Div(ss, tipo, izq, parall, p2, n2, superf, alt, alin, capa, color, anular,
                                          codigo, dec);
    }
    responde(Cierre::Aceptar, {{2, "500,5"}, {3, "3"}, {12, "3"}});
    llama();
    // Rows 3 and 4 of the Div panel are rows 4 and 5 here, because this panel has the number of
    // parcels in row 3.
    EXPECT_EQ(fila(4).ItemElegido, 2);
    EXPECT_EQ(fila(5).ItemElegido, 2);
    EXPECT_FALSE(anular);
    EXPECT_DOUBLE_EQ(parc, 500.5);
    EXPECT_EQ(nparc, 3);
    EXPECT_EQ(dec, 3);
    EXPECT_EQ(ajuste("Parcela", "Parcela"), "500.5");
    EXPECT_EQ(ajuste("Parcela", "Cantidad"), "3");
}

TEST_F(PanelCopia, BandasDePerfil) {
    std::int32_t trr = 3, ras = 4, pt = 57, pr = 12;
    double pc = 100, htx = 0.5, dy = 5, eq = 20;
    responde(Cierre::Aceptar);
    c_Print().Propiedades_Rasante(trr, ras, pc, htx, dy, pt, pr, eq);
    EXPECT_EQ(titulo(), "Guitarra Rasante y terreno:");
    EXPECT_EQ(fila(1).Label, "Pol Terreno nº  3");
    EXPECT_EQ(fila(1).Text, "        57 puntos");
    // The 20 and the 5 passed in for eq and dy are not offered: an untouched accept returns the
    // panel's own 10 and 1.
    EXPECT_DOUBLE_EQ(eq, 10);
    EXPECT_DOUBLE_EQ(dy, 1);
    EXPECT_EQ(trr, 3);
    for (Cierre c : {Cierre::Cancelar, Cierre::Ventana}) {
        // Leaving the panel is reported by trr becoming 0, so it has to be non-zero before each
        // pass.
        trr = 3;
        responde(c);
        c_Print().Propiedades_Rasante(trr, ras, pc, htx, dy, pt, pr, eq);
        EXPECT_EQ(trr, 0);
    }

    std::int16_t todos = 0, depaso = 0;
    trr = 3;
    responde(Cierre::Aceptar, {{2, "95,5"}, {7, "Si"}});
    c_Print().Propiedades_Gui_Terreno(trr, pc, htx, dy, eq, todos, depaso);
    EXPECT_EQ(titulo(), "Guitarra Longitudinal:");
    // A yes comes back as -1, not 1, in this 16-bit flag.
    EXPECT_EQ(todos, -1);
    EXPECT_DOUBLE_EQ(pc, 95.5);

    double anc = 2, tal = 0.5;
    pc = 100;
    dy = 5;
    responde(Cierre::Cancelar);
    c_Print().Propiedades_Guitarra1(trr, ras, pc, htx, dy, anc, tal);
    EXPECT_EQ(titulo(), "Guitarra Longitudibal:");
    // Cancelling zeroes both polyline numbers but leaves the measures as they were passed.
    EXPECT_EQ(trr, 0);
    EXPECT_EQ(ras, 0);
    EXPECT_DOUBLE_EQ(pc, 100);
    EXPECT_DOUBLE_EQ(anc, 2);
    trr = 3;
    ras = 4;
    responde(Cierre::Aceptar, {{1, "7"}, {8, "1,5"}});
    c_Print().Propiedades_Guitarra1(trr, ras, pc, htx, dy, anc, tal);
    EXPECT_EQ(trr, 7);
    EXPECT_EQ(ras, 4);
    // pc and anc were passed as 100 and 2 and not typed, so 0 and 1 are the panel's defaults; only
    // rows 1 and 8 carry typed values.
    EXPECT_DOUBLE_EQ(pc, 0);
    EXPECT_DOUBLE_EQ(anc, 1);
    EXPECT_DOUBLE_EQ(tal, 1.5);
}
