// The layers panel: current layer, on/off switches, isolating a layer and
// deleting the layers that are off.
#include <map>
#include <random>
#include <set>

#include "app/core/entities/capas.h"
#include "app/core/entities/capas_panel.h"
#include "app/core/entities/tests/fixture_creacion.h"
#include "app/core/model/capas.h"

namespace vlm::test_creacion {
namespace {

using namespace vlm::test_modelo;
using PanelCapas = Entidad;

// The panel as the layer list shows it: rows rewritten and selected.
struct Panel : Vista_Capas {
    std::int32_t elegida = 0;
    std::map<std::int32_t, std::pair<std::int32_t, bool>> filas;
    std::vector<std::int32_t> elegidas;
    std::string principal;
    std::int32_t color_texto = -1;
    void Limpia() override { filas.clear(); }
    void Añade(const Item_Capa& i) override { filas[i.indice] = {i.icono, i.marcada}; }
    void Capa_Principal(const std::string& n, std::int32_t c, std::int32_t) override {
        principal = n;
        color_texto = c;
    }
    void Fila(std::int32_t i, std::int32_t icono, bool marcada, bool elegir) override {
        filas[i] = {icono, marcada};
        if (elegir) elegidas.push_back(i);
    }
    std::int32_t Fila_Elegida() const override { return elegida; }
    void Color_Capa_Principal(std::int32_t c) override { color_texto = c; }
};

struct Redibujos {
    int todo = 0, puntos = 0;
    Redibujos() {
        servicio_vista().Dibuja_Entidades = [this] { ++todo; };
        servicio_vista().Dibuja_Puntos_1 = [this](platform::Superficie*, std::int16_t) { ++puntos; };
    }
};

// Five layers: each layer k holds points, one polyline of two of its points
// and a text; polyline 3 also uses a point of layer 1.
void cinco_capas() {
    auto& d = Dibujo_Actual;
    pon_capas(d.Cp, 5);
    for (int i = 1; i <= 5; ++i) d.Cp.Capas[i].activa = VTrue;
    pon_puntos(d.Pt, 15);
    for (int k = 1; k <= 15; ++k) d.Pt.CapaP[k] = static_cast<std::int16_t>((k - 1) / 3 + 1);
    std::vector<udt_Conexion> ps;
    for (int c = 1; c <= 5; ++c) ps.push_back(polilinea({3 * c - 2, 3 * c - 1}, 0, c));
    ps[2].Ver.ReDimPreserve(3);
    ps[2].Ver[3] = 1;
    ps[2].nVer = 3;
    pon_polis(d.Cn, ps);
    pon_textos(d.TeX, {"t1", "t2", "t3", "t4", "t5"});
    for (int c = 1; c <= 5; ++c) d.TeX.TeX[c].CAP = static_cast<std::int16_t>(c);
    d.Capa_Actual = 1;
}

TEST_F(PanelCapas, AislarLaCapa3De5) {
    cinco_capas();
    Redibujos r;
    Capas_Elimina_Aislar(3);
    EXPECT_TRUE(informes.empty()) << informes[0];
    auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Cp.nocap, 1);
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "L3");
    ASSERT_EQ(d.Cn.NoPoli, 1);
    EXPECT_EQ(d.Cn.Cn[1].Capa, 1);
    // Its vertices P7, P8 and P1 (moved from layer 1), and the layer's own P9.
    ASSERT_EQ(d.Pt.nPtos, 4);
    std::set<std::string> nombres;
    for (int k = 1; k <= 4; ++k) {
        nombres.insert(d.Pt.Nmb[k]);
        EXPECT_EQ(d.Pt.CapaP[k], 1);
    }
    EXPECT_EQ(nombres, (std::set<std::string>{"P1", "P7", "P8", "P9"}));
    for (int v = 1; v <= 3; ++v) EXPECT_EQ(d.Pt.Nmb[d.Cn.Cn[1].Ver[v]], std::string("P") + "781"[v - 1]);
    ASSERT_EQ(d.TeX.NoTex, 1);
    EXPECT_EQ(d.TeX.TeX[1].Text, "t3");
    EXPECT_EQ(d.TeX.TeX[1].CAP, 1);
    EXPECT_EQ(d.Capa_Actual, 1);
    EXPECT_EQ(r.todo, 1);
}

