// The road-design program's files through the import command of the command
// finder: the axis alone into a plan drawing; axis, cross-sections and grade
// line together as a new project whose imported road becomes a linear work;
// a typical section of the gallery attached to that work; a damaged file
// refused with the project untouched.
#include <QColor>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/core/model/dibujos.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/peralte/peralte.h"
#include "app/roads/rasante/longitudinal_obra.h"
#include "app/project/ordenes_fichero.h"
#include "app/render/estado_planta.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "app/roads/secciones/seccion_tipo_cajeo.h"
#include "common/registro.h"
#include "common/texto.h"

namespace {

struct Carreteras_Programa : Obra_Lineal_Fixture {
    std::string eje, tra, ras;

    void SetUp() override {
        Obra_Lineal_Fixture::SetUp();
        if (HasFatalFailure()) return;
        const auto d = carpeta.path();
        eje = (d / "via.eje").string();
        tra = (d / "via.tra").string();
        ras = (d / "via.ras").string();
        // A straight, a clothoid-arc-clothoid curve and a straight, as the
        // program writes its element lines (label, six values, one more).
        escribe(eje, "ELEM 0 500000 4000000 0 0 0 0\r\n"
                     "ELEM 0 500100 4000000 0 100 0 0\r\n"
                     "ELEM 0 500140 4000003 0 0 250 0\r\n"
                     "ELEM 0 500230 4000060 0 100 0 0\r\n"
                     "ELEM 0 500270 4000110 0 0 0 0\r\n"
                     "ELEM 0 500300 4000300 0 0 0 0\r\n");
        std::string t;
        for (int pk = 0; pk <= 80; pk += 20)
            for (int d = -10; d <= 10; d += 5)
                t += "T " + std::to_string(pk) + " " + std::to_string(d) + " " + std::to_string(100 + pk / 10.0 - d / 20.0) +
                     " c" + std::to_string(d + 10) + " 0\r\n";
        escribe(tra, t);
        escribe(ras, "V 0 100 0 0 0 0 0\r\nV 40 104 8000 0 0 0 0\r\nV 80 102 0 0 0 0 0\r\n");
    }
    static void escribe(const std::string& ruta, const std::string& texto) {
        std::ofstream(ruta, std::ios::binary) << texto;
    }
    static std::string lee(const std::string& ruta) {
        std::ifstream f(ruta, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    void responde(int eje_, int tra_, int ras_) {
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos = {{1, eje_ ? "Si" : "No"}, {2, tra_ ? "Si" : "No"}, {3, ras_ ? "Si" : "No"}};
        guion.propiedades.push_back(r);
    }
    static std::int32_t de_tipo(std::int32_t tipo) {
        std::int32_t n = 0;
        for (std::int32_t k = 1; k <= Dibujo_Actual.Cn.NoPoli; ++k) n += Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(k)].Ver[0] == tipo;
        return n;
    }
    static std::int32_t dibujo(const std::string& clase, const std::string& nombre) {
        for (std::int32_t k = 1; k <= Dibujos.N; ++k)
            if (Dibujos.D[static_cast<std::size_t>(k)].CLASE == clase && Dibujos.D[static_cast<std::size_t>(k)].Nombre == nombre) return k;
        return 0;
    }
};

TEST_F(Carreteras_Programa, SoloElEjeEnUnDibujoDePlanta) {
    const std::int32_t n0 = Dibujos.N;
    responde(1, 0, 0);
    guion.ficheros.push_back(eje);
    orden("1426");
    ASSERT_EQ(guion.ficheros_pedidos.size(), 1u);
    EXPECT_EQ(Dibujos.N, n0 + 1);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "via.eje");
    ASSERT_EQ(de_tipo(-3200), 1);
    const auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)];
    ASSERT_EQ(c.nVer, 3);
    // The curve vertex where the two straights meet, coded for the alignment tools.
    const auto v = static_cast<std::size_t>(c.Ver[2]);
    EXPECT_EQ(Dibujo_Actual.Pt.Nmb[v], "Vértice");
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[v], "R=250.000 L=40.000");
    EXPECT_NEAR(Dibujo_Actual.Pt.X[v], 500252.632, 1e-3);
    // The axis computed from it runs clothoids round the vertex.
    const auto& o = vlm::roads::Eje_Calculado(Dibujo_Actual.Cn.NoPoli, false);
    EXPECT_GT(o.Eje.size(), 10u);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Aplitop", "Tra", std::string_view("")), "0");
    // The view shows the drawing whole: the axis in its layer's green.
    const QImage im = imagen();
    std::int64_t verdes = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) verdes += im.pixelColor(x, y) == QColor(0, 255, 0);
    EXPECT_GT(verdes, 200);
}

