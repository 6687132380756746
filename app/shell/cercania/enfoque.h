#pragma once
// The main window's side of the focusing tool windows (the polyline focusing
// window and vertex editor, the point finder): opening them on the drawing's
// data and answering their events by centring the view on a point, marking
// the polyline, zooming, writing an edited item back and closing; the two
// property picks that take a point or a polyline into the capture buffer;
// and closing a polyline. Qt-free: the tool windows are reached through the
// interfaces below, which their libraries (or tests) implement.
//
// An edit comes back as the one item that changed (a point, a polyline's
// vertex list), checked against the drawing as it is now: the tool window is
// modeless, so arrays it copied when it opened may be stale and are never
// copied over the drawing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "types/records.h"

namespace vlm::cercania {

// One point as the tool windows show and edit it.
struct Punto_Enfocado {
    std::string Nmb, Codigo;
    double X = 0, Y = 0, Z = 0;
    std::int16_t Capa = 0;
};
Punto_Enfocado Punto_Lee(std::int32_t i);

// The polyline window (focusing, modo 0, or vertex editor, modo 1).
class Ventana_Enfoca_Pol {
public:
    virtual ~Ventana_Enfoca_Pol() = default;
    virtual void PasaDatos(std::int16_t modo, std::int32_t polilinea, const VArray<std::int32_t>& vertices,
                           std::int16_t capa, std::int32_t color) = 0;
};
// The point finder, opened on its first point.
class Ventana_Enfoca_Pto {
public:
    virtual ~Ventana_Enfoca_Pto() = default;
    virtual void PasaDatos1(std::int32_t primero) = 0;
};

struct t_Enfoque {
    std::unique_ptr<Ventana_Enfoca_Pol> EnfocaPol;
    std::unique_ptr<Ventana_Enfoca_Pto> EnfocaPto;
    std::int16_t Modo_Pol = 0;  // 0 focusing, 1 vertex editor
    // Makers of the tool windows (their libraries install them; empty: the
    // window is not available and nothing opens).
    std::function<std::unique_ptr<Ventana_Enfoca_Pol>()> Crea_Pol;
    std::function<std::unique_ptr<Ventana_Enfoca_Pto>()> Crea_Pto;
    // The capture property list: the pick handed over, its rows and the row
    // whose capture button started it.
    std::function<void(std::int32_t entidad, std::int16_t dibujo)> Captura_PuntoCercano;
    std::function<std::int32_t()> Captura_Count;
    std::function<std::int16_t()> Captura_Fila;
};
extern t_Enfoque Enfoque;
void Enfoque_Reinicia();

// The capture buffer the polyline fitting commands read.
struct Captura_Vertice {
    std::int32_t reservado1 = 0;
    double X = 0, Y = 0, Z = 0;
    std::int32_t reservado2 = 0;
};
struct Captura {
    std::int16_t Dibujo = 0;
    std::int32_t Polilinea = 0;
    std::int32_t Punto = 0;
    std::int32_t nVer = 0;
    std::int32_t reservado = 0;
    std::int32_t Color = 0;
    VArray<Captura_Vertice> Ver;
};
struct t_Capturas {
    std::int32_t Filas = 0;
    std::int32_t Fila = 0;
    VArray<Captura> Cap;
};
extern t_Capturas Capturas;

void Enfocar_Polilinea(std::int32_t i, std::int16_t modo);
void Punto_Enfoca();

// Events of the polyline window. EnfocaPol: the polyline's vertices as the
// window holds them and, when punto is above 0, that point's data (the
// editor writes both back; focusing writes nothing back).
void EnfocaPol_EnfocaPol(std::int32_t& punto, const Punto_Enfocado& dato, std::int32_t polilinea,
                         const VArray<std::int32_t>& vertices);
void EnfocaPol_EnfocaPuntito(std::int32_t& punto, std::int32_t polilinea);
void EnfocaPol_Zoom(bool amplia, std::int32_t punto, std::int32_t polilinea);
void EnfocaPol_CancelarEnfoca();
void EnfocaPol_newPolCambiala(std::int32_t polilinea, VArray<std::int32_t>& vertices, std::int16_t& capa,
                              std::int32_t& color);
// Events of the point finder. EnfocaPunto writes the point's data back
// (false, nothing written, for a point outside the drawing).
bool EnfocaPto_EnfocaPunto(std::int32_t& punto, const Punto_Enfocado& dato, std::int32_t& nPtos);
void EnfocaPto_EnfocaPuntito(std::int32_t& punto);
void EnfocaPto_Zoom(bool amplia, std::int32_t punto);
void EnfocaPto_CancelarEnfoca();

// The property picks of the capture list.
void Pto_Cercano_Prop_Inicia();
void Pto_Cercano_Prop_Toma(double x, double y);
void Pol_Cercana_Prop_Inicia();
void Pol_Cercana_Prop_Toma();
void Captura_Punto_Llena(std::int32_t filas, std::int32_t fila, std::int32_t punto, std::int16_t dibujo, double x,
                         double y);
void Captura_Pol_Llena(std::int32_t filas, std::int32_t fila, std::int32_t polilinea, std::int16_t dibujo);

// Closes polyline i (its last vertex becomes its first) unless it is closed.
void Polilinea_Cierra(std::int32_t& i);

}  // namespace vlm::cercania
