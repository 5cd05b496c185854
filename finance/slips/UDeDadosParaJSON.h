#pragma once
// The bank-slip service's field maps: which column of a row goes to which JSON member, as
// what. Both maps live from module start to unload; members are written in map order.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DB.h"
#include "platform/net/Json.h"

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
 public:
  TDeDadosParaJSON(std::string coluna, std::string api, TJSONTipoCampo tipo)
      : coluna_(std::move(coluna)), api_(std::move(api)), tipo_(tipo) {}

  const std::string& NomeColunaDataSet() const { return coluna_; }
  void SetNomeColunaDataSet(const std::string& v) { coluna_ = v; }
  const std::string& NomeColunaAPI() const { return api_; }
  void SetNomeColunaAPI(const std::string& v) { api_ = v; }
  TJSONTipoCampo TipoDoCampoJSON() const { return tipo_; }
  void SetTipoDoCampoJSON(TJSONTipoCampo v) { tipo_ = v; }

 private:
  std::string coluna_;  // empty: the member always takes its default
  std::string api_;
  TJSONTipoCampo tipo_;
};

// An ordered map that owns its entries; look-up by column name ignores letter case.
class TMapaCampos {
 public:
  void Add(const std::string& coluna, const std::string& api, TJSONTipoCampo tipo = tpString);
  int Count() const { return static_cast<int>(itens_.size()); }
  const TDeDadosParaJSON& operator[](int i) const { return *itens_[static_cast<size_t>(i)]; }
  // -1 when no entry reads that column.
  int IndexOf(const std::string& coluna) const;

 private:
  std::vector<std::unique_ptr<TDeDadosParaJSON>> itens_;
};

const TMapaCampos& MapaCamposBoleto();
const TMapaCampos& MapaCamposImpressao();

// The current row of the dataset as an object with one member per entry of the map (the
// slip rules; with impressao the print request's). Conversion errors raise.
net::TJson LinhaParaJSON(const data::TDataSet& linha, const TMapaCampos& mapa,
                         bool impressao = false);
