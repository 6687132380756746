// Nothing changes that the user did not change, over the whole installed
// program: every command the menu offers and the dispatcher runs, on the
// shipped road example (survey, terrain model with contours, axis with its
// linear work, sections, grade line, typical sections, sheets) with digits
// below the millimetre added to every point, is run with every window and
// box it opens cancelled (Cancel, No, Esc; Esc at each of its mouse steps)
// and then with every editor accepted untouched (those the menu names and
// those found by the windows their commands open). Each command starts
// from that project as saved: what one command changed is undone by
// opening the saved file again before the next. After each the project
// saved has the very bytes it had and the undo stack no new level. The
// commands come from the menu the program loaded, each checked against the
// dispatcher's registry, in four shards. The same run also finds every
// setting the program reads with a default that nothing writes.
#include <QDialog>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/motor/despachador.h"
#include "app/commands/motor/estado_interaccion.h"
#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/transformadas.h"
#include "app/project/deshacer.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "app/shell/tests/ordenes_menu.h"
#include "app/shell/tests/programa_comun.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/comun.h"
#include "app/terrain/mdt.h"
#include "app/render/vista_3d.h"
#include "app/render/vista_planta.h"
#include "types/fichero_vel.h"
#include "common/texto.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Tabla/tabla_datos.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"
#include "platform/errorwin/ventana_error_guion.h"
#include "platform/settings/settings.h"

namespace {

namespace resp = vlm::platform::resp;
namespace msg = vlm::platform::msg;

enum class Modo { Cancela, Acepta };

// Every box and window of the dialog libraries answered as a user who
// leaves: the negative button of a message, an empty input, a cancelled
// property list, colour, file or font; or, accepting, each editor closed
// with Aceptar as it came up (a message still answered negatively, so no
// question is taken as a yes).
struct Guion_Censo : vlm::Servicio_Guionado {
    Modo modo = Modo::Cancela;
    // Accepting only the first window of each command: one that asks again
    // until it is cancelled would otherwise never end.
    bool una_vez = false;
    int aceptadas = 0;
    int pedidos = 0;
    // The property lists shown: editors of what the project holds (a value
    // box is a question, not an editor).
    int aceptables = 0;
    std::vector<std::string> vistos;
    // The first property list of a run: its rows as shown, and what is typed
    // into them before it closes.
    struct Fila_Vista {
        std::int16_t tipo = 0;
        std::string texto, etiqueta;
        std::int16_t decimales = 0;
        bool editable = false;
    };
    bool primera = true;
    std::vector<Fila_Vista> filas;  // row n at n - 1
    std::map<int, std::string> teclea;

    static int negativa(int estilo) {
        switch (estilo & 7) {
            case msg::OKCancel: case msg::YesNoCancel: case msg::RetryCancel: return resp::Cancel;
            case msg::AbortRetryIgnore: return resp::Abort;
            case msg::YesNo: return resp::No;
            default: return resp::OK;
        }
    }
    bool acepta() {
        if (modo != Modo::Acepta || (una_vez && aceptadas > 0)) return false;
        ++aceptadas;
        return true;
    }
    int MsgBox(const std::string& p, int estilo, const std::string& t) override {
        // A plain notice (only OK) is no window that offers a change.
        if ((estilo & 7) != msg::OK) ++pedidos;
        vistos.push_back("caja " + t + ": " + p.substr(0, 60));
        cajas.llamadas.push_back({false, p, t, {}, estilo});
        return negativa(estilo);
    }
    std::string InputBox(const std::string& p, const std::string& t, const std::string& d) override {
        ++pedidos;
        vistos.push_back("texto " + t);
        return acepta() ? d : std::string();
    }
    vlm::Cierre Propiedades(const vlm::Peticion_Prop& p) override {
        ++pedidos;
        ++aceptables;
        vistos.push_back("propiedades " + p.titulo);
        propiedades.clear();
        propiedades.push_back({acepta() ? vlm::Cierre::Aceptar : vlm::Cierre::Cancelar, {}, {}, {}});
        if (primera) {
            primera = false;
            filas.clear();
            for (std::int32_t n = 1; n <= p.nfilas && n <= p.filas->UBound(); ++n) {
                const auto& f = (*p.filas)[static_cast<std::size_t>(n)];
                filas.push_back({f.Tipo, f.Text, f.Label, f.Decimales, f.Enabled && !f.TextLock});
            }
            propiedades.front().textos = teclea;
        }
        return Servicio_Guionado::Propiedades(p);
    }
    vlm::Respuesta_Imput Imput(const std::string& texto, const std::string& t, const std::string&) override {
        ++pedidos;
        vistos.push_back("imput " + t);
        if (acepta()) return {texto, vlm::Cierre::Aceptar};
        return {std::string(), vlm::Cierre::Cancelar};
    }
    vlm::Respuesta_Color Color(const vlm::Peticion_Color&) override {
        ++pedidos;
        return {};
    }
    std::string Fichero(const vlm::Peticion_Fichero&) override {
        ++pedidos;
        return {};
    }
    std::optional<std::string> Fuente(const std::string&) override {
        ++pedidos;
        return std::nullopt;
    }
};

// Qt's own modal windows (the libraries' editors, file dialogs, message
// boxes the platform shows) answered from inside their event loops: Esc,
// or, accepting, the window's "Aceptar" button when it has one.
class Portero : public QObject {
public:
    explicit Portero(Modo m, bool una_vez = false) : modo_(m), una_vez_(una_vez) {
        t_.setInterval(15);
        QObject::connect(&t_, &QTimer::timeout, this, [this] { mira(); });
        t_.start();
    }
    int vistos = 0;
    std::vector<std::string> nombres;
    // The windows met that offer to accept what they show.
    std::vector<std::string> aceptables;
    // What a user does in each window before leaving it (typing, reading
    // what it shows): called once per window, before Esc or Aceptar.
    std::function<void(QWidget&)> en_la_ventana;
    // Other captions of a button that accepts what the window shows (the
    // single-vertex editor takes its point with "Capturar <<").
    std::vector<QString> otros_aceptar;
    // The windows accepted.
    int aceptadas() const { return aceptadas_; }
    // A window left alone: the one a user is typing into, while another
    // answers what the typing opens.
    QPointer<QWidget> deja;

private:
    void mira() {
        // A context menu's own loop: left as Esc leaves it.
        if (QWidget* m = QApplication::activePopupWidget()) {
            m->close();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == deja) return;
        if (w != ultimo_) {
            ultimo_ = w;
            veces_ = 0;
            ++vistos;
            nombres.push_back(std::string(w->metaObject()->className()) + " " + w->windowTitle().toStdString());
            if (!qobject_cast<QMessageBox*>(w) && boton_aceptar(*w)) aceptables.push_back(nombres.back());
        }
        ++veces_;
        // Accepting, a user works in the window at its second look, when it is
        // laid out; cancelling, before the Esc of its first.
        if (veces_ == (modo_ == Modo::Acepta ? 2 : 1) && en_la_ventana && !qobject_cast<QMessageBox*>(w))
            en_la_ventana(*w);
        if (modo_ == Modo::Acepta && veces_ == 2 && !qobject_cast<QMessageBox*>(w) && !(una_vez_ && aceptadas_))
            if (QPushButton* b = boton_aceptar(*w)) {
                ++aceptadas_;
                b->click();
                return;
            }
        // Accepting, the window is given its first look untouched: an Esc
        // then would cancel what is to be accepted.
        if (modo_ == Modo::Acepta && veces_ == 1) return;
        if (veces_ < 3) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
            return;
        }
        // A window that takes no Esc is closed as its title bar would.
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->close();
    }
    QPushButton* boton_aceptar(QWidget& w) const {
        for (QPushButton* b : w.findChildren<QPushButton*>()) {
            const QString t = b->text().remove(u'&').trimmed();
            const bool otro = std::find(otros_aceptar.begin(), otros_aceptar.end(), t) != otros_aceptar.end();
            if ((t == u"Aceptar" || t == u"OK" || otro) && b->isVisible() && b->isEnabled()) return b;
        }
        return nullptr;
    }
    Modo modo_;
    bool una_vez_;
    int aceptadas_ = 0;
    QTimer t_;
    QPointer<QWidget> ultimo_;
    int veces_ = 0;
};

std::string lee(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Where two work files differ, told briefly for the census's report: per
// drawing, the parts that differ, and of an array the first index that does
// with its values (a few at most).
template <class T>
std::string primera_distinta(const char* que, const VArray<T>& a, const VArray<T>& b,
                             const std::function<std::string(const T&)>& muestra = {}) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!(a[i] == b[i]))
            return std::string(que) + "[" + std::to_string(i) + "]" +
                   (muestra ? " " + muestra(a[i]) + " → " + muestra(b[i]) : std::string());
    if (a.size() != b.size())
        return std::string(que) + " de " + std::to_string(a.size()) + " a " + std::to_string(b.size()) + " elementos";
    return {};
}

