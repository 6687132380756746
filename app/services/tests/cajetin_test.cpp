/*
 * Runs the title-block code against a scripted dialog service and a store holding one plan
 * drawing, then checks where the values end up. Seventeen numbered values come from the "Cajetin"
 * settings, or from the project's data record once that is marked, pass through a dialog or table,
 * and go into the texts of a sheet-format block. In the data record, value n sits in text 50 + n
 * and text 50 carries the mark, CAP 17. Settings have to be written before the call that loads
 * them, and dialog replies queued before the dialog is opened.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/core/model/clases.h"
#include "app/core/model/estado.h"
#include "app/services/cajetin.h"
#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

using namespace vlm;
using R = Servicio_Guionado::Respuesta_Prop;

namespace {

// inst refers to dlg, so it is declared after it and destroyed before it.
struct Cajetin : ::testing::Test {
    test::FreshProfile perfil;
    Servicio_Guionado dlg;
    Servicio_Guionado::Instala inst{dlg};
    std::vector<std::string> errores;
    Cajetin() {
        Estado_Reinicia();
        set_informe_errores([this](const std::string& m, const std::string&) { errores.push_back(m); });
        // One plan drawing.
        Dibujos.N = 1;
        Dibujos.a = 1;
        Dibujos.D.ReDim(1);
        Dibujos.D[1].CLASE = "PLANTA";
    }
    // The error reporter holds this, and the table test's editor holds a local variable of its
    // test, so both are removed here; left in place, a later test could call into objects that are
    // gone.
    ~Cajetin() override {
        set_informe_errores({});
        set_editor_atributos({});
    }
    // A sheet-format block of `n` texts appended at the end of the store,
    // each text "t<i>".
    std::int32_t añade_bloque(int n) {
        auto& S = Dibujos;
        S.N += 1;
        S.D.ReDimPreserve(S.N);
        // Taken after the store has grown, since growing it may move the records. The caller gets
        // a record number, which stays good when another block is added.
        auto& b = S.D[static_cast<std::size_t>(S.N)];
        b.CLASE = "BLOQUE";
        b.TeX.NoTex = n;
        b.TeX.TeX.ReDim(n);
        for (int i = 1; i <= n; ++i) b.TeX.TeX[static_cast<std::size_t>(i)].Text = "t" + std::to_string(i);
        return S.N;
    }
    const std::string& texto(std::int32_t rec, int i) { return Dibujos.D[static_cast<std::size_t>(rec)].TeX.TeX[static_cast<std::size_t>(i)].Text; }
    static void ajuste(int n, const std::string& v) {
        R_Grabar_un_dato_en_Win("Velmora", "Cajetin", "Texto" + std::to_string(n), std::string_view(v));
    }
};

TEST_F(Cajetin, RellenoDelFormatoTextoPorTexto) {
    for (int n = 1; n <= 17; ++n) ajuste(n, "v" + std::to_string(n));
    // A lone "-" reaches the block as it stands (text 15 below), whereas Cajetin_Carga_Todos gives
    // a "-" stored in the project back as empty.
    ajuste(9, "-");
    // The project has no data record yet: it is appended after the block, and
    // the block is still the record filled.
    const auto b = añade_bloque(36);
    Formato_Atributos("500");
    ASSERT_NE(Indice_Datos1, b);
    // The key is the number of the text in the block, the value what it must hold. Value 8 is not
    // taken from the settings: "500" passed as the scale gives "1/500" in text 13. Texts missing
    // here, such as 1 or 14, must keep their "t<i>".
    const std::map<int, std::string> esperado = {
        {19, "v1"}, {20, "v2"}, {30, "v3"}, {31, "v4"}, {32, "v5"}, {3, "v6"}, {6, "v7"}, {13, "1/500"}, {15, "-"},
        {34, "v10"}, {36, "v11"}, {22, "v12"}, {24, "v13"}, {26, "v14"}, {28, "v15"}, {8, "v16"}, {10, "v17"}};
    for (int i = 1; i <= 36; ++i) {
        auto it = esperado.find(i);
        EXPECT_EQ(texto(b, i), it == esperado.end() ? "t" + std::to_string(i) : it->second) << "text " << i;
    }
    EXPECT_EQ(texto(Indice_Datos1, 19), "") << "the data record receives nothing";
    EXPECT_TRUE(errores.empty());
}

TEST_F(Cajetin, FormatoActualYBloqueCorto) {
    Busca_Datos1("");
    const auto b = añade_bloque(36);
    Dibujos.a = b;
    // With the block as current drawing, Dibujo_Actual works on its own copy of the texts: the
    // copy gets "1/" while the stored record keeps "t13".
    Dibujo_Actual.TeX = Dibujos.D[static_cast<std::size_t>(b)].TeX;
    Formato_Atributos("");
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[13].Text, "1/");
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[19].Text, "") << "no settings: empty, not the dialog's default";
    EXPECT_EQ(texto(b, 13), "t13") << "the live copy is the one written";

    // One text short of the 36 that were accepted above, so the block is refused with a message
    // and its text 13 stays.
    const auto c = añade_bloque(35);
    Formato_Atributos("100");
    ASSERT_EQ(dlg.cajas.llamadas.size(), 1u);
    EXPECT_EQ(dlg.cajas.llamadas[0].prompt, "El Bloque con Formato Dim elegido no es el original, reinstala Velmora.");
    EXPECT_EQ(texto(c, 13), "t13");
}

TEST_F(Cajetin, PlanoCargaGuardaYMarca) {
    ajuste(3, "Planta general");
    ajuste(14, "-");
    // A stored date loses to today's: the script leaves row 10 alone, yet text 60 gets
    // Fecha_Cajetin().
    ajuste(10, "1 ene 2001");
    R r;
    r.textos = {{1, "Autovía"}, {2, ""}, {14, "3"}};
    dlg.propiedades.push_back(r);
    std::string escala = "";
    Propiedades_Cajetin_Plano(escala, false);
    ASSERT_EQ(dlg.prop_pedidas.size(), 1u);
    EXPECT_EQ(dlg.prop_pedidas[0].titulo, "Atributos Cajetin:");
    EXPECT_EQ(dlg.prop_pedidas[0].nfilas, 17);
    EXPECT_EQ(texto(Indice_Datos1, 50 + 0), "");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].Entidades().TeX.TeX[50].CAP, 17);
    EXPECT_EQ(texto(Indice_Datos1, 51), "Autovía");
    EXPECT_EQ(texto(Indice_Datos1, 52), "-") << "empty stored as -";
    EXPECT_EQ(texto(Indice_Datos1, 53), "Planta general");
    EXPECT_EQ(texto(Indice_Datos1, 58), "1/") << "row 8 as the user left it";
    EXPECT_EQ(texto(Indice_Datos1, 60), Fecha_Cajetin()) << "the date opens as today";
    EXPECT_EQ(texto(Indice_Datos1, 64), "3");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Cajetin", "Texto1", "?"), "Autovía");
    EXPECT_EQ(escala, "");

    // Once marked, the project's own values are shown, whatever the settings hold.
    ajuste(1, "Otro proyecto");
    auto v = Cajetin_Carga_Todos();
    EXPECT_EQ(v[1], "Autovía");
    EXPECT_EQ(v[2], "") << "- shown empty";
}

// Accepted as it came up from the command, with no sheet series: nothing is
// stored, neither the empty scale row 8 shows over the stored one nor the
// mark that the project holds values of its own.
TEST_F(Cajetin, PlanoAceptadoComoSeMuestraNoGuardaNada) {
    ajuste(8, "1/1000");
    ajuste(1, "Autovía");
    Busca_Datos1("");  // the project's data record, as a saved project has it
    // Copied after Busca_Datos1, which may append the data record; a copy taken earlier could
    // differ from the store even if the dialog saved nothing.
    const u_Velmora2 antes = Dibujos;
    dlg.propiedades.push_back(R{});
    std::string escala;
    Propiedades_Cajetin_Plano(escala, false);
    ASSERT_EQ(dlg.prop_pedidas.size(), 1u);
    EXPECT_TRUE(Dibujos == antes) << "the project changed";
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Cajetin", "Texto8", "?"), "1/1000");
    EXPECT_EQ(Cajetin_Carga_Todos()[8], "1/1000");
    EXPECT_TRUE(errores.empty());
}

TEST_F(Cajetin, CancelarOCerrarDevuelveVacioYNoGuarda) {
    const std::int32_t registros = Dibujos.N;
    for (Cierre ci : {Cierre::Cancelar, Cierre::Ventana}) {
        R r;
        r.cierre = ci;
        r.textos = {{1, "No"}};
        dlg.propiedades.push_back(r);
        std::string escala = "500";
        Propiedades_Cajetin_Plano(escala, true);
        EXPECT_EQ(escala, "");
        dlg.propiedades.push_back(r);
        std::string resp = "Escala";
        Propiedades_Cajetin(resp);
        EXPECT_EQ(resp, "");
        // Nothing stored: no data record is made or grown, none is marked.
        EXPECT_EQ(Dibujos.N, registros);
        // The range checks come first because there may be no data record yet; the index is used
        // only once it is known to lie in 1..N.
        const bool marcado = Indice_Datos1 >= 1 && Indice_Datos1 <= Dibujos.N &&
                             Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].Entidades().TeX.TeX.UBound() >= 50 &&
                             Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].Entidades().TeX.TeX[50].CAP == 17;
        EXPECT_FALSE(marcado);
        EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Cajetin", "Texto1", "?"), "?");
    }
    EXPECT_EQ(dlg.prop_pedidas[0].nfilas, 13) << "Sin_Hojas leaves rows 14 to 17 out";
}

TEST_F(Cajetin, PdfGuardaSoloLosOchoValoresQueMuestra) {
    for (int n = 1; n <= 17; ++n) ajuste(n, "v" + std::to_string(n));
    R r;
    // These are row numbers of this dialog, not value numbers: row 3 is value 6 (text 56) and row
    // 8 is value 13 (text 63).
    r.textos = {{1, "T"}, {3, "Ing"}, {8, "P7"}};
    dlg.propiedades.push_back(r);
    std::string resp = "Escala";
    Propiedades_Cajetin(resp);
    EXPECT_EQ(resp, "Escala");
    EXPECT_EQ(dlg.prop_pedidas[0].nfilas, 8);
    const auto d = Indice_Datos1;
    EXPECT_EQ(texto(d, 51), "T");
    EXPECT_EQ(texto(d, 56), "Ing");
    EXPECT_EQ(texto(d, 63), "P7");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Cajetin", "Texto3", "?"), "v3") << "designation kept";
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Cajetin", "Texto8", "?"), "v8") << "scale kept";
    // The project now has its own values: the nine the dialog did not show
    // are those shown before, not empty.
    const auto v = Cajetin_Carga_Todos();
    for (int n : {3, 4, 5, 8, 9, 14, 15, 16, 17}) EXPECT_EQ(v[n], "v" + std::to_string(n)) << n;
    EXPECT_EQ(v[1], "T");
    EXPECT_EQ(v[6], "Ing");
}

TEST_F(Cajetin, UnFalloDelDialogoEsUnaCancelacion) {
    // A data record without its title-block texts: the load fails.
    Busca_Datos1("");
    Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX.ReDim(10);
    Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.NoTex = 10;
    // Busca_Datos1 restores 1000 slots: make the failure come from the dialog.
    R r;
    r.textos = {{1, "x"}};
    dlg.propiedades.push_back(r);
    std::string escala = "250";
    struct Falla : Servicio_Guionado {
        Cierre Propiedades(const Peticion_Prop&) override { throw VbError(5, "Invalid procedure call"); }
    } falla;
    // Installed over the fixture's service, and declared after falla so that it goes first when
    // the test ends. The reply queued in dlg is not consumed, as Falla throws instead of reading
    // it.
    Servicio_Guionado::Instala i2(falla);
    Propiedades_Cajetin_Plano(escala, false);
    EXPECT_EQ(escala, "");
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0], "Propiedades_Cajetin - Error nº 5: Invalid procedure call");
}

TEST_F(Cajetin, TablaDeAtributosGuardaLoAceptado) {
    const auto b = añade_bloque(36);
    Dibujos.a = b;
    Dibujo_Actual.TeX = Dibujos.D[static_cast<std::size_t>(b)].TeX;
    Valores_Cajetin vistas;
    // The editor gets labels in et and values in v. A label is the text just before its value's:
    // value 1 goes to text 19 and is labelled t18, value 17 to text 10 and is labelled t9. Value 2
    // goes to text 20, whose neighbour 19 is itself a value, so its label is empty. Returning true
    // accepts the edited v.
    set_editor_atributos([&](int n, Valores_Cajetin& et, Valores_Cajetin& v) {
        EXPECT_EQ(n, 17);
        vistas = et;
        v[1] = "Desde la tabla";
        return true;
    });
    Propiedades_Cajetin1();
    EXPECT_EQ(vistas[1], "t18");
    EXPECT_EQ(vistas[17], "t9");
    EXPECT_EQ(vistas[2], "");
    Formato_Atributos("200", b);
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[19].Text, "Desde la tabla");
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[13].Text, "1/200");
}

}  // namespace
