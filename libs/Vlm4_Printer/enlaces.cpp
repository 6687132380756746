/*
 * Runs two modal windows: f_Enlaces, a sheet of link buttons, and f_Novedades, eight tabs of
 * resource lists. c_Enlaces sets Conett, calls Carga, then exec, and finally reads Ejemplo,
 * through which a window hands back the chosen example. With Conett at -1 the lists are
 * downloaded; otherwise, or when that yields nothing, a list that is already at hand serves.
 * Targets pass through Destino_Local or Destino_De before anything is opened. f_Novedades also
 * keeps its place, state and column widths in the settings between runs.
 */
#include "libs/Vlm4_Printer/enlaces.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <cmath>
#include <filesystem>

#include "common/carpetas.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "libs/Vlm4_Printer/actualizacion.h"
#include "libs/Vlm4_Printer/destinos.h"
#include "libs/Vlm4_Printer/icon_boton.h"
#include "libs/Vlm4_Printer/m_comunes.h"
#include "libs/Vlm4_Printer/twips.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos.h"
#include "platform/http/http.h"
#include "platform/settings/settings.h"
#include "platform/window/ventana_qt.h"
#include "types/cp1252.h"
#include "platform/gdi/nombres_controles.h"

namespace {

using namespace vlm::printer;
namespace msg = vlm::platform::msg;

constexpr int kEsperaDescarga = 5000;  // ms; the windows wait for their list

QString q(const std::string& s) { return QString::fromStdString(s); }


// An absent key and a failing settings store both give defecto, so the window can open without its
// saved values.
std::string ajuste_recursos(const char* clave, const std::string& defecto) {
    try {
        auto v = vlm::platform::settings_get("Velmora", "ResourcesWindow", clave);
        return v ? *v : defecto;
    } catch (...) {
        return defecto;
    }
}
// A failed write is dropped: this runs inside resizeEvent and closeEvent, and an exception must
// not escape into Qt's event loop.
void graba_recursos(const std::string& clave, const std::string& valor) {
    try {
        vlm::platform::settings_save("Velmora", "ResourcesWindow", clave, valor);
    } catch (...) {
    }
}

}  // namespace

// ---------------------------------------------------------------- links

f_Enlaces::f_Enlaces(QWidget* dueño) : QDialog(dueño) {
    setObjectName("f_Enlaces");
    setWindowTitle(QStringLiteral("Velmora 2024 - Novedades, descargas y videos-tutoriales"));
    const Twips t(this);
    setFixedSize(t.px(12000), t.px(6000));
    const char* titulos[4] = {"Manuales", "PDF creados con Velmora", "Videotutoriales", "Ejemplos VEL"};
    // The three left frames end before 7725 twips, the width the window
    // takes without the examples.
    const int geom[4][4] = {{120, 120, 3600, 2280}, {120, 2520, 3600, 2280}, {3840, 120, 3480, 5160},
                            {7560, 120, 4320, 5160}};
    for (int i = 0; i < 4; ++i) {
        Frames[i] = new QGroupBox(q(titulos[i]), this);
        Frames[i]->setGeometry(t.px(geom[i][0]), t.px(geom[i][1]), t.px(geom[i][2]), t.px(geom[i][3]));
    }
    // Button n stands for entry n of the list, from 1 to 32; button 0 is the close button and
    // belongs to no frame.
    IcoN1.resize(33);
    for (std::int16_t n = 0; n <= 32; ++n) {
        QWidget* padre = this;
        int fila = 0;
        // Entries 1-4 go to the first frame, 29-32 to the second, 5-16 to the third and 17-28 to
        // the fourth. The test for 29 must stay ahead of the one for 17, which would take those
        // entries too. Entry 20 gets row 3, so its top is 300 + 390 * 3 = 1470 twips.
        if (n >= 1 && n <= 4) padre = Frames[0], fila = n - 1;
        else if (n >= 29) padre = Frames[1], fila = n - 29;
        else if (n >= 5 && n <= 16) padre = Frames[2], fila = n - 5;
        else if (n >= 17) padre = Frames[3], fila = n - 17;
        IcoN1[n] = new vlm::printer::IcoN(n, padre);
        // As wide as the frame: the titles do not fit in 2055 twips.
        IcoN1[n]->setGeometry(t.px(120), t.px(300 + 390 * fila), padre == this ? t.px(2055) : padre->width() - t.px(240),
                              t.px(390));
        connect(IcoN1[n], &vlm::printer::IcoN::Tocado, this, &f_Enlaces::Tocado);
    }
    IcoN1[0]->move(t.px(12500), t.px(6500));  // outside the visible area
    IcoN1[0]->hide();
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setGeometry(t.px(12000 - 1935 - 240), t.px(6000 - 420 - 120), t.px(1935), t.px(420));
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
}

