#include "app/core/model/almacen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/core/model/borra.h"
#include "app/core/model/copia.h"
#include "app/core/model/foto_mundo.h"
#include "app/core/model/limpieza.h"
#include "app/core/model/propiedades.h"
#include "common/errores.h"
#include "common/texto.h"

namespace vlm {

std::int32_t Color_Finas_Mostrado(const T_Mdt& t) { return t.ColorFinas == 0 ? 48383 : t.ColorFinas; }

std::int32_t Color_Maestras_Mostrado(const T_Mdt& t) { return t.ColorMaestras == 0 ? 12631232 : t.ColorMaestras; }

std::int32_t Color_Triangulos_Mostrado(const T_Mdt& t) { return t.ColorTriangulos == 0 ? 65280 : t.ColorTriangulos; }

std::int16_t Estilo_Triangulos_Pliega(std::int16_t estilo, bool color) {
    // A value already folded gives its style and turns the flag on.
    if (estilo >= 5 && estilo <= 45 && estilo % 10 == 5) {
        estilo = static_cast<std::int16_t>(estilo / 10);
        color = true;
    } else if (estilo < 0 || estilo > 4) {
        estilo = 0;
        color = false;
    }
    return color ? static_cast<std::int16_t>(estilo * 10 + 5) : estilo;
}

namespace modelo {
// Clearing before a load that replaces every entity array anyway: the arrays
// keep their content so that the load copies only what differs.
void Borra_Todo_Para_Cargar();
}  // namespace modelo

}  // namespace vlm

namespace {

void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }

// The current layer of a loaded drawing: the stored 32-bit value when it
// names a layer, else the last layer, the repair every out-of-range layer
// number gets (a value narrowed to 16 bits unchecked could turn negative).
std::int16_t capa_actual_de(std::int32_t guardada, std::int32_t nocap) {
    if (guardada >= 1 && guardada <= nocap && guardada <= 32767) return static_cast<std::int16_t>(guardada);
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(nocap, 0, 32767));
}

std::string texto1() {
    return vlm::servicio_ventana().Texto1_Lee ? vlm::servicio_ventana().Texto1_Lee() : std::string();
}

// Where a loader's failure came from: the source, " Leer " and the
// work-file kind word.
std::string lugar_lectura(const std::string& fuente) {
    return fuente + " Leer " + (vlm::servicio_ventana().Tipo_Fichero_Obra ? vlm::servicio_ventana().Tipo_Fichero_Obra() : std::string("VEL"));
}

bool prestado_al_actual(const u_Velmora1& r) { return r.Prestado.activo() && r.Prestado.Pt == &Dibujo_Actual.Pt; }

// Record r drops its own arrays and answers with the current drawing's.
void marca_prestado(u_Velmora1& r) {
    const auto& d = Dibujo_Actual;
    r.Pt = u_Puntos{};
    r.Tr = u_Triangulos{};
    r.Cn = u_Conexiones{};
    r.TeX = u_Texto{};
    r.Cv = udt_Curvas{};
    r.Prestado = Prestamo_Entidades(d.Pt, d.Tr, d.Cn, d.TeX, d.Cv);
}

// Record r lends its arrays to the current drawing, which takes them.
void presta(u_Velmora1& r) {
    auto& d = Dibujo_Actual;
    d.Pt = std::move(r.Pt);
    d.Tr = std::move(r.Tr);
    d.Cn = std::move(r.Cn);
    d.TeX = std::move(r.TeX);
    d.Cv = std::move(r.Cv);
    marca_prestado(r);
}

// The store of the current drawing into record r: the record's own arrays
// are dropped and the record lends the drawing's. Another record still
// lending them (the drawing went to a new record, which keeps the drawing
// too) takes a copy first, so it keeps its drawing.
void presta_para_guardar(u_Velmora1& r) {
    if (prestado_al_actual(r)) return;
    if (u_Velmora1* otro = vlm::modelo::Registro_Prestado(); otro && otro != &r) vlm::modelo::Deja_de_Prestar();
    marca_prestado(r);
}

