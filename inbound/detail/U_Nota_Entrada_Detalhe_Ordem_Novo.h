#pragma once
// "Detalhes Ordem Compra": one purchase order the inbound note delivers. The clerk types the
// order's document number or picks it among the open orders of the note's supplier group;
// saving stores the link and, where the note's items come from its orders, lets the database
// make the order's items and copies the orders' totals into the note.
#include <string>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Ordem_Novo : public TF_DetailGrid2 {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Ordem_Novo, TF_DetailGrid2)
 public:
  // Edits the current row of the window's Q_Ordem_Compra_Entregue.
  explicit TF_Nota_Entrada_Detalhe_Ordem_Novo(TF_Nota_Entrada_Detalhe_Novo& janela);

  vcl::TDBEdit* DBEdit1;  // NUMERO_ORDEM
  vcl::TSpeedButton* b_pesquisa;
  vcl::TEdit* Edit1;  // "Data"
  vcl::TEdit* Edit2;  // "Processo Compra"
  vcl::TEdit* Edit4;  // "Valor"
  vcl::TMenuItem* Enter1;

  void FormShow(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender) override;
  void b_pesquisaClick(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);

  // SQL of the orders of the note's supplier group (:GRUPO the grouping CNPJ) still to
  // deliver: sent, approved, not closed by hand, with an approved item still to receive.
  // `valor` the column of the order's total in the currency at :EMISSAO.
  static std::string OrdensAbertas(const std::string& valor);
  // The order's value in reais at the note's issue date: times the index's value on that day,
  // unconverted when the index is worth nothing then.
  static std::string ValorConvertido(const std::string& coluna);
  // The condition that supplier F (ZELTA_MAT.FORNECEDOR) belongs to the group of :GRUPO: the
  // same CNPJ or head office, the head office itself or one of its branches.
  static std::string GrupoFornecedor();

 private:
  void LimpaCaixas();
  // Saves the link and makes its items; false, after its message, without an order number.
  bool GravaOrdem();
  // The link row's order made into items and the note's totals read again.
  void GeraItemEntrada();
  TF_Nota_Entrada_Detalhe_Novo& janela_;
};
