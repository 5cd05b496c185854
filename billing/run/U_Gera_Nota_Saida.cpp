#include "billing/run/U_Gera_Nota_Saida.h"

#include "billing/run/U_Faturamento.h"
#include "billing/run/U_Gera_Nota_Saida_Produto.h"
#include "billing/run/U_Nota_Faturada.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/forms/C_Global_Form.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_Gera_Nota_Saida* F_Gera_Nota_Saida = nullptr;

namespace {

constexpr const char* kParametros = "É necessário digitar os parâmetros corretamente! ";

using controles::Campo;
using controles::Pesquisa;
using controles::Rotulo;

TButton* Botao(TForm* dono, TWinControl* pai, const std::string& nome, const std::string& texto,
               int x, int y, int largura = 100) {
  return controles::Botao(dono, pai, nome, texto, x, y, largura);
}

TDateTimePicker* Data(TForm* dono, TWinControl* pai, const std::string& nome, int x, int y) {
  auto* d = new TDateTimePicker(dono);
  d->SetName(nome);
  d->SetParent(pai);
  d->SetBounds(x, y, 110, 22);
  d->SetFormat("dd/MM/yyyy");
  return d;
}

void Formata(data::TDataSet& ds, const char* campo, const char* formato) {
  if (data::TField* f = ds.FindField(campo)) f->SetDisplayFormat(formato);
}

// What is left to invoice of the load: per order item, or per product when the load is
// distributed by product ("C").
std::string SqlItensPedido(bool porProduto) {
  const char* faturado =
      "NVL((SELECT SUM(S.QUANTIDADE) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO S\n"
      "       JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
      "      WHERE N.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
      "        AND S.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO), 0)";
  if (!porProduto)
    return std::string(
               "SELECT A.* FROM (\n"
               " SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PEDIDO, PR.SEQUENCIAL_PRODUTO,\n"
               "        PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA UNIDADE,\n"
               "        I.VALOR_UNITARIO, NVL(I.DESCONTO, 0) DESCONTO, I.ESPECIE_VOLUME,\n"
               "        I.MARCA, NVL(I.QUANTIDADE_PESO, 0) PESO,\n"
               "        NVL(I.QUANTIDADE_EXPEDIDO, 0) - ") +
           faturado +
           " QUANTIDADE\n"
           "   FROM ZELTA_VEN.ITEM_PEDIDO I\n"
           "   JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
           "   JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           "  WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO) A\n"
           " WHERE A.QUANTIDADE <> 0\n"
           " ORDER BY A.DESCRICAO, A.SEQUENCIAL_ITEM_PEDIDO";
  return std::string(
             "SELECT A.* FROM (\n"
             " SELECT 0 SEQUENCIAL_ITEM_PEDIDO, 0 SEQUENCIAL_PEDIDO, PR.SEQUENCIAL_PRODUTO,\n"
             "        PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA UNIDADE,\n"
             "        0 VALOR_UNITARIO, 0 DESCONTO, SUM(NVL(I.QUANTIDADE_PESO, 0)) PESO,\n"
             "        SUM(NVL(I.QUANTIDADE_EXPEDIDO, 0)) - ") +
         faturado +
         " QUANTIDADE\n"
         "   FROM ZELTA_VEN.ITEM_PEDIDO I\n"
         "   JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
         "   JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "  WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
         "  GROUP BY PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO,\n"
         "           PR.CODIGO_UNIDADE_MEDIDA) A\n"
         " WHERE A.QUANTIDADE <> 0\n"
         " ORDER BY A.DESCRICAO";
}

}  // namespace

