// The photo commands through the dispatcher and their click steps: steps of
// the toolbar, the move that previews and is undone by a cancel, the turn by
// three points and the six-point fit, the removal of the reference.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

#include "app/commands/motor/despacho.h"
#include "app/commands/tablas/fotos.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/model/foto_geometria.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model/propiedades.h"
#include "app/render/foto_raster.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

// The scene shared by the tests: a 400 by 300 pixel photo at 0.5 units per pixel with X1 1000 and
// Y1 2000, thus 200 units wide. The paths are built from dir, which must stay declared above them.
struct Foto_Mundo {
    test::Motor_Mundo mundo;
    test::TempDir dir;
    std::string foto = dir.str() + "/orto.jpg";
    std::string jgw = dir.str() + "/orto.jgw";
    int redibujos = 0;

    Foto_Mundo() {
        QImage im(400, 300, QImage::Format_RGB32);
        im.fill(Qt::darkCyan);
        EXPECT_TRUE(im.save(QString::fromStdString(foto), "JPG"));
        // The hook captures this, so the scene has to stay where it was built while the hook is in
        // use.
        servicio_vista().Dibuja_Entidades = [this] { ++redibujos; };
        Dato_Dibujo_Pon("Foto", foto);
        EXPECT_TRUE(Foto_Mete(foto));
        auto& F = T_Foto;
        // The geometry is set by hand after Foto_Mete, then Bordes brings the edges into line and
        // Foto_Graba writes it, so memory and world file agree when a test begins.
        F.EscalaX = F.EscalaY = 0.5;
        F.X1 = 1000, F.Y1 = 2000;
        foto::Bordes(F);
        F.Visible = true;
        bool marca = true;
        EXPECT_TRUE(Foto_Graba(foto, marca));
    }
    // Empties the raster cache so that no picture is carried over from one test to the next.
    ~Foto_Mundo() { render::Foto_Cache_Vacia(); }

    // One click as the step machine's two-point frame hands it on.
    void clic(double x, double y) {
        auto& st = interaccion();
        auto& d = st.Dos_Puntos;
        Clic c;
        c.X0 = c.Xp = x, c.Y0 = c.Yp = y;
        // Copied before the step runs, because a step may replace Orden_Actual while it is
        // working. The frame's points and ON are likewise updated first, so the step finds them
        // current.
        const std::string o = st.Orden_Actual;
        if (d.ON != VTrue) {
            d.X1 = x, d.Y1 = y, d.ON = VTrue;
            Ejecuta_Paso(Ruta::Primer_Punto, o, c);
        } else {
            d.X2 = x, d.Y2 = y, d.ON = VFalse;
            Ejecuta_Paso(Ruta::Dos_Puntos, o, c);
        }
    }
    // A pointer move runs only the preview route and leaves the two-point frame untouched, so it
    // can be repeated between clicks.
    void mueve(double x, double y) {
        Clic c;
        c.X0 = c.Xp = x, c.Y0 = c.Yp = y;
        Ejecuta_Paso(Ruta::Previa, interaccion().Orden_Actual, c);
    }
    std::string en_disco() const { return Lee_Fichero_Entero(jgw); }
};

}  // namespace

TEST(Fotos, ToolbarStepsMoveScaleTurnAndWrite) {
    Foto_Mundo w;
    // At this zoom a single sign moves the photo 1 unit and a double one 10: X1 goes from 1000 to
    // 1001 and Y1 from 2000 to 1990.
    Dibujo_Actual.Zm.EE = 0.5;
    Foto_Edita("DX+");
    EXPECT_DOUBLE_EQ(T_Foto.X1, 1001);
    Foto_Edita("DY--");
    EXPECT_DOUBLE_EQ(T_Foto.Y1, 1990);
    Foto_Edita("EX--");
    Foto_Edita("EX--");
    // Each EX-- multiplies the scale by 1.01, so two give 1.0201 and 0.5 becomes 0.51005. The
    // right edge follows from X1 and the 400 pixels.
    EXPECT_NEAR(T_Foto.EscalaX, 0.5 * 1.0201, 1e-15);
    EXPECT_DOUBLE_EQ(T_Foto.X2, 1001 + 400 * T_Foto.EscalaX);
    // Every step is on file at once, in the standard form.
    const auto g = foto::Mundo_Lee_Texto(w.en_disco());
    ASSERT_TRUE(g);
    EXPECT_EQ(*g, foto::A_Geotransformacion(T_Foto));
    Foto_Edita("G++");
    EXPECT_DOUBLE_EQ(T_Foto.Rotacion, 1);
    EXPECT_DOUBLE_EQ(T_Foto.X1, 1001);  // turned about its daz-left corner
    EXPECT_EQ(*foto::Mundo_Lee_Texto(w.en_disco()), foto::A_Geotransformacion(T_Foto));
    // Five steps were run, each expected to redraw; a lower bound leaves room for further redraws.
    EXPECT_GE(w.redibujos, 5);
    EXPECT_TRUE(w.mundo.dlg.cajas.llamadas.empty());
    EXPECT_TRUE(w.mundo.errores.empty());
}

