/*
 * The setters record the double before touching the widget, so the numeric getters still answer
 * once the QPointer has gone null.
 */
#include "platform/progress/progreso_qt.h"

#include <climits>
#include <cmath>

namespace vlm::platform {
namespace {
int a_int(double v) {
    // NaN fails both range tests below and would reach lround, so it becomes 0 here.
    if (!(v == v)) return 0;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(std::lround(v));
}
}  // namespace

void BarraProgresoQt::set_Visible(bool v) {
    if (bar_) bar_->setVisible(v);
}
void BarraProgresoQt::set_min(double v) {
    min_ = v;
    if (bar_) bar_->setMinimum(a_int(v));
}
void BarraProgresoQt::set_max(double v) {
    max_ = v;
    if (bar_) bar_->setMaximum(a_int(v));
}
void BarraProgresoQt::set_Value(double v) {
    value_ = v;
    if (bar_) bar_->setValue(a_int(v));
}
bool BarraProgresoQt::Visible() const { return bar_ && bar_->isVisible(); }

}  // namespace vlm::platform
