/*
 * Runs the work-file viewer as a modal dialog and hands the choice back to the caller. A_Carpeta
 * sets visor_ first, because Cargar_Fichero takes its path from File1 in browse mode and from
 * biblioteca_ in list mode. A file that reads well replaces cargado_, and Dibujar turns one
 * drawing of that set into the labels and the preview that Visor_Dibujo paints. The result travels
 * in a_Archivo and a_Numero, which reject clears before exec returns. Errors are caught and
 * reported in the methods that load and draw, so they do not escape into Qt's event loop from
 * there.
 */
#include "libs/Vlm4_Visor1/c_visor1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStorageInfo>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/gdi_qt.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace fs = std::filesystem;

namespace {
namespace msg = vlm::platform::msg;
QString q(const std::string& s) { return QString::fromStdString(s); }

// An empty text means there is nothing to say, so callers can pass the notice of any reading
// without checking its state first.
void avisa(const vlm::visor::Aviso& a) {
    if (a.texto.empty()) return;
    vlm::platform::dialogos().MsgBox(a.texto, a.error ? msg::Critical : msg::Information, a.titulo);
}
// Reads the exception in flight through std::current_exception, so it must be called from inside a
// catch block.
void informa(const std::string& donde) {
    const auto e = vlm::error_de(std::current_exception());
    ErrBox(vlm::mensaje_de_error(donde + " - Error nº ", e), "", e.fuente, 0);
}
// Work files of a folder by name ("vel" anywhere in the extension, any
// case), sorted as the system lists them.
std::vector<std::string> ficheros_vel(const std::string& carpeta, bool rutas) {
    std::vector<std::string> r;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& e : fs::directory_iterator(carpeta, ec)) {
        if (!e.is_regular_file(ec)) continue;
        std::string ext = e.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
        // The extension begins at the last dot, so ".VEL" and ".vel2" pass while ".avel" does not.
        if (ext.find(".vel") == std::string::npos) continue;
        r.push_back(rutas ? e.path().string() : e.path().stem().string());
    }
    std::sort(r.begin(), r.end(), [](const std::string& a, const std::string& b) {
        return QString::compare(q(a), q(b), Qt::CaseInsensitive) < 0;
    });
    return r;
}
}  // namespace

void Visor_Dibujo::Pinta(const vlm::visor::Vista_Previa& v) {
    // v_ can stay as it is here, because paintEvent fills the picture grey and returns before
    // reading it.
    if (v.sin_puntos) {
        gris_ = true;
        algo_ = false;
    } else if (!v.segmentos.empty() || !v.puntos.empty()) {
        v_ = v;
        gris_ = false;
        algo_ = true;
    }  // nothing visible: the picture keeps what it showed
    update();
}

// With both flags off paintEvent fills the picture black, which tells "nothing loaded" from the
// grey of a drawing without points.
void Visor_Dibujo::Vacia() {
    v_ = {};
    gris_ = algo_ = false;
    update();
}

void Visor_Dibujo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (gris_ || !algo_) {
        p.fillRect(rect(), gris_ ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black));
        return;
    }
    p.fillRect(rect(), Qt::black);
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool primero = true;
    auto mira = [&](double x, double y) {
        // The first position sets all four bounds. Starting from the zeros above would pull the
        // origin into the box and shrink a drawing that lies far from it.
        if (primero) x0 = x1 = x, y0 = y1 = y, primero = false;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    };
    for (const auto& s : v_.segmentos) mira(s.x1, s.y1), mira(s.x2, s.y2);
    for (const auto& t : v_.puntos) mira(t.x, t.y);
    const double dx = std::fabs(x1 - x0), dy = std::fabs(y1 - y0);
    const double L = dx > dy ? dx : dy;
    if (!(L > 0)) return;  // everything at one place: no scale to draw it at
    // The shorter side is shifted by half the difference to centre it. For x 0 to 100 and y 0 to
    // 40, L is 100, ox 0, oy 30, m 5 and lado 110, so the drawing covers 35 to 75 of the 110 units
    // of height.
    const double ox = dx > dy ? 0 : std::fabs(dx - dy) / 2, oy = dx > dy ? std::fabs(dx - dy) / 2 : 0;
    const double m = L / 20, lado = L + 2 * m;
    auto sx = [&](double x) { return (x + ox - (x0 - m)) / lado * width(); };
    // Subtracted from the top edge because widget coordinates grow downwards while the drawing's Y
    // grows upwards.
    auto sy = [&](double y) { return ((y0 + L + m) - (y + oy)) / lado * height(); };
    for (const auto& s : v_.segmentos) {
        p.setPen(QPen(vlm::platform::Color_Qt(s.color), 1));
        p.drawLine(QPointF(sx(s.x1), sy(s.y1)), QPointF(sx(s.x2), sy(s.y2)));
    }
    for (const auto& t : v_.puntos) {
        p.setPen(QPen(vlm::platform::Color_Qt(t.color), 2));
        p.drawPoint(QPointF(sx(t.x), sy(t.y)));
    }
}

