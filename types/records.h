#pragma once
// The drawing records shared by the program and its libraries. Field order is
// binding: the byte form in files (types/persist.h) writes them in exactly this
// order. Every record is a plain value type: copies are deep (a drawing
// record lent to the current drawing is copied from where its parts are).
#include <cstdint>
#include <string>
#include <type_traits>

#include "types/texto_compacto.h"
#include "types/varray.h"
#include "types/vertices_curva.h"

// 16-bit truth value of the records and files: -1 true, 0 false (any non-zero
// reads as true).
using VBool = std::int16_t;
inline constexpr VBool VTrue = -1;
inline constexpr VBool VFalse = 0;
inline constexpr bool es_cierto(VBool b) { return b != 0; }
inline constexpr VBool a_VBool(bool b) { return b ? VTrue : VFalse; }

// Header of a profile or section drawing.
struct u_Cabecera {
    std::int32_t CLASE = 0;  // axis number of a "PERFIL" drawing (0 read as 1): read it through Eje()
    std::string Nombre;
    double Pk = 0, ZEje = 0, ZTerr = 0, Terraplen = 0, Desmonte = 0;
    std::string Otro;  // "Redibuja" asks the next load to zoom to extents once
    double XIzq = 0, YIzq = 0, Xeje = 0, Yeje = 0, XDch = 0, YDrh = 0;
    // The axis a section belongs to: one stored without an axis is of axis 1.
    std::int32_t Eje() const { return CLASE == 0 ? 1 : CLASE; }
    bool operator==(const u_Cabecera&) const = default;
};

// Points as parallel arrays indexed by point number 1..nPtos.
struct u_Puntos {
    std::int32_t nPtos = 0;
    // The texts are compact (most are a few bytes): a survey holds millions.
    VArray<Texto_Compacto> Nmb;  // "/" marks a construction point without a name
    VArray<double> X, Y, z;
    VArray<Texto_Compacto> Codigo, Inform;
    VArray<std::int16_t> CapaP;
    bool operator==(const u_Puntos&) const = default;
};

// Terrain model. NoTri is the index of the last triangle (0..NoTri are used);
// -1 after the model is cleared; below 1 means no terrain model.
struct u_Triangulos {
    std::int32_t NoTri = 0;
    VArray<std::int32_t> V1, V2, V3;
    std::int32_t TriCol = 0;
    bool operator==(const u_Triangulos&) const = default;
};

// One polyline: Ver[0] is the type code, Ver[1..nVer] point indices.
struct udt_Conexion {
    std::int32_t nVer = 0;
    VArray<std::int32_t> Ver;
    std::int32_t col = 0;  // 0 or less: by layer
    std::int32_t Capa = 0;
    bool operator==(const udt_Conexion&) const = default;
};

struct u_Conexiones {
    std::int32_t NoPoli = 0;
    VArray<udt_Conexion> Cn;
    bool operator==(const u_Conexiones&) const = default;
};

struct T_Texto {
    std::string Text;
    std::int16_t CAP = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0;
    double Angl = 0;  // grads
    double Alto = 0, ancho = 0;
    std::int32_t Color = 0;  // 1: drawn over an opaque background
    std::string estilo;      // font name
    std::string Tipo;        // kind of text, digits; empty for plain texts
    std::int16_t JustH = 0, JustV = 0;
    double Anch_R = 0, long_T = 0;
    bool operator==(const T_Texto&) const = default;
};

struct u_Texto {
    std::int32_t NoTex = 0;
    VArray<T_Texto> TeX;
    bool operator==(const u_Texto&) const = default;
};

struct udt_capa {
    std::string Nombre;  // layer 0 carries the drawing's property string
    VBool activa = VFalse;
    std::int32_t Color = 0;
    std::int16_t tiplin = 0;
    float grosor = 0;
    bool operator==(const udt_capa&) const = default;
};
// Same five fields in the same order.
using T_Capa1 = udt_capa;