TF_Gera_Nota_Saida::TF_Gera_Nota_Saida(TComponent* AOwner) : TF_Single_Form(AOwner) {
  SetName("F_Gera_Nota_Saida");
  SetCaption("Gera Nota Fiscal");
  SetClientWidth(900);
  SetClientHeight(620);
  SetPosition(poScreenCenter);
  data::TDatabase* db = &Database1();
  auto query = [&](const char* nome) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery");
    q->SetName(nome);
    q->SetDatabase(db);
    return q;
  };

  SpeedButton3 =
      NovoBotaoFerramenta(this, ToolBar1, "SpeedButton3", "&Nova Nota", "Iniciar uma nova nota");
  b_Detalhe = NovoBotaoFerramenta(this, ToolBar1, "b_Detalhe", "&Detalhes",
                                  "Notas faturadas do romaneio");
  b_Detalhe->OnClick = [this](TObject* s) { b_DetalheClick(s); };

  Q_Pedido = query("Q_Pedido");
  Q_Pedido->SetSQLText(
      "SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE,\n"
      "       P.SEQUENCIAL_CATEGORIA_PEDIDO, NVL(P.VALOR_FRETE, 0) VALOR_FRETE,\n"
      "       LPAD(TO_CHAR(P.CODIGO_CLIENTE), 6, '0') || ' - ' || C.RAZAO_SOCIAL CLIENTE,\n"
      "       LPAD(TO_CHAR(P.CODIGO_REPRESENTANTE), 6, '0') || ' - ' || R.NOME REPRESENTANTE\n"
      "  FROM ZELTA_VEN.PEDIDO P\n"
      "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      "  LEFT JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
      " ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO");
  Q_Item_Pedido = query("Q_Item_Pedido");
  Q_Item_Pedido->AfterOpen = [](data::TDataSet& ds) {
    Formata(ds, "QUANTIDADE", "0");
    Formata(ds, "PESO", ",0.00");
  };
  Q_Item_Saida = query("Q_Item_Saida");
  Q_Item_Saida->SetSQLText(
      "SELECT S.ID_ITEM_SAIDA_PRODUTO, S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_PRODUTO,\n"
      "       S.QUANTIDADE, S.VALOR_UNITARIO, S.VALOR_UNITARIO_PAUTA, S.TIPO_UNIDADE_MEDIDA,\n"
      "       S.SEQUENCIAL_CONTA_CORRENTE, S.DESCONTO, S.PESO,\n"
      "       CASE WHEN S.TIPO_UNIDADE_MEDIDA = 'U' THEN 'Unidade' ELSE 'Peso' END\n"
      "         DESCRICAO_TIPO_UNIDADE,\n"
      "       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,\n"
      "       ROUND(CASE WHEN S.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(S.QUANTIDADE, 0)\n"
      "                  ELSE NVL(S.PESO, 0) END *\n"
      "             (NVL(S.VALOR_UNITARIO, 0) - NVL(S.VALOR_UNITARIO, 0) * NVL(S.DESCONTO, 0)\n"
      "              / 100), 2) VALOR_TOTAL,\n"
      "       S.CODIGO_SITUACAO_TRIBUTARIA, S.CODIGO_NATUREZA_OPERACAO\n"
      "  FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO S\n"
      "  LEFT JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO\n"
      " WHERE S.SEQUENCIAL_NOTA_SAIDA = :NOTA\n"
      " ORDER BY S.ID_ITEM_SAIDA_PRODUTO");
  Upd_Item_Saida = Own<data::TUpdateSQL>(this, "Upd_Item_Saida", "TUpdateSQL");
  Upd_Item_Saida->InsertSQL().SetText(
      "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,\n"
      "       SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, DESCONTO, "
      "PESO,\n"
      "       VALOR_UNITARIO_PAUTA, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO)\n"
      "VALUES (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE,\n"
      "        :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :VALOR_UNITARIO_PAUTA,\n"
      "        NVL(:CODIGO_SITUACAO_TRIBUTARIA, '040'), :CODIGO_NATUREZA_OPERACAO)");
  Upd_Item_Saida->DeleteSQL().SetText(
      "DELETE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO\n"
      " WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO");
  Q_Item_Saida->SetCachedUpdates(true);
  Q_Item_Saida->SetUpdateObject(Upd_Item_Saida);
  Q_Item_Saida->AfterOpen = [](data::TDataSet& ds) {
    Formata(ds, "QUANTIDADE", "0");
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL", "PESO"}) Formata(ds, c, ",0.00");
    Formata(ds, "DESCONTO", ",0.000");
  };
  Q_Item_Saida->AfterInsert = [this](data::TDataSet& ds) {
    ds.FieldByName("ID_ITEM_SAIDA_PRODUTO")
        ->SetAsInteger(ProximoSequencial("ZELTA_VEN.SQ_ITEM_SAIDA_PRODUTO"));
    ds.FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetAsInteger(static_cast<std::int64_t>(nota_saida));
    for (const char* c : {"VALOR_UNITARIO", "QUANTIDADE", "DESCONTO"})
      ds.FieldByName(c)->SetAsFloat(0);
  };
  Q_Item_Saida->BeforePost = [this](data::TDataSet& ds) { Q_Item_SaidaBeforePost(ds); };
  Q_Item_Saida->AfterPost = [this](data::TDataSet&) {
    if (!Q_Item_Pedido->Eof()) Q_Item_Pedido->Next();
  };
  // Removing a line frees exactly the batches tied to it.
  Q_Item_Saida->AfterDelete = [this](data::TDataSet&) {
    LiberaLotes(Database1(), static_cast<std::int64_t>(item_saida));
  };
  Q_Peso_Romaneio = query("Q_Peso_Romaneio");
  Q_Peso_Romaneio->SetSQLText(
      "SELECT NVL(SUM(S.PESO), 0) PESO FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO S\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
      " WHERE N.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(N.SITUACAO, 'G') NOT IN ('C', 'R')");
  DS_Item_Pedido = Own<data::TDataSource>(this, "DS_Item_Pedido", "TDataSource");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);
  DS_Item_Saida = Own<data::TDataSource>(this, "DS_Item_Saida", "TDataSource");
  DS_Item_Saida->SetDataSet(Q_Item_Saida);

  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(124);
  Panel1->SetCaption("");
  Rotulo(this, Panel1, "Cliente", 10, 12);
  Edit2 = Campo(this, Panel1, "Edit2", 110, 9, 80);
  b_cliente = Pesquisa(this, Panel1, "b_cliente", 194, 9);
  Label4 = Rotulo(this, Panel1, "", 224, 12, 330);
  Label4->SetName("Label4");
  Rotulo(this, Panel1, "Categoria Nota", 10, 42);
  Edit3 = Campo(this, Panel1, "Edit3", 110, 39, 80);
  b_categoria = Pesquisa(this, Panel1, "b_categoria", 194, 39);
  Label7 = Rotulo(this, Panel1, "", 224, 42, 330);
  Label7->SetName("Label7");
  Rotulo(this, Panel1, "Emissão", 10, 72);
  AdrockDateTimeEdit2 = Data(this, Panel1, "AdrockDateTimeEdit2", 110, 69);
  Rotulo(this, Panel1, "Saída", 240, 72);
  AdrockDateTimeEdit1 = Data(this, Panel1, "AdrockDateTimeEdit1", 290, 69);
  Rotulo(this, Panel1, "Número", 600, 12);
  Label8 = Rotulo(this, Panel1, "", 680, 12, 120);
  Label8->SetName("Label8");
  Rotulo(this, Panel1, "Romaneio", 600, 42);
  DBText1 = Rotulo(this, Panel1, "", 680, 42, 120);
  DBText1->SetName("DBText1");
  CheckBox1 = new TCheckBox(this);
  CheckBox1->SetName("CheckBox1");
  CheckBox1->SetParent(Panel1);
  CheckBox1->SetCaption("Utiliza Pauta");
  CheckBox1->SetBounds(600, 70, 140, 20);
  CheckBox1->SetChecked(true);
  b_executa = Botao(this, Panel1, "b_executa", "&Gerar Nota", 760, 66, 120);
  b_executa->SetHint("Gerar Nota [F9]");
  b_executa->SetShowHint(true);
  LabelPesoDistribuido = Rotulo(this, Panel1, "", 10, 100, 500);
  LabelPesoDistribuido->SetName("LabelPesoDistribuido");

  Panel3 = new TPanel(this);
  Panel3->SetName("Panel3");
  Panel3->SetParent(this);
  Panel3->SetAlign(alBottom);
  Panel3->SetHeight(30);
  Panel3->SetCaption("");
  LabelTotalPecas = Rotulo(this, Panel3, "Total Peças: 0", 10, 7, 250);
  LabelTotalQuilos = Rotulo(this, Panel3, "Total Quilos: 0,00", 280, 7, 300);

  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(this);
  DBGrid1->SetAlign(alTop);
  DBGrid1->SetHeight(200);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetDataSource(DS_Item_Pedido);
  DBGrid1->AddColumn("CODIGO_PRODUTO", "Produto", 90);
  DBGrid1->AddColumn("DESCRICAO", "Descrição", 420);
  DBGrid1->AddColumn("UNIDADE", "Unidade", 70);
  DBGrid1->AddColumn("QUANTIDADE", "Quantidade", 100);
  DBGrid1->AddColumn("PESO", "Peso", 100);

  Panel2 = new TPanel(this);
  Panel2->SetName("Panel2");
  Panel2->SetParent(this);
  Panel2->SetAlign(alTop);
  Panel2->SetHeight(38);
  Panel2->SetCaption("");
  SpeedButton1 = Botao(this, Panel2, "SpeedButton1", "&Adiciona", 10, 6);
  SpeedButton2 = Botao(this, Panel2, "SpeedButton2", "&Remove", 120, 6);

  DBGrid2 = new TDBGrid(this);
  DBGrid2->SetName("DBGrid2");
  DBGrid2->SetParent(this);
  DBGrid2->SetAlign(alClient);
  DBGrid2->SetReadOnly(true);
  DBGrid2->SetDataSource(DS_Item_Saida);
  DBGrid2->AddColumn("CODIGO_PRODUTO", "Produto", 80);
  DBGrid2->AddColumn("DESCRICAO_PRODUTO", "Descrição", 290);
  DBGrid2->AddColumn("DESCRICAO_TIPO_UNIDADE", "Unidade", 70);
  DBGrid2->AddColumn("QUANTIDADE", "Quantidade", 80);
  DBGrid2->AddColumn("PESO", "Peso", 80);
  DBGrid2->AddColumn("VALOR_UNITARIO", "Valor Unitário", 100);
  DBGrid2->AddColumn("DESCONTO", "Desc (%)", 70);
  DBGrid2->AddColumn("VALOR_TOTAL", "Valor Total", 100);

  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  Edit2->OnKeyDown = [this](TObject* s, Word& Key, TShiftState) {
    if (Key == VK_F3) b_clienteClick(s);
  };
  Edit3->OnKeyDown = [this](TObject* s, Word& Key, TShiftState) {
    if (Key == VK_F3) b_categoriaClick(s);
  };
  OnKeyDown = [this](TObject* s, Word& Key, TShiftState) {
    if (Key == VK_F9 && b_executa->Enabled()) b_executaClick(s);
  };
  b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
  b_categoria->OnClick = [this](TObject* s) { b_categoriaClick(s); };
  b_executa->OnClick = [this](TObject* s) { b_executaClick(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  OnClose = [this](TObject* s, TCloseAction& Action) { FormClose(s, Action); };
}

std::int64_t TF_Gera_Nota_Saida::Pedido() const {
  if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return 0;
  return Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
}

std::int64_t TF_Gera_Nota_Saida::Numero(TEdit* e) const {
  return rtl::StrToIntDef(rtl::Trim(e->Text()), 0);
}

void TF_Gera_Nota_Saida::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  data::TDatabase& db = Database1();
  {
    data::TQuery p(&db);
    p.SetSQLText(
        "SELECT NVL(UTILIZA_NFE, 0) UTILIZA_NFE, NVL(IDENTIFICACAO_AMBIENTE_NFE, 0) AMBIENTE\n"
        "  FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
    p.ParamByName("EMPRESA")->SetAsInteger(Carga.Empresa);
    p.Open();
    utiliza_nfe = p.IsEmpty() ? 0 : static_cast<int>(p.Fields()[0]->AsInteger());
    tipo_ambiente = p.IsEmpty() ? 0 : static_cast<int>(p.Fields()[1]->AsInteger());
  }
  Q_Pedido->Close();
  Q_Pedido->ParamByName("ROMANEIO")->SetAsInteger(Carga.Romaneio);
  Q_Pedido->Open();
  b_executa->SetEnabled(!Q_Pedido->IsEmpty());
  if (Carga.Distribuir == "C") {
    CheckBox1->SetChecked(true);
    CheckBox1->SetEnabled(false);
  }
  nota_saida = peso_bruto = peso_liquido = 0;
  AdrockDateTimeEdit2->SetDate(Carga.DataFaturamento);
  AdrockDateTimeEdit1->SetDate(Carga.DataFaturamento);
  SpeedButton1->SetEnabled(false);
  SpeedButton2->SetEnabled(false);
  SpeedButton3->SetEnabled(false);
  DBText1->SetCaption(std::to_string(Carga.Romaneio));
  Edit2->SetText(Q_Pedido->IsEmpty() ? "" : Q_Pedido->FieldByName("CODIGO_CLIENTE")->AsString());
  Edit2Exit(Edit2);
  Edit3->SetText(
      Q_Pedido->IsEmpty() ? "" : Q_Pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsString());
  Edit3Exit(Edit3);
  if (Edit2->CanFocus()) Edit2->SetFocus();
  AtivaQuery();
}

void TF_Gera_Nota_Saida::AtivaQuery() {
  std::int64_t produto = 0;
  if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty())
    produto = Q_Item_Pedido->FieldByName("SEQUENCIAL_PRODUTO")->AsInteger();
  Q_Item_Pedido->Close();
  Q_Item_Pedido->SetSQLText(SqlItensPedido(Carga.Distribuir == "C"));
  Q_Item_Pedido->ParamByName("ROMANEIO")->SetAsInteger(Carga.Romaneio);
  Q_Item_Pedido->Open();
  if (produto == 0 || !Q_Item_Pedido->Locate("SEQUENCIAL_PRODUTO", rtl::Variant(produto)))
    Q_Item_Pedido->First();
  Q_Item_Saida->Close();
  Q_Item_Saida->ParamByName("NOTA")->SetAsInteger(static_cast<std::int64_t>(nota_saida));
  Q_Item_Saida->Open();
  SpeedButton3->SetEnabled(!Q_Item_Saida->IsEmpty());
  double pecas = 0, quilos = 0;
  for (Q_Item_Saida->First(); !Q_Item_Saida->Eof(); Q_Item_Saida->Next()) {
    pecas += Q_Item_Saida->FieldByName("QUANTIDADE")->AsFloat();
    quilos += Q_Item_Saida->FieldByName("PESO")->AsFloat();
  }
  Q_Item_Saida->First();
  LabelTotalPecas->SetCaption("Total Peças: " + rtl::FormatFloat("0", pecas));
  LabelTotalQuilos->SetCaption("Total Quilos: " + rtl::FormatFloat(",0.00", quilos));
  Q_Peso_Romaneio->Close();
  Q_Peso_Romaneio->ParamByName("ROMANEIO")->SetAsInteger(Carga.Romaneio);
  Q_Peso_Romaneio->Open();
  LabelPesoDistribuido->SetCaption(
      "Peso Total Distribuído: " +
      rtl::FormatFloat(",0.00", Q_Peso_Romaneio->FieldByName("PESO")->AsFloat()));
}

