#include "orders/items/LiberacaoPreco.h"

#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

namespace liberacao {

namespace {

double Num(data::TDataSet& q, const char* campo) {
  const rtl::Variant v = q.FieldByName(campo)->Value();
  return v.IsNull() ? 0.0 : v.AsFloat();
}

// A table priced by quantity: the first band whose upper bound holds the quantity, or whose
// next band is not set; past the fifth, the sixth.
double PrecoPorFaixa(data::TDataSet& v, double base, double quantidade) {
  static const char* const faixas[] = {"FAIXA1", "FAIXA2", "FAIXA3", "FAIXA4", "FAIXA5", "FAIXA6"};
  static const char* const descontos[] = {"VLR_DESCONTO_FAIXA",  "VLR_DESCONTO_FAIXA2",
                                          "VLR_DESCONTO_FAIXA3", "VLR_DESCONTO_FAIXA4",
                                          "VLR_DESCONTO_FAIXA5", "VLR_DESCONTO_FAIXA6"};
  for (int i = 0; i < 5; ++i) {
    const rtl::Variant limite = v.FieldByName(faixas[i])->Value();
    const bool semProxima = v.FieldByName(faixas[i + 1])->Value().IsNull();
    if ((!limite.IsNull() && quantidade <= limite.AsFloat()) || semProxima)
      return base + Num(v, descontos[i]);
  }
  return base + Num(v, descontos[5]);
}

}  // namespace

const char* const kSqlCondicoesValidas =
    "SELECT DISTINCT CP.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.CODIGO_CONDICAO_PAGAMENTO,"
    " CP.DESCRICAO, CS.PRINCIPAL"
    " FROM ZELTA_VEN.CONDICAO_PAGAMENTO CP, ZELTA_FIN.CONDICAO_SITUACAO CS,"
    " ZELTA_FIN.CLIENTE C, ZELTA_VEN.TABELA_PRECO T"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE"
    " AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"
    " AND CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO"
    " AND T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO"
    " AND (T.TIPO_PRECO = 'UN'"
    "   OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM ZELTA_VEN.TABELA_PRECO_CONDICAO TC"
    "       WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
    "         AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO))"
    "   OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PRECO IP"
    "       WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
    "         AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)))";

std::optional<TPrecoTabelaProduto> PrecoTabelaProduto(data::TDatabase& db,
                                                      const rtl::Variant& tabela,
                                                      const rtl::Variant& produto,
                                                      const rtl::Variant& condicao,
                                                      double quantidade) {
  if (tabela.IsNull() || produto.IsNull()) return std::nullopt;
  data::TQuery q(&db);
  // A table priced by condition has one row per condition: the condition's own row first,
  // then a row for every condition.
  q.SetSQLText(
      "SELECT V.PRECO, V.DESCONTO, V.PERMITE_DESCONTO, V.PRECO_CUSTO, V.VENDA_LIBERADA,"
      " V.VARIACAO_UNIDADE_VENDIDA, V.FAIXA1, V.FAIXA2, V.FAIXA3, V.FAIXA4, V.FAIXA5, V.FAIXA6,"
      " V.VLR_DESCONTO_FAIXA, V.VLR_DESCONTO_FAIXA2, V.VLR_DESCONTO_FAIXA3,"
      " V.VLR_DESCONTO_FAIXA4, V.VLR_DESCONTO_FAIXA5, V.VLR_DESCONTO_FAIXA6,"
      " NVL(TC.ACRESCIMO, 0) ACRESCIMO, NVL(TC.PRECISAO, 0) PRECISAO,"
      " NVL(TC.LIMITE_DESCONTO, 0) LIMITE_DESCONTO"
      " FROM ZELTA_VEN.V_TABELA_PRECO_VARIACAO V"
      " LEFT JOIN ZELTA_VEN.TABELA_PRECO_CONDICAO TC"
      "   ON TC.SEQUENCIAL_TABELA_PRECO = V.SEQUENCIAL_TABELA_PRECO"
      "  AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO"
      " WHERE V.SEQUENCIAL_TABELA_PRECO = :TABELA AND V.SEQUENCIAL_PRODUTO = :PRODUTO"
      "   AND (V.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL"
      "        OR V.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO)"
      " ORDER BY NVL(V.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) DESC, V.ID_ITEM_PRECO");
  q.ParamByName("TABELA")->SetValue(tabela);
  q.ParamByName("PRODUTO")->SetValue(produto);
  q.ParamByName("CONDICAO")->SetValue(condicao.IsNull() ? rtl::Variant(0.0) : condicao);
  q.Open();
  if (q.Eof()) return std::nullopt;
  TPrecoTabelaProduto r;
  const double precoTabela = Num(q, "PRECO");
  const double base = Num(q, "PERMITE_DESCONTO") == 1
                          ? precoTabela - precoTabela * Num(q, "DESCONTO") / 100
                          : precoTabela;
  r.PRECO_ORIGINAL = precoTabela;
  r.PRECO_CUSTO = Num(q, "PRECO_CUSTO");
  r.VENDA_LIBERADA = q.FieldByName("VENDA_LIBERADA")->Value();
  double preco = Num(q, "VARIACAO_UNIDADE_VENDIDA") == 1 ? PrecoPorFaixa(q, base, quantidade)
                                                         : r.PRECO_ORIGINAL;
  const double acrescimo = Num(q, "ACRESCIMO");
  const double limite = Num(q, "LIMITE_DESCONTO");
  const int precisao = static_cast<int>(Num(q, "PRECISAO"));
  const double precoBase = preco;
  if (acrescimo != 0) preco += rtl::RoundDecimal(precoBase * acrescimo / 100, precisao);
  if (limite != 0) preco -= rtl::RoundDecimal(precoBase * limite / 100, precisao);
  r.PRECO = preco;
  return r;
}

std::vector<TFaixaLiberacao> FaixasUsuario(data::TDatabase& db) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT F.PERCENTUAL_MINIMO, F.PERCENTUAL_MAXIMO, F.TIPO_FAIXA"
      " FROM ZELTA_VEN.FAIXA_LIBERACAO_PRECO F, ZELTA_VEN.FAIXA_LIBERACAO_PRECO_USER U"
      " WHERE U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO"
      "   AND TRIM(U.USUARIO) = TRIM(USER)"
      " ORDER BY F.PERCENTUAL_MINIMO, F.ID_FAIXA_LIBERACAO_PRECO");
  q.Open();
  std::vector<TFaixaLiberacao> faixas;
  for (; !q.Eof(); q.Next()) {
    const rtl::Variant tipo = q.FieldByName("TIPO_FAIXA")->Value();
    faixas.push_back({Num(q, "PERCENTUAL_MINIMO"), Num(q, "PERCENTUAL_MAXIMO"),
                      tipo.IsNull() ? std::string() : tipo.AsString()});
  }
  return faixas;
}

