// Files in and out: photo world files, ESRI grids, cadastral GML and work
// files read for import, each checked with an independent reader (GDAL,
// xmllint) where one exists.
#include <QImage>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/core/model/rejilla_asc.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model/gml.h"
#include "app/core/model/importa.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "app/core/model/tests/fixture_modelo.h"
#include "common/fichero_atomico.h"
#include "types/fichero_vel.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/programa.h"

using namespace vlm::test_modelo;
using vlm::test_modelo::pon_puntos;

namespace {

// Output of a program (stderr included) and its status.
std::string ejecuta(const std::vector<std::string>& orden, int* estado = nullptr, const std::string& carpeta = {}) {
    // The folder matters to callers that name a file without its path, as the ogrinfo runs do with
    // a name full of spaces and signs. With the default empty string no folder is asked for and
    // callers give full paths.
    const auto r = vlm::test::ejecuta(orden, vlm::test::opciones().carpeta(carpeta));
    // A caller that passes no pointer gets no sign of a failed run except the text returned, so it
    // has to check that text or the file the program should have made.
    if (estado) *estado = r.estado;
    return r.salida;
}
// Lets a test skip itself, or just the part that needs the program, on a machine without GDAL or
// xmllint.
bool hay(const char* programa) { return vlm::test::hay_programa(programa); }

void escribe(const std::string& ruta, const std::string& t) {
    // Binary mode keeps "\n" and "\r\n" exactly as given, which the line-ending cases and the cut
    // work file depend on. An existing file is replaced, and the stream closes on return, so the
    // contents are on disk before the next reader opens them.
    std::ofstream f(ruta, std::ios::binary);
    f << t;
}

}  // namespace

// ---- world files ---------------------------------------------------------

using Foto_Modelo = Modelo;

// The photo as loaded: only beside it is a world file written.
static void carga(const std::string& foto, int w, int h) {
    // Sets the path and the pixel size alone and opens no image. Scale, rotation and origin stay
    // as they were, so a test that wants a fresh photo assigns t_Foto{} first and calls this
    // afterwards; the other way round would wipe the path and size.
    T_Foto.Ruta_Cargada = foto;
    T_Foto.Ancho = w;
    T_Foto.Alto = h;
}

TEST_F(Foto_Modelo, WorldFileLayoutAndReadBack) {
    vlm::test::TempDir d;
    const std::string foto = d.str() + "/x.jpg";
    escribe(foto, "");
    carga(foto, 400, 300);
    auto& f = T_Foto;
    // X1, Y1 is the outer corner of the photo, while the file holds the centre of the first pixel:
    // 1000 + 0.5 / 2 = 1000.25 and 2000 - 0.5 / 2 = 1999.75.
    f.EscalaX = 0.5; f.EscalaY = 0.5; f.X1 = 1000; f.Y1 = 2000;
    bool marca = true;
    EXPECT_TRUE(Foto_Graba(foto, marca));
    // Standard terms, the origin at the centre of the first pixel.
    EXPECT_EQ(vlm::Lee_Fichero_Entero(d.str() + "/x.jgw"), "0.5\r\n0\r\n0\r\n-0.5\r\n1000.25\r\n1999.75\r\n");
    EXPECT_TRUE(es_cierto(Dibujo_Actual.Cp.Capas[0].activa));
    // Clearing the photo makes sure the values below come from the file. The size has to be set
    // again before reading because the far corner is worked out from it: 1000 + 400 × 0.5 = 1200
    // and 2000 - 300 × 0.5 = 1850.
    f = t_Foto{};
    carga(foto, 400, 300);
    Foto_Lee(d.str() + "/x.jgw");
    EXPECT_EQ((std::vector<double>{f.EscalaX, f.EscalaY, f.Rotacion, f.X1, f.Y1, f.X2, f.Y2}),
              (std::vector<double>{0.5, 0.5, 0, 1000, 2000, 1200, 1850}));
}

TEST_F(Foto_Modelo, ReaderAcceptsLfLinesPositiveHeightAndIgnoresShortFiles) {
    vlm::test::TempDir d;
    auto& f = T_Foto;
    // A decimal comma, bare LF line ends and a positive fourth term in one file. Half a pixel,
    // 0.125, comes off both centre terms: 10 gives 9.875 and 20 gives 19.875, whereas a negative
    // fourth term would put Y1 above the centre.
    escribe(d.str() + "/a.jgw", "0,25\n0\n0\n0.25\n10\n20\n");
    Foto_Lee(d.str() + "/a.jgw");
    EXPECT_EQ((std::vector<double>{f.EscalaX, f.EscalaY, f.Rotacion, f.X1, f.Y1}),
              (std::vector<double>{0.25, 0.25, 0, 9.875, 19.875}));
    // Five terms instead of six. The reader must leave the photo untouched, so EscalaX stays at
    // the 0.25 of the previous file rather than taking the 1 found here, and nothing is reported.
    escribe(d.str() + "/b.jgw", "1\r\n0\r\n0\r\n-1\r\n5\r\n");
    Foto_Lee(d.str() + "/b.jgw");
    EXPECT_DOUBLE_EQ(f.EscalaX, 0.25);
    EXPECT_TRUE(informes.empty());
    // Unlike a short file, one that can't be opened is reported. The rfind call with position 0
    // tests that the report starts with this text, leaving the error number free.
    Foto_Lee(d.str() + "/no_existe.jgw");
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Foto Lee - Error nº ", 0), 0u);
}

