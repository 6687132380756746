// Pictures placed in the word-processor documents (reports, listings): the
// file read whole and sized as the document takes it in, then the package
// written with it. A file that is no picture is refused with its name.
#include <QCoreApplication>

#include <stdexcept>

#include "fuzz/comun.h"
#include "platform/office/documento_odt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    // The image plug-ins are found as in the program.
    static int argc = 1;
    static char nombre[] = "fuzz_imagen_documento";
    static char* argv[] = {nombre, nullptr};
    static QCoreApplication app(argc, argv);
    const std::string ruta = vlm::fuzz::escribe("imagen", vlm::fuzz::bytes_de(datos, n));
    vlm::platform::Documento_Odt doc;
    doc.Escribe("Plano");
    try {
        doc.Imagen(ruta);
    } catch (const std::runtime_error&) {
        return 0;
    }
    doc.Imagen(ruta);  // the same picture twice is stored once
    doc.Guarda(vlm::fuzz::carpeta_temporal() + "/documento.odt");
    return 0;
}
