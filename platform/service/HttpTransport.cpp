/*
 * Sends each request as a JSON POST from a worker thread and hands the decoded answer to the
 * reply. Send only queues; Exchange does the blocking work, and since it runs on that one thread,
 * the client needs no lock.
 */
#include "service/HttpTransport.h"

#include <httplib.h>

#include "codec/JsonCodec.h"

namespace service_client {

HttpTransport::HttpTransport(HttpSettings settings)
    : client_(std::make_unique<httplib::Client>(settings.baseUrl)) {
  client_->set_connection_timeout(settings.connectTimeout);
  client_->set_read_timeout(settings.requestTimeout);
  client_->set_write_timeout(settings.requestTimeout);
  client_->enable_server_certificate_verification(true);
  if (settings.caCertificateFile) client_->set_ca_cert_path(*settings.caCertificateFile);
}

// Defined here, where httplib::Client is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
HttpTransport::~HttpTransport() = default;

void HttpTransport::Send(service::AnyRequest request, std::string ticket, Reply reply) {
  worker_.Post([this, request = std::move(request), ticket = std::move(ticket),
                reply = std::move(reply)] { reply(Exchange(request, ticket)); });
}

Answer HttpTransport::Exchange(const service::AnyRequest& request, const std::string& ticket) {
  httplib::Headers headers;
  // Before the first sign-in the ticket is empty, and the header is left out.
  if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
  const auto answer = client_->Post("/v1/" + std::string(service::OperationName(request)), headers,
                                    service::EncodeRequest(request), "application/json");
  // No HTTP answer arrived at all, as on a refused connection or a time-out.
  if (!answer) {
    return service::Fail(service::ErrorCode::Unreachable,
                         "The service did not answer: " + httplib::to_string(answer.error()));
  }
  // The body is decoded whatever the status, so an error the service itself reports keeps its own
  // code.
  Answer decoded = service::DecodeAnswer(request, answer->body);
  // A proxy or a crashed server answers with something other than the codec's text.
  if (!decoded && decoded.error().code == service::ErrorCode::InvalidRequest &&
      answer->status >= 500) {
    // For example, a 502 whose body decodes as InvalidRequest becomes Unreachable: the fault lies
    // with the server, not with the request.
    return service::Fail(service::ErrorCode::Unreachable,
                         "The service answered with status " + std::to_string(answer->status));
  }
  return decoded;
}

}  // namespace service_client
