/*
 * Tests the dialogs for text properties and for point properties, using scripted answers. Both are
 * checked on three sides: the rows they offer, the values left in memory and the preferences
 * written to the settings. The fixture first fixes the font table, because the font list and the
 * stored style name are built from it. Heights are typed and shown in metres but kept in
 * thousandths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/project/proyecto.h"
#include "app/services/propiedades_textos.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"
#include "app/services/tests/dialogos_fixture.h"

using namespace vlm;
using R = Servicio_Guionado::Respuesta_Prop;

namespace {

struct TextosPuntos : test_servicios::Dialogos_Base {
    // Clears the whole font table and names two entries, so an item past the second has an empty
    // name whatever the table held before.
    TextosPuntos() {
        for (auto& n : Nombres_Fuentes) n.clear();
        Nombres_Fuentes[1] = "Arial";
        Nombres_Fuentes[2] = "Courier New";
    }
    // Reads a stored preference; the "?" fallback keeps a missing value apart from one stored
    // empty.
    static std::string pref(const char* area, const char* clave) { return R_Lee_un_dato_en_Win("Velmora", area, clave, "?"); }
};

TEST_F(TextosPuntos, DialogoDeTextos) {
    // Each case pairs the stored height and font with what the dialog must show, then the typed
    // answer with what must be kept. For example, a stored 3000 shows 3, and typing 1,5 sets the
    // current height to 1.5 and stores 1500.
    struct {
        const char* guardada;
        const char* fuente;
        std::string mostrada;
        std::int32_t preseleccion;
        std::string altura;  // typed
        std::int32_t elige;
        double actual;
        std::int32_t altura_d;
        std::string estilo;
    } casos[] = {
        {"1", "0", "2", 1, "1,5", 2, 1.5, 1500, "Courier New"},    // below 0.002 m shows 2
        {"3000", "Courier New", "3", 2, "0", 1, 0, 3000, "Arial"},  // 0: the default stays
        {"2000", "Arial", "2", 1, "-1.5", 50, -1.5, -1500, ""},     // past the font file: empty
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardada);
        // Seeded before the call, since the offered height and the preselected font are expected
        // to come from these two preferences.
        R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Altura textos D", std::string_view(c.guardada));
        R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Estilo texto1", std::string_view(c.fuente));
        R r;
        r.textos = {{1, c.altura}};
        r.elegidos = {{2, c.elige}};
        dlg.propiedades.push_back(r);
        Propiedades_Textos();
        EXPECT_EQ(dlg.prop_pedidas.back().titulo, "Propiedades Textos:");
        EXPECT_TRUE(dlg.prop_pedidas.back().grande);
        // Compared as numbers, so the format of the shown height does not matter.
        EXPECT_EQ(S_Val(fila(1).Text), S_Val(c.mostrada));
        EXPECT_EQ(fila(2).NItems, 116);
        EXPECT_EQ(fila(2).Items[2], "2 - Courier New");
        EXPECT_EQ(fila(2).Items[116], "116 - ");
        EXPECT_EQ(fila(2).ItemElegido, c.preseleccion);
        EXPECT_EQ(Altura_Texto_Actual, c.actual);
        EXPECT_EQ(Altura_Texto_D, c.altura_d);
        EXPECT_EQ(pref("Preferencias", "Altura textos D"), std::to_string(c.altura_d));
        EXPECT_EQ(pref("Preferencias", "Estilo texto1"), c.estilo);
    }
}

TEST_F(TextosPuntos, DialogoDePuntosFilasACampos) {
    auto& pu = Dibujo_Actual.Pun;
    pu.Tamaño = 7;
    pu.posCód = 0;
    pu.posCta = 0;
    R r;
    // Row 7 is in metres, so 0,35 must end as 350 in posCta.
    r.textos = {{1, "Si"}, {7, "0,35"}};
    // The code position, its colour and the decimals store the item less one (item 4 of row 23
    // gives 3 decimals), while the colour style, the size and the attribute positions store the
    // item itself.
    r.elegidos = {{3, 4}, {6, 2}, {8, 12}, {9, 2}, {16, 3}, {17, 2}, {18, 1}, {19, 2}, {21, 1}, {22, 3}, {23, 4}};
    r.colores = {{4, 111}, {11, 1}, {12, 2}, {13, 3}, {14, 4}};
    dlg.propiedades.push_back(r);
    int redibujos = 0;
    // The loading flag is up just during the redraw, so it has to be checked from inside the hook;
    // after the dialog it must be down again.
    servicio_vista().Dibuja_Entidades = [&] {
        ++redibujos;
        EXPECT_TRUE(Estado_Proyecto.Cargando_Dibujo);
    };
    Propiedades_de_los_puntos();
    EXPECT_EQ(dlg.prop_pedidas[0].titulo, "Propiedades de los Puntos:");
    EXPECT_EQ(dlg.prop_pedidas[0].nfilas, 23);
    EXPECT_EQ(fila(7).Text, "0.20") << "posCta 0 opens as 0.2 m";
    EXPECT_EQ(fila(8).ItemElegido, 7);
    EXPECT_EQ(fila(6).ItemElegido, 1);
    EXPECT_EQ(fila(3).Items[4], "4-Diferentes por Z ");
    EXPECT_EQ(fila(7).Label, "        En metros");
    EXPECT_EQ(pu.DibujaPtos, 1);
    EXPECT_EQ(pu.EstiloColor, 4);
    EXPECT_EQ(pu.ColorFijo, 111);
    EXPECT_EQ(pu.posCód, 1);
    EXPECT_EQ(pu.posCta, 350);
    EXPECT_EQ(pu.Tamaño, 12);
    EXPECT_EQ(pu.colCód, 1);
    EXPECT_EQ(Color_Atributo_Numero, 1);
    EXPECT_EQ(Color_Atributo_Cota, 4);
    EXPECT_EQ(Pos_Atributo_Nombre, 3);
    EXPECT_EQ(Pos_Atributo_Codigo, 2);
    EXPECT_EQ(Pos_Atributo_Numero, 1);
    EXPECT_EQ(Pos_Atributo_Cota, 2);
    EXPECT_EQ(Decimales_X, 0);
    EXPECT_EQ(Decimales_Y, 2);
    EXPECT_EQ(Decimales_Z, 3);
    EXPECT_EQ(redibujos, 1);
    EXPECT_FALSE(Estado_Proyecto.Cargando_Dibujo) << "the autosave is not held off after the dialog";
    EXPECT_EQ(pref("Preferencias", "Pos atributo nombre"), "3");
    EXPECT_EQ(pref("Datos", "Decimales Y"), "2");
    // The drawing takes the new size 12, but the preference holds the 7 the points had when the
    // dialog opened.
    EXPECT_EQ(pref("Preferencias", "tamaño punto"), "7");
}

// A cancel drops the scripted answers yet still writes preferences, taking them from the values in
// memory.
TEST_F(TextosPuntos, CancelarPuntosReescribeLasPreferenciasDeMemoria) {
    for (Cierre ci : {Cierre::Cancelar, Cierre::Ventana}) {
        Estado_Reinicia();
        // Taken after the reset, so each way of closing starts from the same fresh state.
        auto& pu = Dibujo_Actual.Pun;
        pu.posCta = 0;
        pu.Tamaño = 5;
        R r;
        r.cierre = ci;
        // A choice that must be lost: EstiloColor is expected to stay 0.
        r.elegidos = {{3, 2}};
        dlg.propiedades.push_back(r);
        Propiedades_de_los_puntos();
        // The height is offered as 0.2 m, but a cancel leaves the drawing's own.
        EXPECT_EQ(pu.posCta, 0);
        EXPECT_EQ(pu.EstiloColor, 0);
        EXPECT_EQ(pref("Preferencias", "Color atributo nombre"), std::to_string(0x00FFFF));
        EXPECT_EQ(pref("Preferencias", "Pos atributo cota"), "3");
        EXPECT_EQ(pref("Datos", "Decimales X"), "3");
        EXPECT_EQ(pref("Preferencias", "tamaño punto"), "5");
        EXPECT_FALSE(Estado_Proyecto.Cargando_Dibujo);
    }
}

}  // namespace
