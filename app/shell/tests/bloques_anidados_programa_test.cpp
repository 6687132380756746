// Blocks inside blocks read from a DXF made by ezdxf (plain, scaled, turned
// and mirrored inner inserts, two and three deep) through the file menu's
// row, then sent out by the plan and 3D DXF exports and the CAD export, each
// through its real windows: every segment ezdxf's own explosion of the input
// gives is in the block drawings the import makes and in every file, at its
// height, read back and exploded by ezdxf; the plan's redraw inks them.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/exchange/cad/f_acad.h"
#include "common/registro.h"
#include "libs/Vlm4_Dxf_I/F_Dxf.h"
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"
#include "libs/Vlm4_Dxf_e/tests/lee_dxf.h"
#include "programa_comun.h"
#include "vlm_test/programa.h"

namespace {

std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

using Segmento = std::array<double, 6>;
// A TEXT or ATTRIB: its insertion point and its text.
struct Texto {
    double x = 0, y = 0, z = 0;
    std::string texto;
};

// The CAD bridge turns a block insert with pi taken as 3.141592: a quarter
// turn comes out short by (pi / 2)(1 - 3.141592 / pi) = 3.3e-7 rad, which
// moves a point 71 m from the insertion point (the farthest of these
// blocks) by 2.3e-5 m.
constexpr double kGiroCad = 3e-5;

// ezdxf's explosion as the script prints it: the model space's segments, and
// each block's by name.
struct Explosion {
    std::vector<Segmento> modelo;
    std::vector<bool> girados;  // of a model space insert turned in the plan
    std::map<std::string, std::vector<Segmento>> bloques;
    std::vector<Texto> textos;  // the model space's
    std::vector<std::array<double, 4>> curvas;  // the model space's circles and arcs: centre, radius
    std::vector<std::array<double, 3>> puntos;  // the model space's points
    int auditoria = -1;
    std::string salida;
};

Explosion explosion(const std::string& modo, const std::string& ruta) {
    Explosion e;
    const auto r = vlm::test::ejecuta({"/usr/bin/python3", VLM_BLOQUES_ANIDADOS, modo, ruta});
    e.salida = r.salida;
    EXPECT_EQ(r.estado, 0) << r.salida;
    std::istringstream in(r.salida);
    std::string l;
    std::vector<Segmento>* a = &e.modelo;
    while (std::getline(in, l)) {
        if (l.rfind("BLOQUE ", 0) == 0) {
            a = &e.bloques[l.substr(7)];
            continue;
        }
        if (l.rfind("AUDITORIA ", 0) == 0) {
            e.auditoria = std::stoi(l.substr(10));
            continue;
        }
        if (l.rfind("CURVA ", 0) == 0 || l.rfind("PUNTO ", 0) == 0) {
            const auto t = vlm::test::trozos(l, ' ');
            if (a != &e.modelo) continue;
            if (t[0] == "CURVA" && t.size() == 5)
                e.curvas.push_back({vlm::test::numero(t[1]), vlm::test::numero(t[2]), vlm::test::numero(t[3]),
                                    vlm::test::numero(t[4])});
            if (t[0] == "PUNTO" && t.size() == 4)
                e.puntos.push_back({vlm::test::numero(t[1]), vlm::test::numero(t[2]), vlm::test::numero(t[3])});
            continue;
        }
        if (l.rfind("TEXTO ", 0) == 0) {
            const auto t = vlm::test::trozos(l, ' ');
            if (a != &e.modelo || t.size() < 5) continue;
            Texto x{vlm::test::numero(t[1]), vlm::test::numero(t[2]), vlm::test::numero(t[3]), t[4]};
            for (std::size_t k = 5; k < t.size(); ++k) x.texto += " " + t[k];
            e.textos.push_back(std::move(x));
            continue;
        }
        const bool girado = l.rfind("GIRO ", 0) == 0;
        if (girado) l = l.substr(5);
        const auto t = vlm::test::trozos(l, ' ');
        if (t.size() != 6) continue;  // ezdxf's warnings
        if (a == &e.modelo) e.girados.push_back(girado);
        Segmento s;
        for (std::size_t k = 0; k < 6; ++k) s[k] = vlm::test::numero(t[k]);
        a->push_back(s);
    }
    return e;
}

// Both lists hold the same segments, each end within 1e-6 m (either way
// round), or within `giro` for those `girados` marks; plano: the heights of
// `esperados` are taken as 0, as a plan file has them.
void mismos_segmentos(std::vector<Segmento> esperados, std::vector<Segmento> hechos, bool plano, const std::string& que,
                      const std::vector<bool>& girados = {}, double giro = 1e-6) {
    if (plano)
        for (auto& s : esperados) s[2] = s[5] = 0;
    const auto cerca = [](const Segmento& a, const Segmento& b, double t) {
        bool igual = true, vuelta = true;
        for (std::size_t k = 0; k < 6; ++k) {
            igual = igual && std::fabs(a[k] - b[k]) <= t;
            vuelta = vuelta && std::fabs(a[k] - b[(k + 3) % 6]) <= t;
        }
        return igual || vuelta;
    };
    std::vector<Segmento> faltan;
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        const Segmento& s = esperados[i];
        const double t = i < girados.size() && girados[i] ? giro : 1e-6;
        auto it = std::find_if(hechos.begin(), hechos.end(), [&](const Segmento& h) { return cerca(s, h, t); });
        if (it == hechos.end()) faltan.push_back(s);
        else hechos.erase(it);
    }
    std::ostringstream m;
    m.imbue(std::locale::classic());
    for (const auto& s : faltan) m << "\n  missing " << s[0] << " " << s[1] << " " << s[2] << " - " << s[3] << " " << s[4] << " " << s[5];
    for (const auto& s : hechos) m << "\n  extra " << s[0] << " " << s[1] << " " << s[2] << " - " << s[3] << " " << s[4] << " " << s[5];
    EXPECT_TRUE(faltan.empty() && hechos.empty()) << que << ": " << faltan.size() << " of " << esperados.size()
                                                  << " missing, " << hechos.size() << " extra" << m.str();
}

