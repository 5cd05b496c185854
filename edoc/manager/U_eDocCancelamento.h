#pragma once
// TF_eDocCancelamento ("Cancelamento"): the justification of a cancellation and, for invoices
// of a billed load whose goods were shipped by label reading, what happens to the goods:
// "Desistência da Venda" (they came back: a closed physical reception) or "Novo Faturamento"
// (the labels move from the invoice's order to a destination order). Works on the manager
// window's selection (Q_NFeSelecionada, whose scratch columns live in memory) and hands its
// answers to the window's dadosCancelamento.
#include <functional>
#include <memory>
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"

class TF_eDoc;

// The expedition transfer window of the load billing detail, as the dialog uses it. The
// orders are passed by their meaning: the invoice's own order is the origin.
class ITransferenciaExpedicao {
 public:
  virtual ~ITransferenciaExpedicao() = default;
  // Shows the window moving the origin's shipped labels to the destination; true when no
  // shipped item is left on the origin when it closes.
  virtual bool Transferir(double origem, double destino) = 0;
  // Gives the destination's labels back to the origin without showing the window; false when
  // they must be moved back by hand (the window said so).
  virtual bool Desfazer(double origem, double destino) = 0;
};
using TCriaTransferenciaExpedicao =
    std::function<std::unique_ptr<ITransferenciaExpedicao>(vcl::TComponent* dono)>;
// Installed by the module that holds the transfer window; without it a transfer tells the
// clerk that the function is not available.
void DefineTransferenciaExpedicao(TCriaTransferenciaExpedicao cria);

class TF_eDocCancelamento : public TF_Single_Form5 {
  VCL_CLASS(TF_eDocCancelamento, TF_Single_Form5)
 public:
  explicit TF_eDocCancelamento(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_OK;
  vcl::TLabel* lblJustificativa;
  vcl::TMemo* MemoJustificativaCancelamento;
  vcl::TPanel* pnlMotivo;
  vcl::TRadioButton* rbDesistenciaVenda;
  vcl::TRadioButton* rbNovoFaturamento;
  vcl::TPanel* pnlRecepcao;
  vcl::TEdit* edtRecepcaoFisica;
  vcl::TSpeedButton* btnPesquisaRecepcao;
  vcl::TPanel* pnlPedidoDestino;
  vcl::TEdit* edtPedidoDestino;
  vcl::TSpeedButton* btnPesquisaPedidoDestino;
  vcl::TButton* btnTransferirExpedicao;
  vcl::TPanel* pnlTransferencia;
  vcl::TCheckBox* chkTransferencia;
  vcl::TPanel* pnlGrade;
  vcl::TGroupBox* GroupDocumentos;
  vcl::TDBGrid* grdDocumentos;
  data::TDataSource* DS_NFeSelecionada;

  // --- state
  std::string vMotivoCancelamento = "D";
  int vRecepcaoFisica = 0;
  int vPedidoDestino = 0;
  int vQtdNfeSelecComLeitor = 0;
  bool vExistePedidoItensLeitor = false;
  bool vConfirma = false;
  double oldPedido = 0;
  double newPedido = 0;
  bool vExigeRecepcaoFisicaDesistencia = false;
  bool vNotaFaturamento = false;
  bool vRecepcaoAutomatica = false;
  bool vVariosDocumentosComLeitor = false;
  int imprime = 0;

  void validaReimpressao(const std::string& tipo);
  void validaJustificativa(const std::string& justificativa);
  void ValidarRecepcaoFisica();
  void ValidaPedidoDestino();
  bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);

  void FormShow(vcl::TObject* Sender) override;
  void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);
  void B_OKClick(vcl::TObject* Sender);
  void B_SairClick(vcl::TObject* Sender) override;
  void rbDesistenciaVendaClick(vcl::TObject* Sender);
  void rbNovoFaturamentoClick(vcl::TObject* Sender);
  void edtRecepcaoFisicaExit(vcl::TObject* Sender);
  void edtPedidoDestinoExit(vcl::TObject* Sender);
  void btnPesquisaRecepcaoClick(vcl::TObject* Sender);
  void btnPesquisaPedidoDestinoClick(vcl::TObject* Sender);
  void btnTransferirExpedicaoClick(vcl::TObject* Sender);
  // The grid's row button: the transfer of that row's document.
  void transferirLinha();
  // The grid's search of the focused column ("Recepção Física" or "Pedido Destino").
  void pesquisarLinha();
  void grdDocumentosKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

 protected:
  // The answers go back to the window that asked for them.
  virtual void entregaRespostas(int reimprime, bool confirmado);

 private:
  TF_eDoc* janela_;
  data::TQuery* selecao() const;
  bool modoGrade() const { return vVariosDocumentosComLeitor; }
  double origemAtual() const;
  double numeroLinha(const char* campo) const;
  void verificaPedidoItensLeitor();
  void limpaDocumentosComLeitor();
  void configuraTelaCancelamento();
  void habilitaCamposMotivo();
  void habilitaTransferencia();
  void arrumaPaineis();
  void atualizaDadosCancelamento();
  bool desfazTransferencias();
  bool desfazTransferenciaPedido(double destino, double origem);
  bool validaTransferenciaRealizada();
  void removeFiltro();
  // Clears the destination (of the field or of the row) after a refusal and stops.
  [[noreturn]] void recusaDestino(const std::string& mensagem);
  std::unique_ptr<ITransferenciaExpedicao> criaTransferencia();
  rtl::Variant pesquisa(const std::string& sql, int campoPadrao);
  std::string sqlPesquisaRecepcaoFisica() const;
  std::string sqlPesquisaPedidoDestino() const;
  double destinoAntesDaEdicao_ = 0;  // the grid row's destination when its edit began
};
