#pragma once
// The CAD releases the user can choose, and the bridge build of each. On
// this system the one bridge is the DXF one, offered first; the releases of
// AutoCAD and ZWCAD are Windows programs driven by their own automation, one
// bridge build per release and bitness. Their builds cannot be made here:
// the table keeps them so a release stored by another system is still
// recognised, shown greyed and told plainly that it needs Windows.
// Header only: the main window's list and the link both read it.
#include <array>
#include <string>
#include <string_view>

namespace vlm::cad_enlace {

// The release of this system's bridge: drawings go out and come in as DXF.
inline constexpr const char* Cad_Version_Dxf = "DXF (LibreCAD y otros programas DXF)";

struct Version_Cad_Fila {
    const char* nombre;   // the release name, compared in full and case-sensitively
    const char* build;    // its bridge library; empty: none exists
    const char* clase;    // the bridge class of that library
    const char* familia;  // the word that names the CAD in messages
    // What the build is made against on Windows: the release's automation
    // type library, the application class it attaches to or starts, and
    // the CAD status-line text ("MODEMACRO") it sets. Empty: no build.
    const char* tipo_biblioteca;
    const char* clase_aplicacion;
    const char* linea_estado;
};

// In the order the names are compared.
inline constexpr std::array<Version_Cad_Fila, 30> Versiones_Cad{{
    {"ZWCAD Classic", "Vlm4_ZWCAD20x32", "c_ZCad20x32", "ZWCAD", "IcadAuto.dll", "ZWCAD.Application", "Velmora 2021"},
    {"ZWCAD 2017(x32)", "Vlm4_ZWCAD21x32", "c_ZCad21x32", "ZWCad", "ZWCAD18.tlb", "ZWCAD.Application.2017", "Velmora 2022"},
    {"ZWCAD 2017(x64)", "Vlm4_ZWCAD21x64", "c_ZCad21x64", "ZWCAD", "ZWCAD18.tlb", "ZWCAD.Application.2017", "Velmora 2022"},
    {"ZWCAD 2018(x32)", "Vlm4_ZWCAD22x32", "c_ZCad22x32", "ZWCad", "ZWCAD18.tlb", "ZWCAD.Application.2018", "Velmora 2022"},
    {"ZWCAD 2018(x64)", "Vlm4_ZWCAD22x64", "c_ZCad22x64", "ZWCAD", "ZWCAD18.tlb", "ZWCAD.Application.2018", "Velmora 2022"},
    {"ZWCAD 2019(x32)", "Vlm4_ZWCAD23x32", "c_ZCad23x32", "ZWCAD", "ZWCAD18.tlb", "ZWCAD.Application.2019", "Velmora 2022"},
    {"ZWCAD 2019(x64)", "Vlm4_ZWCAD23x64", "c_ZCad23x64", "ZWCAD", "ZWCAD18.tlb", "ZWCAD.Application.2019", "Velmora 2022"},
    {"ZWCAD 2020(x32)", "Vlm4_ZWCAD24x32", "c_ZCad24x32", "ZWCAD", "ZWCAD18.tlb", "ZWCAD.Application.2020", "Velmora 2022"},
    {"ZWCAD 2020(x64)", "Vlm4_ZWCAD24x64", "c_ZCad24x64", "ZWCAD", "ZWCAD18.tlb", "ZWCAD.Application.2020", "Velmora 2022"},
    {"ZWCAD 2021(x64)", "Vlm4_ZWCAD25x64", "c_ZCad25x64", "ZWCAD", "ZWCAD21.tlb", "ZWCAD.Application.2021", "Velmora 2024"},
    {"ZWCAD 2025(x64)", "Vlm4_ZWCAD26x64", "c_ZCad26x64", "ZWCAD", "ZWCAD21.tlb", "ZWCAD.Application.2025", "Velmora 2024"},
    {"AutoCad 2000-2(x32)", "Vlm4_Acad15", "c_Cad15", "AutoCad", "ACAD.TLB", "AutoCAD.Application.15", "Velmora 2020"},
    {"AutoCad 2004-6(x32)", "Vlm4_Acad16", "c_Cad16", "AutoCad", "acax16enu.tlb", "AutoCAD.Application.16", "Velmora 2021"},
    {"AutoCad 2007-9(x32)", "Vlm4_Acad17", "c_Cad17", "AutoCad", "acax17enu.tlb", "AutoCAD.Application.17", "Velmora 2023"},
    {"AutoCad 2007-9(x64)", "Vlm4_Acad17x64", "c_Cad17x64", "AutoCad", "acax17enu.tlb", "AutoCAD.Application.17", "Velmora 2023"},
    {"AutoCad 2010-12(x32)", "Vlm4_Acad18", "c_Cad18", "AutoCad", "acax18enu.tlb", "AutoCAD.Application.18", "Velmora 2023"},
    {"AutoCad 2010-12(x64)", "Vlm4_Acad18x64", "c_Cad18x64", "AutoCad", "acax18enu.tlb", "AutoCAD.Application.18", "Velmora 2023"},
    {"AutoCad 2013-14(x32)", "Vlm4_Acad19x32", "c_Cad19x32", "AutoCad", "acax19enu.tlb", "AutoCAD.Application.19", "Velmora 2023"},
    {"AutoCad 2013-14(x64)", "Vlm4_Acad19x64", "c_Cad19x64", "AutoCad", "acax19enu.tlb", "AutoCAD.Application.19", "Velmora 2023"},
    {"AutoCad 2015-16(x32)", "Vlm4_Acad20x32", "c_Cad20x32", "AutoCad", "acax20enu.tlb", "AutoCAD.Application.20", "Velmora 2023"},
    {"AutoCad 2015-16(x64)", "Vlm4_Acad20x64", "c_Cad20x64", "AutoCad", "acax20enu.tlb", "AutoCAD.Application.20", "Velmora 2023"},
    {"AutoCad 2017(x32)", "Vlm4_Acad21x32", "c_Cad21x32", "AutoCad", "acax21enu.tlb", "AutoCAD.Application.21", "Velmora 2023"},
    {"AutoCad 2017(x64)", "Vlm4_Acad21x64", "c_Cad21x64", "AutoCad", "acax21enu.tlb", "AutoCAD.Application.21", "Velmora 2023"},
    {"AutoCad 2018(x32)", "", "", "AutoCad", "", "", ""},
    {"AutoCad 2018(x64)v1", "Vlm4_Acad22x64", "c_Cad22x64", "AutoCad", "acax22enu.tlb", "AutoCAD.Application", "Velmora 2023"},
    {"AutoCad 2018(x64)v2", "Vlm4_Acad22x64v2", "c_Cad22x64v2", "AutoCad", "acax22enu.tlb", "AutoCAD.Application", "Velmora 2023"},
    {"AutoCad 2019(x64)", "Vlm4_Acad23x64", "c_Cad23x64", "AutoCad", "acax23enu.tlb", "AutoCAD.Application.23", "Velmora 2023"},
    {"AutoCad 2020(x64)", "Vlm4_Acad24x64", "c_Cad24x64", "AutoCad", "acax23enu.tlb", "AutoCAD.Application.23", "Velmora 2023"},
    {"AutoCad 2021(x64)", "Vlm4_Acad25x64", "c_Cad25x64", "AutoCad", "acax25enu.tlb", "AutoCAD.Application.24", "Velmora 2023"},
    {"AutoCad 2025(x64)", "Vlm4_Acad26x64", "c_Cad26x64", "AutoCad", "acax25enu.tlb", "AutoCAD.Application", "Velmora 2023"},
}};

// The row of a release name; null for a name outside the table.
inline const Version_Cad_Fila* Version_Cad_Busca(std::string_view nombre) {
    for (const auto& f : Versiones_Cad)
        if (nombre == f.nombre) return &f;
    return nullptr;
}

// A release of the table: a Windows CAD program.
inline bool Necesita_Windows(std::string_view nombre) { return Version_Cad_Busca(nombre) != nullptr; }

// The word naming the CAD in messages: "AutoCad" for any name outside the table.
inline std::string Familia_Cad(std::string_view nombre) {
    const auto* f = Version_Cad_Busca(nombre);
    return f ? f->familia : "AutoCad";
}

// The name the messages show: two releases stand for several years.
inline std::string Nombre_Mostrado(std::string_view nombre) {
    if (nombre == "ZWCAD 2021(x64)") return "ZWCAD 2021-2024(x64/x32)";
    if (nombre == "AutoCad 2021(x64)") return "AutoCad 2021-2024(x64)";
    return std::string(nombre);
}

// What the user is told of a Windows release on this system.
inline std::string Aviso_Necesita_Windows(std::string_view nombre) {
    return std::string(nombre) + " es un programa CAD de Windows y necesita Windows: en este sistema no puede "
                                 "abrirse su enlace.";
}

}  // namespace vlm::cad_enlace
