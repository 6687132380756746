#include "app/core/model/borra.h"
#include "app/core/model/almacen.h"
#include "app/core/model/foto_mundo.h"

#include "common/errores.h"

namespace {

template <class F>
void llama(const F& f) {
    if (f) f();
}

void informa(const std::string& m, const std::string& l) { vlm::informe_errores(m, l); }

// Releases the seven point arrays of a points part.
void suelta_puntos(u_Puntos& p) {
    p.Nmb.Erase(); p.X.Erase(); p.Y.Erase(); p.z.Erase();
    p.Codigo.Erase(); p.Inform.Erase(); p.CapaP.Erase();
}

}  // namespace

void Sel_Anula() {
    vlm::Atrapa("Sel_Anula - Error nº ", [] {
        auto& d = Dibujo_Actual;
        d.Pol_Cursor = 0;
        for (t_Lista_Sel* s : {&d.Sel_Pol, &d.Sel_Pun, &d.Sel_Tex, &d.Sel_Tri}) {
            s->L.ReDim(0);
            s->n = 0;
        }
        d.Ventana_Sel = false;
        llama(vlm::servicio_vista().Oculta_Seleccion);
    }, informa);
}

void Borra_Curvado() {
    vlm::Atrapa("Borra_Curvado en  - Error nº ", [] {
        Dibujo_Actual.Cv.NoCurvas = 0;
        Transitorio.Curvas_Pintadas[0] = Transitorio.Curvas_Pintadas[1] = 0;
        try {
            Dibujo_Actual.Cv.Cv.ReDim(0);
        } catch (...) {
        }
    }, informa);
}

namespace {
// What the view keeps beside the model goes with it.
void olvida_modelo() { llama(vlm::servicio_vista().Olvida_Modelo); }
}  // namespace

void Borra_MDT() {
    auto& t = Dibujo_Actual.Tr;
    t.NoTri = -1;
    t.V1.ReDim(0); t.V2.ReDim(0); t.V3.ReDim(0);
    Transitorio.Triangulos_Pintados = 0;
    olvida_modelo();
}

namespace {

// conserva: the entity arrays keep their content for a load that replaces
// them right after (only what differs is then copied).
void borra_todo(bool conserva) {
    vlm::Atrapa("Borra_Todo en  - Error nº ", [conserva] {
        // What the drawing holds goes back to the record that lent it: the
        // record keeps its drawing when the current one is cleared.
        if (!conserva) vlm::modelo::Devuelve_Prestamo();
        auto& d = Dibujo_Actual;
        Transitorio.Perfil_Copia_n = 0;
        Vista_3D.ON = false;
        d.Ventana_Sel = false;
        d.Zm.Def_Vert = 1.0;
        Sel_Anula();
        Borra_Curvado();
        if (!conserva) {
            Borra_MDT();
        } else {
            Transitorio.Triangulos_Pintados = 0;
            olvida_modelo();
        }
        d.Pt.nPtos = 0;
        if (vlm::servicio_ventana().Texto1_Pon) vlm::servicio_ventana().Texto1_Pon(std::string());
        d.Pun.EstiloColor = 0;
        d.Pun.RotNum = 1;
        d.Pun.RotCta = 0;
        d.Pun.Tamaño = 4;
        // ReDim keeps the arrays' storage, so loading the next drawing reuses it.
        suelta_puntos(Dibujo_Bloque.Pt);
        auto& p = d.Pt;
        if (!conserva) {
            p.Nmb.ReDim(0); p.X.ReDim(0); p.Y.ReDim(0); p.z.ReDim(0);
            p.Codigo.ReDim(0); p.Inform.ReDim(0); p.CapaP.ReDim(0);
            d.Cn.Cn.ReDim(0);
        }
        d.Cn.NoPoli = 0;
        Transitorio.Polis_Pintadas[0] = Transitorio.Polis_Pintadas[1] = 0;
        d.Cp.nocap = 0;
        d.Pref = T_Prefijo{};
        Transitorio.Vista_Interaccion[0] = Transitorio.Vista_Interaccion[1] = 0;
        d.Capa_Actual = 0;
        Dibujo_Bloque.Cp.Capas.Erase();
        if (!conserva) d.Cp.Capas.ReDim(0);  // element 0: empty name, inactive, colour 0
        d.Foto = false;
        T_Foto = t_Foto{};
        llama(vlm::servicio_vista().Oculta_Foto);
        d.TeX.NoTex = 0;
        if (!conserva) d.TeX.TeX.ReDim(0);
        Transitorio.Estado_Orden = 0;
        d.Mostrar_Bloques = 0;
        if (!Banderas.Callado) {
            if (!Banderas.Cajeo) llama(vlm::servicio_vista().Borra_Imagen_Vista);
            if (vlm::servicio_ordenes().Orden_Anula) vlm::servicio_ordenes().Orden_Anula(false);
        }
        llama(vlm::servicio_vista().Oculta_Marcador);
        d.Zm.MaxX = d.Zm.MinX = d.Zm.MaxY = d.Zm.MinY = 0;
        for (double& v : Transitorio.Extension_Bloques) v = 0;
        d.Tr.NoTri = 0;
        if (!conserva) {
            d.Tr.V1.Erase(); d.Tr.V2.Erase(); d.Tr.V3.Erase();
        }
        Dibujo_Bloque.Tr.V1.Erase(); Dibujo_Bloque.Tr.V2.Erase(); Dibujo_Bloque.Tr.V3.Erase();
    }, informa);
}

}  // namespace

void Borra_Todo() { borra_todo(false); }

namespace vlm::modelo {
void Borra_Todo_Para_Cargar() { borra_todo(true); }
}  // namespace vlm::modelo

void Dibujos_Inicia() {
    Dibujos.D.ReDim(1);
    Banderas.Ocupado = true;
    vlm::Pon_Indice(1, vlm::Cambio::Sigue);
    Dibujos.N = 1;
    Dibujos.D[1].CLASE = "PLANTA";
    Dibujos.D[1].Nombre = "Dibujo_1";
    // A new project has no path until the user saves it: its name alone.
    if (vlm::servicio_ventana().Caption_Pon) vlm::servicio_ventana().Caption_Pon("Velmora " + Edicion_Texto + " : " + "Dibujo_1");
    Banderas.Ocupado = false;
}