TEST_F(Foto_Modelo, WorldFilesAreWrittenOnlyBesideTheLoadedPhoto) {
    // obra plays the folder of the current work file, which the service below returns; otra is a
    // folder with no tie to it.
    vlm::test::TempDir obra, otra;
    vlm::servicio_ventana().Carpeta_Fichero_Actual = [&] { return obra.str(); };
    T_Foto.EscalaX = T_Foto.EscalaY = 1;
    bool marca = false;
    // A path from a work file that names no photo here makes no file anywhere.
    EXPECT_FALSE(Foto_Graba("/no/existe/ortofoto.jpg", marca));
    EXPECT_FALSE(Existe_Fichero(obra.str() + "/ortofoto.jgw"));
    // A photo that exists but was never loaded gets none either.
    escribe(otra.str() + "/b.jpg", "x");
    EXPECT_FALSE(Foto_Graba(otra.str() + "/b.jpg", marca));
    EXPECT_FALSE(Existe_Fichero(otra.str() + "/b.jgw"));
    // The photo moved into the work file's folder and loaded from there.
    escribe(obra.str() + "/ortofoto.jpg", "x");
    carga(obra.str() + "/ortofoto.jpg", 10, 10);
    // The same path that failed at the start now succeeds, because its file name matches the
    // loaded photo in the work folder. The world file goes beside that photo and not to the folder
    // named in the path.
    EXPECT_TRUE(Foto_Graba("/no/existe/ortofoto.jpg", marca));
    EXPECT_TRUE(Existe_Fichero(obra.str() + "/ortofoto.jgw"));
}

TEST_F(Foto_Modelo, ForeignWorldFileIsReplacedOnlyAfterAsking) {
    vlm::test::TempDir d;
    const std::string foto = d.str() + "/x.jpg";
    escribe(foto, "x");
    // The file puts the corner at 100.25 - 0.25 = 100 and 199.75 + 0.25 = 200. Its LF ends and ten
    // decimals differ from what Foto_Graba writes, so comparing the whole text shows whether it
    // was replaced.
    const std::string ajeno = "0.5000000000\n0.0000000000\n0.0000000000\n-0.5000000000\n100.2500000000\n199.7500000000\n";
    escribe(d.str() + "/x.jgw", ajeno);
    carga(foto, 10, 10);
    T_Foto.Mundo_Ruta = d.str() + "/x.jgw";
    T_Foto.EscalaX = T_Foto.EscalaY = 0.5;
    // One unit away from the 100 in the file, so saving would really change the placement.
    T_Foto.X1 = 101;
    T_Foto.Y1 = 200;
    vlm::platform::DialogosGuionados cajas;
    vlm::platform::DialogosGuionados::Instala pon(cajas);
    // Answers are used up in order: the first save is refused and must leave the file byte for
    // byte, the second is accepted and replaces it.
    cajas.respuestas = {vlm::platform::resp::No, vlm::platform::resp::Yes};
    bool marca = false;
    EXPECT_FALSE(Foto_Graba(foto, marca));
    EXPECT_EQ(vlm::Lee_Fichero_Entero(d.str() + "/x.jgw"), ajeno);
    ASSERT_EQ(cajas.llamadas.size(), 1u);
    EXPECT_TRUE(Foto_Graba(foto, marca));
    EXPECT_NE(vlm::Lee_Fichero_Entero(d.str() + "/x.jgw"), ajeno);
    // Once agreed, later changes go without a question.
    T_Foto.X1 = 102;
    EXPECT_TRUE(Foto_Graba(foto, marca));
    EXPECT_EQ(cajas.llamadas.size(), 2u);
    // Read as a drawing's load reads it, a foreign file is still not ours:
    // the first change asks again; one we wrote is replaced quietly.
    escribe(d.str() + "/x.jgw", ajeno);
    // Cleared so that the consent given above doesn't carry over; what Foto_Lee finds in the file
    // has to decide whether the next save asks.
    T_Foto.Mundo_Ajeno = false;
    Foto_Lee(d.str() + "/x.jgw");
    T_Foto.X1 = 103;
    cajas.respuestas = {vlm::platform::resp::No};
    EXPECT_FALSE(Foto_Graba(foto, marca));
    EXPECT_EQ(cajas.llamadas.size(), 3u);
    EXPECT_EQ(vlm::Lee_Fichero_Entero(d.str() + "/x.jgw"), ajeno);
    // With the flag set the save goes through unasked: the call count is 3 before it and still 3
    // at the end of the test. This is the way to get a file written by Foto_Graba in place for the
    // last case.
    T_Foto.Mundo_Ajeno = true;
    ASSERT_TRUE(Foto_Graba(foto, marca));
    // Cleared again, so the quiet save that follows rests on the file being recognised when read
    // and not on the flag left from before.
    T_Foto.Mundo_Ajeno = false;
    Foto_Lee(d.str() + "/x.jgw");
    T_Foto.X1 = 104;
    EXPECT_TRUE(Foto_Graba(foto, marca));
    EXPECT_EQ(cajas.llamadas.size(), 3u);
}

// GDAL reads what we write, turned or not, with the same geotransform.
TEST_F(Foto_Modelo, GdalReadsTheWorldFilesWeWrite) {
    if (!hay("gdalinfo")) GTEST_SKIP() << "gdalinfo missing";
    vlm::test::TempDir d;
    const std::string foto = d.str() + "/x.jpg";
    // GDAL has to open this photo, so it must be a real JPEG of the stated size, not the
    // one-letter placeholder that serves in tests where nobody decodes it.
    QImage im(10, 8, QImage::Format_RGB32);
    im.fill(Qt::gray);
    ASSERT_TRUE(im.save(QString::fromStdString(foto), "JPG"));
    struct Caso { double sx, sy, rot; };
    // Rotation is in grads, 400 to the turn: 50 is 45 degrees and -130 is -117 degrees. Unequal
    // scales in the last case would show up any mix-up of the X and Y scale in the turned terms.
    for (const Caso c : {Caso{0.5, 0.25, 0}, Caso{0.5, 0.5, 50}, Caso{2, 1, -130}}) {
        T_Foto = t_Foto{};
        std::filesystem::remove(d.str() + "/x.jgw");  // ours, but this fresh state does not know it
        carga(foto, 10, 8);
        T_Foto.EscalaX = c.sx; T_Foto.EscalaY = c.sy; T_Foto.Rotacion = c.rot;
        T_Foto.X1 = 1000; T_Foto.Y1 = 2000;
        bool marca = false;
        ASSERT_TRUE(Foto_Graba(foto, marca));
        // The terms come in world file order: A, D, B, E, then the centre of the first pixel in
        // g[4] and g[5].
        const auto g = vlm::foto::A_Geotransformacion(T_Foto);
        std::string s = ejecuta({"gdalinfo", "-json", foto});
        // "geoTransform": [C, A, B, F, D, E]
        const auto p = s.find("\"geoTransform\"");
        ASSERT_NE(p, std::string::npos) << s;
        std::vector<double> v;
        // The six numbers are picked out by hand after the bracket. from_chars doesn't skip
        // leading blanks, hence the loops that step over spaces, line breaks and commas around
        // each number.
        const char* q = s.c_str() + s.find('[', p) + 1;
        for (int i = 0; i < 6; ++i) {
            double x = 0;
            while (*q == ' ' || *q == '\n') ++q;
            q = std::from_chars(q, s.c_str() + s.size(), x).ptr;  // "." whatever the locale
            v.push_back(x);
            while (*q == ',' || *q == ' ' || *q == '\n') ++q;
        }
        // GDAL's geotransform starts at the first pixel's corner: our (X1, Y1).
        const std::vector<double> esperado{T_Foto.X1, g[0], g[2], T_Foto.Y1, g[1], g[3]};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[i], esperado[i], 1e-9) << "rot " << c.rot << " term " << i;
        // The file holds the centre of the first pixel, half a pixel in.
        if (c.rot == 0) {
            // In the first case the centre is 1000 + 0.25 = 1000.25 and 2000 - 0.125 = 1999.875.
            // The check is limited to the unturned photo because a turn also moves the centre
            // sideways.
            EXPECT_NEAR(g[4], 1000 + c.sx / 2, 1e-12);
            EXPECT_NEAR(g[5], 2000 - c.sy / 2, 1e-12);
        }
    }
}

