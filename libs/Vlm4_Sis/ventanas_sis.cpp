#include "libs/Vlm4_Sis/ventanas_sis.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QRect>
#include <QScreen>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

#include <cmath>
#include <cstdlib>

#include "common/registro.h"
#include "common/sitio_ventana.h"
#include "common/texto.h"
#include "platform/window/marco_gestor.h"
#include "platform/window/ventana_qt.h"

namespace vlm::sis {

double twips_por_pixel(const QWidget* w) {
    int dpi = w ? w->logicalDpiY() : 96;
    return 1440.0 / (dpi > 0 ? dpi : 96);
}

int pixeles(const QWidget* w, double twips) { return static_cast<int>(std::lround(twips / twips_por_pixel(w))); }

QColor qcolor_de(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
std::int32_t color_de_qcolor(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

void Ajusta_a_Pantallas(QWidget& w) {
    QRect f = w.frameGeometry();
    QScreen* s = QGuiApplication::screenAt(f.center());
    if (!s) s = QGuiApplication::screenAt(f.topLeft());
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    QRect a = s->availableGeometry();
    int x = f.x(), y = f.y();
    if (x + f.width() > a.right() + 1) x = a.right() + 1 - f.width();
    if (y + f.height() > a.bottom() + 1) y = a.bottom() + 1 - f.height();
    if (x < a.left()) x = a.left();
    if (y < a.top()) y = a.top();
    if (x != f.x() || y != f.y()) w.move(x, y);
}

namespace {
class Guardian_Pantalla : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(o)) Ajusta_a_Pantallas(*w);
        return false;
    }
};
}  // namespace

void Mantiene_en_Pantalla(QWidget& w) { w.installEventFilter(new Guardian_Pantalla(&w)); }

namespace {
// A layout of the same kind holding the items of `l`, which is left empty;
// none for a kind it does not know.
QLayout* traslada(QLayout& l) {
    QLayout* n = nullptr;
    if (auto* b = qobject_cast<QBoxLayout*>(&l)) {
        auto* nb = new QBoxLayout(b->direction());
        std::vector<int> estira;
        for (int i = 0; i < b->count(); ++i) estira.push_back(b->stretch(i));
        for (std::size_t i = 0; i < estira.size(); ++i) {
            QLayoutItem* it = b->takeAt(0);
            nb->addItem(it);
            if (QLayout* hijo = it->layout()) hijo->setParent(nb);
            nb->setStretch(static_cast<int>(i), estira[i]);
        }
        n = nb;
    } else if (auto* g = qobject_cast<QGridLayout*>(&l)) {
        auto* ng = new QGridLayout;
        struct Sitio {
            int fila, col, filas, cols;
        };
        std::vector<Sitio> sitios(static_cast<std::size_t>(g->count()));
        for (int i = 0; i < g->count(); ++i) {
            auto& s = sitios[static_cast<std::size_t>(i)];
            g->getItemPosition(i, &s.fila, &s.col, &s.filas, &s.cols);
        }
        for (int f = 0; f < g->rowCount(); ++f) ng->setRowStretch(f, g->rowStretch(f));
        for (int c = 0; c < g->columnCount(); ++c) ng->setColumnStretch(c, g->columnStretch(c));
        ng->setHorizontalSpacing(g->horizontalSpacing());
        ng->setVerticalSpacing(g->verticalSpacing());
        for (const Sitio& s : sitios) {
            QLayoutItem* it = g->takeAt(0);
            const Qt::Alignment a = it->alignment();
            ng->addItem(it, s.fila, s.col, s.filas, s.cols, a);
            if (QLayout* hijo = it->layout()) hijo->setParent(ng);
        }
        n = ng;
    }
    if (!n) return nullptr;
    if (!qobject_cast<QGridLayout*>(n)) n->setSpacing(l.spacing());
    n->setContentsMargins(l.contentsMargins());
    return n;
}

// A row that holds a push button or a button box.
bool de_botones(QLayoutItem* it) {
    if (!it) return false;
    if (QWidget* w = it->widget()) return qobject_cast<QDialogButtonBox*>(w) || qobject_cast<QPushButton*>(w);
    if (QLayout* l = it->layout())
        for (int i = 0; i < l->count(); ++i)
            if (QWidget* w = l->itemAt(i)->widget())
                if (qobject_cast<QPushButton*>(w) || qobject_cast<QDialogButtonBox*>(w)) return true;
    return false;
}
}  // namespace

