/*
 * Takes a traverse as a table of sides, has Calcula_Minimos_Cuadrados adjust it and keeps the
 * resulting stations until the caller collects them. The constructor ends by choosing six sides,
 * which makes Prepara_Tabla lay out and name the rows; Ejemplo also goes through Prepara_Tabla and
 * then fills in azimuths and distances. Calcula reads the rows, writes its results into the table
 * and into nombres_, xs_ and ys_, and sets calculado_, without which Aceptar does not close the
 * window. Saca_Datos hands the arrays over only when aceptado_ is set, so the order is Calcula,
 * Aceptar, Saca_Datos.
 */
#include "libs/Vlm4_cmd/f_minimos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/cajas_numero.h"
#include "libs/Vlm4_Tabla/Tabla0.h"
#include "libs/Vlm4_Tabla/valores_requeridos.h"
#include "platform/dialogs/dialogos.h"
#include "platform/window/ventana_qt.h"
#include "platform/gdi/nombres_controles.h"

namespace vlm::cmd {

namespace {
using F = vlm::tabla::T_formato;
using Al = vlm::tabla::T_Alineacion;
using Ac = vlm::tabla::T_Accion;
using Co = vlm::tabla::T_colores;

// The vectors get this size once, in the constructor, and do not grow. Results use entry 0 for the
// start and entry i for the end of side i; saved cells are indexed by table row. With the list's
// maximum of 100 sides the highest indices are 100 and 101.
constexpr int kEntradas = 1011;  // stores 0..1010

// Column numbers in table order. Names differing only in case are different columns: cAx and cAy
// hold the projections as typed data gives them, cAX and cAY the adjusted ones.
enum Col { cNum, cEst, cPv, cAz, cDist, cAx, cAy, cAX, cAY, cDc, cV, cX, cY };
}  // namespace

f_Minimos::f_Minimos(QWidget* parent)
    : QDialog(parent), nombres_(kEntradas), guarda_az_(kEntradas), guarda_dist_(kEntradas), xs_(kEntradas),
      ys_(kEntradas) {
    setWindowTitle("Poligonal - Ajuste por Minimos cuadrados");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    Radiac = new Tabla0(this);
    raiz->addWidget(Radiac, 1);

    auto* abajo = new QHBoxLayout;
    auto* opciones = new QGroupBox;
    auto* o = new QGridLayout(opciones);
    txtlados = new QComboBox;
    // The list starts at 3 sides, so the index is the side count less 3: index 3 is "6" and index
    // 1 is "4". Code that selects by index depends on this.
    for (int i = 3; i <= 100; ++i) txtlados->addItem(QString::number(i));
    o->addWidget(new QLabel("Nº de lados:"), 0, 0);
    o->addWidget(txtlados, 0, 1);
    // Radio buttons exclude one another among the children of one parent, so each set needs a
    // group box of its own; in a shared one, choosing a type would clear the naming.
    auto* g1 = new QGroupBox("Nombres:");
    auto* l1 = new QHBoxLayout(g1);
    OptionN[0] = new QRadioButton("1,2,3,4..");
    OptionN[1] = new QRadioButton("A,B,C,D..");
    OptionN[1]->setChecked(true);
    l1->addWidget(OptionN[0]);
    l1->addWidget(OptionN[1]);
    o->addWidget(g1, 1, 0, 1, 2);
    auto* g2 = new QGroupBox("Tipo:");
    auto* l2 = new QHBoxLayout(g2);
    optTipo[0] = new QRadioButton("Cerrada");
    optTipo[1] = new QRadioButton("Abierta");
    optTipo[0]->setChecked(true);
    l2->addWidget(optTipo[0]);
    l2->addWidget(optTipo[1]);
    o->addWidget(g2, 2, 0, 1, 2);
    auto* g3 = new QGroupBox("Azimut:");
    auto* l3 = new QHBoxLayout(g3);
    optGrados[0] = new QRadioButton("Centesimales ");
    optGrados[0]->setToolTip("Angulos centesimales ");
    optGrados[1] = new QRadioButton("Sexagesimales");
    optGrados[1]->setToolTip("Angulos sexagesimales con minutos y segundos");
    // Disabled, so the user can pick only the first or the third unit; Calcula therefore tests
    // optGrados[0] alone.
    optGrados[1]->setEnabled(false);
    optGrados[2] = new QRadioButton("Sexadecimales");
    optGrados[2]->setToolTip("Angulos sexagesimales con fracción decimal");
    optGrados[2]->setChecked(true);
    for (auto* b : optGrados) l3->addWidget(b);
    o->addWidget(g3, 3, 0, 1, 2);
    txtH = new QLineEdit("10");
    o->addWidget(new QLabel("H Rotulos"), 4, 0);
    o->addWidget(txtH, 4, 1);
    cmdEjem[0] = new QPushButton("Cargar ejemplo 1");
    cmdEjem[1] = new QPushButton("Cargar ejemplo 2");
    o->addWidget(cmdEjem[0], 5, 0);
    o->addWidget(cmdEjem[1], 5, 1);
    abajo->addWidget(opciones);

    auto* estacion = new QGroupBox;
    auto* e = new QGridLayout(estacion);
    lanEst = new QLabel("Estación Inixcial  <A> ");
    e->addWidget(lanEst, 0, 0, 1, 4);
    txtX = new QLineEdit("0.000");
    txtY = new QLineEdit("0.000");
    e->addWidget(new QLabel("X="), 1, 0);
    e->addWidget(txtX, 1, 1);
    e->addWidget(new QLabel("Y="), 1, 2);
    e->addWidget(txtY, 1, 3);
    txtXf = new QLineEdit;
    txtYf = new QLineEdit;
    e->addWidget(new QLabel("X fin="), 2, 0);
    e->addWidget(txtXf, 2, 1);
    e->addWidget(new QLabel("Y fin="), 2, 2);
    e->addWidget(txtYf, 2, 3);
    labK1 = new QLabel("0.000");
    labK2 = new QLabel("0.000");
    // Hidden, yet still written: Calcula leaves the coefficients A and B here with five decimals.
    labK1->hide();
    labK2->hide();
    e->addWidget(labK1, 3, 0);
    e->addWidget(labK2, 3, 1);
    cmdAyuda = new QPushButton("Ayuda");
    botRadiacion = new QPushButton("Calcular");
    BT_cancelar = new QPushButton("Cancelar");
    CmdAceptar = new QPushButton("Aceptar");
    CmdAceptar->setToolTip("Añade los puntos calculados al dibujo actual");
    auto* b = new QHBoxLayout;
    for (auto* x : {cmdAyuda, botRadiacion, BT_cancelar, CmdAceptar}) b->addWidget(x);
    e->addLayout(b, 4, 0, 1, 4);
    abajo->addWidget(estacion);
    raiz->addLayout(abajo);

    Atrapa(
        "Inicia Mínimos Cuadrados- Error nº ",
        [this] {
            platform::VentanaQt v(*this);
            R_Lee_tamaño_y_pos_Obj_en_Win(v, "Velmora", "Poligonal A", 2000, 2000, 12000, 7000);
            // One column for each value of Col, cNum to cY; a new column needs a change here, in
            // the enum and in the format list below.
            Radiac->Cols(13);
            Radiac->Rows(12);
            // One line of the format list: column, heading, format, decimals, width, alignment,
            // lock flag and action, passed on to FormatoColumnas in that method's own order.
            struct C {
                int col;
                const char* t;
                F f;
                int dec, ancho;
                Al al;
                bool bloq;
                Ac ac;
            };
            // The lock flag is false for just the four columns that Calcula reads as input: cEst,
            // cPv, cAz and cDist. The others are numbering or results.
            const C cols[] = {{cNum, "Nº", F::Entero, 0, 5, Al::Izqda, true, Ac::Nada__},
                              {cEst, "Est", F::Alfanm, 0, 5, Al::Centr, false, Ac::Repite},
                              {cPv, "Pv ", F::Alfanm, 0, 5, Al::Centr, false, Ac::Increm},
                              {cAz, "Azimut ", F::Real__, 4, 10, Al::Drcha, false, Ac::Nada__},
                              {cDist, "Distanc", F::Real__, 3, 10, Al::Drcha, false, Ac::Nada__},
                              {cAx, "Ax", F::Real__, 3, 10, Al::Drcha, true, Ac::Nada__},
                              {cAy, "Ay", F::Real__, 3, 10, Al::Drcha, true, Ac::Nada__},
                              {cAX, "AX", F::Real__, 3, 10, Al::Drcha, true, Ac::Nada__},
                              {cAY, "AY", F::Real__, 3, 10, Al::Drcha, true, Ac::Nada__},
                              {cDc, "Dist. Comp.", F::Real__, 3, 12, Al::Drcha, true, Ac::Nada__},
                              {cV, "V", F::Alfanm, 0, 5, Al::Centr, true, Ac::Repite},
                              {cX, "X", F::Real__, 3, 10, Al::Drcha, true, Ac::Nada__},
                              {cY, "Y", F::Real__, 3, 10, Al::Drcha, true, Ac::Nada__}};
            for (const C& c : cols)
                Radiac->FormatoColumnas(static_cast<std::int16_t>(c.col), false, c.bloq, c.f,
                                        static_cast<std::int16_t>(c.dec), c.al, c.ac,
                                        static_cast<std::int16_t>(c.ancho), c.t);
            Radiac->Ficheros_en_menu(false);
            Radiac->Tablero_establece_Formato();
            // Comes after the default format has been set up, under the same key the destructor
            // saves to.
            Radiac->Tablero_Lee_Formato_Win("Velmora", "Minimos 1");
            const char* est = "ABCDEF";
            // Names six sides as a ring: the remainder turns the last one, i = 5, into F to A.
            for (int i = 0; i < 6; ++i) {
                Radiac->TextMatrix(i + 2, cEst, std::string(1, est[i]));
                Radiac->TextMatrix(i + 2, cPv, std::string(1, est[(i + 1) % 6]));
            }
        },
        informe_caja);

    // Connected only now, when the list is filled and the table, radio buttons and label that
    // Prepara_Tabla uses all exist. Connected earlier, adding the first item would already call
    // it.
    connect(txtlados, &QComboBox::currentIndexChanged, this, [this] { Prepara_Tabla(); });
    // The clicked signal comes from the user's clicks and not from setChecked, so code that sets
    // these buttons must call Prepara_Tabla itself, as Ejemplo does.
    for (auto* x : {OptionN[0], OptionN[1], optTipo[0], optTipo[1]})
        connect(x, &QRadioButton::clicked, this, [this] { Prepara_Tabla(); });
    connect(cmdEjem[0], &QPushButton::clicked, this, [this] { Ejemplo(1); });
    connect(cmdEjem[1], &QPushButton::clicked, this, [this] { Ejemplo(2); });
    connect(cmdAyuda, &QPushButton::clicked, this, [this] {
        F_ayuda_m a(this);
        a.exec();
    });
    connect(botRadiacion, &QPushButton::clicked, this, [this] { Calcula(); });
    connect(BT_cancelar, &QPushButton::clicked, this, [this] { reject(); });
    connect(CmdAceptar, &QPushButton::clicked, this, [this] {
        // Two conditions before closing: a finished calculation and a valid label height, since
        // Saca_Datos reads txtH as a number afterwards.
        if (!calculado_) {
            platform::dialogos().MsgBox("No has calculado nada, pulsa cancelar para salir", platform::msg::Critical,
                                        "Poligonal por minimos cuadrados");
            return;
        }
        if (!sis::Cajas_Con_Numero(*this, {{txtH, "H Rotulos"}})) return;
        // Set before accept() so that the caller finds it true as soon as exec() returns.
        aceptado_ = true;
        accept();
    });
    txtlados->setCurrentIndex(3);  // "6": rebuilds the table
    VLM_NOMBRA_CONTROLES("f_Minimos", txtlados, OptionN, optTipo, optGrados, txtH, lanEst, txtX, txtY, txtXf, txtYf, cmdEjem,
                         cmdAyuda, botRadiacion, BT_cancelar, CmdAceptar, labK1, labK2);
}

// Saves the table format and the window's place under the keys the constructor reads. The table
// still exists here, because Qt deletes child widgets later, in the base destructor. An exception
// must not leave a destructor, or the program would end, so a failed save is dropped.
f_Minimos::~f_Minimos() {
    try {
        Radiac->Tablero_Graba_Formato_Win("Velmora", "Minimos 1");
        platform::VentanaQt v(*this);
        R_Graba_tamaño_y_pos_Obj_en_Win(v, "Velmora", "Poligonal A");
    } catch (...) {
    }
}

// Besides Cancelar, Qt calls this for Escape and for the title bar's close button. aceptado_ stays
// false, so Saca_Datos then reports 0 stations.
void f_Minimos::reject() {
    n_lados_ = 0;
    QDialog::reject();
}

// Reads the number shown in the list, not its index.
std::int32_t f_Minimos::lados() const { return static_cast<std::int32_t>(S_Val(txtlados->currentText().toStdString())); }

// Rebuilds the rows for the current side count, naming and type. Row 1 is for the start, rows 2 to
// n + 1 for the sides and row n + 3 for the totals, out of n + 5 rows: with n = 6 the sides take
// rows 2 to 7, the totals row 9, and Rows() is 11. Hence Rows() - 4 is the last side's row.
void f_Minimos::Prepara_Tabla() {
    // The azimuths and distances typed stay with their rows across rebuilds.
    for (std::int32_t r = 2; r <= Radiac->Rows() - 4 && r < kEntradas; ++r) {
        guarda_az_[static_cast<std::size_t>(r)] = Radiac->TextMatrix(r, cAz);
        guarda_dist_[static_cast<std::size_t>(r)] = Radiac->TextMatrix(r, cDist);
    }
    // The cells must be saved before this. Rows() still gives the old size up to here, so sides
    // about to disappear are saved too: going from 6 sides to 4 and back to 6 brings the values of
    // rows 6 and 7 back.
    Radiac->Clear();
    if (lados() < 3) txtlados->setCurrentIndex(0);
    const std::int32_t n = lados();
    if (Radiac->Rows() != n + 5) Radiac->Rows(n + 5);
    const bool letras = OptionN[1]->isChecked();
    // One pair for each side, station and sighted point; the last argument says whether the
    // traverse counts as closed for the naming.
    const auto nombres = Nombres_Lados(n, letras, optTipo[0]->isChecked());
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        Radiac->TextMatrix(static_cast<std::int32_t>(i) + 2, cEst, nombres[i].first);
        Radiac->TextMatrix(static_cast<std::int32_t>(i) + 2, cPv, nombres[i].second);
    }
    lanEst->setText(letras ? "Estación Inicial <A>" : "Estación Inicial <1>");
    for (std::int32_t r = 2; r <= Radiac->Rows() - 4 && r < kEntradas; ++r) {
        Radiac->TextMatrix(r, cAz, guarda_az_[static_cast<std::size_t>(r)]);
        Radiac->TextMatrix(r, cDist, guarda_dist_[static_cast<std::size_t>(r)]);
    }
}

