// The header groups "Ordem Compra", "Ordem Abastecimento" and "Ordem Compra Animais" of the
// inbound-note detail window: the purchase orders the note delivers (each link entered in
// "Detalhes Ordem Compra"), the totals the orders give the note, the requester, the fuelling
// orders of freight trips and the cattle purchase orders the note settles.
#include <cmath>

#include "frame/routines/Consulta.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

constexpr const char* kMsgPendente = "Grave ou cancele as alterações pendentes antes de continuar.";
constexpr const char* kMsgVariasOrdens =
    "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias "
    "Ordens de Compra para a mesma nota fiscal. Por favor verifique.";

constexpr const char* kSqlOrdensEntregues =
    "SELECT E.ID_ORDEM_COMPRA_ENTREGUE, E.SEQUENCIAL_NOTA_ENTRADA, E.SEQUENCIAL_ORDEM_COMPRA,\n"
    "       NVL(E.ANO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA) ANO_ORDEM_COMPRA,\n"
    "       NVL(E.NUMERO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA) NUMERO_ORDEM_COMPRA,\n"
    "       NVL(E.NUMERO_ORDEM, O.NUMERO_ORDEM) NUMERO_ORDEM, E.CODIGO_EMPENHO,\n"
    "       O.DATA_EMISSAO, O.VALOR_TOTAL,\n"
    "       SUBSTR(NVL(CP.DESCRICAO, ZELTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(\n"
    "              E.NUMERO_ORDEM_COMPRA, E.ANO_ORDEM_COMPRA)), 1, 40) PRAZO_PAGAMENTO\n"
    "  FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
    "  LEFT JOIN ZELTA_MAT.ORDEM_COMPRA O ON O.SEQUENCIAL_ORDEM_COMPRA = "
    "E.SEQUENCIAL_ORDEM_COMPRA\n"
    "  LEFT JOIN ZELTA_MAT.COTACAO_COMPRA CC\n"
    "    ON CC.ANO_PROCESSO = O.ANO_PROCESSO AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
    "  LEFT JOIN ZELTA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
    "    ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA AND CF.CODIGO_FORNECEDOR = "
    "O.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZELTA_MAT.CONDICAO_PAGAMENTO_COMPRA CP\n"
    "    ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA\n"
    " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY E.ID_ORDEM_COMPRA_ENTREGUE";

constexpr const char* kSqlAbastecimentos =
    "SELECT A.ID_CTE_VIAGEM_ABASTECIMENTO, A.CODIGO_ORDEM_ABASTECIMENTO, A.ID_CTE_VIAGEM,\n"
    "       V.DATA_EMISSAO\n"
    "  FROM ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO A\n"
    "  LEFT JOIN ZELTA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM\n"
    " WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO, A.ID_CTE_VIAGEM_ABASTECIMENTO";

constexpr const char* kSqlOrdensAnimais =
    "SELECT L.ID_NOTA_ENTRADA_ORD_COMP_GADO, L.SEQUENCIAL_NOTA_ENTRADA, L.ID_ORDEM_COMPRA_GADO,\n"
    "       EN.NOME PECUARISTA, PR.DESCRICAO PROPRIEDADE, O.VALOR_TOTAL\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO L\n"
    "  JOIN ZELTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO\n"
    "  LEFT JOIN ZELTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = "
    "O.ID_PROPRIEDADE_RURAL\n"
    "  LEFT JOIN ZELTA_PEC.PECUARISTA P ON P.ID_PECUARISTA = O.ID_PECUARISTA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = P.ID_ENTIDADE\n"
    " WHERE L.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY L.ID_NOTA_ENTRADA_ORD_COMP_GADO";

TcxGrid* GradeGrupo(TForm* dono, TWinControl* pai, const char* nome, TcxGridDBTableView*& view,
                    const char* nomeView, data::TDataSource* ds, int x, int y, int largura,
                    int altura) {
  auto* g = new TcxGrid(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetBounds(x, y, largura, altura);
  view = new TcxGridDBTableView(dono);
  view->SetName(nomeView);
  view->SetDataSource(ds);
  view->Editing = false;
  g->SetActiveView(view);
  return g;
}

TSpeedButton* BotaoGrupo(TForm* dono, TWinControl* pai, const char* nome, const char* legenda,
                         int x, int y) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetCaption(legenda);
  b->SetBounds(x, y, 84, 24);
  return b;
}

}  // namespace

