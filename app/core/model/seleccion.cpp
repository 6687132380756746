/*
 * Copies the selected entities into a self-contained record and passes it between running copies
 * of the program through a file. Sel_copia gathers the selection with everything it refers to,
 * renumbers it and leaves it in Dibujo_Seleccion; when the copy is to be announced, it is saved
 * under a new id and that id is put on the clipboard. Another program compares the clipboard's id
 * with the file's to know whether there is something to paste, then loads the record and checks it
 * before use. The file has to be written before the clipboard, or the id would announce a copy
 * that is not there.
 */
#include "app/core/model/seleccion.h"
#include "app/core/model/seleccion_id.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "common/carpetas.h"
#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "platform/clipboard/portapapeles.h"
#include "types/persist.h"

// Holds the latest copy, whether made by Sel_copia or loaded by Sel_en_Disco_Pega, and is what
// Sel_en_Disco_Copia writes.
u_Velmora1 Dibujo_Seleccion;
bool Sel_Copiada = false;
// Id of the last announced copy, or one made on the first direct save. It goes into both the file
// and the clipboard text, and a match between them identifies the copy.
std::string Sel_Id_Copia;

namespace {

void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }

std::size_t z(std::int32_t i) { return static_cast<std::size_t>(i); }

// Comes just before the id in the file and in the clipboard text alike.
const std::string Marca_Id(vlm::Marca_Id_Sel);

// Checked access for indexes that come from the drawing's own data: a bad reference raises error
// 9, which Sel_copia reports, instead of reading outside the array.
template <class T>
T& en(VArray<T>& a, std::int32_t i) {
    if (i < 0 || z(i) >= a.size()) throw vlm::VbError(9, "Subscript out of range");
    return a[z(i)];
}
template <class T>
const T& en(const VArray<T>& a, std::int32_t i) {
    if (i < 0 || z(i) >= a.size()) throw vlm::VbError(9, "Subscript out of range");
    return a[z(i)];
}
// Flags entity i as part of the copy. Marking twice has no further effect, so a point shared by
// several polylines or triangles is copied once.
std::size_t marca(std::vector<char>& m, std::int32_t i) {
    if (i < 0 || z(i) >= m.size()) throw vlm::VbError(9, "Subscript out of range");
    m[z(i)] = 1;
    return z(i);
}
// Layer numbers of points and texts are stored in 16 bits; a larger one raises error 6 instead of
// wrapping round.
std::int16_t a16(std::int32_t v) {
    if (v < -32768 || v > 32767) throw vlm::VbError(6, "Overflow");
    return static_cast<std::int16_t>(v);
}

// Shows the busy cursor for as long as the object lives. The destructor restores it on return and
// when an exception passes through, so it has to be declared before the work it covers.
struct Cursor_Ocupado {
    Cursor_Ocupado() {
        if (vlm::servicio_proceso().Cursor_Ocupado) vlm::servicio_proceso().Cursor_Ocupado(true);
        if (auto& f = vlm::servicio_proceso().Atiende_Mensajes) f();
    }
    ~Cursor_Ocupado() {
        if (vlm::servicio_proceso().Cursor_Ocupado) vlm::servicio_proceso().Cursor_Ocupado(false);
    }
};

}  // namespace

