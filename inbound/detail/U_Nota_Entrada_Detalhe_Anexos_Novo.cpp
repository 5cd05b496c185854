#include "inbound/detail/U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include "finance/payables/AnexoPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// The shared list with the note bound as the window binds its tabs, and the note's key on its
// own rows for their saves.
std::string SqlAnexos() {
  std::string s = SqlAnexosNotaEntrada();
  for (size_t i = s.find(":NOTA"); i != std::string::npos; i = s.find(":NOTA", i + 1))
    s.replace(i, 5, ":SEQUENCIAL_NOTA_ENTRADA");
  return "SELECT X.TIPO, X.ORIGEM, X.ID_ANEXO, X.DESCRICAO, X.NOME_ARQUIVO,"
         " CASE WHEN X.TIPO = 'N' THEN X.ID_ANEXO END ID_NOTA_ENTRADA_ANEXOS,"
         " CASE WHEN X.TIPO = 'N' THEN N.SEQUENCIAL_NOTA_ENTRADA END SEQUENCIAL_NOTA_ENTRADA"
         "  FROM (" +
         s +
         ") X, ZELTA_MAT.NOTA_ENTRADA N"
         " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
         " ORDER BY X.TIPO, X.ID_ANEXO";
}

bool Foca(TWinControl* c) {
  if (!c->CanFocus()) return false;
  c->SetFocus();
  return true;
}

}  // namespace

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(
    TF_Nota_Entrada_Detalhe_Novo& janela)
    : TF_DetailGrid5(&janela), janela_(janela) {
  SetName("F_Nota_Entrada_Detalhe_Anexos_Novo");
  SetCaption("Detalhes Anexos");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(520);
  SetClientHeight(220);
  data::TDataSource* ds = janela.DS_NotaEntradaAnexos;
  controles::Rotulo(this, this, "Label1", "Arquivo", 8, 51, 80);
  edtArquivo =
      controles::Ligado<TDBEdit>(this, this, "edtArquivo", ds, "NOME_ARQUIVO", 90, 48, 380);
  edtArquivo->SetReadOnly(true);
  B_Anexo = controles::Pesquisa(this, this, "B_Anexo", 474, 48);
  B_Anexo->SetHint("Escolher arquivo (F3)");
  controles::Rotulo(this, this, "Label2", "Descrição", 8, 81, 80);
  edtDescricao =
      controles::Ligado<TDBMemo>(this, this, "edtDescricao", ds, "DESCRICAO", 90, 78, 408, 120);
  edtDescricao->SetMaxLength(250);
  B_Anexo->OnClick = [this](TObject* s) { B_AnexoClick(s); };
  edtArquivo->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) B_AnexoClick(edtArquivo);
  };
  FirstTabField = edtArquivo;
  OnCommit = [this](bool excluindo) {
    if (!excluindo) GravaConteudo();
  };
}

