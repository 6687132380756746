/*
 * Runs the two icon bars of the main window, their customising editor and the fixed icons beside
 * them. The horizontal bar has two views, switched by Fija_H1: at 1 it shows the user's own list,
 * at 0 a menu group laid out by Barra_Grupos. The editor builds a tree of all commands from the
 * menu, marks those in the bar, and on each tick rebuilds the bar from the tree and saves the
 * list. Clicks, hovering and right clicks arrive through callbacks set in the constructor, and
 * commands leave through Orden_Ejecuta. Optional hooks of the owner, such as Activa_Iconos or
 * Relayout, are tested before each call.
 */
#include "app/commands/barras/barras_iconos_qt.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <set>

#include "app/commands/barras/clic_barra_menu.h"
#include "libs/Vlm4_Ico1/IcoN.h"
#include "app/commands/barras/barras_usuario.h"
#include "app/commands/barras/estilos_iconos.h"
#include "app/commands/barras/ficheros_barras.h"
#include "app/commands/motor/despacho.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/proceso.h"
#include "app/core/servicios/ventana.h"
#include "app/services/proceso.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "libs/Vlm4_menuO1/Menu01.h"
#include "platform/dialogs/dialogos.h"
#include "platform/settings/settings.h"

namespace vlm::barras {

namespace {
constexpr int Clave = Qt::UserRole;      // the node's key (unique)
constexpr int Numero = Qt::UserRole + 1;  // what enters the bar's list

// The hourglass on the whole screen while it lives (every exit restores it).
struct Reloj {
    // Override cursors form a stack, so each one set needs its own restore; the destructor
    // provides it even when an exception leaves the block.
    Reloj() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Reloj() { QApplication::restoreOverrideCursor(); }
};

// The file dialog of the exchange formats: the folder last used for the key
// ("Directorio y Nombre" of the key's section) first, stored again after a
// choice. The default name is dropped when no such file exists.
std::string Fichero_Leer(std::string nombre, const std::string& titulo, const std::string& filtro,
                         const std::string& clave, bool grabar) {
    const std::string carpeta = R_Lee_un_dato_en_Win("Velmora", clave, "Directorio y Nombre", vlm::Carpeta_Programa());
    vlm::platform::settings_save("Velmora", "Velmora_Carpeta", "Directorio y Nombre", carpeta);
    c_Dialog d;
    d.Aplicac = "Velmora";
    d.titulo = titulo;
    d.FiltroNombre = filtro;
    d.Nonbredefecto = Existe_Fichero(carpeta + "/" + nombre) ? nombre : std::string();
    const std::string r = grabar ? d.Fich_NonbreRuta_a_Grabar() : d.Fich_NonbreRuta_a_Leer();
    // A dialog that returns no name leaves the remembered folder as it was.
    if (!r.empty()) R_Grabar_un_dato_en_Win("Velmora", clave, "Directorio y Nombre", S_Extrae_Ruta_de_Nombre(r));
    return r;
}

void informa(const std::string& prefijo) {
    // Works only inside a catch block, since it reads the exception being handled.
    const ErrorInfo e = error_de(std::current_exception());
    vlm::informe_errores(mensaje_de_error(prefijo, e), e.fuente);
}

IcoN* ico2(std::map<int, IcoN*>& m, int i) {
    // A lookup with find, because operator[] on the map would insert a null entry for an unknown
    // number. Callers test the result for null.
    auto it = m.find(i);
    return it == m.end() ? nullptr : it->second;
}
}  // namespace

// ---- Construction -----------------------------------------------------------

Barras_Iconos::Barras_Iconos(const Marcos_Barras& m) : QObject(m.ventana), m_(m) {
    IcoV = std::make_unique<Botones_IcoN>(*m_.CooBarV1, "IcoV", 0, -350);
    IcoH = std::make_unique<Botones_IcoN>(*m_.CooBarH1, "IcoH", 195, 30);
    m_.CooBarV1->setToolTip(QString::fromUtf8("Personaliza la Barra Vertical de Iconos  con doble Click"));
    m_.CooBarH1->setToolTip(QString::fromUtf8("Personaliza la Barra Horizontal de Iconos con doble Click"));
    m_.CooBarV1->installEventFilter(this);
    m_.CooBarH1->installEventFilter(this);
    auto px = [this](double t) { return vlm::sis::pixeles(m_.ventana, t); };

    Shpcool = new QFrame(m_.CooBarH1);
    Shpcool->setObjectName("Shpcool");
    Shpcool->setAutoFillBackground(true);
    // Positions here are in twips and go through px, which converts them to pixels for this
    // window.
    Shpcool->setGeometry(px(-30), px(1125), px(49995), px(255));
    Shpcool->lower();

    IcoV->Tocado = [this](int i, const QString& o) { IcoV_Tocado(i, o); };
    IcoV->Dentro = [this](int i) { IcoV_dentro(i); };
    IcoV->Fuera = [this](int) { Oculta_Paneles(); };
    IcoH->Tocado = [this](int i, const QString& o) { IcoH_Tocado(i, o); };
    IcoH->TocadoB2 = [this](int i, const QString& o) { IcoH_TocadoB2(i, o); };
    IcoH->Dentro = [this](int i) { IcoH_dentro(i); };
    // Clearing the pending text besides stopping the timer leaves nothing to show for a button the
    // pointer has left.
    IcoH->Fuera = [this](int i) {
        if (IcoN* b = IcoH->boton(i)) b->señalaNo();
        Oculta_Paneles();
        Tooltip_Pendiente.clear();
    };

    // The editor.
    fra_Ico = new QGroupBox(QString::fromUtf8("Selecciona iconos "), m_.fondo);
    fra_Ico->setObjectName("fra_Ico");
    fra_Ico->setAutoFillBackground(true);
    fra_Ico->hide();
    const char* titulos[2] = {"Leer Barra", "Grabar Barra"};
    for (int i = 0; i < 2; ++i) {
        cmdBarra[i] = new QPushButton(QString::fromUtf8(titulos[i]), fra_Ico);
        cmdBarra[i]->setObjectName(QString("cmdBarra%1").arg(i));
        cmdBarra[i]->setGeometry(px(i == 0 ? 360 : 2190), px(240), px(1695), px(255));
        connect(cmdBarra[i], &QPushButton::clicked, this, [this, i] { cmdBarra_Click(i); });
    }
    cmdCerrar = new QPushButton(QString::fromUtf8("Cerrar Editor de Iconos"), fra_Ico);
    cmdCerrar->setObjectName("cmdCerrar");
    cmdCerrar->setGeometry(px(2985), px(180), px(2955), px(930));
    cmdCerrar->setStyleSheet("background-color: #FF8080;");
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });
    TreeView2 = new QTreeWidget(fra_Ico);
    TreeView2->setObjectName("TreeView2");
    TreeView2->setHeaderHidden(true);
    TreeView2->hide();
    // itemChanged also fires for changes made by the program, so the methods that build and mark
    // the tree block its signals; otherwise each mark set would rebuild and save the bar.
    connect(TreeView2, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int) { TreeView2_NodeCheck(); });

    // The right-click menu of the horizontal bar.
    Ico_ver = new QMenu(QString::fromUtf8("Iconos"), m_.ventana);
    Ico_eliminar = Ico_ver->addAction(QString::fromUtf8("Eliminar icono"));
    Ico_añadir_H = Ico_ver->addAction(QString::fromUtf8("Añadir a Barra horizontal de Usuario"));
    Ico_Tipo0 = Ico_ver->addAction(QString::fromUtf8("Icono Normal"));
    Ico_Tipo1 = Ico_ver->addAction(QString::fromUtf8("Icono con Texto"));
    Ico_Tipo2 = Ico_ver->addAction(QString::fromUtf8("Icono Grande"));
    Ico_Cancelar = Ico_ver->addAction(QString::fromUtf8("Cancelar"));
    connect(Ico_eliminar, &QAction::triggered, this, [this] { Ico_eliminar_Click(); });
    connect(Ico_añadir_H, &QAction::triggered, this, [this] { Ico_añadir_H_Click(); });
    connect(Ico_Tipo0, &QAction::triggered, this, [this] { Ico_Tipo_Pon(Icono_Actual, 0); });
    // The style numbers do not follow the menu order: 2 is the small icon with text and 1 the
    // large one, as Barra_Grupos reads them.
    connect(Ico_Tipo1, &QAction::triggered, this, [this] { Ico_Tipo_Pon(Icono_Actual, 2); });
    connect(Ico_Tipo2, &QAction::triggered, this, [this] { Ico_Tipo_Pon(Icono_Actual, 1); });
    connect(Ico_Cancelar, &QAction::triggered, this, [this] {
        Orden_Icono_Actual.clear();
        if (Icono_Actual >= 1 && Icono_Actual <= IcoH->Ultimo()) IcoH->boton(Icono_Actual)->señalaNo();
    });

    // The fixed icons: the language, the last command and the 3D view switch in
    // FraBot, the view switch of the horizontal bar in the corner left of it.
    for (int i : {60, 52, 63, 85}) {
        // Icon 63 lives in the Frame21 strip when there is one; otherwise it sits on the
        // background, and eventFilter moves it along with the horizontal bar.
        QWidget* marco = i == 63 ? (m_.Frame21 ? static_cast<QWidget*>(m_.Frame21) : m_.fondo) : m_.FraBot;
        auto* b = new IcoN(marco);
        b->setObjectName(QString("Ico2%1").arg(i));
        b->Index1 = static_cast<std::int16_t>(i);
        Ico2[i] = b;
        // The hook is looked up at click time, so the owner can set it after construction. Without
        // a hook the icon runs its order directly.
        connect(b, &IcoN::Tocado, this, [this, i](const QString& o) {
            if (Ico2_Tocado) Ico2_Tocado(i, o);
            else if (!o.isEmpty()) vlm::ordenes::Orden_Ejecuta(o.toStdString());
        });
        connect(b, &IcoN::dentro, this, [this, i] {
            if (Ico2_Dentro) Ico2_Dentro(i);
        });
        connect(b, &IcoN::Fuera, this, [this, i] {
            if (Ico2_Fuera) Ico2_Fuera(i);
        });
        connect(b, &IcoN::MouseDown, this, [this, i](int boton, int, float, float) {
            if (Ico2_MouseDown) Ico2_MouseDown(i, boton);
        });
    }
    Ico2[60]->move(0, 0);
    Ico2[52]->move(px(300), 0);
    Ico2[63]->Prop(1, "1873", "", false, QPixmap(QString::fromStdString(Icono_Fichero("1873", true))));
    Ico2[63]->Fija(0);
    Ico2[85]->move(px(600), 0);
    Boton_3D_Rotula(false);

    Timer2.setInterval(1000);
    connect(&Timer2, &QTimer::timeout, this, [this] {
        // Stopped at the first tick, so each entry into a button gives at most one hint, a second
        // later.
        Timer2.stop();
        if (Muestra_Tooltip && !Tooltip_Pendiente.isEmpty()) Muestra_Tooltip(Tooltip_Pendiente);
    });
    Grupos.Iconos_Texto_Max.fill(0);
    // The other limits stay at 0 until a pass 0 of their group sets them to 20.
    for (int g = 1; g <= 16; ++g) Grupos.Iconos_Texto_Max[static_cast<std::size_t>(g)] = 20;

    // The caption of a captioned user-bar icon is capped by the window's inner width.
    static QPointer<QWidget> ventana;
    // IcoN::Ancho_Ventana is one hook for all icons, so the window is kept in a static instead of
    // a captured this. The QPointer turns null when the window is destroyed, and the width then
    // reads 0.
    ventana = m_.ventana;
    IcoN::Ancho_Ventana = [] { return ventana ? ventana->width() * vlm::sis::twips_por_pixel(ventana) : 0.0; };
}

