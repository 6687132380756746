#include "app/shell/ventana/panel_entidades_qt.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QAbstractSlider>
#include <QScrollArea>
#include <QSlider>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/core/model_ui/arbol_qt.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/textos_valor.h"
#include "app/project/gestion_dibujos.h"
#include "common/texto.h"
#include "app/render/polilineas.h"
#include "app/render/polilineas_marcas.h"
#include "app/render/triangulos.h"
#include "app/render/vista_planta.h"
#include "app/shell/ventana/controles_vista.h"
#include "libs/Vlm4_Ico1/Ico1.h"

namespace vlm::ventana {

namespace {

QFrame* marco(QWidget* padre, const char* nombre) {
    auto* f = new QFrame(padre);
    f->setObjectName(nombre);
    return f;
}

// The tab strip above the three parts (twips in fraLateral): left, then the
// button's width, caption, information code and picture of the image list.
struct Boton_Vista {
    double left;
    std::int16_t ancho;
    const char* info;
    const char* texto;
    int imagen;
};
constexpr double Daz_Pestañas = 120;
const Boton_Vista Botones[8] = {
    {0, 1000, "10051", "Todo", 24},           {1000, 1000, "10051", "Capas", 25},
    {2000, 1000, "10051", "Dibujos", 26},     {4100, 10000, "10051", "", 18},
    {0, 15000, "10052", "Árbol de dibujos", 26}, {0, 15000, "10052", "Capas", 25},
    {0, 15000, "10052", "Entidades", 27},     {3000, 1100, "10051", "Entidades", 27},
};

// What an icon of the panel does: the caption of its command in the
// command table, else the panel's own words for its row's switch.
std::string Rotulo_Icono(const char* numero) {
    if (const T_Etiqueta* e = ordenes::Busca_Etiqueta(std::atoi(numero)); e && !e->Texto.empty()) return e->Texto;
    static const std::pair<const char*, const char*> Rotulos[] = {
        {"9101", "Ver puntos"},           {"9201", "Ver polilíneas"},
        {"9301", "Ver triángulos del MDT"}, {"9401", "Ver curvas de nivel"},
        {"9501", "Ver textos"},           {"9551", "Ver bloques"},
        {"9601", "Ver cuadrícula"},       {"6022", "Ver foto ráster"},
        {"6021", "Insertar foto ráster"}, {"6023", "Propiedades de la foto ráster"},
        {"9055", "MDT renderizado"},      {"9056", "MDT renderizado con curvas"},
        {"4319", "Sombreado por pendiente"},
        {"9258", "Marcar puntos de código **"},
        {"9111", "Color de los puntos por capa"},   {"9112", "Color de los puntos degradado por Z"},
        {"9113", "Color de los puntos fijo de usuario"}, {"9114", "Color de los puntos diferente por Z"},
        {"9121", "Rótulos de altura fija en pantalla"}, {"9122", "Rótulos a la escala del dibujo"},
        {"9131", "Rótulos de los puntos"},          {"9141", "Rotular el número"},
        {"9142", "Rotular el nombre"},              {"9143", "Rotular la X"},
        {"9144", "Rotular la Y"},                   {"9145", "Rotular la cota"},
        {"9146", "Rotular el código"},              {"9147", "Rótulos girados"},
        {"9148", "Rótulos horizontales"},           {"9204", "Ver vértices de las polilíneas"},
        {"9311", "Ver aristas de los triángulos"},  {"9321", "Triángulos de color fijo"},
        {"9322", "Triángulos por desmonte y terraplén"}, {"9323", "Triángulos por cotas"},
        {"9324", "Triángulos del color de sus polilíneas"}, {"9411", "Curvas de nivel rápidas"},
        {"9412", "Curvas de nivel suavizadas"},     {"9421", "Bandas de desmonte y terraplén"},
        {"9422", "Bandas de color por cotas"},      {"9611", "Propiedades de la cuadrícula"},
    };
    for (const auto& [n, t] : Rotulos)
        if (std::strcmp(n, numero) == 0) return t;
    return numero;
}

// The photo row inside the rows block Fra1(2), and its options frame.
constexpr double Daz_Fila_Foto = 1440;
// The points row just under the part's header (at 60 it lay under the
// header, which hid it).
constexpr double Daz_Fila_Puntos = 400;
constexpr double Alto_Cabecera = 360;
// The count of points on layers that are on, right of the points' count.
constexpr double Izquierda_Visibles = 1400;
// The grid's label: one digit.
constexpr double Ancho_Rotulo_Reja = 240;
// The colour frame under the blocks row of the rows block.
constexpr double Daz_Marco_Color = 2190;
// The folded tree keeps this height (the fold moves its splitter there).
constexpr double Alto_Arbol_Plegado = 580;

}  // namespace

Panel_Entidades_Qt::Panel_Entidades_Qt(QWidget& lateral, QWidget& arbol, QWidget& lista)
    : QObject(&lateral), fraLateral(lateral), FraArbol(arbol), ListView1(lista) {
    // The photo options inside the rows block, as far as the grid's icon.
    geo.Fra1[8] = {900, Daz_Fila_Foto - 40, 2300, 420};

    FraCapas = marco(&fraLateral, "FraCapas");
    // The entity part keeps its whole height and scrolls in what the panel
    // has room for; its rows keep their places in twips.
    scrEnti = new QScrollArea(&fraLateral);
    scrEnti->setObjectName("scrEnti");
    scrEnti->setFrameShape(QFrame::NoFrame);
    scrEnti->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrEnti->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrEnti->setWidgetResizable(true);
    FraEnti = marco(nullptr, "FraEnti");
    scrEnti->setWidget(FraEnti);
    Frame6 = marco(&fraLateral, "Frame6");
    Frame6->setFrameShape(QFrame::VLine);
    imgSeparaV = marco(&fraLateral, "imgSeparaV");
    picSeparaV = marco(&fraLateral, "picSeparaV");
    imgSepara2 = marco(&fraLateral, "imgSepara2");
    picSepara2 = marco(&fraLateral, "picSepara2");
    for (QFrame* b : {imgSeparaV, imgSepara2}) {
        b->setCursor(Qt::SplitVCursor);
        b->installEventFilter(this);
    }
    for (QFrame* s : {picSeparaV, picSepara2}) {
        s->setFrameShape(QFrame::HLine);
        s->hide();
    }
    ListView1.setParent(FraCapas);
    ListView1.show();
    fraCapP = marco(FraCapas, "fraCapP");
    labCapaPrinc = new QLabel(QString::fromUtf8("Capas Principal"), fraCapP);
    labCapaPrinc->setObjectName("labCapaPrinc");
    linPrinc = marco(fraCapP, "linPrinc");
    linPrinc->setFrameShape(QFrame::Box);
    linPrinc->setAutoFillBackground(true);
    for (QWidget* w : {static_cast<QWidget*>(labCapaPrinc), static_cast<QWidget*>(linPrinc)}) {
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
    }
    // The drawing's background colour, a plain swatch (the window gives it
    // its colour); a click runs its command.
    Icono(36, FraCapas, "1822")->Color(0);
    // The current layer's colour, a swatch the layer list paints; a click
    // chooses a new colour for that layer.
    Icono(37, FraCapas, "2461")->Color(0);
    labCapaPrinc->setGeometry(0, 0, px(1300), px(390));
    linPrinc->setGeometry(px(1380), px(60), px(420), px(270));

    Fra1[2] = marco(FraEnti, "Fra12");
    Fra1[8] = marco(Fra1[2], "Fra18");
    Fra1[8]->hide();  // shown only while the photo is
    auto icono = [&](int i, QWidget* padre, const char* numero) { return Icono(i, padre, numero); };
    // A frame of option icons side by side, `hueco` twips apart.
    auto opciones = [&](QFrame* f, std::initializer_list<std::pair<int, const char*>> iconos, double hueco = 360) {
        double x = 0;
        for (const auto& [i, numero] : iconos) {
            icono(i, f, numero)->move(px(x), 0);
            x += hueco;
        }
        f->resize(px(x), px(360));
    };
    // One row a kind: its display switch and its count; the points row sits
    // above the point options and the rows block, the others in it, the
    // grid on the photo row.
    auto contador = [&](int i, QWidget* padre, double daz) {
        auto* l = new QLabel(padre);
        l->setObjectName(QString("labN%1").arg(i));
        l->setGeometry(px(450), px(daz + 40), px(900), px(300));
        labN[static_cast<std::size_t>(i)] = l;
        return l;
    };
    icono(0, FraEnti, "9101")->move(px(60), px(Daz_Fila_Puntos));
    contador(2, FraEnti, Daz_Fila_Puntos);
    // Beside the count, those on layers that are on, when some are off.
    contador(1, FraEnti, Daz_Fila_Puntos)->move(px(Izquierda_Visibles), px(Daz_Fila_Puntos + 40));
    labN[1]->setToolTip(QString::fromUtf8("Puntos en capas visibles"));
    // Beside the points row: the point colour switch.
    icono(89, FraEnti, "9355");
    // The point options, three lines: the colour modes, the labels (their
    // switch at the line's start, outside the frame, as it shows while the
    // points do), the size in pixels or metres.
    Fra1[0] = marco(FraEnti, "Fra10");
    icono(11, FraEnti, "9131")->move(px(60), px(Panel_Lateral::Daz_Opciones_Puntos + 360));
    Ico2[11]->hide();
    Fra1[4] = marco(Fra1[0], "Fra14");
    Fra1[4]->move(px(450), 0);
    opciones(Fra1[4], {{7, "9111"}, {8, "9112"}, {9, "9113"}, {10, "9114"}, {22, "2144"}});
    FrsAtr = marco(Fra1[0], "FrsAtr");
    FrsAtr->move(px(450), px(360));
    opciones(FrsAtr, {{19, "9141"}, {14, "9142"}, {17, "9143"}, {18, "9144"}, {15, "9145"}, {16, "9146"}, {21, "9147"}});
    // Vertical and horizontal labels share one place.
    icono(20, FrsAtr, "9148")->move(Ico2[21]->pos());
    FrsAtr->hide();
    Fra1[9] = marco(Fra1[0], "Fra19");
    Fra1[9]->setGeometry(px(450), px(720), px(2700), px(360));
    icono(13, Fra1[9], "9121")->move(0, 0);
    icono(12, Fra1[9], "9122")->move(px(360), 0);
    Slider1 = new QSlider(Qt::Horizontal, Fra1[9]);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setToolTip(QString::fromUtf8("Tamaño del del punto (altura texto fija)"));
    Slider1->setRange(1, 100);
    Slider1->setGeometry(px(780), px(30), px(1800), px(300));
    connect(Slider1, &QSlider::sliderReleased, this, [this] { Slider1_MouseUp(Slider1->value()); });
    // A drag is applied on release; a step taken otherwise (a click on the
    // track, a key, the wheel once focused) at once, or the slider would show
    // a size the points do not have. The program's own setValue is no step.
    connect(Slider1, &QAbstractSlider::actionTriggered, this, [this](int) {
        if (!Slider1->isSliderDown()) Slider1_MouseUp(Slider1->sliderPosition());
    });
    // The label height in metres shares the slider's place; one of the two
    // shows, as the points are sized (Filas_Actualiza). Its list is filled
    // when the window loads. Typed text stays as typed: no completion and
    // nothing added to the list.
    cmbEscala = new QComboBox(Fra1[9]);
    cmbEscala->setObjectName(QStringLiteral("cmbEscala"));
    cmbEscala->setToolTip(QString::fromUtf8("Altura de la rotulación en metros"));
    cmbEscala->setEditable(true);
    cmbEscala->setInsertPolicy(QComboBox::NoInsert);
    cmbEscala->setCompleter(nullptr);
    cmbEscala->setGeometry(px(780), 0, px(1200), px(360));
    cmbEscala->hide();
    // A height chosen (from the list, or Enter on what was typed) applies
    // and redraws, and the drawing area takes the keys again; typing applies
    // at each key. A text set by the program runs neither.
    const auto elegida = [this] {
        cmbEscala_Click(cmbEscala->currentText().toStdString());
        if (const auto& f = servicio_ventana().Foco_Area) f();
    };
    connect(cmbEscala, &QComboBox::activated, this, elegida);
    connect(cmbEscala->lineEdit(), &QLineEdit::returnPressed, this, [this, elegida] {
        // A text of the list is Qt's own choice (activated), not a second one.
        if (cmbEscala->findText(cmbEscala->currentText()) < 0) elegida();
    });
    connect(cmbEscala->lineEdit(), &QLineEdit::textEdited, this,
            [](const QString& t) { cmbEscala_Change(t.toStdString()); });
    Fra1[0]->hide();
    struct Fila {
        int icono;
        const char* numero;
        int contador;
        double daz;
    };
    for (const Fila& f : {Fila{1, "9201", 3, 0}, Fila{4, "9501", 6, 360}, Fila{2, "9301", 4, 720},
                          Fila{3, "9401", 5, 1080}, Fila{5, "9551", 7, 1800}}) {
        icono(f.icono, Fra1[2], f.numero)->move(px(60), px(f.daz));
        contador(f.contador, Fra1[2], f.daz);
    }
    // The option frames of the rows, hidden until their kind is shown.
    const std::pair<int, const char*> nombres[] = {{5, "Fra15"}, {6, "Fra16"}, {1, "Fra11"}, {3, "Fra13"}, {7, "Fra17"}};
    for (const auto& [k, nombre] : nombres) {
        Fra1[static_cast<std::size_t>(k)] = marco(Fra1[2], nombre);
        Fra1[static_cast<std::size_t>(k)]->hide();
    }
    opciones(Fra1[5], {{43, "9204"}, {64, "9202"}, {23, "2281"}});
    icono(54, Fra1[5], "9204")->hide();
    opciones(Fra1[6], {{34, "2385"}});
    opciones(Fra1[1], {{24, "9311"}, {25, "9321"}, {26, "9322"}, {27, "9323"}, {65, "9324"}, {68, "2615"}, {28, "2641"}});
    opciones(Fra1[3], {{83, "4315"}, {29, "9411"}, {30, "9412"}, {31, "9421"}, {32, "9422"}, {33, "2743"}});
    opciones(Fra1[7], {{67, "5311"}, {35, "9611"}});
    // The blocks row's mark of the insertion points, there only while the
    // drawing holds blocks (Filas_Actualiza).
    icono(74, Fra1[2], "9258");
    Ico2[74]->hide();
    LabPol = new QLabel(Fra1[2]);
    LabPol->setObjectName("LabPol");
    LabPol->setToolTip(QString::fromUtf8("Vértices de Polilíneas"));
    LabPol->setText("v0");
    LabPol->setGeometry(px(1400), px(40), px(1100), px(300));
    icono(6, Fra1[2], "9601");
    // The grid's switch as digits, between its icon and its options.
    labN[8] = new QLabel(Fra1[2]);
    labN[8]->setObjectName("labN8");
    labN[8]->setGeometry(0, px(Daz_Fila_Foto + 40), px(Ancho_Rotulo_Reja), px(300));
    icono(80, Fra1[2], "6022")->move(px(60), px(Daz_Fila_Foto));
    labN0 = new QLabel(Fra1[2]);
    labN0->setObjectName("labN0");
    labN0->setGeometry(px(450), px(Daz_Fila_Foto + 40), px(400), px(300));
    icono(81, Fra1[8], "6021")->move(0, px(30));
    icono(82, Fra1[8], "6023")->move(px(390), px(30));
    SliderFoto = new QSlider(Qt::Horizontal, Fra1[8]);
    SliderFoto->setObjectName("SliderFoto");
    SliderFoto->setToolTip(QString::fromUtf8("Grosor aumentado de las polilíneas"));
    SliderFoto->setRange(0, 10);
    SliderFoto->setGeometry(px(800), px(60), px(1400), px(300));
    // The value widens the polylines over the photo (the renderer reads it)
    // and the widening handler redraws.
    connect(SliderFoto, &QSlider::valueChanged, this, [](int v) {
        ::SliderFoto = v;
        SliderFoto_Change(v);
    });
    FraEnti->installEventFilter(this);
    // The colour frame: the two colour maps, the slope shading and the
    // number of colours of the ramps.
    fraColor = marco(Fra1[2], "fraColor");
    fraColor->setGeometry(px(60), px(Daz_Marco_Color), px(2500), px(390));
    icono(92, fraColor, "9055")->move(0, px(15));
    icono(93, fraColor, "9056")->move(px(390), px(15));
    icono(90, fraColor, "4319")->move(px(780), px(15));
    // The list's caption before it; the frame as wide as both take.
    labColores = new QLabel(QString::fromUtf8("Color"), fraColor);
    labColores->setObjectName("labColores");
    labColores->adjustSize();
    labColores->setGeometry(px(1230), px(15), labColores->width(), px(360));
    cmbColor = new QComboBox(fraColor);
    cmbColor->setObjectName("cmbColor");
    cmbColor->setGeometry(labColores->geometry().right() + 1 + px(60), px(15), px(1200), px(360));
    fraColor->resize(cmbColor->geometry().right() + 1, fraColor->height());
    fraColor->hide();
    // The part scrolls under the wheel: a slider or list in it takes the
    // wheel only once a click has put the focus on it, or the pointer resting
    // on one as the part scrolls would change its value unasked (the points'
    // slider would even show a size the drawing does not have, as it is
    // applied on release).
    for (QWidget* c : std::initializer_list<QWidget*>{Slider1, SliderFoto, cmbEscala, cmbColor}) {
        c->setFocusPolicy(Qt::StrongFocus);
        c->installEventFilter(this);
    }

    for (int i = 0; i < 8; ++i) {
        QWidget* padre = i == 5 ? static_cast<QWidget*>(FraCapas) : i == 6 ? static_cast<QWidget*>(FraEnti) : &fraLateral;
        auto* b = new Ico1(padre);
        b->setObjectName(QString("IcoM1%1").arg(i));
        b->Index1 = static_cast<std::int16_t>(i);
        const Boton_Vista& d = Botones[i];
        b->AnchoB = d.ancho;
        b->Prop(0, QString::fromUtf8(d.info), QString::fromUtf8(d.texto), true, QPixmap(), {});
        IcoM1[static_cast<std::size_t>(i)] = b;
        connect(b, &Ico1::Tocado, this, [this, i](const QString&) { emit IcoM1_Tocado(i); });
        connect(b, &Ico1::Dentro, this, [this, i] { emit IcoM1_Dentro(i); });
        connect(b, &Ico1::Fuera, this, [this, i] { emit IcoM1_Fuera(i); });
    }
    Imagenes_Pon();
    IcoM1[0]->Fija(2);
}

IcoN* Panel_Entidades_Qt::Icono(int i, QWidget* padre, const char* numero) {
    auto* b = new IcoN(padre);
    b->setObjectName(QString("Ico2%1").arg(i));
    b->Index1 = static_cast<std::int16_t>(i);
    // The number is the icon's click code (its Infomacion); the user reads
    // what the icon does.
    b->setToolTip(QString::fromStdString(Rotulo_Icono(numero)));
    b->Prop(1, QString::fromUtf8(numero), "", false, QPixmap(QString::fromStdString(Icono_Fichero(numero, false))));
    b->Fija(0);
    Ico2[i] = b;
    return b;
}

void Panel_Entidades_Qt::Iconos_Estado(QWidget& fraSt0, QWidget& Frame3) {
    // The drawing aids' switches: grid, snap, ortho and forcing.
    Icono(56, &fraSt0, "1864");
    Icono(57, &fraSt0, "1866");
    Icono(58, &fraSt0, "1863");
    Icono(59, &fraSt0, "1869");
    // The dynamic input's switch, pressed while the boxes follow the pointer.
    Icono(66, &fraSt0, "1891");
    Icono(84, &fraSt0, "1813");
    Icono(72, &Frame3, "4315");
    Icono(91, &Frame3, "1814");
}

void Panel_Entidades_Qt::Imagenes_Pon() {
    for (int i = 0; i < 8; ++i)
        IcoM1[static_cast<std::size_t>(i)]->ImagHaz(Imagen_por_Defecto(Botones[i].imagen).pixmap(16, 16));
}

Panel_Entidades_Qt::~Panel_Entidades_Qt() {
    if (!hooks_instalados) return;
    servicio_vista().Foto_Controles = nullptr;
    ordenes::fachada().Lateral_Actualiza = nullptr;
    servicio_ventana().LabPol_Pon = nullptr;
    servicio_vista().Escalas.Botones_Color = nullptr;
    servicio_vista().Escalas.Marco_Color_Muestra = nullptr;
}

int Panel_Entidades_Qt::px(double twips) const { return static_cast<int>(std::lround(twips / (tpp > 0 ? tpp : 15))); }

void Panel_Entidades_Qt::pon(QWidget* w, const Rect& r) const {
    w->setGeometry(px(r.left), px(r.daz), std::max(0, px(r.width)), std::max(0, px(r.height)));
}

void Panel_Entidades_Qt::Aplica() {
    const Panel_Lateral& g = geo;
    // The view tabs side by side from their designed places, each as wide
    // as its caption needs; the strip after them.
    int x = 0;
    for (int i : {0, 1, 2, 7, 3}) {
        const Boton_Vista& d = Botones[i];
        Ico1* b = IcoM1[static_cast<std::size_t>(i)];
        x = std::max(x, px(d.left));
        b->move(x, px(Daz_Pestañas));
        b->raise();
        x += b->width();
    }
    // The tree's header and the tree under it; folded, the header alone.
    Ico1* cab = IcoM1[4];
    cab->move(px(g.FraArbol.left), px(g.FraArbol.daz));
    cab->setVisible(g.FraArbol_Visible);
    Rect cuerpo = g.FraArbol;
    cuerpo.daz += Alto_Cabecera;
    cuerpo.height -= Alto_Cabecera;
    const int alto_antes = FraArbol.height();
    pon(&FraArbol, cuerpo);
    FraArbol.setVisible(g.FraArbol_Visible && g.FraArbol.height > Alto_Arbol_Plegado);
    // Made taller or shorter, the tree keeps its current row in sight.
    if (FraArbol.height() != alto_antes)
        if (auto* t = FraArbol.findChild<QTreeWidget*>(); t && t->currentItem()) t->scrollToItem(t->currentItem());

    pon(FraCapas, g.FraCapas);
    FraCapas->setVisible(g.FraCapas_Visible);
    IcoM1[5]->move(0, 0);
    pon(fraCapP, g.fraCapP);
    // The background swatch just left of the main layer's name, on its row.
    // The swatches just left of the main layer's name, on its row: the
    // background's, then the layer's beside its name.
    const int fila = fraCapP->y() + (fraCapP->height() - Ico2[37]->height()) / 2;
    Ico2[37]->move(fraCapP->x() - Ico2[37]->width() - px(60), fila);
    Ico2[36]->move(Ico2[37]->x() - Ico2[36]->width() - px(60), fila);
    // The list ends at its part's bottom: below it, its scroll bar would be cut.
    Rect lista = g.ListView1;
    lista.height = std::min(lista.height, g.FraCapas.height - lista.daz);
    pon(&ListView1, lista);
    IcoM1[5]->raise();

    Rect enti = g.FraEnti;
    enti.height = g.Alto_Entidades_Visto();
    pon(scrEnti, enti);
    // The part at its whole height; the scroll area gives it its width,
    // narrower by the bar when that shows.
    FraEnti->setFixedHeight(std::max(0, px(g.FraEnti.height)));
    scrEnti->setVisible(g.FraEnti_Visible);
    FraEnti->setVisible(g.FraEnti_Visible);
    IcoM1[6]->move(0, 0);
    pon(Fra1[0], g.Fra1[0]);
    Fra1[0]->setVisible(g.Fra1_0_Visible);
    pon(Fra1[2], g.Fra1[2]);
    pon(Fra1[8], g.Fra1[8]);
    Opciones_Coloca();
    IcoM1[6]->raise();
    pon(Frame6, g.Frame6);
    Frame6->setVisible(g.FraEnti_Visible && g.Frame6.height > 0);

    pon(imgSeparaV, g.imgSeparaV);
    imgSeparaV->setVisible(g.SeparadorV_Visible);
    pon(picSeparaV, g.picSeparaV);
    picSeparaV->setVisible(g.picSeparaV_Arrastra);
    pon(imgSepara2, g.imgSepara2);
    imgSepara2->setVisible(g.Separador2_Visible);
    pon(picSepara2, g.picSepara2);
    picSepara2->setVisible(g.picSepara2_Arrastra);
    for (QFrame* s : {picSeparaV, picSepara2}) s->raise();
}

void Panel_Entidades_Qt::Foto_Controles(bool visible) {
    if (IcoN* b = Ico2[80]) b->Fija(visible ? 1 : 0);
    Fra1[8]->setVisible(visible);
}

void Panel_Entidades_Qt::Botones_Color(int estado) {
    if (estado < 0) {
        fraColor->hide();
        return;
    }
    for (int i : {90, 92, 93})
        if (IcoN* b = Ico2[i]) b->setVisible(estado != 0);
}

void Panel_Entidades_Qt::Opciones_Coloca() {
    // The width the rows have: the part's, narrower by the scroll bar.
    const int ancho = FraEnti->width();
    const int margen = px(30);
    auto a_la_derecha = [&](QWidget* w, double daz) { w->move(std::max(0, ancho - margen - w->width()), px(daz)); };
    Fra1[0]->resize(ancho, Fra1[0]->height());
    Fra1[2]->resize(ancho - Fra1[2]->x(), Fra1[2]->height());
    a_la_derecha(Ico2[89], Daz_Fila_Puntos);
    a_la_derecha(Fra1[5], 0);
    a_la_derecha(Fra1[6], 360);
    a_la_derecha(Fra1[1], 720);
    a_la_derecha(Fra1[3], 1080);
    // The photo row: the grid's options at its end, the grid's switch left
    // of them, the photo's options up to it.
    a_la_derecha(Fra1[7], Daz_Fila_Foto);
    labN[8]->move(Fra1[7]->x() - px(Ancho_Rotulo_Reja), labN[8]->y());
    Ico2[6]->move(labN[8]->x() - px(390), px(Daz_Fila_Foto));
    Fra1[8]->resize(std::max(0, Ico2[6]->x() - Fra1[8]->x()), Fra1[8]->height());
    SliderFoto->resize(std::max(0, Fra1[8]->width() - SliderFoto->x()), SliderFoto->height());
    a_la_derecha(Ico2[74], 1800);
}

bool Panel_Entidades_Qt::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Wheel && o != FraEnti) {
        auto* c = qobject_cast<QWidget*>(o);
        // Left to the part: ignored, the wheel climbs to its scroll area.
        if (c && (qobject_cast<QAbstractSlider*>(c) || qobject_cast<QComboBox*>(c)) && !c->hasFocus()) {
            e->ignore();
            return true;
        }
    }
    if (o == FraEnti) {
        if (e->type() == QEvent::Resize) Opciones_Coloca();
        return QObject::eventFilter(o, e);
    }
    if ((o == labCapaPrinc || o == linPrinc) && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == labCapaPrinc) emit labCapaPrinc_Click();
        else emit linPrinc_Click();
        return true;
    }
    // The two horizontal bars: the drag line follows the mouse, the drop
    // sizes the parts.
    const int barra = o == imgSeparaV ? 0 : o == imgSepara2 ? 1 : -1;
    if (barra < 0) return QObject::eventFilter(o, e);
    switch (e->type()) {
        case QEvent::MouseButtonPress: geo.Separa_Abajo(barra); break;
        case QEvent::MouseMove: {
            const auto* m = static_cast<QMouseEvent*>(e);
            geo.Separa_Mueve(barra, m->position().x() * tpp, m->position().y() * tpp);
            break;
        }
        case QEvent::MouseButtonRelease: geo.Separa_Arriba(barra); break;
        default: return QObject::eventFilter(o, e);
    }
    Aplica();
    return true;
}

}  // namespace vlm::ventana

