#include "app/render/teselas_planta.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <bit>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/render/estado_planta.h"
#include "app/render/progreso_vista.h"
#include "common/hilos.h"
#include "platform/gdi/gdi_qt.h"

namespace gdi = vlm::platform;

namespace vlm::render {

t_Teselas_Planta Teselas_Planta;

int Hilos_Teselas() { return vlm::hilos_de_calculo(Teselas_Planta.Hilos); }

namespace {

struct Guardado_Modelo {
    void (*olvida)();
    std::size_t (*bytes)();
};
std::vector<Guardado_Modelo>& guardados_modelo() {
    static std::vector<Guardado_Modelo> g;
    return g;
}
std::uint64_t generacion_modelo = 0;  // the interface thread's

}  // namespace

bool Guardado_Modelo_Registra(void (*olvida)(), std::size_t (*bytes)()) {
    guardados_modelo().push_back({olvida, bytes});
    return true;
}

void Olvida_Modelo() {
    ++generacion_modelo;
    for (const auto& g : guardados_modelo()) g.olvida();
}

std::uint64_t Generacion_Modelo() { return generacion_modelo; }

std::size_t Guardado_Modelo_Bytes() {
    std::size_t n = 0;
    for (const auto& g : guardados_modelo()) n += g.bytes();
    return n;
}

std::size_t Trozos_de(std::size_t n) {
    const auto h = static_cast<std::size_t>(Hilos_Teselas());
    return std::min(n, std::max(h, std::min(n / 16384, 8 * h)));
}

void En_Trozos(std::size_t n, std::size_t trozos, const std::function<void(std::size_t, std::size_t, std::size_t)>& f) {
    vlm::en_trozos(n, trozos, Hilos_Teselas(), f);
}

struct Tesela {
    QRect r;
    QImage img;
};

namespace {

constexpr int Lado_Pequeño = 4;  // triangles within a box this wide are written as pixels (Mascara_en_Tabla)

QRgb rgb_de(std::int32_t c) { return qRgb(gdi::Rojo_de(c), gdi::Verde_de(c), gdi::Azul_de(c)); }

// Tiles under a Teselas_Aplazadas are handed here instead of awaited.
struct Aplazo {
    const gdi::Superficie* caja = nullptr;  // only this surface's tiles
    std::function<void()> aviso;
    std::unique_ptr<Teselas_Pendientes> pendientes;
    std::unique_ptr<Recogida> recogida;
    bool retirado = false;  // a drawing begun under it waits for its tiles
};
Aplazo* aplazo_actual = nullptr;

}  // namespace

// The tiles of one painter: the workers paint them from what the painter
// handed over (nothing of the drawing), this thread puts them back.
struct Teselas_Pendientes::Datos {
    gdi::Superficie_Imagen* caja = nullptr;
    int W = 0, H = 0;
    std::string texto;
    std::vector<Tesela> ts;
    std::function<void(Tesela&)> pinta;
    std::function<void()> aviso;
    std::atomic<int> siguiente{0};
    std::atomic<bool> para{false};
    std::mutex m;
    std::vector<int> hechas;
    int puestas = 0;
    bool cambiada = false;
    std::unique_ptr<vlm::Hilos_de_Trabajo> hilos;
};

Teselas_Pendientes::Teselas_Pendientes(gdi::Superficie_Imagen& caja, const std::string& texto,
                                       std::function<void(Tesela&)> pinta, std::function<void()> aviso)
    : d_(std::make_unique<Datos>()) {
    auto& d = *d_;
    d.caja = &caja;
    d.texto = texto;
    d.pinta = std::move(pinta);
    d.aviso = std::move(aviso);
    const QImage& origen = caja.Imagen();
    d.W = origen.width(), d.H = origen.height();
    for (int y = 0; y < d.H; y += Alto_Tesela)
        for (int x = 0; x < d.W; x += Ancho_Tesela)
            d.ts.push_back({QRect(x, y, std::min(Ancho_Tesela, d.W - x), std::min(Alto_Tesela, d.H - y)), QImage()});
    // Each tile starts as what lies under it, copied on the workers (a
    // picture's worth of fresh memory): the picture is only read meanwhile.
    En_Trozos(d.ts.size(), d.ts.size(), [&](std::size_t i, std::size_t j, std::size_t) {
        for (std::size_t k = i; k < j; ++k) d.ts[k].img = origen.copy(d.ts[k].r);
    });
    const int n = static_cast<int>(d.ts.size());
    Datos* p = d_.get();
    d.hilos = std::make_unique<vlm::Hilos_de_Trabajo>(std::min(Hilos_Teselas(), std::max(n, 1)), [p, n](int) {
        for (;;) {
            if (p->para.load(std::memory_order_relaxed)) break;
            const int i = p->siguiente.fetch_add(1);
            if (i >= n) break;
            p->pinta(p->ts[static_cast<std::size_t>(i)]);
            bool primera = false;
            {
                std::lock_guard<std::mutex> l(p->m);
                primera = p->hechas.empty();
                p->hechas.push_back(i);
            }
            if (primera && p->aviso) p->aviso();
        }
        // A worker's end is told too: the last tiles may have been put back
        // before the workers were seen ended.
        if (p->aviso) p->aviso();
    });
}

Teselas_Pendientes::~Teselas_Pendientes() {
    try {
        Para();
    } catch (...) {
        // A worker's failure in tiles no one waits for any more.
    }
}

void Teselas_Pendientes::Para() {
    if (!d_->hilos) return;
    d_->para = true;
    d_->hilos->termina();
    d_->hilos.reset();
}

bool Teselas_Pendientes::Espera(int ms) { return !d_->hilos || d_->hilos->espera(ms); }

int Teselas_Pendientes::Total() const { return static_cast<int>(d_->ts.size()); }
int Teselas_Pendientes::Puestas() const { return d_->puestas; }
const std::string& Teselas_Pendientes::Texto() const { return d_->texto; }

bool Teselas_Pendientes::Terminadas() {
    if (d_->hilos && !d_->hilos->espera(0)) return false;
    if (d_->hilos) {
        d_->hilos->termina();  // rethrows what a worker threw
        d_->hilos.reset();
    }
    std::lock_guard<std::mutex> l(d_->m);
    return d_->hechas.empty();
}

std::vector<QRect> Teselas_Pendientes::Compone() {
    auto& d = *d_;
    std::vector<QRect> r;
    std::vector<int> listas;
    {
        std::lock_guard<std::mutex> l(d.m);
        listas.swap(d.hechas);
    }
    if (listas.empty() || d.cambiada) return r;
    QImage& img = d.caja->Imagen();
    if (img.width() != d.W || img.height() != d.H) {
        // A picture resized meanwhile (events let through) takes no more tiles.
        d.cambiada = true;
        d.para = true;
        return r;
    }
    for (const int i : listas) {
        auto& t = d.ts[static_cast<std::size_t>(i)];
        const auto bytes = static_cast<std::size_t>(t.r.width()) * 4;
        for (int j = 0; j < t.r.height(); ++j)
            std::memcpy(img.scanLine(t.r.y() + j) + static_cast<std::ptrdiff_t>(t.r.x()) * 4, t.img.constScanLine(j),
                        bytes);
        t.img = QImage();
        ++d.puestas;
        r.push_back(t.r);
    }
    // Written past the surface's primitives: the view is told, or it keeps
    // showing the picture before until something else repaints it.
    d.caja->Imagen_Cambiada();
    return r;
}

Teselas_Aplazadas::Teselas_Aplazadas(const gdi::Superficie& caja, std::function<void()> aviso)
    : previo_(aplazo_actual) {
    auto* a = new Aplazo;
    a->caja = &caja;
    a->aviso = std::move(aviso);
    aplazo_actual = a;
}

void Teselas_Aplazadas::Retira() {
    if (aplazo_actual) aplazo_actual->retirado = true;
}
Teselas_Aplazadas::~Teselas_Aplazadas() {
    delete aplazo_actual;
    aplazo_actual = static_cast<Aplazo*>(previo_);
}

std::unique_ptr<Teselas_Pendientes> Toma_Teselas_Pendientes() {
    if (!aplazo_actual) return nullptr;
    return std::move(aplazo_actual->pendientes);
}

void Recogida::Paso(std::function<std::size_t()> n, Tramo f) {
    cuantos_.push_back(std::move(n));
    tramos_.push_back(std::move(f));
}

namespace {
int recogidas_corriendo = 0;
}  // namespace

bool Recogida_En_Curso() { return recogidas_corriendo > 0; }

bool Recogida::Corre() {
    struct Corriendo {
        Corriendo() { ++recogidas_corriendo; }
        ~Corriendo() { --recogidas_corriendo; }
    } corriendo;
    // In slices with the events let through between them: a large
    // gathering never holds the window. The first ends a slice after the
    // events were last let through, if that came after the start. Esc drops
    // the rest; the passes after it see the abort.
    const double ms = std::max(Teselas_Planta.Recogida_ms, 0.0);
    const auto inicio = std::chrono::steady_clock::now();
    while (Avanza(std::max(ms - Ms_Desde_Eventos(inicio), 0.0), Teselas_Planta.Tajada)) {
        Atiende_Eventos_al_Pulso();
        if (!Estado_Planta.Dibujo_Abortar && Aborto_Pedido()) Estado_Planta.Dibujo_Abortar = true;
        if (Estado_Planta.Dibujo_Abortar) return true;
    }
    return !fin || fin();
}

bool Recogida::Avanza(double ms, std::int64_t tajada) {
    using reloj = std::chrono::steady_clock;
    const auto t0 = reloj::now();
    auto pasados = [&] { return std::chrono::duration<double, std::milli>(reloj::now() - t0).count(); };
    // Calls of about half the slice, each sized by the pace seen so far in
    // the step, until the time is up: a slice ends within one call of its
    // end. Shorter calls (a quarter) cost the gathering their fixed part,
    // each call waking the workers and filing its ranges apart. Time too
    // short for a call of its own is left to the next slice.
    const double llamada = ms / 2;
    while (paso_ < tramos_.size()) {
        if (!empezado_) total_ = cuantos_[paso_](), hecho_ = 0, tiempo_ = 0, empezado_ = true;
        if (hecho_ >= total_) {
            ++paso_, empezado_ = false;
            continue;
        }
        const double queda = ms - pasados();
        std::size_t m = tiempo_ > 0 ? static_cast<std::size_t>(static_cast<double>(hecho_) / tiempo_ *
                                                               std::min(std::max(queda, 0.0), llamada))
                                    : std::size_t{1} << 16;
        m = std::max<std::size_t>(m, 1024);
        if (tajada > 0) m = std::min(m, static_cast<std::size_t>(tajada));
        m = std::min(m, total_ - hecho_);
        const auto a = reloj::now();
        tramos_[paso_](hecho_, hecho_ + m);
        hecho_ += m;
        tiempo_ += std::max(std::chrono::duration<double, std::milli>(reloj::now() - a).count(), 1e-3);
        if (ms - pasados() < llamada / 2) return true;
    }
    return false;
}

bool Recogida_Aplazable(const gdi::Superficie& caja) {
    return aplazo_actual && !aplazo_actual->retirado && aplazo_actual->caja == &caja && !aplazo_actual->pendientes &&
           !aplazo_actual->recogida;
}

bool Recoge(const gdi::Superficie& caja, std::unique_ptr<Recogida> r) {
    if (Recogida_Aplazable(caja)) {
        aplazo_actual->recogida = std::move(r);
        return true;
    }
    return r->Corre();
}

std::unique_ptr<Recogida> Toma_Recogida() {
    if (!aplazo_actual) return nullptr;
    return std::move(aplazo_actual->recogida);
}

namespace {

// Paints every tile of the surface's picture with `pinta` on the workers;
// this thread puts each finished tile back on the surface and paces the
// drawing (progress, refresh, abort). A picture resized meanwhile (events
// let through) takes no more tiles. False when aborted. Under a
// Teselas_Aplazadas the tiles are left to the workers and `pinta` must own
// what it reads: the caller takes them with Toma_Teselas_Pendientes.
bool pinta_teselas(gdi::Superficie_Imagen& caja, const std::string& texto, std::function<void(Tesela&)> pinta) {
    if (aplazo_actual && !aplazo_actual->retirado && aplazo_actual->caja == &caja && !aplazo_actual->pendientes &&
        !aplazo_actual->recogida) {
        aplazo_actual->pendientes =
            std::make_unique<Teselas_Pendientes>(caja, texto, std::move(pinta), aplazo_actual->aviso);
        return true;
    }
    Teselas_Pendientes t(caja, texto, std::move(pinta), nullptr);
    const int n = t.Total();
    Ritmo_Dibujo ritmo(caja, texto, n, n);
    bool abortado = false;
    // The finished tiles go back as they come, and the events are let
    // through at the pacer's pace whether a tile finished or not: a tile of
    // many pieces takes longer than that.
    auto paso = [&] {
        t.Compone();
        if (!abortado && ritmo.Paso(t.Puestas())) abortado = true, t.Para();
    };
    while (!t.Espera(std::max(1, static_cast<int>(std::ceil(Pulso_Dibujo_ms - ritmo.Sin_Eventos_ms()))))) paso();
    t.Terminadas();
    paso();
    return !abortado;
}

// The table of the small triangles: 5^6 corner places.
const std::vector<std::uint16_t>& mascaras_pequeñas() {
    static const std::vector<std::uint16_t> tabla = [] {
        constexpr int L = Lado_Pequeño + 1, borde = 4, lado = Lado_Pequeño + 2 * borde;
        std::vector<std::uint16_t> t(static_cast<std::size_t>(L * L * L * L * L * L));
        QImage img(lado, lado, QImage::Format_RGB32);
        img.fill(0);
        // The painter set as the surfaces set it for a solid fill.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255));
        std::size_t k = 0;
        for (int x0 = 0; x0 < L; ++x0)
            for (int y0 = 0; y0 < L; ++y0)
                for (int x1 = 0; x1 < L; ++x1)
                    for (int y1 = 0; y1 < L; ++y1)
                        for (int x2 = 0; x2 < L; ++x2)
                            for (int y2 = 0; y2 < L; ++y2, ++k) {
                                const QPointF q[3] = {{double(x0 + borde), double(y0 + borde)},
                                                      {double(x1 + borde), double(y1 + borde)},
                                                      {double(x2 + borde), double(y2 + borde)}};
                                p.drawConvexPolygon(q, 3);
                                std::uint16_t bits = 0;
                                for (int j = 0; j < lado; ++j) {
                                    auto* fila = reinterpret_cast<QRgb*>(img.scanLine(j));
                                    for (int i = 0; i < lado; ++i) {
                                        if ((fila[i] & 0xFFFFFFu) == 0) continue;
                                        const int u = i - borde, v = j - borde;
                                        if (u >= 0 && v >= 0 && u < Lado_Pequeño && v < Lado_Pequeño)
                                            bits = static_cast<std::uint16_t>(bits | (1u << (v * Lado_Pequeño + u)));
                                        fila[i] = 0xFF000000u;
                                    }
                                }
                                t[k] = bits;
                            }
        return t;
    }();
    return tabla;
}

}  // namespace

bool Pinta_en_Teselas(gdi::Superficie_Imagen& caja, const std::string& texto,
                      std::function<void(const QRect&, QImage&)> pinta) {
    return pinta_teselas(caja, texto, [pinta = std::move(pinta)](Tesela& t) { pinta(t.r, t.img); });
}

std::uint16_t Mascara_Triangulo_Pequeño(int x0, int y0, int x1, int y1, int x2, int y2) {
    return Mascara_en_Tabla(mascaras_pequeñas().data(), x0, y0, x1, y1, x2, y2);
}
const std::uint16_t* Tabla_Triangulos_Pequeños() { return mascaras_pequeñas().data(); }

namespace {
// Paints filled shapes on one tile as the surface's painter fills them: a
// triangle of a few pixels as the pixels of its mask, the rest through a
// painter opened at the first.
class Pintor_Tesela {
public:
    Pintor_Tesela(Tesela& t, const std::uint16_t* tabla)
        : t_(t), tabla_(tabla), ox_(t.r.x()), oy_(t.r.y()), w_(t.r.width()), h_(t.r.height()),
          base_(reinterpret_cast<QRgb*>(t.img.bits())), paso_(static_cast<std::size_t>(t.img.bytesPerLine() / 4)) {}