TEST_F(Carreteras_Programa, EjeTransversalesYRasanteHacenLaObraLineal) {
    // Switched the other way before: the import turns superelevation on and clearing off.
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Peralte_SiNo", std::string_view("0"));
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Desbroce", std::string_view("0.5"));
    vlm::roads::Peraltes().P.Aplicar = 0;
    vlm::roads::Peraltes().P.Desbroce = 0.5;
    responde(1, 1, 1);
    guion.ficheros.push_back(eje);
    // The new project's question: do not save the example.
    guion.cajas.respuestas.push_front(vlm::platform::resp::No);
    orden("1426");
    // The cross-section and grade-line files were found beside the axis.
    EXPECT_EQ(guion.ficheros_pedidos.size(), 1u);
    const std::int32_t planta = dibujo("PLANTA", "via.eje");
    ASSERT_GT(planta, 0);
    M_Dibujo_Pon(planta, true);
    EXPECT_EQ(de_tipo(-3001), 1) << "the imported axis is the linear work's";
    EXPECT_EQ(de_tipo(-200), 1);
    EXPECT_GT(Dibujo_Actual.Tr.NoTri, 0);
    // The section points placed along the axis: on the first straight (it
    // runs east up to about chainage 20) offset 0 lies on it, a positive
    // offset to the right of the direction of travel.
    auto punto = [](const std::string& nombre, const std::string& codigo) -> std::pair<double, double> {
        for (std::int32_t k = 1; k <= Dibujo_Actual.Pt.nPtos; ++k) {
            const auto q = static_cast<std::size_t>(k);
            if (Dibujo_Actual.Pt.Codigo[q] == codigo && Dibujo_Actual.Pt.Nmb[q].find(nombre) != std::string::npos)
                return {Dibujo_Actual.Pt.X[q], Dibujo_Actual.Pt.Y[q]};
        }
        return {0, 0};
    };
    const auto eje0 = punto("0+000", "c10"), der0 = punto("0+000", "c20"), izq0 = punto("0+000", "c0");
    EXPECT_NEAR(eje0.first, 500000, 1e-6);
    EXPECT_NEAR(eje0.second, 4000000, 1e-6);
    EXPECT_NEAR(der0.second, 3999990, 1e-6);
    EXPECT_NEAR(izq0.second, 4000010, 1e-6);
    EXPECT_NEAR(punto("0+020", "c10").second, 4000000, 1e-3);
    const std::int32_t rasante = dibujo("LONGITUDINAL", "Rasante Eje 1");
    ASSERT_GT(rasante, 0);
    // Opened from the tree, as the user does: fitted to its extent once.
    elige(rasante);
    // Read into the work's longitudinal drawing it is the work's grade line.
    EXPECT_EQ(de_tipo(-400), 1);
    EXPECT_EQ(de_tipo(-2), 0);
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Zm.Def_Vert, 5);
    std::int32_t kv = 0;
    for (std::int32_t k = 1; k <= Dibujo_Actual.Pt.nPtos; ++k) {
        // The Kv as the file gives it, which the redraw leaves as it is.
        const std::string& c = Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(k)];
        kv += c.rfind("Kv=", 0) == 0 && S_Val(c.substr(3)) == 8000;
    }
    EXPECT_EQ(kv, 1);

    // The work's switches in the project data record, the state and the settings.
    ASSERT_GT(Indice_Datos1, 0);
    auto texto_120 = [] { return Dibujos.D[static_cast<std::size_t>(Indice_Datos1)].TeX.TeX[120]; };
    EXPECT_EQ(texto_120().Alto, 1);
    EXPECT_EQ(texto_120().Anch_R, 0);
    EXPECT_EQ(vlm::roads::Peraltes().P.Aplicar, 1);
    EXPECT_EQ(vlm::roads::Peraltes().P.Desbroce, 0);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Clotoide", "Peralte_SiNo", std::string_view("")), "1");
    EXPECT_EQ(vlm::secciones::Desbroce_Profundidad(), 0);
    // Stored with the work file and read back the same, saved again byte for byte.
    const std::string guardada = (carpeta.path() / "via.vel").string();
    guion.ficheros.push_back(guardada);
    orden("1202");
    const std::string escrito = lee(guardada);
    ASSERT_FALSE(escrito.empty());
    Carga_Velmora(guardada, false);
    ASSERT_GT(Indice_Datos1, 0);
    EXPECT_EQ(texto_120().Alto, 1);
    EXPECT_EQ(texto_120().Anch_R, 0);
    ASSERT_TRUE(Guarda_Velmora(true));
    EXPECT_EQ(lee(guardada), escrito);
}

