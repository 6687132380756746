#pragma once
// The CAD bridge's drawing side: the connection to the CAD session, the
// intake of the program's drawings into the working drawing, the export
// driver with the requests of its options window, and the writers of layers,
// points, point texts, contours, polylines, arcs, circles, labels, blocks at
// points and the terrain model into the CAD's model space. On this system the
// CAD is the in-memory session of platform/cad; the caller saves its active
// document (Guarda_Documento_Dxf) and opens it in the desktop's DXF program.
// Qt-free: the options window, progress and messages reach the bridge through
// the hooks of Ventana_Acad.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cad/documento_cad.h"
#include "types/records.h"

namespace vlm::cad {

// What the options window holds when "Generar" is pressed: its boxes, texts
// and choices as the writers read them.
struct Opciones_Acad {
    bool chkPtos = true;                                   // "Puntos -"
    bool chkNo = false, ChkNu = true, chkCod = true;        // "Nombre", "Número", "Código"
    bool ChkX = false, ChkY = false, ChkZ = true;           // "X", "Y", "Z"
    bool ChkAtri = true;                                   // "Crear atributos en una sola capa"
    std::string TextX = "3", TextY = "3", TextZ = "3";     // decimals
    std::string txtAltura = "1.00";                        // text height
    std::string CmbOrient = "Horizontal";                  // "Horizontal" or "Vertical"
    bool chkTria = true;                                   // "MDT -"
    int Option1 = 0;      // 0 "Triángulos", 1 "Renderizado 3D", 2 "2D Sólido", 3 "Sombreado    2D"
    bool chkCurv = true, chkPoli = true, chkText = true, chkBloq = true;
    bool chkSombrea = false;  // "No hacer sombreados"
    bool Chk_Capas = false;   // "No crear capas desactivadas  ni sus Entidades."
    bool chkPrefijo = true;   // "Prefijo para los nombres de las capas"
    std::string txtPrefijo = "3D_";
    bool Modo2D = false;      // "Entidades en 2D"
    double Factor_Z = 1;      // "Deformación en Z"
};

// The options window and the rest of the user's side of an export.
struct Ventana_Acad {
    // Shows the options window, modal, filled from the options given; its
    // "Generar" runs `genera` with what the user chose, inside the wait, so
    // the window shows the writers' progress and takes Esc to stop them.
    using Genera = std::function<void(const Opciones_Acad&)>;
    std::function<void(Opciones_Acad&, const std::string& titulo, const Genera& genera)> Muestra;
    // Progress of a writer: the status text and the bar's maximum, then its value.
    std::function<void(const std::string& texto, double maximo)> Progreso_Inicia;
    // Moves the bar, lets window events run; true when the user asked to stop.
    std::function<bool(double valor)> Progreso_Paso;
    std::function<void()> Progreso_Termina;
    // The width of a text at a height in a font (empty: the drawing's
    // measure); without it a character is taken as 0.6 of the height.
    std::function<double(const std::string& texto, double alto, const std::string& fuente)> Texto_Ancho;
    // The CAD's point pick (its Utility.GetPoint): the prompt and the point
    // offered; none when the user cancels.
    std::function<std::optional<Punto>(const std::string& prompt, const Punto& defecto)> GetPoint;
    // A message: text, title, and whether it is an error (else information).
    std::function<void(const std::string& texto, const std::string& titulo, bool error)> Aviso;
};

// The requests the options window raises on "Generar", in the order they run.
enum class Peticion { aCapasPrefijo, aCadCapas, aCad2D, acadPtos, acadRotu1, acadTria, acadTriaCurv, acadCurv,
                      acadPoli, acadText, acadBloq };

class c_ZCad26x64 {
public:
    c_ZCad26x64();
    ~c_ZCad26x64();
    c_ZCad26x64(const c_ZCad26x64&) = delete;
    c_ZCad26x64& operator=(const c_ZCad26x64&) = delete;

    Ventana_Acad Ventana;

