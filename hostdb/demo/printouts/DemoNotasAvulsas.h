#pragma once
// Manual outbound invoices (ORIGEM 'M') for the standalone-invoice printouts:
// the invoice with its client, service-item rows, receivable titles and ICMS
// line, and the demo's set of them.
#include <cstdint>
#include <string>
#include <vector>

#include "hostdb/demo/billing/DemoNotas.h"

namespace hostdb {

struct TItemAvulsoDemo {
  std::string Codigo;  // a product of that code is made, with classification 01
  std::string Descricao;
  double Quantidade = 1;
  double Peso = 10;
  double Preco = 20;
  std::string Unidade = "KG";
  double Icms = 12;
  double Ipi = 0;
};

struct TNotaAvulsaDemo {
  int Empresa = 1;
  std::int64_t Numero = 0;
  std::string Serie = "2";  // the manual forms' own series, apart from the billed invoices'
  std::string Situacao = "F";  // 'I' once printed
  std::vector<TItemAvulsoDemo> Itens;
  int Titulos = 1;
  std::string NumeroTitulo;  // the first title's number; empty: "<number>-1"
  std::string TipoFrete = "C";  // 'C' CIF, 'F' FOB
  double Frete = 0;
  double AliquotaFrete = 0;
  std::string ObservacaoCorpo;
  std::string ObservacaoAdicional;
  std::string TipoPessoa = "J";  // 'E' foreign
  std::string Uf = "RS";
  std::string Cliente = "Agropecuária Serra Verde Ltda";
  std::string Documento = "12345678000195";
  std::int64_t Propriedade = 0;  // a rural property the goods leave from
  std::string Origem = "M";
};

TNotaCriada CriaNotaAvulsaDemo(data::TDatabase& db, const TNotaAvulsaDemo& nota);

// A rural property of a producer, in a town known by its postal code.
std::int64_t CriaPropriedadeRuralDemo(data::TDatabase& db, const std::string& nome,
                                      const std::string& inscricao);

// n items "PRODUTO AVULSO 01".. of 10 kg at 20,00.
std::vector<TItemAvulsoDemo> ItensAvulsosDemo(int n);

// The demo's manual invoices of companies 1, 4, 5, 6, 7 and 60: long
// descriptions, observations, CIF and FOB freight and a rural property.
void CriaNotasAvulsasDemo(data::TDatabase& db);

// The demo database's company 2, a plant of the Corvane group under
// inspection (its invoices carry the producer's fixed name), with a manual
// invoice. Only the host program's demo database has it: the tests' demo
// data leaves company 2 to the tests that make it their own way. Company 3
// (CriaNotasAvulsasEmpresa3Demo) comes with it.
void CriaNotasAvulsasEmpresa2Demo(data::TDatabase& db);

// The product's own observation, printed under its item, and, with lote, a
// material of its own kept by batch and validity (UTILIZA_LOTE_VALIDADE 'S').
void ObservacaoProdutoDemo(data::TDatabase& db, const std::string& produto,
                           const std::string& observacao, bool lote);

// A tax withheld at the source on the invoice (PIS, COFINS, CSLL, IRRF...):
// its tax type (made when missing) and the invoice's tax row.
void RetencaoDemo(data::TDatabase& db, std::int64_t sequencialNota, int tipoImposto,
                  const std::string& descricao, double aliquota, double valor);

}  // namespace hostdb