// Loads example 1 for i = 1 and example 2 for any other value. It only fills the input; the user
// still has to press Calcular. A failure is swallowed and may leave the example partly loaded.
void f_Minimos::Ejemplo(int i) {
    try {
        optGrados[2]->setChecked(true);
        OptionN[1]->setChecked(true);
        std::vector<double> az, d;
        if (i == 1) {
            optTipo[0]->setChecked(true);
            txtlados->setCurrentIndex(3);
            // Called explicitly because setCurrentIndex signals nothing when the index is already
            // 3, and setChecked does not emit clicked. It must precede the filling below, since it
            // writes the saved azimuths and distances back into the rows.
            Prepara_Tabla();
            txtH->setText("30");
            az = {0, 45, 110.55, 168.6833, 259.7, 305.9};
            d = {500, 848.6, 854.4, 1019.8, 1118.0, 656.8};
        } else {
            // Neither type stays chosen: the stations are named as for an
            // open traverse, and it closes on its start.
            for (auto* b : optTipo) b->setAutoExclusive(false);
            // An exclusive button cannot be unchecked while it is the chosen one, so exclusivity
            // is lifted for this step and then restored for the user's next click.
            for (auto* b : optTipo) b->setChecked(false);
            for (auto* b : optTipo) b->setAutoExclusive(true);
            // Index 1 is "4", matching the four values in each list below.
            txtlados->setCurrentIndex(1);
            Prepara_Tabla();
            txtH->setText("3");
            az = {0, 90, 180, 269.9167};
            d = {10, 10, 9.98, 10};
        }
        for (std::size_t k = 0; k < az.size(); ++k) {
            Radiac->TextMatrix(static_cast<std::int32_t>(k) + 2, cAz, texto_de(az[k]));
            Radiac->TextMatrix(static_cast<std::int32_t>(k) + 2, cDist, texto_de(d[k]));
        }
        n_lados_ = static_cast<std::int32_t>(az.size());
    } catch (...) {
    }
}

