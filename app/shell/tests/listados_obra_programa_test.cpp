// The design listings of a linear work through the installed program, each
// run from its row of the Perfiles -> listados sub-menu: the plan alignment
// with its curves and stationing, the grade line, the typical sections, the
// earthwork and the material volumes. Every figure of the document drawing
// (and of the PDF, read back with pdftotext) is compared with the work it
// lists: the vertices, the curves worked out here from their radii and
// clothoid lengths, and the volumes by average end areas of the sections.
#include <QApplication>
#include <QTest>

#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>

#include "app/commands/menus/paneles_menu.h"
#include "app/core/model/almacen.h"
#include "app/core/util/textos_valor.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "common/texto.h"
#include "libs/Vlm4_Ico1/Ico1.h"

namespace {

// What a reader prints, its errors included.
std::string salida_de(const std::vector<std::string>& orden) { return vlm::test::ejecuta(orden).salida; }

const std::string CRLF = "\r\n";

struct Pto {
    double x, y;
    std::string nombre, codigo;
};
struct Pol {
    std::int32_t tipo, capa;
    std::vector<std::int32_t> v;
};

// A rectangle's corners, closed, from point number p on.
std::vector<Pto> rectangulo(double x0, double y0, double x1, double y1) {
    return {{x0, y0, "", ""}, {x1, y0, "", ""}, {x1, y1, "", ""}, {x0, y1, "", ""}, {x0, y0, "", ""}};
}
std::vector<std::int32_t> seguidos(std::int32_t desde, std::int32_t n) {
    std::vector<std::int32_t> v;
    for (std::int32_t i = 0; i < n; ++i) v.push_back(desde + i);
    return v;
}

std::vector<std::string> lineas(const std::string& t) {
    std::vector<std::string> v;
    std::istringstream s(t);
    for (std::string l; std::getline(s, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}
std::vector<std::string> por_tabs(const std::string& l) {
    std::vector<std::string> v;
    std::size_t i = 0;
    for (;;) {
        const auto j = l.find('\t', i);
        v.push_back(l.substr(i, j == std::string::npos ? std::string::npos : j - i));
        if (j == std::string::npos) return v;
        i = j + 1;
    }
}
std::string junto(const std::string& t) {
    return std::regex_replace(std::regex_replace(t, std::regex("[ \t]+"), " "), std::regex(" ?\r?\n ?"), "\n");
}

struct Listados_Obra : Programa_Fixture {
    // The axis: five vertices, curves R=100 at 2, R=150 L=30 at 3 (whose point
    // is labelled by hand), R=120 L=20 at 4.
    const std::vector<Pto> eje = {{1000, 2000, "", ""},
                                  {1200, 2000, "", "R=100"},
                                  {1300, 2150, "a=12.5/b=30/c=5,25", "R=150 L=30"},
                                  {1500, 2150, "", "R=120 L=20"},
                                  {1600, 2300, "", ""}};
    // The sections of axis 1 in store order (chainages 20, 0 and 40.5) and one of axis 2.
    struct Seccion {
        double pk, desmonte, terraplen, x, y, z, asfalto, asfalto_sin_prefijo, zahorra;
    };
    const std::vector<Seccion> secciones = {{20, 12.344, 3.5, 1020.25, 2000.5, 612.5, 1.75, 0.5, 2.0},
                                            {0, 10.0, 0.0, 1000.125, 1999.75, 610.25, 1.5, 0.25, 2.5},
                                            {40.5, 0.0, 8.126, 1040.5, 2001.0, 615.0, 2.0, 0.0, 3.0}};
    std::vector<std::int32_t> perfiles;
    std::int32_t plano = 0, rasante = 0;
    std::vector<std::int32_t> tipos;

    std::int32_t añade(const std::string& clase, const std::string& nombre, const std::vector<Pto>& p,
                       const std::vector<Pol>& l, const std::vector<std::string>& capas = {"Capa 1"}) {
        Haz_Dibujo_Actual();
        const std::int32_t n = ++Dibujos.N;
        Dibujos.D.ReDimPreserve(n);
        auto& r = Dibujos.D[static_cast<std::size_t>(n)];
        r = u_Velmora1{};
        r.CLASE = clase;
        r.Nombre = nombre;
        const auto np = static_cast<std::int32_t>(p.size());
        r.Pt.nPtos = np;
        for (auto* a : {&r.Pt.X, &r.Pt.Y, &r.Pt.z}) a->ReDim(np);
        for (auto* a : {&r.Pt.Nmb, &r.Pt.Codigo, &r.Pt.Inform}) a->ReDim(np);
        r.Pt.CapaP.ReDim(np);
        for (std::int32_t i = 1; i <= np; ++i) {
            const Pto& q = p[static_cast<std::size_t>(i - 1)];
            const auto k = static_cast<std::size_t>(i);
            r.Pt.X[k] = q.x, r.Pt.Y[k] = q.y, r.Pt.Nmb[k] = q.nombre, r.Pt.Codigo[k] = q.codigo, r.Pt.CapaP[k] = 1;
        }
        r.Cn.NoPoli = static_cast<std::int32_t>(l.size());
        r.Cn.Cn.ReDim(r.Cn.NoPoli);
        for (std::size_t j = 0; j < l.size(); ++j) {
            auto& c = r.Cn.Cn[j + 1];
            c.nVer = static_cast<std::int32_t>(l[j].v.size());
            c.Ver.ReDim(c.nVer);
            c.Ver[0] = l[j].tipo;
            for (std::size_t k = 0; k < l[j].v.size(); ++k) c.Ver[k + 1] = l[j].v[k];
            c.Capa = l[j].capa;
        }
        r.Cp.nocap = static_cast<std::int32_t>(capas.size());
        r.Cp.Capas.ReDim(r.Cp.nocap);
        for (std::size_t k = 0; k < capas.size(); ++k) r.Cp.Capas[k + 1] = udt_capa{capas[k], VTrue, 0xFFFFFF, 0, 0.0f};
        return n;
    }

    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        vlm::roads::Obra_Reinicia();
        plano = añade("PLANTA", "Planta eje", eje, {{-3001, 1, seguidos(1, 5)}});
        rasante = añade("LONGITUDINAL", "Rasante Eje 1",
                        {{0, 100, "", ""}, {150, 104, "", "Kv= 1500.00"}, {300, 101, "", ""}},
                        {{-400, 1, {1, 2, 3}}});
        // Two typical sections: a layer with the prefix and the same word
        // without it are one material; "Desmonte" is no material.
        const std::vector<std::string> capas = {"Rasante", "V_Asfalto", "Asfalto", "Desmonte", "V_Zahorra"};
        std::vector<Pto> a = {{-3.5, 0, "", ""}, {0, 0.2, "", ""}, {3.5, 0, "", ""}, {3.5, -0.5, "", ""}};
        for (const auto& q : rectangulo(-3.5, 0, 3.5, 0.25)) a.push_back(q);
        tipos.push_back(añade("SECCION", "Autovia", a, {{-500, 1, {1, 2, 3, 4}}, {0, 2, seguidos(5, 5)}}, capas));
        std::vector<Pto> b = {{-5, 0, "", ""}, {5, -0.125, "", ""}};
        for (const auto& q : rectangulo(-5, 0, 5, 0.2)) b.push_back(q);
        for (const auto& q : rectangulo(-5, -1, 5, 0)) b.push_back(q);
        for (const auto& q : rectangulo(-6, -2, 6, -1)) b.push_back(q);
        tipos.push_back(añade("SECCION", "Camino", b,
                              {{0, 2, seguidos(3, 5)}, {-500, 1, {1, 2}}, {0, 4, seguidos(8, 5)}, {0, 5, seguidos(13, 5)}},
                              capas));
        // The cross-sections: each material as a rectangle of its area, the
        // cut area again on the reserved layer.
        for (const Seccion& s : secciones) {
            std::vector<Pto> p;
            std::vector<Pol> l;
            double y = 0;
            for (auto [area, capa] : {std::pair{s.asfalto, 2}, std::pair{s.asfalto_sin_prefijo, 3},
                                      std::pair{s.zahorra, 5}, std::pair{s.desmonte, 4}}) {
                if (area <= 0) continue;
                const auto desde = static_cast<std::int32_t>(p.size()) + 1;
                for (const auto& q : rectangulo(0, y, area / 2, y + 2)) p.push_back(q);
                l.push_back({0, capa, seguidos(desde, 5)});
                y += 3;
            }
            const std::int32_t i = añade("PERFIL", "PK " + PK_a_Texto_(s.pk), p, l,
                                         {"Terreno", "V_Asfalto", "Asfalto", "Desmonte", "Zahorra"});
            auto& r = Dibujos.D[static_cast<std::size_t>(i)];
            r.Cb.CLASE = 1;
            r.Cb.Pk = s.pk;
            r.Cb.Desmonte = s.desmonte;
            r.Cb.Terraplen = s.terraplen;
            r.Cb.Xeje = s.x;
            r.Cb.Yeje = s.y;
            r.Cb.ZEje = s.z;
            perfiles.push_back(i);
        }
        const std::int32_t otro = añade("PERFIL", "PK 0+060", {}, {});
        Dibujos.D[static_cast<std::size_t>(otro)].Cb.CLASE = 2;
        Dibujos.D[static_cast<std::size_t>(otro)].Cb.Pk = 60;
    }
    static std::string PK_a_Texto_(double pk) {
        std::int16_t a = 0;
        return PK_a_Texto(pk, a);
    }

    // The options accepted: the document, and the PDF when asked.
    void opciones(bool pdf, bool documento = true) {
        vlm::Servicio_Guionado::Respuesta_Prop r;
        r.textos[3] = pdf ? "Si" : "No";
        r.textos[4] = documento ? "Si" : "No";
        guion.propiedades.push_back(r);
    }
    void desde_el_menu(const char* n) { desde_los_listados(*w, n); }
    // The document drawing a listing leaves: the project's last, made current.
    std::string documento(const std::string& nombre) {
        const auto& r = Dibujos.D[static_cast<std::size_t>(Dibujos.N)];
        EXPECT_EQ(r.CLASE, "OTROS");
        EXPECT_EQ(r.Nombre, nombre);
        EXPECT_EQ(Dibujos.a, Dibujos.N);
        return r.CLASE == "OTROS" && r.Nombre == nombre ? r.OT : std::string();
    }
    // The document's lines from the first that begins with `marca`.
    static std::vector<std::string> desde(const std::string& t, const std::string& marca, std::size_t n) {
        const auto l = lineas(t);
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].rfind(marca, 0) == 0) return {l.begin() + static_cast<std::ptrdiff_t>(i),
                                                  l.begin() + static_cast<std::ptrdiff_t>(std::min(l.size(), i + n))};
        ADD_FAILURE() << marca << " not in\n" << t;
        return {};
    }
    std::vector<Curva> curvas() const {
        std::vector<Curva> c(eje.size());
        const double R[] = {0, 100, 150, 120, 0}, L[] = {0, 0, 30, 20, 0};
        for (std::size_t k = 1; k + 1 < eje.size(); ++k)
            c[k] = curva(eje[k - 1].x, eje[k - 1].y, eje[k].x, eje[k].y, eje[k + 1].x, eje[k + 1].y, R[k], L[k]);
        return c;
    }
    double longitud_eje() const {
        double l = 0;
        for (std::size_t k = 1; k < eje.size(); ++k) l += std::hypot(eje[k].x - eje[k - 1].x, eje[k].y - eje[k - 1].y);
        for (const Curva& c : curvas()) l += c.Dev - 2 * c.T;
        return l;
    }
    // The sections of axis 1 by chainage.
    std::vector<Seccion> por_pk() const {
        auto s = secciones;
        std::sort(s.begin(), s.end(), [](const Seccion& a, const Seccion& b) { return a.pk < b.pk; });
        return s;
    }
};

