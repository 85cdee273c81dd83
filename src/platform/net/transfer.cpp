#include "platform/net/transfer.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace lumora {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

bool isSuccess(int status) {
  return status >= 200 && status < 300;
}

bool isLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
    return false;
  }
  const std::string host = text;
  curl_free(text);
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

}  // namespace

Transfer::Transfer(const HttpRequest& request, const HttpLimits& limits, Progress onProgress)
    : stall_(limits.stall), byteLimit_(limits.bodyBytes), onProgress_(std::move(onProgress)) {
  configure(request.url, limits.timeForBody);
  for (const std::string& header : request.headers) {
    headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
  }
  curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, headers_.get());
  if (request.body) {
    curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    curl_easy_setopt(handle(), CURLOPT_COPYPOSTFIELDS, request.body->c_str());
  }
}

Transfer::Transfer(FileRequest request, const HttpLimits& limits, Progress onProgress)
    : stall_(limits.stall),
      byteLimit_(limits.fileBytes),
      onProgress_(std::move(onProgress)),
      file_(std::move(request)) {
  if (file_->expected) byteLimit_ = std::min(byteLimit_, file_->expected->size);
  configure(file_->url, limits.timeForFile);
}

Transfer::~Transfer() {
  if (!partialPath_.empty()) unlink(partialPath_.c_str());
}

void Transfer::configure(const std::string& url, std::chrono::milliseconds timeLimit) {
  const curl_write_callback onBody = [](char* bytes, size_t, size_t count, void* self) -> size_t {
    return static_cast<Transfer*>(self)->receive({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
  };
  curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
  curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
  // Otherwise dropping a transfer waits for its name lookup, however long that takes.
  curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
  // A proxy named in the environment would look for the server on its own machine.
  if (isLoopback(url)) curl_easy_setopt(handle(), CURLOPT_PROXY, "");
}

int Transfer::status() const {
  long status = 0;
  curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

bool Transfer::receive(std::string_view bytes) {
  lastHeard_ = Clock::now();
  if (!isSuccess(status())) return false;

  curl_off_t length = -1;
  curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  const auto announced = static_cast<uint64_t>(std::max<curl_off_t>(length, 0));
  received_ += bytes.size();
  if (std::max(received_, announced) > byteLimit_) return fail("The answer is too large");

  onProgress_(received_, announced);
  if (!file_) {
    response_.body += bytes;
    return true;
  }
  if (!openPartialFile()) return false;
  if (fwrite(bytes.data(), 1, bytes.size(), partial_.get()) != bytes.size()) {
    return fail("The file cannot be written");
  }
  if (file_->expected) digest_.add(bytes);
  return true;
}

bool Transfer::fail(std::string reason) {
  if (response_.ok()) response_.error = std::move(reason);
  response_.body.clear();
  return false;
}

bool Transfer::openPartialFile() {
  if (partial_) return true;

  const std::filesystem::path directory = file_->destination.parent_path();
  std::error_code ignored;  // Shows as a file that cannot be made.
  std::filesystem::create_directories(directory, ignored);
  std::string path = directory / ".partial-XXXXXX";
  const int descriptor = mkstemp(path.data());
  if (descriptor < 0) return fail("The file cannot be made");

  partialPath_ = std::move(path);
  partial_.reset(fdopen(descriptor, "wb"));
  if (partial_) return true;
  close(descriptor);
  return fail("The file cannot be made");
}

void Transfer::keepFile() {
  if (file_->expected && *file_->expected != Fingerprint{digest_.finish(), received_}) {
    fail("The file is not the one that was promised");
    return;
  }
  if (!openPartialFile()) return;  // An empty answer has not opened it yet.

  if (fflush(partial_.get()) != 0 || fsync(fileno(partial_.get())) != 0 ||
      rename(partialPath_.c_str(), file_->destination.c_str()) != 0) {
    fail("The file cannot be stored");
    return;
  }
  partialPath_.clear();
}

HttpResponse Transfer::finish(CURLcode result) {
  constexpr int kPartialContent = 206;  // No range was asked for, so this is a file cut short.
  response_.status = status();
  if ((response_.status != 0 && !isSuccess(response_.status)) ||
      response_.status == kPartialContent) {
    fail("The server answered " + std::to_string(response_.status));
  }
  if (result != CURLE_OK) fail(curl_easy_strerror(result));
  if (file_ && response_.ok()) keepFile();
  return std::move(response_);
}

}  // namespace lumora
