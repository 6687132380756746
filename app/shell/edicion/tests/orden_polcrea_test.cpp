// The polyline toolbar's order box: the read-out of each kind of order, the
// orders it refuses (and whose read-out it leaves alone), and the history.
#include <gtest/gtest.h>

#include "app/shell/edicion/orden_polcrea.h"

namespace {

TEST(Orden_Polcrea, TheReadOutNamesEachKindOfOrderAndRefusesMalformedOnes) {
    struct Caso {
        const char* orden;
        const char* lectura;  // empty: refused
    };
    const Caso casos[] = {
        {"100 200", "Absolutas:    X = 100.000 ,   Y = 200.000"},
        {" 100 200", "Absolutas:    X = 100.000 ,   Y = 200.000"},
        {"100,200", "Absolutas:    X = 100.000 ,   Y = 200.000"},
        {"@10,10", "Realativas:  Incremento en X = 10.000,   en Y= 10.000"},
        {"20<150", "Absolutas:    Distancia = 20.000 ,    Acimut = 150.00000"},
        {"@20<50", "Relativas:  Distancia = 20.000 ,    Ángulo = 50.00000"},
        {"1.5.2", ""},
        {"5-3", ""},
        {"1.5.2,3", ""},
        {"5-3,1", ""},
        {"10,20,30", ""},  // a third number is never glued to the second
        {"-", ""},
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(vlm::Polcrea_Lectura(c.orden), c.lectura) << c.orden;
}

TEST(Orden_Polcrea, TheHistoryKeepsTheLastFiveOrders) {
    vlm::Historial_Polcrea h;
    EXPECT_EQ(h.Ultima(), "");
    for (const char* o : {"1,1", "2,2", "3,3", "4,4", "5,5", "@6,6"}) h.Añade(o);
    EXPECT_EQ(h.h[0], "Orden:  2,2");
    EXPECT_EQ(h.h[4], "Orden:  @6,6");
    EXPECT_EQ(h.Ultima(), "@6,6");
    for (char c : std::string("0123456789 ,-.<@")) EXPECT_TRUE(vlm::Polcrea_Caracter_Valido(c)) << c;
    for (char c : std::string("aVx;:/+")) EXPECT_FALSE(vlm::Polcrea_Caracter_Valido(c)) << c;
}

}  // namespace
