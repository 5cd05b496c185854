#include "finance/receivables/U_Recebimento_Titulo_Banco.h"

#include <vector>

#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

double Num(data::TDataSet& q, const char* campo) {
  data::TField* f = q.FindField(campo);
  return !f || f->IsNull() ? 0.0 : f->AsFloat();
}

bool Ligada(const char* coluna) {
  const rtl::Variant v = LeConfiguracao(coluna);
  return !v.IsNull() && v.AsFloat() == 1;
}

void Erro(const std::string& texto) {
  MessageDlg(texto, mtError, {mbOK});
}

void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

bool Inteiro(const std::string& texto, long long& valor) {
  const std::string t = rtl::Trim(texto);
  if (t.empty() || t.size() > 10) return false;
  for (char ch : t)
    if (ch < '0' || ch > '9') return false;
  valor = std::stoll(t);
  return true;
}

// The search dialog over `sql`: the value of column `resultado` of the row chosen, or null.
rtl::Variant Pesquisa(TComponent* dono, const std::string& sql, int resultado, bool palavra) {
  auto* p = Create<TF_PesquisaGlobal>(dono);
  p->Query->SetSQLText(sql);
  p->ResultField = resultado;
  p->WordSearch = palavra;
  const rtl::Variant v = p->Open();
  p->Free();
  return v;
}

}  // namespace

TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(TF_Recebimento_Titulo* recebimento)
    : TFilter(recebimento), rec_(*recebimento) {
  SetName("F_Recebimento_Titulo_Banco");
  SetCaption("Recebimento Título");
  SetBorderStyle(bsDialog);
  SetClientWidth(720);
  SetClientHeight(520);
  SetPosition(poScreenCenter);
  using controles::Rotulo;
  Rotulo(this, this, "Conta", 12, 55);
  Edit_Conta = controles::Campo(this, this, "Edit_Conta", 100, 52, 110);
  b_conta = controles::Pesquisa(this, this, "b_conta", 214, 52);
  Label_NomeConta = Rotulo(this, this, "Label_NomeConta", "", 244, 55, 460);
  Rotulo(this, this, "Banco", 12, 83);
  Label_CodigoBanco = Rotulo(this, this, "Label_CodigoBanco", "", 100, 83, 50);
  Label_NomeBanco = Rotulo(this, this, "Label_NomeBanco", "", 150, 83, 210);
  Rotulo(this, this, "Agência", 370, 83);
  Label_CodigoAgencia = Rotulo(this, this, "Label_CodigoAgencia", "", 430, 83, 60);
  Label_NomeAgencia = Rotulo(this, this, "Label_NomeAgencia", "", 490, 83, 220);
  Rotulo(this, this, "Histórico", 12, 111);
  Edit_Historico = controles::Campo(this, this, "Edit_Historico", 100, 108, 70);
  b_historico = controles::Pesquisa(this, this, "b_historico", 174, 108);
  Label_Historico = Rotulo(this, this, "Label_Historico", "", 204, 111, 300);
  Rotulo(this, this, "Espécie", 512, 111);
  Edit_Especie = controles::Campo(this, this, "Edit_Especie", 570, 108, 60);
  b_especie = controles::Pesquisa(this, this, "b_especie", 634, 108);
  Rotulo(this, this, "Documento", 12, 139);
  Edit_Documento = controles::Campo(this, this, "Edit_Documento", 100, 136, 160);
  Rotulo(this, this, "Data", 280, 139);
  DataMovimento = new TcxDateEdit(this);
  DataMovimento->SetName("DataMovimento");
  DataMovimento->SetParent(this);
  DataMovimento->SetBounds(320, 136, 110, 22);
  Rotulo(this, this, "Índice", 450, 139);
  Label_Indice = Rotulo(this, this, "Label_Indice", "", 500, 139, 200);

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetBounds(12, 170, 696, 290);
  DBGrid1->SetDataSource(rec_.DS_Recebimento_Titulo);
  DBGrid1->SetReadOnly(true);
  DBGrid1->AddColumn("CODIGO_ESPECIE", "Espécie", 70);
  DBGrid1->AddColumn("NUMERO_TITULO", "Título", 140);
  DBGrid1->AddColumn("VALOR_BRUTO", "Bruto", 110);
  DBGrid1->AddColumn("ACRESCIMOS", "Acréscimos", 110);
  DBGrid1->AddColumn("DESCONTOS", "Descontos", 110);
  DBGrid1->AddColumn("VALOR_LIQUIDO", "Líquido", 110);
  b_modifica = controles::Botao(this, this, "b_modifica", "&Modifica", 12, 472, 100);
  b_exclui = controles::Botao(this, this, "b_exclui", "&Exclui", 120, 472, 100);
  Rotulo(this, this, "Total", 500, 477);
  lbTotal = Rotulo(this, this, "lbTotal", "", 550, 477, 150);
  PopupGrade = new TPopupMenu(this);
  PopupGrade->SetName("PopupGrade");
  Modifica1 = NewItem(this, PopupGrade->Items(), "Modifica1", "&Modifica", TextToShortCut("Enter"),
                      [this](TObject*) { Modifica(); });
  Exclui1 = NewItem(this, PopupGrade->Items(), "Exclui1", "&Exclui", TextToShortCut("Ctrl+Del"),
                    [this](TObject*) {
                      if (b_exclui->Enabled()) Exclui();
                    });
  DBGrid1->SetPopupMenu(PopupGrade);
  DBGrid1->OnDblClick = [this](TObject*) { Modifica(); };
  b_modifica->OnClick = [this](TObject*) { Modifica(); };
  b_exclui->OnClick = [this](TObject*) { Exclui(); };

  Edit_Conta->OnExit = [this](TObject*) { ContaExit(true); };
  Edit_Historico->OnExit = [this](TObject*) { HistoricoExit(true); };
  Edit_Documento->OnExit = [this](TObject*) { DocumentoExit(); };
  auto f3 = [](TSpeedButton* b) {
    return [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
  };
  Edit_Conta->OnKeyDown = f3(b_conta);
  Edit_Historico->OnKeyDown = f3(b_historico);
  Edit_Especie->OnKeyDown = f3(b_especie);
  b_conta->OnClick = [this](TObject*) {
    const rtl::Variant v = Pesquisa(
        this,
        "SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", A.NOME \"Agência\""
        " FROM ZELTA_FIN.CONTA_CORRENTE C"
        " LEFT JOIN ZELTA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
        " WHERE C.ATIVA = 'S' AND UPPER(C.NOME) LIKE :WordSearch" + FiltroEmpresa() +
            " AND ZELTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(" +
            rtl::FormatFloat("0", tipo_baixa_) + ", C.SEQUENCIAL_CONTA_CORRENTE) = 1"
            " ORDER BY C.NOME",
        1, true);
    if (v.IsNull()) return;
    Edit_Conta->SetText(v.AsString());
    ContaExit(true);
  };
  b_historico->OnClick = [this](TObject*) {
    const rtl::Variant v = Pesquisa(
        this,
        "SELECT DESCRICAO \"Descrição\", CODIGO_HISTORICO_BANCARIO \"Código\""
        " FROM ZELTA_FIN.HISTORICO_BANCARIO WHERE UPPER(DESCRICAO) LIKE :WordSearch"
        " ORDER BY DESCRICAO",
        2, true);
    if (v.IsNull()) return;
    Edit_Historico->SetText(v.AsString());
    HistoricoExit(true);
  };
  b_especie->OnClick = [this](TObject*) {
    const rtl::Variant v = Pesquisa(
        this,
        "SELECT CODIGO_ESPECIE_MOVIMENTO \"Espécie\", TIPO \"Tipo\""
        " FROM ZELTA_FIN.ESPECIE_MOVIMENTO WHERE TIPO = 'C' ORDER BY CODIGO_ESPECIE_MOVIMENTO",
        1, false);
    if (!v.IsNull()) Edit_Especie->SetText(v.AsString());
  };
  OnShow = [this](TObject* s) { FormShow(s); };

  Detalhe = new TF_Recebimento_Titulo_Banco_Detalhe(this, rec_.DS_Recebimento_Titulo);
  tipo_baixa_ = rtl::StrToFloatDef(rtl::Trim(rec_.Edit3->Text()), 0);
  doc_sequencial_ = Ligada("GERA_DOC_SEQUENCIAL_BANCARIO");
}

std::string TF_Recebimento_Titulo_Banco::FiltroEmpresa() const {
  if (!Ligada("UTILIZA_EMPRESA_LOCAL")) return "";
  // Our own company number, written as an integer.
  const std::string e = rtl::FormatFloat("0", rec_.LocalRecebimento());
  return " AND (C.CODIGO_EMPRESA = " + e +
         " OR C.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL"
         " WHERE CODIGO_EMPRESA_FILIAL = " + e + "))";
}

void TF_Recebimento_Titulo_Banco::Prepara() {
  data::TQuery& w = *rec_.Q_Recebimento_Titulo;
  DataMovimento->SetDate(rec_.DataBase->Date());
  AtualizaTotal();
  w.First();
  Edit_Documento->SetText(w.RecordCount() < 2 ? w.FieldByName("NUMERO_TITULO")->AsString()
                                              : std::string("DIVERSOS"));
  const double local = rec_.LocalRecebimento();
  const rtl::Variant historico = BuscaValor("ZELTA_FIS.EMPRESA", "CODIGO_HISTORICO_RECEBIMENTO",
                                            "CODIGO_EMPRESA", rtl::Variant(local));
  Edit_Historico->SetText(historico.IsNull() ? std::string() : historico.AsString());
  HistoricoExit(false);
  const rtl::Variant indice =
      BuscaValor("ZELTA_FIS.EMPRESA", "CODIGO_INDICE", "CODIGO_EMPRESA", rtl::Variant(local));
  Label_Indice->SetCaption(
      indice.IsNull()
          ? std::string()
          : BuscaValor("ZELTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", indice).AsString());
  operacao = "N";
}

void TF_Recebimento_Titulo_Banco::FormShow(TObject*) {
  if (doc_sequencial_) {
    seq_movimento_bancario =
        static_cast<double>(ProximoSequencial("zelta_fin.sq_movimento_bancario"));
    Edit_Documento->SetText(rtl::FormatFloat("0", seq_movimento_bancario));
  }
  const bool novo = operacao == "N";
  Edit_Conta->SetEnabled(novo);
  Edit_Especie->SetEnabled(novo);
  DataMovimento->SetEnabled(novo);
  b_especie->SetEnabled(novo);
  b_exclui->SetEnabled(novo);
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT C.NUMERO_CONTA, NVL(K.PERMITE_ALTERAR_CONTA, 0) PAC, K.CODIGO_HISTORICO_BANCARIO,"
      " NVL(K.PERMITE_ALTERAR_HISTORICO, 0) PAH FROM ZELTA_FIN.TIPO_BAIXA K"
      " LEFT JOIN ZELTA_FIN.CONTA_CORRENTE C"
      "   ON C.SEQUENCIAL_CONTA_CORRENTE = K.SEQUENCIAL_CONTA_CORRENTE"
      " WHERE K.CODIGO_TIPO_BAIXA = :K");
  q.ParamByName("K")->SetAsFloat(tipo_baixa_);
  q.Open();
  const bool alteraConta = !q.Eof() && Num(q, "PAC") != 0;
  const bool alteraHistorico = !q.Eof() && Num(q, "PAH") != 0;
  Edit_Conta->SetText(q.Eof() ? std::string() : q.FieldByName("NUMERO_CONTA")->AsString());
  Edit_Conta->SetReadOnly(!alteraConta);
  b_conta->SetEnabled(novo && alteraConta);
  // A kind without a history of its own keeps the company's.
  if (!q.Eof() && !q.FieldByName("CODIGO_HISTORICO_BANCARIO")->IsNull())
    Edit_Historico->SetText(q.FieldByName("CODIGO_HISTORICO_BANCARIO")->AsString());
  HistoricoExit(false);
  Edit_Historico->SetReadOnly(!alteraHistorico);
  b_historico->SetEnabled(alteraHistorico);
}

