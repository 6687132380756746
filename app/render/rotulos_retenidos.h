#pragma once
// The points' labels held back from the plan's redraws while a guard lives:
// for a redraw a command makes on its way (the contours a file export
// recomputes), on a survey whose every label would keep the user waiting
// for a picture the command then covers and redraws whole when it is done.
namespace vlm::render {

class Sin_Rotulos_Puntos {
public:
    Sin_Rotulos_Puntos();
    ~Sin_Rotulos_Puntos();
    Sin_Rotulos_Puntos(const Sin_Rotulos_Puntos&) = delete;
    Sin_Rotulos_Puntos& operator=(const Sin_Rotulos_Puntos&) = delete;
};

// Whether a guard lives.
bool Rotulos_Puntos_Retenidos();

}  // namespace vlm::render
