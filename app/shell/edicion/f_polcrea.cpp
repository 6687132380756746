/*
 * Lets the user build a polyline by buttons or by typed orders, through one tool window kept in
 * g_barra. Barra_Polilinea_Instala has to run first: it sets the hooks by which the construction
 * shows, hides and queries the window, which is created at the first show and afterwards only
 * hidden. A keystroke passes eventFilter, then textChanged refreshes the read-out, and Enter hands
 * the line to ordenes::Polcrea_Linea; an accepted line goes into Historial and ListOr.
 */
#include "app/shell/edicion/f_polcrea.h"

#include <QAction>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/commands/motor/motor_ventana.h"
#include "app/commands/construccion/polilinea_construccion.h"
#include "common/registro.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm {

namespace {
// Both are QPointers, so they turn null when Qt destroys the widget, for instance along with its
// owner; the next show then builds a new window instead of using a dead one.
QPointer<f_polcrea> g_barra;
QPointer<QWidget> g_area;

struct Boton_Def {
    // Serves both as the action's object name and as the key given to BPol_Tool, so Boton() and
    // the "AnulaPuntos" test in CargaBarra depend on its exact spelling.
    const char* clave;
    const char* texto;
    bool fijo;  // stays pressed when clicked
};
const Boton_Def kBotones[] = {
    {"Deshacer", "Deshacer", false},          {"CierraPol", "Cerrar", false},
    {"VerAngDist", "Ver datos", false},       {"AbsXY", "XY absolutas", false},
    {"RelXY", "XY relativas", false},         {"AngDist", "Acimut y distancia", false},
    {"secuencia", "Secuencial", false},       {"AnulaPuntos", "Código /", true},
    {"terminar", "Terminar", false},          {"Eliminar", "Eliminar", false},
    {"terminaPol", "Cancelar", false},
};
}  // namespace

