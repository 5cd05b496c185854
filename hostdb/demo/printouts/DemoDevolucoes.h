#pragma once
// Customer returns for the return-invoice printouts: the billed invoice the goods came on,
// the inbound note that books them with its ICMS rows, the return with its referenced invoices
// and returned items, and the demo's set of them.
#include <cstdint>
#include <string>
#include <vector>

#include "hostdb/demo/billing/DemoNotas.h"

namespace hostdb {

struct TDescontoDemo {
  std::string Tipo;  // "PR" promotional, "CO" granted, "ES" not listed on returns
  double Percentual = 0;
  double Valor = 0;
};

struct TDevolucaoDemo {
  int Empresa = 4;
  std::int64_t NotaEntrada = 0;  // the inbound note's number
  std::string Situacao;          // the return's own: "", "I" printed, "C" cancelled
  std::string SituacaoEntrada;   // the inbound note's
  std::string TipoNota;          // "T" keeps the inbound number
  // Returned items, all from the first referenced invoice (made with them).
  std::vector<TItemDemo> Itens;
  // Numbers of the referenced invoices: the first carries the items, the others none.
  // Empty: the return refers to no invoice.
  std::vector<std::int64_t> Referencias{1};
  std::vector<TDescontoDemo> Descontos;  // of the first referenced invoice
  std::string Observacao;                // the return's own
  std::string Observacoes;               // the inbound note's
  int LinhasIcms = 1;                    // ICMS rows of the inbound note
  bool Lotes = false;  // each item back with a batch: a stock-account entry and its number
  std::int64_t PropriedadeAgricola = 0;  // the referenced invoices' rural property (ZELTA_AGR)
  std::string TipoPessoa = "J";
  std::string Uf = "RS";
  std::string Cliente = "Comercial Santa Rita Ltda";
  std::string Documento = "12345678000195";
};

struct TDevolucaoCriada {
  std::int64_t Id = 0;              // ID_DEVOLUCAO_CLIENTE
  std::int64_t NotaEntrada = 0;     // SEQUENCIAL_NOTA_ENTRADA
  std::vector<std::int64_t> Notas;  // SEQUENCIAL_NOTA_SAIDA of the referenced invoices
};

// n products "PRODUTO DEVOLVIDO 01".. (codes 7801..), of the ICMS group the return forms
// read, each its own material of one unit a box in the demo's product line, 10 kg at 20,00.
std::vector<TItemDemo> ItensDevolucaoDemo(int n);

// A farm of the agricultural schema, whose name and address print as a return's address.
std::int64_t CriaPropriedadeAgricolaDemo(data::TDatabase& db, const std::string& nome,
                                         const std::string& endereco);

TDevolucaoCriada CriaDevolucaoDemo(data::TDatabase& db, const TDevolucaoDemo& d);

// The demo's returns of companies 4, 5 and 7: discounts, several referenced invoices, an
// observation and a long item list.
std::vector<TDevolucaoCriada> CriaDevolucoesDemo(data::TDatabase& db);

}  // namespace hostdb
