#include "platform/lidar/laz_descompresor.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <tuple>

#include "common/nucleos.h"
#include "platform/lidar/laz_decodificador.h"
#include "platform/lidar/laz_punto14.h"

namespace vlm::lidar {

namespace {

using namespace laz;

// The models of a byte given the last one (of the classes, the user data,
// the return bits), made when first needed.
using Por_Byte = std::vector<std::unique_ptr<Simbolos>>;
Simbolos& modelo(Por_Byte& t, u8 ultimo) {
    if (t.empty()) t.resize(256);
    if (!t[ultimo]) t[ultimo] = std::make_unique<Simbolos>(256);
    return *t[ultimo];
}

// POINT10, version 2: the 20 bytes of the point formats 0 to 5, each field
// against the chunk's last point, the differences of x and y against their
// medians for that return of that many, the height against the last of its level.
class Punto10 {
public:
    void empieza(const u8* primero) {
        std::memcpy(ultimo_, primero, 20);
        std::fill(std::begin(intensidad_), std::end(intensidad_), u16{0});
        std::fill(std::begin(altura_), std::end(altura_), 0);
        for (auto& m : dx_mediana_) m = {};
        for (auto& m : dy_mediana_) m = {};
    }
    void lee(Decodificador& d, u8* p) {
        const u32 cambios = d.simbolo(cambios_);
        u8 bits = ultimo_[14], clase = ultimo_[15], angulo = ultimo_[16], usuario = ultimo_[17];
        u16 fuente = laz::lee<u16>(ultimo_ + 18);
        if (cambios & 32) bits = static_cast<u8>(d.simbolo(modelo(bits_, ultimo_[14])));
        const u32 r = bits & 7, n = (bits >> 3) & 7, m = kMapaRetorno[n][r], l = kNivelRetorno[n][r];
        if (cambios & 16) intensidad_[m] = static_cast<u16>(intensidades_.lee(d, intensidad_[m], m < 3 ? m : 3));
        if (cambios & 8) clase = static_cast<u8>(d.simbolo(modelo(clases_, ultimo_[15])));
        if (cambios & 4) angulo = static_cast<u8>(d.simbolo(angulos_[(bits >> 6) & 1]) + ultimo_[16]);
        if (cambios & 2) usuario = static_cast<u8>(d.simbolo(modelo(usuario_, ultimo_[17])));
        if (cambios & 1) fuente = static_cast<u16>(fuentes_.lee(d, fuente, 0));
        const i32 dx = dx_.lee(d, dx_mediana_[m].valor(), n == 1);
        dx_mediana_[m].pon(dx);
        u32 k = dx_.k();
        const i32 dy = dy_.lee(d, dy_mediana_[m].valor(), (n == 1) + (k < 20 ? k & ~1u : 20));
        dy_mediana_[m].pon(dy);
        k = (dx_.k() + dy_.k()) / 2;
        const i32 z = z_.lee(d, altura_[l], (n == 1) + (k < 18 ? k & ~1u : 18));
        altura_[l] = z;
        pon<u32>(ultimo_, laz::lee<u32>(ultimo_) + static_cast<u32>(dx));
        pon<u32>(ultimo_ + 4, laz::lee<u32>(ultimo_ + 4) + static_cast<u32>(dy));
        pon<i32>(ultimo_ + 8, z);
        pon<u16>(ultimo_ + 12, intensidad_[m]);
        ultimo_[14] = bits, ultimo_[15] = clase, ultimo_[16] = angulo, ultimo_[17] = usuario;
        pon<u16>(ultimo_ + 18, fuente);
        std::memcpy(p, ultimo_, 20);
    }

private:
    u8 ultimo_[20] = {};
    u16 intensidad_[16] = {};
    i32 altura_[8] = {};
    Mediana5 dx_mediana_[16], dy_mediana_[16];
    Simbolos cambios_{64};
    Por_Byte bits_, clases_, usuario_;
    Simbolos angulos_[2] = {Simbolos(256), Simbolos(256)};
    Enteros intensidades_{16, 4}, fuentes_{16, 1}, dx_{32, 2}, dy_{32, 22}, z_{32, 20};
};

// BYTE, version 2: the bytes a record holds past its format's, each one
// the last point's plus a symbol of its own model.
class Bytes2 {
public:
    void empieza(const u8* p, std::size_t n) {
        ultimo_.assign(p, p + n);
        while (modelos_.size() < n) modelos_.push_back(std::make_unique<Simbolos>(256));
    }
    void lee(Decodificador& d, u8* p) {
        for (std::size_t i = 0; i < ultimo_.size(); ++i) p[i] = ultimo_[i] = static_cast<u8>(ultimo_[i] + d.simbolo(*modelos_[i]));
    }

private:
    std::vector<u8> ultimo_;
    std::vector<std::unique_ptr<Simbolos>> modelos_;
};

// POINT10, version 1: x and y against the median of their last three
// differences, the height against the last; then which of the other fields
// changed, each against the last point's.
class Punto10_V1 {
public:
    void empieza(const u8* primero) {
        std::memcpy(ultimo_, primero, 20);
        std::fill(std::begin(dx_ult_), std::end(dx_ult_), 0);
        std::fill(std::begin(dy_ult_), std::end(dy_ult_), 0);
        turno_ = 0;
    }
    void lee(Decodificador& d, u8* p) {
        const i32 dx = dx_.lee(d, mediana3(dx_ult_), 0);
        pon<u32>(ultimo_, laz::lee<u32>(ultimo_) + static_cast<u32>(dx));
        u32 k = dx_.k();
        const i32 dy = dy_.lee(d, mediana3(dy_ult_), k < 19 ? k : 19);
        pon<u32>(ultimo_ + 4, laz::lee<u32>(ultimo_ + 4) + static_cast<u32>(dy));
        k = (k + dy_.k()) / 2;
        pon<i32>(ultimo_ + 8, z_.lee(d, laz::lee<i32>(ultimo_ + 8), k < 19 ? k : 19));
        if (const u32 cambios = d.simbolo(cambios_)) {
            if (cambios & 32) pon<u16>(ultimo_ + 12, static_cast<u16>(intensidades_.lee(d, laz::lee<u16>(ultimo_ + 12), 0)));
            if (cambios & 16) ultimo_[14] = static_cast<u8>(d.simbolo(modelo(bits_, ultimo_[14])));
            if (cambios & 8) ultimo_[15] = static_cast<u8>(d.simbolo(modelo(clases_, ultimo_[15])));
            if (cambios & 4) ultimo_[16] = static_cast<u8>(angulos_.lee(d, ultimo_[16], k < 3));
            if (cambios & 2) ultimo_[17] = static_cast<u8>(d.simbolo(modelo(usuario_, ultimo_[17])));
            if (cambios & 1) pon<u16>(ultimo_ + 18, static_cast<u16>(fuentes_.lee(d, laz::lee<u16>(ultimo_ + 18), 0)));
        }
        dx_ult_[turno_] = dx, dy_ult_[turno_] = dy;
        turno_ = (turno_ + 1) % 3;
        std::memcpy(p, ultimo_, 20);
    }

private:
    static i32 mediana3(const i32* v) { return std::max(std::min(v[0], v[1]), std::min(std::max(v[0], v[1]), v[2])); }
    u8 ultimo_[20] = {};
    i32 dx_ult_[3] = {}, dy_ult_[3] = {};
    u32 turno_ = 0;
    Simbolos cambios_{64};
    Por_Byte bits_, clases_, usuario_;
    Enteros dx_{32, 1}, dy_{32, 20}, z_{32, 20}, intensidades_{16, 1}, angulos_{8, 2}, fuentes_{16, 1};
};

// GPSTIME11, version 1: the time as the 64 bits of its double, against the
// last: unchanged, a multiple of the last difference, or a new time whole.
class Tiempo11_V1 {
public:
    void empieza(const u8* primero) {
        ultimo_ = laz::lee<u64>(primero);
        dif_ = 0, extremos_ = 0;
    }
    void lee(Decodificador& d, u8* p) {
        if (dif_ == 0) {
            const u32 s = d.simbolo(cero_);
            if (s == 1) {
                dif_ = tiempos_.lee(d, 0, 0);
                ultimo_ += static_cast<u64>(static_cast<i64>(dif_));
            } else if (s == 2) {
                ultimo_ = entero64(d);
            }
        } else if (const u32 m = d.simbolo(multiplos_); m < kMulti - 2) {
            i32 dt;
            const auto por = [&](u32 f) { return static_cast<i32>(f * static_cast<u32>(dif_)); };
            if (m == 1) {
                dt = dif_ = tiempos_.lee(d, dif_, 1);
                extremos_ = 0;
            } else if (m == 0) {
                dt = tiempos_.lee(d, dif_ / 4, 2);
                extremo(dt);
            } else {
                dt = tiempos_.lee(d, por(m), m < 10 ? 3 : m < 50 ? 4 : 5);
                if (m == kMulti - 3) extremo(dt);
            }
            ultimo_ += static_cast<u64>(static_cast<i64>(dt));
        } else if (m == kMulti - 2) {
            ultimo_ = entero64(d);
        }
        pon<u64>(p, ultimo_);
    }

private:
    static constexpr u32 kMulti = 512;
    static u64 entero64(Decodificador& d) {
        const u64 bajo = d.entero();
        return (u64{d.entero()} << 32) | bajo;
    }
    void extremo(i32 dt) {
        if (++extremos_ > 3) dif_ = dt, extremos_ = 0;
    }
    u64 ultimo_ = 0;
    i32 dif_ = 0, extremos_ = 0;
    Simbolos multiplos_{kMulti}, cero_{3};
    Enteros tiempos_{32, 6};
};

// RGB12, version 1: which of the six bytes changed, each then against the last.
class Color12_V1 {
public:
    void empieza(const u8* primero) { std::memcpy(u_, primero, 6); }
    void lee(Decodificador& d, u8* p) {
        const u32 s = d.simbolo(usados_);
        for (u32 i = 0; i < 6; ++i)
            if (s & (1u << i)) u_[i] = static_cast<u8>(bytes_.lee(d, u_[i], i));
        std::memcpy(p, u_, 6);
    }

private:
    u8 u_[6] = {};
    Simbolos usados_{64};
    Enteros bytes_{8, 6};
};

// BYTE, version 1: each extra byte against the last point's, a context each.
class Bytes1 {
public:
    void empieza(const u8* p, std::size_t n) {
        ultimo_.assign(p, p + n);
        if (!bytes_ || contextos_ < n) bytes_ = std::make_unique<Enteros>(8, static_cast<u32>(n)), contextos_ = n;
    }
    void lee(Decodificador& d, u8* p) {
        for (std::size_t i = 0; i < ultimo_.size(); ++i)
            p[i] = ultimo_[i] = static_cast<u8>(bytes_->lee(d, ultimo_[i], static_cast<u32>(i)));
    }

private:
    std::vector<u8> ultimo_;
    std::unique_ptr<Enteros> bytes_;
    std::size_t contextos_ = 0;
};

// The versions of a record's items of the point formats 0 to 3, one or two
// each: the point's, the time's, the colour's and the extra bytes'.
struct Versiones10 {
    u16 punto = 2, tiempo = 2, color = 2, bytes = 2;
    explicit Versiones10(const std::array<u16, 4>& v = {2, 2, 2, 2}) : punto(v[0]), tiempo(v[1]), color(v[2]), bytes(v[3]) {}
    bool operator==(const Versiones10&) const = default;
};

// The chunks of the point formats 0 to 3: their first point whole, then
// its items decoded, as the format holds them, and the bytes past them.
class Bloques10 final : public Bloques {
public:
    Bloques10(int formato, std::size_t largo, Versiones10 v = Versiones10())
        : tiempo_(formato == 1 || formato == 3), color_(formato >= 2), largo_(largo),
          en_color_(tiempo_ ? 28 : 20), en_extra_(en_color_ + (color_ ? 6 : 0)), v_(v) {}
    std::uint64_t bloque(const u8* p, const u8* fin, std::uint64_t n, u8* salida,
                         const std::function<bool()>* sigue) override {
        if (n == 0) return 0;
        empieza(p, fin, salida);
        // The first point and the four bytes the coder starts from.
        if (d_.pasado()) return 0;
        // Once the coder has read past the chunk's bytes no later point is
        // whole: the chunk is damaged there, and the rest is not decoded.
        std::uint64_t i = 1;
        for (; i < n && !d_.pasado(); ++i) {
            if (sigue && i % kPuntosEntrePreguntas == 0 && !(*sigue)()) return i;
            lee(salida + i * largo_);
        }
        return d_.pasado() ? i - 1 : i;
    }