data::TQuery& TF_Nota_Entrada_Detalhe_Anexos_Novo::Linha() const {
  return *janela_.Q_NotaEntradaAnexos;
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  OnCommit = [this](bool excluindo) {
    if (!excluindo) GravaConteudo();
  };
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::FormShow(TObject* Sender) {
  arquivoAnexado.clear();
  TF_DetailGrid5::FormShow(Sender);
  Foca(edtArquivo);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_AnexoClick(TObject*) {
  TOpenDialog escolha(this);
  escolha.SetName("OpenDialogAnexo");
  escolha.Filter = "*.*";
  if (!escolha.Execute() || escolha.FileName.empty()) return;
  arquivoAnexado = escolha.FileName;
  data::TQuery& l = Linha();
  if (!l.Editing()) l.Edit();
  l.FieldByName("NOME_ARQUIVO")->SetValue(NomeSemPasta(arquivoAnexado));
  Foca(edtDescricao);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::GravaConteudo() {
  if (arquivoAnexado.empty()) return;
  const rtl::Bytes conteudo = LeArquivoAnexo(arquivoAnexado);
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_MAT.NOTA_ENTRADA_ANEXOS SET ARQUIVO = :ARQUIVO"
      " WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_NOTA_ENTRADA_ANEXOS");
  q.ParamByName("ARQUIVO")->SetDataType(data::ftBlob);
  q.ParamByName("ARQUIVO")->SetValue(conteudo);
  q.ParamByName("ID_NOTA_ENTRADA_ANEXOS")
      ->SetValue(Linha().FieldByName("ID_NOTA_ENTRADA_ANEXOS")->Value());
  q.ExecSQL();
  arquivoAnexado.clear();
}

void MontaAnexosNotaEntrada(TF_Nota_Entrada_Detalhe_Novo& j) {
  auto* dlg = new TF_Nota_Entrada_Detalhe_Anexos_Novo(j);
  data::TQuery& q = *j.Q_NotaEntradaAnexos;
  q.SetSQLText(SqlAnexos());
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(data::ftFloat);
  auto* upd = Own<data::TUpdateSQL>(dlg, "UPD_NotaEntradaAnexos", "TUpdateSQL");
  upd->SetInsertSQL(rtl::TStringList{
      "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA,"
      " DESCRICAO, NOME_ARQUIVO) VALUES (:ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA,"
      " :DESCRICAO, :NOME_ARQUIVO)"});
  upd->SetModifySQL(rtl::TStringList{
      "UPDATE ZELTA_MAT.NOTA_ENTRADA_ANEXOS SET DESCRICAO = :DESCRICAO, NOME_ARQUIVO = "
      ":NOME_ARQUIVO WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS"});
  upd->SetDeleteSQL(
      rtl::TStringList{"DELETE FROM ZELTA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS ="
                       " :OLD_ID_NOTA_ENTRADA_ANEXOS"});
  upd->SetModifyNoRowMessage(
      "O anexo foi excluído por outro usuário. Feche e abra a nota novamente.");
  upd->SetDeleteNoRowMessage(
      "O anexo já foi excluído por outro usuário. Feche e abra a nota novamente.");
  q.SetCachedUpdates(true);
  q.SetUpdateObject(upd);
  TF_Nota_Entrada_Detalhe_Novo* jp = &j;
  // Only the note's own files change here; a payable's are shown and opened.
  auto botoes = [jp](data::TDataSet& d) {
    const std::string s = jp->Situacao();
    if (s == "F" || s == "C" || s == "R") return;
    const bool propria = d.Active() && !d.IsEmpty() && Txt(d.FieldByName("TIPO")->Value()) == "N";
    jp->B_ModificaAnexo->SetEnabled(propria);
    jp->B_ExcluiAnexo->SetEnabled(propria);
  };
  q.AfterScroll = botoes;
  q.AfterOpen = botoes;
  q.AfterInsert = [jp](data::TDataSet& d) {
    const rtl::Variant id =
        static_cast<double>(ProximoSequencial("ZELTA_MAT.SQ_NOTA_ENTRADA_ANEXOS"));
    d.FieldByName("ID_NOTA_ENTRADA_ANEXOS")->SetValue(id);
    d.FieldByName("ID_ANEXO")->SetValue(id);
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(jp->SequencialNota());
    d.FieldByName("TIPO")->SetAsString("N");
    d.FieldByName("ORIGEM")->SetAsString("Nota Entrada");
  };
  q.BeforePost = [](data::TDataSet& d) {
    if (Txt(d.FieldByName("NOME_ARQUIVO")->Value()).empty()) {
      MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.",
                 mtError, {mbOK});
      rtl::Abort();
    }
    if (Txt(d.FieldByName("DESCRICAO")->Value()).empty()) {
      MessageDlg(
          "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor"
          " verifique.",
          mtError, {mbOK});
      rtl::Abort();
    }
  };
  // The note is stored before its attachments refer to it.
  auto gravaNota = [jp] {
    data::TQuery& n = *jp->MainTable;
    if (n.State() != data::dsEdit && n.State() != data::dsInsert) return;
    jp->Grava();
    if (!n.Editing()) n.Edit();
  };
  auto reabre = [jp] {
    data::TQuery& a = *jp->Q_NotaEntradaAnexos;
    a.Close();
    a.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(jp->SequencialNota());
    a.Open();
  };
  j.B_AdicionaAnexo->OnClick = [jp, dlg, gravaNota, reabre](TObject*) {
    if (!jp->B_AdicionaAnexo->Enabled()) return;
    gravaNota();
    if (!jp->Q_NotaEntradaAnexos->Active()) reabre();
    dlg->NovoRegistro(*jp->Q_NotaEntradaAnexos);
    reabre();
  };
  auto modifica = [jp, dlg, gravaNota, reabre] {
    data::TQuery& a = *jp->Q_NotaEntradaAnexos;
    if (!jp->B_ModificaAnexo->Enabled() || !a.Active() || a.IsEmpty()) return;
    if (Txt(a.FieldByName("TIPO")->Value()) != "N") return;
    gravaNota();
    dlg->AlteraRegistro(a);
    reabre();
  };
  j.B_ModificaAnexo->OnClick = [modifica](TObject*) { modifica(); };
  j.B_ExcluiAnexo->OnClick = [jp, dlg, gravaNota, reabre](TObject*) {
    data::TQuery& a = *jp->Q_NotaEntradaAnexos;
    if (!jp->B_ExcluiAnexo->Enabled() || !a.Active() || a.IsEmpty()) return;
    if (Txt(a.FieldByName("TIPO")->Value()) != "N") return;
    gravaNota();
    dlg->ExcluiRegistro(a);
    reabre();
  };
  j.viewAnexos->OnCellDblClick = [modifica](TcxGridDBTableView*, TcxGridDBColumn*) { modifica(); };
  // The file's name opens it, whichever list it comes from.
  j.viewAnexos->OnCellClick = [jp, botoes](TcxGridDBTableView*, TcxGridDBColumn* c) {
    data::TQuery& a = *jp->Q_NotaEntradaAnexos;
    botoes(a);
    if (!c || c->FieldName != "NOME_ARQUIVO" || !a.Active() || a.IsEmpty()) return;
    AbreAnexoNotaEntrada(Txt(a.FieldByName("TIPO")->Value()), a.FieldByName("ID_ANEXO")->Value());
  };
  controles::Coluna(j.viewAnexos, "ORIGEM", "Origem", 160);
}
