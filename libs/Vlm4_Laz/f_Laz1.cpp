#include "libs/Vlm4_Laz/f_Laz1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/numero_escrito.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Printer/icon_boton.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

using namespace vlm::laz;
namespace msg = vlm::platform::msg;

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
constexpr int kAncho = 600;
constexpr double kEspaciados[] = {0.01, 0.015, 0.02, 0.025, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.15,
                                  0.2,  0.25,  0.3,  0.4,   0.5,  0.6,  0.7,  0.8,  0.9,  1,    1.25, 1.5,  1.75,
                                  2,    2.25,  2.5,  2.75,  3,    4,    5,    10,   15,   20,   25};
// The spacing an entry of the window's own list gives: the figure before
// "m -> ", whatever its length ("175499.30m -> hasta ...").
QString espaciado_de_la_entrada(const QString& entrada) {
    const qsizetype fin = entrada.indexOf(QStringLiteral("m -> "));
    return (fin < 0 ? entrada : entrada.left(fin)).trimmed();
}
// The spacing box read whole: a number, or a number and "m" as the
// window's own entries write it ("2m"); anything else is no spacing.
std::optional<double> espaciado_escrito(const QString& texto) {
    QString t = texto.trimmed();
    if (t.endsWith(QLatin1Char('m'))) t.chop(1);
    return vlm::Numero_Escrito(t.toStdString());
}
bool existe(const std::string& r) {
    std::error_code ec;
    return !r.empty() && std::filesystem::is_regular_file(r, ec);
}
void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }
}  // namespace

