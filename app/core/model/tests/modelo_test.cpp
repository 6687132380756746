// Clearing, storing and loading, the library records and the block buffer,
// and adding one drawing into another.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model/propiedades.h"
#include "app/core/model/registros.h"
#include "app/core/model/sumar.h"
#include "app/core/model/tests/comun.h"
#include "types/records_texto.h"

using namespace vlm::test_modelo;

namespace {

// A drawing with a bit of everything as the current drawing.
void dibujo_completo() {
    auto& d = Dibujo_Actual;
    pon_puntos(d.Pt, 6, 2);
    pon_triangulos(d.Tr, {{1, 2, 3}, {2, 3, 4}});
    d.Tr.TriCol = 77;
    pon_polis(d.Cn, {polilinea({1, 2, 3}), polilinea({4, 5, 6, 4}, -200, 2)});
    pon_textos(d.TeX, {"uno", "dos"});
    pon_capas(d.Cp, 2, "Foto C:\\fotos\\orto.jpg 3D_Si No");
    d.Capa_Actual = 2;
    d.Zm.Ox = 1000; d.Zm.oY = 2000; d.Zm.EE = 0.5; d.Zm.Def_Vert = 3;
    d.Pun.Tamaño = 7; d.Pun.RotNom = 1;
    d.Cua.IntervH = 50;
    d.Pref.X = 12;
    d.Pols.DibujaPol = 1;
    d.Tri.EquidFinas = 1; d.Tri.EquidMaestras = 5; d.Tri.ColorFinas = 3; d.Tri.ColorMaestras = 4;
    d.Cv.NoCurvas = 1;
    d.Cv.Cv.ReDim(1);
    d.Cv.Cv[1].nVer = 1;
    d.Cv.Cv[1].Ver.ReDim(1);
    d.Cv.Param.finas = 1; d.Cv.Param.Maestras = 5; d.Cv.Param.color_F = 3; d.Cv.Param.color_m = 4;
    d.Cv.Param.Hecho = VTrue;
}

// Two drawings: the current one with a bit of everything, record 2 a small
// one of three points.
void dos_dibujos() {
    Dibujos.N = 2;
    Dibujos.D.ReDimPreserve(2);
    pon_puntos(Dibujos.D[2].Pt, 3);
    dibujo_completo();
}

}  // namespace

TEST_F(ModeloDibujo, BorraTodoDejaLosArraysConSoloElElementoCero) {
    dibujo_completo();
    auto& d = Dibujo_Actual;
    d.Zm.MaxZ = 9; d.Zm.MinZ = 1; d.Zm.MaxX = 5; d.Pun.Forma = 3; d.Pun.RotCta = 1;
    Transitorio.Perfil_Copia_n = 12;
    d.Sel_Pun.n = 1; d.Sel_Pun.L.ReDim(1); d.Sel_Pun.L[1] = 3;
    bool anulada = false;
    vlm::servicio_ordenes().Orden_Anula = [&](bool keep) { anulada = !keep; };
    Borra_Todo();
    for (auto* a : {&d.Pt.X, &d.Pt.Y, &d.Pt.z}) EXPECT_EQ(a->size(), 1u);
    EXPECT_EQ(d.Pt.Nmb.size(), 1u);
    EXPECT_EQ(d.Pt.CapaP.size(), 1u);
    EXPECT_EQ(d.Cn.Cn.size(), 1u);
    EXPECT_EQ(d.TeX.TeX.size(), 1u);
    EXPECT_EQ(d.Cp.Capas.size(), 1u);
    EXPECT_EQ(d.Cv.Cv.size(), 1u);
    EXPECT_EQ(d.Pt.nPtos + d.Cn.NoPoli + d.TeX.NoTex + d.Cp.nocap + d.Cv.NoCurvas, 0);
    EXPECT_EQ(d.Tr.NoTri, 0);
    EXPECT_FALSE(d.Tr.V1.dimensioned());
    EXPECT_EQ(d.Tr.V1.size() + d.Tr.V2.size() + d.Tr.V3.size(), 0u);
    EXPECT_EQ(d.Zm.Def_Vert, 1.0);
    EXPECT_EQ(Dato_Dibujo_Lee("Foto"), "");
    EXPECT_EQ(d.Sel_Pun.n, 0);
    EXPECT_EQ(d.Sel_Pun.L.size(), 1u);
    EXPECT_EQ(Transitorio.Perfil_Copia_n, 0);
    EXPECT_TRUE(anulada);
    // Kept: heights, origin and scale, the other point display settings.
    EXPECT_EQ(d.Zm.MaxZ, 9); EXPECT_EQ(d.Zm.MinZ, 1); EXPECT_EQ(d.Zm.Ox, 1000); EXPECT_EQ(d.Zm.EE, 0.5);
    EXPECT_EQ(d.Zm.MaxX, 0);
    EXPECT_EQ(d.Pun.Forma, 3);
    EXPECT_EQ(d.Pun.RotNom, 1);
    EXPECT_EQ(d.Pun.Tamaño, 4); EXPECT_EQ(d.Pun.RotNum, 1); EXPECT_EQ(d.Pun.RotCta, 0); EXPECT_EQ(d.Pun.EstiloColor, 0);
}

TEST_F(ModeloDibujo, BorraMDTDejaMenosUnoYVerticesDeUnElemento) {
    dibujo_completo();
    Dibujo_Actual.Tr.TriCol = 5;
    Borra_MDT();
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, -1);
    EXPECT_EQ(Dibujo_Actual.Tr.V1.size(), 1u);
    EXPECT_EQ(Dibujo_Actual.Tr.V3.size(), 1u);
    EXPECT_EQ(Dibujo_Actual.Tr.TriCol, 5);
}

