// The main window's side panel: the view tabs and section headers, the folds
// of the three parts, the photo row and its refresh, and the main-layer
// label and swatch of the layers list.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QHeaderView>
#include <QLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cmath>

#include "app/commands/barras/barras_iconos_qt.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/entities/capas_panel.h"
#include "app/core/entities/formas.h"
#include "app/core/model/estado.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model_ui/arbol_qt.h"
#include "app/core/model_ui/paneles_qt.h"
#include "app/core/servicios/vista.h"
#include "app/project/gestion_dibujos.h"
#include "app/project/proyecto.h"
#include "app/shell/ventana/ayuda_flotante.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "common/errores.h"
#include "common/numero_escrito.h"
#include "common/texto.h"
#include "libs/Vlm4_Ico1/Ico1.h"
#include "libs/Vlm4_Ico1/IcoN.h"

namespace {

bool es_vista(int i) { return i == 0 || i == 1 || i == 2 || i == 7; }

// The point switch is on and the drawing has points: the terrain-model row
// of the entity part shows when it unfolds.
bool puntos_vistos() { return Dibujo_Actual.Pun.DibujaPtos != 0 && Dibujo_Actual.Pt.nPtos > 0; }

bool capa0_activa() {
    const auto& c = Dibujo_Actual.Cp.Capas;
    return c.UBound() >= 0 && c[0].activa != VFalse;
}

void redibuja() {
    if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
}

}  // namespace

void F_vlm::Lateral_Crea() {
    Lateral = new vlm::ventana::Panel_Entidades_Qt(*fraLateral, *FraArbol, *ListView1);
    Lateral->tpp = tpp();
    auto* l = Lateral;
    connect(l, &vlm::ventana::Panel_Entidades_Qt::IcoM1_Tocado, this, [this](int i) { IcoM1_Tocado(i); });
    connect(l, &vlm::ventana::Panel_Entidades_Qt::IcoM1_Dentro, this, [this](int i) { IcoM1_Dentro(i); });
    connect(l, &vlm::ventana::Panel_Entidades_Qt::IcoM1_Fuera, this, [this](int i) { IcoM1_Fuera(i); });
    connect(l, &vlm::ventana::Panel_Entidades_Qt::labCapaPrinc_Click, this, [this] { labCapaPrinc_Click(); });
    connect(l, &vlm::ventana::Panel_Entidades_Qt::linPrinc_Click, this, [this] { linPrinc_Click(); });
    // The photo row's icons are fixed icons of the window.
    for (auto& [i, b] : l->Ico2) {
        const int k = i;
        connect(b, &IcoN::Tocado, this, [this, k](const QString& o) { Ico2_Tocado(k, o); });
        connect(b, &IcoN::dentro, this, [this, k] { Ico2_dentro(k); });
        connect(b, &IcoN::Fuera, this, [this, k] { Ico2_Fuera(k); });
    }
    cmbColor = l->cmbColor;  // the colour count list lives in the colour frame
    // The layers list paints its main layer into the panel's label and swatch.
    ListView1->labCapaPrinc = l->labCapaPrinc;
    ListView1->linPrinc = l->linPrinc;
    if (auto it = l->Ico2.find(37); it != l->Ico2.end())
        ListView1->Ico2_37_Color = [b = QPointer<IcoN>(it->second)](std::int32_t c) {
            if (!b) return;
            b->Color(c);
            b->señalaNo();
        };
}

void F_vlm::Lateral_Instala() {
    if (!Lateral) return;
    // The colours' set-up of the tabs left them without their pictures.
    Lateral->Imagenes_Pon();
    if (Barras)
        for (auto& [i, b] : Lateral->Ico2) Barras->Ico2[i] = b;
    QPointer<F_vlm> yo(this);
    vlm::servicio_vista().Foto_Controles = [yo](bool v) {
        if (yo) yo->Foto_Controles(v);
    };
    vlm::ordenes::fachada().Lateral_Actualiza = [yo](const std::string& t) {
        if (yo) yo->Lateral_Actualiza(t);
    };
    vlm::servicio_ventana().LabPol_Pon = [yo](const std::string& t) {
        if (yo && yo->Lateral && yo->Lateral->LabPol) yo->Lateral->LabPol->setText(QString::fromStdString(t));
    };
    // The redraw shows and hides the colour frame and its icons.
    auto& escalas = vlm::servicio_vista().Escalas;
    escalas.Botones_Color = [yo](int estado) {
        if (yo && yo->Lateral) yo->Lateral->Botones_Color(estado);
    };
    escalas.Marco_Color_Muestra = [yo] {
        if (yo && yo->Lateral) yo->Lateral->fraColor->show();
    };
    Lateral->hooks_instalados = true;
    Vista_Lateral = 0;
    Lateral->geo.Lateral_Todo_Muestra();
    Lateral_Coloca();
}

