/*
 * Turns the records read from a DXF file into the program's own drawings, one for the model space
 * and one per block. Leer_DXF1 leads: it reads through c_Dxf, takes the layer choice, and for each
 * record lets Convierte_Dibujo fill Dibujo_Trabajo and Velmora_Haz copy that into its place in
 * Dibujos_Dxf, which is moved to the caller at the end. Dibujo_Trabajo is overwritten by each
 * record, so the Saca_ methods give out the last one converted. Polylines and triangles hold point
 * numbers and not coordinates, so they are valid only together with the point list they were built
 * with.
 */
#include "libs/Vlm4_Dxf_I/c_Dxf_Ip1.h"

#include <QApplication>
#include <cmath>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Dxf_I/c_Dxf.h"
#include "libs/Vlm4_Dxf_I/lector_dxf.h"

namespace {

constexpr double kPi = 3.141592654;

// The points of the working drawing, appended one by one.
struct Puntos {
    u_Puntos& P;
    // Returns the number of the new point, which is also its index, but only because entry 0 is
    // filled beforehand. The seven arrays have to grow together, or the data of one point would
    // end up under another's number.
    std::int32_t agrega(double x, double y, double z, std::int32_t capa, std::string codigo = {},
                        std::string nombre = {}, std::string info = {}) {
        P.X.push_back(x);
        P.Y.push_back(y);
        P.z.push_back(z);
        P.Codigo.push_back(std::move(codigo));
        P.Nmb.push_back(std::move(nombre));
        P.Inform.push_back(std::move(info));
        P.CapaP.push_back(static_cast<std::int16_t>(capa));
        return ++P.nPtos;
    }
};

// Steps a bar along one pass of n items.
struct Paso_Barra {
    const vlm::dxf::Barra_Dxf& b;
    std::int64_t cada = 1;
    std::int32_t max = 1;
    Paso_Barra(const vlm::dxf::Barra_Dxf& barra, std::int64_t n) : b(barra) {
        std::int32_t pasos = 100;
        cada = vlm::dxf::Progreso_Pasos(n, pasos, b);
        max = pasos + 1;
    }
    void en(std::int64_t i) const {
        // Moves the bar only on whole steps, and unlike the reading it never starts again: with 50
        // items a step, item 100 sets 2, item 101 sets nothing, and steps past max are dropped.
        if (b.Valor && i % cada == 0 && i / cada <= max) b.Valor(static_cast<std::int32_t>(i / cada));
    }
};

}  // namespace

// Depends on angular_, which Leer_DXF1 takes from the reader before the first conversion. The
// result is in centesimal degrees, 400 to the turn.
double c_Dxf_Ip1::Angulo_a_Grados(double a) const { return vlm::dxf::Angulo_a_Centesimales(a, angular_); }

// Angle in radians from the +Y axis, clockwise, from 0 up to a full turn. A zero dY is handled
// apart to avoid the division, and two zeros give 0. For (1, -1), atan gives -0.785 and adding pi
// makes 2.356; for (-1, 1), the same -0.785 needs a whole turn and becomes 5.498.
double c_Dxf_Ip1::Azimut(double dx, double dY) {
    if (dY == 0) {
        if (dx > 0) return kPi / 2;
        if (dx < 0) return 3 * kPi / 2;
        return 0;
    }
    double a = std::atan(dx / dY);
    if (dY < 0) a += kPi;
    if (a < 0) a += 2 * kPi;
    return a;
}