// The plan alignment: the vertices with their coordinates and curves (the
// hand labels of vertex 3 as they stand, the others' curves as computed),
// then one station per cross-section of the axis, in store order.
TEST_F(Listados_Obra, LaAlineacionEnPlantaDiceSusVerticesCurvasYEstaciones) {
    opciones(false);
    desde_el_menu("5511");
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "ALINEACIONES EN PLANTA - EJE 1");
    const std::string t = documento("EJE 1 EN PLANTA DE OBRA");
    EXPECT_EQ(t.rfind(CRLF + "\t\t\t\t\t   LISTADO DE ALINEACIONES EN PLANTA - EJE 1" + CRLF + "\t\t\t\t\t" +
                          std::string(48, '-') + CRLF,
                      0),
              0u)
        << t;
    const auto v = desde(t, "\tVértice\t       X    \t      Y     \t     Radio  \t    Tangente\t  Desarrollo", 7);
    ASSERT_EQ(v.size(), 7u);
    const auto c = curvas();
    for (std::size_t k = 0; k < eje.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const auto f = por_tabs(v[2 + k]);
        ASSERT_EQ(f.size(), 8u) << v[2 + k];
        EXPECT_EQ(f[1], std::to_string(k + 1));
        EXPECT_EQ(f[2], S_FM0(eje[k].x, 3, 8));
        EXPECT_EQ(f[3], S_FM0(eje[k].y, 3, 8));
        if (k == 0 || k == 4) {
            for (int j = 4; j < 8; ++j) EXPECT_EQ(f[j], "") << j;
            continue;
        }
        const double radio[] = {0, 100, 150, 120};
        EXPECT_EQ(f[4], S_FM0(radio[k], 3, 8));
        if (k == 2) {
            EXPECT_EQ(f[5], "      12.500");
            EXPECT_EQ(f[6], "      30.000");
            EXPECT_EQ(f[7], "       5.250");
            continue;
        }
        EXPECT_NEAR(S_Val(f[5]), c[k].T, 0.0006);
        EXPECT_NEAR(S_Val(f[6]), c[k].Dev, 0.0006);
        EXPECT_NEAR(S_Val(f[7]), c[k].angulo, 0.0006);
    }
    // The stationing: the section's name from its third character, its axis point.
    const auto s = desde(t, "\t\t\t\t\tP.K.    ", 5);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[1], "\t\t\t\t\t------                  ----------         -----------");
    for (std::size_t k = 0; k < secciones.size(); ++k) {
        const std::string pk = " " + PK_a_Texto_(secciones[k].pk);
        EXPECT_EQ(s[2 + k], "\t\t\t\t\t" + pk + std::string(20 - pk.size(), ' ') + S_FM0(secciones[k].x, 3, 10) + "\t" +
                                S_FM0(secciones[k].y, 3, 10));
    }
    EXPECT_NE(t.find("\t\t\t\t           LISTADO DEL EJE 1 EN PLANTA DE OBRA " + CRLF), std::string::npos);
}

