#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/ports/ports.h"

namespace engine {

/// Web requests over libcurl's multi interface. Each Poll moves every transfer on as far as it can without waiting,
/// so a step is never held up by the network. Only http and https are spoken, and an answer larger than the
/// caller's cap is cut off and reported as a failure.
class CurlWeb final : public engine::WebPort {
 public:
  CurlWeb();
  ~CurlWeb() override;
  CurlWeb(const CurlWeb&) = delete;
  CurlWeb& operator=(const CurlWeb&) = delete;

  engine::RequestId Get(const std::string& url, double timeoutSeconds, size_t maxBytes) override;
  std::optional<engine::WebResponse> Poll(engine::RequestId id) override;
  void Cancel(engine::RequestId id) override;

  struct Transfer;  // one request and what has come of it

 private:
  void Pump();
  void Finish(Transfer& transfer, int code);

  void* multi_ = nullptr;  // CURLM*, kept out of the header
  std::map<engine::RequestId, std::unique_ptr<Transfer>> transfers_;
  engine::RequestId next_ = 1;
};

}  // namespace engine
