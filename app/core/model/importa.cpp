/*
 * Brings drawings from another work file into Dibujos, the project's store. Añade_Visor checks the
 * file, decodes it and drops its data records; both commands have it fill Dibujos_Copia, which
 * they clear first. Añade_Velmora_S then appends everything, while Añade_Velmora_Sel lets a dialog
 * decide what to take. Drawings are moved, not copied, out of the import store, and in both stores
 * they occupy positions 1 to N.
 */
#include "app/core/model/importa.h"

#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "types/fichero_vel.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "types/persist.h"

u_Velmora2 Dibujos_Copia;

namespace {

// One row of the choice list with its drawing's position in Dibujos_Copia. Rows are grouped by
// class, so the two numbers differ: with a PERFIL at 1 and a PLANTA at 2, row 1 points to drawing
// 2.
struct Entrada {
    std::string texto;
    std::int32_t indice;
};

// The exchange commands' three choice dialogs, as the import needs them.
// The work-file dialogs of the import: the file's name, a heading with the
// count of the drawings listed (a blank before it, as numbers are written
// in headings), the list; large, their answer the position chosen (0 when
// left).
std::int32_t dialogo_lista(std::string& ruta, const std::string& titulo, const std::string& cabecera, std::int32_t n,
                           const std::string& lista, const std::vector<std::string>& textos, bool numera) {
    // ruta is a reference, so the caller's path is shortened to the bare name too. The file has
    // already been read by then.
    ruta = S_Extrae_Nombre_de_Ruta(ruta);
    c_Prop1 p;
    p.Caption = titulo;
    p.Add(p0_Texto__, "Fichero ", ruta, 0, 0, false);
    p.Add(p5_Encabez, cabecera + " " + std::to_string(n), std::string());
    std::int32_t f = p.Add(p3_ListaPs, lista);
    for (std::size_t i = 0; i < textos.size(); ++i)
        p.AddItem(f, numera ? std::to_string(i + 1) + " " + textos[i] : textos[i]);
    p.DefaultItem(f, 1);
    p.A_GrandeS(true);
    p.Show();
    if (p.A_Anular) return 0;
    auto pos = static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(f)));
    // 0 is kept for a dialog that was left, so an accepted answer below 1 counts as the first row.
    return pos < 1 ? 1 : pos;
}

}  // namespace

namespace vlm {

void Añade_Visor(const std::string& ruta, u_Velmora2& almacen, const std::string& titulo) {
    if (!Existe_Fichero(ruta)) return;
    std::string bytes = Lee_Fichero_Entero(ruta);
    if (bytes.empty()) {
        platform::dialogos().MsgBox("Fichero vacío ", platform::msg::OK, "Velmora ");
        return;
    }
    std::string cab;
    // cab receives the header text that the message shows.
    if (Examina_Cabecera_Vel(bytes, &cab) != Rechazo_Vel::Ninguno) {
        platform::dialogos().MsgBox("Fichero no valido  >> " + cab, platform::msg::Critical, titulo);
        return;
    }
    // A file with another accepted header is not decoded: almacen goes on to the filtering below
    // just as it came in.
    if (bytes.substr(0, kCabecera_Vel_600.size()) == kCabecera_Vel_600) {
        Contenido_Vel c = Decodifica_Fichero_Vel(bytes);  // throws on a damaged body; store untouched
        almacen = std::move(c.almacen);
    }
    // Without the data records, the others moving up in order.
    u_Velmora2 limpio;
    limpio.a = almacen.a;
    // Creates slot 0 alone, so the first push_back lands at 1 and the last index equals the number
    // of drawings. PLANTA, DATOS1, PERFIL ends with N = 2 and the PERFIL at 2.
    limpio.D.ReDim(0);
    if (!almacen.D.empty()) limpio.D[0] = almacen.D[0];
    for (std::int32_t i = 1; i <= almacen.N && static_cast<std::size_t>(i) < almacen.D.size(); ++i)
        if (almacen.D[static_cast<std::size_t>(i)].CLASE != "DATOS1")
            limpio.D.push_back(std::move(almacen.D[static_cast<std::size_t>(i)]));
    limpio.N = limpio.D.UBound();
    almacen = std::move(limpio);
}

}  // namespace vlm

void Añade_Velmora_S(std::string& ruta) {
    vlm::Atrapa("Añade_Velmora_S - Error nº ", [&] {
        if (!Existe_Fichero(ruta)) {
            // The folder function may be missing or may answer with an empty text; either way the
            // library's folder is used.
            const auto& f = vlm::servicio_ventana().Carpeta_Programa;
            std::string carpeta = f ? f() : std::string();
            if (carpeta.empty()) carpeta = vlm::Carpeta_Programa();
            ruta = carpeta + "/" + ruta;
        }
        if (!Existe_Fichero(ruta)) return;
        // The file's set is read whole into the buffer first: a damaged one adds nothing.
        struct Vacia {
            // Runs on every way out after this point, a throw while decoding included, so the
            // import store never stays filled.
            ~Vacia() { Dibujos_Copia = u_Velmora2{}; }
        } vacia;
        Dibujos_Copia = u_Velmora2{};
        vlm::Añade_Visor(ruta, Dibujos_Copia, "Velmora 1.2.120");
        const std::int32_t n = Dibujos_Copia.N;
        if (n < 1) return;
        // The array grows only if needed and keeps any spare room it had. With 3 drawings and 2
        // arriving, it must reach index 5 and the new ones take 4 and 5.
        Dibujos.D.ReDimPreserve(std::max(Dibujos.D.UBound(), Dibujos.N + n));
        for (std::int32_t i = 1; i <= n; ++i)
            Dibujos.D[static_cast<std::size_t>(Dibujos.N + i)] = std::move(Dibujos_Copia.D[static_cast<std::size_t>(i)]);
        // Raised after the moves, so the count does not cover slots that are still to be filled.
        Dibujos.N += n;
    }, [](const std::string& m, const std::string& f) {
        if (auto& l = vlm::servicio_proceso().Lectura) l(false);
        vlm::informe_errores(m, f);
    });
}

