/*
 * Shows a LIDAR text tile and imports the points the user picks from it. The constructor builds
 * the widgets, loads the header through A_Lee_LIDAR and draws with Ver_Lidar, which plots the
 * ticked classes and counts the points of each class. A drag over the drawing sets Ventana, and
 * bt_importar_Click hands ticks and window to Importa_Lidar. Long reads process events through
 * Avanza, so buttons can act in the middle of them: leyendo_ blocks a second read and the closing
 * of the dialog, and Cancelado asks the running read to stop.
 */
#include "libs/Vlm4_Ascii/Frm_LAz.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "libs/Vlm4_Ascii/almacen_ascii.h"
#include "libs/Vlm4_Ascii/archivo_ascii.h"
#include "platform/dialogs/dialogos.h"

using namespace vlm::ascii;
namespace msg = vlm::platform::msg;

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
// A blank takes the place of the sign from zero up: 25 gives " 25", -3 gives "-3".
std::string con_blanco(std::int64_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }
}  // namespace

Frm_LAz::Frm_LAz(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Importar Lidar"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    Lb_filas = new QLabel(this);
    raiz->addWidget(Lb_filas);
    auto* extremos = new QHBoxLayout;
    const char* marcos[3] = {"Máximos", "Mínimos", "Diferencias"};
    for (int m = 0; m < 3; ++m) {
        auto* f = new QGroupBox(QString::fromUtf8(marcos[m]), this);
        auto* l = new QVBoxLayout(f);
        // Label2 holds the maxima in 0 to 2, the minima in 3 to 5 and the differences in 6 to 8;
        // the array v in A_Lee_LIDAR must keep that order.
        for (int k = 0; k < 3; ++k) l->addWidget(Label2[static_cast<std::size_t>(m * 3 + k)] = new QLabel(f));
        extremos->addWidget(f);
    }
    raiz->addLayout(extremos);
    Draw = new QLabel(this);
    // The fixed size holds even before the dialog is shown, which Ver_Lidar needs because the
    // constructor already calls it.
    Draw->setFixedSize(400, 400);
    Draw->setMouseTracking(true);
    Draw->installEventFilter(this);
    raiz->addWidget(Draw);
    auto* fila = new QHBoxLayout;
    labcoor = new QLabel(this);
    lbPuntos = new QLabel(QStringLiteral("Haz una ventana..."), this);
    fila->addWidget(labcoor);
    fila->addWidget(lbPuntos);
    auto* Frame4 = new QGroupBox(QStringLiteral("Color por"), this);
    auto* l4 = new QHBoxLayout(Frame4);
    const char* modos[3] = {"RGB", "Intensidad", "Clasificación"};
    for (int k = 0; k < 3; ++k) {
        l4->addWidget(Option1[static_cast<std::size_t>(k)] = new QRadioButton(QString::fromUtf8(modos[k]), Frame4));
        connect(Option1[static_cast<std::size_t>(k)], &QRadioButton::clicked, this,
                [this, k] { Color_por = k == 0 ? "RGB" : k == 1 ? "Ints" : "Clas"; });
    }
    // setChecked does not emit clicked, so Color_por stays empty until the user picks a mode;
    // Ver_Lidar draws an empty mode as RGB.
    Option1[0]->setChecked(true);
    fila->addWidget(Frame4);
    raiz->addLayout(fila);
    auto* Frame3 = new QGroupBox(QStringLiteral("Clasificación Puntos"), this);
    auto* g = new QGridLayout(Frame3);
    for (int i = 0; i < kClases_Lidar; ++i) {
        auto* c = Check1[static_cast<std::size_t>(i)] = new QCheckBox(QString::fromUtf8(Nombre_Clase(i)), Frame3);
        c->setChecked(Clase_Marcada_al_Abrir(i));
        const std::int32_t col = Color_Clase(i);
        // Colours are packed with red in the low byte: 0x0080FF gives rgb(255,128,0).
        c->setStyleSheet(QStringLiteral("QCheckBox::indicator { border: 2px solid rgb(%1,%2,%3); }")
                             .arg(col & 0xFF).arg((col >> 8) & 0xFF).arg((col >> 16) & 0xFF));
        connect(c, &QCheckBox::clicked, this, &Frm_LAz::Total);
        g->addWidget(c, i, 0);
        g->addWidget(Label3[static_cast<std::size_t>(i)] = new QLabel(QStringLiteral("0"), Frame3), i, 1);
    }
    labTotal = new QLabel(Frame3);
    g->addWidget(labTotal, kClases_Lidar, 0, 1, 2);
    raiz->addWidget(Frame3);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setVisible(false);
    raiz->addWidget(ProgressBar1);
    auto* botones = new QHBoxLayout;
    cmdDibuja = new QPushButton(QStringLiteral("Dibuja"), this);
    bt_importar = new QPushButton(QStringLiteral("Importar"), this);
    bt_salir = new QPushButton(QStringLiteral("Cancelar"), this);
    botones->addWidget(cmdDibuja);
    cmdJPG = new QPushButton(QStringLiteral("Crear Foto Raster"), this);
    botones->addWidget(cmdJPG);
    connect(cmdJPG, &QPushButton::clicked, this, &Frm_LAz::cmdJPG_Click);
    botones->addStretch(1);
    botones->addWidget(bt_importar);
    botones->addWidget(bt_salir);
    raiz->addLayout(botones);
    connect(cmdDibuja, &QPushButton::clicked, this, &Frm_LAz::Ver_Lidar);
    connect(bt_importar, &QPushButton::clicked, this, &Frm_LAz::bt_importar_Click);
    connect(bt_salir, &QPushButton::clicked, this, &Frm_LAz::bt_salir_Click);

    // Has to follow the creation of the labels it writes to. With no points file it returns early
    // and leaves Cabecera as it was, a case the test below catches.
    A_Lee_LIDAR();
    if (!F_Existe_fichero(Fichero_Lidar) || Cabecera.N_Lidar == 0)
        vlm::platform::dialogos().MsgBox(
            "El fichero no se ha descomprimido, ejecuta manualamte el fichero <Dat.bat> y vuelve a intentarlo\r\n"
            " Este fichero está en la carpeta de Velmora",
            msg::Information, "Fichero Laz");
    else
        Ver_Lidar();
}

