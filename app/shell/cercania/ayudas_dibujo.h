#pragma once
// The drawing aids of the status bar: the panels "Cercano" (point snap),
// "Cercana" (nearest polyline), "orto", "Reja" and "Forzar", their toggles
// (also commands of the dispatcher and fixed icons with a pressed look), the
// cross-hair refresh and the three pick cursors a command start chooses.
// Qt-free: the window shows the panels and icons from this model and hands
// the panel clicks here.
//
// The flags keep the command engine's storage (estado_interaccion.h):
// `Cercano_Modo` (the point-snap cursor mode, which the context menu's check
// shows) is Cercano_Menu, mirrored into Snap_Punto which the mouse handlers
// read; `Orto_Modo` is Modo_Orto, `Forzar_Modo` Modo_Forzar, `Cursor_Cruz`
// Modo_Texto. `Cercano_Activo` is the snap's own switch (pto_cercano.h),
// `Intervalo_Reja` and the grid switch (the panel "Reja" enabled) live in
// reja.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vlm::cercania {

struct Panel_Estado {
    std::string Key, Text, ToolTipText;
    bool Enabled = true;
};

// Pointer of the drawing area chosen by the pick cursors.
enum class Puntero_Pick { Flecha, Polilinea, Cruz };

struct t_Ayudas_Dibujo {
    std::vector<Panel_Estado> Panels;   // 1..10 as the bar shows them (element 0 unused)
    bool Ico2_Fija[4] = {false, false, false, false};  // icons 56 grid, 57 snap, 58 ortho, 59 forcing
    bool shpPol_Visible = false;        // the polyline-pick marker
    Puntero_Pick Puntero = Puntero_Pick::Flecha;
    std::string LabXYZ_3;               // the status label emptied when the snap goes off
    // Hooks of the window (empty: nothing shown). The number prompt of the
    // command strip gives its answer later through the callback.
    std::function<void()> Refresca;     // panels, icons and pointer shown again
    std::function<void(const std::string& pregunta, double valor, std::function<void(bool, double)>)> Pide_Numero;
};
extern t_Ayudas_Dibujo Ayudas;
void Ayudas_Reinicia();

// A panel by its key (nullptr when none).
Panel_Estado* Panel(const std::string& Key);

void stbPanel_PanelClick(const std::string& Key);
void stbPanel_PanelDblClick(const std::string& Key);
void Cruz_Actualiza();
void Cercano_Pulsa();
void Cercano_Activa(std::int16_t on);
void Cercano_Quita();
void Cercana_Conmuta();
void Cercano_Conmuta();
void Orto_Conmuta();
void Orto_Apaga();
void Forzar_Conmuta();
void Reja_Conmuta();
void Reja_Pide_Intervalo();
// The typed answer of the grid-interval prompt (0 or less changes nothing).
void Reja_Intervalo_Toma(double v);
void Cursor_Pol_Pon();
void Cursor_Flecha_Pon();
void Cursor_Cruz_Pon();

}  // namespace vlm::cercania
