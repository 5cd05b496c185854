#pragma once
// "Exportação de Produtos Expedidos": moves shipped boxes from one order to another, in the
// connected database or in the master behind the MASTER link. Used by invoice cancellation
// (SetarPedidoOrigemDestino and its undo) and by the returns wizard.
#include <string>

#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/NumEdit.h"

class TF_ExportacaoProdutosExpedidos : public TF_Single_Form {
  VCL_CLASS(TF_ExportacaoProdutosExpedidos, TF_Single_Form)
 public:
  explicit TF_ExportacaoProdutosExpedidos(vcl::TComponent* AOwner);

  double pedidoOrigemAntigo = 0, pedidoDestinoAntigo = 0;
  double nSeqItemPedidoOrigem = 0, nSeqItemPedidoDestino = 0;
  double nTodos = 0;  // 0 selected boxes, 1 all to the destination, 2 all back to the origin
  std::string link_PedidoOrigem, link_PedidoDestino;  // "LOCAL" or "REMOTO"
  bool vSimilarComposicao = true;
  bool vDesfazerTransferenciaPedido = false;
  bool executandoDevolucao = false;
  bool executandoCancelamentoNFe = false;
  bool vFinalizadaTransferencia = false;

  vcl::TPanel* pnlOrigem;
  vcl::TPanel* pnlDestino;
  vcl::TPanel* pnlBotoes;
  vcl::TNumEdit* nedtPedOrigem;
  vcl::TNumEdit* nedtPedDestino;
  vcl::TNumEdit* Edt_ItemOrigem;
  vcl::TNumEdit* Edt_ItemDestino;
  vcl::TSpeedButton* btnPsqPedOrigem;
  vcl::TSpeedButton* btnPsqPedDestino;
  vcl::TSpeedButton* b_item_origem;
  vcl::TSpeedButton* b_item_destino;
  vcl::TLabel* lblPedidoOrigem;
  vcl::TLabel* lblPedidoDestino;
  vcl::TLabel* lb_ItemOrigem;
  vcl::TLabel* Lb_ItemDestino;
  vcl::TButton* btnOrigemDestino;       // ">"
  vcl::TButton* btnOrigemDestinoTodos;  // ">>"
  vcl::TButton* btnDestinoOrigem;       // "<"
  vcl::TButton* btnDestinoOrigemTodos;  // "<<"
  vcl::TDBGrid* grdOrigem;
  vcl::TDBGrid* grdDestino;
  data::TQuery* Q_Origem;
  data::TQuery* Q_Destino;
  data::TDataSource* DS_Origem;
  data::TDataSource* DS_Destino;

  // Invoice cancellation: the origin's boxes go to the destination (shown modally unless an
  // undo runs). Nothing when either number is 0.
  void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
  // Takes the boxes of a cancellation back without showing the window; false when they must
  // be moved back by hand.
  bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

  void FormShow(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void nedtPedOrigemExit(vcl::TObject* Sender);
  void nedtPedDestinoExit(vcl::TObject* Sender);
  void Edt_ItemOrigemExit(vcl::TObject* Sender);
  void Edt_ItemDestinoExit(vcl::TObject* Sender);
  void btnPsqPedOrigemClick(vcl::TObject* Sender);
  void btnPsqPedDestinoClick(vcl::TObject* Sender);
  void b_item_origemClick(vcl::TObject* Sender);
  void b_item_destinoClick(vcl::TObject* Sender);
  void btnOrigemDestinoClick(vcl::TObject* Sender);
  void btnOrigemDestinoTodosClick(vcl::TObject* Sender);
  void btnDestinoOrigemClick(vcl::TObject* Sender);
  void btnDestinoOrigemTodosClick(vcl::TObject* Sender);

 private:
  void LocalizaPedido(bool origem);
  void LocalizaItem(bool origem);
  void HabilitaBotoes();
  bool Pergunta(const std::string& texto);
  void TransferirCaixas(vcl::TDBGrid* sai, data::TQuery* qSai, double pedidoSai,
                        double pedidoRecebe, double itemRecebe, const std::string& linkSai,
                        const std::string& linkRecebe, bool todos);
  // The product search over an order's items; the chosen code goes to `item`.
  void PesquisaItem(double pedido, vcl::TNumEdit* item);
  void ReabreGrades();
  bool Mostrando() const;
  bool movendoFoco_ = false;
};

extern TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos;
