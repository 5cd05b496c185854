#include "platform/edockit/ConverteTx2.h"

#include <map>
#include <memory>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "platform/edockit/LeiauteNFe.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

namespace edockit {

namespace {

constexpr const char* kNamespace = "http://www.portalfiscal.inf.br/nfe";

// The layout indexed once: entries by identifier and each group's entries in order.
struct Indice {
  const TCampoLeiaute* campos = nullptr;
  size_t quantidade = 0;
  std::unordered_map<std::string, size_t> porId;                // upper-case identifier
  std::unordered_map<std::string, std::vector<size_t>> filhos;  // group id -> entries

  Indice() {
    campos = LeiauteNFe400(quantidade);
    for (size_t i = 0; i < quantidade; ++i) {
      porId[rtl::UpperCase(std::string(campos[i].id))] = i;
      filhos[std::string(campos[i].grupo)].push_back(i);
    }
  }
  const TCampoLeiaute& operator[](size_t i) const { return campos[i]; }
  const TCampoLeiaute* Grupo(std::string_view id) const {
    auto it = porId.find(rtl::UpperCase(std::string(id)));
    return it == porId.end() ? nullptr : &campos[it->second];
  }
};

const Indice& Leiaute() {
  static const Indice indice;
  return indice;
}

struct Instancia {
  const TCampoLeiaute* def;
  std::map<std::string, std::string> valores;  // element or attribute name -> value
  std::vector<std::unique_ptr<Instancia>> filhos;
  explicit Instancia(const TCampoLeiaute* d) : def(d) {}
  Instancia* Ultimo(std::string_view grupo) {
    for (auto it = filhos.rbegin(); it != filhos.rend(); ++it)
      if ((*it)->def->id == grupo) return it->get();
    return nullptr;
  }
  Instancia* Novo(const TCampoLeiaute* d) {
    filhos.push_back(std::make_unique<Instancia>(d));
    return filhos.back().get();
  }
};

// An open "INCLUIR..." of a repeated group, and the group whose instance it opened.
struct Parte {
  bool atendida = false;
  std::string grupo;
};

class Conversor {
 public:
  void Linha(const std::string& bruta, int numero);
  std::string Xml(const std::string& lote) const;
  bool DocumentoAberto() const { return atual_ != nullptr; }

 private:
  Instancia* Atual(const TCampoLeiaute& grupo);
  const TCampoLeiaute* RepetivelDe(const TCampoLeiaute* grupo) const;
  void Campo(const std::string& nome, const std::string& valor, int numero);