    // Attaches to the CAD session of this thread, or starts one with one
    // empty document; sigue tells whether the bridge can go on. A live
    // connection is reused with the document taken when it was made.
    void IniciaAutocad(bool& sigue, const std::string& Version);
    // True when this thread's CAD session exists and answers with a version.
    static bool Mira();
    // This thread's CAD session; null before the first connection.
    static Application* Cad_Aplicacion();
    // The release's true-colour object: this build's CAD takes colour
    // indices only, so there is none to prepare.
    void Color_True();
    // The three colour components of a screen colour (red in the low byte).
    void LongToRGB(std::int32_t RGBval);
    std::int16_t Rojo() const { return rojo_; }
    std::int16_t Verde() const { return verde_; }
    std::int16_t Azul() const { return azul_; }
    // One drawing into the working drawing, whole (its current layer too);
    // the terrain display takes the contour intervals.
    void Mete_dibujo(const u_Velmora1& tp0);
    // The points alone, then the polylines, contours, layers and triangles
    // alone, into the working drawing.
    void Mete_Pun(std::int32_t NuPun, const VArray<double>& X1, const VArray<double>& Y1, const VArray<double>& z1,
                  const VArray<std::string>& Cd, const VArray<std::string>& Nmb1, const VArray<std::string>& infor,
                  const VArray<std::int16_t>& Capa);
    void Mete_Entidades(std::int32_t NuPolis, const VArray<udt_Conexion>& poli, const udt_Curvas& tCurvado1,
                        std::int32_t nuCapas, const VArray<udt_capa>& Capas1, std::int32_t Nutria,
                        const VArray<std::int32_t>& B1, const VArray<std::int32_t>& B2,
                        const VArray<std::int32_t>& B3, std::int32_t colTrilat);
    // The hint that ends the messages of several steps: the thread's, set
    // by the first Mete_dibujo and kept for every later bridge.
    static const std::string& Aviso_Bits();
    // Polyline nPol of the working drawing as one 3D polyline of model
    // space, on its layer (made sure to exist); false when nothing went.
    bool Pega_Polilinea(std::int32_t nPol);
    // The CAD layer of layer n of the working drawing, created or set
    // again: a blank name becomes "0", blanks become "_" in the drawing too.
    void Autocad_Crea_Capa(std::int32_t n);
    // Takes the drawings store (drawing a, lowered to N) into the working
    // drawing, with the colour of every triangle.
    u_Velmora1 Mete(const u_Velmora2& Dt1, const VArray<std::int32_t>& VVc);
    // The intake: the store's current drawing (its index lowered to N) into
    // the working drawing, the contour intervals, and their colours when the
    // contours are made and there are triangles, onto the terrain display.
    void Velmora_Lelo();
    // The store-back: the working drawing into the store's current drawing,
    // without its contour lines; the contour parameters take the intervals
    // and colours of the terrain display. False after a failure.
    bool Velmora_Haz_2();
    // A drawing record into the working drawing, every part copied on its
    // own; the current layer stays, and the view unless Mantener_Vista is 0.
    void Cad_Lee_de_Registro(const u_Velmora1& r, std::int32_t Mantener_Vista);
    const u_Velmora2& Almacen_Recibido() const { return recibidos_; }
    // The layer index of every triangle (1 or more: that layer's face layer).
    void A_Color_Tri(const VArray<std::int32_t>& capas);
    // The coloured terrain bands as the drawing area filled them: Vn1 faces
    // (1..Vn1), their screen colours and their four corners. None kept when
    // Vn1 is 0.
    void A_Colores(std::int32_t Vn1, const VArray<std::int32_t>& Vc1, const VArray<double>& Vx0,
                   const VArray<double>& Vy0, const VArray<double>& Vz0, const VArray<double>& Vx1,
                   const VArray<double>& Vy1, const VArray<double>& Vz1, const VArray<double>& Vx2,
                   const VArray<double>& Vy2, const VArray<double>& Vz2, const VArray<double>& Vx3,
                   const VArray<double>& Vy3, const VArray<double>& Vz3);
    std::int32_t Caras_Color() const { return caras_n_; }
    // The export driver: the options window, then the requests it raised.
    void A_Show_Seleccion_datos1();
    // The older driver: the window without the block count and without the
    // zoom; texts alone are nothing to draw for it. The nine flags are the
    // older caller's and are not read.
    void A_Show_Seleccion_datos(std::int32_t& chkPutos, std::int32_t& chkN, std::int32_t& chkNombr,
                                std::int32_t& chkCotas, std::int32_t& chkC, std::int32_t& chkPoli,
                                std::int32_t& chkTriang, std::int32_t& chkCurvado, std::int32_t& chkReja);
    // Runs the requests of the options given, in the driver's order.
    void Peticiones(const Opciones_Acad& o);
    // A profile (chainages Pk and heights Ct, 1..Ptos) as a 3D polyline with
    // its first vertex on the point the user picks, chainage along X and
    // height along Y at true scale; false when nothing was drawn.
    bool Dibuja_perfil(std::int32_t Ptos, const VArray<double>& Pk, const VArray<double>& Ct);
    // The CAD shown with its drawing fitted.
    void A_Zoom_extension();

