/*
 * Writes the current drawing, or the quick profile as a single line, to a DXF file through the
 * writer c_DxfExp1. The writer has to be called in the file's own order: header with layers and
 * styles, block definitions, entities, end. DXF_exporta changes the drawing for the duration of
 * the export (axes added as entities, contours recomputed) and undoes that after its try block,
 * whether the file was written, declined in the options window or broken off by an error. Frames
 * and arrows, which exist only while they are painted, are recorded in Dxf_Lineas and Dxf_Solidos
 * and written from there by Capturado.
 */
#include "app/commands/dxf/exporta_dxf.h"

#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/core/entities/nombres.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/vista.h"
#include "app/core/servicios/ventana.h"
#include "app/core/util/topografia.h"
#include "app/profiles/servicio_perfil.h"
#include "app/render/bloques.h"
#include "app/render/captura_dxf.h"
#include "app/render/rotulos_retenidos.h"
#include "app/render/flechas.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "app/roads/alineacion/eje_exporta.h"
#include "app/roads/secciones/caras_solidos.h"
#include "libs/Vlm4_Dxf_e/c_DxfExp1.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/colores.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"

namespace vlm::dxf_exporta {
namespace {

// Turns the drawing's signed indexes into subscripts. The range must be checked before, since a
// negative index would become a huge one.
std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

// What the export adds to the drawing only for the file: the entities and
// the text switch as they were before.
void proceso(const std::string& rotulo) {
    if (auto& f = servicio_proceso().Inicia) f(rotulo, 0);
}

std::int32_t cad(std::int32_t color) { return vlm::sis::NumCad_de_Color(color); }

// An index outside the layer table gives "0", the layer that DXF always has, so the entity is
// still written.
std::string nombre_capa(const u_Capas& cp, std::int32_t c) {
    if (c < 0 || c > cp.nocap || c > cp.Capas.UBound()) return "0";
    return cp.Capas[z(c)].Nombre;
}
// The 7 for an unknown layer is already a CAD number and does not pass through cad.
std::int32_t color_capa(const u_Capas& cp, std::int32_t c) {
    if (c < 0 || c > cp.nocap || c > cp.Capas.UBound()) return 7;
    return cad(cp.Capas[z(c)].Color);
}
// Unlike the name and the colour, an index out of range has no substitute here: it counts as off,
// and what depends on it is skipped.
bool capa_encendida(const u_Capas& cp, std::int32_t c) {
    return c >= 0 && c <= cp.nocap && c <= cp.Capas.UBound() && es_cierto(cp.Capas[z(c)].activa);
}

// One drawing to write: the current one or a block's.
struct Fuente {
    // References only: the drawing must outlive the Fuente and its arrays must stay in place while
    // it is being written.
    const u_Puntos& Pt;
    const u_Conexiones& Cn;
    const u_Texto& TeX;
    const u_Capas& Cp;
};

// A point of the drawing, with its layer, usable for an insert.
struct Punto_Bloque {
    // giro is in centesimal degrees, 400 to the turn, and is converted only when the insert is
    // written. dibujo is the store index of the drawing to insert; usable decides whether it can
    // serve.
    double X = 0, Y = 0, Z = 0;
    std::string codigo, capa, nombre;
    double giro = 0, escala = 1;
    std::int32_t dibujo = 0;
};

// Polylines: circles and arcs by their type code, the rest as polylines; a
// polyline that ends on its first point goes out closed.
void Polilineas(c_DxfExp1& w, const Fuente& f, bool TresD) {
    const auto& P = f.Pt;
    double ang1 = 0, ang2 = 0;
    for (std::int32_t i = 1; i <= f.Cn.NoPoli && i <= f.Cn.Cn.UBound(); ++i) {
        const udt_Conexion& c = f.Cn.Cn[z(i)];
        // The smaller of the declared count and the array's bound, so a count too high reads
        // nothing past the end.
        std::int32_t n = std::min(c.nVer, c.Ver.UBound());
        if (n < 1) continue;
        VArray<double> x, y, Z;
        x.ReDim(n), y.ReDim(n), Z.ReDim(n);
        // One vertex without a valid point drops the whole polyline; leaving out just that vertex
        // would change its shape.
        bool bien = true;
        for (std::int32_t k = 1; k <= n; ++k) {
            const std::int32_t p = c.Ver[z(k)];
            if (p < 0 || p > P.X.UBound() || p > P.Y.UBound() || p > P.z.UBound()) {
                bien = false;
                break;
            }
            x[z(k)] = P.X[z(p)];
            y[z(k)] = P.Y[z(p)];
            Z[z(k)] = TresD ? P.z[z(p)] : 0;
        }
        if (!bien) continue;
        const std::string capa = nombre_capa(f.Cp, c.Capa);
        const std::int32_t color = color_capa(f.Cp, c.Capa);
        // Slot 0 of Ver holds the type code, the vertices start at slot 1.
        const std::int32_t tipo = c.Ver.UBound() >= 0 ? c.Ver[0] : 0;
        // Type 2 is a circle by centre and a point on it, 4 by the two ends of a diameter, 5
        // through three points; 3 is an arc through three points. One with another number of
        // vertices is not written at all, not even as a polyline.
        if (tipo >= 2 && tipo <= 5) {
            const bool circulo = tipo == 2 || tipo == 4 || tipo == 5;
            const std::int32_t quiere = (tipo == 2 || tipo == 4) ? 2 : 3;
            if (n != quiere) continue;
            double xc = 0, yc = 0, r = 0;
            if (tipo == 2) {
                // Centre (10, 10) and point (13, 14) give r = 5.
                xc = x[1], yc = y[1];
                r = std::hypot(x[2] - x[1], y[2] - y[1]);
            } else if (tipo == 4) {
                // A diameter from (0, 0) to (6, 8) gives centre (3, 4) and r = 5.
                xc = (x[1] + x[2]) / 2, yc = (y[1] + y[2]) / 2;
                r = std::hypot(x[1] - xc, y[1] - yc);
            } else {
                Arco_3P_Dxf(xc, yc, x[1], y[1], x[2], y[2], x[3], y[3], r, ang1, ang2);
            }
            // In 3D at its centre's height (a plan file at 0): a centre point's
            // own, else that of its defining points together.
            double zc = 0;
            if (tipo == 2) {
                zc = Z[1];
            } else {
                for (std::int32_t k = 1; k <= n; ++k) zc += Z[z(k)];
                zc /= n;
            }
            if (circulo) w.D_Circulo(xc, yc, zc, r, capa, color, false, TresD, 1.0, 0);
            else w.D_Arco(xc, yc, zc, r, ang1, ang2, capa, color, false, TresD, 1.0, 0);
            continue;
        }
        // A closing vertex repeated goes as the closed flag.
        const bool cerrada = n >= 4 && c.Ver[1] == c.Ver[z(n)];
        if (cerrada) {
            --n;
            x.ReDimPreserve(n), y.ReDimPreserve(n), Z.ReDimPreserve(n);
        }
        w.D_Polilinea(x, y, Z, capa, color, cerrada, TresD, 1.0, 0);
    }
}

// The texts, a "#" splitting one into lines written from the last one up.
void Textos(c_DxfExp1& w, const Fuente& f) {
    // Serves the current drawing and the blocks alike; empty texts and those on a layer that is
    // off are skipped.
    for (std::int32_t i = 1; i <= f.TeX.NoTex && i <= f.TeX.TeX.UBound(); ++i) {
        const T_Texto& t = f.TeX.TeX[z(i)];
        std::int32_t capa = t.CAP;
        // A layer number above the table falls to the last layer; a negative one is kept and then
        // fails the test below.
        if (capa > f.Cp.nocap) capa = f.Cp.nocap;
        if (t.Text.empty() || !capa_encendida(f.Cp, capa)) continue;
        const std::string nombre = nombre_capa(f.Cp, capa);
        // A colour of 0 or less goes out as 0, without conversion.
        const std::int32_t color = t.Color <= 0 ? 0 : cad(t.Color);
        const double X = t.X1, Y = t.Y1;
        // "Txt" is the style the header defines first, so a text without a style refers to one
        // that exists in the file.
        const std::string estilo = Trim(t.estilo).empty() ? std::string("Txt") : t.estilo;
        if (t.Text.find('#') == std::string::npos) {
            w.D_Textos1(t.Text, X, Y, t.Angl + 100, nombre, color, t.Alto, estilo);
            continue;
        }
        std::vector<std::string> lineas;
        std::string l;
        for (char ch : t.Text) {
            if (ch == '#') lineas.push_back(l), l.clear();
            else l += ch;
        }
        // The piece after the last "#" has no separator behind it to push it. A text ending in "#"
        // thus gets an empty last line, which keeps the others at their height.
        lineas.push_back(l);
        std::int32_t k = -1;
        for (auto it = lineas.rbegin(); it != lineas.rend(); ++it) {
            ++k;
            double x = 0, y = 0;
            // Lines are stacked along t.Angl, while the writer gets 100 more, a right angle, as
            // the reading direction. For "A#B#C" with height 2, C stands 1 from the insertion
            // point, B 3.6 and A 6.2: half a height plus 1.3 heights for each line.
            Polar_a_XY(X, Y, t.Angl, t.Alto * 1.3 * k + t.Alto / 2, x, y);
            w.D_Textos1(*it, x, y, t.Angl + 100, nombre, color, t.Alto, estilo);
        }
    }
}

// What the capture recorded, as two-vertex lines and closed outlines.
void Capturado(c_DxfExp1& w, const std::string& capa_fija, std::int32_t color_fijo) {
    // With an empty capa_fija each item goes on the layer whose index was recorded in Col, in that
    // layer's colour; otherwise all go on the fixed layer and colour. The layers are always those
    // of the current drawing.
    const auto& cp = Dibujo_Actual.Cp;
    auto capa = [&](std::int32_t c) { return capa_fija.empty() ? nombre_capa(cp, c) : capa_fija; };
    auto color = [&](std::int32_t c) { return capa_fija.empty() ? color_capa(cp, c) : color_fijo; };
    const auto& L = Dxf_Lineas;
    if (L.N > 0) proceso("Generando" + std::to_string(L.N) + " Lineas Textos...");
    for (std::int32_t i = 1; i <= L.N; ++i) {
        VArray<double> x, y, Z;
        x.ReDim(2), y.ReDim(2), Z.ReDim(2);
        x[1] = L.X1[z(i)], y[1] = L.Y1[z(i)], x[2] = L.X2[z(i)], y[2] = L.Y2[z(i)];
        w.D_Polilinea(x, y, Z, capa(L.Col[z(i)]), color(L.Col[z(i)]), false, false, 1.0, 0);
    }
    const auto& S = Dxf_Solidos;
    if (S.N > 0) proceso("Generando" + std::to_string(S.N) + " Flechas Textos...");
    for (std::int32_t i = 1; i <= S.N; ++i) {
        VArray<double> x, y, Z;
        x.ReDim(4), y.ReDim(4), Z.ReDim(4);
        // A triangle closed by repeating its first corner as the fourth vertex, so the closed flag
        // stays false.
        x[1] = S.X1[z(i)], y[1] = S.Y1[z(i)], x[2] = S.X2[z(i)], y[2] = S.Y2[z(i)];
        x[3] = S.X3[z(i)], y[3] = S.Y3[z(i)], x[4] = x[1], y[4] = y[1];
        w.D_Polilinea(x, y, Z, capa(S.Col[z(i)]), color(S.Col[z(i)]), false, false, 1.0, 0);
    }
}

// Collects the points that insert another drawing: their code starts with "**" or "##" and their
// layer is on. The list also keeps those whose drawing cannot be used, so whoever walks it must
// ask usable first.
std::vector<Punto_Bloque> Puntos_Bloque() {
    std::vector<Punto_Bloque> r;
    const auto& P = Dibujo_Actual.Pt;
    for (std::int32_t i = 1; i <= P.nPtos && i <= P.Codigo.UBound() && i <= P.CapaP.UBound(); ++i) {
        const std::string& c = P.Codigo[z(i)];
        if (c.size() < 2 || (c.compare(0, 2, "**") != 0 && c.compare(0, 2, "##") != 0)) continue;
        if (!capa_encendida(Dibujo_Actual.Cp, P.CapaP[z(i)])) continue;
        Punto_Bloque b;
        b.X = P.X[z(i)], b.Y = P.Y[z(i)], b.Z = i <= P.z.UBound() ? P.z[z(i)] : 0;
        b.codigo = c, b.capa = nombre_capa(Dibujo_Actual.Cp, P.CapaP[z(i)]);
        // A copy is handed to the reader, so b.codigo keeps the code as the drawing has it.
        std::string codigo = c;
        Bloque_Codigo_Lee(codigo, b.nombre, b.giro, b.escala);
        b.dibujo = Dibujo_Datos_Busca(b.nombre);
        r.push_back(std::move(b));
    }
    return r;
}

// The current drawing is refused because it would be a block inside itself. Definitions and
// inserts both pass this test, which keeps every insert paired with a definition.
bool usable(const Punto_Bloque& b) { return b.dibujo > 0 && b.dibujo <= Dibujos.N && b.dibujo != Dibujos.a; }

// Definition and insert must both take their name from here: an insert finds its block only by the
// same name.
std::string normal(std::string n) {
    Comprueba_Nombres(n, 0);
    return n;
}

}  // namespace

// An empty result means that the user cancelled or that an error was reported; both exports then
// stop before creating a writer.
std::string Elige_Dxf() {
    std::string r;
    Atrapa("Elige Dxf - Error nº ", [&] {
        // Starts from the folder of the last DXF, or from Carpeta_Ultima when none is stored, and
        // copies it to the "Velmora_Carpeta" key before the dialog opens.
        const std::string carpeta = R_Lee_un_dato_en_Win("Velmora", "DXF", "Directorio y Nombre", vlm::sis::Carpeta_Ultima());
        platform::settings_save("Velmora", "Velmora_Carpeta", "Directorio y Nombre", carpeta);
        c_Dialog d;
        d.Aplicac = "Velmora";
        d.titulo = "Guardar DXF:";
        d.FiltroNombre = "AutoCad R12(*.Dxf)|*.Dxf";
        d.FiltroIndex = 0;
        d.Nonbredefecto = "";
        // A name typed without its ending gets it: a DXF without it is
        // hidden by the CAD programs' filters.
        d.Extension = ".dxf";
        r = d.Fich_NonbreRuta_a_Grabar();
        // Only a chosen name updates the remembered folder, and only its path is kept.
        if (!r.empty()) R_Grabar_un_dato_en_Win("Velmora", "DXF", "Directorio y Nombre", S_Extrae_Ruta_de_Nombre(r));
    }, informe_errores);
    return r;
}

// The centre is where the perpendicular bisectors of the chords 1-2 and 2-3 cross. The angles are
// those of points 1 and 3 seen from it, in degrees counterclockwise from east, as DXF wants them.
void Arco_3P_Dxf(double& xc, double& yc, double x1, double y1, double x2, double y2, double x3, double y3, double& r,
                 double& ang1, double& ang2) {
    constexpr double t = 0.0001;
    auto cerca = [&](double a, double b) { return std::fabs(a - b) < t; };
    auto recta = [&] {
        xc = 0, yc = 0, r = 100000;
    };
    // Three points on one horizontal or vertical line have no circle and are sorted out before any
    // slope is computed.
    if ((cerca(y1, y2) && cerca(y2, y3) && cerca(y1, y3)) || (cerca(x1, x2) && cerca(x2, x3) && cerca(x1, x3)))
        return recta();
    const double mx1 = (x1 + x2) / 2, my1 = (y1 + y2) / 2, mx2 = (x2 + x3) / 2, my2 = (y2 + y3) / 2;
    // A horizontal chord has a vertical bisector, whose slope would divide by a height difference
    // of about zero. Its X is then simply the chord's middle, and the other bisector gives the Y.
    const bool v1 = cerca(y1, y2), v2 = cerca(y2, y3);  // vertical bisectors
    if (v1 && v2) return recta();
    if (v1) {
        const double m2 = -(x3 - x2) / (y3 - y2);
        xc = mx1, yc = my2 + m2 * (xc - mx2);
    } else if (v2) {
        const double m1 = -(x2 - x1) / (y2 - y1);
        xc = mx2, yc = my1 + m1 * (xc - mx1);
    } else {
        // For (5, 0), (3, 4), (0, 5) the slopes are 0.5 and 3 through the middles (4, 2) and (1.5,
        // 4.5); they cross at (0, 0), and the radius is 5.
        const double m1 = -(x2 - x1) / (y2 - y1), m2 = -(x3 - x2) / (y3 - y2);
        // Parallel bisectors never cross, and the next division would be by zero.
        if (m1 == m2) return recta();
        xc = (my2 - my1 + m1 * mx1 - m2 * mx2) / (m1 - m2);
        yc = my1 + m1 * (xc - mx1);
    }
    r = std::hypot(x1 - xc, y1 - yc);
    auto angulo = [&](double x, double y) {
        double az = 0, d = 0;
        Acimut_y_Distancia(xc, yc, x, y, az, d);
        // The azimuth runs clockwise from north in 400 parts. North, 0, gives 500, then 100, then
        // 90 degrees; west, 300, gives 200 and 180 degrees. East, 100, gives exactly 400 and so
        // comes out as 360, not 0.
        double a = 400 - az + 100;
        if (a > 400) a -= 400;
        return a * 90 / 100;
    };
    ang1 = angulo(x1, y1);
    ang2 = angulo(x3, y3);
}

namespace {

// The 3D solids as faces, each on its layer; the triangles they lent the
// terrain model are taken back. The writer writes faces 0 to the bound when
// the bound is 1 or more, so a lone face goes in both slots (twice, on the
// same spot).
void Caras_Solidos(c_DxfExp1& w, bool TresD) {
    auto& d = Dibujo_Actual;
    // Receives the triangle count from before the solids were added, to be put back at the end.
    std::int32_t antes = 0;
    std::vector<Cara_3D> caras;
    Crea_Cara3D(antes, true, caras);
    if (!caras.empty()) {
        // Highest slot, not a count: five faces give 4, and a single one gives 1, with the min
        // below reading face 0 for both slots.
        const auto n = static_cast<std::int32_t>(std::max<std::size_t>(caras.size(), 2)) - 1;
        // Twelve parallel columns: corner k has its X, Y and Z at 3k, 3k + 1 and 3k + 2.
        VArray<double> c[12];
        for (auto& a : c) a.ReDim(n);
        VArray<std::string> capas;
        capas.ReDim(n);
        for (std::int32_t i = 0; i <= n; ++i) {
            const Cara_3D& f = caras[std::min<std::size_t>(z(i), caras.size() - 1)];
            for (int k = 0; k < 4; ++k)
                c[3 * k][z(i)] = f.X[k], c[3 * k + 1][z(i)] = f.Y[k], c[3 * k + 2][z(i)] = TresD ? f.Z[k] : 0;
            capas[z(i)] = f.capa;
        }
        w.D_Cara4D(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], capas);
    }
    // Done even when no face came out, so the terrain model always ends with its own triangles.
    d.Tr.NoTri = antes;
}

// The contour lines recomputed for the file, once, before the options
// window: nothing the export does after it touches the model, its points or
// the intervals, so they are the model's when the file takes them. The
// drawing gets its own back once the file is written (an export leaves the
// project as it was). The plan's redraw that ends that computation draws the
// points without their labels: the export redraws the plan whole once the
// file is written, and on a large survey every point's label would keep the
// user waiting for a picture the options window then covers.
void recalcula_curvas() {
    // It needs a name to live until the function returns; an unnamed object would be gone before
    // the computation draws anything.
    const render::Sin_Rotulos_Puntos sin_rotulos;
    Curvado_Callado(es_cierto(Dibujo_Actual.Cv.Param.Hecho));
}

}  // namespace

