#include "finance/slipengine/BltBoleto.h"

#include <array>
#include <mutex>
#include <utility>

#include "platform/print/PdfFontesPadrao.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/SysUtils.h"

namespace {

using print::TAlinhamento;
using print::TReportBand;
using print::TReportElement;

// Sections an item is in.
enum : unsigned { E = 1, R = 2, F = 4, C = 8, FICHA = R | F | C, TODAS = E | R | F | C };
// Layouts an item is in.
enum : unsigned {
  M_BOLETO = 1,
  M_104 = 2,
  M_021 = 4,
  M_SR = 8,
  M_TODOS = M_BOLETO | M_104 | M_021 | M_SR
};

constexpr TAlinhamento ESQ = TAlinhamento::Esquerda;
constexpr TAlinhamento CEN = TAlinhamento::Centro;
constexpr TAlinhamento DIR = TAlinhamento::Direita;

enum class TTipo {
  Caixa,      // a framed box: its caption ("lbl" + the name after "txt") and its value
  Valor,      // a text the fill writes
  Texto,      // a fixed text (the name is its label's)
  Memo,       // wrapped text the fill writes, clipped to the box
  Logo,       // the spot of the bank's picture: a frame and the bank's word in it
  NomeBanco,  // the bank's name, wrapped
  Barras,     // the barcode
  Moldura,    // a frame; without width or height a line
};

struct TItem {
  TTipo Tipo;
  const char* Nome;     // base control name, section suffix added
  const char* Legenda;  // Caixa: caption; Texto: the text
  unsigned Secoes;
  unsigned Modelos;
  double X, Y, L, A;  // mm in the section
  double Tamanho;     // points
  bool Negrito;
  TAlinhamento Alinhamento;
  bool NomeFixo;  // the name is used as it stands, without the section's suffix
};

constexpr double kLegenda = 5.5;  // caption size
constexpr double kValor = 8;

// clang-format off
// Payer's receipt, registration sheet and compensation slip share one grid.
constexpr TItem kFicha[] = {
  // head
  {TTipo::Logo, "imgLogo", "", FICHA, M_TODOS, 0, 0.5, 20, 8, 9, true, CEN, false},
  {TTipo::NomeBanco, "txtNomeBanco", "", FICHA, M_BOLETO | M_104 | M_SR, 0, 1, 45, 8, 10, true, ESQ, false},
  {TTipo::Moldura, "", "", FICHA, M_TODOS, 46, 1, 0, 8, 0, false, ESQ, false},
  {TTipo::Moldura, "", "", FICHA, M_TODOS, 63, 1, 0, 8, 0, false, ESQ, false},
  {TTipo::Valor, "txtCodigoBanco", "", FICHA, M_TODOS, 46, 1, 17, 8, 13, true, CEN, false},
  {TTipo::Valor, "txtLinhaDigitavel", "", R | C, M_TODOS, 64, 3.5, 126, 5.5, 10, true, DIR, false},
  {TTipo::Texto, "lblReciboSacado", "Recibo do Pagador", R, M_TODOS, 64, 3.5, 126, 5.5, 9, true, DIR, false},
  {TTipo::Texto, "lblReciboPagador", "Recibo Pagador", R, M_TODOS, 64, 0.5, 126, 3, 6, true, DIR, false},
  {TTipo::Texto, "lblFichaRegistro", "Ficha de Registro", F, M_TODOS, 64, 3.5, 126, 5.5, 9, true, DIR, false},
  // place of payment, due date
  {TTipo::Caixa, "txtLocalPagamento", "Local de Pagamento", FICHA, M_BOLETO | M_104 | M_SR, 0, 9.5, 140, 6.5, 8, false, ESQ, false},
  {TTipo::Caixa, "txtLocalPagamento", "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)", FICHA, M_021, 0, 9.5, 140, 6.5, 8, false, ESQ, false},
  {TTipo::Caixa, "txtDataVencimento", "Vencimento", FICHA, M_TODOS, 140, 9.5, 50, 6.5, 9, true, DIR, false},
  // payee (taller: the payee's address may go under the name)
  {TTipo::Caixa, "txtNomeCedente", "Beneficiário", FICHA, M_TODOS, 0, 16, 140, 8, 8, false, ESQ, false},
  {TTipo::Valor, "txtEnderecoCedente", "", FICHA, M_TODOS, 0.8, 21.1, 138.4, 2.7, 6, false, ESQ, false},
  {TTipo::Caixa, "txtAgenciaCodigoCedente", "Agência/Código Beneficiário", FICHA, M_TODOS, 140, 16, 50, 8, 8, false, DIR, false},
  // document
  {TTipo::Caixa, "txtDataDocumento", "Data do Documento", FICHA, M_TODOS, 0, 24, 27, 6.5, kValor, false, ESQ, false},
  {TTipo::Caixa, "txtNumeroDocumento", "Número do Documento", FICHA, M_TODOS, 27, 24, 35, 6.5, kValor, false, ESQ, false},
  {TTipo::Caixa, "txtEspecieDocumento", "Espécie Doc.", FICHA, M_TODOS, 62, 24, 18, 6.5, kValor, false, CEN, false},
  {TTipo::Caixa, "txtAceite", "Aceite", FICHA, M_TODOS, 80, 24, 12, 6.5, kValor, false, CEN, false},
  {TTipo::Caixa, "txtDataProcessamento", "Data do Processamento", FICHA, M_TODOS, 92, 24, 48, 6.5, kValor, false, ESQ, false},
  {TTipo::Caixa, "txtNossoNumero", "Nosso Número", FICHA, M_TODOS, 140, 24, 50, 6.5, kValor, true, DIR, false},
  // bank use, wallet, currency, value
  {TTipo::Caixa, "txtUsoBanco", "Uso do Banco", FICHA, M_BOLETO | M_021 | M_SR, 0, 30.5, 23, 6.5, kValor, false, ESQ, false},
  {TTipo::Caixa, "txtUsoBanco", "Uso do Banco", FICHA, M_104, 0, 30.5, 34, 6.5, kValor, false, ESQ, false},
  {TTipo::Caixa, "txtCIP", "CIP", FICHA, M_BOLETO | M_021, 23, 30.5, 11, 6.5, kValor, false, CEN, false},
  {TTipo::Caixa, "txtParcela", "Parcela", FICHA, M_SR, 23, 30.5, 11, 6.5, kValor, false, CEN, false},
  {TTipo::Caixa, "txtCarteira", "Carteira", FICHA, M_TODOS, 34, 30.5, 18, 6.5, kValor, false, CEN, false},
  {TTipo::Caixa, "txtEspecieMoeda", "Espécie", FICHA, M_TODOS, 52, 30.5, 18, 6.5, kValor, false, CEN, false},
  {TTipo::Caixa, "txtQuantidadeMoeda", "Quantidade", FICHA, M_TODOS, 70, 30.5, 35, 6.5, kValor, false, ESQ, false},
  {TTipo::Caixa, "txtValorMoeda", "Valor", FICHA, M_TODOS, 105, 30.5, 35, 6.5, kValor, false, ESQ, false},
  {TTipo::Caixa, "txtValorDocumento", "(=) Valor do Documento", FICHA, M_TODOS, 140, 30.5, 50, 6.5, 9, true, DIR, false},
  // instructions beside the value boxes; nine lines of 7 points fit the box
  {TTipo::Moldura, "shpInstrucoes", "", FICHA, M_TODOS, 0, 37, 140, 32.5, 0, false, ESQ, false},
  {TTipo::Texto, "lblInstrucoes", "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)", FICHA, M_TODOS, 0.8, 37.2, 138.4, 2.6, kLegenda, false, ESQ, false},
  {TTipo::Memo, "txtInstrucoes", "", FICHA, M_TODOS, 1, 40.2, 138, 26.5, 7, false, TAlinhamento::Justificado, false},
  {TTipo::Caixa, "txtValorDescontoAbatimento", "(-) Desconto/Abatimento", FICHA, M_TODOS, 140, 37, 50, 6.5, kValor, false, DIR, false},
  {TTipo::Caixa, "txtValorDescontoAbatimentoB", "(-) Outras Deduções", FICHA, M_TODOS, 140, 43.5, 50, 6.5, kValor, false, DIR, false},
  {TTipo::Caixa, "txtValorMoraMulta", "(+) Mora/Multa", FICHA, M_TODOS, 140, 50, 50, 6.5, kValor, false, DIR, false},
  {TTipo::Caixa, "txtValorMoraMultaB", "(+) Outros Acréscimos", FICHA, M_TODOS, 140, 56.5, 50, 6.5, kValor, false, DIR, false},
  {TTipo::Caixa, "txtValorCobrado", "(=) Valor Cobrado", FICHA, M_TODOS, 140, 63, 50, 6.5, kValor, false, DIR, false},
  // payer and guarantor
  {TTipo::Moldura, "shpSacado", "", FICHA, M_TODOS, 0, 69.5, 190, 15, 0, false, ESQ, false},
  {TTipo::Texto, "lblSacadoNome", "Pagador", FICHA, M_TODOS, 0.8, 69.7, 40, 2.4, kLegenda, false, ESQ, false},
  {TTipo::Valor, "txtSacadoNome", "", FICHA, M_TODOS, 0.8, 72, 118, 3.2, kValor, true, ESQ, false},
  {TTipo::Texto, "lblSacadoCPFCGC", "CPF/CNPJ do Pagador", FICHA, M_TODOS, 120, 69.7, 40, 2.4, kLegenda, false, ESQ, false},
  {TTipo::Valor, "txtSacadoCPFCGC", "", FICHA, M_TODOS, 120, 72, 69, 3.2, kValor, false, ESQ, false},
  {TTipo::Valor, "txtSacadoRuaNumeroComplemento", "", FICHA, M_TODOS, 0.8, 75.3, 138, 3, 7, false, ESQ, false},
  {TTipo::Valor, "txtSacadoCEPBairroCidadeEstado", "", FICHA, M_TODOS, 0.8, 78.3, 138, 3, 7, false, ESQ, false},
  {TTipo::Texto, "lblCodigoBaixa", "Código de Baixa", FICHA, M_TODOS, 140, 75.2, 49, 2.4, kLegenda, false, ESQ, false},
  {TTipo::Valor, "txtCodigoBaixa", "", FICHA, M_TODOS, 140, 77.5, 49, 3, 7, false, ESQ, false},
  {TTipo::Texto, "lblSacadoAvalistaNome", "Sacador / Avalista ", R | C, M_TODOS, 0.8, 81.4, 22, 2.8, kLegenda, false, ESQ, false},
  {TTipo::Valor, "txtSacadoAvalistaNome", "", R | C, M_TODOS, 23, 81.3, 96, 3, 7, false, ESQ, false},
  {TTipo::Valor, "txtSacadoAvalistaCPFCGC", "", R | C, M_TODOS, 120, 81.3, 69, 3, 7, false, ESQ, false},
  // payer's receipt
  {TTipo::Texto, "lblCheque", "Recebimento através do cheque núm.                             do banco", R, M_TODOS, 0.8, 85.2, 130, 3, 6.5, false, ESQ, false},
  {TTipo::Texto, "lblQuitacao", "Esta quitação só terá validade após o pagamento do cheque pelo", R, M_TODOS, 0.8, 88, 130, 3, 6.5, false, ESQ, false},
  {TTipo::Texto, "lblBancoPagador", "banco pagador.", R, M_TODOS, 0.8, 90.8, 130, 3, 6.5, false, ESQ, false},
  {TTipo::Texto, "lblAutenticacao", "Autenticação mecânica", R | F, M_TODOS, 140, 85.2, 50, 3, 6.5, false, DIR, false},
  {TTipo::Valor, "txtChaveASBACE1", "", R, M_021, 0.8, 93.6, 120, 2.8, 7, false, ESQ, true},
  {TTipo::Texto, "lblCNR", "CNR - COBRANÇA NÃO REGISTRADA", R, M_SR, 100, 90.8, 90, 3, 7, true, DIR, false},
  {TTipo::Valor, "txtCedenteRuaNumeroComplementoBairro", "", R, M_SR, 0.8, 93.6, 90, 2.8, 6.5, false, ESQ, false},
  {TTipo::Valor, "txtCedenteCEPEstado", "", R, M_SR, 92, 93.6, 97, 2.8, 6.5, false, ESQ, false},
  {TTipo::Moldura, "shpCorte", "", R, M_TODOS, 0, 96.8, 190, 0, 0, false, ESQ, false},
  // registration sheet
  {TTipo::Valor, "txtChaveASBACE2", "", F, M_021, 0.8, 85.5, 120, 2.8, 7, false, ESQ, true},
  {TTipo::Texto, "lblCNR", "CNR - COBRANÇA NÃO REGISTRADA", F, M_SR, 0.8, 85.5, 100, 3, 7, true, ESQ, false},
  {TTipo::Moldura, "shpCorte", "", F, M_TODOS, 0, 87.8, 190, 0, 0, false, ESQ, false},
  // compensation slip
  {TTipo::Texto, "lblFichaCompensacao", "Autenticação mecânica - Ficha de Compensação", C, M_TODOS, 100, 85, 90, 3, 6.5, true, DIR, false},
  {TTipo::Valor, "txtChaveASBACE3", "", C, M_021, 0.8, 85, 98, 3, 7, false, ESQ, true},
  {TTipo::Texto, "lblCNR", "CNR - COBRANÇA NÃO REGISTRADA", C, M_SR, 0.8, 85, 98, 3, 7, true, ESQ, false},
  {TTipo::Barras, "imgCodigoBarras", "", C, M_TODOS, 2, 88.5, 103, 13, 10, false, ESQ, false},
  {TTipo::Valor, "txtLinhaDigitavel4", "", C, M_104, 2, 102, 120, 3.5, 8, false, ESQ, true},
};

// The delivery receipt has a grid of its own.
constexpr TItem kEntrega[] = {
  {TTipo::Logo, "imgLogo", "", E, M_TODOS, 0, 0.5, 20, 8, 9, true, CEN, false},
  {TTipo::NomeBanco, "txtNomeBanco", "", E, M_BOLETO | M_104 | M_SR, 0, 1, 45, 8, 10, true, ESQ, false},
  {TTipo::Moldura, "", "", E, M_TODOS, 46, 1, 0, 8, 0, false, ESQ, false},
  {TTipo::Moldura, "", "", E, M_TODOS, 63, 1, 0, 8, 0, false, ESQ, false},
  {TTipo::Valor, "txtCodigoBanco", "", E, M_TODOS, 46, 1, 17, 8, 13, true, CEN, false},
  {TTipo::Texto, "lblComprovante", "Comprovante de Entrega", E, M_TODOS, 64, 3.5, 126, 5.5, 9, true, DIR, false},
  {TTipo::Caixa, "txtNomeCedente", "Beneficiário", E, M_TODOS, 0, 9.5, 100, 6.5, kValor, false, ESQ, false},
  {TTipo::Caixa, "txtAgenciaCodigoCedente", "Agência/Código Beneficiário", E, M_TODOS, 100, 9.5, 45, 6.5, kValor, false, ESQ, false},
  {TTipo::Caixa, "txtNossoNumero", "Nosso Número", E, M_TODOS, 145, 9.5, 45, 6.5, kValor, true, DIR, false},
  {TTipo::Caixa, "txtSacadoNome", "Pagador", E, M_TODOS, 0, 16, 100, 6.5, kValor, false, ESQ, false},
  {TTipo::Caixa, "txtNumeroDocumento", "N. do Documento", E, M_TODOS, 100, 16, 45, 6.5, kValor, false, ESQ, false},
  {TTipo::Caixa, "txtDataVencimento", "Vencimento", E, M_TODOS, 145, 16, 45, 6.5, 9, true, DIR, false},
  {TTipo::Caixa, "txtLocalPagamento", "Local de Pagamento", E, M_BOLETO | M_104 | M_SR, 0, 22.5, 100, 6.5, 7, false, ESQ, false},
  {TTipo::Caixa, "txtLocalPagamento", "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)", E, M_021, 0, 22.5, 100, 6.5, 7, false, ESQ, false},
  {TTipo::Caixa, "txtDataProcessamento", "Data Processamento", E, M_TODOS, 100, 22.5, 25, 6.5, kValor, false, ESQ, false},
  {TTipo::Caixa, "txtEspecieMoeda", "Espécie Moeda", E, M_TODOS, 125, 22.5, 20, 6.5, kValor, false, CEN, false},
  {TTipo::Caixa, "txtValorDocumento", "Valor do Documento", E, M_TODOS, 145, 22.5, 45, 6.5, 9, true, DIR, false},
  // receipt of the slip and reasons it was not delivered
  {TTipo::Moldura, "", "", E, M_TODOS, 0, 29, 95, 14, 0, false, ESQ, false},
  {TTipo::Texto, "lblRecebi", "Recebi(emos) o bloqueto", E, M_TODOS, 0.8, 29.2, 90, 2.6, 6, false, ESQ, false},
  {TTipo::Moldura, "", "", E, M_TODOS, 0, 32, 30, 5.5, 0, false, ESQ, false},
  {TTipo::Texto, "lblData1", "Data", E, M_TODOS, 0.8, 32.2, 28, 2.4, kLegenda, false, ESQ, false},
  {TTipo::Moldura, "", "", E, M_TODOS, 30, 32, 65, 5.5, 0, false, ESQ, false},
  {TTipo::Texto, "lblAssinatura", "Assinatura", E, M_TODOS, 30.8, 32.2, 60, 2.4, kLegenda, false, ESQ, false},
  {TTipo::Moldura, "", "", E, M_TODOS, 0, 37.5, 30, 5.5, 0, false, ESQ, false},
  {TTipo::Texto, "lblData2", "Data", E, M_TODOS, 0.8, 37.7, 28, 2.4, kLegenda, false, ESQ, false},
  {TTipo::Moldura, "", "", E, M_TODOS, 30, 37.5, 65, 5.5, 0, false, ESQ, false},
  {TTipo::Texto, "lblEntregador", "Entregador", E, M_TODOS, 30.8, 37.7, 60, 2.4, kLegenda, false, ESQ, false},
  {TTipo::Moldura, "", "", E, M_TODOS, 95, 29, 95, 14, 0, false, ESQ, false},
  {TTipo::Texto, "lblMotivos", "Motivos de não entrega(para uso da empresa entregadora)", E, M_TODOS, 95.8, 29.2, 93, 2.6, 6, false, ESQ, false},
  {TTipo::Texto, "lblMotivo1", "(  ) Mudou-se", E, M_TODOS, 96, 32, 31, 3.3, 6, false, ESQ, false},
  {TTipo::Texto, "lblMotivo2", "(  ) Recusado", E, M_TODOS, 127.5, 32, 31, 3.3, 6, false, ESQ, false},
  {TTipo::Texto, "lblMotivo3", "(  ) Desconhecido", E, M_TODOS, 159, 32, 31, 3.3, 6, false, ESQ, false},
  {TTipo::Texto, "lblMotivo4", "(  ) Ausente", E, M_TODOS, 96, 35.5, 31, 3.3, 6, false, ESQ, false},
  {TTipo::Texto, "lblMotivo5", "(  ) Não Procurado", E, M_TODOS, 127.5, 35.5, 31, 3.3, 6, false, ESQ, false},
  {TTipo::Texto, "lblMotivo6", "(  ) Endereço insuficiente", E, M_TODOS, 159, 35.5, 31, 3.3, 6, false, ESQ, false},
  {TTipo::Texto, "lblMotivo7", "(  ) Não existe n. indicado", E, M_TODOS, 96, 39, 31, 3.3, 6, false, ESQ, false},
  {TTipo::Texto, "lblMotivo8", "(  ) Falecido", E, M_TODOS, 127.5, 39, 31, 3.3, 6, false, ESQ, false},
  {TTipo::Texto, "lblMotivo9", "(  ) Outros(anotar no verso)", E, M_TODOS, 159, 39, 31, 3.3, 6, false, ESQ, false},
  {TTipo::Moldura, "shpCorte", "", E, M_TODOS, 0, 45.5, 190, 0, 0, false, ESQ, false},
};

constexpr double kAlturaSecao[] = {47, 97, 88, 106.5};

// Captions the forms of the other layouts word differently.
struct TLegendaModelo {
  unsigned Modelos;
  unsigned Secoes;
  const char* Nome;  // caption label, without the section's suffix
  const char* Legenda;
};
constexpr TLegendaModelo kLegendas[] = {
  {M_104, FICHA, "lblValorDescontoAbatimento", "(-) Desconto"},
  {M_104, FICHA, "lblValorDescontoAbatimentoB", "(-) Outras Deduções/Abatimentos"},
  {M_104, FICHA, "lblValorMoraMulta", "(+) Mora/Multa/Juros"},
  {M_104, FICHA, "lblEspecieMoeda", "Espécie Moeda"},
  {M_104, FICHA, "lblQuantidadeMoeda", "Quantidade Moeda "},
  {M_104, FICHA, "lblValorMoeda", "xValor"},
  {M_SR, R, "lblReciboSacado", "Recibo do Sacado"},
  {M_SR, TODAS, "lblNomeCedente", "Cedente"},
  {M_SR, TODAS, "lblSacadoNome", "Sacado"},
  {M_SR, TODAS, "lblAgenciaCodigoCedente", "Agência/Código Cedente"},
  {M_SR, FICHA, "lblSacadoCPFCGC", "CPF/CNPJ do Sacado"},
  {M_SR, FICHA, "lblDataDocumento", "Data de Emissão"},
  {M_SR, FICHA, "lblUsoBanco", "Para Uso do Banco"},
  {M_SR, R, "lblBancoPagador", "banco sacado."},
  {M_SR, FICHA, "lblInstrucoes", "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do cedente.)"},
};

constexpr const char* kPadrao = nullptr;  // the standard place-of-payment caption / code-digit

constexpr TBancoBoleto kBancos[] = {
  // code, corr., picture, name kept, name size, place-of-payment caption, printed code, in the delivery receipt
  {"001", "", nullptr, false, 10, "Local de Pagamento", kPadrao, true},
  {"004", "", nullptr, false, 8, kPadrao, kPadrao, true},
  {"033", "", "Santander", false, 10, kPadrao, kPadrao, true},
  {"094", "", "Finaxis", false, 10, kPadrao, "094-1", true},
  {"212", "", "Original", false, 10, kPadrao, kPadrao, true},
  {"224", "", "Fibra", false, 10, kPadrao, kPadrao, false},
  {"237", "229", nullptr, false, 10, "Local de Pagamento", "237-2", true},
  {"237", "707", nullptr, false, 10, "Local de Pagamento", "237-4", true},
  {"246", "", "ABC", false, 10, kPadrao, kPadrao, true},
  {"329", "", "QI", false, 10, "Local de Pagamento", "329-8", true},
  {"341", "", "Itaú", false, 10, "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)", kPadrao, true},
  {"356", "", "Real", true, 8, kPadrao, kPadrao, true},
  {"399", "", "BANCO", true, 8, "Local de Pagamento (Pagar preferencialmente em agência do HSBC)", kPadrao, true},
  {"409", "", nullptr, false, 10, "Local de Pagamento:   Até o vencimento pagável em qualquer Banco.", kPadrao, true},
  {"457", "", "UY3", false, 10, kPadrao, kPadrao, true},
  {"604", "", "Industrial", false, 10, kPadrao, kPadrao, true},
  {"643", "", "Pine", false, 10, kPadrao, kPadrao, true},
  {"653", "", "Voiter", false, 10, kPadrao, kPadrao, true},
  {"707", "", "Daycoval", false, 10, kPadrao, kPadrao, false},
  {"748", "", "Sicredi", false, 10, kPadrao, "748-X", true},
  {"756", "", "Sicoob", false, 10, kPadrao, kPadrao, true},
};
constexpr TBancoBoleto kOutroBanco = {"", "", nullptr, false, 10, kPadrao, kPadrao, true};

// "BANCO" in a box is our general picture of a bank, for the layouts that print a name beside it.
constexpr TRegrasModelo kModelos[] = {
  {TModeloBoleto::Boleto, "TBoleto", TAgenciaPadrao::AgenciaCodigoMenos399, true, nullptr, false,
   true, nullptr, false, 0, TLegendaInstrucoes::Informacoes, true, TRegraValores::ExcecoesBanco,
   nullptr, TRegraNomeCedente::Correspondentes, TOrdemInstrucoes::Banco329PrimeiroEFiduciario,
   " Cobrança - ", false},
  {TModeloBoleto::Boleto104, "TBoleto104", TAgenciaPadrao::AgenciaCodigo, true, "CAIXA", false,
   true, "Local de Pagamento", true, 8, TLegendaInstrucoes::Texto, false,
   TRegraValores::SemExcecoes, "R$", TRegraNomeCedente::Correspondentes,
   TOrdemInstrucoes::PadraoInstrucoesFiduciario, " Cobrança - ", false},
  {TModeloBoleto::Boleto021, "TBoleto021", TAgenciaPadrao::AgenciaCodigo, true, "Banestes", false,
   false, "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)",
   true, 8, TLegendaInstrucoes::Informacoes, true, TRegraValores::SemExcecoes, "R$",
   TRegraNomeCedente::NomeComRegrasNaFicha, TOrdemInstrucoes::PadraoInstrucoes, " Cobrança - ",
   true},
  {TModeloBoleto::BoletoSemRegistro, "TBoletoSemRegistro", TAgenciaPadrao::SoCodigoCedente, false,
   "BANCO", true, true, nullptr, false, 0, TLegendaInstrucoes::Informacoes, false,
   TRegraValores::SemRegistro, nullptr, TRegraNomeCedente::CorrespondenteOuCNPJ,
   TOrdemInstrucoes::PadraoInstrucoesFiduciario, "Cobrança - ", false},
};
// clang-format on

unsigned BitModelo(TModeloBoleto m) {
  return 1u << static_cast<unsigned>(m);
}

std::string NomeControle(const std::string& base, TSecaoBoleto secao) {
  if (base == "txtCIP" && secao == sbRegistro) return "txtCip2";
  return base + SufixoSecao(secao);
}

std::string NomeLegenda(const std::string& base) {
  return "lbl" + base.substr(3);
}

TReportElement Elemento(TReportElement::TKind tipo, const std::string& nome, double x, double y,
                        double l, double a, double tamanho = kValor, bool negrito = false,
                        TAlinhamento alinhamento = ESQ) {
  TReportElement e;
  e.Kind = tipo;
  e.Name = nome;
  e.Left = x;
  e.Top = y;
  e.Width = l;
  e.Height = a;
  e.Font.Size = tamanho;
  e.Font.Bold = negrito;
  e.Alinhamento = alinhamento;
  return e;
}

void Expandir(const TItem& item, TSecaoBoleto secao, TReportBand& banda) {
  using K = TReportElement::TKind;
  const std::string nome =
      item.NomeFixo || !*item.Nome ? item.Nome : NomeControle(item.Nome, secao);
  const std::string sufixo = SufixoSecao(secao);
  switch (item.Tipo) {
    case TTipo::Caixa: {
      auto moldura = Elemento(K::Frame, "shp" + std::string(item.Nome + 3) + sufixo, item.X, item.Y,
                              item.L, item.A);
      moldura.LineWidth = 0.15;
      banda.Add(moldura);
      auto legenda = Elemento(K::Label, NomeLegenda(item.Nome) + sufixo, item.X + 0.8, item.Y + 0.2,
                              item.L - 1.6, 2.4, kLegenda);
      legenda.Text = item.Legenda;
      banda.Add(legenda);
      banda.Add(Elemento(K::Label, nome, item.X + 0.8, item.Y + 2.5, item.L - 1.6, item.A - 2.7,
                         item.Tamanho, item.Negrito, item.Alinhamento));
      break;
    }
    case TTipo::Valor:
      banda.Add(Elemento(K::Label, nome, item.X, item.Y, item.L, item.A, item.Tamanho, item.Negrito,
                         item.Alinhamento));
      break;
    case TTipo::Texto: {
      auto texto = Elemento(K::Label, nome, item.X, item.Y, item.L, item.A, item.Tamanho,
                            item.Negrito, item.Alinhamento);
      texto.Text = item.Legenda;
      banda.Add(texto);
      break;
    }
    case TTipo::Memo:
    case TTipo::NomeBanco: {
      auto memo = Elemento(K::Memo, nome, item.X, item.Y, item.L, item.A, item.Tamanho,
                           item.Negrito, item.Alinhamento);
      memo.Clip = true;
      banda.Add(memo);
      break;
    }
    case TTipo::Logo: {
      auto moldura = Elemento(K::Frame, "shpLogo" + sufixo, item.X, item.Y, item.L, item.A);
      moldura.LineWidth = 0.4;
      moldura.Visible = false;
      banda.Add(moldura);
      auto logo = Elemento(K::Label, nome, item.X, item.Y, item.L, item.A, item.Tamanho,
                           item.Negrito, item.Alinhamento);
      logo.Visible = false;
      banda.Add(logo);
      break;
    }
    case TTipo::Barras: {
      // FEBRABAN's slip: narrow elements of 0.254 mm, wide ones three times that, 13 mm high;
      // 44 digits come to 102.9 mm.
      auto barras = Elemento(K::Bars, nome, item.X, item.Y, item.L, item.A, item.Tamanho);
      barras.BarNarrow = 0.254;
      barras.BarRatio = 3;
      banda.Add(barras);
      break;
    }
    case TTipo::Moldura: {
      auto moldura = Elemento(K::Frame, nome, item.X, item.Y, item.L, item.A);
      moldura.LineWidth = *item.Nome && std::string(item.Nome) == "shpCorte" ? 0.1 : 0.15;
      banda.Add(moldura);
      break;
    }
  }
}

struct TExpansao {
  print::TReport Relatorio;
  std::shared_ptr<std::map<std::string, std::pair<int, size_t>, std::less<>>> Indice;
};

TExpansao Expandir(TModeloBoleto modelo) {
  TExpansao x;
  x.Indice = std::make_shared<std::map<std::string, std::pair<int, size_t>, std::less<>>>();
  print::TReport& r = x.Relatorio;
  r.Margin = 10;
  r.MarginTop = 5;
  r.MarginBottom = 0;
  r.Detail.Visible = false;  // only the holder of the four sections
  const unsigned bit = BitModelo(modelo);
  for (int s = sbEntrega; s <= sbCompensacao; ++s) {
    const auto secao = static_cast<TSecaoBoleto>(s);
    TReportBand banda;
    banda.Height = kAlturaSecao[s];
    banda.AtBottom = secao == sbCompensacao;
    auto expandir = [&](const TItem& item) {
      if ((item.Secoes & (1u << s)) && (item.Modelos & bit)) Expandir(item, secao, banda);
    };
    if (secao == sbEntrega)
      for (const TItem& item : kEntrega) expandir(item);
    else
      for (const TItem& item : kFicha) expandir(item);
    for (const TLegendaModelo& l : kLegendas)
      if ((l.Modelos & bit) && (l.Secoes & (1u << s)))
        if (TReportElement* e = banda.Find(l.Nome + std::string(SufixoSecao(secao))))
          e->Text = l.Legenda;
    for (size_t i = 0; i < banda.Elements.size(); ++i)
      if (!banda.Elements[i].Name.empty())
        x.Indice->emplace(banda.Elements[i].Name, std::make_pair(s, i));
    r.Detail.Children.push_back(std::move(banda));
  }
  return x;
}

const TExpansao& Expansao(TModeloBoleto modelo) {
  static std::once_flag feito;
  static std::array<TExpansao, 4> expansoes;
  std::call_once(feito, [] {
    for (int m = 0; m < 4; ++m)
      expansoes[static_cast<size_t>(m)] = Expandir(static_cast<TModeloBoleto>(m));
  });
  return expansoes[static_cast<size_t>(modelo)];
}

}  // namespace

