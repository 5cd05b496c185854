#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "finance/payables/AnexoPagar.h"
#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/DetalhePagarApoio.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"

using namespace vcl;
using namespace detalhe_pagar;

// ------------------------------------------------------------------------------ dialog

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TComponent* AOwner,
                                                               TF_Titulo_Pagar_Detalhe& detalhe)
    : TF_DetailGrid5(AOwner), detalhe_(detalhe) {
  SetName("F_Titulo_Pagar_Detalhe_Anexos");
  SetCaption("Título Pagar Detalhe Anexos");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(520);
  SetClientHeight(220);
  data::TDataSource* ds = Own<data::TDataSource>(this, "DS_Anexo", "TDataSource");
  ds->SetDataSet(detalhe.Q_TituloPagarAnexos);
  auto* p = new TPanel(this);
  p->SetName("Panel1");
  p->SetParent(this);
  p->SetCaption("");
  p->SetBounds(0, 40, 520, 180);
  controles::Rotulo(this, p, "Label1", "Arquivo", 8, 11, 80);
  edtArquivo = controles::Ligado<TDBEdit>(this, p, "edtArquivo", ds, "NOME_ARQUIVO", 90, 8, 380);
  edtArquivo->SetReadOnly(true);
  B_Anexo = controles::Pesquisa(this, p, "B_Anexo", 474, 8);
  B_Anexo->SetHint("Escolher arquivo (F3)");
  controles::Rotulo(this, p, "Label2", "Descrição", 8, 41, 80);
  DBMemo1 = controles::Ligado<TDBMemo>(this, p, "DBMemo1", ds, "DESCRICAO", 90, 38, 408, 120);
  B_Anexo->OnClick = [this](TObject* s) { B_AnexoClick(s); };
  edtArquivo->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) B_AnexoClick(edtArquivo);
  };
  FirstTabField = edtArquivo;
}

