/*
 * Finds, edits, deletes, moves and mirrors the texts of the current drawing. Stored texts are
 * numbered from 1, while slot 0 of the same array holds the one being placed, which es_texto
 * refuses. Hovering goes through Texto_cercano, which remembers the highlighted number, so
 * operations that renumber texts have to reset it. A drag starts with Texto_arrastre_inicia, is
 * followed by any number of move calls, and ends with Texto_arrastre_termina or
 * Texto_arrastre_anula. A Tipo of 5 or more marks a dimension, whose third point places its line,
 * and such texts take a separate path in most operations.
 */
#include "app/commands/entidades/textos_ordenes.h"

#include <string>

#include "app/core/entities/comun.h"
#include "app/core/entities/rotular.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/topografia.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"

namespace {

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

bool es_texto(std::int32_t t) {
    const auto& x = Dibujo_Actual.TeX;
    return t >= 1 && t <= x.NoTex && t <= x.TeX.UBound();
}

void pinta(std::int32_t t, std::int32_t modo) {
    if (auto& f = vlm::servicio_vista().Dibuja_1_texto) f(t, modo, 0);
}

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

bool seleccionado(std::int32_t t) {
    const auto& s = Dibujo_Actual.Sel_Tex;
    for (std::int32_t i = 1; i <= s.n && i <= s.L.UBound(); ++i)
        if (s.L[ix(i)] == t) return true;
    return false;
}

// Characters of a UTF-8 text.
std::int32_t caracteres(const std::string& s) {
    std::int32_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::int32_t resaltado = 0;  // the text drawn highlighted under the mouse

void pinta_normal(std::int32_t t) {
    // The number may be 0 or belong to a text deleted since, so it is checked before painting.
    if (es_texto(t)) pinta(t, seleccionado(t) ? 0 : 1);
}

// Packs the texts, keeping those whose text is not empty, in order.
void compacta() {
    auto& x = Dibujo_Actual.TeX;
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= x.NoTex && i <= x.TeX.UBound(); ++i)
        if (!x.TeX[ix(i)].Text.empty()) x.TeX[ix(++n)] = std::move(x.TeX[ix(i)]);
    x.NoTex = n;
    x.TeX.ReDimPreserve(n);
}

}  // namespace

std::int32_t Texto_cercano(double x, double y) {
    std::int32_t r = -1;
    vlm::entidades::atrapa("Texto_cercano - Error nº ", [&] {
        const auto& d = Dibujo_Actual;
        if (d.TeX.NoTex == 0) return;
        const double tol = 6 * d.Zm.EE;
        for (std::int32_t i = 1; i <= d.TeX.NoTex && i <= d.TeX.TeX.UBound(); ++i) {
            const auto& t = d.TeX.TeX[ix(i)];
            // A layer number above the last one is treated as the last layer instead of hiding the
            // text.
            const std::int32_t capa = t.CAP > d.Cp.nocap ? d.Cp.nocap : t.CAP;
            if (capa < 0 || capa > d.Cp.Capas.UBound() || !es_cierto(d.Cp.Capas[ix(capa)].activa)) continue;
            const std::int32_t tipo = static_cast<std::int32_t>(S_Val(t.Tipo));
            double X1 = t.X1, Y1 = t.Y1, X2 = t.X2, Y2 = t.Y2;
            if (tipo < 5) {
                // A plain text is tested along an estimated base line of 0.7 times its height per
                // character: 10 characters of height 2 reach 14. Angles are in a circle of 400,
                // and Angl is the azimuth less 100, so 100 is added back.
                Polar_a_XY(t.X1, t.Y1, t.Angl + 100, 0.7 * t.Alto * caracteres(t.Text), X2, Y2);
            } else if (tipo == 5) {
                // For a type 5 dimension the measured segment is shifted parallel to itself by the
                // distance of the third point, so the mouse is compared with the drawn line and
                // not with the measured points.
                const double D = Distancia_Punto_Segmento(t.X3, t.Y3, t.X1, t.Y1, t.X2, t.Y2);
                Segmento_Desplazado(t.X1, t.Y1, t.X2, t.Y2, X1, Y1, X2, Y2, -D);
            } else if (tipo == 6) {
                // Type 6 has its line level at the height of the third point, and type 7 below has
                // it upright at that point's X.
                Y1 = Y2 = t.Y3;
            } else if (tipo == 7) {
                X1 = X2 = t.X3;
            }
            if (!Punto_Cerca_Segmento(x, y, X1, Y1, X2, Y2, tol)) continue;
            // The search does not stop at a hit, so the last match wins. If texts 3 and 8 both lie
            // under the mouse, 3 is highlighted, then restored, and 8 is returned.
            if (resaltado != i) pinta_normal(resaltado);
            pinta(i, seleccionado(i) ? 11 : 0);
            resaltado = i;
            r = i;
        }
        // The mouse has left the highlighted text, which gets its normal look back once; later
        // calls find 0 and paint nothing.
        if (r == -1 && resaltado != 0) {
            pinta_normal(resaltado);
            resaltado = 0;
        }
    });
    return r;
}