bool Desplazable_Si_No_Cabe(QWidget& w, QSize sitio) {
    // Message boxes and file dialogs size themselves; a window already
    // changed is not changed again.
    if (qobject_cast<QMessageBox*>(&w) || qobject_cast<QFileDialog*>(&w) || sitio.isEmpty() ||
        w.findChild<QScrollArea*>(QStringLiteral("Contenido_Desplazable"), Qt::FindDirectChildrenOnly))
        return false;
    QLayout* l = w.layout();
    QSize minimo = w.minimumSize();
    if (l) minimo = minimo.expandedTo(l->totalMinimumSize());
    const bool cabe = l ? minimo.width() <= sitio.width() && minimo.height() <= sitio.height()
                        : w.width() <= sitio.width() && w.height() <= sitio.height();
    if (cabe) return false;
    // Moved into the scrolled page a control loses the focus its window gave
    // it as it opened: the keys typed at once would reach nothing.
    const QPointer<QWidget> foco = w.focusWidget();
    // Moved, the controls would also take a new order for Tab: the window's
    // own order is put back where the toolkit allows it.
    std::vector<QPointer<QWidget>> orden;
    for (QWidget* c = w.nextInFocusChain(); c && c != &w; c = c->nextInFocusChain())
        if (c->window() == &w && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy() &&
            !(c->parentWidget() && c->parentWidget()->focusProxy() == c))
            orden.emplace_back(c);
    auto* contenido = new QWidget;
    QLayoutItem* botones = nullptr;
    if (l) {
        // A vertical layout's last row of buttons stays below the scrolled part.
        auto* caja = qobject_cast<QBoxLayout*>(l);
        if (caja && caja->direction() == QBoxLayout::TopToBottom && caja->count() > 1 &&
            de_botones(caja->itemAt(caja->count() - 1)))
            botones = caja->takeAt(caja->count() - 1);
        QLayout* n = traslada(*l);
        if (!n) {
            if (botones) caja->addItem(botones);
            delete contenido;
            return false;
        }
        n->setSizeConstraint(l->sizeConstraint() == QLayout::SetFixedSize ? QLayout::SetMinimumSize
                                                                          : l->sizeConstraint());
        delete l;
        contenido->setLayout(n);
    } else {
        // Placed controls keep their places on a page of the window's size.
        contenido->setFixedSize(w.size());
        for (QObject* o : w.children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) {
                const bool oculto = c->isHidden();
                const QRect g = c->geometry();
                c->setParent(contenido);
                c->setGeometry(g);
                c->setVisible(!oculto);
            }
    }
    auto* area = new QScrollArea(&w);
    area->setObjectName(QStringLiteral("Contenido_Desplazable"));
    // The area holds controls: it takes no focus of its own.
    area->setFocusPolicy(Qt::NoFocus);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(l != nullptr);
    area->setWidget(contenido);
    auto* raiz = new QVBoxLayout(&w);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(area, 1);
    if (botones) {
        raiz->addItem(botones);
        if (QLayout* b = botones->layout()) {
            b->setParent(raiz);
            b->setContentsMargins(9, 6, 9, 9);
        }
    }
    // No longer held to its contents' size: as small as the screen needs.
    w.setMinimumSize(0, 0);
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    area->setMinimumSize(0, 0);
    // Only the direction the contents do not fit in scrolls: in the other
    // they keep their own size (their hint, or less down to their least where
    // the screen has less room), beside the scroll bar of the first, so that
    // nothing is cut across a window that fits that way.
    const int bajo = botones ? botones->minimumSize().height() + std::max(0, raiz->spacing()) : 0;
    const QSize pide = l ? contenido->sizeHint().expandedTo(contenido->minimumSizeHint()) : contenido->size();
    const QSize menor = l ? contenido->minimumSizeHint() : contenido->size();
    const int barra = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const int ancho = sitio.width() - barra, alto = sitio.height() - bajo - barra;
    // The window is held to that size itself: its minimum was set (to none)
    // above, which its layout no longer overrides.
    if (menor.width() <= ancho) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setMinimumWidth(std::min(pide.width(), ancho) + barra);
        w.setMinimumWidth(area->minimumWidth());
    } else if (menor.height() <= alto) {
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setMinimumHeight(std::min(pide.height(), alto) + barra);
        w.setMinimumHeight(area->minimumHeight() + bajo);
    }
    for (std::size_t i = 1; i < orden.size(); ++i)
        if (orden[i - 1] && orden[i]) QWidget::setTabOrder(orden[i - 1], orden[i]);
    if (foco && foco->window() == &w && !foco->hasFocus()) {
        foco->setFocus(Qt::OtherFocusReason);
    } else if (!foco) {
        // None given yet: its first control takes it as the window opens, as
        // unscrolled, not the row of buttons kept below (now the first of
        // the toolkit's chain, which its order for Tab does not move).
        for (const QPointer<QWidget>& c : orden)
            if (c && c->isEnabled() && c->isVisibleTo(&w)) {
                c->setFocus(Qt::OtherFocusReason);
                break;
            }
    }
    return true;
}

