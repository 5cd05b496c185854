#pragma once
// TF_Inutilizacao_CTe ("Inutilização CTe"): voids a skipped range of CT-e numbers of a company
// and emitting carrier through the document-manager server and lists the emitter's voided
// ranges (ZELTA_FIS.CTE_INUTILIZACAO).
#include <functional>
#include <string>

#include "edoc/manager/ManagerEdoc.h"
#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"

class TF_Inutilizacao_CTe : public TF_Single_Form5 {
  VCL_CLASS(TF_Inutilizacao_CTe, TF_Single_Form5)
 public:
  explicit TF_Inutilizacao_CTe(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Grava;  // "&Inutilizar"
  vcl::TComboBox* cbEmpresa;   // items "(NN) legal name", objects the company codes
  vcl::TEdit* edtEmitente;
  vcl::TSpeedButton* btnPesquisaEmitente;
  vcl::TLabel* lblNomeEmitente;
  vcl::TEdit* edtSerie;
  vcl::TEdit* edtFaixaInicial;
  vcl::TEdit* edtFaixaFinal;
  vcl::TEdit* edtMotivo;
  vcl::TDBGrid* grdInutilizacoes;
  data::TQuery* Q_Inutilizacao;
  data::TDataSource* DS_Inutilizacao;

  double vEmitente = 0;
  // Filled by the in-process window; this dialog does not use it.
  std::function<void()> vInutilizarCTe;
  std::string ServerURL;

  void fncSetEmitente(double pEmitente) { vEmitente = pEmitente; }
  void setarEmitenteDefault();
  void atualizaGrid();
  void gerenciaChamadaInutilizacao(double, double) {}
  void inutiliza();
  void validaException(const std::string& retorno);
  void validaRetornoInutilizacao(const std::string& retorno);
  const std::string& Protocolo() const { return protocolo_; }
  const std::string& Retorno() const { return retorno_; }

  void FormShow(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender);
  void cbEmpresaChange(vcl::TObject* Sender);
  void edtEmitenteExit(vcl::TObject* Sender);
  void btnPesquisaEmitenteClick(vcl::TObject* Sender);

 private:
  void inutilizarFaixaCTe(const std::string& inicial, const std::string& final,
                          const std::string& serie, const std::string& justificativa);
  double empresaEscolhida() const;
  double emitente_ = 0;          // the row's emitter (its entity id); 0 when none
  double transportadoraEmpresa_ = 0;  // the company's own carrier; 0 when it has none
  std::string protocolo_, retorno_;
  TConexaoManager manager_;
};
