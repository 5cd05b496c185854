#include "freightplatform/XmlRegistros.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/net/NetLog.h"

namespace multicte {

namespace {

// A reply nests records in records (a party's bank account holds a party): deeper than this
// is no reply of the platform's.
constexpr int kProfundidadeMaxima = 64;

std::string Trecho(std::string_view s) {
  return std::string(s.size() > 60 ? s.substr(0, 60) : s) + (s.size() > 60 ? "..." : "");
}

std::string TextoReal(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string_view SemEspacos(std::string_view s) {
  auto espaco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && espaco(s.front())) s.remove_prefix(1);
  while (!s.empty() && espaco(s.back())) s.remove_suffix(1);
  return s;
}

std::string TextoDe(xml::Node e) {
  std::string t;
  for (xml::Node c = e.FirstChild(); c; c = c.NextSibling())
    if (c.IsTextLike()) t.append(c.Value());
  return t;
}

std::string PrefixoNumero(int n) {
  // a..z without i and x (the instance and schema namespaces), then a1, b1...
  static const char kLetras[] = "abcdefghjklmnopqrstuvwyz";
  const int quantas = static_cast<int>(sizeof kLetras) - 1;
  std::string p(1, kLetras[n % quantas]);
  if (n >= quantas) p += std::to_string(n / quantas);
  return p;
}

}  // namespace

// ---------------------------------------------------------------- writing

TEscritorXml::TEscritorXml(TDestinoEscrita destino, const TRegistroTipos& tipos)
    : destino_(destino), tipos_(&tipos) {}

bool TEscritorXml::PrefixoEmEscopo(TNs ns, std::string& prefixo) const {
  for (auto it = escopo_.rbegin(); it != escopo_.rend(); ++it)
    if (it->ns == ns) {
      prefixo = it->prefixo;
      return true;
    }
  return false;
}

std::string TEscritorXml::Qualificado(std::string_view nome, TNs ns) const {
  std::string p;
  PrefixoEmEscopo(ns, p);
  return p.empty() ? std::string(nome) : p + ":" + std::string(nome);
}

void TEscritorXml::Declara(TNs ns, bool padrao) {
  const std::string& uri = tipos_->Uri(ns);
  if (padrao) {
    escopo_.push_back({ns, ""});
    declaracoesPendentes_ += " xmlns=\"" + uri + "\"";
    return;
  }
  std::string prefixo;
  for (const auto& [n, p] : prefixos_)
    if (n == ns) prefixo = p;
  if (prefixo.empty()) {
    prefixo = PrefixoNumero(static_cast<int>(prefixos_.size()));
    prefixos_.emplace_back(ns, prefixo);
  }
  escopo_.push_back({ns, prefixo});
  declaracoesPendentes_ += " xmlns:" + prefixo + "=\"" + uri + "\"";
}

void TEscritorXml::Conteudo() {
  if (!tagPendente_) return;
  saida_ += '>';
  tagPendente_ = false;
}

void TEscritorXml::Abre(std::string_view nome, TNs ns, TNs filhos) {
  Conteudo();
  const size_t antes = escopo_.size();
  std::string p;
  if (primeiro_) {
    primeiro_ = false;
    Declara(ns, true);
    declaracoesPendentes_ += std::string(" xmlns:i=\"") + kXsi + "\"";
  } else if (!PrefixoEmEscopo(ns, p)) {
    Declara(ns, false);
  }
  if (!PrefixoEmEscopo(filhos, p)) Declara(filhos, false);
  std::string q = Qualificado(nome, ns);
  saida_ += '<';
  saida_ += q;
  saida_ += declaracoesPendentes_;
  declaracoesPendentes_.clear();
  tagPendente_ = true;
  abertos_.push_back({std::move(q), antes});
}

// An element that got no content closes as an empty one.
void TEscritorXml::Fecha() {
  TAberto a = std::move(abertos_.back());
  abertos_.pop_back();
  if (tagPendente_) {
    saida_ += "/>";
    tagPendente_ = false;
  } else {
    saida_ += "</";
    saida_ += a.nomeQualificado;
    saida_ += '>';
  }
  escopo_.resize(a.declaracoes);
}

void TEscritorXml::Escapa(std::string_view texto, std::string_view onde) {
  for (char c : texto) {
    switch (c) {
      case '&':
        saida_ += "&amp;";
        break;
      case '<':
        saida_ += "&lt;";
        break;
      case '>':
        saida_ += "&gt;";
        break;
      case '\r':
        saida_ += "&#xD;";
        break;
      case '\t':
      case '\n':
        saida_ += c;
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20)
          throw EContrato("O texto de " + std::string(onde) +
                          " tem um caractere de controle que o XML não admite.");
        saida_ += c;
    }
  }
}

