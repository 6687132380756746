#pragma once
// CAD drawings read in the running program: a DXF by the file menu's row,
// and the drawing ezdxf makes for the CAD reader's tests by a command of the
// CAD menu.
#include <functional>
#include <string>

#include "app/exchange/cad/importa_cad.h"
#include "app/shell/tests/programa_comun.h"
#include "libs/Vlm4_Dxf_I/F_Dxf.h"
#include "vlm_test/modal.h"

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

// The CAD's selection read (7304) of the texts alone, chosen by class in
// its window: a drawing of them before the project's, current.
inline void lee_textos_de_cad(Programa_Fixture& t) {
    lee_de_cad(t, "7304", [&t](const char* n) {
        t.guion.cajas.respuestas.assign({vlm::platform::resp::Yes});  // go on to select
        vlm::Servicio_Guionado::Respuesta_Prop solo_textos;
        for (int fila : {2, 3, 4, 6}) solo_textos.textos[fila] = "No";
        t.guion.propiedades.push_back(solo_textos);
        Programa_Fixture::orden(n);
    });
}

// The DXF of the reader's tests with a survey, its faces and blocks.
inline std::string obra_dxf() { return std::string(VLM_RECURSOS) + "/../libs/Vlm4_Dxf_I/tests/data/obra_R2000.dxf"; }

// A DXF read by the file menu's row (1311): its name typed into the file
// dialog, the layer window accepted by its button.
inline void importa_dxf(const std::string& ruta) {
    en_el_dialogo_de_ficheros(ruta, [] {
        vlm::test::responde<F_Dxf>([](F_Dxf& d) { vlm::test::clic(d.cmdAceptar, Qt::LeftButton); },
                                   [] { Programa_Fixture::orden("1311"); });
    });
}