TEST_F(ModeloDibujo, DibujosIniciaDejaUnPlanoNuevo) {
    vlm::servicio_ventana().Carpeta_Programa = [] { return std::string("/opt/velmora"); };
    Dibujos.D.ReDim(4);
    Dibujos.N = Dibujos.a = 4;
    Dibujos_Inicia();
    EXPECT_EQ(Dibujos.N, 1);
    EXPECT_EQ(Dibujos.a, 1);
    EXPECT_EQ(Dibujos.D.UBound(), 1);
    EXPECT_EQ(Dibujos.D[1].CLASE, "PLANTA");
    EXPECT_EQ(Dibujos.D[1].Nombre, "Dibujo_1");
    EXPECT_EQ(Dibujos.D[0], u_Velmora1{});
    // No path until the user saves it: not the (read-only) program folder.
    EXPECT_EQ(vlm::Caption_Actual(), "Velmora 2026 : Dibujo_1");
    EXPECT_FALSE(Banderas.Ocupado);
}

TEST_F(ModeloDibujo, GuardarYCargarDevuelveElDibujo) {
    dibujo_completo();
    Dibujo_Actual.Mostrar_Bloques = 1;
    const t_Dibujo_Actual antes = Dibujo_Actual;
    ASSERT_TRUE(Velmora_Haz());
    const u_Velmora1& r = Dibujos.D[1];
    EXPECT_EQ(r.Entidades().Pt, antes.Pt);
    EXPECT_EQ(r.Cp.Caprincipal, 2);
    EXPECT_EQ(r.OT, "1" + std::string(29, ' '));
    EXPECT_EQ(r.Entidades().Cv.NoCurvas, 1);
    // The exchange record keeps the stored heading, never a third copy of
    // the entities.
    u_Velmora1 cabecera = r;
    cabecera.Pt = {};
    cabecera.Tr = {};
    cabecera.Cn = {};
    cabecera.TeX = {};
    cabecera.Cv = {};
    cabecera.Cv.Param = r.Entidades().Cv.Param;
    EXPECT_EQ(Dibujo_Recibido, cabecera);
    EXPECT_EQ(&vlm::Registro_Guardado(), &r);

    Borra_Todo();
    Dibujo_Actual.Capa_Actual = 0;
    ASSERT_TRUE(Velmora_Lee1(false));
    const auto& d = Dibujo_Actual;
    EXPECT_EQ(d.Pt, antes.Pt);
    EXPECT_EQ(d.Tr, antes.Tr);
    EXPECT_EQ(d.Cn, antes.Cn);
    EXPECT_EQ(d.TeX, antes.TeX);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(d.Cp.Capas[i], antes.Cp.Capas[i]);
    EXPECT_EQ(d.Cp.Capas[0].Nombre, antes.Cp.Capas[0].Nombre);
    // A photo name longer than 7 characters turns the photo on: shown, and
    // loaded by the next redraw.
    EXPECT_TRUE(d.Foto);
    EXPECT_TRUE(T_Foto.Visible);
    EXPECT_EQ(d.Cp.Capas[0].grosor, 1);
    EXPECT_EQ(d.Capa_Actual, 2);
    EXPECT_EQ(d.Zm, antes.Zm);
    EXPECT_EQ(d.Pun, antes.Pun);
    EXPECT_EQ(d.Cua, antes.Cua);
    EXPECT_EQ(d.Pref, antes.Pref);
    EXPECT_EQ(d.Cv.Param, antes.Cv.Param);
    EXPECT_EQ(d.Mostrar_Bloques, 1);
    // The stored contour lines come back, in the style they were saved in.
    EXPECT_EQ(d.Cv, antes.Cv);
    EXPECT_EQ(d.Tri.EstiloCurvas, antes.Tri.EstiloCurvas);
    EXPECT_TRUE(Banderas.Cargando);
    // Without stored lines, a done model shows its quick contours (the
    // clearing gives the record back its lines first).
    Borra_Todo();
    Dibujos.D[1].Cv.NoCurvas = 0;
    Dibujos.D[1].Cv.Cv.ReDim(0);
    ASSERT_TRUE(Velmora_Lee1(false));
    EXPECT_EQ(d.Cv.NoCurvas, 0);
    EXPECT_EQ(d.Tri.EstiloCurvas, 1);
    EXPECT_TRUE(informes.empty());
}

// The current drawing and its record are one copy: the store leaves record
// a lending its arrays, so an edit is what the record shows; leaving the
// drawing gives them back, and from then on the two share nothing.
TEST_F(ModeloDibujo, ElRegistroPrestaSusEntidadesAlDibujoActualYLasRecobraAlCambiar) {
    dos_dibujos();
    ASSERT_TRUE(Velmora_Haz());
    EXPECT_EQ(vlm::modelo::Registro_Prestado(), &Dibujos.D[1]);
    EXPECT_EQ(Dibujos.D[1].Pt, u_Puntos{});
    EXPECT_EQ(&vlm::Entidades_de(1).Pt, &Dibujo_Actual.Pt);
    EXPECT_EQ(Dibujos.D[1].Cv, udt_Curvas{});
    EXPECT_EQ(&vlm::Entidades_de(1).Cv, &Dibujo_Actual.Cv);
    Dibujo_Actual.Pt.X[1] = -5;
    Dibujo_Actual.Cn.Cn[1].Ver[1] = 6;
    EXPECT_EQ(vlm::Entidades_de(1).Pt.X[1], -5);
    EXPECT_EQ(vlm::Entidades_de(1).Cn.Cn[1].Ver[1], 6);
    EXPECT_FALSE(Dibujo_Recibido.Pt.X.dimensioned());
    // A sign change is a change, kept through the stores and a switch.
    Dibujo_Actual.Pt.z[3] = 0.0;
    ASSERT_TRUE(Velmora_Haz());
    Dibujo_Actual.Pt.z[3] = -0.0;
    ASSERT_TRUE(Velmora_Haz());
    EXPECT_TRUE(std::signbit(Dibujos.D[1].Entidades().Pt.z[3]));
    ASSERT_TRUE(vlm::Haz_y_Lee(2));
    const u_Velmora1& r = Dibujos.D[1];
    EXPECT_FALSE(r.Prestado.activo());
    EXPECT_TRUE(std::signbit(r.Pt.z[3]));
    EXPECT_EQ(r.Pt.X[1], -5);
    EXPECT_EQ(r.Cn.Cn[1].Ver[1], 6);
    EXPECT_EQ(vlm::modelo::Registro_Prestado(), &Dibujos.D[2]);
    // Given back, the record's arrays are its own again.
    Dibujos.D[1].Pt.Y[2] = 99;
    Dibujo_Actual.Pt.X[1] = 77;
    EXPECT_EQ(Dibujos.D[1].Pt.X[1], -5);
    ASSERT_TRUE(vlm::Haz_y_Lee(1));
    EXPECT_EQ(Dibujo_Actual.Pt.Y[2], 99);
    EXPECT_EQ(Dibujos.D[2].Pt.X[1], 77);
    // A copy of a lent record holds the parts themselves, not the loan.
    const u_Velmora1 copia = Dibujos.D[1];
    EXPECT_FALSE(copia.Prestado.activo());
    EXPECT_EQ(copia.Pt, Dibujo_Actual.Pt);
    EXPECT_TRUE(copia == Dibujos.D[1]);
    EXPECT_TRUE(informes.empty());
}

