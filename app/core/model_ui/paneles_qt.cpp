/*
 * Joins the project tree and the layer list to the program: user input becomes calls to callbacks
 * or model functions, and the widgets are then refreshed from the model's state. The tree panel
 * passes clicks, arrow buttons, keys and menu choices to acciones_, then rewrites its labels from
 * Panel_Arbol(). Since a callback may rebuild the tree, nodes are looked up again by key
 * afterwards. Tick boxes exist only in delete mode, and cascada_ silences the change handler while
 * code alters items. The layer panel shares Capas_Ignora_Clic between mouse, keyboard and menu so
 * that one gesture is not taken twice.
 */
#include "app/core/model_ui/paneles_qt.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "app/core/entities/capas.h"
#include "app/core/entities/capas_orden.h"
#include "app/core/entities/capas_panel.h"
#include "app/core/model/capas.h"
#include "app/core/model/estado.h"
#include "common/errores.h"
#include "platform/gdi/gdi_qt.h"

namespace vlm {

namespace {
// Must equal the role under which Lista_Capas_Qt::Añade stores the layer index, otherwise
// Fila_Elegida reads 0 for every row.
constexpr int kClave = Qt::UserRole + 1;
void informa(const std::string& m, const std::string& l) { informe_errores(m, l); }

// The original's key code of a Qt key (letters and digits are their ASCII codes).
std::int32_t codigo_tecla(int k) {
    // Keys without an entry give 0. The function keys are computed below: F1 is 112, so F2 is 113,
    // one of the codes eventFilter looks for.
    switch (k) {
        case Qt::Key_Delete: return 46;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Home: return 36;
        case Qt::Key_End: return 35;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return k;
    return 0;
}
}  // namespace

// Creates a menu entry, registers it by name for Item() and connects it. The name is also what the
// callback receives, so it serves as the command's identifier.
QAction* Panel_Arbol_Qt::añade(QMenu* m, const char* nombre, const char* texto) {
    QAction* a = m->addAction(QString::fromUtf8(texto));
    a->setObjectName(nombre);
    items_[nombre] = a;
    const std::string n = nombre;
    connect(a, &QAction::triggered, this, [this, n] {
        // The ticks are collected when the entry is chosen, not when the menu is built.
        if (acciones_.Item) acciones_.Item(n, Marcados());
        if (n == "mn_arb_Eliminar") {
            // The callback may have changed the delete mode, so the check box is brought in line
            // with it. Its signals are blocked because the toggled handler would write the mode
            // back; the boxes in the tree are therefore updated explicitly below.
            const QSignalBlocker b(chkArbol);
            chkArbol->setChecked(Panel_Arbol().Modo_Borrar);
            aplica_casillas();
        }
        etiquetas();
    });
    return a;
}

namespace {
// The drawing's name as the header shows it: the blanks that pad it to a
// column of fixed-pitch characters closed up, so the name and its index
// read whole in a proportional font.
QString a_la_vista(const std::string& clase) {
    QString t = QString::fromStdString(clase);
    // Only runs of two or more blanks before a parenthesis are replaced: "Eje   (3)" becomes "Eje
    // (3)", and blanks elsewhere in the name stay.
    t.replace(QRegularExpression(QStringLiteral(" {2,}\\(")), QStringLiteral(" ("));
    return t;
}
}  // namespace

Panel_Arbol_Qt::Panel_Arbol_Qt(QWidget* padre) : QFrame(padre) {
    setObjectName("FraArbol");
    TreeView1 = new Arbol_Trabajo_Qt(this);
    labArbol = new QLabel(this);
    labArbol->setObjectName("labArbol");
    labClase = new QLabel(this);
    labClase->setObjectName("labClase");
    labD = new QLabel(this);
    labD->setObjectName("labD");
    chkArbol = new QCheckBox(QString::fromUtf8("Eliminar"), this);
    chkArbol->setObjectName("chkArbol");
    chkArbol->setToolTip(QString::fromUtf8(
        "Activa las casillas de selección para eliminar dibujos con el menú contextual."));
    // The header's texts on a row of their own, whole at the panel's
    // narrowest; the arrows and the delete switch below them.
    auto* fila = new QHBoxLayout;
    fila->addWidget(labArbol);
    fila->addWidget(labClase, 1);
    fila->addWidget(labD);
    auto* flechas = new QHBoxLayout;
    // In the order they stand: "<<", "<", ">", ">>".
    const char* textos[4] = {"<", ">", ">>", "<<"};
    // The captions are indexed by button number, while this loop sets the position. Button 3,
    // "<<", therefore stands first, and the number captured here is the one that reaches
    // cmDbj_Click and Paso_Arbol.
    for (int i : {3, 0, 1, 2}) {
        cmDbj[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        cmDbj[i]->setObjectName(QString("cmDbj%1").arg(i));
        cmDbj[i]->setFixedWidth(cmDbj[i]->fontMetrics().horizontalAdvance("<<") + 14);
        connect(cmDbj[i], &QPushButton::clicked, this, [this, i] { cmDbj_Click(i); });
        flechas->addWidget(cmDbj[i]);
    }
    flechas->addWidget(chkArbol);
    flechas->addStretch(1);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(fila);
    v->addLayout(flechas);
    v->addWidget(TreeView1, 1);
    TreeView1->labArbol = nullptr;  // the frame writes its labels itself

    mn_Arbol = new QMenu(QString::fromUtf8("Arbol de Dibujo"), this);
    mn_Arbol->setObjectName("mn_Arbol");
    añade(mn_Arbol, "mn_arb_renombrar", "Renombrar");
    añade(mn_Arbol, "mn_arb_Carpeta", "Cambiar de carpeta");
    añade(mn_Arbol, "mn_arb_duplicar", "Duplicar");
    QMenu* crea = mn_Arbol->addMenu(QString::fromUtf8("Crear"));
    crea->menuAction()->setObjectName("mn_arb_crea");
    // A submenu's own entry does not pass through añade, so it is registered by hand; Prepara_Menu
    // looks it up to hide it and change its text. It runs no callback.
    items_["mn_arb_crea"] = crea->menuAction();
    añade(crea, "mn_arb_c_Planta", "Planta");
    añade(crea, "mn_arb_c_Long", "Longitudinal");
    añade(crea, "mn_arb_c_secc", "Seccion Tipo");
    añade(crea, "mn_arb_c_Perfil", "Perfil");
    añade(crea, "mn_arb_c_Plano", "Plano");
    añade(crea, "mn_arb_c_Bloque", "Bloque");
    añade(crea, "mn_arb_c_documet", "Documento");
    mn_Arbol->addSeparator();
    añade(mn_Arbol, "mn_arb_Editor", "Editor General de Dibujos");
    mn_Arbol->addSeparator();
    añade(mn_Arbol, "mn_arb_importar_SecTipo", "Importar Sección Tipo desde Galería");
    QMenu* imp = mn_Arbol->addMenu(QString::fromUtf8("Importar Dibujo de Velmora (*.Vel)"));
    imp->menuAction()->setObjectName("mn_arb_importar");
    items_["mn_arb_importar"] = imp->menuAction();
    añade(imp, "mn_arb_importar_1D", "Un Dibujo");
    añade(imp, "mn_arb_importar_1C", "Carpeta de Dibujos");
    añade(imp, "mn_arb_importar_T", "Todo - Dibujos y Documentos");
    mn_Arbol->addSeparator();
    añade(mn_Arbol, "mn_Exportar", "Exportar un Dibujo Velmora");
    mn_Arbol->addSeparator();
    añade(mn_Arbol, "mn_arb_Eliminar", "Eliminar ");

    connect(TreeView1, &Arbol_Trabajo_Qt::Nodo_Pulsado, this, [this](const QString& clave) {
        // An error in the callback is caught and reported here, so the labels are refreshed in
        // either case.
        Atrapa("", [&] {
            if (acciones_.Nodo_Click) acciones_.Nodo_Click(clave.toStdString());
        }, informa);
        etiquetas();
    });
    // Qt emits itemChanged for texts, icons and colours as well as ticks. Code that alters items
    // has to raise cascada_ first, or the handler would treat the change as the user's.
    connect(TreeView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int) { casilla_cambiada(it); });
    connect(chkArbol, &QCheckBox::toggled, this, [this](bool on) {
        Panel_Arbol().Modo_Borrar = on;
        aplica_casillas();
    });
    TreeView1->installEventFilter(this);
    // Keys arrive at the tree itself but mouse events at its viewport, so the filter is installed
    // on both.
    TreeView1->viewport()->installEventFilter(this);
    labClase->installEventFilter(this);
    // Without tracking, move events come only while a button is held, and the focus change on
    // hover in eventFilter would not happen.
    TreeView1->setMouseTracking(true);
}

void Panel_Arbol_Qt::Muestra(const Arbol_Vista& a) {
    // Building the nodes sets texts and check states, each of which emits itemChanged.
    cascada_ = true;
    TreeView1->Muestra(a);
    cascada_ = false;
    // Has to follow the rebuild: the tree gives every new node a check box, and this call takes
    // them away again unless delete mode is on.
    aplica_casillas();
    labArbol->setText(QString::fromStdString(a.labArbol));
    labClase->setText(a_la_vista(a.labClase));
    labD->setText(QString::fromStdString(a.labD));
}

void Panel_Arbol_Qt::Marca_Actual(const std::string& clave) {
    TreeView1->Marca_Actual(clave);
    etiquetas();
}

// Moves from the current drawing to the one the arrow points at. The tree is flattened into two
// parallel lists, keys and nodes, and Paso_Arbol picks a position in them.
void Panel_Arbol_Qt::cmDbj_Click(int Index) {
    std::vector<std::string> claves;
    std::vector<QTreeWidgetItem*> nodos;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        claves.push_back(TreeView1->Clave(*it));
        nodos.push_back(*it);
    }
    const int i = Paso_Arbol(claves, "X" + std::to_string(Dibujos.a), Index);
    // Positions count from 1; anything outside the lists means there is nowhere to go, and the
    // selection stays as it is.
    if (i < 1 || i > static_cast<int>(nodos.size())) return;
    QTreeWidgetItem* n = nodos[static_cast<std::size_t>(i - 1)];
    n->setExpanded(true);
    TreeView1->setCurrentItem(n);
    // The project's node click makes the drawing current and writes the labels.
    Atrapa("", [&] {
        // Passes the copied key, since the node pointers gathered above may be dead once the
        // callback has rebuilt the tree.
        if (acciones_.Nodo_Click) acciones_.Nodo_Click(claves[static_cast<std::size_t>(i - 1)]);
    }, informa);
    etiquetas();
    // Looks the node up again by the index that is current now. This also puts the selection back
    // on the real current drawing if the callback did not switch to the requested one.
    if (QTreeWidgetItem* a = TreeView1->Nodo("X" + std::to_string(Dibujos.a))) {
        a->setExpanded(true);
        TreeView1->setCurrentItem(a);
    }
    // Selecting a node may leave the focus elsewhere; returning it lets the user press the same
    // arrow again from the keyboard.
    cmDbj[Index]->setFocus();
}

// An empty text in the model's panel state leaves the label as it is, so labels written by Muestra
// survive until there is something newer.
void Panel_Arbol_Qt::etiquetas() {
    const auto& P = Panel_Arbol();
    if (!P.labArbol.empty()) labArbol->setText(QString::fromStdString(P.labArbol));
    if (!P.labClase.empty()) labClase->setText(a_la_vista(P.labClase));
    if (!P.labD.empty()) labD->setText(QString::fromStdString(P.labD));
}

// Check boxes show exactly while delete mode is on; a rebuild drops ticks and colours.
void Panel_Arbol_Qt::aplica_casillas() {
    // Setting or removing a check state emits itemChanged, which must not start the folder logic
    // of casilla_cambiada.
    cascada_ = true;
    const bool on = Panel_Arbol().Modo_Borrar;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        if (on) {
            // A node that already has a check state keeps it, so repeating the call in delete mode
            // loses no ticks.
            if (!(*it)->data(0, Qt::CheckStateRole).isValid()) (*it)->setCheckState(0, Qt::Unchecked);
        } else {
            (*it)->setData(0, Qt::CheckStateRole, QVariant());
            (*it)->setForeground(0, QBrush());
        }
    }
    cascada_ = false;
}

