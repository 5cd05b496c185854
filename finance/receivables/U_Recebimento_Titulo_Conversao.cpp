#include "finance/receivables/U_Recebimento_Titulo_Conversao.h"

#include <cmath>
#include <vector>

#include "finance/receivables/ConfereRecebimento.h"
#include "finance/receivables/MenuBotoes.h"
#include "finance/receivables/U_RRelatorioNotaPromissoria.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/Session.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

constexpr const char* kSqlOrigem =
    "SELECT W.ID_RECEBIMENTO_ANDAMENTO, W.SEQUENCIAL_TITULO_RECEBER, W.CODIGO_TIPO_BAIXA,"
    " W.VALOR_BRUTO, W.VALOR_LIQUIDO, W.ACRESCIMO1, W.ACRESCIMO2, W.DESCONTO1, W.DESCONTO2,"
    " W.DATA, W.CONTA_ACRESCIMO1, W.CONTA_ACRESCIMO2, W.CONTA_DESCONTO1, W.CONTA_DESCONTO2,"
    " W.OBSERVACAO, T.CODIGO_EMPRESA, T.CODIGO_CLIENTE, T.CODIGO_INDICE, T.CODIGO_EMPENHO,"
    " T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA, T.NUMERO_TITULO, T.DATA_VENCIMENTO,"
    " E.CODIGO_ESPECIE"
    " FROM ZELTA_FIN.WORK_RECEBIMENTO W"
    " JOIN ZELTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER"
    " LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E"
    "   ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
    " WHERE W.ID_RECEBIMENTO_ANDAMENTO = :ID ORDER BY W.SEQUENCIAL_TITULO_RECEBER";

// Starts empty: it lists only the titles created in this dialog.
constexpr const char* kSqlDestino =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_EMPENHO, T.CODIGO_CLIENTE, T.DATA_EMISSAO,"
    " T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.VALOR, T.NUMERO_TITULO, T.MULTA,"
    " T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, T.SEQUENCIAL_ESPECIE_TITULO, T.ORIGEM,"
    " T.CODIGO_REPRESENTANTE, T.CODIGO_EMPRESA, T.NUMERO_TITULO_BANCO, T.ABATIMENTO, T.DESPESAS,"
    " T.CODIGO_EMPRESA_ORIGEM, T.CODIGO_INDICE, T.CODIGO_BANCO, T.JUROS, T.JUROS_BANCO,"
    " T.JUROS_CHEQUE, T.JUROS_DINHEIRO, T.OBSERVACAO, T.SITUACAO, T.CODIGO_EMPRESA_LOCAL,"
    " T.ID_ESPECIE_COBRANCA, E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,"
    " I.DESCRICAO DESCRICAO_INDICE, EM.DESCRICAO DESCRICAO_EMPENHO,"
    " EP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"
    " EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"
    " SUBSTR(R.RAZAO_SOCIAL, 1, 40) RAZAO_SOCIAL_REPRESENTANTE"
    " FROM ZELTA_FIN.TITULO_RECEBER T"
    " LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E"
    "   ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
    " LEFT JOIN ZELTA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"
    " LEFT JOIN ZELTA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO"
    " LEFT JOIN ZELTA_FIS.EMPRESA EP ON EP.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL"
    " LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
    " LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"
    " LEFT JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = -1";

constexpr const char* kColunasDestino[] = {
    "CODIGO_EMPENHO", "CODIGO_CLIENTE", "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL",
    "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO",
    "DATA_DESCONTO", "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM", "CODIGO_REPRESENTANTE",
    "CODIGO_EMPRESA", "NUMERO_TITULO_BANCO", "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA_ORIGEM",
    "CODIGO_INDICE", "CODIGO_BANCO", "JUROS", "JUROS_BANCO", "JUROS_CHEQUE", "JUROS_DINHEIRO",
    "OBSERVACAO", "SITUACAO", "CODIGO_EMPRESA_LOCAL", "ID_ESPECIE_COBRANCA"};

constexpr const char* kPontoConversao = "ZELTA_CONVERSAO";

double Num(data::TDataSet& q, const char* campo) {
  data::TField* f = q.FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsFloat();
}

std::string Dinheiro(double v) {
  return rtl::FormatFloat(",##0.00", v);
}

