#include "freightplatform/RegistroTipos.h"

#include <cstdlib>

#include "platform/net/NetLog.h"

namespace multicte {

namespace {

std::string Ajuste(const char* nome, std::string padrao) {
  const char* v = std::getenv(nome);
  return v && *v ? std::string(v) : padrao;
}

std::string SemBarraFinal(std::string s) {
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

bool TerminaCom(std::string_view s, std::string_view fim) {
  return s.size() >= fim.size() && s.substr(s.size() - fim.size()) == fim;
}

constexpr std::string_view kCaminhoContratos = "/2004/07/";
constexpr std::string_view kCaminhoArrays = "/2003/10/Serialization/Arrays";
constexpr std::string_view kCaminhoMensagem = "/Message";

std::string NomeListaDoItem(const TElementoInfo& e) {
  if (e.tipo == TTipoValor::Registro) return std::string("ArrayOf") + e.registro->nome;
  if (e.tipo == TTipoValor::Enumeracao) return std::string("ArrayOf") + e.enumeracao->nome;
  return std::string("ArrayOf") + e.item;
}

}  // namespace

TAjustesNamespaces TAjustesNamespaces::DoAmbiente() {
  TAjustesNamespaces a;
  a.hostContratos = Ajuste("ZELTA_MULTICTE_HOST_CONTRATOS", a.hostContratos);
  a.hostArrays = Ajuste("ZELTA_MULTICTE_HOST_ARRAYS", a.hostArrays);
  a.hostServico = Ajuste("ZELTA_MULTICTE_HOST_SERVICO", a.hostServico);
  a.segmentoRestCliente = Ajuste("ZELTA_MULTICTE_REST_CLIENTE", "");
  a.descricao = Ajuste("ZELTA_MULTICTE_DESCRICAO", "");
  return a;
}

TRegistroTipos::TRegistroTipos(const TAjustesNamespaces& ajustes)
    : TRegistroTipos(ajustes, ajustes.descricao.empty()
                                  ? TDescricaoPublicada{}
                                  : TDescricaoPublicada::Carrega(ajustes.descricao)) {}

TRegistroTipos::TRegistroTipos(const TAjustesNamespaces& ajustes, TDescricaoPublicada descricao)
    : ajustes_(ajustes), descricao_(std::move(descricao)) {
  for (const std::string& p : descricao_.problemas) Problema(p);
  const std::string raiz = SemBarraFinal(ajustes_.hostContratos) + std::string(kCaminhoContratos);
  const std::string restCliente = std::string(InfoNamespace(TNs::RestCliente).caminho) + ".";
  // The customer's segment, when no setting names it, is the one the description declares.
  std::string segmento = ajustes_.segmentoRestCliente;
  for (const std::string& d : descricao_.namespacesEsquemas) {
    if (d.rfind(raiz + restCliente, 0) != 0) continue;
    std::string s = d.substr(raiz.size() + restCliente.size());
    if (s.empty() || s.find('.') != std::string::npos) continue;
    if (segmento.empty())
      segmento = s;
    else if (segmento != s)
      Problema("O namespace REST do cliente da descrição publicada (" + d +
               ") difere do configurado (segmento " + segmento + ").");
  }
  for (const TNamespaceInfo& n : kNamespaces) {
    switch (n.espaco) {
      case TEspacoNomes::Contrato:
        uris_.push_back(raiz + n.caminho);
        break;
      case TEspacoNomes::Arrays:
        uris_.push_back(SemBarraFinal(ajustes_.hostArrays) + std::string(kCaminhoArrays));
        break;
      case TEspacoNomes::Mensagem:
        uris_.push_back(SemBarraFinal(ajustes_.hostArrays) + std::string(kCaminhoMensagem));
        break;
      case TEspacoNomes::Servico:
        uris_.push_back(SemBarraFinal(ajustes_.hostServico) + "/");
        break;
      case TEspacoNomes::RestCliente:
        uris_.push_back(segmento.empty() ? std::string() : raiz + restCliente + segmento);
        break;
    }
  }
  ConfereNamespaces();
}

TRegistroTipos& TRegistroTipos::Global() {
  static TRegistroTipos global(TAjustesNamespaces::DoAmbiente());
  return global;
}

void TRegistroTipos::Problema(std::string texto) {
  net::Log(net::TLogLevel::Warning, texto);
  problemas_.push_back(std::move(texto));
}

// A namespace of the description whose path is one of ours must be ours letter for letter: a
// different host there means the settings name another platform's.
void TRegistroTipos::ConfereNamespaces() {
  if (descricao_.Vazia()) return;
  for (const std::string& d : descricao_.namespacesEsquemas) {
    for (int i = 0; i < kQuantidadeNamespaces; ++i) {
      const TNamespaceInfo& n = kNamespaces[i];
      bool mesmoCaminho = false;
      if (n.espaco == TEspacoNomes::Contrato)
        mesmoCaminho = TerminaCom(d, std::string(kCaminhoContratos) + n.caminho);
      else if (n.espaco == TEspacoNomes::Arrays)
        mesmoCaminho = TerminaCom(d, kCaminhoArrays);
      if (mesmoCaminho && d != uris_[i])
        Problema("O namespace " + d + " da descrição publicada difere do configurado (" + uris_[i] +
                 ").");
    }
  }
  const std::string& servico = uris_[static_cast<int>(TNs::Servico)];
  for (const std::string& d : descricao_.namespacesServicos)
    if (d != servico)
      Problema("O namespace do serviço da descrição publicada (" + d + ") difere do configurado (" +
               servico + ").");
}

const std::string& TRegistroTipos::Uri(TNs ns) const {
  const std::string& u = uris_[static_cast<int>(ns)];
  if (u.empty())
    throw EContrato(
        "O namespace REST do cliente da plataforma de frete não está configurado "
        "(ZELTA_MULTICTE_REST_CLIENTE ou a descrição publicada do serviço).");
  return u;
}

bool TRegistroTipos::Registrado(const TTiposServico& servico) const {
  std::lock_guard<std::mutex> trava(mutex_);
  for (const TTiposServico* s : servicos_)
    if (s == &servico) return true;
  return false;
}

void TRegistroTipos::RegistraInterface(std::string_view nome) {
  std::lock_guard<std::mutex> trava(mutex_);
  for (const std::string& i : interfaces_)
    if (i == nome) return;
  interfaces_.emplace_back(nome);
}

bool TRegistroTipos::InterfaceRegistrada(std::string_view nome) const {
  std::lock_guard<std::mutex> trava(mutex_);
  for (const std::string& i : interfaces_)
    if (i == nome) return true;
  return false;
}

void TRegistroTipos::Registra(const TTiposServico& servico) {
  std::lock_guard<std::mutex> trava(mutex_);
  for (const TTiposServico* s : servicos_)
    if (s == &servico) return;
  servicos_.push_back(&servico);

  // Array types and enumerations first: each array element names its array type.
  // A contract, array or enumeration that several services share is registered once.
  for (int i = 0; i < servico.quantidadeListas; ++i) {
    const TListaInfo& l = servico.listas[i];
    if (listas_.emplace(l.ns, l.nome).second) tipos_.push_back({l.nome, l.ns, l.nome, nullptr});
  }
  for (int i = 0; i < servico.quantidadeEnumeracoes; ++i) {
    const TEnumeracaoInfo& e = *servico.enumeracoes[i];
    if (valores_.count(&e)) continue;
    tipos_.push_back({e.classe, e.ns, e.nome, &e});
    TValores v;
    for (int k = 0; k < e.quantidade; ++k) v.nomes.push_back(e.valores[k]);
    // The published list completes the table's when it begins with it.
    auto d = descricao_.enumeracoes.find({uris_[static_cast<int>(e.ns)], e.nome});
    if (d != descricao_.enumeracoes.end()) {
      const std::vector<std::string>& publicados = d->second;
      bool prefixo = publicados.size() >= v.nomes.size() &&
                     std::equal(v.nomes.begin(), v.nomes.end(), publicados.begin());
      if (prefixo)
        v.nomes = publicados;
      else
        Problema(std::string("A enumeração ") + e.nome +
                 " da descrição publicada não começa pelos valores conhecidos; ficam os "
                 "conhecidos.");
    }
    for (int k = 0; k < static_cast<int>(v.nomes.size()); ++k) v.posicoes.emplace(v.nomes[k], k);
    valores_[&e] = std::move(v);
  }
  for (int i = 0; i < servico.quantidadeRegistros; ++i) {
    const TTipoRegistro& r = *servico.registros[i];
    if (!registros_.insert(&r).second) continue;
    classes_.push_back({r.classe, r.ns, r.nome, &r});
    classes_.push_back({r.classeElemento, r.ns, r.nome, &r});
    porClasse_.emplace(r.classe, &r);
    porClasse_.emplace(r.classeElemento, &r);
    porNome_.emplace(std::make_pair(r.ns, std::string(r.nome)), &r);
    for (int k = 0; k < r.quantidade; ++k) {
      const TElementoInfo& e = r.elementos[k];
      if (!e.lista) continue;
      ++itens_;
      if (!listas_.count({e.NamespaceItens(), NomeListaDoItem(e)}))
        Problema(std::string("O elemento ") + e.nome + " de " + r.classe +
                 " não tem o tipo de lista " + NomeListaDoItem(e) + " registrado.");
    }
  }
}

const TTipoRegistro* TRegistroTipos::RegistroPorClasse(std::string_view classe) const {
  auto it = porClasse_.find(std::string(classe));
  return it == porClasse_.end() ? nullptr : it->second;
}

const TTipoRegistro* TRegistroTipos::RegistroPorNome(TNs ns, std::string_view nome) const {
  auto it = porNome_.find(std::make_pair(ns, std::string(nome)));
  return it == porNome_.end() ? nullptr : it->second;
}

const TEnumeracaoInfo* TRegistroTipos::EnumeracaoPorNome(TNs ns, std::string_view nome) const {
  for (const TTipo& t : tipos_)
    if (t.enumeracao && t.ns == ns && t.nome == nome) return t.enumeracao;
  return nullptr;
}

bool TRegistroTipos::ListaRegistrada(TNs ns, std::string_view nome) const {
  return listas_.count({ns, std::string(nome)}) > 0;
}

const TRegistroTipos::TValores& TRegistroTipos::Valores(const TEnumeracaoInfo& e) const {
  auto it = valores_.find(&e);
  if (it != valores_.end()) return it->second;
  // An enumeration of a service not registered here: its table alone.
  static std::mutex m;
  static std::map<const TEnumeracaoInfo*, TValores> avulsos;
  std::lock_guard<std::mutex> trava(m);
  TValores& v = avulsos[&e];
  if (v.nomes.empty())
    for (int k = 0; k < e.quantidade; ++k) {
      v.nomes.push_back(e.valores[k]);
      v.posicoes.emplace(e.valores[k], k);
    }
  return v;
}

int TRegistroTipos::QuantidadeValores(const TEnumeracaoInfo& e) const {
  return static_cast<int>(Valores(e).nomes.size());
}

const std::string* TRegistroTipos::NomeValor(const TEnumeracaoInfo& e, int posicao) const {
  const TValores& v = Valores(e);
  if (posicao < 0 || posicao >= static_cast<int>(v.nomes.size())) return nullptr;
  return &v.nomes[posicao];
}

int TRegistroTipos::PosicaoValor(const TEnumeracaoInfo& e, std::string_view nome) const {
  const TValores& v = Valores(e);
  auto it = v.posicoes.find(std::string(nome));
  return it == v.posicoes.end() ? -1 : it->second;
}

}  // namespace multicte
