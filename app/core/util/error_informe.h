#pragma once
// The central error report. Every procedure of the main program that traps
// its own errors hands the message ("Name - Error nº N: text") here: the
// error window is shown, the user may send the report by e-mail, and when
// the installation allows it ("Proceso"/"conecta" exactly "1") a summary is
// requested from the report endpoint.
//
// Installation settings (section "Velmora Proceso"; nothing is built in):
//   "Direccion Informe": base address of the report endpoint, http(s), up to
//                        and including its last "/"; empty: nothing is posted.
//   "Correo Soporte":    the support e-mail address of the mail link.
// Query values and the mail link are percent-encoded, so an "&" or "#" in a
// file or drawing name stays inside its value.
#include <string>

// Never throws; a failing step is skipped. `callado` and `spare` are not
// read (the window is shown whatever the quiet flag holds); `cierre` selects
// the closing endpoint and file value.
void Error_Informe(const std::string& mensaje, const std::string& fuente, const std::string& fuente_alternativa,
                   bool callado, bool cierre, bool spare) noexcept;
// Opens the user's mail program with a prefilled report. `numero` is not used.
void Correo_Soporte(const std::string& cabeza, long numero, const std::string& version,
                    const std::string& mensaje) noexcept;

namespace vlm {

// Error_Informe(mensaje, lugar, "", false, false, false): the form every
// trapping procedure uses (a vlm::Informe for vlm::Atrapa).
void Informe_Central(const std::string& mensaje, const std::string& lugar);

// Makes Informe_Central the reporter of vlm::informe_errores, so every
// module's trapped errors reach the central report. Done at start-up of any
// program that links this module; calling it again is harmless.
void Instala_Error_Informe();

// The program-wide posting flag (the links window's `Conett`): false at
// start, set by the first report that reads "conecta" = "1", kept until the
// end. Reinicia clears it (tests).
bool Conexion_Permitida();
void Error_Informe_Reinicia();

// " v" + major.minor.revision of the running program.
std::string Version_Programa();

// Percent-encoding of one query or mail-link value (UTF-8 bytes; letters,
// digits and "-._~" kept, plus the characters of `tambien`).
std::string codifica_url(const std::string& valor, const char* tambien = "");

// The address of the report, as Error_Informe requests it (empty without an
// endpoint). `ahora` is "yyyy-mm-dd HH:MM:SS".
std::string Direccion_Informe(const std::string& mensaje, const std::string& lugar, const std::string& orden,
                              bool cierre, const std::string& ahora);
// The mail link Correo_Soporte opens.
std::string Enlace_Correo(const std::string& cabeza, const std::string& version, const std::string& mensaje);

}  // namespace vlm