Barras_Iconos::~Barras_Iconos() {
    IcoN::Ancho_Ventana = nullptr;
}

double Barras_Iconos::tpp() const { return vlm::sis::twips_por_pixel(m_.ventana); }

std::int64_t Barras_Iconos::Sitio() const {
    const double t = tpp();
    // The room is the drawing area plus the side panel, each rounded to whole twips.
    // Sitio_Cambiado compares this sum with the one last measured.
    return static_cast<std::int64_t>(std::llround(m_.draw->width() * t)) +
           static_cast<std::int64_t>(std::llround(m_.fraLateral->width() * t));
}

bool Barras_Iconos::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::ToolTip && (o == m_.CooBarH1 || o == m_.CooBarV1)) {
        // The bar's own hint is for its empty room: over a button the
        // program's help panel speaks, in the interface's language, and the
        // hint would cover it.
        auto* barra = static_cast<QWidget*>(o);
        // childAt gives the innermost widget, which may be a part of an icon, so the search climbs
        // through the parents until it meets an IcoN or the bar itself.
        for (QWidget* h = barra->childAt(static_cast<QHelpEvent*>(e)->pos()); h && h != barra; h = h->parentWidget())
            if (qobject_cast<IcoN*>(h)) {
                QToolTip::hideText();
                e->accept();
                return true;
            }
    }
    if (e->type() == QEvent::MouseButtonDblClick) {
        // A double click goes out as an order, not as a direct call; 1871 and 1872 are the numbers
        // that Orden turns into the two customising calls.
        if (o == m_.CooBarH1) vlm::ordenes::Orden_Ejecuta("1871");
        else if (o == m_.CooBarV1) vlm::ordenes::Orden_Ejecuta("1872");
    } else if (!m_.Frame21 && o == m_.CooBarH1 && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
        // Without its strip, Ico2(63) rides in the corner left of the bar.
        if (IcoN* b = ico2(Ico2, 63))
            b->move(std::max(0, m_.CooBarH1->x() - b->width() - 4), m_.CooBarH1->y() + vlm::sis::pixeles(m_.ventana, 30));
    }
    // Except for the suppressed hint above, events go on to their widget; the filter only watches
    // them.
    return QObject::eventFilter(o, e);
}

