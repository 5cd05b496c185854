#include "finance/receivables/U_Recebimento_Titulo_Liquidados.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "finance/receivables/U_RRelatorioNotaPromissoria.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

// Conditions every source shares: the title's company and local company (0, in return mode:
// every one), and kinds the user may use.
#define COMUNS                                                                              \
  " AND (:EMPRESA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)"                                    \
  " AND T.CODIGO_EMPRESA_LOCAL = DECODE(:LOCAL, 0, T.CODIGO_EMPRESA_LOCAL, :LOCAL)"         \
  " AND TB.RECEBER = 1"                                                                     \
  " AND ZELTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1"

constexpr const char* kSqlBaixa =
    "SELECT X.DATA, X.ESPECIE, X.DOCUMENTO, X.VALOR, X.SEQUENCIAL_RECEBIMENTO_FATURA, X.TITULO,"
    " X.MOVIMENTO_BANCARIO, X.CHEQUE_PRE, X.DESCRICAO_HISTORICO, X.CODIGO_TIPO_BAIXA FROM ("
    // Direct receipts; those of converted titles show as their conversion.
    "SELECT DISTINCT RF.DATA, 'T I T' ESPECIE, T.NUMERO_TITULO DOCUMENTO, RF.VALOR_LIQUIDO VALOR,"
    " RF.SEQUENCIAL_RECEBIMENTO_FATURA, T.SEQUENCIAL_TITULO_RECEBER TITULO, 0 MOVIMENTO_BANCARIO,"
    " 0 CHEQUE_PRE, TB.DESCRICAO DESCRICAO_HISTORICO, RF.CODIGO_TIPO_BAIXA"
    " FROM ZELTA_FIN.RECEBIMENTO_FATURA RF"
    " JOIN ZELTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER"
    " JOIN ZELTA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA"
    " WHERE RF.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND TB.TIPO <> 'V'" COMUNS
    " UNION ALL "
    "SELECT DISTINCT TRUNC(M.DATA), TO_CHAR(M.CODIGO_ESPECIE_MOVIMENTO), M.DOCUMENTO, M.VALOR,"
    " 0, 0, M.SEQUENCIAL_MOVIMENTO_BANCARIO, 0, H.DESCRICAO, RT.CODIGO_TIPO_BAIXA"
    " FROM ZELTA_FIN.MOVIMENTO_BANCARIO M"
    " JOIN ZELTA_FIN.RECEBIMENTO_TITULO RT"
    "   ON RT.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO"
    " JOIN ZELTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
    " JOIN ZELTA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RT.CODIGO_TIPO_BAIXA"
    " LEFT JOIN ZELTA_FIN.HISTORICO_BANCARIO H ON H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO"
    " WHERE RT.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND T.VALOR_RECEBIDO IS NOT NULL" COMUNS
    " UNION ALL "
    "SELECT DISTINCT TRUNC(RTC.DATA), 'P R E', C.NUMERO_CHEQUE, C.VALOR, 0, 0, 0,"
    " C.SEQUENCIAL_CHEQUE_PRE, TB.DESCRICAO, RTC.CODIGO_TIPO_BAIXA"
    " FROM ZELTA_FIN.CHEQUE_PRE C"
    " JOIN ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE"
    " JOIN ZELTA_FIN.RECEBIMENTO_TITULO_CHEQUE RTC"
    "   ON RTC.ID_RECEBIMENTO_TITULO_CHEQUE = L.ID_RECEBIMENTO_TITULO_CHEQUE"
    " JOIN ZELTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RTC.SEQUENCIAL_TITULO_RECEBER"
    " JOIN ZELTA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RTC.CODIGO_TIPO_BAIXA"
    " WHERE RTC.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND T.VALOR_RECEBIDO IS NOT NULL"
    COMUNS
    " UNION ALL "
    "SELECT DISTINCT CV.DATA, 'CONV.', TO_CHAR(CV.SEQUENCIAL_CONVERSAO),"
    " (SELECT NVL(SUM(D.VALOR), 0) FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER ID"
    "   JOIN ZELTA_FIN.TITULO_RECEBER D ON D.SEQUENCIAL_TITULO_RECEBER = ID.SEQUENCIAL_TITULO_DESTINO"
    "  WHERE ID.SEQUENCIAL_CONVERSAO = CV.SEQUENCIAL_CONVERSAO),"
    " CV.SEQUENCIAL_CONVERSAO, 0, 0, 0, 'CONVERSÃO DE TÍTULOS', RF.CODIGO_TIPO_BAIXA"
    " FROM ZELTA_FIN.CONVERSAO_TITULO_RECEBER CV"
    " JOIN ZELTA_FIN.ITEM_CONVERSAO_RECEBER I ON I.SEQUENCIAL_CONVERSAO = CV.SEQUENCIAL_CONVERSAO"
    " JOIN ZELTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM"
    " JOIN ZELTA_FIN.RECEBIMENTO_FATURA RF"
    "   ON RF.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
    " JOIN ZELTA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA"
    " WHERE CV.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND TB.TIPO = 'V'" COMUNS
    ") X WHERE (:TIPO_BAIXA = 0 OR X.CODIGO_TIPO_BAIXA = :TIPO_BAIXA) ORDER BY X.DATA";

