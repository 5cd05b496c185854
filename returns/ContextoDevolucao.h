#pragma once
// The return being recorded, as the host's returns window hands it to the returns wizard and
// the re-billing order window. The returns window keeps it valid while the wizard is open,
// shows the wizard modally and commits or undoes the return afterwards; the wizard and the
// windows it opens write into the caller's transaction and commit nothing.
#include <string>

#include "finance/receivables/RegrasInstrucaoTitulo.h"
#include "platform/data/DB.h"

class ContextoDevolucao : public TDevolucaoInstrucao {
 public:
  // Kind of return: 0 "Devolução", 1 "Refaturamento", 2 "Instruções", 3 "Bonificação",
  // 4 "Retorno de Bonificação", 5 "Devolução Rejeitada", 6 "Classificação",
  // 7 "Devolução com Título a Pagar", 8 "Devolução com Abatimento Outra Venda".
  virtual int TipoDevolucao() const = 0;
  virtual int Abrangencia() const = 0;  // 0 "Parcial", 1 "Integral"
  virtual bool QuebraPeso() const = 0;
  virtual double Empresa() const = 0;
  virtual double PedidoDevolvido() const = 0;
  virtual double NotaDevolvida() const = 0;
  // 1 when the returned order was billed inside a distribution of orders.
  virtual double PedidoAgrupado() const = 0;
  virtual double Cliente() const = 0;
  virtual double ClienteFornecedor() const = 0;  // the client's supplier code
  virtual double ValorDevolucao() const = 0;
  // Q_WorkItemPedido: SEQUENCIAL_PRODUTO, QUANTIDADE (returned) and DESCONTO (granted).
  virtual data::TDataSet& ItensDevolvidos() const = 0;
  // Takes the current row out of the returned items.
  virtual void RetiraItemDevolvido() = 0;
  // Q_Parametros: the company's bank-instruction codes (codigo_instrucao_parcial ...).
  virtual data::TDataSet& ParametrosFinanceiros() const = 0;
  // The open receivables of an order, one parameter SEQUENCIAL_PEDIDO.
  virtual std::string SqlTitulosAbertos() const = 0;
  virtual double IdDevolucao() const = 0;
  virtual void SetIdDevolucao(double id) = 0;
  virtual void SetConcluido(bool concluido) = 0;
  virtual void SetAssistenteAberto(int aberto) = 0;
  // For the re-billing order's load.
  virtual std::string Placa() const = 0;
  virtual std::string Lacre() const = 0;
  virtual double Transportadora() const = 0;

  // What the instruction window reads of the same return.
  int Tipo() const override { return TipoDevolucao(); }
  int Liquidacao() const override { return Abrangencia(); }
  bool Classificacao() const override { return QuebraPeso(); }
  rtl::Variant IdDevolucaoPedido() const override { return rtl::Variant(IdDevolucao()); }
  rtl::Variant Parametro(const std::string& coluna) const override {
    data::TField* f = ParametrosFinanceiros().FindField(coluna);
    return f ? f->Value() : rtl::Variant();
  }
};