std::string diferencia(const std::string& antes, const std::string& despues) {
    vlm::Contenido_Vel a, b;
    try {
        a = vlm::Decodifica_Fichero_Vel(antes);
        b = vlm::Decodifica_Fichero_Vel(despues);
    } catch (const std::exception& e) {
        return std::string("ilegible: ") + e.what();
    }
    const auto& x = a.almacen;
    const auto& y = b.almacen;
    std::vector<std::string> r;
    if (x.N != y.N) r.push_back("dibujos " + std::to_string(x.N) + " → " + std::to_string(y.N));
    if (x.a != y.a) r.push_back("actual " + std::to_string(x.a) + " → " + std::to_string(y.a));
    auto num = [](double v) {
        char t[32];
        std::snprintf(t, sizeof t, "%.6f", v);
        return std::string(t);
    };
    for (std::int32_t i = 1; i <= std::min(x.N, y.N) && r.size() < 6; ++i) {
        const auto& p = x.D[static_cast<std::size_t>(i)];
        const auto& q = y.D[static_cast<std::size_t>(i)];
        if (p == q) continue;
        std::string t = "dibujo " + std::to_string(i) + " \"" + p.Nombre + "\" " + p.CLASE + ":";
        auto pon = [&](const std::string& s) {
            if (!s.empty()) t += " " + s;
        };
        if (p.CLASE != q.CLASE || p.Nombre != q.Nombre) pon("nombre " + q.CLASE + " \"" + q.Nombre + "\"");
        if (!(p.Cb == q.Cb)) pon("cabecera");
        if (!(p.Pt == q.Pt)) {
            if (p.Pt.nPtos != q.Pt.nPtos) pon("puntos " + std::to_string(p.Pt.nPtos) + " → " + std::to_string(q.Pt.nPtos));
            pon(primera_distinta<double>("X", p.Pt.X, q.Pt.X, num));
            pon(primera_distinta<double>("Y", p.Pt.Y, q.Pt.Y, num));
            pon(primera_distinta<double>("z", p.Pt.z, q.Pt.z, num));
            auto txt = [](const Texto_Compacto& c) { return "\"" + std::string(std::string_view(c)) + "\""; };
            pon(primera_distinta<Texto_Compacto>("Nmb", p.Pt.Nmb, q.Pt.Nmb, txt));
            pon(primera_distinta<Texto_Compacto>("Codigo", p.Pt.Codigo, q.Pt.Codigo, txt));
            pon(primera_distinta<Texto_Compacto>("Inform", p.Pt.Inform, q.Pt.Inform, txt));
            pon(primera_distinta<std::int16_t>("CapaP", p.Pt.CapaP, q.Pt.CapaP,
                                               [](const std::int16_t& v) { return std::to_string(v); }));
        }
        if (!(p.Tr == q.Tr)) {
            pon("triángulos " + std::to_string(p.Tr.NoTri) + " → " + std::to_string(q.Tr.NoTri));
            // The triangles that differ, and the first of them, corners before and after.
            const auto& a = p.Tr;
            const auto& b = q.Tr;
            const std::size_t n = std::min({a.V1.size(), a.V2.size(), a.V3.size(), b.V1.size(), b.V2.size(), b.V3.size()});
            std::size_t distintos = 0, primero = n;
            for (std::size_t k = 0; k < n; ++k)
                if (a.V1[k] != b.V1[k] || a.V2[k] != b.V2[k] || a.V3[k] != b.V3[k]) {
                    if (primero == n) primero = k;
                    ++distintos;
                }
            auto tri = [](const u_Triangulos& t, std::size_t k) {
                return "(" + std::to_string(t.V1[k]) + " " + std::to_string(t.V2[k]) + " " + std::to_string(t.V3[k]) + ")";
            };
            if (primero < n)
                pon(std::to_string(distintos) + " distintos, el " + std::to_string(primero) + " " + tri(a, primero) +
                    " → " + tri(b, primero));
            if (a.V1.size() != b.V1.size()) pon("V1 de " + std::to_string(a.V1.size()) + " a " + std::to_string(b.V1.size()));
        }
        if (!(p.Cn == q.Cn)) {
            if (p.Cn.NoPoli != q.Cn.NoPoli) pon("polilíneas " + std::to_string(p.Cn.NoPoli) + " → " + std::to_string(q.Cn.NoPoli));
            pon(primera_distinta<udt_Conexion>("Cn", p.Cn.Cn, q.Cn.Cn));
        }
        if (!(p.TeX == q.TeX)) {
            if (p.TeX.NoTex != q.TeX.NoTex) pon("textos " + std::to_string(p.TeX.NoTex) + " → " + std::to_string(q.TeX.NoTex));
            // The first text that differs, named by its text, with the fields that differ.
            const auto& u = p.TeX.TeX;
            const auto& v = q.TeX.TeX;
            for (std::size_t k = 0; k < std::min(u.size(), v.size()); ++k) {
                if (u[k] == v[k]) continue;
                const T_Texto& e = u[k];
                const T_Texto& f = v[k];
                std::string z = "TeX[" + std::to_string(k) + "] \"" + e.Text.substr(0, 30) + "\"";
                auto campo = [&](const char* n, double a, double b) {
                    if (a != b) z += std::string(" ") + n + " " + num(a) + " → " + num(b);
                };
                auto texto = [&](const char* n, const std::string& a, const std::string& b) {
                    if (a != b) z += std::string(" ") + n + " \"" + a.substr(0, 30) + "\" → \"" + b.substr(0, 30) + "\"";
                };
                texto("Text", e.Text, f.Text), texto("estilo", e.estilo, f.estilo), texto("Tipo", e.Tipo, f.Tipo);
                campo("CAP", e.CAP, f.CAP), campo("X1", e.X1, f.X1), campo("Y1", e.Y1, f.Y1);
                campo("X2", e.X2, f.X2), campo("Y2", e.Y2, f.Y2), campo("X3", e.X3, f.X3), campo("Y3", e.Y3, f.Y3);
                campo("Angl", e.Angl, f.Angl), campo("Alto", e.Alto, f.Alto), campo("ancho", e.ancho, f.ancho);
                campo("Color", e.Color, f.Color), campo("JustH", e.JustH, f.JustH), campo("JustV", e.JustV, f.JustV);
                campo("Anch_R", e.Anch_R, f.Anch_R), campo("long_T", e.long_T, f.long_T);
                pon(z);
                break;
            }
            if (u.size() != v.size()) pon("TeX de " + std::to_string(u.size()) + " a " + std::to_string(v.size()) + " elementos");
        }
        if (!(p.Cp == q.Cp)) {
            pon("capas " + std::to_string(p.Cp.nocap) + "/" + std::to_string(p.Cp.Caprincipal) + " → " +
                std::to_string(q.Cp.nocap) + "/" + std::to_string(q.Cp.Caprincipal));
            // The first layer that differs, named by its name, with the fields that differ.
            const auto& u = p.Cp.Capas;
            const auto& v = q.Cp.Capas;
            for (std::size_t k = 0; k < std::min(u.size(), v.size()); ++k) {
                if (u[k] == v[k]) continue;
                const udt_capa& e = u[k];
                const udt_capa& f = v[k];
                std::string z = "Capas[" + std::to_string(k) + "] \"" + e.Nombre.substr(0, 40) + "\"";
                auto entero = [&](const char* n, long long a, long long b) {
                    if (a != b) z += std::string(" ") + n + " " + std::to_string(a) + " → " + std::to_string(b);
                };
                if (e.Nombre != f.Nombre) z += " Nombre \"" + e.Nombre.substr(0, 40) + "\" → \"" + f.Nombre.substr(0, 40) + "\"";
                entero("activa", e.activa, f.activa), entero("Color", e.Color, f.Color), entero("tiplin", e.tiplin, f.tiplin);
                if (e.grosor != f.grosor) z += " grosor " + num(e.grosor) + " → " + num(f.grosor);
                pon(z);
                break;
            }
            if (u.size() != v.size()) pon("Capas de " + std::to_string(u.size()) + " a " + std::to_string(v.size()) + " elementos");
        }
        if (!(p.Cv == q.Cv)) {
            if (!(p.Cv.Param == q.Cv.Param)) pon("parámetros del curvado");
            if (p.Cv.NoCurvas != q.Cv.NoCurvas) pon("curvas " + std::to_string(p.Cv.NoCurvas) + " → " + std::to_string(q.Cv.NoCurvas));
            pon(primera_distinta<T_Curvado0>("Cv", p.Cv.Cv, q.Cv.Cv));
        }
        if (!(p.Pr.Zm == q.Pr.Zm)) {
            const auto& u = p.Pr.Zm;
            const auto& v = q.Pr.Zm;
            std::string z = "vista";
            auto campo = [&](const char* n, double a, double b) {
                if (a != b) z += std::string(" ") + n + " " + num(a) + " → " + num(b);
            };
            campo("MinX", u.MinX, v.MinX), campo("MaxX", u.MaxX, v.MaxX), campo("MinY", u.MinY, v.MinY);
            campo("MaxY", u.MaxY, v.MaxY), campo("Ox", u.Ox, v.Ox), campo("oY", u.oY, v.oY), campo("EE", u.EE, v.EE);
            campo("Zoom", u.Zoom, v.Zoom), campo("DrawX", u.DrawX, v.DrawX), campo("DrawY", u.DrawY, v.DrawY);
            campo("MinZ", u.MinZ, v.MinZ), campo("MaxZ", u.MaxZ, v.MaxZ);
            pon(z);
        }
        if (!(p.Pr.Pun == q.Pr.Pun)) pon("estilo de puntos");
        if (!(p.Pr.Pols == q.Pr.Pols)) pon("estilo de polilíneas");
        if (!(p.Pr.Tri == q.Pr.Tri)) pon("estilo del MDT");
        if (!(p.Pr.Cua == q.Pr.Cua)) pon("cuadrícula");
        if (!(p.Pr.Pref == q.Pr.Pref)) pon("prefijo");
        if (p.OT != q.OT) pon("OT");
        r.push_back(t);
    }
    std::string t;
    for (const auto& s : r) t += (t.empty() ? "" : "; ") + s;
    return t;
}

// Commands the census does not run, each with its reason: they leave the
// program, hand the project to another program or to the printer, or are
// the save and undo the census itself uses.
const std::map<std::string, const char*>& no_censadas() {
    static const std::map<std::string, const char*> m{
        {"1202", "guardar: lo usa el censo"},
        {"1831", "deshacer: cambia el proyecto por su nivel, a petición"},
        {"1832", "rehacer: como deshacer"},
    };
    return m;
}

// The parts of a drawing a command may be meant to change.
enum Parte : unsigned {
    Cabecera = 1u << 0,
    Puntos = 1u << 1,
    Triangulos = 1u << 2,
    Polilineas = 1u << 3,
    Textos = 1u << 4,
    Capas = 1u << 5,
    Curvas = 1u << 6,
    Vista = 1u << 7,
    Estilos = 1u << 8,  // how points, polylines and the model are drawn
    Cuadricula = 1u << 9,
    Documento = 1u << 10,
    Punto_Base = 1u << 11,  // slot 0 of the points: the drawing's base point
    // The layers added after those the drawing had, and the current layer
    // when it is one of them: the layers that were there stay as they were.
    Capas_Nuevas = 1u << 12,
    // The polylines added after those the drawing had.
    Polilineas_Nuevas = 1u << 13,
};

// What an accepted command is meant to change: parts of the drawing shown
// (the plan), the drawings it adds after those the project had (and which
// one is current), and parts of every drawing of one class (of the one so
// named, when a name is given). The rest of the project must stay as it was.
struct Cambio_Aceptado {
    const char* que;
    unsigned en_el_plano = 0;
    bool dibujos_nuevos = false;
    const char* clase = nullptr;
    unsigned en_la_clase = 0;
    const char* nombre = nullptr;
};

