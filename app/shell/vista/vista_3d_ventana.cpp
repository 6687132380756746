#include "app/shell/vista/vista_3d_ventana.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/barras/botones_qt.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/core/servicios/reinicio.h"

namespace vlm {

t_Indicadores_3D Indicadores_3D;

namespace {

QPointer<QWidget> area_3d;

// The axes' captions: labels of the drawing area, transparent, so the view
// shows through around the letters; the pointer passes through them to the
// orbit drag under them.
const struct {
    const char* nombre;
    const char* texto;
    QColor color;
} kRotulos[] = {{"LabXX", "X", QColor(255, 0, 0)}, {"LabYY", "Y", QColor(0, 255, 0)}, {"LabZZ", "Z", QColor(0, 0, 255)}};

QLabel* rotulo(QWidget& area, int k) {
    const auto& r = kRotulos[k];
    if (auto* l = area.findChild<QLabel*>(QLatin1String(r.nombre), Qt::FindDirectChildrenOnly)) return l;
    auto* l = new QLabel(QString::fromLatin1(r.texto), &area);
    l->setObjectName(QLatin1String(r.nombre));
    QFont f("MS Sans Serif");
    f.setPointSizeF(13.5);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, r.color);
    l->setPalette(p);
    l->setAutoFillBackground(false);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setContentsMargins(0, 0, 0, 0);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->adjustSize();
    l->hide();
    return l;
}

// Each caption stands with its top-left corner on its axis's second end,
// shown with the axes.
void rotulos_coloca() {
    if (!area_3d) return;
    const auto& e = Indicadores_3D.Ejes;
    const double* fines[] = {e.X, e.Y, e.Z};
    for (int k = 0; k < 3; ++k) {
        QLabel* l = rotulo(*area_3d, k);
        l->move(static_cast<int>(fines[k][0]), static_cast<int>(fines[k][1]));
        l->setVisible(e.Visible);
    }
}

void repinta() {
    rotulos_coloca();
    if (area_3d) area_3d->update();
}

}  // namespace

void Instala_Indicadores_3D(QWidget* area) {
    area_3d = area;
    rotulos_coloca();
    auto& i = servicio_vista().Ventana_3D;
    i.Ejes = [](const t_Ejes_3D& e) {
        Indicadores_3D.Ejes = e;
        repinta();
    };
    i.Anillo = [](const t_Anillo_3D& a) {
        Indicadores_3D.Anillo = a;
        repinta();
    };
    i.Lupa_Visible = [](bool v) {
        Indicadores_3D.Lupa_Visible = v;
        repinta();
    };
}

void Instala_Botones_Engancha(std::function<void(const std::string&, bool)> engancha) {
    servicio_vista().Escalas.Boton_Engancha = engancha;
    servicio_vista().Ventana_3D.Boton_Engancha = std::move(engancha);
}

void Botones_Engancha(barras::Botones_IcoN& barra, const std::string& codigo, bool si) {
    // Element 0 is the hidden template of the bar.
    for (int i = 1; i <= barra.Ultimo(); ++i)
        if (IcoN* b = barra.boton(i); b && b->Infomacion.toStdString() == codigo) b->Fija(si ? 1 : 0);
}

void Botones_3D_Rotula(barras::Botones_IcoN& barra, bool activa) {
    const std::string a = activa ? "8861" : "8803";
    for (int i = 1; i <= barra.Ultimo(); ++i) {
        IcoN* b = barra.boton(i);
        if (!b || (b->Infomacion != "8803" && b->Infomacion != "8861")) continue;
        barra.Prop(i, 15, a, activa ? "Cerrar 3D" : "Abrir 3D", false, Icono_Fichero(a, true));
    }
}

void Pinta_Indicadores_3D(QPainter& p) {
    const auto& s = Indicadores_3D;
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const QColor verde(0, 255, 0), azul(0, 0, 255);
    if (s.Ejes.Visible) {
        const auto& e = s.Ejes;
        const QPointF o(e.O[0], e.O[1]);
        p.setPen(QPen(verde, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(o, QPointF(e.X[0], e.X[1]));
        p.drawLine(o, QPointF(e.Y[0], e.Y[1]));
        p.setPen(QPen(azul, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(o, QPointF(e.Z[0], e.Z[1]));
    }
    if (s.Anillo.Visible) {
        const auto& a = s.Anillo;
        p.setPen(QPen(verde, 1));
        p.drawEllipse(QRectF(a.Left, a.Top, a.Lado, a.Lado));
        for (const auto& asa : a.Asas) p.drawEllipse(QRectF(asa[0] - 5, asa[1] - 5, 10, 10));
    }
    if (s.Lupa_Visible) {
        // The merge pen: the marker adds its green to what lies under it.
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.setBrush(verde);
        p.drawEllipse(QRectF(s.Ejes.Centro[0], s.Ejes.Centro[1], 17, 16));
    }
    p.restore();
}

void Indicadores_3D_Reinicia() {
    Indicadores_3D = t_Indicadores_3D{};
    rotulos_coloca();
}

namespace {
// The axes, ring and centre marker go with the rest of the view's state, so
// a project started afresh shows none left from the one before.
const bool reinicio_registrado = Reinicio_Registra(&Indicadores_3D_Reinicia);
}  // namespace

}  // namespace vlm
