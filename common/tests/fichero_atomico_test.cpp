#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "common/fichero_atomico.h"
#include "common/hilos.h"
#include "vlm_test/hijo.h"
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
        test::Hijo hijo([&] {
            for (int i = 0;; ++i) Guarda_Atomico(ruta, {(i % 2) ? a : b});
        });
        ASSERT_TRUE(hijo.empezado()) << hijo.error();
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + 37 * intento));
        hijo.mata();
        const std::string leido = Lee_Fichero_Entero(ruta);
        ASSERT_TRUE(leido == a || leido == b) << "intento " << intento << ": " << leido.size() << " bytes";
    }
    // What the killed saves left goes with the next save.
    Guarda_Atomico(ruta, {"fin"});
    EXPECT_EQ(temporales(d.path()), 0u);
}

namespace {
std::string maquina() {
    char h[256] = {};
    ::gethostname(h, sizeof h - 1);
    return h;
}
pid_t proceso_terminado() {
    test::Hijo h([] {});
    const pid_t p = h.pid();
    h.espera();
    return p;
}
}  // namespace

// Only leftovers from this machine whose lock no running save holds are
// removed, of any file saved into the folder (a killed "save as" to a new
// name too), whatever process number their name carries: a dead one, a
// live process's (numbers come back), this very process's (a new run in a
// PID namespace gets the crashed run's number). A save still running, here
// or in another process, and one on another machine keep their temporary.
TEST(GuardaAtomico, QuitaSoloLosRestosHuerfanos) {
    test::TempDir d;
    const std::string ruta = (d.path() / "obra.vel").string();
    const std::string muerto = std::to_string(proceso_terminado());
    const std::string vivo = std::to_string(::getppid());
    const std::string yo = std::to_string(::getpid());
    auto resto = [&](const std::string& n) {
        std::ofstream(d.path() / n) << "a medias";
        return d.path() / n;
    };
    struct Caso {
        fs::path f;
        bool queda;
    };
    const std::vector<Caso> casos = {
        {resto(".obra.vel.tmp-" + muerto + "@" + maquina() + "-a1B2c3"), false},
        {resto(".obra.vel.tmp-" + vivo + "@" + maquina() + "-d4E5f6"), false},
        {resto(".obra.vel.tmp-" + yo + "@" + maquina() + "-s9T0u1"), false},
        {resto(".obra.vel.tmp-" + muerto + "@otra-maquina-g7H8i9"), true},
        {resto(".otra.vel.tmp-" + muerto + "@" + maquina() + "-j0K1l2"), false},
        {resto(".obra.vel.tmp-m3N4o5"), true},
    };
    // A save running in another process, its temporary named after a number
    // that no process has now.
    const fs::path ajeno = resto(".obra.vel.tmp-" + muerto + "@" + maquina() + "-v2W3x4");
    test::Cerrojo_En_Otro_Proceso otro_proceso(ajeno.string());
    ASSERT_TRUE(otro_proceso.tomado()) << otro_proceso.error();
    // A save of another file of the folder running in this process.
    Fichero_Atomico en_curso((d.path() / "otra.vel").string());
    en_curso.Escribe("y");
    Guarda_Atomico(ruta, {"x"});
    for (const auto& c : casos) EXPECT_EQ(fs::exists(c.f), c.queda) << c.f;
    EXPECT_TRUE(fs::exists(ajeno));
    EXPECT_EQ(temporales(d.path()), 4u);  // two kept above, the other process's, this one's
    en_curso.Confirma();
    EXPECT_EQ(Lee_Fichero_Entero((d.path() / "otra.vel").string()), "y");
    // Opening goes through the same tidying.
    const fs::path otro = resto(".obra.vel.tmp-" + yo + "@" + maquina() + "-p6Q7r8");
    Limpia_Temporales(ruta);
    EXPECT_FALSE(fs::exists(otro));
    EXPECT_TRUE(fs::exists(ajeno));
    otro_proceso.suelta();
    Limpia_Temporales(ruta);
    EXPECT_FALSE(fs::exists(ajeno));
    EXPECT_EQ(Lee_Fichero_Entero(ruta), "x");
}

