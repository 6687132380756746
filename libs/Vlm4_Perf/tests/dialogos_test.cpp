// The cross-section dialogs: what they propose, how each way of closing ends,
// the settings they keep, and the answers they refuse.
#include <gtest/gtest.h>

#include <tuple>

#include "common/registro.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Perf/tests/tin_prueba.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace {

using Respuesta = vlm::Servicio_Guionado::Respuesta_Prop;

// Keeps a copy of the rows as shown: the list's own rows go with it.
struct Servicio_Copia : vlm::Servicio_Guionado {
    std::vector<std::vector<T_FilaProp>> mostradas;
    // The rows are copied before the base method answers, so what is kept is the proposal and not
    // the reply. nfilas is the last index, hence the inclusive loop, and slot 0 is copied too so
    // that positions in the copy equal row numbers.
    vlm::Cierre Propiedades(const vlm::Peticion_Prop& p) override {
        std::vector<T_FilaProp> f;
        for (std::int32_t i = 0; i <= p.nfilas; ++i) f.push_back((*p.filas)[static_cast<std::size_t>(i)]);
        mostradas.push_back(std::move(f));
        return Servicio_Guionado::Propiedades(p);
    }
};

// A service holding polyline 12: 5 vertices, 123.456 m long.
struct Dialogo : ::testing::Test {
    // Declaration order matters: the fresh settings exist before anything can read them, and g is
    // built before instala, which takes it. Destruction runs in reverse, so the installation ends
    // while g is still alive.
    vlm::test::FreshProfile perfil_usuario;
    Servicio_Copia g;
    vlm::Servicio_Guionado::Instala instala{g};
    c_Perfil1 p;
    std::int32_t poli = 12;
    void SetUp() override {
        p.Capas_crea_como_principal("Eje", true, 0, 0);
        const double x[] = {0, 20, 50, 100, 123.456};
        udt_Conexion c;
        c.nVer = 5;
        c.Ver.ReDim(5);
        for (int i = 0; i < 5; ++i) {
            p.Punto_crea("", x[i], 0, 0, "", 0);
            // Punto_crea appends, so nPtos is the number of the point just made. The vertex list
            // runs from 1, hence i + 1.
            c.Ver[static_cast<std::size_t>(i + 1)] = p.nPtos;
        }
        // Slots 1 to 11 stay empty; just number 12 holds a polyline.
        p.NoPoli = 12;
        p.Cn.ReDim(12);
        p.Cn[12] = c;
    }
    // The default "sin" tells a key that was never written from one that was written empty.
    std::string clave(const char* k) { return R_Lee_un_dato_en_Win("Velmora", "Transv. Terreno", k, "sin"); }
    // Slot 0 is skipped, so t[0] is the text of row 1 and t[k] that of row k + 1. Asking for a
    // dialog that was not shown throws through at().
    std::vector<std::string> textos(std::size_t pedida = 0) {
        std::vector<std::string> t;
        const auto& f = g.mostradas.at(pedida);
        for (std::size_t i = 1; i < f.size(); ++i) t.push_back(f[i].Text);
        return t;
    }
};