#undef COMUNS

// The titles of one receipt; each source gives its table and key.
std::string SqlDetalhe(const std::string& tabela, const std::string& chave,
                       const std::string& onde) {
  return "SELECT E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_CLIENTE,"
         " SUBSTR(ZELTA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) DESCRICAO,"
         " R.VALOR_BRUTO, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS,"
         " NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS, R.VALOR_LIQUIDO, R." +
         chave + " FROM ZELTA_FIN." + tabela +
         " R JOIN ZELTA_FIN.TITULO_RECEBER T"
         " ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
         " LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E"
         " ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO WHERE " +
         onde + " ORDER BY E.CODIGO_ESPECIE, T.NUMERO_TITULO";
}

double Num(data::TDataSet& q, const char* campo) {
  data::TField* f = q.FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsFloat();
}

data::TQuery* Consulta(TComponent* dono, const char* nome, const std::string& sql) {
  auto* q = Own<data::TQuery>(dono, nome, "TQuery");
  q->SetDatabase(&Database1());
  q->SetSQLText(sql);
  q->AfterOpen = [](data::TDataSet& d) {
    for (const char* c : {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
      if (data::TField* f = d.FindField(c)) f->SetDisplayFormat(",0.00");
  };
  return q;
}

std::int64_t Executa(const std::string& sql,
                     std::initializer_list<std::pair<const char*, rtl::Variant>> binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.ExecSQL();
  return q.RowsAffected();
}

std::vector<rtl::Variant> Titulos(const std::string& sql, const rtl::Variant& chave) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("K")->SetValue(chave);
  q.Open();
  std::vector<rtl::Variant> r;
  for (; !q.Eof(); q.Next()) r.push_back(q.Fields()[0]->Value());
  return r;
}

void Liquida(const rtl::Variant& titulo) {
  Executa("BEGIN ZELTA_FIN.PKG_TITULO_RECEBER.LIQUIDA(:T); END;", {{"T", titulo}});
}

[[noreturn]] void Mudou() {
  throw rtl::Exception(
      "O recebimento foi cancelado ou alterado por outro usuário. Nada foi gravado.");
}

}  // namespace

