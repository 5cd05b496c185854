#include "edoc/outputs/DocumentosAuxiliares.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "edoc/outputs/DanfeNFe.h"
#include "edoc/outputs/ElementosRelatorio.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/XmlDom.h"

namespace {

using print::TAlinhamento;
using print::TReportBand;
using print::TReportElement;
using saidas::Moldura;
using saidas::Rotulo;

// The first element of that local name under n (n itself included), depth first.
xml::Node Busca(xml::Node n, std::string_view nome) {
  if (!n) return n;
  if (n.IsElement() && n.LocalName() == nome) return n;
  for (xml::Node c = n.FirstChild(); c; c = c.NextSibling()) {
    xml::Node achado = Busca(c, nome);
    if (achado) return achado;
  }
  return xml::Node();
}

std::string Texto(xml::Node n) {
  std::string r;
  for (xml::Node c = n ? n.FirstChild() : xml::Node(); c; c = c.NextSibling())
    if (c.IsTextLike()) r += std::string(c.Value());
  return r;
}

// The text of the first element of that name under the first one of `grupo` (or anywhere).
std::string Valor(xml::Node raiz, std::string_view grupo, std::string_view nome) {
  xml::Node g = grupo.empty() ? raiz : Busca(raiz, grupo);
  return g ? Texto(Busca(g, nome)) : std::string();
}

void Campo(TReportBand& b, const std::string& nome, const std::string& rotulo,
           const std::string& valor, double x, double y, double w, double h = 8,
           TAlinhamento a = TAlinhamento::Esquerda) {
  b.Add(Moldura(x, y, w, h));
  b.Add(Rotulo("", rotulo, x + 0.8, y + 0.4, w - 1.6, 3, 5));
  b.Add(Rotulo(nome, valor, x + 0.8, y + 3.4, w - 1.6, h - 3.8, 8, false, a));
}

std::string DataHora(const std::string& s) {
  if (s.size() < 10) return s;
  std::string r = s.substr(8, 2) + "/" + s.substr(5, 2) + "/" + s.substr(0, 4);
  if (s.size() >= 19) r += " " + s.substr(11, 8);
  return r;
}

bool SoDigitos(const std::string& s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

struct TDocumento {
  std::string titulo, descricao, chave, numero, serie, emissao, protocolo, tpAmb, tpEmis;
  std::string emitente, cnpj, ufIni, ufFim;
  std::vector<std::pair<std::string, std::string>> campos;  // caption, value
};

// What both documents print, from the infCte / infMDFe element and its protocol.
TDocumento Le(const std::string& texto, const char* raizInf, const char* prefixoId,
              const char* protocolo, const char* numero, const char* documento) {
  xml::Document doc;
  try {
    doc.LoadFromString(texto);
  } catch (const xml::EDOMParseError& e) {
    throw rtl::Exception(std::string("XML do ") + documento + " ilegível: " + e.what());
  }
  xml::Node inf = Busca(doc.DocumentElement(), raizInf);
  if (!inf) throw rtl::Exception(std::string("O XML não é de um ") + documento + ".");
  TDocumento d;
  const xml::Attr atributo = inf.FindAttribute("Id");
  std::string id = atributo ? std::string(atributo.Value()) : std::string();
  if (id.rfind(prefixoId, 0) == 0) id = id.substr(std::string(prefixoId).size());
  d.chave =
      SoDigitos(id) ? id : Valor(doc.DocumentElement(), protocolo, "ch" + std::string(prefixoId));
  if (d.chave.size() != 44 || !SoDigitos(d.chave))
    throw rtl::Exception(std::string("XML do ") + documento + " sem a chave de acesso.");
  d.numero = Valor(inf, "ide", numero);
  d.serie = Valor(inf, "ide", "serie");
  d.emissao = DataHora(Valor(inf, "ide", "dhEmi"));
  d.tpAmb = Valor(inf, "ide", "tpAmb");
  d.tpEmis = Valor(inf, "ide", "tpEmis");
  d.ufIni = Valor(inf, "ide", "UFIni");
  d.ufFim = Valor(inf, "ide", "UFFim");
  d.emitente = Valor(inf, "emit", "xNome");
  d.cnpj = Valor(inf, "emit", "CNPJ");
  xml::Node prot = Busca(doc.DocumentElement(), protocolo);
  if (prot) {
    const std::string recebido = DataHora(Valor(prot, "", "dhRecbto"));
    d.protocolo = Valor(prot, "", "nProt") + (recebido.empty() ? "" : " - " + recebido);
  }
  return d;
}

print::TReportDocument Monta(const TDocumento& d, const edockit::TImpressaoSettings& s) {
  print::TReport r;
  r.Title = d.titulo + " " + d.numero;
  r.Margin = 7;
  TReportBand& cab = r.PageHeader;
  cab.Height = 60 + 9.0 * static_cast<double>((d.campos.size() + 1) / 2);
  cab.Add(Moldura(0, 0, 80, 30));
  const double x = LogotipoEmitente(cab, s.LogotipoEmitente);
  cab.Add(Rotulo("Emitente", d.emitente, x, 1, 79 - x, 9, 9, true, TAlinhamento::Centro));
  cab.Add(Rotulo("CnpjEmitente", "CNPJ " + DocumentoFormatado(d.cnpj), x, 12, 79 - x, 5, 7, false,
                 TAlinhamento::Centro));
  cab.Add(Moldura(81, 0, 34, 30));
  cab.Add(Rotulo("", d.titulo, 81, 1, 34, 5, 12, true, TAlinhamento::Centro));
  cab.Add(Rotulo("", d.descricao, 81, 6, 34, 9, 6, false, TAlinhamento::Centro));
  cab.Add(Rotulo("Numero", "Nº " + d.numero + "\nSÉRIE " + d.serie, 81, 18, 34, 10, 9, true,
                 TAlinhamento::Centro));
  cab.Add(Moldura(116, 0, 80, 30));
  ChaveComBarras(cab, d.chave);
  Campo(cab, "Emissao", "DATA E HORA DE EMISSÃO", d.emissao, 0, 31, 50);
  Campo(cab, "Protocolo", "PROTOCOLO DE AUTORIZAÇÃO DE USO", d.protocolo, 50, 31, 86);
  Campo(cab, "Percurso", "UF INÍCIO / UF FIM", d.ufIni + " / " + d.ufFim, 136, 31, 60);
  double y = 40;
  for (size_t i = 0; i < d.campos.size(); ++i) {
    const double cx = (i % 2 == 0) ? 0 : 98;
    Campo(cab, "Campo" + std::to_string(i), d.campos[i].first, d.campos[i].second, cx, y, 98);
    if (i % 2 == 1) y += 9;
  }
  if (d.campos.size() % 2 == 1) y += 9;
  if (d.tpAmb == "2")
    cab.Add(
        Rotulo("Homologacao", s.FraseHomologacao, 0, y + 2, 196, 5, 9, true, TAlinhamento::Centro));
  if (!d.tpEmis.empty() && d.tpEmis != "1")
    cab.Add(Rotulo("Contingencia", s.FraseContingencia, 0, y + 8, 196, 5, 8, true,
                   TAlinhamento::Centro));
  // One detail row, so the page with its header is laid out.
  print::TMemoryPipeline linha;
  linha.Rows().emplace_back();
  r.Pipeline = &linha;
  r.Detail.Height = 1;
  return r.Prepare();
}

}  // namespace

print::TReportDocument MontaDacte(const std::string& xml, const edockit::TImpressaoSettings& s) {
  TDocumento d = Le(xml, "infCte", "CTe", "protCTe", "nCT", "CT-e");
  d.titulo = "DACTE";
  d.descricao = "Documento Auxiliar do\nConhecimento de\nTransporte Eletrônico";
  xml::Document doc;
  doc.LoadFromString(xml);
  const xml::Node inf = Busca(doc.DocumentElement(), "infCte");
  d.campos = {{"NATUREZA DA OPERAÇÃO", Valor(inf, "ide", "natOp")},
              {"CFOP", Valor(inf, "ide", "CFOP")},
              {"REMETENTE", Valor(inf, "rem", "xNome")},
              {"DESTINATÁRIO", Valor(inf, "dest", "xNome")},
              {"PRODUTO PREDOMINANTE", Valor(inf, "infCarga", "proPred")},
              {"VALOR TOTAL DA CARGA", ValorDanfe(Valor(inf, "infCarga", "vCarga"))},
              {"VALOR TOTAL DA PRESTAÇÃO DO SERVIÇO", ValorDanfe(Valor(inf, "vPrest", "vTPrest"))},
              {"VALOR A RECEBER", ValorDanfe(Valor(inf, "vPrest", "vRec"))}};
  return Monta(d, s);
}

print::TReportDocument MontaDamdfe(const std::string& xml, const edockit::TImpressaoSettings& s) {
  TDocumento d = Le(xml, "infMDFe", "MDFe", "protMDFe", "nMDF", "MDF-e");
  d.titulo = "DAMDFE";
  d.descricao = "Documento Auxiliar de\nManifesto Eletrônico de\nDocumentos Fiscais";
  xml::Document doc;
  doc.LoadFromString(xml);
  const xml::Node inf = Busca(doc.DocumentElement(), "infMDFe");
  d.campos = {{"QUANTIDADE DE CT-e", Valor(inf, "tot", "qCTe")},
              {"QUANTIDADE DE NF-e", Valor(inf, "tot", "qNFe")},
              {"PESO TOTAL DA CARGA", ValorDanfe(Valor(inf, "tot", "qCarga"))},
              {"VALOR TOTAL DA CARGA", ValorDanfe(Valor(inf, "tot", "vCarga"))},
              {"PLACA DO VEÍCULO", Valor(inf, "veicTracao", "placa")},
              {"CONDUTOR", Valor(inf, "condutor", "xNome")}};
  return Monta(d, s);
}

void ExportaDacte(const std::string& xml, const std::string& arquivoPdf,
                  const edockit::TImpressaoSettings& s) {
  print::SalvaPdf(MontaDacte(xml, s), arquivoPdf);
}

void ImprimeDacte(const std::string& xml, const edockit::TImpressaoSettings& s,
                  const std::string& impressora) {
  print::ImprimeRelatorio(MontaDacte(xml, s), impressora, std::max(1, s.QtdeCopias));
}

void ExportaDamdfe(const std::string& xml, const std::string& arquivoPdf,
                   const edockit::TImpressaoSettings& s) {
  print::SalvaPdf(MontaDamdfe(xml, s), arquivoPdf);
}

void ImprimeDamdfe(const std::string& xml, const edockit::TImpressaoSettings& s,
                   const std::string& impressora) {
  print::ImprimeRelatorio(MontaDamdfe(xml, s), impressora, std::max(1, s.QtdeCopias));
}