namespace {
vlm::Marco_Px marco_de(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

bool Sin_Minimizar_Ni_Maximizar(const QWidget& w) {
    if (!w.isWindow() || w.windowFlags().testFlag(Qt::FramelessWindowHint)) return false;
    const Qt::WindowType tipo = w.windowType();
    if (tipo == Qt::Tool) return true;
    if (tipo != Qt::Window && tipo != Qt::Dialog) return false;
    return w.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint) || w.minimumSize() == w.maximumSize() ||
           (w.layout() && w.layout()->sizeConstraint() == QLayout::SetFixedSize);
}

void Quita_Minimizar_Y_Maximizar(QWidget& w) {
    if (!Sin_Minimizar_Ni_Maximizar(w)) return;
    const Qt::WindowFlags f = w.windowFlags();
    // Customised, so that the window system is told of each box: without it
    // a window of the Window kind is given them all. A window customised
    // already keeps the boxes it chose but those two.
    Qt::WindowFlags n = (f & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowFullscreenButtonHint)) |
                        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (!f.testFlag(Qt::CustomizeWindowHint)) n |= Qt::WindowCloseButtonHint;
    if (n == f) return;
    // Shown already or about to be: told to the window system without the
    // hide and show that setWindowFlags makes.
    w.overrideWindowFlags(n);
    if (QWindow* h = w.windowHandle()) h->setFlags(n);
}

namespace {

class Colocador : public QObject {
public:
    Colocador(QWidget& principal, std::function<int()> bajo_menus)
        : QObject(&principal), principal_(&principal), bajo_menus_(std::move(bajo_menus)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // Placed before the window manager framed it, the window was given
        // the main window's frame; its own (a maximised main window has no
        // borders) is known once it moves into it: a window that then stands
        // out of the screen is placed again with it.
        const auto t = e->type();
        if ((t == QEvent::Move || t == QEvent::Resize || t == QEvent::WindowActivate || t == QEvent::Paint) &&
            por_enmarcar_.contains(o)) {
            auto* w = static_cast<QWidget*>(o);
            if (const QMargins m = margenes(*w); !m.isNull()) {
                const QMargins supuesto = por_enmarcar_.take(o);
                if (m != supuesto && w->isVisible() && !cabe(*w)) coloca(*w);
            }
            return false;
        }
        if (e->type() == QEvent::Hide) {
            por_enmarcar_.remove(o);
            // Hidden, it is the window's own again: what it does with its size
            // until it is shown (stores it, takes a stored one) is not held.
            if (o->isWidgetType() && sujetas_.contains(o)) suelta(*static_cast<QWidget*>(o));
        }
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!principal_ || w == principal_.data() || !w->isWindow() || mostrando_.contains(o)) return false;
        const Qt::WindowType tipo = w->windowType();
        if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Tool) return false;
        // The window's own showEvent places it last (a dialog centred on
        // its parent or on the screen, a form at its stored place, a message
        // box sized to its text): it takes its Show first, through every
        // other filter, and is placed after, before it reaches the screen.
        const QPointer<QWidget> vive(w);
        // A window of fixed border or a tool window has no minimise or
        // maximise box, whatever kind of window it was made as.
        Quita_Minimizar_Y_Maximizar(*w);
        suelta(*w);
        mostrando_.insert(o);
        QCoreApplication::sendEvent(o, e);
        mostrando_.remove(o);
        if (vive && vive->isVisible()) {
            // Held before it is placed: the frame the window manager is
            // asked for is that of a window it cannot resize.
            sujeta(*vive);
            coloca(*vive);
            sujeta(*vive);
        }
        return true;
    }

