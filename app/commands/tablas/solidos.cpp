/*
 * Raises polylines of a plan drawing into solids, walls and buildings made of separate faces,
 * which are closed polylines marked kTipo_Solido, with the new points coded "BIM". Solido_Crear
 * gets its parameters from Solido_Propiedades, turns the line of a wall into a closed ring by
 * means of a parallel, and then extrudes. Edifico_Crear gets its own from Edificio_Propiedades and
 * stacks outlines joined by bands, for one polyline or the selection. Both dialogs start from
 * stored settings and offer heights found by Cotas_De_Base. Finishing sets
 * Estado_Orden.Solido_Hecho, which makes Solido_Crear skip its dialog, while Edifico_Crear is told
 * by its caller to repeat.
 */
#include "app/commands/tablas/solidos.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "app/core/entities/formas.h"
#include "app/core/entities/paralelas.h"
#include "app/core/entities/polilineas.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "app/render/vista_3d_orden.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/filas_prop.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::objetos3d {

namespace {

namespace msg = vlm::platform::msg;
using vlm::platform::dialogos;

constexpr const char* kArea = "Solido";

double lee_numero(const char* clave, double defecto) {
    return S_Val(R_Lee_un_dato_en_Win("Velmora", kArea, clave, defecto));
}

// Closed means that the first and last entries are the same point number; two points at the same
// place do not count.
bool cerrada(const udt_Conexion& c) { return c.nVer >= 2 && c.Ver[1] == c.Ver[std::size_t(c.nVer)]; }

bool es_planta() {
    if (Dibujos.a < 1 || Dibujos.a > Dibujos.D.UBound()) return true;
    const std::string& clase = Dibujos.D[std::size_t(Dibujos.a)].CLASE;
    return clase.empty() || clase == "PLANTA";
}

}  // namespace

Cotas_Base Cotas_De_Base(std::int32_t pol) {
    Cotas_Base r;
    const auto& D = Dibujo_Actual;
    if (pol < 1 || pol > D.Cn.NoPoli) return r;
    const auto& c = D.Cn.Cn[std::size_t(pol)];
    // The repeated last vertex of a closed base is left out, or it would count twice in the mean:
    // heights 10, 12 and 14 give 12, not 11.5.
    const std::int32_t n = cerrada(c) ? c.nVer - 1 : c.nVer;
    double suma = 0;
    std::int32_t k = 0;
    r.maxima = -std::numeric_limits<double>::infinity();
    r.minima = std::numeric_limits<double>::infinity();
    for (std::int32_t j = 1; j <= n; ++j) {
        const std::int32_t p = c.Ver[std::size_t(j)];
        if (p < 1 || p > D.Pt.nPtos) continue;
        const double z = D.Pt.z[std::size_t(p)];
        r.maxima = std::max(r.maxima, z);
        r.minima = std::min(r.minima, z);
        suma += z;
        ++k;
    }
    // With no valid vertex the infinite starting values must not get out, so a fresh result is
    // returned.
    if (k == 0) return Cotas_Base{};
    r.media = suma / k;
    return r;
}