std::vector<std::string> Panel_Arbol_Qt::Marcados() const {
    std::vector<std::string> r;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        const std::string k = TreeView1->Clave(*it);
        // Only drawings count, whose keys start with "X"; a ticked folder is represented by its
        // ticked drawings. Outside delete mode there is no check state and the list is empty.
        if (!k.empty() && k[0] == 'X' && (*it)->checkState(0) == Qt::Checked &&
            (*it)->data(0, Qt::CheckStateRole).isValid())
            r.push_back(k);
    }
    return r;
}

// Gives nullptr for an unknown name. Prepara_Menu uses the result without a test, so the names it
// asks for must be registered in the constructor.
QAction* Panel_Arbol_Qt::Item(const std::string& n) const {
    auto i = items_.find(n);
    return i == items_.end() ? nullptr : i->second;
}

// Run right before the menu opens, because the captions depend on the number of ticks, the delete
// mode and the text of the selected node.
void Panel_Arbol_Qt::Prepara_Menu() {
    const auto j = static_cast<std::int32_t>(Marcados().size());
    QTreeWidgetItem* sel = TreeView1->currentItem();
    const std::string t = sel ? sel->text(0).toStdString() : std::string();
    const Menu_Arbol_Estado m = Menu_Arbol(j, Panel_Arbol().Modo_Borrar, t);
    for (const char* n : {"mn_arb_duplicar", "mn_arb_renombrar", "mn_arb_Carpeta", "mn_arb_crea", "mn_arb_importar",
                          "mn_Exportar", "mn_arb_importar_SecTipo", "mn_arb_Editor"}) {
        Item(n)->setVisible(!m.solo_eliminar);
        Item(n)->setEnabled(!m.solo_eliminar);
    }
    Item("mn_arb_Eliminar")->setText(QString::fromStdString(m.eliminar));
    // In the delete-only state these entries are hidden, so their old captions can stay until the
    // next normal opening.
    if (!m.solo_eliminar) {
        Item("mn_arb_crea")->setText(QString::fromStdString(m.crea));
        Item("mn_arb_renombrar")->setText(QString::fromStdString(m.renombrar));
        Item("mn_arb_Carpeta")->setText(QString::fromStdString(m.carpeta));
        Item("mn_arb_duplicar")->setText(QString::fromStdString(m.duplicar));
        Item("mn_Exportar")->setText(QString::fromStdString(m.exportar));
    }
}

