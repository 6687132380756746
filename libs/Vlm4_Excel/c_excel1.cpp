/*
 * Writes points as rows of an xlsx workbook and opens the result on the desktop. Excel1 picks the
 * path, calls Escribe_Puntos and turns any exception into a message box and an empty path.
 * Escribe_Puntos checks the sizes before it touches the disk, fills a temporary file and renames
 * it to the final name only after the library has closed it without error.
 */
#include "libs/Vlm4_Excel/c_excel1.h"

#include <xlsxwriter.h>

#include <clocale>
#include <filesystem>
#include <locale.h>
#include <unistd.h>

#include "common/carpetas.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "platform/dialogs/dialogos.h"
#include "platform/shell/shell.h"

namespace vlm::excel {

void Escribe_Puntos(const std::string& ruta, std::int32_t nPtos, const VArray<std::string>& Nmb,
                    const VArray<double>& X, const VArray<double>& Y, const VArray<double>& Z,
                    const VArray<std::string>& Codigo, std::int32_t h, const std::function<void(std::int32_t)>& avance) {
    namespace fs = std::filesystem;
    if (nPtos > static_cast<std::int32_t>(LXW_ROW_MAX))
        throw vlm::ErrorFichero("Una hoja admite " + std::to_string(LXW_ROW_MAX) + " filas y hay " +
                                std::to_string(nPtos) + " puntos");
    for (const auto* a : {&X, &Y, &Z})
        if (a->UBound() < nPtos) throw vlm::ErrorFichero("Faltan coordenadas de puntos");
    if (Nmb.UBound() < nPtos || Codigo.UBound() < nPtos) throw vlm::ErrorFichero("Faltan nombres o códigos de puntos");
    // h divides below, so 0 would be a division by zero.
    if (h < 1) h = 1;
    // Being in the same folder, the temporary can be renamed over the target in one step. mkstemp
    // creates it under a unique name, and the library then opens it by that name.
    std::string tmp = ruta + ".tmp-XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) throw vlm::ErrorFichero("No se puede crear la hoja " + ruta);
    ::close(fd);
    // The library prints numbers through the C library, which follows the
    // locale: "C" numbers on this thread while writing.
    struct Numeros_C {
        // uselocale affects this thread only. The destructor restores the earlier locale on every
        // way out, throws included; if newlocale fails, nothing is changed.
        locale_t c = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
        locale_t previo = c ? ::uselocale(c) : static_cast<locale_t>(nullptr);
        ~Numeros_C() {
            if (!c) return;
            ::uselocale(previo);
            ::freelocale(c);
        }
    } numeros_c;
    std::error_code ec;
    lxw_workbook_options op{};
    op.constant_memory = LXW_TRUE;  // rows go to disk as written: millions of points fit
    lxw_workbook* w = workbook_new_opt(tmp.c_str(), &op);
    if (!w) {
        fs::remove(tmp, ec);
        throw vlm::ErrorFichero("No se puede crear la hoja " + ruta);
    }
    lxw_worksheet* hoja = workbook_add_worksheet(w, nullptr);
    // With constant_memory a row is flushed when a later one begins, so rows must be written in
    // ascending order. Point 1 goes to row 0, as the library counts from 0.
    for (std::int32_t i = 1; i <= nPtos; ++i) {
        if (avance && i % h == 0) avance(i);
        const auto f = static_cast<lxw_row_t>(i - 1);
        const auto k = static_cast<std::size_t>(i);
        worksheet_write_number(hoja, f, 0, i, nullptr);
        worksheet_write_string(hoja, f, 1, Nmb[k].c_str(), nullptr);
        worksheet_write_number(hoja, f, 2, X[k], nullptr);
        worksheet_write_number(hoja, f, 3, Y[k], nullptr);
        worksheet_write_number(hoja, f, 4, Z[k], nullptr);
        worksheet_write_string(hoja, f, 5, Codigo[k].c_str(), nullptr);
    }
    // Closing completes the file and frees the workbook, even on error, so w must not be used
    // afterwards. The rename has to wait for it.
    const lxw_error e = workbook_close(w);
    if (e != LXW_NO_ERROR) {
        fs::remove(tmp, ec);
        throw vlm::ErrorFichero("No se pudo escribir la hoja: " + std::string(lxw_strerror(e)));
    }
    fs::rename(tmp, ruta, ec);
    if (ec) {
        fs::remove(tmp, ec);
        throw vlm::ErrorFichero("No se pudo escribir la hoja " + ruta);
    }
}

}  // namespace vlm::excel

std::string c_Excel1::Excel1(std::int32_t nPtos, const VArray<std::string>& Nmb, const VArray<double>& X,
                             const VArray<double>& Y, const VArray<double>& Z, const VArray<std::string>& Codigo,
                             std::int16_t h, const std::function<void(std::int32_t)>& avance) {
    if (nPtos < 1) return {};
    // paso is the step named in the failure message, so it must be advanced before each stage.
    std::string paso = "1", ruta;
    try {
        paso = "2";
        ruta = vlm::Ruta_Hoja_Usuario("Puntos");
        paso = "3";
        // Escribe_Puntos passes the point number and the lambda turns it into a step: with h at
        // 100, points 100 and 200 arrive as 1 and 2. The guard on h is repeated because the other
        // function corrects only its own copy.
        vlm::excel::Escribe_Puntos(ruta, nPtos, Nmb, X, Y, Z, Codigo, h,
                                   [&](std::int32_t i) { if (avance) avance(i / (h < 1 ? 1 : h)); });
        paso = "6";
        // Failing to open is no error here: the workbook exists, so the user is told where it is
        // and the path is still returned.
        if (!vlm::platform::shell().abrir(ruta))
            vlm::platform::dialogos().MsgBox("La hoja está en " + ruta, vlm::platform::msg::Information, "Excel");
        return ruta;
    } catch (...) {
        vlm::platform::dialogos().MsgBox(
            vlm::mensaje_de_error("Excel no se puede abrir en " + paso + " - Error nº ",
                                  vlm::error_de(std::current_exception())),
            vlm::platform::msg::Critical, "Vlm4_Excel");
        return {};
    }
}