void TEscritorXml::ElementoTexto(std::string_view nome, TNs ns, std::string_view texto) {
  Conteudo();
  std::string q = Qualificado(nome, ns);
  if (texto.empty()) {
    saida_ += '<' + q + "/>";
    return;
  }
  saida_ += '<' + q + '>';
  Escapa(texto, nome);
  saida_ += "</" + q + '>';
}

void TEscritorXml::ElementoNulo(std::string_view nome, TNs ns) {
  Conteudo();
  saida_ += '<' + Qualificado(nome, ns) + " i:nil=\"true\"/>";
}

std::string TEscritorXml::NomeEnumeracao(const TEnumeracaoInfo& e, int64_t posicao,
                                         std::string_view onde) const {
  const std::string* nome = posicao < 0 || posicao > std::numeric_limits<int>::max()
                                ? nullptr
                                : tipos_->NomeValor(e, static_cast<int>(posicao));
  if (!nome)
    throw EContrato(std::string("A enumeração ") + e.nome + " não tem valor na posição " +
                    std::to_string(posicao) + " (elemento " + std::string(onde) + ").");
  return *nome;
}

void TEscritorXml::Registro(std::string_view nome, TNs ns, const TRegistro* r, bool anulavel) {
  if (!r) {
    if (anulavel) ElementoNulo(nome, ns);
    return;
  }
  Abre(nome, ns, r->TipoRegistro().ns);
  Elementos(*r);
  Fecha();
}

void TEscritorXml::ListaRegistros(std::string_view nome, TNs ns, std::string_view item, TNs nsItens,
                                  const std::vector<const TRegistro*>& itens) {
  Abre(nome, ns, nsItens);
  for (const TRegistro* r : itens) Registro(item, nsItens, r, true);
  Fecha();
}

void TEscritorXml::ListaInteiros(std::string_view nome, TNs ns, std::string_view item,
                                 const std::vector<int32_t>& itens) {
  Abre(nome, ns, TNs::Arrays);
  for (int32_t v : itens) ElementoTexto(item, TNs::Arrays, std::to_string(v));
  Fecha();
}

void TEscritorXml::ListaTextos(std::string_view nome, TNs ns, std::string_view item,
                               const std::vector<std::string>& itens) {
  Abre(nome, ns, TNs::Arrays);
  for (const std::string& v : itens) ElementoTexto(item, TNs::Arrays, v);
  Fecha();
}

void TEscritorXml::TextoConteudo(std::string_view texto) {
  Conteudo();
  Escapa(texto, abertos_.empty() ? std::string_view() : abertos_.back().nomeQualificado);
}

void TEscritorXml::Elementos(const TRegistro& r) {
  const TTipoRegistro& t = r.TipoRegistro();
  for (int i = 0; i < t.quantidade; ++i) {
    const TElementoInfo& e = t.elementos[i];
    if (e.Opcional() && !r.Especificado(i)) continue;
    Valor(e, r, i, t.ns);
  }
}

