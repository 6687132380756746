#include "app/shell/edicion/cad_polilinea.h"

#include <exception>
#include <filesystem>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/core/entities/precondiciones.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/cad.h"
#include "app/project/proyecto.h"
#include "app/shell/cercania/pol_cercana.h"
#include "app/shell/ventana/version_cad.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/f_archivo.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::edicion {
namespace {

std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

// A group code and its value, each on its own line as DXF wants.
void par(std::string& s, int codigo, const std::string& valor) {
    s += std::to_string(codigo);
    s += "\r\n";
    s += valor;
    s += "\r\n";
}
std::string num(double v) { return S_FM0(v, 6); }

// Layer names the DXF reader refuses (blanks, and the characters it reserves) become "_".
std::string nombre_capa(std::string n) {
    if (n.empty()) return "0";
    for (char& c : n)
        if (c == ' ' || std::string_view("<>/\\\":;?*|=,`").find(c) != std::string_view::npos) c = '_';
    return n;
}

}  // namespace

std::string Dxf_Polilinea(std::int32_t n) {
    const auto& d = Dibujo_Actual;
    if (n < 1 || n > d.Cn.NoPoli || n > d.Cn.Cn.UBound()) return {};
    const udt_Conexion& c = d.Cn.Cn[z(n)];
    const std::int32_t nv = std::min(c.nVer, c.Ver.UBound());
    std::string capa = "0";
    if (c.Capa >= 0 && c.Capa <= d.Cp.Capas.UBound()) capa = nombre_capa(d.Cp.Capas[z(c.Capa)].Nombre);
    std::string s;
    par(s, 0, "SECTION");
    par(s, 2, "ENTITIES");
    par(s, 0, "POLYLINE");
    par(s, 8, capa);
    par(s, 66, "1");
    par(s, 70, "8");  // 3D polyline
    std::int32_t escritos = 0;
    for (std::int32_t k = 1; k <= nv; ++k) {
        const std::int32_t p = c.Ver[z(k)];
        if (p < 1 || p > d.Pt.nPtos || p > d.Pt.X.UBound() || p > d.Pt.Y.UBound() || p > d.Pt.z.UBound()) continue;
        par(s, 0, "VERTEX");
        par(s, 8, capa);
        par(s, 10, num(d.Pt.X[z(p)]));
        par(s, 20, num(d.Pt.Y[z(p)]));
        par(s, 30, num(d.Pt.z[z(p)]));
        par(s, 70, "32");  // 3D polyline vertex
        ++escritos;
    }
    if (escritos == 0) return {};
    par(s, 0, "SEQEND");
    par(s, 8, capa);
    par(s, 0, "ENDSEC");
    par(s, 0, "EOF");
    return s;
}

void Cad_Exportar_Pol(std::int32_t n) {
    const std::string version = vlm::cercania::Version_Cad.cmbCAD;
    try {
        if (Hay_Polilineas("Generar en " + version + ":") == 0) return;
        auto& dlg = vlm::platform::dialogos();
        // No link with a CAD program exists on this system: say so, and
        // offer the file instead of drawing into the CAD.
        const int r = dlg.MsgBox(Cad_Sin_Enlace_Con(version) +
                                     "\n¿Guardar la polilínea en un fichero DXF, que el programa CAD puede abrir?",
                                 vlm::platform::msg::YesNo + vlm::platform::msg::Exclamation, "Cad Exportar Pol:");
        if (r != vlm::platform::resp::Yes) return;
        const std::string dxf = Dxf_Polilinea(n);
        if (dxf.empty()) return;
        Peticion_Fichero p;
        p.titulo = "Guardar polilínea " + std::to_string(n) + " para " + version;
        p.filtro = "Dibujo DXF (*.dxf)|*.dxf";
        p.nombre = "Polilínea " + std::to_string(n) + ".dxf";
        const std::string obra = Ruta_del_Titulo();
        if (!obra.empty()) p.carpeta = std::filesystem::path(obra).parent_path().string();
        p.grabar = true;
        std::string ruta = Fichero_Elige(p);
        if (ruta.empty()) return;
        if (std::filesystem::path(ruta).extension().empty()) ruta += ".dxf";
        try {
            Guarda_Atomico(ruta, {dxf});
        } catch (const ErrorFichero& e) {
            dlg.MsgBox(e.what(), vlm::platform::msg::Critical, "Cad Exportar Pol:");
        }
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, "Cad_Exportar_Pol " + version + " - Error nº ",
                                    std::current_exception());
    }
}

void Instala_Cad_Polilinea() {
    using namespace vlm::ordenes;
    Registra_Rama("7202", [] { Cad_pol_pegar_Inicia(); }, Modifica::No);
    // The picked polyline goes; the command stays for the next one.
    Registra_Paso(Ruta::Un_Clic, "Cad_pol_pegar", [](Clic& c) {
        double X = c.X0, Y = c.Y0;
        std::int32_t N = 0, K = 0;
        vlm::cercania::Polilinea_cercana(X, Y, N, K);
        if (N > 0) Cad_Exportar_Pol(N);
    });
}

}  // namespace vlm::edicion
