/*
 * Fills two Qt tree widgets from model data and reports the user's choices back by key. In the
 * project tree, clicks, arrow keys and drags all end in al_elegir, which opens one folder and
 * closes the previous one, followed by the Nodo_Pulsado signal. Handlers of that signal may
 * rebuild the tree, so state that outlives a call is kept as keys, and the one stored node
 * pointer, anterior_, is cleared whenever its node goes. The layer list only displays rows, and
 * the message pump at the end serves long calculations.
 */
#include "app/core/model_ui/arbol_qt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "platform/gdi/gdi_qt.h"

namespace vlm {

QIcon Imagen_por_Defecto(int numero) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    // Multiplying by 47 spreads neighbouring numbers over the colour wheel: 20 gives hue 940 % 360
    // = 220, 21 gives 267.
    QColor c = QColor::fromHsv((numero * 47) % 360, 160, 200);
    g.fillRect(2, 2, 12, 12, c);
    g.setPen(Qt::black);
    // An outline of 11 by 11 covers 12 by 12 pixels with a one-pixel pen, so it fits the filled
    // square.
    g.drawRect(2, 2, 11, 11);
    return QIcon(p);
}

namespace {
// Role of column 0 that holds the model's key of a node; Clave and Nodo depend on it.
constexpr int kClave = Qt::UserRole + 1;
}

Arbol_Trabajo_Qt::Arbol_Trabajo_Qt(QWidget* padre) : QTreeWidget(padre) {
    setObjectName("TreeView1");
    setHeaderHidden(true);
    setColumnCount(1);
    setIndentation(5);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it, int) {
        al_elegir(it);
        // The key is copied into the argument before any handler runs, so the item may be deleted
        // during the signal.
        emit Nodo_Pulsado(QString::fromStdString(Clave(it)));
    });
}

std::string Arbol_Trabajo_Qt::Clave(const QTreeWidgetItem* it) const {
    return it ? it->data(0, kClave).toString().toStdString() : std::string();
}

QTreeWidgetItem* Arbol_Trabajo_Qt::Nodo(const std::string& clave) const {
    const QString k = QString::fromStdString(clave);
    // Walks the whole tree in display order; with duplicate keys the first node wins. The iterator
    // wants a non-const widget, hence the cast.
    for (QTreeWidgetItemIterator it(const_cast<Arbol_Trabajo_Qt*>(this)); *it; ++it)
        if ((*it)->data(0, kClave).toString() == k) return *it;
    return nullptr;
}

// Single-selection expansion: the chosen folder opens, the one chosen before closes.
void Arbol_Trabajo_Qt::al_elegir(QTreeWidgetItem* it) {
    if (!it) return;
    // A drawing stands for its folder, so moving between drawings of one folder closes nothing.
    QTreeWidgetItem* carpeta = it->parent() ? it->parent() : it;
    if (anterior_ && anterior_ != carpeta) anterior_->setExpanded(false);
    carpeta->setExpanded(true);
    anterior_ = carpeta;
}

void Arbol_Trabajo_Qt::elegido_sin_clic(const std::string& antes) {
    QTreeWidgetItem* it = currentItem();
    // Nothing is sent when the current node still has the key seen before the event.
    if (!it || Clave(it) == antes) return;
    al_elegir(it);
    emit Nodo_Pulsado(QString::fromStdString(Clave(it)));
}

void Arbol_Trabajo_Qt::keyPressEvent(QKeyEvent* e) {
    // Read before the base class handles the key, because that call moves the current row.
    const std::string antes = Clave(currentItem());
    QTreeWidget::keyPressEvent(e);
    elegido_sin_clic(antes);
}

void Arbol_Trabajo_Qt::mousePressEvent(QMouseEvent* e) {
    pulsado_ = Clave(itemAt(e->position().toPoint()));
    QTreeWidget::mousePressEvent(e);
}

// A press and release on one node is a click (itemClicked); a drag that ends
// on another node makes that one current, and it is taken as chosen too.
void Arbol_Trabajo_Qt::mouseReleaseEvent(QMouseEvent* e) {
    // Taken out of the member before the base call, which may emit itemClicked and run handlers.
    // After a plain click the current key equals this one, so the node is not reported twice.
    const std::string pulsado = std::move(pulsado_);
    pulsado_.clear();
    QTreeWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && !pulsado.empty()) elegido_sin_clic(pulsado);
}

