/*
 * Shows the start-up window, with its version, build date, short progress bar and update notice.
 * c_Splash owns at most one frmSplash, creates it on demand and shows it either without waiting or
 * modally. The version and size mode must be set before Carga, which fills the labels and starts
 * the timer once. The update check's result arrives by signal, or is picked up in Carga if it is
 * already there.
 */
#include "libs/Vlm4_Printer/splash.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <fstream>

#include "libs/Vlm4_Printer/actualizacion.h"
#include "libs/Vlm4_Printer/icon_boton.h"
#include "libs/Vlm4_Printer/twips.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_formularios/c_pon1.h"
#include "platform/dialogs/dialogos.h"
#include "types/cp1252.h"
#include "platform/gdi/nombres_controles.h"

namespace {

// The parent given here owns the label and deletes it.
QLabel* etiqueta(QWidget* padre, const char* nombre, const char* fuente, double puntos, bool negrita = false) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    QFont f(fuente);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    l->setFont(f);
    return l;
}

// The product logo, drawn: no picture file is shipped for it.
QPixmap logo(QSize s) {
    QPixmap p(s);
    p.fill(QColor(0, 0, 128));
    QPainter g(&p);
    g.setPen(Qt::white);
    QFont f("Arial Black");
    // A third of the logo's height, but at least 12 pixels: 150 gives 50, while 30 would give 10
    // and is raised to 12.
    f.setPixelSize(std::max(12, s.height() / 3));
    g.setFont(f);
    g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("Velmora"));
    return p;
}

}  // namespace

std::string Linea_Compilado(const std::string& carpeta_programa) {
    std::string linea;
    // Binary mode leaves a Windows line end's "\r" in the text on every platform, so it is removed
    // by hand below, before the check for an empty line.
    std::ifstream f(carpeta_programa + "/Date.dat", std::ios::binary);
    if (f) {
        std::getline(f, linea);
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        linea = vlm::cp1252_a_utf8(linea);
    }
    if (linea.empty()) return "Compilado el miércoles 1 de diciembre de 2021 21:02";
    return "Compilado el " + linea;
}

