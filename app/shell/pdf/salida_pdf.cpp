#include "app/shell/pdf/salida_pdf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/core/model/bloques.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/servicios.h"
#include "app/render/bloques.h"
#include "app/render/escalas_vista.h"
#include "app/render/redibujo_planta.h"
#include "app/render/salida.h"
#include "app/render/vista_planta.h"
#include "app/services/cajetin.h"
#include "app/services/proceso.h"
#include "app/shell/vista/vista_zoom.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/filas_prop.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/gdi_qt.h"
#include "app/core/servicios/reinicio.h"

namespace gdi = vlm::platform;
namespace msg = vlm::platform::msg;

t_Impresion_Pdf Impresion_Pdf;

namespace {

// The page is A4 landscape at the document's resolution (dots per inch).
constexpr std::int32_t Resolucion = 600;
constexpr double Ancho_A4_mm = 297, Alto_A4_mm = 210;
constexpr double EE_Minimo_Pdf = 6.633960579e-05;
constexpr const char* Web_Programa = "www.velmora.es";

// ---- the document (hdcPDF) ------------------------------------------------

struct Documento_Abierto_ {
    std::unique_ptr<vlm::render::Salida_Pdf> salida;
    std::string ruta, provisional;
    std::int32_t paginas = 0;  // pages begun
};
std::optional<Documento_Abierto_> g_doc;
std::string g_ultimo;

// The listing pages' print position, device units down the page (0: no page
// under way).
struct Texto_Estado {
    double y = 0;
    std::int32_t pagina = 0;
} g_texto;

std::string nombre_actual() {
    const auto a = Dibujos.a;
    if (a < 1 || a > Dibujos.D.UBound()) return {};
    return Dibujos.D[static_cast<std::size_t>(a)].Nombre;
}

void area(double& w, double& h) { Area_Dibujo(w, h); }

// Today as "dddd, d mmm yyyy".
std::string fecha_larga() {
    static const char* dias[] = {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"};
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return std::string(dias[tm.tm_wday]) + ", " + vlm::Fecha_Cajetin();
}

void informa(const std::string& prefijo) {
    vlm::detail::informa_seguro(vlm::informe_errores, prefijo, std::current_exception());
}

void aviso(const std::string& texto) {
    Impresion_Pdf.Aviso = texto;
    if (auto& f = vlm::servicio_ventana().Etiqueta) f(0, texto);
}

void respira() {
    if (auto& f = vlm::servicio_proceso().Atiende_Mensajes) f();
}

// ---- logos ------------------------------------------------------------------

// The program's logo pictures: horizontal 217 x 75 and vertical 69 x 215
// pixels, one device unit per pixel on the page.
const gdi::Superficie_Imagen& logo(bool vertical) {
    static std::unique_ptr<gdi::Superficie_Imagen> h, v;
    auto& l = vertical ? v : h;
    if (!l) {
        const std::int32_t W = vertical ? 69 : 217, H = vertical ? 215 : 75;
        l = std::make_unique<gdi::Superficie_Imagen>(W, H);
        l->BackColor = Blanco_Papel;
        l->Cls();
        const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 3, 0x804000);
        const gdi::HGDIOBJ previa = l->SelectObject(pen);
        const gdi::POINTAPI marco[5] = {{2, 2}, {W - 3, 2}, {W - 3, H - 3}, {2, H - 3}, {2, 2}};
        l->Polyline(marco, 5);
        l->SelectObject(previa);
        gdi::DeleteObject(pen);
        gdi::LOGFONT lf;
        lf.lfHeight = vertical ? 44 : 46;
        lf.lfWeight = gdi::FW_BOLD;
        lf.lfEscapement = vertical ? 900 : 0;
        lf.lfFaceName = "Arial";
        const gdi::HFONT f = gdi::CreateFontIndirectA(lf);
        const gdi::HGDIOBJ fp = l->SelectObject(f);
        l->SetBkMode(gdi::TRANSPARENT);
        l->SetTextColor(0x804000);
        if (vertical) l->TextOutA(12, H - 12, "Velmora");
        else l->TextOutA(14, 12, "Velmora");
        l->SelectObject(fp);
        gdi::DeleteObject(f);
    }
    return *l;
}

void copia_logo(bool vertical, std::int32_t x, std::int32_t y) {
    if (!hdcSalida) return;
    const auto& l = logo(vertical);
    gdi::BitBlt(*hdcSalida, x, y, l.Ancho(), l.Alto(), l, 0, 0, gdi::SRCCOPY);
}

// ---- the run ----------------------------------------------------------------

// What a run changes and gives back on every way out.
class Ejecucion {
public:
    Ejecucion(std::int32_t secuencia, gdi::Superficie* caja) : secuencia_(secuencia), caja_(caja) {
        copia_ = Dibujo_Actual;
        if (caja_) color_ = caja_->BackColor;
    }
    ~Ejecucion() { termina(); }
    Ejecucion(const Ejecucion&) = delete;
    Ejecucion& operator=(const Ejecucion&) = delete;