void TEscritorXml::Valor(const TElementoInfo& e, const TRegistro& r, int i, TNs ns) {
  const std::string onde = std::string(e.nome) + " de " + r.TipoRegistro().classe;
  if (e.lista) {
    const TNs itens = e.NamespaceItens();
    Abre(e.nome, ns, itens);
    switch (e.tipo) {
      case TTipoValor::Registro:
        for (const auto& item : r.Registros(i)) Registro(e.item, itens, item.get(), true);
        break;
      case TTipoValor::Texto:
        for (const std::string& s : r.Textos(i)) ElementoTexto(e.item, itens, s);
        break;
      case TTipoValor::Enumeracao:
        for (int32_t p : r.Inteiros(i))
          ElementoTexto(e.item, itens, NomeEnumeracao(*e.enumeracao, p, onde));
        break;
      case TTipoValor::Variante:
        for (const TVariante& v : r.Variantes(i)) {
          if (v.Nulo()) {
            ElementoNulo(e.item, itens);
            continue;
          }
          Conteudo();
          const std::string q = Qualificado(e.item, itens);
          saida_ += '<' + q + " i:type=\"x:" + v.tipo + "\" xmlns:x=\"" + kXsd + "\">";
          Escapa(v.texto, onde);
          saida_ += "</" + q + '>';
        }
        break;
      default:
        for (int32_t v : r.Inteiros(i)) ElementoTexto(e.item, itens, std::to_string(v));
    }
    Fecha();
    return;
  }
  switch (e.tipo) {
    case TTipoValor::Texto: {
      const std::string& s = r.Texto(i);
      if (e.Segredo()) {
        if (!s.empty()) segredos_.push_back(s);
        if (destino_ == TDestinoEscrita::Log && !s.empty()) {
          ElementoTexto(e.nome, ns, "***");
          return;
        }
      }
      ElementoTexto(e.nome, ns, s);
      return;
    }
    case TTipoValor::Inteiro:
    case TTipoValor::Longo:
      ElementoTexto(e.nome, ns, std::to_string(r.Inteiro(i)));
      return;
    case TTipoValor::Logico:
      ElementoTexto(e.nome, ns, r.Logico(i) ? "true" : "false");
      return;
    case TTipoValor::Real:
      ElementoTexto(e.nome, ns, TextoReal(r.Real(i)));
      return;
    case TTipoValor::Decimal:
      if (const TDecimal* d = r.Decimal(i))
        ElementoTexto(e.nome, ns, d->Texto());
      else if (e.Anulavel())
        ElementoNulo(e.nome, ns);
      return;
    case TTipoValor::DataHora:
      if (const TDataHora* d = r.DataHora(i))
        ElementoTexto(e.nome, ns, d->Texto());
      else if (e.Anulavel())
        ElementoNulo(e.nome, ns);
      return;
    case TTipoValor::Variante: {
      const TVariante& v = r.Variante(i);
      if (v.Nulo()) {
        if (e.Anulavel()) ElementoNulo(e.nome, ns);
        return;
      }
      Conteudo();
      const std::string q = Qualificado(e.nome, ns);
      saida_ += '<' + q + " i:type=\"x:" + v.tipo + "\" xmlns:x=\"" + kXsd + "\">";
      Escapa(v.texto, onde);
      saida_ += "</" + q + '>';
      return;
    }
    case TTipoValor::Enumeracao:
      ElementoTexto(e.nome, ns, NomeEnumeracao(*e.enumeracao, r.Inteiro(i), onde));
      return;
    case TTipoValor::Registro:
      Registro(e.nome, ns, r.Registro(i), e.Anulavel());
      return;
  }
}

std::string XmlRegistro(const TRegistro& r, TDestinoEscrita destino) {
  TEscritorXml w(destino);
  w.Registro(r.TipoRegistro().nome, r.TipoRegistro().ns, &r, false);
  return w.Extrai();
}

// ---------------------------------------------------------------- reading

bool Nulo(xml::Node elemento) {
  for (pugi::xml_attribute a : elemento.Raw().attributes())
    if (xml::LocalNameOf(a.name()) == "nil") {
      std::string_view v = SemEspacos(a.value());
      return v == "true" || v == "1";
    }
  return false;
}

namespace {

class TLeitor {
 public:
  TLeitor(TLeitura& leitura, const TRegistroTipos& tipos) : leitura_(leitura), tipos_(tipos) {}

