#include "libs/Vlm4_Util/f_triangulos.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "common/numero_escrito.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"

namespace {

const QColor kDado(255, 192, 192), kCalcular(0, 0, 255), kResuelto(192, 255, 255);

// The diagram: base c, left side a, right side b; given in red, computed in
// blue. The letters of the six elements and the legend's two words are
// labels over it (Label3), coloured as their lines.
class Diagrama : public QWidget {
public:
    Diagrama(const int& caso, std::array<QLabel*, 8>& letras, QWidget* p) : QWidget(p), caso_(caso), letras_(letras) {
        setMinimumSize(180, 140);
        const char* textos[8] = {"a", "b", "c", "A", "B", "C", "conocido", "a calcular"};
        for (int i = 0; i < 8; ++i) {
            letras_[i] = new QLabel(QString::fromUtf8(textos[i]), this);
            letras_[i]->adjustSize();
        }
        // The legend's second line follows its first word, and both words fit.
        x_leyenda2_ = 34 + letras_[6]->width() + 12;
        setMinimumSize(std::max(180, x_leyenda2_ + 24 + letras_[7]->width() + 6), 140);
        colorea();
    }

    // Each letter in the colour of its element for the case; the legend's
    // words keep theirs.
    void colorea() {
        for (int i = 0; i < 8; ++i) {
            const QColor c = i < 6 ? color(i) : (i == 6 ? kRojo : kAzul);
            QPalette pal = letras_[i]->palette();
            pal.setColor(QPalette::WindowText, c);
            letras_[i]->setPalette(pal);
        }
        update();
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        const Vertices v = vertices();
        auto pon = [&](int i, QPointF p) {
            letras_[i]->move(static_cast<int>(p.x()), static_cast<int>(p.y()) - letras_[i]->height() / 2);
        };
        pon(0, (v.B + v.C) / 2 + QPointF(-14, 0));
        pon(1, (v.A + v.C) / 2 + QPointF(6, 0));
        pon(2, (v.B + v.A) / 2 + QPointF(0, -10));  // inside, clear of the legend
        pon(3, v.A + QPointF(-14, -12));
        pon(4, v.B + QPointF(6, -12));
        pon(5, v.C + QPointF(8, 0));
        pon(6, QPointF(34, height() - 12));
        pon(7, QPointF(x_leyenda2_ + 24, height() - 12));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const Vertices v = vertices();
        auto lado = [&](QPointF u, QPointF w, int e) {
            p.setPen(QPen(color(e), 2));
            p.drawLine(u, w);
        };
        lado(v.B, v.C, 0);
        lado(v.A, v.C, 1);
        lado(v.B, v.A, 2);
        auto angulo = [&](QPointF w, int e) {
            p.setPen(QPen(color(e), 2));
            p.drawEllipse(w, 4, 4);
        };
        angulo(v.A, 3);
        angulo(v.B, 4);
        angulo(v.C, 5);
        p.setPen(QPen(kRojo, 2));
        p.drawLine(10, height() - 12, 30, height() - 12);
        p.setPen(QPen(kAzul, 2));
        p.drawLine(x_leyenda2_, height() - 12, x_leyenda2_ + 20, height() - 12);
    }

private:
    static inline const QColor kRojo{255, 0, 0}, kAzul{0, 0, 255};
    struct Vertices {
        QPointF A, B, C;
    };
    Vertices vertices() const {
        return {QPointF(width() - 20.0, height() - 30.0), QPointF(20, height() - 30.0), QPointF(width() * 0.4, 15)};
    }
    QColor color(int e) const { return vlm::util::Dato_Conocido(caso_, e) ? kRojo : kAzul; }
    const int& caso_;
    std::array<QLabel*, 8>& letras_;
    int x_leyenda2_ = 100;
};

void fondo(QLineEdit* e, const QColor& c) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, c);
    e->setPalette(p);
}
void texto(QLineEdit* e, const QColor& c) {
    QPalette p = e->palette();
    p.setColor(QPalette::Text, c);
    e->setPalette(p);
}

// A box holding something that is no number: it stays as it stands, for
// "Calcular" to name, whatever else the window rewrites.
bool sin_numero(const QLineEdit* e) {
    const std::string t = e->text().toStdString();
    return !vlm::Trim(t).empty() && !vlm::Numero_Escrito(t);
}

// Writes a value in its box, which widens to show it whole: a box narrower
// than its text scrolls to the end and shows the value's tail as if it were
// the number.
void escribe(QLineEdit* e, const QString& t) {
    e->setText(t);
    QStyleOptionFrame o;
    o.initFrom(e);
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    const QMargins m = e->textMargins();
    // Qt keeps 2 px each side of the text, and one for the cursor.
    const int dentro = e->fontMetrics().horizontalAdvance(t) + m.left() + m.right() + 4 + 1;
    const int ancho = e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(dentro, e->height()), e).width();
    e->setMinimumWidth(std::max(e->minimumSizeHint().width(), ancho));
    e->setCursorPosition(0);
}

}  // namespace