    // The counts of points the chunk at [p, fin) may hold, of `n` at most:
    // those after which its coder could have ended (see podria_acabar). Its
    // points go to `salida` one after the other; with `caja`, each to the
    // same one record of `salida` instead (a chunk declared larger than
    // memory holds: the decoding stops where its bytes do), and `dentro`
    // counts those from the first that lie in the box.
    std::vector<std::uint64_t> finales(const u8* p, const u8* fin, std::uint64_t n, u8* salida,
                                       const Caja_Registros* caja = nullptr, std::uint64_t* dentro = nullptr) {
        std::vector<std::uint64_t> v;
        if (n == 0) return v;
        empieza(p, fin, salida);
        bool fuera = false;
        const auto cuenta = [&](const u8* q) {
            if (!caja || fuera) return;
            if (caja->Dentro(q)) ++*dentro;
            else fuera = true;
        };
        if (dentro) *dentro = 0;
        cuenta(salida);
        if (d_.podria_acabar()) v.push_back(1);
        for (std::uint64_t i = 1; i < n && !d_.pasado(); ++i) {
            u8* q = caja ? salida : salida + i * largo_;
            lee(q);
            cuenta(q);
            if (d_.podria_acabar()) v.push_back(i + 1);
        }
        return v;
    }

private:
    void empieza(const u8* p, const u8* fin, u8* salida) {
        std::memcpy(salida, p, largo_);
        if (v_.punto == 1) p10_1_.empieza(p);
        else p10_.empieza(p);
        if (tiempo_ && v_.tiempo == 1) t11_1_.empieza(p + 20);
        else if (tiempo_) t11_.empieza(p + 20);
        if (color_ && v_.color == 1) c12_1_.empieza(p + en_color_);
        else if (color_) c12_.empieza(p + en_color_);
        if (v_.bytes == 1) extra_1_.empieza(p + en_extra_, largo_ - en_extra_);
        else extra_.empieza(p + en_extra_, largo_ - en_extra_);
        d_.empieza(p + largo_, fin);
    }
    void lee(u8* q) {
        if (v_.punto == 1) p10_1_.lee(d_, q);
        else p10_.lee(d_, q);
        if (tiempo_ && v_.tiempo == 1) t11_1_.lee(d_, q + 20);
        else if (tiempo_) t11_.lee(d_, q + 20);
        if (color_ && v_.color == 1) c12_1_.lee(d_, q + en_color_);
        else if (color_) c12_.lee(d_, q + en_color_);
        if (v_.bytes == 1) extra_1_.lee(d_, q + en_extra_);
        else extra_.lee(d_, q + en_extra_);
    }
    bool tiempo_, color_;
    std::size_t largo_, en_color_, en_extra_;
    Versiones10 v_;
    Decodificador d_;
    Punto10 p10_;
    Punto10_V1 p10_1_;
    Tiempo11 t11_;
    Tiempo11_V1 t11_1_;
    Color12 c12_;
    Color12_V1 c12_1_;
    Bytes2 extra_;
    Bytes1 extra_1_;
};

// The mapped file, let go with the reader.
struct Mapa {
    const u8* datos = nullptr;
    std::size_t n = 0;
};

Mapa mapea(const std::string& ruta) {
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    Mapa m;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            ::madvise(p, static_cast<std::size_t>(st.st_size), MADV_SEQUENTIAL);
            m = {static_cast<const u8*>(p), static_cast<std::size_t>(st.st_size)};
        }
    }
    ::close(fd);
    return m;
}