void Frm_LAz::A_Lee_LIDAR() {
    Fichero_Lidar = Fichero_Puntos_Lidar(Cabecera_Lidar);
    if (!F_Existe_fichero(Fichero_Lidar)) return;
    setWindowTitle(q("Importar LIDAR: " + Fichero_Lidar));
    Lee_Cabecera_Lidar(Fichero_Lidar, Cabecera);
    const auto& c = Cabecera;
    Lb_filas->setText(q("Nº de puntos =" + con_blanco(c.N_Lidar)));
    const double v[9] = {c.Max_X, c.Max_Y, c.Max_Z, c.Min_X, c.Min_Y, c.Min_Z, std::fabs(c.Max_X - c.Min_X),
                         std::fabs(c.Max_Y - c.Min_Y), std::fabs(c.Max_Z - c.Min_Z)};
    const char* ejes[3] = {"X =", "Y =", "Z ="};
    for (int k = 0; k < 9; ++k) Label2[static_cast<std::size_t>(k)]->setText(q(ejes[k % 3] + S_FM0(v[k], 3, 10)));
    // The whole tile is the initial window. With Min_X 430250 and Desp_X 430000 its left edge is
    // 250.
    Ventana = {c.Min_X - c.Desp_X, c.Max_X - c.Desp_X, c.Min_Y - c.Desp_Y, c.Max_Y - c.Desp_Y};
}

// QProgressBar ignores a value above its maximum, hence the cap; after 12453 lines the value is 38
// + 2 = 40. The events handled here let a click on the cancel button set Cancelado, and the false
// returned then makes the reader stop.
bool Frm_LAz::Avanza(std::int64_t i) {
    ProgressBar1->setValue(static_cast<int>(std::min<std::int64_t>(i / 320 + 2, ProgressBar1->maximum())));
    QCoreApplication::processEvents();
    return !Cancelado;
}

