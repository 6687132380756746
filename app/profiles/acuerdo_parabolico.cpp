/*
 * Puts parabolic vertical curves on a grade line, with the vertex codes as the carrier of the Kv
 * values. Acuerdo_Parabolico_automatico marks the polyline, has Kv fitted if none is coded, and
 * hands over to Acuerdo_Parabolico_Auto, which reads the codes, runs the editor and writes the
 * results back. The two talk through paso: 0 on return means cancelled, and the outer function
 * then restores its snapshots. Only the full mode goes on to build the final line.
 */
#include "app/profiles/acuerdo_parabolico.h"

#include <cmath>
#include <string>

#include "app/core/entities/capas.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/profiles/seccion_tipo.h"
#include "app/roads/rasante/acuerdos_verticales.h"
#include "app/roads/rasante/polilinea_rasante.h"
#include "common/errores.h"
#include "common/texto.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::perfiles {

namespace {

using vlm::rasante::Ajustar_Kv;
using vlm::rasante::Lee_KV;
using vlm::rasante::Pol_Comprobada;
using vlm::rasante::Punto_Codigo;
using vlm::rasante::Punto_X;
using vlm::rasante::Punto_Y;
using vlm::rasante::Vertice_Comprobado;

bool tiene_kv(const std::string& codigo) { return codigo.find("Kv=") != std::string::npos; }

}  // namespace

// Vectors have n + 1 elements with slot 0 idle, so element i belongs to vertex i. Whatever Kv held
// on entry is discarded: the codes on the points are the source.
void Acuerdo_Parabolico_Auto(std::int32_t Pol, double& paso, std::vector<double>& Kv, const Editor_Vertices& editor) {
    vlm::Atrapa("Acuerdo Parabólico Auto - Error nº ", [&] {
        const udt_Conexion c = Pol_Comprobada(Pol);
        const std::int32_t n = c.nVer;
        const auto N = static_cast<std::size_t>(n) + 1;
        std::vector<double> pk(N, 0.0), z(N, 0.0);
        Kv.assign(N, 0.0);
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::int32_t q = Vertice_Comprobado(c, i);
            pk[static_cast<std::size_t>(i)] = Punto_X(q);
            z[static_cast<std::size_t>(i)] = Punto_Y(q);
            Kv[static_cast<std::size_t>(i)] = Lee_KV(Punto_Codigo(q));
        }
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::int32_t q = Vertice_Comprobado(c, i);
            const double k = Kv[static_cast<std::size_t>(i)];
            // Only the code is rounded to whole units here; Kv keeps the value as read, and that
            // is what the editor receives.
            Punto_Codigo(q) = k != 0 ? "Kv= " + S_FM0(k, 0) : "";
            Dibujo_Actual.Pt.Nmb[static_cast<std::size_t>(q)] = Texto_PK(Punto_X(q));
        }
        if (paso == -1) return;
        // The editor works on copies of chainage and height, so a cancel leaves the points in
        // place. Kv is handed over directly and may come back changed even then.
        std::vector<double> pk2 = pk, z2 = z;
        if (!editor || !editor(pk2, z2, Kv)) {
            paso = 0;
            return;
        }
        // Guards the loop below against an editor that returns a shorter Kv; added elements are 0,
        // which clears the code. The chainage and height vectors must keep their size.
        Kv.resize(N, 0.0);
        for (std::int32_t i = 1; i <= n; ++i) {
            const std::int32_t q = Vertice_Comprobado(c, i);
            const auto s = static_cast<std::size_t>(i);
            Punto_X(q) = pk2[s];
            Punto_Y(q) = z2[s];
            // Zero and negative values leave the vertex without a curve code; 1234.5 is stored as
            // "Kv= 1234.500".
            Punto_Codigo(q) = Kv[s] > 0 ? "Kv= " + S_FM0(Kv[s], 3) : "";
        }
    }, &vlm::informe_errores);
}