    // A sheet of a series runs inside the series' busy state, which its
    // caller holds and ends: entering and leaving it again on every page
    // (menus, panels, the settings store) and redrawing the view between
    // pages would cost more than the pages.
    void ocupa() {
        if (secuencia_ > 0 && En_Proceso == -1) {
            en_serie_ = true;
            return;
        }
        Inicia("Imprimiendo en PDF ...", false);
        ocupado_ = true;
    }
    void completa() { completa_ = true; }

    void termina() noexcept {
        if (hecho_) return;
        hecho_ = true;
        try {
            if (auto* d = vlm::pdf::Documento()) d->Gira_Pagina(0, 0, 0);
            Pdf_Salida.ON = false;
            Impresion_Pdf.Dibujando_PDF = false;
            Dibujo_Bloque.TeX.NoTex = 0;
            Dibujo_Bloque.TeX.TeX.Erase();
            Vista_Estado.Marco_Modo.clear();
            Vista_Estado.Marco_Nombre.clear();
            Fuentes_Borra();
            if (caja_) caja_->BackColor = color_;
            // The drawing and its view exactly as they were; the store was
            // never written.
            Dibujo_Actual = std::move(copia_);
            if (secuencia_ == 0) vlm::pdf::Documento_Termina(completa_);
            if (ocupado_) Finaliza();
            if (!en_serie_) Dibuja_Vista();
        } catch (...) {
        }
    }

private:
    std::int32_t secuencia_;
    bool en_serie_ = false;
    gdi::Superficie* caja_;
    t_Dibujo_Actual copia_;
    std::int32_t color_ = Blanco_Papel;
    bool ocupado_ = false, completa_ = false, hecho_ = false;
};

// While the whole drawing is fitted to a page, the drawing area stands at the
// page's own shape and size on a 96-dpi screen: the fit, the strip kept for
// the scale bar and every size given in the area's pixels then follow the
// page alone, never the window's shape. The window's area comes back at the
// end of the page's composition, before the screen is drawn again.
class Area_De_La_Pagina {
public:
    Area_De_La_Pagina() : previa_(vlm::servicio_vista().Area_Dibujo_Tamaño) {
        vlm::servicio_vista().Area_Dibujo_Tamaño = [](float& w, float& h) {
            w = static_cast<float>(Pdf_Salida.W * 96.0 / Resolucion);
            h = static_cast<float>(Pdf_Salida.H * 96.0 / Resolucion);
        };
    }
    ~Area_De_La_Pagina() { vlm::servicio_vista().Area_Dibujo_Tamaño = std::move(previa_); }
    Area_De_La_Pagina(const Area_De_La_Pagina&) = delete;
    Area_De_La_Pagina& operator=(const Area_De_La_Pagina&) = delete;

private:
    std::function<void(float&, float&)> previa_;
};

struct Pagina_Contexto {
    gdi::Superficie& caja;
    std::int32_t secuencia;
    bool general = false;  // the run's overview page
};

// One page: the drawing redrawn onto it through the fitted view, the block
// insertions, then the logo or the page texts.
void compone(Pagina_Contexto& c, std::string& paso) {
    paso = "18";
    if (!vlm::pdf::Pagina_Empieza()) throw vlm::VbError(482, "Printer error");
    auto* doc = vlm::pdf::Documento();
    const std::int32_t fondo = c.caja.BackColor;
    Api_Fondo_Rellena(fondo);
    const std::int32_t H = Pdf_Salida.H;
    // A rotated sheet format: the page turns about the insertion point,
    // which the fit put at the page's lower left corner.
    if (Vista_Estado.Marco_Modo == "C" && Impresion_Pdf.Formato_Giro != 0)
        doc->Gira_Pagina(Impresion_Pdf.Formato_Giro * 0.9, 0, H);
    Impresion_Pdf.Dibujando_PDF = true;
    Pdf_Salida.ON = true;
    Fuente_Crea_Courier();
    vlm::render::Dibuja_Entidades(c.caja, false);
    Impresion_Pdf.Dibujando_PDF = false;
    if (!Vista_3D.Activa) {
        std::int32_t todos = 0;
        Dibuja_Bloques(c.caja, todos);
    }
    doc->Gira_Pagina(0, 0, 0);
    if (Impresion_Pdf.Pagina == 0) Impresion_Pdf.Pagina = 1;
    const bool textos = Vista_3D.Activa || (c.secuencia == 0 && c.general);
    if (!textos) {
        copia_logo(true, 20, 20);
    } else {
        Api_Marco_Pinta(fondo);
        paso = "20";
        copia_logo(false, 2, 20);
        paso = "21";
        Fuente_Crea_Arial();
        paso = "22";
        const gdi::HFONT f = Fuentes_Salida.empty() ? 0 : Fuentes_Salida[0];
        const std::string titulo = (Vista_3D.Activa ? "Visión en 3D - " : "Plano de situación - ") + nombre_actual();
        Api_Texto(titulo, 3500, 50, Blanco_Papel, f);
        paso = "23";
        Api_Texto(fecha_larga(), 6300, 50, Blanco_Papel, f);
        Api_Texto(Web_Programa, 3500, H - 100, Blanco_Papel, f);
        Api_Texto(vlm::Caption_Actual(), 50, H - 100, Blanco_Papel, f);
        Api_Texto("Página " + std::to_string(Impresion_Pdf.Pagina), 6500, H - 100, Blanco_Papel, f);
    }
    c.caja.Cls();
    Pdf_Salida.ON = false;
    Dibujo_Bloque.TeX.NoTex = 0;
    Dibujo_Bloque.TeX.TeX.Erase();
    Fuentes_Borra();
}

bool empieza_por(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// A page's sheet in millimetres.
struct Hoja {
    double ancho = Ancho_A4_mm, alto = Alto_A4_mm;
};

// The sheet of the pages that are no format's: A4 landscape, or the paper of
// a series.
Hoja hoja_del_papel() {
    Hoja h;
    vlm::pdf::Tamaño_Papel(Impresion_Pdf.Papel, h.ancho, h.alto);
    return h;
}

// A format's page is the format's own sheet, the extents of its drawing in
// millimetres of paper: its width times the insertion scale spans the page,
// so the scale its title block writes is the one it prints at. A drawing
// without sensible extents prints on the paper of the other pages.
Hoja hoja_del_formato(const std::string& formato) {
    for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j) {
        const auto& r = Dibujos.D[static_cast<std::size_t>(j)];
        if (r.Nombre != formato) continue;
        const Caja_Dibujo c = vlm::render::Extension_Dibujo(r, vlm::render::Dibujo_Como::Bloque);
        const double w = std::fabs(c.ancho()), h = std::fabs(c.alto());
        // A PDF page spans at most 200 inches.
        if (std::isfinite(w) && std::isfinite(h) && w >= 10 && h >= 10 && w <= 5080 && h <= 5080) return {w, h};
        break;
    }
    return hoja_del_papel();
}

// The page's extent in device units, as the A4 page's is worked out.
void pon_tamaño(const Hoja& h) {
    vlm::render::Escalas_Vista.Pagina_Ppp = Resolucion;
    Pdf_Salida.W = static_cast<std::int32_t>(std::nearbyint(Resolucion * 7014.0 / 600 * h.ancho / Ancho_A4_mm));
    Pdf_Salida.H = static_cast<std::int32_t>(std::nearbyint(Resolucion * 4958.0 / 600 * h.alto / Alto_A4_mm));
}

// The next page of the run on sheet h: the document's next page takes it
// (its first page has the sheet it was opened with).
void pon_hoja(const Hoja& h) {
    pon_tamaño(h);
    if (auto* d = vlm::pdf::Documento(); d && vlm::pdf::Paginas() > 0) d->Hoja_Siguiente(h.ancho, h.alto);
}

// The sheet of the run's first page: the overview's with two formats or more,
// else the first format's.
Hoja primera_hoja(const std::string& modo, std::int32_t formatos) {
    if (modo != "Cajetin" || formatos != 1) return hoja_del_papel();
    const auto& P = Dibujo_Actual.Pt;
    for (std::int32_t i = 1; i <= P.nPtos && i <= P.Codigo.UBound(); ++i) {
        std::string codigo = P.Codigo[static_cast<std::size_t>(i)];
        if (!empieza_por(codigo, "***")) continue;
        std::string formato;
        double giro = 0, escala = 1;
        Bloque_Codigo_Lee(codigo, formato, giro, escala);
        return hoja_del_formato(formato);
    }
    return hoja_del_papel();
}

}  // namespace

