#include "app/shell/cercania/informacion_qt.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QPointer>
#include <QTimer>
#include <array>

#include "app/commands/motor/estado_interaccion.h"
#include "app/commands/motor/motor_ventana.h"
#include "app/core/servicios/vista.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/shell/cercania/informacion.h"
#include "app/shell/vista/marcas_vista.h"
#include "app/shell/vista/vista_zoom.h"

namespace vlm::informacion {
namespace {

// The outlines of the triangle under the pointer (light green) and of the
// one below it (red), over the drawing, never in the way of the mouse.
class Contornos : public QWidget {
public:
    explicit Contornos(QWidget* padre) : QWidget(padre) {
        setObjectName("lineTri");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }
    std::int32_t arriba = -1, debajo = -1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        dibuja(p, arriba, QColor(128, 255, 128));
        dibuja(p, debajo, QColor(255, 0, 0));
    }

private:
    static void dibuja(QPainter& p, std::int32_t t, const QColor& c) {
        const auto& d = Dibujo_Actual;
        if (t < 0 || t > d.Tr.NoTri || t > d.Tr.V1.UBound() || t > d.Tr.V2.UBound() || t > d.Tr.V3.UBound()) return;
        QPolygon q;
        for (std::int32_t v : {d.Tr.V1[static_cast<std::size_t>(t)], d.Tr.V2[static_cast<std::size_t>(t)],
                               d.Tr.V3[static_cast<std::size_t>(t)]}) {
            if (v < 1 || v > d.Pt.nPtos || v > d.Pt.X.UBound() || v > d.Pt.Y.UBound()) return;
            q << QPoint(vlm::Pantalla_X(d.Pt.X[static_cast<std::size_t>(v)]),
                        vlm::Pantalla_Y(d.Pt.Y[static_cast<std::size_t>(v)]));
        }
        p.setPen(QPen(c, 3));
        p.drawPolygon(q);
    }
};

// Ends the tip when its frame is hidden by anyone.
class Fin_Al_Ocultar : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// Twips of the frame's layout to pixels.
int px(double twips) { return static_cast<int>(twips / 15.0); }

struct Marco {
    QPointer<QWidget> draw;
    QPointer<QFrame> fra;
    std::array<QLabel*, 9> lab{};
    QFrame* aha = nullptr;
    QFrame* lin = nullptr;
    QPointer<QTimer> reloj;
    QPointer<Contornos> lineas;
};
Marco g;

QString q(const std::string& s) { return QString::fromStdString(s); }

void muestra_registro() {
    if (!g.fra) return;
    const Tip& t = tip();
    for (int i = 0; i <= 8; ++i) {
        const auto& l = t.LabI[static_cast<std::size_t>(i)];
        QLabel* L = g.lab[static_cast<std::size_t>(i)];
        L->setText(q(l.Text));
        L->adjustSize();
        L->move(px(l.Left), px(l.Rur));
        L->setVisible(i == 0 || l.Visible);
    }
    g.aha->move(px(975), px(t.ahaCap_Rur));
    const int c = t.ahaCap_Color;  // &HBBGGRR
    g.aha->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3); border: 1px solid black;")
                             .arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
    g.aha->setVisible(t.ahaCap_Visible);
    g.lin->setGeometry(0, px(t.LinInf_Y), px(5000), 1);
    g.lin->setVisible(t.LinInf_Visible);
    g.fra->setGeometry(static_cast<int>(t.Left), static_cast<int>(t.Rur), static_cast<int>(t.Width),
                       static_cast<int>(t.Height));
}

// The outlines follow the pass: only with the triangles drawn as lines.
void contornos() {
    if (!g.lineas) return;
    const auto& d = Dibujo_Actual;
    const Tip& t = tip();
    const bool lineas = d.Tri.ContornoCol == 1 && d.Tri.DibujarTrianulos == 1;
    g.lineas->arriba = lineas ? t.Tri_Tocado : -1;
    g.lineas->debajo = lineas ? t.Tri_Debajo : -1;
    if (g.lineas->arriba < 0 && g.lineas->debajo < 0) {
        g.lineas->hide();
        return;
    }
    if (g.draw) g.lineas->setGeometry(g.draw->rect());
    g.lineas->show();
    g.lineas->raise();
    if (g.fra) g.fra->raise();
    g.lineas->update();
}

void oculta() {
    tip().Visible = false;
    if (g.fra) g.fra->hide();
    if (g.reloj) g.reloj->stop();
}

bool Fin_Al_Ocultar::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Hide && o == g.fra) {
        tip().Visible = false;
        if (g.reloj) g.reloj->stop();
    }
    return false;
}

}  // namespace

