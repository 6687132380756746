// The sheets of the shipped road example as they come out on paper: the
// cross-sections laid out on a format's sheets (5409) and printed by the
// command that prints the frames of the current drawing (1613), read back
// with poppler (pdfinfo, pdftotext -bbox).
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/render/escalas_vista.h"
#include "app/shell/tests/programa_comun.h"

namespace {

// What a reader prints, its errors included.
std::string salida_de(const std::vector<std::string>& orden) { return vlm::test::ejecuta(orden).salida; }

constexpr double Pt_por_mm = 72 / 25.4;

struct Palabra {
    double x0, y0, x1, y1;  // points from the page's upper left corner
    std::string texto;
};
struct Pagina {
    double ancho = 0, alto = 0;
    std::vector<Palabra> palabras;
};

// The number after `clave="` from position i on of t, read with its
// decimal point whatever the locale.
double atributo(const std::string& t, std::size_t i, const char* clave) {
    const std::size_t k = t.find(std::string(clave) + "=\"", i);
    if (k == std::string::npos) return 0;
    const char* a = t.data() + k + std::string(clave).size() + 2;
    double v = 0;
    std::from_chars(a, t.data() + t.size(), v);
    return v;
}

std::vector<Pagina> paginas(const std::string& pdf) {
    const std::string t = salida_de({"pdftotext", "-bbox", pdf, "-"});
    std::vector<Pagina> r;
    for (std::size_t i = t.find("<page "); i != std::string::npos; i = t.find("<page ", i + 1)) {
        Pagina p;
        p.ancho = atributo(t, i, "width");
        p.alto = atributo(t, i, "height");
        const std::size_t fin = t.find("</page>", i);
        for (std::size_t k = t.find("<word ", i); k != std::string::npos && k < fin; k = t.find("<word ", k + 1)) {
            const std::size_t a = t.find('>', k) + 1, b = t.find("</word>", a);
            p.palabras.push_back({atributo(t, k, "xMin"), atributo(t, k, "yMin"), atributo(t, k, "xMax"),
                                  atributo(t, k, "yMax"), t.substr(a, b - a)});
        }
        r.push_back(std::move(p));
    }
    return r;
}

struct Hojas_Carretera : Programa_Fixture {
    Hojas_Carretera() : Programa_Fixture("Carretera/Carretera 04 - Resultados.vel", 240) {}
    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        std::int32_t planta = 0;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
            if (d.CLASE == "PLANTA" && d.Nombre == "Carretera") planta = i;
        }
        ASSERT_GT(planta, 0);
        elige(planta);
    }
    // The sections on A0 sheets at 1/200 (5409), the sheet drawing current;
    // `escala` the row of another scale in the dialog's list.
    void hojas_a0(int escala = 12) {
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "Se crearan n planos"
        vlm::Servicio_Guionado::Respuesta_Prop hoja;
        hoja.elegidos[1] = 1;   // the templates in name order: A0 first
        hoja.elegidos[2] = escala;  // 12: 1/200
        guion.propiedades.push_back(hoja);
        orden("5409");
        ASSERT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE, "PLANOS");
    }
    // Its frames printed (1613) to `nombre` in the test's folder.
    std::string imprime(const std::string& nombre) {
        const std::string pdf = (carpeta.path() / nombre).string();
        guion.cajas.respuestas.clear();
        guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // "¿Quieres imprimirlos?"
        guion.ficheros.push_back(pdf);
        orden("1613");
        return pdf;
    }
};

