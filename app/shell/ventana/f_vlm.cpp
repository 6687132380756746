#include "app/shell/ventana/f_vlm.h"

#include "app/render/escalas_vista.h"
#include "app/shell/ventana/ganchos_ventana.h"
#include "app/shell/ventana/panel_entidades_qt.h"
#include "app/commands/tablas/fotos.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/ventana/controles_vista.h"
#include "app/shell/cercania/enfoque.h"
#include "app/shell/cercania/ordenes_cercania.h"
#include "app/shell/ventana/ayuda_flotante.h"
#include "app/shell/ventana/estado_iconos.h"
#include "app/shell/ventana/f_perfil.h"
#include "app/shell/ventana/iconos_ventana.h"
#include "app/shell/ventana/lateral_ordenes.h"
#include "app/shell/vista/reja.h"
#include "app/shell/ventana/version_cad.h"
#include "app/exchange/cad/versiones_cad.h"
#include "app/shell/vista/vista_3d_ventana.h"
#include "app/shell/vista/vista_caja.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <algorithm>
#include <cmath>
#include <QApplication>
#include <tuple>
#include <utility>
#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QFontDatabase>
#include <QProgressBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/menus/abridores.h"
#include "app/commands/menus/arranque_menus.h"
#include "app/commands/barras/barras_iconos_qt.h"
#include "app/commands/barras/colores_ventana.h"
#include "app/commands/motor/caja_ordenes.h"
#include "app/commands/motor/caja_ordenes_qt.h"
#include "app/commands/menus/carga_idioma.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/motor/espacio_entrada.h"
#include "app/commands/menus/etiqueta_rica.h"
#include "app/commands/menus/guia_ordenes.h"
#include "app/commands/menus/idiomas.h"
#include "app/commands/paneles/panel_propiedades.h"
#include "app/commands/menus/paneles_menu.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/commands/menus/teclas_rapidas.h"
#include "app/commands/menus/texto_tecla.h"
#include "app/core/entities/puntos.h"
#include "app/core/entities/rotular.h"
#include "app/core/model/capas.h"
#include "app/core/model/clases.h"
#include "app/core/model/estado.h"
#include "app/core/model_ui/arbol_qt.h"
#include "app/core/model_ui/paneles_qt.h"
#include "app/core/servicios/cad.h"
#include "app/core/servicios/ordenes.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/ayudas.h"
#include "app/core/util/error_informe.h"
#include "app/project/autoguardado.h"
#include "app/project/gestion_dibujos.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "app/services/anula.h"
#include "app/services/proceso.h"
#include "app/services/propiedades_textos.h"
#include "app/render/paleta.h"
#include "app/terrain/mdt.h"
#include "common/errores.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos.h"
#include "common/texto.h"
#include "libs/Vlm4_Captura/c_captura1.h"
#include "libs/Vlm4_MWheel1/MWheel0.h"
#include "libs/Vlm4_Sis/c_color.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "platform/teclas/teclas.h"
#include "platform/window/ventana_qt.h"
#include "types/cp1252.h"
#include "platform/gdi/nombres_controles.h"

using namespace vlm::ventana;

namespace {
// A step's own trap: the step's message, " - Error nº ", a number and the
// description go to the central report; the load goes on.
template <class F>
void paso(const std::string& nombre, F&& f) {
    try {
        f();
    } catch (...) {
        // The failure's own number and description (9 for a subscript, 7 for
        // memory...), as every trap of the system reports it.
        try {
            const vlm::ErrorInfo e = vlm::error_de(std::current_exception());
            vlm::Informe_Central(vlm::mensaje_de_error(nombre + " - Error nº ", e), "F_vlm");
        } catch (...) {
        }
    }
}
// What the language choice shows in the window: the flag on the language
// button, and the frames placed again after the retitled tabs.
class Vista_Idioma_Ventana : public Vista_Idioma {
public:
    explicit Vista_Idioma_Ventana(F_vlm& w) : w_(w) {}
    void Bandera(std::int32_t, const std::string& icono) override { w_.Icono_Idioma = icono; }
    void Tras_Traducir() override { w_.Form_Resize(); }

private:
    F_vlm& w_;
};
// The grey rounded backing behind the command's icon: filled with its
// window colour and edged with its text colour, so the colour scheme paints
// it as it paints the other controls, corners kept round.
class Fondo_Redondeado : public QWidget {
public:
    explicit Fondo_Redondeado(QWidget* padre) : QWidget(padre) {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(128, 128, 128));
        p.setColor(QPalette::WindowText, Qt::black);
        setPalette(p);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.setBrush(palette().color(QPalette::Window));
        const qreal r = std::min(width(), height()) / 4.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    }
};
QFrame* marco(QWidget* padre, const char* nombre) {
    auto* f = new QFrame(padre);
    f->setObjectName(nombre);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}
}  // namespace