// A drawing's polylines as segments, less the base point (its point 0).
std::vector<Segmento> segmentos_de(const u_Velmora1& r) {
    const auto e = r.Entidades();
    const double bx = e.Pt.X[0], by = e.Pt.Y[0], bz = e.Pt.z[0];
    std::vector<Segmento> v;
    for (std::int32_t i = 1; i <= e.Cn.NoPoli; ++i) {
        const auto& c = e.Cn.Cn[z(i)];
        for (std::int32_t k = 1; k < c.nVer; ++k) {
            const auto a = z(c.Ver[z(k)]), b = z(c.Ver[z(k + 1)]);
            v.push_back({e.Pt.X[a] - bx, e.Pt.Y[a] - by, e.Pt.z[a] - bz, e.Pt.X[b] - bx, e.Pt.Y[b] - by, e.Pt.z[b] - bz});
        }
    }
    return v;
}

// A DXF the script writes (modo), read in by 1311 and sent out again by
// 1411, 1412 and 7201, each through its real window.
struct Dxf_Con_Bloques : Programa_Fixture {
    Explosion entrada;
    std::string dxf;
    std::int32_t planta = 0;

    void importa(const char* modo, const char* nombre, std::size_t bloques) {
        dxf = (carpeta.path() / nombre).string();
        entrada = explosion(modo, dxf);
        ASSERT_EQ(entrada.auditoria, 0) << entrada.salida;
        ASSERT_EQ(entrada.bloques.size(), bloques) << entrada.salida;
        // The file menu's row, the name typed into the file dialog, the
        // layer window accepted.
        const std::int32_t antes = Dibujos.N;
        guion.cajas.llamadas.clear();
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(vlm::platform::resp::No);  // keep the shared ends
        en_el_dialogo_de_ficheros(dxf, [] {
            vlm::test::responde<F_Dxf>([](F_Dxf& f) { vlm::test::clic(f.cmdAceptar, Qt::LeftButton); },
                                       [] { Programa_Fixture::orden("1311"); });
        });
        ASSERT_EQ(Dibujos.N, antes + 1 + static_cast<std::int32_t>(bloques));
        planta = antes + 1;
        ASSERT_EQ(Dibujos.a, planta);
    }
    // 1411 or 1412 with the blocks (and the texts), read back by ezdxf.
    // tres_d: the window's 2D (0) or 3D (1) choice, or as it opens (-1);
    // puntos: the drawing's points too.
    Explosion exporta_dxf(const char* orden, bool textos = false, int tres_d = -1, bool puntos = false) {
        const std::string ruta =
            (carpeta.path() / (std::string("salida ") + orden + (tres_d >= 0 ? " " + std::to_string(tres_d) : "") + ".dxf"))
                .string();
        bool visto = false;
        vlm::test::responde<f_Dxf_e>(
            [&](f_Dxf_e& f) {
                visto = true;
                ASSERT_TRUE(f.ChkBloques->isEnabled());
                f.ChkBloques->setChecked(true);
                f.chkPtos->setChecked(puntos);
                f.chkPoli->setChecked(true);
                if (textos) f.chkText->setChecked(true);
                if (tres_d >= 0) f.Op3D[tres_d]->setChecked(true);
                f.cmdDatosaceptar->click();
            },
            [&] { en_el_dialogo_de_ficheros(ruta, [&] { Programa_Fixture::orden(orden); }); });
        EXPECT_TRUE(visto);
        EXPECT_TRUE(std::filesystem::exists(ruta));
        Explosion salida = explosion("lee", ruta);
        EXPECT_EQ(salida.auditoria, 0) << salida.salida;
        return salida;
    }
    // 7201 in 3D at the heights' own scale, read back by ezdxf.
    Explosion exporta_cad(bool textos = false, bool puntos = false) {
        R_Grabar_un_dato_en_Win("Velmora", "Pegar en Autocad", "Programa DXF", std::string_view("velmora-sin-programa-dxf"));
        const std::string ruta = (carpeta.path() / "al cad.dxf").string();
        bool visto = false;
        vlm::test::responde<f_Acad>(
            [&](f_Acad& f) {
                visto = true;
                f.chkPtos->setChecked(puntos);
                f.chkPoli->setChecked(true);
                ASSERT_TRUE(f.chkBlo->isEnabled());
                f.chkBlo->setChecked(true);
                if (textos) f.chkText->setChecked(true);
                f.Op3D[1]->setChecked(true);
                f.Combo1->setCurrentIndex(f.Combo1->findText(" x 1"));
                f.chkAbrir->setChecked(false);
                f.cmdDatosaceptar->click();
            },
            [&] { en_el_dialogo_de_ficheros(ruta, [&] { Programa_Fixture::orden("7201"); }); });
        EXPECT_TRUE(visto);
        EXPECT_TRUE(std::filesystem::exists(ruta));
        Explosion salida = explosion("lee", ruta);
        EXPECT_EQ(salida.auditoria, 0) << salida.salida;
        return salida;
    }
};