// A typical section of the gallery chosen with the files: its drawing comes
// into the project, the work names it as its typical-sections file and the
// linear works' side panel is switched on.
TEST_F(Carreteras_Programa, LaSeccionTipoElegidaQuedaComoLaDeLaObra) {
    // A superelevation of the settings that only the typical section's loading brings in.
    R_Grabar_un_dato_en_Win("Velmora", "Clotoide", "Peralte", std::string_view("6"));
    vlm::roads::Peraltes_Reinicia();
    responde(1, 1, 0);
    guion.propiedades.back().elegidos[4] = 2;  // "1 - Autovía.vel"
    guion.ficheros.push_back(eje);
    guion.cajas.respuestas.push_front(vlm::platform::resp::No);
    orden("1426");
    EXPECT_GT(dibujo("SECCION", "Autovía"), 0);
    const auto& m = vlm::roads::Modo_Obra();
    EXPECT_EQ(m.Seccion_Tipo_Fichero, (std::filesystem::path(VLM_RECURSOS) / "Secciones Tipo" / "Autovía.vel").string());
    EXPECT_EQ(m.Seccion_Tipo_Nombre, "Autovía.vel");
    EXPECT_TRUE(vlm::render::Estado_Planta.Panel_Obra_On);
    EXPECT_EQ(vlm::roads::Peraltes().P.p, 6);
}

TEST_F(Carreteras_Programa, UnEjeDañadoSeRechazaSinTocarElProyecto) {
    std::string roto = "ELEM 0 0 0 0 0 0 0\r\nELEM 0 100 0 0 0 0 0\r\nELEM 0 1";
    roto += '\0';
    escribe(eje, roto + "\r\n");
    const std::int32_t n0 = Dibujos.N, p0 = Dibujo_Actual.Pt.nPtos;
    responde(1, 0, 0);
    guion.ficheros.push_back(eje);
    orden("1426");
    EXPECT_EQ(Dibujos.N, n0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, p0);
    EXPECT_TRUE(mensaje_visto("No se puede leer via.eje: El fichero no es de texto: la línea 3"));
}

