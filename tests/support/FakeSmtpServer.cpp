#include "tests/support/FakeSmtpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "host/servidores/FakeServerSocket.h"
#include "platform/net/Base64.h"

namespace testsupport {

namespace {

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::string Between(const std::string& s, char open, char close) {
  const auto a = s.find(open);
  const auto b = s.find(close, a == std::string::npos ? 0 : a);
  if (a == std::string::npos || b == std::string::npos) return s;
  return s.substr(a + 1, b - a - 1);
}

class LineReader {
 public:
  explicit LineReader(TServerConnection& conn) : conn_(conn) {}
  bool Next(std::string& line) {
    for (;;) {
      const auto eol = buffer_.find("\r\n");
      if (eol != std::string::npos) {
        line = buffer_.substr(0, eol);
        buffer_.erase(0, eol + 2);
        return true;
      }
      char chunk[4096];
      const int n = conn_.Read(chunk, sizeof chunk);
      if (n <= 0) return false;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

 private:
  TServerConnection& conn_;
  std::string buffer_;
};

}  // namespace

std::string TRecordedMail::Header(const std::string& name) const {
  const std::string wanted = Upper(name) + ":";
  size_t pos = 0;
  while (pos < Data.size()) {
    const auto eol = Data.find("\r\n", pos);
    const std::string line = Data.substr(pos, eol == std::string::npos ? eol : eol - pos);
    if (line.empty()) break;  // end of the headers
    if (Upper(line.substr(0, wanted.size())) == wanted) {
      const auto start = line.find_first_not_of(' ', wanted.size());
      std::string value = start == std::string::npos ? "" : line.substr(start);
      // A folded header goes on in the lines that start with a blank.
      for (auto next = eol; next != std::string::npos && next + 2 < Data.size() &&
                            (Data[next + 2] == ' ' || Data[next + 2] == '\t');) {
        const auto end = Data.find("\r\n", next + 2);
        value += Data.substr(next + 2, end == std::string::npos ? end : end - next - 2);
        next = end;
      }
      return value;
    }
    if (eol == std::string::npos) break;
    pos = eol + 2;
  }
  return "";
}

FakeSmtpServer::FakeSmtpServer(TMode mode) : mode_(mode) {
  if (mode_ != TMode::Plain) tls_ = std::make_unique<TTestCertificate>();
  listenFd_ = OpenLoopbackSocket(port_, true);
  thread_ = std::thread([this] { Run(); });
}

FakeSmtpServer::~FakeSmtpServer() {
  stop_ = true;
  thread_.join();
  ::close(listenFd_);
}

void FakeSmtpServer::RequireLogin(const std::string& user, const std::string& password) {
  std::lock_guard lock(mutex_);
  user_ = user;
  password_ = password;
}

std::vector<TRecordedMail> FakeSmtpServer::Messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

void FakeSmtpServer::Run() {
  while (!stop_) {
    const int fd = AcceptConnection(listenFd_);
    if (fd < 0) continue;
    Serve(fd);
  }
}

void FakeSmtpServer::Serve(int fd) {
  TServerConnection conn(fd);
  if (mode_ == TMode::ImplicitTls && !conn.StartTls(tls_->Context())) return;
  bool encrypted = mode_ == TMode::ImplicitTls;
  auto reader = std::make_unique<LineReader>(conn);
  auto Say = [&conn](const std::string& line) { conn.Write(line + "\r\n"); };
  TRecordedMail mail;
  std::string line;
  auto checkLogin = [&](const std::string& user, const std::string& password) {
    std::lock_guard lock(mutex_);
    if (!user_.empty() && (user != user_ || password != password_)) {
      Say("535 5.7.8 Authentication credentials invalid");
      return;
    }
    mail.AuthUser = user;
    mail.AuthPassword = password;
    Say("235 2.7.0 Authentication successful");
  };
  Say("220 fake.smtp ESMTP");
  while (reader->Next(line)) {
    const std::string verb = Upper(line.substr(0, line.find(' ')));
    if (verb == "EHLO") {
      Say("250-fake.smtp");
      if (mode_ == TMode::StartTls && !encrypted) Say("250-STARTTLS");
      Say("250-AUTH PLAIN LOGIN");
      Say("250 8BITMIME");
    } else if (verb == "HELO") {
      Say("250 fake.smtp");
    } else if (verb == "STARTTLS" && mode_ == TMode::StartTls && !encrypted) {
      Say("220 go ahead");
      if (!conn.StartTls(tls_->Context())) return;
      encrypted = true;
      reader = std::make_unique<LineReader>(conn);  // nothing read before TLS counts
      mail = {};
    } else if (verb == "AUTH" && mode_ == TMode::StartTls && !encrypted) {
      Say("530 5.7.0 Must issue a STARTTLS command first");
    } else if (verb == "AUTH") {
      const std::string rest = line.size() > 5 ? line.substr(5) : "";
      const std::string mechanism = Upper(rest.substr(0, rest.find(' ')));
      if (mechanism == "PLAIN") {
        std::string initial =
            rest.find(' ') == std::string::npos ? "" : rest.substr(rest.find(' ') + 1);
        if (initial.empty()) {
          Say("334 ");
          if (!reader->Next(initial)) return;
        }
        const std::string decoded = net::Base64Decode(initial);
        const auto first = decoded.find('\0');
        const auto second = decoded.find('\0', first + 1);
        if (first == std::string::npos || second == std::string::npos) {
          Say("501 bad PLAIN");
          continue;
        }
        checkLogin(decoded.substr(first + 1, second - first - 1), decoded.substr(second + 1));
      } else if (mechanism == "LOGIN") {
        std::string user, password;
        Say("334 VXNlcm5hbWU6");
        if (!reader->Next(user)) return;
        Say("334 UGFzc3dvcmQ6");
        if (!reader->Next(password)) return;
        checkLogin(net::Base64Decode(user), net::Base64Decode(password));
      } else {
        Say("504 unknown mechanism");
      }
    } else if (verb == "MAIL") {
      mail.MailFrom = Between(line, '<', '>');
      mail.Recipients.clear();
      Say("250 OK");
    } else if (verb == "RCPT") {
      mail.Recipients.push_back(Between(line, '<', '>'));
      Say("250 OK");
    } else if (verb == "DATA") {
      Say("354 end with <CRLF>.<CRLF>");
      mail.Data.clear();
      while (reader->Next(line) && line != ".") {
        if (!line.empty() && line[0] == '.') line.erase(0, 1);
        mail.Data += line + "\r\n";
      }
      mail.Encrypted = encrypted;
      {
        std::lock_guard lock(mutex_);
        messages_.push_back(mail);
      }
      Say("250 OK queued");
    } else if (verb == "RSET") {
      Say("250 OK");
    } else if (verb == "NOOP") {
      Say("250 OK");
    } else if (verb == "QUIT") {
      Say("221 bye");
      return;
    } else {
      Say("502 not implemented");
    }
  }
}

}  // namespace testsupport
