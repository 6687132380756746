// The alignment editors' tables: what a typed cell reads as, and the plan
// table typed into and accepted, or refused on a cell that is no number.
#include "app/commands/acuerdos/c_ejes1.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/modal.h"
#include "vlm_test/support.h"

namespace {

TEST(TablasEjes, NumerosTecleados) {
    const std::pair<const char*, std::optional<double>> casos[] = {
        {"150", 150}, {" 12,5 ", 12.5}, {"0.25", 0.25}, {"-3", -3}, {"1e3", 1000},
        {"", std::nullopt}, {"12a", std::nullopt}, {"R=5", std::nullopt}, {"1,2,3", std::nullopt},
    };
    for (const auto& [t, v] : casos) EXPECT_EQ(vlm::ejes::Numero_Tecleado(t), v) << t;
    std::vector<double> r;
    EXPECT_EQ(vlm::ejes::Columna_Lee({"1", "2,5", "x", "4"}, r), 3);
    EXPECT_EQ(vlm::ejes::Columna_Lee({"1", "2,5"}, r), 0);
    EXPECT_EQ(r, (std::vector<double>{0, 1, 2.5}));
    EXPECT_EQ(vlm::ejes::Numero_Celda(150), "150");
    EXPECT_EQ(vlm::ejes::Numero_Celda(12.3456), "12.346");
}

TEST(TablasEjes, TablaEnPlantaTecleada) {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    vlm::Servicio_Guionado::Instala inst(guion);
    const std::vector<double> X = {0, 0, 100, 180, 0}, Y = {0, 0, 0, -90, 0}, A = {0, 140, 0, 0, 0};
    std::vector<double> R = {0, 35.5, 0, 0, 0};
    c_Ejes1 e;
    // A letter in a radius keeps the table up with a message; then a good one.
    const bool ok = vlm::test::responde<A_Ejes>(
        [&](A_Ejes& f) {
            ASSERT_EQ(f.Tabla->rowCount(), 3);
            EXPECT_EQ(f.Tabla->item(1, 0)->text().toStdString(), "2");
            EXPECT_EQ(f.Tabla->item(1, 4)->text().toStdString(), "35.5");
            EXPECT_FALSE(f.Tabla->item(1, 3)->flags() & Qt::ItemIsEditable);
            EXPECT_EQ(f.txtIntervalo->text().toStdString(), "1");  // nothing kept yet
            f.Tabla->item(1, 4)->setText("6O");
            f.txtIntervalo->setText("2,5");
            f.Tabla->setCurrentCell(1, 4);
            QMetaObject::invokeMethod(f.findChild<QObject*>("Botones"), "accepted");
            EXPECT_TRUE(f.isVisible());
            f.Tabla->item(1, 4)->setText("60");
            QMetaObject::invokeMethod(f.findChild<QObject*>("Botones"), "accepted");
        },
        [&] { return e.A_Ejes(3, X, Y, A, R); });
    EXPECT_TRUE(ok);
    ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas[0].prompt, "El valor de la fila 2 no es un número");
    EXPECT_EQ(R[1], 60);
    EXPECT_EQ(e.A_intervalo, 2.5);
    // The interval is offered again next time; cancel leaves the radii.
    R[1] = 7;
    const bool cancelado = vlm::test::responde<A_Ejes>(
        [&](A_Ejes& f) {
            EXPECT_EQ(f.txtIntervalo->text().toStdString(), "2.5");
            f.reject();
        },
        [&] { return e.A_Ejes(3, X, Y, A, R); });
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(R[1], 7);
}

}  // namespace