    // The CAD's drawing written into.
    Document& Documento();
    const std::string& Nombre_Cad() const { return nombre_cad_; }
    std::string Version_Aplicacion() const { return app_ ? app_->Version() : std::string(); }
    const u_Velmora1& Dibujo_Trabajo() const { return dt_; }
    std::int32_t Num_Bloques() const { return num_bloques_; }
    const std::vector<std::string>& Capas_Creadas() const { return capas_creadas_; }
    std::vector<Peticion> Peticiones_Hechas;  // the requests run, in order

    // The writers, one per request.
    void Autocad_Genera_Capas_Prefijo(const std::string& PrefCap);
    void Autocad_Genera_Capas(std::int32_t CapAc);
    void Autocad_Genera_Puntos();
    // With "Crear atributos en una sola capa" the point's texts are the
    // attributes NOMBRE, NUMERO, CODIGO and COTA of the block Bloque_Puntos,
    // each on its attribute layer; otherwise texts on the point's layer.
    void Autocad_Genera_Textos(double AlturaR);
    // The older form: plain texts around the point at fixed places (name
    // ending left of it, code above, height below), no preferences read.
    void Autocad_Genera_Textos0(double AlturaR);
    static constexpr const char* Bloque_Puntos = "PUNTO";
    void Curvado();
    void Polilineas();
    // One polyline of type `tipo` (its Ver(0)) with these vertices (X, Y,
    // height each) into `destino`: a line, or the circle or arc of its two
    // or three points; nullptr when it makes nothing. Model space and block
    // definitions alike.
    static Entity* Figura(BlockContainer& destino, std::int32_t tipo, const std::vector<double>& xyz, bool en_2d);
    // Every text style is made once per run with the font file the font list
    // "fuentesok.txt" of the program folder gives its name (its own name when
    // the list has none), when the fonts folder holds that file; otherwise
    // the CAD's own font. A faulty list is told and the pairs before the
    // fault are used.
    void Autocad_Genera_Rotulos();
    // The fonts folder: the setting "carpeta" of "Velmora Fuentes", else this
    // system's; a folder that is not there is told and gives an empty text.
    std::string Dir_Win();
    static constexpr const char* Carpeta_Fuentes = "/usr/share/fonts/";
    // The request for blocks: every point coded "**" or "##" gets the block
    // its drawing makes (Autocad_crea_Bloques does the work).
    void Autocad_genera_Bloques() { Autocad_crea_Bloques(); }
    void Autocad_crea_Bloques();
    void Triangulacion(bool Solido);
    // The coloured bands: each a 3D face in its colour on the terrain layer
    // ("Renderizado 3D"), or with Solido a flat filled outline in its colour
    // on the shading layer ("Sombreado 2D").
    void Triangulacion_curvado(bool Solido);
    // The layer of every triangle: that of the smallest closed polyline of a
    // layer that is on whose outline holds the triangle (tested on the
    // centimetre grid from the polyline's first vertex), else 0.
    void Colores_TRI();
    // The triangles whose inner point lies inside polyline poli (on the
    // centimetre grid from its first vertex) take its layer.
    void Triang_int_Pol(std::int32_t poli);
    // The hatch of a closed polyline by its type code (-50..-53 ANSI31 at
    // 0, 150, 100, 50 grads, -54/-55 ANSI37 at 50/0, -60/-61 SOLID, the rest
    // of -70..-50 a hatch with no pattern; any other code none), scale 0.1.
    // Bloq: into the block definition being built (Bloque_Actual), else the model space.
    void Ch4_CreateHatch(const Entity& Poly, std::int16_t t, const std::string& Cp, bool Bloq, std::int32_t Color1 = 0,
                         bool Solido = false);
    const VArray<std::int32_t>& TriCapa() const { return tri_capa_; }