F_vlm::F_vlm(QWidget* parent) : QMainWindow(parent) {
    reloj_.start();
    setObjectName("F_vlm");
    fondo = new QWidget(this);
    setCentralWidget(fondo);
    CooBarH1 = marco(fondo, "CooBarH1");
    CooBarV1 = marco(fondo, "CooBarV1");
    fradraw = marco(fondo, "fradraw");
    auto* vista = new vlm::Vista_Caja(fradraw);  // the drawing area and its view
    draw = vista;
    Rueda = [vista](int shift, int delta, float x, float y) { vista->Rueda(shift, delta, x, y); };
    draw->setAutoFillBackground(true);
    draw->setMouseTracking(true);
    Draw2 = new QWidget(fradraw);
    Draw2->setObjectName("Draw2");
    Draw2->hide();
    fraLateral = marco(fondo, "fraLateral");
    // The drawings tree and the layers list with their own events.
    FraArbol = new vlm::Panel_Arbol_Qt(fraLateral);
    FraArbol->setObjectName("FraArbol");
    FraArbol->Pon_Acciones(vlm::Acciones_Arbol_Proyecto());
    TreeView1 = FraArbol->TreeView1;
    // The tree's rows change with the project and its folds: the side panel
    // is laid out again for them, once for each batch of changes.
    auto filas_cambiadas = [this] {
        if (Arbol_Pendiente) return;
        Arbol_Pendiente = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                Arbol_Pendiente = false;
                Lateral_Coloca();
            },
            Qt::QueuedConnection);
    };
    connect(TreeView1, &QTreeWidget::itemExpanded, this, filas_cambiadas);
    connect(TreeView1, &QTreeWidget::itemCollapsed, this, filas_cambiadas);
    connect(TreeView1->model(), &QAbstractItemModel::rowsInserted, this, filas_cambiadas);
    connect(TreeView1->model(), &QAbstractItemModel::rowsRemoved, this, filas_cambiadas);
    ListView1 = new vlm::Panel_Capas_Qt(fraLateral);
    Lateral_Crea();
    imgSepara = marco(fondo, "imgSepara");
    imgSepara->setCursor(Qt::SplitHCursor);
    FraBot = marco(fondo, "FraBot");
    // Right after the menu tabs: the undo, redo and pin icons.
    Frame21 = marco(fondo, "Frame21");
    VScroll1 = new QScrollBar(Qt::Vertical, fondo);
    HScroll1 = new QScrollBar(Qt::Horizontal, fondo);
    VscrZoom = new QScrollBar(Qt::Vertical, fondo);
    stbPanel = marco(fondo, "stbPanel");
    coolStatus = marco(fondo, "coolStatus");
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(coolStatus);
        l->setObjectName(QString("LabXYZ%1").arg(i));
        LabXYZ.push_back(l);
    }
    // The strip's icon frames: the drawing aids and the zoom window, then the
    // slope map and the extents; the side panel and the aids press them.
    fraSt0 = marco(coolStatus, "fraSt0");
    Frame3 = marco(coolStatus, "Frame3");
    if (Lateral) {
        Lateral->Iconos_Estado(*fraSt0, *Frame3);
        // The side panel's switch, at the icon bar's right end.
        Ico270 = Lateral->Icono(70, CooBarH1, "1821");
        for (int k : {56, 57, 58, 59, 66, 84, 72, 91, 70}) {
            IcoN* b = Lateral->Ico2.at(k);
            connect(b, &IcoN::Tocado, this, [this, k](const QString& o) { Ico2_Tocado(k, o); });
            connect(b, &IcoN::dentro, this, [this, k] { Ico2_dentro(k); });
            connect(b, &IcoN::Fuera, this, [this, k] { Ico2_Fuera(k); });
        }
    }
    picSts = new vlm::ordenes::CajaOrdenes(fondo);
    Combo1 = new QComboBox(FraBot);
    connect(Combo1, &QComboBox::activated, this, [this](int) {
        if (Combo1_Click(Combo1->currentText().toStdString()) && draw) draw->setFocus();
    });
    connect(cmbColor, &QComboBox::activated, this, [this](int) { cmbColor_Click(); });
    // The CAD release: chosen from its list only, never typed into.
    cmbCAD = new QComboBox(coolStatus);
    cmbCAD->setObjectName("cmbCAD");
    // This system's DXF bridge first; the Windows releases stay in the list,
    // greyed, their tip saying why.
    cmbCAD->addItem(QString::fromUtf8(vlm::cad_enlace::Cad_Version_Dxf));
    if (auto* m = qobject_cast<QStandardItemModel*>(cmbCAD->model()))
        for (const auto& f : vlm::cad_enlace::Versiones_Cad) {
            auto* item = new QStandardItem(QString::fromUtf8(f.nombre));
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            item->setToolTip(QString::fromStdString(vlm::cad_enlace::Aviso_Necesita_Windows(f.nombre)));
            m->appendRow(item);
        }
    cmbCAD->installEventFilter(this);
    connect(cmbCAD, &QComboBox::activated, this, [this](int) { cmbCAD_Click(); });
    txtHuso1 = new QComboBox(coolStatus);
    // The help check box: the user's click is what stores its value, at
    // once (closing writes nothing back), so the next start shows it as left.
    chkHel = new QCheckBox(QString::fromUtf8("Ayuda"), coolStatus);
    chkHel->setObjectName("chkHel");
    chkHel->installEventFilter(this);
    connect(chkHel, &QCheckBox::clicked, this, [this](bool on) {
        Pref.chkHel = on ? 1 : 0;
        R_Grabar_un_dato_en_Win("Velmora", "Ayuda", "Activar 2", Pref.chkHel);
    });
    chkMover = new QCheckBox(draw);
    chkMover->setObjectName("chkMover");
    chkMover->setToolTip(QString::fromUtf8("activa o desactiva el movimiento Scrool del dibujo <F12>"));
    chkMover->setCursor(Qt::SizeAllCursor);
    chkMover->installEventFilter(this);
    // The program's name and edition, hidden: the error report puts it
    // before the version number. Its caption is set as the window loads.
    LabVersion = new QLabel(this);
    LabVersion->hide();
    labInforma = new QLabel(draw);
    labInforma->setObjectName("labInforma");
    // White on dark blue, bold: readable over any background colour of the view.
    labInforma->setStyleSheet(
        QStringLiteral("QLabel#labInforma { color: white; background: rgb(0, 0, 128); font-weight: bold; }"));
    labInforma->hide();
    Shape1 = new Fondo_Redondeado(draw);
    Shape1->resize(px(630), px(540));
    Shape1->hide();
    picImagen = new QWidget(draw);
    picImagen->resize(px(555), px(465));
    picImagen->hide();
    imgIcon = new QLabel(picImagen);
    imgIcon->hide();
    ImgPerf = new QLabel(draw);
    ImgPerf->setText(QString::fromUtf8("▼"));
    ImgPerf->adjustSize();
    ImgPerf->hide();
    labPerf = new QLabel("Cota", draw);
    labPerf->setStyleSheet("font-weight: bold; background: #ffffe0;");
    labPerf->hide();
    // The hover's information tip; its content and timer are set up with it
    // (informacion_qt), so every path here that hides it ends that tip.
    FraInf = marco(draw, "FraInf");
    FraInf->hide();
    Fratool = marco(fondo, "Fratool");
    labTitulo = new QLabel(Fratool);
    LabOrden = new QLabel(Fratool);
    LabOrden->setStyleSheet("font-weight: bold;");
    labTex = new QLabel(Fratool);
    labTex->setWordWrap(true);
    Fratool->hide();
    Etiqueta = std::make_unique<vlm::ordenes::Etiqueta_Qt>(Fratool, labTitulo, LabOrden, labTex);
    Pon_Etiqueta_Panel(Etiqueta.get());
    Vista_Lengua = std::make_unique<Vista_Idioma_Ventana>(*this);
    FraPDF = marco(fondo, "FraPDF");
    FraPDF->hide();
    // The view of document drawings: listings are tables laid out with
    // tabs and blanks, so their rows stay whole and their columns aligned.
    Text1 = new QPlainTextEdit(fondo);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->hide();
    fraaPDF = marco(fondo, "fraaPDF");
    fraaPDF->hide();
    // The linear work's panel and the document's button float over the
    // drawing area, never over the menus and the icon ribbon.
    for (QWidget* p : {static_cast<QWidget*>(FraPDF), static_cast<QWidget*>(fraaPDF)})
        vlm::sis::Mantiene_en_Area(*p, *fradraw);
    Menu011 = new Menu01(fondo);
    // Every window opens on the screen and, where it fits, over the main
    // window; a floating one never over the menus and the icon ribbon.
    vlm::sis::Coloca_Ventanas(*this, [this] {
        int y = 0;
        for (QWidget* m : {static_cast<QWidget*>(Menu011), static_cast<QWidget*>(CooBarH1)})
            if (m && m->isVisible()) y = std::max(y, m->mapToGlobal(QPoint(0, m->height())).y());
        return y;
    });
    Image3 = new QLabel(QString::fromUtf8("Velmora"), fondo);
    Image3->setObjectName("Image3");
    Image3->setAlignment(Qt::AlignCenter);
    Image3->setStyleSheet("font-weight: bold; color: #204080;");
    Image3->installEventFilter(this);
    Frame7 = marco(fradraw, "Frame7");
    Command1 = new QPushButton("X", Frame7);
    Command1->setObjectName("Command1");
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // The reports line up their figures with spaces: a fixed-pitch font.
    Label3 = new QLabel(Frame7);
    Label3->setObjectName("Label3");
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ProgressBar2 = new QProgressBar(Frame7);
    ProgressBar2->setObjectName("ProgressBar2");
    ProgressBar2->setTextVisible(false);
    Frame7->setAutoFillBackground(true);
    Frame7->hide();
    // The pointer over the icon bar and the drawing area decides what the wheel does.
    for (QWidget* w : {static_cast<QWidget*>(CooBarH1), static_cast<QWidget*>(CooBarV1), fondo,
                       static_cast<QWidget*>(fraLateral)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    draw->installEventFilter(this);
    MWheel2 = new MWheel0(fondo);
    MWheel2->hide();
    uP1_Crea();

    Timer4.setInterval(10000);
    Timer4.setSingleShot(true);
    connect(&Timer4, &QTimer::timeout, this, [this] {
        if (Ayuda) Ayuda->Timer4_Timer();
        else Fratool->hide();
    });
    timerInf.setInterval(400);
    connect(&timerInf, &QTimer::timeout, this, [this] {
        if (Info_Lista && !FraInf->isVisible()) FraInf->show();
    });
    TimerXY.setInterval(Periodo_Autoscroll_ms);
    connect(&TimerXY, &QTimer::timeout, this, [this] { TimerXY_Timer(ahora()); });
    connect(chkMover, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            ultimo_scroll_ = ahora();
            TimerXY.start();
        } else TimerXY.stop();
    });
    timerAutoG.setInterval(60000);
    connect(&timerAutoG, &QTimer::timeout, this, [] {
        timerAutoG_Timer();
        if (Estado_Proyecto.Autoguardado_Pendiente) Guardadolo();
    });
    // The window is kept at least 5000 x 3000 twips.
    setMinimumSize(px(5000), px(3000));
    resize(1024, 700);
    VLM_NOMBRA_CONTROLES("F_vlm", Menu011, CooBarH1, CooBarV1, fradraw, fraLateral, FraBot, coolStatus, Fratool,
                         FraInf, FraPDF, fraaPDF, VScroll1, HScroll1, VscrZoom, picSts, FraArbol, chkMover, chkHel,
                         labInforma, labPerf, labTitulo, LabOrden, labTex, picImagen, imgIcon, Shape1, LabVersion,
                         Text1, Image3, cmbCAD, Frame7, Command1, Label3, ProgressBar2, Combo1, txtHuso1, MWheel2,
                         imgSepara, ListView1, cmbColor);
}

F_vlm::~F_vlm() {
    Capt_Libera();
    if (Etiqueta_Panel() == Etiqueta.get()) Pon_Etiqueta_Panel(nullptr);
    auto& v = vlm::servicio_ventana();
    // The hooks go with the window; the caption goes back to its recorder.
    if (instalado_) {
        v.Caption_Pon = caption_previo_;
        vlm::ordenes::Pon_Servicios_Caja({});
    }
    if (v.capas == ListView1) v.capas = nullptr;
    if (v.arbol == FraArbol) v.arbol = nullptr;
    v.Etiqueta = nullptr;
    v.Reloj_Autoguardado_Para = nullptr;
    v.Lateral_Muestra_Oculta = nullptr;
    v.Resultados_Muestra = nullptr;
    v.Resultados_Progreso = nullptr;
    v.Resultados_Oculta = nullptr;
    v.Texto1_Pon = nullptr;
    v.Texto1_Lee = nullptr;
    v.Texto1_Oculta = nullptr;
    v.Panel_Documento_Muestra = nullptr;
    v.Informa = nullptr;
    v.Estado_Programa = nullptr;
    v.Tipo_Fichero_Obra = nullptr;
    v.Orden_Barras_Iconos = nullptr;
    v.Barras_Vista_3D = nullptr;
    v.Barras_Idioma = nullptr;
}

double F_vlm::tpp() const {
    const int dpi = logicalDpiX();
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}
void F_vlm::Icono_Orden_Visible(bool visible) {
    Shape1->setVisible(visible);
    picImagen->setVisible(visible);
    if (visible) {
        Shape1->raise();
        picImagen->raise();
    }
}

void F_vlm::Icono_Orden_Pon(const QPixmap& p) {
    imgIcon->setPixmap(p);
    imgIcon->adjustSize();
    imgIcon->move(std::max(0, (picImagen->width() - imgIcon->width()) / 2),
                  std::max(0, (picImagen->height() - imgIcon->height()) / 2));
    imgIcon->setVisible(!p.isNull());
}

int F_vlm::px(double twips) const { return static_cast<int>(std::lround(twips / tpp())); }
void F_vlm::pon(QWidget* w, const Rect& r) const {
    w->setGeometry(px(r.left), px(r.daz), std::max(0, px(r.width)), std::max(0, px(r.height)));
}

