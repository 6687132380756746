#pragma once
// The floating polyline construction toolbar "Crear Polilínea:": its
// buttons raise the construction's keys (BPol_Tool) and its command line
// turns a typed coordinate ("x,y", "@dx,dy", "d<az", "@d<a") into a vertex
// (BPol_CreaPunto). The work lives in app/commands/polilinea_construccion.h.
#include <QLineEdit>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <string>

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
    QToolButton* Boton(const std::string& clave) const;

private:
    void tecla(const QString& clave);
    bool colocada_ = false;  // the stored place was read
};

// The toolbar the construction start shows and the cancel closes (the
// engine's Barra_Polcrea hooks); its owner window is the area's.
void Barra_Polilinea_Instala(QWidget* area);
f_polcrea* Barra_Polilinea_Actual();

}  // namespace vlm