void f_Enlaces::Carga() {
    try {
        // A failed or empty download leaves Enlaces_Descargados() as it was, so a list it already
        // held is used again; if it is empty, the internal list below serves. No message is shown
        // either way.
        if (Conett == -1) {
            const std::string base = Servidor_Actualizaciones();
            if (!base.empty())
                if (auto r = vlm::platform::http().get_texto(base + "ejemplos.php", kEsperaDescarga); r && !r->empty())
                    Enlaces_Descargados() = Texto_Legible(*r);
        }
    } catch (...) {
    }
    lista_ = Lee_Lista_Enlaces(Enlaces_Descargados().empty() ? Lista_Enlaces_Interna() : Enlaces_Descargados());
    IcoN1[0]->Prop(14, "1031", "Cerrar", true);
    std::string icono;
    // Bounded by the 32 buttons as well as by the list. The first entry without a kind ends the
    // filling, and the buttons from there on get no title.
    for (int n = 1; n <= lista_.n() && n <= 32; ++n) {
        const Enlace& e = lista_.e[static_cast<std::size_t>(n)];
        if (e.tipo.empty()) break;
        const std::string i = Icono_Enlace(e.tipo);
        if (!i.empty()) icono = i;  // an unknown kind keeps the icon before it
        IcoN1[n]->Prop(21, icono, e.titulo, false);
    }
    m_comunes::REcorrer(this, false);
    // "No" is an input here: the caller puts it in Ejemplo, before Carga, to have the window
    // without examples. The Ok button then moves to 7725 - 1935 - 240 = 5550 twips.
    if (Ejemplo == "No") {
        const Twips t(this);
        Frames[3]->hide();
        setFixedWidth(t.px(7725));
        IcoN1[0]->move(t.px(7440), IcoN1[0]->y());
        cmdOk->move(t.px(7725 - 1935 - 240), cmdOk->y());
    }
}

// Slot for all the buttons of the sheet. Ejemplo is cleared first, so that the "No" passed in is
// not returned as if it were a chosen file.
void f_Enlaces::Tocado(std::int16_t n) {
    Ejemplo.clear();
    if (n == 0) {
        accept();
        return;
    }
    // A button beyond the end of the list gets an empty Enlace and so falls into the "Disponible
    // próximamente" message, like an entry whose link is "-".
    const Enlace e = n <= lista_.n() ? lista_.e[static_cast<std::size_t>(n)] : Enlace{};
    if (e.tipo.empty() || e.enlace == "-" || e.enlace.empty()) {
        vlm::platform::dialogos().MsgBox("Disponible próximamente", msg::OK, "Velmora");
        return;
    }
    if (e.tipo == "VEL") {
        // The caller joins the link to the program folder: only a path inside
        // the examples is handed back.
        const Destino d = Destino_Local(e.enlace, vlm::Carpeta_Programa());
        // A missing file in the permitted folders is not refused here: the link is handed back as
        // the list writes it, and the window closes.
        if (!d.permitido && !d.no_encontrado) {
            vlm::platform::dialogos().MsgBox(Mensaje_Destino_Rechazado(e.enlace), msg::Exclamation, "Velmora");
            return;
        }
        Ejemplo = e.enlace;
        accept();
        return;
    }
    // Other kinds open from here and leave the window up, with Ejemplo empty.
    Abre_Destino(Destino_De(e.enlace, vlm::Carpeta_Programa()), e.enlace);
}