// ---- Load -----------------------------------------------------------------

void Barras_Iconos::Carga_Inicial() {
    // Runs ahead of both fillings, which read the lists from file.
    Iconos_Ficheros_Migra();
    Carga_IcoV(true);
    std::string vacia;
    Carga_IcoH(true, vacia, false);
    Iconos_Fijos_Carga();
}

void Barras_Iconos::Iconos_Fijos_Carga() {
    for (std::int32_t i = 1; i <= NEtiquetas && i < static_cast<std::int32_t>(Etiquetas.size()); ++i) {
        const std::int32_t n = Etiquetas[static_cast<std::size_t>(i)].Numero;
        if (n != 1850 && n != 7120) continue;
        const std::string t = std::to_string(n);
        // Order 1850 belongs to icon 60 and 7120 to icon 52. Each gets its look only if its number
        // is found in the table of registered commands.
        Ico2[n == 1850 ? 60 : 52]->Prop(1, QString::fromStdString(t), "", false,
                                        QPixmap(QString::fromStdString(Icono_Fichero(t, true))));
    }
}

void Barras_Iconos::Vista_Inicial() {
    Iconos_Lee();
    // A stored value other than 1 counts as 0, the menu view.
    Fija_H1 = static_cast<std::int16_t>(S_Val(R_Lee_un_dato_en_Win("Velmora", "Iconos", "Fija H1", 0)) == 1 ? 1 : 0);
    const double g = S_Val(R_Lee_un_dato_en_Win("Velmora", "Preferencias", "Fija iconos", 5));
    // A group the menu does not have (saved under a longer menu) falls back to the default.
    Grupo_Guardado = Grupo_Existe(static_cast<std::int32_t>(g)) ? static_cast<std::int16_t>(g) : std::int16_t{5};
    // The switch shows the saved view.
    Fija_H1 = Fija_H1 == 1 ? 0 : 1;
    Menu_Fija_Conmuta();
}

// ---- Fillings -------------------------------------------------------------

void Barras_Iconos::Carga_IcoV(bool leer) {
    vlm::Atrapa("Carga_IcoV - Error nº ", [&] {
        if (leer) {
            std::string r;
            Iconos_Sel_Lee(r);  // a failed read shows the entries before the fault
            // Iconos_Sel is 1-based, so the copy starts at element 1 and takes Iconos_Sel_N
            // entries; a negative count is taken as none.
            std::vector<std::string> v(Iconos_Sel.begin() + 1, Iconos_Sel.begin() + 1 + std::max<int>(0, Iconos_Sel_N));
            Llena_Vertical(*IcoV, v, false);
            return;
        }
        // With no tree built there is nothing to collect, and going on would save an empty list
        // over the user's own.
        if (TreeView2->topLevelItemCount() == 0) return;
        const std::vector<std::string> v = Lista_Arbol(Maximo_Iconos_Barra);
        Llena_Vertical(*IcoV, v, true);
        // The writer takes a 1-based list, so an empty element 0 goes in front: two ticked entries
        // give three elements and a count of 2.
        std::vector<std::string> uno(1);
        uno.insert(uno.end(), v.begin(), v.end());
        Iconos_Sel_Graba(static_cast<std::int16_t>(v.size()), uno);
    }, vlm::informe_errores);
}

void Barras_Iconos::Carga_IcoH(bool leer, std::string& ruta, bool grabar) {
    try {
        if (leer) {
            std::int16_t n = 0;
            std::vector<std::string> e;
            const bool ok = Iconos_Sel_LeeH(n, e, ruta);
            // Drops the unused element 0. Iconos_Sel_LeeH has to leave that element in e even for
            // an empty list, since the copy starts one past it.
            const std::vector<std::string> v(e.begin() + 1, e.end());
            Columnas_Barra_H = Cuenta_Columnas(v);
            // A static of IcoN, set before the bar is filled so that the buttons are made with the
            // new column count.
            IcoN::Grupos_IcoH = Columnas_Barra_H;
            Llena_Horizontal(*IcoH, v, false);
            // A list that failed to read is never written back.
            if (grabar && ok) Iconos_Sel_GrabaH(n, e);
            return;
        }
        if (TreeView2->topLevelItemCount() == 0) return;
        const std::vector<std::string> v = Lista_Arbol(Maximo_Iconos_Barra);
        Llena_Horizontal(*IcoH, v, true);
        std::vector<std::string> uno(1);
        uno.insert(uno.end(), v.begin(), v.end());
        // When the list comes from the tree it is saved every time; grabar matters only for a list
        // read from file.
        Iconos_Sel_GrabaH(static_cast<std::int16_t>(v.size()), uno);
    } catch (...) {
        informa("Carga_IcoH N0- Error nº ");
    }
}

void Barras_Iconos::Menu_iconos(std::int16_t grupo, std::int16_t pase) {
    static const T_menu01 vacio;
    // A hidden bar reports a height of 10, below the 100 that Barra_Grupos asks for, so the layout
    // stops before touching a button.
    const int alto = static_cast<int>(std::lround(m_.CooBarH1->isVisibleTo(m_.ventana) ? m_.CooBarH1->height() * tpp() : 10));
    Grupos.Menu_iconos(grupo, pase, *IcoH, m_.Menu ? *m_.Menu : vacio, alto, [this] { return Sitio(); });
    // While the window is not shown its sizes are not final. The -1 differs from any real width,
    // so the first Sitio_Cambiado after showing lays the group out again.
    if (pase == 0) Sitio_Medido = m_.ventana->isVisible() ? Sitio() : -1;
    // A bar filled again (the start, a resize, a language) shows the state's
    // looks, not the plain ones its icons are made with.
    if (pase == 0 && Activa_Iconos && grupo >= 1 && grupo <= 17) Activa_Iconos(grupo);
}

