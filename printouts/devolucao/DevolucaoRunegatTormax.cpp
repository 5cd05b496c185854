#include "printouts/devolucao/DevolucaoRunegatTormax.h"

#include <cmath>
#include <cstdlib>

#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

namespace impressao {

namespace {

// The order item, the reverse nature and the classification are looked up, not joined: an
// item without them still prints, and one whose order holds its product twice prints once.
const char* const kItens =
    "SELECT * FROM (\n"
    "SELECT DISTINCT 0 TIPO_LINHA, DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM,\n"
    "       DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA,\n"
    "       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE,\n"
    "       DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.PESO,\n"
    "       0 VALOR_TOTAL_PRODUTO, PRODUTO.CODIGO_PRODUTO,\n"
    "       NVL((SELECT MAX(IP.DESCRICAO_FATURAMENTO) FROM ZELTA_VEN.ITEM_PEDIDO IP\n"
    "             WHERE IP.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
    "               AND NVL(IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.SEQUENCIAL_PRODUTO) =\n"
    "                   ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO),\n"
    "           PRODUTO.DESCRICAO_FATURAMENTO) DESCRICAO_PRODUTO,\n"
    "       NVL(ITEM_SAIDA_PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.CODIGO_UNIDADE_MEDIDA)"
    " CODIGO_UNIDADE_MEDIDA,\n"
    "       NVL((SELECT MAX(IP.UNIDADE_MEDIDA_FATURAMENTO) FROM ZELTA_VEN.ITEM_PEDIDO IP\n"
    "             WHERE IP.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
    "               AND NVL(IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.SEQUENCIAL_PRODUTO) =\n"
    "                   ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO),\n"
    "           PRODUTO.CODIGO_UNIDADE_MEDIDA) UNIDADE_VALOR,\n"
    "       (SELECT MAX(NA.CODIGO_NATUREZA_REVERSA) FROM ZELTA_MAT.NATUREZA_OPERACAO NA\n"
    "         WHERE NA.CODIGO_NATUREZA_OPERACAO = ITEM_GRUPO_ICMS.CODIGO_NATUREZA_OPERACAO)"
    " NATUREZA_REVERSA,\n"
    "       (SELECT CF.CODIGO_CLASSIFICACAO FROM ZELTA_FIS.CLASSIFICACAO_FISCAL CF\n"
    "         WHERE CF.ID_CLASSIFICACAO_FISCAL = PRODUTO.ID_CLASSIFICACAO_FISCAL)"
    " CLASSIFICACAO_FISCAL,\n"
    "       DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA,\n"
    "       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO,\n"
    "       PRODUTO.EMBALAGEM, ITEM_SAIDA_PRODUTO.DESCONTO,\n"
    "       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA, 0 VALOR_DESCONTO\n"
    "  FROM ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM, ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA,\n"
    "       ZELTA_VEN.ITEM_SAIDA_PRODUTO, ZELTA_VEN.PRODUTO, ZELTA_FIN.CLIENTE,\n"
    "       ZELTA_VEN.ITEM_GRUPO_ICMS, ZELTA_VEN.GRUPO_ICMS, ZELTA_MAT.ESTADO,"
    " ZELTA_MAT.NOTA_SAIDA\n"
    " WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA ="
    " DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA\n"
    "   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "   AND DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO = PRODUTO.SEQUENCIAL_PRODUTO\n"
    "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA ="
    " DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO\n"
    "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
    "   AND ESTADO.UF = CLIENTE.UF\n"
    "   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
    "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS\n"
    "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
    "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO ="
    " NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "UNION ALL\n"
    "SELECT 1, NULL, NULL, NULL, NULL, NULL, NULL, NSD.VALOR, NULL,\n"
    "       DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ',"
    " 'CO', 'DESCONTO CONCEDIDO.......:  ', 'SF', 'DESCONTO DE ') ||\n"
    "       TRIM(TO_CHAR(NSD.PERCENTUAL, '990.00') || '% ' ||\n"
    "            DECODE(NSD.TIPO, 'SF', '(Art. 84 do anexo I do RICMS)')),\n"
    "       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO NSD, ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
    " WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND NSD.TIPO <> 'ES'\n"
    "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "UNION ALL\n"
    "SELECT 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,\n"
    "       'Cod. Suframa: ' || CLIENTE.SUFRAMA,\n"
    "       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA, ZELTA_VEN.PEDIDO, ZELTA_FIN.CLIENTE,"
    " ZELTA_VEN.CATEGORIA_PEDIDO,\n"
    "       ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
    " WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
    "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
    "   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND CATEGORIA_PEDIDO.VALIDA_SUFRAMA = 1\n"
    "   AND CLIENTE.SUFRAMA IS NOT NULL\n"
    "   AND CLIENTE.DATA_VALIDADE_SUFRAMA >= NOTA_SAIDA.DATA_EMISSAO\n"
    ") I ORDER BY TIPO_LINHA, CODIGO_PRODUTO, ID_DEVOLUCAO_CLIENTE_ITEM, DESCRICAO_PRODUTO";

// The reverse nature as the form writes it: its digits, with the decimal when it has one.
std::string NaturezaReversa(const TRegistro& item) {
  if (item.Nulo("NATUREZA_REVERSA")) return "";
  double n = item.Numero("NATUREZA_REVERSA");
  std::string t = rtl::FormatFloat(n == std::floor(n) ? "###0" : "###0.0", n);
  return SubstituiTexto(t, ",", ".");
}

constexpr TCampo kATransportar[] = {
    Lit(0, 8, "A TRANSPORTAR..........................................."),
    Item(66, "TRANSPORTE").M("##,###,##0.00").D(9),
};

constexpr TCampo kDeTransporte[] = {
    Lit(0, 8, "DE TRANSPORTE..........................................."),
    Item(65, "TRANSPORTE").M("###,###,##0.00").D(10),
};

const char* const kItensDevolvidos =
    "SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA "
    "DCN\n"
    " WHERE DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
    "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE";

}  // namespace

void ConfereItensDevolucao(TContexto& ctx) {
  long long produtos = 0;
  for (const TRegistro& item : ctx.Itens)
    if (!item.Nulo("CODIGO_PRODUTO")) ++produtos;
  const long long devolvidos = std::atoll(Escalar(ctx, kItensDevolvidos, "ID_DEVOLUCAO_CLIENTE",
                                                  ctx.Cabecalho.Valor("ID_DEVOLUCAO_CLIENTE"))
                                              .c_str());
  if (produtos == devolvidos) return;
  throw ERecusa("A devolução " + ctx.Cabecalho.Texto("ID_DEVOLUCAO_CLIENTE") + " tem " +
                std::to_string(devolvidos) + " item(ns) devolvido(s), e o formulário listaria " +
                std::to_string(produtos) +
                ". Nada foi impresso nem gravado para ela: confira o grupo de ICMS dos produtos"
                " para o estado do cliente e a categoria da nota de saída, e os itens dessa nota.");
}

TLayout LayoutDevolucaoSuframa(std::span<const TCampo> produto, std::span<const TCampo> texto) {
  TLayout l;
  l.DefineSpooler = false;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.RegrasItens.ColunaProduto = "CODIGO_PRODUTO";
  l.RegrasItens.ColunaObservacao = nullptr;
  l.RegrasItens.Produto = produto;
  l.RegrasItens.Texto = texto;
  // Only the products are carried: a discount never enters the running total.
  l.RegrasItens.ColunaValor = "VALOR_TOTAL_PRODUTO";
  l.RegrasItens.SomaTexto = false;
  l.Area.Modo = TModoArea::Transporte;
  l.Area.CamposATransportar = kATransportar;
  l.Area.CamposDeTransporte = kDeTransporte;
  l.Prepara = PreparaDevolucaoSuframa;
  return l;
}

void PreparaDevolucaoSuframa(TContexto& ctx) {
  ctx.Itens = ItensDevolucaoSuframa(ctx);
  ConfereItensDevolucao(ctx);
  ctx.Valores["CGC_TRANSPORTADORA"] = CnpjTransportadoraDevolucao(ctx.Cabecalho);
  ctx.Valores["VOLUMES"] = rtl::FloatToStr(ctx.Cabecalho.Numero("QUANTIDADE_DEVOLVIDA"));
}

std::vector<TRegistro> ItensDevolucaoSuframa(TContexto& ctx) {
  std::vector<TRegistro> itens =
      Linhas(ctx, kItens, "ID_DEVOLUCAO_CLIENTE", ctx.Cabecalho.Valor("ID_DEVOLUCAO_CLIENTE"));
  for (TRegistro& item : itens) {
    if (item.Numero("TIPO_LINHA") != 0) continue;
    // The order item's billing unit decides whether the weight or the quantity is priced.
    bool kg = item.Texto("UNIDADE_VALOR") == "KG";
    item.Define("VALOR_TOTAL_PRODUTO", rtl::Variant(item.Numero(kg ? "PESO" : "QUANTIDADE") *
                                                    item.Numero("VALOR_UNITARIO")));
    item.Define("CODIGO_NATUREZA_OPERACAO", rtl::Variant(NaturezaReversa(item)));
  }
  return itens;
}

TFormaDevolucao FormaVinteLinhas(const TGradeVinteLinhas& g) {
  auto* l = new TLayout();  // lives as long as the form, which lives to the end
  l->Nome = g.Nome;
  l->Linhas = 86;
  l->Colunas = 160;
  l->Lpp = print::Oito;
  l->Pitch = print::S20cpp;
  l->DefineSpooler = false;
  l->Portao = TPortao::Setup;
  l->Job = TJob::PorExecucao;
  l->Canal = TCanal::Host;
  l->Cabecalho = g.Cabecalho;
  l->Rodape = g.Rodape;
  l->RegrasItens.ColunaProduto = "CODIGO_PRODUTO";
  l->RegrasItens.ColunaObservacao = "OBSERVACAO";
  l->RegrasItens.ColunaObs = 8;
  l->RegrasItens.Produto = g.Produto;
  l->RegrasItens.Texto = g.Texto;
  // A blank line, then the inbound note's observation in pieces of 133 at column 22.
  l->Cauda.AvancoAposItens = 1;
  l->Cauda.ObsCorpoLargura = 133;
  l->Cauda.ObsCorpoPecas = 0;
  l->Cauda.ObsCorpoColuna = 22;
  l->Area.Modo = TModoArea::Limite;
  l->Area.LinhaAntes = g.LinhaAntes;
  l->Area.Limite = 20;
  l->Prepara = [](TContexto& ctx) {
    ConfereItensDevolucao(ctx);
    ctx.Valores["VOLUMES"] = rtl::FloatToStr(ctx.Cabecalho.Numero("QUANTIDADE_DEVOLVIDA"));
  };
  const int de = g.Referencias, ate = g.UltimaReferencia;
  l->Fecha = [de, ate](TContexto& ctx) { ReferenciasDevolucao(ctx, de, ate, 12); };
  TFormaDevolucao f;
  f.Layout = l;
  f.Numeracao = TNumeracaoDevolucao::Entrada;
  f.Guarda = TGuardaDevolucao::NemImpressaNemCancelada;
  f.Itens = TItensDevolucao::ComDescontos;
  return f;
}

std::string CnpjTransportadoraDevolucao(const TRegistro& cab) {
  std::string t = cab.Texto("CGC_TRANSPORTADORA");
  if (t.empty() || t == ".") return t;
  if (t.find_first_of("0123456789") == std::string::npos) return t;
  return FormataCNPJ(t);
}

}  // namespace impressao
