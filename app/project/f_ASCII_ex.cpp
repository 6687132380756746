/*
 * Runs the export window for points and, once it has closed, the choice and writing of the file.
 * The window's state is the current point set, the column widths, the separator, the listing text
 * and a flag telling whether that text is built. Choosing a set refills the points and widths, and
 * a change to set, field or separator discards the text, which is rebuilt at once for small sets
 * or on request for large ones. Export only raises A_Exportar and closes the window; Ascii then
 * asks for a name and writes the listing the window object still holds.
 */
#include "app/project/f_ASCII_ex.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

#include "app/core/entities/precondiciones.h"
#include "app/core/model/estado.h"
#include "app/core/util/servicios_ui.h"
#include "app/core/util/textos_valor.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/cajas_numero.h"
#include "libs/Vlm4_Printer/icon_boton.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"

namespace {

// Besides being the title, this text is part of the key under which the window's top is stored, so
// changing it loses the remembered position.
constexpr const char* kTitulo = "Esportar Puntos ASCII";
constexpr const char* kAplicacion = "Velmora";
// Sets of this size or more wait for "Actualizar".
constexpr std::size_t kLimite = 5000;

namespace msg = vlm::platform::msg;

QString q(const std::string& s) { return QString::fromStdString(s); }

std::vector<std::int32_t> seleccion() {
    const auto& S = Dibujo_Actual.Sel_Pun;
    std::vector<std::int32_t> r;
    // Both limits are checked, so a count larger than the list does not read past its end.
    for (std::int32_t k = 1; k <= S.n && k <= S.L.UBound(); ++k) r.push_back(S.L[static_cast<std::size_t>(k)]);
    return r;
}

// The field each box stands for: box 7 is the running number, boxes 0 to 6
// the fields after it.
vlm::exporta::Campo campo_de(int caja) {
    // The shift by one follows the Campo enum: box 0 gives Numero (1), box 6 gives Capa (7), and
    // box 7 goes to Secuencia (0).
    return caja == 7 ? vlm::exporta::Secuencia : static_cast<vlm::exporta::Campo>(caja + 1);
}

}  // namespace