void TF_Gera_Nota_Saida::Edit2Exit(TObject*) {
  std::string t = rtl::Trim(Edit2->Text());
  if (t.empty() || t == "0") return;
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT FANTASIA FROM ZELTA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO");
  q.ParamByName("CODIGO")->SetAsInteger(Numero(Edit2));
  q.Open();
  Label4->SetCaption(q.IsEmpty() ? "" : q.Fields()[0]->AsString());
}

void TF_Gera_Nota_Saida::Edit3Exit(TObject*) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DESCRICAO FROM ZELTA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C");
  q.ParamByName("C")->SetAsInteger(Numero(Edit3));
  q.Open();
  Label7->SetCaption(q.IsEmpty() ? "" : q.Fields()[0]->AsString());
}

void TF_Gera_Nota_Saida::b_clienteClick(TObject*) {
  // The representatives are our own numbers from the load's orders.
  std::string representantes =
      Carga.Distribuir == "C"
          ? "SELECT P.CODIGO_REPRESENTANTE FROM ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = " +
                std::to_string(Carga.Romaneio)
          : std::to_string(Q_Pedido->IsEmpty()
                               ? 0
                               : Q_Pedido->FieldByName("CODIGO_REPRESENTANTE")->AsInteger());
  auto* p = Create<TF_PesquisaGlobal2>(this);
  rtl::Variant v = p->Open(
      "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\",\n"
      "       E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\"\n"
      "  FROM ZELTA_FIN.CLIENTE C\n"
      "  JOIN ZELTA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
      "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
      " WHERE CR.CODIGO_REPRESENTANTE IN (" +
          representantes + ")\n ORDER BY 2",
      1, 2, 1, pgWordSearch);
  p->Free();
  if (v.IsNull()) return;
  Edit2->SetText(v.AsString());
  Edit2Exit(Edit2);
}

