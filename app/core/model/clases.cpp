/*
 * Sorts the drawing records by their CLASE word and keeps the store Dibujos consistent. Drawings
 * take slots 1 to N of D, slot 0 not being one of them. Counting fills Numeros_de_Dibujos, the
 * DATOS1 functions find or append the data record and set Indice_Datos1, and cleaning and repair
 * change N, the array and the current index together. Cleaning closes the gaps it makes, so a
 * record number taken before it may name another drawing afterwards.
 */
#include "app/core/model/clases.h"

#include <algorithm>
#include <cctype>

#include "app/core/model/almacen.h"
#include "app/core/model/borra.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"

namespace vlm {

std::string_view Clave_Carpeta(std::string_view c) {
    if (c == Clase_Planta) return "PTL";
    if (c == Clase_Longitudinal) return "LON";
    if (c == Clase_Seccion) return "SEC";
    if (c == Clase_Perfil) return "PER";
    if (c == Clase_Planos) return "PLN";
    if (c == Clase_Bloque) return "BLQ";
    if (c == Clase_Otros) return "OTR";
    if (c == Clase_Datos) return "DAT";
    return {};
}

int Indice_Clase(std::string_view c) {
    // The order fixes the layout of Numeros_de_Dibujos: class k takes slots 2k (count) and 2k + 1
    // (first drawing). PLANOS at 4 uses slots 8 and 9, OTROS at 5 slots 10 and 11.
    const std::string_view orden[] = {Clase_Planta, Clase_Longitudinal, Clase_Seccion,
                                      Clase_Perfil, Clase_Planos,       Clase_Otros};
    for (int i = 0; i < 6; ++i)
        if (c == orden[i]) return i;
    return -1;
}

}  // namespace vlm

namespace {

void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }

// The drawings 1..n that exist both by count and by the array.
std::int32_t ultimo() { return std::min(Dibujos.N, Dibujos.D.UBound()); }

}  // namespace

void m_Numeros_de_Dibujos() {
    vlm::Atrapa("m_Numeros_de_Dibujos - Error nº ", [] {
        if (Dibujos.N == 0) Dibujos_Inicia();
        const std::int32_t n = ultimo();
        for (std::int32_t j = 1; j <= n; ++j) {
            auto& r = Dibujos.D[static_cast<std::size_t>(j)];
            if (!r.CLASE.empty()) continue;
            // Must run before the count below, so that an unclassed "Otro 2" is already counted
            // under OTROS. A name shorter than four characters is simply taken whole.
            std::string c = r.Nombre.substr(0, 4);
            for (char& ch : c) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            if (c == "OTRO") r.CLASE = "OTROS";
        }
        std::array<std::int32_t, 12> t{};
        for (std::int32_t j = 1; j <= n; ++j) {
            const int k = vlm::Indice_Clase(Dibujos.D[static_cast<std::size_t>(j)].CLASE);
            if (k < 0) continue;
            // The first drawing is noted while the count is still 0. Records PLANTA, PERFIL,
            // PLANTA give t[0] = 2, t[1] = 1, t[6] = 1 and t[7] = 2.
            if (t[2 * k] == 0) t[2 * k + 1] = j;
            ++t[2 * k];
        }
        Numeros_de_Dibujos = t;
    }, informa);
}

namespace {
std::int32_t datos1_existente() {
    const auto& S = Dibujos;
    const std::int32_t n = ultimo();
    for (std::int32_t j = 1; j <= n; ++j)
        if (S.D[static_cast<std::size_t>(j)].CLASE == vlm::Clase_Datos1) return j;
    return 0;
}
}  // namespace

void Halla_Datos1() { Indice_Datos1 = datos1_existente(); }

void Busca_Datos1(const std::string& nombre) {
    auto& S = Dibujos;
    std::int32_t k = datos1_existente();
    if (k == 0) {
        // Appended at N + 1, a fresh record: spare records beyond N are no
        // drawings and lend it nothing.
        S.N = std::max(S.N, 0) + 1;
        S.D.ReDimPreserve(S.N);
        k = S.N;
        S.D[static_cast<std::size_t>(k)] = u_Velmora1{};
        S.D[static_cast<std::size_t>(k)].CLASE = vlm::Clase_Datos1;
    }
    Indice_Datos1 = k;
    // Taken after the resize above, which may move the records and leave an earlier reference
    // dangling.
    auto& r = S.D[static_cast<std::size_t>(k)];
    // The record's own arrays are sized below, so it holds them itself.
    if (r.Prestado.activo()) vlm::modelo::Deja_de_Prestar();
    if (!nombre.empty()) r.Nombre = nombre;
    r.TeX.NoTex = 1000;
    r.TeX.TeX.ReDimPreserve(1000);
    auto& p = r.Pt;
    p.nPtos = 1000;
    p.Nmb.ReDimPreserve(1000); p.X.ReDimPreserve(1000); p.Y.ReDimPreserve(1000); p.z.ReDimPreserve(1000);
    p.Codigo.ReDimPreserve(1000); p.Inform.ReDimPreserve(1000); p.CapaP.ReDimPreserve(1000);
}