// A LASzip record's chunk size when chunks hold varying counts.
constexpr u32 kBloquesVariables = 0xFFFFFFFFu;

std::string dañado(std::uint64_t bloque, const std::string& que) {
    return "el fichero LAZ está dañado: el bloque " + std::to_string(bloque) + " " + que;
}

// Whether a layered chunk from `desde` to `hasta` holds the sizes of its
// `capas` layers after its first point (`punto` bytes) and its count, and
// the layers they say, which fill it as every writer lays them (a layer said
// shorter would have those after it decoded from other bytes): what is
// wrong with it, or nothing.
std::string Capas_Del_Bloque(const unsigned char* d, std::uint64_t desde, std::uint64_t hasta, std::uint64_t punto,
                             std::uint64_t capas) {
    const std::uint64_t cabeza = punto + 4 + 4 * capas;
    if (hasta < desde || hasta - desde < cabeza)
        return "no tiene sitio para los tamaños de sus " + std::to_string(capas) + " capas";
    std::uint64_t suma = 0;
    for (std::uint64_t i = 0; i < capas; ++i) suma += laz::lee<u32>(d + desde + punto + 4 + 4 * i);
    const std::uint64_t resto = hasta - desde - cabeza;
    if (suma != resto) return "dice que sus capas tienen " + std::to_string(suma) + " bytes y tiene " + std::to_string(resto);
    // An arithmetic coder starts from a value below its interval (all
    // ones): a layer whose first four bytes are all ones was not written by one.
    for (std::uint64_t i = 0, p = desde + cabeza; i < capas; p += laz::lee<u32>(d + desde + punto + 4 + 4 * i), ++i)
        if (laz::lee<u32>(d + desde + punto + 4 + 4 * i) >= 4 && laz::lee<u32>(d + p) == 0xFFFFFFFFu)
            return "tiene la capa " + std::to_string(i + 1) + " dañada: empieza por un valor que ningún compresor escribe";
    return {};
}

}  // namespace