// Builds all the controls with positions in twips, converted to pixels through t. Lines that
// depend on a later result start hidden.
frmSplash::frmSplash(QWidget* dueño) : QDialog(dueño) {
    setObjectName("frmSplash");
    setWindowTitle(QStringLiteral("Velmora 2026"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const vlm::printer::Twips t(this);
    // Qt holds back the resize event of a window not yet shown, so resizeEvent does not run before
    // Frame1 and Label2 exist.
    resize(t.px(9135), t.px(6300));

    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->resize(t.px(7110), t.px(5010));
    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setGeometry(t.px(350), t.px(120), t.px(6405), t.px(2235));
    imgLogo->setPixmap(logo(imgLogo->size()));
    imgLogo->setScaledContents(true);
    lblVersion = etiqueta(Frame1, "lblVersion", "Arial", 12, true);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setGeometry(t.px(255), t.px(2460), t.px(6600), t.px(330));
    Label1 = etiqueta(Frame1, "Label1", "Arial", 8.25);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(t.px(255), t.px(2820), t.px(6600), t.px(255));
    auto* lema = etiqueta(Frame1, "lblLema", "Arial", 8.25);
    lema->setText(QStringLiteral("Software Topográfico Gratuito"));
    lema->setGeometry(t.px(255), t.px(3180), t.px(6600), t.px(255));
    auto* segunda = etiqueta(Frame1, "lblSegunda", "Arial", 8.25);
    segunda->setText(QStringLiteral("Topografía, modelos de terreno y obra civil"));
    segunda->setGeometry(t.px(255), t.px(3450), t.px(6600), t.px(255));
    labConec = etiqueta(Frame1, "labConec", "MS Sans Serif", 8.25, true);
    labConec->setText(QStringLiteral("Conectando con Velmora, espera..."));
    {
        QFont f = labConec->font();
        f.setItalic(true);
        labConec->setFont(f);
    }
    labConec->setGeometry(t.px(255), t.px(3780), t.px(6600), t.px(255));
    ProgressBar1 = new QProgressBar(Frame1);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 20);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(t.px(180), t.px(4080), t.px(6750), t.px(240));
    LabActualiza = etiqueta(Frame1, "LabActualiza", "Tahoma", 8.25, true);
    LabActualiza->setText(QStringLiteral("Actualizaciones "));
    LabActualiza->setStyleSheet("color: red");
    // Only moved, not sized: the width is fitted to the text in Muestra_Actualizacion.
    LabActualiza->move(t.px(255), t.px(4440));
    LabActualiza->hide();
    IcoActualiza = new vlm::printer::IcoN(0, Frame1);
    IcoActualiza->Prop(14, "1030", "", false);
    IcoActualiza->setGeometry(0, t.px(4380), t.px(360), t.px(360));
    IcoActualiza->hide();
    connect(IcoActualiza, &vlm::printer::IcoN::Tocado, this, [this](std::int16_t) { Actualizar(); });
    LabNoConectado = etiqueta(Frame1, "LabNoConectado", "Tahoma", 14.25);
    LabNoConectado->setText(QStringLiteral("No estás conectado."));
    LabNoConectado->setGeometry(t.px(255), t.px(4380), t.px(6600), t.px(420));
    LabNoConectado->hide();
    auto* picture1 = new QLabel(Frame1);
    picture1->setObjectName("Picture1");
    picture1->hide();
    Image1 = new QLabel(picture1);
    Image1->setObjectName("Image1");
    // Only a press on these labels closes the window through eventFilter; the other labels are not
    // watched.
    for (QLabel* l : {imgLogo, picture1, Image1}) l->installEventFilter(this);

    Label2 = etiqueta(this, "Label2", "Arial", 8.25, true);
    Label2->setStyleSheet("color: red");
    Label2->hide();

    // The bar is full at tick 20, after 1.5 seconds, and tick 21 hides it.
    Timer1.setInterval(75);
    connect(&Timer1, &QTimer::timeout, this, [this] { tick(); });
    // Lets the window itself take the keyboard focus, which keyPressEvent relies on.
    setFocusPolicy(Qt::StrongFocus);
    VLM_NOMBRA_CONTROLES("frmSplash", Frame1, imgLogo, Label1, Label2, labConec, ProgressBar1, Image1, LabActualiza,
                         IcoActualiza, LabNoConectado);
}

// Only the first call has an effect, so A_Version and A_Max must be set before it.
void frmSplash::Carga() {
    if (cargada_) return;
    cargada_ = true;
    lblVersion->setText(QString::fromStdString(" 2026 - v" + A_Version));
    try {
        Label1->setText(QString::fromStdString(Linea_Compilado(vlm::Carpeta_Programa())));
    } catch (...) {
        // Same text as the fallback in Linea_Compilado, used when finding the program folder
        // throws; keep the two equal.
        Label1->setText(QStringLiteral("Compilado el miércoles 1 de diciembre de 2021 21:02"));
    }
    // Read the flag in reverse: true keeps the window at its own size, as A_Splash_Show asks, and
    // false fills the screen.
    if (!A_Max) {
        // Maximised before the first resize, as the system's load does: the
        // size a maximised window gets from the desktop would come later.
        if (QScreen* s = screen()) setGeometry(s->availableGeometry());
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    Timer1.start();
    // Covers a check that finished before this window existed and whose signal it therefore
    // missed.
    Muestra_Actualizacion();
}

// Up to tick 20 base_ is 0 and the bar shows the count. At tick 21 base_ becomes 21, the value
// falls back to 0, and the timer stops.
void frmSplash::tick() {
    ++cuenta_;
    if (cuenta_ > 20) base_ = cuenta_;
    ProgressBar1->setValue(cuenta_ - base_);
    if (cuenta_ > 20) {
        Timer1.stop();
        ProgressBar1->hide();
    }
}

void frmSplash::A_Quita_Progr() { ProgressBar1->hide(); }

// Exact texts are looked up first, then a "10" after the two leading characters gives 6, so
// "2.10.3" is 6. Anything else, such as "2.6.4", gives 7.
int frmSplash::VersionToNameN(const std::string& v) {
    static const std::pair<const char*, int> tabla[] = {
        {"1.0.0", -6}, {"1.1.0", -5}, {"1.9.0", -4}, {"2.3.0", -3}, {"2.4.0", -2}, {"2.5.0", -1}, {"2.5.1", 0},
        {"2.5.3", 1},  {"2.6.0", 2},  {"2.6.1", 3},  {"2.6.2", 4},  {"2.6.3", 5},  {"2.10.0", 6}};
    for (const auto& [t, c] : tabla)
        if (v == t) return c;
    if (v.size() >= 4 && v.compare(2, 2, "10") == 0) return 6;
    return 7;
}

int frmSplash::VersionToNameN() const {
    const std::string v = version_sistema()();
    // An empty text has to be caught here, since the table lookup would turn it into 7 and trigger
    // the question in resizeEvent.
    return v.empty() ? 0 : VersionToNameN(v);
}

std::string frmSplash::NativeGetVersion() { return {}; }

// Returns a reference to one function shared by the whole process, so assigning to it changes what
// every splash window sees.
std::function<std::string()>& frmSplash::version_sistema() {
    static std::function<std::string()> f = &frmSplash::NativeGetVersion;
    return f;
}

void frmSplash::Compatibilidad() {
    c_pon1 p;
    p.Compativilidad();
}

// Keeps the frame centred and, in a narrow window, asks once about the compatibility mode.
void frmSplash::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Frame1->move((width() - Frame1->width()) / 2, (height() - Frame1->height()) / 2);
    const vlm::printer::Twips t(this);
    Label2->hide();
    // The window's own width (without the desktop's frame, which differs from
    // one desktop to another).
    if (!preguntado_ && t.tw(width()) <= 9165 && VersionToNameN() > 0) {
        // Once per window: a resize while the question is open would ask again.
        preguntado_ = true;
        // Shown and painted first, so the question does not appear over a missing or blank window.
        if (!isVisible()) show();
        repaint();
        const int r = vlm::platform::dialogos().MsgBox(
            "!ATENCIÓN! No has iniciado sesión correctamente pulsando en el acceso directo a Velmora con la "
            "compatibilidad con Windows XP SP3.\r\nEl programa podría bloquearse.\r\n\r\n¿Quieres contiunar?",
            vlm::platform::msg::YesNoCancel | vlm::platform::msg::Information, "Velmora 2026");
        if (r == vlm::platform::resp::No || r == vlm::platform::resp::Cancel) {
            Compatibilidad();
            // Only recorded here; A_Splash passes it on to its caller.
            A_Term = true;
        }
    }
}

void frmSplash::keyPressEvent(QKeyEvent*) { close(); }

bool frmSplash::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        close();
        // True ends the handling, so the press does not reach the label.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void frmSplash::Muestra_Actualizacion() {
    auto& c = vlm::printer::comprobacion_actualizacion();
    // A check that is still running or got no response leaves the window unchanged.
    if (!c.terminada() || !c.resultado().respondio) return;
    const auto& r = c.resultado();
    if (r.respuesta.empty()) LabNoConectado->show();
    if (!r.nueva.empty()) {
        LabActualiza->setText(QString::fromStdString("Nueva actualización disponible - Velmora v" + r.nueva));
        LabActualiza->adjustSize();
        const vlm::printer::Twips t(this);
        // Placed after adjustSize because it depends on the text's width. Qt's right() is the last
        // pixel inside, hence the + 1: a label at 17 with width 300 ends at 316, and the gap
        // starts at 317.
        IcoActualiza->move(LabActualiza->geometry().right() + 1 + t.px(200), IcoActualiza->y());
        LabActualiza->show();
        IcoActualiza->show();
    }
}

