/*
 * Offers two offsets and a search tolerance in a property dialog and hands back what the user
 * accepts. The tolerance starts from the stored setting, gives way to one derived from the
 * drawing's first text, and is stored again once accepted.
 */
#include "app/terrain/cotas_textos.h"

#include <cmath>
#include <string>

#include "app/core/model/arrastre.h"
#include "app/core/model/estado.h"
#include "common/errores.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_prop/c_prop1.h"

void Cotas_a_Textos(double& DesfaseX, double& DesfaseY, double& Tolerancia, std::int16_t& Cancelado) {
    vlm::Atrapa("Cotas_a_Textos - Error nº ", [&] {
        const std::string t = vlm::Trim(R_Lee_un_dato_en_Win("Velmora", "Cotas", "T", 0.05));
        // A stored value without a digit falls back to 0.05 instead of being parsed.
        Tolerancia = t.find_first_of("0123456789") == std::string::npos ? 0.05 : S_Val(t);
        const auto& T = Dibujo_Actual.TeX;
        // A text of no height would offer a tolerance no text can meet.
        if (T.NoTex >= 1 && T.TeX.UBound() >= 1 && T.TeX[1].Alto > 0) Tolerancia = T.TeX[1].Alto / 10;
        c_Prop1 Prop;
        Prop.Caption = "Cotas de Textos";
        Prop.Add(p0_Texto__, "Desfase en X", S_FM(DesfaseX, 3));
        Prop.Add(p0_Texto__, "Desfase en Y", S_FM(DesfaseY, 3));
        Prop.Add(p0_Texto__, "Tolerancia", S_FM(Tolerancia, 3));
        for (std::int32_t f = 1; f <= 3; ++f) Prop.Numero_Necesario(f);
        Prop.Show();
        // Closing without a change counts as a cancel too; Tolerancia already holds the offered
        // value by then.
        if (Prop.A_Anular || !Prop.Cambios) {
            Cancelado = -1;
            return;
        }
        // Each row read whole; one that is no number changes nothing.
        const auto x = Numero_de_Campo(vlm::texto_de_variante(Prop.PropertyGet(1)), "Desfase en X");
        const auto y = x ? Numero_de_Campo(vlm::texto_de_variante(Prop.PropertyGet(2)), "Desfase en Y") : std::nullopt;
        const auto tol = y ? Numero_de_Campo(vlm::texto_de_variante(Prop.PropertyGet(3)), "Tolerancia") : std::nullopt;
        // Each read depends on the one before, so tol is set only when all three fields gave a
        // number, and nothing is assigned before that.
        if (!tol) {
            Cancelado = -1;
            return;
        }
        DesfaseX = *x;
        DesfaseY = *y;
        Tolerancia = *tol;
        R_Grabar_un_dato_en_Win("Velmora", "Cotas", "T", std::string_view(vlm::texto_de(Tolerancia)));
    }, [](const std::string& m, const std::string& l) { vlm::informe_errores(m, l); });
}