// Builds the controls, restores the position, chooses the starting set and only then connects the
// boxes and options. The starting choices are made with setChecked, which does not emit clicked,
// so the set is filled and the listing built by explicit calls.
f_ASCII_ex::f_ASCII_ex(QWidget* parent) : QDialog(parent) {
    setObjectName("f_ASCII_ex");
    setWindowTitle(kTitulo);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    raiz->addLayout(fila);
    QFont negrita = font();
    negrita.setBold(true);

    auto* g_puntos = new QGroupBox("Puntos", this);
    g_puntos->setFont(negrita);
    auto* l_puntos = new QGridLayout(g_puntos);
    const char* conjuntos[] = {"Todos", "Selecciondos", "En Capas Activas", "En Polilíneas Activas"};
    for (int k = 0; k < 4; ++k) {
        Label1[static_cast<std::size_t>(k)] = new QLabel(g_puntos);
        Label1[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The group box is bold and its children would inherit that, so each one gets the dialog's
        // normal font back.
        Label1[static_cast<std::size_t>(k)]->setFont(font());
        Option2[static_cast<std::size_t>(k)] = new QRadioButton(conjuntos[k], g_puntos);
        Option2[static_cast<std::size_t>(k)]->setFont(font());
        l_puntos->addWidget(Label1[static_cast<std::size_t>(k)], k, 0);
        l_puntos->addWidget(Option2[static_cast<std::size_t>(k)], k, 1);
    }
    fila->addWidget(g_puntos);

    auto* g_campos = new QGroupBox("Elementos", this);
    g_campos->setFont(negrita);
    auto* l_campos = new QGridLayout(g_campos);
    const char* cajas[] = {"Número", "Nombre", "X", "Y", "Z", "Código", "Capa", "Nº  secuencial empezando por el"};
    for (int k = 0; k < 8; ++k) {
        auto* c = new QCheckBox(cajas[k], g_campos);
        c->setFont(font());
        // Number, X, Y and Z start checked; the name, code, layer and running number start off.
        c->setChecked(k == 0 || (k >= 2 && k <= 4));
        Check1[static_cast<std::size_t>(k)] = c;
    }
    l_campos->addWidget(Check1[7], 0, 0);
    Text2 = new QLineEdit("1", g_campos);
    Text2->setAlignment(Qt::AlignRight);
    Text2->setFont(font());
    // Matches box 7, which starts unchecked; its click handler switches this box afterwards.
    Text2->setEnabled(false);
    l_campos->addWidget(Text2, 0, 1);
    for (int k = 0; k < 7; ++k) l_campos->addWidget(Check1[static_cast<std::size_t>(k)], k + 1, 0, 1, 2);
    fila->addWidget(g_campos);

    auto* g_sep = new QGroupBox("Separador", this);
    g_sep->setFont(negrita);
    auto* l_sep = new QVBoxLayout(g_sep);
    const char* separadores[] = {"Espacios", "Comas (,)", "Punto y coma (;)", "Tabuladores (Tab)", "Columnas"};
    for (int k = 0; k < 5; ++k) {
        Option1[static_cast<std::size_t>(k)] = new QRadioButton(separadores[k], g_sep);
        Option1[static_cast<std::size_t>(k)]->setFont(font());
        l_sep->addWidget(Option1[static_cast<std::size_t>(k)]);
    }
    fila->addWidget(g_sep);

    Label2 = new QLabel("Previsualizar fichero", this);
    raiz->addWidget(Label2);
    Text1 = new QPlainTextEdit(this);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Column layout pads with blanks, so the preview needs a fixed-pitch font for the fields to
    // line up.
    Text1->setFont(QFont("Courier New", 8));
    raiz->addWidget(Text1, 1);
    auto* progreso = new QHBoxLayout;
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->hide();
    Label3 = new QLabel(this);
    Label3->hide();
    progreso->addWidget(ProgressBar1, 1);
    progreso->addWidget(Label3);
    raiz->addLayout(progreso);

    // Right to left: "Cancelar" at the edge, "Exportar a Fichero" beside it,
    // then "Actualizar" and "Copiar al portapapeles".
    // Each an icon button with its command's picture and caption.
    const std::pair<const char*, const char*> ordenes[] = {
        {"1030", "Exportar a Fichero"}, {"1031", "Cancelar"}, {"2141", "Actualizar"}, {"1842", "Copiar al portapapeles"}};
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (int k = 0; k < 4; ++k) {
        // The position in `ordenes` is the number Orden switches on: 0 exports, 1 cancels, 2
        // rebuilds, 3 copies. Reordering the table means changing that switch and the layout order
        // below.
        auto* b = new vlm::printer::IcoN(static_cast<std::int16_t>(k), this);
        b->setObjectName(QStringLiteral("IcoN1_%1").arg(k));
        b->Prop(21, ordenes[k].first, ordenes[k].second, false);
        b->setIconSize(QSize(20, 20));
        connect(b, &vlm::printer::IcoN::Tocado, this, [this](std::int16_t i) { Orden(i); });
        IcoN1[static_cast<std::size_t>(k)] = b;
    }
    for (int k : {3, 2, 0, 1}) botones->addWidget(IcoN1[static_cast<std::size_t>(k)]);
    raiz->addLayout(botones);
    resize(9780 / 15, 8100 / 15);

    vlm::Atrapa("Load AScii  - Error nº ", [&] {
        const double rur = S_Val(R_Lee_un_dato_en_Win(kTitulo, "Grabar ASCII", "Txt", 1000));
        // Undoes the factor of 15 applied in done(). The default of 1000 gives 66 after the
        // fraction is dropped; only the top is restored, and x stays as it is.
        move(x(), static_cast<int>(rur / 15));
        // Checking the option does not touch separador_, which keeps its initial value until the
        // user clicks one. A different starting option needs that initial value changed with it.
        Option1[1]->setChecked(true);
        Option2[0]->setChecked(true);
        // Set 1 is filled first because Llena also counts the other sets and disables the empty
        // ones. The selection is then preferred only if its option stayed enabled, that is, if at
        // least one selected index is a point of the drawing.
        Llena(1);
        if (Dibujo_Actual.Sel_Pun.n > 0 && Option2[1]->isEnabled()) {
            Option2[1]->setChecked(true);
            Llena(2);
        }
        // Strictly less: 4999 points are listed on opening, while 5000 leave the preview empty
        // until asked for.
        if (puntos_.size() < kLimite) Genera_Texto();
    }, vlm::informe_errores);

    for (int k = 0; k < 8; ++k)
        connect(Check1[static_cast<std::size_t>(k)], &QCheckBox::clicked, this, [this] {
            cambia();
            Text2->setEnabled(Check1[7]->isChecked());
        });
    // Same order as the captions in `separadores`. The last, empty entry is what makes Texto lay
    // out columns.
    const char* seps[] = {" ", ",", ";", "\t", ""};
    for (int k = 0; k < 5; ++k)
        connect(Option1[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, s = seps[k]] {
            separador_ = s;
            cambia();
        });
    for (int k = 0; k < 4; ++k)
        connect(Option2[static_cast<std::size_t>(k)], &QRadioButton::clicked, this, [this, k] {
            // The set must be refilled before cambia(), which checks the size of puntos_ and may
            // build the listing from it.
            Llena(k + 1);
            cambia();
        });
    // Enter in the start box does the same as "Actualizar". Typing alone does not rebuild the
    // listing.
    connect(Text2, &QLineEdit::returnPressed, this, [this] { Orden(2); });
    VLM_NOMBRA_CONTROLES("f_ASCII_ex", Option2, Label1, Check1, Text2, Option1, Label2, Text1, ProgressBar1, Label3,
                         IcoN1);
}

int f_ASCII_ex::conjunto() const {
    for (int k = 0; k < 4; ++k)
        if (Option2[static_cast<std::size_t>(k)]->isChecked()) return k + 1;
    return 1;
}

vlm::exporta::Campos f_ASCII_ex::campos() const {
    vlm::exporta::Campos c{};
    // campo_de pairs the eight boxes one to one with the eight fields, so each entry is written
    // once.
    for (int k = 0; k < 8; ++k) c[campo_de(k)] = Check1[static_cast<std::size_t>(k)]->isChecked();
    return c;
}

// Any change of set, field or separator drops the listing; small sets are
// built again at once.
void f_ASCII_ex::cambia() {
    texto_.clear();
    construido_ = false;
    Text1->clear();
    if (puntos_.size() < kLimite) Genera_Texto();
}

// Works out all four sets to show their sizes but keeps only set n, numbered from 1, in puntos_.
// It does not touch the listing, so the caller has to drop or rebuild that afterwards.
void f_ASCII_ex::Llena(int n) {
    vlm::Atrapa("Llena - Error nº ", [&] {
        const auto& d = Dibujo_Actual;
        const auto sel = seleccion();
        std::array<std::size_t, 4> cuentas{};
        for (int c = 1; c <= 4; ++c) {
            auto p = vlm::exporta::Puntos_del_Conjunto(c, d.Pt, d.Cp, d.Cn, sel);
            // The size is taken before the vector may be moved into puntos_, since a moved-from
            // vector no longer tells it.
            cuentas[static_cast<std::size_t>(c - 1)] = p.size();
            if (c == n) puntos_ = std::move(p);
        }
        // anchos_ is carried over from set to set, so going from all the points to a narrow
        // selection keeps the wider columns.
        vlm::exporta::Mide(puntos_, d.Pt, d.Cp, anchos_);
        for (int k = 0; k < 4; ++k) {
            Label1[static_cast<std::size_t>(k)]->setText(
                q(Miles_con_Puntos(static_cast<long long>(cuentas[static_cast<std::size_t>(k)]))));
            // The first set stays available even at zero, so there is an option left to choose. An
            // empty set is disabled together with its count.
            if (k > 0 && cuentas[static_cast<std::size_t>(k)] == 0) {
                Option2[static_cast<std::size_t>(k)]->setEnabled(false);
                Label1[static_cast<std::size_t>(k)]->setEnabled(false);
            }
        }
        Label2->setText(q("Previsualizar" + Miles_con_Puntos(static_cast<long long>(puntos_.size())) + " puntos"));
    }, vlm::informe_errores);
}

// The old listing and its flag go first, so leaving early, with no field checked or a start that
// is not a number, ends with an empty text marked as not built rather than a stale one.
void f_ASCII_ex::Genera_Texto() {
    vlm::Atrapa("Command1_Click 2 - Error nº ", [&] {
        texto_.clear();
        construido_ = false;
        Text1->clear();
        const auto c = campos();
        if (!puntos_.empty() && std::none_of(c.begin(), c.end(), [](bool b) { return b; })) {
            vlm::platform::dialogos().MsgBox("Debes señalar algún Elemento", msg::OK | msg::Critical, "Elementos");
            return;
        }
        // The start of the sequence read whole when it is asked for ("12abc"
        // is said, not begun at 12).
        if (!vlm::sis::Cajas_Con_Numero(*this, {{Text2, "Nº  secuencial empezando por el"}})) return;
        // Halves go to the even number, as the start text always has.
        const auto inicio = static_cast<std::int64_t>(std::nearbyint(S_Val(Text2->text().toStdString())));
        const auto& d = Dibujo_Actual;
        texto_ = vlm::exporta::Texto(puntos_, d.Pt, d.Cp, c, separador_, inicio, anchos_);
        construido_ = true;
        // On export the window is about to close, so filling the preview, costly for a large set,
        // is skipped.
        if (!A_Exportar) Text1->setPlainText(q(texto_));
    }, vlm::informe_errores);
}

void f_ASCII_ex::Orden(int indice) {
    switch (indice) {
        case 0:
            // A set too large for the automatic build is built now: the file
            // gets the points, never an empty listing.
            A_Exportar = true;
            if (!construido_) Genera_Texto();
            // Closes the window without writing; Ascii carries on from A_Exportar after exec()
            // returns.
            accept();
            break;
        case 1: reject(); break;
        case 2: Genera_Texto(); break;
        case 3: {
            // Copying, unlike exporting, does not build a pending listing: a set of 5000 points
            // not yet refreshed gets the "No hay nada que copiar" message.
            Copia_al_Portapapeles(texto_);
            const std::string m = texto_.empty() ? std::string("No hay nada que copiar")
                                                 : "Copiados" + Miles_con_Puntos(static_cast<long long>(puntos_.size())) +
                                                       " puntos al portapapeles";
            vlm::platform::dialogos().MsgBox(m, msg::OK, kAplicacion);
            break;
        }
        default: break;
    }
}

void f_ASCII_ex::keyPressEvent(QKeyEvent* e) {
    // Enter in the start box builds; the window's own keys count only when
    // no control holds the focus.
    if (QWidget* f = focusWidget(); f && f != this) {
        // Accepting the event here keeps QDialog from acting on a key the focused control left
        // unhandled. Otherwise Enter could press a default button and Escape would close the
        // window.
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) Orden(0);
    else if (e->key() == Qt::Key_Escape) Orden(1);
    else QDialog::keyPressEvent(e);
}

// accept(), reject() and the title bar's close button all end here, so the position is kept
// whichever way the window goes. A top of 200 is stored as 3000 and read back as 200.
void f_ASCII_ex::done(int r) {
    // The place is read back before the window is shown, when it has no
    // frame yet and move() puts its client area there: the client area's
    // top is what is kept, or each round would open a title bar higher.
    R_Grabar_un_dato_en_Win(kTitulo, "Grabar ASCII", "Txt", static_cast<long long>(geometry().y()) * 15);
    QDialog::done(r);
}

void f_ASCII_ex::Grabar_Ascii(std::string& fichero) {
    // The folder of the last export, or the program's own folder when none has been stored.
    const std::string carpeta = R_Lee_un_dato_en_Win(kAplicacion, "ASCII", "Directorio y Nombre", vlm::Carpeta_Programa());
    R_Grabar_un_dato_en_Win(kAplicacion, "Velmora_Carpeta", "Directorio y Nombre", std::string_view(carpeta));
    c_Dialog dlg;
    dlg.Aplicac = kAplicacion;
    dlg.titulo = "Guardar Puntos ASCII:";
    dlg.FiltroNombre = " Txt|*.txt| Pun [*.pun]|*.pun|Todos los Archivos [*.*]|*.*";
    dlg.FiltroIndex = 0;
    dlg.Nonbredefecto = "";
    // The name goes both to the caller and to A_Fchicero, which A_Graba uses. If the dialog gives
    // no name, both are empty and nothing is written.
    fichero = vlm::exporta::Nombre_Fichero(dlg.Fich_NonbreRuta_a_Grabar());
    A_Fchicero = fichero;
    if (fichero.empty()) return;
    // Reached only with a name, so a cancelled dialog leaves the remembered folder unchanged.
    R_Grabar_un_dato_en_Win(kAplicacion, "ASCII", "Directorio y Nombre",
                            std::string_view(S_Extrae_Ruta_de_Nombre(fichero)));
}

// Needs Grabar_Ascii to have set the name and the listing to be in texto_. A failed write raises
// ErrorFichero, which is caught here and does not reach Ascii.
void f_ASCII_ex::A_Graba() {
    if (A_Fchicero.empty()) return;
    vlm::Atrapa("A_Graba - Error nº ", [&] { vlm::exporta::Graba(A_Fchicero, texto_); }, vlm::informe_errores);
}

void Ascii() {
    vlm::Atrapa("Ascii - Error nº ", [] {
        if (!Hay_Puntos("Exportar puntos ASCII")) return;
        f_ASCII_ex w;
        w.exec();
        // Tests the flag rather than the result of exec(). The window object outlives its closing,
        // so its listing is still there to be written.
        if (!w.A_Exportar) return;
        std::string fichero;
        w.Grabar_Ascii(fichero);
        if (fichero.empty()) return;
        w.A_Graba();
    }, vlm::informe_errores);
}
