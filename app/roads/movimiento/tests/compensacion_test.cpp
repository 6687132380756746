// The correction of one pass of the earthwork balance: the difference of
// swollen fill and cut spread over the grade's length and 30 m.
#include "app/roads/movimiento/compensacion.h"

#include <gtest/gtest.h>

namespace {

TEST(Compensacion, CorreccionDeUnaPasada) {
    const struct {
        const char* caso;
        double desmonte, terraplen, esponja, longitud, correccion;
    } casos[] = {
        {"300 m3 more fill on 100 m: 0.1 m down", 1000, 1300, 1, 100, 0.1},
        {"more cut: up", 1300, 1000, 1, 100, -0.1},
        {"balanced", 500, 500, 1, 100, 0},
        {"swell 0 counts the fill once", 1000, 1300, 0, 100, 0.1},
        {"swell -0.5 becomes 0.5", 1000, 2600, -0.5, 100, 0.1},
        {"swell 1.2: the fill counts 20 % more", 1200, 1000, 1.2, 100, 0},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(vlm::movimiento::Correccion_Pasada(c.desmonte, c.terraplen, c.esponja, c.longitud), c.correccion,
                    1e-12)
            << c.caso;
}

}  // namespace