void F_vlm::Instala_Servicios() {
    auto& v = vlm::servicio_ventana();
    v.capas = ListView1;
    v.arbol = FraArbol;
    // The caption goes on being recorded: the work-file commands read the
    // project's path back from it.
    caption_previo_ = v.Caption_Pon;
    instalado_ = true;
    auto anota = v.Caption_Pon;
    v.Caption_Pon = [anota, this](const std::string& t) {
        if (anota) anota(t);
        setWindowTitle(QString::fromStdString(t));
    };
    v.Etiqueta = [this](int i, const std::string& t) {
        Etiqueta_Pon(i, QString::fromStdString(t));
    };
    // A document's text is shown at once, over the drawing frame.
    v.Texto1_Pon = [this](const std::string& t) {
        Text1->setPlainText(QString::fromStdString(t));
        Documento_Coloca();
    };
    // The box keeps bare line feeds; a document's lines end in CR LF, as written.
    v.Texto1_Lee = [this] { return Text1->toPlainText().replace(QChar('\n'), QStringLiteral("\r\n")).toStdString(); };
    v.Texto1_Oculta = [this] { Text1->hide(); };
    v.Panel_Documento_Muestra = [this] {
        fraaPDF->show();
        Documento_Coloca();
    };
    // The selection caption, hidden with an empty text.
    v.Informa = [this](const std::string& t) {
        labInforma->setText(QString::fromStdString(t));
        labInforma->adjustSize();
        labInforma->setVisible(!t.empty());
    };
    v.Reloj_Autoguardado_Para = [this] { timerAutoG.stop(); };
    v.Lateral_Muestra_Oculta = [this] { Lateral_Muestra_Oculta(); };
    // The results box over the upper left corner of the drawing, its report
    // above the progress and the close button at its right.
    v.Resultados_Muestra = [this](const std::string& t) {
        pon(Frame7, {50, 50, 6000, 2600});
        pon(Command1, {5600, 60, 330, 330});
        pon(Label3, {100, 80, 5450, 2050});
        pon(ProgressBar2, {100, 2200, 5800, 280});
        Label3->setText(QString::fromStdString(t));
        Frame7->show();
        Frame7->raise();
    };
    v.Resultados_Progreso = [this](int valor, int maximo) {
        ProgressBar2->setMaximum(std::max(maximo, 1));
        ProgressBar2->setValue(std::clamp(valor, 0, ProgressBar2->maximum()));
    };
    v.Resultados_Oculta = [this] { Frame7->hide(); };
    v.Tipo_Fichero_Obra = [] { return std::string("VEL"); };
    // What the error report tells of the store and the window.
    v.Estado_Programa = [this] {
        vlm::EstadoPrograma e;
        e.almacen_dimensionado = Dibujos.D.UBound() >= 0;
        e.N = Dibujos.N;
        e.ubound_D = Dibujos.D.UBound();
        e.a = Dibujos.a;
        if (Dibujos.a >= 0 && Dibujos.a <= Dibujos.D.UBound())
            e.nombre_actual = Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre;
        e.titulo_ventana = windowTitle().toStdString();
        e.etiqueta_version = LabVersion->text().toStdString();
        return e;
    };
}

// ---- Load -----------------------------------------------------------------

