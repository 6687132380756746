#include "app/core/model/sumar.h"

#include <utility>

#include "app/core/model/almacen.h"
#include "common/errores.h"

namespace {

void exige(bool ok) {
    if (!ok) throw vlm::VbError(9, "Subscript out of range");
}

}  // namespace

void Sumar_Dibujo(std::int16_t& dibujo, bool& añadir_mdt, bool keep_view, bool sin_textos, bool peralte) {
    vlm::Atrapa("Sumar_Dibujo en  - Error nº ", [&] {
        auto& S = Dibujos;
        std::int16_t elegido = dibujo;
        if (elegido == 0) {
            if (vlm::servicio_ventana().Elige_Dibujo) vlm::servicio_ventana().Elige_Dibujo(elegido, añadir_mdt);
            if (elegido == 0) return;
        }
        const std::int32_t fuente = elegido == -1 ? 0 : elegido;
        exige(fuente >= 0 && fuente <= S.D.UBound());

        // 2. Store the destination and load the source. The destination's
        // arrays go back to its record, which lends them again when it is
        // loaded back: nothing of the destination is copied.
        Haz_Dibujo_Actual();
        const std::int32_t P = Dibujo_Actual.Cp.nocap;
        const std::int32_t destino = S.a;
        dibujo = static_cast<std::int16_t>(destino);
        vlm::Pon_Indice(fuente, vlm::Cambio::Guardado);
        Velmora_Lee1(false);
        if (peralte && vlm::servicio_ordenes().Peralte_Aplica && destino >= 0 && destino <= S.D.UBound())
            vlm::servicio_ordenes().Peralte_Aplica(S.D[static_cast<std::size_t>(destino)].Cb.Pk);

        // 4. The source's parts, copied: the loaded arrays are the source
        // record's own, lent to the drawing, and go back to it.
        auto& d = Dibujo_Actual;
        const std::int32_t ncap = std::max(0, d.Cp.nocap);
        VArray<udt_capa> capas = std::move(d.Cp.Capas);
        u_Puntos pt = d.Pt;
        u_Conexiones cn = d.Cn;
        // A model of one triangle (NoTri 0 with real vertices, as a copied
        // single triangle leaves it) is added too; the empty index 0 of a
        // cleared drawing is not.
        auto un_triangulo = [](const u_Triangulos& t) {
            return t.NoTri == 0 && t.V1.UBound() >= 0 && t.V2.UBound() >= 0 && t.V3.UBound() >= 0 && t.V1[0] > 0 &&
                   t.V2[0] > 0 && t.V3[0] > 0;
        };
        const bool con_mdt = añadir_mdt && (d.Tr.NoTri > 0 || un_triangulo(d.Tr));
        u_Triangulos tr;
        if (con_mdt) tr = d.Tr;
        u_Texto tx;
        if (!sin_textos) tx = d.TeX;

        // 5. The destination again.
        // Nothing was edited since the store: the source's arrays go back unchanged.
        vlm::Pon_Indice(destino, vlm::Cambio::Descarta);
        Velmora_Lee1(false);

        // Check the source's shapes before anything is added.
        const std::int32_t np = std::max(0, pt.nPtos);
        for (std::int32_t u : {pt.Nmb.UBound(), pt.X.UBound(), pt.Y.UBound(), pt.z.UBound(), pt.Codigo.UBound(),
                               pt.Inform.UBound(), pt.CapaP.UBound()})
            exige(np == 0 || u >= np);
        exige(capas.UBound() >= ncap);
        exige(cn.NoPoli <= 0 || cn.Cn.UBound() >= cn.NoPoli);
        if (con_mdt) exige(tr.V1.UBound() >= tr.NoTri && tr.V2.UBound() >= tr.NoTri && tr.V3.UBound() >= tr.NoTri);
        if (!sin_textos) exige(tx.NoTex <= 0 || tx.TeX.UBound() >= tx.NoTex);

        // 6. Layers.
        d.Cp.Capas.ReDimPreserve(P + ncap);
        for (std::int32_t j = 1; j <= ncap; ++j) d.Cp.Capas[static_cast<std::size_t>(P + j)] = std::move(capas[j]);
        d.Cp.nocap = P + ncap;
        if (vlm::servicio_entidades().LISTA_DE_CAPAS) vlm::servicio_entidades().LISTA_DE_CAPAS();

        // 7. Points.
        auto& p = d.Pt;
        const std::int32_t e = p.nPtos;
        const std::int32_t n = e + np;
        p.Nmb.ReDimPreserve(n); p.X.ReDimPreserve(n); p.Y.ReDimPreserve(n); p.z.ReDimPreserve(n);
        p.Codigo.ReDimPreserve(n); p.Inform.ReDimPreserve(n); p.CapaP.ReDimPreserve(n);
        for (std::int32_t k = 1; k <= np; ++k) {
            const std::size_t i = static_cast<std::size_t>(e + k);
            p.X[i] = pt.X[k];
            p.Y[i] = pt.Y[k];
            p.z[i] = pt.z[k];
            p.Codigo[i] = std::move(pt.Codigo[k]);
            p.Inform[i] = std::move(pt.Inform[k]);
            p.Nmb[i] = std::move(pt.Nmb[k]);
            p.CapaP[i] = static_cast<std::int16_t>(pt.CapaP[k] + P);
            if (sin_textos && p.Codigo[i].find("***") != std::string::npos) {
                p.Codigo[i].clear();
                p.X[i] = 0;
                p.Y[i] = 0;
            }
        }
        p.nPtos = n;

        // 8. Polylines.
        auto& c = d.Cn;
        const std::int32_t nl = std::max(0, cn.NoPoli);
        const std::int32_t base = c.NoPoli;
        c.Cn.ReDimPreserve(base + nl);
        for (std::int32_t k = 1; k <= nl; ++k) {
            udt_Conexion q = std::move(cn.Cn[k]);
            if (q.Ver.size() > 0 && q.Ver[0] == -200) q.Ver[0] = 0;  // a perimeter arrives as a plain polyline
            for (std::int32_t v = 1; v <= q.nVer && v <= q.Ver.UBound(); ++v) q.Ver[v] += e;
            q.Capa += P;
            c.Cn[static_cast<std::size_t>(base + k)] = std::move(q);
        }
        c.NoPoli = base + nl;

        // 9. Terrain model. A destination without one (NoTri 0 or -1) takes
        // the triangles from index 0: its index 0 holds no triangle.
        if (con_mdt) {
            auto& t = d.Tr;
            const std::int32_t desde = (t.NoTri > 0 || un_triangulo(t)) ? t.NoTri + 1 : 0;
            const std::int32_t hasta = desde + tr.NoTri;
            t.V1.ReDimPreserve(hasta); t.V2.ReDimPreserve(hasta); t.V3.ReDimPreserve(hasta);
            for (std::int32_t l = 0; l <= tr.NoTri; ++l) {
                const std::size_t i = static_cast<std::size_t>(desde + l);
                t.V1[i] = tr.V1[l] + e;
                t.V2[i] = tr.V2[l] + e;
                t.V3[i] = tr.V3[l] + e;
            }
            t.NoTri = hasta;
        }

        // 10. Texts.
        if (!sin_textos) {
            auto& x = d.TeX;
            const std::int32_t nt = std::max(0, tx.NoTex);
            const std::int32_t b = x.NoTex;
            x.TeX.ReDimPreserve(b + nt);
            for (std::int32_t l = 1; l <= nt; ++l) {
                T_Texto t = std::move(tx.TeX[l]);
                t.CAP = static_cast<std::int16_t>(t.CAP + P);
                x.TeX[static_cast<std::size_t>(b + l)] = std::move(t);
            }
            x.NoTex = b + nt;
        }

        if (!keep_view && vlm::servicio_vista().Zoom_Extensiones) vlm::servicio_vista().Zoom_Extensiones();
        Haz_Dibujo_Actual();
    }, [](const std::string& m, const std::string& l) { vlm::informe_errores(m, l); });
}