  std::vector<std::unique_ptr<Instancia>> documentos_;
  Instancia* atual_ = nullptr;
  std::vector<Parte> partes_;
};

const TCampoLeiaute* Conversor::RepetivelDe(const TCampoLeiaute* grupo) const {
  for (const TCampoLeiaute* g = grupo; g != nullptr && !g->grupo.empty();
       g = Leiaute().Grupo(g->grupo))
    if (g->maxOcorrencias > 1) return g;
  return nullptr;
}

Instancia* Conversor::Atual(const TCampoLeiaute& grupo) {
  if (grupo.grupo.empty()) return atual_;
  Instancia* pai = Atual(*Leiaute().Grupo(grupo.grupo));
  Instancia* i = pai->Ultimo(grupo.id);
  return i ? i : pai->Novo(&grupo);
}

void Conversor::Campo(const std::string& nome, const std::string& valor, int numero) {
  const size_t sep = nome.rfind('_');
  const std::string elemento = nome.substr(0, sep);
  const std::string id = sep == std::string::npos ? std::string() : nome.substr(sep + 1);
  const Indice& l = Leiaute();
  auto it = l.porId.find(rtl::UpperCase(id));
  if (sep == std::string::npos || it == l.porId.end())
    throw rtl::Exception("Campo não reconhecido no leiaute da NF-e (linha " +
                         std::to_string(numero) + "): " + nome);
  const TCampoLeiaute* def = &l[it->second];
  // The identifier picks the group; a name that differs picks its element within that group.
  if (rtl::UpperCase(std::string(def->elemento)) != rtl::UpperCase(elemento)) {
    for (size_t i : l.filhos.at(std::string(def->grupo)))
      if (l[i].tipo != TTipoCampo::Grupo &&
          rtl::UpperCase(std::string(l[i].elemento)) == rtl::UpperCase(elemento))
        def = &l[i];
  }
  if (def->tipo == TTipoCampo::Grupo || def->tipo == TTipoCampo::Escolha)
    throw rtl::Exception("O identificador " + id + " é de um grupo, não de um campo (linha " +
                         std::to_string(numero) + ").");
  const TCampoLeiaute* grupo = l.Grupo(def->grupo);
  // The first field of an open part starts a new occurrence of its repeated group, unless an
  // enclosing part opened that occurrence already.
  bool pendente = false;
  for (const Parte& p : partes_) pendente = pendente || !p.atendida;
  if (pendente) {
    if (const TCampoLeiaute* r = RepetivelDe(grupo)) {
      bool jaAberto = false;
      for (const Parte& p : partes_) jaAberto = jaAberto || (p.atendida && p.grupo == r->id);
      if (!jaAberto) Atual(*l.Grupo(r->grupo))->Novo(r);
      for (Parte& p : partes_)
        if (!p.atendida) {
          p.atendida = true;
          p.grupo = std::string(r->id);
        }
    }
  }
  Atual(*grupo)->valores[std::string(def->elemento)] = valor;
}

void Conversor::Linha(const std::string& bruta, int numero) {
  const std::string linha = rtl::Trim(bruta);
  if (linha.empty()) return;
  const std::string comando = rtl::UpperCase(linha);
  if (comando == "INCLUIR") {
    if (atual_)
      throw rtl::Exception("Documento sem SALVAR antes da linha " + std::to_string(numero));
    documentos_.push_back(std::make_unique<Instancia>(Leiaute().Grupo("A01")));
    atual_ = documentos_.back().get();
    partes_.clear();
    return;
  }
  if (comando == "SALVAR") {
    if (!partes_.empty())
      throw rtl::Exception("Grupo aberto sem fechamento no documento (linha " +
                           std::to_string(numero) + ").");
    atual_ = nullptr;
    return;
  }
  if (!atual_) return;  // lines of the lot (NumLote) before the first document
  if (comando == "INCLUIRITEM" || comando == "INCLUIRCOBRANCA" ||
      comando.rfind("INCLUIRPARTE=", 0) == 0) {
    partes_.push_back({});
    return;
  }
  if (comando == "SALVARITEM" || comando == "SALVARCOBRANCA" ||
      comando.rfind("SALVARPARTE=", 0) == 0) {
    if (partes_.empty())
      throw rtl::Exception("Fechamento sem abertura na linha " + std::to_string(numero));
    partes_.pop_back();
    return;
  }
  const size_t igual = linha.find('=');
  if (igual == std::string::npos) return;
  const std::string nome = rtl::Trim(linha.substr(0, igual));
  // Settings of the document that are no part of the XML (e-mail, printing).
  if (nome.find('_') == std::string::npos) return;
  Campo(nome, linha.substr(igual + 1), numero);
}

// --- writing

void Escapa(std::string& out, const std::string& texto, bool atributo) {
  for (char c : texto) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        if (atributo) {
          out += "&quot;";
          break;
        }
        [[fallthrough]];
      default:
        out += c;
    }
  }
}

void Elemento(std::string& out, std::string_view nome, const std::string& valor) {
  out += '<';
  out += nome;
  out += '>';
  Escapa(out, valor, false);
  out += "</";
  out += nome;
  out += '>';
}

void Lista(std::string& out, const Instancia& i, std::initializer_list<std::string_view> nomes) {
  for (std::string_view n : nomes) {
    auto it = i.valores.find(std::string(n));
    if (it != i.valores.end()) Elemento(out, n, it->second);
  }
}

std::string Valor(const Instancia& i, const char* nome) {
  auto it = i.valores.find(nome);
  return it == i.valores.end() ? std::string() : it->second;
}