// ---- scales and fits ---------------------------------------------------------

namespace vlm::pdf {

double Escala_Pantalla(double w) {
    static constexpr double S[] = {20,   25,   30,   40,   50,    100,   150,   200,   250,   300,   400,   500,   1000, 1500,
                                   2000, 2500, 3000, 4000, 5000,  10000, 15000, 20000, 25000, 30000, 40000, 50000, 100000};
    if (w < 2.97) return 10;
    for (double s : S)
        if (w <= 0.297 * s + 1e-9) return s;  // a bound itself takes its row
    return 150000;
}

double Escala_Serie(double w, double h) {
    // Past 1/3000 the table goes on as the screen's does: a wide series still
    // fits its sheets, and so does a tall one.
    static constexpr double S[] = {20,   25,   30,   40,    50,    75,    100,   150,   200,   250,
                                   300,  400,  500,  1000,  1500,  2000,  2500,  3000,  5000,  10000,
                                   15000, 20000, 25000, 30000, 40000, 50000, 100000};
    if (w < 2.97 && h < 2.1) return 10;
    for (double s : S)
        if (w <= 0.297 * s + 1e-9 && h <= 0.210 * s + 1e-9) return s;
    return 150000;
}

bool Tamaño_Papel(const std::string& papel, double& ancho_mm, double& alto_mm) {
    struct Hoja {
        const char* papel;
        double ancho, alto;
    };
    static constexpr Hoja Hojas[] = {
        {"A4", 297, 210}, {"A3", 410, 297}, {"A2", 596, 410}, {"A1", 820, 596}, {"A0", 1192, 820}};
    for (const Hoja& h : Hojas)
        if (papel == h.papel) {
            ancho_mm = h.ancho;
            alto_mm = h.alto;
            return true;
        }
    return false;
}

double Factor_Papel(const std::string& papel) {
    if (papel == "A4") return 1;
    if (papel == "A3") return 410.0 / 297;
    if (papel == "A2") return 597.0 / 297;
    if (papel == "A1") return 820.0 / 297;
    if (papel == "A0") return 4;
    return 0;
}

}  // namespace vlm::pdf

