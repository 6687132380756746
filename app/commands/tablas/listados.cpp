/*
 * Collects the options of a listing and sends its finished text to a PDF, a document drawing or
 * both. The option functions look for matching drawings in the store, then either fill in the
 * print-all answers or ask through a property dialog, and return everything through reference
 * parameters. The resulting pdf and documento flags drive the output functions, whose PDF pages
 * all pass through En_Documento, where it is decided who opens and closes the document. The text
 * helpers work on UTF-8, so accented letters count as one character.
 */
#include "app/commands/tablas/listados.h"

#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/informes.h"
#include "app/core/servicios/ventana.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/filas_prop.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::listados {

// Answers false for an index outside the store, so callers can loop up to Dibujos.N without a
// bound check of their own.
bool Perfil_Del_Eje(std::int32_t i) {
    if (i < 1 || i > Dibujos.N || i > Dibujos.D.UBound()) return false;
    const u_Velmora1& r = Dibujos.D[static_cast<std::size_t>(i)];
    return r.CLASE == "PERFIL" && r.Cb.Eje() == Eje_De_Trabajo();
}

// Cuts only where a new character starts, so a multi-byte letter is never split. "Cañada" cut to 3
// gives "Cañ", which is 4 bytes; "Año" set to 5 gets two blanks.
std::string Ajusta(const std::string& texto, std::size_t n) {
    std::string r;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte begins a character.
        const bool inicio = (static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80;
        if (inicio && caracteres == n) break;
        if (inicio) ++caracteres;
        r += texto[i];
    }
    // The count stops at n, so this unsigned subtraction cannot wrap round.
    return r + std::string(n - caracteres, ' ');
}

