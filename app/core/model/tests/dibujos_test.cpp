/*
 * Tests the store of drawings and the project tree built from it. A test fills the store with
 * pon_almacen, as class, name and sometimes axis, with an optional current drawing, runs one
 * command and compares the records, the current index or the tree's nodes. Edits are made in
 * Dibujo_Actual and looked for in the store's records after a switch or a deletion. Dialogs are
 * answered from the script in guion, so an answer has to be queued before the call that asks for
 * it.
 */
#include "app/core/model/arbol.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/tests/fixture_modelo.h"
#include "common/registro.h"

#include <filesystem>
#include <fstream>

using namespace vlm::test_modelo;
using vlm::test_modelo::pon_puntos;
using vlm::test_modelo::pon_polis;
using vlm::test_modelo::polilinea;

using Dibujos_Modelo = Modelo;

TEST_F(Dibujos_Modelo, CrearAppendsUnlessTheLonePlaceholder) {
    pon_almacen({{"*", "x"}});
    Crear("PLANTA", "B");
    // With the single "*" record in the store, Crear neither appends a record nor changes the
    // class of the one there.
    EXPECT_EQ(Dibujos.N, 1);
    EXPECT_EQ(Dibujos.D[1].CLASE, "*");
    pon_almacen({{"PLANTA", "A"}});
    Crear("PLANTA", "B");
    EXPECT_EQ(Dibujos.N, 2);
    EXPECT_EQ(Dibujos.a, 2);
    EXPECT_EQ(Dibujos.D[2].Nombre, "B");
}

TEST_F(Dibujos_Modelo, DefaultNamesOfSheetsAndDocuments) {
    pon_almacen({{"PLANTA", "A"}, {"PLANOS", "Plano1"}, {"PLANOS", "Plano2"}, {"OTROS", "d1"}, {"OTROS", "d2"}});
    M_crea_Plano();
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.N)].Nombre, "Plano3");
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.N)].CLASE, "PLANOS");
    bool panel = false;
    vlm::servicio_ventana().Panel_Documento_Muestra = [&] { panel = true; };
    M_crea_Otro("texto", "");
    // The names d1 and d2 play no part in the number: two OTROS records are already there, so the
    // new one is the third.
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.N)].Nombre, "Documento 3");
    EXPECT_EQ(Dibujos.a, Dibujos.N);
    EXPECT_TRUE(panel);
}

TEST_F(Dibujos_Modelo, CreaDocReplacesTheTextOfAnExistingDocument) {
    pon_almacen({{"PLANTA", "A"}, {"OTROS", "Listado"}, {"PLANTA", "B"}});
    // A full copy of the record behind the document, to show that replacing the text in record 2
    // leaves its neighbour as it was.
    const auto antes = Dibujos.D[3];
    M_crea_Doc("nuevo", "Listado");
    EXPECT_EQ(Dibujos.N, 3);
    EXPECT_EQ(Dibujos.a, 2);
    EXPECT_EQ(Dibujos.D[2].OT, "nuevo");
    EXPECT_EQ(Dibujos.D[3], antes);
}

TEST_F(Dibujos_Modelo, NewProjectIsOnePlan) {
    pon_almacen({{"PLANTA", "A"}, {"PLANTA", "B"}});
    M_inicia_fichero();
    EXPECT_EQ(Dibujos.N, 1);
    EXPECT_EQ(Dibujos.a, 1);
    EXPECT_EQ(Dibujos.D[1].CLASE, "PLANTA");
    EXPECT_EQ(Dibujos.D[1].Nombre, "Dibujo_1");
    EXPECT_EQ(vlm::Caption_Actual(), "Velmora 2026 : Dibujo_1");
    // A project never saved is no recent work file.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Fichero", "seguridad 1", "?"), "?");
    EXPECT_FALSE(Banderas.Ocupado);
}

