/*
 * Exercises the HTTP client against a test server that can fail in chosen ways and a raw server
 * that sends answers byte for byte. The fixture's send() and download() start one transfer, run
 * the main queue until the client is idle and hand back its response. Tests that need several
 * transfers at once call the client directly with an owner, whose end must silence the callbacks.
 * Besides the responses, they check which requests reached a server and which files are left on
 * disk.
 */
#include "platform/net/sha256.h"
#include "platform/net/url.h"
#include "support/network_fixture.h"
#include "support/raw_server.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Http : public test::NetworkFixture {
 protected:
  HttpResponse send(HttpRequest request) {
    http.send(Owner::process(), std::move(request), keep());
    return finish();
  }

  HttpResponse download(FileRequest request, HttpClient::Progress onProgress = {}) {
    http.download(Owner::process(), std::move(request), keep(), std::move(onProgress));
    return finish();
  }

  HttpResponse finish() {
    runUntil([&] { return !http.busy(); });
    // Takes the response out, so that no later call can return a stale one; value() throws if the
    // client went idle without completing the request.
    return std::exchange(last_, std::nullopt).value();
  }

  // The completion writes into the fixture, so it may run only while the fixture exists; finish()
  // waits for that.
  HttpClient::Completion keep() {
    return [this](HttpResponse response) { last_ = std::move(response); };
  }

 private:
  std::optional<HttpResponse> last_;
};

TEST_F(Http, AnOddPathAndHeadersReachTheServerAsTheyAre) {
  const std::string path = "soal baru/50% #1?é+.xml";
  server.put(path, std::string("a\0b", 3));

  const HttpResponse response = send({urlOf(server.url(), path), {"X-Kelas: 6"}});

  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, std::string("a\0b", 3));
  // Each byte that is special in a URL is escaped, so '?' and '#' do not cut the path short and é
  // becomes its two UTF-8 bytes, while the slash stays a separator.
  EXPECT_EQ(server.requests().at(0).target, "/soal%20baru/50%25%20%231%3F%C3%A9%2B.xml");
  EXPECT_EQ(server.requests().at(0).headers.at("X-Kelas"), "6");
}

