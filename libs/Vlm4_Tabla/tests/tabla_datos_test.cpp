#include <gtest/gtest.h>
TEST(Tabla_Datos, Vacio) {}
