#include "inbound/import/LeituraImportacaoXml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

namespace importacaoxml {

namespace {

bool ApenasAlgarismos(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The first child element of that local name; null when none.
xml::Node NoFilho(xml::Node no, std::string_view nome) {
  if (!no) return {};
  for (xml::Node c = no.FirstChild(); c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == nome) return c;
  return {};
}
// The text of an element: its text children together; empty when absent.
std::string TextoDoNo(xml::Node no) {
  std::string s;
  if (!no) return s;
  for (xml::Node c = no.FirstChild(); c; c = c.NextSibling())
    if (c.IsTextLike()) s += c.Value();
  return s;
}
xml::Node NoDoCaminho(xml::Node no, std::initializer_list<std::string_view> nomes) {
  for (std::string_view n : nomes) no = NoFilho(no, n);
  return no;
}
// The element and every following sibling element, in order.
std::vector<xml::Node> NoEIrmaos(xml::Node pai, std::string_view nome) {
  std::vector<xml::Node> r;
  for (xml::Node c = NoFilho(pai, nome); c; c = c.NextSibling())
    if (c.IsElement()) r.push_back(c);
  return r;
}

TVersaoDocumento VersaoDocumento(const std::string& texto) {
  xml::Document doc;
  try {
    doc.LoadFromString(texto);
  } catch (const xml::EDOMParseError& e) {
    throw rtl::Exception(MensagemXmlInvalido(e));
  }
  TVersaoDocumento v;
  const xml::Node raiz = doc.DocumentElement();
  if (!raiz) return v;
  if (raiz.LocalName() == "nfeProc")
    v.tipo = TTipoDocumento::NFe;
  else if (raiz.LocalName() == "cteProc")
    v.tipo = TTipoDocumento::CTe;
  if (const xml::Attr a = raiz.FindAttribute("versao")) v.versao = std::string(a.Value());
  return v;
}

std::string MensagemXmlInvalido(const xml::EDOMParseError& e) {
  const std::string& motivo = e.Reason();
  if (motivo.rfind("Documento XML de ", 0) == 0) return motivo;
  if (motivo.find("DOCTYPE") != std::string::npos)
    return "O arquivo XML traz uma declaração DOCTYPE, que não é aceita: o documento não foi "
           "aberto.";
  return "O arquivo XML está malformado (linha " + std::to_string(e.Line()) +
         "): o documento não foi aberto.";
}

TGeracao GeracaoDaVersao(const TVersaoDocumento& v, TChamador chamador) {
  const bool dialogo = chamador == TChamador::DialogoXml;
  if (v.tipo == TTipoDocumento::NFe) {
    if (v.versao == "4.00") return TGeracao::Terceira;
    if (!dialogo) return TGeracao::Nenhuma;
    if (v.versao == "3.10") return TGeracao::Segunda;
    if (v.versao == "2.00") return TGeracao::Primeira;
    return TGeracao::Nenhuma;
  }
  if (v.tipo != TTipoDocumento::CTe) return TGeracao::Nenhuma;
  // Every path hands a CT-e of 3.00 or 4.00 to the newest window, the freight platform's too.
  if (v.versao == "3.00" || v.versao == "4.00") return TGeracao::Terceira;
  switch (chamador) {
    case TChamador::DialogoXml:
      return v.versao == "1.04" ? TGeracao::Primeira : TGeracao::Segunda;
    case TChamador::PlataformaFrete:
      return TGeracao::Segunda;
    case TChamador::ListaEntrada:
    case TChamador::ListaEntradaAutomatica:
      return TGeracao::Nenhuma;
  }
  return TGeracao::Nenhuma;
}

std::string DataXmlParaTexto(const std::string& d) {
  auto parte = [&d](size_t de, size_t n) { return de < d.size() ? d.substr(de, n) : ""; };
  return parte(8, 2) + "/" + parte(5, 2) + "/" + parte(0, 4);
}

double ValorSemSeparadores(const std::string& texto) {
  std::string digitos;
  for (char c : texto)
    if (c != ',' && c != '.') digitos += c;
  if (!ApenasAlgarismos(digitos)) return 0;
  const size_t inteiros = digitos.size() > 2 ? digitos.size() - 2 : 0;
  const std::string texto2 = (inteiros ? digitos.substr(0, inteiros) : "0") + "." +
                             std::string(2 - std::min<size_t>(2, digitos.size()), '0') +
                             digitos.substr(inteiros);
  return ValorXml(texto2).value_or(0);
}

std::optional<double> ValorXml(const std::string& texto) {
  const std::string t = rtl::Trim(texto);
  if (t.empty()) return std::nullopt;
  double v = 0;
  const char* fim = t.data() + t.size();
  const auto r = std::from_chars(t.data(), fim, v);
  if (r.ec != std::errc() || r.ptr != fim || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string ValorXmlExibido(const std::string& texto) {
  const std::optional<double> v = ValorXml(texto);
  return v ? rtl::FormatFloat("#,##0.00", *v) : texto;
}

std::string ChaveAcessoCTe(const std::string& id) {
  return id.size() == 47 ? id.substr(3) : id;
}

std::optional<rtl::TDateTime> DataDoTexto(const std::string& t) {
  if (t.size() != 10 || t[2] != '/' || t[5] != '/') return std::nullopt;
  const std::string d = t.substr(0, 2), m = t.substr(3, 2), a = t.substr(6, 4);
  if (!ApenasAlgarismos(d) || !ApenasAlgarismos(m) || !ApenasAlgarismos(a)) return std::nullopt;
  if (!rtl::IsValidDate(std::stoi(a), std::stoi(m), std::stoi(d))) return std::nullopt;
  return rtl::EncodeDate(std::stoi(a), std::stoi(m), std::stoi(d));
}

TDocumentoDaChave DocumentoDaChave(const std::string& chave) {
  auto parte = [&chave](size_t de, size_t n) {
    return de < chave.size() ? chave.substr(de, n) : std::string();
  };
  return {parte(22, 3), parte(25, 9), parte(20, 2)};
}

void DescontaAdiantamentos(std::vector<TVencimentoLido>& vencimentos, double adiantamentos) {
  if (adiantamentos <= 0) return;
  std::vector<size_t> ordem;
  for (size_t i = 0; i < vencimentos.size(); ++i)
    if (vencimentos[i].valor) ordem.push_back(i);
  auto dia = [&vencimentos](size_t i) {
    return DataDoTexto(vencimentos[i].vencimento).value_or(rtl::TDateTime(1e9)).Value;
  };
  std::stable_sort(ordem.begin(), ordem.end(),
                   [&dia](size_t a, size_t b) { return dia(a) < dia(b); });
  double resta = adiantamentos;
  std::vector<bool> quitado(vencimentos.size(), false);
  for (size_t i : ordem) {
    if (resta <= 0) break;
    double& valor = *vencimentos[i].valor;
    const double tirado = std::min(valor, resta);
    valor = Arredonda(2, valor - tirado);
    resta = Arredonda(2, resta - tirado);
    quitado[i] = valor <= 0;
  }
  std::vector<TVencimentoLido> restantes;
  for (size_t i = 0; i < vencimentos.size(); ++i)
    if (!quitado[i]) restantes.push_back(std::move(vencimentos[i]));
  vencimentos = std::move(restantes);
}

std::vector<TVencimentoLido> VencimentosNFe(xml::Node cobr) {
  std::vector<TVencimentoLido> r;
  for (xml::Node dup : NoEIrmaos(cobr, "dup"))
    r.push_back({TextoDoNo(NoFilho(dup, "nDup")), DataXmlParaTexto(TextoDoNo(NoFilho(dup, "dVenc"))),
                 ValorXml(TextoDoNo(NoFilho(dup, "vDup")))});
  return r;
}

std::vector<TVencimentoLido> VencimentosCTe(xml::Node infCte, const std::string& numero,
                                            const std::string& emissao) {
  std::vector<TVencimentoLido> r;
  const std::string vComp = TextoDoNo(NoDoCaminho(infCte, {"vPrest", "Comp", "vComp"}));
  for (xml::Node fat : NoEIrmaos(NoDoCaminho(infCte, {"infCTeNorm", "cobr"}), "fat")) {
    const std::string vOrig = TextoDoNo(NoFilho(fat, "vOrig"));
    r.push_back({numero, emissao, ValorXml(vOrig.empty() ? vComp : vOrig)});
  }
  return r;
}

std::vector<TChaveReferenciada> ChavesReferenciadas(xml::Node infCte) {
  std::vector<TChaveReferenciada> r;
  for (xml::Node n : NoEIrmaos(NoDoCaminho(infCte, {"infCTeNorm", "infDoc"}), "infNFe"))
    r.push_back({TextoDoNo(NoFilho(n, "chave")), "NFe"});
  if (xml::Node ch = NoDoCaminho(infCte, {"infCteComp", "chCTe"})) r.push_back({TextoDoNo(ch), "CTe"});
  return r;
}

std::vector<TParcelaGerada> ParcelasDoPlano(double base, const std::vector<TParcelaPlano>& plano) {
  std::vector<TParcelaGerada> r;
  double acumulado = 0;
  for (const TParcelaPlano& p : plano) {
    double valor = 0;
    // A carrier's instalments round their halves away from zero, as the regeneration does.
    if (p.criterio == "S" && p.ultimaParcela == p.numero) {
      valor = rtl::RoundDecimal(base - acumulado, 2, rtl::TieBreak::HalfAwayFromZero);
    } else {
      valor = rtl::RoundDecimal(p.percentual * base / 100, 2, rtl::TieBreak::HalfAwayFromZero);
      acumulado += valor;
    }
    if (valor <= 0) continue;
    const int aprovado = p.criterio == "S" && p.numero == 1 && p.ultimaParcela > 1 ? 1 : 0;
    r.push_back({valor, p.diasVencimento, aprovado});
  }
  return r;
}

std::string DescricaoNaturezaEstabelecimento(int valor) {
  switch (valor) {
    case 1:
      return "Distribuidor";
    case 2:
      return "Fabricante";
    case 3:
      return "Operador Logístico";
    case 4:
      return "Importador";
    default:
      return "Nulo";
  }
}

std::string DescricaoEnquadramentoCliente(int valor) {
  switch (valor) {
    case 1:
      return "Consumidor";
    case 2:
      return "Simples Nacional";
    default:
      return "Nulo";
  }
}

// A supplier's regime reads as a client's: the same codes name the same regimes.
std::string DescricaoEnquadramentoFornecedor(int valor) {
  return DescricaoEnquadramentoCliente(valor);
}

}  // namespace importacaoxml
