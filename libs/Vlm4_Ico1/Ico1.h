#pragma once
// Ico1: the icon button of the control library, as rows of the drop-down and
// sub-menu panels (types -1, 3 and 4: icon, caption and shortcut text; 4 with
// the sub-menu arrow), icons (0, 1, 2, 9), separators (5, 6), a rule (7) and
// a text item (8). A release raises Tocado with the button's command text.
#include <QString>
#include <cstdint>
#include <string>

#include "libs/Vlm4_Ico1/boton_icono.h"

class Ico1 : public vlm::ico::BotonIcono {
    Q_OBJECT
public:
    explicit Ico1(QWidget* parent = nullptr);

    QString Infomacion;
    std::int16_t AnchoB = 0;
    std::int16_t Index1 = 0;
    std::int16_t Tipo = 0;

    // Configures the button: type, command text, caption, (no effect),
    // picture for type 0, shortcut text.
    void Prop(std::int16_t tip, const QString& Info, const QString& Tex, bool Bloq, const QPixmap& Img,
              const QString& Key1);
    void Bloquea();
    void DesBloquea(std::int16_t tip);
    void Color(std::int32_t tip);
    void Fija(std::int16_t Si);
    void Tipo_Haz(bool En2D_solo = false);
    void A_Repon();
    void señalaSi() { señala_si(); }
    void señalaNo() { señala_no(); }
    QPixmap Imagen() const { return imagen; }
    void ImagHaz(const QPixmap& Img) { imagen = Img; update(); }
    // The hover evaluation at (X, Y) in twips.
    void UserControl_MouseOut(int Button, int Shift, float X, float Y) { evalua(Button, Shift, X, Y); }

signals:
    void Dentro();

protected:
    bool activo() const override { return Tipo <= 4; }
    void señala_si() override;
    void señala_no() override;
    void al_pulsar() override;
    void emite_dentro() override { emit Dentro(); }
    void emite_tocado(Qt::MouseButton, const QString& i) override { emit Tocado(i); }
    QString info() const override { return Infomacion; }
    void resizeEvent(QResizeEvent* e) override;

private:
    void pinta_fondo(std::int32_t c);
    QString texto_;  // the caption text of the last Prop
    std::int32_t fondo_actual_ = 0;
    std::int32_t relleno_tipo2_ = 0;
};
