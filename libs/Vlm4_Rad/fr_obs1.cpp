#include "libs/Vlm4_Rad/fr_obs1.h"


#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Rad/ostrak.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/cajas_numero.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Tabla/valores_requeridos.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace vlm::rad {

namespace {
using F = vlm::tabla::T_formato;
using Al = vlm::tabla::T_Alineacion;
using Ac = vlm::tabla::T_Accion;
using Co = vlm::tabla::T_colores;

constexpr int kId = 6;  // hidden column of the points table: the caller's point
constexpr const char* kSeccion = "Radiación";

const char* kTitulos[6][2] = {{"Dist Geometr", "Lectura Vert"}, {"Distanc Reduc", "Lectura Vert"},
                              {"Dist Reducida", "Desnivel "},   {"Dist Reducida", "Cota     "},
                              {"Dist Geometr", "Lectura Vert"}, {"Nº Generador", "Lectura Vert"}};

bool angulo_vertical(int tipo) { return tipo != 2 && tipo != 3; }

std::string lee(const char* clave, const std::string& defecto) {
    return R_Lee_un_dato_en_Win("Velmora", kSeccion, clave, defecto);
}
}  // namespace

FR_OBS1::FR_OBS1(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Radiaciones:");
    auto* raiz = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    auto* archivo = menu->addMenu("Archivo");
    mn_leer = archivo->addAction("Leer Radiación", this, [this] { Leer_Radiacion(); });
    mn_guardar = archivo->addAction("Guardar Radiación", this, [this] { Guardar_Radiacion(); });
    Leer_ostrak = archivo->addAction("Ostrak", this, [this] {
        Lee_Fichero_Obs();
        Colorea_Estaciones();
    });
    mn_ayuda = menu->addAction("Ayuda", this, [this] {
        F_ayudaRadiar a(this);
        a.exec();
    });
    raiz->setMenuBar(menu);

    auto* fraPuntos = new QGroupBox("Puntos (o estaciones)");
    auto* lp = new QVBoxLayout(fraPuntos);
    puntos = new Tabla0(this);
    lp->addWidget(puntos);
    raiz->addWidget(fraPuntos, 1);

    fraTipo = new QFrame;
    auto* lt = new QHBoxLayout(fraTipo);
    auto* Frame2 = new QGroupBox("Tipo de angulos:");
    auto* la = new QHBoxLayout(Frame2);
    const char* ang[3] = {"Centesimales ", "Sexagesimales", "Sexadecimales"};
    const char* tips[3] = {"Angulos centesimales ", "Angulos sexagesimales con minutos y segundos",
                           "Angulos sexagesimales con fracción decimal"};
    for (int i = 0; i < 3; ++i) {
        optGrados[i] = new QRadioButton(ang[i]);
        optGrados[i]->setToolTip(tips[i]);
        la->addWidget(optGrados[i]);
        connect(optGrados[i], &QRadioButton::clicked, this, [this, i] { cmbGrados->setCurrentIndex(i); });
    }
    lt->addWidget(Frame2);
    cmbGrados = new QComboBox(this);  // hidden, in no layout: the window owns it
    cmbGrados->hide();
    lt->addWidget(new QLabel("Tipo de libreta:"));
    cmbTipo = new QComboBox;
    lt->addWidget(cmbTipo);
    labFactor = new QLabel("Factor Escala :");
    txtFactoEsca = new QLineEdit("1");
    lt->addWidget(labFactor);
    lt->addWidget(txtFactoEsca);
    raiz->addWidget(fraTipo);

    auto* fraRad = new QGroupBox("Datos de campo");
    auto* lr = new QVBoxLayout(fraRad);
    Radiac = new Tabla0(this);
    lr->addWidget(Radiac, 1);
    auto* Frame1 = new QHBoxLayout;
    ChkGenera = new QCheckBox("No crear ptos de referencia");
    chkPromediar = new QCheckBox("Promediar repetidos", this);  // hidden, in no layout
    chkPromediar->hide();
    // Its tolerance, hidden as well: the design gives the pair no behaviour.
    labToleranc = new QLabel("Tolerancia", this);
    labToleranc->hide();
    Text1 = new QLineEdit(this);
    Text1->hide();
    botRadiacion = new QPushButton("Calcular");
    BT_cancelar = new QPushButton("Cancelar");
    CmdAceptar = new QPushButton("Aceptar");
    CmdAceptar->setToolTip("Añade los puntos calculados al dibujo actual");
    Frame1->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{ChkGenera, botRadiacion, BT_cancelar, CmdAceptar})
        Frame1->addWidget(w);
    lr->addLayout(Frame1);
    raiz->addWidget(fraRad, 2);
    // The design's names; the grids keep the grid's own.
    VLM_NOMBRA_CONTROLES("FR_OBS1", fraPuntos, fraTipo, Frame2, optGrados, cmbGrados, cmbTipo, labFactor,
                         txtFactoEsca, fraRad, Frame1, ChkGenera, chkPromediar, labToleranc, Text1, botRadiacion, BT_cancelar,
                         CmdAceptar);

    // The scale factor is read whole, and each known point holds its X and
    // Y, before a computation the user asks for.
    auto factor_leido = [this] {
        return conocidos_completos() && vlm::sis::Cajas_Con_Numero(*this, {{txtFactoEsca, "Factor Escala :"}});
    };
    connect(botRadiacion, &QPushButton::clicked, this, [this, factor_leido] {
        if (factor_leido()) Calcula();
    });
    connect(BT_cancelar, &QPushButton::clicked, this, [this] { reject(); });
    connect(CmdAceptar, &QPushButton::clicked, this, [this, factor_leido] {
        if (!factor_leido() || !Calcula()) return;  // a failed computation hands back nothing
        Graba_Opciones();
        aceptado_ = true;
        accept();
    });
    connect(ChkGenera, &QCheckBox::clicked, this, [this] { Calcula(); });
    connect(cmbGrados, &QComboBox::currentIndexChanged, this, [this](int i) { cambia_angulos(i); });
    connect(cmbTipo, &QComboBox::currentIndexChanged, this, [this](int i) { cambia_tipo(i); });
    connect(Radiac, &Tabla0::CambiaCasilla, this, [this] { Calcula(); });

    // Grids.
    puntos->Cols(kId + 1);
    puntos->Rows(1);
    puntos->Tablero_Nombres("Velmora", "Puntos L", "*.Vpu");
    puntos->FormatoColumnas(0, false, false, F::Entero, 4, Al::Izqda, Ac::Nada__, 4, "Nº");
    puntos->FormatoColumnas(1, false, false, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 10, "Nonbre");
    puntos->FormatoColumnas(2, false, false, F::Real__, 3, Al::Drcha, Ac::Nada__, 11, "X");
    puntos->FormatoColumnas(3, false, false, F::Real__, 3, Al::Drcha, Ac::Nada__, 11, "Y");
    puntos->FormatoColumnas(4, false, false, F::Real__, 3, Al::Drcha, Ac::Nada__, 9, "Z");
    puntos->FormatoColumnas(5, false, false, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 9, "Código");
    puntos->FormatoColumnas(kId, true, true, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 0, "Id");
    puntos->Tablero_establece_Formato();
    puntos->A_Especial_puntos_ON();
    puntos->Ficheros_en_menu(false);
    puntos->Tablero_establece_Formato();
    puntos->Tablero_Lee_Formato_Win("Velmora", "Puntos L");

    Radiac->Cols(13);
    Radiac->Rows(2);
    Radiac->Tablero_Nombres("Velmora", "Radiaciones L", "*.Vrd");
    struct C {
        const char* t;
        F f;
        int dec;
        Al al;
        Ac ac;
        int ancho;
        bool bloq;
    };
    const C cols[13] = {{"Nº", F::Entero, 0, Al::Izqda, Ac::Nada__, 5, false},
                        {"Estación", F::Alfanm, 0, Al::Centr, Ac::Repite, 10, false},
                        {"Punto visado", F::Alfanm, 0, Al::Centr, Ac::Increm, 12, false},
                        {"Dist Geometr", F::Real__, 3, Al::Drcha, Ac::Nada__, 12, false},
                        {"Lectura Horz", F::Real__, 4, Al::Drcha, Ac::Nada__, 12, false},
                        {"Lectura Vert", F::Real__, 4, Al::Drcha, Ac::Nada__, 12, false},
                        {"H mira", F::Real__, 3, Al::Drcha, Ac::Repite, 6, false},
                        {"H apar", F::Real__, 3, Al::Drcha, Ac::Repite, 6, false},
                        {"Código", F::Alfanm, 0, Al::Izqda, Ac::Repite, 6, false},
                        {"X", F::Real__, 3, Al::Drcha, Ac::Nada__, 10, true},
                        {"Y", F::Real__, 3, Al::Drcha, Ac::Nada__, 10, true},
                        {"Z", F::Real__, 3, Al::Drcha, Ac::Nada__, 10, true},
                        {"Desorientac", F::Real__, 4, Al::Drcha, Ac::Nada__, 10, true}};
    for (int c = 0; c < 13; ++c)
        Radiac->FormatoColumnas(static_cast<std::int16_t>(c), false, cols[c].bloq, cols[c].f,
                                static_cast<std::int16_t>(cols[c].dec), cols[c].al, cols[c].ac,
                                static_cast<std::int16_t>(cols[c].ancho), cols[c].t);
    Radiac->Ficheros_en_menu(false);
    Radiac->Tablero_establece_Formato();
    Radiac->Tablero_Lee_Formato_Win("Velmora", "Radiaciones L");
    Llena_Listas();
    Lee_Opciones();
}

