// The census of the windows' controls, shared by the tests that walk the
// windows: each window met is dumped (by its form's object name, each control
// by its own, whether it shows, whether an icon button shows a picture and
// which, and its named frames), and the shared census of the design's
// controls reads the dump, and controles_a_la_vista.py how they show. A named
// control the window lacks is a fault unless the table of exceptions gives
// its reason; so is an element of a named range lost, a control hidden that
// its design does not hide, one outside the frame its design puts it in, an
// icon button with another picture than its design's or none, and a reason
// naming another window that holds the control ("(X), which holds it", or
// "which holds it (X)") when X, dumped, does not. A table row excuses a kind
// of fault when its control bears it: "IcoN1(2) (frame)".
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/shell/tests/mirador_ventanas.h"
#include "app/shell/tests/ordenes_menu.h"
#include "libs/Vlm4_Ico1/imagen_icono.h"
#include "libs/Vlm4_Printer/f_Tril.h"
#include "libs/Vlm4_Printer/icon_boton.h"
#include "vlm_test/programa.h"

namespace {

namespace fs = std::filesystem;

// The shared tools, beside the source tree (a clone's ../shared, as CI lays
// it out), or where VLM_COMPARTIDO says (a worktree kept elsewhere).
fs::path herramientas() {
    if (const char* c = std::getenv("VLM_COMPARTIDO")) return fs::path(c) / "tools";
    return fs::path(VLM_FUENTES).parent_path() / "shared" / "tools";
}

// The name a window goes by in the dump: its form's object name; its class
// when it has none (which the census then does not find).
std::string nombre_de(const QObject& o) {
    if (!o.objectName().isEmpty()) return o.objectName().toStdString();
    std::string c = o.metaObject()->className();
    if (const auto p = c.rfind("::"); p != std::string::npos) c = c.substr(p + 2);
    return c;
}

// Whether a picture shows its own drawing: not none, not wholly
// transparent, and not the stand-in page ("1000.gif", "1000p.gif") an icon
// button takes when its command's picture file is missing.
bool muestra_imagen(const QImage& imagen) {
    if (imagen.isNull()) return false;
    const QImage a = imagen.convertToFormat(QImage::Format_ARGB32);
    bool opaca = false;
    for (int y = 0; y < a.height() && !opaca; ++y)
        for (int x = 0; x < a.width() && !opaca; ++x) opaca = qAlpha(a.pixel(x, y)) > 0;
    if (!opaca) return false;
    for (const char* s : {"/1000.gif", "/1000p.gif"}) {
        // Drawn at the picture's own size, as a button would draw the stand-in.
        const QIcon suplente(QString::fromStdString(vlm::ico::Carpeta_Gif() + s));
        if (suplente.pixmap(a.size()).toImage().convertToFormat(QImage::Format_ARGB32) == a) return false;
    }
    return true;
}
bool muestra_imagen(const QIcon& i) {
    if (i.isNull()) return false;
    const auto tamaños = i.availableSizes();
    return muestra_imagen(i.pixmap(tamaños.isEmpty() ? QSize(32, 32) : tamaños.front()).toImage());
}

// Whether a widget is an icon button, and whether it shows a picture.
struct Icono {
    bool es = false, imagen = false;
};
Icono icono_de(const QWidget& c) {
    if (const auto* b = dynamic_cast<const vlm::ico::BotonIcono*>(&c))
        // A layout without a picture's place (a separator, a rule, a text row) is no icon.
        return {b->Image1.visible, muestra_imagen(b->imagen.toImage())};
    if (const auto* b = qobject_cast<const vlm::printer::IcoN*>(&c)) return {true, muestra_imagen(b->icon())};
    // A button the design calls an icon (IcoN1(0), Ico2) whatever class builds it.
    if (const auto* b = qobject_cast<const QAbstractButton*>(&c); b && c.objectName().startsWith("Ico"))
        return {true, muestra_imagen(b->icon())};
    return {};
}

// The picture's number an icon button loaded (its command's, or the file's
// name the library's button was given); none for another widget.
QString numero_imagen(const QWidget& c) {
    if (const auto* b = qobject_cast<const IcoN*>(&c)) return b->Infomacion;
    if (const auto* b = qobject_cast<const vlm::printer::IcoN*>(&c)) return QString::fromStdString(b->Icono());
    return {};
}

QJsonObject vuelca(const QWidget& v) {
    QJsonArray controles;
    for (const QObject* o : v.findChildren<QObject*>()) {
        if (o->objectName().isEmpty()) continue;
        QJsonObject c{{"name", o->objectName()}};
        if (const auto* q = qobject_cast<const QWidget*>(o)) {
            c["visible"] = q->isVisibleTo(&v);
            // Hidden by itself, not with a frame that holds it.
            c["hidden"] = q->parentWidget() && !q->isVisibleTo(q->parentWidget());
            const Icono i = icono_de(*q);
            c["icon"] = i.es;
            if (i.es) c["picture"] = i.imagen;
            if (const QString n = numero_imagen(*q); !n.isEmpty()) c["image"] = n;
            // Its named frames and panels, nearest first, up to the window.
            QJsonArray padres;
            for (const QWidget* p = q->parentWidget(); p && p != &v; p = p->parentWidget())
                if (!p->objectName().isEmpty()) padres.append(p->objectName());
            c["parents"] = padres;
        }
        controles.append(c);
    }
    return {{"name", QString::fromStdString(nombre_de(v))}, {"parts", QJsonArray{}}, {"widgets", controles}};
}

// Named controls a window lacks, each with its reason: `ventana` the form,
// `control` as the census prints it.
struct Excepcion {
    const char* ventana;
    const char* control;
    const char* razon;
};
const Excepcion kExcepciones[] = {
#include "app/shell/tests/controles_excepciones.inc"
};

// The census's lines "Part P (W1, W2): not there: C1 C2" as (window, control)
// pairs, each window of the line with each control; and its last line.
struct Informe {
    std::vector<std::pair<std::string, std::string>> faltan;
    std::string resumen;
};
Informe lee_informe(const std::string& salida) {
    Informe r;
    std::istringstream in(salida);
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("controls:", 0) == 0) r.resumen = l;
        const auto a = l.find(" ("), b = l.find("): not there: ");
        if (l.rfind("Part ", 0) != 0 || a == std::string::npos || b == std::string::npos) continue;
        std::vector<std::string> ventanas;
        std::istringstream vs(l.substr(a + 2, b - a - 2));
        for (std::string v; std::getline(vs, v, ',');) ventanas.push_back(v.substr(v.find_first_not_of(' ')));
        std::istringstream cs(l.substr(b + 14));
        for (std::string c; cs >> c;)
            for (const auto& v : ventanas) r.faltan.emplace_back(v, c);
    }
    return r;
}