// The sections a linear work cuts are named by their chainage alone
// ("1+020"): both station lists give the whole chainage, kilometre included.
TEST_F(Listados_Obra, LasEstacionesDeUnaObraLinealDicenSuKilometro) {
    for (std::size_t k = 0; k < perfiles.size(); ++k) {
        auto& r = Dibujos.D[static_cast<std::size_t>(perfiles[k])];
        r.Cb.Pk = secciones[k].pk + 1000;
        r.Nombre = PK_a_Texto_(r.Cb.Pk);
    }
    const struct {
        const char *orden, *documento, *cabecera;
        std::size_t columna;
    } listados[] = {{"5511", "EJE 1 EN PLANTA DE OBRA", "\t\t\t\t\tP.K.    ", 5},
                    {"5512", "RASANTE 1", "\t\t\tPerfil\t\t    PK    ", 5}};
    for (const auto& l : listados) {
        SCOPED_TRACE(l.orden);
        opciones(false);
        desde_el_menu(l.orden);
        const auto e = desde(documento(l.documento), l.cabecera, 5);
        ASSERT_EQ(e.size(), 5u);
        for (std::size_t k = 0; k < secciones.size(); ++k) {
            const auto f = por_tabs(e[2 + k]);
            ASSERT_GT(f.size(), l.columna) << e[2 + k];
            const std::string pk = " " + PK_a_Texto_(secciones[k].pk + 1000);
            EXPECT_EQ(f[l.columna].substr(0, 20), pk + std::string(20 - pk.size(), ' ')) << e[2 + k];
        }
    }
}