FR_OBS1::~FR_OBS1() {
    try {
        Graba_Opciones();
    } catch (...) {
    }
    try {
        puntos->Tablero_Graba_Formato_Win("Velmora", "Puntos L");
        Radiac->Tablero_Graba_Formato_Win("Velmora", "Radiaciones L");
    } catch (...) {
    }
}

void FR_OBS1::reject() {
    if (!por_cierre_) cancelado_ = -1;
    QDialog::reject();
}

void FR_OBS1::closeEvent(QCloseEvent* e) {
    por_cierre_ = true;
    QDialog::closeEvent(e);
    por_cierre_ = false;
}

void FR_OBS1::Llena_Listas() {
    cargando_ = true;
    for (const char* t : {"Centesimales  ", "Sexagesimales ", "Sexadecimales "}) cmbGrados->addItem(t);
    for (const char* t : kTipos_Libreta) cmbTipo->addItem(QString::fromUtf8(t));
    cargando_ = false;
}

void FR_OBS1::Lee_Opciones() {
    auto entero = [](const std::string& t, int defecto) {
        try {
            return static_cast<int>(CLng(t));
        } catch (...) {
            return defecto;
        }
    };
    {
        platform::VentanaQt v(*this);
        const std::pair<const char*, int> lugar[4] = {
            {"MainLeft", 1000}, {"MainDaz", 1000}, {"MainWidth", 10600}, {"MainHeight", 5600}};
        for (int i = 0; i < 4; ++i) {
            try {
                const double t = S_Val(lee(lugar[i].first, std::to_string(lugar[i].second)));
                if (i == 0) v.SetLeft(t);
                else if (i == 1) v.SetTop(t);
                else if (i == 2) v.SetWidth(std::max(t, 9700.0));
                else v.SetHeight(std::max(t, 5000.0));
            } catch (...) {
            }
        }
    }
    try {
        const int tipo = entero(lee("TipoRadiac", "3"), 3);
        if (tipo >= 0 && tipo <= 5) tipo_libreta_ = tipo;
    } catch (...) {
    }
    try {
        txtFactoEsca->setText(QString::fromStdString(lee("FactorRadiac", "1")));
    } catch (...) {
    }
    int angulos = 0;
    try {
        angulos = entero(lee("Tipo Angulos", "0"), 0);
        if (angulos < 0 || angulos > 2) angulos = 0;
    } catch (...) {
    }
    try {
        ChkGenera->setChecked(lee("Quitar referencia", "0") == "1");
    } catch (...) {
    }
    tipo_angulos_ = angulos;
    optGrados[angulos]->setChecked(true);
    Pon_Opciones();
    Titulos_Libreta();
}

