#include "platform/edockit/LeiauteTx2.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

namespace edockit {

namespace {

struct NoEsquema {
  std::string nome;
  bool grupo = false;
  bool repete = false;
  std::vector<NoEsquema> filhos;
  const NoEsquema* Filho(const std::string& n) const {
    for (const NoEsquema& f : filhos)
      if (f.nome == n) return &f;
    return nullptr;
  }
  int Posicao(const std::string& n) const {
    for (size_t i = 0; i < filhos.size(); ++i)
      if (filhos[i].nome == n) return static_cast<int>(i);
    return -1;
  }
};

NoEsquema LeEsquema(const TLeiauteTx2& leiaute) {
  NoEsquema raiz;
  raiz.nome = leiaute.principal;
  raiz.grupo = true;
  std::vector<NoEsquema*> pilha{&raiz};
  const std::string texto = leiaute.esquema;
  size_t i = 0;
  while (i < texto.size()) {
    if (texto[i] == ' ') {
      ++i;
    } else if (texto[i] == '}') {
      pilha.pop_back();
      ++i;
    } else {
      size_t fim = texto.find_first_of(" {}", i);
      if (fim == std::string::npos) fim = texto.size();
      NoEsquema no;
      no.nome = texto.substr(i, fim - i);
      if (!no.nome.empty() && no.nome.back() == '*') {
        no.repete = true;
        no.nome.pop_back();
      }
      NoEsquema* pai = pilha.back();
      pai->filhos.push_back(std::move(no));
      i = fim;
      if (i < texto.size() && texto[i] == '{') {
        pai->filhos.back().grupo = true;
        pilha.push_back(&pai->filhos.back());
        ++i;
      }
    }
  }
  return raiz;
}

// Each layout's schema read once.
const NoEsquema& Esquema(const TLeiauteTx2& leiaute) {
  static std::mutex trava;
  static std::map<const TLeiauteTx2*, std::unique_ptr<NoEsquema>> lidos;
  std::lock_guard<std::mutex> l(trava);
  auto& e = lidos[&leiaute];
  if (!e) e = std::make_unique<NoEsquema>(LeEsquema(leiaute));
  return *e;
}

const TBlocoTx2* BlocoDe(const TLeiauteTx2& leiaute, const std::string& nome) {
  for (const TBlocoTx2& b : leiaute.blocos)
    if (rtl::UpperCase(b.bloco) == rtl::UpperCase(nome)) return &b;
  return nullptr;
}

std::vector<std::string> Partes(const std::string& caminho) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i <= caminho.size() && !caminho.empty()) {
    size_t fim = caminho.find('/', i);
    if (fim == std::string::npos) fim = caminho.size();
    r.push_back(caminho.substr(i, fim - i));
    i = fim + 1;
  }
  return r;
}

std::string Escapado(const std::string& texto) {
  std::string r;
  for (char c : texto) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

struct No {
  const NoEsquema* def;
  std::map<std::string, std::string> atributos;
  std::string texto;
  std::vector<std::unique_ptr<No>> filhos;
  explicit No(const NoEsquema* d) : def(d) {}

  No* Novo(const std::string& nome) {
    const NoEsquema* d = def->Filho(nome);
    if (d == nullptr) return nullptr;
    filhos.push_back(std::make_unique<No>(d));
    return filhos.back().get();
  }
  // The group's instance under this one: the last one made, so a block written after a
  // repeated group's block (its parts) goes into the latest occurrence.
  No* Unico(const std::string& nome) {
    for (auto it = filhos.rbegin(); it != filhos.rend(); ++it)
      if ((*it)->def->nome == nome) return it->get();
    return Novo(nome);
  }
  void Escreve(std::string& out) const {
    out += "<" + def->nome;
    for (const auto& [a, v] : atributos) out += " " + a + "=\"" + Escapado(v) + "\"";
    out += ">";
    if (!def->grupo) {
      out += Escapado(texto);
    } else {
      // Children in the layout's order; repeated groups keep the order they came in.
      for (size_t p = 0; p < def->filhos.size(); ++p)
        for (const auto& f : filhos)
          if (f->def == &def->filhos[p]) f->Escreve(out);
    }
    out += "</" + def->nome + ">";
  }
};

struct Aberto {
  const TBlocoTx2* bloco;
  No* instancia;
};

// Walks (creating single groups) from base along the path; a repeated last step makes a new
// instance.
No* Desce(No* base, const std::vector<std::string>& partes, size_t ate, bool novoNoFim) {
  No* n = base;
  for (size_t i = 0; i < ate && n != nullptr; ++i)
    n = (novoNoFim && i + 1 == ate) ? n->Novo(partes[i]) : n->Unico(partes[i]);
  return n;
}

}  // namespace

