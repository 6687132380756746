#pragma once
// The cores this process may run on: a machine shared by taskset or a
// container's cpuset has fewer than it holds. Inline, so that the records'
// byte form (below this module) sizes its threads by the same count.
#include <sched.h>

#include <thread>

namespace vlm {

// More workers than these take turns on them, and every join waits for the
// one left out. Never fewer than 1.
inline int nucleos_del_proceso() {
    cpu_set_t mios;
    CPU_ZERO(&mios);
    int n = sched_getaffinity(0, sizeof mios, &mios) == 0 ? CPU_COUNT(&mios) : 0;
    if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
    return n > 0 ? n : 1;
}

}  // namespace vlm