void PDF_Pantalla_Escala(std::int32_t, double& escala, const std::string&, const std::string& modo) {
    std::string paso = "1";
    try {
        auto& z = Dibujo_Actual.Zm;
        double Ws = 0, Hs = 0;
        area(Ws, Hs);
        if (Ws == 0) throw vlm::VbError(11, "Division by zero");
        const double Wp = Pdf_Salida.W, Hp = Pdf_Salida.H;
        const double f = Wp / Ws;
        if (f == 0) throw vlm::VbError(11, "Division by zero");
        paso = "2";
        if (modo != "C") Impresion_Pdf.Zoom_Guardado = z;
        if (modo != "C" && modo != "P") vlm::render::MaximosyMinimos(false, false, false);
        paso = "3";
        escala = vlm::pdf::Escala_Pantalla(Ws * z.EE);
        paso = "4";
        paso = "4-" + modo;
        if (modo == "P" && Hp * z.EE / f < Hs * z.EE) {
            // A page wider than the screen for its height: the screen's
            // height fills the page's and its width stands centred, so the
            // page shows all the screen does, top and bottom too.
            const double g = Hp / Hs;
            z.Ox -= (Wp * z.EE / g - Ws * z.EE) / 2;
            z.DrawY = Hp;
            z.EE = z.EE / g;
        } else if (modo == "D" || modo == "P") {
            z.DrawY = Hp;
            double L = std::fabs(Hp * z.EE / f - Hs * z.EE);
            if (modo == "D") {
                z.oY = z.oY - L + 0.08 * L;
            } else {
                L /= 2;
                z.oY = z.oY - L;
            }
            z.EE = z.EE / f;
        } else if (modo == "C") {
            z.EE = std::fabs(z.MaxX - z.MinX) * Impresion_Pdf.Formato_Escala / Ws;
            z.DrawY = Hp;
            z.EE = z.EE / f;
        }
        paso = "5";
        if (z.EE < EE_Minimo_Pdf) z.EE = EE_Minimo_Pdf;
    } catch (...) {
        informa("PDF_Pantalla_Escala " + paso + " - Error nº ");
    }
}

void Propiedades_Carpeta_Pdf(const std::string& clase, std::string& papel, bool& cancelado) {
    try {
        const std::int32_t eje = Eje_De_Trabajo();
        std::int32_t k = 0, a = 0, otros = 0;
        for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
            const auto& r = Dibujos.D[static_cast<std::size_t>(i)];
            if (r.CLASE == "PERFIL" && r.Cb.Eje() == eje) ++k;
            else if (r.CLASE == "SECCION") ++a;
            else if (r.CLASE == "LONGITUDINAL" || r.CLASE == "BLOQUE" || r.CLASE == "PLANTA") ++otros;
        }
        auto& d = gdi::dialogos();
        if (k == 0 && a == 0 && otros == 0) {
            d.MsgBox("No hay dibujos para imprimir en PDF", msg::Information, "Iprimir dibujos en  PDF");
            cancelado = true;
            return;
        }
        if (clase == "PERFIL" && k == 0) {
            d.MsgBox("No hay perfiles", msg::Information, "Imprimir PDF");
            cancelado = true;
            return;
        }
        if (clase == "SECCION" && a == 0) {
            d.MsgBox("No hay Secciones Tipo", msg::Information, "Imprimir PDF");
            cancelado = true;
            return;
        }
        static const char* papeles[] = {"A4 - 297x210", "A3 - 410x297", "A2 - 596x410", "A1 - 820x596",
                                        "A0 - 1192x820"};
        c_Prop1 p;
        p.Caption = "Imprimir Dibujos en PDF:";
        if (clase == "SECCION") p.Add(p0_Texto__, "Secciones Tipo:", a);
        else p.Add(p0_Texto__, "Perfiles Transversales:", k);
        p.Add(p5_Encabez, "Formato:");
        const std::int32_t fila = p.Add(p3_ListaPs, "Tamaño papel");
        for (const char* t : papeles) p.AddItem(fila, t);
        p.DefaultItem(fila, 2);
        p.Show();
        if (p.A_Anular) {
            cancelado = true;
            return;
        }
        const auto elegido = static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(fila)));
        if (elegido < 1 || elegido > 5) {
            cancelado = true;
            return;
        }
        papel = std::string("A") + static_cast<char>('0' + (5 - elegido));
    } catch (...) {
        cancelado = true;
        informa("Propiedades_Carpeta_Pdf - Error nº ");
    }
}

