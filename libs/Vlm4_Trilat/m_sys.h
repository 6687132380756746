#pragma once
// The triangulation library's own helpers: its error log, its settings reader
// (with its own yes/no rule) and the segment cut test of the triangulation
// class. The other helpers are the shared ones of common/.
#include <string>
#include <string_view>

namespace vlm::trilat {

// The library's name (its file name without extension) and version text.
inline constexpr const char* kLibreria = "Vlm4_Trilat";
std::string Version_Libreria();

// Most entries the log keeps in each of its five sections.
inline constexpr int kEntradasLog = 11;

// The library's error log. Shows `Lugar` in a box titled `Err_dell` unless
// `pasa` asks for silence (and "Verlos" is not on); then records the entry in
// "Velmora Errores", "ErroresD", "ErroresF", "ErroresMenu", "ErroresPtos".
// Once eleven entries are held the oldest is dropped, so the log always keeps
// the latest eleven. Never throws.
void ErrBox(const std::string& Lugar, const std::string& Err_aviso, const std::string& Err_dell,
            bool& pasa) noexcept;
inline void ErrBox(const std::string& Lugar, const std::string& Err_aviso, const std::string& Err_dell,
                   bool&& pasa) noexcept {
    bool p = pasa;
    ErrBox(Lugar, Err_aviso, Err_dell, p);
}

// Reads application "Velmora", section prefijo + " " + area. A yes/no-like
// default ("True", "False", "Verdadero", "Falso") turns the text read into
// "False" (for "False"/"Falso") or "True" (anything else); any other default
// returns the text as stored. Empty text on failure.
std::string R_Lee_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                                 std::string_view por_defecto);
std::string R_Lee_un_dato_en_Win(std::string_view prefijo, std::string_view area, std::string_view clave,
                                 double por_defecto);

// True when the segments (X1,Y1)-(X2,Y2) and (X3,Y3)-(X4,Y4) cut or touch:
// each one's ends lie on opposite sides of, or on, the other's line. Decided
// with the exact orientation test, so the answer does not depend on the order
// of the segments or of their ends.
bool Corte_2Segmentos(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                      double Y4);

}  // namespace vlm::trilat