bool F_vlm::Form_Load(const std::string& linea) {
    Carga_Terminada = false;
    Instala_Servicios();
    paso("Load vista", [&] { Instala_Vista(); });
    Edicion_Texto = "2026";
    LabVersion->setText(QString::fromStdString("Velmora " + Edicion_Texto));
    paso("Load 1", [&] { Load_1(); });
    paso("Load fuentes", [&] { Load_fuentes(); });
    paso("Iniciando Velmora en 1", [&] { Nuevo_FF(); });
    paso("Load 3", [&] { Load_3(); });
    paso("Load 4 en  0", [&] { Load_4(); });
    paso("Iniciando Velmora en 1", [&] {
        bool b = false;
        CAPAS_ACTUALIZA(b);
    });
    if (auto& anula = vlm::servicio_ordenes().Orden_Anula) paso("Iniciando Velmora en 1", [&] { anula(false); });
    // The wheel over the window is reported by the control and handed to
    // the view's zoom (Rueda).
    MWheel2->setHWndCapture1(this);
    MWheel2->EnableWheel1();
    connect(MWheel2, &MWheel0::WheelScroll1, this, [this](int shift, int delta, float x, float y) {
        // A wheel turned over the drawing zooms, whatever bar the pointer last
        // moved over: the drawing may have come under a resting pointer (a
        // window maximised, a panel closed) with no move to clear the mark.
        // Over what covers the drawing (the menu's drop-down) it does not.
        const QPoint g(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
        QWidget* bajo = childAt(mapFromGlobal(g));
        // A list or a scroll bar hands on the wheel it has nothing more to
        // scroll with: that wheel is theirs still, never the drawing's zoom.
        for (QWidget* v = bajo; v && v != this; v = v->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(v) || qobject_cast<QAbstractSlider*>(v)) return;
        if (draw && bajo && (bajo == draw || draw->isAncestorOf(bajo))) Rueda_En_Barras = false;
        if (Rueda_En_Barras) Rueda_Grupos(delta);
        else if (Rueda) Rueda(shift, delta, x, y);
    });
    paso("Load 5", [&] { Load_5(); });
    bool sigue = true;
    paso("Load 6 ", [&] { sigue = Load_6(); });
    if (!sigue) return false;
    paso("Load lateral", [&] { Lateral_Instala(); });
    vlm::ventana::Instala_Ganchos_Ventana(*this);  // the widgets' side of the engine's and the view's hooks
    // The quick profile window is loaded hidden now; the profile commands show it.
    paso("Load perfil", [&] {
        Instala_Perfil_Rapido();
        BPf_Carga();
    });
    if (auto& c = vlm::servicio_proceso().Cursor_Ocupado) c(true);
    paso("Load 8a en 10", [&] { Capt_Crea(); });
    paso("Iniciando Velmora en 1", [&] { Husos_Carga(); });
    paso("Load 9 en 1", [&] { Load_9(); });
    vlm::cercania::Acotar_Lado_Pol_Pon();
    Carga_Terminada = true;
    if (auto& c = vlm::servicio_proceso().Cursor_Ocupado) c(false);
    // The user's display defaults of the new project are not a change to save.
    vlm::Proyecto_Marca_Guardado();
    // A copy of unsaved work offered back is the start's question: the
    // links window is not put over it.
    bool copia_por_recuperar = false;
    paso("Load 10", [&] {
        copia_por_recuperar = !vlm::Autoguardado_Huerfano().empty();
        Load_10(linea);
    });
    paso("Iniciando Velmora en 1", [&] { uP1->descargaBarra(); });
    // The scale bar and the colour scale as the user left them, before the
    // first fit: the fit keeps the bar's strip free.
    vlm::render::Escalas_Carga();
    bool sin_cambios = false;
    paso("Iniciando Velmora en 1", [&] {
        // The project's data record is found, never grown or added: the
        // commands that write it make it.
        sin_cambios = !vlm::Proyecto_Con_Cambios();
        Halla_Datos1();
        // The height colours have their classes from the start.
        vlm::render::Paleta_Colores_Crea();
        if (auto& z = vlm::servicio_vista().Zoom_Extensiones) z();
        if (sin_cambios) vlm::Proyecto_Marca_Guardado();
    });
    Encuadre_Al_Abrir.pendiente = isMaximized() || (windowState() & Qt::WindowMaximized);
    Encuadre_Inicial_Anota();
    show();
    // An unclean end (or a second copy running) is not followed by the
    // compatibility notice: it tells how to run the program in a Windows
    // compatibility mode and as administrator, which this system has not.
    // The help menu still shows it on request.
    R_Grabar_un_dato_en_Win("Velmora", "Errores", "Cerrado Bien", std::string_view("-1"));
    // A settings folder that takes no writes: the user is told once that
    // what they set in this run will not be there next time.
    if (const std::string fallo = R_Fallo_Escritura(); !fallo.empty())
        vlm::platform::dialogos().MsgBox(fallo + "\nLas preferencias de esta sesión no se guardarán.",
                                         vlm::platform::msg::Exclamation, "Velmora");
    // With no work named on the command line the links window comes up (its
    // examples, or the command finder), once the start is done and the
    // splash has gone; the clipboard is left as the user had it.
    if (Interpreta_Linea(linea).ejemplos && !copia_por_recuperar)
        QTimer::singleShot(0, this, [linea] { Ejemplos(linea); });
    Form_Resize();
    // Shown and sized: what the load left unchanged is still unchanged.
    if (sin_cambios) vlm::Proyecto_Marca_Guardado();
    return true;
}

void F_vlm::Load_1() {
    // Menu01 at left 765, daz 0; the bars under and beside it.
    Menu011->move(px(765), 0);
    CooBarV1->move(0, CooBarV1->y());
}

void F_vlm::Load_fuentes() {
    const std::string ruta = vlm::Carpeta_Programa() + "/fuentes_.txt";
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw std::runtime_error("No se encuentra el archivo " + ruta);
    R_Grabar_un_dato_en_Win("Velmora", "Fuentes", "fichero", std::string_view(ruta));
    std::stringstream ss;
    ss << f.rdbuf();
    Nombres_Fuentes = Lee_Fuentes(vlm::cp1252_a_utf8(ss.str()));
    if (Nombres_Fuentes.error == 9) throw std::runtime_error("Subíndice fuera del intervalo");
    // The text dialogs and the text properties offer the same list.
    ::Nombres_Fuentes = Nombres_Fuentes.nombres;
    Fuentes_Nombres.ReDim(Nombres_Fuentes.cuenta);
    for (int i = 1; i <= Nombres_Fuentes.cuenta; ++i)
        Fuentes_Nombres[static_cast<std::size_t>(i)] = Nombres_Fuentes.nombres[static_cast<std::size_t>(i)];
}

void F_vlm::Load_3() {
    auto& Zm = Dibujo_Actual.Zm;
    Zm.DrawX = draw->width();
    Zm.DrawY = draw->height();
}

void F_vlm::Load_4() {
    Pref = Lee_Preferencias();
    ::Cursor_Activado = Pref.Cursor_Activado;  // the cross-hair as the user left it
    {
        vlm::platform::VentanaQt v(*this);
        // Nothing stored yet (the first run): the whole screen rather than
        // the design's size.
        if (Pref.restaura_posicion) R_Lee_tamaño_y_pos_Obj_en_Win1(v, "Velmora", "Inicio1");
        else v.SetWindowState(2);
    }
    if (y() < 0) move(x(), px(100));
    if (x() < 0) move(px(100), y());
    Estado_Proyecto.Minutos_Autoguardado = Pref.Minutos_Autoguardado;
    timerAutoG.start();
    Pon_Color_Fondo(Pref.Color_Pantalla);
    Dibujo_Actual.Tri.ColorTriangulos = Pref.ColorTriangulos;
    Dibujo_Actual.Tri.ColorFinas = Pref.ColorFinas;
    Dibujo_Actual.Tri.ColorMaestras = Pref.ColorMaestras;
    Dibujo_Actual.Pun.ColorFijo = Pref.ColorFijo;
    Dibujo_Actual.Pun.EstiloColor = Pref.EstiloColor;
    Lateral_Visible = !Pref.Lateral_Estado;
    CooBarV1->setVisible(Pref.BarraV_Visible);
    chkHel->setChecked(Pref.chkHel != 0);  // not a click: nothing is written
}

void F_vlm::Load_5() {
    imgSepara->raise();
}

bool F_vlm::Load_6() {
    Lateral_Muestra_Oculta();
    // Menu bar, menu table, tab titles and command table. A missing file
    // showed the reinstall message: the program ends before it is shown.
    if (!vlm::ordenes::Menus_Inicia(*Menu011, Menu)) return false;
    Carga_Treducc(vlm::ordenes::Idioma_Guardado());  // the user's language
    // The side panel was made before the command table its captions come from.
    if (Lateral) Lateral->Rotulos_Pon();
    Menu011->show();
    Paneles = std::make_unique<vlm::ordenes::PanelesMenu>(*Menu011, *fondo, Menu);
    Paneles->Habilitada = vlm::ordenes::Hay_Rama;  // a command not in the program yet shows greyed
    Paneles->Tecla_Arriba = [](int key, int shift) {
        std::int16_t c = static_cast<std::int16_t>(key);
        if (shift == 0) Teclas_rápidas(c);
        if (c != 0) {
            const std::string n = Tecla_Nombre(c, static_cast<std::int16_t>(shift));
            if (n != "0" && vlm::ordenes::Hay_Rama(n)) vlm::ordenes::Orden_Ejecuta(n);
        }
    };
    Paneles->Oculta_Paneles = [this] {
        Fratool->hide();
        FraInf->hide();
        timerInf.stop();
        if (Ayuda) Ayuda->Icono_Fuera();
    };
    // The drop-down's hover: help and sub-menu on the window's timers.
    Paneles->Ayuda_Arma = [this](const std::string& n, double left, double daz) {
        Fratool->move(px(left), px(daz));
        FraInf->hide();
        timerInf.stop();
        if (Ayuda) Ayuda->Icono_Encima(n);
    };
    Paneles->Ayuda_Quita = [this] {
        timerInf.stop();
        if (Ayuda) Ayuda->Icono_Fuera();
    };
    Paneles->Submenu_Arma = [this](const std::string& n) {
        if (Ayuda) Ayuda->Menu_Encima(n);
    };
    Paneles->Submenu_Para = [this] {
        if (!Ayuda) return;
        Ayuda->Ciclo.Para_Submenu();
        Ayuda->Timer3.stop();
    };
    Paneles->Guarda_Pon = [this] {
        if (Ayuda) Ayuda->Pon_Guarda();
    };
    Paneles->Guarda_Quita = [this] {
        if (Ayuda) Ayuda->Ciclo.Quita_Guarda();
    };
    Paneles->Guarda_Activa = [this] { return Ayuda && Ayuda->Guarda(); };
    Paneles->Estado_Menu = [this](const std::string& t) {
        Etiqueta_Pon(2, QString::fromStdString(t));
    };
    connect(Menu011, &Menu01::MouseMove1, this, [this](int, int) { Rueda_En_Barras = true; });
    // The command box on the drawing area.
    picSts->Instala();
    // The engine's own hooks of the box (a typed point goes through its
    // mouse steps) stay; the window adds its side.
    vlm::ordenes::Servicios_Caja s = vlm::ordenes::servicios_caja();
    s.Pantalla_X = [](double x) { return vlm::Pantalla_X(x); };
    s.Pantalla_Y = [](double y) { return vlm::Pantalla_Y(y); };
    s.Orden_Anula = [](std::int16_t b) {
        if (auto& a = vlm::servicio_ordenes().Orden_Anula) a(b != 0);
    };
    s.Informacion_Oculta = [this] {
        FraInf->hide();
        timerInf.stop();
    };
    s.Comando_Enciende = [this](const std::string& p) { picSts->Comando_Enciende(p); };
    vlm::ordenes::Pon_Servicios_Caja(std::move(s));
    paso("Load 6 ", [&] { Load_6_Barras(); });
    return true;
}

void F_vlm::Load_6_Barras() {
    // The icon bars from their files, the fixed icons, the styles and the
    // saved view of the horizontal bar; then the colours, once.
    vlm::barras::Marcos_Barras m;
    m.ventana = this;
    m.fondo = fondo;
    m.CooBarV1 = CooBarV1;
    m.CooBarH1 = CooBarH1;
    m.draw = draw;
    m.fraLateral = fraLateral;
    m.FraBot = FraBot;
    m.Frame21 = Frame21;
    m.Fratool = Fratool;
    m.FraInf = FraInf;
    m.Menu011 = Menu011;
    m.Menu = &Menu;
    Barras = std::make_unique<vlm::barras::Barras_Iconos>(m);
    Barras->Relayout = [this] { Form_Resize(); };
    Barras->Ayuda_Arma = [this](const QString& n) {
        FraInf->hide();
        timerInf.stop();
        if (Ayuda) Ayuda->Icono_Encima(n.toStdString());
    };
    Barras->Ayuda_Quita = [this] {
        if (Ayuda) Ayuda->Icono_Fuera();
    };
    Barras->Ico2_Tocado = [this](int i, const QString& n) { Ico2_Tocado(i, n); };
    Barras->Ico2_Dentro = [this](int i) { Ico2_dentro(i); };
    Barras->Ico2_Fuera = [this](int i) { Ico2_Fuera(i); };
    // The right button shows the help panel with whatever it holds.
    Barras->Ico2_MouseDown = [this](int, int boton) {
        if (boton != 2) return;
        Fratool->move(px(3550), px(3550));
        Fratool->raise();
        Fratool->show();
    };
    Barras->Guardado_Cambia = [this](std::int16_t grupo, std::int16_t vista) {
        Pref.Grupo_Iconos = grupo;
        Pref.Barra_Fija = vista;
    };
    Paneles->Clic_Grupo = [this](int grupo, int) { return Barras->Menu011_Clic1(grupo, Paneles->Menu_Abierto); };
    Barras->Activa_Iconos = [this](std::int16_t grupo) {
        vlm::barras::Estado_Iconos e = Estado_Iconos_Dibujo();
        e.Lateral_Visible = Lateral_Visible;
        e.Barra_Fija = Barras->Fija_H1;
        e.Barra_H_Visible = CooBarH1->isVisibleTo(this);
        e.Barra_V_Visible = CooBarV1->isVisibleTo(this);
        Barras->Aplica_Looks(grupo, e);
    };
    auto& v = vlm::servicio_ventana();
    QPointer<F_vlm> yo(this);
    v.Orden_Barras_Iconos = [yo](const std::string& n) { return yo && yo->Barras && yo->Barras->Orden(n); };
    v.Barras_Vista_3D = [yo](bool on) {
        if (!yo || !yo->Barras) return;
        yo->Barras->Vista_3D_Cambiada(on);
        // Entering the 3D view shows the 3D group as a click on its tab would;
        // a bar already on it opens no drop-down.
        const std::int16_t g = yo->Barras->Grupo_3D();
        if (on && yo->Paneles && g > 0 && yo->Barras->Grupos.Grupo_Iconos != g) yo->Paneles->Menu011_Clic(g, 9880);
        if (yo->Barras->IcoH) vlm::Botones_3D_Rotula(*yo->Barras->IcoH, on);
    };
    // A command that switches the dynamic input off hides its boxes and releases its icon at once.
    vlm::servicio_vista().Entrada_Dinamica_Apaga = [yo] {
        Entrada_Dinamica_Muestra(false);
        if (yo) yo->Entrada_Dinamica_Icono();
    };
    // The 3D options' icons: the looks of the 3D group when the bar shows it.
    vlm::servicio_vista().Ventana_3D.Iconos_Refresca = [yo] {
        if (!yo || !yo->Barras || !yo->Barras->Activa_Iconos) return;
        const std::int16_t g = yo->Barras->Grupo_3D();
        if (g > 0 && yo->Barras->Grupos.Grupo_Iconos == g) yo->Barras->Activa_Iconos(g);
    };
    // The 3D view and scale commands latch their buttons on the bars.
    vlm::Instala_Botones_Engancha([yo](const std::string& codigo, bool si) {
        if (!yo || !yo->Barras) return;
        for (auto* barra : {yo->Barras->IcoH.get(), yo->Barras->IcoV.get()})
            if (barra) vlm::Botones_Engancha(*barra, codigo, si);
        for (auto& [i, b] : yo->Barras->Ico2)
            if (b && b->Infomacion.toStdString() == codigo) b->Fija(si ? 1 : 0);
    });
    v.Barras_Idioma = [yo] {
        if (yo && yo->Barras) yo->Barras->Idioma_Cambiado();
        if (yo && yo->Lateral) yo->Lateral->Rotulos_Pon();
    };
    // The bars' own commands (pin, show, edit, styles, bar files) change no
    // drawing. 1880 and 1884 show no group's icons: no command of their own.
    for (int n : {1871, 1872, 1873, 1874, 1875, 1876, 1877, 1878, 1879, 1881, 1882, 1883, 1885, 1886, 1893, 1894}) {
        vlm::ordenes::Registra_Rama(
            std::to_string(n),
            [n] {
                if (auto& f = vlm::servicio_ventana().Orden_Barras_Iconos) f(std::to_string(n));
            },
            vlm::ordenes::Modifica::No);
    }
    // The language (1850) and CAD release (7120) commands open their
    // sub-menu 360 twips under the top of the fixed icon that carries them,
    // the release's 2000 twips left of it.
    for (const auto& [orden, icono, izquierda] :
         {std::tuple{std::string("1850"), 60, 0.0}, std::tuple{std::string("7120"), 52, -2000.0}}) {
        vlm::ordenes::Registra_Rama(
            orden,
            [yo, n = orden, i = icono, dx = izquierda] {
                if (!yo || !yo->Barras || !yo->Paneles) return;
                QPoint p(0, 0);
                if (auto it = yo->Barras->Ico2.find(i); it != yo->Barras->Ico2.end())
                    p = it->second->mapTo(yo->fondo, QPoint(0, 0));
                const double t = yo->tpp();
                auto a16 = [](double v) { return static_cast<std::int16_t>(std::clamp(std::lround(v), -32768L, 32767L)); };
                yo->Paneles->Sub_menu(static_cast<std::int16_t>(S_Val(n)), a16(p.x() * t + dx), a16(p.y() * t + 360));
            },
            vlm::ordenes::Modifica::No);
    }
    // The CAD button shows the chosen release's icon, widened with its
    // marker; its click still opens the release sub-menu (7120). After a
    // release command the window comes back to the front.
    auto& vc = vlm::cercania::Version_Cad;
    vc.Bits = [] { return Bits_Sistema(); };
    vc.Boton_Refresca = [yo] {
        if (!yo || !yo->Barras) return;
        const auto it = yo->Barras->Ico2.find(52);
        if (it == yo->Barras->Ico2.end() || !it->second) return;
        const auto& v = vlm::cercania::Version_Cad;
        const int ancho = it->second->width();
        it->second->Prop(1, "7120", "", false);
        it->second->ImagHaz(QPixmap(QString::fromStdString(v.Boton_Imagen)));
        it->second->grosor(v.Boton_Grosor, 0);
        // Widened by its marker, the button takes its room in FraBot.
        if (it->second->width() != ancho) yo->FraBot_Ajusta();
    };
    vc.Ventana_Al_Frente = [yo] {
        if (!yo) return;
        yo->raise();
        yo->activateWindow();
    };
    Barras->Carga_Inicial();
    if (Barras->IcoH) vlm::Botones_3D_Rotula(*Barras->IcoH, false);
    Barras->Vista_Inicial();
    Form_Resize();
    Cambia_colores(*this);
}

void F_vlm::Husos_Carga() {
    txtHuso1->clear();
    for (const auto& h : Husos()) txtHuso1->addItem(QString::fromStdString(h));
    txtHuso1->setCurrentText("Huso 30 N");
}

void F_vlm::Load_9() {
    paso("Load 9 en 2", [&] {
        QComboBox* escala = Lateral->cmbEscala;  // in the side panel, with the point size
        escala->clear();
        for (const auto& e : Lista_Escalas()) escala->addItem(QString::fromStdString(e));
        escala->setCurrentText("0.2");
        cmbColor->clear();
        for (const auto& e : Lista_Colores()) cmbColor->addItem(QString::fromStdString(e));
        cmbColor->setCurrentText("x32");
        const int k = cmbCAD->findText(QString::fromStdString(Pref.Version_CAD));
        if (k >= 0) cmbCAD->setCurrentIndex(k);
    });
    Banderas.Contador_Redibujos = 10;
    Carga_Terminada = true;
    Form_Resize();
    Uso.Inicia(ahora());
    // The properties panel's place (daz from "Situa X", left from "Situa Y")
    // held inside the drawing frame.
    uP1_Coloca();
}

void F_vlm::Load_10(const std::string& linea) {
    const Linea_Ordenes l = Interpreta_Linea(linea);
    if (!l.ruta.empty()) {
        if (auto& a = vlm::servicio_proceso().Atiende_Mensajes) a();
        Carga_Velmora(l.ruta, true);
        bool b = false;
        CAPAS_ACTUALIZA(b);
    }
    // A run that ended badly is offered back whatever this one opened with.
    if (!l.ruta.empty() || l.leer_bak) Leer_Bak();
    Combo1->clear();
    for (const auto& e : Lista_EV()) Combo1->addItem(QString::fromStdString(e));
    Mascara_Reparar = "00000000";
}

// ---- Layout ---------------------------------------------------------------

Medidas F_vlm::medidas() const {
    Medidas m;
    const double t = tpp();
    m.W = fondo->width() * t;
    m.H = fondo->height() * t;
    m.menu_alto = std::max(360.0, Menu011->sizeHint().height() * t);
    // The logo's name whole, in its bold face, a few pixels clear of the tabs.
    Image3->ensurePolished();
    m.menu_izquierda = std::max(765.0, (Image3->fontMetrics().horizontalAdvance(Image3->text()) + 6) * t);
    m.barraH_alto = CooBarH1->isVisibleTo(this) ? Pref.Alto_BarraH : 10;
    m.barraV_ancho = CooBarV1->isVisibleTo(this) ? Pref.Ancho_BarraV : 0;
    m.Lateral_Visible = Lateral_Visible;
    m.lateral_ancho = Ancho_Lateral;
    m.pixeles_por_twip = 1 / t;
    m.labInforma_alto = labInforma->sizeHint().height();
    return m;
}

int F_vlm::FraBot_Coloca() {
    if (!FraBot) return 0;
    int x = 0;
    const int alto = FraBot->height() > 0 ? FraBot->height() : Menu011->height();
    auto pon_en_fila = [&](QWidget* c, int ancho) {
        if (!c || c->isHidden()) return;
        c->setGeometry(x, 0, ancho, std::min(c->height(), alto));
        x += ancho + 2;
    };
    if (Combo1) pon_en_fila(Combo1, Combo1->width());
    for (const char* nombre : {"Ico260", "Ico252", "Ico285"})
        if (auto* b = FraBot->findChild<IcoN*>(QLatin1String(nombre), Qt::FindDirectChildrenOnly))
            pon_en_fila(b, b->width());
    return std::max(0, x - 2);
}

void F_vlm::FraBot_Ajusta() {
    if (!FraBot) return;
    const int ancho = std::max(FraBot_Coloca(), px(Medidas{}.frabot_ancho));
    FraBot->setGeometry(std::max(0, fondo->width() - ancho), FraBot->y(), ancho, FraBot->height());
    FraBot_Coloca();
    Frame21_Coloca();
}

void F_vlm::Frame21_Coloca() {
    if (!Frame21 || !Menu011) return;
    const int alto = Menu011->height();
    int x = 0;
    for (const char* nombre : {"Ico249", "Ico250", "Ico263"})
        if (auto* b = Frame21->findChild<IcoN*>(QLatin1String(nombre), Qt::FindDirectChildrenOnly)) {
            b->setGeometry(x, 0, alto, alto);
            x += alto + 2;
        }
    const int ancho = std::max(0, x - 2);
    const int tope = (FraBot ? FraBot->x() : fondo->width()) - ancho;
    // Titles too wide for the room before the strip give up blanks first:
    // the strip then covers no tab.
    Menu011->Cabe1((tope - Menu011->x()) * tpp() + 200);
    const int izquierda = Menu011->x() + px(static_cast<std::int16_t>(Menu011->Ancho1()) - 200);
    Frame21->setGeometry(std::max(Menu011->x(), std::min(izquierda, tope)), Menu011->y(), ancho, alto);
    Frame21->raise();
}

void F_vlm::Form_Resize() {
    if (isMinimized()) {
        Minimizada = true;
        return;
    }
    Medidas m = medidas();
    m.frabot_ancho = std::max(m.frabot_ancho, FraBot_Coloca() * tpp());
    const Distribucion d = Distribuye(m);
    pon(Menu011, d.Menu011);
    pon(CooBarH1, d.CooBarH1);
    pon(CooBarV1, d.CooBarV1);
    if (Ico270) {
        // 800 twips in from the window's right edge, never out of its bar.
        const int x = fondo->width() - Ico270->width() - px(800) - CooBarH1->x();
        Ico270->move(std::clamp(x, 0, std::max(0, CooBarH1->width() - Ico270->width())), px(30));
        Ico270->raise();
    }
    pon(fradraw, d.fradraw);
    pon(draw, d.draw);
    pon(Draw2, d.draw);
    pon(fraLateral, d.fraLateral);
    pon(imgSepara, d.imgSepara);
    pon(VScroll1, d.VScroll1);
    pon(HScroll1, d.HScroll1);
    pon(VscrZoom, d.VscrZoom);
    pon(FraBot, d.FraBot);
    FraBot_Coloca();  // its controls at its height
    FraBot->raise();  // its icons stay over the menu bar's row
    Frame21_Coloca();
    pon(stbPanel, d.stbPanel);
    pon(coolStatus, d.coolStatus);
    pon(picSts, d.picSts);
    Image3->setGeometry(0, Menu011->y(), std::max(0, Menu011->x()), Menu011->height());
    // The status strip's lists stand side by side at its right end, the CAD
    // release last; left of them the shift label, one square; the four labels share what is left, so neither the
    // pointer's coordinates nor a list is ever under another control.
    int derecha = coolStatus->width();
    const int alto = coolStatus->height();
    const std::pair<QComboBox*, int> listas[] = {{cmbCAD, 2400}, {txtHuso1, 1500}};
    for (auto [lista, ancho] : listas) {
        // At least as wide as its longest choice, which it shows whole.
        QStyleOptionComboBox o;
        o.initFrom(lista);
        int texto = 0;
        for (int i = 0; i < lista->count(); ++i)
            texto = std::max(texto, lista->fontMetrics().horizontalAdvance(lista->itemText(i)));
        const int cabe =
            lista->style()->sizeFromContents(QStyle::CT_ComboBox, &o, QSize(texto + 4, lista->fontMetrics().height()), lista)
                .width();
        const int w = std::min(std::max(px(ancho), std::min(cabe, coolStatus->width() / 3)), std::max(0, derecha));
        derecha -= w;
        lista->setGeometry(derecha, 0, w, alto);
    }
    for (const char* nombre : {"labX"}) {
        const int w = std::min(alto + 2, std::max(0, derecha));
        derecha -= w;
        if (auto* c = coolStatus->findChild<QWidget*>(QLatin1String(nombre), Qt::FindDirectChildrenOnly))
            c->setGeometry(derecha, 0, std::max(0, w - 2), alto);
    }
    {
        // Left of them the help check box, as wide as its caption.
        const int w = std::min(chkHel->sizeHint().width() + 4, std::max(0, derecha));
        derecha -= w;
        chkHel->setGeometry(derecha, 0, w, alto);
    }
    // Left of them the icon frames, one square an icon: Frame3, then fraSt(0).
    for (QWidget* f : {Frame3, fraSt0}) {
        const QList<IcoN*> iconos = f->findChildren<IcoN*>(Qt::FindDirectChildrenOnly);
        const int w = std::min(static_cast<int>(iconos.size()) * (alto + 2), std::max(0, derecha));
        derecha -= w;
        f->setGeometry(derecha, 0, w, alto);
        int x = 0;
        for (IcoN* b : iconos) {
            b->setGeometry(x, 0, std::max(0, std::min(alto, w - x)), alto);
            x += alto + 2;
        }
    }
    cmbCAD->raise();
    imgSepara->raise();
    Lateral_Coloca();
    Ancho_Etiquetas = derecha;
    Etiquetas_Coloca();
    labInforma->move(0, static_cast<int>(d.labInforma.daz));
    chkMover->move(std::max(0, draw->width() - chkMover->sizeHint().width() - 4), 4);
    Documento_Coloca();
    Dibujo_Actual.Zm.DrawX = draw->width();
    Dibujo_Actual.Zm.DrawY = draw->height();
    Minimizada = false;
    // The group view's captions are fitted to the room it now has: at start
    // it was laid out before the window stood and the drawing area had a size.
    if (Barras) Barras->Sitio_Cambiado();
    Encuadre_Inicial_Sigue();
}

void F_vlm::Encuadre_Inicial_Anota() {
    const auto& z = Dibujo_Actual.Zm;
    auto& e = Encuadre_Al_Abrir;
    e.dibujo = Dibujos.a;
    e.Ox = z.Ox;
    e.oY = z.oY;
    e.EE = z.EE;
    e.ancho = draw->width();
    e.alto = draw->height();
}

void F_vlm::Encuadre_Inicial_Sigue() {
    auto& e = Encuadre_Al_Abrir;
    if (!e.pendiente || !Carga_Terminada) return;
    const auto& z = Dibujo_Actual.Zm;
    // Another drawing, a view the user moved, a window no longer maximised:
    // the view is the user's from now on.
    if (!isMaximized() || Dibujos.a != e.dibujo || z.Ox != e.Ox || z.oY != e.oY || z.EE != e.EE) {
        e.pendiente = false;
        return;
    }
    if (draw->width() == e.ancho && draw->height() == e.alto) return;
    const bool sin_cambios = !vlm::Proyecto_Con_Cambios();
    if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
    if (sin_cambios) vlm::Proyecto_Marca_Guardado();  // a fit is no change to save
    Encuadre_Inicial_Anota();
}

void F_vlm::Ajustando_formulario() { Form_Resize(); }

void F_vlm::Etiqueta_Pon(int i, const QString& texto) {
    if (i < 0 || i >= static_cast<int>(LabXYZ.size())) return;
    QLabel* l = LabXYZ[static_cast<std::size_t>(i)];
    if (l->text() == texto) return;
    l->setText(texto);
    Etiquetas_Coloca();
}

void F_vlm::Etiquetas_Coloca() {
    std::vector<int> piden;
    for (const QLabel* l : LabXYZ) {
        const QMargins m = l->contentsMargins();
        piden.push_back(l->text().isEmpty() ? 0
                                            : l->fontMetrics().horizontalAdvance(l->text()) + m.left() + m.right() +
                                                  2 * l->margin() + 4);
    }
    int x = 0;
    const std::vector<int> anchos = vlm::ventana::Reparte_Ancho(piden, std::max(0, Ancho_Etiquetas));
    for (std::size_t i = 0; i < LabXYZ.size(); ++i) {
        LabXYZ[i]->setGeometry(x, 0, anchos[i], coolStatus->height());
        x += anchos[i];
    }
}

void F_vlm::Documento_Coloca() {
    // Documents ("OT", "OTROS") show the text box over the drawing frame,
    // the PDF button at its upper right.
    const std::string& clase = Dibujos.a >= 1 && Dibujos.a <= Dibujos.D.UBound()
                                   ? Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE
                                   : std::string();
    if (clase == "OT" || clase == "OTROS") {
        Text1->setGeometry(fradraw->geometry());
        Text1->raise();
        Text1->show();
        if (fraaPDF->isVisibleTo(this)) {
            fraaPDF->move(std::max(Text1->x(), Text1->x() + Text1->width() - fraaPDF->width() - px(300)),
                          Text1->y() + px(30));
            fraaPDF->raise();
        }
    } else {
        Text1->hide();
        fraaPDF->hide();
    }
}

void F_vlm::Lateral_Muestra_Oculta() {
    Lateral_Visible = !Lateral_Visible;
    fraLateral->setVisible(Lateral_Visible);
    imgSepara->setVisible(Lateral_Visible);
    Form_Resize();
    if (!Lateral_Visible) {
        if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
    } else {
        Lateral_Actualiza("");
    }
}

void F_vlm::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    paso("Ajustando formulario en 1", [&] { Form_Resize(); });
}