namespace {
double g_serie_max = 0, g_serie_min = 0;  // the series' widest stored extents
double g_serie_alto = 0;                   // and its tallest drawing
}

void Pdf_Extension_Dibujos(std::int32_t hoja, std::string& escala, const std::string& clase, const std::string& papel) {
    try {
        auto& z = Dibujo_Actual.Zm;
        Impresion_Pdf.Zoom_Guardado = z;
        vlm::render::MaximosyMinimos(false, false, false);
        if (hoja == 1) {
            bool primero = true;
            for (std::int32_t i = 1; i <= Dibujos.N && i <= Dibujos.D.UBound(); ++i) {
                const auto& r = Dibujos.D[static_cast<std::size_t>(i)];
                if (r.CLASE != clase) continue;
                // Where its entities are, whether or not it was ever opened.
                const Caja_Dibujo v = vlm::render::Extension_Dibujo(r);
                if (!v.hay) continue;
                if (primero) {
                    g_serie_max = v.MaxX;
                    g_serie_min = v.MinX;
                    g_serie_alto = std::fabs(v.MaxY - v.MinY);
                    primero = false;
                } else {
                    g_serie_max = std::max(g_serie_max, v.MaxX);
                    g_serie_min = std::min(g_serie_min, v.MinX);
                    g_serie_alto = std::max(g_serie_alto, std::fabs(v.MaxY - v.MinY));
                }
            }
        }
        const double h = vlm::pdf::Factor_Papel(papel);
        if (h == 0) return;
        const double S = vlm::pdf::Escala_Serie(std::fabs(g_serie_max - g_serie_min) / h, g_serie_alto / h);
        const double Wm = h * S * 297 / 1000, Hm = h * S * 210 / 1000;
        z.Ox = z.MinX - std::fabs(Wm - std::fabs(z.MaxX - z.MinX)) / 2;
        z.oY = z.MinY - std::fabs(Hm - std::fabs(z.MaxY - z.MinY)) / 2;
        // "." whatever the locale: a "," would end the insertion code.
        escala = S_FM0(S / 1000, 3);
    } catch (...) {
    }
}

// ---- the commands -----------------------------------------------------------

void Pdf_Pantalla() { Pdf_crear1("Pantalla", 0, 0, ""); }

void PDF_Extesion() { Pdf_crear1("Todo", 0, 0, ""); }

bool Pdf_Cajetines(std::int32_t secuencia, const std::string& nombre) {
    try {
        const auto& P = Dibujo_Actual.Pt;
        std::int32_t n = 0;
        for (std::int32_t i = 1; i <= P.nPtos && i <= P.Codigo.UBound(); ++i)
            if (empieza_por(P.Codigo[static_cast<std::size_t>(i)], "***")) ++n;
        if (secuencia == 0) {
            auto& d = gdi::dialogos();
            if (n == 0) {
                d.MsgBox("No hay Formatos DIN Inteligentes insertados en el dibujo actual.\r\n\r\n"
                         "Prueba a insertar uno en <Menú-> Herr. -> Bloques -> Fornmato Importar>",
                         msg::Information, "Dibujo de Formatos Predefenidos");
                return false;
            }
            const std::string t = n == 1 ? "Se ha encontrado " + std::to_string(n) + " Formato Predefinido\r\n¿Quieres imprimirlo?"
                                         : "Se han encontrado " + std::to_string(n) +
                                               " Formatos Predefinidos\r\n¿Quieres imprimirlos?";
            if (d.MsgBox(t, msg::YesNoCancel + msg::Information, "Impreión de Formatos Predefenidos:") !=
                gdi::resp::Yes)
                return false;
        }
        return Pdf_crear1("Cajetin", n, secuencia, nombre);
    } catch (...) {
        informa("Pdf_Cajetines - Error nº ");
        return false;
    }
}

