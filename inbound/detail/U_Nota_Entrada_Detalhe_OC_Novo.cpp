#include "inbound/detail/U_Nota_Entrada_Detalhe_OC_Novo.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// The items of the note's delivered orders with one material.
constexpr const char* kSqlItensOrdemCompra =
    "SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, I.CODIGO_MATERIAL,\n"
    "       O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA ANO_NUMERO_ORDEM_COMPRA,\n"
    "       I.CODIGO_MATERIAL || ' - ' || NVL(M.NOME, I.DESCRICAO) CODIGO_DESCRICAO_MATERIAL,\n"
    "       I.QUANTIDADE, I.QUANTIDADE_RECEBIDA,\n"
    "       NVL(I.QUANTIDADE, 0) - NVL(I.QUANTIDADE_RECEBIDA, 0) QUANTIDADE_SALDO,\n"
    "       I.CODIGO_UNIDADE_MEDIDA, I.VALOR_UNITARIO, I.FRETE,\n"
    "       NVL(I.VALOR_ICMS_ST, 0) + NVL(I.VALOR_IPI, 0) VALOR_IMPOSTOS, I.DESCONTO_VALOR,\n"
    "       I.ACRESCIMO_VALOR, I.VALOR_TOTAL\n"
    "  FROM ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
    "  JOIN ZELTA_MAT.ORDEM_COMPRA O ON O.SEQUENCIAL_ORDEM_COMPRA = E.SEQUENCIAL_ORDEM_COMPRA\n"
    "  JOIN ZELTA_MAT.ITEM_COMPRA I ON I.SEQUENCIAL_ORDEM_COMPRA = O.SEQUENCIAL_ORDEM_COMPRA\n"
    "  LEFT JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND I.CODIGO_MATERIAL = :MATERIAL\n"
    " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA";

// Every inbound note delivering one order, with the order's item of one material.
constexpr const char* kSqlNotas =
    "SELECT NVL(MD.CODIGO, MDC.CODIGO) MODELO, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA,\n"
    "       N.DATA_EMISSAO, N.DATA_ENTRADA,\n"
    "       CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA'\n"
    "            ELSE DECODE(N.SITUACAO, 'A', 'ABERTA', 'C', 'CANCELADA', 'R', 'DENEGADA',\n"
    "                        'D', 'DIVERGÊNCIAS', 'V', 'ADVERTÊNCIAS', 'O', 'AG. ANÁLISE',\n"
    "                        'L', 'ANALISADO', 'FECHADA') END DESCRICAO_SITUACAO,\n"
    "       N.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, I.QUANTIDADE, I.CODIGO_UNIDADE_MEDIDA,\n"
    "       I.VALOR_UNITARIO, I.VALOR_TOTAL\n"
    "  FROM ZELTA_MAT.ORDEM_COMPRA O\n"
    "  JOIN ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E ON E.SEQUENCIAL_ORDEM_COMPRA = O.SEQUENCIAL_ORDEM_COMPRA\n"
    "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA\n"
    "  JOIN ZELTA_MAT.ITEM_COMPRA I ON I.SEQUENCIAL_ORDEM_COMPRA = O.SEQUENCIAL_ORDEM_COMPRA\n"
    "                             AND I.CODIGO_MATERIAL = :MATERIAL\n"
    "  LEFT JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA CAT\n"
    "    ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "  LEFT JOIN ZELTA_FIS.MODELO_DOCUMENTO_EFD MD\n"
    "    ON MD.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
    "  LEFT JOIN ZELTA_FIS.MODELO_DOCUMENTO_EFD MDC\n"
    "    ON MDC.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    " WHERE O.ANO_ORDEM_COMPRA = :ANO AND O.NUMERO_ORDEM_COMPRA = :NUMERO\n"
    " ORDER BY N.NOTA_ENTRADA DESC";

constexpr const char* kDinheiro = "#,###,###,##0.00";
constexpr const char* kQuantidade = "#,###,###,##0.0000 UN";

}  // namespace

TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(
    TF_Nota_Entrada_Detalhe_Novo& janela)
    : TF_DetailGrid5(&janela) {
  SetName("F_Nota_Entrada_Detalhe_OC_Novo");
  SetCaption("Notas de Entrada vinculadas ao Item da Ordem de Compra");
  SetPosition(poScreenCenter);
  SetClientWidth(1130);
  SetClientHeight(440);
  B_Novo->SetVisible(false);
  B_Grava->SetVisible(false);
  data::TDataSource* ds = janela.DS_ItensOrdemCompra;
  using controles::Rotulo;
  lblMaterial = Rotulo(this, this, "lblMaterial", "", 8, 44, 1110);
  auto texto = [&](TWinControl* p, const char* nome, const char* campo, int x, int y, int w) {
    auto* t = controles::Ligado<TDBText>(this, p, nome, ds, campo, x, y, w, 16);
    t->SetAlignment(taRightJustify);
    return t;
  };
  const struct {
    const char* rotulo;
    const char* campo;
  } valores[] = {{"Valor Unitário", "VALOR_UNITARIO"}, {"Impostos", "VALOR_IMPOSTOS"},
                 {"Frete", "FRETE"},                   {"Acréscimos", "ACRESCIMO_VALOR"},
                 {"Descontos", "DESCONTO_VALOR"},      {"Valor Total", "VALOR_TOTAL"}};
  Rotulo(this, this, "lblOrdem", "Ano / Ordem Compra", 8, 70, 130);
  controles::Ligado<TDBText>(this, this, "txtOrdem", ds, "ANO_NUMERO_ORDEM_COMPRA", 140, 70, 120,
                             16);
  int y = 94;
  for (const auto& v : valores) {
    Rotulo(this, this, std::string("lbl") + v.campo, v.rotulo, 8, y, 130);
    texto(this, (std::string("txt") + v.campo).c_str(), v.campo, 140, y, 120);
    y += 22;
  }
  gbQuantidades = controles::Grupo(this, this, "gbQuantidades", "", alNone, 100);
  gbQuantidades->SetBounds(300, 66, 330, 92);
  const struct {
    const char* rotulo;
    const char* campo;
  } quantidades[] = {{"Quantidade Comprada", "QUANTIDADE"},
                     {"Quantidade Recebida", "QUANTIDADE_RECEBIDA"},
                     {"Saldo", "QUANTIDADE_SALDO"}};
  y = 18;
  for (const auto& q : quantidades) {
    Rotulo(this, gbQuantidades, std::string("lbl") + q.campo, q.rotulo, 8, y, 140);
    texto(gbQuantidades, (std::string("txt") + q.campo).c_str(), q.campo, 150, y, 170);
    y += 24;
  }
  gbNotas = controles::Grupo(this, this, "gbNotas", " Notas de Entrada ", alBottom, 200);
  Q_Notas = Own<data::TQuery>(this, "Q_Notas", "TQuery");
  Q_Notas->SetDatabase(&Database1());
  Q_Notas->SetSQLText(kSqlNotas);
  DS_Notas = Own<data::TDataSource>(this, "DS_Notas", "TDataSource");
  DS_Notas->SetDataSet(Q_Notas);
  grdNotas = new TcxGrid(this);
  grdNotas->SetName("grdNotas");
  grdNotas->SetParent(gbNotas);
  grdNotas->SetAlign(alClient);
  viewNotas = new TcxGridDBTableView(this);
  viewNotas->SetName("viewNotas");
  viewNotas->SetDataSource(DS_Notas);
  viewNotas->Editing = false;
  grdNotas->SetActiveView(viewNotas);
  using controles::Coluna;
  Coluna(viewNotas, "MODELO", "Mod.", 40);
  Coluna(viewNotas, "ESPECIE", "Esp.", 45);
  Coluna(viewNotas, "SERIE", "Série", 40);
  Coluna(viewNotas, "NOTA_ENTRADA", "Documento", 80);
  Coluna(viewNotas, "DATA_EMISSAO", "Emissão", 80);
  Coluna(viewNotas, "DATA_ENTRADA", "Entrada", 80);
  Coluna(viewNotas, "DESCRICAO_SITUACAO", "Situação", 100);
  Coluna(viewNotas, "CODIGO_FORNECEDOR", "Remetente", 75);
  Coluna(viewNotas, "RAZAO_SOCIAL", "Razão Social", 280);
  Coluna(viewNotas, "QUANTIDADE", "Quantidade", 80);
  Coluna(viewNotas, "CODIGO_UNIDADE_MEDIDA", "Un.", 35);
  Coluna(viewNotas, "VALOR_UNITARIO", "Valor Unitário", 90);
  Coluna(viewNotas, "VALOR_TOTAL", "Valor Total", 90);
  Q_Notas->AfterOpen = [](data::TDataSet& d) {
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL"})
      d.FieldByName(c)->SetDisplayFormat(kDinheiro);
  };
}

