#include "billing/run/U_Faturamento_Nota_Saida.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "billing/run/GeraNotaSaida.h"
#include "billing/run/ItemNotaSaida.h"
#include "billing/run/NotaFaturada.h"
#include "billing/run/U_Faturamento_Nota_Saida_Item.h"
#include "finance/receivables/JanelasFaturamento.h"
#include "frame/DataModuleLibrary.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

// The invoice's items with their line value. Other companies: an item with weighings shows
// their summed weight as its quantity and is priced by the batch rule on it; FRIG/SOAP: every
// item by the batch rule on its own weight.
const char* const kSqlItemSaida =
    "SELECT X.*,\n"
    "       CASE WHEN :FRIG = 0 AND X.LOTES = 0 THEN\n"
    "              CASE WHEN X.TIPO_UNIDADE_MEDIDA = 'U' THEN ROUND(X.QUANTIDADE * X.LIQUIDO, 2)\n"
    "                   WHEN X.CODIGO_UNIDADE_MEDIDA IS NULL\n"
    "                     THEN ROUND(NVL(X.PESO, 0) * X.LIQUIDO, 2)\n"
    "                   ELSE ROUND(X.QUANTIDADE * X.LIQUIDO, 2) END\n"
    "            WHEN X.CODIGO_UNIDADE_MEDIDA IS NULL THEN\n"
    "              CASE WHEN X.UNIDADE_PRODUTO = 'KG' THEN ROUND(X.PESO_REGRA * X.LIQUIDO, 2)\n"
    "                   ELSE ROUND(X.QUANTIDADE * X.LIQUIDO, 2) END\n"
    "            WHEN X.CODIGO_UNIDADE_MEDIDA = 'KG'\n"
    "              THEN ROUND(NVL(X.PESO_BRUTO_PRODUTO, 0) * X.LIQUIDO, 2)\n"
    "            ELSE ROUND(X.QUANTIDADE * X.LIQUIDO, 2) END VALOR_TOTAL\n"
    "  FROM (SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO,\n"
    "               CASE WHEN :FRIG = 0 AND L.LOTES > 0 THEN L.PESO_LOTES\n"
    "                    ELSE NVL(I.QUANTIDADE, 0) END QUANTIDADE,\n"
    "               I.VALOR_UNITARIO, I.VALOR_UNITARIO_PAUTA, I.TIPO_UNIDADE_MEDIDA,\n"
    "               I.SEQUENCIAL_CONTA_CORRENTE, I.DESCONTO, I.PESO, I.CODIGO_NATUREZA_OPERACAO,\n"
    "               I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO, I.CODIGO_UNIDADE_MEDIDA,\n"
    "               DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') DESCRICAO_TIPO_UNIDADE,\n"
    "               P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, P.UNIDADE UNIDADE_PRODUTO,\n"
    "               P.PESO_BRUTO PESO_BRUTO_PRODUTO,\n"
    "               N.ESPECIE_VOLUMES ESPECIE_VOLUME, N.MARCA, NVL(L.LOTES, 0) LOTES,\n"
    "               CASE WHEN :FRIG = 0 THEN NVL(L.PESO_LOTES, 0) ELSE NVL(I.PESO, 0) END\n"
    "                 PESO_REGRA,\n"
    "               NVL(I.VALOR_UNITARIO, 0)\n"
    "                 - NVL(I.VALOR_UNITARIO, 0) * NVL(I.DESCONTO, 0) / 100 LIQUIDO\n"
    "          FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "          JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "          LEFT JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "          LEFT JOIN (SELECT ID_ITEM_SAIDA_PRODUTO, COUNT(*) LOTES, SUM(PESO) PESO_LOTES\n"
    "                       FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE\n"
    "                      GROUP BY ID_ITEM_SAIDA_PRODUTO) L\n"
    "            ON L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
    "         WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA) X\n"
    " ORDER BY X.ID_ITEM_SAIDA_PRODUTO";

}  // namespace

TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida = nullptr;

TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(TComponent* AOwner, data::TQuery& nota)
    : TF_DetailGrid2(AOwner) {
  F_Faturamento_Nota_Saida = this;
  DefineFaturamentoNotaSaidaExiste(true);
  SetName("F_Faturamento_Nota_Saida");
  SetCaption("Detalhes Nota Fiscal");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(760);
  SetClientHeight(566);
  DS_Nota = Own<data::TDataSource>(this, "DS_Nota", "TDataSource");
  DS_Nota->SetDataSet(&nota);
  Panel_Cabecalho = new TPanel(this);
  Panel_Cabecalho->SetName("Panel_Cabecalho");
  Panel_Cabecalho->SetParent(this);
  Panel_Cabecalho->SetCaption("");
  Panel_Cabecalho->SetBounds(0, 40, 760, 160);
  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(this);
  PageControl1->SetBounds(8, 204, 744, 354);
  auto pagina = [this](const char* nome, const char* legenda) {
    auto* t = new TTabSheet(this);
    t->SetName(nome);
    t->SetPageControl(PageControl1);
    t->SetCaption(legenda);
    return t;
  };
  TS_Itens = pagina("TS_Itens", "&Itens");
  TS_Transporte = pagina("TS_Transporte", "Trans&porte");
  TS_Valores = pagina("TS_Valores", "&Valores");
  TS_Titulos = pagina("TS_Titulos", "Tít&ulos");
  PageControl1->OnChange = [this](TObject*) { AbreDescontos(); };

  int ordem = 0;
  auto rotulo = [this](TWinControl* pai, const std::string& nome, const std::string& texto, int x,
                       int y, int largura) {
    auto* l = new TLabel(this);
    l->SetName(nome);
    l->SetParent(pai);
    l->SetCaption(texto);
    l->SetBounds(x, y, largura, 16);
    return l;
  };
  // A labelled data edit: the label above it.
  auto campo = [&](TWinControl* pai, const char* nome, const char* coluna, const char* texto, int x,
                   int y, int largura, data::TDataSource* ds) {
    if (*texto)
      rotulo(pai, std::string("L") + nome, texto, x, y - 17,
             std::max(largura + 30, static_cast<int>(std::string(texto).size()) * 8));
    auto* e = new TDBEdit(this);
    e->SetName(nome);
    e->SetParent(pai);
    e->SetBounds(x, y, largura, 22);
    e->SetDataSource(ds);
    e->SetDataField(coluna);
    e->SetTabOrder(ordem++);
    return e;
  };
  auto pesquisa = [this](TWinControl* pai, const char* nome, int x, int y) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(pai);
    b->SetBounds(x, y - 1, 24, 24);
    b->SetGlyph(TStockGlyph::Find);
    b->SetHint("Pesquisa (F3)");
    b->SetShowHint(true);
    return b;
  };
  auto texto = [this](TWinControl* pai, const char* nome, const char* coluna, int x, int y,
                      int largura, data::TDataSource* ds) {
    auto* t = new TDBText(this);
    t->SetName(nome);
    t->SetParent(pai);
    t->SetBounds(x, y + 3, largura, 16);
    t->SetDataSource(ds);
    t->SetDataField(coluna);
    return t;
  };
  // F3 in a searched edit runs its search.
  auto f3 = [](TDBEdit* e, TSpeedButton* b) {
    e->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
  };

  // ---- header
  TWinControl* cab = Panel_Cabecalho;
  E_Nota = campo(cab, "E_Nota", "NOTA_SAIDA", "Número", 12, 24, 90, DS_Nota);
  E_Especie = campo(cab, "E_Especie", "ESPECIE", "Espécie", 114, 24, 60, DS_Nota);
  E_Serie = campo(cab, "E_Serie", "SERIE", "Série", 186, 24, 50, DS_Nota);
  E_Emissao = campo(cab, "E_Emissao", "DATA_EMISSAO", "Emissão", 248, 24, 100, DS_Nota);
  E_Saida = campo(cab, "E_Saida", "DATA_SAIDA", "Saída", 360, 24, 100, DS_Nota);
  E_Pedido = campo(cab, "E_Pedido", "NUMERO_PEDIDO", "Pedido", 12, 70, 90, DS_Nota);
  b_pedido = pesquisa(cab, "b_pedido", 104, 70);
  E_Cliente = campo(cab, "E_Cliente", "CODIGO_CLIENTE", "Cliente", 140, 70, 90, DS_Nota);
  b_cliente = pesquisa(cab, "b_cliente", 232, 70);
  DBText_Cliente = texto(cab, "DBText_Cliente", "RAZAO_SOCIAL", 262, 70, 486, DS_Nota);
  DBEdit11 = campo(cab, "DBEdit11", "SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria Nota", 12, 116, 90,
                   DS_Nota);
  b_categoria = pesquisa(cab, "b_categoria", 104, 116);
  DBText_Categoria = texto(cab, "DBText_Categoria", "DESCRICAO_CATEGORIA", 134, 116, 230, DS_Nota);
  Label_Selo = rotulo(cab, "Label_Selo", "Selo Fiscal", 380, 99, 120);
  E_SeloNumero = campo(cab, "E_SeloNumero", "SELO_FISCAL_NUMERO", "", 380, 116, 100, DS_Nota);
  E_SeloDigito = campo(cab, "E_SeloDigito", "SELO_FISCAL_DIGITO", "", 484, 116, 30, DS_Nota);
  Label_SeloSerie = rotulo(cab, "Label_SeloSerie", "Série", 526, 99, 60);
  E_SeloSerie = campo(cab, "E_SeloSerie", "SELO_FISCAL_SERIE", "", 526, 116, 50, DS_Nota);
  for (TDBEdit* e : {E_SeloNumero, E_SeloDigito, E_SeloSerie}) e->SetCharCase(ecUpperCase);
  E_Cliente->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  E_Pedido->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  b_pedido->OnClick = [this](TObject* s) { b_pedidoClick(s); };
  b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
  b_categoria->OnClick = [this](TObject* s) { b_categoriaClick(s); };
  f3(E_Pedido, b_pedido);
  f3(E_Cliente, b_cliente);
  f3(DBEdit11, b_categoria);

  // ---- items
  Q_Item_Saida = Own<data::TQuery>(this, "Q_Item_Saida", "TQuery", &Database1());
  Q_Item_Saida->SetSQLText(kSqlItemSaida);
  Q_Item_Saida->ParamByName("NOTA")->SetDataType(data::ftFloat);
  Q_Item_Saida->ParamByName("FRIG")->SetDataType(data::ftInteger);
  Upd_Item_Saida = Own<data::TUpdateSQL>(this, "Upd_Item_Saida", "TUpdateSQL");
  Upd_Item_Saida->InsertSQL().SetText(
      "INSERT INTO ZELTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,\n"
      "       SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, DESCONTO, PESO,\n"
      "       VALOR_UNITARIO_PAUTA, CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, ALIQUOTA_REDUCAO)\n"
      "VALUES (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE,\n"
      "        :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :VALOR_UNITARIO_PAUTA,\n"
      "        :CODIGO_NATUREZA_OPERACAO, :ALIQUOTA_ICMS, :ALIQUOTA_REDUCAO)");
  Upd_Item_Saida->ModifySQL().SetText(
      "UPDATE ZELTA_VEN.ITEM_SAIDA_PRODUTO SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,\n"
      "       QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,\n"
      "       TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, DESCONTO = :DESCONTO, PESO = :PESO,\n"
      "       VALOR_UNITARIO_PAUTA = :VALOR_UNITARIO_PAUTA,\n"
      "       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS = :ALIQUOTA_ICMS,\n"
      "       ALIQUOTA_REDUCAO = :ALIQUOTA_REDUCAO\n"
      " WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO");
  Upd_Item_Saida->DeleteSQL().SetText(
      "DELETE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO\n"
      " WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO");
  Q_Item_Saida->SetCachedUpdates(true);
  Q_Item_Saida->SetUpdateObject(Upd_Item_Saida);
  Q_Item_Saida->AfterOpen = [](data::TDataSet& d) {
    for (const char* c : {"VALOR_UNITARIO", "QUANTIDADE", "PESO"})
      d.FieldByName(c)->SetDisplayFormat(",0.000");
    d.FieldByName("VALOR_TOTAL")->SetDisplayFormat(",0.00");
    d.FieldByName("DESCONTO")->SetDisplayFormat("0.00");
    d.FieldByName("VALOR_UNITARIO_PAUTA")->SetDisplayFormat("0.000");
  };
  Q_Item_Saida->AfterInsert = [this](data::TDataSet& d) { Q_Item_SaidaAfterInsert(d); };
  Q_Item_Saida->BeforePost = [this](data::TDataSet& d) { Q_Item_SaidaBeforePost(d); };
  Q_Item_Saida->AfterPost = [this](data::TDataSet& d) { Q_Item_SaidaAfterPost(d); };
  Q_Item_Saida->AfterDelete = [this](data::TDataSet& d) { Q_Item_SaidaAfterDelete(d); };
  DS_Item_Saida = Own<data::TDataSource>(this, "DS_Item_Saida", "TDataSource");
  DS_Item_Saida->SetDataSet(Q_Item_Saida);
  DBGrid1 = new TDBGrid(this);
  DBGrid1->SetName("DBGrid1");
  DBGrid1->SetParent(TS_Itens);
  DBGrid1->SetBounds(6, 6, 628, 150);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetDataSource(DS_Item_Saida);
  DBGrid1->AddColumn("CODIGO_PRODUTO", "Produto", 64);
  DBGrid1->AddColumn("DESCRICAO_PRODUTO", "Descrição", 170);
  DBGrid1->AddColumn("QUANTIDADE", "Qtde", 70);
  DBGrid1->AddColumn("PESO", "Peso", 70);
  DBGrid1->AddColumn("DESCRICAO_TIPO_UNIDADE", "Unidade", 66);
  DBGrid1->AddColumn("VALOR_UNITARIO", "Valor Unitário", 100);
  DBGrid1->AddColumn("VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta", 120);
  DBGrid1->AddColumn("DESCONTO", "Desc. (%)", 76);
  DBGrid1->AddColumn("VALOR_TOTAL", "Valor Total", 90);
  DBGrid1->OnTitleClick = [this](TColumn* c) { OrdenaGridColuna(DBGrid1, c); };
  Panel_Itens = new TPanel(this);
  Panel_Itens->SetName("Panel_Itens");
  Panel_Itens->SetParent(TS_Itens);
  Panel_Itens->SetCaption("");
  Panel_Itens->SetBounds(640, 6, 92, 92);
  auto botao = [this](TWinControl* pai, const char* nome, const char* legenda, int x, int y,
                      int largura) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(pai);
    b->SetCaption(legenda);
    b->SetBounds(x, y, largura, 24);
    return b;
  };
  B_Adiciona = botao(Panel_Itens, "B_Adiciona", "&Adiciona", 4, 4, 84);
  B_Modifica = botao(Panel_Itens, "B_Modifica", "&Modifica", 4, 32, 84);
  B_Exclui = botao(Panel_Itens, "B_Exclui", "&Exclui", 4, 60, 84);
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Modifica->OnClick = [this](TObject* s) { B_ModificaClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  GroupBox_Volumes = new TGroupBox(this);
  GroupBox_Volumes->SetName("GroupBox_Volumes");
  GroupBox_Volumes->SetParent(TS_Itens);
  GroupBox_Volumes->SetCaption("&Características dos Volumes");
  GroupBox_Volumes->SetBounds(6, 162, 726, 70);
  TWinControl* vol = GroupBox_Volumes;
  E_EspecieVolumes = campo(vol, "E_EspecieVolumes", "ESPECIE_VOLUMES", "Espécie", 10, 38, 180, DS_Nota);
  E_Volumes = campo(vol, "E_Volumes", "QUANTIDADE_VOLUMES", "Quantidade", 200, 38, 110, DS_Nota);
  E_Marca = campo(vol, "E_Marca", "MARCA", "Marca", 320, 38, 150, DS_Nota);
  E_PesoLiquido = campo(vol, "E_PesoLiquido", "PESO_LIQUIDO", "Peso Líquido", 480, 38, 115, DS_Nota);
  E_PesoBruto = campo(vol, "E_PesoBruto", "PESO_BRUTO", "Peso Bruto", 605, 38, 112, DS_Nota);
  E_TotalProdutos =
      campo(TS_Itens, "E_TotalProdutos", "TOTAL_PRODUTOS", "Total Produtos", 6, 260, 110, DS_Nota);
  E_Observacoes = campo(TS_Itens, "E_Observacoes", "OBSERVACOES_CORPO", "&Observação Corpo", 128,
                        260, 604, DS_Nota);

  // ---- transport
  DBEdit12 = campo(TS_Transporte, "DBEdit12", "SEQUENCIAL_TRANSPORTADORA", "Transportadora", 12, 30,
                   90, DS_Nota);
  b_transportadora = pesquisa(TS_Transporte, "b_transportadora", 104, 30);
  DBText_Transportadora = texto(TS_Transporte, "DBText_Transportadora",
                                "RAZAO_SOCIAL_TRANSPORTADORA", 134, 30, 590, DS_Nota);
  DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
  b_transportadora->OnClick = [this](TObject* s) { b_transportadoraClick(s); };
  f3(DBEdit12, b_transportadora);
  RG_TipoFrete = new TDBRadioGroup(this);
  RG_TipoFrete->SetName("RG_TipoFrete");
  RG_TipoFrete->SetParent(TS_Transporte);
  RG_TipoFrete->SetCaption("Frete");
  RG_TipoFrete->SetBounds(12, 60, 170, 52);
  RG_TipoFrete->SetColumns(2);
  RG_TipoFrete->Items()->Add("CIF");
  RG_TipoFrete->Items()->Add("FOB");
  RG_TipoFrete->Values.Add("C");
  RG_TipoFrete->Values.Add("F");
  RG_TipoFrete->SetDataSource(DS_Nota);
  RG_TipoFrete->SetDataField("TIPO_FRETE");
  E_Frete = campo(TS_Transporte, "E_Frete", "FRETE", "Valor Frete", 184, 84, 100, DS_Nota);
  E_AliquotaFrete =
      campo(TS_Transporte, "E_AliquotaFrete", "ALIQUOTA_FRETE", "Alíquota Frete", 296, 84, 70, DS_Nota);
  rotulo(TS_Transporte, "Label_PercentFrete", "%", 370, 87, 14);
  E_Frete->OnExit = [this](TObject*) { Atualiza_Totais(); };
  E_AliquotaFrete->OnExit = [this](TObject*) { Atualiza_Totais(); };

  // ---- values
  rotulo(TS_Valores, "Label_TotalProdutos", "Total Produtos", 12, 8, 110);
  DBText_TotalProdutos = texto(TS_Valores, "DBText_TotalProdutos", "TOTAL_PRODUTOS", 12, 22, 100, DS_Nota);
  E_ValorTotal = campo(TS_Valores, "E_ValorTotal", "VALOR_TOTAL", "Valor Total", 124, 28, 100, DS_Nota);
  E_ValorTotal->SetReadOnly(true);
  E_Natureza = campo(TS_Valores, "E_Natureza", "CODIGO_NATUREZA_OPERACAO", "Natureza Operação", 236,
                     28, 90, DS_Nota);
  E_Natureza->SetReadOnly(true);
  DBText_Natureza =
      texto(TS_Valores, "DBText_Natureza", "DESCRICAO_NATUREZA_OPERACAO", 376, 28, 356, DS_Nota);
  E_ObservacoesNota =
      campo(TS_Valores, "E_ObservacoesNota", "OBSERVACOES", "&Observações", 12, 74, 720, DS_Nota);
  GroupBox_Descontos = new TGroupBox(this);
  GroupBox_Descontos->SetName("GroupBox_Descontos");
  GroupBox_Descontos->SetParent(TS_Valores);
  GroupBox_Descontos->SetCaption("Descontos");
  GroupBox_Descontos->SetBounds(6, 104, 236, 216);
  Q_Desconto_Nota = Own<data::TQuery>(this, "Q_Desconto_Nota", "TQuery", &Database1());
  Q_Desconto_Nota->SetSQLText(
      "SELECT ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR,\n"
      "       DECODE(TIPO, 'PR', 'Promocional', 'ES', 'Especial', 'CO', 'Concedido', 'TR', 'Troca',\n"
      "              'SF', 'Suframa', 'IC', 'ICMS Dispensado', NULL) DESCRICAO_TIPO\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO\n"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA\n"
      " ORDER BY ID_NOTA_SAIDA_DESCONTO");
  Q_Desconto_Nota->ParamByName("NOTA")->SetDataType(data::ftFloat);
  Upd_Desconto_Nota = Own<data::TUpdateSQL>(this, "Upd_Desconto_Nota", "TUpdateSQL");
  Upd_Desconto_Nota->InsertSQL().SetText(
      "INSERT INTO ZELTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA,\n"
      "       TIPO, VALOR)\n"
      "VALUES (:ID_NOTA_SAIDA_DESCONTO, :SEQUENCIAL_NOTA_SAIDA, :TIPO, :VALOR)");
  Upd_Desconto_Nota->ModifySQL().SetText(
      "UPDATE ZELTA_MAT.NOTA_SAIDA_DESCONTO SET TIPO = :TIPO, VALOR = :VALOR\n"
      " WHERE ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO");
  Upd_Desconto_Nota->DeleteSQL().SetText(
      "DELETE FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO\n"
      " WHERE ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO");
  Q_Desconto_Nota->SetCachedUpdates(true);
  Q_Desconto_Nota->SetUpdateObject(Upd_Desconto_Nota);
  Q_Desconto_Nota->AfterOpen = [](data::TDataSet& d) {
    d.FieldByName("VALOR")->SetDisplayFormat(",0.00");
  };
  Q_Desconto_Nota->AfterInsert = [this](data::TDataSet& d) {
    d.FieldByName("ID_NOTA_SAIDA_DESCONTO")
        ->SetAsInteger(ProximoSequencial("ZELTA_MAT.SQ_NOTA_SAIDA_DESCONTO"));
    d.FieldByName("SEQUENCIAL_NOTA_SAIDA")
        ->SetValue(DS_Nota->DataSet()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    d.FieldByName("TIPO")->SetAsString("PR");
    d.FieldByName("DESCRICAO_TIPO")->SetAsString("Promocional");
  };
  Q_Desconto_Nota->BeforePost = [this](data::TDataSet& d) { Q_Desconto_NotaBeforePost(d); };
  Q_Desconto_Nota->AfterPost = [this](data::TDataSet& d) { Q_Desconto_NotaAfterPost(d); };
  DS_Desconto_Nota = Own<data::TDataSource>(this, "DS_Desconto_Nota", "TDataSource");
  DS_Desconto_Nota->SetDataSet(Q_Desconto_Nota);
  DBGrid_Desconto = new TDBGrid(this);
  DBGrid_Desconto->SetName("DBGrid_Desconto");
  DBGrid_Desconto->SetParent(GroupBox_Descontos);
  DBGrid_Desconto->SetBounds(8, 22, 220, 128);
  DBGrid_Desconto->SetDataSource(DS_Desconto_Nota);
  DBGrid_Desconto->AddColumn("DESCRICAO_TIPO", "Tipo", 110);
  DBGrid_Desconto->AddColumn("VALOR", "Valor", 76);
  DBGrid_Desconto->SetEnabled(false);
  Panel_Descontos = new TPanel(this);
  Panel_Descontos->SetName("Panel_Descontos");
  Panel_Descontos->SetParent(GroupBox_Descontos);
  Panel_Descontos->SetCaption("");
  Panel_Descontos->SetBounds(8, 154, 220, 30);
  b_adiciona_desconto = botao(Panel_Descontos, "b_adiciona_desconto", "A&diciona", 3, 3, 70);
  b_modifica_desconto = botao(Panel_Descontos, "b_modifica_desconto", "Modi&fica", 75, 3, 70);
  b_exclui_desconto = botao(Panel_Descontos, "b_exclui_desconto", "E&xclui", 147, 3, 70);
  b_adiciona_desconto->OnClick = [this](TObject* s) { b_adiciona_descontoClick(s); };
  b_modifica_desconto->OnClick = [this](TObject* s) { b_modifica_descontoClick(s); };
  b_exclui_desconto->OnClick = [this](TObject* s) { b_exclui_descontoClick(s); };
  Label_TotalDesconto = rotulo(GroupBox_Descontos, "Label_TotalDesconto", "Descontos: 0,00", 8, 192, 220);
  GroupBox_Tributacao = new TGroupBox(this);
  GroupBox_Tributacao->SetName("GroupBox_Tributacao");
  GroupBox_Tributacao->SetParent(TS_Valores);
  GroupBox_Tributacao->SetCaption("&Tributação de Impostos");
  GroupBox_Tributacao->SetBounds(248, 104, 484, 216);
  Q_Tributacao_Saida = Own<data::TQuery>(this, "Q_Tributacao_Saida", "TQuery", &Database1());
  Q_Tributacao_Saida->SetSQLText(
      "SELECT T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO,\n"
      "       NVL(I.DESCRICAO, DECODE(T.CODIGO_TIPO_IMPOSTO, 1, 'ICMS', 2, 'IPI', NULL))\n"
      "         DESCRICAO_IMPOSTO,\n"
      "       DECODE(T.CODIGO_TIPO_TRIBUTACAO, 1, 'Tributado', 2, 'Isentas', 3, 'Outras',\n"
      "              4, 'Diferença', 5, 'Substituição', NULL) DESCRICAO_TRIBUTACAO,\n"
      "       T.CODIGO_NATUREZA_OPERACAO, T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO\n"
      "  FROM ZELTA_FIS.TRIBUTACAO_SAIDA T\n"
      "  LEFT JOIN ZELTA_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
      " WHERE T.SEQUENCIAL_NOTA_SAIDA = :NOTA\n"
      " ORDER BY T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO");
  Q_Tributacao_Saida->ParamByName("NOTA")->SetDataType(data::ftFloat);
  Q_Tributacao_Saida->AfterOpen = [](data::TDataSet& d) {
    d.FieldByName("BASE_CALCULO")->SetDisplayFormat("0.00");
    d.FieldByName("ALIQUOTA")->SetDisplayFormat("0.0000");
    d.FieldByName("IMPOSTO_DEBITADO")->SetDisplayFormat("0.00");
  };
  DS_Tributacao_Saida = Own<data::TDataSource>(this, "DS_Tributacao_Saida", "TDataSource");
  DS_Tributacao_Saida->SetDataSet(Q_Tributacao_Saida);
  DBGrid_Tributacao = new TDBGrid(this);
  DBGrid_Tributacao->SetName("DBGrid_Tributacao");
  DBGrid_Tributacao->SetParent(GroupBox_Tributacao);
  DBGrid_Tributacao->SetBounds(8, 22, 468, 156);
  DBGrid_Tributacao->SetReadOnly(true);
  DBGrid_Tributacao->SetDataSource(DS_Tributacao_Saida);
  DBGrid_Tributacao->AddColumn("DESCRICAO_IMPOSTO", "Imposto", 54);
  DBGrid_Tributacao->AddColumn("DESCRICAO_TRIBUTACAO", "Tributação", 80);
  DBGrid_Tributacao->AddColumn("CODIGO_NATUREZA_OPERACAO", "Natureza Operação", 130);
  DBGrid_Tributacao->AddColumn("BASE_CALCULO", "Base Cálculo", 82);
  DBGrid_Tributacao->AddColumn("ALIQUOTA", "Alíquota", 62);
  DBGrid_Tributacao->AddColumn("IMPOSTO_DEBITADO", "Valor", 48);
  b_gerar = botao(GroupBox_Tributacao, "b_gerar", "Gerar", 396, 184, 80);
  b_gerar->OnClick = [this](TObject* s) { b_gerarClick(s); };

  // ---- the invoice's receivable titles
  GroupBox_Titulos = new TGroupBox(this);
  GroupBox_Titulos->SetName("GroupBox_Titulos");
  GroupBox_Titulos->SetParent(TS_Titulos);
  GroupBox_Titulos->SetCaption("Títulos");
  GroupBox_Titulos->SetBounds(6, 6, 726, 314);
  auto rotuloT = [this](const char* nome, const std::string& texto, int x, int y, int largura) {
    auto* l = new TLabel(this);
    l->SetName(nome);
    l->SetParent(GroupBox_Titulos);
    l->SetCaption(texto);
    l->SetBounds(x, y, largura, 16);
    return l;
  };
  auto edit = [this](const char* nome, int x, int y) {
    auto* e = new TEdit(this);
    e->SetName(nome);
    e->SetParent(GroupBox_Titulos);
    e->SetBounds(x, y, 70, 22);
    return e;
  };
  Label_Especie = rotuloT("Label_Especie", "Espécie Cobrança", 10, 22, 130);
  Edit1 = edit("Edit1", 140, 19);
  Label24 = rotuloT("Label24", "", 216, 22, 230);
  Label_Agente = rotuloT("Label_Agente", "Agente Venda", 10, 50, 130);
  Edit2 = edit("Edit2", 140, 47);
  Label25 = rotuloT("Label25", "", 216, 50, 230);
  Label_Condicao = rotuloT("Label_Condicao", "Condição Pagamento", 10, 78, 130);
  Edit3 = edit("Edit3", 140, 75);
  Edit3->SetText("0");
  Label27 = rotuloT("Label27", "", 216, 78, 230);
  auto botaoT = [this](const char* nome, const char* legenda, int y, const char* dica) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(GroupBox_Titulos);
    b->SetCaption(legenda);
    b->SetBounds(574, y, 142, 24);
    if (*dica) {
      b->SetHint(dica);
      b->SetShowHint(true);
    }
    return b;
  };
  b_GerarTitulo = botaoT("b_GerarTitulo", "G&erar Títulos ", 18, "");
  b_adicionartitulo = botaoT("b_adicionartitulo", "Adiciona&r Títulos", 46, "");
  b_modificartitulo = botaoT("b_modificartitulo", "&Modificar Títu&los", 74, "");
  b_GerarTitulo->OnClick = [this](TObject* s) { b_GerarTituloClick(s); };
  auto buscaTitulo = [this](const char* nome, int y, TEdit* e, std::function<void()> acao) {
    auto* b = new TSpeedButton(this);
    b->SetName(nome);
    b->SetParent(GroupBox_Titulos);
    b->SetBounds(214, y - 1, 24, 24);
    b->SetGlyph(TStockGlyph::Find);
    b->SetHint("Pesquisa (F3)");
    b->SetShowHint(true);
    b->OnClick = [acao](TObject*) { acao(); };
    e->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
    return b;
  };
  b_especie_cobranca = buscaTitulo("b_especie_cobranca", 19, Edit1, [this] { b_especie_cobrancaClick(this); });
  b_agente = buscaTitulo("b_agente", 47, Edit2, [this] { b_agenteClick(this); });
  b_condicao = buscaTitulo("b_condicao", 75, Edit3, [this] { b_condicaoClick(this); });
  for (TLabel* l : {Label24, Label25, Label27}) l->SetLeft(244);
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  Q_Titulos = Own<data::TQuery>(this, "Q_Titulos", "TQuery", &Database1());
  Q_Titulos->SetSQLText(
      "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO,\n"
      "       T.VALOR, T.ID_ESPECIE_COBRANCA, T.CODIGO_REPRESENTANTE, T.CODIGO_BANCO,\n"
      "       T.DATA_BAIXA, T.VALOR_RECEBIDO, EM.DESCRICAO DESCRICAO_EMPENHO,\n"
      "       E.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE\n"
      "  FROM ZELTA_FIN.TITULO_RECEBER T\n"
      "  JOIN ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
      "    ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
      "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
      "  LEFT JOIN ZELTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE\n"
      "  LEFT JOIN ZELTA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
      " WHERE (RT.SEQUENCIAL_NOTA_SAIDA = :NOTA OR RT.SEQUENCIAL_NOTA_SAIDA IS NULL)\n"
      "   AND NVL(RT.SEQUENCIAL_PEDIDO, 0) = NVL(:PEDIDO, 0)\n"
      " ORDER BY T.NUMERO_TITULO");
  Q_Titulos->ParamByName("NOTA")->SetDataType(data::ftFloat);
  Q_Titulos->ParamByName("PEDIDO")->SetDataType(data::ftFloat);
  Q_Titulos->AfterOpen = [this](data::TDataSet& d) { Q_TitulosAfterOpen(d); };
  DS_Titulos = Own<data::TDataSource>(this, "DS_Titulos", "TDataSource");
  DS_Titulos->SetDataSet(Q_Titulos);
  DBGrid_Titulos = new TDBGrid(this);
  DBGrid_Titulos->SetName("DBGrid_Titulos");
  DBGrid_Titulos->SetParent(GroupBox_Titulos);
  DBGrid_Titulos->SetBounds(10, 106, 706, 198);
  DBGrid_Titulos->SetReadOnly(true);
  DBGrid_Titulos->SetDataSource(DS_Titulos);
  DBGrid_Titulos->AddColumn("CODIGO_BANCO", "Banco", 56);
  DBGrid_Titulos->AddColumn("DATA_EMISSAO", "Data Emissão", 92);
  DBGrid_Titulos->AddColumn("DATA_VENCIMENTO", "Vencimento", 84);
  DBGrid_Titulos->AddColumn("NUMERO_TITULO", "Número Título", 104);
  DBGrid_Titulos->AddColumn("VALOR", "Valor", 80);
  DBGrid_Titulos->AddColumn("DESCRICAO_EMPENHO", "Empenho", 106);
  DBGrid_Titulos->AddColumn("DATA_BAIXA", "Data Baixa", 80);
  DBGrid_Titulos->AddColumn("VALOR_RECEBIDO", "Valor Recebido", 100);
  LigaTitulos();

  // A new invoice's number is typed; an existing one's stays (the write-back never changes it).
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
}