void TF_Gera_Nota_Saida::b_categoriaClick(TObject*) {
  auto* p = Create<TF_PesquisaGlobal2>(this);
  rtl::Variant v = p->Open(
      "SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Código\"\n"
      "  FROM ZELTA_VEN.CATEGORIA_PEDIDO ORDER BY DESCRICAO",
      2, 1, 1, pgWordSearch);
  p->Free();
  if (v.IsNull()) return;
  Edit3->SetText(v.AsString());
  Edit3Exit(Edit3);
}

void TF_Gera_Nota_Saida::b_executaClick(TObject*) {
  data::TDatabase& db = Database1();
  std::string cliente = rtl::Trim(Edit2->Text()), categoria = rtl::Trim(Edit3->Text());
  // A code that is not a number is told as a missing one, not as a conversion error.
  if (cliente.empty() || categoria.empty() || rtl::StrToIntDef(cliente, -1) < 0 ||
      rtl::StrToIntDef(categoria, -1) < 0) {
    MessageDlg(kParametros, mtError, {mbOK});
    if (Edit2->CanFocus()) Edit2->SetFocus();
    return;
  }
  std::int64_t codigoCliente = Numero(Edit2);
  if (ClienteBloqueado(db, codigoCliente)) {
    MessageDlg("Não é possível realizar esta operação com um Cliente Bloqueado!", mtError, {mbOK});
    return;
  }
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT NVL(CONSULTA_SINTEGRA_ZAVARUDI, 0) FROM ZELTA_VEN.PARAMETROS\n"
      " WHERE CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("EMPRESA")->SetAsInteger(Carga.Empresa);
  q.Open();
  if (!q.IsEmpty() && q.Fields()[0]->AsInteger() == 1) {
    data::TQuery anexos(&db);
    anexos.SetSQLText("SELECT OBSERVACAO FROM ZELTA_FIN.ANEXO_CLIENTE WHERE CODIGO_CLIENTE = :C");
    anexos.ParamByName("C")->SetAsInteger(codigoCliente);
    anexos.Open();
    bool consultado = false;
    for (; !anexos.Eof() && !consultado; anexos.Next()) {
      std::string obs = anexos.Fields()[0]->AsString();
      std::string trecho = obs.size() > 38 ? rtl::Trim(obs.substr(38, 8)) : "";
      consultado = rtl::StrToIntDef(trecho, -1) == Pedido();
    }
    if (!consultado) {
      MessageDlg("Cliente sem consulta no Sintegra para este Pedido!", mtError, {mbOK});
      return;
    }
  }
  rtl::TDateTime emissao = rtl::DateOf(AdrockDateTimeEdit2->DateTime());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_MAT.NOTA_SAIDA\n"
      " WHERE CODIGO_CLIENTE = :C AND TRUNC(DATA_EMISSAO) = :D");
  q.ParamByName("C")->SetAsInteger(codigoCliente);
  q.ParamByName("D")->SetAsDateTime(emissao);
  q.Open();
  if (q.Fields()[0]->AsInteger() > 0 &&
      MessageDlg("Já existe Nota para o cliente nesta data! Deseja continuar?", mtConfirmation,
                 mbYesNo) != mrYes)
    return;
  TCabecalhoNota c;
  c.Empresa = Carga.Empresa;
  c.Romaneio = Carga.Romaneio;
  c.Pedido = Pedido();
  c.Cliente = codigoCliente;
  c.Categoria = Numero(Edit3);
  c.Transportadora = Carga.Transportadora;
  c.Emissao = emissao;
  c.Saida = rtl::DateOf(AdrockDateTimeEdit1->DateTime());
  // Per product the load has no item to take them from: they stay empty.
  if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()) {
    if (data::TField* f = Q_Item_Pedido->FindField("ESPECIE_VOLUME")) c.EspecieVolumes = f->Value();
    if (data::TField* f = Q_Item_Pedido->FindField("MARCA")) c.Marca = f->Value();
  }
  TNotaGerada nota = GeraCabecalhoNota(db, c);
  nota_saida = static_cast<double>(nota.Chave);
  Label8->SetCaption(std::to_string(nota.Numero.Numero));
  Q_Item_Pedido->First();
  SpeedButton1->SetEnabled(true);
  SpeedButton2->SetEnabled(true);
  b_executa->SetEnabled(false);
  SpeedButton1Click(this);
}

