// The profile band commands through the installed program: a longitudinal
// read from a file, the command by number, the polyline picked on the view,
// the scripted dialog, and the band drawn into a new drawing.
#include <fstream>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/shell/tests/programa_comun.h"
#include "common/texto.h"

namespace {

using Programa = Programa_Fixture;
using vlm::ordenes::interaccion;

const u_Velmora1& dibujo(std::int32_t i) { return Dibujos.D[static_cast<std::size_t>(i)]; }

bool hay_texto(const std::string& t) {
    const auto& x = Dibujo_Actual.TeX;
    for (std::int32_t k = 1; k <= x.NoTex; ++k)
        if (x.TeX[static_cast<std::size_t>(k)].Text.rfind(t, 0) == 0) return true;
    return false;
}

struct Guitarra : Programa {
    std::int32_t plano = 0, lon = 0;

    // A longitudinal read through command 4216: terrain 0..40 m, lowest at 99.
    void longitudinal() {
        plano = Dibujos.a;
        const auto p = carpeta.path() / "eje.lon";
        std::ofstream(p, std::ios::binary)
            << "\t   0.000\t     100.250\r\n\t  20.000\t     101.500\r\n\t  40.000\t      99.000\r\n\r\n";
        guion.ficheros.push_back(p.string());
        orden("4216");
        lon = Dibujos.a;
        ASSERT_EQ(dibujo(lon).CLASE, "LONGITUDINAL");
        ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    }
    // A grade line over the terrain, on the terrain's layer.
    std::int32_t rasante(std::int32_t tipo) {
        VArray<std::int32_t> l;
        l.ReDim(2);
        Punto_crea("", 0, 103, 0, "", 1);
        l[1] = Dibujo_Actual.Pt.nPtos;
        Punto_crea("", 40, 104, 0, "", 1);
        l[2] = Dibujo_Actual.Pt.nPtos;
        Pol_crea_Indices(2, l);
        const std::int32_t r = Dibujo_Actual.Cn.NoPoli;
        Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(r)].Ver[0] = tipo;
        if (auto& f = vlm::servicio_vista().Zoom_Extensiones) f();
        pinta();
        return r;
    }
};

TEST_F(Guitarra, BandaDelTerrenoDeUnaPolilineaSeñalada) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("4204"));
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("4207"));
    // A plan gets no band: the message comes after the click.
    orden("4204");
    EXPECT_EQ(interaccion().Orden_Actual, "Guitarra_Pol");
    const std::int32_t antes = Dibujos.N;
    clic(*w, Dibujo_Actual.Zm.MinX, Dibujo_Actual.Zm.MinY);
    EXPECT_TRUE(mensaje_visto("El dibujo actual no es un Longitudinal ni un Perfil Transversal "));
    EXPECT_EQ(Dibujos.N, antes);

    longitudinal();
    orden("4204");
    ASSERT_EQ(interaccion().Orden_Actual, "Guitarra_Pol");
    clic(*w, 10, 100.875);
    ASSERT_EQ(Dibujos.N, lon + 1);
    EXPECT_EQ(Dibujos.a, lon + 1);
    EXPECT_EQ(dibujo(lon + 1).CLASE, "LONGITUDINAL");
    EXPECT_EQ(dibujo(lon + 1).Nombre, "Guitarra");
    EXPECT_TRUE(hay_texto("PC=90.00"));  // the datum proposed under the lowest point
    EXPECT_TRUE(hay_texto("Perfil Nº"));
    EXPECT_TRUE(hay_texto("Deformación Vertical = 1"));
    EXPECT_EQ(Dibujo_Actual.Zm.Def_Vert, 1);
    EXPECT_TRUE(interaccion().Orden_Actual.empty());
    // The longitudinal it came from keeps its kind, name and content; its
    // terrain line is now marked as such.
    const auto e = dibujo(lon).Entidades();
    EXPECT_EQ(dibujo(lon).Nombre, "eje.lon");
    EXPECT_EQ(e.TeX.NoTex, 0);
    ASSERT_EQ(e.Cn.NoPoli, 1);
    EXPECT_EQ(e.Cn.Cn[1].Ver[0], -300);
    EXPECT_EQ(dibujo(plano).CLASE, "PLANTA");
}

TEST_F(Guitarra, BandaDeRasantePorClicsYSinClics) {
    longitudinal();
    const std::int32_t r = rasante(0);
    orden("4207");
    ASSERT_EQ(interaccion().Orden_Actual, "Guitarra_Ras");
    clic(*w, 10, 100.875);  // the terrain
    ASSERT_EQ(interaccion().Orden_Actual, "Guitarra_Ras1");
    EXPECT_EQ(vlm::Trim(interaccion().Etiqueta_Caption), "Señala la rasante...");
    clic(*w, 10, 100.875);  // the terrain again: nothing
    ASSERT_EQ(interaccion().Orden_Actual, "Guitarra_Ras1");
    EXPECT_EQ(Dibujos.N, lon);
    clic(*w, 30, 103.75);  // the grade line
    ASSERT_EQ(Dibujos.N, lon + 1);
    EXPECT_EQ(dibujo(lon + 1).Nombre, "Guitarra Rasante");
    EXPECT_TRUE(hay_texto(" V- 1# PK  = 0+000# Cota= 103.000# Pte = 2.50000"));
    EXPECT_TRUE(hay_texto("Cotas de Rasante"));
    EXPECT_TRUE(hay_texto("Deformación Vertical = 1"));
    EXPECT_TRUE(interaccion().Orden_Actual.empty());

    // Back on the longitudinal with both lines marked: no click at all.
    M_Dibujo_Pon(lon, true);
    pinta();
    Dibujo_Actual.Cn.Cn[1].Ver[0] = -300;
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(r)].Ver[0] = -400;
    orden("4207");
    ASSERT_EQ(Dibujos.N, lon + 2);
    EXPECT_EQ(dibujo(lon + 2).Nombre, "Guitarra Rasante");

    // Cancelling the dialog leaves the project as it was.
    M_Dibujo_Pon(lon, true);
    pinta();
    const std::int32_t puntos = Dibujo_Actual.Pt.nPtos;
    vlm::Servicio_Guionado::Respuesta_Prop no;
    no.cierre = vlm::Cierre::Cancelar;
    guion.propiedades.push_back(no);
    orden("4207");
    EXPECT_EQ(Dibujos.N, lon + 2);
    EXPECT_EQ(Dibujos.a, lon);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos);
    guion.propiedades.push_back(no);
    orden("4204");
    clic(*w, 10, 100.875);
    EXPECT_EQ(Dibujos.N, lon + 2);
    EXPECT_EQ(Dibujos.a, lon);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos);
}

}  // namespace
