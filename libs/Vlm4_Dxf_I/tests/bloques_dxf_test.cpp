// The DXF reader on inserts, arrays, invisible entities and control codes
// as ezdxf writes them (tests/data/bloques_colocados.py): a block the
// drawing's code cannot hold (mirrored, unequal scales, tilted, inside one
// of those) is placed where ezdxf's own explosion puts its entities, one it
// can hold stays a coded insert; a MINSERT past the bound reads its first
// copies and counts the rest; invisible entities are counted out; control
// codes read as ezdxf's plain text; a binary DXF is named as such.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "libs/Vlm4_Dxf_I/c_Dxf_Ip1.h"
#include "libs/Vlm4_Dxf_I/lector_dxf.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::dxf;

constexpr double kTol = 1e-9;

struct Referencia {
    std::string capa, tipo, texto;
    std::vector<double> v;
};

struct Colocados {
    Dxf_Leido L;
    std::vector<Referencia> ref;
    std::string salida, binario;
};

const Colocados& colocados() {
    static const Colocados c = [] {
        Colocados r;
        vlm::test::TempDir t;
        const std::string ruta = (t.path() / "bloques.dxf").string();
        r.binario = (t.path() / "binario.dxf").string();
        r.salida = vlm::test::salida_de_programa(
            {"/usr/bin/python3", std::string(VLM_DATOS_DXF) + "/bloques_colocados.py", ruta, r.binario});
        std::istringstream in(r.salida);
        std::string l;
        while (std::getline(in, l)) {
            const auto b = l.find('|'), e = l.find(' ');
            if (b == std::string::npos || e > b) continue;
            Referencia x{l.substr(0, e), l.substr(e + 1, b - e - 1), l.substr(b + 1), {}};
            std::istringstream n(x.texto);
            for (std::string s; n >> s;) {
                double y = 0;
                std::from_chars(s.data(), s.data() + s.size(), y);  // whatever the locale
                x.v.push_back(y);
            }
            r.ref.push_back(std::move(x));
        }
        Lee_Texto_Dxf(vlm::Lee_Fichero_Entero(ruta), r.L);
        // The binary file's bytes, for its own test: the folder goes with this scope.
        r.binario = vlm::Lee_Fichero_Entero(std::string(r.binario));
        return r;
    }();
    return c;
}

std::vector<const Referencia*> referencias(const std::string& capa, const std::string& tipo) {
    std::vector<const Referencia*> r;
    for (const auto& x : colocados().ref)
        if (x.capa == capa && x.tipo == tipo) r.push_back(&x);
    return r;
}

const T_DibujoN& plano() { return colocados().L.Dib[1]; }
const std::string& capa(std::int32_t i) { return plano().cap.at(static_cast<std::size_t>(i)).Nombr; }

template <class T, class F>
std::vector<const T*> en_capa(const std::vector<T>& v, const std::string& nombre, F cap) {
    std::vector<const T*> r;
    for (std::size_t i = 1; i < v.size(); ++i)
        if (capa(cap(v[i])) == nombre) r.push_back(&v[i]);
    return r;
}

bool cerca(const Tz_XYZ& a, const double* b) {
    return std::fabs(a.X - b[0]) < kTol && std::fabs(a.Y - b[1]) < kTol && std::fabs(a.Z - b[2]) < kTol;
}

// A point on the ellipse of centre c and perpendicular axes (mayor, menor).
bool en_elipse(const Tz_XYZ& p, const double* c, const double* mayor, const double* menor) {
    const double d[3] = {p.X - c[0], p.Y - c[1], p.Z - c[2]};
    double u = 0, v = 0, mm = 0, nn = 0;
    for (int k = 0; k < 3; ++k) u += d[k] * mayor[k], v += d[k] * menor[k], mm += mayor[k] * mayor[k], nn += menor[k] * menor[k];
    u /= mm, v /= nn;
    double resto = 0;
    for (int k = 0; k < 3; ++k) resto += std::pow(c[k] + u * mayor[k] + v * menor[k] - (&p.X)[k], 2);
    return std::sqrt(resto) < 1e-8 && std::fabs(u * u + v * v - 1) < 1e-9;
}

