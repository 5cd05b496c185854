#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"

#include <cmath>

#include "finance/receivables/ConfereRecebimento.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/Session.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

// The cheques entered since this receipt began: of its base date, above the sequence value
// drawn then, and in no receipt yet (another clerk's committed cheques are always linked).
constexpr const char* kSqlCheques =
    "SELECT V.* FROM ZELTA_FIN.V_CHEQUE_PRE V"
    " WHERE TRUNC(V.DATA) = :DATA AND V.SEQUENCIAL_CHEQUE_PRE > :ultima_sequence"
    " AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE L"
    "   WHERE L.SEQUENCIAL_CHEQUE_PRE = V.SEQUENCIAL_CHEQUE_PRE)"
    " ORDER BY V.SEQUENCIAL_CHEQUE_PRE";

constexpr const char* kColunasCheque[] = {"SEQUENCIAL_CHEQUE_PRE",
                                          "SEQUENCIAL_COBRANCA",
                                          "CODIGO_CLIENTE",
                                          "CODIGO_EMPENHO",
                                          "CODIGO_TIPO_BAIXA",
                                          "CODIGO_BANCO",
                                          "CODIGO_AGENCIA",
                                          "NUMERO_CONTA",
                                          "NUMERO_CHEQUE",
                                          "TIPO_PESSOA",
                                          "CPF",
                                          "VALOR",
                                          "NUMERO_COBRANCA",
                                          "ACRESCIMO",
                                          "DESCONTO",
                                          "SEQUENCIAL_AGENCIA",
                                          "PORTADOR",
                                          "CODIGO_REPRESENTANTE",
                                          "SEQUENCIAL_ESPECIE_TITULO",
                                          "CODIGO_BARRA"};
constexpr const char* kDatasCheque[] = {"DATA", "VENCIMENTO_ORIGINAL", "VENCIMENTO",
                                        "DATA_DEVOLUCAO"};

rtl::TStringList InsereCheque() {
  std::string colunas, valores;
  for (const char* c : kColunasCheque) {
    colunas += std::string(colunas.empty() ? "" : ", ") + c;
    valores +=
        std::string(valores.empty() ? "" : ", ") +
        (std::string(c) == "NUMERO_COBRANCA" ? "NVL(:NUMERO_COBRANCA, 0)" : ":" + std::string(c));
  }
  for (const char* c : kDatasCheque) {
    colunas += std::string(", ") + c;
    valores += std::string(", :") + c;
  }
  return {"INSERT INTO ZELTA_FIN.CHEQUE_PRE (" + colunas +
              ", CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_CONTA_CORRENTE)",
          "VALUES (" + valores +
              ", :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL, :SEQUENCIAL_CONTA_CORRENTE)"};
}

rtl::TStringList AlteraCheque() {
  std::string sets;
  for (const char* c : kColunasCheque)
    sets += std::string(sets.empty() ? "" : ", ") + c + " = :" + c;
  for (const char* c : kDatasCheque) sets += std::string(", ") + c + " = :" + c;
  return {"UPDATE ZELTA_FIN.CHEQUE_PRE SET " + sets,
          "WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE"};
}

double Num(const data::TDataSet& q, const char* campo) {
  data::TField* f = const_cast<data::TDataSet&>(q).FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsFloat();
}

