/*
 * Offers array operations whose results come back through reference parameters, with the input
 * arrays marked const where they are only read. Coordinate arrays run in parallel, so X, Y, Z and
 * any index passed together must cover the same points. Point counts passed by reference are both
 * input and output: after a removal, the caller must go on with the new count. Failures have three
 * ways out: a returned number, a message on screen, or an ErrorGeo that leaves a void method.
 */
#pragma once
// Extents and element-wise arithmetic of coordinate arrays, ordering of
// points in X, and removal of repeated points. Arrays hold their data at
// subscripts 1..n (element 0 is never read). Methods that return an
// std::int32_t return 0 on success or the failure's error number.
#include <cstdint>
#include <string>

#include "libs/Vlm4_Geo/entorno.h"
#include "types/varray.h"

// There are no data members, so calls do not depend on one another and need no set order.
class cgeo_Matrices1 {
public:
    // Needs at least one element; max and Min both start from the first.
    void MaxMin_1Matriz(const VArray<double>& X, double& max, double& Min);
    // Y must be at least as long as X, whose length decides how many points are compared.
    void MaxMin_2Matriz(const VArray<double>& X, const VArray<double>& Y, double& MaxX,
                        double& MinX, double& MaxY, double& MinY);
    // One common extent for two sets of points, for example X = 1, 4 and X1 = -3, 2 give MaxX 4
    // and MinX -3. The first set must have a point; the second may be empty.
    void MaxMin_4_matrices_XY_XY(const VArray<double>& X, const VArray<double>& Y,
                                 const VArray<double>& X1, const VArray<double>& Y1,
                                 double& MaxX, double& MinX, double& MaxY, double& MinY);
    // Shows "obsoleto" first; extents without positions; Ver shows f_MaxiMin.
    void MaxMin_3Matriz1(const VArray<double>& X, const VArray<double>& Y,
                         const VArray<double>& Z, double& MaxX, double& MinX, double& MaxY,
                         double& MinY, double& MaxZ, double& MinZ, bool Ver = false);
    // Extents with positions, going on past any failing step; Ver shows f_MaxiMin.
    void MaxMin_3Matriz(const VArray<double>& X, const VArray<double>& Y,
                        const VArray<double>& Z, double& MaxX, double& MinX, double& MaxY,
                        double& MinY, double& MaxZ, double& MinZ, bool Ver = false);
    // Arrays of different lengths: a message and nothing changes.
    void Sumar_a_1Matriz_otra(VArray<double>& MatrizOrigen, const VArray<double>& Matriz_a_Sumar);
    // Subtracts Matriz_a_Sumar from MatrizOrigen, which receives the result: 5, 8 less 2, 3 leaves
    // 3, 5.
    void Restar_a_1Matriz_otra(VArray<double>& MatrizOrigen,
                               const VArray<double>& Matriz_a_Sumar);
    // Rearranges the first nPtos points by ascending X and carries Y and Z along. Fewer than 2
    // points leave everything as it was, and an array shorter than nPtos is detected before the
    // first change.
    void Ordena_en_X_3_Matrices(std::int32_t nPtos, VArray<double>& X, VArray<double>& Y,
                                VArray<double>& Z);
    // Leaves X in place and orders positions instead: for X = 30, 10, 20 the index reads 2, 3, 1.
    // An ErrorGeo passes on to the caller.
    void Ordena_en_X_el_Indice_1Matriz(std::int32_t nPtos, const VArray<double>& X,
                                       VArray<std::int32_t>& ordenIndices);
    void Ordena_en_X_el_Indice_1Matriz1(std::int32_t nPtos, const VArray<double>& X,
                                        VArray<std::int32_t>& ordenIndices,
                                        vlm::geo::IProgreso* Progreso1);
    // Gives the same index as Ordena_en_X_el_Indice_1Matriz, but an ErrorGeo ends in a message, so
    // the caller cannot tell from the call that it failed. Progreso1 is not used.
    void Ordena_en_X_el_Indice_1Matriz2(std::int32_t nPtos, const VArray<double>& X,
                                        VArray<std::int32_t>& ordenIndices,
                                        vlm::geo::IProgreso* Progreso1);

    // Repeated points.
    std::int32_t Quita_Puntos_Repetidos(std::int32_t& nPtos, VArray<double>& X,
                                        VArray<double>& Y, VArray<double>& Z,
                                        double Precision = 0, bool Aviso = false);
    // Changes only nPtos1 and Indice. X1, Y1 and Z1 keep their points and length, so afterwards
    // the surviving points are reached through Indice and not by reading the coordinates from 1 to
    // nPtos1.
    std::int32_t Quita_Puntos_Repetidos_XYZ_con_indice1(std::int32_t& nPtos1, VArray<double>& X1,
                                                       VArray<double>& Y1, VArray<double>& Z1,
                                                       VArray<std::int32_t>& Indice,
                                                       vlm::geo::IProgreso* Progreso1,
                                                       double Precision = 0,
                                                       bool Aviso = false);
    std::int32_t Quita_Puntos_Repetidos_XYZ_con_indice(std::int32_t& nPtos, VArray<double>& X,
                                                      VArray<double>& Y, VArray<double>& Z,
                                                      VArray<std::int32_t>& Indice,
                                                      double Precision, bool Aviso);
    std::int32_t Quita_Pts_Repetidos_3D(std::int32_t& nPtos, VArray<double>& X,
                                        VArray<double>& Y, VArray<double>& Z,
                                        VArray<std::string>& codigo, VArray<std::string>& Nombre,
                                        VArray<std::int16_t>& CapaP, VArray<std::int32_t>& Indice,
                                        vlm::geo::IProgreso* ProgressBar1, bool Aviso,
                                        double Precision);
    // Opens the repeated-points window (f_Pts_Repet); a precision of 0 becomes 0.001.
    std::int32_t Quita_Pts_Repetidos(std::int32_t& nPtos, VArray<double>& X, VArray<double>& Y,
                                     VArray<double>& Z, VArray<std::string>& codigo,
                                     VArray<std::string>& Nombre, VArray<std::int16_t>& CapaP,
                                     VArray<std::int32_t>& NewInd, bool Aviso,
                                     double& Precision);
    // Keeps the points with MinZ <= Z <= MaxZ, in their order.
    std::int32_t Quita_Puntos_fuera_interv_de_Cotas_con_indice(std::int32_t& nPtos,
                                                              VArray<double>& X,
                                                              VArray<double>& Y,
                                                              VArray<double>& Z,
                                                              VArray<std::int32_t>& Indice,
                                                              double MaxZ, double MinZ);
};
