#pragma once
// Twips (1/1440 inch) of the windows' designed layouts to pixels at the
// widget's logical DPI (15 twips per pixel at 96 DPI).
#include <QWidget>
#include <cmath>

namespace vlm::printer {

class Twips {
public:
    explicit Twips(const QWidget* w) : dpi_(w && w->logicalDpiX() > 0 ? w->logicalDpiX() : 96) {}
    int px(double twips) const { return static_cast<int>(std::lround(twips * dpi_ / 1440.0)); }
    double tw(int pixeles) const { return pixeles * 1440.0 / dpi_; }

private:
    int dpi_;
};

}  // namespace vlm::printer
