#include "inbound/detail/RegrasVencimentoNotaEntrada.h"

#include <cmath>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace vencimentos {

namespace {

double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

}  // namespace

std::vector<ParcelaTitulo> ParcelasPlano(const std::vector<ParcelaPlano>& plano, double restante,
                                         double retido) {
  std::vector<ParcelaTitulo> r;
  const double retidoArredondado = Arredonda(2, retido);
  double acumulado = 0, retidoAcumulado = 0;
  for (size_t i = 0; i < plano.size(); ++i) {
    ParcelaTitulo t;
    t.numero = plano[i].numero;
    t.dias = plano[i].dias;
    if (i + 1 < plano.size()) {
      t.parcela = Arredonda(2, plano[i].percentual * restante / 100);
      t.retido = Arredonda(2, plano[i].percentual * retidoArredondado / 100);
      acumulado += t.parcela;
      retidoAcumulado += t.retido;
    } else {
      t.parcela = Arredonda(2, restante - acumulado);
      t.retido = Arredonda(2, retidoArredondado - retidoAcumulado);
    }
    t.valor = Arredonda(2, t.parcela - t.retido);
    r.push_back(t);
  }
  return r;
}

Saldo SaldoDaNota(double vinculado, double total) {
  if (vinculado == 0 && total == 0) return {SaldoNota::TotalZero, 0};
  if (Arredonda(2, vinculado) > Arredonda(2, total)) return {SaldoNota::Excedido, 0};
  return {SaldoNota::Livre, total - vinculado};
}

bool GeraTitulo(double restante, double retido) {
  return Arredonda(2, Arredonda(2, restante) - Arredonda(2, retido)) > 0;
}

double VencimentoTitulo(double entrada, int diasMinimos, double sugerida) {
  const double base = diasMinimos > 0 ? entrada + diasMinimos : entrada;
  return sugerida > base ? sugerida : base;
}

double BaseCustoItem(double valorTotal, double descontoItemNota, double descontosNota,
                     double produtosMaisServicos, double frete, double despesas) {
  double base = valorTotal;
  if (descontosNota > 0 && produtosMaisServicos > 0) base -= descontoItemNota;
  return base + frete + despesas;
}

bool RateioDiverge(double base, double rateado) {
  const char* formato = "##,###,###,##0.00";
  return rtl::FormatFloat(formato, base) != rtl::FormatFloat(formato, rateado);
}

std::string MensagemImpostosSemConfiguracao(
    const std::vector<std::pair<std::string, std::string>>& tipos) {
  std::string m =
      "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo "
      "Imposto!\rTipo Imposto: ";
  for (const auto& [codigo, descricao] : tipos) m += "\r" + codigo + "-" + descricao;
  return m;
}

std::string SugereDataVencimento(int modo, double nota) {
  const rtl::Variant emissao = ValorConsulta(
      "SELECT DATA_EMISSAO FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
      {{"N", nota}});
  if (emissao.IsNull()) return "";
  const double dia = std::floor(emissao.AsFloat());
  rtl::Variant data;
  if (modo == 1) {
    // The schedule's earliest payment whose terms fall on or after the issue date.
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT TRUNC(N.DATA_EMISSAO) + NVL(F.DIAS, 0) VENCE"
        "  FROM ZELTA_MAT.NOTA_ENTRADA N"
        "  JOIN ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E"
        "    ON E.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
        "  JOIN ZELTA_MAT.ORDEM_COMPRA O ON O.SEQUENCIAL_ORDEM_COMPRA = E.SEQUENCIAL_ORDEM_COMPRA"
        "  JOIN ZELTA_MAT.PAGAMENTO_COMPRA P"
        "    ON P.SEQUENCIAL_ORDEM_COMPRA = O.SEQUENCIAL_ORDEM_COMPRA"
        "   AND (P.CODIGO_FORNECEDOR IS NULL OR P.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR)"
        "  JOIN ZELTA_MAT.FORMA_PAGAMENTO F"
        "    ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N"
        " ORDER BY P.DATA_VENCIMENTO, P.ID_PAGAMENTO_COMPRA");
    q.ParamByName("N")->SetAsFloat(nota);
    q.Open();
    for (q.First(); !q.Eof() && data.IsNull(); q.Next()) {
      const rtl::Variant vence = q.Fields()[0]->Value();
      if (!vence.IsNull() && std::floor(vence.AsFloat()) >= dia) data = vence;
    }
    if (data.IsNull()) {
      const double dias =
          Num(ValorConsulta("SELECT NVL(P.DIAS_MINIMO_VENCIMENTO, 0) FROM ZELTA_FIN.PARAMETROS P"
                            "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
                            " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
                            {{"N", nota}}));
      if (dias > 0) data = rtl::Variant(rtl::TDateTime(dia + dias));
    }
  } else {
    const rtl::Variant dias = ValorConsulta(
        "SELECT MIN(PC.QUANTIDADE_DIAS) FROM ZELTA_VEN.PEDIDO P"
        "  JOIN ZELTA_VEN.PARCELA_CONDICAO PC"
        "    ON PC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO"
        " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 70)");
    if (!dias.IsNull()) data = rtl::Variant(rtl::TDateTime(dia + dias.AsFloat()));
  }
  if (data.IsNull()) return "";
  return rtl::FormatDateTime("dd/mm/yyyy", rtl::TDateTime(std::floor(data.AsFloat())));
}

}  // namespace vencimentos