void TF_Gera_Nota_Saida::Q_Item_SaidaBeforePost(data::TDataSet& ds) {
  data::TDatabase& db = Database1();
  double quantidade = ds.FieldByName("QUANTIDADE")->AsFloat();
  std::int64_t produto = ds.FieldByName("SEQUENCIAL_PRODUTO")->AsInteger();
  lotesLinha = PesoDaLinha(db, Carga.Romaneio, produto, produtoLinha.ItemPedido, quantidade);
  // A batch's weight is what the box scale weighed without its box, as the load lists it; the
  // box is weighed apart, so taking it off again would bill less than was loaded.
  ds.FieldByName("PESO")->SetAsFloat(lotesLinha.Peso);
  if (F_Gera_Nota_Saida_Produto) F_Gera_Nota_Saida_Produto->Valor_Total();
  if (quantidade + produtoLinha.Faturada > produtoLinha.Quantidade) {
    MessageDlg("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é " +
                   rtl::FloatToStr(produtoLinha.Quantidade - produtoLinha.Faturada),
               mtInformation, {mbOK});
    rtl::Abort();
  }
  rtl::Variant tabela = LeConfiguracao("TABELA_PAUTA");
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT PRECO FROM ZELTA_VEN.TABELA_PRECO_ITEM\n"
      " WHERE SEQUENCIAL_TABELA_PRECO = :TABELA AND SEQUENCIAL_PRODUTO = :PRODUTO");
  q.ParamByName("TABELA")->SetAsInteger(tabela.IsNull() ? 0 : tabela.AsInteger());
  q.ParamByName("PRODUTO")->SetAsInteger(produto);
  q.Open();
  data::TField* pauta = ds.FieldByName("VALOR_UNITARIO_PAUTA");
  if (!q.IsEmpty() && q.Fields()[0]->AsFloat() > 0) {
    if (pauta->IsNull()) pauta->SetAsFloat(q.Fields()[0]->AsFloat());
  } else {
    pauta->SetAsFloat(0);
  }
  q.SetSQLText(
      "SELECT G.CODIGO_SITUACAO_TRIBUTARIA, G.CODIGO_NATUREZA_OPERACAO\n"
      "  FROM ZELTA_VEN.ITEM_GRUPO_ICMS G\n"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS\n"
      " WHERE P.SEQUENCIAL_PRODUTO = :PRODUTO\n"
      "   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA\n"
      "   AND G.DESTINO = (SELECT E.CODIGO_REGIAO_UF FROM ZELTA_FIN.CLIENTE C\n"
      "                      JOIN ZELTA_MAT.ESTADO E ON E.UF = C.UF\n"
      "                     WHERE C.CODIGO_CLIENTE = :CLIENTE)");
  q.ParamByName("PRODUTO")->SetAsInteger(produto);
  q.ParamByName("CATEGORIA")->SetAsInteger(Numero(Edit3));
  q.ParamByName("CLIENTE")->SetAsInteger(Numero(Edit2));
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! ",
               mtError, {mbOK});
    rtl::Abort();
  }
  ds.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(q.Fields()[0]->AsString());
  ds.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(q.Fields()[1]->Value());
}