    void triangulo(int x0, int y0, int x1, int y1, int x2, int y2, std::int32_t color) {
        const int lx = std::min({x0, x1, x2}), hx = std::max({x0, x1, x2});
        const int ly = std::min({y0, y1, y2}), hy = std::max({y0, y1, y2});
        if (hx - lx <= Lado_Pequeño && hy - ly <= Lado_Pequeño) {
            const std::uint16_t m = Mascara_en_Tabla(tabla_, x0 - lx, y0 - ly, x1 - lx, y1 - ly, x2 - lx, y2 - ly);
            const QRgb c = rgb_de(color);
            for (int b = 0; b < Lado_Pequeño * Lado_Pequeño; ++b) {
                if (!(m & (1u << b))) continue;
                const int x = lx + b % Lado_Pequeño - ox_, y = ly + b / Lado_Pequeño - oy_;
                if (x >= 0 && y >= 0 && x < w_ && y < h_)
                    base_[static_cast<std::size_t>(y) * paso_ + static_cast<std::size_t>(x)] = c;
            }
            return;
        }
        const QPointF p[3] = {{double(x0 - ox_), double(y0 - oy_)},
                              {double(x1 - ox_), double(y1 - oy_)},
                              {double(x2 - ox_), double(y2 - oy_)}};
        pintor(color).drawConvexPolygon(p, 3);
    }

