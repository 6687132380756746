#pragma once
// A cross-section measured against the typical section just placed in it:
// the cut and fill regions between the terrain line and the typical-section
// line kept as filled polylines on the layers "Desmonte" and "Terraplen",
// their areas written into the section header, and the section annotated:
// axis, datum line and elevation labels, chainage title, the block of area
// and volume lines with the volumes accumulated from section to section,
// and the data band of the grade points under the datum.
#include <cstdint>
#include <functional>

namespace vlm::secciones {

// The previous section and the running totals of the volumes by average end
// areas, kept in memory from one measured section to the next.
struct Acumulados_Seccion {
    double Pk_Ant = 0, Desm_Ant = 0, Terr_Ant = 0, TVeg_Ant = 0;
    double Desm_Acu = 0, Terr_Acu = 0, TVeg_Acu = 0;
};

// What the linear work asks of the annotation.
struct Opciones_Seccion {
    double Desbroce_Prof = 0;          // topsoil stripping depth, m (above 0: topsoil is stripped)
    std::int32_t Secc_Volumenes = 0;   // 1: the volume and elevation lines are written
    std::int32_t Secc_Guitarra = 0;    // 1: the grade points are labelled in the data band
    std::function<void()> Repon_Desbroce;  // draws the topsoil strip (-63) of the current section
};

// The linear work's options as the settings keep them ("Clotoide":
// "Desbroce", "Volumenes", "Guitarra").
Opciones_Seccion Opciones_Seccion_Obra();

}  // namespace vlm::secciones

extern vlm::secciones::Acumulados_Seccion Secc_Acumulados;
// Every accumulated value back to 0 (the start of a run of sections).
void Secc_Acumulados_Reinicia(double pk_origen = 0);

// Measures the current section drawing: line T (the terrain) against line S
// (the typical section), both read left to right. cut and fill receive the
// summed areas (m2), topsoil the topsoil area when the work strips topsoil
// (else it keeps what it had); the header's Desmonte and Terraplen take cut
// and fill; S follows the typical-section line to its place after the cut
// and fill polylines are moved before it. The text height is the setting "AlturaR" of "Seccion Tipo"
// (altura is not used). A line of fewer than 3 vertices changes nothing.
// Errors: "Superf_Sec_Tipo - Error nº ".
void Superf_Sec_Tipo(std::int32_t T, std::int32_t& S, double altura, double& cut, double& fill, double& topsoil,
                     const vlm::secciones::Opciones_Seccion& opciones);

// The cut and fill polylines moved to just after polyline 1, every other
// polyline after them taking its layer's colour; layers 2.. switched on.
// `sigue`, when given, is a polyline number moved to its new place.
void Ordena_Desmonte_Terraplen(std::int32_t* sigue = nullptr);
