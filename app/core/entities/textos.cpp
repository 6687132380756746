/*
 * Creates the drawing's texts, rescales them and picks a readable colour against the background.
 * New texts are appended to Dibujo_Actual.TeX, whose used entries run from 1 to NoTex. The curved
 * text is built on the plain one: it lets that append the entry, then changes the last one.
 * Creation and scaling run inside atrapa, which reports a failure under the given prefix.
 */
#include "app/core/entities/textos.h"

#include "app/core/entities/comun.h"
#include "app/core/model/estado.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"

using vlm::entidades::en;

namespace {
// Characters, not bytes, of a UTF-8 text: "Ópta" is four.
std::size_t caracteres(const std::string& s) {
    // Bytes of the form 10xxxxxx continue a character and are skipped, so the five bytes of "Ópta"
    // count as four.
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void Crea_Texto(const std::string& texto, double X1, double Y1, double angulo, double alto,
                const std::string& fuente, std::int16_t fondo, std::int32_t tipo) {
    vlm::entidades::atrapa("Crea Texto  - Error nº ", [&] {
        auto& d = Dibujo_Actual;
        auto& tx = d.TeX;
        const std::int32_t n = tx.NoTex + 1;
        tx.TeX.ReDimPreserve(n);  // grown first: a failed growth leaves the count
        tx.NoTex = n;
        T_Texto& t = tx.TeX[static_cast<std::size_t>(n)];
        // The slot may still hold an earlier text if the count was lowered, so it is reset before
        // filling.
        t = T_Texto{};
        t.Text = texto;
        t.X1 = X1;
        t.Y1 = Y1;
        t.Angl = angulo;
        t.Alto = alto;
        t.estilo = caracteres(fuente) >= 5 ? fuente : std::string("Arial");
        const std::int32_t capa = vlm::entidades::capa_regla_ultima();
        if (fondo == 1) t.Color = 1;
        if (tipo != 0) t.Tipo = vlm::texto_de(static_cast<long long>(tipo));
        t.CAP = vlm::entidades::a_16(capa);
        d.Pun.posNum = 1;
    });
}

void Crea_Texto_Curvado(const std::string& texto, double X1, double Y1, double angulo, double alto,
                        std::int16_t fondo, const std::string& fuente) {
    vlm::entidades::atrapa("Crea_Texto_Curvado  - Error nº ", [&] {
        // Background and type go in as 0 because both are settled below on the new entry.
        Crea_Texto(texto, X1, Y1, angulo, alto, fuente, 0, 0);
        auto& d = Dibujo_Actual;
        T_Texto& t = en(d.TeX.TeX, d.TeX.NoTex);
        t.Color = fondo;
        t.CAP = d.Capa_Actual;
        t.JustV = 1;
        if (fuente == "Con_fondo") t.Tipo = "9";
    });
}

void Escalar_textos() {
    vlm::entidades::atrapa("Escalar textos - Error nº ", [] {
        c_Prop1 p;
        p.Caption = "Escalar los textos:";
        p.Add(p7_ValorDc, "Factor de escala", std::string("2.0"), 0, 0, true, false, 2);
        p.Show();
        // Accepting without a change also leaves here, so the offered 2.0 is not applied by
        // itself.
        if (p.A_Anular || !p.Cambios) return;
        const double f = S_Val(vlm::texto_de_variante(p.PropertyGet(1)));
        auto& d = Dibujo_Actual;
        auto& dibuja = vlm::servicio_vista().Dibuja_1_texto;
        for (std::int32_t i = 1; i <= d.TeX.NoTex; ++i) {
            // The hook may be unset. It must run on both sides of the multiplication, to see the
            // old height and then the new.
            if (dibuja) dibuja(i, 0, 0);
            en(d.TeX.TeX, i).Alto *= f;
            if (dibuja) dibuja(i, 0, 0);
        }
    });
}

void Color_Contraste_Fondo(std::int32_t& color, const vlm::platform::Superficie& picture) {
    if (picture.BackColor != color || Pdf_Salida.ON) return;
    // The replacement colour is white, which would not help on a white background.
    if (picture.BackColor == vlm::platform::RGB(255, 255, 255)) return;
    color = 16777215;
}
