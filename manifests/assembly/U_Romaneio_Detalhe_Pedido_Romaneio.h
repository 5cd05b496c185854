#pragma once
// "Pedidos": the order picker of a manifest. The orders that may go on it (available, on
// another manifest, billed orders back for redelivery, or whole delivery sectors), filtered by
// two criteria, beside the manifest's own orders; adds and removes orders. The rules live in
// MontagemCarga.h.
#include <cstdint>
#include <string>

#include "frame/forms/C_Form.h"
#include "manifests/assembly/CaixaCriterios.h"
#include "manifests/assembly/MontagemCarga.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado;

class TF_Romaneio_Detalhe_Pedido_Romaneio : public TF_Single_Form {
  VCL_CLASS(TF_Romaneio_Detalhe_Pedido_Romaneio, TF_Single_Form)
 public:
  explicit TF_Romaneio_Detalhe_Pedido_Romaneio(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Itens;
  vcl::TSpeedButton* b_ordem;
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* tsAvulso;
  vcl::TTabSheet* tsSetor;
  // The criteria box; its controls also under their own names.
  TCaixaCriterios Criterios;
  vcl::TCheckBox* CheckBox1;  // "F&iltro"
  vcl::TComboBox* Criterio1;
  vcl::TComboBox* Criterio2;
  vcl::TDBLookupComboBox* LookupValor1;
  vcl::TDBLookupComboBox* LookupValor2;
  vcl::TButton* b_executa;
  vcl::TCheckBox* CheckBox2;        // "Preferência Faturamento", hidden
  vcl::TRadioButton* RadioButton1;  // "Vencidas", hidden
  vcl::TRadioButton* RadioButton2;  // "A Vencer", hidden
  vcl::TPageControl* PageControl2;
  vcl::TTabSheet* tsDisponiveis;
  vcl::TTabSheet* tsReentregas;
  vcl::TTabSheet* tsMontados;
  vcl::TcxGrid* grdPedido;
  vcl::TcxGridDBTableView* tvPedido;
  vcl::TcxGrid* grdReentrega;
  vcl::TcxGridDBTableView* tvReentrega;
  vcl::TDBMemo* memoObservacaoNota;  // "Observação Expedição"
  vcl::TDBMemo* memoObservacao;      // "Observação Faturamento"
  vcl::TcxGrid* grdSetor;
  vcl::TcxGridDBTableView* tvSetor;
  vcl::TButton* b_adiciona;
  vcl::TButton* b_remove;
  vcl::TButton* b_Feriados;
  vcl::TGroupBox* gbCarga;
  vcl::TcxGrid* grdCarga;
  vcl::TcxGridDBTableView* tvCarga;
  vcl::TLabel* Label_Totais;
  vcl::TLabel* Label_TotaisM3;
  vcl::TPopupMenu* PopupPedido;  // available, redelivery and assembled lists
  vcl::TMenuItem* miAdicionaPedido;
  vcl::TMenuItem* miSelecionaPedido;
  vcl::TPopupMenu* PopupCarga;
  vcl::TMenuItem* miRemove;
  vcl::TMenuItem* miSelecionaCarga;
  vcl::TPopupMenu* PopupSetor;
  vcl::TMenuItem* miAdicionaSetor;
  vcl::TMenuItem* miSelecionaSetor;
  data::TQuery* Q_Pedido_Disponivel;
  data::TDataSource* DS_Pedido_Disponivel;
  data::TQuery* Q_Reentregas;
  data::TDataSource* DS_Reentregas;
  data::TQuery* Q_Pedido_Setor;
  data::TDataSource* DS_Pedido_Setor;
  data::TQuery* Q_Carga;
  data::TDataSource* DS_Carga;
  // The holidays shown by "Exibir Feriados": of the list on screen and of the manifest.
  data::TQuery* Q_Feriado;
  data::TQuery* Q_Feriado_Carga;
  TF_Romaneio_Detalhe_Pedido_Romaneio_Feriado* F_Feriado = nullptr;

  // The manifest being assembled, set by the opener before each showing.
  std::int64_t SequencialRomaneio = 0;
  rtl::Variant CodigoEmpresa;
  rtl::TDateTime DataRomaneio;
  rtl::TDateTime DataSaida;
  bool permitiAdicionarPedido = true;
  double v_ordem_carregamento_romaneio = 0;
  double v_obriga_inf_horario_recebimento = 0;
  // The detail's vehicle, transport kind and carrier: the capacity of the totals panel.
  rtl::Variant Veiculo, Transportadora;
  std::string TipoTransporte;

  void FormShow(vcl::TObject* Sender) override;
  void b_executaClick(vcl::TObject* Sender);
  void b_adicionaClick(vcl::TObject* Sender);
  void b_removeClick(vcl::TObject* Sender);
  void b_FeriadosClick(vcl::TObject* Sender);
  void B_ItensClick(vcl::TObject* Sender);
  void b_ordemClick(vcl::TObject* Sender);
  void SelecionaTodosPedidos();
  void habilitaBotoes();
  void RecarregaCarga();
  void RecarregaReentregas();
  void RecarregaSetor();

 private:
  bool permiteAlterarCarga();
  void validaAlteracaoCarga();
  void AdicionaPedidos();
  void AdicionaReentregas();
  void AdicionaSetores();
  void MostraObservacoes(data::TDataSource* ds);
};
