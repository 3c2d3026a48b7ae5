/*
 * Runs one set of client tests over three transports: one embedded in the process, one speaking
 * HTTP to a local endpoint, and one that is offline. The parameter's make function builds a
 * Backend, and the fixture puts a client on its transport and on a completion queue. A call's
 * handlers run when the test drains that queue, and a Completion tallies how the call ended and on
 * which thread. The tests hold the client to one completion per call, on the draining thread, even
 * when client and transport are destroyed first.
 */
#include "service/ServiceClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "Completions.h"
#include "HttpEndpoint.h"
#include "TempFolder.h"
#include "service/EmbeddedTransport.h"
#include "service/HttpTransport.h"
#include "service/OfflineTransport.h"

namespace service_client::test {
namespace {

// What a transport needs to run, kept alive for the test.
struct Backend {
  // Members are destroyed in reverse order, so the transport goes before the server it talks to
  // and the folder it has open.
  std::unique_ptr<glint::test::TempFolder> folder;
  std::unique_ptr<service::test::HttpEndpoint> server;
  std::unique_ptr<Transport> transport;
};

struct TransportKind {
  std::string name;
  std::function<Backend(const service::ServiceLog&)> make;
  // Offline answers nothing but its error.
  bool reachesService;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its output instead of a
// dump of the object's bytes.
void PrintTo(const TransportKind& kind, std::ostream* out) { *out << kind.name; }

const TransportKind kKinds[] = {
    {"Embedded",
     [](const service::ServiceLog& log) {
       Backend backend;
       backend.folder = std::make_unique<glint::test::TempFolder>();
       backend.transport = EmbeddedTransport::Open(backend.folder->path(), log);
       return backend;
     },
     true},
    {"Http",
     [](const service::ServiceLog&) {
       Backend backend;
       backend.server = std::make_unique<service::test::HttpEndpoint>();
       backend.transport = std::make_unique<HttpTransport>(
           HttpSettings{.baseUrl = "http://127.0.0.1:" + std::to_string(backend.server->port())});
       return backend;
     },
     true},
    {"Offline",
     [](const service::ServiceLog&) {
       return Backend{{}, {}, std::make_unique<OfflineTransport>()};
     },
     false},
};

// Counts each call's completions and the threads they ran on.
struct Completion {
  int successes = 0;
  int failures = 0;
  std::optional<service::ServiceError> error;
  std::thread::id thread;
  int count() const { return successes + failures; }
};

class ServiceClientTest : public ::testing::TestWithParam<TransportKind> {
 protected:
  ServiceClientTest() : backend_(GetParam().make(log_)) {}

  // The handlers keep a reference to the completion, so it must outlive the drain that runs them.
  template <typename R>
  void Call(const R& request, Completion& completion) {
    client_->Call(
        request,
        [&completion](typename R::Result) {
          ++completion.successes;
          completion.thread = std::this_thread::get_id();
        },
        [&completion](service::ServiceError error) {
          ++completion.failures;
          completion.error = error;
          completion.thread = std::this_thread::get_id();
        });
  }

  // The order of these members matters: the backend is built with the log, and the client with the
  // transport and the queue. Destruction runs backwards, so the client goes first and the queue
  // outlives the transport.
  service::ServiceLog log_{[](service::LogLevel, std::string_view) {}};
  engine::MainThreadQueue completions_;
  Backend backend_;
  std::unique_ptr<ServiceClient> client_ =
      std::make_unique<ServiceClient>(*backend_.transport, completions_);
};

TEST_P(ServiceClientTest, EachCallEndsOnceOnTheMainThreadWhenTheQueueIsDrained) {
  ASSERT_TRUE(backend_.transport);
  Completion signIn;
  Completion read;
  Call(service::LoginWithDeviceIdRequest{"T1", "phone", true}, signIn);
  EXPECT_EQ(signIn.count(), 0) << "ran before the queue was drained";
  DrainUntil(completions_, [&] { return signIn.count() > 0; });
  // The ticket of the sign-in goes with the next call.
  Call(service::GetUserDataRequest{}, read);
  DrainUntil(completions_, [&] { return read.count() > 0; });
  // Further drains give a second completion the chance to show up, which would raise a count to 2.
  for (int i = 0; i < 3; ++i) completions_.RunPending();

  for (const Completion* completion : {&signIn, &read}) {
    EXPECT_EQ(completion->count(), 1);
    EXPECT_EQ(completion->thread, std::this_thread::get_id());
    if (GetParam().reachesService) {
      EXPECT_EQ(completion->successes, 1) << completion->error->message;
    } else {
      // An ASSERT, since the next line dereferences the optional.
      ASSERT_TRUE(completion->error);
      EXPECT_EQ(completion->error->code, service::ErrorCode::Unreachable);
    }
  }
  EXPECT_EQ(client_->signedIn(), GetParam().reachesService);
}

TEST_P(ServiceClientTest, ATransportDestroyedWithCallsQueuedStillEndsEachOnce) {
  ASSERT_TRUE(backend_.transport);
  Completion calls[3];
  for (Completion& completion : calls) {
    Call(service::LoginWithDeviceIdRequest{"T1", "phone", true}, completion);
  }
  // The client was built on a reference to the transport, so it goes first. Calls still open must
  // have their completions queued by the time the transport is gone, as a single drain follows.
  client_.reset();
  backend_.transport.reset();
  completions_.RunPending();
  for (const Completion& completion : calls) EXPECT_EQ(completion.count(), 1);
}

TEST_P(ServiceClientTest, AwaitingTheAnswersQueuesEveryCompletionForTheNextDrain) {
  ASSERT_TRUE(backend_.transport);
  Completion signIn;
  Completion reads[2];
  Call(service::LoginWithDeviceIdRequest{"T1", "phone", true}, signIn);
  // Once this returns the completions must already be queued, so one RunPending is enough and no
  // polling with DrainUntil is needed. Only the count is checked, which lets the offline transport
  // pass with a failure.
  client_->AwaitAnswers();
  completions_.RunPending();
  EXPECT_EQ(signIn.count(), 1);
  for (Completion& read : reads) Call(service::GetUserDataRequest{}, read);
  client_->AwaitAnswers();
  completions_.RunPending();
  for (const Completion& read : reads) EXPECT_EQ(read.count(), 1);
}

// The generator ends each test's name in the transport's, such as /Embedded; GoogleTest needs
// these names to be unique.
INSTANTIATE_TEST_SUITE_P(Transports, ServiceClientTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace service_client::test