// A quiet switch keeps what the drawing holds, its contour lines with it,
// while the record that lent them takes them back: both hold them, and the
// visited drawing stores them.
TEST_F(ModeloDibujo, UnCambioCalladoLlevaLasCurvasYElRegistroLasConserva) {
    dos_dibujos();
    T_Curvado0 linea;
    linea.nVer = 2;
    linea.Ver.assign(std::vector<T_vert0>{T_vert0{}, T_vert0{1, 2, 7}, T_vert0{3, 4, 7}});
    Dibujo_Actual.Cv.NoCurvas = 1;
    Dibujo_Actual.Cv.Cv.assign(std::vector<T_Curvado0>{T_Curvado0{}, linea});
    const udt_Curvas trazadas = Dibujo_Actual.Cv;
    ASSERT_TRUE(Velmora_Haz());
    M_Dibujo_Pon(2, true);
    ASSERT_EQ(Dibujos.a, 2);
    EXPECT_EQ(vlm::modelo::Registro_Prestado(), &Dibujos.D[2]);
    EXPECT_EQ(Dibujos.D[1].Cv.Cv, trazadas.Cv);
    EXPECT_EQ(Dibujo_Actual.Cv.Cv, trazadas.Cv);
    ASSERT_TRUE(Velmora_Haz());
    EXPECT_EQ(vlm::Entidades_de(2).Cv.Cv, trazadas.Cv);
    // A switch that clears the drawing brings each record's own lines.
    M_Dibujo_Pon(1, false);
    EXPECT_EQ(Dibujo_Actual.Cv.Cv, trazadas.Cv);
    EXPECT_EQ(Dibujos.D[2].Cv.Cv, trazadas.Cv);
    EXPECT_TRUE(informes.empty());
}

// A switch whose store fails part-way keeps the drawing as it is: its
// arrays are its record's, so the reload that follows finds the edit.
TEST_F(ModeloDibujo, UnCambioCuyoGuardadoFallaNoPierdeLaEdicion) {
    dos_dibujos();
    Dibujos.D[1].CLASE = "OTROS";
    ASSERT_TRUE(Velmora_Haz());
    Dibujo_Actual.Pt.X[1] = 123;  // not stored
    const u_Puntos editado = Dibujo_Actual.Pt;
    vlm::servicio_ventana().Texto1_Lee = []() -> std::string { throw std::runtime_error("sin texto"); };
    EXPECT_FALSE(vlm::Haz_y_Lee(2));
    EXPECT_EQ(Dibujos.a, 1);
    EXPECT_EQ(Dibujo_Actual.Pt, editado);
    EXPECT_EQ(vlm::Entidades_de(1).Pt, editado);
    EXPECT_EQ(vlm::Entidades_de(2).Pt.nPtos, 3);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Velmora Haz  - Error", 0), 0u) << informes[0];
}

TEST_F(ModeloDibujo, EstiloDeTriangulosPlegadoAlGuardar) {
    dibujo_completo();
    Dibujo_Actual.Tri.EstiloTriangulos = 2;
    Dibujo_Actual.Triangulos_Color = true;
    ASSERT_TRUE(Velmora_Haz());
    EXPECT_EQ(Dibujos.D[1].Pr.Tri.EstiloTriangulos, 25);
    EXPECT_EQ(Dibujo_Actual.Tri.EstiloTriangulos, 2);
    EXPECT_TRUE(Dibujo_Actual.Triangulos_Color);
    Dibujo_Actual.Triangulos_Color = false;
    ASSERT_TRUE(Velmora_Lee1(false));
    EXPECT_EQ(Dibujo_Actual.Tri.EstiloTriangulos, 2);
    EXPECT_TRUE(Dibujo_Actual.Triangulos_Color);
}

// Unset contour colours are drawn in the defaults and stay unset: the
// load writes nothing a save would store.
TEST_F(ModeloDibujo, CargaReparaDefVertYDejaSinTocarLosColoresDeCurvas) {
    Dibujos.D[1].Pr.Zm.Def_Vert = 0;
    Dibujos.D[1].Cv.Param.color_F = 0;
    Dibujos.D[1].Cv.Param.color_m = 0;
    Dibujos.D[1].Pr.Tri.ColorFinas = 0;
    Dibujos.D[1].Pr.Tri.ColorMaestras = 0;
    double slider = 0;
    std::string ev;
    vlm::servicio_vista().EV_Slider = [&](double v) { slider = v; };
    vlm::servicio_vista().EV_Texto = [&](const std::string& t) { ev = t; };
    ASSERT_TRUE(Velmora_Lee1(false));
    EXPECT_EQ(Dibujo_Actual.Zm.Def_Vert, 1.0);
    EXPECT_EQ(Dibujo_Actual.Tri.ColorMaestras, 0);
    EXPECT_EQ(Dibujo_Actual.Tri.ColorFinas, 0);
    EXPECT_EQ(vlm::Color_Maestras_Mostrado(Dibujo_Actual.Tri), 12631232);
    EXPECT_EQ(vlm::Color_Finas_Mostrado(Dibujo_Actual.Tri), 48383);
    EXPECT_EQ(slider, 1.0);
    EXPECT_EQ(ev, "EV: x1");
}