// ------------------------------------------------------------ resources

std::string Ruta_Cache_Recursos() { return vlm::Carpeta_Cache_Usuario() + "/recursosINT.txt"; }

// Builds the widgets only: Disposicion gives the tabs and frames their final places, and Carga
// fills the lists. Tab, frame and list of one kind share the index i.
f_Novedades::f_Novedades(QWidget* dueño) : QDialog(dueño) {
    setObjectName("f_Novedades");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont arial("Arial");
    arial.setPointSizeF(8.25);
    setFont(arial);
    const Twips t(this);
    auto* marco_pestañas = new QGroupBox(QStringLiteral("Recursos disponibles:"), this);
    marco_pestañas->setObjectName("FraRecursos");
    {
        QFont f = arial;
        f.setBold(true);
        marco_pestañas->setFont(f);
    }
    marco_pestañas->setGeometry(t.px(100), t.px(60), t.px(12100), t.px(1000));
    static const char* const iconos[8] = {"1313", "6021", "8023", "1399", "1415", "1875", "8002", "8003"};
    static const char* const textos[8] = {" Ejemplos", " Videos",   " Tutoriales", " Infografías",
                                          " Guías",    " Podcast", " Manuales",   " Resultados"};
    FraIni = new QGroupBox(this);
    FraIni->setObjectName("FraIni");
    auto* bienvenida = new QLabel(QStringLiteral("Velmora 2026"), FraIni);
    bienvenida->setAlignment(Qt::AlignCenter);
    bienvenida->setGeometry(0, 0, t.px(11000), t.px(3000));
    for (int i = 0; i < 8; ++i) {
        Pestañas[i] = new vlm::printer::IcoN(static_cast<std::int16_t>(i), marco_pestañas);
        Pestañas[i]->Prop(22, iconos[i], textos[i], true);
        // All eight tabs start at the same spot; Disposicion spreads them out from the first.
        Pestañas[i]->setGeometry(t.px(10), t.px(360), t.px(795 + 600), t.px(360));
        connect(Pestañas[i], &vlm::printer::IcoN::Tocado, this, [this](std::int16_t n) { Pestaña(n); });
        Marcos[i] = new QGroupBox(this);
        Marcos[i]->setObjectName(QStringLiteral("Frame%1").arg(i));
        Listas[i] = new QTreeWidget(Marcos[i]);
        Listas[i]->setObjectName(QStringLiteral("ListView%1").arg(i));
        Listas[i]->setRootIsDecorated(false);
        Listas[i]->setAlternatingRowColors(true);
        Listas[i]->setAllColumnsShowFocus(true);
        Listas[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // i is captured by value because the connection outlives the loop.
        connect(Listas[i], &QTreeWidget::itemDoubleClicked, this,
                [this, i](QTreeWidgetItem* it, int) { Abre_Fila(i, it); });
    }
    FraAbajo = new QGroupBox(this);
    FraAbajo->setObjectName("FraAbajo");
    Labinfo = new QLabel(FraAbajo);
    Labinfo->setObjectName("Labinfo");
    Labinfo->setWordWrap(true);
    // The text can come from the downloaded list; as plain text, tags in it are shown and not
    // interpreted.
    Labinfo->setTextFormat(Qt::PlainText);
    Labinfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Labinfo->setGeometry(t.px(120), t.px(200), t.px(11370 - 1400), t.px(1695));
    IcoAceptar = new vlm::printer::IcoN(20, FraAbajo);
    IcoAceptar->Prop(22, "1030", "Aceptar", true);
    IcoAceptar->setGeometry(t.px(11370 - 1200), t.px(600), t.px(1200), t.px(600));
    connect(IcoAceptar, &vlm::printer::IcoN::Tocado, this, [this](std::int16_t) { close(); });
    VLM_NOMBRA_CONTROLES("f_Novedades", FraIni, FraAbajo, Labinfo, IcoAceptar);
}

void f_Novedades::Carga() {
    // A second call does nothing. The flag also opens resizeEvent, which until then leaves layout
    // and settings alone.
    if (cargada_) return;
    cargada_ = true;
    setWindowTitle(QStringLiteral("Velmora 2026 - Recursos y Tutoriales"));
    const Twips t(this);
    vlm::platform::VentanaQt v(*this);
    const double left = S_Val(ajuste_recursos("Left", "-1"));
    const double rur = S_Val(ajuste_recursos("Rur", "-1"));
    const double estado = S_Val(ajuste_recursos("State", "0"));
    // -1 is the default for a place not yet saved: the window is then centred on its screen's free
    // area.
    if (left == -1) {
        resize(t.px(9000), t.px(9500));
        if (QScreen* s = screen()) {
            const QRect g = s->availableGeometry();
            move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
        }
    } else if (estado == 2) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        // Only the place is stored, not the size. A normal window reopens 8000 twips high, and
        // Disposicion then sets its width to 12500.
        resize(t.px(12000), t.px(8000));
        v.SetLeft(left);
        v.SetTop(rur);
        // A place saved on a screen that is gone would open the window where
        // nobody sees it.
        if (QScreen* s = screen())
            if (!s->availableGeometry().intersects(frameGeometry()))
                move(s->availableGeometry().topLeft());
    }
    for (QTreeWidget* l : Listas) {
        l->clear();
        l->setColumnCount(4);
        l->setHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Fecha"), QStringLiteral("Tipo"),
                            QStringLiteral("Recurso")});
        l->setColumnWidth(0, t.px(700));
        l->setColumnWidth(1, t.px(1200));
        l->setColumnWidth(2, t.px(1200));
        l->setColumnWidth(3, t.px(8500));
    }
    CargarDesdeFichero();
    Disposicion();
    for (int i = 0; i < 8; ++i) {
        // Runs after the columns have their default widths. A saved width of 3000 twips or less,
        // or none (read as 0), leaves the 8500 set above.
        const double w = S_Val(ajuste_recursos(("ColWidth_" + std::to_string(i)).c_str(), "0"));
        if (w > 3000) Listas[i]->setColumnWidth(3, t.px(w));
    }
    // The welcome frame takes the same rectangle as the list frames, so it is raised above them
    // until a tab is pressed.
    FraIni->raise();
    FraIni->show();
    m_comunes::REcorrer(this, false);
}

