/*
 * Runs a small HTTPS server on the loopback address, with certificates made afresh for each
 * instance. The constructor creates two unrelated authorities, signs the server's certificate with
 * the first and writes both authorities out as PEM files, so a client can be set to trust either
 * one. It then binds a port and starts a worker thread, which takes one client at a time, records
 * its request line and sends an empty answer with the chosen status. The recorded lines are shared
 * with the test's thread under a lock, and the destructor joins the worker before closing the
 * listener.
 */
#include "support/LocalHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace quorb::testing {
namespace {

constexpr int kPollMilliseconds = 20;     // how soon the server notices it is stopping
constexpr int kClientTimeoutSeconds = 5;  // a client that stalls is dropped
// Tested before each read, so the text can pass it by almost one 2048-byte buffer.
constexpr std::size_t kRequestLimit = 16 * 1024;
constexpr long kValiditySeconds = 24 * 60 * 60;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test HTTPS server: ") + what);
}

// The context supplies the certificates that "hash" and "keyid" are worked out from. X509_add_ext
// stores a copy, so the extension is freed here.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Check(ext != nullptr, "certificate extension");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A certificate for `subjectKey` named `commonName`; self-signed when `issuer` is null.
X509* MakeCertificate(EVP_PKEY* subjectKey, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial,
                      bool authority) {
  X509* cert = X509_new();
  // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
  // Starting a minute in the past keeps a fresh certificate from counting as not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), kValiditySeconds);
  X509_set_pubkey(cert, subjectKey);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
  // A self-signed certificate is its own issuer, for the extensions as well as for the name.
  X509* signer = issuer ? issuer : cert;
  // Hashes the public key, so the key must be set already. An authority needs this identifier,
  // because "keyid" below copies it from the issuer.
  AddExtension(cert, signer, NID_subject_key_identifier, "hash");
  if (authority) {
    AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert, signer, NID_key_usage, "critical,digitalSignature");
    AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
    // Clients connect by address, and that is matched against an IP entry here rather than the
    // common name.
    AddExtension(cert, signer, NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(cert, signer, NID_authority_key_identifier, "keyid");
  }
  // The signature covers every field and extension, so it comes last. The caller owns the returned
  // certificate.
  Check(X509_sign(cert, issuer ? issuerKey : subjectKey, EVP_sha256()) > 0, "signing");
  return cert;
}

void WritePem(const std::string& path, X509* cert) {
  FILE* f = std::fopen(path.c_str(), "w");
  Check(f != nullptr, "writing the authority's certificate");
  PEM_write_X509(f, cert);
  std::fclose(f);
}

}  // namespace

struct LocalHttpsServer::Tls {
  EVP_PKEY* caKey = nullptr;
  X509* ca = nullptr;
  EVP_PKEY* strangerKey = nullptr;
  X509* stranger = nullptr;
  EVP_PKEY* serverKey = nullptr;
  X509* server = nullptr;
  SSL_CTX* context = nullptr;
  // These free functions accept null, so this also cleans up when the constructor throws with only
  // some members set.
  ~Tls() {
    SSL_CTX_free(context);
    X509_free(server);
    EVP_PKEY_free(serverKey);
    X509_free(stranger);
    EVP_PKEY_free(strangerKey);
    X509_free(ca);
    EVP_PKEY_free(caKey);
  }
};