data::TQuery& TF_Titulo_Pagar_Detalhe_Anexos::Linha() const {
  return *detalhe_.Q_TituloPagarAnexos;
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  OnCommit = [this](bool excluindo) {
    if (!excluindo) GravaConteudo();
  };
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(TObject* Sender) {
  arquivoAnexado.clear();
  TF_DetailGrid5::FormShow(Sender);
  Foca(edtArquivo);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(TObject* Sender) {
  Foca(edtArquivo);
  TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(TObject*) {
  TOpenDialog escolha(this);
  escolha.Filter = "*.*";
  if (!escolha.Execute() || escolha.FileName.empty()) return;
  arquivoAnexado = escolha.FileName;
  data::TQuery& l = Linha();
  if (!l.Editing()) l.Edit();
  l.FieldByName("NOME_ARQUIVO")->SetValue(NomeSemPasta(arquivoAnexado));
  Foca(DBMemo1);
}

void TF_Titulo_Pagar_Detalhe_Anexos::GravaConteudo() {
  if (arquivoAnexado.empty()) return;
  // Read now: what is stored is the file as it is at the save.
  const rtl::Bytes conteudo = LeArquivoAnexo(arquivoAnexado);
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_FIN.TITULO_PAGAR_ANEXOS SET ARQUIVO = :ARQUIVO"
      " WHERE ID_TITULO_PAGAR_ANEXOS = :ID");
  q.ParamByName("ARQUIVO")->SetDataType(data::ftBlob);
  q.ParamByName("ARQUIVO")->SetValue(conteudo);
  q.ParamByName("ID")->SetValue(Linha().FieldByName("ID_TITULO_PAGAR_ANEXOS")->Value());
  q.ExecSQL();
  arquivoAnexado.clear();
}

// ------------------------------------------------------------------------------ detail's tab

void TF_Titulo_Pagar_Detalhe::MontaAnexos() {
  Q_TituloPagarAnexos = Own<data::TQuery>(this, "Q_TituloPagarAnexos", "TQuery", &Database1());
  Q_TituloPagarAnexos->SetSQLText(
      "SELECT ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO"
      "  FROM ZELTA_FIN.TITULO_PAGAR_ANEXOS WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO"
      " ORDER BY ID_TITULO_PAGAR_ANEXOS");
  Q_TituloPagarAnexos->ParamByName("TITULO")->SetDataType(data::ftFloat);
  UpdateAnexos = Own<data::TUpdateSQL>(this, "UpdateAnexos", "TUpdateSQL");
  UpdateAnexos->SetInsertSQL(rtl::TStringList{
      "INSERT INTO ZELTA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR,"
      " DESCRICAO, NOME_ARQUIVO) VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR,"
      " :DESCRICAO, :NOME_ARQUIVO)"});
  UpdateAnexos->SetModifySQL(rtl::TStringList{
      "UPDATE ZELTA_FIN.TITULO_PAGAR_ANEXOS SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS,"
      " SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DESCRICAO = :DESCRICAO,"
      " NOME_ARQUIVO = :NOME_ARQUIVO WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"});
  UpdateAnexos->SetDeleteSQL(
      rtl::TStringList{"DELETE FROM ZELTA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = "
                       ":OLD_ID_TITULO_PAGAR_ANEXOS"});
  Q_TituloPagarAnexos->SetCachedUpdates(true);
  Q_TituloPagarAnexos->SetUpdateObject(UpdateAnexos);
  Q_TituloPagarAnexos->AfterOpen = [this](data::TDataSet& d) {
    B_ModificaAnexos->SetEnabled(!d.IsEmpty());
    B_ExcluiAnexos->SetEnabled(!d.IsEmpty());
  };
  Q_TituloPagarAnexos->AfterInsert = [this](data::TDataSet& d) {
    d.FieldByName("ID_TITULO_PAGAR_ANEXOS")
        ->SetValue(static_cast<double>(ProximoSequencial("ZELTA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
    d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  };
  Q_TituloPagarAnexos->BeforePost = [](data::TDataSet& d) {
    if (TextoDe(d.FieldByName("NOME_ARQUIVO")->Value()).empty()) {
      MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.",
                 mtError, {mbOK});
      rtl::Abort();
    }
    if (TextoDe(d.FieldByName("DESCRICAO")->Value()).empty()) {
      MessageDlg(
          "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor"
          " verifique.",
          mtError, {mbOK});
      rtl::Abort();
    }
  };
  DS_Anexos = Own<data::TDataSource>(this, "DS_TituloPagarAnexos", "TDataSource");
  DS_Anexos->SetDataSet(Q_TituloPagarAnexos);
  auto botao = [this](const char* nome, const char* legenda, const char* dica, int x) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(TabAnexos);
    b->SetCaption(legenda);
    b->SetHint(dica);
    b->SetShowHint(true);
    b->SetBounds(x, 8, 90, 26);
    return b;
  };
  B_AdicionaAnexos = botao("B_AdicionaAnexos", "&Adiciona", "Adiciona Anexo", 8);
  B_ModificaAnexos = botao("B_ModificaAnexos", "&Modifica", "Modifica Anexo", 104);
  B_ExcluiAnexos = botao("B_ExcluiAnexos", "E&xclui   ", "Exclui Anexo", 200);
  B_AdicionaAnexos->OnClick = [this](TObject* s) { B_AdicionaAnexosClick(s); };
  B_ModificaAnexos->OnClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
  B_ExcluiAnexos->OnClick = [this](TObject* s) { B_ExcluiAnexosClick(s); };
  cxGridAnexos = new TDBGrid(this);
  cxGridAnexos->SetName("cxGridAnexos");
  cxGridAnexos->SetParent(TabAnexos);
  cxGridAnexos->SetBounds(8, 40, 868, 380);
  cxGridAnexos->SetReadOnly(true);
  cxGridAnexos->SetDataSource(DS_Anexos);
  cxGridAnexos->AddColumn("DESCRICAO", "Descrição", 560);
  cxGridAnexos->AddColumn("NOME_ARQUIVO", "Arquivo", 280);
  cxGridAnexos->OnCellClick = [this](TColumn* c) {
    if (c && c->FieldName == "NOME_ARQUIVO")
      cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(cxGridAnexos);
  };
  cxGridAnexos->OnDblClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
  // " &Anexos" belongs to the inbound-invoice tab: the invoice's and its payables' files.
  b_Anexos->SetParent(TabNotaEntrada);
  b_Anexos->SetBounds(124, 404, 110, 24);
  b_Anexos->SetHint("");
  b_Anexos->OnClick = [this](TObject* s) { B_AnexosNotaEntradaClick(s); };
  dbg_NotaEntrada->OnDblClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
  dbg_TipoBaixa->OnDblClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
}

void TF_Titulo_Pagar_Detalhe::AbreAnexos() {
  Q_TituloPagarAnexos->Close();
  Q_TituloPagarAnexos->ParamByName("TITULO")->SetValue(Campo("SEQUENCIAL_TITULO_PAGAR"));
  Q_TituloPagarAnexos->Open();
}

void TF_Titulo_Pagar_Detalhe::tabAnexosShow() {
  AbreAnexos();
  B_AdicionaAnexos->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::GravaTituloNovo() {
  if (Titulo().State() != data::dsInsert) return;
  if (lista_.utiliza_devolucao == 1)
    Gravar(Titulo());
  else
    Grava();
  if (!Editando()) Titulo().Edit();
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(TObject*) {
  if (!B_AdicionaAnexos->Enabled() || !Editando()) return;
  GravaTituloNovo();
  AbreAnexos();
  if (lista_.utiliza_devolucao == 1) {
    Q_TituloPagarAnexos->Insert();
    F_Anexos->MainTable = Q_TituloPagarAnexos;
    F_Anexos->ShowModal();
  } else {
    F_Anexos->NovoRegistro(*Q_TituloPagarAnexos);
  }
  if (!v_nota_entrada_fechado && !Editando()) Titulo().Edit();
  AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(TObject*) {
  if (!B_ModificaAnexos->Enabled() || !Q_TituloPagarAnexos->Active() ||
      Q_TituloPagarAnexos->IsEmpty())
    return;
  GravaTituloNovo();
  if (lista_.utiliza_devolucao == 1) {
    Q_TituloPagarAnexos->Edit();
    F_Anexos->MainTable = Q_TituloPagarAnexos;
    F_Anexos->ShowModal();
  } else {
    F_Anexos->AlteraRegistro(*Q_TituloPagarAnexos);
  }
  AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(TObject*) {
  if (!B_ExcluiAnexos->Enabled() || !Q_TituloPagarAnexos->Active() ||
      Q_TituloPagarAnexos->IsEmpty())
    return;
  if (lista_.utiliza_devolucao == 1) {
    Q_TituloPagarAnexos->Delete();
    Q_TituloPagarAnexos->ApplyUpdates();
    Q_TituloPagarAnexos->CommitUpdates();
  } else {
    F_Anexos->ExcluiRegistro(*Q_TituloPagarAnexos);
  }
  AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject*) {
  if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty()) return;
  auto q = ConsultaPagar(
      "SELECT NOME_ARQUIVO, ARQUIVO FROM ZELTA_FIN.TITULO_PAGAR_ANEXOS WHERE "
      "ID_TITULO_PAGAR_ANEXOS = :ID",
      {{"ID", Q_TituloPagarAnexos->FieldByName("ID_TITULO_PAGAR_ANEXOS")->Value()}});
  if (q->IsEmpty()) return;
  AbreAnexo(q->Fields()[0]->AsString(),
            q->Fields()[1]->IsNull() ? rtl::Bytes() : q->Fields()[1]->AsBytes());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(TObject*) {
  if (!b_Anexos->Enabled() || !Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
  auto* f = Create<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(nullptr);
  struct Libera {
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada* f;
    ~Libera() { f->Free(); }
  } libera{f};
  if (f->Abre(Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()))
    f->ShowModal();
  else
    MessageDlg("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.", mtWarning, {mbOK});
}
