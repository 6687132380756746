/*
 * Builds a DXF file as R12 text in code page 1252, gathered in a memory buffer, and measures the
 * box around what is drawn. The header depends on that box, so its text is kept aside while the
 * body gathers, spilling to a nameless side file when it grows. Termina settles the header, joins
 * header and body and confirms the target file. For R2000 the body stays in memory and A_R2000
 * rewrites the whole text at the end. The calls follow the file: Cabecera, block definitions,
 * Entidades, entities, Termina.
 */
#include "libs/Vlm4_Dxf_e/escritor_dxf.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "common/errores.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "types/cp1252.h"

namespace vlm::dxf {
namespace {

// The position is the line type's number, 0 to 9, for Tipolin and Tipolinea_Nombre. Each name must
// also stand in the LTYPE table below, so order and spelling are fixed.
constexpr const char* kNombres[] = {"CONTINUOUS", "TRAZOS", "RAYITAS", "CENTRO", "VALS",
                                    "PUNTOS", "TRAZO_Y_PUNTO", "MORSE_2", "MORSE_D", "MORSE_G"};

// Values are ready-made text. In trazos a positive length is a dash, a negative one a gap and 0 a
// dot. elementos must be their count and largo the sum of their absolute lengths: MORSE_G has 6
// elements, 0.5+0.25+0.5+0.25+0+0.25 = 1.75.
struct Tipo_Linea {
    const char* nombre;
    const char* flags;
    const char* descripcion;
    const char* elementos;
    const char* largo;
    std::vector<const char*> trazos;
};

// The LTYPE table, fixed.
const std::vector<Tipo_Linea>& tipos_linea() {
    // Built once, at the first call. The header writes the table's count, 25, as fixed text, so an
    // entry added or removed here needs that number changed too.
    static const std::vector<Tipo_Linea> t = {
        {"CONTINUOUS", "    64", "Ausgezogene Linie", "     0", "0.0", {}},
        {"MORSE_G", "     0", "__ __ . __ __ . __ __ . __ __ . __ __ . __ __ .", "     6", "1.75",
         {"0.5", "-0.25", "0.5", "-0.25", "0.0", "-0.25"}},
        {"MORSE_G2", "     0", "__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__", "     6", "0.875",
         {"0.25", "-0.125", "0.25", "-0.125", "0.0", "-0.125"}},
        {"MORSE_2", "     0", "____  ____  .  ____  ____  .  ____  ____  .  __", "     6", "3.5",
         {"1.0", "-0.5", "1.0", "-0.5", "0.0", "-0.5"}},
        {"CENTRO", "     0", "____ _ ____ _ ____ _ ____ _ ____ _ ____ _ ____ ", "     4", "2.0",
         {"1.25", "-0.25", "0.25", "-0.25"}},
        {"CENTRO2", "     0", "___ _ ___ _ ___ _ ___ _ ___ _ ___ _ ___ _ ___ _", "     4", "1.125",
         {"0.75", "-0.125", "0.125", "-0.125"}},
        {"CENTROX2", "     0", "________  __  ________  __  ________  __  _____", "     4", "4.0",
         {"2.5", "-0.5", "0.5", "-0.5"}},
        {"TRAZO_Y_PUNTO", "     0", "__ . __ . __ . __ . __ . __ . __ . __ . __ . __", "     4", "1.0",
         {"0.5", "-0.25", "0.0", "-0.25"}},
        {"TRAZO_Y_PUNTO2", "     0", "_._._._._._._._._._._._._._._._._._._._._._._._", "     4", "0.5",
         {"0.25", "-0.125", "0.0", "-0.125"}},
        {"TRAZO_Y_PUNTOX2", "     0", "____  .  ____  .  ____  .  ____  .  ____  .  __", "     4", "2.0",
         {"1.0", "-0.5", "0.0", "-0.5"}},
        {"TRAZOS", "     0", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", "     2", "0.75", {"0.5", "-0.25"}},
        {"TRAZOS2", "     0", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "     2", "0.375",
         {"0.25", "-0.125"}},
        {"TRAZOSX2", "     0", "____  ____  ____  ____  ____  ____  ____  ____ ", "     2", "1.5", {"1.0", "-0.5"}},
        {"MORSE_D", "     0", "____ . . ____ . . ____ . . ____ . . ____ . . __", "     6", "1.25",
         {"0.5", "-0.25", "0.0", "-0.25", "0.0", "-0.25"}},
        {"MORSE_D2", "     0", "__..__..__..__..__..__..__..__..__..__..__..__.", "     6", "0.625",
         {"0.25", "-0.125", "0.0", "-0.125", "0.0", "-0.125"}},
        {"MORSE_DX2", "     0", "________  .  .  ________  .  .  ________  .  . ", "     6", "2.5",
         {"1.0", "-0.5", "0.0", "-0.5", "0.0", "-0.5"}},
        {"PUNTOS", "     0", ". . . . . . . . . . . . . . . . . . . . . . . .", "     2", "0.25", {"0.0", "-0.25"}},
        {"PUNTOS2", "     0", "...............................................", "     2", "0.125",
         {"0.0", "-0.125"}},
        {"PUNTOSX2", "     0", ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  . ", "     2", "0.5", {"0.0", "-0.5"}},
        {"RAYITAS", "     0", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", "     2", "0.375",
         {"0.25", "-0.125"}},
        {"RAYITAS2", "     0", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "     2", "0.1875",
         {"0.125", "-0.0625"}},
        {"RAYITASX2", "     0", "____ ____ ____ ____ ____ ____ ____ ____ ____ __", "     2", "0.75", {"0.5", "-0.25"}},
        {"VALS", "     0", "______  __  __  ______  __  __  ______  __  __ ", "     6", "2.5",
         {"1.25", "-0.25", "0.25", "-0.25", "0.25", "-0.25"}},
        {"VALS2", "     0", "___ _ _ ___ _ _ ___ _ _ ___ _ _ ___ _ _ ___ _ _", "     6", "1.25",
         {"0.625", "-0.125", "0.125", "-0.125", "0.125", "-0.125"}},
        {"VALSX2", "     0", "____________    ____    ____    ____________   ", "     6", "5.0",
         {"2.5", "-0.5", "0.5", "-0.5", "0.5", "-0.5"}},
    };
    return t;
}

// Header variables of fixed value: name, then code and value pairs.
struct Variable {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> pares;
};

// Counts UTF-8 characters by leaving out continuation bytes, those of the form 10xxxxxx: "ñ" is
// two bytes and counts as one. Punto places its code label with it.
std::size_t caracteres(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// How wide a character may be, in text heights: a little more than a
// reader gives it when it lacks the style's font and draws the text in its
// own sans (DejaVu Sans) scaled so its capitals are as tall as the style's
// font's, whose capitals may be short for their width (Courier New's are
// 0.57 of its size): its widest letters then reach 1.75 heights.
double ancho_caracter(unsigned char c) {
    // mide_texto skips continuation bytes, so what arrives here is the first byte of the character
    // and it is counted once.
    if (c >= 0x80) return 1.8;  // a letter outside ASCII
    // strchr also finds the closing zero of its string, so a zero byte has to be excluded first.
    if (c != 0 && std::strchr("mwMW@%&", c)) return 1.8;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return 1.75;
    return 1.5;  // figures, signs and blanks
}

// A style must be spelt alike in the STYLE table, in $TEXTSTYLE and in the texts, so all three
// pass through here: "Courier New" becomes "Courier_New".
std::string sin_blancos(std::string s) {
    for (char& c : s)
        if (c == ' ') c = '_';
    return s;
}

// The style a file names when it is given none.
constexpr const char* kEstiloEstandar = "STANDARD";

// The style the header names as current: the first the file defines.
std::string estilo_actual(const Cabecera_Dxf& c) {
    return c.estilos.empty() ? std::string(kEstiloEstandar) : sin_blancos(Trim(c.estilos.front()));
}

// One DXF group, which takes two lines of the file: the code and its value.
struct Par {
    int c;
    std::string v;
};

// A handle as DXF writes it, in capital hexadecimal without prefix: 42 gives "2A". to_chars adds
// no closing zero, so the end comes from r.ptr.
std::string hex(unsigned h) {
    char b[16];
    auto r = std::to_chars(b, b + sizeof b, h, 16);
    std::string t(b, r.ptr);
    for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return t;
}

}  // namespace

// The R12 records as R2000 has them. Every object gets a handle (5) and its
// owner (330): table records their table, entities their block record
// (model space, or the block they are defined in), vertices and attributes
// the polyline or insert they follow; each record its subclass markers
// (100); the BLOCK_RECORD table names model space, paper space and every
// block, whose begin and end records the blocks section holds; the OBJECTS
// section ends the file with the root dictionary and its group dictionary.
std::string A_R2000(const std::string& r12) {
    // First step: the text is cut into pairs of lines. A last pair without both line ends is
    // dropped.
    std::vector<Par> pares;
    for (std::size_t i = 0; i < r12.size();) {
        const std::size_t a = r12.find("\r\n", i);
        if (a == std::string::npos) break;
        const std::size_t b = r12.find("\r\n", a + 2);
        if (b == std::string::npos) break;
        int c = 0;
        const std::string_view t(r12.data() + i, a - i);
        const auto p = t.find_first_not_of(' ');
        // from_chars does not skip blanks, so the leading ones are passed over here; it stops by
        // itself at the trailing one, so " 10 " reads as 10.
        if (p != std::string_view::npos) std::from_chars(t.data() + p, t.data() + t.size(), c);
        pares.push_back({c, r12.substr(a + 2, b - a - 2)});
        i = b + 2;
    }
    std::vector<std::vector<Par>> registros;
    for (auto& p : pares) {
        // Code 0 opens a record. The test for an empty list also opens one for text that starts
        // otherwise, so no record is empty and r[0] below is valid.
        if (p.c == 0 || registros.empty()) registros.emplace_back();
        registros.back().push_back(std::move(p));
    }
    // Handles are handed out in rising order from this one counter, so none repeats, and its last
    // value can serve as $HANDSEED.
    unsigned siguiente = 0x20;
    auto nuevo = [&] { return hex(siguiente++); };
    // The block records first: their handles are owners throughout.
    const std::string ms = nuevo(), ps = nuevo();
    std::vector<std::pair<std::string, std::string>> bloques;  // name, block record
    {
        std::string seccion;
        // The BLOCK_RECORD table is written at the end of TABLES, before the loop below reaches
        // the blocks, so their names need a pass of their own.
        for (const auto& r : registros) {
            if (r[0].v == "SECTION" && r.size() > 1) seccion = r[1].v;
            // Group 2 is the name; group 3 repeats it and is passed over, or each block would be
            // listed twice.
            if (seccion == "BLOCKS" && r[0].v == "BLOCK")
                for (const auto& p : r)
                    if (p.c == 2) bloques.emplace_back(p.v, nuevo());
        }
    }
    // A name that is not in the list falls back to model space.
    auto registro_de = [&](const std::string& nombre) {
        for (const auto& [n, h] : bloques)
            if (n == nombre) return h;
        return ms;
    };
    std::string out;
    // Room for the handles and markers to be added; a low estimate costs a regrowth, nothing more.
    out.reserve(r12.size() + r12.size() / 3);
    // Writes one group, the code set right in three columns. Values are copied byte for byte,
    // since the text is already in code page 1252.
    auto pon = [&](int c, std::string_view v) {
        char b[8];
        const int n = std::snprintf(b, sizeof b, "%3d", c);
        out.append(b, static_cast<std::size_t>(n));
        out += "\r\n";
        out += v;
        out += "\r\n";
    };
    const std::string raiz = nuevo(), grupos = nuevo();
    // What the loop carries from record to record: dueno is the block record that owns the
    // entities being read, and padre the polyline or insert whose followers are coming, empty when
    // there is none.
    std::string seccion, tabla_h, tabla, dueno = ms, poli_h, ins_h, padre;
    bool poli_3d = false;
    // The second marker of a table record, by its type. A type not listed gets the general marker
    // alone.
    static const std::pair<const char*, const char*> de_tabla[] = {
        {"VPORT", "AcDbViewportTableRecord"}, {"LTYPE", "AcDbLinetypeTableRecord"}, {"LAYER", "AcDbLayerTableRecord"},
        {"STYLE", "AcDbTextStyleTableRecord"}, {"APPID", "AcDbRegAppTableRecord"},  {"VIEW", "AcDbViewTableRecord"},
        {"UCS", "AcDbUCSTableRecord"},
    };
    // R2000 wants model space and paper space as blocks even when they are empty. Begin and end
    // have handles of their own and share the block record as owner; group 67 marks paper space.
    auto bloque_espacio = [&](const char* nombre, const std::string& br, bool papel) {
        pon(0, "BLOCK"), pon(5, nuevo()), pon(330, br), pon(100, "AcDbEntity");
        if (papel) pon(67, "     1");
        pon(8, "0"), pon(100, "AcDbBlockBegin"), pon(2, nombre), pon(70, "     0");
        pon(10, "0.0"), pon(20, "0.0"), pon(30, "0.0"), pon(3, nombre), pon(1, "");
        pon(0, "ENDBLK"), pon(5, nuevo()), pon(330, br), pon(100, "AcDbEntity");
        if (papel) pon(67, "     1");
        pon(8, "0"), pon(100, "AcDbBlockEnd");
    };
    for (auto& r : registros) {
        const std::string& tipo = r[0].v;
        if (tipo == "SECTION") {
            seccion = r.size() > 1 ? r[1].v : "";
            pon(0, "SECTION");
            for (std::size_t k = 1; k < r.size(); ++k) {
                std::string v = r[k].v;
                // A group 9 holds a variable's name and the next group its value, so the value is
                // swapped by looking one group back. The seed gets a placeholder, as the last
                // handle is not yet known, and the code page names the one the text is really in.
                if (k >= 1 && r[k - 1].c == 9) {
                    const std::string& var = r[k - 1].v;
                    if (var == "$ACADVER") v = "AC1015";
                    else if (var == "$HANDSEED") v = "@SEMILLA@";
                    else if (var == "$HANDLING") v = "     1";
                    else if (var == "$DWGCODEPAGE") v = "ANSI_1252";
                }
                pon(r[k].c, v);
            }
            // The two space blocks go ahead of the caller's own, straight after the section opens.
            if (seccion == "BLOCKS") bloque_espacio("*Model_Space", ms, false), bloque_espacio("*Paper_Space", ps, true);
            // dueno still points to the last block defined; without this the drawing's entities
            // would belong to it.
            if (seccion == "ENTITIES") dueno = ms;
            continue;
        }
        if (tipo == "ENDSEC") {
            if (seccion == "TABLES") {
                pon(0, "TABLE"), pon(2, "BLOCK_RECORD");
                const std::string t = nuevo();
                pon(5, t), pon(330, "0"), pon(100, "AcDbSymbolTable");
                // Model and paper space plus the caller's blocks: three blocks give 5.
                pon(70, std::to_string(2 + bloques.size()));
                auto registro = [&](const std::string& nombre, const std::string& h) {
                    pon(0, "BLOCK_RECORD"), pon(5, h), pon(330, t), pon(100, "AcDbSymbolTableRecord");
                    pon(100, "AcDbBlockTableRecord"), pon(2, nombre);
                };
                registro("*Model_Space", ms), registro("*Paper_Space", ps);
                for (const auto& [n, h] : bloques) registro(n, h);
                pon(0, "ENDTAB");
            }
            pon(0, "ENDSEC");
            if (seccion == "ENTITIES") {
                pon(0, "SECTION"), pon(2, "OBJECTS");
                pon(0, "DICTIONARY"), pon(5, raiz), pon(330, "0"), pon(100, "AcDbDictionary"), pon(281, "     1");
                pon(3, "ACAD_GROUP"), pon(350, grupos);
                pon(0, "DICTIONARY"), pon(5, grupos), pon(330, raiz), pon(100, "AcDbDictionary"), pon(281, "     1");
                pon(0, "ENDSEC");
            }
            seccion.clear();
            continue;
        }
        // These two carry no handle in R2000 either, so they pass unchanged.
        if (tipo == "EOF" || tipo == "ENDTAB") {
            pon(0, tipo);
            continue;
        }
        if (tipo == "TABLE") {
            tabla = r.size() > 1 ? r[1].v : "";
            // The table's handle is remembered because the records that follow name it as their
            // owner. It goes after the table's name, and the remaining groups, such as the count,
            // come after the marker.
            tabla_h = nuevo();
            pon(0, "TABLE"), pon(2, tabla), pon(5, tabla_h), pon(330, "0"), pon(100, "AcDbSymbolTable");
            for (std::size_t k = 2; k < r.size(); ++k) pon(r[k].c, r[k].v);
            if (tabla == "DIMSTYLE") pon(100, "AcDbDimStyleTable");
            continue;
        }
        if (seccion == "TABLES") {
            pon(0, tipo), pon(5, nuevo()), pon(330, tabla_h), pon(100, "AcDbSymbolTableRecord");
            for (const auto& [t, m] : de_tabla)
                if (tipo == t) pon(100, m);
            for (std::size_t k = 1; k < r.size(); ++k) {
                pon(r[k].c, r[k].v);
                // In R2000 each dash length is followed by a group 74, with 0 for a plain dash.
                if (tipo == "LTYPE" && r[k].c == 49) pon(74, "     0");
            }
            continue;
        }
        if (tipo == "BLOCK") {
            std::string nombre, capa = "0";
            for (const auto& p : r) {
                if (p.c == 2) nombre = p.v;
                if (p.c == 8) capa = p.v;
            }
            // From here to the next block, or to ENTITIES, the entities belong to this block.
            dueno = registro_de(nombre);
            pon(0, "BLOCK"), pon(5, nuevo()), pon(330, dueno), pon(100, "AcDbEntity"), pon(8, capa);
            pon(100, "AcDbBlockBegin");
            // The layer went out above, ahead of the AcDbBlockBegin marker, so it is left out of
            // the rest.
            for (std::size_t k = 1; k < r.size(); ++k)
                if (r[k].c != 8) pon(r[k].c, r[k].v);
            continue;
        }
        // dueno is still the record of the block being closed, which gives begin and end the same
        // owner.
        if (tipo == "ENDBLK") {
            std::string capa = "0";
            for (const auto& p : r)
                if (p.c == 8) capa = p.v;
            pon(0, "ENDBLK"), pon(5, nuevo()), pon(330, dueno), pon(100, "AcDbEntity"), pon(8, capa);
            pon(100, "AcDbBlockEnd");
            continue;
        }
        // An entity.
        const std::string h = nuevo();
        // These three belong to the entity they follow and not to the space or block around it.
        const bool sigue = tipo == "VERTEX" || tipo == "ATTRIB" || tipo == "SEQEND";
        pon(0, tipo), pon(5, h), pon(330, sigue && !padre.empty() ? padre : dueno), pon(100, "AcDbEntity");
        // Layer, line type, colour and paper space flag belong to AcDbEntity and must stand before
        // the entity's own marker, wherever the R12 record had them.
        auto comun = [](int c) { return c == 8 || c == 6 || c == 62 || c == 67; };
        for (std::size_t k = 1; k < r.size(); ++k)
            if (comun(r[k].c)) pon(r[k].c, r[k].v);
        // Writes the remaining groups in their order, calling antes_de before each so that a
        // marker can be slipped in. A record that brings its own AcDbEntity marker, as a hatch
        // does, loses it here, since it has already been written.
        auto resto = [&](auto&& antes_de) {
            for (std::size_t k = 1; k < r.size(); ++k) {
                if (comun(r[k].c) || (r[k].c == 100 && r[k].v == "AcDbEntity")) continue;
                antes_de(r[k].c);
                pon(r[k].c, r[k].v);
            }
        };
        auto nada = [](int) {};
        if (tipo == "POINT") pon(100, "AcDbPoint"), resto(nada);
        else if (tipo == "LINE") pon(100, "AcDbLine"), resto(nada);
        else if (tipo == "CIRCLE") pon(100, "AcDbCircle"), resto(nada);
        else if (tipo == "3DFACE") pon(100, "AcDbFace"), resto(nada);
        else if (tipo == "ARC") {
            pon(100, "AcDbCircle");
            bool arco = false;
            // Centre and radius stand under AcDbCircle and the angles under AcDbArc. The second
            // marker goes before the first angle, and the flag keeps it from being repeated at the
            // other.
            resto([&](int c) {
                if (!arco && (c == 50 || c == 51)) arco = true, pon(100, "AcDbArc");
            });
        } else if (tipo == "TEXT") {
            // R2000 text has the marker twice: before its main groups and again at the end.
            pon(100, "AcDbText"), resto(nada), pon(100, "AcDbText");
        } else if (tipo == "ATTRIB" || tipo == "ATTDEF") {
            // The text's groups, then the attribute's own: prompt, tag, flags.
            pon(100, "AcDbText");
            for (std::size_t k = 1; k < r.size(); ++k)
                if (!comun(r[k].c) && r[k].c != 2 && r[k].c != 3 && r[k].c != 70) pon(r[k].c, r[k].v);
            pon(100, tipo == "ATTRIB" ? "AcDbAttribute" : "AcDbAttributeDefinition");
            // Picks the groups by code, so their order in the R12 record does not matter.
            for (int c : {3, 2, 70})
                for (std::size_t k = 1; k < r.size(); ++k)
                    if (r[k].c == c) pon(r[k].c, r[k].v);
        } else if (tipo == "INSERT") {
            pon(100, "AcDbBlockReference"), resto(nada);
            ins_h = h;
            bool siguen = false;
            // Group 66 announces attributes. Without it no SEQEND follows to clear padre, so the
            // insert must not become one.
            for (const auto& p : r) siguen |= p.c == 66;
            if (siguen) padre = h;
        } else if (tipo == "POLYLINE") {
            poli_3d = false;
            // Bit 8 of group 70 marks a 3D polyline: 9, closed and 3D, gives true. An R12 record
            // without the group stays 2D.
            for (const auto& p : r)
                if (p.c == 70) poli_3d = (std::atoi(p.v.c_str()) & 8) != 0;
            pon(100, poli_3d ? "AcDb3dPolyline" : "AcDb2dPolyline"), resto(nada);
            poli_h = h, padre = h;
        } else if (tipo == "VERTEX") {
            // The vertex marker has to match the kind of its polyline, remembered from the
            // POLYLINE record.
            pon(100, "AcDbVertex"), pon(100, poli_3d ? "AcDb3dPolylineVertex" : "AcDb2dVertex"), resto(nada);
        } else if (tipo == "SEQEND") {
            // Cleared after the SEQEND itself was given its owner, so that the next entity goes
            // back to dueno.
            padre.clear();
        } else {
            // Types without a branch of their own, such as HATCH, must bring their subclass
            // markers with them.
            resto(nada);
        }
    }
    const auto s = out.find("@SEMILLA@");
    // The counter now holds the first free handle, higher than each one given. The placeholder is
    // nine characters long.
    if (s != std::string::npos) out.replace(s, 9, hex(siguiente));
    return out;
}

// A number out of range falls back to CONTINUOUS, where Tipolinea_Nombre would give an empty name.
std::string Tipolin(std::int16_t numero) {
    if (numero < 0 || numero > 9) return kNombres[0];
    return kNombres[numero];
}

// Whole numbers from 0 to 9 give the name at that position, and 11 to 19 the same names less ten:
// "14" gives VALS, like "4". Negative numbers, fractions, 10, and 20 upwards give an empty name,
// which Polilinea takes as no line type at all.
std::string Tipolinea_Nombre(std::string_view texto) {
    const double v = CDbl(texto);  // not a number: VbError 13
    if (v < 0) return {};
    const double n = S_Val(texto);
    if (n != std::floor(n)) return {};
    if (n == 0) return kNombres[0];
    if (n >= 1 && n <= 9) return kNombres[static_cast<int>(n)];
    if (n >= 11 && n <= 19) return kNombres[static_cast<int>(n) - 10];
    return {};
}

// Turns an angle of 400 to the circle, clockwise from north, into degrees counterclockwise from
// east: 0 gives 90 and 200 gives 270. For 0 to 400 the result lies above 0 and up to 360, so 100,
// due east, gives 360 and not 0. One turn is added at most.
double Angulo_Dxf(double g) {
    double a = g * 90.0 / 100.0 - 90.0;
    if (a < 0) a += 360;
    return 360 - a;
}

// The folder is kept for the side file that al_resto opens beside the export; a bare file name has
// no folder and means the current one. The buffer starts at the size at which vuelca empties it.
Escritor_Dxf::Escritor_Dxf(const std::string& ruta) : fichero_(std::make_unique<Fichero_Atomico>(ruta)) {
    buf_.reserve(1u << 20);
    carpeta_ = std::filesystem::path(ruta).parent_path().string();
    if (carpeta_.empty()) carpeta_ = ".";
}

// The side file has no name, so closing it is enough for the system to free its space.
Escritor_Dxf::~Escritor_Dxf() {
    if (resto_ >= 0) ::close(resto_);
}

void Escritor_Dxf::Caja::pon(double x, double y) {
    // One infinite or undefined coordinate would spoil the box for the whole drawing, so such
    // points are not measured.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
}

// Inside a block definition the point goes to the block's own box, outside to the drawing's. A
// block counts in the drawing when it is inserted, at its place and scale.
void Escritor_Dxf::mide(double x, double y) { (bloque_ ? *bloque_ : extension_).pon(x, y); }

// A text reaches as wide as its characters may be, and from half a height
// below its baseline to one and a half above: room for the glyphs of any
// font a reader may draw it in.
void Escritor_Dxf::mide_texto(std::string_view t, double x, double y, double alto, double grados) {
    double ancho = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if ((c & 0xC0) == 0x80) continue;  // within a UTF-8 character
        ancho += ancho_caracter(c);
    }
    // "Ab" at height 2 is taken as 2 x (1.75 + 1.75) = 7 wide, reaching from 1 below the baseline
    // to 3 above it.
    const double h = std::fabs(alto), largo = h * ancho;
    const double a = grados * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    // The four corners are turned about the insertion point before they are measured, so a slanted
    // text counts with its true reach.
    for (const double u : {0.0, largo})
        for (const double v : {-0.5 * h, 1.5 * h}) mide(x + u * c - v * s, y + u * s + v * c);
}

// What follows the header goes to an unnamed file beside the export until
// the page is known: the header is written first, last.
void Escritor_Dxf::al_resto() {
    if (resto_ < 0) {
        // O_TMPFILE gives a file that has no name from the start. Not all file systems offer it,
        // so the temporary folder is the second choice, with a file whose name is removed at once.
        resto_ = ::open(carpeta_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (resto_ < 0) {
            std::string n = (std::filesystem::temp_directory_path() / "vlm-dxf-XXXXXX").string();
            resto_ = ::mkstemp(n.data());
            if (resto_ >= 0) ::unlink(n.c_str());
        }
        if (resto_ < 0) {
            // errno is saved first, because building the message may change it.
            const int err = errno;
            throw ErrorFichero("No se puede escribir el fichero DXF en " + carpeta_ + ": " + Razon_Sistema(err), err);
        }
    }
    // write may take less than it is offered, so the loop goes on from what was taken until the
    // buffer is out.
    for (std::size_t hecho = 0; hecho < buf_.size();) {
        const ::ssize_t n = ::write(resto_, buf_.data() + hecho, buf_.size() - hecho);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes written counts as a failure too; otherwise the loop would not end.
        if (n <= 0) {
            const int err = errno;
            throw ErrorFichero("No se puede escribir el fichero DXF en " + carpeta_ + ": " + Razon_Sistema(err), err);
        }
        hecho += static_cast<std::size_t>(n);
    }
}

bool Escritor_Dxf::abierto() const { return fichero_ && fichero_->abierto(); }

// Called at the end of a record, so the text is cut between records. Without siempre it waits for
// 1 MiB, and in R2000 mode it holds everything back, because A_R2000 needs the whole text at once.
void Escritor_Dxf::vuelca(bool siempre) {
    if (!siempre && (r2000_ || buf_.size() < (1u << 20))) return;
    if (!abierto()) {
        buf_.clear();
        throw ErrorFichero("El fichero DXF no está abierto");
    }
    escritos_ += buf_.size();
    // While cabecera_ is set the header is still open to change and nothing may reach the target
    // file, so the text goes to the side file.
    if (cabecera_) al_resto();
    else fichero_->Escribe(buf_);
    buf_.clear();
}

// Converts from UTF-8 to code page 1252 and ends the line with CR LF, which A_R2000 relies on to
// split it.
void Escritor_Dxf::texto(std::string_view linea) {
    utf8_a_cp1252_append(linea, buf_);
    buf_ += "\r\n";
}

void Escritor_Dxf::codigo(int c) { numero(c); }

// A blank stands where the minus sign would, and another closes the number: 5 gives " 5 " and -5
// gives "-5 ".
void Escritor_Dxf::numero(long long v) {
    char b[24];
    auto r = std::to_chars(b, b + sizeof b, v);
    if (v >= 0) buf_ += ' ';
    buf_.append(b, r.ptr);
    buf_ += " \r\n";
}

void Escritor_Dxf::real(double v) {
    const std::string t = texto_de(v);
    // Written as "not below zero" so that an undefined value also gets the blank.
    if (!(v < 0)) buf_ += ' ';
    buf_ += t;
    buf_ += " \r\n";
}

// A negative decimales means the current setting, which is 3 except within a block made for
// enlargement. Angles and scales ask for 10 explicitly.
void Escritor_Dxf::fm(double v, int decimales) {
    S_FM_Añade(buf_, v, decimales < 0 ? decimales_ : decimales);
    buf_ += "\r\n";
}

// The prefix goes out without a line end and texto closes the line, so the two form one name.
// Records that call texto with a layer directly get no prefix.
void Escritor_Dxf::capa(const std::string& nombre) {
    utf8_a_cp1252_append(PrefijoCapa, buf_);
    texto(nombre);
}

void Escritor_Dxf::Cabecera(const Cabecera_Dxf& c) {
    // Asked before the header is written, since writing fills the buffer. A header that is not at
    // the very start is left in the stream as it is.
    const bool al_principio = escritos_ == 0 && buf_.empty() && !cabecera_;
    escribe_cabecera(c);
    if (!al_principio) return vuelca(false);
    // Kept aside: its page is settled at the end.
    cabecera_ = std::make_unique<Cabecera_Dxf>(c);
    // Moving takes the buffer's storage along and leaves its content unspecified, hence the clear
    // and the new reserve.
    cabecera_texto_ = std::move(buf_);
    buf_.clear();
    buf_.reserve(1u << 20);
}

// Appends to buf_ and can run twice for one file: from Cabecera without a sheet, and from Termina
// with the enlarged one. The text depends on PrefijoCapa as it stands at the time of the call.
void Escritor_Dxf::escribe_cabecera(const Cabecera_Dxf& c, const Caja* hoja) {
    // The drawing's extents and the sheet: the limits given, or the box
    // that encloses them and every entity. The model's limits stay as given.
    const Caja h = hoja ? *hoja : Caja{c.minX, c.minY, c.maxX, c.maxY};
    auto cod = [&](const char* g, const char* v) {
        texto(g);
        texto(v);
    };
    // From here on vuelca holds the text back when R2000 is asked for.
    r2000_ = c.version_2000;
    cod("  0", "SECTION");
    cod("  2", "HEADER");
    auto var = [&](const char* n) { cod("  9", n); };
    // AC1009 is R12, the form the records are written in; A_R2000 replaces it when the newer form
    // is wanted.
    var("$ACADVER"), cod("  1", "AC1009");
    var("$INSBASE"), cod(" 10", "0.0"), cod(" 20", "0.0"), cod(" 30", "0.0");
    var("$EXTMIN"), texto(" 10"), real(h.x0), texto(" 20"), real(h.y0), texto(" 30"), real(c.minZ);
    var("$EXTMAX"), texto(" 10"), real(h.x1), texto(" 20"), real(h.y1), texto(" 30"), real(c.maxZ);
    var("$LIMMIN"), texto(" 10"), real(c.minX), texto(" 20"), real(c.minY);
    var("$LIMMAX"), texto(" 10"), real(c.maxX), texto(" 20"), real(c.maxY);
    // The fixed variables are split into several tables because computed ones stand between them
    // and the order of the header is kept.
    static const Variable antes[] = {
        {"$ORTHOMODE", {{" 70", "     0"}}}, {"$REGENMODE", {{" 70", "     1"}}}, {"$FILLMODE", {{" 70", "     1"}}},
        {"$QTEXTMODE", {{" 70", "     0"}}}, {"$MIRRTEXT", {{" 70", "     1"}}},  {"$DRAGMODE", {{" 70", "     2"}}},
    };
    for (const auto& v : antes) {
        var(v.nombre);
        for (const auto& [g, x] : v.pares) cod(g, x);
    }
    var("$LTSCALE"), texto(" 40"), real(c.EscalaTipoLin);
    static const Variable medio[] = {
        {"$OSMODE", {{" 70", "     0"}}}, {"$ATTMODE", {{" 70", "     1"}}}, {"$TEXTSIZE", {{" 40", "3.5"}}},
        {"$TRACEWID", {{" 40", "1.0"}}},
    };
    for (const auto& v : medio) {
        var(v.nombre);
        for (const auto& [g, x] : v.pares) cod(g, x);
    }
    // The current text style is one the file defines.
    var("$TEXTSTYLE"), texto("  7"), texto(estilo_actual(c));
    var("$CLAYER"), texto("  8"), texto(PrefijoCapa + "0");
    static const Variable resto[] = {
        {"$CELTYPE", {{"  6", "BYLAYER"}}}, {"$CECOLOR", {{" 62", "   256"}}}, {"$DIMSCALE", {{" 40", "1.0"}}},
        {"$DIMASZ", {{" 40", "3.5"}}}, {"$DIMEXO", {{" 40", "0.1"}}}, {"$DIMDLI", {{" 40", "7.0"}}},
        {"$DIMRND", {{" 40", "0.0"}}}, {"$DIMDLE", {{" 40", "0.0"}}}, {"$DIMEXE", {{" 40", "1.8"}}},
        {"$DIMTP", {{" 40", "0.0"}}}, {"$DIMTM", {{" 40", "0.0"}}}, {"$DIMTXT", {{" 40", "3.5"}}},
        {"$DIMCEN", {{" 40", "1.5"}}}, {"$DIMTSZ", {{" 40", "0.0"}}}, {"$DIMTOL", {{" 70", "     0"}}},
        {"$DIMLIM", {{" 70", "     0"}}}, {"$DIMTIH", {{" 70", "     0"}}}, {"$DIMTOH", {{" 70", "     0"}}},
        {"$DIMSE1", {{" 70", "     0"}}}, {"$DIMSE2", {{" 70", "     0"}}}, {"$DIMTAD", {{" 70", "     0"}}},
        {"$DIMZIN", {{" 70", "     0"}}}, {"$DIMBLK", {{"  1", ""}}}, {"$DIMASO", {{" 70", "     1"}}},
        {"$DIMSHO", {{" 70", "     0"}}}, {"$DIMPOST", {{"  1", ""}}}, {"$DIMAPOST", {{"  1", ""}}},
        {"$DIMALT", {{" 70", "     0"}}}, {"$DIMALTD", {{" 70", "     2"}}}, {"$DIMALTF", {{" 40", "25.4"}}},
        {"$DIMLFAC", {{" 40", "1.0"}}}, {"$DIMTOFL", {{" 70", "     0"}}}, {"$DIMTVP", {{" 40", "0.0"}}},
        {"$DIMTIX", {{" 70", "     0"}}}, {"$DIMSOXD", {{" 70", "     0"}}}, {"$DIMSAH", {{" 70", "     0"}}},
        {"$DIMBLK1", {{"  1", ""}}}, {"$DIMBLK2", {{"  1", ""}}}, {"$DIMSTYLE", {{"  2", "*UNNAMED"}}},
        {"$DIMCLRD", {{" 70", "     0"}}}, {"$DIMCLRE", {{" 70", "     0"}}}, {"$DIMCLRT", {{" 70", "     0"}}},
        {"$DIMTFAC", {{" 40", "1.0"}}}, {"$DIMGAP", {{" 40", "0.09"}}}, {"$LUNITS", {{" 70", "     2"}}},
        {"$LUPREC", {{" 70", "     2"}}}, {"$SKETCHINC", {{" 40", "1.0"}}}, {"$FILLETRAD", {{" 40", "0.0"}}},
        {"$AUNITS", {{" 70", "     2"}}}, {"$AUPREC", {{" 70", "     0"}}}, {"$MENU", {{"  1", "ACAD"}}},
        {"$ELEVATION", {{" 40", "0.0"}}}, {"$PELEVATION", {{" 40", "0.0"}}}, {"$THICKNESS", {{" 40", "0.0"}}},
        {"$LIMCHECK", {{" 70", "     0"}}}, {"$BLIPMODE", {{" 70", "     1"}}}, {"$CHAMFERA", {{" 40", "0.0"}}},
        {"$CHAMFERB", {{" 40", "0.0"}}}, {"$SKPOLY", {{" 70", "     0"}}},
        {"$TDCREATE", {{" 40", "2450740.929636111"}}}, {"$TDUPDATE", {{" 40", "2450740.929636111"}}},
        {"$TDINDWG", {{" 40", "0.0000000000"}}}, {"$TDUSRTIMER", {{" 40", "0.0000000000"}}},
        {"$USRTIMER", {{" 70", "     1"}}}, {"$ANGBASE", {{" 50", "0.0"}}}, {"$ANGDIR", {{" 70", "     0"}}},
        {"$PDMODE", {{" 70", "     34"}}},
    };
    for (const auto& v : resto) {
        var(v.nombre);
        for (const auto& [g, x] : v.pares) cod(g, x);
    }
    {
        // $PDSIZE in the short form: no zero before the point.
        var("$PDSIZE");
        texto(" 40");
        const double p = c.AlturaRot / 3;
        // The sign is handled apart, so that the zero is found at the front of negative values
        // too: 0.25 comes out as " .25" and -0.25 as "-.25". A plain "0" keeps its digit.
        std::string t = texto_de(std::fabs(p));
        if (t.size() > 1 && t[0] == '0' && t[1] == '.') t.erase(0, 1);
        texto((p < 0 ? "-" : " ") + t);
    }
    static const Variable fin[] = {
        {"$PLINEWID", {{" 40", "0.0"}}}, {"$COORDS", {{" 70", "     2"}}}, {"$SPLFRAME", {{" 70", "     0"}}},
        {"$SPLINETYPE", {{" 70", "     6"}}}, {"$SPLINESEGS", {{" 70", "     8"}}}, {"$ATTDIA", {{" 70", "     0"}}},
        {"$ATTREQ", {{" 70", "     1"}}}, {"$HANDLING", {{" 70", "     0"}}}, {"$HANDSEED", {{"  5", "0"}}},
        {"$SURFTAB1", {{" 70", "     6"}}}, {"$SURFTAB2", {{" 70", "     6"}}}, {"$SURFTYPE", {{" 70", "     6"}}},
        {"$SURFU", {{" 70", "     6"}}}, {"$SURFV", {{" 70", "     6"}}}, {"$UCSNAME", {{"  2", ""}}},
        {"$UCSORG", {{" 10", "0.0"}, {" 20", "0.0"}, {" 30", "0.0"}}},
        {"$UCSXDIR", {{" 10", "1.0"}, {" 20", "0.0"}, {" 30", "0.0"}}},
        {"$UCSYDIR", {{" 10", "0.0"}, {" 20", "1.0"}, {" 30", "0.0"}}}, {"$PUCSNAME", {{"  2", ""}}},
        {"$PUCSORG", {{" 10", "0.0"}, {" 20", "0.0"}, {" 30", "0.0"}}},
        {"$PUCSXDIR", {{" 10", "1.0"}, {" 20", "0.0"}, {" 30", "0.0"}}},
        {"$PUCSYDIR", {{" 10", "0.0"}, {" 20", "1.0"}, {" 30", "0.0"}}},
        {"$USERI1", {{" 70", "     0"}}}, {"$USERI2", {{" 70", "     0"}}}, {"$USERI3", {{" 70", "     0"}}},
        {"$USERI4", {{" 70", "     0"}}}, {"$USERI5", {{" 70", "     0"}}}, {"$USERR1", {{" 40", "0.0"}}},
        {"$USERR2", {{" 40", "0.0"}}}, {"$USERR3", {{" 40", "0.0"}}}, {"$USERR4", {{" 40", "0.0"}}},
        {"$USERR5", {{" 40", "0.0"}}}, {"$WORLDVIEW", {{" 70", "     1"}}}, {"$SHADEDGE", {{" 70", "     3"}}},
        {"$SHADEDIF", {{" 70", "    70"}}}, {"$TILEMODE", {{" 70", "     1"}}}, {"$MAXACTVP", {{" 70", "    16"}}},
        {"$PINSBASE", {{" 10", "0.0"}, {" 20", "0.0"}, {" 30", "0.0"}}}, {"$PLIMCHECK", {{" 70", "     0"}}},
        {"$PEXTMIN", {{" 10", "1.000000E+20"}, {" 20", "1.000000E+20"}, {" 30", "1.000000E+20"}}},
        {"$PEXTMAX", {{" 10", "-1.000000E+20"}, {" 20", "-1.000000E+20"}, {" 30", "-1.000000E+20"}}},
    };
    for (const auto& v : fin) {
        var(v.nombre);
        // The sheet's origin is the drawing's lower left corner: a plotter
        // that places the drawing by it (dxf2pdf, at 1 unit a millimetre)
        // puts the drawing on its page, not millions of units off it.
        if (std::strcmp(v.nombre, "$PINSBASE") == 0) {
            // Subtracted from 0.0 and not negated, so that a corner at 0 gives 0 and not a
            // negative zero. The values in the table merely hold the variable's place.
            texto(" 10"), real(0.0 - h.x0), texto(" 20"), real(0.0 - h.y0), cod(" 30", "0.0");
            continue;
        }
        for (const auto& [g, x] : v.pares) cod(g, x);
    }
    // The sheet's limits are the drawing's extents: a plotter that pages by
    // them (dxf2pdf) then gets the whole drawing on its page.
    var("$PLIMMIN"), texto(" 10"), real(h.x0), texto(" 20"), real(h.y0);
    var("$PLIMMAX"), texto(" 10"), real(h.x1), texto(" 20"), real(h.y1);
    static const Variable cola[] = {
        {"$UNITMODE", {{" 70", "     0"}}}, {"$VISRETAIN", {{" 70", "     0"}}}, {"$PLINEGEN", {{" 70", "     0"}}},
        {"$PSLTSCALE", {{" 70", "     0"}}}, {"$TREEDEPTH", {{" 70", "  3020"}}},
        {"$DWGCODEPAGE", {{"  3", "iso8859-1"}}},
    };
    for (const auto& v : cola) {
        var(v.nombre);
        for (const auto& [g, x] : v.pares) cod(g, x);
    }
    cod("  0", "ENDSEC");
    cod("  0", "SECTION");
    cod("  2", "TABLES");
    // VPORT: one fixed view, whatever the drawing's extents.
    cod("  0", "TABLE"), cod("  2", "VPORT"), cod(" 70", "     3");
    cod("  0", "VPORT"), cod("  2", "*ACTIVE"), cod(" 70", "     0");
    static const std::pair<const char*, const char*> vista[] = {
        {" 10", "0.0"}, {" 20", "0.0"}, {" 11", "1.0"}, {" 21", "1.0"}, {" 12", "4.595538"}, {" 22", "53.131"},
        {" 13", "0.0"}, {" 23", "0.0"}, {" 14", "1.0"}, {" 24", "1.0"}, {" 15", "10.0"}, {" 25", "10.0"},
        {" 16", "0.0"}, {" 26", "0.0"}, {" 36", "1.0"}, {" 17", "0.0"}, {" 27", "0.0"}, {" 37", "0.0"},
        {" 40", "56.4"}, {" 41", "1.966154"}, {" 42", "50.0"}, {" 43", "0.0"}, {" 44", "0.0"}, {" 50", "0.0"},
        {" 51", "0.0"}, {" 71", "     0"}, {" 72", "   100"}, {" 73", "     1"}, {" 74", "     1"},
        {" 75", "     0"}, {" 76", "     0"}, {" 77", "     0"}, {" 78", "     0"},
    };
    for (const auto& [g, v] : vista) cod(g, v);
    cod("  0", "ENDTAB");
    // LTYPE.
    cod("  0", "TABLE"), cod("  2", "LTYPE"), cod(" 70", "    25");
    // The table goes out whole, whatever line types the drawing uses, so a name from kNombres
    // finds its definition.
    for (const auto& t : tipos_linea()) {
        cod("  0", "LTYPE"), cod("  2", t.nombre), cod(" 70", t.flags), cod("  3", t.descripcion);
        cod(" 72", "    65"), cod(" 73", t.elementos), cod(" 40", t.largo);
        for (const char* e : t.trazos) cod(" 49", e);
    }
    cod("  0", "ENDTAB");
    // LAYER: the layer "0", then the caller's in order.
    cod("  0", "TABLE"), cod("  2", "LAYER"), cod(" 70", "     4");
    cod("  0", "LAYER"), cod("  2", "0"), cod(" 70", "     0"), cod(" 62", "     7"), cod("  6", "CONTINUOUS");
    for (const auto& l : c.capas) {
        cod("  0", "LAYER");
        texto("  2");
        // Written with texto and not capa: the names in c.capas are taken as complete, prefix
        // included.
        texto(l.nombre);
        // Flag 1 freezes the layer, so an inactive one is in the file but hidden.
        cod(" 70", l.activa ? "   0" : "   1");
        texto(" 62");
        numero(l.color);
        texto("  6");
        texto(l.tipo_linea);
    }
    cod("  0", "ENDTAB");
    // STYLE: the given ones, or the standard one when none is given.
    const bool sin_estilos = c.estilos.empty();
    cod("  0", "TABLE"), cod("  2", "STYLE");
    texto(" 70");
    numero(static_cast<long long>(sin_estilos ? 1 : c.estilos.size()));
    // Without styles the loop still runs once, to define the standard one; sin_estilos then keeps
    // it from reading an empty list.
    for (std::size_t i = 0; i < std::max<std::size_t>(c.estilos.size(), 1); ++i) {
        cod("  0", "STYLE");
        texto("  2");
        texto(sin_estilos ? std::string(kEstiloEstandar) : sin_blancos(Trim(c.estilos[i])));
        texto(" 70");
        numero(0);
        // A height of 0 in group 40 leaves the style's height open, so each text sets its own.
        cod(" 40", "0.0"), cod(" 41", "1.0"), cod(" 50", "0.0"), cod(" 71", "     0"), cod(" 42", "2");
        texto("  3");
        // The font list may be shorter than the style list; a style without an entry gets an empty
        // font name.
        texto(i < c.fuentes.size() ? c.fuentes[i] : std::string(sin_estilos ? "txt" : ""));
        cod("  4", "");
    }
    cod("  0", "ENDTAB");
    cod("  0", "TABLE"), cod("  2", "VIEW"), cod(" 70", "     0"), cod("  0", "ENDTAB");
    cod("  0", "TABLE"), cod("  2", "UCS"), cod(" 70", "     0"), cod("  0", "ENDTAB");
    cod("  0", "TABLE"), cod("  2", "APPID"), cod(" 70", "     1"), cod("  0", "APPID"), cod("  2", "ACAD"),
        cod(" 70", "    64"), cod("  0", "ENDTAB");
    cod("  0", "TABLE"), cod("  2", "DIMSTYLE"), cod(" 70", "     0"), cod("  0", "ENDTAB");
    cod("  0", "ENDSEC");
    // The section is left open on purpose: block definitions follow, and Entidades closes it.
    cod("  0", "SECTION");
    cod("  2", "BLOCKS");
}

void Escritor_Dxf::Bloques_Inicio(const std::string& Nombre, const std::string& Capa, double x, double y,
                                  double escala) {
    // Rounding to 10^-d in the block moves a scaled point by s 10^-d / 2.
    const double s = std::fabs(escala);
    decimales_ = 3;
    // Each power of ten in the scale adds a decimal: 50 gives 3 + 2 = 5, and 1000 gives 6. The
    // small deduction keeps a logarithm a hair above a whole number from adding one too many.
    // Twelve is the ceiling, and scales up to 1 keep 3.
    if (s > 1 && std::isfinite(s)) decimales_ = std::min(12, 3 + static_cast<int>(std::ceil(std::log10(s) - 1e-12)));
    codigo(0), texto("BLOCK");
    codigo(8), texto(Capa);
    codigo(2), texto(Nombre);
    codigo(70), numero(0);
    codigo(10), fm(x);
    codigo(20), fm(y);
    codigo(30), numero(0);
    // Group 3 repeats the name (readers take it as the block's name too).
    codigo(3), texto(Nombre);
    codigo(1), texto(" ");
    // A name defined again starts with an empty box.
    bloques_[Nombre] = Caja{};
    bloque_ = &bloques_[Nombre];
    // Kept for Bloques_Fin, which takes it off the box.
    base_x_ = x, base_y_ = y;
    vuelca(false);
}

// Belongs between Bloques_Inicio and Bloques_Fin. It adds nothing to the block's box, because the
// values that are shown are measured at each insert.
void Escritor_Dxf::Atributo_Definicion(const Atributo_Dxf& a, const std::string& Capa) {
    texto("  0"), texto("ATTDEF");
    texto("  8"), texto(Capa);
    codigo(10), fm(a.x);
    codigo(20), fm(a.y);
    codigo(30), fm(a.z);
    codigo(40), fm(a.altura);
    texto("  1"), texto(a.valor);
    texto("  3"), texto(a.texto_pregunta);
    texto("  2"), texto(a.etiqueta);
    codigo(70), numero(0);
}

void Escritor_Dxf::Bloques_Fin(const std::string& Capa) {
    codigo(0), texto("ENDBLK");
    codigo(8), texto(Capa);
    // The block's box about its base point, as an insert places it.
    if (bloque_ && !bloque_->vacia()) {
        bloque_->x0 -= base_x_, bloque_->x1 -= base_x_;
        bloque_->y0 -= base_y_, bloque_->y1 -= base_y_;
    }
    // Must come after the shift above. From here mide feeds the drawing's box again; otherwise
    // later entities would be measured into the finished block.
    bloque_ = nullptr;
    decimales_ = 3;
}

void Escritor_Dxf::Insera_Bloque(const std::string& Nombre, const std::string& Capa, double x, double y, double Giro,
                                 double Escala, const std::vector<Atributo_Dxf>& atributos, double z) {
    // No handle group: with $HANDLING 0 a reader refuses a handle of blanks.
    codigo(0), texto("INSERT");
    codigo(8), texto(Capa);
    // Group 66 tells the reader that ATTRIB records follow up to a SEQEND; A_R2000 relies on it as
    // well to find their owner.
    if (!atributos.empty()) codigo(66), numero(1);
    codigo(2), texto(Nombre);
    codigo(10), fm(x);
    codigo(20), fm(y);
    codigo(30), fm(z);
    codigo(41), fm(Escala);
    codigo(42), fm(Escala);
    codigo(43), fm(Escala);
    // Ten decimals because an error in the angle grows with distance: a thousandth of a degree
    // moves a point 1000 units away by about 0.017.
    codigo(50), fm(Giro, 10);
    mide(x, y);
    // A block that is unknown or empty counts with its insertion point alone.
    const auto b = bloques_.find(Nombre);
    if (b != bloques_.end() && !b->second.vacia()) {
        // A copy, so that the corners stay fixed even if mide is growing that very box.
        const Caja k = b->second;
        // c and s already include the scale. A box of 2 by 1 inserted at 100,100 with scale 10 and
        // a turn of 90 reaches from 90 to 100 in x and from 100 to 120 in y.
        const double g = Giro * 3.14159265358979323846 / 180, c = Escala * std::cos(g), s = Escala * std::sin(g);
        for (const double u : {k.x0, k.x1})
            for (const double v : {k.y0, k.y1}) mide(x + u * c - v * s, y + u * s + v * c);
    }
    if (atributos.empty()) return;
    for (const auto& a : atributos) {
        // An attribute's position is in drawing coordinates, not relative to the block, so it is
        // measured and written as given.
        mide_texto(a.valor, a.x, a.y, a.altura, a.giro);
        texto("  0"), texto("ATTRIB");
        // An attribute without a layer of its own takes that of the insert.
        texto("  8"), texto(a.capa.empty() ? Capa : a.capa);
        codigo(10), fm(a.x);
        codigo(20), fm(a.y);
        codigo(30), fm(a.z);
        codigo(40), fm(a.altura);
        texto("  1"), texto(a.valor);
        texto("  2"), texto(a.etiqueta);
        codigo(70), numero(0);
        if (a.giro != 0) codigo(50), fm(a.giro, 10);
    }
    texto("  0"), texto("SEQEND");
    texto("  8"), texto(Capa);
    vuelca(false);
}

void Escritor_Dxf::Sombreado(const std::string& Capa, std::int32_t Color, const std::string& Patron, double Angulo,
                             double Escala, const std::vector<double>& xy) {
    // xy holds x and y by turns; an odd value at the end is left out.
    std::size_t n = xy.size() / 2;
    if (n >= 2 && xy[0] == xy[2 * n - 2] && xy[1] == xy[2 * n - 1]) --n;  // the loop closes itself
    // Fewer than three corners enclose nothing, so no record is begun.
    if (n < 3) return;
    const bool solido = Patron == "SOLID";
    // The pattern's lines: ANSI31 one family at 45 degrees, ANSI37 two
    // crossing ones, 1/8 unit apart before the scale.
    std::vector<double> lineas;
    // Any other pattern name leaves the list empty, and the record then announces 0 line families.
    if (Patron == "ANSI31") lineas = {45};
    else if (Patron == "ANSI37") lineas = {45, 135};
    // Layer and colour ahead of the subclass markers, where an R12 reader
    // looks for them.
    codigo(0), texto("HATCH");
    codigo(8), capa(Capa);
    // 256 means by layer, which is also what a missing colour group means.
    if (Color != 256) codigo(62), numero(Color);
    codigo(100), texto("AcDbEntity");
    codigo(100), texto("AcDbHatch");
    codigo(10), fm(0);
    codigo(20), fm(0);
    codigo(30), fm(0);
    // Groups 210 to 230 give the plane's normal, 0,0,1: the hatch lies flat.
    codigo(210), fm(0);
    codigo(220), fm(0);
    codigo(230), fm(1);
    codigo(2), texto(Patron.empty() ? "USER" : Patron);
    codigo(70), numero(solido ? 1 : 0);
    codigo(71), numero(0);
    codigo(91), numero(1);
    codigo(92), numero(2);  // a polyline loop
    codigo(72), numero(0);
    // Group 72 says the loop has no bulges and 73 that it is closed, so the first corner need not
    // be repeated.
    codigo(73), numero(1);
    codigo(93), numero(static_cast<long long>(n));
    for (std::size_t i = 0; i < n; ++i) {
        codigo(10), fm(xy[2 * i]), codigo(20), fm(xy[2 * i + 1]);
        mide(xy[2 * i], xy[2 * i + 1]);
    }
    codigo(97), numero(0);
    codigo(75), numero(0);
    codigo(76), numero(1);
    if (!solido) {
        codigo(52), fm(Angulo, 10);
        codigo(41), fm(Escala, 10);
        codigo(77), numero(0);
        codigo(78), numero(static_cast<long long>(lineas.size()));
        for (const double l : lineas) {
            // Each family is stepped at right angles to its lines. At 45 degrees and scale 8 the
            // step is 0.125 x 8 = 1, written as -0.7071 and 0.7071.
            const double a = (l + Angulo) * 3.14159265358979323846 / 180, d = 0.125 * Escala;
            codigo(53), fm(l + Angulo, 10);
            codigo(43), fm(0);
            codigo(44), fm(0);
            codigo(45), fm(-d * std::sin(a), 10);
            codigo(46), fm(d * std::cos(a), 10);
            codigo(79), numero(0);
        }
    }
    codigo(98), numero(0);
    vuelca(false);
}

// Closes the BLOCKS section that the header opened. It must be called once, after the last block
// and before the first entity of the drawing.
void Escritor_Dxf::Entidades() {
    texto("  0"), texto("ENDSEC");
    texto("  0"), texto("SECTION");
    texto("  2"), texto("ENTITIES");
}

// Order matters here: the header is settled first, then header, side file and the rest of the
// buffer go out in that sequence, and the target is confirmed last. An exception on the way leaves
// it unconfirmed.
void Escritor_Dxf::Termina() {
    texto("  0"), texto("ENDSEC");
    texto("  0"), texto("EOF");
    if (cabecera_) {
        // The page encloses the caller's extents and every entity written.
        const Cabecera_Dxf& c = *cabecera_;
        const Caja& e = extension_;
        // The header is written anew only if something lies outside the given limits. With limits
        // of 0 to 100 and a circle reaching 105, the sheet becomes 0 to 105.
        if (!e.vacia() && (e.x0 < c.minX || e.x1 > c.maxX || e.y0 < c.minY || e.y1 > c.maxY)) {
            Caja hoja{c.minX, c.minY, c.maxX, c.maxY};
            hoja.pon(e.x0, e.y0), hoja.pon(e.x1, e.y1);
            // escribe_cabecera writes into buf_, so the part of the body still held there is moved
            // away and put back afterwards.
            std::string cuerpo = std::move(buf_);
            buf_.clear();
            escribe_cabecera(c, &hoja);
            cabecera_texto_ = std::move(buf_);
            buf_ = std::move(cuerpo);
        }
        // Must happen before the last vuelca, which would otherwise send the text to the side
        // file. The reference c is dead from here on.
        cabecera_.reset();
        // Nothing was spilled, so the header is put in front in memory. R2000 files come this way,
        // and A_R2000 then sees the complete text.
        if (resto_ < 0) {
            buf_.insert(0, cabecera_texto_);
        } else {
            fichero_->Escribe(cabecera_texto_);
            std::string trozo(1u << 20, '\0');
            for (::off_t desde = 0;;) {
                // pread takes its position as an argument, so it does not matter that the writes
                // left the descriptor at the end of the file.
                const ::ssize_t n = ::pread(resto_, trozo.data(), trozo.size(), desde);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    const int err = errno;
                    throw ErrorFichero("No se puede leer lo escrito del fichero DXF: " + Razon_Sistema(err), err);
                }
                if (n == 0) break;
                fichero_->Escribe(std::string_view(trozo.data(), static_cast<std::size_t>(n)));
                desde += n;
            }
            ::close(resto_);
            // Marks the descriptor as gone, so that the destructor does not close it a second
            // time.
            resto_ = -1;
        }
        escritos_ += cabecera_texto_.size();
        cabecera_texto_.clear();
    }
    if (r2000_) buf_ = A_R2000(buf_);
    vuelca(true);
    fichero_->Confirma();
}

// Drops everything pending, kept header and side file included, and gives up the target file. It
// may be followed by the destructor, which finds nothing left to close.
void Escritor_Dxf::Abandona() noexcept {
    buf_.clear();
    cabecera_.reset();
    cabecera_texto_.clear();
    if (resto_ >= 0) ::close(resto_);
    resto_ = -1;
    if (fichero_) fichero_->Abandona();
}

void Escritor_Dxf::Pol2Vertices(double X1, double Y1, double Z1, double X2, double Y2, double Z2,
                                const std::string& Capa, std::int32_t Color, bool En3D) {
    texto("  0"), texto("POLYLINE");
    texto("  8"), capa(Capa);
    codigo(62), numero(Color);
    // Group 66 announces the vertices; the point of zeros after it is a placeholder that the
    // record requires.
    codigo(66), texto("1");
    codigo(10), texto("0.0");
    codigo(20), texto("0.0");
    codigo(30), texto("0.0");
    const double v[2][3] = {{X1, Y1, Z1}, {X2, Y2, Z2}};
    for (const auto& p : v) {
        // Measured with the same stretch in Y as is written, so that the box fits the drawing and
        // not the raw data.
        mide(p[0], p[1] * DeformaYDxf);
        texto("  0"), texto("VERTEX");
        texto("  8"), capa(Capa);
        codigo(62), numero(Color);
        codigo(10), fm(p[0]);
        codigo(20), fm(p[1] * DeformaYDxf);
        codigo(30);
        if (En3D) fm(p[2] * DeformaZDxf);
        else texto(" 0.000");
    }
    texto("  0"), texto("SEQEND");
    texto("  8"), capa(Capa);
    codigo(62), numero(Color);
    vuelca(false);
}

void Escritor_Dxf::Polilinea(const VArray<double>& x, const VArray<double>& y, const VArray<double>& Z,
                             std::int32_t n, const std::string& Capa, std::int32_t Color, bool Cerrada, bool En3D,
                             const std::string& tipo_linea, const VArray<double>* bulges, double Elevacion) {
    // With an empty name the group is left out and the polyline takes the line type of its layer.
    auto tipo = [&] {
        if (!tipo_linea.empty()) texto("  6"), texto(tipo_linea);
    };
    texto("  0"), texto("POLYLINE");
    texto("  8"), capa(Capa);
    codigo(62), numero(Color);
    codigo(66), texto("1");
    tipo();
    codigo(10), texto("0.0");
    codigo(20), texto("0.0");
    // The header's Z is a 2D polyline's elevation.
    codigo(30);
    if (!En3D && Elevacion != 0) fm(Elevacion * DeformaZDxf);
    else texto("0.0");
    // Bit 8 is 3D and bit 1 closed: a closed 3D polyline gets 9. An open 2D one needs no flags,
    // and the group is left out.
    if (En3D || Cerrada) codigo(70), numero((En3D ? 8 : 0) | (Cerrada ? 1 : 0));
    // Vertices are read from 1 to n, so the arrays must reach n.
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        texto("  0"), texto("VERTEX");
        texto("  8"), capa(Capa);
        tipo();
        codigo(62), numero(Color);
        codigo(10), fm(x[k]);
        codigo(20), fm(y[k] * DeformaYDxf);
        codigo(30);
        if (En3D) fm(Z[k] * DeformaZDxf);
        else texto("0.000");
        mide(x[k], y[k] * DeformaYDxf);
        // A 3D polyline's vertices have no bulge: its segments are straight.
        if (!En3D && bulges && k <= static_cast<std::size_t>(bulges->UBound()) && (*bulges)[k] != 0) {
            codigo(42), fm((*bulges)[k], 10);
            // The arc strays from its chord by no more than its rise.
            const std::size_t j = i < n ? k + 1 : 1;
            if (i < n || Cerrada) {
                const double ax = x[k], ay = y[k] * DeformaYDxf, bx = x[j], by = y[j] * DeformaYDxf;
                // The rise is the bulge times half the chord: a bulge of 1, a half circle, on a
                // chord of 10 gives 5. The box round the chord is widened by that on all sides.
                const double f = std::fabs((*bulges)[k]) * std::hypot(bx - ax, by - ay) / 2;
                for (const double px : {std::min(ax, bx) - f, std::max(ax, bx) + f})
                    for (const double py : {std::min(ay, by) - f, std::max(ay, by) + f}) mide(px, py);
            }
        }
        // Flag 32 marks the vertex of a 3D polyline and goes with the 8 in its header.
        if (En3D) codigo(70), numero(32);
    }
    texto("  0"), texto("SEQEND");
    texto("  8"), capa(Capa);
    tipo();
    codigo(62), numero(Color);
    vuelca(false);
}

void Escritor_Dxf::Arco(double xc, double yc, double Zc, double Radio, double Ini, double Fin,
                        const std::string& Capa, bool En3D, std::int32_t Color) {
    texto("  0"), texto("ARC");
    texto("  8"), capa(Capa);
    if (Color != 256) codigo(62), numero(Color);
    codigo(10), fm(xc);
    codigo(20), fm(yc * DeformaYDxf);
    codigo(30), En3D ? fm(Zc * DeformaZDxf) : texto("0.000");
    codigo(40), fm(Radio);
    codigo(50), fm(Ini);
    codigo(51), fm(Fin);
    // The whole circle is measured, whatever part of it the arc covers, so the box can be larger
    // than the arc but not smaller. The stretch in Y moves the centre and leaves the radius alone.
    mide(xc - std::fabs(Radio), yc * DeformaYDxf - std::fabs(Radio));
    mide(xc + std::fabs(Radio), yc * DeformaYDxf + std::fabs(Radio));
    vuelca(false);
}

void Escritor_Dxf::Circulo(double xc, double yc, double Zc, double Radio, const std::string& Capa, bool En3D,
                           std::int32_t Color) {
    texto("  0"), texto("CIRCLE");
    texto("  8"), capa(Capa);
    if (Color != 256) codigo(62), numero(Color);
    codigo(10), fm(xc);
    codigo(20), fm(yc * DeformaYDxf);
    codigo(30), En3D ? fm(Zc * DeformaZDxf) : texto("0.000");
    codigo(40), fm(Radio);
    // Taking the radius without its sign keeps the two corners right for a negative one.
    mide(xc - std::fabs(Radio), yc * DeformaYDxf - std::fabs(Radio));
    mide(xc + std::fabs(Radio), yc * DeformaYDxf + std::fabs(Radio));
    vuelca(false);
}

void Escritor_Dxf::Punto(const Punto_Dxf& p, std::int32_t Color, double h, std::int16_t Decimales, bool Textos,
                         bool TresD) {
    // A point whose code is a single slash is left out entirely, labels included.
    if (p.codigo == "/") return;
    // Shared by the point and its labels, so that they lie at the same height.
    auto z = [&] { TresD ? fm(p.z) : texto("0.000"); };
    texto("  0"), texto("POINT");
    texto("  8"), capa(p.capa);
    codigo(62), numero(Color);
    codigo(10), fm(p.x);
    codigo(20), fm(p.y);
    codigo(30), z();
    mide(p.x, p.y);
    if (!Textos) return vuelca(false);
    // Each label goes on its own fixed layer with colour 256, by layer, while the point itself
    // carries the colour it was given. capa() adds the prefix, which matches the layer table.
    auto rotulo = [&](const char* capa_rotulo, double x, double y, const std::string& t) {
        mide_texto(t, x, y, h, 0);
        texto("  0"), texto("TEXT");
        texto("  8"), capa(capa_rotulo);
        codigo(62), numero(256);
        codigo(10), fm(x);
        codigo(20), fm(y);
        codigo(30), z();
        codigo(40), fm(h);
        texto("  1"), texto(t);
    };
    // The leading blank keeps the figure clear of the point. At height 2 the label starts 0.8
    // below it.
    rotulo("Z", p.x, p.y - h / 2.5, " " + S_FM(p.z, Decimales));
    if (!p.nombre.empty()) rotulo("N", p.x, p.y + h, " " + p.nombre);
    const std::string indice = " " + std::to_string(p.indice);
    // Moved left by one text height per character so that it ends before the point: " 12" at
    // height 2 starts 6 to the left and 2 above.
    rotulo("Numero", p.x - static_cast<double>(indice.size()) * h, p.y + h, indice);
    // A code of blanks gets no label. The shift counts characters and not bytes, so accents do not
    // push it further: "ROCA" at height 2 starts (4 + 2) x 2 = 12 to the left.
    if (p.codigo.find_first_not_of(' ') != std::string::npos)
        rotulo("Cod", p.x - static_cast<double>(caracteres(p.codigo) + 2) * h, p.y - h / 2.5, " " + p.codigo);
    vuelca(false);
}

void Escritor_Dxf::Textos(const std::string& Texto, double X1, double Y1, double Angulo_Cent,
                          const std::string& Capa, std::int32_t ColorTexto, double AlturaTexto,
                          const std::string& Estilo, double Z) {
    // An empty text or a single blank shows nothing, so no record is written.
    if (Texto.empty() || Texto == " ") return;
    texto("  0"), texto("TEXT");
    texto("  8"), capa(Capa);
    // Zero and negative colours are written as 256, by layer.
    codigo(62), numero(ColorTexto > 0 ? ColorTexto : 256);
    codigo(10), fm(X1);
    codigo(20), fm(Y1);
    // A missing group 30 reads as height 0, so it is written for other heights alone.
    if (Z != 0) codigo(30), fm(Z);
    codigo(40), fm(AlturaTexto);
    texto("  1"), texto(Texto);
    codigo(50), real(Angulo_Dxf(Angulo_Cent));
    texto("  7"), texto(Estilo.empty() ? std::string("TXT") : sin_blancos(Estilo));
    // The box is turned by the same converted angle as is written, in degrees.
    mide_texto(Texto, X1, Y1, AlturaTexto, Angulo_Dxf(Angulo_Cent));
    vuelca(false);
}

void Escritor_Dxf::Cara(const std::string& Capa, const double (&c)[12]) { Cara(Capa, c, 256); }

void Escritor_Dxf::Cara(const std::string& Capa, const double (&c)[12], std::int32_t Color) {
    // One piece per face: the terrain model's faces are most of a big file.
    static constexpr std::string_view g[] = {" 10 \r\n", " 20 \r\n", " 30 \r\n", " 11 \r\n", " 21 \r\n", " 31 \r\n",
                                             " 12 \r\n", " 22 \r\n", " 32 \r\n", " 13 \r\n", " 23 \r\n", " 33 \r\n"};
    // Faces come in long runs on one layer: its line is formed once.
    if (Capa != cara_capa_ || cara_prefijo_ != PrefijoCapa || Color != cara_color_) {
        cara_capa_ = Capa, cara_prefijo_ = PrefijoCapa, cara_color_ = Color;
        cara_cabeza_ = "  0\r\n3DFACE\r\n  8\r\n";
        utf8_a_cp1252_append(PrefijoCapa, cara_cabeza_);
        utf8_a_cp1252_append(Capa, cara_cabeza_);
        cara_cabeza_ += "\r\n 62 \r\n " + std::to_string(Color) + " \r\n";
    }
    buf_ += cara_cabeza_;
    // The step of three passes over the corners, taking x and y of each.
    for (int i = 0; i < 12; i += 3) mide(c[i], c[i + 1]);
    // Each of the 12 values has 40 bytes: 6 for the code line, 2 for the line end and 32 for the
    // number. A longer short form from S_FM_Corto would need more room here.
    char linea[12 * 40 + 16];
    char* p = linea;
    for (int i = 0; i < 12; ++i) {
        std::memcpy(p, g[i].data(), g[i].size());
        p += g[i].size();
        // A null result means the short form does not apply.
        if (char* fin = S_FM_Corto(p, c[i], 3)) {
            p = fin;
        } else {
            // A value of many digits (or a half to settle): the long form.
            buf_.append(linea, p);
            S_FM_Añade(buf_, c[i], 3);
            p = linea;
        }
        *p++ = '\r', *p++ = '\n';
    }
    // The remainder since the last long value, or the whole face if there was none.
    buf_.append(linea, p);
    vuelca(false);
}

}  // namespace vlm::dxf
