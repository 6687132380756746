#pragma once
// "Obra Lineal:", the dialog in which a linear work is prepared: before it is
// built ("Crear" / "Recalcular": the axis, the kind of curves at its
// vertices, the labels and the cross-section geometry, closed from the
// create strip) or before its earthwork ("Cubica": all groups, the grade
// line and the typical section too, closed from the volume strip). Its
// commands are one array of icon buttons, each acting by its index. It edits
// a copy of the values (obra_datos.h); only the create or volume button
// stores them.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <string>
#include <vector>

#include "app/roads/alineacion/obra_datos.h"
#include "app/roads/secciones/propiedades_cajeo.h"
#include "libs/Vlm4_Printer/icon_boton.h"

class QFormLayout;
class QFrame;
class QVBoxLayout;

namespace vlm::roads {

class f_Obra : public QDialog {
    Q_OBJECT
public:
    f_Obra(const Datos_Obra& d, const std::string& modo, QWidget* padre = nullptr);
    const Datos_Obra& Datos() const { return d_; }
    // Earthwork mode: the slopes, clearing and superelevation as accepted.
    const vlm::secciones::Parametros_Cajeo& Cajeo() const { return cajeo_; }
    bool A_Haz = false;     // closed with the create button ("Crear" / "Recalcular")
    bool A_Cubica = false;  // closed with "Cubicar"
    bool A_Modifica = false;  // "Generar MDT Modificado" as "Cubicar" found it
    bool Salir = false;     // "Cancelar", or the chainage table reported a failure

    QComboBox* cmbEje = nullptr;
    QComboBox* Combo1_0 = nullptr;  // curve kind
    QGroupBox* Frame4 = nullptr;  // the axis labels: "Rotular Eje" and their height
    QCheckBox* CheRot = nullptr;
    QLabel* LabRot = nullptr;  // "Altura Rotulac.", beside the label height box
    QLineEdit* txtHpla = nullptr;
    // "2 - Eje en alzado (Rasante)": the grade line the earthwork takes, or
    // the one a first run will make.
    QGroupBox* fraRas = nullptr;
    QLabel* labRas = nullptr;
    QComboBox* cmbRas = nullptr;
    // "3 - Secciones Tipo": the typical sections to choose from.
    QGroupBox* FraSeccTipo = nullptr;
    QComboBox* Combo1_1 = nullptr;
    // What stands behind each entry of Combo1_1: a section drawing's name or a file's full path.
    std::vector<std::string> Lista_Secciones;
    // The cross-sections' geometry and their sheets' presentation.
    QGroupBox *FraAnchos = nullptr, *Frame7 = nullptr, *Frame6 = nullptr;
    std::vector<QLineEdit*> txtGeo;  // interval, PK origin, left and right widths
    QLineEdit* txtHtra = nullptr;    // label height of the cross-section sheets
    QCheckBox* chkPerf = nullptr;
    QCheckBox* ChkTraVol = nullptr;  // "Volúmenes" on the cross-section sheets
    QCheckBox* ChkTr_Gui = nullptr;  // "Guitarra": the data band of each cross-section
    QCheckBox* chkPerslte = nullptr;  // "Aplicar Peraltes"
    // "Taludes": cut left, cut right, fill left, fill right ("H/V").
    QGroupBox* Frame2_0 = nullptr;
    std::vector<QLabel*> Label2;
    std::vector<QLineEdit*> txtTalud;
    // "5 - Opciones": the clearing depth and the superelevation
    // ("Peralte ", "Bombeo existente", "SobreAncho", transition distance).
    QGroupBox* Frame8 = nullptr;
    QLabel* labDes = nullptr;
    QLineEdit* txtDesbroc = nullptr;
    QFrame* fraPeraltes = nullptr;
    std::vector<QLabel*> Label1;
    std::vector<QLineEdit*> Text1;
    QCheckBox* ChkSobreAn = nullptr;
    // The create strip (modes "Crear" / "Recalcular") and the volume strip
    // ("Cubica", with "Generar MDT Modificado").
    QFrame *FraCrea = nullptr, *FraCub = nullptr;
    QCheckBox* Check1 = nullptr;
    // The commands, by index (2 does not exist): 0 the curve editor, 1 the
    // geometry, 3 the cross-section sheets, 4 "Añadir Sección", 5 "Cubicar",
    // 6 and 10 "Cancelar", 7 the box-cut, 8 the typical section of each
    // chainage, 9 the create button, 11 the axis properties.
    std::array<vlm::printer::IcoN*, 12> IcoN1{};

    // The grade line of the current axis, in fraRas.
    void Mira_Rasante();
    // After "Añadir Sección": the added file the list's only entry.
    void Cambia_Seccion();

protected:
    void done(int r) override;

private:
    void IcoN1_Tocado(int indice);
    void crea();
    void cambia_eje(int indice);
    void secciones_por_pk();
    void crea_opciones(QVBoxLayout* capa5);
    void lista_secciones();
    void rellena();
    void muestra();
    void rellena_opciones();
    void peraltes_activa();
    bool toma_opciones();
    Datos_Obra d_;
    vlm::secciones::Parametros_Cajeo cajeo_;
    bool cubica_ = false;
    bool secciones_proyecto_ = false;  // the list names the project's section drawings
    int eje_mostrado_ = -1;
};

// Shows the dialog on polyline pol in mode "Crear" or "Recalcular"; when it
// closes with its create button the values are stored, the work built and
// its cross-sections cut along the axis.
// False when cancelled: nothing changed.
bool Obra_Lineal_Inicia(std::int32_t pol, bool recalcular);

}  // namespace vlm::roads