void TF_Recebimento_Titulo_Banco::HistoricoExit(bool usuario) {
  const std::string texto = rtl::Trim(Edit_Historico->Text());
  if (texto.empty()) {
    if (usuario) Erro("Histórico Inexistente !");
    Label_Historico->SetCaption("-");
    if (usuario) Foca(Edit_Historico);
    return;
  }
  long long codigo = 0;
  bool achou = false;
  if (Inteiro(texto, codigo)) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, NVL(PERMITE_ALTERAR_ESPECIE, 0) PAE"
        " FROM ZELTA_FIN.HISTORICO_BANCARIO WHERE CODIGO_HISTORICO_BANCARIO = :C");
    q.ParamByName("C")->SetAsFloat(static_cast<double>(codigo));
    q.Open();
    if (!q.Eof()) {
      achou = true;
      Label_Historico->SetCaption(q.FieldByName("DESCRICAO")->AsString());
      Edit_Especie->SetText(q.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString());
      const bool altera = Num(q, "PAE") != 0;
      Edit_Especie->SetReadOnly(!altera);
      b_especie->SetEnabled(altera && operacao == "N");
    }
  }
  if (!achou) {
    Label_Historico->SetCaption("");
    Edit_Especie->SetText("");
    Edit_Especie->SetReadOnly(true);
    b_especie->SetEnabled(false);
  }
}