void Barras_Iconos::Sitio_Cambiado() {
    // Only the menu view depends on the room. Comparing with the last measured value avoids a new
    // layout when a resize left the width unchanged.
    if (Fija_H1 != 0 || Grupos.Grupo_Iconos <= 0 || !m_.ventana->isVisible() || Sitio() == Sitio_Medido) return;
    Menu_iconos(Grupos.Grupo_Iconos, 0);
}

// ---- Views and bars -------------------------------------------------------

void Barras_Iconos::Menu_Fija_Conmuta() {
    auto& d = vlm::platform::dialogos();
    // Leaving the user's bar: the saved group is marked and laid out, and group 5 takes its place
    // if the menu has no such group.
    if (Fija_H1 == 1) {
        if (!Grupo_Existe(Grupo_Guardado)) Grupo_Guardado = 5;
        if (m_.Menu011) m_.Menu011->aMarcaIconos1(Grupo_Guardado);
        Menu_iconos(Grupo_Guardado, 0);
        Fija_H1 = 0;
        if (IcoN* b = ico2(Ico2, 63)) b->Fija(0);
    } else {
        // The user's bar cannot be called up during the 3D view. The return comes before any
        // change, so neither the view nor the setting moves.
        if (Vista_3D.Activa) {
            d.MsgBox("Menú bloqueado con la Visión 3D", vlm::platform::msg::Exclamation, "Visión 3D");
            return;
        }
        std::string vacia;
        Carga_IcoH(true, vacia, false);
        if (m_.Menu011) {
            m_.Menu011->Quita1();
            m_.Menu011->aMarcaIconos1(0);
        }
        if (IcoN* b = ico2(Ico2, 63)) b->Fija(1);
        Fija_H1 = 1;
    }
    // Reached only after a completed switch, so the stored value matches what the bar shows.
    R_Grabar_un_dato_en_Win("Velmora", "Iconos", "Fija H1", Fija_H1);
    guardado();
}

void Barras_Iconos::guardado() {
    // Tells the owner the group and view to keep, if it asked to hear of them.
    if (Guardado_Cambia) Guardado_Cambia(Grupo_Guardado, Fija_H1);
}

void Barras_Iconos::Barra_Iconos_Conmuta(std::int16_t barra) {
    if (barra == 0) {
        if (Vista_3D.Activa) {
            vlm::platform::dialogos().MsgBox("Barra bloqueda con la edición en 3D", vlm::platform::msg::Information,
                                             "Barra de Iconos Vertical:");
            return;
        }
        // isVisibleTo asks whether the bar would show once the window does; isVisible would be
        // false for both bars while the window itself is hidden.
        m_.CooBarV1->setVisible(!m_.CooBarV1->isVisibleTo(m_.ventana));
    } else {
        const bool ver = !m_.CooBarH1->isVisibleTo(m_.ventana);
        m_.CooBarH1->setVisible(ver);
        // The view switch belongs to the horizontal bar and hides with it.
        if (IcoN* b = ico2(Ico2, 63)) b->setVisible(ver);
    }
    if (Relayout) Relayout();
}

bool Barras_Iconos::Menu011_Clic1(int grupo, bool desplegado_abierto) {
    bool tomado = false;
    // The decision is made from four values alone, and this method carries it out. It returns true
    // only when the click changed the group; in the other two cases the click is left to the
    // drop-down menu.
    switch (Menu011_Clic_Decide(desplegado_abierto, grupo, Grupos.Grupo_Iconos, Fija_H1)) {
    case Clic_Pestaña::Desplegable: break;
    case Clic_Pestaña::Desplegable_Fijando:
        if (IcoN* b = ico2(Ico2, 63)) b->Fija(Look_Fijado);
        break;
    case Clic_Pestaña::Cambia_Grupo:
        if (m_.Menu011) m_.Menu011->aMarcaIconos1(grupo);
        Menu_iconos(static_cast<std::int16_t>(grupo), 0);
        Grupo_Guardado = static_cast<std::int16_t>(grupo);
        if (IcoN* b = ico2(Ico2, 63)) b->Fija(Look_Menu);
        tomado = true;
        break;
    }
    // Written on every click, changed or not.
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Fija iconos", Grupo_Guardado);
    guardado();
    return tomado;
}

void Barras_Iconos::Aplica_Looks(int grupo, const Estado_Iconos& estado) {
    vlm::Atrapa(
        "Activa_Iconos - Error nº ",
        [&] {
            // Element 0 is the hidden template, not an icon of the bar.
            std::vector<Icono_Bar> v;
            // The list starts with button 1, so look k belongs to button k + 1. A negative look
            // leaves its button as it is.
            for (int i = 1; i <= IcoH->Ultimo(); ++i) v.push_back({IcoH->Infomacion(i), IcoH->Tipo(i)});
            const std::vector<std::int16_t> l = Looks_Iconos(grupo, v, estado);
            for (std::size_t k = 0; k < l.size(); ++k)
                if (l[k] >= 0)
                    if (IcoN* b = IcoH->boton(static_cast<int>(k) + 1)) b->Fija(l[k]);
        },
        vlm::informe_errores);
}

void Barras_Iconos::Idioma_Cambiado() {
    // Refills the view that is showing without switching it, so no setting is written.
    if (Fija_H1 == 1) {
        std::string vacia;
        Carga_IcoH(true, vacia, false);
    } else {
        if (m_.Menu011) m_.Menu011->aMarcaIconos1(Grupo_Guardado);
        Menu_iconos(Grupo_Guardado, 0);
    }
}

void Barras_Iconos::Boton_3D_Rotula(bool activa) {
    IcoN* b = ico2(Ico2, 85);
    if (!b) return;
    // The button carries the order that its next click should run: 8861 to close while the 3D view
    // is active, 8803 to open it otherwise.
    const QString n = activa ? "8861" : "8803";
    b->Prop(activa ? 16 : 14, n, QString::fromUtf8(activa ? "Cerrar 3D" : "Abrir 3D"), false,
            QPixmap(QString::fromStdString(Icono_Fichero(n.toStdString(), true))));
}

