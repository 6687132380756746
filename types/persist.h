#pragma once
// Byte form of the drawing records in the work file and the selection file:
// little-endian, no padding, 2-byte-length Windows-1252 texts, array
// descriptors (dimension count, then element count and lower bound per
// dimension). One encoder and one decoder serve every record.
//
// The decoder does not trust its input: a descriptor with other than 0 or 1
// dimensions, a lower bound other than 0, or an element count that the bytes
// left cannot hold is refused with ErrorFormato before anything is allocated.
// The Decodifica_* functions decode into a new record, so a failure leaves the
// caller's data as it was.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "types/records.h"

namespace vlm {

// A byte form that cannot be read or written. posicion is the byte offset
// (from the start of the reader's buffer) where the fault was found.
class ErrorFormato : public std::runtime_error {
public:
    ErrorFormato(const std::string& msg, std::size_t posicion)
        : std::runtime_error(msg), posicion(posicion) {}
    std::size_t posicion;
};

// Where a streaming writer pours its bytes, piece by piece, in order.
using Vertedero = std::function<void(std::string_view)>;

// Appends the byte form to a string. A counting writer (no string) adds up
// an upper bound of the bytes, so a whole record can be sized first and
// written with one allocation. Bytes are copied through a cursor into the string's storage;
// the string gets its final length when the writer is finished or destroyed.
// A streaming writer gathers the bytes in a buffer whose storage it reuses
// and pours it into its Vertedero each time it fills; pieces larger than the
// buffer go straight from the record. It pours the rest only at termina(),
// never when destroyed, so a failed encoding leaves nothing half poured.
class Escritor {
public:
    explicit Escritor(std::string& destino, std::size_t previsto = 0);
    Escritor(std::string& bufer, const Vertedero& vierte, std::size_t tamaño = std::size_t{1} << 20);
    Escritor() = default;
    ~Escritor() {
        if (!vierte_) termina();
    }
    Escritor(const Escritor&) = delete;
    Escritor& operator=(const Escritor&) = delete;

