#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar: a complementary ("C") or substitute ("S")
// title for a title whose slip must be replaced. The window proposes the new title's number,
// account, kind, bank, account and due date, has the database generate it ("&Gravar") or undo
// it ("&Desfazer"), then prints its slip or shows its details.
#include <string>

#include "finance/slips/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "frame/forms/C_Consult_Form5.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxEditors.h"

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
  VCL_CLASS(TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar, TF_Consult_Form5)
 public:
  // titulo: the detail window's row of the source title; tela: handed to the slip dialog.
  TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(vcl::TComponent* AOwner,
                                                     const data::TDataSet& titulo,
                                                     int nUtilizaEmpresaLocal,
                                                     TTelaBoletoReceber tela = {});

  std::string v_origem_processo = "C";
  double v_sequencial_conta_corrente = 0;
  std::string v_numero_titulo;
  double OldCodBanco = 0;
  double NewCodBanco = 0;

  vcl::TEdit* edtTitulo;
  vcl::TEdit* edtContaContabil;
  vcl::TLabel* txtDescricaoContaContabil;
  vcl::TEdit* edtEspecieCobranca;
  vcl::TLabel* txtDescricaoEspecieCobranca;
  vcl::TEdit* edtBanco;
  vcl::TLabel* txtDescricaoBanco;
  vcl::TEdit* edtContaCorrente;
  vcl::TLabel* txtDescricaoContaCorrente;
  vcl::TcxDateEdit* edtDataVencimento;
  vcl::TRadioGroup* cxRadioGroupValor;
  vcl::TLabel* txtValor;
  vcl::TLabel* txtCliente;
  vcl::TSpeedButton* B_Gravar;
  // The code fields' searches, also F3 in the field.
  vcl::TSpeedButton* btnContaContabil;
  vcl::TSpeedButton* btnEspecieCobranca;
  vcl::TSpeedButton* btnBanco;
  vcl::TSpeedButton* btnContaCorrente;

  data::TQuery* Q_TituloReceberGerado;
  data::TQuery* Q_VerificaBoleto;

  void ProximoNumeroTitulo(double titulo);
  void FormShow(vcl::TObject* Sender) override;
  void B_GravarClick(vcl::TObject* Sender);
  void b_imprimeClick(vcl::TObject* Sender);
  void b_detalheClick(vcl::TObject* Sender);
  void edtBancoExit(vcl::TObject* Sender);
  void edtContaCorrenteExit(vcl::TObject* Sender);
  void edtEspecieCobrancaExit(vcl::TObject* Sender);
  void edtContaContabilExit(vcl::TObject* Sender);
  void btnContaContabilClick(vcl::TObject* Sender);
  void btnEspecieCobrancaClick(vcl::TObject* Sender);
  void btnBancoClick(vcl::TObject* Sender);
  void btnContaCorrenteClick(vcl::TObject* Sender);
  // The accounts of the bank in edtBanco, by name (and by the title's company when the detail
  // uses the local company): the chosen row's value of the 1-based column, null when cancelled.
  rtl::Variant pesquisaContaCorrente(int coluna);
  void cxRadioGroupValorClick(vcl::TObject* Sender);

  // The generated title's key, 0 while there is none.
  double TituloGerado();

 private:
  void Grava();
  void Desfaz();
  void AbreGerado();
  void EstadoGerado(bool gerado);
  double Origem() const;
  // The condition on the accounts of the title's (local) company and its branches, or none.
  std::string ContasDaEmpresa() const;
  // The chosen account: its key, number and name.
  void EscolheConta(double chave);

  const data::TDataSet& titulo_;
  int utilizaEmpresaLocal_;
  TTelaBoletoReceber tela_;
};

// The parts of a title number split by the company's parcel separator.
struct TNumeroTitulo {
  std::string prefixo, sufixo;
  long long parcela = 1;
};
TNumeroTitulo DivideNumeroTitulo(const std::string& numero, const std::string& separador);