// A photo and world file made by GDAL are placed where GDAL says.
TEST_F(Foto_Modelo, GdalMadePhotoIsPlacedWhereGdalSays) {
    if (!hay("gdal_translate")) GTEST_SKIP() << "gdal_translate missing";
    vlm::test::TempDir d;
    QImage im(40, 30, QImage::Format_RGB32);
    im.fill(Qt::darkGreen);
    ASSERT_TRUE(im.save(QString::fromStdString(d.str() + "/src.png"), "PNG"));
    // A north-up photo and a turned one (GDAL writes ".wld" beside a JPEG).
    int e = 0;
    // The corners span 40 by 30 units for 40 by 30 pixels, so a pixel measures one unit and GDAL's
    // file has the centre at 500000.5, 4099999.5. Reading it must take the half pixel off again.
    ejecuta({"gdal_translate", "-q", "-of", "JPEG", "-co", "WORLDFILE=YES", "-a_ullr", "500000", "4100000", "500040",
             "4099970", d.str() + "/src.png", d.str() + "/a.jpg"},
            &e);
    ASSERT_EQ(e, 0);
    T_Foto = t_Foto{};
    carga(d.str() + "/a.jpg", 40, 30);
    // The list holds the world file names that may go with the photo; the third is the ".wld" one
    // that GDAL makes here.
    const auto nombres = vlm::foto::Nombres_Mundo(d.str() + "/a.jpg");
    ASSERT_TRUE(Existe_Fichero(nombres[2])) << nombres[2];
    Foto_Lee(nombres[2]);
    EXPECT_NEAR(T_Foto.X1, 500000, 1e-9);
    EXPECT_NEAR(T_Foto.Y1, 4100000, 1e-9);
    EXPECT_NEAR(T_Foto.X2, 500040, 1e-9);
    EXPECT_NEAR(T_Foto.Y2, 4099970, 1e-9);
    EXPECT_DOUBLE_EQ(T_Foto.Rotacion, 0);
    // Turned 50 grads clockwise: the GDAL geotransform of that turn.
    const double a = -50 * 3.14159265358979323846 / 200, s = 0.5;
    const double A = s * std::cos(a), D = s * std::sin(a), B = s * std::sin(a), E = -s * std::cos(a);
    std::string gt;
    // GDAL's order again: origin X, A, B, origin Y, D, E. to_chars writes the shortest text that
    // reads back to the same double, with a point in any locale, so no precision is lost on the
    // way into the VRT.
    for (double x : {1000.0, A, B, 2000.0, D, E}) {
        char b[64];
        gt += std::string(gt.empty() ? "" : ", ") + std::string(b, std::to_chars(b, b + sizeof b, x).ptr);
    }
    // GDAL 3.6 takes a turned geotransform from a VRT, not from the command line.
    ejecuta({"gdal_translate", "-q", "-of", "VRT", d.str() + "/src.png", d.str() + "/src.vrt"}, &e);
    ASSERT_EQ(e, 0);
    std::string vrt = vlm::Lee_Fichero_Entero(d.str() + "/src.vrt");
    // The first ">" closes the opening tag of the root element, so the inserted GeoTransform
    // becomes its first child.
    const auto cierre = vrt.find('>');
    ASSERT_NE(cierre, std::string::npos);
    vrt.insert(cierre + 1, "<GeoTransform>" + gt + "</GeoTransform>");
    escribe(d.str() + "/src.vrt", vrt);
    ejecuta({"gdal_translate", "-q", "-of", "JPEG", "-co", "WORLDFILE=YES", d.str() + "/src.vrt", d.str() + "/b.jpg"}, &e);
    ASSERT_EQ(e, 0) << gt;
    T_Foto = t_Foto{};
    carga(d.str() + "/b.jpg", 40, 30);
    Foto_Lee(d.str() + "/b.wld");
    // The tolerance is wider than for the other terms: rounding to ten decimals moves a term by up
    // to 5e-11, which over a scale of 0.5 is about 1e-10 radians, or some 6e-9 grads.
    EXPECT_NEAR(T_Foto.Rotacion, 50, 1e-7);
    // GDAL writes ten decimals.
    EXPECT_NEAR(T_Foto.EscalaX, 0.5, 1e-9);
    EXPECT_NEAR(T_Foto.EscalaY, 0.5, 1e-9);
    EXPECT_NEAR(T_Foto.X1, 1000, 1e-9);
    EXPECT_NEAR(T_Foto.Y1, 2000, 1e-9);
}

