// Velmora: entry point. The main window grows with the program; for now it
// opens empty with the product caption.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Velmora 2026"));
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