void Texto_modificar_datos(std::int32_t t) {
    vlm::entidades::atrapa("Rotular Datos - Error nº ", [&] {
        if (!es_texto(t)) return;
        if (Rotulo.Altura == 0) Rotulo.Altura = 2;
        auto& r = Dibujo_Actual.TeX.TeX[ix(t)];
        c_Prop1 dlg;
        dlg.Caption = "Modificar textos:";
        dlg.Add(p0_Texto__, "Texto:", r.Text);
        dlg.Add(p7_ValorDc, "Altura", r.Alto);
        dlg.Add(p7_ValorDc, "Orientación", r.Angl);
        // The number returned for a list property serves both to add its items and to read the
        // answer.
        const std::int32_t fe = dlg.Add(p3_ListaPs, "Estilo");
        std::int32_t elegida = 0;
        // Unnamed fonts are listed too, so that the position in the list equals the index in
        // Fuentes_Nombres.
        for (std::int32_t i = 1; i <= 116; ++i) {
            const std::string nom = i <= Fuentes_Nombres.UBound() ? Fuentes_Nombres[ix(i)] : std::string();
            dlg.AddItem(fe, std::to_string(i) + " " + nom);
            if (elegida == 0 && !nom.empty() && nom == r.estilo) elegida = i;
        }
        dlg.DefaultItem(fe, elegida);
        const std::int32_t ff = dlg.Add(p3_ListaPs, "Fondo trasparente");
        dlg.AddItem(ff, "Si");
        dlg.AddItem(ff, "No");
        // Color serves as the background switch: 0 is transparent and selects "Si", anything else
        // selects "No". On acceptance a value other than 0 is stored as 1.
        dlg.DefaultItem(ff, r.Color != 0 ? 2 : 1);
        dlg.Show();
        if (dlg.A_Anular || !dlg.Cambios) return;
        // The old value must be saved now, because r refers to the stored text and is overwritten
        // below.
        const std::int32_t antes = r.Color;
        r.Text = vlm::texto_de_variante(dlg.PropertyGet(1));
        r.Alto = S_Val(vlm::texto_de_variante(dlg.PropertyGet(2)));
        r.Angl = S_Val(vlm::texto_de_variante(dlg.PropertyGet(3)));
        const auto fuente = static_cast<std::int32_t>(vlm::numero_de_variante(dlg.PropertyGet(fe)));
        // An answer outside the font table leaves the style as it was.
        if (fuente >= 1 && fuente <= Fuentes_Nombres.UBound()) r.estilo = Fuentes_Nombres[ix(fuente)];
        r.Color = static_cast<std::int32_t>(vlm::numero_de_variante(dlg.PropertyGet(ff))) == 1 ? 0 : 1;
        // Switching from a filled to a transparent background repaints the whole drawing; for
        // other changes painting this text is enough.
        if (antes != 0 && r.Color == 0) redibuja();
        else pinta(t, 1);
    });
}