std::string ConverteTx2(const TLeiauteTx2& leiaute, const std::string& texto) {
  const std::string doc = leiaute.documento;
  No principal(&Esquema(leiaute));
  bool temPrincipal = false;
  std::vector<Aberto> abertos;
  rtl::TStringList linhas;
  linhas.SetText(texto);
  for (int i = 0; i < linhas.Count(); ++i) {
    const std::string linha = rtl::Trim(linhas[i]);
    const std::string numero = std::to_string(i + 1);
    if (linha.empty()) continue;
    const std::string minusculo = rtl::LowerCase(linha);
    const size_t igual = linha.find('=');
    if (igual == std::string::npos && minusculo.rfind("incluir", 0) == 0) {
      const TBlocoTx2* b = BlocoDe(leiaute, linha.substr(7));
      if (b == nullptr)
        throw rtl::Exception("Bloco não reconhecido no leiaute do " + doc + " (linha " + numero +
                             "): " + linha);
      No* base = &principal;
      if (*b->dentroDe) {
        if (abertos.empty() || std::string(abertos.back().bloco->bloco) != b->dentroDe)
          throw rtl::Exception("Bloco " + std::string(b->bloco) + " fora do bloco " +
                               b->dentroDe + " (linha " + numero + ").");
        base = abertos.back().instancia;
      } else if (!abertos.empty()) {
        throw rtl::Exception("Bloco " + std::string(abertos.back().bloco->bloco) +
                             " não foi salvo antes da linha " + numero + ".");
      }
      No* instancia = base;
      if (*b->caminho) {
        const std::vector<std::string> p = Partes(b->caminho);
        instancia = Desce(base, p, p.size(), true);
      } else {
        temPrincipal = true;
      }
      abertos.push_back({b, instancia});
      continue;
    }
    if (igual == std::string::npos && minusculo.rfind("salvar", 0) == 0) {
      if (abertos.empty() || rtl::UpperCase(abertos.back().bloco->bloco) !=
                                 rtl::UpperCase(linha.substr(6)))
        throw rtl::Exception("Bloco salvo sem ter sido incluído (linha " + numero + "): " +
                             linha);
      abertos.pop_back();
      continue;
    }
    if (igual == std::string::npos)
      throw rtl::Exception("Linha não reconhecida no leiaute do " + doc + " (linha " + numero +
                           "): " + linha);
    const std::string nome = rtl::Trim(linha.substr(0, igual));
    const std::string valor = linha.substr(igual + 1);
    if (abertos.empty()) {
      if (rtl::LowerCase(nome) == "formato") continue;
      throw rtl::Exception("Campo fora de bloco no leiaute do " + doc + " (linha " + numero +
                           "): " + nome);
    }
    const Aberto& a = abertos.back();
    const char* destino = nullptr;
    for (const auto& [campo, caminho] : a.bloco->campos)
      if (rtl::LowerCase(nome) == campo) destino = caminho;
    if (destino == nullptr)
      throw rtl::Exception("Campo não reconhecido no bloco " + std::string(a.bloco->bloco) +
                           " do " + doc + " (linha " + numero + "): " + nome);
    if (valor.empty() || *destino == '\0') continue;  // a field without value carries none
    if (std::string(destino) == ".") {  // the block is the repeated element itself
      a.instancia->texto = valor;
      continue;
    }
    const std::vector<std::string> p = Partes(destino);
    const bool atributo = p.back()[0] == '@';
    No* alvo = Desce(a.instancia, p, atributo ? p.size() - 1 : p.size(), false);
    if (alvo == nullptr)
      throw rtl::Exception("Campo fora do leiaute do " + doc + " (linha " + numero + "): " + nome);
    if (atributo)
      alvo->atributos[p.back().substr(1)] = valor;
    else
      alvo->texto = valor;
  }
  if (!abertos.empty())
    throw rtl::Exception("Bloco " + std::string(abertos.back().bloco->bloco) +
                         " não foi salvo no leiaute do " + doc + ".");
  if (!temPrincipal) throw rtl::Exception("O leiaute não traz o bloco do " + doc + ".");
  for (const auto& [caminho, valor] : leiaute.fixos) {
    // Only within a group the text made: walk without creating.
    const std::vector<std::string> p = Partes(caminho);
    std::vector<No*> nivel{&principal};
    for (size_t k = 0; k + 1 < p.size(); ++k) {
      std::vector<No*> proximo;
      for (No* n : nivel)
        for (auto& f : n->filhos)
          if (f->def->nome == p[k]) proximo.push_back(f.get());
      nivel = std::move(proximo);
    }
    for (No* grupo : nivel)
      if (No* e = grupo->Unico(p.back()); e && e->texto.empty()) e->texto = valor;
  }
  std::string out = std::string("<") + leiaute.raiz + " xmlns=\"" + leiaute.namespaceUri + "\">";
  principal.Escreve(out);
  out += std::string("</") + leiaute.raiz + ">";
  return out;
}

