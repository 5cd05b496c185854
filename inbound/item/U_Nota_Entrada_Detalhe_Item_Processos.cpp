#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/item/CamposItemEntrada.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MaskUtils.h"

using namespace vcl;
using campositem::Num;

namespace {

constexpr const char* kMascaraProcesso = "9999999\\.99\\.9999\\.9\\.99\\.9999;0;_";

// Only the processes of the head company: the one of which the item's company is a branch
// (not an affiliate), or the company itself.
constexpr const char* kSqlProcessos =
    "SELECT P.ID_ITEM_ENTRADA_PROCESSO, P.SEQUENCIAL_ITEM_ENTRADA, P.TIPO,"
    " P.ID_REINF_PROCESSO_SUSPENSAO, P.VALOR, S.CODIGO_SUSPENSAO,"
    " S.CODIGO_INDICATIVO_SUSPENSAO, S.DATA_DECISAO, R.NUMERO_PROCESSO, R.CODIGO_TIPO_PROCESSO,"
    " I.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO, T.DESCRICAO DESCRICAO_TIPO_PROCESSO\n"
    "  FROM ZELTA_MAT.ITEM_ENTRADA_PROCESSO P\n"
    "  JOIN ZELTA_FIS.REINF_PROCESSO_SUSPENSAO S\n"
    "    ON S.ID_REINF_PROCESSO_SUSPENSAO = P.ID_REINF_PROCESSO_SUSPENSAO\n"
    "  JOIN ZELTA_FIS.REINF_PROCESSO R ON R.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO\n"
    "  JOIN ZELTA_FIS.V_REINF_INDICATIVO_SUSPENSAO I ON I.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO\n"
    "  LEFT JOIN ZELTA_FIS.V_REINF_TIPO_PROCESSO T ON T.CODIGO = R.CODIGO_TIPO_PROCESSO\n"
    " WHERE P.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND P.TIPO = :TIPO\n"
    "   AND R.CODIGO_EMPRESA = NVL((SELECT MIN(F.CODIGO_EMPRESA) FROM ZELTA_FIS.FILIAL F\n"
    "                                WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA\n"
    "                                  AND NVL(F.COLIGADA, 0) = 0), :CODIGO_EMPRESA)\n"
    " ORDER BY P.ID_ITEM_ENTRADA_PROCESSO";

// The suspensions of every process, for the search.
constexpr const char* kSqlPesquisa =
    "SELECT S.ID_REINF_PROCESSO_SUSPENSAO \"ID\", R.NUMERO_PROCESSO \"Numero Processo\","
    " I.DESCRICAO \"Indicativo Suspensão\","
    " DECODE(R.CODIGO_TIPO_PROCESSO, 1, 'Administrativo', 2, 'Judicial') \"Tipo Processo\","
    " R.DATA_INICIO_VALIDADE \"Inicio Validade\", R.DATA_FIM_VALIDADE \"Fim Validade\""
    "  FROM ZELTA_FIS.REINF_PROCESSO_SUSPENSAO S"
    "  JOIN ZELTA_FIS.REINF_PROCESSO R ON R.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO"
    "  JOIN ZELTA_FIS.V_REINF_INDICATIVO_SUSPENSAO I ON I.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO";

}  // namespace

TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(
    TComponent* AOwner, double pCodigoEmpresa, const std::string& pTipo,
    double pSequencialItemEntrada)
    : TF_Single_Form5(AOwner),
      FSequencialItemEntrada(pSequencialItemEntrada),
      FCodigoEmpresa(pCodigoEmpresa),
      FTipo(pTipo) {
  SetName("F_Nota_Entrada_Detalhe_Item_Processos");
  SetCaption("Valores não retidos por Processos Administrativos/Judiciais");
  SetClientWidth(900);
  SetClientHeight(340);
  SetPosition(poScreenCenter);

  qryItemProcesso = Own<data::TQuery>(this, "qryItemProcesso", "TQuery", &Database1());
  qryItemProcesso->SetSQLText(kSqlProcessos);
  qryItemProcesso->ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetDataType(data::ftFloat);
  qryItemProcesso->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  qryItemProcesso->ParamByName("TIPO")->SetDataType(data::ftString);
  updItemProcesso = Own<data::TUpdateSQL>(this, "updItemProcesso", "TUpdateSQL");
  updItemProcesso->SetInsertSQL(
      {"INSERT INTO ZELTA_MAT.ITEM_ENTRADA_PROCESSO (VALOR, ID_ITEM_ENTRADA_PROCESSO,",
       " ID_REINF_PROCESSO_SUSPENSAO, TIPO, SEQUENCIAL_ITEM_ENTRADA)",
       " VALUES (:VALOR, :ID_ITEM_ENTRADA_PROCESSO, :ID_REINF_PROCESSO_SUSPENSAO, :TIPO,",
       " :SEQUENCIAL_ITEM_ENTRADA)"});
  updItemProcesso->SetModifySQL(
      {"UPDATE ZELTA_MAT.ITEM_ENTRADA_PROCESSO SET VALOR = :VALOR,",
       " ID_REINF_PROCESSO_SUSPENSAO = :ID_REINF_PROCESSO_SUSPENSAO, TIPO = :TIPO,",
       " SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA",
       " WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO"});
  updItemProcesso->SetDeleteSQL(
      {"DELETE FROM ZELTA_MAT.ITEM_ENTRADA_PROCESSO",
       " WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO"});
  updItemProcesso->SetModifyNoRowMessage(
      "O processo foi excluído por outro usuário. Feche a janela e abra-a novamente.");
  qryItemProcesso->SetCachedUpdates(true);
  qryItemProcesso->SetUpdateObject(updItemProcesso);
  qryItemProcesso->BeforePost = [this](data::TDataSet& d) { BeforePost(d); };
  qryItemProcesso->AfterPost = [this](data::TDataSet&) { Aplica(); };
  qryItemProcesso->AfterDelete = [this](data::TDataSet&) { Aplica(); };
  qryItemProcesso->AfterOpen = [](data::TDataSet& d) {
    if (data::TField* f = d.FindField("VALOR")) f->SetDisplayFormat("R$ ,0.00");
  };
  dsItemProcesso = Own<data::TDataSource>(this, "dsItemProcesso", "TDataSource");
  dsItemProcesso->SetDataSet(qryItemProcesso);

  auto* botoes = new TPanel(this);
  botoes->SetName("pnlBotoes");
  botoes->SetParent(this);
  botoes->SetAlign(alTop);
  botoes->SetHeight(36);
  botoes->SetCaption("");
  b_add_obj_custo_empenho =
      controles::Botao(this, botoes, "b_add_obj_custo_empenho", "Adiciona", 8, 5, 90);
  b_exc_obj_custo_empenho =
      controles::Botao(this, botoes, "b_exc_obj_custo_empenho", "Exclui   ", 104, 5, 90);
  b_add_obj_custo_empenho->OnClick = [this](TObject* s) { b_add_obj_custo_empenhoClick(s); };
  b_exc_obj_custo_empenho->OnClick = [this](TObject* s) { b_exc_obj_custo_empenhoClick(s); };

  grdProcessosItemEntrada = new TcxGrid(this);
  grdProcessosItemEntrada->SetName("grdProcessosItemEntrada");
  grdProcessosItemEntrada->SetParent(this);
  grdProcessosItemEntrada->SetAlign(alClient);
  grdProcessosItemEntradaView = new TcxGridDBTableView(this);
  grdProcessosItemEntradaView->SetName("grdProcessosItemEntradaView");
  grdProcessosItemEntradaView->SetDataSource(dsItemProcesso);
  grdProcessosItemEntrada->SetActiveView(grdProcessosItemEntradaView);
  struct {
    const char* campo;
    const char* titulo;
    int largura;
  } colunas[] = {{"NUMERO_PROCESSO", "Processo", 170},
                 {"DESCRICAO_TIPO_PROCESSO", "Tipo", 110},
                 {"CODIGO_SUSPENSAO", "Código Indicativo", 120},
                 {"DESCRICAO_INDICATIVO_SUSPENSAO", "Indicativo de Suspensão", 250},
                 {"DATA_DECISAO", "Data Decisão", 100},
                 {"VALOR", "Valor Retido", 110}};
  for (const auto& c : colunas)
    controles::Coluna(grdProcessosItemEntradaView, c.campo, c.titulo, c.largura)->Editing = false;
  TcxGridDBColumn* valor = grdProcessosItemEntradaView->Columns(5);
  valor->Editing = true;
  valor->Alignment = taRightJustify;
  grdProcessosItemEntradaView->AddFooterSummary(valor, skSum, "R$ ,0.00");
  // The process is never typed: its cell opens the search.
  grdProcessosItemEntradaView->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn* c) {
    if (c && c->FieldName == "NUMERO_PROCESSO") PesquisaProcesso();
  };
}

void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  data::TQuery& q = *qryItemProcesso;
  q.Close();
  q.ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(FSequencialItemEntrada);
  q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(FCodigoEmpresa);
  q.ParamByName("TIPO")->SetAsString(FTipo);
  q.Open();
  if (data::TField* f = q.FindField("NUMERO_PROCESSO")) {
    f->SetEditMask(kMascaraProcesso);
    // Shown through the mask; stored as its digits.
    f->OnGetText = [](data::TField& campo, std::string& texto, bool) {
      texto = campo.IsNull() ? std::string()
                             : rtl::FormatMaskText(kMascaraProcesso, campo.AsString());
    };
  }
}

double TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos() {
  data::TQuery& q = *qryItemProcesso;
  double total = 0;
  if (!q.Active()) return total;
  for (q.First(); !q.Eof(); q.Next()) total += Num(q.FieldByName("VALOR")->Value());
  return total;
}

void TF_Nota_Entrada_Detalhe_Item_Processos::BeforePost(data::TDataSet& d) {
  if (!d.FieldByName("NUMERO_PROCESSO")->IsNull() && Num(d.FieldByName("VALOR")->Value()) <= 0) {
    MessageDlg("O valor retido não foi informado", mtError, {mbOK});
    rtl::Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Processos::Aplica() {
  data::TQuery& q = *qryItemProcesso;
  data::EmPasso(Database1(), [&] { q.ApplyUpdates(); });
  q.CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_add_obj_custo_empenhoClick(TObject*) {
  data::TQuery& q = *qryItemProcesso;
  if (q.State() == data::dsEdit || q.State() == data::dsInsert) q.Post();
  q.Append();
  q.FieldByName("ID_ITEM_ENTRADA_PROCESSO")
      ->SetValue(rtl::Variant(ProximoSequencial("ZELTA_MAT.SQ_ITEM_ENTRADA_PROCESSO")));
  q.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(FSequencialItemEntrada);
  q.FieldByName("TIPO")->SetAsString(FTipo);
  PesquisaProcesso();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::PesquisaProcesso() {
  data::TQuery& q = *qryItemProcesso;
  if (!q.Active()) return;
  auto* p = Create<TF_PesquisaGlobal5>(this);
  rtl::Variant id;
  try {
    id = p->Open(kSqlPesquisa, 1, 2, 1, pgWordSearch, "");
  } catch (...) {
    p->Free();
    throw;
  }
  p->Free();
  if (id.IsNull()) {
    if (q.State() == data::dsEdit || q.State() == data::dsInsert) q.Cancel();
    return;
  }
  data::TQuery s(&Database1());
  s.SetSQLText(
      "SELECT S.CODIGO_SUSPENSAO, S.CODIGO_INDICATIVO_SUSPENSAO, S.DATA_DECISAO,"
      " R.NUMERO_PROCESSO, R.CODIGO_TIPO_PROCESSO, I.DESCRICAO"
      "  FROM ZELTA_FIS.REINF_PROCESSO_SUSPENSAO S"
      "  JOIN ZELTA_FIS.REINF_PROCESSO R ON R.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO"
      "  JOIN ZELTA_FIS.V_REINF_INDICATIVO_SUSPENSAO I"
      "    ON I.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO"
      " WHERE S.ID_REINF_PROCESSO_SUSPENSAO = :ID");
  s.ParamByName("ID")->SetValue(id);
  s.Open();
  if (q.State() != data::dsEdit && q.State() != data::dsInsert) q.Edit();
  q.FieldByName("ID_REINF_PROCESSO_SUSPENSAO")->SetValue(id);
  if (s.IsEmpty()) return;
  const double tipo = Num(s.FieldByName("CODIGO_TIPO_PROCESSO")->Value());
  q.FieldByName("NUMERO_PROCESSO")->SetValue(s.FieldByName("NUMERO_PROCESSO")->Value());
  q.FieldByName("DESCRICAO_TIPO_PROCESSO")
      ->SetValue(tipo == 1   ? rtl::Variant(std::string("Administrativo"))
                 : tipo == 2 ? rtl::Variant(std::string("Judicial"))
                             : rtl::Variant());
  q.FieldByName("CODIGO_SUSPENSAO")->SetValue(s.FieldByName("CODIGO_SUSPENSAO")->Value());
  q.FieldByName("DESCRICAO_INDICATIVO_SUSPENSAO")->SetValue(s.FieldByName("DESCRICAO")->Value());
  q.FieldByName("DATA_DECISAO")->SetValue(s.FieldByName("DATA_DECISAO")->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_exc_obj_custo_empenhoClick(TObject*) {
  data::TQuery& q = *qryItemProcesso;
  if (!q.Active() || q.IsEmpty()) return;
  if (q.State() == data::dsInsert) {
    q.Cancel();
  } else {
    if (q.State() == data::dsEdit) q.Cancel();
    q.Delete();
  }
  if (grdProcessosItemEntrada->CanFocus()) grdProcessosItemEntrada->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick(TObject* Sender) {
  data::TQuery& q = *qryItemProcesso;
  if ((q.State() == data::dsEdit || q.State() == data::dsInsert) && RegistroAlterado(&q)) q.Post();
  TF_Single_Form5::B_SairClick(Sender);
}
