#pragma once
// The DXF R12 writer: every group of the file, formed here and nowhere else.
// It knows nothing of the program's drawings: callers hand it names,
// coordinates and CAD colour numbers (1..255, 256 by layer), so the export of
// the drawing, of a profile and the CAD link's document all write through it.
// Each record writer appends one record and can be called on its own, in
// the order a DXF file wants (header and tables, blocks, entities, end).
//
// Line forms of the file: a group code "as text" is right-aligned in three
// characters ("  0"); "as a number" it is a blank (or "-"), the digits and a
// blank (" 0 "). Coordinates are S_FM's text with 3 decimals, "." always.
// Texts are written in Windows-1252. The file only appears, whole, when
// Termina() has written its end; until then it is a temporary beside it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "types/varray.h"

namespace vlm {
class Fichero_Atomico;
}

namespace vlm::dxf {

enum class T_Unidades : std::int32_t { Sesagesimal = 0, Radianes = 1, Centesimal = 2, Otros = 3 };

enum T_Lineas : std::int16_t {
    Continous = 0, Trazos = 1, Rayitas = 2, Centro = 3, Vals = 4,
    Punto_ = 5, Trazo_y_punto = 6, Morse_2 = 7, Morse_D = 8, Morse_G = 9,
};

// DXF name of a line-type number 0..9; any other number "CONTINUOUS".
std::string Tipolin(std::int16_t numero);
// The line-type name for a text holding a line-type number (0..9, and 11..19
// as aliases of 1..9); empty when the number names none (negative, 10, 20 and
// above, a fraction). A text that is not a number throws VbError 13.
std::string Tipolinea_Nombre(std::string_view texto);

// One layer of the LAYER table; the colour is a CAD colour number.
struct Capa_Dxf {
    std::string nombre;
    std::int32_t color = 7;
    std::string tipo_linea = "CONTINUOUS";
    bool activa = true;  // false: frozen
};

// Everything the header and the tables are made of.
struct Cabecera_Dxf {
    double AlturaRot = 0.25;      // label height; its third is $PDSIZE
    double EscalaTipoLin = 2.0;   // $LTSCALE
    double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    std::vector<Capa_Dxf> capas;  // after the layer "0", in this order
    // A drawing with hatches goes out as R2000 (AC1015), the first release
    // that has them, with the handles, owners, subclass markers, block
    // records and root dictionary that release needs; without, as R12.
    bool version_2000 = false;
    std::vector<std::string> estilos;  // text styles, names as given
    // Font file of a style ("ARIAL.TTF"); empty: none.
    std::vector<std::string> fuentes;  // parallel to estilos (missing: empty)
};

// Attribute of a block insert (ATTRIB) or of a block definition (ATTDEF).
struct Atributo_Dxf {
    std::string etiqueta, valor, texto_pregunta;
    double x = 0, y = 0, altura = 1;
    std::string capa{};  // of an ATTRIB: its own layer; empty: the insert's
    double giro = 0;     // of an ATTRIB: degrees counter-clockwise (0 not written)
    double z = 0;        // height of the insertion point
};

class Escritor_Dxf {
public:
    // Opens the temporary beside `ruta` (ErrorFichero on failure).
    explicit Escritor_Dxf(const std::string& ruta);
    ~Escritor_Dxf();
    Escritor_Dxf(const Escritor_Dxf&) = delete;
    Escritor_Dxf& operator=(const Escritor_Dxf&) = delete;

    // Put in front of every entity's layer name (not of block records').
    std::string PrefijoCapa;
    // Y and Z factors of the linework writers (polylines, arcs, circles).
    double DeformaYDxf = 1, DeformaZDxf = 1;

    // HEADER, TABLES and the opening of BLOCKS.
    void Cabecera(const Cabecera_Dxf& c);
    // Frame records.
    // A block's coordinates are written with the decimals its largest
    // insert scale (escala) asks for: scaled, they still stand to the
    // millimetre the rest of the file is written to.
    void Bloques_Inicio(const std::string& Nombre, const std::string& Capa, double x, double y, double escala = 1);
    void Bloques_Fin(const std::string& Capa);
    // An INSERT at (x, y, z) and its ATTRIBs; z as given (the caller's
    // heights are already what the file should hold, 0 in 2D).
    void Insera_Bloque(const std::string& Nombre, const std::string& Capa, double x, double y, double Giro,
                       double Escala, const std::vector<Atributo_Dxf>& atributos = {}, double z = 0);
    void Atributo_Definicion(const Atributo_Dxf& a, const std::string& Capa);
    void Entidades();
    // The end of ENTITIES and of the file; the file then replaces the old one.
    void Termina();
    // Drops the file being written; the old one stays.
    void Abandona() noexcept;
    bool abierto() const;

