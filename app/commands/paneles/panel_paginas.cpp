// The pages of the properties panel: their fields, the fills from the
// selection lists ("*VARIOS*" where the selected entities differ) and the
// stepping through the selected points, polylines and vertices with the
// scroll bars, which wrap around at both ends.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/commands/paneles/panel_propiedades.h"
#include "app/core/model/estado.h"
#include "app/core/util/error_informe.h"
#include "common/errores.h"
#include "common/hilos.h"
#include "common/texto.h"

namespace {

// A negative number would turn into a huge index here, so range checks come before the call.
std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

QString q(const std::string& s) { return QString::fromStdString(s); }
// Text of a coordinate or length with three decimals. Mira_Pol also compares these texts, so a
// change of format here changes what counts as different there.
QString tres(double v) { return q(S_FM0(v, 3)); }

// The design's captions of Text1(i); empty for the indices it has not.
const char* const Titulos[18] = {"Polilínea", "Número", nullptr, nullptr, "Código", "Vértice", "Punto",
                                 "Nombre", "Vértice X", "Vértice Y", "Vértice Z", "Código", "Área",
                                 "Longitud", "Vértice Z", "Vértice Y", "Vértice X", "Nombre"};

// One row of a page: a caption on the left and a field or combo on the right, both with their top
// at daz.
struct Fila {
    int pagina;
    int indice;   // Text1 index; -1 a layer, -2 a colour
    double daz;   // twips inside the page
};

// The empty string is static because the result is a reference: for a number outside the table
// there is no layer to refer to. Layer 0 is accepted here, though rellena_capas lists from 1 on.
const std::string& nombre_capa(std::int32_t c) {
    static const std::string nada;
    const auto& C = Dibujo_Actual.Cp.Capas;
    return c >= 0 && c <= C.UBound() ? C[z(c)].Nombre : nada;
}

// Entry k of a selection list, counted from 1. The same list type holds points and polylines, so
// the number returned is one or the other according to the list passed. Both the count and the
// array bound are checked, since the array may be longer or shorter than n.
std::int32_t punto_de(const t_Lista_Sel& s, std::int32_t k) {
    if (k < 1 || k > s.n || k > s.L.UBound()) throw vlm::VbError(9, "Subscript out of range");
    return s.L[z(k)];
}

// Point p of the current drawing, checked against the count.
void exige_punto(std::int32_t p) {
    // The point's values live in parallel arrays with bounds of their own, so each one is checked;
    // callers then index them with no further test.
    const auto& P = Dibujo_Actual.Pt;
    if (p < 1 || p > P.nPtos || p > P.X.UBound() || p > P.Y.UBound() || p > P.z.UBound() || p > P.Nmb.UBound() ||
        p > P.Codigo.UBound() || p > P.CapaP.UBound())
        throw vlm::VbError(9, "Subscript out of range");
}

// The fields of the points of entries 2..n of s that differ from point R's
// (bits: name, X, Y, Z, code, layer), as the scan in order finds them: it
// stops once every field differs, and an entry out of range it reaches
// before that throws. A large selection is scanned by ranges on the kept
// workers, each to its first bad entry or until all its fields differ; the
// ranges are then taken in order.
unsigned campos_distintos(const t_Lista_Sel& s, std::int32_t n, std::size_t R) {
    // 63 = 1 + 2 + 4 + 8 + 16 + 32, all six field bits set.
    constexpr unsigned todos = 63;
    const auto& P = Dibujo_Actual.Pt;
    // Entry 1 is left out, so n = 1 gives 0 entries to compare, and an empty list cannot give a
    // negative count that would wrap when cast.
    const auto m = static_cast<std::size_t>(std::max(n - 1, 0));
    const std::size_t trozos = vlm::trozos_de_pasada(m);
    struct Tramo {
        unsigned dif = 0;
        bool malo = false;
    };
    // One slot for each range: a worker writes only t[j] of its own range, so no lock is needed.
    std::vector<Tramo> t(trozos);
    vlm::en_trozos(m, trozos, vlm::hilos_de_calculo(), [&](std::size_t a, std::size_t b, std::size_t j) {
        Tramo& r = t[j];
        for (std::size_t e = a; e < b && r.dif != todos; ++e) {
            // Ranges count from 0 and the scan starts at entry 2: e = 0 is entry 2, e = 4 is entry
            // 6.
            const auto k = static_cast<std::int32_t>(e) + 2;
            std::int32_t p = 0;
            try {
                p = punto_de(s, k);
                exige_punto(p);
            } catch (...) {
                // The exception is kept as a mark and does not leave the worker; the merge below
                // throws it again on the calling thread. r.dif keeps what was found before the bad
                // entry.
                r.malo = true;
                return;
            }
            // d is taken before the compares of this point; the bits it sets count from the next
            // point on.
            const auto i = z(p);
            // A field found to differ is not read again (memory, not compares, is the cost).
            const unsigned d = r.dif;
            if (!(d & 1u) && P.Nmb[i] != P.Nmb[R]) r.dif |= 1u;
            if (!(d & 2u) && P.X[i] != P.X[R]) r.dif |= 2u;
            if (!(d & 4u) && P.Y[i] != P.Y[R]) r.dif |= 4u;
            if (!(d & 8u) && P.z[i] != P.z[R]) r.dif |= 8u;
            if (!(d & 16u) && P.Codigo[i] != P.Codigo[R]) r.dif |= 16u;
            if (!(d & 32u) && P.CapaP[i] != P.CapaP[R]) r.dif |= 32u;
        }
    });
    unsigned dif = 0;
    for (const Tramo& r : t) {
        dif |= r.dif;
        // This test must come before the one for malo. Example: the first range finds 31 and the
        // second finds 32 and then meets a bad entry. Together they give 63, so a scan in order
        // would have stopped before that entry and nothing is thrown. With 15 and 32 the sum is 47
        // and the bad entry does throw.
        if (dif == todos) break;
        if (r.malo) throw vlm::VbError(9, "Subscript out of range");
    }
    return dif;
}

// Returns a reference into the current drawing, so it must not be kept across a change of the
// polyline list.
const udt_Conexion& polilinea(std::int32_t i) {
    const auto& C = Dibujo_Actual.Cn;
    if (i < 1 || i > C.NoPoli || i > C.Cn.UBound()) throw vlm::VbError(9, "Subscript out of range");
    return C.Cn[z(i)];
}

// The result is a point number, not yet checked against the point arrays; exige_punto does that
// before the coordinates are read.
std::int32_t vertice(const udt_Conexion& c, std::int32_t v) {
    if (v < 1 || v > c.nVer || v > c.Ver.UBound()) throw vlm::VbError(9, "Subscript out of range");
    return c.Ver[z(v)];
}

void rellena_capas(QComboBox* c) {
    const QSignalBlocker b(c);
    // clear() also drops the text shown, and adding the first item to an empty combo selects it.
    // The text is therefore saved here and put back after the refill.
    const QString t = c->currentText();
    c->clear();
    const auto& C = Dibujo_Actual.Cp;
    for (std::int32_t i = 1; i <= std::min(C.nocap, C.Capas.UBound()); ++i) c->addItem(q(C.Capas[z(i)].Nombre));
    c->setCurrentText(t);
}

// The layer combos are editable, so a text that is not in their list, such as "*VARIOS*", can be
// shown. In a combo that is not editable setCurrentText would ignore it.
void pon_capa(QComboBox* c, const std::string& n) {
    const QSignalBlocker b(c);
    c->setCurrentText(q(n));
}

// Red is in the lowest byte, then green, then blue: 255 is pure red and 65280 pure green.
QColor color_qt(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A row's height for a combo: its text line whole in the field the style
// leaves inside its frame (a style with a thicker frame takes a pixel more).
int alto_de_combo(const QComboBox& c, int ancho, int alto) {
    // The option is filled by hand so that the style can be asked about a size the combo does not
    // have yet. With a text line of 17 pixels and a field of 15 the row grows by 2; it never
    // shrinks below alto.
    QStyleOptionComboBox o;
    o.initFrom(&c);
    o.editable = c.isEditable();
    o.rect = QRect(0, 0, ancho, alto);
    const int campo = c.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &c).height();
    return alto + std::max(0, c.fontMetrics().height() - campo);
}

}  // namespace