TEST_F(ModeloDibujo, DocumentoConservaSuTextoEntreGuardadosYCargas) {
    Dibujos.D[1].CLASE = "OTROS";
    const std::string texto = "Informe\r\nlínea 2";
    vlm::servicio_ventana().Texto1_Pon(texto);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Velmora_Haz());
        vlm::servicio_ventana().Texto1_Pon("");
        ASSERT_TRUE(Velmora_Lee1(false));
    }
    EXPECT_EQ(Dibujos.D[1].OT, texto);
    EXPECT_EQ(vlm::servicio_ventana().Texto1_Lee(), texto);
}

TEST_F(ModeloDibujo, GuardarFueraDelAlmacenAñadeElDibujoYLoInforma) {
    // Storing with a beyond N used to store nothing and point a at drawing 1,
    // so the next load threw the edits away.
    dibujo_completo();
    Dibujos.a = 5;
    EXPECT_TRUE(Velmora_Haz());
    EXPECT_EQ(Dibujos.N, 2);
    EXPECT_EQ(Dibujos.a, 2);
    EXPECT_EQ(Dibujos.D.UBound(), 2);
    EXPECT_EQ(Dibujos.D[2].Entidades().Pt.nPtos, 6);
    EXPECT_EQ(Dibujos.D[2].Nombre, "Dibujo_2");
    EXPECT_EQ(Dibujos.D[1].CLASE, "PLANTA");
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Velmora Haz  - Error nº 9: ", 0), 0u);
    Borra_Todo();
    ASSERT_TRUE(Velmora_Lee1(false));
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 6);
}

TEST_F(ModeloDibujo, GuardadoRapidoConCurvasYParametrosComoElCompleto) {
    dibujo_completo();
    // The display's interval is not the drawing's: what a save writes is.
    Dibujo_Actual.Tri.EquidFinas = 0.5;
    ASSERT_TRUE(Velmora_Haz_rapido());
    const auto& r = Dibujos.D[1];
    EXPECT_EQ(r.Entidades().Cv, Dibujo_Actual.Cv);
    EXPECT_EQ(r.Entidades().Cv.NoCurvas, 1);
    EXPECT_EQ(r.Entidades().Cv.Param.finas, 1);
    EXPECT_EQ(r.Entidades().Pt.nPtos, 6);
    Dibujos.a = -3;
    EXPECT_TRUE(Velmora_Haz_rapido());
    EXPECT_EQ(Dibujos.a, 1);
}

TEST_F(ModeloDibujo, LosGuardadosDejanLaCabeceraSinOtraCopiaDeLasEntidades) {
    for (auto [nombre, guarda] : {std::pair{"completo", &Velmora_Haz}, std::pair{"rapido", &Velmora_Haz_rapido}}) {
        SCOPED_TRACE(nombre);
        vlm::Estado_Reinicia();
        dibujo_completo();
        // A drawing received earlier is not kept past the next store.
        pon_puntos(Dibujo_Recibido.Pt, 4);
        pon_polis(Dibujo_Recibido.Cn, {polilinea({1, 2})});
        Dibujos.D[1].Cb.Otro = "cajetín";
        ASSERT_TRUE(guarda());
        const u_Velmora1& r = Dibujos.D[1];
        EXPECT_EQ(&vlm::Registro_Guardado(), &r);
        EXPECT_EQ(r.Entidades().Pt, Dibujo_Actual.Pt);
        const u_Velmora1& v = Dibujo_Recibido;
        EXPECT_EQ(v.CLASE, r.CLASE);
        EXPECT_EQ(v.Nombre, r.Nombre);
        EXPECT_EQ(v.Cb, r.Cb);
        EXPECT_EQ(v.Cp, r.Cp);
        EXPECT_EQ(v.Pr, r.Pr);
        EXPECT_EQ(v.OT, r.OT);
        EXPECT_EQ(v.Cv.Param, r.Entidades().Cv.Param);
        EXPECT_EQ(v.Pt, u_Puntos{});
        EXPECT_EQ(v.Tr, u_Triangulos{});
        EXPECT_EQ(v.Cn, u_Conexiones{});
        EXPECT_EQ(v.TeX, u_Texto{});
        EXPECT_EQ(v.Cv.NoCurvas, 0);
        EXPECT_FALSE(v.Cv.Cv.dimensioned());
    }
    // With a naming no record the stores append one, and that is the record.
    Dibujos.a = 7;
    ASSERT_TRUE(Velmora_Haz());
    EXPECT_EQ(&vlm::Registro_Guardado(), &Dibujos.D[static_cast<std::size_t>(Dibujos.a)]);
    Dibujos.a = 9;
    EXPECT_EQ(&vlm::Registro_Guardado(), &Dibujo_Recibido);
    EXPECT_EQ(informes.size(), 1u);  // the appended record is told
}

TEST_F(ModeloDibujo, CargarConservandoNoTocaSeleccionNiControles) {
    dibujo_completo();
    ASSERT_TRUE(Velmora_Haz());
    auto& d = Dibujo_Actual;
    d.Sel_Pun.n = 1; d.Sel_Pun.L.ReDim(1); d.Sel_Pun.L[1] = 2;
    Transitorio.Perfil_Copia_n = 9;
    int llamadas = 0;
    vlm::servicio_vista().EV_Slider = [&](double) { ++llamadas; };
    vlm::servicio_vista().Zoom_Extensiones = [&] { ++llamadas; };
    Dibujos.D[1].Cb.Otro = "Redibuja";
    ASSERT_TRUE(Velmora_Lee1(true));
    EXPECT_EQ(d.Sel_Pun.n, 1);
    EXPECT_EQ(Transitorio.Perfil_Copia_n, 9);
    EXPECT_EQ(llamadas, 0);
    EXPECT_EQ(Dibujos.D[1].Cb.Otro, "Redibuja");
    ASSERT_TRUE(Velmora_Lee1(false));
    EXPECT_EQ(d.Sel_Pun.n, 0);
    EXPECT_EQ(llamadas, 3);  // the slider once, zoom to extents twice
    EXPECT_EQ(Dibujos.D[1].Cb.Otro, "");
}