void frmSplash::Actualizar() {
    auto& c = vlm::printer::comprobacion_actualizacion();
    // A copy, so the text stays the same while the offer is open, even if the check's result
    // changes.
    const std::string v = c.resultado().respuesta;
    try {
        // Modal: the splash's own actions wait while the offer is shown.
        vlm::printer::f_Actualizar f(v, this);
        f.exec();
    } catch (...) {
    }
}

c_Splash::~c_Splash() { A_Spla_Unload(); }

// Returns the existing window or makes a new one. Qt drops the signal connection when the window
// is deleted, so a later window connects afresh.
frmSplash* c_Splash::crea() {
    if (!w_) {
        w_ = new frmSplash;
        // Closing must only hide the window, because w_ still points to it until A_Spla_Unload.
        w_->setAttribute(Qt::WA_DeleteOnClose, false);
        QObject::connect(&vlm::printer::comprobacion_actualizacion(), &vlm::printer::Comprobacion_Actualizacion::Terminada,
                         w_, &frmSplash::Muestra_Actualizacion);
    }
    return w_;
}

void c_Splash::A_Splash(bool& term, const std::string& version) {
    frmSplash* w = crea();
    w->A_Version = version;
    w->Carga();
    w->show();
    w->repaint();
    // Read after show, which delivers the first resize event and with it the question that may set
    // A_Term.
    term = w->A_Term;
    // Started last, when the window is already connected and can receive the result.
    vlm::printer::comprobacion_actualizacion().Comprueba(version);
}

// Blocks in exec until the window closes, and starts no update check. The window then stays hidden
// in w_ until it is unloaded.
void c_Splash::A_Splash_Show(const std::string& version) {
    frmSplash* w = crea();
    w->A_Version = version;
    w->A_Max = true;
    w->labConec->setText(QStringLiteral("Pulsa una tecla para continuar"));
    w->Carga();
    w->exec();
}

void c_Splash::A_Spla_Unload() {
    // A window the user closed early is only hidden: unloading it here
    // leaves nothing visible either way.
    if (w_) {
        w_->Timer1.stop();
        w_->hide();
        delete w_;
        // Clearing the pointer makes a repeated call, or the destructor after it, do nothing, and
        // lets crea build a new window.
        w_ = nullptr;
    }
}

void c_Splash::A_Quita() {
    // After an unload there is no window, and the call is ignored.
    if (w_) w_->A_Quita_Progr();
}
