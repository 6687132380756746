#pragma once
// Services between the commands and the user interface: the progress bar of
// a long loop, the printer and page set-up dialogs, the notice windows of the
// forms library and the clipboard.
#include <cstdint>
#include <string>

// Prepares the main window's progress bar for a loop over n items and
// returns the update interval in items (callers set Value to i / interval
// when that is whole). `pasos` and `reduce` (-1: fewer steps below 10000
// items) are in/out. Never throws; without a bar the bar steps are skipped.
std::int32_t Progreso_Inicia_intervalo(std::int32_t n, std::int16_t& pasos, std::int16_t& reduce) noexcept;

// The printer dialog owned by the main window; errors reported centrally.
void Show_Printer0();
// The page set-up dialog owned by the drawing area's window / the main
// window. Errors reach the caller.
void Configura_Pagina_Dibujo();
void Configura_Pagina_Impresora();
// The compatibility notice and the news window of the forms library; without
// it, VbError 429 reaches the caller.
void Muestra_Compatibilidad();
void Muestra_Novedades();
// Clears the clipboard and puts the text on it as plain text.
void Copia_al_Portapapeles(const std::string& texto);