namespace {

// Latin-1 letters in UTF-8 are C3 followed by 80-BE; upper and lower differ by 20.
std::string cambia_caja(const std::string& t, bool mayus) {
    // Each letter is replaced by one of the same byte length, so the text is changed in place.
    // Characters outside ASCII and the C3 block pass through unchanged.
    std::string r = t;
    for (std::size_t i = 0; i < r.size(); ++i) {
        unsigned char& c = reinterpret_cast<unsigned char&>(r[i]);
        if (c < 0x80) {
            if (mayus && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
            if (!mayus && c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
        } else if (c == 0xC3 && i + 1 < r.size()) {
            // Moving i on here consumes the second byte, so the loop does not look at it again.
            // For example ñ, C3 B1, becomes Ñ, C3 91.
            unsigned char& d = reinterpret_cast<unsigned char&>(r[++i]);
            // B7 is the division sign and 97, in the next test, the multiplication sign; they sit
            // among the letters but have no case. The ranges also leave out ß (9F) and ÿ (BF),
            // whose other case is not in this block.
            if (mayus && d >= 0xA0 && d <= 0xBE && d != 0xB7) d = static_cast<unsigned char>(d - 0x20);
            if (!mayus && d >= 0x80 && d <= 0x9E && d != 0x97) d = static_cast<unsigned char>(d + 0x20);
        }
    }
    return r;
}

}  // namespace

std::string Mayusculas(const std::string& t) { return cambia_caja(t, true); }
std::string Minusculas(const std::string& t) { return cambia_caja(t, false); }

bool En_Documento(const std::string& nombre, std::int16_t todos, const std::function<void()>& paginas) {
    auto& s = servicio_informes();
    // Without the page writer nothing could be printed, so no document is opened and the user is
    // not asked for a file.
    if (!s.Pdf_Guarda_ImagenSECC) return false;
    // In print-all mode the caller's document is open and stays so.
    const bool propio = !todos || !(s.Pdf_Abierto && s.Pdf_Abierto());
    // When the document cannot be opened or is declined, paginas is never run.
    if (propio && !(s.Pdf_Abre && s.Pdf_Abre(nombre))) return false;
    paginas();
    // Reached only when paginas returned normally; an exception from it skips this closing call. A
    // document held open by the print-all run is left for that run to close.
    if (propio && s.Pdf_Termina) s.Pdf_Termina(true);
    return true;
}

// The two outputs are independent, and a declined PDF does not stop the document. The PDF gets the
// column heading as a separate argument, while the document takes the header block joined to the
// body.
void Salida(const Listado& l, std::int32_t pdf, std::int32_t documento, std::int16_t todos) {
    if (pdf == 1)
        En_Documento(l.titulo, todos, [&] {
            servicio_informes().Pdf_Guarda_ImagenSECC(Caption_Actual(), l.lineas,
                                                      S_Extrae_Nombre_de_Ruta(Caption_Actual()), l.titulo_pagina, "",
                                                      l.columnas, false, 0, true);
        });
    if (documento == 1) M_crea_Doc(l.cabecera + l.lineas, l.titulo);
}

}  // namespace vlm::listados

void Listados_Propiedades(std::int32_t& cancelado, std::int32_t& pdf, std::int32_t& documento, std::int32_t& cuenta,
                          const std::string& titulo, std::int16_t todos) {
    vlm::Atrapa("Listados_Propiedades - Error nº ", [&] {
        Haz_Dibujo_Actual();
        std::int32_t n = 0;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) n += vlm::listados::Perfil_Del_Eje(i) ? 1 : 0;
        // Print-all mode sets only cuenta and pdf; cancelado and documento keep the values the
        // caller passed in.
        if (todos) {
            cuenta = n;
            pdf = 1;
            return;
        }
        // Cleared before the dialog, so a cancel leaves it at 0; the real count is assigned only
        // after acceptance.
        cuenta = 0;
        if (n == 0) {
            vlm::platform::dialogos().MsgBox("No hay dibujos de Perfiles Transversales", vlm::platform::msg::Information,
                                             titulo);
            cancelado = -1;
            return;
        }
        c_Prop1 p;
        p.Caption = titulo;
        p.Add(p0_Texto__, "Perfiles exitentes", std::to_string(n));
        p.Add(p5_Encabez, "Crear ", 1);
        // Add returns the row's number, which is kept to read the answer once the dialog has
        // closed.
        const std::int32_t fila_pdf = p.Add(p4_SiNo_10, "Fichero *.PDF", 0);
        const std::int32_t fila_doc = p.Add(p4_SiNo_10, "Documento VEL", 1);
        p.Show();
        if (p.A_Anular) {
            cancelado = -1;
            return;
        }
        cancelado = 0;
        cuenta = n;
        // Reduces the answer to exactly 1 or 0, since the output functions compare with 1.
        pdf = vlm::numero_de_variante(p.PropertyGet(fila_pdf)) == 1 ? 1 : 0;
        documento = vlm::numero_de_variante(p.PropertyGet(fila_doc)) == 1 ? 1 : 0;
    }, &vlm::informe_errores);
}