TEST_F(Foto_Modelo, ChooserRemembersTheFolderOfItsKind) {
    vlm::test::TempDir d;
    std::filesystem::create_directories(d.path() / "fotos");
    escribe(d.str() + "/fotos/a.jpg", "x");
    // A single file is queued for two calls. The second finds the queue empty, which counts as a
    // cancelled dialog and returns an empty path.
    guion.ficheros.push_back(d.str() + "/fotos/a.jpg");
    std::string t = "Insertar fotografia Ráster:", fl = "Fotografía *.Jpg,*.Bmp|*.jpg;*.Bmp", k = "FOTO";
    EXPECT_EQ(Fichero_elige(t, fl, k), d.str() + "/fotos/a.jpg");
    EXPECT_EQ(Fichero_elige(t, fl, k), "");  // cancelled
    // The folder is stored without the file name, under the kind passed to the chooser, and the
    // cancelled second call must not have cleared it.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "FOTO", "Directorio y Nombre", ""), d.str() + "/fotos");
}

// ---- ESRI ASCII grid -------------------------------------------------------

using Asc_Modelo = Modelo;

namespace {

// Cell centres and values as gdal_translate -of XYZ gives them.
std::map<std::pair<long long, long long>, double> xyz_gdal(const std::string& asc, const std::string& dir) {
    // Keys are coordinates in thousandths rounded to whole numbers, so 105 becomes 105000.
    // Positions computed by GDAL and by the import can then be matched exactly, without a
    // tolerance in the map lookup.
    std::map<std::pair<long long, long long>, double> m;
    // The status isn't looked at; a run that fails outright leaves an empty map instead of an
    // error. The size checks in some of the callers are there to notice that.
    ejecuta({"gdal_translate", "-q", "-of", "XYZ", asc, dir + "/r.xyz"});
    std::ifstream f(dir + "/r.xyz");
    // from_chars: the stream reader stops at GDAL's "nan" and strtod follows the locale.
    auto num = [](const std::string& t) {
        double v = 0;
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    };
    std::string a, b, c;
    while (f >> a >> b >> c) m[{std::llround(num(a) * 1000), std::llround(num(b) * 1000)}] = num(c);
    return m;
}

std::map<std::pair<long long, long long>, double> puntos_dibujo() {
    std::map<std::pair<long long, long long>, double> m;
    const auto& p = Dibujo_Actual.Pt;
    // Points are numbered from 1 to nPtos, so element 0 of the arrays is left out. Two points less
    // than a thousandth apart could fall on one key and count once.
    for (std::int32_t i = 1; i <= p.nPtos; ++i)
        m[{std::llround(p.X[static_cast<std::size_t>(i)] * 1000), std::llround(p.Y[static_cast<std::size_t>(i)] * 1000)}] =
            p.z[static_cast<std::size_t>(i)];
    return m;
}

// Queues one file and one dialog answer, enough for a single import; each Lee_WMS1 call needs its
// own call to this beforehand. Row 8 of the dialog takes the step: 1 uses every node, 2 every
// second row and column.
void pide(vlm::Servicio_Guionado& g, const std::string& ruta, int paso) {
    g.ficheros.push_back(ruta);
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.elegidos[8] = paso;
    g.propiedades.push_back(r);
}

}  // namespace

TEST_F(Asc_Modelo, HeaderByKeywordCornerOrCentre) {
    // Keywords are read in either case. Row 0 is the top one, so with corners given its centre is
    // 200 + 2 × 10 - 5 = 215, and column 0 is centred at 100 + 5 = 105.
    auto g = vlm::Lee_Rejilla_ASC("NCOLS 2\nnrows 2\nxllcorner 100\nyllcorner 200\ncellsize 10\n1 2\n3 4\n");
    EXPECT_FALSE(g.hay_sin_dato);
    EXPECT_DOUBLE_EQ(g.X(0), 105);
    EXPECT_DOUBLE_EQ(g.Y(0), 215);
    // Here the keywords come in another order, the cell size has a decimal comma, and tabs and
    // runs of blanks part the values. A centre origin gets no half cell added: column 1 is at 100
    // + 10.5 = 110.5.
    g = vlm::Lee_Rejilla_ASC("cellsize 10,5\nxllcenter 100\nyllcenter 200\nncols 2\nnrows 1\nNODATA_value -1\n\t7   8  \n");
    EXPECT_DOUBLE_EQ(g.celda, 10.5);
    EXPECT_DOUBLE_EQ(g.X(1), 110.5);
    EXPECT_DOUBLE_EQ(g.Y(0), 200);
    EXPECT_EQ(g.valores, (std::vector<double>{7, 8}));
    // Too few values, two for three cells, and a cell size of zero are both refused by exception
    // rather than giving a partial grid.
    EXPECT_THROW(vlm::Lee_Rejilla_ASC("ncols 3\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 1\n1 2\n"), vlm::VbError);
    EXPECT_THROW(vlm::Lee_Rejilla_ASC("ncols 1\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 0\n1\n"), vlm::VbError);
}

TEST_F(Asc_Modelo, ImportMatchesGdalCellCentres) {
    if (!hay("gdal_translate")) GTEST_SKIP() << "gdal_translate missing";
    vlm::test::TempDir d;
    const std::string src = d.str() + "/src.asc";
    escribe(src,
            "ncols 4\nnrows 3\nxllcorner 1000\nyllcorner 2000\ncellsize 10\nNODATA_value -9999\n"
            "1 2 3 4\n5 -9999 7 8\n9 10 11 12\n");
    // GDAL rewrites the grid twice. With its NODATA line kept, -9999 is a hole; with "none" the
    // line is dropped and -9999 has to come in as an ordinary height, giving all 12 points.
    for (std::string extra : {"", "-a_nodata none"}) {
        const std::string g = d.str() + "/g.asc";
        ejecuta(vlm::test::junta(vlm::test::junta({"gdal_translate", "-q", "-of", "AAIGrid"}, vlm::test::palabras(extra)),
                                 {src, g}));
        ASSERT_TRUE(Existe_Fichero(g));
        auto ref = xyz_gdal(g, d.str());
        const bool con_nd = extra.empty();
        // GDAL lists no-data cells in its XYZ output too, with their marker as the value, so they
        // are taken out of the reference by hand.
        if (con_nd) std::erase_if(ref, [](auto& e) { return e.second == -9999; });
        // Both passes run in one test, so the drawing and the queued dialogs are reset to keep the
        // first import out of the second count.
        vlm::Estado_Reinicia();
        vlm::Interaccion_Reinicia();
        pide(guion, g, 1);
        Lee_WMS1(0);
        EXPECT_TRUE(informes.empty()) << (informes.empty() ? "" : informes[0]);
        EXPECT_EQ(puntos_dibujo(), ref);
        EXPECT_EQ(Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(Dibujo_Actual.Cp.nocap)].Nombre, "Punos_ASC");
        // A full 4 × 3 grid makes 12 triangles; without its second node of
        // the second row, no triangle uses it nor has it as a north-east corner.
        EXPECT_EQ(Dibujo_Actual.Tr.NoTri + 1, con_nd ? 5 : 12);
        EXPECT_EQ(Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre, "g.asc");
    }
}

