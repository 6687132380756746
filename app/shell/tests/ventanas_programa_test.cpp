// Every window the menu's commands open, as the user sees it with the main
// window at its default size (1024 x 700): each caption, value and list
// choice reads whole and stands out of its background, and the window opens
// inside the main window where it fits, inside the screen always. The
// commands are those of the menu the program loaded (the list the census
// of cancelled windows walks), run with the program's own windows, not the
// scripted ones, each left with Esc as a user leaves it, in four shards.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/commands/menus/IcoN.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/core/servicios/perfil_rapido.h"
#include "app/shell/tests/ordenes_menu.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/tests/textos_legibles.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "libs/Vlm4_cmd/f_cmd.h"
#include "libs/Vlm4_Textos/f_textos.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "app/shell/ventana/f_perfil.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos.h"

namespace {

std::string lista(const std::vector<std::string>& v) {
    std::string t;
    for (const auto& s : v) t += "\n  " + s;
    return t;
}

std::string rect(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Where a window stands against the main window and the screen: a window
// that fits in the main window opens inside it, and every window opens
// inside the screen's available area. Empty when it does.
std::string mal_puesta(const QWidget& v, const QWidget& principal) {
    const QRect f = v.frameGeometry(), m = principal.frameGeometry();
    const QScreen* s = principal.screen() ? principal.screen() : QGuiApplication::primaryScreen();
    const QRect a = s ? s->availableGeometry() : QRect();
    if (!a.isNull() && !a.contains(f)) return "at " + rect(f) + ", outside the screen " + rect(a);
    if (f.width() <= m.width() && f.height() <= m.height() && !m.contains(f))
        return "at " + rect(f) + ", partly outside the main window " + rect(m);
    return {};
}

// The program's own windows met while a command runs, each looked at once,
// when it is laid out, then left as a user leaves it: Esc; a question
// answered by its negative button; a window that takes no Esc closed as its
// title bar would.
class Mirador : public QObject {
public:
    Mirador(const QWidget& principal, std::string orden, std::vector<std::string>& fallos)
        : principal_(principal), orden_(std::move(orden)), fallos_(fallos) {
        t_.setInterval(15);
        QObject::connect(&t_, &QTimer::timeout, this, [this] { mira(); });
        t_.start();
    }
    int vistas = 0;
    // A window shown and not modal (a panel, a tool window): looked at the same way.
    void Mira(QWidget& v) {
        Visto& e = de(v);
        if (e.mirado) return;
        e.mirado = true;
        ++vistas;
        const std::string quien = orden_ + " " + v.metaObject()->className() + " \"" + v.windowTitle().toStdString() + "\"";
        for (const auto& t : vlm::test::Textos_Cortados(v)) fallos_.push_back(quien + ": " + t);
        if (const std::string p = mal_puesta(v, principal_); !p.empty()) fallos_.push_back(quien + ": " + p);
    }

private:
    void mira() {
        if (QWidget* m = QApplication::activePopupWidget()) {
            m->close();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        // Counted per window: one that a question covered comes back to
        // where it was left.
        const int veces = ++de(*w).veces;
        // The second look: the window has laid out and painted.
        if (veces == 2) Mira(*w);
        if (veces < 2) return;
        // Each answer is posted: what it opens (a question on leaving) is met
        // by this timer again, which does not run while its own call lasts.
        if (auto* caja = qobject_cast<QMessageBox*>(w)) {
            for (QAbstractButton* b : caja->buttons()) {
                const auto papel = caja->buttonRole(b);
                if (papel == QMessageBox::RejectRole || papel == QMessageBox::NoRole) {
                    QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
                    return;
                }
            }
        }
        if (veces < 5) {
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            return;
        }
        QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
    }
    const QWidget& principal_;
    std::string orden_;
    std::vector<std::string>& fallos_;
    // The windows met, each while it lives (a new window may take the place
    // in memory of one closed).
    struct Visto {
        QPointer<QWidget> w;
        int veces = 0;
        bool mirado = false;
    };
    Visto& de(QWidget& v) {
        std::erase_if(vistos_, [](const Visto& e) { return e.w.isNull(); });
        for (Visto& e : vistos_)
            if (e.w == &v) return e;
        return vistos_.emplace_back(Visto{&v});
    }
    std::vector<Visto> vistos_;
    QTimer t_;
};

struct Ventanas_Programa : Programa_Fixture {
    Ventanas_Programa() : Programa_Fixture("Parcela.vel", 900) {}
    vlm::Servicio_Dialogos* guionado_ = nullptr;
    vlm::platform::Dialogos* cajas_ = nullptr;

    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        // The program's own windows, as the user gets them.
        guionado_ = vlm::set_servicio_dialogos(nullptr);
        cajas_ = vlm::platform::set_dialogos(nullptr);
    }
    void TearDown() override {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v != w.get() && v->isVisible()) v->close();
        vlm::platform::set_dialogos(cajas_);
        vlm::set_servicio_dialogos(guionado_);
        Programa_Fixture::TearDown();
    }

    std::set<QWidget*> ventanas() const {
        std::set<QWidget*> s;
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v != w.get() && v->isVisible() && !(v->windowFlags() & Qt::ToolTip) &&
                (v->windowType() != Qt::Popup))
                s.insert(v);
        return s;
    }

