// author [--assets DIR] COMMAND …: the designer's operations on the authored tables, one subcommand each.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "commands.h"

namespace {

/// The built assets beside this program, where the build puts the country list.
std::filesystem::path BuiltAssets() {
  // The link leads to the running program's own file, so the built folder is found wherever the
  // command is started from. The error_code form does not throw: when the link cannot be read, the
  // answer is a path relative to the current folder.
  std::error_code error;
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("build/assets") : program.parent_path() / "assets";
}

// The chosen assets folder's own country list wins, and the built copy is named only when that one
// does not exist. The built one is not looked for here, so its absence shows only when it is read.
std::filesystem::path DefaultCountries(const std::filesystem::path& assets) {
  auto own = assets / "text/countries.json";
  return std::filesystem::exists(own) ? own : BuiltAssets() / "text/countries.json";
}

/// A seed the designer did not give; printed with the result, so the run can be repeated.
uint64_t FreshSeed() { return std::random_device{}() % 1000000; }

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Runs the designer's operations on the authored tables and rewrites only what they change."};
  // Exactly one subcommand must be given, which is why those below can share `seed` and `file`: a
  // run has only one of them to fill in.
  app.require_subcommand(1);
  std::filesystem::path root = "assets";
  app.add_option("--assets", root, "the assets folder")->check(CLI::ExistingDirectory);
  std::optional<uint64_t> seed;
  std::filesystem::path file;
  author::NamesRequest names;

  auto* randomNpc = app.add_subcommand("random-npc", "draw every level's second and third opponent");
  randomNpc->add_option("--seed", seed, "the seed of the draw");
  auto* heroRanks = app.add_subcommand("hero-ranks", "rebuild the fighters' list of heroes with ranks");
  auto* talentNames = app.add_subcommand("talent-names", "name every talent node after its talent");
  auto* heroHits = app.add_subcommand("hero-hits", "set the heroes' HP and hit damage by starting rank");
  heroHits->add_option("FILE", file, "a list of {rank, hp, hits}")->required()->check(CLI::ExistingFile);
  auto* levelIcons = app.add_subcommand("level-icons", "give each campaign level its opponent's icon");
  levelIcons->add_option("FILE", file, "a list of picture names by opponent id")->required()->check(CLI::ExistingFile);
  auto* nameList = app.add_subcommand("names", "generate the ladder's player names");
  nameList->add_option("N", names.count, "how many")->required()->check(CLI::PositiveNumber);
  nameList->add_option("--seed", seed, "the seed of the draw");
  nameList->add_option("--countries", names.countries, "the country list (default: the built one)");
  auto* print = nameList->add_flag("--print", names.print, "print the list instead of writing it");
  // The parser refuses --write together with --print, so a request made here never holds both.
  nameList->add_flag("--write", names.write, "replace the hand-made list")->excludes(print);
  // The macro returns from main on a bad command line and after --help, so the commands below see
  // only arguments that passed their checks.
  CLI11_PARSE(app, argc, argv);

  try {
    const author::AssetsFolder assets(root);
    // The optional tells a seed that was not given from a given 0, so `--seed 0` is used as it
    // stands.
    const uint64_t drawSeed = seed.value_or(FreshSeed());
    if (randomNpc->parsed()) author::RandomNpc(assets, drawSeed);
    if (heroRanks->parsed()) author::HeroRanks(assets);
    if (talentNames->parsed()) author::TalentNames(assets);
    if (heroHits->parsed()) author::HeroHits(assets, file);
    if (levelIcons->parsed()) author::LevelIcons(assets, file);
    if (nameList->parsed()) {
      names.seed = drawSeed;
      if (names.countries.empty()) names.countries = DefaultCountries(root);
      author::Names(assets, names);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "author: %s\n", error.what());
    return 1;
  }
  return 0;
}
