#pragma once
// "Observações": the free observation text of the documents selected in an e-document
// manager, written into every one of them (outbound invoices, inbound invoices or CT-e).
#include <string>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "frame/forms/C_DetailGrid5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_eDocObservacao : public TF_DetailGrid5 {
  VCL_CLASS(TF_eDocObservacao, TF_DetailGrid5)
 public:
  explicit TF_eDocObservacao(vcl::TComponent* AOwner);

  vcl::TLabel* Label1;
  vcl::TDBMemo* DBMemo1;

  void prc_set_situacaoDocumento(const std::string& p_situacao) { _situacao = p_situacao; }
  void prc_set_tipoObservacao(const std::string& p_tipoObservacao) {
    _tipoObservacao = p_tipoObservacao;
  }
  void prc_set_database(data::TDatabase* p_database) { _database = p_database; }
  void prc_set_dsObservacoes(data::TDataSource* p_dataSource);
  void prc_set_telaEdoc(IImplementsEdoc* p_telaEdoc) { _telaEdoc = p_telaEdoc; }

  void gravaObservacoes();
  void gravarObservacaoSaida(data::TQuery& Q_Notas);
  void gravarObservacaoEntrada(data::TQuery& Q_Notas);
  void gravarObservacaoCTe(data::TQuery& Q_Notas);
  void gravarObservacaoMDFe(data::TQuery& Q_Manifestos);

  void FormShow(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender) override;

 private:
  // With `numero`, a document the statement no longer finds (another clerk moved it on) undoes
  // the whole save and is named to the clerk.
  void GravaObservacao(data::TQuery& Q_Notas, const char* documento, const char* sql,
                       const char* chave, const char* numero = nullptr);

  std::string _situacao;
  std::string _tipoObservacao;
  data::TDatabase* _database = nullptr;
  IImplementsEdoc* _telaEdoc = nullptr;
  data::TDataSource* _dataSource = nullptr;
};
