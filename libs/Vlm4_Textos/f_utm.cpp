/*
 * Converts between UTM and geographic coordinates in two grid dialogs and passes the accepted rows
 * to the routines that update the caller's points. f_Utm is filled from existing points and
 * derives latitude and longitude for the chosen zone; f_Geograf starts blank and derives X and Y
 * from typed degrees. In both, the caller runs A_Editor_Puntos, shows the dialog and then calls
 * A_Actualiza_Editor, which acts only if Aceptar set A_Haz1. The derived columns are recomputed on
 * the grid's CambiaCasilla signal. Each destructor stores the grid format and the window position.
 */
#include "libs/Vlm4_Textos/f_utm.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Tabla/valores_requeridos.h"
#include "libs/Vlm4_Textos/conversion_utm.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::textos {

namespace {
using F = vlm::tabla::T_formato;
using Al = vlm::tabla::T_Alineacion;
using Ac = vlm::tabla::T_Accion;

void coloca(QDialog& w, const char* nombre, const char* segundo) {
    platform::VentanaQt v(w);
    R_Lee_Pos_Form(v, nombre, segundo);
}

QPushButton* boton(QHBoxLayout* l, const char* t) {
    auto* b = new QPushButton(t);
    l->addWidget(b);
    return b;
}

std::string cifra(double v, int dec) { return S_FM0(v, dec); }
}  // namespace

f_Utm::f_Utm(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Utm a Geográficas:");
    resize(580, 380);
    auto* raiz = new QVBoxLayout(this);
    tblAutocro = new Tabla0(this);
    raiz->addWidget(tblAutocro, 1);
    // The buttons' line from the right: "Aceptar", "Cancelar", the zone list
    // and "Recalcula", side by side.
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    Recalcula = boton(pie, "Recalcula");
    txtHuso1 = new QComboBox;
    txtHuso1->setEditable(true);
    pie->addWidget(txtHuso1);
    Cancelar = boton(pie, "Cancelar");
    Aceptar = boton(pie, "Aceptar");
    raiz->addLayout(pie);
    const std::string titulo = windowTitle().toStdString();
    tblAutocro->Cols(10);
    tblAutocro->Rows(2);
    tblAutocro->Tablero_Nombres(titulo + "UTM 1", "Filas", "*.pts");
    tblAutocro->A_Especial_puntos_ON();
    tblAutocro->Ficheros_en_menu(false);
    tblAutocro->FormatoColumnas(0, true, true, F::Entero, 0, Al::Centr, Ac::Nada__, 10, "Orden");
    tblAutocro->FormatoColumnas(1, true, false, F::Alfanm, 0, Al::Izqda, Ac::Nada__, 5, "N");
    tblAutocro->FormatoColumnas(2, false, false, F::Alfanm, 0, Al::Drcha, Ac::Increm, 7, " Nombre ");
    tblAutocro->FormatoColumnas(3, false, false, F::Real__, 3, Al::Drcha, Ac::Nada__, 10, "    X   ");
    tblAutocro->FormatoColumnas(4, false, false, F::Real__, 3, Al::Drcha, Ac::Nada__, 10, "    Y   ");
    tblAutocro->FormatoColumnas(5, false, false, F::Real__, 3, Al::Drcha, Ac::Nada__, 10, "    Z   ");
    tblAutocro->FormatoColumnas(6, false, true, F::Real__, 8, Al::Drcha, Ac::Nada__, 15, "Latitud ");
    tblAutocro->FormatoColumnas(7, false, true, F::Real__, 8, Al::Drcha, Ac::Nada__, 15, "Longitud");
    tblAutocro->FormatoColumnas(8, true, false, F::Alfanm, 0, Al::Izqda, Ac::Repite, 10, "Código");
    tblAutocro->FormatoColumnas(9, false, false, F::Alfanm, 0, Al::Izqda, Ac::Repite, 10, "Capa");
    tblAutocro->Tablero_Lee_Formato_Win(titulo + "UTM 1", "UTM");
    coloca(*this, "Editor UTM", "UTM 1");
    tblAutocro->Tablero_establece_Formato();
    // The list is filled and the first zone set before the signals are connected, so neither step
    // starts a recalculation.
    for (const std::string& h : Carga_Husos()) txtHuso1->addItem(QString::fromStdString(h));
    txtHuso1->setCurrentText(kHuso_Inicial);
    connect(Recalcula, &QPushButton::clicked, this, [this] { Recalcula_Geograficas(); });
    // The list is editable, so this also runs while a zone is being typed and Huso_de_Texto can
    // receive a half-typed one.
    connect(txtHuso1, &QComboBox::currentTextChanged, this, [this] { Recalcula_Geograficas(); });
    connect(tblAutocro, &Tabla0::CambiaCasilla, this, [this] { Recalcula_Geograficas(); });
    // A kept row needs its X and Y: an emptied cell is no coordinate 0.
    connect(Aceptar, &QPushButton::clicked, this, [this] {
        const auto& c = tblAutocro->Celdas();
        for (std::int32_t r = 1; r < c.filas(); ++r) {
            // Rows up to n_ are the points loaded at opening and must keep X and Y. A later row
            // with X, Y and Z all blank is passed over: with n_ = 4, an empty row 5 is ignored
            // while an empty row 3 is still checked.
            if (r > n_ && c.texto(r, 3).empty() && c.texto(r, 4).empty() && c.texto(r, 5).empty()) continue;
            if (const std::string m = tabla::Falta_Valor(*tblAutocro, r, {3, 4}); !m.empty()) {
                platform::dialogos().MsgBox(m, platform::msg::Exclamation, windowTitle().toStdString());
                return;
            }
        }
        A_Haz1 = true;
        accept();
    });
    connect(Cancelar, &QPushButton::clicked, this, [this] {
        A_Haz1 = false;
        reject();
    });
    VLM_NOMBRA_CONTROLES("f_Utm", txtHuso1);
}