    void pieza(const Pieza_Teselas& q) {
        if (q.n == 3) return triangulo(q.x[0], q.y[0], q.x[1], q.y[1], q.x[2], q.y[2], q.color);
        QPointF p[4];
        for (int i = 0; i < q.n; ++i) p[i] = {double(q.x[i] - ox_), double(q.y[i] - oy_)};
        pintor(q.color).drawPolygon(p, q.n);
    }

private:
    QPainter& pintor(std::int32_t color) {
        if (!pintor_) {
            pintor_ = std::make_unique<QPainter>(&t_.img);
            pintor_->setRenderHint(QPainter::Antialiasing, false);
            pintor_->setCompositionMode(QPainter::CompositionMode_SourceOver);
            pintor_->setPen(Qt::NoPen);
        }
        pintor_->setBrush(gdi::Color_Qt(color));
        return *pintor_;
    }
    Tesela& t_;
    const std::uint16_t* tabla_;
    int ox_, oy_, w_, h_;
    QRgb* base_;
    std::size_t paso_;
    std::unique_ptr<QPainter> pintor_;
};

// The index of every tile that a shape within lx..hx, ly..hy (pixels) may
// touch, a pixel's margin round it.
template <class F>
void en_sus_teselas(int lx, int hx, int ly, int hy, int ntx, int nty, F&& f) {
    const int tx0 = std::max(0, (lx - 1) / Ancho_Tesela), tx1 = std::min(ntx - 1, (hx + 1) / Ancho_Tesela);
    const int ty0 = std::max(0, (ly - 1) / Alto_Tesela), ty1 = std::min(nty - 1, (hy + 1) / Alto_Tesela);
    for (int ty = ty0; ty <= ty1; ++ty)
        for (int tx = tx0; tx <= tx1; ++tx) f(static_cast<std::size_t>(ty * ntx + tx));
}
}  // namespace

namespace {
struct Cache_Pixeles {
    std::shared_ptr<Pixeles_Teselas> p;
    bool valido = false;
    double clave[9] = {};
    const double *X = nullptr, *Y = nullptr;
};
Cache_Pixeles& cache_pixeles() {
    static Cache_Pixeles c;
    return c;
}
int redibujos_abiertos = 0;
int teselas_en_curso = 0;

struct Fuente_Pixeles {
    const double *X = nullptr, *Y = nullptr;
    std::int32_t n = 0;
};
Fuente_Pixeles fuente_pixeles() {
    const auto& P = Dibujo_Actual.Pt;
    Fuente_Pixeles f;
    f.n = std::max(0, std::min({P.nPtos, P.X.UBound(), P.Y.UBound()}));
    if (f.n > 0) f.X = &P.X[0], f.Y = &P.Y[0];
    return f;
}
}  // namespace

Pixeles_de_Redibujo::Pixeles_de_Redibujo() { ++redibujos_abiertos; }
Pixeles_de_Redibujo::~Pixeles_de_Redibujo() {
    if (--redibujos_abiertos == 0) cache_pixeles().valido = false;
}

bool Teselas_Ocupadas() { return teselas_en_curso > 0; }
Teselas_en_Curso::Teselas_en_Curso() { ++teselas_en_curso; }
Teselas_en_Curso::~Teselas_en_Curso() { --teselas_en_curso; }

std::shared_ptr<const Pixeles_Teselas> Pixeles_en_Pasos(double dx, double dy, Recogida& r) {
    const auto& z = Dibujo_Actual.Zm;
    const Fuente_Pixeles f = fuente_pixeles();
    auto& c = cache_pixeles();
    const std::array<double, 9> clave = {dx, dy, z.EE, z.Ox, z.oY, z.Def_Vert, z.DrawY, double(f.n), 0};
    if (redibujos_abiertos > 0 && c.valido && c.p && c.X == f.X && c.Y == f.Y &&
        std::equal(clave.begin(), clave.end(), c.clave))
        return c.p;
    // Buffers still read by an earlier gathering or its tiles are left to it.
    if (!c.p || c.p.use_count() > 1) c.p = std::make_shared<Pixeles_Teselas>();
    c.valido = false;
    auto p = c.p;
    // Huge pages for a large drawing (a table of 16 MB or more): its triangles
    // read their corners rows apart, each on a page of its own otherwise.
    const bool grandes =
        Teselas_Planta.Paginas_Grandes && (static_cast<std::size_t>(f.n) + 1) * sizeof(vlm::Pixel_XY) >= 8 * kPaginaGrande;
    p->dimensiona(static_cast<std::size_t>(f.n) + 1, grandes);
    p->data()[0] = {0, 0};
    struct Estado {
        Fuente_Pixeles f;
        bool mismos = true;  // the arrays of the first slice in every slice
    };
    auto e = std::make_shared<Estado>();
    e->f = f;
    const std::size_t n = static_cast<std::size_t>(f.n);
    r.Paso([n] { return n; },
           [p, e, dx, dy, n, clave](std::size_t a, std::size_t b) {
               // The arrays as they stand; points no longer there are put at 0.
               const Fuente_Pixeles g = fuente_pixeles();
               e->mismos = e->mismos && g.X == e->f.X && g.Y == e->f.Y && g.n == e->f.n;
               const std::size_t m = std::min(b, static_cast<std::size_t>(g.n));
               if (a < m)
                   En_Trozos(m - a, Trozos_de(m - a), [&](std::size_t i, std::size_t j, std::size_t) {
                       vlm::Pantalla_XY(g.X, g.Y, a + i + 1, a + j + 1, dx, dy, p->data());
                   });
               for (std::size_t k = std::max(a, m); k < b; ++k) p->data()[k + 1] = {0, 0};
               if (b < n || !e->mismos) return;
               // All of them from the same arrays: the painters after this one may take them.
               auto& c = cache_pixeles();
               if (c.p != p) return;
               std::copy(clave.begin(), clave.end(), c.clave);
               c.X = e->f.X, c.Y = e->f.Y;
               c.valido = redibujos_abiertos > 0;
           });
    return p;
}

bool Pinta_Puntos_en_Teselas(gdi::Superficie& caja, Puntos_Teselas puntos, Mascara_Simbolo simbolo,
                             const std::string& texto) {
    auto* img = dynamic_cast<gdi::Superficie_Imagen*>(&caja);
    if (!img) return false;
    // The workers own what they read: tiles left to them outlive this call.
    struct Datos {
        Puntos_Teselas p;
        Mascara_Simbolo s;
    };
    auto datos = std::make_shared<const Datos>(Datos{std::move(puntos), std::move(simbolo)});
    if (const Mascara_Simbolo& s = datos->s; !s.color.empty() && s.color.size() == s.dx.size() && !s.dx.empty()) {
        // A symbol that fills a rectangle of its own colours (a selection
        // mark) covers every earlier one of its pixel whole: a pixel shows the
        // last symbol whose rectangle holds it, found by the greatest cell
        // over the rectangle, along the rows and then down the columns.
        const auto [x0, x1] = std::minmax_element(s.dx.begin(), s.dx.end());
        const auto [y0, y1] = std::minmax_element(s.dy.begin(), s.dy.end());
        const int dx0 = *x0, dx1 = *x1, dy0 = *y0, dy1 = *y1, aw = dx1 - dx0 + 1, ah = dy1 - dy0 + 1;
        std::vector<QRgb> colores(static_cast<std::size_t>(aw * ah), 0);
        std::vector<char> puesto(colores.size(), 0);
        for (std::size_t k = 0; k < s.dx.size(); ++k) {
            const auto c = static_cast<std::size_t>((s.dy[k] - dy0) * aw + (s.dx[k] - dx0));
            colores[c] = rgb_de(s.color[k]), puesto[c] = 1;
        }
        if (std::all_of(puesto.begin(), puesto.end(), [](char v) { return v != 0; }))
            return pinta_teselas(*img, texto, [datos, colores = std::move(colores), dx0, dx1, dy0, dy1, aw](Tesela& t) {
                const Puntos_Teselas& p = datos->p;
                const int M = p.margen, GW = p.ancho + 2 * M, GH = p.alto + 2 * M;
                const int w = t.r.width(), h = t.r.height(), ox = t.r.x(), oy = t.r.y();
                // Rows of cells that reach the tile, each reduced to the tile's columns.
                const int fy0 = oy - dy1 + M, fy1 = oy + h - 1 - dy0 + M;
                std::vector<std::uint64_t> filas(static_cast<std::size_t>(fy1 - fy0 + 1) * static_cast<std::size_t>(w), 0);
                for (int gy = std::max(fy0, 0); gy <= std::min(fy1, GH - 1); ++gy) {
                    std::uint64_t* f = filas.data() + static_cast<std::size_t>(gy - fy0) * static_cast<std::size_t>(w);
                    const std::int32_t* u = p.ultimo.data() + static_cast<std::size_t>(gy) * static_cast<std::size_t>(GW);
                    for (int x = 0; x < w; ++x) {
                        std::uint64_t m = 0;
                        const int ga = std::max(ox + x - dx1 + M, 0), gb = std::min(ox + x - dx0 + M, GW - 1);
                        for (int gx = ga; gx <= gb; ++gx)
                            if (const std::int32_t i = u[gx]; i > 0)
                                m = std::max(m, (static_cast<std::uint64_t>(i) << 32) |
                                                    static_cast<std::uint32_t>(gy * GW + gx));
                        f[x] = m;
                    }
                }
                QRgb* const base = reinterpret_cast<QRgb*>(t.img.bits());
                const auto paso = static_cast<std::size_t>(t.img.bytesPerLine() / 4);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        std::uint64_t m = 0;
                        for (int fy = oy + y - dy1 + M; fy <= oy + y - dy0 + M; ++fy)
                            m = std::max(m, filas[static_cast<std::size_t>(fy - fy0) * static_cast<std::size_t>(w) + x]);
                        if (m == 0) continue;
                        const auto c = static_cast<std::int32_t>(m & 0xFFFFFFFFu);
                        const int cx = c % GW - M, cy = c / GW - M;
                        base[static_cast<std::size_t>(y) * paso + static_cast<std::size_t>(x)] =
                            colores[static_cast<std::size_t>((oy + y - cy - dy0) * aw + (ox + x - cx - dx0))];
                    }
            });
    }
    return pinta_teselas(*img, texto, [datos](Tesela& t) {
        const Puntos_Teselas& p = datos->p;
        const Mascara_Simbolo& s = datos->s;
        const int M = p.margen, GW = p.ancho + 2 * M, GH = p.alto + 2 * M, R = s.radio;
        const std::size_t no = s.dx.size();
        // The cells whose symbol reaches the tile, in the points' order.
        const int gx0 = std::max(0, t.r.x() + M - R), gx1 = std::min(GW - 1, t.r.right() + M + R);
        const int gy0 = std::max(0, t.r.y() + M - R), gy1 = std::min(GH - 1, t.r.bottom() + M + R);
        std::vector<std::pair<std::int32_t, std::int32_t>> celdas;  // point, cell
        for (int gy = gy0; gy <= gy1; ++gy)
            for (int gx = gx0; gx <= gx1; ++gx) {
                const std::int32_t c = gy * GW + gx;
                if (const std::int32_t i = p.ultimo[static_cast<std::size_t>(c)]; i > 0) celdas.emplace_back(i, c);
            }
        std::sort(celdas.begin(), celdas.end());
        const int w = t.r.width(), h = t.r.height();
        QRgb* const base = reinterpret_cast<QRgb*>(t.img.bits());
        const auto paso = static_cast<std::size_t>(t.img.bytesPerLine() / 4);
        std::vector<QRgb> colores(s.color.size());
        for (std::size_t k = 0; k < s.color.size(); ++k) colores[k] = rgb_de(s.color[k]);
        for (const auto& [i, c] : celdas) {
            const int cx = c % GW - M - t.r.x(), cy = c / GW - M - t.r.y();
            const QRgb col = colores.empty() ? rgb_de(p.color[static_cast<std::size_t>(c)]) : 0;
            for (std::size_t k = 0; k < no; ++k) {
                const int x = cx + s.dx[k], y = cy + s.dy[k];
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                base[static_cast<std::size_t>(y) * paso + static_cast<std::size_t>(x)] = colores.empty() ? col : colores[k];
            }
        }
    });
}

