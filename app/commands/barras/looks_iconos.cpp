/*
 * Works out a look code for each icon of a bar from a snapshot of the program's state. Each icon
 * first gets a default that depends on its kind and group, then the rule for its command in that
 * group, if there is one, replaces it. The same command can follow different conditions in
 * different groups, so the group number must match the bar being drawn. Nothing is stored between
 * calls: after a state change the looks have to be computed again.
 */
#include "app/commands/barras/looks_iconos.h"

#include <cstring>
#include <map>
#include <optional>

namespace vlm::barras {

namespace {

struct Version {
    const char* orden;
    const char* nombre;
};
// The names are compared character for character with Version_CAD, so a changed spelling here
// stops the matching icon from showing as pressed.
constexpr Version versiones[] = {
    {"7111", "AutoCad 2010-12(x32)"}, {"7112", "AutoCad 2007-9(x32)"},  {"7113", "AutoCad 2004-6(x32)"},
    {"7114", "AutoCad 2000-2(x32)"},  {"7115", "ZWCAD Classic"},        {"7116", "AutoCad 2010-12(x64)"},
    {"7117", "AutoCad 2013-14(x32)"}, {"7118", "AutoCad 2013-14(x64)"}, {"7119", "AutoCad 2015-16(x32)"},
    {"7121", "AutoCad 2015-16(x64)"}, {"7122", "AutoCad 2007-9(x64)"},  {"7123", "AutoCad 2017(x64)"},
    {"7124", "GstarCAD 2019(x32)"},   {"7125", "AutoCad 2017(x32)"},    {"7126", "AutoCad 2018(x64)v1"},
    {"7127", "AutoCad 2018(x32)"},    {"7128", "ZWCAD 2018(x32)"},      {"7129", "ZWCAD 2018(x64)"},
    {"7131", "AutoCad 2018(x64)v2"},  {"7132", "AutoCad 2019(x64)"},    {"7133", "ZWCAD 2019(x32)"},
    {"7134", "ZWCAD 2019(x64)"},      {"7141", "ZWCAD 2017(x32)"},      {"7142", "ZWCAD 2017(x64)"},
    {"7143", "ZWCAD 2020(x32)"},      {"7144", "ZWCAD 2020(x64)"},      {"7145", "AutoCad 2020(x64)"},
    {"7146", "ZWCAD 2021(x64)"},      {"7147", "AutoCad 2021(x64)"},    {"7148", "AutoCad 2025(x64)"},
    {"7149", "ZWCAD 2025(x64)"},
};

// The look of a rule: on/off, dimmed or not.
std::int16_t look(bool on, bool atenuado = false) {
    // Dimming adds 10 and keeps the on/off digit: 0 off, 1 on, 10 off and dimmed, 11 on and
    // dimmed.
    return atenuado ? static_cast<std::int16_t>(on ? 11 : 10) : static_cast<std::int16_t>(on ? 1 : 0);
}

// The rule of one command in a group; nullopt when the command has none.
std::optional<std::int16_t> regla(int grupo, const std::string& n, const Estado_Iconos& e) {
    switch (grupo) {
    case 2: {
        const std::map<std::string, bool> t = {
            {"6005", e.Escala_Grafica_Ver}, {"6006", e.Escala_Color_Ver}, {"1821", e.Lateral_Visible},
            {"1874", e.Barra_H_Visible},    {"1875", e.Barra_V_Visible},  {"1869", e.Forzar},
            {"1864", e.Reja},               {"1863", e.Orto},             {"1866", e.Cercano_Activo},
            // Pressed while the boxes that follow the pointer show, as the
            // status strip's icon of the same command is.
            {"1891", e.Datos_Ocultos == 0},
        };
        // Kept out of the table because it can decline: in the 3D view it has no rule and the
        // default look stays.
        if (n == "1873") return e.Vista_3D ? std::nullopt : std::optional<std::int16_t>(look(e.Barra_Fija == 0));
        if (auto i = t.find(n); i != t.end()) return look(i->second);
        return std::nullopt;
    }
    case 3: {
        const bool hay = e.DibujaPtos == 1 && e.nPtos > 0;
        // A: points drawn and posNom is 1; B: points drawn with another posNom; C: no points, or
        // drawing off. Case C dims every command of the table, case B only those marked bc. With
        // 12 points drawn, posNom 0, EstiloColor 2 and RotNum 1, the case is B: 9112 gives 1, 9131
        // gives 0 and 9141 gives 11.
        const char caso = hay ? (e.posNom == 1 ? 'A' : 'B') : 'C';
        const bool c = caso == 'C', bc = caso != 'A';
        if (n == "9101") return look(e.DibujaPtos == 1);
        // These two do not show as pressed in any state; they are only plain or dimmed.
        if (n == "9123" || n == "9124") return static_cast<std::int16_t>(c ? 10 : 0);
        const std::map<std::string, std::pair<bool, bool>> t = {
            {"9111", {e.EstiloColor == 1, c}}, {"9112", {e.EstiloColor == 2, c}}, {"9113", {e.EstiloColor == 3, c}},
            {"9114", {e.EstiloColor == 4, c}}, {"9121", {e.posCód == 0, c}},      {"9122", {e.posCód == 1, c}},
            {"9131", {e.posNom == 1, c}},      {"9141", {e.RotNum == 1, bc}},     {"9142", {e.RotNom == 1, bc}},
            {"9143", {e.RotX == 1, bc}},       {"9144", {e.RotY == 1, bc}},       {"9145", {e.RotCta == 1, bc}},
            {"9146", {e.RotCód == 1, bc}},     {"9147", {e.colCód == 0, bc}},     {"9148", {e.colCód == 1, bc}},
        };
        if (auto i = t.find(n); i != t.end()) return look(i->second.first, i->second.second);
        return std::nullopt;
    }
    case 4:
        if (n == "9201") return look(e.DibujaPol == 1 && e.NoPoli > 0);
        if (n == "9202") return look(e.DibujaPol == 1 && e.NoPoli > 0 && e.Orden_9202);
        return std::nullopt;
    case 5:
        if (n == "9501") return look(e.NoTex > 0 && e.posNum == 1);
        return std::nullopt;
    case 10: {
        // With drawing off or a negative NoTri the whole group keeps its default looks; a NoTri of
        // 0 still gets the rules.
        if (e.DibujarTrianulos != 1 || e.NoTri < 0) return std::nullopt;
        const std::map<std::string, bool> t = {
            {"9301", e.DibujarTrianulos == 1}, {"9311", e.ContornoCol == 1},     {"4319", e.Orden_4319},
            {"4315", e.DibujaCentroT == 1},    {"9321", e.EstiloTriangulos == 2}, {"9322", e.EstiloTriangulos == 3},
            {"9323", e.EstiloTriangulos == 4}, {"9324", e.Orden_9324},
        };
        if (auto i = t.find(n); i != t.end()) return look(i->second);
        return std::nullopt;
    }
    case 11: {
        // The guard matches group 10 but tests the curve drawing. Commands 4319 and 4315 occur in
        // both groups, so either bar can show them under its own guard.
        if (e.DibujarCurvado != 1 || e.NoTri < 0) return std::nullopt;
        const std::map<std::string, bool> t = {
            {"9401", e.DibujarCurvado == 1}, {"4319", e.Orden_4319},       {"4315", e.DibujaCentroT == 1},
            {"9411", e.EstiloCurvas == 1},   {"9412", e.EstiloCurvas == 2}, {"9421", e.Contorno == 1},
            {"9422", e.Contorno == 2},
        };
        if (auto i = t.find(n); i != t.end()) return look(i->second);
        return std::nullopt;
    }
    case 14:
        // Version_de_Orden gives an empty text, not null, for an unknown command, so reading its
        // first character is valid and sends such commands to nullopt.
        if (const char* v = Version_de_Orden(n); *v) return look(e.Version_CAD == v);
        return std::nullopt;
    case 15: {
        const double x = e.Exageracion_3D;
        if (n == "8801" || n == "8803") return look(e.Vista_3D);
        // Anything below 2 presses 8851, while the steps after it need an exact match: 1.5 presses
        // 8851, 10 presses 8856, and 2.5 presses none of them.
        if (n == "8851") return look(x < 2);
        const std::map<std::string, double> t = {{"8852", 2},  {"8853", 3},  {"8854", 4},  {"8855", 5},
                                                 {"8856", 10}, {"8857", 15}, {"8858", 20}, {"8859", 30}};
        if (auto i = t.find(n); i != t.end()) return look(x == i->second);
        for (int k = 0; k < 5; ++k)
            if (n == std::to_string(8862 + k)) return look(e.Opciones_3D[k]);
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

}  // namespace

const char* Version_de_Orden(const std::string& orden) {
    for (const Version& v : versiones)
        if (orden == v.orden) return v.nombre;
    // Both results point to string literals, so the caller may keep the pointer and must not free
    // it.
    return "";
}

std::vector<std::int16_t> Looks_Iconos(int grupo, const std::vector<Icono_Bar>& iconos, const Estado_Iconos& e) {
    std::vector<std::int16_t> r;
    r.reserve(iconos.size());
    for (const Icono_Bar& i : iconos) {
        // The common reset; group 3 first makes every numbered icon plain, whatever its kind.
        std::int16_t l;
        // An icon without a command gets 1 in every group and is not passed to the rules.
        if (i.Infomacion.empty()) l = 1;
        else if (grupo == 3) l = 0;
        else l = i.Tipo == 5 || i.Tipo == 6 || i.Tipo == 8 ? -1 : 0;
        if (!i.Infomacion.empty())
            if (auto v = regla(grupo, i.Infomacion, e)) l = *v;
        // One look is added per icon in the same order, so result k belongs to icon k.
        r.push_back(l);
    }
    return r;
}

}  // namespace vlm::barras