  void Registro(xml::Node no, TRegistro& r, int profundidade) {
    if (profundidade > kProfundidadeMaxima)
      throw EContrato("Resposta da plataforma de frete aninhada além do limite.");
    const TTipoRegistro& t = r.TipoRegistro();
    int cursor = 0;
    for (xml::Node c = no.FirstChild(); c; c = c.NextSibling()) {
      if (!c.IsElement()) continue;
      const int i = Procura(t, c.LocalName(), cursor);
      if (i < 0) continue;  // not of the contract: skipped
      cursor = i + 1;
      if (Nulo(c)) continue;
      const TElementoInfo& e = t.elementos[i];
      if (e.lista)
        Lista(c, r, i, e, profundidade);
      else
        Simples(c, r, i, e, profundidade);
    }
  }

  std::unique_ptr<TRegistro> Novo(xml::Node no, const TTipoRegistro& tipo, int profundidade) {
    if (Nulo(no)) return nullptr;
    std::unique_ptr<TRegistro> r(tipo.cria());
    Registro(no, *r, profundidade + 1);
    return r;
  }

 private:
  // The reply keeps the contract's order: the search starts after the last element found.
  static int Procura(const TTipoRegistro& t, std::string_view nome, int cursor) {
    if (t.quantidade == 0) return -1;
    for (int k = 0; k < t.quantidade; ++k) {
      int i = (cursor + k) % t.quantidade;
      if (nome == t.elementos[i].nome) return i;
    }
    return -1;
  }

  [[noreturn]] void Invalido(const TElementoInfo& e, const TRegistro& r, std::string_view texto) {
    throw EContrato(std::string("Resposta da plataforma de frete com valor inválido em ") + e.nome +
                    " de " + r.TipoRegistro().classe + ": \"" + Trecho(texto) + "\".");
  }

  int64_t Inteiro(std::string_view t, const TElementoInfo& e, const TRegistro& r) {
    std::string_view s = SemEspacos(t);
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    int64_t v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size() ||
        (e.tipo == TTipoValor::Inteiro &&
         (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())))
      Invalido(e, r, t);
    return v;
  }

  bool Logico(std::string_view t, const TElementoInfo& e, const TRegistro& r) {
    std::string_view s = SemEspacos(t);
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
    Invalido(e, r, t);
  }