bool Pinta_Triangulos_en_Teselas(gdi::Superficie& caja, std::unique_ptr<Recogida> r,
                                 std::shared_ptr<Triangulos_Teselas> T, const std::string& texto,
                                 std::function<void(const Triangulos_Teselas&)> tras) {
    auto* img = dynamic_cast<gdi::Superficie_Imagen*>(&caja);
    if (!img) return false;
    const std::uint16_t* const tabla = mascaras_pequeñas().data();  // made here, not by a worker
    const int W = img->Ancho(), H = img->Alto();
    const int ntx = (W + Ancho_Tesela - 1) / Ancho_Tesela, nty = (H + Alto_Tesela - 1) / Alto_Tesela;
    // Each range of each slice files its visible triangles by tile, in
    // order, with their pixel corners and colour, so a tile reads the ranges
    // one after another (the triangles' order) and nothing of the drawing:
    // the tiles may be painted while the drawing changes.
    struct Tri_Pix {
        std::int32_t x0, y0, x1, y1, x2, y2, color;
    };
    using Bins = std::vector<std::vector<std::vector<Tri_Pix>>>;
    auto bins = std::make_shared<Bins>();
    auto cuantos = [T] { return static_cast<std::size_t>(std::max(T->lee().nt, -1) + 1); };
    r->Paso(cuantos, [T, bins, tabla, W, H, ntx, nty](std::size_t a, std::size_t b) {
        const Triangulos_Teselas::Arreglos A = T->lee();
        b = std::min(b, static_cast<std::size_t>(std::max(A.nt, -1) + 1));
        if (a >= b) return;
        const Pixeles_Teselas& px = *T->px;
        const vlm::Pixel_XY* const XY = px.data();
        const std::int32_t np = std::min(A.np, static_cast<std::int32_t>(px.size()) - 1);
        const std::size_t trozos = Trozos_de(b - a);
        const std::size_t base = bins->size();
        bins->resize(base + trozos);
        std::atomic<bool> malos{false};
        const auto& color = T->color;
        auto tajada = [&] {
            En_Trozos(b - a, trozos, [&](std::size_t i, std::size_t j, std::size_t trozo) {
                auto& mis = (*bins)[base + trozo];
                mis.resize(static_cast<std::size_t>(ntx * nty));
                bool malo = false;
                for (std::size_t t = a + i; t < a + j; ++t) {
                    // The pixels of a triangle ahead asked early.
                    if (const std::size_t u = t + Adelanto_Pixeles; u < a + j)
                        for (const std::int32_t w : {A.v1[u], A.v2[u], A.v3[u]})
                            if (w >= 1 && w <= np) __builtin_prefetch(XY + w);
                    const std::int32_t v[3] = {A.v1[t], A.v2[t], A.v3[t]};
                    if (v[0] < 1 || v[0] > np || v[1] < 1 || v[1] > np || v[2] < 1 || v[2] > np) {
                        malo = true;
                        continue;
                    }
                    const auto i0 = static_cast<std::size_t>(v[0]), i1 = static_cast<std::size_t>(v[1]),
                               i2 = static_cast<std::size_t>(v[2]);
                    const int x0 = XY[i0].x, y0 = XY[i0].y, x1 = XY[i1].x, y1 = XY[i1].y, x2 = XY[i2].x, y2 = XY[i2].y;
                    const int lx = std::min({x0, x1, x2}), hx = std::max({x0, x1, x2});
                    const int ly = std::min({y0, y1, y2}), hy = std::max({y0, y1, y2});
                    if (hx < 0 || hy < 0 || lx >= W || ly >= H) continue;
                    if (hx - lx <= Lado_Pequeño && hy - ly <= Lado_Pequeño &&
                        Mascara_en_Tabla(tabla, x0 - lx, y0 - ly, x1 - lx, y1 - ly, x2 - lx, y2 - ly) == 0)
                        continue;  // covers no pixel's centre: the painter fills nothing
                    const Tri_Pix q{x0, y0, x1, y1, x2, y2, color(static_cast<std::int32_t>(t))};
                    en_sus_teselas(lx, hx, ly, hy, ntx, nty, [&](std::size_t k) { mis[k].push_back(q); });
                }
                if (malo) malos = true;
            });
        };
        if (T->en_tajada) T->en_tajada(tajada);
        else tajada();
        if (malos) T->malos = true;
    });
    gdi::Superficie_Imagen* const destino = img;
    r->fin = [T, bins, tabla, W, H, ntx, destino, texto, tras = std::move(tras)] {
        if (tras) tras(*T);
        // No triangle; or a picture resized since (its redraw is abandoned).
        if (bins->empty() || destino->Ancho() != W || destino->Alto() != H) return true;
        // An abort leaves the tiles done: the picture is still this painter's.
        pinta_teselas(*destino, texto, [bins, tabla, ntx](Tesela& t) {
            const std::size_t it =
                static_cast<std::size_t>((t.r.y() / Alto_Tesela) * ntx + t.r.x() / Ancho_Tesela);
            Pintor_Tesela p(t, tabla);
            for (auto& mis : *bins) {
                if (mis.empty()) continue;  // a range with no triangle
                for (const Tri_Pix& q : mis[it]) p.triangulo(q.x0, q.y0, q.x1, q.y1, q.x2, q.y2, q.color);
            }
        });
        return true;
    };
    return Recoge(caja, std::move(r));
}

