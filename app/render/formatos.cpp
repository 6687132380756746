#include "app/render/formatos.h"

#include <algorithm>
#include <cmath>

#include "app/core/model/estado.h"
#include "app/render/servicios_render.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace msg = vlm::platform::msg;

namespace {
constexpr const char* kVelmora = "Velmora";
constexpr const char* kBloques = "Bloques";

// Whole numbers without decimals, others with N.
std::string numero(double v, int N) {
    if (v == std::floor(v) && std::abs(v) < 1e15) return vlm::texto_de(static_cast<long long>(v));
    return S_FM0(v, N);
}
bool verdad(const std::string& s) { return s == "True" || s == "-1" || s == "1" || s == "Verdadero"; }
}  // namespace

const std::vector<std::string>& Escalas_Formato() {
    static const std::vector<std::string> e = [] {
        const int d[] = {1,    5,    10,   15,   20,   25,    30,    40,    50,    100,   150,
                         200,  250,  300,  400,  500,  1000,  1500,  2000,  2500,  3000,  4000,
                         5000, 10000, 15000, 20000, 25000, 30000, 40000, 50000, 100000};
        std::vector<std::string> v;
        for (int x : d) v.push_back("1/" + std::to_string(x));
        v.emplace_back();
        return v;
    }();
    return e;
}

void Dim_Escala(const std::string& formato, std::string& escala) {
    static const std::pair<const char*, double> papel[] = {
        {"A4", 267}, {"A3", 390}, {"A2", 564}, {"A1", 811}, {"A0", 1159}};
    double ancho = 0;
    for (auto& [n, w] : papel)
        if (formato.rfind(n, 0) == 0) ancho = w;
    if (ancho == 0) return;
    // The recommendation only reads the drawing's extents: the count also
    // sets the view's origin, so the view record is put back as it was.
    auto& Zm = Dibujo_Actual.Zm;
    const u_Zoom1 vista = Zm;
    if (auto& f = vlm::render::servicios_render().MaximosyMinimos) f();
    const double ext = std::max(std::abs(Zm.MaxX - Zm.MinX), std::abs(Zm.MaxY - Zm.MinY));
    Zm = vista;
    const double razon = ext * 1000 / ancho;  // denominator that fits the paper's usable width
    static const int clases[] = {1,    5,    10,    15,    25,    30,    40,    50,    100,   150,
                                 200,  250,  300,   400,   500,   1000,  1500,  2000,  2500,  3000,
                                 4000, 5000, 10000, 15000, 20000, 25000, 30000, 40000, 50000, 100000};
    for (int c : clases)
        if (razon <= c) {
            escala = std::to_string(c);
            return;
        }
}

std::string Formato_Sufijo(const std::string& escala_texto, double rotacion) {
    const double c = escala_texto.empty() ? 0 : S_Val(escala_texto) / 1000;
    std::string s;
    if (c != 1) s += "/" + numero(c, 3);
    if (rotacion != 0) {
        if (c == 1) s += "/";
        s += "/" + numero(rotacion, 2);
    }
    return s;
}