void Arbol_Trabajo_Qt::Muestra(const Arbol_Vista& a) {
    const Imagenes img = imagenes_ ? imagenes_ : Imagenes(Imagen_por_Defecto);
    setVisible(false);
    setUpdatesEnabled(false);
    clear();
    // clear() has deleted the nodes, so the old pointer must not reach al_elegir.
    anterior_ = nullptr;
    std::map<std::string, QTreeWidgetItem*> carpetas;
    for (const auto& n : a.nodos) {
        QTreeWidgetItem* it = nullptr;
        if (n.padre.empty()) {
            it = new QTreeWidgetItem(this);
            carpetas[n.clave] = it;
        } else {
            auto p = carpetas.find(n.padre);
            // Only nodes without a parent enter the map, so the tree has two levels at most. A
            // folder must precede its drawings in the list; a node whose parent is not found yet
            // goes to the top level.
            it = p != carpetas.end() ? new QTreeWidgetItem(p->second) : new QTreeWidgetItem(this);
        }
        it->setText(0, QString::fromStdString(n.texto));
        it->setData(0, kClave, QString::fromStdString(n.clave));
        if (n.imagen) {
            QIcon ic = img(n.imagen);
            if (n.imagen_sel) ic.addPixmap(img(n.imagen_sel).pixmap(16, 16), QIcon::Selected);
            it->setIcon(0, ic);
        }
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(0, Qt::Unchecked);
    }
    setRootIsDecorated(true);
    setUpdatesEnabled(true);
    setVisible(true);
    // With no folder to open, the chosen node is ignored too. Otherwise the folder opens first,
    // and a chosen node in another folder closes it again.
    if (!a.abrir.empty()) {
        if (auto* f = Nodo(a.abrir)) al_elegir(f);
        if (auto* e = Nodo(a.elegido)) {
            setCurrentItem(e);
            al_elegir(e);
        }
    }
    if (labArbol) labArbol->setText(QString::fromStdString(a.labArbol));
    if (labClase) {
        labClase->setText(QString::fromStdString(a.labClase));
        if (labArbol) labClase->move(labArbol->x() + labArbol->width(), labClase->y());
    }
    if (labD) labD->setText(QString::fromStdString(a.labD));
    setFocus();
}

void Arbol_Trabajo_Qt::Marca_Actual(const std::string& clave) {
    QTreeWidgetItem* n = Nodo(clave);
    if (!n) return;
    // Selecting from code does not emit itemClicked, so the model gets no Nodo_Pulsado back for
    // its own request.
    al_elegir(n);
    setCurrentItem(n);
    scrollToItem(n);
}

void Arbol_Trabajo_Qt::Quita_Nodo(std::int32_t indice) {
    // Node indices count every node in tree order from 1.
    std::int32_t i = 0;
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (++i == indice) {
            if (*it == anterior_) anterior_ = nullptr;
            // Deleting a folder removes its drawings with it, which shifts the numbers of the
            // nodes behind. An index outside the tree removes nothing.
            delete *it;
            return;
        }
}

Lista_Capas_Qt::Lista_Capas_Qt(QWidget* padre) : QTreeWidget(padre) {
    setObjectName("ListView1");
    setColumnCount(5);
    setHeaderLabels({"Nombre", "", "", "", ""});
    setRootIsDecorated(false);
    setIndentation(0);
}

void Lista_Capas_Qt::Limpia() { clear(); }

QPixmap Muestra_Linea(std::int32_t color, std::int32_t tiplin) {
    QPixmap p(36, 12);
    p.fill(Qt::transparent);
    QPainter g(&p);
    QPen pluma(platform::Color_Qt(color), 2);
    pluma.setStyle(platform::Estilo_Qt(tiplin));
    // Flat ends keep the dashes at their length; other caps would extend them into the gaps.
    pluma.setCapStyle(Qt::FlatCap);
    g.setPen(pluma);
    g.drawLine(1, 6, 35, 6);
    return p;
}

void Lista_Capas_Qt::Añade(const Item_Capa& c) {
    const Imagenes img = imagenes_ ? imagenes_ : Imagenes(Imagen_por_Defecto);
    auto* it = new QTreeWidgetItem(this);
    it->setText(0, QString::fromStdString(c.nombre));
    // The model's index of the layer, which Panel_Capas_Qt reads back to know the chosen row.
    it->setData(0, Qt::UserRole + 1, c.indice);
    it->setIcon(0, img(c.icono));
    // Column 0 is the name, so sub[0] to sub[3] fill columns 1 to 4.
    for (int k = 0; k < 4; ++k) it->setText(k + 1, QString::fromStdString(c.sub[k]));
    it->setForeground(1, QBrush(platform::Color_Qt(c.color)));
    it->setIcon(1, QIcon(Muestra_Linea(c.color, c.tiplin)));
    for (int k = 0; k < 5; ++k) it->setToolTip(k, QString::fromStdString(c.tooltip));
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(0, c.marcada ? Qt::Checked : Qt::Unchecked);
}

void Lista_Capas_Qt::Capa_Principal(const std::string& nombre, std::int32_t color_texto, std::int32_t color_capa) {
    if (labCapaPrinc) {
        labCapaPrinc->setText(QString::fromStdString(nombre));
        QPalette p = labCapaPrinc->palette();
        p.setColor(QPalette::WindowText, platform::Color_Qt(color_texto));
        labCapaPrinc->setPalette(p);
    }
    if (linPrinc) {
        QPalette p = linPrinc->palette();
        p.setColor(QPalette::Window, platform::Color_Qt(color_capa));
        linPrinc->setAutoFillBackground(true);
        linPrinc->setPalette(p);
    }
    if (Ico2_37_Color) Ico2_37_Color(color_capa);
}

void Instala_Bombeo_Qt() {
    servicio_proceso().Atiende_Mensajes = [] {
        // Processing events can lead back into this same function; the flag turns such nested
        // calls into no-ops.
        static bool dentro = false;
        static QElapsedTimer reloj;
        if (dentro || platform::Pintando() || !QCoreApplication::instance()) return;
        // Often enough that no input waits past 20 ms in a long process;
        // at 10 ms the looks themselves cost select all a third more.
        if (reloj.isValid() && reloj.elapsed() < Mensajes_Cada_ms()) return;
        dentro = true;
        // Started before the events are handled, so the interval runs from one start to the next.
        // On the first call the timer is not yet valid and the events are handled at once.
        reloj.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        dentro = false;
    };
}

}  // namespace vlm
