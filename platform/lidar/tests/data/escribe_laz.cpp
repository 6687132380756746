// An independent LAZ writer after the public LASzip compressed format, as
// LiDAR software writes it: the points of a LAS (formats 0 to 3, and 6 to 8
// of LAS 1.4) compressed in chunks of a fixed count with the
// arithmetic coder, items POINT10, GPSTIME11 and RGB12 of version 2 point
// after point, or POINT14, RGB14 and RGBNIR14 of version 3 in layers (punto14_laz.h),
// and the chunk table at the end, its sizes compressed as LASzip does.
// A record longer than its format holds extra bytes, written as the item
// BYTE of version 2 after the format's (formats 0 to 3), or BYTE14 of
// version 3, a layer for each byte (formats 6 to 8).
// usage: escribe_laz in.las out.laz [points a chunk, 50000 unless given] [cero] [v1]
// "cero" adds an item of no bytes to the record; "v1" writes the items of
// formats 0 to 3 (and the extra bytes) as their version 1; a chunk given "p" writes
// the points compressed one after the other, not in chunks (compressor 1,
// no table).
// A count written vN gives chunks of varying counts (the LASzip record's
// chunk size 0xFFFFFFFF, each chunk's count in the table before its bytes):
// chunk i holds N - (37 i mod N) points.
// Exit 1 with the reason on standard error when the LAS is not one it writes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/lidar/tests/data/codificador_laz.h"
#include "platform/lidar/tests/data/punto14_laz.h"

