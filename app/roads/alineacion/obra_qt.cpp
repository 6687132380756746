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
#include <QPalette>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/core/model/arbol.h"
#include "app/core/model/dibujos.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/profiles/servicio_perfil.h"
#include "app/roads/alineacion/acuerdos_qt.h"
#include "app/roads/alineacion/obra_completa.h"
#include "app/roads/alineacion/obra_cubica.h"
#include "app/roads/alineacion/ordenes_obra.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/alineacion/polilinea_eje.h"
#include "app/roads/alineacion/propiedades_eje.h"
#include "app/roads/rasante/longitudinal_obra.h"
#include "app/roads/secciones/propiedades_cajeo.h"
#include "app/roads/secciones/secciones_por_pk.h"
#include "common/errores.h"
#include "common/numero_escrito.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Perf/c_perfil1.h"
#include "libs/Vlm4_Printer/icon_boton.h"
#include "libs/Vlm4_Sis/cajas_numero.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace vlm::roads {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

// The icon buttons: index, style (20 large picture, 21 small), the command
// whose picture it shows, caption.
struct Boton_Obra {
    int indice, estilo;
    const char *icono, *caption;
};
constexpr Boton_Obra kBotones[] = {
    {0, 21, "5104", "Editar acuerdos"},    {1, 21, "5112", "Propiedades Geometría"},
    {3, 21, "4205", "Propiedades Perfiles"}, {9, 20, "5106", "Crear"},
    {10, 20, "1031", "Cancelar"},          {4, 21, "5114", "Añadir Sección"},
    {7, 21, "4206", "Propiedades Cajeo"},  {8, 21, "4212", "PK Secc. Tipo"},
    {5, 20, "5113", "Cubicar"},            {6, 20, "1031", "Cancelar"},
    {11, 21, "5111", "Propiedades Eje"}};

// A strip without caption in its own colour.
QFrame* franja(QWidget* padre, const char* nombre, const char* color) {
    auto* f = new QFrame(padre);
    f->setObjectName(nombre);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, QColor(color));
    f->setPalette(p);
    return f;
}

// The cross-sections of axis n in the store.
int perfiles_del_eje(std::int32_t n) {
    int k = 0;
    for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(j)];
        if (d.CLASE == "PERFIL" && d.Cb.CLASE == n) ++k;
    }
    return k;
}
}  // namespace

