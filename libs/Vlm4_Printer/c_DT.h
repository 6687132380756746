#pragma once
// The classic triangulation service: a Delaunay triangulation of points
// handed over sorted in X, grown by insertion into a large start triangle,
// with break-line segments forced in as sides, a maximum side, and an
// optional filter that keeps the triangles inside the polygon of the
// segments.
//
// Orientation and in-circle are exact (libs/Vlm4_Geo/predicados.h) on
// coordinates taken relative to the centre of the points, so grids and
// collinear or cocircular points give a valid triangulation; each point is
// located by a walk from the last triangle made and its cavity grown over
// neighbours, so the work stays near n log n. A point inside a circle
// counts only when strictly inside: cocircular ties fall either way. A
// caller may hand over the points' triangulation made elsewhere (on every
// core, say) to start from instead: it is checked, made Delaunay on these
// coordinates and completed, and the rest runs as after the insertion.
//
// Vertex order of the result: a triangle of the point insertion lists its
// highest index first, then the other two ascending; a triangle made while
// forcing a break segment p->q is counter-clockwise, (p, q, c) on the left
// side and (c, q, p) on the right.
#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/memoria_grande.h"
#include "common/uso_proceso.h"
#include "platform/progress/progreso.h"
#include "types/varray.h"

namespace vlm {

// The controls of the progress form that the service drives (the main
// window's, reached by name in the system). Every member may do nothing.
class Forma_Progreso {
public:
    virtual ~Forma_Progreso() = default;
    virtual platform::BarraProgreso* ProgressBar1() { return nullptr; }
    virtual void LabXYZ(int i, const std::string& texto) {}
    // labInforma's caption and visibility.
    virtual void labInforma(const std::string& caption, bool visible) {}
    // imgIcon and FraInf hidden, timerInf stopped.
    virtual void Oculta_Informacion() {}
    // 0 default, 11 hourglass (the form's and the screen's pointer).
    virtual void MousePointer(int puntero) {}
    virtual void Atiende_Mensajes() {}
};

}  // namespace vlm

class c_DT {
public:
    // From how many points break lines that share no triangle go in on
    // threads, and on how many (0: the cores the process may use); the
    // result is the one of forcing them in order.
    struct Roturas_En_Hilos {
        std::int32_t desde = 200000;
        int hilos = 0;
    };
    c_DT();
    explicit c_DT(const Roturas_En_Hilos& roturas);

    bool Nopreset() const { return nopreset_; }
    void Nopreset(bool v) { nopreset_ = v; }