    // The cleaned layer name: letters, digits, "_" and the codes 164 and 165
    // of Windows-1252 stay, every other character becomes one "_"; an empty
    // name gives "Capa_" and the layer count.
    static std::string Nombre_Capa_Depura(const std::string& nombre, std::int32_t cuenta);
    // Centre, radius and angles (radians, counter-clockwise) of the arc
    // through three points, running from the first to the third through the
    // second; false when the points are in line.
    static bool Arco_3_Puntos(double x1, double y1, double x2, double y2, double x3, double y3, double& xc,
                              double& yc, double& r, double& inicio, double& fin);
    // A coordinate-grid text (kind "11") and a scale-bar text (kind "12") of
    // the working drawing made plain geometry: leader lines kept for the
    // label writer, and labels appended to the drawing's texts.
    void Cuadricula_Rotula(double X1, double Y1, double X2, double Y2, double A, std::int16_t L);
    void Escala_Rotula(double X1, double Y1, double X2, double Y2, double A, std::int16_t L);
    struct Linea_Rotulo {
        double x1, y1, x2, y2;
        std::int16_t capa;
    };
    struct Solido_Rotulo {
        double x1, y1, x2, y2, x3, y3;
        std::int16_t capa;
    };
    const std::vector<Linea_Rotulo>& Rotulos_Lineas() const { return rotulos_lineas_; }
    const std::vector<Solido_Rotulo>& Rotulos_Solidos() const { return rotulos_solidos_; }

    // The label layout. The preparation lays out every text of a layer that
    // is on (its layer lowered to the last one first) and, while
    // Rotulos_Generar, gathers the lines and arrowheads of dimensions,
    // leaders, spot heights, frames of several-line texts and the grid and
    // scale expansions. One text's layout: the value, angle and label point
    // of a dimension (kinds "5" to "8", placed at Anch_R, long_T), the end
    // of a leader text (kind "1"), a text of several lines ("#") split into
    // one text per line; laying a text out again gives the same fields.
    bool Rotulos_Generar = false;
    void Rotulos_Prepara();
    void Rotulo_Compone(std::int32_t i);
    void Linea_Anade(double X1, double Y1, double X2, double Y2, std::int16_t L);
    void Solido_Anade(double X1, double Y1, double X2, double Y2, double X3, double Y3, std::int16_t L);
    // The segment moved sideways by d: to the right of its direction when d
    // is positive.
    static void Segmento_Paralelo(double X1, double Y1, double X2, double Y2, double d, double& X1p, double& Y1p,
                                  double& X2p, double& Y2p);

    // The CAD's session of this thread ends: the next connection starts a new one.
    static void Cierra_Sesion();

private:
    BlockContainer* bloque_actual_ = nullptr;  // the block definition being built
    std::string capa_de(std::int32_t indice) const;
    bool capa_apagada(std::int32_t indice) const;
    void progreso_inicia(const std::string& texto, std::int32_t n, std::int32_t& paso);
    bool progreso_para(std::int32_t i, std::int32_t paso);
    void progreso_termina();
    void aviso(const std::string& texto, const std::string& titulo);
    void Capas_Nombres_Depura();
    std::string Bloque_Define(const std::string& codigo, double& escala, double& giro);
    // The texts of block drawing `b` into the definition `def`, less its base point.
    void Autocad_Genera_Rotulos_Bloques(BlockContainer& def, const u_Velmora1& b, double ox, double oy);

    Application* app_ = nullptr;
    Document* doc_ = nullptr;
    u_Velmora2 recibidos_;
    u_Velmora1 dt_;
    VArray<std::int32_t> colores_tri_, tri_capa_;
    struct Cara {
        double x[4], y[4], z[4];
        std::int32_t color;
    };
    std::int32_t caras_n_ = 0;
    std::vector<Cara> caras_;
    bool tri_capa_dada_ = false;
    std::string nombre_cad_, version_cad_;
    std::string prefijo_;
    bool modo_2d_ = false;
    double factor_z_ = 1;
    std::int32_t solo_activas_ = 0;
    std::int32_t num_bloques_ = 0;
    std::vector<std::string> capas_creadas_;
    std::vector<std::string> bloques_hechos_;  // drawing name -> block name, once per drawing
    Opciones_Acad op_;
    std::vector<Linea_Rotulo> rotulos_lineas_;
    std::vector<Solido_Rotulo> rotulos_solidos_;
    void texto_anade(const std::string& t, double angl, double x, double y, double A, std::int16_t L);
    double ancho(const std::string& t, double A, const std::string& fuente = "") const;
    bool parar_ = false;
    std::int16_t rojo_ = 0, verde_ = 0, azul_ = 0;
    void textos_puntos(double AlturaR, bool antiguo);
    void muestra_ventana();
};

}  // namespace vlm::cad
