/*
 * Turns table cells into numbers and back, and runs two modal dialogs built on those conversions.
 * Each dialog fills its table from the caller's vectors, and its OK button leads to an Aceptar
 * that commits the open cell editor, parses every editable text and calls accept() only when all
 * of them are numbers. Results wait in the dialog's public members, and c_Ejes1 copies them into
 * the caller's vectors after exec() reports acceptance. A cancelled dialog therefore leaves the
 * caller's data as it was.
 */
#include "app/commands/acuerdos/c_ejes1.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <charconv>
#include <system_error>

#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::ejes {

std::optional<double> Numero_Tecleado(const std::string& texto) {
    std::string t = vlm::Trim(texto);
    for (char& c : t)
        if (c == ',') c = '.';
    // std::from_chars takes a minus sign but no leading plus, so "+5" has to become "5" first. A
    // lone "+" ends up empty and is refused by the next line.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return std::nullopt;
    // Whatever the locale: "." is the point once "," has become one.
    double v = 0;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be consumed: "1,2,3" has become "1.2.3", parsing stops at the second
    // point, and the text is refused instead of read as 1.2.
    if (ec != std::errc() || fin != t.data() + t.size()) return std::nullopt;
    return v;
}

std::int32_t Columna_Lee(const std::vector<std::string>& textos, std::vector<double>& valores) {
    // The result is 1-based with element 0 left at 0. {"1", "2,5", "x", "4"} returns 3 and leaves
    // {0, 1, 2.5, 0, 0}.
    valores.assign(textos.size() + 1, 0.0);
    for (std::size_t i = 0; i < textos.size(); ++i) {
        const auto v = Numero_Tecleado(textos[i]);
        if (!v) return static_cast<std::int32_t>(i + 1);
        valores[i + 1] = *v;
    }
    return 0;
}

std::string Numero_Celda(double v) {
    std::string t = S_FM0(v, 3);
    // Zeros are cut only behind a decimal point; without this test a plain "150" would shrink to
    // "15".
    if (t.find('.') != std::string::npos) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (!t.empty() && t.back() == '.') t.pop_back();
    }
    return t;
}

}  // namespace vlm::ejes

namespace {

QTableWidgetItem* celda(const std::string& t, bool editable) {
    auto* c = new QTableWidgetItem(QString::fromStdString(t));
    if (!editable) c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    return c;
}

double en(const std::vector<double>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0; }

// A cell still being edited when the table is accepted counts as typed.
void confirma_edicion(QTableWidget* t) {
    // indexWidget also returns the open editor of the current cell. commitData is a protected
    // slot, hence the call by name, and the direct connection puts the text in the item before the
    // column is read.
    if (QWidget* ed = t->indexWidget(t->currentIndex()))
        QMetaObject::invokeMethod(t, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, ed));
}

std::vector<std::string> columna(QTableWidget* t, int col) {
    std::vector<std::string> r;
    // A cell without an item reads as empty text, which Columna_Lee then reports as not a number.
    for (int i = 0; i < t->rowCount(); ++i) r.push_back(t->item(i, col) ? t->item(i, col)->text().toStdString() : "");
    return r;
}

void aviso_fila(QWidget* w, std::int32_t fila, const char* titulo) {
    (void)w;
    vlm::platform::dialogos().MsgBox("El valor de la fila " + std::to_string(fila) + " no es un número",
                                     vlm::platform::msg::Critical, titulo);
}

QDialogButtonBox* botones(QDialog* d) {
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    b->setObjectName("Botones");
    // Only Cancel is connected here; each dialog connects OK to its own Aceptar, because accepting
    // has to wait for the parsing.
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

}  // namespace

A_Ejes::A_Ejes(std::int32_t m, const std::vector<double>& X, const std::vector<double>& Y,
               const std::vector<double>& Angulo, const std::vector<double>& Radio, double intervalo, QWidget* padre)
    : QDialog(padre), m_(m) {
    setObjectName("A_Ejes");
    setWindowTitle(QString::fromUtf8("Acuerdo circular en planta dando el radio"));
    Tabla = new QTableWidget(m, 5, this);
    Tabla->setObjectName("Tabla");
    Tabla->setHorizontalHeaderLabels({"Vertice", "    X   ", "    Y   ", QString::fromUtf8("Ángulo "), "Radio "});
    Tabla->verticalHeader()->hide();
    for (std::int32_t i = 1; i <= m; ++i) {
        const auto s = static_cast<std::size_t>(i);
        Tabla->setItem(i - 1, 0, celda(std::to_string(i), false));
        Tabla->setItem(i - 1, 1, celda(S_FM0(en(X, s), 3), false));
        Tabla->setItem(i - 1, 2, celda(S_FM0(en(Y, s), 3), false));
        // The second row shows X[2] and Y[2] but Angulo[1] and Radio[1]; the two pairs are offset
        // by one.
        Tabla->setItem(i - 1, 3, celda(S_FM0(en(Angulo, s - 1), 4), false));
        Tabla->setItem(i - 1, 4, celda(vlm::ejes::Numero_Celda(en(Radio, s - 1)), true));
    }
    txtIntervalo = new QLineEdit(QString::fromStdString(vlm::ejes::Numero_Celda(intervalo)), this);
    txtIntervalo->setObjectName("txtIntervalo");
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QString::fromUtf8("Intérvalo "), this));
    fila->addWidget(txtIntervalo);
    auto* b = botones(this);
    connect(b, &QDialogButtonBox::accepted, this, &A_Ejes::Aceptar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Tabla);
    v->addLayout(fila);
    v->addWidget(b);
    resize(520, 360);
}