const char* SufixoSecao(TSecaoBoleto secao) {
  static const char* const kSufixos[] = {"Entrega", "", "2", "3"};
  return kSufixos[secao];
}

const TBancoBoleto& BancoBoleto(const std::string& codigo, const std::string& correspondente) {
  for (const TBancoBoleto& b : kBancos)
    if (codigo == b.Codigo && (!*b.Correspondente || correspondente == b.Correspondente)) return b;
  return kOutroBanco;
}

const TRegrasModelo& RegrasModelo(TModeloBoleto modelo) {
  return kModelos[static_cast<size_t>(modelo)];
}

TBoleto::TBoleto(TModeloBoleto modelo)
    : modelo_(modelo), linha_(std::vector<print::TMemoryPipeline::TRow>(1)) {
  const TExpansao& x = Expansao(modelo);
  Relatorio = x.Relatorio;
  Relatorio.Pipeline = &linha_;
  indice_ = x.Indice;
}

TReportBand& TBoleto::Secao(TSecaoBoleto secao) {
  return Relatorio.Detail.Children[static_cast<size_t>(secao)];
}

const TReportBand& TBoleto::Secao(TSecaoBoleto secao) const {
  return Relatorio.Detail.Children[static_cast<size_t>(secao)];
}

TReportElement* TBoleto::Controle(const std::string& nome) {
  auto it = indice_->find(nome);
  if (it == indice_->end()) return nullptr;
  return &Secao(static_cast<TSecaoBoleto>(it->second.first)).Elements[it->second.second];
}

