#pragma once
// Shared libcurl plumbing of the HTTP and SMTP clients.
#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/net/Http.h"

namespace net::detail {

void EnsureCurlGlobal();

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;
using SlistPtr = std::unique_ptr<curl_slist, SlistDeleter>;

CurlPtr NewCurl();
void Append(SlistPtr& list, const std::string& line);

// Turns a failed transfer into ENetError of the right kind.
[[noreturn]] void ThrowTransferError(CURL* curl, CURLcode code, const char* errorBuffer);

size_t AppendToString(char* data, size_t size, size_t count, void* target);

}  // namespace net::detail
