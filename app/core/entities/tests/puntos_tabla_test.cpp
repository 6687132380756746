// The old-to-new point map of a point table's returned rows.
#include <gtest/gtest.h>

#include <vector>

#include "app/core/entities/puntos_tabla.h"

namespace {

VArray<std::int32_t> columna(const std::vector<std::int32_t>& filas) {
    VArray<std::int32_t> n;
    n.ReDim(static_cast<std::int32_t>(filas.size()));
    for (std::size_t k = 0; k < filas.size(); ++k) n[k + 1] = filas[k];
    return n;
}

TEST(PuntosMapaTabla, CadaNumeroLlevaASuFila) {
    struct Caso {
        const char* que;
        std::vector<std::int32_t> filas;  // the N column of the returned rows
        std::int32_t viejos;
        std::vector<std::int32_t> nuevo;  // nuevo[1..viejos]
        bool identidad;
    } casos[] = {
        {"unchanged", {1, 2, 3, 4}, 4, {1, 2, 3, 4}, true},
        {"rows 3 and 10 of 10 deleted", {1, 2, 4, 5, 6, 7, 8, 9}, 10, {1, 2, 0, 3, 4, 5, 6, 7, 8, 0}, false},
        // The count stays, yet row 3 went and a row was added: 4 is now 3.
        {"one deleted, one added", {1, 2, 4, 0}, 4, {1, 2, 0, 3}, false},
        {"reordered", {2, 1, 3}, 3, {2, 1, 3}, false},
        // A number no point had, or one carried twice, is an added row.
        {"foreign and repeated numbers", {1, 9, 1, -4}, 2, {1, 0}, false},
        {"every row deleted", {}, 3, {0, 0, 0}, false},
        {"rows typed into an empty table", {0, 0, 0}, 0, {}, false},
    };
    for (const auto& c : casos) {
        bool identidad = !c.identidad;
        const auto nuevo = Puntos_Mapa_Tabla(columna(c.filas), static_cast<std::int32_t>(c.filas.size()), c.viejos,
                                             identidad);
        ASSERT_EQ(nuevo.size(), static_cast<std::size_t>(c.viejos) + 1) << c.que;
        EXPECT_EQ(std::vector<std::int32_t>(nuevo.begin() + 1, nuevo.end()), c.nuevo) << c.que;
        EXPECT_EQ(identidad, c.identidad) << c.que;
    }
    // A column shorter than the row count claimed reads what it has.
    bool identidad = true;
    const auto nuevo = Puntos_Mapa_Tabla(columna({1, 2}), 3, 3, identidad);
    EXPECT_FALSE(identidad);
    EXPECT_EQ(nuevo, (std::vector<std::int32_t>{0, 1, 2, 0}));
}

}  // namespace