bool PermiteForaFaixa(data::TDatabase& db) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT NVL(PERMITE_PREC_FORA_FX_LIBERACAO, 0) PERMITE FROM ZELTA_RH.FUNCIONARIO"
      " WHERE USERNAME = TRIM(USER)");
  q.Open();
  return !q.Eof() && Num(q, "PERMITE") != 0;
}

TVerificacaoFaixa VerificaFaixa(double anterior, double liberado,
                                const std::vector<TFaixaLiberacao>& faixas,
                                const std::function<bool()>& permiteForaFaixa) {
  TVerificacaoFaixa r;
  if (!(anterior > liberado)) return r;
  r.Percentual = Arredonda(2, (anterior - liberado) / anterior * 100);
  r.Valor = Arredonda(2, anterior - liberado);
  if (faixas.empty()) {
    if (permiteForaFaixa()) {
      r.Resultado = TResultadoFaixa::ForaFaixa;
    } else {
      r.Resultado = TResultadoFaixa::Recusada;
      r.Mensagem = "Usuário não tem permissão para liberação de preço.";
    }
    return r;
  }
  for (const TFaixaLiberacao& f : faixas) {
    const double valor = f.PorValor() ? r.Valor : r.Percentual;
    if (f.minimo <= valor && valor <= f.maximo) {
      r.Resultado = TResultadoFaixa::DentroFaixa;
      return r;
    }
  }
  if (permiteForaFaixa()) {
    r.Resultado = TResultadoFaixa::ForaFaixa;
    return r;
  }
  // The message speaks the language of the last range tried.
  r.Resultado = TResultadoFaixa::Recusada;
  r.Mensagem = "Usuário não tem permissão de liberação de preço de ";
  if (faixas.back().PorValor())
    r.Mensagem += rtl::FormatFloat("R$ ##,###,##0.0000", liberado);
  else
    r.Mensagem += rtl::FloatToStr(r.Percentual) + "%";
  return r;
}

TVerificacaoFaixa VerificaFaixaUsuario(data::TDatabase& db, double anterior, double liberado) {
  return VerificaFaixa(anterior, liberado, FaixasUsuario(db),
                       [&db] { return PermiteForaFaixa(db); });
}

bool CondicaoValida(data::TDatabase& db, const rtl::Variant& cliente, const rtl::Variant& tabela,
                    const rtl::Variant& condicao) {
  if (cliente.IsNull() || tabela.IsNull() || condicao.IsNull()) return false;
  data::TQuery q(&db);
  q.SetSQLText(std::string("SELECT COUNT(*) FROM (") + kSqlCondicoesValidas +
               ") X WHERE X.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO");
  q.ParamByName("CODIGO_CLIENTE")->SetValue(cliente);
  q.ParamByName("SEQUENCIAL_TABELA_PRECO")->SetValue(tabela);
  q.ParamByName("CONDICAO")->SetValue(condicao);
  q.Open();
  return !q.Eof() && q.Fields().Fields(0)->AsFloat() > 0;
}

}  // namespace liberacao