f_Utm::~f_Utm() {
    // An exception leaving a destructor would end the program, so a failed save is dropped.
    try {
        // This literal must equal the window title plus "UTM 1", the name the constructor reads
        // with; if the title changes alone, the saved column format is no longer found.
        tblAutocro->Tablero_Graba_Formato_Win("Utm a Geográficas:UTM 1", "UTM");
        platform::VentanaQt v(*this);
        R_Graba_Pos_Form(v, "Editor UTM", "UTM 1");
    } catch (...) {
    }
}

void f_Utm::A_Editor_Puntos(Puntos_Editor& p) {
    n_ = p.Nopun;
    tblAutocro->Rows(n_ + 1);
    const Huso h = Huso_de_Texto(txtHuso1->currentText().toStdString());
    for (std::int32_t i = 1; i <= n_; ++i) {
        tblAutocro->TextMatrix(i, 1, std::to_string(i));
        tblAutocro->TextMatrix(i, 2, i <= p.Nombre.UBound() ? p.Nombre[i] : std::string());
        // The arrays may be shorter than Nopun; a missing coordinate counts as 0 and a missing
        // text as blank.
        const double x = i <= p.X.UBound() ? p.X[i] : 0, y = i <= p.Y.UBound() ? p.Y[i] : 0;
        tblAutocro->TextMatrix(i, 3, cifra(x, kDecimales_Utm));
        tblAutocro->TextMatrix(i, 4, cifra(y, kDecimales_Utm));
        tblAutocro->TextMatrix(i, 5, cifra(i <= p.Z.UBound() ? p.Z[i] : 0, kDecimales_Utm));
        tblAutocro->TextMatrix(i, 8, i <= p.Codigo.UBound() ? p.Codigo[i] : std::string());
        double lon = 0, lat = 0;
        // The outputs come as longitude, then latitude, while the columns run latitude (6),
        // longitude (7). The conversion uses the full stored values here, not the rounded cells.
        GE_Utm_Geogr(x, y, lon, lat, h.numero, h.sur);
        tblAutocro->TextMatrix(i, 6, cifra(lat, 8));
        tblAutocro->TextMatrix(i, 7, cifra(lon, 8));
        const std::int16_t c = i <= p.CapaPuntos.UBound() ? p.CapaPuntos[i] : std::int16_t{0};
        tblAutocro->TextMatrix(i, 9, c >= 1 && c <= p.Capas.UBound() ? p.Capas[c] : std::string());
    }
    tblAutocro->Tablero_Fila_0_Off();
}

// Works from the cell texts, so a coordinate stored as 500000.1234 is converted here as its
// three-decimal display. Only the loaded rows are refreshed, and the second bound stops the loop
// when the table now has fewer rows than n_.
void f_Utm::Recalcula_Geograficas() {
    const Huso h = Huso_de_Texto(txtHuso1->currentText().toStdString());
    for (std::int32_t i = 1; i <= n_ && i < tblAutocro->Rows(); ++i) {
        double lon = 0, lat = 0;
        GE_Utm_Geogr(S_Val(tblAutocro->TextMatrix(i, 3)), S_Val(tblAutocro->TextMatrix(i, 4)), lon, lat, h.numero,
                     h.sur);
        tblAutocro->TextMatrix(i, 6, cifra(lat, 8));
        tblAutocro->TextMatrix(i, 7, cifra(lon, 8));
    }
}