    // Linework: Y times DeformaYDxf, Z (in 3D) times DeformaZDxf.
    void Pol2Vertices(double X1, double Y1, double Z1, double X2, double Y2, double Z2, const std::string& Capa,
                      std::int32_t Color, bool En3D);
    // Vertices 1..n of the arrays; `bulges` (when given, 1..n) the bulge of the
    // segment that starts at each vertex. Cerrada sets the closed flag.
    void Polilinea(const VArray<double>& x, const VArray<double>& y, const VArray<double>& Z, std::int32_t n,
                   const std::string& Capa, std::int32_t Color, bool Cerrada, bool En3D,
                   const std::string& tipo_linea, const VArray<double>* bulges = nullptr, double Elevacion = 0);
    // Ini and Fin in degrees counter-clockwise. A colour other than 256 is written.
    void Arco(double xc, double yc, double Zc, double Radio, double Ini, double Fin, const std::string& Capa,
              bool En3D, std::int32_t Color = 256);
    void Circulo(double xc, double yc, double Zc, double Radio, const std::string& Capa, bool En3D,
                 std::int32_t Color = 256);
    // One point with its labels (number, name, height, code) when Textos.
    struct Punto_Dxf {
        std::int32_t indice = 0;
        std::string nombre, codigo, capa;
        double x = 0, y = 0, z = 0;
    };
    void Punto(const Punto_Dxf& p, std::int32_t Color, double AlturaTexto, std::int16_t Decimales, bool Textos,
               bool TresD);
    // A text; the angle in grads clockwise from north (100 along X); Z its
    // height (written when not 0).
    void Textos(const std::string& Texto, double X1, double Y1, double Angulo_Cent, const std::string& Capa,
                std::int32_t ColorTexto, double AlturaTexto, const std::string& Estilo, double Z = 0);
    // One 3D face (colour by layer).
    void Cara(const std::string& Capa, const double (&c)[12]);
    // The same in a colour of its own (256: by layer).
    void Cara(const std::string& Capa, const double (&c)[12], std::int32_t Color);
    // A hatch of one closed outline (x, y pairs, the closing vertex may
    // repeat the first): "SOLID" fills it; "ANSI31" and "ANSI37" draw their
    // lines at Angulo degrees, Escala times the pattern's spacing; any other
    // name hatches with no lines. Readers of R12 files take the record as the
    // later releases write it.
    void Sombreado(const std::string& Capa, std::int32_t Color, const std::string& Patron, double Angulo,
                   double Escala, const std::vector<double>& xy);

    // Bytes written so far (for the progress of long exports).
    std::uint64_t escritos() const { return escritos_; }

    // The line forms, for writers of records this file does not have.
    void texto(std::string_view linea);
    void codigo(int codigo);   // as a number
    void numero(long long v);  // " 7 "
    void real(double v);       // " 1234.5 "
    void fm(double v, int decimales = -1);  // -1: the current ones (3; more inside a block)
    void capa(const std::string& nombre);  // the prefix and the name

private:
    void vuelca(bool siempre);
    // The plan box of what the entities reach: the page of the header
    // encloses it. A block's is kept in its own coordinates and placed with
    // each insert of it.
    struct Caja {
        double x0 = 1e308, y0 = 1e308, x1 = -1e308, y1 = -1e308;
        void pon(double x, double y);
        bool vacia() const { return x0 > x1; }
    };
    void mide(double x, double y);
    void mide_texto(std::string_view t, double x, double y, double alto, double grados);
    Caja extension_;
    std::map<std::string, Caja> bloques_;
    Caja* bloque_ = nullptr;  // the block being defined, and its base point
    double base_x_ = 0, base_y_ = 0;
    int decimales_ = 3;  // of the coordinates being written
    // The header as first written and what it was written from: at the end
    // its page is made to enclose every entity. Until then what follows it
    // waits in memory and, past the buffer, in a scratch file of its own.
    std::unique_ptr<Cabecera_Dxf> cabecera_;
    std::string cabecera_texto_;
    int resto_ = -1;
    std::string carpeta_;  // of the file: the scratch file goes there
    void al_resto();
    void escribe_cabecera(const Cabecera_Dxf& c, const Caja* hoja = nullptr);
    bool r2000_ = false;  // the whole file is kept and made R2000 at its end
    std::unique_ptr<Fichero_Atomico> fichero_;
    std::string buf_;
    std::uint64_t escritos_ = 0;
    std::string cara_capa_, cara_prefijo_, cara_cabeza_;  // the last face's layer and its lines
    std::int32_t cara_color_ = 256;
};

// An R12 file's records as an R2000 file has them (see Cabecera_Dxf).
std::string A_R2000(const std::string& r12);

// The label-text angle of the TEXT record: grads clockwise from north to
// degrees counter-clockwise from east, in (0, 360].
double Angulo_Dxf(double grados_centesimales);

}  // namespace vlm::dxf