// ancho has two roles: on entry any value but 0 asks for a wall, though the width offered is the
// stored one; once the parameters are taken it holds the width with the side as its sign. pol
// comes back 0 on a cancel. elevacion is set only for a base that is not flat.
void Solido_Propiedades(std::int32_t& pol, double& altura, std::int32_t& coronacion, double& elevacion,
                        double& ancho, bool sin_dialogo) {
    vlm::Atrapa("Solido_Propiedades - Error nº ", [&] {
        // 1. The stored parameters.
        double ancho_m = lee_numero("AnchoM", 0.3);
        const double altura_g = lee_numero("Altura", 5);
        auto coron_g = static_cast<std::int32_t>(lee_numero("Coronación", 1));
        auto situa = static_cast<std::int32_t>(lee_numero("Situa", 2));
        auto base = static_cast<std::int32_t>(lee_numero("Base", 1));
        // 2. Heights of the base.
        const Cotas_Base z = Cotas_De_Base(pol);
        const bool muro = ancho != 0;
        c_Prop1 p;
        p.Caption = muro ? "Propiedades Muro:" : "Propiedades Sólido:";
        // The side of a wall is read against the picked segment's direction.
        if (muro)
            if (auto& f = vlm::servicio_vista().Pinta_Flecha_Sentido) f();
        const std::int32_t f_altura = p.Add(p7_ValorDc, "Altura de elevación:", altura_g);
        // A row number stays 0 when its row is not shown, so it may be read back only under the
        // same test that added it.
        std::int32_t f_coron = 0, f_base = 0, f_ancho = 0, f_situa = 0;
        if (!z.plana()) {
            f_coron = p.Add(p3_ListaPs, "Tipo coronación");
            p.AddItem(f_coron, "1 - Horizontal");
            p.AddItem(f_coron, "2 - Paralela a la base");
            p.DefaultItem(f_coron, coron_g);
            f_base = p.Add(p3_ListaPs, "Elevación sobre");
            p.AddItem(f_base, "1 - La cota máxima  =  " + S_FM0(z.maxima, 3));
            p.AddItem(f_base, "2 - La cota media    =  " + S_FM0(z.media, 3));
            p.AddItem(f_base, "3 - La cota mínima   =  " + S_FM0(z.minima, 3));
            p.DefaultItem(f_base, base);
            p.A_GrandeS(true);
        }
        if (muro) {
            f_ancho = p.Add(p7_ValorDc, "Ancho Muro:", ancho_m);
            f_situa = p.Add(p3_ListaPs, "Situación ");
            p.AddItem(f_situa, "1 - A la Izquierda");
            p.AddItem(f_situa, "2 - A la derecha ");
            p.DefaultItem(f_situa, situa);
        }
        if (!sin_dialogo) p.Show();
        if (!sin_dialogo && p.A_Anular) {
            pol = 0;
            return;
        }
        if (!sin_dialogo && !p.Cambios) return;
        auto valor = [&](std::int32_t fila) { return numero_de_variante(p.PropertyGet(fila)); };
        altura = sin_dialogo ? altura_g : valor(f_altura);
        R_Grabar_un_dato_en_Win("Velmora", kArea, "Altura", altura);
        if (!z.plana()) {
            if (!sin_dialogo) {
                coron_g = static_cast<std::int32_t>(valor(f_coron));
                base = static_cast<std::int32_t>(valor(f_base));
            }
            coronacion = coron_g;
            // A choice other than 1 or 2 falls to the lowest height.
            elevacion = base == 1 ? z.maxima : (base == 2 ? z.media : z.minima);
            if (!sin_dialogo) {
                R_Grabar_un_dato_en_Win("Velmora", kArea, "Coronación", coronacion);
                R_Grabar_un_dato_en_Win("Velmora", kArea, "Base", base);
            }
        } else {
            // With 0 Solido_Crear raises each vertex from its own height, so no elevation is
            // needed.
            coronacion = 0;
        }
        if (muro) {
            if (!sin_dialogo) {
                ancho_m = std::fabs(valor(f_ancho));
                situa = static_cast<std::int32_t>(valor(f_situa));
            }
            // The sign carries the side: 0.3 on the left goes out as -0.3, while the store keeps
            // the plain 0.3 and the side separately. A typed minus was dropped above for that
            // reason.
            ancho = situa == 1 ? -ancho_m : ancho_m;
            R_Grabar_un_dato_en_Win("Velmora", kArea, "AnchoM", ancho_m);
            R_Grabar_un_dato_en_Win("Velmora", kArea, "Situa", situa);
        }
    }, vlm::Informe_Central);
}