// Whether window `v` holds control `c` as the census finds it: "A(1)" as
// "A(1)", "A_1", "A[1]" or "A1"; "A" alone as any element of an array A.
bool tiene(const std::map<std::string, std::set<std::string>>& dueños, const std::string& v, const std::string& c) {
    std::vector<std::string> formas{c};
    const auto p = c.find('(');
    if (p != std::string::npos) {
        const std::string b = c.substr(0, p), i = c.substr(p + 1, c.size() - p - 2);
        formas = {c, b + "_" + i, b + "[" + i + "]", b + i};
    }
    auto cifras = [](std::string_view t) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char x) { return x >= '0' && x <= '9'; });
    };
    auto elemento = [&](const std::string& n) {
        if (p != std::string::npos || n.size() <= c.size() || n.compare(0, c.size(), c) != 0) return false;
        const std::string_view r = std::string_view(n).substr(c.size());
        if (cifras(r)) return true;
        if (r.front() == '_') return cifras(r.substr(1));
        const bool cerrado = (r.front() == '(' && r.back() == ')') || (r.front() == '[' && r.back() == ']');
        return cerrado && cifras(r.substr(1, r.size() - 2));
    };
    for (const auto& [n, ventanas] : dueños)
        if (ventanas.count(v) && (std::find(formas.begin(), formas.end(), n) != formas.end() || elemento(n)))
            return true;
    return false;
}

// The window a reason says holds the control, in either wording: "... (X),
// which holds it" and "..., which holds it (X)".
std::string dueño_dicho(const std::string& razon) {
    if (const auto f = razon.find("), which holds"); f != std::string::npos) {
        const auto a = razon.rfind('(', f);
        return a == std::string::npos ? std::string() : razon.substr(a + 1, f - a - 1);
    }
    constexpr std::string_view tras = "which holds it (";
    if (const auto f = razon.find(tras); f != std::string::npos) {
        const auto a = f + tras.size(), b = razon.find(')', a);
        return b == std::string::npos ? std::string() : razon.substr(a, b - a);
    }
    return {};
}

