// TF_eDoc: the delivery receipts and the stub list of the selected invoices, and the pallet
// voucher shown after a load's invoices are sent.
#include <string>

#include "edoc/manager/U_eDoc.h"
#include "edoc/outputs/U_eDoc_Impressao_Comprovantes.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

std::string Campo(data::TDataSet& q, const char* nome) {
  data::TField* f = q.FindField(nome);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

}  // namespace

void TF_eDoc::btnComprovanteClick(TObject*) {
  try {
    data::TQuery* selecao = selecionarNFe();
    if (selecao->IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para Impressão do Comprovante!", mtWarning, {mbOK});
      rtl::Abort();
    }
    std::string recusados;
    int admitidos = 0;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      const std::string situacao = Campo(*selecao, "SITUACAO");
      if (situacao != "A" && situacao != "C" &&
          selecao->FieldByName("FORMA_EMISSAO")->AsInteger() == 1 &&
          documentoSemValidadeFiscal(selecao->FieldByName("ID_NOTA_FISCAL")->AsFloat()) == 0)
        recusados += (recusados.empty() ? "" : ", ") + Campo(*selecao, "NUMERO_DOCUMENTO");
      else
        ++admitidos;
    }
    selecao->First();
    // Refused documents are named first; the others print (the reports never take them).
    if (!recusados.empty())
      MessageDlg("Os Documentos " + recusados +
                     " não serão impressos pois não se encontram Autorizados, Cancelados ou "
                     "Denegados!" +
                     (admitidos > 0 ? "\r\nOS outros Documentos Selecionados foram impressos!" : ""),
                 mtWarning, {mbOK});
    if (admitidos == 0) return;
    LimpaClausulaIn(13);
    auto* opcoes = Create<TF_eDoc_Impressao_Comprovantes>(this);
    try {
      if (opcoes->ShowModal() == mrOk) {
        if (opcoes->cbxComprovanteEntrega->Checked()) imprimeComprovante(13, opcoes->vVisualiza);
        if (opcoes->cbxRelacaoCanhotos->Checked()) imprimeRelacaoCanhotos(opcoes->vVisualiza);
      }
    } catch (...) {
      opcoes->Free();
      throw;
    }
    opcoes->Free();
  } catch (const rtl::Exception&) {
    // The handler ends quietly; what needed saying was said.
  }
}

void TF_eDoc::imprimeComprovante(int linhas, bool Visualiza) {
  ImprimeComprovantes(linhas, Visualiza, impressoraSelecionada());
}

void TF_eDoc::imprimeRelacaoCanhotos(bool Visualiza) {
  ImprimeCanhotos(Visualiza, impressoraSelecionada());
}

int TF_eDoc::documentoSemValidadeFiscal(double idNota) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL,0)\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
      "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
  q.ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
  q.Open();
  return q.IsEmpty() || q.Fields()[0]->IsNull() ? 0 : static_cast<int>(q.Fields()[0]->AsInteger());
}

void TF_eDoc::previewValePallet(double idNota) {
  try {
    ImprimeValePallet(idNota, true);
  } catch (const rtl::Exception&) {
    // A voucher that cannot be shown does not undo the send.
  }
}