#ifndef NDEBUG
// At most one record lends, to the current drawing, and it holds none of
// its entity arrays itself: a write into a lent record's own arrays would
// be lost, since every reader goes to the drawing's.
void comprueba_prestamo(const char* donde) {
    const auto& S = Dibujos;
    int prestados = 0;
    for (std::int32_t i = 0; i <= S.D.UBound(); ++i) {
        const u_Velmora1& r = S.D[static_cast<std::size_t>(i)];
        if (!r.Prestado.activo()) continue;
        ++prestados;
        const char* falta = !prestado_al_actual(r)                 ? "lends to something else"
                            : !(r.Pt == u_Puntos{})             ? "holds points"
                            : !(r.Tr == u_Triangulos{})         ? "holds triangles"
                            : !(r.Cn == u_Conexiones{})         ? "holds polylines"
                            : !(r.TeX == u_Texto{})             ? "holds texts"
                            : !(r.Cv == udt_Curvas{})           ? "holds contour lines"
                            : prestados > 1                     ? "is the second lent record"
                                                                : nullptr;
        if (falta) {
            std::fprintf(stderr, "%s: lent record %d %s\n", donde, static_cast<int>(i), falta);
            std::abort();
        }
    }
}
#else
void comprueba_prestamo(const char*) {}
#endif

// Layers (with the current layer) and display parts of the current drawing
// into a record, which lends it its points, triangles, polylines and texts.
void escribe_partes(u_Velmora1& r) {
    auto& d = Dibujo_Actual;
    presta_para_guardar(r);
    r.Cp.nocap = d.Cp.nocap;
    r.Cp.Caprincipal = d.Capa_Actual;
    vlm::copia::asigna(r.Cp.Capas, d.Cp.Capas);
    r.Pr.Zm = vlm::Zoom_de_Planta();
    r.Pr.Pun = d.Pun;
    r.Pr.Pols = d.Pols;
    r.Pr.Tri = d.Tri;
    r.Pr.Cua = d.Cua;
    r.Pr.Pref = d.Pref;
}

// The exchange record after a store: the stored record's heading (class,
// name, title block, layers, display parameters, contour parameters, OT)
// without its entities. The entities are the record's own; a third copy of
// them would be one more whole drawing held at survey sizes.
void cabecera_recibida(const u_Velmora1& r) {
    const udt_Curvas& curvas = r.Entidades().Cv;
    auto& v = Dibujo_Recibido;
    v.CLASE = r.CLASE;
    v.Nombre = r.Nombre;
    v.Cb = r.Cb;
    v.Pt = u_Puntos{};
    v.Tr = u_Triangulos{};
    v.Cn = u_Conexiones{};
    v.TeX = u_Texto{};
    vlm::copia::capas(v.Cp, r.Cp);
    v.Cv = udt_Curvas{};
    v.Cv.Param = curvas.Param;
    v.Pr = r.Pr;
    v.OT = r.OT;
}

// The show-blocks digit into a non-document OT (30 characters when empty).
void escribe_OT(u_Velmora1& r) {
    if (r.CLASE == "OTROS") return;
    if (r.OT.empty()) r.OT.assign(30, ' ');
    r.OT[0] = Dibujo_Actual.Mostrar_Bloques == 1 ? '1' : '0';
}

void pliega_estilo() {
    auto& d = Dibujo_Actual;
    d.Tri.EstiloTriangulos = vlm::Estilo_Triangulos_Pliega(d.Tri.EstiloTriangulos, d.Triangulos_Color);
}

// Record a for a store: a record index that names no record gets the
// drawing appended as a new record rather than losing it.
u_Velmora1& registro_para_guardar(bool& añadido) {
    auto& S = Dibujos;
    añadido = false;
    if (S.N < 0) S.N = 0;
    if (S.a > S.N || S.a < 0) {
        S.N += 1;
        S.D.ReDimPreserve(S.N);
        vlm::Pon_Indice(S.N, vlm::Cambio::Sigue);
        // Named, so that the store clean-up keeps it even without points or texts.
        S.D[static_cast<std::size_t>(S.a)].Nombre = "Dibujo_" + std::to_string(S.a);
        añadido = true;
    } else if (S.D.UBound() < S.a) {
        S.D.ReDimPreserve(S.a);
    }
    return S.D[static_cast<std::size_t>(S.a)];
}

