#pragma once
// The linear-work panel put on the main window's frame: its title and text,
// size and place at the upper right of its parent, its two icons.
class QFrame;

namespace vlm::roads {

// Builds the panel's title, text and icons inside the frame, once: the
// window holds them from its start, the panel hidden.
void FraPDF_Crea(QFrame* FraPDF);
// Brings the frame up to date for the current drawing (the redraw's FRA_Pdef).
void FRA_Pdef(QFrame* FraPDF);

}  // namespace vlm::roads
