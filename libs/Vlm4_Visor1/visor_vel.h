#pragma once
// What the work-file viewer reads and shows, without a window: a work file
// read whole and checked (a damaged one is refused with what could not be
// read, never half taken), the counts of its drawings, the read-outs of one
// drawing and the lines and points of its preview.
#include <cstdint>
#include <string>
#include <vector>

#include "types/records.h"

namespace vlm::visor {

struct Lectura {
    enum class Estado { Leido, No_Existe, Vacio, Cabecera, Sin_Dibujos, Dañado } estado = Estado::No_Existe;
    std::string cabecera;  // the 15 characters found
    std::string motivo;    // what could not be read, for a damaged body
    u_Velmora2 dibujos;    // filled only when Leido
};
// Reads the work file at `ruta` (a "Velmora 1.2.600" store; the other known
// headers pass the check and bring no drawings).
Lectura Lee_Fichero_Vel(const std::string& ruta);

// The message the viewer shows for a file it cannot take, with its title;
// empty for one read or missing.
struct Aviso {
    std::string texto, titulo;
    bool error = false;  // error icon, else information
};
Aviso Aviso_De(const Lectura& l);

struct Resumen {
    std::int32_t M = 0, S = 0;  // counted drawings, special ones (DATOS1, "PK de Secciones")
    std::string Label2, Label3, Label4, Label5;
};
// The read-outs of the set with drawing n shown.
Resumen Resume(const u_Velmora2& d, std::int32_t n);

struct Vista_Previa {
    struct Segmento {
        double x1, y1, x2, y2;
        std::int32_t color;
    };
    struct Punto {
        double x, y;
        std::int32_t color;
    };
    bool sin_puntos = false;  // the drawing has no points: the picture turns grey
    std::vector<Segmento> segmentos;
    std::vector<Punto> puntos;
};
// The polylines and points of drawing n on layers that are on, in their
// layer's colour.
Vista_Previa Previa(const u_Velmora2& d, std::int32_t n);

// Drawings of the set other than "DATOS1", in their order.
void Quita_Datos1(u_Velmora2& d);

}  // namespace vlm::visor