bool Pinta_Piezas_en_Teselas(gdi::Superficie& caja, std::unique_ptr<Recogida> r, std::shared_ptr<Piezas_Teselas> P,
                             const std::string& texto, std::function<void()> tras) {
    auto* img = dynamic_cast<gdi::Superficie_Imagen*>(&caja);
    if (!img) return false;
    const std::uint16_t* const tabla = mascaras_pequeñas().data();  // made here, not by a worker
    const int W = img->Ancho(), H = img->Alto();
    const int ntx = (W + Ancho_Tesela - 1) / Ancho_Tesela, nty = (H + Alto_Tesela - 1) / Alto_Tesela;
    // As the triangles: each range files its visible pieces by tile, in order.
    using Bins = std::vector<std::vector<std::vector<Pieza_Teselas>>>;
    auto bins = std::make_shared<Bins>();
    r->Paso([P] { return P->cuantos(); }, [P, bins, tabla, W, H, ntx, nty](std::size_t a, std::size_t b) {
        b = std::min(b, P->cuantos());
        if (a >= b) return;
        const std::size_t trozos = Trozos_de(b - a);
        const std::size_t base = bins->size();
        bins->resize(base + trozos);
        En_Trozos(b - a, trozos, [&](std::size_t i, std::size_t j, std::size_t trozo) {
            auto& mis = (*bins)[base + trozo];
            mis.resize(static_cast<std::size_t>(ntx * nty));
            std::vector<Pieza_Teselas> piezas;
            P->recoge(a + i, a + j, piezas);
            for (const Pieza_Teselas& q : piezas) {
                if (q.n < 3 || q.n > 4) continue;
                const int lx = *std::min_element(q.x, q.x + q.n), hx = *std::max_element(q.x, q.x + q.n);
                const int ly = *std::min_element(q.y, q.y + q.n), hy = *std::max_element(q.y, q.y + q.n);
                if (hx < 0 || hy < 0 || lx >= W || ly >= H) continue;
                // No area (all corners on a line along an axis) fills nothing.
                if (lx == hx || ly == hy) continue;
                if (q.n == 3 && hx - lx <= Lado_Pequeño && hy - ly <= Lado_Pequeño &&
                    Mascara_en_Tabla(tabla, q.x[0] - lx, q.y[0] - ly, q.x[1] - lx, q.y[1] - ly, q.x[2] - lx, q.y[2] - ly) ==
                        0)
                    continue;  // covers no pixel's centre
                en_sus_teselas(lx, hx, ly, hy, ntx, nty, [&](std::size_t k) { mis[k].push_back(q); });
            }
        });
    });
    gdi::Superficie_Imagen* const destino = img;
    r->fin = [bins, tabla, W, H, ntx, destino, texto, tras = std::move(tras)] {
        if (tras) tras();
        if (bins->empty() || destino->Ancho() != W || destino->Alto() != H) return true;
        pinta_teselas(*destino, texto, [bins, tabla, ntx](Tesela& t) {
            const std::size_t it =
                static_cast<std::size_t>((t.r.y() / Alto_Tesela) * ntx + t.r.x() / Ancho_Tesela);
            Pintor_Tesela p(t, tabla);
            for (auto& mis : *bins) {
                if (mis.empty()) continue;
                for (const Pieza_Teselas& q : mis[it]) p.pieza(q);
            }
        });
        return true;
    };
    return Recoge(caja, std::move(r));
}