namespace {

[[noreturn]] void Falha(const std::string& motivo) {
  throw rtl::Exception("Falha na validação do XML: " + motivo);
}

void ConfereGrupo(xml::Node no, const NoEsquema& def, const std::string& caminho) {
  int ultima = -1;
  std::map<std::string, int> vezes;
  for (xml::Node c = no.FirstChild(); c; c = c.NextSibling()) {
    if (!c.IsElement()) continue;
    const std::string nome(c.LocalName());
    const int pos = def.Posicao(nome);
    if (pos < 0) Falha("elemento " + nome + " não pertence a " + caminho + ".");
    if (pos < ultima) Falha("elemento " + nome + " fora de ordem em " + caminho + ".");
    const NoEsquema& filho = def.filhos[pos];
    if (++vezes[nome] > 1 && !filho.repete)
      Falha("elemento " + nome + " repetido em " + caminho + ".");
    ultima = pos;
    if (filho.grupo) ConfereGrupo(c, filho, caminho + "/" + nome);
  }
}

}  // namespace

void VerificaEstruturaTx2(const TLeiauteTx2& leiaute, const std::string& xml) {
  const std::string raizNome = leiaute.raiz, infNome = leiaute.principal;
  xml::Document doc;
  try {
    doc.LoadFromString(xml);
  } catch (const std::exception& e) {
    Falha(std::string("documento mal formado: ") + e.what());
  }
  const xml::Node raiz = doc.DocumentElement();
  if (!raiz || raiz.LocalName() != raizNome) Falha("a raiz não é " + raizNome + ".");
  if (raiz.NamespaceURI() != leiaute.namespaceUri)
    Falha(raizNome + " fora do namespace do " + leiaute.documento + ".");
  xml::Node inf, assinatura;
  int infs = 0;
  for (xml::Node c = raiz.FirstChild(); c; c = c.NextSibling()) {
    if (!c.IsElement()) continue;
    if (c.LocalName() == infNome) {
      if (assinatura) Falha(infNome + " depois da assinatura.");
      inf = c;
      ++infs;
    } else if (c.LocalName() == infNome + "Supl") {
      if (!inf || assinatura) Falha(infNome + "Supl fora de lugar.");
    } else if (c.LocalName() == "Signature") {
      if (assinatura) Falha("mais de uma assinatura.");
      if (c.NamespaceURI() != "http://www.w3.org/2000/09/xmldsig#")
        Falha("Signature fora do namespace XML-DSig.");
      assinatura = c;
    } else {
      Falha("elemento " + std::string(c.LocalName()) + " não pertence a " + raizNome + ".");
    }
  }
  if (infs != 1) Falha(raizNome + " deve ter um " + infNome + ".");
  if (!assinatura) Falha(raizNome + " sem assinatura.");
  const std::string id(inf.FindAttribute("Id").Value());
  bool digitos = id.size() == raizNome.size() + 44 && id.rfind(raizNome, 0) == 0;
  for (size_t i = raizNome.size(); digitos && i < id.size(); ++i)
    digitos = id[i] >= '0' && id[i] <= '9';
  if (!digitos) Falha("Id do " + infNome + " inválido: " + id);
  const std::string versao(inf.FindAttribute("versao").Value());
  bool aceita = false;
  for (const std::string& a : leiaute.versoes) aceita = aceita || a == versao;
  if (!aceita) Falha(std::string("versão do ") + leiaute.documento + " não aceita: " + versao);
  ConfereGrupo(inf, Esquema(leiaute), infNome);
}

}  // namespace edockit