// ---- Keys, timers, small commands -----------------------------------------

void F_vlm::keyPressEvent(QKeyEvent* e) {
    const vlm::platform::Tecla t = vlm::platform::Tecla_de(*e);
    std::int16_t codigo = static_cast<std::int16_t>(t.codigo);
    std::int16_t mayus = static_cast<std::int16_t>(t.mayus);
    // While a text box has the focus, an unmodified key belongs to the box.
    QWidget* foco = QApplication::focusWidget();
    const bool caja = qobject_cast<QPlainTextEdit*>(foco) || qobject_cast<QLineEdit*>(foco) ||
                      qobject_cast<QTextEdit*>(foco) || qobject_cast<QAbstractSpinBox*>(foco);
    if (caja && vlm::ordenes::Tecla_Para_Caja(codigo, t.mayus)) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    // The command engine's key handler: tools, quick keys, built-in keys,
    // shortcuts and Esc.
    Form_KeyDown(codigo, mayus, t.texto);
    // Then the drawing area's own key: space steps between the command box
    // and the dynamic input boxes.
    if (foco == draw && draw && picSts && Tecla_Dibujo(e)) {
        e->accept();
        return;
    }
    if (codigo != 0 && mayus != 15) QMainWindow::keyPressEvent(e);
    else e->accept();
}

