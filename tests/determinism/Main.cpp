// Prints the hash of the seeded battle simulation, for comparing compilers, optimisation levels and
// processors. Standard library only, so that it runs on a bare ARM64 system.
#include <cinttypes>
#include <cstdio>

#include "../math/BattleSimulation.h"

int main() {
    std::printf("0x%016" PRIx64 "\n", korvane::battletest::RunBattleSimulation());
    return 0;
}
