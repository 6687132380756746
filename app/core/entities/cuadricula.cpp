/*
 * Draws the coordinate grid of the current drawing on a surface and, when asked, also creates it
 * as entities on a layer. Cuadricula_crea measures the points, settles the spacing and has marco
 * lay out a frame; the marks, entities and labels that follow all take their positions from that
 * frame. Spacing that is missing or too fine is corrected in the drawing's own grid settings, so
 * the new values stay there. The variable paso holds the stage reached, which goes into the error
 * report.
 */
#include "app/core/entities/cuadricula.h"

#include <cmath>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/comun.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/textos.h"
#include "app/core/model/estado.h"
#include "app/core/util/ordena.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace gdi = vlm::platform;
namespace msg = vlm::platform::msg;

t_Cuadricula_Entidades Cuadricula_Entidades;

namespace {

// The two label fonts, released (and the previous font restored) however
// the pass ends.
struct Fuentes_Etiquetas {
    // Held by reference, so the surface must outlive this object.
    gdi::Superficie& s;
    gdi::HFONT girada = 0, recta = 0, previa = 0;
    bool seleccionada = false;
    Fuentes_Etiquetas(gdi::Superficie& sup, std::int32_t alto) : s(sup) {
        gdi::LOGFONT lf;
        lf.lfHeight = alto;
        lf.lfFaceName = "Courier New";
        // Angles are in tenths of a degree: 2700 turns the text 270 degrees.
        lf.lfEscapement = 2700;
        lf.lfOrientation = 2700;
        girada = gdi::CreateFontIndirectA(lf);
        lf.lfEscapement = lf.lfOrientation = 0;
        recta = gdi::CreateFontIndirectA(lf);
    }
    void pon(gdi::HFONT f) {
        const gdi::HFONT p = s.SelectObject(f);
        // Only the first selection returns the surface's own font; later ones return a font of
        // this object, so they must not replace previa.
        if (!seleccionada) previa = p;
        seleccionada = true;
    }
    ~Fuentes_Etiquetas() {
        // The earlier font goes back before the deletions, since a font should not be deleted
        // while it is selected.
        if (seleccionada) s.SelectObject(previa);
        gdi::DeleteObject(girada);
        gdi::DeleteObject(recta);
    }
};

// Rounds down for negative values too: -0.5 gives -1, where a cast to integer would give 0 and
// shift the grid.
double Int(double v) { return std::floor(v); }

// Corners of the grid in drawing coordinates and the number of intervals each way. The counts stay
// double so that a huge one can be compared with the limits before any conversion to integer.
struct Marco {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double nx = 0, ny = 0;
};

// Both intervals must be above 0, since they are divisors here.
Marco marco(const u_Zoom1& z, const T_Cuadricula& c) {
    Marco m;
    // Corners fall on multiples of the interval. With an interval of 50, nothing added and points
    // from 103 to 287, x0 is 100, x1 is 300 and nx is 4. The margin of 0.5 pushes the frame out
    // when a point lies on a line: a minimum of 100 gives x0 = 50.
    m.x0 = Int((z.MinX - 0.5) / c.IntervH) * c.IntervH - c.IntervH * c.añadir_Iqui;
    m.y0 = Int((z.MinY - 0.5) / c.IntervV) * c.IntervV - c.IntervV * c.añadir_Abaj;
    m.x1 = Int((z.MaxX + 0.5) / c.IntervH) * c.IntervH + c.IntervH * (c.añadir_Drch + 1.0);
    m.y1 = Int((z.MaxY + 0.5) / c.IntervV) * c.IntervV + c.IntervV * (c.añadir_Arri + 1.0);
    m.nx = Int((m.x1 - m.x0) / c.IntervH);
    m.ny = Int((m.y1 - m.y0) / c.IntervV);
    return m;
}

}  // namespace