struct Bloques_Anidados : Dxf_Con_Bloques {
    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        importa("escribe", "bloques anidados.dxf", 5);
    }
};

// The import keeps every entity of every block, its inner inserts' ones
// included, with nothing left unplaced to tell.
TEST_F(Bloques_Anidados, CadaBloqueLlegaConLasEntidadesDeSusInserciones) {
    EXPECT_FALSE(mensaje_visto("no se han podido colocar"));
    std::map<std::string, std::int32_t> hay;
    for (std::int32_t i = planta + 1; i <= Dibujos.N; ++i) {
        const auto& r = Dibujos.D[z(i)];
        EXPECT_EQ(r.CLASE, "BLOQUE");
        hay[r.Nombre] = i;
        // No code of another block inside a block: the writers take a block
        // drawing as its entities.
        const auto e = r.Entidades();
        for (std::int32_t k = 1; k <= e.Pt.nPtos; ++k)
            EXPECT_NE(e.Pt.Codigo[z(k)].rfind("**", 0), 0u) << r.Nombre << " " << e.Pt.Codigo[z(k)];
    }
    for (const auto& [nombre, segmentos] : entrada.bloques) {
        ASSERT_TRUE(hay.count(nombre)) << nombre;
        mismos_segmentos(segmentos, segmentos_de(Dibujos.D[z(hay[nombre])]), false, "block drawing " + nombre);
    }
    // The plan's redraw, zoomed to its extents by F2: ink at the middle of
    // every segment of ezdxf's explosion that is not seen end on, none where
    // nothing lies.
    QTest::keyClick(w.get(), Qt::Key_F2);
    pinta();
    const QImage v = imagen();
    ASSERT_FALSE(v.isNull());
    const QColor fondo = v.pixelColor(vlm::Pantalla_X(300), vlm::Pantalla_Y(250));
    const auto tinta = [&](double x, double y) {
        const int px = vlm::Pantalla_X(x), py = vlm::Pantalla_Y(y);
        EXPECT_TRUE(v.rect().contains(px, py)) << x << " " << y;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (v.rect().contains(px + dx, py + dy) && v.pixelColor(px + dx, py + dy) != fondo) return true;
        return false;
    };
    int vistos = 0;
    for (const auto& s : entrada.modelo) {
        if (std::hypot(s[3] - s[0], s[4] - s[1]) < 1e-9) continue;
        EXPECT_TRUE(tinta((s[0] + s[3]) / 2, (s[1] + s[4]) / 2)) << s[0] << " " << s[1] << " - " << s[3] << " " << s[4];
        ++vistos;
    }
    EXPECT_GT(vistos, 20);
    EXPECT_FALSE(tinta(300, 250));
}

