#pragma once
// The profile record carried between the main program and the profile
// library: the samples and their listing, the section line in plan, the height
// range, the extra line segments drawn over the profile and the values the
// sheet builders keep with it. Arrays run from 1 to their count; element 0
// exists and holds nothing.
#include <cstdint>
#include <string>

#include "types/varray.h"

// The section line in plan of a cross-section.
struct t_Perf_situa {
    double Xe = 0, Ye = 0;  // the axis point
    double Ze = 0;          // terrain height at the axis point
    double X1 = 0, Y1 = 0;  // left end
    double X2 = 0, Y2 = 0;  // right end
};

// One surface entry.
struct t_Perf_superf {
    std::int32_t nP = 0;
    VArray<std::int32_t> pto;
    double Spf = 0;
};

// A crossing list.
struct t_Perf_Cortes {
    std::int32_t n = 0;
    VArray<double> Dist, Cota;
    VArray<std::string> Codg;
};

struct T_Perfiles {
    std::string Datos;  // listing, one line per sample
    std::int32_t Lin = 0;  // extra segments, profile coordinates (distance, height)
    VArray<double> X1, Y1, X2, Y2;
    VArray<std::int32_t> Col, Cap;
    VArray<std::string> Cod;  // code of each sample
    double maX = 0, miX = 0, maY = 0, miY = 0;  // extents as last drawn
    std::int32_t Ptos = 0;  // samples
    VArray<double> Pk;      // distance (or offset from the axis) of each sample
    VArray<double> Ct;      // terrain height of each sample
    t_Perf_situa S;
    double YMin = 0, YMax = 0;
    double CuaH = 0, CuaV = 0;
    std::int32_t CuaDib = 0, CuaCol = 0;
    bool Error = false;
    std::int32_t nSpf = 0;
    VArray<t_Perf_superf> Supf;
    t_Perf_Cortes Cortes;
    double eHrot = 0, eParcial = 0, ePkOrig = 0;
    std::int32_t eINVERT = 0, ePCyEje = 0, eRotNoP = 0;
    double Izq = 0, Dch = 0;  // along the section line: left end to axis, axis to right end
    double Pc = 0;            // reference height of the drawing
};
