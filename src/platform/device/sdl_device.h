#pragma once
#include <string>

#include "engine/ports/ports.h"

namespace engine {

/// The engine's language number for a locale such as "pt_BR.UTF-8" or "ja": Japanese, Portuguese, Spanish and
/// Vietnamese have their own, anything else is English.
int LanguageFromLocale(const std::string& locale);

/// Whether a link may be handed to the system: http, https and market links only, with nothing in them that a
/// handler could take for something else.
bool IsOpenableLink(const std::string& url);

/// The desktop as a device. The install's id is random, made once and kept in the data folder.
class SdlDevice final : public DevicePort {
 public:
  explicit SdlDevice(std::string dataFolder);

  int Language() override;
  std::string UniqueId() override;
  std::string PlatformName() override;
  bool OpenLink(const std::string& url) override;
  void Vibrate(int milliseconds) override;
  void KeepScreenOn(bool on) override;
  void Quit() override;

 private:
  std::string idPath_;
  std::string id_;
};

}  // namespace engine