std::int16_t digito(const std::string& ot) {
    return static_cast<std::int16_t>(S_Val(ot.substr(0, 1)));
}

}  // namespace

bool Velmora_Haz() {
    bool añadido = false;
    const bool ok = vlm::Atrapa("Velmora Haz  - Error nº ", false, [&] {
        u_Velmora1& r = registro_para_guardar(añadido);
        if (r.CLASE == "OTROS") r.OT = texto1();
        pliega_estilo();
        escribe_partes(r);
        escribe_OT(r);
        cabecera_recibida(r);
        Estilo_Triangulos_Separa();
        comprueba_prestamo("Velmora_Haz");
        return true;
    }, informa);
    if (ok && añadido)
        informa("Velmora Haz  - Error nº 9: Subscript out of range (drawing kept as drawing " +
                    std::to_string(Dibujos.a) + ")",
                "Velmora");
    return ok;
}

void Haz_Dibujo_Actual() {
    vlm::Atrapa("", [] { Velmora_Haz(); }, [](const std::string&, const std::string&) {});
}

void vlm::Pon_Indice(std::int32_t n, Cambio c) {
    auto& S = Dibujos;
#ifndef NDEBUG
    // A change that claims the current drawing is stored must find record a
    // holding its entities: handing them back to the record there must
    // neither drop an edit nor bring one back.
    comprueba_prestamo("Pon_Indice");
    // A lent record is the drawing itself.
    if (c == Cambio::Guardado && n != S.a && S.a >= 0 && S.a <= S.D.UBound() &&
        !prestado_al_actual(S.D[static_cast<std::size_t>(S.a)])) {
        const u_Velmora1& r = S.D[static_cast<std::size_t>(S.a)];
        const auto& d = Dibujo_Actual;
        using vlm::copia::iguales;
        // Bitwise, as the store copies: a sign of zero is an edit too.
        const bool pt = r.Pt.nPtos == d.Pt.nPtos && iguales(r.Pt.Nmb, d.Pt.Nmb) && iguales(r.Pt.X, d.Pt.X) &&
                        iguales(r.Pt.Y, d.Pt.Y) && iguales(r.Pt.z, d.Pt.z) && iguales(r.Pt.Codigo, d.Pt.Codigo) &&
                        iguales(r.Pt.Inform, d.Pt.Inform) && iguales(r.Pt.CapaP, d.Pt.CapaP);
        const bool tr = r.Tr.NoTri == d.Tr.NoTri && r.Tr.TriCol == d.Tr.TriCol && iguales(r.Tr.V1, d.Tr.V1) &&
                        iguales(r.Tr.V2, d.Tr.V2) && iguales(r.Tr.V3, d.Tr.V3);
        const bool cn = r.Cn.NoPoli == d.Cn.NoPoli && iguales(r.Cn.Cn, d.Cn.Cn);
        const bool tx = r.TeX.NoTex == d.TeX.NoTex && iguales(r.TeX.TeX, d.TeX.TeX);
        const bool cv = r.Cv.NoCurvas == d.Cv.NoCurvas && r.Cv.Param == d.Cv.Param && r.Cv.Cv == d.Cv.Cv;
        const char* distinto = !pt ? "Pt" : !tr ? "Tr" : !cn ? "Cn" : !tx ? "TeX" : !cv ? "Cv" : nullptr;
        if (distinto) {
            std::fprintf(stderr, "Pon_Indice(%d) from %d: the current drawing's %s is not what the record holds\n",
                         static_cast<int>(n), static_cast<int>(S.a), distinto);
            std::abort();
        }
    }
#else
    (void)c;
#endif
    // The selection lists index the entities of the drawing they were made
    // in: another drawing made current (a new record for the arrays shown,
    // a load that follows) starts with none. A record moved along with the
    // drawing it lends to is that same drawing, and keeps it.
    if (n != S.a && !(n >= 0 && n <= S.D.UBound() && prestado_al_actual(S.D[static_cast<std::size_t>(n)]))) Sel_Anula();
    S.a = n;
}