void Icms(std::string& out, const Instancia& i) {
  const std::string cst = Valor(i, "CST");
  const std::string csosn = Valor(i, "CSOSN");
  auto grupo = [&](const char* nome, std::initializer_list<std::string_view> campos) {
    out += std::string("<ICMS><") + nome + ">";
    Lista(out, i, campos);
    out += std::string("</") + nome + "></ICMS>";
  };
  if (cst == "00")
    grupo("ICMS00", {"orig", "CST", "modBC", "vBC", "pICMS", "vICMS", "pFCP", "vFCP"});
  else if (cst == "10")
    grupo("ICMS10",
          {"orig",    "CST",      "modBC",   "vBC",    "pICMS",        "vICMS",       "vBCFCP",
           "pFCP",    "vFCP",     "modBCST", "pMVAST", "pRedBCST",     "vBCST",       "pICMSST",
           "vICMSST", "vBCFCPST", "pFCPST",  "vFCPST", "vICMSSTDeson", "motDesICMSST"});
  else if (cst == "20")
    grupo("ICMS20", {"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS", "vBCFCP", "pFCP",
                     "vFCP", "vICMSDeson", "motDesICMS", "indDeduzDeson"});
  else if (cst == "30")
    grupo("ICMS30", {"orig", "CST", "modBCST", "pMVAST", "pRedBCST", "vBCST", "pICMSST", "vICMSST",
                     "vBCFCPST", "pFCPST", "vFCPST", "vICMSDeson", "motDesICMS", "indDeduzDeson"});
  else if (cst == "40" || cst == "41" || cst == "50")
    grupo("ICMS40", {"orig", "CST", "vICMSDeson", "motDesICMS", "indDeduzDeson"});
  else if (cst == "51")
    grupo("ICMS51",
          {"orig", "CST", "modBC", "pRedBC", "cBenefRBC", "vBC", "pICMS", "vICMSOp", "pDif",
           "vICMSDif", "vICMS", "vBCFCP", "pFCP", "vFCP", "pFCPDif", "vFCPDif", "vFCPEfet"});
  else if (cst == "60")
    grupo("ICMS60",
          {"orig", "CST", "vBCSTRet", "pST", "vICMSSubstituto", "vICMSSTRet", "vBCFCPSTRet",
           "pFCPSTRet", "vFCPSTRet", "pRedBCEfet", "vBCEfet", "pICMSEfet", "vICMSEfet"});
  else if (cst == "70")
    grupo("ICMS70", {"orig",       "CST",           "modBC",        "pRedBC",      "vBC",
                     "pICMS",      "vICMS",         "vBCFCP",       "pFCP",        "vFCP",
                     "modBCST",    "pMVAST",        "pRedBCST",     "vBCST",       "pICMSST",
                     "vICMSST",    "vBCFCPST",      "pFCPST",       "vFCPST",      "vICMSDeson",
                     "motDesICMS", "indDeduzDeson", "vICMSSTDeson", "motDesICMSST"});
  else if (cst == "90")
    grupo("ICMS90", {"orig",       "CST",           "modBC",        "vBC",         "pRedBC",
                     "pICMS",      "vICMS",         "vBCFCP",       "pFCP",        "vFCP",
                     "modBCST",    "pMVAST",        "pRedBCST",     "vBCST",       "pICMSST",
                     "vICMSST",    "vBCFCPST",      "pFCPST",       "vFCPST",      "vICMSDeson",
                     "motDesICMS", "indDeduzDeson", "vICMSSTDeson", "motDesICMSST"});
  else if (csosn == "101")
    grupo("ICMSSN101", {"orig", "CSOSN", "pCredSN", "vCredICMSSN"});
  else if (csosn == "102" || csosn == "103" || csosn == "300" || csosn == "400")
    grupo("ICMSSN102", {"orig", "CSOSN"});
  else if (csosn == "500")
    grupo("ICMSSN500",
          {"orig", "CSOSN", "vBCSTRet", "pST", "vICMSSubstituto", "vICMSSTRet", "vBCFCPSTRet",
           "pFCPSTRet", "vFCPSTRet", "pRedBCEfet", "vBCEfet", "pICMSEfet", "vICMSEfet"});
  else if (csosn == "900")
    grupo("ICMSSN900", {"orig", "CSOSN", "modBC", "vBC", "pRedBC", "pICMS", "vICMS", "modBCST",
                        "pMVAST", "pRedBCST", "vBCST", "pICMSST", "vICMSST", "vBCFCPST", "pFCPST",
                        "vFCPST", "pCredSN", "vCredICMSSN"});
  else
    throw rtl::Exception("Situação tributária do ICMS sem grupo no leiaute: CST \"" + cst +
                         "\" CSOSN \"" + csosn + "\".");
}

