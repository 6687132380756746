/*
 * Runs one DXF export for a caller that hands over counts, arrays and layer names. The options
 * window stores the user's choices, the header call turns them into a layer table and opens the
 * writer, the drawing calls pass their data to that writer, and the closing call finishes the
 * file. Choices and writer live in a state kept per thread, so the calls of one export must stay
 * on one thread. After a refused or failed header no writer is open and the drawing calls do
 * nothing. Some members show their errors in a message box, while others let them reach the
 * caller.
 */
#include "libs/Vlm4_Dxf_e/c_DxfExp1.h"

#include <QApplication>
#include <QCursor>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "libs/Vlm4_Dxf_e/f_Dxf_e.h"
#include "libs/Vlm4_Dxf_e/lista_fuentes.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/colores.h"
#include "platform/dialogs/dialogos.h"
#include "types/cp1252.h"

namespace vlm::dxf {
namespace {

constexpr const char* kTitulo = "Vlm4_Dxf_e";

// Pairs of style name and font file in the order read; Archivo takes the first match. An empty
// list counts as not yet read.
struct Fuentes {
    Pares_Fuentes lista;
};
// Each thread reads and keeps its own list, so no locking is needed.
Fuentes& fuentes() {
    thread_local Fuentes f;
    return f;
}

void caja(const std::string& texto, int estilo, const std::string& titulo = kTitulo) {
    vlm::platform::dialogos().MsgBox(texto, estilo, titulo);
}

// The error of a trapped member: its source, " : Error nº ", the number,
// two blanks and the description.
void informa(const std::string& fuente, std::exception_ptr e) {
    std::int32_t numero = 0;
    std::string texto;
    // Rethrowing gives back the real type behind the pointer. Handlers are tried in order, so
    // VbError stands first and keeps its own number; other standard exceptions are shown as 57 and
    // the rest as 51.
    try {
        std::rethrow_exception(e);
    } catch (const VbError& v) {
        numero = v.numero();
        texto = v.what();
    } catch (const std::exception& x) {
        numero = 57;
        texto = x.what();
    } catch (...) {
        numero = 51;
        texto = "Error interno";
    }
    caja(fuente + " : Error nº " + std::to_string(numero) + "  " + texto, vlm::platform::msg::Critical);
}

// The hourglass from the header to the end of the file: the library's own,
// set once and taken back once, whatever pointer the program shows besides.
bool& reloj_puesto() {
    thread_local bool puesto = false;
    return puesto;
}
void reloj(bool espera) {
    // Without a QApplication, as in a console run, there is no cursor to change and the flag stays
    // as it was.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // Qt keeps override cursors on a stack. A second set would need a second restore, and a
    // restore too many would remove a cursor that the program had set itself, so a repeated
    // request is ignored.
    if (espera == reloj_puesto()) return;
    reloj_puesto() = espera;
    if (espera) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

// Lee: the records of the font list appended to the list.
void Lee() {
    auto& f = fuentes();
    try {
        // Opened in binary so that the bytes reach the conversion from code page 1252 unchanged.
        const std::filesystem::path ruta = std::filesystem::path(Carpeta_Programa()) / "fuentesok.txt";
        std::ifstream in(ruta, std::ios::binary);
        if (!in) throw VbError(53, "No se ha encontrado el archivo");
        std::stringstream ss;
        ss << in.rdbuf();
        Lee_Pares_Fuentes(cp1252_a_utf8(ss.str()), f.lista);
    } catch (const VbError& e) {
        // A missing list ends here in a message and not in a failed export: the list stays empty
        // and Archivo answers with an empty file name.
        caja("Lee - Error nº  " + std::to_string(e.numero()) + ": " + e.what(), vlm::platform::msg::Critical, "Lee");
    }
}

}  // namespace

// The state is built at a thread's first call and overwritten in place by Estado_Reinicia, so a
// reference to it stays valid across resets; the writer it owns does not.
Estado_Dxf_e& Estado() {
    thread_local Estado_Dxf_e e;
    return e;
}

// Assigning a fresh state destroys the writer the old one owned, so no pointer or reference to
// that writer may be used afterwards.
void Estado_Reinicia() {
    Estado() = Estado_Dxf_e();
    reloj(false);
}

// A linear search with exact comparison. A pair whose file part is ARIAL gives "ARIAL.TTF"; a
// style without a pair gives an empty string, which the style table then shows as its font.
std::string Archivo(const std::string& estilo) {
    auto& f = fuentes();
    // Since empty means not read, a lookup after a failed read tries the file again.
    if (f.lista.empty()) Lee();
    for (const auto& [nombre, fichero] : f.lista)
        if (nombre == estilo) return fichero + ".TTF";
    return {};
}

// The next call of Archivo on this thread reads the list from disk again.
void Fuentes_Reinicia() { fuentes() = Fuentes(); }

}  // namespace vlm::dxf

using vlm::dxf::Estado;

// The condition that the drawing calls test first. The pointer is checked before it is followed.
// Sin_Nombre is not set back to false, so an object refused for want of a name writes nothing more
// and a later export needs a new object.
bool c_DxfExp1::escribe() const { return !Sin_Nombre && Estado().NuFichero && Estado().NuFichero->abierto(); }

// The flags and values go in as the window's starting point and come back as the user's choices.
// When all five counts are 0 the references are left untouched, Acaptar included, so the caller
// must set it beforehand.
void c_DxfExp1::A_Show_Seleccion_datos3(std::int32_t nPtos, std::int32_t nPoli, std::int32_t nTria,
                                        std::int32_t nCurv, std::int32_t nRotu, bool& Ptos, bool& Poli, bool& Tria,
                                        bool& Curv, bool& Text, bool& Rotu, double& AlturaR, bool& PorCapa,
                                        bool& Acaptar, std::int16_t& Decimls, bool& TresD, std::int32_t nBlq,
                                        bool& Bloq, bool& Pnte) {
    try {
        if (nPtos == 0 && nPoli == 0 && nTria == 0 && nCurv == 0 && nRotu == 0) {
            vlm::dxf::caja("No hay puntos", vlm::platform::msg::OK, "Crear Dxf:");
            return;
        }
        f_Dxf_e w(QApplication::activeWindow());
        // The window starts at the command's choice of 2D or 3D.
        w.o.en_3D = TresD;
        // The caller's texts choice goes where the window names Text.
        w.Datos(nPtos, nPoli, nTria, nCurv, nRotu, nBlq, Ptos, Poli, Tria, Curv, Rotu, AlturaR, Pnte);
        w.setWindowTitle(QStringLiteral("Crear DXF:"));
        w.exec();
        const auto& o = w.o;
        TresD = o.en_3D;
        auto& e = Estado();
        // Without the mark the prefix keeps its earlier value, which is empty after a reset.
        if (o.chkPref.marcada) e.PrefijoCapa = o.txtPref;
        Acaptar = o.A_Acepatar;
        Ptos = o.A_Ptos, Poli = o.A_Poli, Tria = o.A_Tria, Curv = o.A_Curv, Text = o.A_Text, Rotu = o.A_Rotu;
        Bloq = o.A_Bloq, Pnte = o.A_Pte, AlturaR = o.A_AlturaR, PorCapa = o.A_PorCAPA, Decimls = o.A_Decimls;
        // D_Cabezera3 reads these flags to decide which fixed layers to list. Bloq is not among
        // them: the header call receives the number of blocks instead.
        e.Ptos = Ptos, e.Poli = Poli, e.Tria = Tria, e.Curv = Curv, e.Text = Text, e.Rotu = Rotu, e.Pnte = Pnte;
        e.elegido = true;
        // A window not accepted starts no export: nothing of it stays.
        if (!Acaptar) vlm::dxf::Estado_Reinicia();
    } catch (...) {
        vlm::dxf::informa("A_Show_Seleccion_datos3", std::current_exception());
    }
}

// Fills in defaults through the references, gathers the layers and styles into one Cabecera_Dxf,
// opens the writer and has it write the header. The defaults stay in the caller's variables.
void c_DxfExp1::D_Cabezera3(std::string& NombreDxf, double& AlturaRot, double& EscalaTipoLin,
                            vlm::dxf::T_Unidades& TipoUnidades, double minX, double maxX, double minY, double maxY,
                            std::int32_t NuCapas, VArray<std::string>& CapasNomb, const VArray<std::int32_t>& CapaCol,
                            const VArray<std::int16_t>& CapaEst, const VArray<VBool>& CapaAct, std::int32_t ColorCv,
                            std::int32_t ColorCvd, std::int32_t ColorTri, double minZ, double maxZ,
                            double& DeformaY1, double& DeformaZ1, std::int32_t Bloques, std::int32_t nEstilos,
                            const VArray<std::string>& Estilos) {
    // The writer multiplies Y and Z by these factors, so a 0 would flatten the drawing; it is
    // taken as no distortion.
    if (DeformaY1 == 0) DeformaY1 = 1;
    if (DeformaZ1 == 0) DeformaZ1 = 1;
    auto& e = Estado();
    if (NombreDxf.empty()) {
        vlm::dxf::caja("ERROR: No has especificado nigun nombre", vlm::platform::msg::Critical);
        Sin_Nombre = true;
        vlm::dxf::Estado_Reinicia();
        return;
    }
    // The hourglass stays on after a good return and goes off in D_TerminaDXF.
    vlm::dxf::reloj(true);
    try {
        // A third of AlturaRot becomes the point size $PDSIZE, about 0.083 for the default 0.25;
        // EscalaTipoLin becomes $LTSCALE.
        if (AlturaRot == 0) AlturaRot = 0.25;
        if (EscalaTipoLin == 0) EscalaTipoLin = 2.0;
        TipoUnidades = vlm::dxf::T_Unidades::Centesimal;
        vlm::dxf::Cabecera_Dxf c;
        c.AlturaRot = AlturaRot, c.EscalaTipoLin = EscalaTipoLin;
        c.minX = minX, c.maxX = maxX, c.minY = minY, c.maxY = maxY, c.minZ = minZ, c.maxZ = maxZ;
        const std::string& p = e.PrefijoCapa;
        // Adds a continuous, active layer under the user's prefix. The colour goes to the file as
        // it is, unlike the caller's layer colours below, which are converted first.
        auto fija = [&](const std::string& n, std::int32_t col) { c.capas.push_back({p + n, col, "CONTINUOUS", true}); };
        // Escritor_Dxf::Punto puts its labels on layers of exactly these names, so a name changed
        // here must be changed there too.
        if (e.Text) fija("Numero", 7), fija("N", 2), fija("Z", 1), fija("Cod", 3);
        if (e.Curv) fija("Cv", ColorCv), fija("Cvd", ColorCvd);
        if (e.Tria) fija("TRI", ColorTri);
        if (e.Pnte) fija("FLECHAS_PTE", ColorTri);
        // Without the window (a profile's export) the caller's layers are
        // all the file has.
        if (Bloques > 0 || e.Ptos || e.Poli || e.Rotu || !e.elegido) {
            if (NuCapas == 0) {
                fija("0", 255);
            } else {
                // The layer arrays are read from 1 to NuCapas; slot 0 is not used.
                for (std::int32_t i = 1; i <= NuCapas; ++i) {
                    const auto k = static_cast<std::size_t>(i);
                    // A reference, so the repaired name goes back to the caller, whose later
                    // drawing calls then name the layer as the table does: "eje via" becomes
                    // "eje_via". The prefix is not written back, because the writer's capa() adds
                    // it to entities itself.
                    std::string& n = CapasNomb[k];
                    if (n.empty()) n = "0";
                    for (char& ch : n)
                        if (ch == ' ') ch = '_';
                    c.capas.push_back({p + n, vlm::sis::NumCad_de_Color(CapaCol[k]), vlm::dxf::Tipolin(CapaEst[k]),
                                       es_cierto(CapaAct[k])});
                }
            }
        }
        // Styles and fonts are filled side by side, so that entry i of one belongs to entry i of
        // the other, even when no font was found.
        for (std::int32_t i = 1; i <= nEstilos; ++i) {
            const std::string& s = Estilos[static_cast<std::size_t>(i)];
            c.estilos.push_back(s);
            c.fuentes.push_back(vlm::dxf::Archivo(vlm::Trim(s)));
        }
        // Failure to open the file has its own message, so it is caught here and not by the outer
        // handler, which would show it as an error of the member.
        try {
            e.NuFichero = std::make_unique<vlm::dxf::Escritor_Dxf>(NombreDxf);
        } catch (const vlm::ErrorFichero&) {
            // Taken off before the message, so the user does not answer a box under an hourglass.
            vlm::dxf::reloj(false);
            vlm::dxf::caja("El archivo " + NombreDxf + "\nes de solo lectura o ya está abierto",
                           vlm::platform::msg::Critical, "Grabar DXF:");
            NombreDxf.clear();
            vlm::dxf::Estado_Reinicia();
            return;
        }
        // The prefix has to be in place before Cabecera, which writes it into the current layer
        // $CLAYER.
        e.NuFichero->PrefijoCapa = e.PrefijoCapa;
        e.NuFichero->DeformaYDxf = DeformaY1;
        e.NuFichero->DeformaZDxf = DeformaZ1;
        e.NuFichero->Cabecera(c);
    } catch (...) {
        vlm::dxf::reloj(false);
        vlm::dxf::informa("D_Cabezera3", std::current_exception());
        NombreDxf.clear();
        vlm::dxf::Estado_Reinicia();
    }
}

// Needed in an export without blocks as well: the header leaves the BLOCKS section open, and this
// call closes it and opens ENTITIES.
void c_DxfExp1::D_Entities() {
    if (escribe()) Estado().NuFichero->Entidades();
}
// What is drawn from here to D_bloqueFin belongs to the block. A larger Escala makes the writer
// keep more decimals: 100 gives 5 instead of 3.
void c_DxfExp1::D_bloqueIni(const std::string& Nombre, const std::string& Capa, double x, double y, double Escala) {
    if (escribe()) Estado().NuFichero->Bloques_Inicio(Nombre, Capa, x, y, Escala);
}
void c_DxfExp1::D_bloqueFin(const std::string& Capa) {
    if (escribe()) Estado().NuFichero->Bloques_Fin(Capa);
}
// Giro is in degrees, while the text calls take an angle of 400 to the full circle. The empty list
// means an insert without attributes.
void c_DxfExp1::D_Insera_Bloque(const std::string& Nombre, const std::string& Capa, double x, double y, double Giro,
                                double Escala, double z) {
    if (escribe()) Estado().NuFichero->Insera_Bloque(Nombre, Capa, x, y, Giro, Escala, {}, z);
}

// A refused header has already cleared the state, so there is nothing to finish. Otherwise the
// state is cleared whether Termina succeeds or fails; a failure is shown to the user and not
// passed on.
void c_DxfExp1::D_TerminaDXF() {
    if (Sin_Nombre) return;
    try {
        if (Estado().NuFichero) Estado().NuFichero->Termina();
    } catch (...) {
        vlm::dxf::reloj(false);
        vlm::dxf::informa("D_TerminaDXF", std::current_exception());
    }
    vlm::dxf::reloj(false);
    // The export is over: the next one starts from nothing.
    vlm::dxf::Estado_Reinicia();
}

void c_DxfExp1::D_Textos1(const std::string& Texto, double X1, double Y1, double Angulo_Cent,
                          const std::string& CapaDxf, std::int32_t ColorTexto, double AlturaTexto,
                          const std::string& Estilo) {
    // The text writer never stops an export.
    try {
        if (escribe()) Estado().NuFichero->Textos(Texto, X1, Y1, Angulo_Cent, CapaDxf, ColorTexto, AlturaTexto, Estilo);
    } catch (...) {
    }
}

// Writes the same record as D_Textos1; the difference is that an error is shown in a message here.
void c_DxfExp1::D_Rotulos1(const std::string& Texto, double X1, double Y1, double Angulo_Cent,
                           const std::string& CapaDxf, std::int32_t ColorTexto, double AlturaTexto,
                           const std::string& Estilo) {
    try {
        if (escribe()) Estado().NuFichero->Textos(Texto, X1, Y1, Angulo_Cent, CapaDxf, ColorTexto, AlturaTexto, Estilo);
    } catch (...) {
        vlm::dxf::informa(" D_Rotulos Vlm4_Dxf_e", std::current_exception());
    }
}

void c_DxfExp1::D_Pol2Vertices(double X1, double Y1, double Z1, double X2, double Y2, double Z2,
                               const std::string& CapaDxf, std::int32_t ColorPol, bool En3D) {
    if (escribe()) Estado().NuFichero->Pol2Vertices(X1, Y1, Z1, X2, Y2, Z2, CapaDxf, ColorPol, En3D);
}

// The bounds are checked before the first record goes out, so a short array cannot leave half a
// polyline in the file. Z must be long enough in 2D as well.
void c_DxfExp1::D_Polilinea(const VArray<double>& x, const VArray<double>& y, const VArray<double>& Z,
                            const std::string& CapaDxf, std::int32_t /*ColorPol: by layer*/, bool Cerrada, bool En3D,
                            double /*Grosor*/, std::int16_t Tipolin) {
    if (!escribe() || x.UBound() < 1) return;
    const std::int32_t n = x.UBound();
    if (y.UBound() < n || Z.UBound() < n) throw vlm::VbError(9, "Subíndice fuera del intervalo");
    // Colour 256 means by layer. The number is turned to text because Tipolinea_Nombre reads text:
    // 3 gives CENTRO, and a negative number gives an empty name and so no line type group.
    Estado().NuFichero->Polilinea(x, y, Z, n, CapaDxf, 256, Cerrada, En3D,
                                  vlm::dxf::Tipolinea_Nombre(std::to_string(Tipolin)));
}

// Ini and Fin reach groups 50 and 51 unchanged, which DXF reads as degrees counterclockwise. The
// unnamed parameters are accepted and have no effect.
void c_DxfExp1::D_Arco(double xc, double yc, double Zc, double Radio, double Ini, double Fin,
                       const std::string& CapaDxf, std::int32_t, bool, bool En3D, double, std::int16_t) {
    if (escribe()) Estado().NuFichero->Arco(xc, yc, Zc, Radio, Ini, Fin, CapaDxf, En3D);
}

void c_DxfExp1::D_Circulo(double xc, double yc, double Zc, double Radio, const std::string& CapaDxf, std::int32_t,
                          bool, bool En3D, double, std::int16_t) {
    if (escribe()) Estado().NuFichero->Circulo(xc, yc, Zc, Radio, CapaDxf, En3D);
}

void c_DxfExp1::D_Puntos3(const VArray<std::string>& NombrePuntos, const VArray<double>& X1,
                          const VArray<double>& Y1, const VArray<double>& Z1, const VArray<std::string>& Observacion,
                          const VArray<std::string>& CapaDxf, std::int32_t ColorDxf, std::int32_t /*ColorTexto*/,
                          double AlturaTexto, std::int16_t /*Tipotextos*/, std::int16_t& Decimales, bool Textos,
                          bool TresD) {
    if (!escribe()) return;
    try {
        if (X1.UBound() < 1) return;
        // The correction is made in the caller's own variable.
        if (Decimales < 0 || Decimales > 5) Decimales = 3;
        auto& f = *Estado().NuFichero;
        vlm::dxf::Escritor_Dxf::Punto_Dxf p;
        // The layer list sets the number of points; the other arrays may be longer.
        const std::int32_t n = CapaDxf.UBound();
        for (std::int32_t i = 1; i <= n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Checked point by point, so the points ahead of the first gap are already written
            // when the error is shown.
            if (i > X1.UBound() || i > Y1.UBound() || i > Z1.UBound() || i > Observacion.UBound() ||
                i > NombrePuntos.UBound())
                throw vlm::VbError(9, "Subíndice fuera del intervalo");
            // The position in the arrays, which the writer prints as the "Numero" label.
            p.indice = i;
            p.nombre = NombrePuntos[k], p.codigo = Observacion[k], p.capa = CapaDxf[k];
            p.x = X1[k], p.y = Y1[k], p.z = Z1[k];
            f.Punto(p, ColorDxf, AlturaTexto, Decimales, Textos, TresD);
        }
    } catch (...) {
        vlm::dxf::informa("Vlm4_Dxf_e", std::current_exception());
    }
}

namespace {
// Throws error 9 if an array ends before n; longer ones pass. The list holds pointers, so no array
// is copied.
void exige(std::int32_t n, std::initializer_list<const VArray<double>*> a) {
    for (const auto* v : a)
        if (v->UBound() < n) throw vlm::VbError(9, "Subíndice fuera del intervalo");
}
}  // namespace

void c_DxfExp1::D_Cara3D(const VArray<double>& X1, const VArray<double>& Y1, const VArray<double>& Z1,
                         const VArray<double>& X2, const VArray<double>& Y2, const VArray<double>& Z2,
                         const VArray<double>& X3, const VArray<double>& Y3, const VArray<double>& Z3,
                         const std::string& CapaDxf, std::int32_t /*ColorDxf: by layer*/) {
    if (!escribe() || X1.UBound() < 1) return;
    const std::int32_t n = X1.UBound();
    exige(n, {&Y1, &Z1, &X2, &Y2, &Z2, &X3, &Y3, &Z3});
    auto& f = *Estado().NuFichero;
    // Slot 0 counts here, unlike in the polylines: a bound of 2 writes three faces.
    for (std::int32_t i = 0; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A 3DFACE record has four corners, so the triangle fills the last with its first.
        const double c[12] = {X1[k], Y1[k], Z1[k], X2[k], Y2[k], Z2[k], X3[k], Y3[k], Z3[k], X1[k], Y1[k], Z1[k]};
        f.Cara(CapaDxf, c);
    }
}

// Lengths, that of the layer list included, are checked before the first face, so a short array
// writes none.
void c_DxfExp1::D_Cara4D(const VArray<double>& X1, const VArray<double>& Y1, const VArray<double>& Z1,
                         const VArray<double>& X2, const VArray<double>& Y2, const VArray<double>& Z2,
                         const VArray<double>& X3, const VArray<double>& Y3, const VArray<double>& Z3,
                         const VArray<double>& X4, const VArray<double>& Y4, const VArray<double>& Z4,
                         const VArray<std::string>& CapaDxf) {
    if (!escribe() || X1.UBound() < 1) return;
    const std::int32_t n = X1.UBound();
    exige(n, {&Y1, &Z1, &X2, &Y2, &Z2, &X3, &Y3, &Z3, &X4, &Y4, &Z4});
    if (CapaDxf.UBound() < n) throw vlm::VbError(9, "Subíndice fuera del intervalo");
    auto& f = *Estado().NuFichero;
    for (std::int32_t i = 0; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double c[12] = {X1[k], Y1[k], Z1[k], X2[k], Y2[k], Z2[k], X3[k], Y3[k], Z3[k], X4[k], Y4[k], Z4[k]};
        f.Cara(CapaDxf[k], c);
    }
}
