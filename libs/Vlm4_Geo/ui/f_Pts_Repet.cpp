/*
 * Runs the repeated-points window: the caller's data goes into d_, Calcular searches there, and
 * Eliminar lets the result reach the caller's arrays. A_Quita_Pts_Repetidos blocks in exec() while
 * the button slots work on d_, resultado_ and A_Salir, and decides after the window closes whether
 * to write back. Calcular has to succeed before Eliminar appears. During the search, Barra turns
 * progress calls into updates of the window's bar.
 */
#include "libs/Vlm4_Geo/ui/f_Pts_Repet.h"
#include "common/numero_escrito.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// The window's progress bar as the search's progress object.
class Barra : public vlm::geo::IProgreso {
public:
    // The clock starts here, so the first repaint comes no sooner than 100 ms into the search.
    explicit Barra(QProgressBar* b) : b_(b) { t_.start(); }
    void Visible(bool v) override { b_->setVisible(v); }
    void Min(std::int32_t v) override { b_->setMinimum(v); }
    void max(std::int32_t v) override { b_->setMaximum(v); }
    void Value(std::int32_t v) override {
        // QProgressBar ignores a value beyond its maximum, so a larger one is cut down to show a
        // full bar.
        b_->setValue(std::min(v, b_->maximum()));
        // Let the window repaint now and then, not at every step.
        if (t_.elapsed() > 100) {
            // User input is held back here; otherwise a click on Cancelar could close the window
            // while the search is still running on d_.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            t_.restart();
        }
    }

private:
    // Not owned: the bar is a child of the dialog, and a Barra lives only for one search.
    QProgressBar* b_;
    QElapsedTimer t_;
};
}  // namespace

f_Pts_Repet::f_Pts_Repet(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Quitar puntos repetidos:"));
    Label2 = new QLabel(QStringLiteral("Nº de puntos:"), this);
    labPuntos = new QLabel(this);
    Label1 = new QLabel(QStringLiteral("Precisión:"), this);
    TxtPresc = new QLineEdit(QStringLiteral("0.001"), this);
    FraOption = new QGroupBox(QStringLiteral("Buscar:"), this);
    // The shared parent FraOption makes the two buttons exclude each other. The order counts:
    // index 1 is the 3D choice that cmdCalcular_Click reads.
    Opt3D = {new QRadioButton(QStringLiteral("2D"), FraOption),
             new QRadioButton(QStringLiteral("3D"), FraOption)};
    Opt3D[0]->setChecked(true);  // the plan search, as most surveys need
    auto* fl = new QHBoxLayout(FraOption);
    fl->addWidget(Opt3D[0]);
    fl->addWidget(Opt3D[1]);
    chkCood00 = new QCheckBox(QStringLiteral("Quitar ptos (0,0)"), this);
    // What this option should remove is not settled: it is shown but not offered.
    chkCood00->setEnabled(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    lblEstudio = new QLabel(QStringLiteral("estudiando el nº:"), this);
    lblEstudio->setVisible(false);
    cmdCalcular = new QPushButton(QStringLiteral("Calcular"), this);
    cmdEliminar = new QPushButton(QStringLiteral("Eliminar"), this);
    // Eliminar stays hidden until a search has given a result, as does the label that reports it.
    cmdEliminar->setVisible(false);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);

    auto* g = new QGridLayout;
    g->addWidget(Label2, 0, 0);
    g->addWidget(labPuntos, 0, 1);
    g->addWidget(Label1, 1, 0);
    g->addWidget(TxtPresc, 1, 1);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdCalcular);
    b->addWidget(cmdEliminar);
    b->addWidget(cmdCancelar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(FraOption);
    l->addWidget(chkCood00);
    l->addWidget(ProgressBar1);
    l->addWidget(lblEstudio);
    l->addLayout(b);

    connect(cmdCalcular, &QPushButton::clicked, this, &f_Pts_Repet::cmdCalcular_Click);
    connect(cmdEliminar, &QPushButton::clicked, this, &f_Pts_Repet::cmdEliminar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &f_Pts_Repet::cmdCancelar_Click);
    VLM_NOMBRA_CONTROLES("f_Pts_Repet", Label2, labPuntos, Label1, TxtPresc, FraOption, chkCood00, ProgressBar1,
                         cmdCalcular, cmdEliminar, cmdCancelar);
}

