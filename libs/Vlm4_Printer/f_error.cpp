#include "libs/Vlm4_Printer/f_error.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QBoxLayout>
#include <QScreen>
#include <QStyle>

#include "libs/Vlm4_Printer/m_comunes.h"
#include "libs/Vlm4_Printer/twips.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

double posicion(const char* clave) {
    const double d = m_comunes::Val(m_comunes::R_Lee_un_dato_en_Win("Velmora", "error", clave, std::int32_t(2000)));
    return (d > -1e6 && d < 1e6) ? d : 2000;
}
}  // namespace

f_Error::f_Error(QWidget* dueño) : QDialog(dueño) {
    setObjectName("f_Error");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const vlm::printer::Twips t(this);
    setFixedSize(t.px(5940), t.px(5400));
    QFont arial("Arial");
    arial.setPointSizeF(8.25);
    setFont(arial);
    QFont negrita = arial;
    negrita.setBold(true);

    // The texts come from the caller at any length: laid out one under the
    // other in a scrolling area so none covers another and a long report is
    // read whole, while the window keeps its designed size.
    auto* marco = new QVBoxLayout(this);
    marco->setContentsMargins(t.px(120), t.px(120), t.px(120), t.px(120));
    marco->setSpacing(t.px(120));

    auto* cabeza = new QHBoxLayout;
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(t.px(675), t.px(690));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(t.px(675), t.px(690)));
    Image1->setScaledContents(true);
    cabeza->addWidget(Image1, 0, Qt::AlignTop);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setFont(negrita);
    Label1->setWordWrap(true);
    cabeza->addWidget(Label1, 1);
    marco->addLayout(cabeza);

    Textos = new QScrollArea(this);
    Textos->setObjectName("Textos");
    Textos->setWidgetResizable(true);
    Textos->setFrameShape(QFrame::NoFrame);
    Textos->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* hoja = new QWidget;
    hoja->setObjectName("hoja");
    auto* columna = new QVBoxLayout(hoja);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(t.px(120));
    auto texto = [&](const char* nombre) {
        auto* l = new QLabel(hoja);
        l->setObjectName(nombre);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        columna->addWidget(l);
        return l;
    };
    Label2 = texto("Label2");
    Label5 = texto("Label5");
    Label5->setStyleSheet("color: red");
    Label5->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label3 = texto("Label3");
    Label3->setFont(negrita);
    Label4 = texto("Label4");
    columna->addStretch(1);
    Textos->setWidget(hoja);
    marco->addWidget(Textos, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    cmdCancel = new QPushButton(QStringLiteral("Enviar Informe"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setMinimumSize(t.px(1590), t.px(465));
    cmdCancel->setAutoDefault(false);
    botones->addWidget(cmdCancel);
    cmdAceptar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdAceptar->setMinimumSize(t.px(1200), t.px(465));
    cmdAceptar->setDefault(true);
    botones->addWidget(cmdAceptar);
    marco->addLayout(botones);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        Resultado = true;
        hide();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        Resultado = false;
        hide();
    });

    // Load.
    coloca();
    setWindowTitle(QStringLiteral("Informe de error de Velmora 2026 "));
    Label1->setText(QStringLiteral("Velmora 2026 ha generado un error de software."));
    VLM_NOMBRA_CONTROLES("f_Error", Image1, Label1, Label2, Label3, Label4, Label5, cmdCancel, cmdAceptar, Textos);
}

f_Error::~f_Error() { Descarga(); }

void f_Error::coloca() {
    vlm::platform::VentanaQt v(*this);
    v.SetTop(posicion("daz2"));
    v.SetLeft(posicion("left2"));
    // A place saved on a screen that is gone would hide the question.
    if (QScreen* s = screen())
        if (!s->availableGeometry().intersects(frameGeometry())) move(s->availableGeometry().topLeft());
}

void f_Error::A_Error(const std::string& Lugar, const std::string& Donde, const std::string& Version,
                      const std::string& Disculpa, const std::string& Ventajas, const std::string& Orden) {
    setWindowTitle(windowTitle() + q(Version));
    Label2->setText(q(Disculpa));
    Label3->setText(QStringLiteral("Ventajas"));
    Label4->setText(q(Ventajas));
    Resultado = false;
    Label5->setText(q(Lugar + " - " + Orden + "\r\n" + Donde));
    coloca();
    // Modal until a choice hides it or the title bar closes it.
    exec();
}

void f_Error::Descarga() {
    if (descargada_) return;
    descargada_ = true;
    Resultado = false;
    try {
        vlm::platform::VentanaQt v(*this);
        m_comunes::R_Grabar_un_dato_en_Win("Velmora", "error", "daz2", std::int32_t(v.Top()));
        m_comunes::R_Grabar_un_dato_en_Win("Velmora", "error", "left2", std::int32_t(v.Left()));
    } catch (...) {
    }
    hide();
}

void f_Error::closeEvent(QCloseEvent* e) {
    Resultado = false;
    QDialog::closeEvent(e);
}

void f_Error::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        Resultado = false;
        hide();
        return;
    }
    QDialog::keyPressEvent(e);
}

namespace vlm::printer {

bool VentanaErrorVelmora::muestra(const vlm::platform::DatosVentanaError& d) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        QGuiApplication::platformName() == QLatin1String("offscreen"))
        return false;
    f_Error w(QApplication::activeWindow());
    w.A_Error(d.lugar, d.donde, d.version, d.disculpa, d.ventajas, d.orden);
    const bool r = w.Resultado;
    w.Descarga();
    return r;
}

VentanaErrorVelmora& ventana_error_velmora() {
    static VentanaErrorVelmora v;
    return v;
}

}  // namespace vlm::printer