std::string Dinheiro(double v) {
  return rtl::FormatFloat("#,##0.00", v);
}

}  // namespace

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(TF_Recebimento_Titulo& r)
    : TFilter(&r), recebimento(r) {
  SetName("F_Recebimento_Titulo_Cheque");
  SetCaption("Detalhes Recebimento");
  SetClientWidth(760);
  SetClientHeight(560);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  using controles::Rotulo;

  Rotulo(this, this, "Títulos", 8, 48);
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetBounds(8, 66, 650, 170);
  DBGrid1->SetDataSource(recebimento.DS_Recebimento_Titulo);
  DBGrid1->SetReadOnly(true);
  DBGrid1->AddColumn("CODIGO_ESPECIE", "Espécie", 60);
  DBGrid1->AddColumn("NUMERO_TITULO", "Título", 130);
  DBGrid1->AddColumn("VALOR_BRUTO", "Valor", 100);
  DBGrid1->AddColumn("ACRESCIMOS", "Acréscimos", 100);
  DBGrid1->AddColumn("DESCONTOS", "Descontos", 100);
  DBGrid1->AddColumn("VALOR_LIQUIDO", "Líquido", 110);
  b_modifica = controles::Botao(this, this, "b_modifica", "Modifica", 666, 66, 86);
  b_exclui = controles::Botao(this, this, "b_exclui", "Exclui", 666, 98, 86);
  lbTotal = Rotulo(this, this, "lbTotal", "", 420, 240, 238);
  lbTotal->SetAlignment(taRightJustify);

  Rotulo(this, this, "Conta", 8, 269);
  EditConta = controles::Campo(this, this, "EditConta", 60, 266, 110);
  b_conta = controles::Pesquisa(this, this, "b_conta", 174, 266);
  Label_Conta = Rotulo(this, this, "Label_Conta", "", 204, 269, 454);

  Q_Cheque_Pre = Own<data::TQuery>(this, "Q_Cheque_Pre", "TQuery");
  Q_Cheque_Pre->SetDatabase(&Database1());
  Q_Cheque_Pre->SetSQLText(kSqlCheques);
  UpdateSQL3 = Own<data::TUpdateSQL>(this, "UpdateSQL3", "TUpdateSQL");
  UpdateSQL3->SetInsertSQL(InsereCheque());
  UpdateSQL3->SetModifySQL(AlteraCheque());
  UpdateSQL3->SetDeleteSQL(
      {"DELETE FROM ZELTA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = "
       ":OLD_SEQUENCIAL_CHEQUE_PRE"});
  Q_Cheque_Pre->SetCachedUpdates(true);
  Q_Cheque_Pre->SetUpdateObject(UpdateSQL3);
  Q_Cheque_Pre->AfterOpen = [](data::TDataSet& q) {
    for (const char* c : {"VALOR", "VALOR_BAIXADO", "ACRESCIMO", "DESCONTO"})
      if (data::TField* f = q.FindField(c)) f->SetDisplayFormat("##,###,##0.00");
  };
  Q_Cheque_Pre->BeforeInsert = [this](data::TDataSet& q) {
    v_total_cheques_inserido = q.RecordCount();
  };
  Q_Cheque_Pre->OnNewRecord = [this](data::TDataSet& q) { NovoCheque(q); };
  Q_Cheque_Pre->BeforePost = [this](data::TDataSet& q) { AntesGravarCheque(q); };
  DS_Cheque_Pre = Own<data::TDataSource>(this, "DS_Cheque_Pre", "TDataSource");
  DS_Cheque_Pre->SetDataSet(Q_Cheque_Pre);
  Rotulo(this, this, "Cheques", 8, 298);
  DBGrid2 = new TDBGrid(this);
  DBGrid2->SetName("DBGrid2");
  DBGrid2->SetParent(this);
  DBGrid2->SetBounds(8, 316, 650, 208);
  DBGrid2->SetDataSource(DS_Cheque_Pre);
  DBGrid2->SetReadOnly(true);
  DBGrid2->AddColumn("CODIGO_BANCO", "Banco", 50);
  DBGrid2->AddColumn("CODIGO_AGENCIA", "Agência", 60);
  DBGrid2->AddColumn("NUMERO_CONTA", "Conta", 80);
  DBGrid2->AddColumn("NUMERO_CHEQUE", "Cheque", 80);
  DBGrid2->AddColumn("CLIENTE", "Sacado", 240);
  DBGrid2->AddColumn("VALOR", "Valor", 100);
  SpeedButton1 = controles::Botao(this, this, "SpeedButton1", "Adiciona", 666, 316, 86);
  SpeedButton2 = controles::Botao(this, this, "SpeedButton2", "Modifica", 666, 348, 86);
  SpeedButton3 = controles::Botao(this, this, "SpeedButton3", "Exclui", 666, 380, 86);
  lbTotalCheques = Rotulo(this, this, "lbTotalCheques", "", 420, 530, 238);
  lbTotalCheques->SetAlignment(taRightJustify);

  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  DBGrid1->OnDblClick = [this](TObject* s) { b_modificaClick(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  DBGrid2->OnDblClick = [this](TObject* s) {
    if (!Q_Cheque_Pre->IsEmpty()) SpeedButton2Click(s);
  };
  EditConta->OnExit = [this](TObject*) { EditContaExit(true); };
  EditConta->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_conta->Enabled()) b_conta->Click();
  };
  b_conta->OnClick = [this](TObject* s) { b_contaClick(s); };
  // Without a close box, the window ends only through OK or Cancela.
  OnKeyDown = [](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F4) Key = 0;
  };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject*, TCloseAction&) { Finaliza(false); };

  Detalhe = new TF_Recebimento_Titulo_Cheque_Detalhe(*this);
  DialogoTrabalho =
      new TF_Recebimento_Titulo_Banco_Detalhe(this, recebimento.DS_Recebimento_Titulo);
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque() {
  try {
    Finaliza(false);
  } catch (const std::exception&) {
    // The session is gone with its transaction.
  }
}