// Builds the rows, the scroll bars and the captions at the foot of the pages. The four frames of
// Frame4 must exist already, since they are the parents, and the fills write into the fields made
// here.
void uP::crea_campos() {
    // Each entry is page, index, top. Page 2 has no rows, and indices 2 and 3, which have no
    // caption, are not used, so no field is made for them. A new index needs its caption in
    // Titulos.
    const Fila filas[] = {
        {0, 1, 240},   {0, -1, 540},  {0, -2, 840},  {0, 17, 1300}, {0, 16, 1600}, {0, 15, 1900},
        {0, 14, 2200}, {0, 4, 2500},  {1, 0, 240},   {1, 5, 540},   {1, -1, 840},  {1, -2, 1140},
        {1, 6, 1600},  {1, 7, 1900},  {1, 8, 2200},  {1, 9, 2500},  {1, 10, 2800}, {1, 11, 3100},
        {1, 12, 3400}, {1, 13, 3700}, {3, -1, 240},  {3, -2, 540},
    };
    // At 96 dpi a pixel is 15 twips, so the fields are 100 pixels wide and 19 high.
    const int xl = px(90), wl = px(1000), xc = px(1100), wc = px(1500), h = px(285);
    for (const Fila& f : filas) {
        QFrame* pg = Frame4[f.pagina];
        auto* l = new QLabel(pg);
        l->setGeometry(xl, px(f.daz), wl, h);
        QWidget* w = nullptr;
        if (f.indice >= 0) {
            auto* e = new QLineEdit(pg);
            e->setObjectName(QString("Text1_%1").arg(f.indice));
            e->setReadOnly(true);
            const int i = f.indice;
            // Index i ties the field, its label and its edited mark together; campo writes through
            // this array.
            Text1[i] = e;
            Label1[i] = l;
            l->setText(QString::fromUtf8(Titulos[i]));
            l->setObjectName(QString("Label1_%1").arg(10 * i));
            // Fields 0, 1 and 5 hold the numbers being stepped through, not data of the entity, so
            // they offer no editing.
            if (i != 0 && i != 1 && i != 5) e->setToolTip(QString::fromUtf8("Pulsa doble clic para editar"));
            e->installEventFilter(this);
            w = e;
        } else if (f.indice == -1) {
            auto* c = new QComboBox(pg);
            // Editable so that it can show a text outside its list, with the line edit read-only
            // so that the user can only choose. NoInsert keeps shown texts out of the list.
            c->setEditable(true);
            c->lineEdit()->setReadOnly(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            l->setText(QString::fromUtf8("Capa"));
            if (f.pagina == 0) {
                ComboP1 = c;
                c->setObjectName("ComboP1");
                // textActivated comes only from a choice of the user, so filling the combo from
                // code does not apply a layer to the selection.
                connect(c, &QComboBox::textActivated, this, [this](const QString& t) { capa_puntos(t); });
            } else if (f.pagina == 1) {
                Combo1[0] = c;
                c->setObjectName("Combo1_0");
                connect(c, &QComboBox::textActivated, this, [this](const QString& t) { capa_polilineas(t); });
            } else {
                CombT = c;
                c->setObjectName("CombT");
                connect(c, &QComboBox::textActivated, this, [this](const QString& t) { capa_todo(t); });
            }
            w = c;
        } else {
            // The colour is shown as the field's background; its text stays empty or says
            // "*VARIOS*".
            auto* e = new QLineEdit(pg);
            e->setReadOnly(true);
            e->setAutoFillBackground(true);
            l->setText(QString::fromUtf8("Color"));
            if (f.pagina == 0) ComboP = e, e->setObjectName("ComboP");
            else if (f.pagina == 1) Combo1_Color = e, e->setObjectName("Combo1_1");
            else CombTc = e, e->setObjectName("CombTc");
            w = e;
        }
        const auto* combo = qobject_cast<QComboBox*>(w);
        // A combo may come out taller than h, the other fields do not.
        w->setGeometry(xc, px(f.daz), wc, combo ? alto_de_combo(*combo, wc, h) : h);
    }
    // The scroll bars beside the fields they step.
    const std::pair<int, int> barras[] = {{0, 0}, {1, 5}, {2, 1}};
    // First the bar, then the field it stands beside: bar 0 steps polylines, bar 1 vertices and
    // bar 2 points.
    for (auto [b, campo_i] : barras) {
        QLineEdit* e = Text1[campo_i];
        auto* s = new QScrollBar(Qt::Horizontal, e->parentWidget());
        s->setObjectName(QString("HScroll1_%1").arg(b));
        // The bar no wider than its two arrows and a grip: the field beside
        // it keeps the room for a value such as "*VARIOS*".
        const int ext = s->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, s);
        // At 96 dpi px(680) is 45. With arrows of 17 the bar takes 2 * 17 + 4 = 38 and leaves the
        // field 100 - 38 - 1 = 61 pixels, above the minimum of 53.
        const int barra = std::min(px(680), 2 * ext + 4), hueco = px(20);
        // The field is narrowed first because the bar's place is worked out from its new width.
        e->resize(std::max(px(800), wc - barra - hueco), e->height());
        s->setGeometry(e->x() + e->width() + hueco, e->y(), barra, e->height());
        s->setRange(0, 0);
        HScroll1[b] = s;
    }
    // This range is not fitted to each polyline: paso_vertices compares the value with the vertex
    // count and wraps it there.
    HScroll1[1]->setRange(0, 32767);
    connect(HScroll1[2], &QScrollBar::valueChanged, this, [this](int v) { paso_puntos(v); });
    connect(HScroll1[0], &QScrollBar::valueChanged, this, [this](int v) { paso_polilineas(v); });
    connect(HScroll1[1], &QScrollBar::valueChanged, this, [this](int v) { paso_vertices(v); });
    for (int k : {0, 1}) {
        auto* l = new QLabel(QString::fromUtf8("@ Incrementa valor"), Frame4[k]);
        l->setObjectName("Label3");
        l->setGeometry(xl, px(k == 0 ? 2850 : 4050), px(2400), h);
    }
}

