// The DXF reader on what other CAD programs write (tests/data/planos_ocs.py,
// by ezdxf): entities on planes of their own land where ezdxf's own OCS to
// WCS conversion puts them, a polyface mesh comes as its faces, a MINSERT as
// all its copies, the paper space and the kinds not taken are left out and
// counted; a closed polyline closes on its first vertex.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/fichero_atomico.h"
#include "libs/Vlm4_Dxf_I/lector_dxf.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::dxf;

constexpr double kTol = 1e-9;

struct Planos {
    Dxf_Leido L;
    std::map<std::string, std::vector<double>> ref;  // what ezdxf makes of each layer's entity
    std::string salida;
};

const Planos& planos() {
    static const Planos p = [] {
        Planos r;
        vlm::test::TempDir t;
        const std::string ruta = (t.path() / "planos.dxf").string();
        r.salida = vlm::test::salida_de_programa(
            {"/usr/bin/python3", std::string(VLM_DATOS_DXF) + "/planos_ocs.py", ruta});
        std::istringstream in(r.salida);
        std::string l;
        while (std::getline(in, l)) {
            const auto b = l.find('|');
            if (b == std::string::npos) continue;
            std::istringstream n(l.substr(b + 1));
            std::vector<double> v;
            for (std::string x; n >> x;) {
                double y = 0;
                std::from_chars(x.data(), x.data() + x.size(), y);  // whatever the locale
                v.push_back(y);
            }
            r.ref[l.substr(0, b)] = v;
        }
        Lee_Texto_Dxf(vlm::Lee_Fichero_Entero(ruta), r.L);
        return r;
    }();
    return p;
}

const std::string& capa(std::int32_t i) { return planos().L.Dib[1].cap.at(static_cast<std::size_t>(i)).Nombr; }

template <class T, class F>
std::vector<const T*> en_capa(const std::vector<T>& v, const std::string& nombre, F cap) {
    std::vector<const T*> r;
    for (std::size_t i = 1; i < v.size(); ++i)
        if (capa(cap(v[i])) == nombre) r.push_back(&v[i]);
    return r;
}

// The plan direction of an angle in degrees, as a unit vector.
void misma_direccion(double grados, double dx, double dy, const std::string& que) {
    const double l = std::hypot(dx, dy);
    EXPECT_NEAR(std::cos(grados * M_PI / 180), dx / l, 1e-9) << que;
    EXPECT_NEAR(std::sin(grados * M_PI / 180), dy / l, 1e-9) << que;
}

TEST(Lector_Planos, LasPolilineasDeUnPlanoPropioVanAlMundoComoLasPoneEzdxf) {
    const auto& p = planos();
    const auto& d = p.L.Dib[1];
    for (const char* clave : {"LW_ESPEJO", "LW_INCLINADA", "P2D_ESPEJO"}) {
        SCOPED_TRACE(clave);
        const auto& r = p.ref.at(clave);
        const auto c = en_capa(d.Cnx, clave, [](const Tz_Conexion& x) { return x.cap; });
        ASSERT_EQ(c.size(), 1u) << p.salida;
        ASSERT_EQ(c[0]->VT, 3);
        for (int k = 0; k < 3; ++k) {
            const Tz_XYZ& v = c[0]->VER[static_cast<std::size_t>(k + 1)];
            EXPECT_NEAR(v.X, r[3 * k], kTol) << k;
            EXPECT_NEAR(v.Y, r[3 * k + 1], kTol) << k;
            EXPECT_NEAR(v.Z, r[3 * k + 2], kTol) << k;
        }
    }
}