void FR_OBS1::Graba_Opciones() {
    if (!isMinimized()) {
        platform::VentanaQt v(*this);
        R_Grabar_un_dato_en_Win("Velmora", kSeccion, "MainLeft", v.Left());
        R_Grabar_un_dato_en_Win("Velmora", kSeccion, "MainDaz", v.Top());
        R_Grabar_un_dato_en_Win("Velmora", kSeccion, "MainWidth", v.Width());
        R_Grabar_un_dato_en_Win("Velmora", kSeccion, "MainHeight", v.Height());
    }
    if (cancelado_ != 0) return;
    R_Grabar_un_dato_en_Win("Velmora", kSeccion, "TipoRadiac", cmbTipo->currentIndex());
    R_Grabar_un_dato_en_Win("Velmora", kSeccion, "Tipo Angulos", cmbGrados->currentIndex());
    R_Grabar_un_dato_en_Win("Velmora", kSeccion, "FactorRadiac", txtFactoEsca->text().toStdString());
    R_Grabar_un_dato_en_Win("Velmora", kSeccion, "Quitar referencia", ChkGenera->isChecked() ? "1" : "0");
}

void FR_OBS1::Pon_Opciones() {
    cargando_ = true;
    cmbGrados->setCurrentIndex(tipo_angulos_);
    optGrados[tipo_angulos_]->setChecked(true);
    cmbTipo->setCurrentIndex(tipo_libreta_);
    ver_factor();
    cargando_ = false;
}