f_Obra::f_Obra(const Datos_Obra& d, const std::string& modo, QWidget* padre)
    : QDialog(padre), d_(d), cubica_(modo == "Cubica") {
    setObjectName("f_Obra");
    setWindowTitle(q(cubica_ ? std::string("Cubicar Obra Lineal") : modo + " Obra Lineal"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(6, 4, 6, 4);
    for (const Boton_Obra& b : kBotones) {
        auto* i = new vlm::printer::IcoN(static_cast<std::int16_t>(b.indice), this);
        i->Prop(b.estilo, b.icono, b.caption, false);
        if (b.estilo == 20) {
            i->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            i->setIconSize(QSize(32, 32));
        } else {
            i->setIconSize(QSize(20, 20));
        }
        IcoN1[static_cast<std::size_t>(b.indice)] = i;
        connect(i, &vlm::printer::IcoN::Tocado, this, [this](std::int16_t k) { IcoN1_Tocado(k); });
    }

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
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(Combo1_0, 1);
    tipo->addWidget(IcoN1[0]);
    l1->addRow(QString::fromUtf8("Tipo"), tipo);
    // The curve editor's caption follows the kind; no curves, no editor.
    auto tipo_elegido = [this](int k) {
        IcoN1[0]->setVisible(k != 2);
        IcoN1[0]->setText(QString::fromUtf8(k == 0 ? "Clotoides" : "Circulares"));
    };
    tipo_elegido(Combo1_0->currentIndex());
    IcoN1[0]->setText(QString::fromUtf8(Combo1_0->currentIndex() == 0 ? "Editar Clotoides" : "Editar Radios"));
    connect(Combo1_0, &QComboBox::currentIndexChanged, this, tipo_elegido);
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
    IcoN1[11]->setParent(Frame4);
    l14->addWidget(IcoN1[11]);
    l1->addRow(Frame4);
    capa->addWidget(f1);

    fraRas = new QGroupBox(QString::fromUtf8("2 - Eje en alzado (Rasante)"), this);
    fraRas->setObjectName("fraRas");
    auto* lr = new QHBoxLayout(fraRas);
    labRas = new QLabel(QString::fromUtf8("Existente"), fraRas);
    cmbRas = new QComboBox(fraRas);
    lr->addWidget(labRas);
    lr->addWidget(cmbRas, 1);
    capa->addWidget(fraRas);

    FraSeccTipo = new QGroupBox(QString::fromUtf8("3 - Secciones Tipo"), this);
    FraSeccTipo->setObjectName("FraSeccTipo");
    auto* l5 = new QVBoxLayout(FraSeccTipo);
    Combo1_1 = new QComboBox(FraSeccTipo);
    Combo1_1->setObjectName("Combo1_1");
    // A file outside the list may be typed: its name as the guide writes it.
    Combo1_1->setEditable(true);
    Combo1_1->setInsertPolicy(QComboBox::NoInsert);
    auto* fila = new QHBoxLayout;
    fila->addWidget(Combo1_1, 1);
    IcoN1[4]->setParent(FraSeccTipo);
    IcoN1[8]->setParent(FraSeccTipo);
    fila->addWidget(IcoN1[4]);
    fila->addWidget(IcoN1[8]);
    l5->addLayout(fila);
    capa->addWidget(FraSeccTipo);
    // The entry chosen, by the user or by the filling, is the typical section in use.
    connect(Combo1_1, &QComboBox::currentIndexChanged, this, [this](int k) {
        if (k < 0 || static_cast<std::size_t>(k) >= Lista_Secciones.size() || secciones_proyecto_) return;
        d_.Seccion_Tipo_Fichero = Lista_Secciones[static_cast<std::size_t>(k)];
    });

    FraAnchos = new QGroupBox(this);
    FraAnchos->setObjectName("FraAnchos");
    auto* capa4 = new QHBoxLayout(FraAnchos);
    Frame7 = new QGroupBox(QString::fromUtf8("Geomertría"), FraAnchos);
    auto* l4 = new QGridLayout(Frame7);
    Frame6 = new QGroupBox(QString::fromUtf8("Presentación"), FraAnchos);
    auto* l6 = new QFormLayout(Frame6);
    capa4->addWidget(Frame7);
    capa4->addWidget(Frame6);
    const char* geo[] = {"Intérvalo", "Pk. origen", "Ancho Izq.", "Ancho Dch"};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(Frame7);
        e->setObjectName(QString("txtGeo_%1").arg(i));
        e->setMaximumWidth(70);
        // Two a row: interval and origin, then the widths.
        const int f = static_cast<int>(i / 2), c = static_cast<int>(i % 2) * 2;
        l4->addWidget(new QLabel(QString::fromUtf8(geo[i]), Frame7), f, c);
        l4->addWidget(e, f, c + 1);
        txtGeo.push_back(e);
    }
    chkPerf = new QCheckBox(QString::fromUtf8("Añadir en ptos singulares"), Frame7);
    chkPerf->setToolTip(QString::fromUtf8("Añade perfiles por los puntos singulares del Eje"));
    IcoN1[1]->setParent(Frame7);
    auto* fila7 = new QHBoxLayout;
    fila7->addWidget(chkPerf);
    fila7->addWidget(IcoN1[1]);
    l4->addLayout(fila7, 2, 0, 1, 4);
    txtHtra = new QLineEdit(Frame6);
    l6->addRow(QString::fromUtf8("Altura Rotulac"), txtHtra);
    ChkTr_Gui = new QCheckBox(QString::fromUtf8("Guitarra"), Frame6);
    ChkTr_Gui->setObjectName("ChkTr_Gui");
    ChkTr_Gui->setToolTip(QString::fromUtf8("Dibuja la guitarra de datos bajo cada perfil transversal"));
    ChkTr_Gui->setChecked(d.Secc_Guitarra);
    ChkTraVol = new QCheckBox(QString::fromUtf8("Volúmenes"), Frame6);
    ChkTraVol->setObjectName("ChkTraVol");
    ChkTraVol->setToolTip(QString::fromUtf8("Escribe las áreas y los volúmenes acumulados en cada perfil"));
    ChkTraVol->setChecked(d.Secc_Volumenes);
    auto* fila6 = new QHBoxLayout;
    fila6->addWidget(ChkTr_Gui);
    fila6->addWidget(ChkTraVol);
    l6->addRow(fila6);
    IcoN1[3]->setParent(Frame6);
    IcoN1[7]->setParent(Frame6);
    IcoN1[3]->setToolTip(QString::fromUtf8("Rotulación, cuadrícula y colores de los perfiles transversales"));
    auto* botones6 = new QHBoxLayout;
    botones6->addWidget(IcoN1[3]);
    botones6->addWidget(IcoN1[7]);
    l6->addRow(botones6);
    capa->addWidget(FraAnchos);
    muestra();

    // The create strip stands right under the cross-section group.
    FraCrea = franja(this, "FraCrea", "#ffffc0");
    auto* lc = new QHBoxLayout(FraCrea);
    lc->addStretch(1);
    IcoN1[10]->setParent(FraCrea);
    IcoN1[9]->setParent(FraCrea);
    IcoN1[9]->setText(q(modo));
    lc->addWidget(IcoN1[10]);
    lc->addWidget(IcoN1[9]);
    capa->addWidget(FraCrea);

    crea_opciones(capa);

    FraCub = franja(this, "FraCub", "#c0ffff");
    auto* lv = new QHBoxLayout(FraCub);
    Check1 = new QCheckBox(QString::fromUtf8("Generar MDT Modificado"), FraCub);
    Check1->setObjectName("Check1");
    Check1->setToolTip(QString::fromUtf8("Crea el dibujo del terreno modificado por la obra"));
    Check1->setChecked(d.Terreno_Modificado);
    lv->addWidget(Check1);
    lv->addStretch(1);
    IcoN1[6]->setParent(FraCub);
    IcoN1[5]->setParent(FraCub);
    lv->addWidget(IcoN1[6]);
    lv->addWidget(IcoN1[5]);
    capa->addWidget(FraCub);

    // The mode is the layout: the create strip under the cross-sections, or
    // every group and the volume strip.
    const std::string n = std::to_string(perfiles_del_eje(d.Numero));
    FraAnchos->setTitle(q((cubica_ ? "4" : "2") + std::string(" - Perfiles Transversales (") + n + ")"));
    // The sheets' two switches stay in both modes: the sections a "Crear"
    // cuts are drawn by them too.
    for (QWidget* w : std::initializer_list<QWidget*>{fraRas, FraSeccTipo, Frame8, FraCub, IcoN1[7]})
        w->setVisible(cubica_);
    FraCrea->setVisible(!cubica_);
    IcoN1[3]->setVisible(!cubica_);
    if (cubica_) {
        Mira_Rasante();
        lista_secciones();
    }

    // Every group close packed: in its earthwork mode the window fits a 1024 x 700 screen,
    // a window manager's title bar included.
    for (QLayout* l : findChildren<QLayout*>()) {
        l->setSpacing(2);
        if (l != capa && l->parent() && l->parent()->isWidgetType()) l->setContentsMargins(6, 1, 6, 1);
    }
    connect(CheRot, &QCheckBox::toggled, txtHpla, &QWidget::setEnabled);
    connect(cmbEje, &QComboBox::activated, this, [this](int i) { cambia_eje(i); });
    VLM_NOMBRA_CONTROLES("f_Obra", cmbEje, LabRot, txtHpla, txtGeo, chkPerf, ChkTraVol, fraRas, labRas, cmbRas,
                         FraSeccTipo, chkPerslte, Check1, Frame2_0, Label2, txtTalud, Frame8, labDes, txtDesbroc,
                         fraPeraltes, Label1, Text1, ChkSobreAn, Frame4, Frame6, Frame7, txtHtra, FraAnchos, FraCrea,
                         FraCub, IcoN1);
    vlm::ui::Nombra(Combo1_1, "Combo1(1)");
    vlm::ui::Nombra(Combo1_0, "Combo1(0)");
    // Where the window was left (twips); a place above the screen's top is 500.
    vlm::platform::VentanaQt v(*this);
    const double arriba = S_Val(R_Lee_un_dato_en_Win("Velmora", "Obra Lineal", "Rur", 1000));
    v.SetTop(arriba < 0 ? 500 : arriba);
    v.SetLeft(S_Val(R_Lee_un_dato_en_Win("Velmora", "Obra Lineal", "Left", 1000)));
}

// Whichever way the window closes (its buttons, Esc, the close box), its place is kept.
void f_Obra::done(int r) {
    vlm::platform::VentanaQt v(*this);
    R_Grabar_un_dato_en_Win("Velmora", "Obra Lineal", "Rur", static_cast<long long>(std::lround(v.Top())));
    R_Grabar_un_dato_en_Win("Velmora", "Obra Lineal", "Left", static_cast<long long>(std::lround(v.Left())));
    QDialog::done(r);
}

// The icon buttons act by their index alone; the window stays open but for
// its create, volume and cancel buttons.
void f_Obra::IcoN1_Tocado(int k) {
    vlm::Atrapa("IcoN1_Tocado - Error nº ", [&] {
        switch (k) {
            case 0: {
                // The curves of the axis in the vertex table; the window is not refilled.
                const int t = Combo1_0->currentIndex();
                if (t == 2 || d_.pol <= 0) return;
                // The curves are the editor's to change; which work the
                // polyline belongs to is the create button's.
                std::int32_t pol = d_.pol;
                auto& c = Dibujo_Actual.Cn;
                if (pol > c.NoPoli || pol > c.Cn.UBound() || c.Cn[static_cast<std::size_t>(pol)].Ver.UBound() < 0)
                    return;
                const std::int32_t tipo = c.Cn[static_cast<std::size_t>(pol)].Ver[0];
                const std::int32_t numero = Obra_Actual().Numero;
                Clotoide_Acuerdos(pol, false, false, Editor_Clotoides_Tabla);
                c.Cn[static_cast<std::size_t>(d_.pol)].Ver[0] = tipo;
                if (Obra_Actual().Numero != numero) Obra_Numero_Pon(numero);
                return;
            }
            case 1:
                if (Clo_Geomeria_Eje(false)) rellena();
                return;
            case 3: {
                bool salir = false;
                vlm::perfiles::Perfil_Servicio().Prop_Transver_Rápidos(vlm::perfiles::Perfil_Rapido_Datos(), salir,
                                                                        true);
                return;
            }
            case 4:
                if (Clo_Elige_Una_Secc()) {
                    Arbol_de_Trabajo();
                    Cambia_Seccion();
                    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
                }
                return;
            case 5:
            case 9: crea(); return;
            case 6:
            case 10:
                Salir = true;
                reject();
                return;
            case 7:
                vlm::secciones::Sec_Tipo_Obra_Lineal();
                rellena_opciones();
                return;
            case 8: secciones_por_pk(); return;
            case 11:
                if (Clo_Propiedades_Eje(false, false)) rellena();
                return;
            default: return;
        }
    }, vlm::informe_errores);
}

// The values of the work, as its property dialogs left them, in the
// geometry and label boxes.
void f_Obra::rellena() {
    const Datos_Obra a = Obra_Datos_Carga(d_.pol);
    d_.Intervalo = a.Intervalo;
    d_.PK_Origen = a.PK_Origen;
    d_.Ancho_Izq = a.Ancho_Izq;
    d_.Ancho_Drc = a.Ancho_Drc;
    d_.Altura = a.Altura;
    d_.Rotular = a.Rotular;
    d_.Trasv_Singulares = a.Trasv_Singulares;
    d_.Altura_Perfiles = a.Altura_Perfiles;
    muestra();
}

void f_Obra::muestra() {
    const double geo[] = {d_.Intervalo, d_.PK_Origen, d_.Ancho_Izq, d_.Ancho_Drc};
    for (std::size_t i = 0; i < 4; ++i) txtGeo[i]->setText(q(S_FM0(geo[i], 2)));
    chkPerf->setChecked(d_.Trasv_Singulares);
    txtHtra->setText(q(S_FM0(d_.Altura_Perfiles, 2)));
    txtHpla->setText(q(S_FM0(d_.Altura, 2)));
}

// The grade line of the current axis: the one there is, or how a first one is made.
void f_Obra::Mira_Rasante() {
    vlm::Atrapa("Propiedades_Rasante - Error nº ", [&] {
        cmbRas->clear();
        std::int32_t ras = 0;
        double longitud = 0;
        bool kv = false;
        Clo_Busca_Rasante(ras, longitud, kv);
        if (ras <= 0) {
            labRas->setText(QString::fromUtf8("Provisional "));
            for (const char* t : {" con Alineaciones Rectas", " con Acuerdos Parabólicos (no disponible) ",
                                  " toda en Desmonte  (no disponible)", " toda en Terraplen (no disponible)"})
                cmbRas->addItem(QString::fromUtf8("Crear") + QString::fromUtf8(t));
        } else {
            labRas->setText(QString::fromUtf8("Existente"));
            cmbRas->addItem(q("Eje " + std::to_string(Obra_Actual().Numero) +
                              (kv ? " con Acuerdos Parabólicos - " : " Alineaciones - ") + " Longitud =" +
                              S_FM0(longitud, 3) + "m"));
        }
        cmbRas->setCurrentIndex(0);
    }, vlm::informe_errores);
}

// The project's typical sections (the drawings whose grade line has more
// than 3 vertices), else the gallery's files, numbered; the one chosen
// before stays chosen, else the project's first, or the gallery's fourth.
void f_Obra::lista_secciones() {
    Combo1_1->blockSignals(true);
    Combo1_1->clear();
    Lista_Secciones = Secciones_Tipo_Proyecto();
    const bool proyecto = !Lista_Secciones.empty();
    secciones_proyecto_ = proyecto;
    if (proyecto) {
        for (const auto& n : Lista_Secciones) Combo1_1->addItem(q(n));
        FraSeccTipo->setTitle(q("3 - Secciones Tipo (" + std::to_string(Lista_Secciones.size()) + ")"));
    } else {
        Lista_Secciones = Secciones_Tipo_Galeria();
        for (std::size_t k = 0; k < Lista_Secciones.size(); ++k)
            Combo1_1->addItem(q(std::to_string(k + 1) + " - " + Nombre_Fichero_de_Ruta(Lista_Secciones[k])));
        FraSeccTipo->setTitle(QString::fromUtf8("3 - Secciones Tipo"));
    }
    Combo1_1->blockSignals(false);
    const std::string antes = d_.Seccion_Tipo_Fichero;
    std::error_code ec;
    std::size_t k = proyecto ? 0 : std::min<std::size_t>(3, Lista_Secciones.size());
    for (std::size_t j = 0; !proyecto && !antes.empty() && j < Lista_Secciones.size(); ++j)
        if (std::filesystem::equivalent(Lista_Secciones[j], antes, ec)) k = j;
    if (k < Lista_Secciones.size()) {
        Combo1_1->setCurrentIndex(static_cast<int>(k));
    } else if (!Lista_Secciones.empty() && antes.empty()) {
        Combo1_1->setCurrentIndex(static_cast<int>(Lista_Secciones.size()) - 1);
    } else {
        // A file chosen before from outside the gallery stays as it was typed.
        Combo1_1->setCurrentIndex(-1);
        Combo1_1->setEditText(q(antes));
    }
}

void f_Obra::Cambia_Seccion() {
    const std::string nombre = Modo_Obra().Seccion_Tipo_Nombre;
    if (nombre.empty()) return;
    // The added file stands for the project's sections it brought in.
    Combo1_1->blockSignals(true);
    Combo1_1->clear();
    Lista_Secciones = {Modo_Obra().Seccion_Tipo_Fichero};
    secciones_proyecto_ = false;
    Combo1_1->addItem(q(nombre));
    Combo1_1->blockSignals(false);
    Combo1_1->setCurrentIndex(-1);
    Combo1_1->setCurrentIndex(0);
}

// The slopes under the typical section, and the clearing depth and the
// superelevation in "5 - Opciones", as the project stores them.
void f_Obra::crea_opciones(QVBoxLayout* capa) {
    Frame2_0 = new QGroupBox(QString::fromUtf8("Taludes"), FraSeccTipo);
    auto* g2 = new QGridLayout(Frame2_0);
    const char* taludes[] = {"Desmonte Izq", "Desmonte Dch", "Terraplén Izq", "Terraplén Dch"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(taludes[i]), Frame2_0);
        auto* e = new QLineEdit(Frame2_0);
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
    static_cast<QVBoxLayout*>(FraSeccTipo->layout())->addWidget(Frame2_0);

    Frame8 = new QGroupBox(QString::fromUtf8("5 - Opciones"), this);
    auto* l8 = new QVBoxLayout(Frame8);
    txtDesbroc = new QLineEdit(Frame8);
    txtDesbroc->setMaximumWidth(70);

    // The clearing depth is taken at every change; outside 0 to 2 m it is
    // none. Only a number read whole is judged: "2.5x" half typed is left to
    // the check at "Aceptar", which names it.
    connect(txtDesbroc, &QLineEdit::textChanged, this, [this](const QString& t) {
        const auto v = vlm::Numero_Escrito(t.toStdString());
        if (v && (*v < 0 || *v > 2)) txtDesbroc->setText("0.00");
    });
    fraPeraltes = new QFrame(Frame8);
    fraPeraltes->setFrameShape(QFrame::NoFrame);
    auto* gp = new QGridLayout(fraPeraltes);
    gp->setContentsMargins(0, 0, 0, 0);
    chkPerslte = new QCheckBox(QString::fromUtf8("Aplicar Peraltes"), fraPeraltes);
    chkPerslte->setChecked(d_.Aplicar_Peraltes);
    gp->addWidget(chkPerslte, 0, 0, 1, 2);
    // The clearing depth on the switch's row, to keep the group low.
    gp->addWidget(new QLabel(QString::fromUtf8("Altura Desbroce"), Frame8), 0, 2);
    gp->addWidget(txtDesbroc, 0, 3);
    // Shown in the design's order: superelevation, widening, crown, transition.
    const char* peraltes[] = {"Peralte ", "Bombeo existente", "SobreAncho",
                              "Distancia de transición (si no hay Clotoide)"};
    Label1.resize(4);
    Text1.resize(4);
    const int fila[] = {1, 2, 1, 3}, columna[] = {0, 2, 2, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(peraltes[i]), fraPeraltes);
        Text1[i] = new QLineEdit(fraPeraltes);
        gp->addWidget(Label1[i], fila[i], columna[i], 1, i == 3 ? 3 : 1);
        gp->addWidget(Text1[i], fila[i], i == 3 ? 3 : columna[i] + 1);
    }
    // The sections turn a curve without clothoids over a fixed 30 m: the
    // distance is shown and kept with the work, but cannot be typed as if
    // it built something.
    const QString fija = QString::fromUtf8(
        "Las secciones usan una transición fija de 30 m (9 m en la recta y 21 m en la curva); "
        "este valor se guarda con la obra pero no se aplica.");
    Label1[3]->setToolTip(fija);
    Text1[3]->setToolTip(fija);
    // The superelevation is shown as the number it is taken as; a text that
    // is no number stays as typed for "Aceptar" to name, never its prefix.
    connect(Text1[0], &QLineEdit::editingFinished, this, [this] {
        const auto leido = vlm::Numero_Escrito(Text1[0]->text().toStdString());
        if (!leido) return;
        const double v = std::abs(*leido);
        Text1[0]->setText(q(S_FM0(v > 20 ? 20 : v, 2)));
    });
    ChkSobreAn = new QCheckBox(QString::fromUtf8("SobreAncho ambos lados"), fraPeraltes);
    gp->addWidget(ChkSobreAn, 2, 0, 1, 2);
    l8->addWidget(fraPeraltes);
    capa->addWidget(Frame8);
    rellena_opciones();
    connect(chkPerslte, &QCheckBox::toggled, this, [this] { peraltes_activa(); });
    peraltes_activa();
    // Beside the cross-section group, as the design has it; its caption is never shown.
    labDes = new QLabel(QString::fromUtf8("Desbroce"), this);
    labDes->hide();
}

