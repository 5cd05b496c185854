// The printed slip: which box holds which text in which section, checked on the report
// engine's prepared pages, and the layout each title is printed with.
#include "finance/slipengine/BltBoleto.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "finance/slipengine/BltCobranca.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/finance/slipengine/TituloBoleto.h"

namespace {

// The page as the preview receives it.
print::TReportDocument Visualizado(TBltTitulo& t) {
  print::TReportDocument visto;
  int vezes = 0;
  print::TReportPreview anterior = print::SetReportPreview([&](const print::TReportDocument& d) {
    visto = d;
    ++vezes;
  });
  try {
    t.Visualizar();
  } catch (...) {
    print::SetReportPreview(anterior);
    throw;
  }
  print::SetReportPreview(anterior);
  EXPECT_EQ(1, vezes);
  return visto;
}

constexpr const char* kAusente = "<ausente>";

// Text of the control on the prepared pages; kAusente when it is not printed.
std::string Texto(const print::TReportDocument& doc, const std::string& controle) {
  for (const print::TReportPage& p : doc.Pages)
    if (const print::TReportItem* item = p.Find(controle)) return item->Text;
  return kAusente;
}

struct TRegra {
  const char* nome;
  const char* banco;
  std::function<void(TBltTitulo&)> preparar;
  std::vector<std::pair<std::string, std::string>> esperado;  // control, text
};

std::string Hoje() {
  return rtl::FormatDateTime("dd/mm/yyyy", rtl::Date());
}

TEST(BoletoPreenchido, CadaRegraPoeSeuTextoNaCaixaCerta) {
  const std::string instrucoes =
      "Não receber após 30 dias do vencimento.\nMulta de 2% após o vencimento.\n";
  const std::vector<TRegra> regras = {
      {"without delivery receipt and registration sheet only two sections print",
       "237",
       [](TBltTitulo& t) {
         t.ImprimeComprovanteEntrega = aNao;
         t.ImprimeFichaRegistro = tNao;
       },
       {{"txtNossoNumeroEntrega", kAusente},
        {"txtNossoNumero", "09/00012345678-8"},
        {"txtNossoNumero2", kAusente},
        {"txtNossoNumero3", "09/00012345678-8"}}},
      {"both flags on print all four sections",
       "237",
       [](TBltTitulo&) {},
       {{"txtNossoNumeroEntrega", "09/00012345678-8"},
        {"lblComprovanteEntrega", "Comprovante de Entrega"},
        {"lblMotivo9Entrega", "(  ) Outros(anotar no verso)"},
        {"txtNossoNumero2", "09/00012345678-8"},
        {"lblFichaRegistro2", "Ficha de Registro"},
        {"lblFichaCompensacao3", "Autenticação mecânica - Ficha de Compensação"},
        {"lblCheque", "Recebimento através do cheque núm.                             do banco"},
        {"txtSacadoAvalistaNome2", kAusente}}},
      {"the boxes of an ordinary slip",
       "237",
       [](TBltTitulo&) {},
       {{"txtNomeCedente", "FRIGORÍFICO BOA CARNE LTDA"},
        {"txtAgenciaCodigoCedente3", "0057-1/1234567-8"},
        {"txtDataVencimento3", "15/03/2025"},
        {"txtDataDocumento2", "01/03/2025"},
        {"txtNumeroDocumento3", "000123/1"},
        {"txtDataProcessamento3", Hoje()},
        {"txtAceite3", "N"},
        {"txtEspecieDocumento3", "DM"},
        {"txtEspecieMoeda3", "R$"},
        {"txtValorDocumento3", "1.234,56"},
        {"txtLocalPagamento3", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"},
        {"lblLocalPagamento3",
         "Local de Pagamento (Pagável preferencialmente em qualquer Agência BRADESCO S.A.)"},
        {"txtCodigoBanco3", "237-2"},
        {"txtNomeBanco3", "BRADESCO S.A."},
        {"imgLogo3", kAusente},
        {"txtSacadoNome3", "AÇOUGUE SÃO JOÃO"},
        {"txtSacadoCPFCGC3", "CNPJ: 11.222.333/0001-81"},
        {"txtSacadoRuaNumeroComplemento3", "RUA DAS FLORES, 100   LOJA 2"},
        {"txtSacadoCEPBairroCidadeEstado3", "79002-000    CENTRO    CAMPO GRANDE    MS"},
        {"txtCodigoBaixa3", "09/00012345678-8"},
        {"txtInstrucoes3",
         "Não receber após 30 dias do vencimento.\nMulta de 2% após o vencimento.\n"},
        {"lblInstrucoes3",
         "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
         "beneficiário.)"},
        {"txtSacadoAvalistaNome3", ""},
        {"lblSacadoAvalistaNome3", ""},
        {"txtEnderecoCedente3", kAusente}}},
      {"an unset date prints an empty box",
       "237",
       [](TBltTitulo& t) { t.DataDocumento = rtl::TDateTime(); },
       {{"txtDataDocumento", ""}, {"txtDataDocumento3", ""}}},
      {"bank 033 with wallet 101 prints RCR in every wallet box",
       "033",
       [](TBltTitulo& t) { t.Carteira = "101"; },
       {{"txtCarteira", "RCR"},
        {"txtCarteira2", "RCR"},
        {"txtCarteira3", "RCR"},
        {"imgLogo3", "Santander"},
        {"txtNomeBanco3", kAusente},
        {"imgLogoEntrega", "Santander"}}},
      {"unregistered 341 leaves value and wallet boxes and two captions empty",
       "341",
       [](TBltTitulo& t) {
         t.CobrancaRegistrada = 0;
         t.DescontoAbatimento = 5;
         t.ValorOutrosCreditos = 3;
         t.ValorCobrado = 1232.56;
       },
       {{"txtCarteira3", ""},
        {"txtValorDescontoAbatimento3", ""},
        {"txtValorCobrado3", ""},
        {"txtValorMoraMultaB3", ""},
        {"lblValorDescontoAbatimentoB3", ""},
        {"lblValorMoraMultaB3", ""},
        {"lblValorDescontoAbatimentoB2", ""},
        {"lblValorMoraMultaB", ""},
        {"lblLocalPagamento3",
         "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"}}},
      {"registered 341 fills them",
       "341",
       [](TBltTitulo& t) {
         t.DescontoAbatimento = 5;
         t.ValorOutrosCreditos = 3;
         t.ValorCobrado = 1232.56;
       },
       {{"txtCarteira3", "009"},
        {"txtValorDescontoAbatimento3", "5,00"},
        {"txtValorCobrado3", "1.232,56"},
        {"txtValorMoraMultaB3", "3,00"},
        {"lblValorDescontoAbatimentoB3", "(-) Outras Deduções"},
        {"lblValorMoraMultaB3", "(+) Outros Acréscimos"}}},
      {"standard lines off",
       "237",
       [](TBltTitulo& t) { t.GeraObsevacaoPadraoVariaveis = 0; },
       {{"txtInstrucoes3", instrucoes}}},
      {"standard lines on with nothing to say print the same",
       "237",
       [](TBltTitulo& t) { t.GeraObsevacaoPadraoVariaveis = 1; },
       {{"txtInstrucoes3", instrucoes}}},
      {"standard lines come before the title's own",
       "237",
       [](TBltTitulo& t) {
         t.GeraObsevacaoPadraoVariaveis = 1;
         t.DataProtesto = rtl::EncodeDate(2025, 4, 1);
         t.ValorAbatimento = 10;
         t.ValorDesconto = 1234.5;
         t.DataDesconto = rtl::EncodeDate(2025, 3, 10);
         t.ValorMoraJuros = 0.41;
       },
       {{"txtInstrucoes",
         "Protestar em 01/04/2025\n"
         "Conceder abatimento de R$ 10,00 para pagamento até 15/03/2025\n"
         "Conceder desconto de R$ 1.234,50 para pagamento até 10/03/2025\n"
         "Cobrar juros de R$ 0,41 por dia de atraso\n" +
             instrucoes}}},
      {"bank 329 puts the title's lines first",
       "329",
       [](TBltTitulo& t) {
         t.GeraObsevacaoPadraoVariaveis = 1;
         t.ValorMoraJuros = 0.41;
         t.DataMoraJuros = rtl::EncodeDate(2025, 3, 16);
       },
       {{"txtInstrucoes3",
         instrucoes +
             "Cobrar juros de R$ 0,41 por dia de atraso para pagamento a partir de 16/03/2025\n"},
        {"txtCodigoBanco3", "329-8"},
        {"lblLocalPagamento", "Local de Pagamento"}}},
      {"correspondent 320 adds the fiduciary lines",
       "237",
       [](TBltTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "320"; },
       {{"txtInstrucoes3",
         instrucoes +
             "Titulo cedido fiduciariamente, não pagar diretamente a FRIGORIFICO BOA CARNE LTDA\n"
             "FRIGORIFICO BOA CARNE LTDA CNPJ: 12345678000195\n"
             "Rodovia BR 163, km 12 - 79800000 Distrito Industrial Dourados MS\n"}}},
      {"typeable line and its caption at the head of the payer's receipt for 1",
       "237",
       [](TBltTitulo& t) { t.Cedente.LinhaDigitavelRecibPagador = "1"; },
       {{"txtLinhaDigitavel", "23790.05701 90001.234567 78001.234505 4 10210000123456"},
        {"lblReciboPagador", "Recibo Pagador"},
        {"lblReciboSacado", kAusente}}},
      {"anything but 1 keeps the plain caption",
       "237",
       [](TBltTitulo& t) { t.Cedente.LinhaDigitavelRecibPagador = "1 "; },
       {{"txtLinhaDigitavel", kAusente},
        {"lblReciboPagador", kAusente},
        {"lblReciboSacado", "Recibo do Pagador"},
        {"txtLinhaDigitavel3", "23790.05701 90001.234567 78001.234505 4 10210000123456"}}},
      {"a guarantor with a CPF goes under the CNPJ mask; a payer with a CPF under the CPF one",
       "237",
       [](TBltTitulo& t) {
         t.SacadoAvalista.Nome = "José Avalista";
         t.SacadoAvalista.TipoInscricao = tiPessoaFisica;
         t.SacadoAvalista.NumeroCPFCGC = "12345678909";
         t.Sacado.TipoInscricao = tiPessoaFisica;
         t.Sacado.NumeroCPFCGC = "98765432100";
       },
       {{"txtSacadoAvalistaNome", "JOSÉ AVALISTA"},
        {"txtSacadoAvalistaCPFCGC", "CNPJ:   . 12.345/6789-09"},
        {"txtSacadoAvalistaCPFCGC3", "CNPJ:   . 12.345/6789-09"},
        {"lblSacadoAvalistaNome3", "Sacador / Avalista "},
        {"txtSacadoAvalistaNome2", kAusente},
        {"txtSacadoCPFCGC3", "CPF: 987.654.321-00"}}},
      {"correspondent 707 extends the payee's name in every section",
       "237",
       [](TBltTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "707"; },
       {{"txtNomeCedenteEntrega", "FRIGORÍFICO BOA CARNE LTDA / BANCO DAYCOVAL S.A"},
        {"txtNomeCedente3", "FRIGORÍFICO BOA CARNE LTDA / BANCO DAYCOVAL S.A"},
        {"txtCodigoBanco3", "237-4"}}},
      {"correspondent 637 adds the payee's CNPJ, not in the delivery receipt",
       "237",
       [](TBltTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "637"; },
       {{"txtNomeCedenteEntrega", "FRIGORÍFICO BOA CARNE LTDA"},
        {"txtNomeCedente2", "FRIGORÍFICO BOA CARNE LTDA      CNPJ: 12345678000195"},
        {"txtNomeCedente3", "FRIGORÍFICO BOA CARNE LTDA      CNPJ: 12345678000195"}}},
      {"the payee's one-line address goes under the name",
       "237",
       [](TBltTitulo& t) { t.Cedente.EnderecoCedente = "Rodovia BR 163, km 12 - Dourados/MS"; },
       {{"txtEnderecoCedente3", "Rodovia BR 163, km 12 - Dourados/MS"},
        {"txtNomeCedente3", "FRIGORÍFICO BOA CARNE LTDA"}}},
      {"the guarantor's responsibility changes the instructions caption",
       "237",
       [](TBltTitulo& t) { t.Cedente.ContaBancaria.BoletoResponsabilidade = "S"; },
       {{"lblInstrucoes2",
         "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
         "Sacador/Avalista.)"}}},
      {"Daycoval and Fibra have no picture in the delivery receipt",
       "707",
       [](TBltTitulo&) {},
       {{"imgLogoEntrega", kAusente},
        {"txtNomeBancoEntrega", kAusente},
        {"imgLogo", "Daycoval"},
        {"imgLogo3", "Daycoval"}}},
      {"Fibra", "224", [](TBltTitulo&) {}, {{"imgLogoEntrega", kAusente}, {"imgLogo2", "Fibra"}}},
      {"Real shows its picture and keeps the name",
       "356",
       [](TBltTitulo&) {},
       {{"imgLogo3", "Real"}, {"txtNomeBanco3", "Banco Real ABN AMRO"}}},
      {"Banco do Brasil prints its name, a smaller place of payment and its own caption",
       "001",
       [](TBltTitulo&) {},
       {{"imgLogo3", kAusente},
        {"txtNomeBanco3", "Banco do Brasil SA"},
        {"lblLocalPagamento3", "Local de Pagamento"}}},
      {"Sicredi's printed code", "748", [](TBltTitulo&) {}, {{"txtCodigoBanco", "748-X"}}},
      {"bank 409 keeps its place of payment as typed",
       "409",
       [](TBltTitulo& t) { t.LocalPagamento = "Pagável em qualquer banco"; },
       {{"txtLocalPagamento3", "Pagável em qualquer banco"},
        {"lblLocalPagamento3",
         "Local de Pagamento:   Até o vencimento pagável em qualquer Banco."}}},
      {"registered 399 is a TBoleto with its own species and currency",
       "399",
       [](TBltTitulo&) {},
       {{"txtEspecieDocumento3", "PD"},
        {"txtEspecieMoeda3", "REAL"},
        {"txtAgenciaCodigoCedente3", "0057/12345-07"},
        {"txtCodigoBaixa3", "0012345678-5"},
        {"imgLogo3", "BANCO"},
        {"txtNomeBanco3", "HSBC"},
        {"lblLocalPagamento3", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
        {"lblCNR3", kAusente}}},
      {"TBoletoSemRegistro: older captions, no species, no write-off code",
       "399",
       [](TBltTitulo& t) {
         t.CobrancaRegistrada = 0;
         t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
         t.Cedente.Endereco.Complemento = "79800-000 MS";
       },
       {{"lblReciboSacado", "Recibo do Sacado"},
        {"lblNomeCedente3", "Cedente"},
        {"lblNomeCedenteEntrega", "Cedente"},
        {"lblSacadoNome3", "Sacado"},
        {"lblAgenciaCodigoCedente3", "Agência/Código Cedente"},
        {"lblSacadoCPFCGC3", "CPF/CNPJ do Sacado"},
        {"lblDataDocumento3", "Data de Emissão"},
        {"lblUsoBanco3", "Para Uso do Banco"},
        {"lblParcela3", "Parcela"},
        {"txtParcela3", "1"},
        {"lblBancoPagador", "banco sacado."},
        {"lblCNR", "CNR - COBRANÇA NÃO REGISTRADA"},
        {"lblCNR3", "CNR - COBRANÇA NÃO REGISTRADA"},
        {"txtCIP3", kAusente},
        {"txtLinhaDigitavel", kAusente},
        {"txtNossoNumero3", "12345678"},
        {"txtAgenciaCodigoCedente3", "1234567"},
        {"txtEspecieDocumento3", ""},
        {"txtAceite3", ""},
        {"txtDataProcessamento3", ""},
        {"txtCodigoBaixa3", ""},
        {"txtEspecieMoeda3", "REAL"},
        {"txtNomeCedente3", "FRIGORÍFICO BOA CARNE LTDA CNPJ: 12345678000195"},
        {"txtCedenteRuaNumeroComplementoBairro", "Rodovia BR 163"},
        {"txtCedenteCEPEstado", "79800-000 MS"},
        {"imgLogo3", "BANCO"},
        {"txtNomeBanco3", "HSBC"}}},
      {"TBoleto104: its captions, no CIP, a second typeable line",
       "104",
       [](TBltTitulo& t) {
         t.Cedente.LinhaDigitavelRecibPagador = "1";
         t.Cedente.ContaBancaria.BoletoResponsabilidade = "S";
         t.Cedente.ContaBancaria.BancoCorrespondente = "320";
       },
       {{"lblValorDescontoAbatimento3", "(-) Desconto"},
        {"lblValorDescontoAbatimentoB3", "(-) Outras Deduções/Abatimentos"},
        {"lblValorMoraMulta3", "(+) Mora/Multa/Juros"},
        {"lblEspecieMoeda3", "Espécie Moeda"},
        {"lblQuantidadeMoeda3", "Quantidade Moeda "},
        {"lblValorMoeda3", "xValor"},
        {"lblLocalPagamento3", "Local de Pagamento"},
        {"lblInstrucoes", "Instruções (Texto de Responsabilidade do Sacador/Avalista)"},
        {"lblInstrucoes2", "Instruções (Texto de Responsabilidade do Sacador/Avalista.)"},
        {"txtCIP3", kAusente},
        {"txtLinhaDigitavel", kAusente},
        {"lblReciboSacado", "Recibo do Pagador"},
        {"txtLinhaDigitavel4", "10492.34568 78000.000006 01234.567830 9 10210000123456"},
        {"txtLinhaDigitavel3", "10492.34568 78000.000006 01234.567830 9 10210000123456"},
        {"txtEspecieMoeda3", "R$"},
        {"imgLogo3", "CAIXA"},
        {"txtNomeBanco3", kAusente},
        {"txtAgenciaCodigoCedente3", "0057/234567-8"},
        {"txtInstrucoes3",
         instrucoes +
             "Titulo cedido fiduciariamente, não pagar diretamente a FRIGORIFICO BOA CARNE LTDA\n"
             "FRIGORIFICO BOA CARNE LTDA CNPJ: 12345678000195\n"
             "Rodovia BR 163, km 12 - 79800000 Distrito Industrial Dourados MS\n"}}},
      {"TBoleto021: the Banestes picture without name, and no fiduciary block",
       "021",
       [](TBltTitulo& t) {
         t.Cedente.ContaBancaria.BancoCorrespondente = "320";
         t.Cedente.LinhaDigitavelRecibPagador = "1";
       },
       {{"imgLogo", "Banestes"},
        {"imgLogoEntrega", "Banestes"},
        {"txtNomeBanco3", kAusente},
        {"lblLocalPagamento3",
         "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
        {"txtInstrucoes3", instrucoes},
        {"txtLinhaDigitavel", "02191.23452 67800.000126 34574.021274 5 10210000123456"},
        {"txtCIP3", ""},
        {"txtCip2", ""}}},
      {"TBoleto021: correspondents change the payee's name only in the registration sheet",
       "021",
       [](TBltTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = "707"; },
       {{"txtNomeCedente2", "FRIGORÍFICO BOA CARNE LTDA / BANCO DAYCOVAL S.A"},
        {"txtNomeCedente3", "FRIGORÍFICO BOA CARNE LTDA"},
        {"txtNomeCedenteEntrega", "FRIGORÍFICO BOA CARNE LTDA"}}},
  };
  for (const TRegra& r : regras) {
    SCOPED_TRACE(r.nome);
    TBltTitulo t;
    TituloBoleto(t, r.banco);
    r.preparar(t);
    const print::TReportDocument doc = Visualizado(t);
    for (const auto& [controle, texto] : r.esperado)
      EXPECT_EQ(texto, Texto(doc, controle)) << controle;
  }
}

TEST(BoletoPreenchido, ChaveASBACEDeCadaSecaoEADesteTitulo) {
  TBltTitulo t;
  TituloBoleto(t, "021");
  t.ChaveASBACE = "chave do boleto anterior";
  const print::TReportDocument doc = Visualizado(t);
  const std::string codigo = t.CodigoBarra().Codigo;
  const std::string chave = "CHAVE ASBACE: " + codigo.substr(19, 25);
  EXPECT_EQ(chave, Texto(doc, "txtChaveASBACE1"));
  EXPECT_EQ(chave, Texto(doc, "txtChaveASBACE2"));
  EXPECT_EQ(chave, Texto(doc, "txtChaveASBACE3"));
}

TEST(BoletoPreenchido, ReportTitleNamesDocumentBankAndPayer) {
  TBltTitulo t;
  TituloBoleto(t, "237");
  EXPECT_EQ(" Cobrança - 000123/1  BRADESCO S.A. - Sacado: Açougue São João", Visualizado(t).Title);
  TituloBoleto(t, "399");
  t.CobrancaRegistrada = 0;
  EXPECT_EQ("Cobrança - 000123/1  HSBC - Sacado: Açougue São João", Visualizado(t).Title);
}

TEST(BoletoPreenchido, NossoNumeroZeradoOuNaoNumericoPara) {
  TBltTitulo t;
  TituloBoleto(t, "237");
  t.NossoNumero = "0000000";
  try {
    t.Visualizar();
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ("Nosso Número em branco ou Inválido (0000000)!", e.Message());
  }
  t.NossoNumero = "";
  EXPECT_THROW(t.Visualizar(), rtl::Exception);
  t.NossoNumero = "12A4";
  EXPECT_THROW(t.Visualizar(), rtl::EConvertError);
}

// A bank whose rules print nothing differently: the engine's defaults stay.
class TBltBancoSemFormato : public TBltRegrasBanco {
 public:
  std::string Codigo() const override { return "992"; }
  bool Oferece(TOperacaoBanco op) const override { return op != TOperacaoBanco::FormatarBoleto; }
  std::string GetNomeBanco() const override { return "SEM FORMATO"; }
  std::string CalcularDigitoNossoNumero(const TBltTitulo&) const override { return "7"; }
  std::string GetCampoLivreCodigoBarra(const TBltTitulo& t) const override {
    return FormatarCampo(t.NossoNumero, 25, false, '0');
  }
  void FormatarBoleto(const TBltTitulo&, std::string& a, std::string&, std::string&, std::string&,
                      std::string&) const override {
    a = "never asked";
  }
};

TEST(BoletoPreenchido, SemFormatarBoletoFicamOsPadroes) {
  RegistrarRegrasBanco(std::make_unique<TBltBancoSemFormato>());
  TBltTitulo t;
  TituloBoleto(t, "992");
  t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
  const print::TReportDocument doc = Visualizado(t);
  EXPECT_EQ("0057/1234567", Texto(doc, "txtAgenciaCodigoCedente3"));
  EXPECT_EQ("12345678-7", Texto(doc, "txtNossoNumero3"));
  EXPECT_EQ("09", Texto(doc, "txtCarteira3"));
  EXPECT_EQ("", Texto(doc, "txtEspecieDocumento3"));
  EXPECT_EQ("", Texto(doc, "txtUsoBanco3"));
}

TEST(BoletoPreenchido, CodigoComLetraMostraErroNoLugarDasBarras) {
  TBoleto boleto;
  TBltCobCodBar codigo("2379A057019000123456780012345051021000012345");
  DesenharCodigoBarras(boleto, codigo.GetBarras());
  const print::TReportDocument doc = boleto.Preparar();
  const print::TReportItem* spot = doc.Pages.back().Find("imgCodigoBarras3");
  ASSERT_NE(nullptr, spot);
  EXPECT_EQ(print::TReportItem::TKind::Text, spot->Kind);
  EXPECT_EQ("Erro", spot->Text);
  for (const print::TReportItem& item : doc.Pages.back().Items)
    EXPECT_NE(print::TReportItem::TKind::Bars, item.Kind);

  DesenharCodigoBarras(boleto, TBltCobCodBar(codigo.Codigo.replace(4, 1, "1")).GetBarras());
  const print::TReportDocument comBarras = boleto.Preparar();
  const print::TReportItem* barras = comBarras.Pages.back().Find("imgCodigoBarras3");
  ASSERT_NE(nullptr, barras);
  EXPECT_EQ(print::TReportItem::TKind::Bars, barras->Kind);
  // FEBRABAN's symbol: 0.254 mm narrow, three times that wide, 13 mm high, 103 mm long.
  EXPECT_NEAR(102.87, barras->W, 0.01);
  EXPECT_DOUBLE_EQ(13, barras->H);
}

TEST(BoletoLayout, EscolhaPorBancoERegistro) {
  struct Caso {
    const char* banco;
    int registrada;
    TModeloBoleto modelo;
    const char* marca;  // a control only that layout has ("" for TBoleto)
  } casos[] = {
      {"399", 1, TModeloBoleto::Boleto, ""},
      {"399", 0, TModeloBoleto::BoletoSemRegistro, "lblCNR3"},
      {"104", 1, TModeloBoleto::Boleto104, "txtLinhaDigitavel4"},
      {"104", 0, TModeloBoleto::Boleto104, "txtLinhaDigitavel4"},
      {"021", 1, TModeloBoleto::Boleto021, "txtChaveASBACE3"},
      {"237", 0, TModeloBoleto::Boleto, ""},
  };
  const char* marcas[] = {"lblCNR3", "txtLinhaDigitavel4", "txtChaveASBACE3"};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.banco) + " registrada " + std::to_string(c.registrada));
    TBltTitulo t;
    TituloBoleto(t, c.banco);
    t.CobrancaRegistrada = c.registrada;
    EXPECT_EQ(c.modelo, t.ModeloBoleto());
    const print::TReportDocument doc = Visualizado(t);
    for (const char* marca : marcas)
      EXPECT_EQ(std::string(marca) == c.marca, Texto(doc, marca) != kAusente) << marca;
  }
}

}  // namespace