// The grade line: its vertices by chainage and elevation with the Kv of the
// vertical curve, then the axis elevation of each cross-section.
TEST_F(Listados_Obra, LaRasanteDiceSusVerticesKvYCotasDePerfiles) {
    opciones(false);
    desde_el_menu("5512");
    const std::string t = documento("RASANTE 1");
    const auto v = desde(t, "\tVértice\t      PK    ", 5);
    ASSERT_EQ(v.size(), 5u);
    const auto& r = Dibujos.D[static_cast<std::size_t>(rasante)];
    for (std::int32_t k = 1; k <= 3; ++k) {
        const auto f = por_tabs(v[static_cast<std::size_t>(k + 1)]);
        ASSERT_EQ(f.size(), 7u) << v[static_cast<std::size_t>(k + 1)];
        EXPECT_EQ(f[1], std::to_string(k));
        const std::string pk = PK_a_Texto_(r.Pt.X[static_cast<std::size_t>(k)]);
        EXPECT_EQ(f[2], "   " + pk + std::string(20 - pk.size(), ' ') + S_FM0(r.Pt.Y[static_cast<std::size_t>(k)], 3, 8));
        EXPECT_EQ(f[3], k == 2 ? "    1500.000" : "");
    }
    const auto s = desde(t, "\t\t\tPerfil\t\t    PK    ", 5);
    ASSERT_EQ(s.size(), 5u);
    for (std::size_t k = 0; k < secciones.size(); ++k) {
        const std::string pk = " " + PK_a_Texto_(secciones[k].pk);
        EXPECT_EQ(s[2 + k], "\t\t\t" + S_FM0(static_cast<double>(k + 1), 0, 5) + "\t\t" + pk +
                                std::string(20 - pk.size(), ' ') + S_FM0(secciones[k].z, 3, 15));
    }
}