bool Pdf_crear1(const std::string& modo, std::int32_t formatos, std::int32_t secuencia, const std::string& nombre) {
    std::string paso = "1";
    gdi::Superficie* draw = vlm::servicio_vista().draw;
    // Headless runs draw the screen's side onto a picture of the area's size.
    std::unique_ptr<gdi::Superficie_Imagen> propia;
    double Ws = 0, Hs = 0;
    area(Ws, Hs);
    if (!draw) {
        propia = std::make_unique<gdi::Superficie_Imagen>(std::max(1, static_cast<int>(Ws)),
                                                          std::max(1, static_cast<int>(Hs)));
        draw = propia.get();
    }
    Ejecucion run(secuencia, draw);
    try {
        const std::string documento = secuencia != 0 ? nombre : nombre_actual();
        if (secuencia == 0 || secuencia == 1) {
            paso = "2";
            if (vlm::pdf::Documento_Abierto()) vlm::pdf::Documento_Termina(false);
            const Hoja h = primera_hoja(modo, formatos);
            if (!vlm::pdf::Documento_Abre(documento, h.ancho, h.alto)) return false;
        } else if (!vlm::pdf::Documento_Abierto()) {
            // The caller's first sheet was refused: nothing to print into.
            return false;
        }
        paso = "3";
        // The page: A4 landscape, or the paper of a series; a format's
        // page is set below, before its fit.
        pon_tamaño(hoja_del_papel());
        paso = "4";
        run.ocupa();
        draw->BackColor = Blanco_Papel;
        draw->Cls();
        aviso("Imprimiendo en PDF ...");
        respira();
        Impresion_Pdf.Zoom_Guardado = Dibujo_Actual.Zm;
        Impresion_Pdf.Pagina = 0;
        Pagina_Contexto c{*draw, secuencia};
        double escala = 0;
        paso = modo + "5-";
        if (modo == "Pantalla" || modo == "Todo") {
            // The whole drawing, whatever part of it the screen shows; the
            // view comes back with the drawing at the end of the run.
            std::optional<Area_De_La_Pagina> pagina;
            if (modo == "Todo" && !Vista_3D.Activa) {
                pagina.emplace();
                Zoom_dibuja(2, true);
            }
            PDF_Pantalla_Escala(0, escala, "", "P");
            c.general = modo == "Pantalla";
            compone(c, paso);
        } else if (modo == "Cajetin") {
            auto& d = gdi::dialogos();
            if (formatos == 0) {
                d.MsgBox("No hay formatos *DIN insertados en el dibujo actual", msg::Information,
                         "Dibujo de Formatos DIN insertados");
            } else {
                if (formatos >= 2) {
                    pon_hoja(hoja_del_papel());
                    const Area_De_La_Pagina pagina;
                    Vista_Estado.Marco_Modo = "P";
                    Zoom_dibuja(2, true);
                    Zoom_dibuja(2, true);
                    PDF_Pantalla_Escala(0, escala, "", "P");
                    c.general = true;
                    compone(c, paso);
                    c.general = false;
                }
                Vista_Estado.Marco_Modo = "C";
                std::int32_t contadas = 0;
                const std::int32_t n = Dibujo_Actual.Pt.nPtos;
                for (std::int32_t i = 1; i <= n; ++i) {
                    const auto& P = Dibujo_Actual.Pt;
                    if (i > P.Codigo.UBound() || i > P.X.UBound() || i > P.Y.UBound()) break;
                    std::string codigo = P.Codigo[static_cast<std::size_t>(i)];
                    if (!empieza_por(codigo, "***")) continue;
                    std::string formato;
                    Bloque_Codigo_Lee(codigo, formato, Impresion_Pdf.Formato_Giro, Impresion_Pdf.Formato_Escala);
                    Vista_Estado.Marco_Nombre = formato;
                    Vista_Estado.Marco_Punto = i;
                    const double X = P.X[static_cast<std::size_t>(i)], Y = P.Y[static_cast<std::size_t>(i)];
                    for (std::int32_t j = 1; j <= Dibujos.N && j <= Dibujos.D.UBound(); ++j) {
                        if (Dibujos.D[static_cast<std::size_t>(j)].Nombre != formato) continue;
                        ++contadas;
                        pon_hoja(hoja_del_formato(formato));
                        // The format's stored view, its extent where its
                        // entities are (a template stores none).
                        const auto& r = Dibujos.D[static_cast<std::size_t>(j)];
                        Dibujo_Actual.Zm = r.Pr.Zm;
                        if (const Caja_Dibujo c = vlm::render::Extension_Dibujo(r, vlm::render::Dibujo_Como::Bloque); c.hay) {
                            Dibujo_Actual.Zm.MinX = c.MinX;
                            Dibujo_Actual.Zm.MaxX = c.MaxX;
                            Dibujo_Actual.Zm.MinY = c.MinY;
                            Dibujo_Actual.Zm.MaxY = c.MaxY;
                        }
                        Dibujo_Actual.Zm.Ox = X;
                        Dibujo_Actual.Zm.oY = Y;
                        PDF_Pantalla_Escala(0, escala, "", "C");
                        const std::int32_t numero = secuencia > 0 ? secuencia : contadas;
                        aviso("Imprimiendo el Formato Nº " + std::to_string(numero) + "...");
                        compone(c, paso);
                        respira();
                    }
                }
                Vista_Estado.Marco_Nombre.clear();
                if (contadas == 0)
                    d.MsgBox("No se han encontrado Formatos DIN insertados en el dibujo actual", msg::Information,
                             "Dibujo de Formatos DIN insertados");
            }
        }
        paso = "10";
        run.completa();
        run.termina();
        aviso("");
        return true;
    } catch (...) {
        informa("Pdf_crear1 en " + paso + " - Error nº ");
        run.termina();
        aviso("");
        return false;
    }
}