TEST(Lector_Planos, CirculosArcosTextosYBloquesDeUnPlanoPropioVanAlMundo) {
    const auto& p = planos();
    const auto& d = p.L.Dib[1];
    for (const char* clave : {"CIRCULO_ESPEJO"}) {
        const auto& r = p.ref.at(clave);
        const auto c = en_capa(d.Cir, clave, [](const Tz_Circulo& x) { return x.cap; });
        ASSERT_EQ(c.size(), 1u) << clave;
        EXPECT_NEAR(c[0]->X, r[0], kTol) << clave;
        EXPECT_NEAR(c[0]->Y, r[1], kTol) << clave;
        EXPECT_NEAR(c[0]->Z, r[2], kTol) << clave;
        EXPECT_NEAR(c[0]->RAD, r[3], kTol) << clave;
    }
    for (const char* clave : {"ARCO_ESPEJO"}) {
        SCOPED_TRACE(clave);
        const auto& r = p.ref.at(clave);
        const auto a = en_capa(d.Arc, clave, [](const Tz_Arco& x) { return x.cap; });
        ASSERT_EQ(a.size(), 1u);
        EXPECT_NEAR(a[0]->X, r[0], kTol);
        EXPECT_NEAR(a[0]->Y, r[1], kTol);
        EXPECT_NEAR(a[0]->Z, r[2], kTol);
        // Counter-clockwise in the plan from its first end to its second:
        // seen from below, ezdxf's end point is where the arc starts.
        const bool espejo = std::string(clave) == "ARCO_ESPEJO";
        const double *ini = &r[espejo ? 6 : 3], *fin = &r[espejo ? 3 : 6];
        misma_direccion(a[0]->INI, ini[0] - r[0], ini[1] - r[1], "start");
        misma_direccion(a[0]->FIN, fin[0] - r[0], fin[1] - r[1], "end");
    }
    for (const char* clave : {"TEXTO_ESPEJO", "TEXTO_INCLINADO"}) {
        SCOPED_TRACE(clave);
        const auto& r = p.ref.at(clave);
        const auto t = en_capa(d.Tex, clave, [](const Tz_Texto& x) { return x.CAP; });
        ASSERT_EQ(t.size(), 1u);
        EXPECT_NEAR(t[0]->X1, r[0], kTol);
        EXPECT_NEAR(t[0]->Y1, r[1], kTol);
        const double l = std::hypot(r[3], r[4]);
        EXPECT_NEAR((t[0]->X2 - t[0]->X1) / 10, r[3] / l, 1e-9);
        EXPECT_NEAR((t[0]->Y2 - t[0]->Y1) / 10, r[4] / l, 1e-9);
    }
}

// On a tilted plane a circle or an arc is an ellipse in the plan: it comes
// as a polyline through ezdxf's own points of it every 5 degrees, the arc
// ending on its ends.
TEST(Lector_Planos, UnCirculoOArcoInclinadoEsUnaPolilineaPorSusPuntosEnElMundo) {
    const auto& p = planos();
    const auto& d = p.L.Dib[1];
    for (const char* clave : {"CIRCULO_INCLINADO", "ARCO_INCLINADO"}) {
        SCOPED_TRACE(clave);
        const bool arco = std::string(clave) == "ARCO_INCLINADO";
        const auto& r = p.ref.at(clave);
        EXPECT_TRUE(en_capa(d.Cir, clave, [](const Tz_Circulo& x) { return x.cap; }).empty());
        EXPECT_TRUE(en_capa(d.Arc, clave, [](const Tz_Arco& x) { return x.cap; }).empty());
        const auto c = en_capa(d.Cnx, clave, [](const Tz_Conexion& x) { return x.cap; });
        ASSERT_EQ(c.size(), 1u);
        const std::size_t desde = arco ? 9 : 4, n = (r.size() - desde) / 3;
        // A circle closes on its first vertex.
        ASSERT_EQ(static_cast<std::size_t>(c[0]->VT), arco ? n : n + 1);
        for (std::size_t k = 0; k < static_cast<std::size_t>(c[0]->VT); ++k) {
            const Tz_XYZ& v = c[0]->VER[k + 1];
            const std::size_t j = desde + 3 * (k % n);
            EXPECT_NEAR(v.X, r[j], kTol) << k;
            EXPECT_NEAR(v.Y, r[j + 1], kTol) << k;
            EXPECT_NEAR(v.Z, r[j + 2], kTol) << k;
        }
        if (arco)
            for (int e = 0; e < 3; ++e) {
                EXPECT_NEAR((&c[0]->VER[1].X)[e], r[3 + static_cast<std::size_t>(e)], kTol);
                EXPECT_NEAR((&c[0]->VER.back().X)[e], r[6 + static_cast<std::size_t>(e)], kTol);
            }
    }
}