Entidades_Ref vlm::Entidades_de(std::int32_t i) {
    static const u_Velmora1 vacio;
    const auto& S = Dibujos;
    if (i < 0 || i > S.D.UBound()) return vacio.Entidades();
    return S.D[static_cast<std::size_t>(i)].Entidades();
}

u_Velmora1* vlm::modelo::Registro_Prestado() {
    auto& S = Dibujos;
    for (std::int32_t i = 0; i <= S.D.UBound(); ++i)
        if (prestado_al_actual(S.D[static_cast<std::size_t>(i)])) return &S.D[static_cast<std::size_t>(i)];
    return nullptr;
}

void vlm::modelo::Devuelve_Prestamo() {
    u_Velmora1* r = Registro_Prestado();
    if (!r) return;
    auto& d = Dibujo_Actual;
    r->Pt = std::move(d.Pt);
    r->Tr = std::move(d.Tr);
    r->Cn = std::move(d.Cn);
    r->TeX = std::move(d.TeX);
    r->Cv = std::move(d.Cv);
    r->Prestado = Prestamo_Entidades();
    // The triangle colour and the contour parameters outlive a clearing of
    // the drawing (Borra_Todo leaves them), and a new drawing stores them:
    // kept as a copy would keep them.
    const std::int32_t color = r->Tr.TriCol;
    d.Pt = u_Puntos{};
    d.Tr = u_Triangulos{};
    d.Tr.TriCol = color;
    d.Cn = u_Conexiones{};
    d.TeX = u_Texto{};
    d.Cv = udt_Curvas{};
    d.Cv.Param = r->Cv.Param;
}

void vlm::modelo::Repon_Almacen(u_Velmora2 copia) {
    Devuelve_Prestamo();
    const std::int32_t a = copia.a;
    Dibujos = std::move(copia);
    Pon_Indice(a, Cambio::Sigue);
    Velmora_Lee1(false);
}

void vlm::modelo::Deja_de_Prestar() {
    u_Velmora1* r = Registro_Prestado();
    if (!r) return;
    const auto& d = Dibujo_Actual;
    r->Pt = d.Pt;
    r->Tr = d.Tr;
    r->Cn = d.Cn;
    r->TeX = d.TeX;
    r->Cv = d.Cv;
    r->Prestado = Prestamo_Entidades();
}

void vlm::modelo::Presta_Registro_Actual() {
    auto& S = Dibujos;
    if (S.a < 0 || S.a > S.D.UBound()) return;
    u_Velmora1& r = S.D[static_cast<std::size_t>(S.a)];
    if (prestado_al_actual(r)) return;
    Devuelve_Prestamo();
    presta(r);
}

u_Velmora1& vlm::Registro_Guardado() {
    auto& S = Dibujos;
    if (S.a < 0 || S.a > S.D.UBound()) return Dibujo_Recibido;
    return S.D[static_cast<std::size_t>(S.a)];
}

bool vlm::Mismo_Trabajo(const u_Velmora1& a, const u_Velmora1& b) {
    if (Vista_Neutra(a.Pr.Zm) != Vista_Neutra(b.Pr.Zm)) return false;
    // Compared part by part, so no copy of the arrays is made.
    const Entidades_Ref ea = a.Entidades(), eb = b.Entidades();
    return a.CLASE == b.CLASE && a.Nombre == b.Nombre && a.Cb == b.Cb && ea.Pt == eb.Pt && ea.Tr == eb.Tr &&
           ea.Cn == eb.Cn && ea.TeX == eb.TeX && a.Cp == b.Cp && ea.Cv == eb.Cv && a.Pr.Pun == b.Pr.Pun &&
           a.Pr.Pols == b.Pr.Pols && a.Pr.Tri == b.Pr.Tri && a.Pr.Cua == b.Pr.Cua && a.Pr.Pref == b.Pr.Pref &&
           a.OT == b.OT;
}

