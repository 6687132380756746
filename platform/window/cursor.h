#pragma once
// The desktop's pointer position in twips of the screen (pixels x 1440 /
// logical DPI of the primary screen).

namespace vlm::platform {

// False, leaving x and y alone, when there is no graphical application.
bool Cursor_Escritorio_Twips(double& x, double& y);

}  // namespace vlm::platform
