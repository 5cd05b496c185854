#pragma once
// The rules of building a load's invoices by hand from its order items and weighed batches:
// the header's number, the weight of a line from the load's free batches and the batches it
// takes, and what closing leaves behind. Kept apart from the window so that each rule can be
// tested on its own.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

// Free batches taken for a line: their keys and the sums of their weights.
struct TLotes {
  std::vector<std::int64_t> Chaves;
  double Peso = 0;
  double PesoEmbalagem = 0;
  void Soma(const TLotes& outro);
};

// The first `n` free batches (not tied to an invoice item) by key: of an order item, or of a
// product over the whole load.
TLotes LotesDoItem(data::TDatabase& db, std::int64_t itemPedido, double n);
TLotes LotesDoProduto(data::TDatabase& db, std::int64_t romaneio, std::int64_t produto, double n);

// What a line of `quantidade` of `produto` weighs: the components' batches when the product is
// loaded as its composition; otherwise its own (by order item, or by product over the load when
// `itemPedido` is 0), and only when those weigh nothing, its similar products'.
TLotes PesoDaLinha(data::TDatabase& db, std::int64_t romaneio, std::int64_t produto,
                   std::int64_t itemPedido, double quantidade);

// Ties the batches to the invoice item; frees the batches tied to it. A batch another line took
// meanwhile is refused (the caller's step is undone).
void MarcaLotesDistribuidos(data::TDatabase& db, const TLotes& lotes, std::int64_t itemSaida);
void LiberaLotes(data::TDatabase& db, std::int64_t itemSaida);

struct TNumeroNota {
  std::int64_t Numero = 0;
  std::string Especie;
  std::string Serie;
};
// The number, species and series of a new header of the load, taken from the database's
// numbering of the company: in production the NF-e species and series of its parameters, the
// category's own for documents without fiscal value, else the provisional "NF" series ("U" or
// "-"). Taken inside the insert's step, so a refused insert gives the number back.
TNumeroNota NumeroNotaSaida(data::TDatabase& db, std::int64_t empresa, std::int64_t romaneio);

struct TCabecalhoNota {
  std::int64_t Empresa = 0, Romaneio = 0, Pedido = 0, Cliente = 0, Categoria = 0,
               Transportadora = 0;
  rtl::TDateTime Emissao, Saida;
  // The volumes' species and brand, from the order item the clerk stands on.
  rtl::Variant EspecieVolumes, Marca;
};
struct TNotaGerada {
  std::int64_t Chave = 0;
  TNumeroNota Numero;
};
// Inserts a header: its number is read and written in one step (its own transaction, or a save
// point of the one open), so two clerks never take the same number.
TNotaGerada GeraCabecalhoNota(data::TDatabase& db, const TCabecalhoNota& c);

// Whether a client's block history ends in a block on its latest date (greatest key decides).
bool ClienteBloqueado(data::TDatabase& db, std::int64_t cliente);

// The invoice's totals from its items, discounts and freight, and its weights from the batches
// still tied to its items.
void AtualizaTotaisNota(data::TDatabase& db, std::int64_t nota, double frete);
void AtualizaPesosNota(data::TDatabase& db, std::int64_t nota);

enum class TFechamento { Fecha, Desfeito, NotasInsuficientes };
// Closing: the tax call, the load's invoices without items removed, and the billing undone when
// none is left. NotasInsuficientes: fewer invoices than orders (the window stays open).
TFechamento FechaNotasRomaneio(data::TDatabase& db, std::int64_t romaneio, std::int64_t nota);
