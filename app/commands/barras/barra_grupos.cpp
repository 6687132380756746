/*
 * Lays out one menu group as a row of buttons and shortens the captions until the row fits.
 * Menu_iconos with pass 0 measures with full captions, repeats pass 1 with a lower limit while the
 * right edge lies too far out, and ends with pass 2, which shows the buttons. Each pass is a run
 * of pasada, which walks the menu entries and moves a cursor, Estado, over the button array. The
 * caption limit in Iconos_Texto_Max and the number in Boton_Referencia link the passes, so the
 * measuring has to come before the display.
 */
#include "app/commands/barras/barra_grupos.h"

#include <algorithm>

#include "app/commands/barras/estilos_iconos.h"
#include "common/errores.h"
#include "common/texto.h"

namespace vlm::barras {

std::string Primeros_Caracteres(const std::string& s, int n) {
    if (n <= 0) return {};
    std::size_t i = 0;
    int c = 0;
    while (i < s.size() && c < n) {
        const unsigned char u = static_cast<unsigned char>(s[i]);
        // The lead byte tells the length of the character. For "Año" and n = 2 the index goes 0,
        // 1, 3, and the three bytes of "Añ" are returned; cutting by bytes would split the ñ.
        i += u < 0x80 ? 1 : u < 0xE0 ? 2 : u < 0xF0 ? 3 : 4;
        ++c;
    }
    return s.substr(0, std::min(i, s.size()));
}

namespace {
// The caption limit a group starts from and keeps while it fits.
constexpr std::int16_t Limite_Entero = 20;

// The cursor of one pass: n is the last button used, X the left of the open column, R the right
// edge reached and fila the next row in the column. paso refers to the caller's step counter, so
// an error inside names the step it came from.
struct Estado {
    Botones& b;
    std::int16_t pase;
    int& paso;
    int n = 0, X = 0, R = 0, fila = 0;
    int fin_rotulo = 0;  // the right of the open group's caption, with its gap

