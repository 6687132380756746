/*
 * Checks that an installed recorder receives what is opened and that leaving its scope brings back
 * the earlier shell.
 */
#include <gtest/gtest.h>

#include "platform/shell/shell_grabador.h"

TEST(Shell, ElGrabadorSustituyeAlEscritorioMientrasVive) {
    using namespace vlm::platform;
    Shell* escritorio = &shell();
    {
        ShellGrabador g;
        // Declared after g, so it is destroyed first and shell() never refers to a dead recorder.
        ShellGrabador::Instala i(g);
        EXPECT_TRUE(shell().abrir("mailto:a@b.c?subject=x"));
        ASSERT_EQ(g.abiertos.size(), 1u);
        EXPECT_EQ(g.abiertos[0], "mailto:a@b.c?subject=x");
    }
    EXPECT_EQ(&shell(), escritorio);
    // An empty target is refused without asking the desktop.
    EXPECT_FALSE(shell().abrir(""));
}