void A_Ejes::Aceptar() {
    // Must come before the column is read, or the text still in the editor would be lost.
    confirma_edicion(Tabla);
    std::vector<double> r;
    if (const std::int32_t mal = vlm::ejes::Columna_Lee(columna(Tabla, 4), r)) {
        aviso_fila(this, mal, "Radio");
        return;
    }
    const auto s = vlm::ejes::Numero_Tecleado(txtIntervalo->text().toStdString());
    if (!s) {
        // The interval is reported as the row after the last: with 3 vertices the message says row
        // 4, and the title names the box.
        aviso_fila(this, m_ + 1, "Intérvalo");
        return;
    }
    // Row i holds the radius of element i - 1.
    Radios.assign(static_cast<std::size_t>(m_) + 1, 0.0);
    // With m_ = 3 and r = {0, 35, 60, 20}, Radios becomes {35, 60, 20, 0}; the last element stays
    // 0.
    for (std::int32_t i = 1; i <= m_; ++i) Radios[static_cast<std::size_t>(i) - 1] = r[static_cast<std::size_t>(i)];
    Intervalo = *s;
    accept();
}

A_EjesV::A_EjesV(const std::vector<double>& pk, const std::vector<double>& z, const std::vector<double>& kv,
                 QWidget* padre)
    : QDialog(padre) {
    setObjectName("A_EjesV");
    setWindowTitle(QString::fromUtf8("Acuerdos verticales"));
    // Element 0 is not a vertex, so the rows are one fewer than the elements. The empty case is
    // taken apart because size() - 1 would wrap around.
    const int n = pk.empty() ? 0 : static_cast<int>(pk.size()) - 1;
    Tabla = new QTableWidget(n, 4, this);
    Tabla->setObjectName("Tabla");
    Tabla->setHorizontalHeaderLabels({"Vertice", "   PK   ", "  Cota  ", "   Kv   "});
    Tabla->verticalHeader()->hide();
    for (int i = 1; i <= n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        Tabla->setItem(i - 1, 0, celda(std::to_string(i), false));
        Tabla->setItem(i - 1, 1, celda(vlm::ejes::Numero_Celda(en(pk, s)), true));
        Tabla->setItem(i - 1, 2, celda(vlm::ejes::Numero_Celda(en(z, s)), true));
        Tabla->setItem(i - 1, 3, celda(vlm::ejes::Numero_Celda(en(kv, s)), true));
    }
    auto* b = botones(this);
    connect(b, &QDialogButtonBox::accepted, this, &A_EjesV::Aceptar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Tabla);
    v->addWidget(b);
    resize(420, 360);
}

void A_EjesV::Aceptar() {
    confirma_edicion(Tabla);
    std::vector<double> p, z, k;
    // All three columns are parsed into locals before any member changes, so a bad Kv does not
    // leave a new Pk beside an old Z.
    for (auto [col, destino] : {std::pair{1, &p}, std::pair{2, &z}, std::pair{3, &k}}) {
        if (const std::int32_t mal = vlm::ejes::Columna_Lee(columna(Tabla, col), *destino)) {
            aviso_fila(this, mal, "Acuerdos verticales");
            return;
        }
    }
    Pk = std::move(p);
    Z = std::move(z);
    Kv = std::move(k);
    accept();
}

bool c_Ejes1::A_Ejes(std::int32_t m, const std::vector<double>& X, const std::vector<double>& Y,
                     const std::vector<double>& Angulo, std::vector<double>& Radio) {
    const double previo = S_Val(R_Lee_un_dato_en_Win("Velmora", "Ejes", "Inter", "1"));
    ::A_Ejes f(m, X, Y, Angulo, Radio, previo);
    if (f.exec() != QDialog::Accepted) return false;
    // Radio keeps its size: 3 vertices give 4 radii, and a fifth element of Radio stays untouched.
    for (std::size_t i = 0; i < f.Radios.size() && i < Radio.size(); ++i) Radio[i] = f.Radios[i];
    A_intervalo = f.Intervalo;
    R_Grabar_un_dato_en_Win("Velmora", "Ejes", "Inter", A_intervalo);
    return true;
}

bool c_Ejes1::A_EjesV(std::vector<double>& Pk, std::vector<double>& Z, std::vector<double>& Kv) {
    ::A_EjesV f(Pk, Z, Kv);
    if (f.exec() != QDialog::Accepted) return false;
    // The vectors are replaced whole, so all three come back with one element more than the table
    // has rows, even if Z or Kv came in shorter.
    Pk = f.Pk;
    Z = f.Z;
    Kv = f.Kv;
    return true;
}
