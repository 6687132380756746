/*
 * Carries one import from its window to the caller's arrays. A read empties the shared store, runs
 * a window that reads the points into it, copies points 1 to n out and empties the store again.
 * The plain and polygon reads share one routine and differ by a flag, while the LIDAR read has its
 * own window and copy loop. Seleciona_pol has to come before the polygon read and A_Cabecera
 * before the LIDAR one, because both leave their data in shared state.
 */
#include "libs/Vlm4_Ascii/c_Ascii1.h"

#include <QApplication>

#include <cstdlib>
#include <QLabel>

#include "libs/Vlm4_Ascii/Frm_LAz.h"
#include "libs/Vlm4_Ascii/Frm_ascii.h"
#include "libs/Vlm4_Ascii/almacen_ascii.h"
#include "libs/Vlm4_Ascii/archivo_ascii.h"

using namespace vlm::ascii;

bool c_Ascii1::F_Existe_fichero1(const std::string& Nombre) { return F_Existe_fichero(Nombre); }

void c_Ascii1::Seleciona_pol(std::int32_t Np, const std::vector<double>& X1, const std::vector<double>& Y1) {
    vlm::ascii::Seleciona_pol(Np, X1, Y1);
}

void c_Ascii1::LeerFicheroAscii_1(const std::string& Aplicacion, std::int32_t& nPtos, VArray<Texto_Compacto>& Nombre,
                                  VArray<double>& x, VArray<double>& y, VArray<double>& Z,
                                  VArray<Texto_Compacto>& Codigo, VArray<Texto_Compacto>& Inform,
                                  VArray<std::int16_t>& CapaP, bool& añadir, bool& pasa, std::string& RutayNombre) {
    lee(false, Aplicacion, nPtos, Nombre, x, y, Z, Codigo, Inform, CapaP, añadir, pasa, RutayNombre);
}

void c_Ascii1::LeerFicheroAscii_POL(const std::string& Aplicacion, std::int32_t& nPtos, VArray<Texto_Compacto>& Nombre,
                                    VArray<double>& x, VArray<double>& y, VArray<double>& Z,
                                    VArray<Texto_Compacto>& Codigo, VArray<Texto_Compacto>& Inform,
                                    VArray<std::int16_t>& CapaP, bool& añadir, bool& pasa,
                                    std::string& RutayNombre) {
    lee(true, Aplicacion, nPtos, Nombre, x, y, Z, Codigo, Inform, CapaP, añadir, pasa, RutayNombre);
}

void c_Ascii1::lee(bool poligono, const std::string& Aplicacion, std::int32_t& nPtos, VArray<Texto_Compacto>& Nombre,
                   VArray<double>& x, VArray<double>& y, VArray<double>& Z, VArray<Texto_Compacto>& Codigo,
                   VArray<Texto_Compacto>& Inform, VArray<std::int16_t>& CapaP, bool& añadir, bool& pasa,
                   std::string& RutayNombre) {
    // A polygon left by an earlier selection would otherwise restrict a plain read as well.
    if (!poligono) Quita_Filtro();
    Vacia_Almacen();  // a store left by an earlier read is never copied again
    std::int32_t n = 0;
    {
        // The window lives only inside this block; the points stay in the shared store, so the
        // copy below can run after it is gone.
        Frm_ascii w(QApplication::activeWindow());
        w.A_Nombre_Aplicacion(Aplicacion);
        if (poligono) w.Label1->setVisible(true);
        if (F_Existe_fichero1(RutayNombre)) {
            w.A_Seleccionar_Ascii_a_Leer_dado(RutayNombre);
        } else {
            w.A_Seleccionar_Ascii_a_Leer(RutayNombre);
            if (!F_Existe_fichero1(RutayNombre)) return;
        }
        w.exec();
        Nombre_ruta = w.Ruta_Fichero;
        w.A_LeerFicheroAscii(n);
    }
    // A single point counts as nothing to import. The arrays and nPtos have not been touched yet,
    // so the caller's points stay as they were.
    if (n <= 1) {
        pasa = true;
        Vacia_Almacen();
        return;
    }
    // With 10 points held and 5 read, a polygon read gives m = 15 and base = 10, so the first new
    // point goes to element 11; a plain read gives 5 and 0.
    const std::int32_t m = poligono ? nPtos + n : n;
    const std::int32_t base = poligono ? nPtos : 0;
    // The polygon read has to keep the old contents, as its points go after them; the plain read
    // starts the arrays anew.
    auto dimensiona = [&](auto& a) {
        if (poligono) a.ReDimPreserve(m);
        else a.ReDim(m);
    };
    dimensiona(Nombre), dimensiona(x), dimensiona(y), dimensiona(Z), dimensiona(Codigo), dimensiona(Inform),
        dimensiona(CapaP);
    for (std::int32_t i = 1; i <= n; ++i) {
        T_Punto_Ascii& p = Ptos_Ascii[static_cast<std::size_t>(i)];
        const auto j = static_cast<std::size_t>(base + i);
        // The texts can be moved out because the store is emptied right after the loop.
        Nombre[j] = std::move(p.Nombre);
        x[j] = p.X;
        y[j] = p.Y;
        Z[j] = p.Z;
        Codigo[j] = std::move(p.Codigo);
        Inform[j].clear();
        CapaP[j] = poligono ? 1 : 0;
    }
    añadir = poligono;
    // nPtos is the caller's own variable, so it changes only after m and base have been taken from
    // its old value.
    nPtos = m;
    Vacia_Almacen();
}

