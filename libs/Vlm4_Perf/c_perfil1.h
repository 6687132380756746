#pragma once
// The profile service c_Perfil1: it holds its own copy of one drawing
// (points, terrain-model triangles, polylines, layers and the rest of a
// drawing record) and an edge list of the model, and computes over them
// heights at points, longitudinal profiles of polylines, quick and
// approximate profiles between two points, cross-sections at an axis point,
// cuts of lines with the ground and slope lines, profiles by nearby points,
// and the insertion of polylines and points into the model.
//
// Conventions: arrays run from 1 to their count with element 0 present
// (triangles from slot 0 to NoTri, -1 meaning no model). Outputs come back
// in the by-reference arguments. Members that trap their failures report
// them through the library's error report (a message beginning with "*" and
// naming the member) and return with their outputs as far as computed.
// A height query outside every triangle answers kSinTerreno.
//
// The canvas arguments are the caller's picture areas (nullptr: nothing is
// drawn); the progress bar is the caller's (nullptr: no progress shown).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "libs/Vlm4_Perf/rejilla_cajas.h"
#include "libs/Vlm4_Perf/t_perfiles.h"
#include "types/records.h"

namespace vlm::platform {
class Superficie;
class BarraProgreso;
}  // namespace vlm::platform

class c_Perfil1 {
public:
    using Lienzo = vlm::platform::Superficie;
    using Barra = vlm::platform::BarraProgreso;

    // The height that stands for "no terrain at this point".
    static constexpr double kSinTerreno = -0.0007;

    // ---- Held drawing ----------------------------------------------------
    std::int32_t nPtos = 0;
    VArray<std::string> Nmb, Codigo, Inform;
    VArray<double> X, Y, z;
    VArray<std::int16_t> CapaP;
    std::int32_t NoTri = -1;
    VArray<std::int32_t> V1, V2, V3;
    std::int32_t TriCol = 0;
    std::int32_t Rt = 0;  // edges 1..Rt of the model: R1(k)-R2(k)
    VArray<std::int32_t> R1, R2;
    std::int32_t NoPoli = 0;
    VArray<udt_Conexion> Cn;
    std::int32_t NoTex = 0;
    VArray<T_Texto> TeX;
    std::int32_t nocap = 0;
    VArray<udt_capa> Capas;
    std::int16_t Caprincipal = 0;
    udt_Curvas Curvas;
    u_Parametros Parametros;
    u_Velmora2 ListaDibujos;    // drawings appended by Lista_Dibujos_añade; its `a` stays 0
    Lienzo* Draw = nullptr;     // kept only: members draw on the canvas they are given
    Barra* Progreso = nullptr;  // the bar every long computation updates
    void* Me0 = nullptr;        // the calling form, kept only

