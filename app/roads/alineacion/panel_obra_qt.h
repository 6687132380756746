#pragma once
// The linear-work panel put on the main window's frame: its title and text,
// size and place at the upper right of its parent, its two icons.
class QFrame;

namespace vlm::roads {

// Brings the frame up to date for the current drawing (the redraw's FRA_Pdef).
void FRA_Pdef(QFrame* FraPDF);

}  // namespace vlm::roads