TEST_F(Asc_Modelo, CentreFormAndStepTwo) {
    if (!hay("gdal_translate")) GTEST_SKIP() << "gdal_translate missing";
    vlm::test::TempDir d;
    const std::string g = d.str() + "/c.asc";
    escribe(g, "ncols 5\r\nnrows 3\r\nxllcenter 500\r\nyllcenter 700\r\ncellsize 2\r\n"
               "1\t2  3 4 5\r\n6 7 8 9 10\r\n11 12 13 14 15\r\n");
    auto ref = xyz_gdal(g, d.str());
    // Guards the comparison below: if GDAL had produced nothing, the lookups would fail for a
    // reason that has nothing to do with the import.
    ASSERT_EQ(ref.size(), 15u);
    pide(guion, g, 2);
    Lee_WMS1(0);
    auto got = puntos_dibujo();
    // Rows 1 and 3, columns 1, 3 and 5.
    ASSERT_EQ(got.size(), 6u);
    // at() throws for a key that isn't there, so this checks the position of each point as well as
    // its height.
    for (auto& [k, v] : got) EXPECT_EQ(ref.at(k), v);
    // Three columns by two rows of nodes leave two cells, each split into two triangles.
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri + 1, 4);
}

TEST_F(Asc_Modelo, BadGridChangesNothingAndEndsTheBusyState) {
    vlm::test::TempDir d;
    const std::string g = d.str() + "/t.asc";
    // The header promises 12 values and 6 follow, so the error comes after the header has been
    // accepted.
    escribe(g, "ncols 4\nnrows 3\nxllcorner 0\nyllcorner 0\ncellsize 1\n1 2 3 4\n5 6\n");
    // These three points stand for the user's drawing and must still be there after the failed
    // import.
    pon_puntos(Dibujo_Actual.Pt, 3);
    int inicios = 0, fines = 0;
    // The hooks count how often the busy state starts and ends. The import may start it more than
    // once, but it must be ended exactly once even when reading fails.
    vlm::servicio_proceso().Inicia = [&](const std::string&, int) { ++inicios; };
    vlm::servicio_proceso().Finaliza = [&] { ++fines; };
    pide(guion, g, 1);
    Lee_WMS1(0);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 3);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Lee_WMS1 en 3 - Error nº ", 0), 0u) << informes[0];
    EXPECT_GE(inicios, 1);
    EXPECT_EQ(fines, 1);
}

// Non-finite cells never become points: a NaN NODATA marks the NaN cells as
// no data (as GDAL reads it); nan, inf and -inf cells otherwise are skipped
// and counted, and heights and intervals come from the finite cells alone.
TEST_F(Asc_Modelo, NonFiniteCellsMakeNoPoints) {
    struct Caso {
        const char* nodata;    // "" no NODATA line
        const char* celdas;    // 4 × 3, row 2 col 2 and row 3 col 1 odd
        // A cell equal to the NODATA value isn't counted here, even if that value is nan. In the
        // second case the nan is a plain hole and just the inf is told; in the third, with no
        // NODATA line, both cells are.
        int omitidas;          // cells told as skipped
    } casos[] = {
        {"NODATA_value nan\n", "1 2 3 4\n5 nan 7 8\nNaN 10 11 12\n", 0},
        {"NODATA_value nan\n", "1 2 3 4\n5 nan 7 8\ninf 10 11 12\n", 1},
        {"", "1 2 3 4\n5 nan 7 8\n-inf 10 11 12\n", 2},
        {"NODATA_value -9999\n", "1 2 3 4\n5 inf 7 8\n-9999 10 11 12\n", 1},
    };
    vlm::test::TempDir d;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nodata) + c.celdas);
        vlm::Estado_Reinicia();
        vlm::Interaccion_Reinicia();
        // The message check below expects this case's calls alone, so those of the previous case
        // are dropped.
        guion.cajas.llamadas.clear();
        const std::string g = d.str() + "/n.asc";
        escribe(g, std::string("ncols 4\nnrows 3\nxllcorner 0\nyllcorner 0\ncellsize 10\n") + c.nodata + c.celdas);
        pide(guion, g, 1);
        Lee_WMS1(0);
        EXPECT_TRUE(informes.empty()) << (informes.empty() ? "" : informes[0]);
        const auto& P = Dibujo_Actual.Pt;
        // Twelve cells less the two odd ones, whichever reason each was left out for.
        ASSERT_EQ(P.nPtos, 10);
        for (std::int32_t i = 1; i <= P.nPtos; ++i) EXPECT_TRUE(std::isfinite(P.z[static_cast<std::size_t>(i)])) << i;
        // As for any two missing nodes: the triangles that would use them are not made.
        EXPECT_EQ(Dibujo_Actual.Tr.NoTri + 1, 5);
        EXPECT_EQ(Dibujo_Actual.Zm.MaxZ, 12);
        EXPECT_EQ(Dibujo_Actual.Zm.MinZ, 2);
        EXPECT_EQ(Dibujo_Actual.Tri.EquidMaestras, 1);
        EXPECT_EQ(Dibujo_Actual.Tri.EquidFinas, 1);
        const auto& ll = guion.cajas.llamadas;
        if (c.omitidas == 0) {
            // The streamed text is evaluated just when the expectation fails, and then the list
            // isn't empty, so ll[0] exists.
            EXPECT_TRUE(ll.empty()) << ll[0].prompt;
        } else {
            ASSERT_EQ(ll.size(), 1u);
            EXPECT_EQ(ll[0].prompt, "Se han omitido " + std::to_string(c.omitidas) +
                                        " celdas sin valor numérico (nan, inf)");
            EXPECT_EQ(ll[0].title, "Fichero ASC:");
        }
    }
}

