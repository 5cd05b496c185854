#include "billing/run/U_eDocObservacao.h"

#include <limits>

#include <memory>

#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_eDocObservacao::TF_eDocObservacao(TComponent* AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_eDocObservacao");
  SetCaption("Observações");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(520);
  SetClientHeight(300);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  Label1 = new TLabel(this);
  Label1->SetName("Label1");
  Label1->SetParent(this);
  Label1->SetCaption("Observações");
  Label1->SetBounds(12, 50, 200, 16);
  DBMemo1 = new TDBMemo(this);
  DBMemo1->SetName("DBMemo1");
  DBMemo1->SetParent(this);
  DBMemo1->SetBounds(12, 68, 496, 220);
  DBMemo1->SetDataField("OBSERVACOES");
}

void TF_eDocObservacao::prc_set_dsObservacoes(data::TDataSource* p_dataSource) {
  _dataSource = p_dataSource;
  DBMemo1->SetDataSource(p_dataSource);
}

void TF_eDocObservacao::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  DBMemo1->SetReadOnly(_situacao == "C");
  // The clerk usually adds to the text: the caret waits after its last character.
  DBMemo1->SetSelStart(std::numeric_limits<int>::max());
}

void TF_eDocObservacao::B_GravaClick(TObject*) {
  gravaObservacoes();
  Close();
}

void TF_eDocObservacao::gravaObservacoes() {
  if (!_telaEdoc) return;
  if (_tipoObservacao == "ne") {
    if (data::TQuery* q = _telaEdoc->selecionarNFe()) gravarObservacaoEntrada(*q);
  } else if (_tipoObservacao == "mdf") {
    if (data::TQuery* q = _telaEdoc->selecionarMDFe()) gravarObservacaoMDFe(*q);
  } else if (_tipoObservacao == "ct") {
    if (data::TQuery* q = _telaEdoc->selecionarCTe()) gravarObservacaoCTe(*q);
  } else {
    if (data::TQuery* q = _telaEdoc->selecionarNFe()) gravarObservacaoSaida(*q);
  }
}

void TF_eDocObservacao::gravarObservacaoSaida(data::TQuery& Q_Notas) {
  GravaObservacao(Q_Notas, "NFe",
                  "BEGIN UPDATE ZELTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :OBSERVACOES"
                  " WHERE ID_NOTA_FISCAL = :CHAVE; END;",
                  "ID_NOTA_FISCAL");
}

void TF_eDocObservacao::gravarObservacaoEntrada(data::TQuery& Q_Notas) {
  GravaObservacao(Q_Notas, "NFe",
                  "BEGIN UPDATE ZELTA_MAT.NOTA_ENTRADA SET OBSERVACOES_ADICIONAIS = :OBSERVACOES"
                  " WHERE ID_NOTA_FISCAL = :CHAVE; END;",
                  "ID_NOTA_FISCAL");
}

void TF_eDocObservacao::gravarObservacaoCTe(data::TQuery& Q_Notas) {
  GravaObservacao(Q_Notas, "CTe",
                  "BEGIN UPDATE ZELTA_FIS.CTE SET OBSERVACOES_GERAIS = :OBSERVACOES"
                  " WHERE ID_CTE = :CHAVE; END;",
                  "ID_CTE");
}

void TF_eDocObservacao::gravarObservacaoMDFe(data::TQuery& Q_Manifestos) {
  // Only a manifest still in typing takes a new text.
  GravaObservacao(Q_Manifestos, "MDFe",
                  "UPDATE ZELTA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = :OBSERVACOES"
                  " WHERE ID_MDFE = :CHAVE AND SITUACAO = 'D'",
                  "ID_MDFE", "NUMERO_MDFE");
}

void TF_eDocObservacao::GravaObservacao(data::TQuery& Q_Notas, const char* documento,
                                        const char* sql, const char* chave,
                                        const char* numero) {
  Q_Notas.Last();  // the whole selection is read, so its count is known
  Q_Notas.First();
  if (Q_Notas.RecordCount() > 1) {
    const std::string d = documento;
    const std::string pergunta = "Atenção! Existe mais de uma " + d +
                                 " selecionada. Esta observação será aplicada em todas " + d +
                                 "´s selecionadas.\rCofirma a operação?";
    if (Application->MessageBox(pergunta, "Atenção", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) !=
        IDYES)
      return;
  }
  data::TDatabase& db = *_database;
  // The memo's text as typed, even before it is written into the caller's row.
  const std::string texto = DBMemo1->Text();
  // A transaction the caller holds stays the caller's to end.
  const bool propria = !db.InTransaction();
  std::string alterado;
  try {
    if (propria) db.StartTransaction();
    for (; !Q_Notas.Eof() && alterado.empty(); Q_Notas.Next()) {
      data::TQuery u(&db);
      u.SetSQLText(sql);
      u.ParamByName("OBSERVACOES")->SetAsString(texto);
      u.ParamByName("CHAVE")->SetValue(Q_Notas.FieldByName(chave)->Value());
      u.ExecSQL();
      if (numero && u.RowsAffected() == 0) alterado = Q_Notas.FieldByName(numero)->AsString();
    }
    if (propria) {
      if (alterado.empty())
        db.Commit();
      else
        db.Rollback();
    }
  } catch (const std::exception& e) {
    if (propria && db.InTransaction()) db.Rollback();
    MessageDlg(std::string("Problemas ao gravar Observações!\r") + e.what(), mtError, {mbOK});
    return;
  }
  if (!alterado.empty())
    MessageDlg("Atenção! O " + std::string(documento) + " " + alterado +
                   " saiu da digitação por outro usuário depois que a lista foi lida. Nada foi "
                   "gravado.",
               mtWarning, {mbOK});
}
