#include "app/roads/alineacion/obra_qt.h"
#include "app/roads/alineacion/secciones_obra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/profiles/servicio_perfil.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "app/roads/alineacion/acuerdos_qt.h"
#include "app/roads/alineacion/obra_completa.h"
#include "app/roads/alineacion/obra_cubica.h"
#include "app/roads/rasante/longitudinal_obra.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/core/util/textos_valor.h"
#include "app/roads/secciones/propiedades_cajeo.h"
#include "app/roads/secciones/secciones_por_pk.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::roads {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

f_Obra::f_Obra(const Datos_Obra& d, const std::string& modo, QWidget* padre) : QDialog(padre), d_(d) {
    setObjectName("f_Obra");
    setWindowTitle(q(modo + " Obra Lineal"));
    auto* capa = new QVBoxLayout(this);

    auto* f1 = new QGroupBox(QString::fromUtf8("1 - Eje en planta"), this);
    f1->setObjectName("Frame1");
    auto* l1 = new QFormLayout(f1);
    cmbEje = new QComboBox(f1);
    cmbEje->setObjectName("cmbEje");
    for (std::size_t i = 0; i < d.Ejes.size(); ++i) {
        cmbEje->addItem(q(d.Ejes[i].texto));
        if (d.Ejes[i].numero == d.Numero) eje_mostrado_ = static_cast<int>(i);
    }
    if (d.Ejes.empty()) cmbEje->addItem(QString::fromUtf8("No hay creada ninguna Obra Lineal"));
    if (eje_mostrado_ >= 0) cmbEje->setCurrentIndex(eje_mostrado_);
    l1->addRow(cmbEje);
    Combo1_0 = new QComboBox(f1);
    Combo1_0->setObjectName("Combo1_0");
    for (const char* t : kTipos_Acuerdo) Combo1_0->addItem(QString::fromUtf8(t));
    Combo1_0->setCurrentIndex(d.Tipo_Acuerdo == 1 ? 0 : d.Tipo_Acuerdo == 2 ? 1 : 2);
    Combo1_0->setEnabled(!d.Curvas_Fijas);
    l1->addRow(QString::fromUtf8("Tipo"), Combo1_0);
    Frame4 = new QGroupBox(QString::fromUtf8("Presentación"), f1);
    auto* l14 = new QHBoxLayout(Frame4);
    CheRot = new QCheckBox(QString::fromUtf8("Rotular Eje"), Frame4);
    CheRot->setChecked(d.Rotular);
    txtHpla = new QLineEdit(q(S_FM0(d.Altura, 2)), Frame4);
    txtHpla->setObjectName("txtHpla");
    txtHpla->setEnabled(d.Rotular);
    LabRot = new QLabel(QString::fromUtf8("Altura Rotulac."), Frame4);
    l14->addWidget(CheRot);
    l14->addWidget(LabRot);
    l14->addWidget(txtHpla);
    l1->addRow(Frame4);
    capa->addWidget(f1);

    auto* f4 = new QGroupBox(QString::fromUtf8("2 - Perfiles Transversales"), this);
    f4->setObjectName("FraAnchos");
    auto* capa4 = new QHBoxLayout(f4);
    Frame7 = new QGroupBox(QString::fromUtf8("Geomertría"), f4);
    auto* l4 = new QFormLayout(Frame7);
    Frame6 = new QGroupBox(QString::fromUtf8("Presentación"), f4);
    auto* l6 = new QFormLayout(Frame6);
    capa4->addWidget(Frame7);
    capa4->addWidget(Frame6);
    const std::pair<const char*, double> geo[] = {
        {"Intérvalo", d.Intervalo}, {"Pk. origen", d.PK_Origen}, {"Ancho Izq.", d.Ancho_Izq}, {"Ancho Dch", d.Ancho_Drc}};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(q(S_FM0(geo[i].second, 2)), Frame7);
        e->setObjectName(QString("txtGeo_%1").arg(i));
        l4->addRow(QString::fromUtf8(geo[i].first), e);
        txtGeo.push_back(e);
    }
    chkPerf = new QCheckBox(QString::fromUtf8("Añadir en ptos singulares"), Frame7);
    chkPerf->setToolTip(QString::fromUtf8("Añade perfiles por los puntos singulares del Eje"));
    chkPerf->setChecked(d.Trasv_Singulares);
    l4->addRow(chkPerf);
    txtHtra = new QLineEdit(q(S_FM0(d.Altura_Perfiles, 2)), Frame6);
    l6->addRow(QString::fromUtf8("Altura Rotulac"), txtHtra);
    ChkTr_Gui = new QCheckBox(QString::fromUtf8("Guitarra"), Frame6);
    ChkTr_Gui->setObjectName("ChkTr_Gui");
    ChkTr_Gui->setToolTip(QString::fromUtf8("Dibuja la guitarra de datos bajo cada perfil transversal"));
    ChkTr_Gui->setChecked(d.Secc_Guitarra);
    ChkTraVol = new QCheckBox(QString::fromUtf8("Volúmenes"), Frame6);
    ChkTraVol->setObjectName("ChkTraVol");
    ChkTraVol->setToolTip(QString::fromUtf8("Escribe las áreas y los volúmenes acumulados en cada perfil"));
    ChkTraVol->setChecked(d.Secc_Volumenes);
    l6->addRow(ChkTr_Gui);
    l6->addRow(ChkTraVol);
    cmdPerfiles = new QPushButton(QString::fromUtf8("Perfiles..."), Frame6);
    cmdPerfiles->setObjectName("cmdPerfiles");
    cmdPerfiles->setToolTip(QString::fromUtf8("Rotulación, cuadrícula y colores de los perfiles transversales"));
    l6->addRow(cmdPerfiles);
    capa->addWidget(f4);
    connect(cmdPerfiles, &QPushButton::clicked, this, [] {
        bool salir = false;
        vlm::perfiles::Perfil_Servicio().Prop_Transver_Rápidos(vlm::perfiles::Perfil_Rapido_Datos(), salir, true);
    });

    if (modo == "Cubica") {
        auto* f5 = new QGroupBox(QString::fromUtf8("3 - Secciones Tipo"), this);
        f5->setObjectName("FraSeccTipo");
        auto* l5 = new QFormLayout(f5);
        txtSeccion = new QLineEdit(q(d.Seccion_Tipo_Fichero), f5);
        txtSeccion->setObjectName("txtSeccion");
        cmdSeccion = new QPushButton(QString::fromUtf8("Sección Tipo..."), f5);
        cmdSeccion->setObjectName("cmdSeccion");
        cmdSeccion->setToolTip(QString::fromUtf8("Elige la Sección Tipo de la galería"));
        auto* fila = new QHBoxLayout;
        fila->addWidget(txtSeccion);
        fila->addWidget(cmdSeccion);
        l5->addRow(QString::fromUtf8("Secciones Tipo"), fila);
        std::int32_t ras = 0;
        double longitud = 0;
        bool kv = false;
        const bool lon = Clo_Busca_Rasante(ras, longitud, kv) != 0;
        lblRasante = new QLabel(f5);
        lblRasante->setObjectName("lblRasante");
        lblRasante->setText(QString::fromUtf8(
            ras != 0 ? ("Rasante de " + S_FM0(longitud, 2) + " m" + (kv ? " con acuerdos (Kv)" : "")).c_str()
            : lon    ? "Sin rasante: se creará una primera"
                     : "Sin perfil longitudinal"));
        l5->addRow(QString::fromUtf8("Rasante"), lblRasante);
        cmdPkSecciones = new QPushButton(QString::fromUtf8("PK Secc. Tipo"), f5);
        cmdPkSecciones->setObjectName("cmdPkSecciones");
        cmdPkSecciones->setToolTip(QString::fromUtf8("La Sección Tipo de cada tramo del eje"));
        cmdCajeo = new QPushButton(QString::fromUtf8("Propiedades Cajeo"), f5);
        cmdCajeo->setObjectName("cmdCajeo");
        auto* botones5 = new QHBoxLayout;
        botones5->addWidget(cmdPkSecciones);
        botones5->addWidget(cmdCajeo);
        l5->addRow(botones5);
        chkModificado = new QCheckBox(QString::fromUtf8("Generar MDT Modificado"), f5);
        chkModificado->setObjectName("chkModificado");
        chkModificado->setToolTip(QString::fromUtf8("Crea el dibujo del terreno modificado por la obra"));
        chkModificado->setChecked(d.Terreno_Modificado);
        l5->addRow(chkModificado);
        capa->addWidget(f5);
        crea_opciones(f5, l5, capa);
        connect(cmdPkSecciones, &QPushButton::clicked, this, [this] { secciones_por_pk(); });
        connect(cmdCajeo, &QPushButton::clicked, this, [] { vlm::secciones::Sec_Tipo_Obra_Lineal(); });
        // The gallery replaces the project's typical sections at once, as its pick says.
        connect(cmdSeccion, &QPushButton::clicked, this, [this] {
            if (Clo_Elige_Una_Secc()) txtSeccion->setText(q(Modo_Obra().Seccion_Tipo_Fichero));
        });
    }

    auto* botones = new QHBoxLayout;
    cmdCrear = new QPushButton(q(modo), this);
    cmdCrear->setObjectName("cmdCrear");
    cmdCancelar = new QPushButton(QString::fromUtf8("Cancelar"), this);
    cmdCancelar->setObjectName("cmdCancelar");
    botones->addWidget(cmdCrear);
    botones->addWidget(cmdCancelar);
    capa->addLayout(botones);

    connect(CheRot, &QCheckBox::toggled, txtHpla, &QWidget::setEnabled);
    connect(cmdCrear, &QPushButton::clicked, this, [this] { crea(); });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmbEje, &QComboBox::activated, this, [this](int i) { cambia_eje(i); });
    VLM_NOMBRA_CONTROLES("f_Obra", cmbEje, LabRot, txtHpla, txtGeo, chkPerf, ChkTraVol, cmdPerfiles, txtSeccion,
                         cmdSeccion, chkPeralte, chkModificado, cmdPkSecciones, cmdCajeo, cmdCrear, cmdCancelar,
                         Frame2_0, Label2, txtTalud, Frame8, labDes, txtDesbroc, fraPeraltes, Label1, Text1,
                         ChkSobreAn, Frame4, Frame6, Frame7, txtHtra);
    vlm::ui::Nombra(chkModificado, "Check1");
    vlm::ui::Nombra(chkPeralte, "chkPerslte");
}

