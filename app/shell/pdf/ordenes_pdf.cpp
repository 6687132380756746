/*
 * Ties each printing command number to a lambda calling its function, once the services that the
 * reports print through are in place.
 */
#include "app/shell/pdf/ordenes_pdf.h"

#include "app/commands/motor/despachador.h"
#include "app/shell/pdf/hojas_pdf.h"
#include "app/shell/pdf/listados_pdf.h"
#include "app/shell/pdf/salida_pdf.h"

namespace vlm::pdf {

void Instala_Ordenes_Pdf() {
    using ordenes::Modifica;
    using ordenes::Registra_Rama;
    Instala_Salida_Pdf();
    Registra_Rama("1611", [] { Pdf_Pantalla(); }, Modifica::No);
    Registra_Rama("8868", [] { Pdf_Pantalla(); }, Modifica::No);
    Registra_Rama("1612", [] { Pdf_Carpeta("PERFIL"); }, Modifica::No);
    // Sequence 0 means a run of its own, which asks first and opens and ends its own document.
    Registra_Rama("1613", [] { Pdf_Cajetines(0, ""); }, Modifica::No);
    Registra_Rama("1614", [] { PDF_Extesion(); }, Modifica::No);
    Registra_Rama("1618", [] { Pdf_Carpeta("SECCION"); }, Modifica::No);
    Registra_Rama("5519", [] { IMPRIMIR_TODO(); }, Modifica::No);
}

}  // namespace vlm::pdf
