#pragma once
// The bank-slip printouts of billed invoices: one slip per receivable title
// of the slip dialog's query, each on a page of its own, on the pre-printed
// form of a bank or a customer firm. A member is a page and a grid on the
// printout engine; the run, the numbering and the write-back are shared.
//
// The set-up dialog comes first: a cancelled one numbers and prints nothing.
// Each title is numbered, composed and marked printed in a step of its own
// (one committed transaction) under the lock of its row and of its bank's
// row, so that two clerks printing at once never give one slip number twice.
// A title that carries a slip number already keeps it; the counter advances
// only over titles that take a new one. A preview writes nothing.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "printouts/Impressao.h"

namespace data {
class TQuery;
}

namespace impressao {

struct TLayoutBoleto {
  const char* Nome = "";
  // The page every member sets before the job opens.
  int Linhas = 24, Colunas = 82;
  print::TTamanhoQteLPP Lpp = print::Seis;
  print::TFonteTamanhoPadrao Pitch = print::S12cpp;
  // The title observations of the cooperative, when CODIGO_COOPERATIVA > 0.
  bool Observacoes = false;
  std::span<const TCampo> Campos;
};

// A field whose text ends at column fim (printed from fim + 1 minus its length).
constexpr TCampo Ate(TCampo c, int fim) {
  c.Coluna = 1;
  return c.D(fim);
}

// Values each slip computes for its grid (TOrigem::Valor):
//   "NUMERO_BOLETO"          the slip number, "1.000"
//   "MORA_DIARIA_MOEDA"      MORA_DIARIA in currency format
//   "PERMANENCIA"            "Permanencia por dia: " and MORA_DIARIA in currency
//   "JUROS"                  VALOR times MORA in currency format
//   "VALOR_DESCONTO_MOEDA"   VALOR_DESCONTO in currency format
//   "CNPJ_CEDENTE_BB"        "CNPJ cedente : " and CNPJ
//   "CNPJ_CEDENTE"           "CNPJ cedente: " and CNPJ
//   "TAXA"                   "Taxa Adicional: " and TAXA_ADICIONAL ("###,##0.00")
//   "COBRA_TAXA"             "S" when VALOR_MINIMO_BOLETO is above VALOR
//   "PAGADOR"                RAZAO_SOCIAL " - " CNPJ_CLIENTE
//   "ENDERECO_BAIRRO"        ENDERECO " - " BAIRRO
//   "CEP_CIDADE"             CEP " - " CIDADE
//   "CEP_CIDADE_UF"          CEP " - " CIDADE " - " UF
//   "CLIENTE_REPRESENTANTE"  CODIGO_CLIENTE "/" CODIGO_REPRESENTANTE
//   "OBSERVACAO"             "Nota Fiscal: " and the title's observations joined by "/"

// An amount in the currency format of the module's settings ("R$ 1.234,56").
std::string Moeda(double valor);

// Prints the slips of the caller's slip query (its statement and parameters
// set; it may be closed) on the caller's text printer.
void ImprimeBoletos(data::TQuery& consulta, print::TRDprint& rd, const TLayoutBoleto& layout);

const TLayoutBoleto& LayoutBoletoBancoDoBrasil();
const TLayoutBoleto& LayoutBoletoBradesco();
const TLayoutBoleto& LayoutBoletoCredinosp();
const TLayoutBoleto& LayoutBoletoReal();
const TLayoutBoleto& LayoutBoletoVarnel();

// Test hook: called with the title and its new slip number while the title's
// step holds its locks, before it commits.
std::function<void(double titulo, const std::string& numero)> SetGanchoBoletoNumerado(
    std::function<void(double, const std::string&)> gancho);

// Every slip layout, for the checks of their grids.
std::vector<const TLayoutBoleto*> TodosLayoutsBoleto();

}  // namespace impressao

void ImprimeBoletosNotaSaidaBancoDoBrasil(data::TQuery*& consulta, print::TRDprint*& rd);
void ImprimeBoletosNotaSaidaBradesco(data::TQuery*& consulta, print::TRDprint*& rd);
void ImprimeBoletosNotaSaidaCredinosp(data::TQuery*& consulta, print::TRDprint*& rd);
void ImprimeBoletosNotaSaidaReal(data::TQuery*& consulta, print::TRDprint*& rd);
void ImprimeBoletoVarnel(data::TQuery*& consulta, print::TRDprint*& rd);
