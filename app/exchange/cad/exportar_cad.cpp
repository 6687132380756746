#include "app/exchange/cad/exportar_cad.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <array>
#include <exception>
#include <filesystem>
#include <optional>

#include "app/core/entities/nombres.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model/registros.h"
#include "app/core/servicios/cad.h"
#include "app/core/servicios/terreno.h"
#include "app/core/servicios/vista.h"
#include "app/exchange/cad/f_acad.h"
#include "app/exchange/cad/versiones_cad.h"
#include "app/exchange/comun/fichero.h"
#include "app/profiles/servicio_perfil.h"
#include "app/render/captura_dxf.h"
#include "app/render/salida.h"
#include "common/carpetas.h"
#include "app/roads/alineacion/eje_exporta.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/numero_escrito.h"
#include "common/texto.h"
#include "libs/Vlm4_ZWCAD26x64/ayudas_cad.h"
#include "libs/Vlm4_ZWCAD26x64/c_ZCad26x64.h"
#include "libs/Vlm4_ZWCAD26x64/documento_dxf.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::cad_enlace {

namespace {

namespace msg = vlm::platform::msg;

// The bridge's window hooks over the options window while it is open.
void engancha(vlm::cad::c_ZCad26x64& cad, f_Acad*& ventana) {
    auto& v = cad.Ventana;
    // A failure is boxed and kept in the error log, as every step of the bridge reports one.
    v.Aviso = [](const std::string& texto, const std::string& titulo, bool error) {
        if (error) vlm::cad::Cad_Error_Anota(texto, "16", titulo, false);
        else vlm::platform::dialogos().MsgBox(texto, msg::Information, titulo);
    };
    v.Muestra = [&cad, &ventana](vlm::cad::Opciones_Acad& o, const std::string& titulo,
                                  const vlm::cad::Ventana_Acad::Genera& genera) {
        f_Acad w(QApplication::activeWindow());
        ventana = &w;
        w.setWindowTitle(QString::fromStdString(titulo));
        const auto& d = cad.Dibujo_Trabajo();
        Cuentas_Acad n;
        n.puntos = d.Pt.nPtos, n.polilineas = d.Cn.NoPoli, n.curvas = d.Cv.NoCurvas, n.textos = d.TeX.NoTex;
        n.triangulos = MDT_Existe(d.Tr) ? d.Tr.NoTri + 1 : 0;
        n.bloques = cad.Num_Bloques(), n.caras = cad.Caras_Color();
        w.Datos1(o, n);
        w.Genera = genera;
        w.exec();
        ventana = nullptr;
    };
    // The labels of grids and scale bars are measured as the drawing area draws them.
    v.Texto_Ancho = [](const std::string& t, double alto, const std::string& fuente) { return Texto_Ancho(t, alto, fuente); };
    v.Progreso_Inicia = [&ventana](const std::string& texto, double maximo) {
        if (!ventana) return;
        ventana->labMandando->setText(QString::fromStdString(texto));
        ventana->proBarra->setRange(0, static_cast<int>(maximo));
        ventana->proBarra->setValue(0);
        ventana->proBarra->setVisible(true);
        ventana->repaint();
    };
    v.Progreso_Paso = [&ventana](double valor) {
        if (!ventana) return false;
        if (ventana->proBarra->maximum() >= valor) ventana->proBarra->setValue(static_cast<int>(valor));
        QApplication::processEvents();
        return ventana->Parar_Exportacion;
    };
    v.Progreso_Termina = [&ventana] {
        if (ventana) ventana->proBarra->setVisible(false);
    };
}

// The insertion point typed as "X, Y"; none when cancelled or unreadable.
std::optional<vlm::cad::Punto> pide_punto(const std::string& prompt, const vlm::cad::Punto& defecto) {
    const std::string t = vlm::platform::dialogos().InputBox(
        prompt + "\n(X, Y)", "Perfil en Autocad", S_FM0(defecto[0], 3) + ", " + S_FM0(defecto[1], 3));
    const auto coma = t.find_first_of(",;");
    if (t.empty() || coma == std::string::npos) return std::nullopt;
    // Each coordinate read whole: "12abc, 5" is no point at X 12.
    const auto x = vlm::Numero_Escrito(t.substr(0, coma)), y = vlm::Numero_Escrito(t.substr(coma + 1));
    if (!x || !y) return std::nullopt;
    return vlm::cad::Punto{*x, *y, 0};
}

// The coloured bands as the drawing area fills them, for the rendered and
// shaded terrain; drawn once in colour for that when the drawing shows none,
// its own display left as it was.
void manda_caras_color(vlm::cad::c_ZCad26x64& cad) {
    auto& sv = servicio_vista();
    if (!sv.Caras_Color_Captura) return;
    auto& t = Dibujo_Actual.Tri;
    const auto contorno = t.Contorno;
    if (t.Contorno == 0) t.Contorno = 2;
    const std::vector<Cara_Color> caras = sv.Caras_Color_Captura();
    t.Contorno = contorno;
    if (contorno == 0)
        if (auto& f = sv.Dibuja_Entidades) f();
    const auto n = static_cast<std::int32_t>(caras.size());
    if (n == 0) return;
    VArray<std::int32_t> c;
    c.ReDim(n);
    std::array<VArray<double>, 12> v;
    for (auto& a : v) a.ReDim(n);
    for (std::int32_t k = 1; k <= n; ++k) {
        const Cara_Color& f = caras[static_cast<std::size_t>(k - 1)];
        c[static_cast<std::size_t>(k)] = f.Color;
        for (int q = 0; q < 4; ++q) {
            v[static_cast<std::size_t>(3 * q)][static_cast<std::size_t>(k)] = f.X[q];
            v[static_cast<std::size_t>(3 * q + 1)][static_cast<std::size_t>(k)] = f.Y[q];
            v[static_cast<std::size_t>(3 * q + 2)][static_cast<std::size_t>(k)] = f.Z[q];
        }
    }
    cad.A_Colores(n, c, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
}

// The CAD's drawing saved where the user says and opened in the DXF program.
void guarda_y_abre(vlm::cad::c_ZCad26x64& cad, const std::string& titulo, const std::string& nombre) {
    Fichero_Intercambio f;
    f.clase = "DXF CAD";
    f.titulo = "Guardar el dibujo para " + f_Acad::Programa_Dxf();
    f.filtro = "Dibujo DXF (*.dxf)|*.dxf";
    f.defecto = nombre + ".dxf";
    f.grabar = true;
    std::string ruta = Elige_Fichero_Intercambio(f);
    if (ruta.empty()) return;
    if (std::filesystem::path(ruta).extension().empty()) ruta += ".dxf";
    try {
        vlm::cad::Guarda_Documento_Dxf(cad.Documento(), ruta);
    } catch (const std::exception& e) {
        vlm::platform::dialogos().MsgBox(e.what(), msg::Critical, titulo);
        return;
    }
    if (f_Acad::Abrir_Al_Terminar()) Abre_En_Programa_Dxf(ruta, f_Acad::Programa_Dxf(), titulo);
}

// Every export is its own DXF file: the session ends with it.
struct Cierra_Sesion {
    ~Cierra_Sesion() { vlm::cad::c_ZCad26x64::Cierra_Sesion(); }
};

// The bridge for release v with its session started: hooked over the options
// window when `ventana` is given, and made ready by `prepara` just before the
// CAD starts. None when the release has no bridge; `sigue` says whether the
// CAD started.
std::unique_ptr<vlm::cad::c_ZCad26x64> abre_puente(const std::string& v, bool& sigue, f_Acad** ventana = nullptr,
                                                   const std::function<void(vlm::cad::c_ZCad26x64&)>& prepara = {}) {
    sigue = false;
    bool sin_puente = false;
    auto puente = Cad_Nuevo_Puente(v, sin_puente);
    if (sin_puente) return nullptr;
    if (ventana) engancha(*puente, *ventana);
    if (prepara) prepara(*puente);
    puente->IniciaAutocad(sigue, v);
    return puente;
}

// Fields as a print list lays them: each from the next column of 14, at
// least one blank after the one before; whole numbers with their sign's
// place and a blank after.
struct Linea_Zonas {
    std::string t;
    Linea_Zonas& operator<<(const std::string& campo) {
        if (!t.empty()) t.append(14 - t.size() % 14, ' ');
        t += campo;
        return *this;
    }
    Linea_Zonas& operator<<(std::int32_t n) { return *this << ((n < 0 ? "" : " ") + std::to_string(n) + " "); }
};

std::function<std::string()> version_elegida;
std::string version() { return version_elegida ? version_elegida() : std::string(); }

}  // namespace

std::string FlechasyLineas() {
    std::string ruta;
    vlm::Atrapa("FlechasyLineas - Error nº ", [&] {
        const auto& d = Dibujo_Actual;
        const std::int32_t n = std::min(d.TeX.NoTex, d.TeX.TeX.UBound());
        vlm::render::Dxf_Captura_Prepara(8 * std::max(n, 0), 8 * std::max(n, 0));
        if (auto& pinta = servicio_vista().Dibuja_1_texto)
            for (std::int32_t i = 1; i <= n; ++i) pinta(i, 1, 0);
        vlm::render::Dxf_Captura_Termina();
        const auto& L = Dxf_Lineas;
        const auto& S = Dxf_Solidos;
        const auto c = [](double v) { return S_FM0(v, 3); };
        std::string texto = (Linea_Zonas{} << L.N << S.N).t + "\r\n";
        for (std::int32_t i = 1; i <= L.N; ++i) {
            const auto k = static_cast<std::size_t>(i);
            texto += (Linea_Zonas{} << L.Col[k] << c(L.X1[k]) << c(L.Y1[k]) << c(L.X2[k]) << c(L.Y2[k])).t + "\r\n";
        }
        for (std::int32_t i = 1; i <= S.N; ++i) {
            const auto k = static_cast<std::size_t>(i);
            texto += (Linea_Zonas{} << S.Col[k] << c(S.X1[k]) << c(S.Y1[k]) << c(S.X2[k]) << c(S.Y2[k]) << c(S.X3[k])
                                    << c(S.Y3[k]))
                         .t +
                     "\r\n";
        }
        const std::string destino = (std::filesystem::path(Carpeta_Datos_Usuario()) / "Flechas.txt").string();
        Guarda_Atomico(destino, {texto});
        ruta = destino;
    }, vlm::informe_errores);
    return ruta;
}

std::string Aviso_Version(const std::string& v) {
    return Aviso_Necesita_Windows(v) + " Los dibujos se envían en DXF al programa DXF del escritorio (" +
           f_Acad::Programa_Dxf() + ").";
}

std::unique_ptr<vlm::cad::c_ZCad26x64> Cad_Nuevo_Puente(const std::string& version, bool& sin_puente) {
    sin_puente = false;
    const auto* f = Version_Cad_Busca(version);
    // A Windows release with a build still reaches the one bridge there is, so
    // a release stored by another system keeps sending its drawings.
    if (version == Cad_Version_Dxf || (f && *f->build)) return std::make_unique<vlm::cad::c_ZCad26x64>();
    sin_puente = true;
    return nullptr;
}

std::string Programa_Dxf_Falta(const std::string& programa) {
    return "No se encuentra el programa DXF \"" + programa +
           "\" en este equipo. Instala LibreCAD (paquete \"librecad\": sudo apt install librecad) o escribe en la "
           "ventana de opciones otro programa que abra dibujos DXF.";
}

bool Abre_En_Programa_Dxf(const std::string& ruta, const std::string& programa, const std::string& titulo) {
    const QString exe = QStandardPaths::findExecutable(QString::fromStdString(programa));
    if (programa.empty() || exe.isEmpty()) {
        vlm::platform::dialogos().MsgBox(Programa_Dxf_Falta(programa) + " El dibujo está guardado en " + ruta + ".",
                                         msg::Exclamation, titulo);
        return false;
    }
    // An argument list: the path reaches the program as it is, never a shell.
    if (!QProcess::startDetached(exe, {QString::fromStdString(ruta)})) {
        vlm::platform::dialogos().MsgBox("No se puede ejecutar " + programa + ". El dibujo está guardado en " + ruta + ".",
                                         msg::Exclamation, titulo);
        return false;
    }
    return true;
}

void Exportar_Cad() {
    const std::string v = version();
    const std::string titulo = "Generar en " + v + ":";
    int paso = 0;
    try {
        auto& d = Dibujo_Actual;
        if (d.TeX.NoTex <= 0 && Hay_Puntos(titulo) == 0) return;
        paso = 1;
        Comprueba_Nombres_capas();
        paso = 3;
        f_Acad* ventana = nullptr;
        bool sigue = false;
        const auto puente = abre_puente(v, sigue, &ventana, [&](vlm::cad::c_ZCad26x64&) { paso = 4; });
        if (!puente || !sigue) return;
        auto& cad = *puente;
        Cierra_Sesion cierra;
        if (d.TeX.NoTex > 0) FlechasyLineas();
        paso = 6;
        // The contours of the terrain model go with it, made as the drawing
        // made them; an export left without generating puts back the ones
        // the drawing had.
        std::optional<udt_Curvas> curvas_antes;
        if (MDT_Existe()) {
            curvas_antes = d.Cv;
            Curvado_Callado(es_cierto(d.Cv.Param.Hecho));
        }
        paso = 8;
        // The axes go out as the entities they are drawn with; the drawing
        // keeps only its own after the export.
        vlm::roads::Ejes_Para_Exportar ejes;
        paso = 9;
        Haz_Dibujo_Actual();
        paso = 10;
        VArray<std::int32_t> capas_tri;
        capas_tri.ReDim(std::max(d.Tr.NoTri, 0));
        cad.A_Color_Tri(capas_tri);
        paso = 11;
        cad.Mete(Dibujos, {});
        paso = 12;
        if (MDT_Existe()) manda_caras_color(cad);
        cad.Ventana.Muestra = [m = cad.Ventana.Muestra](vlm::cad::Opciones_Acad& o, const std::string& t,
                                                         const vlm::cad::Ventana_Acad::Genera& g) {
            o = f_Acad::Opciones_Guardadas();
            m(o, t, g);
        };
        paso = 14;
        cad.A_Show_Seleccion_datos1();
        paso = 15;
        cad.A_Zoom_extension();
        if (cad.Peticiones_Hechas.empty()) {
            if (curvas_antes && !(d.Cv == *curvas_antes)) {
                d.Cv = std::move(*curvas_antes);
                Haz_Dibujo_Actual();
            }
            return;
        }
        paso = 16;
        guarda_y_abre(cad, titulo, Nombre_Dibujo_Actual());
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores,
                                    "Exportar_Cad en " + std::to_string(paso) + " " + v + " - Error nº ",
                                    std::current_exception());
    }
}

