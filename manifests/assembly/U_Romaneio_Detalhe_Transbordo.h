#pragma once
// "Detalhes Romaneio Transbordo": a transshipment manifest of the manifest being edited (its
// carrier, vehicle, crew and observations), its orders and their weight against the vehicle;
// "&Montagem" opens the transshipment order picker.
#include <string>

#include "frame/forms/C_DetailGrid2.h"
#include "manifests/detail/RomaneioDetalhe.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Romaneio_Detalhe_Pedido_Transbordo;

class TF_Romaneio_Detalhe_Transbordo : public TF_DetailGrid2 {
  VCL_CLASS(TF_Romaneio_Detalhe_Transbordo, TF_DetailGrid2)
 public:
  explicit TF_Romaneio_Detalhe_Transbordo(vcl::TComponent* AOwner);

  vcl::TPanel* Panel1;
  vcl::TDBText* DBT_Numero;
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* tsGeral;
  vcl::TTabSheet* tsCarga;
  vcl::TDBEdit* DBE_Transportadora;
  vcl::TSpeedButton* B_Transportadora;
  vcl::TDBEdit* DBE_Veiculo;
  vcl::TSpeedButton* B_Veiculo;
  vcl::TDBEdit* DBE_Placa;
  vcl::TDBEdit* DBE_UF;
  vcl::TDBEdit* DBE_Motorista;
  vcl::TSpeedButton* B_Motorista;
  vcl::TDBEdit* DBE_Entregador;
  vcl::TSpeedButton* B_Entregador;
  vcl::TDBEdit* DBE_Entregador2;
  vcl::TSpeedButton* B_Entregador2;
  vcl::TDBMemo* DBM_Observacoes;
  vcl::TDBMemo* DBM_ObservacaoNota;
  vcl::TcxGrid* grdPedido;
  vcl::TcxGridDBTableView* tvPedido;
  vcl::TButton* B_Montagem;  // "&Montagem"
  vcl::TLabel* Label_Bruto;
  vcl::TLabel* Label_Capacidade;
  vcl::TLabel* Label_Disponivel;
  vcl::TLabel* Label_Volume;
  vcl::TLabel* Label_CapacidadeM3;
  vcl::TLabel* Label_DisponivelM3;
  vcl::TPopupMenu* PopupPedido;
  vcl::TMenuItem* Detalhes1;
  data::TDataSource* DS_Transbordo;
  data::TQuery* Q_Pedido;
  data::TDataSource* DS_Pedido;
  TF_Romaneio_Detalhe_Pedido_Transbordo* F_Pedido_Transbordo = nullptr;

  // The parent manifest (the manifest detail's row) and whether its invoiced orders move.
  std::int64_t RomaneioMestre = 0;
  rtl::Variant EmpresaMestre;
  rtl::TDateTime DataSaidaMestre;
  rtl::TDateTime DataMestre;
  int AlteraTransbordo = 0;
  // The manifest detail's loading-order setting and receiving-time rule, for the picker.
  double v_ordem_carregamento_romaneio = 0;
  double v_obriga_inf_horario_recebimento = 0;
  // The weight panel as last loaded.
  TResumoPeso Peso;
  double old_transportadora = 0;

  void FormShow(vcl::TObject* Sender) override;
  void B_MontagemClick(vcl::TObject* Sender);
  void DBE_TransportadoraExit(vcl::TObject* Sender);
  void DBE_VeiculoExit(vcl::TObject* Sender);
  void DBE_MotoristaExit(vcl::TObject* Sender);
  void DBE_EntregadorExit(vcl::TObject* Sender);
  void DBE_Entregador2Exit(vcl::TObject* Sender);
  void AbrePedidos();
  void AbrePeso();

 private:
  rtl::Variant Campo(const char* campo) const;
  std::string CampoTexto(const char* campo) const;
  void Estado(const char* campo, const rtl::Variant& valor);
  void Funcionario(const char* campoCodigo, const char* campoNome, const char* mensagem);
  void Escolhe(const char* campo, const rtl::Variant& valor,
               void (TF_Romaneio_Detalhe_Transbordo::*saida)(vcl::TObject*));
};