f_Laz1::f_Laz1(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Importar Lidar"));
    // A borderless window over its host, out of the task bar: Esc and
    // "Cancelar" close it, and its place is the program's.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    // The picture and the settings side by side, the buttons under both: a
    // screen too short for the window scrolls the columns, never the buttons.
    auto* raiz = new QVBoxLayout(this);
    auto* columnas = new QHBoxLayout;
    raiz->addLayout(columnas, 1);
    auto* izq = new QVBoxLayout;
    Draw = new QLabel(this);
    Draw->setObjectName(QStringLiteral("Draw"));
    Draw->setMouseTracking(true);
    Draw->installEventFilter(this);
    Draw->setFixedSize(kAncho, kAncho);
    Draw->setStyleSheet(QStringLiteral("background: black"));
    lbPuntos = new QLabel(QStringLiteral("Haz una ventana..."), Draw);
    lbPuntos->setStyleSheet(QStringLiteral("color: black; background: rgb(128,255,255)"));
    lbPuntos->hide();
    izq->addWidget(Draw);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Selecciona Puntos:"), this));
    const char* modos[3] = {"Todo", "Ventana", "Poligono"};
    for (int k = 0; k < 3; ++k) {
        auto* r = Option2[static_cast<std::size_t>(k)] = new QRadioButton(QString::fromUtf8(modos[k]), this);
        r->setEnabled(false);
        connect(r, &QRadioButton::clicked, this, [this, k] { Modo(k); });
        barra->addWidget(r);
    }
    Option2[0]->setChecked(true);
    cmdBorraPol = new QPushButton(QStringLiteral("Borra Poligono"), this);
    cmdBorraPol->hide();
    connect(cmdBorraPol, &QPushButton::clicked, this, &f_Laz1::Borra_Poligono_Click);
    ProgressBar1 = new QProgressBar(this);
    // Its row as tall while hidden as during a pass: the window, placed to
    // fit the screen, never grows out of it when the bar shows.
    {
        QSizePolicy sp = ProgressBar1->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        ProgressBar1->setSizePolicy(sp);
    }
    ProgressBar1->hide();
    barra->addWidget(ProgressBar1, 1);
    labcoor = new QLabel(QStringLiteral("0,0"), this);
    barra->addWidget(labcoor);
    izq->addLayout(barra);
    columnas->addLayout(izq);

    auto* der = new QVBoxLayout;
    Lb_filas = new QLabel(QStringLiteral("Nº de puntos = 0"), this);
    der->addWidget(Lb_filas);
    auto* extremos = new QHBoxLayout;
    const char* marcos[3] = {"Máximos", "Mínimos", "Diferencias"};
    for (int m = 0; m < 3; ++m) {
        auto* f = new QGroupBox(QString::fromUtf8(marcos[m]), this);
        auto* l = new QVBoxLayout(f);
        for (int k = 0; k < 3; ++k) l->addWidget(Label2[static_cast<std::size_t>(m * 3 + k)] = new QLabel(f));
        extremos->addWidget(f);
    }
    der->addLayout(extremos);
    auto* clases = new QGroupBox(QString::fromUtf8("Clasificación de Puntos"), this);
    auto* g = new QGridLayout(clases);
    // The twelve rows close together, as designed: spaced as the toolkit
    // spaces controls they push "Filtrado" below a short screen.
    g->setVerticalSpacing(0);
    for (int i = 0; i < kFilas; ++i) {
        auto* c = Check1[static_cast<std::size_t>(i)] = new QCheckBox(QString::fromUtf8(vlm::ascii::Nombre_Clase(i)), clases);
        c->setChecked(true);
        connect(c, &QCheckBox::clicked, this, [this] {
            labTotal->setText(q("Seleccionados =" + Pon_miles(Total_P_eleg())));
            Rellena();
        });
        g->addWidget(c, i, 0);
        auto* n = Label3[static_cast<std::size_t>(i)] = new QLabel(QStringLiteral("0"), clases);
        n->setEnabled(false);
        g->addWidget(n, i, 1);
        // The class's colour beside its row: a style sheet on the tick box
        // itself would take away the tick.
        const std::int32_t col = vlm::ascii::Color_Clase(i);
        auto* m = shpCol[static_cast<std::size_t>(i)] = new QLabel(clases);
        m->setFixedSize(14, 14);
        m->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3); border: 1px solid gray;")
                             .arg(col & 0xFF).arg((col >> 8) & 0xFF).arg((col >> 16) & 0xFF));
        g->addWidget(m, i, 2);
    }
    labTotal = new QLabel(QStringLiteral("Seleccionados  = 0"), clases);
    g->addWidget(labTotal, kFilas, 0, 1, 2);
    der->addWidget(clases);
    auto* colores = new QGroupBox(QStringLiteral("Colores"), this);
    auto* lc = new QHBoxLayout(colores);
    const char* cm[3] = {"RGB", "Intensidad", "Clasificación"};
    for (int k = 0; k < 3; ++k) {
        auto* r = Option1[static_cast<std::size_t>(k)] = new QRadioButton(QString::fromUtf8(cm[k]), colores);
        connect(r, &QRadioButton::clicked, this, [this, k] { Modo_Color = k == 0 ? "RGB" : k == 1 ? "Ints" : "Clas"; });
        lc->addWidget(r);
    }
    Option1[0]->setChecked(true);
    Option1[1]->setEnabled(false);
    Option1[2]->setEnabled(false);
    chkB = new QCheckBox(QStringLiteral("Borrar  pantalla"), colores);
    lc->addWidget(chkB);
    der->addWidget(colores);
    auto* filtrado = new QGroupBox(QStringLiteral("Filtrado"), this);
    // The spacing list on a row of its own, as wide as its longest entry
    // (its spacing, "hasta" or "aprox." and its count all read, closed and
    // open); the spacing box and its caption below it.
    auto* lf = new QGridLayout(filtrado);
    cmbFil = new QComboBox(filtrado);
    cmbFil->setEditable(true);
    cmbFil->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    txtEqui = new QLineEdit(QStringLiteral("0"), filtrado);  // no filtering until the pass offers a spacing
    txtEqui->setEnabled(false);
    lf->addWidget(cmbFil, 0, 0, 1, 2);
    lf->addWidget(new QLabel(QStringLiteral("Distancia entre puntos "), filtrado), 1, 0);
    lf->addWidget(txtEqui, 1, 1);
    lf->setColumnStretch(0, 1);
    // The spacing chosen goes to the box, and from there to the filter.
    cmbFil->setEditText(QStringLiteral("Selecciona puntos"));
    // One of the window's own entries gives its spacing, the figure before
    // "m -> "; anything typed goes to the box whole, to be read or refused
    // at the import.
    connect(cmbFil, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (t.isEmpty()) return;
        txtEqui->setText(cmbFil->findText(t) >= 0 ? espaciado_de_la_entrada(t) : t.trimmed());
    });
    connect(txtEqui, &QLineEdit::textChanged, this,
            [this](const QString& t) { Equi = espaciado_escrito(t).value_or(0); });
    der->addWidget(filtrado);
    labPun = new QLabel(QStringLiteral("Elegidos ="), this);
    // Its row is kept while hidden: shown at each pass, it would otherwise
    // make the window taller than the screen it was placed on.
    {
        QSizePolicy sp = labPun->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        labPun->setSizePolicy(sp);
    }
    labPun->hide();
    der->addWidget(labPun);
    auto* botones = new QHBoxLayout;
    cmdRedibuja = new QPushButton(QStringLiteral("Redibuja"), this);
    cmdJPG = new QPushButton(QString::fromUtf8("Crear Foto Raster"), this);
    bt_salir = new QPushButton(QStringLiteral("Cancelar"), this);
    bt_importa = new QPushButton(QStringLiteral("Importar Todo"), this);
    const struct {
        QPushButton* accion;
        std::int16_t tipo;
        const char* icono;
        const char* texto;
    } iconos[] = {{bt_salir, 20, "1031", "Cancelar"},
                  {bt_importa, 20, "1030", "Importar Todo"},
                  {cmdJPG, 20, "1499", "Crear foto Ráster"},
                  {cmdRedibuja, 21, "8862", "Redibuja puntos"},
                  {cmdBorraPol, 21, "1701", "Borra Poligono"}};
    for (std::int16_t k = 0; k < 5; ++k) {
        const auto& c = iconos[k];
        c.accion->setAutoDefault(false);
        c.accion->hide();
        auto* b = new vlm::printer::IcoN(k, this);
        b->Prop(c.tipo, c.icono, c.texto, true);
        // As tall as the plain button it stands for: the rows keep their height.
        b->setIconSize(QSize(16, 16));
        b->setFixedHeight(c.accion->sizeHint().height());
        connect(b, &vlm::printer::IcoN::Tocado, c.accion, &QPushButton::click);
        IcoN1.push_back(b);
    }
    // After "Selecciona Puntos:" and its three options.
    barra->insertWidget(4, IcoN1[4]);
    IcoN1[4]->hide();
    for (int k : {3, 2, 0, 1}) botones->addWidget(IcoN1[static_cast<std::size_t>(k)]);
    for (int k : {1, 2, 3}) pon_activo(k, false);
    connect(cmdRedibuja, &QPushButton::clicked, this, &f_Laz1::Redibuja_Click);
    connect(cmdJPG, &QPushButton::clicked, this, &f_Laz1::cmdJPG_Click);
    connect(bt_salir, &QPushButton::clicked, this, &f_Laz1::bt_salir_Click);
    connect(bt_importa, &QPushButton::clicked, this, &f_Laz1::bt_importa_Click);
    der->addStretch(1);
    columnas->addLayout(der);
    botones->insertStretch(0, 1);
    raiz->addLayout(botones);
    // Where the window was left (twips), under the section of the caller's prefix.
    vlm::platform::VentanaQt v(*this);
    v.SetTop(S_Val(R_Lee_un_dato_en_Win(Aplicacion, "Leer Lidar", "Rur", "1000")));
    v.SetLeft(S_Val(R_Lee_un_dato_en_Win(Aplicacion, "Leer Lidar", "Left", "1000")));
    VLM_NOMBRA_CONTROLES("f_Laz1", labTotal, labcoor, labPun, Label2, Check1, Label3, Option1, Option2, chkB, cmbFil,
                         txtEqui, ProgressBar1, cmdJPG, cmdRedibuja, cmdBorraPol, IcoN1);
}