TEST_F(Asc_Modelo, GdalSkipsTheNanNodataCellsAsWe) {
    if (!hay("gdal_translate")) GTEST_SKIP() << "gdal_translate missing";
    vlm::test::TempDir d;
    const std::string g = d.str() + "/n.asc";
    escribe(g, "ncols 3\nnrows 2\nxllcorner 500\nyllcorner 700\ncellsize 2\nNODATA_value nan\n"
               "1.5 nan 3\n4 5.25 nan\n");  // decimals: GDAL reads Float32, where NaN exists
    auto ref = xyz_gdal(g, d.str());
    // NaN isn't equal to itself, so the comparison by value used for -9999 would find nothing
    // here; isnan is needed. Of six cells, four remain.
    std::erase_if(ref, [](auto& e) { return std::isnan(e.second); });
    ASSERT_EQ(ref.size(), 4u);
    pide(guion, g, 1);
    Lee_WMS1(0);
    // Heights are compared exactly. That works because 1.5, 3, 4 and 5.25 have exact Float32
    // forms, so GDAL's reading doesn't round them.
    EXPECT_EQ(puntos_dibujo(), ref);
}

TEST_F(Asc_Modelo, PolylineLimitsTheCellsAndKeepsTheDrawing) {
    vlm::test::TempDir d;
    const std::string g = d.str() + "/p.asc";
    escribe(g, "ncols 3\nnrows 3\nxllcorner 0\nyllcorner 0\ncellsize 10\n1 2 3\n4 5 6\n7 8 9\n");
    pon_puntos(Dibujo_Actual.Pt, 2);
    auto& P = Dibujo_Actual.Pt;
    // The two points span the square from 0 to 16. The extent of the polyline is what counts, not
    // closeness to the line: the cell centred at (5, 15) is taken although it lies off the
    // diagonal, while 25 is outside.
    P.X[1] = 0; P.Y[1] = 0; P.X[2] = 16; P.Y[2] = 16;
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea({1, 2})});
    pide(guion, g, 1);
    // The argument is the number of the polyline that limits the import; 0, as in the tests above,
    // takes the whole grid.
    Lee_WMS1(1);
    // Cells centred at 5 and 15 in both directions: four of nine.
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 2 + 4);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    pide(guion, g, 1);
    // Moving the second vertex shrinks the extent to 0 to 1, short of the first cell centre at 5,
    // so no cell is left and the user is told. It relies on the polyline's vertices still being
    // points 1 and 2 after the first import.
    P.X[2] = 1; P.Y[2] = 1;
    Lee_WMS1(1);
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "No hay puntos dentro de la polilínea seleccionada");
}

// ---- cadastral GML -----------------------------------------------------------

using Gml_Modelo = Modelo;

namespace {
// Leaves the drawing with these vertices as points 1 to n and one polyline through them, the
// polyline 1 that the GML tests export or measure. The first vertex isn't repeated at the end
// unless the caller lists it.
void parcela(std::vector<std::array<double, 2>> v) {
    auto& P = Dibujo_Actual.Pt;
    pon_puntos(P, static_cast<int>(v.size()));
    std::vector<std::int32_t> ver;
    for (std::size_t i = 0; i < v.size(); ++i) {
        P.X[i + 1] = v[i][0];
        P.Y[i + 1] = v[i][1];
        ver.push_back(static_cast<std::int32_t>(i + 1));
    }
    vlm::test_modelo::pon_polis(Dibujo_Actual.Cn, {vlm::test_modelo::polilinea(ver)});
}
}  // namespace

TEST_F(Gml_Modelo, ParcelIsValidXmlAndGdalReadsAreaAndZone) {
    vlm::test::TempDir d;
    // The 0.004 tells apart the two roundings: the file must show two decimals, 500000.00, while
    // the drawing keeps 500000.004. The square of 10 by 10 gives the area of 100.
    parcela({{500000.004, 4400000}, {500010.004, 4400000}, {500010.004, 4400010}, {500000.004, 4400010}});
    vlm::Servicio_Guionado::Respuesta_Prop r;
    r.elegidos[1] = 4;  // zone 30
    guion.propiedades.push_back(r);
    // The name has no extension, and it holds characters that XML reserves. The file name must
    // keep them as they are, while the identifier inside the file needs them escaped.
    guion.ficheros.push_back(d.str() + "/Finca <12> & Co");
    GML_Exporta(1);
    const std::string ruta = d.str() + "/Finca <12> & Co.Gml";
    ASSERT_TRUE(Existe_Fichero(ruta));
    // The drawing keeps its own coordinates.
    EXPECT_DOUBLE_EQ(Dibujo_Actual.Pt.X[1], 500000.004);
    std::string t = vlm::Lee_Fichero_Entero(ruta);
    EXPECT_NE(t.find("         <cp:areaValue uom=\"m2\">100</cp:areaValue>\r\n"), std::string::npos);
    EXPECT_NE(t.find("\r\n500000.00 4400000.00\r\n500010.00 4400000.00\r\n"), std::string::npos);
    // The open outline is closed in the file.
    EXPECT_NE(t.find("500000.00 4400010.00\r\n500000.00 4400000.00\r\n                          </gml:posList>"),
              std::string::npos);
    EXPECT_NE(t.find("<base:localId>Finca &lt;12&gt; &amp; Co</base:localId>"), std::string::npos);
    // The zone chosen is stored as the text "30", ready to be offered the next time.
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "GML", "Huso_1", ""), "30");
    if (hay("xmllint")) {
        int e = 0;
        std::string s = ejecuta({"xmllint", "--noout", ruta}, &e);
        EXPECT_EQ(e, 0) << s;
    }
    if (hay("ogrinfo")) {
        std::string s = ejecuta({"ogrinfo", "-ro", "-al", "Finca <12> & Co.Gml"}, nullptr, d.str());
        // The attribute shows the area as written by the export, and 25830 is the EPSG code for
        // zone 30.
        EXPECT_NE(s.find("areaValue (Integer) = 100"), std::string::npos) << s;
        EXPECT_NE(s.find("25830"), std::string::npos) << s;
        EXPECT_NE(s.find("Feature Count: 1"), std::string::npos) << s;
        // This area is computed by GDAL from the ring itself, so it would catch coordinates that
        // disagree with the areaValue written beside them.
        s = ejecuta({"ogrinfo", "-ro", "-q", "-dialect", "SQLite", "-sql", "SELECT ST_Area(geometry) AS a FROM CadastralParcel",
                     "Finca <12> & Co.Gml"},
                    nullptr, d.str());
        EXPECT_NE(s.find("a (Real) = 100"), std::string::npos) << s;
    }
}

