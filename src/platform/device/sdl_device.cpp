/*
 * Answers the game's requests to the device through SDL and the standard library: language, a
 * lasting id, links, the screen saver and quitting. The id is kept in a file in the data folder
 * and cached in id_ after the first request. Language choice and link checking are free functions
 * that need no device object.
 */
#include "platform/device/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kEnglish = 10;

std::string Lowered(std::string text) {
  // The lambda takes an unsigned char because tolower is undefined for negative values, which a
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// 128 random bits as 32 hex digits.
std::string FreshId() {
  std::random_device entropy;
  std::string id;
  // Zero padding keeps each 32-bit draw at 8 digits, so the id has the 32 characters that
  // LooksLikeId demands.
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", entropy());
  return id;
}

// Accepts exactly the form FreshId writes; a shorter, longer or upper-case text counts as no id.
bool LooksLikeId(const std::string& id) {
  return id.size() == 32 &&
         std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); });
}

// The first preferred locale SDL knows of, else the usual variables.
std::string SystemLocale() {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string first = locales[0].language ? locales[0].language : "";
    // The list belongs to the caller and is freed after its first language has been copied.
    SDL_free(locales);
    if (!first.empty()) return first;
  }
  // A variable that is set but empty is passed over in favour of the next.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "";
}

}  // namespace

int LanguageFromLocale(const std::string& locale) {
  // Keeps the part before the first separator: "pt_BR.UTF-8" becomes "pt". A locale with none is
  // used whole, and unlisted codes fall back to English.
  std::string code = Lowered(locale.substr(0, locale.find_first_of("_-.@")));
  if (code == "ja") return 22;
  if (code == "pt") return 28;
  if (code == "es") return 34;
  if (code == "vi") return 39;
  return kEnglish;
}

bool IsOpenableLink(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = Lowered(url.substr(0, colon));
  if (scheme != "http" && scheme != "https" && scheme != "market") return false;
  bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 127; });
  // Something must follow the colon, so "http:" alone is refused.
  return clean && url.size() > colon + 1 && url.size() < 2048;
}

SdlDevice::SdlDevice(std::string dataFolder) : idPath_(std::move(dataFolder) + "/device_id") {}

int SdlDevice::Language() { return LanguageFromLocale(SystemLocale()); }

std::string SdlDevice::UniqueId() {
  if (!id_.empty()) return id_;
  // A missing file leaves id_ empty, which fails the check below and leads to a new id, as a
  // damaged one does.
  std::ifstream(idPath_) >> id_;
  if (LooksLikeId(id_)) return id_;
  id_ = FreshId();
  std::ofstream out(idPath_, std::ios::trunc);
  out << id_ << '\n';
  if (!out) LogWarning("Cannot keep the device id in {}; it will change next time", idPath_);
  return id_;
}

std::string SdlDevice::PlatformName() { return SDL_GetPlatform(); }

bool SdlDevice::OpenLink(const std::string& url) {
  if (!IsOpenableLink(url)) {
    LogWarning("Refused to open the link \"{}\"", url);
    return false;
  }
  // SDL hands the address to the desktop's opener as one argument; no shell ever reads it.
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("Cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

void SdlDevice::Vibrate(int milliseconds) { LogDebug("Vibrate for {} ms (a desktop cannot)", milliseconds); }

void SdlDevice::KeepScreenOn(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

// Puts a quit event in SDL's queue and returns; the program ends when its event loop acts on it.
void SdlDevice::Quit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace engine