// pol is both the pick and the result: 0 after a refusal or a cancel, and the number of the ring
// once a wall has one. A pol out of range comes back unchanged.
void Solido_Crear(std::int32_t& pol, bool muro) {
    auto& D = Dibujo_Actual;
    // 1, 2. A plan drawing and a polyline not yet made a solid.
    if (!es_planta()) {
        dialogos().MsgBox("Debes estar en un dibujo de Planta", msg::Information, "Crear Muro:");
        pol = 0;
        return;
    }
    if (pol < 1 || pol > D.Cn.NoPoli) return;
    // The faces made below carry this mark, so picking one of them is refused.
    if (D.Cn.Cn[std::size_t(pol)].Ver[0] == kTipo_Solido) {
        dialogos().MsgBox("Ya se ha convertido en Sólido", msg::Information, "Crear Sólido:");
        pol = 0;
        return;
    }
    // 3, 4. The parameters.
    double ancho = muro ? 0.3 : 0, altura = 0, elevacion = 0;
    std::int32_t coronacion = 0;
    // Once a solid has been made, and while the flag stands, the stored parameters are taken
    // without asking.
    Solido_Propiedades(pol, altura, coronacion, elevacion, ancho, Estado_Orden.Solido_Hecho);
    if (muro && ancho == 0) return;
    if (pol == 0) return;
    // 6. The layer of the picked polyline.
    const std::int32_t capa = D.Cn.Cn[std::size_t(pol)].Capa;
    // An arc or circle record stands on its curve: the solid is built on its
    // vertex polyline, whose points it keeps, and the record is put back as
    // it was (its defining points, a centre among them, are no outline).
    const std::int32_t base_pol = pol;
    const udt_Conexion registro = D.Cn.Cn[std::size_t(pol)];
    // A wall that cannot be made leaves the drawing as it was, the curve's
    // vertex points and whatever its parallel began taken away again.
    const u_Puntos pt0 = muro ? D.Pt : u_Puntos{};
    const u_Conexiones cn0 = muro ? D.Cn : u_Conexiones{};
    const bool curva = Pol_Curva_a_Vertices(pol);
    // The destructor puts the record back on each way out, the early return included. It goes by
    // index because D.Cn may have been replaced or have grown by then.
    struct Repone {
        std::function<void()> f;
        ~Repone() { f(); }
    } repone{[&] {
        if (curva) D.Cn.Cn[std::size_t(base_pol)] = registro;
    }};
    // 7. A wall's ring: the parallel at the signed width, back along the
    // picked polyline, closed.
    if (muro) {
        const std::int32_t antes = D.Cn.NoPoli, puntos_antes = D.Pt.nPtos;
        Paralela_a_Pol(pol, ancho, -1, -1);
        // Exactly one new polyline is the sign that the parallel was made.
        if (D.Cn.NoPoli != antes + 1) {
            D.Pt = pt0;
            D.Cn = cn0;
            return;
        }
        for (std::int32_t p = puntos_antes + 1; p <= D.Pt.nPtos; ++p) D.Pt.Codigo[std::size_t(p)] = "BIM";
        const udt_Conexion base = D.Cn.Cn[std::size_t(pol)];
        auto& anillo = D.Cn.Cn[std::size_t(D.Cn.NoPoli)];
        const std::int32_t m = anillo.nVer;
        // The parallel of a closed base starts at its second vertex: turned
        // to start at the first, each end of the ring crosses the wall at
        // one vertex of the base instead of running along a face inside it.
        if (Pol_Cerrada_Comprueba(pol) != 0 && m > 2) {
            // On a four-sided base the parallel comes as q2 q3 q4 q1 q2; its last but one entry,
            // q1, goes to the front and the others move up one, which gives q1 q2 q3 q4 q1. The
            // loop runs downwards so that no entry is overwritten before it is copied.
            const std::int32_t ultimo = anillo.Ver[std::size_t(m - 1)];
            for (std::int32_t j = m; j >= 2; --j) anillo.Ver[std::size_t(j)] = anillo.Ver[std::size_t(j - 1)];
            anillo.Ver[1] = ultimo;
        }
        // The ring is the parallel, the base backwards and the first entry again, 2m + 1 in all. A
        // base p1 p2 with the parallel q1 q2 becomes q1 q2 p2 p1 q1.
        anillo.Ver.ReDimPreserve(2 * m + 1);
        for (std::int32_t j = 1; j <= m && j <= base.nVer; ++j)
            anillo.Ver[std::size_t(m + j)] = base.Ver[std::size_t(base.nVer - j + 1)];
        anillo.Ver[std::size_t(2 * m + 1)] = anillo.Ver[1];
        anillo.nVer = 2 * m + 1;
        anillo.Capa = capa;
        pol = D.Cn.NoPoli;
    }
    // 8. The extrusion: the upper points, the side faces, the upper face.
    const udt_Conexion b = D.Cn.Cn[std::size_t(pol)];
    // b is a copy, since the faces below are added to the same table while it is read.
    const std::int32_t n = b.nVer;
    const bool cerrado = cerrada(b);
    // t[d] is the upper point above vertex d; entry 0 is unused, as vertices count from 1.
    std::vector<std::int32_t> t(std::size_t(n) + 1, 0);
    // Makes one face from the points given; the caller repeats the first one at the end to close
    // it.
    auto cara = [&](std::initializer_list<std::int32_t> v) {
        Poli_crea(static_cast<std::int32_t>(v.size()), capa);
        auto& c = D.Cn.Cn[std::size_t(D.Cn.NoPoli)];
        std::int32_t j = 1;
        for (std::int32_t p : v) c.Ver[std::size_t(j++)] = p;
        c.Ver[0] = kTipo_Solido;
        c.Capa = capa;
    };
    // A closed square has n = 5: four new points, four side faces and an upper face of five
    // entries.
    for (std::int32_t d = 1; d <= n; ++d) {
        const std::int32_t p = b.Ver[std::size_t(d)];
        // The closing vertex reuses the first upper point, so the last side face meets the first
        // one in the same point.
        if (cerrado && d == n) {
            t[std::size_t(d)] = t[1];
        } else {
            // A level crown puts the upper points at one height, 14 + 5 = 19 for an elevation of
            // 14 and a height of 5; otherwise a vertex at 10 goes to 15.
            const double z = coronacion == 1 ? elevacion + altura : D.Pt.z[std::size_t(p)] + altura;
            Punto_crea("", D.Pt.X[std::size_t(p)], D.Pt.Y[std::size_t(p)], z, "BIM", capa);
            t[std::size_t(d)] = D.Pt.nPtos;
        }
        if (d > 1) {
            const std::int32_t b0 = b.Ver[std::size_t(d - 1)];
            cara({b0, p, t[std::size_t(d)], t[std::size_t(d - 1)], b0});
        }
    }
    // An open polyline gets side faces only. No face is made for the underside.
    if (cerrado && n > 2) {
        Poli_crea(n, capa);
        auto& c = D.Cn.Cn[std::size_t(D.Cn.NoPoli)];
        for (std::int32_t j = 1; j < n; ++j) c.Ver[std::size_t(j)] = t[std::size_t(j)];
        c.Ver[std::size_t(n)] = t[1];
        c.Ver[0] = kTipo_Solido;
        c.Capa = capa;
    }
    // 9. The 3D view sorts its faces again at its next projection.
    if (Vista_3D.Activa) vlm::render::En3D_Ordenar = true;
    // Set only at the end, so a cancel or a wall that could not be made does not cause the next
    // call to skip the dialog.
    Estado_Orden.Solido_Hecho = true;
}