bool vlm::Haz_y_Lee(std::int32_t n) {
    auto& S = Dibujos;
    if (n < 0 || n > S.D.UBound()) return false;
    // The store leaves record a lending the drawing's arrays, and the load
    // gives them back before record n lends its own: nothing is copied.
    const bool guardado = Velmora_Haz();
    if (!guardado) {
        // The store failed part-way: load the record back so that the
        // current drawing is what the store holds.
        Velmora_Lee1(false);
        return false;
    }
    // No copy of the stored record's heading is left in the exchange
    // record: nobody reads it after a switch, and emptied it holds no stale
    // drawing.
    Dibujo_Recibido = u_Velmora1{};
    Pon_Indice(n, Cambio::Guardado);
    return Velmora_Lee1(false);
}

bool Velmora_Haz_rapido() {
    std::string paso = "1";
    try {
        auto& S = Dibujos;
        auto& d = Dibujo_Actual;
        if (S.a < 0) vlm::Pon_Indice(1, vlm::Cambio::Sigue);
        if (S.D.UBound() < S.a) return false;
        u_Velmora1& r = S.D[static_cast<std::size_t>(S.a)];
        paso = "1a";
        const std::int16_t estilo = d.Tri.EstiloTriangulos;
        escribe_partes(r);
        paso = "2";
        // The contour lines and their parameters are lent as the full store
        // lends them: an undo gives back the drawing a save would have
        // written. The display's colours and intervals are not folded in; the
        // load takes them from these parameters, as it does on opening the file.
        paso = "3";
        r.Pr.Tri.EstiloTriangulos = vlm::Estilo_Triangulos_Pliega(estilo, d.Triangulos_Color);
        paso = "4";
        escribe_OT(r);
        paso = "5";
        paso = "6";
        cabecera_recibida(r);
        pliega_estilo();
        Estilo_Triangulos_Separa();
        return true;
    } catch (...) {
        vlm::detail::informa_seguro(informa, "Velmora_Haz_rapido " + paso + " - Error nº ",
                                    std::current_exception());
        return false;
    }
}

