#pragma once
// The profile band ("Guitarra") hung under the datum line of a longitudinal
// drawing: the frame with its row titles, one column of figures per station,
// the superelevation and curvature diagrams brought under the frame, and the
// two band drawers (terrain only, and terrain with grade line). Everything is
// drawn into the current drawing as ordinary points, polylines and texts, in
// the drawing's own coordinates (X distance along the profile, Y height); the
// drawers then stretch what lies above the datum by the vertical
// exaggeration, so the view shows the band at exaggeration 1.
//
// A column row lies k text heights H below the datum PC: label 54, column
// point 53, distance at origin 49, partial distance 41, terrain 33, grade 25,
// cut 17, fill 9.
#include <cstdint>
#include <string>

namespace vlm::perfiles {
// Rows of a column, in text heights below the datum.
inline constexpr double Fila_Perfil = 54, Fila_Punto = 53, Fila_Origen = 49, Fila_Parcial = 41,
                        Fila_Terreno = 33, Fila_Rasante = 25, Fila_Desmonte = 17, Fila_Terraplen = 9;
// The band layer's name and colour (white).
inline constexpr const char* Capa_Guitarra = "Guitarra";
inline constexpr std::int32_t Color_Guitarra = 16777215;
// The start of the text that tells the exaggeration a band was drawn with.
inline constexpr const char* Texto_Deformacion = "Deformación Vertical =";

// Writes "Deformación Vertical =" and the exaggeration into the drawing's
// own text of that kind: the last text that begins so is rewritten, else one
// is added beside the band's datum label ("PC=..."), or at the drawing's
// daz-left corner when there is no band. Other texts are never touched.
void Guitarra_Deformacion_Pon(double DV);
}  // namespace vlm::perfiles

// The column of a station of the grade-line band: label, X, partial
// distance, terrain and grade heights, and the red height (terrain minus
// grade) in the cut row when 0 or more, the fill row when negative, nothing
// when it reads "0.00". Texts at X + H/2 + dX, angle -100, "Simplex".
void Guitarra_Columna_Rasante(const std::string& Etiqueta, double X, double Parcial, double Zt, double Zr,
                              double Roja, double PC, double H, std::int32_t Capa, double dX);
// The column of a station of the terrain band: label, X, partial distance
// and terrain height.
void Guitarra_Columna_Terreno(const std::string& Etiqueta, double X, double Parcial, double Zt, double PC, double H,
                              std::int32_t Capa, double dX);
// Brings the superelevation (-101..-103) and curvature (-104, -105)
// diagrams down so that each group's first vertex lies at its height, and
// labels their vertices (distance on -103/-105, the point's code). Each
// point moves once, however many diagram polylines share it. Layer 3 stays
// current. Hay becomes 1 when a diagram was moved.
void Guitarra_Diagramas(double Y_Curvatura, double Y_Peralte, double& Hay, double H);
// The frame, the title column, the six row lines, the seven row titles, the
// datum label and, with diagrams, their titles, from X0 to X1 under PC.
// Errors: "Texto_cabecera en  - Error nº ".
void Texto_cabecera(double X0, double X1, double PC, double H, std::int32_t Capa);

// The terrain band of polyline Pol. H <= 0 becomes 1 and DV 0 becomes 1,
// written back. Todos 1: a station at every vertex (with Nombres not 0 a
// named vertex is labelled by its name); otherwise stations every E metres
// from the first vertex's X to the last one's, which ends the band once.
// A spacing below 1 m, or none in spacing mode, is refused with a message.
// Errors: "Guitarra_Terreno en  - Error nº ".
void Guitarra_Terreno(std::int32_t& Pol, double& PC, double& H, double& DV, double& E, std::int16_t& Todos,
                      std::int16_t& Nombres);
// Polyline Pol resampled every E metres from its first vertex's X to its
// last one's (that last X once), heights along the polyline: new points and
// a new last polyline on the last layer. A spacing of 0 or less keeps the
// vertices' own X. False when nothing was made.
// Errors: "Pol_crea_Terreno_Equid en  - Error nº ".
bool Pol_crea_Terreno_Equid(std::int32_t Pol, double E);
// The grade-line band of terrain polyline Trr and grade polyline Ras. The
// stations are the cross-sections of the current axis when there are two or
// more (by chainage, a repeated chainage once), else the terrain resampled
// every E metres. The grade follows the parabolic curves of its vertices'
// "Kv=" codes (drawn on layer 2, their tangent points labelled), straight
// where there are none.
// Errors: "Guitarra_Rasante - Error nº ".
void Guitarra_Rasante(std::int32_t& Trr, std::int32_t& Ras, double& PC, double& H, double& DV, double& E);
// Height of grade polyline Ras at abscissa X: on the segment that holds X,
// else the first or last segment extended (0 when that one is vertical).
double Rasante_Cota_en_X(double X, std::int32_t Ras, double Zt);
