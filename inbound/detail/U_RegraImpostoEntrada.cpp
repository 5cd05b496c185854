#include "inbound/detail/U_RegraImpostoEntrada.h"

#include <cmath>

#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"

// The columns each lookup returns, in the order of the returned row.
const char* const kSelectRegraIcms =
    "ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO,"
    " NATUREZA_ESTABELECIMENTO, ENQUADRAMENTO_ESTABELECIMENTO, DATA_INICIAL, DATA_FINAL,"
    " CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, ALIQUOTA_REDUCAO,"
    " PERC_ST_INTERNO, PERC_ST_MVA, PERC_ST_REDUCAO, ALIQUOTA_DIFERIMENTO, USUARIO_CRIACAO,"
    " DATA_CRIACAO, USUARIO_ALTERACAO, DATA_ALTERACAO, ID_CLASSIFICACAO_FISCAL,"
    " ALIQUOTA_DIFERENCIAL, CREDITA_ICMS, CREDITA_ICMS_ST, CREDITA_DIFERENCIAL_ALIQUOTA,"
    " FORMATO_ICMS_ST_RETIDO, ALIQUOTA_ORIGEM, ALIQUOTA_ICMS_INTERNO";
const char* const kSelectRegraIpi =
    "ID_PARAMETRO_IMP_ENT_IPI, SEQUENCIAL_CATEGORIA_ENTRADA, ID_ENTIDADE, DATA_INICIAL,"
    " DATA_FINAL, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, USUARIO_CRIACAO, DATA_CRIACAO,"
    " USUARIO_ALTERACAO, DATA_ALTERACAO, ID_CLASSIFICACAO_FISCAL, CREDITA_IPI, DEBITA_IPI";
const char* const kSelectRegraPisCofins =
    "ID_PARAMETRO_IMP_ENT_PISCOFINS, SEQUENCIAL_CATEGORIA_ENTRADA,"
    " ENQUADRAMENTO_ESTABELECIMENTO, ID_ENTIDADE, DATA_INICIAL, DATA_FINAL, CODIGO_BASE_CREDITO,"
    " CODIGO_TIPO_CREDITO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, ALIQUOTA_COFINS,"
    " CREDITO_PRESUMIDO, USUARIO_CRIACAO, DATA_CRIACAO, USUARIO_ALTERACAO, DATA_ALTERACAO,"
    " ID_CLASSIFICACAO_FISCAL, CREDITA_PIS, CREDITA_COFINS";

