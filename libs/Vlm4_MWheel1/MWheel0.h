#pragma once
// MWheel0: the mouse-wheel control. The host names a window (hWndCapture1)
// and switches the capture on; from then on every wheel turn of that window
// is reported by WheelScroll1 and kept from the window itself, until the
// capture is switched off. The capture is an event filter; it is released
// when the control goes, and a window already captured by another control is
// refused (its wheel would otherwise be reported twice or never).
#include <QPointer>
#include <QWidget>

class MWheel0 : public QWidget {
    Q_OBJECT
public:
    explicit MWheel0(QWidget* parent = nullptr);
    ~MWheel0() override;

    void DisableWheel1();
    // False when nothing is set or another control already captures the window.
    bool EnableWheel1();
    QWidget* hWndCapture1() const { return captura_; }
    void setHWndCapture1(QWidget* w);
    bool WheelEnabled() const { return activa_; }

signals:
    // Shift: 1 left button, 2 right, 4 Shift key, 8 Ctrl key, 16 middle;
    // zDelta: 120 per notch, positive away from the user; X, Y: screen pixels.
    void WheelScroll1(int Shift, int zDelta, float X, float Y);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QPointer<QWidget> captura_;
    QPointer<QWidget> capturada_;  // the window the filter sits on
    bool activa_ = false;
};
