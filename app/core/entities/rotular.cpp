/*
 * Keeps one pending label between a dialog and the mouse clicks that place it. The dialogs fill
 * the shared label state from the saved preferences and take a copy of the view. While the mouse
 * is dragged, a preview puts that copy back and draws text slot 0 over it, and the matching
 * creator later copies the slot to the end of the text list. A preview must therefore have run
 * before its creator, because the creator reads nothing but the slot. Fixed texts and elevation
 * labels skip the slot and are made straight from the pending state.
 */
#include "app/core/entities/rotular.h"

#include <algorithm>
#include <cmath>

#include "app/core/entities/comun.h"
#include "app/core/entities/textos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/reinicio.h"
#include "app/core/util/topografia.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_prop/c_prop1.h"

using vlm::entidades::en;

t_Rotulo Rotulo;
// Sized so that indices 1 to 116 are valid from the start; names are empty strings until the list
// is loaded, and the dialog copes with that.
VArray<std::string> Fuentes_Nombres = [] {
    VArray<std::string> v;
    v.ReDim(116);
    return v;
}();

namespace {

// The pending label is the running program's; the height it remembers comes
// back from the settings when the dialog opens.
const bool reinicio_registrado = vlm::Reinicio_Registra([] { Rotulo = t_Rotulo{}; });

constexpr const char* kPref = "Preferencias";

// In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t redondea_par(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

// Stored in thousandths, so 2.5 is saved as 2500. A zero or negative height leaves both the
// remembered value and the setting as they were.
void recuerda_altura(double h) {
    if (h > 0) {
        Rotulo.Altura_Recordada = redondea_par(h * 1000);
        R_Grabar_un_dato_en_Win("Velmora", kPref, "Altura textos D", Rotulo.Altura_Recordada);
    }
}

// Reloads the remembered height from the settings: "2500" gives 2.5. Anything under 0.01 is
// offered as 2.0, but Altura_Recordada keeps the number that was read.
double altura_de_dialogo() {
    Rotulo.Altura_Recordada =
        static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", kPref, "Altura textos D", "2000")));
    double h = Rotulo.Altura_Recordada / 1000.0;
    return h < 0.01 ? 2.0 : h;
}

void dibuja_texto(std::int32_t i) {
    if (auto& f = vlm::servicio_vista().Dibuja_1_texto) f(i, 0, 0);
}

// Slot 0 holds the preview and is created on first use. The reference points into the text array,
// so it must not be held across a call that resizes that array.
T_Texto& ranura() {
    auto& t = Dibujo_Actual.TeX.TeX;
    if (t.UBound() < 0) t.ReDimPreserve(0);
    return t[0];
}

// Characters of a UTF-8 text.
std::size_t caracteres(const std::string& s) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "año" takes 4 bytes and
    // gives 3.
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Appends after the last text, so slot 0 is never handed out here. The entry is reset to defaults,
// and fields the caller does not set stay that way. The reference holds only until the array is
// next resized.
T_Texto& nuevo_texto() {
    auto& tx = Dibujo_Actual.TeX;
    const std::int32_t n = tx.NoTex + 1;
    tx.TeX.ReDimPreserve(n);
    tx.NoTex = n;
    T_Texto& t = tx.TeX[static_cast<std::size_t>(n)];
    t = T_Texto{};
    return t;
}


}  // namespace

void Rotular_Datos(std::int16_t fijo) {
    vlm::entidades::atrapa("Rotular Datos - Error nº ", [&] {
        const bool es_fijo = fijo == -1;
        Rotulo.Altura = altura_de_dialogo();
        const std::string fuente = R_Lee_un_dato_en_Win("Velmora", kPref, "Estilo texto1", "Arial");
        const std::string fondo = R_Lee_un_dato_en_Win("Velmora", kPref, "Fondo texto", "0");
        c_Prop1 p;
        p.Caption = es_fijo ? "Crear un texto:" : "Crear un texto dinámico:";
        p.Add(p0_Texto__, "Nombre:", "Texto " + vlm::texto_de(Dibujo_Actual.TeX.NoTex));
        // Only fixed texts ask for a height, as property 2. In the dynamic dialog the font list
        // takes that place, which is why the list and the background are read back through the
        // indices Add returned.
        if (es_fijo) p.Add(p7_ValorDc, "Altura", Rotulo.Altura, 0, 0, true, false, 2);
        const std::int32_t fe = p.Add(p3_ListaPs, "Estilo");
        std::int32_t elegida = 0;
        for (std::int32_t i = 1; i <= 116; ++i) {
            const std::string nom = i <= Fuentes_Nombres.UBound() ? Fuentes_Nombres[static_cast<std::size_t>(i)] : "";
            p.AddItem(fe, vlm::texto_de(i) + " " + nom);
            // The first font whose name equals the saved one is preselected; with no match elegida
            // stays 0.
            if (elegida == 0 && !nom.empty() && nom == fuente) elegida = i;
        }
        p.DefaultItem(fe, elegida);
        // The question is about transparency while the setting stores opacity, so a stored 0 shows
        // "Si", and a "Si" answer (value 1) is stored as 0 again.
        const std::int32_t ff = p.Add(p4_SiNo_10, "Fondo trasparente", std::string(S_Val(fondo) == 0 ? "Si" : "No"));
        p.Show();
        if (!p.Cambios) {
            Rotulo.Texto.clear();
            Rotulo.Altura = 0;
            return;
        }
        const std::int32_t nf = static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(fe)));
        // A font number beyond the list fails before anything is changed.
        if (nf < 1 || nf > 116 || nf > Fuentes_Nombres.UBound()) vlm::entidades::fuera_de_rango();
        const bool transparente = vlm::numero_de_variante(p.PropertyGet(ff)) == 1;
        Rotulo.Texto = vlm::texto_de_variante(p.PropertyGet(1));
        if (es_fijo) {
            Rotulo.Altura = vlm::numero_de_variante(p.PropertyGet(2));
            recuerda_altura(Rotulo.Altura);
        }
        Rotulo.Fuente = Fuentes_Nombres[static_cast<std::size_t>(nf)];
        Rotulo.Fondo = transparente ? 0 : 1;
        R_Grabar_un_dato_en_Win("Velmora", kPref, "Estilo texto1", std::string_view(Rotulo.Fuente));
        R_Grabar_un_dato_en_Win("Velmora", kPref, "Fondo texto", Rotulo.Fondo);
        // Cleared before the view is saved, since Vista_Guarda_Imagen would otherwise draw the
        // picked text into the copy.
        Rotulo.Texto_Picado = -1;
        Vista_Guarda_Imagen();
    });
}