void Barras_Iconos::Vista_3D_Cambiada(bool activa) {
    Boton_3D_Rotula(activa);
    Carga_IcoV(true);
    // Entering 3D from the user's bar moves to the 3D group. Menu_Fija_Conmuta then takes the
    // branch out of the user's bar, which has no 3D block. The 3D group also becomes the saved
    // one, and leaving 3D does not switch back.
    if (activa && Fija_H1 == 1 && Grupo_3D() > 0) {
        Grupo_Guardado = Grupo_3D();
        Menu_Fija_Conmuta();
    }
}

std::int16_t Barras_Iconos::Grupo_3D() const {
    if (!m_.Menu) return 0;
    // Frm is 1-based, so its last usable index is size() - 1; the smaller of that and NuF bounds
    // the search.
    const std::int32_t n = std::min<std::int32_t>(m_.Menu->NuF, static_cast<std::int32_t>(m_.Menu->Frm.size()) - 1);
    // With 15 groups or more the 3D group is number 15; a shorter menu is searched for a group
    // named "3D", and 0 means there is none.
    if (n >= 15) return 15;
    for (std::int32_t g = 1; g <= n; ++g)
        if (vlm::Trim(m_.Menu->Frm[static_cast<std::size_t>(g)].Nombre) == "3D") return static_cast<std::int16_t>(g);
    return 0;
}

bool Barras_Iconos::Grupo_Existe(std::int32_t g) const {
    // Without a menu to ask, groups 1 to 17 are taken as existing.
    if (!m_.Menu) return g >= 1 && g <= 17;
    return g >= 1 && g <= m_.Menu->NuF && g < static_cast<std::int32_t>(m_.Menu->Frm.size());
}

bool Barras_Iconos::Orden(const std::string& n) {
    // Orders that show a menu group directly: "1877" lays out group 3. They change the bar only,
    // not the saved group.
    static const std::map<std::string, std::int16_t> grupos = {{"1876", 1}, {"1877", 3}, {"1878", 4},
                                                               {"1879", 5}, {"1881", 7}, {"1882", 8},
                                                               {"1883", 9}, {"1885", 11}, {"1886", 12}};
    if (n == "1871") Personaliza_Barra_H();
    else if (n == "1872") Personaliza_Barra_V();
    else if (n == "1873") {
        // During the 3D view the order is ignored without a message, yet it still counts as
        // handled and the method returns true.
        if (!Vista_3D.Activa) Menu_Fija_Conmuta();
    } else if (n == "1874") Barra_Iconos_Conmuta(1);
    else if (n == "1875") Barra_Iconos_Conmuta(0);
    else if (auto it = grupos.find(n); it != grupos.end()) Menu_iconos(it->second, 0);
    else if (n == "1893") cmdBarra_Click(1);
    else if (n == "1894") cmdBarra_Click(0);
    else return false;
    return true;
}

// ---- The editor -------------------------------------------------------------

void Barras_Iconos::Menu_Desactiva(bool activos) {
    // The argument tells whether the controls are to be active: true enables them and false locks
    // them, contrary to what the method's name suggests.
    for (QWidget* w : {m_.fraLateral, static_cast<QWidget*>(m_.CooBarH1), static_cast<QWidget*>(m_.CooBarV1), m_.draw})
        if (w) w->setEnabled(activos);
    if (m_.Menu011) m_.Menu011->Bloquear1(activos);
    if (m_.FraBot) m_.FraBot->setVisible(activos);
    if (m_.Frame21) m_.Frame21->setVisible(activos);
    // Hidden in both directions; locking and unlocking alike clear this panel.
    if (m_.FraInf) m_.FraInf->hide();
}

void Barras_Iconos::Personaliza_Barra_V() {
    // The bar has to be on screen to be edited. One narrower than 20 twips counts as hidden, and
    // order 1875 toggles it.
    if (!m_.CooBarV1->isVisibleTo(m_.ventana) || m_.CooBarV1->width() * tpp() < 20) vlm::ordenes::Orden_Ejecuta("1875");
    Menu_Presenta_Icono_Verticales();
}

void Barras_Iconos::Personaliza_Barra_H() {
    if (!m_.CooBarH1->isVisibleTo(m_.ventana)) vlm::ordenes::Orden_Ejecuta("1874");
    Menu_Presenta_Icono_Horizontales();
}

void Barras_Iconos::Menu_Presenta_Icono_Verticales() { Presenta(false); }
void Barras_Iconos::Menu_Presenta_Icono_Horizontales() { Presenta(true); }