// Commands whose unedited acceptance changes the project by its own rule
// (they build what their window sets up, or open or insert what was
// chosen), each with what it does and the parts that holds.
const std::map<std::string, Cambio_Aceptado>& acepta_cambia() {
    static const std::map<std::string, Cambio_Aceptado> m{
        {"9254", {"aceptado, inserta como bloque el formato de hoja elegido", Puntos | Textos | Documento}},
        {"5402", {"aceptado, hace los planos de perfiles: añade el dibujo de los planos y pone el punto base de "
                  "cada sección en su celda", 0, true, "PERFIL", Punto_Base}},
        {"5408", {"aceptado, hace los planos de las secciones tipo: añade su dibujo y pone el punto base de cada "
                  "una en su celda", 0, true, "SECCION", Punto_Base}},
        {"1522", {"aceptado, inserta el dibujo elegido en el actual y encuadra la vista en el resultado (la suma "
                  "de los dibujos no conserva la vista)",
                  Puntos | Triangulos | Polilineas | Textos | Capas | Curvas | Vista}},
        {"2119", {"aceptado, crea las bases", Puntos | Capas_Nuevas}},
        {"2122", {"aceptado, elimina los puntos repetidos (y los renumera en el MDT y las polilíneas)",
                  Puntos | Triangulos | Polilineas}},
        {"2171", {"aceptado, quita los vértices sobrantes de las polilíneas activas (sus puntos, el MDT y las "
                  "curvas que se apoyaban en ellos)", Puntos | Triangulos | Polilineas | Curvas}},
        {"7308", {"aceptado, quita los vértices sobrantes de las curvas de nivel (sus puntos, el MDT y las "
                  "curvas que se apoyaban en ellos)", Puntos | Triangulos | Polilineas | Curvas}},
        {"2173", {"aceptado, pasa de capa los puntos del código", Puntos | Capas_Nuevas}},
        {"2175", {"aceptado, elimina los puntos del código (y el MDT, las polilíneas y las curvas sobre ellos)",
                  Puntos | Triangulos | Polilineas | Curvas}},
        {"2271", {"aceptado, une los puntos por sus códigos", Puntos | Polilineas | Capas}},
        {"2382", {"aceptado, escala los textos por el factor mostrado", Textos}},
        {"2582", {"aceptado, escala los textos elegidos por el factor mostrado", Textos}},
        {"2411", {"aceptado, crea la capa y la hace actual", Capas_Nuevas}},
        {"2538", {"aceptado, rotula la superficie de cada polilínea", Textos | Capas_Nuevas}},
        {"2611", {"crea el MDT y después dice lo que tardó", Triangulos | Curvas | Estilos}},
        {"2711", {"aceptado, calcula las curvas de nivel", Curvas}},
        {"2752", {"aceptado, rotula las curvas de nivel", Textos | Capas_Nuevas}},
        {"3052", {"aceptado, escala las Y por el factor mostrado desde la Y mínima y encuadra la vista en lo "
                  "escalado", Puntos | Textos | Vista}},
        {"3056", {"aceptado, pone a la capa actual las cotas del otro MDT, en un dibujo nuevo", Puntos, true}},
        {"5404", {"aceptado, crea la malla de puntos sobre el MDT en un dibujo nuevo", 0, true}},
        {"5511", {"aceptado, hace el listado en su dibujo de documento", 0, false, "OTROS", Documento,
                  "EJE 1 EN PLANTA DE OBRA"}},
        {"5512", {"aceptado, hace el listado en su dibujo de documento", 0, false, "OTROS", Documento,
                  "RASANTE 1"}},
        {"5513", {"aceptado, hace el listado en su dibujo de documento", 0, false, "OTROS", Documento,
                  "PERFILES DEL TERRENO - EJE 1"}},
        {"5514", {"aceptado, hace el listado en su dibujo de documento", 0, false, "OTROS", Documento,
                  "LONGITUDINAL DEL TERRENO - EJE 1"}},
        {"5515", {"aceptado, hace el listado en su dibujo de documento", 0, false, "OTROS", Documento,
                  "PERFIL LONGITUDINAL COMPUESTO - EJE 1"}},
        {"9251", {"aceptado, inserta el bloque elegido", Puntos | Textos | Documento}},
        {"9252", {"aceptado, superpone el dibujo elegido: lo nombra en el punto base del actual", Punto_Base}},
        {"5114", {"aceptada la galería, añade la sección tipo elegida como un dibujo más", 0, true}},
        {"5405", {"aceptado, calcula el volumen entre los dos MDT y hace sus dibujos", 0, true}},
        {"6011", {"aceptado con \"Crear Recuadro\" en Sí, como viene, encuadra el dibujo entero y dibuja el "
                  "recuadro de la vista", Puntos | Polilineas_Nuevas | Capas_Nuevas | Vista}},
    };
    return m;
}

// The project after an accepted command with what the command is meant to
// change put back as it was: empty when nothing else changed, else where.
std::string fuera_de_lo_suyo(const Cambio_Aceptado& c, const std::string& antes, const std::string& despues) {
    vlm::Contenido_Vel a, b;
    try {
        a = vlm::Decodifica_Fichero_Vel(antes);
        b = vlm::Decodifica_Fichero_Vel(despues);
    } catch (const std::exception& e) {
        return std::string("ilegible: ") + e.what();
    }
    auto& x = a.almacen;
    auto& y = b.almacen;
    auto pon = [](unsigned partes, const u_Velmora1& p, u_Velmora1& q) {
        if (partes & Cabecera) q.Cb = p.Cb;
        if (partes & Puntos) q.Pt = p.Pt;
        if (partes & Triangulos) q.Tr = p.Tr;
        if (partes & Polilineas) q.Cn = p.Cn;
        if ((partes & Polilineas_Nuevas) && q.Cn.NoPoli > p.Cn.NoPoli && q.Cn.Cn.UBound() > p.Cn.Cn.UBound()) {
            q.Cn.NoPoli = p.Cn.NoPoli;
            q.Cn.Cn.ReDimPreserve(p.Cn.Cn.UBound());
        }
        if (partes & Textos) q.TeX = p.TeX;
        if (partes & Capas) q.Cp = p.Cp;
        if ((partes & Capas_Nuevas) && q.Cp.nocap > p.Cp.nocap && q.Cp.Capas.UBound() > p.Cp.Capas.UBound()) {
            if (q.Cp.Caprincipal > p.Cp.nocap) q.Cp.Caprincipal = p.Cp.Caprincipal;
            q.Cp.nocap = p.Cp.nocap;
            q.Cp.Capas.ReDimPreserve(p.Cp.Capas.UBound());
        }
        if (partes & Curvas) q.Cv = p.Cv;
        if (partes & Vista) q.Pr.Zm = p.Pr.Zm;
        if (partes & Estilos) q.Pr.Pun = p.Pr.Pun, q.Pr.Pols = p.Pr.Pols, q.Pr.Tri = p.Pr.Tri;
        if (partes & Cuadricula) q.Pr.Cua = p.Pr.Cua;
        if (partes & Documento) q.OT = p.OT;
        if (partes & Punto_Base) {
            auto base = [](const auto& a, auto& b) {
                if (a.size() > 0 && b.size() > 0) b[0] = a[0];
            };
            base(p.Pt.X, q.Pt.X), base(p.Pt.Y, q.Pt.Y), base(p.Pt.z, q.Pt.z), base(p.Pt.Nmb, q.Pt.Nmb);
            base(p.Pt.Codigo, q.Pt.Codigo), base(p.Pt.Inform, q.Pt.Inform), base(p.Pt.CapaP, q.Pt.CapaP);
        }
    };
    if (c.dibujos_nuevos && y.N > x.N) {
        y.N = x.N;
        y.D.ReDimPreserve(x.N);
        y.a = x.a;
    }
    for (std::int32_t i = 1; i <= std::min(x.N, y.N); ++i) {
        const auto& p = x.D[static_cast<std::size_t>(i)];
        auto& q = y.D[static_cast<std::size_t>(i)];
        if (i == x.a) pon(c.en_el_plano, p, q);
        if (c.clase && p.CLASE == c.clase && (!c.nombre || p.Nombre == c.nombre)) pon(c.en_la_clase, p, q);
    }
    const std::string r = vlm::Bytes_Fichero_Vel(x), s = vlm::Bytes_Fichero_Vel(y);
    return r == s ? std::string() : diferencia(r, s);
}

// Commands whose cancel changes the project by its own rule, each with what
// it does.
const std::map<std::string, const char*>& cancela_cambia() {
    static const std::map<std::string, const char*> m{
        {"9252", "cancelada la elección, el dibujo se queda sin dibujo superpuesto: es como se quita"},
    };
    return m;
}

// Commands that do their work at once and then tell it in a box whose
// answer they do not use, each with what it does.
const std::map<std::string, const char*>& cuenta_lo_hecho() {
    static const std::map<std::string, const char*> m{
        {"2232", "pasa los puntos a la capa de su polilínea y dice cuántos (Sí, No y Cancelar, sin uso)"},
    };
    return m;
}

// The drawing of the example the census runs its commands on: the road's plan.
constexpr const char* kEjemplo = "Carretera/Carretera 04 - Resultados.vel";
constexpr const char* kPlanta = "Carretera";

std::int32_t dibujo_llamado(const std::string& nombre, const char* clase) {
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        const auto& d = Dibujos.D[static_cast<std::size_t>(i)];
        if (d.Nombre == nombre && d.CLASE == clase) return i;
    }
    return 0;
}

std::int32_t dibujo_llamado_clase(const char* clase) {
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].CLASE == clase) return i;
    return 0;
}