    void i16(std::int16_t v) { raw(&v, 2); }
    void i32(std::int32_t v) { raw(&v, 4); }
    void f32(float v) { raw(&v, 4); }
    void f64(double v) { raw(&v, 8); }
    // A text as 2-byte length and its Windows-1252 bytes; a text longer than
    // 65,535 bytes cannot be expressed and throws ErrorFormato.
    void texto(std::string_view utf8) {
        // Fast path for the short ASCII texts that make up most of a survey
        // (point names, codes): no conversion, one bounds check.
        const std::size_t n = utf8.size();
        // Counting takes the UTF-8 length: never less than the file's bytes,
        // so the sized buffer never has to grow.
        if (!out_) { contados_ += 2 + n; return; }
        if (n < 64 && ascii(utf8)) {
            if (static_cast<std::size_t>(fin_ - p_) >= 2 + n) {
                const std::uint16_t l = static_cast<std::uint16_t>(n);
                std::memcpy(p_, &l, 2);
                std::memcpy(p_ + 2, utf8.data(), n);
                p_ += 2 + n;
                return;
            }
        }
        texto_general(utf8);
    }
    // A point array's text the same way: a short ASCII one, held in one
    // word, goes as its length and the word's 8 bytes at once (those past
    // its length are written over next, or cut when the writer finishes).
    template <std::same_as<Texto_Compacto> T>
    void texto(const T& s) {
        std::uint64_t b;
        std::size_t n;
        if (out_ && s.en_palabra(b, n) && (b & 0x8080808080808080ull) == 0 &&
            static_cast<std::size_t>(fin_ - p_) >= 2 + sizeof b) {
            const std::uint16_t l = static_cast<std::uint16_t>(n);
            std::memcpy(p_, &l, 2);
            std::memcpy(p_ + 2, &b, sizeof b);
            p_ += 2 + n;
            return;
        }
        texto(s.vista());
    }
    void raw(const void* src, std::size_t n) {
        if (static_cast<std::size_t>(fin_ - p_) < n) {
            lento(src, n);
            return;
        }
        if (n) std::memcpy(p_, src, n);
        p_ += n;
    }
    // Bytes written (or counted, or poured) so far.
    std::size_t posicion() const {
        return out_ ? vertidos_ + static_cast<std::size_t>(p_ - out_->data()) : contados_;
    }
    // Gives the string its final length (a streaming writer pours what it
    // holds); the writer can go on afterwards.
    void termina();
    // From now on every drawing's view is written as Vista_Neutra gives it:
    // the bytes of the work alone, for telling whether it changed.
    void vista_neutra() { vista_neutra_ = true; }
    bool con_vista_neutra() const { return vista_neutra_; }
    // From now on a survey-sized drawing's points and triangles (counts from
    // those the decoder reads at once) go as one Huella per array, of its
    // bytes hashed in pieces at once on threads: for telling whether the
    // work changed, never for a file. For a writer into a string or a
    // Vertedero only.
    void resumen() { resumen_ = true; }
    bool con_resumen() const { return resumen_; }

private:
    static bool ascii(std::string_view s) {
        unsigned char o = 0;
        for (char c : s) o |= static_cast<unsigned char>(c);
        return o < 0x80;
    }
    void texto_general(std::string_view utf8);
    void lento(const void* src, std::size_t n);  // raw() when the room left is short
    void vierte_bufer();
    std::string* out_ = nullptr;
    const Vertedero* vierte_ = nullptr;
    std::size_t vertidos_ = 0;
    char* p_ = nullptr;
    char* fin_ = nullptr;
    std::size_t contados_ = 0;
    std::string tmp_;
    bool vista_neutra_ = false;
    bool resumen_ = false;
};

// Reads the byte form from a buffer, from a starting offset.
class Lector {
public:
    explicit Lector(std::string_view datos, std::size_t inicio = 0);
    std::int16_t i16() { std::int16_t v; raw(&v, 2); return v; }
    std::int32_t i32() { std::int32_t v; raw(&v, 4); return v; }
    float f32() { float v; raw(&v, 4); return v; }
    double f64() { double v; raw(&v, 8); return v; }
    std::string texto();
    void texto_en(std::string& s);
    void texto_en(Texto_Compacto& s);
    void raw(void* dst, std::size_t n) {
        if (quedan() < n) necesita(n);
        if (n) std::memcpy(dst, p_, n);
        p_ += n;
    }
    // The next n bytes, passed over, checking they are there.
    const char* a_leer(std::size_t n) {
        if (quedan() < n) necesita(n);
        const char* p = p_;
        p_ += n;
        return p;
    }
    // Passes over n bytes, or over one text, checking they are there.
    void salta(std::size_t n) {
        if (quedan() < n) necesita(n);
        p_ += n;
    }
    void salta_texto() {
        std::uint16_t n;
        raw(&n, 2);
        salta(n);
    }
    // Passes over n texts, failing where reading them would.
    void salta_textos(std::size_t n);
    std::size_t posicion() const { return static_cast<std::size_t>(p_ - ini_); }
    std::size_t quedan() const { return static_cast<std::size_t>(fin_ - p_); }
    bool al_final() const { return p_ == fin_; }
    // Reads an array descriptor; returns false for an undimensioned array,
    // else the element count after checking that count * min_elemento bytes remain.
    bool descriptor(std::int32_t& cuenta, std::size_t min_elemento);
    [[noreturn]] void falla(const std::string& msg) const;

private:
    void necesita(std::size_t n);
    const char* ini_;
    const char* p_;
    const char* fin_;
};

// The view of a drawing (position, scale, extents, the drawing area's size)
// is no work. The neutral view keeps only the vertical exaggeration, which
// the user sets for the drawing.
u_Zoom1 Vista_Neutra(const u_Zoom1& z);

// Writers of every record, field by field in declaration order.
void Escribe(Escritor& w, const u_Cabecera& r);
void Escribe(Escritor& w, const u_Puntos& r);
void Escribe(Escritor& w, const u_Triangulos& r);
void Escribe(Escritor& w, const udt_Conexion& r);
void Escribe(Escritor& w, const u_Conexiones& r);
void Escribe(Escritor& w, const T_Texto& r);
void Escribe(Escritor& w, const u_Texto& r);
void Escribe(Escritor& w, const udt_capa& r);
void Escribe(Escritor& w, const u_Capas& r);
void Escribe(Escritor& w, const u_Param& r);
void Escribe(Escritor& w, const T_vert0& r);
void Escribe(Escritor& w, const T_Curvado0& r);
void Escribe(Escritor& w, const udt_Curvas& r);
void Escribe(Escritor& w, const u_Zoom1& r);
void Escribe(Escritor& w, const T_Puntos& r);
void Escribe(Escritor& w, const T_Polilineas& r);
void Escribe(Escritor& w, const T_Mdt& r);
void Escribe(Escritor& w, const T_Cuadricula& r);
void Escribe(Escritor& w, const T_Prefijo& r);
void Escribe(Escritor& w, const u_Parametros& r);
void Escribe(Escritor& w, const u_Velmora1& r);
void Escribe(Escritor& w, const u_Velmora2& r);
void Escribe(Escritor& w, const u_Zoom& r);
void Escribe(Escritor& w, const u_Cheks& r);
void Escribe(Escritor& w, const u_Velmora& r);

// Readers: the target is emptied first, then filled field by field. On a
// fault the target is left partly filled: use Decodifica_* to keep data safe.
void Lee(Lector& r, u_Cabecera& x);
void Lee(Lector& r, u_Puntos& x);
void Lee(Lector& r, u_Triangulos& x);
void Lee(Lector& r, udt_Conexion& x);
void Lee(Lector& r, u_Conexiones& x);
void Lee(Lector& r, T_Texto& x);
void Lee(Lector& r, u_Texto& x);
void Lee(Lector& r, udt_capa& x);
void Lee(Lector& r, u_Capas& x);
void Lee(Lector& r, u_Param& x);
void Lee(Lector& r, T_vert0& x);
void Lee(Lector& r, T_Curvado0& x);
void Lee(Lector& r, udt_Curvas& x);
void Lee(Lector& r, u_Zoom1& x);
void Lee(Lector& r, T_Puntos& x);
void Lee(Lector& r, T_Polilineas& x);
void Lee(Lector& r, T_Mdt& x);
void Lee(Lector& r, T_Cuadricula& x);
void Lee(Lector& r, T_Prefijo& x);
void Lee(Lector& r, u_Parametros& x);
void Lee(Lector& r, u_Velmora1& x);
void Lee(Lector& r, u_Velmora2& x);
void Lee(Lector& r, u_Zoom& x);
void Lee(Lector& r, u_Cheks& x);
void Lee(Lector& r, u_Velmora& x);

// Whole-record helpers.
// Upper bound of the encoded size (exact for ASCII texts).
template <class R>
std::size_t Tamaño_Codificado(const R& rec) {
    Escritor contador;
    Escribe(contador, rec);
    return contador.posicion();
}

// Encodes into `out`, replacing its content but keeping its storage, so a
// caller that saves often does not fault in a fresh buffer every time.
template <class R>
void Codifica_en(const R& rec, std::string& out) {
    out.clear();
    Escritor w(out, Tamaño_Codificado(rec));
    Escribe(w, rec);
}

template <class R>
std::string Codifica(const R& rec) {
    std::string out;
    {
        Escritor w(out, Tamaño_Codificado(rec));
        Escribe(w, rec);
    }
    return out;
}

// Decodes one record starting at `inicio`; on success `fin` (if given) gets
// the offset after its last byte. Throws ErrorFormato; never half-fills.
template <class R>
R Decodifica(std::string_view bytes, std::size_t inicio = 0, std::size_t* fin = nullptr) {
    Lector r(bytes, inicio);
    R rec;
    Lee(r, rec);
    if (fin) *fin = r.posicion();
    return rec;
}

}  // namespace vlm