private:
    static QMargins margenes(const QWidget& v) {
        const QRect f = v.frameGeometry(), g = v.geometry();
        return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
    }
    // The window a window with no place of its own opens centred on: its
    // parent's, else the main window.
    QWidget* referencia(const QWidget& w) const {
        const QWidget* padre = w.parentWidget();
        QWidget* r = padre ? padre->window() : nullptr;
        if (r && r->isVisible() && !r->isMinimized()) return r;
        return principal_->isVisible() && !principal_->isMinimized() ? principal_.data() : nullptr;
    }
    QScreen* pantalla_de(const QWidget& w) const {
        QScreen* s = principal_->isVisible() ? principal_->screen() : w.screen();
        return s ? s : QGuiApplication::primaryScreen();
    }
    bool cabe(const QWidget& w) const {
        const QScreen* s = pantalla_de(w);
        return !s || s->availableGeometry().contains(w.frameGeometry());
    }
    void coloca(QWidget& w) {
        QScreen* s = pantalla_de(w);
        const vlm::Marco_Px pantalla = s ? marco_de(s->availableGeometry()) : vlm::Marco_Px{};
        const vlm::Marco_Px principal =
            principal_->isVisible() && !principal_->isMinimized() ? marco_de(principal_->frameGeometry()) : vlm::Marco_Px{};
        // Not yet framed by the window manager: the frame it will be given
        // asked of the manager, so that it is placed once, frame and all;
        // where none answers, framed as the main window is (a maximised one
        // has no side borders: placed again once framed, see eventFilter).
        // A borderless window is never framed: its own area is all it takes.
        QMargins marco = margenes(w);
        const bool sin_marco = marco.isNull() && !w.windowFlags().testFlag(Qt::FramelessWindowHint);
        if (sin_marco) {
            if (const auto m = vlm::platform::Marco_Antes_De_Mostrar(w)) marco = *m;
            else if (principal_->isVisible()) marco = margenes(*principal_);
        }
        if (sin_marco) {
            if (!por_enmarcar_.contains(&w))
                connect(&w, &QObject::destroyed, this, [this](QObject* o) { por_enmarcar_.remove(o); });
            por_enmarcar_.insert(&w, marco);
        }
        // Too large for the screen however it is shrunk: its contents scroll.
        if (!pantalla.vacio() &&
            Desplazable_Si_No_Cabe(w, QSize(pantalla.ancho - marco.left() - marco.right(),
                                            pantalla.alto - marco.top() - marco.bottom()))) {
            if (QLayout* l = w.layout()) l->activate();
        }
        const QRect antes = w.geometry().marginsAdded(marco);
        QRect f = antes;
        // Placed by nobody, or by the toolkit alone (which centres a
        // dialog with no parent on the screen): centred on its reference.
        const bool sin_sitio = !w.testAttribute(Qt::WA_Moved);
        if (sin_sitio)
            if (const QWidget* r = referencia(w)) {
                const QRect g = r->frameGeometry();
                f.moveTo(g.x() + (g.width() - f.width()) / 2, g.y() + (g.height() - f.height()) / 2);
            }
        const bool flotante = !w.isModal();
        const vlm::Marco_Px r =
            vlm::Sitio_Ventana(marco_de(f), principal, pantalla, bajo_menus_ ? bajo_menus_() : 0, flotante);
        if (r.ancho != antes.width() || r.alto != antes.height()) {
            const QSize t(std::max(1, w.width() - (antes.width() - r.ancho)),
                          std::max(1, w.height() - (antes.height() - r.alto)));
            if (sujetas_.contains(&w)) w.setFixedSize(t);
            else w.resize(t);
        }
        // A window not yet framed is put where its own area is asked to
        // be, the window manager's frame then added around it: the place of
        // its area, inside the frame placed.
        if (r.x != antes.x() || r.y != antes.y())
            w.move(sin_marco ? QPoint(r.x + marco.left(), r.y + marco.top()) : QPoint(r.x, r.y));
        // Still a window of no place of its own: shown again, it is placed again.
        if (sin_sitio) w.setAttribute(Qt::WA_Moved, false);
    }
    // A window marked of fixed size whose layout leaves it resizable (the
    // toolkit keeps that mark for one system) is held at the size it was
    // placed at, so that no window manager offers to resize or maximise
    // it; let go when it hides and before it is shown and placed again.
    void sujeta(QWidget& w) {
        if (!w.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint)) return;
        // Too large for the screen, its contents scroll: it is resized as the
        // screen needs, by the sizes that change gave it.
        if (w.findChild<QScrollArea*>(QStringLiteral("Contenido_Desplazable"), Qt::FindDirectChildrenOnly)) {
            sujetas_.remove(&w);
            return;
        }
        if (!sujetas_.contains(&w)) {
            // Fixed by its own layout or size: nothing to hold.
            if (w.minimumSize() == w.maximumSize()) return;
            if (!vigiladas_.contains(&w)) {
                vigiladas_.insert(&w);
                connect(&w, &QObject::destroyed, this, [this](QObject* o) {
                    sujetas_.remove(o);
                    vigiladas_.remove(o);
                });
            }
            sujetas_.insert(&w, {w.minimumSize(), w.maximumSize()});
        }
        if (w.minimumSize() != w.size() || w.maximumSize() != w.size()) w.setFixedSize(w.size());
    }
    void suelta(QWidget& w) {
        if (!sujetas_.contains(&w)) return;
        const auto [menor, mayor] = sujetas_.take(&w);
        w.setMinimumSize(menor);
        w.setMaximumSize(mayor);
    }
    QHash<QObject*, std::pair<QSize, QSize>> sujetas_;
    QSet<QObject*> vigiladas_;
    QSet<QObject*> mostrando_;
    // The windows placed before they were framed, with the frame they were given.
    QHash<QObject*, QMargins> por_enmarcar_;
    QPointer<QWidget> principal_;
    std::function<int()> bajo_menus_;
};
}  // namespace

