/*
 * Checks that accents, quotes and CRLF survive the clipboard, and that clearing empties it.
 */
#include <gtest/gtest.h>

#include "platform/clipboard/portapapeles.h"

TEST(Portapapeles, TextoUtf8IdaYVuelta) {
    auto& p = vlm::platform::portapapeles();
    p.pon_texto("Señal «1»\r\nZ=10,5");
    EXPECT_EQ(p.texto(), "Señal «1»\r\nZ=10,5");
    p.borra();
    EXPECT_EQ(p.texto(), "");
}