// Every file is read and checked before the project is given up: a
// cross-section file cut short refuses the import with its line, and no
// question of a new project is asked.
TEST_F(Carreteras_Programa, UnTransversalCortadoSeRechazaAntesDelProyectoNuevo) {
    std::string t = lee(tra);
    t.resize(t.size() - 9);  // the last line cut in the middle
    escribe(tra, t);
    const std::int32_t n0 = Dibujos.N, p0 = Dibujo_Actual.Pt.nPtos;
    const std::string nombre = Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre;
    responde(1, 1, 1);
    guion.ficheros.push_back(eje);
    orden("1426");
    EXPECT_TRUE(mensaje_visto("No se puede leer via.tra: La línea 25 está incompleta"));
    EXPECT_FALSE(mensaje_visto("Si quieres seguir se perderan los datos actuales."));
    EXPECT_EQ(Dibujos.N, n0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, p0);
    EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, nombre);
}

// Files named in capitals are found beside the axis all the same.
TEST_F(Carreteras_Programa, LosFicherosEnMayusculasSeEncuentranJuntoAlEje) {
    const auto d = carpeta.path();
    for (auto [de, a] : {std::pair{eje, "VIA2.EJE"}, std::pair{tra, "VIA2.TRA"}, std::pair{ras, "VIA2.RAS"}})
        std::filesystem::rename(de, d / a);
    responde(1, 1, 1);
    guion.ficheros.push_back((d / "VIA2.EJE").string());
    guion.cajas.respuestas.push_front(vlm::platform::resp::No);
    orden("1426");
    EXPECT_EQ(guion.ficheros_pedidos.size(), 1u);
    EXPECT_GT(dibujo("PLANTA", "VIA2.EJE"), 0);
    EXPECT_GT(dibujo("LONGITUDINAL", "Rasante Eje 1"), 0);
}

// The imported road is a linear work the earthworks run on: its
// cross-sections cut at the stations, its longitudinal drawing holding the
// imported grade line as the work's, and 5113 boxes the sections with the
// typical section chosen.
TEST_F(Carreteras_Programa, LaObraImportadaTieneSeccionesRasanteYCubica) {
    responde(1, 1, 1);
    guion.propiedades.back().elegidos[4] = 2;  // "1 - Autovía.vel"
    guion.ficheros.push_back(eje);
    guion.cajas.respuestas.push_front(vlm::platform::resp::No);
    orden("1426");
    // The axis's tangent polygon (polyline 1) carries no heights: it is no
    // break line of the ground. The model's outline runs straight along the
    // last section, whose points in the curve stray from it by rounding: the
    // two share their pieces. Valid input, no warning.
    EXPECT_FALSE(mensaje_visto("Polilínea 1,"));
    EXPECT_FALSE(mensaje_visto("no respetadas"));
    const auto s = secciones_del_eje(1);
    ASSERT_GE(s.size(), 5u);
    const std::int32_t rasante = dibujo("LONGITUDINAL", "Rasante Eje 1");
    ASSERT_GT(rasante, 0);
    M_Dibujo_Pon(rasante, true);
    pinta();
    std::vector<std::pair<double, double>> v;
    for (std::int32_t k = 1; k <= Dibujo_Actual.Cn.NoPoli; ++k) {
        const auto& c = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(k)];
        if (c.Ver[0] != -400) continue;
        for (std::int32_t i = 1; i <= c.nVer; ++i) {
            const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(i)]);
            v.emplace_back(Dibujo_Actual.Pt.X[q], Dibujo_Actual.Pt.Y[q]);
        }
    }
    EXPECT_EQ(v, (std::vector<std::pair<double, double>>{{0, 100}, {40, 104}, {80, 102}}));
    const std::int32_t planta = dibujo("PLANTA", "via.eje");
    ASSERT_GT(planta, 0);
    M_Dibujo_Pon(planta, true);
    pinta();
    vlm::test::responde<vlm::roads::f_Obra>([](vlm::roads::f_Obra& f) { f.IcoN1[5]->click(); }, [] { orden("5113"); });
    EXPECT_FALSE(mensaje_visto("no tiene rasante"));
    std::size_t cajeadas = 0;
    for (const auto* p : secciones_del_eje(1)) cajeadas += p->Cb.Otro.rfind("Seccion", 0) == 0;
    EXPECT_GT(cajeadas, 0u);
}

}  // namespace