// The typical sections: one block per section with a grade polyline, the
// distance to the axis and the height of each of its vertices.
TEST_F(Listados_Obra, LasSeccionesTipoDicenLosVerticesDeSuRasante) {
    guion.prop_pedidas.clear();
    opciones(false);
    desde_el_menu("5516");
    ASSERT_FALSE(guion.prop_pedidas.empty());
    EXPECT_EQ(guion.prop_pedidas.back().titulo, "SECCIONES TIPO");
    const std::string t = documento("SECCIONES TIPO");
    for (std::size_t i = 0; i < tipos.size(); ++i) {
        const auto& r = Dibujos.D[static_cast<std::size_t>(tipos[i])];
        const auto b = desde(t, "\t\t\t\t\tSECCION TIPO Nº " + std::to_string(i + 1) + " de 2", 10);
        ASSERT_GE(b.size(), 6u);
        EXPECT_EQ(b[2], "\t\t\t\t\t" + r.Nombre);
        const auto& c = r.Cn.Cn[i == 0 ? 1 : 2];
        ASSERT_EQ(b.size(), std::min<std::size_t>(10, 6 + static_cast<std::size_t>(c.nVer)));
        for (std::int32_t j = 1; j <= c.nVer && 5 + j < 10; ++j) {
            const auto q = static_cast<std::size_t>(c.Ver[static_cast<std::size_t>(j)]);
            EXPECT_EQ(b[static_cast<std::size_t>(5 + j)], "\t" + S_FM0(j, 0, 15) + "\t\t\t" + S_FM0(r.Pt.X[q], 3, 8) +
                                                              "\t\t" + S_FM0(r.Pt.Y[q], 3, 8));
        }
    }
    EXPECT_NE(t.find("\t              1\t\t\t      -3.500\t\t       0.000"), std::string::npos) << t;
}