// Fills write the fields through here: the new text comes from the drawing, so the field is marked
// as not edited. An index with no field is passed over.
void uP::campo(int i, const QString& t) {
    if (QLineEdit* e = Text1[z(i)]) {
        e->setText(t);
        editado_[z(i)] = false;
    }
}

// Also clears the text, so "*VARIOS*" has to be written after this call, not before. A layer
// outside the table gets the panel's own background.
void uP::color_de_capa(QLineEdit* e, std::int32_t capa) {
    if (!e) return;
    const auto& C = Dibujo_Actual.Cp.Capas;
    QPalette p = e->palette();
    p.setColor(QPalette::Base, capa >= 0 && capa <= C.UBound() ? color_qt(C[z(capa)].Color) : palette().color(QPalette::Window));
    e->setPalette(p);
    e->setText(QString());
}

// Changes only the background; the caller sets the text. Used where no single colour applies.
void uP::fondo_panel(QLineEdit* e) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Window));
    e->setPalette(p);
}

// Shows one point on page 0, and its layer and number also in the fields of page 1 that share
// them.
void uP::Pun_Llena(std::int32_t P1) {
    // While this is set the stepping slots return at once. The guard clears it on every way out,
    // also when exige_punto throws. It sets false and does not restore the earlier value, so a
    // fill called inside another would end the outer one's protection early.
    Rellenando = true;
    struct Fin {
        bool& r;
        ~Fin() { r = false; }
    } fin{Rellenando};
    exige_punto(P1);
    const auto& P = Dibujo_Actual.Pt;
    const auto k = z(P1);
    pon_capa(Combo1[0], nombre_capa(P.CapaP[k]));
    campo(5, "1");
    campo(6, QString::number(P1));
    campo(17, q(P.Nmb[k]));
    campo(16, tres(P.X[k]));
    campo(15, tres(P.Y[k]));
    campo(14, tres(P.z[k]));
    campo(4, q(P.Codigo[k]));
    pon_capa(ComboP1, nombre_capa(P.CapaP[k]));
    color_de_capa(ComboP, P.CapaP[k]);
}

