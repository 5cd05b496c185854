#include "inbound/import/ItensGravacaoImportacaoXml.h"

#include <algorithm>
#include <optional>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace importacaoxml {

namespace {

// A material code as the tables keep it; null when the text is none.
rtl::Variant Material(const std::string& produto) {
  const std::optional<double> v = ValorXml(rtl::Trim(produto));
  if (!v || *v == 0) return rtl::Variant();
  return rtl::Variant(*v);
}

std::string TresDigitos(const std::string& codigo) {
  std::string c = rtl::Trim(codigo);
  if (c.size() < 3) c.insert(0, 3 - c.size(), '0');
  return c;
}

double Centavos(double v) {
  return Arredonda(2, v);
}

// Rows of one item share their codes and rates, or the item would carry only the last one's.
bool MesmaTributacao(const ItemGravacao& a, const ItemGravacao& b) {
  return a.CfopPara == b.CfopPara && a.IcmsPara == b.IcmsPara && a.IpiPara == b.IpiPara &&
         a.CofinsPara == b.CofinsPara && a.AliquotaIcms == b.AliquotaIcms &&
         a.AliquotaIcmsST == b.AliquotaIcmsST && a.AliquotaIPI == b.AliquotaIPI &&
         a.AliquotaPis == b.AliquotaPis && a.AliquotaCofins == b.AliquotaCofins;
}

void Aliquotas(ItemGravacao& g, const ItemGravacao& l) {
  g.AliquotaIPI = l.AliquotaIPI;
  g.AliquotaPis = l.AliquotaPis;
  g.AliquotaCofins = l.AliquotaCofins;
  g.AliquotaIcms = l.AliquotaIcms;
  g.AliquotaIcmsST = l.AliquotaIcmsST;
}

ItemGravacao NovoGrupo(const ItemGravacao& l, const RegrasAgrupamento& r) {
  if (r.confereQuantidade && !l.agrupar && l.QuantidadeConvertida == 0)
    throw rtl::Exception(
        "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que "
        "a quantidade esteja preenchida! Por Favor Verifique os itens!");
  ItemGravacao g;
  g.id_item = l.id_item;
  g.ProdutoPara = l.ProdutoPara;
  g.DescricaoProdutoPara = l.DescricaoProdutoPara;
  g.FatorConversao = l.FatorConversao;
  g.QuantidadeCompra = l.QuantidadeCompra;
  g.AplicacaoDireta = l.AplicacaoDireta;
  g.QtdeCxPc = l.QtdeCxPc;
  if (r.impostoAutomatico) {
    g.id_parametro_imp_ent_ICMS = l.id_parametro_imp_ent_ICMS;
    g.id_parametro_imp_ent_IPI = l.id_parametro_imp_ent_IPI;
    g.id_parametro_imp_ent_PISCOFINS = l.id_parametro_imp_ent_PISCOFINS;
    g.FORMATO_ICMS_ST_RETIDO = l.FORMATO_ICMS_ST_RETIDO;
  }
  if (r.remessa) g.SequencialNotaSaida = l.SequencialNotaSaida;
  // A freight bill's rates are its first row's.
  if (r.cte) Aliquotas(g, l);
  return g;
}

void Fecha(ItemGravacao& g, const RegrasAgrupamento& r) {
  g.ProdutoValor = Centavos(g.ProdutoValor);
  g.ProdutoUnitario = g.ProdutoQtde > 0 ? g.ProdutoValor / g.ProdutoQtde : 0;
  if (!r.impostoAutomatico)
    g.FORMATO_ICMS_ST_RETIDO = g.ValorIcmsST <= 0 ? rtl::Variant() : rtl::Variant(1.0);
  if (g.ValorPIS == 0 && g.AliquotaPis > 0)
    g.ValorPIS = Centavos(g.AliquotaPis * g.BaseCalculoPIS / 100);
  if (g.ValorCofins == 0 && g.AliquotaCofins > 0)
    g.ValorCofins = Centavos(g.AliquotaCofins * g.BaseCalculoCofins / 100);
}

}  // namespace

void OrdenaParaGravacao(std::vector<ItemGravacao>& linhas) {
  std::stable_sort(linhas.begin(), linhas.end(), [](const ItemGravacao& a, const ItemGravacao& b) {
    if (a.ProdutoPara != b.ProdutoPara) return a.ProdutoPara < b.ProdutoPara;
    return !a.agrupar && b.agrupar;
  });
}