void Exportar_Perfil() {
    const std::string v = version();
    try {
        const auto& e = perfiles::Perfil_Rapido_Estado();
        const std::int32_t n = std::min({e.Perfil_nPtos, e.Perfil_Dis.UBound(), e.Perfil_Cota.UBound()});
        if (e.Perfil_Texto.empty() || n < 1) {
            vlm::platform::dialogos().MsgBox("No hay perfil", msg::Critical, "Perfil en Autocad");
            return;
        }
        const std::string titulo = "Generar en Autocad " + v + ":";
        if (Hay_Puntos(titulo) == 0) return;
        Comprueba_Nombres_capas();
        f_Acad* ventana = nullptr;
        bool sigue = false;
        const auto puente =
            abre_puente(v, sigue, &ventana, [](vlm::cad::c_ZCad26x64& c) { c.Ventana.GetPoint = pide_punto; });
        if (!puente) return;
        auto& cad = *puente;
        if (!sigue) {
            vlm::platform::dialogos().MsgBox("No se puede abrir Autocad " + v + " o no está instalado ", msg::Critical,
                                             "Exportar Autocad Perfil:");
            return;
        }
        Cierra_Sesion cierra;
        if (!cad.Dibuja_perfil(n, e.Perfil_Dis, e.Perfil_Cota)) return;
        guarda_y_abre(cad, titulo, "Perfil");
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Generar en Autocad " + v + " Perfil - Error nº ",
                                    std::current_exception());
    }
}