void Texto_elimina_seleccionado(std::int32_t t) {
    vlm::entidades::atrapa("Texto_elimina_seleccionado - Error nº ", [&] {
        if (!es_texto(t)) return;
        // The text is painted before the shift, while slot t still holds it.
        pinta(t, 3);
        auto& x = Dibujo_Actual.TeX;
        for (std::int32_t i = t; i < x.NoTex; ++i) x.TeX[ix(i)] = std::move(x.TeX[ix(i + 1)]);
        --x.NoTex;
        x.TeX.ReDimPreserve(x.NoTex);
        // Texts after t have moved down one number. After deleting 4, a highlighted 7 would name
        // the former 8 and is forgotten, while a highlighted 2 is still right.
        if (resaltado >= t) resaltado = 0;
        redibuja();
    });
}

void Texto_elimina_por_capa(std::int32_t t) {
    vlm::entidades::atrapa("Texto_elimina_por_capa - Error nº ", [&] {
        if (!es_texto(t)) return;
        auto& x = Dibujo_Actual.TeX;
        // The layer is copied first, since the picked text is itself among those cleared.
        const std::int16_t capa = x.TeX[ix(t)].CAP;
        // An empty text is the mark for removal. compacta drops every text so marked, including
        // any on other layers that were already empty.
        for (std::int32_t i = 1; i <= x.NoTex; ++i)
            if (x.TeX[ix(i)].CAP == capa) x.TeX[ix(i)].Text.clear();
        compacta();
        resaltado = 0;
        redibuja();
    });
}

void Texto_escala_por_capa(std::int32_t t) {
    vlm::entidades::atrapa("Texto_elimina_por_capa - Error nº ", [&] {
        if (!es_texto(t)) return;
        auto& d = Dibujo_Actual;
        const std::int16_t capa = d.TeX.TeX[ix(t)].CAP;
        const std::string nombre =
            capa >= 0 && capa <= d.Cp.Capas.UBound() ? d.Cp.Capas[ix(capa)].Nombre : std::string();
        c_Prop1 dlg;
        dlg.Caption = "Escalar textos por capa:";
        dlg.Add(p0_Texto__, "Capa seleccionada", nombre);
        dlg.Add(p7_ValorDc, "Factor de escala", 2.0);
        dlg.Show();
        if (dlg.A_Anular || !dlg.Cambios) return;
        // Only the factor is read back. The layer is that of the picked text, whatever is typed
        // over its name.
        const double f = vlm::numero_de_variante(dlg.PropertyGet(2));
        for (std::int32_t i = 1; i <= d.TeX.NoTex; ++i) {
            if (d.TeX.TeX[ix(i)].CAP != capa) continue;
            pinta(i, 3);
            // A factor of 2 turns a height of 1.5 into 3. The points of the text stay where they
            // are.
            d.TeX.TeX[ix(i)].Alto *= f;
            pinta(i, 1);
        }
    });
}

void Textos_eliminar() {
    auto& x = Dibujo_Actual.TeX;
    x.NoTex = 0;
    // The numbering starts over, so the remembered highlight is cleared with it.
    x.TeX.ReDim(0);
    resaltado = 0;
    redibuja();
}

void Texto_alinea_X(std::int32_t t, double referencia) {
    if (!es_texto(t)) return;
    pinta(t, 3);
    // Only the first point takes the reference value; the second and third keep theirs.
    Dibujo_Actual.TeX.TeX[ix(t)].X1 = referencia;
    pinta(t, 1);
}

void Texto_alinea_Y(std::int32_t t, double referencia) {
    if (!es_texto(t)) return;
    pinta(t, 3);
    Dibujo_Actual.TeX.TeX[ix(t)].Y1 = referencia;
    pinta(t, 1);
}