void Listados_Propiedades_Secc(std::int32_t& cancelado, std::int32_t& pdf, std::int32_t& documento,
                               std::int32_t& cuenta, const std::string& titulo, std::vector<std::int32_t>& dibujos,
                               std::vector<std::int32_t>& polilineas, std::int16_t todos) {
    vlm::Atrapa("Listados_Propiedades_Secc - Error nº ", [&] {
        // The lists are emptied first, so entries from an earlier call cannot mix with the new
        // ones. They are parallel: entry j of both describes the same section.
        dibujos.clear();
        polilineas.clear();
        cuenta = 0;
        Haz_Dibujo_Actual();
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
            const u_Velmora1& r = Dibujos.D[static_cast<std::size_t>(i)];
            if (r.CLASE != "SECCION") continue;
            const Entidades_Ref e = r.Entidades();
            for (std::int32_t k = 1; k <= e.Cn.NoPoli && k <= e.Cn.Cn.UBound(); ++k) {
                const auto& c = e.Cn.Cn[static_cast<std::size_t>(k)];
                // Slot 0 of Ver holds the polyline's type, so the array must have that slot before
                // it is read.
                if (c.Ver.UBound() < 0 || c.Ver[0] != -500) continue;
                // The limit is tested before adding, so exactly 5000 entries are accepted. One
                // more empties both lists and raises an error, and no partial result remains.
                if (dibujos.size() == 5000) {
                    dibujos.clear();
                    polilineas.clear();
                    throw vlm::VbError(9, "Subscript out of range");
                }
                dibujos.push_back(i);
                polilineas.push_back(k);
                // Only the first matching polyline counts, which gives each drawing at most one
                // entry.
                break;
            }
        }
        const auto n = static_cast<std::int32_t>(dibujos.size());
        if (n == 0) {
            if (!todos)
                vlm::platform::dialogos().MsgBox("No hay dibujos de Secciones", vlm::platform::msg::Information, titulo);
            return;
        }
        if (todos) {
            cuenta = n;
            pdf = 1;
            return;
        }
        c_Prop1 p;
        p.Caption = titulo;
        const std::int32_t lista = p.Add(p3_ListaPs, std::to_string(n) + " Secciones Activas", std::string());
        for (std::int32_t j = 1; j <= n; ++j)
            p.AddItem(lista, std::to_string(j) + " - " + Dibujos.D[static_cast<std::size_t>(dibujos[j - 1])].Nombre);
        p.DefaultItem(lista, 1);
        p.Add(p5_Encabez, "Crear ", std::string());
        const std::int32_t fila_pdf = p.Add(p4_SiNo_10, "Fichero *.PDF", 0);
        const std::int32_t fila_doc = p.Add(p4_SiNo_10, "Documento VEL", 1);
        p.Show();
        // A cancel is told by the emptied lists and by cuenta, which is still 0; cancelado is not
        // written on this path.
        if (p.A_Anular) {
            dibujos.clear();
            polilineas.clear();
            return;
        }
        cancelado = 0;
        cuenta = n;
        pdf = vlm::numero_de_variante(p.PropertyGet(fila_pdf)) == 1 ? 1 : 0;
        documento = vlm::numero_de_variante(p.PropertyGet(fila_doc)) == 1 ? 1 : 0;
    }, &vlm::informe_errores);
}

void Listados_TXT(const std::vector<std::string>& cuerpos, const std::vector<std::string>& cabeceras,
                  const std::string& nombre, std::int32_t pdf, std::int32_t documento, std::int16_t todos) {
    vlm::Atrapa("Listados_TXT - Error nº ", [&] {
        if (cuerpos.empty()) return;
        const std::string pie = vlm::Caption_Actual(), sub = S_Extrae_Nombre_de_Ruta(pie);
        const std::string titulo = "LISTADO DE " + vlm::listados::Mayusculas(nombre);
        // There may be fewer headings than bodies: with two bodies and one heading, the second
        // gets an empty heading line.
        auto cabecera = [&](std::size_t i) { return i < cabeceras.size() ? cabeceras[i] : std::string(); };
        if (pdf == 1)
            vlm::listados::En_Documento(nombre, todos, [&] {
                // Each section ends its last page, so the next one starts a page of its own.
                for (std::size_t i = 0; i < cuerpos.size(); ++i)
                    vlm::servicio_informes().Pdf_Guarda_ImagenSECC(pie, cuerpos[i], sub, titulo, "", cabecera(i) + "\r\n",
                                                                   false, 0, true);
            });
        // The result of the PDF step is not consulted, so the document drawing is made even if the
        // user declined the PDF file.
        if (documento != 1) return;
        std::string texto;
        for (std::size_t i = 0; i < cuerpos.size(); ++i) texto += cabecera(i) + "\r\n" + cuerpos[i] + "\r\n\r\n\r\n";
        M_crea_Doc(texto, nombre);
    }, &vlm::informe_errores);
}
