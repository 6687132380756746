#pragma once
// The listings of a linear work and the page printer they write on, as the
// PDF output asks for them. The listing writers are installed by the reports
// of the road and profile work; the page printer by the PDF output. An empty
// writer means that its listing has no data yet (the PDF output says so on
// the page); an empty page printer prints nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace vlm {

struct Servicio_Informes {
    // A listing of the current linear work printed into the open document;
    // todos -1 leaves the document open for the next listing, 0 ends it.
    using Listado = std::function<void(std::int16_t todos)>;
    Listado Listado_volumenes;            // earthwork volumes, reports
    Listado Listados_Materiales;          // material volumes (second argument 0), reports
    Listado Listado_Eje_Alzado_Obra;      // plan alignment of the axis, reports
    Listado Listado_Eje_Alzado;           // grade line of the axis, reports
    Listado Listado_Secciones_Tipo;       // typical sections, reports
    Listado Listado_longitudinal;         // longitudinal terrain profile, reports
    Listado Listado__Guitarra;            // composite longitudinal (data band), reports
    Listado Listado_Terreno;              // cross-section terrain, reports
    // Lines of text (split at line breaks) on the open document's pages, with
    // the page header (title, subtitle, file name, then the column heading's
    // lines in bold) unless sin_cabecera, a new page past the page's foot;
    // cierra -1 ends the last page with its footer (pie), PDF output.
    std::function<void(const std::string& pie, const std::string& cuerpo, const std::string& fichero,
                       const std::string& titulo, const std::string& subtitulo, const std::string& columnas,
                       bool sin_cabecera, std::int32_t pagina, bool cierra)>
        Pdf_Guarda_ImagenSECC;
    // A portrait document for one listing: the file asked (the name proposed),
    // false when declined or unwritable (said); PDF output.
    std::function<bool(const std::string& nombre)> Pdf_Abre;
    // Whether a document is open (the print-all run holds one), PDF output.
    std::function<bool()> Pdf_Abierto;
    // Ends the open document: whole when completo, else no file; PDF output.
    std::function<bool(bool completo)> Pdf_Termina;
};

Servicio_Informes& servicio_informes();

}  // namespace vlm