void TF_Nota_Entrada_Detalhe_OC_Novo::AbreNotas(data::TDataSet& item) {
  Q_Notas->Close();
  Q_Notas->ParamByName("ANO")->SetAsFloat(item.FieldByName("ANO_ORDEM_COMPRA")->AsFloat());
  Q_Notas->ParamByName("NUMERO")->SetAsFloat(item.FieldByName("NUMERO_ORDEM_COMPRA")->AsFloat());
  Q_Notas->ParamByName("MATERIAL")->SetAsFloat(item.FieldByName("CODIGO_MATERIAL")->AsFloat());
  Q_Notas->Open();
  lblMaterial->SetCaption(Txt(item.FieldByName("CODIGO_DESCRICAO_MATERIAL")->Value()));
}

// ------------------------------------------------------------------------ the items tab

void TF_Nota_Entrada_Detalhe_Novo::MontaHistoricoOrdemCompra() {
  Q_ItensOrdemCompra = Own<data::TQuery>(this, "Q_ItensOrdemCompra", "TQuery");
  Q_ItensOrdemCompra->SetDatabase(&Database1());
  Q_ItensOrdemCompra->SetSQLText(kSqlItensOrdemCompra);
  Q_ItensOrdemCompra->AfterOpen = [](data::TDataSet& d) {
    for (const char* c : {"VALOR_UNITARIO", "FRETE", "VALOR_IMPOSTOS", "DESCONTO_VALOR",
                          "ACRESCIMO_VALOR", "VALOR_TOTAL"})
      d.FieldByName(c)->SetDisplayFormat(kDinheiro);
    for (const char* c : {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"})
      d.FieldByName(c)->SetDisplayFormat(kQuantidade);
  };
  DS_ItensOrdemCompra = Own<data::TDataSource>(this, "DS_ItensOrdemCompra", "TDataSource");
  DS_ItensOrdemCompra->SetDataSet(Q_ItensOrdemCompra);
  b_Historico_OC->SetHint("Histórico OC");
  b_Historico_OC->OnClick = [this](TObject* s) { b_Historico_OCClick(s); };
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaHistoricoOC() {
  bool historico = false;
  if (Q_Ordem_Compra_Entregue->Active() && !Q_Ordem_Compra_Entregue->IsEmpty() &&
      Q_Item_Entrada->Active() && !Q_Item_Entrada->IsEmpty()) {
    data::TQuery h(&Database1());
    h.SetSQLText(
        "SELECT COUNT(*) FROM ZELTA_MAT.ITEM_COMPRA I\n"
        "  JOIN ZELTA_MAT.ORDEM_COMPRA_ENTREGUE E"
        "    ON E.SEQUENCIAL_ORDEM_COMPRA = I.SEQUENCIAL_ORDEM_COMPRA\n"
        " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :N AND I.CODIGO_MATERIAL = :MATERIAL");
    h.ParamByName("N")->SetAsFloat(SequencialNota());
    h.ParamByName("MATERIAL")->SetValue(Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->Value());
    h.Open();
    historico = h.Fields()[0]->AsInteger() > 0;
  }
  b_Historico_OC->SetVisible(historico);
}

void TF_Nota_Entrada_Detalhe_Novo::b_Historico_OCClick(TObject*) {
  if (!b_Historico_OC->Visible() || !Q_Item_Entrada->Active() || Q_Item_Entrada->IsEmpty())
    return;
  data::TQuery& i = *Q_ItensOrdemCompra;
  i.Close();
  i.ParamByName("NOTA")->SetAsFloat(SequencialNota());
  i.ParamByName("MATERIAL")->SetValue(Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->Value());
  i.Open();
  if (i.IsEmpty()) return;
  auto* janela = new TF_Nota_Entrada_Detalhe_OC_Novo(*this);
  try {
    janela->AbreNotas(i);
    janela->ShowModal();
  } catch (...) {
    janela->Release();
    throw;
  }
  janela->Release();
}