bool F_vlm::Tecla_Dibujo(QKeyEvent* e) {
    auto* vista = static_cast<vlm::Vista_Caja*>(draw);
    QLineEdit* sts = picSts->txtSts;
    const int ascii = e->text().size() == 1 ? e->text().at(0).unicode() : 0;
    std::string texto = sts->text().toStdString();
    const vlm::ordenes::Cajas_Espacio cajas{sts->isVisibleTo(this), vista->TxtDist->isVisibleTo(draw),
                                            vista->txtAng->isVisibleTo(draw)};
    const auto foco = vlm::ordenes::Espacio_Dibujo(ascii, Paso_Entrada, texto, cajas);
    if (texto != sts->text().toStdString()) sts->setText(QString::fromStdString(texto));
    switch (foco) {
    case vlm::ordenes::Foco_Espacio::Orden:
        sts->setFocus();
        sts->setCursorPosition(static_cast<int>(sts->text().size()));
        break;
    case vlm::ordenes::Foco_Espacio::Distancia: vista->TxtDist->setFocus(); break;
    case vlm::ordenes::Foco_Espacio::Angulo: vista->txtAng->setFocus(); break;
    case vlm::ordenes::Foco_Espacio::Ninguno: break;
    }
    return ascii == 32;
}

bool F_vlm::eventFilter(QObject* o, QEvent* e) {
    // The linear-work panel's icons: their help while the pointer is on one.
    if (auto* b = qobject_cast<QWidget*>(o); b && b->parentWidget() == FraPDF) {
        const QString n = b->objectName();
        if (e->type() == QEvent::Enter && (n == "IcoN1_1" || n == "IcoN1_2")) IcoN1_dentro(n.back().digitValue());
        else if (e->type() == QEvent::Leave) IcoN1_Fuera();
    }
    if (o == cmbCAD && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease))
        return true;  // the release list is never typed into
    if (o == Image3 && e->type() == QEvent::MouseButtonRelease) {
        Image3_Click();
        return true;
    }
    if (o == draw && e->type() == QEvent::MouseMove) Rueda_En_Barras = false;
    if (o == draw && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Wheel))
        Encuadre_Al_Abrir.pendiente = false;  // the user works on the view as it stands
    if (o == draw && e->type() == QEvent::FocusOut) FraInf->hide();
    if (o == draw && e->type() == QEvent::Paint && ImgPerf->isVisible()) Coloca_Marca_Perfil();
    // The marker shows the profile window's cursor: with the window gone it
    // points at nothing.
    if (BPf && o == BPf.data() && e->type() == QEvent::Hide) {
        ImgPerf->hide();
        labPerf->hide();
    }
    if ((o == fondo || o == CooBarV1 || o == fraLateral) && e->type() == QEvent::MouseMove) {
        // Elsewhere in the window: whatever the menu bar left open closes.
        if (Paneles && !Paneles->Menu_Quitado) Paneles->QuitaMenu();
        if (o != fondo) {
            FraInf->hide();
            timerInf.stop();
        }
    }
    if (o == CooBarH1 && e->type() == QEvent::MouseMove) {
        // Over the icon bar: the hover panels and the menus go.
        Fratool->hide();
        FraInf->hide();
        timerInf.stop();
        if (Ayuda) Ayuda->Icono_Fuera();
        if (Paneles) {
            Paneles->Menu_Actual = "0";
            Paneles->fr_Sub->hide();
            Paneles->fr_menu->hide();
        }
        Menu011->Pulsar1(false);
        Rueda_En_Barras = true;
    }
    if (o == chkHel && e->type() == QEvent::MouseMove && Paneles && !Paneles->Menu_Quitado) Paneles->QuitaMenu();
    if (o == chkMover && e->type() == QEvent::MouseMove) {
        const QPoint p = QCursor::pos();
        Ref_Scroll_X = p.x();
        Ref_Scroll_Y = p.y();
    }
    return QMainWindow::eventFilter(o, e);
}

