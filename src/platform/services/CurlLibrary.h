#pragma once
// libcurl for the few HTTPS requests the services make, loaded on the first request. A run that
// makes none (every headless run, every offline one) never maps it nor the two dozen libraries
// it brings along (TLS, Kerberos, LDAP, SSH): binding their symbols was a fifth of starting.
// curl's header still gives the types and constants; the functions come through here.
//
//   const CurlLibrary* curl = CurlLibrary::Get(&error);   // nullptr + one line when it cannot load
//   if (curl) CURL* handle = curl->easy_init();
#include <curl/curl.h>

#include <string>

namespace quorb::platform {

class CurlLibrary {
 public:
  // The library, loaded and initialised by the first call, from any thread (later calls give
  // the same one or the same error).
  static const CurlLibrary* Get(std::string* error = nullptr);

  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;

 private:
  CurlLibrary() = default;
  bool Load(std::string* error);
};

}  // namespace quorb::platform
