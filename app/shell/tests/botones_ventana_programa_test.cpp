// The boxes of the program's windows on their title bars, as each window's
// command opens it in the installed program.
#include <QWidget>

#include <algorithm>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "app/shell/tests/mirador_ventanas.h"

namespace {

using Botones_Ventana = Ventanas_Reales;

// The windows of fixed border, each as its command opens it: the point
// export (1414), the classic terrain model (2611) and the tip of the day
// (8011) show no minimise or maximise box, and cannot be resized; nor can
// any window met whose size its layout holds, nor a tool window.
TEST_F(Botones_Ventana, LasVentanasDeBordeFijoNoTienenMinimizarNiMaximizar) {
    struct Vista {
        std::string clase, titulo;
        Qt::WindowFlags flags;
        Qt::WindowType tipo;
        QSize menor, mayor;
    };
    std::map<std::string, std::vector<Vista>> vistas;
    std::vector<std::string> fallos;
    for (const char* n : {"1414", "2611", "8011", "1861", "1617", "5127", "5101", "6028"}) {
        corre(n, fallos, [&](QWidget& v) {
            vistas[n].push_back({v.metaObject()->className(), v.windowTitle().toStdString(), v.windowFlags(),
                                 v.windowType(), v.minimumSize(), v.maximumSize()});
        });
    }
    EXPECT_TRUE(fallos.empty()) << fallos.front();
    auto sin_cajas = [](const Vista& v) {
        return !(v.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) &&
               v.flags.testFlag(Qt::WindowCloseButtonHint) && v.flags.testFlag(Qt::WindowTitleHint);
    };
    auto dice = [](const std::string& n, const Vista& v) {
        std::ostringstream o;
        o << n << " " << v.clase << " \"" << v.titulo << "\" flags 0x" << std::hex << v.flags.toInt() << std::dec
          << ", " << v.menor.width() << "x" << v.menor.height() << " to " << v.mayor.width() << "x"
          << v.mayor.height();
        return o.str();
    };
    // The windows of fixed border the program opens.
    const std::map<std::string, std::string> fijas = {
        {"1414", "f_ASCII_ex"}, {"2611", "f_Tril"}, {"8011", "frmTip"}, {"5127", "MultiDialog"}};
    for (const auto& [n, clase] : fijas) {
        const auto& vs = vistas[n];
        const auto v = std::find_if(vs.begin(), vs.end(), [&](const Vista& x) { return x.clase == clase; });
        ASSERT_NE(v, vs.end()) << n << " did not open " << clase;
        EXPECT_TRUE(sin_cajas(*v)) << dice(n, *v);
        EXPECT_EQ(v->menor, v->mayor) << "resizable: " << dice(n, *v);
    }
    // Every window met whose size is held, and every tool window.
    int vistas_fijas = 0;
    for (const auto& [n, vs] : vistas)
        for (const Vista& v : vs)
            if (v.tipo == Qt::Tool || v.menor == v.mayor) {
                ++vistas_fijas;
                EXPECT_TRUE(sin_cajas(v)) << dice(n, v);
            }
    EXPECT_GE(vistas_fijas, static_cast<int>(fijas.size()));
}

}  // namespace
