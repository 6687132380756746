#pragma once
// The drawing ezdxf makes for the CAD reader's tests, read by a command of
// the CAD menu in the running program.
#include <functional>
#include <string>

#include "app/exchange/cad/importa_cad.h"
#include "app/shell/tests/programa_comun.h"

// Written into the test's folder and typed into the file dialog of CAD
// command `numero`; `corre`, when given, runs the command in its place (to
// answer a window it opens). The CAD session is closed before and after.
inline void lee_de_cad(Programa_Fixture& t, const char* numero, const std::function<void(const char*)>& corre = {}) {
    const std::string dxf = (t.carpeta.path() / "lectura.dxf").string();
    const std::string salida = vlm::test::salida_de_programa({"/usr/bin/python3", VLM_DIBUJO_LECTURA, dxf});
    ASSERT_TRUE(salida.empty()) << salida;
    vlm::cad_lectura::Sesion_Cierra();
    t.guion.cajas.respuestas.clear();
    en_el_dialogo_de_ficheros(dxf, [&] {
        if (corre) corre(numero);
        else Programa_Fixture::orden(numero);
    });
    vlm::cad_lectura::Sesion_Cierra();
}
