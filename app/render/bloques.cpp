/*
 * Builds the codes that insert one drawing into another and paints the insertion buffer. Three
 * dialogs ask for a drawing or a library block; two of them turn scale and rotation into a code
 * suffix through one shared helper and remember the values for the next time. Painting works in
 * place on Dibujo_Bloque: the scale and rotation pending in Insercion are applied to its points
 * and texts, then set back to neutral so that the next paint does not apply them again. Triangles
 * and polylines go out through hooks that may be empty, while texts pass through slot 0 of the
 * current drawing. Dialogs and painters catch exceptions themselves, so a failure ends there.
 */
#include "app/core/servicios/vista.h"
#include "app/render/bloques.h"

#include <cmath>
#include <vector>

#include "app/core/entities/comun.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/util/topografia.h"
#include "app/render/servicios_render.h"
#include "app/core/model/ranura_cero.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace gdi = vlm::platform;
namespace msg = vlm::platform::msg;

bool Triangulos_Tabla_Vieja = false;
std::int32_t Dibujo_Superpuesto_Indice = 0;

namespace {

// These two names locate the remembered dialog values. Reading and writing must use the same pair,
// or the dialogs fall back to their defaults.
constexpr const char* kVelmora = "Velmora";
constexpr const char* kBloques = "Bloques";

// Call it only from inside a catch block: it takes the failure from std::current_exception(),
// which is null anywhere else.
void informa(const char* prefijo) {
    vlm::informe_errores(vlm::mensaje_de_error(prefijo, vlm::error_de(std::current_exception())), prefijo);
}

// The default is text because it goes through the same S_Val conversion as a stored value.
double lee_numero(const char* clave, const char* defecto) {
    return S_Val(R_Lee_un_dato_en_Win(kVelmora, kBloques, clave, defecto));
}

// Point (X, Y) taken d x f along its azimuth from (X0, Y0), then turned r.
void transforma(double X0, double Y0, double f, double r, double& X, double& Y) {
    // X and Y still hold the old point here and are overwritten by the next call, so callers can
    // pass stored coordinates directly. With f = 2 and r = 0, a point 3 units from (X0, Y0) keeps
    // its direction and ends 6 units away.
    double az = 0, d = 0;
    Distancia_Acimut_2P(X0, Y0, X, Y, az, d);
    Polar_a_XY(X0, Y0, az + r, d * f, X, Y);
}

// Scales (f, r = 0) or turns (f = 1, r) every buffer point and text corner.
void transforma_bufer(double X0, double Y0, double f, double r) {
    auto& P = Dibujo_Bloque.Pt;
    // The loop stops at the smallest of the count and both array bounds, so a count larger than
    // the arrays does no harm. Points run from 1; slot 0 is not touched.
    const std::int32_t n = std::min({P.nPtos, P.X.UBound(), P.Y.UBound()});
    for (std::int32_t i = 1; i <= n; ++i)
        transforma(X0, Y0, f, r, P.X[static_cast<std::size_t>(i)], P.Y[static_cast<std::size_t>(i)]);
    auto& T = Dibujo_Bloque.TeX;
    for (std::int32_t j = 1; j <= T.NoTex && j <= T.TeX.UBound(); ++j) {
        T_Texto& t = T.TeX[static_cast<std::size_t>(j)];
        // The three corners, the height and the angle must change together or the text no longer
        // fits its frame. Scaling by 3 takes a text of height 2 and angle 10 to height 6, angle
        // still 10.
        transforma(X0, Y0, f, r, t.X1, t.Y1);
        transforma(X0, Y0, f, r, t.X2, t.Y2);
        transforma(X0, Y0, f, r, t.X3, t.Y3);
        t.Alto *= f;
        t.Angl += r;
    }
}

// The twelve panel corners of a sheet-format block beyond its point count.
void añade_paneles() {
    auto& P = Dibujo_Bloque.Pt;
    // The old count fixes both where the new corners begin and the last corner that may be read,
    // since slots past it are not part of the block.
    const std::int32_t n = P.nPtos;
    // A corner the block does not have reads as 0.
    auto X = [&](std::int32_t k) { return k >= 0 && k <= P.X.UBound() && k <= n ? P.X[static_cast<std::size_t>(k)] : 0.0; };
    auto Y = [&](std::int32_t k) { return k >= 0 && k <= P.Y.UBound() && k <= n ? P.Y[static_cast<std::size_t>(k)] : 0.0; };
    // Each row is one rectangle, corner by corner around its outline: X(1) to X(4) by Y(2) to
    // Y(4), then X(6) to X(8) by Y(6) to Y(8), then X(1) to X(4) by Y(6) to Y(8).
    const double c[12][2] = {{X(1), Y(4)}, {X(1), Y(2)}, {X(4), Y(2)}, {X(4), Y(4)},
                             {X(6), Y(8)}, {X(6), Y(6)}, {X(8), Y(6)}, {X(8), Y(8)},
                             {X(1), Y(8)}, {X(4), Y(8)}, {X(4), Y(6)}, {X(1), Y(6)}};
    P.X.ReDimPreserve(n + 12);
    P.Y.ReDimPreserve(n + 12);
    for (int k = 0; k < 12; ++k) {
        P.X[static_cast<std::size_t>(n + 1 + k)] = c[k][0];
        P.Y[static_cast<std::size_t>(n + 1 + k)] = c[k][1];
    }
    // The count rises only once the slots are filled. A block of 8 points gets its corners in 9 to
    // 20 and ends with 20 points.
    P.nPtos = n + 12;
}

}  // namespace