TEST_F(ModeloDibujo, CargaFueraDeRangoNoHaceNada) {
    dibujo_completo();
    Dibujos.a = 2;
    EXPECT_FALSE(Velmora_Lee1(false));
    Dibujos.a = -1;
    EXPECT_FALSE(Velmora_Lee1(false));
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 6);
    Dibujos.a = 0;  // the paste slot can be loaded
    EXPECT_TRUE(Velmora_Lee1(false));
}

TEST_F(ModeloDibujo, CargaDelRegistroAntiguo) {
    auto& v = Dibujo_Antiguo;
    pon_puntos(v.Pt, 3);
    pon_capas(v.Cp, 1);
    v.Cp.Caprincipal = 1;
    v.Zm.EE = 2; v.Zm.Ox = 7;
    v.cK.puntos = 512;  // "0512": size 5, colour style 1 + 1, drawn 2
    v.cK.Cotas = 1;
    v.Curv.Param.finas = 2;
    Dibujos.D[1].OT = "1" + std::string(29, ' ');
    ASSERT_TRUE(Velmora_Lee());
    const auto& d = Dibujo_Actual;
    EXPECT_EQ(d.Pt.nPtos, 3);
    EXPECT_EQ(d.Capa_Actual, 1);
    EXPECT_EQ(d.Zm.EE, 2);
    EXPECT_EQ(d.Zm.Def_Vert, 1.0);
    EXPECT_EQ(d.Pun.Tamaño, 5);
    EXPECT_EQ(d.Pun.EstiloColor, 2);
    EXPECT_EQ(d.Pun.DibujaPtos, 2);
    EXPECT_EQ(d.Pun.RotCta, 1);
    EXPECT_EQ(d.Tri.EquidFinas, 2);
    EXPECT_EQ(d.Tri.EstiloCurvas, 1);
    EXPECT_EQ(d.Mostrar_Bloques, 1);
    v.cK.puntos = 3;  // size 0 becomes 4
    ASSERT_TRUE(Velmora_Lee());
    EXPECT_EQ(Dibujo_Actual.Pun.Tamaño, 4);
    // The per-triangle layers of the drawing before are gone.
    Dibujo_Actual.Capa_Tri.ReDim(5);
    Dibujo_Actual.Capa_Tri[3] = 1;
    ASSERT_TRUE(Velmora_Lee());
    EXPECT_EQ(Dibujo_Actual.Capa_Tri.UBound(), 0);
    EXPECT_EQ(Dibujo_Actual.Capa_Tri[0], 0);
}

// A stored current layer outside 1..nocap (a 32-bit value that 16 bits
// cannot hold among them) loads as the last layer, as any other layer
// number out of range is repaired.
TEST_F(ModeloDibujo, CapaActualFueraDeRangoSeRepara) {
    for (std::int32_t guardada : {-1, 0, 4, 40000, 65537, -65535}) {
        SCOPED_TRACE(guardada);
        auto& v = Dibujo_Antiguo;
        pon_puntos(v.Pt, 3);
        pon_capas(v.Cp, 3);
        v.Cp.Caprincipal = guardada;
        ASSERT_TRUE(Velmora_Lee());
        EXPECT_EQ(Dibujo_Actual.Capa_Actual, 3);
        dibujo_completo();
        Haz_Dibujo_Actual();
        auto& r = Dibujos.D[static_cast<std::size_t>(Dibujos.a)];
        r.Cp.Caprincipal = guardada;
        ASSERT_TRUE(Velmora_Lee1(false));
        EXPECT_EQ(Dibujo_Actual.Capa_Actual, r.Cp.nocap);
    }
    auto& r = Dibujos.D[static_cast<std::size_t>(Dibujos.a)];
    r.Cp.Caprincipal = 2;
    ASSERT_TRUE(Velmora_Lee1(false));
    EXPECT_EQ(Dibujo_Actual.Capa_Actual, 2);
    EXPECT_TRUE(informes.empty());
}

TEST_F(ModeloDibujo, MeteDaElDibujoSinClaseNiNombre) {
    dibujo_completo();
    Dibujos.D[1].OT = "1";
    const u_Velmora1 r = Mete();
    EXPECT_EQ(r.CLASE, "");
    EXPECT_EQ(r.Nombre, "");
    EXPECT_EQ(r.OT, "");
    EXPECT_EQ(r.Cp.Caprincipal, 0);
    EXPECT_EQ(r.Cv, Dibujo_Actual.Cv);
    EXPECT_EQ(r.Pt, Dibujo_Actual.Pt);
}

TEST_F(ModeloDibujo, ReponDibujoDeCad) {
    pon_puntos(Dibujo_Recibido.Pt, 4);
    Dibujo_Recibido.Nombre = "de CAD";
    bool dibujado = false;
    vlm::servicio_vista().Dibuja_Entidades = [&] { dibujado = true; };
    Repon_Dibujo_de_Cad();
    EXPECT_EQ(Dibujos.D[1].Nombre, "de CAD");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4);
    EXPECT_TRUE(dibujado);
}

TEST_F(ModeloDibujo, BloqueCarga) {
    u_Velmora1 r;
    pon_puntos(r.Pt, 2);
    pon_triangulos(r.Tr, {{1, 2, 1}});
    pon_polis(r.Cn, {polilinea({1, 2})});
    pon_capas(r.Cp, 1);
    Bloque_Carga(r, true);
    EXPECT_EQ(Dibujo_Bloque.Pt, r.Pt);
    EXPECT_EQ(Dibujo_Bloque.Tr, r.Tr);
    EXPECT_EQ(Dibujo_Bloque.Cn, r.Cn);

    // Without triangles only the count goes.
    Bloque_Carga(r, false);
    EXPECT_EQ(Dibujo_Bloque.Tr.NoTri, 0);
    EXPECT_EQ(Dibujo_Bloque.Tr.V1.size(), 1u);

    // 3D view on: a quarter turn about the vertical takes (1, 10) to (10, -1)
    // around the reference point; z is kept.
    Vista_3D.ON = true;
    Vista_3D.Ra = 0, Vista_3D.Desfase_Z = 0;  // the Z turn alone
    Vista_3D.Rc = -1.5707963267948966;
    Bloque_Carga(r, true);
    EXPECT_NEAR(Dibujo_Bloque.Pt.X[1], 10, 1e-9);
    EXPECT_NEAR(Dibujo_Bloque.Pt.Y[1], -1, 1e-9);
    EXPECT_EQ(Dibujo_Bloque.Pt.z[1], 101);

    u_Velmora1 vacio;
    Bloque_Carga(vacio, true);
    EXPECT_EQ(Dibujo_Bloque.Pt.X.size(), 1u);
    EXPECT_EQ(Dibujo_Bloque.Pt.Y.size(), 1u);
    EXPECT_EQ(Dibujo_Bloque.Pt.z.size(), 1u);
}