void Ipi(std::string& out, const Instancia& i) {
  out += "<IPI>";
  Lista(out, i, {"CNPJProd", "cSelo", "qSelo", "cEnq"});
  const std::string cst = Valor(i, "CST");
  if (cst == "00" || cst == "49" || cst == "50" || cst == "99") {
    out += "<IPITrib>";
    Lista(out, i, {"CST", "vBC", "pIPI", "qUnid", "vUnid", "vIPI"});
    out += "</IPITrib>";
  } else {
    out += "<IPINT>";
    Lista(out, i, {"CST"});
    out += "</IPINT>";
  }
  out += "</IPI>";
}

// PIS and COFINS share their grouping by situation.
void Contribuicao(std::string& out, const Instancia& i, const char* nome, const char* aliquota,
                  const char* valor) {
  const std::string cst = Valor(i, "CST");
  std::string grupo = nome;
  std::vector<std::string> campos;
  if (cst == "01" || cst == "02") {
    grupo += "Aliq";
    campos = {"CST", "vBC", aliquota, valor};
  } else if (cst == "03") {
    grupo += "Qtde";
    campos = {"CST", "qBCProd", "vAliqProd", valor};
  } else if (cst >= "04" && cst <= "09") {
    grupo += "NT";
    campos = {"CST"};
  } else {
    grupo += "Outr";
    campos = {"CST", "vBC", aliquota, "qBCProd", "vAliqProd", valor};
  }
  out += std::string("<") + nome + "><" + grupo + ">";
  for (const std::string& c : campos) {
    auto it = i.valores.find(c);
    if (it != i.valores.end()) Elemento(out, c, it->second);
  }
  out += "</" + grupo + "></" + nome + ">";
}

void Escreve(std::string& out, const Instancia& i) {
  const Indice& l = Leiaute();
  const std::string id(i.def->id);
  if (i.def->tipo == TTipoCampo::Escolha) {
    if (id == "N01") return Icms(out, i);
    if (id == "O01") return Ipi(out, i);
    if (id == "Q01") return Contribuicao(out, i, "PIS", "pPIS", "vPIS");
    return Contribuicao(out, i, "COFINS", "pCOFINS", "vCOFINS");
  }
  out += '<';
  out += i.def->elemento;
  const auto itFilhos = l.filhos.find(id);
  static const std::vector<size_t> kNenhum;
  const std::vector<size_t>& filhos = itFilhos == l.filhos.end() ? kNenhum : itFilhos->second;
  for (size_t f : filhos) {
    if (l[f].tipo != TTipoCampo::Atributo) continue;
    auto it = i.valores.find(std::string(l[f].elemento));
    if (it == i.valores.end()) continue;
    out += ' ';
    out += l[f].elemento;
    out += "=\"";
    Escapa(out, it->second, true);
    out += '"';
  }
  out += '>';
  for (size_t f : filhos) {
    const TCampoLeiaute& c = l[f];
    if (c.tipo == TTipoCampo::Elemento) {
      auto it = i.valores.find(std::string(c.elemento));
      if (it != i.valores.end()) Elemento(out, c.elemento, it->second);
    } else if (c.tipo == TTipoCampo::Grupo || c.tipo == TTipoCampo::Escolha) {
      for (const auto& filho : i.filhos)
        if (filho->def == &c) Escreve(out, *filho);
    }
  }
  out += "</";
  out += i.def->elemento;
  out += '>';
}

std::string Conversor::Xml(const std::string& lote) const {
  std::string out;
  out.reserve(documentos_.size() * 16384);
  out += std::string("<enviNFe xmlns=\"") + kNamespace + "\" versao=\"4.00\"><idLote>";
  out += lote;
  out += "</idLote><indSinc>0</indSinc>";
  for (const auto& d : documentos_) {
    Instancia& doc = *d;
    if (doc.valores["versao"].empty()) doc.valores["versao"] = "4.00";
    std::string& idNota = doc.valores["Id"];
    if (idNota.rfind("NFe", 0) != 0) idNota = "NFe" + idNota;
    out += std::string("<NFe xmlns=\"") + kNamespace + "\">";
    Escreve(out, doc);
    out += "</NFe>";
  }
  out += "</enviNFe>";
  return out;
}

}  // namespace

