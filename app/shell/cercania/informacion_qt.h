#pragma once
// The window's side of the information tip: the white frame FraInf on the
// drawing area showing the record of informacion.h, its 400 ms wait, and the
// hooks of the engine and the window that the hover and the tip keys call.
class QWidget;
class QFrame;
class QTimer;

namespace vlm::informacion {

// Sets up the tip's frame on the drawing area (the window's own frame when
// it gives one, else a new one) and fills the hooks; once per window.
void Instala_Informacion(QWidget* draw, QFrame* marco = nullptr);
// The frame and its timer, for the window's tests.
QFrame* Marco_Informacion();
QTimer* Reloj_Informacion();
// The outlines of the triangles under the pointer.
QWidget* Contornos_Triangulos();

}  // namespace vlm::informacion