namespace {

// The pen of a surface's Line of one pixel, solid, in copy mode.
void pluma_de_linea(QPainter& p, std::int32_t color) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen(gdi::Color_Qt(color));
    pen.setWidth(0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
}

// The pixels drawn on `img` as bits of the box of side L + 2 whose corner
// lies a pixel inside the border (bit 63: a pixel beyond it), the picture
// cleared again for the next shape.
std::uint64_t recoge_mascara(QImage& img, int L, int borde) {
    std::uint64_t bits = 0;
    for (int j = 0; j < img.height(); ++j) {
        auto* fila = reinterpret_cast<QRgb*>(img.scanLine(j));
        for (int i = 0; i < img.width(); ++i) {
            if ((fila[i] & 0xFFFFFFu) == 0) continue;
            const int u = i - borde + 1, v = j - borde + 1;
            // A pixel beyond the widened box marks the shape for the painter.
            if (u < 0 || v < 0 || u > L + 1 || v > L + 1) bits |= std::uint64_t{1} << 63;
            else bits |= std::uint64_t{1} << (v * (L + 2) + u);
            fila[i] = 0xFF000000u;
        }
    }
    return bits;
}

// The pixels the painter draws for a segment whose ends lie in a box of
// 4 x 4 pixels, by the ends' places in the box (each 0..4): bit 7 (row + 1)
// + column + 1 of the box widened by a pixel round it.
constexpr int Lado_Segmento = Lado_Pequeño + 1;
const std::vector<std::uint64_t>& mascaras_segmentos() {
    static const std::vector<std::uint64_t> tabla = [] {
        constexpr int L = Lado_Segmento, borde = 4, lado = L + 2 * borde;
        std::vector<std::uint64_t> t(static_cast<std::size_t>(L * L * L * L));
        QImage img(lado, lado, QImage::Format_RGB32);
        img.fill(0);
        QPainter p(&img);
        pluma_de_linea(p, 0xFFFFFF);
        std::size_t k = 0;
        for (int x0 = 0; x0 < L; ++x0)
            for (int y0 = 0; y0 < L; ++y0)
                for (int x1 = 0; x1 < L; ++x1)
                    for (int y1 = 0; y1 < L; ++y1, ++k) {
                        const QPointF q[2] = {{double(x0 + borde), double(y0 + borde)},
                                              {double(x1 + borde), double(y1 + borde)}};
                        p.drawPolyline(q, 2);
                        t[k] = recoge_mascara(img, L, borde);
                    }
        return t;
    }();
    return tabla;
}

// The pixels the painter draws for a closed outline whose corners lie in a
// box of 4 x 4 pixels, by the corners' places (each 0..4), as the segments'.
const std::vector<std::uint64_t>& mascaras_contornos() {
    static const std::vector<std::uint64_t> tabla = [] {
        constexpr int L = Lado_Segmento, borde = 4, lado = L + 2 * borde;
        std::vector<std::uint64_t> t(static_cast<std::size_t>(L * L * L * L * L * L));
        QImage img(lado, lado, QImage::Format_RGB32);
        img.fill(0);
        QPainter p(&img);
        pluma_de_linea(p, 0xFFFFFF);
        for (std::size_t k = 0; k < t.size(); ++k) {
            int c[6];
            std::size_t r = k;
            for (int i = 5; i >= 0; --i) c[i] = static_cast<int>(r % L), r /= L;
            const QPointF q[4] = {{double(c[0] + borde), double(c[1] + borde)},
                                  {double(c[2] + borde), double(c[3] + borde)},
                                  {double(c[4] + borde), double(c[5] + borde)},
                                  {double(c[0] + borde), double(c[1] + borde)}};
            p.drawPolyline(q, 4);
            t[k] = recoge_mascara(img, L, borde);
        }
        return t;
    }();
    return tabla;
}

// The sides of the small triangles, by the corners' places as the outlines':
// the outline's pixels where they are those of its three sides, each the
// same either way round; bit 62 where they depend on how they are drawn (the
// painter's closed outline of a few leaves a corner's pixel out), bit 63
// where the painter reaches beyond the box widened by a pixel.
const std::vector<std::uint64_t>& mascaras_lados() {
    static const std::vector<std::uint64_t> tabla = [] {
        const auto& seg = mascaras_segmentos();
        const auto& con = mascaras_contornos();
        constexpr int L = Lado_Segmento;
        constexpr std::uint64_t Otra = std::uint64_t{1} << 63;
        // A side's pixels moved from its own box to the triangle's (whose
        // corner is 0, 0): a side's pixels reach at most one beyond its box,
        // so no row runs into the next.
        auto lado = [&](int xa, int ya, int xb, int yb) -> std::uint64_t {
            const int lx = std::min(xa, xb), ly = std::min(ya, yb);
            const std::uint64_t m =
                seg[static_cast<std::size_t>((((xa - lx) * L + (ya - ly)) * L + (xb - lx)) * L + (yb - ly))];
            return (m & Otra) ? Otra : m << (ly * (L + 2) + lx);
        };
        std::vector<std::uint64_t> t(con.size(), Otra);
        for (std::size_t k = 0; k < t.size(); ++k) {
            int c[6];
            std::size_t r = k;
            for (int i = 5; i >= 0; --i) c[i] = static_cast<int>(r % L), r /= L;
            if (con[k] & Otra) continue;
            std::uint64_t suyos = 0;
            bool iguales = true, caben = true;
            for (int e = 0; e < 3; ++e) {
                const int a = 2 * e, b = 2 * ((e + 1) % 3);
                const std::uint64_t ida = lado(c[a], c[a + 1], c[b], c[b + 1]);
                const std::uint64_t vuelta = lado(c[b], c[b + 1], c[a], c[a + 1]);
                caben = caben && !(ida & Otra) && !(vuelta & Otra);
                iguales = iguales && ida == vuelta;
                suyos |= ida;
            }
            if (!caben) continue;
            t[k] = iguales && suyos == con[k] ? suyos : std::uint64_t{1} << 62;
        }
        return t;
    }();
    return tabla;
}

}  // namespace