    // ---- Hand-over -------------------------------------------------------
    // Bar, then canvas, then (unless SinMDT) the edge list rebuilt.
    void Mete_Datos3(Lienzo* draw1, bool SinMDT = false, Barra* progreso = nullptr);
    // Edge list rebuilt (unless SinMDT), then the canvas; the bar is not touched.
    void Mete_Datos1(Lienzo* draw1, bool SinMDT = false);
    // Edge list rebuilt only when empty, then the canvas.
    void Mete_Datos2(Lienzo* draw1);
    // The obsolete hand-over: shows "obsoleto" and changes nothing.
    void Mete_Datos(std::int32_t NuPun, VArray<double>& X1, VArray<double>& Y1, VArray<double>& Z1,
                    VArray<std::string>& Cd, VArray<std::string>& Nmb1, VArray<std::string>& infor,
                    VArray<std::int16_t>& capa, std::int32_t NuPolis, VArray<udt_Conexion>& Poli,
                    std::int32_t nuCapas, VArray<udt_capa>& Capas1, std::int32_t Nutria, VArray<std::int32_t>& B1,
                    VArray<std::int32_t>& B2, VArray<std::int32_t>& B3, std::int32_t& colTrilat, double ox1,
                    double oy1, double ee1, Lienzo* draw1, double DrawX1, double DrawY1, bool SinMDT = false);
    // Copies every drawing member from the record (not the edge list, not the references).
    void Meter(const u_Velmora1& Tpa);
    void Meter_Pol(std::int32_t noPol, const VArray<udt_Conexion>& cX, std::int32_t NoTri1,
                   const VArray<std::int32_t>& V1a, const VArray<std::int32_t>& V2a, const VArray<std::int32_t>& V3a);
    void Meter_Terreno(std::int32_t nPtos1, const VArray<double>& X1, const VArray<double>& Y1,
                       const VArray<double>& Z1, std::int32_t Rt1, const VArray<std::int32_t>& R1a,
                       const VArray<std::int32_t>& R2a, Lienzo* draw1, Barra* progreso);
    // The triangle arrays are copied only when nTri is above 0.
    void Meter_TRI(std::int32_t nPtos1, const VArray<double>& X1, const VArray<double>& Y1, const VArray<double>& Z1,
                   std::int32_t nTri, const VArray<std::int32_t>& V1a, const VArray<std::int32_t>& V2a,
                   const VArray<std::int32_t>& V3a, Lienzo* draw1, Barra* progreso, void* me0 = nullptr);
    // The held state as a drawing record: the entities, the current layer, and
    // the kind, name, header and free text of the record last loaded by Meter,
    // so a load and a return change nothing of the drawing.
    u_Velmora1 Sacar();

    // ---- Canvas transforms of the held view (Pr.Zm) ------------------------
    // Clamped to ±32000, so a far-off point lands at the canvas edge; a zero
    // or non-finite scale gives 0.
    std::int32_t XDrw(double X) const;
    std::int32_t YDrw(double Y) const;

    // ---- Builders of the working drawing ------------------------------------
    // Adds a layer and makes it current.
    void Capas_crea_como_principal(const std::string& Nombre, bool activa, std::int32_t color, std::int32_t tipoli);
    // VerResul = VertOrg reversed (element 0 left 0) when DEJA is 1, else an exact copy.
    static void Invierte_Matriz(std::int32_t nVt, const VArray<std::int32_t>& VertOrg, VArray<std::int32_t>& VerResul,
                                std::int32_t DEJA = 0);
    // Two construction points ("/") on the current layer and the line joining them.
    void Crea_Puntos_Trasversal(double X1, double Y1, double X2, double Y2);
    // A text on the current layer (which may be 0).
    void Crea_Texto_Perfil(const std::string& Texto, double X1, double Y1, double Angulo, double Alto);
    // A polyline of nVer zero vertices (type 0) on the current layer.
    void crea_Pol(std::int32_t nVer);
    void Lista_Dibujos_añade(const u_Velmora1& d);

    // ---- Area and lengths of a held polyline --------------------------------
    // Plan area (0 unless the last vertex is the first one, in X and in Y),
    // plan and 3D length; with TextoCabez, the vertex table replaces Texto.
    void Polili_Superfic_y_long1(std::int32_t Poli, double& Superf, double& PerimeH, double& PerimeG,
                                 std::string& Texto, bool TextoCabez = false);
    void Polili_Superfic_y_long1(std::int32_t Poli, double& Superf, double& PerimeH, double& PerimeG) {
        std::string t;
        Polili_Superfic_y_long1(Poli, Superf, PerimeH, PerimeG, t, false);
    }