TEST_F(Dialogo, UnMdtProponeAceptaYGuarda) {
    T_Perfiles P;
    double hp = 0;
    Respuesta r;
    // Pairs of row number and typed text. Row 3 becomes eParcial and row 4 Izq, here with a
    // decimal comma; row 9 sets eINVERT. Row 2 shows the length, and text put there does not
    // disturb the rest.
    r.textos = {{3, "25"}, {4, "30,5"}, {9, "Si"}, {2, "tocado"}};
    g.propiedades.push_back(r);
    p.Prop_Transver_2(P, poli, hp);
    ASSERT_EQ(g.prop_pedidas.size(), 1u);
    EXPECT_EQ(g.prop_pedidas[0].titulo, "Perfiles transversales a un MDT:");
    EXPECT_EQ(g.mostradas[0][1].Label, "Eje Polilínea nº12");
    EXPECT_EQ(P.eParcial, 25);
    EXPECT_EQ(P.Izq, 30.5);
    // Row 5 was not answered, so the proposed 50 is what reaches the record.
    EXPECT_EQ(P.Dch, 50);
    EXPECT_EQ(P.eINVERT, 1);
    EXPECT_EQ(P.CuaCol, 16711680);
    EXPECT_EQ(hp, 0.5);
    EXPECT_EQ(clave("Distancia parcial"), "25");
    EXPECT_EQ(clave("Ancho Izquda"), "30.5");  // "." whatever the locale
    EXPECT_EQ(clave("Invetir sentido Poli"), "1");
    EXPECT_EQ(clave("Color Terreno Inicial"), "65280");
    EXPECT_EQ(clave("Dibujar PC y Eje"), "0");
    EXPECT_EQ(clave("Dibuja Cuadricula"), "sin");  // never written
    EXPECT_EQ(clave("Color Terreno Final"), "sin");
}

TEST_F(Dialogo, LoPropuestoYComoSeCierra) {
    T_Perfiles P;
    double hp = 0;
    // A stored distance of 0 is no usable proposal: row 3 must offer 10.00 instead.
    R_Grabar_un_dato_en_Win("Velmora", "Transv. Terreno", "Distancia parcial", std::string_view("0"));
    p.Prop_Transver_2(P, poli, hp);  // accepted untouched
    const auto t = textos();
    EXPECT_EQ(t[1], "       123.46 m  (5v)");
    // t + 2 up to t + 11, end excluded, covers rows 3 to 11.
    EXPECT_EQ(std::vector<std::string>(t.begin() + 2, t.begin() + 11),
              (std::vector<std::string>{"10.00", "50.00", "50.00", "0.00", "0.50", "0.50", "No", "10.00", "5.00"}));
    struct Caso {
        vlm::Cierre cierre;
        double eParcial;
        double Izq;
        const char* guardado;
    } casos[] = {{vlm::Cierre::Cancelar, 0, 50, "10"}, {vlm::Cierre::Ventana, 0, 50, "10"}};  // the list gives no answers on either
    // On both ways of closing, eParcial stays 0 while Izq still receives the proposed 50, so a
    // caller can tell a cancelled dialog by eParcial and not by Izq. The typed 44 and 7 reach
    // neither the record nor the settings, which keep the "10" saved by the acceptance above.
    for (auto c : casos) {
        Respuesta r;
        r.cierre = c.cierre;
        r.textos = {{3, "44"}, {4, "7"}};
        g.propiedades.push_back(r);
        T_Perfiles Q;
        p.Prop_Transver_2(Q, poli, hp);
        EXPECT_EQ(Q.eParcial, c.eParcial);
        EXPECT_EQ(Q.Izq, c.Izq);
        EXPECT_EQ(clave("Distancia parcial"), c.guardado);
    }
}

TEST_F(Dialogo, ValoresQueNoSirvenSeVuelvenAPedir) {
    // Zero, a negative and a positive value too small to use, the last with a decimal comma.
    const char* malos[] = {"0", "-5", "0,0001"};
    for (const char* m : malos) {
        // Both logs are emptied so the counts below belong to this value alone.
        g.prop_pedidas.clear();
        g.cajas.llamadas.clear();
        Respuesta r;
        r.textos = {{3, m}};
        g.propiedades.push_back(r);
        Respuesta bien;
        bien.textos = {{3, "20"}};
        // Answers are taken in the order queued: the refused one first, then the one that lets the
        // dialog end. Two dialogs and one message box are therefore expected.
        g.propiedades.push_back(bien);
        T_Perfiles P;
        double hp = 0;
        p.Prop_Transver_2(P, poli, hp);
        EXPECT_EQ(g.prop_pedidas.size(), 2u) << m;
        ASSERT_EQ(g.cajas.llamadas.size(), 1u) << m;
        EXPECT_EQ(P.eParcial, 20);
    }
    // A grid step that would draw tens of thousands of lines, and a negative width.
    for (auto [fila, texto, arreglo] : {std::tuple{10, "0.001", "1"}, std::tuple{4, "-1", "3"}}) {
        g.prop_pedidas.clear();
        Respuesta r;
        r.textos = {{fila, texto}};
        g.propiedades.push_back(r);
        Respuesta bien;
        bien.textos = {{fila, arreglo}};
        g.propiedades.push_back(bien);
        T_Perfiles P;
        double hp = 0;
        p.Prop_Transver_2(P, poli, hp);
        EXPECT_EQ(g.prop_pedidas.size(), 2u) << texto;
    }
}

