#pragma once
// The point export window: which points, which fields and how they are
// separated, a preview of the listing, the clipboard, and the mark that
// asks the caller for a file.
#include <QDialog>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/project/exporta_puntos.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
namespace vlm::printer {
class IcoN;
}

class f_ASCII_ex : public QDialog {
    Q_OBJECT
public:
    explicit f_ASCII_ex(QWidget* parent = nullptr);

    bool A_Exportar = false;
    std::string A_Fchicero;

    void Grabar_Ascii(std::string& fichero);
    void A_Graba();

    // Controls, by the names and indices the window's layout gives them.
    std::array<QRadioButton*, 4> Option2{};
    std::array<QLabel*, 4> Label1{};
    std::array<QCheckBox*, 8> Check1{};
    QLineEdit* Text2 = nullptr;
    std::array<QRadioButton*, 5> Option1{};
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<vlm::printer::IcoN*, 4> IcoN1{};

    void Orden(int indice);
    const std::string& Texto_Exportado() const { return texto_; }

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Llena(int conjunto);
    void Genera_Texto();
    void cambia();
    int conjunto() const;
    vlm::exporta::Campos campos() const;

    std::string texto_, separador_ = ",";
    std::vector<std::int32_t> puntos_;
    vlm::exporta::Anchos anchos_;
    bool construido_ = false;
};

// Command "Exportar puntos ASCII": the window over the current drawing's
// points, then the file the user names.
void Ascii();
