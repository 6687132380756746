// Reading the CAD's drawing from the CAD menu's rows: a drawing ezdxf made
// (points as blocks with attributes, a block inside a block, polylines,
// an arc, a circle, texts) typed into the program's file dialog, read
// whole, every document, a selection, the blocks, one picked line, the
// statistics report; a damaged file changes nothing; the drawing read is
// drawn in the view.
#include <QColor>
#include <QGraphicsView>
#include <QPushButton>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "app/commands/motor/despachador.h"
#include "app/exchange/cad/eleccion_cad.h"
#include "app/exchange/cad/importa_cad.h"
#include "app/shell/tests/programa_comun.h"

namespace {

struct Cad_Lectura : Programa_Fixture {
    std::string dxf;
    void SetUp() override {
        vlm::cad_lectura::Sesion_Cierra();
        Programa_Fixture::SetUp();
        dxf = (carpeta.path() / "lectura.dxf").string();
        const std::string salida = vlm::test::salida_de_programa({"/usr/bin/python3", VLM_DIBUJO_LECTURA, dxf});
        ASSERT_TRUE(salida.empty()) << salida;
        guion.cajas.respuestas.clear();
    }
    void TearDown() override {
        Programa_Fixture::TearDown();
        vlm::cad_lectura::Sesion_Cierra();
    }
    void lee(const char* orden) {
        en_el_dialogo_de_ficheros(dxf, [orden] { Programa_Fixture::orden(orden); });
    }
    static const u_Velmora1& dibujo(std::int32_t i) { return Dibujos.D[static_cast<std::size_t>(i)]; }
};

TEST_F(Cad_Lectura, ElDibujoDeCadLlegaConSusBloquesDelanteDelProyecto) {
    for (const char* o : {"7301", "7302", "7303", "7304", "7305", "7311"}) ASSERT_TRUE(vlm::ordenes::Hay_Rama(o)) << o;
    const std::int32_t antes = Dibujos.N;
    const std::string primero = dibujo(1).Nombre;
    lee("7302");
    // The copy window, with the blocks and the statistics, came first.
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas.front().titulo, "Copiar - lectura.dxf:");
    ASSERT_EQ(Dibujos.N, antes + 4);
    const char* bloques[] = {"PT", "ARBOL", "GRUPO"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dibujo(i + 1).CLASE, "BLOQUE");
        EXPECT_EQ(dibujo(i + 1).Nombre, bloques[i]);
    }
    EXPECT_EQ(dibujo(4).CLASE, "PLANTA");
    EXPECT_EQ(dibujo(4).Nombre, "lectura.dxf");
    EXPECT_EQ(dibujo(5).Nombre, primero);  // the project follows
    EXPECT_EQ(Dibujos.a, 4);
    // The surveyed points came as block points with their attribute values
    // as texts; the corners the entities share are merged.
    const auto& d = Dibujo_Actual;
    bool pt = false;
    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i)
        pt = pt || (d.Pt.Codigo[static_cast<std::size_t>(i)] == "**PT" &&
                    std::abs(d.Pt.z[static_cast<std::size_t>(i)] - 101.25) < 1e-9);
    EXPECT_TRUE(pt);
    EXPECT_EQ(d.TeX.NoTex, 6);
    EXPECT_GT(d.Pt.nPtos, 0);
    EXPECT_EQ(d.Mostrar_Bloques, 1);
}

TEST_F(Cad_Lectura, EnUnProyectoVacioElDibujoDeCadEsTodoElProyecto) {
    orden("1101");  // a new project: one empty drawing
    guion.cajas.respuestas.clear();
    lee("7302");
    ASSERT_EQ(Dibujos.N, 4);
    EXPECT_EQ(dibujo(4).Nombre, "lectura.dxf");
    EXPECT_EQ(Dibujos.a, 4);
}

TEST_F(Cad_Lectura, TodosLosDocumentosSiguenAlProyecto) {
    const std::int32_t antes = Dibujos.N;
    lee("7303");
    ASSERT_EQ(Dibujos.N, antes + 4);
    EXPECT_EQ(dibujo(antes + 1).CLASE, "BLOQUE");
    EXPECT_EQ(dibujo(antes + 4).CLASE, "PLANTA");
    EXPECT_EQ(dibujo(antes + 4).OT, "1" + std::string(29, ' '));
    EXPECT_EQ(Dibujos.a, antes + 4);
}