    // Runs command n as a user who looks and leaves; what it showed cut,
    // unreadable or misplaced, one line each.
    int corre(const std::string& n, std::vector<std::string>& fallos) {
        const auto antes = ventanas();
        const auto dibujo = Dibujos.a;
        Mirador mirador(*w, n, fallos);
        if (std::getenv("CENSO_TRAZA")) std::cerr << "orden " << n << std::endl;
        orden(n.c_str());
        for (int k = 0; k < 8 && !vlm::ordenes::interaccion().Orden_Actual.empty(); ++k) {
            QTest::keyClick(w->draw, Qt::Key_Escape);
            pinta();
        }
        for (QWidget* v : ventanas())
            if (!antes.count(v)) {
                mirador.Mira(*v);
                v->close();
            }
        pinta();
        if (Dibujos.a != dibujo && Dibujos.a >= 1 && Dibujos.a <= Dibujos.N) {
            vlm::Pon_Indice(dibujo, vlm::Cambio::Descarta);
            Velmora_Lee1(false);
            pinta();
        }
        return mirador.vistas;
    }
};

struct Ventanas_Parte : Ventanas_Programa, ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(Ventanas_Parte, CadaVentanaSeLeeEnteraYSeAbreDentro) {
    ASSERT_EQ(w->size(), QSize(1024, 700));
    const auto numeros = vlm::test::Ordenes_del_Menu(GetParam(), 4);
    ASSERT_GT(numeros.size(), 20u);
    std::vector<std::string> fallos;
    int vistas = 0;
    for (const auto& n : numeros) {
        // Save, undo and redo: what the runs themselves stand on.
        if (n == "1202" || n == "1831" || n == "1832") continue;
        vistas += corre(n, fallos);
    }
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " textos o ventanas mal vistos:" << lista(fallos);
    // Many commands open a window: a run that saw few saw nothing.
    EXPECT_GT(vistas, static_cast<int>(numeros.size()) / 5);
    std::cout << numeros.size() << " órdenes, " << vistas << " ventanas vistas\n";
}

INSTANTIATE_TEST_SUITE_P(Menu, Ventanas_Parte, ::testing::Range(0, 4));

namespace {

// The desktop rectangles of the main window's menus and icon ribbon.
std::vector<QRect> menus_de(const F_vlm& w) {
    std::vector<QRect> r;
    for (const QWidget* m : {static_cast<const QWidget*>(w.Menu011), static_cast<const QWidget*>(w.CooBarH1)})
        if (m && m->isVisible()) r.emplace_back(m->mapToGlobal(QPoint(0, 0)), m->size());
    return r;
}

VArray<double> arr(std::initializer_list<double> v) {
    VArray<double> a;
    a.ReDim(static_cast<std::int32_t>(v.size()));
    std::int32_t i = 1;
    for (double x : v) a[static_cast<std::size_t>(i++)] = x;
    return a;
}

}  // namespace

// The quick profile, a floating panel, left by the user over the menus the
// last time (its stored place at the top of the screen): it opens below
// them and the ribbon, inside the main window, and the menus stay in sight.
TEST_F(Ventanas_Programa, UnPanelFlotanteNoTapaLosMenusNiLaCinta) {
    R_Grabar_un_dato_en_Win("PERFIL", "Pos", "Rur", std::string_view("0"));
    R_Grabar_un_dato_en_Win("PERFIL", "Pos", "Left", std::string_view("9180"));
    auto& s = vlm::servicio_perfil_rapido();
    s.CargaBarra();
    const double x = Dibujo_Actual.Pt.X[1], y = Dibujo_Actual.Pt.Y[1];
    s.Mete(4, arr({0, 10, 25, 40}), arr({100.125, 104.5, 101.75, 103.25}), x, y, x + 24, y + 32, 0);
    pinta();
    ASSERT_TRUE(w->BPf->isVisible());
    const QRect panel = w->BPf->frameGeometry();
    const auto menus = menus_de(*w);
    ASSERT_FALSE(menus.empty());
    for (const QRect& m : menus)
        EXPECT_FALSE(panel.intersects(m)) << rect(panel) << " over " << rect(m);
    EXPECT_TRUE(w->frameGeometry().contains(panel)) << rect(panel) << " in " << rect(w->frameGeometry());
}