// Rebuilds Dibujo_Trabajo from one record. The layers go first, because every entity needs its new
// layer number; then come points, texts, inserts, polylines, lines, triangles, circles and arcs,
// each kind appending the points it uses. Changing that order changes the point numbers. Entities
// on a layer named in fuera are dropped, and triangles are taken only when hay_Mdt is set.
void c_Dxf_Ip1::Convierte_Dibujo(const vlm::dxf::T_DibujoN& r, const std::unordered_set<std::string>& fuera,
                                 bool hay_Mdt, const vlm::dxf::Barra_Dxf& barra) {
    auto& D = Dibujo_Trabajo;
    // Layers kept, renumbered; a layer left out maps to -1.
    const std::int32_t ncap = r.N_cap();
    // Old layer number to new one: of three layers with the second left out, 1 gives 1, 2 gives -1
    // and 3 gives 2.
    std::vector<std::int32_t> mapa(static_cast<std::size_t>(ncap) + 1, -1);
    // Leaves entry 0 in place, so the first layer appended gets index 1, the same as its number k.
    D.Cp.Capas.ReDim(0);
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= ncap; ++i) {
        const auto& c = r.cap[static_cast<std::size_t>(i)];
        if (fuera.count(c.Nombr)) continue;
        udt_capa u;
        u.Nombre = c.Nombr;
        // Here -1 means the layer is off, the reverse of the usual -1 for true; any other value
        // makes it active.
        u.activa = c.Activ == -1 ? VFalse : VTrue;
        u.Color = c.COLOR;
        D.Cp.Capas.push_back(std::move(u));
        mapa[static_cast<std::size_t>(i)] = ++k;
    }
    // The drawing's layer numbers are 16-bit.
    if (k > 32767) throw vlm::VbError(6, "Desbordamiento: el dibujo tiene " + std::to_string(k) + " capas (32767 como mucho)");
    D.Cp.nocap = k;
    // A number above the last layer is taken as the last one. A negative number, 0 or a layer left
    // out gives -1, on which the loops below skip the entity.
    const auto capa = [&](std::int32_t c) {
        if (c > ncap) c = ncap;
        return c < 0 ? -1 : mapa[static_cast<std::size_t>(c)];
    };

    D.Pt = u_Puntos{};
    // An upper bound for the points, so that the arrays are allocated once: one per point or
    // insert, two per line or circle, three per arc or triangle, the vertices of the polylines,
    // and entry 0. Ten points and four lines give 10 + 8 + 1 = 19. Layers left out merely leave
    // room unused.
    const std::size_t total = static_cast<std::size_t>(r.N_pun() + r.N_ins() + 2 * r.N_lin() + 2 * r.N_cir() +
                                                       3 * r.N_arc() + 3 * r.N_tri()) +
                              [&] {
                                  std::size_t n = 0;
                                  for (std::size_t i = 1; i < r.Cnx.size(); ++i) n += r.Cnx[i].VER.size();
                                  return n;
                              }() + 1;
    for (auto* a : {&D.Pt.X, &D.Pt.Y, &D.Pt.z}) a->reserve(total);
    for (auto* a : {&D.Pt.Codigo, &D.Pt.Nmb, &D.Pt.Inform}) a->reserve(total);
    D.Pt.CapaP.reserve(total);
    Puntos P{D.Pt};
    // Entry 0 is pushed directly and not through agrega, so nPtos stays 0 and the first real point
    // is number 1. For a block, Leer_DXF1 later writes the base point into this entry.
    P.P.X.push_back(0); P.P.Y.push_back(0); P.P.z.push_back(0);
    P.P.Codigo.push_back({}); P.P.Nmb.push_back({}); P.P.Inform.push_back({}); P.P.CapaP.push_back(0);

    for (std::size_t i = 1; i < r.Pun.size(); ++i) {
        const auto& p = r.Pun[i];
        const std::int32_t c = capa(p.cap);
        if (c < 0) continue;
        P.agrega(p.X, p.Y, p.Z, c == 0 ? 1 : c);
    }

    // Texts follow the layers as every other entity.
    D.TeX = u_Texto{};
    D.TeX.TeX.ReDim(0);
    for (std::size_t i = 1; i < r.Tex.size(); ++i) {
        const std::int32_t c = capa(r.Tex[i].CAP);
        if (c < 0) continue;
        T_Texto t = r.Tex[i];
        t.CAP = static_cast<std::int16_t>(c);
        D.TeX.TeX.push_back(std::move(t));
    }
    // With entry 0 unused, the upper bound is also the number of texts kept.
    D.TeX.NoTex = D.TeX.TeX.UBound();

    if (r.N_ins() > 0) {
        const Paso_Barra pb(barra, r.N_ins());
        for (std::size_t i = 1; i < r.Ins.size(); ++i) {
            pb.en(static_cast<std::int64_t>(i));
            const auto& s = r.Ins[i];
            const std::int32_t c = capa(s.cap);
            if (c < 0) continue;
            std::string codigo;
            // With this level the code is taken over as it stands. Otherwise it is built from
            // "**", the block's name and a suffix for its scale and angle.
            if (s.pNivel == "-100") {
                codigo = s.pCodigo;
            } else {
                codigo = "**" + s.nomb + vlm::dxf::Sufijo_Codigo_Insercion(s.dx, s.Ang, angular_);
            }
            double z = s.Z;
            // The height given as text counts only when the insert itself lies at 0: Z = 0 with
            // "12.5" gives 12.5, while Z = 3 stays 3.
            if (!s.pCota.empty() && z == 0) z = S_Val(s.pCota);
            P.agrega(s.X, s.Y, z, c == 0 ? 1 : c, std::move(codigo), s.pNumero, s.Atributos);
        }
    }

    D.Cn = u_Conexiones{};
    D.Cn.Cn.ReDim(0);
    // Adds the points of v and a polyline that joins them. It also serves circles and arcs, which
    // are stored as polylines of a special type.
    const auto polilinea = [&](std::int32_t c, std::int32_t col, std::int32_t tipo,
                               std::initializer_list<vlm::dxf::Tz_XYZ> v) {
        udt_Conexion u;
        u.Capa = c;
        u.col = col;
        u.nVer = static_cast<std::int32_t>(v.size());
        u.Ver.ReDim(u.nVer);
        // Entry 0 holds the type and not a vertex: 0 for a line, 2 for a circle, 3 for an arc. The
        // point numbers start at entry 1.
        u.Ver[0] = tipo;
        std::size_t j = 1;
        for (const auto& x : v) u.Ver[j++] = P.agrega(x.X, x.Y, x.Z, c);
        D.Cn.Cn.push_back(std::move(u));
    };
    if (r.N_cnx() > 0) {
        const Paso_Barra pb(barra, r.N_cnx());
        for (std::size_t i = 1; i < r.Cnx.size(); ++i) {
            pb.en(static_cast<std::int64_t>(i));
            const auto& x = r.Cnx[i];
            const std::int32_t c = capa(x.cap);
            if (c < 0) continue;
            udt_Conexion u;
            u.Capa = c;
            u.col = x.C;
            u.nVer = x.VT;
            u.Ver.ReDim(x.VT);
            for (std::int32_t j = 1; j <= x.VT; ++j) {
                const auto& v = x.VER[static_cast<std::size_t>(j)];
                // A closing vertex on the first is the first point again, not a point of its own.
                const auto& v1 = x.VER[1];
                // A square given as five vertices adds four points, say 11 to 14, and ends on 11
                // again. The test is exact, with no tolerance, and j > 2 lets a polyline of two
                // equal vertices keep both points.
                if (j == x.VT && j > 2 && v.X == v1.X && v.Y == v1.Y && v.Z == v1.Z) u.Ver[static_cast<std::size_t>(j)] = u.Ver[1];
                else u.Ver[static_cast<std::size_t>(j)] = P.agrega(v.X, v.Y, v.Z, c);
            }
            // These two values of C are types and not colours, so they move to entry 0 and the
            // colour becomes 0.
            if (x.C == -61 || x.C == -51) {
                u.col = 0;
                u.Ver[0] = x.C;
            }
            D.Cn.Cn.push_back(std::move(u));
        }
    }
    for (std::size_t i = 1; i < r.Lin.size(); ++i) {
        const auto& l = r.Lin[i];
        const std::int32_t c = capa(l.cap);
        if (c >= 0) polilinea(c, l.co, 0, {{l.X1, l.Y1, l.Z1}, {l.X2, l.Y2, l.Z2}});
    }

    D.Tr = u_Triangulos{};
    if (r.N_tri() > 0 && hay_Mdt) {
        const Paso_Barra pb(barra, r.N_tri());
        // Lets the window repaint before the triangles. Without an application object there are no
        // events to process, so the call is skipped.
        if (QCoreApplication::instance()) QApplication::processEvents();
        for (std::size_t i = 1; i < r.Tri.size(); ++i) {
            pb.en(static_cast<std::int64_t>(i));
            const auto& t = r.Tri[i];
            const std::int32_t c = capa(t.cap);
            if (c < 0) continue;
            // These arrays have no unused entry 0: the first triangle is number 0. What they hold
            // are point numbers, which do start at 1.
            D.Tr.V1.push_back(P.agrega(t.X1, t.Y1, t.Z1, c));
            D.Tr.V2.push_back(P.agrega(t.X2, t.Y2, t.Z2, c));
            D.Tr.V3.push_back(P.agrega(t.X3, t.Y3, t.Z3, c));
        }
        // Holds the last index and not the count, so 0 stands for one triangle as well as for
        // none. Only the upper bound of V1 tells the two apart, and the other methods test that.
        D.Tr.NoTri = D.Tr.V1.UBound() < 0 ? 0 : D.Tr.V1.UBound();
    }

    for (std::size_t i = 1; i < r.Cir.size(); ++i) {
        const auto& o = r.Cir[i];
        const std::int32_t c = capa(o.cap);
        // A circle is kept as its centre and the point straight above it: centre (10, 20) with
        // radius 5 gives (10, 20) and (10, 25), so the radius is the distance between them.
        if (c >= 0) polilinea(c, o.co, 2, {{o.X, o.Y, o.Z}, {o.X, o.Y + o.RAD, o.Z}});
    }
    // Radians in one centesimal degree, pi / 200.
    const double kg = 0.01570796327;
    for (std::size_t i = 1; i < r.Arc.size(); ++i) {
        const auto& a = r.Arc[i];
        const std::int32_t c = capa(a.cap);
        if (c < 0) continue;
        const double g1 = Angulo_a_Grados(a.INI), g3 = Angulo_a_Grados(a.FIN);
        double s = g3 - g1;
        // An arc that crosses the zero direction ends at a smaller angle than it starts. From 350
        // to 50 the difference is -300, and adding a whole turn gives the real sweep of 100, with
        // the middle at 400, the same direction as 0.
        if (g3 < g1) s += 400;
        const auto en = [&](double az) {
            return vlm::dxf::Tz_XYZ{a.X + a.RAD * std::sin(az * kg), a.Y + a.RAD * std::cos(az * kg), a.Z};
        };
        // Start, middle and end of the arc. Its angles run anticlockwise from +X while en() takes
        // them clockwise from +Y, hence 100 - g: angle 0 becomes 100 and lands at (X + RAD, Y).
        // The middle point tells which of the two possible arcs is meant.
        polilinea(c, a.co, 3, {en(100 - g1), en(100 - (g1 + s / 2)), en(100 - g3)});
    }
    // Set only here, because lines, circles and arcs have been added to the same list as the
    // polylines.
    D.Cn.NoPoli = D.Cn.Cn.UBound();
}

