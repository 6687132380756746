#pragma once
// c_DT1: the library's terrain model class. A caller hands it the surveyed
// points and the break segments, has it build the triangulated model and
// takes the triangles back as three vertex lists:
//   Mete_datos, Triangula, Saca                      (build and fetch), or
//   Mete_datos, getObjects, Rotura(existing), Saca   (break lines into a model).
// Lists keep the system's layout: element 0 unused, entries 1..count, except
// the triangle lists handed out by Saca, which run from 0.
//
// The model is the exact Delaunay triangulation of the points over their
// whole convex hull (malla_delaunay.h), the break segments are forced in as
// edges (constrained Delaunay on both sides), and triangles with an edge of
// at least the maximum edge length are dropped.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::mdt {

struct Malla;

// The caller's progress form: its bar "ProgressBar1", its label "LabXYZ" and
// its mouse pointer (0 default, 11 busy). Abortar is asked at every
// progress step beside the stored "Control" / "Abortar" answer.
class Formulario_Progreso {
public:
    virtual ~Formulario_Progreso() = default;
    virtual void ProgressBar1(bool visible, double min, double max) = 0;
    virtual void ProgressBar1_Value(double value) = 0;
    virtual void LabXYZ(const std::string& texto) = 0;
    virtual void MousePointer(int puntero) = 0;
    virtual bool Abortar() { return false; }
};

class c_DT1 {
public:
    // Points 1..Npts (copies of the caller's lists).
    std::vector<double> X, Y, Z;
    std::int32_t Npts = 0;
    // Break segments 1..Nlin as pairs of point indices.
    std::vector<std::int32_t> L1, L2;
    std::int32_t Nlin = 0;
    // The break segments split at the points lying on them, 1..Nseg.
    std::vector<std::int32_t> S1, S2;
    std::int32_t Nseg = 0;
    // The model's triangles (point indices): during a run 1..Ntri; after the
    // edge filter the kept ones at 0..Nmodel.
    std::vector<std::int32_t> V1, V2, V3;
    std::int32_t Ntri = 0;
    std::int32_t Nmodel = 0;
    // How many triangles the filter kept (Nmodel alone cannot tell one
    // triangle from none).
    std::int32_t Nguardados = 0;
    double MaxX = 0, MaxY = 0, MaxZ = -1;
    double MinX = 0, MinY = 0, MinZ = -1;
    double Eps = 0.0001;  // kept for callers; the predicates are exact
    bool Aborted = false;
    Formulario_Progreso* M = nullptr;  // not owned
    double Distancia0 = 0;

    // Copies the lists; Npts and Nlin are their highest indices (Nlin 0 when
    // L1a is empty). Throws std::invalid_argument when X1 is empty, the
    // coordinate lists differ in size or L2a is shorter than L1a.
    void Mete_datos(const std::vector<double>& X1, const std::vector<double>& Y1, const std::vector<double>& Z1,
                    const std::vector<std::int32_t>& L1a, const std::vector<std::int32_t>& L2a);
    // Builds the model; a maximum edge length not above 0 means 40.
    void Triangula(Formulario_Progreso* M, double Distancia0);
    // Loads the triangles (Va, Vb, Vc)[0..] as the model, forces in the
    // segments of the last getObjects and filters by the maximum edge length.
    void Rotura(Formulario_Progreso* M, double Distancia0, std::int32_t Notr, const std::vector<std::int32_t>& Va,
                const std::vector<std::int32_t>& Vb, const std::vector<std::int32_t>& Vc);
    // Hands out the kept triangles at 0..Notr; nothing when none was kept.
    void Saca(std::int32_t& Notr, std::vector<std::int32_t>& Va, std::vector<std::int32_t>& Vb,
              std::vector<std::int32_t>& Vc) const;
    void setMax(std::int32_t p);
    void setMin(std::int32_t p);
    // Extents of the points, then the splitting of the break segments.
    // Returns Npts.
    std::int32_t getObjects();
    // The whole construction; returns Nmodel, 0 without points or when
    // aborted.
    std::int32_t createTIN(double maxEdge);
    // Logs one error in the library's log (at most 11 entries); shows it in
    // a box unless `pasa` (then cleared when "Verlos" is on).
    void ErrBox(const std::string& Lugar, const std::string& Err_aviso, const std::string& Err_dell, bool& pasa);

    // Sets up the progress bar for n items in `parts` steps; returns the step.
    std::int32_t Progreso_Inicia_intervalo(std::int32_t n, std::int16_t parts, bool flag);

private:
    void breakEdges();
    bool processEdges(Malla& m);
    void filterByEdge(const Malla& m, double maxEdge);
    // A progress step at item j of n; true when the run is to stop.
    bool Paso(std::int32_t j, std::int32_t s, const std::string& texto, bool mira_aborto);
};

// " 12" / "-3": a number as the system writes it beside a text.
std::string Numero_Con_Blanco(long long n);

}  // namespace vlm::mdt