namespace {

TRetornaRegra SemRegra() {
  return TRetornaRegra{rtl::Variant(static_cast<std::int64_t>(0))};
}

// A selector read as the statement reads it: empty counts as 0.
std::int64_t Nvl0(const rtl::Variant& v) {
  return v.IsNull() ? 0 : static_cast<std::int64_t>(std::llround(v.AsFloat()));
}
bool Igual(const rtl::Variant& coluna, std::int64_t dado) {
  return !coluna.IsNull() && Nvl0(coluna) == dado;
}
bool NaoInformado(const rtl::Variant& coluna) {
  return Nvl0(coluna) == 0;
}
std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
// Whole days: the rule ending on the entry day still applies, one starting the next day not.
bool Vigente(const rtl::Variant& inicio, const rtl::Variant& fim, rtl::TDateTime entrada) {
  const rtl::TDateTime dia = rtl::DateOf(entrada);
  if (!inicio.IsNull() && dia < rtl::DateOf(inicio.AsDateTime())) return false;
  if (!fim.IsNull() && dia > rtl::DateOf(fim.AsDateTime())) return false;
  return true;
}

// Whole days, the entry's day bound as Data_entrada and the next as Dia_seguinte: a rule
// starting any time before the next day and ending any time on or after the entry day holds.
// The columns are compared bare, so the rows are not put through a function each.
constexpr const char* kVigencia =
    " AND (i.DATA_INICIAL IS NULL OR i.DATA_INICIAL < :Dia_seguinte)"
    " AND (i.DATA_FINAL IS NULL OR i.DATA_FINAL >= :Data_entrada)";
// What every priority asks of a selector: given or not informed (rows asking neither are
// left out before their priority is worked out).
constexpr const char* kNcmPossivel =
    " AND (NVL(i.ID_CLASSIFICACAO_FISCAL, 0) = 0 OR i.ID_CLASSIFICACAO_FISCAL = "
    ":id_classificacao_fiscal)";

// The selector conditions of each priority, from 1 on.
constexpr const char* kPrioridadesIcms[] = {
    "i.NATUREZA_ESTABELECIMENTO = :natureza_estabelecimento"
    " AND i.ENQUADRAMENTO_ESTABELECIMENTO = :enquadramento_estabelecimento"
    " AND i.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal",
    "i.NATUREZA_ESTABELECIMENTO = :natureza_estabelecimento"
    " AND i.ENQUADRAMENTO_ESTABELECIMENTO = :enquadramento_estabelecimento"
    " AND NVL(i.ID_CLASSIFICACAO_FISCAL, 0) = 0",
    "i.NATUREZA_ESTABELECIMENTO = :natureza_estabelecimento"
    " AND NVL(i.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0"
    " AND i.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal",
    "NVL(i.NATUREZA_ESTABELECIMENTO, 0) = 0"
    " AND i.ENQUADRAMENTO_ESTABELECIMENTO = :enquadramento_estabelecimento"
    " AND i.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal",
    "i.NATUREZA_ESTABELECIMENTO = :natureza_estabelecimento"
    " AND NVL(i.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0 AND NVL(i.ID_CLASSIFICACAO_FISCAL, 0) = 0",
    "NVL(i.NATUREZA_ESTABELECIMENTO, 0) = 0 AND NVL(i.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0"
    " AND i.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal",
    "NVL(i.NATUREZA_ESTABELECIMENTO, 0) = 0"
    " AND i.ENQUADRAMENTO_ESTABELECIMENTO = :enquadramento_estabelecimento"
    " AND NVL(i.ID_CLASSIFICACAO_FISCAL, 0) = 0",
    "NVL(i.NATUREZA_ESTABELECIMENTO, 0) = 0 AND NVL(i.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0"
    " AND NVL(i.ID_CLASSIFICACAO_FISCAL, 0) = 0",
};
constexpr const char* kPrioridadesIpi[] = {
    "i.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal AND i.ID_ENTIDADE = :id_entidade",
    "i.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal",
    "NVL(i.ID_CLASSIFICACAO_FISCAL, 0) = 0",
};
constexpr const char* kPrioridadesPisCofins[] = {
    "i.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal"
    " AND NVL(i.ENQUADRAMENTO_ESTABELECIMENTO, 0) = NVL(:enquadramento_estabelecimento, 0)"
    " AND NVL(i.ID_ENTIDADE, 0) = :id_entidade",
    "i.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal"
    " AND NVL(i.ENQUADRAMENTO_ESTABELECIMENTO, 0) = NVL(:enquadramento_estabelecimento, 0)"
    " AND NVL(i.ID_ENTIDADE, 0) = 0",
    "i.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal"
    " AND NVL(i.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0 AND i.ID_ENTIDADE = :id_entidade",
    "i.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal",
    "NVL(i.ID_CLASSIFICACAO_FISCAL, 0) = 0",
};

// One statement over the category's valid rules: each row counts at the first priority whose
// selectors it meets (a row can meet several), rows meeting none are left out, and the best
// priority comes first, then the lowest id. The rows are read once, not once per priority.
template <std::size_t N>
std::string Consulta(const char* colunas, const char* tabela, const char* id, const char* comum,
                     const char* const (&prioridades)[N]) {
  std::string prioridade = "CASE";
  for (std::size_t p = 0; p < N; ++p)
    prioridade += std::string(" WHEN ") + prioridades[p] + " THEN " + std::to_string(p + 1);
  prioridade += " END";
  return std::string("SELECT ") + colunas + " FROM (SELECT * FROM (SELECT i.*, " + prioridade +
         " PRIORIDADE FROM " + tabela + " i WHERE " + comum + kVigencia + kNcmPossivel +
         ") U WHERE PRIORIDADE IS NOT NULL ORDER BY PRIORIDADE, " + id + ") R WHERE ROWNUM <= 1";
}

void Dias(data::TQuery& q, rtl::TDateTime entrada) {
  const rtl::TDateTime dia = rtl::DateOf(entrada);
  q.ParamByName("Data_entrada")->SetAsDateTime(dia);
  q.ParamByName("Dia_seguinte")->SetAsDateTime(dia + 1);
}

// Opens the lookup: a found rule as its row, none as [0]. Only a rule table that does not
// exist reads as "no rule"; any other failure is a fault the clerk must hear of.
TRetornaRegra Busca(data::TQuery& q) {
  try {
    q.Open();
  } catch (const data::EDatabaseError& e) {
    if (e.ErrorCode() == 942) return SemRegra();
    throw;
  }
  if (q.IsEmpty()) return SemRegra();
  TRetornaRegra r;
  r.reserve(q.FieldCount());
  for (int i = 0; i < q.FieldCount(); ++i) r.push_back(q.Fields()[i]->Value());
  return r;
}

template <typename Prioridade>
TRetornaRegra Escolhe(const std::vector<TRetornaRegra>& linhas, Prioridade prioridade) {
  const TRetornaRegra* melhor = nullptr;
  int melhorPrioridade = 0;
  for (const TRetornaRegra& l : linhas) {
    const int p = prioridade(l);
    if (p == 0) continue;
    if (melhor == nullptr || p < melhorPrioridade ||
        (p == melhorPrioridade && Nvl0(l[0]) < Nvl0((*melhor)[0]))) {
      melhor = &l;
      melhorPrioridade = p;
    }
  }
  return melhor ? *melhor : SemRegra();
}

}  // namespace