const std::uint64_t* Tabla_Lados_Pequeños() { return mascaras_lados().data(); }

static_assert(lados_pequeños::Lado == Lado_Segmento);

bool Contorno_Pequeño_de(const std::int32_t x[3], const std::int32_t y[3], Lados_Pequeños& l) {
    std::int32_t lx = 0, ly = 0;
    std::size_t k = 0;
    if (!lados_pequeños::lugar_contorno(x, y, lx, ly, k)) return false;
    const std::uint64_t m = mascaras_contornos()[k];
    if (m >> 63) return false;
    l = {lx, ly, m};
    return true;
}

bool Segmento_Pequeño_de(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, Lados_Pequeños& l) {
    constexpr int L = Lado_Segmento;
    const std::int32_t lx = std::min(x0, x1), ly = std::min(y0, y1);
    if (std::max(x0, x1) - lx >= L || std::max(y0, y1) - ly >= L) return false;
    const std::uint64_t m =
        mascaras_segmentos()[static_cast<std::size_t>((((x0 - lx) * L + (y0 - ly)) * L + (x1 - lx)) * L + (y1 - ly))];
    if (m >> 63) return false;
    l = {lx, ly, m};
    return true;
}

void Cubre_Lados(std::uint8_t* cubiertos, int w, int h, const Lados_Pequeños& l) {
    constexpr int L = Lado_Segmento;
    for (std::uint64_t bits = l.bits; bits; bits &= bits - 1) {
        const int k = std::countr_zero(bits);
        const int x = l.x + k % (L + 2) - 1, y = l.y + k / (L + 2) - 1;
        if (x >= 0 && y >= 0 && x < w && y < h)
            std::atomic_ref<std::uint8_t>(cubiertos[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                                    static_cast<std::size_t>(x)])
                .store(1, std::memory_order_relaxed);
    }
}