TEST_F(Gml_Modelo, RememberedZoneIsPreselectedAndLeavingWritesNothing) {
    R_Grabar_un_dato_en_Win("Velmora", "GML", "Huso_1", "28");
    vlm::Servicio_Guionado::Respuesta_Prop r;
    // Cancelling the zone dialog must end the export there: one dialog is asked for and the file
    // chooser doesn't open.
    r.cierre = vlm::Cierre::Cancelar;
    guion.propiedades.push_back(r);
    parcela({{0, 0}, {1, 0}, {1, 1}});
    GML_Exporta(1);
    ASSERT_EQ(guion.prop_pedidas.size(), 1u);
    EXPECT_TRUE(guion.ficheros_pedidos.empty());
    // An answer with no choices in it accepts the dialog as it stands, so the result shows what
    // was preselected.
    guion.propiedades.push_back({});
    EXPECT_EQ(GML_Crear(), "28");  // accepted untouched: the preselected entry
}

TEST_F(Gml_Modelo, AreaRules) {
    // First and last share Y only: closed, summed without a closing side
    // (the ring written to the file has it: 75).
    parcela({{0, 10}, {10, 10}, {10, 20}, {0, 20}, {5, 10}});
    EXPECT_DOUBLE_EQ(Superficie_Pol_Cerrada(1), 25);
    // Element 0 is filler: the vertices run from 1 to 5 and the count leaves it out. The ring is
    // passed without repeating its first vertex, since Area_Anillo adds the closing side itself.
    std::vector<double> X5{0, 0, 10, 10, 0, 5}, Y5{0, 10, 10, 20, 20, 10};
    EXPECT_DOUBLE_EQ(vlm::Area_Anillo(5, X5, Y5), 75);
    // First and last vertex share neither X nor Y, so the polyline counts as open and its area is
    // 0, not an error.
    parcela({{0, 0}, {10, 0}, {10, 10}, {1, 1}});
    EXPECT_DOUBLE_EQ(Superficie_Pol_Cerrada(1), 0);
    std::vector<double> X{0, 0, 10, 10, 0}, Y{0, 0, 0, 10, 10};
    EXPECT_DOUBLE_EQ(vlm::Area_Anillo(4, X, Y), 100);
}

TEST_F(Gml_Modelo, SaveDialogAddsTheExtension) {
    // The second name has ".gml" in the middle and another ending, and still comes back unchanged.
    guion.ficheros = {"/tmp/a", "/tmp/b.gml.bak"};
    EXPECT_EQ(GML_Guardar(), "/tmp/a.Gml");
    EXPECT_EQ(GML_Guardar(), "/tmp/b.gml.bak");
}

// ---- drawings from another work file -----------------------------------------

using Importa_Modelo = Modelo;

namespace {
// Writes a work file with five records, among them a DATOS1 one in second place that imports must
// leave out. Tests call it again before each import because the import overwrites the path
// variable with its result.
std::string fichero_obra(const vlm::test::TempDir& d) {
    u_Velmora2 s;
    // Records are numbered from 1, so the loop index is shifted by one when they are filled in.
    s.D.ReDim(5);
    const char* c[5][2] = {{"PLANTA", "p1"}, {"DATOS1", "datos"}, {"PERFIL", "perf"}, {"OTROS", "doc"}, {"PLANTA", "p2"}};
    for (int i = 0; i < 5; ++i) {
        s.D[static_cast<std::size_t>(i + 1)].CLASE = c[i][0];
        s.D[static_cast<std::size_t>(i + 1)].Nombre = c[i][1];
    }
    s.N = 5;
    s.a = 1;
    const std::string r = d.str() + "/otro.vel";
    vlm::Guarda_Atomico(r, {vlm::Bytes_Fichero_Vel(s)});
    return r;
}
}  // namespace

TEST_F(Importa_Modelo, AllDrawingsQuietlyInFileOrder) {
    vlm::test::TempDir d;
    // The store already has a "p1", so the list expected below also shows that an equal name is
    // neither replaced nor refused.
    pon_almacen({{"PLANTA", "A"}, {"PLANTA", "p1"}});
    std::string ruta = fichero_obra(d);
    Añade_Velmora_Sel(ruta, "T", true);
    // The path variable carries the result back: "Ok" if drawings were added, something else if
    // not.
    EXPECT_EQ(ruta, "Ok");
    EXPECT_EQ(nombres(), (std::vector<std::string>{"A", "p1", "p1", "perf", "doc", "p2"}));
    // The first drawing added, in place 3 after the two already there, becomes the current one.
    EXPECT_EQ(Dibujos.a, 3);
    EXPECT_EQ(Dibujos_Copia.N, 0);
}