struct u_Capas {
    std::int32_t nocap = 0;        // highest layer index in use
    std::int32_t Caprincipal = 0;  // current layer
    VArray<udt_capa> Capas;        // 0..nocap
    bool operator==(const u_Capas&) const = default;
};

struct u_Param {
    std::int32_t color_F = 0, color_m = 0;
    double Maestras = 0, finas = 0;
    std::int16_t segment = 0, FormacC = 0, AlineaC = 0;
    double Z_Max = 0, Z_Min = 0;
    VBool Hecho = VFalse;
    bool operator==(const u_Param&) const = default;
};

struct T_Curvado0 {
    std::int32_t nVer = 0;
    Vertices_Curva Ver;
    std::int32_t col = 0;
    VBool Maest = VFalse;  // index contour
    bool operator==(const T_Curvado0&) const = default;
};

struct udt_Curvas {
    std::int32_t NoCurvas = 0;
    u_Param Param;
    VArray<T_Curvado0> Cv;
    bool operator==(const udt_Curvas&) const = default;
};

struct u_Zoom1 {
    double MaxX = 0, MinX = 0, MaxY = 0, MinY = 0, MaxZ = 0, MinZ = 0;
    double LonX = 0, LonY = 0, LonZ = 0;
    VBool PasaMaxMin = VFalse;
    double oY = 0;  // world Y of the bottom edge of the drawing area
    double Ox = 0;  // world X of the left edge
    double EE = 0;  // world units per screen pixel
    double DrawX = 0, DrawY = 0;
    double Zoom = 0;
    std::int32_t hdcdraw = 0;  // meaningless once stored
    double Def_Vert = 0;       // vertical exaggeration; a stored 0 reads as 1
    bool operator==(const u_Zoom1&) const = default;
};

struct T_Puntos {
    std::int32_t DibujaPtos = 0, EstiloColor = 0, Tamaño = 0, Forma = 0, ColorFijo = 0;
    std::int32_t colNum = 0, colNom = 0, colCta = 0, colCód = 0;
    std::int32_t posNum = 0, posNom = 0, posCta = 0, posCód = 0;
    std::int32_t RotNum = 0, RotNom = 0, RotCta = 0, RotCód = 0;
    std::int32_t DecimalesZ = 0;
    bool operator==(const T_Puntos&) const = default;
};

struct T_Polilineas {
    std::int32_t DibujaPol = 0;
    bool operator==(const T_Polilineas&) const = default;
};

struct T_Mdt {
    std::int32_t DibujarTrianulos = 0;  // spelled so
    std::int32_t DibujarCurvado = 0;
    double EquidFinas = 0, EquidMaestras = 0;
    std::int32_t ColorTriangulos = 0, ColorFinas = 0, ColorMaestras = 0;
    std::int32_t TipoLineasTri = 0;
    std::int16_t EstiloTriangulos = 0;  // stored as style*10+5 with coloured triangles
    std::int32_t DibujaCentroT = 0, Contorno = 0, ContornoCol = 0, EstiloCurvas = 0;
    bool operator==(const T_Mdt&) const = default;
};

struct T_Cuadricula {
    double IntervH = 0, IntervV = 0;
    std::int32_t ColorLineas = 0, ColorTextos = 0, DibujarTextos = 0, DibujarCuadricula = 0;
    std::int32_t TipoMarca = 0;  // 1 crosses, 2 dots, 3 full lines
    std::int16_t DecimalesText = 0;
    std::int32_t ControlAutomat = 0;
    std::int32_t añadir_Iqui = 0;  // spelled so
    std::int32_t añadir_Drch = 0, añadir_Arri = 0, añadir_Abaj = 0;
    bool operator==(const T_Cuadricula&) const = default;
};

struct T_Prefijo {
    double X = 0, Y = 0, z = 0, aX = 0, aY = 0, aZ = 0;
    std::int32_t ON = 0, Modi = 0;
    bool operator==(const T_Prefijo&) const = default;
};