// A run of whole chunks one thread decodes at once, of some ten thousand
// points at least, so that chunks of a few points cost no hand-over each.
struct Laz_Propio::Tarea {
    std::size_t primer_bloque = 0, bloques = 0;
    std::uint64_t primer_punto = 0, puntos = 0;
};

Laz_Propio::~Laz_Propio() {
    if (datos_) ::munmap(const_cast<u8*>(datos_), tamaño_);
}

std::uint64_t Plan_Laz::Bloque_De(std::uint64_t i) const {
    if (primeros.size() > 1)
        return static_cast<std::uint64_t>(std::upper_bound(primeros.begin(), primeros.end() - 1, i) - primeros.begin());
    return puntos_bloque ? i / puntos_bloque + 1 : 1;
}

Caja_Registros::Caja_Registros(const Cabecera_Las& c) {
    bool cero = true;
    for (int k = 0; k < 3; ++k) cero = cero && c.minimo[k] == 0 && c.maximo[k] == 0;
    for (int k = 0; k < 3; ++k) {
        // An axis whose minimum lies above its maximum was left unset: it checks nothing.
        hay_[k] = !cero && c.minimo[k] <= c.maximo[k] && c.escala[k] > 0;
        if (!hay_[k]) continue;
        lo_[k] = std::floor((c.minimo[k] - c.desplazamiento[k]) / c.escala[k]) - 1;
        hi_[k] = std::ceil((c.maximo[k] - c.desplazamiento[k]) / c.escala[k]) + 1;
    }
}

bool Caja_Registros::Dentro(const unsigned char* r) const {
    for (int k = 0; k < 3; ++k) {
        const double v = laz::lee<i32>(r + 4 * k);
        if (hay_[k] && (v < lo_[k] || v > hi_[k])) return false;
    }
    return true;
}

std::string Laz_Propio::Abre(const std::string& ruta, const Cabecera_Las& c, std::unique_ptr<Laz_Propio>* propio) {
    Plan_Laz plan;
    std::string e = Planea(ruta, c, &plan);
    *propio = std::move(plan.propio);
    return e;
}