// What the road's plan lacks of what the commands work on, added to it:
// plain polylines through its survey points (break lines of the model), a
// platform outline, more texts, and a block drawing inserted at a point.
void con_lo_que_le_falta() {
    auto& d = Dibujo_Actual;
    auto polilinea = [&](std::int32_t tipo, const std::vector<std::int32_t>& v) {
        ++d.Cn.NoPoli;
        d.Cn.Cn.ReDimPreserve(d.Cn.NoPoli);
        auto& r = d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)];
        r.Capa = d.Pt.CapaP[static_cast<std::size_t>(v[0])];
        r.col = 0;
        r.nVer = static_cast<std::int32_t>(v.size());
        r.Ver.ReDim(r.nVer);
        r.Ver[0] = tipo;
        for (std::size_t k = 0; k < v.size(); ++k) r.Ver[k + 1] = v[k];
    };
    polilinea(0, {1, 2, 3, 4, 5, 6});
    polilinea(0, {40, 41, 42, 43});
    polilinea(-4001, {60, 61, 62, 63, 60});
    vlm::entidades::texto_crea("Vértice 7", d.Pt.X[7] + 0.0004, d.Pt.Y[7] - 0.0003, 12.5, 1.5, "Arial", 0, 0);
    vlm::entidades::texto_crea("Cuneta", d.Pt.X[30], d.Pt.Y[30], 0, 2, "Arial", 0, 0);
    // A block: a copy of a typical section's drawing, its base point at its
    // first point, inserted at survey point 20 scaled and turned.
    u_Velmora1 b = Dibujos.D[static_cast<std::size_t>(dibujo_llamado("Camino rural", "SECCION"))];
    b.CLASE = "BLOQUE";
    b.Nombre = "Señal";
    b.Pt.X[0] = b.Pt.X[1];
    b.Pt.Y[0] = b.Pt.Y[1];
    ++Dibujos.N;
    Dibujos.D.ReDimPreserve(Dibujos.N);
    Dibujos.D[static_cast<std::size_t>(Dibujos.N)] = std::move(b);
    Punto_crea("B1", d.Pt.X[20] + 1.5, d.Pt.Y[20] - 2.25, d.Pt.z[20], "**Señal/2/50", d.Pt.CapaP[20]);
}

// Digits below the millimetre on every point of every drawing, its base
// point (slot 0) included: a window that writes back what it showed with
// three decimals would lose them.
void con_decimas_de_milimetro() {
    for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
        // The current record lends its points to the drawing shown.
        auto& r = Dibujos.D[static_cast<std::size_t>(i)];
        auto& p = r.Prestado.activo() ? Dibujo_Actual.Pt : r.Pt;
        const std::int32_t hasta = std::min<std::int32_t>({p.nPtos, p.X.UBound(), p.Y.UBound(), p.z.UBound()});
        for (std::int32_t k = 0; k <= hasta; ++k) {
            const auto j = static_cast<std::size_t>(k);
            p.X[j] += 0.000123 + 1e-5 * (k % 7);
            p.Y[j] += 0.000456;
            p.z[j] += 0.00078;
        }
    }
}

// Digits below what their windows show on the plan's own values: its
// contour intervals (as the model and the contours made keep them), its
// grid's spacings, and the height, angle and place of its texts.
void con_decimas_en_el_plano() {
    auto& d = Dibujo_Actual;
    d.Tri.EquidFinas += 0.000123;
    d.Tri.EquidMaestras += 0.000456;
    d.Cv.Param.finas = d.Tri.EquidFinas;
    d.Cv.Param.Maestras = d.Tri.EquidMaestras;
    if (d.Cua.IntervH > 0) d.Cua.IntervH += 0.000789;
    if (d.Cua.IntervV > 0) d.Cua.IntervV += 0.000321;
    for (std::int32_t k = 1; k <= d.TeX.NoTex && k <= d.TeX.TeX.UBound(); ++k) {
        auto& t = d.TeX.TeX[static_cast<std::size_t>(k)];
        t.X1 += 0.000147;
        t.Y1 += 0.000258;
        if (t.Alto > 0) t.Alto += 0.000369;
        t.Angl += 0.000741;
    }
}

// Digits below what their windows show on the road's values the project
// data record keeps: the box-cut's superelevation, crown, widening,
// transition and topsoil, and the sections' label height.
void con_decimas_en_los_datos_de_la_obra() {
    const std::int32_t i = dibujo_llamado_clase("DATOS1");
    ASSERT_GT(i, 0);
    auto& T = Dibujos.D[static_cast<std::size_t>(i)].TeX.TeX;
    ASSERT_GE(T.UBound(), 120);
    T_Texto& t = T[120];
    ASSERT_EQ(t.X1, -1) << "the example keeps its box-cut values";
    t.Y1 += 0.000123;
    t.X2 += 0.000456;
    t.Y2 += 0.000789;
    t.X3 += 0.000321;
    t.Anch_R += 0.000654;
    if (T[103].Alto != 0) T[103].Alto += 0.000987;
}

// Faults the census found that are not mended yet, by mode: each command
// with what it changes. The census fails on any other command, and on one
// of these once it is mended (so the list only shrinks).
const std::map<std::string, const char*>& pendientes(Modo m) {
    static const std::map<std::string, const char*> cancela{
    };
    static const std::map<std::string, const char*> acepta{
    };
    return m == Modo::Cancela ? cancela : acepta;
}

struct Censo : Programa_Fixture {
    explicit Censo(int vigilancia = 120) : Programa_Fixture(kEjemplo, vigilancia) {}
    // The project every command starts from, as saved, and its plan.
    std::string base;
    std::int32_t planta = 0;
    // The report of a program fault is a fault of the command that shows it.
    vlm::platform::VentanaErrorGuionada informes;
    vlm::platform::VentanaErrorGuionada::Instala instala_informes{informes};
    std::unique_ptr<Guion_Censo> g;
    std::vector<std::string> abiertas;  // the commands that opened something
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst_g;
    // Commands whose first window only is accepted, the rest cancelled: a
    // window found by running them may ask again until it is cancelled.
    std::set<std::string> una_vez_solo;