void Bloque_Codigo_Lee(std::string& codigo, std::string& nombre, double& rotacion, double& escala) {
    vlm::Bloque_Codigo_Lee_Basico(codigo, nombre, rotacion, escala);
}

std::int32_t Dibujo_Datos_Busca(const std::string& nombre) { return vlm::Dibujo_Datos_Busca_Basico(nombre); }

std::string Bloque_Sufijo(double escala, double rotacion) {
    std::string s;
    if (escala != 1) s += "/" + S_FM0(escala, 2);
    if (rotacion != 0) {
        // The empty scale field keeps the rotation in second place: scale 1 with rotation 50
        // begins with "//". With a single "/" the rotation would be read back as a scale.
        if (escala == 1) s += "/";
        s += "/" + S_FM0(rotacion, 2);
    }
    return s;
}

void Propiedades_Bloque(std::string& codigo) {
    try {
        const auto& D = Dibujos.D;
        if (Dibujos.a >= 1 && Dibujos.a <= D.UBound() && D[static_cast<std::size_t>(Dibujos.a)].CLASE == "BLOQUE") {
            gdi::dialogos().MsgBox("No puedes insertar un bloque dentro de otro", msg::Exclamation, "Propiedades Bloque");
            return;
        }
        const std::string usado = R_Lee_un_dato_en_Win(kVelmora, kBloques, "usado", "");
        double escala = 1, giro = 0;
        c_Prop1 p;
        p.Caption = "Insertar Bloque:";
        const std::int32_t fl = p.Add(p3_ListaPs, "Bloques existentes");
        std::vector<std::string> nombres;
        // Position within the list, not the drawing number. If drawing 1 is a plan and 2 and 3 are
        // blocks, finding the remembered name at 3 gives position 2.
        std::int32_t defecto = 1;
        for (std::int32_t i = 1; i <= Dibujos.N && i <= D.UBound(); ++i) {
            const auto& r = D[static_cast<std::size_t>(i)];
            if (r.CLASE != "BLOQUE") continue;
            nombres.push_back(r.Nombre);
            p.AddItem(fl, r.Nombre);
            if (r.Nombre == usado) {
                defecto = static_cast<std::int32_t>(nombres.size());
                // The remembered scale and rotation belong to the last block used, so they are
                // offered only if that block is still in the project; otherwise the fields show 1
                // and 0.
                escala = lee_numero("escala", "1");
                giro = lee_numero("giro", "0");
            }
        }
        p.DefaultItem(fl, defecto);
        p.Add(p7_ValorDc, "Escalar", escala, 0, 0, true, false, 2);
        p.Add(p7_ValorDc, "Girar", giro, 0, 0, true, false, 2);
        if (nombres.empty()) {
            gdi::dialogos().MsgBox("No hay bloques en el dibujo actual", msg::Information, "Inserar Bloques");
            return;
        }
        p.Show();
        // Cleared only after the dialog has been shown: the two refusals above return with the
        // caller's code intact, while cancelling, or accepting without changes, gives "".
        codigo.clear();
        if (p.A_Anular || !p.Cambios) return;
        // Properties are numbered in the order they were added: 1 the list, 2 the scale, 3 the
        // rotation. Adding a field before these shifts the numbers.
        const auto k = static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(1)));
        // Thrown to the handler below, which reports it; the code is already empty by then.
        if (k < 1 || k > static_cast<std::int32_t>(nombres.size())) throw vlm::VbError(9, "Subscript out of range");
        escala = vlm::numero_de_variante(p.PropertyGet(2));
        giro = vlm::numero_de_variante(p.PropertyGet(3));
        const std::string& nombre = nombres[static_cast<std::size_t>(k - 1)];
        codigo = "**" + nombre + Bloque_Sufijo(escala, giro);
        R_Grabar_un_dato_en_Win(kVelmora, kBloques, "usado", std::string_view(nombre));
        R_Grabar_un_dato_en_Win(kVelmora, kBloques, "escala", escala);
        R_Grabar_un_dato_en_Win(kVelmora, kBloques, "giro", giro);
    } catch (...) {
        informa("Propiedades_Bloque - Error nº ");
    }
}