void Propiedades_Bloque_Predefinido(std::string& formato, std::string& escala_texto, double& rotacion,
                                    std::string& sufijo, std::string& prefijo, std::int32_t n,
                                    const std::vector<std::string>& nombres, bool& norte, bool& cuadricula) {
    try {
        const auto& D = Dibujos.D;
        const std::string clase =
            (Dibujos.a >= 1 && Dibujos.a <= D.UBound()) ? D[static_cast<std::size_t>(Dibujos.a)].CLASE : std::string();
        if (clase == "BLOQUE") {
            vlm::platform::dialogos().MsgBox("No puedes insertar un bloque dentro de otro", msg::Exclamation,
                                             "Propiedades Bloque");
            return;
        }
        const std::int32_t cuantos = std::clamp<std::int32_t>(n, 0, static_cast<std::int32_t>(nombres.size()));
        auto f = static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win(kVelmora, kBloques, "usado F", "3")));
        if (f > 5) f = 4;
        auto e = static_cast<std::int32_t>(S_Val(R_Lee_un_dato_en_Win(kVelmora, kBloques, "escala F", "12")));
        rotacion = S_Val(R_Lee_un_dato_en_Win(kVelmora, kBloques, "giro F", "0"));
        cuadricula = verdad(R_Lee_un_dato_en_Win(kVelmora, kBloques, "Cuadriula F", "False"));
        norte = verdad(R_Lee_un_dato_en_Win(kVelmora, kBloques, "Norte F", "True"));

        c_Prop1 p;
        p.Caption = "Insertar Bloque Predefinido:";
        const std::int32_t ff = p.Add(p3_ListaPs, "Formato ");
        for (std::int32_t i = 0; i < cuantos; ++i) p.AddItem(ff, nombres[static_cast<std::size_t>(i)]);
        if (f >= 1 && f <= cuantos) p.DefaultItem(ff, f);
        const std::int32_t fe = p.Add(p3_ListaPs, "Escala ");
        const auto& escalas = Escalas_Formato();
        for (const auto& s : escalas) p.AddItem(fe, s);
        if (e >= 1 && e <= static_cast<std::int32_t>(escalas.size())) p.DefaultItem(fe, e);
        p.Add(p7_ValorDc, "Girar", rotacion, 0, 0, true, false, 2);
        p.Add(p0_Texto__, "Nombre (Prefijo)", clase);
        std::int32_t fila_cuadricula = 0, fila_norte = 0;
        if (clase != "PLANOS") {
            p.Add(p5_Encabez, "Complementos");
            fila_cuadricula = p.Add(p4_SiNo_10, "Dibujar Cuadrícula", std::string(cuadricula ? "Si" : "No"));
            if (clase == "PLANTA") fila_norte = p.Add(p4_SiNo_10, "Dibujar Norte", std::string(norte ? "Si" : "No"));
        }
        p.Add(p5_Encabez, "Escala recomendada");
        for (std::int32_t i = 0; i < cuantos; ++i) {
            std::string rec;
            Dim_Escala(nombres[static_cast<std::size_t>(i)], rec);
            p.Add(p0_Texto__, "Formato " + nombres[static_cast<std::size_t>(i)], "1 / " + rec);
        }
        p.Show();
        if (p.A_Anular || !p.Cambios) return;
        f = static_cast<std::int32_t>(vlm::numero_de_variante(p.PropertyGet(ff)));
        e = static_cast<std::int32_t>(std::nearbyint(vlm::numero_de_variante(p.PropertyGet(fe))));
        rotacion = vlm::numero_de_variante(p.PropertyGet(3));
        prefijo = vlm::texto_de_variante(p.PropertyGet(4));
        if (fila_cuadricula) {
            cuadricula = vlm::numero_de_variante(p.PropertyGet(fila_cuadricula)) == 1;
            R_Grabar_un_dato_en_Win(kVelmora, kBloques, "Cuadriula F", cuadricula);
        } else {
            cuadricula = false;
        }
        if (fila_norte) {
            norte = vlm::numero_de_variante(p.PropertyGet(fila_norte)) == 1;
            R_Grabar_un_dato_en_Win(kVelmora, kBloques, "Norte F", norte);
        } else {
            norte = false;
        }
        if (f < 1 || f > cuantos || e < 1 || e > static_cast<std::int32_t>(escalas.size()))
            throw vlm::VbError(9, "Subscript out of range");
        formato = nombres[static_cast<std::size_t>(f - 1)];
        const std::string& item = escalas[static_cast<std::size_t>(e - 1)];
        escala_texto = item.size() > 2 ? item.substr(2) : std::string();
        sufijo += Formato_Sufijo(escala_texto, rotacion);
        R_Grabar_un_dato_en_Win(kVelmora, kBloques, "usado F", f);
        R_Grabar_un_dato_en_Win(kVelmora, kBloques, "escala F", e);
        R_Grabar_un_dato_en_Win(kVelmora, kBloques, "giro F", rotacion);
    } catch (...) {
        vlm::informe_errores(vlm::mensaje_de_error("Propiedades_Bloque - Error nº ",
                                                   vlm::error_de(std::current_exception())),
                             "Propiedades_Bloque");
    }
}
