#pragma once
// The printing library's public class: printer choice and page orientation,
// a few system services, and the parameter panels of the earthwork,
// platform, stockpile, formwork, parcel-division and profile-band commands.
// The program creates one object per call; every argument goes by reference
// and is filled by the callee.
//
// Printing works on the program's own job (the platform's current printer,
// platform/printer): orientation and page set-up apply to that job and never
// to the printer's stored defaults, which other programs share.
#include <cstdint>
#include <memory>
#include <string>

#include "types/varray.h"

class QWidget;

// The orientation switch of our own print job.
class PrinterControl {
public:
    void ChngOrientationLandscape();
    void ReSetOrientation();
    void ChngOrientationPortrait();
    // 0 until a first change, then 1 portrait or 2 landscape.
    std::int16_t Orientacion() const { return orientacion_; }

private:
    std::int16_t orientacion_ = 0;
};

// The job's orientation (1 portrait, 2 landscape) and single-sided printing;
// nothing when the job has no printer. Failures are reported through ErrBox
// ("SetOrientation <step> - Error nº ...").
void SetOrientation(std::int32_t& duplex, std::int16_t& orientacion, std::int32_t& ventana);

// The name of the job's printer: the system printer's name, "PDF" when the
// job writes a PDF file, empty when there is none.
std::string Nombre_Impresora_Actual();

class c_Print {
public:
    c_Print();
    ~c_Print();

    // Page set-up dialog for our job: 0 when confirmed (the choices apply to
    // the job), -1 otherwise.
    std::int32_t Configuarar_Pagina(QWidget* HwndForm);
    // Print dialog for the job's printer; the chosen printer and settings
    // become the job's.
    void Show_Printer(QWidget* El_Formulario, std::int32_t Flags = 0);
    // The job printer's name and vertical resolution; unless noVer, the
    // capability report in an information box.
    void Print_Valores(std::string& Nombre, std::int32_t& DPI, bool noVer = false);
    // Index 0 landscape, 1 portrait, 2 toggles; other values do nothing.
    // hPrintDc1 is not used.
    void Print_Orirentación(std::int16_t Index, std::int32_t hPrintDc1 = 0);

    void MostrarMemoria(void* Me1) {}
    void Liberar_memoria() {}
    // The names (without path, cut before the extension) of the files of Dirr
    // whose names end in Extension (any case), sorted by character code, in
    // Arch(1..N); Arch has indices 0 to the folder's file count. An empty
    // Dirr changes nothing.
    void Dir_Arcivos_Carpeta(const std::string& Dirr, std::int32_t& N, VArray<std::string>& Arch,
                             const std::string& Extension);
    // There is no system information program here: says so.
    void StartSysInfo();
    // There is no registry here: KeyVal empty, False.
    bool GetKeyValue(std::int32_t KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                     std::string& KeyVal);
    // The ".vel" file type is registered by the installed desktop entry and
    // MIME type (resources/velmora.desktop, resources/velmora-mime.xml), once,
    // at installation; nothing is written at each start.
    void Asociar_icono() {}

    // Earthwork balance of the box-cut.
    void Propiedades_Tierras(std::int32_t& tipo, std::int32_t& Pasadas, double& Diferen, double& Esponja,
                             bool& Cancela);
    // Platform volume with cut and fill compensation.
    void Prop_Esplanada_Compensa(double& cEsponj, std::int32_t& cIntentos, double& cTolerancia);
    // Stockpile volume.
    void Acopio_Propiedades(double& H_rotx, double& Interv);
    // Formwork take-off of a polyline.
    void Encofrado_Propiedades(std::int32_t& Poli, double& Superf, double& Permh, bool& S1, bool& S2, bool& S3,
                               double& Sox1, bool& Anular);

    // Parcel division into equal parts / into parcels of a given area.
    void Parcela_propiedades_Div(double& SS, std::int32_t& tipo, std::int32_t& Izq, std::int32_t& Parall,
                                 double& Parc, std::int32_t& Nparc, double& Superf, double& Alt, std::int32_t& Alin,
                                 std::string& Capa, std::int32_t& Color, bool& Anular, std::string& Codigo,
                                 std::int32_t& Dec);
    void Parcela_propiedades_m2(double& SS, std::int32_t& tipo, std::int32_t& Izq, std::int32_t& Parall,
                                double& Parc, std::int32_t& Nparc, double& Superf, double& Alt, std::int32_t& Alin,
                                std::string& Capa, std::int32_t& Color, bool& Anular, std::string& Codigo,
                                std::int32_t& Dec);

    // Profile bands: grade line and terrain, terrain only, trench.
    void Propiedades_Rasante(std::int32_t& pTrr, std::int32_t& pRas, double& Pc, double& hTx, double& dy,
                             std::int32_t& PT, std::int32_t& Pr, double& Equidis);
    void Propiedades_Gui_Terreno(std::int32_t& pTrr, double& Pc, double& hTx, double& dy, double& Equid,
                                 std::int16_t& Todos, std::int16_t& DePaso);
    void Propiedades_Guitarra1(std::int32_t& pTrr, std::int32_t& pRas, double& Pc, double& hTx, double& dy,
                               double& Anc, double& Tal);

private:
    std::unique_ptr<PrinterControl> control_;
};
