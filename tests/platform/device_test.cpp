/*
 * Checks what the SDL layer takes from its surroundings: the language from a locale, the links it
 * agrees to open, an install id kept on disk, and keys from scancodes. The first two and the keys
 * are tables of input and answer; the id test works in a folder of its own and removes it at the
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/device/sdl_device.h"
#include "platform/sdl/sdl_keys.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(SdlDevice, LanguageComesFromTheLocale) {
  // Only the part before "_", "-", "." or "@" counts, in either case, and it must match whole:
  // "jam" is not "ja". Languages without a row of their own, "C" and an empty locale all give 10.
  const struct {
    const char* locale;
    int language;
  } cases[] = {
      {"en_US.UTF-8", 10}, {"ja_JP.UTF-8", 22}, {"ja", 22}, {"pt_BR", 28}, {"PT-pt", 28},  {"es_MX.utf8", 34},
      {"vi_VN", 39},       {"de_DE", 10},       {"C", 10},  {"", 10},      {"jam_JM", 10}, {"es@euro", 34},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(SdlDevice, OpensOnlyWebAndStoreLinks) {
  // The scheme is matched in any case, but a space or line break anywhere, or nothing after the
  // scheme, refuses the link.
  const struct {
    const char* url;
    bool openable;
  } cases[] = {
      {"https://example.org/game", true},
      {"http://example.org", true},
      {"HTTPS://example.org", true},
      {"market://details?id=game", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--x", false},
      {"https:", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOpenableLink(c.url), c.openable) << c.url;
  SdlDevice device(fs::temp_directory_path().string());
  EXPECT_FALSE(device.OpenLink("file:///etc/passwd")) << "refused before anything is started";
}

TEST(SdlDevice, TheInstallIdIsRandomAndKeptInTheDataFolder) {
  // The process id keeps test runs at the same time out of each other's folders.
  fs::path root = fs::temp_directory_path() / ("skyrend_id_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "a");
  fs::create_directories(root / "b");
  std::string first = SdlDevice((root / "a").string()).UniqueId();
  EXPECT_EQ(first.size(), 32u);
  // A new device object on the same folder, so the id can only match if it was read back from
  // disk.
  EXPECT_EQ(SdlDevice((root / "a").string()).UniqueId(), first) << "kept across runs";
  EXPECT_NE(SdlDevice((root / "b").string()).UniqueId(), first) << "each install its own";

  // The temporary stream closes at the end of this statement, so the next device finds the damaged
  // file and has to replace its content.
  std::ofstream(root / "a/device_id") << "garbage";
  std::string renewed = SdlDevice((root / "a").string()).UniqueId();
  EXPECT_EQ(renewed.size(), 32u);
  EXPECT_NE(renewed, "garbage");
  fs::remove_all(root);
}

TEST(SdlKeys, TheFightsKeysMapByPosition) {
  // SDL's scancodes are the USB keyboard usage numbers.
  const struct {
    int scancode;
    Key key;
  } cases[] = {
      {4, Key::A},       {26, Key::W},      {7, Key::D},       {13, Key::J},     {14, Key::K},    {15, Key::L},
      {12, Key::I},      {24, Key::U},      {29, Key::Z},      {30, Key::Num1},  {39, Key::Num0}, {44, Key::Space},
      {225, Key::Shift}, {229, Key::Shift}, {41, Key::Escape}, {40, Key::Enter}, {82, Key::Up},   {80, Key::Left},
      {58, Key::F1},     {69, Key::F12},    {57, Key::None},
  };
  // Both shift keys, 225 and 229, give the same Key, and a scancode without a mapping gives None.
  for (const auto& c : cases) EXPECT_EQ(KeyForScancode(c.scancode), c.key) << c.scancode;
  EXPECT_STREQ(KeyName(Key::J), "J");
  EXPECT_STREQ(KeyName(Key::F12), "F12");
  // The names read back as their keys, as the playtest driver spells them.
  for (int k = 1; k < static_cast<int>(Key::Count); ++k)
    EXPECT_EQ(KeyNamed(KeyName(static_cast<Key>(k))), static_cast<Key>(k));
  EXPECT_EQ(KeyNamed("Nope"), Key::None);
}

}  // namespace
}  // namespace engine