f_Visor1::f_Visor1(QWidget* dueño) : QDialog(dueño) {
    setObjectName("f_Visor1");
    setWindowTitle(QStringLiteral("Visor:"));
    // Positions and sizes below are in twips and pass through px; a plain pixel number would not
    // follow the screen's resolution.
    auto px = [this](double tw) { return vlm::sis::pixeles(this, tw); };
    setFixedSize(px(12480), px(8205));
    Frame2 = new QGroupBox(QStringLiteral("Pre-Visualización ficheros Vel"), this);
    Frame2->setGeometry(px(120), px(60), px(8790), px(5550));
    Draw = new Visor_Dibujo(Frame2);
    Draw->setObjectName("Draw");
    Draw->setGeometry(px(120), px(240), px(8550), px(5250));
    Frame3 = new QGroupBox(QStringLiteral("Contenido fichero Vel"), this);
    Frame3->setObjectName("Frame3");
    Frame3->setGeometry(px(120), px(5640), px(8790), px(2500));
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(8.25);
    auto etiqueta = [&](const char* nombre, int x, int w) {
        auto* l = new QLabel(Frame3);
        l->setObjectName(nombre);
        l->setFont(f);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setGeometry(px(x), px(240), px(w), px(2000));
        return l;
    };
    Label2 = etiqueta("Label2", 120, 2900);
    Label5 = etiqueta("Label5", 3060, 2800);
    Label3 = etiqueta("Label3", 5900, 2800);
    Label4 = new QLabel(Frame3);
    Label4->setObjectName("Label4");
    Label4->setGeometry(px(5900), px(2000), px(1500), px(285));
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame3);
    HScroll1->setObjectName("HScroll1");
    HScroll1->setGeometry(px(7400), px(2000), px(1300), px(285));
    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(px(9030), px(60), px(3330), px(7200));
    Drive1 = new QComboBox(Frame1);
    Drive1->setObjectName("Drive1");
    Drive1->setGeometry(px(120), px(240), px(3090), px(315));
    Dir1 = new QListWidget(Frame1);
    Dir1->setObjectName("Dir1");
    Dir1->setGeometry(px(120), px(600), px(3090), px(2800));
    File1 = new QListWidget(Frame1);
    File1->setObjectName("File1");
    File1->setGeometry(px(120), px(3450), px(3090), px(3600));
    List1 = new QListWidget(Frame1);
    List1->setObjectName("List1");
    List1->setGeometry(px(120), px(240), px(3090), px(6800));
    // List1 lies over the same area as Drive1, Dir1 and File1, so only one of the two groups may
    // be visible; A_Carpeta switches them.
    List1->hide();
    CmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    CmdAceptar->setObjectName("CmdAceptar");
    CmdAceptar->setGeometry(px(9030), px(7400), px(1560), px(600));
    cmdCancelae = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelae->setObjectName("cmdCancelae");
    cmdCancelae->setGeometry(px(10800), px(7400), px(1560), px(600));
    // Volumes that are not ready are left out, and the root path shown is the very text later
    // passed to Pon_Carpeta.
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        if (s.isValid() && s.isReady()) Drive1->addItem(s.rootPath());

    // a_Archivo and a_Numero are left as the last load set them, and A_Carpeta continues after
    // exec with those values.
    connect(CmdAceptar, &QPushButton::clicked, this, [this] { hide(); accept(); });
    connect(cmdCancelae, &QPushButton::clicked, this, [this] {
        hide();
        reject();
    });
    // The activated signal comes from the user's choice and not from addItem, so filling the combo
    // loads no folder.
    connect(Drive1, &QComboBox::activated, this, [this] { Pon_Carpeta(Drive1->currentText().toStdString()); });
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) {
        // Normalising folds the ".." entry: "/obras/norte" with ".." becomes "/obras/". The path
        // is complete before the call, which matters because Pon_Carpeta clears Dir1 and deletes
        // the item i points to.
        Pon_Carpeta((fs::path(carpeta_) / i->text().toStdString()).lexically_normal().string());
    });
    connect(File1, &QListWidget::itemClicked, this, [this] {
        try {
            visor_ = true;
            if (!File1->currentItem()) return;
            Frame3->show();
            // A copy is passed because Cargar_Fichero writes -1 into its argument when the file
            // cannot be read. In browse mode the value going in is not used.
            std::int32_t n = a_Numero;
            Cargar_Fichero(n);
        } catch (...) {
            informa("File1_Click");
        }
    });
    // The first click of the pair has already loaded the file through itemClicked, so accepting is
    // all that is left.
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { hide(); accept(); });
    connect(List1, &QListWidget::itemClicked, this, [this] {
        // Rows count from 0 and file numbers from 1. With no current row, -1 becomes 0 and the
        // test below drops it.
        std::int32_t i = List1->currentRow() + 1;
        if (i >= 1 && i <= static_cast<std::int32_t>(biblioteca_.size())) Cargar_Fichero(i);
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        if (v >= 1 && v <= cargado_.N) Dibujar(v);
    });
    // Stored in twips by the destructor, under the same keys; 1000 is the default for a first run.
    const double rur = S_Val(R_Lee_un_dato_en_Win("Velmora", "Visor Vel", "Rur", 1000));
    const double left = S_Val(R_Lee_un_dato_en_Win("Velmora", "Visor Vel", "Left", 1000));
    // The place stored is the frame's: set through the window's placement,
    // which frames a window not yet shown as it will be.
    vlm::platform::VentanaQt lugar(*this);
    lugar.SetLeft(left);
    lugar.SetTop(rur);
    VLM_NOMBRA_CONTROLES("f_Visor1", Frame1, Frame2, Frame3, Label2, Label3, Label4, Label5, HScroll1, List1,
                         CmdAceptar, cmdCancelae);
}

