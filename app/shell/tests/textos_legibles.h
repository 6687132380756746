#pragma once
// Every caption and value a window shows, read as the user reads it: a text
// wider (or, wrapped, taller) than the widget that shows it is cut; a text
// too close in lightness to the colour behind it cannot be read; two texts
// drawn where they meet print one over the other.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "libs/Vlm4_Ico1/boton_icono.h"

namespace vlm::test {

// Relative luminance contrast of two colours, 1 to 21.
inline double contraste(const QColor& a, const QColor& b) {
    auto lum = [](const QColor& c) {
        auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double x = lum(a), y = lum(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The longest line of a caption as the widget's font draws it (the '&' of a
// mnemonic is not drawn).
inline int ancho_de(const QFontMetrics& fm, QString t, bool mnemonico) {
    if (mnemonico) t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
    // A carriage return breaks the line as a line feed does.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    // A line's trailing blanks draw nothing (a label sized to its text
    // leaves them out): the room a line needs is that of what it shows.
    int w = 0;
    for (const QString& l : t.split('\n')) {
        qsizetype n = l.size();
        while (n > 0 && l[n - 1].isSpace()) --n;
        w = std::max(w, fm.horizontalAdvance(l.left(n)));
    }
    return w;
}

inline std::string nombre_de(const QWidget& w, const QString& t) {
    return std::string(w.metaObject()->className()) + " " + w.objectName().toStdString() + " \"" + t.toStdString() +
           "\"";
}

// The colour a widget is drawn on: its own background or that of the
// nearest one under it that paints its own, up to the window.
inline QColor detras(const QWidget& w, const QWidget& ventana) {
    for (const QWidget* p = &w; p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p == &ventana || p->isWindow()) return p->palette().color(p->backgroundRole());
    }
    return w.palette().color(QPalette::Window);
}

// What `ventana` shows cut or unreadable, one line each; empty when all reads.
inline std::vector<std::string> Textos_Cortados(const QWidget& ventana) {
    std::vector<std::string> r;
    auto cortado = [&](const QWidget& w, const QString& t, int necesita, int tiene) {
        if (necesita > tiene)
            r.push_back(nombre_de(w, t) + " needs " + std::to_string(necesita) + " px, has " + std::to_string(tiene));
    };
    auto legible = [&](const QWidget& w, const QString& t, const QColor& texto, const QColor& fondo) {
        // A control switched off may be drawn faint, as every style draws it.
        if (!t.trimmed().isEmpty() && w.isEnabled() && contraste(texto, fondo) < 3.0)
            r.push_back(nombre_de(w, t) + " unreadable: " + texto.name().toStdString() + " on " +
                        fondo.name().toStdString());
    };
    // Where each caption is drawn, in the window's pixels: two that meet
    // print one over the other.
    std::vector<std::pair<const QWidget*, QRect>> dibujados;
    auto dibujado = [&](const QWidget& w, QRect r) {
        r &= w.rect();
        if (!r.isEmpty()) dibujados.emplace_back(&w, QRect(w.mapTo(&ventana, r.topLeft()), r.size()));
    };
    // The ink of a one-line caption (its descenders, the tails of g, j, p,
    // q and y, included), in the window's pixels: whatever of it a frame
    // around it cuts off or an opaque control over it covers, even a line
    // one pixel thick, is lost.
    struct Tinta {
        const QWidget* w;
        QRect r;
        QString t;
    };
    std::vector<Tinta> tintas;
    auto tinta = [&](const QWidget& w, const QFontMetrics& fm, const QRect& linea, const QString& t) {
        const QRect i = fm.tightBoundingRect(t);
        if (i.isEmpty()) return;
        const QRect r(linea.x() + std::max(0, i.x()), linea.y() + fm.ascent() + i.y(), i.width(), i.height());
        tintas.push_back({&w, QRect(w.mapTo(&ventana, r.topLeft()), r.size()), t});
    };
    QList<QWidget*> todos = ventana.findChildren<QWidget*>();
    todos.prepend(const_cast<QWidget*>(&ventana));
    for (QWidget* w : todos) {
        if (!w->isVisibleTo(&ventana) && w != &ventana) continue;
        if (w->width() <= 0 || w->height() <= 0) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const QString t = l->text();
            if (t.isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(t)) continue;
            legible(*l, t, l->palette().color(l->foregroundRole()), detras(*l, ventana));
            const QRect c = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
            if (l->wordWrap()) {
                const QRect b = fm.boundingRect(c, Qt::TextWordWrap | int(l->alignment()), t);
                cortado(*l, t, b.height(), c.height());
                dibujado(*l, b & c);
            } else {
                QString linea = t;
                if (l->buddy()) linea.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
                const QRect b = fm.boundingRect(c, int(l->alignment()), linea);
                dibujado(*l, b & c);
                if (!linea.contains('\n')) tinta(*l, fm, b, linea);
                // A label with a buddy draws its '&' as the mnemonic's underline.
                cortado(*l, t, ancho_de(fm, t, l->buddy() != nullptr) + std::max(0, l->indent()), c.width());
                cortado(*l, t, fm.boundingRect(c, int(l->alignment()), t).height(), c.height());
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString t = b->text();
            if (t.isEmpty()) continue;
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
                cortado(*b, t, b->sizeHint().width(), b->width());
                dibujado(*b, QRect(0, 0, b->sizeHint().width(), b->height()));
            } else {
                // The caption's room: the style's contents rectangle of a
                // push button; a tool button's frame, a pixel a side, beside
                // its picture or, with the caption under it, the whole width.
                const auto* h = qobject_cast<QToolButton*>(b);
                const bool debajo = h && h->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
                const int icono = b->icon().isNull() || debajo ? 0 : b->iconSize().width() + 4;
                int sitio = b->width() - 2;
                if (qobject_cast<QPushButton*>(b)) {
                    QStyleOptionButton o;
                    o.initFrom(b);
                    o.text = t;
                    sitio = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
                }
                cortado(*b, t, ancho_de(fm, t, true) + icono, sitio);
            }
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // The choice shown, in the room the style leaves it beside the arrow.
            const QString t = c->currentText();
            if (t.isEmpty()) continue;
            // The folder a file dialog looks in is a path of any length
            // (the temporary folder's, the user's): Qt draws it elided in
            // the middle, whole only when it fits.
            if (c->objectName() == QLatin1String("lookInCombo") && qobject_cast<const QFileDialog*>(c->window())) continue;
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = c->isEditable();
            o.currentText = t;
            const QRect sitio = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            const int icono = c->itemIcon(c->currentIndex()).isNull() ? 0 : c->iconSize().width() + 4;
            cortado(*c, t, ancho_de(fm, t, false) + icono + (c->isEditable() ? 4 : 0), sitio.width());
            cortado(*c, t, fm.height(), sitio.height());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (!g->title().isEmpty()) cortado(*g, g->title(), ancho_de(fm, g->title(), true) + 12, g->width());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QPalette& p = e->palette();
            legible(*e, e->text(), p.color(QPalette::Text), p.color(QPalette::Base));
            if (e->isReadOnly() || !e->isEnabled()) cortado(*e, e->text(), ancho_de(fm, e->text(), false) + 6, e->width());
        } else if (auto* h = qobject_cast<QHeaderView*>(w); h && h->orientation() == Qt::Horizontal && h->model()) {
            // A table's column names, each in its section: a table squeezed
            // shorter than its header cuts them through.
            for (int k = 0; k < h->count(); ++k) {
                if (h->isSectionHidden(k) || h->sectionSize(k) <= 0) continue;
                const QString t = h->model()->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
                if (t.trimmed().isEmpty() || t.contains('\n')) continue;
                const QRect seccion(h->sectionViewportPosition(k), 0, h->sectionSize(k), h->height());
                if (!seccion.intersects(h->rect())) continue;
                tinta(*h, fm, fm.boundingRect(seccion, int(h->defaultAlignment()), t), t);
            }
        } else if (auto* i = qobject_cast<vlm::ico::BotonIcono*>(w)) {
            if (!i->Label1.visible || i->caption.trimmed().isEmpty()) continue;
            const QRectF t = i->Label1.r;
            const QRect c(i->px(t.x()), i->px(t.y()), i->px(t.width()), i->px(t.height()));
            const QRect b = fm.boundingRect(c, i->Caption_Formato(), i->caption);
            cortado(*i, i->caption, b.width(), c.width());
            cortado(*i, i->caption, b.height(), c.height());
            // What the button clips: the caption's drawn text past its edges.
            cortado(*i, i->caption, b.right() + 1, i->width());
            cortado(*i, i->caption, b.bottom() + 1, i->height());
            dibujado(*i, b);
        }
    }
    auto texto_de = [](const QWidget* w) {
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
        if (auto* i = qobject_cast<const vlm::ico::BotonIcono*>(w)) return i->caption;
        return static_cast<const QAbstractButton*>(w)->text();
    };
    // A caption the left or right edge of a frame or of the window itself
    // cuts off (a line's height includes its descent: a pixel or two of it
    // lost below shows nothing).
    // What of each caption shows: the frames around it clip it (a part
    // scrolled out of its scroll area's view shows nothing).
    std::vector<std::pair<const QWidget*, QRect>> vistos;
    for (const auto& [w, rw] : dibujados) {
        QRect sitio = ventana.rect();
        for (const QWidget* p = w == &ventana ? nullptr : w->parentWidget(); p && p != &ventana; p = p->parentWidget())
            sitio &= QRect(p->mapTo(&ventana, QPoint(0, 0)), p->size());
        if (!(rw & sitio).isEmpty()) vistos.emplace_back(w, rw & sitio);
        // Scrolled wholly out of its scroll area's view, above or below it,
        // it shows nothing and the bar brings it back whole: not cut.
        bool fuera_de_vista = false;
        for (const QWidget* p = w->parentWidget(); p && p != &ventana; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p->parentWidget())) {
                const QRect v(p->mapTo(&ventana, QPoint(0, 0)), p->size());
                fuera_de_vista = rw.bottom() < v.top() || rw.top() > v.bottom();
                break;
            }
        if (fuera_de_vista) continue;
        if (rw.left() < sitio.left() || rw.right() > sitio.right())
            r.push_back(nombre_de(*w, texto_de(w)) + " cut by the edge of what holds it: drawn at " +
                        std::to_string(rw.x()) + "-" + std::to_string(rw.right() + 1) + ", room " +
                        std::to_string(sitio.x()) + "-" + std::to_string(sitio.right() + 1));
    }
    // A caption under a control that paints its own face, shown above it
    // (a later sibling of it or of what holds it).
    auto opaco = [](const QWidget* w) {
        return w->autoFillBackground() || qobject_cast<const QAbstractButton*>(w) ||
               qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const vlm::ico::BotonIcono*>(w);
    };
    // What is shown above a widget: the later siblings of it and of what holds it.
    auto encima = [&](const QWidget* w, auto&& cada) {
        for (const QWidget* p = w; p && p != &ventana && p->parentWidget(); p = p->parentWidget()) {
            const QObjectList& hermanos = p->parentWidget()->children();
            for (qsizetype k = hermanos.indexOf(const_cast<QWidget*>(p)) + 1; k > 0 && k < hermanos.size(); ++k) {
                auto* h = qobject_cast<const QWidget*>(hermanos[k]);
                if (h && !h->isWindow() && h->isVisibleTo(&ventana) && opaco(h)) cada(h);
            }
        }
    };
    for (const auto& [w, ri, texto] : tintas) {
        QRect sitio = ventana.rect();
        for (const QWidget* p = w == &ventana ? nullptr : w->parentWidget(); p && p != &ventana; p = p->parentWidget())
            sitio &= QRect(p->mapTo(&ventana, QPoint(0, 0)), p->size());
        // In a scroll area's view, partly scrolled out of it, it is not cut.
        bool desplazable = false;
        for (const QWidget* p = w == &ventana ? nullptr : w->parentWidget(); p && p != &ventana && !desplazable;
             p = p->parentWidget())
            if (auto* a = qobject_cast<const QAbstractScrollArea*>(p->parentWidget())) desplazable = a->viewport() == p;
        if (!ri.intersects(sitio)) continue;
        if (!desplazable && (ri.top() < sitio.top() || ri.bottom() > sitio.bottom()))
            r.push_back(nombre_de(*w, texto) + " cut by the top or bottom of what holds it: ink at " +
                        std::to_string(ri.y()) + "-" + std::to_string(ri.bottom() + 1) + ", room " +
                        std::to_string(sitio.y()) + "-" + std::to_string(sitio.bottom() + 1));
        encima(w, [&](const QWidget* h) {
            const QRect tapa = QRect(h->mapTo(&ventana, QPoint(0, 0)), h->size()) & ri;
            if (tapa.width() > 2 && tapa.height() <= 2)
                r.push_back(nombre_de(*w, texto) + " crossed by " + h->metaObject()->className() + " " +
                            h->objectName().toStdString() + " at " + std::to_string(tapa.y()));
        });
    }
    for (const auto& [w, rw] : vistos)
        for (const QWidget* p = w; p && p != &ventana && p->parentWidget(); p = p->parentWidget()) {
            const QObjectList& hermanos = p->parentWidget()->children();
            for (qsizetype k = hermanos.indexOf(const_cast<QWidget*>(p)) + 1; k > 0 && k < hermanos.size(); ++k) {
                auto* h = qobject_cast<const QWidget*>(hermanos[k]);
                if (!h || h->isWindow() || !h->isVisibleTo(&ventana) || !opaco(h)) continue;
                // A line a pixel or two thick across the descent hides nothing.
                const QRect tapa = QRect(h->mapTo(&ventana, QPoint(0, 0)), h->size()) & rw;
                if (tapa.width() > 2 && tapa.height() > 2)
                    r.push_back(nombre_de(*w, texto_de(w)) + " under " + h->metaObject()->className() + " " +
                                h->objectName().toStdString());
            }
        }
    for (std::size_t i = 0; i < vistos.size(); ++i)
        for (std::size_t j = i + 1; j < vistos.size(); ++j) {
            const auto& [a, ra] = vistos[i];
            const auto& [b, rb] = vistos[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a) || !ra.intersects(rb)) continue;
            r.push_back(nombre_de(*a, texto_de(a)) + " drawn over " + nombre_de(*b, texto_de(b)));
        }
    return r;
}

}  // namespace vlm::test