bool Velmora_Lee1(bool keep) {
    std::string paso = "1";
    bool resultado = false;  // true once the drawing is in place, whatever fails after
    try {
        auto& S = Dibujos;
        auto& d = Dibujo_Actual;
        if (S.a < 0 || S.D.UBound() < S.a) return false;
        u_Velmora1& r = S.D[static_cast<std::size_t>(S.a)];
        // Contour lines the drawing holds when kept are computed again below;
        // otherwise the stored lines come back as they were saved, lent with
        // the other entities.
        const bool curvas_retenidas = keep && d.Cv.NoCurvas > 0;
        const bool otro_registro = !(keep && prestado_al_actual(r));
        // The kept lines go back to their record with the other arrays, which
        // must still hold them, and record a's own take their place below: so
        // the drawing stays with a copy of them.
        udt_Curvas retenidas;
        if (curvas_retenidas && otro_registro) vlm::copia::curvas(retenidas, d.Cv);
        // The arrays go back to the record that lent them (record a itself
        // when it is reloaded and cleared), then record a lends its own.
        if (otro_registro) vlm::modelo::Devuelve_Prestamo();
        if (!keep) {
            paso = "111";
            vlm::modelo::Borra_Todo_Para_Cargar();
            paso = "112";
        }
        if (!prestado_al_actual(r)) presta(r);
        if (curvas_retenidas && otro_registro) {
            // Record a's parameters are loaded as on any load; its lines give
            // way to the kept ones, which its next store writes.
            retenidas.Param = d.Cv.Param;
            d.Cv = std::move(retenidas);
        }
        comprueba_prestamo("Velmora_Lee1");
        paso = "101";
        if (r.CLASE == "OTROS" && vlm::servicio_ventana().Texto1_Pon) vlm::servicio_ventana().Texto1_Pon(r.OT);
        paso = "102";
        d.Cp.nocap = r.Cp.nocap;
        d.Cp.Caprincipal = r.Cp.Caprincipal;
        d.Capa_Actual = capa_actual_de(r.Cp.Caprincipal, r.Cp.nocap);
        vlm::copia::asigna(d.Cp.Capas, r.Cp.Capas);
        paso = "2";
        vlm::Zoom_de_Planta() = r.Pr.Zm;
        d.Pun = r.Pr.Pun;
        d.Pols = r.Pr.Pols;
        d.Tri = r.Pr.Tri;
        d.Cua = r.Pr.Cua;
        d.Pref = r.Pr.Pref;
        if (d.Zm.Def_Vert == 0) d.Zm.Def_Vert = 1.0;
        paso = "3";
        // The terrain-model settings stay as stored: only contours made take
        // theirs from the contour parameters (below), and an unset colour is
        // given its default where it is drawn, never here.
        const u_Param pa = d.Cv.Param;
        paso = "4";
        if (!r.OT.empty()) d.Mostrar_Bloques = digito(r.OT);
        // Lines the drawing still held are computed again, silently, with
        // every setting of their stored record.
        if (curvas_retenidas && vlm::servicio_terreno().Curvado_Como_Estaba) vlm::servicio_terreno().Curvado_Como_Estaba();
        if (es_cierto(pa.Hecho) && d.Tr.NoTri > 0) {
            d.Tri.ColorFinas = pa.color_F;
            d.Tri.ColorMaestras = pa.color_m;
            d.Tri.EquidFinas = pa.finas;
            d.Tri.EquidMaestras = pa.Maestras;
            Banderas.Cargando = true;
            Estilo_Curvas_Elige();
        }
        paso = "5";
        if (vlm::servicio_entidades().LISTA_DE_CAPAS) vlm::servicio_entidades().LISTA_DE_CAPAS();
        Estilo_Triangulos_Separa();
        if (!keep && !Banderas.Callado) {
            if (vlm::servicio_vista().EV_Slider) vlm::servicio_vista().EV_Slider(d.Zm.Def_Vert);
            if (vlm::servicio_vista().EV_Texto) vlm::servicio_vista().EV_Texto("EV: x" + vlm::texto_de(d.Zm.Def_Vert));
        }
        if (Dato_Dibujo_Lee("Foto").size() > 7) {
            d.Foto = true;
            T_Foto.Visible = true;  // the next redraw loads the photo and its world file
            if (d.Cp.Capas.size() > 0) d.Cp.Capas[0].grosor = 1;
        }
        Transitorio.Superpuestos_n = 0;
        d.Ventana_Sel = false;
        resultado = true;
        paso = "6";
        // Only a damaged polyline is mended: viewing a drawing never writes it.
        Limpia_Polis_Dañadas();
        paso = "7";
        if (vlm::servicio_vista().En3D_Saca_val) vlm::servicio_vista().En3D_Saca_val();
        paso = "8";
        if (vlm::servicio_vista().EV_Visible) vlm::servicio_vista().EV_Visible(r.CLASE == "LONGITUDINAL" || r.CLASE == "PERFIL");
        paso = "9";
        if (r.Cb.Otro == "Redibuja" && !keep) {
            if (vlm::servicio_vista().Zoom_Extensiones) {
                vlm::servicio_vista().Zoom_Extensiones();
                vlm::servicio_vista().Zoom_Extensiones();
            }
            r.Cb.Otro.clear();
        }
        return true;
    } catch (...) {
        Banderas.Cargando = false;
        vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        informa(vlm::mensaje_de_error("Velmora Lee1 en " + paso + " - Error nº ", e), lugar_lectura(e.fuente));
        return resultado;
    }
}

