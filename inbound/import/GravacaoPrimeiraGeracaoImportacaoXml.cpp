#include "inbound/import/GravacaoPrimeiraGeracaoImportacaoXml.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LeiturasNota.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/GravacaoImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/item/ValoresItemEntrada.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace importacaoxml {

namespace {

// The codes and rates that make two rows of a material one item.
bool MesmaTributacao(const ItemGravacao& a, const ItemGravacao& b) {
  return a.CfopPara == b.CfopPara && a.IcmsPara == b.IcmsPara && a.IpiPara == b.IpiPara &&
         a.CofinsPara == b.CofinsPara && a.AliquotaIcms == b.AliquotaIcms &&
         a.AliquotaIcmsST == b.AliquotaIcmsST && a.AliquotaIPI == b.AliquotaIPI &&
         a.AliquotaPis == b.AliquotaPis && a.AliquotaCofins == b.AliquotaCofins &&
         a.ReducaoIcms == b.ReducaoIcms;
}

std::string TresDigitos(const std::string& codigo) {
  const std::string t = rtl::Trim(codigo);
  return t.size() >= 3 ? t : std::string(3 - t.size(), '0') + t;
}

// The orders of key list 0 the lines are read from.
constexpr const char* kOrdensLigadas =
    "   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN\n"
    "       (SELECT C.CARACTER FROM ZELTA.CLAUSULA_IN C WHERE C.CHAVE = 0)\n";

}  // namespace

AgrupamentoPrimeiraGeracao AgrupaItensPrimeiraGeracao(
    const std::vector<LinhaPrimeiraGeracao>& linhas, bool complemento) {
  AgrupamentoPrimeiraGeracao r;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const ItemGravacao& l = linhas[i].item;
    const bool continua = i > 0 && !r.itens.empty() &&
                          linhas[i - 1].item.ProdutoPara == l.ProdutoPara &&
                          MesmaTributacao(r.itens.back(), l);
    if (!continua) {
      if (linhas[i].quantidadeVazia || (!complemento && l.QuantidadeConvertida == 0)) {
        r.semQuantidade = true;
        return r;
      }
      ItemGravacao g = l;
      g.ProdutoUnitario = 0;
      r.itens.push_back(g);
      r.linhas.push_back({i});
    } else {
      r.linhas.back().push_back(i);
      ItemGravacao& g = r.itens.back();
      for (auto campo :
           {&ItemGravacao::ProdutoValor, &ItemGravacao::ProdutoQtde,
            &ItemGravacao::QuantidadeConvertida, &ItemGravacao::BaseCalculoIcmsST,
            &ItemGravacao::ValorIcmsST, &ItemGravacao::BaseCalculoIPI, &ItemGravacao::ValorIPI,
            &ItemGravacao::BaseCalculoPIS, &ItemGravacao::BaseCalculoCofins,
            &ItemGravacao::ValorPIS, &ItemGravacao::ValorCofins, &ItemGravacao::BaseCalculoIcms,
            &ItemGravacao::ValorIcms, &ItemGravacao::DescontoItem,
            &ItemGravacao::DespesasAcessorias})
        g.*campo += l.*campo;
      g.ValorFrete = l.ValorFrete;
    }
  }
  for (ItemGravacao& g : r.itens)
    g.ProdutoUnitario = g.ProdutoQtde > 0 ? g.ProdutoValor / g.ProdutoQtde : 0;
  return r;
}

bool TitulosConferemPrimeiraGeracao(double somaItens, double somaTitulos) {
  // Compared in cents: a sum of doubles carries noise below them, never a real difference.
  return std::llround(somaItens * 100) == std::llround(somaTitulos * 100);
}

double BasePadraoPrimeiraGeracao(const ItemGravacao& g) {
  return CentavosPar(g.ProdutoValor) - CentavosPar(g.DescontoItem) +
         CentavosPar(g.DespesasAcessorias) + CentavosPar(g.ValorFrete);
}