// What the reader made of the curves of a layer, as points along each and
// whether it is open (then its two ends).
struct Curva {
    std::vector<Tz_XYZ> puntos;
    bool abierta = false;
};
std::vector<Curva> curvas(const std::string& nombre) {
    std::vector<Curva> r;
    const auto& d = plano();
    for (const auto* c : en_capa(d.Cir, nombre, [](const Tz_Circulo& x) { return x.cap; })) {
        Curva k;
        for (int g = 0; g < 360; g += 30)
            k.puntos.push_back({c->X + c->RAD * std::cos(g * M_PI / 180), c->Y + c->RAD * std::sin(g * M_PI / 180), c->Z});
        r.push_back(k);
    }
    for (const auto* a : en_capa(d.Arc, nombre, [](const Tz_Arco& x) { return x.cap; })) {
        Curva k;
        k.abierta = true;
        double barrido = std::fmod(a->FIN - a->INI, 360.0);
        if (barrido <= 0) barrido += 360;
        for (double g : {a->INI, a->INI + barrido / 2, a->INI + barrido})
            k.puntos.push_back({a->X + a->RAD * std::cos(g * M_PI / 180), a->Y + a->RAD * std::sin(g * M_PI / 180), a->Z});
        r.push_back(k);
    }
    for (const auto* p : en_capa(d.Cnx, nombre, [](const Tz_Conexion& x) { return x.cap; })) {
        if (p->VT <= 5) continue;  // the block's outline, not a curve
        Curva k;
        k.puntos.assign(p->VER.begin() + 1, p->VER.end());
        k.abierta = !cerca(k.puntos.front(), &k.puntos.back().X);
        r.push_back(k);
    }
    return r;
}

TEST(Lector_Bloques, UnBloqueQueElCodigoNoGuardaSeColocaComoLoPoneEzdxf) {
    const auto& c = colocados();
    for (const char* nombre : {"ESPEJO", "ESCALA_Y", "INCLINADO", "ESPEJO_X", "ANIDADO"}) {
        SCOPED_TRACE(nombre);
        const auto& d = plano();
        EXPECT_TRUE(en_capa(d.Ins, nombre, [](const Tz_Inserta_Blq& x) { return x.cap; }).empty());
        // Lines, end to end.
        const auto lineas = en_capa(d.Lin, nombre, [](const Tz_Linea& x) { return x.cap; });
        const auto rl = referencias(nombre, "LINEA");
        ASSERT_EQ(lineas.size(), rl.size()) << c.salida;
        for (const auto* r : rl) {
            int n = 0;
            for (const auto* l : lineas)
                n += cerca({l->X1, l->Y1, l->Z1}, &r->v[0]) && cerca({l->X2, l->Y2, l->Z2}, &r->v[3]);
            EXPECT_EQ(n, 1) << r->texto;
        }
        // The outline, vertex by vertex, closed on its first.
        const auto rp = referencias(nombre, "POLI");
        ASSERT_EQ(rp.size(), 1u);
        std::vector<const Tz_Conexion*> contorno;
        for (const auto* p : en_capa(d.Cnx, nombre, [](const Tz_Conexion& x) { return x.cap; }))
            if (p->VT == 5) contorno.push_back(p);
        ASSERT_EQ(contorno.size(), 1u);
        for (std::size_t k = 0; k < 5; ++k) EXPECT_TRUE(cerca(contorno[0]->VER[k + 1], &rp[0]->v[3 * (k % 4)])) << k;
        // Circles and arcs: on ezdxf's curve, an arc ending on its ends.
        const auto rc = referencias(nombre, "CURVA");
        const auto mias = curvas(nombre);
        ASSERT_EQ(mias.size(), rc.size());
        for (const auto* r : rc) {
            int n = 0;
            for (const auto& k : mias) {
                bool bien = k.abierta == (r->v[15] == 0);
                for (const auto& p : k.puntos) bien = bien && en_elipse(p, &r->v[0], &r->v[3], &r->v[6]);
                if (bien && k.abierta) {
                    const Tz_XYZ &a = k.puntos.front(), &b = k.puntos.back();
                    bien = (cerca(a, &r->v[9]) && cerca(b, &r->v[12])) || (cerca(a, &r->v[12]) && cerca(b, &r->v[9]));
                }
                n += bien;
            }
            EXPECT_EQ(n, 1) << r->texto;
        }
    }
    EXPECT_TRUE(c.L.Sin_Colocar.empty());
}