void Panel_Arbol_Qt::casilla_cambiada(QTreeWidgetItem* it) {
    // Changes made by code and changes outside delete mode are ignored.
    if (cascada_ || !it || !Panel_Arbol().Modo_Borrar) return;
    // The ticks set below emit itemChanged again. Without the flag, ticking a folder on behalf of
    // one drawing would run the folder branch and tick all its drawings.
    cascada_ = true;
    // Errors are ignored here.
    try {
        const QColor rojo = platform::Color_Qt(255);
        if (it->childCount() > 0) {
            const Qt::CheckState s = it->checkState(0);
            // A folder's tick is copied to all its drawings, and red text marks a folder that is
            // ticked whole.
            for (int i = 0; i < it->childCount(); ++i) it->child(i)->setCheckState(0, s);
            it->setForeground(0, QBrush(s == Qt::Checked ? rojo : QColor(Qt::black)));
        } else if (QTreeWidgetItem* f = it->parent()) {
            // In a folder of three, ticking the first drawing ticks the folder, and ticking the
            // third turns its text red. Unticking one then turns the text black, while the
            // folder's own tick stays.
            if (f->checkState(0) != Qt::Checked) {
                f->setCheckState(0, Qt::Checked);
            } else {
                bool todos = true;
                for (int i = 0; i < f->childCount() && todos; ++i) todos = f->child(i)->checkState(0) == Qt::Checked;
                f->setForeground(0, QBrush(todos ? rojo : QColor(Qt::black)));
            }
        }
    } catch (...) {
    }
    // Reached after an exception too, so a failure does not leave the handler switched off.
    cascada_ = false;
}