void Frm_LAz::Ver_Lidar() {
    if (leyendo_) return;
    // A companion file with "_" added to its name is drawn when there is one; the import reads
    // Fichero_Lidar itself.
    const std::string vista = F_Existe_fichero(Fichero_Lidar + "_") ? Fichero_Lidar + "_" : Fichero_Lidar;
    ProgressBar1->setRange(0, Cabecera.N_Lidar / 320 + 1);
    ProgressBar1->setVisible(true);
    // The drawing's frame is the tile relative to the offset, as the file's
    // absolute coordinates less the offset: the same frame the import uses.
    const auto& c = Cabecera;
    const double x0 = c.Min_X - c.Desp_X, y1 = c.Max_Y - c.Desp_Y;
    // The floor of 0.001 keeps the divisions below defined when the tile has no width or no
    // height.
    const double ex = std::max(1e-3, std::fabs(c.Max_X - c.Min_X)), ey = std::max(1e-3, std::fabs(c.Max_Y - c.Min_Y));
    const int W = Draw->width(), H = Draw->height();
    if (Imagen.size() != QSize(W, H)) Imagen = QImage(W, H, QImage::Format_RGB32), Imagen.fill(Qt::black);
    // The ticks are copied before reading because Avanza lets the user change them halfway, which
    // would mix two selections in one drawing.
    std::array<bool, kClases_Lidar> marcadas{};
    for (int i = 0; i < kClases_Lidar; ++i) marcadas[static_cast<std::size_t>(i)] = Check1[static_cast<std::size_t>(i)]->isChecked();
    Cuenta_Clase.fill(0);
    bool con_intensidad = false;
    Punto_Lidar p;
    std::int64_t n = 0;
    leyendo_ = true;
    Cancelado = false;
    const bool ok = Recorre_Lineas_Fichero(vista, [&](std::string_view l) {
        if (++n % 12453 == 0 && !Avanza(n)) return false;
        if (Lee_Linea_Lidar(l, p) != Linea::Punto) return true;
        // Counted before the tick is looked at, so an unticked class still shows how many points
        // it has.
        ++Cuenta_Clase[static_cast<std::size_t>(p.indice)];
        con_intensidad = con_intensidad || p.intensidad > 0;
        if (!marcadas[static_cast<std::size_t>(p.indice)]) return true;
        std::int32_t col;
        if (Color_por == "Ints") {
            // Intensity 100 becomes 0x646464, the same byte in the three channels, and a negative
            // one becomes black; from 255 up the colour comes from Color_RGB.
            const std::int64_t i = p.intensidad;
            col = i < 255 ? static_cast<std::int32_t>(std::max<std::int64_t>(i, 0) * 0x010101)
                          : std::stoi(Color_RGB(i, i, i));
        } else if (Color_por == "Clas") {
            col = Color_Clase(p.indice);
        } else {
            col = std::stoi(Color_RGB(p.R, p.G, p.B));
        }
        // The extremes land on the first and last pixel: in a tile 1000 wide drawn on 400 columns,
        // a point 500 from the left goes to 500 / 1000 * 399 = 199. Y is measured down from the
        // maximum because image rows grow downwards.
        const int x = static_cast<int>((p.X - c.Desp_X - x0) / ex * (W - 1));
        const int y = static_cast<int>((y1 - (p.Y - c.Desp_Y)) / ey * (H - 1));
        // Points beyond the header's extent are dropped; without this test they would be written
        // outside the image's memory.
        if (x >= 0 && y >= 0 && x < W && y < H)
            reinterpret_cast<QRgb*>(Imagen.scanLine(y))[x] = qRgb(col & 0xFF, (col >> 8) & 0xFF, (col >> 16) & 0xFF);
        return true;
    });
    leyendo_ = false;
    ProgressBar1->setVisible(false);
    Draw->setPixmap(QPixmap::fromImage(Imagen));
    // What was drawn before a stop is shown, but labels and ticks are not set from partial counts.
    if (!ok || Cancelado) return;
    for (int i = 0; i < kClases_Lidar; ++i) {
        const auto k = Cuenta_Clase[static_cast<std::size_t>(i)];
        auto* b = Check1[static_cast<std::size_t>(i)];
        Label3[static_cast<std::size_t>(i)]->setText(QString::number(k));
        // Only the first complete read applies the default ticks. Later ones keep the user's
        // choice, except that a class without points is unticked and disabled.
        if (k == 0) b->setChecked(false);
        else if (!clases_iniciadas_) b->setChecked(Clase_Marcada_al_Abrir(i));
        b->setEnabled(k != 0);
        Label3[static_cast<std::size_t>(i)]->setEnabled(k != 0);
    }
    clases_iniciadas_ = true;
    Option1[1]->setEnabled(con_intensidad);
    Total();
}

