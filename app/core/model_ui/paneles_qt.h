#pragma once
// The drawing tree frame (FraArbol: the tree, its labels, the "Eliminar"
// box and the popup menu mn_Arbol) and the layers panel (the layer list with
// its row events and context menu Mn_Capas) as Qt widgets. Their logic is in
// app/core/model/arbol_panel.h, the project's drawing commands and
// app/core/entities/capas_panel.h.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <map>
#include <string>
#include <vector>

#include "app/core/model/arbol_panel.h"
#include "app/core/model_ui/arbol_qt.h"

namespace vlm {

class Panel_Arbol_Qt : public QFrame, public Vista_Arbol {
    Q_OBJECT
public:
    explicit Panel_Arbol_Qt(QWidget* padre = nullptr);
    void Pon_Acciones(Acciones_Arbol a) { acciones_ = std::move(a); }
    // Vista_Arbol: the tree rebuilt, delete mode kept, labels shown.
    void Muestra(const Arbol_Vista& a) override;
    void Quita_Nodo(std::int32_t indice) override { TreeView1->Quita_Nodo(indice); }
    void Marca_Actual(const std::string& clave) override;
    // Captions and visibility of mn_Arbol as the right button sets them.
    void Prepara_Menu();
    // Keys of the ticked drawing nodes.
    std::vector<std::string> Marcados() const;
    QAction* Item(const std::string& nombre) const;
    // The buttons under the tree: 0 "<", 1 ">", 2 ">>", 3 "<<" step to a
    // drawing node and make its drawing current.
    void cmDbj_Click(int Index);

    Arbol_Trabajo_Qt* TreeView1;
    QLabel *labArbol, *labClase, *labD;
    QCheckBox* chkArbol;
    QPushButton* cmDbj[4] = {nullptr, nullptr, nullptr, nullptr};
    QMenu* mn_Arbol;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aplica_casillas();
    void etiquetas();
    void casilla_cambiada(QTreeWidgetItem* it);
    QAction* añade(QMenu* m, const char* nombre, const char* texto);
    Acciones_Arbol acciones_;
    std::map<std::string, QAction*> items_;
    bool cascada_ = false;
};

class Panel_Capas_Qt : public Lista_Capas_Qt {
    Q_OBJECT
public:
    explicit Panel_Capas_Qt(QWidget* padre = nullptr);
    void Fila(std::int32_t i, std::int32_t icono, bool marcada, bool elegir) override;
    std::int32_t Fila_Elegida() const override;
    void Color_Capa_Principal(std::int32_t color_texto) override;
    // Captions of Mn_Capas for the selected layer.
    void Prepara_Menu();
    // The context menu "Capas", in menu order.
    QMenu* Mn_Capas;
    QAction *mnPrincipal, *mnCrear, *mnRenombrar, *mnEditor, *mnEliminar, *mnVacias, *mnDesactivadas, *mnAislar,
        *mnInvertir, *mnOrdenar, *mnAgrupar, *mnCancelar;
    // What the program gives the list (the engine and the editors are above
    // this layer): undo levels before the deletions, the rename command, the
    // layer editor, and a command run by its number as the menus run it.
    std::function<void()> Deshacer_Nivel;
    std::function<void(std::int32_t capa)> Renombrar_Capa;
    std::function<void()> Editor_Capas;
    std::function<void(const std::string& orden)> Envia_Orden;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::string nombre_elegido() const;
};

}  // namespace vlm