// ---- the document -------------------------------------------------------------

namespace vlm::pdf {

bool Documento_Abre(const std::string& nombre, bool vertical, const std::string& papel) {
    double ancho = Ancho_A4_mm, alto = Alto_A4_mm;
    Tamaño_Papel(papel, ancho, alto);
    return vertical ? Documento_Abre(nombre, alto, ancho) : Documento_Abre(nombre, ancho, alto);
}

bool Documento_Abre(const std::string& nombre, double ancho, double alto) {
    if (g_doc) Documento_Termina(false);
    g_texto = {};
    c_Dialog d;
    d.Aplicac = "Velmora";
    d.titulo = "Imprimir en PDF:";
    d.FiltroNombre = "Documento PDF (*.pdf)|*.pdf";
    d.Nonbredefecto = (nombre.empty() ? std::string("Velmora") : nombre) + ".pdf";
    d.Extension = ".pdf";
    const std::string ruta = d.Fich_NonbreRuta_a_Grabar();
    if (ruta.empty()) return false;
    Documento_Abierto_ doc;
    doc.ruta = ruta;
    doc.provisional = ruta + ".parcial";
    doc.salida = std::make_unique<render::Salida_Pdf>(doc.provisional, ancho, alto, Resolucion, nombre);
    if (!doc.salida->Valida()) {
        doc.salida.reset();
        std::error_code e;
        std::filesystem::remove(doc.provisional, e);
        gdi::dialogos().MsgBox("No se puede escribir el fichero PDF:\r\n" + ruta, msg::Exclamation,
                               "Imprimir en PDF");
        return false;
    }
    // The painters copy onto the page only while a page is composed.
    Pdf_Salida.ON = false;
    g_doc = std::move(doc);
    return true;
}

bool Documento_Abierto() { return g_doc.has_value(); }

render::Salida_Pdf* Documento() { return g_doc ? g_doc->salida.get() : nullptr; }

bool Pagina_Empieza() {
    if (!g_doc) return false;
    if (g_doc->paginas > 0 && !g_doc->salida->Nueva_Pagina()) return false;
    ++g_doc->paginas;
    return true;
}

std::int32_t Paginas() { return g_doc ? g_doc->paginas : 0; }

bool Documento_Termina(bool completo) {
    if (!g_doc) return false;
    Documento_Abierto_ doc = std::move(*g_doc);
    g_doc.reset();
    g_texto = {};
    const bool escrito = doc.salida->Termina();
    doc.salida.reset();
    std::error_code e;
    if (completo && escrito) {
        std::filesystem::rename(doc.provisional, doc.ruta, e);
        if (!e) {
            g_ultimo = doc.ruta;
            return true;
        }
    }
    std::filesystem::remove(doc.provisional, e);
    return false;
}

const std::string& Ultimo_Documento() { return g_ultimo; }

// ---- listing pages ----------------------------------------------------------

namespace {

// Device units per twip at the document's resolution.
constexpr double Por_Twip = Resolucion / 1440.0;
constexpr double Fin_Pagina = 15700 * Por_Twip;   // past it a new page begins
constexpr double Principio = 1700 * Por_Twip;     // first line under the header
constexpr double Interlinea = 240 * Por_Twip;     // one line of 12 points

void escribe(const std::string& t, double x, double y, std::int32_t alto, bool negrita = false) {
    gdi::LOGFONT lf;
    lf.lfHeight = alto;
    lf.lfWeight = negrita ? gdi::FW_BOLD : 0;
    lf.lfFaceName = "Courier New";
    const gdi::HFONT f = gdi::CreateFontIndirectA(lf);
    Api_Texto(t, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), 0, f);
    gdi::DeleteObject(f);
}

// A listing's line as the fixed-pitch page shows it: its tab characters
// become blanks up to the next stop of eight, so its columns stay in line.
std::string sin_tabuladores(const std::string& linea) {
    std::string r;
    std::size_t columna = 0;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        const char c = linea[i];
        if (c == '\t') {
            const std::size_t n = 8 - columna % 8;
            r.append(n, ' ');
            columna += n;
            continue;
        }
        r += c;
        // A UTF-8 continuation byte takes no column of its own.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++columna;
    }
    return r;
}

