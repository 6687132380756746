#pragma once
// F_vlm: the main window. It loads in the fixed order of its steps (each step
// traps its own errors, reports them and lets the load go on), lays out its
// frames by twip arithmetic (ventana_logica.h), runs its timers and closes
// only after asking to save a changed project. It installs the main-window
// service (caption, status labels, tree and layers, document text).
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/shell/ventana/ventana_logica.h"
#include "libs/Vlm4_menuO1/menu_tabla.h"

class Menu01;
class IcoN;
class MWheel0;
class QCheckBox;
class QPushButton;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QScrollBar;
class c_captura1;
class f_Perfil;
class uP;
struct Vista_Idioma;

namespace vlm {
class Arbol_Trabajo_Qt;
class Panel_Arbol_Qt;
class Lista_Capas_Qt;
namespace barras {
class Barras_Iconos;
}  // namespace barras
namespace ventana {
class Ayuda_Flotante;
class Panel_Entidades_Qt;
}
namespace ordenes {
class CajaOrdenes;
class Etiqueta_Qt;
class PanelesMenu;
}  // namespace ordenes
}  // namespace vlm

class F_vlm : public QMainWindow {
    Q_OBJECT
public:
    explicit F_vlm(QWidget* parent = nullptr);
    ~F_vlm() override;

    // Runs the load; false when the program must end at once (a program file
    // is missing: the reinstall message was shown). `linea` is the command
    // line (arguments joined by blanks).
    bool Form_Load(const std::string& linea);

    // Closing. UnloadMode 0 the user, 1 the program, 2 the session ends.
    void Form_QueryUnload(bool& Cancel, int UnloadMode);
    void Cerrar_Todo();
    void Cierra_Formularios();
    void Tiempoo();

    void Form_Resize();
    // Frame2(1) right after the menu tabs (their row's width less 200 twips),
    // its icons side by side: undo, redo, the pin; never under FraBot.
    void Frame21_Coloca();
    // FraBot's controls side by side from its left, the exaggeration list
    // while shown, then the language, CAD release and 3D icons; its width in
    // pixels is what they take, so the strip ends at the window's edge.
    int FraBot_Coloca();
    // FraBot made again as wide as its controls when one of them shows,
    // hides or widens, and the strip after the tabs placed beside it; the
    // rest of the window stays as it is.
    void FraBot_Ajusta();
    void Documento_Coloca();  // the document box over the drawing frame, or hidden
    void Ajustando_formulario();
    void Lateral_Muestra_Oculta();

    // Small commands of the dispatcher.
    void Orden_Salir();           // 1701
    void Orden_Capas_Vacias();    // 2421
    void Orden_Curvado();         // 2711
    void Orden_Color_Fondo();     // 9892
    // Ico2(66) pressed while the dynamic input is on, released while off.
    void Entrada_Dinamica_Icono();
    void Zoom_Extensiones_Form();
    void Version_Muestra();       // 8002

    // Languages and command guides over the window's menu table.
    void Carga_Treducc(const std::string& codigo);  // 1851-1856, and at load
    void Menú_nm_txt(bool Vacios);                   // 8032
    void Menú_nm_Word();                             // 8031
    std::string Icono_Idioma;                        // flag of the language button

    // The quick profile window, held from the load step (f_vlm_perfil.cpp):
    // made hidden when first asked for, its events answered here.
    QPointer<f_Perfil> BPf;
    f_Perfil* BPf_Carga();
    void BPf_Tool(const std::string& Tocado);
    void BPf_Oculta();
    // Profile window and photo toolbar events; linear-work panel help.
    void BPf_PintaLong(double distancia, double altura, const std::string& texto, std::int32_t pol);
    void BPf_PintaPerf(double x, double y, const std::string& texto);
    void BFot_Tool(const std::string& clave);
    void IcoN1_dentro(int indice);
    void IcoN1_Fuera();

    // Fixed icons (Ico2): hover help placed by the icon's group, a click
    // routed by its index.
    void Ico2_dentro(int Index);
    void Ico2_Fuera(int Index);
    void Ico2_Tocado(int Index, const QString& menu);
    // The logo: a click of the menu bar on tab 1 at x = 30.
    void Image3_Click();
    // Status bar and outside objects.
    void cmbCAD_Click();                        // the CAD release chosen
    void cmbColor_Click();                      // the colour count of the ramps
    void Command1_Click();                      // the progress box closed
    void BPf_Cierra();                          // the profile toolbar closed
    void Curvado_Rapido_Pinta();                // fast contours onto the drawing box
    // The capture property list the load keeps (Load_8a): a capture button
    // starts the polyline pick (negative index) or the point pick, and the
    // pick answers back into the list. Released at closing.
    std::unique_ptr<c_captura1> Capt;
    void Capt_Crea();
    void Capt_Libera();
    void Capt_PtoCaptura1(std::int16_t Index, std::int32_t Punto);
    // The wheel over the bars: the bar unpinned, the next or previous group.
    void Rueda_Grupos(int delta);

