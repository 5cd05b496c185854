#include "orders/entry/U_DigitacaoPedidoCorteProduto.h"

#include "frame/forms/C_Global_Form.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "orders/entry/CamposPedido.h"
#include "orders/entry/U_DigitacaoPedidoDetalhe.h"
#include "orders/items/ItemPreco.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;
using campos_pedido::Num;
using campos_pedido::Txt;
using campos_pedido::Valor;

void EmModoReplicacao(data::TDatabase& db, const std::function<void()>& trabalho) {
  ExecutaCorte(db, "BEGIN ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE; END;", {});
  try {
    trabalho();
  } catch (...) {
    ExecutaCorte(db, "BEGIN ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;", {});
    throw;
  }
  ExecutaCorte(db, "BEGIN ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;", {});
}

std::int64_t ExecutaCorte(data::TDatabase& db, const std::string& sql,
                          std::initializer_list<std::pair<const char*, rtl::Variant>> valores) {
  data::TQuery q(&db);
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome)->SetValue(valor);
  q.ExecSQL();
  return q.RowsAffected();
}

void AtualizaTotalItemPedido(data::TDatabase& db, const rtl::Variant& item) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT IT.SEQUENCIAL_PEDIDO, IT.VALOR_UNITARIO, IT.QUANTIDADE, IT.DESCONTO,"
      " IT.TIPO_UNIDADE_MEDIDA, NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE,"
      " PR.PESO_LIQUIDO, IT.VALOR_TOTAL, IT.ROTULO\n"
      "  FROM ZELTA_VEN.ITEM_PEDIDO IT\n"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
      " WHERE IT.SEQUENCIAL_ITEM_PEDIDO = :ITEM");
  q.ParamByName("ITEM")->SetValue(item);
  q.Open();
  if (q.Eof()) return;
  // Foreign-currency tables keep the total whole, as the item window does.
  const rtl::Variant pais = LeConfiguracao("CODIGO_PAIS_EMPRESA");
  const rtl::Variant moeda = LeConfiguracao("MOEDA_ESTRANGEIRA1");
  const bool semArredondar = !pais.IsNull() && pais.AsFloat() == 5860 && !moeda.IsNull() &&
                             moeda.AsFloat() == TF_DigitacaoPedidoDetalhe::IndiceDolar;
  const double total = itempreco::TotalItem(
      Num(&q, "VALOR_UNITARIO"), Num(&q, "QUANTIDADE"), Num(&q, "DESCONTO"),
      Txt(&q, "TIPO_UNIDADE_MEDIDA"), Txt(&q, "UNIDADE"), Num(&q, "PESO_LIQUIDO"), semArredondar);
  const double diferenca = rtl::RoundDecimal(total - Num(&q, "VALOR_TOTAL"), 2);
  const rtl::Variant pedido = Valor(&q, "SEQUENCIAL_PEDIDO");
  const bool cancelado = Txt(&q, "ROTULO") == "CANCELADO";
  q.Close();
  ExecutaCorte(db,
               "UPDATE ZELTA_VEN.ITEM_PEDIDO SET VALOR_TOTAL = :TOTAL"
               " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
               {{"TOTAL", rtl::Variant(total)}, {"ITEM", item}});
  // A cancelled item is no part of the order's total; the order moves from what is stored.
  if (!cancelado && diferenca != 0)
    ExecutaCorte(db,
                 "UPDATE ZELTA_VEN.PEDIDO SET VALOR_TOTAL = ROUND(NVL(VALOR_TOTAL, 0) + :V, 2)"
                 " WHERE SEQUENCIAL_PEDIDO = :P",
                 {{"V", rtl::Variant(diferenca)}, {"P", pedido}});
}

double TotalPedidoGravado(data::TDatabase& db, const rtl::Variant& pedido) {
  data::TQuery q(&db);
  q.SetSQLText("SELECT NVL(VALOR_TOTAL, 0) FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P");
  q.ParamByName("P")->SetValue(pedido);
  q.Open();
  return q.Eof() ? 0.0 : q.Fields()[0]->AsFloat();
}