// The slopes under the typical section, and the clearing depth and the
// superelevation in "5 - Opciones", as the project stores them.
void f_Obra::crea_opciones(QWidget* f5, QFormLayout* l5, QVBoxLayout* capa) {
    cajeo_ = vlm::secciones::Parametros_Cajeo_Lee();
    Frame2_0 = new QGroupBox(QString::fromUtf8("Taludes"), f5);
    auto* g2 = new QGridLayout(Frame2_0);
    const std::pair<const char*, const std::string*> taludes[] = {{"Desmonte Izq", &cajeo_.Desmonte_Iz},
                                                                  {"Desmonte Dch", &cajeo_.Desmonte_Dc},
                                                                  {"Terraplén Izq", &cajeo_.Terraplen_Iz},
                                                                  {"Terraplén Dch", &cajeo_.Terraplen_Dc}};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(taludes[i].first), Frame2_0);
        auto* e = new QLineEdit(q(*taludes[i].second), Frame2_0);
        g2->addWidget(l, i / 2, (i % 2) * 2);
        g2->addWidget(e, i / 2, (i % 2) * 2 + 1);
        Label2.push_back(l);
        txtTalud.push_back(e);
        // A slope its check rejects (after its own message) becomes "1/2".
        connect(e, &QLineEdit::editingFinished, this, [e] {
            double H = 0, V = 0;
            if (HV(e->text().toStdString(), 1, H, V) == -1) e->setText("1/2");
        });
    }
    l5->addRow(Frame2_0);

    Frame8 = new QGroupBox(QString::fromUtf8("5 - Opciones"), this);
    auto* l8 = new QFormLayout(Frame8);
    txtDesbroc = new QLineEdit(q(S_FM0(cajeo_.Desbroce, 2)), Frame8);
    l8->addRow(QString::fromUtf8("Altura Desbroce"), txtDesbroc);
    // The clearing depth is taken at every change; outside 0 to 2 m it is none.
    connect(txtDesbroc, &QLineEdit::textChanged, this, [this](const QString& t) {
        const double v = S_Val(t.toStdString());
        if (v < 0 || v > 2) txtDesbroc->setText("0.00");
    });
    fraPeraltes = new QFrame(Frame8);
    fraPeraltes->setFrameShape(QFrame::NoFrame);
    auto* gp = new QGridLayout(fraPeraltes);
    gp->setContentsMargins(0, 0, 0, 0);
    chkPeralte = new QCheckBox(QString::fromUtf8("Aplicar Peraltes"), fraPeraltes);
    chkPeralte->setChecked(d_.Aplicar_Peraltes);
    gp->addWidget(chkPeralte, 0, 0, 1, 4);
    // Shown in the design's order: superelevation, widening, crown, transition.
    const std::pair<const char*, double> peraltes[] = {{"Peralte ", cajeo_.Peralte},
                                                       {"Bombeo existente", cajeo_.Bombeo},
                                                       {"SobreAncho", cajeo_.Sobreancho},
                                                       {"Distancia de transición (si no hay Clotoide)", cajeo_.Transicion}};
    Label1.resize(4);
    Text1.resize(4);
    const int fila[] = {1, 2, 1, 3}, columna[] = {0, 2, 2, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(peraltes[i].first), fraPeraltes);
        Text1[i] = new QLineEdit(q(S_FM0(peraltes[i].second, 2)), fraPeraltes);
        gp->addWidget(Label1[i], fila[i], columna[i], 1, i == 3 ? 3 : 1);
        gp->addWidget(Text1[i], fila[i], i == 3 ? 3 : columna[i] + 1);
    }
    connect(Text1[0], &QLineEdit::editingFinished, this, [this] {
        const double v = std::abs(S_Val(Text1[0]->text().toStdString()));
        Text1[0]->setText(q(S_FM0(v > 20 ? 20 : v, 2)));
    });
    ChkSobreAn = new QCheckBox(QString::fromUtf8("SobreAncho ambos lados"), fraPeraltes);
    ChkSobreAn->setChecked(cajeo_.Sobreancho_Dbl == 1);
    gp->addWidget(ChkSobreAn, 2, 0, 1, 2);
    l8->addRow(fraPeraltes);
    capa->addWidget(Frame8);
    connect(chkPeralte, &QCheckBox::toggled, this, [this] { peraltes_activa(); });
    peraltes_activa();
    // Beside the cross-section group, as the design has it; its caption is never shown.
    labDes = new QLabel(QString::fromUtf8("Desbroce"), this);
    labDes->hide();
}