// Each file read joins the CAD session: the next reading of every document
// takes both, document after document, each one's blocks before its plan.
TEST_F(Cad_Lectura, CadaDocumentoAbiertoSeLeeTrasElAnterior) {
    const std::string otro = (carpeta.path() / "otro.dxf").string();
    std::filesystem::copy_file(dxf, otro);
    lee("7302");
    const std::int32_t antes = Dibujos.N;
    en_el_dialogo_de_ficheros(otro, [] { orden("7303"); });
    ASSERT_EQ(Dibujos.N, antes + 8);
    EXPECT_EQ(dibujo(antes + 1).Nombre, "PT");
    EXPECT_EQ(dibujo(antes + 4).Nombre, "lectura.dxf");
    EXPECT_EQ(dibujo(antes + 5).Nombre, "PT");
    EXPECT_EQ(dibujo(antes + 8).Nombre, "otro.dxf");
    EXPECT_EQ(Dibujos.a, antes + 8);
}

TEST_F(Cad_Lectura, LaSeleccionTomaLasClasesYCapasMarcadas) {
    const std::int32_t antes = Dibujos.N;
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // go on to select
    vlm::Servicio_Guionado::Respuesta_Prop solo_textos;
    for (int fila : {2, 3, 4, 6}) solo_textos.textos[fila] = "No";  // texts alone
    guion.propiedades.push_back(solo_textos);
    lee("7304");
    ASSERT_EQ(Dibujos.N, antes + 1);
    EXPECT_EQ(Dibujos.a, 1);
    EXPECT_EQ(dibujo(1).Nombre, "Selecc - lectura.dxf");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 0);
    EXPECT_EQ(Dibujo_Actual.TeX.NoTex, 2);
    EXPECT_TRUE(mensaje_visto("Ahora debes seleccionar en Velmora DXF"));
}

TEST_F(Cad_Lectura, LosBloquesSeAñadenTrasElProyecto) {
    const std::int32_t antes = Dibujos.N;
    lee("7305");
    ASSERT_EQ(Dibujos.N, antes + 3);
    EXPECT_EQ(dibujo(antes + 3).Nombre, "GRUPO");
    EXPECT_EQ(dibujo(antes + 2).Pt.Nmb[0], "Bloque");
}

TEST_F(Cad_Lectura, LaLineaElegidaEnLaVistaPreviaSeAñadeAlDibujoActual) {
    const std::int32_t a = Dibujos.a, antes = Dibujo_Actual.Pt.nPtos, polis = Dibujo_Actual.Cn.NoPoli;
    const std::string nombre = dibujo(a).Nombre;
    // A click on the line in the preview, then "Aceptar".
    std::string elegida;
    const auto elige = [&](vlm::cad_lectura::Eleccion_Cad& d) {
        const QPoint p = d.vista->mapFromScene(QPointF(5.5, -5.5));
        vlm::test::clic(d.vista->viewport(), Qt::LeftButton, {}, p);
        ASSERT_NE(d.Elegida(), nullptr);
        elegida = d.Elegida()->EntityName();
        vlm::test::clic(d.cmdAceptar, Qt::LeftButton);
    };
    en_el_dialogo_de_ficheros(dxf, [&] {
        vlm::test::responde<vlm::cad_lectura::Eleccion_Cad>(elige, [] { Programa_Fixture::orden("7301"); });
    });
    EXPECT_EQ(elegida, "AcDbLine");
    // The pick is asked for here, in the preview of the file read.
    EXPECT_TRUE(mensaje_visto("Ahora debes seleccionar una polilínea del dibujo " +
                              std::filesystem::path(dxf).filename().string() + " en la ventana que se abre."));
    EXPECT_FALSE(mensaje_visto("debes ir a"));
    EXPECT_EQ(Dibujos.a, a);
    EXPECT_EQ(dibujo(a).Nombre, nombre);
    ASSERT_EQ(Dibujo_Actual.Pt.nPtos, antes + 2);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, polis + 1);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.z[static_cast<std::size_t>(antes + 2)], 2);

    // The preview cancelled: nothing added, and told.
    en_el_dialogo_de_ficheros(dxf, [&] {
        vlm::test::responde<vlm::cad_lectura::Eleccion_Cad>(
            [](vlm::cad_lectura::Eleccion_Cad& d) { vlm::test::clic(d.cmdCancelar, Qt::LeftButton); },
            [] { Programa_Fixture::orden("7301"); });
    });
    EXPECT_TRUE(mensaje_visto("No has seleccionado ninguna polilínea"));
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, antes + 2);
}