void Acuerdo_Parabolico_automatico(std::int32_t Pol, double& paso, bool completo, const Editor_Vertices& editor) {
    vlm::Atrapa("Acuerdo_Parabolico_automatico  - Error nº ", [&] {
        const auto& S = Dibujos;
        // The index tests come first so that the drawing record is read only when S.a is a valid
        // position.
        const bool longitudinal =
            S.a >= 1 && S.a <= S.N && S.a <= S.D.UBound() && S.D[static_cast<std::size_t>(S.a)].CLASE == "LONGITUDINAL";
        if (!longitudinal) {
            vlm::platform::dialogos().MsgBox("Debes de estar en un dibujo de longitudinales",
                                             vlm::platform::msg::Information, "Acuerdos Parabólicos:");
            return;
        }
        auto& d = Dibujo_Actual;
        // Called for its check alone: a bad index fails here, before any mark is changed.
        Pol_Comprobada(Pol);
        // A cancelled editor gives the drawing back as it was: the codes
        // and names written for the table and the grade line's type.
        const u_Puntos puntos_antes = d.Pt;
        const u_Conexiones polilineas_antes = d.Cn;
        const u_Texto textos_antes = d.TeX;
        // Earlier -400 marks are cleared first so that Pol ends up as the single polyline carrying
        // it.
        for (std::int32_t p = 1; p <= d.Cn.NoPoli; ++p) {
            auto& c = d.Cn.Cn[static_cast<std::size_t>(p)];
            if (c.Ver.UBound() >= 0 && c.Ver[0] == -400) c.Ver[0] = 0;
        }
        Pol_Comprobada(Pol).Ver[0] = -400;
        std::vector<double> Kv;
        {
            const udt_Conexion& c = Pol_Comprobada(Pol);
            bool hay = false;
            // Starts at vertex 2, so a Kv coded on the first vertex does not prevent the fitting.
            for (std::int32_t i = 2; i <= c.nVer; ++i) hay = hay || tiene_kv(Punto_Codigo(Vertice_Comprobado(c, i)));
            if (!hay) {
                Kv.assign(static_cast<std::size_t>(c.nVer) + 1, 0.0);
                double uno = 1;
                Ajustar_Kv(Pol, false, uno, Kv, false);
            }
        }
        Acuerdo_Parabolico_Auto(Pol, paso, Kv, editor);
        // A cancelled editor ends the command: nothing is rebuilt.
        if (paso == 0) {
            // All three collections go back together, since polylines refer to points by index.
            d.Pt = puntos_antes;
            d.Cn = polilineas_antes;
            d.TeX = textos_antes;
            return;
        }
        // A Kv typed that does not fit between its neighbours is drawn
        // shorter: the user is told, the code stays as typed.
        if (const std::string corto = vlm::rasante::Kv_Que_No_Caben(Pol); !corto.empty())
            vlm::platform::dialogos().MsgBox(corto, vlm::platform::msg::Information, "Acuerdos Parabólicos:");
        // In the short mode Pol keeps its -400 mark and its layer.
        if (!completo) return;
        for (std::int32_t p = 1; p <= d.Cn.NoPoli; ++p) {
            auto& c = d.Cn.Cn[static_cast<std::size_t>(p)];
            if (c.Ver.UBound() >= 0 && c.Ver[0] == -401) c.Ver[0] = 0;
        }
        for (std::int32_t p = d.Cn.NoPoli; p >= 1; --p) {
            auto& c = d.Cn.Cn[static_cast<std::size_t>(p)];
            if (c.Ver.UBound() >= 0 && c.Ver[0] == -400) c.Ver[0] = 0;
        }
        Capas_crea("Rasante_Alineacion", true, 16776960, 2, true, 0, true, false);
        const std::int32_t capa_alineacion = d.Capa_Actual;
        {
            // The reference lives only in this block. Ajustar_Kv below adds a polyline, so Pol is
            // looked up again afterwards rather than held across the call.
            udt_Conexion& c = Pol_Comprobada(Pol);
            c.Capa = capa_alineacion;
            for (std::int32_t i = 1; i <= c.nVer; ++i)
                d.Pt.CapaP[static_cast<std::size_t>(Vertice_Comprobado(c, i))] = capa_alineacion;
            if (c.nVer >= 1) {
                Punto_Codigo(Vertice_Comprobado(c, 1)) = "V-1";
                Punto_Codigo(Vertice_Comprobado(c, c.nVer)) = "V-" + std::to_string(c.nVer);
            }
        }
        Capas_crea("Rasante_Final", true, 255, 0, true, 0, true, false);
        Ajustar_Kv(Pol, true, paso, Kv, false);
        // The line just built is the last polyline.
        d.Cn.Cn[static_cast<std::size_t>(d.Cn.NoPoli)].Ver[0] = 0;
        Pol_Comprobada(Pol).Ver[0] = 0;
        auto& u = d.Pun;
        u.DibujaPtos = 1;
        u.colCód = 1;
        u.posNom = 1;
        u.RotNum = 0;
        u.RotNom = 1;
        u.RotCta = 0;
        u.RotCód = 1;
        const udt_Conexion& c = Pol_Comprobada(Pol);
        // The end vertices keep "V-1" and "V-n". Inner ones show the magnitude without decimals,
        // so -1500 reads "Kv= 1500".
        for (std::int32_t i = 2; i < c.nVer; ++i)
            Punto_Codigo(Vertice_Comprobado(c, i)) = "Kv= " + S_FM0(std::fabs(Kv[static_cast<std::size_t>(i)]), 0);
    }, &vlm::informe_errores);
}

}  // namespace vlm::perfiles