// A placed insert's attributes stay on a point at its base point.
TEST(Lector_Bloques, LosAtributosDeUnBloqueColocadoQuedanEnSuPuntoBase) {
    const auto r = referencias("ATR_ESPEJO", "BASE");
    ASSERT_EQ(r.size(), 1u) << colocados().salida;
    const auto b = en_capa(plano().Ins, "ATR_ESPEJO", [](const Tz_Inserta_Blq& x) { return x.cap; });
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->pNivel, "-100");
    EXPECT_EQ(b[0]->Atributos, "NOTA=norte");
    EXPECT_TRUE(cerca({b[0]->X, b[0]->Y, b[0]->Z}, &r[0]->v[0]));
    EXPECT_EQ(en_capa(plano().Cnx, "ATR_ESPEJO", [](const Tz_Conexion& x) { return x.cap; }).size(), 1u);
}

// A block the code holds (one scale in plan and height and a turn, or two
// mirrors that undo each other, heights included) stays one coded insert
// where ezdxf puts its base point.
TEST(Lector_Bloques, UnBloqueQueElCodigoGuardaQuedaComoInsercion) {
    for (const char* nombre : {"UNIFORME", "DOBLE"}) {
        SCOPED_TRACE(nombre);
        const auto r = referencias(nombre, "INSERCION");
        ASSERT_EQ(r.size(), 1u) << colocados().salida;
        const auto b = en_capa(plano().Ins, nombre, [](const Tz_Inserta_Blq& x) { return x.cap; });
        ASSERT_EQ(b.size(), 1u);
        EXPECT_TRUE(cerca({b[0]->X, b[0]->Y, b[0]->Z}, &r[0]->v[0]));
        EXPECT_NEAR(std::remainder(b[0]->Ang - r[0]->v[3], 360), 0, kTol);
        EXPECT_NEAR(b[0]->dx, r[0]->v[4], kTol);
        EXPECT_NEAR(b[0]->dY, r[0]->v[4], kTol);
        EXPECT_TRUE(en_capa(plano().Lin, nombre, [](const Tz_Linea& x) { return x.cap; }).empty());
    }
}