// ------------------------------------------------------------------------------ layout

void TF_Nota_Entrada_Detalhe_Novo::MontaOrdensCompra() {
  using controles::Coluna;
  // Links of the note to orders: the dialog edits the current one; saved rows stay apart from
  // the note's own save.
  data::TQuery& q = *Q_Ordem_Compra_Entregue;
  q.SetSQLText(kSqlOrdensEntregues);
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(data::ftFloat);
  q.SetCachedUpdates(true);
  Upd_Ordem_Compra_Entregue = std::make_unique<data::TUpdateSQL>();
  rtl::TStringList ins, mod, del;
  ins.SetText(
      "INSERT INTO ZELTA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE,\n"
      " SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,\n"
      " NUMERO_ORDEM, CODIGO_EMPENHO)\n"
      "VALUES (:ID_ORDEM_COMPRA_ENTREGUE, :SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_ORDEM_COMPRA,\n"
      " :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA, :NUMERO_ORDEM, :CODIGO_EMPENHO)");
  mod.SetText(
      "UPDATE ZELTA_MAT.ORDEM_COMPRA_ENTREGUE SET SEQUENCIAL_ORDEM_COMPRA = "
      ":SEQUENCIAL_ORDEM_COMPRA,\n"
      " ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA,\n"
      " NUMERO_ORDEM = :NUMERO_ORDEM, CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
      " WHERE ID_ORDEM_COMPRA_ENTREGUE = :OLD_ID_ORDEM_COMPRA_ENTREGUE");
  del.SetText(
      "DELETE FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE"
      " WHERE ID_ORDEM_COMPRA_ENTREGUE = :OLD_ID_ORDEM_COMPRA_ENTREGUE");
  Upd_Ordem_Compra_Entregue->SetInsertSQL(ins);
  Upd_Ordem_Compra_Entregue->SetModifySQL(mod);
  Upd_Ordem_Compra_Entregue->SetDeleteSQL(del);
  Upd_Ordem_Compra_Entregue->SetModifyNoRowMessage(
      "A ordem de compra foi desvinculada por outro usuário. Feche e abra a nota novamente.");
  Upd_Ordem_Compra_Entregue->SetDeleteNoRowMessage(
      "A ordem de compra já foi desvinculada por outro usuário. Feche e abra a nota novamente.");
  q.SetUpdateObject(Upd_Ordem_Compra_Entregue.get());
  q.AfterInsert = [this](data::TDataSet& d) { Q_Ordem_Compra_EntregueAfterInsert(d); };
  q.BeforePost = [this](data::TDataSet& d) { Q_Ordem_Compra_EntregueBeforePost(d); };
  q.AfterOpen = [this](data::TDataSet&) {
    Q_Ordem_Compra_Entregue->FieldByName("VALOR_TOTAL")->SetDisplayFormat("###,###,##0.00");
  };
  DS_Ordem_Compra_Entregue =
      Own<data::TDataSource>(this, "DS_Ordem_Compra_Entregue", "TDataSource");
  DS_Ordem_Compra_Entregue->SetDataSet(&q);

  GroupBox1->SetHeight(150);
  grdOrdemCompra = GradeGrupo(this, GroupBox1, "grdOrdemCompra", viewOrdemCompra, "viewOrdemCompra",
                              DS_Ordem_Compra_Entregue, 184, 14, 420, 104);
  Coluna(viewOrdemCompra, "ANO_ORDEM_COMPRA", "Ano", 50);
  Coluna(viewOrdemCompra, "NUMERO_ORDEM_COMPRA", "Número", 80);
  Coluna(viewOrdemCompra, "CODIGO_EMPENHO", "Conta Contábil", 110);
  Coluna(viewOrdemCompra, "PRAZO_PAGAMENTO", "Prazo Pagamento", 170);
  b_add_ordem->SetHint("Adiciona registro ");
  b_exclui_ordem->SetHint("Exclui registro ");
  b_add_ordem->OnClick = [this](TObject* s) { b_add_ordemClick(s); };
  b_exclui_ordem->OnClick = [this](TObject* s) { b_exclui_ordemClick(s); };
  b_solicitante = controles::Pesquisa(this, panel_Solicitante, "b_solicitante", 144, 3);
  b_solicitante->OnClick = [this](TObject* s) { b_solicitanteClick(s); };
  if (TControl* nome = Find<TControl>("DBTextSolicitante")) nome->SetLeft(172);
  DBEdit35->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  DBEdit35->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_solicitante->Enabled()) b_solicitante->Click();
  };

  // Fuelling orders of trips at the supplier's station.
  Q_OrdemAbastecimento->SetSQLText(kSqlAbastecimentos);
  Q_OrdemAbastecimento->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(data::ftFloat);
  Q_OrdemAbastecimento->AfterOpen = [this](data::TDataSet&) {
    Q_OrdemAbastecimento->FieldByName("CODIGO_ORDEM_ABASTECIMENTO")->SetDisplayFormat("#00000");
  };
  DS_OrdemAbastecimento = Own<data::TDataSource>(this, "DS_OrdemAbastecimento", "TDataSource");
  DS_OrdemAbastecimento->SetDataSet(Q_OrdemAbastecimento);
  gbOrdemAbastecimento->SetHeight(130);
  btnAdicionaOrdemAbastecimento =
      BotaoGrupo(this, gbOrdemAbastecimento, "btnAdicionaOrdemAbastecimento", "Adicionar", 8, 18);
  btnExcluiOrdemAbastecimento =
      BotaoGrupo(this, gbOrdemAbastecimento, "btnExcluiOrdemAbastecimento", "Excluir", 96, 18);
  grdOrdemAbastecimento =
      GradeGrupo(this, gbOrdemAbastecimento, "grdOrdemAbastecimento", viewOrdemAbastecimento,
                 "viewOrdemAbastecimento", DS_OrdemAbastecimento, 184, 14, 420, 108);
  Coluna(viewOrdemAbastecimento, "CODIGO_ORDEM_ABASTECIMENTO", "Abastecimento", 110);
  Coluna(viewOrdemAbastecimento, "ID_CTE_VIAGEM", "Viagem", 100);
  Coluna(viewOrdemAbastecimento, "DATA_EMISSAO", "Data Emissão", 120);
  btnAdicionaOrdemAbastecimento->OnClick = [this](TObject* s) {
    btnAdicionaOrdemAbastecimentoClick(s);
  };
  btnExcluiOrdemAbastecimento->OnClick = [this](TObject* s) {
    btnExcluiOrdemAbastecimentoClick(s);
  };

  // Cattle purchase orders.
  qryOrdCompAnimais->SetSQLText(kSqlOrdensAnimais);
  qryOrdCompAnimais->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetDataType(data::ftFloat);
  qryOrdCompAnimais->AfterOpen = [this](data::TDataSet&) {
    qryOrdCompAnimais->FieldByName("VALOR_TOTAL")->SetDisplayFormat("###,###,##0.00");
  };
  DS_OrdCompAnimais = Own<data::TDataSource>(this, "DS_OrdCompAnimais", "TDataSource");
  DS_OrdCompAnimais->SetDataSet(qryOrdCompAnimais);
  groupOrdemCompraAnimais->SetHeight(130);
  grdOrdCompAnimais =
      GradeGrupo(this, groupOrdemCompraAnimais, "grdOrdCompAnimais", viewOrdCompAnimais,
                 "viewOrdCompAnimais", DS_OrdCompAnimais, 184, 14, 420, 108);
  Coluna(viewOrdCompAnimais, "ID_ORDEM_COMPRA_GADO", "Número", 70);
  Coluna(viewOrdCompAnimais, "PECUARISTA", "Pecuarista", 140);
  Coluna(viewOrdCompAnimais, "PROPRIEDADE", "Propriedade", 110);
  Coluna(viewOrdCompAnimais, "VALOR_TOTAL", "Valor Total", 90);
  btnAdicionaOc->OnClick = [this](TObject* s) { btnAdicionaOcClick(s); };
  btnExcluiOc->OnClick = [this](TObject* s) { btnExcluiOcClick(s); };

  F_Ordem = new TF_Nota_Entrada_Detalhe_Ordem_Novo(*this);
}

