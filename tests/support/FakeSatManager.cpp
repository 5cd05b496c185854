#include "tests/support/FakeSatManager.h"

#include <cstdio>

#include "platform/net/UrlEncode.h"

namespace testsupport {

namespace {

// The value after "nome=" up to the next "&" or line end.
std::string Valor(const std::string& texto, const std::string& nome) {
  const std::size_t p = texto.find(nome + "=");
  if (p == std::string::npos) return "";
  const std::size_t inicio = p + nome.size() + 1;
  const std::size_t fim = texto.find_first_of("&\r\n", inicio);
  return texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
}

bool Termina(const std::string& texto, const std::string& fim) {
  return texto.size() >= fim.size() && texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0;
}

}  // namespace

FakeSatManager::FakeSatManager() {
  http_.SetHandler([this](const TRecordedRequest& r) { return Atende(r); });
}

void FakeSatManager::EsperaCookie(std::string cookie) {
  std::lock_guard lock(mutex_);
  cookie_ = std::move(cookie);
}

void FakeSatManager::Delimitador(std::string d) {
  std::lock_guard lock(mutex_);
  delimitador_ = std::move(d);
}

void FakeSatManager::Responde(const std::string& caminho, std::string resposta) {
  std::lock_guard lock(mutex_);
  respostas_[caminho] = std::move(resposta);
}

void FakeSatManager::Conhece(const std::string& idIntegracao, TCupomSat cupom) {
  std::lock_guard lock(mutex_);
  cupons_[idIntegracao] = std::move(cupom);
}

TCupomSat FakeSatManager::Cupom(const std::string& idIntegracao) const {
  std::lock_guard lock(mutex_);
  auto it = cupons_.find(idIntegracao);
  return it == cupons_.end() ? TCupomSat{} : it->second;
}

std::vector<TPedidoSat> FakeSatManager::Pedidos(const std::string& caminho) const {
  std::lock_guard lock(mutex_);
  std::vector<TPedidoSat> r;
  for (const TPedidoSat& p : pedidos_)
    if (Termina(p.Caminho, caminho)) r.push_back(p);
  return r;
}

std::string FakeSatManager::Junta(const std::vector<std::string>& campos) const {
  std::string t;
  for (std::size_t i = 0; i < campos.size(); ++i) t += (i ? delimitador_ : "") + campos[i];
  return t;
}

TScriptedReply FakeSatManager::Atende(const TRecordedRequest& r) {
  TPedidoSat p{r.Method, r.Path, r.Query, net::UrlDecode(r.Body), r.Header("Cookie")};
  std::lock_guard lock(mutex_);
  if (r.Path.rfind("/pdf/", 0) == 0) return {200, {}, "%PDF-1.4 cupom " + r.Path, 0};
  pedidos_.push_back(p);
  auto texto = [](std::string corpo) { return TScriptedReply{200, {}, std::move(corpo), 0}; };
  if (!cookie_.empty() && p.Cookie != cookie_)
    return texto(Junta({"EXCEPTION", "EspdManAPIException", "Usuario ou senha invalidos"}));
  const std::string prefixo = "/ManagerAPIWeb/nfce/";
  if (r.Path.rfind(prefixo, 0) != 0) return {404, {}, "", 0};
  const std::string caminho = r.Path.substr(prefixo.size());
  if (auto it = respostas_.find(caminho); it != respostas_.end()) return texto(it->second);

  if (caminho == "envia") {
    const std::string id = Valor(p.Corpo, "IdIntegracao");
    TCupomSat c;
    char numero[16], chave[64];
    std::snprintf(numero, sizeof numero, "%06d", 1000 + ++sequencia_);
    std::snprintf(chave, sizeof chave, "CFe3526038741235600011059000123450%s%04d", numero,
                  sequencia_);
    c.numero = numero;
    c.chave = chave;
    cupons_[id] = c;
    return texto(Junta({"P" + std::string(numero), c.chave, c.codigo, c.descricao}));
  }
  if (caminho == "consultaoffline") {
    auto it = cupons_.find(Valor(r.Query, "idintegracao"));
    if (it == cupons_.end()) return texto("Nenhum registro foi encontrado");
    const TCupomSat& c = it->second;
    return texto(Junta({c.chave, "sat", c.codigo, "consulta", c.data, c.hora, c.numero, "900004019",
                        "0", c.descricao}));
  }
  if (caminho == "cancela") {
    const std::string chave = Valor(p.Corpo, "chavenota");
    for (auto& [id, c] : cupons_)
      if (c.chave == chave && c.codigo == "06000") {
        c.codigo = "07000";
        c.descricao = "Cupom cancelado com sucesso";
        return texto(Junta({"C" + c.numero, "07000", c.descricao}));
      }
    return texto(Junta({"", "07007", "Cupom inexistente ou ja cancelado"}));
  }
  if (caminho == "imprime") {
    if (Valor(r.Query, "Url") == "1")
      return texto(http_.BaseUrl() + "/pdf/" + Valor(r.Query, "ChaveNota") + ".pdf");
    return texto("Impresso");
  }
  return {404, {}, "", 0};
}

}  // namespace testsupport
