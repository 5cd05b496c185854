#pragma once
// Client of the bank-slip REST service (PlugBoleto): registers the slips of the titles of a
// query, fetches each registered slip's PDF and stores it, and prints a batch of them. Used
// for titles whose current account's remittance type is "PM" or "PA". Synchronous, no state
// between calls; the installation's settings say where the service is and who we are.
#include <functional>
#include <string>
#include <vector>

#include "finance/slips/RespostasPlugBoleto.h"
#include "platform/data/DBTables.h"
#include "platform/net/Json.h"
#include "platform/vcl/Graphics.h"

// The installation's settings (environment): the service's base address
// (ZELTA_PLUGBOLETO_URL), the print download's (ZELTA_PLUGBOLETO_URL_IMPRESSAO), the software
// house's CNPJ and token (ZELTA_PLUGBOLETO_CNPJ_SH, ZELTA_PLUGBOLETO_TOKEN_SH), the payee's CNPJ
// (ZELTA_PLUGBOLETO_CNPJ_CEDENTE, the software house's when unset), extra trusted certificates
// (ZELTA_PLUGBOLETO_CA) and how long a rendered PDF is waited for (ZELTA_PLUGBOLETO_ESPERA_PDF,
// seconds, and ZELTA_PLUGBOLETO_INTERVALO_PDF, milliseconds between polls). There is no
// built-in address: without one nothing is sent.
struct TConfiguracaoPlugBoleto {
  std::string Endereco, EnderecoImpressao;
  std::string CnpjSoftwareHouse, TokenSoftwareHouse, CnpjCedente;
  std::string CaFile;
  int EsperaPdfMs = 30000;
  int IntervaloPdfMs = 1000;

  static TConfiguracaoPlugBoleto Le();
  // Raises a Portuguese message naming what is missing.
  void Confere() const;
};

// A rich-text log: a text and its colour. Empty: no log.
using TLogPlugBoleto = std::function<void(const std::string& texto, vcl::TColor cor)>;

// A stored slip.
struct TDadosBoleto {
  double sequencialTitulo = 0;
  double valorBoleto = 0;
  std::string nomeArquivo;
  std::string origem;
  std::string justificativa;
  std::string arquivoBoleto;  // the PDF's bytes
};

// ---- operations
void IncluirBoletosPlugBoleto(data::TDataSet& Boletos, data::TQuery& Observacao,
                              const TLogPlugBoleto& Log = {});
// Origem "FINANCEIRO" or "GESTAO_VENDAS"; Tela "TITULOS_RECEBER" or "E-DOC".
void SolicitarBoletosPlugBoleto(data::TDataSet& Titulos, const std::string& Origem,
                                const std::string& Tela, const std::string& Justificativa);
// Verbo "Print" or "Open"; Pasta, when given, ends with its separator.
void ImprimirBoletosPlugBoleto(data::TQuery& Titulos, const std::string& Verbo,
                               const TLogPlugBoleto& Log = {}, const std::string& Pasta = "");

// ---- helpers
// The slip query's dates that the embedded engine hands over as day numbers (a CASE of dates)
// shown as the dates they are.
void MostraDatasCalculadas(data::TDataSet& Boletos);
net::TJson MontaJSONBoletos(data::TDataSet& Boletos, data::TQuery& Observacao);
net::TJson MontaJSONImpressao(const data::TDataSet& Titulos, const std::vector<std::string>& ids);
// The observation with its placeholders replaced, for the slip query's current row.
std::string SubstituiVariaveisObservacaoPlugBoleto(const std::string& observacao,
                                                   const data::TDataSet& boleto);
// Up to eight messages cut from the observation: sentence by sentence, 70 characters each.
std::vector<std::string> MensagensObservacao(const std::string& observacao);
std::string TipoRemessaConta(const rtl::Variant& contaCorrente);
bool BoletoNaoArmazenado(double titulo);
// Writes the PDF to the user's temporary folder (that user alone may read it), stores it as a
// new slip row of the title and deletes the file, whatever happens.
void GravaBoletoArmazenado(const TDadosBoleto& dados, const std::string& origem,
                           const std::string& justificativa);