std::string Laz_Propio::Planea(const std::string& ruta, const Cabecera_Las& c, Plan_Laz* plan) {
    *plan = {};
    // Wave packets: neither decoder reads them.
    if (c.formato == 4 || c.formato == 5 || c.formato > 8)
        return "formato de punto " + std::to_string(c.formato) + " no admitido";
    const Mapa m = mapea(ruta);
    std::unique_ptr<Laz_Propio> z(new Laz_Propio);
    z->datos_ = m.datos, z->tamaño_ = m.n;
    if (!m.datos) return "no se puede leer el fichero LAZ";
    const u8* d = m.datos;
    const std::size_t inicio = c.inicio_puntos;
    const std::uint64_t n = c.n_puntos;
    // A count past any a file of this size could hold, where nothing of the
    // file itself tells how many points it has. Alike points may cost a chunk
    // far less than a byte each: where its chunks tell their counts, those are
    // read, whatever the header says.
    const auto absurda = [&] {
        return n > 64 * static_cast<std::uint64_t>(m.n)
                   ? "la cabecera del fichero LAZ anuncia " + std::to_string(n) + " puntos, más de los que caben en él"
                   : std::string();
    };

    // The LASzip record: its compressor, its chunks' count and its items,
    // whose bytes make the point record.
    const std::string roto = "el registro LASzip del fichero LAZ está dañado";
    std::size_t o = c.tamaño_cabecera;
    const u8* v = nullptr;
    u16 largo_registro = 0;
    for (u32 k = laz::lee<u32>(d + 100); k > 0 && o + 54 <= inicio; --k) {
        const u16 largo = laz::lee<u16>(d + o + 20);
        if (std::memcmp(d + o + 2, "laszip encoded", 15) == 0 && laz::lee<u16>(d + o + 18) == 22204)
            v = d + o + 54, largo_registro = largo;
        o += 54 + std::size_t{largo};
    }
    if (!v) return "el fichero LAZ no tiene el registro LASzip que dice cómo se comprimió";
    if (largo_registro < 34 || static_cast<std::size_t>(v - d) + largo_registro > inicio) return roto;
    const u16 compresor = laz::lee<u16>(v), items = laz::lee<u16>(v + 32);
    const u32 b = laz::lee<u32>(v + 12);
    if (items == 0 || largo_registro < 34 + 6 * std::size_t{items}) return roto;
    std::size_t bytes_items = 0;
    static const u16 kItems[9][3] = {{6, 0, 0}, {6, 7, 0}, {6, 8, 0}, {6, 7, 8}, {}, {}, {10, 0, 0}, {10, 11, 0}, {10, 12, 0}};
    static const u16 kBytes[13] = {0, 0, 0, 0, 0, 0, 20, 8, 6, 0, 30, 6, 8};
    const bool capas = c.formato >= 6;
    const u16 cuantos = capas ? static_cast<u16>(1 + (c.formato >= 7))
                              : static_cast<u16>(1 + (c.formato == 1 || c.formato == 3) + (c.formato >= 2));
    const u16 version = capas ? 3 : 2;
    // The format's items in their order; of formats 0 to 3, then the bytes
    // past them (BYTE). An item of no bytes codes nothing. Of formats 0 to
    // 3 an item may be of version 1 or 2, each its own.
    bool items_propios = compresor == (capas ? 3 : 2);
    u16 propios = 0;
    bool extra = false;
    std::array<u16, 4> versiones{2, 2, 2, 2};
    // The layers of a chunk of layered compression: nine of POINT14, one of
    // RGB14, two of RGBNIR14, one an extra byte of BYTE14.
    std::uint64_t capas_items = 0;
    const auto admitida = [&](u16 su_version) { return su_version == version || (!capas && su_version == 1); };
    for (u16 i = 0; i < items; ++i) {
        const u16 tipo = laz::lee<u16>(v + 34 + 6 * i), bytes = laz::lee<u16>(v + 36 + 6 * i);
        const u16 su_version = laz::lee<u16>(v + 38 + 6 * i);
        if (tipo == 9 || tipo == 13) return "formato de punto " + std::to_string(c.formato) + " no admitido";
        bytes_items += bytes;
        capas_items += tipo == 10 ? 9 : tipo == 11 ? 1 : tipo == 12 ? 2 : tipo == 14 ? bytes : 0;
        if (tipo == 0 && bytes == 0) continue;
        if (propios < cuantos && !extra) {
            items_propios = items_propios && tipo == kItems[c.formato][propios++] && bytes == kBytes[tipo] && admitida(su_version);
            if (!capas && tipo >= 6 && tipo <= 8) versiones[tipo - 6] = su_version;
        } else {
            items_propios = items_propios && !capas && !extra && tipo == 0 && admitida(su_version), extra = true;
            versiones[3] = su_version;
        }
    }
    items_propios = items_propios && propios == cuantos;
    if (bytes_items != c.longitud_registro) return roto;
    const bool variables = b == kBloquesVariables;
    if (compresor > 3 || (compresor >= 2 && b == 0)) return roto;
    plan->puntos_bloque = b;
    plan->puntos = n;
    // Points compressed one after the other with no chunks: neither decoder
    // reads them (the one under Node fails on them, saying only that it cannot).
    if (compresor == 1) return "compresión punto a punto no admitida";
    // Of a file not compressed at all there is no table to count by: the header's count.
    if (compresor == 0) return absurda();

    // The table of chunks: where it lies (at the end, its place in the last
    // eight bytes, when the writer could not go back to say it), its count,
    // each chunk's bytes (and, of chunks of varying counts, its count) against the last's.
    auto donde = inicio + 8 <= m.n ? laz::lee<i64>(d + inicio) : i64{0};
    if (donde == -1 && m.n >= 8) donde = laz::lee<i64>(d + m.n - 8);
    if (donde < static_cast<i64>(inicio + 8) || static_cast<u64>(donde) + 8 > m.n)
        return "la tabla de bloques del fichero LAZ está fuera del fichero";
    const auto tabla = static_cast<std::size_t>(donde);
    if (laz::lee<u32>(d + tabla) != 0) return "la tabla de bloques del fichero LAZ está dañada";
    const u32 bloques = laz::lee<u32>(d + tabla + 4);
    // Each chunk holds a point at least, and its bytes lie between the points' start and the table.
    if (bloques > tabla - inicio)
        return "la tabla de bloques del fichero LAZ anuncia " + std::to_string(bloques) +
               " bloques, más de los que caben en él";
    // Chunks of one point, each the point whole and the four bytes an empty
    // coder ends with (its last byte, 0 or 1, then zeros), lie one after the
    // other whatever their table says: some writers leave its sizes unset.
    const std::size_t paso = c.longitud_registro + 4;
    bool seguidos = b == 1 && tabla - (inicio + 8) == std::uint64_t{bloques} * paso;
    for (std::size_t k = 0, fin = inicio + 8 + paso - 4; seguidos && k < bloques; ++k, fin += paso)
        seguidos = d[fin] <= 1 && d[fin + 1] == 0 && d[fin + 2] == 0 && d[fin + 3] == 0;
    std::vector<std::uint64_t> cuentas;
    bool caben = true;
    if (seguidos) {
        for (std::size_t k = 0; k <= bloques; ++k) z->inicio_.push_back(inicio + 8 + k * paso);
        cuentas.assign(bloques, 1);
    } else {
        Decodificador dt;
        dt.empieza(d + tabla + 8, d + m.n);
        Enteros tamaños(32, 2);
        std::uint64_t en = inicio + 8;
        i32 ultimo = 0, ultima_cuenta = 0;
        for (u32 i = 0; i < bloques; ++i) {
            if (variables) {
                ultima_cuenta = tamaños.lee(dt, ultima_cuenta, 0);
                if (ultima_cuenta <= 0) return "la tabla de bloques del fichero LAZ está dañada";
                cuentas.push_back(static_cast<u32>(ultima_cuenta));
            }
            z->inicio_.push_back(en);
            ultimo = tamaños.lee(dt, ultimo, 1);
            caben = caben && ultimo != 0;
            en += static_cast<u32>(ultimo);
            caben = caben && en <= tabla;
        }
        // Chunks that do not fill the bytes up to the table are not where the table says.
        caben = caben && en == tabla;
        z->inicio_.push_back(en);
        // Of chunks of varying counts the table is the only word on them:
        // one whose sizes miss the points' bytes cannot be trusted for its
        // counts either.
        if (variables && !caben) return "la tabla de bloques del fichero LAZ está dañada";
    }

    // A layered chunk: its first point whole, its count, each layer's bytes,
    // then the layers. Either decoder takes each layer's bytes as said: a
    // size past its chunk gives the layers after it of other bytes (the
    // decoder under Node reads past its memory), so every chunk is checked
    // before any is decoded.
    if (compresor == 3 && caben)
        for (u32 k = 0; k < bloques; ++k)
            if (auto no = Capas_Del_Bloque(d, z->inicio_[k], z->inicio_[k + 1], bytes_items, capas_items); !no.empty())
                return dañado(k + 1, no);

    // Each chunk's points: of chunks of varying counts, the table's; of
    // layered chunks, the count each begins with after its first point; of
    // the others, the fixed count but for the last, which holds the points
    // whose bytes lie in it.
    // The least and most points the last chunk may hold, when its bytes
    // allow more than one count and the header names none of them.
    std::uint64_t ultimo_de = 0, ultimo_a = 0;
    if (!variables && !seguidos && caben && bloques > 0) {
        for (u32 k = 0; k < bloques; ++k) {
            if (compresor == 3) {
                const std::uint64_t en = z->inicio_[k] + c.longitud_registro;
                if (en + 4 > z->inicio_[k + 1]) return dañado(k + 1, "es más corto que un punto");
                const u32 cuenta = laz::lee<u32>(d + en);
                if (cuenta == 0 || cuenta > b)
                    return dañado(k + 1, "dice tener " + std::to_string(cuenta) + " puntos, y sus bloques tienen " +
                                             std::to_string(b));
                cuentas.push_back(cuenta);
            } else if (k + 1 < bloques) {
                cuentas.push_back(b);
            } else if (items_propios) {
                // Of items it does not decode, the last chunk's count cannot
                // be told: only its bounds are known (below).
                Bloques10 ultimo(c.formato, c.longitud_registro, Versiones10(versiones));
                const auto desde = z->inicio_[k], hasta = z->inicio_[k + 1];
                if (hasta - desde < c.longitud_registro) return dañado(k + 1, "es más corto que un punto");
                // Its coder may end after more than one count of points (a
                // point of few bits may take no byte), of those whose points
                // lie in the header's box: the header's when it is one of
                // them, else the most (no point of the file is lost), or the
                // fewest when the header announces fewer still. A chunk
                // declared larger than memory holds is bounded by the points
                // its bytes hold, decoded one record at a time.
                const Caja_Registros caja(c);
                std::uint64_t dentro = 0;
                std::vector<std::uint64_t> finales;
                if (std::uint64_t{b} * c.longitud_registro <= (std::uint64_t{1} << 28)) {
                    std::vector<u8> salida(static_cast<std::size_t>(b) * c.longitud_registro);
                    finales = ultimo.finales(d + desde, d + hasta, b, salida.data());
                    while (dentro < (finales.empty() ? 0 : finales.back()) &&
                           caja.Dentro(salida.data() + dentro * c.longitud_registro))
                        ++dentro;
                } else {
                    std::vector<u8> registro(c.longitud_registro);
                    finales = ultimo.finales(d + desde, d + hasta, b, registro.data(), &caja, &dentro);
                    dentro = std::min<std::uint64_t>(dentro, finales.empty() ? 0 : finales.back());
                }
                finales.erase(std::upper_bound(finales.begin(), finales.end(), dentro), finales.end());
                const std::uint64_t anunciados = n > std::uint64_t{k} * b ? n - std::uint64_t{k} * b : 0;
                // A coder ended otherwise than LASzip's is no proof of damage:
                // the header's count is taken, and what it decodes is checked
                // against the chunk's bytes and the header's box as any other.
                if (finales.empty()) cuentas.push_back(std::clamp<std::uint64_t>(anunciados, 1, b));
                else if (std::find(finales.begin(), finales.end(), anunciados) != finales.end())
                    cuentas.push_back(anunciados);
                else {
                    cuentas.push_back(anunciados < finales.front() ? finales.front() : finales.back());
                    if (finales.size() > 1) ultimo_de = finales.front(), ultimo_a = finales.back();
                }
            }
        }
    }
    // Whether the chunks' counts are known one by one, or only the most and
    // the fewest points they can hold.
    const bool exactas = cuentas.size() == bloques;
    std::uint64_t total = 0;
    plan->primeros.clear();
    if (exactas) {
        for (auto k : cuentas) plan->primeros.push_back(total), total += k;
        plan->primeros.push_back(total);
    }
    const auto dice = [&](const std::string& tiene, std::uint64_t leer) {
        plan->avisos.push_back("la cabecera anuncia " + std::to_string(n) + " puntos y el fichero tiene " + tiene +
                               "; se leen los " + std::to_string(leer) + (leer < n ? " que hay" : " anunciados"));
        plan->puntos = leer;
    };
    if (exactas) {
        if (ultimo_a > 0) {
            const std::uint64_t antes = total - cuentas.back();
            dice("de " + std::to_string(antes + ultimo_de) + " a " + std::to_string(antes + ultimo_a), std::min(n, total));
        } else if (n != total) {
            dice(std::to_string(total), std::min(n, total));
        }
    } else {
        if (auto no = absurda(); !no.empty()) return no;
        const std::uint64_t como_mucho = std::uint64_t{bloques} * b, al_menos = bloques ? (bloques - 1) * std::uint64_t{b} + 1 : 0;
        if (n > como_mucho)
            return "la cabecera anuncia " + std::to_string(n) + " puntos y el fichero tiene como mucho " +
                   std::to_string(como_mucho) + " (" + std::to_string(bloques) + " bloques de " + std::to_string(b) + ")";
        if (n < al_menos) dice("al menos " + std::to_string(al_menos), n);
    }

    // This converter's own: the items it reads, in chunks that fill the
    // file up to the table. A chunk is decoded whole into memory: chunks of
    // millions of points (a survey in one) are left to the other decoder,
    // which streams them.
    std::uint64_t mayor = 0;
    for (auto k : cuentas) mayor = std::max(mayor, k);
    if (!items_propios || !exactas || variables || std::min(mayor, plan->puntos) * c.longitud_registro > (std::uint64_t{1} << 28))
        return {};
    z->primeros_ = plan->primeros;
    z->leer_ = plan->puntos;
    z->avisos_ = plan->avisos;
    z->formato_ = c.formato;
    z->largo_ = c.longitud_registro;
    z->versiones_ = versiones;
    z->caja_ = Caja_Registros(c);
    plan->propio = std::move(z);
    return {};
}

