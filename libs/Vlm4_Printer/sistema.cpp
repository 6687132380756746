// System services of c_Print.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "libs/Vlm4_Printer/c_print.h"
#include "platform/dialogs/dialogos.h"

namespace {

// Lists the files of a folder that end in a given extension, and answers the system information
// and key queries with a fixed message and a fixed failure. The listing compares upper-cased
// copies made here byte by byte; the cast to unsigned char is needed because toupper is undefined
// for negative values.
std::string mayusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void c_Print::Dir_Arcivos_Carpeta(const std::string& Dirr, std::int32_t& N, VArray<std::string>& Arch,
                                  const std::string& Extension) {
    namespace fs = std::filesystem;
    // An empty folder name leaves N and Arch as they were, whereas a folder that cannot be opened
    // gives N = 0.
    if (Dirr.empty()) return;
    std::vector<std::string> nombres;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(Dirr), ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        const std::string n = it->path().filename().string();
        if (n.empty() || n[0] == '.') continue;  // hidden
        nombres.push_back(n);
    }
    // By character code: upper-case letters before lower-case ones.
    std::sort(nombres.begin(), nombres.end());
    // Sized for every file found, before filtering: with 5 files and 2 matches, N is 2 and only
    // entries 1 and 2 are filled.
    Arch.ReDim(static_cast<std::int32_t>(nombres.size()));
    const std::string ext = mayusculas(Extension);
    std::int32_t n = 0;
    for (const std::string& nombre : nombres) {
        // At the end only: "x.vel.bak", a backup, is no work file.
        const std::string m = mayusculas(nombre);
        // An empty extension matches nothing.
        if (ext.empty() || m.size() < ext.size() || m.compare(m.size() - ext.size(), ext.size(), ext) != 0) continue;
        // Keeps the name's own case: "Plano.VEL" with ".vel" gives "Plano". The dot goes only if
        // Extension includes it.
        Arch[static_cast<std::size_t>(++n)] = nombre.substr(0, nombre.size() - ext.size());
    }
    N = n;
}

void c_Print::StartSysInfo() {
    vlm::platform::dialogos().MsgBox("La información del sistema no está disponible en este momento",
                                     vlm::platform::msg::OK, "Velmora");
}

bool c_Print::GetKeyValue(std::int32_t, const std::string&, const std::string&, std::string& KeyVal) {
    KeyVal.clear();
    return false;
}