// A block seen from below or on a tilted plane is placed as ezdxf places it:
// its circle where the insert puts it, a circle of the plan when mirrored,
// a polyline on its tilted plane otherwise; no coded point stands for it.
TEST(Lector_Planos, UnBloqueEspejadoOInclinadoSeColocaComoLoPoneEzdxf) {
    const auto& p = planos();
    const auto& d = p.L.Dib[1];
    for (const char* clave : {"BLOQUE_ESPEJO", "BLOQUE_INCLINADO"}) {
        SCOPED_TRACE(clave);
        const auto& r = p.ref.at(clave);
        EXPECT_TRUE(en_capa(d.Ins, clave, [](const Tz_Inserta_Blq& x) { return x.cap; }).empty());
        const double cx = r[4], cy = r[5], cz = r[6], radio = r[7];
        if (std::string(clave) == "BLOQUE_ESPEJO") {
            const auto c = en_capa(d.Cir, clave, [](const Tz_Circulo& x) { return x.cap; });
            ASSERT_EQ(c.size(), 1u);
            EXPECT_NEAR(c[0]->X, cx, kTol);
            EXPECT_NEAR(c[0]->Y, cy, kTol);
            EXPECT_NEAR(c[0]->Z, cz, kTol);
            EXPECT_NEAR(c[0]->RAD, radio, kTol);
            continue;
        }
        const auto c = en_capa(d.Cnx, clave, [](const Tz_Conexion& x) { return x.cap; });
        ASSERT_EQ(c.size(), 1u);
        ASSERT_EQ(c[0]->VT, 73);
        for (std::size_t k = 1; k < c[0]->VER.size(); ++k) {
            const double x = c[0]->VER[k].X - cx, y = c[0]->VER[k].Y - cy, z = c[0]->VER[k].Z - cz;
            EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), radio, 1e-9) << k;
            EXPECT_NEAR(x * r[8] + y * r[9] + z * r[10], 0, 1e-9) << k;
        }
    }
}

TEST(Lector_Planos, UnaMallaLlegaComoSusCarasYUnMinsertComoTodasSusCopias) {
    const auto& p = planos();
    const auto& d = p.L.Dib[1];
    EXPECT_TRUE(en_capa(d.Cnx, "MALLA", [](const Tz_Conexion& x) { return x.cap; }).empty());
    const auto t = en_capa(d.Tri, "MALLA", [](const Tz_Triangulo& x) { return x.cap; });
    // The quadrilateral in two triangles, then the triangle.
    ASSERT_EQ(t.size(), 3u);
    const auto& r = p.ref.at("MALLA");
    auto esquina = [&](int k) { return std::vector<double>{r[3 * k], r[3 * k + 1], r[3 * k + 2]}; };
    const std::vector<std::vector<int>> esquinas = {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Tz_Triangulo& f = *t[i];
        const std::vector<std::vector<double>> v = {{f.X1, f.Y1, f.Z1}, {f.X2, f.Y2, f.Z2}, {f.X3, f.Y3, f.Z3}};
        for (int k = 0; k < 3; ++k) EXPECT_EQ(v[static_cast<std::size_t>(k)], esquina(esquinas[i][static_cast<std::size_t>(k)])) << i << " " << k;
    }
    const auto m = en_capa(d.Ins, "MINSERT", [](const Tz_Inserta_Blq& x) { return x.cap; });
    const auto& c = p.ref.at("MINSERT");
    ASSERT_EQ(m.size() * 3, c.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        EXPECT_NEAR(m[i]->X, c[3 * i], kTol) << i;
        EXPECT_NEAR(m[i]->Y, c[3 * i + 1], kTol) << i;
        EXPECT_NEAR(m[i]->Ang, 90, kTol) << i;
    }
}

TEST(Lector_Planos, ElEspacioPapelYLoQueNoSeLeeSeDejanFueraYSeCuentan) {
    const auto& L = planos().L;
    const auto& d = L.Dib[1];
    EXPECT_TRUE(en_capa(d.Lin, "PAPEL", [](const Tz_Linea& x) { return x.cap; }).empty());
    EXPECT_TRUE(en_capa(d.Cir, "PAPEL", [](const Tz_Circulo& x) { return x.cap; }).empty());
    EXPECT_EQ(L.En_Papel, 2);
    for (std::size_t k = 1; k < d.cap.size(); ++k) EXPECT_NE(d.cap[k].Nombr, "PAPEL");
    const std::map<std::string, std::int64_t> fuera = {{"HATCH", 2}, {"SOLID", 1}, {"SPLINE", 1}};
    EXPECT_EQ(L.Omitidas, fuera);
    EXPECT_EQ(Aviso_Omitidas(L), "Entidades del fichero DXF que no se han leído:\r\n\r\n    HATCH: 2\r\n"
                                 "    SOLID: 1\r\n    SPLINE: 1\r\n    en el espacio papel: 2");
    EXPECT_EQ(Aviso_Omitidas(Dxf_Leido{}), "");
}

}  // namespace
