#pragma once
// One DXF drawing as the reader delivers it: the model space (record 1) or
// one block definition (records 2 on). Lists are 1-based with element 0
// present and empty, as the drawing records are; counts are 32-bit, so a
// file with more than 32 767 inserts, texts or layers reads whole.
// Coordinates are in the file's units; colours are screen colours (red in
// the low byte), 0 meaning "by layer" until the reader puts the layer's in.
#include <cstdint>
#include <string>
#include <vector>

#include "types/records.h"

namespace vlm::dxf {

struct Tz_capa {
    std::int32_t Activ = 0;  // -1 when the layer comes in off (negative colour or frozen)
    std::string Nombr;
    std::int32_t COLOR = 0;
    std::int16_t Tipln = 0;
};

struct Tz_Limite {
    double MX = 0, nX = 0, MY = 0, nY = 0;  // $EXTMAX and $EXTMIN
};

struct Tz_XYZ {
    double X = 0, Y = 0, Z = 0;
};

// A 3D face; a quadrilateral face arrives as two of these.
struct Tz_Triangulo {
    double X1 = 0, Y1 = 0, Z1 = 0, X2 = 0, Y2 = 0, Z2 = 0, X3 = 0, Y3 = 0, Z3 = 0;
    std::int32_t co = 0;
    std::int32_t cap = 0;
};

// Polylines and light polylines; a closed one repeats vertex 1 at the end,
// and an arc segment (bulge) arrives as the vertices along it.
struct Tz_Conexion {
    std::int32_t C = 0;  // colour
    std::string E;       // line type
    float G = 0;         // width
    std::int32_t VT = 0;
    std::int32_t cap = 0;
    std::vector<Tz_XYZ> VER;  // 1..VT
};

struct Tz_Punto {
    double X = 0, Y = 0, Z = 0;
    std::int32_t cap = 0;
    std::int32_t col = 0;
    std::string nom;  // handle
};

struct Tz_Linea {
    std::int32_t co = 0;
    std::int32_t cap = 0;
    double X1 = 0, Y1 = 0, Z1 = 0, X2 = 0, Y2 = 0, Z2 = 0;
    std::string nom;
};

struct Tz_Circulo {
    std::int32_t cap = 0;
    std::int32_t co = 0;
    double X = 0, Y = 0, Z = 0, RAD = 0;
    std::string nom;
};

struct Tz_Arco {
    std::int32_t co = 0;
    std::int32_t cap = 0;
    double X = 0, Y = 0, Z = 0, RAD = 0;
    double INI = 0, FIN = 0;  // degrees, counter-clockwise from the X axis, as in the file
    std::string nom;
};

struct Tz_Inserta_Blq {
    std::int32_t cap = 0;
    std::string nomb;
    double X = 0, Y = 0, Z = 0;
    double Ang = 0;  // degrees as in the file
    double dx = 1, dY = 1, Dz = 1;
    std::string pNumero, pCodigo, pCota;
    std::string pNivel;  // "-100" once a point attribute was read
    std::string Atributos;  // the other attributes, "TAG=value" joined by "; "
};

struct Tz_bloque {
    std::int32_t cap = 0;  // in the block's own record
    std::string nomb;
    std::string Capa;      // that layer's name
    double X = 0, Y = 0, Z = 0;
};

// Texts have the layout of the drawing's texts and are copied as they are.
using Tz_Texto = T_Texto;

struct T_DibujoN {
    std::string Dib_Nomb;
    Tz_Limite LIMT;
    std::vector<Tz_capa> cap{1};
    std::vector<Tz_Triangulo> Tri{1};
    std::vector<Tz_Conexion> Cnx{1};
    std::vector<Tz_Punto> Pun{1};
    std::vector<Tz_Linea> Lin{1};
    std::vector<Tz_Circulo> Cir{1};
    std::vector<Tz_Arco> Arc{1};
    std::vector<Tz_Inserta_Blq> Ins{1};
    std::vector<Tz_bloque> BLQ{1};  // record 1 only: entry k is block k (record k + 1)
    std::vector<Tz_Texto> Tex{1};

    std::int32_t N_cap() const { return static_cast<std::int32_t>(cap.size()) - 1; }
    std::int32_t N_tri() const { return static_cast<std::int32_t>(Tri.size()) - 1; }
    std::int32_t N_cnx() const { return static_cast<std::int32_t>(Cnx.size()) - 1; }
    std::int32_t N_pun() const { return static_cast<std::int32_t>(Pun.size()) - 1; }
    std::int32_t N_lin() const { return static_cast<std::int32_t>(Lin.size()) - 1; }
    std::int32_t N_cir() const { return static_cast<std::int32_t>(Cir.size()) - 1; }
    std::int32_t N_arc() const { return static_cast<std::int32_t>(Arc.size()) - 1; }
    std::int32_t N_ins() const { return static_cast<std::int32_t>(Ins.size()) - 1; }
    std::int32_t N_BLO() const { return static_cast<std::int32_t>(BLQ.size()) - 1; }
    std::int32_t N_tex() const { return static_cast<std::int32_t>(Tex.size()) - 1; }
};

}  // namespace vlm::dxf
