#include "platform/lidar/laz_descompresor.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "common/nucleos.h"
#include "platform/lidar/laz_decodificador.h"
#include "platform/lidar/laz_punto14.h"

namespace vlm::lidar {

namespace {

using namespace laz;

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
    // The models of a byte given the last one, made when first needed.
    using Por_Byte = std::vector<std::unique_ptr<Simbolos>>;
    static Simbolos& modelo(Por_Byte& t, u8 ultimo) {
        if (t.empty()) t.resize(256);
        if (!t[ultimo]) t[ultimo] = std::make_unique<Simbolos>(256);
        return *t[ultimo];
    }
    u8 ultimo_[20] = {};
    u16 intensidad_[16] = {};
    i32 altura_[8] = {};
    Mediana5 dx_mediana_[16], dy_mediana_[16];
    Simbolos cambios_{64};
    Por_Byte bits_, clases_, usuario_;
    Simbolos angulos_[2] = {Simbolos(256), Simbolos(256)};
    Enteros intensidades_{16, 4}, fuentes_{16, 1}, dx_{32, 2}, dy_{32, 22}, z_{32, 20};
};

// The chunks of the point formats 0 to 3: their first point whole, then
// its items decoded, as the format holds them.
class Bloques10 final : public Bloques {
public:
    Bloques10(int formato, std::size_t largo)
        : tiempo_(formato == 1 || formato == 3), color_(formato >= 2), largo_(largo),
          en_color_(tiempo_ ? 28 : 20) {}
    void bloque(const u8* p, const u8* fin, std::uint64_t n, u8* salida) override {
        if (n == 0) return;
        std::memcpy(salida, p, largo_);
        p10_.empieza(p);
        if (tiempo_) t11_.empieza(p + 20);
        if (color_) c12_.empieza(p + en_color_);
        d_.empieza(p + largo_, fin);
        for (std::uint64_t i = 1; i < n; ++i) {
            u8* q = salida + i * largo_;
            p10_.lee(d_, q);
            if (tiempo_) t11_.lee(d_, q + 20);
            if (color_) c12_.lee(d_, q + en_color_);
        }
    }

private:
    bool tiempo_, color_;
    std::size_t largo_, en_color_;
    Decodificador d_;
    Punto10 p10_;
    Tiempo11 t11_;
    Color12 c12_;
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

std::string Laz_Propio::Abre(const std::string& ruta, const Cabecera_Las& c, std::unique_ptr<Laz_Propio>* propio) {
    propio->reset();
    static constexpr std::size_t kLargo[9] = {20, 28, 26, 34, 0, 0, 30, 36, 38};
    if (c.formato < 0 || c.formato > 8 || c.longitud_registro != kLargo[c.formato]) return {};
    // Formats 0 to 3 point after point (LASzip's compressor 2, items of
    // version 2), 6 to 8 layered (compressor 3, items of version 3).
    const bool capas = c.formato >= 6;
    const Mapa m = mapea(ruta);
    std::unique_ptr<Laz_Propio> z(new Laz_Propio);
    z->datos_ = m.datos, z->tamaño_ = m.n;
    if (!m.datos) return {};
    const u8* d = m.datos;
    const std::size_t inicio = c.inicio_puntos;
    if (inicio + 8 > m.n || c.tamaño_cabecera > inicio) return {};

    // The LASzip record: chunks of a fixed count, its items as the point format holds them.
    std::size_t o = c.tamaño_cabecera;
    u32 puntos_bloque = 0;
    bool items_propios = false, hay = false;
    for (u32 k = laz::lee<u32>(d + 100); k > 0 && o + 54 <= inicio; --k) {
        const u16 largo = laz::lee<u16>(d + o + 20);
        const bool es = std::memcmp(d + o + 2, "laszip encoded", 15) == 0 && laz::lee<u16>(d + o + 18) == 22204;
        if (es && largo >= 34 && o + 54 + largo <= inicio) {
            const u8* v = d + o + 54;
            const u16 items = laz::lee<u16>(v + 32);
            hay = true;
            puntos_bloque = laz::lee<u32>(v + 12);
            static const u16 kItems[9][3] = {{6, 0, 0}, {6, 7, 0}, {6, 8, 0}, {6, 7, 8}, {},
                                             {},        {10, 0, 0}, {10, 11, 0}, {10, 12, 0}};
            static const u16 kBytes[13] = {0, 0, 0, 0, 0, 0, 20, 8, 6, 0, 30, 6, 8};
            const u16 cuantos = capas ? static_cast<u16>(1 + (c.formato >= 7))
                                      : static_cast<u16>(1 + (c.formato == 1 || c.formato == 3) + (c.formato >= 2));
            const u16 version = capas ? 3 : 2;
            items_propios = laz::lee<u16>(v) == version && items == cuantos && largo >= 34 + 6 * items;
            for (u16 i = 0; items_propios && i < items; ++i) {
                const u16 tipo = laz::lee<u16>(v + 34 + 6 * i);
                items_propios = tipo == kItems[c.formato][i] && laz::lee<u16>(v + 36 + 6 * i) == kBytes[tipo] &&
                                laz::lee<u16>(v + 38 + 6 * i) == version;
            }
        }
        o += 54 + largo;
    }
    if (!hay || !items_propios || puntos_bloque == 0 || puntos_bloque == kBloquesVariables) return {};

    // The table of chunks: where it lies, its count, each chunk's bytes against the last's.
    const auto donde = laz::lee<i64>(d + inicio);
    if (donde < static_cast<i64>(inicio + 8) || static_cast<u64>(donde) + 8 > m.n) return {};
    const auto tabla = static_cast<std::size_t>(donde);
    if (laz::lee<u32>(d + tabla) != 0) return {};
    const u32 bloques = laz::lee<u32>(d + tabla + 4);
    // Each chunk holds a point at least, and its bytes lie between the points' start and the table.
    if (bloques > tabla - inicio)
        return "la tabla de bloques del fichero LAZ anuncia " + std::to_string(bloques) +
               " bloques, más de los que caben en él";
    if (bloques == 0) return {};
    // Chunks of one point, each the point whole and the four bytes an empty
    // coder ends with (its last byte, 0 or 1, then zeros), lie one after the
    // other whatever their table says: some writers leave its sizes unset.
    const std::size_t paso = c.longitud_registro + 4;
    bool seguidos = puntos_bloque == 1 && tabla - (inicio + 8) == std::uint64_t{bloques} * paso;
    for (std::size_t k = 0, fin = inicio + 8 + paso - 4; seguidos && k < bloques; ++k, fin += paso)
        seguidos = d[fin] <= 1 && d[fin + 1] == 0 && d[fin + 2] == 0 && d[fin + 3] == 0;
    if (seguidos) {
        z->inicio_.reserve(bloques + 1);
        for (std::size_t k = 0; k <= bloques; ++k) z->inicio_.push_back(inicio + 8 + k * paso);
    } else {
        Decodificador dt;
        dt.empieza(d + tabla + 8, d + m.n);
        Enteros tamaños(32, 2);
        z->inicio_.reserve(bloques + 1);
        std::uint64_t en = inicio + 8;
        i32 ultimo = 0;
        for (u32 i = 0; i < bloques; ++i) {
            z->inicio_.push_back(en);
            ultimo = tamaños.lee(dt, ultimo, 1);
            if (ultimo == 0) return {};
            en += static_cast<u32>(ultimo);
            if (en > tabla) return {};
        }
        // Chunks that do not fill the bytes up to the table are not where the table says.
        if (en != tabla) return {};
        z->inicio_.push_back(en);
    }

    // The points to read against those the header announces, as the other decoder reads them.
    const std::uint64_t n = c.n_puntos, b = puntos_bloque;
    if (n > 64 * static_cast<std::uint64_t>(m.n))
        return "la cabecera del fichero LAZ anuncia " + std::to_string(n) + " puntos, más de los que caben en él";
    const std::uint64_t como_mucho = bloques * b, al_menos = (bloques - 1) * b + 1;
    z->leer_ = n;
    if (n > como_mucho) {
        if (b != 1)
            return "la cabecera anuncia " + std::to_string(n) + " puntos y el fichero tiene como mucho " +
                   std::to_string(como_mucho) + " (" + std::to_string(bloques) + " bloques de " + std::to_string(b) + ")";
        z->leer_ = como_mucho;
        z->avisos_.push_back("la cabecera anuncia " + std::to_string(n) + " puntos y el fichero tiene " +
                             std::to_string(como_mucho) + "; se leen los " + std::to_string(como_mucho) + " que hay");
    } else if (n < al_menos) {
        z->avisos_.push_back("la cabecera anuncia " + std::to_string(n) + " puntos y el fichero tiene " +
                             (b == 1 ? "" : "al menos ") + std::to_string(b == 1 ? como_mucho : al_menos) +
                             "; se leen los " + std::to_string(n) + " anunciados");
    }
    // A chunk is decoded whole into memory: chunks of millions of points
    // (a survey in one) are left to the other decoder, which streams them.
    if (std::min<std::uint64_t>(b, z->leer_) * c.longitud_registro > (std::uint64_t{1} << 28)) return {};
    z->formato_ = c.formato;
    z->largo_ = c.longitud_registro;
    z->puntos_bloque_ = puntos_bloque;
    *propio = std::move(z);
    return {};
}

void Laz_Propio::decodifica(const Tarea& t, unsigned char* salida) const {
    // A thread's models serve every file of its format it decodes.
    thread_local std::unique_ptr<Bloques> d;
    thread_local int de = -1;
    if (!d || de != formato_) {
        if (formato_ >= 6) d = laz::Bloques_Capas(formato_);
        else d = std::make_unique<Bloques10>(formato_, largo_);
        de = formato_;
    }
    std::uint64_t hecho = 0;
    for (std::size_t k = t.primer_bloque; k < t.primer_bloque + t.bloques; ++k) {
        const std::uint64_t primero = k * std::uint64_t{puntos_bloque_};
        // The chunks past the points read (a header that announces fewer) are not read.
        if (primero >= leer_) break;
        const std::uint64_t n = std::min<std::uint64_t>(puntos_bloque_, leer_ - primero);
        d->bloque(datos_ + inicio_[k], datos_ + tamaño_, n, salida + hecho * largo_);
        hecho += n;
    }
}

std::string Laz_Propio::Recorre(const std::function<void(const unsigned char*, std::size_t)>& f) const {
    if (leer_ == 0) return {};
    // The first point of a chunk lies whole at its start.
    for (std::size_t k = 0; k + 1 < inicio_.size(); ++k)
        if (inicio_[k + 1] - inicio_[k] < largo_ && k * std::uint64_t{puntos_bloque_} < leer_)
            return "el fichero LAZ está dañado: el bloque " + std::to_string(k + 1) + " es más corto que un punto";

    // Chunks of tens of thousands of points are a task each; smaller ones go together.
    constexpr std::uint64_t kPuntosTarea = 16384;
    const std::size_t por_tarea = static_cast<std::size_t>(std::max<std::uint64_t>(1, kPuntosTarea / puntos_bloque_));
    std::vector<Tarea> tareas;
    for (std::size_t k = 0; k * std::uint64_t{puntos_bloque_} < leer_; k += por_tarea) {
        Tarea t{k, std::min(por_tarea, inicio_.size() - 1 - k), k * std::uint64_t{puntos_bloque_}, 0};
        t.puntos = std::min<std::uint64_t>(t.bloques * std::uint64_t{puntos_bloque_}, leer_ - t.primer_punto);
        tareas.push_back(t);
    }
    const std::uint64_t mayor = std::min<std::uint64_t>(leer_, por_tarea * std::uint64_t{puntos_bloque_});

    // Chunks too large to hold many of at once (a whole survey in one) are
    // read here, a chunk at a time, without threads; so is a file of one task.
    const int nucleos = vlm::nucleos_del_proceso();
    const std::uint64_t kMemoria = std::uint64_t{1} << 29;
    const std::size_t huecos =
        static_cast<std::size_t>(std::min<std::uint64_t>(2 * static_cast<std::uint64_t>(nucleos) + 2,
                                                          kMemoria / std::max<std::uint64_t>(1, mayor * largo_)));
    const std::size_t hilos = std::min<std::size_t>({tareas.size(), static_cast<std::size_t>(std::max(1, nucleos - 1)),
                                                     huecos > 1 ? huecos - 1 : 0});
    if (hilos <= 1 || tareas.size() == 1) {
        std::vector<u8> b(static_cast<std::size_t>(mayor * largo_));
        for (const auto& t : tareas) {
            decodifica(t, b.data());
            f(b.data(), static_cast<std::size_t>(t.puntos));
        }
        return {};
    }

    // Threads take the next task, decode it into its slot (a task's place
    // in a ring of slots) once the reader has let go of the task before it
    // there, and the reader takes the tasks in order.
    std::vector<std::vector<u8>> hueco(huecos, std::vector<u8>(static_cast<std::size_t>(mayor * largo_)));
    std::vector<char> listo(tareas.size(), 0);
    std::mutex mx;
    std::condition_variable hay_listo, hay_hueco;
    std::size_t siguiente = 0, leido = 0;
    bool parar = false;
    auto trabaja = [&] {
        for (;;) {
            std::size_t i;
            {
                std::unique_lock<std::mutex> l(mx);
                if (parar || siguiente == tareas.size()) return;
                i = siguiente++;
                hay_hueco.wait(l, [&] { return parar || i < leido + huecos; });
                if (parar) return;
            }
            decodifica(tareas[i], hueco[i % huecos].data());
            {
                std::lock_guard<std::mutex> l(mx);
                listo[i] = 1;
            }
            hay_listo.notify_all();
        }
    };
    std::vector<std::thread> th;
    for (std::size_t k = 0; k < hilos; ++k) th.emplace_back(trabaja);
    try {
        for (std::size_t i = 0; i < tareas.size(); ++i) {
            {
                std::unique_lock<std::mutex> l(mx);
                hay_listo.wait(l, [&] { return listo[i] != 0; });
            }
            f(hueco[i % huecos].data(), static_cast<std::size_t>(tareas[i].puntos));
            {
                std::lock_guard<std::mutex> l(mx);
                leido = i + 1;
            }
            hay_hueco.notify_all();
        }
    } catch (...) {
        {
            std::lock_guard<std::mutex> l(mx);
            parar = true;
        }
        hay_hueco.notify_all();
        for (auto& t : th) t.join();
        throw;
    }
    for (auto& t : th) t.join();
    return {};
}

}  // namespace vlm::lidar
