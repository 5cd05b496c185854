#pragma once
// The weighing files the plant's box scale writes for each order of a load
// (<order>.EXP, one weighed box or batch per line, fixed columns) and their
// import into the order items' batch rows. The import is all or nothing: every
// file of the load is read and checked before the first row is written, and
// the rows and the orders' updates go in one transaction.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

namespace data {
class TDatabase;
}

// One line of a weighing file, cut and derived.
struct TLinhaPesagem {
  std::int64_t Pedido = 0;    // SEQUENCIAL_PEDIDO
  std::string CodigoProduto;  // as in the file, trimmed
  std::string NumeroCaixa;
  std::string IdLote;
  double Peso = 0;           // net, kg
  double PesoEmbalagem = 0;  // kg
  double Quantidade = 0;
  rtl::TDateTime DataProducao{};
};

// A file or line that cannot be imported; the text names the file and the line.
class EArquivoPesagem : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// "001234.EXP": the order key with at least six digits.
std::string NomeArquivoPesagem(std::int64_t pedido);
// The folder the files are read from: the setting ZELTA_PASTA_PESAGEM, else the system's
// temporary folder; always with its trailing separator.
std::string PastaArquivosPesagem();

// Cuts one line. The numbers use the file's decimal comma and period thousands separator,
// whatever the module's format settings are. Throws EArquivoPesagem with the reason.
TLinhaPesagem LeLinhaPesagem(const std::string& linha);

// A line ready to be written: the product and the order item it belongs to.
struct TLotePesagem {
  TLinhaPesagem Linha;
  std::int64_t SequencialProduto = 0;
  std::int64_t SequencialItemPedido = 0;
};

// Reads and checks every file of the load's active orders (SITUACAO 'A'), in order-key
// order. Missing file, malformed line, unknown product or order item, a batch already on
// its order item (in the database or earlier in the files): EArquivoPesagem naming the file
// and line. Nothing is written.
std::vector<TLotePesagem> LeArquivosPesagem(data::TDatabase& db, std::int64_t romaneio,
                                            const std::string& pasta);

// The whole import in one transaction: the batch rows, then for each order every item
// marked shipped and brought up to date by the database's batch package. `situacao` is told
// what is being done ("Buscando arquivos..." ...). Returns the number of rows written.
int ImportaPesosRomaneio(data::TDatabase& db, std::int64_t romaneio, const std::string& pasta,
                         const std::function<void(const std::string&)>& situacao = {});