TEST_F(ModeloDibujo, LeeDeRegistroConservaLaVista) {
    dibujo_completo();
    u_Velmora1 r;
    pon_puntos(r.Pt, 2);
    r.Pr.Zm.EE = 9;
    r.Pr.Zm.Def_Vert = 0;
    Dibujo_Actual.Sel_Pun.n = 1;
    Lee_de_Registro(r, true);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 2);
    EXPECT_EQ(Dibujo_Actual.Zm.EE, 0.5);
    EXPECT_EQ(Dibujo_Actual.Sel_Pun.n, 1);
    Lee_de_Registro(r, false);
    EXPECT_EQ(Dibujo_Actual.Zm.EE, 9);
    EXPECT_EQ(Dibujo_Actual.Zm.Def_Vert, 1.0);
}

TEST_F(ModeloDibujo, ListasDeCapasYAñadirPuntos) {
    dibujo_completo();
    VArray<std::string> nombres;
    VArray<std::int32_t> colores;
    VArray<std::int16_t> tipos;
    VArray<VBool> activas;
    Capas_a_Listas(2, nombres, colores, tipos, activas);
    EXPECT_EQ(nombres.UBound(), 2);
    EXPECT_EQ(nombres[2], "L2");
    EXPECT_EQ(colores[1], 1);
    Capas_Nombres(nombres);
    EXPECT_EQ(nombres[0], Dibujo_Actual.Cp.Capas[0].Nombre);

    VArray<std::string> n, c;
    VArray<double> x, y, z;
    VArray<std::int16_t> l;
    const auto antes = Dibujo_Actual.Pt;
    Puntos_Añade_Lista(0, n, x, y, z, c, l);
    EXPECT_EQ(Dibujo_Actual.Pt, antes);
    n.ReDim(2); c.ReDim(2); x.ReDim(2); y.ReDim(2); z.ReDim(2); l.ReDim(2);
    n[2] = "B"; x[2] = 5; c[2] = "K"; l[2] = 3;
    Puntos_Añade_Lista(2, n, x, y, z, c, l);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 8);
    EXPECT_EQ(Dibujo_Actual.Pt.Nmb[8], "B");
    EXPECT_EQ(Dibujo_Actual.Pt.X[8], 5);
    EXPECT_EQ(Dibujo_Actual.Pt.CapaP[8], 3);
    EXPECT_EQ(Dibujo_Actual.Pt.Inform.UBound(), 8);
    // Lists shorter than n are refused before anything is appended.
    EXPECT_THROW(Puntos_Añade_Lista(3, n, x, y, z, c, l), vlm::VbError);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 8);
}

// Destination: drawing 1 with 50 points, 4 layers, one polyline, 1 text.
// Source: drawing 2 with 10 points on layers 1 and 2, a polyline 1-2-3 on
// layer 1, a perimeter, 2 triangles and 2 texts.
class ModeloSumar : public ModeloDibujo {
protected:
    void SetUp() override {
        ModeloDibujo::SetUp();
        Dibujos.N = 2;
        Dibujos.D.ReDimPreserve(2);
        u_Velmora1& s = Dibujos.D[2];
        s.CLASE = "PLANTA";
        pon_puntos(s.Pt, 10);
        s.Pt.CapaP[10] = 2;
        s.Pt.Codigo[4] = "***marco";
        pon_capas(s.Cp, 2, "Foto x");
        pon_polis(s.Cn, {polilinea({1, 2, 3}), polilinea({4, 5, 6, 4}, -200, 2)});
        pon_triangulos(s.Tr, {{1, 2, 3}, {2, 3, 4}});
        pon_textos(s.TeX, {"a", "b"}, 2);
        fuente = s;

        auto& d = Dibujo_Actual;
        pon_puntos(d.Pt, 50);
        pon_capas(d.Cp, 4, "3D_Si Si");
        pon_polis(d.Cn, {polilinea({1, 50})});
        pon_textos(d.TeX, {"destino"});
        d.Tr.NoTri = 0;
        Dibujos.a = 1;
    }
    u_Velmora1 fuente;
};

TEST_F(ModeloSumar, RenumeraPuntosCapasYPolilineas) {
    std::int16_t dib = 2;
    bool mdt = false;
    Sumar_Dibujo(dib, mdt, true, false, false);
    EXPECT_EQ(dib, 1);
    EXPECT_EQ(Dibujos.a, 1);
    const auto& d = Dibujo_Actual;
    EXPECT_EQ(d.Pt.nPtos, 60);
    EXPECT_EQ(d.Pt.Nmb[53], "P3");
    EXPECT_EQ(d.Pt.X[53], 3);
    EXPECT_EQ(d.Pt.CapaP[53], 5);
    EXPECT_EQ(d.Pt.CapaP[60], 6);
    EXPECT_EQ(d.Cp.nocap, 6);
    EXPECT_EQ(d.Cp.Capas[5].Nombre, "L1");
    EXPECT_EQ(d.Cp.Capas[6].Nombre, "L2");
    EXPECT_EQ(d.Cp.Capas[0].Nombre, "3D_Si Si");  // the destination keeps its properties
    ASSERT_EQ(d.Cn.NoPoli, 3);
    EXPECT_EQ(d.Cn.Cn[2].Ver, polilinea({51, 52, 53}).Ver);
    EXPECT_EQ(d.Cn.Cn[2].Capa, 5);
    EXPECT_EQ(d.Cn.Cn[3].Ver[0], 0);  // the perimeter arrives as a plain polyline
    EXPECT_EQ(d.TeX.NoTex, 3);
    EXPECT_EQ(d.TeX.TeX[3].Text, "b");
    EXPECT_EQ(d.TeX.TeX[3].CAP, 6);
    EXPECT_EQ(d.Tr.NoTri, 0);  // no terrain asked
    // Stored, and the source untouched.
    EXPECT_EQ(Dibujos.D[1].Entidades().Pt.nPtos, 60);
    EXPECT_EQ(Dibujos.D[2], fuente);
    EXPECT_TRUE(informes.empty());
}