f_Triangulos::f_Triangulos(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Resolución de Triángulos"));
    auto* raiz = new QHBoxLayout(this);
    auto* izq = new QVBoxLayout;
    auto* Frame1 = new QGroupBox(QString::fromUtf8("Elige-el-tipo-de-datos"), this);
    Frame1->setObjectName("Frame1");
    auto* l1 = new QVBoxLayout(Frame1);
    for (int i = 0; i < 5; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(vlm::util::Casos_Triangulo[i]), Frame1);
        l1->addWidget(Option1[i]);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { elige(i); });
    }
    Option1[0]->setChecked(true);
    izq->addWidget(Frame1);
    auto* Frame4 = new QGroupBox("DATOS", this);
    Frame4->setObjectName("Frame4");
    auto* l4 = new QHBoxLayout(Frame4);
    auto* Frame2 = new QGroupBox("Lados", Frame4);
    Frame2->setObjectName("Frame2");
    fraAngulos = new QGroupBox(QString::fromUtf8("Ángulos"), Frame4);
    const char* rotulos[6] = {"a =", "b =", "c =", "A =", "B =", "C ="};
    const char* iniciales[6] = {"3", "4", "5", "0", "0", "0"};
    auto* g2 = new QGridLayout(Frame2);
    auto* g3 = new QGridLayout(fraAngulos);
    for (int i = 0; i < 6; ++i) {
        auto* g = i < 3 ? g2 : g3;
        auto* marco = i < 3 ? static_cast<QWidget*>(Frame2) : fraAngulos;
        Label2[i] = new QLabel(rotulos[i], marco);
        g->addWidget(Label2[i], i % 3, 0);
        Text1[i] = new QLineEdit(iniciales[i], marco);
        Text1[i]->setObjectName(QString("Text1_%1").arg(i));
        Text1[i]->installEventFilter(this);
        connect(Text1[i], &QLineEdit::editingFinished, this, [this, i] {
            if (sin_numero(Text1[i])) return;
            lee(i);
            Formatea();
        });
        g->addWidget(Text1[i], i % 3, 1);
    }
    auto combo = [](QWidget* marco, const char* t) {
        auto* c = new QComboBox(marco);
        c->setEditable(true);
        for (int i = 0; i <= 12; ++i) c->addItem(QString::number(i));
        c->setCurrentText(t);
        return c;
    };
    CB_lados = combo(Frame2, "3");
    CB_angulos = combo(fraAngulos, "4");
    Label1[0] = new QLabel(QString::fromUtf8("Nº de decimales"), Frame2);
    Label1[1] = new QLabel(QString::fromUtf8("Nº de decimales"), fraAngulos);
    g2->addWidget(Label1[0], 3, 0);
    g2->addWidget(CB_lados, 3, 1);
    g3->addWidget(Label1[1], 3, 0);
    g3->addWidget(CB_angulos, 3, 1);
    l4->addWidget(Frame2);
    l4->addWidget(fraAngulos);
    izq->addWidget(Frame4);
    raiz->addLayout(izq);
    auto* der = new QVBoxLayout;
    Picture1 = new Diagrama(caso_, Label3, this);
    der->addWidget(Picture1);
    Frame5 = new QFrame(this);
    auto* l5 = new QVBoxLayout(Frame5);
    bt_calcular = new QPushButton("Calcular", Frame5);
    bt_calcular->setObjectName("bt_calcular");
    auto* BT_cancelar = new QPushButton("Cancelar", Frame5);
    BT_cancelar->setObjectName("BT_cancelar");
    l5->addWidget(bt_calcular);
    l5->addWidget(BT_cancelar);
    der->addWidget(Frame5);
    raiz->addLayout(der);
    connect(bt_calcular, &QPushButton::clicked, this, [this] { calcula(); });
    connect(BT_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(CB_lados, &QComboBox::currentTextChanged, this, [this] { decimales(CB_lados, dec_lados_); });
    connect(CB_angulos, &QComboBox::currentTextChanged, this, [this] { decimales(CB_angulos, dec_angulos_); });
    // A choice from the list hands the focus to "Calcular"; typing keeps it,
    // so "12" can be typed whole.
    for (QComboBox* c : {CB_lados, CB_angulos})
        connect(c, &QComboBox::activated, this, [this] { bt_calcular->setFocus(); });
    // Opening: case 0, the fields read, coloured, written and solved.
    valores();
    desactiva();
    Formatea();
    calcula();
    VLM_NOMBRA_CONTROLES("f_Triangulos", Option1, Label2, Text1, Label1, CB_lados, CB_angulos, fraAngulos, Picture1, Label3,
                         Frame5);
}

