#include "billing/FreteRomaneio.h"

#include "platform/data/DBTables.h"
#include "platform/rtl/Rounding.h"

TEstadoFrete EstadoBotoesFrete(int calculaAutomatico, bool modalidadeZero, bool direito,
                               bool aberto) {
  TEstadoFrete e;
  const std::string fechar = "Fechar Frete";
  if (calculaAutomatico == 1) {
    if (!modalidadeZero || !direito) {
      e.Calcular = false;
      e.Fechar = false;
      e.LegendaFechar = fechar;
      e.Alterar = false;
      e.PainelTransporte = modalidadeZero ? false : true;
      e.Celulas = TCelulasFrete::Gravaveis;
    } else if (aberto) {
      e.Calcular = true;
      e.Fechar = true;
      e.LegendaFechar = fechar;
      e.Alterar = true;
      e.PainelTransporte = true;
      e.Celulas = TCelulasFrete::Editaveis;
    } else {
      e.Calcular = false;
      e.Fechar = true;
      e.LegendaFechar = "Reabrir Frete";
      e.Alterar = false;
      e.PainelTransporte = false;
      e.Celulas = TCelulasFrete::SomenteLeitura;
    }
  } else if (calculaAutomatico == 0 && modalidadeZero) {
    e.Fechar = direito;
    e.LegendaFechar = direito && !aberto ? "Reabrir Frete" : fechar;
  }
  return e;
}

double ValorDescargaFrete(double valorTonelada, double capacidade, double pesoBruto,
                          bool desconsiderarCapacidade) {
  const double base = capacidade >= pesoBruto && !desconsiderarCapacidade ? capacidade : pesoBruto;
  return valorTonelada / 1000 * base;
}

double TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar, data::TDatabase* db) const {
  const double valor = rtl::RoundDecimal(FAliquota / 100 * FBase, 2, rtl::TieBreak::HalfEven);
  if (pGravar && db) {
    data::TQuery q(db);
    q.SetSQLText(
        "UPDATE ZELTA_VEN.PEDIDO SET FRETE_BASE_ICMS_RETENCAO = :BASE,\n"
        "       FRETE_ALIQUOTA_ICMS_RETENCAO = :ALIQUOTA, FRETE_VALOR_ICMS_RETENCAO = :VALOR,\n"
        "       FRETE_CFOP_RETENCAO = :CFOP, FRETE_VALOR_SERVICO_RETENCAO = :SERVICO\n"
        " WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
    q.ParamByName("BASE")->SetAsFloat(FBase);
    q.ParamByName("ALIQUOTA")->SetAsFloat(FAliquota);
    q.ParamByName("VALOR")->SetAsFloat(valor);
    q.ParamByName("CFOP")->SetAsFloat(FCFOP);
    q.ParamByName("SERVICO")->SetAsFloat(FBase);
    q.ParamByName("PEDIDO")->SetAsFloat(FSeqPedido);
    q.ExecSQL();
  }
  return valor;
}
