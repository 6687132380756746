#pragma once
// A QProgressBar seen as the main window's progress bar. QProgressBar holds
// ints: the double properties are kept as given and clamped for the widget.
#include <QPointer>
#include <QProgressBar>

#include "platform/progress/progreso.h"

namespace vlm::platform {

class BarraProgresoQt : public BarraProgreso {
public:
    explicit BarraProgresoQt(QProgressBar* bar) : bar_(bar) {}
    void set_Visible(bool v) override;
    void set_min(double v) override;
    void set_max(double v) override;
    void set_Value(double v) override;
    bool Visible() const override;
    double min() const override { return min_; }
    double max() const override { return max_; }
    double Value() const override { return value_; }

private:
    QPointer<QProgressBar> bar_;
    double min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace vlm::platform
