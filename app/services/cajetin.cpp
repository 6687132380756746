#include "app/services/cajetin.h"

#include <ctime>
#include <stdexcept>

#include "app/core/model/clases.h"
#include "app/core/model/estado.h"
#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm {
namespace {

Editor_Atributos g_editor;

// Element i of a 1-based array, or "Subscript out of range".
template <class A>
auto& en(A& a, std::int32_t i) {
    if (i < 0 || i > a.UBound()) throw std::out_of_range("Subscript out of range");
    return a[static_cast<std::size_t>(i)];
}

constexpr const char* kDefectos[18] = {"", "Titulo 1", "Titulo 2", "Designacion 1", "Designacion 2", "Designacion 3",
                                       "ingeniero 2", "Consultor 2", "1/1000", "", "", "", "", "", "", "", "", ""};
constexpr const char* kEtiquetas[18] = {"",
                                        "Titulo del Proyecto", "", "Designacion del Plano", "", "",
                                        "Ingeniero del Proyecto", "El Consultor", "Escala Horizontal",
                                        "Escala Vertical", "Fecha", "Nº del Proyecto", "Referencia", "Nº Plano",
                                        "Hoja", "De", "Sustituye a", "Sustituido por"};
// Block texts that carry value n, and its label (0: none).
constexpr int kTextoValor[18] = {0, 19, 20, 30, 31, 32, 3, 6, 13, 15, 34, 36, 22, 24, 26, 28, 8, 10};
constexpr int kTextoEtiqueta[18] = {0, 18, 0, 29, 0, 0, 1, 4, 12, 14, 33, 35, 21, 23, 25, 27, 7, 9};
constexpr int kMarca = 17;

u_Velmora1& datos1() { return en(Dibujos.D, Indice_Datos1); }
T_Texto& texto_datos(int n) { return en(datos1().TeX.TeX, 50 + n); }
// Whether the project's data record holds the title-block values: a record
// short of their slots (or none) holds none of them.
bool con_marca() {
    if (Indice_Datos1 < 1 || Indice_Datos1 > Dibujos.N || Indice_Datos1 > Dibujos.D.UBound()) return false;
    const auto& T = datos1().TeX.TeX;
    return T.UBound() >= 50 + 17 && texto_datos(0).CAP == kMarca;
}

std::string lee(int n, const std::string& defecto) {
    if (con_marca()) return texto_datos(n).Text;
    return R_Lee_un_dato_en_Win("Velmora", "Cajetin", "Texto" + std::to_string(n), std::string_view(defecto));
}

}  // namespace

void set_editor_atributos(Editor_Atributos e) { g_editor = std::move(e); }

std::string Fecha_Cajetin() {
    static const char* meses[] = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return std::to_string(tm.tm_mday) + " " + meses[tm.tm_mon] + " " + std::to_string(tm.tm_year + 1900);
}

Valores_Cajetin Cajetin_Carga(std::initializer_list<int> cuales) {
    Valores_Cajetin v;
    for (int n = 1; n <= 17; ++n) v[n] = kDefectos[n];
    v[10] = Fecha_Cajetin();
    // Only read: the record is made when values are stored.
    Halla_Datos1();
    for (int n : cuales) {
        v[n] = lee(n, v[n]);
        if (v[n] == "-") v[n].clear();
    }
    v[10] = Fecha_Cajetin();
    return v;
}

