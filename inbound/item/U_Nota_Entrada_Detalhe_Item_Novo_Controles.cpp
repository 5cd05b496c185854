// The controls of the inbound item window, placed by hand: the code row, the value panel with
// the stock box, the tax box with its eight tabs, and the four lower tabs.
#include "frame/forms/ControlesJanela.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

using namespace vcl;

namespace {

using controles::Aba;
using controles::Caixa;
using controles::Painel;

TGroupBox* Grupo(TForm* dono, TWinControl* pai, const char* nome, const char* titulo, int x, int y,
                 int w, int h) {
  auto* g = new TGroupBox(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetBounds(x, y, w, h);
  g->SetCaption(titulo);
  return g;
}

TDBText* Rotulado(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds,
                  const char* campo, int x, int y, int w) {
  auto* t = controles::Ligado<TDBText>(dono, pai, nome, ds, campo, x, y, w, 17);
  return t;
}

// A captioned data edit: the caption above, the edit below.
TDBEdit* Editor(TForm* dono, TWinControl* pai, const char* nome, data::TDataSource* ds,
                const char* campo, const char* titulo, int x, int y, int w) {
  if (titulo && *titulo) controles::Rotulo(dono, pai, titulo, x, y, w + 40);
  return controles::Ligado<TDBEdit>(dono, pai, nome, ds, campo, x, y + 15, w);
}

// The search button of a code the detail window enables: a window control.
TBitBtn* LupaJanela(TForm* dono, TWinControl* pai, const char* nome, TDBEdit* ao_lado) {
  auto* b = new TBitBtn(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetBounds(ao_lado->Left() + ao_lado->Width() + 2, ao_lado->Top() - 1, 24, 24);
  b->SetCaption("");
  b->SetGlyph(TStockGlyph::Find);
  b->SetHint("Pesquisa (F3)");
  b->SetShowHint(true);
  return b;
}

TSpeedButton* Lupa(TForm* dono, TWinControl* pai, const char* nome, TDBEdit* ao_lado) {
  return controles::Pesquisa(dono, pai, nome, ao_lado->Left() + ao_lado->Width() + 2,
                             ao_lado->Top());
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::Monta() {
  SetName("F_Nota_Entrada_Detalhe_Item_Novo");
  SetCaption("Detalhes Item Entrada");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(1018);
  SetClientHeight(671);

  DS_Item->SetDataSet(&detalhe_.Itens());
  data::TDataSource* ds = DS_Item;

  // The note's expenses and discount shares of this item, above everything.
  pnlTopo = Painel(this, this, "pnlTopo", 0, 38, 1018, 20);
  controles::Rotulo(this, pnlTopo, "Despesas Acessórias:", 560, 2, 130);
  DBText18 = Rotulado(this, pnlTopo, "DBText18", ds, "DESPESAS_ACESSORIAS", 692, 2, 90);
  controles::Rotulo(this, pnlTopo, "Desconto Nota:", 800, 2, 100);
  txtDescontoNota = Rotulado(this, pnlTopo, "txtDescontoNota", ds, "DESCONTO_NOTA", 904, 2, 90);

  // The code row.
  pnlCodigo = Painel(this, this, "pnlCodigo", 0, 58, 1018, 84);
  pnlCodigoProduto = Painel(this, pnlCodigo, "pnlCodigoProduto", 0, 0, 560, 40);
  DBEdit1 =
      Editor(this, pnlCodigoProduto, "DBEdit1", ds, "CODIGO_MATERIAL", "Código Produto", 8, 2, 90);
  b_fornecedor = LupaJanela(this, pnlCodigoProduto, "b_fornecedor", DBEdit1);
  DBText1 = Rotulado(this, pnlCodigoProduto, "DBText1", ds, "NOME_MATERIAL", 130, 20, 420);
  controles::Rotulo(this, pnlCodigo, "Descrição", 568, 2, 100);
  DBMemo1 =
      controles::Ligado<TDBMemo>(this, pnlCodigo, "DBMemo1", ds, "DETALHES", 568, 17, 440, 62);
  DBMemo1->SetMaxLength(255);
  pnlNotaSaida = Painel(this, pnlCodigo, "pnlNotaSaida", 0, 42, 150, 40);
  edtNotaRemessa =
      Editor(this, pnlNotaSaida, "edtNotaRemessa", ds, "NOTA_REMESSA", "Nota Remessa", 8, 0, 100);
  btnNotaRemessa = Lupa(this, pnlNotaSaida, "btnNotaRemessa", edtNotaRemessa);
  pnlFabricante = Painel(this, pnlCodigo, "pnlFabricante", 150, 42, 170, 40);
  controles::Rotulo(this, pnlFabricante, "Código Fabricante", 8, 0, 150);
  Edit1 = controles::Campo(this, pnlFabricante, "Edit1", 8, 15, 150);
  pnlAplicacaoDireta = Painel(this, pnlCodigo, "pnlAplicacaoDireta", 320, 42, 160, 40);
  cbTipoAplicacao = Caixa(this, pnlAplicacaoDireta, "cbTipoAplicacao", ds, "APLICACAO_DIRETA",
                          "Aplicação Direta", 8, 17, 140);

  MontaValores();
  MontaImpostos();
  MontaAbasInferiores();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaValores() {
  data::TDataSource* ds = DS_Item;
  pnlValores = Painel(this, this, "pnlValores", 0, 142, 780, 92);
  DBEdit11 =
      Editor(this, pnlValores, "DBEdit11", ds, "CODIGO_ALMOXARIFADO", "Almoxarifado", 8, 0, 70);
  b_almoxarifado = LupaJanela(this, pnlValores, "b_almoxarifado", DBEdit11);
  DBText3 = Rotulado(this, pnlValores, "DBText3", ds, "NOME_ALMOXARIFADO", 108, 18, 230);
  DBEdit13 = Editor(this, pnlValores, "DBEdit13", ds, "QUANTIDADE_CONVERSAO", "Quantidade Compra",
                    344, 0, 110);
  controles::Rotulo(this, pnlValores, "Unidade Compra", 460, 0, 110);
  DBLookupComboBox1 = controles::Ligado<TDBLookupComboBox>(
      this, pnlValores, "DBLookupComboBox1", ds, "CODIGO_UNIDADE_MEDIDA", 460, 15, 120);
  DBLookupComboBox1->KeyField = "CODIGO_UNIDADE_MEDIDA";
  DBLookupComboBox1->ListField = "DESCRICAO";
  controles::Rotulo(this, pnlValores, "Quantidade Estoque", 588, 0, 130);
  DBTxtQdtEstoque = controles::Ligado<TDBEdit>(this, pnlValores, "DBTxtQdtEstoque", ds,
                                               "QUANTIDADE_UND", 588, 17, 110, 17);
  DBTxtDescUnidadeEntrada = Rotulado(this, pnlValores, "DBTxtDescUnidadeEntrada", ds,
                                     "DESC_UNIDADE_ENTRADA", 702, 17, 70);

  Label23 = controles::Rotulo(this, pnlValores, "Label23", "Quantidade Caixas / Peças", 8, 46, 170);
  DBEdit19 =
      controles::Ligado<TDBEdit>(this, pnlValores, "DBEdit19", ds, "QUANTIDADE_CAIXA", 8, 61, 90);
  Label23->SetVisible(false);
  DBEdit19->SetVisible(false);
  DBEdit3 = Editor(this, pnlValores, "DBEdit3", ds, "VALOR_UNITARIO_ITEM", "Valor Unitário", 180,
                   46, 100);
  DBEdit12 = Editor(this, pnlValores, "DBEdit12", ds, "PERCENTUAL_DESCONTO_ITEM", "Desconto %", 286,
                    46, 70);
  DBEdit17 =
      Editor(this, pnlValores, "DBEdit17", ds, "VALOR_DESCONTO_ITEM", "Desconto", 362, 46, 80);
  DBEdit14 =
      Editor(this, pnlValores, "DBEdit14", ds, "VALOR_MERCADORIA", "Valor Total", 448, 46, 96);
  DBEdit15 = Editor(this, pnlValores, "DBEdit15", ds, "VALOR_IPI", "Valor IPI", 550, 46, 84);
  DBEdit46 = Editor(this, pnlValores, "DBEdit46", ds, "VALOR_FRETE", "Frete", 640, 46, 90);

  GroupBox2 = Grupo(this, this, "GroupBox2", "Estoque", 740, 142, 274, 89);
  Label10 = controles::Rotulo(this, GroupBox2, "Label10", "Custo Médio Unitário", 8, 68, 140);
  DBEdit10 =
      controles::Ligado<TDBEdit>(this, GroupBox2, "DBEdit10", ds, "VALOR_UNITARIO", 150, 64, 90);
  DBEdit10->SetEnabled(false);
  cbIcms = Caixa(this, GroupBox2, "cbIcms", ds, "CREDITA_ICMS", "ICMS (-)", 8, 16, 84);
  cbIpi = Caixa(this, GroupBox2, "cbIpi", ds, "CREDITA_IPI", "IPI (-)", 96, 16, 84);
  cbPis = Caixa(this, GroupBox2, "cbPis", ds, "CREDITA_PIS", "PIS (-)", 186, 16, 80);
  cbCofins = Caixa(this, GroupBox2, "cbCofins", ds, "CREDITA_COFINS", "COFINS (-)", 8, 38, 86);
  CBICMSST = Caixa(this, GroupBox2, "CBICMSST", ds, "CREDITA_ICMS_ST", "ICMS ST (+)", 96, 38, 88);
  cbxDifAliquota = Caixa(this, GroupBox2, "cbxDifAliquota", ds, "CREDITA_DIFERENCIAL_ALIQUOTA",
                         "DIF (+)", 186, 38, 80);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaImpostos() {
  data::TDataSource* ds = DS_Item;
  GroupBox1 = Grupo(this, this, "GroupBox1", "Tributação", 4, 236, 1010, 250);
  controles::Rotulo(this, GroupBox1, "Código NCM", 8, 16, 80);
  txtCodigoNCM = Rotulado(this, GroupBox1, "txtCodigoNCM", ds, "CODIGO_NCM", 8, 34, 90);
  DBEdit18 =
      Editor(this, GroupBox1, "DBEdit18", ds, "CODIGO_NATUREZA_OPERACAO", "CFOP", 104, 16, 60);
  b_cfop = Lupa(this, GroupBox1, "b_cfop", DBEdit18);
  DBText5 = Rotulado(this, GroupBox1, "DBText5", ds, "DESCRICAO_NATUREZA_OPERACAO", 194, 34, 440);
  cbNaoConsideraDesconto =
      Caixa(this, GroupBox1, "cbNaoConsideraDesconto", ds, "NAO_CONSIDERA_DESCONTO",
            "Não Considerar Desconto nos Impostos", 650, 32, 260);

  PageControl4 = new TPageControl(this);
  PageControl4->SetName("PageControl4");
  PageControl4->SetParent(GroupBox1);
  PageControl4->SetBounds(6, 58, 998, 186);
  TabSheet10 = Aba(this, PageControl4, "TabSheet10", "ICMS");
  TSICMSST = Aba(this, PageControl4, "TSICMSST", "ICMS ST");
  TabSheet12 = Aba(this, PageControl4, "TabSheet12", "IPI");
  TabSheet13 = Aba(this, PageControl4, "TabSheet13", "PIS/COFINS");
  TabSheet14 = Aba(this, PageControl4, "TabSheet14", "ISS");
  TabIVA = Aba(this, PageControl4, "TabIVA", "IVA");
  tbDifal = Aba(this, PageControl4, "tbDifal", "DIFAL");
  tbPrevidencia = Aba(this, PageControl4, "tbPrevidencia", "Previdência");

  // ICMS.
  TTabSheet* t = TabSheet10;
  // Three rows of fields beside the books' observation and, below both, the rate differential.
  DBEdit20 =
      Editor(this, t, "DBEdit20", ds, "CODIGO_SITUACAO_TRIBUTARIA", "Sit. Tributária", 8, 0, 50);
  b_STributaria = Lupa(this, t, "b_STributaria", DBEdit20);
  DBText6 = Rotulado(this, t, "DBText6", ds, "DESCRICAO_SITUACAO_TRIBUTARIA", 90, 18, 240);
  DBEdit4 = Editor(this, t, "DBEdit4", ds, "ICMS", "Alíquota %", 8, 38, 70);
  DBEdit16 = Editor(this, t, "DBEdit16", ds, "REDUCAO_ICMS", "Redução %", 84, 38, 70);
  DBEdit43 = Editor(this, t, "DBEdit43", ds, "BASE_CALCULO_ICMS", "Base Cálculo", 160, 38, 100);
  chkLiberadaBaseICMS =
      Caixa(this, t, "chkLiberadaBaseICMS", ds, "TRIBUTACAO_ALTERADA_MANUAL", "", 262, 55, 18);
  chkLiberadaBaseICMS->SetHint("Alterar o valor da base de cálculo");
  chkLiberadaBaseICMS->SetShowHint(true);
  DBEdit44 = Editor(this, t, "DBEdit44", ds, "VALOR_ICMS_NFE", "Valor ICMS", 284, 38, 90);
  chkLiberadoICMS =
      Caixa(this, t, "chkLiberadoICMS", ds, "LIBERADO_VALOR_ICMS_NFE1", "", 376, 55, 18);
  chkLiberadoICMS->SetHint("Alterar o valor do imposto");
  chkLiberadoICMS->SetShowHint(true);
  Edt_ValorIcmsDestacadoNfe =
      Editor(this, t, "Edt_ValorIcmsDestacadoNfe", ds, "VALOR_ICMS_DESTACADO_NFE",
             "ICMS Destacado Nota", 400, 38, 90);
  edtIcmsDiferido =
      Editor(this, t, "edtIcmsDiferido", ds, "ICMS_DIFERIDO", "Diferimento %", 8, 76, 84);
  Edt_AliquotaDesoneracao = Editor(this, t, "Edt_AliquotaDesoneracao", ds, "ALIQUOTA_DESONERACAO",
                                   "Alíq. Desoneração", 104, 76, 110);
  Edt_ValorDesoneracao = Editor(this, t, "Edt_ValorDesoneracao", ds, "VALOR_DESONERACAO",
                                "Valor Desoneração", 232, 76, 110);
  chkLiberadaValorDesoneracao = Caixa(this, t, "chkLiberadaValorDesoneracao", ds,
                                      "LIBERA_VALOR_DESONERACAO1", "", 344, 93, 18);
  chkLiberadaValorDesoneracao->SetHint("Alterar o valor da Desoneração");
  chkLiberadaValorDesoneracao->SetShowHint(true);
  ckbBaseICMSPauta = Caixa(this, t, "ckbBaseICMSPauta", ds, "BASE_ICMS_PAUTA",
                           "Base ICMS Calculada com Pauta", 336, 16, 196);
  btnVisualizaRegrasImpostos = controles::Pesquisa(this, t, "btnVisualizaRegrasImpostos", 500, 54);
  btnVisualizaRegrasImpostos->SetHint("Visualizar Regras de Impostos");
  GPObsIcms = Grupo(this, t, "GPObsIcms", "Observação Livros", 534, 0, 454, 112);
  dbCheckImprimeObsLivros = Caixa(this, GPObsIcms, "dbCheckImprimeObsLivros", ds,
                                  "IMPRIME_OBS_LIVROS", "Imprime na OBS. dos Livros", 8, 16, 200);
  DBEditCSTOBS = Editor(this, GPObsIcms, "DBEditCSTOBS", ds, "IMPRIME_OBS_CST_ICMS_NOTA",
                        "CST Nota", 8, 32, 50);
  b_cst_obsicms = Lupa(this, GPObsIcms, "b_cst_obsicms", DBEditCSTOBS);
  DBText20ObsCst =
      Rotulado(this, GPObsIcms, "DBText20ObsCst", ds, "DESC_CST_OBS_ICMS", 90, 50, 350);
  DBEditObsAliq = Editor(this, GPObsIcms, "DBEditObsAliq", ds, "IMPRIME_OBS_ALIQUOTA_ICMS",
                         "Alíquota %", 8, 70, 80);
  DBEditObsAliqRed = Editor(this, GPObsIcms, "DBEditObsAliqRed", ds, "IMPRIME_OBS_ALIQUOTA_REDUCAO",
                            "Alíquota Redução %", 120, 70, 90);
  DBEditObsBase = Editor(this, GPObsIcms, "DBEditObsBase", ds, "IMPRIME_OBS_BASE_CALCULO_ICMS",
                         "Base Cálculo", 242, 70, 90);
  DBEditObsValor =
      Editor(this, GPObsIcms, "DBEditObsValor", ds, "IMPRIME_OBS_VALOR_ICMS", "Valor", 346, 70, 90);

  // ICMS ST.
  t = TSICMSST;
  GBAproveitamentoCreditoICMSST =
      Grupo(this, t, "GBAproveitamentoCreditoICMSST", "Aproveitamento de Crédito", 8, 4, 480, 90);
  TWinControl* a = GBAproveitamentoCreditoICMSST;
  DbEdtBaseAproveitamentoICMSST = Editor(this, a, "DbEdtBaseAproveitamentoICMSST", ds,
                                         "BASE_CALCULO_ICMS_ST", "Base Cálculo", 8, 18, 100);
  DbEdtAliquotaAproveitamentoICMSST = Editor(this, a, "DbEdtAliquotaAproveitamentoICMSST", ds,
                                             "ALIQUOTA_ICMS_ST", "Alíquota %", 120, 18, 70);
  DbEdtAliquotaRedAproveitamentoICMSST =
      Editor(this, a, "DbEdtAliquotaRedAproveitamentoICMSST", ds, "ALIQUOTA_REDUCAO_ICMS_ST",
             "Redução %", 204, 18, 70);
  DbEdtValorAproveitamentoICMSST =
      Editor(this, a, "DbEdtValorAproveitamentoICMSST", ds, "VALOR_ICMS_ST", "Valor", 288, 18, 100);
  GBSemAproveitamentoCreditoICMSST = Grupo(this, t, "GBSemAproveitamentoCreditoICMSST",
                                           "Sem Aproveitamento de Crédito", 496, 4, 490, 90);
  TWinControl* s = GBSemAproveitamentoCreditoICMSST;
  controles::Rotulo(this, s, "Formato", 8, 18, 120);
  DBLCBFormatoICMSST = controles::Ligado<TDBLookupComboBox>(this, s, "DBLCBFormatoICMSST", ds,
                                                            "FORMATO_ICMS_ST_RETIDO", 8, 33, 160);
  DBLCBFormatoICMSST->KeyField = "CODIGO";
  DBLCBFormatoICMSST->ListField = "DESCRICAO";
  DbEdtBaseSAproveitamentoICMSST =
      Editor(this, s, "DbEdtBaseSAproveitamentoICMSST", ds, "BASE_CALCULO_ICMS_ST_RETIDO",
             "Base Retido", 176, 18, 80);
  DbEdtAliquotaSAproveitamentoICMSST = Editor(this, s, "DbEdtAliquotaSAproveitamentoICMSST", ds,
                                              "ALIQUOTA_ICMS_ST_RETIDO", "Alíquota %", 262, 18, 60);
  DbEdtAliquotaRedSAproveitamentoICMSST =
      Editor(this, s, "DbEdtAliquotaRedSAproveitamentoICMSST", ds, "ALIQUOTA_RED_ICMS_ST_RETIDO",
             "Redução %", 328, 18, 60);
  DbEdtValorSAproveitamentoICMSST = Editor(this, s, "DbEdtValorSAproveitamentoICMSST", ds,
                                           "VALOR_ICMS_ST_RETIDO", "Valor Retido", 394, 18, 86);
  ckbBaseICMSSTPauta = Caixa(this, t, "ckbBaseICMSSTPauta", ds, "BASE_ICMS_ST_PAUTA",
                             "Base ICMS ST Calculada com Pauta", 8, 104, 240);

  // IPI.
  t = TabSheet12;
  DBEdit38 =
      Editor(this, t, "DBEdit38", ds, "SITUACAO_TRIBUTARIA_IPI", "Sit. Tributária", 8, 4, 50);
  SpeedButton11 = Lupa(this, t, "SpeedButton11", DBEdit38);
  DBText13 = Rotulado(this, t, "DBText13", ds, "DESCRICAO_SITUACAO_IPI", 90, 22, 400);
  DBEdit47 = Editor(this, t, "DBEdit47", ds, "BASE_CALCULO_IPI", "Base Cálculo", 8, 46, 100);
  DBEdit5 = Editor(this, t, "DBEdit5", ds, "IPI", "Alíquota %", 114, 46, 70);
  DBEdit48 = Editor(this, t, "DBEdit48", ds, "VALOR_IPI_NFE", "Valor IPI", 190, 46, 90);
  chkLiberadoIPI = Caixa(this, t, "chkLiberadoIPI", ds, "LIBERADO_VALOR_IPI_NFE1", "", 282, 63, 18);
  chkLiberadoIPI->SetHint("Alterar o valor do imposto");
  chkLiberadoIPI->SetShowHint(true);

  // PIS/COFINS: the situation, the tab's first field, above the values; the credit base and
  // type beside them, their descriptions wrapped on lines of their own so that long ones are
  // read whole.
  t = TabSheet13;
  DBEdit49 = Editor(this, t, "DBEdit49", ds, "CODIGO_BASE_CREDITO", "Base Crédito", 480, 46, 50);
  b_base_credito = Lupa(this, t, "b_base_credito", DBEdit49);
  DBText14 = Rotulado(this, t, "DBText14", ds, "DESCRICAO_BASE_CREDITO", 562, 48, 426);
  DBText14->SetWordWrap(true);
  DBText14->SetHeight(38);
  DBEdit50 = Editor(this, t, "DBEdit50", ds, "CODIGO_TIPO_CREDITO", "Tipo Crédito", 480, 88, 50);
  b_tipo_credito = Lupa(this, t, "b_tipo_credito", DBEdit50);
  DBText15 = Rotulado(this, t, "DBText15", ds, "DESCRICAO_TIPO_CREDITO", 562, 90, 426);
  DBText15->SetWordWrap(true);
  DBText15->SetHeight(62);
  DBEdit51 =
      Editor(this, t, "DBEdit51", ds, "SITUACAO_TRIBUTARIA_PIS", "Sit. Tributária", 8, 4, 50);
  b_sit_pis_cofins = Lupa(this, t, "b_sit_pis_cofins", DBEdit51);
  DBEdit52 = Editor(this, t, "DBEdit52", ds, "BASE_CALCULO_PIS", "Base PIS", 8, 46, 90);
  DBEdit53 = Editor(this, t, "DBEdit53", ds, "ALIQUOTA_PERCENTUAL_PIS", "Alíq. PIS %", 104, 46, 90);
  DBEdit56 = Editor(this, t, "DBEdit56", ds, "VALOR_PIS_NFE", "Valor PIS", 200, 46, 90);
  chkLiberadoPIS = Caixa(this, t, "chkLiberadoPIS", ds, "LIBERADO_VALOR_PIS_NFE1", "", 292, 63, 18);
  chkLiberadoPIS->SetHint("Alterar o valor do imposto");
  chkLiberadoPIS->SetShowHint(true);
  Edt_BaseCalculoCofins =
      Editor(this, t, "Edt_BaseCalculoCofins", ds, "BASE_CALCULO_COFINS", "Base COFINS", 8, 88, 90);
  DBEdit54 =
      Editor(this, t, "DBEdit54", ds, "ALIQUOTA_PERCENTUAL_COFINS", "Alíq. COFINS %", 104, 88, 90);
  DBEdit57 = Editor(this, t, "DBEdit57", ds, "VALOR_COFINS_NFE", "Valor COFINS", 200, 88, 90);
  chkLiberadoCOFINS =
      Caixa(this, t, "chkLiberadoCOFINS", ds, "LIBERADO_VALOR_COFINS_NFE1", "", 292, 105, 18);
  chkLiberadoCOFINS->SetHint("Alterar o valor do imposto");
  chkLiberadoCOFINS->SetShowHint(true);
  DBEdit55 = Editor(this, t, "DBEdit55", ds, "CREDITO_PRESUMIDO_PIS_COFINS", "Crédito Presumido",
                    340, 46, 90);

  // ISS.
  t = TabSheet14;
  DBEdit58 = Editor(this, t, "DBEdit58", ds, "BASE_CALCULO_ISS", "Base Cálculo", 8, 4, 100);
  DBEdit59 = Editor(this, t, "DBEdit59", ds, "ALIQUOTA_ISS", "Alíquota %", 114, 4, 70);
  DBEdit60 = Editor(this, t, "DBEdit60", ds, "VALOR_ISS", "Valor ISS", 190, 4, 90);
  chkLiberadoISS = Caixa(this, t, "chkLiberadoISS", ds, "LIBERADO_VALOR_ISS1", "", 282, 21, 18);
  chkLiberadoISS->SetHint("Alterar o valor do imposto");
  chkLiberadoISS->SetShowHint(true);

  // IVA.
  t = TabIVA;
  DBEditRubro = Editor(this, t, "DBEditRubro", ds, "CODIGO_SITUACAO_TRIBUTARIA", "Rubro", 8, 4, 50);
  B_Rubro = Lupa(this, t, "B_Rubro", DBEditRubro);
  DBEditBaseIVA = Editor(this, t, "DBEditBaseIVA", ds, "BASE_CALCULO_ICMS", "Base IVA", 8, 46, 100);
  DBEditAliquotaIVA = Editor(this, t, "DBEditAliquotaIVA", ds, "ICMS", "Alíquota %", 114, 46, 70);
  DBEditImpostoIVA =
      Editor(this, t, "DBEditImpostoIVA", ds, "VALOR_ICMS_NFE", "Valor IVA", 190, 46, 90);

  // The rate differential's group closes the ICMS tab, each caption beside its field; the tab
  // "DIFAL" keeps the split between the states (CriaAbasOutrosImpostos).
  gbDiferencialAliquota = Grupo(this, TabSheet10, "gbDiferencialAliquota",
                                "Diferencial de Alíquota", 4, 112, 982, 46);
  TWinControl* g = gbDiferencialAliquota;
  auto aoLado = [&](const char* nome, const char* campo, const char* titulo, int x, int wTitulo,
                    int w) {
    controles::Rotulo(this, g, titulo, x, 21, wTitulo);
    return controles::Ligado<TDBEdit>(this, g, nome, ds, campo, x + wTitulo, 17, w);
  };
  DBEdit37 = aoLado("DBEdit37", "ALIQUOTA_ICMS_INTERNO", "Aliq. ICMS Interno", 8, 116, 64);
  Edt_AliquotaEstadoOrigem =
      aoLado("Edt_AliquotaEstadoOrigem", "ALIQUOTA_ESTADO_ORIGEM", "Alíquota Origem", 196, 100, 64);
  DBEdit45 = aoLado("DBEdit45", "DIFERENCIAL_ALIQUOTA", "Diferencial Aliquota", 368, 124, 64);
  DBEdit45->SetEnabled(false);
  DBEdit45->SetColor(clMenu);
  DBEditBASEDIFERENCIAL =
      aoLado("DBEditBASEDIFERENCIAL", "BASE_DIFERENCIAL_ALIQUOTA", "Base Cálculo", 564, 82, 90);
  CKLIBERABASEDIF =
      Caixa(this, g, "CKLIBERABASEDIF", ds, "LIBERA_BASE_DIF_ALIQUOTA", "", 738, 19, 18);
  CKLIBERABASEDIF->SetHint("Alterar o valor da base de cálculo diferencial aliquota");
  CKLIBERABASEDIF->SetShowHint(true);
  Edt_ValorDiferencialAliquota = aoLado("Edt_ValorDiferencialAliquota",
                                        "VALOR_DIFERENCIAL_ALIQUOTA", "Valor Dif. Alíquota", 762,
                                        122, 90);
  Edt_ValorDiferencialAliquota->SetColor(clMenu);

  // Social-security retention.
  MontaPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MontaAbasInferiores() {
  Panel1 = Painel(this, this, "Panel1", 0, 490, 1018, 226);
  PageControl1 = new TPageControl(this);
  PageControl1->SetName("PageControl1");
  PageControl1->SetParent(Panel1);
  PageControl1->SetBounds(4, 0, 1010, 222);
  TabSheet2 = Aba(this, PageControl1, "TabSheet2", "Distribuição Financeira");
  TabLoteValidade = Aba(this, PageControl1, "TabLoteValidade", "Lote Validade");
  TabSheet1 = Aba(this, PageControl1, "TabSheet1", "Patrimônio");
  TS_Importacao = Aba(this, PageControl1, "TS_Importacao", "Importação");
  Panel5 = Painel(this, TabSheet2, "Panel5", 0, 0, 1000, 30);
  btnDespesa = controles::Botao(this, TabSheet2, "btnDespesa", "Despesa", 8, 36, 90);
  b_exc_obj_custo_empenho =
      controles::Botao(this, TabSheet2, "b_exc_obj_custo_empenho", "Exclui", 104, 36, 90);
  PageControl3 = new TPageControl(this);
  PageControl3->SetName("PageControl3");
  PageControl3->SetParent(TabSheet1);
  PageControl3->SetBounds(4, 4, 990, 180);
  TabSheet9 = Aba(this, PageControl3, "TabSheet9", "Objeto Custo");
  TabSheet9->SetTabVisible(false);
  cbGerarCIAP = new TCheckBox(this);
  cbGerarCIAP->SetName("cbGerarCIAP");
  cbGerarCIAP->SetParent(TabSheet1);
  cbGerarCIAP->SetBounds(8, 186, 120, 18);
  cbGerarCIAP->SetCaption("Gerar CIAP");
  MenuItem1 = new TMenuItem(this);
  MenuItem1->SetName("MenuItem1");
  MenuItem1->SetCaption("Adiciona");
  MenuItem2 = new TMenuItem(this);
  MenuItem2->SetName("MenuItem2");
  MenuItem2->SetCaption("Exclui");
  Despesa1 = new TMenuItem(this);
  Despesa1->SetName("Despesa1");
  Despesa1->SetCaption("Despesa");
  PopupMenu2->Items()->Add(Despesa1);
}
