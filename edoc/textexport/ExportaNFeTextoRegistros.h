#pragma once
// The records of the NF-e text layout an outside emitter imports: a file is "NOTA FISCAL|" with
// its count, then each invoice's block; a record is its tag, each field followed by "|", and a
// carriage return alone. Values are written as the queries give them (their formats included).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace data {
class TDataSet;
}

namespace nfetexto {

// One row of a query, looked up by column name without regard to case.
class TLinha {
 public:
  TLinha() = default;
  TLinha(std::initializer_list<std::pair<std::string, std::string>> valores);
  void Define(const std::string& coluna, const std::string& valor);
  // A column the row does not have stops the writer, as the query component would.
  const std::string& operator[](std::string_view coluna) const;
  bool Tem(std::string_view coluna) const;
  // The current row of a dataset, every column as text (null as empty).
  static TLinha Da(const data::TDataSet& consulta);

 private:
  std::unordered_map<std::string, std::string> valores_;
};

// What one invoice's block is written from.
struct TNotaTexto {
  TLinha nota;
  std::vector<TLinha> itens;
  std::vector<TLinha> titulos;      // kinds "F" and "A"
  std::vector<TLinha> referencias;  // kinds "A", "DE" and "DS"
  std::string numero;               // the invoice number of record B
  std::string complemento;          // appended to infCpl in record Z
};

// The document kinds: "F", "A", "DE" outbound; "DS", "FE", "ES", "EC" inbound.
bool TipoSaida(const std::string& tpnf);
bool TipoValido(const std::string& tpnf);

std::string CabecalhoArquivo(int quantidade);
// The block of one invoice in record order; accents are still to be folded.
std::string RegistrosNota(const TNotaTexto& nota, const std::string& tpnf);
// The records of one item, numbered by the caller (items of an invoice run from 1).
std::string RegistrosItem(const TLinha& item, int numero);

}  // namespace nfetexto
