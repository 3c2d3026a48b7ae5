#pragma once

#include <string>

namespace service::test {

// The PostgreSQL server the tests may use, named by GLINT_TEST_POSTGRES_URL (.ci/run starts
// one); a test that needs it skips with this reason when it is not set.
std::string PostgresUnavailable();

// A schema of its own on that server for one test, dropped with everything in it at the end,
// so cases never see each other's rows.
class PostgresTestSchema {
 public:
  // Throws when the server cannot be reached.
  PostgresTestSchema();
  PostgresTestSchema(const PostgresTestSchema&) = delete;
  PostgresTestSchema& operator=(const PostgresTestSchema&) = delete;
  ~PostgresTestSchema();

  // The server's URL with the schema as the only one searched, for any number of connections.
  const std::string& url() const { return url_; }

 private:
  std::string name_;
  std::string url_;
};

}  // namespace service::test
