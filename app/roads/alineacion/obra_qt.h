#pragma once
// "Obra Lineal:", the dialog in which a linear work is prepared before it is
// built ("Crear" / "Recalcular"): the axis, the kind of curves at its
// vertices, the labels and the cross-section geometry. It edits a copy of the
// values (obra_datos.h); only its create button stores them.
#include <QDialog>
#include <string>
#include <vector>

#include "app/roads/alineacion/obra_datos.h"
#include "app/roads/secciones/propiedades_cajeo.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace vlm::roads {

class f_Obra : public QDialog {
    Q_OBJECT
public:
    f_Obra(const Datos_Obra& d, const std::string& modo, QWidget* padre = nullptr);
    const Datos_Obra& Datos() const { return d_; }
    // Earthwork mode: the slopes, clearing and superelevation as accepted.
    const vlm::secciones::Parametros_Cajeo& Cajeo() const { return cajeo_; }
    bool A_Haz = false;

    QComboBox* cmbEje = nullptr;
    QComboBox* Combo1_0 = nullptr;  // curve kind
    QGroupBox* Frame4 = nullptr;  // the axis labels: "Rotular Eje" and their height
    QCheckBox* CheRot = nullptr;
    QLabel* LabRot = nullptr;  // "Altura Rotulac.", beside the label height box
    QLineEdit* txtHpla = nullptr;
    // The cross-sections' geometry and their sheets' presentation.
    QGroupBox *Frame7 = nullptr, *Frame6 = nullptr;
    std::vector<QLineEdit*> txtGeo;  // interval, PK origin, left and right widths
    QLineEdit* txtHtra = nullptr;    // label height of the cross-section sheets
    QCheckBox* chkPerf = nullptr;
    QCheckBox* ChkTraVol = nullptr;  // "Volúmenes" on the cross-section sheets
    QCheckBox* ChkTr_Gui = nullptr;  // "Guitarra": the data band of each cross-section
    QPushButton* cmdPerfiles = nullptr;  // the cross-section sheets' label and grid settings
    // Earthwork mode ("Cubica"): the typical sections and the superelevation.
    QLineEdit* txtSeccion = nullptr;
    QPushButton* cmdSeccion = nullptr;
    QCheckBox* chkPeralte = nullptr;
    QCheckBox* chkModificado = nullptr;  // the modified terrain made after the earthworks
    QLabel* lblRasante = nullptr;  // the grade line the run takes, or that a first one will be made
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
    // The typical section of each chainage (its editor) and the box-cut's slopes and results.
    QPushButton *cmdPkSecciones = nullptr, *cmdCajeo = nullptr;
    QPushButton *cmdCrear = nullptr, *cmdCancelar = nullptr;

private:
    void crea();
    void cambia_eje(int indice);
    void secciones_por_pk();
    void crea_opciones(QWidget* seccion_tipo, QFormLayout* filas, QVBoxLayout* capa);
    void peraltes_activa();
    bool toma_opciones();
    Datos_Obra d_;
    vlm::secciones::Parametros_Cajeo cajeo_;
    int eje_mostrado_ = -1;
};

// Shows the dialog on polyline pol in mode "Crear" or "Recalcular"; when it
// closes with its create button the values are stored, the work built and
// its cross-sections cut along the axis.
// False when cancelled: nothing changed.
bool Obra_Lineal_Inicia(std::int32_t pol, bool recalcular);

}  // namespace vlm::roads