void TF_Gera_Nota_Saida::Atualiza_Totais() {
  double frete = Q_Pedido->IsEmpty() ? 0 : Q_Pedido->FieldByName("VALOR_FRETE")->AsFloat();
  AtualizaTotaisNota(Database1(), static_cast<std::int64_t>(nota_saida), frete);
}

void TF_Gera_Nota_Saida::Atualiza_Pesos() {
  // From the batches still tied to the invoice's lines: a removed line's weight goes with it.
  AtualizaPesosNota(Database1(), static_cast<std::int64_t>(nota_saida));
}

void TF_Gera_Nota_Saida::SpeedButton1Click(TObject*) {
  Q_Item_Saida->Close();
  Q_Item_Saida->ParamByName("NOTA")->SetAsInteger(static_cast<std::int64_t>(nota_saida));
  Q_Item_Saida->Open();
  F_Gera_Nota_Saida_Produto = Create<TF_Gera_Nota_Saida_Produto>(this, this);
  struct Depois {
    TF_Gera_Nota_Saida* j;
    ~Depois() {
      j->F_Gera_Nota_Saida_Produto->Free();
      j->F_Gera_Nota_Saida_Produto = nullptr;
      j->Atualiza_Totais();
      j->Atualiza_Pesos();
      j->AtivaQuery();
    }
  } depois{this};
  F_Gera_Nota_Saida_Produto->NovoRegistro(*Q_Item_Saida);
}