TEST_F(Http, AFormIsDeliveredAlsoAfterItsScreenHasClosed) {
  Lifetime screen;
  const std::string form = formEncode({{"a", "1 + 1 = 2 & *-._~é"}, {"b", ""}});
  // The owner has ended before the request is even sent: the form must still go out, but the
  // completion must not be called.
  screen.end();
  http.send(screen.owner(), {.url = server.url("submit"), .body = form},
            [](auto) { ADD_FAILURE(); });
  runUntil([&] { return !http.busy(); });

  const auto request = server.requests().at(0);
  EXPECT_EQ(request.method, "POST");
  // A form is encoded differently from a path: blanks become '+', so a real plus has to become
  // %2B, and '~' is escaped while * - . _ stay.
  EXPECT_EQ(request.body, "a=1+%2B+1+%3D+2+%26+*-._%7E%C3%A9&b=");
  EXPECT_EQ(request.headers.at("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(Http, AFileArrivesWholeWithItsProgress) {
  const std::string content(300'000, 'q');
  server.put("big", content);
  server.put("empty", "");
  std::pair<uint64_t, uint64_t> progress;

  // The directory "new" does not exist yet, so the download has to create it. The fingerprint
  // makes it check both size and hash.
  EXPECT_TRUE(download({server.url("big"), directory.path() / "new/big",
                        Fingerprint{Sha256::of(content), content.size()}},
                       [&](uint64_t received, uint64_t expected) {
                         progress = {received, expected};
                       })
                  .ok());
  // An empty body must still leave an empty file behind.
  EXPECT_TRUE(download({server.url("empty"), directory.path() / "empty"}).ok());

  // The last report has to name the full size on both sides, 300,000 of 300,000.
  EXPECT_THAT(progress, Pair(content.size(), content.size()));
  EXPECT_THAT(test::filesBelow(directory.path()),
              ElementsAre(Pair("empty", ""), Pair("new/big", content)));
  EXPECT_EQ(Sha256::ofFile(directory.path() / "new/big"), Sha256::of(content));
  // A published test value for SHA-256, which ties the hash to the standard; the line above only
  // compares two of our own functions.
  EXPECT_EQ(Sha256::of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(Http, EveryKindOfBadAnswerFailsAndLeavesTheOldFileAlone) {
  const auto file = directory.path() / "file";
  std::ofstream(file) << "old";
  server.put("file", "the new content");
  // The short stall limit ends the stalled answer quickly, and the byte limits end the endless
  // one.
  http.setLimits({.stall = 300ms, .bodyBytes = 1000, .fileBytes = 1000});

  for (const Fault fault :
       {Fault::kNotFound, Fault::kServerError, Fault::kCut, Fault::kStall, Fault::kEndless}) {
    SCOPED_TRACE(static_cast<int>(fault));
    server.fail("file", fault);
    const HttpResponse response = send({server.url("file")});
    EXPECT_FALSE(response.ok());
    // A failed request hands out no partial body, so callers cannot mistake a piece for the whole.
    EXPECT_EQ(response.body, "");
    EXPECT_FALSE(download({server.url("file"), file}).ok());
  }
  server.fail("file", Fault::kLie);
  // This fault is tried with a fingerprint, the hash of the expected text and its 15 bytes, which
  // the answer must fail to match.
  EXPECT_FALSE(
      download({server.url("file"), file, Fingerprint{Sha256::of("the new content"), 15}}).ok());
  server.stop();
  // Status 0 stands for no answer at all, as opposed to an error that a server sent.
  EXPECT_EQ(download({server.url("file"), file}).status, 0);

  EXPECT_THAT(test::filesBelow(directory.path()), ElementsAre(Pair("file", "old")));
}

TEST_F(Http, RedirectsStayWithTheServerAskedAndNeverLeadToLocalFilesOrInCircles) {
  test::TestServer elsewhere;
  elsewhere.put("there", "from another server");
  // A local file addressed by URL; it is tried both as the target of a redirect and as the address
  // asked for directly.
  const std::string secret = "file://" + (directory.path() / "secret").string();
  std::ofstream(directory.path() / "secret") << "secret";
  server.put("there", "found");
  server.redirect("moved", server.url("there"));
  server.redirect("nearby", "/there");
  server.redirect("away", elsewhere.url("there"));
  server.redirect("inward", secret);
  server.redirect("circle", server.url("circle"));

  EXPECT_EQ(send({server.url("moved")}).body, "found");
  EXPECT_EQ(send({server.url("nearby")}).body, "found");
  // The last entry is an empty address, which has to fail like the others instead of leaving the
  // client waiting.
  for (const std::string& url :
       {server.url("away"), server.url("inward"), server.url("circle"), secret, {}}) {
    EXPECT_FALSE(send({url}).ok()) << url;
  }
  EXPECT_FALSE(download({server.url("away"), directory.path() / "file"}).ok());
  // Failing is not enough: the other server must not have been asked, so a redirect is judged
  // before it is followed.
  EXPECT_EQ(elsewhere.requests().size(), 0);
}

TEST_F(Http, ARedirectIsJudgedAsTheClientReadsItHoweverItsStatusLineIsSpaced) {
  test::RawServer raw;
  test::TestServer elsewhere;
  elsewhere.put("there", "from another server");
  raw.answer("there", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfound");
  const auto answer = [](const std::string& statusLine, const std::string& location) {
    return statusLine + "\r\nLocation: " + location + "\r\nContent-Length: 4\r\n\r\ngone";
  };
  // The same kind of answer with extra blanks, a tab or no reason phrase. A check that read the
  // status line more strictly than the client would miss these redirects and let them through.
  const std::string statusLines[] = {
      "HTTP/1.1 302 Found",   "HTTP/1.1  302 Found",
      "HTTP/1.1 \t301 Moved", "HTTP/1.0  307 Temporary Redirect",
      "HTTP/1.1 308",         "HTTP/1.1   303  See Other",
  };
  for (const std::string& statusLine : statusLines) {
    raw.answer("away", answer(statusLine, elsewhere.url("there")));
    raw.answer("sideways", answer(statusLine, "/there"));
    EXPECT_FALSE(send({raw.url("away")}).ok()) << statusLine;
    EXPECT_FALSE(download({raw.url("away"), directory.path() / "file"}).ok()) << statusLine;
    // Following the redirect within the server shows that the line was understood, so the refusals
    // above are not just failures to read it.
    EXPECT_EQ(send({raw.url("sideways")}).body, "found") << statusLine;
  }
  // Other spellings of the other server: a user's name that looks like this one, no scheme, and
  // an address of the same machine under another name.
  const std::string elsewherePort = elsewhere.url().substr(std::string("http://127.0.0.1:").size());
  for (const std::string& location :
       {raw.url().substr(0, raw.url().size() - 1) + "@127.0.0.1:" + elsewherePort + "there",
        "//127.0.0.1:" + elsewherePort + "there", "http://localhost:" + elsewherePort + "there"}) {
    raw.answer("away", answer("HTTP/1.1  302 Found", location));
    EXPECT_FALSE(send({raw.url("away")}).ok()) << location;
  }
  // Header names may be written in any case and followed by a tab, and this answer has no
  // Content-Length either.
  raw.answer("shouting", "HTTP/1.1  302\r\nLOCATION:\t" + elsewhere.url("there") + "\r\n\r\n");
  EXPECT_FALSE(send({raw.url("shouting")}).ok());
  EXPECT_EQ(elsewhere.requests().size(), 0);
  EXPECT_FALSE(std::filesystem::exists(directory.path() / "file"));

  // Five redirects are followed, and a sixth is not.
  for (int hop = 0; hop < 6; ++hop) {
    raw.answer("hop" + std::to_string(hop),
               answer("HTTP/1.1  302 Found", "/hop" + std::to_string(hop + 1)));
  }
  raw.answer("hop6", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nend");
  // From hop1 to hop6 there are five redirects; starting at hop0 makes it six.
  EXPECT_EQ(send({raw.url("hop1")}).body, "end");
  EXPECT_FALSE(send({raw.url("hop0")}).ok());
}

TEST_F(Http, ARedirectsPageIsBoundOnItsOwnAndNotByTheFileItLeadsTo) {
  test::RawServer raw;
  const std::string file = "ten bytes!";
  raw.answer("file", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n" + file);
  raw.answer("longer", "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n" + file + "!");
  // Builds a redirect whose own page has the given length, so that the page and the file behind it
  // can be sized independently.
  const auto movedTo = [](const std::string& path, size_t page) {
    return "HTTP/1.1 301 Moved Permanently\r\nLocation: /" + path +
           "\r\nContent-Length: " + std::to_string(page) + "\r\n\r\n" + std::string(page, 'p');
  };
  raw.answer("moved", movedTo("file", 100));
  raw.answer("moved-longer", movedTo("longer", 100));
  // 64 << 10 is 65,536 bytes, the longest redirect page still accepted; the next answer is one
  // byte longer.
  raw.answer("moved-far", movedTo("file", 64 << 10));
  raw.answer("moved-too-far", movedTo("file", (64 << 10) + 1));
  const Fingerprint promised{Sha256::of(file), file.size()};
  const auto fetch = [&](const std::string& path) {
    return download({raw.url(path), directory.path() / path, promised});
  };

  // The page of 100 bytes is well over the 10 promised for the file, yet must not count against
  // them.
  EXPECT_TRUE(fetch("moved").ok());
  EXPECT_TRUE(fetch("moved-far").ok());
  EXPECT_EQ(send({raw.url("moved")}).body, file);
  // What the file itself brings is held to its promise, and a page longer than any redirect needs
  // fails the request.
  EXPECT_FALSE(fetch("moved-longer").ok());
  EXPECT_FALSE(fetch("moved-too-far").ok());
  EXPECT_FALSE(send({raw.url("moved-too-far")}).ok());
  EXPECT_THAT(test::filesBelow(directory.path()),
              ElementsAre(Pair("moved", file), Pair("moved-far", file)));
}

// Reads a reference relative to its base and keeps only what identifies a server. The host is
// compared in lower case and a missing port becomes the scheme's default, so an address with and
// without :443 is the same under https.
TEST(Url, AServerIsItsSchemeHostAndPort) {
  struct Case {
    const char* reference;
    const char* base;
    std::optional<Server> server;
  };
  const Server plain{"http", "soal.example.org", "80"};
  const Server secure{"https", "soal.example.org", "443"};
  const Case cases[] = {
      {"https://Soal.Example.org/store/", "", secure},
      {"https://soal.example.org:443/x", "", secure},
      {"http://soal.example.org/x", "", plain},
      {"/elsewhere/list.manifest", "https://soal.example.org/store/", secure},
      {"list.manifest", "https://soal.example.org/store/", secure},
      {"//cdn.example.org/x", "https://soal.example.org/",
       Server{"https", "cdn.example.org", "443"}},
      {"https://soal.example.org:8443/x", "", Server{"https", "soal.example.org", "8443"}},
      {"no address", "", std::nullopt},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(serverOf(each.reference, each.base), each.server) << each.reference;
  }
  // The scheme alone tells them apart, so that no redirect turns https into plain http.
  EXPECT_NE(serverOf("http://soal.example.org:443/x"), serverOf("https://soal.example.org/x"));
}

TEST_F(Http, ASlowDownloadLeavesPlacesToScreensAndOtherDownloadsAndGivesThemUpWhenDropped) {
  server.put("slow", std::string(1000, 's'));
  server.put("quick", "quick answer");
  server.fail("slow", Fault::kTrickle);
  Lifetime slowPacket;
  Lifetime otherPacket;
  // Far more downloads than one owner may run at once; those over the limit have to wait inside
  // the client.
  for (int i = 0; i < 20; ++i) {
    http.download(slowPacket.owner(),
                  {server.url("slow"), directory.path() / "slow" / std::to_string(i)},
                  [](auto) { ADD_FAILURE(); });
  }
  int filesDone = 0;
  for (int i = 0; i < 2; ++i) {
    http.download(otherPacket.owner(),
                  {server.url("quick"), directory.path() / "quick" / std::to_string(i)},
                  [&](const HttpResponse& response) { filesDone += response.ok(); });
  }
  size_t answers = 0;
  // As many requests as may run at once, all of which have to finish although the slow files are
  // still trickling.
  for (size_t i = 0; i < HttpClient::kMaxRequests; ++i) {
    http.send(Owner::process(), {server.url("quick")},
              [&](const HttpResponse& response) { answers += response.body == "quick answer"; });
  }
  // The slow ones may reach the server after the quick ones have come back.
  runUntil([&] {
    return filesDone == 2 && answers == HttpClient::kMaxRequests &&
           server.requestsFor("slow") >= static_cast<int>(HttpClient::kMaxFilesOfOneOwner);
  });
  // Checked once the quick work is done: the places it freed must not have gone to the slow
  // owner's waiting files.
  EXPECT_EQ(server.requestsFor("slow"), static_cast<int>(HttpClient::kMaxFilesOfOneOwner));

  // Ends the running transfers and the waiting ones alike. The count stays the same afterwards, so
  // none of those in the queue was started, and no partial file remains.
  slowPacket.end();
  runUntil([&] { return !http.busy(); });
  EXPECT_EQ(server.requestsFor("slow"), static_cast<int>(HttpClient::kMaxFilesOfOneOwner));
  EXPECT_THAT(test::filesBelow(directory.path()),
              ElementsAre(Pair("quick/0", "quick answer"), Pair("quick/1", "quick answer")));
}

TEST_F(Http, WhatSomebodyWaitsForPassesTricklesAndATrickleEndsOnceFoundTooSlow) {
  server.put("slow", std::string(1000, 's'));
  server.put("quick", "quick answer");
  server.fail("slow", Fault::kTrickle);
  // Pictures and two packets' files, none of which anybody waits for.
  Lifetime pictures;
  std::array<Lifetime, 2> packets;
  for (int i = 0; i < 10; ++i) {
    // Ten requests and twenty downloads, all in the background, are meant to use up every place
    // that background work may take.
    http.send(pictures.owner(), {.url = server.url("slow"), .urgency = Urgency::background},
              [](auto) { ADD_FAILURE(); });
    for (Lifetime& packet : packets) {
      http.download(packet.owner(),
                    {.url = server.url("slow"),
                     .destination = directory.path() / "slow" / std::to_string(i),
                     .urgency = Urgency::background},
                    [](auto) { ADD_FAILURE(); });
    }
  }
  // Requests and files have separate background limits, so the number of trickles reaching the
  // server is their sum.
  constexpr int kTrickles = HttpClient::kMaxBackgroundRequests + HttpClient::kMaxBackgroundFiles;
  runUntil([&] { return server.requestsFor("slow") == kTrickles; });

  // Manifests and files of the question data, which a pupil waits for.
  int done = 0;
  const auto count = [&](const HttpResponse& response) { done += response.ok(); };
  for (int i = 0; i < 2; ++i) {
    // No urgency is given here, so the default has to be one that gets past the waiting background
    // work.
    http.send(Owner::process(), {server.url("quick")}, count);
    http.download(Owner::process(), {server.url("quick"), directory.path() / std::to_string(i)},
                  count);
  }
  runUntil([&] { return done == 4; });
  // Still the same number: the waiting trickles did not move into the places that the four quick
  // answers left.
  EXPECT_EQ(server.requestsFor("slow"), kTrickles);
  pictures.end();
  for (Lifetime& packet : packets) packet.end();
  runUntil([&] { return !http.busy(); });

  // The most patient trickle still ends, and fails as any other.
  http.setLimits({.slowestBytesPerSecond = 100, .slowFor = 1s});
  for (const bool file : {false, true}) {
    const HttpResponse response =
        file ? download({server.url("slow"), directory.path() / "trickled"})
             : send({server.url("slow")});
    EXPECT_FALSE(response.ok());
    EXPECT_THAT(response.body, IsEmpty());
  }
  EXPECT_FALSE(std::filesystem::exists(directory.path() / "trickled"));
}

TEST_F(Http, ShuttingDownDropsAStalledTransfer) {
  server.put("slow", "slow answer");
  server.fail("slow", Fault::kStall);
  {
    HttpClient closing(queue);
    // An hour rules out the stall limit, so only the client's destruction can end this transfer.
    closing.setLimits({.stall = 1h});
    bool started = false;
    closing.download(
        Owner::process(), {server.url("slow"), directory.path() / "file"},
        [](auto) { ADD_FAILURE(); }, [&](auto, auto) { started = true; });
    // Waits for the first progress report, so that the client is destroyed in the middle of a
    // transfer and not before it began.
    runUntil([&] { return started; });
  }
  // Runs whatever the client may have left in the queue, so a completion posted while closing
  // would be noticed.
  queue.drain();
  EXPECT_THAT(test::filesBelow(directory.path()), IsEmpty());
}

}  // namespace
}  // namespace lumora
