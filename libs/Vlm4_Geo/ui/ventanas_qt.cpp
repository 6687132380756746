/*
 * Connects the geometry library's abstract window interface to concrete forms. Each request builds
 * its form on the stack, hands it the caller's values and drops it on return. The two extremes
 * requests also call exec() once the values are in place, while the repeated-points request calls
 * a single routine of its form and no exec().
 */
#include "libs/Vlm4_Geo/ui/ventanas_qt.h"

#include "libs/Vlm4_Geo/entorno.h"
#include "libs/Vlm4_Geo/ui/f_MaxiMin.h"
#include "libs/Vlm4_Geo/ui/f_Pts_Repet.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::geo {

namespace {
class VentanasQt : public IVentanasGeo {
public:
    void MaxiMin_con_Posiciones(double MaxX, double MinX, double MaxY, double MinY, double MaxZ,
                                double MinZ, std::int32_t MuMX, std::int32_t MuMy,
                                std::int32_t MuMz, std::int32_t MunX, std::int32_t MunY,
                                std::int32_t MunZ) override {
        f_MaxiMin f;
        f.A_Let_Parametros_Mdt1(MaxX, MinX, MaxY, MinY, MaxZ, MinZ, MuMX, MuMy, MuMz, MunX,
                                MunY, MunZ);
        f.exec();
    }
    void MaxiMin(double MaxX, double MinX, double MaxY, double MinY, double MaxZ,
                 double MinZ) override {
        f_MaxiMin f;
        f.A_Let_Parametros_Mdt(MaxX, MinX, MaxY, MinY, MaxZ, MinZ);
        f.exec();
    }
    void Pts_Repet(std::int32_t& nPtos, VArray<double>& X, VArray<double>& Y, VArray<double>& Z,
                   VArray<std::string>& codigo, VArray<std::string>& Nombre,
                   VArray<std::int16_t>& CapaP, VArray<std::int32_t>& Indice, bool Aviso,
                   double Precision) override {
        f_Pts_Repet f;
        f.A_Quita_Pts_Repetidos(nPtos, X, Y, Z, codigo, Nombre, CapaP, Indice, Aviso, Precision);
    }
};
}  // namespace

void Instala_Ventanas_Qt() {
    // Static storage keeps the address handed to Pon_Ventanas valid after this function returns; a
    // plain local would be destroyed at the closing brace.
    static VentanasQt v;
    Pon_Ventanas(&v);
    Pon_Sumidero_Mensajes([](const std::string& texto, int estilo, const std::string& titulo) {
        vlm::platform::dialogos().MsgBox(texto, estilo, titulo);
    });
}

}  // namespace vlm::geo