void TF_Recebimento_Titulo_Cheque::Finaliza(bool grava) {
  if (!aberta_) return;
  aberta_ = false;
  data::TDatabase& db = Database1();
  db.HoldTransaction(false);
  if (propria_) {
    if (!db.InTransaction()) return;
    grava ? db.Commit() : db.Rollback();
  } else if (grava) {
    db.GetSession().ReleaseSavepoint("ZELTA_RECEBIMENTO_CHEQUE");
  } else {
    db.GetSession().RollbackToSavepoint("ZELTA_RECEBIMENTO_CHEQUE");
  }
  if (!grava && Q_Cheque_Pre->Active()) {
    Q_Cheque_Pre->CancelUpdates();
    Q_Cheque_Pre->Close();
  }
  // What the work rows are again, without this receipt's changes.
  if (!grava && recebimento.Q_Recebimento_Titulo->Active()) recebimento.AbreTrabalho();
}

int TF_Recebimento_Titulo_Cheque::QuantidadeTrabalho() const {
  return recebimento.Q_Recebimento_Titulo->Active()
             ? recebimento.Q_Recebimento_Titulo->RecordCount()
             : 0;
}

double TF_Recebimento_Titulo_Cheque::TotalLiquido() const {
  double total = 0;
  if (!recebimento.Q_Recebimento_Titulo->Active()) return total;
  const data::TBookmark b = recebimento.Q_Recebimento_Titulo->GetBookmark();
  for (recebimento.Q_Recebimento_Titulo->First(); !recebimento.Q_Recebimento_Titulo->Eof();
       recebimento.Q_Recebimento_Titulo->Next())
    total += Num(*recebimento.Q_Recebimento_Titulo, "VALOR_LIQUIDO");
  recebimento.Q_Recebimento_Titulo->GotoBookmark(b);
  return total;
}

double TF_Recebimento_Titulo_Cheque::TotalCheques() const {
  double total = 0;
  if (!Q_Cheque_Pre->Active() || Q_Cheque_Pre->IsEmpty()) return total;
  const data::TBookmark b = Q_Cheque_Pre->GetBookmark();
  for (Q_Cheque_Pre->First(); !Q_Cheque_Pre->Eof(); Q_Cheque_Pre->Next())
    total += Num(*Q_Cheque_Pre, "VALOR");
  Q_Cheque_Pre->GotoBookmark(b);
  return total;
}

void TF_Recebimento_Titulo_Cheque::AtualizaTotais() {
  lbTotal->SetCaption("Total: " + Dinheiro(TotalLiquido()));
  lbTotalCheques->SetCaption("Total Cheques: " + Dinheiro(TotalCheques()));
}

void TF_Recebimento_Titulo_Cheque::RegraUmCheque() {
  const bool cheio = QuantidadeTrabalho() > 1 && Q_Cheque_Pre->Active() && !Q_Cheque_Pre->IsEmpty();
  SpeedButton1->SetEnabled(!cheio);
}

void TF_Recebimento_Titulo_Cheque::FormShow(TObject*) {
  if (operacao_cheque == "N") {
    SpeedButton1->SetEnabled(true);
    SpeedButton3->SetEnabled(true);
    b_exclui->SetEnabled(true);
  }
  data::TDatabase& db = Database1();
  if (!aberta_) {
    propria_ = !db.InTransaction();
    if (propria_)
      db.StartTransaction();
    else
      db.GetSession().Savepoint("ZELTA_RECEBIMENTO_CHEQUE");
    db.HoldTransaction(true);
    aberta_ = true;
  }
  recebimento.AbreTrabalho();
  // Only the cheques entered from now on.
  ultima_sequence = static_cast<double>(ProximoSequencial("zelta_fin.sq_cheque_pre"));
  Q_Cheque_Pre->Close();
  Q_Cheque_Pre->ParamByName("DATA")->SetAsDateTime(
      rtl::TDateTime(std::floor(recebimento.DataBase->Date().Value)));
  Q_Cheque_Pre->ParamByName("ultima_sequence")->SetAsFloat(ultima_sequence);
  Q_Cheque_Pre->Open();
  AtualizaTotais();

  data::TQuery t(&db);
  t.SetSQLText(
      "SELECT CC.NUMERO_CONTA, NVL(TB.PERMITE_ALTERAR_CONTA, 0) PERMITE_ALTERAR_CONTA"
      " FROM ZELTA_FIN.TIPO_BAIXA TB LEFT JOIN ZELTA_FIN.CONTA_CORRENTE CC"
      "   ON CC.SEQUENCIAL_CONTA_CORRENTE = TB.SEQUENCIAL_CONTA_CORRENTE"
      " WHERE TB.CODIGO_TIPO_BAIXA = :K");
  t.ParamByName("K")->SetAsFloat(rtl::StrToFloatDef(rtl::Trim(recebimento.Edit3->Text()), 0));
  t.Open();
  EditConta->SetText(t.Eof() ? "" : t.FieldByName("NUMERO_CONTA")->AsString());
  if (EditContaExit(false)) {
    const bool altera = !t.Eof() && Num(t, "PERMITE_ALTERAR_CONTA") != 0;
    EditConta->SetReadOnly(!altera);
    b_conta->SetEnabled(altera);
  } else {
    EditConta->SetReadOnly(false);
    b_conta->SetEnabled(true);
  }
  RegraUmCheque();
}

