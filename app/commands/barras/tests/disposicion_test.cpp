// The bar layouts on a recording button array whose widths are known, then
// the menu-group bar on real IcoN buttons at three window widths.
#include <gtest/gtest.h>

#include <map>

#include "app/commands/barras/barra_grupos.h"
#include "app/commands/barras/barras_usuario.h"
#include "app/commands/barras/estilos_iconos.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos_guion.h"

using namespace vlm::barras;

namespace {
// Kinds take the sizes the icon button gives them: plain 360, separators 60
// (vertical line) or 1000 x 120, captioned ones 460 + 100 per character,
// large ones 780 or more.
class Botones_Prueba : public Botones {
public:
    struct B {
        std::int16_t tipo = 0;
        int left = 0, rur = 0, width = 360, height = 360;
        bool visible = false;
        std::string numero, info, texto;
    };
    std::vector<B> b{B{}};
    int creados = 0;

    int Ultimo() const override { return static_cast<int>(b.size()) - 1; }
    void Crea(int i) override {
        while (Ultimo() < i) {
            b.push_back(b[0]);
            b.back().visible = false;
            ++creados;
        }
    }
    void Destruye() override { b.resize(1); }
    void Prop(int i, std::int16_t tipo, const std::string& info, const std::string& texto, bool,
              const std::string&) override {
        B& x = b.at(static_cast<std::size_t>(i));
        x.tipo = tipo == 50 ? 0 : tipo;
        x.info = info;
        x.texto = texto;
        const int n = static_cast<int>(texto.size());
        switch (tipo) {
        case 5: x.width = 60; x.height = 2160; break;
        case 6: x.width = 1000; x.height = 120; break;
        case 8: x.width = 100 * static_cast<int>(info.size()) + 200; x.height = 200; break;
        case 15: x.width = std::max(780, 100 * n); x.height = 1080; break;
        case 16: case 71: x.width = 460 + 100 * n; x.height = 360; break;
        default: x.width = 360; x.height = 360; break;
        }
    }
    std::int16_t Tipo(int i) const override { return b.at(static_cast<std::size_t>(i)).tipo; }
    int Left(int i) const override { return b.at(static_cast<std::size_t>(i)).left; }
    int Rur(int i) const override { return b.at(static_cast<std::size_t>(i)).rur; }
    int Width(int i) const override { return b.at(static_cast<std::size_t>(i)).width; }
    int Height(int i) const override { return b.at(static_cast<std::size_t>(i)).height; }
    void Pon_Left(int i, int v) override { b.at(static_cast<std::size_t>(i)).left = v; }
    void Pon_Rur(int i, int v) override { b.at(static_cast<std::size_t>(i)).rur = v; }
    void Pon_Width(int i, int v) override { b.at(static_cast<std::size_t>(i)).width = v; }
    bool Visible(int i) const override { return b.at(static_cast<std::size_t>(i)).visible; }
    void Pon_Visible(int i, bool v) override { b.at(static_cast<std::size_t>(i)).visible = v; }
    void Al_Frente(int) override {}
    std::string NumeroI(int i) const override { return b.at(static_cast<std::size_t>(i)).numero; }
    void Pon_NumeroI(int i, const std::string& v) override { b.at(static_cast<std::size_t>(i)).numero = v; }
    std::string Infomacion(int i) const override { return b.at(static_cast<std::size_t>(i)).info; }
    void Pon_Infomacion(int i, const std::string& v) override { b.at(static_cast<std::size_t>(i)).info = v; }

    std::vector<B> visibles() const {
        std::vector<B> v;
        for (std::size_t i = 1; i < b.size(); ++i)
            if (b[i].visible) v.push_back(b[i]);
        return v;
    }
};

// A command table of the numbers given (captions "C" + number).
void tabla(const std::vector<std::int32_t>& numeros) {
    vlm::ordenes::Etiquetas_Reinicia();
    Etiquetas.resize(numeros.size() + 1);
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        Etiquetas[i + 1].Numero = numeros[i];
        Etiquetas[i + 1].Texto = "C" + std::to_string(numeros[i]);
    }
    NEtiquetas = static_cast<std::int32_t>(numeros.size());
}