// The icon button k and the plain button of its action, enabled together.
void f_Laz1::pon_activo(int k, bool si) {
    QPushButton* const accion[] = {bt_salir, bt_importa, cmdJPG, cmdRedibuja, cmdBorraPol};
    accion[k]->setEnabled(si);
    IcoN1[static_cast<std::size_t>(k)]->setEnabled(si);
}

void f_Laz1::pon_importa(const QString& texto) {
    bt_importa->setText(texto);
    IcoN1[1]->Prop(20, "1030", texto.toStdString(), true);
}

void f_Laz1::done(int r) {
    Parar = true;
    vlm::platform::VentanaQt v(*this);
    R_Grabar_un_dato_en_Win(Aplicacion, "Leer Lidar", "Rur", static_cast<long long>(std::lround(v.Top())));
    R_Grabar_un_dato_en_Win(Aplicacion, "Leer Lidar", "Left", static_cast<long long>(std::lround(v.Left())));
    QDialog::done(r);
}

void f_Laz1::A_Cabecera(const std::string& NombreYruta, std::int32_t Vn, const std::vector<double>& vx,
                        const std::vector<double>& vy, double P1x, double P1y, double P2x, double P2y) {
    Ruta_Txt = NombreYruta;
    Cabecera_Txt c;
    if (!existe(Ruta_Txt) || !Lee_Cabecera_Txt(Ruta_Txt, c)) return;
    setWindowTitle(q("Importar LIDAR: " + Ruta_Txt));
    Npuntos_Cabecera = c.Npuntos_Cabecera;
    Xmin = c.Xmin, Ymin = c.Ymin, Zmin = c.Zmin, Xmax = c.Xmax, Ymax = c.Ymax, Zmax = c.Zmax;
    Lb_filas->setText(q("Nº de puntos =" + Pon_miles(Npuntos_Cabecera)));
    const double v[9] = {Xmax, Ymax, Zmax, Xmin, Ymin, Zmin, std::fabs(Xmax - Xmin), std::fabs(Ymax - Ymin),
                         std::fabs(Zmax - Zmin)};
    const char* ejes[3] = {"X =", "Y =", "Z ="};
    for (int k = 0; k < 9; ++k) Label2[static_cast<std::size_t>(k)]->setText(q(ejes[k % 3] + S_FM0(v[k], 3, 10)));
    Vx.assign(vx.begin(), vx.begin() + std::min<std::size_t>(vx.size(), static_cast<std::size_t>(std::max(0, Vn))));
    Vy.assign(vy.begin(), vy.begin() + std::min<std::size_t>(vy.size(), static_cast<std::size_t>(std::max(0, Vn))));
    if (Vn > 2) {
        modo = 2;
        Option2[2]->setChecked(true);
        pon_importa(QString::fromUtf8("Importar Polígono"));
        Xmin = P1x, Ymin = P1y, Xmax = P2x, Ymax = P2y;
    }
    Inicia();
}

