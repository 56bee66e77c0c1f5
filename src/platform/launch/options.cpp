/*
 * Turns argv into a decision to start or to stop, and prints nothing itself. CLI11 reports help,
 * version and faults by throwing, and each is caught and made into text with an exit code. The
 * size is taken in as plain text and checked afterwards by ParseSize.
 */
#include "platform/launch/options.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace engine {
namespace {

// "1600x900": both sides whole and big enough to show a menu.
bool ParseSize(const std::string& text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  auto whole = [](std::string_view part, int& out) {
    // from_chars stops quietly at the first odd character, so the end is checked too: "1600x900x2"
    // fails because the height part "900x2" stops at its x.
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
    return error == std::errc{} && end == part.data() + part.size();
  };
  std::string_view all(text);
  return whole(all.substr(0, x), width) && whole(all.substr(x + 1), height) && width >= 320 && height >= 240 &&
         width <= 16384 && height <= 16384;
}

// CLI11's messages may run over lines; a fault is told in one.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

LaunchDecision ParseLaunchOptions(int argc, const char* const* argv, const std::string& version) {
  LaunchOptions options;
  std::string size;
  CLI::App app{"Skyrend: three flying heroes against the computer.", "skyrend"};
  app.set_version_flag("--version", "Skyrend " + version);
  app.add_option("--data-dir", options.dataDir, "Folder of the save and settings (default: the XDG data folder)");
  app.add_option("--size", size, "The window's first size, e.g. 1600x900");
  app.add_flag("--verbose", options.verbose, "Log debug lines too");
  // Help and version are ParseErrors as well, so their handlers must come before the general one
  // or both would exit with 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {.output = app.help()};
  } catch (const CLI::CallForVersion&) {
    return {.output = "Skyrend " + version + "\n"};
  } catch (const CLI::ParseError& e) {
    return {.exitCode = 2, .error = "skyrend: " + OneLine(e.what()) + " (try --help)"};
  }
  // Without --size the defaults of 1280x720 stand.
  if (!size.empty() && !ParseSize(size, options.width, options.height))
    return {.exitCode = 2, .error = "skyrend: --size wants WIDTHxHEIGHT of at least 320x240, not \"" + size + "\""};
  return {.options = options};
}

}  // namespace engine