// The shortcut list, taller than the space the screen leaves below its
// default place: it opens whole inside the screen, its buttons in sight.
TEST_F(Ventanas_Programa, LaListaDeAtajosSeAbreDentroDeLaPantalla) {
    bool vista = false;
    vlm::test::responde<vlm::cmd::f_cmd>(
        [&](vlm::cmd::f_cmd& f) {
            vista = true;
            const QRect pantalla = f.screen()->availableGeometry();
            EXPECT_TRUE(pantalla.contains(f.frameGeometry())) << rect(f.frameGeometry()) << " in " << rect(pantalla);
            for (QPushButton* b : {f.Aceptar, f.Cancelar})
                EXPECT_TRUE(pantalla.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                    << b->text().toStdString();
            f.reject();
        },
        [] { orden("1861"); });
    EXPECT_TRUE(vista);
}

// Over a button of an icon bar the program's own help speaks, in the
// interface's language: the bar's Spanish hint (for its empty room) does
// not come up over it, in any language.
TEST_F(Ventanas_Programa, LaPistaDeLaBarraNoTapaLaAyudaDeSusBotones) {
    for (const char* lengua : {"1852", "1851"}) {
        SCOPED_TRACE(lengua);
        orden(lengua);
        for (QWidget* barra : {static_cast<QWidget*>(w->CooBarV1), static_cast<QWidget*>(w->CooBarH1)}) {
            IcoN* boton = nullptr;
            for (IcoN* b : barra->findChildren<IcoN*>())
                if (b->isVisible() && b->width() > 4 && !boton) boton = b;
            ASSERT_NE(boton, nullptr);
            QToolTip::hideText();
            const QPoint p = boton->rect().center();
            QHelpEvent e(QEvent::ToolTip, p, boton->mapToGlobal(p));
            QApplication::sendEvent(boton, &e);
            pinta();
            EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text().startsWith(QStringLiteral("Personaliza")))
                << QToolTip::text().toStdString();
            // The bar's empty room still has its hint.
            QToolTip::hideText();
        }
    }
}

// The text editor opens at its designed size (8700 x 5700 twips, 580 x 380
// pixels at 96 DPI) with its grid in sight, every text of it whole.
TEST_F(Ventanas_Programa, ElEditorDeTextosSeAbreConSuRejillaALaVista) {
    ASSERT_GT(Dibujo_Actual.TeX.NoTex, 0);
    bool visto = false;
    vlm::test::responde<vlm::textos::f_Textos>(
        [&](vlm::textos::f_Textos& f) {
            visto = true;
            EXPECT_GE(f.frameGeometry().width(), 580);
            EXPECT_GE(f.frameGeometry().height(), 380);
            ASSERT_TRUE(f.tblPol->isVisible());
            EXPECT_GT(f.tblPol->Tablero->viewport()->height(), 3 * f.fontMetrics().height());
            EXPECT_EQ(lista(vlm::test::Textos_Cortados(f)), "");
            f.Cancelar->click();
        },
        [] { orden("2341"); });
    EXPECT_TRUE(visto);
}

// The main window's own strips at its default size: the drawings tree's
// header (its kind, name, index and place) and the captions of the icon
// ribbon's groups read whole, on each drawing the arrows reach.
TEST_F(Ventanas_Programa, LaCabeceraDelArbolYLosRotulosDeLaCintaSeLeenEnteros) {
    auto& panel = *w->FraArbol;
    panel.Item("mn_arb_c_Long")->trigger();
    pinta();
    for (int paso = 0; paso < 3; ++paso) {
        SCOPED_TRACE(panel.labArbol->text().toStdString() + panel.labClase->text().toStdString());
        for (QWidget* v : {static_cast<QWidget*>(w->FraArbol), static_cast<QWidget*>(w->CooBarH1)})
            EXPECT_EQ(lista(vlm::test::Textos_Cortados(*v)), "") << v->objectName().toStdString();
        QTest::mouseClick(panel.cmDbj[1], Qt::LeftButton);  // ">"
        pinta();
    }
}
