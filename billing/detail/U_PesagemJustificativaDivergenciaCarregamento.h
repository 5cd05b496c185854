#pragma once
// The justification of a loading weight divergence ("Justificativa Diferença de Peso"): the
// releasing employee writes why the load may be billed anyway; saving marks every load of the
// truck's weighing as released and mails the employee's superiors.
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

struct TDadosJustificativa {
  double codigoEmpresa = 0;
  char tipo = 'P';  // 'P': loading weight divergence
  double idPesagem = 0;
  double pesagem1 = 0;  // net weight of the truck on the scale, kg
  double pesagem2 = 0;  // gross weight of the loads of the weighing, kg
  double diferenca = 0;
  double limiteMenor = 0;
  double limiteMaior = 0;
  std::string romaneio;  // the loads of the weighing, as a list
  rtl::TDateTime ultimaPesagem{};
  std::string placa;
  std::string strMensagem;  // headline
  std::string usuario;      // who releases
  std::string strJustificativa;
};

class TF_PesagemJustificativaDivergenciaCarregamento : public TF_Single_Form5 {
  VCL_CLASS(TF_PesagemJustificativaDivergenciaCarregamento, TF_Single_Form5)
 public:
  explicit TF_PesagemJustificativaDivergenciaCarregamento(vcl::TComponent* AOwner);

  TDadosJustificativa dadosJustificativa;

  vcl::TSpeedButton* btnGravar;
  vcl::TPanel* pnlMensagemSuperior;
  vcl::TPanel* pnlCabecalho;
  vcl::TPanel* pnlValores;
  vcl::TPanel* pnlCol[5];  // pnlCol01 .. pnlCol05
  vcl::TPanel* pnlLin[5];  // pnlLin01 .. pnlLin05
  vcl::TLabel* lblJustifique;
  vcl::TLabel* lblJustificativa;
  vcl::TMemo* memoJustificativa;
  vcl::TPanel* pnlCorpoEmailPeso;  // hidden
  vcl::TMemo* mmNotificacaoPeso;   // the mail body as an expression the database evaluates

  void FormShow(vcl::TObject* Sender) override;
  void FormResize(vcl::TObject* Sender);
  void FormClose(vcl::TObject* Sender);
  void btnGravarClick(vcl::TObject* Sender);

 private:
  void NotificaSuperiores();
};

// What the release writes on every load of the weighing (no transaction of its own).
void GravaLiberacaoPeso(double idPesagem, const std::string& usuario,
                        const std::string& justificativa);