// The superelevation's values are open exactly while it applies.
void f_Obra::peraltes_activa() {
    const bool si = chkPeralte->isChecked();
    for (std::size_t i = 0; i < 4; ++i) {
        Label1[i]->setEnabled(si);
        Text1[i]->setEnabled(si);
    }
    ChkSobreAn->setEnabled(si);
}

// The options as typed; false, with the slope's own message and its box
// reset, when a slope does not read as "H/V".
bool f_Obra::toma_opciones() {
    if (!txtDesbroc) return true;
    vlm::secciones::Parametros_Cajeo c = cajeo_;
    std::string* taludes[] = {&c.Desmonte_Iz, &c.Desmonte_Dc, &c.Terraplen_Iz, &c.Terraplen_Dc};
    for (std::size_t i = 0; i < 4; ++i) {
        double H = 0, V = 0;
        const std::string t = Trim(txtTalud[i]->text().toStdString());
        if (HV(t, 1, H, V) == -1) {
            txtTalud[i]->setText("1/2");
            return false;
        }
        *taludes[i] = t;
    }
    // A box left as it was shown keeps the stored value, not its 2 decimals.
    auto toma = [](const QLineEdit* e, double antes) {
        const std::string t = e->text().toStdString();
        return t == S_FM0(antes, 2) ? antes : std::abs(S_Val(t));
    };
    c.Desbroce = toma(txtDesbroc, cajeo_.Desbroce);
    c.Aplicar_Peralte = chkPeralte->isChecked() ? 1 : 0;
    // The superelevation the program computes with is at most 15 %.
    c.Peralte = std::min(toma(Text1[0], cajeo_.Peralte), 15.0);
    c.Bombeo = toma(Text1[1], cajeo_.Bombeo);
    c.Sobreancho = toma(Text1[2], cajeo_.Sobreancho);
    c.Transicion = toma(Text1[3], cajeo_.Transicion);
    c.Sobreancho_Dbl = ChkSobreAn->isChecked() ? 1 : 0;
    cajeo_ = c;
    return true;
}