void F_vlm::Lateral_Coloca() {
    if (!Lateral) return;
    const double t = tpp();
    auto& g = Lateral->geo;
    Lateral->tpp = t;
    g.W = width() * t;
    g.H = height() * t;
    g.Alto_draw = fraLateral->height() * t;
    const auto ancho = static_cast<std::int16_t>(std::lround(fraLateral->width() * t - 150));
    if (ancho != static_cast<std::int16_t>(std::lround(g.FraEnti.width))) {
        g.Lateral_Ancho_Pon(ancho);
        // A folded entity part keeps its edge line folded.
        if (g.FraEnti.height <= 360) g.Frame6.height = 0;
    }
    // The single-part views fill the panel's height again; the view of all
    // three gives the tree the height its rows need where there is room.
    if (Vista_Lateral == 1) g.Lateral_Capas_Muestra();
    else if (Vista_Lateral == 2) g.Lateral_Arbol_Muestra();
    else if (Vista_Lateral == 0) {
        g.Alto_Filas_Arbol = Alto_Filas_Arbol() * t;
        g.Alto_Pocas_Filas_Arbol = Alto_Filas_Arbol(vlm::ventana::Panel_Lateral::Filas_Pocas_Arbol) * t;
        g.Alto_Dos_Filas_Arbol = Alto_Filas_Arbol(2) * t;
        g.Alto_Minimo_Capas = Alto_Minimo_Capas() * t;
        g.Arbol_Ajusta();
    }
    Lateral->Aplica();
}

int F_vlm::Alto_Minimo_Capas() const {
    // The part's top down to the list (its header and buttons), the list's
    // frame, its column header, one whole row and its horizontal scroll bar.
    if (!ListView1 || !Lateral) return 0;
    const auto* h = ListView1->header();
    const int cabecera = h && !h->isHidden() ? h->sizeHint().height() : 0;
    int fila = ListView1->topLevelItemCount() > 0 ? ListView1->visualItemRect(ListView1->topLevelItem(0)).height() : 0;
    if (fila <= 0) fila = ListView1->fontMetrics().height() + 4;
    const int barra = ListView1->horizontalScrollBar()->sizeHint().height();
    const double arriba = Lateral->geo.ListView1.daz / tpp();
    return static_cast<int>(std::ceil(arriba)) + 2 * ListView1->frameWidth() + cabecera + fila + barra;
}

int F_vlm::Alto_Filas_Arbol(int hasta) const {
    // Below the part's header (the Ico1 tab above FraArbol). Measured only
    // as laid out: a hidden part keeps the tree's old height while the part
    // grows, which would count as room its labels take.
    if (!TreeView1 || !FraArbol || !FraArbol->isVisible()) return 0;
    if (QLayout* l = FraArbol->layout()) l->activate();
    int filas = 0, alto = 0;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        bool vista = !(*it)->isHidden();
        for (const QTreeWidgetItem* p = (*it)->parent(); p && vista; p = p->parent()) vista = p->isExpanded();
        if (!vista) continue;
        ++filas;
        if (!alto) alto = TreeView1->visualItemRect(*it).height();
    }
    if (filas == 0 || !FraArbol) return 0;
    if (hasta >= 0) filas = std::min(filas, hasta);
    if (alto <= 0) alto = TreeView1->fontMetrics().height() + 4;
    // The rows in the tree's viewport, and the rest of the part (its labels,
    // the tree's frame and header) as it stands.
    return filas * alto + std::max(0, FraArbol->height() - TreeView1->viewport()->height());
}

void F_vlm::IcoM1_Tocado(int Index) {
    if (!Lateral) return;
    auto& g = Lateral->geo;
    auto& b = Lateral->IcoM1;
    g.Alto_draw = fraLateral->height() * tpp();
    if (es_vista(Index))
        for (int i : {0, 1, 2, 7}) b[static_cast<std::size_t>(i)]->Fija(2);
    switch (Index) {
        case 0: g.Lateral_Todo_Muestra(); break;
        case 1: g.Lateral_Capas_Muestra(); break;
        case 2: g.Lateral_Arbol_Muestra(); break;
        case 7: g.Lateral_Entidades_Muestra(); break;
        case 3: Lateral_Muestra_Oculta(); break;
        case 4:
        case 5:
        case 6: Lateral_Parte_Conmuta(static_cast<std::int16_t>(Index - 4)); break;
        default: return;
    }
    if (es_vista(Index)) {
        Vista_Lateral = static_cast<std::int16_t>(Index);
        b[static_cast<std::size_t>(Index)]->Fija(1);
    }
    Lateral->Aplica();
    b[static_cast<std::size_t>(Index)]->raise();
    if (draw) draw->setFocus();
}