bool FR_OBS1::confirma(const std::string& que) {
    return platform::dialogos().MsgBox("Si cambias el tipo " + que +
                                           " cambiará el resultado de los cálculos\n"
                                           "                     ¿ Estas seguro de que quieres cambiar ?",
                                       platform::msg::YesNo | platform::msg::Critical,
                                       "¡ ATENCIÓN SE VA CAMBIAR EL TIPO DE LIBRETA ¡") == platform::resp::Yes;
}

void FR_OBS1::cambia_angulos(int nuevo) {
    if (cargando_ || nuevo < 0) return;
    if (nuevo != tipo_angulos_ && !confirma("de grados de la libreta")) {
        Pon_Opciones();
        Titulos_Libreta();
        return;
    }
    tipo_angulos_ = nuevo;
    optGrados[nuevo]->setChecked(true);
    Titulos_Libreta();
}

void FR_OBS1::cambia_tipo(int nuevo) {
    if (cargando_ || nuevo < 0) return;
    if (nuevo != tipo_libreta_ && !confirma("de libreta")) {
        Pon_Opciones();
        Titulos_Libreta();
        return;
    }
    tipo_libreta_ = nuevo;
    ver_factor();
    Titulos_Libreta();
}

// Only the UTM book (type 4) takes a scale factor: box and label go together.
void FR_OBS1::ver_factor() {
    txtFactoEsca->setVisible(tipo_libreta_ == 4);
    labFactor->setVisible(tipo_libreta_ == 4);
}

void FR_OBS1::Titulos_Libreta() {
    Radiac->TextMatrix(0, 3, kTitulos[tipo_libreta_][0]);
    Radiac->TextMatrix(0, 5, kTitulos[tipo_libreta_][1]);
    Calcula();
}

