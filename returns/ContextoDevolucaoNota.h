#pragma once
// A return of one billed invoice as a whole, handed to the returns wizard as the host's returns
// window hands it: the invoice's order, client and the supplier code of the client's entity,
// every item of the order returned in full at its order price (with its unit, billing unit and
// table value, which a re-billing order copies), the invoice's total as the
// returned value, and the load's plate, seal and carrier. The host's menu opens the wizard with
// it on the company's latest billed invoice; it keeps the wizard's writes in one transaction of
// the caller's, as the returns window does.
#include <cstdint>
#include <string>

#include "platform/data/DBTables.h"
#include "returns/ContextoDevolucao.h"

// The kinds of return the host's menu hands over.
inline constexpr int kTipoRefaturamento = 1;   // "Refaturamento"
inline constexpr int kTipoTituloPagar = 7;     // "Devolução com Título a Pagar"

class TContextoDevolucaoNota : public ContextoDevolucao {
 public:
  // Kind and extent as ContextoDevolucao numbers them. Raises rtl::Exception naming the
  // invoice when it is not a billed invoice with an order.
  TContextoDevolucaoNota(data::TDatabase& db, double notaSaida, int tipo, int abrangencia);

  int TipoDevolucao() const override { return tipo_; }
  int Abrangencia() const override { return abrangencia_; }
  bool QuebraPeso() const override { return false; }
  double Empresa() const override { return empresa_; }
  double PedidoDevolvido() const override { return pedido_; }
  double NotaDevolvida() const override { return nota_; }
  double PedidoAgrupado() const override { return 0; }
  double Cliente() const override { return cliente_; }
  double ClienteFornecedor() const override { return fornecedor_; }
  double ValorDevolucao() const override { return valor_; }
  data::TDataSet& ItensDevolvidos() const override { return itens_; }
  void RetiraItemDevolvido() override { itens_.Delete(); }
  data::TDataSet& ParametrosFinanceiros() const override { return parametros_; }
  std::string SqlTitulosAbertos() const override;
  double IdDevolucao() const override { return id_; }
  void SetIdDevolucao(double id) override { id_ = id; }
  void SetConcluido(bool concluido) override { concluido_ = concluido; }
  void SetAssistenteAberto(int) override {}
  std::string Placa() const override { return placa_; }
  std::string Lacre() const override { return lacre_; }
  double Transportadora() const override { return transportadora_; }
  int Indicador() const override { return 0; }
  std::string Composicao() const override { return "N"; }
  double TotalDesconto() const override { return 0; }
  double TotalDesconto2() const override { return 0; }
  double TotalValorIcmsSt() const override { return 0; }
  double TotalGeral() const override { return valor_; }
  double DescontoSobrepreco() const override { return 0; }
  rtl::Variant SequencialPedido() const override { return rtl::Variant(pedido_); }

  bool Concluido() const { return concluido_; }
  // "nota 4105 de AÇOUGUE ESTRELA": what the clerk confirms before the wizard opens.
  std::string Descricao() const;

 private:
  int tipo_, abrangencia_;
  double nota_ = 0, pedido_ = 0, empresa_ = 0, cliente_ = 0, fornecedor_ = 0, valor_ = 0;
  double transportadora_ = 0, id_ = 0;
  std::string placa_, lacre_, numero_, nomeCliente_;
  bool concluido_ = false;
  mutable data::TMemoryTable itens_;
  mutable data::TMemoryTable parametros_;
};

// The company's latest billed invoice that has an order with items and no return yet; 0 when
// there is none.
double UltimaNotaDevolvivel(data::TDatabase& db, std::int64_t empresa);