TEST_F(ModeloSumar, ModeloDeTerreno) {
    // A destination whose last triangle is 99 receives source triangle 0 at 100.
    std::vector<std::array<std::int32_t, 3>> cien(100, {1, 2, 3});
    pon_triangulos(Dibujo_Actual.Tr, cien);
    std::int16_t dib = 2;
    bool mdt = true;
    Sumar_Dibujo(dib, mdt, true, false, false);
    const auto& t = Dibujo_Actual.Tr;
    EXPECT_EQ(t.NoTri, 101);
    EXPECT_EQ(t.V1[100], 51);
    EXPECT_EQ(t.V3[101], 54);
    EXPECT_EQ(t.V1[99], 1);
}

TEST_F(ModeloSumar, DestinoSinModeloNoRecibeTrianguloFalso) {
    // A destination without a model (NoTri 0) used to keep a triangle (0,0,0)
    // at index 0 in front of the added ones.
    for (std::int32_t vacio : {0, -1}) {
        SetUp();
        Dibujo_Actual.Tr.NoTri = vacio;
        std::int16_t dib = 2;
        bool mdt = true;
        Sumar_Dibujo(dib, mdt, true, false, false);
        const auto& t = Dibujo_Actual.Tr;
        ASSERT_EQ(t.NoTri, 1) << vacio;
        EXPECT_EQ(t.V1[0], 51);
        EXPECT_EQ(t.V2[0], 52);
        EXPECT_EQ(t.V3[1], 54);
    }
}

TEST_F(ModeloSumar, SinTextosYEleccionCancelada) {
    std::int16_t dib = 2;
    bool mdt = false;
    Sumar_Dibujo(dib, mdt, true, true, false);
    EXPECT_EQ(Dibujo_Actual.TeX.NoTex, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[54], "");
    EXPECT_EQ(Dibujo_Actual.Pt.X[54], 0);
    EXPECT_EQ(Dibujo_Actual.Pt.Y[54], 0);
    EXPECT_EQ(Dibujo_Actual.Pt.z[54], 104);

    const auto antes = Dibujos;
    dib = 0;
    bool preguntado = false;
    vlm::servicio_ventana().Elige_Dibujo = [&](std::int16_t& e, bool&) { preguntado = true; e = 0; };
    Sumar_Dibujo(dib, mdt, true, false, false);
    EXPECT_TRUE(preguntado);
    EXPECT_EQ(dib, 0);
    EXPECT_EQ(Dibujos, antes);
}

TEST_F(ModeloSumar, RegistroDePegadoYFuenteInexistente) {
    Dibujos.D[0] = Dibujos.D[2];
    std::int16_t dib = -1;
    bool mdt = false;
    Sumar_Dibujo(dib, mdt, true, false, false);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 60);

    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    dib = 7;
    Sumar_Dibujo(dib, mdt, true, false, false);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Sumar_Dibujo en  - Error nº 9", 0), 0u);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n);
}

TEST_F(ModeloDibujo, CambiarDeDibujoIgualQueGuardarYCargar) {
    // Two drawings; drawing 1 current and edited since it was stored.
    Dibujos.N = 2;
    Dibujos.D.ReDimPreserve(2);
    pon_puntos(Dibujos.D[2].Pt, 3);
    pon_capas(Dibujos.D[2].Cp, 1);
    Dibujos.D[2].CLASE = "PLANOS";
    dibujo_completo();
    ASSERT_TRUE(Velmora_Haz());
    Dibujo_Actual.Pt.X[2] = 42;
    Dibujo_Actual.Triangulos_Color = true;
    Dibujo_Actual.Mostrar_Bloques = 1;

    const t_Dibujo_Actual actual = Dibujo_Actual;
    const u_Velmora2 almacen = Dibujos;
    Haz_Dibujo_Actual();
    Dibujos.a = 2;
    ASSERT_TRUE(Velmora_Lee1(false));
    const u_Velmora2 esperado = Dibujos;
    const t_Dibujo_Actual cargado = Dibujo_Actual;

    Dibujo_Actual = actual;
    Dibujos = almacen;
    Dibujos.a = 1;
    ASSERT_TRUE(vlm::Haz_y_Lee(2));
    EXPECT_EQ(Dibujos, esperado);
    EXPECT_EQ(Dibujos.D[1].Entidades().Pt.X[2], 42);
    // The switch leaves no copy of the stored drawing behind.
    EXPECT_EQ(Dibujo_Recibido, u_Velmora1{});
    EXPECT_EQ(Dibujo_Actual.Pt, cargado.Pt);
    EXPECT_EQ(Dibujo_Actual.Cp.Capas, cargado.Cp.Capas);
    EXPECT_EQ(Dibujo_Actual.Tr, cargado.Tr);
    EXPECT_EQ(Dibujo_Actual.Cn, cargado.Cn);
    EXPECT_EQ(Dibujo_Actual.Cv, cargado.Cv);
    // A record that does not exist changes nothing.
    EXPECT_FALSE(vlm::Haz_y_Lee(5));
    EXPECT_EQ(Dibujos.a, 2);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
}