const TReportElement* TBoleto::Controle(const std::string& nome) const {
  return const_cast<TBoleto*>(this)->Controle(nome);
}

TReportElement* TBoleto::Controle(const std::string& base, TSecaoBoleto secao) {
  return Controle(NomeControle(base, secao));
}

rtl::TStringList TBoleto::InstrucoesRecibo() const {
  rtl::TStringList linhas;
  if (const TReportElement* e = Controle("txtInstrucoes")) linhas.SetText(e->Text);
  return linhas;
}

print::TReportDocument TBoleto::Preparar() const {
  return Relatorio.Prepare();
}

void TBoleto::Imprimir() const {
  print::ImprimeRelatorio(Preparar(), Impressora);
}

void TBoleto::Visualizar() const {
  print::MostraRelatorio(Preparar());
}

std::unique_ptr<TBoleto> CriarBoleto(TModeloBoleto modelo) {
  switch (modelo) {
    case TModeloBoleto::Boleto104:
      return std::make_unique<TBoleto104>();
    case TModeloBoleto::Boleto021:
      return std::make_unique<TBoleto021>();
    case TModeloBoleto::BoletoSemRegistro:
      return std::make_unique<TBoletoSemRegistro>();
    case TModeloBoleto::Boleto:
      break;
  }
  return std::make_unique<TBoleto>();
}