bool RegraEncontrada(const TRetornaRegra& regra) {
  return !regra.empty() && !regra[0].IsNull() && regra[0].AsFloat() > 0;
}

bool ImpostoEntradaAutomatico(data::TDatabase& db) {
  return !LeConfiguracao(db, "INICIO_IMPOSTO_ENTRADA_AUTO").IsNull();
}

rtl::Variant InicioImpostoEntradaAutomatico(data::TDatabase& db) {
  const rtl::Variant v = LeConfiguracao(db, "INICIO_IMPOSTO_ENTRADA_AUTO");
  if (!v.IsNull()) return rtl::Variant(v.AsDateTime());
  // A row without the date reads as day zero; no row at all as null.
  data::TQuery q(&db);
  q.SetSQLText("SELECT COUNT(*) FROM ZELTA.CONFIG_ZELTA");
  q.Open();
  return q.Fields()[0]->AsInteger() == 0 ? rtl::Variant() : rtl::Variant(rtl::TDateTime());
}

bool UsaImpostoEntradaAutomatico(data::TDatabase& db, rtl::TDateTime dataEntrada) {
  if (!ImpostoEntradaAutomatico(db)) return false;
  const rtl::Variant inicio = InicioImpostoEntradaAutomatico(db);
  return !inicio.IsNull() && rtl::DateOf(dataEntrada) >= rtl::DateOf(inicio.AsDateTime());
}

TRetornaRegra RetornaRegraIcms(data::TDatabase& db, std::int64_t categoria,
                               const std::string& ufOrigem, const std::string& ufDestino,
                               std::int64_t natureza, std::int64_t enquadramento,
                               std::int64_t classificacao, rtl::TDateTime dataEntrada) {
  static const std::string sql =
      Consulta(kSelectRegraIcms, "ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS", "ID_PARAMETRO_IMP_ENT_ICMS",
               "i.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada"
               " AND i.UF_ORIGEM = :uf_origem AND i.UF_DESTINO = :uf_destino"
               " AND (NVL(i.NATUREZA_ESTABELECIMENTO, 0) = 0"
               "      OR i.NATUREZA_ESTABELECIMENTO = :natureza_estabelecimento)"
               " AND (NVL(i.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0"
               "      OR i.ENQUADRAMENTO_ESTABELECIMENTO = :enquadramento_estabelecimento)",
               kPrioridadesIcms);
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.ParamByName("sequencial_categoria_entrada")->SetAsInteger(categoria);
  q.ParamByName("uf_origem")->SetAsString(ufOrigem);
  q.ParamByName("uf_destino")->SetAsString(ufDestino);
  q.ParamByName("natureza_estabelecimento")->SetAsInteger(natureza);
  q.ParamByName("enquadramento_estabelecimento")->SetAsInteger(enquadramento);
  q.ParamByName("id_classificacao_fiscal")->SetAsInteger(classificacao);
  Dias(q, dataEntrada);
  return Busca(q);
}

TRetornaRegra RetornaRegraIpi(data::TDatabase& db, std::int64_t categoria,
                              std::int64_t classificacao, std::int64_t entidade,
                              rtl::TDateTime dataEntrada) {
  static const std::string sql =
      Consulta(kSelectRegraIpi, "ZELTA_FIS.PARAMETRO_IMP_ENT_IPI", "ID_PARAMETRO_IMP_ENT_IPI",
               "i.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada", kPrioridadesIpi);
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.ParamByName("sequencial_categoria_entrada")->SetAsInteger(categoria);
  q.ParamByName("id_classificacao_fiscal")->SetAsInteger(classificacao);
  q.ParamByName("id_entidade")->SetAsInteger(entidade);
  Dias(q, dataEntrada);
  return Busca(q);
}

TRetornaRegra RetornaRegraPisCofins(data::TDatabase& db, std::int64_t categoria,
                                    std::int64_t classificacao, std::int64_t enquadramento,
                                    std::int64_t entidade, rtl::TDateTime dataEntrada) {
  static const std::string sql = Consulta(
      kSelectRegraPisCofins, "ZELTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS",
      "ID_PARAMETRO_IMP_ENT_PISCOFINS",
      "i.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada", kPrioridadesPisCofins);
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.ParamByName("sequencial_categoria_entrada")->SetAsInteger(categoria);
  q.ParamByName("id_classificacao_fiscal")->SetAsInteger(classificacao);
  q.ParamByName("enquadramento_estabelecimento")->SetAsInteger(enquadramento);
  q.ParamByName("id_entidade")->SetAsInteger(entidade);
  Dias(q, dataEntrada);
  return Busca(q);
}

