/*
 * Turns a drawing held in memory into entities of a CAD session: layers, points with texts,
 * triangles, contours, polylines, labels and blocks. The caller connects with IniciaAutocad and
 * loads a drawing into the working copy dt_; the options window then hands its choice to
 * Peticiones, which runs the chosen steps in a fixed order. The steps share state left by earlier
 * ones: the 2D flag, the height factor, the layer prefix, the list of created layers and the stop
 * flag. recibidos_ keeps the whole set of drawings, from which block drawings are fetched and the
 * working one is restored.
 */
#include "libs/Vlm4_ZWCAD26x64/c_ZCad26x64.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <unordered_map>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <numbers>
#include <optional>
#include <utility>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Dxf_e/lista_fuentes.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Geo/cgeo_Algorismos1.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Sis/colores.h"
#include "types/cp1252.h"

namespace vlm::cad {

namespace {

// The CAD session of this thread: it outlives a bridge object, as a running
// CAD does, until the caller ends it.
thread_local std::unique_ptr<Application> sesion;
// The document taken when the connection was made: later bridges of the
// thread keep working on it, whichever document the CAD shows since.
thread_local Document* cad_documento = nullptr;
// A hint added to the messages about fonts and triangles. It is empty until Mete_dibujo sets it,
// and it belongs to the thread, not to one bridge object.
thread_local std::string aviso_bits_;

// Two roundings of pi live side by side, this one for arcs, hatches and block turns, the next for
// text rotation. 100 grads come out as 1.570796 with this one and 1.570796327 with the other, so
// swapping them changes the last digits of the angles written.
constexpr double PI_CAD = 3.141592;      // arcs, blocks
constexpr double PI_TEXTO = 3.141592654;  // texts

// Turns a signed index into the unsigned one the containers take. A negative index would become a
// huge one, so its sign has to be checked before the call.
std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

// The number at the start of a text, "." as decimal point: "2,7" reads 2.
double numero_inicial(const std::string& t) {
    // Only leading spaces are skipped and from_chars takes no plus sign, so "+3" and "abc" leave v
    // at 0, as does a number too large for a double.
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    double v = 0;
    std::from_chars(t.data() + i, t.data() + t.size(), v);
    return v;
}
// A number the user typed, either separator.
double cad_val(std::string t) {
    // Commas become points first, so "2,7" gives 2.7 where numero_inicial alone would stop at 2. A
    // text with both, such as "1.234,5", turns into "1.234.5" and reads 1.234.
    std::replace(t.begin(), t.end(), ',', '.');
    return numero_inicial(t);
}
// Number of decimals from an option text, held to 0..15: "2.5" rounds to 2, "3.5" to 4, "-1" gives
// 0 and "20" gives 15.
int decimales(const std::string& t) {
    const double v = std::nearbyint(numero_inicial(t));  // halves to the even one
    return v < 0 ? 0 : static_cast<int>(std::min(v, 15.0));
}
// The text begins with a space when the number is not negative, so number 7 gives " 7:message"; an
// exception of another type counts as number 0. Callers that bring their own spacing cut this
// first character off with substr(1), so it has to stay there.
std::string error_texto(const std::exception& e) {
    if (const auto* c = dynamic_cast<const Error*>(&e)) {
        const std::string n = c->Number >= 0 ? " " + std::to_string(c->Number) : std::to_string(c->Number);
        return n + ":" + c->what();
    }
    return " 0:" + std::string(e.what());
}
std::string fuente_de(const std::exception& e) {
    if (const auto* c = dynamic_cast<const Error*>(&e)) return c->Source;
    return "Velmora";
}
// Trims spaces only, not tabs. A text of nothing but spaces is answered first, because substr with
// npos as its start would throw.
std::string recorta(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
// The font list of the program folder, read again at every run; a faulty
// record ends it, is told through `falla` (text and source), and the pairs
// before it stay in use.
template <class Falla>
vlm::dxf::Pares_Fuentes lee_fuentes(const std::string& ruta, Falla&& falla) {
    vlm::dxf::Pares_Fuentes lista;
    try {
        std::ifstream in(ruta, std::ios::binary);
        // Thrown only to be caught a few lines below, so that a missing file is told through
        // `falla` just as a faulty record is, and the caller goes on with an empty list.
        if (!in) throw VbError(53, "No se ha encontrado el archivo");
        std::stringstream ss;
        ss << in.rdbuf();
        // The file is read as bytes and turned from code page 1252 into UTF-8 before the pairs are
        // taken. The list lives outside the try block, which is why the pairs read before an
        // exception are still returned.
        vlm::dxf::Lee_Pares_Fuentes(vlm::cp1252_a_utf8(ss.str()), lista);
    } catch (const VbError& e) {
        falla(std::to_string(e.numero()) + " " + e.descripcion(), e.fuente());
    } catch (const std::exception& e) {
        falla("0 " + std::string(e.what()), std::string("Velmora"));
    }
    return lista;
}
// The parameter is unsigned char because tolower is undefined for negative values, which accented
// bytes would give as plain char. It works byte by byte, so in the plain C locale letters outside
// ASCII stay as they are.
std::string minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
// The font files under the fonts folder (its subfolders too, as this
// system keeps them), by their name in lower case, as the CAD finds them
// whatever their case.
std::unordered_map<std::string, std::string> ficheros_de_fuentes(const std::string& carpeta) {
    namespace fs = std::filesystem;
    std::unordered_map<std::string, std::string> r;
    std::error_code ec;
    const fs::path base = carpeta.empty() ? fs::path(".") : fs::path(carpeta);
    auto opciones = fs::directory_options::skip_permission_denied;
    if (carpeta.empty()) {  // no folder: the bare file names, where the program runs
        for (fs::directory_iterator i(base, opciones, ec), fin; !ec && i != fin; i.increment(ec))
            if (i->is_regular_file(ec)) r.emplace(minusculas(i->path().filename().string()), i->path().filename().string());
        return r;
    }
    // emplace keeps the first file met, so of two files whose names differ only in case or folder
    // one wins by the directory's own order. The value is the bare file name without its folder,
    // and an error on the way ends the walk quietly with what was found so far.
    for (fs::recursive_directory_iterator i(base, opciones, ec), fin; !ec && i != fin; i.increment(ec))
        if (i->is_regular_file(ec)) r.emplace(minusculas(i->path().filename().string()), i->path().filename().string());
    return r;
}
// The font file of a text style: the one the font list gives its name, else
// the name itself, when the fonts folder holds it (as found there); empty,
// the CAD's own font, when it does not.
std::string fichero_estilo(const vlm::dxf::Pares_Fuentes& fuentes,
                           const std::unordered_map<std::string, std::string>& instaladas, const std::string& estilo) {
    const std::string f = vlm::dxf::Fichero_De_Fuente(fuentes, estilo);
    // ".TTF" is added before the search and the whole is lowered, so "Arial" is looked up as
    // "arial.ttf"; a font file with another extension is not found.
    const auto i = instaladas.find(minusculas((f.empty() ? estilo : f) + ".TTF"));
    return i == instaladas.end() ? std::string() : i->second;
}
// A point code that starts with "**" or "##" asks for another drawing to be inserted there as a
// block. What follows the two marks is read by Bloque_Define.
bool codigo_bloque(const std::string& c) { return c.rfind("**", 0) == 0 || c.rfind("##", 0) == 0; }

// Grads clockwise from +Y of (x, y) seen from (xc, yc), 0..400.
double azimut(double xc, double yc, double x, double y) {
    const double dx = x - xc, dy = y - yc;
    if (dx == 0 && dy == 0) return 0;
    // atan2 gets dx first, which measures clockwise from +Y: a point due east gives 100, one due
    // south 200, and one due west -100, which becomes 300. Points that coincide have no direction
    // and were answered with 0 above.
    double a = std::atan2(dx, dy) * 200 / std::numbers::pi;
    if (a < 0) a += 400;
    return a;
}
// The CAD angle of an azimuth (radians counter-clockwise from +X).
double angulo_cad(double az) {
    // 500 - az moves the origin from +Y to +X and turns the sense round: azimuth 0 gives 500, then
    // 100 grads, which is 90 degrees. Azimuth 100 gives exactly 400 and so a full turn and not 0,
    // since only values above 400 are reduced.
    double g = 500 - az;
    if (g > 400) g -= 400;
    return g * 90 / 100 * PI_CAD / 180;
}

}  // namespace

c_ZCad26x64::c_ZCad26x64() = default;
c_ZCad26x64::~c_ZCad26x64() = default;

// Ends the session for the whole thread. Bridges that took app_ or doc_ from it hold pointers into
// the closed session, so they must call IniciaAutocad again before they draw.
void c_ZCad26x64::Cierra_Sesion() {
    cad_documento = nullptr;
    sesion.reset();
}

// Null until IniciaAutocad has opened a session on this thread, and again after Cierra_Sesion. The
// session stays the owner, so the caller must not delete what it gets.
Application* c_ZCad26x64::Cad_Aplicacion() { return sesion.get(); }

const std::string& c_ZCad26x64::Aviso_Bits() { return aviso_bits_; }

// True while a session exists and answers with a version text of more than 3 characters. An
// exception while asking counts as no connection.
bool c_ZCad26x64::Mira() {
    try {
        return sesion && sesion->Version().size() > 3;
    } catch (...) {
        return false;
    }
}

// Errors go to the window's callback with its last argument true, while plain notices elsewhere
// pass false. With no callback installed the message is dropped.
void c_ZCad26x64::aviso(const std::string& texto, const std::string& titulo) {
    if (Ventana.Aviso) Ventana.Aviso(texto, titulo, true);
}

void c_ZCad26x64::IniciaAutocad(bool& sigue, const std::string& Version) {
    // Set to false before anything can fail, so that an exception on the way leaves the caller
    // told that there is no connection.
    sigue = false;
    version_cad_ = Version;
    try {
        // Takes the caption up to its second space, or all of it when it has fewer than two: "Cad
        // 2026 - Plano1" gives "Cad 2026".
        auto nombre = [this] {
            const std::string c = app_->Caption();
            const auto b1 = c.find(' ');
            const auto b2 = b1 == std::string::npos ? b1 : c.find(' ', b1 + 1);
            nombre_cad_ = c.substr(0, b2);
        };
        // A live connection is reused as it stands.
        if (Mira() && cad_documento) {
            app_ = sesion.get();
            doc_ = cad_documento;
            nombre();
            app_->Visible = true;
            sigue = true;
            return;
        }
        // ActiveDocument below needs a document to give: a new session gets one here, and a
        // session left without documents gets one a few lines on.
        if (!sesion) {
            sesion = std::make_unique<Application>();
            sesion->AddDocument("Plano1.dxf");
        }
        app_ = sesion.get();
        nombre();
        if (app_->DocumentsCount() == 0) app_->AddDocument("Plano1.dxf");
        doc_ = &app_->ActiveDocument();
        doc_->SetVariable("MODEMACRO", std::string("Velmora 2024"));
        app_->Visible = true;
        // Remembered only after the document has taken the MODEMACRO value without an exception,
        // so a first try that fails earlier is not taken for a live connection by the next call.
        cad_documento = doc_;
        sigue = app_->Version().size() > 3;
    } catch (const std::exception& e) {
        aviso("IniciaAutocad - Error    nº " + error_texto(e), fuente_de(e));
    }
}

void c_ZCad26x64::Color_True() {}

// Red sits in the lowest byte: 255 gives 255, 0, 0 and 65536 gives 0, 0, 1.
void c_ZCad26x64::LongToRGB(std::int32_t RGBval) {
    rojo_ = static_cast<std::int16_t>(RGBval & 255);
    verde_ = static_cast<std::int16_t>((RGBval / 256) & 255);
    azul_ = static_cast<std::int16_t>((RGBval / 65536) & 255);
}

// Gives the connected document or throws an Error, so a step that draws without a connection ends
// in its own catch block and is reported there.
Document& c_ZCad26x64::Documento() {
    if (!doc_) throw Error(ErrSinDocumento, "Velmora", "No hay conexión con el CAD");
    return *doc_;
}

// Takes a whole set of drawings, makes its current one the working copy and returns that copy. VVc
// holds the colours that Triangulacion gives to filled triangles. When the set has no drawing of
// that number the error is reported and the copy returned is the one held before.
u_Velmora1 c_ZCad26x64::Mete(const u_Velmora2& Dt1, const VArray<std::int32_t>& VVc) {
    colores_tri_ = VVc;
    recibidos_ = Dt1;
    Velmora_Lelo();
    return dt_;
}

namespace {
// The contour intervals of a drawing ride on its terrain-model display record.
void intervalos_a_tri(u_Velmora1& d, const u_Param& p) {
    d.Pr.Tri.EquidFinas = p.finas;
    d.Pr.Tri.EquidMaestras = p.Maestras;
}
}  // namespace

void c_ZCad26x64::Velmora_Lelo() {
    try {
        auto& s = recibidos_;
        // A current number beyond the count falls back to the last drawing: a 5 with N 3 loads
        // drawing 3, and the change stays in recibidos_. A number below 1 or past the array throws
        // and is reported below.
        if (s.a > s.N) s.a = s.N;
        if (s.a < 1 || s.a > s.D.UBound()) throw Error(ErrNoExiste, "Velmora", "No hay dibujo " + std::to_string(s.a));
        const u_Velmora1& o = s.D[z(s.a)];
        const Entidades_Ref e = o.Entidades();
        dt_.Pt = e.Pt, dt_.Tr = e.Tr, dt_.Cn = e.Cn, dt_.Cp = o.Cp;
        auto& pr = dt_.Pr;
        pr.Cua = o.Pr.Cua, pr.Pols = o.Pr.Pols, pr.Pref = o.Pr.Pref, pr.Pun = o.Pr.Pun, pr.Zm = o.Pr.Zm, pr.Tri = o.Pr.Tri;
        // Zero is replaced by 1 here and in Cad_Lee_de_Registro, so later readers of the working
        // copy do not meet a 0.
        if (pr.Zm.Def_Vert == 0) pr.Zm.Def_Vert = 1;
        dt_.TeX = e.TeX;
        dt_.Cv = e.Cv;
        intervalos_a_tri(dt_, dt_.Cv.Param);
        // The colours kept with the contours replace those of the display record only when
        // contours have been made and the model has a triangle; otherwise the record keeps its
        // own.
        if (es_cierto(dt_.Cv.Param.Hecho) && dt_.Tr.NoTri >= 0) {  // NoTri is the last index
            pr.Tri.ColorFinas = dt_.Cv.Param.color_F;
            pr.Tri.ColorMaestras = dt_.Cv.Param.color_m;
        }
    } catch (const std::exception& e) {
        aviso("Velmora Lelo  - Error  nº " + error_texto(e), fuente_de(e));
    }
}

// The reverse of Velmora_Lelo: the working copy goes back into the current drawing of the set. The
// number is not brought down to the count here, so one outside the array throws, is reported and
// gives false. Block insertion relies on this call, since it reloads the working copy from the set
// afterwards.
bool c_ZCad26x64::Velmora_Haz_2() {
    try {
        auto& s = recibidos_;
        if (s.a < 1 || s.a > s.D.UBound()) throw Error(ErrNoExiste, "Velmora", "No hay dibujo " + std::to_string(s.a));
        u_Velmora1& d = s.D[z(s.a)];
        d.Pt = dt_.Pt, d.Tr = dt_.Tr, d.Cn = dt_.Cn, d.Cp = dt_.Cp;
        auto& pr = d.Pr;
        const auto& w = dt_.Pr;
        pr.Cua = w.Cua, pr.Pols = w.Pols, pr.Pref = w.Pref, pr.Pun = w.Pun, pr.Zm = w.Zm, pr.Tri = w.Tri;
        d.TeX = dt_.TeX;
        // The contour lines stay behind: only their parameters go back, the
        // intervals and colours as the display record holds them.
        d.Cv = {};
        d.Cv.Param = dt_.Cv.Param;
        d.Cv.Param.color_F = w.Tri.ColorFinas;
        d.Cv.Param.color_m = w.Tri.ColorMaestras;
        d.Cv.Param.finas = w.Tri.EquidFinas;
        d.Cv.Param.Maestras = w.Tri.EquidMaestras;
        return true;
    } catch (const std::exception& e) {
        aviso("Velmora Haz  - Error  nº " + error_texto(e), fuente_de(e));
        return false;
    }
}

void c_ZCad26x64::Cad_Lee_de_Registro(const u_Velmora1& r, std::int32_t Mantener_Vista) {
    // Each part on its own: one that cannot be copied leaves the rest coming.
    auto copia = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    const Entidades_Ref e = r.Entidades();
    copia([&] { dt_.Pt = e.Pt; });
    copia([&] { dt_.Tr = e.Tr; });
    copia([&] { dt_.Cn = e.Cn; });
    // The main layer, Caprincipal, is left out on purpose of this list: Mete_dibujo sets it itself
    // after the call, and the other caller keeps the one already in dt_.
    copia([&] { dt_.Cp.nocap = r.Cp.nocap, dt_.Cp.Capas = r.Cp.Capas; });
    auto& pr = dt_.Pr;
    copia([&] { pr.Cua = r.Pr.Cua, pr.Pols = r.Pr.Pols, pr.Pref = r.Pr.Pref, pr.Pun = r.Pr.Pun; });
    // With Mantener_Vista other than 0 the zoom record of the working copy stays, so new data
    // arrives without moving the view.
    if (Mantener_Vista == 0) copia([&] { pr.Zm = r.Pr.Zm; });
    copia([&] { pr.Tri = r.Pr.Tri; });
    if (pr.Zm.Def_Vert == 0) pr.Zm.Def_Vert = 1;
    copia([&] { dt_.TeX = e.TeX; });
    // The intervals are taken from the source and not from dt_.Cv, so they arrive even if copying
    // the contours on the next line fails.
    intervalos_a_tri(dt_, e.Cv.Param);
    copia([&] { dt_.Cv = e.Cv; });
}

void c_ZCad26x64::Mete_dibujo(const u_Velmora1& tp0) {
    aviso_bits_ = " \r\nCambia la versión de AutoCad seleccionada a 32 bit o a 64 bit";
    try {
        Cad_Lee_de_Registro(tp0, 0);
        dt_.Cp.Caprincipal = tp0.Cp.Caprincipal;
    } catch (const std::exception& e) {
        std::string t = error_texto(e);
        // error_texto puts a colon behind the number, so the search finds one; " 0:text" becomes "
        // 0: text".
        t.insert(t.find(':') + 1, " ");
        aviso("Mete  - Error  nº " + t, fuente_de(e));
    }
}

// Replaces only the points and leaves layers, lines and triangles as they are. NuPun is taken as
// given, so the steps that read the points bound it again by the sizes of the arrays; the points
// themselves run from index 1.
void c_ZCad26x64::Mete_Pun(std::int32_t NuPun, const VArray<double>& X1, const VArray<double>& Y1,
                           const VArray<double>& z1, const VArray<std::string>& Cd, const VArray<std::string>& Nmb1,
                           const VArray<std::string>& infor, const VArray<std::int16_t>& Capa) {
    auto& p = dt_.Pt;
    p.nPtos = NuPun;
    p.X = X1, p.Y = Y1, p.z = z1;
    p.Codigo = Cd, p.Nmb = Nmb1, p.Inform = infor;
    p.CapaP = Capa;
}

// Replaces everything but the points and texts. Nutria is the index of the last triangle and not a
// count: 0 stands for one triangle and -1 for none.
void c_ZCad26x64::Mete_Entidades(std::int32_t NuPolis, const VArray<udt_Conexion>& poli, const udt_Curvas& tCurvado1,
                                 std::int32_t nuCapas, const VArray<udt_capa>& Capas1, std::int32_t Nutria,
                                 const VArray<std::int32_t>& B1, const VArray<std::int32_t>& B2,
                                 const VArray<std::int32_t>& B3, std::int32_t colTrilat) {
    dt_.Cn.NoPoli = NuPolis;
    dt_.Cn.Cn = poli;
    dt_.Cv = tCurvado1;
    dt_.Cp.nocap = nuCapas;
    dt_.Cp.Capas = Capas1;
    auto& t = dt_.Tr;
    t.NoTri = Nutria;
    t.V1 = B1, t.V2 = B2, t.V3 = B3;
    t.TriCol = colTrilat;
}

void c_ZCad26x64::A_Color_Tri(const VArray<std::int32_t>& capas) {
    tri_capa_ = capas;
    tri_capa_dada_ = true;
}

void c_ZCad26x64::A_Colores(std::int32_t Vn1, const VArray<std::int32_t>& Vc1, const VArray<double>& Vx0,
                            const VArray<double>& Vy0, const VArray<double>& Vz0, const VArray<double>& Vx1,
                            const VArray<double>& Vy1, const VArray<double>& Vz1, const VArray<double>& Vx2,
                            const VArray<double>& Vy2, const VArray<double>& Vz2, const VArray<double>& Vx3,
                            const VArray<double>& Vy3, const VArray<double>& Vz3) {
    // A count of 0 or less returns early, so the faces of an earlier call stay in use.
    if (Vn1 <= 0) return;
    const VArray<double>* v[3][4] = {{&Vx0, &Vx1, &Vx2, &Vx3}, {&Vy0, &Vy1, &Vy2, &Vy3}, {&Vz0, &Vz1, &Vz2, &Vz3}};
    // The count is cut to the shortest of the thirteen arrays: one that is too short drops the
    // faces beyond its end instead of being read past it.
    std::int32_t n = std::min(Vn1, Vc1.UBound());
    for (const auto& eje : v)
        for (const auto* a : eje) n = std::min(n, a->UBound());
    caras_.clear();
    caras_.reserve(z(std::max(n, 0)));
    for (std::int32_t k = 1; k <= n; ++k) {
        Cara c{};
        // v is arranged by axis and then by corner. The input runs from 1 and caras_ from 0, so
        // face k lands in caras_[k - 1], which is where Triangulacion_curvado looks for it.
        for (int q = 0; q < 4; ++q) c.x[q] = (*v[0][q])[z(k)], c.y[q] = (*v[1][q])[z(k)], c.z[q] = (*v[2][q])[z(k)];
        c.color = Vc1[z(k)];
        caras_.push_back(c);
    }
    caras_n_ = static_cast<std::int32_t>(caras_.size());
}

void c_ZCad26x64::A_Show_Seleccion_datos1() {
    const auto& d = dt_;
    if (d.Pt.nPtos == 0 && d.Cn.NoPoli == 0 && d.Tr.NoTri < 0 && d.Cv.NoCurvas == 0 && d.TeX.NoTex == 0) {
        if (Ventana.Aviso)
            Ventana.Aviso("No hay nada activado en el dibujo", "Generar en Autocad " + version_cad_ + ":", false);
        return;
    }
    // Counts the block points on layers that are not off. It has to come before muestra_ventana,
    // which ticks the block option only when this count is above 0.
    num_bloques_ = 0;
    for (std::int32_t i = 1; i <= d.Pt.nPtos && i <= d.Pt.Codigo.UBound(); ++i)
        if (!capa_apagada(d.Pt.CapaP[z(i)]) && codigo_bloque(d.Pt.Codigo[z(i)])) ++num_bloques_;
    Color_True();
    muestra_ventana();
    if (app_) {
        // The zoom comes after the window, so if the window calls back before it returns, the new
        // entities are already there to be framed.
        app_->Visible = true;
        app_->ZoomExtents();
    }
}

// Shows the same window as A_Show_Seleccion_datos1 but neither counts block points nor zooms
// afterwards, so the block option follows whatever count the last call of the other one left.
void c_ZCad26x64::A_Show_Seleccion_datos(std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&,
                                         std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&) {
    const auto& d = dt_;
    if (d.Pt.nPtos == 0 && d.Cn.NoPoli == 0 && d.Tr.NoTri < 0 && d.Cv.NoCurvas == 0) {
        if (Ventana.Aviso)
            Ventana.Aviso("No hay nada activado en el dibujo", "Generar en Autocad " + version_cad_ + ":", false);
        return;
    }
    muestra_ventana();
}

void c_ZCad26x64::muestra_ventana() {
    const auto& d = dt_;
    // Works on a copy of the last options, so what is forced here reaches op_ only when the window
    // confirms and Peticiones stores it. The callback holds a pointer to this bridge, which must
    // therefore outlive the window.
    Opciones_Acad o = op_;
    o.chkTria = d.Tr.NoTri >= 0;
    // The coloured bands need faces: without them only the plain triangles.
    if (caras_n_ == 0 && (o.Option1 == 1 || o.Option1 == 3)) o.Option1 = 0;
    o.chkBloq = num_bloques_ > 0;
    const std::string caption = app_ ? app_->Caption() : nombre_cad_;
    if (Ventana.Muestra) Ventana.Muestra(o, "Generar en " + caption, [this](const Opciones_Acad& op) { Peticiones(op); });
}

// Runs the chosen steps in the order the later ones depend on: the prefix goes onto the names
// before layers are made from them, the layers exist before entities name them, and the 2D flag is
// set before the first point is written. Each step is noted in Peticiones_Hechas as it starts, so
// a step that fails inside is listed too.
void c_ZCad26x64::Peticiones(const Opciones_Acad& o) {
    op_ = o;
    parar_ = false;
    // A 2D export and a negative factor both use 1. A factor of 0 is kept and brings the heights
    // written to 0.
    factor_z_ = o.Modo2D || o.Factor_Z < 0 ? 1 : o.Factor_Z;
    auto corre = [&](Peticion p, const std::function<void()>& f) {
        // A stop asked for in the progress window of one step also skips the steps after it;
        // parar_ is cleared only at the next run.
        if (parar_) return;
        Peticiones_Hechas.push_back(p);
        f();
    };
    const std::string pref = recorta(o.txtPrefijo);
    if (!pref.empty()) corre(Peticion::aCapasPrefijo, [&] {
        // With a text typed but the box off, the prefix is emptied, and the call that follows adds
        // nothing to the names.
        prefijo_ = o.chkPrefijo ? pref : "";
        Autocad_Genera_Capas_Prefijo(prefijo_);
    });
    corre(Peticion::aCadCapas, [&] { Autocad_Genera_Capas(o.Chk_Capas ? 1 : 0); });
    if (o.Modo2D) corre(Peticion::aCad2D, [&] { modo_2d_ = true; });
    if (o.chkPtos) corre(Peticion::acadPtos, [&] { Autocad_Genera_Puntos(); });
    if (o.chkPtos && (o.ChkNu || o.ChkX || o.ChkY || o.ChkZ || o.chkCod || o.chkNo)) {
        // As typed, with either separator: a comma must not cut 0,5 down to 0.
        // A height of 0 or none would write labels nobody sees: the default.
        double h = cad_val(o.txtAltura);
        // The negated test also catches NaN, which a plain h <= 0 would let through.
        if (!(h > 0)) h = 1;
        corre(Peticion::acadRotu1, [&] { Autocad_Genera_Textos(h); });
    }
    // Option1 0 and 1 write 3D faces, 2 and 3 flat closed outlines. 1 and 3 take the coloured
    // faces given to A_Colores, 0 and 2 the triangles of the model.
    if (o.chkTria) {
        if (o.Option1 == 0 || o.Option1 == 2)
            corre(Peticion::acadTria, [&] { Triangulacion(o.Option1 == 2); });
        else
            corre(Peticion::acadTriaCurv, [&] { Triangulacion_curvado(o.Option1 == 3); });
    }
    if (o.chkCurv) corre(Peticion::acadCurv, [&] { Curvado(); });
    if (o.chkPoli) corre(Peticion::acadPoli, [&] { Polilineas(); });
    if (o.chkText) corre(Peticion::acadText, [&] { Autocad_Genera_Rotulos(); });
    if (o.chkBloq) corre(Peticion::acadBloq, [&] { Autocad_genera_Bloques(); });
}

bool c_ZCad26x64::Dibuja_perfil(std::int32_t Ptos, const VArray<double>& Pk, const VArray<double>& Ct) {
    try {
        Document& doc = Documento();
        app_->Visible = true;
        // The profile ends with the shorter of the two arrays, even when more points are
        // announced.
        const std::int32_t n = std::min({Ptos, Pk.UBound(), Ct.UBound()});
        if (n < 1) throw Error(ErrArgumento, "Velmora", "Perfil sin puntos");
        // Offered just right of the drawing.
        const auto l = doc.Limits();
        // A tenth of the drawing's width plus 10 beyond its right edge, level with its lower edge:
        // limits of 0, 0 and 100, 50 offer the point 120, 0.
        const Punto defecto{l[2] + (l[2] - l[0]) * 0.1 + 10, l[1], 0};
        std::optional<Punto> p;
        if (Ventana.GetPoint) p = Ventana.GetPoint("Perfil de Velmora: indica un punto de inserción...", defecto);
        // No answer counts as a cancelled point, and so does a missing callback: both end in the
        // report below and give false.
        if (!p) throw Error(ErrArgumento, "Utility", "Punto cancelado");
        // Moves the profile so that its first point falls on the chosen one, the others keeping
        // their differences: with 120 chosen, Pk 500 and 520 land on x 120 and 140.
        const double dx = (*p)[0] - Pk[1], dy = (*p)[1] - Ct[1];
        std::vector<double> xyz;
        xyz.reserve(z(n) * 3);
        for (std::int32_t i = 1; i <= n; ++i) xyz.insert(xyz.end(), {dx + Pk[z(i)], dy + Ct[z(i)], 0.0});
        doc.ModelSpace().Add3DPoly(xyz);
        return true;
    } catch (const std::exception& e) {
        aviso("Autocad Genera Perfil - Error    nº " + error_texto(e), fuente_de(e));
        return false;
    }
}

bool c_ZCad26x64::Pega_Polilinea(std::int32_t nPol) {
    try {
        Document& doc = Documento();
        app_->Visible = true;
        const auto& cn = dt_.Cn;
        const auto& p = dt_.Pt;
        if (nPol < 1 || nPol > cn.NoPoli || nPol > cn.Cn.UBound())
            throw Error(ErrNoExiste, "Velmora", "No existe la polilínea " + std::to_string(nPol));
        const udt_Conexion& c = cn.Cn[z(nPol)];
        const std::int32_t np = std::min({p.nPtos, p.X.UBound(), p.Y.UBound(), p.z.UBound()});
        std::vector<double> xyz;
        for (std::int32_t k = 1; k <= c.nVer; ++k) {
            if (k > c.Ver.UBound()) throw Error(ErrNoExiste, "Velmora", "Vértice fuera de la polilínea");
            const std::int32_t q = c.Ver[z(k)];
            // One vertex outside the points refuses the whole polyline here, whereas Polilineas
            // leaves that vertex out and joins its neighbours.
            if (q < 1 || q > np) throw Error(ErrNoExiste, "Velmora", "Vértice fuera de los puntos");
            // The stored heights go in as they are: neither the 2D flag nor the height factor of
            // the export applies to a single copied polyline.
            xyz.insert(xyz.end(), {p.X[z(q)], p.Y[z(q)], p.z[z(q)]});
        }
        Entity& e = doc.ModelSpace().Add3DPoly(xyz);
        std::int32_t capa = c.Capa;
        // Autocad_Crea_Capa may rewrite the name inside dt_.Cp, so it has to run before that name
        // is read for the entity on the next line. Its own errors are reported there and do not
        // stop the copy.
        Autocad_Crea_Capa(capa);
        if (capa >= 0 && capa <= dt_.Cp.Capas.UBound()) e.Layer(dt_.Cp.Capas[z(capa)].Nombre);
        e.Update();
        if (Ventana.Aviso) Ventana.Aviso("Polilinea copiada", "Autocad:", false);
        return true;
    } catch (const std::exception& e) {
        aviso("Autocad Pega_Polilinea - Error    nº " + error_texto(e), fuente_de(e));
        return false;
    }
}

void c_ZCad26x64::Autocad_Crea_Capa(std::int32_t n) {
    try {
        auto& c = dt_.Cp;
        if (n < 0 || n > c.Capas.UBound()) throw Error(ErrNoExiste, "Velmora", "No existe la capa " + std::to_string(n));
        udt_capa& k = c.Capas[z(n)];
        // The correction is made in the working drawing itself, not in a copy: a blank name
        // becomes "0" and spaces become underscores, so later readers see the same name as the
        // CAD.
        if (recorta(k.Nombre).empty()) k.Nombre = "0";
        std::replace(k.Nombre.begin(), k.Nombre.end(), ' ', '_');
        LayerCad& l = Documento().Layers().Add(k.Nombre);
        l.Color = sis::Cad_Color_Indice(k.Color);
        l.Linetype = "BYLAYER";
        l.LayerOn = es_cierto(k.activa);
    } catch (const std::exception& e) {
        aviso("Autocad_Crea_Capa - Error    nº " + error_texto(e), fuente_de(e));
    }
}

// Does nothing without a connection, where a drawing step would report an error.
void c_ZCad26x64::A_Zoom_extension() {
    if (!app_) return;
    app_->Visible = true;
    app_->ZoomExtents();
}

// ---- progress

void c_ZCad26x64::progreso_inicia(const std::string& texto, std::int32_t n, std::int32_t& paso) {
    // Items between two progress calls, at least 1, for about 500 calls in all: 2000 items give a
    // step of 4 and a bar of 500, and 300 items a step of 1 and a bar of 300. The minimum also
    // keeps progreso_para from dividing by 0.
    paso = std::max<std::int32_t>(n / 500, 1);
    if (Ventana.Progreso_Inicia) Ventana.Progreso_Inicia(texto, static_cast<double>(n) / paso);
}
bool c_ZCad26x64::progreso_para(std::int32_t i, std::int32_t paso) {
    // Between the steps only the flag already set is handed back. On every paso-th item the window
    // is asked, and a true answer sets parar_, which Peticiones reads as well.
    if (i % paso != 0) return parar_;
    if (Ventana.Progreso_Paso && Ventana.Progreso_Paso(static_cast<double>(i) / paso)) parar_ = true;
    return parar_;
}
void c_ZCad26x64::progreso_termina() {
    if (Ventana.Progreso_Termina) Ventana.Progreso_Termina();
}

// ---- layers

bool c_ZCad26x64::capa_apagada(std::int32_t k) const {
    // A number with no layer record counts as not off, so entities on an unknown layer are still
    // written.
    const auto& c = dt_.Cp;
    return k >= 0 && k <= c.Capas.UBound() && !es_cierto(c.Capas[z(k)].activa);
}

// Reads the names gathered by Autocad_Genera_Capas, so that step has to run first. Number 0, a
// number out of range and a layer without a name all go to "0".
std::string c_ZCad26x64::capa_de(std::int32_t k) const {
    if (k >= 1 && z(k) < capas_creadas_.size() && !capas_creadas_[z(k)].empty()) return capas_creadas_[z(k)];
    return "0";
}

std::string c_ZCad26x64::Nombre_Capa_Depura(const std::string& nombre, std::int32_t cuenta) {
    if (nombre.empty()) return "Capa_" + std::to_string(cuenta);
    // Works on code page 1252 so that an accented letter is one byte and gives one underscore,
    // where UTF-8 would give two. Digits, the letters A to Z in both cases, the underscore and
    // bytes 164 and 165 stay: "Eje vía-1" becomes "Eje_v_a_1".
    const std::string w = utf8_a_cp1252(nombre);
    std::string r;
    r.reserve(w.size());
    for (unsigned char c : w) {
        const bool queda = (c >= 48 && c <= 57) || (c >= 65 && c <= 90) || c == 95 || (c >= 97 && c <= 122) ||
                           c == 164 || c == 165;
        r += queda ? static_cast<char>(c) : '_';
    }
    return cp1252_a_utf8(r);
}

void c_ZCad26x64::Capas_Nombres_Depura() {
    // Cleaning a name that is already clean changes nothing, which is why more than one step can
    // call this on the same drawing.
    auto& c = dt_.Cp;
    for (std::int32_t k = 1; k <= c.nocap && k <= c.Capas.UBound(); ++k)
        c.Capas[z(k)].Nombre = Nombre_Capa_Depura(c.Capas[z(k)].Nombre, c.nocap);
}

void c_ZCad26x64::Autocad_Genera_Capas_Prefijo(const std::string& PrefCap) {
    auto& c = dt_.Cp;
    // The prefix is added again at each call, so a second one on the same names would give
    // "P_P_Eje". That is why Autocad_Genera_Capas reloads the drawing from the set, where the set
    // holds it, before it prefixes again.
    for (std::int32_t k = 1; k <= c.nocap && k <= c.Capas.UBound(); ++k) c.Capas[z(k)].Nombre = PrefCap + c.Capas[z(k)].Nombre;
}

// Creates the layers of the working drawing, then those of the drawings its block points name,
// loading each of these into dt_ in turn. capas_creadas_ ends up with the working drawing's names
// at their own layer numbers, as capa_de needs them, and the names from block drawings appended
// after them. paso only tells the error message how far the work had come.
void c_ZCad26x64::Autocad_Genera_Capas(std::int32_t CapAc) {
    std::string paso = "1";
    // The working drawing is the current one again on every way out, so a
    // failure while a block drawing is loaded never exports that drawing:
    // reloaded (its view kept), then prefixed.
    const std::int32_t a = recibidos_.a;
    auto restaura = [&] {
        recibidos_.a = a;
        if (a >= 1 && a <= recibidos_.D.UBound()) {
            const u_Zoom1 vista = dt_.Pr.Zm;
            dt_ = recibidos_.D[z(a)];
            dt_.Pr.Zm = vista;
        }
        Autocad_Genera_Capas_Prefijo(prefijo_);
    };
    try {
        solo_activas_ = CapAc;
        // The block codes are copied out first, because dt_, where they live, is overwritten as
        // soon as the first block drawing is loaded below.
        std::vector<std::string> codigos;
        for (std::int32_t i = 1; i <= dt_.Pt.nPtos && i <= dt_.Pt.Codigo.UBound(); ++i)
            if (!capa_apagada(dt_.Pt.CapaP[z(i)]) && codigo_bloque(dt_.Pt.Codigo[z(i)])) codigos.push_back(dt_.Pt.Codigo[z(i)]);
        const std::int32_t nocap = dt_.Cp.nocap;
        capas_creadas_.assign(z(std::max(nocap, 0)) + 1, std::string());
        capas_creadas_[0] = "0";
        Capas_Nombres_Depura();
        doc_ = &app_->ActiveDocument();
        auto& capas = doc_->Layers();
        for (std::int32_t k = 1; k <= nocap && k <= dt_.Cp.Capas.UBound(); ++k) {
            const udt_capa& l = dt_.Cp.Capas[z(k)];
            const bool on = es_cierto(l.activa);
            // The name is noted before layers that are off are skipped, so capa_de can still give
            // it for an entity on such a layer.
            capas_creadas_[z(k)] = l.Nombre;
            if (solo_activas_ == 1 && !on) continue;
            LayerCad* hay = nullptr;
            for (const auto& c : capas)
                if (c->Name == l.Nombre) {
                    hay = c.get();
                    break;
                }
            // A layer the document already has keeps its colour and linetype and only takes on the
            // visibility of the drawing's layer.
            if (hay) {
                hay->LayerOn = on;
                continue;
            }
            LayerCad& n = capas.Add(l.Nombre);
            n.Color = sis::Cad_Color_Indice(l.Color);
            n.Linetype = "BYLAYER";
            n.LayerOn = on;
        }
        paso = "9";
        std::int32_t cargado = a;
        for (const std::string& cod : codigos) {
            // Takes the drawing's name out of the code: from "**Arbol/2/50,x" the two marks and
            // everything from the comma go, then everything from the first "/", which leaves
            // "Arbol".
            std::string nombre = cod.substr(2, cod.find(',') == std::string::npos ? std::string::npos : cod.find(',') - 2);
            nombre = nombre.substr(0, nombre.find('/'));
            std::int32_t idx = 0;
            for (std::int32_t d = 1; d <= recibidos_.N && d <= recibidos_.D.UBound(); ++d)
                if (recibidos_.D[z(d)].Nombre == nombre) {
                    idx = d;
                    break;
                }
            // cargado starts as the working drawing, so a code naming that one loads nothing, and
            // several points in a row with the same block load its drawing once.
            if (idx == 0 || idx == cargado) continue;
            cargado = idx;
            recibidos_.a = idx;
            dt_ = recibidos_.D[z(idx)];
            Capas_Nombres_Depura();
            for (std::int32_t k = 1; k <= dt_.Cp.nocap && k <= dt_.Cp.Capas.UBound(); ++k) {
                const udt_capa& l = dt_.Cp.Capas[z(k)];
                // A name already in the list is not created again, so where a block drawing and
                // the working drawing share a layer name, the colour and visibility of the working
                // drawing stand.
                if (std::find(capas_creadas_.begin(), capas_creadas_.end(), l.Nombre) != capas_creadas_.end()) continue;
                if (solo_activas_ == 1 && !es_cierto(l.activa)) continue;
                LayerCad& n = capas.Add(l.Nombre);
                n.Color = sis::Cad_Color_Indice(l.Color);
                n.Linetype = "BYLAYER";
                n.LayerOn = es_cierto(l.activa);
                capas_creadas_.push_back(l.Nombre);
            }
        }
        paso = "10";
        restaura();
    } catch (const std::exception& e) {
        restaura();
        aviso("Autocad Genera Capas en " + paso + " - Error    nº " + error_texto(e), fuente_de(e));
    }
}

// ---- points and their texts

void c_ZCad26x64::Autocad_Genera_Puntos() {
    std::string paso = "1";
    const auto& p = dt_.Pt;
    // The loop is bounded by the shortest of the arrays it reads, so a count larger than the data
    // never leads past an end.
    const std::int32_t n = std::min({p.nPtos, p.X.UBound(), p.Y.UBound(), p.z.UBound(), p.Codigo.UBound(), p.CapaP.UBound()});
    if (n <= 0) return;
    try {
        std::int32_t s = 1;
        paso = "2";
        progreso_inicia("Generando " + std::to_string(p.nPtos) + " puntos:", n, s);
        BlockContainer& ms = Documento().ModelSpace();
        for (std::int32_t i = 1; i <= n; ++i) {
            paso = "4";
            if (progreso_para(i, s)) return;
            paso = "5";
            if (solo_activas_ == 1 && capa_apagada(p.CapaP[z(i)])) continue;
            paso = "6";
            // A code of just "/" marks a point that is not shown: it gets no point entity here, no
            // texts in textos_puntos and no point inside a block in Bloque_Define.
            if (p.Codigo[z(i)] == "/") continue;
            paso = "7";
            Entity& e = ms.AddPoint({p.X[z(i)], p.Y[z(i)], modo_2d_ ? 0.0 : p.z[z(i)] * factor_z_});
            paso = "9";
            e.Color(2);
            paso = "10";
            e.Layer(capa_de(p.CapaP[z(i)]));
        }
        paso = "11";
        // PDMODE and PDSIZE are settings of the document and not of an entity, so they change how
        // points drawn earlier look as well. The size is the text height the user typed.
        doc_->SetVariable("PDMODE", 34.0);
        paso = "12";
        doc_->SetVariable("PDSIZE", cad_val(op_.txtAltura));
        progreso_termina();
    } catch (const std::exception& e) {
        progreso_termina();
        aviso("Puntos - Error en " + paso + " - nº  " + error_texto(e).substr(1), fuente_de(e));
    }
}

void c_ZCad26x64::Autocad_Genera_Textos(double AlturaR) { textos_puntos(AlturaR, false); }

void c_ZCad26x64::Autocad_Genera_Textos0(double AlturaR) { textos_puntos(AlturaR, true); }

// Writes the texts beside each point in one of two ways: with ChkAtri as attributes of an inserted
// block, each kind on a layer of its own, and without it as loose texts on the layer of the point.
// `antiguo` sets fixed places around the point, name to the left, number at the point, code above
// and height below, in place of the rows read from the settings.
void c_ZCad26x64::textos_puntos(double AlturaR, bool antiguo) {
    const auto& o = op_;
    const auto& p = dt_.Pt;
    try {
        // Each setting is a row number that fila understands; the defaults put name and code on
        // row 1, the number on 2 and the height on 3. The settings are not read at all for the
        // fixed placing, where the row stays 0.
        auto pos = [antiguo](const char* clave, const char* defecto) {
            if (antiguo) return 0;
            return static_cast<int>(numero_inicial(R_Lee_un_dato_en_Win("Velmora", "Preferencias", clave, std::string_view(defecto))));
        };
        const int pNom = pos("Pos atributo nombre", "1"), pNum = pos("Pos atributo numero", "2"),
                  pCod = pos("Pos atributo codigo", "1"), pCot = pos("Pos atributo cota", "3");
        const int dx = decimales(o.TextX), dy = decimales(o.TextY), dz = decimales(o.TextZ);
        const bool vertical = o.CmbOrient == "Vertical";
        // The number, X and Y share one text, one layer and one attribute, so any of the three
        // boxes brings it in.
        const bool numxy = o.ChkNu || o.ChkX || o.ChkY;
        if (!o.chkPtos || !(numxy || o.chkNo || o.chkCod || o.ChkZ)) return;
        Document& doc = Documento();
        const bool atri = o.ChkAtri;
        auto capa_atri = [&](const char* nombre, int color) {
            LayerCad& l = doc.Layers().Add(prefijo_ + nombre);
            l.Color = color, l.Linetype = "BYLAYER", l.LayerOn = true;
        };
        if (atri) {
            if (numxy) capa_atri("P_Numero", 7);
            if (o.chkNo) capa_atri("P_Nombre", 2);
            if (o.chkCod) capa_atri("P_Codigo", 3);
            if (o.ChkZ) capa_atri("P_Z", 1);
        }
        // On their own layers the texts are the attributes of one block
        // inserted at every point, so the CAD keeps each point's data with it.
        struct Etiqueta {
            bool on;
            const char* capa;
            const char* tag;
            const char* pregunta;
        };
        const Etiqueta etiquetas[] = {{o.chkNo, "P_Nombre", "NOMBRE", "Nombre"},
                                      {numxy, "P_Numero", "NUMERO", "Número"},
                                      {o.chkCod, "P_Codigo", "CODIGO", "Código"},
                                      {o.ChkZ, "P_Z", "COTA", "Cota"}};
        // Defined only when the document does not have the block yet; otherwise the definition
        // found is used with the attributes it has.
        if (atri && !doc.Blocks().Existe(Bloque_Puntos)) {
            BlockContainer& b = doc.Blocks().Add({0, 0, 0}, Bloque_Puntos);
            for (const Etiqueta& e : etiquetas)
                if (e.on) b.AddAttribute(AlturaR, {0, 0, 0}, e.pregunta, e.tag, "").Layer(prefijo_ + e.capa);
        }
        const std::int32_t n = std::min({p.nPtos, p.X.UBound(), p.Y.UBound(), p.z.UBound(), p.Codigo.UBound(),
                                         p.CapaP.UBound(), p.Nmb.UBound()});
        if (n <= 0) return;
        std::int32_t s = 1;
        progreso_inicia("Generando " + std::to_string(3 * p.nPtos) + (antiguo ? " textos de puntos :" : " atributos de puntos :"), n, s);
        BlockContainer& ms = doc.ModelSpace();
        const double h = AlturaR;
        for (std::int32_t i = 1; i <= n; ++i) {
            if (progreso_para(i, s)) return;
            // W[q] is the width already taken on row q by earlier texts of this point, so that a
            // later text on the same row starts behind them. Element 0 goes unused because the
            // rows count from 1.
            double W[4] = {0, 0, 0, 0};
            const std::string& cod = p.Codigo[z(i)];
            if (cod == "/" || (solo_activas_ == 1 && capa_apagada(p.CapaP[z(i)]))) continue;
            const double x = p.X[z(i)], y = p.Y[z(i)];
            const double zf = modo_2d_ ? 0 : p.z[z(i)] * factor_z_;
            const std::string capa = capa_de(p.CapaP[z(i)]);
            // Row 1 starts one height above the point, row 2 half a height below it, which centres
            // the text on the point, and row 3 two heights below: with h 2 and y 10 the rows start
            // at 12, 9 and 6.
            auto fila = [&](int q) { return q == 1 ? y + h : q == 2 ? y - h / 2 : y - 2 * h; };
            std::vector<Entity*> atributos;
            if (atri) {
                Entity& r = ms.InsertBlock({x, y, zf}, Bloque_Puntos, 1, 1, 1, 0);
                r.Layer(capa);
                atributos = r.GetAttributes();
            }
            // Writes one text at its place. With attributes it looks for the one on the layer
            // named, so the four layer names must stay different from one another; the colour
            // argument then plays no part, and a text for which the block has no attribute is not
            // written.
            auto pon = [&](const std::string& texto, Punto at, int color, const char* capa_a) {
                if (atri) {
                    for (Entity* a : atributos) {
                        if (a->Layer() != prefijo_ + capa_a) continue;
                        a->TextString(texto);
                        a->InsertionPoint(at);
                        a->Height(h);
                        // 7.853981635 radians are 450 degrees, a full turn and a quarter, so the
                        // text reads upwards.
                        if (vertical) a->Rotation(7.853981635);
                    }
                    return;
                }
                Entity& t = ms.AddText(texto, at, h);
                t.Color(color);
                t.Layer(capa);
                if (vertical) t.Rotation(7.853981635);
            };
            // Counts characters and not UTF-8 bytes, so an accented letter takes the room of one
            // letter when widths are worked out.
            const auto largo = [](const std::string& t) { return static_cast<double>(utf8_a_cp1252(t).size()); };
            const std::string& nom = p.Nmb[z(i)];
            if (o.chkNo && !nom.empty()) {
                const double L = largo(nom);
                const int q = pNom;
                Punto at = vertical ? Punto{x, y - (L + 1) * h, zf}
                           : antiguo ? Punto{x - (L + 1) * h, y, zf}
                                     : Punto{q == 2 ? x + h : x + h / 2, fila(q), zf};
                pon(" " + nom, at, 2, "P_Nombre");
                // A name of 4 letters with h 2 takes nearbyint(4.5 * 2) = 9, so a code on the same
                // row starts at x + 1 + 9. A row outside 1 to 3 is not counted, which keeps the
                // index inside W.
                if (q >= 1 && q <= 3) W[q] = std::nearbyint((L + 0.5) * h);
            }
            if (numxy) {
                std::string t;
                auto junta = [&](const std::string& s) { t += (t.empty() ? "" : ", ") + s; };
                if (o.ChkNu) junta(std::to_string(i));
                if (o.ChkX) junta(S_FM0(x, dx));
                if (o.ChkY) junta(S_FM0(y, dy));
                pon(" " + t, vertical || antiguo ? Punto{x, y, zf} : Punto{x + h / 2, fila(pNum), zf}, 7, "P_Numero");
            }
            if (o.chkCod && !cod.empty()) {
                const double L = largo(cod);
                const int q = pCod;
                const double w = q >= 1 && q <= 3 ? W[q] : 0;
                pon(" " + cod,
                    vertical  ? Punto{x - 1.4 * h, y, zf}
                    : antiguo ? Punto{x, y + 1.4 * h, zf}
                              : Punto{x + h / 2 + w, fila(q), zf},
                    3, "P_Codigo");
                if (q >= 1 && q <= 3) W[q] = W[q] + std::nearbyint((L + 0.5) * h);
            }
            if (o.ChkZ) {
                const int q = pCot;
                const double w = q >= 1 && q <= 3 ? W[q] : 0;
                // The figure written is the height stored for the point; the factor and the 2D
                // flag change only where the text stands. It comes last, so it starts behind a
                // name and a code when they share its row.
                pon(" " + S_FM0(p.z[z(i)], dz),
                    vertical  ? Punto{x + 1.4 * h, y, zf}
                    : antiguo ? Punto{x, y - 1.4 * h, zf}
                              : Punto{x + h / 2 + w, fila(q), zf},
                    1, "P_Z");
            }
        }
        progreso_termina();
    } catch (const std::exception& e) {
        progreso_termina();
        aviso("Textos - Error   nº  " + error_texto(e).substr(1), fuente_de(e));
    }
}

// ---- contours

void c_ZCad26x64::Curvado() {
    const auto& cv = dt_.Cv;
    const std::int32_t n = std::min(cv.NoCurvas, cv.Cv.UBound());
    if (n <= 0) return;
    try {
        Document& doc = Documento();
        // The contours go to two layers, one for those marked Maest and one for the rest. The
        // entities take their colour from these layers, so changing the layer in the CAD recolours
        // all its contours.
        const std::string maestra = prefijo_ + "Cv", fina = prefijo_ + "Cvd";
        LayerCad& lm = doc.Layers().Add(maestra);
        lm.Color = sis::Cad_Color_Indice(cv.Param.color_m), lm.LayerOn = true;
        LayerCad& lf = doc.Layers().Add(fina);
        lf.Color = sis::Cad_Color_Indice(cv.Param.color_F), lf.LayerOn = true;
        std::int32_t s = 1;
        progreso_inicia("Generando " + std::to_string(cv.NoCurvas) + " curvas:", n, s);
        BlockContainer& ms = doc.ModelSpace();
        for (std::int32_t c = 1; c <= n; ++c) {
            if (progreso_para(c, s)) return;
            const T_Curvado0& k = cv.Cv[z(c)];
            const std::int32_t nv = std::min(k.nVer, k.Ver.UBound());
            if (nv < 2) continue;
            std::vector<double> xyz;
            xyz.reserve(z(nv + 1) * 3);
            // Vertices 0 to nVer, each once: the ends repeat theirs.
            for (std::int32_t v = 0; v <= nv; ++v) {
                const T_vert0& q = k.Ver[z(v)];
                // Only X and Y are compared, with the last vertex kept and not merely the one
                // before. A repeated vertex would otherwise leave a segment of no length in the
                // polyline.
                if (!xyz.empty() && q.X == xyz[xyz.size() - 3] && q.Y == xyz[xyz.size() - 2]) continue;
                xyz.insert(xyz.end(), {q.X, q.Y, modo_2d_ ? 0.0 : q.z * factor_z_});
            }
            // Six numbers are two vertices, the least a line needs; a contour whose vertices all
            // coincide falls out here.
            if (xyz.size() < 6) continue;
            Entity& e = modo_2d_ ? ms.AddPolyline(xyz) : ms.Add3DPoly(xyz);
            e.Layer(es_cierto(k.Maest) ? maestra : fina);
            e.Color(PorCapa);
            // A flat polyline carries a single height, so the contour's comes from its last
            // vertex.
            if (modo_2d_) e.Elevation(k.Ver[z(nv)].z * factor_z_);
        }
        progreso_termina();
    } catch (const std::exception& e) {
        progreso_termina();
        aviso("Curvado - Error    nº " + error_texto(e), fuente_de(e));
    }
}

// ---- polylines, arcs and circles

bool c_ZCad26x64::Arco_3_Puntos(double x1, double y1, double x2, double y2, double x3, double y3, double& xc,
                                double& yc, double& r, double& inicio, double& fin) {
    // Twice the signed area: points in line have no circle through them.
    const double d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
    // The limit grows with the square of the distance between the points, as the area does, so the
    // same shape gets the same answer whether it measures millimetres or kilometres.
    const double escala = std::max({std::fabs(x2 - x1), std::fabs(y2 - y1), std::fabs(x3 - x1), std::fabs(y3 - y1)});
    if (escala == 0 || std::fabs(d) < 1e-9 * escala * escala) return false;
    // The centre is the point equally far from all three. For (1, 0), (0, 1) and (-1, 0) d is 4,
    // the centre 0, 0 and the radius 1; the start comes out as a full turn, from azimuth 100, and
    // the end as half a turn, from azimuth 300.
    const double a = x1 * x1 + y1 * y1, b = x2 * x2 + y2 * y2, c = x3 * x3 + y3 * y3;
    xc = (a * (y2 - y3) + b * (y3 - y1) + c * (y1 - y2)) / d;
    yc = (a * (x3 - x2) + b * (x1 - x3) + c * (x2 - x1)) / d;
    r = std::hypot(x1 - xc, y1 - yc);
    inicio = angulo_cad(azimut(xc, yc, x1, y1));
    fin = angulo_cad(azimut(xc, yc, x3, y3));
    // The CAD draws counter-clockwise from start to end: a clockwise arc
    // (its middle point to the right of the chord) runs from P3 to P1.
    if (d < 0) std::swap(inicio, fin);
    return true;
}

void c_ZCad26x64::Polilineas() {
    const auto& cn = dt_.Cn;
    const auto& p = dt_.Pt;
    const std::int32_t n = std::min(cn.NoPoli, cn.Cn.UBound());
    if (n <= 0) return;
    try {
        std::int32_t s = 1;
        progreso_inicia("Generando " + std::to_string(cn.NoPoli) + " polilineas:", n, s);
        // The names are cleaned again because layers are looked up by name below and must match
        // the ones Autocad_Genera_Capas created from cleaned names.
        Capas_Nombres_Depura();
        BlockContainer& ms = Documento().ModelSpace();
        const std::int32_t np = std::min({p.nPtos, p.X.UBound(), p.Y.UBound(), p.z.UBound()});
        for (std::int32_t k = 1; k <= n; ++k) {
            // Leaves the loop and not the method, so the progress window is still closed at the
            // end.
            if (progreso_para(k, s)) break;
            const udt_Conexion& c = cn.Cn[z(k)];
            if (solo_activas_ == 1 && capa_apagada(c.Capa)) continue;
            const std::int32_t nv = std::min(c.nVer, c.Ver.UBound());
            if (nv < 2) continue;
            std::vector<double> xyz;
            for (std::int32_t v = 1; v <= nv; ++v) {
                const std::int32_t q = c.Ver[z(v)];
                // A vertex that points to no point is left out and its neighbours are joined.
                if (q < 1 || q > np) continue;
                xyz.insert(xyz.end(), {p.X[z(q)], p.Y[z(q)], modo_2d_ ? 0.0 : p.z[z(q)] * factor_z_});
            }
            if (xyz.size() < 6) continue;
            std::string capa = "Poli";
            if (c.Capa >= 1 && c.Capa <= dt_.Cp.nocap && c.Capa <= dt_.Cp.Capas.UBound() &&
                !dt_.Cp.Capas[z(c.Capa)].Nombre.empty())
                capa = dt_.Cp.Capas[z(c.Capa)].Nombre;
            else if (c.Capa == 0)
                capa = "0";  // layer 0 holds the drawing's properties, not a name
            if (!Documento().Layers().Existe(capa)) Documento().Layers().Add(capa);
            // Element 0 is not a vertex but the type of the figure: 0 or less is a line, with some
            // negative values asking for a hatch, and 2 to 5 are circles and arcs. This is why the
            // vertices run from 1.
            const std::int32_t tipo = c.Ver[0];
            Entity* e = Figura(ms, tipo, xyz, modo_2d_);
            // Figura draws nothing for a type it does not know or one with too few vertices, and
            // there is then no entity to put on a layer.
            if (!e) continue;
            e->Layer(capa);
            e->Color(PorCapa);
            // Hatched only when closed: at least four vertices, twelve numbers, with the last one
            // equal to the first to the last bit and no tolerance. Here chkSombrea switched on
            // leaves the hatches out.
            if (tipo <= 0 && !op_.chkSombrea && xyz.size() >= 12 && xyz[0] == xyz[xyz.size() - 3] &&
                xyz[1] == xyz[xyz.size() - 2] && xyz[2] == xyz[xyz.size() - 1])
                Ch4_CreateHatch(*e, static_cast<std::int16_t>(tipo), capa, false);
        }
        progreso_termina();
    } catch (const std::exception& e) {
        progreso_termina();
        aviso("Autocad Polilineas - Error    nº " + error_texto(e), fuente_de(e));
    }
}

// Chooses the entity by type: 2 is a circle from its centre and a point on it, 3 an arc and 5 a
// circle through three points, 4 a circle on a diameter. Type 4 with 0, 0 and 6, 8 gives the
// centre 3, 4 and radius 5. Type 1, types above 5 and too few vertices give null, so callers must
// test the result.
Entity* c_ZCad26x64::Figura(BlockContainer& destino, std::int32_t tipo, const std::vector<double>& xyz, bool en_2d) {
    auto linea = [&]() -> Entity& { return en_2d ? destino.AddPolyline(xyz) : destino.Add3DPoly(xyz); };
    if (tipo <= 0) return &linea();
    if (tipo < 2 || tipo > 5 || xyz.size() < 6) return nullptr;
    const double x1 = xyz[0], y1 = xyz[1], z1 = xyz[2], x2 = xyz[3], y2 = xyz[4], z2 = xyz[5];
    if (tipo == 2) return &destino.AddCircle({x1, y1, z1}, std::hypot(x2 - x1, y2 - y1));
    if (tipo == 4) {
        const Punto m{(x1 + x2) / 2, (y1 + y2) / 2, (z1 + z2) / 2};
        return &destino.AddCircle(m, std::hypot(x2 - m[0], y2 - m[1]));
    }
    if (xyz.size() < 9) return nullptr;
    double xc = 0, yc = 0, r = 0, a0 = 0, a1 = 0;
    if (!Arco_3_Puntos(x1, y1, x2, y2, xyz[6], xyz[7], xc, yc, r, a0, a1))
        return &linea();  // three points in line: the line through them
    if (tipo == 5) return &destino.AddCircle({xc, yc, z1}, r);
    return &destino.AddArc({xc, yc, z1}, r, a0, a1);
}

void c_ZCad26x64::Ch4_CreateHatch(const Entity& Poly, std::int16_t t, const std::string& Cp, bool Bloq,
                                  std::int32_t Color1, bool Solido) {
    // Only these types ask for a hatch, so callers may hand over any closed outline and the plain
    // ones come back untouched.
    if (t < -70 || t > -50) return;
    std::string patron;
    double grados = 0;
    switch (t) {
        case -50: patron = "ANSI31", grados = 0; break;
        case -51: patron = "ANSI31", grados = 150; break;
        case -52: patron = "ANSI31", grados = 100; break;
        case -53: patron = "ANSI31", grados = 50; break;
        case -54: patron = "ANSI37", grados = 50; break;
        case -55: patron = "ANSI37", grados = 0; break;
        case -60:
        case -61: patron = "SOLID"; break;
        default: break;
    }
    // The hatch goes into the same container as the outline it refers to: the block definition
    // being built when Bloq is set, else model space.
    BlockContainer& destino = Bloq && bloque_actual_ ? *bloque_actual_ : Documento().ModelSpace();
    Entity& h = destino.AddHatch(0, patron, true);
    h.AppendOuterLoop({&Poly});
    h.PatternScale(0.1);
    // From grads to radians by way of degrees: 150 grads are 135 degrees, which gives 2.356194.
    h.PatternAngle(grados * 90 / 100 * PI_CAD / 180);
    // A colour of 1 or more is set on the hatch itself, and with Solido it also moves to the
    // shading layer. Cp is used only without such a colour, so a call that gives both leaves Cp
    // aside.
    if (Color1 >= 1) {
        h.Color(sis::Cad_Color_Indice(Color1));
        if (Solido) h.Layer(prefijo_ + "Sombreado");
    } else if (!Cp.empty()) {
        h.Layer(Cp);
    }
}

// ---- labels and their styles

double c_ZCad26x64::ancho(const std::string& t, double A, const std::string& fuente) const {
    // The window measures the text when it can. Otherwise 0.6 of the height per character is
    // assumed: six characters at height 2 give 7.2. Labels laid out without a window can therefore
    // differ in their spacing.
    if (Ventana.Texto_Ancho) return Ventana.Texto_Ancho(t, A, fuente);
    return 0.6 * A * static_cast<double>(utf8_a_cp1252(t).size());
}

// Adds a label at the end of the list. The array may move when it grows, so a reference to one of
// its texts must not be used after this call.
void c_ZCad26x64::texto_anade(const std::string& t, double angl, double x, double y, double A, std::int16_t L) {
    auto& tx = dt_.TeX;
    ++tx.NoTex;
    if (tx.TeX.UBound() < tx.NoTex) tx.TeX.ReDimPreserve(tx.NoTex);
    T_Texto r;
    r.Text = t, r.Angl = angl, r.X1 = x, r.Y1 = y, r.Alto = A, r.CAP = L;
    tx.TeX[z(tx.NoTex)] = std::move(r);
}

void c_ZCad26x64::Cuadricula_Rotula(double X1, double Y1, double X2, double Y2, double A, std::int16_t L) {
    // The corners are sorted first, so any two opposite ones will do. Each corner then gets a
    // horizontal and a vertical stroke, four heights long and centred on it, and the texts give
    // the coordinates: eight lines and eight texts in all.
    const double xl = std::min(X1, X2), xr = std::max(X1, X2), yb = std::min(Y1, Y2), yt = std::max(Y1, Y2);
    const double t = 2 * A;
    for (const double y : {yb, yt}) rotulos_lineas_.push_back({xl - t, y, xl + t, y, L});
    for (const double y : {yb, yt}) rotulos_lineas_.push_back({xr - t, y, xr + t, y, L});
    for (const double y : {yb, yt}) rotulos_lineas_.push_back({xl, y - t, xl, y + t, L});
    for (const double y : {yb, yt}) rotulos_lineas_.push_back({xr, y - t, xr, y + t, L});
    auto num = [](double v) { return S_FM0(v, 3); };
    const std::string t1 = "Y1=" + num(yb), t2 = "X=" + num(xl), t3 = "Y=" + num(yt), t5 = "Y=" + num(yt),
                      t6 = "X=" + num(xr), t7 = "Y=" + num(yb), t8 = "X=" + num(xr);
    texto_anade(t1, 0, xl + 0.5 * A, yb - 1.5 * A, A, L);
    texto_anade(t2, 300, xl - A, yb + 0.5 * A, A, L);
    texto_anade(t3, 0, xl + A, yt + A, A, L);
    // This text runs upwards, so at the top it starts its own width below the edge in order to end
    // there; the texts at the right-hand corners are moved left by their width for the same
    // reason.
    texto_anade(t2, 300, xl - A, yt - ancho(t2, A), A, L);
    texto_anade(t5, 0, xr - ancho(t5, A), yt + A, A, L);
    texto_anade(t6, 300, xr + 1.5 * A, yt - ancho(t6, A) - 0.5 * A, A, L);
    texto_anade(t7, 0, xr - ancho(t7, A), yb - 1.5 * A, A, L);
    texto_anade(t8, 300, xr + 1.5 * A, yb + 0.5 * A, A, L);
}

// Draws the bar with a stroke at each end, "0" over the first end and the length over the second.
// The length is the difference in X alone, so X 100 and 150 give 50 even for a sloping bar.
void c_ZCad26x64::Escala_Rotula(double X1, double Y1, double X2, double Y2, double A, std::int16_t L) {
    const double h = A / 2;
    rotulos_lineas_.push_back({X1, Y1, X2, Y2, L});
    rotulos_lineas_.push_back({X1, Y1 - h, X1, Y1 + h, L});
    rotulos_lineas_.push_back({X2, Y2 - h, X2, Y2 + h, L});
    texto_anade("0", 0, X1 - A / 2, Y1 + A, A, L);
    texto_anade(S_FM0(std::fabs(X1 - X2), 1), 0, X2 - A, Y2 + A, A, L);
}

namespace {

// One grad in radians, pi / 200, for angles that are kept in grads.
constexpr double GRAD = 0.01570796327;

struct P2 {
    double x, y;
};
// The point at distance d from p along azimuth az (grads); a negative d goes the other way.
P2 pt(P2 p, double az, double d) { return {p.x + d * std::sin(az * GRAD), p.y + d * std::cos(az * GRAD)}; }
double az(P2 p, P2 q) { return azimut(p.x, p.y, q.x, q.y); }
double dist(P2 p, P2 q) { return std::hypot(q.x - p.x, q.y - p.y); }
// Distance from p to the segment qr, to the nearer end past its ends.
double dist_seg(P2 p, P2 q, P2 r) { return cgeo_Algorismos1().Distancia_Punto_Linea(p.x, p.y, q.x, q.y, r.x, r.y); }
// Where the lines qr and st meet; q when they are parallel.
P2 inter(P2 q, P2 r, P2 s, P2 t) {
    P2 i = q;
    if (!cgeo_Algorismos1().Intersec_XY_2lineas(q.x, q.y, r.x, r.y, s.x, s.y, t.x, t.y, i.x, i.y)) return q;
    return i;
}
P2 medio(P2 a, P2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace

void c_ZCad26x64::Linea_Anade(double X1, double Y1, double X2, double Y2, std::int16_t L) {
    rotulos_lineas_.push_back({X1, Y1, X2, Y2, L});
}

void c_ZCad26x64::Solido_Anade(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int16_t L) {
    rotulos_solidos_.push_back({X1, Y1, X2, Y2, X3, Y3, L});
}

// Shifts a segment sideways by d: a positive d goes to the right of the direction from the first
// end to the second, a negative one to the left. A segment running due north moves 2 east with d
// 2.
void c_ZCad26x64::Segmento_Paralelo(double X1, double Y1, double X2, double Y2, double d, double& X1p, double& Y1p,
                                    double& X2p, double& Y2p) {
    constexpr double k = 6.283185308 / 400;
    const double a = azimut(X1, Y1, X2, Y2);
    X1p = X1 - d * std::sin((a - 100) * k), Y1p = Y1 - d * std::cos((a - 100) * k);
    X2p = X2 - d * std::sin((a - 100) * k), Y2p = Y2 - d * std::cos((a - 100) * k);
}

void c_ZCad26x64::Rotulos_Prepara() {
    auto& tx = dt_.TeX;
    // Emptied at every run, so a second export does not repeat the lines and arrowheads of the
    // first.
    rotulos_lineas_.clear();
    rotulos_solidos_.clear();
    if (tx.NoTex <= 0) return;
    // The count is fixed before the loop: laying out adds texts at the end of the list, and those
    // must not be laid out in this pass.
    const std::int32_t n = std::min(tx.NoTex, tx.TeX.UBound());
    std::int32_t reserva = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const T_Texto& t = tx.TeX[z(i)];
        // Room for what laying out may add: eight texts for a grid, two for a scale and one for
        // each '#'. Setting it aside at once saves moving the array text by text; the places that
        // append still enlarge it when needed.
        reserva += t.Tipo == "11" ? 8 : t.Tipo == "12" ? 2 : 0;
        reserva += static_cast<std::int32_t>(std::count(t.Text.begin(), t.Text.end(), '#'));
    }
    if (tx.TeX.UBound() < tx.NoTex + reserva) tx.TeX.ReDimPreserve(tx.NoTex + reserva);
    rotulos_lineas_.reserve(z(4 * tx.NoTex + reserva));
    rotulos_solidos_.reserve(z(4 * tx.NoTex));
    const auto& capas = dt_.Cp;
    for (std::int32_t i = 1; i <= n; ++i) {
        T_Texto& t = tx.TeX[z(i)];
        // A layer number beyond the count is brought down to the last layer, and the text keeps
        // that number afterwards, so the export puts it on the same layer.
        if (t.CAP > capas.nocap) t.CAP = static_cast<std::int16_t>(capas.nocap);
        if (t.CAP < 0 || t.CAP > capas.Capas.UBound() || !es_cierto(capas.Capas[z(t.CAP)].activa)) continue;
        // A text that cannot be laid out keeps what it had; the others go on.
        try {
            Rotulo_Compone(i);
        } catch (const std::exception&) {
        }
    }
}

// Lays out one label by its type: 1 is a text with a leader, 5, 6 and 7 are dimensions along a
// segment, in X and in Y, 8 follows an arc, 11 is a grid, 12 a scale and 21 a mark of two strokes.
// The text itself is changed in place. Lines and arrowheads are gathered locally and handed on
// only at the end while Rotulos_Generar is on, so an exception part way leaves none of them
// behind.
void c_ZCad26x64::Rotulo_Compone(std::int32_t i) {
    auto& tx = dt_.TeX;
    if (tx.NoTex == 0 || i < 1 || i > tx.NoTex || i > tx.TeX.UBound()) return;
    if (dt_.Pr.Tri.DibujarCurvado == 0 && tx.TeX[z(i)].JustV == 1) return;
    const bool gen = Rotulos_Generar;
    std::vector<Linea_Rotulo> lineas;
    std::vector<Solido_Rotulo> solidos;
    auto linea = [&](P2 a, P2 b, std::int16_t L) { lineas.push_back({a.x, a.y, b.x, b.y, L}); };
    auto solido = [&](P2 a, P2 b, P2 c, std::int16_t L) { solidos.push_back({a.x, a.y, b.x, b.y, c.x, c.y, L}); };
    T_Texto& t = tx.TeX[z(i)];
    const P2 p1{t.X1, t.Y1}, p2{t.X2, t.Y2}, p3{t.X3, t.Y3};
    const double A = t.Alto;
    const std::int16_t L = t.CAP;
    auto W = [&](const std::string& s) { return ancho(s, A, t.estilo); };
    if (t.Tipo == "1") {
        double w = W(t.Text);
        // With a width of 0 both ends of the underline would fall on one point and its direction
        // would be lost, so one height per character is assumed instead.
        if (w == 0) w = static_cast<double>(utf8_a_cp1252(t.Text).size()) * A;
        const P2 fin = pt(p1, t.Angl + 100, w);
        t.X2 = fin.x, t.Y2 = fin.y;
        P2 u1 = p1, u2 = fin;
        if (gen) {
            // The underline is moved a tenth of a height to the right of its direction, which is
            // below the text, so it does not touch the letters.
            const double u = az(u1, u2);
            u1 = pt(u1, u + 100, 0.1 * A), u2 = pt(u2, u + 100, 0.1 * A);
        }
        // The arrow has its tip at p3 and its other two corners one height away, 10 grads to
        // either side of the leader. The leader starts at the middle of that base and so does not
        // run through the head.
        const double b = az(p3, u1);
        const P2 k1 = pt(p3, b - 10, A), k2 = pt(p3, b + 10, A);
        linea(medio(k1, k2), u1, L);
        linea(u1, u2, L);
        solido(p3, k1, k2, L);
    } else if (t.Tipo == "5" || t.Tipo == "6" || t.Tipo == "7") {
        const char k = t.Tipo[0];
        double len = 0, a = 0, o = 0;
        if (k == '5') a = az(p1, p2), len = dist(p1, p2), o = dist_seg(p3, p1, p2);
        else if (k == '6') len = std::fabs(t.X1 - t.X2);
        else len = std::fabs(t.Y1 - t.Y2);
        // The measured length replaces any text the dimension had. The width is taken from the new
        // text, so this has to come before it.
        t.Text = S_FM0(len, 2);
        const double w = W(t.Text);
        // Two arrows of one height each and the text have to fit in the length: with A 2 and a
        // text 5 wide that needs 9, so a length of 8 counts as too tight.
        const bool justo = 2 * A + w > len;
        const double s = (len - w) / 2;
        P2 m1{}, m2{}, b1{}, b2{}, k1{}, k2{}, k3{}, k4{}, c1 = p1, c2 = p2, g1{}, g2{}, tt{};
        if (k == '5') {
            t.Angl = a - 100;
            // p3 lies on the segment: the dimension line is the segment itself, with the text 1.5
            // heights to its left. The case is split off because the other branch needs a distance
            // above 0 to get a direction from p3.
            if (o < 0.001) {
                m1 = p1, m2 = p2;
                tt = pt(pt(m1, a, s), a - 100, 1.5 * A);
                g1 = pt(p1, a - 100, A / 3 + o), g2 = pt(p2, a - 100, A / 3 + o);
            } else {
                // f is where the perpendicular through p3 meets the line of the segment. The
                // direction from f to p3 carries both ends to the dimension line, so the extension
                // lines leave the segment on the side of p3.
                const P2 f = inter(p1, p2, p3, pt(p3, a + 100, o));
                const double pz = az(f, p3);
                m1 = pt(p1, pz, o), m2 = pt(p2, pz, o);
                tt = pt(pt(m1, a, s), a - 100, 0.1 * A);
                c1 = pt(p1, pz, A / 2), c2 = pt(p2, pz, A / 2);
                g1 = pt(p1, pz, A / 3 + o), g2 = pt(p2, pz, A / 3 + o);
            }
            b1 = pt(m1, a, A), b2 = pt(m2, a, -A);
            // The corners of the arrow bases, a sixth of a height to either side of the line; the
            // tips are at m1 and m2, one height further out.
            k1 = pt(b1, a + 100, A / 6), k2 = pt(b1, a + 100, -A / 6);
            k3 = pt(b2, a + 100, A / 6), k4 = pt(b2, a + 100, -A / 6);
        } else if (k == '6') {
            m1 = {t.X1, t.Y3}, m2 = {t.X2, t.Y3};
            // The two ends may come in either order: the arrow bases lie inside the length in both
            // cases, and the text is placed from the smaller X so that it stays centred.
            if (t.X1 < t.X2) b1 = {t.X1 + A, t.Y3}, b2 = {t.X2 - A, t.Y3}, tt.x = t.X1 + s;
            else b1 = {t.X1 - A, t.Y3}, b2 = {t.X2 + A, t.Y3}, tt.x = t.X2 + s;
            tt.y = t.Y3 + 0.1 * A;
            // The extension line runs half a height past the dimension line on the side away from
            // the measured point, above or below it. Type 7 does the same to the left or right.
            g1 = {t.X1, t.Y3 >= t.Y1 ? t.Y3 + A / 2 : t.Y3 - A / 2};
            g2 = {t.X2, t.Y3 >= t.Y2 ? t.Y3 + A / 2 : t.Y3 - A / 2};
            k1 = {b1.x, t.Y3 + A / 6}, k2 = {b1.x, t.Y3 - A / 6}, k3 = {b2.x, t.Y3 + A / 6}, k4 = {b2.x, t.Y3 - A / 6};
            t.Angl = 0;
        } else {
            m1 = {t.X3, t.Y1}, m2 = {t.X3, t.Y2};
            if (t.Y1 < t.Y2) b1 = {t.X3, t.Y1 + A}, b2 = {t.X3, t.Y2 - A}, tt.y = t.Y1 + s;
            else b1 = {t.X3, t.Y1 - A}, b2 = {t.X3, t.Y2 + A}, tt.y = t.Y2 + s;
            tt.x = t.X3 - 0.1 * A;
            g1 = {t.X3 >= t.X1 ? t.X3 + A / 2 : t.X3 - A / 2, t.Y1};
            g2 = {t.X3 >= t.X2 ? t.X3 + A / 2 : t.X3 - A / 2, t.Y2};
            k1 = {t.X3 + A / 6, b1.y}, k2 = {t.X3 - A / 6, b1.y}, k3 = {t.X3 + A / 6, b2.y}, k4 = {t.X3 - A / 6, b2.y};
            t.Angl = -100;
        }
        // The place of the text is kept apart from X1 and Y1, which stay the measured point. A
        // second pass therefore starts from the same geometry, and the export reads these two
        // fields for types 5 to 8.
        t.Anch_R = tt.x, t.long_T = tt.y;
        solido(k1, k2, m1, L);
        solido(k3, k4, m2, L);
        if (justo) {
            // The label does not fit between the arrows: the line runs past them.
            const double m = az(m1, m2);
            linea(pt(m1, m - 200, 1.5 * A), pt(m2, m, 1.5 * A), L);
        } else {
            linea(b1, b2, L);
        }
        linea(c1, g1, L);
        linea(c2, g2, L);
    } else if (t.Tipo == "8") {
        const double a = az(p1, p2), o = dist_seg(p3, p1, p2);
        // Between 200 and 400 the text would stand on its head, so it is turned by half a turn and
        // h changes sign, which moves its start to the other half. Direction 300 gives r 500 and
        // Angl 400, level text that begins half its width west of p3.
        double r = a, h = -1;
        if (a >= 200 && a <= 400) r = a + 200, h = 1;
        t.Angl = r - 100;  // never upside down
        const double n = static_cast<double>(utf8_a_cp1252(t.Text).size());
        P2 tt = pt(p3, a, h * n * A * 0.65 / 2);
        if (h == -1) tt = pt(tt, a - 100, 1.6 * A);
        t.Anch_R = tt.x, t.long_T = tt.y;
        double xc = 0, yc = 0, radio = 0, ini = 0, fin = 0;
        // Three points in line have no arc: the label alone.
        if (o >= 0.001 && Arco_3_Puntos(p1.x, p1.y, p3.x, p3.y, p2.x, p2.y, xc, yc, radio, ini, fin)) {
            const P2 c{xc, yc};
            const double c1 = az(p1, c), c2 = az(p2, c);
            // The heads lie along the arc: its tangent is at 100 grads to the line towards the
            // centre, and the two corners are 10 grads to either side of that. The short lines
            // behind them carry on from one height to one and a half.
            solido(p1, pt(p1, c1 + 90, A), pt(p1, c1 + 110, A), L);
            solido(p2, pt(p2, c2 - 110, A), pt(p2, c2 - 90, A), L);
            linea(pt(p1, c1 + 100, A), pt(p1, c1 + 100, 1.5 * A), L);
            linea(pt(p2, c2 - 100, A), pt(p2, c2 - 100, 1.5 * A), L);
        }
    } else if (t.Tipo == "11") {
        // The mark only names the label: the export passes over texts of types 11 and 12, and the
        // real texts and lines come from Cuadricula_Rotula and Escala_Rotula at the end of this
        // method.
        t.Text = "*Cuadricula*";
    } else if (t.Tipo == "12") {
        t.Text = "*Escala*";
    } else if (t.Tipo == "21") {
        const double s = A / 1.4;
        linea(P2{t.X1 - s, t.Y1}, P2{t.X1 + s, t.Y1 + s}, L);
        linea(P2{t.X1, t.Y1 - s}, P2{t.X1 + s, t.Y1 + s}, L);
    }
    // Several lines: one text per line inside a frame, the last line A/2
    // above the base point, each earlier one 1.3 heights higher.
    if (t.Text.find('#') != std::string::npos) {
        std::vector<std::string> partes;
        std::string l;
        for (char c : t.Text) {
            // Each '#' closes a line, also an empty one: "A##B" gives three lines with the middle
            // one empty, and "A#" gives two with the last one empty.
            if (c == '#') partes.push_back(std::exchange(l, std::string()));
            else l += c;
        }
        partes.push_back(l);
        double wmax = 0;
        for (const auto& q : partes) wmax = std::max(wmax, W(q));
        const P2 f1{t.X1, t.Y1}, f2 = pt(f1, t.Angl + 100, wmax + 1.5 * A);
        // A full copy, because appending the rows may move the array and leave t referring to
        // released memory.
        const T_Texto modelo = t;
        const auto nl = static_cast<std::int32_t>(partes.size());
        for (std::int32_t r = 0; r < nl; ++r) {
            T_Texto fila = modelo;
            fila.Text = partes[z(nl - 1 - r)];
            // Row 0 is the last line of the text and the rows climb from there: with A 2 it stands
            // 1 above the base point, the line before it 3.6 and the next 6.2.
            const P2 q = pt(f1, modelo.Angl, 1.3 * A * r + A / 2);
            fila.X1 = q.x, fila.Y1 = q.y;
            ++tx.NoTex;
            if (tx.TeX.UBound() < tx.NoTex) tx.TeX.ReDimPreserve(std::max(tx.NoTex, 2 * tx.TeX.UBound()));
            tx.TeX[z(tx.NoTex)] = std::move(fila);
        }
        // An empty text also keeps the second pass from splitting the label again, and the export
        // writes no entity for it.
        tx.TeX[z(i)].Text.clear();  // the list may have moved: no reference held across the appends
        double x3 = 0, y3 = 0, x4 = 0, y4 = 0;
        // The negative distance puts the far side of the frame to the left of the base line, which
        // is above it for level text. Three lines at height 2 make a frame 8.8 high.
        Segmento_Paralelo(f1.x, f1.y, f2.x, f2.y, -(1.3 * A * nl + A / 2), x3, y3, x4, y4);
        linea(f1, f2, L);
        linea(f1, {x3, y3}, L);
        linea(f2, {x4, y4}, L);
        linea({x3, y3}, {x4, y4}, L);
    }
    // The pass that places the texts stops here: it lays them out again but must not add their
    // lines and arrowheads a second time.
    if (!gen) return;
    for (const auto& q : lineas) Linea_Anade(q.x1, q.y1, q.x2, q.y2, q.capa);
    for (const auto& q : solidos) Solido_Anade(q.x1, q.y1, q.x2, q.y2, q.x3, q.y3, q.capa);
    // Read again by index, since t may no longer be valid after the rows were appended. The calls
    // below take plain values, so the list may grow inside them without harm to their arguments.
    const T_Texto& u = tx.TeX[z(i)];
    if (u.Tipo == "11") Cuadricula_Rotula(u.X1, u.Y1, u.X2, u.Y2, u.Alto, u.CAP);
    else if (u.Tipo == "12") Escala_Rotula(u.X1, u.Y1, u.X2, u.Y2, u.Alto, u.CAP);
}

// Reads the fonts folder from the settings, with Carpeta_Fuentes as the default. A folder that is
// not there is reported and gives an empty text, which sends ficheros_de_fuentes to the folder the
// program runs in.
std::string c_ZCad26x64::Dir_Win() {
    try {
        const std::string c = R_Lee_un_dato_en_Win("Velmora", "Fuentes", "carpeta", std::string_view(Carpeta_Fuentes));
        std::error_code ec;
        if (!std::filesystem::is_directory(c, ec)) throw VbError(76, "No se ha encontrado la ruta de acceso");
        return c;
    } catch (const VbError& e) {
        aviso("Dir_Win - Error    nº " + std::to_string(e.numero()) + e.descripcion() + " " + aviso_bits_, e.fuente());
    } catch (const std::exception& e) {
        aviso("Dir_Win - Error    nº 0" + std::string(e.what()) + " " + aviso_bits_, "Velmora");
    }
    return {};
}

void c_ZCad26x64::Autocad_Genera_Rotulos() {
    auto& tx = dt_.TeX;
    if (std::min(tx.NoTex, tx.TeX.UBound()) <= 0) return;
    try {
        Document& doc = Documento();
        // The preparation lays every text out and gathers the lines and
        // arrowheads; the second pass, text by text, only places them.
        Rotulos_Generar = true;
        Rotulos_Prepara();
        Rotulos_Generar = false;
        std::vector<std::string> estilos;
        const std::string ruta = (std::filesystem::path(vlm::Carpeta_Programa()) / "fuentesok.txt").string();
        const vlm::dxf::Pares_Fuentes fuentes = lee_fuentes(ruta, [&](const std::string& error, const std::string& fuente) {
            aviso("Lee:" + ruta + "  Error nº  " + error + " " + aviso_bits_, fuente);
        });
        // The folder is walked once here and the map serves all the styles below, since a walk
        // through the subfolders for each style would repeat the same work.
        const auto instaladas = ficheros_de_fuentes(Dir_Win());
        for (std::int32_t i = 1; i <= std::min(tx.NoTex, tx.TeX.UBound()); ++i) {
            std::string& e = tx.TeX[z(i)].estilo;
            // An empty style and "LEROY" are both drawn as Arial. The name is changed in the text
            // itself through the reference, so the loop that places the texts finds it already
            // set.
            if (e.empty() || e == "LEROY") e = "Arial";
            if (std::find(estilos.begin(), estilos.end(), e) != estilos.end()) continue;
            estilos.push_back(e);
            TextStyle& st = doc.TextStyles().Add(e);
            st.fontFile = fichero_estilo(fuentes, instaladas, e);
        }
        std::int32_t s = 1;
        progreso_inicia("Generando " + std::to_string(tx.NoTex) + " rótulos:", tx.NoTex, s);
        BlockContainer& ms = doc.ModelSpace();
        // Up to the count reached as it goes: the lines a text of a layer
        // that is off splits into here are written too.
        for (std::int32_t i = 1; i <= std::min(tx.NoTex, tx.TeX.UBound()); ++i) {
            if (progreso_para(i, s)) return;
            try {
                Rotulo_Compone(i);
            } catch (const std::exception&) {
            }
            T_Texto& t = tx.TeX[z(i)];
            if (t.estilo.empty() || t.estilo == "LEROY") t.estilo = "Arial";
            if (std::find(estilos.begin(), estilos.end(), t.estilo) == estilos.end()) {
                estilos.push_back(t.estilo);
                doc.TextStyles().Add(t.estilo).fontFile = fichero_estilo(fuentes, instaladas, t.estilo);
            }
            if (solo_activas_ == 1 && capa_apagada(t.CAP)) continue;
            if (t.Tipo == "11" || t.Tipo == "12" || t.Text.empty()) continue;
            const bool cota = t.Tipo == "5" || t.Tipo == "6" || t.Tipo == "7" || t.Tipo == "8";
            const Punto p = cota ? Punto{t.Anch_R, t.long_T, 0} : Punto{t.X1, t.Y1, 0};
            Entity& e = ms.AddText(t.Text, p, t.Alto * 0.9);
            e.Color(PorCapa);
            e.Layer(capa_de(t.CAP));
            // From grads clockwise to radians counter-clockwise: an Angl of 300 leaves 100 grads,
            // a quarter turn, so the text reads upwards.
            e.Rotation((400 - t.Angl) * PI_TEXTO / 200);
            e.StyleName(t.estilo);
        }
        // No test of the layer is needed here: only texts whose layer was on in Rotulos_Prepara
        // left lines and arrowheads behind.
        for (const Linea_Rotulo& l : rotulos_lineas_) {
            Entity& e = ms.AddPolyline({l.x1, l.y1, 0, l.x2, l.y2, 0});
            e.Color(PorCapa);
            e.Layer(capa_de(l.capa));
        }
        // The arrowheads: filled triangles, each a closed outline and its solid fill.
        for (const Solido_Rotulo& r : rotulos_solidos_) {
            Entity& e = ms.AddPolyline({r.x1, r.y1, 0, r.x2, r.y2, 0, r.x3, r.y3, 0, r.x1, r.y1, 0});
            e.Closed(true);
            e.Color(PorCapa);
            e.Layer(capa_de(r.capa));
            Entity& h = ms.AddHatch(0, "SOLID", true);
            // The fill takes the outline just written as its boundary, so the outline has to be
            // created first and be in the same space.
            h.AppendOuterLoop({&e});
            h.Color(PorCapa);
            h.Layer(capa_de(r.capa));
        }
        progreso_termina();
    } catch (const std::exception& e) {
        progreso_termina();
        aviso("Autocad Genera Rotulos - Error    nº " + error_texto(e), fuente_de(e));
    }
}

// ---- blocks at points

void c_ZCad26x64::Autocad_Genera_Rotulos_Bloques(BlockContainer& def, const u_Velmora1& b, double ox, double oy) {
    Document& doc = Documento();
    const auto e = b.Entidades();
    for (std::int32_t k = 1; k <= e.TeX.NoTex && k <= e.TeX.TeX.UBound(); ++k) {
        const T_Texto& t = e.TeX.TeX[z(k)];
        if (t.Text.empty() || t.Tipo == "11" || t.Tipo == "12") continue;
        // The labels of a block are written as they are stored, without Rotulo_Compone, and
        // measured from the block's base point. Layers and styles that the document lacks are
        // added on the way, because the entity refers to them by name.
        Entity& tx = def.AddText(t.Text, {t.X1 - ox, t.Y1 - oy, 0}, t.Alto * 0.9);
        std::string capa = "0";
        if (t.CAP >= 1 && t.CAP <= b.Cp.Capas.UBound()) capa = Nombre_Capa_Depura(b.Cp.Capas[z(t.CAP)].Nombre, b.Cp.nocap);
        if (!doc.Layers().Existe(capa)) doc.Layers().Add(capa);
        tx.Layer(capa);
        tx.Color(PorCapa);
        tx.Rotation((400 - t.Angl) * PI_TEXTO / 200);
        const std::string estilo = t.estilo.empty() || t.estilo == "LEROY" ? std::string("Arial") : t.estilo;
        if (!doc.TextStyles().Existe(estilo)) doc.TextStyles().Add(estilo);
        tx.StyleName(estilo);
    }
}

// Reads a code, makes the block the first time and returns its name in the CAD. "**Arbol/2.5/50,x"
// asks for drawing Arbol at scale 2.5, turned 50 grads; everything from the first comma is
// dropped, so a decimal needs a point here. The result is empty when no drawing has that name or
// when it is the working drawing, which would then contain itself.
std::string c_ZCad26x64::Bloque_Define(const std::string& codigo, double& escala, double& giro) {
    std::string c = codigo.substr(2);
    c = c.substr(0, c.find(','));
    std::vector<std::string> partes;
    std::size_t a = 0;
    for (;;) {
        const auto b = c.find('/', a);
        partes.push_back(c.substr(a, b == std::string::npos ? b : b - a));
        if (b == std::string::npos) break;
        a = b + 1;
    }
    const std::string nombre = partes[0];
    escala = partes.size() > 1 ? cad_val(partes[1]) : 1;
    // A scale of 0, which is also what an unreadable text gives, counts as 1; otherwise the insert
    // would shrink to a point.
    if (escala == 0) escala = 1;
    giro = partes.size() > 2 ? cad_val(partes[2]) : 0;
    std::int32_t idx = 0;
    for (std::int32_t d = 1; d <= recibidos_.N && d <= recibidos_.D.UBound(); ++d)
        if (recibidos_.D[z(d)].Nombre == nombre) {
            idx = d;
            break;
        }
    if (idx == 0 || idx == recibidos_.a) return {};
    // One definition per drawing, under a name no other drawing shares.
    const std::string clave = std::to_string(idx);
    // bloques_hechos_ holds pairs, the number of a drawing and then its block name. A second point
    // with the same drawing gets the finished block back, each with its own scale and turn, which
    // were read above.
    for (std::size_t k = 0; k + 1 < bloques_hechos_.size(); k += 2)
        if (bloques_hechos_[k] == clave) return bloques_hechos_[k + 1];
    std::string cad;
    for (char ch : nombre) cad += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    cad = Nombre_Capa_Depura(cad, 0).substr(0, 27);
    if (cad.empty()) cad = "Bloque_" + std::to_string(idx);
    if (!(cad[0] >= 'A' && cad[0] <= 'Z')) cad = "B_" + cad;
    Document& doc = Documento();
    // Adds a suffix until the name is free. It goes onto the name of the round before: "ARBOL"
    // becomes "ARBOL_2" and, if that is taken too, "ARBOL_2_3". Cutting to 24 characters first
    // keeps long names from growing.
    for (int n = 2; doc.Blocks().Existe(cad); ++n) cad = cad.substr(0, 24) + "_" + std::to_string(n);
    const u_Velmora1& b = recibidos_.D[z(idx)];
    const auto e = b.Entidades();
    // Gives the cleaned layer name from the block's own drawing, not the working one, and adds the
    // layer if it is missing, as it is when only layers that are on were created.
    auto capa_bloque = [&](std::int32_t k) {
        std::string capa = "0";
        if (k >= 1 && k <= b.Cp.Capas.UBound()) capa = Nombre_Capa_Depura(b.Cp.Capas[z(k)].Nombre, b.Cp.nocap);
        if (!doc.Layers().Existe(capa)) doc.Layers().Add(capa);
        return capa;
    };
    // The points run from 1, and element 0 of X and Y holds the block's base point. All its
    // coordinates are taken from that point, since the definition has its origin at 0, 0, 0.
    const double ox = e.Pt.X.UBound() >= 0 ? e.Pt.X[0] : 0, oy = e.Pt.Y.UBound() >= 0 ? e.Pt.Y[0] : 0;
    BlockContainer& def = doc.Blocks().Add({0, 0, 0}, cad);
    // Ch4_CreateHatch reads this pointer when it is called for a block, so it has to be set before
    // the first outline is drawn.
    bloque_actual_ = &def;
    const std::int32_t np = std::min({e.Pt.nPtos, e.Pt.X.UBound(), e.Pt.Y.UBound(), e.Pt.z.UBound()});
    for (std::int32_t k = 1; k <= e.Cn.NoPoli && k <= e.Cn.Cn.UBound(); ++k) {
        const udt_Conexion& c = e.Cn.Cn[z(k)];
        // Heights above the block's base point, exaggerated as the drawing's
        // in 3D; in 2D a flat outline at one height keeps it as its elevation.
        std::vector<double> xyz;
        std::optional<double> alto_comun;
        bool un_alto = true;
        for (std::int32_t v = 1; v <= c.nVer && v <= c.Ver.UBound(); ++v) {
            const std::int32_t q = c.Ver[z(v)];
            if (q < 1 || q > np) continue;
            const double h = e.Pt.z[z(q)];
            if (!alto_comun) alto_comun = h;
            // Stays true only while every height equals the first one exactly; a single vertex at
            // another height leaves the outline without an elevation.
            un_alto &= h == *alto_comun;
            xyz.insert(xyz.end(), {e.Pt.X[z(q)] - ox, e.Pt.Y[z(q)] - oy, modo_2d_ ? 0.0 : h * factor_z_});
        }
        if (xyz.size() < 6) continue;
        // Circles and arcs stay circles and arcs in the block.
        const std::int32_t tipo = c.Ver.UBound() >= 0 ? c.Ver[0] : 0;
        Entity* pl = Figura(def, tipo, xyz, modo_2d_);
        if (!pl) continue;
        if (modo_2d_ && tipo <= 0 && un_alto && alto_comun && *alto_comun != 0) pl->Elevation(*alto_comun);
        const std::string capa = capa_bloque(c.Capa);
        pl->Layer(capa);
        pl->Color(PorCapa);
        // A closed outline of a hatch type is hatched inside the block.
        if (tipo <= 0 && !op_.chkSombrea && xyz.size() >= 12 && xyz[0] == xyz[xyz.size() - 3] &&
            xyz[1] == xyz[xyz.size() - 2] && xyz[2] == xyz[xyz.size() - 1])
            Ch4_CreateHatch(*pl, static_cast<std::int16_t>(tipo), capa, true);
    }
    // The block's points go with the drawing's, as the points step writes them.
    if (op_.chkPtos)
        for (std::int32_t k = 1; k <= np && k <= e.Pt.Codigo.UBound() && k <= e.Pt.CapaP.UBound(); ++k) {
            if (e.Pt.Codigo[z(k)] == "/") continue;
            Entity& q = def.AddPoint({e.Pt.X[z(k)] - ox, e.Pt.Y[z(k)] - oy, modo_2d_ ? 0.0 : e.Pt.z[z(k)] * factor_z_});
            q.Color(2);
            q.Layer(capa_bloque(e.Pt.CapaP[z(k)]));
        }
    Autocad_Genera_Rotulos_Bloques(def, b, ox, oy);
    // Noted only when the definition is complete, so a block that failed half way is not handed
    // out for later points.
    bloques_hechos_.push_back(clave);
    bloques_hechos_.push_back(cad);
    return cad;
}

void c_ZCad26x64::Autocad_crea_Bloques() {
    const auto& p = dt_.Pt;
    const std::int32_t n = std::min({p.nPtos, p.X.UBound(), p.Y.UBound(), p.z.UBound(), p.Codigo.UBound(), p.CapaP.UBound()});
    try {
        BlockContainer& ms = Documento().ModelSpace();
        // The block drawings are read from the store: the working drawing
        // goes back into it first, and comes back from it when they are done.
        Velmora_Haz_2();
        // The destructor reloads the working drawing, so it comes back after an exception in the
        // loop as well as after its normal end.
        struct Recarga {
            c_ZCad26x64& c;
            ~Recarga() {
                auto& s = c.recibidos_;
                if (s.a >= 1 && s.a <= s.D.UBound()) c.Cad_Lee_de_Registro(s.D[z(s.a)], 0);
            }
        } recarga{*this};
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::string& cod = p.Codigo[z(i)];
            // Points on a layer that is off get no block whatever solo_activas_ says, unlike plain
            // points, which are left out only when just the layers that are on are exported.
            if (!codigo_bloque(cod) || capa_apagada(p.CapaP[z(i)])) continue;
            double escala = 1, giro = 0;
            const std::string nombre = Bloque_Define(cod, escala, giro);
            if (nombre.empty()) continue;
            // The turn is kept clockwise and the CAD turns the other way: 50 grads become -50,
            // then 350, which is 315 degrees.
            double a = -giro;
            if (a < 0) a += 400;
            // The insert stands at its point's height as the terrain does: the export's one height factor.
            Entity& r = ms.InsertBlock({p.X[z(i)], p.Y[z(i)], modo_2d_ ? 0.0 : p.z[z(i)] * factor_z_}, nombre, escala,
                                       escala, escala,
                                       a * 90 / 100 * PI_CAD / 180);
            r.Layer(capa_de(p.CapaP[z(i)]));
        }
    } catch (const std::exception& e) {
        aviso("Autocad Bloques - Error    nº " + error_texto(e), fuente_de(e));
    }
}

// ---- terrain model

void c_ZCad26x64::Colores_TRI() {
    const auto& t = dt_.Tr;
    const auto& p = dt_.Pt;
    const auto& cn = dt_.Cn;
    const std::int32_t nt = std::min({t.NoTri, t.V1.UBound(), t.V2.UBound(), t.V3.UBound()});
    tri_capa_.ReDim(std::max(t.NoTri, 0));
    for (std::int32_t i = 0; i <= tri_capa_.UBound(); ++i) tri_capa_[z(i)] = 0;
    if (nt < 0) return;
    const std::int32_t np = std::min({p.nPtos, p.X.UBound(), p.Y.UBound(), p.z.UBound()});
    auto valido = [&](std::int32_t q) { return q >= 1 && q <= np; };
    struct Candidato {
        double area;
        std::int32_t poli;
    };
    std::vector<Candidato> candidatos;
    for (std::int32_t k = 1; k <= cn.NoPoli && k <= cn.Cn.UBound(); ++k) {
        const udt_Conexion& c = cn.Cn[z(k)];
        const std::int32_t nv = std::min(c.nVer, c.Ver.UBound());
        if (capa_apagada(c.Capa) || c.Capa < 0 || c.Capa > dt_.Cp.Capas.UBound() || nv <= 2) continue;
        bool bien = true;
        for (std::int32_t v = 1; v <= nv; ++v) bien &= valido(c.Ver[z(v)]);
        if (!bien) continue;
        const std::int32_t a = c.Ver[1], b = c.Ver[z(nv)];
        // Closed means that the first and last vertices agree exactly in X, Y and height, even if
        // they are two different points of the list. Type -200 is left out.
        if (p.X[z(a)] != p.X[z(b)] || p.Y[z(a)] != p.Y[z(b)] || p.z[z(a)] != p.z[z(b)] || c.Ver[0] == -200) continue;
        double area = 0;
        for (std::int32_t v = 2; v <= nv; ++v) {
            const std::int32_t i = c.Ver[z(v - 1)], j = c.Ver[z(v)];
            // The strips between each side and the X axis are added up. The sign depends on the
            // direction of the outline, so only the absolute value is used: a square of 10 by 10
            // gives 100 and the key 100000.
            area += (p.X[z(i)] - p.X[z(j)]) * 0.5 * (p.Y[z(j)] + p.Y[z(i)]);
        }
        // Real keys: areas beyond 2 km² sort as well as small ones.
        candidatos.push_back({std::trunc(std::fabs(area) * 1000), k});
    }
    std::stable_sort(candidatos.begin(), candidatos.end(),
                     [](const Candidato& x, const Candidato& y) { return x.area < y.area; });
    // From the largest down: a triangle in nested outlines ends on the smallest.
    for (auto it = candidatos.rbegin(); it != candidatos.rend(); ++it) Triang_int_Pol(it->poli);
}

void c_ZCad26x64::Triang_int_Pol(std::int32_t poli) {
    try {
        const auto& t = dt_.Tr;
        const auto& p = dt_.Pt;
        const auto& cn = dt_.Cn;
        if (poli < 1 || poli > cn.NoPoli || poli > cn.Cn.UBound())
            throw Error(ErrNoExiste, "Velmora", "No existe la polilínea " + std::to_string(poli));
        const udt_Conexion& c = cn.Cn[z(poli)];
        const std::int32_t nt = std::min({t.NoTri, t.V1.UBound(), t.V2.UBound(), t.V3.UBound(), tri_capa_.UBound()});
        const std::int32_t np = std::min({p.nPtos, p.X.UBound(), p.Y.UBound(), p.z.UBound()});
        auto valido = [&](std::int32_t q) { return q >= 1 && q <= np; };
        const std::int32_t nv = std::min(c.nVer, c.Ver.UBound());
        if (nv < 1 || !valido(c.Ver[1])) throw Error(ErrArgumento, "Velmora", "Polilínea sin vértices");
        const double x0 = p.X[z(c.Ver[1])], y0 = p.Y[z(c.Ver[1])];
        std::vector<std::int64_t> gx, gy;
        std::int64_t xmin = INT64_MAX, xmax = INT64_MIN, ymin = INT64_MAX, ymax = INT64_MIN;
        for (std::int32_t v = 1; v <= nv; ++v) {
            const std::int32_t q = c.Ver[z(v)];
            if (!valido(q)) throw Error(ErrArgumento, "Velmora", "Vértice fuera de los puntos");
            // Coordinates are measured from the first vertex and cut to whole hundredths, so large
            // map coordinates stay small and the test runs on integers: a vertex 1.50 away becomes
            // 150.
            gx.push_back(static_cast<std::int64_t>(std::floor((p.X[z(q)] - x0) * 100)));
            gy.push_back(static_cast<std::int64_t>(std::floor((p.Y[z(q)] - y0) * 100)));
            xmin = std::min(xmin, gx.back()), xmax = std::max(xmax, gx.back());
            ymin = std::min(ymin, gy.back()), ymax = std::max(ymax, gy.back());
        }
        for (std::int32_t j = 0; j <= nt; ++j) {
            const std::int32_t v1 = t.V1[z(j)], v2 = t.V2[z(j)], v3 = t.V3[z(j)];
            if (!valido(v1) || !valido(v2) || !valido(v3)) continue;
            // A point inside the triangle, half way between the first corner and the middle of the
            // other two, not its centre of gravity: corners at x 0, 4 and 8 give 3 and not 4.
            const double tx = (p.X[z(v1)] + (p.X[z(v2)] + p.X[z(v3)]) / 2) / 2;
            const double ty = (p.Y[z(v1)] + (p.Y[z(v2)] + p.Y[z(v3)]) / 2) / 2;
            const auto px = static_cast<std::int64_t>(std::floor((tx - x0) * 100));
            const auto py = static_cast<std::int64_t>(std::floor((ty - y0) * 100));
            if (px < xmin || px > xmax || py < ymin || py > ymax) continue;  // outside the outline's box
            // A point on the outline itself counts as inside, since only Fuera is turned away. The
            // box test above spares this costlier check for triangles far from the outline.
            if (geo::pred::punto_en_poligono(gx.data(), gy.data(), gx.size(), px, py) != geo::pred::Posicion::Fuera)
                tri_capa_[z(j)] = c.Capa;
        }
    } catch (const std::exception& e) {
        std::string t = error_texto(e).substr(1);
        t[t.find(':')] = ' ';
        aviso("Triang_int_Pol - Error nº  " + t + " " + aviso_bits_, fuente_de(e));
    }
}

// Writes the model triangle by triangle: 3D faces with their heights, or with Solido flat closed
// outlines at height 0 that can take a colour of their own. Colores_TRI runs first because the
// faces may need the layers it works out.
void c_ZCad26x64::Triangulacion(bool Solido) {
    const auto& t = dt_.Tr;
    const auto& p = dt_.Pt;
    try {
        Colores_TRI();
        Document& doc = Documento();
        const std::string tri = prefijo_ + "TRI";
        LayerCad& l = doc.Layers().Add(tri);
        l.Color = sis::Cad_Color_Indice(dt_.Pr.Tri.ColorTriangulos);
        l.LayerOn = true;
        // A model of one triangle has NoTri 0.
        const std::int32_t n = std::min({t.NoTri, t.V1.UBound(), t.V2.UBound(), t.V3.UBound()});
        if (n < 0) return;
        std::int32_t s = 1;
        progreso_inicia("Generando " + std::to_string(t.NoTri) + " triángulos:", n + 1, s);
        BlockContainer& ms = doc.ModelSpace();
        const std::int32_t np = std::min({p.nPtos, p.X.UBound(), p.Y.UBound(), p.z.UBound()});
        for (std::int32_t i = 0; i <= n; ++i) {
            if (progreso_para(i, s)) return;
            const std::int32_t v[3] = {t.V1[z(i)], t.V2[z(i)], t.V3[z(i)]};
            // A triangle with a corner outside the points is left out and the rest go on.
            if (std::any_of(std::begin(v), std::end(v), [&](std::int32_t q) { return q < 1 || q > np; })) continue;
            Punto c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = {p.X[z(v[k])], p.Y[z(v[k])], modo_2d_ ? 0.0 : p.z[z(v[k])] * factor_z_};
            if (!Solido) {
                // A 3D face has four corners, so the first is given twice to make a triangle.
                Entity& f = ms.Add3DFace(c[0], c[1], c[2], c[0]);
                std::string capa = tri;
                // The layers from Colores_TRI count only once A_Color_Tri has been called. A
                // triangle outside every outline has 0 and stays on the triangle layer.
                if (tri_capa_dada_ && i <= tri_capa_.UBound() && tri_capa_[z(i)] >= 1) capa = capa_de(tri_capa_[z(i)]);
                f.Layer(capa);
            } else {
                Entity& f = ms.AddPolyline({c[0][0], c[0][1], 0, c[1][0], c[1][1], 0, c[2][0], c[2][1], 0, c[0][0], c[0][1], 0});
                f.Layer(tri);
                // The colours came in with Mete and are found by the triangle's own index, from 0.
                // A missing colour or one of 0 or less sets none on the outline, which keeps it as
                // its layer has it.
                if (i <= colores_tri_.UBound() && colores_tri_[z(i)] > 0) f.Color(sis::Cad_Color_Indice(colores_tri_[z(i)]));
            }
        }
        progreso_termina();
    } catch (const std::exception& e) {
        progreso_termina();
        aviso("Autocad Triangulacion - Error    nº " + error_texto(e), fuente_de(e));
    }
}

namespace {
// The bands shade smoothly: the nearest colour of the CAD's palette (1..254)
// stands for each, remembered since a model has few distinct shades.
std::int32_t color_cercano(std::int32_t color) {
    // Kept for the life of the thread, so a shade met in an earlier export needs no new search
    // through the 254 colours.
    static thread_local std::unordered_map<std::int32_t, std::int32_t> hechos;
    if (const auto i = hechos.find(color); i != hechos.end()) return i->second;
    const auto rgb = [](std::int32_t c, int k) { return (c >> (8 * k)) & 0xFF; };
    std::int32_t mejor = 7;
    long menor = LONG_MAX;
    for (std::int32_t n = 1; n <= 254; ++n) {
        const std::int32_t p = sis::Cad_Indice_Color(n);
        // The distance is the sum of the squared differences of the three colour bytes. Only a
        // smaller one replaces the best so far, so of two equally near colours the lower number is
        // taken.
        long d = 0;
        for (int k = 0; k < 3; ++k) d += static_cast<long>(rgb(p, k) - rgb(color, k)) * (rgb(p, k) - rgb(color, k));
        if (d < menor) menor = d, mejor = n;
    }
    return hechos[color] = mejor;
}
}  // namespace

void c_ZCad26x64::Triangulacion_curvado(bool Solido) {
    try {
        Document& doc = Documento();
        const std::string tri = prefijo_ + "TRI", sombra = prefijo_ + "Sombreado";
        LayerCad& l = doc.Layers().Add(tri);
        l.Color = sis::Cad_Color_Indice(dt_.Pr.Tri.ColorTriangulos);
        l.LayerOn = true;
        if (Solido) doc.Layers().Add(sombra).LayerOn = true;
        if (dt_.Tr.NoTri < 0) return;
        // The faces come from A_Colores and not from the triangle list, which is only asked above
        // whether there is a model at all.
        const std::int32_t n = caras_n_;
        std::int32_t s = 1;
        progreso_inicia("Generando " + std::to_string(n) + " Triangulos en colores:", n, s);
        BlockContainer& ms = doc.ModelSpace();
        for (std::int32_t k = 1; k <= n; ++k) {
            if (progreso_para(k, s)) return;
            const Cara& c = caras_[z(k - 1)];
            const std::int32_t color = color_cercano(c.color);
            if (!Solido) {
                Punto p[4];
                for (int q = 0; q < 4; ++q) p[q] = {c.x[q], c.y[q], modo_2d_ ? 0.0 : c.z[q] * factor_z_};
                Entity& f = ms.Add3DFace(p[0], p[1], p[2], p[3]);
                f.Layer(tri);
                f.Color(color);
            } else {
                std::vector<double> xyz;
                for (int q = 0; q < 4; ++q) xyz.insert(xyz.end(), {c.x[q], c.y[q], 0.0});
                // The first corner is given again so that the outline ends where it began, as the
                // fill below needs a closed boundary.
                xyz.insert(xyz.end(), {c.x[0], c.y[0], 0.0});
                Entity& e = ms.AddPolyline(xyz);
                e.Closed(true);
                e.Layer(sombra);
                e.Color(color);
                // Outline and fill get the same layer and colour, so the bands show as plain areas
                // without edges of another colour.
                Entity& h = ms.AddHatch(0, "SOLID", true);
                h.AppendOuterLoop({&e});
                h.Layer(sombra);
                h.Color(color);
            }
        }
        progreso_termina();
    } catch (const std::exception& e) {
        progreso_termina();
        aviso("Autocad Triangulacion curvado - Error    nº " + error_texto(e), fuente_de(e));
    }
}

}  // namespace vlm::cad