void Propiedades_Bloque_Importar(std::string& nombre, const std::string& ruta, std::string& sufijo, bool alzado,
                                 std::int32_t) {
    try {
        // Keys of its own, so that importing and inserting each remember separate values.
        const double escala0 = lee_numero("escala0", "1");
        const double giro0 = lee_numero("giro0", "0");
        c_Prop1 p;
        p.Caption = alzado ? "Importar Bloques en Alzado:" : "Importar Bloques en Planta:";
        // The folder may be written with either separator.
        std::string fichero = ruta;
        const auto barra = fichero.find_last_of("/\\");
        if (barra != std::string::npos) fichero = fichero.substr(barra + 1);
        nombre = S_Extrae_Nomb_sin_Ext(fichero);
        p.Add(p0_Texto__, "Bloque elegido", nombre);
        p.Add(p7_ValorDc, "Escalar", escala0, 0, 0, true, false, 2);
        p.Add(p7_ValorDc, "Girar", giro0, 0, 0, true, false, 2);
        p.A_GrandeS(true);
        p.Show();
        // Cancelling empties the name, which is how the caller can tell, and leaves the suffix as
        // it was. Accepting without changes still counts as accepted.
        if (p.A_Anular) {
            nombre.clear();
            return;
        }
        double escala = vlm::numero_de_variante(p.PropertyGet(2));
        const double giro = vlm::numero_de_variante(p.PropertyGet(3));
        // A zero scale would collapse the block into its insertion point. As 1 it also drops out
        // of the suffix and is what gets remembered.
        if (escala == 0) escala = 1;
        sufijo = Bloque_Sufijo(escala, giro);
        R_Grabar_un_dato_en_Win(kVelmora, kBloques, "escala0", escala);
        R_Grabar_un_dato_en_Win(kVelmora, kBloques, "giro0", giro);
    } catch (...) {
        informa("Propiedades_Bloque_Importar - Error nº ");
    }
}

void Inserta_Bloque_referencia(std::string& nombre) {
    try {
        if (Dibujos.N <= 1) {
            gdi::dialogos().MsgBox("Sólo hay un dibujo ", msg::Information, "Insertar dibujo como bloque");
            return;
        }
        c_Prop1 p;
        p.Caption = "Insertar referencia a dibujo como bloque:";
        const std::int32_t fl = p.Add(p3_ListaPs, "Dibujos existentes");
        std::vector<std::string> nombres;
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
            const auto& r = Dibujos.D[static_cast<std::size_t>(i)];
            // The current drawing is left out so that it cannot be inserted into itself.
            if (r.CLASE != "PLANTA" || i == Dibujos.a) continue;
            nombres.push_back(r.Nombre);
            p.AddItem(fl, r.Nombre);
        }
        if (!nombres.empty()) p.DefaultItem(fl, 1);
        p.Show();
        if (p.A_Anular || !p.Cambios) return;
        const auto k = static_cast<std::int32_t>(std::nearbyint(vlm::numero_de_variante(p.PropertyGet(1))));
        // A choice outside the list gives an empty name, whereas cancelling leaves the caller's
        // name unchanged.
        nombre = (k >= 1 && k <= static_cast<std::int32_t>(nombres.size())) ? nombres[static_cast<std::size_t>(k - 1)]
                                                                            : std::string();
    } catch (...) {
        informa("Inserta Bloque referencia   - Error nº ");
    }
}

