#pragma once
// The bank slips of one billed load ("Detalhe Nota Faturada"): the load's invoices with open
// titles collected through a bank, the clerk's choice of invoices and bank, and the print,
// either on pre-printed forms of the text printer through the bank's slip printout, or by
// laser, each title numbered, its account's range checked, and drawn by the slip engine or
// by the bank-slip component.
//
// The chosen invoices reach every statement under key 0 of ZELTA.CLAUSULA_IN, whatever the
// company's activity; clausula_in keeps their keys as text for whoever reads it.
#include <memory>
#include <string>

#include "finance/slipengine/BltCobranca.h"
#include "frame/forms/C_Filter.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/rtl/ComObj.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Faturada_Detalhe_Impressao : public TFilter {
  VCL_CLASS(TF_Nota_Faturada_Detalhe_Impressao, TFilter)
 public:
  explicit TF_Nota_Faturada_Detalhe_Impressao(vcl::TComponent* AOwner);
  ~TF_Nota_Faturada_Detalhe_Impressao() override;

  // ---- window state
  std::string Calculo_Mora, Calculo_Multa;
  std::string NumeroBoletoTitulo;  // the bank number of the title being printed (laser)
  std::string Metodo_Faturamento;
  std::string RamoAtividade;
  double Codigo_Banco = 0;
  std::string CaminhoExe;
  std::shared_ptr<rtl::TObjetoAutomacao> CobreBemX;
  std::string clausula_in;
  std::string sql_impressao_boleto, sql_boleto_laser, sql_boleto_avulso;
  rtl::Variant Banco_Correspondente;
  rtl::Variant banco_NN, sequencial_conta;
  double banco = 0;    // the bank whose slip printout is used
  double Empresa = 0;  // set by the caller

  // ---- controls
  vcl::TDBGrid* DBGrid1;
  vcl::TCheckBox* CheckBox1;
  vcl::TLabel* Label1;
  vcl::TNumEdit* CurrencyEdit1;  // bank
  vcl::TSpeedButton* b_banco;
  vcl::TLabel* Label5;  // the bank's name
  vcl::TLabel* Label2;
  vcl::TNumEdit* boleto_1;
  vcl::TLabel* Label3;
  vcl::TNumEdit* boleto_2;
  vcl::TLabel* Label4;
  vcl::TDateTimePicker* AdrockDateTimeEdit1;  // base date of the price index
  vcl::TSpeedButton* b_Sair;
  vcl::TSpeedButton* b_imprime;
  vcl::TSpeedButton* B_ImpressaoLaser;

  print::TRDprint RDprint;
  // The engine's title; every title starts from one with the design values.
  std::unique_ptr<TBltTitulo> bltBoleto;

  // ---- queries (the shared session)
  data::TQuery* Q_Nota;
  data::TDataSource* DS_Nota;
  data::TQuery* Q_NotaZavarudi;  // its text replaces Q_Nota's for distributed loads
  data::TQuery* Q_Indice;        // a price table of the load's orders follows an index
  data::TQuery* Q_Impressao_Boleto;
  data::TQuery* Q_Impressao_Boleto_Laser;
  data::TQuery* Q_Parametros;
  data::TQuery* Q_ParametrosFinanceiro;
  data::TQuery* Q_DadosCedente;
  data::TQuery* Q_AgenciaBoleto;
  data::TQuery* Q_Observacao_Banco;
  data::TQuery* Q_SequenciaBoleto;

  // ---- handlers
  void FormShow(vcl::TObject* Sender);
  void Q_NotaAfterOpen(data::TDataSet& DataSet);
  void CheckBox1Click(vcl::TObject* Sender);
  void CurrencyEdit1Exit(vcl::TObject* Sender);
  void b_bancoClick(vcl::TObject* Sender);
  void b_imprimeClick(vcl::TObject* Sender);
  void B_ImpressaoLaserClick(vcl::TObject* Sender);
  void b_SairClick(vcl::TObject* Sender);

  // ---- laser steps of the current title
  std::string GeraNossoNumero();
  void ImprimeBoletoCobreBemX();
  void PreencheBoleto();

 private:
  // Puts the selected invoices under key 0 (and into clausula_in); false when none is.
  bool ColetaNotas();
  void ReabreLista();
};

extern TF_Nota_Faturada_Detalhe_Impressao* F_Nota_Faturada_Detalhe_Impressao;
