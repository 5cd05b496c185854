#pragma once
// "Detalhes da Distribuição Financeira": one distribution line of an inbound item, charging part
// of the item's value to a commitment, a cost object and, for equipment, an asset with its fuel
// and service orders. The lines are the item window's: it lends the dialog its datasets
// (IDistribuicaoItemEntrada) and runs the line's save checks in their post.
#include <memory>
#include <string>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

// What the item window gives its distribution dialog.
class IDistribuicaoItemEntrada {
 public:
  virtual ~IDistribuicaoItemEntrada() = default;
  // The item's lines (parameters MATERIAL, ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA set), their
  // totals (VALOR_DISTRIBUIDO, A_DISTRIBUIR), the trip expenses of the current line and the
  // industrial orders named by the purchase requests behind the note's orders.
  virtual data::TQuery& Q_Objeto_Custo_Empenho() = 0;
  virtual data::TQuery& Q_Total_Custo() = 0;
  virtual data::TQuery& Q_Viagem_Despesa() = 0;
  virtual data::TQuery& Q_VerificaOrdemServicoIndustrial() = 0;
  // The item's "Aplicação Direta" box is ticked.
  virtual bool AplicacaoDireta() = 0;
  virtual void SetValorAntigo(double valor) = 0;
  virtual double ValorAntigo() const = 0;
  virtual bool MaterialFamiliaCombustivel() = 0;
  // The detail window's item (CODIGO_MATERIAL, QUANTIDADE_CONVERSAO) and the note record.
  virtual data::TDataSet& Item() = 0;
  virtual data::TDataSet& Nota() = 0;
};

// The SQL of the four datasets, their update object and the new-line defaults and save checks
// of a line, put on the item window's datasets. The update object is the caller's to keep.
std::unique_ptr<data::TUpdateSQL> PreparaDistribuicaoItemEntrada(IDistribuicaoItemEntrada& item);
// Opens the item's lines and totals for the item's material, warehouse and note.
void AbreDistribuicaoItemEntrada(IDistribuicaoItemEntrada& item);

// In the unified chart: the commitment must be an active financial one of an expense or
// investment group whose ledger account, in the note's company scope, takes
// entries (no child accounts). Shows its message and aborts otherwise.
void VerificaContaContabilItem(double codigoEmpenho, double empresa);

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public TF_DetailGrid2 {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo, TF_DetailGrid2)
 public:
  explicit TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(IDistribuicaoItemEntrada& item);
  ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() override;

  // Top panel.
  vcl::TPanel* pnlValores;
  vcl::TDBEdit* DBEdit3;  // VALOR
  vcl::TDBText* txtDistribuido;
  vcl::TDBText* txtADistribuir;
  // "Destino".
  vcl::TGroupBox* grpDestino;
  vcl::TLabel* lblEmpenho;
  vcl::TDBEdit* DBEdit2;  // CODIGO_EMPENHO
  vcl::TSpeedButton* b_empenho;
  vcl::TDBText* txtEmpenho;
  vcl::TLabel* lblBem;
  vcl::TDBEdit* DBEdit4;  // CODIGO_BEM
  vcl::TSpeedButton* b_equipamento;
  vcl::TDBText* txtBem;
  vcl::TLabel* lblObjetoCusto;
  vcl::TDBEdit* DBEdit1;  // CODIGO_OBJETO_CUSTO
  vcl::TSpeedButton* b_objeto_custo;
  vcl::TDBText* txtObjetoCusto;
  // "Frotas".
  vcl::TGroupBox* gpbFrotas;
  vcl::TDBEdit* edtQuantidadeComb;  // QUANTIDADE_COMBUSTIVEL
  vcl::TDBEdit* edtKMAtual;         // KM_ATUAL
  // "Manutenção Industrial".
  vcl::TGroupBox* grpManutencaoIndustrial;
  vcl::TDBEdit* DBEditQTOS;  // QUANTIDADE_OS_MANUTENCAO
  vcl::TDBEdit* DBEditNROS;  // NUM_OS_MANUTENCAO_INDUSTRIAL
  vcl::TSpeedButton* b_pesquisaOrdemServicoFrotas;
  vcl::TDBText* txtOrdemIndustrial;
  // "Ordem de Serviço Frotas".
  vcl::TGroupBox* gpOrdemServicoFrotas;
  vcl::TDBEdit* DBEdit5;  // QUANTIDADE_OS_MANUTENCAO
  vcl::TDBEdit* DBEdit6;  // NUM_OS_FROTAS
  vcl::TSpeedButton* b_OrdemServicoFrotas;
  vcl::TDBText* txtOrdemFrotas;

  data::TDataSource* DS_Linha;
  data::TDataSource* DS_Total;
  data::TQuery* Q_INFORMAR_EQUIPAMENTO;
  data::TQuery* Q_ObjCusto;
  data::TQuery* Q_ContaContabil;
  int plano_contas_unificado = 0;
  // The note's referenced-note indicator, read at each show.
  int indicador_referenciada = 0;

  void FormShow(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender) override;
  void Atualiza_Valores();
  // The account-kind rule on the current line: the account data for the commitment, then the
  // cost object filled and locked, free, or cleared and locked.
  void verifica_conta_contabil(double codigoEmpenho);
  void b_empenhoClick(vcl::TObject* Sender);
  void DBEdit2Exit(vcl::TObject* Sender);
  void b_objeto_custoClick(vcl::TObject* Sender);
  void DBEdit1Exit(vcl::TObject* Sender);
  void b_equipamentoClick(vcl::TObject* Sender);
  void DBEdit4Exit(vcl::TObject* Sender);
  void b_pesquisaOrdemServicoFrotasClick(vcl::TObject* Sender);
  void DBEditNROSExit(vcl::TObject* Sender);
  void b_OrdemServicoFrotasClick(vcl::TObject* Sender);
  void DBEdit6Exit(vcl::TObject* Sender);
  void ValorExit(vcl::TObject* Sender);

  // The current line.
  data::TDataSet& Linha();
  // The category asks for an asset (the asset row is shown).
  bool PedeBem() const;

 private:
  // The commitment codes the line may take, as SQL over E (ZELTA_GER.EMPENHO) with the binds
  // the query needs.
  std::string OrigemEmpenhos(bool pesquisa) const;
  void BindsEmpenhos(data::TQuery& q);
  std::string OrigemObjetosCusto() const;
  void BindsObjetosCusto(data::TQuery& q);
  double Empresa();
  double SequencialNota();
  void Estilo(vcl::TWinControl* c, bool normal);

  IDistribuicaoItemEntrada& item_;
};

extern TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo*
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
