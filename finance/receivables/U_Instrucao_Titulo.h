#pragma once
// "Instruções": a bank instruction recorded for many open titles at once, also a change of
// collection species with its local company and current account. Standalone, or in returns
// mode opened by the returns wizard with the titles of the returned order.
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/RegrasInstrucaoTitulo.h"
#include "frame/forms/C_Form.h"
#include "frame/forms/C_Filter.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

// The current account chosen for a species change.
class TContaCorrente {
 public:
  double sequencialContaCorrente = 0;
  double numeroConta = 0;
  double codigoBanco = 0;
  std::string descricaoConta, nomeBanco, codigoAgencia, nomeAgencia;
  void carregaDados(const rtl::Variant& chave);
  void limpaDados();
  double getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

class TF_Instrucao_Titulo_Detalhe;

class TF_Instrucao_Titulo : public TF_Single_Form {
  VCL_CLASS(TF_Instrucao_Titulo, TF_Single_Form)
 public:
  explicit TF_Instrucao_Titulo(vcl::TComponent* AOwner);
  ~TF_Instrucao_Titulo() override;

  // Instruction, species, local company and account.
  vcl::TEdit* edInstrucao;
  vcl::TSpeedButton* b_instrucao;
  vcl::TLabel* lbInstrucao;
  vcl::TEdit* edEspecie;
  vcl::TSpeedButton* b_especie;
  vcl::TLabel* lbEspecie;
  vcl::TPanel* pnMultaMora;
  vcl::TLabel* lbMora;
  vcl::TLabel* lbMulta;
  vcl::TPanel* pnConta;
  vcl::TEdit* edEmpresaLocal;
  vcl::TSpeedButton* b_empresaLocal;
  vcl::TLabel* lbEmpresaLocal;
  vcl::TEdit* edConta;
  vcl::TSpeedButton* b_conta;
  vcl::TLabel* lbConta;
  vcl::TLabel* lbBanco;
  vcl::TLabel* lbAgencia;
  // Search.
  vcl::TComboBox* cbEmpresa;
  vcl::TComboBox* cbColuna;
  vcl::TComboBox* cbOperador;
  vcl::TEdit* edPalavra;
  vcl::TRadioButton* rbMaiusculas;
  vcl::TRadioButton* rbMinusculas;
  vcl::TRadioButton* rbIdentico;
  vcl::TCheckBox* cbPeriodo;
  vcl::TcxDateEdit* dtInicial;
  vcl::TcxDateEdit* dtFinal;
  vcl::TComboBox* cbData;  // "Vencimento" or "Emissão"
  // Closed folders: titles of settled loads not yet sent to the bank.
  vcl::TCheckBox* cbPastasFechadas;
  vcl::TCheckBox* cbEspecieTitulo;
  vcl::TEdit* edEspecieTitulo;
  vcl::TSpeedButton* b_especieTitulo;
  vcl::TLabel* lbEspecieTitulo;
  vcl::TButton* B_Pesquisar;
  vcl::TButton* B_PesquisarIncluir;
  // Titles and pending lines.
  data::TQuery* Q_Titulo;
  data::TDataSource* DS_Titulo;
  vcl::TDBGrid* grdTitulo;
  data::TMemoryTable* Q_Instrucao;
  data::TDataSource* DS_Instrucao;
  vcl::TDBGrid* grdInstrucao;
  vcl::TButton* B_Adiciona;
  vcl::TButton* B_SelecionarTodos;
  vcl::TButton* B_Remove;
  vcl::TButton* B_Confirmar;
  vcl::TLabel* lbTotal;
  vcl::TPopupMenu* PopupMenu_Titulo;
  vcl::TMenuItem* Adiciona1;
  vcl::TPopupMenu* PopupMenu_Instrucao;
  vcl::TMenuItem* Remove1;

  std::string sql_anterior_titulo;
  std::string sql_apos_pesquisa;
  bool devolucao = false;
  // The return being processed, in returns mode.
  const TDevolucaoInstrucao* dadosDevolucao = nullptr;
  double valor_total = 0;
  TContaCorrente contaCorrenteSelecionada;
  TF_Instrucao_Titulo_Detalhe* F_Detalhe;

  void FormShow(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;
  void edInstrucaoExit(vcl::TObject* Sender);
  void edEspecieExit(vcl::TObject* Sender);
  void edEmpresaLocalExit(vcl::TObject* Sender);
  void edContaExit(vcl::TObject* Sender);
  void b_contaClick(vcl::TObject* Sender);
  void b_empresaLocalClick(vcl::TObject* Sender);
  void cbPeriodoClick(vcl::TObject* Sender);
  void cbPastasFechadasClick(vcl::TObject* Sender);
  void cbEspecieTituloClick(vcl::TObject* Sender);
  void edEspecieTituloExit(vcl::TObject* Sender);
  void b_especieTituloClick(vcl::TObject* Sender);
  // The search's source: the period variant when "Período" is ticked, else the closed folders
  // when they are, else the initial list.
  std::string FontePesquisa() const;
  void B_PesquisarClick(vcl::TObject* Sender);
  void B_PesquisarIncluirClick(vcl::TObject* Sender);
  void B_AdicionaClick(vcl::TObject* Sender);
  void B_RemoveClick(vcl::TObject* Sender);
  void B_SelecionarTodosClick(vcl::TObject* Sender);
  void B_ConfirmarClick(vcl::TObject* Sender);
  // Sorts the title list by one of its own fields; any other name is refused.
  void OrdenaTitulos(const std::string& campo);
  // The account check: false, after its message, when the account cannot be taken.
  bool VerificaConta(bool pesquisa);
  // Returns mode's closing check; false when the clerk stops the closing.
  bool FechaDevolucao();

 private:
  void AtualizaMultaMora();
  void AbreTitulos(const std::string& sql);
  std::string CondicaoPendentes() const;
  TInstrucaoCobranca InstrucaoValida();
  void PreencheLinha(const std::string& complemento, rtl::TDateTime data,
                     const std::string& observacao);
  bool PedeComplemento(const TInstrucaoCobranca& i, std::string& complemento, rtl::TDateTime& data,
                       std::string& observacao);
  void AtualizaBotoes();
  std::vector<double> empresas_;
  bool saindoInstrucao_ = false;
  std::string fonteAtual_;  // the source the list was last read from
};

// "Detalhes Instrução": the complement, date and observation of a pending line.
class TF_Instrucao_Titulo_Detalhe : public TFilter {
  VCL_CLASS(TF_Instrucao_Titulo_Detalhe, TFilter)
 public:
  explicit TF_Instrucao_Titulo_Detalhe(vcl::TComponent* AOwner);
  vcl::TMaskEdit* edComplemento;
  vcl::TcxDateEdit* dtData;
  vcl::TMemo* meObservacao;
  std::string TipoComplemento;  // of the window's instruction
  vcl::TPopupMenu* PopupMenu1;
  vcl::TMenuItem* OK1;
  vcl::TMenuItem* Cancela1;
  void FormShow(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender) override;
};
