// The DXF reader on records that carry another object inside their groups,
// as ezdxf writes them (tests/data/textos_embebidos.py): a column MTEXT's
// embedded object, a multi-line attribute's embedded MTEXT and another
// application's group "102 {…}" of numbers leave the record's own place,
// height, rotation and vertices as ezdxf wrote them; MTEXT strings (caret
// codes, escapes, stacks, columns) read as ezdxf's plain text; a block's
// constant attribute is a text of the block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/fichero_atomico.h"
#include "libs/Vlm4_Dxf_I/lector_dxf.h"
#include "libs/Vlm4_Dxf_I/tests/textos_embebidos.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::dxf;

constexpr double kTol = 1e-9;

struct Escrito : vlm::test::Textos_De_Ezdxf {
    Dxf_Leido L;
};

const Escrito& escrito() {
    static const Escrito e = [] {
        Escrito r;
        vlm::test::TempDir t;
        const std::string ruta = (t.path() / "textos.dxf").string();
        static_cast<vlm::test::Textos_De_Ezdxf&>(r) =
            vlm::test::escribe_textos_embebidos(std::string(VLM_DATOS_DXF) + "/textos_embebidos.py", ruta);
        Lee_Texto_Dxf(vlm::Lee_Fichero_Entero(ruta), r.L);
        return r;
    }();
    return e;
}

const std::string& capa(const T_DibujoN& d, std::int32_t i) { return d.cap.at(static_cast<std::size_t>(i)).Nombr; }

// A counter-clockwise rotation in degrees as the drawing's text angle.
double angulo_del_dibujo(double grados) { return (360.0 - grados + 90) * 400 / 360 - 100; }

double en_400(double g) {
    g = std::fmod(g, 400);
    return g < 0 ? g + 400 : g;
}

void mira_texto(const Tz_Texto& t, const std::vector<double>& v, const std::string& cadena, const std::string& que) {
    ASSERT_EQ(v.size(), 4u) << que;
    EXPECT_NEAR(t.X1, v[0], kTol) << que;
    EXPECT_NEAR(t.Y1, v[1], kTol) << que;
    EXPECT_NEAR(t.Alto, v[2], kTol) << que;
    const double d = std::fabs(en_400(t.Angl) - en_400(angulo_del_dibujo(v[3])));
    EXPECT_LT(std::min(d, 400 - d), 1e-9) << que << ": " << t.Angl;
    EXPECT_EQ(t.Text, cadena) << que;
}

TEST(Textos_Embebidos, CadaTextoEnSuSitioAlturaGiroYCadenaComoEzdxf) {
    const Escrito& e = escrito();
    const T_DibujoN& d = e.L.Dib.at(1);
    // Every text of the model space, each on a layer of its own.
    const char* capas[] = {"COLUMNAS", "DIRECCION", "GIRADA", "SIMPLE", "GRUPO_M", "GRUPO_T"};
    ASSERT_EQ(d.N_tex(), 6);
    for (const char* c : capas) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(e.numeros.count(std::string(c) + " TEXTO"));
        int hallados = 0;
        for (std::size_t i = 1; i < d.Tex.size(); ++i) {
            if (capa(d, d.Tex[i].CAP) != c) continue;
            ++hallados;
            mira_texto(d.Tex[i], e.numeros.at(std::string(c) + " TEXTO"), e.cadenas.at(c), c);
        }
        EXPECT_EQ(hallados, 1);
    }
}

TEST(Textos_Embebidos, UnGrupoDeOtraAplicacionNoMueveLaLineaNiLaPolilinea) {
    const Escrito& e = escrito();
    const T_DibujoN& d = e.L.Dib.at(1);
    ASSERT_EQ(d.N_lin(), 1);
    const auto& l = e.numeros.at("GRUPO_L LINEA");
    ASSERT_EQ(l.size(), 6u);
    const Tz_Linea& x = d.Lin[1];
    EXPECT_EQ(capa(d, x.cap), "GRUPO_L");
    const double leido[] = {x.X1, x.Y1, x.Z1, x.X2, x.Y2, x.Z2};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(leido[k], l[k], kTol) << k;

    const auto& p = e.numeros.at("GRUPO_P POLI");
    ASSERT_EQ(d.N_cnx(), 1);
    const Tz_Conexion& c = d.Cnx[1];
    EXPECT_EQ(capa(d, c.cap), "GRUPO_P");
    ASSERT_EQ(static_cast<std::size_t>(c.VT) * 3, p.size());
    for (std::size_t k = 0; k < p.size() / 3; ++k) {
        EXPECT_NEAR(c.VER[k + 1].X, p[3 * k], kTol) << k;
        EXPECT_NEAR(c.VER[k + 1].Y, p[3 * k + 1], kTol) << k;
        EXPECT_NEAR(c.VER[k + 1].Z, p[3 * k + 2], kTol) << k;
    }
}

// A multi-line attribute of an insert inside a block is that block's text at
// the attribute's own place, its lines read as an MTEXT's; the constant
// attribute of the inserted block shows where the insert puts it: its place
// in the block (1, 2) plus the insert's (5, 6), height 0.8.
TEST(Textos_Embebidos, AtributoDeVariasLineasYAtributoConstanteSonTextosDelBloque) {
    const Escrito& e = escrito();
    const T_DibujoN* plano = nullptr;
    for (const auto& r : e.L.Dib)
        if (r.Dib_Nomb == "PLANO") plano = &r;
    ASSERT_NE(plano, nullptr);
    const auto& a = e.numeros.at("ATRIBUTO NOTA");
    ASSERT_EQ(a.size(), 3u);
    const Tz_Texto *varias = nullptr, *fijo = nullptr;
    for (std::size_t i = 1; i < plano->Tex.size(); ++i) {
        if (plano->Tex[i].Text == e.cadenas.at("ATRIBUTO")) varias = &plano->Tex[i];
        if (plano->Tex[i].Text == "fijo") fijo = &plano->Tex[i];
    }
    ASSERT_EQ(e.cadenas.at("ATRIBUTO"), "linea1 linea2");
    ASSERT_NE(varias, nullptr);
    EXPECT_NEAR(varias->X1, a[0], kTol);
    EXPECT_NEAR(varias->Y1, a[1], kTol);
    EXPECT_NEAR(varias->Alto, a[2], kTol);
    ASSERT_NE(fijo, nullptr);
    EXPECT_NEAR(fijo->X1, 6, kTol);
    EXPECT_NEAR(fijo->Y1, 8, kTol);
    EXPECT_NEAR(fijo->Alto, 0.8, kTol);
    EXPECT_EQ(plano->N_tex(), 2);
}

}  // namespace
