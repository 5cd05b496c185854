#pragma once
// The transshipment order picker. With a parent whose invoiced orders may move
// (ALTERA_TRANSBORDO > 0) it moves ticked invoices, each with its order, between the parent and
// the transshipment manifest ("Transbordo de Notas Autorizadas"); otherwise it assembles the
// transshipment manifest's orders like the manifest order picker.
#include <cstdint>
#include <functional>

#include "frame/forms/C_Form.h"
#include "manifests/assembly/CaixaCriterios.h"
#include "manifests/detail/RomaneioDetalhe.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado;

class TF_Romaneio_Detalhe_Pedido_Transbordo : public TF_Single_Form {
  VCL_CLASS(TF_Romaneio_Detalhe_Pedido_Transbordo, TF_Single_Form)
 public:
  explicit TF_Romaneio_Detalhe_Pedido_Transbordo(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Itens;  // "&Itens Pedido"
  vcl::TSpeedButton* b_ordem;  // "&Ordem Carregamento"
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* tsAvulso;
  vcl::TTabSheet* tsSetor;  // "Setor Entrega"
  vcl::TTabSheet* tsNotas;  // "Notas Fiscais Autorizadas"
  vcl::TcxGrid* grdSetor;
  vcl::TcxGridDBTableView* tvSetor;
  data::TQuery* Q_Pedido_Setor;
  data::TDataSource* DS_Pedido_Setor;
  // Orders mode.
  TCaixaCriterios Criterios;
  vcl::TPageControl* PageControl2;
  vcl::TTabSheet* tsDisponiveis;  // "Pedidos Disponíveis"
  vcl::TTabSheet* tsMontados;     // "Pedidos Montados"
  vcl::TPanel* pnlBarra;          // the add/remove bar with the manifest number
  vcl::TPanel* pnlRomaneio;
  vcl::TButton* b_adiciona;
  vcl::TButton* b_remove;
  vcl::TPanel* pnlLegenda;
  vcl::TButton* b_Feriados;
  vcl::TcxGrid* grdPedido;
  vcl::TcxGridDBTableView* tvPedido;
  vcl::TGroupBox* gbCarga;
  vcl::TcxGrid* grdCarga;
  vcl::TcxGridDBTableView* tvCarga;
  vcl::TLabel* Label_Totais;
  vcl::TLabel* Label_TotaisM3;
  vcl::TPopupMenu* PopupPedido;
  vcl::TMenuItem* miAdicionaPedido;
  vcl::TPopupMenu* PopupCarga;
  vcl::TMenuItem* miRemove;
  vcl::TPopupMenu* PopupSetor;
  vcl::TMenuItem* miAdicionaSetor;
  data::TQuery* Q_Pedido_Disponivel;
  data::TDataSource* DS_Pedido_Disponivel;
  data::TQuery* Q_Carga;
  data::TDataSource* DS_Carga;
  data::TQuery* Q_Feriado;
  data::TQuery* Q_Feriado_Carga;
  TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado* F_Feriado = nullptr;
  // Invoice mode.
  vcl::TGroupBox* gbDisponiveis;
  vcl::TGroupBox* gbTransferidas;
  vcl::TcxGrid* grdDisponiveis;
  vcl::TcxGridDBTableView* tvDisponiveis;
  vcl::TcxGrid* grdTransferidas;
  vcl::TcxGridDBTableView* tvTransferidas;
  vcl::TButton* B_AdicionaNovoRomaneio;
  vcl::TButton* B_RemoveNovoRomaneio;
  vcl::TButton* B_SelecionaDisponiveis;
  vcl::TButton* B_DesmarcaDisponiveis;
  vcl::TButton* B_InverteDisponiveis;
  vcl::TButton* B_SelecionaTransferidas;
  vcl::TButton* B_DesmarcaTransferidas;
  vcl::TButton* B_InverteTransferidas;
  data::TQuery* Q_NotasDisponiveis;
  data::TDataSource* DS_NotasDisponiveis;
  data::TQuery* Q_NotasTransferidas;
  data::TDataSource* DS_NotasTransferidas;

  // Set by the transshipment detail before each showing.
  std::int64_t RomaneioMestre = 0;
  std::int64_t RomaneioTransbordo = 0;
  rtl::Variant CodigoEmpresa;
  rtl::TDateTime DataSaida;
  rtl::TDateTime DataRomaneio;  // the parent's date: the billing-preference condition's
  int AlteraTransbordo = 0;
  double v_ordem_carregamento_romaneio = 0;
  double v_obriga_inf_horario_recebimento = 0;
  // The transshipment detail's weight panel, reloaded and read back.
  std::function<TResumoPeso()> RecarregaPeso;

  void FormShow(vcl::TObject* Sender) override;
  void b_adicionaClick(vcl::TObject* Sender);
  void b_removeClick(vcl::TObject* Sender);
  void B_AdicionaNovoRomaneioClick(vcl::TObject* Sender);
  void B_RemoveNovoRomaneioClick(vcl::TObject* Sender);
  void marcaNotasDisponiveis(int valor);
  void marcaNotasTransferidas(int valor);
  void inverteNotasDisponiveis();
  void inverteNotasTransferidas();
  int contaNotasDisponiveis() const;
  int contaNotasTransferidas() const;
  void b_executaClick(vcl::TObject* Sender);
  void b_FeriadosClick(vcl::TObject* Sender);
  void B_ItensClick(vcl::TObject* Sender);
  void b_ordemClick(vcl::TObject* Sender);
  void habilitaBotoes();
  void AbrePedidos();
  void AbreNotas();
  void RecarregaCarga();
  void RecarregaSetor();
  void MostraTotais();
};
