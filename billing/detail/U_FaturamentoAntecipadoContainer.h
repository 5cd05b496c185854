#pragma once
// The choice of the invoice issued beforehand against which a load of containers marked for
// advance billing is billed ("Faturamento Antecipado").
#include <cstdint>
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/cxEditors.h"

class TF_FaturamentoAntecipadoContainer : public TF_Single_Form5 {
  VCL_CLASS(TF_FaturamentoAntecipadoContainer, TF_Single_Form5)
 public:
  explicit TF_FaturamentoAntecipadoContainer(vcl::TComponent* AOwner);

  double SequencialNotaFiscalAntecipada = 0;
  std::int64_t Romaneio = 0;  // the load being billed

  vcl::TSpeedButton* B_Confirma;
  vcl::TLabel* txtEmpresa;
  vcl::TCheckBox* ckbPeriodo;
  vcl::TcxDateEdit* edtDataInicial;
  vcl::TcxDateEdit* edtDataFinal;
  vcl::TEdit* edtNotaFiscal;
  vcl::TButton* btnNotaFiscal;
  vcl::TLabel* txtNotaFiscal;

  void FormShow(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;
  void ckbPeriodoClick(vcl::TObject* Sender);
  void btnNotaFiscalClick(vcl::TObject* Sender);
  void edtNotaFiscalExit(vcl::TObject* Sender);
  // Finds the candidate by key (after a search) or by the typed number.
  void LocalizaNota(bool porChave);
};

// The invoices of the load's clients that may back its advance billing; `periodo` adds the
// exit-date range (parameters SEQUENCIAL_ROMANEIO, DATA_INICIAL, DATA_FINAL).
std::string SqlNotasAntecipadas(bool periodo);