TEST_F(Importa_Modelo, OneDrawingOrOneClassThroughTheDialogs) {
    vlm::test::TempDir d;
    pon_almacen({{"PLANTA", "A"}});
    std::string ruta = fichero_obra(d);
    vlm::Servicio_Guionado::Respuesta_Prop r;
    // The dialog lists plans before profiles and omits the data record, so entry 3 is "perf".
    r.elegidos[3] = 3;  // Planta p1, Planta p2, Perfil perf
    guion.propiedades.push_back(r);
    Añade_Velmora_Sel(ruta, "D", false);
    EXPECT_EQ(ruta, "Ok");
    EXPECT_EQ(nombres(), (std::vector<std::string>{"A", "perf"}));
    ruta = fichero_obra(d);
    // For the class dialog the same row picks a kind of drawing: entry 1 is the plans, so both p1
    // and p2 come in, in file order.
    r.elegidos[3] = 1;
    guion.propiedades.push_back(r);
    Añade_Velmora_Sel(ruta, "C", false);
    EXPECT_EQ(nombres(), (std::vector<std::string>{"A", "perf", "p1", "p2"}));
    EXPECT_EQ(Dibujos.a, 3);
    ruta = fichero_obra(d);
    // A class with no drawings in the file adds nothing and doesn't return "Ok".
    r.elegidos[3] = 2;  // no longitudinals
    guion.propiedades.push_back(r);
    Añade_Velmora_Sel(ruta, "C", false);
    EXPECT_NE(ruta, "Ok");
    EXPECT_EQ(Dibujos.N, 4);
    ruta = fichero_obra(d);
    r.cierre = vlm::Cierre::Cancelar;
    guion.propiedades.push_back(r);
    Añade_Velmora_Sel(ruta, "T", false);
    EXPECT_EQ(Dibujos.N, 4);
}

TEST_F(Importa_Modelo, DamagedOrForeignFileAddsNothing) {
    vlm::test::TempDir d;
    pon_almacen({{"PLANTA", "A"}});
    std::string bytes = vlm::Lee_Fichero_Entero(fichero_obra(d));
    // Half the bytes leave a file with a good start that ends too soon, so the failure comes while
    // the drawings are being read. It must be reported and no part of the file may stay in the
    // store.
    escribe(d.str() + "/corto.vel", bytes.substr(0, bytes.size() / 2));
    std::string ruta = d.str() + "/corto.vel";
    Añade_Velmora_Sel(ruta, "T", true);
    EXPECT_NE(ruta, "Ok");
    EXPECT_EQ(Dibujos.N, 1);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Añade_Velmora_Sel - Error nº ", 0), 0u);
    escribe(d.str() + "/x.vel", "Otra cosa cualquiera");
    ruta = d.str() + "/x.vel";
    Añade_Velmora_Sel(ruta, "T", true);
    EXPECT_EQ(Dibujos.N, 1);
    // The message quotes the first 15 characters of the file, the length of a heading such as
    // "Velmora 9.9.999".
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "Fichero no valido  >> Otra cosa cualq");
}

// A library work file (a block, a sheet template): its drawings but the data
// record after the last, the current one kept; found in the program folder
// by its bare name; the older versions add nothing and say nothing.
TEST_F(Importa_Modelo, LibraryFileAppendsItsDrawingsAndKeepsTheCurrentOne) {
    vlm::test::TempDir d;
    pon_almacen({{"PLANTA", "A"}, {"PLANTA", "B"}});
    // Set to the first drawing so that a change to the first one added, place 3, would be noticed.
    Dibujos.a = 1;
    vlm::set_carpeta_programa(d.str());
    fichero_obra(d);
    std::string ruta = "otro.vel";
    Añade_Velmora_S(ruta);
    // The bare name is replaced by the full path at which the file was found.
    EXPECT_EQ(ruta, d.str() + "/otro.vel");
    EXPECT_EQ(nombres(), (std::vector<std::string>{"A", "B", "p1", "perf", "doc", "p2"}));
    EXPECT_EQ(Dibujos.a, 1);
    EXPECT_EQ(Dibujos_Copia.N, 0);
    struct Caso {
        const char* contenido;
        const char* mensaje;  // none: silent
        const char* titulo;
    };
    for (const Caso& c : {Caso{"Velmora 1.2.120 y lo que siga", nullptr, nullptr},
                          Caso{"Velmora 1.2.700", nullptr, nullptr},
                          Caso{"", "Fichero vacío ", "Velmora "},
                          Caso{"Velmora 9.9.999 otra", "Fichero no valido  >> Velmora 9.9.999", "Velmora 1.2.120"}}) {
        SCOPED_TRACE(c.contenido);
        guion.cajas.llamadas.clear();
        escribe(d.str() + "/lib.vel", c.contenido);
        ruta = d.str() + "/lib.vel";
        Añade_Velmora_S(ruta);
        // The two drawings at the start plus the four from the library file: none of these
        // contents may change the count.
        EXPECT_EQ(Dibujos.N, 6);
        if (!c.mensaje) {
            EXPECT_TRUE(guion.cajas.llamadas.empty());
            continue;
        }
        ASSERT_EQ(guion.cajas.llamadas.size(), 1u);
        EXPECT_EQ(guion.cajas.llamadas[0].prompt, c.mensaje);
        EXPECT_EQ(guion.cajas.llamadas[0].title, c.titulo);
    }
    ruta = "no-existe.vel";
    Añade_Velmora_S(ruta);
    EXPECT_EQ(Dibujos.N, 6);
    // The program folder is held outside the fixture's objects and would otherwise go on naming
    // this test's temporary folder.
    vlm::set_carpeta_programa("");
}

TEST_F(Gml_Modelo, NonAsciiIdentifierIsWrittenAsUtf8) {
    vlm::test::TempDir d;
    // Element 0 is filler again; the three vertices are (1, 1), (2, 1) and (2, 2), a triangle with
    // the area of 0.5 passed below.
    std::vector<double> X{0, 1, 2, 2}, Y{0, 1, 1, 2};
    const std::string ruta = d.str() + "/p.Gml";
    GML_graba(ruta, 3, X, Y, 0.5, "Camiño Ñ", "29");
    const std::string t = vlm::Lee_Fichero_Entero(ruta);
    // The expected bytes are spelled out, C3 B1 for "ñ" and C3 91 for "Ñ", so a single-byte
    // encoding or a double conversion to UTF-8 would fail here.
    EXPECT_NE(t.find("<base:localId>Cami\xC3\xB1o \xC3\x91</base:localId>"), std::string::npos);
    EXPECT_NE(t.find("EPSG::25829\">"), std::string::npos);
    if (hay("xmllint")) {
        int e = 0;
        std::string s = ejecuta({"xmllint", "--noout", ruta}, &e);
        EXPECT_EQ(e, 0) << s;
    }
}