// The road's cross-sections on A0 at 1/200: every sheet is a page of the A0
// sheet (ISO 216: 1189 x 841 mm), on which the sections stand 1/200 apart as
// their cells do; each section's "PK" title and station lie inside its cell
// and every word of the page inside the drawing frame (20 mm from the left
// edge, 10 mm from the others), the title block saying "1/200".
TEST_F(Hojas_Carretera, LasHojasEnA0SalenEnSuPapelConCadaSeccionYSuTituloEnSuCelda) {
    hojas_a0();
    if (HasFatalFailure()) return;
    Haz_Dibujo_Actual();
    struct Celda {
        double x, y;
        std::string seccion;
    };
    struct Marco {
        double x, y;
    };
    std::vector<Celda> celdas;
    std::vector<Marco> marcos;
    const auto& P = Dibujo_Actual.Pt;
    for (std::int32_t k = 1; k <= P.nPtos; ++k) {
        const std::string codigo(P.Codigo[k].str());
        if (codigo.rfind("***", 0) == 0) marcos.push_back({P.X[k], P.Y[k]});
        else if (codigo.rfind("**", 0) == 0) celdas.push_back({P.X[k], P.Y[k], codigo.substr(2)});
    }
    ASSERT_GE(marcos.size(), 2u);
    ASSERT_GT(celdas.size(), marcos.size());
    // The cell's size: the step between cells of a column and of a row.
    double ch = 1e300, cw = 1e300;
    for (std::size_t i = 0; i + 1 < celdas.size(); ++i) {
        const double dy = celdas[i].y - celdas[i + 1].y, dx = celdas[i + 1].x - celdas[i].x;
        if (std::fabs(dx) < 1e-6 && dy > 1e-6) ch = std::min(ch, dy);
        if (dx > 1e-6) cw = std::min(cw, dx);
    }
    ASSERT_LT(ch, 1e299);
    ASSERT_LT(cw, 1e299);

    const std::vector<Pagina> pags = paginas(imprime("hojas_a0.pdf"));
    ASSERT_EQ(pags.size(), marcos.size() + 1) << "the overview and a page a sheet";
    const double mm = 1000.0 / 200 * Pt_por_mm;  // points of paper per metre
    int vistas = 0;
    for (std::size_t m = 0; m < marcos.size(); ++m) {
        SCOPED_TRACE("sheet " + std::to_string(m + 1));
        const Pagina& p = pags[m + 1];
        EXPECT_NEAR(p.ancho, 1189 * Pt_por_mm, 1);
        EXPECT_NEAR(p.alto, 841 * Pt_por_mm, 1);
        bool escala = false;
        for (const Palabra& w : p.palabras) {
            escala = escala || w.texto == "1/200";
            EXPECT_GE(w.x0, 20 * Pt_por_mm) << w.texto;
            EXPECT_LE(w.x1, (1189 - 10) * Pt_por_mm) << w.texto;
            EXPECT_GE(w.y0, 10 * Pt_por_mm) << w.texto;
            EXPECT_LE(w.y1, (841 - 10) * Pt_por_mm) << w.texto;
        }
        EXPECT_TRUE(escala) << "the title block's scale";
        // The frame's insertion point is the page's lower left corner.
        const Marco& f = marcos[m];
        for (const Celda& c : celdas) {
            const double x0 = (c.x - f.x) * mm, x1 = (c.x + cw - f.x) * mm;
            const double y0 = p.alto - (c.y + ch - f.y) * mm, y1 = p.alto - (c.y - f.y) * mm;
            if (x1 < 0 || x0 > p.ancho || y1 < 0 || y0 > p.alto) continue;
            SCOPED_TRACE("section " + c.seccion);
            // Its station (the name's first word, "0+062.733 (-TE Dcha)")
            // after a "PK": both inside the cell.
            const std::string pk_seccion = c.seccion.substr(0, c.seccion.find(' '));
            const Palabra* pk = nullptr;
            const Palabra* estacion = nullptr;
            for (std::size_t i = 0; i + 1 < p.palabras.size(); ++i) {
                const Palabra& a = p.palabras[i];
                const Palabra& b = p.palabras[i + 1];
                const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
                if (a.texto == "PK" && b.texto == pk_seccion && cx > x0 - 50 && cx < x1 + 50 && cy > y0 - 50 &&
                    cy < y1 + 50)
                    pk = &a, estacion = &b;
            }
            ASSERT_NE(pk, nullptr) << "no title near its cell";
            ++vistas;
            for (const Palabra* w : {pk, estacion}) {
                EXPECT_GE(w->x0, x0) << w->texto;
                EXPECT_LE(w->x1, x1) << w->texto;
                EXPECT_GE(w->y0, y0) << w->texto;
                EXPECT_LE(w->y1, y1) << w->texto;
            }
        }
    }
    EXPECT_EQ(vistas, static_cast<int>(celdas.size())) << "every section on its sheet's page";
}

// The overview page of those sheets (the drawing with its five frames, on
// A4) carries the scale bar: its five labels are the multiples of one step,
// left to right, none over the next.
TEST_F(Hojas_Carretera, LaEscalaGraficaDeLaVistaGeneralTieneSusRotulosSeparados) {
    vlm::render::Escalas_Vista.Escala_Grafica_Visible = true;
    struct Fin {
        ~Fin() { vlm::render::Escalas_Reinicia(); }
    } fin;
    hojas_a0();
    if (HasFatalFailure()) return;
    const std::vector<Pagina> pags = paginas(imprime("vista_general.pdf"));
    ASSERT_GE(pags.size(), 3u);
    std::vector<Palabra> rotulos;
    for (const Palabra& w : pags[0].palabras) {
        const std::string& t = w.texto;
        if (t.size() > 1 && t.back() == 'm' && t.find_first_not_of("0123456789.,Km") == std::string::npos &&
            std::isdigit(static_cast<unsigned char>(t[0])))
            rotulos.push_back(w);
    }
    std::sort(rotulos.begin(), rotulos.end(), [](const Palabra& a, const Palabra& b) { return a.x0 < b.x0; });
    ASSERT_EQ(rotulos.size(), 5u);
    const double paso = std::stod(rotulos[0].texto);
    for (std::size_t i = 0; i < rotulos.size(); ++i) {
        SCOPED_TRACE(rotulos[i].texto);
        EXPECT_NEAR(std::stod(rotulos[i].texto), paso * static_cast<double>(i + 1), 1e-9);
        if (i > 0) {
            EXPECT_GT(rotulos[i].x0, rotulos[i - 1].x1 + 1) << "over " << rotulos[i - 1].texto;
        }
    }
}

