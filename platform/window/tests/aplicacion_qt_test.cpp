// The last net of the program's QApplication: handlers that throw are told
// to the error report and the program goes on. This test program runs under
// its own Aplicacion_Qt (its own main below).
#include "platform/window/aplicacion_qt.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/errores.h"
#include "vlm_test/support.h"

namespace {

struct Informes {
    std::vector<std::string> mensajes, lugares;
    Informes() {
        vlm::set_informe_errores([this](const std::string& m, const std::string& l) {
            mensajes.push_back(m);
            lugares.push_back(l);
        });
    }
    ~Informes() { vlm::set_informe_errores({}); }
};

class Lanza : public QObject {
public:
    int vistos = 0;
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) {
            ++vistos;
            throw vlm::VbError(13, "Type mismatch", "Vlm4_Prueba");
        }
        return QObject::event(e);
    }
};

TEST(AplicacionQt, EventoQueLanzaSeInformaYSigue) {
    ASSERT_NE(dynamic_cast<vlm::platform::Aplicacion_Qt*>(QCoreApplication::instance()), nullptr);
    Informes inf;
    Lanza o;
    QEvent e(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&o, &e));
    ASSERT_EQ(inf.mensajes.size(), 1u);
    EXPECT_EQ(inf.mensajes[0], "Velmora - Error nº 13: Type mismatch");
    EXPECT_EQ(inf.lugares[0], "Vlm4_Prueba");

    // Posted and timer events inside a running event loop: the loop goes on
    // to its end.
    QEventLoop bucle;
    QCoreApplication::postEvent(&o, new QEvent(QEvent::User));
    QTimer::singleShot(0, [] { throw std::out_of_range("fuera"); });
    QTimer::singleShot(50, &bucle, &QEventLoop::quit);
    QTimer guardia;  // a hard bound, should the loop never end
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, &bucle, [&] {
        ADD_FAILURE() << "the event loop did not end";
        bucle.quit();
    });
    guardia.start(20000);
    bucle.exec();
    EXPECT_EQ(o.vistos, 2);
    ASSERT_EQ(inf.mensajes.size(), 3u);
    std::vector<std::string> resto{inf.mensajes[1], inf.mensajes[2]};
    std::sort(resto.begin(), resto.end());
    EXPECT_EQ(resto[0], "Velmora - Error nº 13: Type mismatch");
    EXPECT_EQ(resto[1], "Velmora - Error nº 9: Subscript out of range");
}

TEST(AplicacionQt, BotonQueLanzaSigueFuncionando) {
    Informes inf;
    QPushButton b("Calcular");
    int pulsado = 0;
    QObject::connect(&b, &QPushButton::clicked, [&] {
        if (++pulsado == 1) throw std::runtime_error("no se puede");
    });
    b.show();
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(pulsado, 2);
    ASSERT_EQ(inf.mensajes.size(), 1u);
    EXPECT_EQ(inf.mensajes[0], "Velmora - Error nº 5: no se puede");
    EXPECT_FALSE(b.isDown());  // the press that failed did not leave it stuck
}

}  // namespace

// A failure that unwinds through Qt's own mouse delivery leaves the event
// objects Qt had in hand behind (a few hundred bytes): the price of the last
// net, which this program provokes on purpose. Leak checking would report
// Qt's, not ours.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    vlm::test::init_process_environment();
    vlm::platform::Aplicacion_Qt app(argc, argv);
    vlm::test::init_process_environment();
    return RUN_ALL_TESTS();
}