// Returns the downloaded list, or empty text when offline, without a server or after a failure;
// CargarDesdeFichero takes empty as the sign to use the local file. Only the failed download is
// reported.
std::string f_Novedades::Api_Txt() {
    if (Conett != -1) return {};
    const std::string base = Servidor_Actualizaciones();
    if (base.empty()) return {};
    auto r = vlm::platform::http().get_texto(base + "txt_api.php?archivo=recursos.txt", kEsperaDescarga);
    if (!r) {
        ErrBox("Api_Txt - Error nº -1: No se pudo descargar la lista de recursos", "", "Velmora", 0);
        return {};
    }
    return Texto_Legible(*r);
}

// ruta is both input and result: a failed write clears it, and CargarDesdeFichero then turns to
// the program folder's file.
void f_Novedades::GuardarVariableEnFichero(const std::string& texto, std::string& ruta) {
    try {
        // The cache keeps the system's code page, as the shipped file does.
        vlm::Guarda_Atomico(ruta, {vlm::utf8_a_cp1252(Texto_Con_CRLF(texto))});
    } catch (const std::exception& e) {
        ruta.clear();
        vlm::platform::dialogos().MsgBox(std::string("Error al guardar el archivo:\r\n") + e.what(), msg::Critical,
                                         "Error de escritura");
    }
}