// The label block of every section on the printed sheets: its lines of
// fixed-pitch text as long as their characters' advances at the cell of
// 1.6 H (Courier's: advance 1229, ascent 1705, descent 615 per 2048 em, so
// a character takes 1.6 H 1229 / 2320), within the one pixel of cell the
// 600-dot page rounds to, and each inside its box (from 23 H left of the
// block's edge, the box runs from 24 H to 2 H: 21 H from the text's start)
// with a gap. H is half the pitch of the lines. At 1/1000 the text is 1 mm
// high: a whole-pixel font size made its lines 1.9 % longer.
TEST_F(Hojas_Carretera, LasLineasDelCuadroDeAreasCabenEnSuCuadroALaLongitudDeSuLetra) {
    for (const auto& [fila, nombre] : {std::pair{17, "1/1000"}, {12, "1/200"}}) {
        SCOPED_TRACE(nombre);
        std::int32_t planta = 0;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i)
            if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == "PLANTA" &&
                Dibujos.D[static_cast<std::size_t>(i)].Nombre == "Carretera")
                planta = i;
        elige(planta);
        hojas_a0(fila);
        if (HasFatalFailure()) return;
        const std::vector<Pagina> pags = paginas(imprime(std::string("cuadros_") + (fila == 12 ? "200" : "1000") + ".pdf"));
        ASSERT_FALSE(pags.empty());
        const double por_caracter = 1.6 * 1229.0 / 2320;  // in H
        int lineas = 0;
        // The sheets' pages, after the overview when there are several.
        for (std::size_t n = pags.size() > 1 ? 1 : 0; n < pags.size(); ++n) {
            const auto& w = pags[n].palabras;
            auto en_fila = [](const Palabra& a, const Palabra& b) { return std::fabs(a.y1 - b.y1) < 0.2 * (a.y1 - a.y0); };
            for (const Palabra& primera : w) {
                if (primera.texto != "Sup.Desm.") continue;
                const Palabra* segunda = nullptr;
                for (const Palabra& b : w)
                    if (b.texto == "Sup.Terr." && std::fabs(b.x0 - primera.x0) < 1e-3 && b.y0 > primera.y0 &&
                        (!segunda || b.y0 < segunda->y0))
                        segunda = &b;
                ASSERT_NE(segunda, nullptr);
                const double H = (segunda->y1 - primera.y1) / 2;
                const double dispositivo = H * 600 / 72;  // H in the page's dots
                const double holgura = 0.5 / (1.6 * dispositivo) + 1e-3;
                // Every line of the block: those starting at its edge, 2 H apart.
                for (const Palabra& inicio : w) {
                    if (std::fabs(inicio.x0 - primera.x0) > 1e-3 || inicio.y1 < primera.y1 - 0.1 * H ||
                        inicio.y1 > primera.y1 + 23 * H)
                        continue;
                    std::vector<const Palabra*> linea;
                    for (const Palabra& b : w)
                        if (en_fila(inicio, b) && b.x0 >= inicio.x0 - 1e-3 && b.x0 < inicio.x0 + 24 * H) linea.push_back(&b);
                    std::sort(linea.begin(), linea.end(), [](auto* a, auto* b) { return a->x0 < b->x0; });
                    // The characters of the line, its blanks counted from the words' places.
                    const Palabra& ultima = *linea.back();
                    std::size_t letras = 0;
                    for (const Palabra* p : linea) letras += p->texto.size();
                    const double largo = (ultima.x1 - inicio.x0) / H;
                    const double caracteres = std::round(largo / por_caracter);
                    SCOPED_TRACE(inicio.texto + " ... " + ultima.texto + " at " + std::to_string(inicio.x0) + ", " +
                                 std::to_string(inicio.y0) + " on page " + std::to_string(n + 1));
                    EXPECT_GE(caracteres, static_cast<double>(letras));
                    EXPECT_NEAR(largo / (caracteres * por_caracter), 1, holgura);
                    EXPECT_LT(ultima.x1, inicio.x0 + (21 - 0.25) * H) << "touches its box";
                    ++lineas;
                }
            }
        }
        EXPECT_GT(lineas, 30);
    }
}

}  // namespace