void Coloca_Ventanas(QWidget& principal, std::function<int()> bajo_menus) {
    if (qApp) qApp->installEventFilter(new Colocador(principal, std::move(bajo_menus)));
}

namespace {
class Guardian_Area : public QObject {
public:
    Guardian_Area(QWidget& panel, QWidget& area) : QObject(&panel), panel_(&panel), area_(&area) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto t = e->type();
        if (o == panel_ ? (t == QEvent::Show || t == QEvent::Move || t == QEvent::Resize)
                        : (t == QEvent::Move || t == QEvent::Resize))
            coloca();
        return false;
    }

private:
    void coloca() {
        if (colocando_ || !panel_ || !area_ || !panel_->isVisibleTo(panel_->window())) return;
        QWidget* padre = panel_->parentWidget();
        if (!padre) return;
        QRect a;
        if (area_ == padre) a = padre->rect();
        else if (padre->isAncestorOf(area_)) a = QRect(area_->mapTo(padre, QPoint(0, 0)), area_->size());
        else return;
        if (a.isEmpty()) return;
        const QRect g = panel_->geometry();
        const vlm::Marco_Px r = vlm::Sitio_Ventana(marco_de(g), {}, marco_de(a), 0, false);
        if (r == marco_de(g)) return;
        colocando_ = true;
        panel_->setGeometry(r.x, r.y, r.ancho, r.alto);
        colocando_ = false;
    }
    QPointer<QWidget> panel_, area_;
    bool colocando_ = false;
};
}  // namespace

void Mantiene_en_Area(QWidget& panel, QWidget& area) {
    auto* g = new Guardian_Area(panel, area);
    panel.installEventFilter(g);
    if (&area != panel.parentWidget()) area.installEventFilter(g);
}

void Centra(QWidget& w, bool horizontal, bool vertical) {
    QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    QRect a = s->availableGeometry();
    QRect f = w.frameGeometry();
    int x = horizontal ? a.x() + (a.width() - f.width()) / 2 : f.x();
    int y = vertical ? a.y() + (a.height() - f.height()) / 2 : f.y();
    w.move(x, y);
}

void Lee_Pos_Centrando(QWidget& w, std::string_view prefijo, std::string_view area) {
    vlm::platform::VentanaQt v(w);
    R_Lee_Pos_Form(v, prefijo, area);
    // The values R_Lee_Pos_Form used, to know whether an axis sits at the
    // 100-twip default (which asks for centring).
    auto lee = [&](std::string_view clave) -> int {
        try {
            int n = vlm::CInt(R_Lee_un_dato_en_Win(prefijo, area, clave, 100));
            return (std::abs(n) > 25000 || n < -100) ? 100 : n;
        } catch (...) {
            return 100;
        }
    };
    int estado = 0;
    try {
        estado = vlm::CInt(R_Lee_un_dato_en_Win(prefijo, area, "Estado", 0));
    } catch (...) {
    }
    if (estado == 0) Centra(w, lee("Left") == 100, lee("Rur") == 100);
    Ajusta_a_Pantallas(w);
}

}  // namespace vlm::sis