void Barras_Iconos::Presenta(bool h) {
    std::string etapa;
    QWidget* bajo = h ? m_.ventana : m_.draw;  // the area under the editor takes the hourglass
    auto px = [this](double t) { return vlm::sis::pixeles(m_.ventana, t); };
    const double t = tpp();
    try {
        if (!h && m_.CooBarV1->width() * t < 100) Barra_Iconos_Conmuta(0);
        // Decides which bar a tick in the tree rebuilds and saves, so it is set before the tree
        // can be used.
        Editando_Barra_H = h;
        fra_Ico->setTitle(QString::fromUtf8(h ? "Personalizar la Barra de Iconos Horizontales de Usuario:"
                                              : "Personalizar la Barra de Iconos Verticales de Usuario:"));
        if (!fra_Ico->isHidden()) {
            // Asked again while it shows: the editor closes, and with it the
            // busy state it started.
            fra_Ico->hide();
            Menu_Desactiva(true);
            m_.CooBarH1->setEnabled(true);
            m_.CooBarV1->setEnabled(true);
            return;
        }
        const double W = m_.fondo->width() * t, H = m_.fondo->height() * t;
        double left, rur, ancho;
        // The vertical editor starts right of its bar and below the menu; the horizontal one takes
        // the full width below its bar, so the bar being changed stays in view.
        if (!h) {
            left = m_.CooBarV1->isVisibleTo(m_.ventana) ? m_.CooBarV1->width() * t : 0;
            rur = m_.Menu011 ? m_.Menu011->height() * t : 360;
            ancho = W - left;
        } else {
            left = 0;
            rur = (m_.CooBarH1->y() + m_.CooBarH1->height()) * t;
            ancho = W;
        }
        // Leaves 560 twips free at the bottom but keeps at least 1000: H = 9000 and rur = 1500
        // give 6940, while H = 2000 would give -60 and is raised to 1000.
        const double alto = std::max(1000.0, H - rur - 560);
        fra_Ico->setGeometry(px(std::lround(left)), px(std::lround(rur)), px(std::lround(ancho)), px(std::lround(alto)));
        // Sizes are held to at least one pixel, because a small window could make the subtraction
        // negative.
        TreeView2->setGeometry(px(50), px(600), std::max(1, px(ancho - 200)), std::max(1, px(alto - (h ? 500 : 580))));
        cmdCerrar->move(std::max(0, px(ancho) - cmdCerrar->width() - px(600)), TreeView2->y() + px(100));
        Reloj reloj;
        // The bar is filled from its saved list first, so that what the user sees is the state the
        // ticks start from. For the horizontal bar this also replaces a menu group that was
        // showing.
        if (h) {
            std::string vacia;
            Carga_IcoH(true, vacia, false);
        } else {
            Carga_IcoV(true);
        }
        TreeView2->hide();
        for (QWidget* w : {static_cast<QWidget*>(m_.Fratool), static_cast<QWidget*>(m_.FraInf),
                           static_cast<QWidget*>(m_.FraBot)})
            if (w) w->hide();
        {
            QSignalBlocker bloqueo(TreeView2);
            TreeView2->clear();
        }
        TreeView2->setRootIsDecorated(false);
        if (bajo) bajo->setCursor(Qt::WaitCursor);
        ::Inicia_Barra_Progreso(true);
        Menu_Desactiva(false);
        const std::int32_t nuf = m_.Menu ? m_.Menu->NuF : 0;
        if (auto& p = vlm::servicio_proceso().Progreso) p(0, nuf, 0, true);
        if (auto& e = vlm::servicio_ventana().Etiqueta) e(0, h ? "Iconos H..." : "Iconos V...");
        // The stage goes into the message of the horizontal editor, and the catch block uses it to
        // decide whether the editor can stay open.
        etapa = "4";
        Construye_Arbol();
        etapa = "5";
        TreeView2->setRootIsDecorated(true);
        fra_Ico->raise();
        Pon_Marcas(h);
        etapa = "6";
        if (TreeView2->topLevelItemCount() > 0) TreeView2->setCurrentItem(TreeView2->topLevelItem(0));
        if (bajo) bajo->unsetCursor();
        fra_Ico->show();
        TreeView2->setEnabled(true);
        ::Inicia_Barra_Progreso(false);
        Menu_Desactiva(false);
        TreeView2->show();
        // The way out lies over the tree: above it, or the user finds none
        // while the menu bar is off.
        cmdCerrar->raise();
        // The horizontal bar is put away while the vertical one is edited; cmdCerrar_Click brings
        // it back.
        if (!h && m_.CooBarH1->isVisibleTo(m_.ventana) && m_.CooBarH1->height() * t > 100) Barra_Iconos_Conmuta(1);
    } catch (...) {
        informa(h ? "Menu_Presenta Icono Horizontales " + etapa + " - Error nº "
                  : std::string("Menu_Presenta Icono Verticales - Error nº "));
        if (bajo) bajo->unsetCursor();
        ::Inicia_Barra_Progreso(false);
        // Undoes the lock taken before the tree was built; otherwise a failure would leave the
        // window disabled.
        Menu_Desactiva(true);
        TreeView2->setEnabled(true);
        // From stage 6 on the tree is built and marked, so the editor may stay; before that it
        // would show an incomplete tree.
        if (etapa != "6") fra_Ico->hide();
    }
}

void Barras_Iconos::Construye_Arbol() {
    QSignalBlocker bloqueo(TreeView2);
    if (!m_.Menu) return;
    const T_menu01& menu = *m_.Menu;
    std::set<QString> claves;
    // Keys stay unique: a command that stands twice in the menu gets a
    // running suffix; the number that enters the list is kept apart.
    auto clave = [&](const QString& base) {
        // The second node for the same base key gets "#2", the third "#3": "S5101", then
        // "S5101#2". The first letter stays in front, where Pon_Marcas looks for it.
        QString k = base;
        for (int i = 2; claves.count(k); ++i) k = base + "#" + QString::number(i);
        claves.insert(k);
        return k;
    };
    auto icono = [&](const std::string& info) {
        const std::string f = Icono_Fichero(info, true);
        // Pixmaps are kept by file name in a member, so a picture used by several nodes, or needed
        // when the editor opens again, is loaded once.
        auto it = iconos_.find(f);
        if (it == iconos_.end()) it = iconos_.emplace(f, QPixmap(QString::fromStdString(f))).first;
        return QIcon(it->second);
    };
    auto nodo = [&](QTreeWidgetItem* padre, const QString& letra, const std::string& numero, const std::string& texto,
                    bool con_icono) {
        auto* it = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(TreeView2);
        it->setText(0, QString::fromStdString(texto));
        // The letter gives the kind of node: A a group, K a sub-menu, P an entry inside a
        // sub-menu, S an entry directly in a group.
        it->setData(0, Clave, clave(letra + QString::fromStdString(numero)));
        it->setData(0, Numero, QString::fromStdString(numero));
        // No automatic tristate is set, so ticking a group or sub-menu does not tick its children;
        // each node enters the list by its own mark.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        it->setCheckState(0, Qt::Unchecked);
        if (con_icono) it->setIcon(0, icono(numero));
        return it;
    };
    for (std::int32_t g = 1; g <= menu.NuF && g < static_cast<std::int32_t>(menu.Frm.size()); ++g) {
        if (auto& p = vlm::servicio_proceso().Progreso) p(0, menu.NuF, g, true);
        const T_Form01& f = menu.Frm[static_cast<std::size_t>(g)];
        // A group's number is its index times 1000: group 5 has the key "A5000" and enters the
        // list as "5000".
        QTreeWidgetItem* a = nodo(nullptr, "A", std::to_string(g * 1000), QString::fromStdString(f.Nombre).toUpper().toStdString(), false);
        for (std::int32_t b = 1; b <= f.Nub && b < static_cast<std::int32_t>(f.Bt.size()); ++b) {
            const T_Boton01& e = f.Bt[static_cast<std::size_t>(b)];
            if (e.Tipo == 7) continue;
            if (e.Tipo == 4) {
                QTreeWidgetItem* k = nodo(a, "K", e.Info, e.Texto, false);
                for (std::int32_t s = 1; s <= e.NumSub && s < static_cast<std::int32_t>(e.SubMn.size()); ++s) {
                    const T_SubMenu01& u = e.SubMn[static_cast<std::size_t>(s)];
                    if (u.Tipo == 7) continue;
                    nodo(k, "P", u.Info, u.Texto, true);
                }
            } else {
                nodo(a, "S", e.Info, e.Texto, true);
            }
        }
    }
    // The registered commands no menu lists, last, under a group of their own.
    Etiquetas_Completa();
    QTreeWidgetItem* otras = nullptr;
    for (std::int32_t i = 1; i <= NEtiquetas && i < static_cast<std::int32_t>(Etiquetas.size()); ++i) {
        const T_Etiqueta& e = Etiquetas[static_cast<std::size_t>(i)];
        if (e.Grupo != Grupo_Otras_Ordenes) continue;
        // The group is made when its first command turns up, so it does not appear empty. Its
        // number follows the last menu group: 16 groups give 17000.
        if (!otras)
            otras = nodo(nullptr, "A", std::to_string((menu.NuF + 1) * 1000),
                         QString::fromUtf8(Grupo_Otras_Ordenes).toUpper().toStdString(), false);
        nodo(otras, "S", std::to_string(e.Numero), e.Texto, true);
    }
}