// PP is a position in the selection, not a point number; 0 takes the first. The point's own values
// are written first and the fields that differ are then overwritten with "*VARIOS*".
void uP::Rellena_Pun(std::int32_t PP) {
    vlm::Atrapa(
        "Rellena_Pun - Error nº ",
        [&] {
            const auto& d = Dibujo_Actual;
            const auto& S = d.Sel_Pun;
            const std::int32_t n = S.n;
            if (n <= 0) return;
            rellena_capas(ComboP1);
            {
                const QSignalBlocker b(HScroll1[2]);
                // One place more at each end lets the arrows go past the ends: with 5 points the
                // range is 0 to 6, and paso_puntos takes 6 to point 1 and 0 to point 5. Signals
                // are blocked because the value 0 set below would otherwise step to the last
                // point.
                HScroll1[2]->setRange(0, std::min(n + 1, 32000));
                HScroll1[2]->setValue(0);
            }
            const std::int32_t r = punto_de(S, PP == 0 ? 1 : PP);
            Pun_Llena(r);
            const QString V = QString::fromUtf8(Varios);
            const unsigned dif = campos_distintos(S, n, z(r));
            // The bits in the order campos_distintos sets them.
            const bool nombre = dif & 1, x = dif & 2, y = dif & 4, zz = dif & 8, cod = dif & 16, capa = dif & 32;
            if (nombre) campo(17, V);
            if (x) campo(16, V);
            if (y) campo(15, V);
            if (zz) campo(14, V);
            if (cod) campo(4, V);
            if (capa) {
                pon_capa(ComboP1, Varios);
                fondo_panel(ComboP);
                ComboP->setText(V);
                pon_capa(Combo1[0], Varios);
            }
            // With several points there is no single vertex or point number to show.
            if (n > 1) {
                campo(5, V);
                campo(6, V);
            }
            campo(1, n == 1 ? QString::number(punto_de(S, 1)) : V);
        },
        vlm::Informe_Central);
}

