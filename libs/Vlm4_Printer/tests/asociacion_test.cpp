// The ".vel" association: the desktop entry and the MIME type installed with
// the program, checked by the desktop's own tools.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace {

int ejecuta(const std::vector<std::string>& orden, std::string& salida) {
    const auto r = vlm::test::ejecuta(orden);
    salida = r.salida;
    return r.estado;
}

std::string lee(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

const std::string kRecursos = VLM_RECURSOS;

}  // namespace

TEST(Asociacion, EntradaDeEscritorioValida) {
    std::string s;
    ASSERT_EQ(ejecuta({"desktop-file-validate", kRecursos + "/velmora.desktop"}, s), 0) << s;
    EXPECT_EQ(s, "") << s;  // no warnings or hints either
    const std::string d = lee(kRecursos + "/velmora.desktop");
    // The program quoted, the file one argument by the launcher itself.
    EXPECT_NE(d.find("\nExec=\"velmora\" %f\n"), std::string::npos) << d;
    EXPECT_NE(d.find("\nMimeType=application/x-velmora;\n"), std::string::npos);
}

TEST(Asociacion, TipoMimeReconocido) {
    std::string s;
    const std::string xml = kRecursos + "/velmora-mime.xml";
    ASSERT_EQ(ejecuta({"xmllint", "--noout", xml}, s), 0) << s;
    // The desktop's own compiler of MIME packages reads it into its globs.
    vlm::test::TempDir mime;
    std::filesystem::create_directories(mime.path() / "packages");
    std::filesystem::copy_file(xml, mime.path() / "packages" / "velmora-mime.xml");
    ASSERT_EQ(ejecuta({"update-mime-database", mime.str()}, s), 0) << s;
    const std::string globs = lee(mime.path() / "globs2");
    EXPECT_NE(globs.find("application/x-velmora:*.vel"), std::string::npos) << globs;
    const std::string magic = lee(mime.path() / "magic");
    EXPECT_NE(magic.find("application/x-velmora"), std::string::npos);
}
