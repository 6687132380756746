#pragma once
// The photo toolbar f_Foto1 ("Barra de Edición Fotográfica:"): a floating
// tool window whose 32 icon buttons each raise one photo code (event Tool),
// which the main window hands to Foto_Edita. Its table, its gate and its
// two heights are Qt-free below.
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class IcoN;
class QFrame;

namespace vlm::foto_barra {

struct Boton {
    int imagen;
    const char* texto;
    int tipo;
    const char* codigo;  // "" for "Ver más Iconos"
};
// The 32 buttons by index.
const std::vector<Boton>& Botones();
// Left-to-right order of the daz row.
const std::vector<int>& Fila_Superior();
// The code a button raises; "" for none.
std::string Codigo(int indice);
// Whether a code goes through: the show and insert codes always, the rest
// only while the photo is shown; otherwise the refusal message is shown.
bool Pasa(const std::string& codigo);
// Heights in twips: short (the daz row) and tall.
constexpr int kAlto_Corto = 1600, kAlto_Largo = 3150;
int Alto_Tras_Mas(int alto);

}  // namespace vlm::foto_barra

class f_Foto1 : public QWidget {
    Q_OBJECT
public:
    explicit f_Foto1(QWidget* padre = nullptr);
    ~f_Foto1() override;
    // Modeless in front of the owner.
    void CargaBarra(QWidget* propietario);
    void descargaBarra();
    // A press of button indice (what a click on it does).
    void IcoN1_Tocado(int indice);
    std::vector<IcoN*> IcoN1;
    // The daz row's frame and the step groups' frame (no border), holding their buttons.
    QFrame *Frame15 = nullptr, *Frame2 = nullptr;
    int Alto_Twips() const { return alto_; }

signals:
    void Tool(const QString& codigo);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void pon_alto(int twips);
    void guarda_posicion();
    int alto_ = vlm::foto_barra::kAlto_Corto;
};

namespace vlm {
// Command 6028 shows the toolbar owned by the main window; its codes go to
// Foto_Edita.
void Instala_Barra_Foto(QWidget* ventana_principal);
}  // namespace vlm
