#include "orders/items/U_LiberacaoPrecoProdutoPadrao.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_LiberacaoPrecoProdutoPadrao");
  SetCaption("Produtos Padrão");
  SetClientWidth(560);
  SetClientHeight(420);

  Q_ProdutosPadrao = Own<data::TQuery>(this, "Q_ProdutosPadrao", "TQuery", &Database1());
  Q_ProdutosPadrao->SetSQLText(
      "SELECT D.ID_LIBERACAO_PRECO_PRODUTO, D.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,"
      " P.DESCRICAO, TO_NUMBER(SUBSTR(ZELTA.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50)) ORDEM\n"
      "  FROM ZELTA_VEN.LIBERACAO_PRECO_PRODUTO D\n"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = D.SEQUENCIAL_PRODUTO\n"
      " ORDER BY 5, 3");
  DS_ProdutosPadrao = Own<data::TDataSource>(this, "DS_ProdutosPadrao", "TDataSource");
  DS_ProdutosPadrao->SetDataSet(Q_ProdutosPadrao);

  pnlBotoes = new TPanel(this);
  pnlBotoes->SetName("pnlBotoes");
  pnlBotoes->SetParent(this);
  pnlBotoes->SetAlign(alRight);
  pnlBotoes->SetWidth(130);
  pnlBotoes->SetCaption("");
  B_Adiciona = controles::Botao(this, pnlBotoes, "B_Adiciona", "&Incluir", 10, 20, 110);
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Exclui = controles::Botao(this, pnlBotoes, "B_Exclui", "&Excluir", 10, 54, 110);
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };

  DTVProdutosPadrao = new TcxGridDBTableView(this);
  DTVProdutosPadrao->SetName("DTVProdutosPadrao");
  DTVProdutosPadrao->SetDataSource(DS_ProdutosPadrao);
  DTVProdutosPadrao->Editing = false;
  TcxGridDBColumn* codigo = DTVProdutosPadrao->CreateColumn();
  codigo->FieldName = "CODIGO_PRODUTO";
  codigo->Caption = "Produto";
  codigo->Width = 90;
  TcxGridDBColumn* descricao = DTVProdutosPadrao->CreateColumn();
  descricao->FieldName = "DESCRICAO";
  descricao->Caption = "Descrição";
  descricao->Width = 300;
  grdProdutosPadrao = new TcxGrid(this);
  grdProdutosPadrao->SetName("grdProdutosPadrao");
  grdProdutosPadrao->SetParent(this);
  grdProdutosPadrao->SetAlign(alClient);
  grdProdutosPadrao->SetActiveView(DTVProdutosPadrao);
}

void TF_LiberacaoPrecoProdutoPadrao::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Reabre();
}

void TF_LiberacaoPrecoProdutoPadrao::Reabre() {
  Q_ProdutosPadrao->Close();
  Q_ProdutosPadrao->Open();
  B_Exclui->SetEnabled(!Q_ProdutosPadrao->IsEmpty());
  DTVProdutosPadrao->Invalidate();
}

void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick(TObject*) {
  if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
  rtl::Variant escolhido = F_PesquisaGlobal5->Open(
      "SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\"\n"
      "  FROM ZELTA_VEN.PRODUTO P\n"
      " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_VEN.LIBERACAO_PRECO_PRODUTO D"
      " WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
      " ORDER BY 2",
      1, 1, 3, pgWordSearch, "");
  if (escolhido.IsNull() || escolhido.AsString().empty()) return;
  // A step of its own, committed now; a product another clerk made default meanwhile is
  // not added twice.
  data::EmPasso(Database1(), [&] {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "INSERT INTO ZELTA_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO,"
        " SEQUENCIAL_PRODUTO)\n"
        "SELECT ZELTA_VEN.SQ_LIBERACAO_PRECO_PRODUTO.NEXTVAL, P.SEQUENCIAL_PRODUTO"
        "  FROM ZELTA_VEN.PRODUTO P\n"
        " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.LIBERACAO_PRECO_PRODUTO D"
        " WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)");
    q.ParamByName("CODIGO_PRODUTO")->SetAsString(escolhido.AsString());
    q.ExecSQL();
  });
  Reabre();
}

void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick(TObject*) {
  if (!Q_ProdutosPadrao->Active() || Q_ProdutosPadrao->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  const rtl::Variant produto = Q_ProdutosPadrao->FieldByName("SEQUENCIAL_PRODUTO")->Value();
  data::EmPasso(Database1(), [&] {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "DELETE FROM ZELTA_VEN.LIBERACAO_PRECO_PRODUTO WHERE SEQUENCIAL_PRODUTO ="
        " :SEQUENCIAL_PRODUTO");
    q.ParamByName("SEQUENCIAL_PRODUTO")->SetValue(produto);
    q.ExecSQL();
  });
  Reabre();
}