// The earthworks by average end areas over the sections by chainage: each
// line's areas, volumes and running totals, and the totals, as figured here.
TEST_F(Listados_Obra, LosVolumenesDeTierraSonLosDeLasAreasMedias) {
    opciones(false);
    desde_el_menu("5517");
    const std::string t = documento("Volúmenes de Tierra - Eje 1");
    const auto l = desde(t, "  P.K.           Distancia      Sup.Desm", 5);
    ASSERT_EQ(l.size(), 5u);
    auto r = [](double v, int d) { return S_Val(S_FM0(v, d)); };
    double tc = 0, tf = 0, pk0 = 0, c0 = 0, f0 = 0;
    const auto s = por_pk();
    for (std::size_t k = 0; k < s.size(); ++k) {
        const std::string& linea = l[2 + k];
        std::istringstream in(linea);
        std::vector<std::string> f;
        for (std::string x; in >> x;) f.push_back(x);
        ASSERT_EQ(f.size(), 8u) << linea;
        const double d = k == 0 ? 0 : s[k].pk - pk0;
        const double ac = r(s[k].desmonte, 2), af = r(s[k].terraplen, 2);
        const double vc = r((ac + c0) * d / 2, 3), vf = r((af + f0) * d / 2, 3);
        tc += vc;
        tf += vf;
        EXPECT_EQ(f[0], PK_a_Texto_(s[k].pk));
        const double esperado[] = {d, ac, af, vc, tc, vf, tf};
        for (int j = 0; j < 7; ++j) EXPECT_NEAR(S_Val(f[1 + j]), esperado[j], 1e-9) << linea << " field " << j;
        pk0 = s[k].pk, c0 = ac, f0 = af;
    }
    EXPECT_NE(t.find(" Desmonte   =" + S_FM0(tc, 3, 11) + " m3" + CRLF), std::string::npos) << t;
    EXPECT_NE(t.find(" Terraplén  =" + S_FM0(tf, 3, 11) + " m3" + CRLF), std::string::npos);
    EXPECT_NE(t.find(" Diferencia =" + S_FM0(std::fabs(tc - tf), 3, 11) + " m3" + CRLF), std::string::npos);
    // The axis length of the computed alignment, and the default slopes.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(t, m, std::regex("Longitud = ([0-9.]+)m Perfiles = 3\r\n")));
    EXPECT_NEAR(S_Val(m[1].str()), longitud_eje(), 0.0051);
    EXPECT_NE(t.find("Talud en Desmonte 1/2 y Talud en Terraplén 2/1"), std::string::npos);
}

// The materials: a section of the listing for each, its areas summed over
// the layers with and without the prefix (each polyline once), its volumes
// by average end areas; then the summary of the totals.
TEST_F(Listados_Obra, LosMaterialesSumanCadaCapaUnaVez) {
    opciones(false);
    desde_el_menu("5518");
    const std::string t = documento("Volúmenes Materiales - Eje 1");
    const auto s = por_pk();
    std::map<std::string, double> totales;
    for (const std::string nombre : {"ASFALTO", "ZAHORRA"}) {
        SCOPED_TRACE(nombre);
        const auto l = desde(t, "\t                                   MATERIAL - " + nombre + std::string(15, ' '), 7);
        ASSERT_EQ(l.size(), 7u);
        double total = 0, a0 = 0;
        for (std::size_t k = 0; k < s.size(); ++k) {
            const double a = nombre == "ASFALTO" ? s[k].asfalto + s[k].asfalto_sin_prefijo : s[k].zahorra;
            const double d = k == 0 ? 0 : s[k].pk - s[k - 1].pk;
            const double v = (a + a0) * d / 2;
            total += v;
            a0 = a;
            const auto f = por_tabs(l[4 + k]);
            ASSERT_EQ(f.size(), 7u) << l[4 + k];
            EXPECT_EQ(f[1], std::to_string(k + 1));
            EXPECT_EQ(vlm::Trim(f[2]), PK_a_Texto_(s[k].pk));
            const double esperado[] = {d, a, v, total};
            const double tolerancia[] = {0.00051, 0.0051, 0.00051, 0.00051};
            for (int j = 0; j < 4; ++j) EXPECT_NEAR(S_Val(f[3 + j]), esperado[j], tolerancia[j]) << l[4 + k];
        }
        totales[nombre] = total;
    }
    EXPECT_EQ(t.find("MATERIAL - DESMONTE"), std::string::npos);
    EXPECT_NE(t.find("          RESUMEN VOLÚMENES DE MATERIALES - EJE 1" + CRLF + "          ASFALTO    =" +
                     S_FM0(totales["ASFALTO"], 3, 11) + " m3" + CRLF + "          ZAHORRA    =" +
                     S_FM0(totales["ZAHORRA"], 3, 11) + " m3" + CRLF),
              std::string::npos)
        << t;
}