void f_Utm::A_Actualiza_Editor(Puntos_Editor& p) {
    if (!A_Haz1) return;
    Atrapa(
        "Actualiza Editor Puntos - Error nº ",
        [&] {
            std::vector<Fila_Utm> filas;
            // The coordinates as their cells hold them, so that one still
            // showing what it was filled with is known for unedited.
            const auto& celdas = tblAutocro->Celdas();
            for (std::int32_t r = 1; r < tblAutocro->Rows(); ++r) {
                auto t = [&](int c) { return tblAutocro->TextMatrix(r, c); };
                auto celda = [&](int c) { return std::string(celdas.texto(r, c)); };
                // The values follow the member order of Fila_Utm, so orden comes from column 1,
                // not from the grid's column 0. Columns 6 and 7 are left out because they are
                // derived from X and Y.
                filas.push_back({t(1), t(2), celda(3), celda(4), celda(5), t(8), t(9)});
            }
            if (Actualiza_Editor_Utm(filas, p))
                platform::dialogos().MsgBox("Se han cambiado nombres de capas por contener caractener invalidos",
                                            platform::msg::Information, windowTitle().toStdString());
        },
        informe_caja);
}

f_Geograf::f_Geograf(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Geográficas a UTM:");
    resize(580, 380);
    auto* raiz = new QVBoxLayout(this);
    tblAutocro = new Tabla0(this);
    raiz->addWidget(tblAutocro, 1);
    // From the right: "Aceptar", "Cancelar", "Crear Punto" and "Calcular".
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    Calcular = boton(pie, "Calcular");
    Crear_Punto = boton(pie, "Crear Punto");
    Cancelar = boton(pie, "Cancelar");
    Aceptar = boton(pie, "Aceptar");
    raiz->addLayout(pie);
    const std::string titulo = windowTitle().toStdString();
    tblAutocro->Cols(10);
    tblAutocro->Rows(10);
    tblAutocro->Tablero_Nombres(titulo + "GEO 1", "Filas", "*.pts");
    tblAutocro->Ficheros_en_menu(false);
    tblAutocro->FormatoColumnas(0, true, true, F::Entero, 0, Al::Centr, Ac::Nada__, 10, "Orden");
    tblAutocro->FormatoColumnas(1, false, false, F::Alfanm, 0, Al::Drcha, Ac::Increm, 7, " Nombre ");
    tblAutocro->FormatoColumnas(2, false, false, F::Real__, 8, Al::Drcha, Ac::Nada__, 15, "Latitud ");
    tblAutocro->FormatoColumnas(3, false, false, F::Real__, 8, Al::Drcha, Ac::Nada__, 15, "Longitud");
    tblAutocro->FormatoColumnas(4, false, true, F::Real__, 3, Al::Drcha, Ac::Nada__, 10, "    X   ");
    tblAutocro->FormatoColumnas(5, false, true, F::Real__, 3, Al::Drcha, Ac::Nada__, 10, "    Y   ");
    tblAutocro->FormatoColumnas(6, false, false, F::Real__, 3, Al::Drcha, Ac::Nada__, 10, "    Z   ");
    tblAutocro->FormatoColumnas(7, false, false, F::Alfanm, 0, Al::Izqda, Ac::Repite, 10, "Capa");
    tblAutocro->Tablero_Lee_Formato_Win(titulo + "GEO 1", "GEO");
    coloca(*this, "Editor Geograficas", "GEO 1");
    tblAutocro->Tablero_establece_Formato();
    connect(Calcular, &QPushButton::clicked, this, [this] { Calcula_UTM(true); });
    connect(Crear_Punto, &QPushButton::clicked, this, [this] { Crea_Punto(); });
    connect(tblAutocro, &Tabla0::CambiaCasilla, this, [this] { Calcula_UTM(); });
    // A row that is no place on the Earth keeps the window open.
    // A row with one of its latitude and longitude is no place: the other is
    // not 0.
    connect(Aceptar, &QPushButton::clicked, this, [this] {
        const auto& c = tblAutocro->Celdas();
        for (std::int32_t r = 1; r < c.filas(); ++r) {
            // A row with both cells blank is unused. With latitude 40 and a blank longitude the
            // row goes on to the check below, so it is not converted as longitude 0.
            if (Trim(c.texto(r, 2)).empty() && Trim(c.texto(r, 3)).empty()) continue;
            if (const std::string m = tabla::Falta_Valor(*tblAutocro, r, {2, 3}); !m.empty()) {
                platform::dialogos().MsgBox(m, platform::msg::Exclamation, windowTitle().toStdString());
                return;
            }
        }
        // Recomputes the rows and lists those out of range; a false result leaves the dialog open
        // with A_Haz1 untouched.
        if (!Calcula_UTM(true)) return;
        A_Haz1 = true;
        accept();
    });
    connect(Cancelar, &QPushButton::clicked, this, [this] {
        A_Haz1 = false;
        reject();
    });
}

