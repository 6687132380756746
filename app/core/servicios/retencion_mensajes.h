#pragma once
// The message pump held while a reader of the store works beside the thread
// that pumps: part of the long-process service (proceso.h), whose pump asks
// Mensajes_Retenidos before it lets events through.
#include <functional>

namespace vlm {

// A hold on the message pump, taken by a reader of the store at work beside
// this thread while this thread goes on pumping (a drawing's pumps): an
// event let through meanwhile could change the store under the reader. While
// the hold stands, the pump asks `listo` before it lets events through and
// lets none until it answers true; it is not asked again after that, so it
// may finish what waits on the reader there, before the first event is
// handled. Holds may stand together: the pump waits for every one.
class Retencion_Mensajes {
public:
    explicit Retencion_Mensajes(std::function<bool()> listo);
    ~Retencion_Mensajes();
    Retencion_Mensajes(const Retencion_Mensajes&) = delete;
    Retencion_Mensajes& operator=(const Retencion_Mensajes&) = delete;

private:
    friend bool Mensajes_Retenidos();
    std::function<bool()> listo_;
    Retencion_Mensajes* siguiente_;
};
// True while a hold stands whose reader is not done (asked of each by the
// pump, before it lets events through).
bool Mensajes_Retenidos();

}  // namespace vlm