bool Panel_Arbol_Qt::eventFilter(QObject* o, QEvent* e) {
    if (o == labClase && e->type() == QEvent::MouseButtonRelease) {
        if (acciones_.Renombrar) acciones_.Renombrar();
        // The release still goes on to the label itself.
        return false;
    }
    if (o == TreeView1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const std::int32_t c = codigo_tecla(k->key());
        // Delete, the digit 0 and F2. They go to the callback and are consumed; the tree handles
        // the other keys itself, including the arrows that move the row.
        if (c == 46 || c == 48 || c == 113) {
            QTreeWidgetItem* sel = TreeView1->currentItem();
            const std::string clave = TreeView1->Clave(sel);
            // Key and child count are taken before the callback, which may delete the node. With
            // nothing selected they are an empty key and 0.
            const int hijos = sel ? sel->childCount() : 0;
            Atrapa("TreeView1_KeyDown - Error nº ", [&] {
                if (acciones_.Tecla) acciones_.Tecla(c, clave, hijos);
            }, informa);
            etiquetas();
            TreeView1->setFocus();
            return true;
        }
        return false;
    }
    if (o == TreeView1->viewport()) {
        if (e->type() == QEvent::MouseMove) {
            // The tree takes the focus as soon as the pointer moves over it, so its keys work
            // without a click.
            TreeView1->setFocus();
        } else if (e->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            // While the 3D view is active the release is swallowed and no menu opens.
            if (Vista_3D.Activa) return true;
            Atrapa("TreeView1_MouseUp - Error nº ", [&] {
                // Closed first, as the captions and the visibility of its entries are about to
                // change.
                mn_Arbol->hide();
                Prepara_Menu();
                mn_Arbol->popup(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            }, informa);
            // Consumed, so the tree's own release handling does not run for the right button.
            return true;
        } else if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) && Vista_3D.Activa) {
            // Presses and releases of the other buttons are swallowed as well in the 3D view, so a
            // click cannot change the drawing.
            return true;
        }
    }
    return QFrame::eventFilter(o, e);
}