bool FR_OBS1::Calcula() {
    bool ok = false;
    Atrapa(
        "Radiacion1 - Error nº ",
        [this, &ok] {
            Libreta& l = libreta_;
            l.P = puntos->Rows() - 1;
            l.N = Radiac->Rows() - 1;
            l.Conocidos.ReDim(l.P);
            l.Obs.ReDim(l.N);
            for (std::int32_t r = 1; r <= l.P; ++r)
                l.Conocidos[r] = {puntos->TextMatrix(r, 1), S_Val(puntos->TextMatrix(r, 2)),
                                  S_Val(puntos->TextMatrix(r, 3)), S_Val(puntos->TextMatrix(r, 4))};
            auto grados = [&](const std::string& t) { return texto_de(A_Centesimal(S_Val(t), tipo_angulos_)); };
            for (std::int32_t r = 1; r <= l.N; ++r) {
                T_Observacion& o = l.Obs[r];
                o.Estacion = Radiac->TextMatrix(r, 1);
                o.Visado = Radiac->TextMatrix(r, 2);
                o.Dist = Radiac->TextMatrix(r, 3);
                o.Horz = grados(Radiac->TextMatrix(r, 4));
                o.Vert = angulo_vertical(tipo_libreta_) ? grados(Radiac->TextMatrix(r, 5)) : Radiac->TextMatrix(r, 5);
                o.H_mira = Radiac->TextMatrix(r, 6);
                o.H_apar = Radiac->TextMatrix(r, 7);
                o.Codigo = Radiac->TextMatrix(r, 8);
            }
            try {
                Radiacion1(l, estado_, std::to_string(tipo_libreta_), S_Val(txtFactoEsca->text().toStdString()));
                ok = true;
            } catch (...) {
                // Rows computed keep their results; the table shows what there is.
                for (std::int32_t r = 1; r <= l.N; ++r) {
                    const auto& p = l.Resultados[r];
                    Radiac->TextMatrix(r, 9, texto_de(p.X));
                    Radiac->TextMatrix(r, 10, texto_de(p.Y));
                    Radiac->TextMatrix(r, 11, texto_de(p.Z));
                }
                throw;
            }
            for (std::int32_t r = 1; r <= l.N; ++r) {
                const auto& p = l.Resultados[r];
                Radiac->TextMatrix(r, 9, texto_de(p.X));
                Radiac->TextMatrix(r, 10, texto_de(p.Y));
                Radiac->TextMatrix(r, 11, texto_de(p.Z));
                Radiac->TextMatrix(r, 12, texto_de(De_Centesimal(p.Desorientacion, tipo_angulos_)));
                Radiac->ColMatrix(r, 2, p.Referencia != 0 && ChkGenera->isChecked() ? Co::Verde : Co::Negro);
            }
            Colorea_Estaciones();
        },
        informe_caja);
    return ok;
}

bool FR_OBS1::conocidos_completos() {
    // A known point's emptied X or Y is no coordinate 0: every station and
    // reference computed from it would move. An empty Z is a point without
    // height; a row left wholly empty is no point.
    for (std::int32_t r = 1; r < puntos->Rows(); ++r) {
        bool vacia = true;
        for (std::int32_t c = 1; c <= 5 && vacia; ++c) vacia = Trim(puntos->TextMatrix(r, c)).empty();
        if (vacia) continue;
        if (const std::string m = tabla::Falta_Valor(*puntos, r, {2, 3}); !m.empty()) {
            platform::dialogos().MsgBox(m, platform::msg::Exclamation, windowTitle().toStdString());
            return false;
        }
    }
    return true;
}

void FR_OBS1::Colorea_Estaciones() {
    for (std::int32_t r = 1; r < Radiac->Rows() && r <= estado_.UBound(); ++r) {
        const auto e = estado_[r];
        Radiac->ColMatrix(r, 1, e == 1 ? Co::Rojo : (e == 2 ? Co::Azul : Co::Negro));
    }
}

T_Libreta_Rad FR_OBS1::Tabla_a_Libreta() const {
    T_Libreta_Rad l;
    l.Tipo_Angulos = tipo_angulos_;
    l.Tipo_Libreta = tipo_libreta_;
    l.Factor = S_Val(txtFactoEsca->text().toStdString());
    l.Sin_Referencia = ChkGenera->isChecked() ? 1 : 0;
    l.Promediar = chkPromediar->isChecked() ? 1 : 0;
    for (std::int32_t r = 1; r < Radiac->Rows(); ++r) {
        auto n = [&](int c) { return Numero_de_Celda(Radiac->TextMatrix(r, c)); };
        l.Filas.push_back({Radiac->TextMatrix(r, 1), Radiac->TextMatrix(r, 2), n(4), n(5), n(3), n(7), n(6),
                           Radiac->TextMatrix(r, 8)});
    }
    return l;
}

