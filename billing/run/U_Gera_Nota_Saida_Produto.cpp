#include "billing/run/U_Gera_Nota_Saida_Produto.h"

#include "billing/run/GeraNotaSaida.h"
#include "billing/run/U_Gera_Nota_Saida.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

template <class T>
T* Ligado(TForm* dono, const std::string& nome, data::TDataSource* ds, const std::string& campo,
          int x, int y, int largura) {
  auto* c = new T(dono);
  c->SetName(nome);
  c->SetParent(dono);
  c->SetBounds(x, y, largura, 22);
  c->SetDataSource(ds);
  c->SetDataField(campo);
  return c;
}

void Rotulo(TForm* dono, const std::string& texto, int x, int y) {
  auto* l = new TLabel(dono);
  l->SetParent(dono);
  l->SetCaption(texto);
  l->SetBounds(x, y, static_cast<int>(texto.size()) * 7 + 4, 16);
}

}  // namespace

TF_Gera_Nota_Saida_Produto::TF_Gera_Nota_Saida_Produto(TComponent* AOwner,
                                                       TF_Gera_Nota_Saida* janela)
    : TF_DetailGrid2(AOwner), janela_(janela) {
  SetName("F_Gera_Nota_Saida_Produto");
  SetCaption("Detalhes do Produto");
  SetClientWidth(560);
  SetClientHeight(170);
  SetPosition(poScreenCenter);
  data::TDataSource* ds = janela->DS_Item_Saida;
  Rotulo(this, "Produto", 12, 60);
  DBEdit1 = Ligado<TDBEdit>(this, "DBEdit1", ds, "CODIGO_PRODUTO", 110, 57, 90);
  b_cliente = new TSpeedButton(this);
  b_cliente->SetName("b_cliente");
  b_cliente->SetParent(this);
  b_cliente->SetBounds(204, 56, 24, 24);
  b_cliente->SetGlyph(TStockGlyph::Find);
  b_cliente->SetHint("Pesquisa (F3)");
  b_cliente->SetShowHint(true);
  DBText1 = new TDBText(this);
  DBText1->SetName("DBText1");
  DBText1->SetParent(this);
  DBText1->SetBounds(236, 60, 310, 16);
  DBText1->SetDataSource(ds);
  DBText1->SetDataField("DESCRICAO_PRODUTO");
  Rotulo(this, "Quantidade", 12, 92);
  DBEdit2 = Ligado<TDBEdit>(this, "DBEdit2", ds, "QUANTIDADE", 110, 89, 90);
  Rotulo(this, "Valor Unitário", 12, 124);
  DBEdit3 = Ligado<TDBEdit>(this, "DBEdit3", ds, "VALOR_UNITARIO", 110, 121, 90);
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TObject* s, Word& Key, TShiftState) {
    if (Key == VK_F3) b_clienteClick(s);
  };
  b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
}

void TF_Gera_Nota_Saida_Produto::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  FirstTabField = DBEdit1;
  // Ties the batches the line weighs inside the save's transaction, after what the orders hold
  // is read again there: two clerks cannot invoice the same units or batches.
  OnCommit = [this](bool excluindo) {
    if (excluindo) return;
    data::TDatabase& db = Database1();
    data::TDataSet& linha = *janela_->Q_Item_Saida;
    std::int64_t produto = linha.FieldByName("SEQUENCIAL_PRODUTO")->AsInteger();
    data::TQuery q(&db);
    q.SetSQLText(
        "SELECT NVL(SUM(S.QUANTIDADE), 0) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO S\n"
        "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
        " WHERE N.SEQUENCIAL_ROMANEIO = :ROMANEIO AND S.SEQUENCIAL_PRODUTO = :PRODUTO");
    q.ParamByName("ROMANEIO")->SetAsInteger(janela_->Carga.Romaneio);
    q.ParamByName("PRODUTO")->SetAsInteger(produto);
    q.Open();
    double faturada = q.Fields()[0]->AsFloat();
    double linhaQtde = linha.FieldByName("QUANTIDADE")->AsFloat();
    if (faturada > janela_->produtoLinha.Quantidade)
      throw rtl::Exception(
          "Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é " +
          rtl::FloatToStr(janela_->produtoLinha.Quantidade - (faturada - linhaQtde)));
    MarcaLotesDistribuidos(db, janela_->lotesLinha,
                           linha.FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsInteger());
    janela_->peso_bruto += janela_->lotesLinha.Peso + janela_->lotesLinha.PesoEmbalagem;
    janela_->peso_liquido += janela_->lotesLinha.Peso;
  };
}

void TF_Gera_Nota_Saida_Produto::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  sair = false;
}

void TF_Gera_Nota_Saida_Produto::B_SairClick(TObject* Sender) {
  TF_DetailGrid2::B_SairClick(Sender);
  sair = true;
}

