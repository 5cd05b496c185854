#include "edoc/outputs/DanfeNFe.h"

#include <algorithm>
#include <memory>

#include "edoc/outputs/ElementosRelatorio.h"
#include "platform/print/Code128.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"
#include "xmlbind/procNFe_v400.h"

using namespace procNFe_v400;

namespace {

using print::TAlinhamento;
using print::TReportBand;
using print::TReportElement;
using saidas::Moldura;
using saidas::Rotulo;

// A labelled box: the small caption on top, the value below.
void Campo(TReportBand& b, const std::string& nome, const std::string& rotulo,
           const std::string& valor, double x, double y, double w, double h = 8,
           TAlinhamento a = TAlinhamento::Esquerda) {
  b.Add(Moldura(x, y, w, h));
  b.Add(Rotulo("", rotulo, x + 0.8, y + 0.4, w - 1.6, 3, 5));
  b.Add(Rotulo(nome, valor, x + 0.8, y + 3.4, w - 1.6, h - 3.8, 8, false, a));
}

std::string Documento(const std::string& cnpj, const std::string& cpf) {
  return DocumentoFormatado(cnpj.empty() ? cpf : cnpj);
}

std::string Numero(const std::string& nNF) {
  std::string n = std::string(9 - std::min<size_t>(9, nNF.size()), '0') + nNF;
  return n.substr(0, 3) + "." + n.substr(3, 3) + "." + n.substr(6, 3);
}

// "2024-05-10T14:30:00-03:00" as "10/05/2024 14:30:00".
std::string DataHora(const std::string& s) {
  if (s.size() < 10) return s;
  std::string r = s.substr(8, 2) + "/" + s.substr(5, 2) + "/" + s.substr(0, 4);
  if (s.size() >= 19) r += " " + s.substr(11, 8);
  return r;
}

// The additional information: 68 columns by 7 rows, the rest left out.
std::string InformacoesComplementares(const std::string& texto) {
  std::string r;
  size_t linhas = 0, coluna = 0;
  for (char c : texto) {
    if (linhas >= 7) break;
    if (c == '\n' || coluna == 68) {
      ++linhas;
      coluna = 0;
      if (linhas >= 7) break;
      r += '\n';
      if (c == '\n') continue;
    }
    r += c;
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++coluna;
  }
  return r;
}

}  // namespace

std::string DocumentoFormatado(const std::string& d) {
  if (d.size() == 14)
    return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) +
           "-" + d.substr(12, 2);
  if (d.size() == 11)
    return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
  return d;
}

double LogotipoEmitente(print::TReportBand& banda, const std::string& arquivo) {
  if (arquivo.empty()) return 1;
  TReportElement logo;
  logo.Kind = TReportElement::TKind::Image;
  logo.ImageFile = arquivo;
  logo.Left = 1;
  logo.Top = 1;
  logo.Width = 20;
  logo.Height = 20;
  banda.Add(logo);
  return 22;
}

void ChaveComBarras(print::TReportBand& banda, const std::string& chave) {
  TReportElement barras;
  barras.Kind = TReportElement::TKind::Bars;
  barras.Name = "CodigoBarras";
  barras.Text = print::Code128C(chave);
  barras.BarNarrow = 0.25;
  barras.Left = 120;
  barras.Top = 2;
  barras.Height = 12;
  banda.Add(barras);
  banda.Add(Rotulo("", "CHAVE DE ACESSO", 117, 15, 78, 3, 5));
  TReportElement texto =
      Rotulo("Chave", ChaveFormatada(chave), 116.5, 18.5, 79, 4.5, 6.3, true, TAlinhamento::Centro);
  texto.Clip = false;
  banda.Add(texto);
}

