#pragma once
// An HTTPS server on 127.0.0.1 for tests of outgoing requests, with a certificate authority of
// its own made afresh for each server: its certificate names 127.0.0.1 and is signed by that
// authority, whose certificate lies in a PEM file for the client to trust. It answers every
// request with the status of the moment and an empty body, and keeps the request lines.
//
//   LocalHttpsServer server(folder.Path());
//   options.caBundle = server.CaFile();
//   ... "https://" + server.Host() + "/path" ...
//   server.Requests()  // {"GET /path HTTP/1.1"}
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quorb::testing {

class LocalHttpsServer {
 public:
  // Certificates go into `folder`: ca.pem (the authority), stranger-ca.pem (one that signed
  // nothing here, for tests that certificates are checked).
  explicit LocalHttpsServer(const std::string& folder);
  ~LocalHttpsServer();
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  // "127.0.0.1:<port>".
  std::string Host() const;
  int Port() const { return port; }
  const std::string& CaFile() const { return caFile; }
  const std::string& StrangerCaFile() const { return strangerCaFile; }

  // The status of later answers (200 at first).
  void SetStatus(int status) { answerStatus.store(status); }
  // The request lines received so far, in order.
  std::vector<std::string> Requests() const;

  // A port on 127.0.0.1 on which nothing listens (bound, then closed again).
  static int UnusedPort();

 private:
  struct Tls;
  void Serve();
  void Answer(int client);

  std::unique_ptr<Tls> tls;
  std::string caFile;
  std::string strangerCaFile;
  int listener = -1;
  int port = 0;
  std::atomic<int> answerStatus{200};
  std::atomic<bool> stopping{false};
  mutable std::mutex lock;
  std::vector<std::string> requests;
  std::thread worker;
};

}  // namespace quorb::testing