    // ---- Sheets: each comes back as a new drawing owned by the caller ------
    // Longitudinal sheet ("LONG"): terrain line and the extra segments (type 71)
    // on copies of the caller's layers.
    u_Velmora1 M_Longitudinal(const T_Perfiles& Pef, const std::string& Nombre, const VArray<udt_capa>& Capas);
    // Cross-section sheet of two terrains ("PERFIL"): terrain 1 (Pef) and
    // terrain 2 (Pef1) on layers of their own, with matching end vertices
    // inserted into both records first when both are drawn.
    u_Velmora1 M_perfiles_añade(T_Perfiles& Pef, T_Perfiles& Pef1, const std::string& Nombre);
    // Each terrain gets a vertex 3 mm inside the other's end where it reaches
    // more than 2 cm beyond it.
    static void Vertices_Extremos(T_Perfiles& Pef, T_Perfiles& Pef1);
    // Longitudinal sheet ("LONG") of two profiles: Pef1 on "terreno_1" first,
    // then Pef on "terreno_2"; the grid intervals are Pef's.
    u_Velmora1 M_Longitudinales_añade(const T_Perfiles& Pef, const T_Perfiles& Pef1, const std::string& Nombre);
    // Cross-section sheet ("PERF"): ground (-300), datum, axis, three texts and
    // the grid. Pef.S.Ze is replaced by the ground at the axis when below the datum.
    u_Velmora1 M_perfil_añade(T_Perfiles& Pef, const std::string& Nombre);
    // The cross-section sheet with the traces of BIM solids: L segments (-72,
    // layer "BIM", coloured as their layer Cap(i) of Capa1); YMin and YMax of
    // Pef widen to the segments. Col is not read.
    u_Velmora1 M_perfil_Revit_añade(T_Perfiles& Pef, const std::string& Nombre, const VArray<udt_capa>& Capa1,
                                    std::int32_t L, const VArray<double>& X1, const VArray<double>& Y1,
                                    const VArray<double>& X2, const VArray<double>& Y2,
                                    const VArray<std::int32_t>& Col, std::int32_t Ncp,
                                    const VArray<std::int32_t>& Cap);
    // The datum (base line height) of a cross-section sheet. Heights below 0
    // floor, so the datum never stands above the lowest ground point; the BIM
    // sheet without a grid leaves room for its label below the ground.
    static double Datum_Perfil(const T_Perfiles& Pef, bool bim = false);
    // Appends the labelled grid of a cross-section sheet on layer 2.
    static void Cuadricula_Perfil(u_Velmora1& d, const T_Perfiles& Pef, double datum, double h);

    // ---- Cross-section dialogs (settings "Velmora Transv. Terreno") --------------
    // Part of the interface; does nothing.
    void Prop_Transver(T_Perfiles& P1);
    // Asks the parameters of cross-sections along polyline Poli over one
    // terrain model (two for _2MDT); eParcial comes back 0 when the user
    // abandons, or on a failure. Accepted values are checked and re-asked.
    void Prop_Transver_2(T_Perfiles& P1, std::int32_t& Poli, double& hRotPl);
    void Prop_Transver_2MDT(T_Perfiles& P1, std::int32_t& Poli, double& hRotPl);
    void Prop_Transver_1(T_Perfiles& P1, double& HrotPlanta, std::int32_t& Polilinea, std::int32_t& Vertices,
                         double& Longitud);

    // Loads the sheet settings of a linear work's cross-sections into P1 and,
    // with Presenta, asks them; Salir becomes true when the user abandons.
    void Prop_Transver_Rápidos(T_Perfiles& P1, bool& Salir, bool Presenta);

    // The balance of a platform's cut and fill: cIntentos comes back -1 on a
    // cancel (or a failure), 0 when balancing is off, else the attempts.
    void Prop_Esplanada_Compensa(double& cEsponj, std::int32_t& cIntentos, double& cTolerancia);