void FR_OBS1::Libreta_a_Tabla(const T_Libreta_Rad& l) {
    tipo_angulos_ = l.Tipo_Angulos >= 0 && l.Tipo_Angulos <= 2 ? l.Tipo_Angulos : 0;
    tipo_libreta_ = l.Tipo_Libreta >= 0 && l.Tipo_Libreta <= 5 ? l.Tipo_Libreta : 0;
    ChkGenera->setChecked(l.Sin_Referencia != 0);
    chkPromediar->setChecked(l.Promediar != 0);
    txtFactoEsca->setText(QString::fromStdString(texto_de(l.Factor)));
    Radiac->Clear();
    Radiac->Rows(static_cast<std::int32_t>(l.Filas.size()) + 1);
    std::int32_t r = 0;
    for (const auto& f : l.Filas) {
        ++r;
        Radiac->TextMatrix(r, 1, f[0]);
        Radiac->TextMatrix(r, 2, f[1]);
        Radiac->TextMatrix(r, 4, f[2]);
        // Zeros come back as empty cells, the horizontal reading excepted.
        auto pon = [&](int c, const std::string& v) {
            if (S_Val(v) != 0) Radiac->TextMatrix(r, c, v);
        };
        pon(5, f[3]);
        pon(3, f[4]);
        pon(7, f[5]);
        pon(6, f[6]);
        Radiac->TextMatrix(r, 8, f[7]);
    }
}

void FR_OBS1::Guardar_Radiacion() {
    Atrapa(
        "Guardar Radiación - Error nº ",
        [this] {
            c_Dialog d;
            d.Aplicac = "Velmora";
            d.titulo = "Grabar Radiación de Velmora";
            d.FiltroNombre = "Radiaciones Velmora (*.rad)|*.rad";
            d.FiltroIndex = 0;
            const std::string ruta = d.Fich_NonbreRuta_a_Grabar();
            if (ruta.empty()) return;
            Guarda_Libreta(ruta, Tabla_a_Libreta());
        },
        informe_caja);
}

void FR_OBS1::Leer_Radiacion() {
    Atrapa(
        "Leer radiación - Error nº ",
        [this] {
            c_Dialog d;
            d.Aplicac = "Velmora";
            d.titulo = "Leer Radiación de Velmora:";
            d.FiltroNombre = "Radiaciones Velmora (*.rad)|*.rad";
            d.FiltroIndex = 0;
            const std::string ruta = d.Fich_NonbreRuta_a_Leer();
            std::error_code ec;
            if (ruta.empty() || !std::filesystem::is_regular_file(ruta, ec)) return;
            T_Libreta_Rad l;
            try {
                l = Lee_Libreta(ruta);
            } catch (const No_Es_Libreta&) {
                platform::dialogos().MsgBox("El fichero <" + ruta + "> no es de Velmora:", platform::msg::Critical,
                                            "Velmora Leer Radiaciones:");
                return;
            }
            Libreta_a_Tabla(l);
            Pon_Opciones();
            Titulos_Libreta();
        },
        informe_caja);
}