    // Copies points 1..UBound(X1) and segments 1..UBound(L1a) (none when L1a
    // has no element). The points are meant to come sorted by ascending X.
    void Mete_datos(const VArray<double>& X1, const VArray<double>& Y1, const VArray<double>& Z1,
                    const VArray<std::int32_t>& L1a, const VArray<std::int32_t>& L2a);
    // The same taking over the coordinates' arrays (0..n each, of as many
    // elements) instead of copying them. Z1 may be empty: the triangulation
    // never reads the heights, so a caller need not gather them.
    void Mete_datos(std::vector<double>&& X1, std::vector<double>&& Y1, std::vector<double>&& Z1,
                    const VArray<std::int32_t>& L1a, const VArray<std::int32_t>& L2a);
    // A Delaunay triangulation of points 1..n made elsewhere, to start from
    // instead of inserting the points one by one: `tri` holds triples of
    // point numbers, counter-clockwise; `repite[i]` (1..n) is the point
    // that the maker merged point i with (0: none), points at the very same
    // place always merged with one another. It may have
    // been made on rounded coordinates: edges that the exact coordinates
    // decide otherwise are flipped, and a point merged with another that is
    // not at its very place is inserted after. The result is the triangulation
    // the insertion would give, cocircular ties settled as the maker settled
    // them; when it is not a valid triangulation of the points, the points
    // are inserted one by one as always.
    void Triangulacion_Inicial(std::vector<std::int32_t> tri, std::vector<std::int32_t> repite);
    // The same with the triangles in pieces whose point numbers count from
    // 0, taken in the order `orden` gives: the k-th triangle is triangle
    // orden[k] of the pieces end to end (empty: in that order). Nothing is
    // copied into one array.
    void Triangulacion_Inicial(std::vector<std::vector<std::int32_t>> piezas, std::vector<std::int32_t> orden,
                               std::vector<std::int32_t> repite);
    // Whether the last Triangula started from the given triangulation.
    bool Partio_De_Inicial() const { return de_inicial_; }
    // The last Triangula's steps and their seconds, in order: "puntos",
    // "roturas", "filtros", and from a start triangulation "inicial_carga",
    // "inicial_listas" and "inicial_vecinos" before "puntos", which then
    // counts the rest of the points' step; with the process's CPU seconds
    // (all threads) and minor page faults in each.
    struct Paso {
        const char* nombre;
        double segundos;
        vlm::Uso_Proceso uso{};
    };
    const std::vector<Paso>& Pasos() const { return pasos_; }
    // The points' X as loaded (0..n), then the start triangle's corners.
    const std::vector<double>& X() const { return X_; }
    // Builds the triangulation; Distancia0 not above 0 means 40. M may be
    // null (no progress shown). Throws when an insertion fails: the object
    // then holds no triangle, so Saca leaves the caller's arrays as they were.
    void Triangula(vlm::Forma_Progreso* M, const double& Distancia0);
    // Notr = index of the last triangle, arrays 0..Notr; untouched when
    // there is no triangle. Pol "Pol": keep the triangles inside the
    // segments' polygon; "Rotura": the same without the last segment.
    void Saca(std::int32_t& Notr, VArray<std::int32_t>& Va, VArray<std::int32_t>& Vb, VArray<std::int32_t>& Vc,
              const std::string& Pol = "");
    // Saca handing over the service's own arrays instead of copying them: the
    // service keeps no result, so a second call gives nothing.
    void Entrega(std::int32_t& Notr, std::vector<std::int32_t>& Va, std::vector<std::int32_t>& Vb,
                 std::vector<std::int32_t>& Vc, const std::string& Pol = "");

    void Maximos(std::int32_t P);
    void Minimos(std::int32_t P);
    std::int32_t SAcaPuntos();
    std::int32_t GeneraTri(double maxEdge);

    void Triang_Elim_Ext_pol();
    std::int32_t Progreso_Inicia_intervalo(std::int32_t ValorMaximo, std::int16_t& Divisones, bool Corre = false);
    std::int32_t Progreso_Inicia_intervalo(std::int32_t ValorMaximo);
    void Inicia(const std::string& Pon = "", bool Chequeaoff = false);
    void Inicia_Fin();

    // Break segments (1..m, as loaded) that are not sides of the result:
    // crossed by a later one, with a stretch as long as the maximum side (the
    // side filter takes it out) or with an end that is no point. An end that
    // repeats an earlier point's position exactly is taken as that point.
    const std::vector<std::int32_t>& Roturas_No_Respetadas() const { return no_respetadas_; }
    bool Abortado() const { return abortado_; }
    // Build count (triangles after the break lines and the filters).
    std::int32_t Cuenta() const { return cuenta_final_; }

private:
    // Six words and no more: a survey's start writes tens of millions of
    // them into fresh memory, and every later pass reads them all.
    struct Tri {
        std::int32_t v[3];   // counter-clockwise
        std::int32_t nb[3];  // neighbour across the side opposite v[i], -1 none
        // Left unset: a survey's start triangles are written on threads, so a
        // serial clearing pass first would only cost time.
        Tri() noexcept {}
        Tri(std::array<std::int32_t, 3> v_, std::array<std::int32_t, 3> nb_) noexcept
            : v{v_[0], v_[1], v_[2]}, nb{nb_[0], nb_[1], nb_[2]} {}
    };
    static_assert(sizeof(Tri) == 24);