Agrupamento AgrupaItens(const std::vector<ItemGravacao>& linhas, const RegrasAgrupamento& r) {
  Agrupamento a;
  // The groups of the material being walked (its rows are consecutive), each with the row
  // whose codes and rates it carries: its last unflagged one, or its first while it has none.
  struct Grupo {
    size_t item;
    const ItemGravacao* tributacao;
  };
  std::vector<Grupo> doMaterial;
  for (const ItemGravacao& l : linhas) {
    if (!doMaterial.empty() && a.itens[doMaterial.front().item].ProdutoPara != l.ProdutoPara)
      doMaterial.clear();
    Grupo* grupo = nullptr;
    // A flagged row counts for the latest group of its remittance note.
    for (auto it = doMaterial.rbegin(); it != doMaterial.rend() && !grupo; ++it) {
      const ItemGravacao& t = *it->tributacao;
      if (t.SequencialNotaSaida != l.SequencialNotaSaida) continue;
      if (l.agrupar || t.agrupar || MesmaTributacao(l, t)) grupo = &*it;
    }
    if (!grupo) {
      a.itens.push_back(NovoGrupo(l, r));
      doMaterial.push_back({a.itens.size() - 1, &l});
      grupo = &doMaterial.back();
    }
    ItemGravacao& g = a.itens[grupo->item];
    g.ProdutoValor += l.ProdutoValor;
    if (l.agrupar) {
      // The flagged row's quantity is the one the clerk counted for the material.
      g.ProdutoQtde = l.ProdutoQtde;
      g.QuantidadeConvertida = l.QuantidadeConvertida;
      if (l.CodigoAlmoxarifado > 0) a.almoxarifado = g.CodigoAlmoxarifado = l.CodigoAlmoxarifado;
      if (!l.UnidadeMedida.empty()) g.UnidadeMedida = l.UnidadeMedida;
      if (!l.UnidadeMaterial.empty()) g.UnidadeMaterial = l.UnidadeMaterial;
      if (!l.UnidadeEstoque.empty()) g.UnidadeEstoque = l.UnidadeEstoque;
      if (!r.cte && grupo->tributacao->agrupar) Aliquotas(g, l);
    } else {
      g.ProdutoQtde += l.ProdutoQtde;
      g.QuantidadeConvertida += l.QuantidadeConvertida;
      a.almoxarifado = g.CodigoAlmoxarifado = l.CodigoAlmoxarifado;
      g.UnidadeMedida = l.UnidadeMedida;
      g.UnidadeMaterial = l.UnidadeMaterial;
      g.UnidadeEstoque = l.UnidadeEstoque;
      g.CfopPara = l.CfopPara;
      g.IcmsPara = l.IcmsPara;
      g.CofinsPara = l.CofinsPara;
      g.IpiPara = l.IpiPara;
      if (!r.cte) Aliquotas(g, l);
      grupo->tributacao = &l;
    }
    g.ReducaoIcms = l.ReducaoIcms;
    // Amounts add up over the rows, freight with them; the retained-ST rates stay rates.
    g.ValorFrete += l.ValorFrete;
    g.BaseCalculoIcmsST += l.BaseCalculoIcmsST;
    g.ValorIcmsST += l.ValorIcmsST;
    g.BaseCalculoIPI += l.BaseCalculoIPI;
    g.ValorIPI += l.ValorIPI;
    g.BaseCalculoPIS += l.BaseCalculoPIS;
    g.BaseCalculoCofins += l.BaseCalculoCofins;
    g.ValorPIS += l.ValorPIS;
    g.ValorCofins += l.ValorCofins;
    g.BaseCalculoIcms += l.BaseCalculoIcms;
    g.ValorIcms += l.ValorIcms;
    g.DescontoItem += l.DescontoItem;
    g.DespesasAcessorias += l.DespesasAcessorias;
    g.BASE_CALCULO_ICMS_ST_RETIDO += l.BASE_CALCULO_ICMS_ST_RETIDO;
    g.VALOR_ICMS_ST_RETIDO += l.VALOR_ICMS_ST_RETIDO;
    g.ALIQUOTA_ICMS_ST_RETIDO = l.ALIQUOTA_ICMS_ST_RETIDO;
    g.ALIQUOTA_RED_ICMS_ST_RETIDO = l.ALIQUOTA_RED_ICMS_ST_RETIDO;
  }
  for (ItemGravacao& g : a.itens) Fecha(g, r);
  return a;
}