TEST(Fotos, WithoutPhotoStepsAreRefused) {
    Foto_Mundo w;
    // Only the drawing's key is emptied while T_Foto keeps its geometry, so the refusal has to
    // come from the key.
    Dato_Dibujo_Pon("Foto", "");
    const double x = T_Foto.X1;
    Foto_Edita("DX+");
    EXPECT_DOUBLE_EQ(T_Foto.X1, x);
    ASSERT_EQ(w.mundo.dlg.cajas.llamadas.size(), 1u);
    EXPECT_EQ(w.mundo.dlg.cajas.llamadas[0].prompt, "No hay foto Ráster insertada");
    EXPECT_EQ(w.mundo.dlg.cajas.llamadas[0].title, "Fotohrafía Ráster:");
}

TEST(Fotos, MovePreviewsInMemoryAndEscPutsItBack) {
    Foto_Mundo w;
    const std::string antes = w.en_disco();
    Orden_Ejecuta("6026");
    EXPECT_EQ(interaccion().Orden_Actual, "Foto_Desplaza");
    w.clic(1010, 1990);
    w.mueve(1015, 1993);
    // The pointer is 5 and 3 units from the first click, so the corner goes from 1000, 2000 to
    // 1005, 2003.
    EXPECT_DOUBLE_EQ(T_Foto.X1, 1005);
    EXPECT_DOUBLE_EQ(T_Foto.Y1, 2003);
    w.mueve(1030, 1990);
    // Measured from the first click and the starting position: 1000 + 20. Adding the shift to the
    // previous preview would give 1025.
    EXPECT_DOUBLE_EQ(T_Foto.X1, 1020);
    EXPECT_EQ(w.en_disco(), antes);  // the preview writes nothing
    Orden_Anula(0);                   // Esc
    EXPECT_DOUBLE_EQ(T_Foto.X1, 1000);
    EXPECT_DOUBLE_EQ(T_Foto.Y1, 2000);
    EXPECT_EQ(w.en_disco(), antes);
    // Completed, the move is kept and written.
    Orden_Ejecuta("6026");
    w.clic(1010, 1990);
    w.mueve(1012, 1991);
    w.clic(1020, 1985);
    // The second click decides, not the last preview: 1020 - 1010 is 10 and 1985 - 1990 is -5.
    EXPECT_DOUBLE_EQ(T_Foto.X1, 1010);
    EXPECT_DOUBLE_EQ(T_Foto.Y1, 1995);
    EXPECT_EQ(interaccion().Orden_Actual, "");
    EXPECT_EQ(*foto::Mundo_Lee_Texto(w.en_disco()), foto::A_Geotransformacion(T_Foto));
    // A cancel after completion must find nothing to put back.
    Orden_Anula(0);
    EXPECT_DOUBLE_EQ(T_Foto.X1, 1010);
}