    bool nopreset_ = false;
    Roturas_En_Hilos roturas_en_hilos_;
    std::vector<std::vector<std::int32_t>> inicial_;  // the start's pieces
    std::vector<std::int32_t> orden_inicial_, repite_;
    std::int32_t suma_inicial_ = 0;                    // added to the pieces' point numbers
    bool de_inicial_ = false;
    std::vector<Paso> pasos_;
    std::chrono::steady_clock::time_point reloj_{};
    vlm::Uso_Proceso uso_{};
    // Closes the step running since the last one under this name.
    void paso(const char* nombre);
    bool abortado_ = false;
    double tolerancia_ = 0.0001;
    // Points computed on one line (a cross-section's offsets along its normal)
    // stray from it by rounding, some nanometres at map coordinates: within a
    // micrometre a point counts as lying on a break segment, so two break
    // lines drawn along each other share their pieces instead of crossing.
    static constexpr double sobre_tramo_ = 1e-6;
    bool hay_extremos_ = false;
    double maxX_ = 0, maxY_ = 0, maxZ_ = 0, minX_ = 0, minY_ = 0, minZ_ = 0;
    std::int32_t n_ = 0, n_reales_ = 0, m_ = 0;
    std::vector<double> X_, Y_, Z_;     // 0..n, as loaded (plus the three corners); Z_ may be empty
    double z(std::int32_t i) const { return Z_.empty() ? 0.0 : Z_[std::size_t(i)]; }
    vlm::Vector_Sin_Iniciar<double> x_, y_;  // relative to the local origin
    std::vector<std::int32_t> L1a_, L2a_;
    vlm::Vector_Sin_Iniciar<std::int32_t> igual_a_;  // a point repeating an earlier one: that point; else itself
    bool con_iguales_ = false;                      // igual_a_ made for these points (else every one is itself)
    bool con_cavidad_ = false;                      // primero_ and segundo_ made for these points
    std::int32_t igual(std::int32_t v) const { return con_iguales_ ? igual_a_[v] : v; }
    // igual_a_, and with it the insertion's scratch, made for the points
    // when first needed.
    void prepara_iguales();
    void prepara_insercion();
    std::vector<Tri> t_;
    // By slot of t_, as many: 1 when a break segment made the triangle,
    // which is then output as stored.
    vlm::Vector_Sin_Iniciar<char> forzado_;
    void sin_triangulos() {
        t_.clear();
        forzado_.clear();
    }
    vlm::Vector_Sin_Iniciar<std::int32_t> de_vertice_;  // one live triangle at each vertex
    vlm::Vector_Sin_Iniciar<std::int32_t> marca_;       // cavity membership, by stamp
    std::int32_t sello_ = 0;
    vlm::Vector_Sin_Iniciar<std::int32_t> primero_, segundo_;  // scratch of the cavity fill
    std::vector<std::int32_t> libres_;             // slots of deleted triangles, reused
    struct Borde {
        std::int32_t a, b, fuera;
    };
    struct Medio {
        std::uint64_t k;
        std::int32_t t;
        int i;
    };
    std::vector<std::int32_t> cavidad_, nuevos_;
    std::vector<Borde> borde_;
    std::int32_t ultimo_ = 0;
    // The points come sorted in X: each walk starts at the last point
    // inserted in the same horizontal band, which lies just to its left.
    std::vector<std::int32_t> banda_ultimo_;
    double banda_y0_ = 0, banda_alto_ = 1;
    double maximo_lado_ = 40.0;
    std::vector<std::int32_t> Va_, Vb_, Vc_;  // the result, 0..count
    std::int32_t cuenta_ = 0, cuenta_final_ = 0;
    std::vector<std::int32_t> no_respetadas_;
    // The stretches each forced segment became (segment number, ends).
    struct Tramo {
        std::int32_t k, a, b;
    };
    std::vector<Tramo> tramos_;
    vlm::Forma_Progreso* M_ = nullptr;
    std::int32_t max_barra_ = 0;
    // When the last step of the bar let events through: a step within
    // 15 ms of it shows nothing (hundreds of steps a second would spend more
    // time drawing the bar than working).
    std::chrono::steady_clock::time_point ultimo_paso_{};
    bool paso_hecho_ = false;