TAbaRecebimentosLiquidados::TAbaRecebimentosLiquidados(TF_Recebimento_Titulo& janela)
    : TComponent(&janela), janela_(janela) {
  SetName("AbaLiquidados");
  TWinControl* p = janela.TabLiquidados;
  using controles::Rotulo;
  Rotulo(&janela, p, "Período", 8, 10);
  DataInicial = new TcxDateEdit(&janela);
  DataInicial->SetName("DataInicialLiquidados");
  DataInicial->SetParent(p);
  DataInicial->SetBounds(70, 7, 100, 22);
  Rotulo(&janela, p, "a", 178, 10);
  DataFinal = new TcxDateEdit(&janela);
  DataFinal->SetName("DataFinalLiquidados");
  DataFinal->SetParent(p);
  DataFinal->SetBounds(194, 7, 100, 22);
  Rotulo(&janela, p, "Tipo Baixa", 310, 10);
  cbTipoBaixa = new TComboBox(&janela);
  cbTipoBaixa->SetName("cbTipoBaixa");
  cbTipoBaixa->SetParent(p);
  cbTipoBaixa->SetBounds(380, 7, 260, 22);
  SpeedButton1 = new TSpeedButton(&janela);
  SpeedButton1->SetName("SpeedButton1");
  SpeedButton1->SetParent(p);
  SpeedButton1->SetCaption("Executa");
  SpeedButton1->SetBounds(652, 5, 90, 26);
  auto* menu = new TPopupMenu(&janela);
  menu->SetName("PopupMenu_Liquidados");
  NewItem(&janela, menu->Items(), "ExecutaConsulta2", "Executa Consulta", TextToShortCut("F9"),
          [this](TObject*) {
            if (SpeedButton1->Visible()) SpeedButton1->Click();
          });
  NewItem(&janela, menu->Items(), "Sair2", "&Sair", TextToShortCut("Esc"),
          [&janela](TObject*) { janela.B_Sair->Click(); });
  p->SetPopupMenu(menu);

  Rotulo(&janela, p, "Movimento", 8, 40);
  Q_Baixa = Own<data::TQuery>(&janela, "Q_Baixa", "TQuery");
  Q_Baixa->SetDatabase(&Database1());
  Q_Baixa->SetSQLText(kSqlBaixa);
  Q_Baixa->AfterOpen = [](data::TDataSet& q) {
    if (data::TField* f = q.FindField("VALOR")) f->SetDisplayFormat("##,###,##0.00");
  };
  DS_Baixa = Own<data::TDataSource>(&janela, "DS_Baixa", "TDataSource");
  DS_Baixa->SetDataSet(Q_Baixa);
  DBGridBaixa = new TDBGrid(&janela);
  DBGridBaixa->SetName("DBGridBaixa");
  DBGridBaixa->SetParent(p);
  DBGridBaixa->SetBounds(8, 58, 956, 200);
  DBGridBaixa->SetDataSource(DS_Baixa);
  DBGridBaixa->SetReadOnly(true);
  DBGridBaixa->AddColumn("DATA", "Data", 90);
  DBGridBaixa->AddColumn("CODIGO_TIPO_BAIXA", "Tipo", 50);
  DBGridBaixa->AddColumn("ESPECIE", "Esp.", 60);
  DBGridBaixa->AddColumn("DOCUMENTO", "Documento", 150);
  DBGridBaixa->AddColumn("DESCRICAO_HISTORICO", "Histórico", 300);
  DBGridBaixa->AddColumn("VALOR", "Valor", 120);
  Rotulo(&janela, p, "Quantidade", 560, 266);
  lbQuantidade = Rotulo(&janela, p, "lbQuantidade", "", 630, 266, 60);
  Rotulo(&janela, p, "Valor Total", 700, 266);
  lbValorTotal = Rotulo(&janela, p, "lbValorTotal", "", 780, 266, 180);

  Rotulo(&janela, p, "Detalhes do Movimento", 8, 292);
  Q_Recebimento_Fatura =
      Consulta(&janela, "Q_Recebimento_Fatura",
               SqlDetalhe("RECEBIMENTO_FATURA", "SEQUENCIAL_RECEBIMENTO_FATURA",
                          "R.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA"));
  Q_Recebimento = Consulta(&janela, "Q_Recebimento",
                           SqlDetalhe("RECEBIMENTO_TITULO", "SEQUENCIAL_MOVIMENTO_BANCARIO",
                                      "R.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO_BANCARIO"));
  Q_Recebimento_Titulo_Cheque = Consulta(
      &janela, "Q_Recebimento_Titulo_Cheque",
      SqlDetalhe("RECEBIMENTO_TITULO_CHEQUE", "ID_RECEBIMENTO_TITULO_CHEQUE",
                 "R.ID_RECEBIMENTO_TITULO_CHEQUE IN (SELECT L.ID_RECEBIMENTO_TITULO_CHEQUE"
                 " FROM ZELTA_FIN.LINK_RECEBIMENTO_CHEQUE L"
                 " WHERE L.SEQUENCIAL_CHEQUE_PRE = :CHEQUE_PRE)"));
  Q_Recebimento_Conversao = Consulta(
      &janela, "Q_Recebimento_Conversao",
      SqlDetalhe("RECEBIMENTO_FATURA", "SEQUENCIAL_RECEBIMENTO_FATURA",
                 "R.SEQUENCIAL_TITULO_RECEBER IN (SELECT I.SEQUENCIAL_TITULO_ORIGEM"
                 " FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER I"
                 " WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO)"
                 " AND R.CODIGO_TIPO_BAIXA IN (SELECT K.CODIGO_TIPO_BAIXA"
                 " FROM ZELTA_FIN.TIPO_BAIXA K WHERE K.TIPO = 'V')"));
  DS_Detalhe = Own<data::TDataSource>(&janela, "DS_Detalhe", "TDataSource");
  DBGridDetalhe = new TDBGrid(&janela);
  DBGridDetalhe->SetName("DBGridDetalhe");
  DBGridDetalhe->SetParent(p);
  DBGridDetalhe->SetBounds(8, 310, 956, 180);
  DBGridDetalhe->SetDataSource(DS_Detalhe);
  DBGridDetalhe->SetReadOnly(true);
  DBGridDetalhe->AddColumn("CODIGO_ESPECIE", "Espécie", 60);
  DBGridDetalhe->AddColumn("NUMERO_TITULO", "Título", 120);
  DBGridDetalhe->AddColumn("CODIGO_CLIENTE", "Cliente", 70);
  DBGridDetalhe->AddColumn("DESCRICAO", "Sacado", 300);
  DBGridDetalhe->AddColumn("VALOR_BRUTO", "Bruto", 100);
  DBGridDetalhe->AddColumn("ACRESCIMOS", "Acrésc.", 90);
  DBGridDetalhe->AddColumn("DESCONTOS", "Desc.", 90);
  DBGridDetalhe->AddColumn("VALOR_LIQUIDO", "Líquido", 100);

  b_cancelar = controles::Botao(&janela, p, "b_cancelar", "C&ancelar", 8, 500, 110);
  b_modifica = controles::Botao(&janela, p, "b_modifica", "&Modifica", 126, 500, 110);
  B_Imprime = controles::Botao(&janela, p, "B_Imprime", "Im&prime", 244, 500, 110);
  // Beside the detail list: it cancels the title chosen there.
  SpeedButton2 = controles::Botao(&janela, p, "SpeedButton2", "Ca&ncelar", 854, 282, 110);
  for (TControl* c : std::initializer_list<TControl*>{b_cancelar, SpeedButton2, b_modifica})
    c->SetEnabled(false);
  B_Imprime->SetVisible(false);

  DialogoContas = [this](data::TQuery& q) {
    auto* d = new TF_Recebimento_Titulo_Contas(&janela_, DS_Detalhe);
    DS_Detalhe->SetDataSet(&q);
    d->ShowModal();
    const bool gravado = d->Tag() == 1;
    d->Free();
    return gravado;
  };
  ImprimeNotas = [](const std::vector<double>& titulos) { ImprimeNotasPromissorias(titulos); };

  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  b_cancelar->OnClick = [this](TObject* s) { b_cancelarClick(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  Q_Baixa->AfterScroll = [this](data::TDataSet&) { MudaLinha(); };
  DBGridBaixa->OnTitleClick = [this](TColumn* c) { OrdenaGrid(c); };
  DBGridDetalhe->OnTitleClick = [this](TColumn* c) { OrdenaGrid(c); };
  DBGridDetalhe->OnDblClick = [this](TObject*) {
    if (b_modifica->Enabled() && b_modifica->Visible()) b_modifica->Click();
  };
  DataInicial->SetDate(rtl::Date());
  DataFinal->SetDate(rtl::Date());
  CarregaTipos();
}

void TAbaRecebimentosLiquidados::CarregaTipos() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CODIGO_TIPO_BAIXA, DESCRICAO FROM ZELTA_FIN.TIPO_BAIXA"
      " WHERE TIPO IN ('C', 'B', 'N', 'D', 'F', 'V') AND RECEBER = 1"
      " AND ZELTA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1"
      " ORDER BY CODIGO_TIPO_BAIXA");
  q.Open();
  cbTipoBaixa->Items()->Clear();
  tipos_ = {0};
  cbTipoBaixa->Items()->Add("<Todos> (0)");
  for (; !q.Eof(); q.Next()) {
    tipos_.push_back(Num(q, "CODIGO_TIPO_BAIXA"));
    cbTipoBaixa->Items()->Add(q.FieldByName("DESCRICAO")->AsString() + " (" +
                              q.FieldByName("CODIGO_TIPO_BAIXA")->AsString() + ")");
  }
  cbTipoBaixa->SetItemIndex(0);
}

