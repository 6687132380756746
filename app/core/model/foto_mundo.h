#pragma once
// The raster photo of the current drawing: its placement (`T_Foto`), the
// world file beside the photo and the file chooser of the photo insertion.
//
// World files are the standard six-line form every GIS reads (A, D, B, E, C,
// F: x = A·col + B·row + C, y = D·col + E·row + F, with (C, F) the centre of
// the first pixel). Inside the program the placement is the daz-left corner
// of the first pixel, the two pixel sizes and a clockwise rotation in grads;
// the conversion happens here, at the file boundary.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The photo state of the current drawing.
struct t_Foto {
    bool Visible = false;        // the redraw paints it
    double X1 = 0, Y1 = 0;       // world point of the daz-left corner of the first pixel
    double X2 = 0, Y2 = 0;       // X1 + w·EscalaX, Y1 − h·EscalaY (unturned edges)
    double EscalaX = 0;          // metres per pixel along the image's rows
    double EscalaY = 0;          // metres per pixel down its columns, positive
    double Rotacion = 0;         // grads, clockwise on the screen, about (X1, Y1)
    bool Girada = false;         // painted turned (kept for the property list)
    std::string ExtDatos;        // extension of the world file in use
    double EscalaX0 = 0, EscalaY0 = 0, Rotacion0 = 0;  // saved by the three-point commands
    // The photo's reference points of the point commands (0..10).
    double Ref_X[11] = {}, Ref_Y[11] = {};
    // What was loaded: pixel size, the photo file and its world file. A world
    // file is only ever written beside the photo that was loaded.
    std::int32_t Ancho = 0, Alto = 0;
    std::string Ruta_Cargada;
    std::string Mundo_Ruta;
    // Bytes of the world file as this program last read or wrote it, and
    // whether the user let us replace a world file made by another program.
    std::string Mundo_Texto;
    bool Mundo_Ajeno = false;
};
extern t_Foto T_Foto;

namespace vlm::foto {

// A standard world file's six terms, in file order: A, D, B, E, C, F.
using Geotransformacion = std::array<double, 6>;

// The six numbers of a world file (lines ending in CR LF, LF or CR; "." or
// "," as decimal separator; blanks ignored); none when fewer than six lines
// hold a number.
std::optional<Geotransformacion> Mundo_Lee_Texto(const std::string& bytes);
// The six lines, "." decimals, shortest exact form, CR LF.
std::string Mundo_Texto(const Geotransformacion& g);
// Internal placement <-> standard terms. A sheared file keeps its nearest
// rotation and the two pixel sizes (QR split of the 2×2 matrix). Terms that
// give no finite placement, or a placement whose own world file would not
// be finite, leave EscalaX 0, the mark of unusable data.
Geotransformacion A_Geotransformacion(const t_Foto& f);
void De_Geotransformacion(const Geotransformacion& g, t_Foto& f);
// X2, Y2 from the pixel size of the loaded photo.
void Bordes(t_Foto& f);

// World file names looked for beside a photo, in order: jpg → jgw, tfw, wld;
// bmp → bpw, tfw, wld; other types → first+last letter + "w", type + "w",
// tfw, wld. The first is also the name a new world file gets.
std::array<std::string, 4> Nombres_Mundo(const std::string& ruta_foto);

}  // namespace vlm::foto

// Opens the file dialog in the last folder of that kind of file; "" when
// cancelled. The folder of the chosen file is remembered.
std::string Fichero_elige(std::string& titulo, std::string& filtro, std::string& tipo);
// Writes the world file of the photo from T_Foto: to the world file in use,
// else to the photo's own name. Nothing is written unless the photo exists
// and is the one loaded; a world file that another program wrote is replaced
// only after the user agrees. mark sets layer 0's on flag. True when written.
bool Foto_Graba(const std::string& ruta, bool& marca);
// Reads a world file into T_Foto; a file without six numbers changes nothing.
// The path falls back to the work file's folder under the same name.
void Foto_Lee(const std::string& ruta);
