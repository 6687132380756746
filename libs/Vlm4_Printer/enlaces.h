#pragma once
// The links window (f_Enlaces: manuals, videos, example work files and
// documents, one button each) and the resources window (f_Novedades: eight
// tabs of resources read from "recursos.txt" or its downloaded copy), shown
// by c_Enlaces. Both download their lists only when the program is
// connected, and open only what destinos.h permits.
#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_Printer/listas_enlaces.h"

namespace vlm::printer {
class IcoN;
}
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class f_Enlaces : public QDialog {
    Q_OBJECT
public:
    explicit f_Enlaces(QWidget* dueño = nullptr);
    std::string Ejemplo;
    std::int16_t Conett = 0;

    // The window's load: the list, the buttons, the colours.
    void Carga();
    // A click on button n.
    void Tocado(std::int16_t n);

    std::vector<vlm::printer::IcoN*> IcoN1;  // 0 to 32
    std::array<QGroupBox*, 4> Frames{};  // manuals, PDF, videos, examples
    QPushButton* cmdOk = nullptr;
    const vlm::printer::Lista_Enlaces& Lista() const { return lista_; }

private:
    vlm::printer::Lista_Enlaces lista_;
};

class f_Novedades : public QDialog {
    Q_OBJECT
public:
    explicit f_Novedades(QWidget* dueño = nullptr);
    std::int16_t Conett = 0;
    std::string Ejemplo;

    void Carga();
    // Writes a downloaded text with CRLF line ends; on failure `ruta` becomes
    // empty and "Error de escritura" is shown.
    void GuardarVariableEnFichero(const std::string& texto, std::string& ruta);
    void Pestaña(int n);
    // A double-click on a row of list n.
    void Abre_Fila(int n, QTreeWidgetItem* fila);

    std::array<vlm::printer::IcoN*, 8> Pestañas{};
    std::array<QGroupBox*, 8> Marcos{};
    std::array<QTreeWidget*, 8> Listas{};
    QGroupBox* FraIni = nullptr;
    QGroupBox* FraAbajo = nullptr;
    QLabel* Labinfo = nullptr;
    vlm::printer::IcoN* IcoAceptar = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    std::string Api_Txt();
    void CargarDesdeFichero();
    void Disposicion();
    void Guarda_Ajustes();
    bool cargada_ = false;
};

// The file the resources window reads: the cache "recursosINT.txt" of the
// per-user cache folder, and the shipped "recursos.txt".
std::string Ruta_Cache_Recursos();

class c_Enlaces {
public:
    // The resources window; Ejemplo out: the chosen example's full path,
    // "F12", or empty.
    void Show(std::string& Ejemplo, std::int16_t& Conett);
    // The links window; Ejemplo in: "No" hides the examples; out: the chosen
    // example's link (relative to the program folder) or empty.
    void Show1(std::string& Ejemplo, std::int16_t& Conett);
};
