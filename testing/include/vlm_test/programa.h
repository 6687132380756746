#pragma once
// Outside programs a test reads its results back with (python3, pdftotext,
// cs2cs, ogr2ogr ...), and this test binary run again, as a child process
// with an argument vector and no shell between: a path with blanks, accents
// or quotes reaches the program whole, whatever the temporary folder is
// called. What the test runner hands the parent for its own run (GoogleTest's
// shard and output variables, its premature-exit file) never reaches the
// child: a child that is a test binary too would run another shard of its
// tests, or end the parent's run for it.
//
//   const auto r = vlm::test::ejecuta({"/usr/bin/python3", guion, fichero});
//   ASSERT_EQ(r.estado, 0) << r.salida;
#include <string>
#include <utility>
#include <vector>

namespace vlm::test {

// How it runs, set by name:
//   ejecuta({"gdalinfo", f}, opciones().a_fichero(salida).sin_errores())
struct Opciones_Ejecucion {
    // A file read as its standard input; by default /dev/null.
    Opciones_Ejecucion& entrada(std::string f) { return entrada_ = std::move(f), *this; }
    // Its standard output goes to this file instead of into salida.
    Opciones_Ejecucion& a_fichero(std::string f) { return a_fichero_ = std::move(f), *this; }
    // Its errors go to this file; by default into salida (or a_fichero's file when
    // there is no salida to put them in).
    Opciones_Ejecucion& errores(std::string f) { return errores_ = std::move(f), *this; }
    // Its errors are dropped.
    Opciones_Ejecucion& sin_errores() { return sin_errores_ = true, *this; }
    // Its working folder; by default the test's.
    Opciones_Ejecucion& carpeta(std::string c) { return carpeta_ = std::move(c), *this; }
    // "NOMBRE=valor" set for it only.
    Opciones_Ejecucion& entorno(std::string v) { return entorno_.push_back(std::move(v)), *this; }
    // The test's variables whose "NOMBRE=valor" begins so are not handed to it (those of the test
    // runner never are, unless set again with entorno).
    Opciones_Ejecucion& sin_entorno(std::string prefijo) { return fuera_.push_back(std::move(prefijo)), *this; }
    // Seconds it may run; then it is killed and the run reports so. The default stays under ctest's
    // own timeout, so a hung child is named in the test's output rather than the test just vanishing.
    Opciones_Ejecucion& limite(int segundos) { return limite_ = segundos, *this; }

    std::string entrada_, a_fichero_, errores_, carpeta_;
    bool sin_errores_ = false;
    int limite_ = 600;
    std::vector<std::string> entorno_, fuera_;
};
inline Opciones_Ejecucion opciones() { return {}; }

struct Ejecucion {
    int estado = -1;       // its exit status; -1 when it did not start or a signal ended it
    int señal = 0;         // the signal that ended it, if one did (its name is added to salida)
    std::string salida;    // what it wrote (its errors too, unless sent elsewhere)
    bool vencido = false;  // killed for running past its limit
    long pico_kb = 0;      // its peak resident memory, in KiB (what a benchmark of a converter reports)
};

Ejecucion ejecuta(const std::vector<std::string>& argumentos, const Opciones_Ejecucion& o = opciones());

// The environment ejecuta gives a child ("NOMBRE=valor" each): the test's, less the test runner's
// variables and o's sin_entorno, with o's entorno set over it. For a child a test must start
// otherwise (a QProcess it reads while it runs).
std::vector<std::string> entorno_del_hijo(const Opciones_Ejecucion& o = opciones());

// What the program wrote, its errors included.
inline std::string salida_de_programa(const std::vector<std::string>& argumentos) {
    return ejecuta(argumentos).salida;
}

// The words of a fixed list of options split at its blanks ("+proj=utm
// +zone=30" for cs2cs): for options only, never for a path.
std::vector<std::string> palabras(const std::string& opciones);

// The arguments a, then b's.
std::vector<std::string> junta(std::vector<std::string> a, const std::vector<std::string>& b);

// A file's URL ("file:///tmp/Carpeta%20temporal%20%C3%B1"), for the tools
// that take a folder as a URL (LibreOffice's -env:UserInstallation).
std::string url_de_fichero(const std::string& ruta);

// The OpenDocument text `odt` as a PDF at `pdf`, by LibreOffice (headless, a profile of its own). It
// converts in a plainly named folder of its own under /tmp, whatever the test's folders are called:
// LibreOffice refuses an output folder whose name holds ';' and still ends with status 0. Its estado is
// 0 only when the PDF was written; salida says what LibreOffice said.
Ejecucion pdf_con_libreoffice(const std::string& odt, const std::string& pdf, int limite_segundos = 180);

// Whether a program of that name is found on PATH (or, with a slash, exists
// and can be run).
bool hay_programa(const std::string& nombre);

}  // namespace vlm::test