void Barras_Iconos::Pon_Marcas(bool h) {
    QSignalBlocker bloqueo(TreeView2);
    auto en = [h](QTreeWidgetItem* it) {
        const std::string k = it->data(0, Clave).toString().toStdString();
        return (h ? Icono_En_Barra_H(k) : Icono_En_Barra_V(k)) != 0;
    };
    // The tree is walked parent first, so the open group and sub-menu are remembered and finished
    // when the next one begins. cg counts marked entries in the group, cs those in the sub-menu.
    QTreeWidgetItem *grupo = nullptr, *sub = nullptr;
    int cg = 0, cs = 0;
    auto cierra_sub = [&] {
        if (sub) sub->setExpanded(cs >= 1);
        sub = nullptr;
    };
    auto cierra_grupo = [&] {
        if (!grupo) return;
        grupo->setExpanded(cg >= 1);
        // In the horizontal bar the groups are part of the list, so a group with a marked entry is
        // ticked as well; in the vertical one it is only opened.
        if (cg >= 1 && h) grupo->setCheckState(0, Qt::Checked);
        grupo = nullptr;
    };
    for (QTreeWidgetItemIterator i(TreeView2); *i; ++i) {
        QTreeWidgetItem* it = *i;
        const QChar letra = it->data(0, Clave).toString().at(0);
        if (letra == 'A') {
            cierra_sub();
            cierra_grupo();
            grupo = it;
            cg = 0;
        } else if (letra == 'K') {
            cierra_sub();
            sub = it;
            cs = 0;
            // A sub-menu's own mark is not counted, so it alone opens neither the sub-menu nor its
            // group.
            if (en(it)) it->setCheckState(0, Qt::Checked);
        } else if (letra == 'P') {
            if (en(it)) {
                it->setCheckState(0, Qt::Checked);
                // An entry in a sub-menu counts twice, as both levels have to open for it to be
                // seen. One direct entry and two in a sub-menu give cg = 3 and cs = 2.
                ++cs;
                ++cg;
            }
        } else {
            cierra_sub();
            if (en(it)) {
                it->setCheckState(0, Qt::Checked);
                ++cg;
            }
        }
    }
    // The last sub-menu and group have no follower to close them. The sub-menu goes first, as
    // within the loop.
    cierra_sub();
    cierra_grupo();
}

std::vector<std::string> Barras_Iconos::Lista_Arbol(std::size_t maximo) const {
    std::vector<std::string> v;
    // The walk follows the tree, so the bar takes the order of the menu and not that of the ticks.
    // The plain number is collected, without key letter or suffix, and collecting stops at maximo
    // entries.
    for (QTreeWidgetItemIterator i(TreeView2); *i && v.size() < maximo; ++i)
        if ((*i)->checkState(0) == Qt::Checked) v.push_back((*i)->data(0, Numero).toString().toStdString());
    return v;
}

void Barras_Iconos::TreeView2_NodeCheck() {
    // Every exit gives the tree and the pointer back.
    struct Repon {
        QTreeWidget* t;
        QWidget* v;
        ~Repon() {
            t->setEnabled(true);
            if (v) v->unsetCursor();
        }
    } repon{TreeView2, m_.ventana};
    try {
        if (m_.ventana) m_.ventana->setCursor(Qt::WaitCursor);
        // Locked while the bar is rebuilt, so a further click cannot change the tree halfway; the
        // guard above unlocks it on every exit.
        TreeView2->setEnabled(false);
        // The false asks for the tree as source, so each tick fills the bar and saves the list at
        // once; closing the editor has nothing left to save.
        if (Editando_Barra_H) {
            std::string vacia;
            Carga_IcoH(false, vacia, false);
        } else {
            Carga_IcoV(false);
        }
    } catch (...) {
        informa("TreeView2_NodeCheck - Error nº ");
    }
}

void Barras_Iconos::cmdBarra_Click(int indice) {
    const std::string filtro = " Barra de Iconos (*.BAR)|*.Bar";
    if (indice == 1) {
        std::string r = Fichero_Leer("Defecto", "Save Horizontal Icon Bar:", filtro, "BAR", true);
        if (!r.empty()) Iconos_Quita_H("", r);
    } else {
        std::string r = Fichero_Leer("Defecto", "Load Horizontal Icon Bar:", filtro, "BAR", false);
        // The chosen file fills the bar, and the last argument also stores it as the user's own
        // list, unless reading it failed.
        if (!r.empty()) Carga_IcoH(true, r, true);
    }
}

void Barras_Iconos::cmdCerrar_Click() {
    fra_Ico->hide();
    m_.CooBarH1->setEnabled(true);
    m_.CooBarV1->setEnabled(true);
    Menu_Desactiva(true);
    // Barra_Iconos_Conmuta is a toggle, so the visibility is tested first; without the test a bar
    // already showing would be hidden.
    if (!Editando_Barra_H && !m_.CooBarH1->isVisibleTo(m_.ventana)) Barra_Iconos_Conmuta(1);
    if (m_.FraBot) m_.FraBot->show();
}

// ---- Buttons ----------------------------------------------------------------

void Barras_Iconos::Oculta_Paneles() {
    if (m_.Fratool) m_.Fratool->hide();
    if (m_.FraInf) m_.FraInf->hide();
    // Keeps a hint that is still waiting from appearing after the pointer has left or the button
    // was clicked.
    Timer2.stop();
    if (Ayuda_Quita) Ayuda_Quita();
}

void Barras_Iconos::IcoV_Tocado(int indice, const QString& orden) {
    vlm::Atrapa("IcoV_Tocado - Error nº ", [&] {
        IcoV->boton(indice)->señalaNo();
        Oculta_Paneles();
        vlm::ordenes::Orden_Ejecuta(orden.toStdString());
    }, vlm::informe_errores);
}