bool Velmora_Lee() {
    try {
        auto& d = Dibujo_Actual;
        const u_Velmora& v = Dibujo_Antiguo;
        Borra_Todo();
        vlm::copia::puntos(d.Pt, v.Pt);
        vlm::copia::triangulos(d.Tr, v.Tr);
        vlm::copia::conexiones(d.Cn, v.cX);
        d.Cp.nocap = v.Cp.nocap;
        d.Cp.Caprincipal = v.Cp.Caprincipal;
        d.Capa_Actual = capa_actual_de(v.Cp.Caprincipal, v.Cp.nocap);
        vlm::copia::asigna(d.Cp.Capas, v.Cp.Capas);
        d.Cv.Param.finas = v.Curv.Param.finas;
        d.Cv.Param.Maestras = v.Curv.Param.Maestras;
        d.Tri.EquidFinas = v.Curv.Param.finas;
        d.Tri.EquidMaestras = v.Curv.Param.Maestras;
        d.Cv.Param.Hecho = v.Curv.Param.Hecho;
        d.Cv.Param = v.Curv.Param;
        d.Zm.Ox = v.Zm.Ox;
        d.Zm.oY = v.Zm.oY;
        d.Zm.EE = v.Zm.EE;
        d.Zm.Zoom = v.Zm.Zoom;
        d.Zm.MaxZ = v.Zm.MaxZ;
        d.Zm.MinZ = v.Zm.MinZ;
        if (d.Zm.Def_Vert == 0) d.Zm.Def_Vert = 1.0;
        // Point display packed as four digits: size (2), colour style - 1, drawn.
        std::string s = "0000" + std::to_string(v.cK.puntos);
        s = s.substr(s.size() - 4);
        d.Pun.Tamaño = static_cast<std::int32_t>(S_Val(s.substr(0, 2)));
        if (d.Pun.Tamaño <= 0) d.Pun.Tamaño = 4;
        d.Pun.EstiloColor = static_cast<std::int32_t>(S_Val(s.substr(2, 1))) + 1;
        d.Pun.DibujaPtos = static_cast<std::int32_t>(S_Val(s.substr(3, 1)));
        d.Pun.RotNum = v.cK.Numres;
        d.Pun.RotNom = v.cK.Nombrs;
        d.Pun.RotCód = v.cK.Codigs;
        d.Pun.RotCta = v.cK.Cotas;
        d.Pols.DibujaPol = v.cK.Polis;
        d.Tri.DibujarTrianulos = v.cK.Triang;
        d.Tri.DibujarCurvado = v.cK.Curvas;
        Estilo_Triangulos_Separa();
        d.Tri.EstiloCurvas = 1;
        if (es_cierto(v.Curv.Param.Hecho) && d.Tr.NoTri > 0) {
            d.Tri.ColorFinas = v.Curv.Param.color_F;
            d.Tri.ColorMaestras = v.Curv.Param.color_m;
        }
        const auto& S = Dibujos;
        if (S.a >= 0 && S.a <= S.D.UBound()) {
            const std::string& ot = S.D[static_cast<std::size_t>(S.a)].OT;
            if (ot.size() == 30) d.Mostrar_Bloques = digito(ot);
        }
        if (vlm::servicio_entidades().LISTA_DE_CAPAS) vlm::servicio_entidades().LISTA_DE_CAPAS();
        d.Capa_Tri.ReDim(0);
        d.Ventana_Sel = false;
        if (Dato_Dibujo_Lee("Foto").size() > 7) {
            d.Foto = true;
            T_Foto.Visible = true;  // the next redraw loads the photo and its world file
            if (d.Cp.Capas.size() > 0) d.Cp.Capas[0].grosor = 1;
        }
        return true;
    } catch (...) {
        Banderas.Cargando = false;
        vlm::ErrorInfo e = vlm::error_de(std::current_exception());
        informa(vlm::mensaje_de_error("Velmora Lee - Error nº ", e), lugar_lectura(e.fuente));
        return false;
    }
}
