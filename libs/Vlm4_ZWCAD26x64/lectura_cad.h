#pragma once
// The reading side of the CAD link: the documents open in the CAD session
// read back into drawing records. Each CAD entity goes through the dispatch
// by its kind name (ENTIDADES) to the builders of the working drawing
// Dibujo_Trabajo, which is then packed into a drawing (Sacar); the block
// definitions become drawings of kind "BLOQUE" with their base point in
// element 0, the model space a drawing of kind "PLANTA". An analysis counts
// what a document holds (Entidades_ver) for the statistics report.
//
// On Linux the CAD is the in-memory session of platform/cad filled from the
// DXF files the CAD saved; the host window's labels and progress bar are the
// hooks of Anfitrion_Cad, and the on-screen selection and pick are the
// callbacks Selecciona and Elige.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/cad/documento_cad.h"
#include "types/records.h"

namespace vlm::cad {

// The caller's window as the reading drives it: LabXYZ(0..3), ProgressBar1,
// its events and Show / SetFocus. Empty hooks do nothing.
struct Anfitrion_Cad {
    std::function<void(int indice, const std::string& texto)> LabXYZ;
    std::function<void(std::int32_t max, std::int32_t valor, bool visible)> ProgressBar1;
    std::function<void()> Eventos;
    std::function<void()> Al_Frente;
};

// What the analyses met: totals over the block definitions and model space
// together, and the same counts over the block definitions alone.
struct Contadores_Cad {
    std::int64_t Tot_Inserciones = 0, Tot_Arcos = 0, Tot_Circulos = 0, Tot_Puntos = 0, Tot_Polilineas = 0,
                 Tot_Textos = 0, Tot_Caras3D = 0, Tot_Lineas = 0, Tot_PoliCaras = 0;
    std::int64_t Blq_Inserciones = 0, Blq_Arcos = 0, Blq_Circulos = 0, Blq_Puntos = 0, Blq_Polilineas = 0,
                 Blq_Textos = 0, Blq_Caras3D = 0, Blq_Lineas = 0, Blq_PoliCaras = 0;
    std::int64_t Tot_Vertices = 0, Blq_Vertices = 0;
};

// One row of a statistics window: kind of row, label, value.
struct Fila_Informe {
    std::int32_t tipo = 0;  // T_Propiedades
    std::string etiqueta;
    std::string valor;
    bool operator==(const Fila_Informe&) const = default;
};

// What Copia_Todo1 is asked to copy.
enum e_Entidades : std::int32_t {
    CadPuntos = 1,
    CadPolylin = 2,
    CadLines = 3,
    cadTextos = 4,
    cadCirculos = 5,
    cadCara3D = 6,
    cadTodo = 7,
};

class Lector_Cad {
public:
    // ---- The CAD session ------------------------------------------------
    // The documents open, in order; Activo indexes the active one.
    std::vector<Document*> Documentos;
    std::size_t Activo = 0;
    std::string Nombre_Cad = "Velmora DXF";
    std::string Tipo_Cad = "DXF";
    std::string Cad_Elegido;
    // The user's on-screen selection in a document (empty: nothing chosen)
    // and the pick of one entity (null: cancelled).
    std::function<std::vector<const Entity*>(const Document&)> Selecciona;
    std::function<const Entity*(const Document&)> Elige;

    // ---- Import members --------------------------------------------------
    void Dibujo_Vacio(const std::string& Cad, bool& Salir);
    void Analiza__Todo(Anfitrion_Cad& Apli, bool& Salir);
    // "Todo", "Seleccion" or "Dibujo", exactly; any other text gives an empty set.
    u_Velmora2 Copia_Todo3(Anfitrion_Cad& Apli, const std::string& TodoC, bool& Salir);
    u_Velmora2 Copia__Todo(Anfitrion_Cad& Apli, bool TodoC, bool& Salir);
    u_Velmora2 Copia__Seleccion(Anfitrion_Cad& Apli, bool& Salir);
    u_Velmora2 Lee_Document(Anfitrion_Cad& Apli, bool& Salir);
    u_Velmora2 Lee_Documents(Anfitrion_Cad& Apli, bool& Salir);
    // The picked line, point or polyline added to the working drawing as the
    // caller loaded it (Mete_dibujo); an empty record when the pick failed.
    u_Velmora1 Copia_Pol(Anfitrion_Cad& Apli);
    void Mete_dibujo(const u_Velmora1& d);
    u_Velmora2 Bloques_Saca(Anfitrion_Cad& Apli, bool& Sal, bool Prop);
    // The active document's blocks exploded (the CAD's explode over the
    // window of +-5000000, sent twice for blocks inside blocks), every layer
    // but "PUNTOS" switched off, and the entities then on "PUNTOS" read into
    // an emptied working drawing, its points given heights from the texts
    // beside them; an empty record after a failure. ff and TodoC are unused.
    u_Velmora1 Dexompon_Zombie(Anfitrion_Cad& Apli, const std::string& ff, bool TodoC = false);

