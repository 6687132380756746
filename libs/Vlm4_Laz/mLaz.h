#pragma once
// The progress display the LiDAR import shows on the main window while the
// converter runs: the main window's progress bar and the busy pointer.
namespace vlm::laz {

// The bar at 0, shown or hidden; the busy pointer while it is shown.
void Inicia_Progreso(bool visible);
// The bar hidden and the pointer back to what it was.
void Inicia_Fin();

}  // namespace vlm::laz