bool Frm_LAz::eventFilter(QObject* o, QEvent* e) {
    if (o == Draw && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                      e->type() == QEvent::MouseButtonRelease)) {
        auto* m = static_cast<QMouseEvent*>(e);
        const auto& c = Cabecera;
        const double ex = std::fabs(c.Max_X - c.Min_X), ey = std::fabs(c.Max_Y - c.Min_Y);
        // Inverse of the mapping in Ver_Lidar: column 0 gives the left edge of the tile and the
        // last column its right edge.
        const double x = c.Min_X - c.Desp_X + m->position().x() / std::max(1, Draw->width() - 1) * ex;
        const double y = c.Max_Y - c.Desp_Y - m->position().y() / std::max(1, Draw->height() - 1) * ey;
        if (e->type() == QEvent::MouseButtonPress) Draw_MouseDown(m->button() == Qt::LeftButton, x, y);
        else if (e->type() == QEvent::MouseMove) Draw_MouseMove(m->buttons() == Qt::LeftButton, x, y);
        else Draw_MouseUp();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void Frm_LAz::Draw_MouseDown(bool izquierdo, double x, double y) {
    if (!izquierdo || Filtro.Filtro_Pol) return;
    arrastre_ = true;
    x_inicio_ = x, y_inicio_ = y;
    Ventana = {x, x, y, y};
}

void Frm_LAz::Draw_MouseMove(bool izquierdo, double x, double y) {
    labcoor->setText(QString::fromStdString("X= " + S_FM0(x, 3) + " , Y= " + S_FM0(y, 3)));
    if (!izquierdo || Filtro.Filtro_Pol || !arrastre_) return;
    Ventana = {std::min(x, x_inicio_), std::max(x, x_inicio_), std::min(y, y_inicio_), std::max(y, y_inicio_)};
    // Estimate: the share of the tile covered, times the ticked points.
    std::int64_t T = 0;
    for (int i = 0; i < kClases_Lidar; ++i)
        if (Check1[static_cast<std::size_t>(i)]->isChecked()) T += Cuenta_Clase[static_cast<std::size_t>(i)];
    const double area = std::fabs(Cabecera.Max_X - Cabecera.Min_X) * std::fabs(Cabecera.Max_Y - Cabecera.Min_Y);
    const double w = Ventana.derecha - Ventana.izquierda, h = Ventana.arriba - Ventana.abajo;
    if (w == 0 || h == 0 || area <= 0) {
        lbPuntos->setText(QStringLiteral("Haz una ventana..."));
    } else {
        // In a tile of 1000 by 1000 with 500000 ticked points, a window of 100 by 200 gives 20000
        // * 500000 / 1000000 = 10000. Above 600000 the label turns from light blue to red.
        const auto E = static_cast<std::int64_t>(std::nearbyint(std::fabs(w * h * static_cast<double>(T) / area)));
        lbPuntos->setStyleSheet(E <= 600000 ? QStringLiteral("background: rgb(128,255,255)")
                                            : QStringLiteral("background: rgb(255,128,128)"));
        lbPuntos->setText(E == 0 ? QStringLiteral("Haz una ventana...0 ") : QStringLiteral("Puntos = %1 ").arg(E));
    }
    pinta_rectangulo();
}

void Frm_LAz::Draw_MouseUp() {
    arrastre_ = false;
    // Both sides must exceed one ground unit, so a plain click does not set the flag.
    if (Ventana.derecha - Ventana.izquierda > 1 && Ventana.arriba - Ventana.abajo > 1) Ventana_Hecha = true;
}

void Frm_LAz::pinta_rectangulo() {
    if (Imagen.isNull()) return;
    const auto& c = Cabecera;
    const double ex = std::max(1e-3, std::fabs(c.Max_X - c.Min_X)), ey = std::max(1e-3, std::fabs(c.Max_Y - c.Min_Y));
    const double sx = (Imagen.width() - 1) / ex, sy = (Imagen.height() - 1) / ey;
    // Drawn on a copy, so that Imagen keeps no rectangle from earlier moves and cmdJPG_Click saves
    // the points alone.
    QImage img = Imagen.copy();
    QPainter g(&img);
    g.setPen(QPen(Qt::yellow, 1));
    g.drawRect(QRectF((Ventana.izquierda - (c.Min_X - c.Desp_X)) * sx, ((c.Max_Y - c.Desp_Y) - Ventana.arriba) * sy,
                      (Ventana.derecha - Ventana.izquierda) * sx, (Ventana.arriba - Ventana.abajo) * sy));
    g.end();
    Draw->setPixmap(QPixmap::fromImage(img));
}

void Frm_LAz::Total() {
    std::int64_t t = 0;
    for (int i = 0; i < kClases_Lidar; ++i)
        if (Check1[static_cast<std::size_t>(i)]->isChecked()) t += Cuenta_Clase[static_cast<std::size_t>(i)];
    labTotal->setText(q("Total =" + con_blanco(t)));
}

void Frm_LAz::bt_importar_Click() {
    if (leyendo_) return;
    if (!F_Existe_fichero(Fichero_Lidar)) {
        Vacia_Almacen();
        vlm::platform::dialogos().MsgBox("El fichero Lidar no se ha descomprimido", msg::Information, "Ler fichero Lidar");
        done(QDialog::Rejected);
        return;
    }
    std::array<bool, kClases_Lidar> clases{};
    for (int i = 0; i < kClases_Lidar; ++i) clases[static_cast<std::size_t>(i)] = Check1[static_cast<std::size_t>(i)]->isChecked();
    ProgressBar1->setRange(0, Cabecera.N_Lidar / 320 + 1);
    ProgressBar1->setVisible(true);
    Avance a;
    a.cada = 12453;
    a.paso = [this](std::int64_t i) { return Avanza(i); };
    leyendo_ = true;
    const auto r = Importa_Lidar(Fichero_Lidar, Cabecera, clases, Ventana, a);
    // Lowered before the call to done, which refuses to close while a read is running.
    leyendo_ = false;
    ProgressBar1->setVisible(false);
    // A stopped import brings nothing in.
    if (r.cancelado || r.error) Vacia_Almacen();
    if (r.mal > 0) vlm::platform::dialogos().MsgBox(Mensaje_Lineas_Mal(r), msg::Exclamation, "Importar Lidar");
    done(r.cancelado ? QDialog::Rejected : QDialog::Accepted);
}

void Frm_LAz::bt_salir_Click() {
    // During a read this only raises the flag. A stopped import then closes the dialog itself from
    // bt_importar_Click, while a stopped drawing leaves it open and needs a second click.
    Cancelado = true;
    if (leyendo_) return;
    Vacia_Almacen();
    done(QDialog::Rejected);
}

// QDialog sends reject, and with it Escape and the window's close button, through done, so they
// cannot close the dialog during a read either.
void Frm_LAz::done(int r) {
    Cancelado = true;
    if (leyendo_) return;
    QDialog::done(r);
}

void Frm_LAz::A_LeerFicheroAscii(std::int32_t& n) const { n = N_Ptos_Ascii; }

void Frm_LAz::cmdJPG_Click() {
    QCoreApplication::processEvents();
    try {
        // The last four characters, an extension such as .laz, are cut off below; with a shorter
        // name that length would wrap around.
        if (Cabecera_Lidar.size() < 4 || Imagen.isNull()) throw vlm::VbError(5, "No hay dibujo del fichero Lidar");
        const std::string base = Cabecera_Lidar.substr(0, Cabecera_Lidar.size() - 4);
        const auto& c = Cabecera;
        const int W = std::max(1, static_cast<int>(std::lround(std::fabs(c.Max_X - c.Min_X))));
        const int H = std::max(1, static_cast<int>(std::lround(std::fabs(c.Max_Y - c.Min_Y))));
        // Scales the 400 by 400 drawing, so a larger tile gets repeated pixels and no more detail.
        const QImage foto = Imagen.scaled(W, H, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const std::string bmp = base + ".bmp", tmp = bmp + ".tmp";
        if (!foto.save(QString::fromStdString(tmp), "BMP")) throw vlm::VbError(75, "No se puede escribir " + bmp);
        std::filesystem::rename(tmp, bmp);
        // One ground unit a pixel; lines 5 and 6 the centre of the first pixel.
        vlm::Guarda_Atomico(base + ".bpw", {"1.0000000000\r\n0.0\r\n0.0\r\n-1.0000000000\r\n" + S_FM0(c.Min_X + 0.5, 10) +
                                                "\r\n" + S_FM0(c.Max_Y - 0.5, 10) + "\r\n"});
        vlm::platform::dialogos().MsgBox("Fotografía georeferenciada en formato BMP creada", msg::Information,
                                         "Crear foto Raster:");
    } catch (...) {
        const auto e = vlm::error_de(std::current_exception());
        vlm::platform::dialogos().MsgBox("cmdJPG Error nº " + con_blanco(e.numero) + ":" + e.descripcion, msg::Critical,
                                         "Vlm4_Ascii");
    }
}
