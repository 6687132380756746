#pragma once
// The message window in its full form (copy and spreadsheet buttons).
#include <string>

class c_Poli1 {
public:
    // Shows Mensaje under titulo and returns when the window is closed.
    void A_Mensaje1(const std::string& Mensaje, const std::string& titulo);
};

namespace vlm::poli {
// The message window with or without its spreadsheet button, through the
// dialog service when one answers.
void Muestra_Mensaje(const std::string& mensaje, const std::string& titulo, bool con_excel);
}  // namespace vlm::poli