TResultadoCorte CortaItemPedido(data::TDatabase& db, const rtl::Variant& item, double corte,
                                double corteLido, const std::string& justificativa) {
  bool alterado = false;
  try {
    data::EmPasso(db, [&] {
      // Half a thousandth of slack: the quantities have three decimals, and the embedded
      // engine subtracts in binary.
      const std::int64_t linhas = ExecutaCorte(
          db,
          "UPDATE /*PRG #8960*/ ZELTA_VEN.ITEM_PEDIDO\n"
          "   SET QUANTIDADE = CASE WHEN NVL(QUANTIDADE, 0) - :CORTE > 0\n"
          "                         THEN NVL(QUANTIDADE, 0) - :CORTE ELSE 0 END\n"
          " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM\n"
          "   AND NVL(QUANTIDADE_CORTE, 0) = :CORTE_LIDO\n"
          "   AND :CORTE <= NVL(QUANTIDADE_ORIGINAL, NVL(QUANTIDADE, 0) + NVL(QUANTIDADE_CORTE, 0))\n"
          "                 - NVL(QUANTIDADE_CORTE, 0) + 0.0005\n"
          "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
          "                    WHERE L.SEQUENCIAL_ITEM_PEDIDO = :ITEM)",
          {{"ITEM", item}, {"CORTE", rtl::Variant(corte)}, {"CORTE_LIDO", rtl::Variant(corteLido)}});
      if (linhas != 1) {
        alterado = true;
        rtl::Abort();
      }
      // What was recovered of earlier cuts stays recorded: only the rest is pending again.
      EmModoReplicacao(db, [&] {
        ExecutaCorte(db,
                     "UPDATE /*PRG #8960*/ ZELTA_VEN.ITEM_PEDIDO\n"
                     "   SET QUANTIDADE_RESGATADA = NVL(QUANTIDADE_RESGATADA, 0),\n"
                     "       DATA_CORTE = SYSDATE, USUARIO_CORTE = USER,\n"
                     "       QUANTIDADE_CORTE = NVL(QUANTIDADE_CORTE, 0) + :CORTE,\n"
                     "       JUSTIFICATIVA_CORTE = :JUSTIFICATIVA,\n"
                     "       EXPEDIDO = CASE WHEN QUANTIDADE = 0 THEN 1 ELSE 0 END\n"
                     " WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
                     {{"ITEM", item},
                      {"CORTE", rtl::Variant(corte)},
                      {"JUSTIFICATIVA", rtl::Variant(justificativa)}});
      });
      AtualizaTotalItemPedido(db, item);
    });
  } catch (const rtl::EAbort&) {
    if (!alterado) throw;
  }
  return alterado ? TResultadoCorte::ItemAlterado : TResultadoCorte::Cortado;
}

namespace {

TEdit* CampoLeitura(TForm* dono, TWinControl* pai, const std::string& nome, int x, int y,
                    int largura) {
  TEdit* e = controles::Campo(dono, pai, nome, x, y, largura);
  e->SetReadOnly(true);
  e->SetColor(clBtnFace);
  e->SetTabStop(false);
  return e;
}

}  // namespace

TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(TComponent* AOwner)
    : TF_Single_Form5(AOwner), detalhe_(dynamic_cast<TF_DigitacaoPedidoDetalhe*>(AOwner)) {
  SetName("F_DigitacaoPedidoCorteProduto");
  SetCaption("Cortar Produto do Pedido");
  SetBorderStyle(bsSingle);
  SetClientWidth(560);
  SetClientHeight(300);
  btnCortarProduto =
      NovoBotaoFerramenta(this, ToolBar1, "btnCortarProduto", "&Cortar Produto", "Cortar Produto");
  btnCortarProduto->OnClick = [this](TObject* s) { btnCortarProdutoClick(s); };
  CortarProduto1 = new TMenuItem(this);
  CortarProduto1->SetName("CortarProduto1");
  CortarProduto1->SetCaption("Cortar Produto");
  CortarProduto1->OnClick = [this](TObject* s) { btnCortarProdutoClick(s); };
  PopupMenu3->Items()->Add(CortarProduto1);

  pnlItem = new TPanel(this);
  pnlItem->SetName("pnlItem");
  pnlItem->SetParent(this);
  pnlItem->SetAlign(alClient);
  pnlItem->SetCaption("");
  const int xr = 12, xc = 170;
  lblProduto = controles::Rotulo(this, pnlItem, "lblProduto", "Produto", xr, 16, 150);
  edtCodigoProduto = CampoLeitura(this, pnlItem, "edtCodigoProduto", xc, 12, 80);
  edtNomeProduto = CampoLeitura(this, pnlItem, "edtNomeProduto", xc + 86, 12, 290);
  lblQuantidade = controles::Rotulo(this, pnlItem, "lblQuantidade", "Quantidade", xr, 44, 150);
  edtQuantidade = CampoLeitura(this, pnlItem, "edtQuantidade", xc, 40, 110);
  edtUnidade = CampoLeitura(this, pnlItem, "edtUnidade", xc + 116, 40, 90);
  lblValorUnitario =
      controles::Rotulo(this, pnlItem, "lblValorUnitario", "Valor Unitário", xr, 72, 150);
  edtValorUnitario = CampoLeitura(this, pnlItem, "edtValorUnitario", xc, 68, 110);
  lblQuantidadeOriginal = controles::Rotulo(this, pnlItem, "lblQuantidadeOriginal",
                                            "Quantidade Original", xr, 100, 150);
  edtQuantidadeOriginal = CampoLeitura(this, pnlItem, "edtQuantidadeOriginal", xc, 96, 110);
  lblQuantidadeCortada = controles::Rotulo(this, pnlItem, "lblQuantidadeCortada",
                                           "Quantidade Já Cortada", xr, 128, 150);
  edtQuantidadeCortada = CampoLeitura(this, pnlItem, "edtQuantidadeCortada", xc, 124, 110);
  lblQtdeCortar =
      controles::Rotulo(this, pnlItem, "lblQtdeCortar", "Quantidade à Cortar", xr, 156, 150);
  nedtQtdeCortar = new TNumEdit(this);
  nedtQtdeCortar->SetName("nedtQtdeCortar");
  nedtQtdeCortar->SetParent(pnlItem);
  nedtQtdeCortar->SetBounds(xc, 152, 110, 22);
  lblJustificativa =
      controles::Rotulo(this, pnlItem, "lblJustificativa", "Justificativa", xr, 184, 150);
  mmJustificativa = new TMemo(this);
  mmJustificativa->SetName("mmJustificativa");
  mmJustificativa->SetParent(pnlItem);
  mmJustificativa->SetBounds(xc, 180, 376, 64);
  mmJustificativa->SetMaxLength(100);
  mmJustificativa->WantReturns = false;
  for (TWinControl* c : std::initializer_list<TWinControl*>{nedtQtdeCortar, mmJustificativa})
    c->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyUp(s, k, sh); };
}