// ------------------------------------------------------------------------ learned rows

void AprendeMaterialFornecedor(double fornecedor, const ItemGravacao& l) {
  const std::string digitos = ApenasDigitos(l.ProdutoDe);
  const rtl::Variant material = Material(l.ProdutoPara);
  if (digitos.empty() || material.IsNull()) return;
  const rtl::Variant f(fornecedor);
  const rtl::Variant atual = ValorConsulta(
      "SELECT MF.CODIGO_MATERIAL_FORNECEDOR FROM ZELTA_MAT.MATERIAL_FORNECEDOR MF\n"
      "  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
      " WHERE MF.CODIGO_FORNECEDOR = :F AND MF.CODIGO_MATERIAL = :M\n"
      " ORDER BY NVL(MF.SEQUENCIAL_MATERIAL_FORNECEDOR, 0), MF.CODIGO_MATERIAL_FORNECEDOR",
      {{"F", f}, {"M", material}});
  if (!atual.IsNull()) {
    if (atual.AsString() == l.ProdutoDe) return;
    ExecutaComando(
        "UPDATE ZELTA_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL_FORNECEDOR = :D\n"
        " WHERE CODIGO_FORNECEDOR = :F AND CODIGO_MATERIAL = :M\n"
        "   AND CODIGO_MATERIAL_FORNECEDOR = :A\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.MATERIAL_FORNECEDOR X\n"
        "                    WHERE X.CODIGO_FORNECEDOR = :F AND X.CODIGO_MATERIAL = :M\n"
        "                      AND X.CODIGO_MATERIAL_FORNECEDOR = :D)",
        {{"D", rtl::Variant(digitos)}, {"F", f}, {"M", material}, {"A", atual}});
    return;
  }
  ExecutaComando(
      "INSERT INTO ZELTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR,"
      " CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
      " CODIGO_MATERIAL_FORNECEDOR)\n"
      "SELECT :S, :F, M.CODIGO_MATERIAL, :DESCRICAO, M.CODIGO_UNIDADE_MEDIDA, :D\n"
      "  FROM ZELTA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :M",
      {{"S",
        rtl::Variant(static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_MATERIAL_FORNECEDOR")))},
       {"F", f},
       {"DESCRICAO", rtl::Variant(l.DescricaoProdutoPara)},
       {"D", rtl::Variant(digitos)},
       {"M", material}});
}

void AprendeConversao(const ItemGravacao& l) {
  const std::string unidade = rtl::UpperCase(rtl::Trim(l.UnidadeMedida));
  const rtl::Variant material = Material(l.ProdutoPara);
  if (unidade.empty() || material.IsNull()) return;
  const rtl::Variant u(unidade);
  const double existentes =
      Num(ValorConsulta("SELECT COUNT(*) FROM ZELTA_MAT.CONVERSAO_UNIDADE"
                        " WHERE CODIGO_MATERIAL = :M AND UNIDADE_MEDIDA_CONVERSAO = :U",
                        {{"M", material}, {"U", u}}));
  if (existentes > 0) {
    ExecutaComando(
        "UPDATE ZELTA_MAT.CONVERSAO_UNIDADE SET FATOR = :F\n"
        " WHERE CODIGO_MATERIAL = :M AND UNIDADE_MEDIDA_CONVERSAO = :U\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.CONVERSAO_UNIDADE D\n"
        "                    WHERE D.CODIGO_MATERIAL = :M AND D.UNIDADE_MEDIDA_CONVERSAO = :U\n"
        "                      AND NVL(D.UNIDADE_DEFAULT, 0) = 1)",
        {{"F", l.FatorConversao}, {"M", material}, {"U", u}});
    return;
  }
  ExecutaComando(
      "INSERT INTO ZELTA_MAT.CONVERSAO_UNIDADE (ID_CONVERSAO_UNIDADE, CODIGO_MATERIAL,"
      " CODIGO_UNIDADE_MEDIDA, UNIDADE_MEDIDA_CONVERSAO, FATOR, UNIDADE_DEFAULT)\n"
      "SELECT :I, M.CODIGO_MATERIAL, M.CODIGO_UNIDADE_MEDIDA, :U, :F, 0\n"
      "  FROM ZELTA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :M",
      {{"I",
        rtl::Variant(static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_CONVERSAO_UNIDADE")))},
       {"U", u},
       {"F", l.FatorConversao},
       {"M", material}});
}

namespace {

struct TabelaAprendida {
  const char* tabela;
  const char* id;
  const char* sequencia;
  const char* de;
  const char* para;
};
// Fixed names only: the codes and the category are bound.
TabelaAprendida Tabela(TabelaDePara t) {
  switch (t) {
    case TabelaDePara::Cfop:
      return {"ZELTA_MAT.DEPARA_NATUREZA_OPERACAO", "ID_DEPARA_NATUREZA_OPERACAO",
              "ZELTA_MAT.SQ_DEPARA_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO_DE",
              "CODIGO_NATUREZA_OPERACAO_PARA"};
    case TabelaDePara::Icms:
      return {"ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA", "ID_DEPARA_ST",
              "ZELTA_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA", "CODIGO_ST_DE", "CODIGO_ST_PARA"};
    case TabelaDePara::Ipi:
      return {"ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "ID_DEPARA_ST_IPI",
              "ZELTA_MAT.SQ_DEPARA_ST_IPI", "CODIGO_SITUACAO_IPI_DE", "CODIGO_SITUACAO_IPI_PARA"};
    case TabelaDePara::PisCofins:
      break;
  }
  return {"ZELTA_MAT.DEPARA_ST_PIS_COFINS", "ID_DEPARA_ST_PIS_COFINS",
          "ZELTA_MAT.SQ_DEPARA_ST_PIS_COFINS", "CODIGO_ST_PIS_COFINS_DE",
          "CODIGO_ST_PIS_COFINS_PARA"};
}

}  // namespace

void AprendeDePara(TabelaDePara tabela, double categoria, const std::string& de,
                   const std::string& para) {
  if (de.empty()) return;
  const TabelaAprendida t = Tabela(tabela);
  const rtl::Variant c(categoria), d(de), p(para);
  if (ExecutaComando(std::string("UPDATE ") + t.tabela + " SET " + t.para + " = :P" +
                         " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C AND " + t.de + " = :D",
                     {{"P", p}, {"C", c}, {"D", d}}) > 0)
    return;
  ExecutaComando(std::string("INSERT INTO ") + t.tabela + " (" + t.id +
                     ", SEQUENCIAL_CATEGORIA_ENTRADA, " + t.de + ", " + t.para +
                     ") VALUES (:I, :C, :D, :P)",
                 {{"I", rtl::Variant(static_cast<double>(ProximoSequencial(t.sequencia)))},
                  {"C", c},
                  {"D", d},
                  {"P", p}});
}

void AprendeDeParaItem(double categoria, const ChavesDePara& chaves, const ItemGravacao& l,
                       std::set<std::string>& feitos) {
  // Most rows of a document repeat the same codes: each pair is written once.
  auto aprende = [&](TabelaDePara t, const std::string& de, const std::string& para) {
    if (feitos.insert(std::to_string(static_cast<int>(t)) + "|" + de + "|" + para).second)
      AprendeDePara(t, categoria, de, para);
  };
  aprende(TabelaDePara::Cfop, chaves.cfop, l.CfopPara);
  aprende(TabelaDePara::Icms, chaves.icms, l.IcmsPara);
  aprende(TabelaDePara::Ipi, chaves.ipi, NormalizaChaveDePara(TabelaDePara::Ipi, l.IpiPara));
  aprende(TabelaDePara::PisCofins, chaves.pisCofins, l.CofinsPara);
}

// -------------------------------------------------------------------------- the items

SituacaoLida LeSituacao(std::map<std::string, SituacaoLida>& lidas, const char* sql,
                        const std::string& codigo) {
  const std::string chave = std::string(sql) + "|" + codigo;
  if (auto lida = lidas.find(chave); lida != lidas.end()) return lida->second;
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("CODIGO")->SetAsString(codigo);
  q.Open();
  SituacaoLida r;
  if (!q.IsEmpty()) r = {true, Num(q.Fields()[0]->Value()), Num(q.Fields()[1]->Value())};
  lidas.emplace(chave, r);
  return r;
}

namespace {

enum class TipoParametro { Numero, Texto };
struct ColunaItem {
  const char* nome;
  TipoParametro tipo;
};
constexpr TipoParametro N = TipoParametro::Numero;
constexpr TipoParametro T = TipoParametro::Texto;

// The bound columns, in the statement's order.
constexpr ColunaItem kColunasItem[] = {
    {"SEQUENCIAL_ITEM_ENTRADA", N},
    {"SEQUENCIAL_NOTA_ENTRADA", N},
    {"CODIGO_MATERIAL", N},
    {"CODIGO_ALMOXARIFADO", N},
    {"APLICACAO_DIRETA", N},
    {"CODIGO_UNIDADE_MEDIDA", T},
    {"UNIDADE_ENTRADA", T},
    {"QUANTIDADE", N},
    {"QUANTIDADE_UND", N},
    {"QUANTIDADE_CONVERSAO", N},
    {"VALOR_UNITARIO", N},
    {"VALOR_UNITARIO_ITEM", N},
    {"VALOR_MERCADORIA", N},
    {"VALOR_TOTAL", N},
    {"VALOR_DESCONTO_ITEM", N},
    {"DESPESAS_ACESSORIAS", N},
    {"VALOR_FRETE", N},
    {"QUANTIDADE_CAIXA", N},
    {"CODIGO_NATUREZA_OPERACAO", N},
    {"CODIGO_SITUACAO_TRIBUTARIA", T},
    {"SITUACAO_TRIBUTARIA_IPI", T},
    {"SITUACAO_TRIBUTARIA_PIS", T},
    {"SITUACAO_TRIBUTARIA_COFINS", T},
    {"REDUCAO_ICMS", N},
    {"ALIQUOTA_REDUCAO_ICMS_ST", N},
    {"IPI", N},
    {"VALOR_IPI", N},
    {"ICMS", N},
    {"ALIQUOTA_ICMS_NFE", N},
    {"VALOR_ICMS_NFE", N},
    {"CREDITA_ICMS", N},
    {"CREDITA_ICMS_ST", N},
    {"BASE_CALCULO_ICMS", N},
    {"CREDITA_IPI", N},
    {"ALIQUOTA_IPI_NFE", N},
    {"BASE_CALCULO_IPI", N},
    {"VALOR_IPI_NFE", N},
    {"CREDITA_PIS", N},
    {"CREDITA_COFINS", N},
    {"ALIQUOTA_PIS", N},
    {"ALIQUOTA_COFINS", N},
    {"ALIQUOTA_PERCENTUAL_PIS", N},
    {"ALIQUOTA_PERCENTUAL_COFINS", N},
    {"BASE_CALCULO_PIS", N},
    {"BASE_CALCULO_COFINS", N},
    {"VALOR_PIS_NFE", N},
    {"VALOR_COFINS_NFE", N},
    {"BASE_CALCULO_ICMS_ST", N},
    {"ALIQUOTA_ICMS_ST", N},
    {"VALOR_ICMS_ST", N},
    {"FORMATO_ICMS_ST_RETIDO", N},
    {"BASE_CALCULO_ICMS_ST_RETIDO", N},
    {"ALIQUOTA_ICMS_ST_RETIDO", N},
    {"ALIQUOTA_RED_ICMS_ST_RETIDO", N},
    {"VALOR_ICMS_ST_RETIDO", N},
    {"SEQUENCIAL_NOTA_SAIDA", N},
    {"ID_PARAMETRO_IMP_ENT_ICMS", N},
    {"ID_PARAMETRO_IMP_ENT_IPI", N},
    {"ID_PARAMETRO_IMP_ENT_PISCOFINS", N},
    {"LIBERADO_VALOR_ICMS_NFE", N},
    {"LIBERADO_VALOR_IPI_NFE", N},
    {"LIBERADO_VALOR_ISS", N},
};
// Written as 0 on every imported item.
constexpr const char* kColunasZero[] = {"PERCENTUAL_DESCONTO",
                                        "PERCENTUAL_ACRESCIMO",
                                        "VALOR_DESCONTO",
                                        "VALOR_ACRESCIMO",
                                        "PERCENTUAL_DESCONTO_ITEM",
                                        "DESCONTO_NOTA",
                                        "ACRESCIMO_NOTA",
                                        "CREDITO_PRESUMIDO_PIS_COFINS",
                                        "BASE_CALCULO_ISS",
                                        "ALIQUOTA_ISS",
                                        "VALOR_ISS",
                                        "TRIBUTACAO_ALTERADA_MANUAL",
                                        "NUMERO_PARCELA_CIAP_BEM",
                                        "VALOR_ORIGINAL_CIAP_BEM",
                                        "DESPESAS_ADUANEIRAS",
                                        "BASE_CALCULO_IMPORTACAO",
                                        "VALOR_IMPOSTO_IMPORTACAO",
                                        "IOF",
                                        "LIBERADO_VALOR_PIS_NFE",
                                        "LIBERADO_VALOR_COFINS_NFE"};

std::string SqlInsereItemNota() {
  std::string colunas, valores;
  for (const ColunaItem& c : kColunasItem) {
    colunas += std::string(colunas.empty() ? "" : ", ") + c.nome;
    valores += std::string(valores.empty() ? ":" : ", :") + c.nome;
  }
  colunas +=
      ", SITUACAO_TRIBUTARIA_ICMS, CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO,"
      " DESTACA_IPI_BASE_CALCULO_ICMS";
  valores +=
      ", NULL,\n"
      " (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM ZELTA_FIS.TIPO_CREDITO_CFOP T\n"
      "   LEFT JOIN ZELTA_FIS.TIPO_CREDITO_PIS_COFINS P ON P.CODIGO_CREDITO = "
      "T.CODIGO_TIPO_CREDITO\n"
      "   WHERE T.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO),\n"
      " (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM ZELTA_FIS.BASE_CREDITO_CFOP B\n"
      "   LEFT JOIN ZELTA_FIS.BASE_CREDITO_PIS_COFINS P ON P.CODIGO_CREDITO = "
      "B.CODIGO_BASE_CREDITO\n"
      "   WHERE B.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO),\n"
      " (SELECT M.DESTACA_IPI_BASE_CALCULO_ICMS FROM ZELTA_MAT.MATERIAL M\n"
      "   WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL)";
  for (const char* c : kColunasZero) {
    colunas += std::string(", ") + c;
    valores += ", 0";
  }
  return "INSERT INTO ZELTA_MAT.ITEM_ENTRADA (" + colunas + ")\nVALUES (" + valores + ")";
}

}  // namespace

void PreparaInsereItemNota(data::TQuery& q) {
  q.SetSQLText(SqlInsereItemNota());
  for (const ColunaItem& c : kColunasItem)
    q.ParamByName(c.nome)->SetDataType(c.tipo == N ? data::ftFloat : data::ftString);
}

double BaseCalculadaItem(const ItemGravacao& g) {
  return Centavos(Centavos(g.ProdutoValor) - Centavos(g.DescontoItem) +
                  Centavos(g.DespesasAcessorias) + Centavos(g.ValorFrete));
}

void InsereItemNota(data::TQuery& q, const ItemGravacao& g, ContextoItemNota& c, double chaveItem) {
  auto num = [&q](const char* p, double v) { q.ParamByName(p)->SetAsFloat(v); };
  auto txt = [&q](const char* p, const std::string& v) { q.ParamByName(p)->SetAsString(v); };
  auto var = [&q](const char* p, const rtl::Variant& v) {
    if (v.IsNull())
      q.ParamByName(p)->Clear();
    else
      q.ParamByName(p)->SetAsFloat(v.AsFloat());
  };
  const double valor = g.ProdutoValor, desconto = g.DescontoItem;
  const double convertida = g.QuantidadeConvertida;
  const double calculada = BaseCalculadaItem(g);
  auto base = [&](double agrupada) { return agrupada == 0 ? calculada : agrupada; };

  num("SEQUENCIAL_ITEM_ENTRADA", chaveItem);
  num("SEQUENCIAL_NOTA_ENTRADA", c.notaEntrada);
  var("CODIGO_MATERIAL", Material(g.ProdutoPara));
  num("CODIGO_ALMOXARIFADO", g.CodigoAlmoxarifado);
  var("APLICACAO_DIRETA", g.AplicacaoDireta);
  txt("CODIGO_UNIDADE_MEDIDA", g.UnidadeMaterial);
  txt("UNIDADE_ENTRADA", g.UnidadeEstoque);
  num("QUANTIDADE", convertida > 0 ? convertida : 0);
  num("QUANTIDADE_UND", convertida > 0 ? convertida : 0);
  num("QUANTIDADE_CONVERSAO", convertida > 0 ? g.ProdutoQtde : 0);
  num("VALOR_UNITARIO", convertida > 0 ? valor / convertida : valor);
  num("VALOR_UNITARIO_ITEM", g.ProdutoUnitario);
  num("VALOR_MERCADORIA", Centavos(valor - desconto));
  num("VALOR_TOTAL", Centavos(valor - desconto + (g.ValorIPI > 0 ? g.ValorIPI : 0)));
  num("VALOR_DESCONTO_ITEM", desconto);
  num("DESPESAS_ACESSORIAS", g.DespesasAcessorias);
  num("VALOR_FRETE", g.ValorFrete);
  var("QUANTIDADE_CAIXA", g.QtdeCxPc);
  const std::optional<double> cfop = ValorXml(rtl::Trim(g.CfopPara));
  var("CODIGO_NATUREZA_OPERACAO", cfop ? rtl::Variant(*cfop) : rtl::Variant());
  txt("CODIGO_SITUACAO_TRIBUTARIA", g.IcmsPara);
  txt("SITUACAO_TRIBUTARIA_IPI", g.IpiPara);
  txt("SITUACAO_TRIBUTARIA_PIS", g.CofinsPara);
  txt("SITUACAO_TRIBUTARIA_COFINS", g.CofinsPara);
  num("REDUCAO_ICMS", g.ReducaoIcms);
  num("ALIQUOTA_REDUCAO_ICMS_ST", g.ReducaoIcms);
  num("IPI", g.AliquotaIPI);
  num("VALOR_IPI", g.ValorIPI);

  // IPI: credited unless its situation says otherwise (an unknown code is credited).
  const SituacaoLida ipi =
      LeSituacao(c.situacoes,
                 "SELECT CODIGO_TIPO_TRIBUTACAO, 0 FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI"
                 " WHERE CODIGO_SITUACAO_IPI = :CODIGO",
                 TresDigitos(g.IpiPara));
  const bool creditaIpi = !ipi.existe || ipi.tipo == 1;
  const double aliquotaIpi = creditaIpi ? g.AliquotaIPI : 0;
  const double baseIpi = !creditaIpi ? 0 : c.cte ? c.valorTotalNota : base(g.BaseCalculoIPI);
  num("CREDITA_IPI", creditaIpi ? 1 : 0);
  num("ALIQUOTA_IPI_NFE", aliquotaIpi);
  num("BASE_CALCULO_IPI", baseIpi);
  num("VALOR_IPI_NFE", aliquotaIpi > 0 ? Centavos(baseIpi * aliquotaIpi / 100) : g.ValorIPI);

  // ICMS.
  const SituacaoLida icms = LeSituacao(
      c.situacoes,
      "SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
      " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
      TresDigitos(g.IcmsPara));
  const bool creditaIcms = !icms.existe || icms.tipo == 1;
  num("ICMS", creditaIcms ? g.AliquotaIcms : 0);
  num("ALIQUOTA_ICMS_NFE", creditaIcms ? g.AliquotaIcms : 0);
  num("VALOR_ICMS_NFE", creditaIcms ? g.ValorIcms : 0);
  num("CREDITA_ICMS", creditaIcms ? 1 : 0);
  num("CREDITA_ICMS_ST", icms.existe && icms.outra == 1 ? 1 : 0);
  num("BASE_CALCULO_ICMS", c.cte ? c.valorTotalNota : base(g.BaseCalculoIcms));

  // PIS and COFINS: nothing credited for an untaxed or zero-rate situation.
  const SituacaoLida pc = LeSituacao(
      c.situacoes,
      "SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO"
      " FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO",
      g.CofinsPara);
  const bool creditaPisCofins = !pc.existe || (pc.tipo == 1 && pc.outra != 1);
  const double basePis = c.cte ? g.BaseCalculoPIS : base(g.BaseCalculoPIS);
  const double baseCofins = c.cte ? g.BaseCalculoCofins : base(g.BaseCalculoCofins);
  const double aliquotaPis = creditaPisCofins ? g.AliquotaPis : 0;
  const double aliquotaCofins = creditaPisCofins ? g.AliquotaCofins : 0;
  double valorPis = creditaPisCofins ? g.ValorPIS : 0;
  double valorCofins = creditaPisCofins ? g.ValorCofins : 0;
  if (aliquotaPis > 0) valorPis = Centavos(basePis * aliquotaPis / 100);
  if (aliquotaCofins > 0) valorCofins = Centavos(baseCofins * aliquotaCofins / 100);
  num("CREDITA_PIS", creditaPisCofins ? 1 : 0);
  num("CREDITA_COFINS", creditaPisCofins ? 1 : 0);
  num("ALIQUOTA_PIS", aliquotaPis);
  num("ALIQUOTA_PERCENTUAL_PIS", aliquotaPis);
  num("ALIQUOTA_COFINS", aliquotaCofins);
  num("ALIQUOTA_PERCENTUAL_COFINS", aliquotaCofins);
  num("BASE_CALCULO_PIS", basePis);
  num("BASE_CALCULO_COFINS", baseCofins);
  num("VALOR_PIS_NFE", valorPis);
  num("VALOR_COFINS_NFE", valorCofins);

  num("BASE_CALCULO_ICMS_ST", g.BaseCalculoIcmsST);
  num("ALIQUOTA_ICMS_ST", g.AliquotaIcmsST);
  num("VALOR_ICMS_ST", g.ValorIcmsST);
  var("FORMATO_ICMS_ST_RETIDO", g.FORMATO_ICMS_ST_RETIDO);
  num("BASE_CALCULO_ICMS_ST_RETIDO", g.BASE_CALCULO_ICMS_ST_RETIDO);
  num("ALIQUOTA_ICMS_ST_RETIDO", g.ALIQUOTA_ICMS_ST_RETIDO);
  num("ALIQUOTA_RED_ICMS_ST_RETIDO", g.ALIQUOTA_RED_ICMS_ST_RETIDO);
  num("VALOR_ICMS_ST_RETIDO", g.VALOR_ICMS_ST_RETIDO);
  var("SEQUENCIAL_NOTA_SAIDA", c.remessa && g.SequencialNotaSaida != 0
                                   ? rtl::Variant(g.SequencialNotaSaida)
                                   : rtl::Variant());
  const rtl::Variant nulo;
  var("ID_PARAMETRO_IMP_ENT_ICMS", c.impostoAutomatico ? g.id_parametro_imp_ent_ICMS : nulo);
  var("ID_PARAMETRO_IMP_ENT_IPI", c.impostoAutomatico ? g.id_parametro_imp_ent_IPI : nulo);
  var("ID_PARAMETRO_IMP_ENT_PISCOFINS",
      c.impostoAutomatico ? g.id_parametro_imp_ent_PISCOFINS : nulo);
  const double liberado = c.impostoAutomatico ? 0 : 1;
  num("LIBERADO_VALOR_ICMS_NFE", liberado);
  num("LIBERADO_VALOR_IPI_NFE", liberado);
  num("LIBERADO_VALOR_ISS", liberado);
  q.ExecSQL();
}

// ------------------------------------------------------------------ the distribution

void PreparaInsereDistribuicao(data::TQuery& q) {
  q.SetSQLText(
      "INSERT INTO ZELTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,"
      " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO,"
      " CODIGO_EMPENHO, VALOR)\n"
      "VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO,"
      " :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :VALOR)");
  for (const char* p :
       {"ID_OBJETO_CUSTO_ITEM_ENTRADA", "CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO",
        "SEQUENCIAL_NOTA_ENTRADA", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "VALOR"})
    q.ParamByName(p)->SetDataType(data::ftFloat);
}

void InsereDistribuicao(data::TQuery& q, const LinhaDistribuicao& d, double notaEntrada,
                        double almoxarifadoAgrupado) {
  q.ParamByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
      ->SetAsFloat(
          static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")));
  q.ParamByName("CODIGO_MATERIAL")->SetValue(Material(d.ProdutoPara));
  q.ParamByName("CODIGO_ALMOXARIFADO")
      ->SetAsFloat(d.CodigoAlmoxarifado != 0 ? d.CodigoAlmoxarifado : almoxarifadoAgrupado);
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(notaEntrada);
  const std::optional<double> objeto = ValorXml(rtl::Trim(d.CodigoObjetoCusto));
  if (objeto)
    q.ParamByName("CODIGO_OBJETO_CUSTO")->SetAsFloat(*objeto);
  else
    q.ParamByName("CODIGO_OBJETO_CUSTO")->Clear();
  q.ParamByName("CODIGO_EMPENHO")->SetAsFloat(d.CodigoContaContabil);
  q.ParamByName("VALOR")->SetAsFloat(d.Valor);
  q.ExecSQL();
}

}  // namespace importacaoxml
