// The older Ostrak field files, observations (36-byte records) and points
// (64-byte records), read from the same bytes: never more rows than the
// file holds records, and every row one the tables can show.
#include "fuzz/comun.h"
#include "libs/Vlm4_Rad/ostrak.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const auto bytes = vlm::fuzz::bytes_de(datos, n);
    const auto obs = vlm::rad::Lee_Observaciones_Ostrak(bytes);
    VLM_FUZZ_CUMPLE(obs.size() <= n / 36 + 1);
    const auto pts = vlm::rad::Lee_Puntos_Ostrak(bytes);
    VLM_FUZZ_CUMPLE(pts.size() <= n / 64 + 1);
    std::int32_t np = -1;
    VArray<std::string> nom, cod, inf;
    VArray<double> X, Y, Z;
    vlm::rad::Ostrak_puntos(pts, np, nom, X, Y, Z, cod, inf);
    VLM_FUZZ_CUMPLE(np == static_cast<std::int32_t>(pts.size()));
    return 0;
}
