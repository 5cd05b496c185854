// The occurrence reports of a client's return linked to the inbound note: linking one more
// report adds its products total to the note; unlinking one takes it out again.
#include <cmath>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

double Num(const rtl::Variant& v) {
  if (v.IsNull()) return 0;
  try {
    return v.AsFloat();
  } catch (const std::exception&) {
    return 0;
  }
}

// The report's products total: weight times price for items in kilograms (an item without a
// unit counts as kilograms), quantity times price otherwise, rounded per product and price.
double TotalBoletim(double boletim) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(SUM(X.VALOR), 0) FROM (\n"
      "  SELECT ROUND(SUM(CASE WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG'\n"
      "                        THEN NVL(I.PESO, 0) * NVL(I.VALOR_UNITARIO, 0)\n"
      "                        ELSE NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0) END), 2) VALOR\n"
      "    FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I\n"
      "    JOIN ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "      ON B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV\n"
      "   WHERE I.ID_BOLETIM_OCORRENCIA_DEV = :BOLETIM\n"
      "   GROUP BY B.SEQUENCIAL_PEDIDO, B.CODIGO_CLIENTE, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO,\n"
      "            I.CODIGO_UNIDADE_MEDIDA) X");
  q.ParamByName("BOLETIM")->SetAsFloat(boletim);
  q.Open();
  return Arredonda(2, Num(q.Fields()[0]->Value()));
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::PreencherDados(bool adicionar, double boletim) {
  data::TQuery& nota = *MainTable;
  const double total = TotalBoletim(boletim);
  if (!nota.Editing()) nota.Edit();
  const double produtos = Num(nota.FieldByName("TOTAL_PRODUTOS")->Value());
  const bool primeiro = adicionar && (!Q_BO->Active() || Q_BO->IsEmpty());
  if (!adicionar) {
    nota.FieldByName("TOTAL_PRODUTOS")->SetAsFloat(Arredonda(2, produtos - total));
  } else if (!primeiro) {
    nota.FieldByName("TOTAL_PRODUTOS")->SetAsFloat(Arredonda(2, produtos + total));
  } else {
    data::TQuery b(&Database1());
    b.SetSQLText(
        "SELECT CODIGO_CLIENTE FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV"
        " WHERE ID_BOLETIM_OCORRENCIA_DEV = :B");
    b.ParamByName("B")->SetAsFloat(boletim);
    b.Open();
    if (!b.IsEmpty() && !b.Fields()[0]->IsNull()) {
      nota.FieldByName("CODIGO_CLIENTE")->SetValue(b.Fields()[0]->Value());
      DBEdit1Exit(DBEdit1);
    }
    if (nota.FieldByName("DATA_EMISSAO")->IsNull())
      nota.FieldByName("DATA_EMISSAO")
          ->SetAsDateTime(rtl::TDateTime(std::floor(DataServidor().Value)));
    nota.FieldByName("TOTAL_PRODUTOS")->SetAsFloat(total);
  }
  nota.FieldByName("VALOR_TOTAL")->SetValue(nota.FieldByName("TOTAL_PRODUTOS")->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click(TObject*) {
  if (!SpeedButton8->Enabled()) return;
  data::TQuery& nota = *MainTable;
  // 1. Reports of the note's client (or of its head office) that no note holds yet.
  data::TParams p;
  p.CreateParam(data::ftFloat, "EMPRESA", data::ptInput)
      ->SetValue(nota.FieldByName("CODIGO_EMPRESA")->Value());
  p.CreateParam(data::ftFloat, "CLIENTE", data::ptInput)
      ->SetValue(nota.FieldByName("CODIGO_CLIENTE")->Value());
  p.CreateParam(data::ftString, "CGC", data::ptInput)
      ->SetValue(nota.FieldByName("CGC_CLIENTE")->Value());
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolhido = F_PesquisaGlobal5->Open(
      "SELECT B.ID_BOLETIM_OCORRENCIA_DEV \"Número\", B.DATA \"Data\","
      " B.SEQUENCIAL_PEDIDO \"Pedido\","
      " CASE WHEN NVL(B.GERA_RECEPCAO_FISICA, 0) = 1 THEN 'Sim' ELSE 'Não' END"
      " \"Efetuar Devolução Física\","
      " B.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Cliente\""
      "  FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B"
      "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE"
      " WHERE B.CODIGO_EMPRESA = :EMPRESA AND NVL(B.NOTA_ENTRADA, 0) = 0"
      "   AND NVL(B.OPERACAO, '-') <> 'R'"
      "   AND (B.CODIGO_CLIENTE = :CLIENTE OR C.CGC_MATRIZ = :CGC)",
      p, 1, 1, 3, pgWordSearch, "");
  if (!escolhido.IsNull()) {
    const double boletim = Num(escolhido);
    // 2.
    if (DBEdit7->Focused() && DBEdit29->CanFocus()) DBEdit29->SetFocus();
    // 3.
    data::TQuery itens(&Database1());
    itens.SetSQLText(
        "SELECT COUNT(*) FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I"
        "  JOIN ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B"
        "    ON B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV"
        " WHERE I.ID_BOLETIM_OCORRENCIA_DEV = :B AND NVL(B.OPERACAO, '-') <> 'R'");
    itens.ParamByName("B")->SetAsFloat(boletim);
    itens.Open();
    if (itens.Fields()[0]->AsInteger() == 0) {
      MessageDlg(
          "Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ",
          mtWarning, {mbOK});
      rtl::Abort();
    }
    // 4.
    if (!nota.Editing()) nota.Edit();
    const rtl::Variant produtos = nota.FieldByName("TOTAL_PRODUTOS")->Value();
    const rtl::Variant total = nota.FieldByName("VALOR_TOTAL")->Value();
    const bool atualiza = v_atualiza_boletim != 0;
    auto vincula = [&](bool ligar) {
      data::TQuery u(&Database1());
      u.SetSQLText(std::string("UPDATE ZELTA_VEN.BOLETIM_OCORRENCIA_DEV SET"
                               " SEQUENCIAL_NOTA_ENTRADA = ") +
                   (ligar ? ":SEQUENCIAL_NOTA_ENTRADA" : "NULL") +
                   (atualiza ? (ligar ? " ,NOTA_ENTRADA = 1" : " ,NOTA_ENTRADA = 0") : "") +
                   " WHERE ID_BOLETIM_OCORRENCIA_DEV = :B AND NVL(OPERACAO, '-') <> 'R'");
      if (ligar) u.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
      u.ParamByName("B")->SetAsFloat(boletim);
      u.ExecSQL();
    };
    try {
      // 5.
      ReabreDaNota(*Q_BO);
      const bool primeiro = Q_BO->IsEmpty();
      PreencherDados(true, boletim);
      if (primeiro) {
        if (!nota.Editing()) nota.Edit();
        Grava();
        if (!nota.Editing()) nota.Edit();
      }
      vincula(true);
      ReabreDaNota(*Q_BO);
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const std::exception& e) {
      // 6.
      try {
        vincula(false);
      } catch (const std::exception&) {
        // The message below says what failed first.
      }
      if (!nota.Editing()) nota.Edit();
      nota.FieldByName("TOTAL_PRODUTOS")->SetValue(produtos);
      nota.FieldByName("VALOR_TOTAL")->SetValue(total);
      ReabreDaNota(*Q_BO);
      MessageDlg(std::string("Problemas ao adicionar o B.O.! ") + e.what(), mtError, {mbOK});
    }
  }
  // 7.
  AtualizaValorNota();
  Valor_Total();
  PesoNota();
  vSelecao = true;
  ReabreDaNota(*Q_Item_Entrada);
  vSelecao = false;
  // 8.
  AjustaRegraFinanceiraBoletins();
}

void TF_Nota_Entrada_Detalhe_Novo::AjustaRegraFinanceiraBoletins() {
  if (!GRB_RegraFinanceira->Visible()) return;
  cxDB_RegraFinanceira->SetEnabled(true);
  data::TQuery b(&Database1());
  b.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
      "  JOIN ZELTA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
      " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :N AND E.TIPO = 'CT'");
  b.ParamByName("N")->SetAsFloat(SequencialNota());
  b.Open();
  if (b.Fields()[0]->AsInteger() == 0) return;
  data::TQuery& nota = *MainTable;
  if (!nota.Editing()) nota.Edit();
  nota.FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->SetAsString("R");
  cxDB_RegraFinanceira->SetEnabled(false);
}
