#pragma once
// The demo company's document-manager server played on this workstation: a server in
// homologation whose transmission mode follows the clerk's changes, a certificate with 40 days
// left, every NF-e sent authorised and every cancellation accepted.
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