    // The platform bounded by polyline Poli: the terrain heights under it
    // beside its own, and its parameters. Intervalo comes back 0 for an outline
    // without area, a cancel or a failure, -1 when terrain and outline are one
    // flat height. The first two are part of the interface and do nothing.
    void Prop_Esplanada(double& Intervalo, std::int32_t& Poli, double& TalH, double& TalV);
    void Prop_Esplanada1(double& Intervalo, std::int32_t& Poli, double& TalH, double& TalV, std::string& CapaPlataf,
                         std::string& CapaContac, std::int32_t& ColPlataf, std::int32_t& ColContac, std::string& Orig,
                         std::string& iMod, std::string& cMod);
    void Prop_Esplanada2(double& Intervalo, std::int32_t& Poli, double& TalH, double& TalV, std::string& CapaPlataf,
                         std::string& CapaContac, std::int32_t& ColPlataf, std::int32_t& ColContac,
                         std::int32_t& ColDesmonte, std::int32_t& ColTerraplen, std::string& Orig, std::string& iMod,
                         std::string& cMod);

    // ---- Clipping ---------------------------------------------------------------
    // Cuts line 1 (Ct1, dx1, Ze1) to the stretch between its first and last
    // crossing with the reference line (Ct, dx, Ze), both ends of line 1
    // lengthened by 1000 first; the crossings go to P2.Cortes, the cut line to
    // the arrays and to P2. One crossing is recorded and leaves the line as it was.
    void Recorta_dos_polis(std::int32_t& Ct, VArray<double>& dx, VArray<double>& Ze, std::int32_t& Ct1,
                           VArray<double>& dx1, VArray<double>& Ze1, std::int32_t& Cortes, T_Perfiles& P2);
    // Cuts the slope line (lengthened 1000 at its outer end) at its first
    // crossing with the terrain; without a crossing the line comes back as given.
    void Recorta_Talud(std::int32_t& Ct, VArray<double>& dx, VArray<double>& Ze, std::int32_t& Ct1,
                       VArray<double>& dx1, VArray<double>& Ze1, std::int32_t& Cortes, T_Perfiles& P2);

    // ---- Segment and two-profile previews ---------------------------------------
    // Coloured segments in profile coordinates (Cap is accepted and not used).
    void Revit_Dibuja(std::int32_t L, const VArray<double>& X1, const VArray<double>& Y1, const VArray<double>& X2,
                      const VArray<double>& Y2, const VArray<std::int32_t>& Col, const VArray<std::int32_t>& Cap,
                      Lienzo* Dperf);
    // P1 whole (green) and P2 clipped against it (red) when it crosses twice.
    void Dibuja_Dos_Perfiles_Inters(T_Perfiles& P2, T_Perfiles& P1, Lienzo* Dperf);
    // P1 and the slope line P2 cut at the terrain when it reaches it.
    void Dibuja_Perfiles_y_Talud(std::int32_t& Cortes, T_Perfiles& P2, T_Perfiles& P1, Lienzo* Dperf);

    // P2 (initial terrain) and P1 (final terrain) in the colours of the
    // settings; a record of fewer than two points gets Ptos 0.
    void Dibuja_Dos_Perfiles(T_Perfiles& P1, T_Perfiles& P2, Lienzo* Dperf);

    // ---- Preview frame --------------------------------------------------------
    // User coordinates of the preview canvas: (left, top) to (right, bottom).
    struct Marco_Perfil {
        double izq = 0, arriba = 0, dcha = 0, abajo = 0;
    };
    // The frame fitted to a chainage span S..E and heights Hmin..Hmax.
    static Marco_Perfil Marco_Vista(double S, double E, double Hmin, double Hmax);
    // The frame of the last drawn preview (a caller reading pointer
    // positions on the canvas turns them into chainage and height with it).
    Marco_Perfil Marco;

    // ---- Progress --------------------------------------------------------
    // Step interval for ValorMaximo items in Divisones steps (an omitted or
    // non-positive Divisones counts as 1 and is written back); shows the bar.
    std::int32_t Progreso_Inicia_intervalo(std::int32_t ValorMaximo, std::int16_t* Divisones = nullptr);
    std::int32_t Progreso_Inicia_intervalo(std::int32_t ValorMaximo, std::int16_t Divisones) {
        return Progreso_Inicia_intervalo(ValorMaximo, &Divisones);
    }

