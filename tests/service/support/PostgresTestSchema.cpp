#include "PostgresTestSchema.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>

namespace service::test {
namespace {

constexpr const char* kUrlVariable = "GLINT_TEST_POSTGRES_URL";

std::string ServerUrl() {
  const char* url = std::getenv(kUrlVariable);
  return url ? url : "";
}

// Runs one command on a connection of its own; throws with the server's message on failure.
void RunOnServer(const std::string& sql) {
  const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdb(ServerUrl().c_str()),
                                                                &PQfinish);
  if (PQstatus(connection.get()) != CONNECTION_OK) {
    throw std::runtime_error(std::string("the test PostgreSQL server cannot be reached: ") +
                             PQerrorMessage(connection.get()));
  }
  // Dropping a schema tells of every table it takes along; that is expected here.
  PQsetNoticeProcessor(
      connection.get(), [](void*, const char*) {}, nullptr);
  const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQexec(connection.get(), sql.c_str()),
                                                             &PQclear);
  if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
    throw std::runtime_error(sql + " failed: " + PQerrorMessage(connection.get()));
  }
}

std::string FreshName() {
  std::random_device random;
  std::uniform_int_distribution<unsigned long long> digits;
  return "glint_test_" + std::to_string(digits(random));
}

}  // namespace

std::string PostgresUnavailable() {
  if (!ServerUrl().empty()) return {};
  return std::string(kUrlVariable) +
         " is not set: no PostgreSQL server to test against (.ci/run starts one with "
         "scripts/pg-cluster)";
}

PostgresTestSchema::PostgresTestSchema() : name_(FreshName()) {
  RunOnServer("CREATE SCHEMA " + name_);
  const std::string server = ServerUrl();
  url_ = server + (server.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" +
         name_;
}

PostgresTestSchema::~PostgresTestSchema() {
  try {
    RunOnServer("DROP SCHEMA " + name_ + " CASCADE");
  } catch (const std::exception&) {
    // A schema left behind costs only space in a throwaway cluster.
  }
}

}  // namespace service::test