QFrame* Marco_Informacion() { return g.fra; }
QTimer* Reloj_Informacion() { return g.reloj; }
QWidget* Contornos_Triangulos() { return g.lineas; }

void Instala_Informacion(QWidget* draw, QFrame* marco) {
    if (!draw) return;
    Tip_Reinicia();
    Linea_Activa(0);  // the switches read now, not on the first pointer move
    g = Marco{};
    g.draw = draw;
    g.lineas = new Contornos(draw);
    // The window's own frame when it has one: every path of the window that
    // hides the tip (pointer over the panels, focus lost, a typed entry)
    // hides this one, not a second frame nobody sees.
    g.fra = marco ? marco : new QFrame(draw);
    g.fra->setParent(draw);
    g.fra->setObjectName("FraInf");
    g.fra->setFrameShape(QFrame::NoFrame);
    g.fra->setAutoFillBackground(true);
    g.fra->setStyleSheet("QFrame#FraInf { background: white; }");
    g.fra->hide();
    QFont titulo("Courier New");
    titulo.setPointSizeF(9.75);
    titulo.setBold(true);
    QFont lineas("Courier New");
    lineas.setPointSizeF(8.25);
    for (int i = 0; i <= 8; ++i) {
        auto* L = new QLabel(g.fra);
        L->setObjectName(QStringLiteral("LabI%1").arg(i));
        L->setFont(i == 0 ? titulo : lineas);
        g.lab[static_cast<std::size_t>(i)] = L;
    }
    g.aha = new QFrame(g.fra);
    g.aha->setObjectName("ahaCap");
    g.aha->resize(16, 10);
    g.lin = new QFrame(g.fra);
    g.lin->setObjectName("LinInf");
    g.lin->setFrameShape(QFrame::HLine);
    g.reloj = new QTimer(g.fra);
    g.reloj->setInterval(400);
    // Whoever hides the frame ends the tip, or the running timer would show
    // it again where the pointer no longer is.
    g.fra->installEventFilter(new Fin_Al_Ocultar(g.fra));
    // The tip shows once the pointer has rested on an entity; the timer goes on.
    QObject::connect(g.reloj, &QTimer::timeout, g.fra, [] {
        if (tip().Prop_Encontrada && g.fra && g.fra->isHidden()) {
            tip().Visible = true;
            g.fra->show();
            g.fra->raise();
        }
    });
    Medida_Pon([](int i, const std::string& s) {
        if (!g.fra) return 0.0;
        return 15.0 * QFontMetrics(g.lab[static_cast<std::size_t>(i)]->font()).horizontalAdvance(q(s));
    });

    auto& f = vlm::ordenes::fachada();
    f.Propiedades_Rapidas = [](double X, double Y, std::int32_t punto) {
        if (!g.draw) return;
        // The contour highlighted by the last pass goes (its exclusive-or
        // drawn again), unless a redraw already wiped it.
        auto* caja = vlm::servicio_vista().draw;
        const std::int32_t antes = tip().Curva_Señalada;
        if (antes > 0 && caja && Curva_Resaltada == antes) {
            Dibuja_1_Curva(*caja, antes);
            Curva_Resaltada = 0;
        }
        if (antes > 0) tip().Curva_Señalada = antes;  // the pass reads it to skip the other kinds
        Propiedades_Rapidas(X, Y, punto, g.draw->width(), g.draw->height());
        if (const std::int32_t n = tip().Curva_Señalada; n > 0 && caja) Dibuja_1_Curva(*caja, n);
        contornos();
        const Tip& t = tip();
        if (!vlm::ordenes::interaccion().Dos_Puntos.ON) {
            if (t.Prop_Encontrada) {
                muestra_registro();
                if (g.reloj) g.reloj->start();
            } else if (g.fra) {
                g.fra->hide();
            }
        }
        if (auto& e = vlm::ordenes::fachada().Etiqueta) e(0, t.Coordenadas);
    };
    f.Punto_Informa = [](std::int32_t p, std::int32_t n) {
        Punto_Informa(p, n);
        muestra_registro();
    };
    f.Informa_Poli = [](std::int32_t n) {
        Informa_Poli(n);
        muestra_registro();
    };
    f.Informacion_Oculta = [] { oculta(); };
    f.Paneles_Oculta = [] {
        oculta();
        if (g.draw)
            if (auto* ayuda = g.draw->window()->findChild<QWidget*>("Fratool")) ayuda->hide();
    };
    vlm::servicios_vista_dibujo().Informacion_Oculta = [] { oculta(); };
}

}  // namespace vlm::informacion
