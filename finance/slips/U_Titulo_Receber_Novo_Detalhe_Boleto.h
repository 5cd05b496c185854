#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Boleto ("Impressão Boleto"): issues, re-issues, previews,
// prints and mails the slip of one receivable title, through the slip window or, for accounts
// registered at the bank-slip service ("PM", "PA"), through the service client. In batch mode
// the receivables list shows it for the first checked title and replays the choices for the
// others; their errors become the titles' inconsistencies.
#include <functional>
#include <string>

#include "finance/slips/U_EdocImpressaoBoleto.h"
#include "frame/forms/C_Print_Form5.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxEditors.h"

// What the dialog uses of the receivables screens that open it; an empty member is a screen
// that is not there.
struct TTelaBoletoReceber {
  // The list's remembered choices, replayed for the batch's following titles.
  std::string* ImprimeVisualiza = nullptr;
  rtl::TDateTime* DataBase = nullptr;
  std::string* Justificativa = nullptr;
  int* ValorDocumento = nullptr;
  std::function<void(const std::string& mensagem, double titulo)> InsereInconsistencia;
  // The detail window's homologation flag and its list of stored slips.
  std::function<void(bool erro)> DefineErroHomologacao;
  std::function<void()> ReabreBoletos;
  std::function<void()> LimpaMostrouTela;
  // The detail window's chart of accounts (1 unified) and its own accounting-account check.
  int PlanoContasUnificado = 0;
  std::function<void(const rtl::Variant& codigoEmpenho)> VerificaContaContabil;
};

class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5 {
  VCL_CLASS(TF_Titulo_Receber_Novo_Detalhe_Boleto, TF_Print_Form5)
 public:
  TF_Titulo_Receber_Novo_Detalhe_Boleto(vcl::TComponent* AOwner, TTelaBoletoReceber tela = {});
  ~TF_Titulo_Receber_Novo_Detalhe_Boleto() override;

  double SequencialTitulo = 0;
  bool NovoBoletoGerado = false;
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  std::string FSQLPlugBoleto;

  vcl::TcxDateEdit* edtDataBase;
  vcl::TMemo* mmJustificativa;
  vcl::TRadioGroup* rdgValorDocumento;
  vcl::TBevel* Separador;

  data::TQuery* qryParametrosFinanceiro;
  data::TQuery* Q_ParametrosPlugBoleto;
  data::TQuery* Q_Obs_Banco;
  data::TQuery* Q_SolicitaPlugBoleto;

  // The slip window the dialog drives; it lives as long as the dialog.
  TF_eDocImpressaoBoleto* Boletos() const { return janela_; }

  void setSequencialTitulo(double titulo);
  bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
  void habilitaOpcaoValorDocumento(bool bloqueia);
  void HabilitaDesabilitaComponentes(bool habilita);

  void FormShow(vcl::TObject* Sender) override;
  void B_VisualizaClick(vcl::TObject* Sender) override;
  void B_ImprimeClick(vcl::TObject* Sender) override;
  void B_EnviaClick(vcl::TObject* Sender);
  void rdgValorDocumentoClick(vcl::TObject* Sender);

 private:
  void Emite(bool visualiza);
  void EmitePlugBoleto(bool visualiza);
  void BloqueiaData(bool bloqueia);
  void Inconsistencia(const std::string& mensagem);
  rtl::TDateTime VencimentoOriginal();
  std::string Justificativa() const;

  TTelaBoletoReceber tela_;
  TF_eDocImpressaoBoleto* janela_ = nullptr;
};

// The module's current slip dialog.
extern TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto;
