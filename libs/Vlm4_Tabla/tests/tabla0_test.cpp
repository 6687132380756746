#include "libs/Vlm4_Tabla/Tabla0.h"
#include <gtest/gtest.h>
TEST(Tabla0, Crea) { Tabla0 t; EXPECT_EQ(t.Rows(), 4); }
