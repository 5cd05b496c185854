#include "inbound/import/GravacaoSegundaGeracaoImportacaoXml.h"

#include <cmath>

#include "frame/routines/Consulta.h"
#include "frame/routines/Rotinas.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "platform/rtl/SysUtils.h"

namespace importacaoxml {

double UnidadesPar(double valor) {
  return Arredonda(0, valor);
}

bool TitulosConferemUnidades(double somaTitulos, const std::string& valorTotal) {
  return UnidadesPar(somaTitulos) == UnidadesPar(ValorXml(valorTotal).value_or(0));
}

std::optional<double> ProdutoComDistribuicaoDivergente(
    const std::vector<LinhaConferenciaDistribuicao>& itens,
    const std::vector<LinhaDistribuicaoConferida>& distribuicao) {
  auto numero = [](const std::string& p) { return rtl::StrToFloatDef(rtl::Trim(p), 0); };
  std::size_t i = 0;
  while (i < itens.size()) {
    const double produto = numero(itens[i].produtoPara);
    if (itens[i].aplicacaoDireta != 1) {
      ++i;
      continue;
    }
    double somaItens = 0;
    for (; i < itens.size() && numero(itens[i].produtoPara) == produto; ++i)
      somaItens += itens[i].valorLiquido;
    double somaDistribuicao = 0;
    for (const LinhaDistribuicaoConferida& d : distribuicao)
      if (numero(d.produtoPara) == produto) somaDistribuicao += d.valor;
    if (UnidadesPar(somaItens) != UnidadesPar(somaDistribuicao)) return produto;
  }
  return std::nullopt;
}

std::string TextoDistribuicaoDivergente(double produto) {
  return "Valor da Distribuição Financeira não confere com os itens da nota. Item:" +
         rtl::FormatFloat("0", produto);
}

double QuantidadeUnidadeCompra(double calculaQtd, const std::string& unidade, double convertida,
                               double quantidade, double material) {
  if (calculaQtd != 0) return convertida;
  const rtl::Variant fator =
      ValorConsulta("SELECT ZELTA_MAT.F_FATOR_CONVERSAO_COMPRA(:MATERIAL, :UNIDADE) FROM DUAL",
                    {{"MATERIAL", rtl::Variant(material)}, {"UNIDADE", rtl::Variant(unidade)}});
  return Num(fator) * quantidade;
}

void AjustaItemSegundaGeracao(double chaveItem, const ItemGravacao& g, double quantidadeUnd,
                              bool impostoAutomatico) {
  const double liberado = impostoAutomatico ? 0 : 1;
  ExecutaComando(
      "UPDATE ZELTA_MAT.ITEM_ENTRADA SET QUANTIDADE = :QUANTIDADE,\n"
      "       QUANTIDADE_CONVERSAO = :QUANTIDADE_CONVERSAO, QUANTIDADE_UND = :QUANTIDADE_UND,\n"
      "       VALOR_TOTAL = VALOR_MERCADORIA, DESTACA_IPI_BASE_CALCULO_ICMS = 0,\n"
      "       SITUACAO_TRIBUTARIA_ICMS = :SITUACAO_TRIBUTARIA_ICMS,\n"
      "       LIBERADO_VALOR_PIS_NFE = :LIBERADO, LIBERADO_VALOR_COFINS_NFE = :LIBERADO,\n"
      "       SEQUENCIAL_NOTA_SAIDA = NULL, QUANTIDADE_CAIXA = NULL,\n"
      "       BASE_CALCULO_ICMS_ST_RETIDO = NULL, ALIQUOTA_ICMS_ST_RETIDO = NULL,\n"
      "       ALIQUOTA_RED_ICMS_ST_RETIDO = NULL, FORMATO_ICMS_ST_RETIDO = NULL,\n"
      "       VALOR_ICMS_ST_RETIDO = NULL\n"
      " WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM",
      {{"QUANTIDADE", rtl::Variant(g.QuantidadeConvertida)},
       {"QUANTIDADE_CONVERSAO", rtl::Variant(g.ProdutoQtde)},
       {"QUANTIDADE_UND", rtl::Variant(quantidadeUnd)},
       {"SITUACAO_TRIBUTARIA_ICMS", rtl::Variant(g.IcmsPara)},
       {"LIBERADO", rtl::Variant(liberado)},
       {"ITEM", rtl::Variant(chaveItem)}});
}

bool ItemCreditaImposto(double chaveItem) {
  return Num(ValorConsulta(
             "SELECT NVL(CREDITA_ICMS, 0) + NVL(CREDITA_ICMS_ST, 0) + NVL(CREDITA_IPI, 0) +"
             " NVL(CREDITA_PIS, 0) + NVL(CREDITA_COFINS, 0) FROM ZELTA_MAT.ITEM_ENTRADA"
             " WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM",
             {{"ITEM", rtl::Variant(chaveItem)}})) > 0;
}

}  // namespace importacaoxml