    // ---- Heights on the model --------------------------------------------
    double Cota_en_Punto_MDT(double X, double Y, bool& Vertice, bool Modo);
    void Triangulo_de_Punto(double X, double Y, double& Zv, std::int32_t& Indice);
    double Triangulo_Cota_1p_interior(double Vx1, double Vy1, double Vz1, double Vx2, double Vy2, double Vz2,
                                      double Vx3, double Vy3, double Vz3, double Px, double Py);
    double Cota_en_Segmento(double Xa, double Ya, double Za, double Xb, double Yb, double Zb, double Px, double Py);
    bool Intersec_XY_2lineas(double X1, double Y1, double X2, double Y2, double x3, double y3, double X4, double Y4,
                             double& Xi, double& Yi);
    // Rebuilds the edge list from the held triangles, with progress.
    void Rectas_Mdt();
    void Ordena_terreno_e_Inf_y_quita_repetidos(std::int32_t& Ptos, VArray<double>& DistO, VArray<double>& Z,
                                                VArray<std::string>& Cd);
    void Ordena_terreno_y_quita_repetidos(std::int32_t& Ptos, VArray<double>& DistO, VArray<double>& Z,
                                          bool Repetidos = false);
    void Cambia(double& Val1, double& val2);
    void CambiaS(std::string& Val1, std::string& val2);

    // ---- Polyline profiles -----------------------------------------------
    // False when the user's Esc stopped the walk: what it gives then is the
    // start of the profile only, for the screen, never to be kept.
    bool Perfil_POL2(std::int32_t Poli, Lienzo* OLDperf, std::string& Coordenadas, std::int32_t& PuO,
                     VArray<double>& dx1, VArray<double>& Cz1, VArray<std::string>& Cd1, T_Perfiles& P);
    // The samples of the profile over the model along a polyline, sorted and
    // without repeats; false when Esc cut the walk (only with atiende_esc).
    bool Muestras_POL(std::int32_t Poli, std::int32_t& PuO, VArray<double>& dx1, VArray<double>& Cz1,
                      VArray<std::string>& Cd1, bool atiende_esc);
    bool Perfil_POL1(std::int32_t Poli, Lienzo* OLDperf, std::string& Coordenadas, std::int32_t& PuO,
                     VArray<double>& dx1, VArray<double>& Cz1, T_Perfiles& P);
    void Perfil_POL_SIN_MDT(std::int32_t Poli, Lienzo* OLDperf, std::string& Coordenadas, std::int32_t& PuO,
                            VArray<double>& dx, VArray<double>& Cz, VArray<std::string>& Cd, T_Perfiles& PP);
    // Zmin receives the greatest height and Zmax the least, as the platform's panel reads them.
    void Perfil_Pol_cotas(std::int32_t& Poli, double& Zmin, double& Zmax, double& Zmed);

    // ---- Quick, approximate and axis profiles -----------------------------
    void Perfil_rapido(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                       std::string& Coordenadas);
    void Perfil_rapido1_Sin_R(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                              std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz,
                              T_Perfiles& Pf, bool Sal);
    void Perfil_rapido0(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                        std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz,
                        T_Perfiles& Pf, bool Sal);
    void Perfil_rapido1(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                        std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz, bool Sal);
    void Perfil_Aproximado(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                           std::string& Coordenadas);
    void Perfil_Aproximado1(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                            std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz,
                            bool Pol_2D);
    void Perfil_Eje(T_Perfiles& P, Lienzo* Dperf, bool NoDibujar);
    void Perfil_Eje0(T_Perfiles& P, Lienzo* Dperf, bool NoDibujar);

    // ---- Insertion into the model ----------------------------------------
    void MDT_inserta_pol(std::int32_t& Poli, u_Velmora1& TpE, bool& Proyectar, Barra* progreso);
    void MDT_pto_inserta(std::int32_t& P1);