    bool muestra() const { return pase == 2; }
    void siguiente() {
        ++n;
        b.Crea(n);
    }
    void separador() {
        // A caption wider than its group's buttons keeps the next group off it.
        R = std::max(R, fin_rotulo);
        fin_rotulo = 0;
        paso = 19;
        siguiente();
        b.Prop(n, 5, "", "", true, "");
        paso = 20;
        b.Pon_Rur(n, 30);
        b.Pon_Left(n, R);
        b.Pon_Width(n, 60);
        if (muestra()) b.Pon_Visible(n, true);
        b.Pon_NumeroI(n, "");
        if (muestra()) b.Al_Frente(n);
        // With R at 1000 and a width of 60, the next group starts at 1080.
        R = b.Left(n) + b.Width(n) + 20;
        X = R;
        fila = 0;
    }
    bool ultimo_es_separador() const { return n > 0 && b.Tipo(n) == 5; }
    void rotulo(const std::string& texto) {
        paso = 13;
        siguiente();
        // The measuring passes size the caption too: it widens its group.
        b.Prop(n, 8, vlm::Trim(texto), "", true, "");
        paso = 14;
        if (muestra()) b.Pon_Rur(n, b.Height(0) + 780);
        b.Pon_Left(n, X);
        if (muestra()) b.Pon_Visible(n, true);
        b.Pon_NumeroI(n, "");
        if (muestra()) b.Al_Frente(n);
        // The caption moves neither X nor R, so the buttons that follow start at the same left.
        // Its own right edge counts only when the next separator is placed.
        fin_rotulo = b.Left(n) + b.Width(n) + 20;
    }
    void pequeño(std::int16_t tipo, const std::string& info, const std::string& texto, const std::string& imagen,
                 const std::string& lugar) {
        paso = 17;
        b.Prop(n, tipo, info, texto, true, imagen);
        paso = 18;
        b.Pon_Rur(n, fila * 360 + 30);
        ++fila;
        if (muestra()) b.Pon_Visible(n, true);
        b.Pon_NumeroI(n, lugar);
        b.Pon_Left(n, X);
        // The column becomes as wide as its widest button.
        if (b.Left(n) + b.Width(n) + 20 > R) R = b.Left(n) + b.Width(n) + 20;
        if (muestra()) b.Al_Frente(n);
        // Small buttons stack three to a column, at 30, 390 and 750; the fourth starts a new
        // column at R.
        if (fila > 2) {
            fila = 0;
            X = R;
        }
    }
    void grande(const std::string& info, const std::string& texto, const std::string& imagen, const std::string& lugar) {
        paso = 15;
        b.Prop(n, 15, info, texto, true, imagen);
        paso = 16;
        b.Pon_NumeroI(n, lugar);
        if (muestra()) b.Al_Frente(n);
        // A large button starts at R, not X, so it also closes a column that is only partly
        // filled.
        b.Pon_Left(n, R);
        b.Pon_Rur(n, 30);
        if (muestra()) b.Pon_Visible(n, true);
        R = b.Left(n) + b.Width(n) + 20;
        X = R;
        fila = 0;
    }
    // A command button for an entry or sub-entry in its style.
    void orden(std::int16_t L, const std::string& info, const std::string& texto, const std::string& imagen,
               const std::string& lugar) {
        siguiente();
        // Measuring passes place the button without its order or image. The style below still
        // comes from the real number, so every pass sizes the same kind of button.
        const std::string i = muestra() ? info : "0";
        const std::string img = muestra() ? imagen : "";
        const std::int16_t estilo = L < 0 ? std::int16_t{0} : Ico_Tipo(info);
        const std::string t = vlm::Trim(texto);
        // At the top limit, the one a group that fits is shown with, a
        // caption reads whole: only a group short of room cuts its captions.
        auto corta = [&](int n) { return L >= Limite_Entero ? t : Primeros_Caracteres(t, n); };
        // As L falls through 15, 10, 5, 0 and -5, small captions are cut and vanish at 0, while
        // large buttons keep up to 10 characters. Below 0 each entry becomes a small icon without
        // text.
        switch (estilo) {
        case 0: pequeño(1, i, "", img, lugar); break;
        case 2: pequeño(16, i, L < 1 ? std::string() : corta(L), img, lugar); break;
        case 1: grande(i, corta(L > 10 ? L : 10), img, lugar); break;
        default: break;  // no button: the element stays hidden
        }
    }
};

// A menu position number, left-aligned in two characters ("1 ", "12").
std::string dos(std::int32_t v) {
    // The place of a button is made of such two-character fields: group 3, entry 12, sub-entry 4
    // give "3 124 ". Ico_Tipo_Pon splits it by position, so the width must stay at two.
    std::string t = std::to_string(v);
    if (t.size() < 2) t += ' ';
    return t;
}
}  // namespace

bool Barra_Grupos::pasada(std::int16_t grupo, std::int16_t pase, Botones& b, const T_menu01& menu, int alto_barra) {
    int paso = 0;
    try {
        if (grupo == 0) grupo = 1;
        if (grupo < 0 || grupo > 18) throw VbError(9, "Subscript out of range");
        const std::int16_t L = Iconos_Texto_Max[static_cast<std::size_t>(grupo)];
        paso = 1;
        if (alto_barra < 100) return false;
        Grupo_Iconos = grupo;
        b.Pon_Rur(0, 60);
        b.Pon_Left(0, -180);
        b.Pon_Visible(0, false);
        paso = 2;
        b.Oculta_Todos();
        paso = 3;
        if (grupo > menu.NuF || grupo >= static_cast<std::int16_t>(menu.Frm.size()))
            throw VbError(9, "Subscript out of range");
        const T_Form01& f = menu.Frm[static_cast<std::size_t>(grupo)];
        Estado s{b, pase, paso};
        for (std::int32_t j = 1; j <= f.Nub && j < static_cast<std::int32_t>(f.Bt.size()); ++j) {
            paso = 3;
            // Group 1 leaves out its last four entries: with 12 entries the walk stops at the
            // ninth.
            if (grupo == 1 && j == f.Nub - 3) break;
            const T_Boton01& e = f.Bt[static_cast<std::size_t>(j)];
            if (e.Tipo == 7) {
                if (!s.ultimo_es_separador()) s.separador();
            } else if (e.Tipo == 4) {
                if (s.n >= 1 && !s.ultimo_es_separador()) s.separador();
                s.rotulo(e.Texto);
                for (std::int32_t k = 1; k <= e.NumSub && k < static_cast<std::int32_t>(e.SubMn.size()); ++k) {
                    const T_SubMenu01& u = e.SubMn[static_cast<std::size_t>(k)];
                    if (u.Tipo == 7) continue;
                    s.orden(L, u.Info, u.Texto, u.Imagen, dos(grupo) + dos(j) + dos(k));
                }
                paso = 4;
                s.separador();
            } else {
                paso = 5;
                s.orden(L, e.Info, e.Texto, e.Imagen, dos(grupo) + dos(j));
                paso = 6;
            }
        }
        paso = 7;
        // Ends the row with a separator, whose position takes in a caption wider than its buttons.
        // Its right edge is what the fit test measures.
        if (!s.ultimo_es_separador()) s.separador();
        paso = 9;
        Boton_Referencia = s.n;
        Primera_Hecha = true;
        return true;
    } catch (...) {
        const ErrorInfo e = error_de(std::current_exception());
        vlm::informe_errores(mensaje_de_error("Menu_iconos " + std::to_string(paso) + " - Error nº ", e), e.fuente);
        return false;
    }
}

void Barra_Grupos::Menu_iconos(std::int16_t grupo, std::int16_t pase, Botones& b, const T_menu01& menu,
                               int alto_barra, const std::function<std::int64_t()>& sitio) {
    if (ocupado_) return;
    ocupado_ = true;
    // Clears the busy flag on every way out; a flag left set would refuse all later layouts.
    struct Libera {
        bool& o;
        ~Libera() { o = false; }
    } libera{ocupado_};
    if (pase != 0) {
        pasada(grupo, pase, b, menu, alto_barra);
        return;
    }
    if (grupo == 0) grupo = 1;
    // Measured with the full captions first; the display uses the limit
    // that was measured last.
    if (grupo >= 1 && grupo <= 18) Iconos_Texto_Max[static_cast<std::size_t>(grupo)] = Limite_Entero;
    if (!pasada(grupo, 0, b, menu, alto_barra)) return;
    int paso = 91;
    try {
        std::int64_t room = sitio ? sitio() : 0;
        paso = 92;
        const int ref = Boton_Referencia;
        // The number from pass 0 serves the later passes too, because each element takes one
        // button whatever the caption limit.
        auto borde = [&] { return static_cast<std::int64_t>(b.Left(ref)) + b.Width(ref); };
        std::int16_t& L = Iconos_Texto_Max[static_cast<std::size_t>(grupo)];
        if (borde() > room) {
            do {
                // The limit goes from 20 down to -5, at most five more measurements; after that
                // the row is shown even if it is still too wide.
                if (L < 0) break;
                L = static_cast<std::int16_t>(L - 5);
                pasada(grupo, 1, b, menu, alto_barra);
                room = sitio ? sitio() : 0;
            } while (borde() >= room);
            paso = 10;
        } else {
            L = Limite_Entero;
            paso = 11;
        }
        pasada(grupo, 2, b, menu, alto_barra);
        paso = 110;
    } catch (...) {
        const ErrorInfo e = error_de(std::current_exception());
        vlm::informe_errores(mensaje_de_error("Menu_iconos " + std::to_string(paso) + " - Error nº ", e), e.fuente);
    }
}

}  // namespace vlm::barras
