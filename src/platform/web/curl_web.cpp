/*
 * Runs web requests that move on only when polled. Get queues a transfer and returns its id, Poll
 * calls Pump to advance the whole multi handle, and Pump passes each finished transfer to Finish,
 * which stores its answer. Poll then hands that answer out once and forgets the id. A transfer
 * without an answer is still attached to `multi_` and must be detached before it is destroyed.
 */
#include "platform/web/curl_web.h"

#include <curl/curl.h>

#include <cctype>

namespace engine {

// Held by unique_ptr, so its address stays put while libcurl keeps raw pointers to it. `easy`
// stays null for a refused address, which curl_easy_cleanup accepts.
struct CurlWeb::Transfer {
  CURL* easy = nullptr;
  size_t maxBytes = 0;
  bool oversize = false;
  std::optional<engine::WebResponse> answer;
  std::string body;

  ~Transfer() { curl_easy_cleanup(easy); }
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

bool IsWebAddress(const std::string& url) {
  std::string scheme = url.substr(0, url.find("://"));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return url.find("://") != std::string::npos && (scheme == "http" || scheme == "https");
}

// Keeps what came, and stops the transfer the moment it outgrows its cap: a wrong address must not fill memory.
size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<CurlWeb::Transfer*>(user);
  size_t bytes = size * count;
  // The cap itself is allowed: with a cap of 1000 and 900 bytes held, 100 more are kept and 101
  // stop the transfer. Returning 0 makes libcurl fail with a write error, which `oversize` lets
  // Finish explain.
  if (transfer.body.size() + bytes > transfer.maxBytes) {
    transfer.oversize = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

}  // namespace

CurlWeb::CurlWeb() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

CurlWeb::~CurlWeb() {
  // Handles leave the multi before they are cleaned up, and the multi goes after them.
  for (auto& [id, transfer] : transfers_)
    if (!transfer->answer) curl_multi_remove_handle(Multi(multi_), transfer->easy);
  transfers_.clear();
  curl_multi_cleanup(Multi(multi_));
  curl_global_cleanup();
}

engine::RequestId CurlWeb::Get(const std::string& url, double timeoutSeconds, size_t maxBytes) {
  engine::RequestId id = next_++;
  auto transfer = std::make_unique<Transfer>();
  transfer->maxBytes = maxBytes;
  if (!IsWebAddress(url)) {
    transfer->answer = engine::WebResponse{0, "", "only http and https addresses are fetched"};
    transfers_[id] = std::move(transfer);
    return id;
  }
  CURL* easy = transfer->easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A secure address may only be redirected to another secure one.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.rfind("https:", 0) == 0 ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  // 2.5 seconds become 2500; a value that truncates to 0 means no time limit to libcurl.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  // Refuses by announced length, before the body arrives; Receive catches answers that announce
  // none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_multi_add_handle(Multi(multi_), easy);
  transfers_[id] = std::move(transfer);
  return id;
}

void CurlWeb::Pump() {
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    // The pointer set as CURLOPT_PRIVATE in Get leads back from libcurl's handle to the transfer.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    curl_multi_remove_handle(Multi(multi_), message->easy_handle);
    Finish(*transfer, message->data.result);
  }
}

void CurlWeb::Finish(Transfer& transfer, int code) {
  engine::WebResponse response;
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  // Size is tested first, since a transfer stopped by Receive also carries a failure code and
  // would get a vaguer message. An HTTP error such as 404 still keeps its body.
  if (transfer.oversize || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the answer is larger than " + std::to_string(transfer.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    response.error = curl_easy_strerror(static_cast<CURLcode>(code));
  } else if (status >= 400) {
    response.error = "HTTP " + std::to_string(status);
  }
  // A cut-off answer is no answer: half a JSON file must not be taken for a whole one.
  if (!transfer.oversize && code == CURLE_OK) response.body = std::move(transfer.body);
  transfer.answer = std::move(response);
}

std::optional<engine::WebResponse> CurlWeb::Poll(engine::RequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return engine::WebResponse{0, "", "no such request"};
  if (!it->second->answer) Pump();
  if (!it->second->answer) return std::nullopt;
  auto answer = std::move(it->second->answer);
  transfers_.erase(it);
  return answer;
}

void CurlWeb::Cancel(engine::RequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  if (!it->second->answer) curl_multi_remove_handle(Multi(multi_), it->second->easy);
  transfers_.erase(it);
}

}  // namespace engine
