/*
 * Decodes fixed-size binary records into rows of text, and turns point rows into 1-based arrays.
 * Both readers ask ultimo how far to go, start at record 2, copy each record into a zero-padded
 * buffer and pick fields by byte offset. Ostrak_puntos then works from the row texts alone, not
 * from the file's bytes.
 */
#include "libs/Vlm4_Rad/ostrak.h"

#include <cstring>

#include "common/texto.h"
#include "types/cp1252.h"

namespace vlm::rad {

namespace {

// Record r (from 1) of `tam` bytes, zeros past the end of the file.
std::string registro(std::string_view b, std::size_t r, std::size_t tam) {
    std::string s(tam, '\0');
    // r must be at least 1, or the subtraction wraps. With 36-byte records, record 3 starts at
    // byte 72; in an 80-byte file it gets 8 real bytes and 28 zeros.
    const std::size_t desde = (r - 1) * tam;
    if (desde < b.size()) {
        const std::size_t n = std::min(tam, b.size() - desde);
        std::memcpy(s.data(), b.data() + desde, n);
    }
    return s;
}

// Copied with memcpy because offsets such as 2 or 10 are not aligned for a double. There is no
// bounds check: o plus the size of T must stay within the record.
template <class T>
T campo(const std::string& r, std::size_t o) {
    T v;
    std::memcpy(&v, r.data() + o, sizeof(T));
    return v;
}

// The last record the header names, held to the records the file has: the
// ones beyond read as zeros and give no row either way.
std::size_t ultimo(std::string_view b, std::size_t tam) {
    if (b.size() < 2) return 0;
    const auto n = campo<std::int16_t>(registro(b, 1, tam), 0);
    // Rounded up so that a cut last record still counts: 80 bytes in records of 36 give 3.
    const std::size_t hay = (b.size() + tam - 1) / tam;
    return n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), hay);
}

std::string numero(double v) { return texto_de(S_Val(texto_de(v))); }
std::string numero(float v) { return texto_de(S_Val(texto_de(v))); }

}  // namespace

std::vector<Fila_Obs> Lee_Observaciones_Ostrak(std::string_view b) {
    std::vector<Fila_Obs> filas;
    const std::size_t n = ultimo(b, 36);
    for (std::size_t r = 2; r <= n; ++r) {
        const std::string g = registro(b, r, 36);
        const auto est = campo<std::int16_t>(g, 0), pv = campo<std::int16_t>(g, 2);
        const auto dist = campo<double>(g, 4), hz = campo<double>(g, 12), v = campo<double>(g, 20);
        const auto ha = campo<float>(g, 28), hm = campo<float>(g, 32);
        if (est == 0 || pv == 0) continue;  // all zero included
        // The record holds the instrument height at 28 and the target height at 32; the row wants
        // them the other way round, hence hm before ha.
        filas.push_back({std::to_string(est), std::to_string(pv), numero(dist), numero(hz), numero(v), numero(hm),
                         numero(ha), ""});
    }
    return filas;
}

std::vector<Fila_Pts> Lee_Puntos_Ostrak(std::string_view b) {
    std::vector<Fila_Pts> filas;
    const std::size_t n = ultimo(b, 64);
    for (std::size_t r = 2; r <= n; ++r) {
        const std::string g = registro(b, r, 64);
        const auto num = campo<std::int16_t>(g, 0);
        if (num == 0) continue;
        // The texts are already rounded, so the arrays built from these rows hold the coordinates
        // to 3 decimals, not the file's full doubles.
        filas.push_back({std::to_string(num), S_FM0(campo<double>(g, 2), 3), S_FM0(campo<double>(g, 10), 3),
                         S_FM0(campo<double>(g, 18), 3), S_FM0(campo<double>(g, 26), 4),
                         Trim(cp1252_a_utf8(std::string_view(g).substr(34, 20)))});
    }
    return filas;
}

void Ostrak_puntos(const std::vector<Fila_Pts>& filas, std::int32_t& nPtos, VArray<std::string>& nombre,
                   VArray<double>& X, VArray<double>& Y, VArray<double>& Z, VArray<std::string>& Codigo,
                   VArray<std::string>& Inform) {
    const auto n = static_cast<std::int32_t>(filas.size());
    nombre.ReDim(n);
    X.ReDim(n);
    Y.ReDim(n);
    Z.ReDim(n);
    Codigo.ReDim(n);
    Inform.ReDim(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        // The arrays count from 1 and the vector from 0, so point 1 comes from filas[0]. With no
        // rows the loop is skipped and nPtos becomes 0.
        const Fila_Pts& f = filas[static_cast<std::size_t>(i - 1)];
        nombre[i] = f[0];
        X[i] = S_Val(f[1]);
        Y[i] = S_Val(f[2]);
        Z[i] = S_Val(f[3]);
        Inform[i] = f[4];
        Codigo[i] = f[5];
    }
    nPtos = n;
}

}  // namespace vlm::rad