bool f_Laz1::Inicia() {
    if (!existe(Ruta_Txt) || Npuntos_Cabecera == 0) {
        vlm::platform::dialogos().MsgBox(
            "El fichero no se ha descomprimido, ejecuta manualamte el fichero <Dat.bat> y vuelve a intentarlo\r\n"
            " Este fichero está en la carpeta de Velmora",
            msg::Information, "Fichero Laz");
        return false;
    }
    const double ex = Xmax - Xmin, ey = Ymax - Ymin;
    int w = kAncho, h = ex != 0 ? static_cast<int>(std::lround(kAncho * ey / ex)) : kAncho;
    if (h > kAncho) w = std::max(1, static_cast<int>(std::lround(w * double(kAncho) / h))), h = kAncho;
    Draw->setFixedSize(std::max(w, 1), std::max(h, 1));
    Imagen = QImage(Draw->size(), QImage::Format_RGB32);
    Imagen.fill(Qt::black);
    Fondo = Imagen;
    return true;
}

QPointF f_Laz1::Pantalla(double x, double y) const {
    const double ex = Xmax - Xmin != 0 ? Xmax - Xmin : 1, ey = Ymax - Ymin != 0 ? Ymax - Ymin : 1;
    return {(x - Xmin) / ex * (Imagen.width() - 1), (Ymax - y) / ey * (Imagen.height() - 1)};
}

QPointF f_Laz1::mundo(QPointF p) const {
    const double ex = Xmax - Xmin, ey = Ymax - Ymin;
    return {Xmin + p.x() / std::max(1, Imagen.width() - 1) * ex, Ymax - p.y() / std::max(1, Imagen.height() - 1) * ey};
}

void f_Laz1::pon_lienzo() {
    auto& l = lienzo_;
    l = {};
    if (Imagen.isNull()) return;
    l.bits = Imagen.bits(), l.bpl = Imagen.bytesPerLine(), l.w = Imagen.width(), l.h = Imagen.height();
    l.x0 = Xmin, l.y1 = Ymax;
    l.ex = Xmax - Xmin != 0 ? Xmax - Xmin : 1, l.ey = Ymax - Ymin != 0 ? Ymax - Ymin : 1;
    l.w1 = l.w - 1, l.h1 = l.h - 1;
}

void f_Laz1::muestra() {
    QImage img = Imagen;
    if (!img.isNull()) {
        QPainter g(&img);
        if (modo == 1 && !Rectangulo.isNull()) {
            g.setPen(QPen(Qt::white, 2));
            g.setBrush(QColor(0, 64, 0, 96));
            g.drawRect(QRectF(Pantalla(Rectangulo.left(), Rectangulo.bottom()), Pantalla(Rectangulo.right(), Rectangulo.top())));
        }
        const auto& X = modo == 2 && !PolX.empty() ? PolX : Vx;
        const auto& Y = modo == 2 && !PolX.empty() ? PolY : Vy;
        if (!X.empty()) {
            g.setPen(QPen(QColor(255, 0, 0), 3));
            QPolygonF p;
            for (std::size_t k = 0; k < X.size(); ++k) p << Pantalla(X[k], Y[k]);
            g.drawPolygon(p);
        }
    }
    Draw->setPixmap(QPixmap::fromImage(img));
}