Panel_Capas_Qt::Panel_Capas_Qt(QWidget* padre) : Lista_Capas_Qt(padre) {
    Mn_Capas = new QMenu(this);
    Mn_Capas->setObjectName("Mn_Capas");
    Mn_Capas->setTitle("Capas");
    auto item = [this](const char* nombre, const char* texto) {
        QAction* a = Mn_Capas->addAction(QString::fromUtf8(texto));
        a->setObjectName(nombre);
        return a;
    };
    // The captions that name the layer are rewritten at each opening.
    mnPrincipal = item("Capa_pon_principal", "Capa Principal ");
    mnCrear = item("Cap_crea", "Crear capa");
    mnRenombrar = item("Cap_renombrar", "Renombrar capa ");
    mnEditor = item("Cap_editor", "Editor general ");
    Mn_Capas->addSeparator();
    mnEliminar = item("Cap_eliminar", "Eliminar capa ");
    Mn_Capas->addSeparator();
    mnVacias = item("Cap_Elimiar_vacias", "Eliminar capas vacias");
    mnDesactivadas = item("Cap_Elimiar_Desactivadas", "Eliminar capas desactivadas");
    mnAislar = item("Cap_Elimiar_todas_Aislando", "Eliminar capas aislando ");
    Mn_Capas->addSeparator();
    mnInvertir = item("Cap_invertir", "Invertir estado capas ");
    mnOrdenar = item("Cap_Ordenar", "Ordenar capas");
    mnAgrupar = item("Cap_Agrupar_Iguales", "Agrupar capas  iguales");
    Mn_Capas->addSeparator();
    mnCancelar = item("Cap_Camcelar", "Cancelar");
    // Does nothing when the program has set no command sender. The callback is looked up at each
    // call, so it may be assigned after construction.
    auto envia = [this](const char* orden) {
        if (Envia_Orden) Envia_Orden(orden);
    };
    auto rehace = [] {
        bool b = false;
        CAPAS_ACTUALIZA(b);
    };
    // A choice from the menu is no keyboard move: it takes the main layer
    // even after the arrows moved the row.
    connect(mnPrincipal, &QAction::triggered, this, [] {
        Panel_Capas.Capas_Ignora_Clic = false;
        Capas_Lista_Actualiza();
    });
    connect(mnCrear, &QAction::triggered, this, [envia, rehace] {
        envia("2411");
        rehace();
    });
    connect(mnRenombrar, &QAction::triggered, this, [this] {
        // Rows count from 1 and 0 means none is selected, so the callback is not bothered without
        // a row.
        if (Renombrar_Capa && Fila_Elegida() >= 1) Renombrar_Capa(Fila_Elegida());
    });
    connect(mnEditor, &QAction::triggered, this, [this] {
        if (Editor_Capas) Editor_Capas();
    });
    connect(mnEliminar, &QAction::triggered, this, [this, rehace] {
        const std::int32_t i = Fila_Elegida();
        if (i < 1) return;
        // Has to come before the deletion: a level saved afterwards would no longer contain the
        // layer.
        if (Deshacer_Nivel) Deshacer_Nivel();
        Capa_Elimina(i);
        rehace();
        if (servicio_vista().Dibuja_Entidades) servicio_vista().Dibuja_Entidades();
    });
    connect(mnVacias, &QAction::triggered, this, [envia, rehace] {
        envia("2421");
        rehace();
    });
    connect(mnDesactivadas, &QAction::triggered, this, [this] {
        if (Deshacer_Nivel) Deshacer_Nivel();
        Capas_Elimina_Desactivadas();
    });
    // Through the dispatcher (its undo level and the command log) when the
    // program gave the list its command sender.
    connect(mnAislar, &QAction::triggered, this, [this, rehace] {
        if (Envia_Orden) {
            Envia_Orden("2425");
            return;
        }
        // Without a command sender the steps are done here: undo level, deletion, then the refresh
        // of the list.
        const std::int32_t i = Fila_Elegida();
        if (i < 1) return;
        if (Deshacer_Nivel) Deshacer_Nivel();
        Capas_Elimina_Aislar(static_cast<std::int16_t>(i));
        rehace();
    });
    connect(mnInvertir, &QAction::triggered, this, [] { Capas_Invertir(); });
    connect(mnOrdenar, &QAction::triggered, this, [envia] { envia("2452"); });
    connect(mnAgrupar, &QAction::triggered, this, [envia] { envia("2451"); });
    connect(mnCancelar, &QAction::triggered, this, [this] { setFocus(); });
}