TTipoLiquidado TAbaRecebimentosLiquidados::TipoLinha() const {
  data::TQuery& q = *Q_Baixa;
  if (!q.Active() || q.IsEmpty()) return TTipoLiquidado::Nenhum;
  const double fatura = Num(q, "SEQUENCIAL_RECEBIMENTO_FATURA"), titulo = Num(q, "TITULO"),
               movimento = Num(q, "MOVIMENTO_BANCARIO"), cheque = Num(q, "CHEQUE_PRE");
  if (titulo != 0 && movimento == 0 && cheque == 0) return TTipoLiquidado::Direto;
  if (titulo == 0 && movimento != 0 && cheque == 0) return TTipoLiquidado::Banco;
  if (titulo == 0 && movimento == 0 && cheque != 0) return TTipoLiquidado::Cheque;
  if (fatura != 0 && titulo == 0 && movimento == 0 && cheque == 0) return TTipoLiquidado::Conversao;
  return TTipoLiquidado::Nenhum;
}

data::TQuery* TAbaRecebimentosLiquidados::Detalhe() const {
  for (data::TQuery* q :
       {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
    if (q->Active()) return q;
  return nullptr;
}

void TAbaRecebimentosLiquidados::FechaDetalhes() {
  for (data::TQuery* q :
       {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
    q->Close();
  DS_Detalhe->SetDataSet(nullptr);
}

void TAbaRecebimentosLiquidados::AbreLista() {
  Q_Baixa->Close();
  Q_Baixa->ParamByName("DATA_INICIAL")->SetAsDateTime(rtl::TDateTime(std::floor(DataInicial->Date().Value)));
  // The whole final day.
  Q_Baixa->ParamByName("DATA_FINAL")
      ->SetAsDateTime(rtl::TDateTime(std::floor(DataFinal->Date().Value) + 86399.0 / 86400.0));
  Q_Baixa->ParamByName("EMPRESA")->SetAsFloat(janela_.Empresa());
  Q_Baixa->ParamByName("LOCAL")->SetAsFloat(janela_.Local());
  const int i = cbTipoBaixa->ItemIndex();
  Q_Baixa->ParamByName("TIPO_BAIXA")
      ->SetAsFloat(i > 0 && i < static_cast<int>(tipos_.size()) ? tipos_[static_cast<size_t>(i)] : 0);
  Q_Baixa->Open();
  valor_total_ = 0;
  quantidade_ = 0;
  for (Q_Baixa->First(); !Q_Baixa->Eof(); Q_Baixa->Next()) {
    valor_total_ += Num(*Q_Baixa, "VALOR");
    ++quantidade_;
  }
  Q_Baixa->First();
  lbQuantidade->SetCaption(std::to_string(quantidade_));
  lbValorTotal->SetCaption(rtl::FormatFloat("##,###,##0.00", valor_total_));
  const bool vazio = Q_Baixa->IsEmpty();
  b_modifica->SetEnabled(!vazio);
  b_cancelar->SetEnabled(!vazio && janela_.permite_cancelar == 1);
  if (vazio) {
    FechaDetalhes();
    SpeedButton2->SetEnabled(false);
    B_Imprime->SetVisible(false);
  } else {
    MudaLinha();
  }
}

void TAbaRecebimentosLiquidados::MudaLinha() {
  FechaDetalhes();
  const TTipoLiquidado tipo = TipoLinha();
  data::TQuery* d = nullptr;
  switch (tipo) {
    case TTipoLiquidado::Direto:
      d = Q_Recebimento_Fatura;
      d->ParamByName("SEQUENCIAL_RECEBIMENTO_FATURA")
          ->SetValue(Q_Baixa->FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA")->Value());
      break;
    case TTipoLiquidado::Banco:
      d = Q_Recebimento;
      d->ParamByName("MOVIMENTO_BANCARIO")
          ->SetValue(Q_Baixa->FieldByName("MOVIMENTO_BANCARIO")->Value());
      break;
    case TTipoLiquidado::Cheque:
      d = Q_Recebimento_Titulo_Cheque;
      d->ParamByName("CHEQUE_PRE")->SetValue(Q_Baixa->FieldByName("CHEQUE_PRE")->Value());
      break;
    case TTipoLiquidado::Conversao:
      d = Q_Recebimento_Conversao;
      d->ParamByName("SEQUENCIAL_CONVERSAO")
          ->SetValue(Q_Baixa->FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA")->Value());
      break;
    case TTipoLiquidado::Nenhum:
      break;
  }
  if (d) {
    d->Open();
    DS_Detalhe->SetDataSet(d);
  }
  const bool lista = tipo != TTipoLiquidado::Nenhum;
  b_modifica->SetEnabled(lista && tipo != TTipoLiquidado::Conversao);
  SpeedButton2->SetEnabled(tipo == TTipoLiquidado::Banco && janela_.permite_cancelar == 1);
  B_Imprime->SetVisible(tipo == TTipoLiquidado::Conversao);
}

void TAbaRecebimentosLiquidados::SpeedButton1Click(TObject*) {
  if (std::floor(DataFinal->Date().Value) < std::floor(DataInicial->Date().Value)) {
    MessageDlg("Data Inicial não pode ser maior que Data Final !", mtError, {mbOK});
    return;
  }
  AbreLista();
}

void TAbaRecebimentosLiquidados::b_cancelarClick(TObject* Sender) {
  const TTipoLiquidado tipo = TipoLinha();
  if (tipo == TTipoLiquidado::Nenhum || janela_.permite_cancelar != 1) return;
  if (MessageDlg("Deseja Realmente Cancelar a Baixa ?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  data::TQuery& b = *Q_Baixa;
  // One step: a refusal or a failure undoes only this reversal.
  data::EmPasso(Database1(), [&] {
    switch (tipo) {
      case TTipoLiquidado::Direto: {
        const rtl::Variant titulo = b.FieldByName("TITULO")->Value();
        if (Executa("DELETE FROM ZELTA_FIN.RECEBIMENTO_FATURA"
                    " WHERE SEQUENCIAL_RECEBIMENTO_FATURA = :K",
                    {{"K", b.FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA")->Value()}}) == 0)
          Mudou();
        Liquida(titulo);
        break;
      }
      case TTipoLiquidado::Banco: {
        const rtl::Variant movimento = b.FieldByName("MOVIMENTO_BANCARIO")->Value();
        const auto titulos = Titulos(
            "SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RECEBIMENTO_TITULO"
            " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :K",
            movimento);
        Executa("DELETE FROM ZELTA_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :K",
                {{"K", movimento}});
        if (Executa("DELETE FROM ZELTA_FIN.MOVIMENTO_BANCARIO"
                    " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :K",
                    {{"K", movimento}}) == 0)
          Mudou();
        for (const rtl::Variant& t : titulos) Liquida(t);
        break;
      }
      case TTipoLiquidado::Cheque: {
        const rtl::Variant cheque = b.FieldByName("CHEQUE_PRE")->Value();
        if (Titulos("SELECT SEQUENCIAL_CHEQUE_PRE FROM ZELTA_FIN.CHEQUE_PRE"
                    " WHERE SEQUENCIAL_CHEQUE_PRE = :K FOR UPDATE",
                    cheque)
                .empty())
          Mudou();
        Executa("BEGIN zelta_fin.pkg_cheque_pre.excluir(:sequencial_cheque_pre); END;",
                {{"sequencial_cheque_pre", cheque}});
        break;
      }
      case TTipoLiquidado::Conversao: {
        const rtl::Variant conversao = b.FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA")->Value();
        // A new title already received keeps its conversion.
        data::TQuery r(&Database1());
        r.SetSQLText(
            "SELECT D.NUMERO_TITULO FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER I"
            " JOIN ZELTA_FIN.TITULO_RECEBER D"
            "   ON D.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO"
            " WHERE I.SEQUENCIAL_CONVERSAO = :K AND NVL(D.VALOR_RECEBIDO, 0) <> 0");
        r.ParamByName("K")->SetValue(conversao);
        r.Open();
        if (!r.Eof())
          throw rtl::Exception("O título " + r.Fields()[0]->AsString() +
                               " gerado pela conversão já tem recebimento: cancele-o antes."
                               " Nada foi gravado.");
        const auto origens = Titulos(
            "SELECT SEQUENCIAL_TITULO_ORIGEM FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER"
            " WHERE SEQUENCIAL_CONVERSAO = :K AND SEQUENCIAL_TITULO_ORIGEM IS NOT NULL",
            conversao);
        const auto destinos = Titulos(
            "SELECT SEQUENCIAL_TITULO_DESTINO FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER"
            " WHERE SEQUENCIAL_CONVERSAO = :K AND SEQUENCIAL_TITULO_DESTINO IS NOT NULL",
            conversao);
        Executa("DELETE FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO ="
                " :sequencial_conversao",
                {{"sequencial_conversao", conversao}});
        if (Executa("DELETE FROM ZELTA_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO ="
                    " :sequencial_conversao",
                    {{"sequencial_conversao", conversao}}) == 0)
          Mudou();
        // What the host's triggers do when a conversion goes: its receipts of the origin
        // titles and its new titles go with it.
        for (const rtl::Variant& t : origens) {
          Executa("DELETE FROM ZELTA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_TITULO_RECEBER = :T"
                  " AND CODIGO_TIPO_BAIXA IN (SELECT K.CODIGO_TIPO_BAIXA"
                  " FROM ZELTA_FIN.TIPO_BAIXA K WHERE K.TIPO = 'V')",
                  {{"T", t}});
          Liquida(t);
        }
        for (const rtl::Variant& t : destinos)
          Executa("DELETE FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", t}});
        break;
      }
      case TTipoLiquidado::Nenhum:
        break;
    }
  });
  janela_.Reativa_Sql(Sender);
  AbreLista();
}

void TAbaRecebimentosLiquidados::SpeedButton2Click(TObject* Sender) {
  if (TipoLinha() != TTipoLiquidado::Banco || janela_.permite_cancelar != 1) return;
  data::TQuery& d = *Q_Recebimento;
  if (!d.Active() || d.IsEmpty()) return;
  const rtl::Variant movimento = d.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->Value();
  const rtl::Variant titulo = d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  bool restam = true;
  data::EmPasso(Database1(), [&] {
    if (Executa("DELETE FROM ZELTA_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M"
                " AND SEQUENCIAL_TITULO_RECEBER = :T",
                {{"M", movimento}, {"T", titulo}}) == 0)
      Mudou();
    // Reopened from what it still has received elsewhere.
    Liquida(titulo);
    data::TQuery s(&Database1());
    s.SetSQLText(
        "SELECT COUNT(*) QUANTIDADE, NVL(SUM(VALOR_LIQUIDO), 0) VALOR"
        " FROM ZELTA_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M");
    s.ParamByName("M")->SetValue(movimento);
    s.Open();
    restam = Num(s, "QUANTIDADE") > 0;
    if (restam)
      Executa("UPDATE ZELTA_FIN.MOVIMENTO_BANCARIO SET VALOR = :V"
              " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
              {{"V", s.FieldByName("VALOR")->Value()}, {"M", movimento}});
    else
      Executa("DELETE FROM ZELTA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
              {{"M", movimento}});
  });
  // The list shows the movement's new value, or no longer shows it.
  AbreLista();
  if (restam) Q_Baixa->Locate("MOVIMENTO_BANCARIO", movimento);
  janela_.Reativa_Sql(Sender);
}

void TAbaRecebimentosLiquidados::b_modificaClick(TObject*) {
  const TTipoLiquidado tipo = TipoLinha();
  data::TQuery* d = Detalhe();
  if (!d || d->IsEmpty() || tipo == TTipoLiquidado::Conversao || !DialogoContas) return;
  std::string tabela, onde;
  std::vector<std::pair<std::string, rtl::Variant>> chaves;
  switch (tipo) {
    case TTipoLiquidado::Direto:
      tabela = "RECEBIMENTO_FATURA";
      onde = "R.SEQUENCIAL_RECEBIMENTO_FATURA = :K1";
      chaves = {{"K1", d->FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA")->Value()}};
      break;
    case TTipoLiquidado::Banco:
      tabela = "RECEBIMENTO_TITULO";
      onde = "R.SEQUENCIAL_MOVIMENTO_BANCARIO = :K1 AND R.SEQUENCIAL_TITULO_RECEBER = :K2";
      chaves = {{"K1", d->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->Value()},
                {"K2", d->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value()}};
      break;
    case TTipoLiquidado::Cheque:
      tabela = "RECEBIMENTO_TITULO_CHEQUE";
      onde = "R.ID_RECEBIMENTO_TITULO_CHEQUE = :K1";
      chaves = {{"K1", d->FieldByName("ID_RECEBIMENTO_TITULO_CHEQUE")->Value()}};
      break;
    default:
      return;
  }
  auto q = std::make_unique<data::TQuery>(&Database1());
  q->SetSQLText(
      "SELECT R.VALOR_BRUTO, R.VALOR_LIQUIDO, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0)"
      " ACRESCIMOS, NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS, R.CONTA_ACRESCIMO1,"
      " R.CONTA_ACRESCIMO2, R.CONTA_DESCONTO1, R.CONTA_DESCONTO2, CA1.CONTA CONTA_CA1,"
      " CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2, T.NUMERO_TITULO,"
      " T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN." +
      tabela +
      " R JOIN ZELTA_FIN.TITULO_RECEBER T"
      " ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
      " LEFT JOIN ZELTA_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = R.CONTA_ACRESCIMO1"
      " LEFT JOIN ZELTA_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = R.CONTA_ACRESCIMO2"
      " LEFT JOIN ZELTA_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = R.CONTA_DESCONTO1"
      " LEFT JOIN ZELTA_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = R.CONTA_DESCONTO2"
      " WHERE " +
      onde);
  for (const auto& [nome, valor] : chaves) q->ParamByName(nome)->SetValue(valor);
  q->SetCachedUpdates(true);
  q->Open();
  for (const char* c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMOS", "DESCONTOS"})
    q->FieldByName(c)->SetDisplayFormat(",0.00");
  if (q->IsEmpty()) {
    FechaDetalhes();
    Mudou();
  }
  const bool gravado = DialogoContas(*q);
  if (gravado) {
    data::EmPasso(Database1(), [&] {
      data::TQuery u(&Database1());
      std::string where = onde;
      for (std::string::size_type i; (i = where.find("R.")) != std::string::npos;) where.erase(i, 2);
      u.SetSQLText("UPDATE ZELTA_FIN." + tabela +
                   " SET CONTA_ACRESCIMO1 = :CA1, CONTA_ACRESCIMO2 = :CA2,"
                   " CONTA_DESCONTO1 = :CD1, CONTA_DESCONTO2 = :CD2 WHERE " +
                   where);
      for (const auto& [param, campo] : std::initializer_list<std::pair<const char*, const char*>>{
               {"CA1", "CONTA_ACRESCIMO1"}, {"CA2", "CONTA_ACRESCIMO2"},
               {"CD1", "CONTA_DESCONTO1"}, {"CD2", "CONTA_DESCONTO2"}})
        u.ParamByName(param)->SetValue(q->FieldByName(campo)->Value());
      for (const auto& [nome, valor] : chaves) u.ParamByName(nome)->SetValue(valor);
      u.ExecSQL();
      if (u.RowsAffected() == 0) Mudou();
    });
  }
  MudaLinha();
}

void TAbaRecebimentosLiquidados::B_ImprimeClick(TObject*) {
  if (TipoLinha() != TTipoLiquidado::Conversao || !ImprimeNotas) return;
  const auto destinos = Titulos(
      "SELECT SEQUENCIAL_TITULO_DESTINO FROM ZELTA_FIN.ITEM_CONVERSAO_RECEBER"
      " WHERE SEQUENCIAL_CONVERSAO = :K AND SEQUENCIAL_TITULO_DESTINO IS NOT NULL"
      " ORDER BY SEQUENCIAL_ITEM_CONVERSAO",
      Q_Baixa->FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA")->Value());
  std::vector<double> titulos;
  for (const rtl::Variant& t : destinos) titulos.push_back(t.AsFloat());
  ImprimeNotas(titulos);
}

TF_Recebimento_Titulo_Contas::TF_Recebimento_Titulo_Contas(TComponent* AOwner,
                                                           data::TDataSource* recebimento)
    : TFilter(AOwner), recebimento_(recebimento) {
  SetName("F_Recebimento_Titulo_Contas");
  SetCaption("Contas do Recebimento");
  SetClientWidth(460);
  SetClientHeight(290);
  SetPosition(poScreenCenter);
  using controles::Rotulo;
  auto valor = [this](const char* nome, const char* rotulo, const char* coluna, int y) {
    Rotulo(this, this, rotulo, 12, y + 3);
    auto* e = controles::Ligado<TDBEdit>(this, this, nome, recebimento_, coluna, 160, y, 110);
    e->SetReadOnly(true);
    e->SetEnabled(false);
  };
  valor("DBEditBruto", "Valor Bruto", "VALOR_BRUTO", 50);
  valor("DBEditAcrescimos", "Acréscimos", "ACRESCIMOS", 78);
  valor("DBEditDescontos", "Descontos", "DESCONTOS", 106);
  valor("DBEditLiquido", "Valor Líquido", "VALOR_LIQUIDO", 134);
  auto conta = [this](const char* nome, const char* rotulo, int y) {
    Rotulo(this, this, rotulo, 12, y + 3);
    return controles::Campo(this, this, nome, 160, y, 110);
  };
  EditContaAcrescimo1 = conta("EditContaAcrescimo1", "Conta Acréscimo 1", 170);
  EditContaAcrescimo2 = conta("EditContaAcrescimo2", "Conta Acréscimo 2", 198);
  EditContaDesconto1 = conta("EditContaDesconto1", "Conta Desconto 1", 226);
  EditContaDesconto2 = conta("EditContaDesconto2", "Conta Desconto 2", 254);
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Recebimento_Titulo_Contas::FormShow(TObject*) {
  data::TDataSet& r = *recebimento_->DataSet();
  EditContaAcrescimo1->SetText(r.FieldByName("CONTA_CA1")->AsString());
  EditContaAcrescimo2->SetText(r.FieldByName("CONTA_CA2")->AsString());
  EditContaDesconto1->SetText(r.FieldByName("CONTA_CD1")->AsString());
  EditContaDesconto2->SetText(r.FieldByName("CONTA_CD2")->AsString());
}

void TF_Recebimento_Titulo_Contas::B_OKClick(TObject*) {
  data::TDataSet& r = *recebimento_->DataSet();
  r.Edit();
  // The visible number becomes the account's code in the title's company; unknown, none.
  for (const auto& [edit, campo] : std::initializer_list<std::pair<TEdit*, const char*>>{
           {EditContaAcrescimo1, "CONTA_ACRESCIMO1"}, {EditContaAcrescimo2, "CONTA_ACRESCIMO2"},
           {EditContaDesconto1, "CONTA_DESCONTO1"}, {EditContaDesconto2, "CONTA_DESCONTO2"}}) {
    const std::string numero = rtl::Trim(edit->Text());
    rtl::Variant codigo;
    if (!numero.empty()) {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "SELECT CODIGO_CONTA_CONTABIL FROM ZELTA_FIS.CONTA_CONTABIL"
          " WHERE CONTA = :N AND CODIGO_EMPRESA = :E");
      q.ParamByName("N")->SetAsFloat(rtl::StrToFloatDef(numero, -1));
      q.ParamByName("E")->SetValue(r.FieldByName("CODIGO_EMPRESA")->Value());
      q.Open();
      if (!q.Eof()) codigo = q.Fields()[0]->Value();
    }
    r.FieldByName(campo)->SetValue(codigo);
  }
  r.Post();
  SetTag(1);
  SetModalResult(mrOk);
}

void TF_Recebimento_Titulo_Contas::B_CancelaClick(TObject*) {
  SetTag(0);
  SetModalResult(mrCancel);
}