  double Real(std::string_view t, const TElementoInfo& e, const TRegistro& r) {
    std::string_view s = SemEspacos(t);
    if (s == "INF" || s == "+INF") return std::numeric_limits<double>::infinity();
    if (s == "-INF") return -std::numeric_limits<double>::infinity();
    if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size()) Invalido(e, r, t);
    return v;
  }

  // The position of the name, or -1 with the warning.
  int Enumeracao(std::string_view t, const TElementoInfo& e, const TRegistro& r) {
    const std::string_view s = SemEspacos(t);
    int p = tipos_.PosicaoValor(*e.enumeracao, s);
    if (p < 0) {
      std::string aviso = std::string("Valor \"") + Trecho(s) + "\" desconhecido na enumeração " +
                          e.enumeracao->nome + " (elemento " + e.nome + " de " +
                          r.TipoRegistro().classe + "); o elemento fica sem valor.";
      net::Log(net::TLogLevel::Warning, aviso);
      leitura_.avisos.push_back(std::move(aviso));
    }
    return p;
  }

  TVariante Variante(xml::Node c) {
    TVariante v{"string", TextoDe(c)};
    for (pugi::xml_attribute a : c.Raw().attributes())
      if (xml::LocalNameOf(a.name()) == "type") v.tipo = std::string(xml::LocalNameOf(a.value()));
    return v;
  }

  void Simples(xml::Node c, TRegistro& r, int i, const TElementoInfo& e, int profundidade) {
    switch (e.tipo) {
      case TTipoValor::Texto:
        r.DefineTexto(i, TextoDe(c));
        return;
      case TTipoValor::Inteiro:
      case TTipoValor::Longo:
        r.DefineInteiro(i, Inteiro(TextoDe(c), e, r));
        return;
      case TTipoValor::Logico:
        r.DefineLogico(i, Logico(TextoDe(c), e, r));
        return;
      case TTipoValor::Real:
        r.DefineReal(i, Real(TextoDe(c), e, r));
        return;
      case TTipoValor::Decimal: {
        const std::string t = TextoDe(c);
        try {
          r.DefineDecimal(i, std::make_unique<TDecimal>(TDecimal::DeTexto(SemEspacos(t))));
        } catch (const EContrato&) {
          Invalido(e, r, t);
        }
        return;
      }
      case TTipoValor::DataHora: {
        const std::string t = TextoDe(c);
        try {
          r.DefineDataHora(i, std::make_unique<TDataHora>(TDataHora::DeTexto(SemEspacos(t))));
        } catch (const rtl::Exception&) {
          Invalido(e, r, t);
        }
        return;
      }
      case TTipoValor::Variante:
        r.DefineVariante(i, Variante(c));
        return;
      case TTipoValor::Enumeracao: {
        const int p = Enumeracao(TextoDe(c), e, r);
        if (p >= 0) r.DefineInteiro(i, p);
        return;
      }
      case TTipoValor::Registro:
        r.DefineRegistro(i, Novo(c, *e.registro, profundidade));
        return;
    }
  }

  void Lista(xml::Node c, TRegistro& r, int i, const TElementoInfo& e, int profundidade) {
    auto itens = [&](auto&& cada) {
      for (xml::Node item = c.FirstChild(); item; item = item.NextSibling())
        if (item.IsElement() && item.LocalName() == e.item) cada(item);
    };
    switch (e.tipo) {
      case TTipoValor::Registro: {
        std::vector<std::unique_ptr<TRegistro>> v;
        itens([&](xml::Node n) { v.push_back(Novo(n, *e.registro, profundidade)); });
        r.DefineRegistros(i, std::move(v));
        return;
      }
      case TTipoValor::Texto: {
        std::vector<std::string> v;
        itens([&](xml::Node n) { v.push_back(Nulo(n) ? std::string() : TextoDe(n)); });
        r.DefineTextos(i, std::move(v));
        return;
      }
      case TTipoValor::Variante: {
        std::vector<TVariante> v;
        itens([&](xml::Node n) { v.push_back(Nulo(n) ? TVariante{} : Variante(n)); });
        r.DefineVariantes(i, std::move(v));
        return;
      }
      case TTipoValor::Enumeracao: {
        std::vector<int32_t> v;
        itens([&](xml::Node n) {
          if (Nulo(n)) return;
          const int p = Enumeracao(TextoDe(n), e, r);
          if (p >= 0) v.push_back(p);
        });
        r.DefineInteiros(i, std::move(v));
        return;
      }
      default: {
        std::vector<int32_t> v;
        itens([&](xml::Node n) {
          if (!Nulo(n)) v.push_back(static_cast<int32_t>(Inteiro(TextoDe(n), e, r)));
        });
        r.DefineInteiros(i, std::move(v));
      }
    }
  }

  TLeitura& leitura_;
  const TRegistroTipos& tipos_;
};

}  // namespace

void LeRegistro(xml::Node elemento, TRegistro& r, TLeitura& leitura, const TRegistroTipos& tipos) {
  TLeitor(leitura, tipos).Registro(elemento, r, 0);
}

std::unique_ptr<TRegistro> LeNovoRegistro(xml::Node elemento, const TTipoRegistro& tipo,
                                          TLeitura& leitura, const TRegistroTipos& tipos) {
  return TLeitor(leitura, tipos).Novo(elemento, tipo, 0);
}

std::unique_ptr<TRegistro> LeRegistroXml(std::string_view texto, const TTipoRegistro& tipo,
                                         TLeitura& leitura, const TRegistroTipos& tipos) {
  xml::Document doc;
  try {
    doc.LoadFromString(texto);
  } catch (const xml::EDOMParseError& e) {
    throw EContrato("Resposta da plataforma de frete ilegível: " + e.Reason() + ".");
  }
  xml::Node raiz = doc.DocumentElement();
  if (!raiz) throw EContrato("Resposta da plataforma de frete vazia.");
  return LeNovoRegistro(raiz, tipo, leitura, tipos);
}

}  // namespace multicte