Valores_Cajetin Cajetin_Carga_Todos() {
    return Cajetin_Carga({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
}

void Cajetin_Guarda(const Valores_Cajetin& v, std::initializer_list<int> cuales) {
    Busca_Datos1("");
    // Once marked, every value is read from the project: a project that had
    // none of its own first takes all of them as they were shown until now,
    // so the values this dialog does not show are not lost.
    if (!con_marca()) {
        const Valores_Cajetin antes = Cajetin_Carga_Todos();
        for (int n = 1; n <= 17; ++n) texto_datos(n).Text = antes[n].empty() ? std::string("-") : antes[n];
    }
    texto_datos(0).CAP = kMarca;
    for (int n : cuales) {
        const std::string t = v[n].empty() ? std::string("-") : v[n];
        R_Grabar_un_dato_en_Win("Velmora", "Cajetin", "Texto" + std::to_string(n), std::string_view(t));
        texto_datos(n).Text = t;
    }
}

}  // namespace vlm

void Formato_Atributos(const std::string& Escala, std::int32_t bloque) {
    const char* paso = "1";
    try {
        auto& S = Dibujos;
        // The block is fixed before the data record may be appended after it.
        if (bloque <= 0) bloque = std::min(S.N, S.D.UBound());
        if (bloque < 1 || vlm::en(S.D, bloque).Entidades().TeX.NoTex < 36) {
            vlm::platform::dialogos().MsgBox("El Bloque con Formato Dim elegido no es el original, reinstala Velmora.",
                                             vlm::platform::msg::OK, "Velmora");
            return;
        }
        Busca_Datos1("");
        paso = "2";
        vlm::Valores_Cajetin v;
        for (int n = 1; n <= 17; ++n) v[n] = vlm::lee(n, "");
        paso = "7";
        // A lent record's texts are the current drawing's.
        const bool actual = (S.a == bloque && vlm::en(S.D, bloque).CLASE == vlm::Clase_Bloque) ||
                            vlm::en(S.D, bloque).Prestado.activo();
        if (!actual) paso = "8";
        auto& textos = actual ? Dibujo_Actual.TeX.TeX : vlm::en(S.D, bloque).TeX.TeX;
        for (int n = 1; n <= 17; ++n) {
            if (n == 8) {
                vlm::en(textos, 13).Text = "1/" + Escala;
                continue;
            }
            vlm::en(textos, vlm::kTextoValor[n]).Text = v[n];
        }
    } catch (...) {
        vlm::detail::informa_seguro(vlm::informe_errores, std::string("Formato_Atributos ") + paso + " - Error nº ",
                                    std::current_exception());
    }
}

void Propiedades_Cajetin_Plano(std::string& Escala, bool Sin_Hojas) {
    try {
        auto v = vlm::Cajetin_Carga_Todos();
        c_Prop1 p;
        p.Caption = "Atributos Cajetin:";
        const int filas = Sin_Hojas ? 13 : 17;
        for (int n = 1; n <= filas; ++n) p.Add(p0_Texto__, vlm::kEtiquetas[n], n == 8 ? "1/" + Escala : v[n]);
        p.Show();
        if (p.A_Anular || !p.Cambios) {
            Escala.clear();
            return;
        }
        const std::string escala_mostrada = "1/" + Escala;
        bool tocado = false;
        for (int n = 1; n <= filas; ++n) {
            std::string t = vlm::texto_de_variante(p.PropertyGet(n));
            tocado = tocado || t != (n == 8 ? escala_mostrada : v[n]);
            v[n] = std::move(t);
        }
        // Accepted as shown with no series to label: nothing to store. Row 8
        // shows no stored scale then, and the project keeps its values (or
        // goes on reading the common ones) rather than being marked.
        if (!tocado && Escala.empty()) return;
        if (Sin_Hojas) vlm::Cajetin_Guarda(v, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        else vlm::Cajetin_Guarda(v, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    } catch (...) {
        // A failed dialog is a cancelled one: the caller must not go on as if accepted.
        Escala.clear();
        vlm::detail::informa_seguro(vlm::informe_errores, "Propiedades_Cajetin - Error nº ", std::current_exception());
    }
}

void Propiedades_Cajetin(std::string& Respuesta) {
    try {
        static constexpr int cuales[] = {1, 2, 6, 7, 10, 11, 12, 13};
        auto v = vlm::Cajetin_Carga({1, 2, 6, 7, 10, 11, 12, 13});
        c_Prop1 p;
        p.Caption = "Atributos Cajetin:";
        for (int n : cuales) p.Add(p0_Texto__, vlm::kEtiquetas[n], v[n]);
        p.Show();
        if (p.A_Anular || !p.Cambios) {
            Respuesta.clear();
            return;
        }
        for (int k = 0; k < 8; ++k) v[cuales[k]] = vlm::texto_de_variante(p.PropertyGet(k + 1));
        // Only the values shown: the other nine keep what the project holds.
        vlm::Cajetin_Guarda(v, {1, 2, 6, 7, 10, 11, 12, 13});
    } catch (...) {
        Respuesta.clear();
        vlm::detail::informa_seguro(vlm::informe_errores, "Propiedades_Cajetin - Error nº ", std::current_exception());
    }
}

void Propiedades_Cajetin1() {
    vlm::Atrapa("Propiedades_Cajetin1 - Error nº ", [] {
        vlm::Valores_Cajetin etiquetas;
        for (int n = 1; n <= 17; ++n)
            if (vlm::kTextoEtiqueta[n])
                etiquetas[n] = vlm::en(Dibujo_Actual.TeX.TeX, vlm::kTextoEtiqueta[n]).Text;
        auto v = vlm::Cajetin_Carga_Todos();
        if (!vlm::g_editor) return;
        // The values accepted in the table become the title-block values,
        // so the caller's fill right after shows what the user typed.
        if (vlm::g_editor(17, etiquetas, v))
            vlm::Cajetin_Guarda(v, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
    }, vlm::informe_errores);
}