// Checks the input, runs the adjustment and shows the result. Each failed check returns before
// calculado_ and the result arrays are touched, so an earlier result stays as it was.
void f_Minimos::Calcula() {
    Atrapa(
        "Calcula Mínimos Cuadrados- Error nº ",
        [this] {
            const std::int32_t n = lados();
            if (n < 3) return;
            // Each side needs its azimuth and distance: an empty cell is no 0.
            for (std::int32_t r = 2; r <= n + 1; ++r)
                if (const std::string m = tabla::Falta_Valor(*Radiac, r, {cAz, cDist}); !m.empty()) {
                    platform::dialogos().MsgBox(m, platform::msg::Exclamation, windowTitle().toStdString());
                    return;
                }
            // The start's coordinates, and the end's once one of them is typed.
            const bool con_fin =
                !Trim(txtXf->text().toStdString()).empty() || !Trim(txtYf->text().toStdString()).empty();
            // The start is required for both types. The end is checked only for an open traverse
            // with at least one of its boxes filled; with both empty, the adjustment itself raises
            // Sin_Fin.
            if (!sis::Cajas_Con_Numero(*this, {{txtX, "X="}, {txtY, "Y="}})) return;
            if (optTipo[1]->isChecked() && con_fin &&
                !sis::Cajas_Con_Numero(*this, {{txtXf, "X fin="}, {txtYf, "Y fin="}}))
                return;
            std::vector<Lado> l;
            for (std::int32_t i = 1; i <= n; ++i) {
                // Side i lies in row i + 1: side 1 in row 2, side 6 in row 7.
                const std::int32_t r = i + 1;
                // The station name comes from row 2 for every side, so each one carries the
                // start's name; only the sighted point, azimuth and distance come from its own
                // row.
                l.push_back({Radiac->TextMatrix(2, cEst), Radiac->TextMatrix(r, cPv),
                             S_Val(Radiac->TextMatrix(r, cAz)), S_Val(Radiac->TextMatrix(r, cDist))});
            }
            // With neither type chosen, as after example 2, this is false and the traverse is
            // closed on its start.
            const bool abierta = optTipo[1]->isChecked();
            // Stays empty unless both coordinates are typed, so that a missing end is distinct
            // from an end at 0, 0.
            std::optional<Fin> fin;
            if (abierta && !Trim(txtXf->text().toStdString()).empty() && !Trim(txtYf->text().toStdString()).empty())
                fin = Fin{S_Val(txtXf->text().toStdString()), S_Val(txtYf->text().toStdString())};
            Poligonal p;
            // Only the missing end is answered here with its own message; other exceptions pass on
            // to Atrapa. The second argument is true for degrees and false for centesimal angles.
            try {
                p = Calcula_Minimos_Cuadrados(l, !optGrados[0]->isChecked(), S_Val(txtX->text().toStdString()),
                                              S_Val(txtY->text().toStdString()), !abierta, fin);
            } catch (const Sin_Fin&) {
                platform::dialogos().MsgBox(
                    "Una poligonal abierta necesita las coordenadas de su estación final (X fin, Y fin)",
                    platform::msg::Critical, "Poligonal:");
                return;
            }
            // Written before the zero check, so the unadjusted projections appear even when the
            // calculation stops there.
            for (std::size_t i = 0; i < p.lados.size(); ++i) {
                const auto r = static_cast<std::int32_t>(i) + 2;
                Radiac->TextMatrix(r, cAy, texto_de(p.lados[i].Ay));
                Radiac->TextMatrix(r, cAx, texto_de(p.lados[i].Ax));
            }
            // Lado_Cero counts sides from 1, and 0 means none. Adding 1 gives the row: side 3 is
            // marked in row 4.
            if (p.Lado_Cero != 0) {
                Radiac->Color_Fila(p.Lado_Cero + 1, cDist, cDist, Co::Rojo);
                platform::dialogos().MsgBox("No puede poner distancias 0.000", platform::msg::Critical, "Poligonal:");
                return;
            }
            // The totals row leaves one row free under the last side: for n = 6 the sides end in
            // row 7 and the totals go in row 9.
            const std::int32_t tot = n + 3;
            Radiac->TextMatrix(tot, cAy, texto_de(p.SumaDY));
            Radiac->TextMatrix(tot, cAx, texto_de(p.SumaDX));
            labK1->setText(QString::fromStdString(S_FM(p.A, 5)));
            labK2->setText(QString::fromStdString(S_FM(p.B, 5)));
            // The start is entry 0 and goes in row 1. From here each station's row is its entry
            // plus 1, so the end of side 1 is entry 1 and row 2.
            nombres_[0] = p.Nombre_Inicio;
            xs_[0] = p.X0;
            ys_[0] = p.Y0;
            Radiac->TextMatrix(1, cV, p.Nombre_Inicio);
            Radiac->TextMatrix(1, cX, texto_de(p.X0));
            Radiac->TextMatrix(1, cY, texto_de(p.Y0));
            for (std::size_t i = 0; i < p.lados.size(); ++i) {
                const auto r = static_cast<std::int32_t>(i) + 2;
                const auto& t = p.lados[i];
                Radiac->TextMatrix(r, cAY, texto_de(t.AY));
                Radiac->TextMatrix(r, cAX, texto_de(t.AX));
                Radiac->TextMatrix(r, cDc, texto_de(t.Dc));
                Radiac->TextMatrix(r, cV, t.V);
                Radiac->TextMatrix(r, cX, texto_de(t.X));
                Radiac->TextMatrix(r, cY, texto_de(t.Y));
                nombres_[i + 1] = t.V;
                xs_[i + 1] = t.X;
                ys_[i + 1] = t.Y;
            }
            Radiac->TextMatrix(tot, cAX, texto_de(p.SumaAX));
            Radiac->TextMatrix(tot, cAY, texto_de(p.SumaAY));
            Radiac->Color_Fila(tot, cAx, cAY, Co::Verde);
            Radiac->Color_Fila(1, cV, cY, Co::Rojo);
            // Reached only after the table and arrays are filled. n_lados_ must match the arrays,
            // as Saca_Datos copies entries 0 to n_lados_ from them.
            n_lados_ = n;
            calculado_ = true;
        },
        informe_caja);
}