bool TF_Recebimento_Titulo_Banco::ContaExit(bool usuario) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME, B.CODIGO_BANCO, A.CODIGO_AGENCIA,"
      " B.NOME NOME_BANCO, A.NOME NOME_AGENCIA FROM ZELTA_FIN.CONTA_CORRENTE C"
      " LEFT JOIN ZELTA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
      " LEFT JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO"
      " WHERE C.NUMERO_CONTA = :NUMERO AND C.ATIVA = 'S'" + FiltroEmpresa() +
      " AND ZELTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(:TIPO,"
      " C.SEQUENCIAL_CONTA_CORRENTE) = 1");
  q.ParamByName("NUMERO")->SetAsString(rtl::Trim(Edit_Conta->Text()));
  q.ParamByName("TIPO")->SetAsFloat(tipo_baixa_);
  q.Open();
  if (q.Eof()) {
    seq_conta = 0;
    for (TLabel* l : {Label_NomeConta, Label_CodigoBanco, Label_NomeBanco, Label_CodigoAgencia,
                      Label_NomeAgencia})
      l->SetCaption("");
    if (usuario) Erro("Número de Conta Corrente Inválido !");
    Foca(Edit_Conta);
    return false;
  }
  seq_conta = Num(q, "SEQUENCIAL_CONTA_CORRENTE");
  Label_NomeConta->SetCaption(q.FieldByName("NOME")->AsString());
  Label_CodigoBanco->SetCaption(q.FieldByName("CODIGO_BANCO")->AsString());
  Label_CodigoAgencia->SetCaption(q.FieldByName("CODIGO_AGENCIA")->AsString());
  Label_NomeBanco->SetCaption(q.FieldByName("NOME_BANCO")->AsString());
  Label_NomeAgencia->SetCaption(q.FieldByName("NOME_AGENCIA")->AsString());
  return true;
}

bool TF_Recebimento_Titulo_Banco::DocumentoExit() {
  if (!doc_sequencial_) return true;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) N FROM ZELTA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_CONTA_CORRENTE = :C"
      " AND DOCUMENTO = :D AND CODIGO_ESPECIE_MOVIMENTO = :E");
  q.ParamByName("C")->SetAsFloat(seq_conta);
  q.ParamByName("D")->SetAsString(rtl::Trim(Edit_Documento->Text()));
  q.ParamByName("E")->SetAsFloat(rtl::StrToFloatDef(rtl::Trim(Edit_Especie->Text()), 0));
  q.Open();
  if (Num(q, "N") == 0) return true;
  Erro("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !");
  Foca(Edit_Documento);
  return false;
}

