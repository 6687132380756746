#include "app/roads/alineacion/panel_obra_qt.h"

#include <QFontMetrics>
#include <QFrame>
#include <algorithm>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QRect>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/commands/motor/despacho.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/obra_lineal.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/roads/alineacion/panel_obra.h"
#include "libs/Vlm4_Ico1/imagen_icono.h"
#include "libs/Vlm4_Printer/icon_boton.h"

namespace vlm::roads {

namespace {

int px(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }

template <class T>
T* hijo(QFrame* f, const char* nombre) {
    if (auto* w = f->findChild<T*>(nombre)) return w;
    auto* w = new T(f);
    w->setObjectName(nombre);
    return w;
}

void redibuja() {
    if (auto& f = vlm::servicio_vista().Dibuja_Entidades) f();
}

bool en_planta() {
    const std::int32_t a = Dibujos.a;
    return a >= 1 && a <= Dibujos.D.UBound() && Dibujos.D[static_cast<std::size_t>(a)].CLASE == "PLANTA";
}

bool en_seccion() {
    const std::int32_t a = Dibujos.a;
    return a >= 1 && a <= Dibujos.D.UBound() && Dibujos.D[static_cast<std::size_t>(a)].CLASE == "SECCION";
}

// The box-cut properties of the typical section, then its superelevation
// previewed (the preview does nothing while superelevation is off).
void propiedades_y_peralte() {
    auto& s = vlm::servicio_obra_lineal();
    if (s.Taludes_Propiedades) s.Taludes_Propiedades(false);
    redibuja();
    if (s.Peralte_Demo) s.Peralte_Demo();
}

// The first icon's picture says whether the view is contracted.
void icono_contraer(QToolButton* b) {
    const char* n = Vista_Estado.Perfil_Contraido ? "9368" : "9352";
    b->setIcon(QIcon(QString::fromStdString(vlm::ico::Fichero_Imagen(vlm::ico::Carpeta_Gif(), n, true))));
    b->setToolTip(QStringLiteral("Contraer"));
}

// A click on icon 0, 1 or 2: in a plan the volumes panel opens, turns
// compact or folds (icon 0 only opens it); elsewhere icon 0 shows or hides
// the side entity panel, the invitation runs its pick, and without one the
// first icon contracts the profile view under its data band (in a typical
// section it also opens its properties and previews its superelevation)
// and the second drops the grade line or typical section chosen.
void icono(int n, QToolButton* boton) {
    if (en_planta()) {
        if (!Pdef_Abierto()) Pdef_Abierto() = true;
        else if (n == 1) Pdef_Compacto() = !Pdef_Compacto();
        else if (n == 2) Pdef_Abierto() = false;
        redibuja();
        return;
    }
    if (n == 0) {
        if (auto& f = vlm::servicio_ventana().Lateral_Muestra_Oculta) f();
        return;
    }
    if (n == 2) {
        Seleccion_Rasante_Anula();
        return;
    }
    if (!Pdef_Modo().empty()) {
        vlm::ordenes::Orden_Ejecuta(Pdef_Modo() == "ST" ? "4212" : "4211");
        return;
    }
    const bool seccion = en_seccion();
    Vista_Estado.Perfil_Contraido = !Vista_Estado.Perfil_Contraido;
    icono_contraer(boton);
    redibuja();
    if (seccion) propiedades_y_peralte();
}

// A click on the panel's text of a typical section opens its properties.
struct Clic_Texto : QObject {
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
            en_seccion())
            propiedades_y_peralte();
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

void FraPDF_Crea(QFrame* fra) {
    if (!fra) return;
    auto* titulo = hijo<QLabel>(fra, "labTitPDF");
    auto* texto = hijo<QLabel>(fra, "labPDF");
    // The contract and close icons are icon buttons of the panel's array,
    // small and locked, each with its command's picture.
    const struct {
        std::int16_t indice;
        const char* icono;
        const char* caption;
    } botones[] = {{1, "9352", "Contraer"}, {2, "1031", "Cerrar"}};
    for (const auto& b : botones)
        if (!fra->findChild<QToolButton*>(QStringLiteral("IcoN1_%1").arg(b.indice))) {
            auto* boton = new vlm::printer::IcoN(b.indice, fra);
            boton->Prop(14, b.icono, b.caption, true);
            // The small icon shows its caption as its tip, not beside it.
            boton->setToolTip(QString::fromUtf8(b.caption));
            boton->setText({});
        }
    auto* i1 = hijo<QToolButton>(fra, "IcoN1_1");
    auto* i2 = hijo<QToolButton>(fra, "IcoN1_2");
    auto* i0 = hijo<QToolButton>(fra, "IcoN1_0");
    if (i1->property("conectado").toBool()) return;
    QObject::connect(i0, &QToolButton::clicked, [i0] { icono(0, i0); });
    QObject::connect(i1, &QToolButton::clicked, [i1] { icono(1, i1); });
    QObject::connect(i2, &QToolButton::clicked, [i2] { icono(2, i2); });
    i1->setText("+");
    icono_contraer(i1);
    // The close picture, as the properties panel's close icon shows it.
    i2->setIcon(QIcon(QString::fromStdString(vlm::ico::Fichero_Imagen(vlm::ico::Carpeta_Gif(), "1031", true))));
    i2->setToolTip(QStringLiteral("Cerrar"));
    // The side panel's own picture, as on the icon bar.
    i0->setIcon(QIcon(QString::fromStdString(vlm::ico::Fichero_Imagen(vlm::ico::Carpeta_Gif(), "1821", true))));
    i0->setToolTip(QStringLiteral("Panel lateral"));
    // The text lies on the panel's own colour.
    texto->setAutoFillBackground(false);
    titulo->setAutoFillBackground(false);
    texto->installEventFilter(new Clic_Texto(texto));
    i1->setProperty("conectado", true);
}

void FRA_Pdef(QFrame* fra) {
    if (!fra) return;
    if (auto* otro = fra->parentWidget()->findChild<QFrame*>("fraaPDF")) otro->hide();
    Pdef_Modo().clear();
    const Panel_Obra p = FRA_Pdef_Calcula();
    if (!p.visible) {
        fra->hide();
        return;
    }
    FraPDF_Crea(fra);
    auto* titulo = fra->findChild<QLabel*>("labTitPDF");
    auto* texto = fra->findChild<QLabel*>("labPDF");
    auto* i1 = fra->findChild<QToolButton*>("IcoN1_1");
    auto* i2 = fra->findChild<QToolButton*>("IcoN1_2");
    auto* i0 = fra->findChild<QToolButton*>("IcoN1_0");
    // Over a typical section the text is a button to its properties.
    texto->setCursor(en_seccion() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    titulo->setStyleSheet("font-weight: bold;");
    titulo->setText(QString::fromStdString(p.titulo));
    titulo->setVisible(!p.titulo.empty());
    texto->setText(QString::fromStdString(p.texto));
    fra->setAutoFillBackground(true);
    QPalette pal = fra->palette();
    pal.setColor(QPalette::Window, p.invita ? QColor(0, 0, 255) : QColor(255, 0, 0));
    fra->setPalette(pal);
    // The designed size, widened and heightened to what its texts need in
    // the label's own font (the platform panel's 1300 twips cut "Plataforma").
    const QString lineas = texto->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    titulo->ensurePolished();
    texto->ensurePolished();
    const QFontMetrics fm_titulo = titulo->fontMetrics(), fm_texto = texto->fontMetrics();
    int ancho_textos = p.titulo.empty() ? 0 : fm_titulo.horizontalAdvance(titulo->text());
    for (const QString& l : lineas.split('\n')) ancho_textos = std::max(ancho_textos, fm_texto.horizontalAdvance(l));
    const int alto_texto = fm_texto.boundingRect(QRect(0, 0, 1 << 16, 1 << 16), Qt::AlignLeft | Qt::AlignTop, lineas).height();
    const int w = std::max(px(p.ancho), ancho_textos + 60 + 4 + (p.iconos != 0 && !en_planta() ? 22 : 0));
    const int h = std::max(px(p.alto), alto_texto + (p.titulo.empty() ? 8 : 24));
    fra->resize(w, h);
    titulo->setFixedHeight(std::max(16, fm_titulo.height()));
    titulo->setGeometry(4, 2, w - 60, titulo->height());
    texto->setGeometry(4, p.titulo.empty() ? 4 : 20, w - 60, h - (p.titulo.empty() ? 8 : 24));
    i2->setGeometry(w - px(450), 4, 22, 22);
    i1->setGeometry((p.iconos == 1 ? w - px(450) : w - px(450) - px(360)), 4, 22, 22);
    i1->setVisible(p.iconos == 1 || p.iconos == 2);
    i2->setVisible(p.iconos == 2 || p.iconos == 3);
    // Out of a plan the side panel's switch sits left of the others; in a
    // plan it would only open what the first icon opens.
    i0->setGeometry(i1->x() - px(360), 4, 22, 22);
    i0->setVisible(!en_planta() && p.iconos != 0);
    if (i0->isVisibleTo(fra)) {
        titulo->resize(std::max(0, i0->x() - 8), titulo->height());
        texto->resize(std::max(0, i0->x() - 8), texto->height());
    }
    // At the upper right of the drawing area, the margin from its right edge.
    QWidget* padre = fra->parentWidget();
    const QWidget* area = padre ? padre->findChild<QWidget*>("fradraw", Qt::FindDirectChildrenOnly) : nullptr;
    const QRect a = area ? area->geometry() : padre ? padre->rect() : QRect(0, 0, w, h);
    fra->move(a.x() + a.width() - w - px(p.margen), a.y());
    fra->show();
    fra->raise();
}

}  // namespace vlm::roads