    void SetUp() override {
        Programa_Fixture::SetUp();
        if (HasFatalFailure()) return;
        g = std::make_unique<Guion_Censo>();
        inst_g = std::make_unique<vlm::Servicio_Guionado::Instala>(*g);
        planta = dibujo_llamado(kPlanta, "PLANTA");
        ASSERT_GT(planta, 0);
        elige(planta);
        if (HasFatalFailure()) return;
        con_lo_que_le_falta();
        con_decimas_de_milimetro();
        con_decimas_en_el_plano();
        // Every drawing's extents as the program keeps them for what it now
        // holds (the digits added move their height ranges): each drawing
        // made current in turn, as a user opens it, its extents counted,
        // and the plan shown again. A drawing whose stored range were left
        // stale would be refreshed by any command that reads it.
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) {
            if (i != Dibujos.a) M_Dibujo_Pon(i, true);
            vlm::render::MaximosyMinimos(false, false, true);
        }
        M_Dibujo_Pon(planta, false);
        ASSERT_EQ(Dibujos.a, planta);
        // The linear work's own values too: its label heights.
        auto& o = vlm::roads::Obra_Actual();
        vlm::roads::Clo_Propiedades_Taludes(o);
        vlm::roads::T_Parametros_Obra p = o.P;
        p.Altura += 0.000123;
        p.Altura_Esp += 0.000456;
        p.PK_Origen += 0.000321;
        p.Intervalo += 0.000654;
        p.Ancho_Izq += 0.000147;
        p.Ancho_Drc += 0.000258;
        p.Desplazada_Izq += 0.000369;
        p.Desplazada_Dcha += 0.000741;
        vlm::roads::Clo_Datos_Guarda(p);
        o.P = p;
        con_decimas_en_los_datos_de_la_obra();
        base = guardado();
        // Opened again: the project the commands start from is the file's.
        reabre();
        ASSERT_EQ(guardado(), base);
    }
    // The saved project opened again, as it was before the last command.
    void reabre() {
        {
            std::ofstream f(obra, std::ios::binary | std::ios::trunc);
            f.write(base.data(), static_cast<std::streamsize>(base.size()));
        }
        Carga_Velmora(obra, false);
        pinta();
    }
    // Before each command: the project as saved, on its plan. Opened again
    // whatever the last command did: what it left outside the file (the
    // linear work computed, a pick, the view) must not reach the next. The
    // 3D view a command opened is left as a user leaves it, by its "Cerrar
    // 3D": it stays open across an opened project, and a command run in it
    // fits its projection, not the plan's view.
    void restaura() {
        if (Vista_3D.Activa) orden("8861");
        reabre();
    }
    void TearDown() override {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v != w.get() && v->isVisible()) v->close();
        inst_g.reset();
        g.reset();
        Programa_Fixture::TearDown();
    }

    std::string guardado() {
        orden("1202");
        return lee(obra);
    }

    // Windows other than the main one that are up.
    std::set<QWidget*> ventanas() const {
        std::set<QWidget*> s;
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v != w.get() && v->isVisible() && (v->inherits("QDialog") || v->inherits("QMainWindow") ||
                                                   !v->windowTitle().isEmpty()))
                s.insert(v);
        return s;
    }

    // One command run as the census runs it: every window answered by the
    // mode, Esc at each mouse step, windows left open closed; whether it
    // opened anything.
    bool corre(const std::string& n, Modo modo, Portero* fuera = nullptr) {
        g->modo = modo;
        g->primera = true;
        g->filas.clear();
        const auto antes_ventanas = ventanas();
        const auto dibujo = Dibujos.a;
        g->pedidos = 0;
        g->aceptadas = 0;
        informes.llamadas.clear();
        g->vistos.clear();
        int pasos = 0;
        std::optional<Portero> propio;
        if (!fuera) propio.emplace(modo, g->una_vez);
        Portero& portero = fuera ? *fuera : *propio;
        // CENSO_TRAZA names each command as it starts: the last one named is the one that hangs.
        if (std::getenv("CENSO_TRAZA")) std::cerr << "orden " << n << std::endl;
        orden(n.c_str());
        for (int k = 0; k < 8 && !vlm::ordenes::interaccion().Orden_Actual.empty(); ++k) {
            ++pasos;
            QTest::keyClick(w->draw, Qt::Key_Escape);
            pinta();
        }
        int nuevas = 0;
        for (QWidget* v : ventanas())
            if (!antes_ventanas.count(v)) {
                ++nuevas;
                v->close();
            }
        pinta();
        // A command that showed another drawing: back to the one saved, as the
        // drawings tree goes back (the index alone would leave the other
        // drawing's entities in the plan).
        if (Dibujos.a != dibujo && Dibujos.a >= 1 && dibujo >= 1 && dibujo <= Dibujos.N) vlm::Haz_y_Lee(dibujo);
        return g->pedidos > 0 || portero.vistos > 0 || pasos > 0 || nuevas > 0;
    }

    // Runs each command as the census does; the faults found, one line each.
    std::vector<std::string> censa(const std::vector<std::string>& numeros, Modo modo) {
        std::vector<std::string> fallos;
        g->modo = modo;
        for (const std::string& n : numeros) {
            restaura();
            // The undo stack holds the state the command starts from, as it
            // does after any command: a level the command then takes is its own.
            Deshacer(0);
            const auto nivel = Estado_Proyecto.Nivel_Deshacer, maximo = Estado_Proyecto.Nivel_Maximo;
            const bool una_vez = g->una_vez;
            if (una_vez_solo.count(n)) g->una_vez = true;
            Portero portero(modo, g->una_vez);
            const bool abrio = corre(n, modo, &portero);
            g->una_vez = una_vez;
            const bool deshacer = Estado_Proyecto.Nivel_Deshacer != nivel || Estado_Proyecto.Nivel_Maximo != maximo;
            const std::string despues = guardado();
            const bool bytes = despues != base;
            if (abrio) abiertas.push_back(n);
            if (!informes.llamadas.empty()) fallos.push_back(n + ": informe de error");
            if (std::getenv("CENSO_TRAZA"))
                for (const auto& v : g->vistos) std::cerr << n << " vio " << v << std::endl;
            const auto cambio = modo == Modo::Acepta ? acepta_cambia().find(n) : acepta_cambia().end();
            const bool listada = cambio != acepta_cambia().end();
            const bool actua = modo == Modo::Cancela && cancela_cambia().count(n) > 0;
            if (abrio && !actua && !cuenta_lo_hecho().count(n)) {
                std::string que;
                if (listada) {
                    // Its own change is left out; what else it changed is a fault.
                    if (!bytes) que += " aceptada sin tocar no cambia nada: quítala de las que cambian al aceptarlas";
                    else if (const std::string otro = fuera_de_lo_suyo(cambio->second, base, despues); !otro.empty())
                        que += " bytes fuera de lo suyo (" + otro + ")";
                } else {
                    if (bytes) que += " bytes (" + diferencia(base, despues) + ")";
                    if (deshacer) que += " deshacer";
                }
                if (!que.empty()) {
                    std::string como;
                    for (const auto& v : g->vistos) como += " [" + v + "]";
                    for (const auto& v : portero.nombres) como += " [" + v + "]";
                    fallos.push_back(n + ":" + que + como);
                }
            }
        }
        return fallos;
    }

    // A number typed with a decimal comma, as the Spanish keyboard gives it,
    // into each numeric box of each editor and accepted: the editor opened
    // again shows the value typed (to the decimals the box shows), or the
    // value was refused with a message and the old one stays. The boxes
    // that do not, one line each; `cajas` counts the boxes typed into.
    std::vector<std::string> comas(const std::vector<std::string>& numeros, int& cajas) {
        const std::string tecleado = "12,345";
        const double valor = 12.345;
        std::vector<std::string> fallos;
        for (const std::string& n : numeros) {
            restaura();
            g->teclea.clear();
            corre(n, Modo::Cancela);
            const auto filas = g->filas;
            g->filas.clear();
            for (std::size_t k = 0; k < filas.size(); ++k) {
                const auto& f = filas[k];
                // A box that holds a decimal number: a decimal row, or a text
                // row showing one with a point.
                const std::string antes = vlm::Trim(f.texto);
                const bool decimal = f.tipo == p7_ValorDc;
                const bool texto_numero = f.tipo == p0_Texto__ && antes.find('.') != std::string::npos &&
                                          antes.find_first_not_of("-+0123456789.") == std::string::npos;
                if (!f.editable || (!decimal && !texto_numero)) continue;
                ++cajas;
                const int fila = static_cast<int>(k) + 1;
                const auto avisos = g->cajas.llamadas.size();
                g->teclea = {{fila, tecleado}};
                corre(n, Modo::Acepta);
                g->teclea.clear();
                const bool avisado = g->cajas.llamadas.size() > avisos;
                corre(n, Modo::Cancela);
                if (g->filas.size() <= k) {
                    std::string como;
                    for (const auto& v : g->vistos) como += " [" + v + "]";
                    fallos.push_back(n + " fila " + std::to_string(fila) + ": el editor no se abre otra vez" + como);
                    continue;
                }
                const std::string visto = g->filas[k].texto;
                // The decimals the box shows: its own, or those of the text it held.
                const int decimales = decimal ? f.decimales : static_cast<int>(antes.size() - (antes.find('.') + 1));
                const double tolerancia = decimales > 0 ? 0.5 * std::pow(10.0, -decimales) + 1e-9 : 1e-9;
                const bool guardado = std::fabs(S_Val(visto) - valor) <= tolerancia;
                if (!guardado && !(avisado && visto == f.texto))
                    fallos.push_back(n + " fila " + std::to_string(fila) + " \"" + f.etiqueta + "\": tecleado " +
                                     tecleado + ", antes " + f.texto + ", ahora " + visto);
            }
        }
        return fallos;
    }

    // A number typed with a decimal comma into each cell of the grids of the
    // windows a command opens, as a user types it: a click on the cell, the
    // keys, Enter. Each visible column that takes decimals gets it in its
    // first row holding data; the window is accepted and opened again, and
    // the cell shows the value typed (to its decimals), or the value was
    // refused with a message and the cell shows what it did. The cells that
    // do not, and the windows that do not open again, one line each;
    // `celdas` counts the cells typed into.
    std::vector<std::string> comas_en_rejillas(const std::vector<std::string>& numeros, int& celdas) {
        struct Tecleada {
            std::string ventana;
            std::size_t tabla;
            std::int32_t fila, col;
            int decimales;
            std::string antes, tecleado;
            std::optional<std::string> visto;
        };
        std::vector<std::string> fallos;
        for (const std::string& n : numeros) {
            restaura();
            std::vector<Tecleada> tecleadas;
            std::vector<std::string> sin_celda;
            Portero teclea(Modo::Acepta, true);
            teclea.en_la_ventana = [&](QWidget& v) {
                // Only the window the census accepts: the first of the command.
                if (!tecleadas.empty()) return;
                const auto tablas = v.findChildren<Tabla0*>();
                for (std::size_t k = 0; k < static_cast<std::size_t>(tablas.size()); ++k) {
                    Tabla0& t = *tablas[static_cast<qsizetype>(k)];
                    if (!t.isVisible()) continue;
                    for (std::int32_t c = 1; c < t.Cols() && c < vlm::tabla::kColumnas; ++c) {
                        const auto& f = t.Formato(c);
                        if (f.Invisible == vlm::tabla::Verdadero || f.Bloquea == vlm::tabla::Verdadero ||
                            !vlm::tabla::es_real(f.Formato) || f.Decimales < 1 || t.Tablero->isColumnHidden(c - 1))
                            continue;
                        std::int32_t r = 1;
                        while (r < t.Rows() && vlm::Trim(std::string(t.Celdas().texto(r, c))).empty()) ++r;
                        if (r >= t.Rows()) continue;
                        const std::string antes(t.Celdas().texto(r, c));
                        const std::string tecleado = std::fabs(S_Val(antes) - 2.5) < 0.01 ? "7,25" : "2,50";
                        const QModelIndex i = t.Tablero->model()->index(r - 1, c - 1);
                        t.Tablero->scrollTo(i);
                        vlm::test::clic(t.Tablero->viewport(), Qt::LeftButton, {}, t.Tablero->visualRect(i).center());
                        if (t.Row() != r || t.Col() != c) {
                            sin_celda.push_back(n + " " + v.windowTitle().toStdString() + " celda " + std::to_string(r) +
                                                "," + std::to_string(c) + ": un clic no la elige");
                            continue;
                        }
                        // The first key opens the cell's box with it, the rest go into the box.
                        const QString q = QString::fromStdString(tecleado);
                        // What a cell's Enter opens (a message, a window) is left as a user leaves it:
                        // the timer of the Portero typing here does not run again until this returns.
                        Portero responde(Modo::Cancela);
                        responde.deja = &v;
                        QTest::keyClicks(t.Tablero, q.left(1));
                        QTest::keyClicks(t.Casilla, q.mid(1));
                        QTest::keyClick(t.Casilla, Qt::Key_Return);
                        tecleadas.push_back({nombre_de(v), k, r, c, f.Decimales, antes, tecleado, std::nullopt});
                        if (std::getenv("CENSO_TRAZA"))
                            std::cerr << n << " " << nombre_de(v) << " celda " << r << "," << c << " tecleado "
                                      << tecleado << std::endl;
                    }
                }
            };
            const auto avisos = g->cajas.llamadas.size();
            // A command found by its windows may ask again after each accepted
            // one until cancelled: only its first is accepted, here too.
            const bool una_vez = g->una_vez;
            if (una_vez_solo.count(n)) g->una_vez = true;
            corre(n, Modo::Acepta, &teclea);
            g->una_vez = una_vez;
            const bool avisado = g->cajas.llamadas.size() > avisos;
            fallos.insert(fallos.end(), sin_celda.begin(), sin_celda.end());
            if (tecleadas.empty()) continue;
            celdas += static_cast<int>(tecleadas.size());
            Portero lee(Modo::Cancela);
            lee.en_la_ventana = [&](QWidget& v) {
                const auto tablas = v.findChildren<Tabla0*>();
                for (auto& c : tecleadas)
                    if (!c.visto && c.ventana == nombre_de(v) && c.tabla < static_cast<std::size_t>(tablas.size())) {
                        const Tabla0& t = *tablas[static_cast<qsizetype>(c.tabla)];
                        if (c.fila < t.Rows() && c.col < t.Cols()) c.visto = std::string(t.Celdas().texto(c.fila, c.col));
                    }
            };
            corre(n, Modo::Cancela, &lee);
            for (const auto& c : tecleadas) {
                const std::string donde = n + " " + c.ventana + " celda " + std::to_string(c.fila) + "," +
                                          std::to_string(c.col);
                if (!c.visto) {
                    std::string como;
                    for (const auto& v : lee.nombres) como += " [" + v + "]";
                    fallos.push_back(donde + ": la ventana no se abre otra vez" + como);
                    continue;
                }
                const double tolerancia = 0.5 * std::pow(10.0, -c.decimales) + 1e-9;
                const bool guardado = std::fabs(S_Val(*c.visto) - S_Val(c.tecleado)) <= tolerancia;
                if (!guardado && !(avisado && *c.visto == c.antes))
                    fallos.push_back(donde + ": tecleado " + c.tecleado + ", antes " + c.antes + ", ahora " + *c.visto);
            }
        }
        return fallos;
    }

    // The editors the menu names, every window of each accepted; then the
    // commands found to open a window that offers to accept, the first
    // window of each.
    std::vector<std::string> todos_los_editores(int parte) {
        auto numeros = del_menu(parte, true);
        for (const auto& n : editores(parte))
            if (std::find(numeros.begin(), numeros.end(), n) == numeros.end()) {
                numeros.push_back(n);
                una_vez_solo.insert(n);
            }
        return numeros;
    }

    static std::string nombre_de(const QWidget& v) {
        return std::string(v.metaObject()->className()) + " \"" + v.windowTitle().toStdString() + "\"";
    }

    // The commands of shard `parte` that open a window offering to accept
    // what it shows (a property list, a window with Aceptar),
    // found by running each cancelled; once per shard in a process.
    std::vector<std::string> editores(int parte) {
        static std::map<int, std::vector<std::string>> hallados;
        if (auto i = hallados.find(parte); i != hallados.end()) return i->second;
        return hallados[parte] = editores_de(del_menu(parte));
    }
    std::vector<std::string> editores_de(const std::vector<std::string>& numeros) {
        std::vector<std::string> r;
        for (const auto& n : numeros) {
            restaura();
            g->aceptables = 0;
            Portero p(Modo::Cancela);
            corre(n, Modo::Cancela, &p);
            if (g->aceptables > 0 || !p.aceptables.empty()) r.push_back(n);
        }
        return r;
    }

    // The menu's commands that the dispatcher runs, in shard `parte` of 4;
    // with `editores`, only the rows that name an editor of what the
    // project holds (an editor, a table, properties, editing or the fitting
    // window); `editores()` adds those found by the windows they open.
    static std::vector<std::string> del_menu(int parte, bool editores = false) {
        return vlm::test::Ordenes_del_Menu(parte, 4, [editores](const std::string& n, const std::string& texto) {
            if (no_censadas().count(n)) return false;
            if (!editores) return true;
            const QString t = QString::fromStdString(texto).toCaseFolded();
            bool es = false;
            for (const char* p : {"editor", "edita", "tabla", "propiedades", "ajust", "utm"})
                es = es || t.contains(QString::fromUtf8(p));
            return es;
        });
    }
};