// plantas 0 in the result means cancelled. With repite the stored settings are returned without a
// dialog. A flat base gets coronacion 0 either way, whatever crown is stored.
Parametros_Edificio Edificio_Propiedades(std::int32_t pol, bool repite) {
    Parametros_Edificio r;
    vlm::Atrapa("Edificio_Propiedades - Error nº ", [&] {
        auto lee = [](const char* clave, double defecto) {
            return S_Val(R_Lee_un_dato_en_Win("Velmora", "Edificio", clave, defecto));
        };
        r.plantas = static_cast<std::int32_t>(lee("Numero Plantas", 2));
        r.altura_planta = lee("Altura Planta", 2.5);
        r.altura_forjado = lee("Altura forjado", 0.4);
        r.ancho_muros = lee("Ancho Muros", 0.3);
        r.tipo = static_cast<std::int32_t>(lee("Tipo", 2));
        auto coron = static_cast<std::int32_t>(lee("Coronación", 1));
        auto base = static_cast<std::int32_t>(lee("Base", 1));
        const Cotas_Base z = Cotas_De_Base(pol);
        auto elevacion = [&](std::int32_t eleccion) {
            return eleccion == 1 ? z.maxima : (eleccion == 2 ? z.media : z.minima);
        };
        r.coronacion = 0;
        if (repite) {
            // A repeated building is built as the first one of the run: with
            // the crown and the elevation choice that dialog gave.
            if (!z.plana()) {
                r.coronacion = coron;
                if (base >= 1 && base <= 3) r.elevacion = elevacion(base);
            }
            return;
        }
        c_Prop1 p;
        p.Caption = "Propiedades Edificio:";
        const std::int32_t f1 = p.Add(p6_EnteroP, "Número de Plantas", static_cast<double>(r.plantas));
        const std::int32_t f2 = p.Add(p7_ValorDc, "Altura de Plantas", r.altura_planta);
        const std::int32_t f3 = p.Add(p3_ListaPs, "Tipo de Estructura");
        p.AddItem(f3, "1 - Muros y Forjados (no disponible)");
        p.AddItem(f3, "2 - Solo Forjados");
        p.AddItem(f3, "3 - Caras Exteriores");
        p.DefaultItem(f3, r.tipo);
        const std::int32_t f4 = p.Add(p7_ValorDc, "Altura de Forjados", r.altura_forjado);
        std::int32_t f6 = 0, f7 = 0;
        if (!z.plana()) {
            p.Add(p5_Encabez, "Coronación");
            f6 = p.Add(p3_ListaPs, "Tipo ");
            p.AddItem(f6, "1 - Horizontal");
            p.AddItem(f6, "2 - Paralela a la base");
            p.DefaultItem(f6, coron);
            f7 = p.Add(p3_ListaPs, "Elevación sobre");
            p.AddItem(f7, "1 - La cota máxima  =  " + S_FM0(z.maxima, 3));
            p.AddItem(f7, "2 - La cota media    =  " + S_FM0(z.media, 3));
            p.AddItem(f7, "3 - La cota mínima   =  " + S_FM0(z.minima, 3));
            // The dialog opens on the highest each time; the stored choice serves the repeats.
            p.DefaultItem(f7, 1);
        }
        p.A_GrandeS(true);
        p.Show();
        if (p.A_Anular) {
            // The caller tests the number of storeys, so a typed 0 stops the building as well.
            r.plantas = 0;
            return;
        }
        auto valor = [&](std::int32_t fila) { return numero_de_variante(p.PropertyGet(fila)); };
        r.plantas = static_cast<std::int32_t>(valor(f1));
        r.altura_planta = valor(f2);
        r.tipo = static_cast<std::int32_t>(valor(f3));
        r.altura_forjado = valor(f4);
        // A flat base shows neither row, and the stored crown and base choices stay as they were.
        if (!z.plana()) {
            r.coronacion = static_cast<std::int32_t>(valor(f6));
            base = static_cast<std::int32_t>(valor(f7));
            if (base >= 1 && base <= 3) r.elevacion = elevacion(base);
            R_Grabar_un_dato_en_Win("Velmora", "Edificio", "Coronación", r.coronacion);
            R_Grabar_un_dato_en_Win("Velmora", "Edificio", "Base", base);
        }
        R_Grabar_un_dato_en_Win("Velmora", "Edificio", "Numero Plantas", r.plantas);
        R_Grabar_un_dato_en_Win("Velmora", "Edificio", "Altura Planta", r.altura_planta);
        R_Grabar_un_dato_en_Win("Velmora", "Edificio", "Altura forjado", r.altura_forjado);
        R_Grabar_un_dato_en_Win("Velmora", "Edificio", "Ancho Muros", r.ancho_muros);
        R_Grabar_un_dato_en_Win("Velmora", "Edificio", "Tipo", r.tipo);
    }, vlm::Informe_Central);
    return r;
}

