#pragma once

#include <filesystem>

namespace service_client::test {

// Writes a fresh key and a certificate for 127.0.0.1 signed by that key, both PEM, into the
// folder as key.pem and certificate.pem. False when OpenSSL refused a step.
bool WriteSelfSignedCertificate(const std::filesystem::path& folder);

}  // namespace service_client::test