// Updates one row in place, without rebuilding the list. Rows count from 1 while Qt counts from 0,
// and a number outside the list is ignored.
void Panel_Capas_Qt::Fila(std::int32_t i, std::int32_t icono, bool marcada, bool elegir) {
    QTreeWidgetItem* it = topLevelItem(i - 1);
    if (!it) return;
    const Imagenes img = imagenes_ ? imagenes_ : Imagenes(Imagen_por_Defecto);
    it->setIcon(0, img(icono));
    // The number is kept beside the picture, one role after the layer index, since it cannot be
    // read back from a QIcon.
    it->setData(0, Qt::UserRole + 2, icono);
    it->setCheckState(0, marcada ? Qt::Checked : Qt::Unchecked);
    if (elegir) setCurrentItem(it);
}

// Returns the index stored in the row, or 0 when no row is current. mouseReleaseEvent uses the
// same number as a row position, so the rows must stand in index order.
std::int32_t Panel_Capas_Qt::Fila_Elegida() const {
    const QTreeWidgetItem* it = currentItem();
    return it ? it->data(0, kClave).toInt() : 0;
}

// Changes the text colour alone; the name shown and the colour frame stay as they are.
void Panel_Capas_Qt::Color_Capa_Principal(std::int32_t c) {
    if (!labCapaPrinc) return;
    QPalette p = labCapaPrinc->palette();
    p.setColor(QPalette::WindowText, platform::Color_Qt(c));
    labCapaPrinc->setPalette(p);
}

