/*
 * Turns a DXF drawing picked by the user into drawings of the project. The import commands ask for
 * a file through abre, which keeps the parsed documents in a session list that outlives the
 * command, then hand the list to a Lector_Cad with callbacks for selecting and picking entities.
 * What the reader returns is merged into the global store Dibujos, whose drawings are numbered
 * from 1. The working drawing has to be stored with Haz_Dibujo_Actual before the index or the
 * store changes, and Velmora_Lee1 then loads the drawing the index names.
 */
#include "app/exchange/cad/importa_cad.h"

#include "app/exchange/cad/eleccion_cad.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/core/entities/bloques.h"
#include "app/core/entities/nombres.h"
#include "app/core/entities/polilineas_registros.h"
#include "app/core/model/almacen.h"
#include "app/core/model/arbol.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/exchange/cad/eleccion_cad.h"
#include "app/exchange/comun/fichero.h"
#include "app/project/gestion_dibujos.h"
#include "app/terrain/clasico.h"
#include "common/errores.h"
#include "libs/Vlm4_ZWCAD26x64/lectura_cad.h"
#include "libs/Vlm4_ZWCAD26x64/lee_documento_dxf.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/shell/shell.h"

namespace vlm::cad_lectura {

namespace {

namespace msg = vlm::platform::msg;
using vlm::cad::Document;
using vlm::cad::Entity;
using vlm::cad::Tipo;

// The CAD the reading names in its messages: the DXF files it saved.
const std::string kCad = "DXF";

// Store positions are signed and count from 1. A negative one would turn into a huge subscript
// here, so callers check the range or take the position from the store first.
std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// One document of the session, with its path as the key. The document sits behind a unique_ptr, so
// its address holds when the session vector grows.
struct Abierto {
    std::string ruta;
    std::unique_ptr<Document> doc;
};

std::vector<Abierto>& sesion() {
    static std::vector<Abierto> s;
    return s;
}

// The DXF the user picks, read and made the active document; nothing when
// the dialog is cancelled or the file cannot be read (said, and the
// session keeps what it had).
std::optional<std::size_t> abre() {
    const std::string ruta = Elige_Fichero_Intercambio(
        {"CAD", "Leer dibujo de CAD (DXF):", "Dibujo de CAD (*.dxf)|*.dxf;*.DXF;*.Dxf", "", false});
    if (ruta.empty()) return std::nullopt;
    std::unique_ptr<Document> doc;
    try {
        // Read into a local first: the session is touched only after the whole file has been
        // parsed. Errors other than VbError go on to the calling command's own catch.
        doc = cad::Lee_Documento_Dxf(ruta);
    } catch (const VbError& e) {
        // A file the CAD did not save whole is the user's to mend, not a fault of the program.
        platform::dialogos().MsgBox("No se puede leer el dibujo " + ruta + ":\r\n\r\n" + e.descripcion(),
                                    msg::Critical, "Importar de " + kCad + ":");
        return std::nullopt;
    }
    auto& s = sesion();
    for (std::size_t k = 0; k < s.size(); ++k)
        if (s[k].ruta == ruta) {
            // The slot keeps its index but the earlier Document is destroyed, so no pointer to its
            // entities may be held across a call to abre.
            s[k].doc = std::move(doc);
            return k;
        }
    s.push_back({ruta, std::move(doc)});
    return s.size() - 1;
}

// The entities a selection can take, by the kind boxes of the import window.
const char* grupo_de(Tipo t) {
    // The names returned must match those in the grupos list of selecciona, which turns them into
    // row numbers. Block references share the box of the points, and a kind that gives null can't
    // be selected at all.
    switch (t) {
        case Tipo::Point:
        case Tipo::BlockReference: return "Puntos";
        case Tipo::Line: return "Lineas";
        case Tipo::LightWeightPolyline:
        case Tipo::Polyline2D:
        case Tipo::Polyline3D:
        case Tipo::PolyfaceMesh:
        case Tipo::Circle:
        case Tipo::Arc: return "Polilineas";
        case Tipo::Text: return "Textos";
        case Tipo::Face3D: return "Caras3D";
        default: return nullptr;
    }
}

// The on-screen selection: the model space's entities of the kinds and
// layers ticked, all ticked to begin with.
std::vector<const Entity*> selecciona(const Document& d) {
    c_Prop1 p;
    p.Caption = "Selecciona entidades de <" + d.Name() + ">:";
    const char* grupos[] = {"Puntos", "Lineas", "Polilineas", "Textos", "Caras3D"};
    p.Add(p5_Encabez, "Selecciona entidades", std::string());
    // The order of the Add calls fixes the row numbers used below: heading 1, the five kinds 2 to
    // 6, the "Capas" heading 7, and the layers from 8 on.
    for (const char* g : grupos) p.Add(p4_SiNo_10, g, std::string("Si"));
    p.Add(p5_Encabez, "Capas", std::string());
    std::vector<std::string> capas;
    for (const auto& c : d.Layers()) capas.push_back(c->Name), p.Add(p4_SiNo_10, c->Name, std::string("Si"));
    p.Show();
    // Cancelling gives the same empty list as unticking everything.
    if (p.A_Anular) return {};
    const auto si = [&](std::int32_t fila) { return numero_de_variante(p.PropertyGet(fila)) == 1; };
    std::vector<const Entity*> r;
    for (const auto& e : d.ModelSpace()) {
        const char* g = grupo_de(e->tipo());
        if (!g) continue;
        const auto k = std::find_if(std::begin(grupos), std::end(grupos), [&](const char* x) { return std::string(x) == g; });
        // For example "Textos" is at position 3 of grupos, so its answer is in row 5. Adding a
        // kind moves the layer rows too, and the 8 below must follow.
        if (!si(static_cast<std::int32_t>(k - std::begin(grupos)) + 2)) continue;
        const auto c = std::find(capas.begin(), capas.end(), e->Layer());
        // The third layer, position 2, is read from row 10. An entity whose layer isn't in the
        // document's list has no row and is kept.
        if (c != capas.end() && !si(static_cast<std::int32_t>(c - capas.begin()) + 8)) continue;
        r.push_back(e.get());
    }
    // The pointers belong to the Document, so the list is good only while that document stays in
    // the session.
    return r;
}

// The pick of one line, point or polyline in the preview of the drawing.
const Entity* elige(const Document& d) {
    Eleccion_Cad ventana(d);
    // With nothing to pick the window isn't shown, and the caller gets the same null as for a
    // cancelled pick.
    if (ventana.Candidatas().empty()) return nullptr;
    return ventana.exec() == QDialog::Accepted ? ventana.Elegida() : nullptr;
}

// Documents go in session order, so the index from abre is valid for Activo. The reader holds raw
// pointers: the session must not be changed or closed while L is in use.
void prepara(cad::Lector_Cad& L, std::size_t activo) {
    for (const auto& a : sesion()) L.Documentos.push_back(a.doc.get());
    L.Activo = activo;
    L.Selecciona = selecciona;
    L.Elige = elige;
}

// Links the reader to the program's services. Each callback looks its service up when called and
// does nothing if none is set, so the reader can run without a main window.
cad::Anfitrion_Cad anfitrion() {
    cad::Anfitrion_Cad a;
    a.LabXYZ = [](int i, const std::string& t) {
        if (auto& f = servicio_ventana().Etiqueta) f(i, t);
    };
    a.ProgressBar1 = [](std::int32_t max, std::int32_t valor, bool visible) {
        // The value is capped at the maximum: 250 of 200 is shown as 200.
        if (auto& f = servicio_proceso().Progreso) f(0, max, std::min(valor, max), visible);
    };
    a.Eventos = [] {
        if (auto& f = servicio_proceso().Atiende_Mensajes) f();
    };
    // The CAD's window is our own file dialog here, so the main window is
    // already in front: the focus goes back to its drawing area.
    a.Al_Frente = [] {
        if (auto& f = servicio_ventana().Foco_Area) f();
    };
    return a;
}

void ajusta_vista() {
    if (auto& f = servicio_vista().Zoom_Extensiones) f();
}

void barra(bool visible) {
    if (auto& f = servicio_proceso().Progreso) f(0, 100, 0, visible);
}

// The store replaced by a set read; its drawing k current and loaded.
void reemplaza(u_Velmora2 s, std::int32_t k) {
    s.a = k;
    modelo::Repon_Almacen(std::move(s));
}

// The drawings of `c` after those of the store, drawing 1 current.
void añade(u_Velmora2& c) {
    if (c.N > 0) {
        auto& S = Dibujos;
        // Stores the working drawing before the index moves to 1, or its latest changes would be
        // lost.
        Haz_Dibujo_Actual();
        const std::int32_t antes = S.N;
        S.D.ReDimPreserve(antes + c.N);
        // With 3 drawings in the store and 2 in c, those two move to places 4 and 5. They are
        // moved, not copied, so c is spent after the call.
        for (std::int32_t i = 1; i <= c.N; ++i) S.D[ix(antes + i)] = std::move(c.D[ix(i)]);
        S.N = antes + c.N;
        Pon_Indice(1, Cambio::Guardado);
        Velmora_Lee1(false);
        Arbol_de_Trabajo();
    }
    c.D.ReDim(0);
}

// Drawing i current and loaded, its view fitted, its repeated corners
// merged when asked, stored back.
void repasa(std::int32_t i, bool repetidos) {
    // The order matters: the drawing being left is stored, the index moves, the new one is loaded.
    // The merge works on the loaded drawing, so a second store at the end is needed to keep its
    // result.
    Haz_Dibujo_Actual();
    Pon_Indice(i, Cambio::Guardado);
    Velmora_Lee1(false);
    ajusta_vista();
    if (repetidos) {
        bool en3d = true;
        Limpiar_3D(en3d, true, false);
    }
    Haz_Dibujo_Actual();
}

// Runs one import mode with the reader prepared. Modes that put the read drawings first replace
// the store and append the saved copy; the others append what was read.
void cuerpo(cad::Lector_Cad& L, const std::string& M) {
    // The project kept, unless it is one empty drawing.
    u_Velmora2 copia;
    if (Dibujos.N > 1 || Dibujo_Actual.Pt.nPtos > 0 || Dibujo_Actual.TeX.NoTex > 0) {
        Haz_Dibujo_Actual();
        // Copied after storing the working drawing, so the copy has its latest state. If the
        // project is skipped, copia stays empty and añade does nothing with it.
        copia = Dibujos;
    }
    const std::int32_t B = Dib_Vacio() ? 0 : Dibujos.N;
    cad::Anfitrion_Cad host = anfitrion();
    if (M == "Dibujo" || M == "Todo" || M == "Bloques") {
        host.LabXYZ(0, "Conectando con AutoCad");
        for (int i = 1; i <= 3; ++i) host.LabXYZ(i, "");
    }
    bool parar = false;
    if (M == "Analiza") {
        L.Analiza__Todo(host, parar);
        if (parar) return;
    } else if (M == "Seleccion") {
        u_Velmora2 s = L.Copia_Todo3(host, "Seleccion", parar);
        // Nothing read leaves the project as it was.
        if (parar || s.N < 1) return;
        const std::int32_t n = s.N;
        // From here the old project exists only in copia, which is why the checks for a stop or an
        // empty result come first. With 2 read and 3 kept, the new ones take places 1 and 2 and
        // the old ones 3 to 5.
        reemplaza(std::move(s), n <= 1 ? 1 : n);
        añade(copia);
        Haz_Dibujo_Actual();
        auto& nombre = Dibujos.D[ix(Dibujos.a)].Nombre;
        nombre = "Selecc - " + nombre;
        Arbol_de_Trabajo();
        repasa(Dibujos.a, true);
    } else if (M == "Todo") {
        u_Velmora2 s = L.Lee_Documents(host, parar);
        if (parar || s.N < 1) return;
        añade(s);
        for (std::int32_t i = B + 1; i <= Dibujos.N; ++i) repasa(i, true);
        Arregla_Bloques();
    } else if (M == "Dibujo") {
        u_Velmora2 s = L.Lee_Document(host, parar);
        if (parar || s.N < 1) return;
        const std::int32_t R = s.N;
        reemplaza(std::move(s), 1);
        añade(copia);
        // With R = 4, drawings 1 to 3 are only loaded and fitted; the fourth also gets its corners
        // merged and, coming last, is the one left current.
        for (std::int32_t i = 1; i < R; ++i) repasa(i, false);
        repasa(R, true);
        Arregla_Bloques();
        ajusta_vista();
        ajusta_vista();
        Arbol_de_Trabajo();
    } else if (M == "Bloques") {
        u_Velmora2 s = L.Bloques_Saca(host, parar, false);
        if (parar || s.N < 1) return;
        const std::int32_t antes = Dibujos.N;
        añade(s);
        // The user's own drawings are left as they are.
        for (std::int32_t i = Dibujos.N; i > antes; --i) repasa(i, true);
    }
    // Reached only by a mode that was not stopped and, where it reads drawings, found some; the
    // early returns above skip the error report and the redraw.
    L.Errores_Informa();
    Polis_Por_Capa_Sin_Aviso();
    // Set on the working drawing before the store below, so the setting is saved with it.
    if (!Puntos_Bloque().empty()) Dibujo_Actual.Mostrar_Bloques = 1;
    Haz_Dibujo_Actual();
    Arbol_de_Trabajo();
    if (auto& f = servicio_vista().Dibuja_Entidades) f();
}

}  // namespace

// Destroys the documents, so no Lector_Cad or entity pointer from them may still be in use.
void Sesion_Cierra() { sesion().clear(); }

void Importar_de_Autocad() {
    try {
        Comprueba_Nombres_capas();
        const auto k = abre();
        if (!k) return;
        cad::Lector_Cad L;
        prepara(L, *k);
        bool parar = false;
        L.Dibujo_Vacio(kCad, parar);
        if (!parar) {
            // The pick is made here, in the preview of the drawing read.
            platform::dialogos().MsgBox("Ahora debes seleccionar una polilínea del dibujo " +
                                            sesion()[*k].doc->Name() + " en la ventana que se abre.",
                                        msg::Information, "Copiar Polilínea de " + kCad);
            // Brings the stored record up to date before the reader receives it through
            // Mete_dibujo, since the record that comes back takes its place.
            Haz_Dibujo_Actual();
            const std::int32_t a = Dibujos.a;
            if (a >= 1 && a <= Dibujos.N) L.Mete_dibujo(Dibujos.D[ix(a)]);
            cad::Anfitrion_Cad host = anfitrion();
            u_Velmora1 r = L.Copia_Pol(host);
            if (r.Pt.nPtos > 0 && a >= 1 && a <= Dibujos.N) {
                // Written to the store first and then loaded from it, so the working drawing and
                // its record agree.
                Dibujo_Pon_Registro(a, r);
                Velmora_Lee1(false);
                if (auto& f = servicio_vista().Dibuja_Entidades) f();
            } else {
                platform::dialogos().MsgBox("No has seleccionado ninguna polilínea", msg::Information,
                                            "Copiar Polilínea de " + kCad);
            }
        }
        barra(false);
        ajusta_vista();
        ajusta_vista();
    } catch (...) {
        barra(false);
        detail::informa_seguro(informe_errores, "Importar de Autocad " + kCad + " - Error nº ",
                               std::current_exception());
    }
}

// Only builds the path; whether the file exists is checked in PDF_Muestra.
std::string Guia_Dwg() {
    return (std::filesystem::path(Carpeta_Programa()) / "lee_dwg_con_velmora_desde_zwcad.pdf").string();
}

void PDF_Muestra() {
    Atrapa("PDF_Muestra - Error nº ", [] {
        const std::string guia = Guia_Dwg();
        std::error_code ec;
        // The error_code overload reports a bad path as false instead of throwing. A missing file
        // or a failed open both fall through to the web copy.
        if (std::filesystem::is_regular_file(guia, ec) && platform::shell().abrir(guia)) return;
        platform::shell().abrir("https://velmora.es/descargas/lee_dwg_con_velmora_desde_zwcad.pdf");
    }, informe_errores);
}

void Autocad_Bloques_descompon() {
    try {
        Comprueba_Nombres_capas();
        const auto k = abre();
        if (!k) return;
        const std::string nombre = sesion()[*k].doc->Name();
        // Asked before the reader is prepared, so answering no leaves blocks and layers untouched;
        // the document just read stays in the session.
        if (platform::dialogos().MsgBox("Se descompondrán todos los bloques de " + nombre +
                                            " y se apagarán todas sus capas menos PUNTOS.\r\n"
                                            "Lo que quede en la capa PUNTOS sustituirá al dibujo actual.\r\n\r\n"
                                            "¿Continuar?",
                                        msg::Question | msg::YesNo, "Autocad Bloques descompon:") != platform::resp::Yes)
            return;
        cad::Lector_Cad L;
        prepara(L, *k);
        cad::Anfitrion_Cad host = anfitrion();
        u_Velmora1 r = L.Dexompon_Zombie(host, "");
        barra(false);
        Haz_Dibujo_Actual();
        const std::int32_t a = Dibujos.a;
        // A failed or empty reading leaves the current drawing as it was.
        if (r.Pt.nPtos <= 0 && r.TeX.NoTex <= 0 && r.Cn.NoPoli <= 0) {
            platform::dialogos().MsgBox("No hay nada en la capa PUNTOS de " + nombre, msg::Information,
                                        "Autocad Bloques descompon:");
            return;
        }
        if (a < 1 || a > Dibujos.N) return;
        Dibujo_Pon_Registro(a, r);
        Velmora_Lee1(false);
        Arbol_de_Trabajo();
        ajusta_vista();
        if (auto& f = servicio_vista().Dibuja_Entidades) f();
    } catch (...) {
        barra(false);
        detail::informa_seguro(informe_errores, "Autocad_Bloques_descompon " + kCad + " - Error nº ",
                               std::current_exception());
    }
}

void Importar_Dibujo_de_Cad(const std::string& modo) {
    std::string paso = "1";
    try {
        Comprueba_Nombres_capas();
        barra(true);
        paso = "2";
        const auto k = abre();
        if (k) {
            cad::Lector_Cad L;
            prepara(L, *k);
            bool parar = false;
            L.Dibujo_Vacio(kCad, parar);
            if (!parar) {
                paso = "3";
                paso = "4-" + modo;
                cuerpo(L, modo);
                ajusta_vista();
                ajusta_vista();
            }
        }
    } catch (...) {
        detail::informa_seguro(informe_errores, "Importar de Autocad en " + paso + " " + kCad + " - Error nº ",
                               std::current_exception());
    }
    // Placed after the try block so that a cancelled dialog, a stop, an error and a normal end all
    // hide the bar shown at the start.
    barra(false);
}

}  // namespace vlm::cad_lectura