TEST_F(Dialogo, DosMdtLeeCualquierSeparadorYNoSeBloquea) {
    // A comma in the stored width has to read as 12.5, and an empty stored colour falls back to
    // its default, which is written back on acceptance as "255".
    R_Grabar_un_dato_en_Win("Velmora", "Transv. Terreno", "Ancho Decha", std::string_view("12,5"));
    R_Grabar_un_dato_en_Win("Velmora", "Transv. Terreno", "Color Desmonte", std::string_view(""));
    T_Perfiles P;
    double hp = 0;
    p.Prop_Transver_2MDT(P, poli, hp);
    ASSERT_EQ(g.prop_pedidas.size(), 1u);
    EXPECT_EQ(g.prop_pedidas[0].titulo, "Perfiles transversales a dos MDT:");
    EXPECT_EQ(P.Dch, 12.5);
    EXPECT_EQ(P.CuaCol, 12632256);
    EXPECT_EQ(clave("Color Desmonte"), "255");
    EXPECT_EQ(clave("Color Terreno Final"), "65535");
    // A polyline that is not there: the report, no dialog, the record as passed.
    std::int32_t otra = 40;
    T_Perfiles Q;
    Q.eParcial = 3;
    p.Prop_Transver_2(Q, otra, hp);
    EXPECT_EQ(g.prop_pedidas.size(), 1u);
    EXPECT_EQ(Q.eParcial, 3);
    ASSERT_FALSE(g.cajas.llamadas.empty());
    EXPECT_EQ(g.cajas.llamadas.back().prompt.rfind("*Prop_Transver_2 - Error nº 9", 0), 0u);
}

}  // namespace

namespace {

TEST_F(Dialogo, TransversalesRapidos) {
    R_Grabar_un_dato_en_Win("Velmora", "Transv. Terreno", "Altura rotulac", std::string_view("0"));
    R_Grabar_un_dato_en_Win("Velmora", "Transv. Terreno", "Cuadricula color1", std::string_view("0"));
    T_Perfiles P;
    bool salir = false;
    // With the last argument false no dialog opens: the record is filled from the settings, and
    // the stored zeros for text height and colour give way to 0.5 and 16711680.
    p.Prop_Transver_Rápidos(P, salir, false);
    EXPECT_TRUE(g.prop_pedidas.empty());
    EXPECT_EQ(P.eHrot, 0.5);
    EXPECT_EQ(P.CuaH, 10);
    EXPECT_EQ(P.CuaCol, 16711680);
    EXPECT_FALSE(salir);

    Respuesta r;
    // Row 2 is the text height and row 5 the vertical grid step; the colour of row 7 travels in
    // its own list. The height typed as "0,75" is stored with a point.
    r.textos = {{2, "0,75"}, {5, "2"}};
    r.colores = {{7, 255}};
    g.propiedades.push_back(r);
    p.Prop_Transver_Rápidos(P, salir, true);
    // The dialog proposes 0.50 and not the stored 0, so the same replacement is made on this path
    // too.
    EXPECT_EQ(textos(0)[1], "0.50");
    EXPECT_EQ(P.eHrot, 0.75);
    EXPECT_EQ(P.CuaV, 2);
    EXPECT_FALSE(salir);
    EXPECT_EQ(clave("Color Terreno Inicial0"), "255");
    EXPECT_EQ(clave("Altura rotulac"), "0.75");

    // A grid step of a micron is asked again; a cancel then ends the run.
    Respuesta malo;
    malo.textos = {{4, "0,000001"}};
    g.propiedades.push_back(malo);
    // The cancel answers the second showing, after the step in row 4 was refused. salir turns true
    // and the stored step stays at 10, so the refused value was never saved.
    Respuesta cancela;
    cancela.cierre = vlm::Cierre::Cancelar;
    g.propiedades.push_back(cancela);
    p.Prop_Transver_Rápidos(P, salir, true);
    EXPECT_TRUE(salir);
    EXPECT_EQ(clave("Cuadricula interv horiz"), "10");
}

}  // namespace