LocalHttpsServer::LocalHttpsServer(const std::string& folder)
    : tls(std::make_unique<Tls>()), caFile(folder + "/ca.pem"), strangerCaFile(folder + "/stranger-ca.pem") {
  // A client that drops the connection mid-handshake must not end the test program.
  std::signal(SIGPIPE, SIG_IGN);
  tls->caKey = EVP_EC_gen("P-256");
  tls->strangerKey = EVP_EC_gen("P-256");
  tls->serverKey = EVP_EC_gen("P-256");
  Check(tls->caKey && tls->strangerKey && tls->serverKey, "key generation");
  tls->ca = MakeCertificate(tls->caKey, "Quorb Test CA", nullptr, nullptr, 1, true);
  // The stranger signs nothing but itself, so a client that trusts only this authority must reject
  // the server.
  tls->stranger = MakeCertificate(tls->strangerKey, "Quorb Stranger CA", nullptr, nullptr, 2, true);
  tls->server = MakeCertificate(tls->serverKey, "127.0.0.1", tls->ca, tls->caKey, 3, false);
  WritePem(caFile, tls->ca);
  WritePem(strangerCaFile, tls->stranger);

  tls->context = SSL_CTX_new(TLS_server_method());
  Check(tls->context != nullptr, "TLS context");
  Check(SSL_CTX_use_certificate(tls->context, tls->server) == 1, "server certificate");
  // Loaded after the certificate, so OpenSSL can check that the two belong together.
  Check(SSL_CTX_use_PrivateKey(tls->context, tls->serverKey) == 1, "server key");

  listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  Check(listener >= 0, "socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname reads the choice back below.
  address.sin_port = 0;
  Check(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
  Check(::listen(listener, 8) == 0, "listen");
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  // Started last, because Serve uses the listener and the TLS context at once.
  worker = std::thread([this] { Serve(); });
}

LocalHttpsServer::~LocalHttpsServer() {
  stopping.store(true);
  // An idle worker sees the flag within one 20 ms poll, while a stalled client can hold it for
  // seconds. Closing the listener only afterwards keeps the worker off a closed descriptor.
  if (worker.joinable()) worker.join();
  if (listener >= 0) ::close(listener);
}

std::string LocalHttpsServer::Host() const { return "127.0.0.1:" + std::to_string(port); }

std::vector<std::string> LocalHttpsServer::Requests() const {
  std::lock_guard<std::mutex> guard(lock);
  // Returns a copy made under the lock, so the caller can read it while the worker goes on adding.
  return requests;
}

int LocalHttpsServer::UnusedPort() {
  // This socket is bound but never listens, so connections to its port are refused as long as
  // nothing else takes it.
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(s);
  return ntohs(address.sin_port);
}

void LocalHttpsServer::Serve() {
  while (!stopping.load()) {
    pollfd waiting{listener, POLLIN, 0};
    // A timeout and an error both return to the loop's test of the stop flag.
    if (::poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    timeval timeout{kClientTimeoutSeconds, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    Answer(client);
    ::close(client);
  }
}

void LocalHttpsServer::Answer(int client) {
  SSL* ssl = SSL_new(tls->context);
  // The SSL object does not take over the descriptor; Serve closes it afterwards.
  SSL_set_fd(ssl, client);
  // A client that refuses the certificate ends here, before it sends a request.
  if (SSL_accept(ssl) == 1) {
    std::string received;
    char buffer[2048];
    // Reads up to the blank line that ends the headers. Searching the whole text finds it even
    // when it is split between two reads.
    while (received.find("\r\n\r\n") == std::string::npos && received.size() < kRequestLimit) {
      const int n = SSL_read(ssl, buffer, sizeof buffer);
      if (n <= 0) break;
      received.append(buffer, static_cast<std::size_t>(n));
    }
    const auto lineEnd = received.find("\r\n");
    if (lineEnd != std::string::npos) {
      {
        std::lock_guard<std::mutex> guard(lock);
        // Recorded before the answer goes out, so a client that has its answer can count on
        // finding its request in the list. For "GET /a HTTP/1.1" that whole line is kept, without
        // the line break.
        requests.push_back(received.substr(0, lineEnd));
      }
      const std::string answer = "HTTP/1.1 " + std::to_string(answerStatus.load()) +
                                 " Test\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
    }
    SSL_shutdown(ssl);
  }
  SSL_free(ssl);
  // OpenSSL keeps its error queue per thread, so a failed handshake would otherwise leave entries
  // behind for the next client.
  ERR_clear_error();
}

}  // namespace quorb::testing
