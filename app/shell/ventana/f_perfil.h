#pragma once
// f_Perfil ("Perfil  rápido:"): the quick profile tool window owned by the
// main window. It keeps the last profile it was handed and the band's points
// and draws them (perfil_rapido_dibujo.h); the cursor over the profile reads
// distance and height and tells the main window where that lies in plan;
// its icons raise Tool, and unloading raises cierra. Its picture is also the
// canvas the profile library draws into. The rules without a widget are in
// perfil_rapido_ventana.h.
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "app/profiles/perfil_rapido_dibujo.h"

class IcoN;
class QFrame;
class QLabel;

namespace vlm::platform {
class Caja_Dibujo;
class Superficie;
}  // namespace vlm::platform

class f_Perfil : public QWidget {
    Q_OBJECT
public:
    explicit f_Perfil(QWidget* propietario);
    ~f_Perfil() override;

    // Shown without blocking beside its owner and pulled back on screen.
    void CargaBarra(QWidget* frm);
    // Unloaded: the placement stored, cierra raised. The profile stays.
    void descargaBarra();
    // The profile picture as a canvas; until the next hand-over the cursor
    // reads nothing there, since what the library draws is in its own frame.
    vlm::platform::Superficie* Panel();
    // Hand-overs (arrays from 1, copied).
    void Mete(std::int32_t Ct1, const VArray<double>& dx1, const VArray<double>& Ze1, double X1a, double Y1a,
              double X2A, double Y2A, std::int32_t Polia);
    void Mete0(std::int32_t Ct1, const VArray<double>& dx1, const VArray<double>& Ze1, double X1a, double Y1a,
               double X2A, double Y2A, std::int32_t Polia, T_Perfiles& Pf);
    void Añade(std::int32_t Ptos, const VArray<std::int32_t>& nP1, const VArray<double>& Dis,
               const VArray<double>& Cota, const VArray<double>& Ach);
    void Dibuja();
    void Dibuja1();
    // A press of icon `indice`.
    void IcoN1_Tocado(int indice);
    // The cursor over the picture at pixel (x, y).
    void DPerf_MouseMove(double x, double y);
    // Lays the picture out under the icon bar.
    void Resize1();
    // Unloaded since it was last loaded: the next use loads it again.
    bool Descargada() const { return descargada_; }

    vlm::perfiles::Perfil_Ventana V;  // the profile, the band, the colour mode and the last frame
    std::int32_t& Puntos = V.Puntos;

    // Controls (names of the window's design).
    QFrame* CoolBar1 = nullptr;
    std::vector<IcoN*> IcoN1;
    QLabel* Label2 = nullptr;
    vlm::platform::Caja_Dibujo* DPerf = nullptr;
    QFrame *Shape1 = nullptr, *Line1 = nullptr;
    QLabel *labDist = nullptr, *labCota = nullptr;

signals:
    void Tool(const QString& Tocado);
    void cierra();
    void PintaPerf(double X, double Y, const QString& T);
    void PintaLong(double Xo, double Cota, const QString& T, std::int32_t Pol);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    void Form_Unload();
    void oculta_cursor();
    void coloca_imagen();
    void copia(std::int32_t Ct1, const VArray<double>& dx1, const VArray<double>& Ze1, double X1a, double Y1a,
               double X2A, double Y2A, std::int32_t Polia);
    void atiende_eventos();
    bool descargada_ = true;
    bool en_resize1_ = false;
};