// Sizes the arrays in every case, but without acceptance sets sR to 0 and leaves Hrot as the
// caller had it. Six accepted sides give sR = 7: the start plus the end of each side.
void f_Minimos::Saca_Datos(std::int32_t& sR, VArray<std::string>& vS, VArray<double>& xC, VArray<double>& yC,
                           double& Hrot) const {
    const std::int32_t n = n_lados_;
    vS.ReDim(n + 1);
    xC.ReDim(n + 1);
    yC.ReDim(n + 1);
    if (!aceptado_) {
        sR = 0;
        return;
    }
    for (std::int32_t i = 0; i <= n && i < kEntradas; ++i) {
        vS[i] = nombres_[static_cast<std::size_t>(i)];
        xC[i] = xs_[static_cast<std::size_t>(i)];
        yC[i] = ys_[static_cast<std::size_t>(i)];
    }
    sR = n + 1;
    Hrot = S_Val(txtH->text().toStdString());
}

// A read-only page with no link to the calculation's data; the zero margins let the text fill the
// window.
F_ayuda_m::F_ayuda_m(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Ayuda Minimos cuadrados");
    resize(866, 466);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* RichTextBox1 = new QTextBrowser;
    // The formulas explain the check in step 7: adding v_y over all sides gives a·A + b·B, which
    // the first equation sets to minus the sum of Δy, the closing error with its sign changed.
    RichTextBox1->setHtml(
        "<h2>Método de ajuste de poligonales cerradas de Crandall</h2>"
        "<p>El método se basa en los mínimos cuadrados ponderados, considerando despreciables los errores "
        "angulares: los azimutes se mantienen y sólo cambian las longitudes de los lados.</p>"
        "<p>Coeficientes A y B: con a = &Sigma; &Delta;y&sup2;/l, b = &Sigma; &Delta;x&middot;&Delta;y/l, "
        "c = &Sigma; &Delta;x&sup2;/l,<br>a&middot;A + b&middot;B = &minus;&Sigma;&Delta;y, "
        "b&middot;A + c&middot;B = &minus;&Sigma;&Delta;x.</p>"
        "<p>Variaciones de las proyecciones: v<sub>y</sub> = A&middot;&Delta;y&sup2;/l + "
        "B&middot;&Delta;x&middot;&Delta;y/l, v<sub>x</sub> = B&middot;&Delta;x&sup2;/l + "
        "A&middot;&Delta;x&middot;&Delta;y/l.</p>"
        "<ol><li>Calcular las proyecciones x e y de cada lado.</li><li>Sumarlas.</li>"
        "<li>Obtener el error de cierre y su signo en x y en y.</li><li>Calcular l&sup2; y su suma.</li>"
        "<li>Calcular L&sup2; y su suma.</li><li>Calcular las variaciones de y y de x.</li>"
        "<li>Comprobar que la suma de las variaciones de y es igual al error de cierre con signo contrario.</li>"
        "<li>Sumar las variaciones de y a las latitudes.</li><li>Sumar las variaciones de x a las "
        "longitudes.</li><li>Calcular las nuevas distancias y azimutes con las proyecciones "
        "corregidas.</li></ol>"
        "<p>Una poligonal abierta se cierra sobre la estación final cuyas coordenadas se escriben en "
        "«X fin» e «Y fin».</p>");
    l->addWidget(RichTextBox1);
    setObjectName("F_ayuda_m");
}

}  // namespace vlm::cmd