void Formata(data::TDataSet& q, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* c : campos)
    if (data::TField* f = q.FindField(c)) f->SetDisplayFormat(formato);
}

}  // namespace

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TComponent* AOwner,
                                                                 TF_Recebimento_Titulo& recebimento)
    : TFilter(AOwner), recebimento_(recebimento) {
  SetName("F_Recebimento_Titulo_Conversao");
  SetCaption("Detalhes Recebimento");
  SetClientWidth(760);
  SetClientHeight(600);
  SetPosition(poScreenCenter);
  using controles::Rotulo;
  lbCliente = Rotulo(this, this, "lbCliente", "", 12, 48, 730);

  Rotulo(this, this, "Origem", 12, 74);
  Q_Origem = Own<data::TQuery>(this, "Q_Origem", "TQuery");
  Q_Origem->SetDatabase(&Database1());
  Q_Origem->SetSQLText(kSqlOrigem);
  Q_Origem->AfterOpen = [](data::TDataSet& q) {
    Formata(q, {"VALOR_BRUTO", "VALOR_LIQUIDO"}, ",0.00");
  };
  DS_Origem = Own<data::TDataSource>(this, "DS_Origem", "TDataSource");
  DS_Origem->SetDataSet(Q_Origem);
  DBGridOrigem = new TDBGrid(this);
  DBGridOrigem->SetName("DBGridOrigem");
  DBGridOrigem->SetParent(this);
  DBGridOrigem->SetBounds(12, 92, 620, 190);
  DBGridOrigem->SetDataSource(DS_Origem);
  DBGridOrigem->SetReadOnly(true);
  DBGridOrigem->AddColumn("CODIGO_EMPRESA", "Empresa", 60);
  DBGridOrigem->AddColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 70);
  DBGridOrigem->AddColumn("CODIGO_ESPECIE", "Espécie", 60);
  DBGridOrigem->AddColumn("NUMERO_TITULO", "Número Titulo", 130);
  DBGridOrigem->AddColumn("DATA_VENCIMENTO", "Vencimento", 100);
  DBGridOrigem->AddColumn("VALOR_BRUTO", "Valor", 110);
  b_exclui_origem = controles::Botao(this, this, "b_exclui_origem", "Exclui", 644, 92, 100);
  Rotulo(this, this, "Total", 420, 290);
  lbTotalOrigem = Rotulo(this, this, "lbTotalOrigem", "", 470, 290, 160);
  Q_Total = Own<data::TQuery>(this, "Q_Total", "TQuery");
  Q_Total->SetDatabase(&Database1());
  Q_Total->SetSQLText(
      "SELECT NVL(SUM(VALOR_BRUTO), 0) VALOR FROM ZELTA_FIN.WORK_RECEBIMENTO"
      " WHERE ID_RECEBIMENTO_ANDAMENTO = :ID");
  Q_Total->AfterOpen = [](data::TDataSet& q) { Formata(q, {"VALOR"}, ",0.00"); };

  Rotulo(this, this, "Destino", 12, 318);
  Q_Titulo_Destino = Own<data::TQuery>(this, "Q_Titulo_Destino", "TQuery");
  Q_Titulo_Destino->SetDatabase(&Database1());
  Q_Titulo_Destino->SetSQLText(kSqlDestino);
  Upd_Titulo_Destino = Own<data::TUpdateSQL>(this, "Upd_Titulo_Destino", "TUpdateSQL");
  {
    std::string colunas = "SEQUENCIAL_TITULO_RECEBER", valores = ":SEQUENCIAL_TITULO_RECEBER",
                sets;
    for (const char* c : kColunasDestino) {
      colunas += std::string(", ") + c;
      valores += std::string(", :") + c;
      sets += std::string(sets.empty() ? "" : ", ") + c + " = :" + c;
    }
    Upd_Titulo_Destino->SetInsertSQL(
        {"INSERT INTO ZELTA_FIN.TITULO_RECEBER (" + colunas + ") VALUES (" + valores + ")"});
    Upd_Titulo_Destino->SetModifySQL({"UPDATE ZELTA_FIN.TITULO_RECEBER SET " + sets +
                                      " WHERE SEQUENCIAL_TITULO_RECEBER ="
                                      " :OLD_SEQUENCIAL_TITULO_RECEBER"});
    Upd_Titulo_Destino->SetDeleteSQL(
        {"DELETE FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER ="
         " :OLD_SEQUENCIAL_TITULO_RECEBER"});
  }
  Q_Titulo_Destino->SetCachedUpdates(true);
  Q_Titulo_Destino->SetUpdateObject(Upd_Titulo_Destino);
  Q_Titulo_Destino->AfterOpen = [](data::TDataSet& q) {
    Formata(q, {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"}, ",0.00");
    Formata(q, {"MORA_DIARIA"}, ",0.0000");
  };
  Q_Titulo_Destino->BeforeInsert = [this](data::TDataSet&) {
    valor_novo_titulo = TotalOrigem() - TotalDestino();
  };
  Q_Titulo_Destino->OnNewRecord = [this](data::TDataSet& t) {
    auto campo = [&t](const char* nome) { return t.FieldByName(nome); };
    const auto chave = ProximoSequencial("zelta_fin.sq_titulo_receber");
    campo("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(static_cast<double>(chave));
    campo("NUMERO_TITULO")->SetAsString(std::to_string(chave));
    data::TDataSet& o = *Q_Origem;
    if (o.Active() && !o.IsEmpty()) {
      for (const char* c : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"})
        campo(c)->SetValue(o.FieldByName("CODIGO_EMPRESA")->Value());
      for (const char* c : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO",
                            "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA"})
        campo(c)->SetValue(o.FieldByName(c)->Value());
      campo("DATA_EMISSAO")->SetValue(o.FieldByName("DATA")->Value());
      campo("RAZAO_SOCIAL_CLIENTE")
          ->SetValue(BuscaValor("zelta_fin.cliente", "razao_social", "codigo_cliente",
                                o.FieldByName("CODIGO_CLIENTE")->Value()));
    }
    campo("ORIGEM")->SetAsString("D");
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"})
      campo(c)->SetAsFloat(0);
    campo("NUMERO_TITULO_BANCO")->SetAsString(".");
    const rtl::Variant npr =
        BuscaValor("ZELTA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", rtl::Variant("NPR"));
    if (!npr.IsNull()) {
      campo("CODIGO_ESPECIE")->SetAsString("NPR");
      campo("DESCRICAO_ESPECIE_TITULO")->SetValue(npr);
    }
    campo("VALOR")->SetAsFloat(valor_novo_titulo > 0 ? valor_novo_titulo : 0);
  };
  DS_Titulo_Destino = Own<data::TDataSource>(this, "DS_Titulo_Destino", "TDataSource");
  DS_Titulo_Destino->SetDataSet(Q_Titulo_Destino);
  DBGridDestino = new TDBGrid(this);
  DBGridDestino->SetName("DBGridDestino");
  DBGridDestino->SetParent(this);
  DBGridDestino->SetBounds(12, 336, 620, 220);
  DBGridDestino->SetDataSource(DS_Titulo_Destino);
  DBGridDestino->SetReadOnly(true);
  DBGridDestino->AddColumn("CODIGO_EMPRESA", "Empresa", 60);
  DBGridDestino->AddColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 70);
  DBGridDestino->AddColumn("CODIGO_ESPECIE", "Espécie", 60);
  DBGridDestino->AddColumn("NUMERO_TITULO", "Número Título", 130);
  DBGridDestino->AddColumn("DATA_VENCIMENTO", "Vencimento", 100);
  DBGridDestino->AddColumn("VALOR", "Valor", 110);
  b_adiciona = controles::Botao(this, this, "b_adiciona", "Adiciona", 644, 336, 100);
  b_modifica = controles::Botao(this, this, "b_modifica", "Modifica", 644, 368, 100);
  b_exclui = controles::Botao(this, this, "b_exclui", "Exclui", 644, 400, 100);
  b_imprime = controles::Botao(this, this, "b_imprime", "Imprime", 644, 444, 100);
  Rotulo(this, this, "Total", 420, 564);
  lbTotalDestino = Rotulo(this, this, "lbTotalDestino", "", 470, 564, 160);

  F_Detalhe = Create<TF_Recebimento_Titulo_Conversao_Detalhe>(this, DS_Titulo_Destino);
  Q_Titulo_Destino->BeforePost = [this](data::TDataSet& t) { F_Detalhe->AntesGravar(t); };

  ImprimeNota = [](double titulo) { ImprimeNotasPromissorias({titulo}); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  b_exclui_origem->OnClick = [this](TObject* s) { b_exclui_origemClick(s); };
  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  b_imprime->OnClick = [this](TObject* s) { b_imprimeClick(s); };
  DBGridDestino->OnDblClick = [this](TObject*) {
    if (b_modifica->Enabled()) b_modifica->Click();
  };
  MenuDosBotoes(this, DBGridOrigem, "PopupMenu_Origem",
                {{"Exclui_Origem", "Exclui", "Ctrl+Del", b_exclui_origem}});
  MenuDosBotoes(this, DBGridDestino, "PopupMenu_Destino",
                {{"Adiciona_Destino", "Adiciona", "Ins", b_adiciona},
                 {"Modifica_Destino", "Modifica", "Enter", b_modifica},
                 {"Exclui_Destino", "Exclui", "Ctrl+Del", b_exclui}});
  Q_Titulo_Destino->Open();
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao() {
  // Released without OK or Cancela: nothing of this conversion stays.
  if (retido_) Desfaz();
}

void TF_Recebimento_Titulo_Conversao::AbreOrigem() {
  Q_Origem->Close();
  Q_Origem->ParamByName("ID")->SetAsFloat(static_cast<double>(recebimento_.id_recebimento));
  Q_Origem->Open();
  Q_Total->Close();
  Q_Total->ParamByName("ID")->SetAsFloat(static_cast<double>(recebimento_.id_recebimento));
  Q_Total->Open();
  AtualizaTotais();
}

double TF_Recebimento_Titulo_Conversao::TotalOrigem() {
  if (!Q_Total->Active()) AbreOrigem();
  return Num(*Q_Total, "VALOR");
}

double TF_Recebimento_Titulo_Conversao::TotalDestino() {
  double total = 0;
  data::TDataSet& d = *Q_Titulo_Destino;
  if (!d.Active()) return 0;
  for (int i = 0; i < d.RecordCount(); ++i) {
    d.PeekRow(i);
    total += Num(d, "VALOR");
    d.EndPeek();
  }
  return total;
}

void TF_Recebimento_Titulo_Conversao::AtualizaTotais() {
  lbTotalOrigem->SetCaption(Dinheiro(Q_Total->Active() ? Num(*Q_Total, "VALOR") : 0));
  lbTotalDestino->SetCaption(Dinheiro(TotalDestino()));
  const bool temDestino = Q_Titulo_Destino->Active() && !Q_Titulo_Destino->IsEmpty();
  b_modifica->SetEnabled(temDestino);
  b_exclui->SetEnabled(temDestino);
  b_imprime->SetEnabled(temDestino);
  b_exclui_origem->SetEnabled(Q_Origem->Active() && !Q_Origem->IsEmpty());
}

void TF_Recebimento_Titulo_Conversao::FormShow(TObject*) {
  data::TDatabase& db = Database1();
  if (!retido_) {
    // New titles and the conversion are one unit of work; inside a caller's transaction (the
    // returns wizard) it is a save point of it.
    proprio_ = !db.InTransaction();
    if (proprio_)
      db.StartTransaction();
    else
      db.GetSession().Savepoint(kPontoConversao);
    db.HoldTransaction(true);
    retido_ = true;
  }
  AbreOrigem();
  if (!Q_Origem->IsEmpty())
    lbCliente->SetCaption(Q_Origem->FieldByName("CODIGO_CLIENTE")->AsString() + " - " +
                          BuscaValor("zelta_fin.cliente", "razao_social", "codigo_cliente",
                                     Q_Origem->FieldByName("CODIGO_CLIENTE")->Value())
                              .AsString());
}

void TF_Recebimento_Titulo_Conversao::Libera(bool gravar) {
  if (!retido_) return;
  data::TDatabase& db = Database1();
  db.HoldTransaction(false);
  retido_ = false;
  if (proprio_) {
    if (db.InTransaction()) gravar ? db.Commit() : db.Rollback();
  } else if (db.InTransaction()) {
    if (gravar)
      db.GetSession().ReleaseSavepoint(kPontoConversao);
    else
      db.GetSession().RollbackToSavepoint(kPontoConversao);
  }
}

void TF_Recebimento_Titulo_Conversao::Desfaz() {
  std::vector<rtl::Variant> criados;
  data::TDataSet& d = *Q_Titulo_Destino;
  if (d.Active()) {
    if (d.Editing()) d.Cancel();
    for (int i = 0; i < d.RecordCount(); ++i) {
      d.PeekRow(i);
      criados.push_back(d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
      d.EndPeek();
    }
  }
  Libera(false);
  // Undone with the transaction; should anything have committed them meanwhile, they go too.
  for (const rtl::Variant& k : criados) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "DELETE FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T"
        " AND NVL(VALOR_RECEBIDO, 0) = 0 AND NOT EXISTS (SELECT 1 FROM"
        " ZELTA_FIN.ITEM_CONVERSAO_RECEBER I WHERE I.SEQUENCIAL_TITULO_DESTINO = :T)");
    q.ParamByName("T")->SetValue(k);
    q.ExecSQL();
  }
  if (d.Active()) {
    d.Close();
    d.Open();
  }
}

void TF_Recebimento_Titulo_Conversao::FormClose(TObject*, TCloseAction&) {
  if (retido_) Desfaz();
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick(TObject*) {
  Desfaz();
  SetModalResult(mrCancel);
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(TObject*) {
  if (!Q_Origem->Active() || Q_Origem->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  const rtl::Variant titulo = Q_Origem->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  data::EmPasso(Database1(), [&] {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "DELETE FROM ZELTA_FIN.WORK_RECEBIMENTO WHERE ID_RECEBIMENTO_ANDAMENTO = :ID"
        " AND SEQUENCIAL_TITULO_RECEBER = :T");
    q.ParamByName("ID")->SetAsFloat(static_cast<double>(recebimento_.id_recebimento));
    q.ParamByName("T")->SetValue(titulo);
    q.ExecSQL();
  });
  AbreOrigem();
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick(TObject*) {
  F_Detalhe->NovoRegistro(*Q_Titulo_Destino);
  AtualizaTotais();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick(TObject*) {
  if (Q_Titulo_Destino->IsEmpty()) return;
  F_Detalhe->AlteraRegistro(*Q_Titulo_Destino);
  AtualizaTotais();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick(TObject*) {
  if (Q_Titulo_Destino->IsEmpty()) return;
  F_Detalhe->ExcluiRegistro(*Q_Titulo_Destino);
  AtualizaTotais();
}

void TF_Recebimento_Titulo_Conversao::b_imprimeClick(TObject*) {
  if (Q_Titulo_Destino->IsEmpty() || !ImprimeNota) return;
  ImprimeNota(Num(*Q_Titulo_Destino, "SEQUENCIAL_TITULO_RECEBER"));
}

void TF_Recebimento_Titulo_Conversao::B_OKClick(TObject*) {
  AbreOrigem();
  if (Q_Titulo_Destino->IsEmpty() && Q_Origem->IsEmpty()) {
    MessageDlg("Dados inválidos ! Processo Cancelado.", mtError, {mbOK});
    return;
  }
  if (Dinheiro(TotalOrigem()) != Dinheiro(TotalDestino())) {
    MessageDlg(
        "Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\n"
        "Processamento Cancelado.",
        mtWarning, {mbOK});
    return;
  }
  data::TDatabase& db = Database1();
  data::EmPasso(db, [&] {
    data::TDataSet& o = *Q_Origem;
    // Every origin title read again under its row lock: one settled meanwhile, or worth less
    // than its gross value now, refuses the whole conversion.
    for (o.First(); !o.Eof(); o.Next())
      ConfereTituloAberto(db, o.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value(),
                          Num(o, "VALOR_BRUTO"));
    o.First();
    const auto conversao = ProximoSequencial("zelta_fin.sq_conversao_titulo_receber");
    {
      data::TQuery q(&db);
      q.SetSQLText(
          "INSERT INTO ZELTA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA,"
          " CODIGO_CLIENTE) VALUES (:C, TRUNC(:DATA), :CLIENTE)");
      q.ParamByName("C")->SetAsFloat(static_cast<double>(conversao));
      q.ParamByName("DATA")->SetAsDateTime(o.FieldByName("DATA")->AsDateTime());
      q.ParamByName("CLIENTE")->SetValue(o.FieldByName("CODIGO_CLIENTE")->Value());
      q.ExecSQL();
    }
    auto item = [&](const char* coluna, const rtl::Variant& titulo) {
      data::TQuery q(&db);
      q.SetSQLText(std::string("INSERT INTO ZELTA_FIN.ITEM_CONVERSAO_RECEBER"
                               " (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, ") +
                   coluna + ") VALUES (ZELTA_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL, :C, :T)");
      q.ParamByName("C")->SetAsFloat(static_cast<double>(conversao));
      q.ParamByName("T")->SetValue(titulo);
      q.ExecSQL();
    };
    for (o.First(); !o.Eof(); o.Next()) {
      const rtl::Variant titulo = o.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
      item("SEQUENCIAL_TITULO_ORIGEM", titulo);
      // The origin title is settled by a receipt of the conversion kind, as the host's
      // triggers do for a conversion item.
      InsereRecebimentoFatura(o);
    }
    o.First();
    data::TQuery& d = *Q_Titulo_Destino;
    if (d.UpdatesPending()) {
      d.ApplyUpdates();
      d.CommitUpdates();
    }
    for (int i = 0; i < d.RecordCount(); ++i) {
      d.PeekRow(i);
      const rtl::Variant titulo = d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
      d.EndPeek();
      item("SEQUENCIAL_TITULO_DESTINO", titulo);
    }
  });
  Libera(true);
  recebimento_.b_executa->Click();
  SetModalResult(mrOk);
}