    // ---- Line cuts and slopes --------------------------------------------
    void Perfil_2P(double& Xe, double& Ye, double& xf, double& yf, std::int32_t& Ct, VArray<double>& dx,
                   VArray<double>& Cz);
    void Corte_recta_terreno(double& Xe, double& Ye, double& xf, double& yf, std::int32_t& Ct, VArray<double>& dx,
                             VArray<double>& Cz, bool& Corte, double& xc, double& yc, double& Df);
    void Talud(double Xe, double Ye, double Ze, double& xf, double& yf, double& Zf, double& TDesmon,
               double& TTerrapl, bool& Terr);
    void Cortes_recta_terreno1(double& Xe, double& Ye, double& Ze, double& xf, double& yf, double& Zf,
                               std::int32_t& Cortes, VArray<double>& xc, VArray<double>& yc, Lienzo* Dperf);
    void Cortes_recta_terreno(double& Xe, double& Ye, double& Ze, double& xf, double& yf, double& Zf,
                              std::int32_t& Cortes, VArray<double>& xc, VArray<double>& yc);
    void Perpen_1P_a_1R(double& Px, double& Py, double& RX1, double& RY1, double& RZ1, double& RX2, double& RY2,
                        double& RZ2, double& XX, double& YY, double& ZZ, std::int32_t& Fuera);

    // ---- Profiles by points ----------------------------------------------
    void Perfil_Por_Puntos(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                           std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz,
                           double& Distancia, std::int32_t& npT, VArray<double>& X1, VArray<double>& Y1,
                           VArray<double>& Z1);
    void Perfil_Por_Puntos1(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                            std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz,
                            double& Distancia, std::int32_t& npT, VArray<double>& X1, VArray<double>& Y1,
                            VArray<double>& Z1, std::int32_t& npV, VArray<VBool>& Actv);
    void Perfil_Por_Puntos2(double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                            std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz,
                            double& Distancia, double& Ancho, std::int32_t& npT, VArray<double>& X1,
                            VArray<double>& Y1, VArray<double>& Z1, VArray<VBool>& ActC, std::int32_t& npV,
                            VArray<std::int16_t>& Actv, std::int32_t& npA, VArray<double>& Dist);

    // ---- Shared with the sheets half --------------------------------------
    // The value with `decimales` decimals and "." as separator, blanks in front
    // so its whole part is `ancho` characters long.
    // Rounds halves away from zero, at most 15 decimals; a text value is read
    // with either separator.
    static std::string Num_Texto_Perfil(double valor, std::int16_t decimales, std::int16_t ancho);
    static std::string Num_Texto_Perfil(const std::string& texto, std::int16_t decimales, std::int16_t ancho);
    // Appends one point (layer rule: the given one when valid, else the current layer).
    void Punto_crea(const std::string& nombre, double X1, double Y1, double Z1, const std::string& codigo,
                    std::int16_t capa);
    // The first point on a layer that is on within 0.0001 in X, Y and Z, else a new one.
    void Punto_busca_o_crea(const std::string& nombre, double X1, double Y1, double Z1, const std::string& codigo,
                            std::int16_t capa, std::int32_t& indice);
    void Dibuja_Perfil_rapido0(std::int32_t n, const VArray<double>& d, const VArray<double>& h, Lienzo* lienzo,
                               T_Perfiles& P);
    void Dibuja_Perfil_rapido(std::int32_t n, const VArray<double>& d, const VArray<double>& h, Lienzo* lienzo);

