// The import members of the CAD link: whole copies, selections, block
// definitions, documents, the picked entity, and the statistics windows.
#include "libs/Vlm4_ZWCAD26x64/lectura_cad.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>

#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/colores.h"
#include "libs/Vlm4_ZWCAD26x64/ayudas_cad.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::cad {

namespace {

namespace msg = vlm::platform::msg;

std::size_t ix(std::int32_t i) { return static_cast<std::size_t>(i); }

// A count as the system writes it: a blank in front of a number not negative.
std::string num(std::int64_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Bounds a count for the progress bar only; the loops still visit every item. 3 becomes 10 and
// 50000 becomes 32000, so the step total / 100 + 1 runs from 1 to 321.
std::int64_t acota(std::int64_t n) { return std::clamp<std::int64_t>(n, 10, 32000); }

void informa(const std::string& m, const std::string& lugar) { Cad_Error_Anota(m, "16", lugar, false); }

// Drawing sets count from 1: the single drawing goes in element 1 and element 0 stays unused.
u_Velmora2 conjunto_de(u_Velmora1 d) {
    u_Velmora2 s;
    s.N = 1;
    s.D.ReDim(1);
    s.D[1] = std::move(d);
    return s;
}

// N has to be the index of the last drawing on entry, since it is raised first and then used both
// as the new bound and as the place to store.
void añade(u_Velmora2& s, u_Velmora1 d) {
    ++s.N;
    s.D.ReDimPreserve(s.N);
    s.D[ix(s.N)] = std::move(d);
}

// Looks at the array's upper bound, not at a count, so a V1 dimensioned to 0 already counts as
// having triangles.
bool hay_triangulos(const u_Velmora1& d) { return d.Tr.V1.UBound() >= 0; }

}  // namespace

// Every read goes through here, so changing Activo changes the document for all the members below.
// It throws for an empty list, an index past the end or a null entry, so callers never get a null
// document.
Document& Lector_Cad::documento() {
    if (Documentos.empty() || Activo >= Documentos.size() || !Documentos[Activo])
        throw Error(ErrSinDocumento, "Application", "No hay ningún dibujo abierto");
    return *Documentos[Activo];
}

std::string Lector_Cad::Nombre_Corto(const std::string& nombre, bool todos) {
    if (todos) return nombre.substr(0, 6) + "...Dwg";
    return nombre.size() > 8 ? nombre.substr(0, 5) + "...Dwg" : nombre;
}

// Advances the bar position by one and refreshes the display only on every cada-th position. As
// total may be smaller than the real number of items, pos wraps back to 1 past it, while i goes on
// with the true count for the label. The caller keeps pos between calls.
void Lector_Cad::paso(Anfitrion_Cad& Apli, std::int64_t total, std::int64_t i, std::int64_t& pos, std::int64_t cada) {
    if (++pos > total) pos = 1;
    if (pos % cada != 0) return;
    if (Apli.LabXYZ) Apli.LabXYZ(2, ""), Apli.LabXYZ(1, std::to_string(i) + " / " + std::to_string(total));
    if (Apli.ProgressBar1)
        Apli.ProgressBar1(static_cast<std::int32_t>(total), static_cast<std::int32_t>(pos), true);
    // Lets the host handle its events, at the same pace as the display, so a long copy doesn't
    // leave it frozen.
    if (Apli.Eventos) Apli.Eventos();
}

// Fits the view to the drawing limits with a tenth of margin, half on each side: X from 0 to 100
// gives LonX 110 and Ox -5. It writes into the working drawing, so the callers empty that first.
// The limits carry no heights, so LonZ comes from the Z range already there.
void Lector_Cad::limites() {
    const auto l = documento().Limits();
    auto& Z = Dibujo_Trabajo.Pr.Zm;
    Z.MinX = l[0];
    Z.MinY = l[1];
    Z.MaxX = l[2];
    Z.MaxY = l[3];
    Z.LonX = (Z.MaxX - Z.MinX) * 1.1;
    Z.LonY = (Z.MaxY - Z.MinY) * 1.1;
    Z.LonZ = Z.MaxZ - Z.MinZ;
    Z.Ox = Z.MinX - (Z.MaxX - Z.MinX) * 0.1 / 2;
    Z.oY = Z.MinY - (Z.MaxY - Z.MinY) * 0.1 / 2;
    Z.Zoom = 1.0;
}

// Switches on the display of only those kinds of element the copy brought in, so it must run after
// the entities are read and before Sacar.
void Lector_Cad::pantalla_copia(bool todo, bool seleccion, bool TodoC) {
    auto& D = Dibujo_Trabajo;
    auto& P = D.Pr;
    if (D.Pt.nPtos > 0) P.Pun.DibujaPtos = 1, P.Pun.RotNum = 0;
    // Has to follow the line above, which would turn the points on again.
    if (todo && TodoC) P.Pun.DibujaPtos = 0;
    if (D.Cn.NoPoli > 0) P.Pols.DibujaPol = 1;
    if (D.TeX.NoTex > 0) P.Pun.posNum = 1;
    if (hay_triangulos(D)) {
        P.Tri.DibujarTrianulos = 1;
        // Triangles of a selection are shown in the triangle style, those of a whole drawing in
        // the curve style.
        if (seleccion) P.Tri.EstiloTriangulos = 1;
        else P.Tri.EstiloCurvas = 1;
    }
}

// Gathers the entity failures of a copy into one message: the first error's text, plus the total
// when there is more than one. Three failures show the first text and "(3 entidades...". The count
// and text are cleared afterwards, so the next copy starts from none.
void Lector_Cad::Errores_Informa() {
    if (Errores_Entidades == 0) return;
    std::string m = Primer_Error;
    if (Errores_Entidades > 1)
        m += "\r\n\r\n(" + std::to_string(Errores_Entidades) + " entidades no se han podido leer)";
    Cad_Error_Anota(m, "16", "Entidades de " + Tipo_Cad, false);
    Errores_Entidades = 0;
    Primer_Error.clear();
}

// ---- Import members --------------------------------------------------------------------

void Lector_Cad::Dibujo_Vacio(const std::string& Cad, bool& Salir) {
    // Salir is only ever set here, not cleared, so the caller has to bring it in as false.
    Atrapa("Dibujo_Vacio - Error nº ", [&] {
        Document& d = documento();
        if (d.ModelSpace().Count() == 0) {
            platform::dialogos().MsgBox("El dibujo activo <" + d.Name() + "> de " + Cad + " está vacio",
                                        msg::Information, "Copiar de " + Tipo_Cad);
            Salir = true;
        }
    }, informa);
}

// The words are compared exactly, case included. Any other word gives an empty set and leaves
// Salir as it was, so the caller can't take it for a cancel.
u_Velmora2 Lector_Cad::Copia_Todo3(Anfitrion_Cad& Apli, const std::string& TodoC, bool& Salir) {
    if (TodoC == "Todo" || TodoC == "Dibujo") return Copia__Todo(Apli, false, Salir);
    if (TodoC == "Seleccion") return Copia__Seleccion(Apli, Salir);
    return {};
}

// Reads the active document's layers and model space into the working drawing and returns it as a
// set of one plan. An empty model space sets Salir before the working drawing is touched.
u_Velmora2 Lector_Cad::Copia__Todo(Anfitrion_Cad& Apli, bool TodoC, bool& Salir) {
    return Atrapa("Copia__Todo - Error    nº ", u_Velmora2{}, [&] {
        Document& d = documento();
        if (d.ModelSpace().Count() == 0) {
            Salir = true;
            return u_Velmora2{};
        }
        Dibujo_Trabajo_Vacia();
        limites();
        const auto lab = [&](int i, const std::string& t) {
            if (Apli.LabXYZ) Apli.LabXYZ(i, t);
        };
        lab(0, "Copiando Capas " + Nombre_Cad);
        lab(3, Nombre_Corto(d.Name(), false));
        std::int64_t pos = 0, i = 0;
        std::int64_t total = acota(d.Layers().Count());
        // Layers go in with their on/off state before any entity, as the entity loop asks whether
        // an entity's layer is active.
        for (const auto& c : d.Layers()) {
            paso(Apli, total, ++i, pos, total / 100 + 1);
            Capa_Agrega(c->Name, c->LayerOn, sis::Cad_Indice_Color(c->Color), 0);
        }
        lab(0, "Copiando Entidades " + Nombre_Cad);
        lab(3, Nombre_Corto(d.Name(), false));
        total = acota(d.ModelSpace().Count());
        // The item count restarts but pos goes on from the layers, which only shifts the moments
        // of display. After 3 layers, with 40000 entities and a step of 321, the first refresh
        // comes at entity 318.
        i = 0;
        for (const auto& e : d.ModelSpace()) {
            paso(Apli, total, ++i, pos, total / 100 + 1);
            // Only the value "0" leaves out entities on layers that are off; any other value
            // copies them all. The options window in Propiedades_Cad sets it.
            if (Copiar_Desactivadas == "0" && !Capa_Activa(e->Layer())) continue;
            ENTIDADES(*e, false);
        }
        if (Apli.ProgressBar1) Apli.ProgressBar1(static_cast<std::int32_t>(total), 0, false);
        pantalla_copia(true, false, TodoC);
        u_Velmora1 r = Sacar();
        r.CLASE = "PLANTA";
        r.Nombre = d.Name();
        // Left blank here; lee_activo fills it when the drawing becomes part of a document set.
        r.OT.clear();
        if (Apli.Al_Frente) Apli.Al_Frente();
        if (Apli.Eventos) Apli.Eventos();
        return conjunto_de(std::move(r));
    }, informa);
}

// Asks, selects, confirms and only then empties the working drawing, so a user who backs out keeps
// what was there. Each way out before that sets Salir and returns an empty set. The filter for
// layers that are off is not applied to a selection.
u_Velmora2 Lector_Cad::Copia__Seleccion(Anfitrion_Cad& Apli, bool& Salir) {
    return Atrapa("Obtener Seleccion  - Error    nº ", u_Velmora2{}, [&] {
        Document& d = documento();
        if (Nombre_Cad.empty()) Nombre_Cad = "AutoCad";
        if (platform::dialogos().MsgBox("Ahora debes seleccionar en " + Nombre_Cad +
                                            " las Entidades que deseas...\r\n\r\n¿Quieres continuar?",
                                        msg::YesNoCancel | msg::Information,
                                        "Copiar selección de <" + d.Name() + ">") != platform::resp::Yes) {
            Salir = true;
            return u_Velmora2{};
        }
        SelectionSet* SSet = nullptr;
        std::int32_t Num32 = 0;
        ListSelectionSets(SSet, Num32);
        std::int64_t Num = Num32;
        // Catches both an empty selection (0) and a failed one (-1). Past this point SSet is known
        // to point at a set, because a positive count is only read through it.
        if (Num < 1) {
            platform::dialogos().MsgBox("El dibujo <" + d.Name() + "> de " + Tipo_Cad + " está vacio",
                                        msg::Information, "Copiar Selección de" + Tipo_Cad);
            Salir = true;
            return u_Velmora2{};
        }
        // With no blocks or layers passed, the window shows just the number of entities and asks
        // no options. Starting at true keeps the flag out of its reach.
        bool no_bloques = true;
        if (Propiedades_Cad(Apli, Num, 0, 0, no_bloques, 0)) {
            Salir = true;
            return u_Velmora2{};
        }
        Dibujo_Trabajo_Vacia();
        limites();
        Num = acota(Num);
        if (Apli.LabXYZ) Apli.LabXYZ(0, "Copiando Selección " + Nombre_Cad), Apli.LabXYZ(3, Nombre_Corto(d.Name(), false));
        if (Apli.Al_Frente) Apli.Al_Frente();
        if (Apli.Eventos) Apli.Eventos();
        Nombres_Bloques.clear();
        std::int64_t pos = 0, i = 0;
        for (const Entity* e : SSet->Items) {
            paso(Apli, Num, ++i, pos, Num / 100 + 1);
            // The layer table isn't copied in a selection, so each entity's layer is made sure of
            // before the entity is read.
            Capa_Asegura(e->Layer());
            ENTIDADES(*e, true);
        }
        if (Apli.ProgressBar1) Apli.ProgressBar1(static_cast<std::int32_t>(Num), 0, false);
        pantalla_copia(false, true, false);
        u_Velmora1 r = Sacar();
        r.CLASE = "PLANTA";
        r.Nombre = d.Name();
        r.OT.clear();
        if (Apli.Al_Frente) Apli.Al_Frente();
        return conjunto_de(std::move(r));
    }, informa);
}

// Appends one document to s: its blocks first, then its plan drawing. Bloques_Saca has to go
// first, since its options window decides whether Copia_Todo3 takes the entities on layers that
// are off. If the user cancels there, nothing of this document is added.
void Lector_Cad::lee_activo(Anfitrion_Cad& Apli, bool& Salir, u_Velmora2& s, const std::string& titulo, bool todos) {
    const std::string nombre = documento().Name();
    if (Apli.LabXYZ) {
        Apli.LabXYZ(0, titulo);
        Apli.LabXYZ(2, nombre);
        Apli.LabXYZ(3, "");
        Apli.LabXYZ(3, Nombre_Corto(nombre, todos));
        Apli.LabXYZ(1, "");
    }
    u_Velmora2 b = Bloques_Saca(Apli, Salir, true);
    if (Salir) return;
    for (std::int32_t i = 1; i <= b.N; ++i) {
        b.D[ix(i)].CLASE = "BLOQUE";
        añade(s, std::move(b.D[ix(i)]));
    }
    u_Velmora2 p = Copia_Todo3(Apli, "Todo", Salir);
    if (!Salir && p.N >= 1) {
        // The plan is the last drawing of the returned set; its name and class are set again here,
        // and the blank OT is replaced.
        u_Velmora1 d = std::move(p.D[ix(p.N)]);
        d.CLASE = "PLANTA";
        d.Nombre = nombre;
        // A "1" followed by 29 blanks, 30 characters in all.
        d.OT = "1" + std::string(29, ' ');
        añade(s, std::move(d));
    }
}

u_Velmora2 Lector_Cad::Lee_Document(Anfitrion_Cad& Apli, bool& Salir) {
    u_Velmora2 s;
    Atrapa("Lee_Document - Error    nº ", [&] {
        lee_activo(Apli, Salir, s, "Analizando " + documento().Name(), false);
    }, informa);
    if (Salir) return {};
    // A read that ended without any drawing is told to the caller as an exit, just like a cancel.
    if (s.N == 0) Salir = true;
    return s;
}

// Reads every open document into one set. A cancel in any of them stops the loop and returns an
// empty set, dropping the documents already read.
u_Velmora2 Lector_Cad::Lee_Documents(Anfitrion_Cad& Apli, bool& Salir) {
    u_Velmora2 s;
    Atrapa("Lee_Documents - Error    nº ", [&] {
        for (std::size_t k = 0; k < Documentos.size() && !Salir; ++k) {
            // The members called below take their document from Activo, so it must be moved before
            // each read. It stays on the last document visited when the loop ends.
            Activo = k;
            lee_activo(Apli, Salir, s, "Analizando el " + Nombre_Cad, true);
        }
    }, informa);
    if (Salir) return {};
    if (s.N == 0) Salir = true;
    return s;
}

// Counts the entities of the named blocks, copies those totals into the Blq_ counters, then goes
// on counting the model space on top. From zero, 3 arcs in blocks and 5 in the model leave
// Blq_Arcos 3 and Tot_Arcos 8, and the report gets the 5 back by subtraction. Salir also works as
// input: see the check before the window.
void Lector_Cad::Analiza__Todo(Anfitrion_Cad& Apli, bool& Salir) {
    Atrapa("Analiza__Todo - Error    nº ", [&] {
        Document& d = documento();
        const auto lab = [&](int i, const std::string& t) {
            if (Apli.LabXYZ) Apli.LabXYZ(i, t);
        };
        lab(0, "Analizando Bloques ");
        lab(3, Nombre_Corto(d.Name(), false));
        std::int64_t pos = 0, i = 0, con_nombre = 0;
        std::int64_t total = acota(d.Blocks().Count());
        for (const auto& b : d.Blocks()) {
            paso(Apli, total, ++i, pos, 10);
            // A leading asterisk marks the CAD's own unnamed blocks. They move the progress but
            // add neither to the block count nor to the entity counters.
            if (!b->Name().empty() && b->Name()[0] == '*') continue;
            ++con_nombre;
            for (std::int32_t k = 0; k < b->Count(); ++k) {
                if ((k + 1) % 10 == 0) {
                    lab(2, "Ent=" + std::to_string(k + 1) + " / " + std::to_string(b->Count()));
                    if (Apli.Eventos) Apli.Eventos();
                }
                Entidades_ver(b->Item(k));
            }
        }
        auto& C = Contadores;
        // This copy must stand between the two loops: earlier it would miss blocks, later it would
        // take in the model space as well.
        C.Blq_Inserciones = C.Tot_Inserciones;
        C.Blq_Arcos = C.Tot_Arcos;
        C.Blq_Circulos = C.Tot_Circulos;
        C.Blq_Puntos = C.Tot_Puntos;
        C.Blq_Polilineas = C.Tot_Polilineas;
        C.Blq_Textos = C.Tot_Textos;
        C.Blq_Caras3D = C.Tot_Caras3D;
        C.Blq_Lineas = C.Tot_Lineas;
        C.Blq_PoliCaras = C.Tot_PoliCaras;
        C.Blq_Vertices = C.Tot_Vertices;
        lab(0, "Analizando Entidades ");
        lab(3, Nombre_Corto(d.Name(), false));
        total = acota(d.ModelSpace().Count());
        i = 0;
        for (const auto& e : d.ModelSpace()) {
            paso(Apli, total, ++i, pos, total / 100 + 1);
            Entidades_ver(*e);
        }
        if (Apli.ProgressBar1) Apli.ProgressBar1(static_cast<std::int32_t>(total), 0, false);
        if (Apli.Al_Frente) Apli.Al_Frente();
        if (Apli.Eventos) Apli.Eventos();
        // A caller that comes in with Salir true wants the counters only, and gets no window.
        // Propiedades_Cad uses it that way.
        if (Salir) return;
        if (Propiedades_Cad_Ver(d.ModelSpace().Count(), con_nombre, d.Layers().Count())) Salir = true;
        else if (d.ModelSpace().Count() == 0) Salir = true;
    }, informa);
}

// Copies the one entity the user picks and returns the drawing that holds it. A missing document,
// a failed pick and no pick at all end alike, in one message and an empty drawing.
u_Velmora1 Lector_Cad::Copia_Pol(Anfitrion_Cad& Apli) {
    const auto al_frente = [&] {
        if (Apli.Al_Frente) Apli.Al_Frente();
    };
    Document* d = nullptr;
    const Entity* e = nullptr;
    try {
        d = &documento();
        if (Elige) e = Elige(*d);
    } catch (...) {
        e = nullptr;
    }
    if (!e) {
        al_frente();
        Cad_Error_Anota("Error inesperado:", "16", "Obtener Entidades de " + Tipo_Cad + ":", false);
        return {};
    }
    // Each step that fails is passed over and the next one runs.
    const auto intenta = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    std::int32_t color = 0;
    // Finds the layer's colour in the document's table; if the layer isn't listed, colour 0 goes
    // on to Capa_Busca.
    intenta([&] {
        for (const auto& c : d->Layers())
            if (c->Name == e->Layer()) {
                color = c->Color;
                break;
            }
    });
    intenta([&] { Capa_Entidad = Capa_Busca(e->Layer(), color); });
    const std::string n = e->EntityName();
    intenta([&] {
        if (n == "AcDbLine") {
            const Punto s = e->StartPoint(), f = e->EndPoint();
            // The two ends are created first, because the polyline is built from the point numbers
            // they return.
            const std::int32_t a = Punto_crea({s[0], s[1], s[2]}, Capa_Entidad);
            const std::int32_t b = Punto_crea({f[0], f[1], f[2]}, Capa_Entidad);
            crea_Pol_Linea(a, b, Capa_Entidad, e->Color());
        } else if (n == "AcDbPoint") {
            Punto_crea(e->Coordinates(), Capa_Entidad);
        } else if (n == "AcDbPolyline") {
            // A lightweight polyline gives x,y pairs and one elevation for all, so it takes the 2D
            // builder. The two older kinds give x,y,z triples and take the 3D one.
            Crea_poli_2D_de(e->Coordinates(), e->Elevation(), Capa_Entidad, e->Closed());
        } else if (n == "AcDb2dPolyline") {
            Crea_poli_3D_de(e->Coordinates(), e->Elevation(), Capa_Entidad, e->Closed());
        } else if (n == "AcDb3dPolyline") {
            // Elevation 0, as each vertex of a 3D polyline brings its own height.
            Crea_poli_3D_de(e->Coordinates(), 0, Capa_Entidad, e->Closed());
        } else {
            al_frente();
            platform::dialogos().MsgBox("El objeto seleccionado " + n + " no es una línea o polilínea ",
                                        msg::Critical, "Obtener Poly o Polilíneas de AutoCAD:");
        }
    });
    if (Dibujo_Trabajo.Cn.NoPoli > 0) Dibujo_Trabajo.Pr.Pols.DibujaPol = 1;
    al_frente();
    return Sacar();
}

// Creates a new selection set in the active document and fills it from the host's Selecciona. Num
// returns the number of entities, or -1 when a standard exception stops it, so the caller must
// look at Num before using SSet.
void Lector_Cad::ListSelectionSets(SelectionSet*& SSet, std::int32_t& Num) {
    try {
        // A set named after a random number, as the CAD's own selections are:
        // each selection copy leaves its set in the document.
        std::minstd_rand azar(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        const float r = std::uniform_real_distribution<float>(0.0F, 1.0F)(azar);
        // Gives names from SS0 to SS1000: 0.4237 becomes SS424.
        const std::string nombre = "SS" + std::to_string(static_cast<long>(std::nearbyint(r * 1000.0F)));
        Document& d = documento();
        SSet = &d.SelectionSets().Add(nombre);
        // Without a Selecciona function the set stays as it was added and its own count is what
        // the caller gets.
        if (Selecciona) SSet->Items = Selecciona(d);
        Num = SSet->Count();
    } catch (const std::exception&) {
        Num = -1;
    }
}

u_Velmora1 Lector_Cad::Copia_Todo2(Anfitrion_Cad&, const std::string&, bool) { return u_Velmora1{}; }

void Lector_Cad::Bloques_descompon() {}

void Lector_Cad::Atributos() {
    Atrapa("Atributos  - Error   nº ", [&] {
        Document& d = documento();
        for (const auto& e : d.ModelSpace()) {
            std::string n = e->EntityName();
            std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            if (n != "ACDBBLOCKREFERENCE" || !e->HasAttributes()) continue;
            for (const Entity* a : e->GetAttributes()) (void)a->InsertionPoint();
            break;
        }
    }, informa);
}

u_Velmora2 Lector_Cad::Example_Documents(Anfitrion_Cad&) { return u_Velmora2{}; }

u_Velmora1 Lector_Cad::Copia_Todo1(Anfitrion_Cad&, e_Entidades) { return u_Velmora1{}; }

void Lector_Cad::Obten_objetos1(Anfitrion_Cad&, std::int32_t&, VArray<double>&, VArray<double>&, VArray<double>&) {}

void Lector_Cad::Obten_objetos(Anfitrion_Cad&, std::int32_t&, VArray<double>&, VArray<double>&, VArray<double>&,
                               std::int32_t&, VArray<double>&, VArray<double>&, VArray<double>&) {}

// Explodes the document's contents and reads back only what lies on layer "PUNTOS". It works on
// the open document itself, changing its layers and entities, not on a copy.
u_Velmora1 Lector_Cad::Dexompon_Zombie(Anfitrion_Cad& Apli, const std::string&, bool) {
    return Atrapa("Obtener Todo de Autocad - Error    nº ", u_Velmora1{}, [&] {
        Document& d = documento();
        const auto lab = [&](int i, const std::string& t) {
            if (Apli.LabXYZ) Apli.LabXYZ(i, t);
        };
        lab(0, " Extraer de " + Nombre_Cad);
        lab(3, "Analizando " + d.Name() + " ...");
        // Turns "PUNTOS" on and every other layer off before the commands go out.
        for (const auto& c : d.Layers()) c->LayerOn = c->Name == "PUNTOS";
        // The product is taken in 64 bits and capped, so a huge drawing can't overflow the 32-bit
        // bar total.
        const std::int32_t total = static_cast<std::int32_t>(std::min<std::int64_t>(3LL * d.ModelSpace().Count(), INT32_MAX));
        if (Apli.ProgressBar1) Apli.ProgressBar1(total, 0, true);
        // Each \r acts as Enter: the command, the two corners of a window wide enough for the
        // drawing, and the end of the selection.
        const std::string orden = "DESCOMP\r-5000000,-5000000\r+5000000,+5000000\r\r";
        d.SendCommand(orden);
        // Exploding opens one level at a time, so the second pass goes into what the first one
        // released.
        d.SendCommand(orden);
        // What the explode left on "PUNTOS" is what is read, into a drawing
        // of its own: the one the caller had stays out of it.
        Dibujo_Trabajo_Vacia();
        limites();
        // Read after the switch above, so "PUNTOS" is the one layer that enters the working
        // drawing as on.
        for (const auto& c : d.Layers()) Capa_Agrega(c->Name, c->LayerOn, sis::Cad_Indice_Color(c->Color), 0);
        std::int64_t i = 0;
        for (const auto& e : d.ModelSpace()) {
            if (e->Layer() == "PUNTOS") {
                lab(2, std::to_string(++i) + " ->" + e->EntityName());
                ENTIDADES(*e, false);
            }
            if (Apli.Eventos) Apli.Eventos();
        }
        // Runs after the loop, when all the points and texts it can work with are in the working
        // drawing.
        Cota_Puntos_de_Textos();
        auto& D = Dibujo_Trabajo;
        if (D.Pt.nPtos > 0) D.Pr.Pun.DibujaPtos = 1, D.Pr.Pun.RotNum = 0;
        if (D.Cn.NoPoli > 0) D.Pr.Pols.DibujaPol = 1;
        if (D.TeX.NoTex > 0) D.Pr.Pun.posNum = 1;
        if (Apli.ProgressBar1) Apli.ProgressBar1(total, 0, false);
        u_Velmora1 r = Sacar();
        r.CLASE = "PLANTA";
        r.Nombre = d.Name();
        if (Apli.Al_Frente) Apli.Al_Frente();
        return r;
    }, informa);
}

// Returns each named block as a drawing of its own. With Prop it first shows the options window,
// where a cancel sets Sal; without it, every named block is read unasked. It also rebuilds
// Capas_Cad from the layer table.
u_Velmora2 Lector_Cad::Bloques_Saca(Anfitrion_Cad& Apli, bool& Sal, bool Prop) {
    return Atrapa("Bloques_Saca - Error nº ", u_Velmora2{}, [&] {
        Document& d = documento();
        // The CAD's block collection also holds the model and paper spaces,
        // which the document keeps apart: it is never empty, and a drawing
        // without blocks of its own reads as its plan drawing alone.
        if (d.ModelSpace().Count() == 0) {
            Sal = true;
            return u_Velmora2{};
        }
        const auto lab = [&](int i, const std::string& t) {
            if (Apli.LabXYZ) Apli.LabXYZ(i, t);
        };
        const auto nombrado = [](const BlockContainer& b) { return b.Name().empty() || b.Name()[0] != '*'; };
        bool no_bloques = false;
        std::int64_t E = 0;
        if (Prop) {
            std::int64_t k = 0;
            // E adds one for each block to its entities: 4 blocks of 10 entities give 44.
            for (const auto& b : d.Blocks())
                if (nombrado(*b)) ++k, E += b->Count() + 1;
            if (Propiedades_Cad(Apli, d.ModelSpace().Count(), k, d.Layers().Count(), no_bloques, E)) {
                Sal = true;
                return u_Velmora2{};
            }
        }
        lab(0, "Analizando Capas " + Nombre_Cad);
        lab(3, Nombre_Corto(d.Name(), false));
        const std::int64_t n = acota(d.Layers().Count());
        if (Apli.ProgressBar1) Apli.ProgressBar1(static_cast<std::int32_t>(n), 0, true);
        // Cleared first, so the layers of a document read before don't stay in the list.
        Capas_Cad.clear();
        std::int64_t i = 0, j = 0;
        for (const auto& c : d.Layers()) {
            paso(Apli, n, ++i, j, n / 100 + 1);
            // The list holds at most 32000 layers; the next one raises error 9.
            if (static_cast<std::int64_t>(Capas_Cad.size()) >= 32000)
                throw VbError(9, "Subscript out of range");
            Capas_Cad.push_back({c->Name, c->Color});
        }
        u_Velmora2 s;
        s.D.ReDim(0);
        // Choosing no blocks is not a cancel: Sal stays as it was, the layer list is already
        // filled, and the caller goes on to the plan drawing.
        if (no_bloques) return s;
        const std::int64_t nb = acota(d.Blocks().Count());
        if (Apli.ProgressBar1) Apli.ProgressBar1(static_cast<std::int32_t>(nb), 0, true);
        lab(0, "Entidades en Bloques " + Nombre_Cad);
        j = 0;
        std::int64_t S = 0;
        for (const auto& b : d.Blocks()) {
            if (!nombrado(*b)) continue;
            if (++j > nb) j = 1;
            S += b->Count();
            lab(2, "");
            lab(1, std::to_string(S) + " / " + std::to_string(E));
            if (Apli.ProgressBar1) Apli.ProgressBar1(static_cast<std::int32_t>(nb), static_cast<std::int32_t>(j), true);
            if (Apli.Eventos) Apli.Eventos();
            lab(3, (b->Name().size() > 9 ? b->Name().substr(0, 9) : b->Name()) + "...");
            // Each block starts from an empty working drawing, otherwise it would carry the
            // entities of the one before.
            Dibujo_Trabajo_Vacia();
            // The base point stands in element 0, which counts no point.
            auto& P = Dibujo_Trabajo.Pt;
            P.X[0] = b->Origin()[0];
            P.Y[0] = b->Origin()[1];
            P.z[0] = b->Origin()[2];
            P.Nmb[0] = "Bloque";
            for (std::int32_t e = 0; e < b->Count(); ++e) {
                ENTIDADES(b->Item(e), true);
                if ((e + 1) % 10 == 0) {
                    lab(2, "Ent=" + std::to_string(e + 1) + " / " + std::to_string(b->Count()));
                    if (Apli.Eventos) Apli.Eventos();
                }
            }
            auto& D = Dibujo_Trabajo;
            // Blocks never show their points, unlike a plan or a selection; the remaining switches
            // depend on what the block holds.
            D.Pr.Pun.DibujaPtos = 0;
            if (D.Cn.NoPoli > 0) D.Pr.Pols.DibujaPol = 1;
            if (D.TeX.NoTex > 0) D.Pr.Pun.posNum = 1;
            if (hay_triangulos(D)) D.Pr.Tri.DibujarTrianulos = 1, D.Pr.Tri.EstiloTriangulos = 1;
            u_Velmora1 r = Sacar();
            r.CLASE = "BLOQUE";
            r.Nombre = b->Name();
            r.OT.clear();
            añade(s, std::move(r));
        }
        return s;
    }, informa);
}

// ---- Statistics report ----------------------------------------------------------------

std::string Lector_Cad::Cuenta_Texto(std::int64_t b, std::int64_t t) {
    // b is the part inside blocks and t the total, so o is what lies outside. With b 3 and t 8 the
    // text shows 5, then "en Bloques = 3". Nothing at all gives a dash, and 4 of 4 gives 0
    // followed by the 4 in blocks.
    const std::int64_t o = std::llabs(t - b);
    if (b == 0 && o == 0) return "        -";
    std::string r = o == 0 ? "        0" : Cad_Num_Texto(static_cast<double>(o), 0, 9);
    if (b != 0) r += "   en Bloques = " + Cad_Num_Texto(static_cast<double>(b), 0, 9);
    return r;
}

// Builds the CAD half of the report from the counters, so Analiza__Todo has to have run. It ends
// on the heading of the second half, which filas_velmora must fill next. With ver, arcs and
// circles get a row each; otherwise they share one.
std::vector<Fila_Informe> Lector_Cad::Filas_Estadistica(bool ver) const {
    const auto& C = Contadores;
    std::vector<Fila_Informe> f;
    const auto fila = [&](const std::string& l, const std::string& v) { f.push_back({p6_EnteroP, l, v}); };
    f.push_back({p5_Encabez, "Entidades en AutoCad", ""});
    if (ver) {
        fila("Arcos ", Cuenta_Texto(C.Blq_Arcos, C.Tot_Arcos));
        fila("Círculos ", Cuenta_Texto(C.Blq_Circulos, C.Tot_Circulos));
    } else {
        fila("Círculos y Arcos ", Cuenta_Texto(C.Blq_Circulos + C.Blq_Arcos, C.Tot_Arcos + C.Tot_Circulos));
    }
    fila("Poliliíneas", Cuenta_Texto(C.Blq_Polilineas, C.Tot_Polilineas));
    fila("PoliCara3D", Cuenta_Texto(C.Blq_PoliCaras, C.Tot_PoliCaras) +
                           (C.Tot_Vertices > 0 ? "     Vertic.=" + num(C.Tot_Vertices) : std::string()));
    fila("3DCara", Cuenta_Texto(C.Blq_Caras3D, C.Tot_Caras3D));
    fila("Textos", Cuenta_Texto(C.Blq_Textos, C.Tot_Textos));
    // Passing 0 for the part in blocks shows all insertions as a single total.
    fila("Insercciones de Blq.", Cuenta_Texto(0, C.Tot_Inserciones));
    f.push_back({p5_Encabez, "Entidades en Velmora", ""});
    return f;
}

namespace {
// The rows after "Entidades en Velmora", which need the number of blocks.
void filas_velmora(std::vector<Fila_Informe>& f, const Contadores_Cad& C, std::int64_t bloques) {
    const auto fila = [&](const std::string& l, const std::string& v) { f.push_back({p6_EnteroP, l, v}); };
    // One drawing for each block plus the plan.
    fila("Dibujos ", num(bloques + 1));
    // Every insertion counts as a point, on top of the drawing's own points.
    fila("Puntos ", Lector_Cad::Cuenta_Texto(C.Blq_Puntos, C.Tot_Puntos + C.Tot_Inserciones));
    // Arcs, circles and polyface meshes are added to the polylines here, so this row is larger
    // than the CAD row of the same name. 2 polylines, 3 circles and 1 arc count as 6.
    fila("Polilíneas ", Lector_Cad::Cuenta_Texto(C.Blq_Polilineas + C.Blq_Circulos + C.Blq_Arcos + C.Blq_PoliCaras,
                                                 C.Tot_Polilineas + C.Tot_Circulos + C.Tot_Arcos + C.Tot_PoliCaras));
    fila("Textos ", Lector_Cad::Cuenta_Texto(C.Blq_Textos, C.Tot_Textos));
    fila("Triángulos ", Lector_Cad::Cuenta_Texto(C.Blq_Caras3D, C.Tot_Caras3D));
}

void añade_filas(c_Prop1& p, const std::vector<Fila_Informe>& f) {
    for (const auto& r : f) p.Add(static_cast<T_Propiedades>(r.tipo), r.etiqueta, r.valor, 0, 0, true, false, 2);
}
}  // namespace

// Shows the statistics without asking anything; the result is true when the user cancels the
// window. The counters must be filled before the call.
bool Lector_Cad::Propiedades_Cad_Ver(std::int64_t Entid, std::int64_t Bloques, std::int64_t Capass) {
    return Atrapa("Propiedades_cad - Error   nº ", false, [&] {
        c_Prop1 p;
        p.Caption = "Información del DWG de " + Nombre_Cad + ":";
        p.Add(p0_Texto__, "Nombre del Dibujo ", documento().Name(), 0, 0, true, false, 2);
        p.Add(p6_EnteroP, "Objetos  ", num(Entid), 0, 0, true, false, 2);
        p.Add(p6_EnteroP, "Bloques  ", num(Bloques), 0, 0, true, false, 2);
        p.Add(p6_EnteroP, "Capas    ", num(Capass), 0, 0, true, false, 2);
        auto f = Filas_Estadistica(true);
        filas_velmora(f, Contadores, Bloques);
        añade_filas(p, f);
        p.A_GrandeS(true);
        p.Show();
        return p.A_Anular;
    }, informa);
}

// Shows the options before a copy and returns true when the user cancels. Bloques and Capass at 0
// mean a selection, which leaves out the counts, options and statistics. The answers come back
// through Copiar_Desactivadas and NoBloques.
bool Lector_Cad::Propiedades_Cad(Anfitrion_Cad& Apli, std::int64_t Entid, std::int64_t Bloques, std::int64_t Capass,
                                 bool& NoBloques, std::int64_t Ent) {
    return Atrapa("Propiedades_Cad - Error    nº ", false, [&] {
        if (Bloques > 0 && Capass > 0) {
            // Being true on entry, it makes Analiza__Todo stop after counting, so its own window
            // doesn't open before this one. As a local, it keeps the caller's exit flag untouched.
            bool solo_cuenta = true;
            Analiza__Todo(Apli, solo_cuenta);
        }
        c_Prop1 p;
        p.Caption = "Copiar - " + documento().Name() + ":";
        const auto add = [&](T_Propiedades t, const std::string& l, const std::string& v) {
            return p.Add(t, l, v, 0, 0, true, false, 2);
        };
        if (Bloques < 1 || Capass < 1) add(p6_EnteroP, "Entidades Selecc.", num(Entid));
        else add(p6_EnteroP, "Nº de Entidades  ", num(Entid));
        if (Capass >= 1) add(p6_EnteroP, "Capas    ", num(Capass));
        if (Bloques > 0) add(p6_EnteroP, "Bloques ", num(Bloques)), add(p6_EnteroP, "Entidades en Bloques", num(Ent));
        if (Bloques > 0 || Capass > 0) add(p5_Encabez, "Opciones", "");
        // Row numbers of the two questions; 0 means the row was not added and its answer must not
        // be read.
        std::int32_t f_desact = 0, f_bloques = 0;
        if (Capass > 0) f_desact = add(p4_SiNo_10, "Copiar Entidades desact", "No");
        if (Bloques > 0) f_bloques = add(p4_SiNo_10, "Copiar Bloques", "Si");
        if (Bloques >= 1 && Capass >= 1) {
            auto f = Filas_Estadistica(false);
            filas_velmora(f, Contadores, Bloques);
            añade_filas(p, f);
        }
        p.A_GrandeS(true);
        p.Show();
        // Leaves before any answer is stored, so a cancel keeps the earlier choices.
        if (p.A_Anular) return true;
        const auto si = [&](std::int32_t fila) { return numero_de_variante(p.PropertyGet(fila)) == 1; };
        if (Capass >= 1 && f_desact > 0) Copiar_Desactivadas = si(f_desact) ? "1" : "0";
        // The flag can only be raised here. A caller that wants the answer to count passes false,
        // and one that passes true keeps it true.
        if (!NoBloques && Bloques > 0 && f_bloques > 0 && !si(f_bloques)) NoBloques = true;
        return false;
    }, informa);
}

}  // namespace vlm::cad