// A table row's control less the kind of fault it excuses ("IcoN1(2)
// (frame)" is IcoN1(2)).
std::string sin_clase(const std::string& c) {
    for (const char* k : {" (picture)", " (hidden)", " (frame)", " (element)"})
        if (c.ends_with(k)) return c.substr(0, c.size() - std::string_view(k).size());
    return c;
}

bool exceptuado(const std::string& v, const std::string& c) {
    for (const auto& e : kExcepciones)
        if (v == e.ventana && c == e.control) return true;
    return false;
}

std::string lineas(const std::vector<std::string>& v) {
    std::string t;
    for (const auto& s : v) t += "\n  " + s;
    return t;
}

struct Controles : Ventanas_Reales {
    explicit Controles(const char* ejemplo = "Parcela.vel") : Ventanas_Reales(ejemplo) {}
    QJsonArray ventanas_vistas;
    std::set<std::string> nombres;

    void guarda(QWidget& v) {
        ventanas_vistas.append(vuelca(v));
        nombres.insert(nombre_de(v));
    }

    // A reason that names the window holding the control is held to it
    // when that window was dumped too. `dueños`: each control's name with the
    // windows that hold it.
    std::vector<std::string> dueños_falsos(const Excepcion* desde, const Excepcion* hasta,
                                           const std::map<std::string, std::set<std::string>>& dueños) const {
        std::vector<std::string> r;
        for (const Excepcion* e = desde; e != hasta; ++e) {
            const std::string d = dueño_dicho(e->razon);
            if (!nombres.count(e->ventana) || d.empty() || !nombres.count(d)) continue;
            if (!tiene(dueños, d, sin_clase(e->control)))
                r.push_back(std::string(e->ventana) + ": " + e->control + ": its reason says " + d + " holds it, and " +
                            d + " does not");
        }
        return r;
    }
    std::map<std::string, std::set<std::string>> dueños_vistos() const {
        std::map<std::string, std::set<std::string>> dueños;
        for (const auto& vv : ventanas_vistas)
            for (const auto& cc : vv.toObject()["widgets"].toArray())
                dueños[cc.toObject()["name"].toString().toStdString()].insert(
                    vv.toObject()["name"].toString().toStdString());
        return dueños;
    }

