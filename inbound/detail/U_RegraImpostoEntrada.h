#pragma once
// The automatic entry-tax rules: whether they are configured and from which day, and the best
// ICMS, IPI and PIS/COFINS rule the fiscal staff keep for one inbound item. A rule row can
// qualify at several priorities and counts at its best one; among rules of the same best
// priority the lowest id wins, so the same item always gets the same rule. The choice is also
// a plain function over rows held in memory (the imports that read the rules once, the tests).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

namespace data {
class TDatabase;
}

// One rule's columns in the table's order (element 0 the rule's id, positive), or the single
// element 0 when no rule applies.
using TRetornaRegra = std::vector<rtl::Variant>;

// The number of columns a found rule of each tax returns.
inline constexpr std::size_t kColunasRegraIcms = 28;
inline constexpr std::size_t kColunasRegraIpi = 14;
inline constexpr std::size_t kColunasRegraPisCofins = 19;

// Positions in the returned row that the callers read.
namespace regraicms {
enum : std::size_t {
  ID = 0,
  CATEGORIA = 1,
  UF_ORIGEM = 2,
  UF_DESTINO = 3,
  NATUREZA = 4,
  ENQUADRAMENTO = 5,
  DATA_INICIAL = 6,
  DATA_FINAL = 7,
  CFOP = 8,
  CST = 9,
  ALIQUOTA = 10,
  ALIQUOTA_REDUCAO = 11,
  PERC_ST_INTERNO = 12,
  PERC_ST_MVA = 13,
  PERC_ST_REDUCAO = 14,
  ALIQUOTA_DIFERIMENTO = 15,
  CLASSIFICACAO = 20,
  ALIQUOTA_DIFERENCIAL = 21,
  CREDITA_ICMS = 22,
  CREDITA_ICMS_ST = 23,
  CREDITA_DIFERENCIAL_ALIQUOTA = 24,
  FORMATO_ICMS_ST_RETIDO = 25,
  ALIQUOTA_ORIGEM = 26,
  ALIQUOTA_ICMS_INTERNO = 27
};
}
namespace regraipi {
enum : std::size_t {
  ID = 0,
  CATEGORIA = 1,
  ENTIDADE = 2,
  DATA_INICIAL = 3,
  DATA_FINAL = 4,
  CST = 5,
  ALIQUOTA = 6,
  CLASSIFICACAO = 11,
  CREDITA_IPI = 12,
  DEBITA_IPI = 13
};
}
namespace regrapiscofins {
enum : std::size_t {
  ID = 0,
  CATEGORIA = 1,
  ENQUADRAMENTO = 2,
  ENTIDADE = 3,
  DATA_INICIAL = 4,
  DATA_FINAL = 5,
  BASE_CREDITO = 6,
  TIPO_CREDITO = 7,
  CST = 8,
  ALIQUOTA_PIS = 9,
  ALIQUOTA_COFINS = 10,
  CREDITO_PRESUMIDO = 11,
  CLASSIFICACAO = 16,
  CREDITA_PIS = 17,
  CREDITA_COFINS = 18
};
}

// The columns of each rule table in the order a found rule returns them, for reading rules into
// memory (the imports, the choice over rows below).
extern const char* const kSelectRegraIcms;
extern const char* const kSelectRegraIpi;
extern const char* const kSelectRegraPisCofins;

// Element 0 greater than 0.
bool RegraEncontrada(const TRetornaRegra& regra);

// True when the configuration row has a start day for the automatic rules (false without a
// row). Database errors reach the caller.
bool ImpostoEntradaAutomatico(data::TDatabase& db);
// The start day of the automatic rules: null without a configuration row, the zero date when
// the column is empty. Database errors reach the caller.
rtl::Variant InicioImpostoEntradaAutomatico(data::TDatabase& db);
// Whether a note entered on `dataEntrada` uses the automatic rules: configured, and the entry
// day not before the start day (whole days compared).
bool UsaImpostoEntradaAutomatico(data::TDatabase& db, rtl::TDateTime dataEntrada);

// The best rule of each tax for an item, in one statement with bound parameters. A rule table
// that does not exist gives [0]; every other database error is raised.
TRetornaRegra RetornaRegraIcms(data::TDatabase& db, std::int64_t categoria,
                               const std::string& ufOrigem, const std::string& ufDestino,
                               std::int64_t natureza, std::int64_t enquadramento,
                               std::int64_t classificacao, rtl::TDateTime dataEntrada);
TRetornaRegra RetornaRegraIpi(data::TDatabase& db, std::int64_t categoria,
                              std::int64_t classificacao, std::int64_t entidade,
                              rtl::TDateTime dataEntrada);
TRetornaRegra RetornaRegraPisCofins(data::TDatabase& db, std::int64_t categoria,
                                    std::int64_t classificacao, std::int64_t enquadramento,
                                    std::int64_t entidade, rtl::TDateTime dataEntrada);

// The same choice over rule rows held in memory, each row in its table's column order (as a
// found lookup returns it). Priority 0: the row does not qualify.
int PrioridadeRegraIcms(const TRetornaRegra& linha, std::int64_t categoria,
                        const std::string& ufOrigem, const std::string& ufDestino,
                        std::int64_t natureza, std::int64_t enquadramento,
                        std::int64_t classificacao, rtl::TDateTime dataEntrada);
int PrioridadeRegraIpi(const TRetornaRegra& linha, std::int64_t categoria,
                       std::int64_t classificacao, std::int64_t entidade,
                       rtl::TDateTime dataEntrada);
int PrioridadeRegraPisCofins(const TRetornaRegra& linha, std::int64_t categoria,
                             std::int64_t classificacao, std::int64_t enquadramento,
                             std::int64_t entidade, rtl::TDateTime dataEntrada);
TRetornaRegra EscolheRegraIcms(const std::vector<TRetornaRegra>& linhas, std::int64_t categoria,
                               const std::string& ufOrigem, const std::string& ufDestino,
                               std::int64_t natureza, std::int64_t enquadramento,
                               std::int64_t classificacao, rtl::TDateTime dataEntrada);
TRetornaRegra EscolheRegraIpi(const std::vector<TRetornaRegra>& linhas, std::int64_t categoria,
                              std::int64_t classificacao, std::int64_t entidade,
                              rtl::TDateTime dataEntrada);
TRetornaRegra EscolheRegraPisCofins(const std::vector<TRetornaRegra>& linhas,
                                    std::int64_t categoria, std::int64_t classificacao,
                                    std::int64_t enquadramento, std::int64_t entidade,
                                    rtl::TDateTime dataEntrada);