namespace {

TEST_F(Dialogo, CompensacionDeLaPlataforma) {
    // The 7s are values the call must overwrite, so an output left alone would show.
    double esponj = 7, tol = 7;
    std::int32_t intentos = 7;
    p.Prop_Esplanada_Compensa(esponj, intentos, tol);  // accepted untouched
    const auto t = textos(0);
    EXPECT_EQ(std::vector<std::string>(t.begin() + 1, t.begin() + 7),
              (std::vector<std::string>{"No", "10", "10", "2.00", "0", "2.00"}));
    // Row 2 says "No", so the caller gets 0 attempts although row 4 proposes 10 and that 10 is
    // what goes to the settings.
    EXPECT_EQ(intentos, 0);
    EXPECT_EQ(esponj, 0);
    EXPECT_EQ(tol, 10);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Intentos", ""), "10");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Color Plataforma1", ""), "65535");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Volumen", "Compensar", ""), "False");

    Respuesta si;
    // With row 2 at "Si" the attempts of row 4 are handed over, and row 6 fills esponj.
    si.textos = {{2, "Si"}, {4, "25"}, {6, "12,5"}};
    g.propiedades.push_back(si);
    p.Prop_Esplanada_Compensa(esponj, intentos, tol);
    EXPECT_EQ(intentos, 25);
    EXPECT_EQ(esponj, 12.5);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Esponj", ""), "12.5");

    // A stored value of another locale or no number at all reads as its value or default.
    R_Grabar_un_dato_en_Win("Velmora", "Esplanada", "Tolerancia", std::string_view("7,5"));
    R_Grabar_un_dato_en_Win("Velmora", "Esplanada", "ColDesmonte", std::string_view("rojo"));
    Respuesta cancela;
    cancela.cierre = vlm::Cierre::Cancelar;
    g.propiedades.push_back(cancela);
    p.Prop_Esplanada_Compensa(esponj, intentos, tol);
    // -1 means cancelled, which differs from the 0 of an accepted dialog without balancing. The
    // tolerance is still filled from the stored "7,5", and the colour that is no number shows as
    // 255 in row 14.
    EXPECT_EQ(intentos, -1);
    EXPECT_EQ(tol, 7.5);
    EXPECT_EQ(g.mostradas.back()[14].Color, 255);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "ColDesmonte", ""), "rojo");  // nothing written

    // Balancing with no attempts is asked again.
    Respuesta cero;
    // Row 2 is not answered here: the "Si" saved by the earlier acceptance is proposed again, and
    // that is why 0 attempts is refused and the accepted 3 comes back.
    cero.textos = {{4, "0"}};
    g.propiedades.push_back(cero);
    Respuesta bien;
    bien.textos = {{4, "3"}};
    g.propiedades.push_back(bien);
    const auto antes = g.mostradas.size();
    p.Prop_Esplanada_Compensa(esponj, intentos, tol);
    EXPECT_EQ(g.mostradas.size(), antes + 2);
    EXPECT_EQ(intentos, 3);
}

}  // namespace

