#pragma once
// A warehouse's return file for a load shipped from it: every line cut by the warehouse's
// import layout, checked line by line and per order and product by the database, and applied
// to the load when no obligatory inconsistency was found; an import can be undone.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Variant.h"

namespace data {
class TDatabase;
}

// One field of the layout: its name and where it stands in a line (first character is 1).
struct TCampoLayoutRemessa {
  std::string Nome;
  int PosicaoInicial = 1;
  int Tamanho = 0;
};

// The texts of one line, trimmed, by field name; a field the layout lacks is not `Tem`.
struct TCampoLinha {
  bool Tem = false;
  std::string Texto;
};

struct TLinhaRemessa {
  TCampoLinha SequencialPedido, CodigoProduto, Quantidade, Peso, CodigoBarra, Unidade, Carga,
      LinhaEntrega;
};

// Cuts a line: the first layout field of each name (by position) counts; a line shorter than
// a field gives a shorter or empty text.
TLinhaRemessa CortaLinhaRemessa(const std::vector<TCampoLayoutRemessa>& layout, std::string_view linha);

// A number written with "." as decimal separator (whatever the user's separator), the whole
// text; false when it is none.
bool NumeroArquivo(const std::string& texto, double& valor);

// The return layout of the warehouse, every field of every record by position.
std::vector<TCampoLayoutRemessa> LayoutRetornoArmazenagem(data::TDatabase& db, const rtl::Variant& armazem);

struct TSituacaoRemessa {
  bool Importado = false;  // the load keeps a return file
  int Inconsistencias = 0;
  int Obrigatorias = 0;
};

TSituacaoRemessa SituacaoRemessa(data::TDatabase& db, std::int64_t romaneio);

// Stores the file on the load, checks it and applies it when nothing obligatory was found,
// in one transaction (joined when the caller has one open). Raises on any error after
// undoing its own transaction.
TSituacaoRemessa ImportaRemessaArmazenagem(data::TDatabase& db, std::int64_t romaneio,
                                           const std::vector<TCampoLayoutRemessa>& layout,
                                           const rtl::Bytes& arquivo);

// Undoes an import in a transaction of its own.
TSituacaoRemessa DesfazImportacaoRemessa(data::TDatabase& db, std::int64_t romaneio);