bool TF_Recebimento_Titulo_Cheque::EditContaExit(bool usuario) {
  seq_conta_ = 0;
  Label_Conta->SetCaption("");
  const std::string numero = rtl::Trim(EditConta->Text());
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NOME, B.NOME BANCO, A.NOME AGENCIA"
      " FROM ZELTA_FIN.CONTA_CORRENTE CC"
      " LEFT JOIN ZELTA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
      " LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO"
      " WHERE CC.NUMERO_CONTA = :NUMERO AND CC.ATIVA = 'S'"
      " AND (:FILTRA = 0 OR CC.CODIGO_EMPRESA = :LOCAL OR CC.CODIGO_EMPRESA IN"
      "   (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :LOCAL))"
      " ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE");
  const rtl::Variant local = LeConfiguracao("UTILIZA_EMPRESA_LOCAL");
  q.ParamByName("NUMERO")->SetAsString(numero);
  q.ParamByName("FILTRA")->SetAsFloat(!local.IsNull() && local.AsFloat() == 1 ? 1 : 0);
  q.ParamByName("LOCAL")->SetAsFloat(recebimento.Local());
  q.Open();
  const rtl::Variant tipo(rtl::StrToFloatDef(rtl::Trim(recebimento.Edit3->Text()), 0));
  for (; !numero.empty() && !q.Eof(); q.Next()) {
    const rtl::Variant conta = q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value();
    data::TQuery p(&Database1());
    p.SetSQLText("SELECT ZELTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(:K, :C) P FROM DUAL");
    p.ParamByName("K")->SetValue(tipo);
    p.ParamByName("C")->SetValue(conta);
    p.Open();
    if (Num(p, "P") != 1) continue;
    seq_conta_ = conta.AsFloat();
    Label_Conta->SetCaption(q.FieldByName("NOME")->AsString() + " - " +
                            q.FieldByName("BANCO")->AsString());
    return true;
  }
  if (usuario) {
    MessageDlg("Número de Conta Corrente Inválido !", mtError, {mbOK});
    if (EditConta->CanFocus()) EditConta->SetFocus();
  }
  return false;
}

void TF_Recebimento_Titulo_Cheque::b_contaClick(TObject*) {
  auto* p = Create<TF_PesquisaGlobal>(this);
  p->Query->SetSQLText(
      "SELECT CC.NUMERO_CONTA \"Conta\", CC.NOME \"Nome\", A.NOME \"Agência\", B.NOME \"Banco\""
      " FROM ZELTA_FIN.CONTA_CORRENTE CC"
      " LEFT JOIN ZELTA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
      " LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"
      " WHERE CC.ATIVA = 'S' AND UPPER(CC.NOME) LIKE :WordSearch ORDER BY CC.NOME");
  p->ResultField = 1;
  p->WordSearch = true;
  const rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  EditConta->SetText(v.AsString());
  EditContaExit(true);
  if (EditConta->CanFocus()) EditConta->SetFocus();
}