TEST_F(Cad_Lectura, ElAnalisisMuestraLaEstadisticaSinImportar) {
    const std::int32_t antes = Dibujos.N;
    lee("7311");
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(guion.prop_pedidas[0].titulo, "Información del DWG de Velmora DXF:");
    // The drawing's name and counts, the CAD's kinds, the records to be made.
    EXPECT_EQ(guion.prop_pedidas[0].nfilas, 18);
    EXPECT_EQ(Dibujos.N, antes);
}

// Exploding the CAD drawing's blocks, asked first: "No" leaves everything
// as it was; "Si" makes what lies on "PUNTOS" the current drawing (the
// point blocks' circles and attribute values, the nested block's too),
// drawn in the view.
TEST_F(Cad_Lectura, AlDescomponerLosBloquesLaCapaPuntosEsElDibujoActual) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("7313"));
    const std::int32_t antes = Dibujos.N, a = Dibujos.a, puntos = Dibujo_Actual.Pt.nPtos;
    const std::string nombre = dibujo(a).Nombre;
    guion.cajas.respuestas.push_back(vlm::platform::resp::No);
    lee("7313");
    EXPECT_TRUE(mensaje_visto("Se descompondrán todos los bloques de lectura.dxf"));
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos);

    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);
    lee("7313");
    ASSERT_EQ(Dibujos.N, antes);
    EXPECT_EQ(Dibujos.a, a);
    const auto& d = Dibujo_Actual;
    EXPECT_EQ(d.Cn.NoPoli, 3);
    ASSERT_EQ(d.TeX.NoTex, 5);
    std::vector<std::string> textos;
    for (std::int32_t i = 1; i <= d.TeX.NoTex; ++i) textos.push_back(d.TeX.TeX[static_cast<std::size_t>(i)].Text);
    EXPECT_EQ(textos, (std::vector<std::string>{"1", "101.25", "2", "102.5", "90"}));
    std::int32_t rojo = -1;
    for (std::int32_t i = 1; i <= d.Cp.nocap; ++i)
        if (d.Cp.Capas[static_cast<std::size_t>(i)].Nombre == "PUNTOS") rojo = d.Cp.Capas[static_cast<std::size_t>(i)].Color;
    ASSERT_GE(rojo, 0);
    pinta();
    const QImage v = imagen();
    ASSERT_FALSE(v.isNull());
    const QColor color(rojo & 255, (rojo >> 8) & 255, (rojo >> 16) & 255);
    std::int32_t pintados = 0;
    for (int y = 0; y < v.height(); ++y)
        for (int x = 0; x < v.width(); ++x) pintados += v.pixelColor(x, y) == color;
    EXPECT_GT(pintados, 0);
}

TEST_F(Cad_Lectura, UnFicheroDañadoSeRechazaYElProyectoQuedaIgual) {
    const std::string roto = (carpeta.path() / "roto.dxf").string();
    std::ofstream(roto, std::ios::binary) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nA\n10\n1\n20\n";
    const std::int32_t antes = Dibujos.N, a = Dibujos.a, puntos = Dibujo_Actual.Pt.nPtos;
    en_el_dialogo_de_ficheros(roto, [] { orden("7302"); });
    EXPECT_TRUE(mensaje_visto("No se puede leer el dibujo " + roto));
    EXPECT_TRUE(mensaje_visto("línea 11"));
    EXPECT_EQ(Dibujos.N, antes);
    EXPECT_EQ(Dibujos.a, a);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos);
}

TEST_F(Cad_Lectura, ElDibujoLeidoSeVeEnLaVista) {
    lee("7302");
    pinta();
    const QImage v = imagen();
    ASSERT_FALSE(v.isNull());
    const auto& d = Dibujo_Actual;
    std::int32_t eje = 0;
    for (std::int32_t i = 1; i <= d.Cp.nocap; ++i)
        if (d.Cp.Capas[static_cast<std::size_t>(i)].Nombre == "EJE") eje = d.Cp.Capas[static_cast<std::size_t>(i)].Color;
    const QColor color(eje & 255, (eje >> 8) & 255, (eje >> 16) & 255);
    const auto pintado = [&](double x, double y) {
        const int px = vlm::Pantalla_X(x), py = vlm::Pantalla_Y(y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p(px + dx, py + dy);
                if (v.rect().contains(p) && v.pixelColor(p) == color) return true;
            }
        return false;
    };
    // The closed polyline on layer EJE in its layer's colour, its inside empty.
    // (Its bottom edge lies under the scale bar.)
    EXPECT_TRUE(pintado(40, 15));
    EXPECT_TRUE(pintado(20, 30));
    EXPECT_TRUE(pintado(30, 30));
    EXPECT_FALSE(pintado(25, 20));
}

}  // namespace