void TF_Recebimento_Titulo_Banco::AtualizaTotal() {
  data::TQuery& w = *rec_.Q_Recebimento_Titulo;
  double total = 0;
  if (w.Active() && !w.IsEmpty()) {
    const data::TBookmark atual = w.GetBookmark();
    for (w.First(); !w.Eof(); w.Next()) total += Num(w, "VALOR_LIQUIDO");
    w.GotoBookmark(atual);
  }
  lbTotal->SetCaption(rtl::FormatFloat("#,###,###,##0.00", total));
}

void TF_Recebimento_Titulo_Banco::Modifica() {
  data::TQuery& w = *rec_.Q_Recebimento_Titulo;
  if (!w.Active() || w.IsEmpty()) return;
  Detalhe->devolucao = rec_.devolucao;
  Detalhe->empresa_local = rec_.LocalRecebimento();
  Detalhe->AlteraRegistro(w);
  AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::Exclui() {
  data::TQuery& w = *rec_.Q_Recebimento_Titulo;
  if (!w.Active() || w.IsEmpty()) return;
  Detalhe->ExcluiRegistro(w);
  AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::B_OKClick(TObject*) {
  if (!ContaExit(true)) return;
  if (!DocumentoExit()) return;
  if (seq_conta == 0 || rtl::Trim(Edit_Especie->Text()).empty() || DataMovimento->Empty() ||
      rtl::Trim(Edit_Historico->Text()).empty()) {
    Erro("Falta Dados !");
    return;
  }
  // A history that is no number would only fail inside the transaction.
  long long historico = 0;
  if (!Inteiro(Edit_Historico->Text(), historico)) {
    Erro("Histórico Inexistente !");
    Foca(Edit_Historico);
    return;
  }
  data::TQuery& w = *rec_.Q_Recebimento_Titulo;
  if (!w.Active() || w.IsEmpty()) {
    Erro("Nenhum título a receber.");
    return;
  }
  double total = 0;
  for (w.First(); !w.Eof(); w.Next()) total += Num(w, "VALOR_LIQUIDO");
  w.First();
  Grava(total);
  rec_.Reativa_Sql(this);
  SetModalResult(mrOk);
}

void TF_Recebimento_Titulo_Banco::Grava(double total) {
  data::TDatabase& db = Database1();
  const double id = static_cast<double>(rec_.id_recebimento);
  const double empresa = Num(*rec_.Q_Recebimento_Titulo, "CODIGO_EMPRESA");
  // One step: its own transaction standalone, a save point of the return's in return mode.
  data::EmPasso(db, [&] {
    // Every title again, under its row lock: one settled meanwhile, or a gross value above
    // what is still open, refuses the whole receipt.
    data::TQuery t(&db);
    t.SetSQLText(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_BAIXA,"
        " NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0) ABERTO, W.VALOR_BRUTO"
        " FROM ZELTA_FIN.WORK_RECEBIMENTO W JOIN ZELTA_FIN.TITULO_RECEBER T"
        "   ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER"
        " WHERE W.ID_RECEBIMENTO_ANDAMENTO = :ID ORDER BY T.SEQUENCIAL_TITULO_RECEBER FOR UPDATE");
    t.ParamByName("ID")->SetAsFloat(id);
    t.Open();
    std::vector<double> titulos;
    for (; !t.Eof(); t.Next()) {
      const std::string numero = t.FieldByName("NUMERO_TITULO")->AsString();
      if (!t.FieldByName("DATA_BAIXA")->IsNull())
        throw rtl::Exception("O título " + numero + " já foi liquidado por outro recebimento." +
                             " Nada foi gravado.");
      if (Num(t, "VALOR_BRUTO") > Num(t, "ABERTO") + 0.005)
        throw rtl::Exception("O valor bruto do título " + numero +
                             " é maior que o valor em aberto (" +
                             rtl::FormatFloat("#,##0.00", Num(t, "ABERTO")) +
                             "). Nada foi gravado.");
      titulos.push_back(Num(t, "SEQUENCIAL_TITULO_RECEBER"));
    }
    if (!DocumentoExit()) rtl::Abort();
    const double movimento =
        doc_sequencial_ && seq_movimento_bancario != 0
            ? seq_movimento_bancario
            : static_cast<double>(ProximoSequencial("zelta_fin.sq_movimento_bancario"));
    data::TQuery m(&db);
    m.SetSQLText(
        "INSERT INTO ZELTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO,"
        " SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO,"
        " ORIGEM, VALOR, CODIGO_EMPRESA, USUARIO, DATA_CRIACAO)"
        " VALUES (:M, :C, TRUNC(:D), :H, :E, :DOC, 'R', :V, :EMP, USER, SYSDATE)");
    m.ParamByName("M")->SetAsFloat(movimento);
    m.ParamByName("C")->SetAsFloat(seq_conta);
    m.ParamByName("D")->SetAsDateTime(DataMovimento->Date());
    long long historico = 0;
    Inteiro(Edit_Historico->Text(), historico);
    m.ParamByName("H")->SetAsFloat(static_cast<double>(historico));
    m.ParamByName("E")->SetAsFloat(rtl::StrToFloatDef(rtl::Trim(Edit_Especie->Text()), 0));
    m.ParamByName("DOC")->SetAsString(rtl::Trim(Edit_Documento->Text()));
    m.ParamByName("V")->SetAsFloat(total);
    m.ParamByName("EMP")->SetAsFloat(empresa);
    m.ExecSQL();
    data::TQuery u(&db);
    u.SetSQLText(
        "UPDATE ZELTA_FIN.WORK_RECEBIMENTO SET SEQUENCIAL_MOVIMENTO_BANCARIO = :M, DATA = :D"
        " WHERE ID_RECEBIMENTO_ANDAMENTO = :ID");
    u.ParamByName("M")->SetAsFloat(movimento);
    u.ParamByName("D")->SetAsDateTime(DataMovimento->Date());
    u.ParamByName("ID")->SetAsFloat(id);
    u.ExecSQL();
    data::TQuery r(&db);
    r.SetSQLText(
        "INSERT INTO ZELTA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO,"
        " SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
        " VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,"
        " CONTA_DESCONTO1, CONTA_DESCONTO2, USUARIO, DATA_CRIACAO)"
        " SELECT W.SEQUENCIAL_MOVIMENTO_BANCARIO, W.SEQUENCIAL_TITULO_RECEBER,"
        " NVL(W.CONTA_ACRESCIMO1, 0), NVL(W.CODIGO_TIPO_BAIXA, 0), NVL(W.VALOR_BRUTO, 0),"
        " NVL(W.VALOR_LIQUIDO, 0), NVL(W.ACRESCIMO1, 0), NVL(W.ACRESCIMO2, 0),"
        " NVL(W.DESCONTO1, 0), NVL(W.DESCONTO2, 0), W.DATA, NVL(W.CONTA_ACRESCIMO2, 0),"
        " NVL(W.CONTA_DESCONTO1, 0), NVL(W.CONTA_DESCONTO2, 0), USER, SYSDATE"
        " FROM ZELTA_FIN.WORK_RECEBIMENTO W WHERE W.ID_RECEBIMENTO_ANDAMENTO = :ID");
    r.ParamByName("ID")->SetAsFloat(id);
    r.ExecSQL();
    // What the host's triggers do once the receipt rows are in.
    data::TQuery l(&db);
    l.SetSQLText("BEGIN ZELTA_FIN.PKG_TITULO_RECEBER.LIQUIDA(:T); END;");
    for (double titulo : titulos) {
      l.ParamByName("T")->SetAsFloat(titulo);
      l.ExecSQL();
    }
  });
}

void TF_Recebimento_Titulo_Banco::B_CancelaClick(TObject*) {
  SetModalResult(mrCancel);
  rec_.Q_Recebimento_Titulo->CancelUpdates();
}

void RecebimentoPorBanco(TF_Recebimento_Titulo& recebimento) {
  auto* j = new TF_Recebimento_Titulo_Banco(&recebimento);
  j->Prepara();
  j->ShowModal();
  j->Free();
}
