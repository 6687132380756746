// The main window's side of the quick profile window: it holds the window
// from its load step, answers its events and lends it to the profile
// commands through the quick profile service.
#include <QPointer>

#include "app/commands/dxf/exporta_dxf.h"
#include "app/exchange/cad/exportar_cad.h"
#include "app/core/model/arrastre.h"
#include "app/core/servicios/perfil_rapido.h"
#include "app/core/servicios/ventana.h"
#include "app/core/servicios/vista.h"
#include "app/profiles/servicio_perfil.h"
#include "app/project/dibujos_perfil_rapido.h"
#include "app/project/gestion_dibujos.h"
#include "app/shell/ventana/f_perfil.h"
#include "app/shell/ventana/f_vlm.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"

namespace {

// Passes the addresses of the arrays held in the quick profile state, while the two counts are
// read at the moment of the call. Call it afresh for each use, after anything that changes that
// state.
vlm::Muestras_Perfil muestras() {
    const auto& e = vlm::perfiles::Perfil_Rapido_Estado();
    return {e.Perfil_nPtos, &e.Perfil_Dis, &e.Perfil_Cota, e.Ancho_Ptos, &e.Ancho_Dis, &e.Ancho_Ach, &e.Ancho_Cota};
}

}  // namespace

// Creates the window on the first call and returns the same one afterwards, so its signals are
// connected just once. As a child of the main window it is destroyed along with it.
f_Perfil* F_vlm::BPf_Carga() {
    if (BPf) return BPf;
    BPf = new f_Perfil(this);
    BPf->installEventFilter(this);  // its marker in plan goes when it does
    connect(BPf, &f_Perfil::Tool, this, [this](const QString& t) { BPf_Tool(t.toStdString()); });
    connect(BPf, &f_Perfil::cierra, this, [this] { BPf_Cierra(); });
    connect(BPf, &f_Perfil::PintaPerf, this,
            [this](double x, double y, const QString& t) { BPf_PintaPerf(x, y, t.toStdString()); });
    connect(BPf, &f_Perfil::PintaLong, this, [this](double d, double z, const QString& t, std::int32_t pol) {
        BPf_PintaLong(d, z, t.toStdString(), pol);
    });
    return BPf;
}

// Tests the pointer directly instead of going through BPf_Carga, so a request to hide never
// creates the window.
void F_vlm::BPf_Oculta() {
    if (BPf) BPf->hide();
}

// Runs the action named by the tool. Branches that return early leave the profile window as it is;
// the others fall through to descargaBarra at the end. An exception in an action also skips that
// last call.
void F_vlm::BPf_Tool(const std::string& Tocado) {
    vlm::Atrapa(
        "BPf_Tool  - Error nº ",
        [&] {
            f_Perfil* v = BPf_Carga();
            const bool cad = Tocado == "Cad14" || Tocado == "Cad15" || Tocado == "Cad16" || Tocado == "Cad17" ||
                             Tocado == "Cad18";
            if (Tocado == "DXF") {
                vlm::dxf_exporta::DXF_exporta_Perfil();
            } else if (cad) {
                vlm::cad_enlace::Exportar_Perfil();
            } else if (Tocado == "NPKZ") {
                const auto& e = vlm::perfiles::Perfil_Rapido_Estado();
                // The listing the command left; the record's own when it left none.
                std::string texto = e.Perfil_Texto.empty() ? vlm::perfiles::Perfil_Rapido_Datos().Datos : e.Perfil_Texto;
                std::string titulo = "Perfil:";
                Muestra_Mensaje(texto, titulo);
            } else if (Tocado == "Long" || Tocado == "Trans") {
                const bool lon = Tocado == "Long";
                // Width samples decide the route: "Long" with Ancho_Ptos at 3 runs
                // Añade_LONGITUDINAL_Velmora and then Crea_Perfil with "Lon", while at 0 it goes
                // straight to Crea_Perfil_W with "Lon".
                if (vlm::perfiles::Perfil_Rapido_Estado().Ancho_Ptos > 0) {
                    if (lon) Añade_LONGITUDINAL_Velmora();
                    else Añade_PERFIL_Velmora();
                    // muestras() is evaluated after the Añade call above, so it picks up the state
                    // as that call left it.
                    Crea_Perfil(lon ? "Lon" : "Tra", muestras());
                } else {
                    Crea_Perfil_W(lon ? "Lon" : "Tra", muestras());
                }
                // Returns from the lambda only, which is enough to pass over descargaBarra.
                return;
            } else if (Tocado == "Planta") {
                Crea_Perfil_W("Pla", muestras());
                return;
            } else if (Tocado == "Redibuja") {
                v->Dibuja();
                return;
            }
            // Reached after the DXF, Cad and NPKZ actions, and also for a name that matches no
            // branch.
            v->descargaBarra();
        },
        &vlm::informe_errores);
}

// The service's callbacks can outlive this window, so they hold a QPointer that turns null on its
// destruction, and each call then does nothing. The profile callbacks load the window on demand
// through BPf_Carga.
void F_vlm::Instala_Perfil_Rapido() {
    QPointer<F_vlm> yo(this);
    auto ventana = [yo]() -> f_Perfil* { return yo ? yo->BPf_Carga() : nullptr; };
    auto& s = vlm::servicio_perfil_rapido();
    s.CargaBarra = [yo, ventana] {
        if (auto* v = ventana()) v->CargaBarra(yo);
    };
    s.descargaBarra = [ventana] {
        if (auto* v = ventana()) v->descargaBarra();
    };
    // Callers must accept null here, the answer once the main window is gone.
    s.Panel = [ventana]() -> vlm::platform::Superficie* {
        auto* v = ventana();
        return v ? v->Panel() : nullptr;
    };
    s.Mete = [ventana](std::int32_t n, const VArray<double>& d, const VArray<double>& z, double x1, double y1,
                       double x2, double y2, std::int32_t pol) {
        if (auto* v = ventana()) v->Mete(n, d, z, x1, y1, x2, y2, pol);
    };
    s.Mete0 = [ventana](std::int32_t n, const VArray<double>& d, const VArray<double>& z, double x1, double y1,
                        double x2, double y2, std::int32_t pol, T_Perfiles& P) {
        if (auto* v = ventana()) v->Mete0(n, d, z, x1, y1, x2, y2, pol, P);
    };
    s.Añade = [ventana](std::int32_t n, const VArray<std::int32_t>& np, const VArray<double>& d,
                        const VArray<double>& c, const VArray<double>& a) {
        if (auto* v = ventana()) v->Añade(n, np, d, c, a);
    };
    s.Puntos_Pon = [ventana](std::int32_t n) {
        if (auto* v = ventana()) v->Puntos = n;
    };
    // Opening or merging a work file, a tree node and an interactive command
    // hide the window; it stays loaded with its profile and raises nothing.
    vlm::servicio_ventana().Barra_Perfil_Oculta = [yo] {
        // Uses BPf_Oculta, not the loading helper, so opening a file before any profile was asked
        // for creates nothing.
        if (yo) yo->BPf_Oculta();
    };
    vlm::servicio_vista().Oculta_Perfil = [yo] {
        if (yo) yo->BPf_Oculta();
    };
}