TEST(Fotos, TurnByThreePointsPreviewsAndEnds) {
    Foto_Mundo w;
    const std::string antes = w.en_disco();
    Orden_Ejecuta("6027");
    EXPECT_EQ(Estado_Orden.Transformacion, "F_Gira");
    // Pivot at the photo's corner, reference north of it, new position east.
    w.clic(1000, 2000);
    w.clic(1000, 2010);
    EXPECT_EQ(interaccion().Orden_Actual, "Pto_2_3");
    EXPECT_EQ(interaccion().Indicacion_Pendiente, "Indica la nueva posición...");
    w.mueve(1010, 2000);
    // From north to east of the pivot is a clockwise quarter turn, which counts as 100 grads.
    EXPECT_NEAR(T_Foto.Rotacion, 100, 1e-9);
    EXPECT_EQ(w.en_disco(), antes);
    // The cancel restores the photo even though the command has already passed to its second name,
    // Pto_2_3.
    Orden_Anula(0);
    EXPECT_DOUBLE_EQ(T_Foto.Rotacion, 0);
    // Scale in X about X 1100 from 1110 to 1120: the pixel under 1100 stays.
    Orden_Ejecuta("6031");
    w.clic(1100, 1950);
    w.clic(1110, 1950);
    w.clic(1120, 1950);
    // The distance to the pivot grows from 10 to 20, a factor of 2, so the scale goes from 0.5 to
    // 1. The corner, 100 units left of the pivot, ends 200 units left, at 900.
    EXPECT_NEAR(T_Foto.EscalaX, 1, 1e-12);
    EXPECT_NEAR(T_Foto.X1, 1100 - 100 * 2, 1e-9);
    EXPECT_EQ(*foto::Mundo_Lee_Texto(w.en_disco()), foto::A_Geotransformacion(T_Foto));
    EXPECT_EQ(interaccion().Orden_Actual, "");
}

// Three references and their positions under a turn of 100 grads and other
// scales: seven clicks put the photo on them.
TEST(Fotos, SixPointFitPlacesThePhoto) {
    Foto_Mundo w;
    t_Foto debe = T_Foto;
    debe.EscalaX = 0.25, debe.EscalaY = 0.3, debe.Rotacion = 100, debe.X1 = 1200, debe.Y1 = 2100;
    const auto ahora = foto::Foto_Afin(T_Foto), luego = foto::Foto_Afin(debe);
    // Each row holds a pixel's present position in columns 0 and 1 and its wanted one in 2 and 3.
    double r[3][4];
    // The three pixels must not lie on one line, or they would not determine an affine
    // transformation.
    const double px[3][2] = {{20, 20}, {380, 40}, {150, 280}};
    for (int i = 0; i < 3; ++i) {
        ahora.Aplica(px[i][0], px[i][1], r[i][0], r[i][1]);
        luego.Aplica(px[i][0], px[i][1], r[i][2], r[i][3]);
    }
    Orden_Ejecuta("6024");
    EXPECT_EQ(Estado_Orden.Transformacion, "");
    w.clic(r[0][0], r[0][1]);
    w.clic(r[1][0], r[1][1]);
    w.clic(r[2][0], r[2][1]);
    EXPECT_EQ(interaccion().Orden_Actual, "Pto_4");
    // The wanted positions are clicked in the same order as the references, since the order is all
    // that pairs them.
    w.clic(r[0][2], r[0][3]);
    w.clic(r[1][2], r[1][3]);
    w.clic(r[2][2], r[2][3]);
    EXPECT_EQ(interaccion().Orden_Actual, "Pto_6_7");
    // The geometry is recovered from the clicked coordinates alone, hence tolerances instead of
    // exact equality.
    EXPECT_NEAR(T_Foto.Rotacion, 100, 1e-9);
    EXPECT_NEAR(T_Foto.EscalaX, 0.25, 1e-12);
    EXPECT_NEAR(T_Foto.EscalaY, 0.3, 1e-12);
    EXPECT_NEAR(T_Foto.X1, 1200, 1e-8);
    EXPECT_NEAR(T_Foto.Y1, 2100, 1e-8);
}

TEST(Fotos, RemovingTheReferenceKeepsTheOtherKeys) {
    Foto_Mundo w;
    // A second key shows that the removal clears the photo's entry and not the rest of the
    // drawing's data.
    Dato_Dibujo_Pon("3D_Rx", "1.5");
    // Queued beforehand, because the box is answered inside Orden_Ejecuta.
    w.mundo.dlg.cajas.respuestas = {platform::resp::OK};
    Orden_Ejecuta("6025");
    EXPECT_EQ(Dato_Dibujo_Lee("Foto"), "");
    EXPECT_EQ(Dato_Dibujo_Lee("3D_Rx"), "1.5");
    EXPECT_FALSE(T_Foto.Visible);
    EXPECT_TRUE(Existe_Fichero(w.jgw));  // the files stay
    const auto filas = Foto_Propiedades_Filas();
    ASSERT_EQ(filas.size(), 14u);
    EXPECT_EQ(filas[10], (std::pair<std::string, std::string>{"Ancho en pixel", "400"}));
}