// The slopes, clearing and superelevation as the project stores them.
void f_Obra::rellena_opciones() {
    cajeo_ = vlm::secciones::Parametros_Cajeo_Lee();
    const std::string* taludes[] = {&cajeo_.Desmonte_Iz, &cajeo_.Desmonte_Dc, &cajeo_.Terraplen_Iz,
                                    &cajeo_.Terraplen_Dc};
    for (std::size_t i = 0; i < 4; ++i) txtTalud[i]->setText(q(*taludes[i]));
    {
        // The stored depth shown as it is, not checked again as if typed.
        const QSignalBlocker quieto(txtDesbroc);
        txtDesbroc->setText(q(S_FM0(cajeo_.Desbroce, 2)));
    }
    const double peraltes[] = {cajeo_.Peralte, cajeo_.Bombeo, cajeo_.Sobreancho, cajeo_.Transicion};
    for (std::size_t i = 0; i < 4; ++i) Text1[i]->setText(q(S_FM0(peraltes[i], 2)));
    ChkSobreAn->setChecked(cajeo_.Sobreancho_Dbl == 1);
}

// The superelevation's values are open exactly while it applies; the transition
// distance never is, since the sections do not read it.
void f_Obra::peraltes_activa() {
    const bool si = chkPerslte->isChecked();
    for (std::size_t i = 0; i < 3; ++i) {
        Label1[i]->setEnabled(si);
        Text1[i]->setEnabled(si);
    }
    Label1[3]->setEnabled(false);
    Text1[3]->setEnabled(false);
    ChkSobreAn->setEnabled(si);
}