// A download is first written to the cache and then read back, so both sources go through the same
// reading code. Without a download the file in the program folder is read, not an earlier cache.
void f_Novedades::CargarDesdeFichero() {
    std::string fichero;
    const std::string descarga = Api_Txt();
    if (!descarga.empty()) {
        std::string cache = Ruta_Cache_Recursos();
        GuardarVariableEnFichero(descarga, cache);
        fichero = cache;
    }
    if (fichero.empty()) fichero = vlm::Carpeta_Programa() + "/recursos.txt";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fichero, ec)) {
        vlm::platform::dialogos().MsgBox("No se encontró recursos.txt", msg::Critical, "Velmora");
        return;
    }
    try {
        // Reading and parsing come before any list is cleared, so a failure in them leaves the
        // rows as they were.
        const Lista_Recursos l = Lee_Recursos(Texto_Legible(vlm::Lee_Fichero_Entero(fichero)));
        const Twips t(this);
        for (int i = 0; i < 8; ++i) {
            Listas[i]->clear();
            for (const Recurso& r : l.pestañas[static_cast<std::size_t>(i)]) {
                auto* it = new QTreeWidgetItem(Listas[i], {q(r.numero), q(r.fecha), q(r.tipo), q(r.titulo)});
                // Column 0 carries data that is not displayed: the label with kind and target,
                // which Abre_Fila splits on a double click, and next to it the icon.
                it->setData(0, Qt::UserRole, q(r.etiqueta));
                it->setData(0, Qt::UserRole + 1, r.icono);
            }
        }
        if (!l.informacion.empty()) {
            Labinfo->setText(q(l.informacion));
        } else {
            Labinfo->setText(QStringLiteral(
                "Bienvenido a Velmora 2026 Software Profesional de CAD y Topografía\r\n\r\n"
                "Aquí encontrará todos los recursos disponibles:\r\n"
                "manuales, tutoriales, vídeos, infografías, podcast y ejemplos prácticos.\r\n\r\n"
                "F1 para abrir este panel de recursos. F12 para buscar y ejecutar comandos rápidamente.\r\n"
                "¡Explore las herramientas avanzadas y optimice sus proyectos topográficos con eficiencia!"));
        }
    } catch (const std::exception& e) {
        ErrBox(std::string("CargarDesdeFichero - Error nº 5: ") + e.what(), "", "Velmora", 0);
    }
}

// Places everything from the current window size. The resize below can bring resizeEvent back into
// this method; that ends because the second call asks for the width the window already has. At
// 12500 by 8000 twips the frames measure 12260 by 5000; the lower limits of 2000 and 1500 keep the
// sizes positive in a small window.
void f_Novedades::Disposicion() {
    if (isMinimized()) return;
    const Twips t(this);
    // A maximised window keeps its size: the fixed width is for a normal one.
    if (!isMaximized()) resize(t.px(12500), height());
    // Each tab is placed from the one before it, so the loop must run upwards: tab 2 starts at 10
    // + 2 * (1395 + 100) = 3000 twips.
    for (int i = 1; i < 8; ++i)
        Pestañas[i]->move(Pestañas[i - 1]->x() + Pestañas[i - 1]->width() + t.px(100), Pestañas[0]->y());
    const int ancho = std::max(t.px(2000), width() - t.px(240));
    const int alto = std::max(t.px(1500), height() - t.px(3000));
    for (int i = 0; i < 8; ++i) {
        Marcos[i]->setGeometry(t.px(100), t.px(1150), ancho, alto);
        // Hides the open list too; whoever calls this has to show the welcome frame or a list
        // afterwards.
        Marcos[i]->hide();
        Listas[i]->setGeometry(t.px(200), t.px(200), ancho - t.px(200) - t.px(100), alto - t.px(200) - t.px(100));
    }
    FraIni->setGeometry(Marcos[0]->geometry());
    FraAbajo->setGeometry(t.px(100), Marcos[0]->y() + alto, ancho, t.px(1900));
}

void f_Novedades::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (!cargada_) return;
    if (!isMinimized()) {
        Disposicion();
        const Twips t(this);
        // A title column under 6000 twips is refitted to the frame: 12260 - 4600 = 7660 twips in a
        // window of normal width, and at least 5000.
        for (QTreeWidget* l : Listas)
            if (t.tw(l->columnWidth(3)) < 6000)
                l->setColumnWidth(3, std::max(t.px(5000), Marcos[0]->width() - t.px(4600)));
        Guarda_Ajustes();
    }
    // Disposicion has hidden the lists, so after a resize the welcome frame is back and a tab must
    // be pressed again.
    FraIni->show();
    FraIni->raise();
}