    // A new selection set of the active document, named "SS" and a random
    // number 0..1000, filled by the user's on-screen selection; Num its
    // count, -1 when the set could not be made (a name already used).
    void ListSelectionSets(SelectionSet*& SSet, std::int32_t& Num);
    // The first block reference with attributes of the active document has
    // their insertion points read; nothing is kept.
    void Atributos();
    // Members kept for callers of the older interface: they read nothing,
    // change nothing and return empty records.
    u_Velmora1 Copia_Todo2(Anfitrion_Cad& Apli, const std::string& ff, bool TodoC = false);
    void Bloques_descompon();
    u_Velmora2 Example_Documents(Anfitrion_Cad& Apli);
    u_Velmora1 Copia_Todo1(Anfitrion_Cad& Apli, e_Entidades Ent);
    void Obten_objetos1(Anfitrion_Cad& Apli, std::int32_t& nVert, VArray<double>& x, VArray<double>& y,
                        VArray<double>& z);
    void Obten_objetos(Anfitrion_Cad& Apli, std::int32_t& nVert, VArray<double>& x, VArray<double>& y,
                       VArray<double>& z, std::int32_t& nP, VArray<double>& X1, VArray<double>& Y1,
                       VArray<double>& z1);

    // ---- Statistics report -----------------------------------------------
    bool Propiedades_Cad_Ver(std::int64_t Entid, std::int64_t Bloques, std::int64_t Capass);
    bool Propiedades_Cad(Anfitrion_Cad& Apli, std::int64_t Entid, std::int64_t Bloques, std::int64_t Capass,
                         bool& NoBloques, std::int64_t Ent = 0);
    // The rows of the statistics shared by both windows; `ver` for the
    // analysis's window (arcs and circles apart).
    std::vector<Fila_Informe> Filas_Estadistica(bool ver) const;
    // Entities outside the blocks right-aligned, then those inside them.
    static std::string Cuenta_Texto(std::int64_t b, std::int64_t t);
    // Rule S1 and rule S2 of the short document name.
    static std::string Nombre_Corto(const std::string& nombre, bool todos);

    // ---- Dispatch ----------------------------------------------------------
    void ENTIDADES(const Entity& Poly, bool Blq = false);
    void Entidades_ver(const Entity& Poly);

    // ---- Working drawing and its builders ---------------------------------
    void Dibujo_Trabajo_Vacia();
    u_Velmora1 Sacar() const;
    std::int32_t Punto_Agrega(double X, double Y, double Z, std::int32_t& capa, const std::string& codigo);
    std::int32_t Punto_Mira(double X, double Y, double Z, std::int32_t& capa);
    std::int32_t Punto_crea(const std::vector<double>& p, std::int32_t& capa);
    void Punto_crea3D(const std::vector<double>& p, std::int32_t& capa, std::int32_t& a, std::int32_t& b,
                      std::int32_t& c, std::int32_t& d);
    void Cara3D_crea(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t capa);
    void Poli_crea(std::int32_t n);
    void crea_Pol_Linea(std::int32_t a, std::int32_t b, std::int32_t& capa, std::int32_t color);
    void Crea_poli_2D_de(const std::vector<double>& xy, double elevacion, std::int32_t& capa, bool cerrada);
    void Crea_poli_3D_de(const std::vector<double>& xyz, double elevacion, std::int32_t& capa, bool cerrada);
    void Crea_Arco_de(const Punto& centro, const Punto& inicio, const Punto& fin, double radio, std::int32_t& capa);
    void Crea_Circulo_de(const Punto& centro, double radio, std::int32_t& capa);
    void Crea_IsertBlock(const Punto& p, const std::string& nombre, double rotacion, std::int32_t& capa,
                         double escala);
    void Crea_Texto_de(std::string& texto, const Punto& p, double rotacion, std::int32_t capa, double altura,
                       const std::string& estilo);
    void Cota_Puntos_de_Textos();
    static double Azimut_dXdY(double dx, double dy);
    static std::string Codigo_Bloque(const std::string& nombre, double escala, double rotacion);

    void Capa_Agrega(const std::string& nombre, bool encendida, std::int32_t color, std::int32_t tipo_linea);
    std::int32_t Capa_Busca(const std::string& nombre, std::int32_t color_cad);
    std::int32_t Capa_Busca_Tabla(const std::string& nombre, std::int32_t& color_cad);
    bool Capa_Activa(const std::string& nombre) const;
    void Capa_Asegura(const std::string& nombre);

    // ---- State ---------------------------------------------------------------
    u_Velmora1 Dibujo_Trabajo;
    struct Capa_Tabla {
        std::string Name;
        std::int32_t Color = 0;
    };
    std::vector<Capa_Tabla> Capas_Cad;
    std::vector<std::string> Nombres_Bloques;
    std::int32_t Capa_Entidad = 0;
    Contadores_Cad Contadores;
    std::string Copiar_Desactivadas;
    // Failures of single entities met in one reading: told once, at its end.
    std::int64_t Errores_Entidades = 0;
    std::string Primer_Error;
    // The first failure and how many there were, then forgotten.
    void Errores_Informa();

private:
    // The active document's blocks, then its model space as a plan drawing
    // named after it, appended to s; the host's labels say which.
    void lee_activo(Anfitrion_Cad& Apli, bool& Salir, u_Velmora2& s, const std::string& titulo, bool todos);
    Document& documento();
    void paso(Anfitrion_Cad& Apli, std::int64_t total, std::int64_t i, std::int64_t& pos, std::int64_t cada);
    void pantalla_copia(bool todo, bool seleccion, bool TodoC);
    void limites();
    void anota(const std::string& mensaje);
    // Layer index of the working drawing by exact name, the first of a name.
    std::unordered_map<std::string, std::int32_t> indice_capas_;
};

}  // namespace vlm::cad
