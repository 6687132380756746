#pragma once
// The command finder library: the finder window fmComandos (type a number, a
// reference or a piece of a menu path; the first matching command is
// selected and shown with its help and picture, none when nothing matches;
// executing it hands its command number back) and the settings reset window frmRegistro.
#include <QDialog>
#include <cstdint>
#include <string>

#include "common/intercambio.h"
#include "libs/Cmdfindr/lista_comandos.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class fmComandos : public QDialog {
    Q_OBJECT
public:
    explicit fmComandos(QWidget* dueño = nullptr);
    std::int16_t Comando = 0;  // the command chosen; 0 until one is executed

    // Loads the list. False after "No se encuentra el archivo:" when the
    // command list file is missing (the window is then not shown).
    bool Carga();
    void SeleccionarFila(int fila);
    // Runs the selected command: closes with its number in Comando. A row
    // whose reference has no whole-number partner runs nothing.
    void Ejecuta();
    // The partner of a code in the finder's own code table; "????" when none.
    std::string BuscarYMostrar(const std::string& codigo);

    QLineEdit* txtBuscar = nullptr;
    QTableWidget* fgComandos = nullptr;
    QLabel* lblRuta = nullptr;
    QPlainTextEdit* txtAyuda = nullptr;
    QPushButton *cmdSalir = nullptr, *cmdEjecutar = nullptr;
    const vlm::buscador::Lista_Comandos& lista() const { return lista_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;
    void showEvent(QShowEvent* e) override;

private:
    void Muestra_Fila(int fila);
    // The details of no command: the execute button off, its tag emptied.
    void Sin_Orden();
    // No row selected, and no command to execute.
    void Sin_Fila();
    void CargarGifBoton(const std::string& nombre);
    vlm::buscador::Lista_Comandos lista_;
    vlm::Diccionario_Intercambio tabla_;
    bool tabla_cargada_ = false;
    std::string etiqueta_;  // cmdEjecutar's tag: the selected reference
    bool cargando_ = false;
};

class frmRegistro : public QDialog {
    Q_OBJECT
public:
    explicit frmRegistro(QWidget* dueño = nullptr);
    // After the confirmation, removes the program's settings and tells how
    // many of its keys went; the window then closes.
    void cmdBorrar_Click();
    QLabel* lblInfo = nullptr;
    QPushButton *cmdBorrar = nullptr, *cmdSalir = nullptr;
};

class C_Comandos_Rf {
public:
    // Shows the finder modally; numero becomes the command chosen, 0 for none.
    void Comando(std::int16_t& numero);
    // Shows the settings reset window modally.
    void Registro();
};

// The settings reset: removes every section of the program's settings store;
// 1 when there was something to remove and it went, else 0 (the system's
// machine-wide keys have no counterpart here).
int Borra_Ajustes_Programa();