    // The properties panel over the drawing frame and the window's answers
    // to its events (f_vlm_propiedades.cpp).
    uP* uP1 = nullptr;
    void uP1_Crea();
    void uP1_Coloca();  // at the stored place, held inside fradraw
    void uP1_Puntito(std::int32_t P);
    void uP1_Polilin(std::int32_t P);
    void uP1_Redibuja();
    void uP1_Captura();
    void uP1_Etiqueta(std::int16_t info, const std::string& Titulo, const std::string& Texto, const std::string& Ayuda);
    void uP1_Mueve(int Button, int Shift, float X, float Y);
    void uP1_Fija(int Button, int Shift, float X, float Y);
    void uP1_Graba(int Button, int Shift, float X, float Y);

    // The auto-scroll tick (TimerXY); `ahora_ms` injected by tests.
    void TimerXY_Timer(std::int64_t ahora_ms);

    // The wheel turns the capture control reports (shift bits, 120 per
    // notch, screen pixels); the view sets it.
    std::function<void(int, int, float, float)> Rueda;

    // State.
    bool Carga_Terminada = false;
    bool Cierre_Confirmado = false;
    bool Lateral_Visible = false;
    bool Minimizada = false;
    // The load's fit of a window the start maximises: the area takes its
    // size only once the window is shown (under a window manager, some time
    // after), so the fit is made again at each new size until the user
    // moves the view or the window leaves the maximised state.
    struct Encuadre_Inicial {
        bool pendiente = false;
        std::int32_t dibujo = 0;
        double Ox = 0, oY = 0, EE = 0;
        int ancho = 0, alto = 0;
    } Encuadre_Al_Abrir;
    void Encuadre_Inicial_Anota();
    void Encuadre_Inicial_Sigue();
    vlm::ventana::Preferencias Pref;
    vlm::ventana::Estadistica_Uso Uso;
    vlm::ventana::Lista_Fuentes Nombres_Fuentes;
    T_menu01 Menu;
    int Ref_Scroll_X = 0, Ref_Scroll_Y = 0;
    bool Info_Lista = false;
    double Ancho_Lateral = 4500;  // twips, set by the vertical splitter
    vlm::ventana::Ayuda_Flotante* Ayuda = nullptr;  // Timer2 / Timer3 of the hover panels
    std::string Mascara_Reparar = "00000000";
    std::int16_t Paso_Entrada = 0;
    bool Rueda_En_Barras = false;  // the pointer is over the menu bar or the icon bar: the wheel steps groups  // the input box the space key reached last (espacio_entrada.h)

    // Controls (names of the window's design).
    QWidget* fondo = nullptr;
    Menu01* Menu011 = nullptr;
    IcoN* Ico270 = nullptr;  // the side panel's switch in CooBarH1
    QFrame *CooBarH1 = nullptr, *CooBarV1 = nullptr, *fradraw = nullptr, *fraLateral = nullptr,
           *FraBot = nullptr, *Frame21 = nullptr, *stbPanel = nullptr, *coolStatus = nullptr, *fraSt0 = nullptr, *Frame3 = nullptr, *imgSepara = nullptr,
           *Fratool = nullptr, *FraInf = nullptr, *FraPDF = nullptr, *fraaPDF = nullptr;
    QWidget *draw = nullptr, *Draw2 = nullptr;
    QScrollBar *VScroll1 = nullptr, *HScroll1 = nullptr, *VscrZoom = nullptr;
    vlm::ordenes::CajaOrdenes* picSts = nullptr;
    vlm::Panel_Arbol_Qt* FraArbol = nullptr;  // the drawings tree with its labels and buttons
    vlm::Arbol_Trabajo_Qt* TreeView1 = nullptr;
    vlm::Lista_Capas_Qt* ListView1 = nullptr;
    QCheckBox* chkMover = nullptr;
    QCheckBox* chkHel = nullptr;  // the help check box; its value is "Activar 2" of "Velmora Ayuda"
    QLabel *labInforma = nullptr, *ImgPerf = nullptr, *labPerf = nullptr, *labTitulo = nullptr,
           *LabOrden = nullptr, *labTex = nullptr;
    // The running command's icon beside the step hint: the picture box
    // picImagen holds the icon imgIcon, the grey rounded Shape1 behind it.
    QWidget* picImagen = nullptr;
    QLabel* imgIcon = nullptr;
    QWidget* Shape1 = nullptr;
    // picImagen with Shape1 behind it, shown or hidden together.
    void Icono_Orden_Visible(bool visible);
    // The command's picture into imgIcon, centred in picImagen; a null one empties it.
    void Icono_Orden_Pon(const QPixmap& p);
    QLabel* LabVersion = nullptr;  // the version line's first part, hidden
    std::vector<QLabel*> LabXYZ;
    // A status label's text, the labels then laid out again for it.
    void Etiqueta_Pon(int i, const QString& texto);
    QPlainTextEdit* Text1 = nullptr;
    QLabel* Image3 = nullptr;  // the logo left of the menu bar
    QComboBox* cmbCAD = nullptr;
    QFrame* Frame7 = nullptr;  // the results and progress box of long computations
    QPushButton* Command1 = nullptr;  // its close button "X"
    QLabel* Label3 = nullptr;             // its report
    QProgressBar* ProgressBar2 = nullptr;  // its progress
    QComboBox *Combo1 = nullptr, *cmbColor = nullptr, *txtHuso1 = nullptr;
    MWheel0* MWheel2 = nullptr;
    std::unique_ptr<vlm::ordenes::PanelesMenu> Paneles;
    std::unique_ptr<vlm::ordenes::Etiqueta_Qt> Etiqueta;  // the rich tooltip over Fratool
    std::unique_ptr<Vista_Idioma> Vista_Lengua;
    std::unique_ptr<vlm::barras::Barras_Iconos> Barras;  // icon bars, their editor and the view of a menu group
    QTimer timerAutoG, Timer4, timerInf, TimerXY;