void Añade_Velmora_Sel(std::string& ruta, const std::string& tipo, bool callado) {
    vlm::Atrapa("Añade_Velmora_Sel - Error nº ", [&] {
        Dibujos_Copia = u_Velmora2{};
        // Unlike Añade_Velmora_S, this does not try the program folder: a missing file leaves N at
        // 0 and the command ends.
        vlm::Añade_Visor(ruta, Dibujos_Copia);
        if (Dibujos_Copia.N < 1) return;

        // Both tables and the counters share the index k, and the first five classes are also the
        // rows of the "C" dialog. Reordering one means reordering the others and that dialog's
        // texts.
        static const char* clases[6] = {"PLANTA", "LONGITUDINAL", "SECCION", "PERFIL", "BLOQUE", "OTROS"};
        static const char* titulos[6] = {"Planta - ", "Longit. - ", "Sección - ", "Perfil - ", "Bloque - ", "Docu - "};
        std::vector<Entrada> lista;
        std::int32_t cuentas[5] = {0, 0, 0, 0, 0};
        for (int k = 0; k < 6; ++k) {
            // The OTROS class is listed only when everything is imported.
            if (k == 5 && tipo != "T") break;
            for (std::int32_t i = 1; i <= Dibujos_Copia.N; ++i) {
                const auto& r = Dibujos_Copia.D[static_cast<std::size_t>(i)];
                if (r.CLASE != clases[k]) continue;
                lista.push_back({titulos[k] + r.Nombre, i});
                if (k < 5) ++cuentas[k];
            }
        }
        std::vector<std::string> textos;
        for (auto& e : lista) textos.push_back(e.texto);
        const std::int32_t n = Dibujos_Copia.N;
        const auto listados = static_cast<std::int32_t>(lista.size());

        // In silent mode this stands as the answer: the first listed drawing for "D", the PLANTA
        // class for "C". For "T" it merely means go on.
        std::int32_t respuesta = 1;
        if (!callado) {
            if (tipo == "D") {
                respuesta = dialogo_lista(ruta, "Importar un Dibujo de Velmora (Vel):", "Dibujos Existentes", listados,
                                          "Selecciona un dibujo", textos, false);
            } else if (tipo == "C") {
                std::vector<std::string> c = {
                    "1 - Plantas = " + std::to_string(cuentas[0]), "2 - Longitud. = " + std::to_string(cuentas[1]),
                    "3 - Secciones = " + std::to_string(cuentas[2]), "4 - Perfiles = " + std::to_string(cuentas[3]),
                    "5 - Bloquess = " + std::to_string(cuentas[4])};
                respuesta = dialogo_lista(ruta, "Importar Carpeta de Velmora (Vel):", "Dibujos Existent.- ", listados,
                                          "Selecciona carpeta", c, false);
            } else {
                // The row picked here has no effect on what is imported; only leaving the dialog,
                // which answers 0, matters.
                respuesta = dialogo_lista(ruta, "Importar Todo de Velmora (Vel):", "Dibujos Existent.- ", listados,
                                          "Dibujos a importar", textos, true);
            }
        }
        if (respuesta == 0) {
            Dibujos_Copia = u_Velmora2{};
            return;
        }
        std::vector<std::int32_t> añadir;
        if (tipo == "D") {
            // Also covers an empty list, where the answer 1 is already past the end.
            if (respuesta > static_cast<std::int32_t>(lista.size())) return;
            añadir.push_back(lista[static_cast<std::size_t>(respuesta - 1)].indice);
        } else if (tipo == "C") {
            if (respuesta < 1 || respuesta > 5) return;
            for (std::int32_t i = 1; i <= n; ++i)
                if (Dibujos_Copia.D[static_cast<std::size_t>(i)].CLASE == clases[respuesta - 1]) añadir.push_back(i);
        } else {
            // Chosen by exclusion and in file order, not from the grouped list shown in the
            // dialog.
            for (std::int32_t i = 1; i <= n; ++i)
                if (Dibujos_Copia.D[static_cast<std::size_t>(i)].CLASE != "DATOS1") añadir.push_back(i);
        }
        if (añadir.empty()) return;
        // The old count is the base for the new positions: with 4 drawings before, the first
        // appended goes to 5.
        const std::int32_t viejo = Dibujos.N;
        Dibujos.D.ReDimPreserve(viejo + static_cast<std::int32_t>(añadir.size()));
        for (std::size_t k = 0; k < añadir.size(); ++k)
            Dibujos.D[static_cast<std::size_t>(viejo + 1) + k] =
                std::move(Dibujos_Copia.D[static_cast<std::size_t>(añadir[k])]);
        Dibujos.N = viejo + static_cast<std::int32_t>(añadir.size());
        // Comes after N is raised, so the index selected already lies within the store.
        vlm::Pon_Indice(viejo + 1, vlm::Cambio::Descarta);  // the caller loads it
        Dibujos_Copia = u_Velmora2{};
        // Set last, so an earlier exit or a throw before this point does not report success.
        ruta = "Ok";
    }, [](const std::string& m, const std::string& l) {
        if (vlm::servicio_proceso().Lectura) vlm::servicio_proceso().Lectura(false);
        vlm::informe_errores(m, l);
    });
}
