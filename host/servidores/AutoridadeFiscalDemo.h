#pragma once
// The demo's tax authority played on this workstation, beside the document manager: every NF-e,
// CT-e and MDF-e service of the homologation environment answered as the tests' fake does
// (FakeSefaz: authorisation and its receipt, consultation, cancellation, voiding, the
// recipient's events, the national distribution), refusing what the real service refuses. Its
// clients show the demo company's throw-away certificate, which is its own issuer. It holds as
// authorised the documents the demo's suppliers and carrier issued to the demo's companies:
// those the demo database's folder holds (the XML import's files and the addressed documents),
// read again whenever a request comes, as the demo may be created after it started. The maker's
// stored-XML service beside it lists the NF-e among them as the authority holds them (each
// with its recipient, issue day and situation), for the document manager to serve.
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "host/servidores/FakeSefaz.h"
#include "host/servidores/FakeZlt.h"

namespace testsupport {

class AutoridadeFiscalDemo {
 public:
  // `pastaDemo` is the demo database's folder; the server's certificate is written there
  // (ArquivoCertificadoAutoridadeDemo) for the kit configuration the demo writes beside it.
  AutoridadeFiscalDemo(const std::string& pastaDemo, int porta);
  FakeSefaz& Sefaz() { return *sefaz_; }
  FakeZlt& XmlArmazenado() { return xml_; }

 private:
  void LeDocumentosDaPasta();
  void LeDocumento(const std::string& xml);
  std::string pasta_;
  FakeZlt xml_{false};
  std::unique_ptr<FakeSefaz> sefaz_;
  std::mutex mutex_;
  std::set<std::string> lidos_;       // files already told to the fake
  std::set<std::string> conhecidas_;  // keys already told to the fake
};

}  // namespace testsupport