// Decodes a task's chunks into `salida`: -1, or which chunk is damaged and how (see Recorre).
std::size_t Laz_Propio::decodifica(const Tarea& t, unsigned char* salida, const std::function<bool()>* sigue) const {
    // A thread's models serve every file of its format, record length and items it decodes.
    thread_local std::unique_ptr<Bloques> d;
    thread_local std::tuple<int, std::size_t, std::array<u16, 4>> de{-1, 0, {}};
    if (const auto este = std::tuple{formato_, largo_, versiones_}; !d || de != este) {
        if (formato_ >= 6) d = laz::Bloques_Capas(formato_);
        else d = std::make_unique<Bloques10>(formato_, largo_, Versiones10(versiones_));
        de = este;
    }
    std::uint64_t hecho = 0;
    for (std::size_t k = t.primer_bloque; k < t.primer_bloque + t.bloques; ++k) {
        const std::uint64_t primero = primeros_[k];
        // The chunks past the points read (a header that announces fewer) are not read.
        if (primero >= leer_) break;
        const std::uint64_t n = std::min<std::uint64_t>(primeros_[k + 1] - primero, leer_ - primero);
        u8* q = salida + hecho * largo_;
        // A chunk is decoded up to its own end: what follows is another's.
        if (sigue && !(*sigue)()) return 2 * k;  // given up: the reader reads no more
        if (d->bloque(datos_ + inicio_[k], datos_ + inicio_[k + 1], n, q, sigue) < n) return 2 * k;
        for (std::uint64_t i = 0; i < n; ++i)
            if (!caja_.Dentro(q + i * largo_)) return 2 * k + 1;
        hecho += n;
    }
    return static_cast<std::size_t>(-1);
}