namespace vlm::ventana {

void Panel_Entidades_Qt::Filas_Actualiza() {
    const auto& d = Dibujo_Actual;
    auto cuenta = [&](int i, long long n) {
        if (QLabel* l = labN[static_cast<std::size_t>(i)])
            l->setText(QString::fromStdString(vlm::Trim(Miles_con_Puntos(n))));
    };
    const long long vertices_curvas = Vertices_Curvas();
    const long long bloques = Bloques_Numero;  // counted after each redraw (Lateral_Actualiza)
    // The vertex total, which also reaches the label through its hook.
    if (LabPol) LabPol->setText(QString::fromStdString(Pol_Numero_Vertices()));
    cuenta(2, d.Pt.nPtos);
    // Counted by the last redraw; blank when every point shows.
    const std::int32_t visibles = vlm::render::Puntos_Visibles;
    if (QLabel* l = labN[1]) {
        if (visibles > 0 && visibles < d.Pt.nPtos) cuenta(1, visibles);
        else l->clear();
    }
    cuenta(3, d.Cn.NoPoli);
    // The triangles stand at 0..NoTri: a count of NoTri + 1, as the DXF
    // export writes them; below 1 there is no model.
    cuenta(4, d.Tr.NoTri > 0 ? d.Tr.NoTri + 1 : 0);
    cuenta(5, vertices_curvas);
    cuenta(6, d.TeX.NoTex);
    cuenta(7, bloques);
    if (QLabel* l = labN[8]) l->setText(QString::number(d.Cua.DibujarCuadricula));
    auto fija = [&](int i, bool pulsado) {
        if (auto it = Ico2.find(i); it != Ico2.end()) it->second->Fija(pulsado ? 1 : 0);
    };
    auto ver = [&](int i, bool visto) {
        if (auto it = Ico2.find(i); it != Ico2.end()) it->second->setVisible(visto);
    };
    const auto& P = d.Pun;
    const auto& T = d.Tri;
    const auto& rot = vlm::render::Rotulos_Puntos;
    const auto& S = vlm::render::Triangulos_Vista;
    // Points: their options and the labels' switch while they show, the
    // rows block under the options.
    const bool puntos = P.DibujaPtos != 0 && d.Pt.nPtos != 0;
    fija(0, puntos);
    ver(11, puntos);
    const bool mueve = puntos != geo.Fra1_0_Visible ||
                       geo.Fra1[2].daz != (puntos ? Panel_Lateral::Daz_Filas_Puntos : Panel_Lateral::Daz_Filas);
    if (mueve) geo.Filas_Coloca(puntos);
    if (P.EstiloColor >= 1 && P.EstiloColor <= 4)
        for (int k = 1; k <= 4; ++k) fija(6 + k, P.EstiloColor == k);  // icons 7 to 10
    if (P.posCód == 0 || P.posCód == 1) {
        fija(13, P.posCód == 0);
        fija(12, P.posCód == 1);
        // One place: the size in pixels or the label height in metres.
        Slider1->setVisible(P.posCód == 0);
        cmbEscala->setVisible(P.posCód == 1);
    }
    Slider1->setValue(std::clamp<int>(P.Tamaño, Slider1->minimum(), Slider1->maximum()));
    fija(11, P.posNom == 1);
    FrsAtr->setVisible(P.posNom == 1);
    fija(19, P.RotNum == 1);
    fija(14, P.RotNom == 1);
    fija(17, rot.RotX == 1);
    fija(18, rot.RotY == 1);
    fija(15, P.RotCta == 1);
    fija(16, P.RotCód == 1);
    // Vertical or horizontal labels: the one that shows is pressed.
    ver(21, P.colCód == 1);
    ver(20, P.colCód != 1);
    fija(21, true);
    fija(20, true);
    const bool polilineas = d.Pols.DibujaPol == 1 && d.Cn.NoPoli > 0;
    fija(1, polilineas);
    Fra1[5]->setVisible(polilineas);
    fija(43, Ver_Sentido != 0);
    fija(64, Sin_Rellenos);
    const bool textos = P.posNum == 1 && d.TeX.NoTex > 0;
    fija(4, textos);
    Fra1[6]->setVisible(textos);
    const bool triangulos = T.DibujarTrianulos == 1 && d.Tr.NoTri >= 0;
    fija(2, triangulos);
    Fra1[1]->setVisible(triangulos);
    fija(24, T.ContornoCol == 1);
    for (int k = 0; k < 3; ++k) fija(25 + k, T.EstiloTriangulos == 2 + k);
    fija(65, S.MDT_Color_Pol);
    fija(90, S.MDT_Sombreado);
    // No slope map without triangles. The refresh only shows the switches:
    // it writes none of them into the drawing.
    // The status strip's slope map and zoom window icons are pressed with it.
    for (int i : {83, 72, 84}) fija(i, T.DibujaCentroT == 1 && d.Tr.NoTri >= 1);
    const bool curvas = T.DibujarCurvado == 1 && d.Tr.NoTri >= 0;
    fija(3, curvas);
    Fra1[3]->setVisible(curvas);
    fija(29, T.EstiloCurvas == 1);
    fija(30, T.EstiloCurvas == 2);
    fija(31, T.Contorno == 1);
    fija(32, T.Contorno == 2);
    fija(5, d.Mostrar_Bloques == 1 && bloques > 0);
    const bool reja = d.Cua.DibujarCuadricula == 1;
    fija(6, reja);
    Fra1[7]->setVisible(reja);
    ver(74, bloques >= 1);
    if (mueve) Aplica();
}

void Panel_Entidades_Qt::Rotulos_Pon() {
    for (auto& [i, b] : Ico2)
        if (b) b->setToolTip(QString::fromStdString(Rotulo_Icono(b->Infomacion.toStdString().c_str())));
}

}  // namespace vlm::ventana
