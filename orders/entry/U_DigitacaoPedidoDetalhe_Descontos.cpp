// The order's three header discounts (promotional, special, financial): who may type them,
// what an agreement imposes, the SUFRAMA rate that replaces the promotional one; and the
// maximum price of an item.
#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CabecalhoPedido.h"
#include "orders/entry/U_DigitacaoPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using cabecalho::Define;
using cabecalho::EmEdicao;
using cabecalho::Num;
using cabecalho::Txt;
using cabecalho::Valor;

void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos() {
  data::TDataSet* d = MainTable;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(R.DESCONTO_PROMOCIONAL, 0) DESCONTO_PROMOCIONAL,"
      " NVL(R.DESCONTO_CONCEDIDO, 0) DESCONTO_CONCEDIDO, NVL(R.DESCONTO_ESPECIAL, 0) "
      "DESCONTO_ESPECIAL,"
      " NVL(C.PERMITIR_DESCONTO_ESPECIAL, 0) CLIENTE_PERMITE_ESPECIAL,"
      " ZELTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL(:E, :R, :C, :ESP, :CP) "
      "VALOR_PROMOCIONAL,"
      " ZELTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_PROMOCIONAL_ATE(:E, :R, :C, :ESP, :CP) "
      "PROMOCIONAL_ATE,"
      " ZELTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL(:E, :R, :C, :ESP, :CP) VALOR_ESPECIAL,"
      " ZELTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_ESPECIAL_ATE(:E, :R, :C, :ESP, :CP) ESPECIAL_ATE,"
      " ZELTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO(:E, :R, :C, :ESP, :CP) FINANCEIRO,"
      " ZELTA_VEN.PKG_CONDICAO_DESCONTO.DESCONTO_FINANCEIRO_ATE(:E, :R, :C, :ESP, :CP) "
      "FINANCEIRO_ATE,"
      " C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,"
      " (SELECT MAX(G.DESCONTO_SUFRAMA) FROM ZELTA_VEN.ITEM_GRUPO_ICMS G"
      "   WHERE G.SEQUENCIAL_CATEGORIA_PEDIDO = :CAT AND G.DESTINO = UF.CODIGO_REGIAO_UF)"
      "   ALIQUOTA_SUFRAMA"
      " FROM ZELTA_FIN.REPRESENTANTE R JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = :C"
      " LEFT JOIN ZELTA_MAT.ESTADO UF ON UF.UF = C.UF"
      " WHERE R.CODIGO_REPRESENTANTE = :R");
  q.ParamByName("E")->SetValue(Valor(d, "CODIGO_EMPRESA"));
  q.ParamByName("R")->SetValue(Valor(d, "CODIGO_REPRESENTANTE"));
  q.ParamByName("C")->SetValue(Valor(d, "CODIGO_CLIENTE"));
  q.ParamByName("ESP")->SetValue(Valor(d, "ID_ESPECIE_COBRANCA"));
  q.ParamByName("CP")->SetValue(Valor(d, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
  q.ParamByName("CAT")->SetValue(Valor(d, "SEQUENCIAL_CATEGORIA_PEDIDO"));
  q.Open();
  auto col = [&q](const char* c) { return Num(&q, c); };
  promocional_ate = col("PROMOCIONAL_ATE");
  especial_ate = col("ESPECIAL_ATE");
  financeiro_ate = col("FINANCEIRO_ATE");
  const rtl::Variant validade = Valor(&q, "DATA_VALIDADE_SUFRAMA");
  const rtl::Variant emissao = Valor(d, "DATA_EMISSAO");
  // Valid through its last day.
  const bool suframa = !rtl::Trim(Txt(&q, "SUFRAMA")).empty() && !validade.IsNull() &&
                       (emissao.IsNull() || emissao.AsDateTime() <= validade.AsDateTime());
  const bool promocional = col("DESCONTO_PROMOCIONAL") == 1;
  const bool financeiro = col("DESCONTO_CONCEDIDO") == 1;
  const bool especial = col("CLIENTE_PERMITE_ESPECIAL") == 1 && col("DESCONTO_ESPECIAL") == 1;
  if (!promocional && col("VALOR_PROMOCIONAL") <= 0 && !financeiro && col("FINANCEIRO") <= 0 &&
      !suframa && !especial) {
    tabDescontos->SetTabVisible(false);
    return;
  }
  tabDescontos->SetTabVisible(true);
  // A billed order keeps its stored discounts: only the display follows.
  const bool grava = Txt(d, "SITUACAO") != "F";
  auto escreve = [&](const char* campo, double v) {
    if (!grava || !d->FindField(campo)) return;
    if (!d->FieldByName(campo)->IsNull() && d->FieldByName(campo)->AsFloat() == v) return;
    EmEdicao(d);
    Define(d, campo, rtl::Variant(v));
  };
  auto mostra = [](std::initializer_list<TControl*> cs, bool v) {
    for (TControl* c : cs) c->SetVisible(v);
  };
  auto somenteLeitura = [](TDBEdit* e, bool v) {
    e->SetReadOnly(v);
    e->SetColor(v ? clBtnFace : clWindow);
  };
  lblSuframa->SetVisible(suframa);
  if (suframa) {
    mostra({lblDescontoPromocional, DBEditDescontoPromocional, lblPctPromocional}, true);
    somenteLeitura(DBEditDescontoPromocional, true);
    escreve("DESCONTO_PROMOCIONAL", col("ALIQUOTA_SUFRAMA"));
  } else if (!promocional) {
    mostra({lblDescontoPromocional, DBEditDescontoPromocional, lblPctPromocional}, false);
    escreve("DESCONTO_PROMOCIONAL", 0);
  } else {
    mostra({lblDescontoPromocional, DBEditDescontoPromocional, lblPctPromocional}, true);
    somenteLeitura(DBEditDescontoPromocional, false);
  }
  if (col("VALOR_PROMOCIONAL") > 0) {
    escreve("DESCONTO_PROMOCIONAL", col("VALOR_PROMOCIONAL"));
    mostra({lblDescontoPromocional, DBEditDescontoPromocional, lblPctPromocional}, true);
    somenteLeitura(DBEditDescontoPromocional, true);
  }
  mostra({lblDescontoFinanceiro, DBEditDescontoFinanceiro, lblPctFinanceiro}, financeiro);
  somenteLeitura(DBEditDescontoFinanceiro, false);
  if (!financeiro) escreve("DESCONTO_DUPLICATA", 0);
  if (col("FINANCEIRO") > 0) {
    escreve("DESCONTO_DUPLICATA", col("FINANCEIRO"));
    mostra({DBEditDescontoFinanceiro}, true);
    somenteLeitura(DBEditDescontoFinanceiro, true);
  }
  mostra({lblDescontoEspecial, DBEditDescontoEspecial, lblPctEspecial}, especial);
  somenteLeitura(DBEditDescontoEspecial, false);
  if (!especial) escreve("DESCONTO_ESPECIAL", 0);
  if (col("VALOR_ESPECIAL") > 0) {
    escreve("DESCONTO_ESPECIAL", col("VALOR_ESPECIAL"));
    mostra({DBEditDescontoEspecial}, true);
    somenteLeitura(DBEditDescontoEspecial, true);
  }
}

void TF_DigitacaoPedidoDetalhe::validaPrecoMaximoItem(double U, double L, double M,
                                                      double campanhaFifo) {
  rtl::Variant aprovacao = ValorConsulta(
      "SELECT NECESSITA_APROVACAO FROM ZELTA_VEN.CATEGORIA_PEDIDO"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
      {{"C", Valor(MainTable, "SEQUENCIAL_CATEGORIA_PEDIDO")}});
  necessitaAprovacao = !aprovacao.IsNull() && aprovacao.AsString() == "S";
  U = arredondaValor(4, U);
  L = arredondaValor(4, L);
  M = arredondaValor(4, M);
  if (U == 0 || M >= U || campanhaFifo != 0) return;
  double limite = M;
  if (L > 0) {
    if (L >= U) return;
    limite = L;
  }
  const std::string texto =
      std::string("O valor máximo permitido é de R$ ") + rtl::FormatFloat("#,##0.0000", limite);
  rtl::Variant metodo = LeConfiguracao("calculo_faturamento");
  if (necessitaAprovacao && !metodo.IsNull() && metodo.AsString() == "METODO_O") {
    MessageDlg(texto + ". O Pedido será enviado para Aprovação!", mtWarning, {mbOK});
    return;
  }
  MessageDlg(texto, mtWarning, {mbOK});
  rtl::Abort();
}
