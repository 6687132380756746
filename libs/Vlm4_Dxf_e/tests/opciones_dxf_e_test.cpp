// The options window's logic: rows disabled by their counts, the reactions
// of the boxes, and the answers read on "Aceptar".
#include "libs/Vlm4_Dxf_e/opciones_dxf_e.h"

#include <gtest/gtest.h>

namespace {

using namespace vlm::dxf;

TEST(Opciones_Dxf_e, FilasRespuestasYNumerosTecleados) {
    struct Caso {
        const char* que;
        std::int32_t nPtos, nPoli, nTria, nCurv, nRotu, nBloq;
        bool Ptos;
        bool marca_rot;
        const char* altura;
        const char* decimales;
        // answers
        bool ptos, poli, tria, text, rotu, bloq, pte;
        double altura_r;
        std::int16_t decimls;
    };
    // Decimals are rounded with halves to even: "2.5" gives 2 and "3.5" gives 4. The height
    // accepts a comma, so "0,5" is read as 0.5, and it is answered as 0 when the labels are not
    // asked for.
    const Caso casos[] = {
        {"texts only", 0, 0, 0, 0, 4, 0, true, false, "1", "3", false, false, false, false, true, false, false, 0, 3},
        {"all, labels", 5, 2, 9, 1, 3, 1, true, true, "2.5", "2.5", true, true, true, true, true, true, true, 2.5, 2},
        {"decimal comma height", 5, 0, 0, 0, 0, 0, true, true, "0,5", "3.5", true, false, false, true, false, false, false, 0.5, 4},
        {"points off", 5, 0, 0, 0, 0, 0, false, true, "1", "3", false, false, false, false, false, false, false, 0, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Opciones_Dxf_e o;
        Abre(o, c.altura, c.decimales);
        // The five trailing flags are true in every case, so the answers differ through the
        // counts, Ptos, the label tick and the two texts. In the first case nPoli is 0, so A_Poli
        // is false.
        Datos(o, c.nPtos, c.nPoli, c.nTria, c.nCurv, c.nRotu, c.nBloq, c.Ptos, true, true, true, true, true);
        EXPECT_FALSE(o.chkRot.marcada);   // the labels start unticked
        EXPECT_FALSE(o.atributos_activos);
        EXPECT_EQ(o.LabPte, std::to_string(c.nTria));
        // In "points off" the tick is sent all the same, and A_Text must still come out false.
        if (c.marca_rot) Marca(o, Control::Rot, true);
        Aceptar(o);
        EXPECT_TRUE(o.A_Acepatar);
        EXPECT_EQ(o.A_Ptos, c.ptos);
        EXPECT_EQ(o.A_Poli, c.poli);
        EXPECT_EQ(o.A_Tria, c.tria);
        EXPECT_EQ(o.A_Text, c.text);
        EXPECT_EQ(o.A_Rotu, c.rotu);
        EXPECT_EQ(o.A_Bloq, c.bloq);
        EXPECT_EQ(o.A_Pte, c.pte);
        EXPECT_DOUBLE_EQ(o.A_AlturaR, c.altura_r);
        EXPECT_EQ(o.A_Decimls, c.decimls);
        EXPECT_TRUE(o.en_3D);
    }
}

TEST(Opciones_Dxf_e, ReaccionesDeLasCasillas) {
    Opciones_Dxf_e o;
    Abre(o, "0", "3");
    EXPECT_EQ(o.txtAltura, "1");  // a stored height not above 0
    // There are three points but their box starts unticked, which keeps the labels box disabled
    // until the next step.
    Datos(o, 3, 0, 2, 0, 0, 0, false, false, false, false, false, true);
    EXPECT_FALSE(o.chkRot.activa);
    Marca(o, Control::Ptos, true);  // ticking "Puntos" offers the labels
    EXPECT_TRUE(o.chkRot.activa);
    EXPECT_FALSE(o.atributos_activos);
    Marca(o, Control::Rot, true);
    EXPECT_TRUE(o.atributos_activos);
    // A height that is not above 0 is not kept: the box shows "1" again.
    Altura_Editada(o, "-2");
    EXPECT_EQ(o.txtAltura, "1");
    EXPECT_TRUE(o.A_Pte);
    // Three changes leave this box unticked; A_Pte, true just above, must be false at the end
    // without Aceptar having been called.
    Marca(o, Control::Pte, false);
    Marca(o, Control::Pte, true);
    Marca(o, Control::Pte, false);
    Marca(o, Control::Pref, true);
    EXPECT_TRUE(o.txtPref_activo);
    Cancelar(o);
    EXPECT_FALSE(o.A_Acepatar);
    EXPECT_FALSE(o.A_Pte);
}

}  // namespace
