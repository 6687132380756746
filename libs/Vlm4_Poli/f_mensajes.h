#pragma once
// The message window: a longer text in a scrollable box, a button that copies
// it to the clipboard and, in the full form, an "Excel" button that writes it
// as a spreadsheet file and opens it with the desktop's spreadsheet program
// (there is no Excel to paste into).
#include <QDialog>
#include <functional>
#include <string>

class QPlainTextEdit;
class QPushButton;
class QToolButton;

class F_mensajes : public QDialog {
    Q_OBJECT
public:
    explicit F_mensajes(bool con_excel, QWidget* padre = nullptr);
    // Shows the text modally under the title; returns when the window closes.
    void A_Mensaje(const std::string& Mensaje, const std::string& titulo);
    // Prepares the window as A_Mensaje does, without showing it (tests).
    void prepara(const std::string& Mensaje, const std::string& titulo);

    QPlainTextEdit* TxtMensaje = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QToolButton* cmdcopy = nullptr;
    QPushButton* buton1 = nullptr;  // "Excel", only in the full form

    // Opens a written spreadsheet file; the desktop's default program unless
    // replaced (tests). Returns false when it could not be opened.
    static std::function<bool(const std::string& ruta)>& abridor();
    // The file the last "Excel" press wrote.
    const std::string& ultima_hoja() const { return hoja_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;
    void showEvent(QShowEvent* e) override;

private:
    void copia();
    void excel();
    void guarda_lugar();
    std::string titulo_;
    std::string hoja_;
    bool con_excel_;
    double ancho_ = 0, alto_ = 0;  // stored outer size, applied again when shown
};
