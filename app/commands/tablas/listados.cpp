#include "app/commands/tablas/listados.h"

#include "app/core/model/almacen.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/informes.h"
#include "app/core/servicios/ventana.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/filas_prop.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::listados {

std::int32_t Eje_De_Trabajo() { return Eje_Actual == 0 ? 1 : Eje_Actual; }

bool Perfil_Del_Eje(std::int32_t i) {
    if (i < 1 || i > Dibujos.N || i > Dibujos.D.UBound()) return false;
    const u_Velmora1& r = Dibujos.D[static_cast<std::size_t>(i)];
    return r.CLASE == "PERFIL" && (r.Cb.CLASE == 0 ? 1 : r.Cb.CLASE) == Eje_De_Trabajo();
}

std::string Ajusta(const std::string& texto, std::size_t n) {
    std::string r;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const bool inicio = (static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80;
        if (inicio && caracteres == n) break;
        if (inicio) ++caracteres;
        r += texto[i];
    }
    return r + std::string(n - caracteres, ' ');
}

void Salida(const Listado& l, std::int32_t pdf, std::int32_t documento, std::int16_t todos) {
    auto& s = servicio_informes();
    if (pdf == 1 && s.Pdf_Guarda_ImagenSECC) {
        // In print-all mode the caller's document is open and stays so.
        const bool propio = !todos || !(s.Pdf_Abierto && s.Pdf_Abierto());
        if (!propio || (s.Pdf_Abre && s.Pdf_Abre(l.titulo))) {
            s.Pdf_Guarda_ImagenSECC(Caption_Actual(), l.lineas, S_Extrae_Nombre_de_Ruta(Caption_Actual()),
                                    l.titulo_pagina, "", l.columnas, false, 0, true);
            if (propio && s.Pdf_Termina) s.Pdf_Termina(true);
        }
    }
    if (documento == 1) M_crea_Doc(l.cabecera + l.lineas, l.titulo);
}

}  // namespace vlm::listados

void Listados_Propiedades(std::int32_t& cancelado, std::int32_t& pdf, std::int32_t& documento, std::int32_t& cuenta,
                          const std::string& titulo, std::int16_t todos) {
    vlm::Atrapa("Listados_Propiedades - Error nº ", [&] {
        Haz_Dibujo_Actual();
        std::int32_t n = 0;
        for (std::int32_t i = 1; i <= Dibujos.N; ++i) n += vlm::listados::Perfil_Del_Eje(i) ? 1 : 0;
        if (todos) {
            cuenta = n;
            pdf = 1;
            return;
        }
        cuenta = 0;
        if (n == 0) {
            vlm::platform::dialogos().MsgBox("No hay dibujos de Perfiles Transversales", vlm::platform::msg::Information,
                                             titulo);
            cancelado = -1;
            return;
        }
        c_Prop1 p;
        p.Caption = titulo;
        p.Add(p0_Texto__, "Perfiles exitentes", std::to_string(n));
        p.Add(p5_Encabez, "Crear ", 1);
        const std::int32_t fila_pdf = p.Add(p4_SiNo_10, "Fichero *.PDF", 0);
        const std::int32_t fila_doc = p.Add(p4_SiNo_10, "Documento VEL", 1);
        p.Show();
        if (p.A_Anular) {
            cancelado = -1;
            return;
        }
        cancelado = 0;
        cuenta = n;
        pdf = vlm::numero_de_variante(p.PropertyGet(fila_pdf)) == 1 ? 1 : 0;
        documento = vlm::numero_de_variante(p.PropertyGet(fila_doc)) == 1 ? 1 : 0;
    }, &vlm::informe_errores);
}