// Pol_Actual must already be the polyline that holds p: its layer, area and length are shown
// together with the vertex. It does not set Rellenando itself; the callers hold it.
void uP::Muestra_Vertice(std::int32_t p) {
    exige_punto(p);
    const auto& P = Dibujo_Actual.Pt;
    const auto k = z(p);
    campo(6, QString::number(p));
    campo(7, q(P.Nmb[k]));
    campo(8, tres(P.X[k]));
    campo(9, tres(P.Y[k]));
    campo(10, tres(P.z[k]));
    campo(11, q(P.Codigo[k]));
    const std::int32_t capa = polilinea(Pol_Actual).Capa;
    pon_capa(Combo1[0], nombre_capa(capa));
    color_de_capa(Combo1_Color, capa);
    // The polyline shown: its plan length and area.
    const auto& c = polilinea(Pol_Actual);
    double L = 0, A = 0;
    for (std::int32_t v = 1; v <= c.nVer; ++v) {
        // After the last vertex comes the first, which closes the figure for the area.
        const std::int32_t a = vertice(c, v), b = vertice(c, v == c.nVer ? 1 : v + 1);
        exige_punto(a);
        exige_punto(b);
        const double xa = P.X[z(a)], ya = P.Y[z(a)], xb = P.X[z(b)], yb = P.Y[z(b)];
        // The closing side counts for the area but not for the length. For the square (0,0),
        // (10,0), (10,10), (0,10) the cross products add up to 200, so the area is 100 and the
        // length 30.
        if (v < c.nVer) L += std::hypot(xb - xa, yb - ya);
        A += xa * yb - xb * ya;
    }
    // The sum is negative when the vertices run clockwise, hence fabs; half of it is the area.
    campo(12, q(S_FM0(std::fabs(A) / 2, 2)) + " m2");
    campo(13, tres(L) + " m");
}

// With one polyline there is nothing to step, so its bar is hidden. With several, field 0 reads
// "*VARIOS*" until the user steps.
void uP::Rellena_Pol() {
    vlm::Atrapa(
        "Rellena_Pol - Error nº ",
        [&] {
            const auto& S = Dibujo_Actual.Sel_Pol;
            const std::int32_t m = S.n;
            if (m <= 0) return;
            if (m == 1) {
                Pol_Orden = 1;
                Pol_Actual = punto_de(S, 1);
                pon_capa(Combo1[0], nombre_capa(polilinea(Pol_Actual).Capa));
                HScroll1[0]->hide();
                campo(0, QString::number(Pol_Actual));
            } else {
                const QSignalBlocker b(HScroll1[0]);
                // The places 0 and m + 1 are where paso_polilineas wraps. Blocked, since a shorter
                // range may move the value and would count as a step.
                HScroll1[0]->setRange(0, m + 1);
                HScroll1[0]->show();
                Pol_Actual = 0;
                campo(0, QString::fromUtf8(Varios));
            }
            Mira_Pol();
            if (Pol_Actual == 0) {
                // The vertex bar needs a polyline to walk, so the first one becomes current
                // although field 0 still shows "*VARIOS*".
                Pol_Actual = punto_de(S, 1);
                Pol_Orden = 1;
            }
            HScroll1[1]->show();
        },
        vlm::Informe_Central);
}