// A block inserted at a scale or a turn that the drawing's code, with its
// two decimals, would not give back is placed where ezdxf's insert matrix
// puts it, and the notice counts those inserts; one whose code gives them
// back stays a coded insert, its code as the drawing writes it.
TEST(Lector_Bloques, UnaInsercionQueSuCodigoNoDevuelveSeColocaComoLaPoneEzdxf) {
    vlm::test::TempDir t;
    const std::string ruta = (t.path() / "regla.dxf").string();
    const std::string salida = vlm::test::salida_de_programa(
        {"/usr/bin/python3", std::string(VLM_DATOS_DXF) + "/inserciones_redondeadas.py", ruta});
    std::map<std::string, std::vector<double>> ref;
    std::istringstream in(salida);
    for (std::string l; std::getline(in, l);) {
        const auto b = l.find('|');
        if (b == std::string::npos) continue;
        std::istringstream n(l.substr(b + 1));
        for (std::string x; n >> x;) {
            double y = 0;
            std::from_chars(x.data(), x.data() + x.size(), y);
            ref[l.substr(0, b)].push_back(y);
        }
    }
    ASSERT_EQ(ref.size(), 9u) << salida;
    Dxf_Leido L;
    Lee_Texto_Dxf(vlm::Lee_Fichero_Entero(ruta), L);
    const auto& d = L.Dib[1];
    const auto en = [&](const std::string& capa, const auto& v, auto cap) {
        std::vector<std::size_t> r;
        for (std::size_t i = 1; i < v.size(); ++i)
            if (d.cap.at(static_cast<std::size_t>(cap(v[i]))).Nombr == capa) r.push_back(i);
        return r;
    };
    constexpr double kMundo = 1e-6;  // coordinates of a projected grid, some 4 400 000 m
    for (const char* capa : {"REDONDEO_1", "REDONDEO_2", "REDONDEO_3"}) {
        SCOPED_TRACE(capa);
        EXPECT_TRUE(en(capa, d.Ins, [](const Tz_Inserta_Blq& x) { return x.cap; }).empty());
        const auto l = en(capa, d.Lin, [](const Tz_Linea& x) { return x.cap; });
        const auto c = en(capa, d.Cir, [](const Tz_Circulo& x) { return x.cap; });
        ASSERT_EQ(l.size(), 1u);
        ASSERT_EQ(c.size(), 1u);
        const auto& rl = ref.at(std::string(capa) + " LINEA");
        const Tz_Linea& x = d.Lin[l[0]];
        const double mia[] = {x.X1, x.Y1, x.Z1, x.X2, x.Y2, x.Z2};
        for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(mia[k], rl[k], kMundo) << k;
        const auto& rc = ref.at(std::string(capa) + " CIRCULO");
        const Tz_Circulo& o = d.Cir[c[0]];
        EXPECT_NEAR(o.X, rc[0], kMundo);
        EXPECT_NEAR(o.Y, rc[1], kMundo);
        EXPECT_NEAR(o.RAD, rc[3], kMundo);
    }
    for (const char* capa : {"EXACTA_1", "EXACTA_2"}) {
        SCOPED_TRACE(capa);
        EXPECT_TRUE(en(capa, d.Lin, [](const Tz_Linea& x) { return x.cap; }).empty());
        const auto i = en(capa, d.Ins, [](const Tz_Inserta_Blq& x) { return x.cap; });
        ASSERT_EQ(i.size(), 1u);
        const auto& r = ref.at(std::string(capa) + " INSERCION");
        EXPECT_NEAR(d.Ins[i[0]].X, r[0], kMundo);
        EXPECT_NEAR(d.Ins[i[0]].Y, r[1], kMundo);
    }
    EXPECT_EQ(L.Colocadas_Por_Codigo.at("REGLA"), static_cast<std::int64_t>(ref.at("COLOCADAS").at(0)));
    EXPECT_NE(Aviso_Omitidas(L).find("inserciones del bloque REGLA: 3"), std::string::npos) << Aviso_Omitidas(L);
    EXPECT_EQ(Aviso_Omitidas(L).find("no se han leído"), std::string::npos) << Aviso_Omitidas(L);
    // The kept inserts' codes in the drawing give back the file's scale and
    // turn (45 degrees counter-clockwise are 350 grads).
    c_Dxf_Ip1 c;
    c.Convierte_Dibujo(d, {}, false);
    std::vector<std::string> codigos;
    for (std::int32_t i = 1; i <= c.Dibujo().Pt.nPtos; ++i) {
        const std::string& k = c.Dibujo().Pt.Codigo[static_cast<std::size_t>(i)];
        if (k.rfind("**", 0) == 0) codigos.push_back(k);
    }
    EXPECT_EQ(codigos, (std::vector<std::string>{"**REGLA/0.50/350.00", "**REGLA/2.00"}));
}