f_polcrea::f_polcrea(QWidget* dueño) : QWidget(dueño, Qt::Tool) {
    setObjectName("f_polcrea");
    setWindowTitle(QString::fromUtf8("Crear Polilínea:"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    ToolbarPol = new QToolBar(this);
    ToolbarPol->setObjectName("ToolbarPol");
    for (const auto& b : kBotones) {
        QAction* a = ToolbarPol->addAction(QString::fromUtf8(b.texto));
        a->setObjectName(b.clave);
        a->setCheckable(b.fijo);
        const QString clave = b.clave;
        connect(a, &QAction::triggered, this, [this, clave] { tecla(clave); });
    }
    // The typing aids: the last order again, a relative or a polar mark.
    auto ayuda = [this](const char* clave, const char* texto, auto haz) {
        QAction* a = ToolbarPol->addAction(QString::fromUtf8(texto));
        a->setObjectName(clave);
        // Linea does not exist yet at this point; the lambdas reach it through this when clicked,
        // which is why the toolbar can be built first. The focus goes back to the box so that
        // typing can go on.
        connect(a, &QAction::triggered, this, [this, haz] {
            haz();
            Linea->setFocus();
        });
    };
    ayuda("RepiteOrden", "Repite Orden", [this] { repite(); });
    ayuda("InsertaArroba", "Inserta @", [this] { Linea->setText("@"); });
    // Appends, where the "@" aid replaces the whole text: with "20" in the box this gives "20<",
    // the other "@".
    ayuda("InsertaAngulo", "inserta <", [this] { Linea->setText(Linea->text() + "<"); });
    l->addWidget(ToolbarPol);
    ListOr = new QListWidget(this);
    ListOr->setObjectName("ListOr");
    for (const char* e : Polcrea_Ejemplos) ListOr->addItem(QString::fromUtf8(e));
    ListOr->setMaximumHeight(90);
    l->addWidget(ListOr);
    Linea = new QLineEdit(this);
    Linea->setObjectName("Linea");
    Linea->installEventFilter(this);
    LabelR = new QLabel(this);
    LabelR->setObjectName("LabelR");
    LabelR->setStyleSheet("background-color: rgb(0,255,255);");
    // The read-out follows every keystroke; an empty or unreadable box keeps the last one.
    connect(Linea, &QLineEdit::textChanged, this, [this](const QString& t) {
        const std::string r = Polcrea_Lectura(t.toStdString());
        if (!r.empty()) LabelR->setText(QString::fromStdString(r));
    });
    connect(Linea, &QLineEdit::returnPressed, this, [this] {
        const std::string t = Linea->text().toStdString();
        if (t.empty()) return;
        // The line is kept after a refusal, so the user can mend it.
        if (!ordenes::Polcrea_Linea(t)) return;
        // Añade puts the prefix on by itself, so it gets the bare text; the list line needs it
        // added here.
        Historial.Añade(t);
        ListOr->addItem(QString::fromStdString(Historial_Polcrea::Prefijo + t));
        Linea->clear();
    });
    l->addWidget(Linea);
    l->addWidget(LabelR);
    VLM_NOMBRA_CONTROLES("f_polcrea", LabelR, ListOr);
}

void f_polcrea::repite() { Linea->setText(QString::fromStdString(Historial.Ultima())); }

// The order box takes only what an order is written with; V brings back the last order.
bool f_polcrea::eventFilter(QObject* o, QEvent* e) {
    if (o == Linea && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tests the key and not its text, so the case of the letter does not matter; returning
        // true keeps the letter out of the box.
        if (k->key() == Qt::Key_V) {
            repite();
            return true;
        }
        // Only single printable ASCII characters are judged: "a" is swallowed and "7" goes on,
        // while Backspace, Enter and the arrows fall outside the range and reach the box.
        const QString t = k->text();
        if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 127 &&
            !Polcrea_Caracter_Valido(static_cast<char>(t[0].unicode())))
            return true;
    }
    return QWidget::eventFilter(o, e);
}

QToolButton* f_polcrea::Boton(const std::string& clave) const {
    for (QAction* a : ToolbarPol->actions())
        if (a->objectName().toStdString() == clave) return qobject_cast<QToolButton*>(ToolbarPol->widgetForAction(a));
    return nullptr;
}

void f_polcrea::tecla(const QString& clave) { BPol_Tool(clave.toStdString()); }

void f_polcrea::CargaBarra(QWidget* dueño) {
    // setParent with flags hides the window and replaces its flags, so Qt::Tool is given again and
    // the show() below is needed.
    if (dueño && parentWidget() != dueño) setParent(dueño, Qt::Tool);
    // The latched button shows the construction's state.
    for (QAction* a : ToolbarPol->actions())
        if (a->objectName() == "AnulaPuntos") a->setChecked(ordenes::barra_polilinea().Anula_Puntos);
    // Where it was when last closed; never over the menu and icon bars:
    // a place above or beside the drawing area moves into its top-left
    // corner.
    if (!colocada_) {
        // Restoring the place is optional: after an exception the window stays where it is, and
        // colocada_ is set all the same, so each window tries only once.
        try {
            platform::VentanaQt v(*this);
            R_Lee_Pos_Form(v, "Barras", "Policrea");
        } catch (...) {
        }
        colocada_ = true;
    }
    if (g_area) {
        // Put in screen coordinates, as pos() of a top-level window is. With the area's corner at
        // (100, 150), a window at (90, 200) moves to (108, 158).
        const QRect area(g_area->mapToGlobal(QPoint(0, 0)), g_area->size());
        if (!area.contains(pos())) move(area.topLeft() + QPoint(8, 8));  // pos and move: the frame's corner
    }
    show();
    raise();
}

void f_polcrea::descargaBarra() {
    // A window already hidden does not write its place again, and a failure to write does not stop
    // the hide.
    if (isVisible()) {
        try {
            platform::VentanaQt v(*this);
            R_Graba_Pos_Form(v, "Barras", "Policrea");
        } catch (...) {
        }
    }
    hide();
}

void Barra_Polilinea_Instala(QWidget* area) {
    g_area = area;
    auto& f = ordenes::fachada();
    f.Barra_Polcrea = [](bool muestra) {
        if (muestra) {
            QWidget* dueño = g_area ? g_area->window() : nullptr;
            if (!g_barra) g_barra = new f_polcrea(dueño);
            g_barra->CargaBarra(dueño);
        } else if (g_barra) {
            g_barra->descargaBarra();
        }
    };
    f.Barra_Polcrea_Visible = [] { return g_barra && g_barra->isVisible(); };
}

f_polcrea* Barra_Polilinea_Actual() { return g_barra; }

}  // namespace vlm