std::string ValorDanfe(const std::string& decimal) {
  const size_t sinal = !decimal.empty() && decimal[0] == '-' ? 1 : 0;
  const size_t ponto = decimal.find('.');
  const std::string inteiro = decimal.substr(sinal, ponto == std::string::npos ? std::string::npos
                                                                              : ponto - sinal);
  const std::string fracao = ponto == std::string::npos ? "" : decimal.substr(ponto + 1);
  auto digitos = [](const std::string& t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (inteiro.empty() || !digitos(inteiro) || !digitos(fracao) ||
      (ponto != std::string::npos && fracao.empty()))
    return decimal;
  std::string r = decimal.substr(0, sinal);
  for (size_t i = 0; i < inteiro.size(); ++i) {
    if (i > 0 && (inteiro.size() - i) % 3 == 0) r += '.';
    r += inteiro[i];
  }
  if (!fracao.empty()) r += "," + fracao;
  return r;
}

std::string ChaveFormatada(const std::string& chave) {
  std::string r;
  for (size_t i = 0; i < chave.size(); i += 4) r += (i ? " " : "") + chave.substr(i, 4);
  return r;
}

print::TReportDocument MontaDanfe(const std::string& xmlAutorizado,
                                  const edockit::TImpressaoSettings& settings) {
  xmlbind::TXMLDocument doc;
  doc.LoadFromXML(xmlAutorizado);
  IXMLTNfeProc* proc = BindNfeProc400(doc);
  auto* inf = proc->NFe()->infNFe();
  auto* ide = inf->ide();
  auto* emit = inf->emit();
  auto* dest = inf->dest();
  auto* tot = inf->total()->ICMSTot();
  auto* prot = proc->protNFe()->infProt();
  const std::string chave = prot->chNFe();
  if (chave.size() != 44) throw rtl::Exception("XML sem a chave de acesso autorizada.");
  // An NF-e always has items: without them the XML is damaged, not a blank document.
  if (inf->det()->Count() == 0) throw rtl::Exception("XML da NF-e sem itens.");

  print::TReport r;
  r.Title = "DANFE " + ide->nNF();
  r.Margin = 7;
  TReportBand& cab = r.PageHeader;
  cab.Height = 118;
  // Emitter, DANFE box, key and bars.
  cab.Add(Moldura(0, 0, 80, 32));
  const double xEmitente = LogotipoEmitente(cab, settings.LogotipoEmitente);
  auto* end = emit->enderEmit();
  cab.Add(Rotulo("Emitente", emit->xNome(), xEmitente, 1, 79 - xEmitente, 9, 9, true,
                 TAlinhamento::Centro));
  cab.Add(Rotulo("EnderecoEmitente",
                 end->xLgr() + ", " + end->nro() + " - " + end->xBairro() + "\n" + end->xMun() +
                     " - " + end->UF() + " CEP " + end->CEP() + "\nFone " + end->fone(),
                 xEmitente, 11, 79 - xEmitente, 18, 7, false, TAlinhamento::Centro));
  cab.Add(Moldura(81, 0, 34, 32));
  cab.Add(Rotulo("", "DANFE", 81, 1, 34, 5, 12, true, TAlinhamento::Centro));
  cab.Add(Rotulo("", "Documento Auxiliar da\nNota Fiscal Eletrônica", 81, 6, 34, 7, 7, false,
                 TAlinhamento::Centro));
  cab.Add(Rotulo("", "0 - Entrada\n1 - Saída", 83, 14, 20, 7, 7));
  cab.Add(Rotulo("TipoNF", ide->tpNF(), 106, 15, 6, 5, 10, true, TAlinhamento::Centro));
  cab.Add(Rotulo("Numero", "Nº " + Numero(ide->nNF()) + "\nSÉRIE " + ide->serie(), 81, 22, 34, 9, 9,
                 true, TAlinhamento::Centro));
  cab.Add(Moldura(116, 0, 80, 32));
  ChaveComBarras(cab, chave);
  TReportElement consulta = Rotulo("",
                                   "Consulta de autenticidade no portal nacional da NF-e "
                                   "www.nfe.fazenda.gov.br/portal ou no site da Sefaz Autorizadora",
                                   117, 24, 78, 7.5, 6, false, TAlinhamento::Centro);
  consulta.Clip = false;
  cab.Add(consulta);
  Campo(cab, "NaturezaOperacao", "NATUREZA DA OPERAÇÃO", ide->natOp(), 0, 33, 115);
  Campo(cab, "Protocolo", "PROTOCOLO DE AUTORIZAÇÃO DE USO",
        prot->nProt() + " - " + DataHora(prot->dhRecbto()), 115, 33, 81);
  Campo(cab, "IE", "INSCRIÇÃO ESTADUAL", emit->IE(), 0, 41, 65);
  Campo(cab, "IEST", "INSC. ESTADUAL DO SUBST. TRIB.", emit->IEST(), 65, 41, 65);
  Campo(cab, "CNPJEmitente", "CNPJ", Documento(emit->CNPJ(), emit->CPF()), 130, 41, 66);
  // Recipient.
  cab.Add(Rotulo("", "DESTINATÁRIO / REMETENTE", 0, 50, 100, 3, 6, true));
  auto* endDest = dest->enderDest();
  Campo(cab, "Destinatario", "NOME / RAZÃO SOCIAL", dest->xNome(), 0, 53, 120);
  Campo(cab, "CNPJDestinatario", "CNPJ / CPF", Documento(dest->CNPJ(), dest->CPF()), 120, 53, 46);
  Campo(cab, "Emissao", "DATA DA EMISSÃO", DataHora(ide->dhEmi()).substr(0, 10), 166, 53, 30);
  Campo(cab, "EnderecoDestinatario", "ENDEREÇO", endDest->xLgr() + ", " + endDest->nro(), 0, 61,
        100);
  Campo(cab, "Bairro", "BAIRRO / DISTRITO", endDest->xBairro(), 100, 61, 46);
  Campo(cab, "CEP", "CEP", endDest->CEP(), 146, 61, 20);
  Campo(cab, "Saida", "DATA DA SAÍDA", DataHora(ide->dhSaiEnt()).substr(0, 10), 166, 61, 30);
  Campo(cab, "Municipio", "MUNICÍPIO", endDest->xMun(), 0, 69, 90);
  Campo(cab, "UF", "UF", endDest->UF(), 90, 69, 10);
  Campo(cab, "Fone", "FONE / FAX", endDest->fone(), 100, 69, 46);
  Campo(cab, "IEDestinatario", "INSCRIÇÃO ESTADUAL", dest->IE(), 146, 69, 50);
  // Taxes.
  cab.Add(Rotulo("", "CÁLCULO DO IMPOSTO", 0, 78, 100, 3, 6, true));
  const std::pair<const char*, std::string> impostos[] = {
      {"BASE DE CÁLC. DO ICMS", ValorDanfe(tot->vBC())},
      {"VALOR DO ICMS", ValorDanfe(tot->vICMS())},
      {"BASE DE CÁLC. ICMS S.T.", ValorDanfe(tot->vBCST())},
      {"VALOR DO ICMS SUBST.", ValorDanfe(tot->vST())},
      {"V. TOTAL PRODUTOS", ValorDanfe(tot->vProd())},
      {"VALOR DO FRETE", ValorDanfe(tot->vFrete())},
      {"VALOR DO SEGURO", ValorDanfe(tot->vSeg())},
      {"DESCONTO", ValorDanfe(tot->vDesc())},
      {"OUTRAS DESPESAS", ValorDanfe(tot->vOutro())},
      {"VALOR TOTAL IPI", ValorDanfe(tot->vIPI())},
      {"V. TOTAL DA NOTA", ValorDanfe(tot->vNF())},
      {"", ""}};
  for (int i = 0; i < 10; ++i)
    Campo(cab, i == 4 ? "TotalProdutos" : "", impostos[i].first, impostos[i].second, (i % 5) * 39.2,
          81 + (i / 5) * 8, 39.2, 8, TAlinhamento::Direita);
  Campo(cab, "TotalNota", impostos[10].first, impostos[10].second, 0, 97, 196, 8,
        TAlinhamento::Direita);
  // Carrier and instalments.
  auto* transp = inf->transp();
  auto* transporta = transp->transporta();
  Campo(cab, "Transportadora", "TRANSPORTADOR / VOLUMES TRANSPORTADOS - RAZÃO SOCIAL",
        transporta->xNome(), 0, 105, 120);
  Campo(cab, "ModFrete", "FRETE", transp->modFrete(), 120, 105, 20);
  std::string duplicatas;
  auto* dup = inf->cobr()->dup();
  if (!dup->nDup().empty()) duplicatas = dup->nDup() + " " + DataHora(dup->dVenc()) + " " + ValorDanfe(dup->vDup());
  Campo(cab, "Duplicatas", "FATURA / DUPLICATAS", duplicatas, 140, 105, 56);

  // Items.
  TReportBand& colunas = r.ColumnHeader;
  colunas.Height = 5;
  const struct {
    const char* rotulo;
    const char* campo;
    double x, w;
    TAlinhamento a;
  } itens[] = {{"CÓDIGO", "cProd", 0, 18, TAlinhamento::Esquerda},
               {"DESCRIÇÃO DO PRODUTO / SERVIÇO", "xProd", 18, 70, TAlinhamento::Esquerda},
               {"NCM/SH", "NCM", 88, 16, TAlinhamento::Esquerda},
               {"CFOP", "CFOP", 104, 10, TAlinhamento::Esquerda},
               {"UN", "uCom", 114, 10, TAlinhamento::Esquerda},
               {"QUANT.", "qCom", 124, 22, TAlinhamento::Direita},
               {"V. UNITÁRIO", "vUnCom", 146, 25, TAlinhamento::Direita},
               {"V. TOTAL", "vProd", 171, 25, TAlinhamento::Direita}};
  for (const auto& c : itens) {
    colunas.Add(Moldura(c.x, 0, c.w, 5));
    colunas.Add(Rotulo("", c.rotulo, c.x + 0.5, 0.8, c.w - 1, 4, 5.5, true));
  }
  r.Detail.Height = 4.5;
  for (const auto& c : itens) {
    TReportElement e =
        Rotulo(std::string("Item_") + c.campo, "", c.x + 0.5, 0.3, c.w - 1, 4, 7, false, c.a);
    e.Kind = TReportElement::TKind::DBText;
    e.Field = c.campo;
    r.Detail.Add(e);
  }
  print::TMemoryPipeline linhas;
  for (int i = 0; i < inf->det()->Count(); ++i) {
    auto* p = inf->det()->Items(i)->prod();
    linhas.Rows().push_back({{"cProd", p->cProd()},
                             {"xProd", p->xProd()},
                             {"NCM", p->NCM()},
                             {"CFOP", p->CFOP()},
                             {"uCom", p->uCom()},
                             {"qCom", ValorDanfe(p->qCom())},
                             {"vUnCom", ValorDanfe(p->vUnCom())},
                             {"vProd", ValorDanfe(p->vProd())}});
  }
  r.Pipeline = &linhas;

  // Additional information and the phrases.
  TReportBand& rodape = r.Summary;
  rodape.Height = 40;
  rodape.Add(Moldura(0, 2, 196, 34));
  rodape.Add(Rotulo("", "DADOS ADICIONAIS - INFORMAÇÕES COMPLEMENTARES", 1, 2.5, 120, 3, 5));
  rodape.Add(
      Rotulo("InfCpl", InformacoesComplementares(inf->infAdic()->infCpl()), 1, 6, 150, 28, 7));
  if (ide->tpAmb() == "2")
    rodape.Add(Rotulo("Homologacao", settings.FraseHomologacao, 0, 36, 196, 4, 9, true,
                      TAlinhamento::Centro));
  if (!ide->tpEmis().empty() && ide->tpEmis() != "1")
    cab.Add(Rotulo("Contingencia", settings.FraseContingencia, 0, 113, 196, 4, 8, true,
                   TAlinhamento::Centro));
  return r.Prepare();
}

void ExportaDanfe(const std::string& xmlAutorizado, const std::string& arquivoPdf,
                  const edockit::TImpressaoSettings& settings) {
  print::SalvaPdf(MontaDanfe(xmlAutorizado, settings), arquivoPdf);
}

void ImprimeDanfe(const std::string& xmlAutorizado, const edockit::TImpressaoSettings& settings,
                  const std::string& impressora) {
  print::ImprimeRelatorio(MontaDanfe(xmlAutorizado, settings), impressora,
                          std::max(1, settings.QtdeCopias));
}
