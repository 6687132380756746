#pragma once
// The splash window: version, build date ("Date.dat" of the program
// folder), a status line and a short progress bar while the main window
// loads, and, modally, the same window waiting for a key (command 8002). It
// also hosts the update check's lines: the update notice with its button,
// which opens the offer, and "No estás conectado.".
#include <QDialog>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

class QFrame;
class QLabel;
class QProgressBar;
namespace vlm::printer {
class IcoN;
}

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* dueño = nullptr);

    std::string A_Version;
    bool A_Max = false;
    bool A_Term = false;

    // Runs the window's load once (before it is first shown).
    void Carga();
    void A_Quita_Progr();
    // The Windows version code of a version text (table of the system).
    static int VersionToNameN(const std::string& version);
    // The running system's code: 0 (no Windows, so no compatibility mode to
    // warn about) unless the version text hook says otherwise.
    int VersionToNameN() const;
    void Compatibilidad();
    // The Windows version text; empty here.
    static std::string NativeGetVersion();
    // Tests: the version text the window sees (NativeGetVersion by default).
    static std::function<std::string()>& version_sistema();

    // Shows the offer of the newer version (the update check's result).
    void Actualizar();
    // The update check's result on the window's lines.
    void Muestra_Actualizacion();

    QFrame* Frame1 = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* labConec = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* LabActualiza = nullptr;
    vlm::printer::IcoN* IcoActualiza = nullptr;
    QLabel* LabNoConectado = nullptr;
    QTimer Timer1;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void tick();
    bool cargada_ = false;
    bool preguntado_ = false;
    std::int16_t cuenta_ = 0, base_ = 0;
};

// The build-date line: "Compilado el " + the first line of Date.dat, or the
// fallback date when the file is missing or its first line empty.
std::string Linea_Compilado(const std::string& carpeta_programa);

class c_Splash {
public:
    ~c_Splash();
    // Shows the splash without waiting; term True when the user declined to
    // go on. Also starts the update check (once per run).
    void A_Splash(bool& term, const std::string& version);
    // Shows it modally until a key or a click on the logo.
    void A_Splash_Show(const std::string& version);
    void A_Spla_Unload();
    void A_Quita();
    frmSplash* Ventana() const { return w_; }

private:
    frmSplash* crea();
    frmSplash* w_ = nullptr;
};