void Limpia_Dibujos() {
    vlm::Atrapa("Limpia_Dibujos - Error nº ", [] {
        auto& S = Dibujos;
        if (S.N <= 1) return;
        const std::int32_t n = ultimo();
        std::vector<std::int32_t> quedan;
        bool datos = false;
        for (std::int32_t j = 1; j <= n; ++j) {
            const auto& r = S.D[static_cast<std::size_t>(j)];
            // The first data record is kept and later ones are dropped. The emptiness test reads
            // the counts through Entidades(), because a record that lends its entities does not
            // hold them in its own fields.
            if (r.CLASE == vlm::Clase_Datos1) {
                if (datos) continue;
                datos = true;
            } else if (r.CLASE.empty() && r.Nombre.empty() && r.Entidades().Pt.nPtos <= 0 &&
                       r.Entidades().TeX.NoTex <= 0) {
                continue;
            }
            quedan.push_back(j);
        }
        if (static_cast<std::int32_t>(quedan.size()) == n && n == S.N) return;
        std::int32_t nuevo_a = 0, ultimo_regular = 0;
        // Kept records move down in ascending order, so k never exceeds j and no unread record is
        // overwritten. With 1 PLANTA, 2 empty, 3 DATOS1, 4 PERFIL and a = 4, quedan is 1, 3, 4;
        // the profile becomes number 3, and so do nuevo_a and ultimo_regular.
        for (std::size_t i = 0; i < quedan.size(); ++i) {
            const std::int32_t j = quedan[i], k = static_cast<std::int32_t>(i) + 1;
            if (j == S.a) nuevo_a = k;
            if (S.D[static_cast<std::size_t>(j)].CLASE != vlm::Clase_Datos1) ultimo_regular = k;
            if (j != k) S.D[static_cast<std::size_t>(k)] = std::move(S.D[static_cast<std::size_t>(j)]);
        }
        S.N = static_cast<std::int32_t>(quedan.size());
        S.D.ReDimPreserve(S.N);
        if (nuevo_a > 0) {
            vlm::Pon_Indice(nuevo_a, vlm::Cambio::Sigue);
            return;
        }
        vlm::Pon_Indice(ultimo_regular > 0 ? ultimo_regular : 1, vlm::Cambio::Descarta);
        // When no record was kept the array has shrunk to slot 0, and the load below needs the
        // slot that a names.
        if (S.D.UBound() < S.a) S.D.ReDimPreserve(S.a);
        Velmora_Lee1(false);
        if (vlm::servicio_vista().Dibuja_Entidades) vlm::servicio_vista().Dibuja_Entidades();
    }, informa);
}

void Dibujos_Comprueba() {
    auto& S = Dibujos;
    auto aviso = [](const char* t) {
        vlm::platform::dialogos().MsgBox(t, vlm::platform::msg::Information, "Velmora");
    };
    const std::int32_t ub = S.D.dimensioned() ? S.D.UBound() : -1;
    auto recrea = [&] {
        S.D.ReDim(1);
        vlm::Pon_Indice(1, vlm::Cambio::Sigue);
        S.N = 1;
    };
    if (ub < 0) {
        recrea();
        aviso("Error corregido en fichero");
    }
    if (ub <= 0) {
        recrea();
        aviso("Error corregido en fichero_");
        return;
    }
    // Drawings are there: bring the count and the current index back into
    // range instead of throwing the project away.
    bool corregido = false;
    if (S.N > ub || S.N < 1) {
        S.N = ub;
        corregido = true;
    }
    // Tested after the count is repaired, since the clamp uses the new N. With five records, N = 7
    // and a = 7, both become 5; an index of -1 becomes 1, and 0 is left as it is.
    if (S.a > S.N || S.a < 0) {
        vlm::Pon_Indice(std::clamp(S.a, 1, S.N), vlm::Cambio::Sigue);
        corregido = true;
    }
    if (corregido) aviso("Error corregido en fichero_");
}