// ------------------------------------------------------------------------------ helpers

void TF_Nota_Entrada_Detalhe_Novo::ExigeSessaoLivre() const {
  if (Database1().InTransaction()) {
    MessageDlg(kMsgPendente, mtWarning, {mbOK});
    rtl::Abort();
  }
}

int TF_Nota_Entrada_Detalhe_Novo::PermiteVariasOrdens() const {
  return static_cast<int>(Num(ValorConsulta(
      "SELECT NVL(MAX(PERMITE_VARIAS_ORDENS_COMPRA), 0) FROM ZELTA_MAT.NOTA_ENTRADA_PARAMETROS"
      " WHERE CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", MainTable->FieldByName("CODIGO_EMPRESA")->Value()}})));
}

std::string TF_Nota_Entrada_Detalhe_Novo::CnpjGrupoFornecedor() const {
  data::TQuery& n = *MainTable;
  const std::string matriz =
      n.FindField("CGC_MATRIZ") ? rtl::Trim(Txt(n.FieldByName("CGC_MATRIZ")->Value())) : "";
  return matriz.empty() ? rtl::Trim(Txt(n.FieldByName("CGC_FORNECEDOR")->Value())) : matriz;
}

void TF_Nota_Entrada_Detalhe_Novo::GeraItensOrdem(double ano, double numero) {
  data::TDatabase& db = Database1();
  if (db.InTransaction()) throw rtl::Exception(kMsgPendente);
  data::EmPasso(db, [&] {
    data::TQuery b(&db);
    b.SetSQLText(
        "BEGIN ZELTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA(:SEQUENCIAL_NOTA, :ANO, :ORDEM); END;");
    b.ParamByName("SEQUENCIAL_NOTA")->SetAsFloat(SequencialNota());
    b.ParamByName("ANO")->SetAsFloat(ano);
    b.ParamByName("ORDEM")->SetAsFloat(numero);
    b.ExecSQL();
  });
  ReabreDaNota(*Q_Item_Entrada);
}