// 1411 and 1412: the blocks defined and inserted, read back by ezdxf and
// exploded: the input's segments, flat in the plan file and at their heights
// in the 3D one.
TEST_F(Bloques_Anidados, LasExportacionesDxfLlevanCadaEntidadDeLosBloques) {
    for (const char* orden : {"1411", "1412"}) {
        SCOPED_TRACE(orden);
        const bool tres_d = std::string(orden) == "1412";
        const Explosion salida = exporta_dxf(orden);
        mismos_segmentos(entrada.modelo, salida.modelo, !tres_d, std::string("export ") + orden);
    }
}

// 7201: the same through the CAD bridge's window, in 3D at the heights' own
// scale.
TEST_F(Bloques_Anidados, ElCadRecibeCadaEntidadDeLosBloques) {
    const Explosion salida = exporta_cad();
    mismos_segmentos(entrada.modelo, salida.modelo, false, "export 7201", entrada.girados, kGiroCad);
}

// Blocks whose base points lie off height 0 (and off the plan's origin),
// inserted plain, scaled by 2, inside a block based at height 1, and below
// height 0 turned and mirrored, and an insert with an attribute inside a
// block inserted twice, once turned: every file keeps each line at
// the height ezdxf's explosion of the input gives it, and the attribute's
// text where ezdxf puts it (as a text where the writer has no attributes).
struct Bloques_Con_Base : Dxf_Con_Bloques {
    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        importa("bases", "bases.dxf", 5);
    }
    // Each text of `esperados` is in `hechos`, at its place within 1e-6 m;
    // plano: its height taken as 0; within `giro` where the CAD bridge turns.
    static void mismos_textos(const std::vector<Texto>& esperados, const std::vector<Texto>& hechos, bool plano,
                              const std::string& que, double giro = 1e-6) {
        ASSERT_FALSE(esperados.empty());
        for (const Texto& t : esperados) {
            const double z = plano ? 0 : t.z;
            const bool hay = std::any_of(hechos.begin(), hechos.end(), [&](const Texto& h) {
                return h.texto == t.texto && std::fabs(h.x - t.x) <= giro && std::fabs(h.y - t.y) <= giro &&
                       std::fabs(h.z - z) <= giro;
            });
            std::ostringstream m;
            m.imbue(std::locale::classic());
            m << que << ": no \"" << t.texto << "\" at " << t.x << " " << t.y << " " << z;
            for (const Texto& h : hechos) m << "\n  " << h.x << " " << h.y << " " << h.z << " " << h.texto;
            EXPECT_TRUE(hay) << m.str();
        }
    }
};

TEST_F(Bloques_Con_Base, CadaExportacionDejaLasAlturasYLosAtributosComoEnElFichero) {
    ASSERT_EQ(entrada.textos.size(), 2u) << entrada.salida;
    for (const char* orden : {"1411", "1412"}) {
        SCOPED_TRACE(orden);
        const bool tres_d = std::string(orden) == "1412";
        const Explosion salida = exporta_dxf(orden, true);
        mismos_segmentos(entrada.modelo, salida.modelo, !tres_d, std::string("export ") + orden);
        mismos_textos(entrada.textos, salida.textos, !tres_d, std::string("export ") + orden);
    }
    const Explosion salida = exporta_cad(true);
    mismos_segmentos(entrada.modelo, salida.modelo, false, "export 7201", entrada.girados, kGiroCad);
    mismos_textos(entrada.textos, salida.textos, false, "export 7201", kGiroCad);
}