// The current drawing's arrays are its record's: a jump to another drawing
// without a store (Lee_Dibujo_N) leaves the edits with the record they were
// made in, as a switch that stores does, rather than dropping them.
TEST_F(Dibujos_Modelo, SwitchingStoresEditsAndLeeDibujoNKeepsThem) {
    pon_almacen({{"PLANTA", "A"}, {"PLANTA", "B"}});
    // The point counts tell the records apart: 3 in drawing 1 and 4 in drawing 2. Each jump must
    // find the right count in Dibujo_Actual, though only the first switch is asked to store.
    pon_puntos(Dibujo_Actual.Pt, 3);
    M_Dibujo_Pon(2, true);
    EXPECT_EQ(Dibujos.D[1].Entidades().Pt.nPtos, 3);
    pon_puntos(Dibujo_Actual.Pt, 4);
    EXPECT_TRUE(Lee_Dibujo_N(1));
    EXPECT_EQ(Dibujos.D[2].Entidades().Pt.nPtos, 4);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    EXPECT_TRUE(Lee_Dibujo_N(2));
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
}

TEST_F(Dibujos_Modelo, DeletingTheOnlyDrawingOrEveryClassIsRefused) {
    pon_almacen({{"PLANTA", "A"}});
    Eliminar_dibujo("X1", -1, false, true);
    EXPECT_EQ(Dibujos.N, 1);
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].title, "Eliminar dibujo:");
    pon_almacen({{"PLANTA", "A"}, {"PLANTA", "B"}});
    // "PTL" is the folder of the plans, and both drawings are plans, so this would empty the
    // store. The refusal has a box title of its own, different from the one for a single drawing.
    Eliminar_dibujo("PTL", -1, false, true);
    EXPECT_EQ(Dibujos.N, 2);
    EXPECT_EQ(guion.cajas.llamadas.back().title, "Eliminar Carpeta:");
    EXPECT_FALSE(Banderas.Ocupado);
}

TEST_F(Dibujos_Modelo, DeletingByTreeKeyMovesTheRestDownAndKeepsEdits) {
    pon_almacen({{"PLANTA", "A"}, {"PERFIL", "P1", 1}, {"PLANTA", "C"}, {"PERFIL", "P2", 1}, {"PLANTA", "E"}}, 5);
    // Unsaved edits of the current drawing survive the reload.
    pon_puntos(Dibujo_Actual.Pt, 7);
    // Record 3 goes and records 4 and 5 become 3 and 4, so the 7 points edited in the old drawing
    // 5 are looked for in record 4. The current drawing becomes 1, the first plan, although 5 was
    // current before.
    Eliminar_dibujo("X3", 3, false, true);
    EXPECT_EQ(nombres(), (std::vector<std::string>{"A", "P1", "P2", "E"}));
    EXPECT_EQ(Dibujos.a, 1);  // first drawing of the deleted one's class
    EXPECT_EQ(Dibujos.D[4].Entidades().Pt.nPtos, 7);
    EXPECT_FALSE(Banderas.Ocupado);
}

TEST_F(Dibujos_Modelo, FolderKeyOfAnAxisDeletesThatAxisOnly) {
    pon_almacen({{"PLANTA", "A"}, {"PERFIL", "p0", 0}, {"PERFIL", "p2", 2}, {"PERFIL", "p1", 1}, {"PERFIL", "q2", 2}});
    Eje_Actual = 1;
    Eliminar_dibujo("PER2", -1, false, true);
    EXPECT_EQ(nombres(), (std::vector<std::string>{"A", "p0", "p1"}));
    // This matters for the next step: "PER" without a number means the axis in Eje_Actual, here 1,
    // and p0 goes together with p1 because its axis 0 has become 1.
    EXPECT_EQ(Dibujos.D[2].Cb.CLASE, 1);  // axis 0 counts as axis 1
    Eliminar_dibujo("PER", -1, false, true);  // the current axis
    EXPECT_EQ(nombres(), (std::vector<std::string>{"A"}));
}