// Copies the working drawing part by part, so the CLASE and Nombre already set in the target stay
// as they are. It copies and does not move, since the Saca_ methods still read Dibujo_Trabajo. An
// error, including a Numero out of range, is shown here and goes no further, so Leer_DXF1 carries
// on with the next drawing.
void c_Dxf_Ip1::Velmora_Haz(std::int32_t Numero) {
    try {
        auto& d = Dibujos_Dxf.D.vec().at(static_cast<std::size_t>(Numero));
        const auto& w = Dibujo_Trabajo;
        d.Pt = w.Pt;
        d.Tr = w.Tr;
        d.Cn = w.Cn;
        d.Cp.nocap = w.Cp.nocap;
        d.Cp.Capas = w.Cp.Capas;
        d.TeX = w.TeX;
        // Display is switched on only for what the drawing holds; an empty kind keeps its default
        // setting.
        if (w.Pt.nPtos > 0) d.Pr.Pun.DibujaPtos = 1;
        if (w.Cn.NoPoli > 0) d.Pr.Pols.DibujaPol = 1;
        if (w.TeX.NoTex > 0) d.Pr.Pun.posNum = 1;
        if (w.Tr.V1.UBound() >= 0) d.Pr.Tri.DibujarTrianulos = 1;
    } catch (...) {
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        ErrBox_Fuente("*Velmora Haz  - Error  nº " + std::to_string(e.numero) + ": " + e.descripcion, e.fuente);
    }
}