void F_vlm::TimerXY_Timer(std::int64_t ahora_ms) {
    if (!chkMover->isChecked()) {
        TimerXY.stop();
        return;
    }
    const QPoint p = QCursor::pos();
    const std::int64_t transcurrido = ahora_ms - ultimo_scroll_;
    ultimo_scroll_ = ahora_ms;
    auto& Zm = Dibujo_Actual.Zm;
    // One redraw per tick at most: ticks that come late move further
    // instead of queueing redraws.
    if (Paso_Autoscroll(p.x() - Ref_Scroll_X, p.y() - Ref_Scroll_Y, Zm.EE, transcurrido, Zm.Ox, Zm.oY))
        if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
}

void F_vlm::Orden_Salir() { close(); }

void F_vlm::Orden_Capas_Vacias() {
    bool a = false, b = false;
    Capas_eliminar_vacias(a, b);
}

void F_vlm::Orden_Curvado() {
    if (auto& c = vlm::servicio_terreno().Calcula_curvado) c(true);
}

void F_vlm::Pon_Color_Fondo(std::int32_t c) {
    Pref.Color_Pantalla = c;
    for (QWidget* w : {static_cast<QWidget*>(draw), static_cast<QWidget*>(fradraw)}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    // The layers panel's swatch shows the background too.
    if (Lateral)
        if (auto it = Lateral->Ico2.find(36); it != Lateral->Ico2.end()) {
            it->second->Color(c);
            it->second->señalaNo();
        }
}

void F_vlm::Orden_Color_Fondo() {
    // Every step guarded: a failing one is skipped.
    const std::int32_t antes = Pref.Color_Pantalla;
    std::optional<std::int32_t> nuevo;
    try {
        c_Color picker;
        picker.titulo = "Color de fondo del dibujo:";
        picker.NumColorPreSeleccVb = std::to_string(antes);
        picker.PorCapa = false;
        picker.NumColorPorCapaPreSeleccVb = 0;
        picker.Expandircolores = false;
        picker.ColorShow();
        nuevo = Color_Fondo(picker.NumColorElegiVB, picker.NumColorAutocad);
    } catch (...) {
    }
    if (!nuevo) return;
    Pon_Color_Fondo(*nuevo);
    if (*nuevo != antes)
        if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Pantalla", *nuevo);
}

void F_vlm::Carga_Treducc(const std::string& codigo) { ::Carga_Treducc(codigo, Menu, Menu011, Vista_Lengua.get()); }
void F_vlm::Menú_nm_txt(bool Vacios) { ::Menú_nm_txt(Menu, Vacios); }
void F_vlm::Menú_nm_Word() { ::Menú_nm_Word(Menu); }

void F_vlm::Zoom_Extensiones_Form() {
    if (auto& z = vlm::servicio_vista().Zoom_Extensiones) z();
}

// ---- Profile marker, photo tool, linear-work panel ------------------------

void F_vlm::Marca_Perfil(double x, double y, const std::string& texto) {
    marca_perfil_.x = x, marca_perfil_.y = y;
    labPerf->setText(QString::fromStdString(texto));
    labPerf->adjustSize();
    Coloca_Marca_Perfil();
    ImgPerf->show();
    labPerf->show();
    FraInf->hide();
}

// The marker at its plan point's pixel in the view as it now stands: a zoom
// or a pan moves the point, and the marker with it.
void F_vlm::Coloca_Marca_Perfil() {
    const int sx = vlm::Pantalla_X(marca_perfil_.x), sy = vlm::Pantalla_Y(marca_perfil_.y);
    const QPoint m(sx - ImgPerf->width() / 2, sy - ImgPerf->height());
    const QPoint l(sx - labPerf->width() / 2, sy - labPerf->height() - ImgPerf->height());
    // Only when it moved: a move repaints the view, which comes back here.
    if (ImgPerf->pos() != m) ImgPerf->move(m);
    if (labPerf->pos() != l) labPerf->move(l);
}

void F_vlm::BPf_PintaLong(double distancia, double, const std::string& texto, std::int32_t pol) {
    paso("Bpf_PintaLong", [&] {
        const auto& Cn = Dibujo_Actual.Cn;
        if (pol < 1 || pol > Cn.NoPoli || pol > Cn.Cn.UBound()) return;
        const auto& c = Cn.Cn[static_cast<std::size_t>(pol)];
        const auto& Pt = Dibujo_Actual.Pt;
        std::vector<Punto2> v;
        for (std::int32_t k = 1; k <= c.nVer && k <= c.Ver.UBound(); ++k) {
            const std::int32_t i = c.Ver[static_cast<std::size_t>(k)];
            if (i < 1 || i > Pt.nPtos || i > Pt.X.UBound() || i > Pt.Y.UBound()) continue;
            v.push_back({Pt.X[static_cast<std::size_t>(i)], Pt.Y[static_cast<std::size_t>(i)]});
        }
        const Punto2 p = Punto_a_Distancia(v, distancia);
        Marca_Perfil(p.x, p.y, texto);
    });
}

void F_vlm::BPf_PintaPerf(double x, double y, const std::string& texto) {
    Marca_Perfil(x, y, texto);
    // The profile's line in plan is drawn by the view over its picture.
    if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
}

void F_vlm::BFot_Tool(const std::string& clave) { Foto_Edita(clave); }

void F_vlm::IcoN1_dentro(int indice) {
    if (!FraPDF->isVisible()) return;
    const std::string clase = Dibujos.a >= 1 && Dibujos.a <= Dibujos.D.UBound()
                                  ? Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE
                                  : std::string();
    const bool rojo = FraPDF->palette().color(QPalette::Window) == QColor(255, 0, 0);
    const auto a = Ayuda_Obra_Lineal(clase, indice, rojo, Estado_Proyecto.Obra_Actual);
    if (!a) {
        Fratool->hide();
        return;
    }
    labTitulo->setText(QString::fromStdString(a->titulo));
    LabOrden->setText(QString::fromStdString(a->orden));
    labTex->setText(QString::fromStdString(a->texto));
    Fratool->setFixedHeight(px(1885));
    Fratool->move(std::max(0, FraPDF->x() - Fratool->width() + CooBarV1->width() + px(150)),
                  FraPDF->y() + FraPDF->height() + px(50));
    Fratool->raise();
    Fratool->show();
}

void F_vlm::IcoN1_Fuera() { Fratool->hide(); }

// ---- Fixed icons, logo, status bar and outside objects ---------------------

void F_vlm::Ico2_dentro(int Index) {
    vlm::Atrapa(
        "Ico2_dentro - Error nº ",
        [&] {
            if (Paneles && !Paneles->Menu_Quitado) Paneles->QuitaMenu();
            if (!Barras) return;
            auto it = Barras->Ico2.find(Index);
            if (it == Barras->Ico2.end()) return;
            IcoN* b = it->second;
            if (b->Infomacion == Barras->Icono_Ultimo) return;
            Fratool->hide();
            FraInf->hide();
            timerInf.stop();
            // The panel's place by the icon's group (twips of the client
            // area): each frame's place inside its container as it stands,
            // the entity part scrolled included, and the button's inside the
            // frame its group is reckoned from.
            const double t = tpp();
            auto en = [](QWidget* w, QWidget* dentro) {
                return w && dentro && (w == dentro || dentro->isAncestorOf(w)) ? w->mapTo(dentro, QPoint(0, 0)) : QPoint();
            };
            vlm::ventana::Panel_Entidades_Qt* p = Lateral;
            QWidget* enti = p ? p->FraEnti : nullptr;
            QWidget* filas = p ? p->Fra1[2] : nullptr;
            QWidget* capas = p ? p->FraCapas : nullptr;
            QWidget* marco = nullptr;
            switch (vlm::ventana::Ico2_Grupo(Index)) {
            case vlm::ventana::Grupo_Ayuda::Entidades: marco = enti; break;
            case vlm::ventana::Grupo_Ayuda::Filas: marco = filas; break;
            case vlm::ventana::Grupo_Ayuda::Capas: marco = capas; break;
            case vlm::ventana::Grupo_Ayuda::Arbol: marco = FraArbol; break;
            // The side panel's switch shares the group but stands in the
            // icon bar: from FraBot's left its help would open past the window.
            case vlm::ventana::Grupo_Ayuda::FraBot: marco = FraBot->isAncestorOf(b) ? FraBot : b->parentWidget(); break;
            case vlm::ventana::Grupo_Ayuda::fraSt0: marco = fraSt0; break;
            case vlm::ventana::Grupo_Ayuda::Frame3: marco = Frame3; break;
            // The undo and redo icons stand in the status strip here.
            case vlm::ventana::Grupo_Ayuda::Frame2_1: marco = b->parentWidget(); break;
            default: marco = b->parentWidget(); break;
            }
            const QPoint boton = marco && marco->isAncestorOf(b) ? b->mapTo(marco, QPoint(0, 0)) : b->pos();
            Marcos_Ico2 m;
            m.Fratool_left = Fratool->x() * t;
            m.Fratool_daz = Fratool->y() * t;
            m.Fratool_W = Fratool->width() * t;
            m.Fratool_H = Fratool->height() * t;
            m.boton_left = boton.x() * t;
            m.boton_daz = boton.y() * t;
            m.fraLateral_left = en(fraLateral, fondo).x() * t;
            m.fraLateral_daz = en(fraLateral, fondo).y() * t;
            m.FraEnti_daz = en(enti, fraLateral).y() * t;
            m.Fra1_2_daz = en(filas, enti).y() * t;
            m.FraCapas_daz = en(capas, fraLateral).y() * t;
            m.FraArbol_daz = en(FraArbol, fraLateral).y() * t;
            m.FraBot_left = en(FraBot->isAncestorOf(b) ? FraBot : b->parentWidget(), fondo).x() * t;
            m.Frame2_1_left = en(b->parentWidget(), fondo).x() * t;
            m.fraSt0_left = en(fraSt0, fondo).x() * t;
            m.Frame3_left = en(Frame3, fondo).x() * t;
            m.CooBarH1_daz = en(CooBarH1, fondo).y() * t;
            m.CooBarH1_alto = CooBarH1->height() * t;
            m.coolStatus_daz = en(coolStatus, fondo).y() * t;
            const Lugar l = Ico2_Lugar_Ayuda(Index, m);
            Fratool->move(px(l.left), px(l.daz));
            if (Ayuda) Ayuda->Icono_Encima(b->Infomacion.toStdString());
            Barras->Icono_Ultimo = b->Infomacion;
        },
        vlm::informe_errores);
}

void F_vlm::Ico2_Fuera(int) {
    timerInf.stop();
    if (Ayuda) Ayuda->Icono_Fuera();
    Fratool->hide();
    FraInf->hide();
}

void F_vlm::Ico2_Tocado(int Index, const QString& menu) {
    vlm::Atrapa(
        "Ico2_Tocado - Error nº ",
        [&] {
            Fratool->hide();
            FraInf->hide();
            timerInf.stop();
            if (Ayuda) Ayuda->Icono_Fuera();
            std::string tooltip;
            if (Barras)
                if (auto it = Barras->Ico2.find(Index); it != Barras->Ico2.end()) {
                    it->second->señalaNo();
                    // The icon's command number; the side panel's tooltips
                    // say in words what its icons do.
                    const QString& n = it->second->Infomacion;
                    tooltip = (n.size() == 4 && n.toInt() > 0 ? n : it->second->toolTip()).toStdString();
                }
            const Ruta_Ico2 r = Ico2_Ruta(Index, tooltip, menu.toStdString());
            switch (r.accion) {
            case Accion_Ico2::Propiedades_Rapidas: Propiedades_rápidas(); break;
            case Accion_Ico2::Fija_Conmuta:
                if (Barras) Barras->Menu_Fija_Conmuta();
                break;
            case Accion_Ico2::Lateral_Orden:
                if (!r.orden.empty()) vlm::ventana::Lateral_Orden(r.orden);
                Lateral_Actualiza("");
                break;
            case Accion_Ico2::Orden:
                if (!r.orden.empty()) vlm::ordenes::Orden_Ejecuta(r.orden);
                break;
            }
        },
        vlm::informe_errores);
}

void F_vlm::Image3_Click() {
    if (!Paneles) return;
    Paneles->Menu011_Clic(1, 30);
    // One click opens the file menu whatever tab the ribbon showed: a click
    // that only brought the Archivo tab forward is followed by the one that
    // opens its drop-down.
    if (!Paneles->Menu_Abierto) Paneles->Menu011_Clic(1, 30);
}

void F_vlm::Rueda_Grupos(int delta) {
    if (!Barras || !Paneles) return;
    if (Barras->Fija_H1 == 1) Barras->Menu_Fija_Conmuta();
    Paneles->Menu011_Clic(Grupo_Rueda(Barras->Grupos.Grupo_Iconos, delta), 0);
}

void F_vlm::cmbCAD_Click() {
    const std::string v = cmbCAD->currentText().toStdString();
    Pref.Version_CAD = v;
    // The release's button and its setting follow the list, as after a release command.
    vlm::cercania::Version_Cad.cmbCAD = v;
    vlm::cercania::Cad_actualiza();
    if (auto& f = vlm::servicio_cad().Version_Pon) f(v);
    // Said plainly while no CAD program can be reached.
    const QString aviso = vlm::Cad_Disponible() ? QString() : QString::fromUtf8(vlm::Cad_Sin_Enlace);
    cmbCAD->setToolTip(aviso);
    if (!aviso.isEmpty()) Etiqueta_Pon(3, aviso);
}

void F_vlm::cmbColor_Click() {
    vlm::render::Paleta_Densidad(cmbColor->currentText().toStdString());
    if (auto& d = vlm::servicio_vista().Dibuja_Entidades) d();
    if (draw) draw->setFocus();
}

void F_vlm::Command1_Click() { Frame7->hide(); }

void F_vlm::BPf_Cierra() {
    if (auto& a = vlm::servicio_ordenes().Orden_Anula) a(false);
}

void F_vlm::Curvado_Rapido_Pinta() {
    if (auto& p = vlm::servicio_vista().Dibuja_Curvado_Rapido) p(nullptr, 0);
}

// ---- The capture property list ---------------------------------------------

void F_vlm::Capt_Crea() {
    Capt_Libera();
    Capt = std::make_unique<c_captura1>();
    c_captura1* c = Capt.get();
    c->PtoCaptura1 = [this](std::int16_t i, std::int32_t n) { Capt_PtoCaptura1(i, n); };
    // The picks answer into this list: the picked entity, its row count and
    // the row whose button asked.
    auto& e = vlm::cercania::Enfoque;
    e.Captura_PuntoCercano = [c](std::int32_t p, std::int16_t d) { c->PuntoCercano(p, d); };
    e.Captura_Count = [c] { return c->Count(); };
    e.Captura_Fila = [c] { return c->Fila; };
}

void F_vlm::Capt_Libera() {
    if (!Capt) return;
    // The pick hooks point into the list: they go first.
    auto& e = vlm::cercania::Enfoque;
    e.Captura_PuntoCercano = nullptr;
    e.Captura_Count = nullptr;
    e.Captura_Fila = nullptr;
    Capt.reset();
}

void F_vlm::Capt_PtoCaptura1(std::int16_t Index, std::int32_t) {
    if (Index < 0) vlm::cercania::Pol_Cercana_Prop_Inicia();
    else vlm::cercania::Pto_Cercano_Prop_Inicia();
}

// ---- Closing --------------------------------------------------------------

void F_vlm::Tiempoo() {
    paso("Tiempoo 1", [&] { Uso.Tiempoo(ahora(), Dibujo_Actual.Pt.nPtos); });
}

void F_vlm::Form_QueryUnload(bool& Cancel, int UnloadMode) {
    paso("Form_QueryUnload ", [&] {
        if (UnloadMode > 3) return;
        // The whole project's changed state decides, not the current
        // drawing's points and texts: work in polylines, triangles or other
        // drawings is asked about too.
        if (!vlm::Proyecto_Con_Cambios()) {
            if (UnloadMode <= 1) {
                Tiempoo();
                Orden_Registra("2000", "Fin");  // the close is the run's last command
            }
        } else {
            const char* titulo = UnloadMode <= 1 ? "Cerrar Velmora:" : "Velmora cerrar:";
            // False: Cancel, or a save that failed or was cancelled. The
            // window then stays and the autosave copy is kept.
            if (!vlm::Pregunta_Guardar(titulo)) {
                Cancel = true;
                return;
            }
            Cierre_Confirmado = true;
        }
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Cerrado Bien", std::string_view("0"));
        Cerrar_Todo();
        Cierra_Formularios();
    });
}

void F_vlm::Cerrar_Todo() {
    paso("Cerrar_Todo en ", [&] {
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Cerrado Bien", std::string_view("0"));
        TimerXY.stop();
        vlm::platform::VentanaQt v(*this);
        R_Graba_tamaño_y_pos_Obj_en_Win(v, "Velmora", "Inicio1");
        Pref.Tamaño_Punto = Dibujo_Actual.Pun.Tamaño;
        Pref.EstiloColor = Dibujo_Actual.Pun.EstiloColor;
        Pref.ColorFijo = Dibujo_Actual.Pun.ColorFijo;
        Pref.Datos_Ocultos = Entrada_Dinamica_Activa() ? 0 : 1;
        Graba_Preferencias(Pref, Lateral_Visible);
        MWheel2->DisableWheel1();
        Capt_Libera();
        timerAutoG.stop();
        cerrado_ = true;
        vlm::Autoguardado_Cierre();
        vlm::Suelta_Ruta_Autoguardado();
    });
}

void F_vlm::Cierra_Formularios() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible()) continue;
        w->hide();
        w->close();
    }
}

void F_vlm::closeEvent(QCloseEvent* e) {
    if (cerrado_) {
        e->accept();
        return;
    }
    bool Cancel = false;
    Form_QueryUnload(Cancel, 0);
    if (Cancel) e->ignore();
    else e->accept();
}