// TresD comes in as the command's choice and is passed on to the options window; from there on it
// decides whether heights or zeros are written.
void DXF_exporta(bool& TresD) {
    auto& d = Dibujo_Actual;
    auto& dlg = platform::dialogos();
    if (d.Pt.nPtos < 1 && d.TeX.NoTex < 1) {
        dlg.MsgBox("El dibujo está vacio", platform::msg::Critical, "Exportar DXF:");
        return;
    }
    // Marks the step reached, for the error message only; no decision depends on it.
    int fase = 0;
    bool ocupado = false;
    // These optionals stay empty until the step they undo begins. The code after the try looks at
    // them to know what to put back.
    std::optional<roads::Ejes_Para_Exportar> ejes;
    std::optional<udt_Curvas> curvas_antes;
    std::optional<T_Mdt> mdt_antes;  // the computation sets the contours' style
    try {
        // The path is asked for before the drawing is touched, so a cancel can return at once with
        // nothing to restore.
        std::string ruta = Elige_Dxf();
        Comprueba_Nombres_capas();
        if (ruta.empty()) return;
        Haz_Dibujo_Actual();
        // The axes go out as the entities they are drawn with; the drawing
        // keeps only its own after the file is written.
        ejes.emplace();
        proceso("");
        // Set only after the progress service has been started, so that Finaliza is not called for
        // a run that never began.
        ocupado = true;
        // Both copies must be taken before the recomputation overwrites the originals.
        curvas_antes = d.Cv;
        mdt_antes = d.Tri;
        recalcula_curvas();
        fase = 1;
        // Gathered before the window opens, because the window is given their number.
        const std::vector<Punto_Bloque> bloques = Puntos_Bloque();
        c_DxfExp1 w;
        // What the window proposes at first follows what the plan shows now. The triangles are
        // left unticked when a contour setting is on together with the curves.
        bool Ptos = d.Pun.DibujaPtos == 1, Poli = d.Pols.DibujaPol == 1;
        bool Tria = d.Tri.DibujarTrianulos == 1 && !(d.Tri.Contorno != 0 && d.Tri.DibujarCurvado != 0);
        bool Curv = d.Tri.DibujarCurvado == 1, Text = false, Rotu = d.TeX.NoTex > 0, PorCapa = false,
             Acaptar = false, Bloq = false, Pnte = false;
        double AlturaR = 0;
        std::int16_t Decimls = 0;
        fase = 2;
        // The triangles stand at 0..NoTri; a drawing without a model keeps NoTri at 0.
        const std::int32_t nTria = d.Tr.NoTri > 0 ? d.Tr.NoTri + 1 : 0;
        w.A_Show_Seleccion_datos3(d.Pt.nPtos, d.Cn.NoPoli, nTria, d.Cv.NoCurvas, d.TeX.NoTex, Ptos, Poli, Tria, Curv,
                                  Text, Rotu, AlturaR, PorCapa, Acaptar, Decimls, TresD,
                                  static_cast<std::int32_t>(bloques.size()), Bloq, Pnte);
        // Declining skips the whole block and goes straight on to the restoring below.
        if (Acaptar) {
            fase = 3;
            Comprueba_Nombres_capas();
            VArray<std::string> nombres;
            VArray<std::int32_t> colores;
            VArray<std::int16_t> tiplin;
            VArray<VBool> activas;
            Capas_a_Listas(d.Cp.nocap, nombres, colores, tiplin, activas);
            std::int32_t n = d.Cp.nocap;
            // The header lists the layers once, so those of the block drawings must join the table
            // before it is written. The search covers the ones just added as well, and a name
            // already present keeps the colour and state it has.
            if (Bloq) {
                fase = 4;
                for (const auto& b : bloques) {
                    if (!usable(b)) continue;
                    const u_Capas& cb = Dibujos.D[z(b.dibujo)].Cp;
                    for (std::int32_t k = 1; k <= cb.nocap && k <= cb.Capas.UBound(); ++k) {
                        std::string nombre = cb.Capas[z(k)].Nombre;
                        bool hay = false;
                        for (std::int32_t j = 1; j <= n && !hay; ++j) hay = nombres[z(j)] == nombre;
                        if (hay) continue;
                        ++n;
                        nombres.ReDimPreserve(n), colores.ReDimPreserve(n), tiplin.ReDimPreserve(n),
                            activas.ReDimPreserve(n);
                        nombres[z(n)] = nombre, colores[z(n)] = cb.Capas[z(k)].Color;
                        tiplin[z(n)] = cb.Capas[z(k)].tiplin, activas[z(n)] = cb.Capas[z(k)].activa;
                    }
                }
            }
            proceso("Creando el fichero DXF...");
            fase = 5;
            // Text styles: "Txt" first, then every other one once.
            VArray<std::string> estilos;
            // Slot 1 is always "Txt", even when no text names it, because texts without a style
            // are written with it.
            estilos.ReDim(1);
            estilos[1] = "Txt";
            for (std::int32_t i = 1; i <= d.TeX.NoTex && i <= d.TeX.TeX.UBound(); ++i) {
                const std::string e = Trim(d.TeX.TeX[z(i)].estilo);
                if (e.empty()) continue;
                bool hay = false;
                for (std::int32_t k = 1; k <= estilos.UBound() && !hay; ++k) hay = estilos[z(k)] == d.TeX.TeX[z(i)].estilo;
                if (hay) continue;
                estilos.ReDimPreserve(estilos.UBound() + 1);
                estilos[z(estilos.UBound())] = e;
            }
            std::int32_t colorF = d.Cv.Param.color_F, colorM = d.Cv.Param.color_m;
            // Without a stored colour the triangles take 65280, which is 255 * 256, pure green.
            const std::int32_t colorTri = cad(d.Tri.ColorTriangulos <= 0 ? 65280 : d.Tri.ColorTriangulos);
            double escala = 0, dy = 1, dz = 0;
            auto unidades = vlm::dxf::T_Unidades::Centesimal;
            w.D_Cabezera3(ruta, AlturaR, escala, unidades, d.Zm.MinX, d.Zm.MaxX, d.Zm.MinY, d.Zm.MaxY, n, nombres,
                          colores, tiplin, activas, cad(colorF), cad(colorM), colorTri, 0.0, 0.0, dy, dz,
                          static_cast<std::int32_t>(bloques.size()), estilos.UBound(), estilos);
            // The path is tested again after the header call; an empty one means that nothing more
            // is written.
            if (!ruta.empty()) {
                // Definitions come before D_Entities, since DXF keeps its blocks in a section
                // ahead of the entities that insert them.
                if (Bloq) {
                    fase = 60;
                    std::vector<std::string> definidos;
                    // Several points may insert the same drawing: the first usable one defines the
                    // block, and the others find its name in definidos.
                    for (const auto& b : bloques) {
                        if (!usable(b)) continue;
                        const std::string nombre = normal(b.nombre);
                        bool hay = false;
                        for (const auto& x : definidos) hay = hay || normal(x) == nombre;
                        if (hay) continue;
                        definidos.push_back(nombre);
                        const u_Velmora1& r = Dibujos.D[z(b.dibujo)];
                        const Entidades_Ref e = Entidades_de(b.dibujo);
                        // Slot 0 of the point arrays, which is no drawn point, gives the block's
                        // base point; without it the base is the origin.
                        const double bx = e.Pt.X.UBound() >= 0 ? e.Pt.X[0] : 0, by = e.Pt.Y.UBound() >= 0 ? e.Pt.Y[0] : 0;
                        double escala = 1;
                        // The definition gets the largest scale, sign aside, among all the inserts
                        // of that name and never less than 1: scales 0.5, -2 and 1 give 2.
                        for (const auto& x : bloques)
                            if (usable(x) && normal(x.nombre) == nombre) escala = std::max(escala, std::fabs(x.escala));
                        w.D_bloqueIni(nombre, b.capa, bx, by, escala);
                        fase = 632;
                        // A block's layer indexes count in its own table, so the layers must come
                        // from its record and not from the current drawing.
                        const Fuente f{e.Pt, e.Cn, e.TeX, r.Cp};
                        Polilineas(w, f, TresD);
                        // The block's points go with the drawing's, as points
                        // without their labels.
                        if (Ptos && e.Pt.nPtos > 0) {
                            VArray<std::string> capas;
                            capas.ReDim(e.Pt.nPtos);
                            for (std::int32_t i = 1; i <= e.Pt.nPtos; ++i)
                                capas[z(i)] = nombre_capa(r.Cp, i <= e.Pt.CapaP.UBound() ? e.Pt.CapaP[z(i)] : 0);
                            std::int16_t decimales = 3;
                            w.D_Puntos3(e.Pt.Nmb, e.Pt.X, e.Pt.Y, e.Pt.z, e.Pt.Codigo, capas, 2, 7, 1.0, 0, decimales,
                                        false, TresD);
                        }
                        fase = 633;
                        // Within a block, polylines and texts go out whatever was ticked for the
                        // plan; only its points depend on Ptos.
                        Textos(w, f);
                        fase = 634;
                        w.D_bloqueFin(b.capa);
                    }
                }
                fase = 63;
                w.D_Entities();
                const Fuente actual{d.Pt, d.Cn, d.TeX, d.Cp};
                if (Ptos) {
                    proceso("Generando " + std::to_string(d.Pt.nPtos) + " puntos...");
                    VArray<std::string> capas;
                    capas.ReDim(d.Pt.nPtos);
                    for (std::int32_t i = 1; i <= d.Pt.nPtos; ++i)
                        capas[z(i)] = nombre_capa(d.Cp, i <= d.Pt.CapaP.UBound() ? d.Pt.CapaP[z(i)] : 0);
                    w.D_Puntos3(d.Pt.Nmb, d.Pt.X, d.Pt.Y, d.Pt.z, d.Pt.Codigo, capas, 2, 7, AlturaR, 0, Decimls, Text,
                                TresD);
                    fase = 6;
                }
                if (Poli) {
                    proceso("Generando" + std::to_string(d.Cn.NoPoli) + " polilíneas...");
                    Polilineas(w, actual, TresD);
                    fase = 7;
                }
                if (Curv) {
                    proceso("Generando" + std::to_string(d.Cv.NoCurvas) + "  curvas...");
                    for (std::int32_t i = 1; i <= d.Cv.NoCurvas && i <= d.Cv.Cv.UBound(); ++i) {
                        const T_Curvado0& c = d.Cv.Cv[z(i)];
                        // Vertices 0 to nVer: the whole line, as the plan draws it.
                        const std::int32_t nv = std::min(c.nVer, c.Ver.UBound()) + 1;
                        if (nv < 1) continue;
                        VArray<double> x, y, Z;
                        x.ReDim(nv), y.ReDim(nv), Z.ReDim(nv);
                        // The contour's ends repeat their vertex (the smoothing's
                        // control points): each vertex once.
                        std::int32_t m = 0;
                        for (std::int32_t k = 0; k < nv; ++k) {
                            const T_vert0& v = c.Ver[z(k)];
                            // Compares with the last vertex kept, in plan only: A, A, B, C, C
                            // becomes A, B, C. A contour left with fewer than two vertices is not
                            // written.
                            if (m > 0 && v.X == x[z(m)] && v.Y == y[z(m)]) continue;
                            ++m;
                            x[z(m)] = v.X, y[z(m)] = v.Y, Z[z(m)] = TresD ? v.z : 0;
                        }
                        if (m < 2) continue;
                        x.ReDimPreserve(m), y.ReDimPreserve(m), Z.ReDimPreserve(m);
                        // 256 is DXF's colour "by layer", so master and ordinary contours differ
                        // through their layers "Cvd" and "Cv".
                        w.D_Polilinea(x, y, Z, es_cierto(c.Maest) ? "Cvd" : "Cv", 256, false, TresD, 1.0, 0);
                    }
                    fase = 8;
                }
                // A model's triangles start at 0, so a bound of 0 cannot be told from no model and
                // nothing is written.
                if (Tria && d.Tr.NoTri >= 1) {
                    proceso("Generando" + std::to_string(d.Tr.NoTri) + " triang...");
                    VArray<double> c[9];
                    for (auto& a : c) a.ReDim(d.Tr.NoTri);
                    const auto& P = d.Pt;
                    // Fills one corner of triangle t in the three columns from j on. An index
                    // without a point writes zeros instead of skipping, which keeps all nine
                    // columns aligned by triangle.
                    auto pon = [&](std::int32_t t, int j, std::int32_t p) {
                        const bool ok = p >= 0 && p <= P.X.UBound() && p <= P.Y.UBound() && p <= P.z.UBound();
                        c[j][z(t)] = ok ? P.X[z(p)] : 0, c[j + 1][z(t)] = ok ? P.Y[z(p)] : 0;
                        c[j + 2][z(t)] = ok && TresD ? P.z[z(p)] : 0;
                    };
                    for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t)
                        pon(t, 0, d.Tr.V1[z(t)]), pon(t, 3, d.Tr.V2[z(t)]), pon(t, 6, d.Tr.V3[z(t)]);
                    w.D_Cara3D(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], "TRI", colorTri);
                    fase = 9;
                }
                if (Rotu) {
                    proceso("Generando" + std::to_string(d.TeX.NoTex) + " Textos...");
                    // What the text painters draw besides the letters (frames,
                    // arrows) is captured as they draw.
                    vlm::render::Dxf_Captura_Prepara(18 * d.TeX.NoTex, 18 * d.TeX.NoTex);
                    // The painter gives a text without a style its screen
                    // font's name: the file names the styles it defines.
                    std::vector<decltype(T_Texto::estilo)> estilos_antes;
                    // Text i goes to position i - 1 here; the loop that puts the styles back
                    // relies on that shift.
                    for (std::int32_t i = 1; i <= d.TeX.NoTex && i <= d.TeX.TeX.UBound(); ++i)
                        estilos_antes.push_back(d.TeX.TeX[z(i)].estilo);
                    if (auto& pinta = servicio_vista().Dibuja_1_texto)
                        for (std::int32_t i = 1; i <= d.TeX.NoTex; ++i) {
                            const T_Texto& t = d.TeX.TeX[z(i)];
                            // The same limit on the layer number as in Textos, so a frame is
                            // captured exactly for the texts whose letters are written.
                            if (!t.Text.empty() && capa_encendida(d.Cp, std::min<std::int32_t>(t.CAP, d.Cp.nocap)))
                                pinta(i, 1, 0);
                        }
                    // Must be done before Textos runs, or a text without a style would go out
                    // under the screen font's name instead of "Txt".
                    for (std::size_t i = 0; i < estilos_antes.size() && i + 1 <= z(d.TeX.TeX.UBound()); ++i)
                        d.TeX.TeX[i + 1].estilo = std::move(estilos_antes[i]);
                    vlm::render::Dxf_Captura_Termina();
                    // The letters are written from the texts themselves, and the captured frames
                    // and arrows follow on their own layers.
                    Textos(w, actual);
                    Capturado(w, "", 0);
                    fase = 10;
                }
                if (Bloq) {
                    for (const auto& b : bloques) {
                        if (!usable(b)) continue;
                        double giro = b.giro;
                        // Centesimal clockwise to degrees counterclockwise: 100 gives -90, and
                        // -100 becomes 300 and then -270, the same direction as 90. Zero is left
                        // alone so that it does not turn into a negative zero.
                        if (giro < 0) giro += 400;
                        if (giro != 0) giro = giro * -90 / 100;
                        // In 3D the block stands at its point's height, as
                        // its entities stand at theirs above its base.
                        w.D_Insera_Bloque(normal(b.nombre), b.capa, b.X, b.Y, giro, b.escala, TresD ? b.Z : 0);
                    }
                    fase = 11;
                }
                if (Pnte && d.Tr.NoTri >= 1) {
                    proceso("Generando" + std::to_string(d.Tr.NoTri) + " Flechas_Pte...");
                    // A second capture, for the slope arrows of all triangles, 0 to NoTri. It has
                    // to be ended before Capturado reads it, and this time everything goes on one
                    // layer.
                    vlm::render::Dxf_Captura_Prepara(d.Tr.NoTri + 1000, d.Tr.NoTri + 1000);
                    for (std::int32_t t = 0; t <= d.Tr.NoTri; ++t) {
                        double hueco = 0;
                        MDT_Flechas_Pendiente(t, hueco, 0);
                    }
                    vlm::render::Dxf_Captura_Termina();
                    fase = 3051;
                    Capturado(w, "FLECHAS_PTE", 7);
                    fase = 14;
                }
                // The solids go out whatever was ticked, and after the triangles, so the ones they
                // lend the model cannot slip into the "TRI" faces.
                Caras_Solidos(w, TresD);
                w.D_TerminaDXF();
                fase = 12;
            }
        }
        fase = 13;
    } catch (...) {
        // The error may have come between the start and the end of a capture; left open, it would
        // go on recording the redraw below.
        vlm::render::Dxf_Captura_Termina();
        vlm::dxf::Estado_Reinicia();  // the file being written is dropped whole
        detail::informa_seguro(informe_errores, "DXF exporta " + std::to_string(fase) + " - Error nº ",
                               std::current_exception());
    }
    // From here on everything runs after an error too, as the catch does not leave the function.
    // The added axes are removed first.
    ejes.reset();
    // Only curvas_antes is tested for a value, since mdt_antes is filled right after it. When the
    // recomputation changed nothing, the copies are simply dropped.
    if (curvas_antes && (!(d.Cv == *curvas_antes) || !(d.Tri == *mdt_antes))) {
        d.Cv = std::move(*curvas_antes);
        d.Tri = *mdt_antes;
        Haz_Dibujo_Actual();
    }
    if (ocupado)
        if (auto& f = servicio_proceso().Finaliza) f();
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

