#pragma once
// The icon button of the library's windows, used in control arrays: Prop
// loads the picture "Gif/<icon>.gif" of the program folder (none when the
// file is missing) and lays the button out for its type (14 small, 21 a
// list button with the icon at the left, 22 a tab button); a click raises
// Tocado with the button's index in its array.
#include <QToolButton>
#include <cstdint>
#include <string>

namespace vlm::printer {

// The library's own button, apart from the main program's IcoN.
class IcoN : public QToolButton {
    Q_OBJECT
public:
    IcoN(std::int16_t indice, QWidget* padre);
    void Prop(std::int16_t tipo, const std::string& icono, const std::string& caption, bool bloqueado);
    std::int16_t Index() const { return indice_; }
    const std::string& Icono() const { return icono_; }

signals:
    void Tocado(std::int16_t indice);

private:
    std::int16_t indice_;
    std::string icono_;
};

}  // namespace vlm::printer