int PrioridadeRegraIcms(const TRetornaRegra& l, std::int64_t categoria, const std::string& ufOrigem,
                        const std::string& ufDestino, std::int64_t natureza,
                        std::int64_t enquadramento, std::int64_t classificacao,
                        rtl::TDateTime dataEntrada) {
  using namespace regraicms;
  if (l.size() < kColunasRegraIcms) return 0;
  if (!Igual(l[CATEGORIA], categoria) || Texto(l[UF_ORIGEM]) != ufOrigem ||
      Texto(l[UF_DESTINO]) != ufDestino || !Vigente(l[DATA_INICIAL], l[DATA_FINAL], dataEntrada))
    return 0;
  const bool n = Igual(l[NATUREZA], natureza), sn = NaoInformado(l[NATUREZA]);
  const bool e = Igual(l[ENQUADRAMENTO], enquadramento), se = NaoInformado(l[ENQUADRAMENTO]);
  const bool c = Igual(l[CLASSIFICACAO], classificacao), sc = NaoInformado(l[CLASSIFICACAO]);
  if (n && e && c) return 1;
  if (n && e && sc) return 2;
  if (n && se && c) return 3;
  if (sn && e && c) return 4;
  if (n && se && sc) return 5;
  if (sn && se && c) return 6;
  if (sn && e && sc) return 7;
  if (sn && se && sc) return 8;
  return 0;
}

int PrioridadeRegraIpi(const TRetornaRegra& l, std::int64_t categoria, std::int64_t classificacao,
                       std::int64_t entidade, rtl::TDateTime dataEntrada) {
  using namespace regraipi;
  if (l.size() < kColunasRegraIpi) return 0;
  if (!Igual(l[CATEGORIA], categoria) || !Vigente(l[DATA_INICIAL], l[DATA_FINAL], dataEntrada))
    return 0;
  const bool c = Igual(l[CLASSIFICACAO], classificacao);
  if (c && Igual(l[ENTIDADE], entidade)) return 1;
  if (c) return 2;
  if (NaoInformado(l[CLASSIFICACAO])) return 3;
  return 0;
}

int PrioridadeRegraPisCofins(const TRetornaRegra& l, std::int64_t categoria,
                             std::int64_t classificacao, std::int64_t enquadramento,
                             std::int64_t entidade, rtl::TDateTime dataEntrada) {
  using namespace regrapiscofins;
  if (l.size() < kColunasRegraPisCofins) return 0;
  if (!Igual(l[CATEGORIA], categoria) || !Vigente(l[DATA_INICIAL], l[DATA_FINAL], dataEntrada))
    return 0;
  const bool c = Igual(l[CLASSIFICACAO], classificacao);
  const bool mesmoEnquadramento = Nvl0(l[ENQUADRAMENTO]) == enquadramento;
  if (c && mesmoEnquadramento && Nvl0(l[ENTIDADE]) == entidade) return 1;
  if (c && mesmoEnquadramento && Nvl0(l[ENTIDADE]) == 0) return 2;
  if (c && NaoInformado(l[ENQUADRAMENTO]) && Igual(l[ENTIDADE], entidade)) return 3;
  if (c) return 4;
  if (NaoInformado(l[CLASSIFICACAO])) return 5;
  return 0;
}

TRetornaRegra EscolheRegraIcms(const std::vector<TRetornaRegra>& linhas, std::int64_t categoria,
                               const std::string& ufOrigem, const std::string& ufDestino,
                               std::int64_t natureza, std::int64_t enquadramento,
                               std::int64_t classificacao, rtl::TDateTime dataEntrada) {
  return Escolhe(linhas, [&](const TRetornaRegra& l) {
    return PrioridadeRegraIcms(l, categoria, ufOrigem, ufDestino, natureza, enquadramento,
                               classificacao, dataEntrada);
  });
}

TRetornaRegra EscolheRegraIpi(const std::vector<TRetornaRegra>& linhas, std::int64_t categoria,
                              std::int64_t classificacao, std::int64_t entidade,
                              rtl::TDateTime dataEntrada) {
  return Escolhe(linhas, [&](const TRetornaRegra& l) {
    return PrioridadeRegraIpi(l, categoria, classificacao, entidade, dataEntrada);
  });
}

TRetornaRegra EscolheRegraPisCofins(const std::vector<TRetornaRegra>& linhas,
                                    std::int64_t categoria, std::int64_t classificacao,
                                    std::int64_t enquadramento, std::int64_t entidade,
                                    rtl::TDateTime dataEntrada) {
  return Escolhe(linhas, [&](const TRetornaRegra& l) {
    return PrioridadeRegraPisCofins(l, categoria, classificacao, enquadramento, entidade,
                                    dataEntrada);
  });
}