namespace {
// Holds the kept thread of suelta_aparte (what it is given is dropped there
// in order) until released, so what a save hands it can be seen pending.
class Retiene_Sueltas {
public:
    Retiene_Sueltas() {
        auto e = estado_;
        vlm::suelta_aparte(std::shared_ptr<const int>(new int(0), [e](const int* p) {
            std::unique_lock<std::mutex> l(e->m);
            // A guard of some seconds only keeps a fault from hanging the test.
            e->cv.wait_for(l, std::chrono::seconds(10), [&] { return e->suelto; });
            delete p;
        }));
    }
    ~Retiene_Sueltas() { suelta(); }
    void suelta() {
        {
            std::lock_guard<std::mutex> l(estado_->m);
            estado_->suelto = true;
        }
        estado_->cv.notify_all();
    }
    // Returns once the kept thread has dropped everything handed to it so far.
    static bool espera_sueltas() {
        auto e = std::make_shared<Estado>();
        vlm::suelta_aparte(std::shared_ptr<const int>(new int(0), [e](const int* p) {
            {
                std::lock_guard<std::mutex> l(e->m);
                e->suelto = true;
            }
            e->cv.notify_all();
            delete p;
        }));
        std::unique_lock<std::mutex> l(e->m);
        return e->cv.wait_for(l, std::chrono::seconds(10), [&] { return e->suelto; });
    }

private:
    struct Estado {
        std::mutex m;
        std::condition_variable cv;
        bool suelto = false;
    };
    std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
};
}  // namespace

// A large file being replaced is not freed by the save itself (the rename
// dropping its last name frees its blocks and pages there, a third of a
// survey's save): it keeps a second name, dropped on the kept thread after.
// A small file, or one with another name of the user's, goes at once. The
// old bytes stay readable to whoever had the file open, the new ones are in
// place as the save returns, and nothing is left once the thread has run.
TEST(GuardaAtomico, ElFicheroGrandeReemplazadoSeLiberaAparte) {
    struct Caso {
        std::size_t bytes;
        bool enlace_del_usuario;
        nlink_t nombres_al_volver;  // of the old file, as the save returns
        std::size_t temporales_al_volver;
    };
    const Caso casos[] = {
        {std::size_t{33} << 20, false, 1, 1},
        {std::size_t{1} << 10, false, 0, 0},
        {std::size_t{33} << 20, true, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.bytes) + (c.enlace_del_usuario ? " con enlace" : ""));
        test::TempDir d;
        const std::string ruta = (d.path() / "obra.vel").string();
        Guarda_Atomico(ruta, {std::string(c.bytes, 'v')});
        if (c.enlace_del_usuario) fs::create_hard_link(ruta, d.path() / "copia.vel");
        const int fd = ::open(ruta.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        {
            Retiene_Sueltas retiene;
            Guarda_Atomico(ruta, {"nuevo"});
            struct stat st{};
            ASSERT_EQ(::fstat(fd, &st), 0);
            EXPECT_EQ(st.st_nlink, c.nombres_al_volver);
            EXPECT_EQ(Lee_Fichero_Entero(ruta), "nuevo");
            EXPECT_EQ(temporales(d.path()), c.temporales_al_volver);
            retiene.suelta();
            ASSERT_TRUE(Retiene_Sueltas::espera_sueltas());
        }
        struct stat st{};
        ASSERT_EQ(::fstat(fd, &st), 0);
        EXPECT_EQ(st.st_nlink, c.enlace_del_usuario ? 1u : 0u);
        EXPECT_EQ(st.st_size, static_cast<off_t>(c.bytes));
        char primero = 0;
        EXPECT_EQ(::pread(fd, &primero, 1, 0), 1);
        EXPECT_EQ(primero, 'v');
        ::close(fd);
        EXPECT_EQ(temporales(d.path()), 0u);
        EXPECT_EQ(Lee_Fichero_Entero(ruta), "nuevo");
    }
}

