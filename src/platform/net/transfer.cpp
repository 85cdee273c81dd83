#include "platform/net/transfer.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace lumora {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

bool isSuccess(int status) {
  return status >= 200 && status < 300;
}

bool isLoopback(const std::string& url) {
  const auto server = serverOf(url);
  return server &&
         (server->host == "localhost" || server->host == "127.0.0.1" || server->host == "[::1]");
}

bool isRedirect(int status) {
  return status >= 300 && status < 400;
}

/// "Location: there" gives "there"; any other line nothing.
std::optional<std::string_view> locationIn(std::string_view line) {
  constexpr std::string_view kName = "location:";
  if (line.size() < kName.size() ||
      !std::ranges::equal(line.substr(0, kName.size()), kName, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
      })) {
    return std::nullopt;
  }
  line.remove_prefix(kName.size());
  const auto first = line.find_first_not_of(" \t");
  const auto last = line.find_last_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::string_view{};
  return line.substr(first, last - first + 1);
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
  const curl_write_callback onHeader = [](char* line, size_t, size_t count, void* self) -> size_t {
    return static_cast<Transfer*>(self)->hear({line, count}) ? count : 0;
  };
  curl_easy_setopt(handle(), CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(handle(), CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle(), CURLOPT_URL, url.c_str());
  server_ = serverOf(url);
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

bool Transfer::hear(std::string_view line) {
  lastHeard_ = Clock::now();
  if (line.starts_with("HTTP/")) {
    const size_t space = line.find(' ');
    const auto code = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    answer_ = 0;
    std::from_chars(code.data(), code.data() + std::min<size_t>(code.size(), 3), answer_);
    return true;
  }
  // Elsewhere no certificate vouches for what comes, and plain http would undo the one that did.
  const auto location = locationIn(line);
  if (!location || !isRedirect(answer_)) return true;
  const auto server = serverOf(*location, effectiveUrl());
  if (server && server_ && *server == *server_) return true;
  return fail("The server sent the request to another");
}

std::string Transfer::effectiveUrl() const {
  char* url = nullptr;
  curl_easy_getinfo(handle(), CURLINFO_EFFECTIVE_URL, &url);
  return url == nullptr ? std::string() : url;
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