void SelecionarImpressoraPDF(TBoleto& ABoleto) {
  for (const std::string& impressora : print::ListaImpressoras())
    if (rtl::AnsiUpperCase(impressora).find("PDF") != std::string::npos) {
      if (impressora != ABoleto.Impressora) ABoleto.Impressora = impressora;
      return;
    }
}

namespace {

// In the standard PDF fonts: a billing run writes hundreds of slips, and a font embedded in each
// was most of its time.
TGravadorPdf& Gravador() {
  static TGravadorPdf gravador = print::SalvaPdfFontesPadrao;
  return gravador;
}

}  // namespace

TGravadorPdf SetGravadorPdfBoleto(TGravadorPdf gravador) {
  return std::exchange(Gravador(),
                       gravador ? std::move(gravador) : TGravadorPdf(print::SalvaPdfFontesPadrao));
}

const TGravadorPdf& GravadorPdfBoleto() {
  return Gravador();
}

void DesenharCodigoBarras(TBoleto& ABoleto, const std::string& elementos) {
  TReportElement* spot = ABoleto.Controle("imgCodigoBarras3");
  if (!spot) return;
  if (elementos == "Erro") {
    spot->Kind = TReportElement::TKind::Label;
    spot->Text = "Erro";
  } else {
    spot->Kind = TReportElement::TKind::Bars;
    spot->Text = elementos;
  }
}
