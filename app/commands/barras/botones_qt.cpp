/*
 * Implements the button array over real widgets with two parallel vectors, b_ for the buttons and
 * geo_ for their places in twips. A setter changes geo_ and then calls coloca, which converts to
 * pixels, so the layouts read back exact twips and no rounding builds up from one button to the
 * next. The buttons' signals are passed on to the std::function hooks with the index added.
 */
#include "app/commands/barras/botones_qt.h"

#include <QWidget>

#include "libs/Vlm4_Ico1/IcoN.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"

namespace vlm::barras {

Botones_IcoN::Botones_IcoN(QWidget& marco, const char* nombre, int left, int rur) : marco_(marco), nombre_(nombre) {
    // Comes first because it makes the element 0 that the next lines write to.
    Crea(0);
    geo_[0].left = left;
    geo_[0].rur = rur;
    coloca(0);
    b_[0]->hide();
}

Botones_IcoN::~Botones_IcoN() = default;  // the frame owns the widgets

const Botones_IcoN::Geometria& Botones_IcoN::g(int i) const {
    if (i < 0 || i >= static_cast<int>(geo_.size())) throw vlm::VbError(340, "Control array element does not exist");
    return geo_[static_cast<std::size_t>(i)];
}

IcoN* Botones_IcoN::boton(int i) const {
    if (i < 0 || i >= static_cast<int>(b_.size())) throw vlm::VbError(340, "Control array element does not exist");
    return b_[static_cast<std::size_t>(i)];
}

void Botones_IcoN::Crea(int i) {
    // Fills any gap: Crea(3) on an array with only its template makes 1, 2 and 3. For an existing
    // element it does nothing.
    while (static_cast<int>(b_.size()) <= i) {
        const int k = static_cast<int>(b_.size());
        auto* w = new IcoN(&marco_);
        w->setObjectName(QString::fromStdString(nombre_ + std::to_string(k)));
        // Index1 has 16 bits, so it stops at 32767; the hooks receive the full index k.
        w->Index1 = static_cast<std::int16_t>(std::min(k, 32767));
        w->hide();
        // The hook is looked up when the signal arrives, so it can be assigned or replaced after
        // the buttons exist.
        connect(w, &IcoN::Tocado, this, [this, k](const QString& m) {
            if (Tocado) Tocado(k, m);
        });
        connect(w, &IcoN::TocadoB2, this, [this, k](const QString& m) {
            if (TocadoB2) TocadoB2(k, m);
        });
        connect(w, &IcoN::dentro, this, [this, k] {
            if (Dentro) Dentro(k);
        });
        connect(w, &vlm::ico::BotonIcono::Fuera, this, [this, k] {
            if (Fuera) Fuera(k);
        });
        b_.push_back(w);
        // A new element starts where its template is, with its size.
        Geometria n = geo_.empty() ? Geometria{} : geo_[0];
        geo_.push_back(n);
        coloca(k);
    }
}

// The buttons are deleted at once, so pointers obtained from boton() for elements above 0 are no
// longer valid. Loaded pictures stay in cache_.
void Botones_IcoN::Destruye() {
    for (std::size_t i = 1; i < b_.size(); ++i) delete b_[i];
    b_.resize(1);
    geo_.resize(1);
}

QPixmap Botones_IcoN::imagen(const std::string& ruta) {
    if (ruta.empty()) return {};
    auto it = cache_.find(ruta);
    if (it != cache_.end()) return it->second;
    QPixmap p(QString::fromStdString(ruta));
    // A picture that failed to load is kept as well, so its file is not tried again.
    cache_[ruta] = p;
    return p;
}

void Botones_IcoN::Prop(int i, std::int16_t tipo, const std::string& info, const std::string& texto, bool bloq,
                        const std::string& ruta) {
    IcoN* w = boton(i);
    w->Prop(tipo, QString::fromStdString(info), QString::fromStdString(texto), bloq, imagen(ruta));
    // The kind gives the button its size, in twips.
    Geometria& c = geo_[static_cast<std::size_t>(i)];
    // This replaces a width set earlier, so Pon_Width has to come after Prop.
    c.width = static_cast<int>(std::lround(w->control.width()));
    c.height = static_cast<int>(std::lround(w->control.height()));
    coloca(i);
}

std::int16_t Botones_IcoN::Tipo(int i) const { return boton(i)->Tipo; }

void Botones_IcoN::coloca(int i) {
    const Geometria& c = geo_[static_cast<std::size_t>(i)];
    IcoN* w = b_[static_cast<std::size_t>(i)];
    const int x = vlm::sis::pixeles(w, c.left), y = vlm::sis::pixeles(w, c.rur);
    // At 15 twips per pixel, 360 becomes 24; a size that comes out as 0 still gets one pixel.
    const int ancho = std::max(1, vlm::sis::pixeles(w, c.width)), alto = std::max(1, vlm::sis::pixeles(w, c.height));
    w->setGeometry(x, y, ancho, alto);
}

void Botones_IcoN::Pon_Left(int i, int v) {
    // Called only for its range check, which throws before geo_ is touched.
    g(i);
    geo_[static_cast<std::size_t>(i)].left = v;
    coloca(i);
}
void Botones_IcoN::Pon_Rur(int i, int v) {
    g(i);
    geo_[static_cast<std::size_t>(i)].rur = v;
    coloca(i);
}
void Botones_IcoN::Pon_Width(int i, int v) {
    g(i);
    geo_[static_cast<std::size_t>(i)].width = v;
    coloca(i);
}
// Asks about visibility relative to the frame, so the answer holds while the bar itself is hidden.
bool Botones_IcoN::Visible(int i) const { return boton(i)->isVisibleTo(&marco_); }
void Botones_IcoN::Pon_Visible(int i, bool v) { boton(i)->setVisible(v); }
void Botones_IcoN::Al_Frente(int i) { boton(i)->raise(); }
std::string Botones_IcoN::NumeroI(int i) const { return boton(i)->NumeroI.toStdString(); }
void Botones_IcoN::Pon_NumeroI(int i, const std::string& v) { boton(i)->NumeroI = QString::fromStdString(v); }
std::string Botones_IcoN::Infomacion(int i) const { return boton(i)->Infomacion.toStdString(); }
void Botones_IcoN::Pon_Infomacion(int i, const std::string& v) { boton(i)->Infomacion = QString::fromStdString(v); }

}  // namespace vlm::barras