// Circles and arcs off height 0, one through an insert that scales its
// heights alone by -1.5, and a unit block (a line, a circle and a point on
// 0.000001) inserted at a scale of 1000, read in by 1311: every
// file keeps the circles and arcs at their heights when it is 3D (a plan
// file at 0), the block's line and circle where ezdxf's explosion of the
// input puts them, within 1e-6 m, not rounded in the block before the
// scale; the exports that write the drawing's points write the block's
// point too.
struct Curvas_Y_Unidades : Dxf_Con_Bloques {
    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        importa("curvas", "curvas.dxf", 2);
    }
    // puntos: the block's point is in the file (the drawing's points were written).
    static void mismas(const Explosion& esperada, const Explosion& hecha, bool plano, const std::string& que,
                       bool puntos) {
        mismos_segmentos(esperada.modelo, hecha.modelo, plano, que);
        const auto busca = [&](const auto& lista, const auto& x, std::size_t n) {
            return std::any_of(lista.begin(), lista.end(), [&](const auto& h) {
                for (std::size_t k = 0; k < n; ++k)
                    if (std::fabs(h[k] - ((plano && k == 2) ? 0.0 : x[k])) > 1e-6) return false;
                return true;
            });
        };
        ASSERT_EQ(esperada.curvas.size(), 4u) << esperada.salida;
        EXPECT_EQ(hecha.curvas.size(), esperada.curvas.size()) << que << hecha.salida;
        for (const auto& c : esperada.curvas)
            EXPECT_TRUE(busca(hecha.curvas, c, 4)) << que << ": no circle or arc at " << c[0] << " " << c[1] << " "
                                                   << (plano ? 0.0 : c[2]) << " r " << c[3] << "\n" << hecha.salida;
        ASSERT_EQ(esperada.puntos.size(), 1u) << esperada.salida;
        if (!puntos) return;
        for (const auto& p : esperada.puntos)
            EXPECT_TRUE(busca(hecha.puntos, p, 3)) << que << ": no point at " << p[0] << " " << p[1] << " "
                                                   << (plano ? 0.0 : p[2]) << "\n" << hecha.salida;
    }
};

TEST_F(Curvas_Y_Unidades, CadaExportacionDejaCurvasYBloquesDondeElFicheroLosTenia) {
    for (const auto& [orden, tres_d] : {std::pair{"1411", 0}, std::pair{"1411", 1}, std::pair{"1412", 1}}) {
        const std::string que = std::string("export ") + orden + (tres_d ? " 3D" : " 2D");
        SCOPED_TRACE(que);
        mismas(entrada, exporta_dxf(orden, false, tres_d, true), tres_d == 0, que, true);
    }
    mismas(entrada, exporta_cad(false, true), false, "export 7201", true);
}

// An insert that cannot be placed (its block holds itself, or the file
// lacks its block, inside a block or in the model space) is named in the
// import's notice.
using Bloques_Sin_Colocar = Programa_Fixture;
TEST_F(Bloques_Sin_Colocar, LaInsercionInteriorQueNoSeColocaSeNombraEnElAviso) {
    const std::string dxf = (carpeta.path() / "sin colocar.dxf").string();
    const auto r = vlm::test::ejecuta({"/usr/bin/python3", VLM_BLOQUES_ANIDADOS, "sin_colocar", dxf});
    ASSERT_EQ(r.estado, 0) << r.salida;
    const std::int32_t antes = Dibujos.N;
    guion.cajas.llamadas.clear();
    guion.cajas.respuestas.clear();
    en_el_dialogo_de_ficheros(dxf, [] {
        vlm::test::responde<F_Dxf>([](F_Dxf& f) { vlm::test::clic(f.cmdAceptar, Qt::LeftButton); },
                                   [] { Programa_Fixture::orden("1311"); });
    });
    ASSERT_EQ(Dibujos.N, antes + 3);
    EXPECT_TRUE(mensaje_visto("inserciones del bloque BUCLE que no se han podido colocar"));
    EXPECT_TRUE(mensaje_visto("inserciones del bloque NOHAY que no se han podido colocar: 1"));
    // So are the model space inserts of a block the file lacks, counted.
    EXPECT_TRUE(mensaje_visto("inserciones del bloque PERDIDO que no se han podido colocar: 2"));
}

}  // namespace