// Compares all vertices of all selected polylines using the fields themselves as memory: they
// start with the first vertex, and one that reads "*VARIOS*" is settled and no longer compared.
void uP::Mira_Pol() {
    vlm::Atrapa(
        "Mira_Pol - Error nº ",
        [&] {
            Rellenando = true;
            struct Fin {
                bool& r;
                ~Fin() { r = false; }
            } fin{Rellenando};
            const auto& d = Dibujo_Actual;
            const auto& S = d.Sel_Pol;
            const auto& P = d.Pt;
            const std::int32_t a = punto_de(S, 1);
            const auto& pa = polilinea(a);
            rellena_capas(Combo1[0]);
            pon_capa(Combo1[0], nombre_capa(pa.Capa));
            const QString V = QString::fromUtf8(Varios);
            if (pa.nVer >= 1) {
                const std::int32_t f = vertice(pa, 1);
                exige_punto(f);
                campo(7, q(P.Nmb[z(f)]));
                campo(8, tres(P.X[z(f)]));
                campo(9, tres(P.Y[z(f)]));
                campo(10, tres(P.z[z(f)]));
                campo(11, q(P.Codigo[z(f)]));
            }
            for (std::int32_t k = 1; k <= S.n; ++k) {
                const auto& w = polilinea(punto_de(S, k));
                // The combo starts with the first polyline's layer, so the comparison begins at
                // the second.
                if (k >= 2 && Combo1[0]->currentText() != V && q(nombre_capa(w.Capa)) != Combo1[0]->currentText())
                    pon_capa(Combo1[0], Varios);
                for (std::int32_t v = 1; v <= w.nVer; ++v) {
                    const std::int32_t p = vertice(w, v);
                    exige_punto(p);
                    const auto i = z(p);
                    // Coordinates compared as their three-decimal texts.
                    const QString valores[5] = {q(P.Nmb[i]), tres(P.X[i]), tres(P.Y[i]), tres(P.z[i]), q(P.Codigo[i])};
                    // Item c belongs to field 7 + c. By text, 1.0001 and 1.0004 are the same
                    // value; campos_distintos compares the numbers and would call them different.
                    for (int c = 0; c < 5; ++c)
                        if (Text1[z(7 + c)]->text() != V && Text1[z(7 + c)]->text() != valores[c]) campo(7 + c, V);
                }
            }
            if (Combo1[0]->currentText() == V) {
                fondo_panel(Combo1_Color);
                Combo1_Color->setText(V);
            } else {
                color_de_capa(Combo1_Color, pa.Capa);
            }
            // Area and length belong to one polyline; Muestra_Vertice writes them once the user
            // steps.
            campo(12, V);
            campo(13, V);
        },
        vlm::Informe_Central);
}

// Sends the first vertex of the polyline through Puntito; a polyline with no vertices sends
// nothing.
void uP::Capa_Pol(std::int32_t Poli) {
    if (Dibujo_Actual.Sel_Pol.n == 0 || Poli == 0) return;
    const auto& c = polilinea(Poli);
    if (c.nVer >= 1) emit Puntito(vertice(c, 1));
}

void uP::Rellena_Todo(std::int32_t) {
    vlm::Atrapa(
        "Rellena_Todo - Error nº ",
        [&] {
            Rellenando = true;
            struct Fin {
                bool& r;
                ~Fin() { r = false; }
            } fin{Rellenando};
            const auto& d = Dibujo_Actual;
            rellena_capas(CombT);
            // Set before the layers are gathered, so an empty selection leaves the colour field
            // blank.
            fondo_panel(CombTc);
            CombTc->setText(QString());
            std::vector<std::int32_t> capas;
            for (std::int32_t k = 1; k <= d.Sel_Pun.n; ++k) {
                const std::int32_t p = punto_de(d.Sel_Pun, k);
                exige_punto(p);
                capas.push_back(d.Pt.CapaP[z(p)]);
            }
            for (std::int32_t k = 1; k <= d.Sel_Pol.n; ++k) capas.push_back(polilinea(punto_de(d.Sel_Pol, k)).Capa);
            if (capas.empty()) return;
            // The first point's layer is the reference or, with no points, the first polyline's.
            const std::int32_t r = capas.front();
            pon_capa(CombT, nombre_capa(r));
            color_de_capa(CombTc, r);
            const auto& C = d.Cp.Capas;
            auto color = [&](std::int32_t c) { return c >= 0 && c <= C.UBound() ? C[z(c)].Color : -1; };
            bool nombre = false, col = false;
            for (std::int32_t c : capas) {
                // Name and colour are judged apart: two layers with different names and the same
                // colour give "*VARIOS*" in the combo and still show the colour.
                nombre = nombre || nombre_capa(c) != nombre_capa(r);
                col = col || color(c) != color(r);
                if (nombre && col) break;
            }
            if (nombre) pon_capa(CombT, Varios);
            if (col) {
                fondo_panel(CombTc);
                CombTc->setText(QString::fromUtf8(Varios));
            }
        },
        vlm::Informe_Central);
}

