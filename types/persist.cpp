#include "types/persist.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <compare>
#include <exception>
#include <iterator>
#include <latch>
#include <limits>
#include <memory>
#include <thread>
#include <type_traits>

#include "common/memoria_grande.h"
#include "common/nucleos.h"
#include "types/cp1252.h"
#include "types/huella.h"

static_assert(std::endian::native == std::endian::little,
              "the byte form is little-endian and is copied in bulk");

namespace vlm {
namespace {

bool es_ascii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Fewest bytes one element of each array can take in a file; a descriptor
// whose count times this exceeds what is left cannot be genuine.
template <class T> constexpr std::size_t min_bytes() { return sizeof(T); }  // plain numbers
template <> constexpr std::size_t min_bytes<Texto_Compacto>() { return 2; }

// Arrays of texts: the records hold theirs compact.
template <class T>
constexpr bool es_texto = std::is_same_v<T, Texto_Compacto>;
template <> constexpr std::size_t min_bytes<udt_Conexion>() { return 4 + 2 + 4 + 4; }
template <> constexpr std::size_t min_bytes<T_Texto>() { return 104; }
template <> constexpr std::size_t min_bytes<udt_capa>() { return 14; }
template <> constexpr std::size_t min_bytes<T_vert0>() { return 24; }
template <> constexpr std::size_t min_bytes<T_Curvado0>() { return 4 + 2 + 4 + 2; }
// Two texts, the header (96 with its two empty texts), seven point descriptors, the
// terrain model, three more descriptors and their counts, contours, view.
template <> constexpr std::size_t min_bytes<u_Velmora1>() {
    return 2 + 2 + 96 + (4 + 7 * 2) + (4 + 3 * 2 + 4) + (4 + 2) + (4 + 2) + (8 + 2) + (4 + 48 + 2) + 382 + 2;
}

void escribe_descriptor(Escritor& w, std::size_t n) {
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw ErrorFormato("Matriz de " + std::to_string(n) + " elementos: no cabe en el fichero",
                           w.posicion());
    w.i16(1);
    w.i32(static_cast<std::int32_t>(n));
    w.i32(0);
}

// Arrays of plain numbers go in one copy: the file layout is the memory layout.
template <class T>
void escribe_arr(Escritor& w, const VArray<T>& a) {
    if (!a.dimensioned()) { w.i16(0); return; }
    escribe_descriptor(w, a.size());
    if constexpr (std::is_arithmetic_v<T>) {
        w.raw(a.data(), a.size() * sizeof(T));
    } else if constexpr (es_texto<T>) {
        for (const auto& s : a) w.texto(s);
    } else {
        for (const auto& e : a) Escribe(w, e);
    }
}

// From this many bytes an array's room is asked in huge pages.
constexpr std::size_t kArray_Grande = std::size_t{4} << 20;

// Sizes `a` to n elements. A survey's long arrays of numbers and texts get
// their room in huge pages first: filling them then takes a fault per 2 MB
// instead of one per 4 kB, most of the time of filling fresh memory.
template <class T>
void dimensiona(VArray<T>& a, std::int32_t n) {
    if constexpr (std::is_arithmetic_v<T> || es_texto<T>) {
        if (static_cast<std::size_t>(n) * sizeof(T) >= kArray_Grande) {
            a.Erase();
            reserva_grande(a.vec(), static_cast<std::size_t>(n));
        }
    }
    a.ReDim(n - 1);
}

// The numbers held in a run of a file's bytes, read one by one whatever
// their alignment there: a vector filled from it copies them straight into
// its room, with no value-initialising pass over memory the copy writes next.
template <class T>
class Numeros_en_Bytes {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = T;
    Numeros_en_Bytes() = default;
    explicit Numeros_en_Bytes(const char* p) : p_(p) {}
    T operator*() const {
        T v;
        std::memcpy(&v, p_, sizeof v);
        return v;
    }
    T operator[](difference_type i) const { return *(*this + i); }
    Numeros_en_Bytes& operator++() { return *this += 1; }
    Numeros_en_Bytes operator++(int) { auto c = *this; ++*this; return c; }
    Numeros_en_Bytes& operator--() { return *this -= 1; }
    Numeros_en_Bytes operator--(int) { auto c = *this; --*this; return c; }
    Numeros_en_Bytes& operator+=(difference_type d) { p_ += d * difference_type(sizeof(T)); return *this; }
    Numeros_en_Bytes& operator-=(difference_type d) { return *this += -d; }
    friend Numeros_en_Bytes operator+(Numeros_en_Bytes a, difference_type d) { return a += d; }
    friend Numeros_en_Bytes operator+(difference_type d, Numeros_en_Bytes a) { return a += d; }
    friend Numeros_en_Bytes operator-(Numeros_en_Bytes a, difference_type d) { return a -= d; }
    friend difference_type operator-(Numeros_en_Bytes a, Numeros_en_Bytes b) {
        return (a.p_ - b.p_) / difference_type(sizeof(T));
    }
    bool operator==(const Numeros_en_Bytes& o) const { return p_ == o.p_; }
    auto operator<=>(const Numeros_en_Bytes& o) const { return p_ <=> o.p_; }

private:
    const char* p_ = nullptr;
};

template <class T>
void lee_arr(Lector& r, VArray<T>& a) {
    std::int32_t n = 0;
    constexpr std::size_t minimo = min_bytes<T>();
    if (!r.descriptor(n, minimo)) { a.Erase(); return; }
    if constexpr (std::is_arithmetic_v<T>) {
        // The room is asked first (in huge pages for a long array), then
        // written once, by the copy.
        const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(T);
        const char* desde = r.a_leer(bytes);
        std::vector<T> v;
        if (bytes >= kArray_Grande) reserva_grande(v, static_cast<std::size_t>(n));
        v.assign(Numeros_en_Bytes<T>(desde), Numeros_en_Bytes<T>(desde + bytes));
        a.assign(std::move(v));
    } else if constexpr (es_texto<T>) {
        // Millions of point names and codes go through here: each is filled
        // in place, a short one with no allocation.
        dimensiona(a, n);
        for (auto& e : a) r.texto_en(e);
    } else {
        a.ReDim(n - 1);
        for (auto& e : a) Lee(r, e);
    }
}

// Passes over an array as lee_arr would read it, failing where it would.
template <class T>
void salta_arr(Lector& r) {
    std::int32_t n = 0;
    if (!r.descriptor(n, min_bytes<T>())) return;
    if constexpr (std::is_arithmetic_v<T>) {
        r.salta(static_cast<std::size_t>(n) * sizeof(T));
    } else {
        static_assert(es_texto<T>);
        r.salta_textos(static_cast<std::size_t>(n));
    }
}

// From this many points a drawing's arrays are decoded each on a thread of
// its own: most of the time of opening a survey goes into filling them.
constexpr std::int32_t kPuntos_En_Paralelo = 100'000;

// Tasks started each on a thread of its own as they are given, joined by
// espera() or, at the latest, when destroyed. A task no thread can be had
// for runs at once on this one.
class En_Curso {
public:
    En_Curso() = default;
    En_Curso(const En_Curso&) = delete;
    En_Curso& operator=(const En_Curso&) = delete;
    ~En_Curso() { junta(); }
    void lanza(std::function<void()> f) {
        tareas_.push_back(std::make_unique<Tarea>());
        Tarea* t = tareas_.back().get();
        t->f = std::move(f);
        try {
            t->hilo = std::thread([t] { t->corre(); });
        } catch (...) {
            t->corre();
        }
    }
    // Joins them all; rethrows the first failure in the order they were given.
    void espera() {
        junta();
        for (const auto& t : tareas_)
            if (t->fallo) std::rethrow_exception(t->fallo);
        tareas_.clear();
    }

private:
    struct Tarea {
        std::function<void()> f;
        std::exception_ptr fallo;
        std::thread hilo;
        void corre() {
            try {
                f();
            } catch (...) {
                fallo = std::current_exception();
            }
        }
    };
    void junta() {
        for (const auto& t : tareas_)
            if (t->hilo.joinable()) t->hilo.join();
    }
    std::vector<std::unique_ptr<Tarea>> tareas_;
};

// f(0) .. f(n-1), taken in turn by this thread and up to 15 more (one per
// core the process may run on) as each comes free; rethrows the failure of
// the lowest index that failed.
void en_paralelo(std::size_t n, const std::function<void(std::size_t)>& f) {
    std::vector<std::exception_ptr> fallo(n);
    std::atomic<std::size_t> siguiente{0};
    auto corre = [&] {
        for (std::size_t i; (i = siguiente.fetch_add(1)) < n;) {
            try {
                f(i);
            } catch (...) {
                fallo[i] = std::current_exception();
            }
        }
    };
    const std::size_t hilos = std::min<std::size_t>({n, std::size_t(nucleos_del_proceso()), 16});
    std::vector<std::thread> otros;
    for (std::size_t k = 1; k < hilos; ++k) {
        try {
            otros.emplace_back(corre);
        } catch (...) {
            break;  // fewer threads: those there are take the rest
        }
    }
    corre();
    for (auto& h : otros) h.join();
    for (auto& e : fallo)
        if (e) std::rethrow_exception(e);
}

// An array's Huella is taken in pieces of this many elements, each on
// whichever thread is free, and the pieces' Huellas hashed in order with the
// array's descriptor: a survey's longest array then no longer sets the time
// of telling whether the project changed.
constexpr std::size_t kElementos_Por_Trozo = std::size_t{1} << 18;

// The Huella of elements [desde, hasta) of an array, in the file's form.
template <class T>
std::uint64_t huella_trozo(const VArray<T>& a, std::size_t desde, std::size_t hasta) {
    Huella h;
    if constexpr (std::is_arithmetic_v<T>) {
        h.mete(std::string_view(reinterpret_cast<const char*>(a.data() + desde), (hasta - desde) * sizeof(T)));
    } else {
        static_assert(es_texto<T>);
        thread_local std::string bufer;
        const Vertedero vierte = [&h](std::string_view trozo) { h.mete(trozo); };
        Escritor w(bufer, vierte, std::size_t{64} << 10);
        for (std::size_t i = desde; i < hasta; ++i) w.texto(a[i]);
        w.termina();
    }
    return h.fin();
}

// One array of a record summed up by escribe_huellas.
struct Array_Resumido {
    std::function<std::uint64_t(std::size_t, std::size_t)> trozo;  // huella_trozo of the array
    std::size_t elementos = 0;
    bool dimensionado = false;
};

template <class T>
Array_Resumido resumido(const VArray<T>& a) {
    return {[&a](std::size_t desde, std::size_t hasta) { return huella_trozo(a, desde, hasta); }, a.size(),
            a.dimensioned()};
}

// The Huellas of a record's arrays into the writer in their order, their
// pieces taken at once.
template <std::size_t N>
void escribe_huellas(Escritor& w, const Array_Resumido (&arrays)[N]) {
    std::size_t primero[N + 1] = {};
    for (std::size_t k = 0; k < N; ++k)
        primero[k + 1] = primero[k] + (arrays[k].elementos + kElementos_Por_Trozo - 1) / kElementos_Por_Trozo;
    std::vector<std::uint64_t> trozos(primero[N]);
    en_paralelo(trozos.size(), [&](std::size_t t) {
        const std::size_t k = std::size_t(std::upper_bound(primero, primero + N + 1, t) - primero) - 1;
        const std::size_t desde = (t - primero[k]) * kElementos_Por_Trozo;
        trozos[t] = arrays[k].trozo(desde, std::min(arrays[k].elementos, desde + kElementos_Por_Trozo));
    });
    for (std::size_t k = 0; k < N; ++k) {
        Huella h;
        const std::uint64_t cabeza[2] = {arrays[k].dimensionado ? 1u : 0u, arrays[k].elementos};
        h.mete(std::string_view(reinterpret_cast<const char*>(cabeza), sizeof cabeza));
        h.mete(std::string_view(reinterpret_cast<const char*>(trozos.data() + primero[k]),
                                (primero[k + 1] - primero[k]) * sizeof(std::uint64_t)));
        const std::uint64_t x = h.fin();
        w.raw(&x, sizeof x);
    }
}

}  // namespace

Escritor::Escritor(std::string& destino, std::size_t previsto) : out_(&destino) {
    const std::size_t usado = destino.size();
    destino.resize(usado + previsto);
    p_ = destino.data() + usado;
    fin_ = destino.data() + destino.size();
}

Escritor::Escritor(std::string& bufer, const Vertedero& vierte, std::size_t tamaño)
    : out_(&bufer), vierte_(&vierte) {
    if (bufer.size() < tamaño) bufer.resize(tamaño);
    p_ = bufer.data();
    fin_ = bufer.data() + bufer.size();
}

void Escritor::vierte_bufer() {
    const std::size_t n = static_cast<std::size_t>(p_ - out_->data());
    if (n) (*vierte_)(std::string_view(out_->data(), n));
    vertidos_ += n;
    p_ = out_->data();
}

void Escritor::lento(const void* src, std::size_t n) {
    if (!out_) {
        contados_ += n;
        return;
    }
    if (vierte_) {
        vierte_bufer();
        // A big array goes from the record to the file without a copy.
        if (n >= out_->size() / 2) {
            (*vierte_)(std::string_view(static_cast<const char*>(src), n));
            vertidos_ += n;
            return;
        }
    } else {
        const std::size_t usado = posicion();
        out_->resize(std::max(out_->size() * 2, usado + n + 256));
        p_ = out_->data() + usado;
        fin_ = out_->data() + out_->size();
    }
    if (n) std::memcpy(p_, src, n);
    p_ += n;
}

void Escritor::termina() {
    if (!out_) return;
    if (vierte_) {
        vierte_bufer();
        return;
    }
    const std::size_t usado = posicion();
    out_->resize(usado);
    p_ = out_->data() + usado;
    fin_ = p_;
}

void Escritor::texto_general(std::string_view utf8) {
    std::string_view bytes = utf8;
    if (!es_ascii(utf8)) {
        tmp_.clear();
        utf8_a_cp1252_append(utf8, tmp_);
        bytes = tmp_;
    }
    if (bytes.size() > 0xFFFF)
        throw ErrorFormato("Texto de " + std::to_string(bytes.size()) +
                               " bytes: no cabe en el fichero (máximo 65535)",
                           posicion());
    std::uint16_t n = static_cast<std::uint16_t>(bytes.size());
    raw(&n, 2);
    raw(bytes.data(), bytes.size());
}

Lector::Lector(std::string_view datos, std::size_t inicio)
    : ini_(datos.data()), p_(datos.data()), fin_(datos.data() + datos.size()) {
    if (inicio > datos.size()) falla("El fichero termina antes de tiempo");
    p_ += inicio;
}

void Lector::falla(const std::string& msg) const {
    throw ErrorFormato(msg + " (posición " + std::to_string(posicion()) + ")", posicion());
}

void Lector::necesita(std::size_t n) {
    if (quedan() < n) falla("El fichero termina antes de tiempo");
}


std::string Lector::texto() {
    std::string s;
    texto_en(s);
    return s;
}

void Lector::texto_en(std::string& s) {
    std::uint16_t n;
    raw(&n, 2);
    necesita(n);
    std::string_view bytes(p_, n);
    p_ += n;
    if (es_ascii(bytes)) s.assign(bytes);
    else s = cp1252_a_utf8(bytes);
}

void Lector::texto_en(Texto_Compacto& s) {
    std::uint16_t n;
    raw(&n, 2);
    if (n == 0) {
        s.clear();
        return;
    }
    // A survey's names are short ASCII: one 8-byte load, its bytes past
    // the text cleared, becomes the text's word.
    if (n <= Texto_Compacto::kEnLinea && quedan() >= 8) {
        std::uint64_t b;
        std::memcpy(&b, p_, 8);
        b &= ~std::uint64_t{0} >> (64 - 8 * n);
        if ((b & 0x8080808080808080ull) == 0) {
            p_ += n;
            s.pon_palabra(b, n);
            return;
        }
    }
    necesita(n);
    std::string_view bytes(p_, n);
    p_ += n;
    if (es_ascii(bytes)) s.assign(bytes);
    else s = cp1252_a_utf8(bytes);
}

void Lector::salta_textos(std::size_t n) {
    // A survey's codes and information are mostly empty: a run of empty
    // texts (two zero bytes each) is passed four at a time.
    static constexpr char ceros[8] = {};
    while (n > 0) {
        if (n >= 4 && quedan() >= 8 && std::memcmp(p_, ceros, 8) == 0) {
            p_ += 8;
            n -= 4;
        } else {
            salta_texto();
            --n;
        }
    }
}

bool Lector::descriptor(std::int32_t& cuenta, std::size_t min_elemento) {
    const std::int16_t dims = i16();
    if (dims == 0) { cuenta = 0; return false; }
    if (dims != 1) {
        p_ -= 2;
        falla("Matriz de " + std::to_string(dims) + " dimensiones: el formato solo admite 0 o 1");
    }
    const std::int32_t n = i32();
    const std::int32_t inferior = i32();
    if (inferior != 0) {
        p_ -= 4;
        falla("Matriz con límite inferior " + std::to_string(inferior) + ": el formato solo admite 0");
    }
    if (n < 0 || static_cast<std::uint64_t>(n) * min_elemento > quedan()) {
        p_ -= 8;
        falla("Matriz de " + std::to_string(n) + " elementos: no caben en los " +
              std::to_string(quedan() - 8) + " bytes que quedan");
    }
    cuenta = n;
    return true;
}

// ---- writers --------------------------------------------------------------

void Escribe(Escritor& w, const u_Cabecera& r) {
    w.i32(r.CLASE);
    w.texto(r.Nombre);
    w.f64(r.Pk); w.f64(r.ZEje); w.f64(r.ZTerr); w.f64(r.Terraplen); w.f64(r.Desmonte);
    w.texto(r.Otro);
    w.f64(r.XIzq); w.f64(r.YIzq); w.f64(r.Xeje); w.f64(r.Yeje); w.f64(r.XDch); w.f64(r.YDrh);
}

void Escribe(Escritor& w, const u_Puntos& r) {
    w.i32(r.nPtos);
    if (w.con_resumen() && r.nPtos >= kPuntos_En_Paralelo) {
        const Array_Resumido arrays[7] = {resumido(r.Nmb),    resumido(r.X),      resumido(r.Y),    resumido(r.z),
                                          resumido(r.Codigo), resumido(r.Inform), resumido(r.CapaP)};
        escribe_huellas(w, arrays);
        return;
    }
    escribe_arr(w, r.Nmb);
    escribe_arr(w, r.X);
    escribe_arr(w, r.Y);
    escribe_arr(w, r.z);
    escribe_arr(w, r.Codigo);
    escribe_arr(w, r.Inform);
    escribe_arr(w, r.CapaP);
}

void Escribe(Escritor& w, const u_Triangulos& r) {
    w.i32(r.NoTri);
    if (w.con_resumen() && r.NoTri >= kPuntos_En_Paralelo) {
        const Array_Resumido arrays[3] = {resumido(r.V1), resumido(r.V2), resumido(r.V3)};
        escribe_huellas(w, arrays);
    } else {
        escribe_arr(w, r.V1);
        escribe_arr(w, r.V2);
        escribe_arr(w, r.V3);
    }
    w.i32(r.TriCol);
}

void Escribe(Escritor& w, const udt_Conexion& r) {
    w.i32(r.nVer);
    escribe_arr(w, r.Ver);
    w.i32(r.col);
    w.i32(r.Capa);
}

void Escribe(Escritor& w, const u_Conexiones& r) {
    w.i32(r.NoPoli);
    escribe_arr(w, r.Cn);
}

void Escribe(Escritor& w, const T_Texto& r) {
    w.texto(r.Text);
    w.i16(r.CAP);
    w.f64(r.X1); w.f64(r.Y1); w.f64(r.X2); w.f64(r.Y2); w.f64(r.X3); w.f64(r.Y3);
    w.f64(r.Angl); w.f64(r.Alto); w.f64(r.ancho);
    w.i32(r.Color);
    w.texto(r.estilo);
    w.texto(r.Tipo);
    w.i16(r.JustH); w.i16(r.JustV);
    w.f64(r.Anch_R); w.f64(r.long_T);
}

void Escribe(Escritor& w, const u_Texto& r) {
    w.i32(r.NoTex);
    escribe_arr(w, r.TeX);
}

void Escribe(Escritor& w, const udt_capa& r) {
    w.texto(r.Nombre);
    w.i16(r.activa);
    w.i32(r.Color);
    w.i16(r.tiplin);
    w.f32(r.grosor);
}

void Escribe(Escritor& w, const u_Capas& r) {
    w.i32(r.nocap);
    w.i32(r.Caprincipal);
    escribe_arr(w, r.Capas);
}

void Escribe(Escritor& w, const u_Param& r) {
    w.i32(r.color_F); w.i32(r.color_m);
    w.f64(r.Maestras); w.f64(r.finas);
    w.i16(r.segment); w.i16(r.FormacC); w.i16(r.AlineaC);
    w.f64(r.Z_Max); w.f64(r.Z_Min);
    w.i16(r.Hecho);
}

void Escribe(Escritor& w, const T_vert0& r) { w.f64(r.X); w.f64(r.Y); w.f64(r.z); }

// X, Y, z per vertex, as an array of vertices is written, whichever way the
// line holds its heights.
static void escribe_arr(Escritor& w, const Vertices_Curva& a) {
    if (!a.dimensioned()) { w.i16(0); return; }
    escribe_descriptor(w, a.size());
    for (std::size_t i = 0; i < a.size(); ++i) Escribe(w, a[i]);
}

void Escribe(Escritor& w, const T_Curvado0& r) {
    w.i32(r.nVer);
    escribe_arr(w, r.Ver);
    w.i32(r.col);
    w.i16(r.Maest);
}

void Escribe(Escritor& w, const udt_Curvas& r) {
    w.i32(r.NoCurvas);
    Escribe(w, r.Param);
    escribe_arr(w, r.Cv);
}

void Escribe(Escritor& w, const u_Zoom1& r) {
    w.f64(r.MaxX); w.f64(r.MinX); w.f64(r.MaxY); w.f64(r.MinY); w.f64(r.MaxZ); w.f64(r.MinZ);
    w.f64(r.LonX); w.f64(r.LonY); w.f64(r.LonZ);
    w.i16(r.PasaMaxMin);
    w.f64(r.oY); w.f64(r.Ox); w.f64(r.EE); w.f64(r.DrawX); w.f64(r.DrawY); w.f64(r.Zoom);
    w.i32(r.hdcdraw);
    w.f64(r.Def_Vert);
}

void Escribe(Escritor& w, const T_Puntos& r) {
    for (std::int32_t v : {r.DibujaPtos, r.EstiloColor, r.Tamaño, r.Forma, r.ColorFijo, r.colNum, r.colNom,
                           r.colCta, r.colCód, r.posNum, r.posNom, r.posCta, r.posCód, r.RotNum, r.RotNom,
                           r.RotCta, r.RotCód, r.DecimalesZ})
        w.i32(v);
}

void Escribe(Escritor& w, const T_Polilineas& r) { w.i32(r.DibujaPol); }

void Escribe(Escritor& w, const T_Mdt& r) {
    w.i32(r.DibujarTrianulos); w.i32(r.DibujarCurvado);
    w.f64(r.EquidFinas); w.f64(r.EquidMaestras);
    w.i32(r.ColorTriangulos); w.i32(r.ColorFinas); w.i32(r.ColorMaestras); w.i32(r.TipoLineasTri);
    w.i16(r.EstiloTriangulos);
    w.i32(r.DibujaCentroT); w.i32(r.Contorno); w.i32(r.ContornoCol); w.i32(r.EstiloCurvas);
}

void Escribe(Escritor& w, const T_Cuadricula& r) {
    w.f64(r.IntervH); w.f64(r.IntervV);
    w.i32(r.ColorLineas); w.i32(r.ColorTextos); w.i32(r.DibujarTextos); w.i32(r.DibujarCuadricula);
    w.i32(r.TipoMarca);
    w.i16(r.DecimalesText);
    w.i32(r.ControlAutomat);
    w.i32(r.añadir_Iqui); w.i32(r.añadir_Drch); w.i32(r.añadir_Arri); w.i32(r.añadir_Abaj);
}

void Escribe(Escritor& w, const T_Prefijo& r) {
    w.f64(r.X); w.f64(r.Y); w.f64(r.z); w.f64(r.aX); w.f64(r.aY); w.f64(r.aZ);
    w.i32(r.ON); w.i32(r.Modi);
}

u_Zoom1 Vista_Neutra(const u_Zoom1& z) {
    u_Zoom1 n;
    n.Def_Vert = z.Def_Vert;
    return n;
}

void Escribe(Escritor& w, const u_Parametros& r) {
    Escribe(w, w.con_vista_neutra() ? Vista_Neutra(r.Zm) : r.Zm);
    Escribe(w, r.Pun);
    Escribe(w, r.Pols);
    Escribe(w, r.Tri);
    Escribe(w, r.Cua);
    Escribe(w, r.Pref);
}

void Escribe(Escritor& w, const u_Velmora1& r) {
    w.texto(r.CLASE);
    w.texto(r.Nombre);
    Escribe(w, r.Cb);
    // A lent record is written from the drawing that holds its parts: the
    // same bytes as when the record held them itself.
    const Entidades_Ref e = r.Entidades();
    Escribe(w, e.Pt);
    Escribe(w, e.Tr);
    Escribe(w, e.Cn);
    Escribe(w, e.TeX);
    Escribe(w, r.Cp);
    Escribe(w, e.Cv);
    Escribe(w, r.Pr);
    w.texto(r.OT);
}

void Escribe(Escritor& w, const u_Velmora2& r) {
    w.i32(r.N);
    w.i32(r.a);
    escribe_arr(w, r.D);
}

void Escribe(Escritor& w, const u_Zoom& r) {
    w.f64(r.Ox); w.f64(r.oY); w.f64(r.EE); w.f64(r.Zoom); w.f64(r.MaxZ); w.f64(r.MinZ);
}

void Escribe(Escritor& w, const u_Cheks& r) {
    for (std::int16_t v : {r.puntos, r.Numres, r.Nombrs, r.Codigs, r.Cotas, r.Polis, r.Triang, r.Curvas}) w.i16(v);
}

void Escribe(Escritor& w, const u_Velmora& r) {
    w.texto(r.Vers);
    Escribe(w, r.Pt);
    Escribe(w, r.Tr);
    Escribe(w, r.cX);
    Escribe(w, r.Cp);
    Escribe(w, r.Curv);
    Escribe(w, r.Zm);
    Escribe(w, r.cK);
}

// ---- readers --------------------------------------------------------------

void Lee(Lector& r, u_Cabecera& x) {
    x = {};
    x.CLASE = r.i32();
    x.Nombre = r.texto();
    x.Pk = r.f64(); x.ZEje = r.f64(); x.ZTerr = r.f64(); x.Terraplen = r.f64(); x.Desmonte = r.f64();
    x.Otro = r.texto();
    x.XIzq = r.f64(); x.YIzq = r.f64(); x.Xeje = r.f64(); x.Yeje = r.f64(); x.XDch = r.f64(); x.YDrh = r.f64();
}

namespace {

// A long array of texts is filled in pieces of this many, each by a task of
// its own: one task filling a survey's ten million names was the last to end.
constexpr std::int32_t kTextos_Por_Trozo = 1 << 20;

// An array of texts as lee_arr reads it: the first pass (here) finds every
// fault in order and where each piece starts; one task sizes the array and
// a task per piece fills it once it is sized, while the caller reads on.
void textos_en_curso(Lector& r, VArray<Texto_Compacto>& a, En_Curso& curso) {
    Lector ini = r;
    std::int32_t n = 0;
    if (!r.descriptor(n, min_bytes<Texto_Compacto>()) || n < 2 * kTextos_Por_Trozo) {
        r = ini;
        curso.lanza([ini, &a]() mutable { lee_arr(ini, a); });
        salta_arr<Texto_Compacto>(r);
        return;
    }
    struct Dimensionado {
        std::latch hecho{1};
        bool bien = false;
    };
    auto d = std::make_shared<Dimensionado>();
    curso.lanza([&a, n, d] {
        struct Avisa {
            Dimensionado& d;
            ~Avisa() { d.hecho.count_down(); }
        } avisa{*d};
        dimensiona(a, n);
        d->bien = true;
    });
    for (std::int32_t i = 0; i < n; i += kTextos_Por_Trozo) {
        const std::int32_t fin = std::min(n, i + kTextos_Por_Trozo);
        curso.lanza([desde = r, &a, i, fin, d]() mutable {
            d->hecho.wait();
            if (!d->bien) return;  // the sizing's failure is the one reported
            for (std::int32_t k = i; k < fin; ++k) desde.texto_en(a[static_cast<std::size_t>(k)]);
        });
        r.salta_textos(static_cast<std::size_t>(fin - i));
    }
}

// A survey's points: a first pass finds where each array starts and every
// fault the reading in order would find, at the same byte; each array is
// then filled from its start by a task of `curso`, while the caller reads on.
// A small drawing's points are read here, in order.
void lee_puntos(Lector& r, u_Puntos& x, En_Curso& curso) {
    x = {};
    x.nPtos = r.i32();
    if (x.nPtos < kPuntos_En_Paralelo) {
        lee_arr(r, x.Nmb);
        lee_arr(r, x.X);
        lee_arr(r, x.Y);
        lee_arr(r, x.z);
        lee_arr(r, x.Codigo);
        lee_arr(r, x.Inform);
        lee_arr(r, x.CapaP);
        return;
    }
    auto en_curso = [&](auto& a, auto salta) {
        curso.lanza([ini = r, &a]() mutable { lee_arr(ini, a); });
        salta(r);
    };
    textos_en_curso(r, x.Nmb, curso);
    en_curso(x.X, salta_arr<double>);
    en_curso(x.Y, salta_arr<double>);
    en_curso(x.z, salta_arr<double>);
    textos_en_curso(r, x.Codigo, curso);
    textos_en_curso(r, x.Inform, curso);
    en_curso(x.CapaP, salta_arr<std::int16_t>);
}

// A model's triangles the same way.
void lee_triangulos(Lector& r, u_Triangulos& x, En_Curso& curso) {
    x = {};
    x.NoTri = r.i32();
    if (x.NoTri < kPuntos_En_Paralelo) {
        lee_arr(r, x.V1);
        lee_arr(r, x.V2);
        lee_arr(r, x.V3);
    } else {
        for (auto* v : {&x.V1, &x.V2, &x.V3}) {
            curso.lanza([ini = r, v]() mutable { lee_arr(ini, *v); });
            salta_arr<std::int32_t>(r);
        }
    }
    x.TriCol = r.i32();
}

}  // namespace

void Lee(Lector& r, u_Puntos& x) {
    En_Curso curso;
    lee_puntos(r, x, curso);
    curso.espera();
}

void Lee(Lector& r, u_Triangulos& x) {
    En_Curso curso;
    lee_triangulos(r, x, curso);
    curso.espera();
}

void Lee(Lector& r, udt_Conexion& x) {
    x = {};
    x.nVer = r.i32();
    lee_arr(r, x.Ver);
    x.col = r.i32();
    x.Capa = r.i32();
}

void Lee(Lector& r, u_Conexiones& x) {
    x = {};
    x.NoPoli = r.i32();
    lee_arr(r, x.Cn);
}

void Lee(Lector& r, T_Texto& x) {
    x = {};
    x.Text = r.texto();
    x.CAP = r.i16();
    x.X1 = r.f64(); x.Y1 = r.f64(); x.X2 = r.f64(); x.Y2 = r.f64(); x.X3 = r.f64(); x.Y3 = r.f64();
    x.Angl = r.f64(); x.Alto = r.f64(); x.ancho = r.f64();
    x.Color = r.i32();
    x.estilo = r.texto();
    x.Tipo = r.texto();
    x.JustH = r.i16(); x.JustV = r.i16();
    x.Anch_R = r.f64(); x.long_T = r.f64();
}

void Lee(Lector& r, u_Texto& x) {
    x = {};
    x.NoTex = r.i32();
    lee_arr(r, x.TeX);
}

void Lee(Lector& r, udt_capa& x) {
    x = {};
    x.Nombre = r.texto();
    x.activa = r.i16();
    x.Color = r.i32();
    x.tiplin = r.i16();
    x.grosor = r.f32();
}

void Lee(Lector& r, u_Capas& x) {
    x = {};
    x.nocap = r.i32();
    x.Caprincipal = r.i32();
    lee_arr(r, x.Capas);
}

void Lee(Lector& r, u_Param& x) {
    x = {};
    x.color_F = r.i32(); x.color_m = r.i32();
    x.Maestras = r.f64(); x.finas = r.f64();
    x.segment = r.i16(); x.FormacC = r.i16(); x.AlineaC = r.i16();
    x.Z_Max = r.f64(); x.Z_Min = r.f64();
    x.Hecho = r.i16();
}

void Lee(Lector& r, T_vert0& x) { x.X = r.f64(); x.Y = r.f64(); x.z = r.f64(); }

static void lee_arr(Lector& r, Vertices_Curva& a) {
    std::int32_t n = 0;
    if (!r.descriptor(n, min_bytes<T_vert0>())) { a.Erase(); return; }
    std::vector<T_xy> xy(static_cast<std::size_t>(n));
    std::vector<double> z(xy.size());
    for (std::size_t i = 0; i < xy.size(); ++i) {
        xy[i].X = r.f64();
        xy[i].Y = r.f64();
        z[i] = r.f64();
    }
    a.pon(std::move(xy), std::move(z));
}

void Lee(Lector& r, T_Curvado0& x) {
    x = {};
    x.nVer = r.i32();
    lee_arr(r, x.Ver);
    x.col = r.i32();
    x.Maest = r.i16();
}

void Lee(Lector& r, udt_Curvas& x) {
    x = {};
    x.NoCurvas = r.i32();
    Lee(r, x.Param);
    lee_arr(r, x.Cv);
}

void Lee(Lector& r, u_Zoom1& x) {
    x.MaxX = r.f64(); x.MinX = r.f64(); x.MaxY = r.f64(); x.MinY = r.f64(); x.MaxZ = r.f64(); x.MinZ = r.f64();
    x.LonX = r.f64(); x.LonY = r.f64(); x.LonZ = r.f64();
    x.PasaMaxMin = r.i16();
    x.oY = r.f64(); x.Ox = r.f64(); x.EE = r.f64(); x.DrawX = r.f64(); x.DrawY = r.f64(); x.Zoom = r.f64();
    x.hdcdraw = r.i32();
    x.Def_Vert = r.f64();
}

void Lee(Lector& r, T_Puntos& x) {
    for (std::int32_t* v : {&x.DibujaPtos, &x.EstiloColor, &x.Tamaño, &x.Forma, &x.ColorFijo, &x.colNum,
                            &x.colNom, &x.colCta, &x.colCód, &x.posNum, &x.posNom, &x.posCta, &x.posCód,
                            &x.RotNum, &x.RotNom, &x.RotCta, &x.RotCód, &x.DecimalesZ})
        *v = r.i32();
}

void Lee(Lector& r, T_Polilineas& x) { x.DibujaPol = r.i32(); }

void Lee(Lector& r, T_Mdt& x) {
    x.DibujarTrianulos = r.i32(); x.DibujarCurvado = r.i32();
    x.EquidFinas = r.f64(); x.EquidMaestras = r.f64();
    x.ColorTriangulos = r.i32(); x.ColorFinas = r.i32(); x.ColorMaestras = r.i32(); x.TipoLineasTri = r.i32();
    x.EstiloTriangulos = r.i16();
    x.DibujaCentroT = r.i32(); x.Contorno = r.i32(); x.ContornoCol = r.i32(); x.EstiloCurvas = r.i32();
}

void Lee(Lector& r, T_Cuadricula& x) {
    x.IntervH = r.f64(); x.IntervV = r.f64();
    x.ColorLineas = r.i32(); x.ColorTextos = r.i32(); x.DibujarTextos = r.i32(); x.DibujarCuadricula = r.i32();
    x.TipoMarca = r.i32();
    x.DecimalesText = r.i16();
    x.ControlAutomat = r.i32();
    x.añadir_Iqui = r.i32(); x.añadir_Drch = r.i32(); x.añadir_Arri = r.i32(); x.añadir_Abaj = r.i32();
}

void Lee(Lector& r, T_Prefijo& x) {
    x.X = r.f64(); x.Y = r.f64(); x.z = r.f64(); x.aX = r.f64(); x.aY = r.f64(); x.aZ = r.f64();
    x.ON = r.i32(); x.Modi = r.i32();
}

void Lee(Lector& r, u_Parametros& x) {
    Lee(r, x.Zm);
    Lee(r, x.Pun);
    Lee(r, x.Pols);
    Lee(r, x.Tri);
    Lee(r, x.Cua);
    Lee(r, x.Pref);
}

void Lee(Lector& r, u_Velmora1& x) {
    x = {};
    x.CLASE = r.texto();
    x.Nombre = r.texto();
    Lee(r, x.Cb);
    // A survey's points and triangles are filled all at once while the rest
    // of the record is read; a fault anywhere is found in the file's order
    // (the filling itself finds none: the first pass checked its bytes).
    En_Curso curso;
    lee_puntos(r, x.Pt, curso);
    lee_triangulos(r, x.Tr, curso);
    Lee(r, x.Cn);
    Lee(r, x.TeX);
    Lee(r, x.Cp);
    Lee(r, x.Cv);
    Lee(r, x.Pr);
    x.OT = r.texto();
    curso.espera();
}

void Lee(Lector& r, u_Velmora2& x) {
    x = {};
    x.N = r.i32();
    x.a = r.i32();
    lee_arr(r, x.D);
}

void Lee(Lector& r, u_Zoom& x) {
    x.Ox = r.f64(); x.oY = r.f64(); x.EE = r.f64(); x.Zoom = r.f64(); x.MaxZ = r.f64(); x.MinZ = r.f64();
}

void Lee(Lector& r, u_Cheks& x) {
    for (std::int16_t* v : {&x.puntos, &x.Numres, &x.Nombrs, &x.Codigs, &x.Cotas, &x.Polis, &x.Triang, &x.Curvas})
        *v = r.i16();
}

void Lee(Lector& r, u_Velmora& x) {
    x = {};
    x.Vers = r.texto();
    Lee(r, x.Pt);
    Lee(r, x.Tr);
    Lee(r, x.cX);
    Lee(r, x.Cp);
    Lee(r, x.Curv);
    Lee(r, x.Zm);
    Lee(r, x.cK);
}

}  // namespace vlm