// The PDF of the plan alignment: upright A4, text, both tables on the
// first page with their headings, every line's figures as the document has them.
TEST_F(Listados_Obra, ElPdfDeLaAlineacionTieneLasDosTablas) {
    const std::string pdf = (carpeta.path() / "eje.pdf").string();
    guion.ficheros.push_back(pdf);
    opciones(true);
    desde_el_menu("5511");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(vlm::test::ejecuta({"qpdf", "--check", pdf}).estado, 0);
    const std::string info = salida_de({"pdfinfo", pdf});
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+1\\n"))) << info;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")));
    EXPECT_NEAR(S_Val(m[1].str()), 595.28, 0.6);  // A4 upright
    EXPECT_NEAR(S_Val(m[2].str()), 841.89, 0.6);
    const std::string texto = junto(salida_de({"pdftotext", "-layout", "-enc", "UTF-8", pdf, "-"}));
    for (const char* s : {"LISTADO DE ALINEACIONES EN PLANTA - EJE 1", "Vértice X Y Radio Tangente Desarrollo Ángulo",
                          "LISTADO DEL EJE 1 EN PLANTA DE OBRA (3 TRANSV.)", "P.K. X Y", "Página 1"})
        EXPECT_NE(texto.find(s), std::string::npos) << s << "\n" << texto;
    const auto doc = lineas(junto(documento("EJE 1 EN PLANTA DE OBRA")));
    std::size_t desde_aqui = 0;
    for (const std::string& l : doc) {
        const std::string b = l.empty() || l.front() != ' ' ? l : l.substr(1);
        if (b.find_first_of("0123456789") == std::string::npos) continue;
        const auto p = texto.find(b, desde_aqui);
        ASSERT_NE(p, std::string::npos) << b << "\n" << texto;
        desde_aqui = p + b.size();
    }
}

// The materials as a PDF: each material's section from a page of its own,
// and the summary on the last, every page under the listing's title.
TEST_F(Listados_Obra, ElPdfDeLosMaterialesDaUnaPaginaACadaMaterial) {
    const std::string pdf = (carpeta.path() / "materiales.pdf").string();
    guion.ficheros.push_back(pdf);
    opciones(true, false);
    const std::int32_t n = Dibujos.N;
    desde_el_menu("5518");
    EXPECT_EQ(Dibujos.N, n);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(vlm::test::ejecuta({"qpdf", "--check", pdf}).estado, 0);
    const char* esperadas[] = {"MATERIAL - ASFALTO", "MATERIAL - ZAHORRA", "RESUMEN VOLÚMENES DE MATERIALES - EJE 1"};
    for (int p = 1; p <= 3; ++p) {
        const std::string t = junto(salida_de({"pdftotext", "-layout", "-enc", "UTF-8", "-f", std::to_string(p), "-l", std::to_string(p), pdf, "-"}));
        EXPECT_NE(t.find("LISTADO DE VOLÚMENES MATERIALES - EJE 1"), std::string::npos) << p << "\n" << t;
        EXPECT_NE(t.find(esperadas[p - 1]), std::string::npos) << p << "\n" << t;
        for (int q = 0; q < 3; ++q)
            if (q != p - 1) { EXPECT_EQ(t.find(esperadas[q]), std::string::npos) << p << " " << esperadas[q]; }
    }
    EXPECT_TRUE(std::regex_search(salida_de({"pdfinfo", pdf}), std::regex("Pages:\\s+3\\n")));
}