namespace vlm {
std::string Ruta_Sel_vpp() { return Carpeta_Datos_Usuario() + "/Sel.vpp"; }

std::string Sel_Id_Nuevo() {
    std::random_device r;
    // One random draw fills the upper 32 bits, a second the lower ones, and the clock is mixed
    // over both, so ids still vary if the random source repeats itself. The result is 16
    // hexadecimal digits with leading zeros, hence the 17 bytes with the terminator.
    const std::uint64_t v = (static_cast<std::uint64_t>(r()) << 32) ^ r() ^
                            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
    return b;
}

void Sel_Registro_Exige(const u_Velmora1& r) {
    // Every count against its arrays and every reference against its count:
    // the paste appends these entities to the drawing as they stand.
    auto falla = [] { throw ErrorFormato("el fichero de selección está dañado", 0); };
    // Accepts 0 to ub. A count that fits its array can then be used as a loop limit without
    // further checks, which is why the counts are tested before the elements are read.
    auto cabe = [&](std::int32_t n, std::int32_t ub) {
        if (n < 0 || n > ub) falla();
    };
    const auto& P = r.Pt;
    const std::int32_t np = P.nPtos, nc = r.Cp.nocap;
    if (np < 0 || nc < 0) falla();
    // The arrays are examined only when there are points, since an empty record may have arrays
    // with no slot 0, whose upper bound is below 0.
    if (np > 0)
        for (std::int32_t u : {P.Nmb.UBound(), P.X.UBound(), P.Y.UBound(), P.z.UBound(), P.Codigo.UBound(),
                               P.Inform.UBound(), P.CapaP.UBound()})
            cabe(np, u);
    if (nc > 0) cabe(nc, r.Cp.Capas.UBound());
    // Layer 0 is accepted here and for polylines and texts, as Sel_copia writes 0 for an entity
    // whose layer is 0.
    for (std::int32_t i = 1; i <= np; ++i) cabe(P.CapaP[z(i)], nc);
    const auto& C = r.Cn;
    if (C.NoPoli > 0) cabe(C.NoPoli, C.Cn.UBound());
    for (std::int32_t i = 1; i <= C.NoPoli; ++i) {
        const auto& c = C.Cn[z(i)];
        // Vertices start at 1 and slot 0 is in use as well, so even a polyline with nVer 0 needs
        // an array with at least that slot.
        cabe(c.nVer, c.Ver.UBound());
        cabe(c.Capa, nc);
        for (std::int32_t v = 1; v <= c.nVer; ++v)
            if (c.Ver[z(v)] < 1 || c.Ver[z(v)] > np) falla();
    }
    const auto& T = r.TeX;
    if (T.NoTex > 0) cabe(T.NoTex, T.TeX.UBound());
    for (std::int32_t i = 1; i <= T.NoTex; ++i) cabe(T.TeX[z(i)].CAP, nc);
    const auto& R = r.Tr;
    // NoTri is the last index, counted from 0: 0 means one triangle and a negative value means
    // none. Unlike layers, corner numbers may not be 0.
    if (R.NoTri >= 0) {
        for (std::int32_t u : {R.V1.UBound(), R.V2.UBound(), R.V3.UBound()}) cabe(R.NoTri, u);
        for (std::int32_t i = 0; i <= R.NoTri; ++i)
            for (std::int32_t p : {R.V1[z(i)], R.V2[z(i)], R.V3[z(i)]})
                if (p < 1 || p > np) falla();
    }
}
}  // namespace vlm

