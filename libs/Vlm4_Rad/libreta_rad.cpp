/*
 * Turns a field book record into one byte string and back, and carries that string to and from
 * disk. Libreta_a_Bytes appends the fields in file order and Bytes_a_Libreta takes them off
 * through a Lector, whose position only moves forward. Nothing in the bytes names a field, so both
 * functions must change together, in order and in width. Damaged input ends in an exception, never
 * in a partly filled record.
 */
#include "libs/Vlm4_Rad/libreta_rad.h"

#include <cstring>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "types/cp1252.h"

namespace vlm::rad {

namespace {

// The argument's type decides how many bytes are written, so callers fix the width with a cast or
// a typed constant.
template <class T>
void pon(std::string& s, T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));  // little-endian machines only, as the file
    s.append(b, sizeof(T));
}

void pon_texto(std::string& s, std::string_view utf8) {
    const std::string b = utf8_a_cp1252(utf8);
    // The length field is a signed 16-bit number, and it counts the converted bytes, not the UTF-8
    // ones.
    if (b.size() > 32767) throw VbError(6, "Overflow");
    pon(s, static_cast<std::int16_t>(b.size()));
    s += b;
}

class Lector {
public:
    explicit Lector(std::string_view b) : b_(b) {}
    template <class T>
    T lee() {
        exige(sizeof(T));
        T v;
        std::memcpy(&v, b_.data() + p_, sizeof(T));
        p_ += sizeof(T);
        return v;
    }
    std::string texto() {
        const auto n = lee<std::int16_t>();
        // A negative length cast to size_t would become a huge count.
        if (n < 0) throw VbError(62, "Input past end of file");
        exige(static_cast<std::size_t>(n));
        std::string r = cp1252_a_utf8(b_.substr(p_, static_cast<std::size_t>(n)));
        p_ += static_cast<std::size_t>(n);
        return r;
    }
    void salta(std::size_t n) {
        exige(n);
        p_ += n;
    }
    std::size_t quedan() const { return b_.size() - p_; }

private:
    void exige(std::size_t n) const {
        // p_ never passes the end, so this subtraction cannot wrap, whereas p_ + n could.
        if (n > b_.size() - p_) throw VbError(62, "Input past end of file");
    }
    std::string_view b_;
    std::size_t p_ = 0;
};

}  // namespace

std::string Numero_de_Celda(std::string_view celda) { return texto_de(S_Val(celda)); }

std::string Libreta_a_Bytes(const T_Libreta_Rad& l) {
    std::string s;
    s.reserve(64 + l.Filas.size() * 64);
    pon_texto(s, kCabecera_Rad);
    pon(s, l.Tipo_Angulos);
    pon(s, l.Tipo_Libreta);
    pon(s, l.Factor);
    pon(s, l.Sin_Referencia);
    pon(s, l.Promediar);
    s.append(8, '\0');
    pon_texto(s, "");
    const auto n = static_cast<std::int32_t>(l.Filas.size());
    pon(s, n);
    pon(s, std::int16_t{1});
    pon(s, n);
    pon(s, std::int32_t{1});
    for (const auto& f : l.Filas)
        for (const auto& t : f) pon_texto(s, t);
    return s;
}

T_Libreta_Rad Bytes_a_Libreta(std::string_view bytes) {
    Lector r(bytes);
    {
        const std::string_view cab = kCabecera_Rad;
        // Compared on the raw bytes before any read, so a file too short for the header also
        // counts as another kind of file, not as a damaged one. The 22 characters give length
        // bytes 22 and 0, and 24 bytes are then skipped.
        if (bytes.size() < 2 + cab.size() || bytes[0] != static_cast<char>(cab.size()) || bytes[1] != 0 ||
            bytes.substr(2, cab.size()) != cab)
            throw No_Es_Libreta("cabecera");
        r.salta(2 + cab.size());
    }
    T_Libreta_Rad l;
    l.Tipo_Angulos = r.lee<std::int32_t>();
    l.Tipo_Libreta = r.lee<std::int32_t>();
    l.Factor = r.lee<double>();
    l.Sin_Referencia = r.lee<std::int32_t>();
    l.Promediar = r.lee<std::int32_t>();
    r.salta(8);
    (void)r.texto();
    const auto n = r.lee<std::int32_t>();
    const auto dimensiones = r.lee<std::int16_t>();
    const auto elementos = r.lee<std::int32_t>();
    const auto inferior = r.lee<std::int32_t>();
    // Each row takes at least its eight lengths: a count the bytes cannot
    // hold is a damaged file, refused before anything is allocated.
    if (n < 0 || dimensiones != 1 || elementos != n || inferior != 1 ||
        static_cast<std::uint64_t>(n) * 16 > r.quedan())
        throw VbError(62, "Input past end of file");
    // Ten rows get here only if 160 bytes remain; longer texts are still checked one by one as
    // they are read.
    l.Filas.resize(static_cast<std::size_t>(n));
    for (auto& f : l.Filas)
        for (auto& t : f) t = r.texto();
    return l;
}

void Guarda_Libreta(const std::string& ruta, const T_Libreta_Rad& l) {
    // The bytes are complete before the file is touched, so an overlong text throws with the old
    // file intact.
    const std::string b = Libreta_a_Bytes(l);
    Guarda_Atomico(ruta, {b});
}

T_Libreta_Rad Lee_Libreta(const std::string& ruta) { return Bytes_a_Libreta(Lee_Fichero_Entero(ruta)); }

}  // namespace vlm::rad