void F_vlm::IcoM1_Dentro(int Index) {
    if (!Lateral || Index < 0 || Index > 7) return;
    if (Paneles && !Paneles->Menu_Quitado) Paneles->QuitaMenu();
    FraInf->hide();
    timerInf.stop();
    const QString info = Lateral->IcoM1[static_cast<std::size_t>(Index)]->Infomacion;
    if (Ayuda) Ayuda->Icono_Encima(info.toStdString());
    if (Barras) Barras->Icono_Ultimo = info;
}

void F_vlm::IcoM1_Fuera(int Index) {
    if (!Lateral || Index < 0 || Index > 7) return;
    Lateral->IcoM1[static_cast<std::size_t>(Index)]->A_Repon();
    if (es_vista(Index) && es_vista(Vista_Lateral)) Lateral->IcoM1[static_cast<std::size_t>(Vista_Lateral)]->Fija(1);
}

void F_vlm::Lateral_Parte_Conmuta(std::int16_t k) {
    if (!Lateral) return;
    Lateral->geo.Lateral_Parte_Conmuta(k, puntos_vistos(), Vista_Lateral);
    Lateral->Aplica();
}

void F_vlm::Lateral_Parte_Pliega(std::int16_t k) {
    if (!Lateral) return;
    Lateral->geo.Lateral_Parte_Pliega(k, puntos_vistos(), Vista_Lateral);
    Lateral->Aplica();
}

void F_vlm::Foto_Controles(bool visible) {
    if (!Lateral) return;
    Lateral->Foto_Controles(visible);
    Lateral->labN0->setText(visible ? " 1" : " 0");
}

void F_vlm::Lateral_Actualiza(const std::string&) {
    if (!Lateral) return;
    vlm::Atrapa(
        "Lateral_Actualiza  - Error nº ",
        [&] {
            auto& d = Dibujo_Actual;
            if (d.Capa_Actual == 0 || d.Capa_Actual > d.Cp.nocap) d.Capa_Actual = static_cast<std::int16_t>(d.Cp.nocap);
            if (!Lateral->geo.FraEnti_Visible) return;
            // The blocks row shows the insertions the redraw just drew.
            const std::int32_t bloques = Bloques_Numero;
            Numero_Bloques();
            const std::vector<std::int32_t> v = vlm::ventana::Lat_Valores_Toma();
            // The photo icon follows layer 0, which carries the photo.
            auto fila_foto = [&] {
                IcoN* b = Lateral->Ico2[80];
                if (capa0_activa()) {
                    b->Fija(1);
                    Lateral->labN0->setText(T_Foto.Visible ? " 1" : " 0");
                } else {
                    b->Fija(0);
                }
            };
            fila_foto();
            // The extents icon of the status strip shows the fixed zoom window on.
            if (auto it = Lateral->Ico2.find(91); it != Lateral->Ico2.end())
                it->second->Fija(Ventana_Fija.On == -1 ? 1 : 0);
            // The rows follow the drawing even while the panel is hidden, so it
            // shows the truth when it opens.
            if (v != Lat_Valores_Ant || Bloques_Numero != bloques) Lateral->Filas_Actualiza();
            if (v == Lat_Valores_Ant || !Lateral_Visible || Banderas.Contador_Redibujos == 1) return;
            // The label height of the drawing, unless the box already reads
            // it whole (as the user typed it, "2,5" say, which stays); "2.5x"
            // is not the 2.5 the drawing holds.
            if (QComboBox* e = Lateral->cmbEscala; e && d.Pun.posCta > 0) {
                const std::string metros = vlm::texto_de(d.Pun.posCta / 1000.0);
                const auto leido = vlm::Numero_Escrito(e->currentText().toStdString());
                if (!leido || vlm::texto_de(*leido) != metros) e->setCurrentText(QString::fromStdString(metros));
            }
            Lateral->Fra1[8]->setVisible(T_Foto.Visible);
            Lat_Valores_Ant = v;
            if (Barras && Barras->Activa_Iconos) Barras->Activa_Iconos(Barras->Grupo_Mostrado);
        },
        vlm::informe_errores);
}

void F_vlm::labCapaPrinc_Click() {
    auto& d = Dibujo_Actual;
    const std::int16_t c = d.Capa_Actual;
    if (c >= 1 && c <= d.Cp.nocap && c <= d.Cp.Capas.UBound()) {
        d.Cp.Capas[static_cast<std::size_t>(c)].activa = VTrue;
        CAPAS_ACTUALIZA_Estado(c);
    }
    redibuja();
}

void F_vlm::linPrinc_Click() { vlm::ordenes::Orden_Ejecuta("1822"); }