// An undefined block the code cannot hold keeps its coded point and is
// named in the notice.
TEST(Lector_Bloques, UnBloqueQueNoHaySeNombraEnElAviso) {
    Dxf_Leido L;
    Lee_Texto_Dxf("0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\nA\n2\nNINGUNO\n10\n3\n20\n4\n41\n1\n42\n2\n"
                  "0\nINSERT\n8\nA\n2\nNINGUNO\n10\n3\n20\n4\n210\n0\n220\n0\n230\n-1\n0\nENDSEC\n0\nEOF\n",
                  L);
    ASSERT_EQ(L.Dib[1].N_ins(), 2);
    EXPECT_EQ(L.Sin_Colocar.at("NINGUNO"), 2);
    EXPECT_NE(Aviso_Omitidas(L).find("inserciones del bloque NINGUNO que no se han podido colocar: 2"), std::string::npos)
        << Aviso_Omitidas(L);
}

// 400 x 300 copies: the file reads, the first 100 000 come in, the notice
// counts the 20 000 left out, and the line beside the array is there.
TEST(Lector_Bloques, UnMinsertDeMasDeCienMilCopiasSeLeeAcotado) {
    const auto& L = colocados().L;
    EXPECT_EQ(en_capa(plano().Ins, "MALLA", [](const Tz_Inserta_Blq& x) { return x.cap; }).size(), 100000u);
    EXPECT_EQ(en_capa(plano().Lin, "JUNTO", [](const Tz_Linea& x) { return x.cap; }).size(), 1u);
    EXPECT_EQ(L.Copias_Fuera, 400 * 300 - 100000);
    EXPECT_NE(Aviso_Omitidas(L).find("copias de MINSERT más allá de las 100000 de cada uno: 20000"), std::string::npos)
        << Aviso_Omitidas(L);
}

TEST(Lector_Bloques, LasEntidadesInvisiblesSeDejanFueraYSeCuentan) {
    const auto& L = colocados().L;
    EXPECT_TRUE(en_capa(plano().Lin, "OCULTA", [](const Tz_Linea& x) { return x.cap; }).empty());
    EXPECT_TRUE(en_capa(plano().Cir, "OCULTA", [](const Tz_Circulo& x) { return x.cap; }).empty());
    EXPECT_EQ(en_capa(plano().Lin, "VISIBLE", [](const Tz_Linea& x) { return x.cap; }).size(), 1u);
    const auto r = referencias("OCULTA", "INVISIBLES");
    ASSERT_EQ(r.size(), 1u) << colocados().salida;
    EXPECT_EQ(r[0]->texto, "2");
    EXPECT_EQ(L.Invisibles, 2);
    EXPECT_NE(Aviso_Omitidas(L).find("\r\n    invisibles: 2"), std::string::npos) << Aviso_Omitidas(L);
}

TEST(Lector_Bloques, LosCodigosDeControlSeLeenComoEzdxf) {
    const auto r = referencias("ATRIBUTOS", "TEXTO");
    ASSERT_EQ(r.size(), 4u) << colocados().salida;
    const auto b = en_capa(plano().Ins, "ATRIBUTOS", [](const Tz_Inserta_Blq& x) { return x.cap; });
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->pNumero, r[0]->texto);
    EXPECT_EQ(b[0]->pCodigo, r[1]->texto);
    EXPECT_EQ(b[0]->pCota, r[2]->texto);
    EXPECT_EQ(b[0]->Atributos, "NOTA=" + r[3]->texto);
    const auto t = referencias("TEXTOS", "TEXTO");
    ASSERT_EQ(t.size(), 1u);
    const auto x = en_capa(plano().Tex, "TEXTOS", [](const Tz_Texto& y) { return y.CAP; });
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(x[0]->Text, t[0]->texto);
}

TEST(Lector_Bloques, UnDxfBinarioSeNombraYSeDiceComoLeerlo) {
    const std::string& bin = colocados().binario;
    ASSERT_EQ(bin.substr(0, 18), "AutoCAD Binary DXF");
    Dxf_Leido L;
    try {
        Lee_Texto_Dxf(bin, L);
        FAIL() << "read";
    } catch (const Dxf_Dañado& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("DXF binario"), std::string::npos) << m;
        EXPECT_NE(m.find("DXF ASCII"), std::string::npos) << m;
    }
}

}  // namespace
