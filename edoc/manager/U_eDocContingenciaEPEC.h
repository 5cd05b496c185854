#pragma once
// TF_eDocContingenciaEPEC ("Documentos em Contingência EPEC não Autorizados"): the NF-e sent
// in EPEC contingency that are not authorised yet, transmitted again (optionally generated
// again from the invoice first) through the server-variant manager window's resolve.
#include <string>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/cxGrid.h"

class TF_eDoc;

class TF_eDocContingenciaEPEC : public TF_Single_Form5 {
  VCL_CLASS(TF_eDocContingenciaEPEC, TF_Single_Form5)
 public:
  explicit TF_eDocContingenciaEPEC(vcl::TComponent* AOwner);

  vcl::TSpeedButton* btnTransmitir;
  vcl::TSpeedButton* btnResolver;
  vcl::TSpeedButton* btnLocaliza;
  vcl::TSpeedButton* btnGrava;
  vcl::TSpeedButton* btnSelecionarTodos;
  vcl::TSpeedButton* btnDesmarcarTodos;
  vcl::TSpeedButton* btnInverterSelecao;
  vcl::TLabel* lblEnviados;
  vcl::TLabel* lblAutorizados;
  vcl::TLabel* lblErros;
  vcl::TcxGrid* cxGrid;
  vcl::TcxGridDBTableView* cxGridView;
  vcl::TRichEdit* RichProgresso;
  data::TQuery* Q_Nota;

  bool vEnviandoSefaz = false;
  int qtdEnvio = 0;
  int qtd_total = 0, qtd_autorizados = 0, qtd_erros = 0;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void btnLocalizaClick(vcl::TObject* Sender);

 private:
  TF_eDoc* janela_;
  void abreLista();
  void mostraContadores();
  void regerarNotaFiscal(double idNota);
  void transmitirSelecionados(bool regerar);
  void marcarSelecao(int marca);  // 0 none, 1 all, 2 invert
  void habilitarControles(bool habilita);
  void escreverProgresso(const std::string& texto, vcl::TColor cor);
  void copiarLogEdoc();
};