// Printing every listing: the design listings go into the one document,
// with no dialog of their own and no document drawing.
TEST_F(Listados_Obra, ImprimirTodoLlevaLosListadosDeLaObraAlMismoPdf) {
    const std::int32_t n = Dibujos.N;
    const std::string pdf = (carpeta.path() / "todo.pdf").string();
    guion.ficheros.push_back(pdf);
    orden("5519");
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_EQ(Dibujos.N, n);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(vlm::test::ejecuta({"qpdf", "--check", pdf}).estado, 0);
    const std::string texto = junto(salida_de({"pdftotext", "-layout", "-enc", "UTF-8", pdf, "-"}));
    for (const char* s : {"LISTADO DE ALINEACIONES EN PLANTA - EJE 1", "LISTADO DE LAS ALINEACIONES DE LA RASANTE 1",
                          "LISTADO DE LAS SECCIONES TIPO", "Listado de Volúmenes de Tierra - Eje 1 (3)",
                          "LISTADO DE VOLÚMENES MATERIALES - EJE 1"})
        EXPECT_NE(texto.find(s), std::string::npos) << s << "\n" << texto;
    EXPECT_EQ(texto.find("No hay datos para este listado"), std::string::npos);
}

// A work without what a listing needs: the listing says what is missing and
// nothing is added to the project.
TEST_F(Listados_Obra, SinLosDatosQueNecesitaElListadoDiceQueFaltaYNoEscribeNada) {
    // No plan axis, no grade line, no materials (every closed polyline of
    // the typical sections on the reserved layer "Desmonte").
    for (std::int32_t i : {plano, rasante}) Dibujos.D[static_cast<std::size_t>(i)].CLASE = "BLOQUE";
    for (std::int32_t i : tipos)
        for (std::int32_t c = 1; c <= Dibujos.D[static_cast<std::size_t>(i)].Cn.NoPoli; ++c)
            Dibujos.D[static_cast<std::size_t>(i)].Cn.Cn[static_cast<std::size_t>(c)].Capa = 4;
    const std::int32_t n = Dibujos.N;
    struct Caso {
        const char* orden;
        const char* mensaje;
        bool opciones;
    };
    for (const Caso& c : {Caso{"5511", "No encuentro la alineacion del eje de planta", true},
                          Caso{"5512", "No encuentro la alineacion del Eje en Alzado", true},
                          Caso{"5518", "No hay Materiales definidos en las Secciones Tipo.", false}}) {
        SCOPED_TRACE(c.orden);
        guion.cajas.llamadas.clear();
        if (c.opciones) opciones(true);
        const auto pedidos = guion.ficheros_pedidos.size();
        desde_el_menu(c.orden);
        EXPECT_TRUE(mensaje_visto(c.mensaje));
        EXPECT_EQ(Dibujos.N, n);
        EXPECT_EQ(guion.ficheros_pedidos.size(), pedidos);
    }
    // No cross-section and no typical section.
    for (std::int32_t i : perfiles) Dibujos.D[static_cast<std::size_t>(i)].CLASE = "BLOQUE";
    for (std::int32_t i : tipos) Dibujos.D[static_cast<std::size_t>(i)].CLASE = "BLOQUE";
    for (const Caso& c : {Caso{"5517", "No hay dibujos de Perfiles Transversales", false},
                          Caso{"5516", "No hay dibujos de Secciones", false}}) {
        SCOPED_TRACE(c.orden);
        guion.cajas.llamadas.clear();
        const auto pedidas = guion.prop_pedidas.size();
        desde_el_menu(c.orden);
        EXPECT_TRUE(mensaje_visto(c.mensaje));
        EXPECT_EQ(guion.prop_pedidas.size(), pedidas);
        EXPECT_EQ(Dibujos.N, n);
    }
}

}  // namespace