void Exportar_Polilinea(std::int32_t n) {
    const std::string v = version();
    try {
        f_Acad* ventana = nullptr;
        bool sigue = false;
        const auto puente = abre_puente(v, sigue, &ventana);
        if (!puente) return;
        auto& cad = *puente;
        if (!sigue) {
            vlm::platform::dialogos().MsgBox("No se puede abrir " + v + " o no está instalado ", msg::Critical,
                                             "Cad Exportar Pol:");
            return;
        }
        Cierra_Sesion cierra;
        cad.Mete_dibujo(Mete());
        if (!cad.Pega_Polilinea(n)) return;
        guarda_y_abre(cad, "Generar en " + v + ":", "Polilínea " + std::to_string(n));
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Cad_Exportar_Pol " + v + " - Error nº ",
                                    std::current_exception());
    }
}

void Instala_Enlace_Cad(std::function<std::string()> version) {
    version_elegida = std::move(version);
    auto& s = servicio_cad();
    // Reached when the DXF program the drawings open in is on this system.
    s.Pega_Polilinea = Exportar_Polilinea;
    s.Disponible = [] { return !QStandardPaths::findExecutable(QString::fromStdString(f_Acad::Programa_Dxf())).isEmpty(); };
    // The release's test connects the one bridge there is and says what it reached.
    s.Cad_Ponn = [](const std::string& v) {
        bool sigue = false;
        const auto cad = abre_puente(v, sigue);
        if (!cad) return false;
        const std::string nombre = cad->Nombre_Cad(), version = cad->Version_Aplicacion();
        vlm::cad::c_ZCad26x64::Cierra_Sesion();
        if (!sigue) return false;
        const std::string antes = Necesita_Windows(v) ? Aviso_Version(v) + "\r\n\r\n" : std::string();
        vlm::platform::dialogos().MsgBox(antes + "Ya estás conectando con " + nombre + "\r\nv" + version +
                                             "\r\n\r\nYa puedes generar dibujos en " + nombre,
                                         msg::Information, "Conectando con " + v + ":");
        return true;
    };
    // A release picked in the list: a Windows one is told plainly it needs
    // Windows; the DXF one names what to install when its program is missing.
    s.Version_Pon = [](const std::string& v) {
        const std::string titulo = "Conectar con " + v + ":";
        if (Necesita_Windows(v)) {
            vlm::platform::dialogos().MsgBox(Aviso_Version(v), msg::Information, titulo);
        } else if (v == Cad_Version_Dxf && !Cad_Disponible()) {
            vlm::platform::dialogos().MsgBox(Programa_Dxf_Falta(f_Acad::Programa_Dxf()), msg::Exclamation, titulo);
        }
    };
}

}  // namespace vlm::cad_enlace