namespace {

// One building over closed polyline s (m entries) with the parameters.
void edificio(std::int32_t s, const Parametros_Edificio& q, std::string& paso) {
    auto& D = Dibujo_Actual;
    // A copy, as each outline and face adds to the table it comes from. paso is updated along the
    // way to name the step in the caller's error message.
    const udt_Conexion fuente = D.Cn.Cn[std::size_t(s)];
    const std::int32_t m = fuente.nVer, capa = fuente.Capa;
    if (m < 3) return;
    double z = 0;
    // New outline at the running height.
    auto contorno = [&]() {
        paso = "5";
        Poli_crea(m, capa);
        const std::int32_t c = D.Cn.NoPoli;
        // Stops before the closing entry, which takes the first new point below.
        for (std::int32_t j = 1; j < m; ++j) {
            paso = "6";
            const std::int32_t p = fuente.Ver[std::size_t(j)];
            // z is the height built so far. With coronacion 1 the outline is level, measured from
            // elevacion; otherwise it follows the heights of the base vertices.
            const double h = q.coronacion == 1 ? q.elevacion + z : D.Pt.z[std::size_t(p)] + z;
            Punto_crea("", D.Pt.X[std::size_t(p)], D.Pt.Y[std::size_t(p)], h, "BIM", capa);
            D.Cn.Cn[std::size_t(c)].Ver[std::size_t(j)] = D.Pt.nPtos;
        }
        auto& r = D.Cn.Cn[std::size_t(c)];
        r.Ver[std::size_t(m)] = r.Ver[1];
        r.Ver[0] = kTipo_Solido;
        r.Capa = capa;
        return c;
    };
    // The faces between outline a (below) and outline b.
    auto banda = [&](std::int32_t a, std::int32_t b) {
        paso = "4  ";
        // m entries give m - 1 faces, one per side. Both outlines keep the vertex order of the
        // source, so equal positions lie one above the other.
        for (std::int32_t j = 2; j <= m; ++j) {
            const std::int32_t a0 = D.Cn.Cn[std::size_t(a)].Ver[std::size_t(j - 1)],
                               a1 = D.Cn.Cn[std::size_t(a)].Ver[std::size_t(j)],
                               b1 = D.Cn.Cn[std::size_t(b)].Ver[std::size_t(j)],
                               b0 = D.Cn.Cn[std::size_t(b)].Ver[std::size_t(j - 1)];
            Poli_crea(5, capa);
            auto& c = D.Cn.Cn[std::size_t(D.Cn.NoPoli)];
            c.Ver[1] = a0;
            c.Ver[2] = a1;
            c.Ver[3] = b1;
            c.Ver[4] = b0;
            c.Ver[5] = a0;
            c.Ver[0] = kTipo_Solido;
            c.Capa = capa;
        }
    };
    paso = "3";
    // The walls of the first storey stand on the picked polyline itself.
    std::int32_t abajo = s;
    for (std::int32_t k = 1; k <= q.plantas; ++k) {
        // Each storey makes two outlines, at the underside and the top of its slab. Two storeys of
        // 2.5 with slabs of 0.4 put them at 2.5, 2.9, 5.4 and 5.8 above the base.
        z += q.altura_planta;
        const std::int32_t b = contorno();
        // Type 2 skips this band and leaves the storeys open; the band round the slab edge is made
        // for each type.
        if (q.tipo == 1 || q.tipo == 3) banda(abajo, b);
        z += q.altura_forjado;
        const std::int32_t u = contorno();
        banda(b, u);
        abajo = u;
    }
}

}  // namespace

