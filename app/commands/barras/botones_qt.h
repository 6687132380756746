#pragma once
// An array of IcoN buttons inside a bar frame, as the layouts drive it
// (botones.h): element 0 is the hidden template, further elements are created
// on demand inside the same frame. Each button keeps its place and size in
// twips; the widget follows them at the screen's twips per pixel.
#include <QObject>
#include <QPixmap>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/commands/barras/botones.h"

class IcoN;
class QWidget;

namespace vlm::barras {

class Botones_IcoN : public QObject, public Botones {
    Q_OBJECT
public:
    // The template is created hidden at (left, rur), 360 x 360.
    Botones_IcoN(QWidget& marco, const char* nombre, int left, int rur);
    ~Botones_IcoN() override;

    int Ultimo() const override { return static_cast<int>(b_.size()) - 1; }
    void Crea(int i) override;
    void Destruye() override;
    void Prop(int i, std::int16_t tipo, const std::string& info, const std::string& texto, bool bloq,
              const std::string& imagen) override;
    std::int16_t Tipo(int i) const override;
    int Left(int i) const override { return g(i).left; }
    int Rur(int i) const override { return g(i).rur; }
    int Width(int i) const override { return g(i).width; }
    int Height(int i) const override { return g(i).height; }
    void Pon_Left(int i, int v) override;
    void Pon_Rur(int i, int v) override;
    void Pon_Width(int i, int v) override;
    bool Visible(int i) const override;
    void Pon_Visible(int i, bool v) override;
    void Al_Frente(int i) override;
    std::string NumeroI(int i) const override;
    void Pon_NumeroI(int i, const std::string& v) override;
    std::string Infomacion(int i) const override;
    void Pon_Infomacion(int i, const std::string& v) override;

    IcoN* boton(int i) const;

    // Raised by the buttons with their index.
    std::function<void(int, const QString&)> Tocado, TocadoB2;
    std::function<void(int)> Dentro, Fuera;

private:
    struct Geometria {
        int left = 0, rur = 0, width = 360, height = 360;
    };
    const Geometria& g(int i) const;
    void coloca(int i);
    QPixmap imagen(const std::string& ruta);

    QWidget& marco_;
    std::string nombre_;
    std::vector<IcoN*> b_;
    std::vector<Geometria> geo_;
    std::map<std::string, QPixmap> cache_;
};

}  // namespace vlm::barras
