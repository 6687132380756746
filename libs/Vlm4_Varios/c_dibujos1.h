#pragma once
// The drawings editor: one row per drawing (order number, kind, name and
// counts) in the modal window f_Dibujos; on "Aceptar" the rows whose kind and
// name are not blank come back in table order and A_vale becomes True. The
// editor changes no drawing: the host applies the list.
#include <cstdint>
#include <string>

#include "libs/Vlm4_Varios/ventana_tabla.h"
#include "types/varray.h"

namespace vlm::varios {

class f_Dibujos : public Ventana_Tabla {
    Q_OBJECT
public:
    f_Dibujos();
    ~f_Dibujos() override;
    void A_Dibujos(std::int32_t& NoCap, VArray<std::string>& Nombres, VArray<std::string>& Carpeta,
                   VArray<std::int32_t>& Ptos, VArray<std::int32_t>& Poli, VArray<std::int32_t>& Tri,
                   VArray<std::int32_t>& Tex, VArray<std::int32_t>& Foto, VArray<std::int32_t>& Orden);
    void A_Actualiza(std::int32_t& NoCap, VArray<std::int32_t>& Orden, VArray<std::string>& Nombres,
                     VArray<std::string>& Carpeta);

protected:
    void done(int r) override;

private:
};

class c_dibujos1 {
public:
    bool A_vale = false;
    void A_Dibujos(std::int32_t& NoCap, VArray<std::string>& Nombres, VArray<std::string>& Carpeta,
                   VArray<std::int32_t>& Ptos, VArray<std::int32_t>& Poli, VArray<std::int32_t>& Tri,
                   VArray<std::int32_t>& Tex, VArray<std::int32_t>& Foto, VArray<std::int32_t>& Orden);
};

}  // namespace vlm::varios
