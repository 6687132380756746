#pragma once
// The link with a running CAD program (the bridge of one CAD release and
// bitness). Installed by the CAD link's provider; while none is installed
// the callers tell the user that no CAD link is available.
#include <functional>
#include <string>

namespace vlm {

struct Servicio_Cad {
    // Creates the bridge for the release text ("AutoCad 2017(x64)" ...),
    // starts or attaches to that CAD and reports to the user; false when no
    // link was made. CAD link.
    std::function<bool(const std::string& version)> Cad_Ponn;
};

Servicio_Cad& servicio_cad();

}  // namespace vlm