// Stepping: every failing step is skipped.
void uP::paso_puntos(int v) {
    const auto& S = Dibujo_Actual.Sel_Pun;
    const std::int32_t n = S.n;
    if (n <= 0 || Rellenando) return;
    // Exceptions must not pass from a slot into Qt's event loop, so they end here.
    try {
        QScrollBar* b = HScroll1[2];
        if (v < 1 || v > n) {
            // The bar stops at 32000, so going back from the first point lands on the smaller of n
            // and its maximum. With 3 points, 4 becomes 1 and 0 becomes 3.
            v = v < 1 ? std::min(n, b->maximum()) : 1;
            const QSignalBlocker bl(b);
            b->setValue(v);
        }
        const std::int32_t p = punto_de(S, v);
        campo(1, QString::number(p));
        Pun_Llena(p);
        emit Puntito(p);
    } catch (...) {
    }
}

void uP::paso_polilineas(int v) {
    const auto& S = Dibujo_Actual.Sel_Pol;
    const std::int32_t m = S.n;
    if (m <= 0 || Rellenando) return;
    try {
        if (v < 1 || v > m) {
            v = v < 1 ? m : 1;
            const QSignalBlocker bl(HScroll1[0]);
            HScroll1[0]->setValue(v);
        }
        Pol_Orden = v;
        Pol_Actual = punto_de(S, v);
        // Declared outside the block because Puntito(p) is sent after the guard has ended, when a
        // receiver may move the bars again.
        std::int32_t p = 0;
        {
            Rellenando = true;
            struct Fin {
                bool& r;
                ~Fin() { r = false; }
            } fin{Rellenando};
            Capa_Pol(Pol_Actual);
            const auto& c = polilinea(Pol_Actual);
            // A polyline with no vertices throws here, before any field is written.
            p = vertice(c, 1);
            {
                const QSignalBlocker bl(HScroll1[1]);
                // Puts the vertex bar on the vertex shown, so its next arrow goes to vertex 2.
                // Blocked, or it would start a vertex step of its own.
                HScroll1[1]->setValue(1);
            }
            campo(0, QString("%1 / %2").arg(Pol_Orden).arg(m));
            campo(5, QString("1 / %1").arg(c.nVer));
            Muestra_Vertice(p);
        }
        emit Puntito(p);
    } catch (...) {
    }
}

void uP::paso_vertices(int v) {
    const auto& S = Dibujo_Actual.Sel_Pol;
    const std::int32_t m = S.n;
    if (m <= 0 || Rellenando) return;
    try {
        if (Pol_Actual == 0) Pol_Actual = punto_de(S, 1);
        const auto& c = polilinea(Pol_Actual);
        // The bar's range is fixed, so this is where a polyline's end is noticed: with 4 vertices,
        // 5 becomes 1 and 0 becomes 4. With no vertices vertice throws below and the step is
        // dropped.
        if (v < 1 || v > c.nVer) {
            v = v < 1 ? c.nVer : 1;
            const QSignalBlocker bl(HScroll1[1]);
            HScroll1[1]->setValue(v);
        }
        const std::int32_t p = vertice(c, v);
        {
            Rellenando = true;
            struct Fin {
                bool& r;
                ~Fin() { r = false; }
            } fin{Rellenando};
            // This sends the polyline's first vertex; the signal after the block sends the chosen
            // one, which is therefore the last to arrive.
            Capa_Pol(Pol_Actual);
            if (Pol_Orden == 0) Pol_Orden = 1;
            campo(0, QString("%1 / %2").arg(Pol_Orden).arg(m));
            campo(5, QString("%1 / %2").arg(v).arg(c.nVer));
            Muestra_Vertice(p);
        }
        emit Puntito(p);
    } catch (...) {
    }
}