// Both ends are reflected from their old values, so the text keeps its
// length and turns over the axis (the end points are not swapped).
void Texto_simetria_X(std::int32_t t) {
    if (!es_texto(t)) return;
    pinta(t, 3);
    auto& r = Dibujo_Actual.TeX.TeX[ix(t)];
    // The axis is the vertical through the third point. With X3 at 10, ends at 4 and 8 go to 16
    // and 12.
    const double X1 = r.X1, X2 = r.X2;
    r.X1 = 2 * r.X3 - X1;
    r.X2 = 2 * r.X3 - X2;
    pinta(t, 1);
}

void Texto_simetria_Y(std::int32_t t) {
    if (!es_texto(t)) return;
    pinta(t, 3);
    auto& r = Dibujo_Actual.TeX.TeX[ix(t)];
    // The same reflection over the horizontal through the third point: with Y3 at 0, ends at 3 and
    // 5 go to -3 and -5.
    const double Y1 = r.Y1, Y2 = r.Y2;
    r.Y1 = 2 * r.Y3 - Y1;
    r.Y2 = 2 * r.Y3 - Y2;
    pinta(t, 1);
}

namespace {
// What the drag keeps from its start: the text's two points and the click.
double arr_X1 = 0, arr_Y1 = 0, arr_X2 = 0, arr_Y2 = 0, arr_X = 0, arr_Y = 0;
// The dragged text whole, for a cancel: the moves write into the text itself.
std::int32_t arr_texto = 0;
T_Texto arr_original;

bool es_cota(const T_Texto& r) { return S_Val(r.Tipo) >= 5; }
}  // namespace

void Texto_arrastre_inicia(std::int32_t t, double x0, double y0) {
    if (!es_texto(t)) return;
    const auto& r = Dibujo_Actual.TeX.TeX[ix(t)];
    arr_X1 = r.X1, arr_Y1 = r.Y1, arr_X2 = r.X2, arr_Y2 = r.Y2;
    arr_X = x0, arr_Y = y0;
    arr_texto = t;
    arr_original = r;
    pinta(t, 3);
    // The picture is saved after the text has been painted in mode 3. Each move restores this
    // picture before drawing, so this order matters.
    Vista_Guarda_Imagen();
}

// With the number forgotten, a later cancel has nothing to restore and the moved text stays.
void Texto_arrastre_termina() { arr_texto = 0; }

void Texto_arrastre_anula() {
    const std::int32_t t = arr_texto;
    // The number is cleared before the check, so a cancel works once and one without a drag does
    // nothing. The text is restored in the data only; the repaint is left to the caller.
    arr_texto = 0;
    if (!es_texto(t)) return;
    Dibujo_Actual.TeX.TeX[ix(t)] = arr_original;
}

void Texto_mover_seleccionado(std::int32_t t, double x, double y) {
    if (!es_texto(t)) return;
    Vista_Repon_Imagen();
    auto& r = Dibujo_Actual.TeX.TeX[ix(t)];
    if (es_cota(r)) {
        // A dimension keeps its measured points, and only its line follows the mouse.
        r.X3 = x, r.Y3 = y;
    } else {
        // The shift is taken from the start of the drag, not from the previous move, so rounding
        // does not build up. A click at X 10 with X1 at 4 and the mouse now at 13 gives X1 = 7.
        const double dx = x - arr_X, dy = y - arr_Y;
        r.X1 = arr_X1 + dx, r.Y1 = arr_Y1 + dy;
        r.X2 = arr_X2 + dx, r.Y2 = arr_Y2 + dy;
    }
    pinta(t, 1);
}

void Texto_girar_seleccionado(std::int32_t t, double x, double y) {
    if (!es_texto(t)) return;
    Vista_Repon_Imagen();
    auto& r = Dibujo_Actual.TeX.TeX[ix(t)];
    // The length is measured before the second point is overwritten, so turning keeps it. The
    // first point is the pivot.
    const double L = Distancia_2P(r.X1, r.Y1, r.X2, r.Y2);
    double az = 0, D = 0;
    Distancia_Acimut_2P(r.X1, r.Y1, x, y, az, D);
    Polar_a_XY(r.X1, r.Y1, az, L, r.X2, r.Y2);
    r.Angl = az - 100;
    pinta(t, 1);
}

