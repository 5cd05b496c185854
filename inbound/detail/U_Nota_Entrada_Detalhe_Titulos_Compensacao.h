#pragma once
// "Adicionar Títulos a Receber": the open receivables of the note's supplier as a client, not
// yet offset against the note; "&OK" records the ticked ones (as the grid shows them) as
// offsets of the note in ZELTA_MAT.NOTA_ENTRADA_COMPENSACAO, written at once, and leaves
// their list under key 3 of ZELTA.CLAUSULA_IN for the add of the payable, which ties them to
// the title it makes. The add creates it for one use and releases it afterwards.
#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_Nota_Entrada_Detalhe_Titulos_Compensacao : public TF_Single_Form {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Titulos_Compensacao, TF_Single_Form)
 public:
  explicit TF_Nota_Entrada_Detalhe_Titulos_Compensacao(vcl::TComponent* AOwner);
  ~TF_Nota_Entrada_Detalhe_Titulos_Compensacao() override;

  // The key of ZELTA.CLAUSULA_IN the chosen receivables are listed under.
  static constexpr int kChaveClausulaIn = 3;

  vcl::TSpeedButton* btnAdiciona;  // "&OK", hint "Adiciona à Compensação"
  vcl::TPanel* pnSelecao;
  vcl::TButton* b_MarcarTodos;      // "Selecionar Todos"
  vcl::TButton* b_DesmarcarTodos;   // "Desmarcar Todos"
  vcl::TButton* b_InverterSelecao;  // "Inverter Seleção"
  vcl::TcxGrid* grdTitulo;
  vcl::TcxGridDBTableView* view_Titulo;
  // Parameters CODIGO_CLIENTE, MOEDA, CODIGO_EMPRESA (0 or null: any) and
  // SEQUENCIAL_NOTA_ENTRADA (set from vSequencialNotaEntrada before it opens).
  data::TQuery* Q_Titulo_Compensacao;
  data::TDataSource* DS_Titulo_Compensacao;

  double vSequencialNotaEntrada = 0;  // the note's key
  bool InseriuCompensacao = false;    // offsets were recorded

  // Opens the list for the note's supplier as a client; true when it has rows.
  bool AbreTitulos(const rtl::Variant& codigoCliente, const rtl::Variant& moeda,
                   const rtl::Variant& codigoEmpresa);

  void FormShow(vcl::TObject* Sender) override;
  void Q_Titulo_CompensacaoBeforeOpen(data::TDataSet* DataSet);
  void Q_Titulo_CompensacaoAfterOpen(data::TDataSet* DataSet);
  void btnAdicionaClick(vcl::TObject* Sender);
  void B_SairClick(vcl::TObject* Sender) override;
  void b_MarcarTodosClick(vcl::TObject* Sender);
  void b_DesmarcarTodosClick(vcl::TObject* Sender);
  void b_InverterSelecaoClick(vcl::TObject* Sender);

  // Over the rows the grid shows.
  void marcaSelecao(int valor);
  void inverteSelecao();
  int contaSelecionados() const;
};