void TF_Recebimento_Titulo_Cheque::NovoCheque(data::TDataSet& d) {
  const double local = recebimento.Local();
  d.FieldByName("TIPO_PESSOA")->SetAsString("F");
  d.FieldByName("CODIGO_EMPRESA")->SetAsFloat(local);
  d.FieldByName("CODIGO_EMPRESA_LOCAL")->SetAsFloat(local);
  d.FieldByName("NUMERO_COBRANCA")->SetAsFloat(0);
  d.FieldByName("DATA")->SetAsDateTime(
      rtl::TDateTime(std::floor(recebimento.DataBase->Date().Value)));
  d.FieldByName("SEQUENCIAL_CHEQUE_PRE")
      ->SetAsFloat(static_cast<double>(ProximoSequencial("zelta_fin.sq_cheque_pre")));
  if (recebimento.Q_Recebimento_Titulo->Active() && !recebimento.Q_Recebimento_Titulo->IsEmpty())
    d.FieldByName("CODIGO_REPRESENTANTE")
        ->SetValue(recebimento.Q_Recebimento_Titulo->FieldByName("CODIGO_REPRESENTANTE")->Value());
  if (!EditContaExit(false)) {
    MessageDlg("Número de Conta Corrente Inválido !", mtError, {mbOK});
    if (EditConta->CanFocus()) EditConta->SetFocus();
    rtl::Abort();
  }
  d.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(seq_conta_);
  data::TQuery e(&Database1());
  e.SetSQLText(
      "SELECT E.CODIGO_ESPECIE, E.DESCRICAO FROM ZELTA_FIN.PARAMETROS P, ZELTA_FIN.ESPECIE_TITULO E"
      " WHERE P.CODIGO_EMPRESA = :EMPRESA"
      " AND E.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_CHEQUE");
  e.ParamByName("EMPRESA")->SetAsFloat(local);
  e.Open();
  if (!e.Eof()) {
    d.FieldByName("CODIGO_ESPECIE")->SetValue(e.FieldByName("CODIGO_ESPECIE")->Value());
    d.FieldByName("DESCRICAO_ESPECIE")->SetValue(e.FieldByName("DESCRICAO")->Value());
  }
}

