#include "vlm_test/teclea.h"

#include <QTest>
#include <QWidget>

namespace vlm::test {

void teclea(QWidget* w, const QString& texto) {
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        // A character outside the BMP comes whole, both halves in one event.
        const qsizetype n = c.isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, texto.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

}  // namespace vlm::test
