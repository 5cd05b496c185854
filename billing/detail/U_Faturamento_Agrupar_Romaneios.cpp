#include "billing/detail/U_Faturamento_Agrupar_Romaneios.h"

#include <string>
#include <vector>

#include "frame/forms/C_Global_Form.h"
#include "billing/detail/GradeConsulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/LinhasAlteradas.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

constexpr TColunaGrade kColunas[] = {
    {"SEQUENCIAL_ROMANEIO", "Romaneio", 80},
    {"DATA_ROMANEIO", "Data", 140},
    {"PEDIDOS", "Pedidos", 70},
    {"NOTAS_FISCAIS", "Notas Fiscais", 90},
    {"PLACA_VEICULO", "Placa", 90},
    {"SEQUENCIAL_TRANSPORTADORA", "Transportadora", 100},
    {"RAZAO_SOCIAL", "Razão Social", 260},
};

}  // namespace

std::int64_t AgrupaRomaneios() {
  data::TDatabase& db = Database1();
  data::TQuery q(&db);
  q.SetSQLText("SELECT MIN(NUMERO) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14");
  q.Open();
  if (q.IsEmpty() || q.Fields()[0]->IsNull()) return 0;
  std::int64_t mestre = q.Fields()[0]->AsInteger();
  bool propria = !db.InTransaction();
  if (propria) db.StartTransaction();
  std::int64_t alterado = 0;
  try {
    // The loads, locked, must still be as the list checked them: none given an MDF-e or a master
    // by another clerk since.
    data::TQuery trava(&db);
    trava.SetSQLText(
        "SELECT R.SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO R\n"
        " WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14)\n"
        "   FOR UPDATE");
    trava.Open();
    trava.Close();
    data::TQuery confere(&db);
    confere.SetSQLText(
        "SELECT MIN(C.NUMERO) FROM ZELTA.CLAUSULA_IN C\n"
        " WHERE C.CHAVE = 14\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ROMANEIO R\n"
        "                    WHERE R.SEQUENCIAL_ROMANEIO = C.NUMERO AND R.ID_MDFE IS NULL\n"
        "                      AND R.SEQUENCIAL_ROMANEIO_MESTRE IS NULL\n"
        "                      AND NVL(R.SITUACAO, 'A') <> 'C')");
    confere.Open();
    if (!confere.Fields()[0]->IsNull()) alterado = confere.Fields()[0]->AsInteger();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    throw;
  }
  if (alterado != 0) {
    if (propria && db.InTransaction()) db.Rollback();
    RecusaLinhaAlterada("O romaneio " + std::to_string(alterado) + " foi alterado");
  }
  try {
    data::TQuery pedidos(&db);
    pedidos.SetSQLText(
        "SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_ROMANEIO, P.SITUACAO, P.CODIGO_EMPRESA\n"
        "  FROM ZELTA_VEN.PEDIDO P\n"
        " WHERE P.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14)\n"
        "   AND P.SEQUENCIAL_ROMANEIO <> :MESTRE\n"
        " ORDER BY P.SEQUENCIAL_ROMANEIO, P.ORDEM_CARREGAMENTO");
    pedidos.ParamByName("MESTRE")->SetAsInteger(mestre);
    pedidos.Open();
    data::TQuery move(&db);
    // Each moved order counts for the next: the highest order is read again every time.
    move.SetSQLText(
        "UPDATE ZELTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO_ANTERIOR = SEQUENCIAL_ROMANEIO,\n"
        "       SEQUENCIAL_ROMANEIO = :MESTRE,\n"
        "       ORDEM_CARREGAMENTO = (SELECT NVL(MAX(NVL(M.ORDEM_CARREGAMENTO, 0)), 0) + 1\n"
        "                               FROM ZELTA_VEN.PEDIDO M\n"
        "                              WHERE M.SEQUENCIAL_ROMANEIO = :MESTRE\n"
        "                                AND M.SITUACAO = :SITUACAO\n"
        "                                AND M.CODIGO_EMPRESA = :EMPRESA)\n"
        " WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
    for (; !pedidos.Eof(); pedidos.Next()) {
      move.ParamByName("MESTRE")->SetAsInteger(mestre);
      move.ParamByName("SITUACAO")->SetValue(pedidos.FieldByName("SITUACAO")->Value());
      move.ParamByName("EMPRESA")->SetValue(pedidos.FieldByName("CODIGO_EMPRESA")->Value());
      move.ParamByName("PEDIDO")->SetValue(pedidos.FieldByName("SEQUENCIAL_PEDIDO")->Value());
      move.ExecSQL();
    }
    data::TQuery notas(&db);
    notas.SetSQLText(
        "UPDATE ZELTA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = :MESTRE\n"
        " WHERE SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14)");
    notas.ParamByName("MESTRE")->SetAsInteger(mestre);
    notas.ExecSQL();
    if (db.InTransaction()) db.Commit();
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    throw;
  }
  return mestre;
}

TF_Faturamento_Agrupar_Romaneios::TF_Faturamento_Agrupar_Romaneios(TComponent* AOwner)
    : TF_DetailGrid5(AOwner) {
  SetName("F_Faturamento_Agrupar_Romaneios");
  SetCaption("Agrupar Romaneios");
  SetClientWidth(820);
  SetClientHeight(360);
  MudaLegendaBotao(B_Grava, "&Agrupar");
  MudaLegendaBotao(B_Sair, "&Cancelar");
  B_Novo->SetVisible(false);

  Q_AgruparRomaneios = Own<data::TQuery>(this, "Q_AgruparRomaneios", "TQuery", &Database1());
  Q_AgruparRomaneios->SetSQLText(
      "SELECT R.SEQUENCIAL_ROMANEIO, R.DATA DATA_ROMANEIO,\n"
      "       (SELECT COUNT(*) FROM ZELTA_VEN.PEDIDO P\n"
      "         WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) PEDIDOS,\n"
      "       (SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA N\n"
      "         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) NOTAS_FISCAIS,\n"
      "       R.PLACA_VEICULO, R.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL\n"
      "  FROM ZELTA_VEN.ROMANEIO R\n"
      "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
      "         ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
      " WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 14)\n"
      " ORDER BY R.SEQUENCIAL_ROMANEIO");
  DS_AgruparRomaneios = Own<data::TDataSource>(this, "DS_AgruparRomaneios", "TDataSource");
  DS_AgruparRomaneios->SetDataSet(Q_AgruparRomaneios);

  TGradeConsulta g = MontaGradeConsulta(this, DS_AgruparRomaneios, "grdRomaneio",
                                        "grdRomaneioDBTableView1", kColunas);
  grdRomaneio = g.grade;
  grdRomaneioDBTableView1 = g.visao;
  grdRomaneioDBTableView1->AddFooterSummary(grdRomaneioDBTableView1->Columns(2), skSum, "00");
  grdRomaneioDBTableView1->AddFooterSummary(grdRomaneioDBTableView1->Columns(3), skSum, "00");
}

void TF_Faturamento_Agrupar_Romaneios::B_GravaClick(TObject*) {
  if (!Q_AgruparRomaneios->Active() || Q_AgruparRomaneios->IsEmpty()) return;
  if (MessageDlg("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  AgrupaRomaneios();
  Close();
}