void f_Novedades::Guarda_Ajustes() {
    vlm::platform::VentanaQt v(*this);
    const Twips t(this);
    // Left and top are stored in the normal state alone; a maximised or minimised window would
    // otherwise overwrite the place to return to. Carga looks for state 2 to maximise again.
    if (v.WindowState() == 0) {
        graba_recursos("Left", std::to_string(std::lround(v.Left())));
        graba_recursos("Rur", std::to_string(std::lround(v.Top())));
    }
    graba_recursos("State", std::to_string(v.WindowState()));
    // Widths are stored in twips, not pixels, as Carga and Pestaña convert them back with px.
    for (int i = 0; i < 8; ++i)
        graba_recursos("ColWidth_" + std::to_string(i), std::to_string(std::lround(t.tw(Listas[i]->columnWidth(3)))));
}

// Shows one list and hides the welcome frame, which lies on top of it. The saved column width is
// applied again under the same 3000 twips limit as in Carga.
void f_Novedades::Pestaña(int n) {
    if (n < 0 || n > 7) return;
    for (QGroupBox* m : Marcos) m->hide();
    Marcos[n]->show();
    FraIni->hide();
    const double w = S_Val(ajuste_recursos(("ColWidth_" + std::to_string(n)).c_str(), "0"));
    if (w > 3000) Listas[n]->setColumnWidth(3, Twips(this).px(w));
}

void f_Novedades::Abre_Fila(int, QTreeWidgetItem* fila) {
    if (!fila) return;
    try {
        const std::string etiqueta = fila->data(0, Qt::UserRole).toString().toStdString();
        // The label is "kind|target", cut at the first bar: "VEL|Ejemplos/a.vel" gives "vel" and
        // "Ejemplos/a.vel". Without a bar the whole label is the kind and the target is empty,
        // which Destino_Local refuses.
        const auto p = etiqueta.find('|');
        std::string tipo = etiqueta.substr(0, p);
        for (char& c : tipo) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string objetivo = p == std::string::npos ? std::string() : etiqueta.substr(p + 1);
        if (tipo == "vel") {
            const Destino d = Destino_Local(objetivo, vlm::Carpeta_Programa());
            if (d.permitido) {
                // The caller opens the user's own copy: a save never writes
                // over the shipped example.
                const std::string copia = vlm::Copia_Ejemplo_Usuario(d.abrir);
                if (copia.empty()) {
                    vlm::platform::dialogos().MsgBox("No se pudo copiar el fichero " + d.abrir + " a " +
                                                         vlm::Carpeta_Datos_Usuario() + "/Ejemplos.",
                                                     msg::Critical, "Velmora");
                    return;
                }
                // Unlike f_Enlaces, which returns the link, this hands back the full path of the
                // copy. It is set only once the copy exists; after a failure the panel stays open.
                Ejemplo = copia;
                close();
            } else {
                Abre_Destino(d, objetivo);  // says why
            }
            return;
        }
        Abre_Destino(Destino_De(objetivo, vlm::Carpeta_Programa()), objetivo);
    } catch (...) {
    }
}

// Both keys leave through close(), so closeEvent stores the settings. F12 returns the word "F12"
// in Ejemplo, where the caller otherwise finds a file path.
void f_Novedades::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F12) {
        Ejemplo = "F12";
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void f_Novedades::closeEvent(QCloseEvent* e) {
    Guarda_Ajustes();
    QDialog::closeEvent(e);
}

// -------------------------------------------------------------- class

void c_Enlaces::Show(std::string& Ejemplo, std::int16_t& Conett) {
    // The caller's Ejemplo is not passed in, only overwritten at the end. Conett must be set
    // before Carga, which decides by it whether to download.
    f_Novedades w;
    w.Conett = Conett;
    w.Carga();
    w.exec();
    Ejemplo = w.Ejemplo;
}

// Unlike Show, this passes Ejemplo in as well, and before Carga, which looks there for "No".
void c_Enlaces::Show1(std::string& Ejemplo, std::int16_t& Conett) {
    f_Enlaces w;
    w.Ejemplo = Ejemplo;
    w.Conett = Conett;
    w.Carga();
    w.exec();
    Ejemplo = w.Ejemplo;
}
