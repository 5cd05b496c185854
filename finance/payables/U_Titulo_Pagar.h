#pragma once
// The payables list ("Título a Pagar"), never shown: the inbound-invoice detail window and the
// returns wizard create it, open its query on one title or on none, insert a title or start an
// alteration, and show the payable detail window, whose controls are bound to DS_TituloPagar.
// Its query's events carry every payable's defaults and save rules (U_Titulo_Pagar_Regras.cpp).
#include <string>

#include "finance/payables/TituloPagarDetalhe.h"
#include "frame/forms/C_EntryGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Titulo_Pagar : public TF_EntryGrid2 {
  VCL_CLASS(TF_Titulo_Pagar, TF_EntryGrid2)
 public:
  explicit TF_Titulo_Pagar(vcl::TComponent* AOwner);
  ~TF_Titulo_Pagar() override;

  data::TQuery* Q_TituloPagar;
  data::TUpdateSQL* UpdateSQL1;
  data::TDataSource* DS_TituloPagar;
  data::TQuery* Q_Empresa;
  data::TDataSource* DSEmpresa;
  data::TQuery* Q_BloqueiaAlteracaoTitulo;
  data::TQuery* Q_Ocorrencias;
  data::TQuery* Q_ValidaEmpresa;

  // Filter inputs and the search.
  vcl::TDBLookupComboBox* Combo_Empresa;
  vcl::TCheckBox* CheckBox1;  // "Abertos"
  vcl::TCheckBox* CheckBox2;  // "Liquidados"
  vcl::TCheckBox* CheckBox3;  // "Vencidos"
  vcl::TCheckBox* CheckBox4;  // "PagFor"
  vcl::TComboBox* ComboBox1;  // search field
  vcl::TComboBox* ComboBox2;  // operator
  vcl::TEdit* Word_Search;
  vcl::TRadioButton* RadioMaiuscula;
  vcl::TRadioButton* RadioMinuscula;
  vcl::TRadioButton* RadioIdentico;
  vcl::TSpeedButton* B_Pesquisa;
  vcl::TDBGrid* DBGrid1;

  // The payable detail window, created with the list (null while none is installed).
  TJanelaTituloPagarDetalhe* F_Titulo_Pagar_Detalhe = nullptr;

  // ---- state fields
  std::string texto_log;  // what the audit log records of the last change
  std::string sql_titulo_pagar;  // the list's SQL as loaded; each search starts from it
  bool titulo = false;           // the inbound invoice inserts a due-date payable
  // The list's statement as the inbound note found it, copied before it opens the list.
  std::string SQL_INICIAL_Filtro;
  // "O" while the inbound note deletes one of its titles through the detail window.
  std::string v_origem;
  int utiliza_devolucao = 0;     // 1 while the returns wizard drives the list
  double v_EmpresaDevolucao = 0, v_ClienteDevolucao = 0, v_ValorDevolucao = 0;

  void FormCreate(vcl::TObject* Sender) override;
  void B_PesquisaClick(vcl::TObject* Sender);
  void B_AlteraClick(vcl::TObject* Sender) override;

  void Q_TituloPagarBeforeOpen(data::TDataSet& DataSet);
  void Q_TituloPagarAfterOpen(data::TDataSet& DataSet);
  void Q_TituloPagarAfterScroll(data::TDataSet& DataSet);
  void Q_TituloPagarAfterEdit(data::TDataSet& DataSet);
  void Q_TituloPagarAfterPost(data::TDataSet& DataSet);
  // Defaults and save rules of a payable.
  void Q_TituloPagarAfterInsert(data::TDataSet& DataSet);
  void Q_TituloPagarBeforePost(data::TDataSet& DataSet);

  // TIPO_DESCONTO from the "%"/"$" choice.
  void AtualizaTipoDesconto();
  // The days back a standalone payable may be issued ("p$dias_emissao_titulo_avulso").
  int DiasEmissaoTituloAvulso();
  // A new standalone payable under a day allowance: its issue date is checked.
  bool habilitarDataEmissao(data::TDataSet& DataSet);
  bool ValidaDataEmissao(data::TDataSet& DataSet);
  // The user sees only the titles he created.
  bool SomenteTitulosDoUsuario();
  // Rewrites the comparison of the chosen search fragment into the chosen operator.
  void AjustaOperadorPesquisa(const std::string& trecho, const std::string& operador);
  // Enables the detail window's origin choices the record allows.
  void AjustaOrigens();

 protected:
  data::TQuery* QueryPrincipal() const override { return Q_TituloPagar; }
};

extern TF_Titulo_Pagar* F_Titulo_Pagar;