// The options as typed; false, with the slope's own message and its box
// reset, when a slope does not read as "H/V".
bool f_Obra::toma_opciones() {
    if (!cubica_) return true;
    if (!vlm::sis::Cajas_Con_Numero(*this, {{txtDesbroc, "Altura Desbroce"}, {Text1[0], "Peralte"},
                                            {Text1[1], "Bombeo existente"}, {Text1[2], "SobreAncho"},
                                            {Text1[3], "Distancia de transición (si no hay Clotoide)"}}))
        return false;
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
    c.Aplicar_Peralte = chkPerslte->isChecked() ? 1 : 0;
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
    const auto pk = Acuerdos_Valor(txtGeo[1]->text().toStdString());
    if (!pk || *pk == -1) {
        vlm::platform::dialogos().MsgBox("Valor mal escrito: " + txtGeo[1]->text().toStdString(),
                                         vlm::platform::msg::Information, "Obra Lineal:");
        return;
    }
    P.PK_Origen = *pk;
    P.Trasv_Singulares = chkPerf->isChecked() ? 1 : 0;
    std::int16_t salir = 0;
    vlm::secciones::Secion_Tipo_por_Pk(salir, 0, 0);
    if (salir != 0) Salir = true;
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
    if (cubica_) {
        // An entry of the list stands for its section; a typed name is a
        // file of the program folder or of its gallery.
        const std::string escrita = Trim(Combo1_1->currentText().toStdString());
        const int k = Combo1_1->currentIndex();
        const bool de_la_lista = k >= 0 && Combo1_1->itemText(k) == Combo1_1->currentText();
        if (!de_la_lista) d.Seccion_Tipo_Fichero = Seccion_Tipo_Ruta(escrita);
        else if (!secciones_proyecto_) d.Seccion_Tipo_Fichero = Lista_Secciones[static_cast<std::size_t>(k)];
        // Without typical sections the earthworks cannot run: the window
        // stays for the user to choose one that exists.
        std::error_code ec;
        if (Clo_Secc_Hay() == 0 && !std::filesystem::is_regular_file(d.Seccion_Tipo_Fichero, ec)) {
            vlm::platform::dialogos().MsgBox(
                (escrita.empty() ? std::string("No hay Secciones Tipo.")
                                 : "No encuentro la Sección Tipo \"" + escrita + "\".") +
                    "\r\nElígela de la lista, escribe el nombre de un fichero de la carpeta \"Secciones Tipo\" "
                    "del programa (por ejemplo \"Secciones Tipo/Camino rural.vel\") o añádela con \"Añadir "
                    "Sección\".",
                vlm::platform::msg::Information, "Obra Lineal:");
            return;
        }
    }
    if (!toma_opciones()) return;
    if (cubica_) {
        d.Aplicar_Peraltes = chkPerslte->isChecked();
        d.Terreno_Modificado = Check1->isChecked();
    }
    if (const auto error = Obra_Datos_Valida(d); !error.empty()) {
        vlm::platform::dialogos().MsgBox(error, vlm::platform::msg::Information, "Obra Lineal:");
        return;
    }
    d_ = d;
    (cubica_ ? A_Cubica : A_Haz) = true;
    A_Modifica = cubica_ && Check1->isChecked();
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