// Each line of a text (split at line breaks) to f.
template <class F>
void por_lineas(const std::string& texto, F&& f) {
    std::size_t i = 0;
    while (i <= texto.size()) {
        std::size_t j = texto.find('\n', i);
        if (j == std::string::npos) j = texto.size();
        std::string linea = texto.substr(i, j - i);
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        f(linea, j == texto.size());
        if (j == texto.size()) break;
        i = j + 1;
    }
}

void cabecera(const std::string& fichero, const std::string& titulo, const std::string& subtitulo,
              const std::string& columnas, bool sin) {
    if (!Pagina_Empieza()) throw VbError(482, "Printer error");
    ++g_texto.pagina;
    g_texto.y = Principio;
    if (sin) return;
    copia_logo(false, static_cast<std::int32_t>(700 * Por_Twip), static_cast<std::int32_t>(300 * Por_Twip));
    escribe(titulo, 3200 * Por_Twip, 400 * Por_Twip, 75, true);
    escribe(subtitulo, 3200 * Por_Twip, 750 * Por_Twip, 55);
    escribe(fichero, 8000 * Por_Twip, 400 * Por_Twip, 45);
    escribe(fecha_larga(), 8000 * Por_Twip, 750 * Por_Twip, 45);
    // The column heading of a listing is repeated on every page.
    if (columnas.empty()) return;
    por_lineas(columnas, [](const std::string& l, bool) {
        if (!l.empty()) escribe(sin_tabuladores(l), 700 * Por_Twip, g_texto.y, 50, true);
        g_texto.y += Interlinea;
    });
}

// A table that follows another on a page already begun: its title and
// column heading under the last line.
void cabecera_seguida(const std::string& titulo, const std::string& columnas) {
    g_texto.y += Interlinea;
    if (!titulo.empty()) {
        escribe(titulo, 3200 * Por_Twip, g_texto.y, 75, true);
        g_texto.y += 2 * Interlinea;
    }
    por_lineas(columnas, [](const std::string& l, bool) {
        if (!l.empty()) escribe(sin_tabuladores(l), 700 * Por_Twip, g_texto.y, 50, true);
        g_texto.y += Interlinea;
    });
}

void pie(const std::string& texto) {
    const double y = 16100 * Por_Twip;
    escribe(texto, 700 * Por_Twip, y, 45);
    escribe("Página " + std::to_string(g_texto.pagina), 10000 * Por_Twip, y, 45);
    g_texto.y = 0;
}

}  // namespace

void Texto_Paginas(const std::string& pie_texto, const std::string& cuerpo, const std::string& fichero,
                   const std::string& titulo, const std::string& subtitulo, const std::string& columnas,
                   bool sin_cabecera, std::int32_t, bool cierra) {
    Atrapa("Pdf_Guarda_ImagenSECC - Error nº ", [&] {
        if (!g_doc) return;
        if (g_texto.y == 0) cabecera(fichero, titulo, subtitulo, columnas, sin_cabecera);
        else if (!sin_cabecera) cabecera_seguida(titulo, columnas);
        por_lineas(cuerpo, [&](const std::string& linea, bool) {
            if (g_texto.y > Fin_Pagina) {
                pie(pie_texto);
                cabecera(fichero, titulo, subtitulo, columnas, sin_cabecera);
            }
            if (!linea.empty()) escribe(sin_tabuladores(linea), 700 * Por_Twip, g_texto.y, 50);
            g_texto.y += Interlinea;
        });
        if (cierra) pie(pie_texto);
    }, informe_errores);
}

void Instala_Salida_Pdf() {
    auto& s = servicio_informes();
    s.Pdf_Guarda_ImagenSECC = [](const std::string& a, const std::string& b, const std::string& c,
                                 const std::string& d, const std::string& e, const std::string& f, bool g,
                                 std::int32_t h, bool i) { Texto_Paginas(a, b, c, d, e, f, g, h, i); };
    s.Pdf_Abre = [](const std::string& nombre) { return Documento_Abre(nombre, true); };
    s.Pdf_Abierto = [] { return Documento_Abierto(); };
    s.Pdf_Termina = [](bool completo) { return Documento_Termina(completo); };
}

void Salida_Pdf_Reinicia() {
    if (g_doc) Documento_Termina(false);
    g_doc.reset();
    g_texto = {};
    g_ultimo.clear();
    Impresion_Pdf = {};
    g_serie_max = g_serie_min = g_serie_alto = 0;
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Salida_Pdf_Reinicia);
}  // namespace

}  // namespace vlm::pdf
