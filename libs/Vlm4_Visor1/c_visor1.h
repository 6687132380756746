#pragma once
// The work-file viewer: f_Visor1 lets the user choose a work file while it
// shows what the file holds (drawings by kind, totals, one drawing's
// read-out and a plan preview, a scroll bar through the drawings). Browse
// mode walks the folders; list mode lists the work files of one folder of
// the program folder. c_Visor1 shows it for one call, and Añade reads a
// work file's drawings without its data record.
#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

#include "libs/Vlm4_Visor1/visor_vel.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

// The preview picture: the lines and points of one drawing, Y up, centred
// in a square with a margin of a twentieth.
class Visor_Dibujo : public QWidget {
public:
    using QWidget::QWidget;
    void Pinta(const vlm::visor::Vista_Previa& v);
    // Nothing shown (a folder without work files).
    void Vacia();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    vlm::visor::Vista_Previa v_;
    bool gris_ = false, algo_ = false;
};

class f_Visor1 : public QDialog {
    Q_OBJECT
public:
    explicit f_Visor1(QWidget* dueño = nullptr);
    ~f_Visor1() override;
    // Esc and the close box leave as "Cancelar" does: no file, no number.
    void reject() override;
    void A_Carpeta(const std::string& carpeta, const std::string& titulo, const std::string& etiqueta, bool visor);
    void Cargar_Fichero(std::int32_t& numero);
    void Dibujar(std::int32_t n);
    // Browse mode: shows the folder's subfolders and work files.
    void Pon_Carpeta(const std::string& carpeta);

    std::string a_Archivo;
    std::int32_t a_Numero = -1;
    const u_Velmora2& Cargado() const { return cargado_; }

    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
    Visor_Dibujo* Draw = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QComboBox* Drive1 = nullptr;
    QListWidget *Dir1 = nullptr, *File1 = nullptr, *List1 = nullptr;
    QPushButton *CmdAceptar = nullptr, *cmdCancelae = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool visor_ = true;
    std::string carpeta_;                 // browse mode: the folder shown
    std::vector<std::string> biblioteca_;  // list mode: full paths, 1-based through index + 1
    u_Velmora2 cargado_;
};

class c_Visor1 {
public:
    std::string a_Archivo;
    std::int32_t a_Numero = -1;
    // Shows the viewer modally; archivo becomes the chosen file ("" for
    // none), and in list mode numero its place in the list (-1 for none).
    void Visor1(const std::string& carpeta, std::int32_t& numero, const std::string& titulo,
                const std::string& etiqueta, std::string& archivo, bool& visor);
    // The drawings of work file ruta but its "DATOS1" ones into dibujos;
    // untouched for a missing file, or after the message for one that
    // cannot be read.
    void Añade(const std::string& ruta, u_Velmora2& dibujos);
};
