#pragma once
// The demo company's document-manager server played on this workstation: a server in
// homologation that answers every route the manager window calls (FakeManagerEdoc::
// SimulaTodasAsRotas): its transmission modes follow the clerk's changes, the certificate has
// 40 days left, every document sent is authorised under a protocol of its own with the day's
// date and kept whole, and every cancellation, closing and voiding is accepted. Beside it, the
// demo's tax authority (AutoridadeFiscalDemo), which the in-process kit reaches.
#include <memory>
#include <string>

#include "host/servidores/AutoridadeFiscalDemo.h"
#include "host/servidores/FakeManagerEdoc.h"

namespace testsupport {

// The credentials cookie company 1's manager settings send with this password.
std::string CookieManagerDemo(const std::string& senha);
void RoteiroManagerDemo(FakeManagerEdoc& m);
// Every request must sign in under one of the group's CNPJs, with the group's user and this
// password, as company 1's manager settings do.
void EsperaSenhaManagerDemo(FakeManagerEdoc& m, const std::string& senha);

// The demo's servers as scripts/run.sh starts them, over the demo database's folder: the
// document manager (when `senhaManager` is not empty, checking that each request signs in
// under the CNPJ of one of the group's companies, with the group's user and that password),
// the tax authority and, on the manager's port, the stored-XML service listing the NF-e the
// authority holds (neither without a folder). The ports are the demo's; a test that runs beside others
// gives free ones (0).
struct TServidoresDemo {
  TServidoresDemo(const std::string& pastaDemo, const std::string& senhaManager, int portaManager,
                  int portaAutoridade);
  // The authority first: the manager, which hands it the stored-XML requests, stops before it.
  std::unique_ptr<AutoridadeFiscalDemo> autoridade;
  FakeManagerEdoc manager;
};

// Serves on 127.0.0.1 until SIGINT or SIGTERM, printing each request on stderr as `programa`
// names itself; checks the manager's cookie under the password ZELTA_EDOC_SENHA holds or, when
// it is not set and the demo's folder is given, under the demo's own (hostdb::LeSenhaManagerDemo),
// refusing every request until the host has made the demo there. With a webhook port
// (not negative) it also plays the demo's webhook hub there (HubWebhooksDemo), checking the
// hub's password when ZELTA_WEBHOOKS_SENHA is set. Answers the exit code.
int ServeManagerDemo(const char* programa, int porta, const std::string& pastaDemo = "",
                     int portaAutoridade = 0, int portaWebhooks = -1);

}  // namespace testsupport