void Sel_copia(bool anunciar) {
    std::string etiqueta = "1";
    try {
        const auto& d = Dibujo_Actual;
        const auto& P = d.Pt;
        const std::int32_t np = P.nPtos, nc = d.Cp.nocap, npl = d.Cn.NoPoli, nt = d.TeX.NoTex;
        // The last triangle index is -1 when there are none; raising it to 0 keeps the size of mtr
        // valid, and its single flag then stays unset.
        const std::int32_t ntr = std::max(0, d.Tr.NoTri);
        std::vector<char> mp(z(np) + 1, 0), mc(z(std::max(nc, 0)) + 1, 0), mpl(z(npl) + 1, 0), mt(z(nt) + 1, 0),
            mtr(z(ntr) + 1, 0);
        std::vector<std::int32_t> nueva_capa(mc.size(), 0), nuevo_punto(mp.size(), 0);
        auto capa_de_punto = [&](std::int32_t p) { marca(mc, en(P.CapaP, p)); };
        auto lista = [](const t_Lista_Sel& s, std::int32_t i) { return en(s.L, i); };

        etiqueta = "6";
        // A polyline brings its own layer, all its vertices and the layers of those vertices, so
        // the copy does not refer to anything left out.
        for (std::int32_t s = 1; s <= d.Sel_Pol.n; ++s) {
            const std::int32_t q = lista(d.Sel_Pol, s);
            marca(mpl, q);
            const auto& pl = en(d.Cn.Cn, q);
            marca(mc, pl.Capa);
            for (std::int32_t v = 1; v <= pl.nVer; ++v) {
                const std::int32_t p = en(pl.Ver, v);
                marca(mp, p);
                capa_de_punto(p);
            }
        }
        etiqueta = "7";
        for (std::int32_t s = 1; s <= d.Sel_Pun.n; ++s) {
            const std::int32_t p = lista(d.Sel_Pun, s);
            marca(mp, p);
            capa_de_punto(p);
        }
        etiqueta = "8";
        for (std::int32_t s = 1; s <= d.Sel_Tex.n; ++s) {
            const std::int32_t t = lista(d.Sel_Tex, s);
            marca(mt, t);
            marca(mc, en(d.TeX.TeX, t).CAP);
        }
        etiqueta = "9";
        // Triangles likewise bring their three corners and the corners' layers, even when those
        // points were not selected themselves.
        for (std::int32_t s = 1; s <= d.Sel_Tri.n; ++s) {
            const std::int32_t t = lista(d.Sel_Tri, s);
            marca(mtr, t);
            for (std::int32_t p : {en(d.Tr.V1, t), en(d.Tr.V2, t), en(d.Tr.V3, t)}) {
                marca(mp, p);
                capa_de_punto(p);
            }
        }
        etiqueta = "10";
        std::vector<std::int32_t> capas, puntos, polis, textos, tris;
        for (std::int32_t i = 1; i <= nc; ++i) {
            if (mc[z(i)]) capas.push_back(i);
            // Holds the number of layers kept so far, which for a kept layer is its new number.
            // With layers 2 and 4 kept out of 4, the entries 0 to 4 are 0, 0, 1, 1, 2. The value
            // for layer 3 means nothing, so only marked layers may be looked up.
            nueva_capa[z(i)] = static_cast<std::int32_t>(capas.size());
        }
        etiqueta = "11";
        for (std::int32_t i = 1; i <= np; ++i) {
            if (mp[z(i)]) puntos.push_back(i);
            // Same scheme for points, with the same condition. Going upwards keeps the original
            // order of the points.
            nuevo_punto[z(i)] = static_cast<std::int32_t>(puntos.size());
        }
        etiqueta = "12";
        for (std::int32_t i = 1; i <= npl; ++i)
            if (mpl[z(i)]) polis.push_back(i);
        etiqueta = "13";
        for (std::int32_t i = 1; i <= nt; ++i)
            if (mt[z(i)]) textos.push_back(i);
        etiqueta = "14";
        for (std::int32_t i = 0; i <= ntr; ++i)
            if (mtr[z(i)]) tris.push_back(i);
        const auto j = static_cast<std::int32_t>(capas.size()), k = static_cast<std::int32_t>(puntos.size()),
                   i_ = static_cast<std::int32_t>(polis.size()), m = static_cast<std::int32_t>(textos.size()),
                   l = static_cast<std::int32_t>(tris.size());
        // Gives 0, no layer, for a number outside the table; layer 0 also maps to 0.
        auto nc_de = [&](std::int32_t c) { return (c >= 0 && z(c) < nueva_capa.size()) ? nueva_capa[z(c)] : 0; };

        etiqueta = "15";
        Haz_Dibujo_Actual();
        // The copy starts from this record, and the blocks below replace its layers, points,
        // polylines, texts and triangles with the selected ones.
        u_Velmora1 b = vlm::Registro_Guardado();
        etiqueta = "16  ";
        {
            auto& c = b.Cp;
            VArray<udt_capa> nuevas;
            nuevas.ReDim(j);
            // Slot 0 is not one of the counted layers, but it is carried over when present; the
            // kept layers fill 1 to j.
            if (!d.Cp.Capas.empty()) nuevas[0] = d.Cp.Capas[0];
            for (std::int32_t r = 1; r <= j; ++r) nuevas[z(r)] = en(d.Cp.Capas, capas[z(r - 1)]);
            c.nocap = j;
            // The current layer follows its layer when it is kept.
            std::int32_t actual = d.Capa_Actual;
            // With layers 2 and 4 kept, a current layer 4 becomes 2. If the current layer was not
            // kept, the first kept one takes its place, or 0 when there are no layers.
            c.Caprincipal = (actual >= 1 && actual <= nc && mc[z(actual)]) ? nueva_capa[z(actual)] : (j >= 1 ? 1 : 0);
            etiqueta = "17";
            c.Capas = std::move(nuevas);
        }
        etiqueta = "18";
        {
            auto& q = b.Pt;
            // Sizes the target for 0 to n and carries slot 0 across; the loop below fills 1 to n.
            auto cero = [](auto& dst, const auto& src, std::int32_t n) {
                dst.ReDim(n);
                if (!src.empty()) dst[0] = src[0];
            };
            cero(q.Nmb, P.Nmb, k); cero(q.X, P.X, k); cero(q.Y, P.Y, k); cero(q.z, P.z, k);
            cero(q.Codigo, P.Codigo, k); cero(q.Inform, P.Inform, k); cero(q.CapaP, P.CapaP, k);
            for (std::int32_t r = 1; r <= k; ++r) {
                const std::int32_t p = puntos[z(r - 1)];
                q.CapaP[z(r)] = a16(nc_de(en(P.CapaP, p)));
                q.Codigo[z(r)] = en(P.Codigo, p);
                // Inform may be shorter than the other point arrays; a point beyond its end gets
                // an empty text instead of raising an error.
                q.Inform[z(r)] = z(p) < P.Inform.size() ? P.Inform[z(p)] : Texto_Compacto();
                q.Nmb[z(r)] = en(P.Nmb, p);
                q.X[z(r)] = en(P.X, p);
                q.Y[z(r)] = en(P.Y, p);
                q.z[z(r)] = en(P.z, p);
            }
            q.nPtos = k;
        }
        etiqueta = "19";
        {
            auto& c = b.Cn;
            c.Cn.ReDim(i_);
            for (std::int32_t r = 1; r <= i_; ++r) {
                const auto& o = en(d.Cn.Cn, polis[z(r - 1)]);
                auto& n = c.Cn[z(r)];
                n.nVer = o.nVer;
                n.Ver.ReDim(o.nVer);
                // Vertices are translated to the new point numbers. This is valid because every
                // vertex was marked in the first pass. Slot 0 is not a vertex and is copied
                // unchanged further down.
                for (std::int32_t v = 1; v <= o.nVer; ++v) n.Ver[z(v)] = nuevo_punto[z(en(o.Ver, v))];
                n.Capa = nc_de(o.Capa);
                n.Ver[0] = en(o.Ver, 0);
                n.col = o.col;
            }
            c.NoPoli = i_;
        }
        etiqueta = "20";
        {
            auto& t = b.TeX;
            t.TeX.ReDim(m);
            for (std::int32_t r = 1; r <= m; ++r) {
                t.TeX[z(r)] = en(d.TeX.TeX, textos[z(r - 1)]);
                t.TeX[z(r)].CAP = a16(nc_de(t.TeX[z(r)].CAP));
            }
            t.NoTex = m;
        }
        etiqueta = "21";
        {
            auto& t = b.Tr;
            // Triangles are counted from 0, so the upper bound is l - 1. With none selected it is
            // -1, and NoTri gets the same value, which Sel_Registro_Exige reads as no triangles.
            t.V1.ReDim(l - 1); t.V2.ReDim(l - 1); t.V3.ReDim(l - 1);
            for (std::int32_t r = 0; r < l; ++r) {
                const std::int32_t o = tris[z(r)];
                t.V1[z(r)] = nuevo_punto[z(en(d.Tr.V1, o))];
                t.V2[z(r)] = nuevo_punto[z(en(d.Tr.V2, o))];
                t.V3[z(r)] = nuevo_punto[z(en(d.Tr.V3, o))];
            }
            t.NoTri = l - 1;
            t.TriCol = d.Tr.TriCol;
        }
        b.Pr.Zm = vlm::Zoom_de_Planta();
        // The finished record is moved in only now, so an error in any step above leaves the
        // previous selection whole.
        Dibujo_Seleccion = std::move(b);

        etiqueta = "22";
        Sel_Copiada = true;
        const std::string L = "\r\n";
        std::string informe = L + "Puntos     - " + S_FM0(k, 0, 10) + L;
        if (i_ > 0) informe += "Polilíneas - " + S_FM0(i_, 0, 10) + L;
        if (m > 0) informe += "Textos     - " + S_FM0(m, 0, 10) + L;
        if (l > 0) informe += "Triángulos - " + S_FM0(l, 0, 10) + L;
        if (j > 0) informe += "Capas      - " + S_FM0(j, 0, 10) + L;
        if (anunciar) {
            // The file first, whole; the clipboard announces only a copy
            // that is really on disk, under this copy's own id.
            etiqueta = "13";
            // A new id for each announced copy keeps an older clipboard text from matching the new
            // file.
            Sel_Id_Copia = vlm::Sel_Id_Nuevo();
            if (!Sel_en_Disco_Copia()) return;
            auto& pp = vlm::platform::portapapeles();
            pp.borra();
            pp.pon_texto("Velmora " + Edicion_Texto + L + "Entidades copiadas:" + L + informe + Marca_Id + Sel_Id_Copia +
                         L);
        }
    } catch (...) {
        informa(vlm::mensaje_de_error("Sel_copia " + etiqueta + " - Error nº ", vlm::error_de(std::current_exception())),
                "Sel_copia");
    }
}