void Rotular_Datos_Cota(const std::string& letra) {
    vlm::entidades::atrapa("Rotular Datos - Error nº ", [&] {
        Rotulo.Altura = altura_de_dialogo();
        c_Prop1 p;
        if (letra == "H") p.Caption = "Acotación Horizontal:";
        else if (letra == "V") p.Caption = "Acotación Vertical:";
        else if (letra == "G") p.Caption = "Acotación Girada:";
        else if (letra == "C") p.Caption = "Acotación Cuadricula:";
        else if (letra == "E") p.Caption = "Acotación Escala:";
        else if (letra == "A") p.Caption = "Acotación Angular:";
        p.Add(p7_ValorDc, "Altura", Rotulo.Altura, 0, 0, true, false, 2);
        p.Show();
        // Cancelling leaves the height at 0, the value that keeps the command from starting.
        if (!p.Cambios) {
            Rotulo.Texto.clear();
            if (auto& f = vlm::servicio_ordenes().Orden_Nombre_Vacia) f();
            Rotulo.Altura = 0;
            return;
        }
        Rotulo.Altura = vlm::numero_de_variante(p.PropertyGet(1));
        recuerda_altura(Rotulo.Altura);
        Rotulo.Texto_Picado = -1;
        Vista_Guarda_Imagen();
    });
}

void Rotular_crea(double X, double Y) {
    vlm::entidades::atrapa("Rotular crea- Error nº ", [&] {
        Crea_Texto(Rotulo.Texto, X, Y, 0, Rotulo.Altura, Rotulo.Fuente, Rotulo.Fondo, 0);
        dibuja_texto(Dibujo_Actual.TeX.NoTex);
        if (auto& f = vlm::servicio_ordenes().Orden_Anula) f(false);
    });
}

void Rotular_crea_Z_MDT(double X, double Y) {
    vlm::entidades::atrapa("Rotular crea- Error nº ", [&] {
        // Triangles are numbered from 0, so 0 is a real hit and only a negative result means the
        // click fell outside the terrain.
        const std::int32_t k = std::max(vlm::Triangulo_Tocado(X, Y), std::int32_t{-1});
        if (k < 0) return;
        const auto& d = Dibujo_Actual;
        const auto& p = d.Pt;
        const std::int32_t a = en(d.Tr.V1, k), b = en(d.Tr.V2, k), c = en(d.Tr.V3, k);
        const double Z = Cota_en_Triangulo(en(p.X, a), en(p.Y, a), en(p.z, a), en(p.X, b), en(p.Y, b), en(p.z, b),
                                           en(p.X, c), en(p.Y, c), en(p.z, c), X, Y);
        Crea_Texto("   Z=" + S_FM0(Z, 3), X, Y, 0, Rotulo.Altura, Rotulo.Fuente, Rotulo.Fondo, 0);
        // The label was just created as an ordinary text; it is turned into an elevation label
        // here, before it is drawn.
        T_Texto& t = en(Dibujo_Actual.TeX.TeX, Dibujo_Actual.TeX.NoTex);
        t.Tipo = "21";
        t.X3 = Z;
        dibuja_texto(Dibujo_Actual.TeX.NoTex);
    });
}