TEST_F(Dibujos_Modelo, ChooserNeverListsTheCurrentDrawing) {
    pon_almacen({{"PLANTA", "A"}, {"PLANTA", "B"}, {"PLANTA", "C"}}, 2);
    vlm::Servicio_Guionado::Respuesta_Prop r;
    // The second entry is picked, and the "0" in slot 3 is what turns the terrain flag from true
    // to false.
    r.elegidos[2] = 2;
    r.textos[3] = "0";
    guion.propiedades.push_back(r);
    std::int16_t elegido = 0;
    bool mdt = true;
    Elige_Dibujo(elegido, mdt);
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    // The second entry is drawing 3: drawing 2, the current one, is not offered.
    EXPECT_EQ(elegido, 3);
    EXPECT_FALSE(mdt);
}

// ---- project tree ------------------------------------------------------------

using Arbol_Modelo = Modelo;

std::vector<std::string> claves(const vlm::Arbol_Vista& a) {
    std::vector<std::string> v;
    // Text, key and parent's key in one string; a folder at the top has no parent, so its string
    // ends in a bar.
    for (auto& n : a.nodos) v.push_back(n.texto + "|" + n.clave + "|" + n.padre);
    return v;
}

TEST_F(Arbol_Modelo, EmptyStoreBecomesOnePlan) {
    Dibujos.D.ReDim(0);
    Dibujos.N = 0;
    Dibujos.a = 0;
    Arbol_de_Trabajo();
    const auto& a = vlm::Arbol_Ultimo();
    EXPECT_EQ(claves(a), (std::vector<std::string>{"PLANTAS  (1)|PTL|", "Dibujo_1|X1|PTL"}));
    EXPECT_EQ(a.elegido, "X1");
    EXPECT_FALSE(Banderas.Ocupado);
}

TEST_F(Arbol_Modelo, ProfilesGroupByAxisInCreationOrder) {
    pon_almacen({{"PLANTA", "A"}, {"PERFIL", "b", 2}, {"PERFIL", "c", 1}, {"PERFIL", "d", 2}});
    Arbol_de_Trabajo();
    // A folder appears when the first profile of its axis is met, so axis 2 comes before axis 1.
    // Its count already includes "d", which is listed last: the parent key, not the position, ties
    // a drawing to its folder.
    EXPECT_EQ(claves(vlm::Arbol_Ultimo()),
              (std::vector<std::string>{"PLANTAS  (1)|PTL|", "A|X1|PTL", "PERFILES EJE 2 (2)|PER2|", "b|X2|PER2",
                                        "PERFILES EJE 1 (1)|PER1|", "c|X3|PER1", "d|X4|PER2"}));
    EXPECT_EQ(vlm::Indice_de_Clave("X4"), 4);
    EXPECT_EQ(vlm::Indice_de_Clave("PER2"), 0);
}

TEST_F(Arbol_Modelo, HousekeepingNamesClassesAndPictures) {
    pon_almacen({{"PLAN", ""}, {"", "sin"}, {"BLOQUE", "*A4"}, {"BLOQUE", "Pozo"}, {"BLQU", "x"}, {"PERFIL", "p", 12},
                 {"LONGITUDINAL", "L"}});
    Dibujos.D[7].Cn.NoPoli = 1;
    Dibujos.D[7].Cn.Cn.ReDim(1);
    Dibujos.D[7].Cn.Cn[1].Ver.ReDim(0);
    // The polyline kind that goes with picture 37 on this drawing's node.
    Dibujos.D[7].Cn.Cn[1].Ver[0] = -400;
    Arbol_de_Trabajo();
    const auto& a = vlm::Arbol_Ultimo();
    EXPECT_EQ(Dibujos.D[1].CLASE, "PLANTA");
    EXPECT_EQ(Dibujos.D[1].Nombre, "Dibujo_1");
    std::vector<std::string> textos;
    for (auto& n : a.nodos)
        if (n.padre.empty()) textos.push_back(n.texto);
    // The folders keep an order of their own: the longitudinal is stored last and comes second.
    // The record without a class counts as a plan, and the block named "*A4" goes to the formats
    // instead of the blocks.
    EXPECT_EQ(textos, (std::vector<std::string>{"PLANTAS  (2)", "LONGITUDINALES (1)", "PERFILES EJE12 (1)",
                                                "FORMATOS DIM (1)", "BLOQUES (1)"}));
    for (auto& n : a.nodos) {
        if (n.clave == "X7") {
            EXPECT_EQ(n.imagen, 37);
        }
        if (n.clave == "PTL") {
            EXPECT_EQ(n.imagen, 21);
        }
        EXPECT_NE(n.clave, "X5");  // "BLQU" gets no node
    }
}

