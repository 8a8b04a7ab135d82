// The first-install request, against a local HTTPS server with a certificate authority of its
// own: sent once, tried again at the next start after any failure, never again after a success,
// and never to a server whose certificate does not check out.
#include "services/FirstLaunchAnalytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/AppInfo.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/DataFolder.h"
#include "ServicesTestSupport.h"
#include "support/LocalHttpsServer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace quorb::testing {
namespace {

// The folder comes first because the store and the server are built from it, and members are
// destroyed in reverse order, so it outlives both. The log capture lives for the whole test and
// therefore spans several starts.
class FirstLaunchAnalyticsTest : public ::testing::Test {
 protected:
  // Twice the ten-second total timeout set in Start, so a request that never ends fails the final
  // check instead of hanging the test.
  static constexpr auto kPatience = std::chrono::seconds(20);

  TempFolder folder;
  ScopedSecureStore store{folder};
  LocalHttpsServer server{folder.Path()};
  LogCapture log;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::DataFolder::Init(folder.Path(), &error)) << error;
  }

  int FirstLaunchKey() const { return store->GetInt(FirstLaunchAnalytics::FIRST_LAUNCH_KEY); }

  // One start of the app: the component's first frame, then frames until its request is over.
  void Start(const std::string& host, const std::string& caFile) {
    // Reopening makes each start depend on what earlier starts left in the store's file, as a new
    // process would.
    store.Reopen();
    platform::Engine engine;
    engine.CreateScene("Game");
    auto* component = platform::GameObject::Create("Analytics")->AddComponent<FirstLaunchAnalytics>();
    // These fields are set after AddComponent and before the first frame, so the component must
    // not need them until that frame runs.
    component->host = host;
    component->requestOptions.caBundle = caFile;
    component->requestOptions.connectTimeoutSeconds = 5;
    component->requestOptions.totalTimeoutSeconds = 10;
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    engine.Frame(1.0f / 60);
    while (component->RequestPending() && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      engine.Frame(1.0f / 60);
    }
    EXPECT_FALSE(component->RequestPending()) << "the request ends within its timeouts";
  }
  // The count adds up over all starts in a test: a failed second start gives 2, not 1.
  int Failures() const { return log.CountContaining("Error on 'first launch' analytics"); }

  std::string Expected() const {
    // The id is inserted unescaped, so the match relies on a device id whose characters RequestUrl
    // leaves as they are.
    return "GET /quorb-first-install?uid=" + platform::AppInfo::DeviceId() + " HTTP/1.1";
  }
};

TEST_F(FirstLaunchAnalyticsTest, AFailedRequestIsTriedAgainAtTheNextStartAndASuccessfulOneNeverAgain) {
  const std::string nobodyThere = "127.0.0.1:" + std::to_string(LocalHttpsServer::UnusedPort());
  Start(nobodyThere, server.CaFile());
  EXPECT_EQ(Failures(), 1) << "no server: a network error";
  EXPECT_EQ(FirstLaunchKey(), 0);

  server.SetStatus(503);
  Start(server.Host(), server.CaFile());
  EXPECT_EQ(Failures(), 2);
  EXPECT_TRUE(log.AnyLineContains("Error on 'first launch' analytics: HTTP 503"));
  EXPECT_EQ(FirstLaunchKey(), 0) << "an HTTP error is a failure too";

  server.SetStatus(200);
  Start(server.Host(), server.CaFile());
  EXPECT_EQ(FirstLaunchKey(), 1);
  store.Reopen();
  EXPECT_EQ(FirstLaunchKey(), 1) << "kept in the store's file";

  Start(server.Host(), server.CaFile());
  // The first start went to another port and the fourth sent nothing, which leaves two requests
  // from four starts.
  EXPECT_EQ(server.Requests(), (std::vector<std::string>{Expected(), Expected()}))
      << "the 503 and the success; nothing after the success";
}

TEST_F(FirstLaunchAnalyticsTest, AServerWhoseCertificateDoesNotCheckOutHearsNoRequest) {
  // The host is the right one and just the authority file differs, so the refusal can come from
  // nothing but the trust check.
  Start(server.Host(), server.StrangerCaFile());
  EXPECT_EQ(Failures(), 1);
  EXPECT_EQ(FirstLaunchKey(), 0);
  EXPECT_TRUE(server.Requests().empty()) << "the handshake fails before anything is sent";
}

// Here the authority file is the matching one, which leaves the host name as the sole reason to
// refuse.
TEST_F(FirstLaunchAnalyticsTest, ACertificateForAnotherNameIsRefused) {
  // The certificate names 127.0.0.1; "localhost" reaches the same server under another name.
  Start("localhost:" + std::to_string(server.Port()), server.CaFile());
  EXPECT_EQ(Failures(), 1);
  EXPECT_EQ(FirstLaunchKey(), 0);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(FirstLaunchAnalyticsTest, WithNoHostNothingIsSentAndTheLogSaysSoOnce) {
  Start("", server.CaFile());
  EXPECT_EQ(log.CountContaining("no install-tracking host is set"), 1);
  EXPECT_FALSE(log.AnyLineContains("First Launch."));
  EXPECT_EQ(FirstLaunchKey(), 0) << "a later build with a host still reports the install";
}

TEST(FirstLaunchRequestUrlTest, TheDeviceIdIsOneQueryValueWhateverItHolds) {
  EXPECT_EQ(FirstLaunchAnalytics::RequestUrl("example.org", "0123abcd"),
            "https://example.org/quorb-first-install?uid=0123abcd");
  // Each reserved character is escaped: & becomes %26, = becomes %3D, the space %20 and / %2F,
  // while é becomes its two UTF-8 bytes, %C3%A9. The colon before the port belongs to the host and
  // stays.
  EXPECT_EQ(FirstLaunchAnalytics::RequestUrl("127.0.0.1:8443", "a&b=c d/é"),
            "https://127.0.0.1:8443/quorb-first-install?uid=a%26b%3Dc%20d%2F%C3%A9");
}

}  // namespace
}  // namespace quorb::testing
