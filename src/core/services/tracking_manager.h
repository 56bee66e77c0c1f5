#pragma once
#include <map>
#include <string>

#include "core/util/singleton.h"

namespace skyrend {

/// A second event sink that the fighters call; it records nothing.
class TrackingManager final : public SingletonMono<TrackingManager> {
 public:
  void TrackEvent(const std::string&) {}
  void TrackEvent(const std::string&, const std::map<std::string, std::string>&) {}
  void TrackEvent(const std::string&, const std::string&, const std::string&) {}
};

}  // namespace skyrend