TF_Faturamento_Nota_Saida::~TF_Faturamento_Nota_Saida() {
  if (F_Faturamento_Nota_Saida != this) return;
  F_Faturamento_Nota_Saida = nullptr;
  DefineFaturamentoNotaSaidaExiste(false);
}

void TF_Faturamento_Nota_Saida::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  FirstTabField = E_Nota;
  F_Faturamento_Nota_Saida_Item = Create<TF_Faturamento_Nota_Saida_Item>(this, this);
}

namespace {

// The first column of a one-row look-up, null when there is none.
rtl::Variant Busca(const std::string& sql, const rtl::Variant& valor) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("VALOR")->SetValue(valor);
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

std::int64_t Inteiro(const std::string& texto) {
  try {
    return texto.empty() ? 0 : std::stoll(texto);
  } catch (const std::exception&) {
    return 0;
  }
}

bool FrigOuSoap(const std::string& ramo) {
  return ramo == "FRIG" || ramo == "SOAP";
}



}  // namespace

void TF_Faturamento_Nota_Saida::FormShow(TObject* Sender) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  const rtl::Variant empresa = nota.FieldByName("CODIGO_EMPRESA")->Value();
  ramo = empresa.IsNull() ? "" : RamoAtividadeEmpresa(empresa.AsInteger());
  calculo_faturamento = LeConfiguracao("calculo_faturamento").AsString();
  TF_DetailGrid2::FormShow(Sender);
  const rtl::Variant plano = LeConfiguracao("plano_contas_unificado");
  DBGrid_Titulos->Columns(5)->SetTitleCaption(
        !plano.IsNull() && plano.AsInteger() == 1 ? "Conta Contábil" : "Empenho");
  AbreItens();
  AbreTributacao();
  AbreDescontos();
  rtl::Variant condicao = nota.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value();
  Label27->SetCaption("");
  Edit3->SetText("0");
  if (!condicao.IsNull() && condicao.AsFloat() != 0) {
    Edit3->SetText(Busca("SELECT CODIGO_CONDICAO_PAGAMENTO FROM ZELTA_VEN.CONDICAO_PAGAMENTO"
                         " WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :VALOR",
                         condicao)
                       .AsString());
    Edit3Exit(Edit3);
  }
  Q_Titulos->Close();
  Q_Titulos->ParamByName("NOTA")->SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  Q_Titulos->ParamByName("PEDIDO")->SetValue(nota.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  Q_Titulos->Open();
  PageControl1->SetActivePage(TS_Itens);
  // The fiscal seal only where the company uses it.
  const bool selo =
      !empresa.IsNull() &&
      Busca("SELECT NVL(UTILIZA_SELO_FISCAL, 0) FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :VALOR",
            empresa)
              .AsInteger() == 1;
  for (TControl* c : {static_cast<TControl*>(Label_Selo), static_cast<TControl*>(Label_SeloSerie),
                      static_cast<TControl*>(E_SeloNumero), static_cast<TControl*>(E_SeloDigito),
                      static_cast<TControl*>(E_SeloSerie)})
    c->SetVisible(selo);
  if (selo != seloVisivel_) {
    const int d = selo ? 22 : -22;
    Panel_Cabecalho->SetHeight(Panel_Cabecalho->Height() + d);
    PageControl1->SetTop(PageControl1->Top() + d);
    SetHeight(Height() + d);
    seloVisivel_ = selo;
  }
}

