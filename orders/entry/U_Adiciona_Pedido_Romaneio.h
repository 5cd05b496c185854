#pragma once
// Building a truck load from closed orders: the orders still free on the left, the load on the
// right; every action writes at once. The loading-order variant keeps one loading order per add,
// the load's cost object and the items already entered in the load.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"

class TF_AdicionaPedidoRomaneio : public TF_Single_Form5 {
  VCL_CLASS(TF_AdicionaPedidoRomaneio, TF_Single_Form5)
 public:
  explicit TF_AdicionaPedidoRomaneio(vcl::TComponent* AOwner);
  ~TF_AdicionaPedidoRomaneio() override;

  vcl::TSpeedButton* b_enviar;
  vcl::TSpeedButton* b_Romaneio;
  vcl::TPanel* pnTopo;
  vcl::TCheckBox* chkMeusPedidos;
  vcl::TCheckBox* CHK_FiltroData;
  vcl::TDateTimePicker* EDT_DataInicial;
  vcl::TDateTimePicker* EDT_DataFinal;
  vcl::TButton* B_Filtrar;
  vcl::TRadioGroup* rdgNomeSocialRazaoSocial;
  vcl::TLabel* lblObservacoes;
  vcl::TEdit* Edit1;
  vcl::TGroupBox* GroupBox1;
  vcl::TDBGrid* DBGrid1;
  vcl::TPanel* pnBotoes;
  vcl::TButton* b_Adiciona_Todos;
  vcl::TButton* b_Adiciona;
  vcl::TButton* b_Remove_Todos;
  vcl::TButton* b_Remove;
  vcl::TGroupBox* GroupBox2;
  vcl::TDBGrid* DBGrid2;
  vcl::TPanel* pnOrdem;
  vcl::TSpeedButton* b_Sobe;
  vcl::TSpeedButton* b_Desce;
  vcl::TPanel* pnRodape;
  vcl::TLabel* lblQuantidade;
  vcl::TLabel* Label4;  // orders in the load
  vcl::TLabel* lblPeso;
  vcl::TLabel* Label5;  // weight

  // The two base texts; the order list may limit them to its listed orders.
  data::TQuery* Q_PedidosRegiao;
  data::TQuery* Q_PedidosEquipe;
  data::TQuery* Q_Pedidos;
  data::TDataSource* DS_Pedidos;
  data::TQuery* Q_Pedido_Romaneio;
  data::TDataSource* DS_Pedido_Romaneio;

  std::string sequencial_romaneio;
  int existe_romaneio = 0;
  int ordem_carregamento = 0;
  int count = 0;
  std::string clausula_in;
  std::string vFiltro_digitacao_pedido;
  std::string FSQLRomaneio;
  bool FIsRegiao = false;
  bool FIsEquipe = false;

  void FormShow(vcl::TObject* Sender) override;
  void b_AdicionaClick(vcl::TObject* Sender);
  void b_Adiciona_TodosClick(vcl::TObject* Sender);
  void b_RemoveClick(vcl::TObject* Sender);
  void b_Remove_TodosClick(vcl::TObject* Sender);
  void b_SobeClick(vcl::TObject* Sender);
  void b_DesceClick(vcl::TObject* Sender);
  void b_EnviarClick(vcl::TObject* Sender);
  void b_RomaneioClick(vcl::TObject* Sender);
  void chkMeusPedidosClick(vcl::TObject* Sender);
  void CHK_FiltroDataClick(vcl::TObject* Sender);
  void B_FiltrarClick(vcl::TObject* Sender);
  void rdgNomeSocialRazaoSocialPropertiesChange(vcl::TObject* Sender);
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void AjustaPaineis();