void TF_Gera_Nota_Saida::SpeedButton2Click(TObject*) {
  if (!Q_Item_Saida->Active() || Q_Item_Saida->IsEmpty()) return;
  item_saida = Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat();
  F_Gera_Nota_Saida_Produto = Create<TF_Gera_Nota_Saida_Produto>(this, this);
  struct Depois {
    TF_Gera_Nota_Saida* j;
    ~Depois() {
      j->F_Gera_Nota_Saida_Produto->Free();
      j->F_Gera_Nota_Saida_Produto = nullptr;
      j->AtivaQuery();
    }
  } depois{this};
  F_Gera_Nota_Saida_Produto->ExcluiRegistro(*Q_Item_Saida);
  // The header follows its remaining lines at once.
  Atualiza_Totais();
  Atualiza_Pesos();
}

void TF_Gera_Nota_Saida::Tributacao() {
  data::TQuery q(&Database1());
  q.SetSQLText("BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(:SEQUENCIAL_NOTA_SAIDA); END;");
  q.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsInteger(static_cast<std::int64_t>(nota_saida));
  q.ExecSQL();
}

void TF_Gera_Nota_Saida::SpeedButton3Click(TObject*) {
  Tributacao();
  peso_bruto = peso_liquido = 0;
  AdrockDateTimeEdit2->SetDate(Carga.DataFaturamento);
  AdrockDateTimeEdit1->SetDate(Carga.DataFaturamento);
  Edit2->SetText("");
  Label4->SetCaption("");
  Edit3->SetText(
      Q_Pedido->IsEmpty() ? "" : Q_Pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsString());
  Edit3Exit(Edit3);
  Q_Item_Saida->Close();
  SpeedButton1->SetEnabled(false);
  SpeedButton2->SetEnabled(false);
  if (Edit2->CanFocus()) Edit2->SetFocus();
  b_executa->SetEnabled(!Q_Pedido->IsEmpty());
}

// The load's billed invoices, corrected in the list within the run: what is saved there stays
// in the run's transaction like the lines built here.
void TF_Gera_Nota_Saida::b_DetalheClick(TObject*) {
  if (F_Faturamento) F_Faturamento->distribuido = true;
  Tributacao();
  if (F_Nota_Faturada && b_Detalhe->Enabled()) F_Nota_Faturada->ShowModal();
  AtivaQuery();
}

void TF_Gera_Nota_Saida::FormClose(TObject*, TCloseAction& Action) {
  if (Application->MessageBox("Deseja Sair?", "Confirmação",
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
    Action = caNone;
    return;
  }
  switch (FechaNotasRomaneio(Database1(), Carga.Romaneio, static_cast<std::int64_t>(nota_saida))) {
    case TFechamento::NotasInsuficientes:
      MessageDlg("Quantidade de Notas inferior à Quantidade de Pedidos! ", mtError, {mbOK});
      Action = caNone;
      break;
    case TFechamento::Desfeito:
    case TFechamento::Fecha:
      break;
  }
}
