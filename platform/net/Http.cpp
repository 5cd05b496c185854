#include "platform/net/Http.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/net/CurlSession.h"
#include "platform/net/NetLog.h"

namespace net {

namespace {

using detail::Append;
using detail::SlistPtr;

bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

size_t CollectHeader(char* data, size_t size, size_t count, void* target) {
  auto* headers = static_cast<THeaders*>(target);
  const std::string line(data, size * count);
  // A new status line (redirect, 100 Continue) starts a new set of headers.
  if (line.rfind("HTTP/", 0) == 0) {
    headers->clear();
  } else if (const auto colon = line.find(':'); colon != std::string::npos) {
    headers->emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  return size * count;
}

std::string HostOf(const std::string& url) {
  const std::string redacted = RedactUrl(url);
  const auto scheme = redacted.find("://");
  const auto start = scheme == std::string::npos ? 0 : scheme + 3;
  const auto end = redacted.find_first_of("/?#", start);
  return redacted.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

std::string FindHeader(const THeaders& headers, const std::string& name) {
  for (const auto& [n, v] : headers)
    if (SameText(n, name)) return v;
  return "";
}

std::string DescricaoFalha(const ENetError& e) {
  switch (e.Kind()) {
    case TNetErrorKind::Refused:
      return "conexão recusada";
    case TNetErrorKind::Timeout:
      return "tempo de espera esgotado";
    case TNetErrorKind::Resolve:
      return "endereço não encontrado";
    case TNetErrorKind::Tls:
      return "falha na conexão segura";
    case TNetErrorKind::Other:
      break;
  }
  return "falha de comunicação";
}

THttpResponse Execute(const THttpRequest& request) {
  auto curlHandle = detail::NewCurl();
  CURL* curl = curlHandle.get();
  char errorBuffer[CURL_ERROR_SIZE] = {};
  THttpResponse response;

  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");  // loopback stays local
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.ConnectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.TimeoutMs);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.FollowRedirects ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, request.MaxRedirects);
  if (!request.UserAgent.empty())
    curl_easy_setopt(curl, CURLOPT_USERAGENT, request.UserAgent.c_str());

  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, request.VerifyTls ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, request.VerifyTls ? 2L : 0L);
  if (!request.CaFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.CaFile.c_str());
  if (!request.ClientCertP12.empty()) {
    curl_blob certificado{const_cast<char*>(request.ClientCertP12.data()),
                          request.ClientCertP12.size(), CURL_BLOB_COPY};
    curl_easy_setopt(curl, CURLOPT_SSLCERT_BLOB, &certificado);
    curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, "P12");
    curl_easy_setopt(curl, CURLOPT_KEYPASSWD, request.ClientCertPassword.c_str());
  }
  if (!request.VerifyTls && request.Url.rfind("https", 0) == 0)
    Log(TLogLevel::Warning, "verificação do certificado desligada para " + HostOf(request.Url));

  switch (request.Auth) {
    case TAuthKind::Basic:
      curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
      curl_easy_setopt(curl, CURLOPT_USERNAME, request.UserName.c_str());
      curl_easy_setopt(curl, CURLOPT_PASSWORD, request.Password.c_str());
      break;
    case TAuthKind::Bearer:
      curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
      curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, request.Token.c_str());
      break;
    case TAuthKind::None:
      break;
  }
  SlistPtr headers;
  // As a header, so that a redirect to another host or port does not carry it along.
  if (!request.Cookie.empty()) Append(headers, "Cookie: " + request.Cookie);
  for (const auto& [name, value] : request.Headers) Append(headers, name + ": " + value);
  if (!request.ContentType.empty()) Append(headers, "Content-Type: " + request.ContentType);
  Append(headers, "Expect:");  // no 100-continue round trip
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());

  const std::string method = request.Method.empty() ? "GET" : request.Method;
  const bool sendsBody = !request.Body.empty() || method == "POST" || method == "PUT";
  if (method == "GET" && !sendsBody) {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  } else if (method == "HEAD") {
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else {
    if (sendsBody) {
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.Body.size()));
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.Body.data());
    }
    if (method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  }

  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, detail::AppendToString);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.Body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, CollectHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.Headers);

  const CURLcode code = curl_easy_perform(curl);
  if (code != CURLE_OK) {
    // The transfer's own words may quote what was sent: none of the request's secrets go on.
    std::vector<std::string> secrets =
        CredentialSecrets(request.UserName, request.Password, request.Token);
    secrets.push_back(request.ClientCertPassword);
    const std::string failure = RedactSecrets(errorBuffer, secrets);
    Log(TLogLevel::Info,
        method + " " + RedactSecrets(RedactUrl(request.Url), secrets) + " failed: " + failure);
    detail::ThrowTransferError(curl, code, failure.c_str());
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.StatusCode = static_cast<int>(status);
  char* effective = nullptr;
  curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective);
  if (effective) response.EffectiveUrl = effective;
  Log(TLogLevel::Debug,
      method + " " + RedactUrl(request.Url) + " -> " + std::to_string(response.StatusCode));
  return response;
}

THttpResponse Download(const THttpRequest& request, const std::string& path) {
  THttpResponse response = Execute(request);
  if (response.StatusCode < 200 || response.StatusCode > 299) return response;
  // Written beside the target first, so a failed write leaves no half file under its name.
  const std::string partial = path + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(response.Body.data(), static_cast<std::streamsize>(response.Body.size()));
    if (!out) {
      std::remove(partial.c_str());
      throw ENetError(TNetErrorKind::Other, "Could not write " + path);
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, path, ec);
  if (ec) {
    std::remove(partial.c_str());
    throw ENetError(TNetErrorKind::Other, "Could not write " + path + ": " + ec.message());
  }
  return response;
}

}  // namespace net