std::string ConverteLoteTx2ParaXml(const std::string& texto) {
  rtl::TStringList linhas;
  linhas.SetText(texto);
  Conversor c;
  std::string lote = "1";
  for (int n = 0; n < linhas.Count(); ++n) {
    const std::string& l = linhas[n];
    if (!c.DocumentoAberto() && rtl::UpperCase(l).rfind("NUMLOTE=", 0) == 0) {
      lote = rtl::Trim(l.substr(8));
      continue;
    }
    c.Linha(l, n + 1);
  }
  if (c.DocumentoAberto()) throw rtl::Exception("Documento sem a linha SALVAR no fim do lote.");
  return c.Xml(lote.empty() ? "1" : lote);
}

namespace {

[[noreturn]] void Falha(const std::string& motivo) {
  throw rtl::Exception("Falha na validação do XML: " + motivo);
}

// The element's children in the order and numbers the layout gives its group.
void VerificaGrupo(xml::Node elemento, const TCampoLeiaute& grupo) {
  const Indice& l = Leiaute();
  const auto it = l.filhos.find(std::string(grupo.id));
  if (it == l.filhos.end()) return;
  size_t ultimaPosicao = 0;
  std::string ultimoNome;
  int repeticoes = 0;
  for (xml::Node c = elemento.FirstChild(); c; c = c.NextSibling()) {
    if (!c.IsElement()) continue;
    const std::string nome(c.LocalName());
    size_t posicao = 0;
    const TCampoLeiaute* def = nullptr;
    for (size_t k = 0; k < it->second.size(); ++k) {
      const TCampoLeiaute& f = l[it->second[k]];
      if (f.tipo != TTipoCampo::Atributo && f.elemento == nome) {
        posicao = k + 1;
        def = &f;
        break;
      }
    }
    if (!def)
      Falha("elemento " + nome + " não pertence ao grupo " + std::string(grupo.elemento) + ".");
    if (posicao < ultimaPosicao)
      Falha("elemento " + nome + " fora de ordem no grupo " + std::string(grupo.elemento) + ".");
    repeticoes = nome == ultimoNome ? repeticoes + 1 : 1;
    const int maximo = def->tipo == TTipoCampo::Grupo ? def->maxOcorrencias : 1;
    if (repeticoes > maximo)
      Falha("elemento " + nome + " ocorre mais de " + std::to_string(maximo) + " vez(es) em " +
            std::string(grupo.elemento) + ".");
    ultimaPosicao = posicao;
    ultimoNome = nome;
    if (def->tipo == TTipoCampo::Grupo) VerificaGrupo(c, *def);
  }
}

}  // namespace

void VerificaEstruturaLote(const std::string& texto) {
  xml::Document doc;
  doc.LoadFromString(texto);
  const xml::Node raiz = doc.DocumentElement();
  if (!raiz || raiz.LocalName() != "enviNFe" || raiz.NamespaceURI() != kNamespace)
    Falha("a raiz do lote deve ser enviNFe no namespace da NF-e.");
  bool lote = false, sinc = false;
  int notas = 0;
  for (xml::Node n = raiz.FirstChild(); n; n = n.NextSibling()) {
    if (!n.IsElement()) continue;
    if (n.LocalName() == "idLote") lote = true;
    if (n.LocalName() == "indSinc") sinc = true;
    if (n.LocalName() != "NFe") continue;
    ++notas;
    if (n.NamespaceURI() != kNamespace) Falha("NFe fora do namespace da NF-e.");
    std::vector<xml::Node> filhos;
    for (xml::Node c = n.FirstChild(); c; c = c.NextSibling())
      if (c.IsElement()) filhos.push_back(c);
    if (filhos.empty() || filhos.front().LocalName() != "infNFe")
      Falha("NFe sem infNFe como primeiro elemento.");
    const xml::Node assinatura = filhos.back();
    if (assinatura.LocalName() != "Signature" ||
        assinatura.NamespaceURI() != "http://www.w3.org/2000/09/xmldsig#" || filhos.size() > 3)
      Falha("a assinatura (Signature, XML-DSig) deve ser o último elemento da NFe.");
    const std::string id(filhos.front().FindAttribute("Id").Value());
    if (id.size() != 47 || id.rfind("NFe", 0) != 0 ||
        id.find_first_not_of("0123456789", 3) != std::string::npos)
      Falha("Id do infNFe inválido: " + id);
    VerificaGrupo(filhos.front(), *Leiaute().Grupo("A01"));
  }
  if (!lote || !sinc) Falha("lote sem idLote ou indSinc.");
  if (notas == 0 || notas > 50) Falha("o lote deve ter de 1 a 50 NF-e.");
}

}  // namespace edockit