    // The spatial indexes follow the held model; code that rewrites the
    // triangles or the edge list from outside calls this.
    void Modelo_Cambiado();

private:
    // A tick of a long loop: when i is a multiple of the interval, the bar's
    // value (unless above its maximum when `tope`) and pending events.
    bool tick(std::int32_t i, std::int32_t intervalo, bool tope);
    void barra_oculta();
    void cuadro_perfil(Lienzo* l);
    void Perfil_Pol_cotas_M(std::int32_t Poli, double& Pmin, double& Pmax, double& Pmed);
    void esplanada_saca(double& Intervalo, std::int32_t Poli, double& TalH, double& TalV, std::string& CapaPlataf,
                        std::string& CapaContac, std::int32_t& ColPlataf, std::int32_t& ColContac, std::string& iMod,
                        double Tmax, double Tmin, double Tmed, double Pmin, double Pmax, double Pmed,
                        std::int32_t& ColDesmonte, std::int32_t& ColTerraplen);
    struct Segmentos_BIM {
        const VArray<udt_capa>* Capa1;
        std::int32_t L;
        const VArray<double>*X1, *Y1, *X2, *Y2;
        std::int32_t Ncp;
        const VArray<std::int32_t>* Cap;
    };
    struct Rejilla {
        double xL, xR;        // ends of the horizontal lines and edge lines
        double tope;          // the height the horizontal lines pass
        std::int16_t capa;    // layer of the lines and labels
        bool dos_decimales;   // labels always with 2 decimals
    };
    static void cuadricula(u_Velmora1& d, const T_Perfiles& Pef, double datum, double h, const Rejilla& r);
    u_Velmora1 hoja_transversal(T_Perfiles& Pef, const std::string& Nombre, const Segmentos_BIM* bim);
    void Prop_Transver_1_2MDT(T_Perfiles& P1, double& HrotPlanta, std::int32_t& Polilinea, std::int32_t& Vertices,
                              double& Longitud);
    void transversales(bool dos, T_Perfiles& P1, double& HrotPlanta, std::int32_t Polilinea, std::int32_t Vertices,
                       double Longitud);
    void dos_perfiles(bool talud, std::int32_t& Cortes, T_Perfiles& P2, const T_Perfiles& P1, Lienzo* Dperf);
    void quick_profile(int modo, double& Dp_X1, double& Dp_Y1, double& Dp_X2, double& Dp_Y2, Lienzo* Dperf,
                       std::string& Coordenadas, std::int32_t& Ct, VArray<double>& dx, VArray<double>& Cz,
                       T_Perfiles* Pf, bool Sal);
    void perfil_eje(bool cero, T_Perfiles& P, Lienzo* Dperf, bool NoDibujar);
    void cortes_recta(double Xe, double Ye, double Ze, double xf, double yf, double Zf, std::int32_t& Cortes,
                      VArray<double>& xc, VArray<double>& yc);
    void corta_segmento(std::int32_t A, std::int32_t B, bool Proyectar, std::vector<std::int32_t>& creados);
    std::int32_t punto_busca_o_crea_todos(double X1, double Y1, double Z1);
    void celdas_puntos_al_dia();
    void añade_triangulo_indice(std::int32_t t);
    void parte_en_lado(std::int32_t t, std::int32_t a, std::int32_t b, std::int32_t P);
    vlm::perf::Rejilla_Cajas& triangulos_indice();
    vlm::perf::Rejilla_Cajas& aristas_indice();

    // What Meter loads and Sacar gives back beside the entities.
    std::string clase_, nombre_, ot_;
    u_Cabecera cabecera_;

    vlm::perf::Rejilla_Cajas indice_tri_;
    vlm::perf::Rejilla_Cajas indice_aristas_;
    std::int32_t indice_tri_n_ = -2;  // NoTri the triangle index was built for
    std::int32_t indice_aristas_n_ = -1;
    // Points by millimetre cell, for the find-or-create of the model cuts:
    // the points there were when the insertion began, sorted by cell, and
    // the points it created since.
    std::vector<std::pair<std::int64_t, std::int32_t>> celdas_puntos_;
    std::unordered_map<std::int64_t, std::vector<std::int32_t>> celdas_nuevas_;
    std::int32_t celdas_puntos_n_ = -1;  // points indexed so far, -1: none
};