void TF_Gera_Nota_Saida_Produto::DBEdit1Exit(TObject*) {
  data::TDataSet& linha = *janela_->Q_Item_Saida;
  std::string codigo = rtl::Trim(linha.FieldByName("CODIGO_PRODUTO")->AsString());
  if (codigo.empty() || codigo == "0" || sair || linha.FieldByName("QUANTIDADE")->AsFloat() != 0)
    return;
  data::TDatabase& db = Database1();
  const TCargaNota& carga = janela_->Carga;
  bool porProduto = carga.Distribuir == "C";
  data::TQuery q(&db);
  if (!porProduto)
    q.SetSQLText(
        "SELECT I.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_UNIDADE_MEDIDA,\n"
        "       NVL(I.QUANTIDADE_FATURAR, 0) QUANTIDADE, NVL(I.VALOR_UNITARIO, 0) VALOR,\n"
        "       NVL(I.DESCONTO, 0) DESCONTO, PR.DESCRICAO NOME\n"
        "  FROM ZELTA_VEN.ITEM_PEDIDO I\n"
        "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
        "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND PR.CODIGO_PRODUTO = :CODIGO\n"
        "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
        "                WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)\n"
        " ORDER BY PR.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO");
  else
    q.SetSQLText(
        "SELECT PR.SEQUENCIAL_PRODUTO, 0 SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_UNIDADE_MEDIDA,\n"
        "       SUM(NVL(I.QUANTIDADE_EXPEDIDO, 0)) QUANTIDADE, 0 VALOR, 0 DESCONTO,\n"
        "       PR.DESCRICAO NOME\n"
        "  FROM ZELTA_VEN.ITEM_PEDIDO I\n"
        "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
        "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND PR.CODIGO_PRODUTO = :CODIGO\n"
        " GROUP BY PR.SEQUENCIAL_PRODUTO, PR.CODIGO_UNIDADE_MEDIDA, PR.DESCRICAO");
  q.ParamByName("ROMANEIO")->SetAsInteger(carga.Romaneio);
  q.ParamByName("CODIGO")->SetAsString(codigo);
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg("Este produto não pertence a este pedido! ", mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    return;
  }
  std::int64_t produto = q.FieldByName("SEQUENCIAL_PRODUTO")->AsInteger();
  data::TQuery nota(&db);
  nota.SetSQLText(
      "SELECT NVL(SUM(S.QUANTIDADE), 0) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO S\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
      " WHERE N.SEQUENCIAL_ROMANEIO = :ROMANEIO AND S.SEQUENCIAL_PRODUTO = :PRODUTO");
  nota.ParamByName("ROMANEIO")->SetAsInteger(carga.Romaneio);
  nota.ParamByName("PRODUTO")->SetAsInteger(produto);
  nota.Open();
  auto& p = janela_->produtoLinha;
  p.SequencialProduto = produto;
  p.ItemPedido = q.FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsInteger();
  p.Quantidade = q.FieldByName("QUANTIDADE")->AsFloat();
  p.Faturada = nota.Fields()[0]->AsFloat();
  linha.FieldByName("DESCRICAO_PRODUTO")->SetAsString(q.FieldByName("NOME")->AsString());
  linha.FieldByName("SEQUENCIAL_PRODUTO")->SetAsInteger(produto);
  linha.FieldByName("TIPO_UNIDADE_MEDIDA")
      ->SetAsString(q.FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG" ? "P" : "U");
  linha.FieldByName("QUANTIDADE")->SetAsFloat(p.Quantidade - p.Faturada);
  double preco = q.FieldByName("VALOR")->AsFloat();
  rtl::Variant tabela = LeConfiguracao("TABELA_PAUTA");
  std::int64_t numeroTabela = tabela.IsNull() ? 0 : tabela.AsInteger();
  if (janela_->CheckBox1->Checked() && numeroTabela != 0) {
    data::TQuery pauta(&db);
    pauta.SetSQLText(
        "SELECT PRECO FROM ZELTA_VEN.TABELA_PRECO_ITEM\n"
        " WHERE SEQUENCIAL_TABELA_PRECO = :TABELA AND SEQUENCIAL_PRODUTO = :PRODUTO");
    pauta.ParamByName("TABELA")->SetAsInteger(numeroTabela);
    pauta.ParamByName("PRODUTO")->SetAsInteger(produto);
    pauta.Open();
    if (!pauta.IsEmpty()) preco = pauta.Fields()[0]->AsFloat();
  }
  linha.FieldByName("VALOR_UNITARIO")->SetAsFloat(preco);
  linha.FieldByName("DESCONTO")->SetAsFloat(q.FieldByName("DESCONTO")->AsFloat());
  Valor_Total();
}

void TF_Gera_Nota_Saida_Produto::Valor_Total() {
  data::TDataSet& linha = *janela_->Q_Item_Saida;
  double preco = linha.FieldByName("VALOR_UNITARIO")->AsFloat();
  double base = linha.FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "U"
                    ? linha.FieldByName("QUANTIDADE")->AsFloat()
                    : linha.FieldByName("PESO")->AsFloat();
  linha.FieldByName("VALOR_TOTAL")
      ->SetAsFloat(rtl::RoundDecimal(preco * base, 2, rtl::TieBreak::HalfEven));
}

void TF_Gera_Nota_Saida_Produto::b_clienteClick(TObject*) {
  auto* p = Create<TF_PesquisaGlobal2>(this);
  rtl::Variant v = p->Open(
      "SELECT PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\",\n"
      "       SUM(NVL(I.QUANTIDADE_FATURAR, 0)) \"Quantidade\"\n"
      "  FROM ZELTA_VEN.ITEM_PEDIDO I\n"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = " +
          std::to_string(janela_->Carga.Romaneio) +
          "\n GROUP BY PR.CODIGO_PRODUTO, PR.DESCRICAO\n ORDER BY PR.DESCRICAO",
      1, 2, 1, pgWordSearch);
  p->Free();
  if (v.IsNull()) return;
  janela_->Q_Item_Saida->FieldByName("CODIGO_PRODUTO")->SetAsString(v.AsString());
  DBEdit1Exit(DBEdit1);
}