struct u_Parametros {
    u_Zoom1 Zm;
    T_Puntos Pun;
    T_Polilineas Pols;
    T_Mdt Tri;
    T_Cuadricula Cua;
    T_Prefijo Pref;
    bool operator==(const u_Parametros&) const = default;
};

// The entity parts of one drawing, wherever they are held.
struct Entidades_Ref {
    const u_Puntos& Pt;
    const u_Triangulos& Tr;
    const u_Conexiones& Cn;
    const u_Texto& TeX;
    const udt_Curvas& Cv;
};

// Where the entity parts of a lent record are: the drawing that holds them
// while the record is lent (the store lends record a to the current drawing,
// see app/core/model/almacen.h). No part of the record's content: a copy of
// a lent record takes the parts themselves and is not lent; a move takes the
// loan along, so the record moved is lent and the one left behind is not.
struct Prestamo_Entidades {
    const u_Puntos* Pt = nullptr;
    const u_Triangulos* Tr = nullptr;
    const u_Conexiones* Cn = nullptr;
    const u_Texto* TeX = nullptr;
    const udt_Curvas* Cv = nullptr;

    Prestamo_Entidades() = default;
    Prestamo_Entidades(const u_Puntos& p, const u_Triangulos& t, const u_Conexiones& c, const u_Texto& x,
                       const udt_Curvas& k) noexcept
        : Pt(&p), Tr(&t), Cn(&c), TeX(&x), Cv(&k) {}
    Prestamo_Entidades(const Prestamo_Entidades&) noexcept {}
    Prestamo_Entidades(Prestamo_Entidades&& o) noexcept : Prestamo_Entidades() { toma(o); }
    Prestamo_Entidades& operator=(const Prestamo_Entidades& o) noexcept {
        if (this != &o) *this = Prestamo_Entidades();
        return *this;
    }
    Prestamo_Entidades& operator=(Prestamo_Entidades&& o) noexcept {
        if (this != &o) {
            Pt = nullptr; Tr = nullptr; Cn = nullptr; TeX = nullptr; Cv = nullptr;
            toma(o);
        }
        return *this;
    }
    bool activo() const { return Pt != nullptr; }
    bool operator==(const Prestamo_Entidades&) const { return true; }

private:
    void toma(Prestamo_Entidades& o) noexcept {
        Pt = o.Pt; Tr = o.Tr; Cn = o.Cn; TeX = o.TeX; Cv = o.Cv;
        o.Pt = nullptr; o.Tr = nullptr; o.Cn = nullptr; o.TeX = nullptr; o.Cv = nullptr;
    }
};

// One drawing.
struct u_Velmora1 {
    std::string CLASE;  // "PLANTA", "LONGITUDINAL", "PERFIL", "SECCION", "PLANOS", "OTROS", "BLOQUE", "DATOS1"
    std::string Nombre;
    u_Cabecera Cb;
    u_Puntos Pt;        // empty while the record is lent: read them through Entidades()
    u_Triangulos Tr;
    u_Conexiones Cn;
    u_Texto TeX;
    u_Capas Cp;
    udt_Curvas Cv;      // lent with the entities: tens of millions of vertices after a contouring
    u_Parametros Pr;
    std::string OT;  // document text of "OTROS"; else show-blocks digit + 29 blanks
    Prestamo_Entidades Prestado;  // not written to files