    void roturas_largas(double D);
    void mete_segmentos(const VArray<std::int32_t>& L1a, const VArray<std::int32_t>& L2a);
    // Saca's "Pol" and "Rotura" filters.
    void filtro_pol(const std::string& Pol);
    int orienta(std::int32_t a, std::int32_t b, std::int32_t c) const;
    int en_circulo(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) const;
    bool vivo(std::int32_t t) const { return t_[std::size_t(t)].v[0] >= 0; }
    std::int32_t crea(std::int32_t a, std::int32_t b, std::int32_t c, bool forzado);
    std::int32_t localiza(std::int32_t p);
    void Inserta_Punto(std::int32_t p);
    void Triangula_Puntos();
    // The start triangulation, the start triangle's corners joined to its
    // hull, made Delaunay on the exact coordinates; false (nothing changed
    // but the triangles, cleared) when it is not a valid triangulation.
    bool parte_de_inicial();
    void voltea(std::int32_t t, int i);
    bool existe_lado(std::int32_t a, std::int32_t b) const;
    // The sides of the crossed triangles towards the rest, before they go
    // (the crossed ones carry `sello` in marca_).
    std::vector<Medio> bordes_exteriores(const std::vector<std::int32_t>& muertos, std::int32_t sello) const;
    void enlaza(const std::vector<std::int32_t>& nuevos, std::vector<Medio>& fuera);
    void mata(std::int32_t t) {
        t_[std::size_t(t)].v[0] = -1;
        libres_.push_back(t);
    }
    void OrdenaPuntos(std::span<const std::int32_t> P, std::int32_t a, std::int32_t b, bool izquierda,
                      std::vector<std::int32_t>& nuevos);
    // What one run of forced segments keeps for itself, so runs on
    // separate triangles can go on threads: its last stamp of marca_, the
    // segment going in, the last triangle it made and the last at each
    // corner of the start triangle (every run may reach those), each with
    // the segment that made it.
    struct Forzado {
        std::int32_t sello, ultimo;
        std::int32_t k = 0, ultimo_k = 0;
        std::int32_t esquina[3] = {-1, -1, -1}, esquina_k[3] = {0, 0, 0};
    };
    // Forces p->q; returns the point where this piece stopped (q, or a point
    // lying on the segment), or -1 when it cannot be forced.
    std::int32_t fuerza_tramo(std::int32_t p, std::int32_t q, Forzado& f);
    // Segment k forced piece by piece; its pieces go to `tramos`, mal[k]
    // set when it cannot be.
    void fuerza_segmento(std::int32_t k, Forzado& f, std::vector<Tramo>& tramos, std::vector<char>& mal);
    // The triangle t comes within `cerca` of the segment p-q.
    bool cerca_del_tramo(std::int32_t t, std::int32_t p, std::int32_t q, double cerca) const;
    // The points of every triangle near segments k0..k1 and of their
    // neighbours (some more than once, the start triangle's corners left
    // out); false when a segment end has no triangle.
    bool zona_de(std::int32_t k0, std::int32_t k1, std::vector<std::int32_t>& puntos) const;
    // The segments on threads, polylines whose zones share no point at
    // once; false (nothing done) when not worth it or not possible.
    bool roturas_en_hilos(std::int32_t intervalo, std::vector<char>& mal);
    // f lies on the segment p-q, strictly between its ends, to within what
    // computed coordinates differ by (`sobre_tramo_` metres from its line).
    bool sobre_tramo(std::int32_t p, std::int32_t q, std::int32_t f) const;
    void Rotura();
    void Elimina_Lados_Largos(double D);
    bool paso_progreso(std::int32_t i, std::int32_t intervalo, const std::string& texto, bool con_abortar);
    void Inicia_Barra_Progreso(bool mostrar);
};