void TF_Faturamento_Nota_Saida::AbreItens() {
  data::TDataSet& nota = *DS_Nota->DataSet();
  Q_Item_Saida->Close();
  Q_Item_Saida->ParamByName("NOTA")->SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  Q_Item_Saida->ParamByName("FRIG")->SetValue(rtl::Variant(FrigOuSoap(ramo) ? 1 : 0));
  Q_Item_Saida->Open();
}

void TF_Faturamento_Nota_Saida::AbreTributacao() {
  Q_Tributacao_Saida->Close();
  Q_Tributacao_Saida->ParamByName("NOTA")
      ->SetValue(DS_Nota->DataSet()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  Q_Tributacao_Saida->Open();
}

void TF_Faturamento_Nota_Saida::AbreDescontos() {
  if (Q_Desconto_Nota->Editing()) return;
  const rtl::Variant chave = DS_Nota->DataSet()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  Q_Desconto_Nota->Close();
  Q_Desconto_Nota->ParamByName("NOTA")->SetValue(chave);
  Q_Desconto_Nota->Open();
  const rtl::Variant total = Busca(
      "SELECT NVL(SUM(VALOR), 0) FROM ZELTA_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :VALOR",
      chave);
  Label_TotalDesconto->SetCaption("Descontos: " + rtl::FormatFloat(",0.00", total.IsNull() ? 0 : total.AsFloat()));
}

void TF_Faturamento_Nota_Saida::SalvaAntes() {
  data::TDataSet& nota = *DS_Nota->DataSet();
  if (!nota.Editing()) return;
  Grava();
  Altera();
}

void TF_Faturamento_Nota_Saida::Audita(const std::string& texto, const std::string& acao) {
  std::string log = texto + " - Usuário: " + UsuarioAtual() + " - Data: " + rtl::DateToStr(DataServidor());
  GravaLogAuditoria(log, acao, "F_Faturamento_Nota_Saida");
}

namespace {

std::string ValoresItem(data::TDataSet& i) {
  return i.FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsString() +
         " - Quantidade: " + i.FieldByName("QUANTIDADE")->AsString() +
         " - Peso: " + i.FieldByName("PESO")->AsString() +
         " - Total: " + i.FieldByName("VALOR_TOTAL")->AsString();
}

}  // namespace

void TF_Faturamento_Nota_Saida::B_AdicionaClick(TObject*) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  Audita("(Inclusão - Itens NF) - Nota Saída: " + nota.FieldByName("NOTA_SAIDA")->AsString() +
             " - Valor Total: " + nota.FieldByName("VALOR_TOTAL")->AsString(),
         "insert");
  SalvaAntes();
  F_Faturamento_Nota_Saida_Item->NovoRegistro(*Q_Item_Saida);
  Atualiza_Totais();
  CalculaPesoB();
}