TEST_F(PanelCapas, EliminarDesactivadas) {
    cinco_capas();
    auto& d = Dibujo_Actual;
    d.Cp.Capas[2].activa = VFalse;
    d.Cp.Capas[4].activa = VFalse;
    d.Capa_Actual = 5;
    Capas_Elimina_Desactivadas();
    ASSERT_EQ(d.Cp.nocap, 3);
    EXPECT_EQ(d.Cp.Capas[3].Nombre, "L5");
    EXPECT_EQ(d.Capa_Actual, 3);
    ASSERT_EQ(d.TeX.NoTex, 3);
    EXPECT_EQ(d.TeX.TeX[3].CAP, 3);
    // Every layer off: all go, and the refill offers "Puntos" alone.
    for (int i = 1; i <= 3; ++i) d.Cp.Capas[i].activa = VFalse;
    Capas_Elimina_Desactivadas();
    ASSERT_EQ(d.Cp.nocap, 1);
    EXPECT_EQ(d.Cp.Capas[1].Nombre, "Puntos");
    EXPECT_EQ(d.Cn.NoPoli, 0);
    EXPECT_EQ(d.TeX.NoTex, 0);
    EXPECT_EQ(d.Pt.nPtos, 0);
    EXPECT_TRUE(informes.empty());
}

// The one-pass deletion agrees with deleting the layers one by one from the
// highest down, on random drawings whose layer 1 stays.
TEST_F(PanelCapas, UnaPasadaComoCapaEliminaUnaAUna) {
    std::mt19937 g(7);
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        auto& d = Dibujo_Actual;
        const int nc = 2 + static_cast<int>(g() % 6), np = 5 + static_cast<int>(g() % 30);
        pon_capas(d.Cp, nc);
        pon_puntos(d.Pt, np);
        for (int k = 1; k <= np; ++k) d.Pt.CapaP[k] = static_cast<std::int16_t>(1 + g() % nc);
        std::vector<udt_Conexion> ps;
        for (int i = 0, n = static_cast<int>(g() % 8); i < n; ++i)
            ps.push_back(polilinea({1 + static_cast<int>(g() % np), 1 + static_cast<int>(g() % np)}, 0,
                                   1 + static_cast<int>(g() % nc)));
        pon_polis(d.Cn, ps);
        // A model of two to four triangles (a model needs NoTri of 1 or more).
        std::vector<std::array<std::int32_t, 3>> ts;
        for (int i = 0, n = 2 + static_cast<int>(g() % 3); i < n; ++i)
            ts.push_back({1 + static_cast<int>(g() % np), 1 + static_cast<int>(g() % np), 1 + static_cast<int>(g() % np)});
        pon_triangulos(d.Tr, ts);
        pon_textos(d.TeX, {"a", "b", "c", "d"});
        for (int i = 1; i <= 4; ++i) d.TeX.TeX[i].CAP = static_cast<std::int16_t>(1 + g() % nc);
        std::vector<char> quita(static_cast<std::size_t>(nc) + 1, 0);
        for (int i = 2; i <= nc; ++i) quita[static_cast<std::size_t>(i)] = g() % 2;
        const t_Dibujo_Actual antes = d;
        for (int i = nc; i >= 1; --i)
            if (quita[static_cast<std::size_t>(i)]) Capa_Elimina(i);
        const t_Dibujo_Actual referencia = d;
        d = antes;
        Capas_Elimina_Varias(quita);
        SCOPED_TRACE(vuelta);
        EXPECT_EQ(d.Pt, referencia.Pt);
        // Polylines 1..NoPoli (the array may keep spare elements past them).
        ASSERT_EQ(d.Cn.NoPoli, referencia.Cn.NoPoli);
        for (int i = 1; i <= d.Cn.NoPoli; ++i) EXPECT_EQ(d.Cn.Cn[i], referencia.Cn.Cn[i]);
        EXPECT_EQ(d.Tr, referencia.Tr);
        EXPECT_EQ(d.TeX, referencia.TeX);
        EXPECT_EQ(d.Cp.nocap, referencia.Cp.nocap);
        for (int i = 1; i <= d.Cp.nocap; ++i) EXPECT_EQ(d.Cp.Capas[i], referencia.Cp.Capas[i]);
    }
    EXPECT_TRUE(informes.empty());
}

