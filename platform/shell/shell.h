#pragma once
// The shell's "Open" operation: a "mailto:" link, a web address or a local
// file or folder, opened with the desktop's default program.
#include <string>

namespace vlm::platform {

class Shell {
public:
    virtual ~Shell() = default;
    // `destino` is an encoded URL with a scheme ("mailto:", "http://",
    // "https://", "file://") or a local path. True when the desktop accepted
    // it.
    virtual bool abrir(const std::string& destino) = 0;
};

// The process-wide shell: the one set with set_shell, else the desktop's.
Shell& shell();
// Installs `s` (not owned; nullptr goes back to the desktop's) and returns
// the previous one set, or nullptr.
Shell* set_shell(Shell* s);

}  // namespace vlm::platform
