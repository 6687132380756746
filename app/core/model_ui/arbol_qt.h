#pragma once
// The project tree (TreeView1) and the layer list (ListView1 with its
// current-layer label and colour frame) as Qt widgets. The model fills them
// through vlm::Vista_Arbol and vlm::Vista_Capas; nodes and items keep the
// model's keys.
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <string>

#include "app/core/model/interaccion.h"

namespace vlm {

// Pictures of the tree and the list by their number in the image list
// (20/21 folders, 29..37 drawings, 30/33/35/36 layers). Without a picture
// set, a small coloured square per number.
using Imagenes = std::function<QIcon(int numero)>;
QIcon Imagen_por_Defecto(int numero);

class Arbol_Trabajo_Qt : public QTreeWidget, public Vista_Arbol {
    Q_OBJECT
public:
    explicit Arbol_Trabajo_Qt(QWidget* padre = nullptr);
    void Muestra(const Arbol_Vista& a) override;
    void Quita_Nodo(std::int32_t indice) override;
    void Marca_Actual(const std::string& clave) override;
    void Pon_Imagenes(Imagenes f) { imagenes_ = std::move(f); }
    // The node of a key (nullptr when none).
    QTreeWidgetItem* Nodo(const std::string& clave) const;
    std::string Clave(const QTreeWidgetItem* it) const;
    // Labels of the panel, when the window has them.
    QLabel* labArbol = nullptr;
    QLabel* labClase = nullptr;
    QLabel* labD = nullptr;

signals:
    // A node was clicked: its key ("X" + index or a folder key).
    void Nodo_Pulsado(const QString& clave);

protected:
    // The arrow keys and a drag move the current row as a click does: the
    // drawing shown follows it.
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void al_elegir(QTreeWidgetItem* it);
    // A node reached other than by a click on it is taken as clicked. Nodes
    // are told by key: a click's handler may rebuild the tree.
    void elegido_sin_clic(const std::string& antes);
    Imagenes imagenes_;
    QTreeWidgetItem* anterior_ = nullptr;
    std::string pulsado_;
};

// The swatch of a layer row: a short line in the layer's colour and line style.
QPixmap Muestra_Linea(std::int32_t color, std::int32_t tiplin);

class Lista_Capas_Qt : public QTreeWidget, public Vista_Capas {
    Q_OBJECT
public:
    explicit Lista_Capas_Qt(QWidget* padre = nullptr);
    void Limpia() override;
    void Añade(const Item_Capa& item) override;
    void Capa_Principal(const std::string& nombre, std::int32_t color_texto, std::int32_t color_capa) override;
    void Pon_Imagenes(Imagenes f) { imagenes_ = std::move(f); }
    QLabel* labCapaPrinc = nullptr;
    QFrame* linPrinc = nullptr;
    std::function<void(std::int32_t color)> Ico2_37_Color;  // icon button 37

protected:
    Imagenes imagenes_;
};

// Installs the message pumping of the long-process service, a throttled QCoreApplication::processEvents
// (at most every 30 ms, only when a QApplication exists), never re-entered and
// never inside a paint of the drawing area.
void Instala_Bombeo_Qt();

}  // namespace vlm