std::string Laz_Propio::Recorre(const std::function<void(const unsigned char*, std::size_t)>& f) const {
    if (leer_ == 0) return {};
    // The first point of a chunk lies whole at its start.
    for (std::size_t k = 0; k + 1 < inicio_.size(); ++k)
        if (inicio_[k + 1] - inicio_[k] < largo_ && primeros_[k] < leer_) return dañado(k + 1, "es más corto que un punto");
    // decodifica() tells a chunk whose points need more bytes than it
    // has (2 k) from one whose points fall outside the header's box (2 k + 1).
    const auto roto = [&](std::size_t r) {
        return dañado(r / 2 + 1, r % 2 ? "da puntos fuera de la caja de la cabecera" : "tiene menos bytes que sus puntos");
    };
    const std::size_t bloques = primeros_.size() - 1;

    // Chunks of tens of thousands of points are a task each; smaller ones go together.
    constexpr std::uint64_t kPuntosTarea = 16384;
    std::vector<Tarea> tareas;
    std::uint64_t mayor = 0;
    for (std::size_t k = 0; k < bloques && primeros_[k] < leer_;) {
        Tarea t{k, 0, primeros_[k], 0};
        while (k < bloques && primeros_[k] < leer_ && (t.bloques == 0 || primeros_[k + 1] - t.primer_punto <= kPuntosTarea))
            ++t.bloques, ++k;
        t.puntos = std::min(primeros_[k], leer_) - t.primer_punto;
        mayor = std::max(mayor, t.puntos);
        tareas.push_back(t);
    }

    // Chunks too large to hold many of at once (a whole survey in one) are
    // read here, a chunk at a time, without threads; so is a file of one task.
    const int nucleos = vlm::nucleos_del_proceso();
    const std::uint64_t kMemoria = std::uint64_t{1} << 29;
    const std::size_t huecos =
        static_cast<std::size_t>(std::min<std::uint64_t>(2 * static_cast<std::uint64_t>(nucleos) + 2,
                                                          kMemoria / std::max<std::uint64_t>(1, mayor * largo_)));
    const std::size_t hilos = std::min<std::size_t>({tareas.size(), static_cast<std::size_t>(std::max(1, nucleos - 1)),
                                                     huecos > 1 ? huecos - 1 : 0});
    constexpr std::size_t kSano = static_cast<std::size_t>(-1);
    if (hilos <= 1 || tareas.size() == 1) {
        std::vector<u8> b(static_cast<std::size_t>(mayor * largo_));
        for (const auto& t : tareas) {
            if (const std::size_t k = decodifica(t, b.data()); k != kSano) return roto(k);
            f(b.data(), static_cast<std::size_t>(t.puntos));
        }
        return {};
    }

    // Threads take the next task, decode it into its slot (a task's place
    // in a ring of slots) once the reader has let go of the task before it
    // there, and the reader takes the tasks in order.
    std::vector<std::vector<u8>> hueco(huecos, std::vector<u8>(static_cast<std::size_t>(mayor * largo_)));
    std::vector<char> listo(tareas.size(), 0);
    std::vector<std::size_t> roto_en(tareas.size(), kSano);
    std::mutex mx;
    std::condition_variable hay_listo, hay_hueco;
    std::size_t siguiente = 0, leido = 0;
    bool parar = false;
    // The first damaged task a worker has found (0 once the reader is done):
    // the reader reads none after it, so a worker on a later one stops
    // within its chunk rather than decode points nobody reads.
    std::atomic<std::size_t> primero_roto{tareas.size()};
    auto trabaja = [&] {
        for (;;) {
            std::size_t i;
            {
                std::unique_lock<std::mutex> l(mx);
                if (parar || siguiente == tareas.size() || siguiente > primero_roto) return;
                i = siguiente++;
                hay_hueco.wait(l, [&] { return parar || i < leido + huecos; });
                if (parar) return;
            }
            const std::function<bool()> sigue = [&, i] { return i <= primero_roto.load(std::memory_order_relaxed); };
            const std::size_t k = decodifica(tareas[i], hueco[i % huecos].data(), &sigue);
            if (k != kSano)
                for (std::size_t r = primero_roto.load(); i < r && !primero_roto.compare_exchange_weak(r, i);) {
                }
            {
                std::lock_guard<std::mutex> l(mx);
                roto_en[i] = k;
                listo[i] = 1;
            }
            hay_listo.notify_all();
        }
    };
    const auto acaba = [&](std::vector<std::thread>& th) {
        primero_roto = 0;
        {
            std::lock_guard<std::mutex> l(mx);
            parar = true;
        }
        hay_hueco.notify_all();
        for (auto& t : th) t.join();
    };
    std::vector<std::thread> th;
    for (std::size_t k = 0; k < hilos; ++k) th.emplace_back(trabaja);
    std::string error;
    try {
        for (std::size_t i = 0; i < tareas.size(); ++i) {
            std::size_t k;
            {
                std::unique_lock<std::mutex> l(mx);
                hay_listo.wait(l, [&] { return listo[i] != 0; });
                k = roto_en[i];
            }
            // A damaged chunk stops the file: nothing of it is read further.
            if (k != kSano) {
                error = roto(k);
                break;
            }
            f(hueco[i % huecos].data(), static_cast<std::size_t>(tareas[i].puntos));
            {
                std::lock_guard<std::mutex> l(mx);
                leido = i + 1;
            }
            hay_hueco.notify_all();
        }
    } catch (...) {
        acaba(th);
        throw;
    }
    acaba(th);
    return error;
}

}  // namespace vlm::lidar
