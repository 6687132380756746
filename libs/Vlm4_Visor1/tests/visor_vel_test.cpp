// What the work-file viewer reads and shows: the counts and read-outs of a
// set, the preview lists, the drawings kept by Añade, and the refusal of a
// damaged file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "libs/Vlm4_Visor1/visor_vel.h"
#include "types/fichero_vel.h"
#include "vlm_test/support.h"

namespace {

using namespace vlm::visor;

// Makes a drawing with one layer and the given number of points, point i at (i, 2i) on layer 1.
// Arrays are filled from index 1, as the viewer reads them, and NoTri is -1 for no triangles.
u_Velmora1 dibujo(const char* clase, const char* nombre, int puntos, bool capa_on) {
    u_Velmora1 d;
    d.CLASE = clase;
    d.Nombre = nombre;
    d.Cp.nocap = 1;
    d.Cp.Capas.ReDim(1);
    d.Cp.Capas[1].activa = capa_on ? VTrue : VFalse;
    d.Cp.Capas[1].Color = 255;
    auto& P = d.Pt;
    P.nPtos = puntos;
    P.X.ReDim(puntos);
    P.Y.ReDim(puntos);
    P.z.ReDim(puntos);
    P.CapaP.ReDim(puntos);
    P.Nmb.ReDim(puntos);
    P.Codigo.ReDim(puntos);
    P.Inform.ReDim(puntos);
    for (int i = 1; i <= puntos; ++i) P.X[i] = i, P.Y[i] = 2 * i, P.CapaP[i] = 1;
    d.Tr.NoTri = -1;
    return d;
}

// Wraps the drawings as a set whose active drawing is the first; vector index 0 goes to slot 1.
u_Velmora2 conjunto(std::vector<u_Velmora1> v) {
    u_Velmora2 s;
    s.N = static_cast<std::int32_t>(v.size());
    s.a = 1;
    s.D.ReDim(s.N);
    for (std::size_t i = 0; i < v.size(); ++i) s.D[i + 1] = v[i];
    return s;
}

TEST(VisorVel, CuentasLecturasYVistaPrevia) {
    // The numbers used below are places in this list: 2 has no points, 3 is special by its name, 4
    // has its only layer off and 5 is of no counted class.
    const u_Velmora2 s = conjunto({dibujo("PLANTA", "uno", 3, true), dibujo("DATOS1", "datos", 0, true),
                                   dibujo("PERFIL", "PK de Secciones", 0, true), dibujo("PLANTA", "dos", 2, false),
                                   dibujo("PLANOS", "hoja", 4, true)});
    const Resumen r = Resume(s, 1);
    // Places 1 and 4 make M, places 2 and 3 make S. The "(2)" in Label4 appears because S is above
    // 1.
    EXPECT_EQ(r.M, 2);
    EXPECT_EQ(r.S, 2);
    EXPECT_EQ(r.Label4, "Dibujo 1 de 2(2)");
    // The sheet counts in the totals but in no kind; a triangle count of -1 adds 0.
    EXPECT_NE(r.Label3.find("Puntos      = 9"), std::string::npos);
    EXPECT_NE(r.Label3.find("Triángulos  = 0"), std::string::npos);
    EXPECT_NE(r.Label5.find("Plantas        = 2"), std::string::npos);
    EXPECT_EQ(r.Label2.substr(0, 24), "Dibujo Activo = PLANTA\r\n");
    // One counted drawing: no scroll read-outs.
    EXPECT_TRUE(Resume(conjunto({dibujo("PLANTA", "solo", 1, true)}), 1).Label4.empty());

    EXPECT_EQ(Previa(s, 1).puntos.size(), 3u);
    EXPECT_TRUE(Previa(s, 4).puntos.empty());  // its layer is off
    // Having points that are all hidden differs from having none; Visor_Dibujo::Pinta treats the
    // two cases differently.
    EXPECT_FALSE(Previa(s, 4).sin_puntos);
    EXPECT_TRUE(Previa(s, 2).sin_puntos);

    u_Velmora2 t = s;
    Quita_Datos1(t);
    EXPECT_EQ(t.N, 4);
    // Only place 2 goes, so the former third drawing moves up: removal looks at the class and not
    // at this special name.
    EXPECT_EQ(t.D[2].Nombre, "PK de Secciones");
    u_Velmora2 solo_datos = conjunto({dibujo("DATOS1", "d", 0, true)});
    Quita_Datos1(solo_datos);
    EXPECT_EQ(solo_datos.N, 0);
}

TEST(VisorVel, UnFicheroDañadoSeRechazaEntero) {
    vlm::test::TempDir dir;
    // Real bytes from the writer, so the cut copy keeps a good header and has to be refused while
    // its body is decoded.
    const std::string bytes = vlm::Bytes_Fichero_Vel(conjunto({dibujo("PLANTA", "uno", 50, true)}));
    struct C {
        const char* nombre;
        std::string contenido;
        Lectura::Estado estado;
    };
    const C casos[] = {{"sano.vel", bytes, Lectura::Estado::Leido},
                       {"cortado.vel", bytes.substr(0, bytes.size() - 40), Lectura::Estado::Dañado},
                       {"vacio.vel", "", Lectura::Estado::Vacio},
                       {"ajeno.vel", "%PDF-1.4 no es de Velmora", Lectura::Estado::Cabecera},
                       {"antiguo.vel", "Velmora 1.2.700", Lectura::Estado::Sin_Dibujos}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto p = dir.path() / c.nombre;
        { std::ofstream(p, std::ios::binary) << c.contenido; }
        // The stream above was a temporary and is already closed, so the full contents are on disk
        // before this read.
        const Lectura l = Lee_Fichero_Vel(p.string());
        EXPECT_EQ(l.estado, c.estado);
        if (c.estado == Lectura::Estado::Leido) { EXPECT_EQ(l.dibujos.D[1].Entidades().Pt.nPtos, 50); }
        else EXPECT_EQ(l.dibujos.N, 0);
        // A damaged file must come with a message, or the viewer would refuse it without a word.
        if (c.estado == Lectura::Estado::Dañado) { EXPECT_FALSE(Aviso_De(l).texto.empty()); }
    }
    EXPECT_EQ(Lee_Fichero_Vel((dir.path() / "no_esta.vel").string()).estado, Lectura::Estado::No_Existe);
}

}  // namespace