struct Barras : ::testing::Test {
    vlm::platform::DialogosGuionados d;
    std::unique_ptr<vlm::platform::DialogosGuionados::Instala> inst;
    void SetUp() override {
        inst = std::make_unique<vlm::platform::DialogosGuionados::Instala>(d);
        // Reports must reach the scripted boxes whichever reporter the link pulled in.
        vlm::set_informe_errores({});
        Estilos_Reinicia();
        tabla({1000, 1101, 1102, 1103, 1104, 1105, 2000, 2101});
    }
    void TearDown() override {
        vlm::ordenes::Etiquetas_Reinicia();
        Estilos_Reinicia();
    }
};
}  // namespace

TEST_F(Barras, VerticalEnDosColumnasConSeparadores) {
    Botones_Prueba b;
    // A separator first, or after another, is not drawn; an unknown number
    // places nothing.
    Llena_Vertical(b, {"1000", "1101", "1102", "1103", "7777", "2000", "1000", "1104"}, false);
    const auto v = b.visibles();
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(std::make_pair(v[0].left, v[0].rur), std::make_pair(10, 10));
    EXPECT_EQ(std::make_pair(v[1].left, v[1].rur), std::make_pair(380, 10));
    EXPECT_EQ(std::make_pair(v[2].left, v[2].rur), std::make_pair(10, 370));
    EXPECT_EQ(v[3].tipo, 6);
    EXPECT_EQ(v[3].rur, 730);
    EXPECT_EQ(std::make_pair(v[4].left, v[4].rur), std::make_pair(10, 850));
    EXPECT_EQ(Icono_En_Barra_V("S1101"), -1);
    EXPECT_EQ(Icono_En_Barra_V("S7777"), 0);
    EXPECT_EQ(Icono_En_Barra_V("S"), 0);
    // A second filling from the file clears the flags of what left the bar
    // and reuses the buttons.
    const int creados = b.creados;
    Llena_Vertical(b, {"1105"}, false);
    EXPECT_EQ(b.visibles().size(), 1u);
    EXPECT_EQ(Icono_En_Barra_V("S1101"), 0);
    EXPECT_EQ(Icono_En_Barra_V("S1105"), -1);
    EXPECT_EQ(b.creados, creados);
    // An empty list hides every button.
    Llena_Vertical(b, {}, false);
    EXPECT_TRUE(b.visibles().empty());
    EXPECT_EQ(Icono_En_Barra_V("S1105"), 0);
}

TEST_F(Barras, HorizontalEnColumnasDeTres) {
    Botones_Prueba b;
    // Seven icons: columns of three, three and one at Tops 30, 390, 750,
    // each column right of the widest before it.
    Llena_Horizontal(b, {"1101", "1102", "1103", "1104", "1105", "2101", "1101"}, false);
    const auto v = b.visibles();
    ASSERT_EQ(v.size(), 7u);
    const int w = 460 + 100 * 5;  // "C1101"
    EXPECT_EQ(v[0].left, 0);
    EXPECT_EQ(v[1].rur, 390);
    EXPECT_EQ(v[2].rur, 750);
    EXPECT_EQ(v[3].left, w);
    EXPECT_EQ(v[3].rur, 30);
    EXPECT_EQ(v[6].left, 2 * w);
    EXPECT_EQ(v[0].info, "1101");
    EXPECT_EQ(v[0].texto, "C1101");
    EXPECT_EQ(Cuenta_Columnas({"1101", "1102", "1103", "1104", "1105", "2101", "1101"}), 2);
    // A separator after two icons starts the next column right after it.
    Llena_Horizontal(b, {"1101", "1102", "1000", "1103"}, false);
    const auto s = b.visibles();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[2].tipo, 5);
    EXPECT_EQ(s[2].left, w);
    EXPECT_EQ(s[3].left, w + 60);
    EXPECT_EQ(s[3].rur, 30);
    EXPECT_EQ(Cuenta_Columnas({"1101", "1102", "1000", "1103"}), 1);
    // From the tree the first column is at Left 10 and every button is made anew.
    Llena_Horizontal(b, {"1000", "1101", "2000", "2101"}, true);
    EXPECT_EQ(b.Ultimo(), 3);
    EXPECT_EQ(b.visibles()[0].left, 10);
    EXPECT_EQ(Icono_En_Barra_H("A1000"), -1);  // a ticked group marks its number too
    EXPECT_EQ(Icono_En_Barra_H("S1102"), 0);
    // An entry of four characters that is not a number stops the filling.
    EXPECT_THROW(Llena_Horizontal(b, {"1101", "12a4", "1102"}, false), vlm::VbError);
    EXPECT_EQ(b.visibles().size(), 1u);
}

