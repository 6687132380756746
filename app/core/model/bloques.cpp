/*
 * Paints the drawings that points of the current drawing refer to by code. Dibuja_Bloques copies
 * the points it needs, finds the drawing each code names in Dibujos, loads it with Bloque_Carga
 * and hands it to the Bloq_pinta service. Placement travels through the global Insercion, and the
 * block's contents through Dibujo_Bloque, so each reference overwrites what the previous one left
 * there. The order is therefore load, read the base point, set Insercion, collect nested
 * references with SacaSBlq, paint, and only then load the nested blocks.
 */
#include "app/core/model/bloques.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/registros.h"
#include "common/errores.h"

namespace {

bool empieza(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// A layer number outside the table counts as inactive, so a point carrying one is skipped instead
// of raising an error.
bool capa_activa(std::int32_t capa) {
    const auto& c = Dibujo_Actual.Cp.Capas;
    return capa >= 0 && static_cast<std::size_t>(capa) < c.size() && es_cierto(c[static_cast<std::size_t>(capa)].activa);
}
std::int32_t color_capa(std::int32_t capa) {
    const auto& c = Dibujo_Actual.Cp.Capas;
    return (capa >= 0 && static_cast<std::size_t>(capa) < c.size()) ? c[static_cast<std::size_t>(capa)].Color : 0;
}

// Checked access to the store: a bad index throws, and Dibuja_Bloques catches it and reports it
// with the step label. Index 0 is accepted here, so callers that need a real drawing test for d >=
// 1 themselves.
const u_Velmora1& registro(std::int32_t n) {
    if (n < 0 || static_cast<std::size_t>(n) >= Dibujos.D.size()) throw vlm::VbError(9, "Subscript out of range");
    return Dibujos.D[static_cast<std::size_t>(n)];
}

bool r_clase_seccion(std::int32_t d) { return registro(d).CLASE == "SECCION"; }

// The base point is element 0 of the block's point arrays, and each coordinate falls back to 0
// when its array is empty. Call it after Bloque_Carga, since it reads whatever block is in the
// buffer.
void base_de_bloque(double& bx, double& by, double& bz) {
    const auto& p = Dibujo_Bloque.Pt;
    bx = p.X.empty() ? 0 : p.X[0];
    by = p.Y.empty() ? 0 : p.Y[0];
    bz = p.z.empty() ? 0 : p.z[0];
}

}  // namespace

// Needs the block already loaded and Insercion already set, because both feed the positions stored
// here. ReDim(0) leaves element 0 in place, so the first push_back lands at index 1 and the list
// is read as 1..Atributos_n.
void SacaSBlq() {
    vlm::Atrapa("SacaSBlq  - Error nº ", [] {
        Atributos_n = 0;
        Atributos.ReDim(0);
        const auto& p = Dibujo_Bloque.Pt;
        // With X and Y known to reach at least as far as Codigo, the loop only has to check
        // Codigo's bound. A mismatch leaves the list empty.
        if (p.Codigo.empty() || p.Codigo.UBound() > p.X.UBound() || p.Codigo.UBound() > p.Y.UBound()) return;
        for (std::int32_t i = 1; i <= p.nPtos && i <= p.Codigo.UBound(); ++i) {
            const std::string& c = p.Codigo[static_cast<std::size_t>(i)];
            if (!empieza(c, "**")) continue;
            t_Atributo a;
            a.Xr = p.X[static_cast<std::size_t>(i)];
            a.Yr = p.Y[static_cast<std::size_t>(i)];
            // Xr and Yr are in the block's own coordinates, X and Y in the drawing's. With
            // Insercion.X = 30, a nested point at 105 gets Xr = 105 and X = 135.
            a.X = a.Xr + Insercion.X;
            a.Y = a.Yr + Insercion.Y;
            a.Codigo = c;
            Atributos.push_back(std::move(a));
            ++Atributos_n;
        }
    }, [](const std::string& m, const std::string& l) { vlm::informe_errores(m, l); });
}

// Errors never leave this function: they are reported with etiqueta, which names the last step
// reached, and the surface is enabled again on that path too. The early returns happen before any
// shared placement state is touched.
void Dibuja_Bloques(vlm::platform::Superficie& draw, std::int32_t& punto) {
    std::string etiqueta = "1";
    try {
        if (Vista_Estado.Bloques_Suprimidos) return;
        const auto& P = Dibujo_Actual.Pt;
        // The count is cut to the shortest of the arrays read below, so one that lags behind nPtos
        // limits the drawing instead of being overrun.
        const std::int32_t n = std::min<std::int32_t>(
            P.nPtos, std::min({P.X.UBound(), P.Y.UBound(), P.Codigo.UBound(), P.CapaP.UBound()}));
        // Anything to draw?
        bool hay = false;
        if (punto == 0) {
            for (std::int32_t i = 1; i <= n && !hay; ++i) {
                const std::string& c = P.Codigo[static_cast<std::size_t>(i)];
                hay = (empieza(c, "**") || empieza(c, "##")) && capa_activa(P.CapaP[static_cast<std::size_t>(i)]);
            }
        } else {
            etiqueta = "2";
            if (punto < 1 || punto > n) throw vlm::VbError(9, "Subscript out of range");
            const std::string& c = P.Codigo[static_cast<std::size_t>(punto)];
            // The layer is not tested here for a single point; visita does that through on.
            hay = empieza(c, "**") || empieza(c, "##");
        }
        if (!hay) return;
        etiqueta = "3";
        for (double& e : Transitorio.Extension_Bloques) e = 0;

        if (Dibujos.N > 1) {
            etiqueta = "3";
            // Working copy: the block drawer may reload buffers, never this drawing.
            // One point (a drag's, at every pointer move) copies that point only.
            const auto k = [punto](std::int32_t p) { return static_cast<std::size_t>(punto != 0 ? 0 : p); };
            // For a full pass the slot equals the point number, so 500 points take 501 slots and
            // slot 0 stays unused. For point 37 alone there is one slot, and k(37) gives 0.
            const std::size_t tam = punto != 0 ? 1 : static_cast<std::size_t>(n) + 1;
            std::vector<double> X(tam), Y(tam);
            std::vector<std::string> C(tam);
            std::vector<char> on(tam, 0);
            for (std::int32_t i = (punto != 0 ? punto : 1); i <= (punto != 0 ? punto : n); ++i) {
                X[k(i)] = P.X[static_cast<std::size_t>(i)];
                Y[k(i)] = P.Y[static_cast<std::size_t>(i)];
                C[k(i)] = P.Codigo[static_cast<std::size_t>(i)];
                on[k(i)] = capa_activa(P.CapaP[static_cast<std::size_t>(i)]);
            }
            std::int32_t tratadas = 0;
            std::int32_t diferido = 0;
            bool en_diferido = false;
            // Lets window messages through at every tenth reference looked up, so a drawing with
            // many blocks does not hold the window up.
            auto cuenta = [&] {
                if (++tratadas % 10 == 0)
                    if (auto& f = vlm::servicio_proceso().Atiende_Mensajes) f();
            };
            auto visita = [&](std::int32_t p) {
                // The point test must come first: in single-point mode k maps every point to slot
                // 0, so on would answer for the wrong one. It also restricts the full 1..n loop
                // further down to the requested point.
                if ((punto != 0 && p != punto) || !on[k(p)]) return;
                std::string c = C[k(p)];
                const std::int32_t capa = Dibujo_Actual.Pt.CapaP[static_cast<std::size_t>(p)];
                if (empieza(c, "##")) {
                    etiqueta = "5";
                    std::int32_t d = vlm::Dibujo_Datos_Busca_Basico(c.substr(2));
                    cuenta();
                    // The current drawing is never laid over itself, and a name that is not found
                    // is skipped silently.
                    if (d >= 1 && d <= Dibujos.N && d != Dibujos.a) {
                        Bloque_Carga(registro(d), false);
                        // An overlay shares the drawing's coordinates: no offset, no rotation,
                        // scale 1. Its nested references are not visited.
                        Insercion.X = Insercion.Y = 0;
                        Insercion.Rotacion = 0;
                        Insercion.Escala = 1;
                        if (vlm::servicio_vista().Bloq_pinta) vlm::servicio_vista().Bloq_pinta(draw, 0, 0, 0, 255, false);
                    }
                    return;
                }
                if (!empieza(c, "**")) return;
                etiqueta = "6 ";
                std::string nombre;
                // Rotation and scale go straight into Insercion, where they stay for the painting
                // of this block.
                vlm::Bloque_Codigo_Lee_Basico(c, nombre, Insercion.Rotacion, Insercion.Escala);
                std::int32_t d = vlm::Dibujo_Datos_Busca_Basico(nombre);
                if (d >= 1 && d < static_cast<std::int32_t>(Dibujos.D.size())) {
                    const Entidades_Ref r = registro(d).Entidades();
                    // A record with neither points nor texts is treated as not found.
                    if (r.Pt.nPtos == 0 && r.TeX.NoTex == 0) d = 0;
                }
                cuenta();
                if (d == 0 || d > Dibujos.N || d == Dibujos.a) return;
                Bloque_Carga(registro(d), false);
                double bx, by, bz;
                base_de_bloque(bx, by, bz);
                // A block with base X 100 inserted at 130 gets offset 30, so its base point falls
                // exactly on the inserting point.
                Insercion.X = X[k(p)] - bx;
                Insercion.Y = Y[k(p)] - by;
                etiqueta = "7";
                // Must run before any nested Bloque_Carga, which replaces the buffer it reads.
                SacaSBlq();
                etiqueta = "7a";
                const std::int32_t color = color_capa(capa);
                if (empieza(c, "***")) {
                    if (Pdf_Salida.ON) {
                        // In mode "C" only the frame matching both name and point is output, and
                        // other frames are left out. In the other modes every visited frame is
                        // painted at once.
                        const bool marco = Vista_Estado.Marco_Modo == "C" && Vista_Estado.Marco_Nombre == nombre &&
                                           Vista_Estado.Marco_Punto == p;
                        if (marco) {
                            if (!en_diferido) {
                                // Remembered, not painted: the second visit, with en_diferido set,
                                // paints it after all the other references.
                                diferido = p;
                            } else {
                                etiqueta = "7b  ";
                                if (vlm::servicio_vista().Bloq_pinta) vlm::servicio_vista().Bloq_pinta(draw, bx, by, bz, color, true);
                            }
                        } else if (Vista_Estado.Marco_Modo != "C") {
                            etiqueta = "7c";
                            if (vlm::servicio_vista().Bloq_pinta) vlm::servicio_vista().Bloq_pinta(draw, bx, by, bz, color, true);
                        }
                    } else if (vlm::servicio_vista().Bloq_pinta) {
                        vlm::servicio_vista().Bloq_pinta(draw, bx, by, bz, color, true);
                    }
                } else {
                    etiqueta = "7d";
                    if (vlm::servicio_vista().Bloq_pinta) vlm::servicio_vista().Bloq_pinta(draw, bx, by, bz, color, false);
                }
                etiqueta = "9";
                if (r_clase_seccion(d) && vlm::servicio_vista().Secc_Tipo_eje) vlm::servicio_vista().Secc_Tipo_eje(d);
                etiqueta = "8";
                // One level of nested blocks, placed by the outer offset only.
                const VArray<t_Atributo> atributos = Atributos;
                // This k is the attribute index and hides the slot function k of the outer scope.
                for (std::int32_t k = 1; k <= Atributos_n && k <= atributos.UBound(); ++k) {
                    std::string ca = atributos[static_cast<std::size_t>(k)].Codigo;
                    std::string nn;
                    vlm::Bloque_Codigo_Lee_Basico(ca, nn, Insercion.Rotacion, Insercion.Escala);
                    std::int32_t d2 = vlm::Dibujo_Datos_Busca_Basico(nn);
                    if (d2 < 1 || d2 > Dibujos.N) continue;
                    Bloque_Carga(registro(d2), false);
                    double nx, ny, nz;
                    base_de_bloque(nx, ny, nz);
                    // The attribute's X already includes the outer offset, so only the nested base
                    // is subtracted: 135 with a nested base of 10 gives 125.
                    Insercion.X = atributos[static_cast<std::size_t>(k)].X - nx;
                    Insercion.Y = atributos[static_cast<std::size_t>(k)].Y - ny;
                    if (vlm::servicio_vista().Bloq_pinta) vlm::servicio_vista().Bloq_pinta(draw, nx, ny, nz, color, false);
                }
            };
            etiqueta = "4";
            // Both branches leave one point out: the last moved one while the image is still
            // valid, the one being moved when it has expired.
            if (!Vista_Estado.Imagen_Caducada) {
                for (std::int32_t i = (punto != 0 ? punto : 1); i <= (punto != 0 ? punto : n); ++i)
                    if (i != Raton_Estado.Punto_Movido_Ultimo) visita(i);
            } else {
                for (std::int32_t i = 1; i <= n; ++i)
                    if (i != Raton_Estado.Punto_Moviendo) visita(i);
            }
            if (diferido > 0) {
                en_diferido = true;
                visita(diferido);
            }
        }
        etiqueta = "8";
        draw.set_Enabled(true);
        Insercion.X = Insercion.Y = 0;
    } catch (...) {
        vlm::informe_errores(
            vlm::mensaje_de_error("Dibuja Bloques en " + etiqueta + " - Error nº ", vlm::error_de(std::current_exception())),
            "Dibuja_Bloques");
        draw.set_Enabled(true);
    }
}