    // The census run over the dump: what it says and the faults it finds
    // that the table does not excuse, one line each.
    std::vector<std::string> censo(std::string& resumen) {
        const fs::path h = herramientas();
        const fs::path guion = h / "controls_census.py";
        if (!fs::exists(guion)) {
            ADD_FAILURE() << "the census of the windows' controls is not at " << guion
                          << ": clone the shared folder beside the source tree, or name it in VLM_COMPARTIDO";
            return {};
        }
        const fs::path volcado = carpeta.path() / "ventanas.json";
        {
            std::ofstream f(volcado, std::ios::binary);
            f << QJsonDocument(QJsonObject{{"windows", ventanas_vistas}}).toJson().toStdString();
        }
        // CENSO_VOLCADO names a folder where a copy of each dump stays, to read the census over all of them.
        // Each copy bears its test's name and its run's number in the process,
        // so no run's copy takes another's place.
        if (const char* d = std::getenv("CENSO_VOLCADO")) {
            static int corrida = 0;
            const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string n = t ? std::string(t->test_suite_name()) + "." + t->name() : std::string("ventanas");
            std::replace(n.begin(), n.end(), '/', '_');
            fs::copy_file(volcado,
                          fs::path(d) / (n + "_" + std::to_string(::getpid()) + "_" + std::to_string(++corrida) + ".json"),
                          fs::copy_options::overwrite_existing);
        }
        // The census finds the design beside the shared folder it runs in.
        const auto r = vlm::test::ejecuta({"/usr/bin/python3", guion.string(), "--live", volcado.string()},
                                          vlm::test::opciones().carpeta(h.parent_path().string()));
        EXPECT_EQ(r.estado, 0) << r.salida;
        const Informe inf = lee_informe(r.salida);
        resumen = inf.resumen;
        EXPECT_FALSE(inf.resumen.empty()) << r.salida;
        // Which other window holds a control of that name (the census's own
        // spellings of an element: "A(1)" as "A_1" or "A1"), told beside a fault.
        const auto dueños = dueños_vistos();
        auto otras = [&](const std::string& v, std::string c) {
            std::set<std::string> r;
            std::vector<std::string> formas{c};
            if (const auto p = c.find('('); p != std::string::npos) {
                const std::string b = c.substr(0, p), i = c.substr(p + 1, c.size() - p - 2);
                formas = {c, b + "_" + i, b + i};
            }
            for (const auto& f : formas)
                if (auto it = dueños.find(f); it != dueños.end()) r.insert(it->second.begin(), it->second.end());
            r.erase(v);
            std::string t;
            for (const auto& o : r) t += (t.empty() ? " (held by " : ", ") + o;
            return t.empty() ? t : t + ")";
        };
        std::vector<std::string> fallos;
        for (const auto& [v, c] : inf.faltan)
            if (!exceptuado(v, c)) fallos.push_back(v + ": " + c + " is not there" + otras(v, c));
        for (auto& f : dueños_falsos(std::begin(kExcepciones), std::end(kExcepciones), dueños)) fallos.push_back(f);
        // A reason for a window this walk dumped whose control is there now
        // may be stale: told, not failed (two forms share a design's name,
        // F_color, and a walk may meet only one of them).
        for (const auto& e : kExcepciones) {
            const std::string c = e.control;
            if (!nombres.count(e.ventana) || sin_clase(c) != c) continue;
            const bool dicho = std::any_of(inf.faltan.begin(), inf.faltan.end(), [&](const auto& f) {
                return f.first == e.ventana && f.second == c;
            });
            if (!dicho) std::cout << e.ventana << ": " << c << " is there: its reason may be stale\n";
        }
        // How the named controls show: every element of a named range there,
        // each shown unless its design hides it, in the frame its design puts
        // it in, with the picture its design gives it.
        {
            const fs::path vista = fs::path(VLM_FUENTES) / "app" / "shell" / "tests" / "controles_a_la_vista.py";
            // The design is the folder beside the tools that holds its overview.
            fs::path diseno;
            for (const auto& d : fs::directory_iterator(h.parent_path()))
                if (fs::exists(d.path() / "overview.md")) diseno = d.path();
            EXPECT_FALSE(diseno.empty()) << "no design beside " << h.string();
            const auto a = vlm::test::ejecuta({"/usr/bin/python3", vista.string(), h.string(), diseno.string(),
                                               volcado.string()});
            EXPECT_EQ(a.estado, 0) << a.salida;
            std::istringstream in(a.salida);
            for (std::string l; std::getline(in, l);) {
                std::vector<std::string> campos;
                std::istringstream cs(l);
                for (std::string x; std::getline(cs, x, '\t');) campos.push_back(x);
                if (campos.size() != 4) {
                    ADD_FAILURE() << "the controls' looks: a line not read: " << l;
                    continue;
                }
                if (!exceptuado(campos[0], campos[1] + " (" + campos[2] + ")"))
                    fallos.push_back(campos[0] + ": " + campos[1] + " (" + campos[2] + "): " + campos[3]);
            }
        }
        // Every icon button in sight shows its picture.
        for (const auto& vv : ventanas_vistas)
            for (const auto& cc : vv.toObject()["widgets"].toArray()) {
                const QJsonObject c = cc.toObject();
                const std::string v = vv.toObject()["name"].toString().toStdString();
                const std::string n = c["name"].toString().toStdString();
                if (c["icon"].toBool() && c["visible"].toBool() && !c["picture"].toBool() &&
                    !exceptuado(v, n + " (picture)"))
                    fallos.push_back(v + ": icon button " + n + " shows no picture");
            }
        std::sort(fallos.begin(), fallos.end());
        fallos.erase(std::unique(fallos.begin(), fallos.end()), fallos.end());
        return fallos;
    }

    // The census over what was dumped: no fault the table does not excuse;
    // its figures and the windows dumped told.
    void sin_fallos() {
        std::string resumen;
        const auto fallos = censo(resumen);
        EXPECT_TRUE(fallos.empty()) << fallos.size() << " controles que faltan:" << lineas(fallos);
        std::string vistas;
        for (const auto& n : nombres) vistas += " " + n;
        std::cout << resumen << "\nventanas:" << vistas << "\n";
    }
};

struct Controles_Parte : Controles, ::testing::WithParamInterface<int> {};

}  // namespace