f_Geograf::~f_Geograf() {
    try {
        // Must match the title plus "GEO 1" used in the constructor, as the format is stored and
        // read under that name.
        tblAutocro->Tablero_Graba_Formato_Win("Geográficas a UTM:GEO 1", "GEO");
        platform::VentanaQt v(*this);
        R_Graba_Pos_Form(v, "Editor Geograficas", "GEO 1");
    } catch (...) {
    }
}

// The caller's points are not shown, because the rows of this window only add new ones.
void f_Geograf::A_Editor_Puntos(Puntos_Editor&) { tblAutocro->Tablero_Fila_0_Off(); }

// Fills X and Y for each usable row and returns false if any row was out of range. The loop does
// not stop at the first bad row, so one message can list them all; avisa decides whether it is
// shown.
bool f_Geograf::Calcula_UTM(bool avisa) {
    std::string fuera;
    for (std::int32_t r = 1; r < tblAutocro->Rows(); ++r) {
        const std::string tl = tblAutocro->TextMatrix(r, 2), tg = tblAutocro->TextMatrix(r, 3);
        const double lat = S_Val(tl), lon = S_Val(tg);
        // Blank rows end up here, and so does the point 0, 0, which therefore cannot be entered;
        // latitude 0 with longitude 3 is converted.
        if (lat == 0 && lon == 0) continue;
        const bool latitud = std::fabs(lat) <= 90, longitud = std::fabs(lon) <= 180;
        if (!latitud || !longitud) {
            // Clears the result of an earlier valid entry, which would otherwise stand beside the
            // wrong degrees.
            tblAutocro->TextMatrix(r, 4, "");
            tblAutocro->TextMatrix(r, 5, "");
            fuera += "\r\nFila " + std::to_string(r) + ": " +
                     (!latitud ? "la latitud " + Trim(tl) + " no está entre -90 y 90"
                               : "la longitud " + Trim(tg) + " no está entre -180 y 180");
            continue;
        }
        double X = 0, Y = 0;
        // Zone and hemisphere are taken from the row itself, so longitudes -3 and 3 are converted
        // in different zones and their X values do not share an origin.
        GE_Geogr_Utm(lon, lat, X, Y, Huso_de_Longitud(lon), lat < 0);
        tblAutocro->TextMatrix(r, 4, cifra(X, 3));
        tblAutocro->TextMatrix(r, 5, cifra(Y, 3));
        // A row with no height gets 0; a height the user typed stays.
        if (Trim(tblAutocro->TextMatrix(r, 6)).empty()) tblAutocro->TextMatrix(r, 6, cifra(0, 3));
    }
    if (fuera.empty()) return true;
    if (avisa)
        platform::dialogos().MsgBox("Hay valores que no son latitudes o longitudes en grados:" + fuera,
                                    platform::msg::Exclamation, windowTitle().toStdString());
    return false;
}

// Names the new point one above the highest numeric name: with 3, 12 and "Base" it becomes 13, and
// with no numbers 1. Names that CDbl rejects are skipped, and gaps are not filled.
void f_Geograf::Crea_Punto() {
    double mayor = 0;
    for (std::int32_t r = 1; r < tblAutocro->Rows(); ++r) {
        const std::string t = Trim(tblAutocro->TextMatrix(r, 1));
        try {
            mayor = std::max(mayor, CDbl(t));
        } catch (...) {
        }
    }
    // Rows counts the header, so the old count is the index of the row about to be added: 10 rows
    // are 0 to 9 and the new one is 10.
    const std::int32_t fila = tblAutocro->Rows();
    tblAutocro->Rows(fila + 1);
    tblAutocro->TextMatrix(fila, 1, texto_de(mayor + 1));
    tblAutocro->A_RowDaz(fila);
}

void f_Geograf::A_Actualiza_Editor(Puntos_Editor& p) {
    if (!A_Haz1) return;
    Atrapa(
        "Actualiza Editor Puntos - Error nº ",
        [&] {
            // Refreshes X and Y before they are read. The result is not tested, as Aceptar sets
            // A_Haz1 only after this same check succeeded.
            Calcula_UTM();
            std::vector<Fila_Geo> filas;
            for (std::int32_t r = 1; r < tblAutocro->Rows(); ++r) {
                auto t = [&](int c) { return tblAutocro->TextMatrix(r, c); };
                filas.push_back({t(1), t(2), t(3), t(4), t(5), t(6), t(7)});
            }
            if (Actualiza_Editor_Geo(filas, p))
                platform::dialogos().MsgBox("Se han cambiado nombres de capas por contener caractener invalidos",
                                            platform::msg::Information, windowTitle().toStdString());
        },
        informe_caja);
}

}  // namespace vlm::textos
