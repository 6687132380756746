#pragma once
// The program as the user gets it: the real main window with its view,
// renderers, command engine and services installed by Instala_Programa,
// offscreen, loaded on a copy of an example project in a temporary folder,
// with every dialog scripted. Paths are driven by command number through the
// dispatcher the menus call.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/commands/motor/despacho.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model_ui/arbol_qt.h"
#include "app/core/model_ui/paneles_qt.h"
#include "app/core/servicios/vista.h"
#include "app/project/proyecto.h"
#include "app/shell/programa.h"
#include "app/shell/ventana/f_vlm.h"
#include "common/registro.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "platform/gdi/gdi_qt.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"

struct Programa_Fixture : ::testing::Test {
    explicit Programa_Fixture(const char* ejemplo = "Parcela.vel") : ejemplo_(ejemplo) {}
    vlm::test::Vigilante vigilante{"programa"};
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir carpeta;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    std::unique_ptr<F_vlm> w;
    vlm::Programa_Instalado instalado;
    std::string obra;

    void SetUp() override {
        inst = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
        // An unexpected save question answers No and never waits for a file dialog.
        guion.cajas.respuestas.push_back(vlm::platform::resp::No);
        vlm::set_carpeta_programa(VLM_RECURSOS);
        vlm::Estado_Reinicia();
        vlm::Proyecto_Reinicia();
        // The window closed once before at its design's size: every test sees
        // the same view, whatever the screen (a first run opens maximised).
        R_Grabar_un_dato_en_Win("Velmora", "Inicio", "Velmora 2015", std::string_view("1"));
        obra = (carpeta.path() / ejemplo_).string();
        std::filesystem::copy_file(std::filesystem::path(VLM_RECURSOS) / "Ejemplos" / ejemplo_, obra);
        w = std::make_unique<F_vlm>();
        instalado = vlm::Instala_Programa(*w);
        ASSERT_TRUE(w->Form_Load("\"" + obra + "\""));
        pinta();
    }
    void TearDown() override {
        if (w) w->close();
        w.reset();
        instalado = {};
        // Nothing of this test's run stays in the process for the next one.
        vlm::Estado_Reinicia();
        vlm::set_carpeta_programa("");
        inst.reset();
    }
    // Lets the window lay out and paint what is pending.
    static void pinta() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    static void orden(const char* n) {
        vlm::ordenes::Orden_Ejecuta(n);
        pinta();
    }
    // The view's picture as the redraw left it.
    static QImage imagen() {
        auto* d = vlm::servicio_vista().draw;
        auto* img = dynamic_cast<vlm::platform::Superficie_Imagen*>(d);
        return img ? img->Imagen().copy() : QImage();
    }
    // A click on drawing n in the drawings tree, its folder opened first.
    void elige(std::int32_t n) {
        auto* t = w->FraArbol->TreeView1;
        auto* nodo = t->Nodo("X" + std::to_string(n));
        ASSERT_NE(nodo, nullptr) << n;
        for (auto* p = nodo->parent(); p; p = p->parent()) p->setExpanded(true);
        t->scrollToItem(nodo);
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(nodo).center());
        pinta();
        ASSERT_EQ(Dibujos.a, n);
    }
    bool mensaje_visto(const std::string& texto) const {
        for (const auto& l : guion.cajas.llamadas)
            if (l.prompt.find(texto) != std::string::npos) return true;
        return false;
    }

private:
    std::string ejemplo_;
};

// A click of the left button on the view at a world position, the pointer
// moved there first as for a user's click.
// The running program has no dialog service: `accion` runs without the
// scripted one, and the program's file dialog it opens gets `ruta` typed
// into its name box. `mira` sees the dialog first. The script is back before
// the dialog is accepted, so what follows the choice is answered by it.
inline void en_el_dialogo_de_ficheros(const std::string& ruta, const std::function<void()>& accion,
                                      const std::function<void(QFileDialog&)>& mira = {}) {
    auto* servicio = vlm::set_servicio_dialogos(nullptr);
    vlm::test::Opciones_Respuesta otra_vez;
    otra_vez.reintenta = true;  // the dialog may still be loading its folder
    vlm::test::responde<QFileDialog>(
        [&](QFileDialog& f) {
            if (mira) mira(f);
            auto* nombre = f.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nombre, nullptr) << "not Qt's own file dialog";
            nombre->setText(QString::fromStdString(ruta));
            vlm::set_servicio_dialogos(servicio);
            static_cast<QDialog&>(f).accept();
        },
        accion, otra_vez);
    vlm::set_servicio_dialogos(servicio);
}

// Typed into a grid cell as a user types: the cell picked, its editor opened
// by the first key, the text put in place of what it held and Enter.
inline void teclea_celda(Tabla0& t, std::int32_t fila, std::int32_t col, const std::string& texto) {
    t.Selecciona(fila, col);
    QTest::keyClick(t.Tablero, texto.empty() ? ' ' : texto[0]);
    ASSERT_TRUE(t.Casilla->isVisible());
    t.Casilla->selectAll();
    QTest::keyClicks(t.Casilla, QString::fromStdString(texto));
    QTest::keyClick(t.Casilla, Qt::Key_Return);
}

inline void clic(F_vlm& w, double x, double y) {
    QWidget* area = w.draw;
    const QPoint p(vlm::Pantalla_X(x), vlm::Pantalla_Y(y));
    QCursor::setPos(area->mapToGlobal(p));
    for (auto [t, b, bs] : {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
                            std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
                            std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent e(t, p, area->mapToGlobal(p), b, bs, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        Programa_Fixture::pinta();
    }
}