void f_Pts_Repet::A_Quita_Pts_Repetidos(std::int32_t& nPtos1, VArray<double>& X1,
                                        VArray<double>& Y1, VArray<double>& Z1,
                                        VArray<std::string>& codigo1,
                                        VArray<std::string>& Nombre1,
                                        VArray<std::int16_t>& CapaP1,
                                        VArray<std::int32_t>& Indice1, bool& Aviso1,
                                        double& Precision1) {
    // Starts from an empty record, so no groups or index maps of an earlier call remain. The
    // search then works on d_ and not on the caller's arrays.
    d_ = {};
    d_.nPtos = nPtos1;
    d_.X = X1;
    d_.Y = Y1;
    d_.Z = Z1;
    d_.codigo = codigo1;
    d_.Nombre = Nombre1;
    d_.CapaP = CapaP1;
    d_.Indice = Indice1;
    d_.Aviso = Aviso1;
    d_.Precision = Precision1;
    // Both flags are cleared before exec(), because the slots set them and the test after it reads
    // them.
    resultado_ = false;
    A_Salir = false;
    labPuntos->setText(QString::number(nPtos1));
    // Only Eliminar applies the result; Cancelar or the window's close box
    // leave the caller's points as they were.
    const int r = exec();
    // Three conditions must hold: the dialog ended as accepted, Cancelar was not pressed, and a
    // search gave a result. The last one matters because Pts_Repet_Aplicar with 0 groups would cut
    // the arrays down to nothing.
    if (r == QDialog::Accepted && !A_Salir && resultado_) {
        Pts_Repet_Aplicar(d_, nPtos1, X1, Y1, Z1, codigo1, Nombre1, CapaP1, Indice1);
    }
}

void f_Pts_Repet::cmdCalcular_Click() {
    // Accepts "0,001" as well as "0.001": a decimal comma must not turn the
    // precision into 0. A text that is no number is named and nothing runs.
    const std::string texto = TxtPresc->text().toStdString();
    const auto leida = vlm::geo::Pts_Repet_Precision(texto);
    // Returns before anything is disabled, so the user can correct the text and press Calcular
    // again.
    if (!leida) {
        vlm::platform::dialogos().MsgBox(vlm::Aviso_No_Numero(texto, "Precisión"),
                                         vlm::platform::msg::Exclamation, windowTitle().toStdString());
        TxtPresc->setFocus();
        return;
    }
    const double p = *leida;
    // From here the 2D or 3D choice is fixed, so the reported count and what Eliminar applies
    // belong to the same search.
    FraOption->setEnabled(false);
    cmdCalcular->setEnabled(false);
    Barra barra(ProgressBar1);
    // The search fills the groups and maps inside d_. The bar object sits on the stack, which is
    // enough because it is used only during this call.
    resultado_ = vlm::geo::Pts_Repet_Buscar(d_, Opt3D[1]->isChecked(), p, &barra);
    if (!resultado_) return;
    // The count is read from d_, so this has to follow the search.
    lblEstudio->setText(QString::fromStdString(vlm::geo::Pts_Repet_Texto_Resultado(d_)));
    lblEstudio->setVisible(true);
    ProgressBar1->setVisible(false);
    cmdCalcular->setVisible(false);
    cmdEliminar->setVisible(true);
}

// Only ends exec() with Accepted; the arrays are written afterwards, in A_Quita_Pts_Repetidos.
void f_Pts_Repet::cmdEliminar_Click() { done(QDialog::Accepted); }

void f_Pts_Repet::cmdCancelar_Click() {
    // Set before done() so that it is in place when exec() returns. The close box does not pass
    // through here: it leaves A_Salir false and is told apart by the Rejected result.
    A_Salir = true;
    done(QDialog::Rejected);
}
