#pragma once
// The demo company's document-manager server played on this workstation: a server in
// homologation that answers every route the manager window calls (FakeManagerEdoc::
// SimulaTodasAsRotas): its transmission modes follow the clerk's changes, the certificate has
// 40 days left, every document sent is authorised under a protocol of its own with the day's
// date and kept whole, and every cancellation, closing and voiding is accepted.
#include <string>

#include "host/servidores/FakeManagerEdoc.h"

namespace testsupport {

// The credentials cookie the demo company's manager settings send with this password.
std::string CookieManagerDemo(const std::string& senha);
void RoteiroManagerDemo(FakeManagerEdoc& m);
// Serves on 127.0.0.1:porta until SIGINT or SIGTERM, printing each request on stderr as
// `programa` names itself; checks the cookie when ZELTA_EDOC_SENHA is set. Answers the exit code.
int ServeManagerDemo(const char* programa, int porta);

}  // namespace testsupport
