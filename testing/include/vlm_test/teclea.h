#pragma once
// Typing a text into a window key by key, as a user does, whatever its
// characters: QTest::keyClicks takes ASCII only (any other character aborts
// the process), so a path in a temporary folder with an accent could not be
// typed with it.
#include <QString>

class QWidget;

namespace vlm::test {

// Each character to `w` as a key press and release: ASCII through
// QTest::keyClick, every other one as a key event carrying its text, as a
// keyboard with that key (or a compose sequence) delivers it.
void teclea(QWidget* w, const QString& texto);

}  // namespace vlm::test