bool Sel_en_Disco_Copia() {
    return vlm::Atrapa("Sel_en_Disco_Copia - Error nº ", false, [] {
        Cursor_Ocupado c;
        // Covers a save made before any copy was announced; later direct saves go on using the
        // same id.
        if (Sel_Id_Copia.empty()) Sel_Id_Copia = vlm::Sel_Id_Nuevo();
        // Written whole and renamed over the old file, so another copy of
        // the program never reads a half-written selection. The copy's id
        // follows the record, where readers of the record ignore it.
        vlm::Guarda_Atomico(vlm::Ruta_Sel_vpp(), {vlm::Codifica(Dibujo_Seleccion), Marca_Id, Sel_Id_Copia});
        Sel_Copiada = true;
        return true;
    }, informa);
}

bool Sel_en_Disco_Hay() {
    try {
        const std::string id = vlm::Sel_Id_de_Portapapeles(vlm::platform::portapapeles().texto(), Edicion_Texto);
        // An empty id counts as no copy, even if the file's id were empty too. A missing file, an
        // unreadable clipboard or any other failure also answers false, without a message.
        return !id.empty() && vlm::Sel_Id_de_Fichero(vlm::Ruta_Sel_vpp()) == id;
    } catch (...) {
        return false;
    }
}

void Sel_en_Disco_Pega() {
    vlm::Atrapa("Sel_en_Disco_Pega - Error nº ", [] {
        Cursor_Ocupado c;
        try {
            std::string bytes = vlm::Lee_Fichero_Entero(vlm::Ruta_Sel_vpp());
            // One record from the first byte; anything behind it is ignored.
            u_Velmora1 r = vlm::Decodifica<u_Velmora1>(bytes);
            // The check comes before the record is moved into Dibujo_Seleccion, so a damaged file
            // does not get that far.
            vlm::Sel_Registro_Exige(r);
            Dibujo_Seleccion = std::move(r);
        } catch (...) {
            // Emptied on failure so that a later paste cannot insert an older selection in place
            // of the one asked for; the error is then thrown again to be reported.
            Dibujo_Seleccion = u_Velmora1{};
            throw;
        }
    }, informa);
}