bool f_Laz1::avanza(std::int64_t lineas, bool elegidos) {
    // The picture and the counts are shown afresh at most 25 times a second:
    // shown at every call they took a third of a pass over millions of
    // points. The events still go through at every call.
    const auto ahora = std::chrono::steady_clock::now();
    if (ahora - refresco_ >= std::chrono::milliseconds(40)) {
        refresco_ = ahora;
        if (ProgressBar1->maximum() > lineas / 320 + 2) ProgressBar1->setValue(static_cast<int>(lineas / 320 + 2));
        labcoor->setText(q(Pon_miles(lineas) + " puntos"));
        labPun->setText(q("Elegidos =" + Pon_miles(Nelegidos)));
        if (elegidos) labTotal->setText(q("Seleccionados =" + Pon_miles(Nelegidos)));
        muestra();
    }
    QCoreApplication::processEvents();
    pon_lienzo();
    // An import asked for during the preview waits for the pass's end: its
    // count of the ticked points and the spacing list come from the whole
    // cloud, not from the part read so far.
    return !Parar;
}

void f_Laz1::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (primera_pintura_) return;
    primera_pintura_ = true;
    QTimer::singleShot(0, this, [this] {
        if (!Imagen.isNull()) VER_POR_ESPACIOS(false);
    });
}

void f_Laz1::VER_POR_ESPACIOS(bool NoBorrar) {
    if (Leyendo || Parar) return;
    vlm::Atrapa("VER_POR_ESPACIOS en - Error nº ", [&] {
        if (!NoBorrar) Imagen.fill(Qt::black);
        ProgressBar1->setRange(0, static_cast<int>(std::min<std::int64_t>(Npuntos_Cabecera / 320 + 1, 1 << 30)));
        ProgressBar1->show();
        labPun->show();
        Nclas.fill(0);
        std::array<bool, kFilas> marcadas{};
        for (int i = 0; i < kFilas; ++i) marcadas[static_cast<std::size_t>(i)] = Check1[static_cast<std::size_t>(i)]->isChecked();
        const bool por_clase = Modo_Color == "Clas";
        Leyendo = true;
        pon_lienzo();
        nube_.previstos = Npuntos_Cabecera;
        // Once, not at each of millions of points.
        bool clasificados = false;
        const auto r = Recorre_Txt(Ruta_Txt, [&](const Punto_Txt& p) {
            ++Nclas[static_cast<std::size_t>(p.fila)];
            if (p.fila != 0 && !clasificados) Option1[2]->setEnabled(clasificados = true);
            if (!marcadas[static_cast<std::size_t>(p.fila)]) return;
            pon_punto(p.X, p.Y, por_clase ? vlm::ascii::Color_Clase(p.fila) : p.R + 256 * p.G + 65536 * p.B);
        }, [this](std::int64_t n) { return avanza(n); }, &nube_);
        Leyendo = false;
        labcoor->clear();
        Fondo = Imagen;
        ProgressBar1->hide();
        labPun->hide();
        if (r.parado && Parar) {
            Npuntos_Cabecera = 0;
            return;
        }
        if (r.datos == 0 && !r.parado) {
            muestra();
            vlm::platform::dialogos().MsgBox("La ventana no contiene ningun punto del fichero/s Laz", msg::Information,
                                             "Laz filtrado por ventana");
            return;
        }
        bool otras = false;
        for (int i = 0; i < kFilas; ++i) {
            const auto k = Nclas[static_cast<std::size_t>(i)];
            auto* b = Check1[static_cast<std::size_t>(i)];
            Label3[static_cast<std::size_t>(i)]->setText(q(Pon_miles(k)));
            Label3[static_cast<std::size_t>(i)]->setEnabled(k != 0);
            b->setEnabled(k != 0);
            if (k == 0) b->setChecked(false);
            else if (!Primera_Vista) b->setChecked(vlm::ascii::Clase_Marcada_al_Abrir(i));
            if (i > 0 && k > 0) otras = true;
        }
        if (!otras) {
            Option1[2]->setEnabled(false);
            Check1[0]->setEnabled(true);
            Check1[0]->setChecked(true);
        }
        Primera_Vista = true;
        labTotal->setText(q("Total =" + Pon_miles(Total_P_eleg())));
        for (int k : {1, 2, 3}) pon_activo(k, true);
        muestra();
        for (auto* o : Option2) o->setEnabled(Vx.size() < 3);
        Rellena();
        // The mean spacing chosen: into the box, and from there to the filter.
        if (cmbFil->count() > 0) {
            cmbFil->setCurrentIndex(0);
            txtEqui->setText(espaciado_de_la_entrada(cmbFil->itemText(0)));
        }
        // An import asked for during the pass runs now, on the whole pass's
        // counts and at the spacing the window offers first, as Enter at the
        // end of the pass would.
        if (Importar_Pendiente) bt_importa_Click();
    }, informa);
    Leyendo = false;
}