    // The side panel around the tree and the layers list (f_vlm_lateral.cpp):
    // view tabs and section headers, folds, the photo row, the main-layer
    // label and swatch. Owned by fraLateral.
    vlm::ventana::Panel_Entidades_Qt* Lateral = nullptr;
    std::int16_t Vista_Lateral = 0;  // 0 all parts, 1 layers, 2 tree, 7 entities
    std::vector<std::int32_t> Lat_Valores_Ant;  // what the panel shows
    void IcoM1_Tocado(int Index);
    void IcoM1_Dentro(int Index);
    void IcoM1_Fuera(int Index);
    void Lateral_Parte_Conmuta(std::int16_t k);
    void Lateral_Parte_Pliega(std::int16_t k);
    void Lateral_Actualiza(const std::string& texto);
    void Foto_Controles(bool visible);
    void labCapaPrinc_Click();
    void linPrinc_Click();
    void Lateral_Coloca();  // the panel's parts placed after a resize
    // The status labels side by side in the strip's first Ancho_Etiquetas
    // pixels, as Reparte_Ancho shares them out for their texts.
    void Etiquetas_Coloca();
    // The pixels the drawings tree's part needs below its header to show
    // every row the tree has open, or its first `hasta` of them.
    int Alto_Filas_Arbol(int hasta = -1) const;
    // Pixels the layers part needs to show its list's header, one whole row
    // and its scroll bar.
    int Alto_Minimo_Capas() const;
    bool Arbol_Pendiente = false;  // a layout for the tree's rows is on its way
    int Ancho_Etiquetas = 0;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool Tecla_Dibujo(QKeyEvent* e);  // a key on the drawing area; true when it was used
    void Load_1();
    void Load_fuentes();
    void Load_3();
    void Load_4();
    void Load_5();
    bool Load_6();
    void Load_6_Barras();
    void Load_9();
    void Load_10(const std::string& linea);
    void Husos_Carga();
    void Pon_Color_Fondo(std::int32_t c);
    void Instala_Servicios();
    void Instala_Vista();  // the drawing area's view (f_vlm_vista.cpp)
    void Instala_Controles_Vista();  // the engine's and the view's hooks on the window's controls
    void Instala_Perfil_Rapido();    // the quick profile window's hooks (f_vlm_perfil.cpp)
    void Lateral_Crea();     // f_vlm_lateral.cpp
    void Lateral_Instala();
    void Marca_Perfil(double x, double y, const std::string& texto);
    void Coloca_Marca_Perfil();
    struct { double x = 0, y = 0; } marca_perfil_;  // the plan point the profile marker shows
    vlm::ventana::Medidas medidas() const;
    double tpp() const;  // twips per pixel
    int px(double twips) const;
    void pon(QWidget* w, const vlm::ventana::Rect& r) const;
    std::int64_t ahora() const { return reloj_.elapsed(); }

    QElapsedTimer reloj_;  // 64-bit milliseconds since the window was made
    std::int64_t ultimo_scroll_ = 0;
    bool cerrado_ = false;
    bool instalado_ = false;
    std::function<void(const std::string&)> caption_previo_;
};