// Salir becomes true on an empty path, when the reader says stop, or on an error, and is not set
// to false here, so the caller has to start it as false. dT1 is replaced only at the very end, so
// until then the caller's drawings stay untouched; Caption changes earlier, as soon as the reading
// has succeeded.
void c_Dxf_Ip1::Leer_DXF1(const std::string& Fichero, bool& Salir, std::string& Caption,
                          const vlm::dxf::Barra_Dxf& ProgressBar1, const std::function<void(std::int64_t)>& LabelTxt,
                          u_Velmora2& dT1, bool& Pdf, double& Altura) {
    std::string paso;
    Omitidas.clear();
    try {
        if (QCoreApplication::instance()) QApplication::processEvents();
        // Caught before the reader is asked, because Lee_Dxf3 answers false to an empty path,
        // which below would mean go on.
        if (Fichero.empty()) {
            Salir = true;
            return;
        }
        c_Dxf lector;
        if (lector.Lee_Dxf3(Fichero, ProgressBar1, LabelTxt, Pdf, Altura)) {
            Salir = true;
            return;
        }
        lector.Ruta_Nombre = Fichero;
        Omitidas = lector.Aviso_Omitidas();
        // Has to be set before any conversion, since the suffixes of the inserts and the angles of
        // the arcs depend on it.
        angular_ = lector.Angular;
        Caption = "Velmora: " + Fichero;
        const std::int32_t n = lector.n_Bloques();
        Dibujos_Dxf = u_Velmora2{};
        // Drawing 1 is the model space and block i goes to i + 1: three blocks make four drawings,
        // with the blocks in 2 to 4.
        Dibujos_Dxf.D.ReDim(n + 1);
        Dibujos_Dxf.N = n + 1;
        Dibujos_Dxf.a = 1;
        const auto& plano = lector.GeT_Dib_N();
        std::vector<bool> apagadas;
        bool hay_Mdt = false;
        lector.A_Capas_Activas(apagadas, hay_Mdt);
        // The choice is by layer name, so block drawings follow it whatever
        // their own layer lists.
        std::unordered_set<std::string> fuera;
        for (std::size_t i = 1; i < apagadas.size() && i < plano.cap.size(); ++i)
            if (apagadas[i]) fuera.insert(plano.cap[i].Nombr);
        paso = "27";
        Convierte_Dibujo(plano, fuera, hay_Mdt, ProgressBar1);
        Dibujos_Dxf.D[1].CLASE = "PLANTA";
        Velmora_Haz(1);
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto& b = plano.BLQ[static_cast<std::size_t>(i)];
            auto& d = Dibujos_Dxf.D[static_cast<std::size_t>(i + 1)];
            d.CLASE = "BLOQUE";
            d.Nombre = b.nomb;
            Convierte_Dibujo(lector.GeT_Blq_N(i + 1), fuera, hay_Mdt, ProgressBar1);
            // The block's base point travels in the unused entry 0 of the point arrays. It has to
            // be written after the conversion, which resets that entry, and before Velmora_Haz
            // copies the arrays.
            if (Dibujo_Trabajo.Pt.nPtos > 0) {
                Dibujo_Trabajo.Pt.X[0] = b.X;
                Dibujo_Trabajo.Pt.Y[0] = b.Y;
                Dibujo_Trabajo.Pt.z[0] = b.Z;
            }
            Velmora_Haz(i + 1);
        }
        dT1 = std::move(Dibujos_Dxf);
        // A moved-from object has no defined content, so it is replaced by an empty one.
        Dibujos_Dxf = u_Velmora2{};
        if (ProgressBar1.Visible) ProgressBar1.Visible(false);
    } catch (...) {
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        ErrBox_Fuente("*Leer DXF 1 en " + paso + " - Error nº " + std::to_string(e.numero) + ": " + e.descripcion,
                      e.fuente);
        if (ProgressBar1.Visible) ProgressBar1.Visible(false);
        Salir = true;
    }
}