void Texto_modificar_seleccionado(std::int32_t t, double x, double y) {
    if (!es_texto(t)) return;
    Vista_Repon_Imagen();
    auto& r = Dibujo_Actual.TeX.TeX[ix(t)];
    double az = 0, d = 0;
    Distancia_Acimut_2P(r.X1, r.Y1, x, y, az, d);
    if (es_cota(r)) {
        // The text of a dimension is written anew from the distance between its measured points,
        // replacing any wording typed by hand.
        r.Text = S_FM0(Distancia_2P(r.X1, r.Y1, r.X2, r.Y2), 2);
        r.X3 = x, r.Y3 = y;
    } else {
        const std::int32_t n = caracteres(r.Text);
        // The height follows the distance to the mouse: 10 characters over 20 units give 3.4. An
        // empty text keeps its height, which avoids a division by zero.
        if (n > 0) r.Alto = 1.7 * d / n;
        r.X2 = x, r.Y2 = y;
        r.Angl = az - 100;
    }
    pinta(t, 1);
}

void Texto_modificar_seleccionado_3(double x, double y) {
    auto& tx = Dibujo_Actual.TeX;
    // es_texto would refuse slot 0, so the array is checked here for having that slot.
    if (tx.TeX.UBound() < 0) return;
    Vista_Repon_Imagen();
    T_Texto& n = tx.TeX[0];
    n.X3 = x, n.Y3 = y;
    pinta(0, 1);
}

void Texto_H_continua(double x, double y) {
    auto& tx = Dibujo_Actual.TeX;
    if (tx.NoTex < 1 || tx.NoTex > tx.TeX.UBound()) return;
    T_Texto& n = tx.TeX[0];
    const T_Texto& l = tx.TeX[ix(tx.NoTex)];
    const std::string tipo = n.Tipo;
    if (tipo == "6") {
        // A mouse exactly level with an end would give a dimension of length 0, so the previous
        // state is kept.
        if (x == l.X1 || x == l.X2) return;
        if (x < l.X1 && x < l.X2) {
            n.X1 = x, n.Y1 = y;
            if (l.X1 >= l.X2) n.X2 = l.X1, n.Y2 = l.Y1;
            else n.X2 = l.X2, n.Y2 = l.Y2;
        } else if (x > l.X1 && x > l.X2) {
            // To the right of the last dimension the new one starts at its right end: with ends at
            // 10 and 20, a mouse at 35 gives 20 to 35.
            if (l.X1 > l.X2) n.X1 = l.X1, n.Y1 = l.Y1;
            else n.X1 = l.X2, n.Y1 = l.Y2;
            n.X2 = x, n.Y2 = y;
        }
    } else if (tipo == "7") {
        // Type 7 chains along Y. With the last one from 10 to 20, a mouse at 4 gives 4 to 10 and
        // one at 35 gives 20 to 35; between the ends the two measured points are left alone.
        if (y == l.Y1 || y == l.Y2) return;
        if (y < l.Y1 && y < l.Y2) {
            n.X1 = x, n.Y1 = y;
            if (l.Y1 >= l.Y2) n.X2 = l.X2, n.Y2 = l.Y2;
            else n.X2 = l.X1, n.Y2 = l.Y1;
        } else if (y > l.Y1 && y > l.Y2) {
            if (l.Y1 > l.Y2) n.X1 = l.X1, n.Y1 = l.Y1;
            else n.X1 = l.X2, n.Y1 = l.Y2;
            n.X2 = x, n.Y2 = y;
        }
    }
    // Taking the third point from the last dimension puts both on the same line.
    n.X3 = l.X3, n.Y3 = l.Y3;
    Vista_Repon_Imagen();
    pinta(0, 1);
}
