#pragma once
// The tip of the day (frmTip), the compatibility notice (f_compativ) and the
// news window (f_novedades1).
#include <QDialog>
#include <functional>
#include <string>

#include "libs/Vlm4_formularios/sugerencias.h"

class QLabel;
class QCheckBox;
class QPushButton;
class QPlainTextEdit;

class frmTip : public QDialog {
    Q_OBJECT
public:
    explicit frmTip(QWidget* padre = nullptr);
    // Stores the command table; called before the window is shown.
    void Sugerencia(const vlm::formularios::Tabla_Ordenes& t);
    // Window load: place, pictures, tips, first draw.
    void carga();
    bool LoadTips(const std::string& ruta);
    void DisplayCurrentTip();
    void siguiente();

    vlm::formularios::Sugerencias tips;
    vlm::formularios::Vista_Sugerencia vista;

    QLabel* lblTipText = nullptr;
    QLabel* lblMenu = nullptr;
    QLabel* lblOrden = nullptr;
    QLabel* lblAtajo = nullptr;
    QLabel* imgIcono = nullptr;
    QLabel* imgEjemplo = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    QPushButton* cmdAyuda = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdNextTip = nullptr;

    // Opens the help file; the desktop's viewer unless replaced (tests).
    static std::function<bool(const std::string& ruta)>& abre_ayuda();
    // The help file "Ayuda" opens: the compiled one of the program folder
    // unless the program hands over the help document it ships.
    static std::function<std::string()>& fichero_ayuda();

protected:
    // Esc closes the window as "Aceptar" does (Enter presses "Ayuda", the
    // default button): a key that leaves must not open the help.
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ayuda();
    void refresca();
    vlm::formularios::Tabla_Ordenes tabla_;
    std::vector<std::string> imagenes_;
    bool guardada_ = false;
};

class f_compativ : public QDialog {
    Q_OBJECT
public:
    explicit f_compativ(QWidget* padre = nullptr);
    QCheckBox* chkNoVer = nullptr;
    QPushButton* cmdEntendido = nullptr;
    QPlainTextEdit* txtPasos = nullptr;
    QLabel* imgAcceso = nullptr;
    // The steps text, line by line.
    static std::string pasos();

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
};

class f_novedades1 : public QDialog {
    Q_OBJECT
public:
    explicit f_novedades1(QWidget* padre = nullptr);
    void carga();
    bool LoadTips(const std::string& ruta);
    void DisplayCurrentTip();
    void avanza();

    vlm::formularios::Sugerencias tips;
    vlm::formularios::Novedades novedad;
    QLabel* imgNovedad = nullptr;
    QLabel* lblTexto = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdSiguiente = nullptr;

protected:
    void done(int r) override;

private:
    bool cargadas_ = false;
};