// Replaces whatever the caller's arrays held with the last drawing converted, entry 0 included.
// Saca_y_Añade_Datos is the one that keeps the caller's data.
void c_Dxf_Ip1::Saca_Datos(std::int32_t& NuPun, VArray<double>& X1, VArray<double>& Y1, VArray<double>& Z1,
                           VArray<std::string>& Cd, VArray<std::string>& Nmb1, VArray<std::string>& infor,
                           VArray<std::int16_t>& Capa, std::int32_t& NuPolis, VArray<udt_Conexion>& Poli,
                           std::int32_t& nuCapas, VArray<udt_capa>& Capas1, std::int32_t& Nutri,
                           VArray<std::int32_t>& B1, VArray<std::int32_t>& B2, VArray<std::int32_t>& B3,
                           std::int32_t& colTrilat, double& ox1, double& oy1, double& ee1, std::int32_t& nTx,
                           VArray<T_Texto>& Tex) const {
    const auto& w = Dibujo_Trabajo;
    NuPun = w.Pt.nPtos;
    X1 = w.Pt.X; Y1 = w.Pt.Y; Z1 = w.Pt.z;
    Cd = w.Pt.Codigo; Nmb1 = w.Pt.Nmb; infor = w.Pt.Inform; Capa = w.Pt.CapaP;
    NuPolis = w.Cn.NoPoli; Poli = w.Cn.Cn;
    nuCapas = w.Cp.nocap; Capas1 = w.Cp.Capas;
    Saca_Tri(Nutri, B1, B2, B3, colTrilat);
    ox1 = 0; oy1 = 0; ee1 = 0;
    nTx = w.TeX.NoTex; Tex = w.TeX.TeX;
}