struct Censo_Parte : Censo, ::testing::WithParamInterface<int> {
    // A shard first finds its editors by running every command of it cancelled.
    Censo_Parte() : Censo(300) {}
};

std::string lista(const std::vector<std::string>& v) {
    std::string t;
    for (const auto& s : v) t += "\n  " + s;
    return t;
}

// Faults the census sees only after some other tests have run in the same
// process (state one of them leaves that the program's reset does not
// clear), by mode: not mended yet, and neither asserted nor required while
// listed, each with what it changes.
const std::map<std::string, const char*>& segun_el_orden(Modo m) {
    static const std::map<std::string, const char*> cancela{};
    static const std::map<std::string, const char*> acepta{};
    return m == Modo::Cancela ? cancela : acepta;
}

// The faults found that are not among the pending ones, and the pending
// ones of these commands that were not found.
std::vector<std::string> inesperados(const std::vector<std::string>& fallos, const std::vector<std::string>& numeros,
                                     Modo m) {
    std::vector<std::string> r;
    std::set<std::string> vistos;
    for (const auto& f : fallos) {
        const std::string n = f.substr(0, f.find(':'));
        vistos.insert(n);
        if (!pendientes(m).count(n) && !segun_el_orden(m).count(n)) r.push_back(f);
    }
    for (const auto& n : numeros)
        if (pendientes(m).count(n) && !vistos.count(n)) r.push_back(n + ": ya no falla; quítala de la lista de pendientes");
    return r;
}

}  // namespace

TEST_P(Censo_Parte, CancelarNoCambiaNada) {
    const auto numeros = del_menu(GetParam());
    ASSERT_GT(numeros.size(), 20u);
    const auto fallos = censa(numeros, Modo::Cancela);
    const auto otros = inesperados(fallos, numeros, Modo::Cancela);
    EXPECT_TRUE(otros.empty()) << "órdenes que cambian el proyecto al cancelarlas:" << lista(otros);
    // Many commands ask something first: a census that saw no window saw nothing.
    EXPECT_GT(abiertas.size(), numeros.size() / 5);
    std::cout << numeros.size() << " órdenes, " << abiertas.size() << " abren una ventana, una caja o un paso\n";
}

TEST_P(Censo_Parte, AceptarSinTocarNoCambiaNada) {
    const auto numeros = todos_los_editores(GetParam());
    const auto fallos = censa(numeros, Modo::Acepta);
    const auto otros = inesperados(fallos, numeros, Modo::Acepta);
    EXPECT_TRUE(otros.empty()) << "órdenes que cambian el proyecto aceptadas sin tocar:" << lista(otros);
    std::cout << numeros.size() << " editores, " << abiertas.size() << " abiertos\n";
}

TEST_P(Censo_Parte, ComaDecimalSeGuardaComoSeEscribe) {
    int cajas = 0;
    const auto fallos = comas(del_menu(GetParam(), true), cajas);
    EXPECT_TRUE(fallos.empty()) << "cajas numéricas que no guardan lo tecleado con coma:" << lista(fallos);
    std::cout << cajas << " cajas numéricas con coma decimal\n";
}

TEST_P(Censo_Parte, ComaDecimalEnLasRejillasSeGuardaComoSeEscribe) {
    int celdas = 0;
    const auto fallos = comas_en_rejillas(todos_los_editores(GetParam()), celdas);
    EXPECT_TRUE(fallos.empty()) << "celdas de las rejillas que no guardan lo tecleado con coma:" << lista(fallos);
    std::cout << celdas << " celdas numéricas con coma decimal\n";
}

INSTANTIATE_TEST_SUITE_P(Menu, Censo_Parte, ::testing::Range(0, 4));

// The census sees a fault planted where the program's commands are: a
// command that asks and then moves a point whatever the answer, and one
// that takes an undo level for nothing.
TEST_F(Censo, VeUnFalloSembrado) {
    vlm::ordenes::Registra_Rama("9997", [] {
        vlm::platform::dialogos().MsgBox("¿Seguro?", msg::YesNo, "Prueba");
        Dibujo_Actual.Pt.X[1] += 0.0001;
    }, vlm::ordenes::Modifica::Si);
    vlm::ordenes::Registra_Rama("9996", [] { vlm::platform::dialogos().MsgBox("¿Seguro?", msg::OKCancel, "Prueba"); },
                                vlm::ordenes::Modifica::Si);
    const auto fallos = censa({"9997", "9996"}, Modo::Cancela);
    ASSERT_FALSE(fallos.empty());
    EXPECT_EQ(fallos[0].rfind("9997: bytes", 0), 0u) << lista(fallos);
}

// What creating a layer may change: the layer it adds, made the current
// one. A layer that was there recoloured on the way is the command's fault,
// and the report names the field that changed.
TEST_F(Censo, CrearUnaCapaCambiaSoloLaCapaQueAñade) {
    const Cambio_Aceptado& crea = acepta_cambia().at("2411");
    const std::string antes = guardado();
    Capas_crea("Nueva", true, 0x00FF00, 0, true, 0, false, false);
    EXPECT_EQ(fuera_de_lo_suyo(crea, antes, guardado()), "");
    auto& c = Dibujo_Actual.Cp.Capas[1];
    const std::int32_t color = c.Color;
    c.Color = color ^ 0x0000FF;
    const std::string r = fuera_de_lo_suyo(crea, antes, guardado());
    EXPECT_NE(r.find("Capas[1] \"" + c.Nombre.substr(0, 40) + "\" Color " + std::to_string(color) + " → " +
                     std::to_string(c.Color)),
              std::string::npos)
        << r;
}

// The 3D view's option that leaves heights of 0 out of its box stays with
// the program when the view is left, and from one project to the next (a
// drawing that never was in 3D keeps it): switched on in the view and the
// view left, the elevation deletion that turns it off, accepted as it comes
// and answered No, saves what it found.
TEST_F(Censo, LaOpcion2DDeLaVista3DNoCambiaLoQueGuardaOtraOrden) {
    auto fallos = censa({"8865", "8861"}, Modo::Cancela);
    ASSERT_EQ(vlm::render::En3D.Cotas_Cero_2D, -1);
    ASSERT_FALSE(Vista_3D.Activa);
    const auto despues = censa({"2128"}, Modo::Acepta);
    fallos.insert(fallos.end(), despues.begin(), despues.end());
    EXPECT_TRUE(fallos.empty()) << lista(fallos);
    EXPECT_TRUE(std::find(abiertas.begin(), abiertas.end(), "2128") != abiertas.end());
}

// Scaling everything by the factor the window comes with (1, about height 0)
// moves nothing: accepted so, in the plan view, it leaves the project as it
// was, its saved view too; run after the 3D view was opened and left as the
// same (what was run before a command does not change what it does).
TEST_F(Censo, EscalarTodoPorUnoAceptadoNoCambiaLaVista) {
    auto fallos = censa({"3051"}, Modo::Acepta);
    const auto tras_3d = censa({"5136", "3051"}, Modo::Acepta);
    fallos.insert(fallos.end(), tras_3d.begin(), tras_3d.end());
    EXPECT_TRUE(fallos.empty()) << lista(fallos);
    EXPECT_EQ(std::count(abiertas.begin(), abiertas.end(), "3051"), 2);
}

