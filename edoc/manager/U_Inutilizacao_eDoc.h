#pragma once
// TF_Inutilizacao_eDoc ("Inutilização"): voids a skipped range of NF-e (or, switched by
// setarTipoInutilizacao, NFS-e) numbers at the tax authority through the document-manager
// server, and lists the ranges voided with their protocol (ZELTA_MAT.INUTILIZACAO_NFE).
// A range is recorded only once the authority accepted it.
#include <functional>
#include <string>

#include "edoc/manager/ManagerEdoc.h"
#include "frame/services/RetornoManager.h"
#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"

// Shows why a range cannot be voided and aborts: a blank end or series, no issuer (when
// semEmitente), its start after its end, or a motive under 15 characters.
void RecusaFaixaInvalida(const std::string& inicial, const std::string& final,
                         const std::string& serie, const std::string& motivo,
                         bool semEmitente = false);
// A voiding answer is accepted only when it holds "|102|" and neither "EXCEPTION" nor
// "REJEICAO" (any case); otherwise what follows its second comma is raised (the whole answer
// when it has fewer).
void ValidaExceptionInutilizacao(const std::string& retorno);
// The protocol (before the first blank, once "|" and ";" are blanks) and what follows it.
void LeRetornoInutilizacao(const std::string& retorno, std::string& protocolo, std::string& resto);
// The server settings of the company's parameter row (ZELTA_NFE.PARAMETROS).
TParametrosManager ParametrosManager(data::TDataSet& parametros);

class TF_Inutilizacao_eDoc : public TF_Single_Form5 {
  VCL_CLASS(TF_Inutilizacao_eDoc, TF_Single_Form5)
 public:
  explicit TF_Inutilizacao_eDoc(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Grava;  // "&Inutilizar"
  vcl::TEdit* edtSerie;
  vcl::TEdit* edtFaixaInicial;
  vcl::TEdit* edtFaixaFinal;
  vcl::TEdit* edtMotivo;
  vcl::TComboBox* cbOperacao;
  vcl::TDBGrid* grdInutilizacoes;
  data::TQuery* Q_Inutilizacao;
  data::TDataSource* DS_Inutilizacao;

  void setarTipoInutilizacao(int pnota_servico_eletronica);
  void inutiliza();
  void setarProtocolo(const std::string& numero_protocolo) { protocolo_ = numero_protocolo; }
  void setarRetorno(const std::string& retorno_edoc) { retorno_ = retorno_edoc; }
  const std::string& Protocolo() const { return protocolo_; }
  const std::string& Retorno() const { return retorno_; }
  void validaException(const std::string& retorno);
  void validaRetornoInutilizacao(const std::string& retorno);
  std::string ServerURL;
  // The in-process window's voiding through the kit (year "yy", CNPJ, model, series, first,
  // last, justification), for companies that do not transmit through the server.
  std::function<TRetornoManager(const std::string&, const std::string&, const std::string&,
                                const std::string&, const std::string&, const std::string&,
                                const std::string&)>
      InutilizarNFe;

  void FormShow(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender);

 private:
  void inutilizarFaixa(const std::string& inicial, const std::string& final, double empresa,
                       const std::string& serie, const std::string& justificativa);
  void abreLista();
  void registraFaixa(const std::string& protocolo, const std::string& xml);
  void limpaEntrada();
  bool nfse_ = false;
  double empresa_ = 0;
  std::string protocolo_, retorno_;
  TConexaoManager manager_;
};