void Cuadricula_crea(gdi::Superficie& picture) {
    auto& d = Dibujo_Actual;
    auto& c = d.Cua;
    auto& z = d.Zm;
    const char* paso = "";
    try {
        paso = "1";
        // An unset vertical interval copies the horizontal one; if both are 0, the defaults
        // computed below apply.
        if (c.IntervV == 0) c.IntervV = c.IntervH;
        if (d.Pt.nPtos == 0) return;
        paso = "2";
        bool pocos = false;
        // The extents are written straight into the drawing's zoom data, where marco reads them.
        MaxMin_3_Matriz(d.Pt.X, d.Pt.Y, d.Pt.z, z.MaxX, z.MinX, z.MaxY, z.MinY, z.MaxZ, z.MinZ, pocos);
        if (pocos) return;
        paso = "3 ";
        // Raised by hand because a floating-point division by zero would give infinity and carry
        // on.
        if (z.EE == 0) throw vlm::VbError(11, "Division by zero");
        // Defaults are whole numbers and can come out as 0: EE = 0.5 gives 20, EE = 20 gives 0.
        // The checks below then stop with a message.
        const double defH = Int(10 / z.EE);
        if (z.Def_Vert == 0) z.Def_Vert = 1;
        const double defV = Int(picture.Alto() * z.EE / 10 / z.Def_Vert);
        paso = "4";
        if (c.IntervH <= 0) c.IntervH = defH;
        if (c.IntervV <= 0) c.IntervV = defV;
        if (c.IntervH <= 0) {
            gdi::dialogos().MsgBox("La cuadricula horizontal debe ser mayor de 0.00", msg::Exclamation, "Cuadricula:");
            return;
        }
        if (c.IntervV <= 0) {
            gdi::dialogos().MsgBox("La cuadricula vertical debe ser mayor de 0.00", msg::Exclamation, "Cuadricula:");
            return;
        }
        paso = "5";
        Marco m = marco(z, c);
        paso = "6";
        // Coarsened until the pass is bounded, then laid out again with the
        // spacing it uses.
        for (int k = 0; m.nx > vlm::Cuadricula_Max_Columnas && k < 400; ++k) {
            // The frame depends on the interval, so it is computed again after each change; the
            // old counts would keep the loop going.
            c.IntervH *= 10;
            m = marco(z, c);
        }
        for (int k = 0; m.ny > vlm::Cuadricula_Max_Filas && k < 400; ++k) {
            // Rows are thinned by a factor of 100 at a time, columns by 10. The limit of 400 turns
            // ends either loop even if the count never comes down.
            c.IntervV *= 100;
            c.DibujarCuadricula = 0;
            m = marco(z, c);
        }
        // Written as a negation so that a count that is not a number, for which every comparison
        // is false, fails as well. The conversions to integer below rely on it.
        if (!(m.nx >= 0 && m.nx <= vlm::Cuadricula_Max_Columnas && m.ny >= 0 && m.ny <= vlm::Cuadricula_Max_Filas))
            throw vlm::VbError(6, "Overflow");
        const auto nx = static_cast<std::int32_t>(m.nx), ny = static_cast<std::int32_t>(m.ny);
        // Each position is computed from its index instead of by repeated addition, so rounding
        // errors do not build up across the grid.
        auto xi = [&](std::int32_t i) { return m.x0 + i * c.IntervH; };
        auto yj = [&](std::int32_t j) { return m.y0 + j * c.IntervV; };
        paso = "7";
        // A colour of 0 counts as unset and is replaced in the settings, which the entity layer
        // below also uses.
        if (c.ColorLineas == 0) c.ColorLineas = 16777215;
        const std::int32_t col = c.ColorLineas;
        using vlm::Pantalla_X;
        using vlm::Pantalla_Y;
        if (c.TipoMarca == 1 || c.TipoMarca == 2) {
            paso = "9";
            for (std::int32_t i = 0; i <= nx; ++i) {
                const double sx = Pantalla_X(xi(i));
                for (std::int32_t j = 0; j <= ny; ++j) {
                    const double sy = Pantalla_Y(yj(j));
                    if (c.TipoMarca == 1) {
                        // The arms are 5 units in screen coordinates, so a cross keeps its size at
                        // any zoom; the crosses made as entities are sized in drawing units
                        // instead.
                        picture.Line(sx - 5, sy, sx + 5, sy, col);
                        picture.Line(sx, sy - 5, sx, sy + 5, col);
                    } else {
                        picture.PSet(sx, sy, col);
                    }
                }
            }
        } else if (c.TipoMarca == 3) {
            paso = "8";
            // Full lines need only their two ends, so the fixed coordinates are converted once.
            // Both loops include the last index: 4 intervals give 5 lines.
            const double ya = Pantalla_Y(m.y0), yb = Pantalla_Y(m.y0 + ny * c.IntervV);
            for (std::int32_t i = 0; i <= nx; ++i) {
                const double sx = Pantalla_X(xi(i));
                picture.Line(sx, ya, sx, yb, col);
            }
            const double xa = Pantalla_X(m.x0), xb = Pantalla_X(m.x0 + nx * c.IntervH);
            for (std::int32_t j = 0; j <= ny; ++j) {
                const double sy = Pantalla_Y(yj(j));
                picture.Line(xa, sy, xb, sy, col);
            }
        }
        // Entities.
        const bool entidades = c.ControlAutomat == 1;
        bool creadas = false;
        // One size serves as the half length of the entity crosses and as the height of the entity
        // texts.
        const double t = Cuadricula_Entidades.Altura;
        if (entidades) {
            // The question is put for each layer that already has this name. Any answer but Yes
            // ends the search and skips the creation, while the labels on the picture are still
            // drawn.
            bool seguir = true;
            for (std::int32_t k = 1; k <= d.Cp.nocap && seguir; ++k)
                if (vlm::entidades::en(d.Cp.Capas, k).Nombre == Cuadricula_Entidades.Capa)
                    seguir = gdi::dialogos().MsgBox("Ya hay creada una capa " + Cuadricula_Entidades.Capa +
                                                        " ¿quieres seguir?",
                                                    msg::YesNo | msg::Critical, "Crear cuadricula") == gdi::resp::Yes;
            if (seguir) {
                paso = "18";
                Capas_crea(Cuadricula_Entidades.Capa, true, c.ColorLineas, 0, true, 0, false, false);
                // The new layer is appended at the end of the table, so the count is its number.
                const std::int32_t capa = d.Cp.nocap;
                paso = "19";
                VArray<std::int32_t> lista;
                lista.ReDim(2);
                auto linea = [&](double xa, double ya, double xb, double yb) {
                    Punto_crea("", xa, ya, 0, "/", capa);
                    Punto_crea("", xb, yb, 0, "/", capa);
                    // Relies on Punto_crea appending: the two points just made are the last two of
                    // the drawing, and nothing may add a point in between.
                    lista[1] = d.Pt.nPtos - 1;
                    lista[2] = d.Pt.nPtos;
                    paso = "22";
                    Pol_crea_Copia(2, lista, capa);
                };
                if (c.TipoMarca == 1 || c.TipoMarca == 2) {
                    for (std::int32_t i = 0; i <= nx; ++i) {
                        paso = "21";
                        for (std::int32_t j = 0; j <= ny; ++j) {
                            if (c.TipoMarca == 1) {
                                // Each arm reaches t to both sides, so with a height of 2 the
                                // cross is 4 drawing units wide and high.
                                linea(xi(i) - t, yj(j), xi(i) + t, yj(j));
                                linea(xi(i), yj(j) - t, xi(i), yj(j) + t);
                            } else {
                                Punto_crea("", xi(i), yj(j), 0, "", capa);
                            }
                        }
                    }
                } else if (c.TipoMarca == 3) {
                    for (std::int32_t i = 0; i <= nx; ++i) {
                        paso = "20";
                        linea(xi(i), m.y0, xi(i), m.y0 + ny * c.IntervV);
                    }
                    for (std::int32_t j = 0; j <= ny; ++j) {
                        paso = "21";
                        linea(m.x0, yj(j), m.x0 + nx * c.IntervH, yj(j));
                    }
                }
                // Remembered so that the texts further down are not created when the user
                // declined.
                creadas = true;
            }
        }
        paso = "10";
        if (c.DibujarTextos == 1) {
            // Font height of 15 unless posCód is 1, which derives it from posCta: 2000 with EE =
            // 0.5 gives 2 * 1.2 / 0.5 = 4.8, rounded to 5. A result of 0 skips these labels.
            std::int32_t h = 15;
            if (d.Pun.posCód == 1)
                h = static_cast<std::int32_t>(std::nearbyint((d.Pun.posCta / 1000.0) * 1.2 / z.EE));
            if (h > 0) {
                Fuentes_Etiquetas f(picture, h);
                f.pon(f.girada);
                picture.SetTextColor(c.ColorTextos);
                // The width of one digit serves as the gap between grid and labels. It is measured
                // after the font is selected, because it depends on it.
                const auto w = static_cast<std::int32_t>(picture.TextWidth("1"));
                paso = "11";
                for (std::int32_t i = 0; i <= nx; ++i)
                    picture.TextOutA(Pantalla_X(xi(i)) + w, Pantalla_Y(m.y0) + w, S_FM0(xi(i), c.DecimalesText));
                f.pon(f.recta);
                paso = "12";
                // The row labels stand one gap to the right of the last column, in the upright
                // font.
                const std::int32_t xr = Pantalla_X(m.x0 + nx * c.IntervH) + w;
                for (std::int32_t j = 0; j <= ny; ++j)
                    picture.TextOutA(xr, Pantalla_Y(yj(j)) - w, S_FM0(yj(j), c.DecimalesText));
            }
        }
        if (entidades) {
            paso = "13";
            if (creadas && c.DibujarTextos == 1) {
                paso = "14";
                const double yb = m.y0 - t;
                paso = "15";
                // Cross arms reach t below the frame, so their labels start half a height lower.
                // With y0 = 100 and t = 2 they start at 97, the others at 98.
                for (std::int32_t i = 0; i <= nx; ++i)
                    Crea_Texto(S_FM0(xi(i), c.DecimalesText), xi(i) - t / 2, c.TipoMarca == 1 ? yb - t / 2 : yb,
                               100, t, "", 0, 0);
                paso = "16";
                // Gives the same clearance on the right: labels start 1.5 t beyond the last column
                // for crosses and t beyond it for the other marks.
                const double xr = m.x0 + nx * c.IntervH + 2 * t;
                paso = "17";
                for (std::int32_t j = 0; j <= ny; ++j)
                    Crea_Texto(S_FM0(yj(j), c.DecimalesText), c.TipoMarca == 1 ? xr - t / 2 : xr - t, yj(j) - t / 1.5,
                               0, t, "", 0, 0);
            }
            c.DibujarCuadricula = 0;
        }
        // The request is used up, so the next pass draws without creating the entities again; the
        // error path clears it too.
        c.ControlAutomat = 0;
    } catch (...) {
        // paso is declared outside the try block so that the last stage reached can still be read
        // here.
        vlm::entidades::informa(std::string("Dibuja cuadrícula en ") + paso + " - Error nº ", std::current_exception());
        c.ControlAutomat = 0;
    }
}