// With pol 0 the selection is built on, and pol ends as the last entry looked at; a refusal or a
// cancel sets it to 0. Errors are caught here rather than through Atrapa so that the message can
// name the step reached.
void Edifico_Crear(std::int32_t& pol, bool repite) {
    auto& D = Dibujo_Actual;
    std::string paso;
    try {
        if (!es_planta()) {
            dialogos().MsgBox("Debes estar en un dibujo de Planta", msg::Information, "Crear Edifico");
            pol = 0;
            return;
        }
        if (pol >= 1) {
            if (pol > D.Cn.NoPoli || !cerrada(D.Cn.Cn[std::size_t(pol)])) {
                dialogos().MsgBox("La polilínea debe estar cerrada", msg::Information, "Crear Edifico");
                pol = 0;
                return;
            }
        }
        paso = "1";
        // Over a selection the first closed polyline gives the heights the
        // dialog offers.
        std::int32_t muestra = pol;
        if (pol == 0)
            for (std::int32_t i = 1; i <= D.Sel_Pol.n && muestra == 0; ++i) {
                const std::int32_t s = D.Sel_Pol.L[std::size_t(i)];
                if (s >= 1 && s <= D.Cn.NoPoli && cerrada(D.Cn.Cn[std::size_t(s)])) muestra = s;
            }
        // One set of parameters serves the whole selection: with a level crown its buildings start
        // from the elevation taken from this one polyline.
        const Parametros_Edificio q = Edificio_Propiedades(muestra, repite);
        if (q.plantas == 0) {
            pol = 0;
            return;
        }
        paso = "2";
        if (pol == 0 && D.Sel_Pol.n > 0) {
            for (std::int32_t i = 1; i <= D.Sel_Pol.n; ++i) {
                pol = D.Sel_Pol.L[std::size_t(i)];
                // Entries that are open or out of range are passed over without a message.
                if (pol >= 1 && pol <= D.Cn.NoPoli && cerrada(D.Cn.Cn[std::size_t(pol)])) edificio(pol, q, paso);
            }
            D.Sel_Pol.n = 0;
            D.Sel_Pun.n = 0;
        } else {
            edificio(pol, q, paso);
        }
        if (Vista_3D.Activa) vlm::render::En3D_Ordenar = true;
        Estado_Orden.Solido_Hecho = true;
    } catch (...) {
        vlm::Informe_Central(vlm::mensaje_de_error("Edifico_Crear en " + paso + " - Error nº ",
                                                   vlm::error_de(std::current_exception())),
                             "Velmora");
    }
}

}  // namespace vlm::objetos3d