// ------------------------------------------------------------------------ delivered orders

void TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick(TObject*) {
  if (!b_add_ordem->Enabled()) return;
  const bool itens = Num(ValorConsulta("SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA"
                                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                                       {{"NOTA", rtl::Variant(SequencialNota())}})) > 0;
  if (itens && MessageDlg("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a "
                          "Operação ?",
                          mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  GravaEEdita();
  ExigeSessaoLivre();
  ReabreDaNota(*Q_Ordem_Compra_Entregue);
  if (PermiteVariasOrdens() == 0 && !Q_Ordem_Compra_Entregue->IsEmpty()) {
    MessageDlg(kMsgVariasOrdens, mtError, {mbOK});
    rtl::Abort();
  }
  F_Ordem->NovoRegistro(*Q_Ordem_Compra_Entregue);
  ReabreDaNota(*Q_Ordem_Compra_Entregue);
  PesoNota();
  DBEdit7Exit(DBEdit7);
  TotalDigitadoExit(DBEdit29);
  GravaEEdita();
  // The current item may now be one of a delivered order.
  VerificaHistoricoOC();
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_ordemClick(TObject*) {
  if (!b_exclui_ordem->Enabled()) return;
  data::TQuery& q = *Q_Ordem_Compra_Entregue;
  if (!q.Active() || q.IsEmpty()) return;
  ExigeSessaoLivre();
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // The orders take back what the note received before the link goes, in one step.
  const rtl::Variant id = q.FieldByName("ID_ORDEM_COMPRA_ENTREGUE")->Value();
  data::EmPasso(Database1(), [&] {
    data::TQuery b(&Database1());
    b.SetSQLText(
        "BEGIN ZELTA_MAT.PKG_NOTA_ENTRADA.AtualizaOrdemCompra(:sequencial_nota_entrada); END;");
    b.ParamByName("sequencial_nota_entrada")->SetAsFloat(SequencialNota());
    b.ExecSQL();
    data::TQuery d(&Database1());
    d.SetSQLText(
        "DELETE FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE ID_ORDEM_COMPRA_ENTREGUE = :ID"
        " AND SEQUENCIAL_NOTA_ENTRADA = :NOTA");
    d.ParamByName("ID")->SetValue(id);
    d.ParamByName("NOTA")->SetAsFloat(SequencialNota());
    d.ExecSQL();
    if (d.RowsAffected() == 0)
      throw rtl::Exception(
          "A ordem de compra já foi desvinculada por outro usuário. Feche e abra a nota "
          "novamente.");
  });
  ReabreDaNota(q);
  VerificaHistoricoOC();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterInsert(data::TDataSet& d) {
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueBeforePost(data::TDataSet& d) {
  const std::string documento = rtl::Trim(Txt(d.FieldByName("NUMERO_ORDEM")->Value()));
  const rtl::Variant nota = rtl::Variant(SequencialNota());
  const rtl::Variant proprio = d.FieldByName("ID_ORDEM_COMPRA_ENTREGUE")->Value();
  // Other links of the note, or (ordem given) other links of the note to that order.
  auto outras = [&](const rtl::Variant& ordem) {
    data::TQuery c(&Database1());
    c.SetSQLText(std::string("SELECT COUNT(*) FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE"
                             " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                             "   AND ID_ORDEM_COMPRA_ENTREGUE <> :ID") +
                 (ordem.IsNull() ? "" : " AND SEQUENCIAL_ORDEM_COMPRA = :ORDEM"));
    c.ParamByName("NOTA")->SetValue(nota);
    c.ParamByName("ID")->SetAsFloat(proprio.IsNull() ? -1.0 : Num(proprio));
    if (!ordem.IsNull()) c.ParamByName("ORDEM")->SetAsFloat(Num(ordem));
    c.Open();
    return Num(c.Fields()[0]->Value()) > 0;
  };
  // 1.
  if (PermiteVariasOrdens() == 0 && !documento.empty() && outras(rtl::Variant())) {
    MessageDlg(kMsgVariasOrdens, mtError, {mbOK});
    rtl::Abort();
  }
  // 2.
  if (documento.empty()) rtl::Abort();
  // 3.
  data::TQuery o(&Database1());
  o.SetSQLText(
      "SELECT O.SEQUENCIAL_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA,"
      " O.CODIGO_EMPENHO, O.DATA_EMISSAO,"
      " SUBSTR(NVL(CP.DESCRICAO, ZELTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO("
      "   O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)), 1, 40) PRAZO_PAGAMENTO"
      "  FROM ZELTA_MAT.ORDEM_COMPRA O"
      "  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR"
      "  LEFT JOIN ZELTA_MAT.COTACAO_COMPRA CC"
      "    ON CC.ANO_PROCESSO = O.ANO_PROCESSO AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO"
      "  LEFT JOIN ZELTA_MAT.COTACAO_COMPRA_FORNECEDOR CF"
      "    ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA"
      "   AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR"
      "  LEFT JOIN ZELTA_MAT.CONDICAO_PAGAMENTO_COMPRA CP"
      "    ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA"
      " WHERE TRIM(O.NUMERO_ORDEM) = :DOCUMENTO AND " +
      TF_Nota_Entrada_Detalhe_Ordem_Novo::GrupoFornecedor() +
      " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA");
  o.ParamByName("DOCUMENTO")->SetAsString(documento);
  o.ParamByName("GRUPO")->SetAsString(CnpjGrupoFornecedor());
  o.Open();
  if (o.IsEmpty()) {
    MessageDlg("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !", mtError,
               {mbOK});
    rtl::Abort();
  }
  // The same order twice on one note would only meet the key of the link.
  if (outras(o.FieldByName("SEQUENCIAL_ORDEM_COMPRA")->Value())) {
    MessageDlg(
        "Operação não permitida! Esta Ordem de Compra já está vinculada a esta Nota de "
        "Entrada.",
        mtError, {mbOK});
    rtl::Abort();
  }
  // 4.
  for (const char* c : {"SEQUENCIAL_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA",
                        "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
    d.FieldByName(c)->SetValue(o.FieldByName(c)->Value());
  if (d.FieldByName("ID_ORDEM_COMPRA_ENTREGUE")->IsNull())
    d.FieldByName("ID_ORDEM_COMPRA_ENTREGUE")
        ->SetValue(ValorConsulta("SELECT ZELTA_MAT.SQ_ORDEM_COMPRA_ENTREGUE.NEXTVAL FROM DUAL"));
  // 5.
  const rtl::Variant valida =
      BuscaValor("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "VALIDAR_EMISSAO_ORDEM_COMPRA",
                 "SEQUENCIAL_CATEGORIA_ENTRADA",
                 MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  const rtl::Variant emissaoOrdem = o.FieldByName("DATA_EMISSAO")->Value();
  const rtl::Variant emissaoNota = MainTable->FieldByName("DATA_EMISSAO")->Value();
  if (Num(valida) == 1 && !emissaoOrdem.IsNull() && !emissaoNota.IsNull() &&
      std::floor(emissaoOrdem.AsFloat()) > std::floor(emissaoNota.AsFloat())) {
    MessageDlg("A emissão da ordem compra (" +
                   rtl::FormatDateTime("dd/mm/yyyy", emissaoOrdem.AsDateTime()) +
                   ") não pode ser maior que a emissão da nota (" +
                   rtl::FormatDateTime("dd/mm/yyyy", emissaoNota.AsDateTime()) + ") !",
               mtError, {mbOK});
    rtl::Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::atualizaDados() {
  const rtl::Variant nota = rtl::Variant(SequencialNota());
  data::TQuery o(&Database1());
  o.SetSQLText(
      "SELECT NVL(SUM(CASE WHEN NVL(P.CONSIDERA_DESC_OC_NE, 0) = 1"
      "                    THEN NVL(O.VALOR_DESCONTOS, 0) ELSE 0 END), 0) DESCONTO,"
      "       NVL(SUM(NVL(O.IPI, 0)), 0) IPI, NVL(SUM(NVL(O.VALOR_ACRESCIMOS, 0)), 0) ACRESCIMOS"
      "  FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E"
      "  JOIN ZELTA_MAT.ORDEM_COMPRA O ON O.SEQUENCIAL_ORDEM_COMPRA = E.SEQUENCIAL_ORDEM_COMPRA"
      "  LEFT JOIN ZELTA_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA"
      " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA");
  o.ParamByName("NOTA")->SetValue(nota);
  o.Open();
  // A material without a type counts as goods.
  data::TQuery i(&Database1());
  i.SetSQLText(
      "SELECT NVL(SUM(CASE WHEN NVL(M.TIPO_MATERIAL, ' ') <> 'S' THEN NVL(I.VALOR_TOTAL, 0)"
      "                    ELSE 0 END), 0) PRODUTOS,"
      "       NVL(SUM(CASE WHEN M.TIPO_MATERIAL = 'S' THEN NVL(I.VALOR_TOTAL, 0) ELSE 0 END), 0)"
      " SERVICOS"
      "  FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E"
      "  JOIN ZELTA_MAT.ITEM_COMPRA I ON I.SEQUENCIAL_ORDEM_COMPRA = E.SEQUENCIAL_ORDEM_COMPRA"
      "  LEFT JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
      " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA");
  i.ParamByName("NOTA")->SetValue(nota);
  i.Open();
  data::TQuery& n = *MainTable;
  if (!n.Editing()) n.Edit();
  const double desconto = Num(o.FieldByName("DESCONTO")->Value());
  const double acrescimos = Num(o.FieldByName("ACRESCIMOS")->Value());
  n.FieldByName("TOTAL_PRODUTOS")->SetAsFloat(Num(i.FieldByName("PRODUTOS")->Value()));
  n.FieldByName("VALOR_SERVICO")->SetAsFloat(Num(i.FieldByName("SERVICOS")->Value()));
  n.FieldByName("VALOR_IPI")->SetAsFloat(Num(o.FieldByName("IPI")->Value()));
  const double produtos = Num(n.FieldByName("TOTAL_PRODUTOS")->Value());
  const double servicos = Num(n.FieldByName("VALOR_SERVICO")->Value());
  if ((desconto > 0 && produtos > 0) || servicos > 0) {
    n.FieldByName("DESCONTOS")->SetAsFloat(desconto);
    DBEdit8Exit(DBEdit8);
  }
  if ((acrescimos > 0 && produtos > 0) || servicos > 0) {
    n.FieldByName("DESPESAS_ACESSORIAS")->SetAsFloat(acrescimos);
    DBEdit9Exit(DBEdit9);
  }
}

// ------------------------------------------------------------------------------ requester

void TF_Nota_Entrada_Detalhe_Novo::b_solicitanteClick(TObject*) {
  if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
  data::TQuery& q = *F_PesquisaGlobal->Query;
  q.Close();
  q.SetDatabase(&Database1());
  q.SetSQLText(
      "Select f.nome \"Nome\", f.codigo_funcionario \"Código\" from ZELTA_RH.funcionario f,"
      " ZELTA_VEN.v_entidade e where f.id_entidade = e.id_entidade and f.nome like :wordsearch");
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const rtl::Variant v = F_PesquisaGlobal->Open();
  if (v.IsNull()) return;
  if (!MainTable->Editing()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_FUNCIONARIO")->SetValue(v);
  DBEdit11Exit(DBEdit35);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit11Exit(TObject*) {
  if (!Editando()) return;
  data::TQuery& n = *MainTable;
  const rtl::Variant codigo = n.FieldByName("CODIGO_FUNCIONARIO")->Value();
  const rtl::Variant nome =
      codigo.IsNull() ? rtl::Variant()
                      : BuscaValor("ZELTA_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO", codigo);
  if (n.FindField("NOME")) n.FieldByName("NOME")->SetValue(nome);
  if (nome.IsNull()) return;
  const rtl::Variant entidade =
      BuscaValor("ZELTA_RH.FUNCIONARIO", "ID_ENTIDADE", "CODIGO_FUNCIONARIO", codigo);
  if (EntidadeAtiva(static_cast<std::int64_t>(Num(entidade))) == 0) {
    MessageDlg(
        "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro "
        "de Entidades! ",
        mtError, {mbOK});
    if (DBEdit35->CanFocus()) DBEdit35->SetFocus();
    rtl::Abort();
  }
}

// ------------------------------------------------------------------------- fuelling orders

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOrdemAbastecimentoClick(TObject*) {
  if (!btnAdicionaOrdemAbastecimento->Enabled()) return;
  GravaEEdita();
  ExigeSessaoLivre();
  const rtl::Variant fornecedor = MainTable->FieldByName("CODIGO_FORNECEDOR")->Value();
  data::TParams p;
  p.CreateParam(data::ftFloat, "FORNECEDOR", data::ptInput)->SetValue(fornecedor);
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolha = F_PesquisaGlobal5->Open(
      "SELECT A.CODIGO_ORDEM_ABASTECIMENTO \"Abastecimento\", A.ID_CTE_VIAGEM \"Viagem\","
      " V.DATA_EMISSAO \"Data Emissão\""
      "  FROM ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO A"
      "  LEFT JOIN ZELTA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM"
      " WHERE A.DATA_CANCELAMENTO IS NULL AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL"
      "   AND A.CODIGO_FORNECEDOR = :FORNECEDOR",
      p, 1, 1, 0, pgWordSearch, "");
  if (!escolha.IsNull()) {
    // Another clerk may have linked or cancelled it since the list was read: the row is
    // taken only while it is still free.
    std::int64_t ligadas = 0;
    data::EmPasso(Database1(), [&] {
      data::TQuery u(&Database1());
      u.SetSQLText(
          "UPDATE ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = "
          ":SEQUENCIAL_NOTA_ENTRADA"
          " WHERE CODIGO_ORDEM_ABASTECIMENTO = :CODIGO_ORDEM_ABASTECIMENTO"
          "   AND SEQUENCIAL_NOTA_ENTRADA IS NULL AND DATA_CANCELAMENTO IS NULL"
          "   AND CODIGO_FORNECEDOR = :FORNECEDOR");
      u.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
      u.ParamByName("CODIGO_ORDEM_ABASTECIMENTO")->SetValue(escolha);
      u.ParamByName("FORNECEDOR")->SetValue(fornecedor);
      u.ExecSQL();
      ligadas = u.RowsAffected();
    });
    if (ligadas == 0)
      MessageDlg("A Ordem de Abastecimento " + Txt(escolha) +
                     " já foi vinculada a outra nota ou cancelada. Por favor verifique.",
                 mtWarning, {mbOK});
  }
  ReabreDaNota(*Q_OrdemAbastecimento);
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOrdemAbastecimentoClick(TObject*) {
  if (!btnExcluiOrdemAbastecimento->Enabled()) return;
  data::TQuery& q = *Q_OrdemAbastecimento;
  if (!q.Active() || q.IsEmpty()) return;
  ExigeSessaoLivre();
  if (MessageDlg("Deseja remover a Ordem de Abastecimento selecionada?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  const rtl::Variant id = q.FieldByName("ID_CTE_VIAGEM_ABASTECIMENTO")->Value();
  data::EmPasso(Database1(), [&] {
    data::TQuery u(&Database1());
    u.SetSQLText(
        "UPDATE ZELTA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = NULL"
        " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = :ID_CTE_VIAGEM_ABASTECIMENTO"
        "   AND SEQUENCIAL_NOTA_ENTRADA = :NOTA");
    u.ParamByName("ID_CTE_VIAGEM_ABASTECIMENTO")->SetValue(id);
    u.ParamByName("NOTA")->SetAsFloat(SequencialNota());
    u.ExecSQL();
  });
  ReabreDaNota(q);
}

// --------------------------------------------------------------------------- cattle orders

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick(TObject*) {
  if (!btnAdicionaOc->Enabled()) return;
  if (!MainTable->Editing()) MainTable->Edit();
  valida_ordem_compra_animais = false;
  try {
    Grava();
  } catch (...) {
    valida_ordem_compra_animais = true;
    throw;
  }
  valida_ordem_compra_animais = true;
  if (!MainTable->Editing()) MainTable->Edit();
  ExigeSessaoLivre();
  data::TParams p;
  p.CreateParam(data::ftFloat, "NOTA", data::ptInput)->SetAsFloat(SequencialNota());
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolha = F_PesquisaGlobal5->Open(
      "SELECT O.ID_ORDEM_COMPRA_GADO \"Número\","
      " TO_CHAR(O.VALOR_TOTAL, 'FM999G999G999D90') \"Valor\", P.ID_PECUARISTA \"Código\","
      " EN.NOME \"Pecuarista\", PR.DESCRICAO \"Propriedade\""
      "  FROM ZELTA_PEC.ORDEM_COMPRA_GADO O"
      "  LEFT JOIN ZELTA_PEC.PECUARISTA P ON P.ID_PECUARISTA = O.ID_PECUARISTA"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = P.ID_ENTIDADE"
      "  LEFT JOIN ZELTA_PEC.PROPRIEDADE_RURAL PR"
      "    ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL"
      " WHERE NVL(O.VALOR_TOTAL, 0) > 0"
      "   AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO L"
      "                    WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"
      "                      AND L.SEQUENCIAL_NOTA_ENTRADA = :NOTA)"
      " ORDER BY O.DATA_EMISSAO DESC",
      p, 1, 4, 0, pgWordSearch, "");
  if (!escolha.IsNull()) {
    data::EmPasso(Database1(), [&] {
      data::TQuery u(&Database1());
      u.SetSQLText(
          "INSERT INTO ZELTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO,"
          " SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)"
          " VALUES (ZELTA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO.NEXTVAL, :NOTA, :ORDEM)");
      u.ParamByName("NOTA")->SetAsFloat(SequencialNota());
      u.ParamByName("ORDEM")->SetValue(escolha);
      u.ExecSQL();
    });
  }
  ReabreDaNota(*qryOrdCompAnimais);
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick(TObject*) {
  if (!btnExcluiOc->Enabled()) return;
  data::TQuery& q = *qryOrdCompAnimais;
  if (!q.Active() || q.IsEmpty()) return;
  ExigeSessaoLivre();
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  const rtl::Variant id = q.FieldByName("ID_NOTA_ENTRADA_ORD_COMP_GADO")->Value();
  data::EmPasso(Database1(), [&] {
    data::TQuery u(&Database1());
    u.SetSQLText(
        "DELETE FROM ZELTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"
        " WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :ID");
    u.ParamByName("ID")->SetValue(id);
    u.ExecSQL();
  });
  ReabreDaNota(q);
}