  // Creates the load row for the reference order or lets the user choose one; false when the
  // choice was cancelled or refused.
  bool CriaOuSelecionaRomaneio(std::int64_t pedidoReferencia);
  void VerificaRomaneiosAbertos();
  // The routing guards: a load already sent to the routing system is altered only by a user
  // allowed to (warning and stop; or every move button disabled).
  void ValidaRomaneioRoteirizado(std::int64_t romaneio);
  void HabilitaBotoesRoteirizacao(std::int64_t romaneio);
  void AbreRomaneio();
  std::int64_t Romaneio() const;
  // Both lists read again, as each action ends.
  void ReabreListas();

 protected:
  struct TSelecionado {
    std::int64_t pedido = 0;
    std::string numero;
    bool zavarudi = false;
  };
  // The loading-order variant's rules.
  bool carregamento_ = false;
  std::vector<TSelecionado> Selecionados(bool todos);
  TSelecionado Atual();
  // After an add: the load renumbered by its list, its new orders given the load's order count,
  // or left as attached.
  enum class TNumeracao { Nenhuma, Posicao, Quantidade };
  // The assignment step: each order passes the defaulting-client check, then in one transaction
  // the load is made (when new), the orders still free are attached (with their loading order
  // when >= 0) and the load numbered.
  void IncluiPedidosRomaneio(const std::vector<std::int64_t>& pedidos,
                             const std::vector<int>& ordens, TNumeracao numeracao);
  // The reference order of a load to be made by the next assignment (0: none).
  std::int64_t novoRomaneio_ = 0;
  void AbrePedidos();
  void AtualizaPeso();
  void SemRomaneio();
  void ComRomaneio();
  void RemoveSelecionados(bool todos);
  // The zavarudi orders apart (unless `semZavarudi`); returns the message that names them.
  std::string Classifica(const std::vector<TSelecionado>& pedidos, bool semZavarudi,
                         std::vector<std::int64_t>& zavarudi, std::vector<std::int64_t>& outros);
  // The orders that go: into a new load (one zavarudi order alone, or the others), or into an
  // open one (never a zavarudi order; none into a load that holds one).
  std::vector<std::int64_t> ParaRomaneioNovo(const std::vector<std::int64_t>& zavarudi,
                                             const std::vector<std::int64_t>& outros,
                                             const std::string& naoIncluidos);
  std::vector<std::int64_t> ParaRomaneioAberto(const std::vector<std::int64_t>& zavarudi,
                                               const std::vector<std::int64_t>& outros,
                                               const std::string& naoIncluidos);
  // The loading-order variant refuses orders of another cost object than the load's.
  void ValidaObjetoCusto(const std::vector<std::int64_t>& pedidos, std::int64_t romaneio);
  void Conclui();
  std::vector<std::int64_t> PedidosDoRomaneio();

 private:
  void AtualizaBotoesRomaneio();
  void MoveOrdem(const char* rotina);
};

class TF_AdicionaPedidoRomaneioCarregamento : public TF_AdicionaPedidoRomaneio {
  VCL_CLASS(TF_AdicionaPedidoRomaneioCarregamento, TF_AdicionaPedidoRomaneio)
 public:
  explicit TF_AdicionaPedidoRomaneioCarregamento(vcl::TComponent* AOwner);
};

// Chooses an existing load to join.
class TF_DigitacaoPedidoSelecionaRomaneio : public TF_Single_Form5 {
  VCL_CLASS(TF_DigitacaoPedidoSelecionaRomaneio, TF_Single_Form5)
 public:
  TF_DigitacaoPedidoSelecionaRomaneio(vcl::TComponent* AOwner, TF_AdicionaPedidoRomaneio* montagem);

  vcl::TNumEdit* NumEdit1;
  vcl::TSpeedButton* SpeedButton1;
  vcl::TSpeedButton* SpeedButton3;
  std::string vFiltroDigitacaoPedido = "R";
  int cancela = 0;

  void SpeedButton1Click(vcl::TObject* Sender);
  void B_SairClick(vcl::TObject* Sender) override;
  void SpeedButton3Click(vcl::TObject* Sender);

 private:
  rtl::Variant Empresa() const;
  TF_AdicionaPedidoRomaneio* montagem_;
};
