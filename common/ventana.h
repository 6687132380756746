#pragma once
// A window's placement as the system sees it: position and size in twips
// (1440 per inch at the screen's logical DPI) and its state. The placement
// routines (registro.h) work through this, so they run against a real window
// (platform/window) or a fake in tests.
namespace vlm {

class Ventana {
public:
    virtual ~Ventana() = default;
    // 0 normal, 1 minimised, 2 maximised.
    virtual int WindowState() const = 0;
    virtual void SetWindowState(int estado) = 0;
    // Outer frame, in twips.
    virtual double Top() const = 0;
    virtual double Left() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void SetTop(double twips) = 0;
    virtual void SetLeft(double twips) = 0;
    virtual void SetWidth(double twips) = 0;
    virtual void SetHeight(double twips) = 0;
};

}  // namespace vlm
