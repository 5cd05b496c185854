#include "host/servidores/AutoridadeFiscalDemo.h"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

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
  // Homologation only: nothing of the demo stands for a real document.
  sefaz_->ServeAmbiente(2);
  sefaz_->SimulaAutorizacao();
  sefaz_->SimulaCTe();
  sefaz_->SimulaMDFe();
  fs::create_directories(pasta_);
  // The kit trusts the server by this copy of its certificate, beside the demo database.
  const fs::path destino = fs::path(pasta_) / hostdb::kArquivoCertificadoAutoridadeDemo;
  fs::copy_file(sefaz_->CertificadoServidor(), destino, fs::copy_options::overwrite_existing);
  sefaz_->AntesDeAtender([this] { LeDocumentosDaPasta(); });
  xml_.AntesDeAtender([this] { LeDocumentosDaPasta(); });
}

namespace {

std::string LeArquivo(const fs::path& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Partes(const std::string& texto, char separador) {
  std::vector<std::string> r;
  std::size_t inicio = 0;
  for (std::size_t p = texto.find(separador); p != std::string::npos;
       p = texto.find(separador, inicio)) {
    r.push_back(texto.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  r.push_back(texto.substr(inicio));
  return r;
}

// The recipient's event kinds by the intake's codes.
const char* TipoManifestacao(const std::string& evento) {
  if (evento == "1" || evento == "CO") return "210200";
  if (evento == "2" || evento == "CC") return "210210";
  if (evento == "3" || evento == "DO") return "210220";
  if (evento == "4" || evento == "OR") return "210240";
  return nullptr;
}

}  // namespace

void AutoridadeFiscalDemo::LeDocumento(const std::string& xml) {
  pugi::xml_document doc;
  if (!doc.load_string(xml.c_str())) return;
  const std::string raiz = doc.document_element().name();
  if (raiz == "nfeProc") {
    const std::string chave = Valor(doc, {"protNFe", "infProt", "chNFe"});
    if (chave.empty() || !conhecidas_.insert(chave).second) return;
    // The day of dhEmi ("yyyy-mm-ddThh:mm:ss-03:00").
    xml_.Lista({chave, "AUTORIZADA", Valor(doc, {"NFe", "infNFe", "dest", "CNPJ"}),
                Valor(doc, {"NFe", "infNFe", "ide", "dhEmi"}).substr(0, 10)});
    sefaz_->ArmazenaNFeDestinada(chave, xml, Valor(doc, {"NFe", "infNFe", "dest", "CNPJ"}));
  } else if (raiz == "cteProc" || raiz == "GTVeProc") {
    const std::string chave = Valor(doc, {"protCTe", "infProt", "chCTe"});
    if (chave.empty() || !conhecidas_.insert(chave).second) return;
    sefaz_->AutorizaCTe(chave, Valor(doc, {"protCTe", "infProt", "nProt"}));
  }
}

void AutoridadeFiscalDemo::LeDocumentosDaPasta() {
  std::lock_guard<std::mutex> trava(mutex_);
  std::error_code ec;
  for (const fs::directory_entry& e :
       fs::directory_iterator(fs::path(pasta_) / hostdb::kPastaXmlImportacaoDemo, ec)) {
    if (e.path().extension() != ".xml" || !lidos_.insert(e.path().string()).second) continue;
    LeDocumento(LeArquivo(e.path()));
  }
  // The addressed documents: each once, as the demo wrote them when it was created.
  const fs::path dir = fs::path(pasta_) / hostdb::kPastaDocumentosAutoridadeDemo;
  const fs::path lista = dir / "documentos.txt";
  if (!fs::exists(lista, ec) || lidos_.count(lista.string())) return;
  lidos_.insert(lista.string());
  for (const std::string& linha : Partes(LeArquivo(lista), '\n')) {
    const std::vector<std::string> c = Partes(linha, '|');
    if (c.size() < 5 || c[0].size() != 44) continue;
    const std::string& chave = c[0];
    const bool nfe = c[1] == "NFE";
    // An assumed protocol where the demo stores no XML of the document.
    const std::string protocolo = "1432600" + chave.substr(34, 8);
    if (fs::exists(dir / (chave + ".xml"), ec)) LeDocumento(LeArquivo(dir / (chave + ".xml")));
    if (conhecidas_.insert(chave).second) {
      if (nfe)
        sefaz_->RecebeNFe(chave, protocolo, c[3]);
      else
        sefaz_->AutorizaCTe(chave, protocolo);
    }
    // Listed in the situation the demo gives it, on the day its XML was issued when stored.
    if (nfe) {
      TDocumentoZlt d{chave, c[2].empty() ? "AUTORIZADA" : c[2], c[3], ""};
      if (fs::exists(dir / (chave + ".xml"), ec)) {
        pugi::xml_document x;
        if (x.load_string(LeArquivo(dir / (chave + ".xml")).c_str()))
          d.emissao = Valor(x, {"NFe", "infNFe", "ide", "dhEmi"}).substr(0, 10);
      }
      xml_.Lista(d);
    }
    if (nfe && c[2] == "CANCELADA") sefaz_->CancelaNFe(chave);
    if (nfe && c[2] == "DENEGADA") sefaz_->DenegaNFe(chave);
    for (const std::string& ev : Partes(c[4], ',')) {
      const std::size_t dois = ev.find(':');
      if (dois == std::string::npos) continue;
      const std::string evento = ev.substr(0, dois);
      if (const char* tipo = TipoManifestacao(evento); nfe && tipo)
        sefaz_->RegistraManifestacao(chave, tipo);
      else if (!nfe && evento == "X")
        sefaz_->RegistraDesacordo(chave, ev.substr(dois + 1));
      else if (!nfe && evento == "CX")
        sefaz_->RegistraDesacordo(chave, "");  // cancelled since: none stands
    }
  }
}

}  // namespace testsupport