void Rotular_Previo_Texto() {
    const auto& r = Raton_Estado;
    double az = 0, d = 0;
    Distancia_Acimut_2P(r.P1x, r.P1y, r.P2x, r.P2y, az, d);
    // A zero drag or an empty text has no size to span.
    const std::size_t n = caracteres(Rotulo.Texto);
    if (d == 0 || n == 0) return;
    // Fits the height to the drag: a length of 10 with 5 characters gives 10 * 1.7 / 5 = 3.4. This
    // replaces the height chosen earlier.
    Rotulo.Altura = d * 1.7 / static_cast<double>(n);
    // The old preview has to be wiped before the new one is drawn, or the two would overlap on
    // screen.
    Vista_Repon_Imagen();
    T_Texto& s = ranura();
    s.Alto = Rotulo.Altura;
    s.Text = Rotulo.Texto;
    s.CAP = Dibujo_Actual.Capa_Actual;
    s.X1 = r.P1x;
    s.Y1 = r.P1y;
    s.X2 = r.P2x;
    s.Y2 = r.P2y;
    // Turns an azimuth into a text angle: an azimuth of 100 gives 0.
    s.Angl = az - 100;
    s.X3 = s.Y3 = 0;
    s.Tipo = "0";
    s.estilo = R_Lee_un_dato_en_Win("Velmora", kPref, "Estilo texto", "Arial");
    dibuja_texto(0);
}

void Rotular_Crea_Texto() {
    // Copied by value because nuevo_texto resizes the array that the slot lives in.
    const T_Texto s = ranura();
    T_Texto& t = nuevo_texto();
    t.Alto = s.Alto;
    t.Text = s.Text;
    t.CAP = s.CAP;
    t.X1 = s.X1;
    t.Y1 = s.Y1;
    t.X2 = s.X2;
    t.Y2 = s.Y2;
    t.Angl = s.Angl;
    t.Tipo = "0";
    t.estilo = R_Lee_un_dato_en_Win("Velmora", kPref, "Estilo texto", "Arial");
    Dibujo_Actual.Pun.posNum = 1;
    dibuja_texto(Dibujo_Actual.TeX.NoTex);
}

// The slot's Tipo must be set beforehand, as it selects the measure. For P1 (0,0) and P2 (3,4),
// type "6" measures 3, type "7" measures 4 and other types 5.
void Rotular_Previo_Cota() {
    const auto& r = Raton_Estado;
    double az = 0, d = 0;
    Distancia_Acimut_2P(r.P1x, r.P1y, r.P2x, r.P2y, az, d);
    T_Texto& s = ranura();
    if (s.Tipo == "6") d = std::fabs(r.P1x - r.P2x);
    else if (s.Tipo == "7") d = std::fabs(r.P1y - r.P2y);
    // Tested after the kind is applied, so a purely vertical drag shows nothing new for type "6".
    if (d == 0) return;
    Vista_Repon_Imagen();
    // Uses the remembered thousandths, not the pending height; a value under 0.002 falls back to
    // 2.0.
    double h = Rotulo.Altura_Recordada / 1000.0;
    if (h < 0.002) h = 2.0;
    Rotulo.Altura = h;
    s.Alto = h;
    s.Text = S_FM0(d, 2);
    s.CAP = Dibujo_Actual.Capa_Actual;
    s.X1 = r.P1x;
    s.Y1 = r.P1y;
    s.X2 = r.P2x;
    s.Y2 = r.P2y;
    s.X3 = r.P2x;
    s.Y3 = r.P2y;
    s.Angl = az - 100;
    dibuja_texto(0);
}

// Unlike Rotular_Crea_Texto, this carries over the third point and the slot's Tipo, which tell
// what kind of dimension it is.
void Rotular_Crea_Cota() {
    const T_Texto s = ranura();
    T_Texto& t = nuevo_texto();
    t.Alto = s.Alto;
    t.Text = s.Text;
    t.CAP = s.CAP;
    t.X1 = s.X1;
    t.Y1 = s.Y1;
    t.X2 = s.X2;
    t.Y2 = s.Y2;
    t.X3 = s.X3;
    t.Y3 = s.Y3;
    t.Angl = s.Angl;
    t.Tipo = s.Tipo;
    Dibujo_Actual.Pun.posNum = 1;
    dibuja_texto(Dibujo_Actual.TeX.NoTex);
}

void Vista_Guarda_Imagen() {
    // Drawn first so that the saved copy already contains the picked text.
    if (Rotulo.Texto_Picado > 0) dibuja_texto(Rotulo.Texto_Picado);
    auto* draw = vlm::servicio_vista().draw;
    auto* img = vlm::servicio_vista().imagen;
    if (!draw || !img) return;
    vlm::platform::BitBlt(*img, 0, 0, draw->Ancho(), draw->Alto(), *draw, 0, 0, vlm::platform::SRCCOPY);
    img->Refresh();
}

void Vista_Repon_Imagen() {
    auto& v = Vista_Estado;
    // An outdated copy is retaken from the current view instead of being painted over it. The flag
    // is cleared first, so the retake happens once.
    if (v.Imagen_Caducada) {
        v.Imagen_Caducada = false;
        Vista_Guarda_Imagen();
    }
    auto* draw = vlm::servicio_vista().draw;
    auto* img = vlm::servicio_vista().imagen;
    if (!draw || !img) return;
    vlm::platform::BitBlt(*draw, 0, 0, img->Ancho(), img->Alto(), *img, 0, 0, vlm::platform::SRCCOPY);
}