std::string Panel_Capas_Qt::nombre_elegido() const {
    const QTreeWidgetItem* it = currentItem();
    return it ? it->text(0).toStdString() : std::string();
}

void Panel_Capas_Qt::Prepara_Menu() {
    // The right-button press has already made the row under the pointer current, so the captions
    // name that layer. Without a current row the brackets stay empty.
    const std::string n = nombre_elegido();
    mnPrincipal->setText(QString::fromStdString("Poner como Principal la capa <" + n + ">"));
    mnEliminar->setText(QString::fromStdString("Eliminar la capa <" + n + ">"));
    mnRenombrar->setText(QString::fromStdString("Renombrar la capa <" + n + ">"));
    mnAislar->setText(QString::fromStdString("Eliminar todas las capas menos <" + n + ">"));
}

void Panel_Capas_Qt::mouseReleaseEvent(QMouseEvent* e) {
    // The row is chosen by the press; the release runs the panel's switch
    // instead of the list's own check-box toggle.
    if (e->button() == Qt::RightButton) {
        Prepara_Menu();
        Mn_Capas->popup(e->globalPosition().toPoint());
        // The method ends here, so opening the menu does not also switch the layer on or off.
        setFocus();
        return;
    }
    if (Panel_Capas.Capas_Ignora_Clic) {
        // The flag holds for one release only. A double click sends two: the first switches the
        // layer, the second comes after mouseDoubleClickEvent has raised the flag and is skipped.
        // The first click after an arrow key is skipped likewise and merely selects the row.
        Panel_Capas.Capas_Ignora_Clic = false;
        return;
    }
    const std::int32_t i = Fila_Elegida();
    if (i >= 1) {
        Capa_activa_descativa(static_cast<std::int16_t>(i));
        setFocus();
        // The row is fetched anew by position, because switching the layer may have refilled the
        // list.
        if (QTreeWidgetItem* it = topLevelItem(i - 1)) setCurrentItem(it);
    }
}

void Panel_Capas_Qt::mouseDoubleClickEvent(QMouseEvent*) {
    Capas_Lista_Actualiza();
    // Raised after the update, not before, because the flag marks a keyboard move there, as the
    // menu entry for the main layer shows.
    Panel_Capas.Capas_Ignora_Clic = true;
    setFocus();
}

void Panel_Capas_Qt::keyPressEvent(QKeyEvent* e) {
    Atrapa("ListView1_KeyDown - Error nº ", [&] {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            Panel_Capas.Capas_Ignora_Clic = false;
            const std::int32_t i = Fila_Elegida();
            // Enter acts on the selected row and lowers the flag, so the next click works
            // normally.
            if (i >= 1) Capa_Cambia_activa(static_cast<std::int16_t>(i));
        } else {
            // Raised before the base class moves the row, so that whatever reacts to the move
            // already sees it as a keyboard one.
            Panel_Capas.Capas_Ignora_Clic = true;
            Lista_Capas_Qt::keyPressEvent(e);
        }
    }, informa);
    // Outside the guarded block, so the list keeps the focus even after an error was reported.
    setFocus();
}

}  // namespace vlm
