#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/fichero_atomico.h"
#include "vlm_test/support.h"

namespace fs = std::filesystem;
using namespace vlm;

namespace {
std::size_t temporales(const fs::path& carpeta) {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(carpeta))
        if (e.path().filename().string().find(".tmp-") != std::string::npos) ++n;
    return n;
}
}  // namespace

TEST(GuardaAtomico, EscribeYReemplaza) {
    test::TempDir d;
    const std::string ruta = (d.path() / "obra.vel").string();
    Guarda_Atomico(ruta, {"Velmora ", "1.2.600"});
    EXPECT_EQ(Lee_Fichero_Entero(ruta), "Velmora 1.2.600");
    Guarda_Atomico(ruta, {"otro"});
    EXPECT_EQ(Lee_Fichero_Entero(ruta), "otro");
    EXPECT_EQ(temporales(d.path()), 0u);
}

TEST(GuardaAtomico, UnFalloDejaElFicheroViejo) {
    test::TempDir d;
    // The target is a folder: the rename fails after the bytes were written.
    const fs::path carpeta = d.path() / "plano.vel";
    fs::create_directory(carpeta);
    fs::path dentro = carpeta / "x";
    Guarda_Atomico(dentro.string(), {"viejo"});
    EXPECT_THROW(Guarda_Atomico(carpeta.string(), {"nuevo"}), ErrorFichero);
    EXPECT_TRUE(fs::is_directory(carpeta));
    EXPECT_EQ(Lee_Fichero_Entero(dentro.string()), "viejo");
    EXPECT_EQ(temporales(d.path()), 0u);
    // A folder that does not exist.
    EXPECT_THROW(Guarda_Atomico((d.path() / "no" / "hay.vel").string(), {"x"}), ErrorFichero);
    EXPECT_THROW(Lee_Fichero_Entero((d.path() / "falta.vel").string()), ErrorFichero);
}

// A process killed in the middle of saving leaves the old file or the new
// one, whole, never a mix or a truncated file.
TEST(GuardaAtomico, MatarAlGuardarNoRompeElFichero) {
    test::TempDir d;
    const std::string ruta = (d.path() / "grande.vel").string();
    const std::string a(24u << 20, 'a'), b(24u << 20, 'b');
    Guarda_Atomico(ruta, {a});
    for (int intento = 0; intento < 6; ++intento) {
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            for (int i = 0;; ++i) Guarda_Atomico(ruta, {(i % 2) ? a : b});
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + 37 * intento));
        ::kill(hijo, SIGKILL);
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        const std::string leido = Lee_Fichero_Entero(ruta);
        ASSERT_TRUE(leido == a || leido == b) << "intento " << intento << ": " << leido.size() << " bytes";
    }
}
