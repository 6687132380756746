#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

// Layers named and switched as given (1..n), point i on layer puntos[i-1].
void pon_capas(const std::vector<std::pair<std::string, bool>>& capas, const std::vector<int>& puntos) {
    // The vectors count from 0 and the drawing from 1, so capas[0] becomes layer 1. The points
    // must exist before their layers can be assigned.
    auto& d = Dibujo_Actual;
    d.Cp.nocap = static_cast<std::int32_t>(capas.size());
    d.Cp.Capas.ReDim(d.Cp.nocap);
    for (std::size_t i = 0; i < capas.size(); ++i)
        d.Cp.Capas[i + 1] = udt_capa{capas[i].first, capas[i].second ? VTrue : VFalse,
                                     static_cast<std::int32_t>(100 + i), 0, 0};
    test::Motor_Mundo::pon_puntos(static_cast<int>(puntos.size()));
    for (std::size_t i = 0; i < puntos.size(); ++i) d.Pt.CapaP[i + 1] = static_cast<std::int16_t>(puntos[i]);
    d.Capa_Actual = 1;
}

// Reads only up to nocap, so entries left in the array beyond the count are not seen.
std::vector<std::string> nombres() {
    std::vector<std::string> v;
    for (std::int32_t i = 1; i <= Dibujo_Actual.Cp.nocap; ++i)
        v.push_back(Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(i)].Nombre);
    return v;
}

// A deleted point shows as a shorter list, a renumbered layer as a changed value.
std::vector<int> capas_de_puntos() {
    std::vector<int> v;
    for (std::int32_t i = 1; i <= Dibujo_Actual.Pt.nPtos; ++i) v.push_back(Dibujo_Actual.Pt.CapaP[i]);
    return v;
}

struct Caso {
    const char* nombre;
    const char* codigo;
    std::vector<std::pair<std::string, bool>> capas;
    std::vector<int> puntos;
    std::vector<std::string> capas_despues;
    std::vector<int> puntos_despues;
    // Message boxes expected, counted exactly: a command meant to be silent fails if it shows one.
    int avisos = 0;
    const char* nueva = nullptr;  // the name typed in "Crear capa:"
    std::int32_t actual = 1;      // the current layer
    std::int32_t elegida = 0;     // the layer of the row selected in the layer list
};

// The layer list of the main window with one row selected.
struct Lista_Capas : Vista_Capas {
    // 0 stands for no row selected; otherwise it is a 1-based layer number.
    std::int32_t elegida = 0;
    void Limpia() override {}
    void Añade(const Item_Capa&) override {}
    void Capa_Principal(const std::string&, std::int32_t, std::int32_t) override {}
    std::int32_t Fila_Elegida() const override { return elegida; }
};

TEST(TablaCapas, FilasPorElDespachador) {
    // In the first case layer 2 holds no point and goes, so C drops from 3 to 2 and the points
    // from 1, 3, 3 to 1, 2, 2. With B switched off, its two points go with it. Equal names merge
    // into the first: the point on layer 3 moves to 1.
    const Caso casos[] = {
        // From the menu the empty layers go silently.
        {"vacías", "2421", {{"A", true}, {"B", true}, {"C", true}}, {1, 3, 3}, {"A", "C"}, {1, 2, 2}},
        {"sin vacías", "2421", {{"A", true}, {"B", true}}, {1, 2}, {"A", "B"}, {1, 2}},
        {"una sola capa", "2421", {{"A", true}}, {1}, {"A"}, {1}},
        {"desactivadas con lo suyo", "2423", {{"A", true}, {"B", false}, {"C", true}}, {1, 2, 3, 2},
         {"A", "C"}, {1, 2}},
        {"iguales tras la pregunta", "2451", {{"A", true}, {"B", true}, {"A", true}}, {1, 2, 3}, {"A", "B"},
         {1, 2, 1}, 1},
        {"sin iguales", "2451", {{"A", true}, {"B", true}}, {1, 2}, {"A", "B"}, {1, 2}, 1},
        {"capa nueva", "2411", {{"A", true}}, {1}, {"A", "Cota"}, {1}, 0, "Cota"},
        {"capa actual con lo suyo", "2424", {{"A", true}, {"B", true}, {"C", true}}, {1, 2, 3, 2}, {"A", "C"},
         {1, 2}, 0, nullptr, 2},
        {"capa actual que no existe", "2424", {{"A", true}, {"B", true}}, {1, 2}, {"A", "B"}, {1, 2}, 0, nullptr, 5},
        {"aislar la elegida", "2425", {{"A", true}, {"B", true}, {"C", true}}, {1, 2, 3, 2}, {"B"}, {1, 1}, 0,
         nullptr, 1, 2},
        {"aislar sin fila elegida", "2425", {{"A", true}, {"B", true}}, {1, 2}, {"A", "B"}, {1, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        test::Motor_Mundo mundo;
        pon_capas(c.capas, c.puntos);
        // Has to follow pon_capas, which resets the current layer to 1.
        Dibujo_Actual.Capa_Actual = static_cast<std::int16_t>(c.actual);
        Lista_Capas lista;
        lista.elegida = c.elegida;
        servicio_ventana().capas = &lista;
        if (c.nueva) {
            // The typed name is queued before the command runs, because the dialog is answered
            // during Orden_Ejecuta.
            Servicio_Guionado::Respuesta_Prop r;
            r.textos[1] = c.nueva;
            mundo.dlg.propiedades.push_back(r);
        }
        Orden_Ejecuta(c.codigo);
        EXPECT_EQ(nombres(), c.capas_despues);
        EXPECT_EQ(capas_de_puntos(), c.puntos_despues);
        EXPECT_EQ(static_cast<int>(mundo.dlg.cajas.llamadas.size()), c.avisos);
        if (c.nueva) {
            // A new layer is added last and becomes the current one, so its number equals the
            // count.
            EXPECT_EQ(Dibujo_Actual.Capa_Actual, Dibujo_Actual.Cp.nocap);
        }
        EXPECT_TRUE(mundo.errores.empty());
        EXPECT_TRUE(mundo.informes.empty());
        // The service holds a pointer to this iteration's local list, so it is cleared before the
        // list is destroyed.
        servicio_ventana().capas = nullptr;
    }
}

}  // namespace