namespace {

// A flat model at 100 m with a square outline 20 m inside it at `cota`.
struct Plataforma : ::testing::Test {
    vlm::test::FreshProfile perfil_usuario;
    Servicio_Copia g;
    vlm::Servicio_Guionado::Instala instala{g};
    c_Perfil1 p;
    std::int32_t poli = 1;
    // The closing vertex is a new point with the coordinates of the first, not the same point
    // number, so the outline is closed by position. With cerrada false that fifth vertex is left
    // out.
    void Carga(double cota, bool cerrada = true) {
        vlm::perf::prueba::Carga_TIN(p, 30, 100, [](double, double) { return 100.0; });
        p.Mete_Datos1(nullptr, false);
        udt_Conexion c;
        const double v[][2] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}, {20, 20}};
        const int n = cerrada ? 5 : 4;
        c.nVer = n;
        c.Ver.ReDim(n);
        for (int i = 0; i < n; ++i) {
            p.Punto_crea("", v[i][0], v[i][1], cota, "", 0);
            c.Ver[static_cast<std::size_t>(i + 1)] = p.nPtos;
        }
        p.NoPoli = 1;
        p.Cn.ReDim(1);
        p.Cn[1] = c;
    }
    // intervalo works as input and as result: the dialog's interval, 0 when there is no platform
    // or the user cancels, -1 when there is nothing to build.
    double intervalo = 5, th = 0, tv = 0;
    std::string capa1, capa2, orig, imod, cmod;
    std::int32_t c1 = 0, c2 = 0, cd = 0, ct = 0;
    void Pide() { p.Prop_Esplanada2(intervalo, poli, th, tv, capa1, capa2, c1, c2, cd, ct, orig, imod, cmod); }
};

TEST_F(Plataforma, AlturasAlTerrenoYLoQueDevuelve) {
    Carga(95);
    Pide();
    ASSERT_EQ(g.mostradas.size(), 1u);
    const auto& f = g.mostradas[0];
    EXPECT_EQ(f[1].Text, "Pol nº1");
    EXPECT_EQ(f[2].Label, "  Cota máxima: 100.00");
    // The outline's height in brackets, then its height over the ground: 95 - 100 = -5.
    EXPECT_EQ(f[2].Text, "( 95.00 )         -5.00");
    // The 5 passed in is replaced by the dialog's own 10.
    EXPECT_EQ(intervalo, 10);
    EXPECT_EQ(th, 1);
    EXPECT_EQ(capa1, "Plataforma");
    EXPECT_EQ(c2, 65280);
    EXPECT_EQ(imod, "Si");
    EXPECT_EQ(cmod, "95.000");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Color Plataforma1", ""), "65535");
}

TEST_F(Plataforma, LlanaSinAreaOCancelada) {
    Carga(100);
    Pide();
    EXPECT_EQ(intervalo, -1);  // terrain and outline at one height
    Respuesta cancela;
    cancela.cierre = vlm::Cierre::Cancelar;
    g.propiedades.push_back(cancela);
    // Put back to 5 so that the 0 below can come from the cancel alone and not from the earlier
    // result.
    intervalo = 5;
    Pide();
    EXPECT_EQ(intervalo, 0);
    // An interval of zero is asked again.
    Respuesta cero;
    cero.textos = {{6, "0"}};
    g.propiedades.push_back(cero);
    Respuesta bien;
    bien.textos = {{6, "2,5"}};
    g.propiedades.push_back(bien);
    // The shown lists pile up over the whole test, so the two showings are counted from here.
    const auto antes = g.mostradas.size();
    Pide();
    EXPECT_EQ(g.mostradas.size(), antes + 2);
    // Stored in the "Esplanada" section, apart from the key of the same name that the
    // cross-section dialogs keep under "Transv. Terreno".
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Esplanada", "Distancia parcial", ""), "2.5");
}

TEST_F(Plataforma, UnContornoAbiertoNoEsPlataforma) {
    // The open outline runs from (20,20) to (20,80). Comparing one coordinate would take it for
    // closed; both have to agree. The result is 0 with no list shown and no output text written.
    Carga(95, false);  // ends share X = 20 but not Y
    intervalo = 5;
    Pide();
    EXPECT_EQ(intervalo, 0);
    EXPECT_TRUE(g.mostradas.empty());
    EXPECT_TRUE(cmod.empty());
}

}  // namespace