void f_Visor1::reject() {
    a_Archivo.clear();
    a_Numero = -1;
    QDialog::reject();
}

f_Visor1::~f_Visor1() {
    // A destructor must not let an exception out, since that would end the program, so a failed
    // write of the place is dropped.
    try {
        // There are 1440 twips to an inch: at 96 dots per inch t is 15, and a window at x 100 is
        // stored as 1500. The lower limit of 1 avoids dividing by zero.
        const double t = 1440.0 / std::max(1.0, double(logicalDpiX()));
        R_Grabar_un_dato_en_Win("Velmora", "Visor Vel", "Rur", std::llround(y() * t));
        R_Grabar_un_dato_en_Win("Velmora", "Visor Vel", "Left", std::llround(x() * t));
    } catch (...) {
    }
}

void f_Visor1::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
}

void f_Visor1::Pon_Carpeta(const std::string& carpeta) {
    std::error_code ec;
    // Anything that is not a folder leaves the lists, the stored folder and the current choice
    // untouched.
    if (!fs::is_directory(carpeta, ec)) return;
    carpeta_ = carpeta;
    Frame1->setTitle(Frame1->title());
    Dir1->clear();
    File1->clear();
    Dir1->addItem(QStringLiteral(".."));
    std::vector<std::string> sub;
    for (const auto& e : fs::directory_iterator(carpeta, ec))
        if (e.is_directory(ec)) sub.push_back(e.path().filename().string());
    std::sort(sub.begin(), sub.end());
    for (const auto& s : sub) Dir1->addItem(q(s));
    for (const auto& n : ficheros_vel(carpeta, true)) File1->addItem(q(fs::path(n).filename().string()));
    // A_Carpeta reads this entry back, so the next browsing starts in the last folder shown.
    R_Grabar_un_dato_en_Win("Velmora", "VEL", "Directorio y Nombre", std::string_view(carpeta));
    // The folder's first file is the one shown and chosen; a folder with
    // none shows and chooses nothing (the file of the folder left behind
    // was still shown, and opened by "Aceptar").
    if (File1->count() > 0) {
        // Selecting a row from code does not emit itemClicked, so the file has to be loaded
        // explicitly below.
        File1->setCurrentRow(0);
        Frame3->show();
        std::int32_t n = -1;
        Cargar_Fichero(n);
    } else {
        a_Archivo.clear();
        a_Numero = -1;
        cargado_ = {};
        Frame3->hide();
        Draw->Vacia();
    }
}

