#pragma once
// The object names of a window and its controls, as the window's design
// names them: the form's name on the window, each control's on the control,
// an element of a control array as "<name>_<index>". What finds a control by
// name (styles, scripted answers, the controls census) reads these.
//
//   VLM_NOMBRA_CONTROLES("f_ASCII_ex", Option2, Label1, Text2);
//
// names *this "f_ASCII_ex" and each member after the member's own name;
// a null pointer (a control not built) is passed over.
#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vlm::ui {

namespace detalle {

inline void nombra_uno(QObject* c, const QString& n) {
    if (c) c->setObjectName(n);
}
template <class T>
    requires std::is_base_of_v<QObject, T>
void nombra(T* c, const QString& n) {
    nombra_uno(c, n);
}
template <class T>
    requires std::is_base_of_v<QObject, T>
void nombra(T& c, const QString& n) {
    c.setObjectName(n);
}
template <class T, std::size_t N>
void nombra(std::array<T, N>& a, const QString& n) {
    for (std::size_t i = 0; i < N; ++i) nombra(a[i], n + "_" + QString::number(i));
}
template <class T, std::size_t N>
void nombra(T (&a)[N], const QString& n) {
    for (std::size_t i = 0; i < N; ++i) nombra(a[i], n + "_" + QString::number(i));
}
template <class T>
void nombra(std::vector<T>& a, const QString& n) {
    for (std::size_t i = 0; i < a.size(); ++i) nombra(a[i], n + "_" + QString::number(i));
}

// The next name of a list written "A, B,C" (as the preprocessor spells a
// macro's arguments), taken from its front.
inline QString siguiente(std::string_view& nombres) {
    while (!nombres.empty() && (nombres.front() == ',' || nombres.front() == ' ')) nombres.remove_prefix(1);
    std::size_t k = 0;
    while (k < nombres.size() && nombres[k] != ',' && nombres[k] != ' ') ++k;
    const QString n = QString::fromUtf8(nombres.data(), static_cast<qsizetype>(k));
    nombres.remove_prefix(k);
    return n;
}

}  // namespace detalle

// Names one control (an array's elements "<nombre>_<index>") where the
// member's own name is not the design's.
template <class T>
void Nombra(T& control, const char* nombre) {
    detalle::nombra(control, QString::fromUtf8(nombre));
}

// Names `ventana` `forma` and each control after its name in `nombres`.
template <class... T>
void Nombra_Controles(QObject& ventana, const char* forma, std::string_view nombres, T&... controles) {
    ventana.setObjectName(QString::fromUtf8(forma));
    (detalle::nombra(controles, detalle::siguiente(nombres)), ...);
}

}  // namespace vlm::ui

#define VLM_NOMBRA_CONTROLES(forma, ...) ::vlm::ui::Nombra_Controles(*this, forma, #__VA_ARGS__, __VA_ARGS__)
