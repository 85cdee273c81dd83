#include "platform/net/transfer.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/storage/files.h"

namespace lumora {
namespace {

constexpr int kMaxRedirects = 5;
/// What a redirect's own page may hold. It is read past, and counts neither towards the answer
/// nor against the size that a file was promised to have.
constexpr uint64_t kLongestRedirectPage = 64 << 10;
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
  const curl_write_callback onHeader = [](char*, size_t, size_t count, void* self) -> size_t {
    static_cast<Transfer*>(self)->lastHeard_ = Clock::now();
    return count;
  };
  curl_easy_setopt(handle(), CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(handle(), CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle(), CURLOPT_URL, url.c_str());
  server_ = serverOf(url);
  curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, kProtocols);
  // Redirects are followed by hand, on what curl made of the answer, so that no second reading
  // of the head can disagree with it about where the request goes.
  curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 0L);
  deadline_ = Clock::now() + timeLimit;
  limitTime();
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

void Transfer::limitTime() {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
  curl_easy_setopt(handle(), CURLOPT_TIMEOUT_MS,
                   std::max<long>(1, static_cast<long>(left.count())));
}

bool Transfer::follow(CURLcode result) {
  if (result != CURLE_OK || !isRedirect(status())) return false;
  char* where = nullptr;
  curl_easy_getinfo(handle(), CURLINFO_REDIRECT_URL, &where);
  if (where == nullptr) return false;  // Fails as the status that it is.
  const std::string location = where;
  // Elsewhere no certificate vouches for what comes, and plain http would undo the one that did.
  const auto server = serverOf(location);
  if (!server || !server_ || *server != *server_) {
    return fail("The server sent the request to another");
  }
  if (++redirects_ > kMaxRedirects) return fail("The server sent the request round in circles");

  constexpr long kSeeOther = 303;
  // As browsers do, and as curl itself would: a form that has been moved is not sent again.
  if (status() <= kSeeOther) curl_easy_setopt(handle(), CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(handle(), CURLOPT_URL, location.c_str());
  limitTime();
  redirectPage_ = 0;
  lastHeard_ = Clock::now();
  return true;
}

bool Transfer::receive(std::string_view bytes) {
  lastHeard_ = Clock::now();
  if (isRedirect(status())) {
    redirectPage_ += bytes.size();
    return redirectPage_ <= kLongestRedirectPage || fail("The answer is too large");
  }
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
  std::string path;
  const int descriptor = createPartialFile(directory, path);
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
