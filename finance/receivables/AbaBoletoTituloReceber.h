#pragma once
// The "Boleto" tab of the receivable title detail: the title's stored slips and the actions on
// them ("Visualiza", "Envia", "Atualizar", "Complementar", "Substituir"), the headless batch
// the receivables list drives through "Atualizar", and the credit-bureau notice's slip of the
// "Serasa/PEFIN" tab.
#include <functional>
#include <string>

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

#include "finance/slips/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

class TAbaBoletoTituloReceber : public TExtensaoDetalheTituloReceber {
 public:
  explicit TAbaBoletoTituloReceber(TF_Titulo_Receber_Novo_Detalhe& janela);
  ~TAbaBoletoTituloReceber() override;

  data::TQuery* qryTituloReceberBoleto;
  data::TUpdateSQL* updTituloReceberBoleto;
  data::TDataSource* dsTituloReceberBoleto;
  data::TQuery* Q_InstrucaoValor;
  data::TQuery* Q_VerficaConversao;
  data::TQuery* Q_RetiradaBanco;
  vcl::TDBGrid* grdBoletos;
  vcl::TSpeedButton* btnVisualizaBoleto;
  vcl::TSpeedButton* btnEnvia;
  vcl::TSpeedButton* btnNovoBoleto;
  vcl::TSpeedButton* btnComplementar;
  vcl::TSpeedButton* btnSubstituirBoleto;

  void Exibe() override;
  void MudaAba() override;

  // The slip buttons by the title's collection kind, invoice and origin.
  void HabilitaBotoes();
  // Passes when the title's related invoice is authorised (or there is none); otherwise stops:
  // headless with an error carrying the message, interactive after showing it.
  void VerificaSituacaoNota(double titulo);
  void ReabreBoletos();

  void btnVisualizaBoletoClick();
  void btnEnviaClick();
  void btnNovoBoletoClick();
  void btnComplementarClick();
  void btnSubstituirBoletoClick();
  void btnVisualizaBoletoSerasaClick();

 private:
  void Atualiza();
  void AtualizaLote();
  bool PerguntaGerar();
  double Chave() const;
  double ContaHomologacao() const;
  bool TemRecebimento();
  bool ValorModificado(double titulo);
  void ComplementaOuSubstitui(const std::string& processo);
  // The checks both replacements share: a stored slip, an authorised invoice, and a title that
  // did not itself come from a replacement.
  bool PodeSubstituirBoleto(const std::string& tipo);
  TF_Titulo_Receber_Novo_Detalhe_Boleto* CriaDialogo();
  TTelaBoletoReceber Tela();

  TF_Titulo_Receber_Novo_Detalhe& j_;
};
