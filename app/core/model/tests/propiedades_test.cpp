// The drawing property string in layer 0's name.
#include <gtest/gtest.h>

#include "app/core/model/propiedades.h"
#include "app/core/model/tests/comun.h"

using namespace vlm::test_modelo;

namespace {
std::string& cadena() { return Dibujo_Actual.Cp.Capas[0].Nombre; }
}  // namespace

TEST_F(ModeloDibujo, PropiedadesDeUnaCadenaVacia) {
    EXPECT_EQ(Dato_Dibujo_Lee("Foto"), "");
    EXPECT_EQ(Dato_Dibujo_Valor("Tierras"), 0);
    Dato_Dibujo_Pon("3D_Rx", "12,5");
    EXPECT_EQ(cadena(), "  3D_Rx 12,5");
    EXPECT_EQ(Dato_Dibujo_Valor("3D_Rx"), 12.5);
}

TEST_F(ModeloDibujo, PropiedadesFormaAntiguaDeSoloFoto) {
    cadena() = "C:\\Fotos\\orto.jpg";
    EXPECT_EQ(Dato_Dibujo_Lee("3D_Si"), "");
    EXPECT_EQ(cadena(), "Foto C:\\Fotos\\orto.jpg");
    EXPECT_EQ(Dato_Dibujo_Lee("Foto"), "C:\\Fotos\\orto.jpg");
}

TEST_F(ModeloDibujo, PropiedadesConBlancosYReescritura) {
    Dato_Dibujo_Pon("Foto", "/home/ana/mis fotos/orto 1.jpg");
    EXPECT_EQ(cadena(), "  Foto /home/ana/mis#fotos/orto#1.jpg");
    EXPECT_EQ(Dato_Dibujo_Lee("Foto"), "/home/ana/mis fotos/orto 1.jpg");
    Dato_Dibujo_Pon("3D_Rx", "1");
    Dato_Dibujo_Pon("3D_Rx", "2");
    EXPECT_EQ(cadena(), "  Foto /home/ana/mis#fotos/orto#1.jpg  3D_Rx 2 ");
    EXPECT_EQ(Dato_Dibujo_Lee("3D_Rx"), "2");
    EXPECT_EQ(Dato_Dibujo_Lee("Foto"), "/home/ana/mis fotos/orto 1.jpg");
}

TEST_F(ModeloDibujo, PropiedadesSoloCoincidenClavesEnteras) {
    // A plain substring search used to find a key inside another key or inside
    // a value (a photo path holding "P_Hch", a value "3D_Ry") and read or
    // overwrite that text instead.
    cadena() = "Foto C:\\P_Hch\\3D_Rx.jpg 3D_Rxx 7 Tierras 3D_Ry 3D_Ry 4";
    EXPECT_EQ(Dato_Dibujo_Lee("P_Hch"), "");
    EXPECT_EQ(Dato_Dibujo_Lee("3D_Rx"), "");
    EXPECT_EQ(Dato_Dibujo_Lee("3D_Rxx"), "7");
    EXPECT_EQ(Dato_Dibujo_Lee("3D_Ry"), "4");
    Dato_Dibujo_Pon("3D_Ry", "5");
    EXPECT_EQ(Dato_Dibujo_Lee("Tierras"), "3D_Ry");
    EXPECT_EQ(Dato_Dibujo_Lee("3D_Ry"), "5");
    EXPECT_EQ(Dato_Dibujo_Lee("Foto"), "C:\\P_Hch\\3D_Rx.jpg");
    Dato_Dibujo_Pon("P_Hch", "Si");
    EXPECT_EQ(Dato_Dibujo_Lee("Foto"), "C:\\P_Hch\\3D_Rx.jpg");
    EXPECT_EQ(Dato_Dibujo_Lee("P_Hch"), "Si");
}

TEST_F(ModeloDibujo, PropiedadesClaveAlFinalSinValor) {
    cadena() = "Foto a.jpg P_Hch";
    EXPECT_EQ(Dato_Dibujo_Lee("P_Hch"), "");
    Dato_Dibujo_Pon("P_Hch", "Si");
    EXPECT_EQ(cadena(), "Foto a.jpg P_Hch Si ");
    EXPECT_EQ(Dato_Dibujo_Lee("P_Hch"), "Si");
    // An empty value keeps the pairs after it readable.
    Dato_Dibujo_Pon("Foto", "");
    Dato_Dibujo_Pon("3D_Si", "Si");
    EXPECT_EQ(Dato_Dibujo_Lee("Foto"), "");
    EXPECT_EQ(Dato_Dibujo_Lee("P_Hch"), "Si");
    EXPECT_EQ(Dato_Dibujo_Lee("3D_Si"), "Si");
}