void f_Triangulos::valores() {
    for (int i = 0; i < 6; ++i) lee(i);
}

void f_Triangulos::lee(int i) {
    double* v[6] = {&t_.a, &t_.b, &t_.c, &t_.A, &t_.B, &t_.C};
    // An empty box is an unknown; so is one that is no number read whole
    // (never its leading digits), which a given value never is here.
    *v[i] = vlm::Numero_Escrito(Text1[i]->text().toStdString()).value_or(0);
}

void f_Triangulos::Formatea() {
    const double v[6] = {t_.a, t_.b, t_.c, t_.A, t_.B, t_.C};
    for (int i = 0; i < 6; ++i)
        if (!sin_numero(Text1[i]))
            escribe(Text1[i], QString::fromStdString(S_FM0(v[i], i < 3 ? dec_lados_ : dec_angulos_)));
}

void f_Triangulos::desactiva() {
    for (int i = 0; i < 6; ++i) {
        if (vlm::util::Dato_Conocido(caso_, i)) {
            fondo(Text1[i], kDado);
            texto(Text1[i], Qt::black);
        } else if (i == 1 || i == 2) {
            texto(Text1[i], kCalcular);
        } else {
            // Light text on the dark blue of a value to compute.
            fondo(Text1[i], kCalcular);
            texto(Text1[i], Qt::white);
        }
    }
    if (Picture1) static_cast<Diagrama*>(Picture1)->colorea();
}

void f_Triangulos::Ilumina() {
    for (int i = 0; i < 6; ++i)
        if (vlm::util::Dato_Conocido(caso_, i)) fondo(Text1[i], kResuelto);
}

void f_Triangulos::elige(int caso) {
    caso_ = caso;
    desactiva();
    calcula();
}

void f_Triangulos::calcula() {
    // Each given value is read whole: one that is no number (or left empty)
    // is named, keeps the focus and nothing is solved.
    for (int i = 0; i < 6; ++i) {
        if (!vlm::util::Dato_Conocido(caso_, i)) continue;
        const std::string t = Text1[i]->text().toStdString();
        if (vlm::Numero_Escrito(t)) continue;
        vlm::platform::dialogos().MsgBox(vlm::Aviso_No_Numero(t, vlm::Trim(Label2[i]->text().toStdString())),
                                         vlm::platform::msg::Exclamation, windowTitle().toStdString());
        Text1[i]->setFocus();
        Text1[i]->selectAll();
        return;
    }
    valores();
    std::string error;
    switch (vlm::util::Resuelve_Triangulo(caso_, t_, error)) {
        case vlm::util::Resolucion::Sin_Solucion:
            vlm::platform::dialogos().MsgBox(vlm::util::Sin_Solucion_Texto, vlm::platform::msg::Critical, "Velmora");
            return;
        case vlm::util::Resolucion::Error:
            desactiva();
            vlm::platform::dialogos().MsgBox("hay algún tipo de error (" + error, 0, "Velmora");
            return;
        case vlm::util::Resolucion::Hecha: break;
    }
    fraAngulos->setTitle(QString::fromStdString("Angulos:" + S_FM0(t_.A + t_.B + t_.C, dec_angulos_)));
    Ilumina();
    Formatea();
}

void f_Triangulos::decimales(QComboBox* caja, int& dec) {
    // Only a number read whole changes the decimals: "3abc" is no 3, and a
    // box emptied to type another is no 0.
    const auto leido = vlm::Numero_Escrito(caja->currentText().toStdString());
    if (!leido) return;
    const double v = *leido;
    if (v < 0 || v > 12) {
        const QSignalBlocker b(caja);
        caja->setCurrentText(QString::number(dec));
        return;
    }
    dec = static_cast<int>(std::lround(v));
    // What is being typed (the wheel changes the decimals without leaving
    // the box) is read first, so the rewrite keeps it; the values written
    // by the window keep their full figures.
    for (int i = 0; i < 6; ++i)
        if (Text1[i]->isModified()) lee(i);
    Formatea();
}

bool f_Triangulos::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* campo = qobject_cast<QLineEdit*>(o);
    if (!campo) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const QString t = k->text();
    if (k->key() == Qt::Key_Backspace || t.isEmpty()) return QDialog::eventFilter(o, e);
    if (t == "." && campo->text().contains('.')) {
        vlm::platform::dialogos().MsgBox("!solo un punto decimal!", 0, "Velmora");
        return true;
    }
    if (t == "-") {
        vlm::platform::dialogos().MsgBox("!no se admiten valores negativos!", 0, "Velmora");
        return true;
    }
    if (!QString("01234567890.").contains(t)) return true;
    return QDialog::eventFilter(o, e);
}