    u_Velmora1() = default;
    // Deep, as every record: a lent record's copy takes the parts from the
    // drawing that holds them.
    u_Velmora1(const u_Velmora1& o)
        : CLASE(o.CLASE), Nombre(o.Nombre), Cb(o.Cb), Pt(o.Entidades().Pt), Tr(o.Entidades().Tr),
          Cn(o.Entidades().Cn), TeX(o.Entidades().TeX), Cp(o.Cp), Cv(o.Entidades().Cv), Pr(o.Pr), OT(o.OT) {}
    u_Velmora1(u_Velmora1&&) noexcept = default;
    u_Velmora1& operator=(const u_Velmora1& o) {
        if (this == &o) return *this;
        const Entidades_Ref e = o.Entidades();
        CLASE = o.CLASE;
        Nombre = o.Nombre;
        Cb = o.Cb;
        Pt = e.Pt;
        Tr = e.Tr;
        Cn = e.Cn;
        TeX = e.TeX;
        Cp = o.Cp;
        Cv = e.Cv;
        Pr = o.Pr;
        OT = o.OT;
        Prestado = Prestamo_Entidades();
        return *this;
    }
    u_Velmora1& operator=(u_Velmora1&&) noexcept = default;

    // The record's points, triangles, polylines, texts and contour lines:
    // its own, or the lending drawing's while it is lent. Every reader of a
    // stored record's entities goes through here.
    Entidades_Ref Entidades() const {
        if (Prestado.activo()) return {*Prestado.Pt, *Prestado.Tr, *Prestado.Cn, *Prestado.TeX, *Prestado.Cv};
        return {Pt, Tr, Cn, TeX, Cv};
    }
    bool operator==(const u_Velmora1& o) const {
        const Entidades_Ref a = Entidades(), b = o.Entidades();
        return CLASE == o.CLASE && Nombre == o.Nombre && Cb == o.Cb && a.Pt == b.Pt && a.Tr == b.Tr &&
               a.Cn == b.Cn && a.TeX == b.TeX && Cp == o.Cp && a.Cv == b.Cv && Pr == o.Pr && OT == o.OT;
    }
};
static_assert(std::is_nothrow_move_constructible_v<u_Velmora1> && std::is_nothrow_move_assignable_v<u_Velmora1>,
              "the store's array moves its records when it grows; a copy would undo a loan");

// The drawings store: the body of the work file.
struct u_Velmora2 {
    std::int32_t N = 0;  // drawings used in D, 1..N
    std::int32_t a = 0;  // current drawing, 1-based
    VArray<u_Velmora1> D;
    bool operator==(const u_Velmora2&) const = default;
};

// View of the older single-drawing record.
struct u_Zoom {
    double Ox = 0, oY = 0, EE = 0, Zoom = 0, MaxZ = 0, MinZ = 0;
    bool operator==(const u_Zoom&) const = default;
};

// What the older record shows.
struct u_Cheks {
    std::int16_t puntos = 0, Numres = 0, Nombrs = 0, Codigs = 0, Cotas = 0, Polis = 0, Triang = 0, Curvas = 0;
    bool operator==(const u_Cheks&) const = default;
};

// One drawing of the first work-file generation (read only).
struct u_Velmora {
    std::string Vers;
    u_Puntos Pt;
    u_Triangulos Tr;
    u_Conexiones cX;
    u_Capas Cp;
    udt_Curvas Curv;
    u_Zoom Zm;
    u_Cheks cK;
    bool operator==(const u_Velmora&) const = default;
};

// Interaction records: state of interactive picking.
struct T_Desplaza {
    std::int32_t X1 = 0, Y1 = 0, cur = 0, curAnt = 0;
    VBool ON = VFalse;
    std::int32_t Icon = 0;
    VBool Zoom = VFalse;
};

struct T_Dos_Puntos {
    std::int32_t P1 = 0, p2 = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, aX = 0, aY = 0;
    VBool ON = VFalse;
    double EE = 0, Ox = 0, oY = 0;
    VBool Rd = VFalse;
    std::int32_t Nv = 0, T1 = 0, T2 = 0, T3 = 0;
};

struct T_Ventana {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    VBool ON = VFalse;
    double EE = 0, Ox = 0, oY = 0;
    VBool Rd = VFalse;
};

struct T_Pto_Cerno {
    std::int32_t NuA = 0;
    VBool NoR = VFalse;
    std::int32_t Tipo_Z = 0;
    double z = 0;
    std::int32_t Num = 0;
};

// The record holder of the type library: no members.
class cVar1 {};