void f_Visor1::A_Carpeta(const std::string& carpeta, const std::string& titulo, const std::string& etiqueta,
                         bool visor) {
    try {
        setWindowTitle(q(titulo));
        Frame1->setTitle(q(etiqueta));
        // Must be set before Pon_Carpeta or Cargar_Fichero runs, as it decides where the path
        // comes from.
        visor_ = visor;
        if (visor) {
            File1->show();
            Dir1->show();
            Drive1->show();
            List1->hide();
            Frame3->hide();
            const std::string programa = vlm::Carpeta_Programa();
            std::string guardada = R_Lee_un_dato_en_Win("Velmora", "VEL", "Directorio y Nombre",
                                                        std::string_view((fs::path(programa) / carpeta).string()));
            std::error_code ec;
            fs::path p(guardada);
            // The entry may name a file or a folder since removed, so its parent is tried next:
            // "/obras/a.vel" gives "/obras". If that is no folder either, browsing starts in the
            // program folder.
            if (!fs::is_directory(p, ec)) p = p.parent_path();
            Pon_Carpeta(fs::is_directory(p, ec) ? p.string() : programa);
        } else {
            const std::string dir = (fs::path(vlm::Carpeta_Programa()) / carpeta).string();
            const auto nombres = ficheros_vel(dir, false);
            // Returning here skips exec, so the window is not shown and the caller gets an empty
            // path and -1.
            if (nombres.empty()) {
                vlm::platform::dialogos().MsgBox("No encuentro la Carpeta " + carpeta + " reinstala Velmora",
                                                 msg::Exclamation, "Velmora Bloques");
                a_Archivo.clear();
                a_Numero = -1;
                return;
            }
            for (const auto& n : nombres) List1->addItem(q(n));
            List1->show();
            a_Numero = 1;
            biblioteca_ = ficheros_vel(dir, true);
            File1->hide();
            Dir1->hide();
            Drive1->hide();
            List1->setCurrentRow(0);
            // The parameter is a non-const reference that may come back as -1, so it needs a
            // variable of its own.
            std::int32_t uno = 1;
            Cargar_Fichero(uno);
        }
        exec();
        std::error_code ec;
        // The file may have gone while the window was open; a path that no longer names a regular
        // file is returned as empty.
        if (!a_Archivo.empty() && !fs::is_regular_file(a_Archivo, ec)) a_Archivo.clear();
    } catch (...) {
        informa(" A_Carpeta");
    }
}

