#include "app/shell/topografia/ordenes_topografia.h"

#include <QPixmap>

#include "app/commands/menus/abridores.h"
#include "app/commands/menus/tabla_ordenes.h"
#include "app/commands/motor/despachador.h"
#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/vista.h"
#include "common/errores.h"
#include "app/core/model/limpieza.h"
#include "app/render/progreso_vista.h"
#include "app/services/cajetin.h"
#include "app/services/proceso.h"
#include "libs/Vlm4_Ico1/imagen_icono.h"
#include "libs/Vlm4_Rad/c_rad1.h"
#include "libs/Vlm4_Textos/c_textos1.h"
#include "libs/Vlm4_cmd/c_cmd1.h"

namespace vlm::topografia {

namespace {

void redibuja(bool extensiones) {
    auto& v = vlm::servicio_vista();
    if (extensiones && v.Zoom_Extensiones) v.Zoom_Extensiones();
    else if (v.Dibuja_Entidades) v.Dibuja_Entidades();
}

// Command 2155: the adjusted traverse becomes a closed polyline of new
// points on a new white layer "Poligonal".
void Minimos_cuadrados() {
    std::int32_t sR = 0;
    VArray<std::string> vS;
    VArray<double> xC, yC;
    double Hrot = 10;
    c_cmd1().A_Minimos_Cuadrados1(sR, vS, xC, yC, Hrot);
    if (sR < 3) return;
    auto& d = Dibujo_Actual;
    Capas_crea("Poligonal", true, 16777215, 0, true, 0, false, false);
    crea_Pol(sR);
    const std::int32_t pol = d.Cn.NoPoli;
    for (std::int32_t i = 0; i < sR; ++i) {
        std::int32_t vertice = 0;
        if (i == sR - 1 && vS[i] == vS[0]) {
            vertice = d.Cn.Cn[pol].Ver[1];
        } else {
            Punto_crea(vS[i], xC[i], yC[i], 0, "", d.Capa_Actual);
            vertice = d.Pt.nPtos;
        }
        d.Cn.Cn[pol].Ver[i + 1] = vertice;
    }
    if (d.Cn.NoPoli > 0) d.Pols.DibujaPol = 1;
    if (d.Pt.nPtos > 0) d.Pun.DibujaPtos = 1;
    redibuja(true);
}

// Command 2154: the radiation field book on the drawing's points; the
// points it computes are appended to them.
void Radiacion() {
    auto& pt = Dibujo_Actual.Pt;
    const std::int32_t antes = pt.nPtos;
    std::int16_t capa = Dibujo_Actual.Capa_Actual;
    if (capa < 1 && Dibujo_Actual.Cp.nocap >= 1) capa = 1;
    {
        // The observations' library takes the texts as std::string arrays:
        // lent in that form and taken back, also when it fails.
        VArray<std::string> nmb = pt.Nmb, cod = pt.Codigo, inf = pt.Inform;
        const auto devuelve = [&] { pt.Nmb = nmb, pt.Codigo = cod, pt.Inform = inf; };
        try {
            C_Rad1().radiacion(pt.nPtos, nmb, pt.X, pt.Y, pt.z, cod, inf, pt.CapaP, capa);
        } catch (...) {
            devuelve();
            throw;
        }
        devuelve();
    }
    if (pt.nPtos == antes) return;
    if (antes == 0 && pt.nPtos > 0) Dibujo_Actual.Pun.DibujaPtos = 1;
    redibuja(false);
}

// Commands 2156 (UTM to geographic) and 2157 (geographic to UTM): the
// converter's table on the drawing's points. Rows deleted or inserted there
// renumber the points: each returned point's row at opening (Nivel) carries
// the polylines, the terrain model and the information texts over, and
// what used a deleted point is repaired as the drawing's clean-up does.
void Editor_Coordenadas(bool utm) {
    auto& d = Dibujo_Actual;
    auto& pt = d.Pt;
    // The table's rows and every count handed over are 32-bit: any number
    // of points the drawing holds fits.
    const std::int32_t antes = pt.nPtos;
    std::int32_t noCapas = d.Cp.nocap;
    VArray<std::string> capas;
    capas.ReDim(noCapas);
    for (std::int32_t i = 1; i <= noCapas && i <= d.Cp.Capas.UBound(); ++i) capas[i] = d.Cp.Capas[i].Nombre;
    // -1 until the converter writes its table back.
    VArray<std::int32_t> nivel;
    nivel.ReDim(antes);
    for (std::int32_t i = 0; i <= antes; ++i) nivel[i] = -1;
    VArray<std::string> inform_antes = pt.Inform;
    // The bar and the status line say the editor is open, until it closes.
    Inicia_Barra_Progreso(true);
    vlm::render::Etiqueta_Estado(0, "Editando " + std::to_string(antes) + " puntos...");
    struct Fin {
        ~Fin() {
            Inicia_Barra_Progreso(false);
            try {
                vlm::render::Etiqueta_Estado(0, "");
            } catch (...) {
            }
        }
    } fin;
    {
        // The editors take the names and codes as std::string arrays: lent
        // in that form and taken back, also when they fail.
        VArray<std::string> nmb = pt.Nmb, cod = pt.Codigo;
        const auto devuelve = [&] { pt.Nmb = nmb, pt.Codigo = cod; };
        try {
            if (utm) c_Utm1().A_Editor_UTM(pt.nPtos, pt.X, pt.Y, pt.z, nmb, cod, nivel, pt.CapaP, noCapas, capas);
            else c_Utm1().A_Editor_Puntos(pt.nPtos, pt.X, pt.Y, pt.z, nmb, cod, nivel, pt.CapaP, noCapas, capas);
        } catch (...) {
            devuelve();
            throw;
        }
        devuelve();
    }
    const bool aceptado = pt.nPtos != antes || (antes >= 1 && nivel.UBound() >= 1 && nivel[1] >= 0);
    if (!aceptado) return;
    // New layers, on and yellow.
    for (std::int32_t k = d.Cp.nocap + 1; k <= noCapas; ++k) Capas_crea(capas[k], true, 65535, 0, false, 0, false, false);
    // Old point number -> new one (0: deleted).
    std::vector<std::int32_t> nuevo(static_cast<std::size_t>(antes) + 1, 0);
    pt.Inform.ReDim(pt.nPtos);
    for (std::int32_t k = 1; k <= pt.nPtos && k <= nivel.UBound(); ++k) {
        const std::int32_t o = nivel[k];
        if (o >= 1 && o <= antes) {
            nuevo[static_cast<std::size_t>(o)] = k;
            if (o <= inform_antes.UBound()) pt.Inform[k] = inform_antes[o];
        }
    }
    bool igual = pt.nPtos == antes;
    for (std::int32_t o = 1; o <= antes && igual; ++o) igual = nuevo[static_cast<std::size_t>(o)] == o;
    if (!igual) {
        auto mapa = [&](std::int32_t v) {
            return v >= 1 && v <= antes ? nuevo[static_cast<std::size_t>(v)] : std::int32_t{0};
        };
        for (std::int32_t i = 1; i <= d.Cn.NoPoli && i <= d.Cn.Cn.UBound(); ++i) {
            auto& p = d.Cn.Cn[i];
            for (std::int32_t j = 1; j <= p.nVer && j <= p.Ver.UBound(); ++j) p.Ver[j] = mapa(p.Ver[j]);
        }
        auto& t = d.Tr;
        for (std::int32_t i = 0; i <= t.NoTri && i <= t.V1.UBound() && i <= t.V2.UBound() && i <= t.V3.UBound(); ++i) {
            t.V1[i] = mapa(t.V1[i]);
            t.V2[i] = mapa(t.V2[i]);
            t.V3[i] = mapa(t.V3[i]);
        }
        Limpia_Polis();
        Limpia_MDT();
        Limpia_Sel();
    }
    if (antes == 0 && pt.nPtos > 0) d.Pun.DibujaPtos = 1;
    redibuja(false);
}

// Command 2341: the text editor on every text; empty ones are dropped first.
void Textos_editar() {
    auto& t = Dibujo_Actual.TeX;
    if (t.NoTex > t.TeX.UBound()) t.NoTex = t.TeX.UBound();
    std::int32_t k = 0;
    for (std::int32_t i = 1; i <= t.NoTex; ++i)
        if (!(t.TeX[i].Text.empty() || t.TeX[i].Text == " ")) {
            ++k;
            if (k != i) t.TeX[k] = std::move(t.TeX[i]);
        }
    t.NoTex = k;
    t.TeX.ReDimPreserve(k);
    c_Textos1().PasaDatos(t.NoTex, t.TeX, Dibujo_Actual.Cp.Capas);
    redibuja(false);
}

// Command 1861: the command table with its keys, every registered command
// in it; nothing comes back.
void Comandos_T() {
    Etiquetas_Completa();
    const auto n = static_cast<std::int16_t>(std::min<std::int32_t>(NEtiquetas, 32767));
    VArray<std::string> inf, tex, key;
    VArray<QPixmap> img;
    inf.ReDim(n);
    tex.ReDim(n);
    key.ReDim(n);
    img.ReDim(n);
    const std::string gif = vlm::ico::Carpeta_Gif();
    for (std::int32_t i = 1; i <= n && i < static_cast<std::int32_t>(Etiquetas.size()); ++i) {
        const T_Etiqueta& e = Etiquetas[static_cast<std::size_t>(i)];
        inf[i] = std::to_string(e.Numero);
        tex[i] = e.Texto;
        key[i] = e.Tecla;
        // The command's icon as its button shows it, by the icon files' rule
        // (the table's picture path is empty for the menu's entries).
        const std::string f = vlm::ico::Fichero_Imagen(gif, inf[i], false);
        if (!f.empty()) img[i] = QPixmap(QString::fromStdString(f));
    }
    std::int16_t np = n;
    c_cmd1().Comandos_1(np, inf, tex, key, img);
}

}  // namespace

void Instala_Ordenes_Topografia() {
    using vlm::ordenes::Modifica;
    using vlm::ordenes::Registra_Rama;
    auto& h = vlm::ordenes::ventanas_herramientas();
    h.A_Configuracion = [] { c_cmd1().A_Configuracion(); };
    h.A_Propiedades_rapidas = [] { c_cmd1().A_Propiedades_rapidas(); };
    // The title-block attributes of an inserted sheet format: the pairs
    // editor; an accepted table that changed something is stored.
    vlm::set_editor_atributos([](int n, vlm::Valores_Cajetin& etiquetas, vlm::Valores_Cajetin& valores) {
        std::int32_t cuenta = n;
        VArray<std::string> tex, ter;
        tex.ReDim(n);
        ter.ReDim(n);
        for (int i = 1; i <= n && i < static_cast<int>(etiquetas.size()); ++i) {
            tex[i] = etiquetas[static_cast<std::size_t>(i)];
            ter[i] = valores[static_cast<std::size_t>(i)];
        }
        const VArray<std::string> antes = ter;
        c_Textos1().Editor_DIM(cuenta, tex, ter);
        if (cuenta == n && ter == antes) return false;
        for (int i = 1; i < static_cast<int>(valores.size()); ++i)
            valores[static_cast<std::size_t>(i)] = i <= cuenta && i <= ter.UBound() ? ter[i] : std::string();
        return true;
    });
    Registra_Rama("2154", Radiacion, Modifica::Si);
    Registra_Rama("2155", Minimos_cuadrados, Modifica::Si);
    Registra_Rama("1861", Comandos_T, Modifica::No);
    Registra_Rama("2156", [] { Editor_Coordenadas(true); }, Modifica::Si);
    Registra_Rama("2157", [] { Editor_Coordenadas(false); }, Modifica::Si);
    Registra_Rama("2341", Textos_editar, Modifica::Si);
    Registra_Rama("2541", Textos_editar, Modifica::Si);
}

}  // namespace vlm::topografia
