#pragma once
// IcoN: the program's own icon button, for the tool icons, the user icon bars
// and the icon rows of the panels. The type chosen by Prop selects the
// layout: icons (0-2, 50), separators (5, 6), a rule (7), a text item (8), a
// locked icon (9), a large button with its caption below (15) and rows with
// the caption at the right (16, 17, 71). A left release raises Tocado, any
// other TocadoB2, both with the command text.
#include <QString>
#include <cstdint>

#include "libs/Vlm4_Ico1/boton_icono.h"

class IcoN : public vlm::ico::BotonIcono {
    Q_OBJECT
public:
    explicit IcoN(QWidget* parent = nullptr);

    std::int16_t Enablado = 0;
    QString Infomacion;
    std::int16_t AnchoB = 0;
    std::int16_t Index1 = 0;
    std::int16_t Tipo = 0;
    QString NumeroI;

    void a_Colores();
    void Prop(std::int16_t Tip, const QString& info, const QString& Tex, bool Bloq = false,
              const QPixmap& img = QPixmap(), const QString& Key1 = {});
    void Bloquea();
    void DesBloquea(std::int16_t Tip);
    void Color(std::int32_t Tip);
    void Fija(std::int16_t si);
    void grosor(std::int16_t tipo, std::int32_t Fondo);
    void Tipo_Haz();
    void señalaSi() { señala_si(); }
    void señalaNo() { señala_no(); }
    QPixmap Imagen() const { return imagen; }
    QString Texto() const { return texto_; }
    void ImagHaz(const QPixmap& img) { imagen = img; update(); }
    void Enabled(std::int16_t Enable);
    void UserControl_MouseOut(int Button, int Shift, float X, float Y) { evalua(Button, Shift, X, Y); }
    std::int16_t fijado() const { return fijo_; }

    // Inner width of the main window (twips) and the group count of the
    // horizontal icon bar, read by type 71 to limit its caption.
    static double (*Ancho_Ventana)();
    static std::int32_t Grupos_IcoH;

signals:
    void dentro();
    void TocadoB2(QString menu);

protected:
    bool activo() const override { return !(Tipo >= 5 && Tipo <= 14); }
    bool hover_activo() const override { return activo() && Enablado == 0; }
    void señala_si() override;
    void señala_no() override;
    void al_pulsar() override;
    void emite_dentro() override { emit dentro(); }
    void emite_tocado(Qt::MouseButton b, const QString& i) override {
        if (b == Qt::LeftButton) emit Tocado(i);
        else emit TocadoB2(i);
    }
    QString info() const override { return Infomacion; }

private:
    double ancho_15(const QString& tex) const;
    QString texto_;
    std::int32_t normal_ = 0;
    std::int16_t fijo_ = 0;
    double W = 0;
};