void f_Obra::cambia_eje(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= d_.Ejes.size() || i == eje_mostrado_) return;
    const auto& e = d_.Ejes[static_cast<std::size_t>(i)];
    if (e.numero == d_.Numero) return;
    const int r = vlm::platform::dialogos().MsgBox("Quieres cambiar al " + e.texto,
                                                   vlm::platform::msg::Information | vlm::platform::msg::YesNoCancel,
                                                   "Eje activo");
    if (r != vlm::platform::resp::Yes) {
        if (eje_mostrado_ >= 0) cmbEje->setCurrentIndex(eje_mostrado_);
        return;
    }
    d_.Numero = e.numero;
    d_.pol = e.pol;
    eje_mostrado_ = i;
}

void f_Obra::secciones_por_pk() {
    // The chainages are those of the origin and the switch as typed; the
    // work's own values come back when the window is left without building.
    auto& P = Obra_Actual().P;
    const double origen = P.PK_Origen;
    const std::int32_t singulares = P.Trasv_Singulares;
    P.PK_Origen = S_Val(txtGeo[1]->text().toStdString());
    P.Trasv_Singulares = chkPerf->isChecked() ? 1 : 0;
    std::int16_t salir = 0;
    vlm::secciones::Secion_Tipo_por_Pk(salir, 0, 0);
    P.PK_Origen = origen;
    P.Trasv_Singulares = singulares;
}

