#pragma once
// The receivables list ("Títulos a Receber"). It is never shown: the billing titles, receipts,
// returns and payable-approval windows create it to host one receivable title, the record the
// receivable detail window edits. Its query's events are the title's save rules
// (U_Titulo_Receber_Novo_Regras.cpp) and it stores the report of a manual title sent for
// approval (U_Titulo_Receber_Novo_Relatorio.cpp).
#include <cstdint>
#include <memory>
#include <string>

#include "finance/receivables/DetalheTituloReceber.h"
#include "frame/forms/C_EntryGrid2.h"
#include "frame/search/PesquisaSQL.h"
#include "platform/data/DBTables.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/print/Report.h"
#include "platform/vcl/Vcl.h"

// The options of the search that the query preparation reads; the case option is the search
// dialogs' own.
struct TPesquisaTituloReceber {
  int Campo = 0;                      // ComboBox1's item index
  std::string Operador = "Contendo";  // ComboBox2's text; set to "=" for a key
  std::string Texto;                  // Word_Search
  TCaixaPesquisa Caixa = TCaixaPesquisa::Maiusculas;
  std::string DataInicial, DataFinal;  // the period edits
};

// Runs before every opening of the title query: switches the optional conditions by the
// parameters and the search and binds the values. A search value that is no number or date
// raises rtl::EConvertError.
void PreparaTituloReceber(data::TQuery& query, TPesquisaTituloReceber& pesquisa);
// The operator box's items, in order.
extern const char* const kOperadoresTituloReceber[10];
// The field box's items, in order.
extern const char* const kCamposTituloReceber[22];

class TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
  VCL_CLASS(TF_Titulo_Receber_Novo, TF_EntryGrid2)
 public:
  explicit TF_Titulo_Receber_Novo(vcl::TComponent* AOwner);
  ~TF_Titulo_Receber_Novo() override;

  data::TQuery* Q_Titulo_Receber;
  data::TUpdateSQL* Upd_Titulo_Receber;
  data::TDataSource* DS_Titulo_Receber;
  data::TQuery* Q_Empresa;
  data::TDataSource* DSEmpresa;
  data::TQuery* Q_RelatorioTituloReceber;
  data::TDataSource* DS_RelatorioTituloReceber;

  vcl::TDBGrid* DBGrid1;
  vcl::TPanel* Panel_Pesquisa;
  vcl::TDBLookupComboBox* DBLookupComboBox1;
  vcl::TComboBox* ComboBox1;
  vcl::TComboBox* ComboBox2;
  vcl::TEdit* Word_Search;
  vcl::TEdit* edtDataInicial;
  vcl::TEdit* edtDataFinal;
  vcl::TRadioButton* RadioMaiuscula;
  vcl::TRadioButton* RadioMinuscula;
  vcl::TRadioButton* RadioIdentico;
  vcl::TCheckBox* CheckBox1;  // "Abertos"
  vcl::TCheckBox* CheckBox2;  // "Liquidados"
  vcl::TCheckBox* CheckBox3;  // "Vencidos"
  vcl::TSpeedButton* B_Pesquisa;
  vcl::TSpeedButton* b_Boleto;  // "&Boleto": the slips of the checked titles

  // The report "Título a Receber Manual" and its pipeline over Q_RelatorioTituloReceber.
  print::TReport ppReport_Ocorrencia;

  std::string sql_anterior;  // the query's text as loaded; every search starts from it
  bool avulsa = false;       // cleared by the billing callers
  double id_adiantamento_fornecedor = 0;
  // Set by the detail window.
  bool consulta = false;
  bool AdiantamentoFornecedorDetalhe = false;
  bool ConsultaParametrosCobranca = false;
  // The batch slip's choices, written by the slip dialog and read when the batch runs.
  int BoletosNovos = 0;
  std::string ImprimeVisualiza;  // "V" preview, "I" print
  rtl::TDateTime ImpressaoBoletoDataBase;
  std::string ImpressaoBoletoJustificativa;
  int ImpressaoBoletoValorDocumento = 0;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormDestroy(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender);
  void B_AlteraClick(vcl::TObject* Sender) override;
  void B_PesquisaClick(vcl::TObject* Sender);
  void b_BoletoClick(vcl::TObject* Sender);
  void CheckBoxClick(vcl::TObject* Sender);

  void Q_Titulo_ReceberBeforeOpen(data::TDataSet& DataSet);
  void Q_Titulo_ReceberAfterOpen(data::TDataSet& DataSet);
  void Q_Titulo_ReceberAfterInsert(data::TDataSet& DataSet);
  void Q_Titulo_ReceberAfterEdit(data::TDataSet& DataSet);
  void Q_Titulo_ReceberBeforePost(data::TDataSet& DataSet);
  void Q_Titulo_ReceberAfterPost(data::TDataSet& DataSet);

  // Whether the issue date of the row may be typed: a new title of origin "D" with a number
  // of days configured.
  bool habilitarDataEmissao(data::TDataSet& dataSet);
  int DiasEmissaoTituloAvulso();
  // The issue-date check of a save; false after telling the user.
  bool ValidaDataEmissao(data::TDataSet& dataSet);

  // Stores the manual-title report as the title's approval attachment; with GeraArquivo
  // false previews it.
  void GeraRelatorio(bool GeraArquivo, rtl::TDateTime Data, double Chave);
  // Records an error of the batch slip run against the title.
  void InsereInconsistencia(const std::string& mensagem, double chave);

 private:
  void MontaRelatorio();
  bool retornoCheck_ = false;
  std::unique_ptr<print::TDataSetPipeline> pipeline_;
  // This list's own detail: the global names the latest list's, and a second list (a second
  // clerk's session in one process) must not leave the first one's behind.
  TDetalheTituloReceber* detalhe_ = nullptr;
};

extern TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo;

// A date the query computes (a CASE, a union) may come from the embedded engine as a day
// number: the field then shows as the date it is.
void MostraDataCalculada(data::TDataSet& d, const char* campo);