std::int64_t f_Laz1::Total_P_eleg() const {
    std::int64_t t = 0;
    for (int i = 0; i < kFilas; ++i)
        if (Check1[static_cast<std::size_t>(i)]->isChecked()) t += Nclas[static_cast<std::size_t>(i)];
    return t;
}

void f_Laz1::Rellena() {
    cmbFil->blockSignals(true);
    cmbFil->clear();
    const std::int64_t N = Total_P_eleg();
    const double area = (Xmax - Xmin) * (Ymax - Ymin);
    // The counts are what the filter may keep, not what it keeps: at the
    // mean spacing the ticked points are the most it can keep (a cloud
    // spread at random fills some two thirds of its cells), and the
    // fixed spacings' counts are their cells. The entries say so.
    auto entrada = [&](double s, std::int64_t C, const char* cuanto) {
        const std::string n = Pon_miles(C);
        return S_FM0(s, 2, 2) + "m -> " + cuanto + std::string(n.size() < 12 ? 12 - n.size() : 0, ' ') + n + " ptos";
    };
    std::string texto;
    if (N > 0 && area != 0) {
        cmbFil->addItem(q(entrada(std::sqrt(std::fabs(area) / static_cast<double>(N)), N, "hasta ")));
        for (double s : kEspaciados) {
            const auto C = static_cast<std::int64_t>(std::fabs(area) / (s * s)) + 1;
            if (C >= N || C >= 2000000) continue;
            cmbFil->addItem(q(entrada(s, C, "aprox.")));
            if (C > 249000) texto = entrada(s, C, "aprox.");
        }
    }
    cmbFil->blockSignals(false);
    if (!texto.empty()) cmbFil->setEditText(q(texto));
}

void f_Laz1::Modo(int m) {
    modo = m;
    PolX.clear(), PolY.clear();
    Rectangulo = {};
    lbPuntos->hide();
    IcoN1[4]->setVisible(m == 2);
    pon_importa(m == 0 ? QStringLiteral("Importar Todo") : m == 1 ? QStringLiteral("Importar Ventana")
                                                                          : QString::fromUtf8("Importar Polígono"));
    Imagen = Fondo;
    muestra();
    Rellena();
}

void f_Laz1::Borra_Poligono_Click() {
    PolX.clear(), PolY.clear();
    Imagen = Fondo;
    muestra();
}

void f_Laz1::Dibuja_Poligono() { muestra(); }

bool f_Laz1::eventFilter(QObject* o, QEvent* e) {
    if (o != Draw || Imagen.isNull()) return QDialog::eventFilter(o, e);
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseMove && e->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(o, e);
    auto* m = static_cast<QMouseEvent*>(e);
    const QPointF w = mundo(m->position());
    labcoor->setText(q("X= " + S_FM0(w.x(), 3) + " , Y= " + S_FM0(w.y(), 3)));
    if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton && modo == 1) {
        arrastre_ = true;
        inicio_ = w;
        Rectangulo = QRectF(w, w);
        lbPuntos->move(m->position().toPoint());
        lbPuntos->show();
    } else if (e->type() == QEvent::MouseMove && arrastre_ && (m->buttons() & Qt::LeftButton)) {
        Rectangulo = QRectF(QPointF(std::min(w.x(), inicio_.x()), std::min(w.y(), inicio_.y())),
                            QPointF(std::max(w.x(), inicio_.x()), std::max(w.y(), inicio_.y())));
        const double area = std::fabs((Xmax - Xmin) * (Ymax - Ymin));
        const double E = area > 0 ? std::nearbyint(Rectangulo.width() * Rectangulo.height() *
                                                   static_cast<double>(Total_P_eleg()) / area)
                                  : 0;
        lbPuntos->setStyleSheet(E <= 600000 ? QStringLiteral("color: black; background: rgb(128,255,255)")
                                            : QStringLiteral("color: black; background: rgb(255,128,128)"));
        lbPuntos->setText(E < 1 ? QStringLiteral("Haz una ventana...")
                                : q("Puntos aprox.= " + Pon_miles(static_cast<std::int64_t>(E)) + " "));
        lbPuntos->adjustSize();
        muestra();
    } else if (e->type() == QEvent::MouseButtonRelease) {
        arrastre_ = false;
        if (modo == 2 && m->button() == Qt::LeftButton) {
            PolX.push_back(w.x()), PolY.push_back(w.y());
        } else if (modo == 2 && m->button() == Qt::RightButton && !PolX.empty()) {
            PolX.pop_back(), PolY.pop_back();
        }
        Dibuja_Poligono();
    }
    return true;
}