void TF_Faturamento_Nota_Saida::B_ModificaClick(TObject*) {
  if (Q_Item_Saida->IsEmpty()) return;
  Audita("(Alteração - Itens NF) - ID Item Saida Produto: " + ValoresItem(*Q_Item_Saida), "update");
  F_Faturamento_Nota_Saida_Item->AlteraRegistro(*Q_Item_Saida);
  Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::B_ExcluiClick(TObject*) {
  if (Q_Item_Saida->IsEmpty()) return;
  Audita("(Exclusão - Itens NF [Antes]) - ID Item Saida Produto: " + ValoresItem(*Q_Item_Saida),
         "delete");
  item_saida = Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat();
  pesagens_excluidas = 0;
  F_Faturamento_Nota_Saida_Item->ExcluiRegistro(*Q_Item_Saida);
  if (pesagens_excluidas != 0) {
    data::TDataSet& nota = *DS_Nota->DataSet();
    if (!nota.Editing()) nota.Edit();
    data::TField* peso = nota.FieldByName("PESO_LIQUIDO");
    peso->SetAsFloat(PesoLiquidoAposPesagem(peso->AsFloat(), pesagens_excluidas, 0));
    pesagens_excluidas = 0;
  }
  Atualiza_Totais();
  CalculaPesoB();
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterInsert(data::TDataSet& d) {
  d.FieldByName("ID_ITEM_SAIDA_PRODUTO")->SetAsInteger(ProximoSequencial("zelta_ven.sq_item_saida_produto"));
  d.FieldByName("SEQUENCIAL_NOTA_SAIDA")
      ->SetValue(DS_Nota->DataSet()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  for (const char* c : {"VALOR_UNITARIO", "QUANTIDADE", "DESCONTO"}) d.FieldByName(c)->SetAsFloat(0);
  d.FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("P");
  d.FieldByName("DESCRICAO_TIPO_UNIDADE")->SetAsString("Peso");
  if (calculo_faturamento == "METODO_B") {
    d.FieldByName("PESO")->SetAsFloat(0);
    d.FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
  }
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaBeforePost(data::TDataSet& d) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  TItemTributado item;
  item.codigo_produto = d.FieldByName("CODIGO_PRODUTO")->Value();
  item.categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value();
  item.cliente = nota.FieldByName("CODIGO_CLIENTE")->Value();
  item.natureza = d.FieldByName("CODIGO_NATUREZA_OPERACAO")->Value();
  item.aliquota_icms = d.FieldByName("ALIQUOTA_ICMS")->Value();
  item.aliquota_reducao = d.FieldByName("ALIQUOTA_REDUCAO")->Value();
  item.pauta = d.FieldByName("VALOR_UNITARIO_PAUTA")->Value();
  // An unknown product leaves the key empty: the insert refuses it.
  d.FieldByName("SEQUENCIAL_PRODUTO")
      ->SetValue(Busca("SELECT SEQUENCIAL_PRODUTO FROM ZELTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :VALOR",
                       item.codigo_produto));
  d.FieldByName("DESCRICAO_TIPO_UNIDADE")
      ->SetAsString(d.FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "U" ? "Unidade" : "Peso");
  if (!CompletaItemTributado(Database1(), item)) {
    MessageDlg("Grupo Icms não encontrado para o produto!", mtInformation, {mbOK});
    rtl::Abort();
  }
  d.FieldByName("VALOR_UNITARIO_PAUTA")->SetValue(item.pauta);
  d.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(item.natureza);
  d.FieldByName("ALIQUOTA_ICMS")->SetValue(item.aliquota_icms);
  d.FieldByName("ALIQUOTA_REDUCAO")->SetValue(item.aliquota_reducao);
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterPost(data::TDataSet& d) {
  Audita("(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: " + ValoresItem(d), "update");
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterDelete(data::TDataSet&) {
  // Runs inside the removal's transaction: the batches go free with the item.
  const auto item = static_cast<std::int64_t>(item_saida);
  if (FrigOuSoap(ramo) && carga_distribuida) LiberaLotes(Database1(), item);
  // Its weighings go with it (left behind they would point at nothing), and their weight
  // leaves the invoice's net weight once the removal is through.
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(SUM(PESO), 0) FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE\n"
      " WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM");
  q.ParamByName("ITEM")->SetValue(rtl::Variant(item));
  q.Open();
  const double soma = q.Fields()[0]->AsFloat();
  q.Close();
  q.SetSQLText("DELETE FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO = :ITEM");
  q.ParamByName("ITEM")->SetValue(rtl::Variant(item));
  q.ExecSQL();
  pesagens_excluidas = soma;
}

void TF_Faturamento_Nota_Saida::CalculaPesoB() {
  if (calculo_faturamento != "METODO_B") return;
  data::TDataSet& nota = *DS_Nota->DataSet();
  const rtl::Variant chave = nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  data::TDatabase& db = Database1();
  // Its own commit in a session of its own; a step of the billing run's transaction inside it.
  data::EmPasso(db, [&] {
    data::TQuery q(&db);
    q.SetSQLText("Begin ZELTA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(:SEQUENCIAL); End;");
    q.ParamByName("SEQUENCIAL")->SetValue(chave);
    q.ExecSQL();
  });
  // The record being edited takes the weights (reloading the list would drop its changes).
  data::TQuery pesos(&db);
  pesos.SetSQLText(
      "SELECT PESO_LIQUIDO, PESO_BRUTO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
  pesos.ParamByName("NOTA")->SetValue(chave);
  pesos.Open();
  if (pesos.IsEmpty()) return;
  if (!nota.Editing()) nota.Edit();
  nota.FieldByName("PESO_LIQUIDO")->SetValue(pesos.FieldByName("PESO_LIQUIDO")->Value());
  nota.FieldByName("PESO_BRUTO")->SetValue(pesos.FieldByName("PESO_BRUTO")->Value());
}

void TF_Faturamento_Nota_Saida::b_gerarClick(TObject*) {
  if (DBGrid_Tributacao->CanFocus()) DBGrid_Tributacao->SetFocus();
  SalvaAntes();
  data::TDataSet& nota = *DS_Nota->DataSet();
  const rtl::Variant chave = nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  data::TDatabase& db = Database1();
  data::EmPasso(db, [&] {
    data::TQuery q(&db);
    q.SetSQLText("Begin ZELTA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(:SEQUENCIAL); End;");
    q.ParamByName("SEQUENCIAL")->SetValue(chave);
    q.ExecSQL();
  });
  AbreTributacao();
  data::TQuery n(&db);
  n.SetSQLText(
      "SELECT ZELTA_VEN.CODIGO_NATUREZA(:NOTA) CODIGO, ZELTA_VEN.DESCRICAO_NATUREZA(:NOTA) DESCRICAO"
      "  FROM DUAL");
  n.ParamByName("NOTA")->SetValue(chave);
  n.Open();
  if (!nota.Editing()) nota.Edit();
  nota.FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(n.FieldByName("CODIGO")->Value());
  nota.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetValue(n.FieldByName("DESCRICAO")->Value());
}

void TF_Faturamento_Nota_Saida::b_adiciona_descontoClick(TObject*) {
  if (DBGrid_Desconto->CanFocus()) DBGrid_Desconto->SetFocus();
  SalvaAntes();
  Q_Desconto_Nota->Append();
}

void TF_Faturamento_Nota_Saida::b_modifica_descontoClick(TObject*) {
  if (!Q_Desconto_Nota->IsEmpty()) Q_Desconto_Nota->Edit();
}

void TF_Faturamento_Nota_Saida::b_exclui_descontoClick(TObject*) {
  if (Q_Desconto_Nota->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  try {
    data::EmPasso(Database1(), [this] {
      Q_Desconto_Nota->Delete();
      Q_Desconto_Nota->ApplyUpdates();
    });
  } catch (...) {
    Q_Desconto_Nota->CancelUpdates();
    throw;
  }
  Q_Desconto_Nota->CommitUpdates();
  Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaBeforePost(data::TDataSet& d) {
  const std::string descricao = d.FieldByName("DESCRICAO_TIPO")->AsString();
  d.FieldByName("TIPO")->SetAsString(descricao == "Promocional" ? "PR"
                                     : descricao == "Especial"  ? "ES"
                                     : descricao == "Concedido" ? "CO"
                                                                : "TR");
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterPost(data::TDataSet&) {
  data::EmPasso(Database1(), [this] { Q_Desconto_Nota->ApplyUpdates(); });
  Q_Desconto_Nota->CommitUpdates();
  Atualiza_Totais();
}

namespace {

std::string Chave(const rtl::Variant& v) {
  return std::to_string(v.IsNull() ? 0 : static_cast<long long>(v.AsFloat()));
}

}  // namespace

void TF_Faturamento_Nota_Saida::b_pedidoClick(TObject*) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  rtl::Variant v = PesquisaGlobal2(
      this,
      "SELECT P.NUMERO_PEDIDO \"Número\", P.DATA_EMISSAO \"Data Emissão\", C.CODIGO_CLIENTE"
      " \"Cliente\", C.RAZAO_SOCIAL \"Razão Social\"\n"
      "  FROM ZELTA_VEN.PEDIDO P JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = " + Chave(nota.FieldByName("SEQUENCIAL_ROMANEIO")->Value()) +
          "\n ORDER BY P.NUMERO_PEDIDO",
      1);
  if (v.IsNull()) return;
  if (!nota.Editing()) nota.Edit();
  nota.FieldByName("NUMERO_PEDIDO")->SetValue(v);
  DBEdit4Exit(E_Pedido);
}

void TF_Faturamento_Nota_Saida::b_clienteClick(TObject*) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  std::string sql =
      "SELECT C.NOME_FANTAZIA \"Fantasia\", C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE"
      " \"Código\"\n"
      "  FROM ZELTA_FIN.CLIENTE C\n"
      " WHERE NOT EXISTS (SELECT 1 FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
      "                    WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H.TIPO = 'B'\n"
      "                      AND NOT EXISTS (SELECT 1 FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2\n"
      "                                       WHERE H2.CODIGO_CLIENTE = H.CODIGO_CLIENTE\n"
      "                                         AND (H2.DATA > H.DATA OR (H2.DATA = H.DATA AND\n"
      "                                              H2.ID_HISTORICO_BLOQUEIO >\n"
      "                                              H.ID_HISTORICO_BLOQUEIO))))";
  const rtl::Variant pedido = nota.FieldByName("SEQUENCIAL_PEDIDO")->Value();
  if (calculo_faturamento != "METODO_C" && !pedido.IsNull() && pedido.AsFloat() != 0)
    sql += "\n   AND C.CODIGO_CLIENTE IN (SELECT R.CODIGO_CLIENTE FROM ZELTA_FIN.CLIENTE_REPRESENTANTE R,"
           " ZELTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = " + Chave(pedido) +
           " AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE)";
  rtl::Variant v = PesquisaGlobal2(this, sql + "\n ORDER BY C.NOME_FANTAZIA", 3);
  if (v.IsNull()) return;
  if (!nota.Editing()) nota.Edit();
  nota.FieldByName("CODIGO_CLIENTE")->SetValue(v);
  DBEdit5Exit(E_Cliente);
}

void TF_Faturamento_Nota_Saida::b_categoriaClick(TObject*) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  rtl::Variant v = PesquisaGlobal2(this,
                            "SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Código\"\n"
                            "  FROM ZELTA_VEN.CATEGORIA_PEDIDO ORDER BY DESCRICAO",
                            2);
  if (v.IsNull()) return;
  if (!nota.Editing()) nota.Edit();
  nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetValue(v);
  DBEdit11Exit(DBEdit11);
  // The category chosen, the first item follows.
  if (B_Adiciona->Enabled()) B_Adiciona->Click();
}

void TF_Faturamento_Nota_Saida::DBEdit11Exit(TObject*) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  if (!nota.Editing()) return;
  nota.FieldByName("DESCRICAO_CATEGORIA")
      ->SetValue(Busca("SELECT DESCRICAO FROM ZELTA_VEN.CATEGORIA_PEDIDO"
                       " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :VALOR",
                       nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()));
}

void TF_Faturamento_Nota_Saida::b_transportadoraClick(TObject*) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  rtl::Variant v = PesquisaGlobal2(this,
                            "SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\"\n"
                            "  FROM ZELTA_VEN.TRANSPORTADORA ORDER BY RAZAO_SOCIAL",
                            2);
  if (v.IsNull()) return;
  if (!nota.Editing()) nota.Edit();
  nota.FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(v);
  DBEdit12Exit(DBEdit12);
}

void TF_Faturamento_Nota_Saida::DBEdit12Exit(TObject*) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  if (!nota.Editing()) return;
  nota.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
      ->SetValue(Busca("SELECT RAZAO_SOCIAL FROM ZELTA_VEN.TRANSPORTADORA"
                       " WHERE SEQUENCIAL_TRANSPORTADORA = :VALOR",
                       nota.FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value()));
}

void TF_Faturamento_Nota_Saida::b_especie_cobrancaClick(TObject*) {
  rtl::Variant v = PesquisaGlobal2(this,
                            "SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\"\n"
                            "  FROM ZELTA_FIN.ESPECIE_COBRANCA ORDER BY DESCRICAO",
                            2);
  if (v.IsNull()) return;
  Edit1->SetText(Chave(v));
  Edit1Exit(Edit1);
}

void TF_Faturamento_Nota_Saida::b_agenteClick(TObject*) {
  rtl::Variant v = PesquisaGlobal2(this,
                            "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_REPRESENTANTE \"Código\"\n"
                            "  FROM ZELTA_FIN.REPRESENTANTE ORDER BY RAZAO_SOCIAL",
                            2);
  if (v.IsNull()) return;
  Edit2->SetText(Chave(v));
  Edit2Exit(Edit2);
}

void TF_Faturamento_Nota_Saida::b_condicaoClick(TObject*) {
  // The conditions the client's situation allows.
  rtl::Variant v = PesquisaGlobal2(
      this,
      "SELECT CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO \"Código\"\n"
      "  FROM ZELTA_VEN.CONDICAO_PAGAMENTO CP, ZELTA_FIN.CONDICAO_SITUACAO CS, ZELTA_FIN.CLIENTE C\n"
      " WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
      "   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
      "   AND C.CODIGO_CLIENTE = " +
          Chave(DS_Nota->DataSet()->FieldByName("CODIGO_CLIENTE")->Value()) +
          "\n ORDER BY CP.DESCRICAO",
      2);
  if (v.IsNull()) return;
  Edit3->SetText(v.AsString());
  Edit3Exit(Edit3);
}

void TF_Faturamento_Nota_Saida::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  if (Q_Desconto_Nota->Editing()) Q_Desconto_Nota->Post();
}

void TF_Faturamento_Nota_Saida::Q_TitulosAfterOpen(data::TDataSet& d) {
  const bool tem = !d.IsEmpty();
  d.FieldByName("VALOR")->SetDisplayFormat(",0.00");
  d.FieldByName("VALOR_RECEBIDO")->SetDisplayFormat("0.00");
  if (tem) {
    Edit1->SetText(d.FieldByName("ID_ESPECIE_COBRANCA")->AsString());
    Edit2->SetText(d.FieldByName("CODIGO_REPRESENTANTE")->AsString());
    Label24->SetCaption(d.FieldByName("DESCRICAO_ESPECIE_COBRANCA")->AsString());
    Label25->SetCaption(d.FieldByName("RAZAO_SOCIAL_REPRESENTANTE")->AsString());
  }
  // An invoice with titles gets no second set.
  for (TControl* c : std::initializer_list<TControl*>{b_GerarTitulo, Edit1, Edit2, Edit3,
                                                      b_especie_cobranca, b_agente, b_condicao})
    c->SetEnabled(!tem);
}

void TF_Faturamento_Nota_Saida::Edit1Exit(TObject*) {
  if (std::int64_t e = Inteiro(Edit1->Text()))
    Label24->SetCaption(
        Busca("SELECT DESCRICAO FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :VALOR",
              rtl::Variant(e))
            .AsString());
}

void TF_Faturamento_Nota_Saida::Edit2Exit(TObject*) {
  if (std::int64_t a = Inteiro(Edit2->Text()))
    Label25->SetCaption(
        Busca(
            "SELECT RAZAO_SOCIAL FROM ZELTA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :VALOR",
            rtl::Variant(a))
            .AsString());
}

void TF_Faturamento_Nota_Saida::Edit3Exit(TObject*) {
  if (Edit3->Text() != "0")
    Label27->SetCaption(Busca("SELECT DESCRICAO FROM ZELTA_VEN.CONDICAO_PAGAMENTO"
                              " WHERE CODIGO_CONDICAO_PAGAMENTO = :VALOR",
                              rtl::Variant(Edit3->Text()))
                            .AsString());
}

void TF_Faturamento_Nota_Saida::b_GerarTituloClick(TObject*) {
  auto recusa = [](TEdit* campo, const char* texto) {
    MessageDlg(texto, mtWarning, {mbOK});
    if (campo->CanFocus()) campo->SetFocus();
  };
  const std::int64_t agente = Inteiro(Edit2->Text());
  const std::int64_t especie = Inteiro(Edit1->Text());
  if (agente == 0) return recusa(Edit2, "Agente de Vendas deve ser informado!");
  if (especie == 0) return recusa(Edit1, "Espécie de cobrança deve ser informada!");
  if (Edit3->Text() == "0" || Edit3->Text().empty())
    return recusa(Edit3, "Condição de Pagamento deve ser informada!");
  rtl::Variant condicao = Busca(
      "SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM ZELTA_VEN.CONDICAO_PAGAMENTO"
      " WHERE CODIGO_CONDICAO_PAGAMENTO = :VALOR",
      rtl::Variant(Edit3->Text()));
  if (condicao.IsNull()) return recusa(Edit3, "Condição de Pagamento não cadastrada!");
  data::TDatabase& db = Database1();
  // Inside an open transaction (the billing run's) the titles wait for its commit.
  data::EmPasso(db, [&] {
    data::TQuery q(&db);
    q.SetSQLText(
        "Begin ZELTA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(:sequencial_nota_saida,:agente,:especie,"
        ":condicao); End;");
    q.ParamByName("sequencial_nota_saida")
        ->SetValue(DS_Nota->DataSet()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    q.ParamByName("agente")->SetValue(rtl::Variant(agente));
    q.ParamByName("especie")->SetValue(rtl::Variant(especie));
    q.ParamByName("condicao")->SetValue(condicao);
    q.ExecSQL();
  });
  Q_Titulos->Close();
  Q_Titulos->Open();
}

void TF_Faturamento_Nota_Saida::Atualiza_Totais() {
  data::TDataSet& nota = *DS_Nota->DataSet();
  const rtl::Variant frete = nota.FieldByName("FRETE")->Value();
  TTotaisNota t = TotaisNotaSaida(Database1(), nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value(),
                                  frete.IsNull() ? 0.0 : frete.AsFloat(), ramo, calculo_faturamento);
  AbreDescontos();
  if (nota.State() != data::dsEdit && nota.State() != data::dsInsert) nota.Edit();
  nota.FieldByName("VALOR_TOTAL")->SetAsFloat(t.total_nota);
  nota.FieldByName("TOTAL_PRODUTOS")->SetAsFloat(t.total_produtos);
  nota.FieldByName("QUANTIDADE_VOLUMES")->SetAsFloat(t.quantidade);
}

void TF_Faturamento_Nota_Saida::DBEdit4Exit(TObject*) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  if (nota.State() != data::dsEdit && nota.State() != data::dsInsert) return;
  const rtl::Variant numero = nota.FieldByName("NUMERO_PEDIDO")->Value();
  auto categoriaLivre = [&](bool livre) {
    DBEdit11->SetEnabled(livre && B_Adiciona->Enabled());
    b_categoria->SetEnabled(livre && B_Adiciona->Enabled());
  };
  if (numero.IsNull()) {
    nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(0);
    nota.FieldByName("DESCRICAO_CATEGORIA")->SetAsString("");
    categoriaLivre(true);
    return;
  }
  const rtl::Variant empresa = nota.FieldByName("CODIGO_EMPRESA")->Value();
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.SEQUENCIAL_ROMANEIO,"
      "       C.DESCRICAO"
      "  FROM ZELTA_VEN.PEDIDO P"
      "  LEFT JOIN ZELTA_VEN.CATEGORIA_PEDIDO C"
      "    ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
      " WHERE P.NUMERO_PEDIDO = :NUMERO AND P.CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("NUMERO")->SetValue(numero);
  q.ParamByName("EMPRESA")->SetValue(empresa);
  q.Open();
  const rtl::Variant romaneio = nota.FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  if ((ramo == "FRIG" || ramo == "SOAP") &&
      (q.IsEmpty() || q.FieldByName("SEQUENCIAL_ROMANEIO")->AsString() != romaneio.AsString())) {
    ShowMessage("O Pedido digitado não consta no Romaneio a ser Faturado !!!");
    if (E_Pedido->CanFocus()) E_Pedido->SetFocus();
    return;
  }
  nota.FieldByName("SEQUENCIAL_PEDIDO")->SetValue(q.IsEmpty() ? rtl::Variant(0) : q.Fields()[0]->Value());
  nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      ->SetValue(q.IsEmpty() ? rtl::Variant(0) : q.Fields()[1]->Value());
  nota.FieldByName("DESCRICAO_CATEGORIA")
      ->SetValue(q.IsEmpty() ? rtl::Variant(std::string()) : q.Fields()[3]->Value());
  categoriaLivre(q.IsEmpty());
}

bool TF_Faturamento_Nota_Saida::ClienteBloqueado() {
  // Among the rows of the latest date, the highest key decides.
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT TIPO FROM ZELTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H\n"
      " WHERE H.CODIGO_CLIENTE = :CLIENTE\n"
      " ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC");
  q.ParamByName("CLIENTE")->SetValue(DS_Nota->DataSet()->FieldByName("CODIGO_CLIENTE")->Value());
  q.Open();
  return !q.IsEmpty() && q.Fields()[0]->AsString() == "B";
}