void DXF_exporta_Perfil() {
    try {
        const auto& e = perfiles::Perfil_Rapido_Estado();
        // The declared count is limited by both arrays, so every distance used has its height;
        // with no points there is no file.
        const std::int32_t n = std::min({e.Perfil_nPtos, e.Perfil_Dis.UBound(), e.Perfil_Cota.UBound()});
        if (n < 1) return;
        std::string ruta = Elige_Dxf();
        Comprueba_Nombres_capas();
        if (ruta.empty()) return;
        c_DxfExp1 w;
        VArray<std::string> nombres;
        VArray<std::int32_t> colores;
        VArray<std::int16_t> tiplin;
        VArray<VBool> activas;
        nombres.ReDim(1), colores.ReDim(1), tiplin.ReDim(1), activas.ReDim(1);
        nombres[1] = "PERFIL", colores[1] = 255, tiplin[1] = 0, activas[1] = VTrue;
        VArray<std::string> estilos;
        estilos.ReDim(1);
        double altura = 1.0, escala = 0, dy = 1, dz = 1;
        auto unidades = vlm::dxf::T_Unidades::Centesimal;
        const auto& zm = Dibujo_Actual.Zm;
        // The drawing's extents get a margin of 100 along the distances and 5 in height: 0 to 500
        // becomes -100 to 600. The styles are passed with a count of 0.
        w.D_Cabezera3(ruta, altura, escala, unidades, zm.MinX - 100, zm.MaxX + 100, zm.MinY - 5, zm.MaxY + 5, 1, nombres,
                      colores, tiplin, activas, 0, 0, 0, 0.0, 0.0, dy, dz, 0, 0, estilos);
        if (ruta.empty()) return;
        w.D_Entities();
        VArray<double> x, y;
        x.ReDim(n), y.ReDim(n);
        for (std::int32_t i = 1; i <= n; ++i) x[z(i)] = e.Perfil_Dis[z(i)], y[z(i)] = e.Perfil_Cota[z(i)];
        // The heights fill the Z argument too, but 3D is off, so the line is a flat one of
        // distance against height.
        w.D_Polilinea(x, y, y, "0", 255, false, false, 1.0, 0);
        w.D_TerminaDXF();
    } catch (...) {
        // Drops the half-written file's state, so that a later export does not start from it.
        vlm::dxf::Estado_Reinicia();
        detail::informa_seguro(informe_errores, "DXF exporta Perfil -Error nº ", std::current_exception());
    }
}

// Both commands run the same export and differ only in the initial 3D choice. They are registered
// as not modifying, which holds because DXF_exporta puts the drawing back.
void Instala_Ordenes_Dxf() {
    using namespace vlm::ordenes;
    Registra_Rama("1411", [] {
        // A local variable, since DXF_exporta takes it by reference: a change made during one run
        // does not reach the next.
        bool tres_d = false;
        DXF_exporta(tres_d);
    }, Modifica::No);
    Registra_Rama("1412", [] {
        bool tres_d = true;
        DXF_exporta(tres_d);
    }, Modifica::No);
}

}  // namespace vlm::dxf_exporta
