// Checks the game's tables before they are copied into the build: a fault fails the build with its file and record.
#include <cstdio>

#include "core/tables/table_checker.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: check_tables ASSETS_FOLDER\n");
    return 2;
  }
  auto faults = skyrend::LoadAndCheckTables(skyrend::FileResources(argv[1]));
  for (const auto& fault : faults) std::fprintf(stderr, "%s/%s\n", argv[1], fault.c_str());
  return faults.empty() ? 0 : 1;
}
