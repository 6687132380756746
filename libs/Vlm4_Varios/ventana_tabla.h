#pragma once
// The modal window around a data grid that the table editors of this library
// share: the grid filling the window above a row of buttons at the bottom
// right ("Crear ..." where the editor has one, "Cancelar", "Aceptar"), the
// result of the showing in A_Haz, and the window's place in the settings.
#include <QDialog>

#include <string>

class QPushButton;
class Tabla0;

namespace vlm::varios {

class Ventana_Tabla : public QDialog {
    Q_OBJECT
public:
    // texto_crear empty: no third button.
    Ventana_Tabla(const std::string& caption, const std::string& texto_crear);
    ~Ventana_Tabla() override;

    Tabla0* tabla = nullptr;
    QPushButton* cmdCrear = nullptr;
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdAceptar = nullptr;
    // True when the window was closed with "Aceptar".
    bool A_Haz = false;

    void Aceptar();
    void Cancelar();

    // The place under prefix + caption, defaulting to (screen width / 5,
    // screen height / 5) as the system's windows do, and the given size.
    void Lee_Sitio(const std::string& prefijo, const std::string& area, int ancho, int alto);
    void Graba_Sitio(const std::string& prefijo, const std::string& area);

protected:
    // Graba_Sitio on the window's first closing only (done() may come twice).
    void Graba_Sitio_Al_Cerrar(const std::string& prefijo, const std::string& area);
    virtual void Crear() {}
    // The first row "Aceptar" must not store as it stands, named; "" when
    // every row can go. Such a row keeps the window open.
    virtual std::string Fila_Rechazada() const { return {}; }
    void resizeEvent(QResizeEvent* e) override;

private:
    void dispone();
    bool sitio_grabado_ = false;
};

}  // namespace vlm::varios