TEST_F(PanelCapas, DesactivarLaPrincipalPregunta) {
    cinco_capas();
    Panel p;
    servicio_ventana().capas = &p;
    Redibujos r;
    auto& d = Dibujo_Actual;
    bool b = false;
    CAPAS_ACTUALIZA(b);
    guion.cajas.respuestas = {vlm::platform::resp::No, vlm::platform::resp::Cancel, vlm::platform::resp::Yes};
    Capa_activa_descativa(1);
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "¿Quieres desactivar la capa principal <L1> ");
    EXPECT_EQ(guion.cajas.llamadas.back().title, "Capa Principal:");
    EXPECT_TRUE(es_cierto(d.Cp.Capas[1].activa));
    EXPECT_EQ(p.filas[1], (std::pair<std::int32_t, bool>{34, true}));
    EXPECT_EQ(p.elegidas.back(), 1);
    Capa_activa_descativa(1);
    EXPECT_TRUE(es_cierto(d.Cp.Capas[1].activa));
    Capa_activa_descativa(1);
    EXPECT_FALSE(es_cierto(d.Cp.Capas[1].activa));
    EXPECT_EQ(p.filas[1], (std::pair<std::int32_t, bool>{33, false}));
    EXPECT_EQ(p.color_texto, 255);
    // Another layer goes off without a question, and back on.
    const auto preguntas = guion.cajas.llamadas.size();
    Capa_activa_descativa(2);
    EXPECT_EQ(p.filas[2], (std::pair<std::int32_t, bool>{30, false}));
    Capa_activa_descativa(2);
    EXPECT_EQ(p.filas[2], (std::pair<std::int32_t, bool>{31, true}));
    EXPECT_EQ(guion.cajas.llamadas.size(), preguntas);
    // The keyboard road asks its own question.
    Capa_Cambia_activa(1);  // off -> on, no question
    guion.cajas.respuestas = {vlm::platform::resp::Yes};
    Capa_Cambia_activa(1);
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Atención quieres desactivar la capa principal\r\n<L1> ");
    EXPECT_FALSE(es_cierto(d.Cp.Capas[1].activa));
    Capa_activa_descativa(0);
    Capa_activa_descativa(6);
    EXPECT_TRUE(informes.empty());
    servicio_ventana().capas = nullptr;
}

TEST_F(PanelCapas, RedibujoSegunLoQueTieneLaCapa) {
    auto& d = Dibujo_Actual;
    pon_capas(d.Cp, 2);
    for (int i = 1; i <= 2; ++i) d.Cp.Capas[i].activa = VTrue;
    pon_puntos(d.Pt, 9);
    for (int k = 1; k <= 9; ++k) d.Pt.CapaP[k] = k <= 4 ? 2 : 1;  // layer 2: 4 of 9 points, only points
    d.Capa_Actual = 1;
    bool b = false;
    CAPAS_ACTUALIZA(b);
    Redibujos r;
    Capa_activa_descativa(2);  // off, more than a third: full redraw
    EXPECT_EQ(r.todo, 1);
    EXPECT_EQ(r.puntos, 0);
    Capa_activa_descativa(2);  // on: its points alone
    EXPECT_EQ(r.todo, 1);
    EXPECT_EQ(r.puntos, 1);
}

TEST_F(PanelCapas, ListaActualizaCambiaLaPrincipal) {
    cinco_capas();
    Panel p;
    servicio_ventana().capas = &p;
    auto& d = Dibujo_Actual;
    d.Cp.Capas[4].activa = VFalse;
    Panel_Capas = {};
    p.elegida = 4;
    Capas_Lista_Actualiza();
    EXPECT_EQ(d.Capa_Actual, 4);
    EXPECT_TRUE(es_cierto(d.Cp.Capas[4].activa));
    EXPECT_EQ(p.principal, "L4");
    EXPECT_EQ(p.filas[4], (std::pair<std::int32_t, bool>{34, true}));
    EXPECT_EQ(p.filas[1], (std::pair<std::int32_t, bool>{31, true}));
    // The same layer again: label rewritten, rows left alone.
    p.filas.clear();
    p.principal.clear();
    Capas_Lista_Actualiza();
    EXPECT_EQ(p.principal, "L4");
    EXPECT_TRUE(p.filas.empty());
    // While clicks are ignored it does nothing.
    Panel_Capas.Capas_Ignora_Clic = true;
    p.elegida = 2;
    Capas_Lista_Actualiza();
    EXPECT_EQ(d.Capa_Actual, 4);
    Panel_Capas = {};
    servicio_ventana().capas = nullptr;
}

}  // namespace
}  // namespace vlm::test_creacion
