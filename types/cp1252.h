#pragma once
// Windows-1252 <-> UTF-8 at the file boundary. Texts live in memory as UTF-8;
// the system's files hold them in the Windows ANSI code page.
#include <string>
#include <string_view>

namespace vlm {

// Bytes in Windows-1252 to UTF-8. The five bytes the code page leaves
// undefined (81 8D 8F 90 9D) map to the C1 controls of the same value, as the
// platform's conversion does, so any byte string survives a round trip.
std::string cp1252_a_utf8(std::string_view bytes);

// UTF-8 to Windows-1252. A character the code page cannot hold, and any
// malformed UTF-8 sequence, becomes "?" (the code page's replacement).
std::string utf8_a_cp1252(std::string_view utf8);

// Appends the Windows-1252 form of utf8 to out (no intermediate string).
void utf8_a_cp1252_append(std::string_view utf8, std::string& out);

}  // namespace vlm
