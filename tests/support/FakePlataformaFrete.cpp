#include "tests/support/FakePlataformaFrete.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "host/servidores/FakeManagerEdoc.h"
#include "hostdb/demo/inbound/DemoDestinados.h"
#include "hostdb/standins/StandInsNFe.h"
#include "platform/net/Base64.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"
#include "tests/support/XmlTeste.h"

namespace testsupport {

namespace {

constexpr const char* kServico = "http://tempuri.org/";
constexpr const char* kSgt = "http://schemas.datacontract.org/2004/07/SGT.WebService";
constexpr const char* kCarga =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga";
constexpr const char* kEnumeradores =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores";
constexpr const char* kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kSoap12 = "http://www.w3.org/2003/05/soap-envelope";
constexpr const char* kCteWs =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe";
constexpr const char* kMdfeWs =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// The four operations of the cargo service the system calls.
const std::set<std::string> kOperacoesCargas = {"AdicionarCarga", "BuscarSituacaoCarga",
                                                "SolicitarCancelamentoDaCarga",
                                                "ConsultarDetalhesCancelamentoDaCarga"};

// A fault of either version, as WCF answers it (HTTP 500).
TScriptedReply Falha(const char* versao, const std::string& codigo, const std::string& texto) {
  TScriptedReply r;
  r.Status = 500;
  const bool soap12 = std::string(versao) == kSoap12;
  r.Headers = {
      {"Content-Type", soap12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8"}};
  r.Body = std::string("<s:Envelope xmlns:s=\"") + versao + "\"><s:Body><s:Fault>";
  if (soap12)
    r.Body += "<s:Code><s:Value>s:Sender</s:Value><s:Subcode><s:Value>" + codigo +
              "</s:Value></s:Subcode></s:Code><s:Reason><s:Text xml:lang=\"pt-BR\">" +
              EscapaXml(texto) + "</s:Text></s:Reason>";
  else
    r.Body += "<faultcode>s:" + codigo + "</faultcode><faultstring xml:lang=\"pt-BR\">" +
              EscapaXml(texto) + "</faultstring>";
  r.Body += "</s:Fault></s:Body></s:Envelope>";
  return r;
}

// The namespace URI of an element, through the declarations in scope.
std::string UriDe(pugi::xml_node n) {
  const std::string nome = n.name();
  const size_t p = nome.find(':');
  const std::string atributo = p == std::string::npos ? "xmlns" : "xmlns:" + nome.substr(0, p);
  for (pugi::xml_node a = n; a; a = a.parent())
    if (pugi::xml_attribute d = a.attribute(atributo.c_str())) return d.value();
  return "";
}

std::string SemAspas(std::string s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

}  // namespace

std::string TChamadaPlataforma::OperacaoXml() const {
  pugi::xml_document d;
  d.load_string(Corpo.c_str());
  pugi::xml_node op = FilhoLocal(FilhoLocal(d.document_element(), "Body"), Operacao);
  std::ostringstream s;
  op.print(s, "", pugi::format_raw);
  return s.str();
}

namespace {

bool Nulo(pugi::xml_node n) {
  for (pugi::xml_attribute a : n.attributes())
    if (NomeLocal(a.name()) == "nil" && std::string(a.value()) == "true") return true;
  return false;
}

// The child of that local name in that namespace, not nil.
pugi::xml_node Filho(pugi::xml_node n, const std::string& nome, const std::string& uri) {
  for (pugi::xml_node c : n.children())
    if (c.type() == pugi::node_element && NomeLocal(c.name()) == nome && UriDe(c) == uri &&
        !Nulo(c))
      return c;
  return {};
}

// A record's members in `uri`, a nested record's under "Membro/Submembro" (its own members by
// their local names).
void Membros(pugi::xml_node registro, const std::string& uri, const std::string& prefixo,
             TChamadaPlataforma::TRegistro& r) {
  for (pugi::xml_node m : registro.children()) {
    if (m.type() != pugi::node_element || Nulo(m)) continue;
    if (prefixo.empty() && UriDe(m) != uri) continue;
    const std::string nome = prefixo + NomeLocal(m.name());
    if (m.first_child().type() == pugi::node_element)
      Membros(m, uri, nome + "/", r);
    else
      r[nome] = m.child_value();
  }
}

}  // namespace

std::string TChamadaPlataforma::Parametro(const std::string& nome) const {
  pugi::xml_document d;
  d.load_string(Corpo.c_str());
  pugi::xml_node op = FilhoLocal(FilhoLocal(d.document_element(), "Body"), Operacao);
  return Filho(op, nome, kServico).child_value();
}

TChamadaPlataforma::TRegistro TChamadaPlataforma::Registro(const std::string& parametro,
                                                           const std::string& contrato) const {
  pugi::xml_document d;
  d.load_string(Corpo.c_str());
  pugi::xml_node op = FilhoLocal(FilhoLocal(d.document_element(), "Body"), Operacao);
  TRegistro r;
  if (pugi::xml_node p = Filho(op, parametro, kServico)) Membros(p, contrato, "", r);
  return r;
}

std::vector<TChamadaPlataforma::TRegistro> TChamadaPlataforma::Itens(
    const std::string& parametro, const std::string& contrato) const {
  pugi::xml_document d;
  d.load_string(Corpo.c_str());
  pugi::xml_node op = FilhoLocal(FilhoLocal(d.document_element(), "Body"), Operacao);
  std::vector<TRegistro> itens;
  if (pugi::xml_node p = Filho(op, parametro, kServico))
    for (pugi::xml_node i : p.children())
      if (i.type() == pugi::node_element && UriDe(i) == contrato && !Nulo(i)) {
        TRegistro r;
        Membros(i, contrato, "", r);
        itens.push_back(std::move(r));
      }
  return itens;
}

const char* const FakePlataformaFrete::kContratoCarga = kCarga;
const char* const FakePlataformaFrete::kContratoNFe =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe";

FakePlataformaFrete::FakePlataformaFrete(FakeHttpServer::TMode modo, int porta)
    : http_(modo, porta) {
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
}

void FakePlataformaFrete::Responde(const std::string& operacao, TRespostaPlataforma resposta) {
  std::lock_guard<std::mutex> l(m_);
  respostas_[operacao].push_back(std::move(resposta));
}

void FakePlataformaFrete::RespondeCom(const std::string& operacao, TResponde responde) {
  std::lock_guard<std::mutex> l(m_);
  respondentes_[operacao] = std::move(responde);
}

void FakePlataformaFrete::ExigeToken(const std::string& token) {
  std::lock_guard<std::mutex> l(m_);
  token_ = token;
}

void FakePlataformaFrete::Observa(TObserva observa) {
  std::lock_guard<std::mutex> l(m_);
  observa_ = std::move(observa);
}

std::vector<TChamadaPlataforma> FakePlataformaFrete::Chamadas() const {
  std::lock_guard<std::mutex> l(m_);
  return chamadas_;
}

std::string FakePlataformaFrete::Protocolos(int carga, int pedido) {
  return "<c:protocoloIntegracaoCarga>" + std::to_string(carga) +
         "</c:protocoloIntegracaoCarga><c:protocoloIntegracaoPedido>" + std::to_string(pedido) +
         "</c:protocoloIntegracaoPedido>";
}

std::string FakePlataformaFrete::SituacoesCarga(
    const std::vector<std::pair<int, std::string>>& situacoes) {
  std::string x;
  for (const auto& [protocolo, situacao] : situacoes)
    x += "<c:CargaSituacao><c:Mensagem i:nil=\"true\"/><c:NumeroCarga>" +
         std::to_string(protocolo) + "</c:NumeroCarga><c:ProtocoloCarga>" +
         std::to_string(protocolo) + "</c:ProtocoloCarga><c:SituacaoCarga>" + situacao +
         "</c:SituacaoCarga></c:CargaSituacao>";
  return x;
}

std::string FakePlataformaFrete::Cancelamento(const std::string& situacao,
                                              const std::string& motivo,
                                              const std::string& rejeicao) {
  return "<c:DataCancelamento>16/03/2026 10:15:00</c:DataCancelamento><c:MotivoCancelamento>" +
         EscapaXml(motivo) + "</c:MotivoCancelamento>" +
         (rejeicao.empty() ? std::string("<c:MotivoRejeicaoCancelamento i:nil=\"true\"/>")
                           : "<c:MotivoRejeicaoCancelamento>" + EscapaXml(rejeicao) +
                                 "</c:MotivoRejeicaoCancelamento>") +
         "<c:SituacaoCancelamento>" + situacao +
         "</c:SituacaoCancelamento><c:UsuarioERP>MSILVA</c:UsuarioERP>";
}

std::string FakePlataformaFrete::PaginaCTes(const std::vector<TCTe>& ctes, int total) {
  std::string x = std::string("<Itens xmlns=\"") + kSgt + "\">";
  for (const TCTe& c : ctes) {
    x += "<t:CTe><t:Chave>" + c.Chave + "</t:Chave><t:DataEmissao>" + c.DataEmissao +
         "</t:DataEmissao><t:Numero>" + std::to_string(c.Numero) + "</t:Numero><t:PDF>" +
         net::Base64Encode(c.Pdf) + "</t:PDF>";
    if (!c.ProtocolosDePedidos.empty()) {
      x += "<t:ProtocolosDePedidos xmlns:b=\"http://schemas.microsoft.com/2003/10/Serialization/"
           "Arrays\">";
      for (int p : c.ProtocolosDePedidos) x += "<b:int>" + std::to_string(p) + "</b:int>";
      x += "</t:ProtocolosDePedidos>";
    }
    x += "<t:Serie>" + std::to_string(c.Serie) + "</t:Serie><t:SituacaoCTeSefaz>" +
         c.SituacaoCTeSefaz + "</t:SituacaoCTeSefaz><t:XML>" + EscapaXml(c.Xml) +
         "</t:XML></t:CTe>";
  }
  x += "</Itens><NumeroTotalDeRegistro xmlns=\"" + std::string(kSgt) + "\">" +
       std::to_string(total < 0 ? static_cast<int>(ctes.size()) : total) +
       "</NumeroTotalDeRegistro>";
  return x;
}

std::string FakePlataformaFrete::PaginaMDFes(const std::vector<TMDFe>& mdfes) {
  std::string x = std::string("<Itens xmlns=\"") + kSgt + "\">";
  for (const TMDFe& m : mdfes)
    x += "<m:MDFe><m:Chave>" + m.Chave + "</m:Chave><m:DataEmissao>" + m.DataEmissao +
         "</m:DataEmissao><m:Numero>" + std::to_string(m.Numero) + "</m:Numero><m:PDF>" +
         net::Base64Encode(m.Pdf) + "</m:PDF><m:Serie>" + std::to_string(m.Serie) +
         "</m:Serie><m:StatusMDFe>" + m.StatusMDFe + "</m:StatusMDFe></m:MDFe>";
  x += "</Itens><NumeroTotalDeRegistro xmlns=\"" + std::string(kSgt) + "\">" +
       std::to_string(mdfes.size()) + "</NumeroTotalDeRegistro>";
  return x;
}

std::string FakePlataformaFrete::TextoArquivo(const TChamadaPlataforma& chamada) {
  std::string bytes;
  try {
    bytes = net::Base64Decode(chamada.Parametro("arquivo"));
  } catch (const std::exception&) {
    return "";
  }
  if (bytes.size() % 2 != 0) return "";
  std::u16string texto;
  for (size_t i = 0; i < bytes.size(); i += 2)
    texto.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  return rtl::Utf16ToUtf8(texto);
}

TScriptedReply FakePlataformaFrete::Atende(const TRecordedRequest& r) {
  TChamadaPlataforma c;
  c.Caminho = r.Path;
  c.SoapAction = SemAspas(r.Header("SOAPAction"));
  c.ContentType = r.Header("Content-Type");
  c.Corpo = r.Body;
  // SOAP 1.2 carries the action as a parameter of the content type.
  if (const size_t a = c.ContentType.find("action=\""); a != std::string::npos) {
    const size_t fim = c.ContentType.find('"', a + 8);
    c.SoapAction = c.ContentType.substr(a + 8, fim == std::string::npos ? fim : fim - a - 8);
  }
  pugi::xml_document d;
  d.load_string(r.Body.c_str());
  pugi::xml_node envelope = d.document_element();
  pugi::xml_node op;
  for (pugi::xml_node n : FilhoLocal(envelope, "Body").children())
    if (n.type() == pugi::node_element) {
      op = n;
      break;
    }
  c.Operacao = op ? NomeLocal(op.name()) : "";
  if (pugi::xml_node t = FilhoLocal(FilhoLocal(envelope, "Header"), "Token")) {
    c.Token = t.child_value();
    c.NamespaceToken = UriDe(t);
  }
  {
    std::lock_guard<std::mutex> l(m_);
    chamadas_.push_back(c);
  }
  TScriptedReply reply = Responde(c, r);
  TObserva observa;
  {
    std::lock_guard<std::mutex> l(m_);
    observa = observa_;
  }
  if (observa) {
    std::string resumo = "HTTP " + std::to_string(reply.Status);
    pugi::xml_document resposta;
    if (resposta.load_string(reply.Body.c_str())) {
      pugi::xml_node corpo = FilhoLocal(resposta.document_element(), "Body");
      if (pugi::xml_node f = FilhoLocal(corpo, "Fault")) {
        pugi::xml_node texto = FilhoLocal(FilhoLocal(f, "Reason"), "Text");
        resumo = std::string("falha SOAP: ") +
                 (texto ? texto.child_value() : FilhoLocal(f, "faultstring").child_value());
      } else if (pugi::xml_node res = FilhoLocal(corpo.first_child(), c.Operacao + "Result")) {
        resumo = std::string(FilhoLocal(res, "CodigoMensagem").child_value()) + " - " +
                 FilhoLocal(res, "Mensagem").child_value();
      }
    }
    observa(c, resumo);
  }
  return reply;
}

TScriptedReply FakePlataformaFrete::Responde(const TChamadaPlataforma& c,
                                             const TRecordedRequest& r) {
  pugi::xml_document d;
  const bool xml = d.load_string(r.Body.c_str());
  pugi::xml_node envelope = d.document_element();
  pugi::xml_node op = FilhoLocal(FilhoLocal(envelope, "Body"), c.Operacao);
  // The port type each service file answers for, and the operations of it the system calls.
  static const std::map<std::string, std::pair<std::string, std::set<std::string>>> kServicos = {
      {"/SGT.WebService/Cargas.svc", {"ICargas", kOperacoesCargas}},
      {"/SGT.WebService/NFe.svc", {"INFe", {"EnviarArquivoXMLNFe", "IntegrarNotasFiscais"}}},
      {"/SGT.WebService/CTe.svc", {"ICTe", {"BuscarCTesPorCarga"}}},
      {"/SGT.WebService/MDFe.svc", {"IMDFe", {"BuscarMDFesPorCarga"}}},
  };
  const auto servico = kServicos.find(r.Path);
  if (r.Method != "POST" || servico == kServicos.end()) {
    TScriptedReply n;
    n.Status = 404;
    n.Body = "Not Found";
    return n;
  }
  // SOAP 1.1 on the cargo service's basic binding only; SOAP 1.2 on every service.
  const bool soap12 = c.ContentType.rfind("application/soap+xml", 0) == 0;
  const bool soap11 = c.ContentType.rfind("text/xml", 0) == 0 && r.Path.ends_with("Cargas.svc");
  if (!soap11 && !soap12) {
    TScriptedReply n;
    n.Status = 415;
    return n;
  }
  const char* versao = soap12 ? kSoap12 : kSoap11;
  if (!xml || NomeLocal(envelope.name()) != "Envelope" || UriDe(envelope) != versao || !op)
    return Falha(versao, "Client", "Mensagem SOAP inválida.");
  const std::string esperada = std::string(kServico) + servico->second.first + "/" + c.Operacao;
  if (c.SoapAction != esperada || !servico->second.second.count(c.Operacao))
    return Falha(versao, "ActionNotSupported",
                 "A ação '" + c.SoapAction + "' não é atendida por este serviço.");
  if (UriDe(op) != kServico)
    return Falha(versao, "Client", "Elemento " + c.Operacao + " fora do namespace do serviço.");
  {
    std::lock_guard<std::mutex> l(m_);
    if (!token_.empty() && (c.Token != token_ || c.NamespaceToken != "Token"))
      return Falha(versao, "Client", "Token de integração inválido.");
  }

  TRespostaPlataforma resp;
  // The platform keeps only an NF-e's XML, sent in UTF-16LE.
  if (c.Operacao == "EnviarArquivoXMLNFe") {
    pugi::xml_document nfe;
    const std::string texto = TextoArquivo(c);
    const bool valido = !texto.empty() && nfe.load_string(texto.c_str()) &&
                        (NomeLocal(nfe.document_element().name()) == "nfeProc" ||
                         NomeLocal(nfe.document_element().name()) == "NFe");
    if (!valido) {
      resp.CodigoMensagem = 300;
      resp.Mensagem = "O arquivo enviado não é um XML de NF-e válido.";
      resp.Objeto = TRespostaPlataforma::TObjeto::Nulo;
      return Envelope(c, soap12, versao, resp);
    }
  }
  TResponde respondente;
  {
    std::lock_guard<std::mutex> l(m_);
    if (auto r = respondentes_.find(c.Operacao); r != respondentes_.end()) respondente = r->second;
  }
  if (respondente) return Envelope(c, soap12, versao, respondente(c));
  {
    std::lock_guard<std::mutex> l(m_);
    auto& lista = respostas_[c.Operacao];
    size_t& proxima = proximas_[c.Operacao];
    if (!lista.empty())
      resp = lista[std::min(proxima, lista.size() - 1)];
    else
      resp.Objeto = TRespostaPlataforma::TObjeto::Ausente;
    ++proxima;
  }
  return Envelope(c, soap12, versao, resp);
}

TScriptedReply FakePlataformaFrete::Envelope(const TChamadaPlataforma& c, bool soap12,
                                             const char* versao, const TRespostaPlataforma& resp) {
  if (resp.Falha) return Falha(versao, "Server", resp.FalhaTexto);
  TScriptedReply reply;
  reply.Headers = {
      {"Content-Type", soap12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8"}};
  std::string corpo = "<" + c.Operacao + "Response xmlns=\"" + kServico + "\">";
  if (resp.ResultadoNulo) {
    corpo += "<" + c.Operacao + "Result i:nil=\"true\" xmlns:i=\"" + kXsi + "\"/>";
  } else if (!resp.SemResultado) {
    corpo += "<" + c.Operacao + "Result xmlns:a=\"" + kSgt + "\" xmlns:i=\"" + kXsi +
             "\"><a:CodigoMensagem>" + std::to_string(resp.CodigoMensagem) +
             "</a:CodigoMensagem><a:DataRetorno>16/03/2026 10:15:00</a:DataRetorno><a:Mensagem>" +
             EscapaXml(resp.Mensagem) + "</a:Mensagem>";
    if (resp.Objeto == TRespostaPlataforma::TObjeto::Nulo)
      corpo += "<a:Objeto i:nil=\"true\"/>";
    else if (resp.Objeto == TRespostaPlataforma::TObjeto::Presente)
      corpo += std::string("<a:Objeto xmlns:c=\"") + kCarga + "\" xmlns:e=\"" + kEnumeradores +
               "\" xmlns:t=\"" + kCteWs + "\" xmlns:m=\"" + kMdfeWs + "\">" + resp.ObjetoXml +
               "</a:Objeto>";
    corpo += "<a:Status>" + std::string(resp.CodigoMensagem < 300 ? "true" : "false") +
             "</a:Status></" + c.Operacao + "Result>";
  }
  corpo += "</" + c.Operacao + "Response>";
  reply.Body = std::string("<s:Envelope xmlns:s=\"") + versao + "\"><s:Body>" + corpo +
               "</s:Body></s:Envelope>";
  return reply;
}

// ------------------------------------------------------------------ the demo's platform

namespace {

int Inteiro(const std::string& s) {
  try {
    size_t fim = 0;
    const int n = std::stoi(s, &fim);
    return fim == s.size() ? n : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

TRespostaPlataforma Recusa(const std::string& mensagem) {
  TRespostaPlataforma r;
  r.CodigoMensagem = 300;
  r.Mensagem = mensagem;
  r.Objeto = TRespostaPlataforma::TObjeto::Nulo;
  return r;
}

TRespostaPlataforma CargaNaoEncontrada() { return Recusa("Carga não encontrada."); }

// An NF-e's dhEmi ("2026-03-15T14:24:00-03:00") as a date and time; now when it is not one.
rtl::TDateTime Instante(const std::string& dh) {
  int a, m, d, h = 0, n = 0, s = 0;
  if (std::sscanf(dh.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &a, &m, &d, &h, &n, &s) >= 3) {
    try {
      return rtl::EncodeDateTime(a, m, d, h, n, s, 0);
    } catch (const std::exception&) {
    }
  }
  return rtl::Now();
}

// The items of a page the platform answers: from `inicio`, no more than `limite`.
template <class T>
std::vector<T> Pagina(const std::vector<T>& todos, int inicio, int limite) {
  std::vector<T> p;
  for (int i = std::max(inicio, 0); i < static_cast<int>(todos.size()) && limite > 0; ++i, --limite)
    p.push_back(todos[static_cast<size_t>(i)]);
  return p;
}

}  // namespace

PlataformaFreteDemo::PlataformaFreteDemo(FakePlataformaFrete& plataforma, std::string filial)
    : filial_(std::move(filial)) {
  using T = PlataformaFreteDemo;
  const std::pair<const char*, TRespostaPlataforma (T::*)(const TChamadaPlataforma&)> operacoes[] = {
      {"AdicionarCarga", &T::AdicionarCarga},
      {"BuscarSituacaoCarga", &T::BuscarSituacaoCarga},
      {"EnviarArquivoXMLNFe", &T::EnviarArquivoXMLNFe},
      {"IntegrarNotasFiscais", &T::IntegrarNotasFiscais},
      {"BuscarCTesPorCarga", &T::BuscarCTesPorCarga},
      {"BuscarMDFesPorCarga", &T::BuscarMDFesPorCarga},
      {"SolicitarCancelamentoDaCarga", &T::SolicitarCancelamento},
      {"ConsultarDetalhesCancelamentoDaCarga", &T::ConsultarCancelamento}};
  for (const auto& [operacao, metodo] : operacoes)
    plataforma.RespondeCom(operacao, [this, metodo](const TChamadaPlataforma& c) {
      std::lock_guard<std::mutex> l(m_);
      return (this->*metodo)(c);
    });
}

PlataformaFreteDemo::TCarga* PlataformaFreteDemo::Carga(int protocolo) {
  auto c = cargas_.find(protocolo);
  return c == cargas_.end() ? nullptr : &c->second;
}

bool PlataformaFreteDemo::Documentos(int protocolo) {
  const TCarga* carga = Carga(protocolo);
  if (!carga || !carga->fechada || carga->cancelada) return false;
  for (const auto& [numero, pedido] : carga->pedidos) {
    bool anexado = false;
    for (const auto& [token, arquivo] : arquivos_) anexado = anexado || arquivo.pedido == pedido;
    if (!anexado) return false;
  }
  return true;
}

std::string PlataformaFreteDemo::Emissao(int pedido) const {
  std::string ultima;
  for (const auto& [token, arquivo] : arquivos_)
    if (arquivo.pedido == pedido && arquivo.emissao > ultima) ultima = arquivo.emissao;
  return ultima;
}

TRespostaPlataforma PlataformaFreteDemo::AdicionarCarga(const TChamadaPlataforma& c) {
  const TChamadaPlataforma::TRegistro r =
      c.Registro("cargaIntegracao", FakePlataformaFrete::kContratoCarga);
  auto membro = [&r](const char* nome) {
    const auto m = r.find(nome);
    return m == r.end() ? std::string() : m->second;
  };
  const std::string numero = membro("NumeroCarga"), pedido = membro("NumeroPedidoEmbarcador"),
                    filial = membro("Filial/CodigoIntegracao");
  if (numero.empty()) return Recusa("O número da carga não foi informado.");
  if (pedido.empty()) return Recusa("O número do pedido não foi informado.");
  if (filial != filial_)
    return Recusa("A filial '" + filial + "' não está cadastrada para o embarcador.");
  int protocolo = 0;
  for (const auto& [p, carga] : cargas_)
    if (carga.numero == numero && !carga.cancelada) protocolo = p;
  if (protocolo == 0) {
    protocolo = proximaCarga_++;
    cargas_[protocolo].numero = numero;
  }
  TCarga& carga = cargas_[protocolo];
  TRespostaPlataforma resposta;
  auto existente = carga.pedidos.find(pedido);
  if (existente == carga.pedidos.end()) {
    if (carga.fechada)
      return Recusa("A carga " + numero + " já foi fechada e não aceita novos pedidos.");
    existente = carga.pedidos.emplace(pedido, proximoPedido_++).first;
    resposta.Mensagem = "Carga integrada.";
  } else {
    resposta.Mensagem = "Pedido já integrado na carga.";
  }
  if (membro("FecharCargaAutomaticamente") == "true") carga.fechada = true;
  resposta.ObjetoXml = FakePlataformaFrete::Protocolos(protocolo, existente->second);
  return resposta;
}

TRespostaPlataforma PlataformaFreteDemo::BuscarSituacaoCarga(const TChamadaPlataforma& c) {
  const TChamadaPlataforma::TRegistro r = c.Registro("protocolo", FakePlataformaFrete::kContratoCarga);
  const auto p = r.find("protocoloIntegracaoCarga");
  const int protocolo = p == r.end() ? 0 : Inteiro(p->second);
  const TCarga* carga = Carga(protocolo);
  if (!carga) return CargaNaoEncontrada();
  TRespostaPlataforma resposta;
  resposta.ObjetoXml = FakePlataformaFrete::SituacoesCarga(
      {{protocolo, carga->cancelada        ? "Cancelada"
                   : Documentos(protocolo) ? "AgImpressaoDocumentos"
                                           : "AgNFe"}});
  return resposta;
}

TRespostaPlataforma PlataformaFreteDemo::EnviarArquivoXMLNFe(const TChamadaPlataforma& c) {
  // The service has refused what is not an NF-e's XML already.
  pugi::xml_document nfe;
  nfe.load_string(FakePlataformaFrete::TextoArquivo(c).c_str());
  const pugi::xpath_node id = nfe.select_node("//*[local-name()='infNFe']/@Id");
  const pugi::xpath_node dh = nfe.select_node("//*[local-name()='ide']/*[local-name()='dhEmi']");
  const std::string chave = id ? std::string(id.attribute().value()) : "";
  if (chave.size() != 47 || chave.rfind("NFe", 0) != 0)
    return Recusa("O XML enviado não traz a chave de acesso da NF-e.");
  TArquivo arquivo;
  arquivo.chave = chave.substr(3);
  arquivo.emissao = dh ? dh.node().child_value() : "";
  const std::string token = "TOKEN-NF-" + std::to_string(proximoToken_++);
  arquivos_[token] = arquivo;
  TRespostaPlataforma resposta;
  resposta.Mensagem = "Arquivo recebido.";
  resposta.ObjetoXml = token;
  return resposta;
}

TRespostaPlataforma PlataformaFreteDemo::IntegrarNotasFiscais(const TChamadaPlataforma& c) {
  const TChamadaPlataforma::TRegistro r = c.Registro("protocolo", FakePlataformaFrete::kContratoCarga);
  auto numero = [&r](const char* nome) {
    const auto m = r.find(nome);
    return m == r.end() ? 0 : Inteiro(m->second);
  };
  const int protocolo = numero("protocoloIntegracaoCarga"), pedido = numero("protocoloIntegracaoPedido");
  const TCarga* carga = Carga(protocolo);
  if (!carga || carga->cancelada) return CargaNaoEncontrada();
  bool daCarga = false;
  for (const auto& [n, p] : carga->pedidos) daCarga = daCarga || p == pedido;
  if (!daCarga)
    return Recusa("O pedido " + std::to_string(pedido) + " não pertence à carga " +
                  std::to_string(protocolo) + ".");
  const std::vector<TChamadaPlataforma::TRegistro> tokens =
      c.Itens("TokensXMLNotasFiscais", FakePlataformaFrete::kContratoNFe);
  if (tokens.empty()) return Recusa("Nenhuma nota fiscal foi informada.");
  std::vector<std::string> lista;
  for (const TChamadaPlataforma::TRegistro& t : tokens) {
    const auto token = t.find("Token");
    const auto arquivo = token == t.end() ? arquivos_.end() : arquivos_.find(token->second);
    if (arquivo == arquivos_.end())
      return Recusa("Token de nota fiscal não encontrado: " +
                    (token == t.end() ? std::string() : token->second) + ".");
    if (arquivo->second.pedido != 0 && arquivo->second.pedido != pedido)
      return Recusa("A nota fiscal " + arquivo->second.chave + " já está vinculada a outro pedido.");
    lista.push_back(arquivo->first);
  }
  for (const std::string& t : lista) arquivos_[t].pedido = pedido;
  TRespostaPlataforma resposta;
  resposta.Mensagem = "Notas fiscais integradas.";
  resposta.ObjetoXml = "true";
  return resposta;
}

TRespostaPlataforma PlataformaFreteDemo::BuscarCTesPorCarga(const TChamadaPlataforma& c) {
  const int protocolo = Inteiro(c.Parametro("protocoloIntegracaoCarga"));
  const TCarga* carga = Carga(protocolo);
  if (!carga) return CargaNaoEncontrada();
  const std::string tipo = c.Parametro("tipoDocumentoRetorno");
  std::vector<FakePlataformaFrete::TCTe> ctes;
  if (Documentos(protocolo))
    for (const auto& [numero, pedido] : carga->pedidos) {
      // The carrier issued it an hour after its NF-e, naming them.
      const rtl::TDateTime emissao = Instante(Emissao(pedido)) + 1.0 / 24;
      hostdb::TCTeXmlDemo x = hostdb::CTePlataformaDemo(pedido - 40000, emissao, 40620);
      for (const auto& [token, arquivo] : arquivos_)
        if (arquivo.pedido == pedido) x.chavesNFe.push_back(arquivo.chave);
      FakePlataformaFrete::TCTe t;
      t.Numero = static_cast<int>(x.numero);
      t.Chave = x.Chave();
      t.DataEmissao = rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", emissao);
      t.ProtocolosDePedidos = {pedido};
      if (tipo != "PDF") t.Xml = hostdb::XmlCTePlataformaDemo(x);
      if (tipo != "XML") t.Pdf = FakeManagerEdoc::PdfTexto("CTe " + std::to_string(t.Numero));
      ctes.push_back(t);
    }
  TRespostaPlataforma resposta;
  resposta.ObjetoXml = FakePlataformaFrete::PaginaCTes(
      Pagina(ctes, Inteiro(c.Parametro("inicio")), Inteiro(c.Parametro("limite"))),
      static_cast<int>(ctes.size()));
  return resposta;
}

TRespostaPlataforma PlataformaFreteDemo::BuscarMDFesPorCarga(const TChamadaPlataforma& c) {
  const int protocolo = Inteiro(c.Parametro("protocoloIntegracaoCarga"));
  const TCarga* carga = Carga(protocolo);
  if (!carga) return CargaNaoEncontrada();
  std::vector<FakePlataformaFrete::TMDFe> mdfes;
  if (Documentos(protocolo)) {
    // Issued by the CT-e's carrier two hours after the load's last NF-e.
    std::string ultima;
    for (const auto& [numero, pedido] : carga->pedidos) ultima = std::max(ultima, Emissao(pedido));
    const rtl::TDateTime emissao = Instante(ultima) + 2.0 / 24;
    const std::string cnpj = hostdb::CTePlataformaDemo(1, emissao, 0).Chave().substr(6, 14);
    FakePlataformaFrete::TMDFe m;
    m.Numero = protocolo - 8000;
    char corpo[48];
    std::snprintf(corpo, sizeof corpo, "43%s%s58001%09d1%08d",
                  rtl::FormatDateTime("yymm", emissao).c_str(), cnpj.c_str(), m.Numero,
                  10000000 + m.Numero);
    m.Chave = std::string(corpo) + hostdb::DigitoChaveAcesso(corpo);
    m.DataEmissao = rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", emissao);
    if (c.Parametro("tipoDocumentoRetorno") != "XML")
      m.Pdf = FakeManagerEdoc::PdfTexto("MDFe " + std::to_string(m.Numero));
    mdfes.push_back(m);
  }
  TRespostaPlataforma resposta;
  resposta.ObjetoXml = FakePlataformaFrete::PaginaMDFes(
      Pagina(mdfes, Inteiro(c.Parametro("inicio")), Inteiro(c.Parametro("limite"))));
  return resposta;
}

TRespostaPlataforma PlataformaFreteDemo::SolicitarCancelamento(const TChamadaPlataforma& c) {
  TCarga* carga = Carga(Inteiro(c.Parametro("protocoloIntegracaoCarga")));
  if (!carga) return CargaNaoEncontrada();
  carga->cancelada = true;
  carga->motivo = c.Parametro("motivoDoCancelamento");
  TRespostaPlataforma resposta;
  resposta.Mensagem = "Cancelamento solicitado.";
  resposta.Objeto = TRespostaPlataforma::TObjeto::Ausente;
  return resposta;
}

TRespostaPlataforma PlataformaFreteDemo::ConsultarCancelamento(const TChamadaPlataforma& c) {
  const TCarga* carga = Carga(Inteiro(c.Parametro("protocoloIntegracaoCarga")));
  if (!carga) return CargaNaoEncontrada();
  TRespostaPlataforma resposta;
  resposta.ObjetoXml = FakePlataformaFrete::Cancelamento(
      carga->cancelada ? "Cancelada" : "EmCancelamento", carga->motivo);
  return resposta;
}

}  // namespace testsupport