void c_Dxf_Ip1::Saca_Tri(std::int32_t& Nutri, VArray<std::int32_t>& B1, VArray<std::int32_t>& B2,
                         VArray<std::int32_t>& B3, std::int32_t& colTrilat) const {
    const auto& t = Dibujo_Trabajo.Tr;
    Nutri = t.NoTri;
    colTrilat = t.TriCol;
    B1 = t.V1; B2 = t.V2; B3 = t.V3;
}

// Appends the working drawing to the caller's data and shifts every number that refers to a layer
// or a point. The caller's counts have to agree with its arrays on entry, because they decide
// where the new data begins.
void c_Dxf_Ip1::Saca_y_Añade_Datos(std::int32_t& NuPun, VArray<double>& X1, VArray<double>& Y1, VArray<double>& Z1,
                                    VArray<std::string>& Cd, VArray<std::string>& Nmb1, VArray<std::string>& infor,
                                    VArray<std::int16_t>& Capa, std::int32_t& NuPolis, VArray<udt_Conexion>& Poli,
                                    std::int32_t& nuCapas, VArray<udt_capa>& Capas1, std::int32_t& Nutri,
                                    VArray<std::int32_t>& B1, VArray<std::int32_t>& B2, VArray<std::int32_t>& B3,
                                    std::int32_t& colTrilat) const {
    const auto& w = Dibujo_Trabajo;
    // The old counts are the offsets, so they are saved before the counts change. With 3 layers
    // and 100 points already there, a polyline on layer 1 through points 1 and 2 ends up on layer
    // 4 through points 101 and 102.
    const std::int32_t o = nuCapas, t = NuPun, u = NuPolis;
    nuCapas = o + w.Cp.nocap;
    Capas1.ReDimPreserve(nuCapas);
    for (std::int32_t i = 1; i <= w.Cp.nocap; ++i) Capas1[static_cast<std::size_t>(o + i)] = w.Cp.Capas[static_cast<std::size_t>(i)];
    NuPun = t + w.Pt.nPtos;
    for (auto* a : {&X1, &Y1, &Z1}) a->ReDimPreserve(NuPun);
    for (auto* a : {&Cd, &Nmb1, &infor}) a->ReDimPreserve(NuPun);
    Capa.ReDimPreserve(NuPun);
    for (std::int32_t i = 1; i <= w.Pt.nPtos; ++i) {
        const auto s = static_cast<std::size_t>(i), d = static_cast<std::size_t>(t + i);
        X1[d] = w.Pt.X[s]; Y1[d] = w.Pt.Y[s]; Z1[d] = w.Pt.z[s];
        Cd[d] = w.Pt.Codigo[s]; infor[d] = w.Pt.Inform[s]; Nmb1[d] = w.Pt.Nmb[s];
        Capa[d] = static_cast<std::int16_t>(o + w.Pt.CapaP[s]);
    }
    NuPolis = u + w.Cn.NoPoli;
    Poli.ReDimPreserve(NuPolis);
    for (std::int32_t i = 1; i <= w.Cn.NoPoli; ++i) {
        udt_Conexion c = w.Cn.Cn[static_cast<std::size_t>(i)];
        c.Capa += o;
        // Starts at 1 because entry 0 is the polyline's type and must not be shifted.
        for (std::int32_t j = 1; j <= c.nVer; ++j) c.Ver[static_cast<std::size_t>(j)] += t;
        Poli[static_cast<std::size_t>(u + i)] = std::move(c);
    }
    // Triangles are numbered from 0: every one of them is appended after the
    // caller's (none when the caller's arrays are empty).
    const auto n = static_cast<std::int32_t>(w.Tr.V1.size());
    if (n > 0) {
        // Nutri is the last index, so new triangles start one after it: with Nutri = 4 and three
        // to add, they take 5 to 7 and Nutri becomes 7. The upper bound is tested because Nutri =
        // 0 could mean one triangle or none.
        const std::int32_t s = B1.UBound() >= 0 ? Nutri + 1 : 0;
        Nutri = s + n - 1;
        for (auto* b : {&B1, &B2, &B3}) b->ReDimPreserve(Nutri);
        for (std::int32_t i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(s + i), j = static_cast<std::size_t>(i);
            B1[k] = t + w.Tr.V1[j]; B2[k] = t + w.Tr.V2[j]; B3[k] = t + w.Tr.V3[j];
        }
    }
    // There is a single colour for all the triangles, so the imported one replaces the caller's,
    // even when no triangle was added.
    colTrilat = w.Tr.TriCol;
}