namespace {

// Settings keys the program reads with a default that nothing writes, and
// why none needs a window: they are set with the installation, or the program
// writes them itself.
const std::map<std::string, const char*>& ajustes_internos() {
    static const std::map<std::string, const char*> m{
        {"Velmora / Velmora Control / LASTools", "la carpeta de unas LAStools propias, puesta al instalar"},
        {"Velmora / Velmora Opciones / Calculadora", "el programa de calculadora del escritorio, puesto al instalar"},
        {"Velmora / Velmora Proceso / conecta", "si la instalación deja enviar el resumen de un informe de error"},
    };
    return m;
}

// Keys that a window writes by itself: its placement when it closes, the
// folder and file last chosen in a file dialog, and a grid's column formats
// ("Datos" and the rest under the host's names), kept by its column window.
bool escrita_por_la_ventana(const std::string& clave) {
    for (const char* c : {"estado", "rur", "left", "width", "height", "top", "directorio y nombre", "ultima carpeta",
                          "datos"})
        if (clave == c) return true;
    return false;
}

// The program's sources, each file's text once.
const std::vector<std::string>& fuentes() {
    static const std::vector<std::string> v = [] {
        std::vector<std::string> r;
        const std::filesystem::path raiz = std::filesystem::path(VLM_RECURSOS).parent_path();
        for (const char* d : {"app", "libs", "common", "platform"})
            for (const auto& e : std::filesystem::recursive_directory_iterator(raiz / d)) {
                const auto ext = e.path().extension();
                if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
                // Judged inside the tree: the clone's own folder may be called tests.
                const std::string dentro = "/" + e.path().lexically_relative(raiz).generic_string();
                if (dentro.find("/tests/") != std::string::npos) continue;
                r.push_back(lee(e.path().string()));
            }
        return r;
    }();
    return v;
}

// Whether a window or command writes the key: a key the census's run did
// not see written (a window writes some only once a file is chosen, which
// the census never does) counts as written where a source file that writes
// settings names both the key and its area as texts.
// Whether a text calls something that writes settings: R_Grabar_…,
// settings_save…, or a helper named graba…/guarda… (either case).
bool escribe_ajustes(const std::string& f) {
    for (const char* n : {"R_Grabar_", "settings_save", "graba", "Graba", "guarda", "Guarda"})
        for (auto p = f.find(n); p != std::string::npos; p = f.find(n, p + 1)) {
            if (p > 0 && (std::isalnum(static_cast<unsigned char>(f[p - 1])) || f[p - 1] == '_') && n[0] != 'R') continue;
            auto q = p + std::strlen(n);
            while (q < f.size() && (std::isalnum(static_cast<unsigned char>(f[q])) || f[q] == '_')) ++q;
            if (q < f.size() && f[q] == '(') return true;
        }
    return false;
}

// Whether a window or command writes the key: a key the census's run did
// not see written (a window writes some only once a file is chosen, which
// the census never does) counts as written where a source file that writes
// settings names both the key and its area as texts.
// A key of a numbered series ("Columna3", "7") is named by its stem and a
// number made into text.
bool escrita_en_fuentes(const std::string& area, const std::string& clave) {
    std::string raiz = clave;
    while (!raiz.empty() && std::isdigit(static_cast<unsigned char>(raiz.back()))) raiz.pop_back();
    std::vector<std::string> nombres{"\"" + clave + "\""};
    if (raiz != clave) nombres.push_back(raiz.empty() ? "std::to_string(" : "\"" + raiz + "\"");
    const std::string a = "\"" + area;
    for (const std::string& f : fuentes())
        for (const std::string& k : nombres)
            if (f.find(k) != std::string::npos && (area.empty() || f.find(a) != std::string::npos) &&
                escribe_ajustes(f))
                return true;
    return false;
}

struct Censo_Ajustes : Censo {
    // Every command twice in one test.
    Censo_Ajustes() : Censo(900) {}
    struct Leida {
        std::string como, area, clave;  // as first spelt
    };
    std::map<std::string, Leida> leidas_sin_valor;  // by folded "aplicación|sección|clave"
    std::set<std::string> escritas;

    static std::string pliega(std::string_view s) {
        return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toCaseFolded().toStdString();
    }
    void SetUp() override {
        // Before the window loads: what it reads at start counts too.
        vlm::platform::settings_observe([this](std::string_view app, std::string_view sec, std::string_view clave,
                                               vlm::platform::SettingUse uso) {
            const std::string k = pliega(app) + "|" + pliega(sec) + "|" + pliega(clave);
            if (uso == vlm::platform::SettingUse::missing)
            {
                // The area is the section less the application's prefix ("Velmora", "MDT").
                const std::string seccion(sec);
                const auto blanco = seccion.find(' ');
                leidas_sin_valor.emplace(k, Leida{std::string(app) + " / " + seccion + " / " + std::string(clave),
                                                  blanco == std::string::npos ? seccion : seccion.substr(blanco + 1),
                                                  std::string(clave)});
            }
            else if (uso == vlm::platform::SettingUse::written || uso == vlm::platform::SettingUse::removed)
                escritas.insert(k);
        });
        Censo::SetUp();
    }
    void TearDown() override {
        Censo::TearDown();
        vlm::platform::settings_observe({});
    }

    // The keys read with their default that nothing writes.
    std::vector<std::string> sin_control() const {
        std::vector<std::string> r;
        for (const auto& [k, l] : leidas_sin_valor) {
            if (escritas.count(k) || escrita_por_la_ventana(k.substr(k.rfind('|') + 1)) ||
                ajustes_internos().count(l.como) || escrita_en_fuentes(l.area, l.clave))
                continue;
            r.push_back(l.como);
        }
        return r;
    }
};

}  // namespace

// Every setting the program reads with a default has a window or a command
// that writes it, or is named among the internal ones: every command of the
// menu is run cancelled, then each that opened a window accepted untouched, and the keys read before
// they were ever written are held against those written by then.
TEST_F(Censo_Ajustes, CadaAjusteLeidoTieneQuienLoEscriba) {
    for (int parte = 0; parte < 4; ++parte) censa(del_menu(parte), Modo::Cancela);
    // Accepted, only those that open something (the others wrote as they
    // ran), each window once.
    g->una_vez = true;
    censa(std::vector<std::string>(abiertas), Modo::Acepta);
    const auto sin = sin_control();
    EXPECT_TRUE(sin.empty()) << sin.size() << " ajustes leídos que nada escribe:" << lista(sin);
    EXPECT_GT(leidas_sin_valor.size(), 50u);
}

// The census names a key that a command reads and nothing writes, and not
// one the same command then writes.
TEST_F(Censo_Ajustes, VeUnAjusteSinControlSembrado) {
    vlm::ordenes::Registra_Rama("9993", [] {
        R_Lee_un_dato_en_Win("Velmora", "Prueba sembrada", "Sin control", "1");
        R_Lee_un_dato_en_Win("Velmora", "Prueba sembrada", "Con control", "1");
        R_Grabar_un_dato_en_Win("Velmora", "Prueba sembrada", "Con control", std::string_view("2"));
    }, vlm::ordenes::Modifica::No);
    censa({"9993"}, Modo::Cancela);
    const auto sin = sin_control();
    EXPECT_EQ(sin, std::vector<std::string>{"Velmora / Velmora Prueba sembrada / Sin control"}) << lista(sin);
}

// Each command the census once found changing the project, alone on the
// example (after a zoom in where the view is what it would change): cancelled at every step, and its editor accepted untouched.
TEST_F(Censo, CadaOrdenSolaNoCambiaNada) {
    enum class Antes { Nada, Ampliada };
    const struct {
        const char* orden;
        Modo modo;
        const char* que;
        Antes antes = Antes::Nada;
    } casos[] = {
        {"1205", Modo::Cancela, "el visor de ejemplos dejado con Esc"},
        {"1312", Modo::Cancela, "puntos ASCII sin fichero", Antes::Ampliada},
        {"1314", Modo::Cancela, "malla ráster sin fichero", Antes::Ampliada},
        {"1417", Modo::Cancela, "KML sin fichero", Antes::Ampliada},
        {"1424", Modo::Cancela, "LandXML sin fichero", Antes::Ampliada},
        {"2144", Modo::Cancela, "propiedades de los puntos"},
        {"5114", Modo::Cancela, "sección tipo dejada con Esc"},
        {"5125", Modo::Cancela, "eliminar eje"},
        {"5512", Modo::Cancela, "listado de la rasante"},
        {"2711", Modo::Cancela, "parámetros del curvado dejados con Esc"},
        {"1422", Modo::Cancela, "LiDAR sin fichero"},
        {"5514", Modo::Cancela, "listado del longitudinal del terreno"},
        {"2141", Modo::Acepta, "editor de puntos, con el punto base del dibujo"},
        {"2144", Modo::Acepta, "propiedades de los puntos"},
        {"2641", Modo::Acepta, "propiedades del MDT"},
        {"5111", Modo::Acepta, "propiedades del eje"},
        {"5127", Modo::Acepta, "propiedades del eje con el intervalo"},
        {"2341", Modo::Acepta, "editor de textos"},
    };
    for (const auto& c : casos) {
        if (c.antes == Antes::Ampliada) {
            // The zoomed view is part of what is saved: the command starts from it.
            restaura();
            if (auto& z = vlm::servicio_vista().Zoom_dibuja) z(1);
            base = guardado();
        }
        const auto fallos = censa({c.orden}, c.modo);
        EXPECT_TRUE(fallos.empty()) << c.orden << " (" << c.que << "):" << lista(fallos);
    }
}

// The census finds an editor by the window it opens, whatever its menu text
// says, and sees it change the project when accepted untouched; a command
// that only asks a question is no editor.
TEST_F(Censo, VeUnEditorSembradoPorSuVentana) {
    vlm::ordenes::Registra_Rama("9992", [] {
        c_Prop1 p;
        p.Caption = "Prueba";
        p.Add(p7_ValorDc, "Valor", 1.0, 0, 0, true, false, 3);
        p.Show();
        if (p.Cambios) Dibujo_Actual.Pt.X[1] += 0.0001;  // accepted: a change nobody typed
    }, vlm::ordenes::Modifica::Si);
    vlm::ordenes::Registra_Rama("9991", [] { vlm::platform::dialogos().MsgBox("¿Seguro?", msg::YesNo, "Prueba"); },
                                vlm::ordenes::Modifica::Si);
    const auto hallados = editores_de({"9992", "9991"});
    EXPECT_EQ(hallados, std::vector<std::string>{"9992"}) << lista(hallados);
    una_vez_solo.insert("9992");
    const auto fallos = censa(hallados, Modo::Acepta);
    ASSERT_EQ(fallos.size(), 1u) << lista(fallos);
    EXPECT_EQ(fallos[0].rfind("9992: bytes", 0), 0u) << fallos[0];
}

// The decimal-comma check sees a box that drops what follows the comma: an
// editor of a value that reads its row as the C locale would.
TEST_F(Censo, VeUnaComaPerdida) {
    static double guardado = 3.5;
    vlm::ordenes::Registra_Rama("9995", [] {
        c_Prop1 p;
        p.Caption = "Prueba";
        p.Add(p7_ValorDc, "Valor", guardado, 0, 0, true, false, 3);
        p.Show();
        if (!p.Cambios) return;
        const std::string& t = p.Filas()[1].Text;
        std::from_chars(t.data(), t.data() + t.size(), guardado);
    }, vlm::ordenes::Modifica::Si);
    int cajas = 0;
    const auto fallos = comas({"9995"}, cajas);
    EXPECT_EQ(cajas, 1);
    ASSERT_EQ(fallos.size(), 1u) << lista(fallos);
    EXPECT_EQ(fallos[0].rfind("9995 fila 1 \"Valor\"", 0), 0u) << fallos[0];
}