namespace {
T_Boton01 entrada(const std::string& info, std::int16_t tipo, const std::string& texto) {
    T_Boton01 e;
    e.Info = info;
    e.Tipo = tipo;
    e.Texto = texto;
    return e;
}
T_menu01 menu_de(const std::vector<std::vector<T_Boton01>>& grupos) {
    T_menu01 m;
    m.NuF = static_cast<std::int32_t>(grupos.size());
    m.Frm.resize(grupos.size() + 1);
    for (std::size_t g = 0; g < grupos.size(); ++g) {
        m.Frm[g + 1].Bt.push_back({});
        for (const auto& e : grupos[g]) m.Frm[g + 1].Bt.push_back(e);
        m.Frm[g + 1].Nub = static_cast<std::int32_t>(grupos[g].size());
        m.Frm[g + 1].Nombre = "G" + std::to_string(g + 1);
    }
    return m;
}
}  // namespace

TEST_F(Barras, GrupoDeMenuColumnasSeparadoresYSubmenus) {
    Botones_Prueba b;
    Barra_Grupos g;
    g.Iconos_Texto_Max.fill(20);
    auto sitio = [] { return std::int64_t{100000}; };
    T_Boton01 sub = entrada("2300", 4, " importar ");
    sub.NumSub = 2;
    sub.SubMn.resize(3);
    sub.SubMn[1].Info = "2311";
    sub.SubMn[1].Tipo = 3;
    sub.SubMn[2].Info = "2312";
    sub.SubMn[2].Tipo = 3;
    const T_menu01 m = menu_de({
        {entrada("1101", 3, "a"), entrada("1102", 3, "b"), entrada("1103", 3, "c"), entrada("1104", 3, "d"),
         entrada("1105", 3, "e")},
        {entrada("-", 7, ""), entrada("-", 7, ""), entrada("2101", 3, "x"), entrada("2102", 3, "y"),
         entrada("-", 7, ""), sub, entrada("2401", 3, "z")},
        {},
    });
    // Group 2: a leading separator at Left 0, one for two separator entries;
    // the sub-menu gets none before it (one is there) and one after it.
    g.Menu_iconos(2, 0, b, m, 1400, sitio);
    EXPECT_EQ(g.Grupo_Iconos, 2);
    auto v = b.visibles();
    std::vector<std::int16_t> tipos;
    for (const auto& x : v) tipos.push_back(x.tipo);
    EXPECT_EQ(tipos, (std::vector<std::int16_t>{5, 1, 1, 5, 8, 1, 1, 5, 1, 5}));
    EXPECT_EQ(v[0].left, 0);
    EXPECT_EQ(v[1].left, 80);
    EXPECT_EQ(v[1].rur, 30);
    EXPECT_EQ(v[2].rur, 390);
    EXPECT_EQ(v[4].info, "importar");
    EXPECT_EQ(v[4].rur, 360 + 780);  // under the three rows
    EXPECT_EQ(v[4].left, v[5].left);
    EXPECT_EQ(v[5].numero, "2 6 1 ");
    EXPECT_EQ(v[1].numero, "2 3 ");
    EXPECT_EQ(v[1].info, "2101");
    // Group 1 leaves out its last four entries; four plain icons would
    // give a fourth at the next column 20 right of the widest.
    g.Menu_iconos(1, 0, b, m, 1400, sitio);
    v = b.visibles();
    ASSERT_EQ(v.size(), 2u);  // 1101 and the trailing separator
    // An empty group: one separator at Left 0.
    g.Menu_iconos(3, 0, b, m, 1400, sitio);
    v = b.visibles();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].tipo, 5);
    EXPECT_EQ(v[0].left, 0);
    // A hidden bar is left alone.
    g.Menu_iconos(2, 0, b, m, 10, sitio);
    EXPECT_EQ(g.Grupo_Iconos, 3);
    // Beyond the menu's groups: step 3; above 18: step 0.
    g.Menu_iconos(9, 0, b, m, 1400, sitio);
    ASSERT_FALSE(d.llamadas.empty());
    EXPECT_EQ(d.llamadas.back().prompt.rfind("Menu_iconos 3 - Error nº 9", 0), 0u) << d.llamadas.back().prompt;
    g.Menu_iconos(19, 0, b, m, 1400, sitio);
    EXPECT_EQ(d.llamadas.back().prompt.rfind("Menu_iconos 0 - Error nº 9", 0), 0u);
}