void FR_OBS1::Lee_Fichero_Obs() {
    Atrapa(
        "Leer Fichero OBS Ostrak - Error nº ",
        [this] {
            c_Dialog d;
            d.Aplicac = "Velmora";
            d.titulo = "Leer fichero de Observaciones de Ostrak";
            d.FiltroNombre = "observaciones Ostrak (*.obs)|*.obs|Todos (*.*)|*.*";
            d.FiltroIndex = 0;
            const std::string ruta = d.Fich_NonbreRuta_a_Leer();
            if (ruta.empty()) return;
            std::vector<Fila_Obs> filas;
            try {
                filas = Lee_Observaciones_Ostrak(Lee_Fichero_Entero(ruta));
            } catch (...) {
                const auto e = error_de(std::current_exception());
                platform::dialogos().MsgBox("errores al cargar fichero observaciones Ostrak: \n" +
                                                std::to_string(e.numero) + "  " + e.descripcion,
                                            platform::msg::OK, "Velmora");
                return;
            }
            Radiac->Rows(static_cast<std::int32_t>(filas.size()) + 1);
            for (std::size_t i = 0; i < filas.size(); ++i)
                for (int c = 0; c < 8; ++c)
                    Radiac->TextMatrix(static_cast<std::int32_t>(i) + 1, c + 1, filas[i][static_cast<std::size_t>(c)]);
            Radiac->Tablero_establece_Formato();
            tipo_libreta_ = 1;
            tipo_angulos_ = 0;
            Pon_Opciones();
            Titulos_Libreta();
        },
        informe_caja);
}

void FR_OBS1::PuntosIN(std::int32_t& NuPuntos, VArray<std::string>& nombre, VArray<double>& X, VArray<double>& Y,
                       VArray<double>& Z, VArray<std::string>& Cod, VArray<std::string>& Inform,
                       VArray<std::int16_t>& Capap, std::int16_t CapaPrinc) {
    Atrapa(
        "Carga Puntos - Error nº ",
        [&] {
            const std::int32_t n = NuPuntos;
            Radiac->Rows(2);
            puntos->Rows(n > 0 ? n + 1 : 2);
            for (std::int32_t i = 1; i <= n; ++i) {
                puntos->TextMatrix(i, 0, std::to_string(i));
                puntos->TextMatrix(i, 1, i <= nombre.UBound() ? nombre[i] : std::string());
                puntos->TextMatrix(i, 2, i <= X.UBound() ? texto_de(X[i]) : "0");
                puntos->TextMatrix(i, 3, i <= Y.UBound() ? texto_de(Y[i]) : "0");
                puntos->TextMatrix(i, 4, i <= Z.UBound() ? texto_de(Z[i]) : "0");
                puntos->TextMatrix(i, 5, i <= Cod.UBound() ? Cod[i] : std::string());
                puntos->TextMatrix(i, kId, std::to_string(i));
            }
            // What each coordinate cell shows once filled (to its column's
            // decimals): a cell left so keeps every digit of its point.
            std::vector<std::array<std::string, 3>> mostrado(static_cast<std::size_t>(std::max(n, 0)) + 1);
            for (std::int32_t i = 1; i <= n; ++i)
                for (int c = 0; c < 3; ++c) mostrado[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] = puntos->TextMatrix(i, 2 + c);
            Titulos_Libreta();
            exec();
            if (!aceptado_) return;

            // The new points, gathered before any array grows.
            struct Nuevo {
                std::string nombre, codigo;
                double x, y, z;
            };
            std::vector<Nuevo> nuevos;
            for (std::int32_t r = 1; r < puntos->Rows(); ++r) {
                const auto id = static_cast<std::int32_t>(S_Val(puntos->TextMatrix(r, kId)));
                const std::string nom = puntos->TextMatrix(r, 1);
                const double x = S_Val(puntos->TextMatrix(r, 2)), y = S_Val(puntos->TextMatrix(r, 3)),
                             z = S_Val(puntos->TextMatrix(r, 4));
                if (id >= 1 && id <= n) {
                    const auto& m = mostrado[static_cast<std::size_t>(id)];
                    auto valor = [&](int c, double leido, const VArray<double>& a) {
                        return id <= a.UBound() && puntos->TextMatrix(r, 2 + c) == m[static_cast<std::size_t>(c)] ? a[id] : leido;
                    };
                    nombre[id] = nom;
                    X[id] = valor(0, x, X);
                    Y[id] = valor(1, y, Y);
                    Z[id] = valor(2, z, Z);
                    Cod[id] = puntos->TextMatrix(r, 5);
                    if (id <= Capap.UBound() && Capap[id] == 0) Capap[id] = CapaPrinc;
                } else if (!Trim(nom).empty()) {
                    nuevos.push_back({nom, puntos->TextMatrix(r, 5), x, y, z});
                }
            }
            const Libreta& l = libreta_;
            for (std::int32_t m = 1; m <= l.M; ++m) nuevos.push_back({l.Faltan[m].Nombre, "", 0, 0, 0});
            for (std::int32_t r = 1; r <= l.N && r <= l.Resultados.UBound(); ++r) {
                const bool vacia = S_Val(Radiac->TextMatrix(r, 5)) == 0 && S_Val(Radiac->TextMatrix(r, 3)) == 0 &&
                                   Trim(Radiac->TextMatrix(r, 2)).empty();
                if (vacia) continue;
                const auto& p = l.Resultados[r];
                if (p.Referencia != 0 && ChkGenera->isChecked()) continue;
                nuevos.push_back({p.Nombre, p.Codigo, p.X, p.Y, p.Z});
            }
            const auto total = n + static_cast<std::int32_t>(nuevos.size());
            nombre.ReDimPreserve(total);
            X.ReDimPreserve(total);
            Y.ReDimPreserve(total);
            Z.ReDimPreserve(total);
            Cod.ReDimPreserve(total);
            Inform.ReDimPreserve(total);
            Capap.ReDimPreserve(total);
            std::int32_t k = n;
            for (const Nuevo& p : nuevos) {
                ++k;
                nombre[k] = p.nombre;
                X[k] = p.x;
                Y[k] = p.y;
                Z[k] = p.z;
                Cod[k] = p.codigo;
                Inform[k] = "";
                Capap[k] = CapaPrinc;
            }
            NuPuntos = total;
        },
        informe_caja);
}

