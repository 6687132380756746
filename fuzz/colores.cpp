// The interface colours as the menu bar, the icon buttons and the windows
// read them: texts of the settings area "Colores" in the user's settings
// file (an INI file anyone can edit), each read on its own.
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/commands/barras/colores_ventana.h"
#include "common/colores_interfaz.h"
#include "fuzz/comun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static const std::string carpeta = [] {
        const std::string c = vlm::fuzz::carpeta_temporal() + "/config";
        std::filesystem::create_directories(c + "/Velmora");
        setenv("XDG_CONFIG_HOME", c.c_str(), 1);
        return c;
    }();
    static long vez = 0;
    const std::string ruta = vlm::fuzz::escribe("config/Velmora/Velmora.ini", vlm::fuzz::bytes_de(datos, n));
    // Every input a new stamp: the store reads the file again only when it changed.
    std::filesystem::last_write_time(ruta, std::filesystem::file_time_type(std::chrono::seconds(++vez)));
    (void)vlm::Lee_Esquema_Colores();
    const auto f = vlm::barras::Lee_Colores_Formulario();
    VLM_FUZZ_CUMPLE(f.texto != 0 && f.fondo != 0);
    return 0;
}
