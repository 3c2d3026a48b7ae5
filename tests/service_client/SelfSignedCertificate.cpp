/*
 * Builds a 2048-bit RSA key and a one-day X.509 certificate with OpenSSL, then writes both as PEM.
 * The signature covers the certificate's fields and extension, so signing has to come after all of
 * them are set. Nothing is written unless signing succeeded.
 */
#include "SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace service_client::test {
namespace {

// The free function is part of the deleter's type, so each OpenSSL object is released on every
// return path.
template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

bool WritePem(const std::filesystem::path& file, const auto& write) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  const bool written = write(out) == 1;
  // fclose comes first so that the file is closed even after a failed write, and buffered data
  // that cannot be flushed counts as failure.
  return std::fclose(out) == 0 && written;
}

}  // namespace

bool WriteSelfSignedCertificate(const std::filesystem::path& folder) {
  Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_RSA_gen(2048));
  Owned<X509, X509_free> certificate(X509_new());
  if (!key || !certificate) return false;
  // X.509 versions count from zero: 2 means v3, the version that allows extensions.
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 60 * 60);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  // Clients match an IP address against this extension's IP entries.
  Owned<X509_EXTENSION, X509_EXTENSION_free> altName(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
  if (!altName || X509_add_ext(certificate.get(), altName.get(), -1) != 1 ||
      X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) {
    return false;
  }
  return WritePem(folder / "key.pem",
                  [&](std::FILE* out) {
                    // No cipher is given, so the key is stored unencrypted and loads without a
                    // passphrase.
                    return PEM_write_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr,
                                                nullptr);
                  }) &&
         WritePem(folder / "certificate.pem",
                  [&](std::FILE* out) { return PEM_write_X509(out, certificate.get()); });
}

}  // namespace service_client::test
