#pragma once
// The host returns window's side of a return, as the returns tests and the billing road's
// return scenario hand it to the wizard and the re-billing order window.
#include <string>

#include "platform/data/DB.h"
#include "platform/data/DBTables.h"
#include "returns/ContextoDevolucao.h"

// The returns window's side of a return.
class TContextoTeste : public ContextoDevolucao {
 public:
  TContextoTeste() {
    itens_.FieldDefs().Add("SEQUENCIAL_PRODUTO", data::ftFloat);
    itens_.FieldDefs().Add("QUANTIDADE", data::ftFloat);
    itens_.FieldDefs().Add("DESCONTO", data::ftFloat);
    itens_.FieldDefs().Add("TIPO_UNIDADE_MEDIDA", data::ftString, 1);
    for (const char* c : {"QUANTIDADE_CAIXAS", "VALOR_UNITARIO", "QUANTIDADE_FATURAMENTO",
                          "VALOR_UNITARIO_FATURAMENTO", "VALOR_UNITARIO_TABELA"})
      itens_.FieldDefs().Add(c, data::ftFloat);
    itens_.FieldDefs().Add("UNIDADE_MEDIDA_FATURAMENTO", data::ftString, 3);
    itens_.CreateDataSet();
    for (const char* c :
         {"codigo_instrucao_parcial", "codigo_instrucao_integral", "codigo_bonificacao",
          "classificacao_sem_envio", "devolucao_outra_venda_s_envio"})
      parametros_.FieldDefs().Add(c, data::ftFloat);
    parametros_.CreateDataSet();
    parametros_.Append();
    parametros_.FieldByName("codigo_instrucao_parcial")->SetAsFloat(2);
    parametros_.FieldByName("codigo_instrucao_integral")->SetAsFloat(3);
    parametros_.FieldByName("codigo_bonificacao")->SetAsFloat(12);
    parametros_.FieldByName("classificacao_sem_envio")->SetAsFloat(9);
    parametros_.FieldByName("devolucao_outra_venda_s_envio")->SetAsFloat(15);
    parametros_.Post();
  }
  void Item(double produto, double quantidade, double desconto) {
    itens_.Append();
    itens_.FieldByName("SEQUENCIAL_PRODUTO")->SetAsFloat(produto);
    itens_.FieldByName("QUANTIDADE")->SetAsFloat(quantidade);
    itens_.FieldByName("DESCONTO")->SetAsFloat(desconto);
    itens_.Post();
  }

  // A returned product as the re-billing order copies it: its unit ('U' boxes, 'P' weight), the
  // billing unit (empty: not priced) and the returned order's table value.
  void ItemRefaturado(double produto, const char* unidade, double quantidade, double caixas,
                      double valor, const char* unidadeFaturamento, double valorTabela) {
    itens_.Append();
    itens_.FieldByName("SEQUENCIAL_PRODUTO")->SetAsFloat(produto);
    itens_.FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString(unidade);
    itens_.FieldByName("QUANTIDADE")->SetAsFloat(quantidade);
    itens_.FieldByName("QUANTIDADE_CAIXAS")->SetAsFloat(caixas);
    itens_.FieldByName("VALOR_UNITARIO")->SetAsFloat(valor);
    itens_.FieldByName("UNIDADE_MEDIDA_FATURAMENTO")->SetAsString(unidadeFaturamento);
    itens_.FieldByName("QUANTIDADE_FATURAMENTO")->SetAsFloat(quantidade);
    itens_.FieldByName("VALOR_UNITARIO_FATURAMENTO")->SetAsFloat(valor);
    itens_.FieldByName("VALOR_UNITARIO_TABELA")->SetAsFloat(valorTabela);
    itens_.Post();
  }

  int tipo = 0, abrangencia = 0;
  double empresa = 1;
  bool quebra = false;
  double pedidoDevolvido = 700, notaDevolvida = 900, agrupado = 0, valor = 350;
  double id = 0;
  bool concluido = false, concluidoEscrito = false;
  int aberto = -1;
  int retirados = 0;

  int TipoDevolucao() const override { return tipo; }
  int Abrangencia() const override { return abrangencia; }
  bool QuebraPeso() const override { return quebra; }
  double Empresa() const override { return empresa; }
  double PedidoDevolvido() const override { return pedidoDevolvido; }
  double NotaDevolvida() const override { return notaDevolvida; }
  double PedidoAgrupado() const override { return agrupado; }
  double Cliente() const override { return cliente; }
  double cliente = 10;
  double ClienteFornecedor() const override { return 77; }
  double ValorDevolucao() const override { return valor; }
  data::TDataSet& ItensDevolvidos() const override { return itens_; }
  void RetiraItemDevolvido() override {
    ++retirados;
    itens_.Delete();
  }
  data::TDataSet& ParametrosFinanceiros() const override { return parametros_; }
  std::string SqlTitulosAbertos() const override {
    return "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\","
           " T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.ABATIMENTO,"
           " T.NUMERO_TITULO_BANCO, 'SERRANO' \"Favorecido\","
           " ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"
           " FROM ZELTA_FIN.TITULO_RECEBER T, ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
           " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
           " AND T.DATA_BAIXA IS NULL AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
  }
  double IdDevolucao() const override { return id; }
  void SetIdDevolucao(double v) override { id = v; }
  void SetConcluido(bool c) override {
    concluido = c;
    concluidoEscrito = true;
  }
  void SetAssistenteAberto(int a) override { aberto = a; }
  std::string Placa() const override { return "IXR4B21"; }
  std::string Lacre() const override { return "L-0042"; }
  double Transportadora() const override { return transportadora; }
  double transportadora = 0;
  int Indicador() const override { return 0; }
  std::string Composicao() const override { return "N"; }
  double TotalDesconto() const override { return 0; }
  double TotalDesconto2() const override { return 0; }
  double TotalValorIcmsSt() const override { return 0; }
  double TotalGeral() const override { return valor; }
  double DescontoSobrepreco() const override { return 0; }
  rtl::Variant SequencialPedido() const override { return rtl::Variant(pedidoDevolvido); }

 private:
  mutable data::TMemoryTable itens_;
  mutable data::TMemoryTable parametros_;
};