TEST_F(ModeloDibujo, UnDibujoPequeñoCargadoSobreUnoGrandeNoGuardaSuMemoria) {
    const int grande = 100000;
    Dibujos.N = 2;
    Dibujos.D.ReDimPreserve(2);
    pon_puntos(Dibujos.D[2].Pt, 3);
    pon_puntos(Dibujo_Actual.Pt, grande);
    pon_triangulos(Dibujo_Actual.Tr, std::vector<std::array<std::int32_t, 3>>(grande, {1, 2, 3}));
    ASSERT_TRUE(Velmora_Haz());
    const u_Puntos del_grande = Dibujo_Actual.Pt;
    // Both ways of changing drawings, each there and back twice.
    auto cambia_con_haz = [](std::int32_t n) {
        Haz_Dibujo_Actual();
        Dibujos.a = n;
        return Velmora_Lee1(false);
    };
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (auto cambia : {+[](std::int32_t n) { return vlm::Haz_y_Lee(n); }, +cambia_con_haz}) {
            SCOPED_TRACE(vuelta);
            ASSERT_TRUE(cambia(2));
            EXPECT_EQ(Dibujo_Actual.Pt, Dibujos.D[2].Entidades().Pt);
            ASSERT_EQ(Dibujo_Actual.Pt.nPtos, 3);
            // Neither the small drawing nor its record keeps the large one's arrays.
            for (const u_Puntos* p : {&Dibujo_Actual.Pt, &Dibujos.D[2].Pt})
                for (const VArray<double>* a : {&p->X, &p->Y, &p->z}) EXPECT_LT(a->vec().capacity(), 10000u);
            EXPECT_LT(Dibujo_Actual.Pt.Nmb.vec().capacity(), 10000u);
            EXPECT_LT(Dibujo_Actual.Tr.V1.vec().capacity(), 10000u);
            ASSERT_TRUE(cambia(1));
            EXPECT_EQ(Dibujo_Actual.Pt, del_grande);
            EXPECT_EQ(Dibujos.D[1].Entidades().Pt, del_grande);
            EXPECT_EQ(Dibujo_Actual.Tr.NoTri, grande - 1);
        }
    }
    EXPECT_TRUE(informes.empty());
}

// Every change of the current index says whether the current drawing is what
// record a holds; a Debug build stops where a change claims so and an edit
// has not been stored, in whichever entity array it lies.
TEST_F(ModeloDibujo, CambioDeIndiceQueDiceGuardadoExigeElDibujoGuardado) {
    dos_dibujos();
    ASSERT_TRUE(Velmora_Haz());
    for (auto c : {vlm::Cambio::Guardado, vlm::Cambio::Descarta, vlm::Cambio::Sigue}) {
        vlm::Pon_Indice(2, c);
        EXPECT_EQ(Dibujos.a, 2);
        vlm::Pon_Indice(1, vlm::Cambio::Sigue);
        EXPECT_EQ(Dibujos.a, 1);
    }
    const t_Dibujo_Actual guardado = Dibujo_Actual;
    const struct {
        const char* parte;
        void (*edita)(t_Dibujo_Actual&);
    } ediciones[] = {
        {"Pt", [](t_Dibujo_Actual& d) { d.Pt.X[0] = -0.0; }},  // equal in value, not as stored
        {"Pt", [](t_Dibujo_Actual& d) { d.Pt.z[6] += 0.001; }},
        {"Pt", [](t_Dibujo_Actual& d) { d.Pt.Nmb[1] += "x"; }},
        {"Tr", [](t_Dibujo_Actual& d) { d.Tr.V3[1] = 5; }},
        {"Cn", [](t_Dibujo_Actual& d) { d.Cn.Cn[2].Ver[1] = 6; }},
        {"TeX", [](t_Dibujo_Actual& d) { d.TeX.TeX[1].Text = "tres"; }},
    };
    for (const auto& e : ediciones) {
        SCOPED_TRACE(e.parte);
        Dibujo_Actual = guardado;
        // A record that keeps its own copy (the sheets' title block) is
        // compared with the drawing; a lent one is the drawing.
        vlm::modelo::Deja_de_Prestar();
        e.edita(Dibujo_Actual);
#ifndef NDEBUG
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(vlm::Pon_Indice(2, vlm::Cambio::Guardado),
                     std::string("Pon_Indice\\(2\\) from 1: the current drawing's ") + e.parte + " is not");
#endif
        // Changes that drop the edit or follow the records go through.
        for (auto c : {vlm::Cambio::Descarta, vlm::Cambio::Sigue}) {
            vlm::Pon_Indice(2, c);
            EXPECT_EQ(Dibujos.a, 2);
            Dibujos.a = 1;
        }
        // Stored, the same change goes through.
        ASSERT_TRUE(Velmora_Haz());
        vlm::Pon_Indice(2, vlm::Cambio::Guardado);
        EXPECT_EQ(Dibujos.a, 2);
        Dibujos.a = 1;
        Dibujos.D[1] = u_Velmora1{};
        Dibujo_Actual = guardado;
        ASSERT_TRUE(Velmora_Haz());
    }
    EXPECT_TRUE(informes.empty());
}

// A lent record holds none of its arrays: a write into them would be missed
// by every reader, which reads the current drawing's. A Debug build stops at
// the next change of the index, whichever array it lies in.
TEST_F(ModeloDibujo, UnRegistroPrestadoQueTieneArraysPropiosSeDetiene) {
    dos_dibujos();
    ASSERT_TRUE(Velmora_Haz());
    const struct {
        const char* que;
        void (*escribe)(u_Velmora1&);
    } escrituras[] = {
        {"points", [](u_Velmora1& r) { r.Pt.nPtos = 1; }},
        {"points", [](u_Velmora1& r) { r.Pt.X.ReDim(0); }},
        {"triangles", [](u_Velmora1& r) { r.Tr.V1.ReDim(0); }},
        {"polylines", [](u_Velmora1& r) { r.Cn.NoPoli = 2; }},
        {"texts", [](u_Velmora1& r) { r.TeX.TeX.ReDim(0); }},
    };
    for (const auto& e : escrituras) {
        SCOPED_TRACE(e.que);
        ASSERT_TRUE(Dibujos.D[1].Prestado.activo());
#ifndef NDEBUG
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(
            {
                e.escribe(Dibujos.D[1]);
                vlm::Pon_Indice(2, vlm::Cambio::Sigue);
            },
            std::string("Pon_Indice: lent record 1 holds ") + e.que);
#endif
    }
    vlm::Pon_Indice(2, vlm::Cambio::Guardado);
    EXPECT_EQ(Dibujos.a, 2);
    EXPECT_TRUE(informes.empty());
}