void f_Laz1::POR_ESPACIOS(bool& Error) {
    Error = false;
    if (!existe(Ruta_Txt)) {
        Ruta_Txt = "-1";
        vlm::platform::dialogos().MsgBox("El fichero Lidar no se ha descomprimido", msg::Information, "Ler fichero Lidar");
        return;
    }
    Seleccion s;
    for (int i = 0; i < kFilas; ++i) s.filas[static_cast<std::size_t>(i)] = Check1[static_cast<std::size_t>(i)]->isChecked();
    s.equi = Equi, s.Xmin = Xmin, s.Ymin = Ymin, s.Xmax = Xmax, s.Ymax = Ymax;
    if (modo == 2 && PolX.size() >= 3) {
        s.region = Region(PolX, PolY);
    } else if (modo == 2 && Vx.size() >= 3) {
        s.region = Region(Vx, Vy);
    } else if (modo == 1) {
        const QRectF r = Rectangulo;
        s.region = Region({r.left(), r.left(), r.right(), r.right(), r.left()},
                          {r.top(), r.bottom(), r.bottom(), r.top(), r.top()});
        // No rectangle drawn: nothing is inside.
        if (r.width() <= 0 || r.height() <= 0) s.filas.fill(false);
    }
    const std::int64_t N = Total_P_eleg();
    s.previstos = N;
    ProgressBar1->setRange(0, N > 31999 ? static_cast<int>(std::min<std::int64_t>(N / 320 + 1, 1 << 30)) : 101);
    ProgressBar1->show();
    labPun->show();
    Nelegidos = 0;
    auto& b = buffer_laz();
    Leyendo = true;
    importando_ = true;
    pon_lienzo();
    // The points of the preview's whole pass when it has them; else the
    // text is read, and no copy is kept of what nothing reads again.
    // The preview's class counts stay what the preview counted: this pass
    // counts apart, and the stop question counts against the points ticked.
    marcados_ = N;
    std::array<std::int64_t, kFilas> cuenta{};
    const auto r = Importa_Txt(Ruta_Txt, s, b, cuenta, [this, &b](std::int64_t n) {
        Nelegidos = b.Laz_Nptos();
        return avanza(n, true);
    }, [this](double x, double y, std::int32_t col, bool) { pon_punto(x, y, col); }, nube_.entera ? &nube_ : nullptr);
    Leyendo = false;
    importando_ = false;
    ProgressBar1->hide();
    labPun->hide();
    muestra();
    if (r.error) {
        b.Vacia();
        Error = true;
        informa("POR_ESPACIOS " + std::to_string(r.lineas) + " --0 Error nº 53:No se puede leer " + Ruta_Txt,
                "POR_ESPACIOS");
        return;
    }
    if (r.parado) {
        b.Vacia();
        Npuntos_Cabecera = 0;
        // Stopped by the user: the window closes with nothing imported.
        Error = true;
        if (Parar) {
            saliendo_ = true;
            QDialog::reject();
        }
        return;
    }
    Nelegidos = b.Laz_Nptos();
    b.Laz_Marcados = N;
    b.Laz_Espaciado = s.equi > 0 ? s.equi : 0;
    labTotal->setText(q("Seleccionados =" + Pon_miles(Nelegidos)));
    if (Nelegidos == 0)
        vlm::platform::dialogos().MsgBox("La ventana no contiene ningun punto del fichero/s Laz", msg::Information,
                                         "Laz filtrado por ventana");
}

void f_Laz1::bt_importa_Click() {
    if (importando_) return;  // already importing: a second Enter changes nothing
    if (Esc_Pulsado || Leyendo) {
        Esc_Pulsado = false;
        Importar_Pendiente = true;
        return;
    }
    Importar_Pendiente = false;
    if (modo == 2 && PolX.size() < 3 && Vx.size() < 3) {
        vlm::platform::dialogos().MsgBox("Debes dibujar un polígono de mas de 3 vértices", msg::Information,
                                         "Lidar por Polígono:");
        return;
    }
    const std::string equi = txtEqui->text().toStdString();
    const std::optional<double> espaciado = espaciado_escrito(txtEqui->text());
    if (!espaciado) {
        vlm::platform::dialogos().MsgBox(vlm::Aviso_No_Numero(equi, "Distancia entre puntos"), msg::Exclamation,
                                         "Importar Puntos Laz:");
        return;
    }
    // A negative spacing is no spacing: taken as "no filtering" it would
    // import every point without a word.
    if (*espaciado < 0) {
        vlm::platform::dialogos().MsgBox("El valor < " + equi + " > de < Distancia entre puntos > no puede ser negativo.",
                                         msg::Exclamation, "Importar Puntos Laz:");
        return;
    }
    Equi = *espaciado;
    lbPuntos->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool error = false;
    POR_ESPACIOS(error);
    QApplication::restoreOverrideCursor();
    if (error) return;
    nube_.Vacia();
    // The spacing box is never enabled for typing: the caller gets 0.
    buffer_laz().Laz_Filtro = txtEqui->isEnabled() ? *espaciado : 0;
    saliendo_ = true;
    accept();
}

