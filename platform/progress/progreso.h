#pragma once
// The progress bar `ProgressBar1` of the main window, addressed by its
// properties. The main window installs its bar at start-up; until then (and
// in headless runs) there is none and callers skip the step.
namespace vlm::platform {

class BarraProgreso {
public:
    virtual ~BarraProgreso() = default;
    virtual void set_Visible(bool v) = 0;
    virtual void set_min(double v) = 0;
    virtual void set_max(double v) = 0;
    virtual void set_Value(double v) = 0;
    virtual bool Visible() const = 0;
    virtual double min() const = 0;
    virtual double max() const = 0;
    virtual double Value() const = 0;
};

// The installed bar, or nullptr.
BarraProgreso* barra_progreso();
// Installs `b` (not owned; nullptr removes it); returns the previous one.
BarraProgreso* set_barra_progreso(BarraProgreso* b);

// A bar that only remembers its properties (tests, headless runs).
class BarraProgresoMemoria : public BarraProgreso {
public:
    void set_Visible(bool v) override { visible_ = v; }
    void set_min(double v) override { min_ = v; }
    void set_max(double v) override { max_ = v; }
    void set_Value(double v) override { value_ = v; }
    bool Visible() const override { return visible_; }
    double min() const override { return min_; }
    double max() const override { return max_; }
    double Value() const override { return value_; }

private:
    bool visible_ = false;
    double min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace vlm::platform