void c_Ascii1::A_Leer_Lidarr(std::string& RutayNombre) {
    F_Archivo f;
    f.A_Titulo = "Leer fichero LIDAR:";
    f.A_Filtro_archivos = "Lidar (*.laz;*.las)|*.laz;*.las";
    f.A_Numero_de_Filtro_archivos = 0;
    f.A_leer();
    RutayNombre = f.A_ruta_y_archivo();
}

void c_Ascii1::A_Cabecera(const std::string& Nombre_Fichero) { Cabecera_Lidar = Nombre_Fichero; }

void c_Ascii1::Leer_Fichero_Lidar(const std::string& Aplicacion, std::int32_t& nPtos, VArray<Texto_Compacto>& Nombre,
                                  VArray<double>& x, VArray<double>& y, VArray<double>& Z,
                                  VArray<Texto_Compacto>& Codigo, VArray<Texto_Compacto>& Inform,
                                  VArray<std::int16_t>& CapaP, bool& añadir, bool& pasa, std::int32_t Capa) {
    // The filter is shared with the ASCII reads, so a polygon set for one of them is dropped here.
    Quita_Filtro();
    Vacia_Almacen();
    std::int32_t n = 0;
    {
        Frm_LAz w(QApplication::activeWindow());
        w.A_Nombre_Aplicacion(Aplicacion);
        w.exec();
        w.A_LeerFicheroAscii(n);
    }
    if (n < 2) {
        pasa = true;
        Vacia_Almacen();
        return;
    }
    // Resizing waits until at least two points are known to exist; the early return above relies
    // on that to leave the caller's data alone.
    for (auto* a : {&Nombre, &Codigo, &Inform}) a->ReDim(n);
    for (auto* a : {&x, &y, &Z}) a->ReDim(n);
    CapaP.ReDim(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        T_Punto_Ascii& p = Ptos_Ascii[static_cast<std::size_t>(i)];
        const auto j = static_cast<std::size_t>(i);
        Nombre[j] = std::move(p.Nombre);
        x[j] = p.X, y[j] = p.Y, Z[j] = p.Z;
        Codigo[j] = std::move(p.Codigo);
        // Info is taken as a number: "2" gives "3", and an empty text, which atoi reads as 0,
        // gives "1".
        Inform[j] = std::to_string(std::atoi(p.Info.c_str()) + 1);
        CapaP[j] = static_cast<std::int16_t>(Capa);
    }
    añadir = false;
    nPtos = n;
    Vacia_Almacen();
}
