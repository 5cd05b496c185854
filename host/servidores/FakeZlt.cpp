#include "host/servidores/FakeZlt.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <sstream>

namespace testsupport {

namespace {

std::string Local(const char* nome) {
  std::string n = nome;
  const std::size_t p = n.find(':');
  return p == std::string::npos ? n : n.substr(p + 1);
}

std::string Falha(const std::string& texto) {
  return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>" +
         texto + "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// The namespace an element's prefix stands for, looked up among its ancestors.
std::string NamespaceDe(pugi::xml_node n) {
  const std::string nome = n.name();
  const std::size_t p = nome.find(':');
  const std::string atributo = p == std::string::npos ? "xmlns" : "xmlns:" + nome.substr(0, p);
  for (pugi::xml_node a = n; a; a = a.parent())
    if (pugi::xml_attribute x = a.attribute(atributo.c_str())) return x.value();
  return "";
}

// "dd/mm/yyyy" as "yyyy-mm-dd", so that dates compare as text; "" when it is no such date.
std::string DataIso(const std::string& d) {
  if (d.size() != 10 || d[2] != '/' || d[5] != '/') return "";
  return d.substr(6, 4) + "-" + d.substr(3, 2) + "-" + d.substr(0, 2);
}

}  // namespace

FakeZlt::FakeZlt(bool servidorProprio) {
  if (!servidorProprio) return;
  http_ = std::make_unique<FakeHttpServer>();
  http_->SetHandler([this](const TRecordedRequest& r) { return Atende(r, http_->BaseUrl()); });
}

void FakeZlt::Lista(const TDocumentoZlt& d) {
  std::lock_guard lock(mutex_);
  for (TDocumentoZlt& j : documentos_)
    if (j.chave == d.chave) {
      j = d;
      return;
    }
  documentos_.push_back(d);
}

void FakeZlt::EsperaGrupo(std::string grupo) {
  std::lock_guard lock(mutex_);
  grupo_ = std::move(grupo);
}

void FakeZlt::AntesDeAtender(std::function<void()> f) {
  std::lock_guard lock(mutex_);
  antes_ = std::move(f);
}

void FakeZlt::Modo(TModo m) {
  std::lock_guard lock(mutex_);
  modo_ = m;
}

void FakeZlt::Responde(const std::string& operacao, const std::string& texto) {
  std::lock_guard lock(mutex_);
  respostas_[operacao] = texto;
}

std::string FakeZlt::Wsdl(const std::string& endereco) {
  return "<?xml version=\"1.0\"?><definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
         "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" name=\"IZLTservice\" "
         "targetNamespace=\"http://tempuri.org/\"><service name=\"IZLTservice\">"
         "<port name=\"IZLTPort\" binding=\"IZLTbinding\"><soap:address location=\"" +
         endereco + "\"/></port></service></definitions>";
}

std::vector<TPedidoZlt> FakeZlt::Pedidos() const {
  std::lock_guard lock(mutex_);
  return pedidos_;
}

std::string FakeZlt::Resposta(const std::vector<TDocumentoZlt>& lista) {
  std::ostringstream o;
  o << "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
       "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
       "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
       "xmlns:NS2=\"urn:U_ZLT\"><SOAP-ENV:Body><NS1:ConsultaNotasDestinadasResponse "
       "xmlns:NS1=\"urn:U_ZLT-IZLT\"><return xsi:type=\"NS2:NFeStructArray\">";
  for (const TDocumentoZlt& d : lista)
    o << "<item xsi:type=\"NS2:NFeStruct\"><chave>" << d.chave << "</chave><situacao>" << d.situacao
      << "</situacao><serie>1</serie><nnf>" << d.chave.substr(25, 9)
      << "</nnf><eventos>0</eventos></item>";
  o << "</return></NS1:ConsultaNotasDestinadasResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  return o.str();
}

TScriptedReply FakeZlt::Atende(const TRecordedRequest& r, const std::string& base) {
  const THeaderList xml = {{"Content-Type", "text/xml; charset=utf-8"}};
  if (r.Method == "GET" && r.Path == "/XmlDbWS.dll/wsdl/IZLT")
    return {200, xml, Wsdl(base + "/XmlDbWS.dll/soap/IZLT"), 0};
  if (r.Path != "/XmlDbWS.dll/soap/IZLT") return {404, {}, "", 0};
  pugi::xml_document doc;
  if (!doc.load_string(r.Body.c_str())) return {500, xml, Falha("XML inválido"), 0};
  pugi::xml_node corpo;
  for (pugi::xml_node n : doc.first_child().children())
    if (Local(n.name()) == "Body") corpo = n;
  pugi::xml_node op = corpo.first_child();
  TPedidoZlt p;
  p.Operacao = Local(op.name());
  p.Namespace = NamespaceDe(op);
  p.Acao = r.Header("SOAPAction");
  for (pugi::xml_node a : op.children()) p.Argumentos[Local(a.name())] = a.text().get();
  std::function<void()> antes;
  {
    std::lock_guard lock(mutex_);
    antes = antes_;
  }
  if (antes) antes();
  std::lock_guard lock(mutex_);
  pedidos_.push_back(p);
  if (modo_ == TModo::Queda) return {200, xml, Resposta({}), 0, 0};
  if (modo_ == TModo::Falha) return {500, xml, Falha("Grupo sem acesso ao banco de XML"), 0};
  if (const auto a = respostas_.find(p.Operacao); a != respostas_.end())
    return {200, xml,
            "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
            "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
            "<NS1:" +
                p.Operacao + "Response xmlns:NS1=\"urn:U_ZLT-IZLT\"><return>" + a->second +
                "</return></NS1:" + p.Operacao + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>",
            0};
  if (p.Operacao != "ConsultaNotasDestinadas") return {500, xml, Falha("Operação desconhecida"), 0};
  if (!grupo_.empty() && p.Argumentos["grupo"] != grupo_)
    return {500, xml, Falha("Grupo não cadastrado no banco de XML: " + p.Argumentos["grupo"]), 0};
  // The service takes the condition as SQL; this fake only knows the key's form.
  const std::string& condicao = p.Argumentos["customwhere"];
  const std::string de = DataIso(p.Argumentos["datainicial"]);
  const std::string ate = DataIso(p.Argumentos["datafinal"]);
  const long limite = std::strtol(p.Argumentos["limit"].c_str(), nullptr, 10);
  std::vector<TDocumentoZlt> lista;
  for (const TDocumentoZlt& d : documentos_) {
    if (!condicao.empty() && condicao != " chave like '" + d.chave + "'") continue;
    if (!d.destinatario.empty() && d.destinatario != p.Argumentos["cnpj"]) continue;
    if (!d.emissao.empty() &&
        ((!de.empty() && d.emissao < de) || (!ate.empty() && d.emissao > ate)))
      continue;
    if (limite > 0 && static_cast<long>(lista.size()) >= limite) break;
    lista.push_back(d);
  }
  return {200, xml, Resposta(lista), 0};
}

}  // namespace testsupport