data::TDataSet* TF_DigitacaoPedidoCorteProduto::Item() const {
  return detalhe_ ? detalhe_->Q_Item_Pedido : nullptr;
}

bool TF_DigitacaoPedidoCorteProduto::Peso() const {
  // The item list shows the unit as "KG"/"UN"; the row keeps "P"/"U".
  const std::string u = Txt(Item(), "TIPO_UNIDADE_MEDIDA");
  return u == "P" || u == "KG";
}

void TF_DigitacaoPedidoCorteProduto::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  data::TDataSet* item = Item();
  const std::string mascara = Peso() ? "###,##0.000" : "###,##0";
  auto quantidade = [&](const char* campo) {
    return rtl::FormatFloat(mascara, Num(item, campo));
  };
  edtCodigoProduto->SetText(Txt(item, "CODIGO_PRODUTO"));
  edtNomeProduto->SetText(Txt(item, "NOME"));
  edtQuantidade->SetText(quantidade("QUANTIDADE"));
  edtUnidade->SetText(Txt(item, "DESC_UNIDADE"));
  edtValorUnitario->SetText(rtl::FormatFloat("###,##0.0000", Num(item, "VALOR_UNITARIO")));
  edtQuantidadeOriginal->SetText(quantidade("QUANTIDADE_ORIGINAL"));
  edtQuantidadeCortada->SetText(quantidade("QUANTIDADE_CORTE"));
  nedtQtdeCortar->SetDecimals(Peso() ? 3 : 0);
  nedtQtdeCortar->SetText("");
  if (nedtQtdeCortar->CanFocus()) nedtQtdeCortar->SetFocus();
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick(TObject*) {
  if (!btnCortarProduto->Enabled()) return;
  data::TDataSet* item = Item();
  const double corte = rtl::RoundDecimal(static_cast<double>(nedtQtdeCortar->Value()), 3);
  if (corte <= 0) {
    MessageDlg("A quantidade à cortar deve ser maior que zero!", mtInformation, {mbOK});
    return;
  }
  const std::string justificativa = rtl::Trim(mmJustificativa->Text());
  if (justificativa.empty()) {
    MessageDlg("A Justificativa deve ser preenchida!", mtInformation, {mbOK});
    if (mmJustificativa->CanFocus()) mmJustificativa->SetFocus();
    return;
  }
  const double cortado = Num(item, "QUANTIDADE_CORTE");
  // An item saved before originals were kept counts what it holds and what was cut.
  const rtl::Variant original = Valor(item, "QUANTIDADE_ORIGINAL");
  const double base = original.IsNull() ? Num(item, "QUANTIDADE") + cortado : original.AsFloat();
  if (corte > rtl::RoundDecimal(base - cortado, 3)) {
    MessageDlg(
        "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade "
        "Original do item do pedido!",
        mtWarning, {mbOK});
    return;
  }
  const TResultadoCorte r = CortaItemPedido(Database1(), Valor(item, "SEQUENCIAL_ITEM_PEDIDO"),
                                            corte, cortado, justificativa);
  if (r == TResultadoCorte::ItemAlterado) {
    MessageDlg("Atenção! O item do produto " + Txt(item, "CODIGO_PRODUTO") +
                   " foi cortado ou entrou em expedição por outro usuário depois que foi lido."
                   " Nada foi gravado.",
               mtWarning, {mbOK});
    Close();
    return;
  }
  Close();
}

void TF_DigitacaoPedidoCorteProduto::FormKeyUp(TObject*, Word& Key, TShiftState) {
  if (Key != VK_RETURN && Key != VK_TAB) return;
  if (nedtQtdeCortar->Value() > 0 && !rtl::Trim(mmJustificativa->Text()).empty()) {
    Key = 0;
    btnCortarProduto->Click();
  }
}
