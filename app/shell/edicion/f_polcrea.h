#pragma once
// The floating polyline construction toolbar "Crear Polilínea:": its
// buttons raise the construction's keys (BPol_Tool) and its command line
// turns a typed coordinate ("x,y", "@dx,dy", "d<az", "@d<a") into a vertex
// (BPol_CreaPunto). The work lives in app/commands/polilinea_construccion.h.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <string>

#include "app/shell/edicion/orden_polcrea.h"

namespace vlm {

class f_polcrea : public QWidget {
    Q_OBJECT
public:
    explicit f_polcrea(QWidget* dueño = nullptr);
    // Shown beside its owner window / closed.
    void CargaBarra(QWidget* dueño);
    void descargaBarra();
    QToolBar* ToolbarPol = nullptr;
    QLineEdit* Linea = nullptr;
    QLabel* LabelR = nullptr;    // the meaning of the order being typed
    QListWidget* ListOr = nullptr;  // the examples and the orders given
    Historial_Polcrea Historial;
    QToolButton* Boton(const std::string& clave) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tecla(const QString& clave);
    void repite();
    bool colocada_ = false;  // the stored place was read
};

// The toolbar the construction start shows and the cancel closes (the
// engine's Barra_Polcrea hooks); its owner window is the area's.
void Barra_Polilinea_Instala(QWidget* area);
f_polcrea* Barra_Polilinea_Actual();

}  // namespace vlm