// Esc or Cancelar while the points are being imported: the pass waits on
// the question; a confirmed stop ends it and nothing is imported.
bool f_Laz1::confirma_parada() {
    return vlm::platform::dialogos().MsgBox("¿Quieres abortar el proceso en curso " + Pon_miles(Nelegidos) + " de" +
                                                Pon_miles(marcados_) + " ?",
                                            msg::YesNoCancel | msg::Critical, "Importar Puntos Laz:") ==
           vlm::platform::resp::Yes;
}

void f_Laz1::bt_salir_Click() {
    if (Leyendo && importando_) {
        if (!Parar && confirma_parada()) Parar = true;
        return;
    }
    if (Leyendo) {
        Parar = true;
        return;
    }
    if (vlm::platform::dialogos().MsgBox("¿Quieres salir? ", msg::YesNoCancel | msg::Critical, "Importar Puntos Laz:") ==
        vlm::platform::resp::Yes) {
        Parar = true;
        saliendo_ = true;
        QDialog::reject();
    }
}

void f_Laz1::reject() {
    // The close box and Esc: a running pass is asked to stop first; an
    // import asks the user.
    if (Leyendo && importando_) {
        if (!Parar && confirma_parada()) Parar = true;
        return;
    }
    if (Leyendo) {
        Parar = true;
        Esc_Pulsado = true;
        return;
    }
    Parar = true;
    QDialog::reject();
}

void f_Laz1::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        bt_importa_Click();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // During a pass, as "Cancelar": the preview stops, the import asks.
        // Otherwise the key is the user's answer: the window closes with
        // nothing imported. Asked "¿Quieres salir?", the next Esc would
        // answer Cancel and the window never closed by the key.
        if (Leyendo) {
            bt_salir_Click();
            return;
        }
        Parar = true;
        saliendo_ = true;
        QDialog::reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

void f_Laz1::Redibuja_Click() {
    if (chkB->isChecked()) Imagen.fill(Qt::black);
    VER_POR_ESPACIOS(true);
}

void f_Laz1::cmdJPG_Click() {
    QCoreApplication::processEvents();
    vlm::Atrapa("cmdJPG Error nº ", [&] {
        if (Ruta_Txt.size() < 4 || Imagen.isNull()) throw vlm::VbError(5, "No hay dibujo del fichero Lidar");
        const std::string base = Ruta_Txt.substr(0, Ruta_Txt.size() - 4);
        // One pixel a metre, held to a size a picture can have; the world
        // file then gives the true pixel size.
        const double ex = std::fabs(Xmax - Xmin), ey = std::fabs(Ymax - Ymin);
        int W = std::max(1, static_cast<int>(std::nearbyint(ex))), H = std::max(1, static_cast<int>(std::nearbyint(ey)));
        const double tope = 8192.0;
        double px = 1.0, py = 1.0;
        if (W > tope || H > tope) {
            const double f = tope / std::max(W, H);
            W = std::max(1, static_cast<int>(W * f)), H = std::max(1, static_cast<int>(H * f));
            px = ex / W, py = ey / H;
        }
        QImage img = Imagen;
        {
            QPainter g(&img);
            g.drawImage(0, 0, Draw->pixmap().toImage());
        }
        const QImage foto = img.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const std::string bmp = base + ".bmp", tmp = bmp + ".tmp";
        if (!foto.save(q(tmp), "BMP")) throw vlm::VbError(75, "No se puede escribir " + bmp);
        std::filesystem::rename(tmp, bmp);
        vlm::Guarda_Atomico(base + ".bpw", {S_FM0(px, 10) + "\r\n0.0\r\n0.0\r\n" + S_FM0(-py, 10) + "\r\n" +
                                             S_FM0(Xmin, 10) + "\r\n" + S_FM0(Ymax, 10) + "\r\n"});
        vlm::platform::dialogos().MsgBox("Fotografía georeferenciada en formato BMP creada", msg::Information,
                                         "Crear foto Ráster:");
    }, informa);
}
