/*
 * Turns the menu table into a command guide, either as plain text or as a formatted document, and
 * opens the result on the desktop. One walk, por_entrada, feeds both forms, and each form applies
 * its own rules on which entries to leave out. The two entry points at the end build the guide
 * under a busy cursor, write it to the user's data folder and then open it. They differ in how
 * failures are told: the text guide goes through the error report, the document guide shows its
 * own message box.
 */
#include "app/commands/menus/guia_ordenes.h"

#include <QDateTime>
#include <QLocale>
#include <filesystem>

#include "app/commands/menus/intercambio.h"
#include "app/core/servicios/proceso.h"
#include "common/carpetas.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "libs/Vlm4_Ico1/imagen_icono.h"
#include "platform/dialogs/dialogos.h"
#include "platform/office/documento_odt.h"
#include "platform/shell/shell.h"
#include "types/cp1252.h"

namespace vlm::ordenes {

namespace {

// The fourth character of a command number ("1250" -> '0'); none when the
// text is shorter. A missing fourth character counts as "not 0".
char cuarto(const std::string& info) { return info.size() >= 4 ? info[3] : '\0'; }

// Both bounds are excluded, so the whole numbers 1702 to 1719 match. Guia_Texto leaves these
// entries out whatever Vacios says.
bool de_la_lista_reciente(const std::string& info) {
    const double n = S_Val(info);
    return n > 1701 && n < 1720;
}

// Counts UTF-8 characters by skipping continuation bytes: "Añil" has five bytes and gives 4.
std::size_t caracteres(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// The hourglass for the whole export, put back on every way out.
struct Reloj {
    // The cursor hook may be unset, so it is tested here and again in the destructor. Being a
    // scoped object, it also puts the cursor back when an exception leaves the block.
    Reloj() {
        if (auto& c = vlm::servicio_proceso().Cursor_Ocupado) c(true);
    }
    ~Reloj() {
        if (auto& c = vlm::servicio_proceso().Cursor_Ocupado) c(false);
    }
};

// Calls f in menu order with three shapes: a group alone (b and s null), a button (s null), and a
// sub-menu entry with its button. The callback has to test b before using it. Lists count from 1,
// so element 0 is skipped, and each loop is bounded by both the stored count and the vector's
// size, so a count that is too high reads nothing beyond the end.
template <class F>
void por_entrada(const T_menu01& menu, F&& f) {
    for (std::int32_t g = 1; g <= menu.NuF && static_cast<std::size_t>(g) < menu.Frm.size(); ++g) {
        const T_Form01& grupo = menu.Frm[static_cast<std::size_t>(g)];
        f(g, grupo, nullptr, nullptr);
        for (std::int32_t j = 1; j <= grupo.Nub && static_cast<std::size_t>(j) < grupo.Bt.size(); ++j) {
            const T_Boton01& b = grupo.Bt[static_cast<std::size_t>(j)];
            // Buttons of type 7 are passed over entirely; only those of type 4 have their sub-menu
            // walked.
            if (b.Tipo == 7) continue;
            f(g, grupo, &b, nullptr);
            if (b.Tipo != 4) continue;
            for (std::int32_t k = 1; k <= b.NumSub && static_cast<std::size_t>(k) < b.SubMn.size(); ++k)
                f(g, grupo, &b, &b.SubMn[static_cast<std::size_t>(k)]);
        }
    }
}

std::string icono_guia(const std::string& info) {
    const std::string carpeta = vlm::ico::Carpeta_Gif() + "/";
    std::error_code ec;
    // The command's own picture comes first and 1201.gif stands in for a missing one. With
    // neither, the result is empty and the caller adds no image.
    for (const std::string& f : {carpeta + info + ".gif", carpeta + "1201.gif"})
        if (std::filesystem::is_regular_file(f, ec)) return f;
    return {};
}

std::string ayuda_guia(const std::string& ayuda, const char* sangria) {
    const std::string a = vlm::Trim(ayuda);
    // After trimming, a help of four characters or fewer counts as none: "Añil" is replaced by the
    // standard sentence, "Abrir" stays. Counting bytes would let "Añil" through.
    return std::string(sangria) + (caracteres(a) > 4 ? a : "Sin descripción disponible.");
}

}  // namespace

std::string Guia_Texto(const T_menu01& menu, bool Vacios) {
    std::string t = "Menú Velmora ";
    // n is the number the next listed command will get, hence the n - 1 in the total. Entries left
    // out use up no number.
    std::int32_t n = 1, sin_ayuda = 0;
    por_entrada(menu, [&](std::int32_t, const T_Form01& grupo, const T_Boton01* b, const T_SubMenu01* s) {
        if (!b) {
            t += "\r\n";
            return;
        }
        const std::string& info = s ? s->Info : b->Info;
        const std::string& ayuda = s ? s->Ayuda : b->Ayuda;
        // A code with '0' in fourth place counts as having help even when its text is empty, so it
        // never gets the "¿?" mark nor adds to sin_ayuda. With Vacios such an entry is dropped.
        const bool con_ayuda = cuarto(info) == '0' || !ayuda.empty();
        bool fuera = de_la_lista_reciente(info);
        if (Vacios && con_ayuda) fuera = true;
        // Applies to buttons only: a button "1250" is left out, while a sub-menu entry "1250" is
        // still listed when Vacios is false.
        if (!s && cuarto(info) == '0') fuera = true;
        if (fuera) return;
        t += "\r\n " + std::to_string(n) + " | " + BuscarYMostrar(info) + " | " + grupo.Nombre + " -> " + b->Texto;
        if (s) t += " -> " + s->Texto;
        t += " | ";
        if (con_ayuda) t += ayuda;
        else {
            t += s ? "\r\n¿?" : "¿?";
            ++sin_ayuda;
        }
        ++n;
    });
    t += "\r\nNº de órdenes          = " + std::to_string(n - 1);
    t += "\r\nNº de órdenes sin ayuda= " + std::to_string(sin_ayuda);
    return t;
}

void Guia_Documento(const T_menu01& menu, vlm::platform::Documento_Texto& d, const std::string& ahora) {
    // Red sits in the low byte, green in the next and blue in the third: 140 * 256 + 70 * 65536 =
    // 4623360.
    constexpr std::int32_t verde = 0 | (140 << 8) | (70 << 16);  // RGB(0, 140, 70)
    d.Estilo("Título");
    d.Tamaño(20);
    d.Escribe("Menú Velmora 2026");
    d.Parrafo();
    d.Estilo("Subtítulo");
    d.Tamaño(14);
    d.Escribe("Guía completa de comandos • Generado el " + ahora);
    d.Parrafo();
    d.Parrafo();
    std::int32_t grupo_abierto = 0;
    // Called before each group and once after the walk. It does nothing until a group is open, so
    // the first group follows the title on the same page and a menu without groups gets no page
    // break.
    auto cierra_grupo = [&] {
        if (grupo_abierto) d.Salto_Pagina();
    };
    por_entrada(menu, [&](std::int32_t g, const T_Form01& grupo, const T_Boton01* b, const T_SubMenu01* s) {
        if (!b) {
            cierra_grupo();
            grupo_abierto = g;
            d.Estilo("Título 1");
            d.Tamaño(25);
            d.Escribe("Módulo " + std::to_string(g) + " - " + grupo.Nombre);
            d.Parrafo();
            return;
        }
        if (!s) {
            d.Estilo("Título 2");
            d.Color(verde);
            d.Subrayado(true);
            d.Escribe(grupo.Nombre + " -> " + b->Texto);
            d.Parrafo();
            // A button with '0' in fourth place keeps its heading, under which its sub-menu
            // entries follow, but has no reference, icon or help.
            if (cuarto(b->Info) == '0') return;
            d.Estilo("Normal");
            d.Tamaño(10);
            d.Negrita(false);
            d.Subrayado(false);
            d.Escribe("Rf-" + BuscarYMostrar(b->Info));
            if (const std::string i = icono_guia(b->Info); !i.empty()) d.Imagen(i);
            d.Parrafo();
            d.Estilo("Normal");
            d.Tamaño(11);
            d.Negrita(false);
            d.Color(0);
            d.Subrayado(false);
            d.Escribe(ayuda_guia(b->Ayuda, ""));
            d.Parrafo();
            return;
        }
        const double n = S_Val(s->Info);
        // Narrower than the text guide's rule: only 1711 to 1719 are left out here, so an entry
        // such as 1705 is written. Sub-menu entries with '0' in fourth place lose their heading
        // too, unlike buttons.
        if (cuarto(s->Info) == '0' || (n > 1710 && n < 1720)) return;
        d.Estilo("Título 3");
        d.Color(verde);
        d.Subrayado(true);
        d.Escribe(grupo.Nombre + " -> " + b->Texto + " -> " + s->Texto);
        d.Parrafo();
        d.Estilo("Normal");
        d.Tamaño(10);
        d.Subrayado(false);
        d.Escribe("     Rf-" + BuscarYMostrar(s->Info));
        if (const std::string i = icono_guia(s->Info); !i.empty()) d.Imagen(i);
        d.Parrafo();
        d.Estilo("Normal");
        d.Tamaño(11);
        d.Subrayado(false);
        d.Escribe(ayuda_guia(s->Ayuda, "   "));
        d.Parrafo();
        d.Parrafo();
    });
    cierra_grupo();
}

std::string Fecha_Guia() {
    // The quotes keep "de" as literal text; unquoted, its d would be read as a day field.
    return QLocale::system()
        .toString(QDateTime::currentDateTime(), QStringLiteral("dddd, dd 'de' MMMM 'de' yyyy '•' HH:mm"))
        .toStdString();
}

// Fixed names, so each new guide goes to the same path as the last one.
std::string Fichero_Guia_Texto() { return vlm::Carpeta_Datos_Usuario() + "/texto_temp.txt"; }
std::string Fichero_Guia_Documento() { return vlm::Carpeta_Datos_Usuario() + "/Menú Velmora 2026.odt"; }

}  // namespace vlm::ordenes

namespace {
// The guide's file opened by the desktop, the path handed as one argument.
// A desktop with no program for it is no failure of the guide: the file
// stays written and the user is told where; false then.
bool abre(const std::string& ruta) {
    // The result lets the caller skip messages that only make sense with the file open; the user
    // has already been told here.
    if (vlm::platform::shell().abrir(ruta)) return true;
    vlm::platform::dialogos().MsgBox("No se puede abrir " + ruta + "\r\nEl archivo queda guardado en esa carpeta.",
                                     vlm::platform::msg::Exclamation, "Velmora");
    return false;
}
}  // namespace

void Menú_nm_txt(const T_menu01& menu, bool Vacios) {
    vlm::Atrapa(
        "Menú_nm_txt - Error nº ",
        [&] {
            std::string texto;
            {
                // The inner block ends the busy cursor once the text is built, before the file is
                // written and opened. A failure while building comes before any writing.
                vlm::ordenes::Reloj reloj;
                texto = vlm::ordenes::Guia_Texto(menu, Vacios);
            }
            if (auto& p = vlm::servicio_proceso().Progreso) p(0, 100, 0, false);
            const std::string ruta = vlm::ordenes::Fichero_Guia_Texto();
            // The guide is UTF-8 in memory and is converted as a whole, with a closing line break
            // added. The message from abre is enough, so its result is not used.
            vlm::Guarda_Atomico(ruta, {vlm::utf8_a_cp1252(texto + "\r\n")});
            abre(ruta);
        },
        vlm::informe_errores);
}

void Menú_nm_Word(const T_menu01& menu) {
    using namespace vlm::platform;
    const int r = dialogos().MsgBox(
        "GENERAR MENÚ COMPLETO EN WORD\r\n\r\nSe creará un documento profesional con todos los comandos de "
        "Velmora 2026.\r\nUsará estilos de título para facilitar la navegación.",
        msg::OKCancel | msg::Question, " Velmora 2026 ? Exportar a Word");
    if (r != resp::OK) return;
    try {
        const std::string ruta = vlm::ordenes::Fichero_Guia_Documento();
        {
            // The block closes the document and restores the cursor before any dialog appears,
            // also on an exception, since unwinding runs before the catch below shows its message.
            vlm::ordenes::Reloj reloj;
            Documento_Odt doc;
            vlm::ordenes::Guia_Documento(menu, doc, vlm::ordenes::Fecha_Guia());
            doc.Guarda(ruta);
        }
        // With no program to open it the file stays written, but the success message would be
        // misleading and is skipped.
        if (!abre(ruta)) return;
        dialogos().MsgBox("¡Menú Velmora 2026 generado correctamente!\r\nPuedes navegar por los títulos en el panel "
                          "lateral de Word.",
                          msg::Information, "Éxito");
    } catch (...) {
        const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        dialogos().MsgBox("Error al abrir Word: " + std::to_string(e.numero) + " - " + e.descripcion, msg::Critical,
                          "Error");
    }
}
