#pragma once
// "Histórico de Manifestação do Destinatário": the manifestation events the authority
// registered for one access key, newest first, with the raw answer of the current one. Opened
// from the notes it offers "&Sincronizar", which reads the key's history again.
#include <string>

#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"
#include "platform/vcl/cxGrid.h"

class TF_HistoricoManifesto : public vcl::TForm {
  VCL_CLASS(TF_HistoricoManifesto, vcl::TForm)
 public:
  explicit TF_HistoricoManifesto(vcl::TComponent* AOwner);

  // The key's history read, and the dialog shown modally.
  void Mostra(const std::string& chave, bool sincronizar);
  void btnSincronizarClick(vcl::TObject* Sender);

  data::TQuery* Q_Historico;
  data::TDataSource* DS_Historico;
  vcl::TPanel* pnTopo;
  vcl::TButton* btnSincronizar;  // "&Sincronizar"
  vcl::TcxGrid* grdHistorico;
  vcl::TcxGridDBTableView* viewHistorico;
  vcl::TGroupBox* gbRetorno;  // "Retorno Web Service"
  vcl::TDBMemo* mmRetorno;
  vcl::TButton* btnFechar;

 private:
  std::string chave_;
};