// The grids' decimal-comma check sees a cell that drops what follows the
// comma: an editor of a value that reads its cell as the C locale would.
TEST_F(Censo, VeUnaComaPerdidaEnUnaRejilla) {
    static double guardado = 3.5;
    vlm::ordenes::Registra_Rama("9994", [] {
        QDialog d;
        d.setWindowTitle("Prueba");
        auto* l = new QVBoxLayout(&d);
        auto* t = new Tabla0(&d);
        l->addWidget(t);
        auto* a = new QPushButton("Aceptar", &d);
        l->addWidget(a);
        QObject::connect(a, &QPushButton::clicked, &d, &QDialog::accept);
        t->Cols(2);
        t->Rows(2);
        t->FormatoColumnas(1, false, false, Tabla0::T_formato::Real__, 2, Tabla0::T_Alineacion::Drcha,
                           Tabla0::T_Accion::Nada__, 8, "Valor");
        t->Tablero_establece_Formato();
        t->TextMatrix(1, 1, S_FM(guardado, 2));
        if (d.exec() != QDialog::Accepted) return;
        const std::string v = t->TextMatrix(1, 1);
        std::from_chars(v.data(), v.data() + v.size(), guardado);
    }, vlm::ordenes::Modifica::Si);
    int celdas = 0;
    const auto fallos = comas_en_rejillas({"9994"}, celdas);
    EXPECT_EQ(celdas, 1);
    ASSERT_EQ(fallos.size(), 1u) << lista(fallos);
    EXPECT_EQ(fallos[0].rfind("9994 QDialog \"Prueba\" celda 1,1: tecleado 2,50", 0), 0u) << fallos[0];
}

namespace {

// Where a user clicks for an editor that opens on an entity: the middle of
// the first polyline's first segment, the first point, the first text's
// insertion point; and an empty place beyond the drawing's extents.
enum class Entidad { Segmento, Punto, Texto, Nada };

QPointF en_el_dibujo(Entidad e) {
    const auto& d = Dibujo_Actual;
    switch (e) {
        case Entidad::Segmento: {
            const auto& c = d.Cn.Cn[1];
            const auto a = static_cast<std::size_t>(c.Ver[1]), b = static_cast<std::size_t>(c.Ver[2]);
            return {(d.Pt.X[a] + d.Pt.X[b]) / 2, (d.Pt.Y[a] + d.Pt.Y[b]) / 2};
        }
        case Entidad::Punto: return {d.Pt.X[1], d.Pt.Y[1]};
        case Entidad::Texto: return {d.TeX.TeX[1].X1, d.TeX.TeX[1].Y1};
        case Entidad::Nada: break;
    }
    // A corner of the view: no entity of the example lies there.
    return {Pantalla_a_X(2), Pantalla_a_Y(2)};
}

// A click-editor's command started from its entry point, the entity
// clicked with the mouse, its window accepted untouched (the first only:
// the command then stays for the next click, left with Esc): the faults,
// the bytes and undo level changed, or no editor seen.
std::vector<std::string> acepta_tras_clic(Censo& t, const std::string& n, Entidad e) {
    std::vector<std::string> fallos;
    t.restaura();
    const std::string& base = t.base;
    Deshacer(0);
    const auto nivel = Estado_Proyecto.Nivel_Deshacer, maximo = Estado_Proyecto.Nivel_Maximo;
    const auto antes_ventanas = t.ventanas();
    t.g->modo = Modo::Acepta;
    t.g->una_vez = true;
    t.g->aceptadas = t.g->aceptables = t.g->pedidos = 0;
    t.g->vistos.clear();
    t.informes.llamadas.clear();
    {
        Portero portero(Modo::Acepta, true);
        portero.otros_aceptar = {QStringLiteral("Capturar <<")};
        t.orden(n.c_str());
        const QPointF p = en_el_dibujo(e);
        clic(*t.w, p.x(), p.y());
        for (int k = 0; k < 8 && !vlm::ordenes::interaccion().Orden_Actual.empty(); ++k) {
            QTest::keyClick(t.w->draw, Qt::Key_Escape);
            Programa_Fixture::pinta();
        }
        for (QWidget* v : t.ventanas())
            if (!antes_ventanas.count(v)) v->close();
        Programa_Fixture::pinta();
        // An editor is a window accepted with what it shows, or a box of the
        // dialog services accepted with the entity's value.
        if (portero.aceptadas() == 0 && t.g->aceptadas == 0) fallos.push_back(n + ": ningún editor a la vista");
        for (const auto& v : portero.nombres) t.g->vistos.push_back(v);
        if (std::getenv("CENSO_TRAZA"))
            for (const auto& v : t.g->vistos) std::cerr << n << " vio " << v << std::endl;
    }
    t.g->una_vez = false;
    if (!t.informes.llamadas.empty()) fallos.push_back(n + ": informe de error");
    std::string que;
    if (t.guardado() != base) que += " bytes";
    if (Estado_Proyecto.Nivel_Deshacer != nivel || Estado_Proyecto.Nivel_Maximo != maximo) que += " deshacer";
    if (!que.empty()) {
        std::string como;
        for (const auto& v : t.g->vistos) como += " [" + v + "]";
        fallos.push_back(n + ":" + que + como);
    }
    return fallos;
}

}  // namespace

// The editors that open only on a click on an entity, reached from their
// menu rows with the real mouse events, and accepted as they came up: the
// project saved after has the very bytes it had and the undo stack no new
// level. Each must have shown its window: a click that misses its entity
// would prove nothing.
TEST_F(Censo, LosEditoresQueAbreUnClicAceptadosSinTocarNoCambianNada) {
    ASSERT_GE(Dibujo_Actual.Cn.NoPoli, 1);
    ASSERT_GE(Dibujo_Actual.Cn.Cn[1].nVer, 2);
    ASSERT_GE(Dibujo_Actual.TeX.NoTex, 1);
    const struct {
        const char* orden;
        Entidad clic;
        const char* que;
    } casos[] = {
        {"2241", Entidad::Segmento, "editor de la polilínea"},
        {"2242", Entidad::Segmento, "un vértice de la polilínea"},
        {"2244", Entidad::Segmento, "editar una polilínea"},
        {"2281", Entidad::Segmento, "propiedades de la polilínea"},
        {"2342", Entidad::Texto, "modificar texto"},
        {"2131", Entidad::Punto, "cota del punto"},
        {"2132", Entidad::Punto, "código del punto"},
        {"2135", Entidad::Punto, "nombre del punto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.orden) + " (" + c.que + ")");
        const auto fallos = acepta_tras_clic(*this, c.orden, c.clic);
        EXPECT_TRUE(fallos.empty()) << lista(fallos);
    }
}

// The same run with a click on an empty place sees no editor: the check of
// the window shown is what tells a reached editor from a missed one.
TEST_F(Censo, UnClicFueraDeLaEntidadNoAbreElEditor) {
    for (const char* n : {"2241", "2342"}) {
        const auto fallos = acepta_tras_clic(*this, n, Entidad::Nada);
        ASSERT_EQ(fallos.size(), 1u) << n << lista(fallos);
        EXPECT_EQ(fallos[0], std::string(n) + ": ningún editor a la vista") << n;
    }
}

// The terrain model's lookup of a place, and clicks on the model that then
// make nothing (a circle or an arc through three aligned points, refused),
// leave the project saved as it was: the place looked up is no point of the
// drawing (slot 0 is a block's base point).
TEST_F(Censo, LosClicsSobreElMdtQueNoHacenNadaNoCambianNada) {
    const auto& d = Dibujo_Actual;
    ASSERT_GT(d.Tr.NoTri, 10);
    // Three points on one row of the screen through the middle of the
    // survey, a tenth of its width apart: aligned on the screen as in the
    // drawing, each inside the model.
    double x0 = d.Pt.X[1], x1 = x0, y0 = d.Pt.Y[1], y1 = y0;
    for (std::int32_t k = 1; k <= d.Pt.nPtos; ++k) {
        const auto i = static_cast<std::size_t>(k);
        x0 = std::min(x0, d.Pt.X[i]), x1 = std::max(x1, d.Pt.X[i]);
        y0 = std::min(y0, d.Pt.Y[i]), y1 = std::max(y1, d.Pt.Y[i]);
    }
    const double xm = (x0 + x1) / 2, ym = (y0 + y1) / 2, paso = (x1 - x0) / 10;
    const std::vector<QPointF> p{{xm - paso, ym}, {xm, ym}, {xm + paso, ym}};
    // The contours drawn: the pointer's tip then looks the model up for the
    // contour under it.
    ASSERT_GT(d.Cv.NoCurvas, 0);
    Dibujo_Actual.Tri.DibujarCurvado = 1;
    Dibujo_Actual.Tri.EstiloCurvas = 2;
    base = guardado();
    {
        const double x0 = d.Pt.X[0], y0 = d.Pt.Y[0];
        for (const auto& q : p) EXPECT_GE(MDT_Triangulo_en(q.x(), q.y(), 0), 0);
        EXPECT_EQ(d.Pt.X[0], x0);
        EXPECT_EQ(d.Pt.Y[0], y0);
        EXPECT_TRUE(guardado() == base) << "las consultas del MDT cambian el fichero guardado";
    }
    for (const char* n : {"2313", "2314"}) {
        SCOPED_TRACE(n);
        restaura();
        Deshacer(0);
        const auto nivel = Estado_Proyecto.Nivel_Deshacer, maximo = Estado_Proyecto.Nivel_Maximo;
        const auto polilineas = d.Cn.NoPoli;
        g->cajas.llamadas.clear();
        orden(n);
        vlm::ordenes::interaccion().Snap_Punto = false;
        for (const auto& q : p) clic_en_vista(*w, q.x(), q.y());
        for (int k = 0; k < 4 && !vlm::ordenes::interaccion().Orden_Actual.empty(); ++k) {
            QTest::keyClick(w->draw, Qt::Key_Escape);
            pinta();
        }
        bool avisado = false;
        for (const auto& l : g->cajas.llamadas) avisado = avisado || l.prompt.find("alineados") != std::string::npos;
        EXPECT_TRUE(avisado);
        EXPECT_EQ(d.Cn.NoPoli, polilineas);
        EXPECT_TRUE(guardado() == base) << "el fichero guardado cambia";
        EXPECT_EQ(Estado_Proyecto.Nivel_Deshacer, nivel);
        EXPECT_EQ(Estado_Proyecto.Nivel_Maximo, maximo);
    }
}