bool Pinta_Segmentos_en_Teselas(gdi::Superficie& caja, std::shared_ptr<Segmentos_Teselas> S, std::int32_t color,
                                const std::string& texto, std::unique_ptr<Recogida> r) {
    auto* img = dynamic_cast<gdi::Superficie_Imagen*>(&caja);
    if (!img) return false;
    const std::uint64_t* const tabla = mascaras_segmentos().data();  // made here, not by a worker
    const std::uint64_t* const tabla_c = S->recoge_contornos ? mascaras_contornos().data() : nullptr;
    const int W = img->Ancho(), H = img->Alto();
    // The small segments are written straight into the pixels they cover
    // (one colour: a pixel is covered or not); the others are drawn after
    // the tiles by the surface itself, as the loop draws them: a painter
    // on a tile clips a long line elsewhere than one on the whole picture,
    // and so starts its steps elsewhere.
    struct Reunidos {
        std::shared_ptr<std::vector<std::uint8_t>> cubierto;  // W x H, row-major
        std::vector<std::vector<Segmento_Teselas>> largos;
        std::vector<std::vector<Contorno_Teselas>> largos_c;
    };
    auto R = std::make_shared<Reunidos>();
    const std::size_t pixeles = static_cast<std::size_t>(W) * static_cast<std::size_t>(std::max(H, 0));
    R->cubierto = S->cubiertos && S->cubiertos->size() == pixeles ? S->cubiertos
                                                                   : std::make_shared<std::vector<std::uint8_t>>(pixeles, 0);
    if (!r) r = std::make_unique<Recogida>();
    r->Paso([S] { return S->cuantos(); }, [S, R, tabla, tabla_c, W, H](std::size_t a, std::size_t b) {
        b = std::min(b, S->cuantos());
        if (a >= b) return;
        const std::size_t trozos = Trozos_de(b - a);
        const std::size_t base = R->largos.size();
        R->largos.resize(base + trozos);
        R->largos_c.resize(base + trozos);
        constexpr int L = Lado_Segmento;
        En_Trozos(b - a, trozos, [&](std::size_t i, std::size_t j, std::size_t trozo) {
            auto& mis = R->largos[base + trozo];
            std::vector<Segmento_Teselas> segmentos;
            auto cubre = [&](int lx, int ly, std::uint64_t m) { Cubre_Lados(R->cubierto->data(), W, H, {lx, ly, m}); };
            if (S->recoge_contornos) {
                std::vector<Contorno_Teselas> contornos;
                S->recoge_contornos(a + i, a + j, segmentos, contornos);
                auto& mis_c = R->largos_c[base + trozo];
                for (const Contorno_Teselas& q : contornos) {
                    const int lx = std::min({q.x[0], q.x[1], q.x[2]}), hx = std::max({q.x[0], q.x[1], q.x[2]});
                    const int ly = std::min({q.y[0], q.y[1], q.y[2]}), hy = std::max({q.y[0], q.y[1], q.y[2]});
                    if (hx < -1 || hy < -1 || lx > W || ly > H) continue;
                    if (hx - lx < L && hy - ly < L && lx >= 0 && ly >= 0 && hx < W && hy < H) {
                        std::size_t k = 0;
                        for (int e = 0; e < 3; ++e)
                            k = (k * L + static_cast<std::size_t>(q.x[e] - lx)) * L + static_cast<std::size_t>(q.y[e] - ly);
                        const std::uint64_t m = tabla_c[k];
                        if (!(m >> 63)) {
                            cubre(lx, ly, m);
                            continue;
                        }
                    }
                    mis_c.push_back(q);
                }
            } else {
                S->recoge(a + i, a + j, segmentos);
            }
            for (const Segmento_Teselas& q : segmentos) {
                const int lx = std::min(q.x0, q.x1), hx = std::max(q.x0, q.x1);
                const int ly = std::min(q.y0, q.y1), hy = std::max(q.y0, q.y1);
                if (hx < -1 || hy < -1 || lx > W || ly > H) continue;
                // Wholly inside the picture: one the painter clips is drawn by the surface.
                if (hx - lx < L && hy - ly < L && lx >= 0 && ly >= 0 && hx < W && hy < H) {
                    const std::uint64_t m = tabla[(((q.x0 - lx) * L + (q.y0 - ly)) * L + (q.x1 - lx)) * L + (q.y1 - ly)];
                    if (!(m >> 63)) {
                        cubre(lx, ly, m);
                        continue;
                    }
                }
                mis.push_back(q);
            }
        });
    });
    gdi::Superficie_Imagen* const destino = img;
    r->fin = [R, W, H, destino, texto, color] {
        if (destino->Ancho() != W || destino->Alto() != H) return true;
        // The long ones are drawn over the tiles once they are back: tiles
        // handed over to a redraw put off would land over them later.
        const auto hay = [](const auto& listas) {
            return std::any_of(listas.begin(), listas.end(), [](const auto& l) { return !l.empty(); });
        };
        std::optional<Teselas_en_Curso> en_curso;  // a drawing begun from the events meanwhile takes the loop
        if (hay(R->largos) || hay(R->largos_c)) Teselas_Aplazadas::Retira(), en_curso.emplace();
        const bool entero = pinta_teselas(*destino, texto, [R, W, color](Tesela& t) {
            const int ox = t.r.x(), oy = t.r.y(), w = t.r.width(), h = t.r.height();
            QRgb* const base = reinterpret_cast<QRgb*>(t.img.bits());
            const auto paso = static_cast<std::size_t>(t.img.bytesPerLine() / 4);
            const QRgb c = rgb_de(color);
            for (int y = 0; y < h; ++y) {
                const std::uint8_t* f = R->cubierto->data() + static_cast<std::size_t>(oy + y) * static_cast<std::size_t>(W) + ox;
                QRgb* fila = base + static_cast<std::size_t>(y) * paso;
                for (int x = 0; x < w; ++x)
                    if (f[x]) fila[x] = c;
            }
        });
        if (!entero) return true;  // aborted
        // The long ones in batches of about the gathering's slice, the
        // events let through between them as the gathering lets them.
        const double tanda = std::max(Teselas_Planta.Recogida_ms, 1.0);
        const auto inicio = std::chrono::steady_clock::now();
        std::unique_ptr<Lote_Superficie> lote = std::make_unique<Lote_Superficie>(*destino);
        auto sigue = [&] {
            if (Ms_Desde_Eventos(inicio) < tanda) return true;
            lote.reset();
            Atiende_Eventos_al_Pulso();
            if (!Estado_Planta.Dibujo_Abortar && Aborto_Pedido()) Estado_Planta.Dibujo_Abortar = true;
            if (Estado_Planta.Dibujo_Abortar || destino->Ancho() != W || destino->Alto() != H) return false;
            lote = std::make_unique<Lote_Superficie>(*destino);
            return true;
        };
        for (const auto& mis : R->largos)
            for (const Segmento_Teselas& q : mis) {
                destino->Line(q.x0, q.y0, q.x1, q.y1, color);
                if (!sigue()) return true;
            }
        // The surface's own pen for a Polyline: one pixel, solid, in copy mode.
        for (const auto& mis : R->largos_c)
            for (const Contorno_Teselas& q : mis) {
                const auto fore = destino->ForeColor;
                const auto ancho = destino->DrawWidth;
                const auto estilo = destino->DrawStyle;
                const auto modo = destino->DrawMode;
                destino->ForeColor = color, destino->DrawWidth = 1, destino->DrawStyle = gdi::PS_SOLID,
                destino->DrawMode = gdi::vbCopyPen;
                const gdi::POINTAPI P[4] = {{q.x[0], q.y[0]}, {q.x[1], q.y[1]}, {q.x[2], q.y[2]}, {q.x[0], q.y[0]}};
                destino->Polyline(P, 4);
                destino->ForeColor = fore, destino->DrawWidth = ancho, destino->DrawStyle = estilo, destino->DrawMode = modo;
                if (!sigue()) return true;
            }
        return true;
    };
    return Recoge(caja, std::move(r));
}

}  // namespace vlm::render
