#pragma once
// Billed outbound invoices for the demo and the tests: the invoice with its
// order, load, client, items, receivable titles and ICMS line.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace data {
class TDatabase;
}

namespace hostdb {

struct TItemDemo {
  std::string Codigo;
  std::string Descricao;
  double Quantidade = 1;
  double Peso = 10;
  double Preco = 20;
  std::string Unidade = "KG";
};

struct TNotaDemo {
  int Empresa = 1;
  std::string Situacao = "F";  // 'I' once printed
  std::int64_t NumeroNota = 0;
  std::vector<TItemDemo> Itens;
  int Titulos = 2;
  double Frete = 0;
  std::string ObservacaoCorpo;
  std::string TipoPessoa = "J";  // 'E' foreign
  std::string Uf = "RS";
  std::string Cliente = "Mercado Bom Preço Ltda";
  std::string Documento = "12345678000195";
  std::string Suframa;  // registration, valid until Validade
  rtl::TDateTime ValidadeSuframa;
  rtl::TDateTime Emissao{45292.0};  // 2024-01-01
  bool ComNotaFiscal = true;        // an e-document row
  std::string Especie = "NF";
  int Categoria = 1;          // the order category (99 and 150 choose billing types 4 and 5)
  int OrdemCarregamento = 0;  // the order's place in the load
  std::int64_t Romaneio = 0;  // an existing load to join; 0 opens a load of its own
};

struct TNotaCriada {
  std::int64_t Sequencial = 0;
  std::int64_t Pedido = 0;
  std::int64_t NotaFiscal = 0;
};

// The CNPJ a demo company is made with: each an establishment of its own, of the group's root
// 11444777 with its code as the branch number; company 4 is the root's head office (0001). The
// demo's company 1 is made before with its own (87412356000110); a data set without it gets the
// head office's.
std::string CnpjEmpresaDemo(int codigo);

// A company with its activity and sales parameters (and its CNPJ, CnpjEmpresaDemo);
// ultimaNota < 0 leaves it without a row in the number table.
void CriaEmpresaDemo(data::TDatabase& db, int codigo, const std::string& razaoSocial,
                     const std::string& ramo, std::int64_t ultimaNota, const std::string& sif = "");

TNotaCriada CriaNotaDemo(data::TDatabase& db, const TNotaDemo& nota);

// A demo invoice written by hand, completed as the billing run writes one: its items from what
// its order bills (when it has none), its products' total and total (freight added) from them,
// its NF-e's products, and its receivable titles by its payment condition (when it has none; a
// cancelled or denied invoice, or one without fiscal validity, gets none).
void CompletaNotaDoPedidoDemo(data::TDatabase& db, std::int64_t sequencialNota);

// The 44 digits of an access key (NF-e, NFC-e, CT-e, MDF-e, CF-e): the 43 of its body followed by
// its check digit (modulus 11, weights 2 to 9 from the right).
std::string ChaveComDigito(const std::string& corpo);

// The 44 digits of a series 1 NF-e key of the issuer in Rio Grande do Sul: state, year and
// month, CNPJ, model, series, number, emission form, code and check digit (modulus 11, weights
// 2 to 9 from the right).
std::string ChaveNFeDemo(const std::string& cnpj, std::int64_t numero, int forma,
                         rtl::TDateTime emissao);

// The printer ports of the billing types 3, 4 and 5 ("LPT1", "LPT2", "LPT3").
void CriaTiposFaturamentoDemo(data::TDatabase& db);

// The Marvex firm's companies 6 (its chemical unit) and 8 with their series,
// the billing types' ports and invoices of species "NS"/99 and "NA"/150 and
// long ones for the carry-over; created after the rest of the demo data, whose
// loads keep their numbers.
void CriaNotasMarvexDemo(data::TDatabase& db);

// n items named "PRODUTO 01".. with 10 kg at 20,00 each.
std::vector<TItemDemo> ItensDemo(int n);

// The demo's invoices: company 1 ("FRIG"), companies 4 and 5 of the Corvane
// plants and company 7; a long invoice, a SUFRAMA client and a foreign client.
void CriaNotasDemo(data::TDatabase& db);

}  // namespace hostdb

namespace hostdb {

// A service invoice of the Dolmars firm with n service items (descriptions of
// 30 characters, the third one of 100), an e-document row and its tax line, issued that day.
TNotaCriada CriaNotaServicoDemo(data::TDatabase& db, int itens, std::int64_t numero,
                                const std::string& observacao = "",
                                rtl::TDateTime emissao = rtl::TDateTime(45292.0));

}  // namespace hostdb

namespace hostdb {

// The exchange rate of an order's container: a sales order in the currency
// named moeda (an index of its own, created when missing), its commercial
// invoice and one container of the order with a product under that invoice.
void CriaCotacaoDemo(data::TDatabase& db, std::int64_t pedido, const std::string& moeda,
                     double taxa);

// The export invoices of the Marvex form of the CP unit (company 8): a client
// abroad with the order's note and the container's exchange rate.
void CriaNotasMarvexCPDemo(data::TDatabase& db);

}  // namespace hostdb