void TF_Faturamento_Nota_Saida::DBEdit5Exit(TObject*) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  if (nota.FieldByName("CODIGO_CLIENTE")->IsNull()) return;
  if (ClienteBloqueado()) {
    MessageDlg("Não é possível realizar esta operação com um cliente bloqueado !", mtError, {mbOK});
    if (E_Cliente->CanFocus()) E_Cliente->SetFocus();
    return;
  }
  rtl::Variant nome = Busca("SELECT RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :VALOR",
                            nota.FieldByName("CODIGO_CLIENTE")->Value());
  if (nota.State() == data::dsEdit || nota.State() == data::dsInsert)
    nota.FieldByName("RAZAO_SOCIAL")->SetValue(nome);
}

void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes(bool frigOuSoap) {
  for (TDBEdit* e : {E_Nota, E_Emissao, E_Saida, E_Pedido, E_Cliente, DBEdit11, E_Frete,
                     E_AliquotaFrete})
    e->SetEnabled(false);
  for (TControl* c : std::initializer_list<TControl*>{
           b_pedido, b_cliente, b_categoria, Panel_Itens, B_Adiciona, B_Modifica, B_Exclui,
           Panel_Descontos, b_adiciona_desconto, b_modifica_desconto, b_exclui_desconto})
    c->SetEnabled(false);
  if (frigOuSoap)
    for (TDBEdit* e : {E_Serie, E_Especie}) e->SetEnabled(false);
  FirstTabField = E_Volumes;
}

void TF_Faturamento_Nota_Saida::EditaNota(TComponent* owner, data::TQuery& nota, bool novo,
                                          bool alteravel, bool cargaDistribuida) {
  auto* janela = Create<TF_Faturamento_Nota_Saida>(owner, nota);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{janela};
  janela->carga_distribuida = cargaDistribuida;
  if (!alteravel) {
    const rtl::Variant empresa = nota.FieldByName("CODIGO_EMPRESA")->Value();
    const std::string ramo = empresa.IsNull() ? "" : RamoAtividadeEmpresa(empresa.AsInteger());
    janela->DesabilitaAlteracoes(ramo == "FRIG" || ramo == "SOAP");
  }
  if (novo)
    janela->NovoRegistro(nota);
  else
    janela->AlteraRegistro(nota);
}