// Takes the factor from Insercion.Escala, not from the third argument, and does not reset it: a
// second call scales again.
void Bloque_Escalar(double X0, double Y0, double) {
    try {
        transforma_bufer(X0, Y0, Insercion.Escala, 0);
    } catch (...) {
        informa("Bloque_Escalar - Error nº ");
    }
}

void Bloque_Girar(double X0, double Y0, double) {
    try {
        transforma_bufer(X0, Y0, 1, Insercion.Rotacion);
    } catch (...) {
        informa("Bloque_Girar - Error nº ");
    }
}

void Dibuja_Tex_Bloq(gdi::Superficie& caja, bool) {
    try {
        auto& T = Dibujo_Bloque.TeX;
        if (T.NoTex <= 0) return;
        auto& actual = Dibujo_Actual.TeX;
        // Each of the block's texts is drawn from the drawing's slot 0, put back after.
        const Ranura_Cero_Prestada prestada;
        const auto& capas = Dibujo_Bloque.Cp;
        for (std::int32_t j = 1; j <= T.NoTex && j <= T.TeX.UBound(); ++j) {
            T_Texto& t = T.TeX[static_cast<std::size_t>(j)];
            // The clamp is written back to the buffer's own text. With 5 layers a text on layer 9
            // moves to layer 5 and stays there for later paints.
            if (t.CAP > capas.nocap) t.CAP = static_cast<std::int16_t>(capas.nocap);
            // A text on layer 0 (or a layer the block lacks) is skipped alone.
            if (t.CAP <= 0 || t.CAP > capas.Capas.UBound()) continue;
            if (!es_cierto(capas.Capas[static_cast<std::size_t>(t.CAP)].activa)) continue;
            actual.TeX[0] = t;
            // The view's own text routine draws slot 0 and has preference; the block hook is used
            // only when that one is not set, and with neither the text is not drawn.
            if (auto& f = vlm::servicio_vista().Dibuja_1_texto) f(0, -1, 0);
            else if (auto& g = vlm::render::servicios_render().Dibuja_Texto_Bloque) g(caja, actual.TeX[0]);
        }
    } catch (...) {
        informa("Dibuja_Tex_Bloq - Error nº ");
    }
}

void Bloq_pinta(gdi::Superficie& caja, double X0, double Y0, double, std::int32_t color, bool hoja) {
    auto& sr = vlm::render::servicios_render();
    try {
        Triangulos_Tabla_Vieja = true;
        // The corners go in before scaling and turning so that they are transformed with the rest
        // of the block.
        if (hoja) añade_paneles();
        if (Insercion.Escala != 1) {
            Bloque_Escalar(X0, Y0);
            // The buffer now holds the scaled coordinates, so the pending factor must go back to
            // 1; left at 2, the next paint would make the block 4 times its size.
            Insercion.Escala = 1;
        }
        if (Insercion.Rotacion != 0) {
            Bloque_Girar(X0, Y0);
            Insercion.Rotacion = 0;
        }
        if (sr.Dibuja_Tril_Todos) sr.Dibuja_Tril_Todos(caja);
        // With no superposed drawing the polylines are always handed over; with one, only if the
        // current drawing has DibujaPol at 1. Triangles and texts do not depend on this.
        if (Dibujo_Superpuesto_Indice == 0 || (Dibujo_Superpuesto_Indice > 0 && Dibujo_Actual.Pols.DibujaPol == 1)) {
            if (sr.Dibuja_Polilinea_Bloque) sr.Dibuja_Polilinea_Bloque(caja, color, 0, hoja);
        }
        Dibuja_Tex_Bloq(caja, hoja);
    } catch (...) {
        // A failure while painting a sheet format ends the paint without a message from here.
        if (!hoja) informa("Bloq_pinta - Error nº ");
    }
}