void Barras_Iconos::IcoH_Tocado(int indice, const QString& orden) {
    vlm::Atrapa("IIcoH_Tocado - Error nº ", [&] {
        // The button is dealt with before the order runs, because an order can refill this bar and
        // leave another button, or none, at that index.
        IcoH->boton(indice)->señalaNo();
        Oculta_Paneles();
        vlm::ordenes::Orden_Ejecuta(orden.toStdString());
        // The looks are set again because the order may have changed the state they depend on.
        // Outside groups 1 to 17 the looks of group 5 are used.
        if (Activa_Iconos) Activa_Iconos(Grupos.Grupo_Iconos >= 1 && Grupos.Grupo_Iconos <= 17 ? Grupos.Grupo_Iconos : 5);
    }, vlm::informe_errores);
}

void Barras_Iconos::IcoH_dentro(int indice) {
    IcoN* b = IcoH->boton(indice);
    // Entering the same order again does not restart the help. The comparison is by order text,
    // not by button index, which can change owner when the bar is refilled.
    if (b->Infomacion == Icono_Ultimo) return;
    Oculta_Paneles();
    if (m_.Fratool) {
        // Placed to the right of the button but pulled back so that the panel ends inside the
        // background; the max below keeps it from starting left of 0 when the panel is wider than
        // that.
        const int x = std::min(m_.CooBarH1->x() + b->x() + vlm::sis::pixeles(m_.ventana, 740),
                               m_.fondo->width() - m_.Fratool->width() - vlm::sis::pixeles(m_.ventana, 200));
        m_.Fratool->move(std::max(0, x), m_.CooBarH1->y() + m_.CooBarH1->height() + vlm::sis::pixeles(m_.ventana, 100));
    }
    Icono_Ultimo = b->Infomacion;
    Tooltip_Pendiente = b->Infomacion;
    // The owner's help takes over when its hook is set; Timer2 and its plain hint are the
    // fallback.
    if (Ayuda_Arma) Ayuda_Arma(b->Infomacion);
    else Timer2.start();
}

void Barras_Iconos::IcoV_dentro(int indice) {
    IcoN* b = IcoV->boton(indice);
    // Each bar remembers its own last order, so an icon in one bar does not silence the same order
    // in the other.
    if (b->Infomacion == IconoV_Ultimo) return;
    Oculta_Paneles();
    if (m_.Fratool)
        m_.Fratool->move(m_.CooBarV1->x() + m_.CooBarV1->width() + vlm::sis::pixeles(m_.ventana, 10),
                         m_.CooBarV1->y() + b->y());
    IconoV_Ultimo = b->Infomacion;
    Tooltip_Pendiente = b->Infomacion;
    if (Ayuda_Arma) Ayuda_Arma(b->Infomacion);
    else Timer2.start();
}

void Barras_Iconos::IcoH_TocadoB2(int indice, const QString& orden) {
    // Takes the highlight off the button of an earlier right click, which may have ended without
    // choosing an action. The range test matters because the bar can have fewer buttons by now.
    if (Icono_Actual >= 1 && Icono_Actual <= IcoH->Ultimo()) IcoH->boton(Icono_Actual)->señalaNo();
    Icono_Actual = indice;
    Orden_Icono_Actual = orden;
    Oculta_Paneles();
    // Removing makes sense only for the user's list; adding to it and changing the style apply to
    // the buttons of a menu group.
    const bool usuario = Fija_H1 == 1;
    Ico_eliminar->setVisible(usuario);
    Ico_añadir_H->setVisible(!usuario);
    for (QAction* a : {Ico_Tipo0, Ico_Tipo1, Ico_Tipo2}) a->setVisible(!usuario);
    Ico_Cancelar->setVisible(true);
    // popup returns at once, so the choice arrives later through the actions. That is why the
    // button and its order are kept in members.
    if (Muestra_Menu) Muestra_Menu(*Ico_ver);
    else Ico_ver->popup(QCursor::pos());
}

void Barras_Iconos::Ico_eliminar_Click() {
    std::string d;
    Iconos_Quita_H(Orden_Icono_Actual.toStdString(), d);
    std::string vacia;
    // Read again from the shortened list, so the icon also disappears from the bar.
    Carga_IcoH(true, vacia, true);
}

void Barras_Iconos::Ico_añadir_H_Click() {
    static const T_menu01 vacio;
    // The bar is not refilled here: this action is offered in the menu view, and the user's list
    // is read again when its view is switched on.
    Iconos_Añade_H(Orden_Icono_Actual.toStdString(), m_.Menu ? *m_.Menu : vacio);
    if (Icono_Actual >= 1 && Icono_Actual <= IcoH->Ultimo()) IcoH->boton(Icono_Actual)->señalaNo();
}

void Barras_Iconos::Ico_Tipo_Pon(int indice, std::int16_t estilo) {
    // Each step on its own: a failing one is passed over.
    std::int16_t grupo = 0;
    std::string lugar, info;
    try {
        lugar = IcoH->NumeroI(indice);
    } catch (...) {
    }
    try {
        if (m_.Menu && lugar.size() >= 4) {
            // Splits the place by position: "3 124 " is group 3, entry 12, sub-entry 4, while four
            // characters name an entry directly in the group. The at() calls throw on a wrong
            // index, and the menu is then left unchanged.
            grupo = static_cast<std::int16_t>(S_Val(lugar.substr(0, 2)));
            const auto e = static_cast<std::size_t>(S_Val(lugar.substr(2, 2)));
            T_Boton01& b = m_.Menu->Frm.at(static_cast<std::size_t>(grupo)).Bt.at(e);
            if (lugar.size() == 4) b.Icono = estilo;
            else b.SubMn.at(static_cast<std::size_t>(S_Val(lugar.substr(4, 2)))).Icono = estilo;
        }
    } catch (...) {
    }
    try {
        info = IcoH->Infomacion(indice);
    } catch (...) {
    }
    const double n = S_Val(info);
    // The range is tested before the cast, as converting a double outside the 32-bit range is
    // undefined; a text that reads as 0 sets no style.
    if (n >= 1 && n <= 2147483647.0) vlm::barras::Estilo_Pon(static_cast<std::int32_t>(n), estilo);
    Iconos_Guarda();
    // A new style changes the width of the button, so the group is measured and fitted again, not
    // just redrawn.
    Menu_iconos(grupo, 0);
}

}  // namespace vlm::barras
