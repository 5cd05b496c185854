#include "billing/run/ObservacaoEdoc.h"

#include "billing/run/U_eDocObservacao.h"
#include "edoc/manager/U_eDoc.h"
#include "edoc/outputs/SaidasEdoc.h"
#include "frame/DataModuleLibrary.h"

void RegistraObservacaoEdoc() {
  DefineEditorObservacaoEdoc([](TF_eDoc& janela, const std::string& situacao,
                                const std::string& tipo, data::TDataSource* observacoes) {
    auto* editor = vcl::Create<TF_eDocObservacao>(&janela);
    struct Libera {
      TF_eDocObservacao* e;
      ~Libera() { e->Free(); }
    } libera{editor};
    editor->prc_set_situacaoDocumento(situacao);
    editor->prc_set_tipoObservacao(tipo);
    editor->prc_set_database(&Database1());
    editor->prc_set_dsObservacoes(observacoes);
    editor->prc_set_telaEdoc(&janela);
    editor->ShowModal();
  });
}