void f_Obra::crea() {
    Datos_Obra d = d_;
    const int k = Combo1_0->currentIndex();
    d.Tipo_Acuerdo = k == 0 ? 1 : k == 1 ? 2 : 0;
    d.Rotular = CheRot->isChecked();
    double* campos[] = {&d.Intervalo, &d.PK_Origen, &d.Ancho_Izq, &d.Ancho_Drc};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto v = Acuerdos_Valor(txtGeo[i]->text().toStdString());
        if (!v || *v == -1) {
            vlm::platform::dialogos().MsgBox("Valor mal escrito: " + txtGeo[i]->text().toStdString(),
                                             vlm::platform::msg::Information, "Obra Lineal:");
            return;
        }
        *campos[i] = *v;
    }
    if (const auto h = Acuerdos_Valor(txtHpla->text().toStdString()); h && *h != -1) d.Altura = *h;
    if (const auto h = Acuerdos_Valor(txtHtra->text().toStdString()); h && *h != -1) d.Altura_Perfiles = *h;
    d.Trasv_Singulares = chkPerf->isChecked();
    d.Secc_Guitarra = ChkTr_Gui->isChecked();
    d.Secc_Volumenes = ChkTraVol->isChecked();
    if (txtSeccion) {
        const std::string escrita = Trim(txtSeccion->text().toStdString());
        d.Seccion_Tipo_Fichero = Seccion_Tipo_Ruta(escrita);
        // Without typical sections the earthworks cannot run: the window
        // stays for the user to name one that exists.
        std::error_code ec;
        if (Clo_Secc_Hay() == 0 && !std::filesystem::is_regular_file(d.Seccion_Tipo_Fichero, ec)) {
            vlm::platform::dialogos().MsgBox(
                (escrita.empty() ? std::string("No hay Secciones Tipo.")
                                 : "No encuentro la Sección Tipo \"" + escrita + "\".") +
                    "\r\nEscribe el nombre de un fichero de la carpeta \"Secciones Tipo\" del programa "
                    "(por ejemplo \"Secciones Tipo/Camino rural.vel\") o elígela con \"Sección Tipo...\".",
                vlm::platform::msg::Information, "Obra Lineal:");
            return;
        }
    }
    if (!toma_opciones()) return;
    if (chkPeralte) d.Aplicar_Peraltes = chkPeralte->isChecked();
    if (chkModificado) d.Terreno_Modificado = chkModificado->isChecked();
    if (const auto error = Obra_Datos_Valida(d); !error.empty()) {
        vlm::platform::dialogos().MsgBox(error, vlm::platform::msg::Information, "Obra Lineal:");
        return;
    }
    d_ = d;
    A_Haz = true;
    accept();
}

bool Obra_Lineal_Inicia(std::int32_t pol, bool recalcular) {
    f_Obra f(Obra_Datos_Carga(pol), recalcular ? "Recalcular" : "Crear");
    f.exec();
    if (!f.A_Haz) return false;
    const Datos_Obra& d = f.Datos();
    Obra_Datos_Guarda(d);
    Modo_Obra().Cubica = false;
    return Clo_CREAR(d.pol);
}

}  // namespace vlm::roads