F_ayudaRadiar::F_ayudaRadiar(QWidget* parent) : QDialog(parent) {
    setWindowTitle("ayuda radiación");
    resize(629, 720);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* caja = new QTextBrowser;
    // The help folder of the program, when it holds the document as HTML.
    const std::filesystem::path doc = std::filesystem::path(Carpeta_Programa()) / "ayuda" / "Grados centesimales.html";
    std::error_code ec;
    if (!Carpeta_Programa().empty() && std::filesystem::is_regular_file(doc, ec)) {
        caja->setSource(QUrl::fromLocalFile(QString::fromStdString(doc.string())));
    } else {
        caja->setHtml(
            "<h2>Radiaciones</h2>"
            "<h3>Estaciones:</h3><p>Las estaciones se buscan por su nombre entre los puntos (la primera que "
            "coincide). Una estación puede ser un punto visado antes: se marca en azul. Una estación que no se "
            "encuentra se marca en rojo y se sitúa en (0,0,0).</p>"
            "<h3>Orientaciones:</h3><p>El primer punto visado desde cada estación la orienta cuando tiene "
            "coordenadas, y da la desorientación; si no las tiene, la estación se considera orientada.</p>"
            "<h3>Lectura Vertical:</h3><p>Cenit 0, horizonte 100 grados centesimales o 90 sexagesimales; otras "
            "convenciones del aparato se convierten sumando la diferencia.</p>"
            "<h3>Equivalencias de angulos</h3><p>23.4735 sexagesimal = 23,7931 sexadecimal = 26,4367 "
            "centesimal.</p>"
            "<h3>Grados centesimales</h3><p>La circunferencia tiene 400 grados.</p>"
            "<h3>Grados sexagesimales</h3><p>La circunferencia tiene 360 grados de 60 minutos de 60 segundos.</p>"
            "<h3>Notación sexagesimal</h3><p>G.MMSS: grados, un punto, dos cifras de minutos y las de los "
            "segundos; el signo es del ángulo entero.</p>"
            "<h3>Relación entre radianes y grados sexagesimales</h3><p>&pi; radianes = 180 grados.</p>");
    }
    l->addWidget(caja);
    setObjectName("F_ayudaRadiar");
}

}  // namespace vlm::rad