namespace {

using namespace vlm::lidar::laz;

// The models of a byte given the last one, made when first needed.
using Por_Byte = std::vector<Modelo_Simbolos>;
Modelo_Simbolos& modelo(std::vector<Por_Byte>& t, u8 ultimo) {
    if (t.empty()) t.resize(256);
    if (t[ultimo].empty()) t[ultimo].emplace_back(256);
    return t[ultimo].front();
}

// POINT10, version 2: the 20 bytes of the point formats 0 to 5.
class Punto10 {
public:
    explicit Punto10(const u8* primero) { std::memcpy(ultimo_, primero, 20); }
    void escribe(Codificador& c, const u8* p) {
        const u32 r = p[14] & 7, n = (p[14] >> 3) & 7, m = kMapaRetorno[n][r], l = kNivelRetorno[n][r];
        const u16 intensidad = lee<u16>(p + 12);
        const u32 cambios = (u32(ultimo_[14] != p[14]) << 5) | (u32(intensidad_[m] != intensidad) << 4) |
                            (u32(ultimo_[15] != p[15]) << 3) | (u32(ultimo_[16] != p[16]) << 2) |
                            (u32(ultimo_[17] != p[17]) << 1) | u32(lee<u16>(ultimo_ + 18) != lee<u16>(p + 18));
        c.simbolo(cambios_, cambios);
        if (cambios & 32) c.simbolo(modelo(bits_, ultimo_[14]), p[14]);
        if (cambios & 16) {
            intensidades_.comprime(c, intensidad_[m], intensidad, m < 3 ? m : 3);
            intensidad_[m] = intensidad;
        }
        if (cambios & 8) c.simbolo(modelo(clases_, ultimo_[15]), p[15]);
        if (cambios & 4) c.simbolo(angulos_[(p[14] >> 6) & 1], static_cast<u8>(p[16] - ultimo_[16]));
        if (cambios & 2) c.simbolo(modelo(usuario_, ultimo_[17]), p[17]);
        if (cambios & 1) fuentes_.comprime(c, lee<u16>(ultimo_ + 18), lee<u16>(p + 18), 0);
        const i32 dx = static_cast<i32>(lee<u32>(p) - lee<u32>(ultimo_));
        dx_.comprime(c, dx_mediana_[m].valor(), dx, n == 1);
        dx_mediana_[m].pon(dx);
        u32 k = dx_.k();
        const i32 dy = static_cast<i32>(lee<u32>(p + 4) - lee<u32>(ultimo_ + 4));
        dy_.comprime(c, dy_mediana_[m].valor(), dy, (n == 1) + (k < 20 ? k & ~1u : 20));
        dy_mediana_[m].pon(dy);
        k = (dx_.k() + dy_.k()) / 2;
        const i32 z = lee<i32>(p + 8);
        z_.comprime(c, altura_[l], z, (n == 1) + (k < 18 ? k & ~1u : 18));
        altura_[l] = z;
        std::memcpy(ultimo_, p, 20);
    }

private:
    u8 ultimo_[20];
    u16 intensidad_[16] = {};
    i32 altura_[8] = {};
    Mediana5 dx_mediana_[16], dy_mediana_[16];
    Modelo_Simbolos cambios_{64};
    std::vector<Por_Byte> bits_, clases_, usuario_;
    Modelo_Simbolos angulos_[2] = {Modelo_Simbolos(256), Modelo_Simbolos(256)};
    Compresor_Enteros intensidades_{16, 4}, fuentes_{16, 1}, dx_{32, 2}, dy_{32, 22}, z_{32, 20};
};

// BYTE, version 2: each extra byte against the last point's, a model each.
class Bytes2 {
public:
    Bytes2(const u8* primero, std::size_t n) : ultimo_(primero, primero + n) {
        for (std::size_t i = 0; i < n; ++i) modelos_.emplace_back(256);
    }
    void escribe(Codificador& c, const u8* p) {
        for (std::size_t i = 0; i < ultimo_.size(); ++i) c.simbolo(modelos_[i], static_cast<u8>(p[i] - ultimo_[i])), ultimo_[i] = p[i];
    }

private:
    std::vector<u8> ultimo_;
    std::vector<Modelo_Simbolos> modelos_;
};

// POINT10, version 1: x, y and z first (x and y against the median of
// their last three differences), then which other fields changed.
class Punto10_V1 {
public:
    explicit Punto10_V1(const u8* primero) { std::memcpy(ultimo_, primero, 20); }
    void escribe(Codificador& c, const u8* p) {
        const auto mediana = [](const i32* v) {
            i32 a[3] = {v[0], v[1], v[2]};
            std::sort(a, a + 3);
            return a[1];
        };
        const i32 dx = static_cast<i32>(lee<u32>(p) - lee<u32>(ultimo_));
        dx_.comprime(c, mediana(dx_ult_), dx, 0);
        u32 k = dx_.k();
        const i32 dy = static_cast<i32>(lee<u32>(p + 4) - lee<u32>(ultimo_ + 4));
        dy_.comprime(c, mediana(dy_ult_), dy, k < 19 ? k : 19);
        k = (k + dy_.k()) / 2;
        z_.comprime(c, lee<i32>(ultimo_ + 8), lee<i32>(p + 8), k < 19 ? k : 19);
        const u32 cambios = (u32(lee<u16>(ultimo_ + 12) != lee<u16>(p + 12)) << 5) | (u32(ultimo_[14] != p[14]) << 4) |
                            (u32(ultimo_[15] != p[15]) << 3) | (u32(ultimo_[16] != p[16]) << 2) |
                            (u32(ultimo_[17] != p[17]) << 1) | u32(lee<u16>(ultimo_ + 18) != lee<u16>(p + 18));
        c.simbolo(cambios_, cambios);
        if (cambios & 32) intensidades_.comprime(c, lee<u16>(ultimo_ + 12), lee<u16>(p + 12), 0);
        if (cambios & 16) c.simbolo(modelo(bits_, ultimo_[14]), p[14]);
        if (cambios & 8) c.simbolo(modelo(clases_, ultimo_[15]), p[15]);
        if (cambios & 4) angulos_.comprime(c, ultimo_[16], p[16], k < 3);
        if (cambios & 2) c.simbolo(modelo(usuario_, ultimo_[17]), p[17]);
        if (cambios & 1) fuentes_.comprime(c, lee<u16>(ultimo_ + 18), lee<u16>(p + 18), 0);
        dx_ult_[turno_] = dx, dy_ult_[turno_] = dy;
        turno_ = (turno_ + 1) % 3;
        std::memcpy(ultimo_, p, 20);
    }

private:
    u8 ultimo_[20];
    i32 dx_ult_[3] = {}, dy_ult_[3] = {};
    u32 turno_ = 0;
    Modelo_Simbolos cambios_{64};
    std::vector<Por_Byte> bits_, clases_, usuario_;
    Compresor_Enteros dx_{32, 1}, dy_{32, 20}, z_{32, 20}, intensidades_{16, 1}, angulos_{8, 2}, fuentes_{16, 1};
};

// GPSTIME11, version 1: the same time, a multiple of the last difference
// (up to 509 of it; a fraction of it, symbol 0), or a new time whole.
class Tiempo11_V1 {
public:
    explicit Tiempo11_V1(const u8* primero) : ultimo_(lee<i64>(primero)) {}
    void escribe(Codificador& c, const u8* p) {
        const i64 t = lee<i64>(p);
        const i64 d64 = static_cast<i64>(static_cast<u64>(t) - static_cast<u64>(ultimo_));
        const bool cabe = d64 == static_cast<i32>(d64);
        const i32 d = static_cast<i32>(d64);
        if (dif_ == 0) {
            if (t == ultimo_) return c.simbolo(cero_, 0);
            if (cabe) {
                c.simbolo(cero_, 1);
                tiempos_.comprime(c, 0, d, 0);
                dif_ = d;
            } else {
                c.simbolo(cero_, 2);
                entero64(c, t);
            }
            ultimo_ = t;
            return;
        }
        if (t == ultimo_) return c.simbolo(multiplos_, kMulti - 1);
        if (!cabe) {
            c.simbolo(multiplos_, kMulti - 2);
            entero64(c, t);
            ultimo_ = t;
            return;
        }
        const float f = static_cast<float>(d) / static_cast<float>(dif_);
        i32 m = f >= 0 ? static_cast<i32>(f + 0.5f) : static_cast<i32>(f - 0.5f);
        if (m <= 0) m = 0;
        if (m > static_cast<i32>(kMulti) - 3) m = kMulti - 3;
        c.simbolo(multiplos_, static_cast<u32>(m));
        if (m == 1) {
            tiempos_.comprime(c, dif_, d, 1);
            dif_ = d, extremos_ = 0;
        } else if (m == 0) {
            tiempos_.comprime(c, dif_ / 4, d, 2);
            extremo(d);
        } else {
            tiempos_.comprime(c, static_cast<i32>(static_cast<u32>(m) * static_cast<u32>(dif_)), d, m < 10 ? 3 : m < 50 ? 4 : 5);
            if (m == static_cast<i32>(kMulti) - 3) extremo(d);
        }
        ultimo_ = t;
    }

private:
    static constexpr u32 kMulti = 512;
    static void entero64(Codificador& c, i64 t) {
        c.entero(static_cast<u32>(static_cast<u64>(t)));
        c.entero(static_cast<u32>(static_cast<u64>(t) >> 32));
    }
    void extremo(i32 d) {
        if (++extremos_ > 3) dif_ = d, extremos_ = 0;
    }
    i64 ultimo_;
    i32 dif_ = 0, extremos_ = 0;
    Modelo_Simbolos multiplos_{kMulti}, cero_{3};
    Compresor_Enteros tiempos_{32, 6};
};

// RGB12, version 1: which of the six bytes changed, each against the last.
class Color12_V1 {
public:
    explicit Color12_V1(const u8* primero) { std::memcpy(u_, primero, 6); }
    void escribe(Codificador& c, const u8* p) {
        u32 s = 0;
        for (u32 i = 0; i < 6; ++i) s |= u32(u_[i] != p[i]) << i;
        c.simbolo(usados_, s);
        for (u32 i = 0; i < 6; ++i)
            if (s & (1u << i)) bytes_.comprime(c, u_[i], p[i], i);
        std::memcpy(u_, p, 6);
    }

private:
    u8 u_[6];
    Modelo_Simbolos usados_{64};
    Compresor_Enteros bytes_{8, 6};
};

// BYTE, version 1: each extra byte against the last point's, a context each.
class Bytes1 {
public:
    Bytes1(const u8* primero, std::size_t n) : ultimo_(primero, primero + n), bytes_(8, static_cast<u32>(n ? n : 1)) {}
    void escribe(Codificador& c, const u8* p) {
        for (std::size_t i = 0; i < ultimo_.size(); ++i) bytes_.comprime(c, ultimo_[i], p[i], static_cast<u32>(i)), ultimo_[i] = p[i];
    }

private:
    std::vector<u8> ultimo_;
    Compresor_Enteros bytes_;
};

template <class T>
void pon(std::vector<u8>& b, std::size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}
template <class T>
void anade(std::vector<u8>& b, T v) {
    b.resize(b.size() + sizeof v);
    pon(b, b.size() - sizeof v, v);
}

int falla(const std::string& por_que) {
    std::fprintf(stderr, "escribe_laz: %s\n", por_que.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return falla("uso: escribe_laz entrada.las salida.laz [puntos por bloque] [cero]");
    const bool variables = argc > 3 && argv[3][0] == 'v';
    const bool seguidos = argc > 3 && argv[3][0] == 'p';
    bool cero = false, v1 = false;
    for (int i = 4; i < argc; ++i) cero = cero || std::string(argv[i]) == "cero", v1 = v1 || std::string(argv[i]) == "v1";
    u32 bloque = argc > 3 ? static_cast<u32>(std::strtoul(argv[3] + variables, nullptr, 10)) : 50000;
    if (seguidos) bloque = 0xFFFFFFFFu;
    if (bloque == 0) return falla("bloques de 0 puntos");
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<u8> las((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (las.size() < 227 || std::memcmp(las.data(), "LASF", 4) != 0) return falla("no es un LAS");
    const u16 cabecera = lee<u16>(&las[94]);
    const u32 inicio = lee<u32>(&las[96]);
    const u8 formato = las[104];
    const u16 L = lee<u16>(&las[105]);
    static const u16 kLargo[] = {20, 28, 26, 34, 0, 0, 30, 36, 38};
    const bool capas = formato >= 6;
    if (formato > 8 || L < kLargo[formato] || kLargo[formato] == 0 || (capas && las[25] < 4))
        return falla("formato de puntos que no escribe");
    const std::size_t extra = L - kLargo[formato];
    if (seguidos && capas) return falla("puntos seguidos de un formato en capas");
    if (v1 && capas) return falla("items de la versión 1 de un formato en capas");
    u64 n = lee<u32>(&las[107]);
    if (las[25] >= 4 && cabecera >= 255 && (n == 0 || lee<u64>(&las[247]) != 0)) n = lee<u64>(&las[247]);
    if (las[25] >= 4 && cabecera >= 235 && lee<u64>(&las[235]) != 0) return falla("registros extendidos que no escribe");
    if (inicio > las.size() || (las.size() - inicio) / L < n) return falla("el LAS tiene menos puntos de los que anuncia");

    // The LASzip record: pointwise chunked compression, version 2.2, or
    // layered chunked, version 3.4; its items.
    const bool tiempo = formato == 1 || formato == 3, color = formato >= 2 && formato != 6;
    std::vector<u8> vlr(54, 0), cuerpo;
    const u8 version = capas ? 3 : 2;
    const u16 items = v1 ? 1 : version;
    anade<u16>(cuerpo, seguidos ? 1 : version), anade<u16>(cuerpo, 0), anade<u8>(cuerpo, static_cast<u8>(v1 ? 1 : version)),
        anade<u8>(cuerpo, capas ? 4 : v1 ? 0 : 2);
    anade<u16>(cuerpo, 0), anade<u32>(cuerpo, 0), anade<u32>(cuerpo, variables ? 0xFFFFFFFFu : bloque), anade<i64>(cuerpo, -1), anade<i64>(cuerpo, -1);
    const u16 mas = static_cast<u16>((extra > 0) + cero);
    if (capas) {
        anade<u16>(cuerpo, static_cast<u16>(1 + color + mas));
        for (const auto& [tipo, largo, si] : {std::tuple{10, 30, true}, {11, 6, formato == 7}, {12, 8, formato == 8}})
            if (si) anade<u16>(cuerpo, u16(tipo)), anade<u16>(cuerpo, u16(largo)), anade<u16>(cuerpo, 3);
        if (extra > 0) anade<u16>(cuerpo, 14), anade<u16>(cuerpo, static_cast<u16>(extra)), anade<u16>(cuerpo, 3);
    } else {
        anade<u16>(cuerpo, static_cast<u16>(1 + tiempo + color + mas));
        for (const auto& [tipo, largo, si] : {std::tuple{6, 20, true}, {7, 8, tiempo}, {8, 6, color}})
            if (si) anade<u16>(cuerpo, u16(tipo)), anade<u16>(cuerpo, u16(largo)), anade<u16>(cuerpo, items);
        if (extra > 0) anade<u16>(cuerpo, 0), anade<u16>(cuerpo, static_cast<u16>(extra)), anade<u16>(cuerpo, items);
    }
    if (cero) anade<u16>(cuerpo, 0), anade<u16>(cuerpo, 0), anade<u16>(cuerpo, items);
    std::memcpy(&vlr[2], "laszip encoded", 14);
    pon<u16>(vlr, 18, 22204), pon<u16>(vlr, 20, static_cast<u16>(cuerpo.size()));
    std::memcpy(&vlr[22], "by escribe_laz", 14);
    vlr.insert(vlr.end(), cuerpo.begin(), cuerpo.end());

    // The record goes after the file's own, before any bytes between them
    // and the points (LAS 1.0's signature 0xDDCC, a writer's padding).
    std::size_t fin_registros = cabecera;
    for (u32 k = lee<u32>(&las[100]); k > 0 && fin_registros + 54 <= inicio; --k) fin_registros += 54 + lee<u16>(&las[fin_registros + 20]);
    if (fin_registros > inicio) return falla("registros de longitud variable fuera de la cabecera");
    std::vector<u8> out(las.begin(), las.begin() + inicio);
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(fin_registros), vlr.begin(), vlr.end());
    out[104] = formato | 0x80;
    pon<u32>(out, 96, static_cast<u32>(out.size()));
    pon<u32>(out, 100, lee<u32>(&las[100]) + 1);
    const std::size_t donde_tabla = out.size();
    if (!seguidos) anade<i64>(out, 0);

    std::vector<u32> tamanos, cuentas;
    for (u64 i = 0, fin = 0; i < n; i = fin) {
        const std::size_t antes = out.size();
        const u8* p = &las[inicio + i * L];
        out.insert(out.end(), p, p + L);
        fin = seguidos ? n : std::min<u64>(n, i + (variables ? bloque - (37 * cuentas.size()) % bloque : bloque));
        cuentas.push_back(static_cast<u32>(fin - i));
        if (capas) {
            // The chunk's count of points, each layer's bytes, then the layers.
            Punto14 p14(p);
            std::optional<Color14> c14;
            if (color) c14.emplace(p + 30, p14.contexto(), formato == 8);
            Bytes14 b14(p + kLargo[formato], extra, p14.contexto());
            for (u64 j = i + 1; j < fin; ++j) {
                const u8* q = &las[inicio + j * L];
                p14.escribe(q);
                if (c14) c14->escribe(q + 30, p14.contexto());
                b14.escribe(q + kLargo[formato], p14.contexto());
            }
            p14.cierra();
            if (c14) c14->cierra();
            b14.cierra();
            anade<u32>(out, static_cast<u32>(fin - i));
            anade_cuentas(out, p14.capas());
            if (c14) anade_cuentas(out, c14->capas());
            anade_cuentas(out, b14.capas());
            anade_capas(out, p14.capas());
            if (c14) anade_capas(out, c14->capas());
            anade_capas(out, b14.capas());
            tamanos.push_back(static_cast<u32>(out.size() - antes));
            continue;
        }
        Codificador c(out);
        if (v1) {
            Punto10_V1 p10(p);
            Tiempo11_V1 t11(p + 20);
            Color12_V1 c12(p + (tiempo ? 28 : 20));
            Bytes1 b1(p + kLargo[formato], extra);
            for (u64 j = i + 1; j < fin; ++j) {
                const u8* q = &las[inicio + j * L];
                p10.escribe(c, q);
                if (tiempo) t11.escribe(c, q + 20);
                if (color) c12.escribe(c, q + (tiempo ? 28 : 20));
                b1.escribe(c, q + kLargo[formato]);
            }
        } else {
            Punto10 p10(p);
            Tiempo11 t11(p + 20);
            Color12 c12(p + (tiempo ? 28 : 20));
            Bytes2 b2(p + kLargo[formato], extra);
            for (u64 j = i + 1; j < fin; ++j) {
                const u8* q = &las[inicio + j * L];
                p10.escribe(c, q);
                if (tiempo) t11.escribe(c, q + 20);
                if (color) c12.escribe(c, q + (tiempo ? 28 : 20));
                b2.escribe(c, q + kLargo[formato]);
            }
        }
        c.termina();
        tamanos.push_back(static_cast<u32>(out.size() - antes));
    }
    // The chunk table: its version, its count, and each chunk's bytes
    // against the last's; points one after the other have none.
    if (!seguidos) {
        pon<i64>(out, donde_tabla, static_cast<i64>(out.size()));
        anade<u32>(out, 0), anade<u32>(out, static_cast<u32>(tamanos.size()));
        Codificador c(out);
        Compresor_Enteros tabla(32, 2);
        for (std::size_t i = 0; i < tamanos.size(); ++i) {
            if (variables) tabla.comprime(c, i ? static_cast<i32>(cuentas[i - 1]) : 0, static_cast<i32>(cuentas[i]), 0);
            tabla.comprime(c, i ? static_cast<i32>(tamanos[i - 1]) : 0, static_cast<i32>(tamanos[i]), 1);
        }
        c.termina();
    }
    std::FILE* f = std::fopen(argv[2], "wb");
    if (!f) return falla(std::string("no se puede escribir ") + argv[2]);
    const bool bien = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    if (std::fclose(f) != 0 || !bien) return falla(std::string("no se puede escribir ") + argv[2]);
    return 0;
}