// Saving through a symbolic link writes the file it points at: the link
// stays a link and the file keeps its permissions.
TEST(GuardaAtomico, EnlaceSimbolicoSigueSiendoEnlace) {
    test::TempDir d;
    fs::create_directory(d.path() / "datos");
    const fs::path real = d.path() / "datos" / "obra.vel";
    Guarda_Atomico(real.string(), {"viejo"});
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path enlace = d.path() / "obra.vel";
    const fs::path enlace2 = d.path() / "atajo.vel";
    fs::create_symlink("datos/obra.vel", enlace);  // relative
    fs::create_symlink(enlace, enlace2);           // a link to the link
    Guarda_Atomico(enlace2.string(), {"nuevo"});
    EXPECT_TRUE(fs::is_symlink(enlace));
    EXPECT_TRUE(fs::is_symlink(enlace2));
    EXPECT_EQ(Lee_Fichero_Entero(real.string()), "nuevo");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(temporales(d.path()), 0u);
    EXPECT_EQ(temporales(d.path() / "datos"), 0u);
    // A link whose file is not there yet: the file is made where it points.
    const fs::path colgante = d.path() / "nuevo.vel";
    fs::create_symlink("datos/nuevo.vel", colgante);
    Guarda_Atomico(colgante.string(), {"primero"});
    EXPECT_TRUE(fs::is_symlink(colgante));
    EXPECT_EQ(Lee_Fichero_Entero((d.path() / "datos" / "nuevo.vel").string()), "primero");
    // A loop of links is refused, nothing written.
    fs::create_symlink("b.vel", d.path() / "a.vel");
    fs::create_symlink("a.vel", d.path() / "b.vel");
    EXPECT_THROW(Guarda_Atomico((d.path() / "a.vel").string(), {"x"}), ErrorFichero);
}

// A big file read for decoding holds the very bytes of an ordinary read;
// small ones, and ones that cannot be read, behave as an ordinary read.
TEST(GuardaAtomico, FicheroLeidoIgualQueLeidoEntero) {
    test::TempDir d;
    std::string grande(5u << 20, '\0');
    for (std::size_t i = 0; i < grande.size(); ++i) grande[i] = static_cast<char>(i * 131 % 251);
    for (const std::string& contenido : {grande, std::string("Velmora 1.2.600"), std::string()}) {
        const std::string ruta = (d.path() / "obra.vel").string();
        Guarda_Atomico(ruta, {contenido});
        Fichero_Leido f(ruta);
        EXPECT_EQ(f.bytes().size(), contenido.size());
        EXPECT_TRUE(f.bytes() == contenido);
        Fichero_Leido movido = std::move(f);
        EXPECT_TRUE(movido.bytes() == contenido);
    }
    EXPECT_THROW(Fichero_Leido((d.path() / "falta.vel").string()), ErrorFichero);
}

// A survey-sized file is read in pieces at once: every byte lands where an
// ordinary read puts it (the pattern's period is prime, so a piece put at
// another huge page would show), whatever the pieces' edges.
TEST(GuardaAtomico, FicheroGrandeLeidoEnPiezasIgualQueLeidoEntero) {
    test::TempDir d;
    const std::string ruta = (d.path() / "levantamiento.vel").string();
    for (const std::size_t tamaño : {(std::size_t{97} << 20) + 12345, std::size_t{64} << 20}) {
        std::string contenido(tamaño, '\0');
        for (std::size_t i = 0; i < contenido.size(); ++i) contenido[i] = static_cast<char>(i * 131 % 251);
        Guarda_Atomico(ruta, {contenido});
        const Fichero_Leido f(ruta);
        ASSERT_EQ(f.bytes().size(), contenido.size());
        std::size_t distinto = 0;
        while (distinto < contenido.size() && f.bytes()[distinto] == contenido[distinto]) ++distinto;
        EXPECT_EQ(distinto, contenido.size()) << "first byte that differs, of " << tamaño;
    }
}