TEST_F(Arbol_Modelo, LabelsSkipTheDataRecordAndDataIsNeverCurrent) {
    pon_almacen({{"DATOS1", "d"}, {"PLANTA", "A"}, {"PLANTA", "Bb"}, {"PLANTA", "C"}}, 3);
    Arbol_de_Trabajo();
    const auto& a = vlm::Arbol_Ultimo();
    EXPECT_EQ(a.labD, "2 / 3");
    EXPECT_EQ(a.labArbol, "PLANTA - ");
    // The name is padded to 40 characters, 2 + 38 here. The number in brackets is the index in the
    // store, 3, whereas labD leaves the data record out and says 2.
    EXPECT_EQ(a.labClase, "Bb" + std::string(38, ' ') + "(3)");
    pon_almacen({{"PLANTA", "A"}, {"DATOS1", "d"}, {"PLANTA", "C"}}, 2);
    Arbol_de_Trabajo();
    EXPECT_EQ(Dibujos.a, 1);
}

// The header's place is the drawing's place in the tree, whose folders
// group the drawings by kind: the plan stored third stands second, under
// its folder before the longitudinal's.
TEST_F(Arbol_Modelo, LaCabeceraDaElPuestoEnElOrdenDelArbol) {
    const struct {
        std::int32_t actual;
        const char* labD;
    } casos[] = {{1, "1 / 3"}, {3, "2 / 3"}, {2, "3 / 3"}};
    for (const auto& c : casos) {
        pon_almacen({{"PLANTA", "A"}, {"LONGITUDINAL", "L"}, {"PLANTA", "B"}}, c.actual);
        Arbol_de_Trabajo();
        EXPECT_EQ(vlm::Arbol_Ultimo().labD, c.labD) << c.actual;
    }
}

TEST_F(Dibujos_Modelo, FilesOfAProgramSubFolder) {
    vlm::test::TempDir d;
    std::filesystem::create_directories(d.path() / "Bloques");
    for (const char* n : {"pozo.vel", "Arqueta.VEL", "nota.txt"}) std::ofstream(d.path() / "Bloques" / n) << "x";
    vlm::servicio_ventana().Carpeta_Programa = [&] { return d.str(); };
    std::int32_t n = 0;
    VArray<std::string> nombres;
    Lista_Ficheros_Carpeta("Bloques", ".vel", n, nombres, false);
    // The extension matches in either case, so "Arqueta.VEL" counts and "nota.txt" does not. Names
    // fill the array from index 1 in alphabetical order, without folder or extension unless the
    // last argument asks for the full path.
    ASSERT_EQ(n, 2);
    EXPECT_EQ(nombres[1], "Arqueta");
    EXPECT_EQ(nombres[2], "pozo");
    Lista_Ficheros_Carpeta("Bloques", ".vel", n, nombres, true);
    EXPECT_EQ(nombres[2], d.str() + "/Bloques/pozo.vel");
}

TEST_F(Dibujos_Modelo, PolylineCopyDestinationSkipsTheDataRecord) {
    pon_almacen({{"PLANTA", "A"}, {"DATOS1", "d"}, {"PERFIL", "P"}});
    pon_polis(Dibujo_Actual.Cn, {polilinea({1, 2, 3})});
    vlm::Servicio_Guionado::Respuesta_Prop r;
    // Entry 1 is the current drawing A, which this list does offer; the data record is passed
    // over, so entry 2 is record 3. The text handed back ends in that store index.
    r.elegidos[4] = 2;
    guion.propiedades.push_back(r);
    std::string eleccion = "sin cambio";
    Propiedades_Pol_a_copiar(1, eleccion);
    EXPECT_EQ(eleccion, "PERFIL-> P     3");
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    eleccion = "sin cambio";
    Propiedades_Pol_a_copiar(1, eleccion);
    EXPECT_EQ(eleccion, "sin cambio");
}
