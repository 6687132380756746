#pragma once
// The window "Configuración de Velmora": the seven interface colours chosen
// on a small mock-up of the main window, saved in "Velmora Colores" for the
// next start, restored to the factory set, exported to and imported from
// "*.col" files.
#include <QDialog>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

namespace vlm::cmd {

class F_color : public QDialog {
    Q_OBJECT
public:
    explicit F_color(QWidget* parent = nullptr);

    // The seven slots' buttons and swatches, in the order of herramientas.h.
    std::array<QPushButton*, 7> Botones{};
    std::array<QFrame*, 7> Frame1{};
    QPushButton* Aceptar = nullptr;
    QPushButton* Cancelar = nullptr;
    QPushButton* Command1 = nullptr;  // "Restaurar", never shown

    // The slots (herramientas.h, not included: moc reads no identifier with "ñ").
    const std::array<std::int32_t, 7>& Actuales() const { return colores_; }
    // The menu's entries.
    void Guardar();
    void Restaurar();
    void Exportar();
    void Importar();
    // A slot's button: the colour picker, starting from the slot's colour; a
    // cancelled choice keeps it.
    void Elige(int hueco);

    // The sample answers the mouse: a click on an element gives the focus to
    // its slot's button, a double click runs it.
    int Hueco_De(QObject* elemento, bool doble) const;

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Aplica_Colores();
    std::array<std::int32_t, 7> colores_{};
    QFrame* fr_menu_ = nullptr;
    QFrame* fr_fondo_ = nullptr;
    QFrame* pic_pantalla_ = nullptr;
    std::array<QLabel*, 3> Label1_{};
    std::array<QFrame*, 3> iconos_{};  // hovered, pinned, bordered
    // The sample's icon pictures: (0) on the panel, (1) to (3) in the
    // hovered, pinned and bordered frames.
    std::array<QLabel*, 4> Image1_{};
};

}  // namespace vlm::cmd
