#include "host/servidores/AutoridadeFiscalDemo.h"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "hostdb/demo/DemoCertificado.h"
#include "hostdb/demo/inbound/DemoXmlImportacao.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

std::string Valor(const pugi::xml_node& raiz, std::initializer_list<const char*> caminho) {
  std::string xpath = "/";
  for (const char* nome : caminho) xpath += "/*[local-name()='" + std::string(nome) + "']";
  const pugi::xpath_node n = raiz.select_node(("(" + xpath + ")[1]").c_str());
  return n ? std::string(n.node().child_value()) : std::string();
}

}  // namespace

AutoridadeFiscalDemo::AutoridadeFiscalDemo(const std::string& pastaDemo, int porta)
    : pasta_(pastaDemo), sefaz_(std::make_unique<FakeSefaz>("", porta)) {
  sefaz_->SimulaAutorizacao();
  sefaz_->SimulaCTe();
  sefaz_->SimulaMDFe();
  fs::create_directories(pasta_);
  // The kit trusts the server by this copy of its certificate, beside the demo database.
  const fs::path destino = fs::path(pasta_) / hostdb::kArquivoCertificadoAutoridadeDemo;
  fs::copy_file(sefaz_->CertificadoServidor(), destino, fs::copy_options::overwrite_existing);
  sefaz_->AntesDeAtender([this] { LeDocumentosDaPasta(); });
}

void AutoridadeFiscalDemo::LeDocumentosDaPasta() {
  std::lock_guard<std::mutex> trava(mutex_);
  for (const char* sub : {hostdb::kPastaXmlImportacaoDemo, hostdb::kPastaDocumentosAutoridadeDemo}) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(pasta_) / sub, ec)) {
      if (e.path().extension() != ".xml" || lidos_.count(e.path().string())) continue;
      lidos_.insert(e.path().string());
      std::ifstream f(e.path(), std::ios::binary);
      const std::string xml((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      pugi::xml_document doc;
      if (!doc.load_string(xml.c_str())) continue;
      const std::string raiz = doc.document_element().name();
      if (raiz == "nfeProc") {
        const std::string chave = Valor(doc, {"protNFe", "infProt", "chNFe"});
        const std::string destinatario = Valor(doc, {"NFe", "infNFe", "dest", "CNPJ"});
        if (chave.empty()) continue;
        sefaz_->ArmazenaNFeDestinada(chave, xml, destinatario);
        if (e.path().stem().string().ends_with("-cancelada")) sefaz_->CancelaNFe(chave);
      } else if (raiz == "cteProc" || raiz == "GTVeProc") {
        const std::string chave = Valor(doc, {"protCTe", "infProt", "chCTe"});
        const std::string protocolo = Valor(doc, {"protCTe", "infProt", "nProt"});
        if (!chave.empty()) sefaz_->AutorizaCTe(chave, protocolo);
      }
    }
  }
}

}  // namespace testsupport
