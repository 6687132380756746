#pragma once
// The program state the looks of the bar's icons follow, read from the
// current drawing and the 3D view (the main window adds its own bars and
// panels). Switches whose owners are not built yet read as off.
#include "app/commands/barras/looks_iconos.h"

vlm::barras::Estado_Iconos Estado_Iconos_Dibujo();