bool InsereItemPrimeiraGeracao(data::TQuery& q, ItemGravacao& g, SituacoesPrimeiraGeracao& s,
                               double nota, double chaveItem) {
  auto num = [&q](const char* p, double v) { q.ParamByName(p)->SetAsFloat(v); };
  auto txt = [&q](const char* p, const std::string& v) { q.ParamByName(p)->SetAsString(v); };
  auto var = [&q](const char* p, const rtl::Variant& v) {
    if (v.IsNull())
      q.ParamByName(p)->Clear();
    else
      q.ParamByName(p)->SetAsFloat(v.AsFloat());
  };
  bool credita = false;
  const double padrao = BasePadraoPrimeiraGeracao(g);
  const double convertida = g.QuantidadeConvertida;
  const double liquido = g.ProdutoValor - g.DescontoItem;

  num("SEQUENCIAL_ITEM_ENTRADA", chaveItem);
  num("SEQUENCIAL_NOTA_ENTRADA", nota);
  const auto material = ValorXml(rtl::Trim(g.ProdutoPara));
  var("CODIGO_MATERIAL", material ? rtl::Variant(*material) : rtl::Variant());
  num("CODIGO_ALMOXARIFADO", g.CodigoAlmoxarifado);
  var("APLICACAO_DIRETA", g.AplicacaoDireta);
  txt("CODIGO_UNIDADE_MEDIDA", g.UnidadeMaterial);
  txt("UNIDADE_ENTRADA", g.UnidadeMaterial);
  num("QUANTIDADE", convertida > 0 ? convertida : 0);
  num("QUANTIDADE_UND", convertida > 0 ? convertida : 0);
  num("QUANTIDADE_CONVERSAO", convertida > 0 ? g.ProdutoQtde : 0);
  num("VALOR_UNITARIO", convertida > 0 ? g.ProdutoValor / convertida : g.ProdutoValor);
  num("VALOR_UNITARIO_ITEM", g.ProdutoUnitario);
  num("VALOR_MERCADORIA", liquido);
  num("VALOR_TOTAL", liquido);
  num("VALOR_DESCONTO_ITEM", g.DescontoItem);
  num("DESPESAS_ACESSORIAS", g.DespesasAcessorias);
  num("VALOR_FRETE", g.ValorFrete);
  var("QUANTIDADE_CAIXA", rtl::Variant());
  const auto cfop = ValorXml(rtl::Trim(g.CfopPara));
  var("CODIGO_NATUREZA_OPERACAO", cfop ? rtl::Variant(*cfop) : rtl::Variant());
  txt("CODIGO_SITUACAO_TRIBUTARIA", g.IcmsPara);
  txt("SITUACAO_TRIBUTARIA_IPI", g.IpiPara);
  txt("SITUACAO_TRIBUTARIA_PIS", g.CofinsPara);
  txt("SITUACAO_TRIBUTARIA_COFINS", g.CofinsPara);
  num("REDUCAO_ICMS", g.ReducaoIcms);
  num("ALIQUOTA_REDUCAO_ICMS_ST", g.ReducaoIcms);

  // IPI: credited unless its situation is one that is not taxed.
  const SituacaoLida ipi = LeSituacao(s.lidas,
                                      "SELECT CODIGO_TIPO_TRIBUTACAO, 0"
                                      " FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI"
                                      " WHERE CODIGO_SITUACAO_IPI = :CODIGO",
                                      TresDigitos(g.IpiPara));
  num("IPI", g.AliquotaIPI);
  num("VALOR_IPI_NFE", g.ValorIPI);
  if (ipi.existe && ipi.tipo != 1) {
    num("VALOR_IPI", g.ValorIPI);
    num("CREDITA_IPI", 0);
    num("ALIQUOTA_IPI_NFE", 0);
    num("BASE_CALCULO_IPI", 0);
  } else {
    if (g.BaseCalculoIPI == 0) g.BaseCalculoIPI = padrao;
    num("VALOR_IPI", 0);
    num("CREDITA_IPI", 1);
    num("ALIQUOTA_IPI_NFE", g.AliquotaIPI);
    num("BASE_CALCULO_IPI", g.BaseCalculoIPI);
    credita = true;
  }

  // ICMS and its substitution.
  const SituacaoLida icms = LeSituacao(
      s.lidas,
      "SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
      " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
      TresDigitos(g.IcmsPara));
  const bool creditaIcms = !(icms.existe && icms.tipo != 1);
  num("ICMS", creditaIcms ? g.AliquotaIcms : 0);
  num("ALIQUOTA_ICMS_NFE", creditaIcms ? g.AliquotaIcms : 0);
  num("VALOR_ICMS_NFE", creditaIcms ? g.ValorIcms : 0);
  num("CREDITA_ICMS", creditaIcms ? 1 : 0);
  const bool creditaSt = icms.existe && icms.outra == 1;
  num("CREDITA_ICMS_ST", creditaSt ? 1 : 0);
  credita = credita || creditaIcms || creditaSt;
  if (g.BaseCalculoIcms == 0) g.BaseCalculoIcms = padrao;
  num("BASE_CALCULO_ICMS", g.BaseCalculoIcms);

  // PIS and COFINS: an unknown situation is credited, an untaxed or zero-rate one is not.
  const SituacaoLida pc = LeSituacao(
      s.lidas,
      "SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO"
      " FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO",
      g.CofinsPara);
  const bool creditaPisCofins = !pc.existe || (pc.tipo == 1 && pc.outra != 1);
  num("ALIQUOTA_PIS", creditaPisCofins ? g.AliquotaPis : 0);
  num("ALIQUOTA_PERCENTUAL_PIS", creditaPisCofins ? g.AliquotaPis : 0);
  num("ALIQUOTA_COFINS", creditaPisCofins ? g.AliquotaCofins : 0);
  num("ALIQUOTA_PERCENTUAL_COFINS", creditaPisCofins ? g.AliquotaCofins : 0);
  num("VALOR_PIS_NFE", creditaPisCofins ? g.ValorPIS : 0);
  num("VALOR_COFINS_NFE", creditaPisCofins ? g.ValorCofins : 0);
  num("CREDITA_PIS", creditaPisCofins ? 1 : 0);
  num("CREDITA_COFINS", creditaPisCofins ? 1 : 0);
  credita = credita || creditaPisCofins;
  if (g.BaseCalculoIcms == 0) g.BaseCalculoPIS = g.BaseCalculoCofins = padrao;

  // What is still without a base takes the value less the discount.
  for (double* b : {&g.BaseCalculoPIS, &g.BaseCalculoCofins, &g.BaseCalculoIcmsST})
    if (*b == 0) *b = liquido;
  if (q.ParamByName("BASE_CALCULO_ICMS")->AsFloat() == 0) num("BASE_CALCULO_ICMS", liquido);
  if (q.ParamByName("BASE_CALCULO_IPI")->AsFloat() == 0) num("BASE_CALCULO_IPI", liquido);
  num("BASE_CALCULO_PIS", g.BaseCalculoPIS);
  num("BASE_CALCULO_COFINS", g.BaseCalculoCofins);
  num("BASE_CALCULO_ICMS_ST", g.BaseCalculoIcmsST);
  num("ALIQUOTA_ICMS_ST", g.AliquotaIcmsST);
  num("VALOR_ICMS_ST", g.ValorIcmsST);
  for (const char* p :
       {"FORMATO_ICMS_ST_RETIDO", "SEQUENCIAL_NOTA_SAIDA", "ID_PARAMETRO_IMP_ENT_ICMS",
        "ID_PARAMETRO_IMP_ENT_IPI", "ID_PARAMETRO_IMP_ENT_PISCOFINS"})
    var(p, rtl::Variant());
  for (const char* p : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                        "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
    num(p, 0);
  for (const char* p : {"LIBERADO_VALOR_ICMS_NFE", "LIBERADO_VALOR_IPI_NFE", "LIBERADO_VALOR_ISS"})
    num(p, 1);
  q.ExecSQL();
  return credita;
}

void ConcluiItensPrimeiraGeracao(double nota) {
  ExecutaComando(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET SITUACAO_TRIBUTARIA_ICMS = CODIGO_SITUACAO_TRIBUTARIA,"
      " DESTACA_IPI_BASE_CALCULO_ICMS = 0, LIBERADO_VALOR_PIS_NFE = 1,"
      " LIBERADO_VALOR_COFINS_NFE = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
      {{"NOTA", rtl::Variant(nota)}});
}

std::vector<RateioCustoOrdem> RateioOrdensCompra(double material, bool ordemDireta,
                                                 const ItemGravacao& g) {
  data::TQuery q(&Database1());
  if (ordemDireta)
    q.SetSQLText(
        std::string(
            "SELECT NVL(C.CODIGO_EMPENHO, 0) EMPENHO, NVL(C.CODIGO_OBJETO_CUSTO, 0) OBJETO,\n"
            "       SUM(NVL(C.VALOR, 0)) VALOR\n"
            "  FROM ZELTA_MAT.ITEM_COMPRA_CUSTO C\n"
            "  JOIN ZELTA_MAT.ITEM_COMPRA I ON I.SEQUENCIAL_ITEM_COMPRA = C.ID_ITEM_COMPRA\n"
            "  JOIN ZELTA_MAT.ORDEM_COMPRA O"
            " ON O.SEQUENCIAL_ORDEM_COMPRA = I.SEQUENCIAL_ORDEM_COMPRA\n"
            " WHERE I.CODIGO_MATERIAL = :MATERIAL\n") +
        kOrdensLigadas +
        " GROUP BY NVL(C.CODIGO_EMPENHO, 0), NVL(C.CODIGO_OBJETO_CUSTO, 0)\n"
        " ORDER BY 1, 2");
  else
    q.SetSQLText(
        std::string(
            "SELECT NVL(S.CODIGO_EMPENHO, 0) EMPENHO, NVL(S.CODIGO_OBJETO_CUSTO, 0) OBJETO,\n"
            "       SUM(NVL(I.VALOR_TOTAL, 0)) VALOR\n"
            "  FROM ZELTA_MAT.ITEM_COMPRA I\n"
            "  JOIN ZELTA_MAT.ORDEM_COMPRA O"
            " ON O.SEQUENCIAL_ORDEM_COMPRA = I.SEQUENCIAL_ORDEM_COMPRA\n"
            "  LEFT JOIN ZELTA_MAT.SOLICITACAO_COMPRA S"
            " ON S.ID_ITEM_COMPRA = I.SEQUENCIAL_ITEM_COMPRA\n"
            " WHERE I.CODIGO_MATERIAL = :MATERIAL\n") +
        kOrdensLigadas +
        " GROUP BY NVL(S.CODIGO_EMPENHO, 0), NVL(S.CODIGO_OBJETO_CUSTO, 0)\n"
        " ORDER BY 1, 2");
  q.ParamByName("MATERIAL")->SetAsFloat(material);
  std::vector<RateioCustoOrdem> grupos;
  double total = 0;
  for (q.Open(); !q.Eof(); q.Next()) {
    grupos.push_back({Num(q.FieldByName("EMPENHO")->Value()), Num(q.FieldByName("OBJETO")->Value()),
                      Num(q.FieldByName("VALOR")->Value())});
    total += grupos.back().valor;
  }
  // Lines worth nothing give no share to split by.
  if (total == 0) return {};
  for (RateioCustoOrdem& r : grupos) {
    const double parte = r.valor / total;
    r.valor = CentavosPar(parte * g.ProdutoValor) - CentavosPar(parte * g.DescontoItem) +
              CentavosPar(parte * g.DespesasAcessorias) + CentavosPar(parte * g.ValorFrete);
  }
  return grupos;
}

void GravaRateioCusto(double nota, double material, double almoxarifado,
                      const std::vector<RateioCustoOrdem>& rateio) {
  if (rateio.empty()) return;
  data::TQuery q(&Database1());
  PreparaInsereDistribuicao(q);
  for (const RateioCustoOrdem& r : rateio) {
    LinhaDistribuicao d;
    d.ProdutoPara = rtl::FormatFloat("0", material);
    d.CodigoAlmoxarifado = almoxarifado;
    d.CodigoObjetoCusto = r.objeto == 0 ? std::string() : rtl::FormatFloat("0", r.objeto);
    d.CodigoContaContabil = r.empenho;
    d.Valor = r.valor;
    InsereDistribuicao(q, d, nota, almoxarifado);
  }
}

void GeraTributacaoItens(double nota) {
  ExecutaComando("BEGIN ZELTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(:NOTA); END;",
                 {{"NOTA", rtl::Variant(nota)}});
}

void AtualizaCustoMedioNota(double nota) {
  data::TDatabase& db = Database1();
  data::TQuery n(&db);
  n.SetSQLText("SELECT * FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
  n.ParamByName("N")->SetAsFloat(nota);
  n.Open();
  if (n.IsEmpty()) return;
  const itementrada::TNotaCusto custo = itementrada::LeNotaCusto(n);
  data::TQuery itens(&db);
  itens.SetSQLText(
      "SELECT * FROM ZELTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
      " ORDER BY SEQUENCIAL_ITEM_ENTRADA");
  itens.ParamByName("N")->SetAsFloat(nota);
  itens.Open();
  data::TQuery grava(&db);
  grava.SetSQLText(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = :VALOR_UNITARIO"
      " WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM");
  // One pass: the chain, the situations and the other items' shares are read once; only the
  // unit costs change as it goes.
  TLeiturasNota leituras;
  for (; !itens.Eof(); itens.Next()) {
    itementrada::TValoresItem v = itementrada::LeValoresItem(itens);
    itementrada::TDepreciacaoBem bem;
    itementrada::ValorUnitarioDePara(db, custo, v, bem, {}, &leituras);
    grava.ParamByName("VALOR_UNITARIO")->SetAsFloat(v.ValorUnitario);
    grava.ParamByName("ITEM")->SetAsFloat(static_cast<double>(v.SequencialItemEntrada));
    grava.ExecSQL();
  }
}

}  // namespace importacaoxml