TEST_F(Barras, EstilosYAjusteAlSitio) {
    Botones_Prueba b;
    Barra_Grupos g;
    g.Iconos_Texto_Max.fill(20);
    const std::string largo = "un texto de treinta caracteres";
    const T_menu01 m = menu_de({{}, {entrada("2101", 3, largo), entrada("2102", 3, largo), entrada("2103", 3, "abc"),
                                     entrada("2104", 3, largo)}});
    Estilo_Pon(2101, 2);
    Estilo_Pon(2102, 1);
    Estilo_Pon(2103, 2);
    Estilo_Pon(2104, 12);
    // Plenty of room: captions whole, longer than the 20 characters the
    // limit starts at; a large button takes its own column right of
    // everything; an unknown style gets no button.
    g.Menu_iconos(2, 0, b, m, 1400, [] { return std::int64_t{100000}; });
    auto v = b.visibles();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].tipo, 16);
    EXPECT_EQ(v[0].texto, largo);
    EXPECT_EQ(v[1].tipo, 15);
    EXPECT_EQ(v[1].left, v[0].left + v[0].width + 20);
    EXPECT_EQ(v[1].rur, 30);
    EXPECT_EQ(v[2].left, v[1].left + v[1].width + 20);
    EXPECT_EQ(v[2].texto, "abc");
    EXPECT_EQ(g.Iconos_Texto_Max[2], 20);
    // A narrow room lowers the limit in steps of 5; what is displayed was
    // measured at that limit and fits.
    const std::int64_t sitio = 3000;
    g.Menu_iconos(2, 0, b, m, 1400, [&] { return sitio; });
    v = b.visibles();
    const int borde = v.back().left + v.back().width;
    EXPECT_LT(g.Iconos_Texto_Max[2], 20);
    EXPECT_LT(borde, sitio);
    EXPECT_EQ(static_cast<int>(v[0].texto.size()), std::max<int>(0, g.Iconos_Texto_Max[2]));
    // Large buttons keep at least ten characters.
    EXPECT_EQ(v[1].texto.size(), std::size_t(std::max<int>(10, g.Iconos_Texto_Max[2])));
    // Laid out again with room, the same group goes back to 20 because it is
    // measured at 20 first.
    g.Menu_iconos(2, 0, b, m, 1400, [] { return std::int64_t{100000}; });
    EXPECT_EQ(g.Iconos_Texto_Max[2], 20);
    EXPECT_EQ(b.visibles()[0].texto, largo);
    // No room at all: the limit ends at -5, plain icons only.
    g.Menu_iconos(2, 0, b, m, 1400, [] { return std::int64_t{100}; });
    EXPECT_EQ(g.Iconos_Texto_Max[2], -5);
    for (const auto& x : b.visibles()) EXPECT_TRUE(x.tipo == 1 || x.tipo == 5) << x.tipo;
}

TEST(PrimerosCaracteres, CuentaCaracteresNoBytes) {
    EXPECT_EQ(Primeros_Caracteres("Ángulo", 3), "Áng");
    EXPECT_EQ(Primeros_Caracteres("ab", 5), "ab");
    EXPECT_EQ(Primeros_Caracteres("ab", 0), "");
    EXPECT_EQ(Primeros_Caracteres("ab", -5), "");
}

TEST_F(Barras, UnaDisposicionPedidaDuranteOtraSeRehusa) {
    Botones_Prueba b;
    Barra_Grupos g;
    g.Iconos_Texto_Max.fill(20);
    const T_menu01 m = menu_de({{}, {entrada("2101", 3, "a")}, {entrada("3101", 3, "b")}});
    int llamadas = 0;
    // The room is measured while the layout runs; a layout asked for then
    // (as a click let through would) changes nothing.
    g.Menu_iconos(2, 0, b, m, 1400, [&] {
        ++llamadas;
        g.Menu_iconos(3, 0, b, m, 1400, [] { return std::int64_t{100000}; });
        return std::int64_t{100000};
    });
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(g.Grupo_Iconos, 2);
    ASSERT_EQ(b.visibles().size(), 2u);
    EXPECT_EQ(b.visibles()[0].info, "2101");
}
