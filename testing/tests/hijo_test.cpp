// The copies of a test process a test kills: a fork that fails signals
// nothing (kill(-1, ...) would reach every process the user may signal), and
// a child already waited for is not signalled again (its number may be
// another process's by then).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "vlm_test/hijo.h"
#include "vlm_test/support.h"

namespace {

using vlm::test::Hijo;

std::vector<pid_t> señalados;
int anota(pid_t p, int s) {
    señalados.push_back(p);
    return p > 0 ? vlm::test::mata_hijo(p, s) : 0;  // never on a pid the test did not get from its fork
}
pid_t fork_que_falla() {
    errno = EAGAIN;  // a process limit reached
    return -1;
}

// Every Hijo here signals through anota, which never passes a pid <= 0 on: a fault planted in the
// helper cannot reach kill(-1, ...).
// Signal 0 throughout (only whether it would be sent), but for the test's own children at the end.
TEST(Hijo, ElKillDelSistemaRehusaLoQueNoEsUnHijo) {
    // A child that starts a grandchild and writes its number down: both are this test's.
    vlm::test::TempDir d;
    const auto nieto_f = d.path() / "nieto";
    Hijo h([&] {
        Hijo nieto([] { for (;;) ::pause(); });
        // Written under another name and renamed: the wait below looks for any
        // name holding "nieto", and must not find the note half made.
        const auto apunte = d.path() / "apunte";
        std::ofstream(apunte) << nieto.pid();
        std::filesystem::rename(apunte, nieto_f);
        for (;;) ::pause();
    }, {::fork, anota});
    ASSERT_TRUE(h.empezado()) << h.error();
    ASSERT_TRUE(vlm::test::espera_fichero_con(d.path().string(), "nieto", std::chrono::seconds(60)));
    pid_t nieto = 0;
    std::ifstream(nieto_f) >> nieto;
    ASSERT_GT(nieto, 0);
    // A child that ended and was waited for: its number is nobody's of this test any more.
    Hijo acabado([] {}, {::fork, anota});
    ASSERT_TRUE(acabado.empezado());
    const pid_t ido = acabado.pid();
    acabado.espera();
    const struct {
        pid_t pid;
        int esperado;
        const char* que;
    } casos[] = {
        {-1, -1, "a failed fork's -1 (every process)"},
        {0, -1, "0 (the whole group)"},
        {::getpid(), -1, "the test itself"},
        {::getppid(), -1, "the test's parent"},
        {1, -1, "init"},
        {ido, -1, "a child already waited for"},
        {h.pid(), 0, "a running child"},
        {nieto, 0, "a running grandchild"},
    };
    for (const auto& c : casos) {
        errno = 0;
        EXPECT_EQ(vlm::test::mata_hijo(c.pid, 0), c.esperado) << c.que << " " << c.pid;
        if (c.esperado < 0) {
            EXPECT_EQ(errno, ESRCH) << c.que;
        }
        EXPECT_EQ(vlm::test::es_descendiente(c.pid), c.esperado == 0) << c.que;
    }
    EXPECT_EQ(vlm::test::mata_hijo(nieto, SIGKILL), 0);
    for (int i = 0; i < 6000 && vlm::test::es_descendiente(nieto); ++i) ::usleep(10'000);
    // Killed, it is a zombie until its parent waits: not running, refused.
    EXPECT_FALSE(vlm::test::es_descendiente(nieto));
    EXPECT_TRUE(h.mata());
}

TEST(Hijo, UnForkQueFallaNoSeñalaNada) {
    señalados.clear();
    bool corrió = false;
    {
        Hijo h([&] { corrió = true; }, {fork_que_falla, anota});
        EXPECT_FALSE(h.empezado());
        EXPECT_EQ(h.pid(), -1);
        EXPECT_NE(h.error().find("fork"), std::string::npos) << h.error();
        EXPECT_FALSE(h.mata());
        EXPECT_EQ(h.espera(), -1);
    }  // nor its end
    EXPECT_FALSE(corrió);
    EXPECT_EQ(señalados, std::vector<pid_t>{});
}

TEST(Hijo, SeMataUnaVezYSoloEse) {
    señalados.clear();
    pid_t suyo = 0;
    {
        Hijo h([] { for (;;) ::pause(); }, {::fork, anota});
        ASSERT_TRUE(h.empezado()) << h.error();
        suyo = h.pid();
        EXPECT_GT(suyo, 0);
        EXPECT_TRUE(h.mata());
        EXPECT_FALSE(h.mata());
    }
    EXPECT_EQ(señalados, std::vector<pid_t>{suyo});
    // Gone: no process of that number is this test's child any more.
    EXPECT_EQ(::waitpid(suyo, nullptr, WNOHANG), -1);
    // One left running is killed at the end of its scope.
    señalados.clear();
    { Hijo h([] { for (;;) ::pause(); }, {::fork, anota}); }
    EXPECT_EQ(señalados.size(), 1u);
}

TEST(Hijo, ElHijoAcabaAlFinDeSuCuerpo) {
    vlm::test::TempDir d;
    const auto f = d.path() / "de.txt";
    Hijo h([&] { std::ofstream(f) << "hijo"; }, {::fork, anota});
    ASSERT_TRUE(h.empezado()) << h.error();
    const int st = h.espera();
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0);
    EXPECT_TRUE(std::filesystem::exists(f));
    EXPECT_FALSE(h.mata());
    // What it throws ends it, never back in the test runner.
    Hijo e([] { throw std::runtime_error("no"); }, {::fork, anota});
    ASSERT_TRUE(e.empezado());
    const int se = e.espera();
    ASSERT_TRUE(WIFEXITED(se));
    EXPECT_EQ(WEXITSTATUS(se), 1);
}

TEST(Hijo, EsperaElFicheroDelHijo) {
    vlm::test::TempDir d;
    Hijo h([&] {
        ::usleep(50'000);
        std::ofstream(d.path() / (".a.tmp-" + std::to_string(::getpid()) + "@x")) << 1;
        for (;;) ::pause();
    }, {::fork, anota});
    ASSERT_TRUE(h.empezado());
    EXPECT_TRUE(vlm::test::espera_fichero_con(d.path().string(), ".tmp-" + std::to_string(h.pid()) + "@",
                                              std::chrono::seconds(60)));
    EXPECT_FALSE(vlm::test::espera_fichero_con(d.path().string(), "nunca", std::chrono::milliseconds(20)));
    h.mata();
}

// A lock another process holds: taken before the constructor returns, held
// (this process cannot take it) until `suelta`, then free.
TEST(Hijo, ElCerrojoDeOtroProcesoSeTieneHastaSoltarlo) {
    vlm::test::TempDir d;
    const std::string f = (d.path() / "copia.cerrojo").string();
    auto libre = [&] {
        const int fd = ::open(f.c_str(), O_RDONLY);
        const bool r = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0) ::close(fd);
        return r;
    };
    vlm::test::Cerrojo_En_Otro_Proceso otro(f);
    ASSERT_TRUE(otro.tomado()) << otro.error();
    EXPECT_FALSE(libre());
    otro.suelta();
    EXPECT_TRUE(libre());
}

// A child that never makes its ready mark (the lock held here for good, what
// it does first never ending) is given up on within the bound, with the
// reason, and killed: the test is not hung.
TEST(Hijo, UnHijoQueNoDaSuAvisoSeDejaAlLimiteConSuRazon) {
    vlm::test::TempDir d;
    const std::string f = (d.path() / "tomado.cerrojo").string();
    const int fd = ::open(f.c_str(), O_RDONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    auto antes = std::chrono::steady_clock::now();
    {
        vlm::test::Cerrojo_En_Otro_Proceso otro(f, std::chrono::milliseconds(300));
        EXPECT_FALSE(otro.tomado());
        EXPECT_NE(otro.error().find("did not take the lock on " + f + " within 300 ms"), std::string::npos) << otro.error();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(30));
    // Still this process's alone: the child that waited for it is gone.
    EXPECT_EQ(::flock(fd, LOCK_UN), 0);
    ::close(fd);

    antes = std::chrono::steady_clock::now();
    const auto m = vlm::test::mata_con_temporal_en_disco(
        d.path().string(), [] { for (;;) ::pause(); }, [] {}, std::chrono::milliseconds(300));
    EXPECT_TRUE(m.empezado);
    EXPECT_FALSE(m.primero_hecho);
    EXPECT_NE(m.error.find("did not end its first step within 300 ms"), std::string::npos) << m.error;
    EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(30));
}

// The child is killed with its temporary on disk, after what it does first;
// a child that ends before that is told, and not waited for a minute.
TEST(Hijo, MatadoConSuTemporalEnDisco) {
    vlm::test::TempDir d;
    const std::string carpeta = d.path().string();
    const auto m = vlm::test::mata_con_temporal_en_disco(
        carpeta, [&] { std::ofstream(d.path() / "primero") << 1; },
        [&] {
            ::usleep(50'000);  // a save that takes a while before its temporary is there
            std::ofstream(d.path() / (".a.tmp-" + std::to_string(::getpid()) + "@x")) << 1;
            ::usleep(1000);
        });
    ASSERT_TRUE(m.empezado) << m.error;
    EXPECT_TRUE(m.primero_hecho);
    EXPECT_TRUE(m.con_temporal);
    EXPECT_TRUE(std::filesystem::exists(d.path() / "primero"));
    EXPECT_TRUE(vlm::test::espera_fichero_con(carpeta, ".tmp-" + std::to_string(m.pid) + "@", std::chrono::seconds(0)));
    EXPECT_FALSE(vlm::test::es_descendiente(m.pid));  // killed and waited for
    const auto antes = std::chrono::steady_clock::now();
    const auto n = vlm::test::mata_con_temporal_en_disco(carpeta, [] { ::_exit(3); }, [] {});
    EXPECT_TRUE(n.empezado);
    EXPECT_FALSE(n.primero_hecho);
    EXPECT_FALSE(n.con_temporal);
    EXPECT_LT(std::chrono::steady_clock::now() - antes, std::chrono::seconds(30));
}

}  // namespace
