#include "edoc/outputs/DocumentosAuxiliares.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "edoc/outputs/DanfeNFe.h"
#include "edoc/outputs/ElementosRelatorio.h"
#include "edoc/outputs/LeituraDocumentosAuxiliares.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/XmlDom.h"

namespace {

using print::TAlinhamento;
using print::TReportBand;
using print::TReportElement;
using saidas::Moldura;
using saidas::Rotulo;

void Campo(TReportBand& b, const std::string& nome, const std::string& rotulo,
           const std::string& valor, double x, double y, double w, double h = 8,
           TAlinhamento a = TAlinhamento::Esquerda) {
  b.Add(Moldura(x, y, w, h));
  b.Add(Rotulo("", rotulo, x + 0.8, y + 0.4, w - 1.6, 3, 5));
  b.Add(Rotulo(nome, valor, x + 0.8, y + 3.4, w - 1.6, h - 3.8, 8, false, a));
}

print::TReportDocument Monta(const TDocumentoAuxiliar& d, const edockit::TImpressaoSettings& s) {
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
    Campo(cab, "Campo" + std::to_string(i), d.campos[i].rotulo, d.campos[i].valor, cx, y, 98);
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

// The values of money and weight in the form the DANFE prints them.
TDocumentoAuxiliar Formatado(TDocumentoAuxiliar d) {
  for (TCampoAuxiliar& c : d.campos)
    if (c.numero) c.valor = ValorDanfe(c.valor);
  return d;
}

}  // namespace

print::TReportDocument MontaDacte(const std::string& xml, const edockit::TImpressaoSettings& s) {
  return Monta(Formatado(LeDacte(xml)), s);
}

print::TReportDocument MontaDamdfe(const std::string& xml, const edockit::TImpressaoSettings& s) {
  return Monta(Formatado(LeDamdfe(xml)), s);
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