void f_Visor1::Cargar_Fichero(std::int32_t& numero) {
    try {
        std::string ruta;
        if (visor_) {
            // Numbers belong to list mode only, so browsing resets a_Numero even when no file is
            // selected.
            a_Numero = -1;
            if (!File1->currentItem()) return;
            ruta = (fs::path(carpeta_) / File1->currentItem()->text().toStdString()).string();
        } else {
            if (biblioteca_.empty() || numero < 1 || numero > static_cast<std::int32_t>(biblioteca_.size())) return;
            ruta = biblioteca_[std::size_t(numero - 1)];
            a_Numero = numero;
        }
        a_Archivo = ruta;
        // Override cursors stack, so each one set needs a restore. The catch block restores as
        // well in case the read throws, and Qt ignores a restore with nothing on the stack.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        vlm::visor::Lectura l = vlm::visor::Lee_Fichero_Vel(ruta);
        QApplication::restoreOverrideCursor();
        using E = vlm::visor::Lectura::Estado;
        if (l.estado == E::No_Existe) return;
        if (l.estado == E::Vacio || l.estado == E::Cabecera || l.estado == E::Dañado) {
            // What cannot be read is said, and the set shown before stays.
            Frame3->hide();
            avisa(vlm::visor::Aviso_De(l));
            numero = -1;
            return;
        }
        Frame3->setTitle(q(ruta));
        if (l.estado == E::Leido) cargado_ = std::move(l.dibujos);
        // The set carries in a the number of the drawing to show first.
        Dibujar(cargado_.a);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        informa("Cargar_Fichero");
    }
}

void f_Visor1::Dibujar(std::int32_t n) {
    try {
        const vlm::visor::Resumen r = vlm::visor::Resume(cargado_, n);
        // With exactly one counted drawing the totals would repeat its own read-out, so they and
        // the scroll bar are hidden. A count of 0 still shows them.
        const bool varios = r.M != 1;
        HScroll1->setVisible(varios);
        Label5->setVisible(varios);
        Label3->setVisible(varios);
        if (varios) {
            // Changing the range or the value would emit valueChanged, whose handler calls Dibujar
            // again from within this call.
            const QSignalBlocker b(HScroll1);
            // The upper end stays at 1 or more, so a set with no counted drawing still has a valid
            // range.
            HScroll1->setRange(1, std::max<std::int32_t>(1, r.M));
            // A page moves about a fifth of the drawings: 12 give a step of 3, and the added 1
            // keeps it above zero for small sets.
            HScroll1->setPageStep(r.M / 5 + 1);
            HScroll1->setSingleStep(1);
            HScroll1->setValue(n);
        }
        Label4->setText(q(r.Label4));
        Label5->setText(q(r.Label5).replace("\r\n", "\n"));
        Label3->setText(q(r.Label3).replace("\r\n", "\n"));
        Label2->setText(q(r.Label2).replace("\r\n", "\n"));
        Draw->Pinta(vlm::visor::Previa(cargado_, n));
    } catch (...) {
        informa("Visor 14");
    }
}

void c_Visor1::Visor1(const std::string& carpeta, std::int32_t& numero, const std::string& titulo,
                      const std::string& etiqueta, std::string& archivo, bool& visor) {
    try {
        // The window lives only for this call, so the results are copied out below before its
        // destructor runs and stores its place.
        f_Visor1 w(QApplication::activeWindow());
        w.A_Carpeta(carpeta, titulo, etiqueta, visor);
        archivo = w.a_Archivo;
        // In browse mode the caller's number is left as it came.
        if (!visor) numero = w.a_Numero;
    } catch (...) {
        informa("Visor1");
    }
}

void c_Visor1::Añade(const std::string& ruta, u_Velmora2& dibujos) {
    try {
        vlm::visor::Lectura l = vlm::visor::Lee_Fichero_Vel(ruta);
        using E = vlm::visor::Lectura::Estado;
        if (l.estado == E::No_Existe) return;
        // Silent for a file that was read and for one without drawings, because their notice has
        // no text.
        avisa(vlm::visor::Aviso_De(l));
        // The caller's set is replaced only by a complete reading. With Sin_Dibujos it keeps what
        // it held, but still loses its "DATOS1" drawings below.
        if (l.estado == E::Leido) dibujos = std::move(l.dibujos);
        else if (l.estado != E::Sin_Dibujos) return;
        vlm::visor::Quita_Datos1(dibujos);
    } catch (...) {
        informa("Añade");
    }
}