void TF_Recebimento_Titulo_Cheque::AntesGravarCheque(data::TDataSet& d) {
  Detalhe->ConfereCodigoBarra();
  d.FieldByName("CLIENTE")->SetValue(BuscaValor("ZELTA_FIN.Cliente", "razao_social",
                                                "codigo_cliente",
                                                d.FieldByName("CODIGO_CLIENTE")->Value()));
  // Dates of a cheque are days.
  for (const char* c : kDatasCheque) {
    data::TField* f = d.FieldByName(c);
    if (!f->IsNull()) f->SetAsDateTime(rtl::TDateTime(std::floor(f->AsFloat())));
  }
  d.FieldByName("SEQUENCIAL_AGENCIA")
      ->SetValue(ValorConsulta("SELECT MIN(SEQUENCIAL_AGENCIA) FROM ZELTA_FIN.AGENCIA"
                               " WHERE CODIGO_AGENCIA = :A AND CODIGO_BANCO = :B",
                               {{"A", d.FieldByName("CODIGO_AGENCIA")->Value()},
                                {"B", d.FieldByName("CODIGO_BANCO")->Value()}}));
  d.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
      ->SetValue(ValorConsulta("SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ZELTA_FIN.ESPECIE_TITULO"
                               " WHERE CODIGO_ESPECIE = :E",
                               {{"E", d.FieldByName("CODIGO_ESPECIE")->Value()}}));
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(TObject*) {
  if (!SpeedButton1->Enabled()) return;
  operacao = "N";
  Detalhe->mostra_valor = Q_Cheque_Pre->IsEmpty();
  try {
    Detalhe->NovoRegistro(*Q_Cheque_Pre);
  } catch (const rtl::EAbort&) {
    if (Q_Cheque_Pre->State() == data::dsInsert) Q_Cheque_Pre->Cancel();
  }
  RegraUmCheque();
  AtualizaTotais();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(TObject*) {
  if (Q_Cheque_Pre->IsEmpty()) return;
  operacao = "A";
  Detalhe->B_Novo->SetEnabled(true);
  Detalhe->AlteraRegistro(*Q_Cheque_Pre);
  AtualizaTotais();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(TObject*) {
  if (Q_Cheque_Pre->IsEmpty() || !SpeedButton3->Enabled()) return;
  Detalhe->ExcluiRegistro(*Q_Cheque_Pre);
  RegraUmCheque();
  AtualizaTotais();
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick(TObject*) {
  data::TQuery& w = *recebimento.Q_Recebimento_Titulo;
  if (!w.Active() || w.IsEmpty()) return;
  DialogoTrabalho->devolucao = recebimento.devolucao;
  DialogoTrabalho->empresa_local = recebimento.LocalRecebimento();
  DialogoTrabalho->AlteraRegistro(w);
  AtualizaTotais();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick(TObject*) {
  data::TQuery& w = *recebimento.Q_Recebimento_Titulo;
  if (!w.Active() || w.IsEmpty() || !b_exclui->Enabled()) return;
  DialogoTrabalho->ExcluiRegistro(w);
  RegraUmCheque();
  AtualizaTotais();
}

void TF_Recebimento_Titulo_Cheque::GravaRecebimentos() {
  data::TDatabase& db = Database1();
  data::EmPasso(db, [&] {
    for (recebimento.Q_Recebimento_Titulo->First(); !recebimento.Q_Recebimento_Titulo->Eof();
         recebimento.Q_Recebimento_Titulo->Next()) {
      const rtl::Variant titulo =
          recebimento.Q_Recebimento_Titulo->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
      ConfereTituloAberto(db, titulo, Num(*recebimento.Q_Recebimento_Titulo, "VALOR_BRUTO"));
      const double id =
          static_cast<double>(ProximoSequencial("zelta_fin.sq_recebimento_titulo_cheque"));
      data::TQuery r(&db);
      r.SetSQLText(
          "INSERT INTO ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE,"
          " SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
          " VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,"
          " CONTA_DESCONTO1, CONTA_DESCONTO2, USUARIO, DATA_CRIACAO)"
          " SELECT :ID, W.SEQUENCIAL_TITULO_RECEBER, NVL(W.CONTA_ACRESCIMO1, 0), "
          "W.CODIGO_TIPO_BAIXA,"
          " W.VALOR_BRUTO, W.VALOR_LIQUIDO, W.ACRESCIMO1, W.ACRESCIMO2, W.DESCONTO1, W.DESCONTO2,"
          " W.DATA, NVL(W.CONTA_ACRESCIMO2, 0), NVL(W.CONTA_DESCONTO1, 0),"
          " NVL(W.CONTA_DESCONTO2, 0), USER, SYSDATE FROM ZELTA_FIN.WORK_RECEBIMENTO W"
          " WHERE W.ID_RECEBIMENTO_ANDAMENTO = :RECEBIMENTO AND W.SEQUENCIAL_TITULO_RECEBER = :T");
      r.ParamByName("ID")->SetAsFloat(id);
      r.ParamByName("RECEBIMENTO")->SetAsFloat(static_cast<double>(recebimento.id_recebimento));
      r.ParamByName("T")->SetValue(titulo);
      r.ExecSQL();
      for (Q_Cheque_Pre->First(); !Q_Cheque_Pre->Eof(); Q_Cheque_Pre->Next()) {
        data::TQuery l(&db);
        l.SetSQLText(
            "INSERT INTO ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE,"
            " ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE)"
            " VALUES (ZELTA_FIN.SQ_LINK_RECEBIMENTO_CHEQUE.NEXTVAL, :ID, :CHEQUE)");
        l.ParamByName("ID")->SetAsFloat(id);
        l.ParamByName("CHEQUE")->SetValue(
            Q_Cheque_Pre->FieldByName("SEQUENCIAL_CHEQUE_PRE")->Value());
        l.ExecSQL();
      }
      data::TQuery s(&db);
      s.SetSQLText("BEGIN ZELTA_FIN.PKG_TITULO_RECEBER.LIQUIDA(:T); END;");
      s.ParamByName("T")->SetValue(titulo);
      s.ExecSQL();
    }
    if (DepoisDeGravar) DepoisDeGravar();
  });
}

void TF_Recebimento_Titulo_Cheque::B_OKClick(TObject*) {
  if (Dinheiro(TotalLiquido()) != Dinheiro(TotalCheques())) {
    MessageDlg(
        "Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\n"
        "Processamento Cancelado.",
        mtWarning, {mbOK});
    return;
  }
  if (operacao_cheque == "N") GravaRecebimentos();
  Q_Cheque_Pre->CommitUpdates();
  Finaliza(true);
  SetModalResult(mrOk);
}

void TF_Recebimento_Titulo_Cheque::B_CancelaClick(TObject*) {
  Finaliza(false);
  SetModalResult(mrCancel);
}

void RecebimentoPorCheque(TF_Recebimento_Titulo& recebimento) {
  auto* j = new TF_Recebimento_Titulo_Cheque(recebimento);
  j->operacao_cheque = "N";
  try {
    j->ShowModal();
  } catch (...) {
    j->Free();
    throw;
  }
  j->Free();
}
